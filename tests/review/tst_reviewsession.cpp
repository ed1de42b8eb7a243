// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "manualclock.h"

#include "review/lookalikes.h"
#include "review/memoryreviewstore.h"
#include "review/reviewdeck.h"
#include "review/reviewsession.h"

#include <QTest>

#include <map>

using namespace sorvex;

namespace {

// A player who answers the same card the same way however the sittings
// fall: right unless the card's id and the times it was asked say wrong.
struct ScriptedPlayer
{
    std::map<int, int> asked;

    int answerTo(const ReviewQuestion &question, const ReviewCard &card)
    {
        const int times = asked[question.cardId]++;
        const bool wrong = (question.cardId + times) % 4 == 0;
        return wrong ? (card.answer == 0 ? 1 : 0) : card.answer;
    }
};

// A deck with its plan and a clock; a session is opened on it when needed.
struct Study
{
    Study(ReviewLevel level, bool withLookAlikes)
        : deck(level, withLookAlikes, LookAlikes::window())
        , scheduler(store, deck.range(), deck.newCardOrder(), time.clock())
    {
        time.set(2025, 1, 10, 20);
    }

    ManualClock time;
    MemoryReviewStore store;
    ReviewDeck deck;
    ReviewScheduler scheduler;
};

// The next question; the next day's first when today's plan is done.
ReviewQuestion nextOnSomeDay(Study &study, ReviewSession &session)
{
    for (;;) {
        if (const std::optional<ReviewQuestion> question = session.nextQuestion())
            return *question;
        study.time.now = study.time.now.addDays(1);
    }
}

// Every answer stored: its card and rating by its id.
std::map<qint64, std::pair<int, Rating>> answersIn(const MemoryReviewStore &store, const ReviewDeck &deck)
{
    std::map<qint64, std::pair<int, Rating>> answers;
    for (const ReviewCard &card : deck.cards()) {
        for (const ReviewLogEntry &entry : store.history(card.key.id()))
            answers[entry.id] = {entry.cardId, entry.rating};
    }
    return answers;
}

} // namespace

// Sittings of 復習 over a real deck: what the reels show, what an answer
// stores, and stopping at any point.
class TestReviewSession : public QObject
{
    Q_OBJECT

private slots:
    void neverAsksWhatTheReelsCannotDecide_data();
    void neverAsksWhatTheReelsCannotDecide();
    void lookAlikesAreAskedWithTheirStops();
    void anAnswerIsJudgedTimedAndStoredAtOnce();
    void stoppedAndResumedAtAnyPointLosesNothing();
};

void TestReviewSession::neverAsksWhatTheReelsCannotDecide_data()
{
    QTest::addColumn<ReviewLevel>("level");
    QTest::newRow("yes/no") << ReviewLevel::ReachMe;
    QTest::newRow("family") << ReviewLevel::Family;
}

void TestReviewSession::neverAsksWhatTheReelsCannotDecide()
{
    // 10 000 questions over the days, due, new and wrong ones alike.
    QFETCH(ReviewLevel, level);
    Study study(level, false);
    ReviewSession session(study.scheduler, study.deck, 7);
    ScriptedPlayer player;
    std::map<ReviewScheduler::Kind, int> kinds;
    for (int drawn = 0; drawn < 10000; ++drawn) {
        const ReviewQuestion question = nextOnSomeDay(study, session);
        ++kinds[question.kind];
        const ReviewCard *card = study.deck.card(question.cardId);
        QVERIFY(card);
        QVERIFY(!question.showsStops);
        QVERIFY(LookAlikes::window().decides(question.pattern, level));
        QCOMPARE(answerOf(question.pattern, level), card->answer);
        QVERIFY(session.answer(player.answerTo(question, *card)).has_value());
    }
    QVERIFY(kinds[ReviewScheduler::Kind::Again] > 0);
    QVERIFY(kinds[ReviewScheduler::Kind::Due] > kinds[ReviewScheduler::Kind::New]);
}

void TestReviewSession::lookAlikesAreAskedWithTheirStops()
{
    Study study(ReviewLevel::ReachMe, true);
    ReviewSession session(study.scheduler, study.deck, 7);
    int withStops = 0;
    for (int drawn = 0; drawn < 3000; ++drawn) {
        const ReviewQuestion question = nextOnSomeDay(study, session);
        QCOMPARE(question.showsStops, !LookAlikes::window().decides(question.pattern, ReviewLevel::ReachMe));
        withStops += question.showsStops;
        session.answer(study.deck.card(question.cardId)->answer);
    }
    QVERIFY(withStops > 0);
}

