// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/measured_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

namespace morvane::cli {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<std::string> ReadMeasuredFile(const std::string& path,
                                            const TouchstoneReader::PointVisitor& visit,
                                            std::string* note) {
    errno = 0;
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return errno == ENOENT ? MissingFileMessage(path) : UnreadableFileMessage(path);
    }
    TouchstoneReader reader(path, visit);
    std::vector<char> buffer(kChunkBytes);
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0;) {
        if (!reader.Feed({buffer.data(), n})) {
            return reader.Problem();
        }
    }
    // A folder opens, and fails at its first read.
    if (std::ferror(file.get())) {
        return UnreadableFileMessage(path);
    }
    if (!reader.Finish()) {
        return reader.Problem();
    }
    if (note != nullptr) {
        *note = reader.Note();
    }
    return std::nullopt;
}

}  // namespace morvane::cli
