// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record's schema. The views `history`, `quiz_answers`, `reviews` and
// `practice_presses` are for the player (sqlite3 record.sqlite 'select *
// from history'): keep their columns and meanings as they are; the tables
// behind them may change in a later migration.
//
// history(time, t1, t2, t3, code, cause, stop_order, quiz): every judgement
// the main window showed, oldest first. time: when the reels were judged,
// ISO 8601 in UTC with milliseconds ("2024-05-06T07:08:09.123Z"). t1, t2,
// t3: the top-row indices of the left, middle and right reel, 1..21. code:
// the message code ("W9", "P1", "U14", "N3"). cause: "spin", "step", "auto",
// "jump" (a move from the study window), "quiz" or "practice". stop_order:
// for a spin, the reels in the order they were stopped ("312": right, left,
// middle), otherwise NULL. quiz: 1 for a quiz question, which enters the
// history once it is answered or withdrawn, with the time it was judged.
//
// quiz_answers(time, t1, t2, t3, level, answer, correct, seconds): every
// answer to a quiz question, oldest first. time: when it was answered, as
// above. t1, t2, t3: the pattern asked about. level: "reach-me" (answer
// "yes" or "no") or "family" (answer "W", "P", "U" or "N"). correct: 1 for a
// right answer, 0 for a wrong one. seconds: the time taken to answer.
//
// reviews(time, card, level, t1, t2, t3, with_stops, rating, elapsed_days,
// retrievability, phase_before, stability_before, difficulty_before,
// due_before, phase_after, stability_after, difficulty_after, due_after,
// seconds): every answer of 復習, oldest first; each answered on the reels
// is also the quiz_answers row of the same time, which names the pattern
// shown and the answer given. time: as above. card: the card's number.
// level: as in quiz_answers. t1, t2, t3: the pattern that names the card:
// for a card of one look (what the reels show decides the answer), the
// first of its look-alike patterns in the order t1, t2, t3; for a card
// asked with its stop numbers, that very pattern. with_stops: 1 for a card
// asked with its stop numbers, else 0. rating: "again" (answered wrong),
// "good" (right), or "hard" and "easy", which the program does not give.
// elapsed_days: study days since the card's answer before, 0 on the same
// day and for its first answer. retrievability: the chance of recall the
// memory model gave the card when it was asked, 0..1; NULL for its first
// answer. phase_before, phase_after: "new" (never answered), "learning"
// (answered wrong every time so far), "review" (last answered right) or
// "relearning" (answered wrong after it had been right). stability_*: the
// days after which the chance of recall falls to 90 %; difficulty_*: 1
// (easy) to 10 (hard); due_*: the study day the card is asked again
// (YYYY-MM-DD); all NULL before a card's first answer. seconds: from the
// question shown to the answer.
//
// practice_presses(time, target_symbol, target_reels, target_row, reel,
// interval, slow_factor, error_symbols, error_ms, press_time, taken_back,
// stopped_at): every timed stop of the stop-timing practice (目押し練習),
// oldest first. time: when the stop was pressed, as above. target_symbol:
// "RedSeven", "BlueSeven", "Cherry", "Plum", "Replay", "Torpedo" or
// "Submersible". target_reels: "left", "middle", "right" (one reel timed)
// or "all" (left, middle, right in turn). target_row: "top", "middle" or
// "bottom". reel: the reel stopped, 1 (left) to 3 (right). interval: the
// speed box's milliseconds; slow_factor: 1, or 2 or 3 in slow mode, the
// reels then stepping every interval * slow_factor ms. error_symbols: 0 for
// a stop on target (ビタ), negative when early, positive when late, in
// symbols. error_ms: the press's time from the middle of the tick in which
// it would have been on target, with the same sign. press_time: "event"
// when the press's time came from the key or mouse event itself,
// "handling" when the event carried none and the time the program handled
// it stood in. taken_back: the ticks that ran between the press and its
// handling, taken back so that the reel stopped where it was at the press.
// stopped_at: the reel's top-row index after the stop, 1..21.
#include "recordschema.h"

#include <array>

