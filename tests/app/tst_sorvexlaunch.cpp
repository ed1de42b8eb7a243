// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sorvex program started as a user would start it: its options, and a
// display that is missing or does not answer.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <algorithm>

class TestSorvexLaunch : public QObject
{
    Q_OBJECT

private:
    // The defaults, status -1 and empty output, are what run returns when the process times out or
    // crashes, so any status check then fails.
    struct Run
    {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    // Runs sorvex with no display settings but those given.
    static Run run(const QStringList &arguments, const QList<QPair<QString, QString>> &settings = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removes the tester's display settings so the launch tests never open a window on a real
        // display.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        for (const auto &[name, value] : settings)
            environment.insert(name, value);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(SORVEX_PATH), arguments);
        // A run that takes longer than 30000 ms, or ends abnormally, yields the default Run.
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

private slots:
    void withoutADisplayItSaysSoAndFails()
    {
        const Run result = run({});
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith("sorvex: no display"), result.err.constData());
        QVERIFY(result.out.isEmpty());
    }

    void unreachableDisplayIsNamedInOneLine()
    {
        // An X display number whose socket does not exist: nothing answers.
        int number = 917;
        // An X server listens on /tmp/.X11-unix/XN for display :N. The loop counts up from 917
        // until it finds a number with no socket file.
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            ++number;
        const QString display = QStringLiteral(":%1").arg(number);
        const Run result = run({}, {{QStringLiteral("DISPLAY"), display}});
        QCOMPARE(result.status, 1);
        // Exactly one newline means the whole error fits on one line.
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY2(result.err.startsWith("sorvex: cannot open a window on the display DISPLAY=" + display.toLatin1()),
                 result.err.constData());
        QVERIFY(result.out.isEmpty());
    }

    // Neither needs a display: none is given.
    void helpAndVersionPrintAndSucceed_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("--help") << QStringLiteral("--help") << QByteArray("Usage: ");
        QTest::newRow("-h") << QStringLiteral("-h") << QByteArray("Usage: ");
        // SORVEX_VERSION is a string-literal macro joined to the text at compile time, so the
        // version line must match it exactly.
        QTest::newRow("--version") << QStringLiteral("--version") << QByteArray("sorvex " SORVEX_VERSION "\n");
        QTest::newRow("-v") << QStringLiteral("-v") << QByteArray("sorvex " SORVEX_VERSION "\n");
    }

    void helpAndVersionPrintAndSucceed()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, expected);
        const Run result = run({option});
        QCOMPARE(result.status, 0);
        QVERIFY2(result.out.startsWith(expected), result.out.constData());
        QVERIFY(result.err.isEmpty());
        // Only -h and --help contain 'h'. Their output must mention --version and must not mention
        // --help-all.
        if (option.contains(QLatin1String("h"))) {
            QVERIFY(result.out.contains("--version"));
            QVERIFY(!result.out.contains("--help-all"));
        }
    }

    void badArgumentsGiveOneLineAndStatus2_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList {QStringLiteral("--bogus")};
        QTest::newRow("argument") << QStringList {QStringLiteral("r1.bmp")};
        // Qt's own -platform option must be rejected like any other. The offscreen platform, set
        // in the environment, means no display is needed to reach argument checking.
        QTest::newRow("Qt's own option") << QStringList {QStringLiteral("-platform"), QStringLiteral("offscreen")};
        // A 100000-character argument must still give an error under 200 bytes.
        QTest::newRow("long argument") << QStringList {QString(100000, QLatin1Char('x'))};
        QTest::newRow("argument that clears the screen") << QStringList {QStringLiteral("1\x1b[2J")};
        QTest::newRow("option that retitles the window") << QStringList {QStringLiteral("--\x1b]0;owned\x07")};
        QTest::newRow("argument of two lines") << QStringList {QStringLiteral("one\ntwo")};
    }

    void badArgumentsGiveOneLineAndStatus2()
    {
        QFETCH(QStringList, arguments);
        // The offscreen platform stands in for a display, so every row reaches argument parsing.
        const Run result = run(arguments, {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
        QCOMPARE(result.status, 2);
        QVERIFY(result.out.isEmpty());
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY2(result.err.startsWith("sorvex: "), result.err.constData());
        QVERIFY(result.err.size() < 200);
        // A control character of the argument is quoted escaped, so that it
        // cannot reach the terminal.
        QVERIFY2(std::none_of(result.err.cbegin(), result.err.cend() - 1, [](char c) { return c >= 0 && c < ' '; }),
                 result.err.toPercentEncoding().constData());
        // For arguments holding an escape character, the error must show it as the four characters
        // \x1b.
        if (arguments.constFirst().contains(QLatin1Char('\x1b')))
            QVERIFY2(result.err.contains(R"(\x1b)"), result.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestSorvexLaunch)
#include "tst_sorvexlaunch.moc"
