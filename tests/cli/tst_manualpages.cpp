// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Each program's --help and its manual page's OPTIONS section name the same
// options, so that a new option cannot go undocumented in one of them.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

QStringList sorted(QStringList list)
{
    list.sort();
    list.removeDuplicates();
    return list;
}

// The options of a help text: the option lines are indented by two blanks
// and start with a dash ("  -h, --help     Show this help.").
QStringList helpOptions(const QString &help)
{
    static const QRegularExpression optionLine(QStringLiteral("^  (-\\S.*?)(?:\\s{2,}|$)"),
                                               QRegularExpression::MultilineOption);
    static const QRegularExpression option(QStringLiteral("--?[A-Za-z][\\w-]*"));
    QStringList options;
    for (const QRegularExpressionMatch &line : optionLine.globalMatch(help)) {
        for (const QRegularExpressionMatch &name : option.globalMatch(line.captured(1)))
            options.append(name.captured());
    }
    return sorted(options);
}

// The options of a manual page: the tags of the .TP paragraphs in its
// OPTIONS section, with roff's \- read as a dash.
QStringList manualOptions(const QString &page)
{
    static const QRegularExpression option(QStringLiteral("(?:^|[\\s\"])(--?[A-Za-z][\\w-]*)"));
    QStringList options;
    bool inOptions = false;
    bool tagFollows = false;
    for (QString line : page.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(".SH "))) {
            inOptions = line == QLatin1String(".SH OPTIONS");
            continue;
        }
        if (!inOptions)
            continue;
        if (line == QLatin1String(".TP")) {
            tagFollows = true;
            continue;
        }
        if (!tagFollows)
            continue;
        tagFollows = false;
        line.replace(QLatin1String("\\-"), QLatin1String("-"));
        for (const QRegularExpressionMatch &name : option.globalMatch(line))
            options.append(name.captured(1));
    }
    return sorted(options);
}

} // namespace

class TestManualPages : public QObject
{
    Q_OBJECT

private slots:
    void optionsMatchTheHelp_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("page");
        QTest::newRow("sorvex") << QStringLiteral(SORVEX_PATH) << QStringLiteral(SORVEX_MAN_DIR "/sorvex.1");
        QTest::newRow("sorvex-judge") << QStringLiteral(SORVEX_JUDGE_PATH)
                                      << QStringLiteral(SORVEX_MAN_DIR "/sorvex-judge.1");
    }

    void optionsMatchTheHelp()
    {
        QFETCH(QString, program);
        QFETCH(QString, page);
        QProcess process;
        process.start(program, {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QStringList fromHelp = helpOptions(QString::fromUtf8(process.readAllStandardOutput()));

        QFile file(page);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        const QStringList fromPage = manualOptions(QString::fromUtf8(file.readAll()));

        // Both lists are read from their texts: an empty one means the
        // reading broke, not that the two agree.
        QVERIFY(fromHelp.contains(QLatin1String("--help")));
        QCOMPARE(fromPage, fromHelp);
    }
};

QTEST_GUILESS_MAIN(TestManualPages)
#include "tst_manualpages.moc"
