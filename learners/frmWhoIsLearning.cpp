#include "learners/frmWhoIsLearning.h"

#include "base/Learner.h"
#include "kit/Fonts.h"
#include "kit/Label.h"
#include "kit/Units.h"
#include "learners/Learners.h"
#include "settings/LearnerList.h"

#include <QFont>
#include <QListWidget>
#include <QPushButton>

frmWhoIsLearning::frmWhoIsLearning(QWidget *owner, bool atStart,
                                   std::function<void(const QString &id)> chosen)
    : Form(owner, Kind::Dialog), m_atStart(atStart), m_onChosen(std::move(chosen))
{
    setSkipTaskbar(true);
    setWindowTitle(tr(" Who is learning?"));
    setClientSize(4800, 4320);
    QWidget *area = client();
    area->setFont(Fonts::font("MS Sans Serif", 8));

    lblPrompt = new Label(area, tr("&Who is learning?"));
    lblPrompt->setBounds(240, 180, 4320, 252);

    lstLearners = new QListWidget(area);
    lstLearners->setFont(Fonts::font("MS Sans Serif", 10));
    Units::place(lstLearners, 240, 480, 4320, 2460);
    lblPrompt->setBuddy(lstLearners);
    connect(lstLearners, &QListWidget::itemActivated, this, &frmWhoIsLearning::cmdOK_Click);

    lblStatus = new Label(area);
    lblStatus->setWordWrap(true);
    lblStatus->setBounds(240, 3000, 4320, 600);

    cmdOK = new QPushButton(tr("OK"), area);
    Units::place(cmdOK, 2160, 3720, 1095, 375);
    connect(cmdOK, &QPushButton::clicked, this, &frmWhoIsLearning::cmdOK_Click);
    // At start there is no learner to go back to: leaving the question leaves the program.
    cmdCancel = new QPushButton(atStart ? tr("Exit") : tr("Cancel"), area);
    Units::place(cmdCancel, 3465, 3720, 1095, 375);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWhoIsLearning::cmdCancel_Click);
    setDefaultButton(cmdOK);
    setCancelButton(cmdCancel);
}

void frmWhoIsLearning::Form_Load()
{
    CentreOnScreen();
    const LearnerList::List list = LearnerList::read();
    // Marked, never chosen in advance: a child pressing Enter would otherwise play as the child
    // before. At start the learner chosen last, later the learner of this run.
    const QString marked = m_atStart ? list.last : Learners::current();
    for (const LearnerList::Entry &e : list.learners) {
        // A list item shows its text as it is: a name is never read as markup.
        auto *item = new QListWidgetItem(lstLearners);
        item->setData(Qt::UserRole, e.id);
        if (e.id == marked) {
            item->setText(m_atStart ? tr("%1 (last)").arg(e.name) : tr("%1 (now)").arg(e.name));
            QFont bold = lstLearners->font();
            bold.setBold(true);
            item->setFont(bold);
        } else {
            item->setText(e.name);
        }
    }
    // No current row either: the list would make its first row current when it takes the focus,
    // and the first arrow key would then pass over it.
    lstLearners->setCurrentIndex(QModelIndex());
    lstLearners->clearSelection();
    connect(lstLearners, &QListWidget::itemSelectionChanged, this,
            [this] { cmdOK->setEnabled(!selectedId().isEmpty()); });
    cmdOK->setEnabled(false);
    if (!list.readable)
        lblStatus->setCaption(tr("The list of learners could not be read; the first learner "
                                 "learns meanwhile."));
    else if (list.damaged)
        lblStatus->setCaption(tr("Some entries of the list of learners could not be read. They "
                                 "are kept as they are."));
    lstLearners->setFocus();
}

QString frmWhoIsLearning::selectedId() const
{
    const QList<QListWidgetItem *> selected = lstLearners->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(Qt::UserRole).toString();
}

void frmWhoIsLearning::cmdOK_Click()
{
    if (m_chosen || IsUnloading())
        return;
    const QString id = selectedId();
    if (id.isEmpty())
        return;
    m_chosen = true;
    Learners::use(id);
    // Remembered for the next start; a list that cannot be saved only means the question
    // marks another learner as the last one then.
    LearnerList::remember(id);
    if (m_onChosen)
        m_onChosen(id);
    Unload();
}

void frmWhoIsLearning::cmdCancel_Click()
{
    Unload();
}

void frmWhoIsLearning::Form_Unload()
{
    if (m_atStart && !m_chosen && m_onChosen)
        m_onChosen(QString());
}
