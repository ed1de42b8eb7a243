// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/stoppattern.h"

#include "judge/messagecode.h"

#include <QObject>

#include <optional>
#include <set>
#include <vector>

namespace sorvex {

// What the pattern map shows of each of the 9261 patterns, and where its
// cursor stands: one grid per left stop, laid out gridsAcross wide in left
// stop order, each with the middle stop down and the right stop across.
// The view paints it and forwards input; everything a cell says or how the
// cursor moves is decided here, without a display.
class PatternMap : public QObject
{
    Q_OBJECT

public:
    static constexpr int gridsAcross = 7;
    static constexpr int gridsDown = 3;
    static_assert(gridsAcross * gridsDown == stopCount);

    enum class Move {
        Left,
        Right,
        Up,
        Down,
        RowStart,
        RowEnd,
        PreviousGrid,
        NextGrid,
        First,
        Last,
    };

    explicit PatternMap(QObject *parent = nullptr);
    ~PatternMap() override;

    // Where the cursor goes from `from`. Left and right run on from the
    // edge of a grid into the grid of the next left stop (reading order,
    // so from the end of a row of grids to the start of the next); up and
    // down run into the grid above or below. At the edges of the whole map
    // the cursor stays.
    static StopPattern moved(const StopPattern &from, Move move);

    MessageCode code(int patternIndex) const { return m_codes[static_cast<std::size_t>(patternIndex)]; }
    char family(int patternIndex) const { return codeLetter(code(patternIndex)); }
    bool isSeen(int patternIndex) const { return m_seen[static_cast<std::size_t>(patternIndex)]; }
    bool isOftenWrong(int patternIndex) const { return m_oftenWrong.count(patternIndex) > 0; }
    std::optional<int> reelPattern() const { return m_reelPattern; }
    int cursor() const { return m_cursor; }

    // One flag per pattern index; a vector of another size clears them all.
    void setSeen(std::vector<bool> seen);
    void setPatternSeen(int patternIndex, bool seen = true);
    // Pattern indices of the patterns the player keeps answering wrong.
    void setOftenWrong(std::set<int> patternIndices);
    // The stop the reels rest on; nothing while they spin.
    void setReelPattern(std::optional<StopPattern> pattern);
    // False (and no signal) when the cursor is there already or the index
    // is no pattern's.
    bool setCursor(int patternIndex);
    bool move(Move move);

    // 「左 4 中 3 右 6: W12 ＢＩＧです。　反撃だ！」: what a screen reader
    // says of a cell.
    QString cellName(int patternIndex) const;
    // What else is known of a cell, one short sentence per line.
    QString cellStates(int patternIndex) const;
    // 「W ボーナス確定」 and so on, as the legend and the family filter say.
    static QString familyCaption(char letter);

signals:
    // The marks of one cell changed, or (with -1) of many.
    void cellChanged(int patternIndex);
    void cursorMoved(int from, int to);

private:
    std::vector<MessageCode> m_codes;
    std::vector<QString> m_oneLineTexts;
    std::vector<bool> m_seen;
    std::set<int> m_oftenWrong;
    std::optional<int> m_reelPattern;
    int m_cursor = 0;
};

} // namespace sorvex
