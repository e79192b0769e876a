// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window's views in the page: "Modulo e fase", "Carta di Smith", "Tabella",
// "Adattamento" and "Linea" (line_view.js, before this file in the same function). The
// engine sweeps, finds the resonances and describes what each view shows (ticks, labels,
// curves in plot coordinates, markers, readouts, cells, captions); this script only turns
// that description into SVG and HTML, mapping plot coordinates to pixels.

const chart = form.chart();
// This script runs as the window first opens: the sweep and the design of the last Calcola,
// left until now, are made, and each Calcola is swept at once from here on.
chart.showViews(true);
// The chart window's controls (caption, spoken name, unit, first value) and texts, from the
// engine's tables, as the window makes its own.
const chartControls = engine.WebChart.controls();
const chartTexts = engine.WebChart.texts();

// The controls of the page's template around the views, captioned from the same table.
for (const id of ['rangeFrom', 'rangeTo']) {
    const box = document.getElementById(id);
    box.setAttribute('aria-label', chartControls[id].spoken);
    box.labels[0].textContent = chartControls[id].caption;
    box.nextElementSibling.textContent = chartControls[id].unit;
}
{
    const box = document.getElementById('logarithmicScale');
    box.checked = chartControls.logarithmicScale.checked;
    box.after(chartControls.logarithmicScale.caption);
}
for (const id of ['applyRange', 'saveImage', 'saveData', 'openMeasured', 'removeMeasured',
    'saveTouchstone']) {
    document.getElementById(id).textContent = chartControls[id].caption;
}
for (const list of chartTexts.choiceLists) {
    const select = document.getElementById(list.id);
    select.setAttribute('aria-label', list.spoken);
    list.items.forEach((item, index) => {
        select.options[index].textContent = item;
    });
}
const svgNamespace = 'http://www.w3.org/2000/svg';
const chartFamilies = 'Liberation Sans, Arial, Helvetica, sans-serif';
const narrowScreen = matchMedia('not all and (min-width: 662px)');
// A screen touched rather than pointed at: the hints and notes speak of taps.
const touchScreen = matchMedia('(pointer: coarse)');
chart.useTouchTexts(touchScreen.matches);
// The lines a readout's area holds, as the window's.
const smithReadoutLines = chartTexts.readoutLines;
const frequencyReadoutLines = chartTexts.frequencyReadoutLines;

// The chart window's colours: one a connection or an impedance, its labels darker.
const traceColours = {
    z1: 'rgb(0,130,60)', z2: 'rgb(150,40,150)', parallel: 'rgb(0,90,170)',
    series: 'rgb(200,80,0)', 'line-end': 'rgb(0,150,160)', 'along-line': 'rgb(120,120,0)',
    match: 'rgb(200,0,0)', matchE24: 'rgb(40,40,40)',
};
const labelColours = {
    z1: 'rgb(0,93,43)', z2: 'rgb(107,29,107)', parallel: 'rgb(0,64,121)', series: 'rgb(143,57,0)',
    'line-end': 'rgb(0,107,114)', 'along-line': 'rgb(86,86,0)', match: 'rgb(143,0,0)',
    matchE24: 'rgb(40,40,40)',
};
const calculatedColour = 'rgb(90,90,90)';
const gridColour = 'rgb(170,170,170)';
const minorGridColour = 'rgb(225,225,225)';
const textColour = 'rgb(60,60,60)';
const admittanceGridColour = 'rgb(230,190,190)';
const swrCircleColour = 'rgb(120,120,200)';
const matchPathColour = 'rgb(200,0,0)';

// Liberation Sans: the em's ascent and descent, and the height of a line.
const ascent = 0.905;
const descent = 0.212;
const lineHeight = 1.149;

const fontPixels = () => (narrowScreen.matches ? 13 : 11);

const measuring = document.createElement('canvas').getContext('2d');
function textWidth(text, size) {
    measuring.font = `bold ${size}px ${chartFamilies}`;
    return measuring.measureText(text).width;
}

function element(name, attributes = {}, text) {
    const made = document.createElementNS(svgNamespace, name);
    for (const [key, value] of Object.entries(attributes)) {
        made.setAttribute(key, String(value));
    }
    if (text !== undefined) {
        made.textContent = text;
    }
    return made;
}

// A caption with its box (and its unit) kept on one line: a row that wraps breaks between
// fields, never between a caption and its box.
function field(...parts) {
    const made = document.createElement('span');
    made.className = 'field';
    made.append(...parts);
    return made;
}

function htmlElement(name, attributes = {}, text) {
    const made = document.createElement(name);
    for (const [key, value] of Object.entries(attributes)) {
        made.setAttribute(key, String(value));
    }
    if (text !== undefined) {
        made.textContent = text;
    }
    return made;
}

const px = (value) => value.toFixed(2);
const escaped = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');

// A run of points as a polyline's path, plot coordinates mapped into the area.
function runPath(xy, map) {
    const parts = new Array(xy.length / 2);
    for (let i = 0; i < xy.length; i += 2) {
        const [x, y] = map(xy[i], xy[i + 1]);
        parts[i / 2] = `${px(x)} ${px(y)}`;
    }
    return `M${parts.join('L')}`;
}

// Where sweep point `index` lies on a curve or a path, if it has a place there.
function runPointAt(runs, index) {
    for (const run of runs) {
        const offset = index - run.first;
        if (offset >= 0 && 2 * offset < run.xy.length) {
            return [run.xy[2 * offset], run.xy[2 * offset + 1]];
        }
    }
    return null;
}

// ---- The readouts: a sentence for a screen reader, a small table for the eyes ----

// Under a view: the readout as one sentence, which a screen reader reads each time it
// changes, and the same as the engine's table, one item a line, in an area of `lines` lines
// whatever it holds, so that the view above never moves.
function readoutArea(id, lines) {
    const sentence = htmlElement('p', {class: 'visually-hidden', id, 'aria-live': 'polite'});
    const area = htmlElement('div', {class: 'readout', id: `${id}Table`, 'aria-hidden': 'true'});
    area.style.height = `${lines * 1.3}em`;
    area.style.setProperty('--readout-lines', lines);
    return {sentence, area};
}

function showReadout(readout, text, table) {
    if (readout.sentence.textContent !== text) {
        readout.sentence.textContent = text;
    }
    const made = [];
    if (table.heading !== '') {
        made.push(htmlElement('div', {class: 'readout-heading'}, table.heading));
    }
    if (table.note !== '') {
        made.push(htmlElement('div', {class: 'readout-note'}, table.note));
    }
    if (table.rows.length > 0) {
        const grid = htmlElement('table');
        if (table.columns.length > 1) {
            const head = htmlElement('tr');
            head.append(htmlElement('td'));
            for (const column of table.columns) {
                head.append(htmlElement('th', {}, column));
            }
            grid.append(head);
        }
        for (const row of table.rows) {
            const line = htmlElement('tr');
            line.append(htmlElement('th', {}, row.name));
            for (const value of row.values) {
                line.append(htmlElement('td', {}, value));
            }
            grid.append(line);
        }
        made.push(grid);
    }
    readout.area.replaceChildren(...made);
}

// ---- The shared point: the engine's, moved from either plot or the Smith chart ----

// After the pointer, a finger or a key met a view: every view shows the point again, and
// what moved with it (a measured file's marks, the design at its point) is drawn anew.
function pointMoved() {
    redrawViews(false);
    for (const view of views) {
        view.showCursor?.();
    }
}

// Arrows, Page Up and Page Down, Home and End, as on the window's plots.
function cursorKey(event) {
    if (chart.points() > 0 && chart.stepPoint(event.key)) {
        pointMoved();
        event.preventDefault();
    }
}

