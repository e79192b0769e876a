// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a window as the calculator's main does and, once the window has been painted for the
// first time, prints the wall-clock time in nanoseconds and the resident memory in KiB, then
// ends. Built three times: with MORVANE_PROBE_CALCULATOR for the calculator's window, without
// it for a bare Qt Widgets window of the same size, and with MORVANE_PROBE_LABEL for that bare
// window showing one line of text (which already costs the font set-up that any text needs),
// so that bench/startup.sh can compare them.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <memory>

#ifdef MORVANE_PROBE_CALCULATOR
#include "ui/main_window.h"
#endif

namespace {

long ResidentKibibytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Reported once the paint has been handled, from the event loop.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("%lld %ld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                            ResidentKibibytes());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
#ifdef MORVANE_PROBE_CALCULATOR
    auto window = std::make_unique<morvane::MainWindow>();
#else
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle("Morvane");
    window->setGeometry(281, 66, 662, 641);
#ifdef MORVANE_PROBE_LABEL
    auto* label = new QLabel("Morvane", window.get());
    label->move(10, 10);
#endif
#endif
    FirstPaint firstPaint;
    window->installEventFilter(&firstPaint);
    window->show();
    return application.exec();
}
