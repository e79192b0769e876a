// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Rows that morvane-calc --csv writes, as the tests of its CSV expect them.
namespace morvane::testing_support {

inline const std::string H = "f,R1,L1,C1,R2,L2,C2,X1,X2,Rp,Xp,Mp,Pp,Rs,Xs,Ms,Ps,messaggio\r\n";
// The entry rules' tail of every "Errore di inserimento dati" message.
inline const std::string kTail =
    " Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
// R1 = 100, X1 = 50, R2 = 100, X2 = -50: the parallel is 62.5 ohm, the series 200 ohm.
inline const std::string kDirectRow =
    ",100,,,100,,,50,-50,625.00E-01,000.00E+00,625.00E-01,00.0,200.00E+00,000.00E+00,"
    "200.00E+00,00.0,\r\n";

}  // namespace morvane::testing_support
