#pragma once

#include "platform/formholder.h"

#include <QObject>
#include <QString>

#include <memory>

class QAction;

namespace sorvex {

class JudgementDisplayAdapter;
class MemoryPracticeStore;
class PracticeWindow;
class ProgressKeeper;
class QuizWindow;
class ReelCoordinator;
class Riru;
class StudyProgress;
class StudyRecord;
class StudyWindow;
class SymbolPictures;

// Joins the study window, the quiz and the practice to a main window without
// adding a control to it: F2, F3 and F4, and the context menu of the window's background
// and judgement label, open them. It owns what they share: the coordinator
// of the main window's reels, and the record of every judgement shown and
// every quiz answer, loaded now and kept on disk. The windows themselves
// are made when first opened. Lives as long as the main window it is given
// (it is that window's child).
class StudyTools : public QObject
{
    Q_OBJECT

public:
    // An empty progress path keeps the progress for this run only.
    StudyTools(Riru *riru, const QString &progressPath);
    ~StudyTools() override;

    QAction *openAction() const { return m_openAction; }
    QAction *quizAction() const { return m_quizAction; }
    QAction *practiceAction() const { return m_practiceAction; }
    StudyWindow *showWindow();
    StudyWindow *window() const;
    QuizWindow *showQuiz();
    QuizWindow *quiz() const;
    PracticeWindow *showPractice();
    ReelCoordinator &coordinator() const { return *m_coordinator; }
    StudyProgress &progress() const { return *m_progress; }
    ProgressKeeper &keeper() const { return *m_keeper; }

private:
    StudyWindow *createWindow();
    QuizWindow *createQuiz();
    PracticeWindow *createPractice();
    void offer(QAction *action, Qt::Key key);

    Riru *m_riru;
    std::unique_ptr<JudgementDisplayAdapter> m_display;
    ReelCoordinator *m_coordinator;
    StudyProgress *m_progress;
    std::unique_ptr<ProgressKeeper> m_keeper;
    std::unique_ptr<SymbolPictures> m_pictures;
    QAction *m_openAction;
    QAction *m_quizAction;
    QAction *m_practiceAction;
    QString m_progressPath;
    std::unique_ptr<StudyRecord> m_practiceRecord;
    std::unique_ptr<MemoryPracticeStore> m_practiceMemory;
    FormHolder<StudyWindow> m_window;
    FormHolder<QuizWindow> m_quiz;
    FormHolder<PracticeWindow> m_practice;
};

// The study tools for the program's main window, with the progress in its
// usual place.
StudyTools *installStudyTools(Riru *riru);

} // namespace sorvex
