// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace morvane {

// How the window meets a screen reader beyond what Qt gives by itself: every label of the
// program, a message box's text among them, offers its shown text through the accessible
// text interface, so that a screen reader on the accessibility bus reads what the label
// shows, also where the label has a name of its own (a result is named "parte reale del
// parallelo in ohm" and reads "666.67E-02"); and the calculator's window is a window, not a
// plain panel.
void InstallAccessibility();

}  // namespace morvane
