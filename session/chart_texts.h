// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace morvane {

// What the chart window says where no number is shown: its title, its tabs, the hints that
// stand in the readouts before a point is chosen, the file dialogs' names and filters. Every
// front end of the chart window takes them from here.
inline constexpr std::string_view kChartWindowTitle = "Morvane: grafico";

enum class ChartTab { Frequency, Smith, Table, Matching, Line, Swr };
inline constexpr std::array<std::string_view, 6> kChartTabCaptions = {
    "Modulo e fase", "Carta di Smith", "Tabella", "Adattamento", "Linea", "ROS"};

inline constexpr std::string_view kFrequencyReadoutHint =
    "Punta una curva, o usa le frecce sul grafico, per leggere i valori di un punto.";
inline constexpr std::string_view kSmithReadoutHint =
    "Punta un'impedenza o un percorso, o usa le frecce sulla carta, per leggerne i valori.";
// The same on a touch screen, where there is no pointer to rest and no arrow keys.
inline constexpr std::string_view kFrequencyReadoutTouchHint =
    "Tocca una curva, o fai scorrere il dito sul grafico, per leggere i valori di un punto.";
inline constexpr std::string_view kSmithReadoutTouchHint =
    "Tocca un'impedenza o un percorso, o fai scorrere il dito sulla carta, per leggerne i "
    "valori.";
inline constexpr std::string_view kSwrReadoutHint =
    "Punta una curva, o usa le frecce sul grafico, per leggere il ROS di un punto.";
// Under a list of solutions of which none is chosen.
inline constexpr std::string_view kChooseSolutionHint =
    "Scegli una soluzione nell'elenco per vederne lo schema e il percorso sulla carta di Smith.";

// Beside "Copia soluzione" once it has copied.
inline constexpr std::string_view kSolutionCopiedNotice = "Soluzione copiata negli appunti.";

// The loads "Adattamento" matches, in the order of MatchedLoad.
inline constexpr std::array<std::string_view, 4> kMatchedLoadCaptions = {"parallelo", "serie", "Z1",
                                                                         "Z2"};

// The directions "Linea" moves the load in, in the order of LineDirection.
inline constexpr std::array<std::string_view, 2> kLineDirectionCaptions = {"verso il trasmettitore",
                                                                           "verso l'antenna"};
// "Linea" before its first Applica that the rules took.
inline constexpr std::string_view kNoLineNote =
    "Scegli il cavo, scrivi la lunghezza della linea e premi Applica.";

// The file dialogs: their titles, the names they offer and their filters.
inline constexpr std::string_view kSaveImageTitle = "Salva immagine";
inline constexpr std::string_view kSaveImageName = "morvane-grafico.png";
inline constexpr std::string_view kPngFilter = "Immagine PNG (*.png)";
inline constexpr std::string_view kSvgFilter = "Immagine SVG (*.svg)";
inline constexpr std::string_view kSaveDataTitle = "Salva dati";
inline constexpr std::string_view kSaveDataName = "morvane-dati.csv";
inline constexpr std::string_view kCsvFilter = "Dati CSV (*.csv)";
inline constexpr std::string_view kSaveTouchstoneTitle = "Salva Touchstone";
inline constexpr std::string_view kSaveTouchstoneName = "morvane-s11.s1p";
inline constexpr std::string_view kParallelTouchstoneFilter =
    "Touchstone, S11 del parallelo (*.s1p)";
inline constexpr std::string_view kSeriesTouchstoneFilter = "Touchstone, S11 della serie (*.s1p)";
inline constexpr std::string_view kLineDataName = "morvane-linea.csv";
inline constexpr std::string_view kLineTouchstoneName = "morvane-linea-s11.s1p";
inline constexpr std::string_view kLineTouchstoneFilter =
    "Touchstone, S11 all'altro capo della linea (*.s1p)";
// With a solution chosen in "Adattamento": the load behind its network.
inline constexpr std::string_view kMatchTouchstoneFilter =
    "Touchstone, S11 del carico con la rete scelta, valori esatti (*.s1p)";
inline constexpr std::string_view kMatchE24TouchstoneFilter =
    "Touchstone, S11 del carico con la rete scelta, valori E24 (*.s1p)";
inline constexpr std::string_view kOpenMeasuredTitle = "Carico misurato";
inline constexpr std::string_view kMeasuredZ1Filter =
    "Z1 misurata, Touchstone a una porta (*.s1p *.S1P)";
inline constexpr std::string_view kMeasuredZ2Filter =
    "Z2 misurata, Touchstone a una porta (*.s1p *.S1P)";

// Where the window's file dialogs offer filters, the page offers a list beside the button:
// `id` is the list's element id, `spoken` what a screen reader calls it, `items` its choices in
// the order of the values the page passes on (an image's format; Z1 or Z2; parallel or series).
struct ChoiceList {
    std::string_view id;
    std::string_view spoken;
    std::array<std::string_view, 2> items;
};
inline constexpr std::array kPageChoiceLists = {
    ChoiceList{"imageFormat", "Formato dell'immagine", {kPngFilter, kSvgFilter}},
    ChoiceList{"measuredImpedance", "Impedenza misurata", {"Z1 misurata", "Z2 misurata"}},
    ChoiceList{"touchstoneConnection",
               "Connessione del file Touchstone",
               {"S11 del parallelo", "S11 della serie"}},
};

// The page's list of Touchstone files offers these too while a solution is chosen, after the
// connections: the load behind its network with the exact values, and with the E24 ones.
inline constexpr std::array<std::string_view, 2> kPageSolutionTouchstoneItems = {
    "S11 del carico con la rete scelta, valori esatti",
    "S11 del carico con la rete scelta, valori E24"};

// A file that could not be written, and why when the system says.
inline std::string WriteFailedMessage(std::string_view path, std::string_view reason = {}) {
    std::string message = "Non è stato possibile scrivere il file «";
    message += path;
    message += "»";
    if (reason.empty()) {
        message += ".";
    } else {
        message += ": ";
        message += reason;
    }
    return message;
}

}  // namespace morvane
