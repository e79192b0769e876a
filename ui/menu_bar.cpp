// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu_bar.h"

#include <QAction>
#include <QMenu>

#include "ui/result_label.h"
#include "ui/shared/fonts.h"

namespace morvane {

namespace {

QAction* AddCommand(QMenu* menu, const QString& caption, const std::function<void()>& command,
                    const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, menu, [command] { command(); });
    return action;
}

}  // namespace

QMenuBar* CreateMenuBar(QWidget* parent, const MenuCommands& commands) {
    auto* bar = new QMenuBar(parent);
    bar->setObjectName("menuBar");
    // The menus read as the controls do, without their bold: a menu in bold shouts. Their
    // captions are fixed, in Liberation Sans's characters.
    QFont font = FixedTextFontFor(FontRole::Sans);
    font.setBold(false);
    bar->setFont(font);

    QMenu* file = bar->addMenu("&File");
    AddCommand(file, "Carico misurato\u2026", commands.openMeasuredLoad);
    file->addSeparator();
    AddCommand(file, "&Esci", commands.exit);

    QMenu* edit = bar->addMenu("&Modifica");
    AddCommand(edit, "Copia risultati", commands.copyResults, kCopyAllKey);

    QMenu* view = bar->addMenu("&Visualizza");
    AddCommand(view, kOpenChartCaption, commands.openChart, kOpenChartKey);

    QMenu* help = bar->addMenu("&Aiuto");
    AddCommand(help, "Informazioni su Morvane", commands.about);

    for (QMenu* menu : {file, edit, view, help}) {
        menu->setFont(font);
    }
    return bar;
}

}  // namespace morvane
