#pragma once

#include "kit/Form.h"
#include "lists/OwnList.h"

#include <optional>

class Label;
class QPushButton;
class QTreeWidget;

// File > Lists of Your Own...: the samples the program ships and the lists kept on this
// account, to play, write, change, remove, share as files and print.
class frmLists : public Form
{
    Q_OBJECT
public:
    // Opens with the list of `chosen` chosen, else the first.
    explicit frmLists(QWidget *owner = nullptr, const QString &chosen = QString());

    QTreeWidget *lstLists = nullptr;
    Label *lblInstruction = nullptr;
    QPushButton *cmdPlay = nullptr;
    QPushButton *cmdDrill = nullptr; // the neighbours drill on the list
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdCopy = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdImport = nullptr;
    QPushButton *cmdExport = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;

    void cmdPlay_Click();
    void cmdDrill_Click();
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdCopy_Click();
    void cmdRemove_Click();
    void cmdImport_Click();
    void cmdExport_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

    // The list the window shows as chosen, if any.
    std::optional<OwnList> selected() const;
    // Shows the lists afresh and chooses the one of `id` (else the first).
    void showLists(const QString &id = QString());

    // Reads the list file at `path` and, once the learner confirms (Import is the default), keeps
    // it as a list of its own; a file refused is said why. A file that holds a list kept already
    // is named and asked about, declined by default. The identifier of the list kept, or of the
    // one kept already when the learner declines a second; empty when there is none.
    static QString importAfterConfirming(QWidget *owner, const QString &path);

protected:
    void Form_Load() override;

private:
    void lstLists_Change();
    // Opens the editor on `list` and, once it is saved, shows it chosen.
    void edit(const OwnList &list);
    // Asks whether to keep a second copy of `read`, when a list of this account equals it; the
    // list kept already in `kept`. True to import it.
    static bool importAgain(QWidget *owner, const OwnList &read, const QString &path,
                            std::optional<OwnList> &kept);
    QList<OwnList> m_lists;
    QString m_chosen;
};
