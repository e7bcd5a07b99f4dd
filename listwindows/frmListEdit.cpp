/*
 * Edits one list in a dialog: the title, instruction and points in fields, and the items in a
 * two-column table whose second column notes what is wrong with each row. The table is never typed
 * into; the current row's text is shown in txtItem and picSlot, and each edit there is tidied and
 * written back to the row. Every change ends in refresh(), which rebuilds the list from the
 * widgets with list() and updates the notes, the count line and the buttons. Saving checks that
 * same list with refusal() before handing it to ListStore::save, and keeps the stored list in
 * m_saved.
 */
#include "listwindows/frmListEdit.h"

#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/Label.h"
#include "lists/ListFile.h"
#include "lists/ListStore.h"
#include "quiz/ListSlot.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Column
{
    ItemColumn,
    NoteColumn,
    Columns
};

// A line as the item it would be: blanks at the ends and control characters left out.
QString asItem(const QString &line)
{
    QString text;
    for (const QChar c : line)
        text += c.category() == QChar::Other_Control ? QChar(u' ') : c;
    return ListFile::tidy(text.simplified());
}

} // namespace

frmListEdit::frmListEdit(QWidget *owner, const OwnList &list) : Form(owner, Kind::Dialog)
{
    // An empty id makes ListStore::save give the list a fresh one, so saving the copy of a sample
    // keeps a new list beside it.
    m_id = ListStore::isSample(list.id) ? QString() : list.id;
    setSkipTaskbar(true);
    // A sample is edited as a copy of it, and the window says so.
    setWindowTitle(ListStore::isSample(list.id) ? tr(" Edit a Copy")
                   : m_id.isEmpty()             ? tr(" New List")
                                                : tr(" Edit a List"));
    setClientSize(9000, 7800);
    QWidget *area = client();
    area->setFont(Fonts::font("MS Sans Serif", 8));

    txtTitle = new QLineEdit(list.title, area);
    // The field's cap counts UTF-16 units while the list's cap counts characters as a reader does,
    // so twice the cap leaves room for accented letters; text still too long is reported by
    // refusal() rather than cut off.
    txtTitle->setMaxLength(ListFile::MaxTitleLength * 2);
    txtInstruction = new QLineEdit(list.instruction, area);
    txtInstruction->setMaxLength(ListFile::MaxInstructionLength * 2);
    spnPoints = new QSpinBox(area);
    spnPoints->setRange(ListFile::MinPoints, ListFile::MaxPoints);
    spnPoints->setValue(list.pointsPerItem);
    auto *lblTitle = new QLabel(tr("&Title:"), area);
    lblTitle->setBuddy(txtTitle);
    auto *lblInstructionLine = new QLabel(tr("I&nstruction:"), area);
    lblInstructionLine->setBuddy(txtInstruction);
    auto *lblPoints = new QLabel(tr("P&oints per item:"), area);
    lblPoints->setBuddy(spnPoints);

    tblItems = new QTableWidget(0, Columns, area);
    tblItems->setHorizontalHeaderLabels({tr("Item"), tr("Note")});
    tblItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblItems->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never typed into; every item change goes through txtItem_Edited, which tidies it.
    tblItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblItems->setTabKeyNavigation(false);
    tblItems->setWordWrap(false);
    tblItems->horizontalHeader()->setSectionResizeMode(ItemColumn, QHeaderView::Fixed);
    tblItems->horizontalHeader()->setStretchLastSection(true);
    tblItems->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblItems->verticalHeader()->setDefaultSectionSize(tblItems->fontMetrics().height() + 6);
    auto *lblItems = new QLabel(tr("&Items:"), area);
    lblItems->setBuddy(tblItems);

    txtItem = new QLineEdit(area);
    txtItem->setMaxLength(ListFile::MaxItemLength * 2);
    auto *lblItem = new QLabel(tr("It&em:"), area);
    lblItem->setBuddy(txtItem);
    picSlot = ListSlot::make(area);
    picSlot->setFocusPolicy(Qt::NoFocus);
    picSlot->setAccessibleName(tr("The item on its slot"));
    // The item column is as wide as the slot that previews an item, with a small margin.
    tblItems->setColumnWidth(ItemColumn, picSlot->width() + 8);

    lblCount = new Label(area);
    lblCount->setWordWrap(true);
    lblCount->setTextFormat(Qt::PlainText);

    cmdAdd = new QPushButton(tr("&Add"), area);
    cmdRemove = new QPushButton(tr("Re&move"), area);
    cmdUp = new QPushButton(tr("Move &Up"), area);
    cmdDown = new QPushButton(tr("Move &Down"), area);
    cmdPaste = new QPushButton(tr("&Paste Lines"), area);
    cmdPaste->setToolTip(tr("Adds each line of the text copied to the clipboard as an item"));
    cmdSave = new QPushButton(tr("&Save"), area);
    cmdCancel = new QPushButton(tr("Cancel"), area);
    for (QPushButton *b : {cmdAdd, cmdRemove, cmdUp, cmdDown, cmdPaste, cmdSave, cmdCancel}) {
        b->setAutoDefault(false);
        Dialogs::lookPlain(b);
    }
    setDefaultButton(cmdSave);
    setCancelButton(cmdCancel);
    // Enter in txtItem is taken by keyPressEvent before this, to add a row instead.
    setEnterPressesFocusedButton(true);

    connect(cmdAdd, &QPushButton::clicked, this, &frmListEdit::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmListEdit::cmdRemove_Click);
    connect(cmdUp, &QPushButton::clicked, this, &frmListEdit::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmListEdit::cmdDown_Click);
    connect(cmdPaste, &QPushButton::clicked, this,
            [this] { pasteLines(QGuiApplication::clipboard()->text()); });
    connect(cmdSave, &QPushButton::clicked, this, &frmListEdit::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmListEdit::cmdCancel_Click);
    connect(tblItems, &QTableWidget::currentCellChanged, this, &frmListEdit::tblItems_Change);
    connect(txtItem, &QLineEdit::textEdited, this, &frmListEdit::txtItem_Edited);
    connect(txtTitle, &QLineEdit::textEdited, this, &frmListEdit::refresh);
    connect(txtInstruction, &QLineEdit::textEdited, this, &frmListEdit::refresh);

    auto *head = new QGridLayout;
    head->addWidget(lblTitle, 0, 0);
    head->addWidget(txtTitle, 0, 1);
    head->addWidget(lblInstructionLine, 1, 0);
    head->addWidget(txtInstruction, 1, 1);
    head->addWidget(lblPoints, 2, 0);
    auto *pointsRow = new QHBoxLayout;
    pointsRow->addWidget(spnPoints);
    pointsRow->addStretch(1);
    head->addLayout(pointsRow, 2, 1);
    head->setColumnStretch(1, 1);

    auto *itemRow = new QHBoxLayout;
    itemRow->addWidget(lblItem);
    itemRow->addWidget(txtItem, 1);
    itemRow->addWidget(picSlot);

    auto *side = new QVBoxLayout;
    for (QPushButton *b : {cmdAdd, cmdRemove, cmdUp, cmdDown, cmdPaste})
        side->addWidget(b);
    side->addStretch(1);

    auto *middle = new QHBoxLayout;
    middle->addWidget(tblItems, 1);
    middle->addLayout(side);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblCount, 1);
    bottom->addWidget(cmdSave);
    bottom->addWidget(cmdCancel);

    auto *whole = new QVBoxLayout(area);
    whole->setContentsMargins(12, 10, 12, 12);
    whole->setSpacing(6);
    whole->addLayout(head);
    whole->addSpacing(4);
    whole->addWidget(lblItems);
    whole->addLayout(middle, 1);
    whole->addLayout(itemRow);
    whole->addLayout(bottom);

    setTabOrder(txtTitle, txtInstruction);
    setTabOrder(txtInstruction, spnPoints);
    setTabOrder(spnPoints, tblItems);
    setTabOrder(tblItems, txtItem);
    setTabOrder(txtItem, cmdAdd);
    setTabOrder(cmdAdd, cmdRemove);
    setTabOrder(cmdRemove, cmdUp);
    setTabOrder(cmdUp, cmdDown);
    setTabOrder(cmdDown, cmdPaste);
    setTabOrder(cmdPaste, cmdSave);
    setTabOrder(cmdSave, cmdCancel);

    // The note cells of these rows are filled only by the refresh() that follows.
    for (const QString &item : list.items)
        insertItem(int(tblItems->rowCount()), item);
    refresh();
}

