// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace morvane::testing_support {

// The regional decimal mark this run expects in results ("." unless the test is run under a
// locale with another mark, named in MORVANE_EXPECTED_DECIMAL_MARK).
inline QString ExpectedMark() {
    const QByteArray mark = qgetenv("MORVANE_EXPECTED_DECIMAL_MARK");
    return mark.isEmpty() ? QString(".") : QString::fromUtf8(mark);
}

// A result as written with the point, in the mark this run expects.
inline QString WithMark(QString text) {
    return text.replace('.', ExpectedMark());
}

}  // namespace morvane::testing_support
