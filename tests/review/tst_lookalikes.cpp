// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/cardkey.h"
#include "review/lookalikes.h"
#include "review/reviewdeck.h"

#include "judge/subtables.h"

#include <QTest>

#include <set>

using namespace sorvex;

namespace {

// Labels a pattern as "t1-t2-t3 " followed by the codeName of its cellCode, so the checks compare
// plain text and a failing QCOMPARE prints readable patterns instead of struct contents.
QString named(const StopPattern &pattern)
{
    return QStringLiteral("%1-%2-%3 %4")
            .arg(pattern.t1)
            .arg(pattern.t2)
            .arg(pattern.t3)
            .arg(QLatin1String(codeName(cellCode(pattern.t1, pattern.t2, pattern.t3))));
}

// Keeps the input order, so comparing two name lists also checks that alikes returns its patterns
// in the same order as the expected list.
QStringList namesOf(const QList<StopPattern> &patterns)
{
    QStringList names;
    for (const StopPattern &pattern : patterns)
        names.append(named(pattern));
    return names;
}

// Adds up the sizes of all groups. figures uses it to check that the groups together hold 9261
// patterns, and that the ambiguous groups hold as many patterns as decides rejects.
int patternsIn(const QList<QList<StopPattern>> &groups)
{
    int count = 0;
    for (const QList<StopPattern> &group : groups)
        count += int(group.size());
    return count;
}

// Only checks one direction: b's name appears in the list alikes returns for a.
// sameLookDifferentAnswer calls it both ways round to show the grouping is symmetric.
bool inGroupOf(const LookAlikes &lookAlikes, const StopPattern &a, const StopPattern &b)
{
    return namesOf(lookAlikes.alikes(a)).contains(named(b));
}

} // namespace

// Which patterns look alike on the reels, from the strips and the tables,
// and the decks of cards built on them.
class TestLookAlikes : public QObject
{
    Q_OBJECT

private slots:
    void stopsThatLookAlikeOnOneReel_data();
    void stopsThatLookAlikeOnOneReel();
    void figures_data();
    void figures();
    void sameLookDifferentAnswer_data();
    void sameLookDifferentAnswer();
    void aFamilyQuestionHasEveryTrapOfAYesNoOne();
    void theDefaultDeckAsksOnlyWhatTheReelsDecide_data();
    void theDefaultDeckAsksOnlyWhatTheReelsDecide();
    void cardIdsStayAcrossTheOptionAndRoundTrip();
};

void TestLookAlikes::stopsThatLookAlikeOnOneReel_data()
{
    QTest::addColumn<StopPattern>("pattern");
    QTest::addColumn<QList<StopPattern>>("alikes");
    // Left 1, middle 1 and right 6 look like no other stop of their reel.
    QTest::newRow("left 2/7") << StopPattern {2, 1, 6} << QList<StopPattern> {{2, 1, 6}, {7, 1, 6}};
    // The queried pattern need not come first. Asking for 16 returns all four stops in ascending
    // order, with the asked pattern included among them.
    QTest::newRow("left 3/8/16/19") << StopPattern {16, 1, 6}
                                    << QList<StopPattern> {{3, 1, 6}, {8, 1, 6}, {16, 1, 6}, {19, 1, 6}};
    QTest::newRow("left 9/17") << StopPattern {9, 1, 6} << QList<StopPattern> {{9, 1, 6}, {17, 1, 6}};
    QTest::newRow("middle 2/13") << StopPattern {1, 13, 6} << QList<StopPattern> {{1, 2, 6}, {1, 13, 6}};
    QTest::newRow("middle 5/18") << StopPattern {1, 5, 6} << QList<StopPattern> {{1, 5, 6}, {1, 18, 6}};
    QTest::newRow("middle 14/19") << StopPattern {1, 14, 6} << QList<StopPattern> {{1, 14, 6}, {1, 19, 6}};
    QTest::newRow("right 1/14") << StopPattern {1, 1, 1} << QList<StopPattern> {{1, 1, 1}, {1, 1, 14}};
    QTest::newRow("right 2/15/19") << StopPattern {1, 1, 19} << QList<StopPattern> {{1, 1, 2}, {1, 1, 15}, {1, 1, 19}};
    QTest::newRow("right 3/16") << StopPattern {1, 1, 3} << QList<StopPattern> {{1, 1, 3}, {1, 1, 16}};
    QTest::newRow("right 4/17") << StopPattern {1, 1, 4} << QList<StopPattern> {{1, 1, 4}, {1, 1, 17}};
    QTest::newRow("right 5/18") << StopPattern {1, 1, 5} << QList<StopPattern> {{1, 1, 5}, {1, 1, 18}};
    // A pattern with no look-alike still gets a one-element group that holds itself, never an
    // empty list.
    QTest::newRow("one of a kind") << StopPattern {1, 1, 6} << QList<StopPattern> {{1, 1, 6}};
}

