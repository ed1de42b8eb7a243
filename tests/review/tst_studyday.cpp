// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/studyday.h"

#include <QDateTime>
#include <QTest>

using namespace sorvex;

// The study day, from 04:00 to 04:00 local time. The tests run in
// Central European time (TZ set by CMake as a rule, so that no time zone
// files are needed), which has an offset from UTC and two clock changes a
// year.
class TestStudyDay : public QObject
{
    Q_OBJECT

private slots:
    void dayOfATime_data();
    void dayOfATime();
    void everyDayStartsAtFourAndEndsAtTheNextFour();
};

void TestStudyDay::dayOfATime_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QDate>("day");
    const auto local = [](int month, int day, int hour, int minute, int second = 0) {
        return QDateTime(QDate(2025, month, day), QTime(hour, minute, second));
    };
    QTest::newRow("03:59:59 is the day before") << local(1, 10, 3, 59, 59) << QDate(2025, 1, 9);
    QTest::newRow("04:00 begins the day") << local(1, 10, 4, 0) << QDate(2025, 1, 10);
    QTest::newRow("23:59") << local(1, 10, 23, 59) << QDate(2025, 1, 10);
    QTest::newRow("00:30 after midnight") << local(1, 11, 0, 30) << QDate(2025, 1, 10);
    QTest::newRow("04:00 local is 03:00 UTC")
            << QDateTime(QDate(2025, 1, 10), QTime(3, 0), Qt::UTC) << QDate(2025, 1, 10);
    QTest::newRow("02:59 UTC is 03:59 local")
            << QDateTime(QDate(2025, 1, 10), QTime(2, 59), Qt::UTC) << QDate(2025, 1, 9);
    // Clocks go forward at 02:00 on 30 March and back at 03:00 on 26 October.
    QTest::newRow("spring night 03:59") << local(3, 30, 3, 59) << QDate(2025, 3, 29);
    QTest::newRow("spring night 04:00") << local(3, 30, 4, 0) << QDate(2025, 3, 30);
    QTest::newRow("autumn night 02:30, the second time")
            << QDateTime(QDate(2025, 10, 26), QTime(1, 30), Qt::UTC) << QDate(2025, 10, 25);
    QTest::newRow("autumn night 03:59") << local(10, 26, 3, 59) << QDate(2025, 10, 25);
    QTest::newRow("autumn night 04:00") << local(10, 26, 4, 0) << QDate(2025, 10, 26);
}

void TestStudyDay::dayOfATime()
{
    QFETCH(QDateTime, time);
    QFETCH(QDate, day);
    QCOMPARE(studyDayOf(time), day);
}

void TestStudyDay::everyDayStartsAtFourAndEndsAtTheNextFour()
{
    // A year and a half, both clock changes included: each day is one
    // unbroken stretch from its 04:00 to the next, 23 to 25 hours long.
    for (QDate day(2025, 1, 1); day < QDate(2026, 7, 1); day = day.addDays(1)) {
        const QDateTime start = studyDayStart(day);
        QCOMPARE(start.time(), QTime(4, 0));
        QCOMPARE(studyDayOf(start), day);
        QCOMPARE(studyDayOf(start.addMSecs(-1)), day.addDays(-1));
        QCOMPARE(studyDayOf(start.toUTC()), day);
        const qint64 hours = start.secsTo(studyDayStart(day.addDays(1))) / 3600;
        QVERIFY2(hours >= 23 && hours <= 25, qPrintable(day.toString(Qt::ISODate)));
    }
}

QTEST_APPLESS_MAIN(TestStudyDay)
#include "tst_studyday.moc"
