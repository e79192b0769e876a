// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/swr_view.h"

#include <algorithm>
#include <cmath>

#include "calc/match_network.h"
#include "calc/matched_sweep.h"
#include "chart/chart_numbers.h"

namespace morvane {

namespace {

// The SWR axis reaches at least 2.5, so that SWR 2 is always in sight, and at most 100, above
// which a curve leaves the plot: a load that far from Z0 is told by the readout.
constexpr double kLeastSwrTop = 2.5;
constexpr double kMostSwrTop = 100.0;
constexpr double kRoom = 1.1;
// The return loss axis reaches at least 10 dB and at most 60 dB: a network's exact values
// match to the doubles' rounding, a return loss of hundreds of dB that would flatten the rest.
constexpr double kLeastReturnLossTop = 10.0;
constexpr double kMostReturnLossTop = 60.0;
// Beyond this a return loss is written as such: its digits would be the doubles' rounding.
constexpr double kLargestReturnLossShown = 100.0;

std::optional<double> Finite(double value) {
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::vector<std::optional<double>> SwrValues(const SwrTrace& trace) {
    std::vector<std::optional<double>> values;
    values.reserve(trace.squaredReflection.size());
    for (const double squared : trace.squaredReflection) {
        values.push_back(Finite(StandingWaveRatio(squared)));
    }
    return values;
}

std::vector<std::optional<double>> ReturnLossValues(const SwrTrace& trace) {
    std::vector<std::optional<double>> values;
    values.reserve(trace.squaredReflection.size());
    for (const double squared : trace.squaredReflection) {
        values.push_back(Finite(ReturnLoss(squared)));
    }
    return values;
}

std::optional<double> Largest(const std::vector<std::optional<double>>& values) {
    std::optional<double> largest;
    for (const std::optional<double>& value : values) {
        if (value && (!largest || *value > *largest)) {
            largest = value;
        }
    }
    return largest;
}

std::optional<double> Smallest(const std::vector<std::optional<double>>& values) {
    std::optional<double> smallest;
    for (const std::optional<double>& value : values) {
        if (value && (!smallest || *value < *smallest)) {
            smallest = value;
        }
    }
    return smallest;
}

void MarkDesign(Plot& plot, std::optional<double> designFrequency) {
    for (const Curve& curve : plot.curves) {
        plot.legend.push_back({curve.name, LegendEntry::Kind::Curve, curve.trace});
    }
    if (designFrequency && std::min(plot.x.low, plot.x.high) <= *designFrequency &&
        *designFrequency <= std::max(plot.x.low, plot.x.high)) {
        plot.markers.push_back({MarkerKind::CalculatedFrequency, Trace::Parallel,
                                AxisPosition(plot.x, *designFrequency), std::nullopt});
        plot.legend.push_back(
            {"f di progetto", LegendEntry::Kind::CalculatedFrequency, Trace::Parallel});
    }
}

}  // namespace

std::string SwrValueText(double squaredReflection, std::string_view decimalMark) {
    const double swr = StandingWaveRatio(squaredReflection);
    return std::isfinite(swr) ? FixedText(swr, 3, decimalMark) : std::string("infinito");
}

std::string ReturnLossText(double squaredReflection, std::string_view decimalMark) {
    const double loss = ReturnLoss(squaredReflection);
    if (!(loss <= kLargestReturnLossShown)) {
        return "oltre " + FixedText(kLargestReturnLossShown, 0, decimalMark) + " dB";
    }
    return FixedText(loss, 2, decimalMark) + " dB";
}

SwrView DescribeSwrView(const std::vector<SwrTrace>& traces, const FrequencyView& frequency,
                        std::optional<double> designFrequency, std::string_view against,
                        std::string_view decimalMark) {
    SwrView view;
    std::vector<std::vector<std::optional<double>>> swrs;
    std::vector<std::vector<std::optional<double>>> losses;
    double swrTop = kLeastSwrTop;
    double lossTop = kLeastReturnLossTop;
    for (const SwrTrace& trace : traces) {
        swrs.push_back(SwrValues(trace));
        losses.push_back(ReturnLossValues(trace));
        swrTop = std::max(swrTop, Largest(swrs.back()).value_or(1.0) * kRoom);
        lossTop = std::max(lossTop, Largest(losses.back()).value_or(0.0) * kRoom);
    }
    swrTop = std::min(swrTop, kMostSwrTop);
    lossTop = std::min(lossTop, kMostReturnLossTop);
    const Axis& x = frequency.modulus.x;
    view.swr = {
        "ROS in frequenza", x, LogarithmicAxis("ROS", 1.0, swrTop, decimalMark), {}, {}, {}};
    view.returnLoss = {"Perdita di ritorno in frequenza",
                       x,
                       LinearAxis("RL [dB]", 0.0, lossTop, decimalMark),
                       {},
                       {},
                       {}};
    for (std::size_t i = 0; i < traces.size(); ++i) {
        view.swr.curves.push_back(
            CurveOfValues(traces[i].name, traces[i].trace, swrs[i], frequency.pointX, view.swr.y));
        view.returnLoss.curves.push_back(CurveOfValues(traces[i].name, traces[i].trace, losses[i],
                                                       frequency.pointX, view.returnLoss.y));
    }
    MarkDesign(view.swr, designFrequency);
    MarkDesign(view.returnLoss, designFrequency);

    view.description = "ROS e perdita di ritorno contro " + std::string(against) + " da " +
                       FrequencyText(std::min(x.low, x.high), decimalMark) + " a " +
                       FrequencyText(std::max(x.low, x.high), decimalMark);
    if (designFrequency) {
        view.description += ", f di progetto " + FrequencyText(*designFrequency, decimalMark);
    }
    view.description += '.';
    for (std::size_t i = 0; i < traces.size(); ++i) {
        const std::optional<double> low = Smallest(swrs[i]);
        const std::optional<double> high = Largest(swrs[i]);
        view.description += ' ' + traces[i].name + ": ";
        view.description += low ? "ROS da " + FixedText(*low, 3, decimalMark) + " a " +
                                      FixedText(*high, 3, decimalMark) + '.'
                                : std::string("nessun valore.");
    }
    return view;
}

std::string SwrReadout(const std::vector<SwrTrace>& traces, std::size_t index, double megahertz,
                       std::string_view decimalMark) {
    std::string text = "f = " + FrequencyText(megahertz, decimalMark) + ":";
    const char* separator = " ";
    for (const SwrTrace& trace : traces) {
        text += separator + trace.name + " ";
        const double squared = trace.squaredReflection.at(index);
        text += std::isnan(squared) ? std::string("\u2014")
                                    : "ROS " + SwrValueText(squared, decimalMark) + ", RL " +
                                          ReturnLossText(squared, decimalMark);
        separator = "; ";
    }
    return text;
}

ReadoutTable SwrReadoutTable(const std::vector<SwrTrace>& traces, std::size_t index,
                             double megahertz, std::string_view decimalMark) {
    ReadoutTable table;
    table.heading = "f = " + FrequencyText(megahertz, decimalMark);
    ReadoutRow swr{"ROS", {}};
    ReadoutRow returnLoss{"perdita di ritorno", {}};
    for (const SwrTrace& trace : traces) {
        table.columns.push_back(trace.name);
        const double squared = trace.squaredReflection.at(index);
        const bool none = std::isnan(squared);
        swr.values.push_back(none ? "\u2014" : SwrValueText(squared, decimalMark));
        returnLoss.values.push_back(none ? "\u2014" : ReturnLossText(squared, decimalMark));
    }
    table.rows = {std::move(swr), std::move(returnLoss)};
    return table;
}

}  // namespace morvane
