#include "studytools.h"

#include "judgementdisplayadapter.h"

#include "coordinator/reelcoordinator.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "practice/practicewindow.h"
#include "practice/rules/memorypracticestore.h"
#include "quiz/quizwindow.h"
#include "record/progressfile.h"
#include "record/progresskeeper.h"
#include "record/studyprogress.h"
#include "record/studyrecord.h"
#include "reels/riru.h"
#include "study/studywindow.h"
#include "study/symbolpictures.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace sorvex {

StudyTools::StudyTools(Riru *riru, const QString &progressPath)
    : QObject(riru)
    , m_riru(riru)
    , m_display(std::make_unique<JudgementDisplayAdapter>(*riru))
    , m_coordinator(new ReelCoordinator(riru->machine(), *m_display, this))
    , m_progress(new StudyProgress(this))
    , m_openAction(new QAction(tr("リーチ目の研究(&S)…"), riru))
    , m_quizAction(new QAction(tr("リーチ目クイズ(&Q)…"), riru))
    , m_practiceAction(new QAction(tr("目押し練習(&P)…"), riru))
    , m_progressPath(progressPath)
    , m_window([this] { return createWindow(); })
    , m_quiz([this] { return createQuiz(); })
    , m_practice([this] { return createPractice(); })
{
    const ProgressLoad load = progressPath.isEmpty() ? ProgressLoad {} : loadProgress(progressPath, *m_progress);
    // A file that could be neither read nor moved aside is kept as it is.
    m_keeper = std::make_unique<ProgressKeeper>(*m_progress,
                                                load.outcome == ProgressLoad::Unusable ? QString() : progressPath);
    if (!load.message.isEmpty()) {
        // Once the main window is up, so that the message stands over it.
        QTimer::singleShot(0, riru, [riru, message = load.message] { showMessage(riru, message); });
    }
    connect(m_keeper.get(), &ProgressKeeper::saveFailed, riru,
            [riru](const QString &message) { showMessage(riru, message); });

    connect(m_coordinator, &ReelCoordinator::judgementRecorded, m_progress,
            [this](const JudgementEvent &event) { m_progress->record(historyEntry(event)); });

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
    m_practice.unload();
    m_quiz.unload();
    m_window.unload();
    // The last save runs while the main window is going: no message box
    // over it any more, only a line on the error output.
    disconnect(m_keeper.get(), &ProgressKeeper::saveFailed, nullptr, nullptr);
    connect(m_keeper.get(), &ProgressKeeper::saveFailed, this,
            [](const QString &message) { qWarning().noquote() << message; });
    m_keeper.reset();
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
    auto *window = new StudyWindow(*m_coordinator, *m_progress, m_pictures.get());
    window->setWindowIcon(m_riru->windowIcon());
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
    auto *quiz = new QuizWindow(*m_coordinator, *m_progress);
    quiz->setWindowIcon(m_riru->windowIcon());
    connect(quiz, &QuizWindow::answered, m_progress, &StudyProgress::recordQuizAnswer);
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
    // The presses go into the learner's record beside the progress; without
    // a progress file they are kept for this run only.
    if (!m_practiceRecord && !m_practiceMemory) {
        if (m_progressPath.isEmpty())
            m_practiceMemory = std::make_unique<MemoryPracticeStore>();
        else
            m_practiceRecord = std::make_unique<StudyRecord>(
                    QFileInfo(m_progressPath).dir().filePath(QStringLiteral("record.sqlite")));
    }
    PracticeStore &store = m_practiceRecord ? m_practiceRecord->practiceStore() : *m_practiceMemory;
    auto *practice = new PracticeWindow(*m_coordinator, store);
    practice->setWindowIcon(m_riru->windowIcon());
    return practice;
}

StudyTools *installStudyTools(Riru *riru)
{
    return new StudyTools(riru, defaultProgressPath());
}

} // namespace sorvex
