#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's views with a measured file's frequencies as the file wrote them (the range boxes,
the axes in the file's unit, the table, the downloaded Touchstone file) and its downloaded
pictures' captions naming the chosen solution and its design point, in a browser, with the
browsers and helpers of chart_check.py.

Usage: chart_saving_check.py PAGE chromium LANGUAGE MORVANE_CALC   (LANGUAGE: en-US or it-IT)"""
import pathlib
import re
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import chart_check  # noqa: E402  (its browsers and helpers; it reads the same arguments)


with_mark = chart_check.with_mark

# A file from 75.35 to 500 GHz: 75.35 times 1000 in doubles is 75349.99999999999, and 500 GHz
# in MHz the shortest text of a double writes "5e05".
GIGAHERTZ = b"# GHz S RI R 50\n75.35 0 0\n92.5 0.2 0.1\n500 0.5 0\n"


def svg_texts(svg):
    """The texts of an SVG picture, one after another, as a line wrapped in it reads."""
    return " ".join(re.findall(r"<text[^>]*>([^<]*)</text>", svg.decode()))


class SavingTest(chart_check.ChartTest):
    def save_touchstone(self):
        self.element("saveTouchstone").click()
        if chart_check.ENGINE == "chromium":
            return self.downloaded("morvane-s11.s1p")
        return self.kept_blob(0)[1]

    def test_a_gigahertz_file_reads_as_it_wrote_its_frequencies(self):
        self.calculate()
        self.open_by_key()
        self.open_measured(self.write_file("gigahertz.s1p", GIGAHERTZ))
        self.wait_until(lambda: self.element("removeMeasured").is_enabled(),
                        "the file was never read")
        self.assertEqual((self.element("rangeFrom").get_attribute("value"),
                          self.element("rangeTo").get_attribute("value")), ("75350", "500000"))
        texts = self.run_js("return [...document.querySelectorAll('#modulusChart text')]"
                            ".map((t) => t.textContent)")
        self.assertIn("f [GHz]", texts)
        self.assertNotIn("f [MHz]", texts)
        for label in ("100", "200", "500"):
            self.assertIn(label, texts)
        self.show_tab("table")
        first = self.run_js("return document.querySelector('.sweep-table tbody tr td')"
                            ".textContent")
        self.assertEqual(first, "75350")
        touchstone = self.save_touchstone().decode()
        for point in ("\n75350 ", "\n92500 ", "\n500000 "):
            self.assertIn(point, touchstone)

    def test_the_pictures_name_the_solution_and_where_it_was_designed(self):
        self.open_match()
        self.element("matchingSolutions").send_keys(chart_check.Keys.HOME)
        matching = svg_texts(self.save_image("svg"))
        for line in ("Progetto a f = 100.00 MHz", "Soluzione 1: rete a L, passa-basso",
                     "E12: 470.00 nH, 4.7000 pF; ROS 1.092",
                     "ROS fino a 2 da 86.692 MHz a 111.73 MHz"):
            self.assertIn(with_mark(line), matching)
        for control in ("Applica", "Copia soluzione"):
            self.assertNotIn(control, matching)
        for old in pathlib.Path(self.downloads.name).iterdir():
            old.unlink()
        self.browser.execute_script("window.keptBlobs.length = 0")
        self.show_tab("smith")
        smith = svg_texts(self.save_image("svg"))
        self.assertIn(with_mark("Percorso di adattamento: Soluzione 1: rete a L, passa-basso, "
                                "progettata a f = 100.00 MHz"), smith)
        self.assertIn("Z0 = 100 Ω", smith)


def load_tests(loader, tests, pattern):
    """Only this file's checks, not chart_check's, which run on their own."""
    names = [name for name in vars(SavingTest) if name.startswith("test_")]
    return unittest.TestSuite(SavingTest(name) for name in names)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
