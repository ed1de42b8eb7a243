// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordfixture.h"

#include "record/recordschema.h"
#include "record/studyrecord.h"

#include "review/cardkey.h"
#include "review/lookalikes.h"
#include "review/memoryreviewstore.h"
#include "review/reviewdeck.h"
#include "review/reviewscheduler.h"
#include "review/studyday.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace sorvex;

namespace {

// The same plan twice: over the record and over the store in memory that
// the plan was first written against, so that every answer of one can be
// held against the other.
struct TwinPlans
{
    // Both schedulers call a clock that reads `*now`, so moving the caller's QDateTime moves both
    // plans at once; `now` must outlive the plans.
    TwinPlans(ReviewStore &sqlStore, MemoryReviewStore &memoryStore, const ReviewDeck &deck, const QDateTime *now)
        : sql(
                sqlStore, deck.range(), deck.newCardOrder(), [now] { return *now; }, settings)
        , memory(
                  memoryStore, deck.range(), deck.newCardOrder(), [now] { return *now; }, settings)
    {}

    // One set of settings for both schedulers, so any difference between their answers can only
    // come from the store underneath.
    static constexpr ReviewSettings settings {0.9, 8};
    ReviewScheduler sql;
    ReviewScheduler memory;
};

// Right unless the card and the times it was asked say wrong, so that
// cards lapse, relearn and come back within a day.
bool answersRight(int cardId, int times)
{
    // Worked example: card 3 is answered right when asked for the first and second time (3 and 4
    // are not multiples of 5) and wrong on the third asking (3 + 2 = 5). Every card therefore
    // fails one asking in five.
    return (cardId + times) % 5 != 0;
}

// Flattened into a list so that QCOMPARE can compare and print the three counts, in the order due,
// fresh, done.
QList<int> asList(const TodayCounts &counts)
{
    return {counts.due, counts.fresh, counts.done};
}

// The phase is cast to int so that the QVariant holds a plain number that compares equal across
// both stores.
QList<QVariant> snapshotList(const CardSnapshot &snapshot)
{
    return {int(snapshot.phase), snapshot.memory.stability, snapshot.memory.difficulty, snapshot.due};
}

// A missing retrievability becomes a null QVariant, which equals only another missing one. The two
// snapshots are appended to the seven entry fields, making fifteen values in all.
QList<QVariant> entryList(const ReviewLogEntry &entry)
{
    return QList<QVariant> {entry.id,          entry.time,
                            entry.cardId,      int(entry.rating),
                            entry.elapsedDays, entry.retrievability ? QVariant(*entry.retrievability) : QVariant(),
                            entry.seconds}
    + snapshotList(entry.before) + snapshotList(entry.after);
}

// A card missing from a store gives an empty list, so a card known to only one of the stores shows
// up as a mismatch.
QList<QVariant> stateList(const std::optional<CardState> &state)
{
    if (!state)
        return {};
    return QList<QVariant> {state->cardId,       int(state->phase), state->due,   state->lastAnswer,
                            state->lastReviewId, state->answers,    state->lapses}
    + QList<QVariant> {state->memory.stability, state->memory.difficulty};
}

// Every row of `sql` as name → value maps.
QList<QVariantMap> rows(const QString &path, const QString &sql)
{
    QList<QVariantMap> all;
    withDatabase(path, [&](const QString &name) {
        QSqlQuery query(QSqlDatabase::database(name));
        // A query that fails returns no rows instead of failing the test here. The caller's row
        // count or column check is what catches it.
        if (!query.exec(sql))
            return;
        while (query.next()) {
            QVariantMap row;
            for (int i = 0; i < query.record().count(); ++i)
                row.insert(query.record().fieldName(i), query.value(i));
            all.append(row);
        }
    });
    return all;
}

// Statements run in order on one connection. A failing QVERIFY2 leaves the lambda at once, so the
// statements after it are not run and the failing one is named in the message.
void runStatements(const QString &path, const QStringList &statements)
{
    withDatabase(path, [&](const QString &name) {
        QSqlQuery query(QSqlDatabase::database(name));
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
    });
}

} // namespace

