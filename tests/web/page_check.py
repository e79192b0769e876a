#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in a browser, opened from disk as a user opens it: every control's rectangle
and caption against the window's own literal table (tests/ui/layout_test.cpp), the road of one
calculation typed key by key, the messages, the element switching, the Tab order, the decimal
mark of the browser's language, copying, Esci, no network request, and what a screen reader gets
from Chromium's accessibility tree.

Two engines: headless Chromium, and WebKitGTK's MiniBrowser on an X display of the check's own
(Xvfb), which takes its language from LANG. The checks that need Chromium's DevTools protocol
(the accessibility tree, the requests, the clipboard, a language put in before the page runs)
are skipped under WebKitGTK.

Usage: page_check.py PAGE chromium LANGUAGE   (LANGUAGE: en-US or it-IT)
       page_check.py PAGE webkitgtk LANG      (LANG: it_IT.UTF-8 or C.UTF-8)"""
import fcntl
import json
import os
import pathlib
import re
import subprocess
import sys
import unittest
import warnings

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

PAGE = pathlib.Path(sys.argv[1]).resolve()
ENGINE = sys.argv[2]
LANGUAGE = sys.argv[3]
# Italian writes a comma; English, and a locale that names no language, the point.
MARK = "," if LANGUAGE.startswith("it") else "."
LAYOUT_TEST = pathlib.Path(__file__).resolve().parent.parent / "ui" / "layout_test.cpp"

ROW = re.compile(r'\{"(\w+)", (\w+), "((?:[^"\\]|\\.)*)", \{(\d+), (\d+), (\d+), (\d+)\}')

chromium_only = unittest.skipUnless(ENGINE == "chromium", "reads Chromium's DevTools protocol")


def expected_controls():
    """The window test's literal table: name, kind, caption, twips."""
    rows = []
    for match in ROW.finditer(LAYOUT_TEST.read_text(encoding="utf-8")):
        name, kind, caption = match.group(1), match.group(2), json.loads(f'"{match.group(3)}"')
        rows.append((name, kind, caption, [int(match.group(i)) for i in range(4, 8)]))
    return rows


def with_mark(text, mark=MARK):
    return text.replace(".", mark)


