/*
 * Covers what StudyRecord does when its file or folder cannot be used. A damaged file is renamed
 * aside together with its -wal and -shm companions, and a new record starts in its place. A
 * database of another program, of a newer format or with a changed schema, and a place the user
 * may not write, are left byte for byte as they were; in these cases, and on a disk full at the
 * start, the record goes on in memory. Snapshot captures the three files so before and after can
 * be compared, and checkGoesOnWithout is the shared check run after each such failure. A disk that
 * fills while saving must raise problemFound once and leave the stored summaries in step with the
 * history.
 */
#include "faultsupport.h"
#include "recordfixture.h"

#include "record/recordschema.h"
#include "record/studyrecord.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvex;

namespace {

// The bytes of a file and of its SQLite companions; a null array for each
// that is missing.
struct Snapshot
{
    QByteArray main;
    QByteArray wal;
    QByteArray shm;

    // Reads path, path-wal and path-shm in turn through pointers to the three fields; a missing
    // file leaves its field null.
    explicit Snapshot(const QString &path)
    {
        for (auto [bytes, suffix] : {std::pair {&main, ""}, {&wal, "-wal"}, {&shm, "-shm"}}) {
            if (QFile::exists(path + QLatin1StringView(suffix)))
                *bytes = fileBytes(path + QLatin1StringView(suffix));
        }
    }
    // Compares member by member, so one changed byte in any of the three files fails the QCOMPARE.
    bool operator==(const Snapshot &) const = default;
};

// QTest finds this overload when a Snapshot QCOMPARE fails and frees the qstrdup'd text. Each file
// is shown as "none" or as its size and first eight bytes in hex.
char *toString(const Snapshot &snapshot)
{
    const auto describe = [](const QByteArray &bytes) {
        return bytes.isNull() ? QByteArray("none")
                              : QByteArray::number(bytes.size()) + " bytes " + bytes.left(8).toHex();
    };
    return qstrdup("main " + describe(snapshot.main) + ", wal " + describe(snapshot.wal) + ", shm "
                   + describe(snapshot.shm));
}

void runOn(const QString &path, const QStringList &statements)
{
    // QVERIFY2 returns only from the lambda, so the first failing statement stops the rest and is
    // named in the message.
    withDatabase(path, [&](const QString &name) {
        QSqlQuery query(QSqlDatabase::database(name));
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
    });
}

// A record with three judgements, closed.
void writeRecord(const QString &path)
{
    // The record closes when it goes out of scope, so the file holds the three judgements before
    // anyone opens it again.
    StudyRecord record(path);
    for (int i = 0; i < 3; ++i)
        QVERIFY(record.addJudgement(judgementOf(fixturePattern(i))));
}

QString aside(const QString &folder)
{
    // Only a single match counts; none or several give an empty path.
    const QStringList names = QDir(folder).entryList({QStringLiteral("record.set-aside-*.sqlite")}, QDir::Files);
    return names.size() == 1 ? QDir(folder).filePath(names.front()) : QString();
}

} // namespace

class TestRecordFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void damagedFileIsSetAsideForANewRecord_data();
    void damagedFileIsSetAsideForANewRecord();
    void recordItCannotUseIsLeftUntouched_data();
    void recordItCannotUseIsLeftUntouched();
    void placeItMayNotWriteIsReported_data();
    void placeItMayNotWriteIsReported();
    void fullDiskAtTheStart();
    void fullDiskLaterIsReportedOnceAndHarmsNothing();

