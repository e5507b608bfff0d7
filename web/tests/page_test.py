#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in headless Chromium, driven by selenium with real clicks and keys.

  page_test.py SITE_DIR NATIVE_CLI [--screenshots DIR] [--walk CLICKS] [--seed S]

Runs with Debian's chromium and chromedriver; the page is opened as a file,
the way a copied folder is used offline.
"""
import argparse
import functools
import http.server
import json
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select
from selenium.webdriver.support.ui import Select

OPTIONS = None

CAPTIONS = {"info": "Information", "error": "Error", "fault": "Pesolab"}
BLANK_COUNT = "Valores em branco ou zero serão considerados como 1 !"

STATE_SCRIPT = """
const $ = (id) => document.getElementById(id);
const message = $("message-box"), input = $("input-box");
const shown = Object.entries(window.pesolabPage.windows)
    .filter(([name, w]) => !w.scaler.hidden).map(([name]) => name);
let box = null;
if (message.open) {
  box = {kind: message.dataset.kind, caption: $("message-caption").textContent,
         text: $("message-text").textContent,
         buttons: [...message.querySelectorAll("button")].map((b) => b.textContent)};
} else if (input.open) {
  box = {kind: "ask", caption: $("input-caption").textContent, text: $("input-prompt").textContent,
         value: $("input-edit").value,
         buttons: [...input.querySelectorAll(".box-buttons button")].map((b) => b.textContent)};
}
return {display: $("Label1").textContent, box: box, windows: shown,
        restart: !$("restart").hidden};
"""


class Browser:
    """One headless Chromium with a fresh profile."""

    def __init__(self, lang="en-US", width=1280, height=800, env=None):
        self.profile = tempfile.mkdtemp(prefix="pesolab-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        arguments = ["--headless", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--user-data-dir=" + self.profile, "--lang=" + lang,
                     f"--window-size={width},{height}"]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        for argument in arguments:
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"intl.accept_languages": lang})
        service = Service("/usr/bin/chromedriver", env=env)
        self.driver = webdriver.Chrome(service=service, options=options)

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, query=""):
        page = pathlib.Path(OPTIONS.site, "index.html").resolve().as_uri()
        self.driver.get(page + query)
        for _ in range(750):  # a loaded machine compiles the WebAssembly slowly
            if self.driver.execute_script("return document.body.dataset.ready === 'true'"):
                return
            time.sleep(0.02)
        raise AssertionError("the page never became ready: " + repr(self.driver.get_log("browser")))

    def state(self):
        return self.driver.execute_script(STATE_SCRIPT)

    def click(self, element_id):
        self.driver.find_element(By.ID, element_id).click()

    def click_key(self, caption_or_control):
        self.click(self.control(caption_or_control))

    def control(self, caption):
        if caption.startswith("Button"):
            return caption
        for key in self.driver.execute_script("return JSON.parse(pesolabPage.core.keys())"):
            if key["caption"] == caption:
                return key["control"]
        raise KeyError(caption)

    def ok(self):
        self.click("message-ok")

    def answer(self, text):
        edit = self.driver.find_element(By.ID, "input-edit")
        edit.send_keys(Keys.CONTROL, "a")
        edit.send_keys(Keys.DELETE)
        if text:
            edit.send_keys(text)
        self.click("input-ok")

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def screenshot_of(self, element_id, name):
        if OPTIONS.screenshots:
            path = pathlib.Path(OPTIONS.screenshots, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            self.driver.find_element(By.ID, element_id).screenshot(str(path))

    def screenshot(self, name):
        if OPTIONS.screenshots:
            path = pathlib.Path(OPTIONS.screenshots, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            self.driver.save_screenshot(str(path))

# Every control of a window (display, labels, keys) with its box on the screen
# and whether its text overflows it.
BOXES_SCRIPT = """
return [...document.querySelectorAll("#" + arguments[0] + " .client > *")].map((e) => {
  const r = e.getBoundingClientRect();
  return {id: e.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom,
          key: e.classList.contains("key"), label: e.classList.contains("label"),
          clipped: e.classList.contains("key") && e.scrollWidth > e.clientWidth};
});
"""

# The display's text: how many lines it takes and whether it lies inside the box.
DISPLAY_TEXT_SCRIPT = """
const display = document.getElementById("Label1");
const range = document.createRange();
range.selectNodeContents(display);
const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
const text = range.getBoundingClientRect(), box = display.getBoundingClientRect();
return {lines: lines, inside: text.left >= box.left - 0.5 && text.right <= box.right + 0.5 &&
        text.top >= box.top - 0.5 && text.bottom <= box.bottom + 0.5};