// A place in an SVG's own pixels from a pointer's.
function svgPlace(svg, event) {
    const box = svg.getBoundingClientRect();
    const width = Number(svg.getAttribute('width'));
    const height = Number(svg.getAttribute('height'));
    return [(event.clientX - box.left) * width / box.width,
        (event.clientY - box.top) * height / box.height];
}

// The pointer reads a point as it moves; a finger where it touches and as it drags across.
function followPointer(svg, read) {
    svg.addEventListener('pointermove', (event) => read(svgPlace(svg, event)));
    svg.addEventListener('pointerdown', (event) => read(svgPlace(svg, event)));
}

// ---- Plots over frequency: "Modulo e fase" and "ROS" ----

// Two plots one above the other, their frequency axes in line: the same room for the longest
// tick label on the left and for the legend on the right, under the plots on a narrow screen,
// where the curves need the width. `owner` holds the two SVGs and keeps the area drawn.
function drawPlotPair(owner, plots, width) {
    const size = fontPixels();
    const line = lineHeight * size;
    const gap = 6;
    const sample = 22;
    let labels = 0;
    let legend = 0;
    for (const plot of plots) {
        for (const tick of plot.y.ticks) {
            labels = Math.max(labels, textWidth(tick.label, size));
        }
        for (const entry of plot.legend) {
            legend = Math.max(legend, textWidth(entry.text, size));
        }
    }
    const legendBeside = !narrowScreen.matches;
    const left = Math.ceil(line + 2 * gap + labels);
    const right = legendBeside ? Math.ceil(3 * gap + sample + legend + gap) : gap * 2;
    const heights = narrowScreen.matches ? [220, 170] : [240, 160];
    plots.forEach((plot, i) => {
        const legendRows = legendBeside ? 0 : plot.legend.length * (line + 4) + gap;
        const height = heights[i] + legendRows;
        const area = {left, top: 10, right: width - right,
            bottom: height - legendRows - (2 * line + 1.5 * gap)};
        area.width = area.right - area.left;
        area.height = area.bottom - area.top;
        owner.area = area;
        frequencyView.drawPlot(owner.plots[i], plot, width, height, area, size, legendBeside);
    });
}

// The chosen point on each plot drawn: a line across it, a ring on each curve.
function drawPlotCursor(svgs, pointX) {
    const cursor = chart.chosenPoint();
    for (const svg of svgs) {
        svg.cursorGroup.replaceChildren();
        if (cursor < 0) {
            continue;
        }
        const area = svg.area;
        const x = px(area.left + pointX[cursor] * area.width);
        svg.cursorGroup.append(element('line', {x1: x, y1: area.top, x2: x, y2: area.bottom,
            stroke: 'rgb(40,40,40)'}));
        for (const curve of svg.plot.curves) {
            const at = runPointAt(curve.runs, cursor);
            if (at) {
                const [cx, cy] = svg.map(...at);
                svg.cursorGroup.append(element('circle', {cx: px(cx), cy: px(cy), r: 4,
                    fill: '#fff', stroke: traceColours[curve.trace], 'stroke-width': 2}));
            }
        }
    }
}

// Two plots that the pointer, a finger and the keys read, as SVGs with the ids given.
function buildPlots(owner, ids, describedBy) {
    for (const [id, key] of ids) {
        const svg = element('svg', {
            id, class: 'chart-plot', tabindex: 0, role: 'img',
            'aria-describedby': describedBy, 'data-plot': key,
        });
        svg.addEventListener('keydown', cursorKey);
        followPointer(svg, ([x]) => {
            if (owner.area && x >= owner.area.left && x <= owner.area.right) {
                chart.pointAtPlot((x - owner.area.left) / owner.area.width);
                pointMoved();
            }
        });
        owner.plots.push(svg);
        owner.page.append(svg);
    }
}

// ---- "Modulo e fase" ----

const frequencyView = {
    id: 'frequency',
    name: chartTexts.tabs[0],
    plots: [],
    area: null,
    description: null,

    build(panel) {
        this.note = htmlElement('p', {class: 'chart-note', id: 'frequencyNote'});
        this.page = htmlElement('div', {class: 'frequency-page'});
        this.description = htmlElement('p', {class: 'visually-hidden', id: 'frequencyDescription'});
        buildPlots(this, [['modulusChart', 'modulus'], ['phaseChart', 'phase']],
            'frequencyDescription');
        this.readout = readoutArea('frequencyReadout', frequencyReadoutLines);
        showReadout(this.readout, chart.frequencyReadout(), chart.frequencyReadoutTable());
        this.resonances = htmlElement('p', {class: 'resonances', id: 'resonances', tabindex: 0,
            'aria-label': chartControls.resonances.spoken});
        this.page.append(this.readout.area, this.readout.sentence, this.resonances,
            this.description);
        panel.append(this.note, this.page);
    },

    draw(width) {
        const note = chart.note();
        this.note.hidden = note === '';
        this.page.hidden = note !== '';
        this.note.textContent = note;
        this.shown = note === '' ? chart.frequencyView() : null;
        if (!this.shown) {
            return;
        }
        const view = this.shown;
        drawPlotPair(this, [view.modulus, view.phase], width);
        this.resonances.textContent = view.resonances;
        this.description.textContent = view.description;
        this.readout.textContent = chart.frequencyReadout();
    },

    drawPlot(svg, plot, width, height, area, size, legendBeside) {
        const gap = 6;
        const sample = 22;
        const line = lineHeight * size;
        svg.replaceChildren();
        svg.setAttribute('width', width);
        svg.setAttribute('height', height);
        svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
        svg.setAttribute('font-size', size);
        svg.setAttribute('aria-label', plot.name);
        const ax = (x) => area.left + x * area.width;
        const ay = (y) => area.bottom - y * area.height;
        const grid = element('g', {'stroke-width': 1});
        const texts = element('g', {fill: textColour});
        for (const tick of plot.x.ticks) {
            const x = ax(tick.at);
            grid.append(element('line', {x1: px(x), y1: area.top, x2: px(x), y2: area.bottom,
                stroke: tick.label === '' ? minorGridColour : gridColour}));
            if (tick.label !== '') {
                texts.append(element('text', {x: px(x), y: px(area.bottom + gap / 2 + ascent * size),
                    'text-anchor': 'middle'}, tick.label));
            }
        }
        for (const tick of plot.y.ticks) {
            const y = ay(tick.at);
            grid.append(element('line', {x1: area.left, y1: px(y), x2: area.right, y2: px(y),
                stroke: tick.label === '' ? minorGridColour : gridColour}));
            if (tick.label !== '') {
                texts.append(element('text', {x: px(area.left - gap),
                    y: px(y + (ascent - descent) * size / 2), 'text-anchor': 'end'}, tick.label));
            }
        }
        texts.append(element('text', {x: px(area.left + area.width / 2),
            y: px(area.bottom + gap + line + ascent * size), 'text-anchor': 'middle'},
        plot.x.title));
        texts.append(element('text', {'text-anchor': 'middle',
            transform: `translate(${px(ascent * size + 2)} ${px(area.top + area.height / 2)}) rotate(-90)`},
        plot.y.title));
        svg.append(grid, element('rect', {x: area.left, y: area.top, width: px(area.width),
            height: px(area.height), fill: 'none', stroke: 'rgb(150,150,150)'}), texts);

        const clipId = `${svg.id}Clip`;
        const clip = element('clipPath', {id: clipId});
        clip.append(element('rect', {x: area.left, y: area.top, width: px(area.width),
            height: px(area.height)}));
        const inside = element('g', {'clip-path': `url(#${clipId})`, fill: 'none'});
        const map = (x, y) => [ax(x), ay(y)];
        for (const curve of plot.curves) {
            for (const run of curve.runs) {
                inside.append(element('path', {d: runPath(run.xy, map),
                    stroke: traceColours[curve.trace], 'stroke-width': 1.5,
                    'stroke-linejoin': 'round', class: `curve trace-${curve.trace}`}));
            }
        }
        for (const marker of plot.markers) {
            const x = px(ax(marker.x));
            const calculated = marker.kind === 'calculated';
            inside.append(element('line', {x1: x, y1: area.top, x2: x, y2: area.bottom,
                class: `marker ${marker.kind}`,
                stroke: calculated ? calculatedColour : traceColours[marker.trace],
                'stroke-width': calculated ? 1 : 1.5,
                'stroke-dasharray': calculated ? '4 2' : '1.5 3'}));
        }
        for (const marker of plot.markers) {
            if (marker.dot !== undefined) {
                inside.append(element('circle', {cx: px(ax(marker.dot.x)), cy: px(ay(marker.dot.y)),
                    r: 3.5, fill: traceColours[marker.trace], stroke: '#000'}));
            }
        }
        const cursorGroup = element('g', {class: 'cursor'});
        inside.append(cursorGroup);
        svg.append(clip, inside);

        const legend = element('g', {class: 'legend'});
        let y = legendBeside ? area.top + line / 2 : area.bottom + 2 * line + 1.5 * gap + line / 2;
        const legendLeft = legendBeside ? area.right + 2 * gap : area.left;
        for (const entry of plot.legend) {
            const calculated = entry.kind === 'calculated';
            const resonance = entry.kind === 'resonance';
            legend.append(element('line', {x1: legendLeft, y1: px(y), x2: legendLeft + sample,
                y2: px(y), stroke: calculated ? calculatedColour : traceColours[entry.trace],
                'stroke-width': calculated ? 1 : 1.5,
                'stroke-dasharray': calculated ? '4 2' : (resonance ? '1.5 3' : 'none')}));
            if (resonance) {
                legend.append(element('circle', {cx: legendLeft + sample / 2, cy: px(y), r: 3.5,
                    fill: traceColours[entry.trace], stroke: '#000'}));
            }
            legend.append(element('text', {x: legendLeft + sample + gap,
                y: px(y + (ascent - descent) * size / 2), fill: textColour}, entry.text));
            y += line + 4;
        }
        svg.append(legend);
        svg.append(element('rect', {class: 'focus-frame', x: area.left - 3, y: area.top - 3,
            width: px(area.width + 6), height: px(area.height + 6)}));
        svg.cursorGroup = cursorGroup;
        svg.plot = plot;
        svg.map = map;
        svg.area = area;
    },

    showCursor() {
        if (!this.shown) {
            return;
        }
        drawPlotCursor(this.plots, this.shown.pointX);
        showReadout(this.readout, chart.frequencyReadout(), chart.frequencyReadoutTable());
        // The plot that has the keys says it too, as its description.
        this.description.textContent = chart.plotsDescription();
    },

    exported() {
        return this.page.hidden ? [this.note] : this.plots;
    },
};

