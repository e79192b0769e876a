#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The mutation tool's own rules and its reading of argued lines, on a small source."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import mutate  # noqa: E402
import witness  # noqa: E402

SOURCE = """\
#include <cstdint>

namespace morvane {

namespace {

constexpr int kAlign = 1 | 2;
constexpr int kSteps[] = {
    1, 2,
};

int Twice(int a) {
    if (a > 0) {
        return a * 2;
    }
    if (a > 0) {
        return a * 2;
    }
    const auto half = [](int b) { return b / 2; };
    return half(a);
}

}  // namespace

class Label {
  public:
    explicit Label(int flags) : flags_(flags) {}
    int Flags(int f) const { return f > 0 ? kAlign | flags_ : 0; }

  private:
    int flags_ = 0;
};

}  // namespace morvane
"""


def planted():
    return mutate.plant_file("core/label.cpp", SOURCE)


def find(mutants, original, mutated):
    return [i for i, m in enumerate(mutants)
            if m.original.strip() == original and m.mutated.strip() == mutated]


def argue(*lines):
    argued, unreadable = mutate.read_argued("# a comment\n\n" + "\n".join(lines) + "\n")
    return argued, unreadable


class Scopes(unittest.TestCase):
    def test_each_line_is_named_by_its_function_or_class(self):
        scopes = mutate.line_scopes(mutate.mask_source(SOURCE)[0])
        lines = SOURCE.split("\n")
        cases = [
            ("constexpr int kAlign = 1 | 2;", "-"),
            ("1, 2,", "kSteps"),  # a table's own value
            ("if (a > 0) {", "Twice"),
            ("const auto half = [](int b) { return b / 2; };", "Twice"),  # a lambda's own
            ("explicit Label(int flags) : flags_(flags) {}", "Label::Label"),
            ("int Flags(int f) const { return f > 0 ? kAlign | flags_ : 0; }", "Label::Flags"),
            ("int flags_ = 0;", "Label"),
        ]
        for line, scope in cases:
            with self.subTest(line=line):
                self.assertEqual(scopes[[l.strip() for l in lines].index(line)], scope)

    def test_the_same_fault_twice_in_one_function_is_counted(self):
        mutants = planted()
        twice = [mutants[i] for i in find(mutants, "if (a > 0) {", "if (a >= 0) {")]
        self.assertEqual([(m.line, m.name()) for m in twice], [(13, "Twice#1"), (16, "Twice#2")])
        # Alone in its function, a fault is named by the function alone.
        flags = find(mutants, "int flags_ = 0;", "int flags_ = 1;")
        self.assertEqual([mutants[i].name() for i in flags], ["Label"])


class Rules(unittest.TestCase):
    def faults(self, line):
        masked, literals = mutate.mask_source(line)
        return sorted(m for _, m in mutate.line_mutants(line, masked[0], literals[0]))

    def test_every_comparison_becomes_each_of_the_others(self):
        faults = self.faults("if (a == b) {")
        for other in ["<", "<=", ">", ">=", "!="]:
            with self.subTest(other=other):
                self.assertIn(f"if (a {other} b) {{", faults)

    def test_a_term_is_dropped_from_a_chain(self):
        cases = [
            ("return a || b && c;", ["return a;", "return b && c;", "return a || b;",
                                     "return a || c;"]),
            ("if (x || (y && z)) {", ["if (x) {", "if ((y && z)) {", "if (x || (z)) {",
                                      "if (x || (y)) {"]),
            # The chain goes on to the next line: the line's last term stays.
            ("if (x < 1 ||", ["if ("]),
        ]
        for line, dropped in cases:
            with self.subTest(line=line):
                for mutated in dropped:
                    self.assertIn(mutated, self.faults(line))

    def test_sums_and_products_are_grouped_the_other_way(self):
        cases = [
            ("x = a - b - c;", ["x = a - (b - c);"], []),
            ("x = left + 22 + i * 48;", ["x = left + (22 + i * 48);"],
             ["x = left + (22 + i) * 48;"]),
            ("m = low + (high - low) / 2;",
             ["m = (low + high - low) / 2;", "m = low + (high - low / 2);",
              "m = low + high - low / 2;"], []),
            # A group that binds tighter than what stands beside it: moving its
            # parentheses over that changes nothing, and is not planted.
            ("y = (a * b) + c;", [], ["y = (a * b + c);", "y = a * b + c;"]),
            ("s = \"a\" + name + \"b\";", [], ["s = \"a\" + (name + \"b\");"]),
        ]
        for line, planted_ones, absent in cases:
            faults = self.faults(line)
            for mutated in planted_ones:
                with self.subTest(line=line, planted=mutated):
                    self.assertIn(mutated, faults)
            for mutated in absent:
                with self.subTest(line=line, absent=mutated):
                    self.assertNotIn(mutated, faults)

    def test_nothing_is_planted_in_comments_or_literals(self):
        self.assertEqual(self.faults('f("a < b");  // c == d'), ['f("b < b");  // c == d'])


