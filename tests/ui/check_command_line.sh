#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's command line, run with no display at all: --help and --version answer and end,
# a mistake is refused with status 2 before any window is opened.
# Usage: check_command_line.sh PATH_TO_MORVANE EXPECTED_HELP
set -uo pipefail
program=$1
expected_help=$2
status=0

# The help is read by people: every character of it is checked.
if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help | diff -u "$expected_help" -; then
    echo "morvane --help: not the expected text"
    status=1
fi

# One case a line: arguments | expected status | text that standard output must hold |
# text that standard error must hold.
while IFS='|' read -r args expected_status want_out want_err; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $args 2>/tmp/morvane_cl_err.$$)
    got=$?
    err=$(cat /tmp/morvane_cl_err.$$)
    if [ "$got" != "$expected_status" ] || [[ $out != *"$want_out"* ]] || [[ $err != *"$want_err"* ]]; then
        echo "morvane $args: status $got (want $expected_status)"
        echo "  stdout: $out"
        echo "  stderr: $err"
        status=1
    fi
done <<'CASES'
--help|0|Uso: morvane [OPZIONE]...|
-h|0|  -v, --version   mostra la versione ed esce|
--version|0|morvane 1.0.0|
-v|0|morvane 1.0.0|
--colore|2||morvane: opzione sconosciuta: --colore
-x|2||Prova «morvane --help» per l'elenco delle opzioni.
risultati.txt|2||morvane: argomento inatteso: risultati.txt
-platform|2||morvane: l'opzione -platform richiede un valore
-platform offscreen --version|0|morvane 1.0.0|
--help=x|2||morvane: l'opzione --help non accetta un valore
--version=3 --help|2||morvane: l'opzione --version non accetta un valore
-reverse=1|2||morvane: l'opzione -reverse non accetta un valore
-- --help|2||morvane: argomento inatteso: --help
-- --help=x|2||morvane: argomento inatteso: --help=x
-platform=offscreen --version|0|morvane 1.0.0|
-x|2||morvane: opzione sconosciuta: -x
-colore|2||morvane: opzione sconosciuta: -colore
--colore=rosso|2||morvane: opzione sconosciuta: --colore
--colore -colore|2||morvane: opzione sconosciuta: --colore
--platform offscreen --zeta|2||morvane: opzione sconosciuta: --zeta
- --help=x|2||morvane: l'opzione --help non accetta un valore
risultati.txt|2||La finestra non legge file né valori dalla riga di comando: per i calcoli da script usa morvane-calc.
-platformpluginpath|2||morvane: l'opzione -platformpluginpath richiede un valore
-platformtheme|2||morvane: l'opzione -platformtheme richiede un valore
-plugin|2||morvane: l'opzione -plugin richiede un valore
-qwindowgeometry|2||morvane: l'opzione -qwindowgeometry richiede un valore
-qwindowicon|2||morvane: l'opzione -qwindowicon richiede un valore
-qwindowtitle|2||morvane: l'opzione -qwindowtitle richiede un valore
-qdevicepixelratio|2||morvane: l'opzione -qdevicepixelratio richiede un valore
-session|2||morvane: l'opzione -session richiede un valore
-display|2||morvane: l'opzione -display richiede un valore
-geometry|2||morvane: l'opzione -geometry richiede un valore
-title|2||morvane: l'opzione -title richiede un valore
-name|2||morvane: l'opzione -name richiede un valore
-style|2||morvane: l'opzione -style richiede un valore
-stylesheet|2||morvane: l'opzione -stylesheet richiede un valore
-qmljsdebugger|2||morvane: l'opzione -qmljsdebugger richiede un valore
-widgetcount=1|2||morvane: l'opzione -widgetcount non accetta un valore
-nograb=1|2||morvane: l'opzione -nograb non accetta un valore
-dograb=1|2||morvane: l'opzione -dograb non accetta un valore
-sync=1|2||morvane: l'opzione -sync non accetta un valore
-v=1|2||morvane: l'opzione -v non accetta un valore
-h=1|2||morvane: l'opzione -h non accetta un valore
CASES
rm -f /tmp/morvane_cl_err.$$
[ $status -eq 0 ] && echo "every command line case gave its status and text"
exit $status