// ---- "Carta di Smith" ----

const markRadius = 4;
const cursorRadius = 4.5;
const pointingDistance = 8;
// Qt's dashes for a pen 1.5 px wide: 4 and 2 widths.
const measuredDashes = '6 3';

// The square at a path's lowest-frequency end, as the window draws it.
function pathEnd(x, y, colour) {
    return element('rect', {x: px(x - 3.5), y: px(y - 3.5), width: 7, height: 7, fill: '#fff',
        stroke: colour, 'stroke-width': 1.5, class: 'path-end'});
}

// A circle or part of one, from the description's centre, radius and angles.
function arcElement(arc, to, scale, attributes = {}) {
    const [cx, cy] = to(arc.centre.x, arc.centre.y);
    const r = arc.radius * scale;
    if (Math.abs(arc.spanDegrees) >= 360) {
        return element('circle', {cx: px(cx), cy: px(cy), r: px(r), ...attributes});
    }
    // The description's angles run counter-clockwise with y upwards: on the screen, y
    // downwards, the same turn is SVG's negative sweep.
    const a0 = arc.startDegrees * Math.PI / 180;
    const a1 = (arc.startDegrees + arc.spanDegrees) * Math.PI / 180;
    const large = Math.abs(arc.spanDegrees) > 180 ? 1 : 0;
    const sweep = arc.spanDegrees > 0 ? 0 : 1;
    return element('path', {d: `M${px(cx + r * Math.cos(a0))} ${px(cy - r * Math.sin(a0))}` +
        `A${px(r)} ${px(r)} 0 ${large} ${sweep} ${px(cx + r * Math.cos(a1))} ${px(cy - r * Math.sin(a1))}`,
        ...attributes});
}

// A check box of the controls' table, with its caption and its first state.
function checkBox(id, onChange) {
    const label = htmlElement('label', {class: 'check'});
    const box = htmlElement('input', {id, type: 'checkbox'});
    box.checked = chartControls[id].checked;
    if (chartControls[id].spoken !== '') {
        box.setAttribute('aria-label', chartControls[id].spoken);
    }
    label.append(box, chartControls[id].caption);
    box.addEventListener('change', () => onChange(box.checked));
    return [label, box];
}

