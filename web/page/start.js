// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start, once the form is wired. A browser may show the form before this script
// runs, as it shows what it has read of a page while it reads on: what was typed by then is
// the engine's text, not wiped by the engine's empty one.
for (const box of boxes) {
    if (box.value !== box.defaultValue) {
        form.type(box.id, box.value);
    }
}
showState();
// The first control of the Tab order has the focus at the start.
const first = controls
    .flatMap((control) => [...control.querySelectorAll('[tabindex]'), control])
    .filter((element) => element.tabIndex > 0)
    .sort((a, b) => a.tabIndex - b.tabIndex)[0];
// The page stays at its top, where a user starts: in a narrow screen's column the first
// control stands far down.
first?.focus({preventScroll: true});
performance.mark('morvane: ready');
document.documentElement.dataset.readyAt = String(performance.now());
document.documentElement.dataset.ready = 'true';
