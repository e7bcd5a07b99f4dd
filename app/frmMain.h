#pragma once

#include "kit/Form.h"

#include <QList>
#include <QString>

#include <utility>

namespace Catalogue {
enum class TopicId;
}

class Label;
class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;

// The main window: the six topic buttons, Exit, and the File, Options and Help menus. It is
// the program's last window; closing it in any way saves the options and ends the program.
class frmMain : public Form
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *owner = nullptr);

    Label *lblTitle = nullptr;
    QPushButton *cmdOTBooks = nullptr;
    QPushButton *cmdNTBooks = nullptr;
    QPushButton *cmdOTEvents = nullptr;
    QPushButton *cmdNTEvents = nullptr;
    QPushButton *cmdOTPeople = nullptr;
    QPushButton *cmdChrist = nullptr;
    QPushButton *cmdQuit = nullptr;

    QMenuBar *menuBar = nullptr;
    QMenu *mnuFile = nullptr;
    QAction *mnuProgress = nullptr;
    QAction *mnuClassProgress = nullptr;
    QAction *mnuExportResults = nullptr;
    QAction *mnuLearnersDash = nullptr;
    QAction *mnuLearners = nullptr;
    QAction *mnuChangeLearner = nullptr;
    QAction *mnuFileLists = nullptr; // the separator above the teacher's lists and worksheets
    QAction *mnuLists = nullptr;
    QAction *mnuWorksheet = nullptr;
    QAction *mnuDrill = nullptr;    // the program's own additions: the neighbours drill,
    QAction *mnuSections = nullptr; // and a section of a topic or list
    QAction *mnuFileDash = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuOptions = nullptr;
    QMenu *mnuSound = nullptr;
    QAction *mnuSoundOn = nullptr;
    QAction *mnuSoundOff = nullptr;
    QMenu *mnbuTimer = nullptr;
    QAction *mnuTimerOn = nullptr;
    QAction *mnuTimerOff = nullptr;
    QMenu *mnuScore = nullptr;
    QAction *mnuScoreOn = nullptr;
    QAction *mnuScoreOff = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuContents = nullptr;
    QAction *mnuSupport = nullptr;
    QAction *mnuLanguage = nullptr;
    QAction *mnuDash = nullptr;
    QAction *mnu_About = nullptr;
    // The program's own additions, after the menus above: the classroom screen (F11) and
    // untimed play, under a title at the end of the bar.
    QToolButton *cmdClassroomMenu = nullptr;
    QMenu *mnuClassroom = nullptr;
    QAction *mnuClassroomScreen = nullptr;
    QAction *mnuUntimed = nullptr;

    void GetRegSettings();
    // The caption and the Change Learner item, as the learners now stand.
    void showLearner();

    void cmdOTBooks_Click();
    void cmdNTBooks_Click();
    void cmdOTEvents_Click();
    void cmdNTEvents_Click();
    void cmdOTPeople_Click();
    void cmdChrist_Click();
    void cmdQuit_Click();
    void mnuProgress_Click();
    void mnuClassProgress_Click();
    void mnuExportResults_Click();
    void mnuLearners_Click();
    void mnuChangeLearner_Click();
    void mnuLists_Click();
    void mnuWorksheet_Click();
    void mnuDrill_Click();
    void mnuSections_Click();
    void mnuExit_Click();
    void mnuSoundOn_Click();
    void mnuSoundOff_Click();
    void mnuTimerOn_Click();
    void mnuTimerOff_Click();
    void mnuScoreOn_Click();
    void mnuScoreOff_Click();
    void mnuContents_Click();
    void mnuSupport_Click();
    void mnuLanguage_Click();
    void mnu_About_Click();
    void mnuUntimed_Click();

protected:
    void Form_Load() override;

public:
    // The program's arguments as Qt left them: one file among them is a list to import, asked
    // about once the window is shown.
    static void setStartArguments(const QStringList &arguments);
    static QString &startFile();

protected:
    void Form_Unload() override;

private:
    // Sets the current topic and its points from the catalogue and shows its board.
    void launchTopic(Catalogue::TopicId id);
    void showChecks();
    // The items of the program's own additions, put on `menu` above `before`, after a
    // separator of their own.
    void addAdditions(QMenu *menu, QAction *before);
    void switchOption(bool &flag, bool on);

    // What leaving last tried to save.
    QList<std::pair<QString, QString>> m_savedAtExit;
};
