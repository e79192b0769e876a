// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/touchstone_words.h"

#include <algorithm>

namespace morvane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

TouchstoneWords::TouchstoneWords(Sink& sink) : sink_(sink) {
    word_.reserve(kLongestTouchstoneWord);
}

// The mark may arrive split over pieces; bytes that only looked like its start are the
// file's own.
void TouchstoneWords::Take(char c) {
    if (!byteOrderMarkDone_) {
        if (c == kByteOrderMark[byteOrderMarkMatched_]) {
            byteOrderMarkDone_ = ++byteOrderMarkMatched_ == kByteOrderMark.size();
            return;
        }
        TakeUnmatchedMark();
    }
    TakeByte(c);
}

std::size_t TouchstoneWords::TakeWithinWord(std::string_view bytes) {
    if (scan_ != Scan::Word) {
        return 0;
    }
    std::size_t run = 0;
    for (; run < bytes.size(); ++run) {
        const char c = bytes[run];
        if (c == ' ' || c == '\t' || c == '!' || c == '\r' || c == '\n') {
            break;
        }
    }
    const std::size_t room = kLongestTouchstoneWord - word_.size();
    word_.append(bytes.data(), std::min(run, room));
    wordLength_ += run;
    return run;
}

void TouchstoneWords::TakeUnmatchedMark() {
    byteOrderMarkDone_ = true;
    for (char c : kByteOrderMark.substr(0, byteOrderMarkMatched_)) {
        TakeByte(c);
    }
}

void TouchstoneWords::TakeByte(char c) {
    if (afterCarriageReturn_) {
        afterCarriageReturn_ = false;
        if (c == '\n') {
            return;  // the second half of a CR LF
        }
    }
    if (c == '\r' || c == '\n') {
        afterCarriageReturn_ = c == '\r';
        EndLine();
        return;
    }
    lineHasBytes_ = true;
    switch (scan_) {
        case Scan::Comment:
            if (comment_.size() < kLongestTouchstoneWord) {
                comment_ += c;
            }
            return;
        case Scan::Keyword:
            if (c == ']') {
                EndKeyword(true);
            } else {
                AddToWord(c);
            }
            return;
        case Scan::Word:
            if (c == ' ' || c == '\t' || c == '!') {
                EndWord();
                if (c == '!') {
                    StartComment();
                }
            } else {
                AddToWord(c);
            }
            return;
        case Scan::Between:
            break;
    }
    if (c == ' ' || c == '\t') {
        return;
    }
    if (c == '!') {
        StartComment();
        return;
    }
    if (!lineHasWords_ && c == '#') {
        lineHasWords_ = true;
        sink_.OptionMark();
        return;
    }
    if (!lineHasWords_ && c == '[') {
        StartWord(Scan::Keyword);
        return;
    }
    StartWord(Scan::Word);
    AddToWord(c);
}

void TouchstoneWords::StartWord(Scan scan) {
    scan_ = scan;
    lineHasWords_ = true;
    word_.clear();
    wordLength_ = 0;
}

void TouchstoneWords::StartComment() {
    scan_ = Scan::Comment;
    comment_.clear();
}

void TouchstoneWords::AddToWord(char c) {
    if (word_.size() < kLongestTouchstoneWord) {
        word_ += c;
    }
    ++wordLength_;
}

void TouchstoneWords::EndWord() {
    scan_ = Scan::Between;
    if (wordLength_ > kLongestTouchstoneWord) {
        sink_.TooLong(word_);
    } else {
        sink_.Word(word_);
    }
}

void TouchstoneWords::EndKeyword(bool closed) {
    scan_ = Scan::Between;
    if (wordLength_ > kLongestTouchstoneWord) {
        std::string start(1, '[');
        start += word_;
        sink_.TooLong(start);
    } else {
        sink_.BracketedKeyword(word_, closed);
    }
}

void TouchstoneWords::EndLine() {
    if (scan_ == Scan::Word) {
        EndWord();
    } else if (scan_ == Scan::Keyword) {
        EndKeyword(false);
    } else if (scan_ == Scan::Comment) {
        sink_.Comment(comment_);
    }
    sink_.LineEnd();
    scan_ = Scan::Between;
    lineHasBytes_ = false;
    lineHasWords_ = false;
    ++line_;
}

std::size_t TouchstoneWords::Finish() {
    if (!byteOrderMarkDone_) {
        TakeUnmatchedMark();
    }
    // A file that ends with a line end ends on the line before the empty one after it.
    if (!lineHasBytes_) {
        return std::max<std::size_t>(1, line_ - 1);
    }
    const std::size_t last = line_;
    EndLine();
    return last;
}

}  // namespace morvane