namespace sorvex::recordschema {

namespace {

using namespace Qt::StringLiterals;

constexpr std::array migration1 = {
        // Every judgement, including quiz questions still concealed, which
        // have no place in the history until they are revealed.
        // history_seq counts the history 1, 2, 3, ... without gaps, so that
        // a view of the history reaches any row through one index lookup.
        R"(CREATE TABLE judgement_log (
               id INTEGER PRIMARY KEY,
               time TEXT NOT NULL,
               t1 INTEGER NOT NULL CHECK (t1 BETWEEN 1 AND 21),
               t2 INTEGER NOT NULL CHECK (t2 BETWEEN 1 AND 21),
               t3 INTEGER NOT NULL CHECK (t3 BETWEEN 1 AND 21),
               code TEXT NOT NULL,
               cause TEXT NOT NULL,
               stop_order TEXT,
               quiz INTEGER NOT NULL CHECK (quiz IN (0, 1)),
               concealed INTEGER NOT NULL CHECK (concealed IN (0, 1)),
               history_seq INTEGER UNIQUE,
               CHECK ((concealed = 1) = (history_seq IS NULL))
           ))"_L1,
        R"(CREATE TABLE quiz_answer_log (
               id INTEGER PRIMARY KEY,
               time TEXT NOT NULL,
               t1 INTEGER NOT NULL CHECK (t1 BETWEEN 1 AND 21),
               t2 INTEGER NOT NULL CHECK (t2 BETWEEN 1 AND 21),
               t3 INTEGER NOT NULL CHECK (t3 BETWEEN 1 AND 21),
               level TEXT NOT NULL,
               answer TEXT NOT NULL,
               correct INTEGER NOT NULL CHECK (correct IN (0, 1)),
               seconds REAL NOT NULL
           ))"_L1,
        // The summaries below are kept in step by the transaction of each
        // event, so that reading them never scans the logs.
        // pattern: (t1 - 1) * 441 + (t2 - 1) * 21 + (t3 - 1). first_shown is
        // NULL for patterns whose count came from an earlier version's
        // progress file without a time.
        R"(CREATE TABLE pattern_summary (
               pattern INTEGER PRIMARY KEY CHECK (pattern BETWEEN 0 AND 9260),
               times_shown INTEGER NOT NULL,
               first_shown TEXT
           ))"_L1,
        R"(CREATE TABLE code_tally (
               code TEXT PRIMARY KEY,
               asked INTEGER NOT NULL,
               answered_right INTEGER NOT NULL
           ) WITHOUT ROWID)"_L1,
        // day: the study day, a local date, a day starting at 04:00.
        R"(CREATE TABLE day_summary (
               day TEXT PRIMARY KEY,
               judgements INTEGER NOT NULL DEFAULT 0,
               answers INTEGER NOT NULL DEFAULT 0,
               answered_right INTEGER NOT NULL DEFAULT 0
           ) WITHOUT ROWID)"_L1,
        // clears: how often the record was cleared, so that a view can tell
        // a cleared and refilled history from a longer one.
        // progress_imported: set once an earlier version's progress file
        // has been taken in.
        R"(CREATE TABLE record_info (
               name TEXT PRIMARY KEY,
               value
           ) WITHOUT ROWID)"_L1,
        R"(INSERT INTO record_info (name, value) VALUES ('clears', 0))"_L1,
        R"(CREATE VIEW history (time, t1, t2, t3, code, cause, stop_order, quiz) AS
               SELECT time, t1, t2, t3, code, cause, stop_order, quiz
               FROM judgement_log WHERE history_seq IS NOT NULL ORDER BY history_seq)"_L1,
        R"(CREATE VIEW quiz_answers (time, t1, t2, t3, level, answer, correct, seconds) AS
               SELECT time, t1, t2, t3, level, answer, correct, seconds
               FROM quiz_answer_log ORDER BY id)"_L1,
        R"(PRAGMA application_id = 1399812726)"_L1,
};
static_assert(applicationId == 1399812726);

