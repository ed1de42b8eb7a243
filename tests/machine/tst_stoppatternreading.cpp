// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The judgement tables are keyed by top-row indices alone, but they were
// written from the symbols on the reels. These checks hold every one of the
// 9261 cells against what its pattern shows, so a slip in either the tables
// or the strips shows up here.
#include "judge/subtables.h"
#include "machine/stoppattern.h"

#include <QTest>

#include <functional>
#include <set>

using namespace sorvex;
using enum MessageCode;
using enum Symbol;

namespace {

struct Cell
{
    StopPattern pattern;
    MessageCode code;
};

const std::vector<Cell> &allCells()
{
    static const std::vector<Cell> cells = [] {
        std::vector<Cell> built;
        for (int t1 = 1; t1 <= 21; ++t1)
            for (int t2 = 1; t2 <= 21; ++t2)
                for (int t3 = 1; t3 <= 21; ++t3)
                    built.push_back({{t1, t2, t3}, cellCode(t1, t2, t3)});
        return built;
    }();
    return cells;
}

QString describe(const Cell &cell)
{
    return QStringLiteral("(%1, %2, %3) judged %4")
            .arg(cell.pattern.t1)
            .arg(cell.pattern.t2)
            .arg(cell.pattern.t3)
            .arg(QString::fromLatin1(codeName(cell.code)));
}

bool hasLineWin(const StopPattern &pattern, LineWin win)
{
    for (const PayLineWin &lineWinOnPattern : lineWins(pattern)) {
        if (lineWinOnPattern.win == win)
            return true;
    }
    return false;
}

bool anyPayLine(const StopPattern &pattern, const std::function<bool(const std::array<Symbol, 3> &)> &test)
{
    for (const PayLine &payLine : payLines) {
        if (test(pattern.line(payLine)))
            return true;
    }
    return false;
}

bool codeIn(MessageCode code, std::initializer_list<MessageCode> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool sameColourSevens(const std::array<Symbol, 3> &symbols)
{
    return isSeven(symbols[0]) && symbols[0] == symbols[1] && symbols[1] == symbols[2];
}

bool leftReelShowsCherry(const StopPattern &pattern)
{
    for (Row row : {Row::Top, Row::Middle, Row::Bottom}) {
        if (pattern.symbol(Reel::Left, row) == Cherry)
            return true;
    }
    return false;
}

std::array<Symbol, 3> wholeRows(Reel reel, int topRowIndex)
{
    return {symbolAt(reel, topRowIndex, Row::Top), symbolAt(reel, topRowIndex, Row::Middle),
            symbolAt(reel, topRowIndex, Row::Bottom)};
}

// A pay line whose left and middle cells are the start of a small line win
// (plum, submersible-plum, replay or torpedo) and whose right cell misses it.
bool missesOnTheRight(const std::array<Symbol, 3> &symbols)
{
    if (lineWin(symbols) != LineWin::None)
        return false;
    const auto [left, middle, right] = symbols;
    return (middle == Plum && (left == Plum || left == Submersible))
            || (middle == Replay && (left == Replay || left == Submersible)) || (middle == Torpedo && left == Torpedo);
}

} // namespace

class TestStopPatternReading : public QObject
{
    Q_OBJECT

private slots:
    // Each cell with a sevens line anywhere must be judged W9 to W13, and each cell judged so must
    // show one. The range test relies on W9 to W13 being consecutive in MessageCode.
    void sevenLinesAreExactlyTheBigCells()
    {
        int sevenLines = 0;
        for (const Cell &cell : allCells()) {
            const bool sevens = hasLineWin(cell.pattern, LineWin::Sevens);
            const bool big = cell.code >= W9 && cell.code <= W13;
            QVERIFY2(sevens == big, qPrintable(describe(cell)));
            sevenLines += sevens;
        }
        // The total is pinned as well, so a change to strips and tables together that adds or
        // drops sevens lines still fails here.
        QCOMPARE(sevenLines, 30);
    }

