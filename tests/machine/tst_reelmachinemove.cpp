// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reelmachinefields.h"
#include "shownjudgement.h"

#include "machine/reelmachine.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace sorvex;

namespace {

// Everything a view of the machine could show or a later operation could
// depend on.
struct Observed
{
    // The defaulted operator== below compares every field. A QCOMPARE of two Observed values
    // therefore fails if any reel's picture top, position counter or offset differs, or if either
    // judgement field, the lamp or the shown label differs.
    QList<double> pictureTops;
    QList<qint16> positions;
    QList<qint16> offsets;
    QString yakumei;
    QString tamaya;
    bool lampLit;
    QString label;

    bool operator==(const Observed &) const = default;
};

// Reads the reels in order 1, 2, 3, so index 0 of each list is reel 1. The judgement fields come
// from the machine and the label from the ShownJudgement that watches it.
Observed observe(const ReelMachine &machine, const testing::ShownJudgement &shown)
{
    Observed observed {{},          {}, {}, inspect(machine).yakumei(), inspect(machine).tamaya(), machine.isLampLit(),
                       shown.text()};
    for (int reel = 1; reel <= 3; ++reel) {
        observed.pictureTops.append(machine.pictureTop(reel));
        observed.positions.append(inspect(machine).reel(reel).position());
        observed.offsets.append(inspect(machine).reel(reel).offset());
    }
    return observed;
}

// The presses a user would make: for each reel, ▲ or ▼ repeated, whichever
// reaches the stop sooner, judged after every press.
int pressTowards(ReelMachine &machine, const QList<int> &target)
{
    int presses = 0;
    for (int reel = 1; reel <= 3; ++reel) {
        // Counts the up-presses needed to go from the current top-row index to the target, modulo
        // 21. The inner "+ 21) % 21" is needed because C++ % keeps the sign of a negative left
        // side. Example: from 19 to 2, (-17 % 21 + 21) % 21 gives 4 ups.
        const int ups = ((target[reel - 1] - inspect(machine).reel(reel).topRowIndex()) % 21 + 21) % 21;
        // Down-presses are the rest of the turn. The outer % 21 gives 0 rather than 21 when the
        // reel already shows the target, so no press is made.
        const int downs = (21 - ups) % 21;
        // Presses only the shorter way. Because 21 is odd, ups and downs can tie only when both
        // are 0.
        for (int i = 0; i < std::min(ups, downs); ++i, ++presses)
            ups < downs ? machine.stepUp(reel) : machine.stepDown(reel);
    }
    return presses;
}

} // namespace

// Moving the reels straight to a pattern, as the study views do.
class TestReelMachineMove : public QObject
{
    Q_OBJECT

private slots:
    void endsAsTheSamePressesWould_data();
    void endsAsTheSamePressesWould();
    void refusedUnlessAtRest();
    void refusesIndicesOutsideTheReels_data();
    void refusesIndicesOutsideTheReels();
};

// Each row's steps is the sum of the shorter ways per reel. For "a win to a miss", 7 to 3, 7 to 1
// and 7 to 4 take 4, 6 and 3 downs, 13 in all. For "round past 21", 4 ups, 4 downs and 2 ups give
// 10.
void TestReelMachineMove::endsAsTheSamePressesWould_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("target");
    QTest::addColumn<int>("steps");
    QTest::newRow("where it stands") << QList<int> {2, 1, 1} << QList<int> {2, 1, 1} << 0;
    QTest::newRow("one down each") << QList<int> {1, 1, 1} << QList<int> {21, 21, 21} << 3;
    QTest::newRow("ten up") << QList<int> {1, 1, 1} << QList<int> {11, 1, 1} << 10;
    QTest::newRow("ten down") << QList<int> {1, 1, 1} << QList<int> {12, 1, 1} << 10;
    QTest::newRow("round past 21") << QList<int> {19, 3, 20} << QList<int> {2, 20, 1} << 10;
    QTest::newRow("a win to a miss") << QList<int> {7, 7, 7} << QList<int> {3, 1, 4} << 13;
}

