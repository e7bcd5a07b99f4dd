#pragma once

#include "kit/Form.h"

#include <functional>

class Label;
class QListWidget;
class QPushButton;

// "Who is learning?": the learners of this computer account, asked each time: nothing is
// chosen until the learner picks a name (the last one chosen is marked, not chosen), so a stray
// Enter plays as nobody.
// At start, with two or more learners, it stands between the splash and the main window, and
// closing it without a choice ends the program; from File > Change Learner... it switches the
// learner without a restart, and closing it keeps the learner as it was.
class frmWhoIsLearning : public Form
{
    Q_OBJECT
public:
    // `chosen` runs with the learner's identifier once the learner is in use.
    explicit frmWhoIsLearning(QWidget *owner = nullptr, bool atStart = false,
                              std::function<void(const QString &id)> chosen = {});

    Label *lblPrompt = nullptr;
    QListWidget *lstLearners = nullptr;
    Label *lblStatus = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();

    // The learner picked in the list, or empty while none is.
    QString selectedId() const;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    bool m_atStart = false;
    bool m_chosen = false;
    std::function<void(const QString &id)> m_onChosen;
};
