// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line.h"

#include <QCommandLineParser>
#include <cstdio>

#include "morvane_version.h"

namespace morvane {

namespace {

// Help is written out in Italian here: QCommandLineParser's own texts would be English,
// since no translation can be loaded before the application exists.
constexpr const char* kHelp =
    "Uso: morvane [OPZIONE]...\n"
    "Calcolatrice di impedenze complesse in parallelo e in serie.\n"
    "\n"
    "Apre la finestra di Morvane: si inseriscono due impedenze Z1 e Z2 come valori dei\n"
    "componenti (f in MHz, R in ohm, L in uH o C in pF) o come reattanze in ohm, e si\n"
    "leggono parte reale, parte immaginaria, modulo e fase del parallelo e della serie.\n"
    "\n"
    "Opzioni:\n"
    "  -h, --help      mostra questo aiuto ed esce\n"
    "  -v, --version   mostra la versione ed esce\n"
    "\n"
    "Sono accettate anche le opzioni comuni dei programmi Qt, per esempio\n"
    "-platform NOME, -style NOME, -display SCHERMO.\n"
    "\n"
    "Per i calcoli da script: morvane-calc --help. Guida completa: man morvane\n";

// The options that QGuiApplication and QApplication take themselves; they are declared here
// only so that they are not mistaken for unknown ones.
struct QtOption {
    const char* name;
    bool takesValue;
};

constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"qdevicepixelratio", true},
    {"reverse", false},        {"session", true},
    {"display", true},         {"geometry", true},
    {"title", true},           {"name", true},
    {"style", true},           {"stylesheet", true},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
    {"qmljsdebugger", true},
};

// "--help=x", "-version=3": an option that takes no value given one anyway. Qt's parser only
// says that something went wrong, so the culprit is found here, where it can be named.
std::optional<QString> FlagGivenAValue(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--") {
            break;
        }
        if (!argument.startsWith('-') || !argument.contains('=')) {
            continue;
        }
        const QString option = argument.left(argument.indexOf('='));
        const QString name = option.mid(option.startsWith("--") ? 2 : 1);
        bool flag = name == "h" || name == "help" || name == "v" || name == "version";
        for (const QtOption& qtOption : kQtOptions) {
            flag = flag || (!qtOption.takesValue && name == QLatin1String(qtOption.name));
        }
        if (flag) {
            return option;
        }
    }
    return std::nullopt;
}

// An option as the user wrote it, "-xy" or "--xy", from the name the parser gives back: the
// first argument that names it, which the parser met before any "--".
QString AsTyped(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString option = arguments[i].section('=', 0, 0);
        if (option == "-" + name || option == "--" + name) {
            return option;
        }
    }
    return "--" + name;
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

std::optional<CommandLineOutcome> HandleCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-platform offscreen" as Qt writes it, not as -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "help");
    const QCommandLineOption version({"v", "version"}, "version");
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& option : kQtOptions) {
        QCommandLineOption qtOption(QString::fromLatin1(option.name), QString());
        if (option.takesValue) {
            qtOption.setValueName("value");
        }
        parser.addOption(qtOption);
    }

    const std::optional<QString> flagWithValue = FlagGivenAValue(arguments);
    if (flagWithValue || !parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        QString what;
        if (flagWithValue) {
            what = QString("morvane: l'opzione %1 non accetta un valore\n").arg(*flagWithValue);
        } else if (!unknown.isEmpty()) {
            what = QString("morvane: opzione sconosciuta: %1\n")
                       .arg(AsTyped(arguments, unknown.front()));
        } else {
            // The only other failure: an option that takes a value ends the line.
            what = QString("morvane: l'opzione %1 richiede un valore\n").arg(arguments.back());
        }
        Print(stderr, what + "Prova «morvane --help» per l'elenco delle opzioni.\n");
        return CommandLineOutcome{2};
    }
    if (parser.isSet(help)) {
        Print(stdout, QString::fromUtf8(kHelp));
        return CommandLineOutcome{0};
    }
    if (parser.isSet(version)) {
        Print(stdout, QString("morvane %1\n").arg(MORVANE_VERSION));
        return CommandLineOutcome{0};
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, QString("morvane: argomento inatteso: %1\n"
                              "La finestra non legge file né valori dalla riga di comando: "
                              "per i calcoli da script usa morvane-calc.\n")
                          .arg(parser.positionalArguments().front()));
        return CommandLineOutcome{2};
    }
    return std::nullopt;
}

}  // namespace morvane