private:
    // The record must go on in memory, its problem said once in Japanese.
    void checkGoesOnWithout(StudyRecord &record, const QString &expected);
    QString path() const { return m_dir->filePath(QStringLiteral("record.sqlite")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecordFaults::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestRecordFaults::checkGoesOnWithout(StudyRecord &record, const QString &expected)
{
    QVERIFY(!record.isSaving());
    QCOMPARE(record.problem(), expected);
    QCOMPARE(latinWords(record.problem(), m_dir->path()), QStringList());
    // In memory for this run: the study views still follow.
    QVERIFY(record.addJudgement(judgementOf({1, 2, 3})));
    QCOMPARE(record.historyCount(), 1);
    QCOMPARE(record.patternsSeen(), 1);
}

void TestRecordFaults::damagedFileIsSetAsideForANewRecord_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    // Both the text and the short file give the same reason; only schema damage gives the other
    // one.
    QTest::newRow("not a database") << "text"
                                    << "データベースのファイルではありません";
    QTest::newRow("too short for a database") << "short"
                                              << "データベースのファイルではありません";
    QTest::newRow("schema page damaged") << "schema"
                                         << "データベースが壊れています";
}

void TestRecordFaults::damagedFileIsSetAsideForANewRecord()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    if (damage == QLatin1StringView("text")) {
        // Fifty copies of a JSON line, far longer than a database header, so the file is rejected
        // for its content, not its size.
        QVERIFY(writeFileBytes(path(), QByteArray("{\"not\": \"a database\"}\n").repeated(50)));
    } else if (damage == QLatin1StringView("short")) {
        // Only the SQLite magic text, much shorter than the 100-byte file header.
        QVERIFY(writeFileBytes(path(), "SQLite format 3"));
    } else {
        writeRecord(path());
        QByteArray bytes = fileBytes(path());
        // The header of the page that lists the tables.
        bytes.replace(100, 12, QByteArray(12, '\x7f'));
        QVERIFY(writeFileBytes(path(), bytes));
    }
    // What a crash would leave beside it.
    QVERIFY(writeFileBytes(path() + QStringLiteral("-wal"), "half a log"));
    QVERIFY(writeFileBytes(path() + QStringLiteral("-shm"), QByteArray(32768, '\1')));
    const Snapshot before(path());

    StudyRecord record(path());
    const QString setAside = aside(m_dir->path());
    QVERIFY(!setAside.isEmpty());
    // The set-aside name, with -wal and -shm added, must hold all three files exactly as they
    // were, so the companions move with the main file.
    QCOMPARE(Snapshot(setAside), before);
    QCOMPARE(record.problem(),
             QStringLiteral("記録 %1 を読めませんでした（%2）。ファイルは %3 として残し、新しい記録を始めます。")
                     .arg(QDir::toNativeSeparators(path()), reason, QDir::toNativeSeparators(setAside)));
    QCOMPARE(latinWords(record.problem(), m_dir->path()), QStringList());
    QVERIFY(record.isSaving());
    QVERIFY(record.addJudgement(judgementOf({1, 1, 1})));
    // The new record is written at the original path, which now holds one history row.
    QCOMPARE(queryValue(path(), QStringLiteral("SELECT count(*) FROM history")).toInt(), 1);
}

void TestRecordFaults::recordItCannotUseIsLeftUntouched_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("problem");
    const QString unknown = QStringLiteral("%1 は Sorvex の記録とは作りの違うデータベースです。"
                                           "ファイルはそのまま残します。この回の記録は保存されません。");
    QTest::newRow("newer version")
            << QStringList {"PRAGMA user_version = 7"}
            << QStringLiteral("記録 %1 は、この版より新しい Sorvex のものです（形式 7、この版は %2 まで）。"
                              "ファイルはそのまま残します。この回の記録は保存されません。")
                       .replace(QStringLiteral("%2"), QString::number(recordschema::currentVersion()));
    // An application_id other than the record's own marks a database of another program.
    QTest::newRow("another program's database") << QStringList {"PRAGMA application_id = 42"} << unknown;
    // Clearing both marks makes the file an ordinary database whose tables the record did not
    // create.
    QTest::newRow("tables of its own") << QStringList {"PRAGMA application_id = 0", "PRAGMA user_version = 0"}
                                       << unknown;
    // The marks stay, but the answers table and its view are gone, so the schema does not match.
    QTest::newRow("record without its answers")
            << QStringList {"DROP VIEW quiz_answers", "DROP TABLE quiz_answer_log"} << unknown;
}

