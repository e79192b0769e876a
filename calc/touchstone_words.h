// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane {

// No number or keyword of a Touchstone file comes near this length; a longer word is told
// as too long rather than held.
inline constexpr std::size_t kLongestTouchstoneWord = 256;

// The words of a Touchstone file's lines, from its bytes one at a time, in constant memory
// whatever the length of a line or of a word. Lines end with LF, CR LF or a lone CR; "!"
// begins a comment to the line's end; spaces and tabs part the words; a UTF-8 byte-order mark
// at the very start is skipped. At a line's start, "#" marks the option line and "[...]" a
// keyword.
class TouchstoneWords {
  public:
    // Told what the lines hold as they are read; Line() is the line it stands on.
    class Sink {
      public:
        virtual void OptionMark() = 0;
        // What stands between "[" and "]"; not closed when the line ended first.
        virtual void BracketedKeyword(std::string_view name, bool closed) = 0;
        virtual void Word(std::string_view word) = 0;
        // A word or keyword beyond kLongestTouchstoneWord: its start ("[" first for a keyword).
        virtual void TooLong(std::string_view start) = 0;
        virtual void LineEnd() = 0;
        // A comment's text after its "!", told before its line's end: at most
        // kLongestTouchstoneWord characters of it.
        virtual void Comment(std::string_view /*text*/) {}

      protected:
        ~Sink() = default;
    };

    explicit TouchstoneWords(Sink& sink);

    void Take(char c);

    // Inside a word, takes the bytes up to the next that could end it (space, tab, "!" or a
    // line end), as Take would one at a time, and returns how many; 0 outside a word. None of
    // them tells the sink anything: a file's numbers are read a run at a time.
    std::size_t TakeWithinWord(std::string_view bytes);

    // After the last byte: ends a last line left without its line end. Returns the number of
    // the file's last line (1 for an empty file).
    std::size_t Finish();

    std::size_t Line() const { return line_; }

  private:
    enum class Scan { Between, Word, Keyword, Comment };

    void TakeByte(char c);
    void TakeUnmatchedMark();
    void StartWord(Scan scan);
    void StartComment();
    void AddToWord(char c);
    void EndWord();
    void EndKeyword(bool closed);
    void EndLine();

    Sink& sink_;
    std::size_t byteOrderMarkMatched_ = 0;
    bool byteOrderMarkDone_ = false;
    bool afterCarriageReturn_ = false;
    std::size_t line_ = 1;  // the line the next byte stands on
    bool lineHasBytes_ = false;
    bool lineHasWords_ = false;  // a word, keyword or option mark so far on this line
    Scan scan_ = Scan::Between;
    std::string word_;            // at most kLongestTouchstoneWord characters of the word
    std::string comment_;         // at most kLongestTouchstoneWord characters of the comment
    std::size_t wordLength_ = 0;  // its whole length
};

}  // namespace morvane
