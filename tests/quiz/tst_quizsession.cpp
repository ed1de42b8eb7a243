/*
 * Tests QuizSession, which draws three-stop patterns from a seed as quiz questions and keeps the
 * score, by calling nextQuestion, then either answering or dropping each question, and checking
 * what it draws next. The helpers in the anonymous namespace work out each question's code with
 * cellCode and pass it in with every answer, so the session is told the code the machine would
 * judge. The tests keep the order nextQuestion, then one answer or dropQuestion. An answer with no
 * open question, or for the other level, returns nullopt and is not counted. Data-driven slots
 * repeat the checks over several left indexes and both levels.
 */
#include "quiz/rules/quizsession.h"

#include "judge/subtables.h"
#include "review/lookalikes.h"

#include <QTest>

using namespace sorvex;

namespace {

// A pattern is lit when isWin holds for its code, and the tests take that as the right yes/no
// answer.
bool isLit(const StopPattern &pattern)
{
    return isWin(cellCode(pattern.t1, pattern.t2, pattern.t3));
}

QList<int> asList(const StopPattern &pattern)
{
    return {pattern.t1, pattern.t2, pattern.t3};
}

// The code the machine would judge for the open question.
MessageCode judgedCode(const QuizSession &session)
{
    const std::optional<StopPattern> question = session.currentQuestion();
    // Falls back to W1 when no question is open, so the helpers can still be called then;
    // answersOnlyForAnOpenQuestionOfTheRightLevel expects nullopt in that case.
    return question ? cellCode(question->t1, question->t2, question->t3) : MessageCode::W1;
}

std::optional<bool> answerReachMe(QuizSession &session, bool reachMe)
{
    return session.answerReachMe(reachMe, judgedCode(session));
}

std::optional<bool> answerFamily(QuizSession &session, CodeFamily family)
{
    return session.answerFamily(family, judgedCode(session));
}

} // namespace

// Drawing questions and keeping the score of a quiz run.
class TestQuizSession : public QObject
{
    Q_OBJECT

private slots:
    void aSeedGivesTheSameRunAgain();
    void halfTheQuestionsLightTheLamp_data();
    void halfTheQuestionsLightTheLamp();
    void noPatternTwiceInARow();
    void aLeftIndexLimitsTheQuestions();
    void onlyWhatTheReelsDecideByDefault_data();
    void onlyWhatTheReelsDecideByDefault();
    void lookAlikesAreAskedWithTheirStops_data();
    void lookAlikesAreAskedWithTheirStops();
    void aWrongAnswerComesBackWithinFive();
    void aDroppedRepeatComesBackWithinFive();
    void neverTwiceInARowAfterADrop();
    void scoreAndStreakAfterAScriptedRun();
    void familyQuestions_data();
    void familyQuestions();
    void answersOnlyForAnOpenQuestionOfTheRightLevel();
};

void TestQuizSession::aSeedGivesTheSameRunAgain()
{
    QuizSession first(20261210, QuizLevel::ReachMe);
    QuizSession again(20261210, QuizLevel::ReachMe);
    QuizSession other(7, QuizLevel::ReachMe);
    int differences = 0;
    // Each round draws from all three sessions before any is answered, so the two with the same
    // seed stay in step. Requiring more than 40 of 50 draws to differ shows that another seed
    // gives another run, without demanding that every draw differs.
    for (int i = 0; i < 50; ++i) {
        const StopPattern a = first.nextQuestion();
        QCOMPARE(asList(again.nextQuestion()), asList(a));
        differences += asList(other.nextQuestion()) != asList(a);
        // Answered alike, so that reviews come back alike too.
        answerReachMe(first, i % 3 == 0);
        answerReachMe(again, i % 3 == 0);
        answerReachMe(other, i % 3 == 0);
    }
    QVERIFY(differences > 40);
}

