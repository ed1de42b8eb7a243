#pragma once

#include "quiz/rules/quizsession.h"
#include "record/recordrows.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QSpinBox;
class QStringListModel;

namespace sorvex {

class QuizTallyModel;
class ReelCoordinator;
class StudyProgress;
enum class QuestionWithdrawal : quint8;

// The reach-me quiz: each question has the coordinator move the main
// window's reels to a pattern with its judgement and lamp concealed, and
// asks whether it is a reach-me pattern (or, harder, which family its
// judgement is of). The answer reveals the judgement as the machine shows
// it. Anything else that moves the reels withdraws the question. Questions
// are drawn from a seed the player can set; the patterns answered wrong
// are listed, and the record's results per code are shown.
class QuizWindow : public QWidget
{
    Q_OBJECT

public:
    QuizWindow(ReelCoordinator &coordinator, const StudyProgress &record, QWidget *parent = nullptr);
    ~QuizWindow() override;

    const QuizSession &session() const { return *m_session; }

    // The buttons, for keys and tests.
    QPushButton *nextButton() const { return m_next; }
    QPushButton *answerButton(int number) const;

signals:
    void answered(const sorvex::QuizAnswer &answer);
    // A pattern from the list of wrong answers, to be looked at again.
    void jumpRequested(const sorvex::StopPattern &pattern);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void buildDesign();
    void restart();
    void askNext();
    // `given` is the answer as the record keeps it ("yes", "W", ...).
    void answerWith(QuizLevel level, const QString &given, const std::function<std::optional<bool>(MessageCode)> &give);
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
    // Since the open question was shown.
    QElapsedTimer m_questionShown;

    QComboBox *m_level = nullptr;
    QComboBox *m_leftIndex = nullptr;
    QSpinBox *m_seed = nullptr;
    QPushButton *m_restart = nullptr;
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
