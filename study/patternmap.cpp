// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patternmap.h"

#include "machine/patternindex.h"

#include "judge/messagecatalogue.h"
#include "judge/subtables.h"

#include <algorithm>

namespace sorvex {

// The code of every pattern is looked up once, in pattern index order, so that code() and family()
// are plain vector reads while the view paints all 9261 cells; every pattern starts unseen.
PatternMap::PatternMap(QObject *parent)
    : QObject(parent)
    , m_seen(patternCount, false)
{
    m_codes.reserve(patternCount);
    for (int index = 0; index < patternCount; ++index) {
        const StopPattern pattern = patternAt(index);
        m_codes.push_back(cellCode(pattern.t1, pattern.t2, pattern.t3));
    }
    // One line of judgement text per message code, indexed by the code's value, which cellName
    // reads without looking the text up again.
    for (int code = 0; code < messageCodeCount; ++code)
        m_oneLineTexts.push_back(oneLineText(judgementText(MessageCode(code))));
}

PatternMap::~PatternMap() = default;

StopPattern PatternMap::moved(const StopPattern &from, Move move)
{
    StopPattern to = from;
    // Which row of grids the left stop lies in: with 7 grids across, left stops 1 to 7 are row 0,
    // 8 to 14 row 1 and 15 to 21 row 2.
    const int gridRow = (from.t1 - 1) / gridsAcross;
    switch (move) {
    case Move::Left:
        // At the left edge the middle stop is kept and the cursor lands on the last column of the
        // previous left stop's grid, so (8, 3, 1) goes to (7, 3, 21), the end of the row of grids
        // above; at (1, 3, 1) it stays.
        if (from.t3 > 1)
            --to.t3;
        else if (from.t1 > 1)
            to = {from.t1 - 1, from.t2, stopCount};
        break;
    case Move::Right:
        if (from.t3 < stopCount)
            ++to.t3;
        else if (from.t1 < stopCount)
            to = {from.t1 + 1, from.t2, 1};
        break;
    case Move::Up:
        // Up from the top row of a grid lands on the bottom row of the grid one row of grids
        // higher, in the same column: (9, 1, 5) goes to (2, 21, 5); in the top row of grids it
        // stays.
        if (from.t2 > 1)
            --to.t2;
        else if (gridRow > 0)
            to = {from.t1 - gridsAcross, stopCount, from.t3};
        break;
    case Move::Down:
        if (from.t2 < stopCount)
            ++to.t2;
        else if (gridRow < gridsDown - 1)
            to = {from.t1 + gridsAcross, 1, from.t3};
        break;
    case Move::RowStart:
        to.t3 = 1;
        break;
    case Move::RowEnd:
        to.t3 = stopCount;
        break;
    case Move::PreviousGrid:
        // The page moves stop at left stop 1 and 21 rather than wrapping round.
        to.t1 = std::max(1, from.t1 - 1);
        break;
    case Move::NextGrid:
        to.t1 = std::min(stopCount, from.t1 + 1);
        break;
    case Move::First:
        to = {1, 1, 1};
        break;
    case Move::Last:
        to = {stopCount, stopCount, stopCount};
        break;
    }
    return to;
}

void PatternMap::setSeen(std::vector<bool> seen)
{
    // A vector of another size, an empty one included, becomes all false, so m_seen keeps
    // patternCount flags and isSeen can index it unchecked.
    if (seen.size() != static_cast<std::size_t>(patternCount))
        seen.assign(patternCount, false);
    // No signal when nothing changed; otherwise -1 tells the view to repaint every cell.
    if (seen == m_seen)
        return;
    m_seen = std::move(seen);
    emit cellChanged(-1);
}

void PatternMap::setPatternSeen(int patternIndex, bool seen)
{
    // Out-of-range indices and unchanged flags are ignored, with no signal.
    if (patternIndex < 0 || patternIndex >= patternCount || isSeen(patternIndex) == seen)
        return;
    m_seen[static_cast<std::size_t>(patternIndex)] = seen;
    emit cellChanged(patternIndex);
}

void PatternMap::setOftenWrong(std::set<int> patternIndices)
{
    if (patternIndices == m_oftenWrong)
        return;
    m_oftenWrong = std::move(patternIndices);
    emit cellChanged(-1);
}

void PatternMap::setReelPattern(std::optional<StopPattern> pattern)
{
    std::optional<int> index;
    // A pattern that is not valid counts as no pattern, so the reels' mark is taken off the map.
    if (pattern && isValidPattern(*pattern))
        index = patternIndex(*pattern);
    if (index == m_reelPattern)
        return;
    const std::optional<int> before = m_reelPattern;
    m_reelPattern = index;
    // Both the cell the mark leaves and the cell it reaches are reported, so only those two are
    // repainted.
    if (before)
        emit cellChanged(*before);
    if (index)
        emit cellChanged(*index);
}

bool PatternMap::setCursor(int patternIndex)
{
    if (patternIndex < 0 || patternIndex >= patternCount || patternIndex == m_cursor)
        return false;
    // The old position goes out with the signal so that the cell the cursor left can be repainted.
    const int from = m_cursor;
    m_cursor = patternIndex;
    emit cursorMoved(from, patternIndex);
    return true;
}

bool PatternMap::move(Move move)
{
    // At an edge of the map moved() returns the same pattern, so setCursor finds the index
    // unchanged and move returns false without a signal.
    return setCursor(patternIndex(moved(patternAt(m_cursor), move)));
}

QString PatternMap::cellName(int patternIndex) const
{
    const StopPattern pattern = patternAt(patternIndex);
    const MessageCode cell = code(patternIndex);
    // The left, middle and right stops, the code's name and its one-line judgement text fill the
    // five placeholders in that order.
    return tr("左 %1 中 %2 右 %3: %4 %5")
            .arg(pattern.t1)
            .arg(pattern.t2)
            .arg(pattern.t3)
            .arg(QLatin1StringView(codeName(cell)))
            .arg(m_oneLineTexts[static_cast<std::size_t>(cell)]);
}

QString PatternMap::cellStates(int patternIndex) const
{
    QStringList states;
    // Always one seen-or-unseen line first, then one line for each further mark that applies.
    states.append(isSeen(patternIndex) ? tr("確認済み") : tr("未確認"));
    if (isOftenWrong(patternIndex))
        states.append(tr("よく間違える出目"));
    if (m_reelPattern == patternIndex)
        states.append(tr("いまのリールの出目"));
    return states.join(u'\n');
}

QString PatternMap::familyCaption(char letter)
{
    switch (letter) {
    case 'W':
        return tr("W ボーナス確定");
    case 'P':
        return tr("P 小役・はずれ");
    case 'U':
        return tr("U 止まらないリーチ目");
    case 'N':
        return tr("N その他");
    }
    // Any letter but the four families gives an empty caption.
    return {};
}

} // namespace sorvex