void TestQuizSession::halfTheQuestionsLightTheLamp_data()
{
    QTest::addColumn<int>("leftIndex");
    QTest::newRow("all left stops") << 0;
    QTest::newRow("left stop 1") << 1;
    QTest::newRow("left stop 14") << 14;
}

void TestQuizSession::halfTheQuestionsLightTheLamp()
{
    QFETCH(int, leftIndex);
    // Left index 0 draws from all left stops, while 1 and 14 pin t1 to that stop, as
    // aLeftIndexLimitsTheQuestions checks for 21.
    QuizSession session(99, QuizLevel::ReachMe, leftIndex);
    int lit = 0;
    for (int i = 0; i < 1000; ++i) {
        lit += isLit(session.nextQuestion());
        // Every question is answered right, so no wrong-answer repeats enter the count and lit
        // reflects fresh draws only.
        answerReachMe(session, isLit(*session.currentQuestion()));
    }
    // A fair coin gives 500 ± 50 in all but one run of a thousand or so.
    QVERIFY2(lit > 450 && lit < 550, qPrintable(QString::number(lit)));
}

void TestQuizSession::noPatternTwiceInARow()
{
    // Left stop 1 with a small lit pool makes repeats likely if unguarded.
    QuizSession session(5, QuizLevel::ReachMe, 1);
    QList<int> previous;
    for (int i = 0; i < 1000; ++i) {
        const QList<int> drawn = asList(session.nextQuestion());
        QVERIFY2(drawn != previous, qPrintable(QStringLiteral("question %1").arg(i + 1)));
        previous = drawn;
        // Says yes on even rounds and no on odd ones whatever the pattern, so about half the
        // answers are wrong and repeats fall due among the fresh draws.
        answerReachMe(session, i % 2 == 0);
    }
}

void TestQuizSession::aLeftIndexLimitsTheQuestions()
{
    // At family level with left stop 21, every draw must keep t1 at 21, including repeats brought
    // back by the constant N answer.
    QuizSession session(3, QuizLevel::Family, 21);
    QCOMPARE(session.leftIndex(), 21);
    for (int i = 0; i < 200; ++i) {
        QCOMPARE(session.nextQuestion().t1, 21);
        answerFamily(session, CodeFamily::N);
    }
}

void TestQuizSession::onlyWhatTheReelsDecideByDefault_data()
{
    QTest::addColumn<QuizLevel>("level");
    QTest::addColumn<int>("leftIndex");
    QTest::newRow("yes/no") << QuizLevel::ReachMe << 0;
    QTest::newRow("family") << QuizLevel::Family << 0;
    // Left stops 3, 8, 16 and 19 look alike: 175 of each one's 441
    // patterns (213 for the family) are traps.
    QTest::newRow("yes/no, left stop 3") << QuizLevel::ReachMe << 3;
    QTest::newRow("family, left stop 16") << QuizLevel::Family << 16;
}

void TestQuizSession::onlyWhatTheReelsDecideByDefault()
{
    QFETCH(QuizLevel, level);
    QFETCH(int, leftIndex);
    QuizSession session(2026, level, leftIndex);
    // With no fourth constructor argument look-alikes are off, so every question must be one that
    // LookAlikes::window() decides for this level, and none may show its stops.
    QVERIFY(!session.withLookAlikes());
    int lit = 0;
    for (int i = 0; i < 10000; ++i) {
        const StopPattern question = session.nextQuestion();
        QVERIFY2(LookAlikes::window().decides(question, level), qPrintable(QStringLiteral("question %1").arg(i + 1)));
        QVERIFY(!session.currentShowsStops());
        lit += isLit(question);
        // Every fourth wrong, so that repeats are drawn too.
        if (level == QuizLevel::ReachMe)
            answerReachMe(session, isLit(question) == (i % 4 != 0));
        else
            answerFamily(session, i % 4 ? familyOf(judgedCode(session)) : CodeFamily::N);
    }
    // Still about half lit.
    QVERIFY2(lit > 4500 && lit < 5500, qPrintable(QString::number(lit)));
}

