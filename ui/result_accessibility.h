// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;

namespace morvane {

// Marks a label as a result: a screen reader then hears its name ("parte reale del parallelo
// in ohm") and, as its value, the text it shows.
void MarkAsResult(QLabel* label);

// Tells assistive technology that a result's shown text has changed.
void AnnounceResultChange(QLabel* label);

}  // namespace morvane
