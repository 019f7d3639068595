#!/usr/bin/python3
"""Opens zenoview's HTML report in headless Chromium through Selenium and
prints, as JSON, what a game master would see: the console errors, the rows
of the fairness table, how many wormholes are shown before and after the
wormhole switch is turned off, the details shown when the pointer rests on a
planet and those kept by a click on it once the pointer has moved on, how
many planet names are shown as the names switch goes off and on again, and
the map's zoom and offset after the zoom buttons, a drag, and zooming in
and fully out after the drag. Saves a screenshot.

usage: html_report_check.py REPORT.html PLANET_ID SCREENSHOT.png PROFILE_DIR

Exits 77 with the reason on standard error when Selenium, Chromium or its
driver is not installed (the caller skips), 1 when the page cannot be
driven. The window is narrow (1200 px), so that the table stands below the map
with every column shown.
"""
import json
import os
import shutil
import sys

SKIP = 77


def skip(reason):
    print(reason, file=sys.stderr)
    sys.exit(SKIP)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
    from selenium.common.exceptions import TimeoutException
except ImportError as e:
    skip("Selenium for %s is not installed (Debian: python3-selenium): %s" % (sys.executable, e))

report, planet, screenshot, profile = sys.argv[1:5]
browser = shutil.which("chromium") or shutil.which("chromium-browser")
driver_path = shutil.which("chromedriver")
if browser is None:
    skip("Chromium is not installed (Debian: chromium)")
if driver_path is None:
    skip("the Chromium driver is not installed (Debian: chromium-driver)")

options = webdriver.ChromeOptions()
options.binary_location = browser
for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
             "--window-size=1200,1400"):
    options.add_argument(flag)
if os.geteuid() == 0:
    options.add_argument("--no-sandbox")
options.set_capability("goog:loggingPrefs", {"browser": "ALL"})

driver = webdriver.Chrome(service=Service(driver_path), options=options)
try:
    driver.get("file://" + os.path.abspath(report))
    result = {}

    rows = {}
    for row in driver.find_elements(By.CSS_SELECTOR, "#fairness tr.fairness-row"):
        cells = {c.get_attribute("data-column"): c.text
                 for c in row.find_elements(By.CSS_SELECTOR, "td[data-column]")}
        rows[row.get_attribute("data-player")] = cells
    result["rows"] = rows

    def shown_wormholes():
        return sum(1 for w in driver.find_elements(By.CSS_SELECTOR, "g.wormhole") if w.is_displayed())

    body = driver.find_element(By.CSS_SELECTOR, '#layer-planets g.body[data-id="%s"] circle.planet' % planet)
    ActionChains(driver).move_to_element(body).perform()
    result["details"] = driver.find_element(By.ID, "details").text
    driver.save_screenshot(screenshot)

    result["wormholes_before"] = shown_wormholes()
    driver.find_element(By.ID, "switch-wormholes").click()
    result["wormholes_after"] = shown_wormholes()
    result["wormhole_switch_checked"] = driver.find_element(By.ID, "switch-wormholes").is_selected()

    # The page reacts to each event at once; the waits only guard against a
    # slow browser and give up after a few seconds.
    # A condition never met is left to the caller's checks of the result.
    def settled(condition):
        try:
            WebDriverWait(driver, 5, poll_frequency=0.05).until(lambda _: condition())
        except TimeoutException:
            pass

    def details():
        return driver.find_element(By.ID, "details")

    # A click keeps the planet's details while the pointer rests on another
    # planet and after it leaves the map.
    ActionChains(driver).click(body).perform()
    settled(lambda: "pinned" in details().get_attribute("class").split())
    result["pinned_details"] = details().text
    other = driver.find_element(
        By.CSS_SELECTOR, '#layer-planets g.body:not([data-id="%s"]) circle.planet' % planet)
    ActionChains(driver).move_to_element(other).perform()
    ActionChains(driver).move_to_element(driver.find_element(By.TAG_NAME, "h1")).perform()
    result["details_after_moving_away"] = details().text
    result["details_still_pinned"] = "pinned" in details().get_attribute("class").split()
    ActionChains(driver).click(body).perform()  # the second click lets go
    settled(lambda: "pinned" not in details().get_attribute("class").split())

    # Counted in the page: one round trip, however many planets there are.
    def shown_names():
        return driver.execute_script(
            "return Array.from(document.querySelectorAll('#layer-names text'))"
            ".filter(function (t) { return t.getClientRects().length > 0; }).length;")

    result["names_before"] = shown_names()
    driver.find_element(By.ID, "switch-names").click()
    settled(lambda: shown_names() == 0)
    result["names_switched_off"] = shown_names()
    driver.find_element(By.ID, "switch-names").click()
    settled(lambda: shown_names() > 0)
    result["names_switched_on"] = shown_names()

    def view_transform():
        return driver.find_element(By.ID, "map-view").get_attribute("transform") or ""

    driver.find_element(By.ID, "zoom-in").click()
    settled(lambda: "scale(1)" not in view_transform() and view_transform() != "")
    result["transform_zoomed_in"] = view_transform()
    driver.find_element(By.ID, "zoom-reset").click()
    settled(lambda: "scale(1)" in view_transform())
    result["transform_reset"] = view_transform()
    # Dragged from the middle of the map, 120 pixels right and 80 down.
    svg = driver.find_element(By.CSS_SELECTOR, "#map svg")
    ActionChains(driver).move_to_element(svg).click_and_hold().move_by_offset(60, 40) \
        .move_by_offset(60, 40).release().perform()
    settled(lambda: "translate(0 0)" not in view_transform())
    result["transform_dragged"] = view_transform()
    result["pinned_after_drag"] = "pinned" in details().get_attribute("class").split()
    # Zoomed in on the moved map and fully out again: the map is back in place.
    driver.find_element(By.ID, "zoom-in").click()
    settled(lambda: "scale(1.5)" in view_transform())
    driver.find_element(By.ID, "zoom-out").click()
    settled(lambda: "scale(1)" in view_transform())
    result["transform_zoomed_out_after_drag"] = view_transform()
    result["errors"] = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
    print(json.dumps(result))
finally:
    driver.quit()