// 復習's cards and answers in the learner's record: the same plan as over
// the store in memory, each answer whole or not at all, with its quiz
// answer, and what the player reads with sqlite3.
class TestSqlReviewStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void thePlanGoesAsInMemoryAcrossDaysAndRestarts();
    void theViewsSpellOutEachAnswer();
    void anAnswerIsKeptWholeOrNotAtAll();
    void anEarlierRecordGainsTheReviews();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("record.sqlite")); }

    // Replaced in init before each test, so every test starts on a record file that does not exist
    // yet.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSqlReviewStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSqlReviewStore::thePlanGoesAsInMemoryAcrossDaysAndRestarts()
{
    // Three weeks of evenings that run past midnight and, some days, past
    // 04:00 (the clocks change on the night of 29–30 March), with the
    // program restarted every few days. Both levels' cards share the
    // record, as they share the store in memory; each plan must see only
    // its own.
    QDateTime now;
    // The store in memory lives through every restart, while the record is reopened from its file.
    // Only the record can lose state when the program restarts.
    MemoryReviewStore memory;
    auto record = std::make_unique<StudyRecord>(path());
    QVERIFY(record->isSaving());
    const std::array decks = {ReviewDeck(ReviewLevel::ReachMe, true, LookAlikes::window()),
                              ReviewDeck(ReviewLevel::Family, false, LookAlikes::window())};
    // Each TwinPlans holds a reference to the current record's store, so the plans must be dropped
    // before that record is replaced.
    std::vector<std::unique_ptr<TwinPlans>> plans;
    std::map<int, int> asked;
    int answers = 0;
    for (int day = 0; day < 21; ++day) {
        now = QDateTime(QDate(2025, 3, 20).addDays(day), QTime(21, 0));
        // Worked example: days 3, 7, 11, 15 and 19 reopen the record, which makes five restarts in
        // the 21 days.
        if (day % 4 == 3) {
            // The plans go with the record, as when the program ends.
            plans.clear();
            record = std::make_unique<StudyRecord>(path());
        }
        // Reached on day 0 and after each restart. New plans start from whatever the stores
        // already hold.
        if (plans.empty()) {
            for (const ReviewDeck &deck : decks)
                plans.push_back(std::make_unique<TwinPlans>(record->reviewStore(), memory, deck, &now));
        }
        // Odd days space answers 9 minutes apart and even days 3, so sessions of the same length
        // reach different times of night.
        const int minutesApart = day % 2 ? 9 : 3;
        for (const std::unique_ptr<TwinPlans> &plan : plans) {
            // A session for one level ends only when both schedulers agree that nothing is left.
            // Each step compares the card offered, the log id and the day's counts.
            for (;;) {
                const std::optional<ReviewScheduler::NextCard> next = plan->sql.next();
                const std::optional<ReviewScheduler::NextCard> expected = plan->memory.next();
                QCOMPARE(next.has_value(), expected.has_value());
                if (!next)
                    break;
                QCOMPARE(next->cardId, expected->cardId);
                QCOMPARE(next->kind, expected->kind);
                // `asked` counts each card's askings over all days and restarts. The
                // post-increment passes the count from before this asking.
                const Rating rating = answersRight(next->cardId, asked[next->cardId]++) ? Rating::Good : Rating::Again;
                const ReviewLogEntry stored = plan->sql.answer(next->cardId, rating, 4.25);
                // The ids must match too, so the record has to number its answers exactly as the
                // store in memory does.
                QCOMPARE(stored.id, plan->memory.answer(next->cardId, rating, 4.25).id);
                ++answers;
                // The clock moves only after both plans have answered, so both see the same time
                // for every answer.
                now = now.addSecs(60 * minutesApart);
                QCOMPARE(asList(plan->sql.todayCounts()), asList(plan->memory.todayCounts()));
            }
            QCOMPARE(plan->sql.forecast(), plan->memory.forecast());
        }
    }
    // Guards against a plan that offers almost nothing, which would let every comparison above
    // pass trivially.
    QVERIFY2(answers > 500, QByteArray::number(answers));

    // Card by card, and every answer, as the store in memory has them.
    int cards = 0;
    for (const ReviewDeck &deck : decks) {
        for (const ReviewCard &card : deck.cards()) {
            const std::optional<CardState> state = record->reviewStore().card(card.key.id());
            QCOMPARE(stateList(state), stateList(memory.card(card.key.id())));
            QList<QList<QVariant>> history;
            for (const ReviewLogEntry &entry : record->reviewStore().history(card.key.id()))
                history.append(entryList(entry));
            QList<QList<QVariant>> expected;
            for (const ReviewLogEntry &entry : memory.history(card.key.id()))
                expected.append(entryList(entry));
            QCOMPARE(history, expected);
            // Counts only the cards the record has a state for; cards never asked have none in
            // either store.
            cards += state.has_value();
        }
        QCOMPARE(record->reviewStore().phaseCounts(deck.range()), memory.phaseCounts(deck.range()));
    }
    QVERIFY(cards > 100);
    // The array is indexed by CardPhase, as the Review index below shows. Index 0 must be empty,
    // and the other three phases together must account for every stored card of that range.
    const std::array<int, 4> phases = record->reviewStore().phaseCounts(CardKey::range(ReviewLevel::ReachMe, true));
    QCOMPARE(phases[0], 0);
    QVERIFY(phases[std::size_t(CardPhase::Review)] > 0);
    QCOMPARE(phases[1] + phases[2] + phases[3],
             record->reviewStore().cardCount(CardKey::range(ReviewLevel::ReachMe, true)));
    // The cards the player keeps getting wrong, as the study map marks them.
    for (int lapses : {1, 2, 3})
        QCOMPARE(record->reviewStore().strugglingCards(lapses), memory.strugglingCards(lapses));
    // Raising the lapse threshold from 1 to 2 must leave strictly fewer cards, so the threshold
    // really filters.
    QVERIFY(record->reviewStore().strugglingCards(2).size() < record->reviewStore().strugglingCards(1).size());
}

