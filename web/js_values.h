// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

namespace morvane {

// Numbers as one flat typed array, copied out of the engine's memory in one go.
inline emscripten::val NumberArray(const std::vector<double>& numbers) {
    return emscripten::val::global("Float64Array")
        .new_(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

// A list of texts, or of descriptions that embind knows (value_objects), as a plain array.
template <typename Item>
emscripten::val ArrayOf(const std::vector<Item>& items) {
    emscripten::val array = emscripten::val::array();
    for (const Item& item : items) {
        array.call<void>("push", item);
    }
    return array;
}

}  // namespace morvane