const smithView = {
    id: 'smith',
    name: chartTexts.tabs[1],

    build(panel) {
        const row = htmlElement('div', {class: 'chart-row'});
        const reference = chartControls.referenceImpedance;
        const label = htmlElement('label', {for: 'referenceImpedance'}, reference.caption);
        this.reference = htmlElement('input', {id: 'referenceImpedance', type: 'text',
            autocomplete: 'off', spellcheck: 'false', 'aria-label': reference.spoken});
        this.reference.value = reference.initial;
        const apply = htmlElement('button', {id: 'applyReference', type: 'button'},
            chartControls.applyReference.caption);
        const [admittances] = checkBox('admittanceGrid', (shown) => {
            chart.showAdmittanceGrid(shown);
            redrawViews(true);
        });
        const [swrCircles] = checkBox('swrCircles', (shown) => {
            chart.showSwrCircles(shown);
            redrawViews(true);
        });
        row.append(field(label, this.reference, htmlElement('span', {}, reference.unit)), apply,
            admittances, swrCircles);
        this.reference.addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                event.preventDefault();
                this.applyReference();
            }
        });
        apply.addEventListener('click', () => this.applyReference());
        this.svg = element('svg', {id: 'smithChart', class: 'chart-plot', tabindex: 0, role: 'img',
            'aria-label': chartControls.smithChart.spoken, 'aria-describedby': 'smithDescription'});
        this.svg.addEventListener('keydown', cursorKey);
        followPointer(this.svg, ([x, y]) => {
            if (!this.scale) {
                return;
            }
            chart.pointAtSmith((x - this.half) / this.scale, (this.half - y) / this.scale,
                pointingDistance / this.scale);
            pointMoved();
        });
        this.notes = htmlElement('p', {class: 'smith-notes', id: 'smithNotes'});
        this.readout = readoutArea('smithReadout', smithReadoutLines);
        showReadout(this.readout, chart.smithReadout(), chart.smithReadoutTable());
        this.legend = htmlElement('ul', {class: 'smith-legend', id: 'smithLegend',
            'aria-label': chartControls.smithLegend.spoken});
        this.description = htmlElement('p', {class: 'visually-hidden', id: 'smithDescription'});
        panel.append(row, this.svg, this.legend, this.notes, this.readout.area,
            this.readout.sentence, this.description);
    },

    applyReference() {
        const message = chart.applyReference(this.reference.value);
        if (message !== '') {
            showMessage(message);
            return;
        }
        redrawViews(true);
    },

    draw(width) {
        const side = Math.floor(Math.min(width, 480));
        const size = fontPixels();
        this.half = side / 2;
        this.scale = side / 2;
        const view = this.describe(this.scale, size, markRadius);
        this.shown = view;
        const svg = this.svg;
        svg.replaceChildren();
        svg.setAttribute('width', side);
        svg.setAttribute('height', side);
        svg.setAttribute('viewBox', `0 0 ${side} ${side}`);
        svg.setAttribute('font-size', size);
        svg.style.maxWidth = `${side}px`;
        const to = (x, y) => [this.half + x * this.scale, this.half - y * this.scale];
        const admittances = element('g', {fill: 'none', stroke: admittanceGridColour,
            class: 'admittance-grid'});
        for (const arc of view.admittanceArcs) {
            admittances.append(arcElement(arc, to, this.scale));
        }
        svg.append(admittances);
        const grid = element('g', {fill: 'none', stroke: gridColour});
        for (const arc of view.arcs) {
            grid.append(arcElement(arc, to, this.scale));
        }
        const [x1, y1] = to(view.axisFrom.x, view.axisFrom.y);
        const [x2, y2] = to(view.axisTo.x, view.axisTo.y);
        grid.append(element('line', {x1: px(x1), y1: px(y1), x2: px(x2), y2: px(y2)}));
        svg.append(grid);
        const label = (text, colour) => {
            const [x, y] = to(text.centre.x, text.centre.y);
            return element('text', {x: px(x), y: px(y + (ascent - descent) * size / 2),
                'text-anchor': 'middle', fill: colour}, text.text);
        };
        const labels = element('g', {class: 'grid-labels'});
        for (const text of view.gridLabels) {
            labels.append(label(text, textColour));
        }
        labels.append(label(view.reference, textColour));
        svg.append(labels);
        const swrCircles = element('g', {class: 'swr-circles'});
        for (const circle of view.swrCircles) {
            swrCircles.append(arcElement(circle.circle, to, this.scale, {fill: 'none',
                stroke: swrCircleColour, 'stroke-dasharray': '4 3'}));
            swrCircles.append(label(circle.label, swrCircleColour));
        }
        svg.append(swrCircles);
        const paths = element('g', {fill: 'none', 'stroke-width': 1.5, 'stroke-linejoin': 'round'});
        for (const path of view.paths) {
            for (const run of path.runs) {
                // A measured impedance's path dashed apart from the connections', as in the
                // window.
                paths.append(element('path', {d: runPath(run.xy, to), stroke: traceColours[path.trace],
                    class: `path trace-${path.trace}`, 'stroke-dasharray':
                        path.measured ? measuredDashes : 'none'}));
            }
        }
        svg.append(paths);
        // Where each path starts, at its lowest frequency.
        const ends = element('g', {class: 'path-ends', fill: '#fff', 'stroke-width': 1.5});
        for (const end of view.pathEnds) {
            const [x, y] = to(end.at.x, end.at.y);
            ends.append(pathEnd(x, y, traceColours[end.trace]));
        }
        svg.append(ends);
        const match = element('g', {class: 'match-path'});
        for (const arc of view.matchPath.arcs) {
            match.append(arcElement(arc, to, this.scale, {fill: 'none', stroke: matchPathColour,
                'stroke-width': 2.5}));
        }
        const matchPoints = view.matchPath.xy;
        for (let i = 0; i + 1 < matchPoints.length; i += 2) {
            const [x, y] = to(matchPoints[i], matchPoints[i + 1]);
            match.append(element('circle', {cx: px(x), cy: px(y), r: 3, fill: '#fff',
                stroke: matchPathColour, 'stroke-width': 1.5}));
        }
        svg.append(match);
        this.cursorGroup = element('g', {class: 'cursor'});
        svg.append(this.cursorGroup);
        const marks = element('g', {class: 'marks'});
        for (const mark of view.marks) {
            const [x, y] = to(mark.at.x, mark.at.y);
            const colour = traceColours[mark.trace];
            // On the rim for lack of room: hollow, as a point that is not where it is drawn.
            const dot = element('circle', {cx: px(x), cy: px(y), r: markRadius,
                fill: mark.onEdge ? '#fff' : colour, stroke: mark.onEdge ? colour : '#000',
                'stroke-width': mark.onEdge ? 2 : 1, 'data-name': mark.name});
            // What the pointer resting on it shows: its name and frequency, its values.
            dot.append(element('title', {}, mark.tooltip));
            marks.append(dot);
            marks.append(label(mark.label, labelColours[mark.trace]));
        }
        svg.append(marks);
        svg.append(element('rect', {class: 'focus-frame', x: 1, y: 1, width: side - 2,
            height: side - 2}));
        this.to = to;
        this.notes.textContent = view.notes.join('\n');
        this.notes.hidden = view.notes.length === 0;
        this.showLegend(view.legend);
        this.showCursor();
    },

    showCursor() {
        if (!this.shown) {
            return;
        }
        this.cursorGroup.replaceChildren();
        const cursor = chart.chosenPoint();
        if (cursor >= 0) {
            for (const path of this.shown.paths) {
                const at = runPointAt(path.runs, cursor);
                if (at) {
                    const [x, y] = this.to(...at);
                    this.cursorGroup.append(element('circle', {cx: px(x), cy: px(y),
                        r: cursorRadius, fill: '#fff', stroke: traceColours[path.trace],
                        'stroke-width': 2}));
                }
            }
        }
        this.showReadout();
    },

    // The chart the session describes; "Linea" draws its own the same way.
    describe(scale, size, mark) {
        return chart.smithView(scale, size, mark);
    },

    showReadout() {
        showReadout(this.readout, chart.smithReadout(), chart.smithReadoutTable());
        this.description.textContent = chart.smithDescription();
    },

    // A sample of each path, the chosen network's and the square of a path's start.
    showLegend(entries) {
        this.legend.replaceChildren();
        this.legend.hidden = entries.length === 0;
        for (const entry of entries) {
            const sample = element('svg', {width: 24, height: 12, 'aria-hidden': 'true'});
            if (entry.kind === 'lowestFrequency') {
                sample.append(pathEnd(12, 6, textColour));
            } else {
                const match = entry.kind === 'matchPath';
                sample.append(element('line', {x1: 1, y1: 6, x2: 23, y2: 6,
                    stroke: match ? matchPathColour : traceColours[entry.trace],
                    'stroke-width': match ? 2.5 : 1.5,
                    'stroke-dasharray': entry.kind === 'measuredPath' ? measuredDashes : 'none'}));
            }
            const item = htmlElement('li', {'data-kind': entry.kind});
            item.append(sample, entry.text);
            this.legend.append(item);
        }
    },

    exported() {
        return [this.svg];
    },
};

// ---- "Tabella" ----

