#!/usr/bin/python3
"""Opens zenoview's and zenotune's pages in headless Chromium through Selenium
and prints, as JSON, what a game master sees of fairness on them.

usage: fairness_view_check.py report REPORT.html PLANET_ID PROFILE_DIR SCREENSHOT.png
       fairness_view_check.py handout HANDOUT.html PROFILE_DIR WORD...
       fairness_view_check.py gallery GALLERY.html PROFILE_DIR

report: the table beside the map on a wide window and below it on a narrow
one, the territories switch, the resources choice, the axis ticks after
zooming in against the planet's place, whether any label sticks out of the
map, and the pages a print takes on A4 and on Letter.
handout: the wormhole and storm elements and which of the WORDs the page holds.
gallery: the seeds with their scores, and the page a click on the first map
opens.

Exits 77 with the reason on standard error when Selenium, Chromium or its
driver is not installed (the caller skips), 1 when the page cannot be driven.
"""
import base64
import json
import os
import re
import shutil
import sys

SKIP = 77


def skip(reason):
    print(reason, file=sys.stderr)
    sys.exit(SKIP)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.print_page_options import PrintOptions
    from selenium.webdriver.support.ui import Select, WebDriverWait
    from selenium.common.exceptions import TimeoutException
except ImportError as e:
    skip("Selenium for %s is not installed (Debian: python3-selenium): %s" % (sys.executable, e))

browser = shutil.which("chromium") or shutil.which("chromium-browser")
driver_path = shutil.which("chromedriver")
if browser is None:
    skip("Chromium is not installed (Debian: chromium)")
if driver_path is None:
    skip("the Chromium driver is not installed (Debian: chromium-driver)")


def start(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = browser
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(driver_path), options=options)


def window(driver, width, height):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})


def rect(driver, element):
    return driver.execute_script("var r = arguments[0].getBoundingClientRect();"
                                 "return [r.left, r.top, r.right, r.bottom];", element)


def errors(driver):
    return [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]


def settled(driver, condition):
    try:
        WebDriverWait(driver, 5, poll_frequency=0.05).until(lambda _: condition())
    except TimeoutException:
        pass


def layout(driver, width, height):
    window(driver, width, height)
    driver.refresh()
    table = rect(driver, driver.find_element(By.ID, "fairness"))
    svg = rect(driver, driver.find_element(By.CSS_SELECTOR, "#map svg"))
    return {"map": svg, "table": table}


# The ticks of each axis as (place on the screen, value), the place being the
# middle of the label for x and its baseline's height for y.
def ticks(driver):
    found = driver.execute_script("""
        var out = {x: [], y: []};
        document.querySelectorAll('#map g.grid-labels text.grid-label').forEach(function (t) {
          var r = t.getBoundingClientRect();
          if (t.getAttribute('text-anchor') === 'middle') out.x.push([(r.left + r.right) / 2, t.textContent]);
          else out.y.push([(r.top + r.bottom) / 2, t.textContent]);
        });
        return out;""")
    return {axis: [[p, float(v)] for p, v in found[axis]] for axis in ("x", "y")}


def fit(pairs):
    # value = a + b * place through the first and the last tick.
    (p0, v0), (p1, v1) = pairs[0], pairs[-1]
    b = (v1 - v0) / (p1 - p0)
    return lambda place: v0 + b * (place - p0)


def zoom_check(driver, planet):
    circle = driver.find_element(By.CSS_SELECTOR, '#layer-planets g.body[data-id="%s"] circle.planet' % planet)
    title = driver.execute_script("return arguments[0].parentNode.querySelector('title').textContent;", circle)
    at = re.search(r"at \((-?\d+), (-?\d+)\)", title)
    result = {"planet_at": [int(at.group(1)), int(at.group(2))]}
    before = ticks(driver)
    for _ in range(2):
        driver.find_element(By.ID, "zoom-in").click()
    settled(driver, lambda: ticks(driver) != before)
    after = ticks(driver)
    left, top, right, bottom = rect(driver, circle)
    cx, cy = (left + right) / 2, (top + bottom) / 2
    result["ticks_before"] = before
    result["ticks_after"] = after
    result["planet_read_from_ticks"] = [fit(after["x"])(cx), fit(after["y"])(cy)]
    result["grid_note"] = driver.find_element(By.CSS_SELECTOR, "#map text.grid-note").text
    result["scale_text"] = driver.find_element(By.CSS_SELECTOR, "#map g.scale-bar text").text
    driver.find_element(By.ID, "zoom-reset").click()
    return result


