#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Rebuilds every row of morvane-calc --linea and every stub network of --adatta --stub with
scikit-rf's transmission-line media, on random cases (fixed seed) and edge cases: quarter and
half waves, shorts and near-opens at the far end, lossy and lossless lines, both directions,
Zc 50, 75, 300 and 450 ohm.

The line's propagation constant is made here from the line's own rules (dB to neper, the
loss scaled as sqrt(f / F0), beta = 2 pi f / (VF c)); a cable's loss law is fitted here,
from the published figures, not read from the program. The toolkit then cascades the line
with the load (or de-embeds it with the line's inverse) and the impedances are read from its
reflections, against Zc.

Usage: line_check.py MORVANE_CALC
"""

import csv
import io
import math
import os
import random
import subprocess
import sys
import tempfile

import numpy as np

import warnings

warnings.filterwarnings("ignore")
import skrf  # noqa: E402
from skrf.media import DefinedGammaZ0  # noqa: E402

C = 299_792_458.0
NEPER_DB = 20.0 * math.log10(math.e)
FOOT = 100.0 / 30.48  # dB/100 ft to dB/100 m

# name: Zc, VF, figures (MHz, dB/100 ft); two figures fit k1 sqrt(f) + k2 f, one k1 alone.
CABLES = {
    "RG58": (50.0, 0.66, [(30, 2.47), (150, 5.63)]),
    "RG59": (75.0, 0.66, [(30, 1.79), (150, 4.11)]),
    "RG8X": (50.0, 0.78, [(30, 1.96), (150, 4.53)]),
    "RG213": (50.0, 0.66, [(30, 1.08), (150, 2.53)]),
    "RG174": (50.0, 0.66, [(30, 4.56), (150, 10.3)]),
    "SCALA450": (450.0, 0.91, [(30, 0.152)]),
    "SCALA300": (300.0, 0.82, [(100, 1.1)]),
}

failures = []


def fail(case, what):
    failures.append(f"{case}: {what}")


def cable_law(figures):
    if len(figures) == 1:
        f, db = figures[0]
        return db * FOOT / math.sqrt(f), 0.0
    a = np.array([[math.sqrt(f), f] for f, _ in figures])
    b = np.array([db * FOOT for _, db in figures])
    k1, k2 = np.linalg.solve(a, b)
    return float(k1), float(k2)


def loss_db_per_metre(line, f):
    if "cable" in line:
        k1, k2 = cable_law(CABLES[line["cable"]][2])
        return (k1 * math.sqrt(f) + k2 * f) / 100.0
    if line.get("loss"):
        a, f0 = line["loss"]
        return (a / 100.0) * math.sqrt(f / f0)
    return 0.0


def zc_vf(line):
    if "cable" in line:
        zc, vf, _ = CABLES[line["cable"]]
        return zc, vf
    return line["zc"], line["vf"]


def media(f, zc, vf, alpha=0.0):
    frequency = skrf.Frequency.from_f([f * 1e6], unit="hz")
    beta = 2.0 * math.pi * f * 1e6 / (vf * C)
    return DefinedGammaZ0(frequency, z0=zc, Z0=zc, gamma=np.array([alpha + 1j * beta]))


def reflection(z, z0):
    return (z - z0) / (z + z0)


def impedance(gamma, z0):
    return z0 * (1 + gamma) / (1 - gamma)


def swr(z, z0):
    # |G| < 1 exactly where the resistance is above zero (Z0 real and above zero); the
    # rounding of |G| itself would put a short at 1 - 1e-16.
    if not z.real > 0:
        return None
    g = abs(reflection(z, z0))
    return (1 + g) / (1 - g)


def close(a, b, tolerance, scale=None):
    scale = max(abs(b), 1.0) if scale is None else scale
    return abs(a - b) <= tolerance * scale


def number(text):
    return None if text == "" else float(text)


def run(calc, arguments):
    done = subprocess.run([calc] + arguments, capture_output=True, text=True)
    return done


def check_line_case(calc, case):
    name = case["name"]
    line = case["line"]
    arguments = ["--csv", "--linea", case["load"], "--lunghezza", repr(line["length"])]
    if "cable" in line:
        arguments += ["--cavo", line["cable"].lower() if case.get("lower") else line["cable"]]
    else:
        arguments += ["--zc", repr(line["zc"]), "--vf", repr(line["vf"])]
        if line.get("loss"):
            arguments += ["--perdita", f"{line['loss'][0]!r}@{line['loss'][1]!r}"]
    toward_antenna = case["direction"] == "antenna"
    if toward_antenna:
        arguments += ["--verso", "antenna"]
    z0 = case.get("z0", 50.0)
    if "z0" in case:
        arguments += ["--z0", repr(z0)]
    arguments += case["quantities"]
    done = run(calc, arguments)
    if done.returncode != 0:
        fail(name, f"exit {done.returncode}: {done.stderr.strip()}")
        return
    rows = list(csv.reader(io.StringIO(done.stdout)))
    if rows[0] != ["f", "R", "X", "ROS", "R_linea", "X_linea", "ROS_linea", "perdita_linea_db",
                   "perdita_totale_db", "messaggio"]:
        fail(name, f"header {rows[0]}")
        return
    expected_points = case["points"]
    if len(rows) - 1 != len(expected_points):
        fail(name, f"{len(rows) - 1} rows for {len(expected_points)} points")
        return
    zc, vf = zc_vf(line)
    for row, (f, z_given) in zip(rows[1:], expected_points):
        where = f"{name} f={f}"
        fields = [number(x) for x in row[:9]]
        if row[9] != "":
            fail(where, f"message {row[9]}")
            continue
        if not close(fields[0], f, 1e-15):
            fail(where, f"f {row[0]}")
        z = complex(fields[1], fields[2])
        if not close(z, z_given, 1e-12):
            fail(where, f"given {z} for {z_given}")
        z_given = z  # the rest follows from the impedance as calculated
        matched_per_metre = loss_db_per_metre(line, f)
        m = media(f, zc, vf, matched_per_metre / NEPER_DB)
        section = m.line(line["length"], unit="m")
        tolerance = 1e-6 if "cable" in line else 1e-9
        if toward_antenna:
            measured = m.load(np.array([reflection(z_given, zc)]))
            other = impedance((section.inv ** measured).s[0, 0, 0], zc)
            antenna = other
        else:
            load = m.load(np.array([reflection(z_given, zc)]))
            other = impedance((section ** load).s[0, 0, 0], zc)
            antenna = z_given
        z_other = complex(fields[4], fields[5])
        # The inverse grows the rounding as the reflection nears 1 at the far end.
        g_other = abs(reflection(z_other, zc))
        spread = tolerance / max(1e-6, 1 - min(g_other, abs(reflection(z_given, zc))))
        if not close(z_other, other, spread, max(abs(other), zc)):
            fail(where, f"other end {z_other}, toolkit {other}")
        for column, z_end in ((3, z_given), (6, z_other)):
            want = swr(z_end, z0)
            got = fields[column]
            if (want is None) != (got is None):
                fail(where, f"SWR column {column}: {got} for {want}")
            elif want is not None and not close(got, want, 1e-9 * (1 + want), want):
                fail(where, f"SWR column {column}: {got} for {want}")
        matched = matched_per_metre * line["length"]
        if not close(fields[7], matched, 1e-9, max(matched, 1e-12)):
            fail(where, f"matched loss {fields[7]} for {matched}")
        g2 = abs(reflection(antenna, zc)) ** 2
        if not antenna.real > 0:
            if fields[8] is not None:
                fail(where, f"total loss {fields[8]} where |G| >= 1")
        else:
            a = 10 ** (matched / 10)
            total = 10 * math.log10((a * a - g2) / (a * (1 - g2)))
            if fields[8] is None or not close(fields[8], total, 1e-8 / (1 - g2), 1 + total):
                fail(where, f"total loss {fields[8]} for {total}")


def series_load(r, x):
    """Z1 alone as reactances, Z2 beside it as Calcola asks."""
    return ["R1=" + repr(r), "X1=" + repr(x), "R2=1", "X2=0"]


def line_cases(rng):
    cases = []
    wave = lambda f, vf: vf * C / (f * 1e6)  # noqa: E731
    # Edge cases: quarter and half waves, shorts and near-opens, each Zc, both directions.
    for zc in (50.0, 75.0, 300.0, 450.0):
        for fraction in (0.25, 0.5, 0.125):
            for r, x in ((0.0, 0.0), (1e9, 0.0), (2 * zc, 0.0), (zc / 3, zc)):
                for loss in (None, (3.0, 10.0)):
                    for direction in ("trasmettitore", "antenna"):
                        if direction == "antenna" and (r == 0.0 or r == 1e9):
                            continue  # a total reflection at the transmitter end
                        f = 14.2
                        cases.append(
                            {
                                "name": f"edge Zc {zc} {fraction} wave R {r} X {x} {loss} {direction}",
                                "load": "Z1",
                                "line": {"zc": zc, "vf": 0.8, "length": fraction * wave(f, 0.8),
                                         "loss": loss},
                                "direction": direction,
                                "quantities": ["f=" + repr(f)] + series_load(r, x),
                                "points": [(f, complex(r, x))],
                            }
                        )
    # Every cable, in both directions, with a sweep of f.
    for cable in CABLES:
        for direction in ("trasmettitore", "antenna"):
            cases.append(
                {
                    "name": f"cable {cable} {direction}",
                    "load": "serie",
                    "lower": True,
                    "line": {"cable": cable, "length": 20.0},
                    "direction": direction,
                    "quantities": ["f=1:30:5", "R1=36", "L1=0.5", "R2=0", "L2=0"],
                    "points": [
                        (f, complex(36.0, 2 * math.pi * f * 0.5))
                        for f in (1.0, 8.25, 15.5, 22.75, 30.0)
                    ],
                }
            )
    # Random lines and loads.
    for i in range(150):
        zc = rng.choice((50.0, 75.0, 300.0, 450.0, rng.uniform(10, 600)))
        vf = rng.choice((1.0, rng.uniform(0.5, 1.0)))
        f = rng.uniform(0.1, 500.0)
        r = rng.choice((0.0, rng.uniform(0.1, 2000.0)))
        x = rng.uniform(-2000.0, 2000.0)
        loss = rng.choice((None, (rng.uniform(0, 30), rng.uniform(1, 1000))))
        z0 = rng.choice((50.0, 75.0, rng.uniform(5, 500)))
        direction = rng.choice(("trasmettitore", "antenna"))
        if direction == "antenna" and r == 0.0:
            r = rng.uniform(0.1, 2000.0)
        case = {
            "name": f"random {i}",
            "load": "Z1",
            "line": {"zc": zc, "vf": vf, "length": rng.uniform(0, 100), "loss": loss},
            "direction": direction,
            "quantities": ["f=" + repr(f)] + series_load(r, x),
            "points": [(f, complex(r, x))],
            "z0": z0,
        }
        cases.append(case)
    for i in range(20):
        cable = rng.choice(sorted(CABLES))
        f = rng.uniform(1, 150)
        r, x = rng.uniform(1, 500), rng.uniform(-500, 500)
        cases.append(
            {
                "name": f"random cable {i} {cable}",
                "load": "Z1",
                "line": {"cable": cable, "length": rng.uniform(0, 60)},
                "direction": rng.choice(("trasmettitore", "antenna")),
                "quantities": ["f=" + repr(f)] + series_load(r, x),
                "points": [(f, complex(r, x))],
            }
        )
    return cases


def check_measured_file(calc, folder):
    """A file's points through the line: each row is the file's impedance moved."""
    path = os.path.join(folder, "antenna.s1p")
    points = [(7.0, 0.2 + 0.1j), (7.1, -0.3 + 0.4j), (7.2, 0.0 + 0.0j)]
    with open(path, "w") as file:
        file.write("# MHz S RI R 50\n")
        for f, s in points:
            file.write(f"{f!r} {s.real!r} {s.imag!r}\n")
    case = {
        "name": "measured file",
        "load": "Z1",
        "line": {"cable": "RG213", "length": 33.0},
        "direction": "trasmettitore",
        "quantities": ["Z1=" + path, "R2=0", "X2=0"],
        "points": [(f, impedance(s, 50.0)) for f, s in points],
    }
    check_line_case(calc, case)


def stub_check(calc, case):
    name = case["name"]
    r, x = case["load"]
    x0 = case.get("x0", 0.0)
    z0 = case.get("z0", 50.0)
    f = case["f"]
    arguments = ["--csv", "--adatta", "Z1", "--stub", "--z0", repr(z0), "--x0", repr(x0)]
    zc = case.get("zc", z0)
    vf = case.get("vf", 1.0)
    if "zc" in case:
        arguments += ["--zc", repr(zc)]
    if "vf" in case:
        arguments += ["--vf", repr(vf)]
    coil = case.get("coil")
    if coil is None:
        arguments += ["f=" + repr(f)] + series_load(r, x)
        load_at = lambda frequency: complex(r, x)  # noqa: E731
    else:
        arguments += ["f=" + repr(f), "R1=" + repr(r), "L1=" + repr(coil), "R2=1", "L2=0"]
        load_at = lambda frequency: complex(r, 2 * math.pi * frequency * coil)  # noqa: E731
    done = run(calc, arguments)
    if done.returncode != 0:
        fail(name, f"exit {done.returncode}: {done.stderr.strip()}")
        return
    rows = list(csv.reader(io.StringIO(done.stdout)))[1:]
    stubs = [row for row in rows if row[1] in ("stub aperto", "stub in corto")]
    source = complex(z0, x0)
    wavelength = vf * C / (f * 1e6)

    # How many series lengths reach the source's conductance: a fine scan, independent of
    # the program's algebra; each gives an open and a short stub.
    z_load = load_at(f)
    target = 1 / source.conjugate()
    d = np.linspace(0, wavelength / 2, 200001)[:-1]
    beta = 2 * math.pi / wavelength
    t = np.tan(beta * d)
    y = (zc + 1j * z_load * t) / (zc * (z_load + 1j * zc * t))
    above = y.real - target.real > 0
    # Around the circle: the conductance at lambda/2 is that at 0 again.
    crossings = int(np.count_nonzero(above != np.roll(above, -1)))
    if len(stubs) != 4 * crossings and not (crossings == 0 and not stubs):
        # 2 rows per solution, open and short per length.
        fail(name, f"{len(stubs)} stub rows, the scan finds {crossings} lengths")
    if case.get("expect_none") and stubs:
        fail(name, "stub rows where none should be")
    if case.get("expect_none") and crossings:
        fail(name, "the scan finds lengths where none should be")
    for i in range(0, len(stubs), 2):
        stub, series = stubs[i], stubs[i + 1]
        where = f"{name} solution {stub[0]}"
        if stub[0] != series[0] or stub[2:5] != ["1", "derivazione", stub[1]] or series[2:5] != [
                "2", "serie", "linea"]:
            fail(where, f"rows {stub} {series}")
            continue
        if stub[6] != "m" or series[6] != "m" or series[7] != "" or stub[8:10] != ["", ""]:
            fail(where, f"columns {stub} {series}")
        l, dd = float(stub[5]), float(series[5])
        if not (0 < l < wavelength / 2) or not (0 <= dd < wavelength / 2):
            fail(where, f"lengths d {dd} l {l} for lambda {wavelength}")
        opened = stub[1] == "stub aperto"

        def input_impedance(frequency):
            m = media(frequency, zc, vf)
            shunt = m.shunt_delay_open(l, unit="m") if opened else m.shunt_delay_short(l, unit="m")
            line = m.line(dd, unit="m")
            load = m.load(np.array([reflection(load_at(frequency), zc)]))
            return impedance((shunt ** line ** load).s[0, 0, 0], zc)

        zin = input_impedance(f)
        if not close(zin, source.conjugate(), 1e-8, abs(source) + zc):
            fail(where, f"input {zin}, the source's conjugate {source.conjugate()}")
        m = media(f, zc, vf)
        alone = m.delay_open(l, unit="m") if opened else m.delay_short(l, unit="m")
        z_stub = impedance(alone.s[0, 0, 0], zc)
        if not close(float(stub[7]), z_stub.imag, 1e-8, abs(z_stub) + zc):
            fail(where, f"stub reactance {stub[7]}, toolkit {z_stub}")
        for edge in (stub[10], stub[11]):
            if edge == "":
                continue
            z = input_impedance(float(edge))
            gamma = abs((z - source.conjugate()) / (z + source))
            if abs(gamma - 1 / 3) > 1e-7:
                fail(where, f"|G| {gamma} at the band's edge {edge}")
        if stub[10:12] != series[10:12]:
            fail(where, "the band differs between the rows")


def stub_cases(rng):
    cases = []
    for zc in (50.0, 75.0, 300.0, 450.0):
        for r, x in ((2 * zc, 0.0), (zc / 4, -zc), (zc, zc), (zc * 3, zc * 2)):
            cases.append({"name": f"stub Zc {zc} load {r} {x}", "load": (r, x), "z0": zc, "f": 14.2})
        cases.append({"name": f"stub Zc {zc} from 50", "load": (20.0, 35.0), "zc": zc, "vf": 0.66,
                      "f": 14.2})
    cases.append({"name": "stub already at the conductance", "load": (50.0, 50.0), "z0": 100.0,
                  "zc": 50.0, "f": 7.1})
    cases.append({"name": "no stub reaches", "load": (50.0, 0.0), "z0": 500.0, "zc": 50.0,
                  "f": 14.2, "expect_none": True})
    cases.append({"name": "coil load follows f", "load": (30.0, 0.0), "coil": 0.4, "f": 14.2,
                  "vf": 0.8})
    for i in range(60):
        case = {
            "name": f"random stub {i}",
            "load": (rng.uniform(1, 1000), rng.uniform(-1000, 1000)),
            "z0": rng.choice((50.0, 75.0, rng.uniform(5, 500))),
            "f": rng.uniform(1, 450),
        }
        if rng.random() < 0.5:
            case["zc"] = rng.choice((50.0, 75.0, 300.0, 450.0))
        if rng.random() < 0.5:
            case["vf"] = rng.uniform(0.5, 1.0)
        if rng.random() < 0.3:
            case["x0"] = rng.uniform(-100, 100)
        cases.append(case)
    return cases


def main():
    calc = sys.argv[1]
    rng = random.Random(20270103)
    cases = line_cases(rng)
    for case in cases:
        check_line_case(calc, case)
    with tempfile.TemporaryDirectory() as folder:
        check_measured_file(calc, folder)
    stubs = stub_cases(rng)
    for case in stubs:
        stub_check(calc, case)
    for failure in failures[:40]:
        print(failure)
    print(f"{len(cases) + 1} line cases, {len(stubs)} stub designs, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
