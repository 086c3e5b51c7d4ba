#!/usr/bin/env python3
"""The page in a real browser (Selenium, headless Chromium): types values into
every calculator, with units, bad input and questions without an answer, and
compares each answered number (data-key, data-value) with what
`vle --format json` prints for the same values, and each explanation with
vle's. Also: the diagrams follow the pressure control, and the page opened
from a file answers. The page as an app: links open their calculators
filled and answered (and say what they ask that the page lacks), a
calculator prints alone on one A4 or Letter page, the decimal comma under a
German and a French browser, the page offline after its first visit, and a
new version taking over without mixing its files with the old. Takes
screenshots of every calculator at 1280 and 390 px wide and of prints, and
measures the page's weight, its first answer, a recalculation with the
diagrams redrawn and the first answer of an offline reload (printed, not
asserted).

    page_check.py <site folder> <native vle> <screenshot folder>

Exit status 77 when Selenium, Chromium or its driver is missing.
"""
import base64
import gzip
import hashlib
import http.server
import itertools
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

try:
    from selenium import webdriver
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select
    from selenium.webdriver.chrome.service import Service
except ImportError:
    print("skipped: python3-selenium is not installed")
    sys.exit(77)

BROWSER = shutil.which("chromium") or shutil.which("chromium-browser")
DRIVER = shutil.which("chromedriver")
if not BROWSER or not DRIVER:
    print("skipped: chromium or chromium-driver is not installed")
    sys.exit(77)

SITE, VLE, SHOTS = Path(sys.argv[1]).resolve(), sys.argv[2], Path(sys.argv[3])

PRESSURES = ["1atm", "101.325", "20", "60mmHg", "1bar", "14.7psi", "0.5", "130", "80,5", "abc",
             "", "1e", "0x1p3", "inf", "-3", "750torr", "50000Pa", "1013hPa"]
COMPOSITIONS = ["10abv", "40mass%", "0", "100", "50", "89.66", "95vol%", "101", "-1", "40%",
                "1e2", "wt", "12.5mol%", "3", "60abv", "96"]
TEMPERATURES = ["80C", "176F", "353.15K", "78", "100.5", "20", "-5C", "abc", "1e", "92.5",
                "85", "45C"]
STRENGTHS = ["96", "40", "60", "0", "100", "101", "45.5", "x", "", "10", "30"]


# The processes: their options as a whole (each case starts from these, so
# that an option one case set does not stay for the next), and the cases.
COLUMN_OPTIONS = {"pressure": "1atm", "reflux": "", "reflux-factor": "", "q": "", "efficiency": "",
                  "stages": "", "feed-stage": "", "distillate-rate": "", "data": "fine"}
RATING = {"reflux": "3", "stages": "12", "feed-stage": "8", "distillate-rate": "0.12"}
COLUMN_CASES = [
    ({"reflux": "3"}, ["12", "85", "1"]),
    ({}, ["12", "85", "1"]),                                  # the minimum alone
    ({"reflux": "4"}, ["10abv", "80", "0.5"]),
    ({"reflux": "1"}, ["12", "85", "1"]),                     # below the minimum reflux
    ({"reflux": "3"}, ["12", "95", "1"]),                     # past the azeotrope
    ({"reflux": "10"}, ["12", "89.7", "1"]),                  # next to the azeotrope
    ({"reflux-factor": "1.5"}, ["12", "85", "1"]),
    ({"reflux": "3", "reflux-factor": "1.5"}, ["12", "85", "1"]),  # both: a usage error
    ({"reflux": "3"}, ["abc", "85", "1"]),
    ({"reflux": "3"}, ["12", "", "1"]),
    ({"reflux": "3", "pressure": "20kPa"}, ["12", "85", "1"]),
    ({"reflux": "3", "pressure": "60mmHg"}, ["12", "80", "1"]),
    ({"reflux": "3", "pressure": "200"}, ["12", "85", "1"]),  # out of range
    ({"reflux": "5", "q": "0"}, ["12", "85", "1"]),
    ({"reflux": "4", "q": "0.5"}, ["30", "85", "2"]),
    ({"reflux": "3", "q": "1.2"}, ["12", "85", "1"]),
    ({"reflux": "3", "efficiency": "0.7"}, ["12", "85", "1"]),
    ({"reflux": "3", "efficiency": "0"}, ["12", "85", "1"]),
    ({"reflux": "3", "data": "reference"}, ["12", "85", "1"]),
    ({"pressure": "50kPa", "data": "reference"}, ["12", "85", "1"]),
    ({"reflux": "2"}, ["40mass%", "80mol%", "2mass%"]),
    ({"reflux": "3"}, ["5", "85", "20"]),                     # not ordered
    ({"reflux": "-1"}, ["12", "85", "1"]),
    ({"reflux": "1e"}, ["12", "85", "1"]),
    ({"reflux": "3"}, ["12", "101", "1"]),
    ({"reflux": "2,5"}, ["12", "85", "1"]),
    ({"reflux": "3", "q": "-0.5"}, ["50", "85", "5"]),
    ({"reflux": "2", "pressure": "1bar"}, ["3", "70", "0.1"]),
    ({"reflux": "3", "pressure": "10kPa", "data": "reference"}, ["12", "85", "1"]),
    ({"reflux": "5"}, ["12", "88", "1"]),
    ({"reflux": "3"}, ["12", "85wt", "1"]),                   # an unknown unit
    # Rating: the feed alone, the column's stages, feed stage, reflux and D/F.
    (RATING, ["12", "", ""]),
    (RATING, ["12", "85", "1"]),                              # rating takes the feed alone
    ({**RATING, "feed-stage": ""}, ["12", "", ""]),           # without its feed stage
    ({**RATING, "distillate-rate": "0.5"}, ["12", "", ""]),   # more distillate than ethanol allows
    ({**RATING, "stages": "4", "feed-stage": "6"}, ["12", "", ""]),  # a feed below the reboiler
    ({"reflux": "2", "stages": "10", "feed-stage": "6", "distillate-rate": "0.1",
      "pressure": "50kPa", "data": "reference"}, ["10abv", "", ""]),
    ({**RATING, "efficiency": "0.7"}, ["12", "", ""]),
]
STILL_OPTIONS = {"pressure": "1atm", "stages": "", "reflux": "", "until": "", "step": "", "jars": "",
                 "data": "fine"}