void TestReviewSession::anAnswerIsJudgedTimedAndStoredAtOnce()
{
    Study study(ReviewLevel::Family, false);
    ReviewSession session(study.scheduler, study.deck, 1);
    QVERIFY(!session.answer(0));
    QCOMPARE(study.scheduler.todayCounts().done, 0);

    const ReviewQuestion first = *session.nextQuestion();
    QCOMPARE(session.currentQuestion()->cardId, first.cardId);
    study.time.now = study.time.now.addMSecs(2500);
    const int right = study.deck.card(first.cardId)->answer;
    QCOMPARE(session.answer(right), std::optional<bool>(true));
    QVERIFY(!session.currentQuestion());
    QVERIFY(!session.answer(right));

    const ReviewQuestion second = *session.nextQuestion();
    const int wrong = (study.deck.card(second.cardId)->answer + 1) % 4;
    QCOMPARE(session.answer(wrong), std::optional<bool>(false));

    const QList<ReviewLogEntry> firstHistory = study.store.history(first.cardId);
    QCOMPARE(firstHistory.size(), 1);
    QCOMPARE(firstHistory.front().rating, Rating::Good);
    QCOMPARE(firstHistory.front().seconds, 2.5);
    QCOMPARE(firstHistory.front().time, study.time.now.toUTC());
    QCOMPARE(study.store.history(second.cardId).front().rating, Rating::Again);
    QCOMPARE(study.scheduler.todayCounts().done, 2);
}

void TestReviewSession::stoppedAndResumedAtAnyPointLosesNothing()
{
    // The same player over 20 days, once in one sitting a day and once
    // stopping after every few answers, sometimes with a question left
    // open: every answer is kept, and the plan goes on where it stopped.
    Study whole(ReviewLevel::ReachMe, false);
    Study broken(ReviewLevel::ReachMe, false);
    ScriptedPlayer wholePlayer;
    ScriptedPlayer brokenPlayer;
    int sittings = 0;
    int leftOpen = 0;
    for (int day = 0; day < 20; ++day) {
        ReviewSession session(whole.scheduler, whole.deck, 3);
        while (const std::optional<ReviewQuestion> question = session.nextQuestion())
            session.answer(wholePlayer.answerTo(*question, *whole.deck.card(question->cardId)));

        for (bool done = false; !done;) {
            ReviewSession sitting(broken.scheduler, broken.deck, quint32(sittings));
            ++sittings;
            const int length = sittings % 5;
            for (int asked = 0;; ++asked) {
                const std::optional<ReviewQuestion> question = sitting.nextQuestion();
                if (!question) {
                    done = true;
                    break;
                }
                if (asked == length) {
                    // Stopped with the question on the reels: it comes
                    // first in the next sitting.
                    ++leftOpen;
                    ReviewSession next(broken.scheduler, broken.deck, 99);
                    QCOMPARE(next.nextQuestion()->cardId, question->cardId);
                    break;
                }
                sitting.answer(brokenPlayer.answerTo(*question, *broken.deck.card(question->cardId)));
            }
        }
        whole.time.now = whole.time.now.addDays(1);
        broken.time.now = broken.time.now.addDays(1);
    }
    QVERIFY(leftOpen > 50);
    const auto answers = answersIn(whole.store, whole.deck);
    QVERIFY(answers.size() > 400);
    QVERIFY(answersIn(broken.store, broken.deck) == answers);
    for (const ReviewCard &card : whole.deck.cards()) {
        const std::optional<CardState> a = whole.store.card(card.key.id());
        const std::optional<CardState> b = broken.store.card(card.key.id());
        QCOMPARE(a.has_value(), b.has_value());
        if (a) {
            QCOMPARE(b->due, a->due);
            QCOMPARE(b->memory.stability, a->memory.stability);
            QCOMPARE(b->memory.difficulty, a->memory.difficulty);
        }
    }
}

QTEST_APPLESS_MAIN(TestReviewSession)
#include "tst_reviewsession.moc"
