// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "review/reviewstore.h"

#include <QSqlQuery>
#include <QVariantList>

namespace sorvex {

class StudyRecord;

// 復習's cards and answers in the learner's record, on its connection: each
// answer is one write transaction of the record, which also keeps it as a
// row of quiz_answers when it was asked on the reels, so the record never
// holds one without the other. A failed write is reported as the record
// reports its own. Every question the plan asks is one indexed query.
// Made and dropped by the record, whose connection it uses.
class SqlReviewStore : public ReviewStore
{
public:
    explicit SqlReviewStore(StudyRecord &record);

    std::optional<CardState> card(int cardId) const override;
    int cardCount(CardRange range) const override;
    QList<CardState> dueBy(CardRange range, const QDate &day, int limit) const override;
    int dueCountBy(CardRange range, const QDate &day) const override;
    QList<int> dueCounts(CardRange range, const QDate &first, int days) const override;
    std::optional<CardState> firstWrongSince(CardRange range, const QDateTime &since) const override;
    int wrongCountSince(CardRange range, const QDateTime &since) const override;
    int answerCount(CardRange range, const QDateTime &from, const QDateTime &to, bool firstOnly) const override;
    int answersAfter(qint64 reviewId) const override;
    QList<ReviewLogEntry> history(int cardId) const override;
    std::array<int, 4> phaseCounts(CardRange range) const override;
    QList<int> strugglingCards(int minLapses) const override;
    qint64 record(const ReviewLogEntry &entry, const CardState &state) override;

private:
    // Prepares the query on its first run; the caller reads its rows and
    // finishes it, so that no read stays open between calls.
    bool run(QSqlQuery &query, const char *sql, const QVariantList &values) const;
    QList<CardState> cards(QSqlQuery &query, const char *sql, const QVariantList &values) const;
    int count(QSqlQuery &query, const char *sql, const QVariantList &values) const;

    StudyRecord &m_record;
    mutable QSqlQuery m_card;
    mutable QSqlQuery m_cardCount;
    mutable QSqlQuery m_dueBy;
    mutable QSqlQuery m_dueCountBy;
    mutable QSqlQuery m_dueCounts;
    mutable QSqlQuery m_firstWrongSince;
    mutable QSqlQuery m_wrongCountSince;
    mutable QSqlQuery m_answerCount;
    mutable QSqlQuery m_firstAnswerCount;
    mutable QSqlQuery m_answersAfter;
    mutable QSqlQuery m_history;
    mutable QSqlQuery m_phaseCounts;
    mutable QSqlQuery m_strugglingCards;
    QSqlQuery m_insertReview;
    QSqlQuery m_storeCard;
};

} // namespace sorvex
