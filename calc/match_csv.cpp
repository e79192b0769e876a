// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/match_csv.h"

#include "arith/number_text.h"
#include "calc/csv_writer.h"
#include "calc/stub_csv.h"
#include "calc/sweep.h"

namespace morvane {

namespace {

constexpr std::size_t kColumns = 13;

void AppendNumber(std::string& row, double value) {
    row += EntryText(value);
    row += ',';
}

void AppendEdge(std::string& row, const std::optional<double>& edge) {
    if (edge) {
        row += EntryText(*edge);
    }
    row += ',';
}

void AppendElementRow(std::string& out, std::size_t number, const MatchSolution& solution,
                      std::size_t position) {
    const MatchElement& element = solution.elements[position];
    const bool coil = element.component == Element::Coil;
    out += WholeNumberText(number);
    out += ',';
    out += NetworkName(solution.network);
    out += ',';
    out += WholeNumberText(position + 1);
    out += element.connection == ElementConnection::Series ? ",serie," : ",derivazione,";
    out += coil ? "L," : "C,";
    AppendNumber(out, element.value);
    out += coil ? "uH," : "pF,";
    AppendNumber(out, element.reactance);
    AppendNumber(out, element.e24);
    AppendNumber(out, solution.swrE24);
    AppendEdge(out, solution.band.from);
    AppendEdge(out, solution.band.to);
    out += "\r\n";
}

}  // namespace

const std::string& MatchCsvHeader() {
    static const std::string header =
        "soluzione,rete,posizione,collegamento,componente,valore,unita,reattanza,e24,ros_e24,"
        "banda_da,banda_a,messaggio\r\n";
    return header;
}

std::string_view NetworkName(NetworkKind network) {
    switch (network) {
        case NetworkKind::L:
            return "L";
        case NetworkKind::Pi:
            return "pi";
        case NetworkKind::T:
            break;
    }
    return "T";
}

void AppendMatchCsvRows(std::string& out, const MatchDesign& design) {
    for (std::size_t i = 0; i < design.solutions.size(); ++i) {
        for (std::size_t position = 0; position < design.solutions[i].elements.size(); ++position) {
            AppendElementRow(out, i + 1, design.solutions[i], position);
        }
    }
    AppendStubCsvRows(out, design.stubs, design.solutions.size());
    if (design.message) {
        out.append(kColumns - 1, ',');
        AppendCsvField(out, *design.message);
        out += "\r\n";
    }
}

}  // namespace morvane