def start_chromium():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     f"--lang={LANGUAGE}", "--window-size=800,800"):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": LANGUAGE})
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    browser.execute_cdp_cmd("Browser.grantPermissions", {
        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    return browser


class OwnDisplay:
    """An X display for MiniBrowser alone: Xvfb picks a free number and writes it, so that
    checks running side by side never meet on one display."""

    def __init__(self):
        # Two X servers starting at the same moment can both take one display (each may find
        # the other's lock file not yet written and take it for a stale one): the servers of
        # these checks and of the window's tests start one at a time.
        lock_path = os.path.join(os.environ.get("TMPDIR", "/tmp"), "morvane-xvfb-start.lock")
        with open(lock_path, "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            read, write = os.pipe()
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten",
                 "tcp"],
                pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write)
            with os.fdopen(read) as numbers:
                number = numbers.readline().strip()
        if not number:
            self.close()
            raise RuntimeError("Xvfb gave no display")
        self.name = f":{number}"

    def close(self):
        self.server.terminate()
        self.server.wait()


def start_webkitgtk(display):
    # MiniBrowser and its web process inherit the driver's environment: the display, and the
    # locale that navigator.language and Intl's default follow.
    os.environ["DISPLAY"] = display.name
    os.environ["LANG"] = os.environ["LC_ALL"] = LANGUAGE
    os.environ.pop("LANGUAGE", None)
    options = webdriver.WebKitGTKOptions()
    options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
    options.add_argument("--automation")
    with warnings.catch_warnings():
        # Selenium 4.8 warns about its own way of starting this driver.
        warnings.simplefilter("ignore", DeprecationWarning)
        browser = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver",
                                      options=options)
    browser.set_window_size(800, 800)
    return browser


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if ENGINE == "chromium":
            cls.display = None
            cls.browser = start_chromium()
        else:
            cls.display = OwnDisplay()
            try:
                cls.browser = start_webkitgtk(cls.display)
            except BaseException:
                cls.display.close()
                raise

    @classmethod
    def tearDownClass(cls):
        try:
            cls.browser.quit()
        finally:
            if cls.display is not None:
                cls.display.close()

    def setUp(self):
        self.open_page()

    def open_page(self):
        self.browser.get(PAGE.as_uri())
        self.wait_until(lambda: self.run_js(
            "return document.documentElement.dataset.ready === 'true'"),
            "the page never became ready: its script stopped before the end")

    def run_js(self, script, *arguments):
        return self.browser.execute_script(script, *arguments)

    def wait_until(self, condition, failure="", seconds=10):
        """The first true value of the condition; the seconds only bound a page that never
        gets there."""
        return WebDriverWait(self.browser, seconds).until(lambda _: condition(), failure)

    def control(self, name):
        return self.browser.find_element(By.ID, name)

    def focused(self):
        return self.run_js("return document.activeElement.closest('#Form1 > *, dialog')?.id "
                           "?? document.activeElement.id")

    def type_into(self, box, text):
        """Clicks the box, as a person does, and types into what has the focus."""
        self.control(box).click()
        self.assertEqual(self.focused(), box)
        self.browser.switch_to.active_element.send_keys(text)

    def click(self, name):
        target = self.control(name)
        inner = target.find_elements(By.TAG_NAME, "input")
        (inner[0] if inner else target).click()

    def text(self, name):
        element = self.control(name)
        if element.tag_name == "input":
            return element.get_attribute("value")
        # The rendered text; WebKitGTK's driver gives none for an <output>.
        return self.run_js("return arguments[0].innerText", element)

    def type_road(self):
        for box, text in (("Text5", "1"), ("Text1", "10"), ("Text2", "1"), ("Text3", "20"),
                          ("Text4", "2")):
            self.type_into(box, text)

    def ax_nodes(self):
        return self.browser.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]

    def ax_node_of(self, selector):
        """The accessibility tree's node of an element, as Chromium gives it to a reader."""
        found = self.browser.execute_cdp_cmd("Runtime.evaluate", {
            "expression": f"document.querySelector({json.dumps(selector)})"})
        backend = self.browser.execute_cdp_cmd("DOM.describeNode", {
            "objectId": found["result"]["objectId"]})["node"]["backendNodeId"]
        tree = self.browser.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                            {"backendNodeId": backend, "fetchRelatives": False})
        return tree["nodes"][0]

    @staticmethod
    def ax_value(node, key):
        return node.get(key, {}).get("value", "")

    # The form as the designer drew it.

    def test_every_control_at_its_rectangle_with_its_caption(self):
        expected = expected_controls()
        self.assertEqual(len(expected), 73)
        form = self.run_js("const r = document.getElementById('Form1').getBoundingClientRect();"
                           "return [r.left, r.top, r.width, r.height];")
        self.assertEqual(form[2:], [9930 / 15, 9615 / 15])
        shown = self.run_js("return [...document.getElementById('Form1').children]"
                            ".map(e => e.id);")
        self.assertEqual(sorted(shown), sorted(row[0] for row in expected))
        for name, kind, caption, twips in expected:
            with self.subTest(control=name):
                # Hidden controls are measured where they stand when shown.
                rect = self.run_js(
                    "const e = document.getElementById(arguments[0]); const h = e.hidden;"
                    "e.hidden = false; const r = e.getBoundingClientRect(); e.hidden = h;"
                    "return [r.left, r.top, r.width, r.height];", name)
                actual = [rect[0] - form[0], rect[1] - form[1], rect[2], rect[3]]
                for got, want in zip(actual, twips):
                    self.assertAlmostEqual(got, want / 15, delta=0.01)
                if kind in ("Label", "CheckBox", "Option", "Button"):
                    self.assertEqual(self.run_js(
                        "return document.getElementById(arguments[0]).textContent", name),
                        caption)

    def test_on_a_narrow_screen_the_form_is_one_column_within_the_width(self):
        # As narrow as the browser goes: MiniBrowser's toolbar keeps it wider than asked.
        self.browser.set_window_size(400, 800)
        try:
            # The window changes first, the page's layout after it: measured once the page is
            # narrower than the form, in the same moment.
            width, scrolled, right, boxes = self.wait_until(lambda: self.run_js(
                "const d = document.documentElement; const w = d.clientWidth;"
                "if (w >= arguments[0]) return null;"
                "const shown = [...document.getElementById('Form1').children]"
                "    .filter((e) => e.getClientRects().length > 0);"
                "const place = (id) => { const r = document.getElementById(id)"
                "    .getBoundingClientRect(); return [r.left, r.top]; };"
                "return [w, d.scrollWidth,"
                "        Math.max(...shown.map((e) => e.getBoundingClientRect().right)),"
                "        ['Text1', 'Text8', 'Text3', 'Text9', 'Text5'].map(place)];", 9930 / 15),
                "the page never became narrower than the form")
            self.assertLessEqual(scrolled, width)
            self.assertLessEqual(right, width)
            # R1, X1, R2, X2 and f one under another, in one column.
            self.assertEqual(len({left for left, _ in boxes}), 1)
            self.assertEqual(sorted(boxes, key=lambda box: box[1]), boxes)
        finally:
            self.browser.set_window_size(800, 800)

    def test_first_focus_and_tab_order_are_the_windows(self):
        order = ["Command3", "Command2", "Command1", "Text4", "Text3", "Text2", "Text1",
                 "Text5", "Check1", "Check2", "Check3", "Check4", "Text8", "Text9", "Option2"]
        visited = [self.focused()]
        for _ in order[1:]:
            self.browser.switch_to.active_element.send_keys(Keys.TAB)
            visited.append(self.focused())
        self.assertEqual(visited, order)

    # What every click does.

    def test_road_is_calculated_from_typed_keys(self):
        self.type_road()
        self.click("Command1")
        self.assertEqual(self.text("Text8"), with_mark("628.32E-02"))
        self.assertEqual(self.text("Text9"), with_mark("125.66E-01"))
        expected = {"Label14": "666.67E-02", "Label17": "418.88E-02", "Label20": "787.34E-02",
                    "Label21": "32.1", "Label37": "300.00E-01", "Label34": "188.50E-01",
                    "Label31": "354.30E-01", "Label30": "32.1"}
        for result, text in expected.items():
            self.assertEqual(self.text(result), with_mark(text), result)
        self.assertEqual(self.control("Label14").get_attribute("title"),
                         with_mark("6.6667 Ω"))
        self.assertEqual(self.control("Label21").get_attribute("title"), with_mark("32.1°"))

    def open_page_after(self, source):
        """The page, loaded with the script run before any of its own."""
        script = self.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                              {"source": source})
        try:
            self.open_page()
        finally:
            self.browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                         {"identifier": script["identifier"]})

    @chromium_only
    def test_what_is_typed_before_the_engine_starts_is_kept(self):
        # Typed the moment the box is parsed, before the page's script runs: the page keeps
        # the text and calculates with it.
        self.open_page_after(
            "new MutationObserver((changes, observer) => {"
            "  const box = document.getElementById('Text1');"
            "  if (box === null) return;"
            "  observer.disconnect();"
            "  box.value = '10'; box.dispatchEvent(new Event('input'));"
            "  window.typedBeforeReady = document.documentElement.dataset.ready;"
            "}).observe(document, {childList: true, subtree: true});")
        self.assertIsNone(self.run_js("return window.typedBeforeReady ?? null"))
        self.assertEqual(self.text("Text1"), "10")
        for box, text in (("Text5", "1"), ("Text2", "1"), ("Text3", "20"), ("Text4", "2")):
            self.type_into(box, text)
        self.click("Command1")
        self.assertEqual(self.text("Label14"), with_mark("666.67E-02"))

    @chromium_only
    def test_starts_where_the_browser_has_no_base64_decoder_of_its_own(self):
        # Uint8Array.fromBase64 came to browsers late in 2024 and 2025: before it, the page
        # decodes its engine's code itself.
        self.open_page_after("delete Uint8Array.fromBase64;")
        self.assertIsNone(self.run_js("return Uint8Array.fromBase64 ?? null"))
        self.type_road()
        self.click("Command1")
        self.assertEqual(self.text("Label14"), with_mark("666.67E-02"))
        self.assertEqual(self.text("Label31"), with_mark("354.30E-01"))

    def test_enter_in_a_box_calculates(self):
        self.click("Option1")
        for box, text in (("Text1", "100"), ("Text3", "100"), ("Text8", "0"), ("Text9", "0")):
            self.type_into(box, text)
        self.browser.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertEqual(self.text("Label37"), with_mark("200.00E+00"))

    def test_a_message_holds_the_focus_and_gives_it_back(self):
        self.type_into("Text5", "1")
        self.control("Command1").send_keys(Keys.ENTER)  # the button, pressed from the keyboard
        dialog = self.control("message")
        self.assertTrue(dialog.get_attribute("open") is not None)
        self.assertEqual(self.control("messageText").text,
                         "Hai dimenticato di scrivere la parte resistiva di Z1 in ohm")
        self.assertEqual(self.run_js("return document.activeElement.id"), "messageOk")
        self.browser.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertIsNone(dialog.get_attribute("open"))
        self.assertEqual(self.focused(), "Command1")
        self.assertEqual(self.text("Text5"), "1")

        self.control("Command1").click()
        self.assertEqual(self.run_js("return document.activeElement.id"), "messageOk")
        self.browser.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertIsNone(dialog.get_attribute("open"))
        self.assertEqual(self.focused(), "Command1")

    def test_a_bad_entry_gets_its_message(self):
        self.type_into("Text5", "1,5")
        self.click("Command1")
        self.assertTrue(self.control("messageText").text.startswith(
            "Errore di inserimento dati per la frequenza"))

    def test_clicking_the_selected_option_keeps_the_element_choice(self):
        self.click("Check1")
        self.click("Check3")
        self.click("Option2")
        for box in ("Check2", "Check4", "Option2"):
            self.assertTrue(self.control(box).find_element(By.TAG_NAME, "input").is_selected(),
                            box)
        for shown in ("Text6", "Text7"):
            self.assertTrue(self.control(shown).is_displayed(), shown)
        for hidden in ("Text2", "Text4"):
            self.assertFalse(self.control(hidden).is_displayed(), hidden)

    def test_unchecking_an_element_switches_to_the_capacitor(self):
        self.click("Check1")
        self.assertFalse(self.control("Check1").find_element(By.TAG_NAME, "input").is_selected())
        self.assertTrue(self.control("Check2").find_element(By.TAG_NAME, "input").is_selected())
        self.assertTrue(self.control("Text6").is_displayed())
        self.assertFalse(self.control("Text2").is_displayed())
        self.click("Option1")
        for name in ("Text5", "Text6", "Text4", "Check1", "Image1"):
            self.assertFalse(self.control(name).is_displayed(), name)
        self.click("Option2")
        self.assertTrue(self.control("Text2").is_displayed())

    # navigator.language as the page may find it, and the decimal mark its results take. Intl's
    # own default language is Italian meanwhile, so that a page falling back to it shows.
    LANGUAGES = [("no language", None, "."),
                 ("an empty language", "", "."),
                 ("an unset locale", "C", "."),
                 ("the POSIX locale", "POSIX", "."),
                 ("a language Intl does not know", "xx", "."),
                 ("a mark beyond ASCII", "ar-EG", "\u066B")]

    @chromium_only
    def test_any_browser_language_calculates(self):
        self.browser.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": "it-IT"})
        try:
            for case, language, mark in self.LANGUAGES:
                with self.subTest(case=case):
                    self.open_page_in_language(language)
                    self.type_road()
                    self.click("Command1")
                    self.assertEqual(self.text("Text8"), with_mark("628.32E-02", mark))
                    self.assertEqual(self.text("Label14"), with_mark("666.67E-02", mark))
                    self.assertEqual(self.control("Label14").get_attribute("title"),
                                     with_mark("6.6667 Ω", mark))
        finally:
            self.browser.execute_cdp_cmd("Emulation.setLocaleOverride", {})

    def open_page_in_language(self, language):
        """The page, loaded with navigator.language giving the language (None: undefined)."""
        getter = json.dumps(language) if language is not None else "undefined"
        script = self.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "Object.defineProperty(Navigator.prototype, 'language', "
                      f"{{get: () => {getter}, configurable: true}});"})
        try:
            self.open_page()
            self.assertEqual(self.run_js("return navigator.language"), language)
        finally:
            self.browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                         {"identifier": script["identifier"]})

    @chromium_only
    def test_copies_as_in_the_window(self):
        self.type_road()
        self.click("Command1")
        self.control("Label20").click()
        self.browser.switch_to.active_element.send_keys(Keys.CONTROL, "c")
        self.assertEqual(self.clipboard(), with_mark("787.34E-02"))
        self.browser.switch_to.active_element.send_keys(Keys.CONTROL, Keys.SHIFT, "x")
        self.assertEqual(self.clipboard().splitlines()[0].split("\t")[1],
                         with_mark("666.67E-02"))
        self.assertEqual(len(self.clipboard().splitlines()), 8)

    def clipboard(self):
        return self.browser.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], () => arguments[0]('?'))")

    def test_exit_ends_the_page(self):
        self.click("Command3")
        closed = self.control("closed")
        self.assertTrue(closed.is_displayed())
        self.assertEqual(closed.text,
                         "Morvane è chiuso. Ricarica la pagina per avviarlo di nuovo.")
        self.assertFalse(self.control("Form1").is_displayed())

    @chromium_only
    def test_the_page_makes_no_request(self):
        self.browser.get_log("performance")
        self.browser.get(PAGE.as_uri())
        self.wait_until(lambda: self.run_js(
            "return document.documentElement.dataset.ready === 'true'"))
        self.type_road()
        self.click("Command1")
        requests = []
        for entry in self.browser.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                requests.append(message["params"]["request"]["url"])
        self.assertEqual([url for url in requests if not url.startswith("data:")],
                         [PAGE.as_uri()])
        self.assertEqual(self.run_js("return document.documentElement.lang"), "it")
        self.assertEqual(self.browser.title, "Morvane")

    # What a screen reader gets.

    # Every control whose spoken name is not simply its caption, as the window's screen reader
    # test has them: a speech-input user says what is shown, so the name begins with it.
    NAMES = [("#Check1 input", "checkbox", "R1,L1: Z1 con R1 in serie con L1"),
             ("#Check2 input", "checkbox", "R1,C1: Z1 con R1 in serie con C1"),
             ("#Check3 input", "checkbox", "R2,L2: Z2 con R2 in serie con L2"),
             ("#Check4 input", "checkbox", "R2,C2: Z2 con R2 in serie con C2"),
             ("#Option2 input", "radio", "Inserisci i valori di L o di C"),
             ("#Option1 input", "radio", "Inserisci le reattanze X1 e X2 direttamente in ohm"),
             ("#Command1", "button", "Calcola"), ("#Command2", "button", "Azzera"),
             ("#Command3", "button", "Esci"),
             ("#Text5", "textbox", "frequenza f in MHz"), ("#Text1", "textbox", "R1 in ohm"),
             ("#Text2", "textbox", "L1 in microhenry"), ("#Text3", "textbox", "R2 in ohm"),
             ("#Text4", "textbox", "L2 in microhenry"), ("#Label9", "generic", "megahertz"),
             ("#Label1", "generic", "ohm"), ("#Label25", "generic", "gradi")]

    # Each result after the road: control, name, description.
    RESULTS = [("Label14", "parte reale del parallelo in ohm", "6.6667 Ω"),
               ("Label17", "parte immaginaria del parallelo in ohm", "4.1888 Ω"),
               ("Label20", "modulo del parallelo in ohm", "7.8734 Ω"),
               ("Label21", "fase del parallelo in gradi", "32.1°"),
               ("Label37", "parte reale della serie in ohm", "30.000 Ω"),
               ("Label34", "parte immaginaria della serie in ohm", "18.850 Ω"),
               ("Label31", "modulo della serie in ohm", "35.430 Ω"),
               ("Label30", "fase della serie in gradi", "32.1°")]

    @chromium_only
    def test_every_control_has_the_windows_spoken_name(self):
        for selector, role, name in self.NAMES:
            with self.subTest(control=selector):
                node = self.ax_node_of(selector)
                self.assertEqual(self.ax_value(node, "role"), role)
                self.assertEqual(self.ax_value(node, "name"), name)

    @chromium_only
    def test_results_are_read_with_their_description(self):
        self.type_road()
        self.click("Command1")
        for control, name, description in self.RESULTS:
            with self.subTest(result=control):
                node = self.ax_node_of("#" + control)
                self.assertEqual(self.ax_value(node, "name"), name)
                self.assertEqual(self.ax_value(node, "description"), with_mark(description))

    @chromium_only
    def test_a_message_is_a_dialog_that_holds_the_focus(self):
        self.control("Command1").click()
        dialog = self.ax_node_of("#message")
        self.assertEqual(self.ax_value(dialog, "role"), "dialog")
        self.assertEqual(self.ax_value(dialog, "name"), "Morvane")
        self.assertEqual(self.ax_value(dialog, "description"),
                         "Hai dimenticato di scrivere la frequenza in MHz")
        focused = [node for node in self.ax_nodes() if any(
            p["name"] == "focused" and p["value"]["value"] for p in node.get("properties", []))]
        # The document itself counts as focused while it has the keyboard.
        self.assertEqual([(self.ax_value(node, "role"), self.ax_value(node, "name"))
                          for node in focused if self.ax_value(node, "role") != "RootWebArea"],
                         [("button", "OK")])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
