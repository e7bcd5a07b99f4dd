/*
 * Lets the learner pick a section of a catalogue topic or of an own list and hand it either to the
 * section board or to the neighbours drill. Form_Load builds one Choice per topic and per usable
 * list, and the combo box lists them in the same order, so a combo index is also an index into
 * m_choices. cboTopic_Change refills the section list and the From/To spin boxes for the chosen
 * Choice. lstSections_Change then enables the controls that fit the current pick. section(),
 * sectionItems() and drillSource() each build on the one before to turn the current pick into what
 * Play and frmDrill take.
 */
#include "drill/frmSections.h"

#include "drill/frmDrill.h"
#include "kit/Dialogs.h"
#include "lists/ListStore.h"
#include "play/Play.h"
#include "quiz/BoardLayout.h"
#include "quiz/Catalogue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

frmSections::frmSections(QWidget *owner) : Form(owner, Kind::Dialog)
{
    setSkipTaskbar(true);
    setClientSize(6600, 5400);
    QWidget *area = client();
    lblTopic = new QLabel(tr("&Topic or list:"), area);
    cboTopic = new QComboBox(area);
    lblSection = new QLabel(tr("&Section:"), area);
    lstSections = new QListWidget(area);
    lblFrom = new QLabel(tr("&From item:"), area);
    spnFrom = new QSpinBox(area);
    lblTo = new QLabel(tr("T&o item:"), area);
    spnTo = new QSpinBox(area);
    lblTopic->setBuddy(cboTopic);
    lblSection->setBuddy(lstSections);
    lblFrom->setBuddy(spnFrom);
    lblTo->setBuddy(spnTo);
    cmdPlay = new QPushButton(tr("&Play"), area);
    cmdDrill = new QPushButton(tr("&Before and After"), area);
    cmdClose = new QPushButton(tr("Close"), area);
    // Enter is meant to press whichever button has focus, so no button may take over as the auto
    // default.
    for (QPushButton *b : {cmdPlay, cmdDrill, cmdClose}) {
        b->setAutoDefault(false);
        Dialogs::lookPlain(b);
    }
    auto *grid = new QGridLayout;
    grid->addWidget(lblTopic, 0, 0);
    grid->addWidget(cboTopic, 0, 1, 1, 3);
    grid->addWidget(lblSection, 1, 0, Qt::AlignTop);
    grid->addWidget(lstSections, 1, 1, 1, 3);
    grid->addWidget(lblFrom, 2, 0);
    grid->addWidget(spnFrom, 2, 1);
    grid->addWidget(lblTo, 2, 2);
    grid->addWidget(spnTo, 2, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPlay);
    buttons->addWidget(cmdDrill);
    buttons->addWidget(cmdClose);
    auto *whole = new QVBoxLayout(area);
    whole->setContentsMargins(12, 10, 12, 12);
    whole->addLayout(grid, 1);
    whole->addLayout(buttons);
    connect(cmdPlay, &QPushButton::clicked, this, &frmSections::cmdPlay_Click);
    connect(cmdDrill, &QPushButton::clicked, this, &frmSections::cmdDrill_Click);
    connect(cmdClose, &QPushButton::clicked, this, &Form::Unload);
    setCancelButton(cmdClose);
    setEnterPressesFocusedButton(true);
}

void frmSections::Form_Load()
{
    setWindowTitle(QStringLiteral(" ") + tr("Sections"));
    for (const Catalogue::Topic &topic : Catalogue::topics()) {
        Choice c;
        c.key = QLatin1String(topic.key);
        c.name = Catalogue::shown(topic.buttonCaption);
        c.points = topic.pointsPerRight;
        c.instruction = Catalogue::shown(topic.instruction);
        for (const char *item : topic.items) {
            c.items << QString::fromUtf8(item);
            c.shown << Catalogue::shownItem(topic, c.items.last());
        }
        m_choices << c;
    }
    // Lists with too few or too many items are left out, so they never reach the combo box or the
    // drill. A list's items serve both as kept and as shown.
    for (const OwnList &list : ListStore::all()) {
        if (list.items.size() < OwnLists::MinItems || list.items.size() > OwnLists::MaxItems)
            continue;
        m_choices << Choice{list.id, list.title,      list.items, list.items, list.pointsPerItem,
                            true,    list.instruction};
    }
    // The combo box is filled before its signal is connected, so filling it does not run
    // cboTopic_Change on a half-built list.
    for (const Choice &c : std::as_const(m_choices))
        cboTopic->addItem(c.name);
    connect(cboTopic, &QComboBox::currentIndexChanged, this, &frmSections::cboTopic_Change);
    connect(lstSections, &QListWidget::currentRowChanged, this, &frmSections::lstSections_Change);
    connect(spnFrom, &QSpinBox::valueChanged, this, &frmSections::lstSections_Change);
    connect(spnTo, &QSpinBox::valueChanged, this, &frmSections::lstSections_Change);
    // The index may already be 0, in which case no change signal fires, so the handler is also
    // called directly.
    cboTopic->setCurrentIndex(0);
    cboTopic_Change();
    cboTopic->setFocus();
    CentreOnScreen();
}

