# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The witness of an argued fault: what the programs write, built with the fault and without.

A fault argued to be equivalent is built, and a corpus of inputs runs through the programs
of both builds: morvane-calc's tables, CSV, batches, Touchstone files written and read,
--adatta's designs, and the chart window's views printed as text (morvane_chart_descriptions);
for a fault of the window, the drawings exported for the web page and the desktop, and every
picture the picture tests draw (tests/ui/picture_test.cpp); for a fault of the chart session,
those and sessions of the chart window played through it, what it tells a front end printed
after each event (morvane_session_descriptions). Any byte
that differs, in an output, a message or an exit status, tells the fault apart and fails the
argued line, with the input that did it.

The corpus is the same on every run: the cases written here, Touchstone files of every
format and the fuzzers' corpora, a few hundred cases drawn with a fixed seed, and, for each
fault, every number on its line and on the line it replaces put at, just below and just above
itself in each quantity a threshold may stand for."""

import dataclasses
import math
import os
import random
import re
import signal
import subprocess

# A reason of this form names the very input that tells the fault apart ("only a file
# changed in between", "a desktop's dialog shows only there"): that input makes a test.
REJECTED_REASON = re.compile(r"\b(?:only|unless)\b|a machine with|a desktop|a sanitizer",
                             re.IGNORECASE)

SEED = 30

# The programs of a build that the witness runs, by the name the cases use, and the build
# targets that make them.
CORE_PROGRAMS = {"calc": "cli/morvane-calc",
                 "charts": "tests/morvane_chart_descriptions"}
# The chart session drives the window and the page: its faults are seen in sessions played
# through it, and in the window's drawings.
SESSION_PROGRAMS = {"sessions": "tests/morvane_session_descriptions"}
WINDOW_PROGRAMS = {"web-pictures": "ui/morvane_web_pictures_export",
                   "icons": "ui/morvane_icon_export",
                   "pictures": "tests/morvane_picture_tests"}
TARGETS = {"calc": "morvane-calc", "charts": "morvane_chart_descriptions",
           "web-pictures": "morvane_web_pictures_export", "icons": "morvane_icon_export",
           "pictures": "morvane_picture_tests", "sessions": "morvane_session_descriptions"}
CORE_FOLDERS = {"arith", "calc", "chart", "cli"}
# The folders whose faults the window's programs judge, which need the window built.
WINDOW_FOLDERS = {"session", "ui"}

# A program that runs longer than this on one case hangs.
CASE_SECONDS = 60


def reason_problem(why):
    """Why a reason cannot stand, or None."""
    found = REJECTED_REASON.search(why)
    if not found:
        return None
    return (f"its reason says \"{found.group(0)}\": that names the input that tells the fault "
            "apart; write the test")


def programs_for(folder):
    if folder in CORE_FOLDERS:
        return dict(CORE_PROGRAMS)
    if folder == "session":
        return dict(SESSION_PROGRAMS) | WINDOW_PROGRAMS
    return dict(WINDOW_PROGRAMS)


@dataclasses.dataclass(frozen=True)
class Case:
    program: str              # a key of the programs
    arguments: tuple = ()
    stdin: str = ""
    environment: tuple = ()   # ("NAME=VALUE", ...)
    writes: bool = False      # the program writes files into the folder named last
    folder_variable: str = ""  # or into the folder this environment variable names
    log_compared: bool = True  # False for a test's log, whose timings differ run to run

    def describe(self):
        text = " ".join(self.environment + (self.program,) + self.arguments)
        if self.stdin:
            shown = self.stdin if len(self.stdin) <= 400 else self.stdin[:400] + "..."
            text += f" < {shown!r}"
        return text


# --- Numbers ------------------------------------------------------------------------------

NUMBER = re.compile(r"(?<![\w.])(\d[\d']*(?:\.\d*)?(?:[eE][-+]?\d+)?)[fFuUlL]*(?![\w.])")


def line_constants(*lines):
    """The numbers written on the lines, as values, each once, in order."""
    values = []
    for line in lines:
        code = re.sub(r"//.*", "", line)
        code = re.sub(r'"(?:[^"\\]|\\.)*"', '""', code)
        for match in NUMBER.finditer(code):
            try:
                value = float(match.group(1).replace("'", ""))
            except ValueError:
                continue
            if math.isfinite(value) and value not in values:
                values.append(value)
    return values


def beside(value):
    """A value, and the values just below and just above it: a relative step for a real
    threshold, one for a count."""
    values = [value, value * (1 - 1e-9), value * (1 + 1e-9)] if value else [0.0, -1e-9, 1e-9]
    if value == int(value) and abs(value) < 1e7:
        values += [value - 1, value + 1]
    return values


def text_of(value):
    """A value as the program's boxes take it: digits, a point, an exponent."""
    text = repr(float(value))
    if text.endswith(".0"):
        text = text[:-2]
    return text.replace("e+", "e")


