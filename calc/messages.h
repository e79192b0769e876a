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

// The design of a matching network.
inline constexpr std::string_view kMatchNeedsFrequency =
    "Per progettare la rete di adattamento con le reattanze serve anche la frequenza f in MHz.";
inline constexpr std::string_view kMatchFrequencyNotPositive =
    "La frequenza deve essere maggiore di zero per progettare la rete di adattamento.";
inline constexpr std::string_view kSourceResistanceNotPositive =
    "La resistenza della sorgente Z0 deve essere maggiore di zero.";
inline constexpr std::string_view kLoadedQNotPositive =
    "Il Q della rete deve essere maggiore di zero.";
inline constexpr std::string_view kLoadNotMatchable =
    "Un carico con resistenza nulla o negativa non si può adattare con componenti passivi.";
inline constexpr std::string_view kNoNetworkNeeded =
    "Il carico è già il coniugato della sorgente: non serve una rete di adattamento.";
inline constexpr std::string_view kLoadHeldConstant =
    "Con le reattanze date direttamente il carico resta uguale a ogni frequenza: la banda segue "
    "soltanto la rete.";
inline constexpr std::string_view kMeasuredHeldConstant =
    "Il carico misurato è quello del punto scelto e resta uguale a ogni frequenza: la banda segue "
    "soltanto la rete.";
inline constexpr std::string_view kMeasuredHeldBesideComponents =
    "L'impedenza misurata è quella del punto scelto e resta uguale a ogni frequenza: la banda "
    "segue la rete e i componenti dell'altra impedenza.";

// A line, and the stubs of a matching design.
inline constexpr std::string_view kLineNeedsFrequency =
    "Per portare l'impedenza lungo la linea con le reattanze serve anche la frequenza f in MHz.";
inline constexpr std::string_view kLineFrequencyNegative =
    "La frequenza non può essere negativa per la linea.";
inline constexpr std::string_view kStubImpedanceNotPositive =
    "L'impedenza caratteristica Zc degli stub deve essere maggiore di zero.";
inline constexpr std::string_view kStubVelocityFactorOutside =
    "Il fattore di velocità degli stub deve essere maggiore di zero e al più 1.";

// "Q = 2 è sotto il Q minimo 3.4642 che le resistenze consentono." when neither a π nor a T
// network can have the given Q, numbers as written by the caller.
inline std::string QBelowLeast(std::string_view q, std::string_view least) {
    return "Q = " + std::string(q) + " è sotto il Q minimo " + std::string(least) +
           " che le resistenze consentono.";
}

// The same for one network alone: network is "π" or "T".
inline std::string QBelowLeastOf(std::string_view q, std::string_view least,
                                 std::string_view network) {
    return "Q = " + std::string(q) + " è sotto il Q minimo " + std::string(least) +
           " che le resistenze consentono per la rete a " + std::string(network) + ".";
}

// Neither network, their least Qs told apart.
inline std::string QBelowLeastOfBoth(std::string_view q, std::string_view leastPi,
                                     std::string_view leastT) {
    return "Q = " + std::string(q) +
           " è sotto il Q minimo che le resistenze consentono: " + std::string(leastPi) +
           " per la rete a π, " + std::string(leastT) + " per la rete a T.";
}

}  // namespace morvane::messages
