/*
 * A dialog that shows the stored learner list and lets the user add, rename, remove or export a
 * learner. Each change goes through LearnerList, and afterwards the list is rebuilt from what was
 * stored. Each row keeps its learner id under Qt::UserRole, and the name box mirrors the selected
 * row. lblStatus reports the last action, while lblListState tells whether the list could be read.
 */
#include "learners/frmLearners.h"

#include "base/Learner.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/Label.h"
#include "kit/Units.h"
#include "learners/ExportResults.h"
#include "learners/Learners.h"
#include "settings/LearnerList.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QString listName()
{
    // A translated noun used by refusalText to name the list in failure messages.
    return frmLearners::tr("the list of learners");
}

} // namespace

frmLearners::frmLearners(QWidget *owner) : Form(owner, Kind::Dialog)
{
    setSkipTaskbar(true);
    setWindowTitle(tr(" Learners"));
    // In twips: 440 by 376 pixels at 96 DPI.
    setClientSize(6600, 5640);
    QWidget *area = client();
    // The controls inherit this font; the list alone is given a larger one.
    area->setFont(Fonts::font("MS Sans Serif", 8));

    lblLearners = new Label(area, tr("&Learners on this computer:"));
    lblLearners->setBounds(240, 180, 4500, 252);
    lstLearners = new QListWidget(area);
    lstLearners->setFont(Fonts::font("MS Sans Serif", 10));
    Units::place(lstLearners, 240, 480, 4500, 2400);
    // The label's mnemonic moves focus to the list.
    lblLearners->setBuddy(lstLearners);
    connect(lstLearners, &QListWidget::currentRowChanged, this, &frmLearners::lstLearners_Change);

    lblName = new Label(area, tr("&Name:"));
    lblName->setBounds(240, 3060, 1000, 252);
    txtName = new QLineEdit(area);
    Units::place(txtName, 1260, 3000, 3480, 345);
    lblName->setBuddy(txtName);
    // Enter in the name adds it: the usual way to type a list of names one after another.
    connect(txtName, &QLineEdit::returnPressed, this, &frmLearners::cmdAdd_Click);

    cmdAdd = new QPushButton(tr("&Add"), area);
    // The action buttons are stacked 480 twips apart down the right side.
    Units::place(cmdAdd, 4920, 480, 1440, 375);
    connect(cmdAdd, &QPushButton::clicked, this, &frmLearners::cmdAdd_Click);
    cmdRename = new QPushButton(tr("&Rename"), area);
    Units::place(cmdRename, 4920, 960, 1440, 375);
    connect(cmdRename, &QPushButton::clicked, this, &frmLearners::cmdRename_Click);
    cmdRemove = new QPushButton(tr("Re&move..."), area);
    Units::place(cmdRemove, 4920, 1440, 1440, 375);
    connect(cmdRemove, &QPushButton::clicked, this, &frmLearners::cmdRemove_Click);
    cmdExport = new QPushButton(tr("E&xport Results..."), area);
    Units::place(cmdExport, 4920, 1920, 1440, 375);
    connect(cmdExport, &QPushButton::clicked, this, &frmLearners::cmdExport_Click);

    lblListState = new Label(area);
    lblListState->setWordWrap(true);
    lblListState->setBounds(240, 3480, 6120, 540);

    lblStatus = new Label(area);
    lblStatus->setWordWrap(true);
    lblStatus->setBounds(240, 4080, 6120, 840);

    cmdClose = new QPushButton(tr("Close"), area);
    Units::place(cmdClose, 5265, 5040, 1095, 375);
    connect(cmdClose, &QPushButton::clicked, this, &frmLearners::cmdClose_Click);
    // With autoDefault off, focus alone makes no button the default. Enter is handled by
    // setEnterPressesFocusedButton and by returnPressed in the name box.
    for (QPushButton *b : {cmdAdd, cmdRename, cmdRemove, cmdExport, cmdClose})
        b->setAutoDefault(false);
    setCancelButton(cmdClose);
    setEnterPressesFocusedButton(true);

    // Tab order follows the reading order: list, name, buttons top to bottom, Close last.
    setTabOrder(lstLearners, txtName);
    setTabOrder(txtName, cmdAdd);
    setTabOrder(cmdAdd, cmdRename);
    setTabOrder(cmdRename, cmdRemove);
    setTabOrder(cmdRemove, cmdExport);
    setTabOrder(cmdExport, cmdClose);
}

