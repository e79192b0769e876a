// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/stub_csv.h"

#include "arith/number_text.h"
#include "calc/sweep.h"

namespace morvane {

namespace {

void AppendTail(std::string& out, const SwrBand& band) {
    out += ",,";  // no standard values, nor their SWR
    if (band.from) {
        out += EntryText(*band.from);
    }
    out += ',';
    if (band.to) {
        out += EntryText(*band.to);
    }
    out += ",\r\n";
}

}  // namespace

std::string_view StubName(StubEnd end) {
    return end == StubEnd::Open ? "stub aperto" : "stub in corto";
}

void AppendStubCsvRows(std::string& out, std::span<const StubSolution> stubs, std::size_t before) {
    for (std::size_t i = 0; i < stubs.size(); ++i) {
        const StubSolution& stub = stubs[i];
        const std::string number = WholeNumberText(before + i + 1);
        const std::string_view name = StubName(stub.end);
        out += number + ',' + std::string(name) + ",1,derivazione," + std::string(name) + ',' +
               EntryText(stub.stubLength) + ",m," + EntryText(stub.stubReactance) + ',';
        AppendTail(out, stub.band);
        out += number + ',' + std::string(name) + ",2,serie,linea," + EntryText(stub.lineLength) +
               ",m,,";
        AppendTail(out, stub.band);
    }
}

}  // namespace morvane
