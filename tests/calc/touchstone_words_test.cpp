// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// A Touchstone file's words, fed a byte at a time and fed as the reader feeds them (a word's
// bytes a run at a time): the same words, keywords, comments and line ends either way.
#include "calc/touchstone_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "case_name.h"

namespace morvane {
namespace {

// What the sink is told, one event a line: "#", "[name]" or "[name" (not closed), "w name",
// "long start", "! text" (the text as it follows the "!"), "end".
class Transcript : public TouchstoneWords::Sink {
  public:
    void OptionMark() override { text += "#\n"; }
    void BracketedKeyword(std::string_view name, bool closed) override {
        text += "[" + std::string(name) + (closed ? "]\n" : "\n");
    }
    void Word(std::string_view word) override { text += "w " + std::string(word) + "\n"; }
    void TooLong(std::string_view start) override { text += "long " + std::string(start) + "\n"; }
    void LineEnd() override { text += "end\n"; }
    void Comment(std::string_view comment) override { text += "! " + std::string(comment) + "\n"; }

    std::string text;
};

std::string ByteAtATime(std::string_view file) {
    Transcript transcript;
    TouchstoneWords words(transcript);
    for (const char c : file) {
        words.Take(c);
    }
    words.Finish();
    return transcript.text;
}

std::string ByRuns(std::string_view file) {
    Transcript transcript;
    TouchstoneWords words(transcript);
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t run = words.TakeWithinWord(file.substr(at));
        if (run > 0) {
            at += run;
        } else {
            words.Take(file[at]);
            at += 1;
        }
    }
    words.Finish();
    return transcript.text;
}

struct WordsCase {
    const char* name;
    std::string file;
    std::string told;
};
MORVANE_PRINTS_AS_NAME(WordsCase)

class WordsTest : public testing::TestWithParam<WordsCase> {};

TEST_P(WordsTest, TheSameWordsByteByByteAndByRuns) {
    const WordsCase& row = GetParam();
    EXPECT_EQ(ByteAtATime(row.file), row.told);
    EXPECT_EQ(ByRuns(row.file), row.told);
}

const std::string kLong(300, '7');

const WordsCase kWords[] = {
    {"SpacesTabsAndAComment", "# MHz S\tRI R 50 ! the options\n1 0.5 -0.25\n",
     "#\nw MHz\nw S\nw RI\nw R\nw 50\n!  the options\nend\nw 1\nw 0.5\nw -0.25\nend\n"},
    {"ACommentRightAfterAWord", "1!a\n", "w 1\n! a\nend\n"},
    {"TwoCommentsEachItsOwn", "! one\n! two\n", "!  one\nend\n!  two\nend\n"},
    {"CrLfAndALoneCr", "a b\r\nc\rd", "w a\nw b\nend\nw c\nend\nw d\nend\n"},
    {"Keywords", "[Version] 2.0\n[Network Data\n", "[Version]\nw 2.0\nend\n[Network Data\nend\n"},
    // Bytes that only began a byte-order mark are the file's own, before the word's others.
    {"HalfAByteOrderMark", "\xEF\xBBXY 1\n", "w \xEF\xBBXY\nw 1\nend\n"},
    {"AByteOrderMark", "\xEF\xBB\xBF# Hz\n", "#\nw Hz\nend\n"},
    // A word or a comment is held to its first 256 characters.
    {"ALongWord", kLong + " 1\n", "long " + kLong.substr(0, 256) + "\nw 1\nend\n"},
    {"ALongComment", "!" + kLong + "\n", "! " + kLong.substr(0, 256) + "\nend\n"},
};

INSTANTIATE_TEST_SUITE_P(Touchstone, WordsTest, testing::ValuesIn(kWords),
                         testing_support::CaseName<WordsCase>);

}  // namespace
}  // namespace morvane