constexpr std::array migration2 = {
        // 復習: where each card answered at least once stands. The card's
        // number is level × 20000 + (asked with its stop numbers ? 10000 :
        // 0) + its pattern index; the reviews view spells it out. due and
        // the days are study days, YYYY-MM-DD; last_answer a time as in
        // the other tables; last_review the review_log row of that answer.
        R"(CREATE TABLE review_card (
               card INTEGER PRIMARY KEY CHECK (card >= 0),
               phase TEXT NOT NULL CHECK (phase IN ('learning', 'review', 'relearning')),
               stability REAL NOT NULL,
               difficulty REAL NOT NULL,
               due TEXT NOT NULL,
               last_answer TEXT NOT NULL,
               last_review INTEGER NOT NULL,
               answers INTEGER NOT NULL,
               lapses INTEGER NOT NULL
           ))"_L1,
        // The day's plan asks for the longest overdue card, and for the
        // cards last answered wrong today: each one index lookup.
        R"(CREATE INDEX review_card_due ON review_card (due, card))"_L1,
        R"(CREATE INDEX review_card_wrong ON review_card (last_answer)
               WHERE phase IN ('learning', 'relearning'))"_L1,
        R"(CREATE TABLE review_log (
               id INTEGER PRIMARY KEY,
               time TEXT NOT NULL,
               card INTEGER NOT NULL CHECK (card >= 0),
               rating INTEGER NOT NULL CHECK (rating BETWEEN 1 AND 4),
               elapsed_days INTEGER NOT NULL,
               retrievability REAL,
               phase_before TEXT NOT NULL CHECK (phase_before IN ('new', 'learning', 'review', 'relearning')),
               stability_before REAL,
               difficulty_before REAL,
               due_before TEXT,
               phase_after TEXT NOT NULL CHECK (phase_after IN ('learning', 'review', 'relearning')),
               stability_after REAL NOT NULL,
               difficulty_after REAL NOT NULL,
               due_after TEXT NOT NULL,
               seconds REAL NOT NULL
           ))"_L1,
        // Today's answers, and new cards introduced today, counted from
        // the index alone.
        R"(CREATE INDEX review_log_time ON review_log (time, card, phase_before))"_L1,
        R"(CREATE INDEX review_log_card ON review_log (card))"_L1,
        R"(CREATE VIEW reviews (time, card, level, t1, t2, t3, with_stops, rating, elapsed_days, retrievability,
                                phase_before, stability_before, difficulty_before, due_before,
                                phase_after, stability_after, difficulty_after, due_after, seconds) AS
               SELECT time, card, CASE card / 20000 WHEN 0 THEN 'reach-me' ELSE 'family' END,
                      card % 10000 / 441 + 1, card % 10000 / 21 % 21 + 1, card % 10000 % 21 + 1,
                      card % 20000 / 10000,
                      CASE rating WHEN 1 THEN 'again' WHEN 2 THEN 'hard' WHEN 3 THEN 'good' ELSE 'easy' END,
                      elapsed_days, retrievability,
                      phase_before, stability_before, difficulty_before, due_before,
                      phase_after, stability_after, difficulty_after, due_after, seconds
               FROM review_log ORDER BY id)"_L1,
};

constexpr std::array migration3 = {
        R"(CREATE TABLE practice_press_log (
               id INTEGER PRIMARY KEY,
               time TEXT NOT NULL,
               target_symbol TEXT NOT NULL,
               target_reels TEXT NOT NULL CHECK (target_reels IN ('left', 'middle', 'right', 'all')),
               target_row TEXT NOT NULL CHECK (target_row IN ('top', 'middle', 'bottom')),
               reel INTEGER NOT NULL CHECK (reel BETWEEN 1 AND 3),
               interval INTEGER NOT NULL CHECK (interval > 0),
               slow_factor INTEGER NOT NULL CHECK (slow_factor BETWEEN 1 AND 3),
               error_symbols INTEGER NOT NULL,
               error_ms REAL NOT NULL,
               press_time TEXT NOT NULL CHECK (press_time IN ('event', 'handling')),
               taken_back INTEGER NOT NULL CHECK (taken_back >= 0),
               stopped_at INTEGER NOT NULL CHECK (stopped_at BETWEEN 1 AND 21)
           ))"_L1,
        R"(CREATE VIEW practice_presses (time, target_symbol, target_reels, target_row, reel, interval,
               slow_factor, error_symbols, error_ms, press_time, taken_back, stopped_at) AS
               SELECT time, target_symbol, target_reels, target_row, reel, interval, slow_factor,
                      error_symbols, error_ms, press_time, taken_back, stopped_at
               FROM practice_press_log ORDER BY id)"_L1,
};

constexpr std::array<Migration, 3> all = {
        Migration(migration1),
        Migration(migration2),
        Migration(migration3),
};

constexpr std::array required = {
        "judgement_log"_L1, "quiz_answer_log"_L1, "pattern_summary"_L1, "code_tally"_L1,
        "day_summary"_L1,   "record_info"_L1,     "history"_L1,         "quiz_answers"_L1,
};

} // namespace

std::span<const Migration> migrations()
{
    return all;
}

int currentVersion()
{
    return int(all.size());
}

std::span<const QLatin1StringView> requiredObjects()
{
    return required;
}

} // namespace sorvex::recordschema
