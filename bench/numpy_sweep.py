#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The yardstick for morvane-calc's sweeps: the same frequency sweep, reactances and parallel
and series combination computed with NumPy (single-precision reactances, the calculator's pi),
and the same eighteen columns written with numpy.savetxt.

Usage: numpy_sweep.py POINTS > out.csv   (f from 1 to 30 MHz, even ratio; R1=50 L1=1 R2=0 C2=100)
"""
import sys

import numpy as np

PI = 3.14159265358979
GUARD = 1e-12


def main() -> None:
    points = int(sys.argv[1])
    f = np.geomspace(1.0, 30.0, points)
    r1, l1, r2, c2 = 50.0, 1.0, 0.0, 100.0
    x1 = (l1 * (f * (PI * 2))).astype(np.float32).astype(np.float64)
    x2 = (-1000000 / (c2 * (f * (PI * 2)))).astype(np.float32).astype(np.float64)
    s = (x1.astype(np.float32) + x2.astype(np.float32)).astype(np.float64)
    d = (r1 + r2) ** 2 + s**2
    d[d == 0] = GUARD
    rp = ((r2**2 + x2**2) * r1 + (r1**2 + x1**2) * r2) / d
    xp = ((r2**2 + x2**2) * x1 + (r1**2 + x1**2) * x2) / d
    mp = np.sqrt(rp**2 + xp**2)
    pp = np.degrees(np.arctan(xp / np.where(rp == 0, GUARD, rp))) * (np.pi / PI)
    rs = np.full(points, r1 + r2)
    xs = s
    ms = np.sqrt(rs**2 + xs**2)
    ps = np.degrees(np.arctan(xs / np.where(rs == 0, GUARD, rs))) * (np.pi / PI)
    nan = np.full(points, np.nan)
    columns = np.column_stack(
        [f, np.full(points, r1), np.full(points, l1), nan, np.full(points, r2), nan,
         np.full(points, c2), x1, x2, rp, xp, mp, pp, rs, xs, ms, ps])
    fmt = ["%.17g"] * 9 + ["%.4e", "%.4e", "%.4e", "%.1f"] * 2
    header = "f,R1,L1,C1,R2,L2,C2,X1,X2,Rp,Xp,Mp,Pp,Rs,Xs,Ms,Ps,messaggio"
    # The empty message column closes every row, as morvane-calc writes it.
    np.savetxt(sys.stdout, columns, fmt=fmt, delimiter=",", newline=",\r\n", header=header,
               comments="")


if __name__ == "__main__":
    main()
