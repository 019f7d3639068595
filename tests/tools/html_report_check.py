#!/usr/bin/python3
"""Opens zenoview's HTML report in headless Chromium through Selenium and
prints, as JSON, what a game master would see: the console errors, the rows
of the fairness table, how many wormholes are shown before and after the
wormhole switch is turned off, and the details shown when the pointer rests
on a planet. Saves a screenshot.

usage: html_report_check.py REPORT.html PLANET_ID SCREENSHOT.png PROFILE_DIR

Exits 77 with the reason on standard error when Selenium, Chromium or its
driver is not installed (the caller skips), 1 when the page cannot be
driven.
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
             "--window-size=1500,1400"):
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
    result["errors"] = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
    print(json.dumps(result))
finally:
    driver.quit()
