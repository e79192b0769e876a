#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The chart's readouts, legend and labels in the page, and its views on a phone: the readout
as a small table in an area that keeps its height (what a screen reader gets: the sentence,
not the table), the marks' tooltips naming their frequency, the Smith chart's legend and the
squares at its paths' lowest-frequency ends, the measured path dashed as in the window; on an
emulated phone (Chromium: 390 x 844 at 3 device pixels a CSS pixel, touch): every target of
"Adattamento" 44 px high, every caption on the line of its box, hints that speak of taps (read
from the accessibility tree), and a picture downloaded at the device's pixels.

Usage: readout_check.py PAGE chromium LANGUAGE MORVANE_CALC   (LANGUAGE: en-US or it-IT)
       readout_check.py PAGE webkitgtk LANG MORVANE_CALC      (LANG: it_IT.UTF-8)"""
import pathlib
import re
import struct
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import chart_check  # noqa: E402  (its browsers, page and helpers; it reads the same arguments)

from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.select import Select  # noqa: E402

MARK = chart_check.MARK
ENGINE = chart_check.ENGINE
chromium_only = chart_check.chromium_only
with_mark = chart_check.with_mark

PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}

# A readout's table as the eye reads it: its heading and note, then each row's cells.
READOUT = """
const area = document.getElementById(arguments[0]);
const r = area.getBoundingClientRect();
return {height: r.height, hidden: area.getAttribute('aria-hidden'),
        heading: area.querySelector('.readout-heading')?.textContent ?? '',
        note: area.querySelector('.readout-note')?.textContent ?? '',
        rows: [...area.querySelectorAll('tr')].map(
            (row) => [...row.cells].map((cell) => cell.textContent))};
"""

# Every control of a panel a finger can meet, with the height of what it takes: a check box by
# its whole caption, a solution by its row.
TARGETS = """
return [...document.getElementById(arguments[0]).querySelectorAll(
        'button, input[type=text], select, label.check, [role=option]')]
    .filter((e) => e.getClientRects().length > 0)
    .map((e) => [e.id || e.textContent, e.getBoundingClientRect().height]);
"""

# Each caption beside the box it names: the middle of the caption within the box's height.
CAPTIONS = """
return [...document.getElementById(arguments[0]).querySelectorAll('label[for]')]
    .filter((e) => e.getClientRects().length > 0)
    .map((label) => {
        const c = label.getBoundingClientRect();
        const b = document.getElementById(label.htmlFor).getBoundingClientRect();
        return [label.textContent, (c.top + c.bottom) / 2, b.top, b.bottom, c.right <= b.left];
    });
"""


def png_size(data):
    """A PNG's width and height, from its header."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    return struct.unpack(">II", data[16:24])


