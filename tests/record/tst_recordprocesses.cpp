// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordfixture.h"

#include "record/studyrecord.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

using namespace sorvex;

namespace {

// The ids a child printed, each once it was committed.
QList<qint64> printedIds(QProcess &child)
{
    QList<qint64> ids;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        bool ok = false;
        const qint64 id = line.toLongLong(&ok);
        if (ok)
            ids.append(id);
    }
    return ids;
}

void start(QProcess &child, const QStringList &arguments)
{
    child.setProgram(QStringLiteral(RECORD_CHILD));
    child.setArguments(arguments);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
}

// The ids of `ids` that the record at `path` lacks.
QList<qint64> missing(const QString &path, const QList<qint64> &ids)
{
    QSet<qint64> stored;
    withDatabase(path, [&](const QString &name) {
        QSqlQuery query(QSqlDatabase::database(name));
        query.exec(QStringLiteral("SELECT id FROM judgement_log"));
        while (query.next())
            stored.insert(query.value(0).toLongLong());
    });
    QList<qint64> lacking;
    for (qint64 id : ids) {
        if (!stored.contains(id))
            lacking.append(id);
    }
    return lacking;
}

// Whatever happened, the record is whole and its summaries agree with its
// log: each event and its counts went in together or not at all.
void checkWhole(const QString &path, qint64 historyRows)
{
    QCOMPARE(queryValue(path, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(queryValue(path, QStringLiteral("SELECT count(*) FROM history")).toLongLong(), historyRows);
    QCOMPARE(queryValue(path, QStringLiteral("SELECT coalesce(max(history_seq), 0) FROM judgement_log")).toLongLong(),
             historyRows);
    QCOMPARE(queryValue(path, QStringLiteral("SELECT coalesce(sum(times_shown), 0) FROM pattern_summary")).toLongLong(),
             historyRows);
    QCOMPARE(queryValue(path, QStringLiteral("SELECT coalesce(sum(judgements), 0) FROM day_summary")).toLongLong(),
             historyRows);
}

} // namespace

class TestRecordProcesses : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void twoProcessesWriteIntoOneRecord();
    void twoCopiesStartOnANewRecordAtOnce();
    void killAtAnyMomentLosesNoCommittedJudgement();
    void terminationSignalClosesTheRecord_data();
    void terminationSignalClosesTheRecord();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("record.sqlite")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecordProcesses::init()
{
    // In memory where the system offers it: what these tests check happens
    // between processes, which share the page cache, and would only wait on
    // a disk's syncs for two thousand commits.
    const QString shared = QStringLiteral("/dev/shm");
    m_dir = QFileInfo(shared).isWritable()
            ? std::make_unique<QTemporaryDir>(shared + QStringLiteral("/tst_recordprocesses-XXXXXX"))
            : std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestRecordProcesses::twoCopiesStartOnANewRecordAtOnce()
{
    // The second copy used to find the first one turning the new file to
    // WAL and fall back to a record in memory, about one start in twenty.
    for (int round = 0; round < 30; ++round) {
        const QString record = m_dir->filePath(QStringLiteral("new-%1.sqlite").arg(round));
        QProcess first;
        QProcess second;
        start(first, {QStringLiteral("write"), record, QStringLiteral("1")});
        start(second, {QStringLiteral("write"), record, QStringLiteral("1")});
        for (QProcess *child : {&first, &second}) {
            QVERIFY(child->waitForFinished(60000));
            QVERIFY2(child->exitStatus() == QProcess::NormalExit && child->exitCode() == 0,
                     qPrintable(QStringLiteral("round %1: exit code %2").arg(round).arg(child->exitCode())));
        }
    }
}

void TestRecordProcesses::twoProcessesWriteIntoOneRecord()
{
    QProcess first;
    QProcess second;
    start(first, {QStringLiteral("write"), path(), QStringLiteral("1000")});
    start(second, {QStringLiteral("write"), path(), QStringLiteral("1000")});
    for (QProcess *child : {&first, &second}) {
        QVERIFY(child->waitForFinished(240000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
    }
    const QList<qint64> ids = printedIds(first) + printedIds(second);
    QCOMPARE(ids.size(), 2000);
    QCOMPARE(QSet<qint64>(ids.begin(), ids.end()).size(), 2000);
    QCOMPARE(missing(path(), ids), QList<qint64>());
    checkWhole(path(), 2000);
}

void TestRecordProcesses::killAtAnyMomentLosesNoCommittedJudgement()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("kill delays drawn with seed %u", seed);
    QRandomGenerator random(seed);
    QList<qint64> committed;
    for (int round = 0; round < 50; ++round) {
        QProcess child;
        start(child, {QStringLiteral("write"), path(), QStringLiteral("1000000")});
        // Once it writes, anywhere in the next few commits: inside a
        // transaction, a commit or a checkpoint.
        QVERIFY(child.waitForReadyRead(30000));
        QThread::usleep(random.bounded(20000));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        committed += printedIds(child);

        QCOMPARE(queryValue(path(), QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(missing(path(), committed), QList<qint64>());
    }
    const qint64 rows = queryValue(path(), QStringLiteral("SELECT count(*) FROM history")).toLongLong();
    QVERIFY(rows >= committed.size());
    checkWhole(path(), rows);
    // And the record opens as usual afterwards.
    StudyRecord record(path());
    QVERIFY(record.isSaving());
    QCOMPARE(record.historyCount(), rows);
}

void TestRecordProcesses::terminationSignalClosesTheRecord_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestRecordProcesses::terminationSignalClosesTheRecord()
{
    QFETCH(int, number);
    QProcess child;
    start(child, {QStringLiteral("wait"), path()});
    QVERIFY(child.waitForReadyRead(30000));
    const QList<qint64> ids = printedIds(child);
    QCOMPARE(ids.size(), 1);
    // Right after the event.
    ::kill(pid_t(child.processId()), number);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("closed"));
    QCOMPARE(missing(path(), ids), QList<qint64>());
    // Closed, not dropped: the last connection folds the log into the file
    // and removes it.
    QVERIFY(!QFile::exists(path() + QStringLiteral("-wal")));
    checkWhole(path(), 1);
}

QTEST_GUILESS_MAIN(TestRecordProcesses)
#include "tst_recordprocesses.moc"