void frmListEdit::Form_Load()
{
    CentreOnScreen();
    // Selecting a row fires currentCellChanged; the direct call below still fills txtItem, the
    // slot and the buttons when the list has no rows and no signal comes.
    if (tblItems->rowCount() > 0)
        tblItems->setCurrentCell(0, ItemColumn);
    tblItems_Change();
    txtTitle->setFocus();
}

OwnList frmListEdit::list() const
{
    OwnList list;
    list.id = m_id;
    // Title and instruction are tidied here, so every check and the save see them as the reader
    // would keep them.
    list.title = ListFile::tidy(txtTitle->text());
    list.instruction = ListFile::tidy(txtInstruction->text());
    list.pointsPerItem = spnPoints->value();
    // Items are taken as the cells hold them; edits and pastes store them tidied already.
    for (int row = 0; row < tblItems->rowCount(); ++row)
        list.items.append(tblItems->item(row, ItemColumn)->text());
    return list;
}

void frmListEdit::insertItem(int row, const QString &text)
{
    tblItems->insertRow(row);
    auto *item = new QTableWidgetItem(text);
    item->setFont(picSlot->font());
    tblItems->setItem(row, ItemColumn, item);
    // Every row gets a note cell, which refresh() writes into without a null check.
    tblItems->setItem(row, NoteColumn, new QTableWidgetItem);
}

