// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/csvwriter.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvex;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The prefix that csvBytes and writeCsvFile put before the first row; the tests strip or prepend
// it before comparing.
const QByteArray bom("\xEF\xBB\xBF");

} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAreQuotedOnlyWhenNeeded_data();
    void fieldsAreQuotedOnlyWhenNeeded();
    void modelRowsTakeTheHeaderAndTheFullText();
    void fileIsReplacedWhole();
    void failedWriteLeavesNothingBehind_data();
    void failedWriteLeavesNothingBehind();
};

// Each case pairs one cell with the bytes it must become. Quotes appear only around commas, quotes
// and line breaks, inner quotes are doubled, CR LF inside a cell turns into LF, and an empty cell
// is written as nothing.
void TestCsvExport::fieldsAreQuotedOnlyWhenNeeded_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain Japanese") << QStringLiteral("はずれ") << QByteArray("はずれ");
    QTest::newRow("blank kept") << QStringLiteral("チェリー ４枚") << QByteArray("チェリー ４枚");
    QTest::newRow("CR LF becomes LF in quotes")
            << QStringLiteral("リーチ目\r\nＢＩＧです。") << QByteArray("\"リーチ目\nＢＩＧです。\"");
    QTest::newRow("comma") << QStringLiteral("a,b") << QByteArray("\"a,b\"");
    QTest::newRow("quote doubled") << QStringLiteral("say \"hi\"") << QByteArray("\"say \"\"hi\"\"\"");
    QTest::newRow("ideographic comma needs none")
            << QStringLiteral("リーチ目、魚雷。１枚") << QByteArray("リーチ目、魚雷。１枚");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestCsvExport::fieldsAreQuotedOnlyWhenNeeded()
{
    QFETCH(QString, cell);
    QFETCH(QByteArray, written);
    // A header row puts the cell last on its line, so the expected output is a,b and CR LF, then
    // 1, the cell and CR LF. The empty case gives a,b\r\n1,\r\n.
    const QByteArray bytes = csvBytes({{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("1"), cell}});
    QVERIFY(bytes.startsWith(bom));
    QCOMPARE(bytes.mid(bom.size()), QByteArray("a,b\r\n1,") + written + "\r\n");
}

void TestCsvExport::modelRowsTakeTheHeaderAndTheFullText()
{
    QStandardItemModel model(2, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("左"), QStringLiteral("絵"), QStringLiteral("判定")});
    for (int row = 0; row < 2; ++row) {
        model.setData(model.index(row, 0), row + 1);
        model.setData(model.index(row, 2), QStringLiteral("一行 %1").arg(row));
        model.setData(model.index(row, 2), QStringLiteral("二\r\n行 %1").arg(row), Qt::UserRole + 5);
    }
    // Only columns 0 and 2 are taken. Column 2 is read under UserRole + 5, so its full text with
    // CR LF wins over the display text. Column 0 has nothing under that role and still gives 1.
    const QList<QStringList> rows = modelRows(model, Qt::UserRole + 5, {0, 2});
    QCOMPARE(rows, (QList<QStringList> {{"左", "判定"}, {"1", "二\r\n行 0"}, {"2", "二\r\n行 1"}}));
}

void TestCsvExport::fileIsReplacedWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QString error;
    // The first content is longer, so any tail left by writing in place would show after 新.
    QVERIFY(writeCsvFile(path, {{QStringLiteral("long old content, more than the new")}}, &error));
    QVERIFY(writeCsvFile(path, {{QStringLiteral("新")}}, &error));
    QCOMPARE(readAll(path), bom + QByteArray("新\r\n"));
    // No temporary or backup file remains beside the result.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"out.csv"});
}

void TestCsvExport::failedWriteLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("target");
    // One target's folder does not exist and the other is an existing folder, so neither can be
    // opened as a file.
    QTest::newRow("missing folder") << QStringLiteral("no/such/folder/out.csv");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestCsvExport::failedWriteLeavesNothingBehind()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString path = dir.filePath(target);
    QString error;
    QVERIFY(!writeCsvFile(path, {{QStringLiteral("x")}}, &error));
    // The error must name the target with the platform's separators.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    // Hidden files count too, so no temporary file may be left after the failure.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {});
}

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
