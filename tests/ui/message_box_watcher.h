// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace morvane::testing_support {

// What a message box looked like when the test closed it.
struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Closes every modal message box shortly after it opens. An expected one is read and
// accepted; an unexpected one is recorded and closed, so that it fails the test instead of
// hanging it.
class MessageBoxWatcher : public QObject {
  public:
    MessageBoxWatcher();

    // The next message box is expected: it is read and closed with its OK button.
    void ExpectOne() { expected_ += 1; }

    const QList<SeenMessageBox>& Seen() const { return seen_; }
    const QStringList& Unexpected() const { return unexpected_; }
    int StillExpected() const { return expected_; }

  private:
    void Poll();

    QTimer timer_;
    int expected_ = 0;
    QList<SeenMessageBox> seen_;
    QStringList unexpected_;
};

}  // namespace morvane::testing_support
