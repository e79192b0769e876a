#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Mutation testing for Morvane: plants one fault at a time in the sources, by rule, rebuilds
what changed and runs the tests that can see it. A fault that no test notices survives, and
tells what the tests miss.

The faults, each a rule applied wherever it fits (never a hand-written list):
  comparison   each of  <  <=  >  >=  ==  !=  replaced by each of the five others
  arithmetic   +  -  *  /   + with -, * with /
  constant     the last digit of a number one step over; a character one code point over
  logic        && with ||; a ! removed; one term dropped from a chain of || or of &&
  grouping     a sum or product of three terms grouped the other way (a - b - c as
               a - (b - c)); a parenthesis of a group moved over one operand, where that
               changes the grouping ((a - b) / 2 as a - b / 2 or (a - b / 2), c * (a + b) as
               (c * a + b)); texts joined with + are left alone, however grouped the same
  statement    a call statement or an assignment removed
  return       return true with return false
  string       one character of a string literal one code point over

Each fault is built in one of several build folders of its own (a copy of the tree), one a
core, and the tests that can see it run with a time limit: a test that fails, crashes or hangs
catches it (one of the window's, which wait on a display and buses, when it does so twice); a
test none of whose programs the fault rebuilt is not run.
A fault that does not compile is not counted, nor is one that the compiler makes the same
program of: where a fault in a .cpp file compiles to the very bytes of the unmutated object
file, no behaviour can tell it apart ("same code"), and no test is run for it. Any other
survivor that no behaviour can tell apart is argued in tests/equivalent-mutants.txt, one line each, five fields parted by tabs:
    FILE  FUNCTION  ORIGINAL LINE  MUTATED LINE  why no behaviour can tell them apart
FUNCTION is the function or class the line stands in (Class::Function for a member), "-"
outside any; where that function holds the same line with the same fault more than once,
FUNCTION#N names the Nth of them, counted down the file. The lines are compared without
their indentation. The report lists each survivor in this form, ready to be argued.
Every argued line of the folders run must name exactly one fault, and one that survived:
a line that names none (the code changed), several, or a fault the tests now catch fails
the run. With --every or --limit, a line whose fault was not judged is not judged either;
that it names exactly one planted fault is checked all the same. --check does only that,
without building anything.
An argued line stands only with a witness: --witness judges the argued lines of the folders
run (of the paths of --only) and nothing else. Each fault is built and a corpus of inputs runs
through its build's programs and the unmutated build's (tests/mutation/witness.py): for arith,
calc, chart and cli, morvane-calc's tables, CSV, batches, Touchstone files written and read,
its designs, and the chart window's views as text, with every number of the fault's line put
at and beside itself and a few hundred cases drawn with a fixed seed; for ui, the drawings
exported for the web page and the desktop and every picture the picture tests draw; for the
chart session, those and sessions of the window played through it and printed after each
event (morvane_session_descriptions). A byte that differs fails the line and names the
input; so does a reason that says "only", "unless", "a machine with", "a desktop" or "a
sanitizer", without a build: such a reason names the input that tells the fault apart.

Usage: tests/mutation/mutate.py [--jobs N] [--every N] [--limit N] [--only PATH]
                                [--at PATH:LINE] [--check] [--witness] [FOLDER...]
       (default: arith calc chart cli ui; --every 5 judges a fifth of the faults, for an estimate)
The report goes to build/mutation/report.txt (the witness's to build/mutation/witness.txt) and
to the terminal."""

import argparse
import collections
import concurrent.futures
import dataclasses
import json
import os
import pathlib
import queue
import re
import resource
import shutil
import signal
import subprocess
import sys
import threading
import time

import witness

ROOT = pathlib.Path(__file__).resolve().parents[2]
WORK = ROOT / "build" / "mutation"
EQUIVALENT = ROOT / "tests" / "equivalent-mutants.txt"
ALL_FOLDERS = ["arith", "calc", "chart", "session", "cli", "ui"]

# The tests that can see a fault in each folder, by their CTest labels, and by name.
# A fault in the core may show only in the window (a caption, a result box), so the window's
# tests see arith and calc too; they run after the core's own, which are quicker to build.
# The screen reader's test (a11y) hears what the window's own code names, and takes half a
# minute: it judges the faults of the window and of its charts alone. Over a whole run it had
# caught none of the 2,803 faults of arith and calc that were caught, while every one of their
# survivors waited on it, the slowest of their tests.
WINDOW_LABELS = {"ui", "a11y"}
LABELS = {"arith": {"core", "cli", "ui"}, "calc": {"core", "cli", "ui"},
          "chart": {"core"} | WINDOW_LABELS, "session": {"core", "ui"}, "cli": {"cli"},
          "ui": WINDOW_LABELS}
NAMED = {"ui": {"morvane_command_line"}}

# What the checked build (the sanitize preset) traps and the fault's build traps too: a
# division by zero, which the tests of a guard against one meet.
TRAPS = "-fsanitize=float-divide-by-zero -fno-sanitize-recover=float-divide-by-zero"

# Programs that exist for people, not for tests: their faults no test is meant to see.
SKIPPED_FILES = {"ui/icon_export.cpp", "ui/web_pictures_export.cpp"}


@dataclasses.dataclass
class Mutant:
    path: str          # relative to the root
    line: int          # 1-based
    rule: str
    original: str      # the whole line
    mutated: str       # the whole line after the change
    scope: str = "-"   # the function or class the line stands in
    occurrence: int = 0  # 1, 2, ... where the scope holds the same fault more than once

    def name(self):
        """How an argued line names the fault's function: with #N where it is not alone."""
        return f"{self.scope}#{self.occurrence}" if self.occurrence else self.scope

    def argued_form(self):
        return "\t".join([self.path, self.name(), self.original.strip(), self.mutated.strip()])

    def describe(self):
        return f"{self.path}:{self.line}: {self.name()}: [{self.rule}] " \
               f"{self.original.strip()}  ->  {self.mutated.strip()}"


# --- Reading the sources ----------------------------------------------------------------

LITERAL = "\x01"  # stands for each character inside a literal in a masked line


def mask_source(text):
    """Each line of a source as code alone: comments and preprocessor lines blanked, the
    characters inside string and character literals replaced by LITERAL, so that positions
    stay those of the real line. Returns the masked lines and, for each line, the (start,
    end) spans of its literals, quotes included."""
    masked, literals = [], []
    in_comment = False
    for line in text.split("\n"):
        out = list(line)
        spans = []
        if not in_comment and line.lstrip().startswith("#"):
            masked.append(" " * len(line))
            literals.append(spans)
            continue
        i = 0
        while i < len(line):
            if in_comment:
                end = line.find("*/", i)
                stop = len(line) if end < 0 else end + 2
                out[i:stop] = " " * (stop - i)
                in_comment = end < 0
                i = stop
            elif line.startswith("//", i):
                out[i:] = " " * (len(line) - i)
                break
            elif line.startswith("/*", i):
                end = line.find("*/", i + 2)
                stop = len(line) if end < 0 else end + 2
                out[i:stop] = " " * (stop - i)
                in_comment = end < 0
                i = stop
            elif line[i] in "\"'" and not (line[i] == "'" and i > 0 and line[i - 1].isalnum()
                                           and line[i - 1] not in "uUL"):
                quote = line[i]
                j = i + 1
                while j < len(line) and line[j] != quote:
                    j += 2 if line[j] == "\\" else 1
                j = min(j, len(line) - 1)
                out[i + 1:j] = LITERAL * (j - i - 1)
                spans.append((i, j + 1))
                i = j + 1
            else:
                i += 1
        masked.append("".join(out))
        literals.append(spans)
    return masked, literals


CONTROL_WORDS = {"if", "for", "while", "switch", "catch", "constexpr", "sizeof", "decltype",
                 "alignas", "alignof", "noexcept", "return", "throw"}


def matching_open(text, close):
    """Where the bracket that the one at index close closes opens, or -1."""
    pairs = {")": "(", "]": "[", "}": "{", ">": "<"}
    depth = 0
    for i in range(close, -1, -1):
        if text[i] == text[close]:
            depth += 1
        elif text[i] == pairs[text[close]]:
            depth -= 1
            if depth == 0:
                return i
    return -1


def top_level(text, pattern):
    """The matches of a pattern that stand outside all parentheses and brackets of text."""
    depth = [0] * (len(text) + 1)
    level = 0
    for i, c in enumerate(text):
        if c in ")]":
            level -= 1
        depth[i] = level
        if c in "([":
            level += 1
    return [m for m in re.finditer(pattern, text) if depth[m.start()] == 0]


def block_name(header, in_code=False):
    """The name a brace opens, from the code before it, and what it names: ("Name",
    "function") or ("Name", "class"), outside functions and classes ("name", "table") for the
    braces that give a variable its value; None for a namespace, a control statement, a
    lambda or a braced value within a function or a class."""
    text = re.sub(r"\b(?:public|private|protected|signals|slots|Q_SLOTS|Q_SIGNALS)\s*:(?!:)",
                  " ", header)
    text = " ".join(text.split())
    if not text or re.match(r"(?:return|throw|case|default|else|do|try|namespace|extern)\b",
                            text):
        return None
    if text.count("(") != text.count(")"):
        return None  # a brace inside a call's arguments: a lambda or an initializer
    kind = re.search(r"\b(?:class|struct|union|enum)\b(?:\s+(?:class|struct))?"
                     r"(?:\s+\[\[[^\]]*\]\])?\s+(\w+(?:::\w+)*)[^()=]*$", text)
    if kind:
        return kind.group(1), "class"
    # A table's value: "std::array<Row, 3> kRows = {", "const QStringList kNames{".
    table = re.search(r"[\w>*&]\s+(\w+)(?:\[[^\]]*\])?\s*=?$", text)
    if table and not in_code and ("(" not in text or text.endswith("=")) and \
            not re.match(r"(?:return|using|typedef)\b", text):
        return table.group(1), "table"
    if [m for m in top_level(text, r"(?<![=!<>+\-*/%&|^])=(?!=)")
            if not text[:m.start()].endswith("operator")]:
        return None  # a lambda or an initializer given to a variable
    # A constructor's member initializers follow a colon outside the parentheses.
    colons = top_level(text, r"(?<!:):(?!:)")
    if colons:
        text = text[:colons[0].start()].rstrip()
    text = re.sub(r"(?:\s*->\s*[\w:<>,*& ]+)$", "", text)
    text = re.sub(r"(?:\s*\b(?:const|override|final|noexcept|mutable)\b|\s*&&?)*$", "", text)
    if not text.endswith(")"):
        return None
    opening = matching_open(text, len(text) - 1)
    before = text[:opening].rstrip()
    if before.endswith("]"):
        return None  # a lambda
    name = re.search(r"(operator\s*(?:\(\)|\[\]|[^\w\s(]+)|~?[A-Za-z_][\w:~]*)$", before)
    if not name or name.group(1) in CONTROL_WORDS:
        return None
    return name.group(1).replace(" ", ""), "function"


def line_scopes(masked_lines):
    """For each line, the function or class it stands in (Class::Function for a member), or
    the table whose value it writes, "-" outside any: the innermost one open anywhere on the
    line."""
    scopes = []
    path = ()  # (name, what it names) of each named brace open
    outer = []
    header = []
    for line in masked_lines:
        deepest = path
        for c in line:
            if c == "{":
                # Tables are named at namespace level only; a member's value keeps its class.
                in_code = any(kind in ("function", "class") for _, kind in path)
                named = block_name("".join(header), in_code)
                outer.append(path)
                if named:
                    path = path + (named,)
                if len(path) > len(deepest):
                    deepest = path
                header = []
            elif c == "}":
                path = outer.pop() if outer else ()
                header = []
            elif c == ";":
                header = []
            else:
                header.append(c)
        header.append(" ")
        scopes.append("::".join(name for name, _ in deepest) or "-")
    return scopes


# --- The rules --------------------------------------------------------------------------

COMPARISON_OPERATORS = ["<", "<=", ">", ">=", "==", "!="]
ARITHMETIC = {" + ": " - ", " - ": " + ", " * ": " / ", " / ": " * "}
# What ends a chain of sums and products within one level of parentheses.
CHAIN_STOP = re.compile(r" (?:<=|>=|==|!=|<|>|&&|\|\||\?|:|=|\+=|-=|\*=|/=|%=|&=|\|=|\^=|<<|>>"
                        r"|&|\||\^) |,|;|\{|\}|\breturn\b|\bthrow\b|\bcase\b")
HIDDEN = "\x02"  # stands for each character of a bracketed part within a stretch of a line
ARITHMETIC_OPERATOR = re.compile(r"(?<=[\w)\]\x01\x02\"'.]) ([-+*/%]) (?=[\w(.!\"'\x01\x02-])")
# What ends a chain of || and && within one level of parentheses.
LOGIC_STOP = re.compile(r" (?:\?|:|=|\+=|-=|\*=|/=|%=|\|=|&=) |,|;|\{|\}|\breturn\b")


def skipped_line(stripped):
    return (not stripped or stripped.startswith(("#", "//", "*", "/*", "static_assert",
                                                  "using ", "namespace ", "template",
                                                  "case ", "enum ")))


def line_mutants(line, masked, literals):
    """Every fault the rules plant on one line, as (rule, mutated line) pairs."""
    stripped = line.strip()
    if skipped_line(stripped):
        return
    for match in re.finditer(r" (<=|>=|==|!=|<|>) ", masked):
        for other in COMPARISON_OPERATORS:
            if other != match.group(1):
                yield "comparison", line[:match.start(1)] + other + line[match.end(1):]
    for match in re.finditer(r"(?<=[\w)\]]) (\+|-|\*|/) (?=[\w(.])", masked):
        yield "arithmetic", (line[:match.start()] + ARITHMETIC[match.group(0)] +
                             line[match.end():])
    for match in re.finditer(r" (&&|\|\|) ", masked):
        swapped = "||" if match.group(1) == "&&" else "&&"
        yield "logic", line[:match.start(1)] + swapped + line[match.end(1):]
    for match in re.finditer(r"!(?!=)(?=[\w(*])", masked):
        yield "logic", line[:match.start()] + line[match.end():]
    yield from (("logic", mutated) for mutated in dropped_terms(line, masked))
    for match in re.finditer(r"(?<![\w.\x01])(\d[\d']*(?:\.\d*)?(?:[eE][-+]?\d+)?)[fFuUlL]*"
                             r"(?![\w.])", masked):
        bumped = bump_number(match.group(0))
        if bumped is not None:
            yield "constant", line[:match.start()] + bumped + line[match.end():]
    yield from (("grouping", mutated) for mutated in regroupings(line, masked))
    if re.fullmatch(r"return (true|false);", stripped):
        yield "return", line.replace("true" if "true" in stripped else "false",
                                     "false" if "true" in stripped else "true")
    if (stripped.endswith(";") and not stripped.startswith(("return", "break", "continue"))
            and balanced(stripped)):
        if re.fullmatch(r"[\w.:\->\[\]*&]+(?:<[\w:, ]+>)?\(.*\);", stripped) or \
                re.fullmatch(r"[\w.\->\[\]*]+ (?:=|\+=|-=|\*=|/=|\|=|&=) .+;", stripped):
            yield "statement", line[:len(line) - len(line.lstrip())] + ";"
    for start, end in literals:
        body = line[start + 1:end - 1]
        if line[start] == "'":
            if len(body) == 1 and ord(body) < 126:
                yield "constant", line[:start + 1] + chr(ord(body) + 1) + line[end - 1:]
        elif body and body[0] != "\\" and ord(body[0]) < 126:
            yield "string", line[:start + 1] + chr(ord(body[0]) + 1) + line[start + 2:]


def balanced(text):
    return text.count("(") == text.count(")") and text.count("{") == text.count("}")


def bump_number(text):
    """The last digit of the significand one step over: up, or down from a 9 (0.5 -> 0.6,
    1e-5 -> 2e-5, 15 -> 16, 9 -> 8)."""
    exponent = re.search(r"[eE]", text)
    digits = [i for i, c in enumerate(text) if c.isdigit() and (not exponent or
                                                               i < exponent.start())]
    if not digits:
        return None
    last = digits[-1]
    step = -1 if text[last] == "9" else 1
    return text[:last] + str(int(text[last]) + step) + text[last + 1:]


def bracket_pairs(masked):
    """Each parenthesis and square or template bracket of a line with its partner, as
    {open: close}, one left open running to the line's end (len); and the closing ones whose
    partner stands on an earlier line."""
    pairs = {}
    stack = []
    unmatched = []
    for i, c in enumerate(masked):
        opens_template = c == "<" and i > 0 and re.match(r"\w", masked[i - 1]) and \
            i + 1 < len(masked) and masked[i + 1] not in " =<"
        if c in "([" or opens_template:
            stack.append(i)
        elif c in ")]" or (c == ">" and stack and masked[stack[-1]] == "<"):
            if stack:
                pairs[stack.pop()] = i
            else:
                unmatched.append(i)
    for i in stack:
        pairs[i] = len(masked)
    return pairs, unmatched


def levels(masked):
    """The stretches of a line that stand at one level of brackets, each as (start, end,
    flat): the inside of each bracket pair, and the parts of the line outside them all (cut
    by the brackets that close what earlier lines opened); in flat, the brackets nested
    inside a stretch are blotted out with HIDDEN."""
    pairs, unmatched = bracket_pairs(masked)
    bounds = [-1] + unmatched + [len(masked)]
    spans = [(bounds[k], bounds[k + 1]) for k in range(len(bounds) - 1)]
    spans += sorted(pairs.items())
    result = []
    for open_at, close_at in spans:
        flat = list(masked[open_at + 1:close_at])
        for o, c in pairs.items():
            if open_at < o and c <= close_at and (o, c) != (open_at, close_at):
                flat[o - open_at - 1:c - open_at] = HIDDEN * (min(c, close_at - 1) - o + 1)
        result.append((open_at + 1, close_at, "".join(flat)))
    return result


def pieces(flat, stops):
    """The parts of a stretch between the matches of a pattern, as (start, end) pairs."""
    found = []
    position = 0
    for stop in stops.finditer(flat):
        found.append((position, stop.start()))
        position = stop.end()
    found.append((position, len(flat)))
    return found


def chains(masked):
    """The chains of sums and products of a line, each as (its stretch, its operands, its
    operators): operands as (start, end) spans, operators as (start, end, operator), each
    operand standing at the level of the chain (a bracketed part counts as one piece of an
    operand)."""
    found = []
    for start, end, flat in levels(masked):
        for piece_start, piece_end in pieces(flat, CHAIN_STOP):
            text = flat[piece_start:piece_end]
            # A chain the line's end cuts after an operator goes on on the next line.
            dangling = re.search(r"(?<=[\w)\]\x01\x02\"'.]) ([-+*/%])\s*$", text)
            if dangling:
                text = text[:dangling.start()]
            operators = list(ARITHMETIC_OPERATOR.finditer(text))
            if not operators:
                continue
            operands = []
            at = 0
            for op in operators:
                operands.append(strip_span(text, at, op.start()))
                at = op.end()
            operands.append(strip_span(text, at, len(text)))
            if any(s >= e for s, e in operands):
                continue  # a chain cut at the line's start: its first operand is not here
            if any(text[s] == '"' for s, _ in operands):
                continue  # texts joined: a sum of texts is the same text however grouped
            base = start + piece_start
            whole = not dangling and \
                strip_span(text, 0, len(text)) == (operands[0][0], operands[-1][1])
            found.append(Chain((start, end) if whole else None,
                               [(base + s, base + e) for s, e in operands],
                               [op.group(1) for op in operators],
                               dangling.group(1) if dangling else None))
    return found


@dataclasses.dataclass
class Chain:
    """A chain of sums and products on one line."""
    stretch: tuple      # the (start, end) of the parentheses it fills, or None
    operands: list      # (start, end) of each, at the level of the chain
    operators: list     # between the operands
    dangling: str       # the operator the line ends on, the chain going on, or None


def binding(operator):
    return 2 if operator in "*/%" else 1


def strip_span(text, start, end):
    while start < end and text[start] == " ":
        start += 1
    while end > start and text[end - 1] == " ":
        end -= 1
    return start, end


def regroupings(line, masked):
    """A sum or product grouped the other way: in a chain of three terms of a sum, or of
    three factors of a product, the last two grouped first; and a parenthesis around part of
    a chain moved over one operand, where that changes the grouping."""
    results = []
    pairs, _ = bracket_pairs(masked)
    found = chains(masked)
    # The chains that fill a pair of parentheses, by where the pair opens.
    filling = {chain.stretch[0] - 1: chain for chain in found if chain.stretch}
    for chain in found:
        operands, operators = chain.operands, chain.operators
        additive = [i for i, op in enumerate(operators) if binding(op) == 1]
        # The terms of the sum: runs of factors between its + and - operators.
        bounds = [-1] + additive + [len(operators)]
        terms = [(operands[bounds[k] + 1][0], operands[bounds[k + 1]][1])
                 for k in range(len(bounds) - 1)]
        if chain.dangling and binding(chain.dangling) == 2:
            terms.pop()  # the last term goes on as a product on the next line
        for k in range(1, len(terms) - 1):
            results.append(wrapped(line, terms[k][0], terms[k + 1][1]))
        for k in range(len(bounds) - 1):
            first, last = bounds[k] + 1, bounds[k + 1]  # the factors of one term
            for j in range(first + 1, last):
                results.append(wrapped(line, operands[j][0], operands[j + 1][1]))
        for j, (start, end) in enumerate(operands):
            group = filling.get(start)
            if masked[start] != "(" or pairs.get(start) != end - 1 or not group:
                continue
            inside = group.operands
            loosest = min(binding(op) for op in group.operators)
            # Moved over an operand whose operator binds less, a parenthesis changes nothing.
            left = j > 0 and loosest <= binding(operators[j - 1])
            right = j + 1 < len(operands) and loosest < binding(operators[j])
            if left:  # the opening parenthesis one operand to the left
                at = operands[j - 1][0]
                results.append(line[:at] + "(" + line[at:start] + line[start + 1:])
            if right:  # the closing one, one operand to the right
                at = operands[j + 1][1]
                results.append(line[:end - 1] + line[end:at] + ")" + line[at:])
            # One operand of the group left outside it, at either end.
            if len(inside) > 2:
                second, before_last = inside[1][0], inside[-2][1]
                results.append(line[:start] + line[start + 1:second] + "(" + line[second:])
                results.append(line[:before_last] + ")" + line[before_last:end - 1] +
                               line[end:])
            elif left or right:
                results.append(line[:start] + line[start + 1:end - 1] + line[end:])
    return results


def wrapped(line, start, end):
    return line[:start] + "(" + line[start:end] + ")" + line[end:]


def dropped_terms(line, masked):
    """One term dropped from a chain of || or of && (the operator with it)."""
    results = []
    for start, _, flat in levels(masked):
        for piece_start, piece_end in pieces(flat, LOGIC_STOP):
            base = start + piece_start
            text = flat[piece_start:piece_end]
            if re.search(r" (?:\|\||&&)$", text):
                text += " "  # the chain goes on on the next line
            for operator, inner in ((" || ", None), (" && ", " || ")):
                # The && chains stand inside the terms of the || chain.
                parts = split_spans(text, inner, 0, len(text)) if inner else [(0, len(text))]
                for part_start, part_end in parts:
                    terms = split_spans(text, operator, part_start, part_end)
                    if len(terms) < 2:
                        continue
                    for k, (s, e) in enumerate(terms):
                        if s >= e:
                            continue  # the chain goes on past the line's start or end
                        cut = (s, terms[k + 1][0]) if k + 1 < len(terms) else \
                            (terms[k - 1][1], e)
                        results.append(line[:base + cut[0]] + line[base + cut[1]:])
    return results


def split_spans(text, separator, start, end):
    spans = []
    position = start
    while True:
        found = text.find(separator, position, end)
        if found < 0:
            spans.append(strip_span(text, position, end))
            return spans
        spans.append(strip_span(text, position, found))
        position = found + len(separator)


def plant_file(relative, text):
    """The faults of one source file, each named by its function and, where that function
    holds the same fault more than once, its occurrence."""
    masked, literals = mask_source(text)
    scopes = line_scopes(masked)
    lines = text.split("\n")
    mutants = []
    in_block_comment = False
    for number, line in enumerate(lines, 1):
        stripped = line.strip()
        if in_block_comment or stripped.startswith("/*"):
            in_block_comment = "*/" not in stripped
            continue
        seen = set()
        for rule, mutated in line_mutants(line, masked[number - 1], literals[number - 1]):
            if mutated not in seen and mutated != line:
                seen.add(mutated)
                mutants.append(Mutant(relative, number, rule, line, mutated, scopes[number - 1]))
    alike = collections.defaultdict(list)
    for mutant in mutants:
        alike[(mutant.scope, mutant.original.strip(), mutant.mutated.strip())].append(mutant)
    for group in alike.values():
        if len(group) > 1:
            for occurrence, mutant in enumerate(group, 1):
                mutant.occurrence = occurrence
    return mutants


def plant(folders, root=ROOT):
    mutants = []
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            relative = str(path.relative_to(root))
            if path.suffix not in (".cpp", ".h") or relative in SKIPPED_FILES:
                continue
            mutants += plant_file(relative, path.read_text(encoding="utf-8"))
    return mutants


# --- Argued lines -----------------------------------------------------------------------

@dataclasses.dataclass
class Argued:
    number: int        # its line in the file of argued lines
    path: str
    scope: str
    occurrence: int    # 0 when the line names none
    original: str
    mutated: str
    why: str

    def folder(self):
        return self.path.split("/")[0]

    def describe(self):
        name = f"{self.scope}#{self.occurrence}" if self.occurrence else self.scope
        return f"line {self.number} ({self.path}, {name}: {self.original}  ->  " \
               f"{self.mutated})"


def read_argued(text):
    """The argued lines of a file, and the lines that are not written as one."""
    argued, problems = [], []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 5 or not all(field.strip() for field in fields):
            problems.append(f"line {number}: not five fields parted by tabs (FILE, FUNCTION, "
                            "ORIGINAL LINE, MUTATED LINE, why)")
            continue
        path, name, original, mutated, why = (field.strip() for field in fields)
        occurrence = 0
        counted = re.fullmatch(r"(.+)#([1-9]\d*)", name)
        if counted:
            name, occurrence = counted.group(1), int(counted.group(2))
        argued.append(Argued(number, path, name, occurrence, original, mutated, why))
    return argued, problems


def match_argued(argued, mutants, folders, verdicts=None):
    """Each argued line of the folders with the one fault it names. Returns {index of the
    fault in mutants: argued line} and the problems: a line that names no fault, several,
    one that another line names too, or (given verdicts, by the index of the fault) one
    that does not survive. A fault without a verdict is not judged."""
    planted = collections.defaultdict(list)
    elsewhere = collections.defaultdict(list)
    for index, mutant in enumerate(mutants):
        planted[(mutant.path, mutant.scope, mutant.original.strip(),
                 mutant.mutated.strip())].append(index)
        elsewhere[(mutant.path, mutant.original.strip(), mutant.mutated.strip())].append(index)
    named, problems = {}, []
    for line in argued:
        if line.folder() not in folders:
            continue
        candidates = planted.get((line.path, line.scope, line.original, line.mutated), [])
        if not candidates:
            others = sorted({mutants[i].name() for i in
                             elsewhere.get((line.path, line.original, line.mutated), [])})
            hint = f" (it is planted in {', '.join(others)})" if others else ""
            problems.append(f"{line.describe()}: stale, names no fault the rules plant{hint}")
            continue
        if line.occurrence == 0 and len(candidates) > 1:
            where = ", ".join(str(mutants[i].line) for i in candidates)
            problems.append(f"{line.describe()}: ambiguous, names {len(candidates)} faults (on "
                            f"lines {where}): write {line.scope}#1 to "
                            f"{line.scope}#{len(candidates)}")
            continue
        if line.occurrence > len(candidates) or (line.occurrence and len(candidates) == 1):
            problems.append(f"{line.describe()}: stale, the function holds this fault "
                            f"{len(candidates)} time(s)" +
                            ("; name it without #" if len(candidates) == 1 else ""))
            continue
        index = candidates[max(line.occurrence, 1) - 1]
        if index in named:
            problems.append(f"{line.describe()}: argues the fault that line "
                            f"{named[index].number} argues")
            continue
        named[index] = line
        verdict = (verdicts or {}).get(index)
        if verdict == "caught":
            problems.append(f"{line.describe()}: stale, the tests catch this fault now")
        elif verdict == "same code":
            pass  # needless, not wrong: the report lists it
        elif verdict == "stillborn":
            problems.append(f"{line.describe()}: stale, this fault does not compile")
    return named, problems


# --- Build folders and tests ------------------------------------------------------------

# No file a test writes may grow beyond this: a fault that makes a program write without end
# would fill the disk long before its time runs out. Exceeding it kills the program, which
# catches the fault.
LARGEST_FILE = 1 << 30


def limit_file_size():
    resource.setrlimit(resource.RLIMIT_FSIZE, (LARGEST_FILE, LARGEST_FILE))


def run(command, cwd, timeout=None, env=None, limited=False):
    """Runs a command in a process group of its own: on a timeout the whole group goes, the
    programs a test started among them."""
    with subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, env=env, start_new_session=True,
                          preexec_fn=limit_file_size if limited else None) as process:
        try:
            return process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            raise


def tracked_files():
    listing = subprocess.run(["git", "ls-files", "-z"], cwd=ROOT, check=True,
                             capture_output=True).stdout.decode().split("\0")
    return [name for name in listing if name]


class Worker:
    """One copy of the tree with its own build folder."""

    def __init__(self, index, with_ui):
        self.folder = WORK / f"worker-{index}"
        self.source = self.folder / "src"
        self.build = self.folder / "build"
        self.with_ui = with_ui
        self.tests = []
        self.objects = {}        # by source file, the object files made of it
        self.unmutated_code = {}  # by source file, those object files' bytes unmutated

    def prepare(self):
        for name in tracked_files():
            target = self.source / name
            original = ROOT / name
            target.parent.mkdir(parents=True, exist_ok=True)
            if not target.exists() or target.read_bytes() != original.read_bytes():
                # Written now, not with the original's time: an object built from a fault
                # after that time would otherwise look newer than the source and stay.
                shutil.copyfile(original, target)
                shutil.copymode(original, target)
        # Optimized a little (the number tests run far slower unoptimized), with the standard
        # library's bounds checks (a fault that reads past a text's end aborts) and the checked
        # build's trap on a division by zero (a fault that lets one through aborts, as it does
        # there), without debug information, with Ninja and lld where they are: each fault
        # recompiles one file and relinks a few programs, and Make's own checks and the default
        # linker would cost more than the compiler.
        configure = ["cmake", "-S", str(self.source), "-B", str(self.build),
                     "-DCMAKE_BUILD_TYPE=None",
                     f"-DCMAKE_CXX_FLAGS=-O1 -D_GLIBCXX_ASSERTIONS {TRAPS}",
                     "-DMORVANE_WARNINGS_AS_ERRORS=ON",
                     f"-DMORVANE_BUILD_UI={'ON' if self.with_ui else 'OFF'}"]
        if shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        if shutil.which("ld.lld"):
            configure += [f"-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld {TRAPS}"]
        else:
            configure += [f"-DCMAKE_EXE_LINKER_FLAGS={TRAPS}"]
        # A build folder made another way (another generator, say) is made anew.
        stamp = self.folder / "configured-with"
        if not stamp.exists() or stamp.read_text() != " ".join(configure):
            shutil.rmtree(self.build, ignore_errors=True)
        if run(configure, self.folder) != 0:
            raise RuntimeError(f"{self.folder}: the unmutated tree does not configure")
        stamp.write_text(" ".join(configure))
        if run(["cmake", "--build", str(self.build), "-j", "1"], self.folder) != 0:
            raise RuntimeError(f"{self.folder}: the unmutated tree does not build")
        self.tests = self.discover_tests()

    def discover_tests(self):
        shown = subprocess.run(["ctest", "--test-dir", str(self.build), "-N",
                                "--show-only=json-v1"], capture_output=True, check=True)
        tests = []
        for test in json.loads(shown.stdout)["tests"]:
            properties = {p["name"]: p["value"] for p in test.get("properties", [])}
            command = [c for c in test["command"] if not c.startswith("--gtest_filter")]
            if any(c.startswith("--gtest") for c in command):
                command.append("--gtest_fail_fast")  # one failure is enough to see a fault
            environment = tuple(properties.get("ENVIRONMENT", []))
            labels = set(properties.get("LABELS", []))
            if not labels & set().union(*LABELS.values()) and \
                    test["name"] not in set().union(*NAMED.values()):
                continue  # the package and the exhaustive checks see no fault sooner
            # A parameterised case's name may end with its parameter's bytes, pointers among
            # them, which differ from one build folder to the next.
            name = test["name"].split("  # GetParam() = ")[0]
            tests.append({"name": name, "labels": labels,
                          "command": command, "environment": environment,
                          "cwd": properties.get("WORKING_DIRECTORY", str(self.build))})
        return tests

    def measure(self):
        """How long each test program takes on the unmutated tree, which must pass them all:
        a test that fails without a fault would count every fault as caught."""
        seconds = {}
        for group in self.programs():
            test = group[0]
            env = dict(os.environ)
            env.update(item.split("=", 1) for item in test["environment"])
            start = time.monotonic()
            status = run(test["command"], test["cwd"], timeout=600, env=env, limited=True)
            if status != 0:
                # Once more before giving up: the screen reader's test waits on its buses and
                # may fail on a machine still busy with the build folders.
                start = time.monotonic()
                status = run(test["command"], test["cwd"], timeout=600, env=env, limited=True)
            if status != 0:
                raise RuntimeError(f"{test['name']} fails on the unmutated tree; run "
                                   "./build.sh test and mend it first")
            for member in group:
                seconds[member["name"]] = time.monotonic() - start
        return seconds

    def programs(self):
        """The tests grouped by the command they run: a GoogleTest program is one command
        for all its cases."""
        groups = {}
        for test in self.tests:
            groups.setdefault((tuple(test["command"]), test["environment"]), []).append(test)
        return list(groups.values())

    def use_timings(self, seconds):
        for test in self.tests:
            test["seconds"] = seconds[test["name"]]

    def commands_for(self, folder):
        """Each program once (a GoogleTest program runs all its cases in one go), quickest
        first."""
        chosen = {}
        for test in self.tests:
            if test["labels"] & LABELS[folder] or test["name"] in NAMED.get(folder, set()):
                chosen.setdefault((tuple(test["command"]), test["environment"]), test)
        return sorted(chosen.values(), key=lambda t: (bool(t["labels"] & WINDOW_LABELS),
                                                      t["seconds"]))

    def targets_for(self, test):
        """What a test runs: its own program, and the programs it starts (morvane-calc, for
        the tests that start it, is a dependency of their own program)."""
        targets = set()
        if test["labels"] & {"ui", "a11y"} or test["name"] in NAMED["ui"]:
            targets.add("morvane")
        program = pathlib.Path(test["command"][0])
        if self.build in program.parents:
            targets.add(program.name)
        return sorted(targets)

    def build_targets(self, targets):
        """Builds targets; returns the status and whether anything had to be rebuilt."""
        # Ninja itself where the folder is built with it: cmake --build would cost more than
        # the check that most of these targets are up to date.
        if (self.build / "build.ninja").exists():
            command = ["ninja", "-C", str(self.build), "-j", "1"] + targets
        else:
            command = ["cmake", "--build", str(self.build), "-j", "1", "--target"] + targets
        with subprocess.Popen(command, cwd=self.folder, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, start_new_session=True) as process:
            try:
                out, _ = process.communicate(timeout=600)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.communicate()
                return 1, True
        return process.returncode, b"no work to do" not in out

    def fails(self, test, time_limit):
        """Whether a test fails, crashes or hangs: far longer than it takes on the unmutated
        tree counts as a hang."""
        env = dict(os.environ)
        env.update(item.split("=", 1) for item in test["environment"])
        limit = min(time_limit, max(15.0, 10 * test["seconds"]))
        try:
            return run(test["command"], test["cwd"], timeout=limit, env=env, limited=True) != 0
        except subprocess.TimeoutExpired:
            return True

    def objects_of(self, relative):
        """The object files compiled from a source file: none for a header, or where the
        build folder is not Ninja's."""
        if relative not in self.objects:
            self.objects[relative] = []
            if (self.build / "build.ninja").exists() and relative.endswith(".cpp"):
                query = subprocess.run(["ninja", "-C", str(self.build), "-t", "query",
                                        str(self.source / relative)], capture_output=True,
                                       text=True)
                if query.returncode == 0:
                    section = None
                    for line in query.stdout.splitlines():
                        if line.startswith("  ") and not line.startswith("    "):
                            section = line.strip()
                        elif line.startswith("    ") and section == "outputs:":
                            self.objects[relative].append(line.strip())
        return self.objects[relative]

    def object_code(self, objects):
        return [(self.build / name).read_bytes() for name in objects]

    def same_code(self, mutant):
        """Whether the fault compiles to the unmutated object files, byte for byte; None
        when it does not compile. The source holds the fault when this is called."""
        objects = self.objects_of(mutant.path)
        if not objects:
            return False
        status, _ = self.build_targets(objects)
        if status != 0:
            return None
        return self.object_code(objects) == self.unmutated_code[mutant.path]

    def remember_unmutated_code(self, relative):
        """The object files of a source as it is unmutated, built once a build folder first
        meets one of its faults (a header's fault may have left them built from it)."""
        objects = self.objects_of(relative)
        if objects and relative not in self.unmutated_code:
            status, _ = self.build_targets(objects)
            if status != 0:
                raise RuntimeError(f"{relative} does not compile unmutated")
            self.unmutated_code[relative] = self.object_code(objects)

    def verdict(self, mutant, time_limit, catchers):
        """Whether the tests catch a fault: "caught", "survived" or "stillborn", and the test
        that caught it. The tests that caught most faults of the same file so far go first,
        quickest first among equals: a fault is usually caught by what caught its neighbours."""
        path = self.source / mutant.path
        original = path.read_text(encoding="utf-8")
        self.remember_unmutated_code(mutant.path)
        lines = original.split("\n")
        lines[mutant.line - 1] = mutant.mutated
        path.write_text("\n".join(lines), encoding="utf-8")
        try:
            folder = mutant.path.split("/")[0]
            changed = {}  # by target, whether the fault rebuilt it
            same = self.same_code(mutant)
            if same is None:
                return "stillborn", None
            if same:
                return "same code", None
            compiled = bool(self.objects_of(mutant.path))
            # Each test's programs are built just before it runs: a fault the quick tests
            # catch never waits for the slower programs to link.
            tests = self.commands_for(folder)
            tests.sort(key=lambda t: -catchers.get(t["name"], 0))
            for test in tests:
                targets = self.targets_for(test)
                needed = [t for t in targets if t not in changed]
                if needed:
                    status, rebuilt = self.build_targets(needed)
                    if status != 0:
                        # A fault that does not compile is not counted; one that compiles
                        # but breaks a later program's build is seen.
                        return ("caught", test["name"]) if compiled else ("stillborn", None)
                    compiled = compiled or rebuilt
                    changed.update((t, rebuilt) for t in needed)
                if not any(changed[t] for t in targets):
                    continue  # none of its programs holds the fault: it passes as it did
                if self.fails(test, time_limit):
                    # The window's tests wait on a display and buses, which a machine busy
                    # with the other build folders may keep waiting too long: one of them
                    # catches a fault only when it fails twice.
                    if not test["labels"] & WINDOW_LABELS or self.fails(test, time_limit):
                        return "caught", test["name"]
            return "survived", None
        finally:
            path.write_text(original, encoding="utf-8")


    def keep_reference(self, programs):
        """Copies of the unmutated programs that the witness compares a fault's with, from the
        build the preparation left."""
        folder = self.folder / "reference"
        folder.mkdir(parents=True, exist_ok=True)
        kept = {}
        for name, relative in programs.items():
            target = folder / pathlib.Path(relative).name
            shutil.copy2(self.build / relative, target)
            kept[name] = target
        return kept

    def witness(self, mutant, comparison, cases):
        """Builds a fault and runs the corpus through its programs and the unmutated ones:
        ("told", (case, where they part)) for the first case they differ on, "not told",
        "same code" or "stillborn"."""
        path = self.source / mutant.path
        original = path.read_text(encoding="utf-8")
        self.remember_unmutated_code(mutant.path)
        lines = original.split("\n")
        lines[mutant.line - 1] = mutant.mutated
        path.write_text("\n".join(lines), encoding="utf-8")
        try:
            same = self.same_code(mutant)
            if same is None:
                return "stillborn", None
            if same:
                return "same code", None
            programs = witness.programs_for(mutant.path.split("/")[0])
            status, _ = self.build_targets([witness.TARGETS[name] for name in programs])
            if status != 0:
                return ("told", (None, "a program it is part of no longer builds")) \
                    if self.objects_of(mutant.path) else ("stillborn", None)
            faulty = {name: self.build / relative for name, relative in programs.items()}
            mine = [case for case in cases if case.program in programs]
            told = comparison.first_telling(faulty, mine)
            if told is None and mine and mine[0].program in witness.CORE_PROGRAMS:
                constants = witness.line_constants(mutant.original, mutant.mutated)
                told = comparison.first_telling(faulty, witness.threshold_cases(constants),
                                                keep=False)
            return ("told", told) if told else ("not told", None)
        finally:
            path.write_text(original, encoding="utf-8")


# --- The report -------------------------------------------------------------------------

def report(mutants, verdicts, seconds, folders, elapsed, jobs, problems, named):
    lines = [f"Mutation run over {', '.join(folders)}: {elapsed / 60:.1f} minutes with "
             f"{jobs} jobs", ""]
    lines.append(f"{'folder':<8} {'planted':>8} {'built':>6} {'same':>5} {'caught':>7} "
                 f"{'argued':>7} {'survived':>9} {'score':>7} {'judging':>8}")
    survivors = []
    for folder in folders:
        mine = [i for i in verdicts if mutants[i].path.startswith(folder + "/")]
        built = [i for i in mine if verdicts[i] != "stillborn"]
        same = sum(1 for i in built if verdicts[i] == "same code")
        caught = sum(1 for i in built if verdicts[i] == "caught")
        equivalent = [i for i in built if verdicts[i] == "survived" and i in named]
        left = [i for i in built if verdicts[i] == "survived" and i not in named]
        survivors += left
        judged = len(built) - same - len(equivalent)
        score = 100.0 * caught / judged if judged else 100.0
        busy = sum(seconds[i] for i in mine) / 60
        lines.append(f"{folder:<8} {len(mine):>8} {len(built):>6} {same:>5} {caught:>7} "
                     f"{len(equivalent):>7} {len(left):>9} {score:>6.1f}% {busy:>6.1f}m")
    lines += ["", "(same: compiled to the unmutated object code, byte for byte; score: caught of "
              "built less same and argued; judging: the minutes the faults of a folder kept one "
              "job busy)", "",
              f"{'rule':<11} {'planted':>8} {'built':>6} {'same':>5} {'caught':>7} {'argued':>7} "
              f"{'survived':>9}"]
    for rule in sorted({mutants[i].rule for i in verdicts}):
        mine = [i for i in verdicts if mutants[i].rule == rule]
        built = [i for i in mine if verdicts[i] != "stillborn"]
        lines.append(f"{rule:<11} {len(mine):>8} {len(built):>6} "
                     f"{sum(1 for i in built if verdicts[i] == 'same code'):>5} "
                     f"{sum(1 for i in built if verdicts[i] == 'caught'):>7} "
                     f"{sum(1 for i in built if verdicts[i] == 'survived' and i in named):>7} "
                     f"{sum(1 for i in built if verdicts[i] == 'survived' and i not in named):>9}")
    survivors.sort(key=lambda i: (mutants[i].path, mutants[i].line))
    lines += ["", f"Survivors ({len(survivors)}):"]
    lines += [mutants[i].describe() for i in survivors]
    if problems:
        lines += ["", f"Argued lines that do not name one surviving fault ({len(problems)}):"]
        lines += problems
    needless = sorted(i for i in named if verdicts.get(i) == "same code")
    if needless:
        lines += ["", f"Argued lines the compiler makes needless, its code the same "
                  f"({len(needless)}):"]
        lines += [named[i].describe() for i in needless]
    text = "\n".join(lines) + "\n"
    WORK.mkdir(parents=True, exist_ok=True)
    (WORK / "report.txt").write_text(text, encoding="utf-8")
    # The survivors as argued lines lack only their reason.
    (WORK / "survivors.txt").write_text(
        "".join(mutants[i].argued_form() + "\t\n" for i in survivors), encoding="utf-8")
    (WORK / "survivors.json").write_text(
        json.dumps([dataclasses.asdict(mutants[i]) for i in survivors], indent=1),
        encoding="utf-8")
    print(text)


# --- The witness run ----------------------------------------------------------------------

def place_of(text):
    """A file and its lines from --at's PATH:LINE or PATH:FIRST-LAST."""
    path, _, lines = text.rpartition(":")
    first, _, last = lines.partition("-")
    return path, int(first), int(last or first)


def builds_window(folders):
    """Whether the faults of these folders are judged in build folders with the window: the
    window's tests see arith, calc, chart and the session too."""
    return bool(set(folders) & {"arith", "calc", "chart", "session", "ui"})


def in_paths(mutant, paths):
    return not paths or any(mutant.path == p or mutant.path.startswith(p.rstrip("/") + "/")
                            for p in paths)


def run_witness(args, folders, mutants, named, problems, started):
    """Judges each argued line of the folders (of the paths of --only) by its witness: a line
    whose reason cannot stand, or whose fault's build writes one byte other than the
    unmutated build's on the corpus, fails, with the input that told them apart."""
    chosen = sorted(i for i in named if in_paths(mutants[i], args.only) and
                    (not args.line or named[i].number in args.line))
    if args.every > 1:
        chosen = chosen[::args.every]
    if args.limit:
        chosen = chosen[:args.limit]
    verdicts = {}
    for index in chosen:
        reason = witness.reason_problem(named[index].why)
        if reason:
            verdicts[index] = ("refused", reason)
    to_build = [i for i in chosen if i not in verdicts]
    print(f"{len(chosen)} argued lines of {', '.join(folders)} to judge by their witness, "
          f"{len(chosen) - len(to_build)} refused for their reason; preparing {args.jobs} "
          "build folders", flush=True)
    # The faults of the session and the window are judged by the window's programs; the
    # others are built in the folders a run of the same folders builds, so that neither run
    # makes them anew for the other.
    with_ui = builds_window(folders) or any(
        mutants[i].path.split("/")[0] in witness.WINDOW_FOLDERS for i in to_build)
    workers = [Worker(i, with_ui) for i in range(min(args.jobs, max(1, len(to_build))))]
    if to_build:
        with concurrent.futures.ThreadPoolExecutor(len(workers)) as pool:
            list(pool.map(Worker.prepare, workers))
    cases, files = witness.core_corpus(ROOT)
    cases = cases + (witness.window_corpus() if with_ui else [])
    programs = dict(witness.CORE_PROGRAMS)
    if with_ui:
        programs.update(witness.WINDOW_PROGRAMS)
        programs.update(witness.SESSION_PROGRAMS)
        cases += witness.session_corpus()
    todo = queue.Queue()
    for index in to_build:
        todo.put(index)
    lock = threading.Lock()

    def work(worker):
        scratch = worker.folder / "witness"
        witness.write_files(scratch, files)
        comparison = witness.Comparison(worker.keep_reference(programs), scratch)
        while True:
            try:
                index = todo.get_nowait()
            except queue.Empty:
                return
            verdict = worker.witness(mutants[index], comparison, cases)
            with lock:
                verdicts[index] = verdict
                if verdict[0] == "told":
                    case, where = verdict[1]
                    print(f"told apart: {named[index].describe()}: "
                          f"{case.describe() if case else ''}: {where}", flush=True)
                if len(verdicts) % 20 == 0:
                    print(f"{len(verdicts)}/{len(chosen)} judged after "
                          f"{(time.monotonic() - started) / 60:.1f} minutes", flush=True)

    if to_build:
        with concurrent.futures.ThreadPoolExecutor(len(workers)) as pool:
            list(pool.map(work, workers))
    lines = [f"Witness run over {', '.join(folders)}: {len(chosen)} argued lines in "
             f"{(time.monotonic() - started) / 60:.1f} minutes with {len(workers)} jobs", ""]
    counts = collections.Counter(verdict for verdict, _ in verdicts.values())
    lines.append(", ".join(f"{what} {counts[what]}" for what in
                           ("not told", "same code", "told", "refused", "stillborn")))
    failed = []
    for index in chosen:
        verdict, detail = verdicts[index]
        if verdict == "told":
            case, where = detail
            failed.append(f"{named[index].describe()}: told apart by "
                          f"{case.describe() if case else 'its build'}: {where}")
        elif verdict == "refused":
            failed.append(f"{named[index].describe()}: {detail}")
        elif verdict == "stillborn":
            failed.append(f"{named[index].describe()}: stale, this fault does not compile")
    failed += problems
    if failed:
        lines += ["", f"Argued lines that fail ({len(failed)}):"] + failed
    needless = [named[i].describe() for i in chosen if verdicts[i][0] == "same code"]
    if needless:
        lines += ["", f"Argued lines the compiler makes needless, its code the same "
                  f"({len(needless)}):"] + needless
    text = "\n".join(lines) + "\n"
    WORK.mkdir(parents=True, exist_ok=True)
    (WORK / "witness.txt").write_text(text, encoding="utf-8")
    print(text)
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folders", nargs="*", metavar="FOLDER",
                        help=f"any of {', '.join(ALL_FOLDERS)} (all of them when none is named)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--limit", type=int, default=0, help="plant only the first N faults")
    parser.add_argument("--every", type=int, default=1,
                        help="judge every Nth fault only: a quicker estimate of the figures")
    parser.add_argument("--time-limit", type=int, default=120,
                        help="seconds a test program may run before the fault counts as a hang")
    parser.add_argument("--only", action="append", default=[], metavar="PATH",
                        help="judge only the faults of this file, or of the files under this "
                        "path (repeatable), as with --every the others are not judged")
    parser.add_argument("--at", action="append", default=[], metavar="PATH:LINE",
                        help="judge only the faults planted on this line of this file "
                        "(repeatable; LINE may be a range FIRST-LAST), as with --every the "
                        "others are not judged")
    parser.add_argument("--check", action="store_true",
                        help="only check that each argued line names exactly one planted fault")
    parser.add_argument("--line", type=int, action="append", default=[], metavar="N",
                        help="with --witness, judge the argued line N of "
                        "tests/equivalent-mutants.txt (repeatable) and no others")
    parser.add_argument("--witness", action="store_true",
                        help="judge the argued lines alone, each by its witness: its fault "
                        "built and a corpus of inputs run through both builds' programs")
    args = parser.parse_args()
    folders = args.folders or ALL_FOLDERS
    unknown = set(folders) - set(ALL_FOLDERS)
    if unknown:
        parser.error(f"no such folder: {', '.join(sorted(unknown))}")
    started = time.monotonic()
    mutants = plant(folders)
    argued, unreadable = read_argued(EQUIVALENT.read_text(encoding="utf-8")
                                     if EQUIVALENT.exists() else "")
    named, problems = match_argued(argued, mutants, folders)
    problems = unreadable + problems
    if args.check or unreadable:
        print("\n".join(problems) if problems else
              f"{len(named)} argued lines, each naming one of the {len(mutants)} faults")
        return 1 if problems else 0
    if args.witness:
        return run_witness(args, folders, mutants, named, problems, started)
    chosen = [i for i in range(len(mutants))
              if not args.only or any(mutants[i].path == p or mutants[i].path.startswith(
                  p.rstrip("/") + "/") for p in args.only)]
    if args.at:
        places = [place_of(text) for text in args.at]
        chosen = [i for i in chosen if any(mutants[i].path == path and first <= mutants[i].line
                                           <= last for path, first, last in places)]
    chosen = chosen[::max(1, args.every)]
    if args.limit:
        chosen = chosen[:args.limit]
    print(f"{len(chosen)} of {len(mutants)} faults planted in {', '.join(folders)} to judge; "
          f"preparing {args.jobs} build folders", flush=True)
    workers = [Worker(i, builds_window(folders)) for i in range(args.jobs)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        list(pool.map(Worker.prepare, workers))
    seconds = workers[0].measure()
    for worker in workers:
        worker.use_timings(seconds)
    print(f"build folders ready after {(time.monotonic() - started) / 60:.1f} minutes; the "
          "tests take " + ", ".join(f"{name} {seconds[name]:.1f} s" for name in sorted(
              {group[0]["name"] for group in workers[0].programs()}, key=seconds.get)),
          flush=True)

    todo = queue.Queue()
    for index in chosen:
        todo.put(index)
    verdicts, busy, caught_by = {}, {}, {}
    catchers = collections.defaultdict(collections.Counter)  # by file, the tests that caught
    lock = threading.Lock()

    def work(worker):
        while True:
            try:
                index = todo.get_nowait()
            except queue.Empty:
                return
            start = time.monotonic()
            path = mutants[index].path
            with lock:
                seen = dict(catchers[path])
            verdict, catcher = worker.verdict(mutants[index], args.time_limit, seen)
            with lock:
                verdicts[index] = verdict
                busy[index] = time.monotonic() - start
                caught_by[index] = catcher
                if catcher:
                    catchers[path][catcher] += 1
                if verdict == "survived" and index not in named:
                    # Seen as they come: a long run's survivors can be studied before it ends.
                    print(f"survived: {mutants[index].describe()}", flush=True)
                if len(verdicts) % 50 == 0:
                    print(f"{len(verdicts)}/{len(chosen)} judged after "
                          f"{(time.monotonic() - started) / 60:.1f} minutes", flush=True)

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        list(pool.map(work, workers))
    # Each build folder is left as the tree is: the next run rebuilds only what changed.
    named, problems = match_argued(argued, mutants, folders, verdicts)
    report(mutants, verdicts, busy, folders, time.monotonic() - started, args.jobs, problems,
           named)
    # Every verdict, for a closer look at where the time goes.
    (WORK / "verdicts.json").write_text(json.dumps(
        [dict(dataclasses.asdict(mutants[i]), verdict=verdicts[i], seconds=round(busy[i], 2),
              caught_by=caught_by[i]) for i in sorted(verdicts)], indent=1), encoding="utf-8")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
