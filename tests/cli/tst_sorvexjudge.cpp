// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// sorvex-judge run as a user would run it: the built binary, its output and
// its exit status.
#include "judge/messagecatalogue.h"
#include "judge/subtables.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <algorithm>

using namespace sorvex;

namespace {
// The result of one run of the judge; an exitCode of -1 means the process did not finish within
// the wait or did not exit normally.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built sorvex-judge with the given arguments and waits up to 30 seconds. A timeout
// returns a default Run with exit code -1 and empty output, which fails every test that expects 0,
// 1 or 2. Given an output file, standard output goes to that file, and out stays empty.
Run runJudge(const QStringList &arguments, const QString &outputFile = QString())
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(SORVEX_JUDGE_PATH), arguments);
    if (!process.waitForFinished(30000))
        return {};
    Run run;
    // A crashed process reports -1 here rather than whatever exitCode() would give for it.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
} // namespace

class TestSorvexJudge : public QObject
{
    Q_OBJECT

private slots:
    void judgesOnePattern_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        // Each expected output is the judgement's text, one line per text line, then the message
        // code, followed by " WIN" only when the pattern wins. "plus sign" shows that a leading +
        // is accepted as part of a number.
        QTest::newRow("big") << QStringList {"1", "1", "1"} << QStringLiteral("ＢＩＧです。\n適戦艦撃沈！\nW9 WIN\n");
        QTest::newRow("no win mark") << QStringList {"1", "2", "12"}
                                     << QStringLiteral("リーチ目だけど，\n止まらない？？\n右リールの１確目。\nU2\n");
        QTest::newRow("one line") << QStringList {"3", "1", "4"} << QStringLiteral("はずれ\nP1\n");
        QTest::newRow("plus sign") << QStringList {"+21", "17", "13"}
                                   << QStringLiteral("リーチ目だけど，\n止まらない？？\n７の一直線。\nU14\n");
    }

    void judgesOnePattern()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        const Run run = runJudge(arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QString::fromUtf8(run.out), output);
        QVERIFY(run.err.isEmpty());
    }

    void printsEveryPatternInOrder()
    {
        const Run run = runJudge({"--all"});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        // There are 21 × 21 × 21 = 9261 patterns, each on its own line ending in a newline, so
        // splitting gives 9262 pieces with an empty last one.
        QCOMPARE(lines.size(), 9262);
        QVERIFY(lines.last().isEmpty());
        int row = 0;
        for (int t1 = 1; t1 <= 21; ++t1) {
            for (int t2 = 1; t2 <= 21; ++t2) {
                for (int t3 = 1; t3 <= 21; ++t3) {
                    // row advances with T3 fastest and T1 slowest, so this also checks the order
                    // of the lines.
                    const QList<QByteArray> columns = lines[row++].split('\t');
                    QVERIFY(columns.size() >= 6);
                    const MessageCode code = cellCode(t1, t2, t3);
                    QString text = judgementText(code);
                    // The text's CRLF breaks appear in the column as the two characters backslash
                    // and n, which keeps each pattern on one line.
                    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
                    const bool ok = columns[0].toInt() == t1 && columns[1].toInt() == t2 && columns[2].toInt() == t3
                            && columns[3] == codeName(code).data() && columns[4] == (isWin(code) ? "WIN" : "")
                            && QString::fromUtf8(columns[5]) == text;
                    // row has already moved past the failing line, hence row - 1; QFAIL prints
                    // that line.
                    if (!ok)
                        QFAIL(lines[row - 1].constData());
                }
            }
        }
        // The loop checks only the first six columns; this pins the whole first line, including
        // the columns after the text.
        QCOMPARE(lines[0],
                 QByteArray("1\t1\t1\tW9\tWIN\tＢＩＧです。\\n適戦艦撃沈！\tRedSeven,Cherry,Torpedo\t"
                            "RedSeven,Cherry,Replay\tRedSeven,Plum,Replay\ttop:sevens"));
    }

    void helpExplainsTheColumns()
    {
        const Run run = runJudge({"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("Usage: sorvex-judge T1 T2 T3"));
        QVERIFY(run.out.contains("--all"));
        QVERIFY(run.out.contains("message code"));
    }

    void badInputGetsOneLineAndStatus2_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("problem");
        // Each row gives bad arguments and a fragment that the single error line must contain. For
        // "huge" the fragment leaves out the number, so it passes however the overflowing value is
        // written back.
        QTest::newRow("no arguments") << QStringList {} << QByteArray("got 0 arguments");
        QTest::newRow("two") << QStringList {"1", "2"} << QByteArray("got 2 arguments");
        QTest::newRow("four") << QStringList {"1", "2", "3", "4"} << QByteArray("got 4 arguments");
        QTest::newRow("word") << QStringList {"1", "x", "3"} << QByteArray("'x' is not an integer");
        QTest::newRow("fraction") << QStringList {"1.5", "2", "3"} << QByteArray("'1.5' is not an integer");
        QTest::newRow("empty") << QStringList {"1", "2", ""} << QByteArray("'' is not an integer");
        QTest::newRow("zero") << QStringList {"0", "2", "3"} << QByteArray("0 is outside 1 to 21");
        QTest::newRow("22") << QStringList {"1", "22", "3"} << QByteArray("22 is outside 1 to 21");
        QTest::newRow("negative") << QStringList {"1", "2", "-3"} << QByteArray("-3 is outside 1 to 21");
        QTest::newRow("huge") << QStringList {"99999999999999999999", "2", "3"} << QByteArray("is outside 1 to 21");
        QTest::newRow("unknown option") << QStringList {"--verbose"} << QByteArray("unknown option '--verbose'");
        QTest::newRow("all with extra") << QStringList {"--all", "1"} << QByteArray("--all takes no further");
        // Control characters come back escaped: none reaches the terminal.
        QTest::newRow("clear screen") << QStringList {"1\x1b[2J", "1", "1"}
                                      << QByteArray(R"('1\x1b[2J' is not an integer)");
        QTest::newRow("window title") << QStringList {"--\x1b]0;owned\x07"}
                                      << QByteArray(R"(unknown option '--\x1b]0;owned\x07')");
        QTest::newRow("line break, C1, delete") << QStringList {"1", QStringLiteral("2\r\n\u009b3\x7f"), "3"}
                                                << QByteArray(R"('2\r\n\x9b3\x7f' is not an integer)");
        // A typed backslash is doubled, so it cannot be mistaken for an escape the program wrote.
        QTest::newRow("backslash doubled")
                << QStringList {"\\x1b", "1", "1"} << QByteArray(R"('\\x1b' is not an integer)");
    }

    void badInputGetsOneLineAndStatus2()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, problem);
        const Run run = runJudge(arguments);
        // Bad input means status 2, nothing on standard output, and exactly one line on standard
        // error that starts with the program name.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(problem), run.err.constData());
        QVERIFY(run.err.startsWith("sorvex-judge: "));
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
        const QString line = QString::fromUtf8(run.err.chopped(1));
        // Other_Control covers the C0 controls, DEL and the C1 controls. On failure the bytes are
        // shown percent-encoded, so the test's own message prints no control character either.
        QVERIFY2(std::none_of(line.cbegin(), line.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }),
                 run.err.toPercentEncoding().constData());
    }

    void aLongArgumentIsQuotedShort()
    {
        // The quote must stay short, under 200 bytes for the whole line, yet still show the start
        // of the argument.
        const QString longWord(100000, QLatin1Char('x'));
        const Run run = runJudge({QStringLiteral("1"), longWord, QStringLiteral("3")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.size() < 200, run.err.left(200).constData());
        QVERIFY(run.err.contains("'xxxxxxxxxx"));
    }

    // The cut falls between the two halves of a character outside the
    // basic plane: the whole character goes, no broken half is printed.
    void aLongArgumentIsCutBetweenCharacters()
    {
        const QString word = QString(39, QLatin1Char('x')) + QStringLiteral("\U0001F3B0") + QStringLiteral("yyy");
        const Run run = runJudge({QStringLiteral("1"), word, QStringLiteral("3")});
        QCOMPARE(run.exitCode, 2);
        // Neither the character nor the trailing y's are printed: the quote ends with the ellipsis
        // right after the 39 x's.
        QVERIFY2(run.err.contains("'" + QByteArray(39, 'x') + "…'"), run.err.constData());
    }

    void aFailedWriteIsAnError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("one pattern") << QStringList {"1", "1", "1"};
        QTest::newRow("all patterns") << QStringList {"--all"};
        QTest::newRow("help") << QStringList {"--help"};
    }

    void aFailedWriteIsAnError()
    {
        // Every write to /dev/full fails, and the test is skipped where the device does not exist.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("this system has no /dev/full");
        QFETCH(QStringList, arguments);
        const Run run = runJudge(arguments, QStringLiteral("/dev/full"));
        // A failed write gives status 1, apart from the 2 for bad input, and the error must be
        // exactly this one line for each kind of output, help included.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("sorvex-judge: cannot write the output\n"));
    }
};

QTEST_GUILESS_MAIN(TestSorvexJudge)
#include "tst_sorvexjudge.moc"