void TestSqlReviewStore::theViewsSpellOutEachAnswer()
{
    // The milliseconds and UTC let the view's time text be checked exactly, including its ".123Z"
    // ending.
    QDateTime now(QDate(2024, 5, 6), QTime(7, 8, 9, 123), Qt::UTC);
    StudyRecord record(path());
    QSignalSpy quizAnswers(&record, &StudyRecord::quizAnswerAdded);
    // One look of the family level, and a reach-me card asked with its
    // stop numbers: 1-1-5 (U1) looks like 1-1-18 (W1).
    const CardKey look {ReviewLevel::Family, StopPattern {1, 1, 1}, false};
    const CardKey withStops {ReviewLevel::ReachMe, {1, 1, 5}, true};
    // Each plan is limited to its own range and has a single new card in its order.
    ReviewScheduler familyPlan(record.reviewStore(), CardKey::range(ReviewLevel::Family, false), {look.id()},
                               [&now] { return now; });
    ReviewScheduler reachMePlan(record.reviewStore(), CardKey::range(ReviewLevel::ReachMe, true), {withStops.id()},
                                [&now] { return now; });
    const ReviewLogEntry first = familyPlan.answer(look.id(), Rating::Good, 1.5, AskedOnReels {{1, 1, 1}, 0});
    // Two days later, so the lapse row shows elapsed_days 2 and carries a retrievability.
    now = now.addDays(2);
    const ReviewLogEntry second = familyPlan.answer(look.id(), Rating::Again, 3.25, AskedOnReels {{1, 1, 1}, 2});
    // This answer is given at the same moment as the lapse, as the third expected quiz row shows.
    const ReviewLogEntry stops = reachMePlan.answer(withStops.id(), Rating::Again, 7.0, AskedOnReels {{1, 1, 5}, 1});
    // Not asked on the reels: no quiz answer.
    reachMePlan.answer(withStops.id(), Rating::Good, 0.5);

    const QList<QVariantMap> reviews = rows(path(), QStringLiteral("SELECT * FROM reviews"));
    // Four rows: every answer is a review, including the last one, which was not asked on the
    // reels.
    QCOMPARE(reviews.size(), 4);
    const QStringList columns = {"time",
                                 "card",
                                 "level",
                                 "t1",
                                 "t2",
                                 "t3",
                                 "with_stops",
                                 "rating",
                                 "elapsed_days",
                                 "retrievability",
                                 "phase_before",
                                 "stability_before",
                                 "difficulty_before",
                                 "due_before",
                                 "phase_after",
                                 "stability_after",
                                 "difficulty_after",
                                 "due_after",
                                 "seconds"};
    // Exactly these nineteen columns, with none extra.
    QCOMPARE(reviews[0].keys().size(), columns.size());
    for (const QString &column : columns)
        QVERIFY2(reviews[0].contains(column), qPrintable(column));

    const QVariantMap &firstRow = reviews[0];
    QCOMPARE(firstRow["time"].toString(), QStringLiteral("2024-05-06T07:08:09.123Z"));
    QCOMPARE(firstRow["card"].toInt(), look.id());
    QCOMPARE(firstRow["level"].toString(), QStringLiteral("family"));
    QCOMPARE((QList<int> {firstRow["t1"].toInt(), firstRow["t2"].toInt(), firstRow["t3"].toInt()}),
             (QList<int> {1, 1, 1}));
    QCOMPARE(firstRow["with_stops"].toInt(), 0);
    QCOMPARE(firstRow["rating"].toString(), QStringLiteral("good"));
    QCOMPARE(firstRow["elapsed_days"].toInt(), 0);
    // A new card has no memory before its first answer, so every "before" value and the
    // retrievability are NULL.
    for (const char *empty : {"retrievability", "stability_before", "difficulty_before", "due_before"})
        QVERIFY2(firstRow[empty].isNull(), empty);
    QCOMPARE(firstRow["phase_before"].toString(), QStringLiteral("new"));
    QCOMPARE(firstRow["phase_after"].toString(), QStringLiteral("review"));
    QCOMPARE(firstRow["stability_after"].toDouble(), first.after.memory.stability);
    QCOMPARE(firstRow["difficulty_after"].toDouble(), first.after.memory.difficulty);
    // Due times are compared as ISO text, the form the view shows them in.
    QCOMPARE(firstRow["due_after"].toString(), first.after.due.toString(Qt::ISODate));
    QCOMPARE(firstRow["seconds"].toDouble(), 1.5);

    const QVariantMap &lapse = reviews[1];
    QCOMPARE(lapse["rating"].toString(), QStringLiteral("again"));
    QCOMPARE(lapse["elapsed_days"].toInt(), 2);
    QCOMPARE(lapse["retrievability"].toDouble(), *second.retrievability);
    QCOMPARE(lapse["phase_before"].toString(), QStringLiteral("review"));
    QCOMPARE(lapse["stability_before"].toDouble(), first.after.memory.stability);
    QCOMPARE(lapse["due_before"].toString(), first.after.due.toString(Qt::ISODate));
    QCOMPARE(lapse["phase_after"].toString(), QStringLiteral("relearning"));

    const QVariantMap &stopsRow = reviews[2];
    QCOMPARE(stopsRow["card"].toInt(), stops.cardId);
    QCOMPARE(stopsRow["level"].toString(), QStringLiteral("reach-me"));
    QCOMPARE((QList<int> {stopsRow["t1"].toInt(), stopsRow["t2"].toInt(), stopsRow["t3"].toInt()}),
             (QList<int> {1, 1, 5}));
    QCOMPARE(stopsRow["with_stops"].toInt(), 1);
    // A wrong first answer on a new card leaves it learning, whereas the same rating on a card in
    // review gave relearning above.
    QCOMPARE(stopsRow["phase_after"].toString(), QStringLiteral("learning"));

    // The three answers asked on the reels, as quiz answers too, told
    // to whoever shows them.
    const QList<QVariantMap> answers = rows(path(), QStringLiteral("SELECT * FROM quiz_answers"));
    QCOMPARE(answers.size(), 3);
    QCOMPARE(quizAnswers.size(), 3);
    // Columns in the order built below: time, stops, level, answer, correct, seconds. 7.0 seconds
    // reads back as "7".
    const QList<QStringList> expected = {
            {"2024-05-06T07:08:09.123Z", "1-1-1", "family", "W", "1", "1.5"},
            {"2024-05-08T07:08:09.123Z", "1-1-1", "family", "U", "0", "3.25"},
            {"2024-05-08T07:08:09.123Z", "1-1-5", "reach-me", "yes", "0", "7"},
    };
    for (int i = 0; i < 3; ++i) {
        const QVariantMap &row = answers[i];
        const QStringList got
                = {row["time"].toString(),
                   QStringLiteral("%1-%2-%3").arg(row["t1"].toInt()).arg(row["t2"].toInt()).arg(row["t3"].toInt()),
                   row["level"].toString(),
                   row["answer"].toString(),
                   row["correct"].toString(),
                   row["seconds"].toString()};
        QCOMPARE(got, expected[i]);
    }
    // And in the tallies and the day's counts, as any quiz answer.
    QCOMPARE(record.studyDays().back().answers, 2);
    // The reach-me answer on 1-1-5 is the only one tallied under U1: asked once, right zero times.
    QCOMPARE(record.quizTallies().at(MessageCode::U1), (AnswerTally {1, 0}));
}