"""


# The labels of a window whose letters overlap (the short names' hyphens
# are drawn over each other on purpose).
LETTERS_OVERLAP_SCRIPT = """
const letters = [];
for (const label of document.querySelectorAll("#" + arguments[0] + " .client > .label")) {
  const text = label.firstChild;
  for (let i = 0; text && i < text.length; ++i) {
    if (!/[\\s-]/.test(text.data[i])) {
      const range = document.createRange();
      range.setStart(text, i);
      range.setEnd(text, i + 1);
      const r = range.getBoundingClientRect();
      letters.push({id: label.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom});
    }
  }
}
return letters;
"""


def overlapping(boxes):
    """The pairs of boxes that share any area (labels: their letters)."""
    pairs = []
    for i, a in enumerate(boxes):
        for b in boxes[i + 1:]:
            if a["id"] == b["id"] or (a.get("label") and b.get("label")):
                continue
            if (min(a["right"], b["right"]) - max(a["left"], b["left"]) > 0.5 and
                    min(a["bottom"], b["bottom"]) - max(a["top"], b["top"]) > 0.5):
                pairs.append((a["id"], b["id"]))
    return pairs



def overlapping_letters(driver, window):
    letters = driver.execute_script(LETTERS_OVERLAP_SCRIPT, window)
    return sorted({pair for pair in overlapping(letters)})



class OneBrowser(unittest.TestCase):
    """One browser for all the tests of a class."""
    browser = None

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()


class PageTest(OneBrowser):
    def setUp(self):
        self.browser.open()

    def press(self, *captions):
        for caption in captions:
            self.browser.click_key(caption)

    def expect_box(self, kind, text, display, caption=None):
        state = self.browser.state()
        self.assertIsNotNone(state["box"], f"no box; expected {text!r}")
        self.assertEqual(state["box"]["kind"], kind)
        self.assertEqual(state["box"]["text"], text)
        self.assertEqual(state["box"]["caption"], caption or CAPTIONS[kind])
        self.assertEqual(state["box"]["buttons"], ["OK", "Cancel"] if kind == "ask" else ["OK"])
        self.assertEqual(state["display"], display)

    def expect_no_box(self, display):
        state = self.browser.state()
        self.assertIsNone(state["box"])
        self.assertEqual(state["display"], display)


class ResultKeys(PageTest):
    def test_water_and_the_three_result_keys(self):
        self.press("H", "2", "O")
        self.expect_no_box("H2O")
        self.press("Massa Molar")
        self.expect_box("info", BLANK_COUNT, "H2O")
        self.browser.ok()
        self.expect_box("info", "Anote o resultado e clique OK.", "18.0148000000 g/mol")
        self.browser.ok()
        self.expect_no_box("")

        conversions = [
            ("mg < >  mmol", "Entre com a massa, em miligramas. ", "1000", "55.5099140706 mmol",
             "Anote a quantidade de matéria e clique OK."),
            ("mmol < > mg", "Entre com a quantidade de matéria, em mmols. ", "2",
             "36.0296000000 mg", "Anote a massa em miligramas e clique OK."),
        ]
        for key, prompt, amount, result, note in conversions:
            with self.subTest(key=key):
                self.press("H", "2", "O", key)
                self.expect_box("ask", prompt, "H2O", caption="Pesolab-1.1")
                self.browser.answer(amount)
                self.expect_box("info", BLANK_COUNT, "H2O")
                self.browser.ok()
                self.expect_box("info", "Anote a massa molar e clique OK.", "18.0148000000 g/mol")
                self.browser.ok()
                self.expect_box("info", note, result)
                self.browser.ok()
                self.expect_no_box("")

    def test_ctrl_m_and_ctrl_g_press_the_conversion_keys(self):
        for letter, prompt in [("m", "Entre com a massa, em miligramas. "),
                               ("g", "Entre com a quantidade de matéria, em mmols. ")]:
            with self.subTest(shortcut="Ctrl+" + letter.upper()):
                self.browser.keys("H2O")
                ActionChains(self.browser.driver).key_down(Keys.CONTROL).send_keys(letter).key_up(
                    Keys.CONTROL).perform()
                self.expect_box("ask", prompt, "H2O", caption="Pesolab-1.1")
                self.browser.answer("abc")
                self.expect_box("error", "Entre com valores numéricos.", "H2O")
                self.browser.ok()
                self.browser.keys(Keys.ESCAPE)
                self.expect_no_box("")

    def test_refusals_show_their_boxes_and_keep_the_formula(self):
        nine_nines = ["9"] * 8
        cases = [
            ([], "1", None, ("info", "Clíque no símbolo do elemento."), ""),
            ([], "mg < >  mmol", None, ("info", "Introduza a fórmula primeiro!"), ""),
            ([], "mmol < > mg", None, ("info", "Introduza a fórmula primeiro!"), ""),
            (["C", *nine_nines, "H"], "Massa Molar", None,
             ("error", "ERRO - Valores Inválidos !"), "C99999999H"),
            (["H"], "mmol < > mg", "abc", ("error", "Entre com valores numéricos."), "H"),
            (["H"], "mg < >  mmol", "1,5", ("error", "Entre com valores numéricos."), "H"),
            (["H"], "mmol < > mg", "", ("error", "Entre com valores numéricos."), "H"),
            (["H"], "mmol < > mg", "0.001", ("error", "ERRO - Valores Inválidos !"), "H"),
            (["C", "9", "0", "H"], "mmol < > mg", "1", ("error", "ERRO - Valores Inválidos !"),
             "C90H"),
        ]
        for before, key, amount, (kind, text), display in cases:
            with self.subTest(keys=before + [key], amount=amount):
                self.browser.open()
                self.press(*before, key)
                if amount is not None:
                    self.browser.answer(amount)
                self.expect_box(kind, text, display)
                self.browser.ok()
                self.expect_no_box(display)

    def test_cancel_in_the_input_box(self):
        self.press("H", "mmol < > mg")
        self.browser.click("input-cancel")
        self.expect_box("error", "Entre com valores numéricos.", "H")
        self.browser.keys(Keys.ENTER)
        self.expect_no_box("H")

    def test_enter_in_the_input_box_is_ok(self):
        self.press("H", "mmol < > mg")
        self.browser.driver.find_element(By.ID, "input-edit").send_keys("2", Keys.ENTER)
        self.expect_box("info", BLANK_COUNT, "H")
        self.browser.keys(Keys.ENTER)
        self.expect_box("info", "Anote a massa molar e clique OK.", "1.00790000000 g/mol")

    def test_a_fault_in_a_key_has_its_own_box_and_the_page_goes_on(self):
        self.press("H", "mmol < > mg")
        self.browser.answer("1E39")
        self.expect_box("fault", "Floating point overflow.", "H")
        self.browser.ok()
        self.expect_no_box("H")
        self.press("2", "O", "Massa Molar")
        self.expect_box("info", BLANK_COUNT, "H2O")

    def test_the_input_box_takes_thirteen_characters(self):
        self.press("H", "mg < >  mmol")
        edit = self.browser.driver.find_element(By.ID, "input-edit")
        self.assertEqual(edit.get_attribute("maxlength"), "13")
        edit.send_keys("12345678901234567890")
        self.assertEqual(self.browser.state()["box"]["value"], "1234567890123")
        self.browser.keys(Keys.ESCAPE)  # Escape is Cancel
        self.expect_box("error", "Entre com valores numéricos.", "H")
        self.browser.keys(Keys.ESCAPE)  # and closes a message box as OK does
        self.expect_no_box("H")


class Keyboard(PageTest):
    def test_typing_backspace_and_escape(self):
        self.browser.keys("Na2")
        self.expect_no_box("Na2")
        self.browser.keys(Keys.BACKSPACE)
        self.expect_no_box("Na")
        self.browser.keys("Cl")
        self.expect_no_box("NaCl")
        self.browser.keys(Keys.BACKSPACE, Keys.BACKSPACE)
        self.expect_no_box("")
        self.browser.keys("H2O", Keys.ESCAPE)
        self.expect_no_box("")

    def test_ctrl_c_copies_the_display_also_from_the_result_box(self):
        self.browser.driver.execute_script("""
            window.copied = [];
            Object.defineProperty(navigator, "clipboard", {value: {
                writeText: (text) => { window.copied.push(text); return Promise.resolve(); }}});""")
        def copy():
            ActionChains(self.browser.driver).key_down(Keys.CONTROL).send_keys("c").key_up(
                Keys.CONTROL).perform()

        self.browser.keys("H2O")
        copy()
        self.press("Massa Molar")
        self.browser.keys(Keys.ENTER)  # the blank-count box; then the result's box is open
        self.expect_box("info", "Anote o resultado e clique OK.", "18.0148000000 g/mol")
        copy()
        self.assertEqual(self.browser.driver.execute_script("return window.copied"),
                         ["H2O", "18.0148000000 g/mol"])

    def test_the_display_menu_copies_and_shows_the_history(self):
        driver = self.browser.driver
        driver.execute_script("""
            window.copied = [];
            Object.defineProperty(navigator, "clipboard", {value: {
                writeText: (text) => { window.copied.push(text); return Promise.resolve(); }}});""")
        self.press("H", "2", "O", "Massa Molar")
        self.browser.ok()
        self.browser.ok()
        self.press("H", "2", "O", "mg < >  mmol")
        self.browser.answer("1000")
        for _ in range(3):
            self.browser.ok()
        self.press("1")  # no result: the box asks for an element first
        self.browser.ok()
        self.press("C")

        menu = driver.find_element(By.ID, "display-menu")
        ActionChains(driver).context_click(driver.find_element(By.ID, "Label1")).perform()
        self.assertTrue(menu.is_displayed())
        # The desktop program's entries, in its order, each with its shortcut.
        self.assertEqual(driver.execute_script("""return [...document.querySelectorAll(
            "#display-menu button")].map((b) => [b.querySelector(".menu-text").textContent,
                                                 b.getAttribute("aria-keyshortcuts")]);"""),
                         [["Copiar", None], ["mg < >  mmol", "Control+M"],
                          ["mmol < > mg", "Control+G"], ["Histórico...", "Control+H"],
                          ["Laboratório...", "Control+L"]])
        self.browser.click("menu-copy")
        self.assertFalse(menu.is_displayed())
        ActionChains(driver).context_click(driver.find_element(By.ID, "Label1")).perform()
        self.browser.click("menu-history")
        rows = driver.execute_script("""return [...document.querySelectorAll(
            "#history-table tbody tr")].map((tr) => [...tr.cells].map((td) => td.textContent));""")
        # A conversion is one row; numbers and units apart.
        self.assertEqual([row[1:] for row in rows], [
            ["H2O", "18.0148000000", "", "", "", ""],
            ["H2O", "18.0148000000", "1000", "mg", "55.5099140706", "mmol"]])
        for row in rows:
            self.assertRegex(row[0], r"^\d\d:\d\d:\d\d$")
        self.browser.click("history-copy")
        self.assertEqual(driver.execute_script("return window.copied"), [
            "C", "".join("\t".join(row) + "\n" for row in rows)])
        self.browser.click("history-clear")
        self.assertEqual(driver.find_elements(By.CSS_SELECTOR, "#history-table tbody tr"), [])
        self.browser.keys(Keys.ESCAPE)
        self.assertFalse(driver.find_element(By.ID, "history-box").is_displayed())
        self.browser.keys("N")  # the keys work again
        self.expect_no_box("CN")

    def paste(self, text):
        # Each \\uXXXX becomes its UTF-16 unit in the browser, lone surrogates
        # included, which the way to the browser would not keep.
        self.browser.driver.execute_script("""
            const data = new DataTransfer();
            data.setData("text/plain", arguments[0].replace(/\\\\u([0-9a-f]{4})/g,
                (escape, unit) => String.fromCharCode(parseInt(unit, 16))));
            document.dispatchEvent(new ClipboardEvent("paste", {clipboardData: data}));""", text)

    def pending(self):
        return self.browser.driver.execute_script(
            "const p = document.getElementById('pending');"
            "return p.hidden ? null : p.textContent;")

    def test_a_pasted_formula_is_keyed_whole_or_refused_with_the_reason(self):
        self.paste(" C6H12O6\n")
        self.expect_no_box("C6H12O6")
        self.paste("H2x")
        self.expect_box("info", 'Colagem interrompida no caractere 3: "x" não é símbolo de '
                        "elemento, algarismo, parêntese, colchete nem separador (· . *).",
                        "C6H12O6", caption="Pesolab")
        self.browser.ok()
        self.browser.keys(Keys.ESCAPE)
        self.paste("ZNO")
        self.expect_box("info", 'Colagem interrompida no caractere 1: "Z" não é símbolo de '
                        "elemento, algarismo, parêntese, colchete nem separador (· . *).",
                        "", caption="Pesolab")
        self.browser.ok()
        # A lone surrogate is one character that no formula takes, not half
        # of a pair with the "O" after it.
        self.paste("H2\\ud800O")
        self.expect_box("info", 'Colagem interrompida no caractere 3: "\ufffd" não é símbolo de '
                        "elemento, algarismo, parêntese, colchete nem separador (· . *).",
                        "", caption="Pesolab")
        self.browser.ok()
        self.paste("Ca(OH")
        self.expect_box("info", 'Colagem interrompida no caractere 3 ("("): grupo aberto e não '
                        "fechado.", "", caption="Pesolab")

    def test_typed_capitals_never_key_another_compound(self):
        no_symbol = ('"Z" não é símbolo de elemento, algarismo, parêntese, colchete nem '
                     "separador (· . *)")
        self.browser.keys("ZNO")
        self.expect_no_box("")
        # The refused Z, marked, and what followed it stay with the note.
        self.assertEqual(self.pending(), "«Z»NO — " + no_symbol)
        self.browser.keys(Keys.ENTER)
        self.expect_box("info", "Fórmula recusada no caractere 1: " + no_symbol + ".", "",
                        caption="Pesolab")
        self.browser.ok()
        self.browser.keys(Keys.ESCAPE, "He")
        self.expect_no_box("H")
        self.assertEqual(self.pending(),
                         '«He» — "He" não está entre os 58 elementos do programa')

    def test_enter_after_typing_gives_the_molar_mass(self):
        self.browser.keys("H2O", Keys.ENTER)
        self.expect_box("info", "Valores em branco ou zero serão considerados como 1 !", "H2O")
        self.browser.ok()
        self.expect_box("info", "Anote o resultado e clique OK.", "18.0148000000 g/mol")
        self.browser.ok()
        # Blanks around a hydrate dot, typed: one Enter gives the molar mass,
        # and the box is read with the result.
        self.browser.keys("CuSO4 · 5H2O", Keys.ENTER)
        self.expect_box("info", "Anote o resultado e clique OK.", "249.682000000 g/mol")
        self.assertEqual(self.browser.driver.execute_script(
            "return document.getElementById('message-result').textContent;"),
            "249.682000000 g/mol")

    def test_a_typed_group_formula_is_collected_until_enter(self):
        self.browser.keys("Ca(OH)2")
        self.expect_no_box("Ca")
        self.assertEqual(self.pending(), "Ca(OH)2")
        self.browser.keys(Keys.ENTER)
        self.expect_box("info", "Anote o resultado e clique OK.", "74.0918000000 g/mol")
        self.browser.ok()
        self.assertEqual(self.pending(), None)
        self.browser.keys("Cu1.8S")
        self.assertEqual(self.pending(), "Cu·8S")  # the reading, before Enter
        self.browser.keys(Keys.ESCAPE)
        self.expect_no_box("Cu1")
        self.assertEqual(self.pending(), None)

    def test_a_typed_number_with_nothing_keyed_is_a_coefficient(self):
        self.browser.keys("7")
        self.expect_no_box("")
        self.assertEqual(self.pending(), "7")
        self.browser.keys(Keys.ENTER)
        self.expect_box("info", 'Fórmula recusada no caractere 1 ("7"): coeficiente sem elemento '
                        "depois dele.", "", caption="Pesolab")
        self.browser.ok()
        # Enter with nothing keyed says so and computes nothing.
        self.browser.keys(Keys.ESCAPE, Keys.ENTER)
        self.expect_box("info", "Introduza a fórmula primeiro!", "", caption="Pesolab")

    def test_enter_clicks_the_focused_key(self):
        self.browser.keys(Keys.ENTER)  # the C key holds the focus at start
        self.expect_no_box("C")
        self.browser.keys(Keys.TAB, Keys.ENTER)
        self.expect_no_box("CH")
        # After typing, moving the focus gives Enter back to the keys.
        self.browser.keys("O", Keys.TAB, Keys.ENTER)
        self.expect_no_box("CHOO")


class Windows(PageTest):
    def test_credits_notice_and_a_fresh_start(self):
        self.press("H", "2")
        self.browser.click("Button19")  # Créditos
        state = self.browser.state()
        self.assertEqual(state["windows"], ["credits"])
        self.assertEqual(self.browser.driver.title, "Créditos")
        self.assertIn("OK", self.browser.driver.find_element(By.ID, "Credito").text)
        self.browser.click("Credito-Button1")
        state = self.browser.state()
        self.assertEqual(state["windows"], ["main"])
        self.press("O", "Massa Molar")
        self.browser.ok()
        self.expect_box("info", "Anote o resultado e clique OK.", "18.0148000000 g/mol")
        self.browser.ok()

        self.press("C")
        self.browser.click("Button14")  # Saída
        self.assertEqual(self.browser.state()["windows"], ["notice"])
        notice = self.browser.driver.find_element(By.ID, "Atent").text
        self.assertIn("Críticas e sugestões serão aceitas com muito prazer !", notice)
        self.browser.click("Atent-Button1")  # Ciente
        state = self.browser.state()
        self.assertEqual(state["windows"], [])
        self.assertTrue(state["restart"])
        self.browser.click("restart")
        state = self.browser.state()
        self.assertEqual(state["windows"], ["main"])
        self.assertEqual(state["display"], "")
        self.press("1")
        self.expect_box("info", "Clíque no símbolo do elemento.", "")

    def test_the_keys_stand_where_the_layout_puts_them(self):
        places = {  # control: left, top, width, height, font size
            "Button2": ("112px", "72px", "73px", "33px", "16px"),
            "Button57": ("336px", "272px", "33px", "25px", "16px"),
            "Button15": ("392px", "192px", "169px", "25px", "15px"),
            "Button14": ("480px", "288px", "81px", "25px", "16px"),
            "Label1": ("16px", "16px", "353px", "41px", "35px"),
        }
        for control, expected in places.items():
            element = self.browser.driver.find_element(By.ID, control)
            style = tuple(element.value_of_css_property(name)
                          for name in ("left", "top", "width", "height", "font-size"))
            self.assertEqual(style, expected, control)
        keys = self.browser.driver.find_elements(By.CSS_SELECTOR, "#PesolabForm001 .key")
        self.assertEqual(keys[0].get_attribute("id"), "Button1", "the tab order starts at C")
        self.assertEqual(keys[-1].get_attribute("id"), "Button46")

    def test_keys_are_buttons_named_for_screen_readers(self):
        driver = self.browser.driver
        self.assertEqual(driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), "pt-BR")
        display = driver.find_element(By.ID, "Label1")
        self.assertEqual(display.get_attribute("role"), "status")
        self.assertEqual(display.get_attribute("aria-live"), "polite")
        keys = driver.find_elements(By.CSS_SELECTOR, "#PesolabForm001 .key")
        self.assertEqual(len(keys), 74)
        self.assertTrue(all(key.tag_name == "button" for key in keys))
        names = {key.get_attribute("id"): key.accessible_name for key in keys}
        self.assertEqual(names["Button2"], "Hidrogênio")
        self.assertEqual(names["Button1"], "Carbono")
        self.assertEqual(names["Button15"], "Massa Molar")
        hints = {key.get_attribute("id"): key.get_attribute("aria-description") for key in keys}
        self.assertEqual(hints["Button14"], "Clique sempre aqui para sair ")
        self.assertEqual(hints["Button15"], "Cálculo da massa molar (g/mol)")
        self.assertIsNone(hints["Button4"])
        # A hint that repeats the name is no description (read twice otherwise);
        # it still shows where the pointer rests.
        self.assertIsNone(hints["Button2"])
        self.assertEqual(keys[1].get_attribute("data-hint"), "Hidrogênio")
        described = driver.find_elements(By.CSS_SELECTOR, "[aria-description]")
        self.assertGreater(len(described), 2)
        for element in described:
            with self.subTest(control=element.get_attribute("id")):
                self.assertNotEqual(element.get_attribute("aria-description").strip(),
                                    element.accessible_name.strip())

    def test_a_hint_shows_where_the_pointer_rests(self):
        driver = self.browser.driver
        hint = driver.find_element(By.ID, "hint")
        cases = [("Button14", "Clique sempre aqui para sair "), ("Button20", "Nitrogênio"),
                 ("PesolabForm001-Label2", "Instituição A"), ("Button4", None)]
        for control, text in cases:
            with self.subTest(control=control):
                ActionChains(driver).move_to_element(
                    driver.find_element(By.ID, control)).pause(0.3).perform()
                self.assertFalse(hint.is_displayed(), "not before the delay")
                ActionChains(driver).pause(0.8).perform()
                self.assertEqual(hint.is_displayed(), text is not None)
                if text is not None:
                    self.assertEqual(driver.execute_script("return arguments[0].textContent",
                                                           hint), text)
                    self.assertEqual(hint.value_of_css_property("background-color"),
                                     "rgba(255, 255, 128, 1)")
                ActionChains(driver).move_to_element(
                    driver.find_element(By.ID, "Label1")).perform()

    def test_a_page_that_cannot_start_says_why(self):
        # The core missing, or there but written in JavaScript too new for the
        # browser: here not JavaScript at all, in a browser made to lack the
        # built-ins of the edition the core is written in.
        cases = [(None, "falta o arquivo pesolab-core.js"),
                 ("var PesolabCore = () => {} ?? ;\n", "antigo demais para o Pesolab")]
        driver = self.browser.driver
        old = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "delete String.prototype.replaceAll;"})
        for core, text in cases:
            with self.subTest(core=core):
                broken = tempfile.mkdtemp(prefix="pesolab-web-broken-")
                try:
                    for name in ("index.html", "pesolab-fonts.css", "pesolab.css",
                                 "phone-layout.js", "pesolab.js", "pesolab-data.js"):
                        shutil.copy(pathlib.Path(OPTIONS.site, name), broken)
                    if core is not None:
                        pathlib.Path(broken, "pesolab-core.js").write_text(core)
                    self.browser.driver.get(pathlib.Path(broken, "index.html").as_uri())
                    message = self.wait_for_failure()
                    self.assertIn(text, message)
                    if core is not None:
                        self.assertRegex(message, r"a partir do Chrome \d+, do Firefox \d+ e do "
                                                  r"Safari \d+\.\d+\.$")
                finally:
                    shutil.rmtree(broken, ignore_errors=True)
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", old)

    def test_a_browser_without_dialog_is_told_so(self):
        driver = self.browser.driver
        added = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "delete HTMLDialogElement.prototype.showModal;"})
        try:
            driver.get(pathlib.Path(OPTIONS.site, "index.html").resolve().as_uri())
            message = self.wait_for_failure()
            self.assertIn("não tem o elemento <dialog>", message)
            self.assertIn("Atualize o navegador", message)
        finally:
            driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", added)

    def wait_for_failure(self):
        for _ in range(250):
            found = self.browser.driver.find_elements(By.ID, "failure")
            if found:
                return found[0].text
            time.sleep(0.02)
        self.fail("no failure message")

    def test_a_tap_is_a_click(self):
        driver = self.browser.driver
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": True, "maxTouchPoints": 1})
        try:
            for control in ("Button2", "Button5", "Button3"):
                box = driver.execute_script(
                    "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                    "return [r.left + r.width / 2, r.top + r.height / 2];", control)
                point = {"x": box[0], "y": box[1]}
                driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                       {"type": "touchStart", "touchPoints": [point]})
                driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                       {"type": "touchEnd", "touchPoints": []})
            for _ in range(50):
                if self.browser.state()["display"] == "H2O":
                    break
                time.sleep(0.02)
            self.expect_no_box("H2O")
        finally:
            driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def test_a_phone_sees_the_whole_window(self):
        driver = self.browser.driver
        try:
            # A phone: 360 CSS pixels wide, the page's viewport setting in force.
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
            self.browser.open()
            self.assertEqual(driver.execute_script(
                "return document.documentElement.clientWidth"), 360)
            fits = driver.execute_script("""
                const frame = document.getElementById("PesolabForm001").getBoundingClientRect();
                return frame.left >= 0 && frame.right <= document.documentElement.clientWidth &&
                    document.documentElement.scrollWidth <= document.documentElement.clientWidth;""")
            self.assertTrue(fits)
            self.assertNotIn("user-scalable", driver.find_element(
                By.CSS_SELECTOR, "meta[name=viewport]").get_attribute("content"))
            self.assertEqual(driver.find_element(By.ID, "Button2").value_of_css_property(
                "touch-action"), "manipulation")
            self.press("H", "2", "O")
            self.browser.screenshot("page-phone.png")
            self.press("mg < >  mmol")
            edit = driver.find_element(By.ID, "input-box").rect
            self.assertLessEqual(edit["x"] + edit["width"], 360, "the input box fits")
            self.browser.screenshot("page-phone-input-box.png")
            self.browser.click("input-cancel")
            self.browser.ok()
        finally:
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


# The main window's layout in force: "exact", "upright" or "landscape".
LAYOUT_SCRIPT = """
const classes = document.body.classList;
return !classes.contains("phone") ? "exact" : classes.contains("landscape") ? "landscape"
                                                                           : "upright";