def threshold_values(constants):
    """Values for the quantities a line's numbers may bound: each number at and beside
    itself; a small one (a tolerance) also, with its multiples on either side, as a ratio
    beside 1 and as a share of 50 (a tolerance of a sum or a square bounds a multiple of
    itself in the quantity typed)."""
    values = []
    for constant in constants:
        values += beside(constant)
        if 0 < abs(constant) < 1:
            shares = beside(constant) + [k * constant for k in (0.5, 1.5, 2, 3, 4)]
            for share in shares:
                values += [1 + share, 1 - share, 50 * (1 + share), 50 * (1 - share)]
        elif abs(constant) >= 1:
            values += [1 / value for value in beside(constant) if value]
    unique = []
    for value in values:
        if math.isfinite(value) and value not in unique:
            unique.append(value)
    return unique


# --- The corpus ---------------------------------------------------------------------------

def calc(*arguments, stdin="", environment=()):
    return Case("calc", tuple(arguments), stdin, tuple(environment))


ITALIAN = ("LC_ALL=it_IT.UTF-8",)

FIXED_CALCULATIONS = [
    "f=1 R1=10 L1=1 R2=20 L2=2", "R1=0 X1=100 R2=0 X2=-50", "f=15 R1=0 L1=1 R2=0 C2=100",
    "f=7.1 R1=12 L1=0.3 R2=1000 C2=50", "f=0 R1=10 L1=1 R2=20 L2=2",
    "f=1 R1=10 C1=0 R2=20 L2=2", "R1=1e300 X1=1e300 R2=1e300 X2=1e300",
    "R1=1e-300 X1=-1e-300 R2=1e-300 X2=1e-300", "f=1e6 R1=1 L1=1e6 R2=1 C2=1e6",
    "R1=-5 X1=3 R2=2 X2=-3", "R1=50 X1=0 R2=50 X2=0", "R1=0 X1=0 R2=0 X2=0",
    "f=15.915494309189533 R1=0 L1=1 R2=0 C2=100", "R1=3.4e38 X1=3.4e38 R2=1 X2=1",
    "f=1 R1=10 L1=1 R2=20", "f=abc R1=10 L1=1 R2=20 L2=2", "f=1,5 R1=10 L1=1 R2=20 L2=2",
]
FIXED_SWEEPS = [
    "f=1:30:300:log R1=50 L1=1 R2=0 C2=100", "f=1:30:7 R1=50 L1=1 R2=0 C2=100",
    "R1=1:100:5 X1=10 R2=20 X2=-5", "f=10:20:11 R1=0 L1=1 R2=0 C2=100",
    "C2=1:1000:9:log f=15 R1=0 L1=1 R2=0", "f=1:1:2 R1=1 L1=1 R2=1 L2=1",
    "f=30:1:4 R1=1 L1=1 R2=1 L2=1", "f=0:10:3 R1=1 L1=1 R2=1 L2=1",
]
FIXED_DESIGNS = [
    "parallelo --q 5 f=7.1 R1=12 L1=0.3 R2=1000 C2=50", "Z1 --z0 100 f=100 R1=1000 X1=0 R2=1 X2=0",
    "Z2 f=1 R1=1 X1=1 R2=50 X2=-1", "Z1 f=1 R1=50 X1=0 R2=1 X2=1", "Z1 f=1 R1=0 X1=5 R2=1 X2=1",
    "serie --q 3 --x0 25 f=14.2 R1=12 L1=0.3 R2=5 C2=50", "Z1 --q 0.5 f=1 R1=10 X1=0 R2=1 X2=1",
    "Z1 --q 1e6 f=1 R1=10 X1=0 R2=1 X2=1", "Z1 --z0 1e100 --q 1 f=1 R1=3 X1=0 R2=1 X2=1",
    "Z1 --z0 1e-100 f=1 R1=3 X1=0 R2=1 X2=1", "parallelo f=1e-6 R1=12 L1=0.3 R2=1000 C2=50",
    "Z1 --x0 -50 f=1 R1=50 X1=50 R2=1 X2=1", "Z1 f=0 R1=10 X1=1 R2=1 X2=1",
]