void frmListEdit::refresh()
{
    const OwnList now = list();
    for (int row = 0; row < tblItems->rowCount(); ++row) {
        const QString item = now.items[row];
        QString note;
        // Only the first reason found is shown, in this order; a repeat is looked for only when
        // none of these applies.
        if (item.isEmpty())
            note = tr("empty");
        else if (ListFile::key(item).isEmpty())
            note = tr("shows nothing");
        else if (item.startsWith(u'#'))
            note = tr("starts with #");
        else if (ListFile::length(item) > ListFile::MaxItemLength)
            note = tr("longer than %1 characters").arg(ListFile::MaxItemLength);
        else if (!ListSlot::fits(item))
            note = tr("too wide for its slot");
        for (int before = 0; before < row && note.isEmpty(); ++before) {
            // Compared only with earlier rows, so the later of two look-alikes carries the note:
            // "Frogs" then "frogs" gives row 2 "repeats item 1".
            if (ListFile::same(now.items[before], item))
                note = tr("repeats item %1").arg(before + 1);
        }
        QTableWidgetItem *cell = tblItems->item(row, NoteColumn);
        cell->setText(note);
        cell->setForeground(QColor(0xc0, 0, 0));
        // A screen reader reads the row's item with its word.
        tblItems->item(row, ItemColumn)
            ->setData(Qt::AccessibleTextRole, note.isEmpty() ? item : tr("%1, %2").arg(item, note));
    }
    const int count = int(tblItems->rowCount());
    // The caption shows the count and the allowed range while the list can be saved, and the count
    // with the first refusal otherwise.
    const QString problem = refusal();
    lblCount->setCaption(problem.isEmpty()
                             ? tr("%n item(s); a list holds %1 to %2.", nullptr, count)
                                   .arg(OwnLists::MinItems)
                                   .arg(OwnLists::MaxItems)
                             : tr("%n item(s). %1", nullptr, count).arg(problem));
    const int row = tblItems->currentRow();
    cmdRemove->setEnabled(row >= 0);
    cmdUp->setEnabled(row > 0);
    cmdDown->setEnabled(row >= 0 && row + 1 < count);
    // Add and Paste Lines are off once MaxItems rows exist; Up, Down and Remove follow the current
    // row.
    cmdAdd->setEnabled(count < OwnLists::MaxItems);
    cmdPaste->setEnabled(count < OwnLists::MaxItems);
    txtItem->setEnabled(row >= 0);
}

QString frmListEdit::refusal() const
{
    const OwnList now = list();
    // ListFile::check knows nothing of slot width, so that test follows it, and ListFile's faults
    // are reported first.
    const ListFile::Problem problem = ListFile::check(now);
    if (problem.fault != ListFile::Fault::None)
        return ListFile::describe(problem);
    for (qsizetype i = 0; i < now.items.size(); ++i) {
        if (!ListSlot::fits(now.items[i]))
            return tr("Item %1: “%2” is too wide for its slot; shorten it.")
                .arg(i + 1)
                .arg(now.items[i]);
    }
    return {};
}

void frmListEdit::tblItems_Change()
{
    const int row = tblItems->currentRow();
    const QString text = row >= 0 ? tblItems->item(row, ItemColumn)->text() : QString();
    // setText does not emit textEdited, so showing the row does not write it back.
    txtItem->setText(text);
    // Each & is doubled, the form Qt mnemonic text takes for a literal ampersand, so "Salt &
    // Light" shows as written.
    picSlot->setText(QString(text).replace(u'&', QStringLiteral("&&")));
    refresh();
}