"""

# What of two controls lies inside the viewport, whole.
IN_VIEW_SCRIPT = """
return [...arguments].map((id) => {
  const r = document.getElementById(id).getBoundingClientRect();
  return r.top >= -0.5 && r.bottom <= window.innerHeight + 0.5;
});
"""


class Phones(OneBrowser):
    """Upright screens too small for the exact layout's keys get the upright
    grid, phones on their side the landscape one; each is used through to a
    molar mass and a conversion."""

    SCREENS = [  # width, height, touch, layout, smallest key side
        (320, 568, True, "upright", 44),
        (360, 740, False, "upright", 44),
        (390, 844, True, "upright", 44),
        (412, 915, True, "upright", 44),
        (820, 1180, True, "upright", 44),  # a tablet
        (740, 360, True, "landscape", 40),
    ]

    def tap(self, control):
        # Scrolled into view first, as a finger would; nothing stays over it.
        driver = self.browser.driver
        x, y = driver.execute_script(
            "const e = document.getElementById(arguments[0]);"
            "e.scrollIntoView({block: 'nearest'});"
            "const r = e.getBoundingClientRect();"
            "return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === e ?"
            "  [r.left + r.width / 2, r.top + r.height / 2] : [-1, -1];", control)
        self.assertGreaterEqual(x, 0, control + " is covered")
        driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                               {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def press(self, touch, *controls):
        for control in controls:
            if touch:
                self.tap(control)
            else:
                self.browser.click(control)

    def wait_for_box(self, text):
        for _ in range(100):
            box = self.browser.state()["box"]
            if box is not None and box["text"] == text:
                return self.browser.state()
            time.sleep(0.02)
        self.fail(f"no box {text!r}: {self.browser.state()!r}")

    def check_window(self, window, smallest):
        driver = self.browser.driver
        width = driver.execute_script("return document.documentElement.clientWidth")
        self.assertLessEqual(driver.execute_script(
            "return document.documentElement.scrollWidth"), width, "no scrolling across")
        boxes = driver.execute_script(BOXES_SCRIPT, window)
        for box in boxes:
            self.assertGreaterEqual(box["left"], -0.5, box["id"])
            self.assertLessEqual(box["right"], width + 0.5, box["id"])
            self.assertFalse(box["clipped"], box["id"] + "'s caption is cut off")
            if box["key"]:
                self.assertGreaterEqual(round(box["right"] - box["left"], 1), smallest, box["id"])
                self.assertGreaterEqual(round(box["bottom"] - box["top"], 1), smallest, box["id"])
        self.assertEqual(overlapping(boxes), [])
        self.assertEqual(overlapping_letters(driver, window), [])
        return boxes

    def test_keys_sizes_and_a_molar_mass_and_conversion(self):
        driver = self.browser.driver
        for width, height, touch, layout, smallest in self.SCREENS:
            with self.subTest(screen=f"{width}x{height}"):
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
                driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                       {"enabled": touch, "maxTouchPoints": 1})
                try:
                    self.browser.open()
                    self.assertEqual(driver.execute_script(LAYOUT_SCRIPT), layout)
                    phone = layout != "exact"
                    boxes = self.check_window("PesolabForm001", smallest)
                    self.assertEqual([b["id"] for b in boxes if b["key"]][:3],
                                     ["Button1", "Button2", "Button3"], "the same order")
                    if layout == "upright":
                        # Digits and result keys in the lower half, under the thumb.
                        lower = {b["id"]: b["top"] >= height / 2 for b in boxes}
                        self.assertTrue(all(lower[c] for c in ("Button4", "Button13", "Button15",
                                                               "Button17", "Button46")))
                        self.assertEqual(driver.find_element(By.ID, "Button2").get_attribute(
                            "title"), "Hidrogênio")
                        # Scrolled to the last key, the display is still in view.
                        driver.execute_script("document.getElementById('Button14')"
                                              ".scrollIntoView({block: 'end'})")
                        self.assertEqual(driver.execute_script(
                            IN_VIEW_SCRIPT, "Label1", "Button15", "Button17", "Button46"),
                            [True] * 4, "the display with the result keys")
                        driver.execute_script("window.scrollTo(0, 0)")
                    else:
                        # Every key in view at once, the display too.
                        self.assertLessEqual(max(b["bottom"] for b in boxes), height + 0.5)

                    self.press(touch, "Button2", "Button5", "Button3", "Button15")
                    self.wait_for_box(BLANK_COUNT)
                    self.browser.ok()
                    state = self.wait_for_box("Anote o resultado e clique OK.")
                    self.assertEqual(state["display"], "18.0148000000 g/mol")
                    self.assertEqual(driver.execute_script(DISPLAY_TEXT_SCRIPT),
                                     {"lines": 1, "inside": True}, "the result whole")
                    self.browser.screenshot(f"page-{width}x{height}-result.png")
                    self.browser.ok()

                    # 0.5 mmol, the point from the box's own key where a keypad may lack it.
                    self.press(touch, "Button2", "Button5", "Button3", "Button46")
                    self.wait_for_box("Entre com a quantidade de matéria, em mmols. ")
                    point = driver.find_element(By.ID, "input-point")
                    self.assertEqual(point.is_displayed(), phone or touch)
                    edit = driver.find_element(By.ID, "input-edit")
                    edit.send_keys(Keys.CONTROL, "a")
                    edit.send_keys("0")
                    if point.is_displayed():
                        point.click()
                    else:
                        edit.send_keys(".")
                    edit.send_keys("5")
                    self.assertEqual(edit.get_attribute("value"), "0.5")
                    self.browser.screenshot(f"page-{width}x{height}-input-box.png")
                    self.browser.click("input-ok")
                    self.browser.ok()
                    self.wait_for_box("Anote a massa molar e clique OK.")
                    self.browser.ok()
                    state = self.wait_for_box("Anote a massa em miligramas e clique OK.")
                    self.assertEqual(state["display"], "9.00740000000 mg")
                    self.browser.ok()
                    self.press(touch, "Button2", "Button5", "Button3")
                    self.browser.screenshot(f"page-{width}x{height}.png")

                    self.browser.click("Button19")  # Créditos
                    self.check_window("Credito", smallest)
                    self.browser.screenshot(f"page-{width}x{height}-credits.png")
                    self.browser.click("Credito-Button1")
                    self.browser.click("Button14")  # Saída
                    self.check_window("Atent", smallest)
                finally:
                    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
                    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_a_long_press_shows_the_hint_and_presses_nothing(self):
        driver = self.browser.driver
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 390, "height": 844, "deviceScaleFactor": 1, "mobile": True})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": True, "maxTouchPoints": 1})
        try:
            self.browser.open()
            x, y = driver.execute_script(
                "const r = document.getElementById('Button20').getBoundingClientRect();"
                "return [r.left + r.width / 2, r.top + r.height / 2];")
            driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                   {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
            time.sleep(0.8)
            hint = driver.find_element(By.ID, "hint")
            self.assertTrue(hint.is_displayed())
            self.assertEqual(driver.execute_script("return arguments[0].textContent", hint),
                             "Nitrogênio")
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
            time.sleep(0.1)
            self.assertEqual(self.browser.state()["display"], "", "the long press is no click")
            self.tap("Button20")
            for _ in range(50):
                if self.browser.state()["display"] == "N":
                    break
                time.sleep(0.02)
            self.assertEqual(self.browser.state()["display"], "N")

            # A long press on the display opens its menu.
            x, y = driver.execute_script(
                "const r = document.getElementById('Label1').getBoundingClientRect();"
                "return [r.left + r.width / 2, r.top + r.height / 2];")
            driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                   {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
            time.sleep(0.8)
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
            self.assertTrue(driver.find_element(By.ID, "display-menu").is_displayed())
            self.tap("menu-history")
            self.assertTrue(driver.find_element(By.ID, "history-box").is_displayed())
            self.browser.screenshot("page-390x844-history.png")
        finally:
            driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


class Served(unittest.TestCase):
    """Over http the page is an app: a valid manifest, and a service worker
    that serves the page's own files with the network cut."""

    def setUp(self):
        self.serve({})
        self.browser = Browser()

    def serve(self, headers):
        """The page served again, each response with these headers."""
        if getattr(self, "server", None) is not None:
            self.stop_server()
        handler = functools.partial(QuietHandler, headers, directory=str(OPTIONS.site))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/index.html"

    def tearDown(self):
        self.browser.close()
        self.stop_server()

    def stop_server(self):
        if self.server is not None:
            self.server.shutdown()
            self.server.server_close()
            self.thread.join()
            self.server = None

    def open(self):
        driver = self.browser.driver
        driver.get(self.url)
        for _ in range(500):
            if driver.execute_script("return document.body.dataset.ready === 'true'"):
                return
            time.sleep(0.02)
        self.fail("the page never became ready: " + repr(driver.get_log("browser")))

    def test_the_browser_finds_the_app_installable(self):
        self.open()
        driver = self.browser.driver
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        data = json.loads(manifest["data"])
        self.assertEqual((data["lang"], data["display"], data["short_name"], data["theme_color"]),
                         ("pt-BR", "standalone", "Pesolab", "#000080"))
        icons = {(icon["sizes"], icon.get("purpose", "any")) for icon in data["icons"]}
        self.assertLessEqual({("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")},
                             icons)
        for icon in data["icons"]:
            with self.subTest(icon=icon["src"]):
                self.assertTrue(pathlib.Path(OPTIONS.site, icon["src"]).is_file())
        touch = driver.find_element(By.CSS_SELECTOR, "link[rel=apple-touch-icon]")
        self.assertTrue(pathlib.Path(OPTIONS.site, touch.get_attribute("href").split("/", 3)[3])
                        .is_file())
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        print(f"\ninstallability errors: {errors['installabilityErrors']}", file=sys.stderr)
        self.assertEqual(errors["installabilityErrors"], [])

    def test_the_core_compiles_while_it_downloads(self):
        run_before_scripts(self.browser, """
            window.streamed = [];
            const streaming = WebAssembly.instantiateStreaming;
            WebAssembly.instantiateStreaming = (response, ...rest) => {
              window.streamed.push(response);
              return streaming(response, ...rest);
            };""")
        self.open()
        driver = self.browser.driver
        self.assertEqual(driver.execute_script("return window.streamed.length"), 1)
        loaded = driver.execute_script(
            "return performance.getEntriesByType('resource').map((e) => e.name)")
        names = {url.rsplit("/", 1)[1] for url in loaded}
        self.assertIn("pesolab-core.wasm", names)
        self.assertNotIn("pesolab-core-wasm.js", names, "the copy for a page opened as a file")
        for control in ("Button2", "Button5", "Button3", "Button15"):
            self.browser.click(control)
        self.browser.ok()
        self.assertEqual(self.browser.state()["display"], "18.0148000000 g/mol")

    def test_a_servers_policy_meets_a_page_that_runs_or_says_why(self):
        # A policy of the server's on top of the page's own: the page either
        # runs or tells its reader why in Portuguese, with nothing meant for
        # the page's builders.
        driver = self.browser.driver
        cases = [("require-trusted-types-for 'script'", None),
                 ("script-src 'self'", "O Pesolab não pôde ser iniciado neste navegador")]
        for policy, failure in cases:
            with self.subTest(policy=policy):
                self.serve({"Content-Security-Policy": policy})
                driver.get(self.url)
                for _ in range(500):
                    state = driver.execute_script(
                        "const f = document.getElementById('failure');"
                        "return [document.body.dataset.ready === 'true', f && f.textContent];")
                    if state[0] or state[1]:
                        break
                    time.sleep(0.02)
                ready, message = state
                if failure is None:
                    self.assertEqual((ready, message), (True, None))
                    for control in ("Button2", "Button5", "Button3", "Button15"):
                        self.browser.click(control)
                    self.browser.ok()
                    self.assertEqual(self.browser.state()["display"], "18.0148000000 g/mol")
                else:
                    self.assertFalse(ready)
                    self.assertTrue(message.startswith(failure), message)
                    for word in ("ASSERTIONS", "Build with", "emscripten", "-s "):
                        self.assertNotIn(word, message)

    def test_the_page_works_with_the_network_cut(self):
        driver = self.browser.driver
        self.open()
        kept = driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready
              .then(() => caches.open("pesolab"))
              .then((cache) => cache.keys())
              .then((keys) => done(keys.map((request) => new URL(request.url).pathname)));""")
        # The browser keeps the worker itself; the app's manifest and icons
        # are kept when the browser asks for them; the WebAssembly as text is
        # for a page opened as a file.
        site = {"/" + str(path.relative_to(OPTIONS.site)) for path in
                pathlib.Path(OPTIONS.site).rglob("*") if path.is_file() and
                path.name != "service-worker.js"}
        run = {path for path in site if not path.startswith("/icons/") and
               not path.endswith(".webmanifest") and path != "/pesolab-core-wasm.js"}
        self.assertLessEqual(run, set(kept), "every file the page runs from")
        self.assertLessEqual(set(kept) - {"/"}, site, "nothing but the page's files")
        self.stop_server()
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        self.open()
        for control in ("Button2", "Button5", "Button3", "Button15"):
            self.browser.click(control)
        self.browser.ok()
        self.assertEqual(self.browser.state()["display"], "18.0148000000 g/mol")

    def test_a_page_opened_as_a_file_has_neither(self):
        self.browser.open()
        self.assertEqual(self.browser.driver.execute_script(
            "return [document.querySelectorAll('link[rel=manifest]').length,"
            " !!navigator.serviceWorker && !!navigator.serviceWorker.controller]"), [0, False])


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the page's folder, each response with the given headers."""

    def __init__(self, headers, *args, **kwargs):
        self.extra_headers = headers
        super().__init__(*args, **kwargs)

    def end_headers(self):
        for name, value in self.extra_headers.items():
            self.send_header(name, value)
        super().end_headers()

    def log_message(self, *args):
        pass


