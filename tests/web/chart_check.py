#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The chart window's views in the web page, in a browser, opened from disk: opened by Ctrl+G
and by "Grafico in frequenza…", beside the form or under it, the tabs, the resonances of an LC
trap, the range's and Z0's messages, the readout by keyboard, by pointer and by touch, the table
against morvane-calc's rows, the downloaded CSV against morvane-calc --csv byte for byte, the
pictures, a measured load opened from a Touchstone file (before any Calcola too, and a file that
cannot be read) and its Touchstone download, matching networks at the chosen point of that file,
the phone's column, and the names and descriptions a screen reader gets (Chromium's
accessibility tree).

Usage: chart_check.py PAGE chromium LANGUAGE MORVANE_CALC   (LANGUAGE: en-US or it-IT)
       chart_check.py PAGE webkitgtk LANG MORVANE_CALC      (LANG: it_IT.UTF-8)"""
import base64
import math
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import page_check  # noqa: E402  (its browsers and display; it reads the same arguments)

from selenium.common.exceptions import StaleElementReferenceException  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.select import Select  # noqa: E402

PAGE = pathlib.Path(sys.argv[1]).resolve()
ENGINE = sys.argv[2]
LANGUAGE = sys.argv[3]
CALC = sys.argv[4]
MARK = "," if LANGUAGE.startswith("it") else "."

chromium_only = unittest.skipUnless(ENGINE == "chromium", "needs Chromium's DevTools protocol")

ROAD = (("Text5", "1"), ("Text1", "10"), ("Text2", "1"), ("Text3", "20"), ("Text4", "2"))
ROAD_QUANTITIES = ["R1=10", "L1=1", "R2=20", "L2=2"]

# A load measured at four points, and one whose frequencies fall.
ANTENNA = b"! an antenna\n# MHz Z RI R 50\n1 0.6 -0.8\n2 1 0\n3 0.6 0.8\n4 3 0\n"
FALLING = b"# MHZ Z RI R 50\n2 50 0\n1 30 40\n"


def with_mark(text):
    return text.replace(".", MARK)


def with_decimal_mark(text):
    """A text whose sentences end in full stops: only the numbers' points change."""
    return re.sub(r"(?<=\d)\.(?=\d)", MARK, text)


def run_calc(*arguments, folder=None):
    """morvane-calc's output; its table in the decimal mark of the page's language."""
    regional = "it_IT.UTF-8" if MARK == "," else "C.UTF-8"
    return subprocess.run([CALC, *arguments], check=True, capture_output=True, cwd=folder,
                          env={**os.environ, "LC_ALL": regional}).stdout


# The page hands every download to the browser as a Blob: the check keeps each one, so that
# what the page gave is read back where a browser saves no file (WebKitGTK's MiniBrowser).
KEEP_BLOBS = """
window.keptBlobs = [];
const made = URL.createObjectURL;
URL.createObjectURL = (blob) => { window.keptBlobs.push(blob); return made(blob); };
"""

READ_BLOB = """
const done = arguments[arguments.length - 1];
const blob = window.keptBlobs[arguments[0]];
blob.arrayBuffer().then((buffer) => {
    let text = '';
    for (const byte of new Uint8Array(buffer)) { text += String.fromCharCode(byte); }
    done([blob.type, btoa(text)]);
});
"""


# The table's rows as a user scrolls through it: the page holds those in sight and their
# neighbours, each with its place in the whole table.
READ_TABLE = """
const done = arguments[arguments.length - 1];
const scroller = document.querySelector('.sweep-table');
const rows = new Map();
const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
(async () => {
    for (let top = 0; ; top += scroller.clientHeight) {
        scroller.scrollTop = top;
        await frame();
        for (const row of scroller.querySelectorAll('tbody tr[aria-rowindex]')) {
            rows.set(Number(row.getAttribute('aria-rowindex')),
                     [...row.cells].map((cell) => cell.textContent));
        }
        if (scroller.scrollTop + scroller.clientHeight >= scroller.scrollHeight) { break; }
    }
    done([...rows.keys()].sort((a, b) => a - b).map((index) => rows.get(index)));
})();
"""


class ChartTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory()
        if ENGINE == "chromium":
            cls.display = None
            cls.browser = page_check.start_chromium()
            cls.browser.execute_cdp_cmd("Browser.setDownloadBehavior", {
                "behavior": "allow", "downloadPath": cls.downloads.name})
        else:
            cls.display = page_check.OwnDisplay()
            try:
                cls.browser = page_check.start_webkitgtk(cls.display)
            except BaseException:
                cls.display.close()
                raise

        cls.files = tempfile.TemporaryDirectory()

    @classmethod
    def tearDownClass(cls):
        try:
            cls.browser.quit()
        finally:
            if cls.display is not None:
                cls.display.close()
            cls.downloads.cleanup()
            cls.files.cleanup()

    def setUp(self):
        # Each download under its own name, not beside one of an earlier check.
        for old in pathlib.Path(self.downloads.name).iterdir():
            old.unlink()
        self.set_width(1280)
        self.open_page()

    def set_width(self, width):
        self.browser.set_window_size(width, 1000)
        self.wait_until(lambda: self.run_js("return window.innerWidth") <= width)

    def open_page(self):
        self.browser.get(PAGE.as_uri())
        self.wait_until(lambda: self.run_js(
            "return document.documentElement.dataset.ready === 'true'"), "the page never started")
        self.run_js(KEEP_BLOBS)

    def run_js(self, script, *arguments):
        return self.browser.execute_script(script, *arguments)

    def wait_until(self, condition, failure="", seconds=10):
        deadline = time.monotonic() + seconds
        while not self.holds(condition):
            if time.monotonic() > deadline:
                self.fail(failure or "waited in vain")
            time.sleep(0.05)

    @staticmethod
    def holds(condition):
        # The page redraws a view whole: an element found just before that is gone when read,
        # and the condition does not hold yet.
        try:
            return condition()
        except StaleElementReferenceException:
            return False

    def element(self, name):
        return self.browser.find_element(By.ID, name)

    def text(self, name):
        return self.run_js("return arguments[0].textContent", self.element(name))

    def type_into(self, name, text):
        box = self.element(name)
        box.clear()
        if text:  # WebKitGTK's driver refuses to send no keys
            box.send_keys(text)

    def calculate(self, entries=ROAD):
        for name, text in entries:
            self.type_into(name, text)
        self.element("Command1").click()

    def calculate_trap(self):
        # Z2 a capacitor: unchecking R2,L2 switches it, as in the window.
        self.element("Check3").find_element(By.TAG_NAME, "input").click()
        self.calculate((("Text5", "15"), ("Text1", "0"), ("Text2", "1"), ("Text3", "0"),
                        ("Text7", "100")))

    def open_by_key(self):
        self.element("Text5").send_keys(Keys.CONTROL, "g")
        self.wait_until(lambda: self.element("chartWindow").is_displayed(),
                        "Ctrl+G opened no views")

    def focused_id(self):
        return self.run_js("return document.activeElement.id")

    def rect(self, name):
        return self.run_js("const r = arguments[0].getBoundingClientRect();"
                           "return [r.left, r.top, r.right, r.bottom];", self.element(name))

    def show_tab(self, view):
        self.element(f"{view}Tab").click()

    def message(self):
        self.wait_until(lambda: self.element("message").is_displayed(), "no message shown")
        text = self.text("messageText")
        self.element("messageOk").click()
        self.wait_until(lambda: not self.element("message").is_displayed(), "the message stayed")
        return text

    def kept_blob(self, index):
        kind, data = self.browser.execute_async_script(READ_BLOB, index)
        return kind, base64.b64decode(data)

    def downloaded(self, name):
        path = pathlib.Path(self.downloads.name) / name
        self.wait_until(path.exists, f"{name} was never downloaded")
        return path.read_bytes()

    # Opening, tabs and where the views stand.

    def test_views_open_by_ctrl_g_and_by_their_control(self):
        for way in ("key", "control"):
            with self.subTest(way=way):
                self.open_page()
                self.assertFalse(self.element("chartWindow").is_displayed())
                self.assertEqual(self.text("openCharts"), "Grafico in frequenza…")
                if way == "key":
                    self.open_by_key()
                else:
                    self.element("openCharts").click()
                self.assertEqual(self.focused_id(), "frequencyTab")
                tabs = self.run_js("return [...document.querySelectorAll('#chartTabs > *')]"
                                   ".map((t) => [t.getAttribute('role'), t.textContent])")
                self.assertEqual(tabs, [["tab", "Modulo e fase"], ["tab", "Carta di Smith"],
                                        ["tab", "Tabella"], ["tab", "Adattamento"],
                                        ["tab", "Linea"], ["tab", "ROS"]])
                for view, shown in (("smith", "smithChart"), ("table", "tableNote"),
                                    ("matching", "matchingNote"), ("line", "lineNote"),
                                    ("frequency", "frequencyNote")):
                    self.show_tab(view)
                    self.assertTrue(self.element(f"{view}Panel").is_displayed())
                    self.assertTrue(self.element(shown).is_displayed())
                    self.assertEqual(self.element(f"{view}Tab").get_attribute("aria-selected"),
                                     "true")

    def test_arrow_keys_move_between_the_tabs(self):
        self.open_by_key()
        for key, expected in ((Keys.ARROW_RIGHT, "smithTab"), (Keys.ARROW_RIGHT, "tableTab"),
                              (Keys.ARROW_RIGHT, "matchingTab"), (Keys.ARROW_RIGHT, "lineTab"),
                              (Keys.ARROW_RIGHT, "swrTab"), (Keys.ARROW_RIGHT, "frequencyTab"),
                              (Keys.ARROW_LEFT, "swrTab"), (Keys.HOME, "frequencyTab"),
                              (Keys.END, "swrTab")):
            self.browser.switch_to.active_element.send_keys(key)
            self.assertEqual(self.focused_id(), expected)
            self.assertTrue(self.element(expected.replace("Tab", "Panel")).is_displayed())

    def test_without_a_calculation_the_views_say_so(self):
        self.open_by_key()
        note = "Nessun calcolo da mostrare: premi Calcola nella finestra di Morvane."
        self.assertEqual(self.text("frequencyNote"), note)
        self.assertFalse(self.element("saveData").is_enabled())
        self.show_tab("matching")
        self.assertEqual(self.text("matchingNote"), note)
        self.assertFalse(self.element("matchingPage").is_displayed())

    def test_the_views_stand_beside_a_wide_form_and_under_a_narrow_one(self):
        for width, beside in ((1280, True), (800, False), (500, False)):
            with self.subTest(width=width):
                self.set_width(width)
                self.open_page()
                self.calculate()
                self.open_by_key()
                form = self.rect("Form1")
                views = self.rect("chartWindow")
                if beside:
                    self.assertEqual(form[:3], [0, 0, 662])
                    self.assertGreaterEqual(views[0], form[2])
                    self.assertLess(views[1], form[3])
                else:
                    self.assertGreaterEqual(views[1], form[3])
                self.assertLessEqual(self.run_js("return document.documentElement.scrollWidth"),
                                     self.run_js("return window.innerWidth"))

    # What the views show after a Calcola.

    def test_an_lc_trap_resonates_in_both_connections(self):
        self.calculate_trap()
        self.open_by_key()
        self.assertEqual(self.text("resonances"),
                         with_mark("Risonanza serie: 15.915 MHz\nRisonanza parallelo: 15.915 MHz"))
        self.assertEqual(self.element("rangeFrom").get_attribute("value"), "1.5")
        self.assertEqual(self.element("rangeTo").get_attribute("value"), "150")
        for plot in ("modulusChart", "phaseChart"):
            markers = self.run_js(
                "return [...arguments[0].querySelectorAll('.marker')].map((m) => m.classList[1])",
                self.element(plot))
            self.assertEqual(sorted(markers), ["calculated", "resonance", "resonance"])
            # Each resonance is dotted where its connection's curve crosses it.
            dots = self.run_js("return [...arguments[0].querySelectorAll('circle[r=\"3.5\"]')]"
                               ".filter((dot) => !dot.closest('.legend')).length",
                               self.element(plot))
            self.assertEqual(dots, 2)
        legend = self.run_js("return [...document.querySelectorAll('#modulusChart .legend text')]"
                             ".map((t) => t.textContent)")
        self.assertEqual(legend, ["|Zp| parallelo", "|Zs| serie", "f calcolata",
                                  "risonanza parallelo", "risonanza serie"])

    def test_the_views_follow_each_calcola_that_succeeds(self):
        self.calculate()
        self.open_by_key()
        ticks = "return [...document.querySelectorAll('#modulusChart text')].map((t) => t.textContent)"
        self.assertIn(with_mark("0.2"), self.run_js(ticks))
        self.calculate_trap()
        self.assertEqual(self.element("rangeFrom").get_attribute("value"), "1.5")
        self.assertIn("50", self.run_js(ticks))
        # A Calcola that a message stops leaves the views as they were.
        self.type_into("Text5", "x")
        self.element("Command1").click()
        self.message()
        self.assertEqual(self.element("rangeFrom").get_attribute("value"), "1.5")
        self.assertTrue(self.text("resonances").startswith("Risonanza serie"))

    def test_range_and_z0_are_read_with_the_windows_messages(self):
        self.calculate()
        self.open_by_key()
        cases = (("", "10", True, "Hai dimenticato di scrivere l'inizio dell'intervallo in MHz"),
                 ("1", "x", True, "Errore di inserimento dati per la fine dell'intervallo. Puoi "
                  "scrivere soltanto numeri razionali con il punto come separatore decimale, "
                  "anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"),
                 ("0", "10", True, "In scala logaritmica l'intervallo comincia sopra zero."),
                 ("-1", "10", False, "L'intervallo non può cominciare sotto zero."),
                 ("5", "2", True, "L'inizio dell'intervallo deve essere minore della fine."))
        for start, end, logarithmic, expected in cases:
            with self.subTest(start=start, end=end):
                box = self.element("logarithmicScale")
                if box.is_selected() != logarithmic:
                    box.click()
                    if self.element("message").is_displayed():
                        self.element("messageOk").click()
                self.type_into("rangeFrom", start)
                self.type_into("rangeTo", end)
                self.element("applyRange").click()
                self.assertEqual(self.message(), expected)
        self.show_tab("smith")
        # By Applica, and by Enter in the box.
        for text, expected, press in (
                ("", "Hai dimenticato di scrivere l'impedenza di riferimento Z0 in ohm", False),
                ("0", "Z0 deve essere maggiore di zero.", True)):
            self.type_into("referenceImpedance", text)
            if press:
                self.element("referenceImpedance").send_keys(Keys.ENTER)
            else:
                self.element("applyReference").click()
            self.assertEqual(self.message(), expected)
        self.type_into("referenceImpedance", "100")
        self.element("applyReference").click()
        description = self.text("smithDescription")
        self.assertTrue(description.startswith("Z0 = 100 Ω. Z1 = "), description)

    # The readout.

    def test_the_readout_follows_the_keys_on_a_focused_plot(self):
        self.calculate()
        self.open_by_key()
        hint = "Punta una curva, o usa le frecce sul grafico, per leggere i valori di un punto."
        self.assertEqual(self.text("frequencyReadout"), hint)
        self.assertEqual(self.element("frequencyReadout").get_attribute("aria-live"), "polite")
        plot = self.element("modulusChart")
        self.run_js("arguments[0].focus()", plot)
        # The first step starts at the calculated f.
        for key, expected in (
                (Keys.ARROW_RIGHT, "f = 1.0000 MHz: |Zp| = 7.8734 Ω, φp = 32.1°; "
                                   "|Zs| = 35.430 Ω, φs = 32.1°"),
                (Keys.END, "f = 10.000 MHz: "),
                (Keys.HOME, "f = 100.00 kHz: "),
                (Keys.ARROW_LEFT, "f = 100.00 kHz: ")):
            plot.send_keys(key)
            self.assertTrue(self.text("frequencyReadout").startswith(with_mark(expected)),
                            self.text("frequencyReadout"))
        # The Smith chart reads the same point, its reflection against Z0.
        self.show_tab("smith")
        self.assertTrue(self.text("smithReadout").startswith(f"f = 100{MARK}00 kHz. Zp = "),
                        self.text("smithReadout"))
        self.assertIn("|Γ| = ", self.text("smithReadout"))

    def test_the_pointer_reads_the_nearest_point(self):
        self.calculate()
        self.open_by_key()
        plot = self.element("modulusChart")
        area = self.run_js("const r = arguments[0].querySelector('rect')"
                           ".getBoundingClientRect(); return [r.width, r.height];", plot)
        ActionChains(self.browser).move_to_element(plot).perform()
        ActionChains(self.browser).move_by_offset(int(area[0] * 0.25), 0).perform()
        self.assertTrue(self.text("frequencyReadout").startswith("f = "),
                        self.text("frequencyReadout"))
        self.assertNotIn(with_mark("f = 1.0000 MHz"), self.text("frequencyReadout"))

    # The table and the downloads.

    def test_the_table_is_morvane_calcs_rows_in_the_decimal_mark(self):
        self.calculate()
        self.open_by_key()
        self.show_tab("table")
        header = self.run_js("return [...document.querySelectorAll('#sweepTable th')]"
                             ".map((c) => c.textContent)")
        self.assertEqual(header, ["f [MHz]", "Rp [Ω]", "Xp [Ω]", "|Zp| [Ω]", "φp [°]", "Rs [Ω]",
                                  "Xs [Ω]", "|Zs| [Ω]", "φs [°]", "Messaggio"])
        self.assertEqual(self.element("sweepTable").get_attribute("aria-rowcount"), "1002")
        rows = self.browser.execute_async_script(READ_TABLE)
        printed = run_calc("f=0.1:10:1001:log", *ROAD_QUANTITIES).decode().splitlines()[1:]
        self.assertEqual(len(printed), 1001)
        self.assertEqual(len(rows), 1001)
        for row, line in zip(rows, printed):
            columns = line.split()
            del columns[1:3]  # X1, X2
            columns[0] = with_mark(columns[0])
            self.assertEqual(row, columns + [""])
        self.assertEqual(rows[500][0], "1")

    def save_data(self):
        self.element("saveData").click()
        if ENGINE == "chromium":
            return self.downloaded("morvane-dati.csv")
        kind, data = self.kept_blob(0)
        self.assertEqual(kind, "text/csv")
        return data

    def test_the_downloaded_csv_is_morvane_calcs_byte_for_byte(self):
        self.calculate()
        self.open_by_key()
        expected = run_calc("--csv", "f=0.1:10:1001:log", *ROAD_QUANTITIES)
        self.assertEqual(expected.count(b"\n"), 1002)
        self.assertEqual(self.save_data(), expected)

    def test_a_chosen_linear_range_downloads_as_morvane_calc_sweeps_it(self):
        self.calculate()
        self.open_by_key()
        self.type_into("rangeFrom", "0.5")
        self.type_into("rangeTo", "2.5")
        self.element("logarithmicScale").click()
        self.assertFalse(self.element("logarithmicScale").is_selected())
        self.assertEqual(self.save_data(), run_calc("--csv", "f=0.5:2.5:1001", *ROAD_QUANTITIES))

    def save_image(self, kind):
        self.run_js("document.getElementById('imageFormat').value = arguments[0]", kind)
        self.element("saveImage").click()
        if ENGINE == "chromium":
            return self.downloaded(f"morvane-grafico.{kind}")
        self.wait_until(lambda: self.run_js("return window.keptBlobs.length") > 0,
                        "no picture was made")
        return self.kept_blob(0)[1]

    def test_the_lists_beside_the_files_buttons_are_named_and_read_as_the_windows_filters(self):
        self.open_by_key()
        lists = {
            "imageFormat": ("Formato dell'immagine",
                            ["Immagine PNG (*.png)", "Immagine SVG (*.svg)"]),
            "measuredImpedance": ("Impedenza misurata", ["Z1 misurata", "Z2 misurata"]),
            # With the load behind a chosen solution, while there is one.
            "touchstoneConnection": ("Connessione del file Touchstone",
                                     ["S11 del parallelo", "S11 della serie",
                                      "S11 del carico con la rete scelta, valori esatti",
                                      "S11 del carico con la rete scelta, valori E24"]),
        }
        for name, (spoken, items) in lists.items():
            with self.subTest(name):
                element = self.element(name)
                self.assertEqual(element.accessible_name, spoken)
                self.assertEqual([option.text for option in Select(element).options], items)

    def test_the_shown_view_downloads_as_svg_with_its_caption(self):
        self.calculate_trap()
        self.open_by_key()
        svg = self.save_image("svg").decode()
        self.assertIn('font-family="Liberation Sans, Arial, Helvetica, sans-serif"', svg)
        self.assertIn("@font-face", svg)
        self.assertIn("<title>Morvane: grafico – Modulo e fase</title>", svg)
        for line in ("Risonanza serie: 15.915 MHz", "Risonanza parallelo: 15.915 MHz",
                     "Da 1.5000 MHz a 150.00 MHz, 1001 punti a rapporto costante"):
            self.assertIn(f">{with_mark(line)}</text>", svg)
        self.assertIn(">|Zp| parallelo</text>", svg)

    def test_the_smith_chart_downloads_as_png(self):
        self.calculate()
        self.open_by_key()
        self.show_tab("smith")
        png = self.save_image("png")
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        width = int.from_bytes(png[16:20], "big")
        self.assertEqual(width, self.run_js("return Number(document.getElementById('smithChart')"
                                            ".getAttribute('width'))"))

    # "Adattamento".

    MATCH = (("Text5", "100"), ("Text1", "1000"), ("Text2", "0"), ("Text3", "1"), ("Text4", "0"))
    SPOKEN_FIRST = ("Soluzione 1: rete a L, passa-basso: L in serie 477.46 nH, C in derivazione "
                    "4.7746 pF. E12: 470.00 nH, 4.7000 pF; ROS 1.092. E24: 470.00 nH, 4.7000 pF; "
                    "ROS 1.092. ROS fino a 2 da 86.692 MHz a 111.73 MHz. Passa la continua "
                    "(passa-basso).")

    def open_match(self):
        """100 ohm to 1000 ohm at 100 MHz, matched against Z0 = 100 ohm on Z1."""
        self.calculate(self.MATCH)
        self.open_by_key()
        self.show_tab("smith")
        self.type_into("referenceImpedance", "100")
        self.element("referenceImpedance").send_keys(Keys.ENTER)
        self.show_tab("matching")
        Select(self.element("matchedLoad")).select_by_visible_text("Z1")
        self.type_into("sourceResistance", "100")
        self.element("sourceResistance").send_keys(Keys.ENTER)

    def options(self):
        return self.run_js("return [...document.querySelectorAll('#matchingSolutions li')]"
                           ".map((o) => [o.textContent, o.getAttribute('aria-selected')])")

    def test_a_matching_network_chosen_by_keyboard_draws_its_path(self):
        self.open_match()
        self.assertEqual(self.text("matchingHeader"), with_mark(
            "Carico a 100.00 MHz: Z1 = 1.0000 kΩ + j0 Ω\nSorgente: Z0 = 100.00 Ω + j0 Ω"))
        self.assertEqual(self.options(), [["Soluzione 1: rete a L, passa-basso", "false"],
                                          ["Soluzione 2: rete a L, passa-alto", "false"]])
        self.assertEqual(self.text("matchingLines"),
                         "Scegli una soluzione nell'elenco per vederne lo schema e il percorso "
                         "sulla carta di Smith.")
        self.assertFalse(self.element("copySolution").is_enabled())
        self.element("matchingSolutions").send_keys(Keys.HOME)
        self.assertEqual([selected for _, selected in self.options()], ["true", "false"])
        self.assertEqual(self.run_js("return document.getElementById('solution0')"
                                     ".getAttribute('aria-label')"), with_decimal_mark(self.SPOKEN_FIRST))
        self.assertEqual(self.text("schematicDescription"), with_decimal_mark(
            "Dalla sorgente Z0 al carico Z1: L in serie 477.46 nH, C in derivazione 4.7746 pF."))
        self.assertEqual(self.text("matchingLines"), with_mark(
            "E12: 470.00 nH, 4.7000 pF; ROS 1.092\nE24: 470.00 nH, 4.7000 pF; ROS 1.092\n"
            "ROS fino a 2 da 86.692 MHz a 111.73 MHz\nPassa la continua (passa-basso)"))
        schematic = self.run_js("return [...document.querySelectorAll('#matchingSchematic text')]"
                                ".map((t) => t.textContent)")
        self.assertEqual(schematic, [with_mark(text) for text in
                                     ("Z0", "477.46 nH", "4.7746 pF", "Z1")])
        # The series coil as the window draws it: four half turns, each 10 px wide, 14 px high.
        coils = self.run_js("return [...document.querySelectorAll('#matchingSchematic path')]"
                            ".map((p) => p.getAttribute('d')).filter((d) => d.startsWith('M0 0A'))")
        self.assertEqual(coils, ["M0 0A5 7 0 0 1 10 0A5 7 0 0 1 20 0A5 7 0 0 1 30 0A5 7 0 0 1 40 0"])
        # The shunt capacitor as the window draws it: leads to plates 6 px apart, 20 px tall, 2 px thick.
        plates = self.run_js("return [...document.querySelectorAll('#matchingSchematic path')]"
                             ".filter((p) => p.getAttribute('d').startsWith('M17 '))"
                             ".map((p) => [p.previousElementSibling?.getAttribute('d') ?? null,"
                             " p.getAttribute('d'), p.getAttribute('stroke-width')])")
        self.assertEqual(plates, [["M0 0H17M23 0H40", "M17 -10V10M23 -10V10", "2"]])
        self.assertTrue(self.element("copySolution").is_enabled())
        self.element("matchingSolutions").send_keys(Keys.ARROW_DOWN)
        self.assertEqual([selected for _, selected in self.options()], ["false", "true"])
        self.show_tab("smith")
        arcs = "return document.querySelectorAll('#smithChart .match-path path').length"
        self.assertEqual(self.run_js(arcs), 2)
        # A new Calcola designs again and leaves no solution chosen, nor a path.
        self.element("Command1").click()
        self.assertEqual(self.run_js(arcs), 0)
        self.show_tab("matching")
        self.assertEqual([selected for _, selected in self.options()], ["false", "false"])

    def test_a_refused_matching_box_gets_the_windows_message_and_clears_the_list(self):
        self.open_match()
        self.element("networkPi").click()
        for box, typed, expected in (
                ("loadedQ", "", "Hai dimenticato di scrivere il Q della rete"),
                ("sourceResistance", "0",
                 "La resistenza della sorgente Z0 deve essere maggiore di zero.")):
            with self.subTest(box=box):
                self.type_into(box, typed)
                self.element(box).send_keys(Keys.ENTER)
                self.assertEqual(self.message(), expected)
                # No solution made for the values before stays while these do not read.
                self.assertEqual(self.options(), [])
                self.assertTrue(self.text("matchingNote").startswith(expected),
                                self.text("matchingNote"))
                self.assertFalse(self.element("matchingPage").is_displayed())

    def test_a_change_of_adattamento_designs_anew_at_once(self):
        self.open_match()
        self.element("matchingSolutions").send_keys(Keys.HOME)
        # Another Z0 typed, not applied: the design is for it already, and none is chosen.
        self.type_into("sourceResistance", "50")
        self.assertTrue(self.text("matchingHeader").endswith(
            with_mark("Sorgente: Z0 = 50.000 Ω + j0 Ω")), self.text("matchingHeader"))
        self.assertEqual([selected for _, selected in self.options()], ["false", "false"])
        Select(self.element("matchedLoad")).select_by_visible_text("serie")
        self.assertTrue(self.text("matchingHeader").startswith(
            with_mark("Carico a 100.00 MHz: Zs = ")), self.text("matchingHeader"))

    def test_the_admittance_grid_and_the_swr_circles_turn_on_and_off(self):
        self.calculate()
        self.open_by_key()
        self.show_tab("smith")
        circles = ("return [...document.querySelectorAll('#smithChart .swr-circles text')]"
                   ".map((t) => t.textContent)")
        grid = "return document.querySelectorAll('#smithChart .admittance-grid > *').length"
        self.assertEqual((self.run_js(grid), self.run_js(circles)), (0, []))
        for name in ("admittanceGrid", "swrCircles"):
            self.element(name).send_keys(Keys.SPACE)
        self.assertGreater(self.run_js(grid), 0)
        self.assertEqual(self.run_js(circles), [with_mark(text) for text in
                                                ("ROS 1.5", "ROS 2", "ROS 3")])
        self.element("swrCircles").send_keys(Keys.SPACE)
        self.assertEqual(self.run_js(circles), [])

    @chromium_only
    def test_a_solution_copies_and_its_list_reads_by_name(self):
        self.open_match()
        value = page_check.PageTest.ax_value
        listbox = self.ax_node("#matchingSolutions")
        self.assertEqual((value(listbox, "role"), value(listbox, "name")), ("listbox", "Soluzioni"))
        option = self.ax_node("#solution0")
        self.assertEqual((value(option, "role"), value(option, "name")),
                         ("option", with_decimal_mark(self.SPOKEN_FIRST)))
        self.element("matchingSolutions").send_keys(Keys.HOME)
        self.assertEqual(self.text("solutionCopied"), "")
        self.element("copySolution").click()
        self.wait_until(lambda: page_check.PageTest.clipboard(self).startswith("Progetto"),
                        "the solution was never copied")
        self.assertEqual(self.text("solutionCopied"), "Soluzione copiata negli appunti.")
        # The click left the focus in the list.
        self.assertEqual(self.run_js("return document.activeElement.id"), "matchingSolutions")
        # The form's quantities as typed, the sentence's full stop no decimal mark.
        self.assertEqual(page_check.PageTest.clipboard(self), with_mark(
            "Progetto a f = 100.00 MHz\n") + "Dal calcolo: R1 = 1000 ohm, L1 = 0 uH, R2 = 1 ohm, "
            "L2 = 0 uH, f = 100 MHz.\n" + with_mark(
            "Soluzione 1: rete a L, passa-basso\nZ0 = 100.00 Ω + j0 Ω\n"
            "L in serie 477.46 nH (300.00 Ω)\nC in derivazione 4.7746 pF (−333.33 Ω)\n"
            "Z1 = 1.0000 kΩ + j0 Ω\nE12: 470.00 nH, 4.7000 pF; ROS 1.092\n"
            "E24: 470.00 nH, 4.7000 pF; ROS 1.092\nROS fino a 2 da 86.692 MHz a 111.73 MHz\n"
            "Passa la continua (passa-basso)\n"))

    # "Stub": the road's parallel at 1 MHz, 6.6667 + j4.1888 ohm, matched with a 75 ohm line of
    # VF 0.66; the lengths are morvane-calc's: --adatta parallelo --stub --zc 75 --vf 0.66.
    STUB_LINES = ("Stub in corto in derivazione dalla parte della sorgente: 90.6539 m "
                  "(0.4582 λ), reattanza −20.181 Ω\nLinea in serie verso il carico: 5.4474 m "
                  "(0.0275 λ)\nROS fino a 2 da 968.95 kHz a 1.0186 MHz")

    def test_a_stub_chosen_by_keyboard_draws_its_line_its_stub_and_its_path(self):
        self.calculate()
        self.open_by_key()
        self.show_tab("matching")
        self.element("networkL").send_keys(Keys.SPACE)
        self.element("networkStub").send_keys(Keys.SPACE)
        self.element("networkStub").send_keys(Keys.TAB)
        self.assertEqual(self.focused_id(), "stubImpedance")
        self.browser.switch_to.active_element.send_keys("75")
        self.element("stubImpedance").send_keys(Keys.TAB)
        self.assertEqual(self.focused_id(), "stubVelocityFactor")
        self.browser.switch_to.active_element.send_keys("0.66", Keys.ENTER)
        self.assertEqual(self.options(), [
            [with_mark(f"Soluzione {n}: stub {kind} (Zc 75 Ω, VF 0.66)"), "false"]
            for n, kind in ((1, "aperto"), (2, "aperto"), (3, "in corto"), (4, "in corto"))])
        self.element("matchingSolutions").send_keys(Keys.HOME, Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.assertEqual([selected for _, selected in self.options()],
                         ["false", "false", "true", "false"])
        self.assertEqual(self.text("matchingLines"), with_mark(self.STUB_LINES))
        self.assertEqual(self.text("schematicDescription"), with_decimal_mark(
            "Dalla sorgente Z0 al carico Zp: stub in corto in derivazione di 90.6539 m "
            "(0.4582 λ), linea in serie di 5.4474 m (0.0275 λ)."))
        schematic = self.run_js("return [...document.querySelectorAll('#matchingSchematic text')]"
                                ".map((t) => t.textContent)")
        self.assertEqual(schematic, [with_mark(text) for text in
                                     ("Z0", "90.6539 m (0.4582 λ)", "5.4474 m (0.0275 λ)", "Zp")])
        # The same lengths in morvane-calc's table for the same load.
        table = run_calc("--adatta", "parallelo", "--stub", "--zc", "75", "--vf", "0.66", "f=1",
                         *ROAD_QUANTITIES).decode()
        for length in ("90.6539 m (0.4582 λ)", "5.4474 m (0.0275 λ)"):
            self.assertIn(with_mark(length), table)
        # The picture of "Adattamento" carries the schematic with its lengths (in Chromium,
        # where a download leaves the next check's page as it was).
        if ENGINE == "chromium":
            written = " ".join(re.findall(r">([^<>]*)</text>", self.save_image("svg").decode()))
            for length in ("90.6539 m (0.4582 λ)", "5.4474 m (0.0275 λ)"):
                self.assertIn(with_mark(length), written)
        # As the window draws them: the series line a sheath of 100 px about its conductor,
        # closed at both ends; the short stub one of 40 px, closed at its far end.
        shapes = self.run_js("return [...document.querySelectorAll('#matchingSchematic path')]"
                             ".map((p) => p.getAttribute('d'))")
        self.assertIn("M0 -5L100 -5M0 5L100 5M0 -5L0 5M100 -5L100 5M0 0L100 0", shapes)
        self.assertIn("M0 -5L40 -5M0 5L40 5M0 -5L0 5M40 -5L40 5M0 0L40 0", shapes)
        # The rails run from the source to the load, each stroke a number.
        self.assertEqual([d for d in shapes if "NaN" in d], [])
        # An open stub leaves its far end open, its conductor short of it.
        self.element("matchingSolutions").send_keys(Keys.HOME)
        shapes = self.run_js("return [...document.querySelectorAll('#matchingSchematic path')]"
                             ".map((p) => p.getAttribute('d'))")
        self.assertIn("M0 -5L40 -5M0 5L40 5M0 -5L0 5M0 0L30 0", shapes)
        self.show_tab("smith")
        arcs = "return document.querySelectorAll('#smithChart .match-path path').length"
        self.assertEqual(self.run_js(arcs), 2)

    def test_the_pages_font_draws_the_lengths_and_the_networks_greek(self):
        # The wavelengths' λ and the π networks' π in the page's own Liberation Sans, as in the
        # window, and not in whatever font a machine falls back to.
        from fontTools.ttLib import TTFont  # noqa: E402  (only this check reads a font)
        import io  # noqa: E402
        woff = re.search(rb"data:font/woff;base64,([A-Za-z0-9+/=]+)", PAGE.read_bytes())
        cmap = TTFont(io.BytesIO(base64.b64decode(woff.group(1)))).getBestCmap()
        for character in "λπΩ":
            self.assertIn(ord(character), cmap, character)

    def test_a_refused_line_box_gets_the_windows_message_and_clears_the_list(self):
        self.calculate()
        self.open_by_key()
        self.show_tab("matching")
        self.element("networkStub").send_keys(Keys.SPACE)
        for box, typed, expected in (
                ("stubImpedance", "0",
                 "L'impedenza caratteristica Zc degli stub deve essere maggiore di zero."),
                ("stubVelocityFactor", "1.5",
                 "Il fattore di velocità degli stub deve essere maggiore di zero e al più 1.")):
            with self.subTest(box=box):
                self.type_into("stubImpedance", "")
                self.type_into("stubVelocityFactor", "")
                self.type_into(box, typed)
                self.element(box).send_keys(Keys.ENTER)
                self.assertEqual(self.message(), expected)
                self.assertEqual(self.options(), [])
                self.assertTrue(self.text("matchingNote").startswith(expected),
                                self.text("matchingNote"))

    @chromium_only
    def test_a_stub_copies_and_its_boxes_read_by_name(self):
        self.calculate()
        self.open_by_key()
        self.show_tab("matching")
        value = page_check.PageTest.ax_value
        for selector, name in (("#networkStub", "Stub: linea in serie e stub in derivazione"),
                               ("#stubImpedance", "Zc, impedenza caratteristica degli stub in ohm"),
                               ("#stubVelocityFactor", "VF, fattore di velocità degli stub")):
            self.assertEqual(value(self.ax_node(selector), "name"), name)
        self.element("networkStub").send_keys(Keys.SPACE)
        self.type_into("stubImpedance", "75")
        self.type_into("stubVelocityFactor", "0.66")
        self.element("stubVelocityFactor").send_keys(Keys.ENTER)
        # The L networks first, then the stubs: the fifth is the third stub.
        self.element("matchingSolutions").send_keys(Keys.HOME, *[Keys.ARROW_DOWN] * 4)
        self.assertEqual(value(self.ax_node("#solution4"), "name"), with_decimal_mark(
            "Soluzione 5: stub in corto (Zc 75 Ω, VF 0.66). "
            + self.STUB_LINES.replace("\n", ". ") + "."))
        self.element("copySolution").click()
        self.wait_until(lambda: page_check.PageTest.clipboard(self).startswith("Progetto"),
                        "the solution was never copied")
        self.assertEqual(page_check.PageTest.clipboard(self), with_mark(
            "Progetto a f = 1.0000 MHz\n") + "Dal calcolo: R1 = 10 ohm, L1 = 1 uH, R2 = 20 ohm, "
            "L2 = 2 uH, f = 1 MHz.\n" + with_mark(
            "Soluzione 5: stub in corto (Zc 75 Ω, VF 0.66)\nZ0 = 50.000 Ω + j0 Ω\n"
            + self.STUB_LINES + "\nZp = 6.6667 Ω + j4.1888 Ω\n"))

    # The phone and the screen reader.

    @chromium_only
    def test_on_a_phone_the_views_fit_and_a_tap_reads_a_point(self):
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        try:
            self.open_page()
            self.calculate()
            self.element("openCharts").click()
            for view in ("smith", "table", "frequency"):
                self.show_tab(view)
                self.assertLessEqual(
                    self.run_js("return document.documentElement.scrollWidth"), 390, view)
            small = self.run_js(
                "return [...document.querySelectorAll('#charts button, #charts input, "
                "#charts select')].filter((e) => e.offsetParent !== null)"
                ".map((e) => [e.id || e.textContent, e.getBoundingClientRect()])"
                ".filter(([, r]) => r.width < 24 || r.height < 24).map(([n]) => n)")
            self.assertEqual(small, [])
            self.run_js("document.getElementById('modulusChart').scrollIntoView()")
            box = self.run_js("const r = document.querySelector('#modulusChart rect')"
                              ".getBoundingClientRect(); return [r.left, r.top, r.width];")
            readings = []
            for x in (0.3, 0.7):
                point = {"x": box[0] + box[2] * x, "y": box[1] + 20}
                for kind in ("touchStart", "touchEnd"):
                    self.browser.execute_cdp_cmd("Input.dispatchTouchEvent", {
                        "type": kind, "touchPoints": [point] if kind == "touchStart" else []})
                readings.append(self.text("frequencyReadout"))
            self.assertTrue(all(reading.startswith("f = ") for reading in readings), readings)
            self.assertNotEqual(readings[0], readings[1])
        finally:
            self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
            self.browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    # A measured load.

    def write_file(self, name, data):
        path = pathlib.Path(self.files.name) / name
        path.write_bytes(data)
        return path

    def open_measured(self, path, impedance="0"):
        Select(self.element("measuredImpedance")).select_by_value(impedance)
        self.element("measuredFile").send_keys(str(path))

    def row_count(self):
        return self.element("sweepTable").get_attribute("aria-rowcount")

    def test_a_measured_load_sweeps_the_files_points_as_morvane_calc(self):
        antenna = self.write_file("antenna.s1p", ANTENNA)
        self.calculate()
        self.open_by_key()
        self.assertEqual(self.element("openMeasured").text, "Carico misurato…")
        self.assertFalse(self.element("removeMeasured").is_enabled())
        self.open_measured(antenna)
        self.wait_until(lambda: self.element("removeMeasured").is_enabled(),
                        "the file was never read")
        self.assertEqual((self.element("rangeFrom").get_attribute("value"),
                          self.element("rangeTo").get_attribute("value")), ("1", "4"))
        self.assertFalse(self.element("rangeFrom").is_enabled())
        self.show_tab("table")
        self.assertEqual(self.row_count(), "5")
        rows = self.browser.execute_async_script(READ_TABLE)
        lines = run_calc("--csv", f"Z1={antenna}", "R2=20", "L2=2").decode().splitlines()
        header = lines[0].split(",")
        self.assertEqual(len(lines), 5)
        shown = ["f", "Rp", "Xp", "Mp", "Pp", "Rs", "Xs", "Ms", "Ps", "messaggio"]
        # Then the measured impedance itself: 30 - j40, 50, 30 + j40 and 150 ohm.
        moduli = ["500.00E-01", "500.00E-01", "500.00E-01", "150.00E+00"]
        phases = ["-53.1", "00.0", "53.1", "00.0"]
        for row, line, modulus, phase in zip(rows, lines[1:], moduli, phases):
            cells = dict(zip(header, line.split(",")))
            self.assertEqual(row, [with_mark(cells[name]) for name in shown] +
                             [with_mark(cells["R1"]), with_mark(cells["X1"]), with_mark(modulus),
                              with_mark(phase)])
        # The Smith chart draws the measured trace: its readout starts at the file's first point.
        self.show_tab("smith")
        self.assertTrue(self.run_js("return document.querySelectorAll('#smithChart path').length")
                        > 0)

    def test_a_malformed_file_gets_the_readers_message_and_changes_nothing(self):
        falling = self.write_file("falling.s1p", FALLING)
        self.calculate()
        self.open_by_key()
        self.show_tab("table")
        self.open_measured(falling)
        self.assertEqual(self.message(),
                         "falling.s1p, riga 3: la frequenza non cresce rispetto al punto "
                         "precedente.")
        self.assertEqual(self.row_count(), "1002")
        self.assertFalse(self.element("removeMeasured").is_enabled())
        self.assertTrue(self.element("rangeFrom").is_enabled())

    def test_rimuovi_misura_returns_to_the_forms_parts(self):
        antenna = self.write_file("antenna.s1p", ANTENNA)
        self.calculate()
        self.open_by_key()
        self.show_tab("table")
        self.open_measured(antenna, "1")
        self.wait_until(lambda: self.row_count() == "5", "the file was never read")
        self.element("removeMeasured").click()
        self.assertEqual(self.row_count(), "1002")
        self.assertEqual((self.element("rangeFrom").get_attribute("value"),
                          self.element("rangeTo").get_attribute("value")),
                         ("0.1", "10"))
        self.assertTrue(self.element("rangeFrom").is_enabled())
        self.assertFalse(self.element("removeMeasured").is_enabled())
        self.assertEqual(self.save_data(), run_calc("--csv", "f=0.1:10:1001:log", *ROAD_QUANTITIES))

    # "Adattamento" at a point of a measured load: 100 ohm at 1 MHz, 1 kohm at 2 MHz and 250 ohm
    # at 4 MHz, matched on Z1 against Z0 = 100 ohm; the form's f, 3 MHz, lies midway between
    # the last two points.
    LOAD = b"# MHz Z RI R 50\n1 2 0\n2 20 0\n4 5 0\n"
    AT_THREE = (("Text5", "3"),) + ROAD[1:]
    CHOOSE_ANOTHER = ("Per progettare a un altro punto del file, sceglilo in «Modulo e fase» o "
                      "nella «Carta di Smith», con il puntatore o con le frecce.")

    def point_lines(self, number, frequency, why):
        return with_decimal_mark(f"Misura: carico.s1p come Z1, punto {number} di 3, a "
                                 f"{frequency} MHz{why}\n" + self.CHOOSE_ANOTHER)

    def match_on_z1(self):
        self.show_tab("matching")
        Select(self.element("matchedLoad")).select_by_visible_text("Z1")
        self.type_into("sourceResistance", "100")
        self.element("applyMatching").click()

    def wait_for_file(self):
        self.wait_until(lambda: self.element("removeMeasured").is_enabled(),
                        "the file was never read")

    def test_matching_follows_the_chosen_point_of_a_measured_file(self):
        load = self.write_file("carico.s1p", self.LOAD)
        self.calculate(self.AT_THREE)
        self.open_by_key()
        self.match_on_z1()
        self.assertFalse(self.element("matchingPoint").is_displayed())
        self.assertEqual(self.text("matchingHeader"), with_mark(
            "Carico a 3.0000 MHz: Z1 = 10.000 Ω + j18.850 Ω\nSorgente: Z0 = 100.00 Ω + j0 Ω"))
        # Opened, the file is matched at the point nearest f: of 2 and 4 MHz, the lower.
        self.open_measured(load)
        self.wait_for_file()
        self.assertEqual(self.text("matchingPoint"),
                         self.point_lines(2, "2.0000", ": il più vicino a f = 3.0000 MHz del calcolo."))
        self.assertEqual(self.text("matchingHeader"), with_decimal_mark(
            "Carico a 2.0000 MHz: Z1 = 1.0000 kΩ + j0 Ω\nSorgente: Z0 = 100.00 Ω + j0 Ω"))
        # The last point, chosen by key on the plots: Q = sqrt(250 / 100 - 1), a series
        # reactance of 100 Q = 122.47 ohm and a shunt one of 250 / Q = 204.12 ohm at 4 MHz.
        self.show_tab("frequency")
        self.element("modulusChart").send_keys(Keys.END)
        self.assertTrue(self.text("frequencyReadout").startswith(with_mark("f = 4.0000 MHz: ")),
                        self.text("frequencyReadout"))
        self.show_tab("matching")
        self.assertEqual(self.text("matchingPoint"),
                         self.point_lines(3, "4.0000", ", scelto sui grafici."))
        self.assertEqual(self.text("matchingHeader"), with_decimal_mark(
            "Carico a 4.0000 MHz: Z1 = 250.00 Ω + j0 Ω\nSorgente: Z0 = 100.00 Ω + j0 Ω"))
        self.assertEqual(self.options(), [["Soluzione 1: rete a L, passa-basso", "false"],
                                          ["Soluzione 2: rete a L, passa-alto", "false"]])
        self.element("matchingSolutions").send_keys(Keys.HOME)
        self.assertEqual(self.text("schematicDescription"), with_decimal_mark(
            "Dalla sorgente Z0 al carico Z1: L in serie 4.8731 µH, C in derivazione 194.92 pF."))
        # E12 4.7 uH and 180 pF, E24 4.7 uH and 200 pF; with the load following the file, the
        # network reaches an SWR of 2 at 3.5379 MHz and stays within it up to the file's end,
        # as morvane-calc --adatta Z1 --z0 100 f=4 Z1=carico.s1p says.
        self.assertEqual(self.text("matchingLines"), with_mark(
            "E12: 4.7000 µH, 180.00 pF; ROS 1.115\nE24: 4.7000 µH, 200.00 pF; ROS 1.050\n"
            "ROS fino a 2 da 3.5379 MHz alla fine del file, 4.0000 MHz\n"
            "Passa la continua (passa-basso)"))
        # A new point, chosen on the Smith chart, designs anew: the path chosen goes.
        self.show_tab("smith")
        path = "return document.querySelectorAll('#smithChart .match-path path').length"
        self.assertEqual(self.run_js(path), 2)
        self.element("smithChart").send_keys(Keys.HOME)
        self.assertEqual(self.run_js(path), 0)
        self.show_tab("matching")
        self.assertEqual(self.text("matchingPoint"),
                         self.point_lines(1, "1.0000", ", scelto sui grafici."))
        self.assertEqual(self.text("matchingNote"), "Il carico è già il coniugato della "
                         "sorgente: non serve una rete di adattamento.")
        self.assertFalse(self.element("matchingPage").is_displayed())
        # Applica designs again at the point chosen.
        self.type_into("sourceResistance", "50")
        self.element("applyMatching").click()
        self.assertEqual(self.text("matchingHeader"), with_decimal_mark(
            "Carico a 1.0000 MHz: Z1 = 100.00 Ω + j0 Ω\nSorgente: Z0 = 50.000 Ω + j0 Ω"))
        # A new Z0 on the Smith chart reads the chosen point out against it, as in the window;
        # the design stays at that point.
        self.show_tab("smith")
        self.type_into("referenceImpedance", "75")
        self.element("applyReference").click()
        readout = self.text("smithReadout")
        self.assertTrue(readout.startswith(with_decimal_mark("f = 1.0000 MHz. ")), readout)
        self.show_tab("matching")
        self.assertEqual(self.text("matchingPoint"),
                         self.point_lines(1, "1.0000", ", scelto sui grafici."))
        self.element("removeMeasured").click()
        self.assertFalse(self.element("matchingPoint").is_displayed())
        self.assertEqual(self.text("matchingHeader"), with_mark(
            "Carico a 3.0000 MHz: Z1 = 10.000 Ω + j18.850 Ω\nSorgente: Z0 = 50.000 Ω + j0 Ω"))

    def z1_mark_reflection(self):
        """|Γ| of the Z1 mark as drawn: its distance from the chart's centre over the rim's."""
        return self.run_js("""
            const svg = document.getElementById('smithChart');
            const half = Number(svg.getAttribute('width')) / 2;
            const mark = svg.querySelector('.marks circle[data-name="Z1"]');
            return (Number(mark.getAttribute('cx')) - half) / half;""")

    def test_the_smith_charts_marks_follow_the_chosen_point_of_a_measured_file(self):
        load = self.write_file("carico.s1p", self.LOAD)
        self.calculate(self.AT_THREE)
        self.open_by_key()
        self.open_measured(load)
        self.wait_for_file()
        self.show_tab("smith")
        # Until a point is chosen, the marks stand at the point nearest f = 3 MHz, the one
        # "Adattamento" designs for: the measured 1 kohm at 2 MHz, Γ = 19/21 against 50 ohm.
        self.assertIn(with_decimal_mark("Z1 misurata = 1.0000 kΩ + j0 Ω"),
                      self.text("smithDescription"))
        start = self.z1_mark_reflection()
        # The first key lands on that point; End goes to 4 MHz, 250 ohm: Γ = 2/3.
        self.element("smithChart").send_keys(Keys.ARROW_RIGHT)
        readout = self.text("smithReadout")
        self.assertTrue(readout.startswith(with_decimal_mark("f = 2.0000 MHz. ")), readout)
        self.assertEqual(self.z1_mark_reflection(), start)
        self.element("smithChart").send_keys(Keys.END)
        self.assertAlmostEqual(self.z1_mark_reflection() / start, (2 / 3) / (19 / 21), places=3)
        # Home: 100 ohm at 1 MHz, Γ = 1/3; the design follows the same point.
        self.element("smithChart").send_keys(Keys.HOME)
        self.assertAlmostEqual(self.z1_mark_reflection() / start, (1 / 3) / (19 / 21), places=3)
        self.show_tab("matching")
        self.assertEqual(self.text("matchingPoint"),
                         self.point_lines(1, "1.0000", ", scelto sui grafici."))

    def test_another_point_of_the_file_keeps_the_chosen_solution(self):
        load = self.write_file("carico.s1p", self.LOAD)
        self.calculate(self.AT_THREE)
        self.open_by_key()
        self.open_measured(load)
        self.wait_for_file()
        self.match_on_z1()
        self.element("matchingSolutions").send_keys(Keys.END)
        chosen = [option for option in self.options() if option[1] == "true"]
        self.assertEqual(chosen, [["Soluzione 2: rete a L, passa-alto", "true"]])
        # At 4 MHz the design has a solution of the same title: it stays chosen, its path drawn.
        self.show_tab("frequency")
        self.element("modulusChart").send_keys(Keys.END)
        self.show_tab("matching")
        self.assertEqual(self.text("matchingPoint"),
                         self.point_lines(3, "4.0000", ", scelto sui grafici."))
        self.assertEqual([option for option in self.options() if option[1] == "true"], chosen)
        self.show_tab("smith")
        self.assertEqual(
            self.run_js("return document.querySelectorAll('#smithChart .match-path path').length"),
            2)

    def test_the_matching_view_downloads_each_of_its_lines_as_a_text(self):
        load = self.write_file("carico.s1p", self.LOAD)
        self.calculate(self.AT_THREE)
        self.open_by_key()
        self.open_measured(load)
        self.wait_for_file()
        self.match_on_z1()
        self.element("matchingSolutions").send_keys(Keys.HOME)
        svg = self.save_image("svg").decode()
        # Each paragraph is written line by line, wrapped within the picture's width: read
        # back, its lines joined, the whole text is there.
        written = " ".join(re.findall(r">([^<>]*)</text>", svg))
        point = self.point_lines(2, "2.0000", ": il più vicino a f = 3.0000 MHz del calcolo.")
        for line in (*point.split("\n"), "Carico a 2.0000 MHz: Z1 = 1.0000 kΩ + j0 Ω",
                     "Sorgente: Z0 = 100.00 Ω + j0 Ω", "Passa la continua (passa-basso)"):
            self.assertIn(with_decimal_mark(line), written)

    def test_a_file_opened_before_any_calcola_is_swept_at_the_first(self):
        load = self.write_file("carico.s1p", self.LOAD)
        # Only Z2 typed: the file is combined with it at once, with no Calcola.
        for name, text in (("Text3", "20"), ("Text4", "2")):
            self.type_into(name, text)
        self.open_by_key()
        self.open_measured(load)
        self.wait_for_file()
        self.assertFalse(self.element("frequencyNote").is_displayed())
        self.assertEqual((self.element("rangeFrom").get_attribute("value"),
                          self.element("rangeTo").get_attribute("value")), ("1", "4"))
        self.assertFalse(self.element("rangeFrom").is_enabled())
        self.show_tab("table")
        self.assertEqual(self.row_count(), "4")
        rows = self.browser.execute_async_script(READ_TABLE)
        lines = run_calc("--csv", f"Z1={load}", "R2=20", "L2=2").decode().splitlines()
        header = lines[0].split(",")
        shown = ["f", "Rp", "Xp", "Mp", "Pp", "Rs", "Xs", "Ms", "Ps", "messaggio"]
        for row, line in zip(rows, lines[1:]):
            cells = dict(zip(header, line.split(",")))
            # Then the measured impedance, a resistance: its modulus is its R, its phase none.
            self.assertEqual(row, [with_mark(cells[name]) for name in shown] +
                             [with_mark(cells["R1"]), with_mark(cells["X1"]),
                              with_mark(cells["R1"]), with_mark("00.0")])
        # "Adattamento" is for the measured impedance, at the file's first point.
        self.show_tab("matching")
        self.assertEqual(Select(self.element("matchedLoad")).first_selected_option.text, "Z1")
        self.assertTrue(self.text("matchingHeader").startswith(
            with_decimal_mark("Carico a 1.0000 MHz: Z1 = 100.00 Ω + j0 Ω")),
            self.text("matchingHeader"))
        # Calcola in the form keeps its rules: R1 and L1 are still asked for there.
        self.element("Command1").click()
        self.assertEqual(self.message(), "Hai dimenticato di scrivere la frequenza in MHz")
        self.calculate()
        # At f = 1 MHz: Zp of the measured 100 ohm and of Z2 = 20 ohm + j2 pi 2 ohm.
        self.show_tab("matching")
        Select(self.element("matchedLoad")).select_by_visible_text("parallelo")
        self.assertEqual(self.text("matchingPoint"),
                         self.point_lines(1, "1.0000", ": il più vicino a f = 1.0000 MHz del calcolo."))
        self.assertEqual(self.text("matchingHeader"), with_decimal_mark(
            "Carico a 1.0000 MHz: Zp = 17.571 Ω + j8.6320 Ω\nSorgente: Z0 = 50.000 Ω + j0 Ω"))
        # The same point, chosen by key, is named as chosen.
        self.show_tab("frequency")
        self.element("modulusChart").send_keys(Keys.HOME)
        self.show_tab("matching")
        self.assertEqual(self.text("matchingPoint"),
                         self.point_lines(1, "1.0000", ", scelto sui grafici."))

    def test_the_design_frequency_is_typed_or_filled_by_a_chosen_point(self):
        load = self.write_file("carico.s1p", self.LOAD)
        for name, text in (("Text3", "20"), ("Text4", "2")):
            self.type_into(name, text)
        self.open_by_key()
        self.open_measured(load)
        self.wait_for_file()
        self.show_tab("matching")
        if ENGINE == "chromium":  # the accessibility tree through the DevTools protocol
            self.assertEqual(
                page_check.PageTest.ax_value(self.ax_node("#designFrequency"), "name"),
                "frequenza di progetto in MHz")
        # 3 MHz, halfway from 1 kohm at 2 MHz to 250 ohm at 4 MHz.
        self.type_into("designFrequency", with_decimal_mark("3"))
        self.assertTrue(self.text("matchingHeader").startswith(with_decimal_mark(
            "Carico a 3.0000 MHz: Z1 = 625.00 Ω + j0 Ω")), self.text("matchingHeader"))
        self.assertEqual(self.text("matchingPoint"), with_decimal_mark(
            "Misura: carico.s1p come Z1, a 3.0000 MHz, tra i punti 2 e 3 di 3: R e X "
            "interpolati in linea retta tra i due."))
        self.type_into("designFrequency", "5")
        self.element("designFrequency").send_keys(Keys.ENTER)
        self.assertEqual(self.message(), with_decimal_mark(
            "La frequenza di progetto è fuori dal file: carico.s1p va da 1.0000 MHz a "
            "4.0000 MHz."))
        self.assertEqual(self.options(), [])
        # The first point, chosen by key on the plots, fills the box.
        self.show_tab("frequency")
        self.element("modulusChart").send_keys(Keys.HOME)
        self.show_tab("matching")
        self.assertEqual(self.element("designFrequency").get_attribute("value"), "1")
        self.assertTrue(self.text("matchingHeader").startswith(with_decimal_mark(
            "Carico a 1.0000 MHz: Z1 = 100.00 Ω + j0 Ω")), self.text("matchingHeader"))

    DIPOLE = pathlib.Path(__file__).resolve().parent.parent / "data" / "dipolo40m.s1p"

    def test_the_dipole_ends_with_its_e24_network_and_its_swr_across_the_file(self):
        """The dipole's job with nothing typed in the form: the file opened, f typed in
        "Adattamento", the first L network chosen by key; "ROS" reads its SWR at the design
        point, the table lists it, and the load behind its E24 parts downloads as Touchstone.
        The network and band are morvane-calc's for --adatta Z1 f=7.1 Z1=dipolo40m.s1p."""
        self.open_by_key()
        self.open_measured(self.DIPOLE)
        self.wait_for_file()
        self.show_tab("matching")
        self.type_into("designFrequency", "7.1")
        self.element("designFrequency").send_keys(Keys.ENTER)
        self.assertTrue(self.text("matchingHeader").startswith(with_decimal_mark(
            "Carico a 7.1000 MHz: Z1 = 30.000 Ω + j5.5124 Ω")), self.text("matchingHeader"))
        self.element("matchingSolutions").send_keys(Keys.HOME)
        self.assertEqual([selected for _, selected in self.options()], ["true", "false"])
        lines = self.text("matchingLines")
        self.assertIn(with_mark("E24: 360.00 pF, 430.00 nH; ROS 1.016"), lines)
        self.assertIn(with_mark("ROS fino a 2 da 6.9108 MHz a 7.2899 MHz"), lines)

        self.show_tab("swr")
        self.assertEqual(self.element("swrChart").get_attribute("aria-label"), "ROS in frequenza")
        self.assertEqual(self.element("returnLossChart").get_attribute("aria-label"),
                         "Perdita di ritorno in frequenza")
        legend = self.run_js("return [...document.querySelectorAll('#swrChart .legend text')]"
                             ".map((t) => t.textContent)")
        self.assertEqual(legend, ["Z1 misurata", "rete, valori esatti", "rete, valori E24",
                                  "f di progetto"])
        # One path a curve: every point of the file has its SWR.
        self.assertEqual(self.run_js("return document.querySelectorAll('#swrChart .curve')"
                                     ".length"), 3)
        # From the design point, chosen with f, one point up and back by keys.
        self.element("swrChart").send_keys(Keys.ARROW_RIGHT)
        self.element("swrChart").send_keys(Keys.ARROW_LEFT)
        self.assertEqual(self.text("swrReadout"), with_decimal_mark(
            "f = 7.1000 MHz: Z1 misurata ROS 1.698, RL 11.74 dB; rete, valori esatti ROS 1.000, "
            "RL oltre 100 dB; rete, valori E24 ROS 1.016, RL 41.81 dB"))
        # What the eye reads: the same as a small table, a column a trace.
        cells = self.run_js("return [...document.querySelectorAll('#swrReadoutTable tr')]"
                            ".map((r) => [...r.cells].map((c) => c.textContent))")
        self.assertEqual(cells, [
            ["", "Z1 misurata", "rete, valori esatti", "rete, valori E24"],
            ["ROS", with_decimal_mark("1.698"), with_decimal_mark("1.000"),
             with_decimal_mark("1.016")],
            ["perdita di ritorno", with_decimal_mark("11.74 dB"), "oltre 100 dB",
             with_decimal_mark("41.81 dB")]])
        self.assertEqual(self.text("swrReadoutTable").split("MHz")[0] + "MHz",
                         with_decimal_mark("f = 7.1000 MHz"))

        self.show_tab("table")
        header = self.run_js("return [...document.querySelectorAll('#sweepTable th')]"
                             ".map((t) => t.textContent)")
        self.assertEqual(header[-2:], ["ROS rete", "ROS rete E24"])
        rows = self.browser.execute_async_script(READ_TABLE)
        self.assertEqual(len(rows), 101)
        at71 = rows[60]
        self.assertEqual((at71[0], at71[-1]), (with_mark("7.1"), with_mark("1.016")))

        Select(self.element("touchstoneConnection")).select_by_value("3")
        if ENGINE != "chromium":
            self.run_js("HTMLAnchorElement.prototype.click = function () {};")
        self.element("saveTouchstone").click()
        if ENGINE == "chromium":
            data = self.downloaded("morvane-s11.s1p")
        else:
            self.wait_until(lambda: self.run_js("return window.keptBlobs.length") > 0,
                            "no Touchstone was made")
            data = self.kept_blob(0)[1]
        written = data.decode().split("\n")
        self.assertEqual(written[0], "! Morvane: S11 di Z1 con la rete scelta, valori E24, "
                                     "progettata a f = 7.1 MHz, riferito a 50 ohm")
        option = written.index("# MHZ S RI R 50")
        point = written[option + 1 + 60].split(" ")
        self.assertEqual(point[0], "7.1")
        gamma = abs(complex(float(point[1]), float(point[2])))
        self.assertEqual(f"{(1 + gamma) / (1 - gamma):.3f}", "1.016")

    def test_a_file_that_cannot_be_read_leaves_the_open_one(self):
        load = self.write_file("carico.s1p", self.LOAD)
        falling = self.write_file("falling.s1p", FALLING)
        # The browser fails to read a file when it is taken away after it was chosen.
        cannot_read = ("File.prototype.arrayBuffer = () => "
                       "Promise.reject(new DOMException('', 'NotReadableError'));")
        for name, path, prepare, expected in (
                ("malformed", falling, "",
                 "falling.s1p, riga 3: la frequenza non cresce rispetto al punto precedente."),
                ("unreadable", load, cannot_read, "carico.s1p: il file non si può leggere.")):
            with self.subTest(file=name):
                self.open_page()
                self.calculate(self.AT_THREE)
                self.open_by_key()
                self.open_measured(load)
                self.wait_for_file()
                self.element("modulusChart").send_keys(Keys.END)
                readout = self.text("frequencyReadout")
                self.match_on_z1()
                header = self.text("matchingHeader")
                self.run_js(prepare)
                self.open_measured(path, "1")
                self.assertEqual(self.message(), expected)
                self.assertEqual(self.text("matchingPoint"),
                                 self.point_lines(3, "4.0000", ", scelto sui grafici."))
                self.assertEqual(self.text("matchingHeader"), header)
                self.show_tab("frequency")
                self.assertEqual(self.text("frequencyReadout"), readout)
                self.assertEqual((self.element("rangeFrom").get_attribute("value"),
                                  self.element("rangeTo").get_attribute("value")), ("1", "4"))
                self.show_tab("table")
                self.assertEqual(self.row_count(), "4")
                self.assertTrue(self.element("removeMeasured").is_enabled())

    def test_the_downloaded_touchstone_is_morvane_calcs_byte_for_byte(self):
        antenna = self.write_file("antenna.s1p", ANTENNA)
        for value, connection in (("0", "parallelo"), ("1", "serie")):
            with self.subTest(connection=connection):
                self.open_page()
                self.calculate()
                self.open_by_key()
                self.open_measured(antenna, "1")
                self.wait_until(lambda: self.element("removeMeasured").is_enabled(),
                                "the file was never read")
                Select(self.element("touchstoneConnection")).select_by_value(value)
                if ENGINE != "chromium":
                    # WebKitGTK's browser asks where to save a file of a kind it does not know,
                    # and its view stays shorter for the checks after: the Blob is read here,
                    # the link handed it over is not followed.
                    self.run_js("HTMLAnchorElement.prototype.click = function () {};")
                self.element("saveTouchstone").click()
                if ENGINE == "chromium":
                    data = self.downloaded("morvane-s11.s1p")
                    (pathlib.Path(self.downloads.name) / "morvane-s11.s1p").unlink()
                else:
                    self.wait_until(lambda: self.run_js("return window.keptBlobs.length") > 0,
                                    "no Touchstone was made")
                    data = self.kept_blob(0)[1]
                # The page knows the file by its name alone, as morvane-calc run beside it does.
                self.assertEqual(data, run_calc("--touchstone", connection, "Z2=antenna.s1p",
                                                "R1=10", "L1=1", folder=antenna.parent))

    def ax_node(self, selector):
        return page_check.PageTest.ax_node_of(self, selector)

    @chromium_only
    def test_views_have_the_windows_names_and_descriptions(self):
        self.calculate_trap()
        self.open_by_key()
        value = page_check.PageTest.ax_value
        for selector, role, name in (("#frequencyTab", "tab", "Modulo e fase"),
                                     ("#smithTab", "tab", "Carta di Smith"),
                                     ("#tableTab", "tab", "Tabella"),
                                     ("#frequencyPanel", "tabpanel", "Modulo e fase")):
            node = self.ax_node(selector)
            self.assertEqual((value(node, "role"), value(node, "name")), (role, name))
        modulus = self.ax_node("#modulusChart")
        self.assertEqual(value(modulus, "name"), "Modulo del parallelo e della serie in frequenza")
        self.assertIn(with_mark("Risonanza serie: 15.915 MHz"), value(modulus, "description"))
        self.assertEqual(value(self.ax_node("#phaseChart"), "name"),
                         "Fase del parallelo e della serie in frequenza")
        self.element("modulusChart").send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(value(self.ax_node("#modulusChart"), "description"),
                         self.text("frequencyReadout"))
        self.show_tab("smith")
        smith = self.ax_node("#smithChart")
        self.assertEqual(value(smith, "name"), "Carta di Smith")
        self.assertTrue(value(smith, "description").startswith("f = "))
        self.show_tab("table")
        self.assertEqual(value(self.ax_node("#sweepTable"), "name"),
                         "Tabella dei punti in frequenza")

    # "Linea": the load through its feed line.

    def apply_line(self, length):
        self.show_tab("line")
        self.type_into("lineLength", length)
        self.element("lineLength").send_keys(Keys.ENTER)

    def test_a_line_applied_by_keys_gives_morvane_calc_lineas_rows(self):
        self.calculate()
        self.open_by_key()
        self.show_tab("line")
        self.assertEqual(self.text("lineNote"),
                         "Scegli il cavo, scrivi la lunghezza della linea e premi Applica.")
        self.assertFalse(self.element("saveData").is_enabled())
        self.assertFalse(self.element("lineImpedance").is_enabled())
        self.apply_line("20")
        self.wait_until(lambda: self.element("lineReadout").is_displayed(), "no line was shown")
        # The parallel of the coils at 1 MHz through 20 m of RG58, as morvane-calc --linea
        # parallelo --lunghezza 20 --cavo RG58 f=1 R1=10 L1=1 R2=20 L2=2 prints it.
        self.assertEqual(self.text("lineReadout"), with_decimal_mark(
            "f = 1.0000 MHz. All'antenna: Zp = 6.6667 \u03a9 + j4.1888 \u03a9, ROS 7.554. Al "
            "trasmettitore: 14.324 \u03a9 + j41.792 \u03a9, ROS 6.051. Perdita della linea 0.292 dB, "
            "con il disadattamento 1.007 dB."))
        self.assertEqual(self.element("lineTable").get_attribute("aria-rowcount"), "1002")
        # Its own three traces: the load over the sweep, the other end, the path along the line.
        self.assertEqual(self.run_js(
            "return document.querySelectorAll('#lineSmith path.path').length"), 3)
        self.element("lineSmith").send_keys(Keys.ARROW_RIGHT)
        self.element("lineSmith").send_keys(Keys.ARROW_RIGHT)
        self.wait_until(lambda: self.text("lineReadout").startswith(
            with_decimal_mark("f = 1.0046 MHz.")), "the keys moved no point")
        self.assertTrue(self.element("saveData").is_enabled())
        if ENGINE != "chromium":
            # As for the Touchstone download: WebKitGTK's browser would ask where to save it,
            # and its view stay shorter for the checks after; the Blob is read here.
            self.run_js("HTMLAnchorElement.prototype.click = function () {};")
        self.element("saveData").click()
        if ENGINE == "chromium":
            data = self.downloaded("morvane-linea.csv")
        else:
            data = self.kept_blob(0)[1]
        self.assertEqual(data, run_calc("--linea", "parallelo", "--lunghezza", "20", "--cavo",
                                        "RG58", "--csv", "f=0.1:10:1001:log", *ROAD_QUANTITIES))

    def test_a_refused_line_box_gets_its_message(self):
        self.calculate()
        self.open_by_key()
        self.apply_line("-1")
        self.assertEqual(self.message(), "La lunghezza della linea non può essere negativa.")
        Select(self.element("lineCable")).select_by_visible_text("altro")
        self.assertTrue(self.element("lineImpedance").is_enabled())
        self.type_into("lineVelocity", "1.5")
        self.apply_line("20")
        self.assertEqual(self.message(), "VF deve essere maggiore di zero e al più 1.")
        self.assertTrue(self.element("lineNote").is_displayed())

    def test_a_measured_file_goes_through_the_line(self):
        antenna = self.write_file("antenna.s1p", ANTENNA)
        self.calculate()
        self.open_by_key()
        self.open_measured(antenna)
        self.wait_until(lambda: self.element("removeMeasured").is_enabled(),
                        "the file was never read")
        self.show_tab("line")
        self.assertEqual(Select(self.element("lineLoad")).first_selected_option.text, "Z1")
        Select(self.element("lineCable")).select_by_visible_text("altro")
        self.apply_line("20")
        self.wait_until(lambda: self.element("lineReadout").is_displayed(), "no line was shown")
        self.assertEqual(self.element("lineTable").get_attribute("aria-rowcount"), "5")
        if ENGINE != "chromium":
            self.run_js("HTMLAnchorElement.prototype.click = function () {};")
        self.element("saveData").click()
        if ENGINE == "chromium":
            data = self.downloaded("morvane-linea.csv")
        else:
            data = self.kept_blob(0)[1]
        # The page knows the file by its name alone, as morvane-calc run beside it does.
        self.assertEqual(data, run_calc("--linea", "Z1", "--lunghezza", "20", "--zc", "50",
                                        "--vf", "0.66", "--csv", "Z1=antenna.s1p", "R2=20",
                                        "L2=2", folder=antenna.parent))
        self.element("saveTouchstone").click()
        if ENGINE == "chromium":
            touchstone = self.downloaded("morvane-linea-s11.s1p")
        else:
            touchstone = self.kept_blob(1)[1]
        lines = touchstone.decode().splitlines()
        self.assertEqual(lines[1], "# MHZ S RI R 50")
        self.assertEqual([line.split()[0] for line in lines[2:]], ["1", "2", "3", "4"])

    def test_ros_draws_the_measured_antenna_at_both_ends_of_its_line(self):
        """"ROS", drawn once before the line, draws it again with the antenna's SWR at the
        transmitter: its legend, one path a curve, and the readout at the file's first point
        with ROS and ROS_linea of morvane-calc --linea for the same file and line."""
        antenna = self.write_file("antenna.s1p", ANTENNA)
        self.calculate()
        self.open_by_key()
        self.open_measured(antenna)
        self.wait_until(lambda: self.element("removeMeasured").is_enabled(),
                        "the file was never read")
        legend_script = ("return [...document.querySelectorAll('#swrChart .legend text')]"
                         ".map((t) => t.textContent)")
        self.show_tab("swr")
        self.assertEqual(self.run_js(legend_script), ["Z1 misurata", "f di progetto"])
        self.show_tab("line")
        Select(self.element("lineCable")).select_by_visible_text("altro")
        self.type_into("lineImpedance", "75")
        self.apply_line("20")
        self.wait_until(lambda: self.element("lineReadout").is_displayed(), "no line was shown")
        self.show_tab("swr")
        self.assertEqual(self.run_js(legend_script),
                         ["Z1 misurata", "ROS al trasmettitore", "f di progetto"])
        self.assertEqual(self.run_js("return document.querySelectorAll('#swrChart .curve')"
                                     ".length"), 2)
        rows = run_calc("--linea", "Z1", "--lunghezza", "20", "--zc", "75", "--vf", "0.66",
                        "--csv", "Z1=antenna.s1p", "R2=20", "L2=2",
                        folder=antenna.parent).decode().splitlines()
        first = rows[1].split(",")
        swr, other = float(first[3]), float(first[6])

        def loss(ratio):
            return -20 * math.log10((ratio - 1) / (ratio + 1))

        self.element("swrChart").send_keys(Keys.HOME)
        self.assertEqual(self.text("swrReadout"), with_decimal_mark(
            f"f = 1.0000 MHz: Z1 misurata ROS {swr:.3f}, RL {loss(swr):.2f} dB; "
            f"ROS al trasmettitore ROS {other:.3f}, RL {loss(other):.2f} dB"))

    @chromium_only
    def test_the_lines_chart_and_rows_have_their_names(self):
        self.calculate()
        self.open_by_key()
        self.apply_line("20")
        value = page_check.PageTest.ax_value
        node = self.ax_node("#lineTab")
        self.assertEqual((value(node, "role"), value(node, "name")), ("tab", "Linea"))
        chart = self.ax_node("#lineSmith")
        self.assertEqual(value(chart, "name"), "Carta di Smith della linea")
        self.assertIn(self.text("lineReadout"), value(chart, "description"))
        self.assertEqual(value(self.ax_node("#lineTable"), "name"), "Tabella della linea")
        self.assertEqual(value(self.ax_node("#lineLength"), "name"),
                         "Lunghezza della linea in metri")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