void TestQuizSession::lookAlikesAreAskedWithTheirStops_data()
{
    QTest::addColumn<QuizLevel>("level");
    QTest::newRow("yes/no") << QuizLevel::ReachMe;
    QTest::newRow("family") << QuizLevel::Family;
}

void TestQuizSession::lookAlikesAreAskedWithTheirStops()
{
    QFETCH(QuizLevel, level);
    // The fourth argument turns look-alikes on for left stop 3. Questions the window does not
    // decide are then asked too, and currentShowsStops must flag exactly those.
    QuizSession session(2026, level, 3, true);
    int withStops = 0;
    for (int i = 0; i < 2000; ++i) {
        const StopPattern question = session.nextQuestion();
        QCOMPARE(session.currentShowsStops(), !LookAlikes::window().decides(question, level));
        withStops += session.currentShowsStops();
        // Dropping instead of answering keeps the score and the repeats out of this test. After
        // the last drop no question is open, so currentShowsStops is false at the end.
        session.dropQuestion();
    }
    // Over 2000 draws more than 100 must show their stops, which proves look-alikes really are
    // drawn.
    QVERIFY2(withStops > 100, qPrintable(QString::number(withStops)));
    QVERIFY(!session.currentShowsStops());
}

void TestQuizSession::aWrongAnswerComesBackWithinFive()
{
    QuizSession session(11, QuizLevel::ReachMe);
    for (int round = 0; round < 20; ++round) {
        const StopPattern missed = session.nextQuestion();
        // Answering the opposite of isLit is always wrong, and the returned false confirms that
        // the session judged it so.
        QCOMPARE(answerReachMe(session, !isLit(missed)), std::optional<bool>(false));
        bool cameBack = false;
        // The following questions are answered right, so only the missed pattern is due to come
        // back. The loop stops as soon as it returns, and it gets at most five tries.
        for (int i = 1; i <= 5 && !cameBack; ++i) {
            const StopPattern next = session.nextQuestion();
            cameBack = asList(next) == asList(missed);
            answerReachMe(session, isLit(next));
        }
        QVERIFY2(cameBack, qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TestQuizSession::aDroppedRepeatComesBackWithinFive()
{
    // Seed 11 asks its first wrong answer again as question 3; a player who
    // spins the reels then drops it, and it must still come back.
    QuizSession session(11, QuizLevel::ReachMe);
    const StopPattern missed = session.nextQuestion();
    QCOMPARE(answerReachMe(session, !isLit(missed)), std::optional<bool>(false));
    StopPattern repeat {};
    // Fresh questions in between are answered right, but the repeat is left open. For seed 11 the
    // repeat is the second draw after the miss, as the check below confirms.
    for (int i = 0; i < 2; ++i) {
        repeat = session.nextQuestion();
        if (asList(repeat) != asList(missed))
            answerReachMe(session, isLit(repeat));
    }
    QCOMPARE(asList(repeat), asList(missed));
    // Dropping the repeat must not take it out of review: it is still expected within the next
    // five questions.
    session.dropQuestion();
    bool cameBack = false;
    for (int i = 1; i <= 5 && !cameBack; ++i) {
        const StopPattern next = session.nextQuestion();
        cameBack = asList(next) == asList(missed);
        answerReachMe(session, isLit(next));
    }
    QVERIFY(cameBack);
}

void TestQuizSession::neverTwiceInARowAfterADrop()
{
    // Wrong answers and dropped questions, mixed, so that repeats fall due
    // right after the same pattern was asked.
    QuizSession session(3, QuizLevel::ReachMe, 21);
    // Empty until the first draw, so the first question has nothing to compare against.
    std::optional<StopPattern> previous;
    for (int i = 0; i < 3000; ++i) {
        const StopPattern question = session.nextQuestion();
        if (previous)
            QVERIFY2(asList(question) != asList(*previous), qPrintable(QString::number(i)));
        previous = question;
        // Cycles wrong, drop, right. A wrong answer schedules a repeat and the following drop can
        // leave it due at once, right after that same pattern was asked; nextQuestion must still
        // not give the same pattern twice in a row.
        switch (i % 3) {
        case 0:
            answerReachMe(session, !isLit(question));
            break;
        case 1:
            session.dropQuestion();
            break;
        default:
            answerReachMe(session, isLit(question));
        }
    }
}

void TestQuizSession::scoreAndStreakAfterAScriptedRun()
{
    QuizSession session(42, QuizLevel::ReachMe);
    // right, right, wrong, right: a streak of one after four answers.
    const bool answersRight[] = {true, true, false, true};
    // Prepending keeps the latest miss first. With a single wrong answer, that one pattern is all
    // it holds.
    QList<QList<int>> wrong;
    for (bool right : answersRight) {
        const StopPattern question = session.nextQuestion();
        // right == isLit answers yes to a lit pattern when right is true and the opposite when it
        // is false, so the returned flag must equal right.
        QCOMPARE(answerReachMe(session, right == isLit(question)), std::optional<bool>(right));
        if (!right)
            wrong.prepend(asList(question));
    }
    QCOMPARE(session.score().asked, 4);
    QCOMPARE(session.score().right, 3);
    // Trace: the streak goes 1, 2, then 0 after the wrong answer, then 1.
    QCOMPARE(session.streak(), 1);
    QCOMPARE(session.wrongAnswers().size(), 1);
    QCOMPARE(asList(session.wrongAnswers().first()), wrong.first());
}

void TestQuizSession::familyQuestions_data()
{
    QTest::addColumn<int>("t1");
    QTest::addColumn<int>("t2");
    QTest::addColumn<int>("t3");
    QTest::addColumn<int>("family");
    // (1, 1, 1) W9, (3, 1, 4) P1, (21, 17, 13) U14, (1, 14, 3) N1.
    QTest::newRow("W") << 1 << 1 << 1 << int(CodeFamily::W);
    QTest::newRow("P") << 3 << 1 << 4 << int(CodeFamily::P);
    QTest::newRow("U") << 21 << 17 << 13 << int(CodeFamily::U);
    QTest::newRow("N") << 1 << 14 << 3 << int(CodeFamily::N);
}

void TestQuizSession::familyQuestions()
{
    QFETCH(int, t1);
    QFETCH(int, t2);
    QFETCH(int, t3);
    QFETCH(int, family);
    // Only this check uses the row's stops. The session part below runs the same way for every
    // row.
    QCOMPARE(int(familyOf(cellCode(t1, t2, t3))), family);
    // Every family is right for its own code and wrong for the other three.
    QuizSession session(1, QuizLevel::Family);
    // Casting 0..3 to CodeFamily tries W, P, U and N once each, one per fresh question. Each
    // answer must be right only when it matches that question's family.
    for (int answer = 0; answer < 4; ++answer) {
        const StopPattern question = session.nextQuestion();
        const int right = int(familyOf(cellCode(question.t1, question.t2, question.t3)));
        QCOMPARE(answerFamily(session, CodeFamily(answer)), std::optional<bool>(answer == right));
    }
}

void TestQuizSession::answersOnlyForAnOpenQuestionOfTheRightLevel()
{
    QuizSession session(1, QuizLevel::ReachMe);
    // No question has been drawn yet, so the answer is refused.
    QCOMPARE(answerReachMe(session, true), std::nullopt);
    session.nextQuestion();
    // A family answer to a reach-me session is refused and leaves the question open, which is why
    // the next line still gets a value.
    QCOMPARE(answerFamily(session, CodeFamily::W), std::nullopt);
    QVERIFY(answerReachMe(session, true).has_value());
    // The first answer closed the question, so a second one is refused and asked stays at 1.
    QCOMPARE(answerReachMe(session, true), std::nullopt);
    QCOMPARE(session.score().asked, 1);
}

QTEST_GUILESS_MAIN(TestQuizSession)
#include "tst_quizsession.moc"