STILL_CASES = [
    ({"until": "distillate=40abv", "jars": "1L"}, ["25L", "10abv"]),
    ({}, ["25L", "10"]),                                      # a strength without its unit
    ({}, ["25", "10abv"]),                                    # a charge without its unit
    ({}, ["25L", "10abv"]),                                   # until the default
    ({"stages": "4", "reflux": "3", "until": "distillate=40abv", "jars": "1L"}, ["25L", "10abv"]),
    ({}, ["25L", "97abv"]),                                   # beyond the azeotrope
    ({"until": "distillate=95abv"}, ["25L", "10abv"]),        # never that strong
    ({"until": "pot=2abv"}, ["25L", "10abv"]),
    ({"until": "collected=2L"}, ["25L", "10abv"]),
    ({"until": "collected=30L"}, ["25L", "10abv"]),           # more than it ever collects
    ({"until": "temperature=95C"}, ["25L", "10abv"]),
    ({"until": "temperature=80"}, ["25L", "10abv"]),          # boils hotter from the start
    ({"until": "foo"}, ["25L", "10abv"]),
    ({}, ["10kg", "12mass%"]),
    ({"until": "pot=1mol%"}, ["100mol", "5mol%"]),
    ({"jars": "2L"}, ["5gal", "15abv"]),
    ({"pressure": "50kPa"}, ["25L", "10abv"]),
    ({"pressure": "200"}, ["25L", "10abv"]),
    ({"stages": "2.5", "reflux": "1"}, ["25L", "10abv"]),
    ({"stages": "-1"}, ["25L", "10abv"]),
    ({"stages": "2", "reflux": "-1"}, ["25L", "10abv"]),
    ({"stages": "10", "reflux": "20"}, ["25L", "10abv"]),     # held at the azeotrope
    ({"data": "reference", "until": "distillate=30abv"}, ["25L", "10abv"]),
    ({"step": "0.5L"}, ["25L", "10abv"]),
    ({"step": "0.0001L"}, ["25L", "10abv"]),                  # too many rows
    ({"jars": "0.5L", "until": "collected=3L"}, ["25L", "10abv"]),
    ({"jars": "2kg"}, ["25L", "10abv"]),                      # jars are volumes
    ({}, ["0L", "10abv"]),
    ({}, ["25L", "0abv"]),
    ({"stages": "3", "reflux": "2", "until": "distillate=60abv"}, ["25L", "40abv"]),
    ({}, ["25L", "abc"]),
    ({"stages": "1", "reflux": "0.5"}, ["2hL", "8abv"]),
]
PROCESS_OPTIONS = {"column": COLUMN_OPTIONS, "still": STILL_OPTIONS, "diagram": {"data": "fine"}}


def cases(command):
    """A few dozen value lists (with options) for a command, the same each run."""
    def spread(*lists, count=30):
        combos = list(itertools.product(*lists))
        step = max(1, len(combos) // count)
        return [list(c) for c in combos[::step]][:count]
    if command == "equilibrium":
        data = ["fine", "compact", "liquid", "liquid-compact", "model", "reference"]
        return [({"data": data[i % 6]}, v)
                for i, v in enumerate(spread(TEMPERATURES, PRESSURES, count=35))]
    phase_data = ["fine", "reference"]
    if command in ("bubble", "dew"):
        return [({"data": phase_data[i % 2]}, v) for i, v in enumerate(spread(COMPOSITIONS, PRESSURES))]
    if command in ("boiling", "azeotrope"):
        return [({"data": phase_data[i % 2]}, [p]) for i, p in enumerate(PRESSURES)]
    if command == "column":
        return [({**COLUMN_OPTIONS, **o}, v) for o, v in COLUMN_CASES]
    if command == "still":
        return [({**STILL_OPTIONS, **o}, v) for o, v in STILL_CASES]
    if command == "diagram":
        return [({"data": phase_data[i % 2]}, [p]) for i, p in enumerate(PRESSURES)]
    if command == "convert":
        return [({"to": ["mol", "mass", "vol"][i % 3]}, [c]) for i, c in enumerate(COMPOSITIONS * 2)]
    if command == "alcoholometer":
        return [({}, v) for v in spread(STRENGTHS, TEMPERATURES)]
    if command == "dilute":
        return [({}, v) for v in spread(STRENGTHS, STRENGTHS)]
    return []


def typed(values):
    """The values the page passes for the fields typed: an empty field at the
    end is a value left out, the first field always passed."""
    values = list(values)
    while len(values) > 1 and values[-1] == "":
        values.pop()
    return values


def vle(command, options, values):
    """vle's JSON members (key -> digits as printed) and its explanation."""
    values = typed(values)
    args = [VLE, command]
    for name, value in options.items():
        args += [f"--{name}", value]
    args += ["--format", "json", "--"] + values
    run = subprocess.run(args, capture_output=True, text=True)
    members = {}
    if run.returncode == 0:
        # The numbers as printed; the row's line, status and explanation are
        # not answered numbers.
        number = lambda text: ("number", text)
        row = json.loads(run.stdout.split("\n")[0], parse_float=number, parse_int=number)
        for key, value in row.items():
            if isinstance(value, tuple):
                members[key] = value[1]
    explanation = "\n".join(re.sub(r"^vle: (line \d+: )?", "", line)
                            for line in run.stderr.split("\n") if line)
    return members, explanation


class Number(str):
    """A number of vle's JSON, as the digits it printed."""


# What the still's text does not show of its JSON: the end's members other
# than those of its closing sentence (they repeat the last row), and the
# stages and reflux of a pot still (the text says "a pot still").
STILL_END_SHOWN = {"collected_L", "collected_vol_percent", "ethanol_recovered_percent", "pot_L",
                   "pot_vol_percent", "pot_temperature_C"}


def vle_numbers(command, options, values):
    """Every number of vle's JSON answer by its path (list elements by their
    index: profile.0.stage), and vle's explanation; for the processes."""
    values = typed(values)
    args = [VLE, command]
    for name, value in options.items():
        if value != "":
            args += [f"--{name}", value]
    # The page's still answers in litres whatever the charge's unit
    # (calculators.js, `fixed`).
    if command == "still":
        args += ["--volume-unit", "L"]
    args += ["--format", "json", "--"] + values
    run = subprocess.run(args, capture_output=True, text=True)
    numbers = {}

    def walk(path, value):
        if isinstance(value, dict):
            for key, member in value.items():
                walk(f"{path}.{key}" if path else key, member)
        elif isinstance(value, list):
            for i, member in enumerate(value):
                walk(f"{path}.{i}", member)
        elif isinstance(value, Number):
            numbers[path] = str(value)
    if run.returncode == 0:
        walk("", json.loads(run.stdout, parse_float=Number, parse_int=Number))
    if command == "still" and numbers:
        for path in list(numbers):
            if path.startswith("end.") and path[4:] not in STILL_END_SHOWN:
                del numbers[path]
        if numbers["stages"] == "0":
            del numbers["stages"], numbers["reflux"]
    explanation = "\n".join(re.sub(r"^vle: (line \d+: )?", "", line)
                            for line in run.stderr.split("\n") if line)
    return numbers, explanation


class Server(threading.Thread):
    """A static web server over the site (or another folder, which can be
    changed while it serves: a new version of the page), on the loopback."""
    def __init__(self, directory=SITE):
        super().__init__(daemon=True)
        self.directory = Path(directory)
        server = self

        class Quiet(http.server.SimpleHTTPRequestHandler):
            # Read at each request: a connection the browser opened before
            # the folder changed is answered from the new one.
            @property
            def directory(self):
                return str(server.directory)

            @directory.setter
            def directory(self, value):
                pass

            def log_message(self, *args):
                pass
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Quiet)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/index.html"

    def run(self):
        self.httpd.serve_forever()

    def stop(self):
        """The network cut: the port closed, nothing answers there."""
        self.httpd.shutdown()
        self.httpd.server_close()


