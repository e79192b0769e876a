#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the page's time goes until its first result: the page loaded in headless Chromium
under DevTools tracing, then the road of bench/web_first_result.py, as that bench runs it. For
each load after the first (which warms the disk cache and the browser), the renderer's main
thread's work from the start of navigation to the frame after the road, summed by phase; then
the medians over the loads, and what ran beside it on the browser's other threads.

Usage: bench/web_start_trace.py PAGE [LOADS]"""
import collections
import json
import pathlib
import statistics
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

from web_first_result import ROAD

CATEGORIES = ("devtools.timeline,v8,v8.wasm,blink,blink.user_timing,loading,toplevel,"
              "disabled-by-default-devtools.timeline")

# The phases, each by the trace events that make it up.
PHASES = (
    ("decoding the file's text", ("TextResourceDecoder::Decode",)),
    ("parsing the HTML", ("ParseHTML",)),
    ("running scripts", ("EvaluateScript", "v8.evaluateModule", "v8.callFunction",
                         "BlinkScheduler_PerformMicrotaskCheckpoint", "FunctionCall",
                         "EventDispatch", "FireAnimationFrame", "TimerFire")),
    ("styles", ("UpdateLayoutTree",)),
    ("layout", ("Layout",)),
    ("painting", ("PrePaint", "Paint", "Layerize")),
    ("garbage collection", ("MinorGC", "MajorGC", "V8.GCScavenger")),
)
BESIDE = ("wasm.", "V8.ScriptCompiler", "v8.compile", "RasterTask", "ImageDecodeTask")


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=800,800"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    options.add_experimental_option("perfLoggingPrefs", {
        "enableNetwork": False, "enablePage": False, "traceCategories": CATEGORIES})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def trace_events(driver):
    events = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Tracing.dataCollected":
            events.append(message["params"])
    return events


def phases_of_load(events, address, end_ms):
    """The main thread's milliseconds by phase, and the other threads', up to end_ms."""
    starts = [e for e in events if e.get("name") == "navigationStart"
              and e.get("args", {}).get("data", {}).get("documentLoaderURL") == address]
    start = starts[-1]
    begin, end = start["ts"], start["ts"] + end_ms * 1000
    names = {name: phase for phase, members in PHASES for name in members}
    main, beside = collections.Counter(), collections.Counter()
    # Each phase's own time: a phase within another (a script run while the HTML is parsed)
    # is taken out of the outer one's.
    within = []
    for event in sorted((e for e in events if e.get("ph") == "X" and e.get("pid") == start["pid"]
                         and begin <= e["ts"] < end), key=lambda e: (e["ts"], -e.get("dur", 0))):
        ms = event.get("dur", 0) / 1000
        if event["tid"] != start["tid"]:
            if event["name"].startswith(BESIDE):
                beside[event["name"]] += ms
            continue
        phase = names.get(event["name"])
        if phase is None:
            continue
        while within and within[-1][0] <= event["ts"]:
            within.pop()
        if within and within[-1][1] == phase:
            continue
        if within:
            main[within[-1][1]] -= ms
        main[phase] += ms
        within.append((event["ts"] + event.get("dur", 0), phase))
    return main, beside


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    driver = browser()
    mains, besides, readies, results = [], [], [], []
    try:
        for load in range(loads + 1):
            driver.get_log("performance")
            driver.get(page.as_uri())
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready"))
            ready = float(driver.execute_script("return document.documentElement.dataset.readyAt"))
            result = driver.execute_async_script(ROAD)
            end = driver.execute_script("return performance.now()")
            # The trace is flushed once the next page starts.
            driver.get("about:blank")
            main_ms, beside_ms = phases_of_load(trace_events(driver), page.as_uri(), end)
            if load > 0:
                mains.append(main_ms)
                besides.append(beside_ms)
                readies.append(ready)
                results.append(result)
    finally:
        driver.quit()
    print(f"median of {loads} loads: the main thread, from navigation to the frame after the road")
    for phase, _ in PHASES:
        print(f"  {phase:<28} {statistics.median(m[phase] for m in mains):7.2f} ms")
    print("beside it, on other threads")
    for name in sorted({name for b in besides for name in b}):
        print(f"  {name:<28} {statistics.median(b[name] for b in besides):7.2f} ms")
    print(f"engine started at {statistics.median(readies):.1f} ms, "
          f"first result at {statistics.median(results):.1f} ms (readyAt + the road)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
