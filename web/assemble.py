#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the web page together as one file: the form and its two layouts written from the
layout tables, the window's drawings and icon, the engine, the styles and script, and the font
cut down to the characters the page can show. The page makes no request of its own."""

import argparse
import base64
import pathlib
import re
import subprocess
import sys
import tempfile

# Latin-1 holds every Italian letter; then the signs the form, the results, the messages and
# the charts use: Gamma, lambda, pi, phi, Omega, the ellipsis, dashes, the minus sign, infinity,
# the angle.
CHARACTERS = "U+0020-007E,U+00A0-00FF,U+0393,U+03A9,U+03BB,U+03C0,U+03C6,U+2013,U+2026,U+2212,U+221E,U+2220"


def data_url(kind, data):
    return f"data:{kind};base64,{base64.b64encode(data).decode('ascii')}"


def subset_font(font):
    with tempfile.TemporaryDirectory() as folder:
        out = pathlib.Path(folder) / "font.woff"
        subprocess.run(["pyftsubset", str(font), f"--unicodes={CHARACTERS}", "--flavor=woff",
                        "--layout-features=kern", "--no-hinting", "--desubroutinize",
                        f"--output-file={out}"], check=True)
        return out.read_bytes()


def inline_svg(path):
    """The drawing as an element of the page: no prolog, its size in pixels from its box."""
    svg = path.read_text(encoding="utf-8")
    svg = svg[svg.index("<svg"):]
    box = re.search(r'viewBox="0 0 (\d+) (\d+)"', svg)
    svg = re.sub(r'width="[^"]*" height="[^"]*"',
                 f'width="{box.group(1)}" height="{box.group(2)}" aria-hidden="true"', svg,
                 count=1)
    # Qt's title and description would be read out as the picture's; its name is its own.
    return re.sub(r"<title>.*?</title>\s*<desc>.*?</desc>", "", svg, flags=re.S)


def escaped_for_script(text):
    """Every character beyond ASCII as a JavaScript escape: the same string, the same comment."""
    # Written after a backslash, the escape would read as a backslash and letters.
    if re.search(r"\\[^\x00-\x7f]", text):
        raise ValueError("a script escapes a character beyond ASCII with a backslash")

    def escape(match):
        units = match.group(0).encode("utf-16-be")
        return "".join(f"\\u{units[i] << 8 | units[i + 1]:04x}" for i in range(0, len(units), 2))
    return re.sub(r"[^\x00-\x7f]", escape, text)


def escaped_for_style(text):
    """Every character beyond ASCII as a CSS escape, its space ending the hexadecimal digits."""
    return re.sub(r"[^\x00-\x7f]", lambda match: f"\\{ord(match.group(0)):x} ", text)


def escaped_for_markup(text):
    return re.sub(r"[^\x00-\x7f]", lambda match: f"&#x{ord(match.group(0)):x};", text)


def ascii_only(page):
    """The page in ASCII alone, each character beyond it written as its reference or escape
    where it stands: the browser then decodes the file and tokenizes its scripts in their
    one-byte form, the quicker one, rather than as UTF-16 from the first such character on."""
    out = []
    at = 0
    for element in re.finditer(r"(<(script|style)\b[^>]*>)(.*?)(</\2>)", page, flags=re.S):
        out.append(escaped_for_markup(page[at:element.start()]))
        content = (escaped_for_script if element.group(2) == "script" else escaped_for_style)(
            element.group(3))
        out.append(element.group(1) + content + element.group(4))
        at = element.end()
    out.append(escaped_for_markup(page[at:]))
    return "".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--controls", type=pathlib.Path, required=True)
    parser.add_argument("--layout", type=pathlib.Path, required=True)
    parser.add_argument("--pictures", type=pathlib.Path, required=True)
    parser.add_argument("--engine", type=pathlib.Path, required=True)
    parser.add_argument("--page", type=pathlib.Path, required=True)
    parser.add_argument("--font", type=pathlib.Path, required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    parser.add_argument("--static", action="store_true",
                        help="the same form with no engine and no script, for the benchmark")
    args = parser.parse_args()

    controls = args.controls.read_text(encoding="utf-8")
    controls = re.sub(r"\{\{(picture-\w+\.svg)\}\}",
                      lambda m: inline_svg(args.pictures / m.group(1)), controls)
    # The column's look goes inside the column's rules, which hold its place.
    layout = args.layout.read_text(encoding="utf-8").replace(
        "{{column.css}}", (args.page / "column.css").read_text(encoding="utf-8"))
    font = subset_font(args.font)

    def page_text(name):
        return (args.page / name).read_text(encoding="utf-8")

    fonts = ("@font-face { font-family: \"Liberation Sans\"; font-weight: bold; "
             f"src: url({data_url('font/woff', font)}) format(\"woff\"); }}")
    parts = {
        "controls": controls,
        "fonts": fonts,
        "styles": "\n".join((args.page / name).read_text(encoding="utf-8")
                             for name in ("morvane.css", "charts.css")),
        "layout": layout,
        "icon": data_url("image/svg+xml", (args.pictures / "icon.svg").read_bytes()),
        "engine": "" if args.static else args.engine.read_text(encoding="utf-8"),
        # The engine's WebAssembly module, which emscripten writes beside its script.
        "engineCode": "" if args.static else base64.b64encode(
            args.engine.with_suffix(".wasm").read_bytes()).decode("ascii"),
        # The form's behaviour; the chart's views, held in a function that their first opening
        # calls; then the start, which shows the form.
        "script": "" if args.static else "\n".join((
            page_text("morvane.js"),
            "function startCharts() {\n" + page_text("charts_stub.js") + page_text("line_view.js")
            + page_text("charts.js") + "}",
            page_text("charts_start.js"),
            page_text("start.js"))),
    }
    page = (args.page / "template.html").read_text(encoding="utf-8")
    # One pass, so that nothing inserted is taken for a placeholder.
    page = re.sub(r"\{\{(\w+)\}\}", lambda m: parts[m.group(1)], page)
    if args.static:
        page = re.sub(r"<script.*?</script>\n?", "", page, flags=re.S)
    page = ascii_only(page)
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_text(page, encoding="ascii")
    print(f"{args.output}: {len(page.encode('utf-8')) / 1024:.0f} KiB")


if __name__ == "__main__":
    sys.exit(main())