void TestRecordFaults::recordItCannotUseIsLeftUntouched()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, problem);
    writeRecord(path());
    runOn(path(), statements);
    const Snapshot before(path());
    // The snapshot must hold a real file; otherwise the comparison would pass without proving
    // anything.
    QVERIFY(!before.main.isEmpty());
    {
        StudyRecord record(path());
        checkGoesOnWithout(record, problem.arg(QDir::toNativeSeparators(path())));
        // While the record is still open the main file is unchanged, so it was never written to.
        QCOMPARE(Snapshot(path()).main, before.main);
    }
    // After closing, the companions match as well: none were created, changed or left behind.
    QCOMPARE(Snapshot(path()), before);
}

void TestRecordFaults::placeItMayNotWriteIsReported_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("problem");
    QTest::newRow("read-only file") << "record 0444"
                                    << "記録 %path に書き込めません（アクセスの権限がありません）。"
                                       "ファイルはそのまま残します。この回の記録は保存されません。";
    QTest::newRow("unreadable file")
            << "record 0000"
            << "記録 %path を読めません（アクセスの権限がありません）。この回の記録は保存されません。";
    QTest::newRow("read-only folder") << "folder 0555"
                                      << "記録を置くフォルダ %folder に書き込めません（アクセスの権限がありません）。"
                                         "この回の記録は保存されません。";
    QTest::newRow("folder it may not make")
            << "parent 0555"
            << "記録を置くフォルダ %folder を作れませんでした（アクセスの権限がありません）。"
               "この回の記録は保存されません。";
    QTest::newRow("file in place of a folder")
            << "parent file"
            << "記録を置くフォルダ %folder を作れませんでした（途中にフォルダでないものがあります）。"
               "この回の記録は保存されません。";
}

void TestRecordFaults::placeItMayNotWriteIsReported()
{
    QFETCH(QString, place);
    QFETCH(QString, problem);
    const QString folder = m_dir->filePath(QStringLiteral("Sorvex"));
    QString recordPath = QDir(folder).filePath(QStringLiteral("record.sqlite"));
    QVERIFY(QDir().mkpath(folder));
    // Gives both folders every QFileDevice flag, so only the permission set by the row restricts
    // access.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7777)));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
    // place holds what to restrict and how, as in "record 0444".
    const QString what = place.section(u' ', 0, 0);
    const QString mode = place.section(u' ', 1, 1);
    // The same octal digit for owner, group and others.
    const auto permissions = [&] {
        // Only the last digit is read. "0444" gives 4, and 4 × 0x1111 = 0x4444: read for owner,
        // user, group and others. "0555" adds execute, and "0000" clears every flag.
        const int digit = mode.right(1).toInt();
        return QFileDevice::Permissions(digit * 0x1111);
    };
    QString shownFolder = folder;
    if (what == QLatin1StringView("record")) {
        writeRecord(recordPath);
        QVERIFY(QFile::setPermissions(recordPath, permissions()));
    } else if (what == QLatin1StringView("folder")) {
        writeRecord(recordPath);
        QVERIFY(QFile::setPermissions(folder, permissions()));
    } else if (mode == QLatin1StringView("file")) {
        shownFolder = QDir(folder).filePath(QStringLiteral("inner"));
        recordPath = QDir(shownFolder).filePath(QStringLiteral("record.sqlite"));
        QVERIFY(writeFileBytes(shownFolder, "a file"));
    } else {
        // inner does not exist, and Sorvex becomes read and execute only, so inner cannot be
        // created.
        shownFolder = QDir(folder).filePath(QStringLiteral("inner"));
        recordPath = QDir(shownFolder).filePath(QStringLiteral("record.sqlite"));
        QVERIFY(QFile::setPermissions(folder, permissions()));
    }
    // For the parent rows the record path does not exist yet, so every field is null and must stay
    // null.
    const Snapshot before(recordPath);
    {
        const OrdinaryUser user;
        if (!user.isOrdinary())
            QSKIP("running as root and could not act as an ordinary user");
        if (!OrdinaryUser::reaches(m_dir->path()))
            QSKIP("the temporary folder is out of an ordinary user's reach");
        // Opened as the ordinary user, so that the permissions apply; the skips above cover
        // running as root.
        StudyRecord record(recordPath);
        checkGoesOnWithout(record,
                           QString(problem)
                                   .replace(QStringLiteral("%path"), QDir::toNativeSeparators(recordPath))
                                   .replace(QStringLiteral("%folder"), QDir::toNativeSeparators(shownFolder)));
    }
    QCOMPARE(Snapshot(recordPath), before);
    // Restores full access to the Sorvex folder so the temporary folder can be removed.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
}

