// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's icon (its favicon) as morvane_web_pictures_export writes it, against the
// one checked by eye (tests/ui/pictures/icon.svg). A browser draws it at sizes the window's
// own icon never takes, 16 to 48 pixels and smoothed, where a shape hidden under another at
// 16, 32 and 64 pixels still shows through an edge: a rectangle one unit lower, a line that
// starts one unit later. After an intended change of the icon, copy the icon.svg that the
// failure names over the checked one, look at it, and commit it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class WebIconTest : public QObject {
    Q_OBJECT

  private slots:
    void iconIsTheOneCheckedByEye() {
        QTemporaryDir folder;
        folder.setAutoRemove(false);  // the icon drawn now stays for a look when it differs
        QProcess export_;
        export_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        export_.start(MORVANE_WEB_PICTURES_EXPORT_PATH, {folder.path()});
        QVERIFY(export_.waitForFinished(60000));
        QCOMPARE(export_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(export_.exitCode(), 0);
        const QString drawn = QDir(folder.path()).filePath("icon.svg");
        const QString expected = QDir(MORVANE_PICTURES_DIR).filePath("icon.svg");
        const QByteArray drawnBytes = Contents(drawn);
        QVERIFY2(!drawnBytes.isEmpty(), qPrintable(drawn));
        QVERIFY2(
            drawnBytes == Contents(expected),
            qPrintable(QString("the icon drawn now, %1, differs from %2").arg(drawn, expected)));
        folder.setAutoRemove(true);
    }
};

QTEST_GUILESS_MAIN(WebIconTest)
#include "web_icon_test.moc"
