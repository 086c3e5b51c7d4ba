#!/usr/bin/env python3
"""The page in a real browser (Selenium, headless Chromium): types values into
every calculator, with units, bad input and questions without an answer, and
compares each answered number (data-key, data-value) with what
`vle --format json` prints for the same values, and each explanation with
vle's. Also: the diagrams follow the pressure control, and the page opened
from a file answers. Takes screenshots of every calculator at 1280 and
390 px wide, and measures the page's weight, its first answer and a
recalculation with the diagrams redrawn (printed, not asserted).

    page_check.py <site folder> <native vle> <screenshot folder>

Exit status 77 when Selenium, Chromium or its driver is missing.
"""
import functools
import gzip
import http.server
import itertools
import json
import re
import shutil
import statistics
import subprocess
import sys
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
    """A static web server over the site, on the loopback."""
    def __init__(self):
        super().__init__(daemon=True)
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass
        handler = functools.partial(Quiet, directory=str(SITE))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/index.html"

    def run(self):
        self.httpd.serve_forever()


def browser(width=1280, height=1000):
    options = webdriver.ChromeOptions()
    options.binary_location = BROWSER
    for argument in ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                     "--disable-gpu", f"--window-size={width},{height}"]:
        options.add_argument(argument)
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
    loaded = ["index.html", "style.css", "vlekit.js", "vlekit.wasm", "vle.js", "calculators.js",
              "diagrams.js", "page.js"]
    weight = sum(len(gzip.compress((SITE / f).read_bytes(), 6)) for f in loaded)
    print(f"measured: page weight {weight} bytes gzip ({weight / 1e6:.3f} MB), "
          f"{sum((SITE / f).stat().st_size for f in loaded)} bytes as served")
    firsts = []
    for _ in range(3):
        driver = browser()
        try:
            driver.get(server.url)
            wait_ready(driver)
            firsts.append(driver.execute_script(
                "return performance.getEntriesByName('vlekit-first-answer')[0].startTime"))
            if len(firsts) == 3:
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
    measure(server)
    print(f"{len(failures)} failed checks; screenshots in {SHOTS}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