    // Same two-way check for submersible-plum lines and P5, with the total fixed at 125 cells.
    void submersiblePlumLinesAreExactlyP5()
    {
        int count = 0;
        for (const Cell &cell : allCells()) {
            const bool line = hasLineWin(cell.pattern, LineWin::SubmersiblePlum);
            QVERIFY2(line == (cell.code == P5), qPrintable(describe(cell)));
            count += line;
        }
        QCOMPARE(count, 125);
    }

    // The check runs one way only: a plum or replay line must be judged as one of the listed
    // codes. A torpedo line judged anything outside its list is allowed only at left index 11 and
    // only as N3, and there must be exactly six such cells.
    void smallLinesAreJudgedAsTheirWinOrAsCompound()
    {
        int torpedoExceptions = 0;
        for (const Cell &cell : allCells()) {
            if (hasLineWin(cell.pattern, LineWin::Plums))
                QVERIFY2(codeIn(cell.code, {P4, W2, W5, N1}), qPrintable(describe(cell)));
            if (hasLineWin(cell.pattern, LineWin::Replays))
                QVERIFY2(codeIn(cell.code, {P2, N1}), qPrintable(describe(cell)));
            if (hasLineWin(cell.pattern, LineWin::Torpedoes) && !codeIn(cell.code, {P6, W3, W4, W6, N1})) {
                QVERIFY2(cell.pattern.t1 == 11 && cell.code == N3, qPrintable(describe(cell)));
                ++torpedoExceptions;
            }
        }
        QCOMPARE(torpedoExceptions, 6);
    }

    // This pins one of the six exceptions counted above: three torpedoes on the bottom line, yet
    // the cell is N3.
    void threeTorpedoesOnLeftIndex11CannotStop()
    {
        const StopPattern pattern {11, 14, 3};
        QCOMPARE(pattern.across(Row::Bottom), (std::array<Symbol, 3> {Torpedo, Torpedo, Torpedo}));
        QCOMPARE(cellCode(11, 14, 3), N3);
    }

    // Every P3 cell must have a winning left cherry. A winning left cherry elsewhere is allowed
    // only in W1, W9, N1 or any code whose letter is U, so the check is not two-way.
    void cherryWin()
    {
        for (const Cell &cell : allCells()) {
            const bool cherry = leftCherryWins(cell.pattern);
            if (cell.code == P3)
                QVERIFY2(cherry, qPrintable(describe(cell)));
            else if (cherry)
                QVERIFY2(codeIn(cell.code, {W1, W9, N1}) || codeLetter(cell.code) == 'U', qPrintable(describe(cell)));
        }
    }

    // A cherry on the left reel with a plum, replay or torpedo line is a
    // pair the machine cannot stop on: exactly the N1 cells.
    void compoundWinsAreExactlyN1()
    {
        // A compound cell can show more than one kind of line, so these counts may add up to more
        // than the number of N1 cells.
        int withPlums = 0;
        int withReplays = 0;
        int withTorpedoes = 0;
        for (const Cell &cell : allCells()) {
            const StopPattern &pattern = cell.pattern;
            // This takes a cherry in any visible row of the left reel, not leftCherryWins, so a
            // cherry off the pay lines still counts.
            const bool cherry = leftReelShowsCherry(pattern);
            // A submersible-plum line counts as a plum line here.
            const bool plums = hasLineWin(pattern, LineWin::Plums) || hasLineWin(pattern, LineWin::SubmersiblePlum);
            const bool replays = hasLineWin(pattern, LineWin::Replays);
            const bool torpedoes = hasLineWin(pattern, LineWin::Torpedoes);
            const bool compound = cherry && (plums || replays || torpedoes);
            QVERIFY2(compound == (cell.code == N1), qPrintable(describe(cell)));
            if (compound) {
                withPlums += plums;
                withReplays += replays;
                withTorpedoes += torpedoes;
            }
        }
        QCOMPARE(withPlums, 100);
        QCOMPARE(withReplays, 100);
        QCOMPARE(withTorpedoes, 24);
    }

