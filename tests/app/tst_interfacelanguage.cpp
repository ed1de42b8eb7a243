// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProcess>
#include <QTest>

// Which interface language the locale settings choose, each case in a
// process of its own with only the settings of the case.
class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a list of NAME=value settings and the language code the probe must print for
    // them.
    void chosenByTheLocaleSettings_data();
    void chosenByTheLocaleSettings();
};

void TestInterfaceLanguage::chosenByTheLocaleSettings_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("language");
    // The row name and the expected code are plain Latin-1 text; settings is passed through
    // unchanged, and an empty list means no locale variable is set.
    const auto row = [](const char *name, QStringList settings, const char *language) {
        QTest::newRow(name) << settings << QString::fromLatin1(language);
    };
    // Japanese is the fallback: no settings, C, C.UTF-8 and POSIX all give "ja". Any other real
    // language, such as de_DE or zh_CN, gives "en".
    row("nothing set", {}, "ja");
    row("ja_JP", {QStringLiteral("LANG=ja_JP.UTF-8")}, "ja");
    row("ja", {QStringLiteral("LANG=ja")}, "ja");
    row("C", {QStringLiteral("LANG=C")}, "ja");
    row("C.UTF-8", {QStringLiteral("LANG=C.UTF-8")}, "ja");
    row("POSIX", {QStringLiteral("LANG=POSIX")}, "ja");
    row("en_US", {QStringLiteral("LANG=en_US.UTF-8")}, "en");
    row("en_GB", {QStringLiteral("LANG=en_GB.UTF-8")}, "en");
    row("de_DE", {QStringLiteral("LANG=de_DE.UTF-8")}, "en");
    row("zh_CN", {QStringLiteral("LANG=zh_CN.UTF-8")}, "en");
    // The usual precedence applies: LC_ALL beats LANG, LC_MESSAGES beats LANG, and LANGUAGE beats
    // both. In a colon list, the first entry decides.
    row("LC_ALL over LANG", {QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LC_ALL=ja_JP.UTF-8")}, "ja");
    row("LC_MESSAGES over LANG", {QStringLiteral("LANG=ja_JP.UTF-8"), QStringLiteral("LC_MESSAGES=fr_FR.UTF-8")}, "en");
    row("LANGUAGE=ja over LANG", {QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=ja")}, "ja");
    row("LANGUAGE=en:ja", {QStringLiteral("LANG=ja_JP.UTF-8"), QStringLiteral("LANGUAGE=en:ja")}, "en");
    row("LANGUAGE=ja:en", {QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=ja:en")}, "ja");
    // An empty LANGUAGE is set but holds nothing, so it is ignored and LANG decides.
    row("empty LANGUAGE", {QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=")}, "en");
    // LANGUAGE=en chooses English wherever it is given.
    row("C with LANGUAGE=en", {QStringLiteral("LC_ALL=C"), QStringLiteral("LANGUAGE=en")}, "en");
    row("nothing else with LANGUAGE=en", {QStringLiteral("LANGUAGE=en")}, "en");
}

// The probe runs as a separate process, because the locale is read once per process.
void TestInterfaceLanguage::chosenByTheLocaleSettings()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, language);
    // Every inherited LANG, LANGUAGE and LC_* variable is removed so only the row's settings
    // count; all other variables are inherited unchanged.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys()) {
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") || name.startsWith(QLatin1String("LC_")))
            environment.remove(name);
    }
    for (const QString &setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    // INTERFACE_LANGUAGE_PROBE is the probe's path, supplied to the build as a macro.
    probe.start(QStringLiteral(INTERFACE_LANGUAGE_PROBE), {});
    // waitForFinished uses its default timeout and returns false if the probe does not end within
    // it.
    QVERIFY(probe.waitForFinished());
    QCOMPARE(probe.exitCode(), 0);
    // trimmed() drops the newline that puts adds after the code.
    QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), language);
}

QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
