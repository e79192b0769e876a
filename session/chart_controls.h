// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace morvane {

enum class ChartControlKind { Box, CheckBox, Button, List, View };

// One control of the chart window, as every front end makes it: `id` is its object name in
// the window and its element id in the page; an '&' in the caption comes before the key that
// reaches it with Alt; `initial` is a box's first text, `checked` a check box's first state.
struct ChartControl {
    std::string_view id;
    ChartControlKind kind;
    std::string_view caption;
    std::string_view spoken;
    std::string_view unit;
    std::string_view initial;
    bool checked = false;
};

inline constexpr std::array kChartControls = {
    // The range and the measured file, above the views.
    ChartControl{"rangeFrom", ChartControlKind::Box, "&Da", "Da, inizio dell'intervallo in MHz",
                 "[MHz]", ""},
    ChartControl{"rangeTo", ChartControlKind::Box, "&A", "A, fine dell'intervallo in MHz", "[MHz]",
                 ""},
    ChartControl{"logarithmicScale", ChartControlKind::CheckBox, "Scala logaritmica", "", "", "",
                 true},
    ChartControl{"applyRange", ChartControlKind::Button, "Applica", "", "", ""},
    ChartControl{"openMeasured", ChartControlKind::Button, "Carico misurato\u2026", "", "", ""},
    ChartControl{"removeMeasured", ChartControlKind::Button, "Rimuovi misura", "", "", ""},
    // "Modulo e fase".
    ChartControl{"modulusChart", ChartControlKind::View, "",
                 "Modulo del parallelo e della serie in frequenza", "", ""},
    ChartControl{"phaseChart", ChartControlKind::View, "",
                 "Fase del parallelo e della serie in frequenza", "", ""},
    ChartControl{"resonances", ChartControlKind::View, "", "Risonanze nell'intervallo", "", ""},
    // "Carta di Smith".
    ChartControl{"referenceImpedance", ChartControlKind::Box, "Z&0",
                 "Z0, impedenza di riferimento in ohm", "[\u03A9]", "50"},
    ChartControl{"applyReference", ChartControlKind::Button, "Applica", "", "", ""},
    ChartControl{"admittanceGrid", ChartControlKind::CheckBox, "Griglia delle ammettenze", "", "",
                 ""},
    ChartControl{"swrCircles", ChartControlKind::CheckBox, "Cerchi di ROS", "", "", ""},
    ChartControl{"smithChart", ChartControlKind::View, "", "Carta di Smith", "", ""},
    ChartControl{"smithLegend", ChartControlKind::View, "", "Legenda della carta di Smith", "", ""},
    // "Tabella".
    ChartControl{"sweepTable", ChartControlKind::View, "", "Tabella dei punti in frequenza", "",
                 ""},
    // "ROS".
    ChartControl{"swrChart", ChartControlKind::View, "", "ROS in frequenza", "", ""},
    ChartControl{"returnLossChart", ChartControlKind::View, "", "Perdita di ritorno in frequenza",
                 "", ""},
    // "Adattamento"; the load's list holds kMatchedLoadCaptions.
    ChartControl{"matchedLoad", ChartControlKind::List, "&Carico", "Carico da adattare", "", ""},
    ChartControl{"designFrequency", ChartControlKind::Box, "&f", "frequenza di progetto in MHz",
                 "[MHz]", ""},
    ChartControl{"sourceResistance", ChartControlKind::Box, "&Z0",
                 "Z0, resistenza della sorgente in ohm", "[\u03A9]", "50"},
    ChartControl{"sourceReactance", ChartControlKind::Box, "&X0",
                 "X0, reattanza della sorgente in ohm", "[\u03A9]", "0"},
    ChartControl{"networkL", ChartControlKind::CheckBox, "L", "L: reti a L", "", "", true},
    ChartControl{"networkPi", ChartControlKind::CheckBox, "\u03C0", "\u03C0: reti a pi greco", "",
                 ""},
    ChartControl{"networkT", ChartControlKind::CheckBox, "T", "T: reti a T", "", ""},
    ChartControl{"loadedQ", ChartControlKind::Box, "&Q", "Q delle reti a pi greco e a T", "", ""},
    // The stubs' line: Zc empty is the source's resistance Z0, VF empty is 1.
    ChartControl{"networkStub", ChartControlKind::CheckBox, "Stub",
                 "Stub: linea in serie e stub in derivazione", "", ""},
    ChartControl{"stubImpedance", ChartControlKind::Box, "Zc",
                 "Zc, impedenza caratteristica degli stub in ohm", "[\u03A9]", ""},
    ChartControl{"stubVelocityFactor", ChartControlKind::Box, "&VF",
                 "VF, fattore di velocità degli stub", "", ""},
    ChartControl{"applyMatching", ChartControlKind::Button, "Applica", "", "", ""},
    ChartControl{"matchingSolutions", ChartControlKind::List, "", "Soluzioni", "", ""},
    ChartControl{"matchingSchematic", ChartControlKind::View, "", "Schema della soluzione", "", ""},
    ChartControl{"copySolution", ChartControlKind::Button, "Copia soluzione", "", "", ""},
    // "Linea"; the load's list holds kMatchedLoadCaptions, the cable's LineCableChoices(), the
    // direction's kLineDirectionCaptions. Zc, VF and the loss are typed for "altro" alone.
    ChartControl{"lineLoad", ChartControlKind::List, "&Carico", "Carico portato lungo la linea", "",
                 ""},
    ChartControl{"lineCable", ChartControlKind::List, "Ca&vo", "Cavo della linea", "", "RG58"},
    ChartControl{"lineImpedance", ChartControlKind::Box, "&Zc",
                 "Zc, impedenza caratteristica della linea in ohm", "[\u03A9]", "50"},
    ChartControl{"lineVelocity", ChartControlKind::Box, "V&F",
                 "VF, fattore di velocità della linea", "", "0.66"},
    ChartControl{"lineLoss", ChartControlKind::Box, "&Perdita",
                 "Perdita della linea in dB per 100 metri", "[dB/100 m]", ""},
    ChartControl{"lineLossFrequency", ChartControlKind::Box, "a", "frequenza della perdita in MHz",
                 "[MHz]", ""},
    ChartControl{"lineLength", ChartControlKind::Box, "&Lunghezza",
                 "Lunghezza della linea in metri", "[m]", ""},
    ChartControl{"lineDirection", ChartControlKind::List, "V&erso",
                 "Verso in cui il carico è portato", "", ""},
    ChartControl{"applyLine", ChartControlKind::Button, "Applica", "", "", ""},
    ChartControl{"lineSmith", ChartControlKind::View, "", "Carta di Smith della linea", "", ""},
    ChartControl{"lineTable", ChartControlKind::View, "", "Tabella della linea", "", ""},
    // Under the views.
    ChartControl{"saveImage", ChartControlKind::Button, "Salva immagine\u2026", "", "", ""},
    ChartControl{"saveData", ChartControlKind::Button, "Salva dati\u2026", "", "", ""},
    ChartControl{"saveTouchstone", ChartControlKind::Button, "Salva Touchstone\u2026", "", "", ""},
};

// The caption of the networks' check boxes, before them.
inline constexpr std::string_view kNetworksCaption = "Reti:";

constexpr std::optional<ChartControl> ChartControlNamed(std::string_view id) {
    for (const ChartControl& control : kChartControls) {
        if (control.id == id) {
            return control;
        }
    }
    return std::nullopt;
}

// The control of an id, which does not compile for an id that no control has.
consteval ChartControl ChartControlOf(std::string_view id) {
    const std::optional<ChartControl> control = ChartControlNamed(id);
    if (!control) {
        throw "no control of the chart window has this id";
    }
    return *control;
}

}  // namespace morvane
