/*
 * A modal chooser listing every catalogue topic, then each own list whose item count the drill
 * accepts, each as a DrillSource. The sources sit in m_choices in the same order as the list's
 * rows, so a row number indexes them directly. Start, Enter or activating a row copies the current
 * row's source to m_chosen and closes the dialog, while Cancel closes it with nothing chosen.
 * chooseAndDrill runs the dialog, reads the choice, deletes the dialog, and only then opens the
 * drill.
 */
#include "drill/frmChooseDrill.h"

#include "kit/Dialogs.h"
#include "lists/ListStore.h"
#include "quiz/BoardLayout.h"
#include "quiz/Catalogue.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

frmChooseDrill::frmChooseDrill(QWidget *owner) : Form(owner, Kind::Dialog)
{
    setSkipTaskbar(true);
    setClientSize(5400, 4200);
    QWidget *area = client();
    lblChoices = new QLabel(tr("&Drill the neighbours of:"), area);
    lstChoices = new QListWidget(area);
    lblChoices->setBuddy(lstChoices);
    cmdOK = new QPushButton(tr("Start"), area);
    cmdCancel = new QPushButton(tr("Cancel"), area);
    for (QPushButton *b : {cmdOK, cmdCancel}) {
        b->setAutoDefault(false);
        Dialogs::lookPlain(b);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *whole = new QVBoxLayout(area);
    whole->setContentsMargins(12, 10, 12, 12);
    whole->addWidget(lblChoices);
    whole->addWidget(lstChoices, 1);
    whole->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmChooseDrill::cmdOK_Click);
    // Cancel unloads without touching m_chosen, so chosen() stays empty and nothing is drilled.
    connect(cmdCancel, &QPushButton::clicked, this, &Form::Unload);
    connect(lstChoices, &QListWidget::itemActivated, this, &frmChooseDrill::cmdOK_Click);
    setDefaultButton(cmdOK);
    setCancelButton(cmdCancel);
}

void frmChooseDrill::Form_Load()
{
    setWindowTitle(QStringLiteral(" ") + tr("Before and After"));
    for (const Catalogue::Topic &topic : Catalogue::topics())
        m_choices << DrillSource::ofTopic(topic);
    for (const OwnList &list : ListStore::all()) {
        // The same bounds frmDrill::drill checks, so no row is offered that the drill would
        // refuse.
        if (list.items.size() >= OwnLists::MinItems && list.items.size() <= BoardLayout::MaxSlots)
            m_choices << DrillSource::ofList(list);
    }
    for (const DrillSource &source : std::as_const(m_choices)) {
        // A list's title is the teacher's text: shown as it is written.
        auto *row = new QListWidgetItem(source.name, lstChoices);
        row->setToolTip(source.name.toHtmlEscaped());
    }
    lstChoices->setCurrentRow(0);
    lstChoices->setFocus();
    CentreOnScreen();
}

void frmChooseDrill::cmdOK_Click()
{
    const int row = lstChoices->currentRow();
    // With no current row, as with an empty list, the dialog stays open.
    if (row < 0 || row >= m_choices.size())
        return;
    m_chosen = m_choices[row];
    Unload();
}

void frmChooseDrill::chooseAndDrill(QWidget *owner)
{
    // The QPointer turns null if the dialog is destroyed while shown, so the choice is read only
    // from a dialog that still exists; deleting a null pointer does nothing.
    QPointer<frmChooseDrill> chooser = new frmChooseDrill(owner);
    chooser->ShowModal();
    std::optional<DrillSource> chosen = chooser ? chooser->chosen() : std::nullopt;
    delete chooser.data();
    if (chosen)
        frmDrill::drill(owner, *chosen);
}