def dejavu_only_browser():
    """A browser on a machine whose only fonts are DejaVu, and the folder of
    its font configuration."""
    fonts = tempfile.mkdtemp(prefix="pesolab-fontconfig-")
    config = pathlib.Path(fonts, "fonts.conf")
    config.write_text(f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>{fonts}/cache</cachedir>
</fontconfig>
""")
    return Browser(env={**os.environ, "FONTCONFIG_FILE": str(config)}), fonts


class WithDejaVuOnly:
    """A test class's browser on a machine with DejaVu only."""

    @classmethod
    def setUpClass(cls):
        cls.browser, cls.fonts = dejavu_only_browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        shutil.rmtree(cls.fonts, ignore_errors=True)


class OtherFonts(WithDejaVuOnly, unittest.TestCase):
    """A machine with DejaVu only: the page draws with its own fonts, so the
    result and its unit fit the display and no labels run into each other."""

    def font_of(self, selector):
        driver = self.browser.driver
        driver.execute_cdp_cmd("DOM.enable", {})
        driver.execute_cdp_cmd("CSS.enable", {})
        root = driver.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
        node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": selector})
        fonts = driver.execute_cdp_cmd("CSS.getPlatformFontsForNode", {"nodeId": node["nodeId"]})
        return [(font["familyName"], font["isCustomFont"]) for font in fonts["fonts"]]

    def test_the_page_uses_its_own_fonts(self):
        driver = self.browser.driver
        self.browser.open()
        driver.execute_script("""
            const probe = document.createElement("span");
            probe.id = "probe";
            probe.style.fontFamily = '"Liberation Mono", monospace';
            probe.textContent = "x";
            document.body.append(probe);""")
        self.assertTrue(self.font_of("#probe")[0][0].startswith("DejaVu"),
                        "the machine has no Liberation fonts")
        cases = [("#Button2", "Liberation Serif"), ("#PesolabForm001-Label2", "Liberation Serif"),
                 ("#PesolabForm001 .titlebar", "Liberation Sans")]
        for selector, family in cases:
            with self.subTest(selector=selector):
                self.assertEqual(self.font_of(selector), [(family, True)])
        for control in ("Button2", "Button5", "Button3", "Button15"):
            self.browser.click(control)
        self.browser.ok()
        self.assertEqual(self.browser.state()["display"], "18.0148000000 g/mol")
        self.assertEqual(self.font_of("#Label1"), [("Liberation Serif", True)])
        self.assertEqual(driver.execute_script(DISPLAY_TEXT_SCRIPT), {"lines": 1, "inside": True},
                         "the result and its unit in the display")
        self.browser.ok()
        self.assertEqual(overlapping_letters(driver, "PesolabForm001"), [])
        self.browser.click("Button19")
        self.assertEqual(overlapping_letters(driver, "Credito"), [])
        self.browser.click("Credito-Button1")
        self.browser.click("Button14")
        self.assertEqual(overlapping_letters(driver, "Atent"), [])


def background_of(driver, element):
    """The colour behind an element's text: its own background or the
    nearest ancestor's that is not transparent."""
    while element is not None:
        colour = element.value_of_css_property("background-color")
        if colour not in ("rgba(0, 0, 0, 0)", "transparent"):
            return colour
        parents = element.find_elements(By.XPATH, "..")
        element = parents[0] if parents and parents[0].tag_name != "html" else None
    return "rgb(255, 255, 255)"


def contrast(foreground, background):
    """WCAG's contrast ratio of two opaque CSS colours "rgb(r, g, b)"."""
    def luminance(colour):
        channels = [int(part) / 255 for part in
                    colour[colour.index("(") + 1:colour.index(")")].split(",")[:3]]
        linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]

    lighter, darker = sorted((luminance(foreground), luminance(background)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class PhonesWithDejaVuOnly(WithDejaVuOnly, Phones):
    """The smallest upright phone and a phone on its side, with DejaVu only."""

    SCREENS = [screen for screen in Phones.SCREENS if screen[:2] in ((320, 568), (740, 360))]


def copy_of_site(folder):
    """The page's files in folder, to be broken there."""
    for name in ("index.html", "pesolab-fonts.css", "pesolab.css", "phone-layout.js", "pesolab.js",
                 "pesolab-data.js", "pesolab-core.js", "pesolab-core.wasm", "pesolab-core-wasm.js"):
        shutil.copy(pathlib.Path(OPTIONS.site, name), folder)
    return pathlib.Path(folder, "index.html").as_uri()


def run_before_scripts(browser, source):
    browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})


