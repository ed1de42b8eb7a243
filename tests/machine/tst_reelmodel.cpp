// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "machine/reelmodel.h"
#include "platform/core/runtimeerror.h"

#include <QTest>

#include <functional>

using namespace sorvex;

namespace {
using Move = std::function<qint16(ReelModel &)>;

// A reel brought to a position by the moves a user can make.
ReelModel reelAt(int position)
{
    // Only step-downs are used, so reelAt(21) reaches position 21, not the 0 that advance keeps
    // for that stop.
    ReelModel reel;
    for (int i = 0; i < position; ++i)
        reel.stepDown();
    return reel;
}

// The stop a position counter stands for, as a top-row index.
int topRowIndex(const ReelModel &reel)
{
    // Positions 0 and 21 both map to index 1. Position 1 maps to 21, and position 20 to 2.
    return 22 - (reel.position() == 0 ? 21 : reel.position());
}

bool isStripOffset(qint16 offset)
{
    // Checks the offset against all 22 offsets of positions 0 to 21.
    for (qint16 position = 0; position <= 21; ++position) {
        if (offset == ReelModel::offsetFor(position))
            return true;
    }
    return false;
}
} // namespace

class TestReelModel : public QObject
{
    Q_OBJECT

private slots:
    void newReelReadsBackAsIndexOne()
    {
        const ReelModel reel;
        QCOMPARE(reel.position(), qint16(0));
        QCOMPARE(reel.offset(), qint16(0));
        // These values agree with offsetFor(p) = -20280 + 975 × p. For example, 195 = -20280 + 21
        // × 975.
        QCOMPARE(ReelModel::readBack(ReelModel::offsetFor(0)), 1);
        QCOMPARE(ReelModel::offsetFor(0), qint16(-20280));
        QCOMPARE(ReelModel::offsetFor(1), qint16(-19305));
        QCOMPARE(ReelModel::offsetFor(21), qint16(195));
    }

    void advanceRunsThroughAllStopsKeeping21AsZero()
    {
        ReelModel reel;
        // 44 ticks make two full turns and two more, so stop runs 1 to 21 and then starts again at
        // 1. For stop 21 advance writes offsetFor(21), 195, yet keeps the position at 0. readBack
        // gives 22 - stop.
        for (int tick = 1; tick <= 44; ++tick) {
            const int stop = (tick - 1) % 21 + 1;
            const qint16 offset = reel.advance();
            QCOMPARE(offset, ReelModel::offsetFor(qint16(stop)));
            QCOMPARE(reel.offset(), offset);
            QCOMPARE(reel.position(), qint16(stop == 21 ? 0 : stop));
            QCOMPARE(ReelModel::readBack(offset), 22 - stop);
        }
    }

    void stepsAtTheWrap_data()
    {
        QTest::addColumn<int>("from"); // reached by step-downs from a new reel
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("index");
        // A step down from 0 or 21 goes to 1, and from 20 it reaches 21, not 0. A step up from 1
        // goes to 0, and from 0 or 21 it goes to 20.
        QTest::newRow("down from 0") << 0 << true << 1 << -19305 << 21;
        QTest::newRow("down from 21") << 21 << true << 1 << -19305 << 21;
        QTest::newRow("down from 20") << 20 << true << 21 << 195 << 1;
        QTest::newRow("up from 1") << 1 << false << 0 << -20280 << 1;
        QTest::newRow("up from 0") << 0 << false << 20 << -780 << 2;
        QTest::newRow("up from 21") << 21 << false << 20 << -780 << 2;
    }

    void stepsAtTheWrap()
    {
        QFETCH(int, from);
        QFETCH(bool, down);
        QFETCH(int, position);
        QFETCH(int, offset);
        QFETCH(int, index);
        ReelModel reel = reelAt(from);
        QCOMPARE(int(reel.position()), from);
        const qint16 written = down ? reel.stepDown() : reel.stepUp();
        QCOMPARE(int(reel.position()), position);
        QCOMPARE(int(written), offset);
        QCOMPARE(ReelModel::readBack(written), index);
    }