class ArguedLines(unittest.TestCase):
    def setUp(self):
        self.mutants = planted()

    def match(self, lines, verdicts=None, folders=("core",)):
        argued, unreadable = argue(*lines)
        self.assertEqual(unreadable, [])
        return mutate.match_argued(argued, self.mutants, folders, verdicts)

    def test_a_line_naming_one_fault_argues_it(self):
        flags = "int Flags(int f) const { return f > 0 ? kAlign | flags_ : 0; }"
        cases = [
            # A line holding " | " in its code.
            ["core/label.cpp", "Label::Flags", flags, flags.replace("f > 0", "f >= 0")],
            ["core/label.cpp", "Twice#2", "if (a > 0) {", "if (a != 0) {"],
            ["core/label.cpp", "-", "constexpr int kAlign = 1 | 2;",
             "constexpr int kAlign = 1 | 3;"],
        ]
        for fields in cases:
            with self.subTest(fields=fields):
                index = find(self.mutants, fields[2], fields[3])[-1]
                named, problems = self.match(["\t".join(fields + ["why"])],
                                             {index: "survived"})
                self.assertEqual(problems, [])
                self.assertEqual(list(named), [index])

    def test_a_line_that_names_no_survivor_or_several_fails(self):
        twice = find(self.mutants, "if (a > 0) {", "if (a >= 0) {")
        cases = [
            ("the line changed", "core/label.cpp\tTwice\tif (a > 1) {\tif (a >= 1) {\twhy",
             {}, "stale, names no fault"),
            ("another function", "core/label.cpp\tLabel::Flags\tif (a > 0) {\tif (a >= 0) {\t"
             "why", {}, "stale, names no fault the rules plant (it is planted in Twice#1, "
             "Twice#2)"),
            ("no occurrence", "core/label.cpp\tTwice\tif (a > 0) {\tif (a >= 0) {\twhy", {},
             "ambiguous, names 2 faults (on lines 13, 16): write Twice#1 to Twice#2"),
            ("an occurrence too many", "core/label.cpp\tTwice#3\tif (a > 0) {\tif (a >= 0) {"
             "\twhy", {}, "stale, the function holds this fault 2 time(s)"),
            ("caught now", "core/label.cpp\tTwice#1\tif (a > 0) {\tif (a >= 0) {\twhy",
             {twice[0]: "caught"}, "stale, the tests catch this fault now"),
            ("does not compile", "core/label.cpp\tTwice#2\tif (a > 0) {\tif (a >= 0) {\twhy",
             {twice[1]: "stillborn"}, "stale, this fault does not compile"),
        ]
        for what, line, verdicts, problem in cases:
            with self.subTest(what):
                named, problems = self.match([line], verdicts)
                self.assertEqual(len(problems), 1)
                self.assertIn(problem, problems[0])

    def test_two_lines_arguing_one_fault_fail(self):
        line = "core/label.cpp\tTwice#1\tif (a > 0) {\tif (a >= 0) {\twhy"
        _, problems = self.match([line, line])
        self.assertEqual(len(problems), 1)
        self.assertIn("argues the fault that line 3 argues", problems[0])

    def test_a_fault_not_judged_leaves_its_line_unjudged(self):
        line = "core/label.cpp\tTwice#1\tif (a > 0) {\tif (a >= 0) {\twhy"
        self.assertEqual(self.match([line], {})[1], [])
        # Nor is a line of a folder that was not run, though it names nothing.
        self.assertEqual(self.match(["ui/x.cpp\tf\ta;\tb;\twhy"], {})[1], [])

    def test_a_line_not_written_in_five_fields_is_unreadable(self):
        cases = ["core/label.cpp | Twice | if (a > 0) { | if (a >= 0) { | why",
                 "core/label.cpp\tTwice#1\tif (a > 0) {\tif (a >= 0) {",
                 "core/label.cpp\tTwice#1\tif (a > 0) {\tif (a >= 0) {\t "]
        for line in cases:
            with self.subTest(line=line):
                argued, unreadable = argue(line)
                self.assertEqual(argued, [])
                self.assertEqual(unreadable, [
                    "line 3: not five fields parted by tabs (FILE, FUNCTION, ORIGINAL LINE, "
                    "MUTATED LINE, why)"])


