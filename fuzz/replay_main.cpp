// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays fuzzer inputs without libFuzzer: every file named, or found in a folder named, is
// played once through the fuzz target it is linked with. Used by the test suite to replay the
// committed corpora.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "form_session.h"

namespace {

bool Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (!entry.is_regular_file() || !Replay(entry.path())) {
                    return 1;
                }
                ++replayed;
            }
        } else {
            if (!Replay(path)) {
                return 1;
            }
            ++replayed;
        }
    }
    std::printf("replayed %d fuzzer inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}