class ReadoutTest(chart_check.ChartTest):
    def smith_after_the_road(self):
        self.calculate()
        self.open_by_key()
        self.show_tab("smith")
        self.wait_until(lambda: self.run_js(
            "return document.querySelectorAll('#smithChart circle[data-name]').length") == 4)

    def readout(self, name):
        return self.run_js(READOUT, name)

    def on_a_phone(self):
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", PHONE)
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                     {"enabled": True, "maxTouchPoints": 5})
        self.addCleanup(self.browser.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
        self.addCleanup(self.browser.execute_cdp_cmd, "Emulation.setTouchEmulationEnabled",
                        {"enabled": False})
        self.open_page()

    def tap_at(self, x, y):
        for kind in ("touchStart", "touchEnd"):
            self.browser.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": kind, "touchPoints": [{"x": x, "y": y}] if kind == "touchStart" else []})

    def accessible_texts(self):
        nodes = self.browser.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return [node.get("name", {}).get("value", "") for node in nodes
                if not node.get("ignored")]

    # The readouts.

    def test_the_smith_readout_is_a_table_in_an_area_that_keeps_its_height(self):
        self.smith_after_the_road()
        hint = self.readout("smithReadoutTable")
        self.assertEqual(hint["note"], "Punta un'impedenza o un percorso, o usa le frecce sulla "
                                       "carta, per leggerne i valori.")
        self.assertEqual(hint["rows"], [])
        chart = self.rect("smithChart")
        self.element("smithChart").click()
        self.element("smithChart").send_keys(Keys.LEFT)  # the first step: the calculated f
        self.wait_until(lambda: self.readout("smithReadoutTable")["heading"] != "")
        shown = self.readout("smithReadoutTable")
        self.assertEqual(shown["heading"], with_mark("f = 1.0000 MHz"))
        self.assertEqual(shown["rows"], [
            ["", "Zp", "Zs"],
            ["R + jX", with_mark("6.6667 Ω + j4.1888 Ω"), with_mark("30.000 Ω + j18.850 Ω")],
            ["|Γ|", with_mark("0.7662"), with_mark("0.3344")],
            ["∠Γ", with_mark("170.3°"), with_mark("123.4°")],
            ["ROS", with_mark("7.55"), with_mark("2.00")],
            ["perdita di ritorno", with_mark("2.31 dB"), with_mark("9.52 dB")]])
        self.assertEqual(shown["hidden"], "true")
        # Seven lines whatever it holds; the chart above has not moved.
        self.assertAlmostEqual(shown["height"], hint["height"], delta=0.5)
        self.assertEqual(self.rect("smithChart"), chart)
        # The sentence is what a screen reader hears, as it changes.
        self.assertTrue(self.text("smithReadout").startswith(
            chart_check.with_decimal_mark("f = 1.0000 MHz. Zp = ")))
        self.assertEqual(self.element("smithReadout").get_attribute("aria-live"), "polite")

    def test_the_plots_readout_keeps_its_height_too(self):
        self.calculate()
        self.open_by_key()
        hint = self.readout("frequencyReadoutTable")
        plot = self.rect("modulusChart")
        self.element("modulusChart").click()
        self.element("modulusChart").send_keys(Keys.RIGHT)
        self.wait_until(lambda: self.readout("frequencyReadoutTable")["rows"] != [])
        shown = self.readout("frequencyReadoutTable")
        self.assertEqual(shown["rows"][0], ["", "Zp", "Zs"])
        self.assertEqual([row[0] for row in shown["rows"][1:]], ["|Z|", "φ"])
        self.assertAlmostEqual(shown["height"], hint["height"], delta=0.5)
        self.assertEqual(self.rect("modulusChart"), plot)

    def test_a_marks_tooltip_names_its_frequency(self):
        self.smith_after_the_road()
        tooltip = self.run_js("return document.querySelector("
                              "'#smithChart circle[data-name=Z1] > title').textContent")
        self.assertEqual(tooltip, with_mark(
            "Z1 a f = 1.0000 MHz\nR + jX: 10.000 Ω + j6.2832 Ω\n|Γ|: 0.6712\n∠Γ: 165.1°\n"
            "ROS: 5.08\nperdita di ritorno: 3.46 dB"))

    # The legend and the paths.

    def legend(self):
        return self.run_js(
            "return [...document.querySelectorAll('#smithLegend li')].map((item) =>"
            " [item.dataset.kind, item.textContent,"
            "  item.querySelector('line')?.getAttribute('stroke-dasharray') ?? 'square']);")

    def test_the_legend_names_every_path_and_where_each_starts(self):
        self.smith_after_the_road()
        self.assertEqual(self.legend(), [
            ["path", "Zp, parallelo", "none"], ["path", "Zs, serie", "none"],
            ["lowestFrequency", with_mark("inizio, a f = 100.00 kHz"), "square"]])
        ends = self.run_js("return [...document.querySelectorAll('#smithChart .path-end')]"
                           ".map((e) => e.getAttribute('stroke'))")
        self.assertEqual(ends, ["rgb(0,90,170)", "rgb(200,80,0)"])
        # Each square at its path's first point: the sweep's lowest frequency.
        starts = self.run_js(
            "return [...document.querySelectorAll('#smithChart path.path')].map((p) => {"
            " const m = /^M([-\\d.]+) ([-\\d.]+)/.exec(p.getAttribute('d'));"
            " return [Number(m[1]), Number(m[2])]; })")
        squares = self.run_js(
            "return [...document.querySelectorAll('#smithChart .path-end')].map((e) =>"
            " [Number(e.getAttribute('x')) + 3.5, Number(e.getAttribute('y')) + 3.5])")
        for start, square in zip(starts, squares):
            self.assertAlmostEqual(start[0], square[0], delta=0.02)
            self.assertAlmostEqual(start[1], square[1], delta=0.02)

    def test_the_measured_path_is_dashed_as_in_the_window(self):
        antenna = self.write_file("antenna.s1p", chart_check.ANTENNA)
        self.smith_after_the_road()
        self.open_measured(antenna)
        self.wait_until(lambda: self.element("removeMeasured").is_enabled(),
                        "the file was never read")
        self.wait_until(lambda: len(self.legend()) == 4)
        self.assertEqual(self.legend(), [
            ["path", "Zp, parallelo", "none"], ["path", "Zs, serie", "none"],
            ["measuredPath", "Z1 misurata, antenna.s1p", "6 3"],
            ["lowestFrequency", with_mark("inizio, a f = 1.0000 MHz"), "square"]])
        dashes = self.run_js(
            "return [...document.querySelectorAll('#smithChart path.path')].map((p) =>"
            " [p.getAttribute('class'), p.getAttribute('stroke-dasharray')])")
        self.assertEqual(dashes, [["path trace-parallel", "none"], ["path trace-series", "none"],
                                  ["path trace-z1", "6 3"]])

    # On a phone.

    @chromium_only
    def test_on_a_phone_the_dipole_ends_with_its_e24_network_and_its_swr(self):
        """The dipole's job on a phone, by taps, with nothing typed in the form: the file
        opened, f typed in "Adattamento", the first L network tapped; its E24 parts and band
        are morvane-calc's for --adatta Z1 f=7.1 Z1=dipolo40m.s1p, and "ROS" draws the
        antenna's SWR and the network's across the whole file."""
        self.on_a_phone()
        self.element("openCharts").click()
        self.open_measured(chart_check.ChartTest.DIPOLE)
        self.wait_for_file()
        self.show_tab("matching")
        self.type_into("designFrequency", "7.1")
        self.element("designFrequency").send_keys(Keys.ENTER)
        self.wait_until(lambda: self.run_js(
            "return document.querySelectorAll('#matchingSolutions [role=option]').length") > 0)
        self.element("solution0").click()
        lines = self.text("matchingLines")
        self.assertIn(with_mark("E24: 360.00 pF, 430.00 nH; ROS 1.016"), lines)
        self.assertIn(with_mark("ROS fino a 2 da 6.9108 MHz a 7.2899 MHz"), lines)
        self.show_tab("swr")
        legend = self.run_js("return [...document.querySelectorAll('#swrChart .legend text')]"
                             ".map((t) => t.textContent)")
        self.assertEqual(legend, ["Z1 misurata", "rete, valori esatti", "rete, valori E24",
                                  "f di progetto"])
        self.assertEqual(self.run_js("return document.querySelectorAll('#swrChart .curve')"
                                     ".length"), 3)
        # The plot fits the phone's width: nothing of it is cut off at the side.
        width = self.run_js("return document.getElementById('swrChart')"
                            ".getBoundingClientRect().right")
        self.assertLessEqual(width, 390)

    @chromium_only
    def test_on_a_phone_every_target_of_adattamento_is_44_px_high(self):
        self.on_a_phone()
        self.calculate()
        self.element("openCharts").click()
        self.show_tab("matching")
        Select(self.element("matchedLoad")).select_by_index(1)
        self.wait_until(lambda: self.run_js(
            "return document.querySelectorAll('#matchingSolutions [role=option]').length") > 0)
        targets = self.run_js(TARGETS, "matchingPanel")
        names = [name for name, _ in targets]
        for name in ("matchedLoad", "designFrequency", "sourceResistance", "sourceReactance",
                     "loadedQ", "stubImpedance", "stubVelocityFactor", "applyMatching",
                     "copySolution", "solution0"):
            self.assertIn(name, names)
        self.assertEqual(len([name for name in names if name.startswith("solution")]),
                         self.run_js("return document.querySelectorAll("
                                     "'#matchingSolutions [role=option]').length"))
        small = [(name, height) for name, height in targets if height < 44]
        self.assertEqual(small, [])

    @chromium_only
    def test_on_a_phone_each_caption_stays_on_the_line_of_its_box(self):
        self.on_a_phone()
        self.calculate()
        self.element("openCharts").click()
        for view, captions in (("matching", ["Carico", "f", "Z0", "X0", "Q", "Zc", "VF"]),
                               ("smith", ["Z0"])):
            with self.subTest(view=view):
                self.show_tab(view)
                placed = self.run_js(CAPTIONS, f"{view}Panel")
                self.assertEqual([caption for caption, *_ in placed], captions)
                for caption, middle, top, bottom, before in placed:
                    self.assertTrue(top <= middle <= bottom, f"{caption} beside its box")
                    self.assertTrue(before, f"{caption} before its box")
        for caption, middle, top, bottom, before in self.run_js(CAPTIONS, "rangeRow"):
            self.assertTrue(top <= middle <= bottom and before, caption)

    @chromium_only
    def test_on_a_touch_screen_the_hints_speak_of_taps(self):
        self.on_a_phone()
        self.element("openCharts").click()
        note = "Nessun calcolo da mostrare: tocca Calcola nel modulo di Morvane."
        self.assertIn(note, self.accessible_texts())
        self.calculate()
        antenna = self.write_file("antenna.s1p", chart_check.ANTENNA)
        self.open_measured(antenna)
        self.wait_until(lambda: self.element("removeMeasured").is_enabled(),
                        "the file was never read")
        shown = []
        for view in ("frequency", "smith", "matching"):
            self.show_tab(view)
            shown += self.accessible_texts()
        texts = "\n".join(shown)
        for hint in ("Tocca una curva, o fai scorrere il dito sul grafico, per leggere i "
                     "valori di un punto.",
                     "Tocca un'impedenza o un percorso, o fai scorrere il dito sulla carta, per "
                     "leggerne i valori.",
                     "Per progettare a un altro punto del file, toccalo in «Modulo e fase» o "
                     "nella «Carta di Smith»."):
            self.assertIn(hint, texts)
        for pointer in ("Punta", "usa le frecce", "con le frecce", "premi Calcola",
                        "finestra di Morvane"):
            self.assertNotIn(pointer, texts)
        # A tap on the plots reads a point; its table says so, in taps' terms no more.
        self.show_tab("frequency")
        self.run_js("document.getElementById('modulusChart').scrollIntoView()")
        box = self.run_js("const r = document.querySelector('#modulusChart rect')"
                          ".getBoundingClientRect(); return [r.left, r.top, r.width];")
        self.tap_at(box[0] + box[2] / 2, box[1] + 20)
        self.wait_until(lambda: self.readout("frequencyReadoutTable")["heading"] != "")

    @chromium_only
    def test_on_a_phone_the_widest_readout_is_seen_whole(self):
        self.on_a_phone()
        self.calculate()
        self.element("openCharts").click()
        antenna = self.write_file("antenna.s1p", chart_check.ANTENNA)
        self.open_measured(antenna)
        self.wait_until(lambda: self.element("removeMeasured").is_enabled(),
                        "the file was never read")
        self.show_tab("smith")
        hint = self.readout("smithReadoutTable")
        self.element("smithChart").send_keys(Keys.LEFT)
        self.wait_until(lambda: self.readout("smithReadoutTable")["rows"] != [])
        shown = self.readout("smithReadoutTable")
        self.assertEqual(shown["rows"][0], ["", "Zp", "Zs", "Z1 misurata"])
        self.assertAlmostEqual(shown["height"], hint["height"], delta=0.5)
        cut = self.run_js("const a = document.getElementById('smithReadoutTable');"
                          "return [a.scrollWidth - a.clientWidth, a.scrollHeight - a.clientHeight,"
                          " document.documentElement.scrollWidth];")
        self.assertEqual(cut, [0, 0, 390])

    @chromium_only
    def test_on_a_phone_the_picture_has_the_devices_pixels(self):
        self.on_a_phone()
        self.calculate()
        self.element("openCharts").click()
        self.show_tab("smith")
        Select(self.element("imageFormat")).select_by_value("svg")
        self.element("saveImage").click()
        self.wait_until(lambda: self.run_js("return window.keptBlobs.length") == 1)
        svg = self.kept_blob(0)[1].decode()
        width, height = (int(re.search(f' {side}="(\\d+)"', svg).group(1))
                         for side in ("width", "height"))
        # The Smith chart spans the phone's column.
        self.assertEqual(width, self.run_js(
            "return Number(document.getElementById('smithChart').getAttribute('width'))"))
        Select(self.element("imageFormat")).select_by_value("png")
        self.element("saveImage").click()
        self.wait_until(lambda: self.run_js("return window.keptBlobs.length") == 2)
        kind, png = self.kept_blob(1)
        self.assertEqual(kind, "image/png")
        self.assertEqual(png_size(png), (3 * width, 3 * height))


# This file's checks alone, not chart_check's that it builds on.
for name in dir(chart_check.ChartTest):
    if name.startswith("test_"):
        setattr(ReadoutTest, name, None)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
