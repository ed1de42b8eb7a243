#include "quizwindow.h"

#include "quiztallymodel.h"

#include "coordinator/reelcoordinator.h"
#include "judge/messagecatalogue.h"
#include "machine/patternindex.h"
#include "platform/formfont.h"
#include "platform/spokenlabel.h"
#include "record/studyprogress.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

namespace sorvex {

namespace {

struct FamilyChoice
{
    const char16_t *caption;
    Qt::Key key;
};

constexpr FamilyChoice familyChoices[] = {
        {u"W ボーナス確定 (1)", Qt::Key_1},
        {u"P 小役・リプレイ (2)", Qt::Key_2},
        {u"U 止まらない (3)", Qt::Key_3},
        {u"N はずれ (4)", Qt::Key_4},
};

QString patternText(const StopPattern &pattern, MessageCode code)
{
    return QStringLiteral("%1-%2-%3　%4　%5")
            .arg(pattern.t1)
            .arg(pattern.t2)
            .arg(pattern.t3)
            .arg(QLatin1String(codeName(code)), oneLineText(judgementText(code)));
}

// A key that presses a button of this window, only while it is enabled.
void addKey(QWidget *window, Qt::Key key, QPushButton *button)
{
    auto *shortcut = new QShortcut(QKeySequence(key), window);
    QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
}

} // namespace

QuizWindow::QuizWindow(ReelCoordinator &coordinator, const StudyProgress &record, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_coordinator(coordinator)
    , m_record(record)
{
    setObjectName(QStringLiteral("quiz"));
    setWindowTitle(QStringLiteral("リーチ目クイズ"));
    setFont(formFont(10.5, false));
    buildDesign();

    connect(&m_coordinator, &ReelCoordinator::moveRefusalChanged, this, &QuizWindow::updateAvailability);
    connect(&m_coordinator, &ReelCoordinator::questionWithdrawn, this, &QuizWindow::questionWithdrawn);
    connect(&m_record, &StudyProgress::quizTalliesChanged, this, &QuizWindow::showTallies);
    showTallies();
    restart();
}

// Not a word to the coordinator here: the quiz goes when the main window
// itself is being destroyed, and a quiz closed by the user has already
// withdrawn its question when it was hidden.
QuizWindow::~QuizWindow() = default;

void QuizWindow::buildDesign()
{
    // The questions on one line, their order on another, so that the
    // window fits a small screen at a large scale.
    auto *questions = new QHBoxLayout;
    auto *order = new QHBoxLayout;
    const auto addSetting = [](QHBoxLayout *line, const QString &caption, QWidget *control) {
        auto *label = new QLabel(caption);
        label->setBuddy(control);
        line->addWidget(label);
        line->addWidget(control);
    };
    m_level = new QComboBox;
    m_level->setObjectName(QStringLiteral("level"));
    m_level->addItems({QStringLiteral("リーチ目かどうか"), QStringLiteral("判定の種類（W・P・U・N）")});
    m_level->setAccessibleName(QStringLiteral("問題の種類"));
    addSetting(questions, QStringLiteral("問題"), m_level);
    m_leftIndex = new QComboBox;
    m_leftIndex->setObjectName(QStringLiteral("leftIndex"));
    m_leftIndex->addItem(QStringLiteral("すべて"));
    for (int index = 1; index <= stopCount; ++index)
        m_leftIndex->addItem(QString::number(index));
    m_leftIndex->setAccessibleName(QStringLiteral("左リールの停止位置"));
    addSetting(questions, QStringLiteral("左リール"), m_leftIndex);
    m_seed = new QSpinBox;
    m_seed->setObjectName(QStringLiteral("seed"));
    m_seed->setRange(0, std::numeric_limits<int>::max());
    m_seed->setValue(1);
    m_seed->setAccessibleName(QStringLiteral("シード（同じ数なら同じ順に出題）"));
    m_seed->setToolTip(QStringLiteral("同じシードでは、同じ順に問題が出ます。"));
    addSetting(order, QStringLiteral("シード"), m_seed);
    m_restart = new QPushButton(QStringLiteral("はじめから"));
    m_restart->setObjectName(QStringLiteral("restart"));
    order->addWidget(m_restart);
    order->addStretch();
    questions->addStretch();
    connect(m_restart, &QPushButton::clicked, this, &QuizWindow::restart);

    m_question = new QLabel;
    m_question->setObjectName(QStringLiteral("question"));
    m_question->setFont(formFont(14.25, true));
    m_question->setWordWrap(true);
    makeSpokenLabel(m_question, QStringLiteral("「次の問題」で始めます。"));

    auto *answers = new QHBoxLayout;
    m_yes = new QPushButton(QStringLiteral("はい (Y)"));
    m_yes->setObjectName(QStringLiteral("yes"));
    m_no = new QPushButton(QStringLiteral("いいえ (N)"));
    m_no->setObjectName(QStringLiteral("no"));
    answers->addWidget(m_yes);
    answers->addWidget(m_no);
    connect(m_yes, &QPushButton::clicked, this, [this] {
        answerWith(QuizLevel::ReachMe, [this](MessageCode judged) { return m_session->answerReachMe(true, judged); });
    });
    connect(m_no, &QPushButton::clicked, this, [this] {
        answerWith(QuizLevel::ReachMe, [this](MessageCode judged) { return m_session->answerReachMe(false, judged); });
    });
    addKey(this, Qt::Key_Y, m_yes);
    addKey(this, Qt::Key_N, m_no);
    for (std::size_t i = 0; i < m_families.size(); ++i) {
        m_families[i] = new QPushButton(QString::fromUtf16(familyChoices[i].caption));
        m_families[i]->setObjectName(QStringLiteral("family%1").arg(i + 1));
        answers->addWidget(m_families[i]);
        connect(m_families[i], &QPushButton::clicked, this, [this, i] {
            answerWith(QuizLevel::Family,
                       [this, i](MessageCode judged) { return m_session->answerFamily(CodeFamily(i), judged); });
        });
        addKey(this, familyChoices[i].key, m_families[i]);
    }

    m_next = new QPushButton(QStringLiteral("次の問題 (Enter)"));
    m_next->setObjectName(QStringLiteral("next"));
    connect(m_next, &QPushButton::clicked, this, &QuizWindow::askNext);
    addKey(this, Qt::Key_Return, m_next);
    addKey(this, Qt::Key_Enter, m_next);

    m_feedback = new QLabel;
    m_feedback->setObjectName(QStringLiteral("feedback"));
    m_feedback->setWordWrap(true);
    m_feedback->setMinimumHeight(m_feedback->fontMetrics().lineSpacing() * 3);
    makeSpokenLabel(m_feedback, QStringLiteral("答えると、ここに正解と判定が出ます。"));
    m_score = new QLabel;
    m_score->setObjectName(QStringLiteral("score"));

    m_wrongModel = new QStringListModel(this);
    m_wrongList = new QListView;
    m_wrongList->setObjectName(QStringLiteral("wrongAnswers"));
    m_wrongList->setModel(m_wrongModel);
    m_wrongList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_wrongList->setAccessibleName(QStringLiteral("まちがえた出目"));
    m_wrongList->setToolTip(QStringLiteral("ダブルクリックで、その出目にリールを移します。"));
    connect(m_wrongList, &QListView::activated, this, [this](const QModelIndex &index) {
        const QList<StopPattern> wrong = m_session->wrongAnswers();
        if (index.row() < wrong.size())
            emit jumpRequested(wrong[index.row()]);
    });
    auto *wrongBox = new QGroupBox(QStringLiteral("まちがえた出目"));
    (new QVBoxLayout(wrongBox))->addWidget(m_wrongList);

    m_tallyModel = new QuizTallyModel(this);
    auto *tallies = new QTableView;
    tallies->setObjectName(QStringLiteral("tallies"));
    tallies->setModel(m_tallyModel);
    tallies->verticalHeader()->hide();
    tallies->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tallies->setAccessibleName(QStringLiteral("コードごとの成績"));
    auto *talliesBox = new QGroupBox(QStringLiteral("コードごとの成績（これまでの合計）"));
    (new QVBoxLayout(talliesBox))->addWidget(tallies);

    auto *lists = new QHBoxLayout;
    lists->addWidget(wrongBox);
    lists->addWidget(talliesBox);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(questions);
    layout->addLayout(order);
    layout->addWidget(m_question);
    layout->addLayout(answers);
    layout->addWidget(m_next);
    layout->addWidget(m_feedback);
    layout->addWidget(m_score);
    layout->addLayout(lists, 1);
    resize(620, 460);
}

QPushButton *QuizWindow::answerButton(int number) const
{
    if (m_level->currentIndex() == 0)
        return number == 1 ? m_yes : number == 2 ? m_no : nullptr;
    return number >= 1 && number <= 4 ? m_families[std::size_t(number - 1)] : nullptr;
}

void QuizWindow::showTallies()
{
    m_tallyModel->setTallies(m_record.quizTallies());
}

void QuizWindow::restart()
{
    // The question goes quietly: the new run's own lines say what comes.
    if (m_session)
        m_session->dropQuestion();
    m_coordinator.withdrawQuestion(QuestionWithdrawal::Closed);
    const auto level = m_level->currentIndex() == 0 ? QuizLevel::ReachMe : QuizLevel::Family;
    m_session = std::make_unique<QuizSession>(quint32(m_seed->value()), level, m_leftIndex->currentIndex());
    m_yes->setVisible(level == QuizLevel::ReachMe);
    m_no->setVisible(level == QuizLevel::ReachMe);
    for (QPushButton *button : m_families)
        button->setVisible(level == QuizLevel::Family);
    m_wrongModel->setStringList({});
    say(m_question, QStringLiteral("「次の問題」で始めます。"));
    showQuietly(m_feedback, QStringLiteral("答えると、ここに正解と判定が出ます。"));
    showScore();
    updateAvailability();
}

void QuizWindow::askNext()
{
    if (!m_coordinator.isAtRest() || m_session->currentQuestion())
        return;
    if (!m_coordinator.askQuestion(m_session->nextQuestion())) {
        m_session->dropQuestion();
        return;
    }
    // The question is announced; the emptied feedback is not.
    showQuietly(m_feedback, QStringLiteral("答えると、ここに正解と判定が出ます。"));
    say(m_question,
        QStringLiteral("第%1問　%2")
                .arg(m_session->questionCount())
                .arg(m_session->level() == QuizLevel::ReachMe ? QStringLiteral("リーチ目（ボーナス確定）ですか？")
                                                              : QStringLiteral("この出目の判定はどの種類ですか？")));
    updateAvailability();
}

void QuizWindow::answerWith(QuizLevel level, const std::function<std::optional<bool>(MessageCode)> &give)
{
    // Refused unless the question's judgement stands on the reels: not
    // while they spin, and not for the other level's keys.
    if (level != m_session->level() || !m_session->currentQuestion() || !m_coordinator.canAnswer())
        return;
    const std::optional<JudgementEvent> judged = m_coordinator.answerQuestion();
    const std::optional<bool> right = give(judged->code);
    if (!right)
        return;
    say(m_feedback,
        (*right ? QStringLiteral("正解！　") : QStringLiteral("不正解…　")) + patternText(judged->pattern, judged->code)
                + (judged->lampLit ? QStringLiteral("　（ＢＩＧ確定）") : QString()));
    QStringList wrong;
    for (const StopPattern &missed : m_session->wrongAnswers())
        wrong.append(patternText(missed, patternCode(patternIndex(missed))));
    m_wrongModel->setStringList(wrong);
    showScore();
    updateAvailability();
    emit answered(judged->code, *right);
}

void QuizWindow::questionWithdrawn(QuestionWithdrawal why)
{
    if (!m_session->currentQuestion())
        return;
    m_session->dropQuestion();
    switch (why) {
    case QuestionWithdrawal::ReelsStarted:
    case QuestionWithdrawal::ReelsMoved:
        say(m_feedback, QStringLiteral("リールが動いたので、この問題は取り消しました。"));
        break;
    case QuestionWithdrawal::Jumped:
        say(m_feedback, QStringLiteral("出目を見に行くので、この問題は取り消しました。"));
        break;
    case QuestionWithdrawal::Closed:
        say(m_feedback, QStringLiteral("クイズを閉じたので、この問題は取り消しました。"));
        break;
    }
    updateAvailability();
}

void QuizWindow::showScore()
{
    m_score->setText(QStringLiteral("正解 %1 / %2　　連続正解 %3")
                             .arg(m_session->score().right)
                             .arg(m_session->score().asked)
                             .arg(m_session->streak()));
}

void QuizWindow::updateAvailability()
{
    const bool open = m_session->currentQuestion().has_value();
    const QString refusal = m_coordinator.moveRefusal();
    m_next->setEnabled(!open && refusal.isEmpty());
    m_next->setToolTip(open ? QStringLiteral("先に答えてください。") : refusal);
    for (QPushButton *button : {m_yes, m_no, m_families[0], m_families[1], m_families[2], m_families[3]})
        button->setEnabled(open);
}

void QuizWindow::say(QLabel *label, const QString &text)
{
    label->setText(text);
    setSpokenText(label, text, true);
}

void QuizWindow::showQuietly(QLabel *label, const QString &text)
{
    label->setText(text);
    setSpokenText(label, text, false);
}

void QuizWindow::hideEvent(QHideEvent *event)
{
    // A question left open gives its judgement back to the main window.
    m_coordinator.withdrawQuestion(QuestionWithdrawal::Closed);
    QWidget::hideEvent(event);
}

} // namespace sorvex