def browser(width=1280, height=1000, language=None):
    options = webdriver.ChromeOptions()
    options.binary_location = BROWSER
    for argument in ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                     "--disable-gpu", f"--window-size={width},{height}"]:
        options.add_argument(argument)
    if language:
        options.add_argument(f"--lang={language}")
        options.add_experimental_option("prefs", {"intl.accept_languages": f"{language},{language[:2]}"})
    options.set_capability("goog:loggingPrefs", {"browser": "SEVERE"})
    service = Service(executable_path=DRIVER)
    return webdriver.Chrome(options=options, service=service)


def wait_ready(driver, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        if driver.execute_script("return document.body.dataset.ready") == "true":
            return
        time.sleep(0.05)
    raise AssertionError("the page did not start: " + driver.find_element(By.ID, "loading").text)


def page_answer(form):
    members = {e.get_attribute("data-key"): e.get_attribute("data-value")
               for e in form.find_elements(By.CSS_SELECTOR, "[data-key]")}
    explanation = form.find_element(By.CSS_SELECTOR, "[data-explanation]").get_attribute("textContent")
    return members, explanation


def type_into(field, text):
    field.send_keys(Keys.CONTROL, "a")
    field.send_keys(Keys.BACKSPACE)
    if text:
        field.send_keys(text)


failures = []


def expect(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def check_calculators(driver):
    forms = driver.find_elements(By.CSS_SELECTOR, "form[data-command]")
    commands = [f.get_attribute("data-command") for f in forms]
    expect(set(commands) >= {"equilibrium", "bubble", "dew", "boiling", "azeotrope", "convert",
                             "alcoholometer", "dilute", "column", "still", "diagram"},
           f"calculators: {commands}")
    for form, command in zip(forms, commands):
        for select in form.find_elements(By.NAME, "data"):
            expect(select.get_attribute("value") == "reference",
                   f"{command}: the data set by default is the reference model")
    asked = 0
    for form, command in zip(forms, commands):
        value_names = driver.execute_script(
            "return [...arguments[0].querySelectorAll('input[data-operand]')].map(e => e.name)", form)
        for options, values in cases(command):
            for name, choice in options.items():
                field = form.find_element(By.NAME, name)
                if field.tag_name == "select":
                    Select(field).select_by_value(choice)
                elif field.get_attribute("value") != choice:
                    type_into(field, choice)
            for name, value in zip(value_names, values):
                type_into(form.find_element(By.NAME, name), value)
            if command in PROCESS_OPTIONS:
                expected = vle_numbers(command, options, values)
            else:
                expected = vle(command, options, values)
            shown = page_answer(form)
            expect(shown == expected,
                   f"{command} {options} {values}: page {shown}, vle {expected}")
            asked += 1
    print(f"{asked} questions typed into {len(forms)} calculators")


def check_diagrams(driver):
    bubble = driver.find_element(By.CSS_SELECTOR, 'form[data-command="bubble"]')
    Select(bubble.find_element(By.NAME, "data")).select_by_value("fine")
    type_into(bubble.find_element(By.NAME, "liquid"), "10abv")
    type_into(bubble.find_element(By.NAME, "pressure"), "1atm")
    slider = driver.find_element(By.ID, "diagram-pressure")
    slider.send_keys(Keys.HOME)  # 1 kPa: the low end
    for _ in range(3):
        slider.send_keys(Keys.ARROW_RIGHT)
    # The control answers at its next frame.
    pressure = None
    for _ in range(100):
        pressure = bubble.find_element(By.NAME, "pressure").get_attribute("value")
        if pressure == "1.3kPa":
            break
        time.sleep(0.02)
    expect(pressure == "1.3kPa", f"the pressure control sets the pressure asked: {pressure}")
    expect(page_answer(bubble) == vle("bubble", {"data": "fine"}, ["10abv", "1.3kPa"]),
           "the answer follows the pressure control")
    paths = driver.find_elements(By.CSS_SELECTOR, "#txy path.liquid, #txy path.vapour")
    expect(len(paths) == 2, "the T-x-y diagram draws liquid and vapour")
    points = driver.find_elements(By.CSS_SELECTOR, "#txy circle.point")
    expect(len(points) == 2, "the point asked is drawn on the T-x-y diagram")
    azeotrope = driver.find_elements(By.CSS_SELECTOR, "#txy circle.azeotrope")
    expect(len(azeotrope) == 0, "no azeotrope below 4 kPa (vle azeotrope has none)")
    slider.send_keys(Keys.END)
    time.sleep(0.2)
    expect(len(driver.find_elements(By.CSS_SELECTOR, "#txy circle.azeotrope")) == 1,
           "the azeotrope is marked at 120 kPa")
    chart = driver.find_element(By.CSS_SELECTOR, "#txy svg")
    webdriver.ActionChains(driver).move_to_element(chart).perform()
    readout = driver.find_element(By.ID, "diagram-readout").text
    expect("°C" in readout and "mol %" in readout, f"hovering shows T, x, y: {readout!r}")


def check_process_pictures(driver):
    """The column's McCabe-Thiele steps and the still run's curves are drawn,
    follow the pointer, and go when vle has no answer."""
    column = driver.find_element(By.CSS_SELECTOR, 'form[data-command="column"]')
    for name, value in {**COLUMN_OPTIONS, "reflux": "3"}.items():
        field = column.find_element(By.NAME, name)
        if field.tag_name == "select":
            Select(field).select_by_value(value)
        else:
            type_into(field, value)
    for name, value in zip(["feed", "distillate", "bottoms"], ["12", "85", "1"]):
        type_into(column.find_element(By.NAME, name), value)
    drawn = lambda form, selector: len(form.find_elements(By.CSS_SELECTOR, selector))
    expect(drawn(column, "[data-picture] path.steps") == 1 and drawn(column, "[data-picture] path.vapour") == 1
           and drawn(column, "[data-picture] path.operating") == 1 and drawn(column, "[data-picture] path.minimum") == 1
           and drawn(column, "[data-picture] path.qline") == 1 and drawn(column, "[data-picture] circle.azeotrope") == 1,
           "the column's picture: curve, operating lines, q-line, steps and pinch")
    corners = driver.execute_script(
        "return arguments[0].querySelector('[data-picture] path.steps').getAttribute('d').split(/[ML]/).length - 1",
        column)
    stages = len(column.find_elements(By.CSS_SELECTOR, "tbody tr"))
    expect(corners == 2 * stages + 1, f"a step for each of the {stages} stages: {corners} corners")
    webdriver.ActionChains(driver).move_to_element(column.find_element(By.CSS_SELECTOR, "[data-picture] svg")).perform()
    readout = column.find_element(By.CSS_SELECTOR, ".process-picture .readout").text
    expect(readout.startswith("stage ") and "°C" in readout, f"pointing at the column shows a stage: {readout!r}")
    type_into(column.find_element(By.NAME, "distillate"), "95")
    expect(drawn(column, "[data-picture] svg") == 0, "no picture for a distillate past the azeotrope")

    still = driver.find_element(By.CSS_SELECTOR, 'form[data-command="still"]')
    type_into(still.find_element(By.NAME, "strength"), "10abv")
    for curve in ["distillate", "collected", "pot", "head", "potT"]:
        expect(drawn(still, f"[data-picture] path.{curve}") == 1, f"the still run draws its {curve} curve")
    webdriver.ActionChains(driver).move_to_element(still.find_element(By.CSS_SELECTOR, "[data-picture] svg")).perform()
    readout = still.find_element(By.CSS_SELECTOR, ".process-picture .readout").text
    expect("L collected" in readout and "head" in readout, f"pointing at the run shows its row: {readout!r}")
    type_into(still.find_element(By.NAME, "strength"), "10")
    expect(drawn(still, "[data-picture] svg") == 0, "no picture for a strength without its unit")


# ---- the page as an app: links, print, the decimal comma, offline ----------

def form_fields(driver, form):
    """A form's fields in order: [(name, value, is_operand)]."""
    return driver.execute_script(
        "return [...arguments[0].querySelectorAll('.fields [name]')]"
        ".map(e => [e.name, e.value, e.hasAttribute('data-operand')])", form)


def expected_answer(command, fields):
    """vle's answer for a form's fields as the page passes them (values
    after the options; an empty option is not passed by the processes)."""
    values = [value for _, value, operand in fields if operand]
    options = {name: value for name, value, operand in fields if not operand}
    if command in PROCESS_OPTIONS:
        return vle_numbers(command, options, values)
    return vle(command, options, values)


def load(driver, url):
    """A fresh load of the page at url (a link's fragment included)."""
    driver.get("about:blank")
    driver.get(url)
    wait_ready(driver)


def wait_for(driver, script, expected, seconds=10):
    end = time.time() + seconds
    value = None
    while time.time() < end:
        value = driver.execute_script(script)
        if value == expected:
            break
        time.sleep(0.05)
    return value


# A link for each calculator, and links from another version: a data set,
# a field and a calculator this page does not have, a value it refuses, a
# broken escape. Each: the fragment, the calculator it opens, fields it
# must fill (those it does not name keep their defaults), and what must be
# said about the link on the calculator ("form"), under a field (its name)
# or at the top of the page ("page").
LINKS = [
    ("#equilibrium?temperature=80C&pressure=1atm&data=compact", "equilibrium",
     {"temperature": "80C", "pressure": "1atm", "data": "compact"}, {}),
    ("#bubble?liquid=10abv&pressure=1atm&data=reference", "bubble",
     {"liquid": "10abv", "pressure": "1atm", "data": "reference"}, {}),
    ("#dew?vapour=80&pressure=20kPa&data=fine", "dew", {"vapour": "80", "pressure": "20kPa", "data": "fine"}, {}),
    ("#boiling?pressure=60mmHg&data=fine", "boiling", {"pressure": "60mmHg", "data": "fine"}, {}),
    ("#azeotrope?pressure=50kPa", "azeotrope", {"pressure": "50kPa", "data": "reference"}, {}),
    ("#convert?composition=40mass%25&to=vol", "convert", {"composition": "40mass%", "to": "vol"}, {}),
    ("#alcoholometer?reading=40&temperature=25C", "alcoholometer", {"reading": "40", "temperature": "25C"}, {}),
    ("#dilute?strength=96&target=40", "dilute", {"strength": "96", "target": "40"}, {}),
    ("#column?feed=12&distillate=85&bottoms=1&pressure=1atm&reflux=3&data=fine", "column",
     {"feed": "12", "distillate": "85", "bottoms": "1", "reflux": "3", "reflux-factor": "", "data": "fine"}, {}),
    ("#column?feed=12&distillate=&bottoms=&reflux=3&stages=12&feed-stage=8&distillate-rate=0.12", "column",
     {"feed": "12", "distillate": "", "bottoms": "", "stages": "12", "feed-stage": "8", "data": "reference"}, {}),
    ("#still?charge=25L&strength=10abv&pressure=1atm&until=distillate=40abv&jars=1L&data=fine", "still",
     {"charge": "25L", "strength": "10abv", "until": "distillate=40abv", "jars": "1L", "data": "fine"}, {}),
    ("#diagram?pressure=20kPa&data=fine", "diagram", {"pressure": "20kPa", "data": "fine"}, {}),
    # From another version of the page:
    ("#bubble?liquid=12mol%25&pressure=1atm&data=old-set&colour=red", "bubble",
     {"liquid": "12mol%", "data": "reference"}, {"data": "old-set", "form": "colour=red"}),
    ("#convert?composition=40abv&to=proof", "convert", {"composition": "40abv", "to": "mol"}, {"to": "proof"}),
    ("#gauge?proof=80", "bubble", {"liquid": "10abv"}, {"page": "gauge"}),
    ("#still?charge=25L&strength=abc", "still", {"charge": "25L", "strength": "abc"}, {}),
    ("#dilute?strength=96%&target=40", "dilute", {"strength": "96%", "target": "40"}, {}),
]


def check_links(driver, server):
    base = server.url
    for fragment, command, fields, notes in LINKS:
        load(driver, base + fragment)
        form = driver.find_element(By.CSS_SELECTOR, f'form[data-command="{command}"]')
        filled = {name: value for name, value, _ in form_fields(driver, form)}
        for name, value in fields.items():
            expect(filled.get(name) == value, f"{fragment}: {name} is {filled.get(name)!r}, not {value!r}")
        shown, expected = page_answer(form), expected_answer(command, form_fields(driver, form))
        expect(shown == expected, f"{fragment}: page {shown}, vle {expected}")
        if "page" not in notes:
            top = driver.execute_script("return arguments[0].getBoundingClientRect().top", form)
            bottom = driver.execute_script("return innerHeight + scrollY >= document.documentElement.scrollHeight - 2")
            expect(-2 <= top <= 2 or (top > 0 and bottom), f"{fragment}: scrolled to its calculator (top {top})")
        for where, text in notes.items():
            if where == "page":
                said = driver.find_element(By.ID, "link-note").text
            elif where == "form":
                said = form.find_element(By.CSS_SELECTOR, "[data-link-note]").text
            else:
                said = " ".join(n.text for n in form.find_elements(
                    By.CSS_SELECTOR, f'.field:has([name="{where}"]) .link-note'))
            expect(text in said, f"{fragment}: the page says what it lacks ({text!r}): {said!r}")
        if not notes:
            said = driver.execute_script(
                "return [...document.querySelectorAll('.link-note')].map(n => n.textContent).join('')")
            expect(said == "", f"{fragment}: nothing to say about a link of this page: {said!r}")

    # Typing writes the calculator's link into the address, in place.
    load(driver, base)
    length = driver.execute_script("return history.length")
    bubble = driver.find_element(By.CSS_SELECTOR, 'form[data-command="bubble"]')
    type_into(bubble.find_element(By.NAME, "liquid"), "40mass%")
    Select(bubble.find_element(By.NAME, "data")).select_by_value("fine")
    want = "#bubble?liquid=40mass%25&pressure=1atm&data=fine"
    written = wait_for(driver, "return location.hash", want)
    expect(written == want, f"typing writes the link into the address: {written!r}")
    column = driver.find_element(By.CSS_SELECTOR, 'form[data-command="column"]')
    type_into(column.find_element(By.NAME, "reflux"), "")
    type_into(column.find_element(By.NAME, "q"), "0.5")
    want = "#column?feed=12&distillate=85&bottoms=1&pressure=1atm&reflux=&q=0.5&data=reference"
    written = wait_for(driver, "return location.hash", want)
    expect(written == want, f"the column's link: a field emptied stays empty, an option set is in it: {written!r}")
    expect(driver.execute_script("return history.length") == length, "no entry in the history per change")
    # Its link opens the same question again, answered alike.
    answered = page_answer(column)
    load(driver, driver.current_url)
    column = driver.find_element(By.CSS_SELECTOR, 'form[data-command="column"]')
    expect(page_answer(column) == answered, "the column's own link opens its answer again")
    # The link button copies it.
    origin = base.rsplit("/", 1)[0]
    try:
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    except Exception as error:  # an older Chromium: the page's own fallback
        print("note: no clipboard permission:", error)
    dew = driver.find_element(By.CSS_SELECTOR, 'form[data-command="dew"]')
    type_into(dew.find_element(By.NAME, "vapour"), "70")
    dew.find_element(By.CSS_SELECTOR, '[data-action="link"]').click()
    status = wait_for(driver, "return document.querySelector("
                      "'form[data-command=dew] .action-status').textContent", "Link copied.")
    expect(status == "Link copied.", f"the link button copies: {status!r}")
    copied = driver.execute_async_script(
        "navigator.clipboard.readText().then(arguments[0], () => arguments[0](null))")
    want = base + "#dew?vapour=70&pressure=1atm&data=reference"
    expect(copied in (want, None), f"the link copied: {copied!r}")
    # A link followed in the open page (its fragment changed).
    driver.execute_script("location.hash = '#boiling?pressure=20kPa&data=fine'")
    boiling = driver.find_element(By.CSS_SELECTOR, 'form[data-command="boiling"]')
    wait_for(driver, "return document.querySelector('form[data-command=boiling] [name=pressure]').value", "20kPa")
    expect(page_answer(boiling) == vle("boiling", {"data": "fine"}, ["20kPa"]),
           "a link followed within the page opens its calculator")


def pdf_pages(driver, paper):
    """The pages of the page printed on A4 or Letter (Chromium's own PDF)."""
    width, height = {"A4": (8.27, 11.69), "Letter": (8.5, 11.0)}[paper]
    pdf = base64.b64decode(driver.execute_cdp_cmd("Page.printToPDF", {
        "paperWidth": width, "paperHeight": height, "preferCSSPageSize": False})["data"])
    return len(re.findall(rb"/Type\s*/Page\b(?!s)", pdf))


# What each print must show: the calculator's link, and whether the
# boiling diagrams come with it.
PRINTS = [
    ("#bubble?liquid=10abv&pressure=1atm&data=reference", True),
    ("#column?feed=12&distillate=85&bottoms=1&pressure=1atm&reflux=3&data=fine", False),
    ("#still?charge=25L&strength=10abv&until=distillate=40abv&jars=1L&data=fine", False),
    ("#diagram?pressure=20kPa&data=fine", True),
    ("#dilute?strength=96&target=40", False),
]


def check_print(driver, server):
    today = time.strftime("%Y-%m-%d")
    version = subprocess.run([VLE, "--version"], capture_output=True, text=True).stdout.split("\n")[0]
    for fragment, diagrams in PRINTS:
        load(driver, server.url + fragment)
        command = fragment[1:].split("?")[0]
        for paper in ("A4", "Letter"):
            pages = pdf_pages(driver, paper)
            expect(pages == 1, f"{fragment} prints on one {paper} page, not {pages}")
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        shown = driver.execute_script("""
            const visible = (e) => e && getComputedStyle(e).display !== 'none' && e.getClientRects().length > 0;
            const form = document.querySelector(`form[data-command="${arguments[0]}"]`);
            return {others: [...document.querySelectorAll('form[data-command]')].filter(f => f !== form && visible(f)).length,
                    inputs: [...document.querySelectorAll('input, select, button')].filter(visible).length,
                    question: visible(form.querySelector('.question')) ? form.querySelector('.question').textContent : null,
                    answer: visible(form.querySelector('[data-answer] dd')),
                    diagrams: visible(document.getElementById('txy')),
                    picture: visible(form.querySelector('[data-picture] svg')),
                    note: visible(document.getElementById('print-note')) ? document.getElementById('print-note').textContent : null};
        """, command)
        expect(shown["others"] == 0 and shown["inputs"] == 0,
               f"{fragment}: the print shows its calculator alone, without inputs: {shown}")
        expect(shown["question"] and f"vle {command}" in shown["question"] and shown["answer"],
               f"{fragment}: the print shows the question and its answer: {shown}")
        expect(shown["diagrams"] == diagrams, f"{fragment}: the boiling diagrams printed: {shown['diagrams']}")
        if command in ("column", "still"):
            expect(shown["picture"], f"{fragment}: its picture is printed")
        data = re.search(r"data=([\w-]+)", fragment)
        note = shown["note"] or ""
        expect(version in note and f"printed {today}" in note and fragment in note
               and (not data or f"data set {data.group(1)}" in note),
               f"{fragment}: the print names the version, the data set, the day and the link: {note!r}")
        # A4 within its margins of 12 mm, at 96 px per inch.
        driver.set_window_size(704, 1032)
        driver.execute_script("scrollTo(0, 0)")
        width, height = driver.execute_script(
            "return [document.documentElement.scrollWidth, document.documentElement.scrollHeight]")
        expect(width <= 704 and height <= 1032, f"{fragment}: the print is within an A4 page: {width} × {height} px")
        driver.save_screenshot(str(SHOTS / f"print-{command}-a4.png"))
        driver.set_window_size(1280, 1000)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


def answer_numbers(text, separator):
    return re.findall(r"\d+" + re.escape(separator) + r"\d+", text)


def check_decimal_comma(server):
    """Under a German and a French browser: 40,5 is 40.5 where the comma is
    unambiguous, answers are written with commas, vle's refusals and
    explanations stay vle's; the setting forces either."""
    cases = [("12,5", "12.5"), ("1,5,3", "1,5,3"), ("1.5,3", "1.5,3"), (",5", ",5"), ("40,5mass%", "40.5mass%"),
             ("12.5", "12.5"), ("5,", "5,")]
    for language in ("de-DE", "fr-FR"):
        driver = browser(language=language)
        try:
            load(driver, server.url)
            said = driver.execute_script("return navigator.language")
            expect(said.startswith(language[:2]), f"{language}: the browser's language is {said}")
            bubble = driver.find_element(By.CSS_SELECTOR, 'form[data-command="bubble"]')
            for typed_, asked in cases:
                type_into(bubble.find_element(By.NAME, "liquid"), typed_)
                expected = vle("bubble", {"data": "reference"}, [asked, "1atm"])
                shown = page_answer(bubble)
                expect(shown == expected, f"{language} {typed_!r}: page {shown}, vle (with {asked!r}) {expected}")
                if expected[0]:
                    text = subprocess.run([VLE, "bubble", "--", asked, "1atm"], capture_output=True,
                                          text=True).stdout
                    page = bubble.find_element(By.CSS_SELECTOR, "[data-answer]").text
                    expect(answer_numbers(page, ",") == [n.replace(".", ",") for n in answer_numbers(text, ".")]
                           and not answer_numbers(page, "."),
                           f"{language} {typed_!r}: the answer written with commas: {page!r}")
            type_into(bubble.find_element(By.NAME, "liquid"), "10abv")
            type_into(bubble.find_element(By.NAME, "pressure"), "101,325kPa")
            expect(page_answer(bubble) == vle("bubble", {"data": "reference"}, ["10abv", "101.325kPa"]),
                   f"{language}: a pressure with a comma")
            still = driver.find_element(By.CSS_SELECTOR, 'form[data-command="still"]')
            type_into(still.find_element(By.NAME, "until"), "distillate=40,5abv")
            options = {**STILL_OPTIONS, "data": "reference", "until": "distillate=40.5abv", "jars": "1L"}
            expect(page_answer(still) == vle_numbers("still", options, ["25L", "10abv"]),
                   f"{language}: an option's value with a comma")
            # Forced to the point, 12,5 is vle's to refuse; kept for the next visit.
            Select(driver.find_element(By.ID, "decimal-separator")).select_by_value("point")
            type_into(bubble.find_element(By.NAME, "pressure"), "1atm")
            type_into(bubble.find_element(By.NAME, "liquid"), "12,5")
            expect(page_answer(bubble) == vle("bubble", {"data": "reference"}, ["12,5", "1atm"]),
                   f"{language}: the point forced: 12,5 reaches vle as typed")
            load(driver, server.url)
            expect(driver.find_element(By.ID, "decimal-separator").get_attribute("value") == "point",
                   f"{language}: the setting is kept")
            text = driver.find_element(By.CSS_SELECTOR, 'form[data-command="bubble"] [data-answer]').text
            expect(answer_numbers(text, ".") and not answer_numbers(text, ","),
                   f"{language}: the point forced: answers with points: {text!r}")
        finally:
            driver.quit()
    # An English browser forced to the comma.
    driver = browser()
    try:
        load(driver, server.url)
        Select(driver.find_element(By.ID, "decimal-separator")).select_by_value("comma")
        bubble = driver.find_element(By.CSS_SELECTOR, 'form[data-command="bubble"]')
        type_into(bubble.find_element(By.NAME, "liquid"), "12,5")
        expect(page_answer(bubble) == vle("bubble", {"data": "reference"}, ["12.5", "1atm"]),
               "en: the comma forced: 12,5 is 12.5")
        expect(answer_numbers(bubble.find_element(By.CSS_SELECTOR, "[data-answer]").text, ","),
               "en: the comma forced: answers with commas")
    finally:
        driver.quit()


def wait_offline(driver, seconds=30):
    return wait_for(driver, "return document.body.dataset.offline", "true", seconds) == "true"


def cut_network(driver, server):
    """No network: the browser's emulated off, and the server stopped."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    server.stop()


def build_of(site):
    """The BUILD a site's sw.js holds (cache name, files and their SHA-256)."""
    text = (Path(site) / "sw.js").read_text()
    return json.loads(re.search(r"const BUILD = (\{.*?\n\});", text, re.S).group(1))


def data_identity():
    """The kit's version and its data's identity as the native vle gives them."""
    lines = subprocess.run([VLE, "--version"], capture_output=True, text=True).stdout.split("\n")
    version = re.search(r"\(vlekit\) (\S+)", lines[0]).group(1)
    hashes = [m.group(1) for m in (re.match(r"\s+([0-9a-f]{16})\s", line) for line in lines[1:]) if m]
    return version, hashlib.sha256("\n".join(hashes).encode()).hexdigest()[:16]


def cached(driver):
    """The caches' names and, through the page (its worker), each file's
    SHA-256 as the page gets it."""
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const hex = (b) => [...new Uint8Array(b)].map((x) => x.toString(16).padStart(2, '0')).join('');
        (async () => {
          const names = await caches.keys();
          const files = {};
          for (const name of arguments[0]) {
            const response = await fetch(name);
            files[name] = hex(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()));
          }
          return {names, files};
        })().then(done, (e) => done({error: String(e)}));""", list(build_of(SITE)["files"]))


def check_offline():
    """The first visit keeps the page; with the network cut (the browser's
    network emulated off and the server stopped) it opens and answers, a
    link too; installable as an app."""
    server = Server()
    server.start()
    driver = browser()
    try:
        load(driver, server.url)
        expect(wait_offline(driver), "the page says it works offline")
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}).get("installabilityErrors")
        expect(errors == [], f"installable as an app: {errors}")
        manifest = json.loads((SITE / "manifest.webmanifest").read_text())
        expect(manifest["display"] == "standalone" and manifest["start_url"] == "./index.html",
               f"the manifest: {manifest}")
        sizes = driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            Promise.all(arguments[0].map((icon) => new Promise((resolve) => {
              const image = new Image();
              image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
              image.onerror = () => resolve(null);
              image.src = icon.src;
            }))).then(done);""", manifest["icons"])
        expect(sizes == [i["sizes"] if i["sizes"] != "any" else sizes[k] for k, i in enumerate(manifest["icons"])]
               and None not in sizes, f"the icons are images of their sizes: {sizes}")
        version, data = data_identity()
        build = build_of(SITE)
        expect(build["cache"].startswith(f"vlekit-{version}-data-{data}-files-"),
               f"the cache is named by the kit's version and data: {build['cache']}")
        state = cached(driver)
        expect(state == {"names": [build["cache"]], "files": build["files"]}, f"the page's files kept: {state}")
        cut_network(driver, server)
        driver.refresh()
        wait_ready(driver)
        bubble = driver.find_element(By.CSS_SELECTOR, 'form[data-command="bubble"]')
        expect(page_answer(bubble) == vle("bubble", {"data": "reference"}, ["10abv", "1atm"]),
               "offline, the page reloads and answers")
        type_into(bubble.find_element(By.NAME, "liquid"), "40mass%")
        expect(page_answer(bubble) == vle("bubble", {"data": "reference"}, ["40mass%", "1atm"]),
               "offline, it answers a new question")
        load(driver, server.url + "#column?feed=12&distillate=85&bottoms=1&reflux=3")
        column = driver.find_element(By.CSS_SELECTOR, 'form[data-command="column"]')
        expect(page_answer(column) == expected_answer("column", form_fields(driver, column)),
               "offline, a link opens and answers")
        errors = [e for e in driver.get_log("browser") if "favicon" not in e["message"]]
        expect(not errors, f"offline, the browser reported errors: {errors}")
    finally:
        driver.quit()