void TestSqlReviewStore::anAnswerIsKeptWholeOrNotAtAll()
{
    QDateTime now(QDate(2024, 5, 6), QTime(12, 0), Qt::UTC);
    StudyRecord record(path());
    QSignalSpy problems(&record, &StudyRecord::problemFound);
    const CardKey card {ReviewLevel::ReachMe, StopPattern {1, 1, 1}, false};
    ReviewScheduler plan(record.reviewStore(), CardKey::range(ReviewLevel::ReachMe, false), {card.id()},
                         [&now] { return now; });
    // The first answer goes through whole, so the failure below can only come from the trigger.
    QVERIFY(plan.answer(card.id(), Rating::Good, 1.0, AskedOnReels {{1, 1, 1}, 1}).id > 0);

    // The last step of the next answer, its quiz answer, fails.
    runStatements(path(),
                  {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON quiz_answer_log "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    // Taken before the failing answer, so it can be checked that nothing of that answer remains.
    const std::optional<CardState> before = record.reviewStore().card(card.id());
    now = now.addDays(3);
    // An id of 0 is how a failed answer is reported.
    QCOMPARE(plan.answer(card.id(), Rating::Again, 2.0, AskedOnReels {{1, 1, 1}, 0}).id, 0);
    QCOMPARE(problems.size(), 1);
    QVERIFY(!record.isSaving());
    // Card state, log, review row and quiz row all stay as they were, so the earlier steps of the
    // answer were undone together with the refused quiz row.
    QCOMPARE(stateList(record.reviewStore().card(card.id())), stateList(before));
    QCOMPARE(record.reviewStore().history(card.id()).size(), 1);
    QCOMPARE(rows(path(), QStringLiteral("SELECT * FROM reviews")).size(), 1);
    QCOMPARE(rows(path(), QStringLiteral("SELECT * FROM quiz_answers")).size(), 1);
    // Still due: the plan asks it again.
    QCOMPARE(plan.next()->cardId, card.id());

    runStatements(path(), {QStringLiteral("DROP TRIGGER refuse")});
    // The same answer, repeated once the obstacle is gone, is kept, and saving resumes.
    QVERIFY(plan.answer(card.id(), Rating::Again, 2.0, AskedOnReels {{1, 1, 1}, 0}).id > 0);
    QVERIFY(record.isSaving());
    QCOMPARE(record.reviewStore().history(card.id()).size(), 2);
    // Recovering reports no new problem.
    QCOMPARE(problems.size(), 1);
}

void TestSqlReviewStore::anEarlierRecordGainsTheReviews()
{
    // A record as the version before 復習 left it, with a judgement in it.
    QStringList earlier;
    // Only the first migration's statements, and user_version 1 marks the file as having that
    // schema.
    for (QLatin1StringView statement : recordschema::migrations().front())
        earlier.append(statement);
    earlier.append(QStringLiteral("PRAGMA user_version = 1"));
    earlier.append(QStringLiteral("INSERT INTO judgement_log (time, t1, t2, t3, code, cause, quiz, concealed, "
                                  "history_seq) VALUES ('2024-05-06T07:08:09.123Z', 1, 1, 1, 'W9', 'step', 0, 0, 1)"));
    runStatements(path(), earlier);

    QDateTime now(QDate(2024, 5, 7), QTime(12, 0), Qt::UTC);
    {
        StudyRecord record(path());
        QVERIFY(record.isSaving());
        QVERIFY(record.problem().isEmpty());
        QCOMPARE(record.historyCount(), 1);
        // Card 0 is the only new card, so the plan can answer it at once.
        ReviewScheduler plan(record.reviewStore(), CardKey::range(ReviewLevel::ReachMe, false), {0},
                             [&now] { return now; });
        QVERIFY(plan.answer(0, Rating::Good, 1.0).id > 0);
    }
    // Opening the record migrated the file to the current version, keeps the old judgement and
    // adds the new review.
    QCOMPARE(queryValue(path(), QStringLiteral("PRAGMA user_version")).toInt(), recordschema::currentVersion());
    QCOMPARE(queryValue(path(), QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 1);
    QCOMPARE(queryValue(path(), QStringLiteral("SELECT count(*) FROM history")).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestSqlReviewStore)
#include "tst_sqlreviewstore.moc"
