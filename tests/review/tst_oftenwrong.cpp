// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/cardkey.h"
#include "review/lookalikes.h"
#include "review/memoryreviewstore.h"
#include "review/oftenwrong.h"

#include "machine/patternindex.h"

#include <QTest>

using namespace sorvex;

namespace {

void storeCard(ReviewStore &store, const CardKey &key, CardPhase phase, int lapses)
{
    CardState state;
    state.cardId = key.id();
    state.phase = phase;
    state.due = QDate(2026, 1, 2);
    state.lastAnswer = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    state.lapses = lapses;
    ReviewLogEntry entry;
    entry.time = state.lastAnswer;
    entry.cardId = state.cardId;
    entry.after = {phase, {}, state.due};
    QVERIFY(store.record(entry, state) > 0);
}

std::set<int> indicesOf(const QList<StopPattern> &patterns)
{
    std::set<int> indices;
    for (const StopPattern &pattern : patterns)
        indices.insert(patternIndex(pattern));
    return indices;
}

} // namespace

// Which patterns the map marks as often wrong, from 復習's cards.
class TestOftenWrong : public QObject
{
    Q_OBJECT

private slots:
    void marksTheLooksAndPatternsKeptWrong();
};

void TestOftenWrong::marksTheLooksAndPatternsKeptWrong()
{
    const LookAlikes &looks = LookAlikes::window();
    // 1-1-5 and 1-1-18 look alike: a look card marks both.
    const QList<StopPattern> lapsedLook = looks.alikes({1, 1, 5});
    QVERIFY(lapsedLook.size() > 1);
    const QList<StopPattern> wrongLook = looks.alikes({7, 7, 7});
    const QList<StopPattern> onceLapsed = looks.alikes({12, 3, 9});
    const StopPattern withStops {1, 1, 18};
    MemoryReviewStore store;
    // Right last time, but forgotten twice after being learnt.
    storeCard(store, {ReviewLevel::ReachMe, lapsedLook.first(), false}, CardPhase::Review, oftenWrongLapses);
    // Wrong last time, at the other level.
    storeCard(store, {ReviewLevel::Family, wrongLook.first(), false}, CardPhase::Learning, 0);
    // One slip on a card known again: no mark.
    storeCard(store, {ReviewLevel::ReachMe, onceLapsed.first(), false}, CardPhase::Review, oftenWrongLapses - 1);
    // Asked with its stop numbers: that pattern alone.
    storeCard(store, {ReviewLevel::ReachMe, withStops, true}, CardPhase::Relearning, 1);

    std::set<int> expected = indicesOf(lapsedLook);
    expected.merge(indicesOf(wrongLook));
    expected.insert(patternIndex(withStops));
    QCOMPARE(oftenWrongPatterns(store, looks), expected);
    for (const int index : indicesOf(onceLapsed))
        QVERIFY(!expected.count(index));
    QVERIFY(oftenWrongPatterns(MemoryReviewStore(), looks).empty());
}

QTEST_GUILESS_MAIN(TestOftenWrong)
#include "tst_oftenwrong.moc"
