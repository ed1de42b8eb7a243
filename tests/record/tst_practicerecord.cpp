// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordfixture.h"

#include "record/recordschema.h"
#include "record/studyrecord.h"

#include "practice/rules/practicepress.h"
#include "practice/rules/practicestore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvex;

namespace {

// Even and odd i differ in every field, and the time moves i seconds from fixtureTime(), so
// presses that are mixed up or reordered show in the comparison. stoppedIndex is 21 - i.
PracticePress pressOf(int i)
{
    PracticePress press;
    press.time = fixtureTime(i);
    press.target = {i % 2 ? Symbol::Submersible : Symbol::RedSeven,
                    i % 2 ? PracticeReels::AllInOrder : PracticeReels::Right, i % 2 ? Row::Bottom : Row::Top};
    press.reel = 1 + i % 3;
    press.interval = i % 2 ? 35 : 100;
    press.slowFactor = 1 + i % 3;
    press.errorSymbols = i % 2 ? -2 : 1;
    press.errorMs = i % 2 ? -61.5 : 20.25;
    press.timeSource = i % 2 ? PressTimeSource::Event : PressTimeSource::Handling;
    press.ticksTakenBack = i % 2;
    press.stoppedIndex = 21 - i;
    return press;
}

// Every field, so that two presses compare as text.
QString fields(const PracticePress &press)
{
    // The time is written in UTC with milliseconds, so the local zone cannot change the text, and
    // each enum is written as its number.
    return QStringList {press.time.toUTC().toString(Qt::ISODateWithMs),
                        QString::number(int(press.target.symbol)),
                        QString::number(int(press.target.reels)),
                        QString::number(int(press.target.row)),
                        QString::number(press.reel),
                        QString::number(press.interval),
                        QString::number(press.slowFactor),
                        QString::number(press.errorSymbols),
                        QString::number(press.errorMs),
                        QString::number(int(press.timeSource)),
                        QString::number(press.ticksTakenBack),
                        QString::number(press.stoppedIndex)}
            .join(u' ');
}

QStringList fieldsOf(const QList<PracticePress> &presses)
{
    QStringList all;
    for (const PracticePress &press : presses)
        all.append(fields(press));
    return all;
}

} // namespace

// The practice's presses in the learner's record: kept, read back, shown
// to the player as the view practice_presses, and added to a record made
// before the practice existed.
class TestPracticeRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pressesAreKeptAndReadBack();
    void theViewShowsThemInWords();
    void anEarlierRecordGainsThePractice();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestPracticeRecord::init()
{
    // A new folder for each test, so each starts without a record file.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("record.sqlite"));
}

void TestPracticeRecord::pressesAreKeptAndReadBack()
{
    const QList<PracticePress> pressed {pressOf(0), pressOf(1), pressOf(2)};
    {
        StudyRecord record(m_path);
        // The record must be writing to its file before presses are added.
        QVERIFY(record.isSaving());
        for (const PracticePress &press : pressed)
            QVERIFY(record.practiceStore().add(press));
        QCOMPARE(fieldsOf(record.practiceStore().presses()), fieldsOf(pressed));
    }
    // Reopening reads the presses back from the file, since the first record is gone.
    StudyRecord reopened(m_path);
    QCOMPARE(fieldsOf(reopened.practiceStore().presses()), fieldsOf(pressed));
    // Presses do not add to the judgement history.
    QCOMPARE(reopened.historyCount(), qint64(0));
}

void TestPracticeRecord::theViewShowsThemInWords()
{
    {
        // The inner scope closes the record before withDatabase opens its own connection on the
        // file.
        StudyRecord record(m_path);
        record.practiceStore().add(pressOf(0));
        record.practiceStore().add(pressOf(1));
    }
    withDatabase(m_path, [](const QString &name) {
        QSqlQuery query(QSqlDatabase::database(name));
        QVERIFY(query.exec(QStringLiteral("SELECT * FROM practice_presses")));
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns.append(query.record().fieldName(i));
        // The view's column names, in this order, are what the player sees.
        QCOMPARE(columns.join(u','),
                 QStringLiteral("time,target_symbol,target_reels,target_row,reel,interval,"
                                "slow_factor,error_symbols,error_ms,press_time,taken_back,"
                                "stopped_at"));
        QStringList rows;
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < columns.size(); ++i)
                row.append(query.value(i).toString());
            rows.append(row.join(u','));
        }
        // The view spells the enums as words and the time as UTC text. pressOf(0) is RedSeven on
        // the right reel in the top row, timed by handling. pressOf(1), a second later, is
        // Submersible on all reels in the bottom row, timed by event.
        QCOMPARE(rows,
                 (QStringList {QStringLiteral("2024-05-06T07:08:09.123Z,RedSeven,right,top,1,100,1,1,20.25,"
                                              "handling,0,21"),
                               QStringLiteral("2024-05-06T07:08:10.123Z,Submersible,all,bottom,2,35,2,-2,-61.5,"
                                              "event,1,20")}));
    });
}

void TestPracticeRecord::anEarlierRecordGainsThePractice()
{
    // A record as the version before the practice left it, with one
    // judgement in its history.
    withDatabase(m_path, [](const QString &name) {
        QSqlQuery query(QSqlDatabase::database(name));
        // Only the first migration's statements run, and user_version 1 marks the file as that
        // version, so StudyRecord must apply the later migrations when it opens it.
        for (QLatin1StringView statement : recordschema::migrations().front())
            QVERIFY(query.exec(statement));
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = 1")));
        // One judgement written as raw SQL, with no stop order, stands for an earlier player's
        // history.
        QVERIFY(query.exec(QStringLiteral(
                "INSERT INTO judgement_log (time, t1, t2, t3, code, cause, quiz, concealed, history_seq) "
                "VALUES ('2024-05-06T07:08:09.123Z', 1, 1, 1, 'W9', 'step', 0, 0, 1)")));
    });
    StudyRecord record(m_path);
    // An empty problem means the record opened and upgraded without complaint.
    QVERIFY2(record.problem().isEmpty(), qPrintable(record.problem()));
    // The old judgement survives the upgrade.
    QCOMPARE(record.historyCount(), qint64(1));
    QVERIFY(record.practiceStore().add(pressOf(4)));
    QCOMPARE(fieldsOf(record.practiceStore().presses()), fieldsOf({pressOf(4)}));
    // The upgrade leaves the file at the current version, with the practice_presses view in place.
    QCOMPARE(queryValue(m_path, QStringLiteral("PRAGMA user_version")).toInt(), recordschema::currentVersion());
    QCOMPARE(queryValue(m_path, QStringLiteral("SELECT count(*) FROM practice_presses")).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestPracticeRecord)
#include "tst_practicerecord.moc"