# Touchstone files of every kind the reader takes, and some it refuses.
FIXED_FILES = {
    "mhz-z-ri.s1p": "! Z in ohm\n# MHZ Z RI R 1\n1 100 50\n2.5 100 50\n",
    "ghz-s-ma.s1p": "# GHz S MA R 50\n0.1 0.5 -30\n0.2 0.45 -60\n0.4 0.3 -120\n",
    "hz-s-db.s1p": "# Hz S DB R 75\n1000000 -3 45\n2000000 -6 90\n3000000 -20 -170\n",
    "khz-y-ri.s1p": "# KHZ Y RI R 50\n100 0.01 0.002\n200 0.02 -0.004\n",
    "default-options.s1p": "#\n1 0.1 0.2\n2 0.3 -0.4\n",
    "version2.s1p": "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n"
                    "[Number of Frequencies] 2\n[Network Data]\n1 0.1 0.2\n2 0.3 0.4\n[End]\n",
    "open.s1p": "# MHZ S RI\n1 1 0\n2 0.4 0.2\n",
    "zero-frequency.s1p": "# HZ Z RI R 1\n0 50 0\n1 50 1\n",
    "falling.s1p": "# MHZ S RI\n2 0.1 0\n1 0.1 0\n",
    "bad-number.s1p": "# MHZ S RI\n1 0,5 0\n",
    "empty.s1p": "",
}


def random_number(rng, low, high):
    value = 10 ** rng.uniform(math.log10(low), math.log10(high))
    return f"{value:.{rng.choice([3, 4, 6, 17])}g}".replace("e+", "e")


def random_form(rng, direct=None):
    """Quantities of a random calculation, as morvane-calc names them."""
    direct = rng.random() < 0.3 if direct is None else direct
    words = []
    if not direct:
        words.append(f"f={random_number(rng, 0.01, 3000)}")
    for side in "12":
        words.append(f"R{side}={random_number(rng, 0.01, 1e4) if rng.random() > 0.1 else '0'}")
        if direct:
            sign = "-" if rng.random() < 0.5 else ""
            words.append(f"X{side}={sign}{random_number(rng, 0.01, 1e4)}")
        elif rng.random() < 0.5:
            words.append(f"L{side}={random_number(rng, 0.001, 1000)}")
        else:
            words.append(f"C{side}={random_number(rng, 0.01, 1e5)}")
    return words


def random_file(rng):
    unit = rng.choice(["HZ", "KHZ", "MHZ", "GHZ"])
    scale = {"HZ": 1e6, "KHZ": 1e3, "MHZ": 1.0, "GHZ": 1e-3}[unit]
    kind = rng.choice(["S", "Z", "Y"])
    form = rng.choice(["RI", "MA", "DB"])
    reference = rng.choice(["50", "75", "1"])
    lines = [f"! drawn with seed {SEED}", f"# {unit} {kind} {form} R {reference}"]
    f = rng.uniform(0.1, 10)
    for _ in range(rng.randint(1, 12)):
        f *= rng.uniform(1.01, 2)
        if kind == "S":
            a, b = rng.uniform(0, 0.99), rng.uniform(-180, 180)
            if form == "RI":
                a, b = a * math.cos(math.radians(b)), a * math.sin(math.radians(b))
            elif form == "DB":
                a = 20 * math.log10(max(a, 1e-6))
        else:
            a, b = rng.uniform(0.001, 500), rng.uniform(-500, 500)
            if kind == "Y":
                a, b = a / 1e4, b / 1e4
        lines.append(f"{f * scale:.9g} {a:.9g} {b:.9g}")
    return "\n".join(lines) + "\n"


