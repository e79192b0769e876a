// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window's script runs at the window's first opening, by its button or by Ctrl+G: the
// form's first result needs none of it. It runs while the opening event is on its way to the
// button or the document, where the listeners it adds then take that same event and open the
// window. assemble.py puts charts.js in the function startCharts, so charts.js waits for
// nothing at its top level.
let chartsStarted = false;

function startChartsOnce() {
    if (!chartsStarted) {
        chartsStarted = true;
        startCharts();
    }
}

window.addEventListener('keydown', (event) => {
    if (event.ctrlKey && event.code === 'KeyG') {
        startChartsOnce();
    }
}, {capture: true});
window.addEventListener('click', (event) => {
    if (event.target instanceof Element && event.target.closest('#openCharts') !== null) {
        startChartsOnce();
    }
}, {capture: true});
