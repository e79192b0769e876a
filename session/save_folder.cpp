// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/save_folder.h"

namespace morvane {

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    // The root keeps its slash.
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

}  // namespace morvane
