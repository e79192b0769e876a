// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "Stub" in the page's "Adattamento": its check box and the boxes of its line, Zc and VF, as
// the engine's controls table has them, and a length of line in a schematic as the engine
// shapes it (a series line on the top rail, a stub hanging from it, a short one joined to the
// bottom rail). The engine designs and describes; this only draws and passes input on.

const lineSections = engine.WebChart.lineSections();

// A length of line's strokes, along the x axis from (0, 0): "through", "open" or "short".
function lineSectionShape(end) {
    let d = '';
    for (const s of lineSections[end]) {
        d += `M${s.fromX} ${s.fromY}L${s.toX} ${s.toY}`;
    }
    return element('path', {d, fill: 'none'});
}

// The check box "Stub" and the boxes Zc and VF, with their captions and units: Enter in a box
// applies, a change edits. Returns the elements to place and what they hold, as the engine's
// Applica takes it: [stub, Zc, VF].
function stubBoxes(apply, edit) {
    const [stub, box] = checkBox('networkStub', edit);
    const made = [stub];
    const boxes = ['stubImpedance', 'stubVelocityFactor'].map((id) => {
        const control = chartControls[id];
        const input = htmlElement('input', {id, type: 'text', autocomplete: 'off',
            spellcheck: 'false', 'aria-label': control.spoken});
        input.value = control.initial;
        input.addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                event.preventDefault();
                apply();
            }
        });
        input.addEventListener('input', edit);
        const parts = [htmlElement('label', {for: id}, control.caption), input];
        if (control.unit !== '') {
            parts.push(htmlElement('span', {}, control.unit));
        }
        made.push(field(...parts));
        return input;
    });
    return [made, () => [box.checked, boxes[0].value, boxes[1].value]];
}

// A stub at (x, top) of the schematic, its value at (lx, ly) by `text`.
function stubSvg(ink, texts, part, x, top, bottom, label) {
    const shorted = part.kind === 'shortStub';
    const shape = lineSectionShape(shorted ? 'short' : 'open');
    shape.setAttribute('transform', `translate(${px(x)} ${px(top)}) rotate(90)`);
    ink.append(shape);
    const rails = [top];
    if (shorted) {
        ink.append(element('path', {d: `M${px(x)} ${px(top + elementLength)}V${px(bottom)}`}));
        rails.push(bottom);
    }
    for (const rail of rails) {
        ink.append(element('circle', {cx: px(x), cy: px(rail), r: 2.5, fill: '#000'}));
    }
    texts.append(label);
}