    // The rows above and below the frame are not pay lines, but W7 and W8 are read from them. W7
    // needs red sevens above; W8 needs same-colour sevens below. Every cell with same-colour
    // sevens outside the frame is collected by its code.
    void sevensOutsideTheFrame()
    {
        std::multiset<MessageCode> outsideSevens;
        for (const Cell &cell : allCells()) {
            const std::array<Symbol, 3> above = cell.pattern.across(Row::AboveFrame);
            const std::array<Symbol, 3> below = cell.pattern.across(Row::BelowFrame);
            if (cell.code == W7)
                QVERIFY2(above == (std::array<Symbol, 3> {RedSeven, RedSeven, RedSeven}), qPrintable(describe(cell)));
            if (cell.code == W8)
                QVERIFY2(sameColourSevens(below), qPrintable(describe(cell)));
            // A cell with sevens both above and below is inserted once, because of the ||.
            if (sameColourSevens(above) || sameColourSevens(below))
                outsideSevens.insert(cell.code);
        }
        // 2 + 4 + 4 + 2 = 12, so no code other than W7, W8, P3 and P1 has such a cell.
        QCOMPARE(outsideSevens.size(), std::size_t(12));
        QCOMPARE(outsideSevens.count(W7), std::size_t(2));
        QCOMPARE(outsideSevens.count(W8), std::size_t(4));
        QCOMPARE(outsideSevens.count(P3), std::size_t(4));
        QCOMPARE(outsideSevens.count(P1), std::size_t(2));
        QCOMPARE(StopPattern({13, 2, 2}).across(Row::AboveFrame),
                 (std::array<Symbol, 3> {RedSeven, RedSeven, RedSeven}));
        QCOMPARE(StopPattern({3, 2, 5}).across(Row::BelowFrame),
                 (std::array<Symbol, 3> {BlueSeven, BlueSeven, BlueSeven}));
    }

    // Left indices 8, 16 and 19 show the same three rows as index 3. Indices 7 and 2, and 17 and
    // 9, also match in pairs. The tables still treat some of these differently, so a judgement
    // cannot be derived from the visible symbols alone.
    void reachMeIsKeyedByPositionNotByWhatShows()
    {
        for (int t1 : {8, 16, 19})
            QCOMPARE(wholeRows(Reel::Left, t1), wholeRows(Reel::Left, 3));
        QCOMPARE(wholeRows(Reel::Left, 3), (std::array<Symbol, 3> {Torpedo, Plum, Replay}));
        QCOMPARE(wholeRows(Reel::Left, 7), wholeRows(Reel::Left, 2));
        QCOMPARE(wholeRows(Reel::Left, 17), wholeRows(Reel::Left, 9));

        // This counts, over all 441 middle and right stops, the cells where two left indices are
        // judged differently.
        const auto differing = [](int leftA, int leftB) {
            int count = 0;
            for (int t2 = 1; t2 <= 21; ++t2)
                for (int t3 = 1; t3 <= 21; ++t3)
                    count += cellCode(leftA, t2, t3) != cellCode(leftB, t2, t3);
            return count;
        };
        // For example, left 8 and left 3 disagree on 80 of the 441 cells, while 7 and 2 below
        // agree on all of them.
        QCOMPARE(differing(8, 3), 80);
        QCOMPARE(differing(16, 3), 123);
        QCOMPARE(differing(19, 3), 15);
        QCOMPARE(differing(7, 2), 0);
        QCOMPARE(differing(17, 9), 0);
    }