void TestLookAlikes::stopsThatLookAlikeOnOneReel()
{
    QFETCH(StopPattern, pattern);
    QFETCH(QList<StopPattern>, alikes);
    // window() is the shared window-row instance that the other tests and the decks also use.
    QCOMPARE(namesOf(LookAlikes::window().alikes(pattern)), namesOf(alikes));
}

void TestLookAlikes::figures_data()
{
    QTest::addColumn<LookAlikes::Rows>("rows");
    QTest::addColumn<ReviewLevel>("level");
    // sharedPatterns counts the patterns in groups of two or more. The two ambiguous columns count
    // only groups whose members give different answers at the level.
    QTest::addColumn<int>("sharedPatterns");
    QTest::addColumn<int>("ambiguousGroups");
    QTest::addColumn<int>("ambiguousPatterns");
    // Read aloud, 7311 of the 9261 patterns sound like another, and in 161
    // groups (887 patterns) the yes/no answer differs.
    QTest::newRow("window, yes/no") << LookAlikes::Rows::Window << ReviewLevel::ReachMe << 7311 << 161 << 887;
    // The shared count is the same at both levels because grouping depends only on the rows. Only
    // which groups disagree changes, and here there are 184 groups instead of 161.
    QTest::newRow("window, family") << LookAlikes::Rows::Window << ReviewLevel::Family << 7311 << 184 << 1039;
    // With the rows outside the window, 14 patterns in 7 pairs.
    QTest::newRow("outer rows, yes/no") << LookAlikes::Rows::WithOuterRows << ReviewLevel::ReachMe << 2646 << 7 << 14;
    QTest::newRow("outer rows, family") << LookAlikes::Rows::WithOuterRows << ReviewLevel::Family << 2646 << 7 << 14;
}

void TestLookAlikes::figures()
{
    QFETCH(LookAlikes::Rows, rows);
    QFETCH(ReviewLevel, level);
    QFETCH(int, sharedPatterns);
    QFETCH(int, ambiguousGroups);
    QFETCH(int, ambiguousPatterns);
    const LookAlikes lookAlikes(rows);
    const QList<QList<StopPattern>> groups = lookAlikes.groups();
    // Every pattern must fall into some group, including the one-of-a-kind groups of size one.
    QCOMPARE(patternsIn(groups), 9261);
    int shared = 0;
    int undecided = 0;
    for (const QList<StopPattern> &group : groups) {
        // Size-one groups are left out, so for the window 9261 − 7311 = 1950 patterns have no
        // look-alike.
        if (group.size() > 1)
            shared += int(group.size());
        for (const StopPattern &pattern : group)
            undecided += !lookAlikes.decides(pattern, level);
    }
    QCOMPARE(shared, sharedPatterns);
    const QList<QList<StopPattern>> ambiguous = lookAlikes.ambiguousGroups(level);
    QCOMPARE(int(ambiguous.size()), ambiguousGroups);
    QCOMPARE(patternsIn(ambiguous), ambiguousPatterns);
    // Together with the size check above, this ties decides to the groups. The number of patterns
    // decides rejects must equal the number of patterns in the ambiguous groups.
    QCOMPARE(undecided, ambiguousPatterns);
    for (const QList<StopPattern> &group : ambiguous) {
        std::set<int> answers;
        for (const StopPattern &pattern : group)
            answers.insert(answerOf(pattern, level));
        // An ambiguous group must hold at least two distinct answers. If not, the failure message
        // lists the group's patterns.
        QVERIFY2(answers.size() > 1, qPrintable(namesOf(group).join(QLatin1String(", "))));
    }
}

