#pragma once

#include "kit/Form.h"
#include "lists/OwnList.h"

#include <optional>

class Label;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The editor of a list: its title, the instruction the board shows, the points per item and
// the items in order, each shown as its slot will show it, with a word where one is too wide
// for its slot, repeats another or cannot be kept. Save keeps the list, or says why not.
class frmListEdit : public Form
{
    Q_OBJECT
public:
    // `list` as it starts; a sample, or a list without an identifier, is saved as a new list.
    frmListEdit(QWidget *owner, const OwnList &list);

    QLineEdit *txtTitle = nullptr;
    QLineEdit *txtInstruction = nullptr;
    QSpinBox *spnPoints = nullptr;
    QTableWidget *tblItems = nullptr;
    QLineEdit *txtItem = nullptr;
    QPushButton *picSlot = nullptr; // the item on its slot
    Label *lblCount = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdUp = nullptr;
    QPushButton *cmdDown = nullptr;
    QPushButton *cmdPaste = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;

    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    // Adds every line of `text` (the clipboard's, for the button) as an item after the chosen.
    void pasteLines(const QString &text);
    void cmdSave_Click();
    void cmdCancel_Click();

    // The list as the editor holds it now.
    OwnList list() const;
    // The list kept by Save, once it has been.
    std::optional<OwnList> saved() const { return m_saved; }

    // Why the list cannot be kept as it is, in words; empty when it can.
    QString refusal() const;

protected:
    void Form_Load() override;
    // Enter in the Item box adds an item after it, as Add does, rather than pressing Save.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void insertItem(int row, const QString &text);
    void moveItem(int by);
    void tblItems_Change();
    void txtItem_Edited(const QString &text);
    // Every item's word and the count, after any change.
    void refresh();

    QString m_id;
    std::optional<OwnList> m_saved;
};