def new_version(source, target, marker):
    """A copy of the site as a new version would be: page.js and the module
    changed (a custom section, which the module's loader ignores, marks the
    module), and the service worker written anew by the build's own tool."""
    shutil.copytree(source, target)
    with open(target / "page.js", "a") as page:
        page.write(f'\nwindow.vlekitTestBuild = "{marker}";\n')
    name, payload = b"vlekit-test", marker.encode()
    content = bytes([len(name)]) + name + payload
    with open(target / "vlekit.wasm", "ab") as module:
        module.write(bytes([0, len(content)]) + content)
    tool = Path(__file__).resolve().parent.parent / "make_service_worker.js"
    template = tool.parent / "site" / "sw.js"
    node = os.environ.get("VLEKIT_NODE") or shutil.which("node") or shutil.which("nodejs")
    subprocess.run([node, str(tool), str(template), str(target), *build_of(source)["files"]], check=True)


def update_state(driver):
    """The worker of the version on the server, asked for now: installed
    (waiting to take over), redundant (refused), or none (the same)."""
    return driver.execute_async_script("""
        const done = arguments[0];
        navigator.serviceWorker.getRegistration().then(async (registration) => {
          try { await registration.update(); } catch (error) { return done('update failed: ' + error); }
          const worker = registration.installing || registration.waiting;
          if (!worker) return done('none');
          const settled = () => worker.state === 'installed' || worker.state === 'redundant';
          if (settled()) return done(worker.state);
          worker.addEventListener('statechange', () => { if (settled()) done(worker.state); });
        });""")


