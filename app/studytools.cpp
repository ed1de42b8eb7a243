// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "studytools.h"

#include "judgementdisplayadapter.h"

#include "coordinator/reelcoordinator.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/toolwindowmanners.h"
#include "practice/practicewindow.h"
#include "quiz/quizwindow.h"
#include "record/studyprogress.h"
#include "record/studyrecord.h"
#include "reels/riru.h"
#include "study/studywindow.h"
#include "study/symbolpictures.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <utility>

namespace sorvex {

StudyTools::StudyTools(Riru *riru, const QString &recordPath)
    : QObject(riru)
    , m_riru(riru)
    , m_display(std::make_unique<JudgementDisplayAdapter>(*riru))
    , m_coordinator(new ReelCoordinator(riru->machine(), *m_display, this))
    , m_recordPath(recordPath)
    , m_openAction(new QAction(tr("リーチ目の研究(&S)…"), riru))
    , m_quizAction(new QAction(tr("リーチ目クイズ(&Q)…"), riru))
    , m_practiceAction(new QAction(tr("目押し練習(&P)…"), riru))
    , m_window([this] { return createWindow(); })
    , m_quiz([this] { return createQuiz(); })
    , m_practice([this] { return createPractice(); })
{
    keepRecord();
    // The record is opened once the main window has been painted, so that
    // opening it never delays the window; anything that needs it sooner
    // opens it then.
    riru->installEventFilter(this);

    m_openAction->setObjectName(QStringLiteral("openStudyWindow"));
    connect(m_openAction, &QAction::triggered, this, &StudyTools::showWindow);
    offer(m_openAction, Qt::Key_F2);
    m_quizAction->setObjectName(QStringLiteral("openQuiz"));
    connect(m_quizAction, &QAction::triggered, this, &StudyTools::showQuiz);
    offer(m_quizAction, Qt::Key_F3);
    m_practiceAction->setObjectName(QStringLiteral("openPractice"));
    connect(m_practiceAction, &QAction::triggered, this, &StudyTools::showPractice);
    offer(m_practiceAction, Qt::Key_F4);
}

bool StudyTools::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_riru && event->type() == QEvent::Paint && !m_record) {
        m_riru->removeEventFilter(this);
        QTimer::singleShot(0, this, &StudyTools::openRecord);
    }
    return QObject::eventFilter(watched, event);
}

void StudyTools::openRecord()
{
    if (m_record)
        return;
    m_record = new StudyRecord(m_recordPath, this);
    m_progress = new StudyProgress(*m_record, this);
    const QString opening = QStringList({m_record->problem(), m_record->note()}).join(u'\n').trimmed();
    if (!opening.isEmpty()) {
        // Once the main window is up, so that the message stands over it.
        QTimer::singleShot(0, m_riru, [riru = m_riru, opening] { showMessage(riru, opening); });
    }
    connect(m_record, &StudyRecord::problemFound, m_riru,
            [riru = m_riru](const QString &message) { showMessage(riru, message); });
    // Another copy of the program may write into the same record: its rows
    // are taken in while the program runs.
    m_refresh.setInterval(refreshIntervalMs);
    connect(&m_refresh, &QTimer::timeout, m_record, &StudyRecord::refresh);
    m_refresh.start();
}

StudyRecord &StudyTools::record()
{
    openRecord();
    return *m_record;
}

StudyProgress &StudyTools::progress()
{
    openRecord();
    return *m_progress;
}

void StudyTools::keepRecord()
{
    // A question's judgement is stored when it is judged, out of sight
    // until the player has answered or it was withdrawn.
    connect(m_coordinator, &ReelCoordinator::questionJudged, this,
            [this](const JudgementEvent &event) { m_concealedJudgement = record().addJudgement(event, true); });
    connect(m_coordinator, &ReelCoordinator::judgementRecorded, this, [this](const JudgementEvent &event) {
        if (event.cause == JudgementCause::Quiz && m_concealedJudgement)
            record().reveal(*std::exchange(m_concealedJudgement, std::nullopt));
        else
            record().addJudgement(event);
    });
}

void StudyTools::offer(QAction *action, Qt::Key key)
{
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    m_riru->addAction(action);
    m_riru->setContextMenuPolicy(Qt::ActionsContextMenu);
    if (auto *label = m_riru->findChild<QLabel *>(QStringLiteral("lbyakumei"))) {
        label->addAction(action);
        label->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

StudyTools::~StudyTools()
{
    m_display->detach();
    // No message box over a main window that is going.
    if (m_record)
        disconnect(m_record, &StudyRecord::problemFound, nullptr, nullptr);
    m_practice.unload();
    m_quiz.unload();
    m_window.unload();
}

StudyWindow *StudyTools::window() const
{
    return m_window.form();
}

StudyWindow *StudyTools::showWindow()
{
    return m_window.show();
}

StudyWindow *StudyTools::createWindow()
{
    if (!m_pictures) {
        std::array<QPixmap, 3> strips;
        for (int reel = 1; reel <= 3; ++reel)
            strips[reel - 1] = m_riru->image(reel)->picture();
        m_pictures = std::make_unique<SymbolPictures>(strips);
    }
    auto *window = new StudyWindow(*m_coordinator, progress(), m_pictures.get());
    new ToolWindowManners(window, m_riru, mainRightColumnLeft);
    window->setReviewStore(&record().reviewStore());
    return window;
}

QuizWindow *StudyTools::quiz() const
{
    return m_quiz.form();
}

QuizWindow *StudyTools::showQuiz()
{
    return m_quiz.show();
}

QuizWindow *StudyTools::createQuiz()
{
    auto *quiz = new QuizWindow(*m_coordinator, progress());
    new ToolWindowManners(quiz, m_riru, mainRightColumnLeft);
    connect(quiz, &QuizWindow::answered, m_record, &StudyRecord::addQuizAnswer);
    // 復習's answers are in the record already; the study window's count
    // of cards due follows them.
    quiz->setReviewStore(&record().reviewStore());
    connect(quiz, &QuizWindow::reviewAnswered, this, [this] {
        if (StudyWindow *study = window())
            study->reviewsChanged();
    });
    // A pattern answered wrong is looked at again in the study window.
    connect(quiz, &QuizWindow::jumpRequested, this, [this](const StopPattern &pattern) {
        m_coordinator->moveTo(pattern);
        showWindow();
    });
    return quiz;
}

PracticeWindow *StudyTools::showPractice()
{
    return m_practice.show();
}

PracticeWindow *StudyTools::createPractice()
{
    auto *practice = new PracticeWindow(*m_coordinator, record().practiceStore());
    new ToolWindowManners(practice, m_riru, mainRightColumnLeft);
    return practice;
}

StudyTools *installStudyTools(Riru *riru)
{
    return new StudyTools(riru, StudyRecord::defaultPath());
}

} // namespace sorvex