def batch_input(rng, rows, direct):
    names = ["R1", "X1", "R2", "X2"] if direct else ["f", "R1", "L1", "C1", "R2", "L2", "C2"]
    lines = [",".join(names)]
    for _ in range(rows):
        given = dict(word.split("=", 1) for word in random_form(rng, direct))
        lines.append(",".join(given.get(name, "") for name in names))
    return "\r\n".join(lines) + "\r\n"


def repository_files(root):
    """Inputs kept in the repository: the fuzzers' Touchstone files and CSV batches."""
    files, batches = {}, []
    for path in sorted((root / "fuzz" / "touchstone_corpus").glob("*")):
        files[f"corpus-{path.name}.s1p"] = path.read_text(encoding="utf-8", errors="replace")
    for path in sorted((root / "fuzz" / "batch_corpus").glob("*")):
        batches.append(path.read_text(encoding="utf-8", errors="replace"))
    return files, batches


def description_forms(rng):
    forms = ["f=1 R1=10 L1=1 R2=20 L2=2", "f=1 R1=10 L1=1 R2=20 L2=2 mark=,",
             "f=15 R1=0 L1=1 R2=0 C2=100", "f=15 R1=0 L1=1 R2=0 C2=100 from=10 to=20",
             "f=15 R1=0 L1=1 R2=0 C2=100 from=1 to=1000 log z0=75",
             "R1=10 X1=5 R2=0 X2=-50 load=Z1 q=5", "R1=-5 X1=3 R2=2 X2=-3",
             "f=7.1 R1=12 L1=0.3 R2=1000 C2=50 load=parallelo q=5 x0=10",
             "f=7.1 R1=12 L1=0.3 R2=1000 C2=50 load=serie z0=1e-3",
             "f=1 R1=50 L1=0 R2=1e300 L2=1e-300", "f=1 R1=10 C1=0 R2=20 L2=2",
             "R1=0 X1=0 R2=0 X2=0", "f=1 R1=10 L1=1 R2=20 L2=2 from=5 to=5",
             "f=1 R1=10 L1=1 R2=20 L2=2 z0=0"]
    for _ in range(40):
        words = random_form(rng)
        if rng.random() < 0.3:
            words.append("mark=,")
        if rng.random() < 0.3:
            low = random_number(rng, 0.001, 10)
            words += [f"from={low}", f"to={float(low) * rng.uniform(1.5, 1000):.4g}"]
            if rng.random() < 0.5:
                words.append("log")
        if rng.random() < 0.5:
            words.append(f"z0={random_number(rng, 1, 600)}")
        words.append(f"load={rng.choice(['parallelo', 'serie', 'Z1', 'Z2'])}")
        if rng.random() < 0.5:
            words.append(f"q={random_number(rng, 0.5, 50)}")
        forms.append(" ".join(words))
    return forms


