// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace morvane::messages {

// Follows the lead-in of every bad-characters message; it begins with a space.
inline constexpr std::string_view kBadCharactersTail =
    " Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

inline constexpr std::string_view kZeroC1 = "C1 non può essere zero!";
inline constexpr std::string_view kZeroC2 = "C2 non può essere zero!";
inline constexpr std::string_view kZeroFrequencyWithCapacitor =
    "La frequenza non può essere zero con un condensatore!";
inline constexpr std::string_view kResonance =
    "Z1 e Z2 sono in risonanza: il parallelo ha impedenza infinita, la serie impedenza nulla.";
inline constexpr std::string_view kResultOutOfRange = "Risultato fuori dall'intervallo di calcolo.";

// "Il valore di Q è fuori dall'intervallo di calcolo." for the quantity Q as the window names it.
inline std::string ValueOutOfRange(std::string_view quantity) {
    return "Il valore di " + std::string(quantity) + " è fuori dall'intervallo di calcolo.";
}

}  // namespace morvane::messages
