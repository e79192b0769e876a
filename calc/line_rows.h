// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "calc/commands.h"
#include "calc/given_quantities.h"
#include "calc/match_load.h"
#include "calc/touchstone_reader.h"
#include "calc/transmission_line.h"

namespace morvane {

// Which end the impedance given is at: the antenna's, moved towards the transmitter; or the
// transmitter's, as measured there, moved towards the antenna.
enum class LineDirection { TowardTransmitter, TowardAntenna };

struct LineRequest {
    MatchedLoad load = MatchedLoad::Parallel;  // which impedance goes through the line
    LineSection line;
    LineDirection direction = LineDirection::TowardTransmitter;
    double z0 = 50.0;  // ohm, the system's, for the SWR
};

// One frequency of a line: the impedance calculated, the one at the line's other end, the
// SWR at both ends against Z0 and the losses.
struct LineRow {
    std::string frequencyText;  // the point's frequency as given, kept where the row stops
    double frequency = 0.0;     // MHz, once read
    std::optional<std::string> message;
    std::optional<ComplexImpedance> given;  // once calculated
    std::optional<double> swr;
    std::optional<ComplexImpedance> other;  // only in a row that did not stop
    std::optional<double> otherSwr;
    double matchedLossDb = 0.0;
    std::optional<double> totalLossDb;  // none where |G| >= 1 at the antenna's end
};

// The row for Calcola's outcome at one point (RunCalculation's or RunSweep's): its message
// stops it; then f is read from its box (in the direct mode too, where Calcola leaves it
// aside, and where its absence stops the row), and the impedance is made again in double
// precision from the values that Calcola read.
LineRow LineRowOf(const CalculationOutcome& outcome, const LineRequest& request);

// The same at a point of a measured file (RunMeasuredPoint's outcome): f is the point's, the
// measured impedance the file's in double, the other one as Calcola read it there.
LineRow LineRowAtPoint(const CalculationOutcome& outcome, Impedance measured,
                       const ImpedancePoint& point, const LineRequest& request);

// The CSV header of the rows, ended with CRLF.
const std::string& LineCsvHeader();

// f,R,X,ROS,R_linea,X_linea,ROS_linea,perdita_linea_db,perdita_totale_db,messaggio: numbers
// as the shortest texts that read back exactly, an empty field for what is none or unknown.
void AppendLineCsvRow(std::string& out, const LineRow& row);

}  // namespace morvane
