#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tree's own includes, read as a graph of units (a header and its source file, X.h and
X.cpp): no two units include each other, directly or around a circle, and no folder of the
core includes one above it. Prints every circle and every climb, and exits 1 if there is one."""

import pathlib
import re
import sys

# The folders whose units are read, and for the core's layers the folders each may include.
FOLDERS = ["arith", "calc", "chart", "session", "layout", "cli", "ui", "web", "fuzz", "bench"]
BELOW = {
    "arith": set(),
    "calc": {"arith"},
    "chart": {"calc", "arith"},
    "session": {"chart", "calc", "arith"},
    "layout": {"calc", "arith"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit_of(path):
    return path.with_suffix("").as_posix()


def read_graph(root):
    graph = {}
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or "build" in path.parts:
                continue
            relative = path.relative_to(root)
            unit = unit_of(relative)
            edges = graph.setdefault(unit, set())
            for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
                target = pathlib.PurePosixPath(included)
                if (root / target).exists() and unit_of(target) != unit:
                    edges.add(unit_of(target))
    return graph


def circles(graph):
    """Tarjan's strongly connected components of more than one unit."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(unit):
        index[unit] = low[unit] = counter[0]
        counter[0] += 1
        stack.append(unit)
        on_stack.add(unit)
        for target in sorted(graph.get(unit, ())):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == unit:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return found


def climbs(graph):
    found = []
    for unit, targets in sorted(graph.items()):
        folder = unit.split("/")[0]
        if folder not in BELOW:
            continue
        for target in sorted(targets):
            other = target.split("/")[0]
            if other != folder and other not in BELOW[folder]:
                found.append((unit, target))
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    graph = read_graph(root)
    problems = 0
    for component in circles(graph):
        print("units that include each other: " + ", ".join(component))
        problems += 1
    for unit, target in climbs(graph):
        print(f"{unit} includes {target}, in a folder above its own")
        problems += 1
    print(f"{len(graph)} units, {sum(len(t) for t in graph.values())} includes between them")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