def check_update():
    """A new version on the server: the page goes on from its own files until
    the new worker holds every file of the new version, then offers it;
    taken, the cache is the new one alone. A server that has the new
    scripts but still the old module is refused: no mix, ever."""
    work = Path(tempfile.mkdtemp(prefix="vlekit-update-"))
    try:
        old, new, mixed = work / "old", work / "new", work / "mixed"
        shutil.copytree(SITE, old)
        new_version(SITE, new, "new")
        shutil.copytree(new, mixed)
        shutil.copy2(old / "vlekit.wasm", mixed / "vlekit.wasm")
        before, after = build_of(old), build_of(new)
        server = Server(old)
        server.start()
        driver = browser()
        try:
            load(driver, server.url)
            expect(wait_offline(driver), "the first version is kept")
            load(driver, server.url)
            expect(driver.execute_script("return Boolean(navigator.serviceWorker.controller)"),
                   "a second visit comes from the kept files")
            # New scripts beside the old module: refused, the old version stays.
            server.directory = mixed
            load(driver, server.url)
            state = update_state(driver)
            expect(state == "redundant", f"a new version with the old module is refused: {state}")
            expect(cached(driver) == {"names": [before["cache"]], "files": before["files"]},
                   "after the refusal the old version's files alone")
            expect(driver.find_element(By.ID, "update").get_attribute("hidden") is not None,
                   "nothing is offered")
            # The whole new version: kept beside, offered, taken.
            server.directory = new
            load(driver, server.url)
            state = update_state(driver)
            expect(state == "installed", f"the new version is installed: {state}")
            expect(driver.execute_script("return window.vlekitTestBuild") is None
                   and cached(driver)["files"] == before["files"],
                   "until it is taken the page is the old version, every file")
            names = driver.execute_async_script("caches.keys().then(arguments[0])")
            expect(sorted(names) == sorted([before["cache"], after["cache"]]), f"both kept until then: {names}")
            offer = driver.find_element(By.CSS_SELECTOR, "#update button")
            wait_for(driver, "return document.getElementById('update').hidden", False)
            expect(offer.is_displayed(), "the new version is offered")
            offer.click()
            marker = wait_for(driver, "return document.body.dataset.ready === 'true' && window.vlekitTestBuild", "new")
            expect(marker == "new", f"taking it reloads the page in the new version: {marker!r}")
            wait_ready(driver)
            state = cached(driver)
            expect(state == {"names": [after["cache"]], "files": after["files"]},
                   f"the new version's files alone, the old cache gone: {state['names']}")
            bubble = driver.find_element(By.CSS_SELECTOR, 'form[data-command="bubble"]')
            expect(page_answer(bubble) == vle("bubble", {"data": "reference"}, ["10abv", "1atm"]),
                   "the new version answers")
        finally:
            driver.quit()
            server.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


