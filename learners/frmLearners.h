#pragma once

#include "kit/Form.h"
#include "settings/LearnerList.h"

class Label;
class QLineEdit;
class QListWidget;
class QPushButton;

// File > Learners...: the learners of this computer account. A name typed below the list is
// added as a new learner, or given to the learner chosen; a learner removed has their files
// moved aside, never deleted. The first learner, whose files are the program's own and hold the
// computer's options, can be renamed but not removed, and neither can the learner now learning.
class frmLearners : public Form
{
    Q_OBJECT
public:
    explicit frmLearners(QWidget *owner = nullptr);

    Label *lblLearners = nullptr;
    QListWidget *lstLearners = nullptr;
    Label *lblName = nullptr;
    QLineEdit *txtName = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdRename = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdExport = nullptr;
    // The state of the list itself (entries passed over, a file that cannot be read), on a line
    // of its own so that it never takes the place of what the last action said.
    Label *lblListState = nullptr;
    // What came of the last action: a refusal's reason stays here until the next action.
    Label *lblStatus = nullptr;
    QPushButton *cmdClose = nullptr;

    void cmdAdd_Click();
    void cmdRename_Click();
    void cmdRemove_Click();
    void cmdExport_Click();
    void cmdClose_Click();

    QString selectedId() const;

protected:
    void Form_Load() override;

private:
    // Lists the learners afresh, with `select` chosen (the one chosen before when empty).
    void showList(const QString &select = QString());
    void lstLearners_Change();
    // What a refused change says.
    QString refusal(const LearnerList::Change &change, const QString &name) const;
};