def core_corpus(root):
    """The cases of every core fault, and the files they read."""
    rng = random.Random(SEED)
    files = dict(FIXED_FILES)
    stored, batches = repository_files(root)
    files.update(stored)
    for index in range(12):
        files[f"drawn-{index}.s1p"] = random_file(rng)
    cases = []
    for words in FIXED_CALCULATIONS:
        cases += [calc(*words.split()), calc("--csv", *words.split()),
                  calc(*words.split(), environment=ITALIAN)]
    for words in FIXED_SWEEPS:
        cases += [calc(*words.split()), calc("--csv", *words.split()),
                  calc("--touchstone", "serie", *words.split()),
                  calc("--touchstone", "parallelo", "--z0", "75", *words.split())]
    for words in FIXED_DESIGNS:
        cases += [calc("--adatta", *words.split()), calc("--adatta", *words.split()[:1], "--csv",
                                                          *words.split()[1:]),
                  calc("--adatta", *words.split(), environment=ITALIAN)]
    for name in sorted(files):
        cases += [calc("--csv", f"Z1={name}", "R2=100", "X2=-50"),
                  calc(f"Z2={name}", "R1=0", "C1=100"),
                  calc("--touchstone", "serie", f"Z1={name}", "R2=0", "L2=0.1"),
                  calc("--csv", f"Z2={name}", "R1=50", "L1=1", environment=ITALIAN)]
    for batch in batches:
        cases.append(calc("--csv", stdin=batch))
    cases += [calc("--csv", stdin=batch_input(rng, 300, direct=False)),
              calc("--csv", stdin=batch_input(rng, 100, direct=True))]
    for _ in range(60):
        words = random_form(rng)
        cases.append(calc(*words, environment=ITALIAN if rng.random() < 0.3 else ()))
    for _ in range(20):
        words = random_form(rng, direct=False)
        low = float(words[0][2:])
        words[0] = f"f={low:g}:{low * rng.uniform(1.1, 100):.6g}:{rng.randint(2, 40)}" + \
            (":log" if rng.random() < 0.5 else "")
        form = rng.choice([(), ("--csv",), ("--touchstone", "serie"),
                           ("--touchstone", "parallelo", "--z0", random_number(rng, 1, 600))])
        cases.append(calc(*form, *words))
    for _ in range(200):
        load = rng.choice(["parallelo", "serie", "Z1", "Z2"])
        options = ["--csv"] if rng.random() < 0.8 else []
        if rng.random() < 0.5:
            options += ["--z0", random_number(rng, 1, 600)]
        if rng.random() < 0.3:
            options += ["--x0", ("-" if rng.random() < 0.5 else "") + random_number(rng, 1, 300)]
        if rng.random() < 0.5:
            options += ["--q", random_number(rng, 0.3, 60)]
        cases.append(calc("--adatta", load, *options, *random_form(rng)))
    forms = description_forms(rng)
    cases.append(Case("charts", (), "\n".join(forms) + "\n"))
    return cases, files