const tableView = {
    id: 'table',
    name: chartTexts.tabs[2],
    rows: [],
    rowHeight: 0,
    // Where the rows come from, and the table's id; "Linea" shows its own rows the same way.
    source: chart,
    tableId: 'sweepTable',

    build(panel) {
        this.note = htmlElement('p', {class: 'chart-note', id: `${this.id}Note`});
        this.scroller = htmlElement('div', {class: 'sweep-table', tabindex: 0, role: 'region',
            'aria-label': chartControls[this.tableId].spoken});
        this.scroller.addEventListener('scroll', () => {
            if (!this.pending) {
                this.pending = true;
                requestAnimationFrame(() => {
                    this.pending = false;
                    this.showRows();
                });
            }
        });
        panel.append(this.note, this.scroller);
    },

    draw() {
        const note = this.source.note();
        this.note.hidden = note === '';
        this.scroller.hidden = note !== '';
        this.note.textContent = note;
        this.rows = [];
        if (note !== '') {
            this.scroller.replaceChildren();
            return;
        }
        const header = this.source.tableHeader();
        this.numbers = header.map((_, column) => this.source.tableColumnIsNumber(column));
        this.rows = this.source.tableText().split('\x1e');
        this.scroller.innerHTML = `<table id="${this.tableId}" aria-label="${chartControls[this.tableId].spoken}" ` +
            `aria-rowcount="${this.rows.length + 1}">${'<col>'.repeat(header.length)}` +
            `<thead><tr aria-rowindex="1">${header.map((name) => `<th scope="col">${escaped(name)}</th>`)
                .join('')}</tr></thead><tbody></tbody></table>`;
        this.body = this.scroller.querySelector('tbody');
        this.scroller.scrollTop = 0;
        this.shownFrom = -1;
        // The rows' height is measured once for each size of the text.
        if (this.measuredNarrow !== narrowScreen.matches) {
            this.measuredNarrow = narrowScreen.matches;
            this.rowHeight = 0;
        }
        this.showRows();
    },

    // Only the rows in sight, and ten on either side, are in the page: ten thousand
    // cells would take several frames to lay out. Spacers stand for the others, so that the
    // scroll bar is the whole table's.
    showRows() {
        if (this.rows.length === 0) {
            return;
        }
        const height = this.rowHeight || 20;
        const inSight = Math.ceil(this.scroller.clientHeight / height) + 1;
        const from = Math.max(0, Math.floor(this.scroller.scrollTop / height) - 10);
        const to = Math.min(this.rows.length, from + inSight + 20);
        if (from === this.shownFrom && to === this.shownTo && this.rowHeight) {
            return;
        }
        this.shownFrom = from;
        this.shownTo = to;
        const cells = [];
        for (let row = from; row < to; ++row) {
            cells.push(`<tr aria-rowindex="${row + 2}">${this.rows[row].split('\x1f')
                .map((cell, column) => (this.numbers[column]
                    ? `<td class="number">${escaped(cell)}</td>` : `<td>${escaped(cell)}</td>`))
                .join('')}</tr>`);
        }
        const spacer = (rows) => (rows > 0
            ? `<tr class="spacer" aria-hidden="true" style="height: ${rows * height}px"></tr>` : '');
        this.body.innerHTML = spacer(from) + cells.join('') + spacer(this.rows.length - to);
        if (!this.rowHeight) {
            // The rows' own height, as the browser lays them out in this font.
            this.rowHeight = this.body.querySelector('tr:not(.spacer)').getBoundingClientRect().height;
            this.shownFrom = -1;
            this.showRows();
        }
    },

    exported() {
        return this.scroller.hidden ? [this.note] : [this.scroller];
    },
};

// ---- "Adattamento" ----

const schematicHeight = 140;
const elementLength = chartTexts.elementLength;
const coilLoops = engine.WebChart.coilLoops();
const capacitor = engine.WebChart.capacitorShape();

// A coil as its half turns, or a capacitor as two plates, along a line of elementLength from
// (0, 0); the caller turns and places it.
function elementShape(coil) {
    if (coil) {
        let d = 'M0 0';
        for (const loop of coilLoops) {
            d += `A${loop.radiusAlong} ${loop.radiusAcross} 0 0 1 ${loop.to} 0`;
        }
        return element('path', {d, fill: 'none'});
    }
    const {firstPlate, secondPlate, plateHalfHeight: half} = capacitor;
    const shape = element('g');
    shape.append(element('path', {d: `M0 0H${firstPlate}M${secondPlate} 0H${elementLength}`}),
        element('path', {d: `M${firstPlate} ${-half}V${half}M${secondPlate} ${-half}V${half}`,
            'stroke-width': capacitor.plateStroke}));
    return shape;
}

// A solution's schematic from its parts, placed in a unit box, y upwards.
function schematicSvg(svg, parts, rails, width) {
    const height = schematicHeight;
    svg.replaceChildren();
    svg.setAttribute('width', width);
    svg.setAttribute('height', height);
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    svg.setAttribute('font-size', fontPixels());
    if (parts.length < 2) {
        return;
    }
    const at = (x, y) => [x * width, (1 - y) * height];
    const top = at(0, rails[0])[1];
    const bottom = at(0, rails[1])[1];
    const left = at(parts[0].at.x, 0)[0];
    const right = at(parts[parts.length - 1].at.x, 0)[0];
    const ink = element('g', {stroke: '#000', fill: 'none'});
    const texts = element('g', {fill: '#000'});
    const text = (x, y, anchor, value) => element('text', {x: px(x),
        y: px(y + (ascent - descent) * fontPixels() / 2), 'text-anchor': anchor}, value);
    const isSeries = (kind) => kind.startsWith('series');
    const isCoil = (kind) => kind.endsWith('Coil');
    let from = left;
    for (const part of parts) {
        if (isSeries(part.kind)) {
            const [x] = at(part.at.x, 0);
            const line = part.kind === 'seriesLine';
            const length = line ? chartTexts.lineLength : elementLength;
            ink.append(element('path', {d: `M${px(from)} ${px(top)}H${px(x - length / 2)}`}));
            const shape = line ? lineSectionShape('through') : elementShape(isCoil(part.kind));
            shape.setAttribute('transform', `translate(${px(x - length / 2)} ${px(top)})`);
            ink.append(shape);
            from = x + length / 2;
        }
    }
    ink.append(element('path', {d: `M${px(from)} ${px(top)}H${px(right)}` +
        `M${px(left)} ${px(bottom)}H${px(right)}`}));
    for (const part of parts) {
        const [x, y] = at(part.at.x, part.at.y);
        const [lx, ly] = at(part.label.x, part.label.y);
        if (part.kind === 'source') {
            ink.append(element('path', {d: `M${px(x)} ${px(top)}V${px(y - 12)}` +
                `M${px(x)} ${px(y + 12)}V${px(bottom)}` +
                `M${px(x - 7)} ${px(y)}c4 -9 7 -9 7 0s3 9 7 0`}),
                element('circle', {cx: px(x), cy: px(y), r: 12}));
            texts.append(text(lx + 4, ly, 'start', part.value));
        } else if (part.kind === 'load') {
            ink.append(element('path', {d: `M${px(x)} ${px(top)}V${px(y - 18)}` +
                `M${px(x)} ${px(y + 18)}V${px(bottom)}`}),
                element('rect', {x: px(x - 14), y: px(y - 18), width: 28, height: 36, fill: '#fff'}));
            texts.append(text(x, y, 'middle', part.value));
        } else if (isSeries(part.kind)) {
            texts.append(text(lx, ly, 'middle', part.value));
        } else if (part.kind.endsWith('Stub')) {
            stubSvg(ink, texts, part, x, top, bottom, text(lx, ly, 'start', part.value));
        } else {
            ink.append(element('path', {d: `M${px(x)} ${px(top)}V${px(y - elementLength / 2)}` +
                `M${px(x)} ${px(y + elementLength / 2)}V${px(bottom)}`}));
            const shape = elementShape(isCoil(part.kind));
            shape.setAttribute('transform',
                `translate(${px(x)} ${px(y - elementLength / 2)}) rotate(90)`);
            ink.append(shape);
            for (const rail of [top, bottom]) {
                ink.append(element('circle', {cx: px(x), cy: px(rail), r: 2.5, fill: '#000'}));
            }
            texts.append(text(lx, ly, part.labelLeftAligned ? 'start' : 'middle', part.value));
        }
    }
    svg.append(ink, texts);
}