class Failures(unittest.TestCase):
    """A page that cannot run says why; one that can runs under its strict
    Content-Security-Policy, and work the core cannot finish changes nothing."""

    def setUp(self):
        self.browser = Browser()  # scripts run before the page's stay with the browser
        self.folder = tempfile.mkdtemp(prefix="pesolab-web-failures-")

    def tearDown(self):
        self.browser.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def failure_text(self, page):
        self.browser.driver.get(page)
        for _ in range(250):
            found = self.browser.driver.find_elements(By.ID, "failure")
            if found:
                return found[0].text
            time.sleep(0.02)
        raise AssertionError("no failure message")

    def test_the_page_runs_under_its_own_policy_without_eval(self):
        html = pathlib.Path(OPTIONS.site, "index.html").read_text()
        policy = html.split('http-equiv="Content-Security-Policy" content="', 1)[1].split('"')[0]
        self.assertIn("default-src 'none'", policy)
        self.assertNotIn("unsafe-eval'", policy.replace("'wasm-unsafe-eval'", ""))
        self.assertNotIn("unsafe-inline", policy)
        run_before_scripts(self.browser, """
            window.pesolabViolations = [];
            document.addEventListener("securitypolicyviolation",
                (e) => window.pesolabViolations.push(e.violatedDirective + " " + e.blockedURI));""")
        self.browser.open()
        for key in ("H", "2", "O", "mg < >  mmol"):
            self.browser.click_key(key)
        self.browser.answer("1000")
        self.browser.ok()
        self.browser.ok()
        self.assertEqual(self.browser.state()["display"], "55.5099140706 mmol")
        self.browser.ok()
        self.assertEqual(self.browser.driver.execute_script("return window.pesolabViolations"), [])

    def test_without_javascript_the_page_says_so_legibly(self):
        driver = self.browser.driver
        driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        driver.get(pathlib.Path(OPTIONS.site, "index.html").resolve().as_uri())
        notice = driver.find_element(By.ID, "no-script")
        self.assertEqual(notice.text, "O Pesolab precisa de JavaScript.")
        ratio = contrast(notice.value_of_css_property("color"), background_of(driver, notice))
        self.assertGreaterEqual(ratio, 4.5)

    def test_without_webassembly_the_page_says_so(self):
        run_before_scripts(self.browser, "delete window.WebAssembly;")
        message = self.failure_text(pathlib.Path(OPTIONS.site, "index.html").resolve().as_uri())
        self.assertIn("O Pesolab precisa de WebAssembly", message)

    def test_a_core_cut_short_is_damaged_not_missing(self):
        page = copy_of_site(self.folder)
        core = pathlib.Path(self.folder, "pesolab-core.js")
        for keep in (0.5, 0.999):
            with self.subTest(keep=keep):
                whole = pathlib.Path(OPTIONS.site, "pesolab-core.js").read_bytes()
                core.write_bytes(whole[:int(len(whole) * keep)])
                message = self.failure_text(page)
                self.assertIn("pesolab-core.js está danificado", message)

    def test_a_page_opened_as_a_file_without_its_webassembly_names_it(self):
        page = copy_of_site(self.folder)
        pathlib.Path(self.folder, "pesolab-core-wasm.js").unlink()
        self.assertEqual(self.failure_text(page), "O Pesolab não pôde ser carregado: falta o "
                         "arquivo pesolab-core-wasm.js ao lado desta página.")

    def test_layout_data_missing_or_cut_short_is_told(self):
        page = copy_of_site(self.folder)
        data = pathlib.Path(self.folder, "pesolab-data.js")
        whole = data.read_bytes()
        for keep in (None, 0.5):
            with self.subTest(keep=keep):
                if keep is None:
                    data.unlink()
                else:
                    data.write_bytes(whole[:int(len(whole) * keep)])
                self.assertIn("o arquivo pesolab-data.js falta", self.failure_text(page))

    def test_the_keys_show_and_answer_only_once_the_core_is_ready(self):
        # The core's compilation held back: the main window is built but
        # neither seen nor clickable, and no key waits for the core.
        run_before_scripts(self.browser, """
            const instantiate = WebAssembly.instantiate;
            WebAssembly.instantiate = (...args) => new Promise((resolve) => {
              window.releaseCore = () => resolve(instantiate(...args));
            });""")
        driver = self.browser.driver
        driver.get(pathlib.Path(OPTIONS.site, "index.html").resolve().as_uri())
        for _ in range(250):
            if driver.execute_script("return !!window.releaseCore && !!document.getElementById("
                                     "'Button2')"):
                break
            time.sleep(0.02)
        held = driver.execute_script("""
            const key = document.getElementById("Button2"), box = key.getBoundingClientRect();
            const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
            return {visibility: getComputedStyle(key).visibility, hit: hit === key,
                    busy: document.getElementById("stage").getAttribute("aria-busy"),
                    ready: document.body.dataset.ready || null};""")
        self.assertEqual(held, {"visibility": "hidden", "hit": False, "busy": "true", "ready": None})
        driver.execute_script("window.releaseCore()")
        for _ in range(250):
            if driver.execute_script("return document.body.dataset.ready === 'true'"):
                break
            time.sleep(0.02)
        self.browser.click_key("H")
        self.assertEqual(self.browser.state()["display"], "H")

    def test_work_the_core_could_not_finish_is_told_and_changes_nothing(self):
        # The reply of a core whose work failed (memory ran out, say): the
        # session as it was, and "failed".
        fail_next = """
            const calculator = window.pesolabPage.calculator;
            calculator[arguments[0]] = () => {
              delete calculator[arguments[0]];
              return JSON.stringify(Object.assign(JSON.parse(calculator.reply()), {failed: true}));
            };"""
        driver = self.browser.driver
        notice = lambda: driver.execute_script(
            "const n = document.getElementById('work-failed'); return n && !n.hidden;")
        self.browser.open()
        self.browser.click_key("H")
        driver.execute_script(fail_next, "press")
        self.browser.click_key("2")
        self.assertTrue(notice())
        self.assertEqual(self.browser.state()["display"], "H")
        self.browser.click_key("2")
        self.assertFalse(notice())
        self.assertEqual(self.browser.state()["display"], "H2")
        # An answer that fails leaves its box open, as before it.
        self.browser.click_key("mmol < > mg")
        driver.execute_script(fail_next, "answer")
        self.browser.answer("5")
        self.assertTrue(notice())
        state = self.browser.state()
        self.assertEqual(state["box"]["kind"], "ask")
        self.assertEqual(state["display"], "H2")
        self.browser.answer("5")
        self.assertFalse(notice())
        self.assertEqual(self.browser.state()["box"]["text"], "Anote a massa molar e clique OK.")


