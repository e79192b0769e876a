// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace morvane::cli {

// The messages of a run of points (a sweep, a measured file's points), each point named by its
// quantity as given ("f=7.1"). A message the same at points in a row is told once, when the
// row ends: "f=7.1: …" for one point, "da f=6.5 a f=7.5 (101 punti): …" for more.
class MessageRuns {
  public:
    using Writer = std::function<void(const std::string& line)>;

    MessageRuns(std::string_view pointName, Writer write);

    // A message at a point.
    void Add(std::string_view pointText, std::string_view message);
    // Tells the message waiting, if any: before anything else is written, and at the end.
    void Flush();

  private:
    std::string pointName_;
    Writer write_;
    std::string message_;
    std::string first_;
    std::string last_;
    std::size_t count_ = 0;
};

}  // namespace morvane::cli
