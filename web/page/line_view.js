// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// "Linea" in the page: the load of the views seen through a feed line. The engine reads the
// boxes, moves the load through the line and describes its chart, readout and rows; this
// script draws them as the other views are drawn. It stands before charts.js in the same
// function, and calls what charts.js defines only once the views are built.

const lineTexts = engine.WebLine.texts();

const lineView = {
    id: 'line',
    get name() {
        return chartTexts.tabs[4];
    },

    build(panel) {
        const line = chart.line();
        const label = (id) => htmlElement('label', {for: id}, chartControls[id].caption);
        const unit = (id) => htmlElement('span', {}, chartControls[id].unit);
        const list = (id, items) => {
            const made = htmlElement('select', {id, 'aria-label': chartControls[id].spoken});
            for (const item of items) {
                made.append(htmlElement('option', {}, item));
            }
            // A list changed once a line is shown moves it at once.
            made.addEventListener('change', () => {
                this.enableOwnFigures();
                if (line.hasLine()) {
                    this.apply();
                }
            });
            return made;
        };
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
            return made;
        };
        this.load = list('lineLoad', chartTexts.loads);
        this.cable = list('lineCable', lineTexts.cables);
        this.zc = box('lineImpedance');
        this.vf = box('lineVelocity');
        this.loss = box('lineLoss');
        this.lossFrequency = box('lineLossFrequency');
        this.length = box('lineLength');
        this.direction = list('lineDirection', lineTexts.directions);
        const apply = htmlElement('button', {id: 'applyLine', type: 'button'},
            chartControls.applyLine.caption);
        apply.addEventListener('click', () => this.apply());
        // A caption, its control and its unit stay on one line when the row wraps.
        const field = (control) => {
            const made = htmlElement('span', {class: 'line-field'});
            made.append(label(control.id), control);
            if (chartControls[control.id].unit !== '') {
                made.append(unit(control.id));
            }
            return made;
        };
        const first = htmlElement('div', {class: 'chart-row'});
        first.append(field(this.load), field(this.cable), field(this.zc), field(this.vf));
        const second = htmlElement('div', {class: 'chart-row'});
        second.append(field(this.loss), field(this.lossFrequency), field(this.length),
            field(this.direction), apply);

        this.note = htmlElement('p', {class: 'chart-note', id: 'lineNote'});
        this.page = htmlElement('div');
        const beside = htmlElement('div', {class: 'line-views'});
        // The chart is drawn as the Smith chart is, from the line's own description.
        const smith = Object.create(smithView);
        smith.describe = (scale, size, mark) => line.smithView(scale, size, mark);
        smith.showReadout = () => {
            this.readout.textContent = line.readout();
            this.description.textContent = line.description();
        };
        smith.svg = element('svg', {id: 'lineSmith', class: 'chart-plot', tabindex: 0, role: 'img',
            'aria-label': chartControls.lineSmith.spoken, 'aria-describedby': 'lineDescription'});
        smith.svg.addEventListener('keydown', cursorKey);
        followPointer(smith.svg, ([x, y]) => {
            if (!smith.scale) {
                return;
            }
            line.pointAt((x - smith.half) / smith.scale, (smith.half - y) / smith.scale,
                pointingDistance / smith.scale);
            pointMoved();
        });
        smith.notes = htmlElement('p', {class: 'smith-notes'});
        this.smith = smith;
        // The rows as "Tabella" shows its own, only those in sight in the page.
        const table = Object.create(tableView);
        table.id = 'lineRows';
        table.tableId = 'lineTable';
        table.rows = [];
        table.source = {
            note: () => line.note(),
            tableHeader: () => line.tableHeader(),
            tableColumnIsNumber: (column) => line.tableColumnIsNumber(column),
            tableText: () => line.tableText(),
        };
        const rows = htmlElement('div', {class: 'line-rows'});
        table.build(rows);
        this.table = table;
        beside.append(smith.svg, rows);
        this.readout = htmlElement('p', {class: 'readout', id: 'lineReadout',
            'aria-live': 'polite'});
        this.description = htmlElement('p', {class: 'visually-hidden', id: 'lineDescription'});
        this.page.append(beside, this.readout, this.description);
        panel.append(first, second, this.note, this.page);
        this.showApplied();
    },

    // Zc, VF and the loss are typed for "altro" alone.
    enableOwnFigures() {
        const own = this.cable.value === lineTexts.otherCable;
        for (const box of [this.zc, this.vf, this.loss, this.lossFrequency]) {
            box.disabled = !own;
        }
    },

    // The lists as the engine last applied them: a measured file turns the load to itself.
    showApplied() {
        const applied = chart.line().applied();
        this.load.selectedIndex = applied.load;
        this.cable.value = applied.cable;
        this.direction.selectedIndex = applied.direction;
        this.enableOwnFigures();
    },

    apply() {
        const message = chart.line().apply(this.load.selectedIndex, this.cable.value,
            this.zc.value, this.vf.value, this.loss.value, this.lossFrequency.value,
            this.length.value, this.direction.selectedIndex);
        if (message !== '') {
            showMessage(message);
            return;
        }
        redrawViews(false);
    },

    draw(width) {
        const note = chart.line().note();
        this.note.textContent = note;
        this.note.hidden = note === '';
        this.page.hidden = note !== '';
        if (note !== '') {
            return;
        }
        // Beside its rows where there is room for both, above them in a narrow column.
        this.smith.draw(width >= 760 ? Math.min(width / 2, 480) : width);
        this.table.draw();
    },

    exported() {
        return this.page.hidden ? [this.note] : [this.smith.svg, this.readout];
    },
};