void frmListEdit::txtItem_Edited(const QString &text)
{
    const int row = tblItems->currentRow();
    if (row < 0)
        return;
    // Only the row is given the tidied text; the field keeps what was typed, so a trailing blank
    // before the next word survives while typing.
    const QString item = ListFile::tidy(text);
    tblItems->item(row, ItemColumn)->setText(item);
    picSlot->setText(QString(item).replace(u'&', QStringLiteral("&&")));
    refresh();
}

void frmListEdit::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter with no modifier but the keypad's, while txtItem has focus, adds a row instead of
    // reaching the default button.
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier) &&
        QApplication::focusWidget() == txtItem) {
        // An auto-repeated Enter is swallowed, so holding the key adds one row, not many.
        if (!event->isAutoRepeat())
            cmdAdd_Click();
        return;
    }
    Form::keyPressEvent(event);
}

void frmListEdit::cmdAdd_Click()
{
    if (tblItems->rowCount() >= OwnLists::MaxItems)
        return;
    // With no current row, -1 + 1 puts the new row first; otherwise it goes just below the current
    // one.
    const int row = tblItems->currentRow() + 1;
    insertItem(row, QString());
    // Making the empty row current clears txtItem through tblItems_Change, ready for its text.
    tblItems->setCurrentCell(row, ItemColumn);
    txtItem->setFocus();
}

void frmListEdit::cmdRemove_Click()
{
    const int row = tblItems->currentRow();
    if (row < 0)
        return;
    tblItems->removeRow(row);
    if (tblItems->rowCount() > 0)
        tblItems->setCurrentCell(std::min(row, tblItems->rowCount() - 1), ItemColumn);
    // Called directly so the field and buttons are reset even when no rows remain.
    tblItems_Change();
}

void frmListEdit::moveItem(int by)
{
    const int row = tblItems->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= tblItems->rowCount())
        return;
    // Only the item texts swap; the notes follow at the next refresh.
    const QString moved = tblItems->item(row, ItemColumn)->text();
    tblItems->item(row, ItemColumn)->setText(tblItems->item(to, ItemColumn)->text());
    tblItems->item(to, ItemColumn)->setText(moved);
    tblItems->setCurrentCell(to, ItemColumn);
    tblItems_Change();
}

void frmListEdit::cmdUp_Click()
{
    moveItem(-1);
}

void frmListEdit::cmdDown_Click()
{
    moveItem(+1);
}

void frmListEdit::pasteLines(const QString &text)
{
    // Lines go in below the current row in their order, or at the top with none current.
    int row = tblItems->currentRow() + 1;
    int left = 0;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const QString item = asItem(line);
        if (item.isEmpty())
            continue;
        // Once MaxItems is reached, the rest are counted so the user is told: with 64 rows and
        // five lines, two are added and three left out.
        if (tblItems->rowCount() >= OwnLists::MaxItems) {
            ++left;
            continue;
        }
        insertItem(row++, item);
    }
    // The last line inserted becomes current; with nothing inserted and no row current, row stays
    // 0 and the selection is left alone.
    if (row > 0 && row <= tblItems->rowCount())
        tblItems->setCurrentCell(row - 1, ItemColumn);
    tblItems_Change();
    if (left > 0)
        Dialogs::tell(this, tr(" Paste Lines"),
                      tr("A list holds at most %1 items: %n line(s) were not added.", nullptr, left)
                          .arg(OwnLists::MaxItems));
}

void frmListEdit::cmdSave_Click()
{
    // refusal() runs first so that a list too wide for a slot, which check() alone would pass,
    // never reaches the store.
    if (const QString why = refusal(); !why.isEmpty()) {
        Dialogs::tell(this, tr(" Save the List"),
                      tr("The list cannot be saved yet.\n\n%1").arg(why));
        return;
    }
    const ListStore::Result result = ListStore::save(list());
    // A store refusal (folder busy, lists full, or a write that failed) is told, and the window
    // stays open with its edits.
    if (!result.ok()) {
        Dialogs::tell(this, tr(" Save the List"), ListStore::describe(result));
        return;
    }
    // m_saved holds the list as stored, with the identifier the store chose.
    m_saved = result.list;
    Unload();
}

void frmListEdit::cmdCancel_Click()
{
    Unload();
}
