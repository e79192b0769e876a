// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

// Plays arbitrary bytes as a session at the calculator's form: texts typed into the boxes,
// mode and element clicks, "Calcola " and "Azzera", checking after every step what must always
// hold. A violation aborts, so that both the fuzzer and the corpus replay report it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