void TestLookAlikes::sameLookDifferentAnswer_data()
{
    QTest::addColumn<LookAlikes::Rows>("rows");
    QTest::addColumn<StopPattern>("a");
    QTest::addColumn<StopPattern>("b");
    QTest::newRow("1-1-5 U1 and 1-1-18 W1")
            << LookAlikes::Rows::Window << StopPattern {1, 1, 5} << StopPattern {1, 1, 18};
    QTest::newRow("11-4-3 W1 and 11-4-16 U4, window")
            << LookAlikes::Rows::Window << StopPattern {11, 4, 3} << StopPattern {11, 4, 16};
    QTest::newRow("11-4-3 W1 and 11-4-16 U4, outer rows")
            << LookAlikes::Rows::WithOuterRows << StopPattern {11, 4, 3} << StopPattern {11, 4, 16};
}

void TestLookAlikes::sameLookDifferentAnswer()
{
    QFETCH(LookAlikes::Rows, rows);
    QFETCH(StopPattern, a);
    QFETCH(StopPattern, b);
    const LookAlikes lookAlikes(rows);
    QVERIFY(inGroupOf(lookAlikes, a, b));
    QVERIFY(inGroupOf(lookAlikes, b, a));
    // These two steps together show that a pair which looks alike but answers differently is
    // rejected by decides on both sides.
    QVERIFY(answerOf(a, ReviewLevel::ReachMe) != answerOf(b, ReviewLevel::ReachMe));
    QVERIFY(!lookAlikes.decides(a, ReviewLevel::ReachMe));
    QVERIFY(!lookAlikes.decides(b, ReviewLevel::ReachMe));
}

void TestLookAlikes::aFamilyQuestionHasEveryTrapOfAYesNoOne()
{
    // A yes/no difference is a W against another family, so every pattern
    // the reels leave open for yes/no is open for the family too.
    const LookAlikes &lookAlikes = LookAlikes::window();
    // Checking the front is enough only because figures already ties decides to the ambiguous
    // groups as a whole.
    for (const QList<StopPattern> &group : lookAlikes.ambiguousGroups(ReviewLevel::ReachMe))
        QVERIFY(!lookAlikes.decides(group.front(), ReviewLevel::Family));
    // And with the outer rows, every trap left is a right stop 2/15, 3/16
    // or 4/17 with the other two reels alike.
    const LookAlikes outer(LookAlikes::Rows::WithOuterRows);
    for (const QList<StopPattern> &group : outer.ambiguousGroups(ReviewLevel::ReachMe)) {
        QCOMPARE(group.size(), 2);
        QCOMPARE(group[0].t1, group[1].t1);
        QCOMPARE(group[0].t2, group[1].t2);
        QVERIFY(group[0].t3 >= 2 && group[0].t3 <= 4);
        // Each remaining pair differs only on the right reel, by 13 stops. For example, 3 pairs
        // with 16.
        QCOMPARE(group[1].t3, group[0].t3 + 13);
    }
}

void TestLookAlikes::theDefaultDeckAsksOnlyWhatTheReelsDecide_data()
{
    QTest::addColumn<ReviewLevel>("level");
    QTest::addColumn<int>("looks");
    QTest::addColumn<int>("lookAlikes");
    // 4320 looks in all; the undecided ones become one card per pattern.
    QTest::newRow("yes/no") << ReviewLevel::ReachMe << 4320 - 161 << 887;
    QTest::newRow("family") << ReviewLevel::Family << 4320 - 184 << 1039;
}