void TestReelMachineMove::endsAsTheSamePressesWould()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, target);
    QFETCH(int, steps);
    // Both machines reach the same start by the same presses. One then jumps with moveTo while the
    // other is pressed, and both must end observably alike.
    ReelMachine moved;
    ReelMachine pressed;
    testing::ShownJudgement movedLabel(moved);
    testing::ShownJudgement pressedLabel(pressed);
    pressTowards(moved, before);
    pressTowards(pressed, before);
    QCOMPARE(observe(moved, movedLabel), observe(pressed, pressedLabel));

    // The spies are attached only after the starts are shown to match, so they count only what
    // moveTo emits.
    QSignalSpy reelMoves(&moved, &ReelMachine::reelMoved);
    QSignalSpy judged(&moved, &ReelMachine::judged);
    QVERIFY(moved.moveTo({target[0], target[1], target[2]}));
    // Also checks the row's step count, so the table's press counts are the shortest ones.
    QCOMPARE(pressTowards(pressed, target), steps);

    // Each reel that has to move is moved once, however far: a view
    // describes it once.
    int reelsToMove = 0;
    for (int i = 0; i < 3; ++i)
        reelsToMove += before[i] != target[i];
    // A reel already at its target emits no reelMoved. The "where it stands" row expects none at
    // all, yet still one judgement.
    QCOMPARE(reelMoves.size(), reelsToMove);
    QCOMPARE(judged.size(), 1);
    const auto event = judged.first().at(0).value<JudgementEvent>();
    QCOMPARE(event.cause, JudgementCause::Jump);
    QCOMPARE((QList<int> {event.pattern.t1, event.pattern.t2, event.pattern.t3}), target);
    // The jyoudan fields must hold the target too, not only the reported pattern.
    QCOMPARE((QList<int> {inspect(moved).r1jyoudan(), inspect(moved).r2jyoudan(), inspect(moved).r3jyoudan()}), target);
    QCOMPARE(observe(moved, movedLabel), observe(pressed, pressedLabel));
}

void TestReelMachineMove::refusedUnlessAtRest()
{
    ReelMachine machine;
    QVERIFY(machine.moveRefusal().isEmpty());

    // After one tick and one stop, two reels are still spinning, and moves must be refused in that
    // state.
    machine.start(QStringLiteral("100"));
    machine.tick(1);
    machine.stop(1);
    const QString whileSpinning = machine.moveRefusal();
    QVERIFY(!whileSpinning.isEmpty());
    QSignalSpy anything(&machine, &ReelMachine::reelMoved);
    QSignalSpy judged(&machine, &ReelMachine::judged);
    QVERIFY(!machine.moveTo({5, 5, 5}));
    machine.stop(2);
    machine.stop(3);
    // The refused move judged nothing.
    QCOMPARE(judged.size(), 1); // the third stop's, not a jump's
    QVERIFY(machine.moveRefusal().isEmpty());

    // Also with a sequencer that never ticks: auto mode is on until auto stop.
    machine.autoStart(QStringLiteral("100"), QStringLiteral("00"));
    const QString inAutoMode = machine.moveRefusal();
    QVERIFY(!inAutoMode.isEmpty());
    // Auto mode gives a refusal text of its own, different from the one given while spinning.
    QVERIFY(inAutoMode != whileSpinning);
    QVERIFY(!machine.moveTo({5, 5, 5}));
    // The spy has been attached since just after the first stop, so this also shows that stops 2
    // and 3 and both refused moves emitted no reelMoved.
    QCOMPARE(anything.size(), 0);
    machine.autoStop();
    QVERIFY(machine.moveTo({5, 5, 5}));
    QCOMPARE(machine.shownPattern().t3, 5);
}

void TestReelMachineMove::refusesIndicesOutsideTheReels_data()
{
    QTest::addColumn<int>("t1");
    QTest::addColumn<int>("t2");
    QTest::addColumn<int>("t3");
    // Valid indices run from 1 to 21. Each row puts one bad value on a different reel.
    QTest::newRow("0") << 0 << 1 << 1;
    QTest::newRow("22") << 1 << 22 << 1;
    QTest::newRow("negative") << 1 << 1 << -1;
}

void TestReelMachineMove::refusesIndicesOutsideTheReels()
{
    QFETCH(int, t1);
    QFETCH(int, t2);
    QFETCH(int, t3);
    ReelMachine machine;
    QSignalSpy judged(&machine, &ReelMachine::judged);
    QVERIFY(!machine.moveTo({t1, t2, t3}));
    QVERIFY(judged.isEmpty());
    // Reel 1's counter stays 0 even when only reel 2 or 3 is out of range, so a refused move
    // changes no reel.
    QCOMPARE(inspect(machine).reel(1).position(), qint16(0));
}

QTEST_GUILESS_MAIN(TestReelMachineMove)
#include "tst_reelmachinemove.moc"