# Sessions of the chart window, a line each, its events parted by " ; " (as
# tests/session/describe_sessions.cpp reads them).
COILS = "calcola f=1 R1=10 L1=1 R2=20 L2=2"
TRAP = "calcola f=15 R1=0 L1=1 R2=0 C2=100"
AT_7 = "calcola f=7.1 R1=12 L1=0.3 R2=1000 C2=50"
FIXED_SESSIONS = [
    "", COILS, TRAP, "calcola R1=-5 X1=3 R2=2 X2=-3", "calcola R1=10 X1=5 R2=20 X2=7",
    "calcola R1=0 X1=0 R2=0 X2=0", "calcola f=1 R1=10 C1=0 R2=20 L2=2",
    "calcola f=1 R1=-5 L1=1 R2=2 C2=100", "calcola f=abc R1=10 L1=1 R2=20 L2=2",
    "calcola f=1,5 R1=10 L1=1 R2=20 L2=2 mark=,",
    f"{COILS} ; step next ; step next ; step previous ; step pageup ; step pagedown",
    f"{COILS} ; step first ; step previous ; step last ; step next ; step pagedown",
    f"{COILS} ; range 20 30 log ; step previous", f"{COILS} ; range 20 30 log ; step next",
    f"{COILS} ; range 20 30 ; step pageup", f"{COILS} ; range 20 30 ; step pagedown",
    f"{COILS} ; range 20 30 ; step first", f"{COILS} ; range 20 30 ; step last",
    f"{COILS} ; range 1 1 ; step previous ; step next", f"{COILS} ; range 1 2 log ; choose 3",
    f"{COILS} ; range 30 20 ; range 0 10 log ; range abc 10 ; range 0 10 ; step pageup",
    f"{COILS} ; range 5 6 ; {TRAP} ; calcola R1=10 X1=5 R2=20 X2=7 ; {COILS}",
    f"calcola R1=10 X1=5 R2=20 X2=7 ; range 1 10 ; {COILS} ; step next",
    f"calcola R1=10 X1=5 R2=20 X2=7 ; step next ; {TRAP} ; step previous",
    f"{COILS} ; z0 75 ; choose 10 ; z0 abc ; z0 0 ; z0 -5 ; z0 1e-3",
    f"{COILS} ; plot 0 ; plot 0.5 ; plot 1 ; plot 2 ; plot -1",
    f"{TRAP} ; smith 0 0 0.1 ; smith 1 0 0.05 ; smith -1 0 0.05 ; smith 0.5 0.5 2",
    f"{TRAP} ; grid on ; swr on ; choose 500 ; grid off ; swr off",
    f"{AT_7} ; match load=parallelo l pi t q=5 ; solution 0 ; solution 2 ; solution 99",
    f"{AT_7} ; match load=serie x0=10 pi q=3 ; solution 1 ; edit load=serie x0=10 pi q=3",
    f"{AT_7} ; edit load=Z1 q=abc pi ; edit load=Z1 pi q=2 ; match load=Z1 r0=abc",
    f"{AT_7} ; match load=Z2 f=7 ; match load=Z2 f=-1 ; match load=Z2 f=abc ; solution 0",
    f"{AT_7} ; match load=parallelo r0=75 ; edit load=parallelo ; edit load=parallelo r0=75",
    "open Z1 mhz-z-ri.s1p", "open Z2 ghz-s-ma.s1p", "open Z1 zero-frequency.s1p",
    "open Z1 falling.s1p", "open Z1 bad-number.s1p", "open Z1 empty.s1p",
    "open Z1 hz-s-db.s1p f=1 R2=50 L2=1", "open Z2 khz-y-ri.s1p R1=10 X1=5",
    f"{COILS} ; open Z1 zero-frequency.s1p ; step next ; step pagedown ; range 1 2",
    f"{COILS} ; open Z1 mhz-z-ri.s1p ; step previous ; choose 1 ; remove ; step next",
    f"{AT_7} ; open Z1 mhz-z-ri.s1p ; match load=Z1 l ; solution 0 ; choose 1 ; choose 0",
    f"{AT_7} ; open Z2 ghz-s-ma.s1p ; match load=Z2 l pi t q=4 ; solution 1 ; step next ; "
    "step next ; step first",
    f"{AT_7} ; open Z1 mhz-z-ri.s1p ; match load=Z1 f=1 ; match load=Z1 f=2.5 ; "
    "match load=Z1 f=1.5 ; match load=Z1 f=3 ; match load=Z1 f=0.5 ; solution 0",
    f"{AT_7} ; open Z1 hz-s-db.s1p ; match load=Z1 f=2 ; match load=Z1 f=2.5 ; choose 2 ; "
    "match load=Z1",
    f"{AT_7} ; open Z1 open.s1p ; match load=Z1 ; open Z2 version2.s1p ; remove ; remove",
    f"open Z1 default-options.s1p ; {COILS} ; z0 75 ; match load=Z1 l pi ; solution 0",
    f"{COILS} ; open Z1 mhz-z-ri.s1p ; smith 0 0 2 ; smith 0.3 0.1 0.5 ; step next",
]


def random_session(rng, files):
    """A session of random events, drawn with the corpus's seed."""
    events = []
    for _ in range(rng.randint(2, 9)):
        kind = rng.choice(["calcola", "calcola", "range", "z0", "open", "remove", "plot",
                           "smith", "step", "choose", "grid", "swr", "match", "edit",
                           "solution"])
        if kind == "calcola":
            words = random_form(rng)
            if rng.random() < 0.2:
                words.append("mark=,")
            events.append("calcola " + " ".join(words))
        elif kind == "range":
            low = random_number(rng, 0.001, 100)
            events.append(f"range {low} {float(low) * rng.uniform(0.5, 1000):.4g}" +
                          (" log" if rng.random() < 0.5 else ""))
        elif kind == "z0":
            events.append(f"z0 {random_number(rng, 0.1, 600)}")
        elif kind == "open":
            events.append(f"open {rng.choice(['Z1', 'Z2'])} {rng.choice(files)}")
        elif kind == "plot":
            events.append(f"plot {rng.uniform(-0.1, 1.1):.4g}")
        elif kind == "smith":
            events.append(f"smith {rng.uniform(-1, 1):.4g} {rng.uniform(-1, 1):.4g} "
                          f"{rng.uniform(0, 0.3):.3g}")
        elif kind == "step":
            events.append("step " + rng.choice(["next", "previous", "pageup", "pagedown",
                                                "first", "last"]))
        elif kind == "choose":
            events.append(f"choose {rng.randint(0, 1100)}")
        elif kind in ("grid", "swr"):
            events.append(f"{kind} {rng.choice(['on', 'off'])}")
        elif kind in ("match", "edit"):
            words = [kind, "load=" + rng.choice(["parallelo", "serie", "Z1", "Z2"])]
            words += [k for k in ("l", "pi", "t") if rng.random() < 0.5]
            if rng.random() < 0.5:
                words.append(f"q={random_number(rng, 0.3, 60)}")
            if rng.random() < 0.3:
                words.append(f"x0={random_number(rng, 1, 300)}")
            if rng.random() < 0.3:
                words.append(f"f={random_number(rng, 0.1, 3000)}")
            events.append(" ".join(words))
        elif kind == "solution":
            events.append("solution " + rng.choice(["none", "0", "1", "2", "5"]))
        else:
            events.append(kind)
    return " ; ".join(events)


