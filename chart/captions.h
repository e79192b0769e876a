// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/form_state.h"
#include "calc/frequency_response.h"

namespace morvane {

// What a tab shows in place of curves and rows it cannot draw.
inline constexpr std::string_view kNoCalculationNote =
    "Nessun calcolo da mostrare: premi Calcola nella finestra di Morvane.";
// The same on a touch screen, where the form is above the views.
inline constexpr std::string_view kNoCalculationTouchNote =
    "Nessun calcolo da mostrare: tocca Calcola nel modulo di Morvane.";
inline constexpr std::string_view kDirectModeNote =
    "Con le reattanze inserite direttamente non c'è una frequenza da far variare: scegli "
    "«Inserisci i valori di L o di C» per vedere le curve.";
inline constexpr std::string_view kNoRangeNote =
    "Scrivi in Da e A l'intervallo di frequenze da disegnare.";

// "Da 1,5000 MHz a 150,00 MHz, 1001 punti a rapporto costante".
std::string RangeText(const Sweep& sweep, std::string_view decimalMark);

struct CaptionInput {
    const FormState* calculated = nullptr;        // the Calcola shown, if any
    const FrequencyResponse* response = nullptr;  // its sweep, if it has one
    std::optional<std::string> referenceText;     // Z0 as typed, for the Smith chart
    std::vector<std::string> more;                // the view's own lines: resonances, notes
};

// The lines under an exported picture: the values given ("f = 15 MHz, R1 = 2 Ω, L1 = 1 µH
// ..."), the range, Z0, then the view's own lines.
std::vector<std::string> ExportCaption(const CaptionInput& input);

}  // namespace morvane
