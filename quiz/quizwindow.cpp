// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quizwindow.h"

#include "quiztallymodel.h"
#include "reviewpanel.h"

#include "coordinator/reelcoordinator.h"
#include "judge/messagecatalogue.h"
#include "machine/patternindex.h"
#include "platform/formfont.h"
#include "platform/spokenlabel.h"
#include "record/quizanswernames.h"
#include "record/studyprogress.h"
#include "review/memoryreviewstore.h"
#include "review/reviewplan.h"
#include "review/reviewpreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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

#include <utility>
#include <vector>

namespace sorvex {

namespace {

// Caption and key of one family answer button; buildDesign passes an entry's index as `given`, and
// answerWith turns it into CodeFamily(given), so the entries must stay in the order W, P, U, N.
struct FamilyChoice
{
    // Only marked for extraction here; buildDesign translates it with tr(), whose context is this
    // same class name.
    const char *caption;
    Qt::Key key;
};

// One entry per m_families button; buildDesign indexes this array with every index of m_families,
// so the two must both hold four.
constexpr FamilyChoice familyChoices[] = {
        {QT_TRANSLATE_NOOP("sorvex::QuizWindow", "W ボーナス確定 (1)"), Qt::Key_1},
        {QT_TRANSLATE_NOOP("sorvex::QuizWindow", "P 小役・リプレイ (2)"), Qt::Key_2},
        {QT_TRANSLATE_NOOP("sorvex::QuizWindow", "U 止まらない (3)"), Qt::Key_3},
        {QT_TRANSLATE_NOOP("sorvex::QuizWindow", "N はずれ (4)"), Qt::Key_4},
};

// For a question whose look does not decide its answer.
QString stopsText(const StopPattern &pattern)
{
    // Put in front of levelQuestion: for stops {3, 12, 7} the question begins with "出目 3-12-7 は、".
    return QCoreApplication::translate("sorvex::QuizWindow", "出目 %1-%2-%3 は、")
            .arg(pattern.t1)
            .arg(pattern.t2)
            .arg(pattern.t3);
}

// The heading word for a 復習 question, from how the plan picked the card.
QString kindText(ReviewScheduler::Kind kind)
{
    switch (kind) {
    case ReviewScheduler::Kind::Again:
        return QCoreApplication::translate("sorvex::QuizWindow", "もう一度");
    case ReviewScheduler::Kind::Due:
        return QCoreApplication::translate("sorvex::QuizWindow", "復習");
    case ReviewScheduler::Kind::New:
        return QCoreApplication::translate("sorvex::QuizWindow", "初めて");
    }
    // Reached only by a value outside the three kinds, which gives an empty heading word.
    return {};
}

// One line for both the feedback and the wrong-answer list: the stops, the code's name and its
// judgement text squeezed to one line, joined by ideographic spaces.
QString patternText(const StopPattern &pattern, MessageCode code)
{
    return QStringLiteral("%1-%2-%3　%4　%5")
            .arg(pattern.t1)
            .arg(pattern.t2)
            .arg(pattern.t3)
            .arg(QLatin1String(codeName(code)), oneLineText(judgementText(code)));
}

// What a question asks at its level.
QString levelQuestion(QuizLevel level)
{
    // ReachMe asks yes or no; every other level asks for the family.
    return level == QuizLevel::ReachMe
            ? QCoreApplication::translate("sorvex::QuizWindow", "リーチ目（ボーナス確定）ですか？")
            : QCoreApplication::translate("sorvex::QuizWindow", "この出目の判定はどの種類ですか？");
}

// A key that presses a button of this window, only while it is enabled.
void addKey(QWidget *window, Qt::Key key, QPushButton *button)
{
    // Parented to the window, so it lives as long as the window. QPushButton::click does nothing
    // on a disabled button, so the key obeys updateAvailability. A hidden but enabled button still
    // clicks, and answerWith then refuses the wrong level.
    auto *shortcut = new QShortcut(QKeySequence(key), window);
    QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
}

} // namespace

// Until setReviewStore is called, 復習 uses the window's own in-memory store. m_ownReviewStore is
// declared before m_reviewStore, so it already exists when its pointer is taken here.
QuizWindow::QuizWindow(ReelCoordinator &coordinator, const StudyProgress &record, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_coordinator(coordinator)
    , m_record(record)
    , m_ownReviewStore(std::make_unique<MemoryReviewStore>())
    , m_reviewStore(m_ownReviewStore.get())
{
    setObjectName(QStringLiteral("quiz"));
    setWindowTitle(tr("リーチ目クイズ"));
    setFont(formFont(10.5, false));
    // Must come first: the preferences below are written into the widgets that buildDesign
    // creates.
    buildDesign();
    // As the player left it last time.
    const ReviewPreferences preferences = ReviewPreferences::load();
    // Index 1 is 復習. This is set before the connect below, so it does not trigger an extra
    // restart; the single restart comes at the end.
    m_mode->setCurrentIndex(preferences.reviewMode ? 1 : 0);
    // restart reads index 0 as ReachMe and any other index as Family, so this cast needs the
    // enum's order to match the combo's items.
    m_level->setCurrentIndex(int(preferences.level));
    m_withLookAlikes->setChecked(preferences.withLookAlikes);
    // setSettings blocks the panel's signals, so loading does not save the settings back.
    m_reviewPanel->setSettings(preferences.settings);
    // The way of asking changes at once; the rest with 「はじめから」.
    connect(m_mode, &QComboBox::currentIndexChanged, this, &QuizWindow::restart);
    connect(m_reviewPanel, &ReviewPanel::settingsChanged, this, &QuizWindow::reviewSettingsChanged);

    // A new refusal from the coordinator changes whether 「次の問題」 may be pressed.
    connect(&m_coordinator, &ReelCoordinator::moveRefusalChanged, this, &QuizWindow::updateAvailability);
    // A question withdrawn by the reels moving, by a jump or by closing is dropped here and
    // explained to the player.
    connect(&m_coordinator, &ReelCoordinator::questionWithdrawn, this, &QuizWindow::questionWithdrawn);
    connect(&m_record, &StudyProgress::quizTalliesChanged, this, &QuizWindow::showTallies);
    showTallies();
    // Creates m_session, which nearly every other method dereferences, so it has to run before the
    // window is used.
    restart();
}

// Not a word to the coordinator here: the quiz goes when the main window
// itself is being destroyed, and a quiz closed by the user has already
// withdrawn its question when it was hidden.
QuizWindow::~QuizWindow() = default;

// Builds every widget and connects the buttons and keys. It runs once, from the constructor,
// before any state exists.
void QuizWindow::buildDesign()
{
    // The questions on one line, their order on another, so that the
    // window fits a small screen at a large scale.
    auto *questions = new QHBoxLayout;
    auto *order = new QHBoxLayout;
    // The buddy lets a mnemonic in the caption move focus to the control.
    const auto addSetting = [](QHBoxLayout *line, const QString &caption, QWidget *control) {
        auto *label = new QLabel(caption);
        label->setBuddy(control);
        line->addWidget(label);
        line->addWidget(control);
    };
    m_mode = new QComboBox;
    m_mode->setObjectName(QStringLiteral("mode"));
    // Index 0 is random and index 1 is 復習; restart and the constructor depend on this order.
    m_mode->addItems({tr("ランダム"), tr("復習")});
    m_mode->setAccessibleName(tr("出題のしかた"));
    m_mode->setToolTip(tr("復習：覚えたことを忘れかけるころに、もう一度出します。答えはすべて記録に残ります。"));
    addSetting(questions, tr("出題"), m_mode);
    m_level = new QComboBox;
    m_level->setObjectName(QStringLiteral("level"));
    // Index 0 is ReachMe; restart and answerButton both read it that way.
    m_level->addItems({tr("リーチ目かどうか"), tr("判定の種類（W・P・U・N）")});
    m_level->setAccessibleName(tr("問題の種類"));
    addSetting(questions, tr("問題"), m_level);
    m_leftIndex = new QComboBox;
    m_leftIndex->setObjectName(QStringLiteral("leftIndex"));
    // Item n is left stop n and item 0 is every stop; restart passes currentIndex straight through
    // as the session's leftIndex.
    m_leftIndex->addItem(tr("すべて"));
    for (int index = 1; index <= stopCount; ++index)
        m_leftIndex->addItem(QString::number(index));
    m_leftIndex->setAccessibleName(tr("左リールの停止位置"));
    addSetting(questions, tr("左リール"), m_leftIndex);
    m_seed = new QSpinBox;
    m_seed->setObjectName(QStringLiteral("seed"));
    // Never negative, so restart's cast to quint32 keeps the value as it is.
    m_seed->setRange(0, std::numeric_limits<int>::max());
    m_seed->setValue(1);
    m_seed->setAccessibleName(tr("シード（同じ数なら同じ順に出題）"));
    m_seed->setToolTip(tr("同じシードでは、同じ順に問題が出ます。"));
    addSetting(order, tr("シード"), m_seed);
    m_restart = new QPushButton(tr("はじめから"));
    m_restart->setObjectName(QStringLiteral("restart"));
    order->addWidget(m_restart);
    order->addStretch();
    questions->addStretch();
    connect(m_restart, &QPushButton::clicked, this, &QuizWindow::restart);

    m_withLookAlikes = new QCheckBox(tr("見分けにくい出目も出す(&L)"));
    m_withLookAlikes->setObjectName(QStringLiteral("withLookAlikes"));
    m_withLookAlikes->setAccessibleName(tr("見分けにくい出目も出す"));
    m_withLookAlikes->setToolTip(
            tr("見た目が同じで答えの違う出目も出します。そのときは問題に停止位置の番号を添えます。"));
    m_reviewPanel = new ReviewPanel;

    m_question = new QLabel;
    m_question->setObjectName(QStringLiteral("question"));
    m_question->setFont(formFont(14.25, true));
    m_question->setWordWrap(true);
    // The same prompt that restart shows in random mode.
    makeSpokenLabel(m_question, tr("「次の問題」で始めます。"));

    auto *answers = new QHBoxLayout;
    m_yes = new QPushButton(tr("はい (Y)"));
    m_yes->setObjectName(QStringLiteral("yes"));
    m_no = new QPushButton(tr("いいえ (N)"));
    m_no->setObjectName(QStringLiteral("no"));
    answers->addWidget(m_yes);
    answers->addWidget(m_no);
    // Yes gives 1 and No gives 0; answerWith compares given == 1 with the judged code's reach-me
    // status.
    connect(m_yes, &QPushButton::clicked, this, [this] { answerWith(QuizLevel::ReachMe, 1); });
    connect(m_no, &QPushButton::clicked, this, [this] { answerWith(QuizLevel::ReachMe, 0); });
    addKey(this, Qt::Key_Y, m_yes);
    addKey(this, Qt::Key_N, m_no);
    // Button i answers family i. Key 3, for example, gives given 2, which is CodeFamily::U.
    for (std::size_t i = 0; i < m_families.size(); ++i) {
        m_families[i] = new QPushButton(tr(familyChoices[i].caption));
        m_families[i]->setObjectName(QStringLiteral("family%1").arg(i + 1));
        answers->addWidget(m_families[i]);
        connect(m_families[i], &QPushButton::clicked, this, [this, i] { answerWith(QuizLevel::Family, int(i)); });
        addKey(this, familyChoices[i].key, m_families[i]);
    }

    m_next = new QPushButton(tr("次の問題 (Enter)"));
    m_next->setObjectName(QStringLiteral("next"));
    connect(m_next, &QPushButton::clicked, this, &QuizWindow::askNext);
    addKey(this, Qt::Key_Return, m_next);
    addKey(this, Qt::Key_Enter, m_next);

    m_feedback = new QLabel;
    m_feedback->setObjectName(QStringLiteral("feedback"));
    m_feedback->setWordWrap(true);
    // Three lines are reserved so that a long judgement does not shift the layout below it.
    m_feedback->setMinimumHeight(m_feedback->fontMetrics().lineSpacing() * 3);
    makeSpokenLabel(m_feedback, tr("答えると、ここに正解と判定が出ます。"));
    m_score = new QLabel;
    m_score->setObjectName(QStringLiteral("score"));

    // Rows are kept in the order of the active mode's wrongAnswers(), so a row number maps back to
    // its pattern.
    m_wrongModel = new QStringListModel(this);
    m_wrongList = new QListView;
    m_wrongList->setObjectName(QStringLiteral("wrongAnswers"));
    m_wrongList->setModel(m_wrongModel);
    m_wrongList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_wrongList->setAccessibleName(tr("まちがえた出目"));
    m_wrongList->setToolTip(tr("ダブルクリックで、その出目にリールを移します。"));
    // The list is read fresh from the session or plan. The row check covers a model that is out of
    // step, for example right after a restart has emptied it.
    connect(m_wrongList, &QListView::activated, this, [this](const QModelIndex &index) {
        const QList<StopPattern> wrong = m_review ? m_review->wrongAnswers() : m_session->wrongAnswers();
        if (index.row() < wrong.size())
            emit jumpRequested(wrong[index.row()]);
    });
    auto *wrongBox = new QGroupBox(tr("まちがえた出目"));
    (new QVBoxLayout(wrongBox))->addWidget(m_wrongList);

    m_tallyModel = new QuizTallyModel(this);
    auto *tallies = new QTableView;
    tallies->setObjectName(QStringLiteral("tallies"));
    tallies->setModel(m_tallyModel);
    tallies->verticalHeader()->hide();
    tallies->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tallies->setAccessibleName(tr("コードごとの成績"));
    auto *talliesBox = new QGroupBox(tr("コードごとの成績（これまでの合計）"));
    (new QVBoxLayout(talliesBox))->addWidget(tallies);

    auto *lists = new QHBoxLayout;
    lists->addWidget(wrongBox);
    lists->addWidget(talliesBox);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(questions);
    layout->addLayout(order);
    layout->addWidget(m_withLookAlikes);
    layout->addWidget(m_reviewPanel);
    layout->addWidget(m_question);
    layout->addLayout(answers);
    layout->addWidget(m_next);
    layout->addWidget(m_feedback);
    layout->addWidget(m_score);
    // The stretch factor of 1 gives the two lists any extra height.
    layout->addLayout(lists, 1);
    resize(620, 460);
}

// Numbers start at 1. For ReachMe, 1 is Yes and 2 is No; for Family, 1 to 4 are W, P, U, N. For
// example, 3 gives the U button at Family and nullptr at ReachMe. The combo is read, not the
// running level, so a level changed without 「はじめから」 is already in effect here.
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

// A null store falls back to the window's own store. Only a running 復習 plan is rebuilt at once; in
// random mode the store is used at the next restart.
void QuizWindow::setReviewStore(ReviewStore *store, Clock clock)
{
    m_reviewStore = store ? store : m_ownReviewStore.get();
    m_clock = std::move(clock);
    if (m_review)
        restart();
}

bool QuizWindow::isReviewing() const
{
    return m_review != nullptr;
}

bool QuizWindow::hasOpenQuestion() const
{
    // m_session always exists after the constructor, so one of the two branches is always valid.
    return m_review ? m_review->currentQuestion().has_value() : m_session->currentQuestion().has_value();
}

void QuizWindow::restart()
{
    // The question goes quietly: the new run's own lines say what comes.
    if (m_session)
        m_session->dropQuestion();
    if (m_review)
        m_review->dropQuestion();
    // Both runs have already dropped their question, so questionWithdrawn finds none open and adds
    // no message of its own.
    m_coordinator.withdrawQuestion(QuestionWithdrawal::Closed);
    const auto level = m_level->currentIndex() == 0 ? QuizLevel::ReachMe : QuizLevel::Family;
    const ReviewPreferences preferences {m_mode->currentIndex() == 1, level, m_withLookAlikes->isChecked(),
                                         m_reviewPanel->settings()};
    // Opening the window leaves the settings as they were.
    if (preferences != ReviewPreferences::load())
        preferences.save();
    // A session is created in 復習 mode too, so session() and the non-review branches always have
    // one.
    m_session = std::make_unique<QuizSession>(quint32(m_seed->value()), level, m_leftIndex->currentIndex(),
                                              preferences.withLookAlikes);
    m_review.reset();
    // The plan is built from the chosen store, the level, look-alikes, settings, clock and seed.
    if (preferences.reviewMode)
        m_review = std::make_unique<ReviewPlan>(*m_reviewStore, level, preferences.withLookAlikes, preferences.settings,
                                                m_clock, quint32(m_seed->value()));
    // 復習 picks its own cards.
    m_leftIndex->setEnabled(!m_review);
    m_seed->setEnabled(!m_review);
    m_reviewPanel->setVisible(m_review != nullptr);
    // The answers of the other level go first: with both sets shown for a
    // moment, the window would widen to hold them, over the main window.
    std::vector<QPushButton *> going(m_families.begin(), m_families.end());
    std::vector<QPushButton *> coming {m_yes, m_no};
    if (level == QuizLevel::Family)
        std::swap(going, coming);
    for (QPushButton *button : going)
        button->hide();
    for (QPushButton *button : coming)
        button->show();
    // Every run starts with an empty wrong-answer list, matching the empty list of the new session
    // or plan.
    m_wrongModel->setStringList({});
    if (m_review)
        showReviewStart();
    else
        say(m_question, tr("「次の問題」で始めます。"));
    showQuietly(m_feedback, tr("答えると、ここに正解と判定が出ます。"));
    showScore();
    updateAvailability();
}

void QuizWindow::showReviewStart()
{
    // With nothing due and no new cards, tomorrow's count is shown instead. forecast().value(0)
    // gives 0 if the forecast is empty.
    const TodayCounts counts = m_review->todayCounts();
    if (counts.due + counts.fresh == 0)
        say(m_question, tr("今日の復習はありません。明日の復習は %n 枚です。", nullptr, m_review->forecast().value(0)));
    else
        say(m_question,
            tr("今日の復習は %1 枚、新しいカードは %2 枚です。「次の問題」で始めます。")
                    .arg(counts.due)
                    .arg(counts.fresh));
    m_reviewPanel->showPlan(*m_review);
}

// Only the settings part of the stored preferences is replaced, so the saved mode, level and
// look-alikes stay as restart last saved them. A running plan takes the new settings at once,
// without restarting.
void QuizWindow::reviewSettingsChanged()
{
    ReviewPreferences preferences = ReviewPreferences::load();
    preferences.settings = m_reviewPanel->settings();
    preferences.save();
    if (!m_review)
        return;
    m_review->setSettings(preferences.settings);
    m_reviewPanel->showPlan(*m_review);
}

void QuizWindow::askNext()
{
    // Keys are already gated by the disabled button; this also guards direct calls.
    if (!m_coordinator.isAtRest() || hasOpenQuestion())
        return;
    if (m_review) {
        askNextReview();
        return;
    }
    // nextQuestion has already made the pattern current (and counted it). If the coordinator
    // refuses, dropping the question clears it, and a pattern that was being asked again is queued
    // again.
    if (!m_coordinator.askQuestion(m_session->nextQuestion())) {
        m_session->dropQuestion();
        return;
    }
    // Starts only after the coordinator accepts; answerWith reports the elapsed time in seconds.
    m_questionShown.start();
    // The question is announced; the emptied feedback is not.
    showQuietly(m_feedback, tr("答えると、ここに正解と判定が出ます。"));
    const StopPattern question = *m_session->currentQuestion();
    say(m_question,
        tr("第%1問　%2%3")
                .arg(m_session->questionCount())
                .arg(m_session->currentShowsStops() ? stopsText(question) : QString(),
                     levelQuestion(m_session->level())));
    updateAvailability();
}

void QuizWindow::askNextReview()
{
    // No timer is started here; 復習 reads its own clock.
    const std::optional<ReviewQuestion> question = m_review->nextQuestion();
    if (!question) {
        // The day's plan is exhausted; the panel is refreshed so its counts show what was done.
        say(m_question,
            tr("今日の復習はすべて終わりました。明日の復習は %n 枚です。", nullptr, m_review->forecast().value(0)));
        m_reviewPanel->showPlan(*m_review);
        return;
    }
    if (!m_coordinator.askQuestion(question->pattern)) {
        m_review->dropQuestion();
        return;
    }
    showQuietly(m_feedback, tr("答えると、ここに正解と判定が出ます。"));
    // asked() counts the answers so far, so the open question's number is one more.
    say(m_question,
        tr("第%1問（%2）　%3%4")
                .arg(m_review->asked() + 1)
                .arg(kindText(question->kind), question->showsStops ? stopsText(question->pattern) : QString(),
                     levelQuestion(m_review->level())));
    updateAvailability();
}

void QuizWindow::answerWith(QuizLevel level, int given)
{
    // Refused unless the question's judgement stands on the reels: not
    // while they spin, and not for the other level's keys.
    const QuizLevel asked = m_review ? m_review->level() : m_session->level();
    // The key level must match the running level, so the hidden set's keys do nothing.
    if (level != asked || !hasOpenQuestion() || !m_coordinator.canAnswer())
        return;
    // Reveals the judgement on the reels. Its code grades a session answer, and its pattern, code
    // and lamp make up the feedback.
    const std::optional<JudgementEvent> judged = m_coordinator.answerQuestion();
    std::optional<bool> right;
    // 復習 grades the number itself. The session compares the number with the judged code: given 2
    // at Family is CodeFamily::U and is right only if familyOf(code) is U.
    if (m_review)
        right = m_review->answer(given);
    else if (level == QuizLevel::ReachMe)
        right = m_session->answerReachMe(given == 1, judged->code);
    else
        right = m_session->answerFamily(CodeFamily(given), judged->code);
    // A refused answer leaves the feedback and score as they were.
    if (!right)
        return;
    say(m_feedback,
        (*right ? tr("正解！　") : tr("不正解…　")) + patternText(judged->pattern, judged->code)
                + (judged->lampLit ? tr("　（ＢＩＧ確定）") : QString()));
    // The whole list is rebuilt each time, latest first, with each code looked up again from the
    // pattern.
    QStringList wrong;
    for (const StopPattern &missed : m_review ? m_review->wrongAnswers() : m_session->wrongAnswers())
        wrong.append(patternText(missed, patternCode(patternIndex(missed))));
    m_wrongModel->setStringList(wrong);
    showScore();
    updateAvailability();
    if (m_review) {
        m_reviewPanel->showPlan(*m_review);
        // Stored already, with its quiz answer, by the review store.
        emit reviewAnswered();
        return;
    }
    // Only a random answer goes to the record from here, with its time in UTC and the seconds
    // since the question was shown.
    emit answered({QDateTime::currentDateTimeUtc(), judged->pattern, quizLevelName(level), quizAnswerName(level, given),
                   *right, m_questionShown.elapsed() / 1000.0});
}

void QuizWindow::questionWithdrawn(QuestionWithdrawal why)
{
    // A withdrawal with nothing open, such as the one restart sends, is ignored.
    if (!hasOpenQuestion())
        return;
    if (m_review)
        m_review->dropQuestion();
    else
        m_session->dropQuestion();
    switch (why) {
    case QuestionWithdrawal::ReelsStarted:
    case QuestionWithdrawal::ReelsMoved:
        say(m_feedback, tr("リールが動いたので、この問題は取り消しました。"));
        break;
    case QuestionWithdrawal::Jumped:
        say(m_feedback, tr("出目を見に行くので、この問題は取り消しました。"));
        break;
    case QuestionWithdrawal::Closed:
        say(m_feedback, tr("クイズを閉じたので、この問題は取り消しました。"));
        break;
    }
    updateAvailability();
}

void QuizWindow::showScore()
{
    if (m_review) {
        m_score->setText(tr("この回：正解 %1 / %2").arg(m_review->right()).arg(m_review->asked()));
        return;
    }
    m_score->setText(tr("正解 %1 / %2　　連続正解 %3")
                             .arg(m_session->score().right)
                             .arg(m_session->score().asked)
                             .arg(m_session->streak()));
}

// 「次の問題」 is enabled only with no open question and an empty refusal. All six answer buttons follow
// `open`, hidden ones included, because answerWith filters by level.
void QuizWindow::updateAvailability()
{
    const bool open = hasOpenQuestion();
    const QString refusal = m_coordinator.moveRefusal();
    m_next->setEnabled(!open && refusal.isEmpty());
    m_next->setToolTip(open ? tr("先に答えてください。") : refusal);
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

void QuizWindow::showEvent(QShowEvent *event)
{
    // Closed and opened again, perhaps on another day.
    if (m_review && !hasOpenQuestion())
        m_reviewPanel->showPlan(*m_review);
    QWidget::showEvent(event);
}

void QuizWindow::hideEvent(QHideEvent *event)
{
    // A question left open gives its judgement back to the main window.
    m_coordinator.withdrawQuestion(QuestionWithdrawal::Closed);
    QWidget::hideEvent(event);
}

} // namespace sorvex
