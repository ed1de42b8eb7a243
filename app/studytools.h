// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/formholder.h"
#include "platform/twips.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class QAction;

namespace sorvex {

class JudgementDisplayAdapter;
class PracticeWindow;
class QuizWindow;
class ReelCoordinator;
class Riru;
class StudyProgress;
class StudyRecord;
class StudyWindow;
class SymbolPictures;

// Joins the study window, the quiz and the practice to a main window
// without adding a control to it: F2, F3 and F4, and the context menu of
// the window's background and judgement label, open them. It owns what they
// share: the coordinator of the main window's reels, and the record of
// every judgement shown, every quiz answer and every practice stop, each
// written to disk as it happens. The windows
// themselves are made when first opened. Lives as long as the main window
// it is given (it is that window's child).
class StudyTools : public QObject
{
    Q_OBJECT

public:
    // How often the record looks for what another copy of the program wrote.
    static constexpr int refreshIntervalMs = 2000;
    // Left of this x (in the main window) it shows its reels and their
    // frame; a tool window may cover only the column right of it.
    static constexpr int mainRightColumnLeft = twipsToPixels(6720);

    // An empty record path keeps the record for this run only.
    StudyTools(Riru *riru, const QString &recordPath);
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
    // Opened now if not yet.
    StudyRecord &record();
    StudyProgress &progress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StudyWindow *createWindow();
    QuizWindow *createQuiz();
    PracticeWindow *createPractice();
    void offer(QAction *action, Qt::Key key);
    void keepRecord();
    void openRecord();

    Riru *m_riru;
    std::unique_ptr<JudgementDisplayAdapter> m_display;
    ReelCoordinator *m_coordinator;
    QString m_recordPath;
    StudyRecord *m_record = nullptr;
    StudyProgress *m_progress = nullptr;
    // The stored id of the open question's judgement, until it is revealed.
    std::optional<qint64> m_concealedJudgement;
    QTimer m_refresh;
    std::unique_ptr<SymbolPictures> m_pictures;
    QAction *m_openAction;
    QAction *m_quizAction;
    QAction *m_practiceAction;
    FormHolder<StudyWindow> m_window;
    FormHolder<QuizWindow> m_quiz;
    FormHolder<PracticeWindow> m_practice;
};

// The study tools for the program's main window, with the record in its
// usual place.
StudyTools *installStudyTools(Riru *riru);

} // namespace sorvex