class DecimalSeparator(unittest.TestCase):
    def test_a_copied_history_row_writes_every_number_with_one_mark(self):
        browser = Browser(lang="pt-BR")
        try:
            browser.open()
            browser.driver.execute_script("""
                window.copied = [];
                Object.defineProperty(navigator, "clipboard", {value: {
                    writeText: (text) => { window.copied.push(text); return Promise.resolve(); }}});""")
            for key in ("H", "2", "O", "mmol < > mg"):
                browser.click_key(key)
            browser.answer("0.5")
            for _ in range(3):
                browser.ok()
            ActionChains(browser.driver).context_click(
                browser.driver.find_element(By.ID, "Label1")).perform()
            browser.click("menu-history")
            shown = browser.driver.execute_script(
                "return [...document.querySelector('#history-table tbody tr').cells]"
                ".map((td) => td.textContent);")
            self.assertEqual(shown[1:], ["H2O", "18,0148000000", "0,5", "mmol", "9,00740000000",
                                         "mg"])
            browser.click("history-copy")
            copied = browser.driver.execute_script("return window.copied")
            self.assertEqual(copied, ["\t".join(shown) + "\n"])
        finally:
            browser.close()

    def test_the_browser_language_and_the_override(self):
        cases = [("pt-BR", "", ","), ("pt-PT", "", ","), ("en-US", "", "."),
                 ("pt-BR", "?decimal=.", "."), ("en-US", "?decimal=,", ",")]
        for lang, query, mark in cases:
            with self.subTest(lang=lang, query=query):
                browser = Browser(lang=lang)
                try:
                    browser.open(query)
                    for key in ("H", "2", "O", "Massa Molar"):
                        browser.click_key(key)
                    browser.ok()
                    self.assertEqual(browser.state()["display"], f"18{mark}0148000000 g/mol")
                    browser.ok()
                finally:
                    browser.close()


# Amounts typed into the input box in the random walk: at most 13 characters.
WALK_AMOUNTS = ["1", "2", "1000", "0.002", "0.001", "0.0011", "0", "-5", " 5", "1,5", "abc",
                "1E37", "1E39", "", "3.14159265358", "9999999999999"]


def cli_observations(transcript):
    """What the page shows for a key transcript of pesolab-cli: each box
    with the display behind it, then the display after each key."""
    decoder = json.JSONDecoder()
    observed = []
    display = ""
    started = False
    for line in transcript.splitlines():
        kind, _, rest = line.partition(" ")
        values = []
        while rest:
            value, end = decoder.raw_decode(rest)
            values.append(value)
            rest = rest[end:].lstrip()
        if kind == "key":
            if started:
                observed.append(("end", display))
            started = True
        elif kind == "display":
            display = values[0]
        elif kind in ("info", "error", "fault"):
            observed.append((kind, CAPTIONS[kind], values[0], display))
        elif kind == "ask":
            observed.append(("ask", values[0], values[1], display))
    if started:
        observed.append(("end", display))
    return observed