COUNTED = """\
#include <cstddef>

namespace morvane {

bool AnyGiven(std::size_t count) {
    return count > 0;
}

}  // namespace morvane
"""


@unittest.skipUnless(shutil.which("ninja") and shutil.which("cmake"), "needs Ninja and CMake")
class SameCode(unittest.TestCase):
    """A fault compiled to the unmutated object's bytes is no fault at all: an unsigned count
    above zero is one that is not zero, and a compiler makes one program of both."""

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        source = self.folder / "src"
        (source / "core").mkdir(parents=True)
        (source / "core" / "count.cpp").write_text(COUNTED, encoding="utf-8")
        (source / "CMakeLists.txt").write_text(
            "cmake_minimum_required(VERSION 3.25)\nproject(counted CXX)\n"
            "add_library(counted STATIC core/count.cpp)\n", encoding="utf-8")
        build = self.folder / "build"
        subprocess.run(["cmake", "-S", str(source), "-B", str(build), "-G", "Ninja",
                        "-DCMAKE_CXX_FLAGS=-O1"], check=True, capture_output=True)
        subprocess.run(["ninja", "-C", str(build)], check=True, capture_output=True)
        self.worker = mutate.Worker.__new__(mutate.Worker)
        self.worker.folder, self.worker.source, self.worker.build = self.folder, source, build
        self.worker.objects, self.worker.unmutated_code = {}, {}
        self.mutants = mutate.plant_file("core/count.cpp", COUNTED)

    def judge(self, mutated):
        mutant = self.mutants[find(self.mutants, "return count > 0;", mutated)[0]]
        path = self.worker.source / mutant.path
        original = path.read_text(encoding="utf-8")
        self.worker.remember_unmutated_code(mutant.path)
        lines = original.split("\n")
        lines[mutant.line - 1] = mutant.mutated
        path.write_text("\n".join(lines), encoding="utf-8")
        try:
            return self.worker.same_code(mutant)
        finally:
            path.write_text(original, encoding="utf-8")

    def test_only_the_fault_of_the_same_program_is_the_same_code(self):
        self.assertEqual(self.worker.objects_of("core/count.cpp"),
                         ["CMakeFiles/counted.dir/core/count.cpp.o"])
        self.assertTrue(self.judge("return count != 0;"))
        self.assertFalse(self.judge("return count >= 0;"))
        self.assertFalse(self.judge("return count > 1;"))



THRESHOLD = """\
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Below this a value is rounding left over: zero.
constexpr double kNegligible = 1e-12;

double Kept(double value) {
    return std::fabs(value) <= kNegligible ? 0.0 : value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 0) {
        std::puts("7");
    }
    for (int i = 1; i < argc; ++i) {
        if (const char* equals = std::strchr(argv[i], '=')) {
            std::printf("%.17g\\n", Kept(std::strtod(equals + 1, nullptr)));
        }
    }
    return 0;
}
"""


class Reasons(unittest.TestCase):
    def test_a_reason_that_names_its_own_exception_is_refused(self):
        for why in ["only a file changed in between stops here", "Unless a desktop's dialog",
                    "a machine with other fonts", "which a sanitizer would see",
                    "a desktop's dialog shows there"]:
            self.assertIsNotNone(witness.reason_problem(why), why)
        self.assertIsNone(witness.reason_problem("a sum of counts is never below zero"))
        self.assertIsNone(witness.reason_problem("the commonly seen case"))