def screenshots(driver, width):
    driver.set_window_size(width, 1000)
    time.sleep(0.2)
    height = driver.execute_script("return document.documentElement.scrollHeight")
    driver.set_window_size(width, height + 100)
    time.sleep(0.2)
    driver.save_screenshot(str(SHOTS / f"page-{width}.png"))
    for form in driver.find_elements(By.CSS_SELECTOR, "form[data-command]"):
        form.screenshot(str(SHOTS / f"{form.get_attribute('data-command')}-{width}.png"))
    driver.find_element(By.ID, "diagrams").screenshot(str(SHOTS / f"diagrams-{width}.png"))


def measure(server):
    # Everything a served page and its service worker load: the files the
    # worker keeps (the page, its scripts, the module, manifest and icons)
    # and the worker itself.
    loaded = [*build_of(SITE)["files"], "sw.js"]
    weight = sum(len(gzip.compress((SITE / f).read_bytes(), 6)) for f in loaded)
    print(f"measured: page weight {weight} bytes gzip ({weight / 1e6:.3f} MB), "
          f"{sum((SITE / f).stat().st_size for f in loaded)} bytes as served ({len(loaded)} files)")
    firsts = []
    first_answer = "return performance.getEntriesByName('vlekit-first-answer')[0].startTime"
    for _ in range(3):
        driver = browser()
        try:
            driver.get(server.url)
            wait_ready(driver)
            firsts.append(driver.execute_script(first_answer))
            if len(firsts) == 3:
                wait_offline(driver)  # the worker's first keeping of the files done
                times = driver.execute_script("""
                    const slider = document.getElementById('diagram-pressure');
                    const times = [];
                    for (let i = 0; i < 41; ++i) {
                      slider.value = 20 + 2.5 * i;
                      const start = performance.now();
                      vlekitPage.setPressure(slider.value);
                      document.body.offsetHeight;  // style and layout included
                      times.push(performance.now() - start);
                    }
                    return times;""")
                print(f"measured: recalculation with both diagrams redrawn, median "
                      f"{statistics.median(times):.1f} ms, slowest {max(times):.1f} ms (41 pressures)")
        finally:
            driver.quit()
    print(f"measured: first answer {statistics.median(firsts):.0f} ms after navigation "
          f"(median of 3 fresh profiles: {', '.join(f'{t:.0f}' for t in firsts)})")
    # Offline: the page reloaded from its kept files, the network cut.
    offline_server = Server()
    offline_server.start()
    driver = browser()
    try:
        driver.get(offline_server.url)
        wait_ready(driver)
        wait_offline(driver)
        cut_network(driver, offline_server)
        reloads = []
        for _ in range(5):
            driver.refresh()
            wait_ready(driver)
            reloads.append(driver.execute_script(first_answer))
        print(f"measured: offline reload, first answer {statistics.median(reloads):.0f} ms after navigation "
              f"(median of 5 reloads: {', '.join(f'{t:.0f}' for t in reloads)})")
    finally:
        driver.quit()