    // After a step down to 21, advance still goes on to 1.
    void advanceAfterStepDownTo21WrapsToOne()
    {
        ReelModel reel = reelAt(20);
        reel.stepDown();
        QCOMPARE(reel.position(), qint16(21));
        QCOMPARE(reel.advance(), ReelModel::offsetFor(1));
        QCOMPARE(reel.position(), qint16(1));
    }

    // Every move keeps position and offset in step and writes only the 22
    // offsets of positions 0..21; 21 of the same move bring a reel back.
    void movesStayOnTheStrip_data()
    {
        QTest::addColumn<int>("move");
        QTest::newRow("advance") << 0;
        QTest::newRow("step down") << 1;
        QTest::newRow("step up") << 2;
    }

    void movesStayOnTheStrip()
    {
        QFETCH(int, move);
        const Move moves[]
                = {[](ReelModel &reel) { return reel.advance(); }, [](ReelModel &reel) { return reel.stepDown(); },
                   [](ReelModel &reel) { return reel.stepUp(); }};
        // Every start from 0 to 21, including both positions that show index 1, gets 21 moves of
        // one kind.
        for (int start = 0; start <= 21; ++start) {
            ReelModel reel = reelAt(start);
            const int startIndex = topRowIndex(reel);
            for (int i = 1; i <= 21; ++i) {
                const qint16 offset = moves[move](reel);
                QVERIFY(reel.position() >= 0 && reel.position() <= 21);
                QVERIFY(isStripOffset(offset));
                // readBack of each written offset must give the index the position stands for.
                QCOMPARE(ReelModel::readBack(offset), topRowIndex(reel));
            }
            QCOMPARE(topRowIndex(reel), startIndex);
        }
    }

    void upThenDownAndDownThenUpKeepTheStop()
    {
        for (int start = 0; start <= 21; ++start) {
            ReelModel reel = reelAt(start);
            const int index = topRowIndex(reel);
            // Up and down undo each other by index at every start, though not always by counter:
            // from 0, up then down ends at 21.
            reel.stepUp();
            reel.stepDown();
            QCOMPARE(topRowIndex(reel), index);
            reel.stepDown();
            reel.stepUp();
            QCOMPARE(topRowIndex(reel), index);
        }
    }

    void readBackRoundsHalvesToEven_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("index");
        QTest::newRow("exact 1") << -19305.0 << 21;
        // Tops are read as whole stops above -20280 in units of 975. Adding 300 is about 0.31 of a
        // stop and rounds back to position 1. Adding 487.5 is half a stop, so 0.5 rounds to 0
        // (index 1) and 1.5 to 2 (index 20).
        QTest::newRow("a little off") << -19305.0 + 300 << 21;
        QTest::newRow("half between 0 and 1 goes to 0") << -20280.0 + 487.5 << 1;
        QTest::newRow("half between 1 and 2 goes to 2") << -19305.0 + 487.5 << 20;
        QTest::newRow("position 0") << -20280.0 << 1;
        QTest::newRow("position 21") << 195.0 << 1;
    }

    void readBackRoundsHalvesToEven()
    {
        QFETCH(double, top);
        QFETCH(int, index);
        QCOMPARE(ReelModel::readBack(top), index);
    }

    void readBackOverflows()
    {
        // Tops far off the strip raise a RuntimeError in both directions. The negative case also
        // checks that the error number is Overflow.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, ReelModel::readBack(1e9));
        try {
            ReelModel::readBack(-1e9);
            QFAIL("no overflow");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), ErrorNumber::Overflow);
        }
    }
};

// Runs without an application object; nothing here uses signals, spies or an event loop.
QTEST_APPLESS_MAIN(TestReelModel)
#include "tst_reelmodel.moc"
