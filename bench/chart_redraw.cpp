// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window's opening (made, shown and painted with its first Calcola) and its redraw
// after a Calcola: the 1001-point sweep of the two-coil example, the curves, the Smith chart
// and the table brought up to date, and the shown tab painted. Prints the opening time, and
// the median and the slowest of many redraws for each tab, beside one frame at 60 Hz.
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "calc/commands.h"
#include "ui/chart/chart_window.h"

namespace {

constexpr int kRedraws = 60;
constexpr double kFrameMilliseconds = 1000.0 / 60.0;

// A form that Calcola has run on, with the numbers behind its results.
struct Calculated {
    morvane::FormState form;
    morvane::CombinationResult numbers;
};

Calculated Calculate(const char* frequency) {
    morvane::FormState form;
    form.Text5 = frequency;
    form.Text1 = "10";
    form.Text2 = "1";
    form.Text3 = "20";
    form.Text4 = "2";
    const std::optional<morvane::CombinationResult> numbers =
        morvane::Calculate(form, [](const std::string& message) {
            std::fprintf(stderr, "unexpected message: %s\n", message.c_str());
        });
    return {form, numbers.value_or(morvane::CombinationResult{})};
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Two calculations taken in turn, so that every redraw has new points to show.
    const Calculated forms[] = {Calculate("1"), Calculate("1.1")};
    const auto opening = std::chrono::steady_clock::now();
    morvane::ChartWindow chart;
    chart.Follow(forms[1].form, forms[1].numbers);
    chart.show();
    if (!QTest::qWaitForWindowExposed(&chart)) {
        return 1;
    }
    chart.repaint();
    std::printf(
        "%-22s %12.2f\n", "opening (ms)",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening)
            .count());
    auto* tabs = chart.findChild<QTabWidget*>("chartTabs");
    std::printf("%-22s %12s %12s %12s\n", "redraw of 1001 points", "median (ms)", "slowest (ms)",
                "frame (ms)");
    bool withinAFrame = true;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        std::vector<double> milliseconds;
        for (int redraw = 0; redraw < kRedraws; ++redraw) {
            const auto start = std::chrono::steady_clock::now();
            const Calculated& calculated = forms[redraw % 2];
            chart.Follow(calculated.form, calculated.numbers);
            chart.repaint();
            const auto took = std::chrono::steady_clock::now() - start;
            milliseconds.push_back(std::chrono::duration<double, std::milli>(took).count());
        }
        std::sort(milliseconds.begin(), milliseconds.end());
        const double median = milliseconds[milliseconds.size() / 2];
        withinAFrame = withinAFrame && median < kFrameMilliseconds;
        std::printf("%-22s %12.2f %12.2f %12.2f\n", tabs->tabText(tab).toUtf8().constData(), median,
                    milliseconds.back(), kFrameMilliseconds);
    }
    return withinAFrame ? 0 : 1;
}