const matchingView = {
    id: 'matching',
    name: chartTexts.tabs[3],

    build(panel) {
        const first = htmlElement('div', {class: 'chart-row'});
        this.load = htmlElement('select', {id: 'matchedLoad',
            'aria-label': chartControls.matchedLoad.spoken});
        for (const choice of chartTexts.loads) {
            this.load.append(htmlElement('option', {}, choice));
        }
        const box = (id) => {
            const made = htmlElement('input', {id, type: 'text', autocomplete: 'off',
                spellcheck: 'false', 'aria-label': chartControls[id].spoken});
            made.value = chartControls[id].initial;
            made.addEventListener('keydown', (event) => {
                if (event.key === 'Enter') {
                    event.preventDefault();
                    this.apply();
                }
            });
            made.addEventListener('input', () => this.edit());
            return made;
        };
        this.f = box('designFrequency');
        this.z0 = box('sourceResistance');
        this.x0 = box('sourceReactance');
        this.q = box('loadedQ');
        const label = (id) => htmlElement('label', {for: id}, chartControls[id].caption);
        first.append(field(label('matchedLoad'), this.load),
            field(label('designFrequency'), this.f,
                htmlElement('span', {}, chartControls.designFrequency.unit)),
            field(label('sourceResistance'), this.z0,
                htmlElement('span', {}, chartControls.sourceResistance.unit)),
            field(label('sourceReactance'), this.x0,
                htmlElement('span', {}, chartControls.sourceReactance.unit)));
        const second = htmlElement('div', {class: 'chart-row'});
        let l;
        let pi;
        let t;
        // No solution made for other values stays on screen while they are being changed.
        this.load.addEventListener('change', () => this.edit());
        [l, this.l] = checkBox('networkL', () => this.edit());
        [pi, this.pi] = checkBox('networkPi', () => this.edit());
        [t, this.t] = checkBox('networkT', () => this.edit());
        let stub;
        [stub, this.stubBoxes] = stubBoxes(() => this.apply(), () => this.edit());
        const apply = htmlElement('button', {id: 'applyMatching', type: 'button'},
            chartControls.applyMatching.caption);
        apply.addEventListener('click', () => this.apply());
        second.append(htmlElement('span', {}, chartTexts.networks), l, pi, t,
            field(label('loadedQ'), this.q), ...stub, apply);
        // Which point of a measured file the design is for, above its solutions or its note.
        this.point = htmlElement('p', {class: 'matching-text', id: 'matchingPoint'});
        this.point.hidden = true;
        this.note = htmlElement('p', {class: 'chart-note', id: 'matchingNote'});
        this.header = htmlElement('p', {class: 'matching-text', id: 'matchingHeader'});
        this.list = htmlElement('ul', {id: 'matchingSolutions', class: 'matching-list',
            role: 'listbox', tabindex: 0, 'aria-label': chartControls.matchingSolutions.spoken});
        this.list.addEventListener('keydown', (event) => this.key(event));
        this.list.addEventListener('copy', (event) => {
            if (this.solution()) {
                event.clipboardData.setData('text/plain', chart.solutionCopy());
                event.preventDefault();
                this.copied.textContent = chartTexts.solutionCopied;
            }
        });
        this.schematic = element('svg', {id: 'matchingSchematic', class: 'schematic', role: 'img',
            'aria-label': chartControls.matchingSchematic.spoken,
            'aria-describedby': 'schematicDescription'});
        this.schematicDescription = htmlElement('p', {class: 'visually-hidden',
            id: 'schematicDescription'});
        this.lines = htmlElement('p', {class: 'matching-text', id: 'matchingLines'});
        this.copy = htmlElement('button', {id: 'copySolution', type: 'button'},
            chartControls.copySolution.caption);
        this.copy.disabled = true;
        // A click copies and leaves the focus where it was.
        this.copy.addEventListener('mousedown', (event) => event.preventDefault());
        this.copy.addEventListener('click', () => {
            if (this.solution()) {
                navigator.clipboard.writeText(chart.solutionCopy()).then(() => {
                    this.copied.textContent = chartTexts.solutionCopied;
                }, () => {});
            }
        });
        this.copied = htmlElement('span', {id: 'solutionCopied', role: 'status'});
        this.page = htmlElement('div', {id: 'matchingPage'});
        this.page.append(this.header, this.list, this.schematic, this.schematicDescription,
            this.lines, htmlElement('div', {class: 'chart-row'}, undefined));
        this.page.lastChild.append(this.copy, this.copied);
        panel.append(first, second, this.point, this.note, this.page);
    },

    apply() {
        const message = chart.applyMatching(this.load.selectedIndex, this.z0.value, this.x0.value,
            this.l.checked, this.pi.checked, this.t.checked, this.q.value, this.f.value,
            ...this.stubBoxes());
        if (message !== '') {
            showMessage(message);
            return;
        }
        redrawViews(true);
    },

    edit() {
        chart.editMatching(this.load.selectedIndex, this.z0.value, this.x0.value,
            this.l.checked, this.pi.checked, this.t.checked, this.q.value, this.f.value,
            ...this.stubBoxes());
        redrawViews(false);
    },

    // The load designed for, as opening a measured file turns it.
    showAppliedLoad() {
        this.load.selectedIndex = chart.appliedLoad();
    },

    solution() {
        const chosen = chart.chosenSolution();
        return chosen >= 0 ? this.shown.solutions[chosen] : undefined;
    },

    key(event) {
        const count = this.shown?.solutions?.length ?? 0;
        const chosen = chart.chosenSolution();
        const next = {ArrowDown: Math.min(chosen + 1, count - 1),
            ArrowUp: Math.max(chosen - 1, 0), Home: 0, End: count - 1}[event.key];
        if (next !== undefined && count > 0) {
            event.preventDefault();
            this.choose(next);
        }
    },

    choose(index) {
        chart.chooseSolution(index);
        this.showChosen();
        // The Smith chart draws the chosen path when next shown.
        redrawViews(false);
    },

    draw(width) {
        const view = chart.matchingView();
        this.shown = view;
        // A point chosen on the plots or the Smith chart fills "f"; what is being typed stays.
        if (document.activeElement !== this.f) {
            this.f.value = chart.designFrequency();
        }
        this.width = Math.floor(Math.min(width, 560));
        this.point.hidden = view.point === undefined;
        this.point.textContent = view.point ?? '';
        this.note.hidden = view.note === undefined;
        this.page.hidden = view.note !== undefined;
        this.note.textContent = view.note ?? '';
        this.header.textContent = (view.header ?? []).join('\n');
        this.list.replaceChildren();
        (view.solutions ?? []).forEach((solution, index) => {
            const item = htmlElement('li', {role: 'option', id: `solution${index}`,
                'aria-selected': 'false', 'aria-label': solution.spoken}, solution.title);
            item.addEventListener('click', () => this.choose(index));
            this.list.append(item);
        });
        this.showChosen();
    },

    showChosen() {
        const chosen = chart.chosenSolution();
        const solution = this.solution();
        [...this.list.children].forEach((item, index) =>
            item.setAttribute('aria-selected', index === chosen ? 'true' : 'false'));
        if (solution) {
            this.list.setAttribute('aria-activedescendant', `solution${chosen}`);
            this.list.children[chosen].scrollIntoView({block: 'nearest'});
        } else {
            this.list.removeAttribute('aria-activedescendant');
        }
        schematicSvg(this.schematic, solution ? solution.parts : [], this.shown.rails,
            this.width);
        this.schematicDescription.textContent = solution ? solution.description : '';
        this.lines.textContent = solution ? solution.lines.join('\n') : chart.matchingHint();
        // The notice speaks of the solution that was copied, not of another.
        this.copied.textContent = '';
        this.copy.disabled = !solution;
    },

    exported() {
        const point = this.point.hidden ? [] : [this.point];
        return this.page.hidden ? [...point, this.note]
            : [...point, this.header, this.schematic, this.lines];
    },
};

// ---- "ROS" ----

