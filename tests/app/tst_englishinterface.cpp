// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a user whose system speaks English starts it (CTest runs
// this with LANG=en_US.UTF-8 and nothing else set): the windows beyond the
// machine's own in English, the machine's windows and texts in Japanese.
#include "picturefolder.h"

#include "app/form4.h"
#include "app/interfacelanguage.h"
#include "app/programstart.h"
#include "app/studytools.h"
#include "judge/messagecatalogue.h"
#include "machine/patternindex.h"
#include "platform/formbutton.h"
#include "platform/formfont.h"
#include "practice/practicewindow.h"
#include "practice/rules/practicetexts.h"
#include "quiz/quizwindow.h"
#include "reels/riru.h"
#include "study/codegloss.h"
#include "study/patterntablemodel.h"
#include "study/studywindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace sorvex;

namespace {

// Walks every QTabWidget under the window in the order findChildren returns them and appends each
// page's label in page order, so comparing against a fixed list checks both the labels and their
// order.
QStringList tabTexts(const QWidget *window)
{
    QStringList texts;
    for (const QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        for (int page = 0; page < tabs->count(); ++page)
            texts.append(tabs->tabText(page));
    }
    return texts;
}

} // namespace

// The cases share one ProgramStart and one picture folder. The interface language is installed
// once in initTestCase, before any window exists.
class TestEnglishInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toolWindowsInEnglishMachineInJapanese();
    void patternListGlossesEveryCode();
    void countsTakeTheirPluralForms();

private:
    // Declared before m_program, so it is destroyed after the program when the test object goes
    // away; the program is also reset explicitly at the end of the window case.
    std::unique_ptr<testing::PictureFolder> m_folder;
    std::unique_ptr<ProgramStart> m_program;
};

void TestEnglishInterface::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so anything the study tools keep does not
    // land in the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    installFormFontSubstitutes();
    // Without this, closing or resetting windows could quit the application between cases.
    QApplication::setQuitOnLastWindowClosed(false);
    // CTest sets LANG=en_US.UTF-8, so English must be chosen. A failed check here skips every
    // case, since their expected texts assume English.
    QCOMPARE(installInterfaceLanguage(), InterfaceLanguage::English);
}

void TestEnglishInterface::toolWindowsInEnglishMachineInJapanese()
{
    // The folder must exist before start(), because the main window loads its pictures once OK is
    // clicked.
    m_folder = std::make_unique<testing::PictureFolder>();
    m_program = std::make_unique<ProgramStart>();
    m_program->start();
    Form4 *disclaimer = m_program->form4();
    QCOMPARE(disclaimer->accessibleName(), QStringLiteral("Sorvex（順押し版）のお断り"));
    // Clicking OK is what creates the main window; riru() is null before this.
    disclaimer->okButton()->click();
    Riru *riru = m_program->riru();
    QVERIFY(riru);
    // The machine's own captions keep their full-width Japanese text even under the English
    // interface.
    QCOMPARE(riru->findChild<FormButton *>(QStringLiteral("Command4"))->text(), QStringLiteral("Sorvex  （順押し版）"));
    QCOMPARE(riru->findChild<QLabel *>(QStringLiteral("lbyakumei"))->text(), QStringLiteral("ＢＩＧじゃ～！！"));
    // What we added to it speaks the interface's language.
    QCOMPARE(riru->findChild<QAction *>(QStringLiteral("openStudyWindow"))->text(), QStringLiteral("Reach-me &study…"));
    // Its tooltip is the button's added English text; "Key: ↑ or S" is the English form.
    QCOMPARE(riru->findChild<FormButton *>(QStringLiteral("cmstart"))->toolTip(), QStringLiteral("Key: ↑ or S"));

    StudyTools *tools = riru->findChild<StudyTools *>();
    QVERIFY(tools);
    // showWindow returns the window it shows, so its title and tabs can be read straight away.
    const StudyWindow *study = tools->showWindow();
    QCOMPARE(study->windowTitle(), QStringLiteral("Reach-me study"));
    QCOMPARE(tabTexts(study),
             (QStringList {QStringLiteral("Pattern list (&1)"), QStringLiteral("History (&2)"),
                           QStringLiteral("Seen counts (&3)"), QStringLiteral("Pattern map (&4)"),
                           QStringLiteral("Progress (&5)")}));
    const QuizWindow *quiz = tools->showQuiz();
    QCOMPARE(quiz->windowTitle(), QStringLiteral("Reach-me quiz"));
    QCOMPARE(quiz->nextButton()->text(), QStringLiteral("Next question (Enter)"));
    const PracticeWindow *practice = tools->showPractice();
    QCOMPARE(practice->windowTitle(), QStringLiteral("Stop-timing practice"));
    QCOMPARE(tabTexts(practice), (QStringList {QStringLiteral("Error &histogram"), QStringLiteral("Figures by &day")}));
    // Destroys the program and its windows here, while the picture folder still exists.
    m_program.reset();
}

void TestEnglishInterface::patternListGlossesEveryCode()
{
    // Every code from 0 to messageCodeCount - 1 must have a gloss that is non-empty and unlike any
    // other. One shared gloss shrinks the set, so the size check fails.
    QSet<QString> glosses;
    for (int code = 0; code < messageCodeCount; ++code)
        glosses.insert(codeGloss(MessageCode(code)));
    QVERIFY(!glosses.contains(QString()));
    QCOMPARE(glosses.size(), messageCodeCount);
    // In code order: each where its code is.
    QCOMPARE(codeGloss(MessageCode::W1), QStringLiteral("Reach-me: BIG confirmed"));
    // P1 and N9 sit further along the code order than W1; each gloss is checked against its own
    // code.
    QCOMPARE(codeGloss(MessageCode::P1), QStringLiteral("Miss"));
    QCOMPARE(codeGloss(MessageCode::N9), QStringLiteral("8-medal win surely missed on the left and middle reels"));
    // Beside the machine's own text, which stays as it is.
    QCOMPARE(PatternTableModel::listedText(MessageCode::W9),
             QStringLiteral("ＢＩＧです。　適戦艦撃沈！\nBIG! Enemy battleship sunk!"));
}

void TestEnglishInterface::countsTakeTheirPluralForms()
{
    // The sign gives the direction and the magnitude gives the count: -1 takes the singular
    // "symbol early", while 3 takes the plural "symbols late".
    QCOMPARE(stopErrorText(-1), QStringLiteral("1 symbol early"));
    QCOMPARE(stopErrorText(3), QStringLiteral("3 symbols late"));
}

QTEST_MAIN(TestEnglishInterface)
#include "tst_englishinterface.moc"
