// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/result_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace morvane {

namespace {

constexpr const char* kResultProperty = "morvaneResult";

class ResultAccessible : public QAccessibleWidget {
  public:
    explicit ResultAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* ResultFactory(const QString& /*className*/, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label != nullptr && label->property(kResultProperty).toBool()) {
        return new ResultAccessible(label);
    }
    return nullptr;
}

}  // namespace

void MarkAsResult(QLabel* label) {
    static const bool installed = [] {
        QAccessible::installFactory(ResultFactory);
        return true;
    }();
    (void)installed;
    label->setProperty(kResultProperty, true);
}

void AnnounceResultChange(QLabel* label) {
    QAccessibleValueChangeEvent event(label, label->text());
    QAccessible::updateAccessibility(&event);
}

}  // namespace morvane