void frmSections::cboTopic_Change()
{
    const int i = cboTopic->currentIndex();
    if (i < 0 || i >= m_choices.size())
        return;
    const Choice &c = m_choices[i];
    // Only topics have named groups. For a list, the sole row is the "from ... to" stretch.
    m_groups = c.list ? QList<Sections::Section>() : Sections::groups(c.key);
    // Blocked so that clearing and refilling the list does not call lstSections_Change while
    // m_groups and the spin ranges disagree. It is called once at the end instead.
    QSignalBlocker block(lstSections);
    lstSections->clear();
    for (const Sections::Section &s : std::as_const(m_groups))
        lstSections->addItem(
            tr("%1 (items %2 to %3)").arg(Sections::shownName(s)).arg(s.first).arg(s.last));
    // The stretch row always comes last, at row m_groups.size(), and section() and
    // lstSections_Change rely on that.
    lstSections->addItem(tr("Items from ... to ..."));
    lstSections->setCurrentRow(0);
    const int n = int(c.items.size());
    for (QSpinBox *spin : {spnFrom, spnTo}) {
        QSignalBlocker b(spin);
        spin->setRange(1, n);
    }
    {
        QSignalBlocker b1(spnFrom), b2(spnTo);
        spnFrom->setValue(1);
        // The stretch starts as the first ten items, or all of them if fewer. A topic of 50 items
        // gives 1 to 10, and a list of 6 gives 1 to 6.
        spnTo->setValue(qMin(n, 10));
    }
    lstSections_Change();
}

void frmSections::lstSections_Change()
{
    const bool stretch = lstSections->currentRow() == m_groups.size();
    for (QWidget *w : std::initializer_list<QWidget *>{lblFrom, spnFrom, lblTo, spnTo})
        w->setEnabled(stretch);
    const auto chosen = section();
    cmdPlay->setEnabled(bool(chosen));
    // The drill needs at least OwnLists::MinItems items, so a shorter section can be played but
    // not drilled.
    cmdDrill->setEnabled(chosen && chosen->count() >= OwnLists::MinItems);
}

std::optional<Sections::Section> frmSections::section() const
{
    const int i = cboTopic->currentIndex();
    if (i < 0 || i >= m_choices.size())
        return std::nullopt;
    const int row = lstSections->currentRow();
    // A row of -1 (nothing selected) falls through to the check below and gives no section.
    if (row >= 0 && row < m_groups.size())
        return m_groups[row];
    if (row != m_groups.size())
        return std::nullopt;
    // Sections::stretch may still return no section, for example when the From and To values do
    // not make one.
    return Sections::stretch(m_choices[i].key, spnFrom->value(), spnTo->value(),
                             int(m_choices[i].items.size()));
}

int frmSections::pointsPerItem() const
{
    const int i = cboTopic->currentIndex();
    // 10 is used when no valid Choice is selected.
    return i >= 0 && i < m_choices.size() ? m_choices[i].points : 10;
}

std::optional<SectionItems> frmSections::sectionItems() const
{
    const auto s = section();
    if (!s)
        return std::nullopt;
    // The index was already checked by section(), which returned a value.
    const Choice &c = m_choices[cboTopic->currentIndex()];
    SectionItems items;
    items.key = s->key();
    items.title = Sections::shownName(*s, c.name);
    items.instruction = c.instruction;
    // Section places start at 1, and QStringList::mid starts at 0. A section with first 5 and
    // count 6 takes indexes 4 to 9, which are items 5 to 10.
    items.items = c.items.mid(s->first - 1, s->count());
    items.shown = c.shown.mid(s->first - 1, s->count());
    // Lists have no catalogue topic, and drillSource reads the null here as fromList.
    items.topic = c.list ? nullptr : Catalogue::find(c.key);
    return items;
}

std::optional<DrillSource> frmSections::drillSource() const
{
    const auto items = sectionItems();
    if (!items)
        return std::nullopt;
    DrillSource source;
    source.key = items->key;
    source.name = items->title;
    source.items = items->items;
    source.shown = items->shown;
    source.fromList = !items->topic;
    return source;
}

void frmSections::cmdPlay_Click()
{
    if (const auto items = sectionItems())
        Play::section(this, *items, pointsPerItem());
}

void frmSections::cmdDrill_Click()
{
    if (const auto source = drillSource())
        frmDrill::drill(this, *source);
}