void frmLearners::Form_Load()
{
    CentreOnScreen();
    // The learner now learning is selected when the dialog opens.
    showList(Learners::current());
    lstLearners->setFocus();
}

void frmLearners::showList(const QString &select)
{
    // With no id given, the row selected before the rebuild is read now, before clear() removes
    // the items.
    const QString chosen = select.isEmpty() ? selectedId() : select;
    const LearnerList::List list = LearnerList::read();
    // Signals are blocked so the rebuild does not fire lstLearners_Change; otherwise it would
    // overwrite the name box, for example after a refused add.
    const QSignalBlocker quiet(lstLearners);
    lstLearners->clear();
    for (const LearnerList::Entry &e : list.learners) {
        // Shown as written: a name is text, never markup.
        auto *item = new QListWidgetItem(e.name, lstLearners);
        item->setData(Qt::UserRole, e.id);
        if (e.id == chosen)
            lstLearners->setCurrentItem(item);
    }
    // If the chosen id is gone, for example just removed, the first row is selected; on an empty
    // list nothing is, and every handler then returns early.
    if (!lstLearners->currentItem())
        lstLearners->setCurrentRow(0);
    // A damaged but readable list stays changeable; an unreadable one disables adding, renaming,
    // removing and the name box, while Export stays enabled.
    const bool changeable = list.readable;
    for (QPushButton *b : {cmdAdd, cmdRename, cmdRemove})
        b->setEnabled(changeable);
    txtName->setEnabled(changeable);
    if (!list.readable)
        lblListState->setCaption(tr("The list of learners could not be read, so it cannot be "
                                    "changed now. Nothing in it is lost."));
    else if (list.damaged)
        lblListState->setCaption(tr("Some entries of the list of learners could not be read. "
                                    "They are kept as they are."));
    else
        lblListState->setCaption(QString());
}

void frmLearners::lstLearners_Change()
{
    // With no row selected the name box keeps its text.
    if (const QListWidgetItem *item = lstLearners->currentItem())
        txtName->setText(item->text());
}