const swrView = {
    id: 'swr',
    name: chartTexts.tabs[5],
    plots: [],
    area: null,

    build(panel) {
        this.note = htmlElement('p', {class: 'chart-note', id: 'swrNote'});
        this.page = htmlElement('div', {class: 'frequency-page'});
        this.description = htmlElement('p', {class: 'visually-hidden', id: 'swrDescription'});
        buildPlots(this, [['swrChart', 'swr'], ['returnLossChart', 'returnLoss']],
            'swrDescription');
        this.readout = readoutArea('swrReadout', frequencyReadoutLines);
        showReadout(this.readout, chart.swrReadout(), chart.swrReadoutTable());
        this.page.append(this.readout.area, this.readout.sentence, this.description);
        panel.append(this.note, this.page);
    },

    draw(width) {
        const note = chart.note();
        this.note.hidden = note === '';
        this.page.hidden = note !== '';
        this.note.textContent = note;
        this.shown = note === '' ? chart.swrView() : null;
        if (!this.shown) {
            return;
        }
        // On the frequency axis of "Modulo e fase", point for point.
        this.pointX = chart.frequencyView().pointX;
        drawPlotPair(this, [this.shown.swr, this.shown.returnLoss], width);
        showReadout(this.readout, chart.swrReadout(), chart.swrReadoutTable());
        this.description.textContent = chart.swrDescription();
    },

    showCursor() {
        if (!this.shown) {
            return;
        }
        drawPlotCursor(this.plots, this.pointX);
        showReadout(this.readout, chart.swrReadout(), chart.swrReadoutTable());
        this.description.textContent = chart.swrDescription();
    },

    exported() {
        return this.page.hidden ? [this.note] : this.plots;
    },
};

// The views in the window's order; a view added to the window is added here.
const views = [frequencyView, smithView, tableView, matchingView, lineView, swrView];

// ---- The tabs, the range, the downloads ----

const chartWindow = document.getElementById('chartWindow');
const openButton = document.getElementById('openCharts');
const tabList = document.getElementById('chartTabs');
const panels = document.getElementById('chartPanels');
const rangeFrom = document.getElementById('rangeFrom');
const rangeTo = document.getElementById('rangeTo');
const logarithmic = document.getElementById('logarithmicScale');
const applyRangeButton = document.getElementById('applyRange');
const measuredFile = document.getElementById('measuredFile');
const removeMeasured = document.getElementById('removeMeasured');
const saveData = document.getElementById('saveData');
const saveTouchstone = document.getElementById('saveTouchstone');
let selected = 0;
let shownRevisions = null;
let drawnWidth = 0;
const drawn = new Set();

views.forEach((view, index) => {
    const tab = htmlElement('button', {type: 'button', role: 'tab', id: `${view.id}Tab`,
        'aria-controls': `${view.id}Panel`, 'aria-selected': index === 0 ? 'true' : 'false',
        tabindex: index === 0 ? 0 : -1}, view.name);
    const panel = htmlElement('div', {role: 'tabpanel', id: `${view.id}Panel`, class: 'chart-panel',
        'aria-labelledby': `${view.id}Tab`});
    panel.hidden = index !== 0;
    view.tab = tab;
    view.panel = panel;
    view.build(panel);
    tab.addEventListener('click', () => selectView(index));
    tab.addEventListener('keydown', (event) => {
        const next = {ArrowRight: index + 1, ArrowLeft: index - 1, Home: 0,
            End: views.length - 1}[event.key];
        if (next !== undefined) {
            event.preventDefault();
            selectView((next + views.length) % views.length);
            views[selected].tab.focus();
        }
    });
    tabList.append(tab);
    panels.append(panel);
});

touchScreen.addEventListener('change', () => {
    chart.useTouchTexts(touchScreen.matches);
    redrawViews(true);
});

function selectView(index) {
    selected = index;
    views.forEach((view, i) => {
        view.tab.setAttribute('aria-selected', i === index ? 'true' : 'false');
        view.tab.tabIndex = i === index ? 0 : -1;
        view.panel.hidden = i !== index;
    });
    redrawViews(false);
}

// Draws the shown view wherever the sweep, Z0 or the width changed since it was drawn; the
// others when they are shown.
function redrawViews(changed) {
    if (chartWindow.hidden) {
        return;
    }
    const now = chart.revisions();
    const width = Math.floor(panels.clientWidth);
    if (changed || shownRevisions === null || now.sweep !== shownRevisions.sweep ||
        width !== drawnWidth) {
        drawn.clear();
        drawnWidth = width;
    } else {
        if (now.smith !== shownRevisions.smith) {
            drawn.delete(smithView);
        }
        if (now.design !== shownRevisions.design) {
            drawn.delete(matchingView);
        }
        if (now.line !== shownRevisions.line || now.smith !== shownRevisions.smith ||
            now.point !== shownRevisions.point) {
            drawn.delete(lineView);
        }
        // "ROS" draws the chosen solution, and the measured file's design point.
        if (now.smith !== shownRevisions.smith) {
            drawn.delete(swrView);
            drawn.delete(tableView);
        }
        // and a line's other end.
        if (now.line !== shownRevisions.line) {
            drawn.delete(swrView);
        }
    }
    shownRevisions = now;
    const view = views[selected];
    if (!drawn.has(view)) {
        view.draw(width);
        view.showCursor?.();
        drawn.add(view);
    }
    // "Linea" saves its own rows and its line's other end.
    const nothing = view === lineView ? chart.line().note() !== '' : chart.points() === 0;
    saveData.disabled = nothing;
    saveTouchstone.disabled = nothing;
    showSolutionTouchstones();
}

// The range's boxes show the range swept; with a measured impedance, whose points are its
// file's, they show its first and last frequency and take nothing.
function showRange() {
    const range = chart.range();
    rangeFrom.value = range.from;
    rangeTo.value = range.to;
    logarithmic.checked = range.logarithmic;
    for (const control of [rangeFrom, rangeTo, logarithmic, applyRangeButton]) {
        control.disabled = !range.editable;
    }
    removeMeasured.disabled = !chart.measured();
}

function applyRange() {
    const message = chart.applyRange(rangeFrom.value, rangeTo.value, logarithmic.checked);
    if (message !== '') {
        showMessage(message);
        return;
    }
    redrawViews(false);
}

function openCharts() {
    const opening = chartWindow.hidden;
    chartWindow.hidden = false;
    openButton.setAttribute('aria-expanded', 'true');
    if (opening) {
        showRange();
    }
    redrawViews(false);
    views[selected].tab.focus();
}

afterClick.push(() => {
    if (form.calculated()) {
        showRange();
        redrawViews(false);
    }
});

for (const box of [rangeFrom, rangeTo]) {
    box.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
            event.preventDefault();
            applyRange();
        }
    });
}
applyRangeButton.addEventListener('click', applyRange);
logarithmic.addEventListener('click', applyRange);
openButton.addEventListener('click', openCharts);
document.addEventListener('keydown', (event) => {
    if (event.ctrlKey && !event.shiftKey && !event.altKey && event.code === 'KeyG' &&
        !dialog.open) {
        event.preventDefault();
        openCharts();
    }
});
new ResizeObserver(() => redrawViews(false)).observe(panels);

