#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's first result beside a static page of the same 73 controls, in one run of
headless Chromium, both opened from disk, both timed from the start of navigation to a frame
on the screen. For the page: the frame that shows the results of the road, typed and
calculated as soon as the page lets it. For the static page: its first contentful paint.
Prints the medians with their quartiles, with the page's own marks of its start and its first
paint between them (where the page's time goes: reading the file up to its engine's code,
compiling and starting the engine, showing the form; after "ready", the road and its frame),
their ratio, the ratio of each round's pair and its spread, and the page's size.

Usage: bench/web_first_result.py PAGE STATIC_PAGE [RUNS]"""
import collections
import os
import pathlib
import statistics
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

# Typed and clicked in the page itself, so that no round trip of the driver is counted; the
# time is taken once the frame with the results has been painted.
ROAD = """
const done = arguments[arguments.length - 1];
const started = performance.now();
for (const [box, text] of [['Text5', '1'], ['Text1', '10'], ['Text2', '1'], ['Text3', '20'],
                           ['Text4', '2']]) {
    const input = document.getElementById(box);
    input.value = text;
    input.dispatchEvent(new Event('input'));
}
document.getElementById('Command1').click();
if (document.getElementById('Label14').textContent === '') {
    throw new Error('no result');
}
requestAnimationFrame(() => setTimeout(() => done(
    Number(document.documentElement.dataset.readyAt) + performance.now() - started)));
"""

# The page's own marks of its start, and its first paint, in order of time.
START_STEPS = ("return performance.getEntries().filter((e) => e.entryType === 'paint' || "
               "e.name.startsWith('morvane: ')).map((e) => [e.name.replace('morvane: ', ''), "
               "e.startTime]);")

FIRST_PAINT = ("return performance.getEntriesByName('first-contentful-paint')[0]?.startTime "
               "?? null;")


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=800,800"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


# The bounds: the first result within a quarter more than the static page's first paint.
RATIO_BOUND = 1.25
SIZE_BOUND_KIB = 800


def spread(values):
    """The median and the quartiles around it."""
    low, _, high = statistics.quantiles(values, n=4, method="inclusive")
    return f"{statistics.median(values):8.1f}   ({low:.1f} to {high:.1f})"


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    static = pathlib.Path(sys.argv[2]).resolve()
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 25
    driver = browser()
    first_results, static_loads = [], []
    steps = collections.defaultdict(list)
    try:
        for run in range(runs + 1):
            driver.get(static.as_uri())
            WebDriverWait(driver, 10).until(lambda d: d.execute_script(FIRST_PAINT))
            loaded = driver.execute_script(FIRST_PAINT)
            driver.get(page.as_uri())
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready"))
            result = driver.execute_async_script(ROAD)
            if run > 0:  # the first of each warms the disk cache and the browser
                static_loads.append(loaded)
                first_results.append(result)
                for name, at in driver.execute_script(START_STEPS):
                    steps[name].append(at)
    finally:
        driver.quit()
    page_ms = statistics.median(first_results)
    static_ms = statistics.median(static_loads)
    ratio = page_ms / static_ms
    size_kib = os.path.getsize(page) / 1024
    pairs = [result / loaded for result, loaded in zip(first_results, static_loads)]
    print(f"{'median of ' + str(runs) + ' runs':<30} {'ms':>8}   (quartiles)")
    print(f"{'static page: first paint':<30} {spread(static_loads)}")
    for name, times in sorted(steps.items(), key=lambda step: statistics.median(step[1])):
        print(f"{'page: ' + name:<30} {spread(times)}")
    print(f"{'page: first result':<30} {spread(first_results)}")
    print(f"{'ratio of the medians':<30} {ratio:8.2f}   (bound {RATIO_BOUND:.2f})")
    low, _, high = statistics.quantiles(pairs, n=4, method="inclusive")
    print(f"{'ratio round by round':<30} {statistics.median(pairs):8.2f}   "
          f"({low:.2f} to {high:.2f})")
    print(f"{'page size':<30} {size_kib:8.0f} KiB   (bound {SIZE_BOUND_KIB})")
    return 0 if ratio <= RATIO_BOUND and size_kib <= SIZE_BOUND_KIB else 1


if __name__ == "__main__":
    sys.exit(main())