def session_corpus():
    rng = random.Random(SEED)
    files = sorted(FIXED_FILES) + [f"drawn-{index}.s1p" for index in range(12)]
    sessions = FIXED_SESSIONS + [random_session(rng, files) for _ in range(60)]
    return [Case("sessions", (), "\n".join(sessions) + "\n")]


# Where a threshold may stand: each template takes the value for V.
CALC_THRESHOLDS = [
    "f=V R1=10 L1=1 R2=20 L2=2", "--csv f=V R1=10 L1=1 R2=20 C2=100",
    "--csv f=1 R1=V L1=1 R2=20 L2=2", "--csv f=1 R1=10 L1=V R2=20 C2=100",
    "--csv f=1 R1=10 C1=V R2=20 L2=2", "--csv R1=V X1=100 R2=0 X2=-50",
    "--csv R1=10 X1=V R2=20 X2=-5", "R1=0 X1=V R2=0 X2=-50", "--csv R1=50 X1=0 R2=V X2=0",
    "--csv f=1:V:5 R1=50 L1=1 R2=0 C2=100", "--csv f=1:30:V R1=50 L1=1 R2=0 C2=100",
    "--touchstone serie --z0 V f=1:30:5 R1=50 L1=1 R2=0 C2=100",
    "--touchstone parallelo f=V R1=50 L1=1 R2=0 C2=100",
    "--adatta Z1 --csv f=1 R1=V X1=0 R2=1 X2=1", "--adatta Z1 --csv f=1 R1=50 X1=V R2=1 X2=1",
    "--adatta Z1 --csv --q V f=1 R1=100 X1=30 R2=1 X2=1",
    "--adatta Z1 --csv --q V f=1 R1=10 X1=10 R2=1 X2=1",
    "--adatta parallelo --csv --z0 V f=7.1 R1=12 L1=0.3 R2=1000 C2=50",
    "--adatta serie --csv --x0 V f=7.1 R1=12 L1=0.3 R2=1000 C2=50",
    "--adatta parallelo --csv f=V R1=12 L1=0.3 R2=1000 C2=50",
    "--adatta Z1 --csv --z0 V --q 1 f=1 R1=3 X1=0 R2=1 X2=1",
]
CHART_THRESHOLDS = [
    "f=V R1=10 L1=1 R2=20 L2=2", "f=1 R1=V L1=1 R2=20 C2=100", "f=15 R1=0 L1=1 R2=0 C2=V",
    "f=1 R1=10 L1=1 R2=20 L2=2 from=V to=100 log", "f=1 R1=10 L1=1 R2=20 L2=2 z0=V",
    "R1=V X1=5 R2=0 X2=-50 load=Z1 q=5", "f=7 R1=V L1=0.3 R2=1000 C2=50 load=parallelo q=5",
]


def threshold_cases(constants):
    """The cases that put a line's numbers at and beside themselves."""
    values = [text_of(value) for value in threshold_values(constants)]
    cases = []
    for template in CALC_THRESHOLDS:
        for value in values:
            cases.append(calc(*template.replace("V", value).split()))
    forms = [template.replace("V", value) for template in CHART_THRESHOLDS for value in values]
    if forms:
        cases.append(Case("charts", (), "\n".join(forms) + "\n"))
    return cases


