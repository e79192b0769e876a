// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace morvane {

// A frequency as a file wrote it, in MHz without a rounding: the decimal point of the file's own
// digits moved by `powerOfTen` places (-6 from Hz, -3 from kHz, 0 from MHz, 3 from GHz), so that
// 75.35 GHz is "75350" and 7100000 Hz is "7.1". The number is read from the start of `number`
// in Touchstone's shape (an optional sign, digits with at most one point, an optional exponent)
// as far as that shape goes; none at all is 0. The text is the plain or the
// scientific form ("1e-09", "2.5e21") as the shortest text of a double chooses between them
// (EntryText's choice: 10000 plain, 1e05 scientific), every digit of the file's kept, with no
// needless zero and no plus sign; it reads back as the nearest double to the file's number.
std::string MegahertzText(std::string_view number, int powerOfTen);

// A number's text in that shape written plain, every digit kept, as a box or a column of MHz
// shows it: "1e05" is "100000", "5e-04" "0.0005", "7.1" stays "7.1". A plain form of over 24
// characters (beyond a picosecond's or a petahertz's worth of zeros) keeps the text as it is.
std::string PlainNumberText(std::string_view text);

// A number's text ("7.05") with the decimal mark of the user's regional settings ("7,05").
std::string WithDecimalMark(std::string_view text, std::string_view decimalMark);

}  // namespace morvane