void TestLookAlikes::theDefaultDeckAsksOnlyWhatTheReelsDecide()
{
    QFETCH(ReviewLevel, level);
    QFETCH(int, looks);
    QFETCH(int, lookAlikes);
    const LookAlikes &window = LookAlikes::window();
    // The bool turns the look-alike cards on. Both decks are built on the same window instance
    // that the assertions query.
    const ReviewDeck plain(level, false, window);
    const ReviewDeck withLookAlikes(level, true, window);
    QCOMPARE(int(plain.cards().size()), looks);
    QCOMPARE(int(withLookAlikes.cards().size()), looks + lookAlikes);

    int patterns = 0;
    for (const ReviewCard &card : plain.cards()) {
        QVERIFY(!card.key.askedWithStops);
        for (const StopPattern &pattern : card.patterns) {
            QVERIFY(window.decides(pattern, level));
            QCOMPARE(answerOf(pattern, level), card.answer);
        }
        patterns += int(card.patterns.size());
    }
    // The plain cards cover each decided pattern once. For yes/no that is 9261 − 887 = 8374.
    QCOMPARE(patterns, 9261 - lookAlikes);
    for (const ReviewCard &card : withLookAlikes.cards()) {
        if (card.key.askedWithStops) {
            // A card asked with its stops holds exactly one pattern, and it is one that the reels
            // alone leave open.
            QCOMPARE(card.patterns.size(), 1);
            QVERIFY(!window.decides(card.patterns.front(), level));
        }
    }
}

void TestLookAlikes::cardIdsStayAcrossTheOptionAndRoundTrip()
{
    const LookAlikes &window = LookAlikes::window();
    const ReviewDeck plain(ReviewLevel::Family, false, window);
    const ReviewDeck withLookAlikes(ReviewLevel::Family, true, window);
    const ReviewDeck yesNo(ReviewLevel::ReachMe, true, window);
    std::set<int> ids;
    for (const ReviewDeck *deck : {&plain, &withLookAlikes, &yesNo}) {
        for (const ReviewCard &card : deck->cards()) {
            const int id = card.key.id();
            // Each id must lie in its deck's range, look up to that very card, and survive fromId
            // with its level and pattern unchanged.
            QVERIFY(deck->range().contains(id));
            QCOMPARE(deck->card(id), &card);
            const std::optional<CardKey> back = CardKey::fromId(id);
            QVERIFY(back);
            QCOMPARE(back->id(), id);
            QCOMPARE(back->level, deck->level());
            QCOMPARE(named(back->pattern), named(card.key.pattern));
            ids.insert(id);
        }
    }
    // The plain deck's cards are the same cards with the option on, and
    // the two levels share none.
    for (const ReviewCard &card : plain.cards())
        QVERIFY(withLookAlikes.card(card.key.id()));
    // The set only grows for new ids. A size equal to both decks' card counts therefore means no
    // yes/no id collides with a family id.
    QCOMPARE(int(ids.size()), int(withLookAlikes.cards().size() + yesNo.cards().size()));
    QVERIFY(!plain.range().contains(yesNo.cards().front().key.id()));
    QVERIFY(!CardKey::fromId(-1));
    QVERIFY(!CardKey::fromId(40000));
    // Ids outside the range are refused, -1 and 40000 as well as 9261.
    QVERIFY(!CardKey::fromId(9261));
    // New cards come in one fixed order, all of them, mixed.
    const QList<int> order = plain.newCardOrder();
    // A second call gives the same order, so the new-card order is fixed rather than drawn afresh.
    QCOMPARE(order, plain.newCardOrder());
    // The order has no duplicates and matches the card count, so every plain card is in it.
    QCOMPARE(std::set<int>(order.begin(), order.end()).size(), std::size_t(plain.cards().size()));
    // At least one of the first two positions differs from the deck's own card order, so the order
    // is shuffled.
    QVERIFY(order.front() != plain.cards().front().key.id() || order[1] != plain.cards()[1].key.id());
}

QTEST_APPLESS_MAIN(TestLookAlikes)
#include "tst_lookalikes.moc"