// A file for the browser to save, from a Blob: the page's policy allows no request.
function download(blob, name) {
    const link = htmlElement('a', {download: name});
    link.href = URL.createObjectURL(blob);
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

saveData.addEventListener('click', () => {
    const line = views[selected] === lineView;
    const csv = line ? chart.line().csv() : chart.csv();
    if (csv !== '') {
        download(new Blob([csv], {type: 'text/csv'}), line ? lineTexts.dataName : chartTexts.dataName);
    }
});

// The load behind the chosen solution's network joins the list while one is chosen.
const touchstoneList = document.getElementById('touchstoneConnection');
const solutionTouchstones = chartTexts.solutionTouchstone.map((text, index) => {
    const option = htmlElement('option', {value: 2 + index}, text);
    option.disabled = true;
    touchstoneList.append(option);
    return option;
});
function showSolutionTouchstones() {
    const chosen = chart.chosenSolution() >= 0;
    for (const option of solutionTouchstones) {
        option.disabled = !chosen;
    }
    if (!chosen && Number(touchstoneList.value) >= 2) {
        touchstoneList.value = '0';
    }
}

saveTouchstone.addEventListener('click', () => {
    const line = views[selected] === lineView;
    const choice = Number(touchstoneList.value);
    const data = line ? chart.line().touchstone()
        : choice >= 2 ? chart.solutionTouchstone(choice - 2) : chart.touchstone(choice);
    if (data !== '') {
        download(new Blob([data], {type: 'application/octet-stream'}),
            line ? lineTexts.touchstoneName : chartTexts.touchstoneName);
    }
});

// "Carico misurato…": the file chosen in the browser's picker is read here, in the page, and
// its bytes go to the engine's reader; nothing leaves the machine.
document.getElementById('openMeasured').addEventListener('click', () => measuredFile.click());
measuredFile.addEventListener('change', async () => {
    const file = measuredFile.files[0];
    // Chosen again, the same file is read again.
    measuredFile.value = '';
    if (file === undefined) {
        return;
    }
    let bytes = new Uint8Array();
    let readable = true;
    try {
        bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
        readable = false;
    }
    const impedance = Number(document.getElementById('measuredImpedance').value);
    const message = chart.openMeasured(impedance, file.name, bytes, readable);
    if (message !== '') {
        showMessage(message);
        return;
    }
    matchingView.showAppliedLoad();
    lineView.showApplied();
    showRange();
    redrawViews(false);
});
removeMeasured.addEventListener('click', () => {
    chart.removeMeasured();
    showRange();
    redrawViews(false);
});

// The page's Liberation Sans, written into an exported picture so that it shows the same
// letters wherever it is opened; without it a viewer takes Arial, Helvetica or its sans-serif.
function embeddedFontFace() {
    for (const sheet of document.styleSheets) {
        for (const rule of sheet.cssRules) {
            if (rule instanceof CSSFontFaceRule) {
                return rule.cssText;
            }
        }
    }
    return '';
}

// The caption's lines, each wrapped within the picture's width.
function wrapped(lines, width, size) {
    const out = [];
    for (const line of lines) {
        let current = '';
        for (const word of line.split(' ')) {
            const tried = current === '' ? word : `${current} ${word}`;
            if (current !== '' && textWidth(tried, size) > width) {
                out.push(current);
                current = word;
            } else {
                current = tried;
            }
        }
        out.push(current);
    }
    return out;
}

// A paragraph (a note, the matching view's header and lines) as SVG texts, a line each: SVG
// lays out no lines of its own. Lines are wrapped within its width as the page wraps them.
function paragraphAsSvg(part) {
    const box = part.getBoundingClientRect();
    const style = getComputedStyle(part);
    const size = parseFloat(style.fontSize);
    const pitch = parseFloat(style.lineHeight) || lineHeight * size;
    const [top, right, bottom, left] = ['Top', 'Right', 'Bottom', 'Left']
        .map((side) => parseFloat(style[`padding${side}`]));
    const centred = style.textAlign === 'center';
    // Clear of the picture's edge, as its caption is.
    const inset = Math.max(left, right, 6);
    const lines = wrapped(part.textContent.split('\n'), box.width - 2 * inset, size);
    const group = element('g', {fill: textColour, 'font-size': size});
    lines.forEach((line, i) => {
        group.append(element('text', {x: px(centred ? box.width / 2 : inset),
            y: px(top + i * pitch + (pitch + (ascent - descent) * size) / 2),
            'text-anchor': centred ? 'middle' : 'start'}, line));
    });
    return {width: box.width,
        height: Math.max(box.height, top + lines.length * pitch + bottom), content: group};
}

// An HTML part of a view (a paragraph, the table's rows in sight) as SVG texts where it stands.
function htmlAsSvg(part, size) {
    if (!part.matches('.sweep-table')) {
        return paragraphAsSvg(part);
    }
    const box = part.getBoundingClientRect();
    const group = element('g', {fill: textColour});
    const texts = [...part.querySelectorAll('th, td')];
    for (const text of texts) {
        const at = text.getBoundingClientRect();
        if (at.bottom < box.top || at.top > box.bottom || text.textContent === '') {
            continue;
        }
        const right = text.classList.contains('number');
        group.append(element('text', {x: px((right ? at.right - 6 : at.left + 6) - box.left),
            y: px(at.top - box.top + (at.height + (ascent - descent) * size) / 2),
            'text-anchor': right ? 'end' : 'start',
            'font-weight': text.tagName === 'TD' ? 'normal' : 'bold'}, text.textContent));
    }
    return {width: box.width, height: box.height, content: group};
}

// The shown view as one SVG, its caption under it.
function exportedSvg() {
    const view = views[selected];
    const size = fontPixels();
    const padding = 8;
    const parts = view.exported().map((part) => {
        if (part instanceof SVGSVGElement) {
            const content = element('g');
            for (const child of part.children) {
                if (!child.classList.contains('focus-frame')) {
                    content.append(child.cloneNode(true));
                }
            }
            return {width: Number(part.getAttribute('width')),
                height: Number(part.getAttribute('height')), content};
        }
        return htmlAsSvg(part, size);
    });
    const width = Math.ceil(Math.max(...parts.map((part) => part.width)));
    const lines = wrapped(chart.caption(view.id), width - 2 * padding, size);
    let height = parts.reduce((sum, part) => sum + part.height, 0);
    const captionTop = height + padding;
    height = Math.ceil(height + (lines.length ? lines.length * lineHeight * size + 2 * padding : 0));
    const svg = element('svg', {xmlns: svgNamespace, width, height,
        viewBox: `0 0 ${width} ${height}`, 'font-family': chartFamilies, 'font-weight': 'bold',
        'font-size': size});
    svg.append(element('title', {}, `Morvane: grafico – ${view.name}`));
    svg.append(element('style', {}, embeddedFontFace()));
    svg.append(element('rect', {width, height, fill: '#fff'}));
    let top = 0;
    for (const part of parts) {
        const placed = element('g', {transform: `translate(0 ${px(top)})`});
        placed.append(part.content);
        svg.append(placed);
        top += part.height;
    }
    lines.forEach((line, i) => {
        svg.append(element('text', {x: padding,
            y: px(captionTop + i * lineHeight * size + ascent * size), fill: textColour}, line));
    });
    return {text: new XMLSerializer().serializeToString(svg), width, height};
}

document.getElementById('saveImage').addEventListener('click', () => {
    const picture = exportedSvg();
    if (document.getElementById('imageFormat').value === 'svg') {
        download(new Blob([picture.text], {type: 'image/svg+xml'}), 'morvane-grafico.svg');
        return;
    }
    const image = new Image();
    // At the screen's own pixels: a phone's 3 device pixels a CSS pixel make a picture of
    // 1050 x 1233 pixels from a view of 350 x 411, as sharp as the view looked.
    const ratio = Math.max(1, window.devicePixelRatio || 1);
    image.onload = () => {
        const canvas = document.createElement('canvas');
        canvas.width = Math.round(picture.width * ratio);
        canvas.height = Math.round(picture.height * ratio);
        canvas.getContext('2d').drawImage(image, 0, 0, canvas.width, canvas.height);
        canvas.toBlob((png) => download(png, 'morvane-grafico.png'), 'image/png');
    };
    image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(picture.text)}`;
});