def main():
    SHOTS.mkdir(parents=True, exist_ok=True)
    server = Server()
    server.start()
    driver = browser()
    try:
        driver.get(server.url)
        wait_ready(driver)
        check_calculators(driver)
        check_diagrams(driver)
        check_process_pictures(driver)
        driver.get(server.url)
        wait_ready(driver)
        screenshots(driver, 1280)
        screenshots(driver, 390)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        driver.set_window_size(1280, 1000)
        driver.find_element(By.ID, "diagrams").screenshot(str(SHOTS / "diagrams-dark-1280.png"))
        errors = [e for e in driver.get_log("browser") if "favicon" not in e["message"]]
        expect(not errors, f"the browser reported errors: {errors}")
        # Opened from a file, without a server.
        driver.get((SITE / "index.html").as_uri())
        wait_ready(driver)
        bubble = driver.find_element(By.CSS_SELECTOR, 'form[data-command="bubble"]')
        expect(page_answer(bubble) == vle("bubble", {}, ["10abv", "1atm"]),
               "the page opened from a file answers")
    finally:
        driver.quit()
    # The page as an app: links, print, the decimal comma, offline, a new version.
    driver = browser()
    try:
        check_links(driver, server)
        check_print(driver, server)
    finally:
        driver.quit()
    check_decimal_comma(server)
    check_offline()
    check_update()
    measure(server)
    print(f"{len(failures)} failed checks; screenshots in {SHOTS}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
