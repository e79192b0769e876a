// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's behaviour: every click runs the calculator's own operation on the one form that
// the engine holds, then the page shows the whole form again. Nothing is computed here.

// The copy of all eight results, as in the window: a key that browsers leave to pages.
const isCopyAllKey = (event) =>
    event.ctrlKey && event.shiftKey && !event.altKey && event.code === 'KeyX';

// The decimal mark of the browser's language, as Intl writes it; whatever the language, the
// page runs. The point stands in when there is no language, when Intl rejects it (WebKitGTK
// under LANG=C gives "C") and when Intl does not know it: Intl would then answer for its own
// default language, which need not be the browser's.
function decimalMark() {
    const language = navigator.language;
    try {
        if (typeof language !== 'string' ||
            Intl.NumberFormat.supportedLocalesOf(language).length === 0) {
            return '.';
        }
        const parts = new Intl.NumberFormat(language).formatToParts(1.5);
        return parts.find((part) => part.type === 'decimal')?.value || '.';
    } catch {
        return '.';
    }
}

const form1 = document.getElementById('Form1');
const controls = [...form1.children];
const boxes = controls.filter((control) => control.classList.contains('box'));
const results = controls.filter((control) => control.classList.contains('result'));
const choices = controls.filter((control) => control.classList.contains('choice'));
const buttons = controls.filter((control) => control.classList.contains('button'));

const engine = await MorvaneEngine();
performance.mark('morvane: engine started');
const form = new engine.WebForm(decimalMark());

// What MainWindow::ShowState does: texts, results with their readings, checks, visibility.
function showState() {
    for (const box of boxes) {
        const text = form.text(box.id);
        // Only a real change is written, so that the cursor stays where it is.
        if (box.value !== text) {
            box.value = text;
        }
    }
    for (const result of results) {
        const text = form.text(result.id);
        if (result.textContent !== text) {
            const reading = form.reading(result.id);
            result.title = reading;
            result.textContent = text;
        }
    }
    for (const choice of choices) {
        const input = choice.querySelector('input');
        input.checked = form.checked(choice.id);
        // Tab enters the pair of options at the selected one, as in the window.
        if (input.type === 'radio') {
            input.tabIndex = input.checked ? Number(input.dataset.rank) : -1;
        }
    }
    for (const control of controls) {
        control.hidden = !form.shown(control.id);
    }
}

const dialog = document.getElementById('message');
const dialogText = document.getElementById('messageText');
let focusBeforeMessage = null;

function showMessage(text) {
    focusBeforeMessage = document.activeElement;
    dialogText.textContent = text;
    dialog.showModal();
    document.getElementById('messageOk').focus();
}

dialog.addEventListener('close', () => {
    focusBeforeMessage?.focus();
    focusBeforeMessage = null;
});

function endPage() {
    window.close();
    // A page may close only a window that a script opened; otherwise it says so.
    document.getElementById('page').hidden = true;
    document.getElementById('closed').hidden = false;
}

// What follows a click: the chart's views after a Calcola.
const afterClick = [];

function click(control) {
    const message = form.click(control);
    showState();
    for (const follow of afterClick) {
        follow(control);
    }
    if (form.ended()) {
        endPage();
    } else if (message !== '') {
        showMessage(message);
    }
}

for (const box of boxes) {
    box.addEventListener('input', () => form.type(box.id, box.value));
    box.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
            event.preventDefault();
            click('Command1');
        }
    });
}
for (const choice of choices) {
    const input = choice.querySelector('input');
    input.dataset.rank = String(input.tabIndex);
    input.addEventListener('click', () => click(choice.id));
}
for (const button of buttons) {
    button.addEventListener('click', () => click(button.id));
}

// A result copies whole when nothing of it is selected; all eight copy as a table.
let copyingAll = false;
document.addEventListener('copy', (event) => {
    if (copyingAll) {
        event.clipboardData.setData('text/plain', form.allResults());
        event.preventDefault();
        return;
    }
    const result = document.activeElement;
    if (!results.includes(result)) {
        return;
    }
    const selection = document.getSelection();
    if (selection.isCollapsed || !result.contains(selection.anchorNode)) {
        event.clipboardData.setData('text/plain', result.textContent);
        event.preventDefault();
    }
});
for (const result of results) {
    // A click gives a result the focus, so that Ctrl+C copies it.
    result.addEventListener('mousedown', () => result.focus());
}
document.addEventListener('keydown', (event) => {
    if (isCopyAllKey(event) && !dialog.open) {
        event.preventDefault();
        // The browser's own copy, which a key press may start from a page opened from disk.
        copyingAll = true;
        document.execCommand('copy');
        copyingAll = false;
    }
});