# Labels that stick out: the names beyond the map panel, the axis labels
# beyond the picture.
def cut_labels(driver):
    return driver.execute_script("""
        var panel = document.querySelector('#map rect.panel').getBoundingClientRect();
        var picture = document.querySelector('#map svg').getBoundingClientRect();
        var out = [];
        function outside(r, box) {
          return r.left < box.left - 0.5 || r.right > box.right + 0.5 || r.top < box.top - 0.5 ||
                 r.bottom > box.bottom + 0.5;
        }
        document.querySelectorAll('#layer-names text').forEach(function (t) {
          if (outside(t.getBoundingClientRect(), panel)) out.push(t.textContent);
        });
        document.querySelectorAll('#map g.grid-labels text').forEach(function (t) {
          if (outside(t.getBoundingClientRect(), picture)) out.push(t.textContent);
        });
        return out;""")


def shown_count(driver, selector):
    return driver.execute_script(
        "return Array.from(document.querySelectorAll(arguments[0]))"
        ".filter(function (e) { return e.getClientRects().length > 0; }).length;", selector)


def pages(driver, width_cm, height_cm):
    options = PrintOptions()
    options.page_width = width_cm
    options.page_height = height_cm
    pdf = base64.b64decode(driver.print_page(options))
    return len(re.findall(rb"/Type\s*/Page[^s]", pdf))


def check_report(report, planet, profile, screenshot):
    driver = start(profile)
    try:
        window(driver, 1400, 1000)
        driver.get("file://" + os.path.abspath(report))
        result = {"wide": layout(driver, 1400, 1000)}
        driver.save_screenshot(screenshot)
        result["narrow"] = layout(driver, 1000, 1000)
        window(driver, 1400, 1000)
        driver.refresh()
        result["cut_labels"] = cut_labels(driver)
        result["territories_before"] = shown_count(driver, "#layer-territories path.territory")
        driver.find_element(By.ID, "switch-territories").click()
        result["territories_after"] = shown_count(driver, "#layer-territories path.territory")
        driver.find_element(By.ID, "switch-territories").click()
        result["resources_before"] = shown_count(driver, "#layer-resources circle.resource")
        Select(driver.find_element(By.ID, "resource")).select_by_value("M")
        result["resources_after"] = shown_count(driver, "#layer-resources circle.resource")
        result["resource_fills"] = len(set(driver.execute_script(
            "return Array.from(document.querySelectorAll('#layer-resources circle.resource'))"
            ".filter(function (c) { return c.getAttribute('fill-opacity') !== '0'; })"
            ".map(function (c) { return c.getAttribute('fill'); });")))
        result["resource_key"] = driver.find_element(By.CSS_SELECTOR, "#resource-key text").text
        result["zoom"] = zoom_check(driver, planet)
        result["print_a4"] = pages(driver, 21.0, 29.7)
        result["print_letter"] = pages(driver, 21.59, 27.94)
        result["errors"] = errors(driver)
        print(json.dumps(result))
    finally:
        driver.quit()


def check_handout(page, profile, words):
    driver = start(profile)
    try:
        driver.get("file://" + os.path.abspath(page))
        source = driver.page_source
        result = {
            "wormhole_elements": len(driver.find_elements(By.CSS_SELECTOR, ".wormhole, .wormhole-end, #layer-wormholes")),
            "storm_elements": len(driver.find_elements(By.CSS_SELECTOR, ".ion-storm, #layer-storms circle")),
            "fairness_tables": len(driver.find_elements(By.ID, "fairness")),
            "words_found": [w for w in words if w in source],
            "title": driver.title,
            "errors": errors(driver),
        }
        print(json.dumps(result))
    finally:
        driver.quit()


def check_gallery(page, profile):
    driver = start(profile)
    try:
        window(driver, 1400, 1000)
        driver.get("file://" + os.path.abspath(page))
        cards = driver.find_elements(By.CSS_SELECTOR, "div.seed")
        result = {"seeds": [[c.get_attribute("data-role"), int(c.get_attribute("data-seed")),
                             c.get_attribute("data-score")] for c in cards],
                  "maps": len(driver.find_elements(By.CSS_SELECTOR, "div.seed a.open-report img")),
                  "errors": errors(driver)}
        first = cards[0].find_element(By.CSS_SELECTOR, "a.open-report img")
        first.click()
        settled(driver, lambda: driver.current_url.endswith(".html") and "seed" in driver.current_url)
        result["opened"] = driver.current_url
        result["opened_title"] = driver.title
        result["opened_rows"] = len(driver.find_elements(By.CSS_SELECTOR, "#fairness tr.fairness-row"))
        print(json.dumps(result))
    finally:
        driver.quit()


mode = sys.argv[1]
if mode == "report":
    check_report(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5])
elif mode == "handout":
    check_handout(sys.argv[2], sys.argv[3], sys.argv[4:])
elif mode == "gallery":
    check_gallery(sys.argv[2], sys.argv[3])
else:
    print("unknown mode " + mode, file=sys.stderr)
    sys.exit(1)