void TestRecordFaults::fullDiskAtTheStart()
{
    SmallDisk disk(m_dir->path(), 256);
    // A non-empty failure() means SmallDisk could not be set up here, and the test is skipped.
    if (!disk.failure().isEmpty())
        QSKIP(qPrintable(disk.failure()));
    // Filled before the record exists, so the open itself is what fails.
    QVERIFY(disk.fill());
    StudyRecord record(path());
    checkGoesOnWithout(
            record,
            QStringLiteral("記録 %1 を開けませんでした（ディスクに空きがありません）。この回の記録は保存されません。")
                    .arg(QDir::toNativeSeparators(path())));
}

void TestRecordFaults::fullDiskLaterIsReportedOnceAndHarmsNothing()
{
    SmallDisk disk(m_dir->path(), 1024);
    if (!disk.failure().isEmpty())
        QSKIP(qPrintable(disk.failure()));
    // Counts the judgements accepted, to check against the file once it is closed.
    int stored = 0;
    {
        StudyRecord record(path());
        QVERIFY(record.isSaving());
        QSignalSpy problems(&record, &StudyRecord::problemFound);
        for (; stored < 10; ++stored)
            QVERIFY(record.addJudgement(judgementOf(fixturePattern(stored))));
        QVERIFY(disk.fill());
        // The log may still have room in pages it already holds.
        while (stored < 100000 && record.addJudgement(judgementOf(fixturePattern(stored))))
            ++stored;
        QVERIFY(!record.isSaving());
        // After a write failure, judgements and quiz answers are refused, unlike a record that was
        // in memory from the start.
        QVERIFY(!record.addJudgement(judgementOf(fixturePattern(stored))));
        QVERIFY(!record.addQuizAnswer({{}, {1, 1, 1}, QStringLiteral("reach-me"), QStringLiteral("yes"), true, 1}));
        // The problem is signalled once, at the first failure, not once per refused write.
        QCOMPARE(problems.count(), 1);
        QCOMPARE(problems.at(0).at(0).toString(),
                 QStringLiteral("記録 %1 に書き込めませんでした（ディスクに空きがありません）。"
                                "書き込めるようになるまで、記録は保存されません。")
                         .arg(QDir::toNativeSeparators(path())));
        // Refused judgements are not counted in the history either.
        QCOMPARE(record.historyCount(), stored);

        disk.free();
        // With space freed, the next judgement is saved, saving resumes, and no second problem is
        // signalled.
        QVERIFY(record.addJudgement(judgementOf(fixturePattern(stored))));
        ++stored;
        QVERIFY(record.isSaving());
        QCOMPARE(problems.count(), 1);
    }
    QCOMPARE(queryValue(path(), QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // The history count, the highest history_seq and the sum of times_shown must all equal stored,
    // so the summaries stayed in step with the history through the failure.
    QCOMPARE(queryValue(path(), QStringLiteral("SELECT count(*) FROM history")).toInt(), stored);
    QCOMPARE(queryValue(path(), QStringLiteral("SELECT max(history_seq) FROM judgement_log")).toInt(), stored);
    QCOMPARE(queryValue(path(), QStringLiteral("SELECT sum(times_shown) FROM pattern_summary")).toInt(), stored);
}

QTEST_GUILESS_MAIN(TestRecordFaults)
#include "tst_recordfaults.moc"
