// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenuBar>
#include <functional>

namespace morvane {

// What the window's menus do; the window supplies each.
struct MenuCommands {
    std::function<void()> openMeasuredLoad;  // File > Carico misurato…
    std::function<void()> exit;              // File > Esci
    std::function<void()> copyResults;       // Modifica > Copia risultati (Ctrl+Shift+X)
    std::function<void()> openChart;         // Visualizza > Grafico in frequenza… (Ctrl+G)
    std::function<void()> about;             // Aiuto > Informazioni su Morvane
};

// The window's menu bar, in the window's own font so that it looks the same on every
// machine. Its shortcuts work from anywhere in the window, the menus closed.
QMenuBar* CreateMenuBar(QWidget* parent, const MenuCommands& commands);

}  // namespace morvane
