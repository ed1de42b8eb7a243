// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coordinator/reelcoordinator.h"
#include "quiz/rules/quizsession.h"
#include "record/recordrows.h"
#include "review/clock.h"

#include <QElapsedTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QSpinBox;
class QStringListModel;

namespace sorvex {

class MemoryReviewStore;
class QuizTallyModel;
class ReviewPanel;
class ReviewPlan;
class ReviewStore;
class StudyProgress;

// The reach-me quiz: each question has the coordinator move the main
// window's reels to a pattern with its judgement and lamp concealed, and
// asks whether it is a reach-me pattern (or, harder, which family its
// judgement is of). The answer reveals the judgement as the machine shows
// it. Anything else that moves the reels withdraws the question. Questions
// are drawn from a seed the player can set; the patterns answered wrong
// are listed, and the record's results per code are shown.
//
// In 復習 the questions come from the day's plan of spaced review instead,
// and each answer is stored the moment it is given; the window shows
// today's counts and the next seven days. Either way, by default only
// patterns whose visible symbols decide the answer are asked;
// 「見分けにくい出目も出す」 adds the others, asked with their stop numbers.
class QuizWindow : public QWidget
{
    Q_OBJECT

public:
    QuizWindow(ReelCoordinator &coordinator, const StudyProgress &record, QWidget *parent = nullptr);
    ~QuizWindow() override;

    // Where 復習 keeps its cards and answers, and the clock it reads;
    // until one is given, they are kept in memory for this window's life.
    void setReviewStore(ReviewStore *store, Clock clock = systemClock());

    const QuizSession &session() const { return *m_session; }
    bool isReviewing() const;
    // 復習's plan while the window is in 復習; null otherwise.
    const ReviewPlan *reviewPlan() const { return m_review.get(); }

    // The buttons, for keys and tests.
    QPushButton *nextButton() const { return m_next; }
    QPushButton *answerButton(int number) const;

signals:
    // An answer at random, for the record.
    void answered(const sorvex::QuizAnswer &answer);
    // An answer of 復習, which its store has kept already, quiz answer and
    // all: for the views of the plan.
    void reviewAnswered();
    // A pattern from the list of wrong answers, to be looked at again.
    void jumpRequested(const sorvex::StopPattern &pattern);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildDesign();
    void restart();
    void askNext();
    void askNextReview();
    // `given` numbered as answerOf numbers answers.
    void answerWith(QuizLevel level, int given);
    bool hasOpenQuestion() const;
    void reviewSettingsChanged();
    void showReviewStart();
    void questionWithdrawn(QuestionWithdrawal why);
    void showTallies();
    void updateAvailability();
    void showScore();
    // A label's new text, read to a screen reader at once (say) or only
    // when it comes to the label (showQuietly).
    void say(QLabel *label, const QString &text);
    void showQuietly(QLabel *label, const QString &text);

    ReelCoordinator &m_coordinator;
    const StudyProgress &m_record;
    std::unique_ptr<QuizSession> m_session;
    // Since the open question was shown, at random; 復習 reads its clock.
    QElapsedTimer m_questionShown;
    std::unique_ptr<MemoryReviewStore> m_ownReviewStore;
    ReviewStore *m_reviewStore;
    Clock m_clock = systemClock();
    std::unique_ptr<ReviewPlan> m_review;

    QComboBox *m_mode = nullptr;
    QComboBox *m_level = nullptr;
    QComboBox *m_leftIndex = nullptr;
    QSpinBox *m_seed = nullptr;
    QPushButton *m_restart = nullptr;
    QCheckBox *m_withLookAlikes = nullptr;
    ReviewPanel *m_reviewPanel = nullptr;
    QLabel *m_question = nullptr;
    QPushButton *m_yes = nullptr;
    QPushButton *m_no = nullptr;
    std::array<QPushButton *, 4> m_families {};
    QPushButton *m_next = nullptr;
    QLabel *m_feedback = nullptr;
    QLabel *m_score = nullptr;
    QStringListModel *m_wrongModel = nullptr;
    QListView *m_wrongList = nullptr;
    QuizTallyModel *m_tallyModel = nullptr;
};

} // namespace sorvex
