#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The yardstick for morvane-calc's Touchstone files: the same work done with scikit-rf and
NumPy, as a user of that toolkit would write it.

Usage: skrf_touchstone.py read FILE.s1p > out.csv
           the file's impedances as Z1, in parallel and in series with C2=100 pF at each
           frequency, written as the eighteen CSV columns with numpy.savetxt
           (morvane-calc --csv Z1=FILE.s1p R2=0 C2=100)
       skrf_touchstone.py write POINTS FILE.s1p
           S11 of R1=50 L1=1 in series with C2=100 pF, f from 1 to 30 MHz by an even ratio,
           written with Network.write_touchstone
           (morvane-calc --touchstone serie f=1:30:POINTS:log R1=50 L1=1 R2=0 C2=100)
"""
import contextlib
import io
import os
import sys
import warnings

import numpy as np

# Debian's scikit-rf says on standard output that it found no matplotlib.
warnings.simplefilter("ignore")
with contextlib.redirect_stdout(io.StringIO()):
    import skrf

PI = 3.14159265358979
GUARD = 1e-12
Z0 = 50.0


def combinations(r1, x1, r2, x2):
    s = (x1.astype(np.float32) + x2.astype(np.float32)).astype(np.float64)
    d = (r1 + r2) ** 2 + s**2
    d[d == 0] = GUARD
    rp = ((r2**2 + x2**2) * r1 + (r1**2 + x1**2) * r2) / d
    xp = ((r2**2 + x2**2) * x1 + (r1**2 + x1**2) * x2) / d
    mp = np.sqrt(rp**2 + xp**2)
    pp = np.degrees(np.arctan(xp / np.where(rp == 0, GUARD, rp))) * (np.pi / PI)
    rs = r1 + r2
    xs = s
    ms = np.sqrt(rs**2 + xs**2)
    ps = np.degrees(np.arctan(xs / np.where(rs == 0, GUARD, rs))) * (np.pi / PI)
    return rp, xp, mp, pp, rs, xs, ms, ps


def read(path: str) -> None:
    network = skrf.Network(path)
    f = network.f / 1e6
    # Network.z of Debian's scikit-rf (0.15.4) asks NumPy 1.24 for np.complex, which is gone:
    # the impedance from S11 as a user then writes it.
    s11 = network.s[:, 0, 0]
    z = network.z0[:, 0] * (1 + s11) / (1 - s11)
    points = len(f)
    r1 = z.real
    x1 = z.imag.astype(np.float32).astype(np.float64)
    r2 = np.zeros(points)
    c2 = 100.0
    x2 = (-1000000 / (c2 * (f * (PI * 2)))).astype(np.float32).astype(np.float64)
    nan = np.full(points, np.nan)
    columns = np.column_stack([f, r1, nan, nan, r2, nan, np.full(points, c2), x1, x2,
                               *combinations(r1, x1, r2, x2)])
    fmt = ["%.17g", "%.4e", "%.17g", "%.17g", "%.17g", "%.17g", "%.17g", "%.4e", "%.4e"]
    fmt += ["%.4e", "%.4e", "%.4e", "%.1f"] * 2
    header = "f,R1,L1,C1,R2,L2,C2,X1,X2,Rp,Xp,Mp,Pp,Rs,Xs,Ms,Ps,messaggio"
    np.savetxt(sys.stdout, columns, fmt=fmt, delimiter=",", newline=",\r\n", header=header,
               comments="")


def write(points: int, path: str) -> None:
    f = np.geomspace(1.0, 30.0, points)
    r1, l1, r2, c2 = 50.0, 1.0, 0.0, 100.0
    x1 = (l1 * (f * (PI * 2))).astype(np.float32).astype(np.float64)
    x2 = (-1000000 / (c2 * (f * (PI * 2)))).astype(np.float32).astype(np.float64)
    _, _, _, _, rs, xs, _, _ = combinations(np.full(points, r1), x1, np.full(points, r2), x2)
    z = rs + 1j * xs
    s11 = (z - Z0) / (z + Z0)
    frequency = skrf.Frequency.from_f(f, unit="mhz")
    network = skrf.Network(frequency=frequency, s=s11.reshape(points, 1, 1), z0=Z0)
    directory, name = os.path.split(os.path.abspath(path))
    network.write_touchstone(filename=name[: -len(".s1p")], dir=directory, form="ri")


def main() -> None:
    if len(sys.argv) == 3 and sys.argv[1] == "read":
        read(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "write":
        write(int(sys.argv[2]), sys.argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
