// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "chart/matching_picture.h"

namespace morvane {

class ChartSession;

// Under a saved Smith chart, while a solution's path is drawn on it: which solution it is and
// where it was designed, "Percorso di adattamento: Soluzione 1: rete a L, passa-basso,
// progettata a f = 7,1000 MHz", then with a file the line naming its point (MatchingPointLines's
// first).
std::vector<std::string> SmithSolutionLines(const ChartSession& session);

// Under a saved "Adattamento": the frequency designed at, "Progetto a f = 7,1000 MHz", and the
// chosen solution's title.
std::vector<std::string> MatchingCaptionLines(const ChartSession& session);

// What a saved "Adattamento" shows: the session's design as the view draws it, without its
// controls, and of the measured point only the line naming it.
MatchingPicture MatchingPictureOf(const ChartSession& session);

}  // namespace morvane