class RandomWalk(PageTest):
    def test_a_seeded_walk_shows_what_pesolab_cli_keys_writes(self):
        rng = random.Random(OPTIONS.seed)
        controls = [key["control"] for key in self.browser.driver.execute_script(
            "return JSON.parse(pesolabPage.core.keys())")]
        # The result keys more often than one in 72, so that the walk meets their boxes.
        controls += ["Button15", "Button17", "Button46", "Button18"] * 4
        script = []
        observed = []
        for _ in range(OPTIONS.walk):
            control = rng.choice(controls)
            script.append(control)
            self.browser.click(control)
            while True:
                state = self.browser.state()
                box = state["box"]
                if box is None:
                    observed.append(("end", state["display"]))
                    break
                if box["kind"] == "ask":
                    observed.append(("ask", box["caption"], box["text"], state["display"]))
                    if rng.random() < 0.15:
                        script.append("cancel")
                        self.browser.click("input-cancel")
                    else:
                        amount = rng.choice(WALK_AMOUNTS)
                        script.append("answer: " + amount)
                        self.browser.answer(amount)
                else:
                    observed.append((box["kind"], box["caption"], box["text"], state["display"]))
                    self.browser.ok()
        done = subprocess.run([OPTIONS.cli, "--decimal-mark", ".", "keys"],
                              input=("\n".join(script) + "\n").encode(), capture_output=True,
                              check=True, env={"LC_ALL": "C"})
        expected = cli_observations(done.stdout.decode())
        boxes = sum(1 for item in observed if item[0] != "end")
        self.assertGreater(boxes, OPTIONS.walk // 10, "the walk met too few boxes")
        self.assertEqual([list(item) for item in observed], [list(item) for item in expected])
        print(f"\nrandom walk: {OPTIONS.walk} clicks, {boxes} boxes, seed {OPTIONS.seed}",
              file=sys.stderr)


# How the first line of every lab answer ends: the table it was worked out with.
PROGRAM_MASSES = "; Massas atômicas: do programa (58 elementos)"


class LabPanel(PageTest):
    """The lab below the calculator: the same numbers as pesolab-cli's lab commands."""

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(height=1400)  # the calculator and the whole panel in view

    def cli(self, *args):
        done = subprocess.run([OPTIONS.cli, "--decimal-mark", "."] + list(args), capture_output=True,
                              text=True, check=False)
        return done.stdout.rstrip("\n")

    def type_into(self, element_id, text):
        field = self.browser.driver.find_element(By.ID, element_id)
        field.click()
        field.send_keys(text)

    def result(self, part):
        return self.browser.driver.find_element(By.ID, f"lab-result-{part}").text

    def computed(self, part):
        """The result under its first line, which names what it came from."""
        source, _, lines = self.result(part).partition("\n")
        self.assertTrue(source.startswith("Calculado com: "), source)
        return lines

    def open_lab(self):
        self.browser.click("lab-open")
        self.assertTrue(self.browser.driver.find_element(By.ID, "lab").is_displayed())

    def test_the_choice_of_atomic_weights_is_kept_and_every_answer_names_it(self):
        driver = self.browser.driver
        try:
            self.open_lab()
            masses = Select(driver.find_element(By.ID, "lab-masses"))
            self.assertEqual([option.text for option in masses.options],
                             ["do programa (58 elementos)", "atuais (IUPAC, 118 elementos)"])
            self.assertEqual(masses.first_selected_option.text, "do programa (58 elementos)")
            self.type_into("lab-formula", "XeF4")
            self.browser.keys(Keys.ENTER)
            self.assertEqual(self.result(0),
                             "fórmula inválida na posição 1: Xe não está entre os 58 elementos das "
                             "teclas; escolha Massas atômicas: atuais (IUPAC, 118 elementos)")
            masses.select_by_index(1)
            self.assertEqual(self.result(0), "")  # no answer of the other table stays
            self.browser.click("lab-calculate-0")
            self.assertEqual(self.result(0), "Calculado com: XeF4; Massas atômicas: atuais (IUPAC, 118 "
                                             "elementos)\nMassa molar: 207.286612648 g/mol\n"
                                             "Fórmula de Hill: F4Xe")
            self.browser.screenshot_of("lab", "page-lab-current-masses.png")
            self.browser.click("lab-tab-1")
            formula = driver.find_element(By.ID, "lab-formula")
            formula.clear()
            self.type_into("lab-formula", "TcO2")
            self.type_into("lab-concentration", "0.1")
            self.type_into("lab-volume", "250")
            self.browser.keys(Keys.ENTER)
            wanted = subprocess.run([OPTIONS.cli, "--decimal-mark", ".", "--table", "atual", "solution",
                                     "TcO2", "0.1mol/L", "250mL"], capture_output=True, text=True,
                                    check=False)
            note = wanted.stderr.strip().removeprefix("pesolab-cli: nota: ")
            self.assertEqual(self.computed(1), wanted.stdout + note)
            # Kept in the page's storage: the next visit starts with it.
            self.browser.open()
            self.open_lab()
            self.assertEqual(Select(driver.find_element(By.ID, "lab-masses"))
                             .first_selected_option.text, "atuais (IUPAC, 118 elementos)")
        finally:
            driver.execute_script("window.localStorage.removeItem('pesolab.lab.masses')")

    def test_the_control_opens_the_composition_of_the_displayed_formula(self):
        opener = self.browser.driver.find_element(By.ID, "lab-open")
        self.assertTrue(opener.is_displayed())
        self.assertEqual(opener.text, "Abrir o laboratório")
        self.assertFalse(self.browser.driver.find_element(By.ID, "lab").is_displayed())
        self.press("Na", "Cl")
        self.open_lab()
        driver = self.browser.driver
        self.assertEqual(driver.find_element(By.ID, "lab-formula").get_attribute("value"), "NaCl")
        tabs = [driver.find_element(By.ID, f"lab-tab-{i}").text for i in range(5)]
        self.assertEqual(tabs, ["Composição", "Solução", "Diluição", "Fórmula empírica", "Reação"])
        rows = [[cell.text for cell in row.find_elements(By.TAG_NAME, "td")]
                for row in driver.find_elements(By.CSS_SELECTOR, "#lab-composition tbody tr")]
        cli = json.loads(self.cli("--format", "json", "composition", "NaCl"))
        self.assertEqual([[r[0], r[2], r[3], r[4]] for r in rows],
                         [[e["symbol"], str(e["count"]), e["mass"]["text"], e["percent"]["text"]]
                          for e in cli["elements"]])
        self.assertEqual(self.result(0), f"Calculado com: NaCl{PROGRAM_MASSES}\n"
                                         f"Massa molar: {cli['results'][0]['text']} g/mol\n"
                                         f"Fórmula de Hill: {cli['hill']}")
        self.assertEqual(driver.find_element(By.ID, "lab-copy").text, "Copiar a tabela")
        download = driver.find_element(By.ID, "lab-download")
        self.assertEqual(download.get_attribute("download"), "composicao.csv")
        prefix = "data:text/csv;charset=utf-8,"
        href = download.get_attribute("href")
        self.assertTrue(href.startswith(prefix), href)
        csv = urllib.parse.unquote(href[len(prefix):])
        self.assertTrue(csv.startswith('"Símbolo","Elemento","Átomos","Massa (g/mol)","Massa (%)"\n'
                                       '"Na","Sódio","1",'), csv)
        self.browser.screenshot_of("lab", "page-lab-composition.png")
        # Typing into the lab does not reach the calculator.
        self.type_into("lab-formula", "O")
        self.expect_no_box("NaCl")

    def test_solucao_diluicao_and_formula_empirica_as_the_command_line(self):
        self.open_lab()
        self.type_into("lab-formula", "NaCl")
        self.browser.click("lab-tab-1")
        self.type_into("lab-concentration", "0,1")
        self.type_into("lab-volume", "250")
        self.browser.keys(Keys.ENTER)
        self.assertEqual(self.computed(1), self.cli("solution", "NaCl", "0.1mol/L", "250mL"))
        self.assertIn("Massa a pesar: 1.46107499999 g (1461.07499999 mg)", self.result(1))

        self.browser.click("lab-tab-2")
        for field, text in (("lab-c-1", "1"), ("lab-c-2", "0.1"), ("lab-v-2", "100")):
            self.type_into(field, text)
        self.browser.click("lab-calculate-2")
        self.assertEqual(self.computed(2), self.cli("dilution", "1mol/L", "?", "0.1mol/L", "100mL"))

        self.browser.click("lab-tab-3")
        for row, (symbol, value) in enumerate((("C", "40.0"), ("H", "6.7"), ("O", "53.3")), 1):
            self.type_into(f"lab-element-{row}", symbol)
            self.type_into(f"lab-value-{row}", value)
        self.type_into("lab-molar-mass", "180.16")
        self.browser.keys(Keys.ENTER)
        self.assertEqual(self.computed(3), self.cli("empirical", "C=40.0", "H=6.7", "O=53.3", "M=180.16"))
        self.assertIn("Fórmula molecular: C6H12O6", self.result(3))
        self.browser.screenshot_of("lab", "page-lab-empirical.png")

    def test_reacao_balances_and_gives_the_amounts(self):
        driver = self.browser.driver
        self.open_lab()
        self.browser.click("lab-tab-4")
        self.type_into("lab-equation", "KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2")
        self.type_into("lab-amount-1", "KMnO4 = 1 g")
        self.type_into("lab-amount-2", "HCl = 1 mol/L 50 mL")
        self.browser.keys(Keys.ENTER)
        self.assertEqual(self.computed(4),
                         "Equação equilibrada: 2 KMnO4 + 16 HCl -> 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2\n"
                         "Reagente limitante: HCl\n"
                         "Sobra de KMnO4: 0.07783233775 mmol (12.2999999997 mg)")
        rows = [[cell.text for cell in row.find_elements(By.TAG_NAME, "td")]
                for row in driver.find_elements(By.CSS_SELECTOR, "#lab-reaction tbody tr")]
        self.assertEqual([(r[0], r[1], r[5]) for r in rows],
                         [("KMnO4", "2", "em excesso"), ("HCl", "16", "limitante"),
                          ("KCl", "2", "produto"), ("MnCl2", "2", "produto"),
                          ("H2O", "8", "produto"), ("Cl2", "5", "produto")])
        self.browser.screenshot_of("lab", "page-lab-reaction.png")
        # An ion is refused, and leaves no table behind.
        driver.find_element(By.ID, "lab-equation").clear()
        self.type_into("lab-equation", "Fe3+ + e- -> Fe2+")
        self.browser.keys(Keys.ENTER)
        self.assertEqual(self.result(4), "\"Fe3+\": íons e elétrons ainda não são lidos; escreva a "
                                         "reação com espécies neutras.")
        self.assertEqual(driver.find_elements(By.CSS_SELECTOR, "#lab-reaction tbody tr"), [])

    def test_the_opener_says_what_it_does_and_the_tabs_follow_the_arrows(self):
        driver = self.browser.driver
        opener = driver.find_element(By.ID, "lab-open")
        self.assertEqual(opener.get_attribute("aria-controls"), "lab")
        for label, expanded in (("Abrir o laboratório", "false"), ("Fechar o laboratório", "true"),
                                ("Abrir o laboratório", "false")):
            self.assertEqual((opener.text, opener.get_attribute("aria-expanded")),
                             (label, expanded))
            self.assertEqual(driver.find_element(By.ID, "lab").is_displayed(), expanded == "true")
            opener.click()
        # Open again: the arrows, Home and End move the selection and the
        # focus; only the selected tab is in the Tab order.
        selected = lambda: driver.execute_script("""
            const tabs = [...document.querySelectorAll("#lab [role=tab]")];
            return [tabs.findIndex((t) => t.getAttribute("aria-selected") === "true"),
                    tabs.indexOf(document.activeElement), tabs.map((t) => t.tabIndex),
                    [...document.querySelectorAll("#lab [role=tabpanel]")]
                        .findIndex((p) => !p.hidden)];""")
        driver.find_element(By.ID, "lab-tab-0").click()
        moves = [(Keys.ARROW_RIGHT, 1), (Keys.ARROW_RIGHT, 2), (Keys.ARROW_LEFT, 1), (Keys.END, 4),
                 (Keys.ARROW_RIGHT, 0), (Keys.ARROW_LEFT, 4), (Keys.HOME, 0), (Keys.ARROW_DOWN, 1)]
        for key, index in moves:
            self.browser.keys(key)
            self.assertEqual(selected(), [index, index, [0 if i == index else -1 for i in range(5)],
                                          index], (key, index))

    def test_number_fields_ask_a_phone_for_its_number_keys(self):
        self.open_lab()
        modes = self.browser.driver.execute_script(
            "return Object.fromEntries([...document.querySelectorAll('#lab input')]"
            ".filter((i) => i.type === 'text').map((i) => [i.id, i.inputMode]));")
        texts = {"lab-formula", "lab-equation"} | {f"lab-element-{row}" for row in range(1, 7)} | {
            f"lab-amount-{row}" for row in range(1, 5)}
        for field, mode in modes.items():
            with self.subTest(field=field):
                self.assertEqual(mode, "" if field in texts else "decimal")
        self.assertIn("lab-concentration", modes)
        self.assertIn("lab-value-1", modes)

    def select_option(self, element_id, text):
        Select(self.browser.driver.find_element(By.ID, element_id)).select_by_visible_text(text)

    def test_a_result_always_answers_what_is_on_screen(self):
        """A unit changed with the keyboard clears the result, and Enter on
        the unit's list works the tab out; another formula clears them all."""
        driver = self.browser.driver
        self.open_lab()
        self.type_into("lab-formula", "NaCl")
        self.browser.click("lab-tab-2")
        for field, text in (("lab-c-1", "1"), ("lab-c-2", "5"), ("lab-v-2", "250")):
            self.type_into(field, text)
        self.browser.keys(Keys.ENTER)
        self.assertEqual(self.result(2), "C2 maior que C1: uma diluição não concentra a solução")
        unit = driver.find_element(By.ID, "lab-c-2-unit")
        unit.send_keys("g/L")
        self.assertEqual(unit.get_attribute("value"), "g/L")
        self.assertEqual(self.result(2), "")
        unit.send_keys(Keys.ENTER)
        self.assertEqual(self.result(2), "Calculado com: NaCl; C1 = 1 mol/L; C2 = 5 g/L; V2 = 250 mL"
                         f"{PROGRAM_MASSES}\n"
                         + self.cli("dilution", "1mol/L", "?", "5g/L", "250mL", "NaCl"))
        self.browser.click("lab-tab-1")
        self.type_into("lab-concentration", "0.1")
        self.type_into("lab-volume", "250")
        self.browser.keys(Keys.ENTER)
        self.assertIn("58.4429999999 g/mol", self.result(1))
        self.type_into("lab-formula", "K")
        self.assertEqual([self.result(part) for part in range(4)], ["", "", "", ""])
        self.assertEqual(driver.find_elements(By.CSS_SELECTOR, "#lab-composition tbody tr"), [])

    def test_a_field_the_mode_does_not_read_is_disabled(self):
        driver = self.browser.driver
        self.open_lab()
        enabled = lambda element_id: driver.find_element(By.ID, element_id).is_enabled()
        self.assertEqual([enabled(i) for i in ("lab-concentration", "lab-mass", "lab-mass-unit")],
                         [True, False, False])
        self.browser.click("lab-tab-1")
        self.select_option("lab-solution-mode", "Concentração obtida")
        self.assertEqual([enabled(i) for i in ("lab-concentration", "lab-concentration-unit",
                                               "lab-mass")], [False, True, True])
        self.assertTrue(enabled("lab-rest"))
        self.browser.click("lab-tab-3")
        self.select_option("lab-empirical-mode", "Massas (g)")
        self.assertFalse(enabled("lab-rest"))

    def test_every_control_is_named_and_hints_use_the_mark(self):
        driver = self.browser.driver
        self.open_lab()
        unnamed = driver.execute_script("""
            return [...document.querySelectorAll("#lab input, #lab select, #lab output, #lab table")]
              .filter((e) => !(e.getAttribute("aria-label") || e.labels && e.labels.length
                               && e.labels[0].textContent.trim()))
              .map((e) => e.id);""")
        self.assertEqual(unnamed, [])
        self.assertIn("0.05", driver.find_element(By.ID, "lab-empirical-hint").get_attribute(
            "textContent"))

    def test_a_refusal_names_its_field(self):
        self.open_lab()
        self.type_into("lab-formula", "NaCl")
        self.browser.click("lab-tab-1")
        self.type_into("lab-concentration", "abc")
        self.browser.keys(Keys.ENTER)
        self.assertEqual(self.result(1), "Concentração: Entre com valores numéricos.")


# The lab panel's controls that a finger takes, with their boxes and fonts,
# and whether anything of the panel reaches past the screen's width.
LAB_CONTROLS_SCRIPT = """
const shown = (e) => e.getClientRects().length > 0;
const controls = [...document.querySelectorAll(
    "#lab-open, #lab button, #lab input[type=text], #lab select, #lab a, #lab label.lab-row")]
  .filter(shown);
return {controls: controls.map((e) => {
          const r = e.getBoundingClientRect(), style = getComputedStyle(e);
          return {id: e.id || e.textContent.trim().slice(0, 20), width: r.width,
                  height: r.height, left: r.left, right: r.right,
                  family: style.fontFamily, size: parseFloat(style.fontSize)};
        }),
        width: document.documentElement.clientWidth,
        scrollWidth: document.documentElement.scrollWidth,
        panel: document.getElementById("lab").getBoundingClientRect().right};
"""

# How many lines the words of text take in element arguments[0].
TEXT_LINES_SCRIPT = """
const node = document.getElementById(arguments[0]).firstChild;
const at = node.data.replace(/\u00a0/g, " ").indexOf(arguments[1]);
if (at < 0) {
  return 0;
}
const range = document.createRange();
range.setStart(node, at);
range.setEnd(node, at + arguments[1].length);
return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
"""


class LabOnPhones(OneBrowser):
    """The lab panel on upright phones, with the page's fonts and with only
    DejaVu on the machine: one column within the screen, every control a
    fingertip tall, in the page's fonts."""

    SCREENS = [(320, 568), (360, 740)]
    # Each part with what is typed into it: (field, text).
    PARTS = [
        [("lab-formula", "Ca3(PO4)2")],
        [("lab-concentration", "0.1"), ("lab-volume", "250")],
        [("lab-c-1", "1"), ("lab-c-2", "0.1"), ("lab-v-2", "100")],
        [("lab-element-1", "C"), ("lab-value-1", "40.0"), ("lab-element-2", "H"),
         ("lab-value-2", "6.7"), ("lab-element-3", "O"), ("lab-value-3", "53.3")],
    ]

    def check_panel(self, where):
        found = self.browser.driver.execute_script(LAB_CONTROLS_SCRIPT)
        self.assertLessEqual(found["scrollWidth"], found["width"], where + ": no scrolling across")
        self.assertLessEqual(found["panel"], found["width"] + 0.5, where)
        for control in found["controls"]:
            with self.subTest(where=where, control=control["id"]):
                self.assertGreaterEqual(round(control["height"], 1), 44)
                self.assertLessEqual(control["right"], found["width"] + 0.5)
                self.assertTrue(control["family"].startswith('"Liberation Sans"'),
                                control["family"])
                self.assertGreaterEqual(control["size"], 16)

    def run_lab(self, fonts):
        driver = self.browser.driver
        for width, height in self.SCREENS:
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
            try:
                self.browser.open()
                self.browser.click("lab-open")
                for index, typed in enumerate(self.PARTS):
                    where = f"{width}x{height} {fonts} part {index}"
                    self.browser.click(f"lab-tab-{index}")
                    for field, text in typed:
                        element = driver.find_element(By.ID, field)
                        element.clear()
                        element.send_keys(text)
                    self.browser.click(f"lab-calculate-{index}")
                    self.check_panel(where)
                    if index == 0:
                        # The table scrolls in its own box; the molar mass keeps its unit.
                        table = driver.find_element(By.ID, "lab-composition").rect
                        self.assertLessEqual(table["x"] + table["width"], width, where)
                        self.assertEqual(driver.execute_script(
                            TEXT_LINES_SCRIPT, "lab-result-0", "310.174000000 g/mol"), 1, where)
                    if fonts == "own":
                        driver.execute_script("document.getElementById('lab-tab-0')"
                                              ".scrollIntoView()")
                        self.browser.screenshot(f"page-{width}x{height}-lab-{index}.png")
            finally:
                driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_the_lab_fits_a_phone(self):
        self.run_lab("own")


class LabOnPhonesWithDejaVuOnly(WithDejaVuOnly, LabOnPhones):
    def test_the_lab_fits_a_phone(self):
        self.run_lab("dejavu")


class Screenshots(PageTest):
    def test_desktop_screenshots(self):
        self.press("H", "2", "O")
        self.browser.screenshot("page-desktop.png")
        self.press("Massa Molar")
        self.browser.ok()
        self.browser.screenshot("page-desktop-result-box.png")
        self.browser.ok()
        self.browser.click("Button19")
        self.browser.screenshot("page-desktop-credits.png")
        self.browser.click("Credito-Button1")
        self.browser.click("Button14")
        self.browser.screenshot("page-desktop-notice.png")


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("cli")
    parser.add_argument("--screenshots")
    parser.add_argument("--walk", type=int, default=300)
    parser.add_argument("--seed", type=int, default=14)
    OPTIONS, rest = parser.parse_known_args()
    # The page as a user has it offline: the folder copied elsewhere, opened as a file.
    copy = tempfile.mkdtemp(prefix="pesolab-web-copy-")
    OPTIONS.site = shutil.copytree(OPTIONS.site, pathlib.Path(copy, "pesolab"))
    try:
        program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    finally:
        shutil.rmtree(copy, ignore_errors=True)
    result = program.result
    # A failing subtest reports its test once for each failing case.
    failed = len({getattr(test, "test_case", test).id()
                  for test, _ in result.failures + result.errors})
    print(f"page tests: {result.testsRun - failed} passed, {failed} failed")
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