def window_corpus():
    # The picture tests draw the four drawings, the icon, the window after the two-coil example
    # and each tab of the chart window, under the build's own fonts (the run's folder is
    # the witness's, beside the build); every picture is kept, whether it passes or not.
    return [Case("web-pictures", (), writes=True),
            Case("icons", ("org.morvane.Morvane", "16", "20", "24", "32", "40", "48", "64"),
                 writes=True),
            Case("pictures", (), environment=("FONTCONFIG_FILE={folder}/../build/tests/fonts.conf",),
                 folder_variable="MORVANE_KEEP_PICTURES_IN", log_compared=False)]


# --- Running both builds ------------------------------------------------------------------

def run_case(program, case, folder):
    """What one program makes of a case: its standard output and error, its exit status, and
    the files it wrote, as bytes. A program that hangs is killed and says so."""
    environment = {key: value for key, value in os.environ.items()
                   if not key.startswith(("LC_", "LANG"))}
    # "{folder}" in a value is the folder the case runs in.
    environment.update(item.replace("{folder}", str(folder)).split("=", 1)
                       for item in case.environment)
    environment.setdefault("QT_QPA_PLATFORM", "offscreen")
    arguments = list(case.arguments)
    written = None
    if case.writes or case.folder_variable:
        written = folder / "written"
        if written.exists():
            subprocess.run(["rm", "-rf", str(written)], check=True)
        written.mkdir()
        if case.folder_variable:
            environment[case.folder_variable] = str(written)
        else:
            arguments = [str(written)] + arguments
    with subprocess.Popen([str(program)] + arguments, cwd=folder, stdin=subprocess.PIPE,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=environment, start_new_session=True) as process:
        try:
            out, err = process.communicate(case.stdin.encode(), timeout=CASE_SECONDS)
            status = process.returncode
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            out, err = process.communicate()
            status = "hung"
    files = {}
    if written is not None:
        for path in sorted(written.rglob("*")):
            if path.is_file():
                files[str(path.relative_to(written))] = path.read_bytes()
    return {"out": out, "err": err, "status": status, "files": files}


def first_difference(expected, found, streams=("status", "out", "err")):
    """Where two runs part: the stream and its first differing line, both ways."""
    for stream in streams:
        if expected[stream] != found[stream]:
            if stream == "status":
                return f"exit status {expected['status']} unmutated, {found['status']} with it"
            old = expected[stream].decode(errors="replace").splitlines()
            new = found[stream].decode(errors="replace").splitlines()
            for number, (a, b) in enumerate(zip(old + [""] * len(new), new + [""] * len(old)), 1):
                if a != b:
                    return (f"standard {'output' if stream == 'out' else 'error'}, line {number}: "
                            f"{a[:300]!r} unmutated, {b[:300]!r} with it")
    for name in sorted(set(expected["files"]) | set(found["files"])):
        if expected["files"].get(name) != found["files"].get(name):
            return f"the file {name} it writes differs"
    return None


def write_files(folder, files):
    folder.mkdir(parents=True, exist_ok=True)
    for name, text in files.items():
        (folder / name).write_text(text, encoding="utf-8")


class Comparison:
    """The cases run through the unmutated programs once each, then through a fault's."""

    def __init__(self, reference, folder):
        self.reference = reference  # by program name, the unmutated program's path
        self.folder = folder
        self.known = {}

    def expected(self, case):
        if case not in self.known:
            self.known[case] = run_case(self.reference[case.program], case, self.folder)
        return self.known[case]

    def first_telling(self, faulty, cases, keep=True):
        """The first case whose runs differ, with where they part; None when none does."""
        for case in cases:
            expected = self.expected(case) if keep else run_case(
                self.reference[case.program], case, self.folder)
            found = run_case(faulty[case.program], case, self.folder)
            difference = first_difference(
                expected, found, ("status", "out", "err") if case.log_compared else ("status",))
            if difference:
                return case, difference
        return None