    // For each U code handled, every cell judged so must show the named shape. Codes not listed in
    // the switch are not checked.
    void namedShapesOfTheUTexts()
    {
        for (const Cell &cell : allCells()) {
            const StopPattern &p = cell.pattern;
            const QByteArray where = describe(cell).toUtf8();
            switch (cell.code) {
            case U1:
                // Only left index 1 or 6. The left reel shows a seven, a cherry and a torpedo from
                // top to bottom.
                QVERIFY2(p.t1 == 1 || p.t1 == 6, where);
                QVERIFY2(isSeven(p.symbol(Reel::Left, Row::Top)) && p.symbol(Reel::Left, Row::Middle) == Cherry
                                 && p.symbol(Reel::Left, Row::Bottom) == Torpedo,
                         where);
                break;
            case U2:
                // Only right index 12, whose rows are two submersibles above a red seven.
                QVERIFY2(p.t3 == 12, where);
                QVERIFY2(wholeRows(Reel::Right, p.t3) == (std::array<Symbol, 3> {Submersible, Submersible, RedSeven}),
                         where);
                break;
            case U4:
                QVERIFY2(p.t1 == 11, where);
                QVERIFY2(wholeRows(Reel::Left, p.t1) == (std::array<Symbol, 3> {Torpedo, RedSeven, Torpedo}), where);
                break;
            case U5:
                // A seven in the left middle with a cherry below it, and a seven in the right
                // middle.
                QVERIFY2(p.t1 == 5 || p.t1 == 21, where);
                QVERIFY2(isSeven(p.symbol(Reel::Left, Row::Middle)) && p.symbol(Reel::Left, Row::Bottom) == Cherry,
                         where);
                QVERIFY2(isSeven(p.symbol(Reel::Right, Row::Middle)), where);
                break;
            case U7:
            case U8:
                // Both codes need some pay line that starts a small win and misses it on the right
                // reel.
                QVERIFY2(anyPayLine(p, missesOnTheRight), where);
                break;
            case U9:
                // Unlike missesOnTheRight, a submersible start does not count here; only plum,
                // plum, then anything but plum.
                QVERIFY2(anyPayLine(p, [](const auto &s) { return s[0] == Plum && s[1] == Plum && s[2] != Plum; }),
                         where);
                break;
            case U10:
                QVERIFY2(anyPayLine(p,
                                    [](const auto &s) {
                                        // A submersible may start the line. A right cell that is
                                        // not a replay rules out a replay win, so no separate
                                        // lineWin check is needed.
                                        return (s[0] == Replay || s[0] == Submersible) && s[1] == Replay
                                                && s[2] != Replay;
                                    }),
                         where);
                break;
            case U11:
            case U12:
                // U11 only at left index 13 and U12 only at 15, each with three submersibles on a
                // line, which lineWin scores as no win.
                QVERIFY2(p.t1 == (cell.code == U11 ? 13 : 15), where);
                QVERIFY2(anyPayLine(p,
                                    [](const auto &s) {
                                        return s[0] == Submersible && s[1] == Submersible && s[2] == Submersible;
                                    }),
                         where);
                break;
            case U13:
            case U14:
                QVERIFY2(anyPayLine(p,
                                    [](const auto &s) {
                                        // Three sevens of mixed colours, which lineWin scores as
                                        // no win.
                                        return isSeven(s[0]) && isSeven(s[1]) && isSeven(s[2]) && !sameColourSevens(s);
                                    }),
                         where);
                break;
            default:
                break;
            }
        }
    }

    // Each notation group of right indices must show plum and replay in its own fixed rows. Index
    // 12 matches no group's test, so it can be in none of them.
    void rightIndexGroupsShowPlumAndReplayInTheSameRows()
    {
        const auto rows = [](int t3) { return wholeRows(Reel::Right, t3); };
        const auto contains
                = [](const std::array<Symbol, 3> &r, Symbol s) { return std::find(r.begin(), r.end(), s) != r.end(); };
        for (int t3 : notation::rightIndexGroups[0])
            QVERIFY(rows(t3)[1] == Plum && rows(t3)[2] == Replay);
        for (int t3 : notation::rightIndexGroups[1])
            QVERIFY(rows(t3)[0] == Plum && rows(t3)[1] == Replay);
        for (int t3 : notation::rightIndexGroups[2])
            QVERIFY(rows(t3)[0] == Replay && !contains(rows(t3), Plum));
        for (int t3 : notation::rightIndexGroups[3])
            QVERIFY(rows(t3)[2] == Plum && !contains(rows(t3), Replay));
        QCOMPARE(rows(12), (std::array<Symbol, 3> {Submersible, Submersible, RedSeven}));

        // The groups plus index 12 must give 21 distinct indices, so together they account for
        // every right stop.
        std::set<int> covered = {12};
        for (const auto &group : notation::rightIndexGroups)
            covered.insert(group.begin(), group.end());
        QCOMPARE(covered.size(), std::size_t(21));
    }
};

// No application object is made; these checks need no event loop.
QTEST_APPLESS_MAIN(TestStopPatternReading)
#include "tst_stoppatternreading.moc"