QString frmLearners::selectedId() const
{
    const QListWidgetItem *item = lstLearners->currentItem();
    // Empty when no row is selected.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString frmLearners::refusal(const LearnerList::Change &change, const QString &name) const
{
    // Name problems come first; only None falls through to the outcome's reason.
    switch (change.problem) {
    case LearnerList::NameProblem::Empty:
        return tr("Type the learner's name first.");
    case LearnerList::NameProblem::TooLong:
        return tr("A name may be at most %1 characters long.").arg(LearnerList::MaxNameLength);
    case LearnerList::NameProblem::ControlCharacters:
        return tr("A name may not hold line breaks, tabs or other control characters.");
    case LearnerList::NameProblem::Taken:
        return tr("There is already a learner named %1.").arg(name);
    case LearnerList::NameProblem::TooMany:
        return tr("The list is full: it holds %1 learners.").arg(LearnerList::MaxLearners);
    case LearnerList::NameProblem::None:
        break;
    }
    // Callers show the list again after this, so the message matches what is on screen.
    if (change.outcome.why == Refusal::Changed)
        return tr("The list of learners was changed by another copy of Quorvane meanwhile; it "
                  "is shown as it is now.");
    return tr("The list of learners could not be saved: %1.")
        .arg(refusalText(change.outcome.why, listName()));
}

void frmLearners::cmdAdd_Click()
{
    // add receives the text as typed; the cleaned form is what the messages name.
    const QString name = LearnerList::cleaned(txtName->text());
    const LearnerList::Change added = LearnerList::add(txtName->text());
    if (added.outcome.refused()) {
        lblStatus->setCaption(refusal(added, name));
        // The list is read again so a change made elsewhere shows, and the typed name stays in the
        // box for correcting.
        showList();
        txtName->setFocus();
        return;
    }
    // The new learner is selected and the box cleared for the next name.
    showList(added.id);
    txtName->setText(QString());
    lblStatus->setCaption(tr("%1 was added.").arg(name));
    txtName->setFocus();
}

void frmLearners::cmdRename_Click()
{
    const QString id = selectedId();
    const QListWidgetItem *item = lstLearners->currentItem();
    if (id.isEmpty() || !item)
        return;
    // Taken now, because showList deletes this item when it clears the list.
    const QString before = item->text();
    const QString name = LearnerList::cleaned(txtName->text());
    const LearnerList::Change renamed = LearnerList::rename(id, txtName->text());
    if (renamed.outcome.refused()) {
        lblStatus->setCaption(refusal(renamed, name));
        showList(id);
        return;
    }
    showList(id);
    // Only Done reports a rename; other outcomes that are not refusals leave the status as it was.
    if (renamed.outcome.result == Outcome::Done)
        lblStatus->setCaption(tr("%1 is now called %2.").arg(before, name));
}

void frmLearners::cmdRemove_Click()
{
    const QString id = selectedId();
    const QListWidgetItem *item = lstLearners->currentItem();
    if (id.isEmpty() || !item)
        return;
    const QString name = item->text();
    // The first learner can never be removed, even when another learner is current.
    if (id == QLatin1String(Learner::First)) {
        lblStatus->setCaption(tr("%1 is the first learner, whose files hold the computer's "
                                 "options too: the first learner can be renamed, not removed.")
                                  .arg(name));
        return;
    }
    // The learner now learning cannot be removed.
    if (id == Learners::current()) {
        lblStatus->setCaption(tr("%1 is learning now. Change the learner first (File > Change "
                                 "Learner...).")
                                  .arg(name));
        return;
    }
    if (!Dialogs::confirm(this, windowTitle(), tr("Remove %1 from the learners?").arg(name),
                          tr("Their best scores, their history of quizzes and their practice "
                             "are moved aside into folders named with today's date, not "
                             "deleted. Quorvane no longer shows them."),
                          tr("Remove")))
        return;
    // The confirmation above is the only prompt; remove is reached only after the user accepts.
    const LearnerList::Change removed = LearnerList::remove(id);
    if (removed.outcome.refused()) {
        lblStatus->setCaption(refusal(removed, name));
        showList(id);
        return;
    }
    // The removed row is gone, so the current learner is selected again.
    showList(Learners::current());
    // Both folders, the configuration's and the data's, are put aside under the same name; the
    // learner is named, the folder (an identifier and a date) left to the tooltip.
    lblStatus->setCaption(removed.movedAside.isEmpty()
                              ? tr("%1 was removed. They had kept nothing yet.").arg(name)
                              : tr("%1 was removed. Their best scores, history and practice are "
                                   "kept, set aside with today's date.")
                                    .arg(name));
    // The tooltip shows the first moved-aside folder, or is cleared so that an earlier removal's
    // folder does not linger.
    lblStatus->setToolTip(removed.movedAside.isEmpty()
                              ? QString()
                              : QDir::toNativeSeparators(removed.movedAside.first()));
}

void frmLearners::cmdExport_Click()
{
    const QString id = selectedId();
    const QListWidgetItem *item = lstLearners->currentItem();
    if (id.isEmpty() || !item)
        return;
    // Exports the selected learner, who need not be the one now learning, under the name shown in
    // the list.
    const QString saved = ExportResults::ask(this, id, item->text());
    if (!saved.isEmpty())
        lblStatus->setCaption(saved);
}

void frmLearners::cmdClose_Click()
{
    Unload();
}
