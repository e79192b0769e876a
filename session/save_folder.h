// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The folder a path names its file in: "/misure/dipolo.s1p" is "/misure", "/dipolo.s1p" "/",
// and a bare name, in the working folder, "".
std::string FolderOf(std::string_view path);

// Where the chart window's save dialogs open: beside the measured file last opened, so that
// the picture and the data of an antenna go where its file is; once a file is saved, in that
// folder, the last one used; before either, in the working folder (an empty folder).
class SaveFolder {
  public:
    // A measured file was opened from `path`.
    void Opened(std::string_view path) { folder_ = FolderOf(path); }
    // A file was saved as `path`.
    void Saved(std::string_view path) { folder_ = FolderOf(path); }
    const std::string& Folder() const { return folder_; }

  private:
    std::string folder_;
};

}  // namespace morvane