class Thresholds(unittest.TestCase):
    def test_each_number_of_both_lines_is_tried_at_and_beside_itself(self):
        constants = witness.line_constants("constexpr double kNegligible = 1e-12;  // 7",
                                           "constexpr double kNegligible = 2e-12;")
        self.assertEqual(constants, [1e-12, 2e-12])
        values = witness.threshold_values(constants)
        for value in [1e-12, 2e-12, 1e-12 * (1 - 1e-9), 2e-12 * (1 + 1e-9), 50 * (1 + 1e-12)]:
            self.assertIn(value, values)
        self.assertIn(999.0, witness.threshold_values([1000]))
        self.assertIn(1001.0, witness.threshold_values([1000]))
        self.assertEqual(witness.text_of(50.0), "50")
        self.assertEqual(witness.text_of(1e300), "1e300")

    def test_the_first_differing_line_is_named(self):
        old = {"status": 0, "out": b"a\nb\n", "err": b"", "files": {}}
        self.assertIsNone(witness.first_difference(old, dict(old)))
        self.assertIn("line 2: 'b' unmutated, 'c' with it",
                      witness.first_difference(old, dict(old, out=b"a\nc\n")))
        self.assertIn("exit status 0 unmutated, 1 with it",
                      witness.first_difference(old, dict(old, status=1)))
        self.assertIn("line 3", witness.first_difference(old, dict(old, out=b"a\nb\nmore\n")))


@unittest.skipUnless(shutil.which("ninja") and shutil.which("cmake"), "needs Ninja and CMake")
class Witness(unittest.TestCase):
    """A tolerance doubled is told apart by a value just above the old one; a text that no run
    prints is not."""

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        source = self.folder / "src"
        for name in ("calc", "tests"):
            (source / name).mkdir(parents=True)
        (source / "calc" / "negligible.cpp").write_text(THRESHOLD, encoding="utf-8")
        (source / "tests" / "describe.cpp").write_text("int main() { return 0; }\n",
                                                       encoding="utf-8")
        (source / "CMakeLists.txt").write_text(
            "cmake_minimum_required(VERSION 3.25)\nproject(negligible CXX)\n"
            "add_executable(morvane-calc calc/negligible.cpp)\n"
            "set_target_properties(morvane-calc PROPERTIES RUNTIME_OUTPUT_DIRECTORY cli)\n"
            "add_executable(morvane_chart_descriptions tests/describe.cpp)\n"
            "set_target_properties(morvane_chart_descriptions PROPERTIES "
            "RUNTIME_OUTPUT_DIRECTORY tests)\n", encoding="utf-8")
        build = self.folder / "build"
        subprocess.run(["cmake", "-S", str(source), "-B", str(build), "-G", "Ninja",
                        "-DCMAKE_CXX_FLAGS=-O1"], check=True, capture_output=True)
        subprocess.run(["ninja", "-C", str(build)], check=True, capture_output=True)
        self.worker = mutate.Worker.__new__(mutate.Worker)
        self.worker.folder, self.worker.source, self.worker.build = self.folder, source, build
        self.worker.objects, self.worker.unmutated_code = {}, {}
        self.mutants = mutate.plant_file("calc/negligible.cpp", THRESHOLD)
        scratch = self.folder / "scratch"
        scratch.mkdir()
        self.comparison = witness.Comparison(
            self.worker.keep_reference(witness.CORE_PROGRAMS), scratch)
        # Typical values alone do not come near the threshold.
        self.cases = [witness.calc("R1=10", "X1=0.5"), witness.Case("charts", (), "f=1\n")]

    def judge(self, original, mutated):
        mutant = self.mutants[find(self.mutants, original, mutated)[0]]
        return self.worker.witness(mutant, self.comparison, self.cases)

    def test_a_fault_that_changes_an_output_is_told_apart_with_its_input(self):
        verdict, (case, where) = self.judge("constexpr double kNegligible = 1e-12;",
                                            "constexpr double kNegligible = 2e-12;")
        self.assertEqual(verdict, "told")
        self.assertEqual(case.program, "calc")
        self.assertRegex(where, r"'0' with it")
        self.assertIn("with it", where)

    def test_a_fault_no_input_reaches_is_not_told(self):
        self.assertEqual(self.judge('std::puts("7");', 'std::puts("8");'), ("not told", None))
        self.assertEqual(self.judge("if (argc < 0) {", "if (argc <= 0) {"), ("not told", None))


if __name__ == "__main__":
    unittest.main()
