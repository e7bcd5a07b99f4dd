/*
 * Shows the sample lists followed by this account's own lists in one tree, and acts on the chosen
 * one. Each row stores its index into m_lists, so selected() can map the current row back to a
 * copy of its list. showLists reloads from ListStore and picks a row by identifier, and
 * lstLists_Change then sets the buttons by whether a row is chosen and whether it is a sample.
 * Copy, import, remove and a saved edit go through ListStore and then reload, choosing the list
 * affected. Both import routes use importAgain to ask before keeping a second copy of a list
 * already kept.
 */
#include "listwindows/frmLists.h"

#include "drill/frmDrill.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/Label.h"
#include "lists/ListFile.h"
#include "lists/ListStore.h"
#include "listwindows/frmListEdit.h"
#include "play/Play.h"
#include "worksheets/frmWorksheet.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order matches the header labels set in the constructor; Columns is the count, so a new
// column goes before it.
enum Column
{
    TitleColumn,
    ItemsColumn,
    KindColumn,
    Columns
};

// The file dialog filter: files with ListFile::Suffix first, then any file.
QString filter()
{
    return frmLists::tr("Quorvane lists (*.%1);;All files (*)")
        .arg(QLatin1String(ListFile::Suffix));
}

// A file name made from a title: what a file manager and an e-mail take without trouble.
QString fileNameFor(const QString &title)
{
    // Example: "Fruit & Veg!" becomes "Fruit   Veg " once each character other than a letter,
    // digit or hyphen is a space, then "Fruit Veg" after simplified(), then "Fruit-Veg". A title
    // of symbols only gives "list". The name is cut to 60 characters before the suffix is added.
    QString name;
    for (const QChar c : title)
        name += c.isLetterOrNumber() || c == u'-' ? c : QChar(u' ');
    name = name.simplified().replace(u' ', u'-');
    if (name.isEmpty())
        name = QStringLiteral("list");
    return name.left(60) + QLatin1Char('.') + QLatin1String(ListFile::Suffix);
}

// Shared by Import and Export and by every frmLists in the run, so each file dialog opens where
// the last file was chosen; it starts at the home folder.
QString lastFolder = QDir::homePath();

} // namespace

frmLists::frmLists(QWidget *owner, const QString &chosen)
    : Form(owner, Kind::Dialog), m_chosen(chosen)
{
    setSkipTaskbar(true);
    setWindowTitle(tr(" Lists of Your Own"));
    setClientSize(8400, 5400);
    QWidget *area = client();
    area->setFont(Fonts::font("MS Sans Serif", 8));

    auto *lblLists = new QLabel(tr("&Lists:"), area);
    lstLists = new QTreeWidget(area);
    lstLists->setColumnCount(Columns);
    lstLists->setHeaderLabels({tr("Title"), tr("Items"), tr("Kept as")});
    lstLists->setRootIsDecorated(false);
    lstLists->setUniformRowHeights(true);
    lstLists->setAllColumnsShowFocus(true);
    lstLists->header()->setStretchLastSection(false);
    lstLists->header()->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    lstLists->header()->setSectionResizeMode(ItemsColumn, QHeaderView::ResizeToContents);
    lstLists->header()->setSectionResizeMode(KindColumn, QHeaderView::ResizeToContents);
    lblLists->setBuddy(lstLists);
    connect(lstLists, &QTreeWidget::currentItemChanged, this, &frmLists::lstLists_Change);
    connect(lstLists, &QTreeWidget::itemActivated, this, &frmLists::cmdPlay_Click);

    lblInstruction = new Label(area);
    lblInstruction->setTextFormat(Qt::PlainText);
    lblInstruction->setWordWrap(true);

    cmdPlay = new QPushButton(tr("&Play"), area);
    cmdDrill = new QPushButton(tr("&Before and After"), area);
    cmdNew = new QPushButton(tr("&New..."), area);
    cmdEdit = new QPushButton(tr("&Edit..."), area);
    cmdCopy = new QPushButton(tr("&Copy to My Lists"), area);
    cmdRemove = new QPushButton(tr("&Remove..."), area);
    cmdImport = new QPushButton(tr("&Import..."), area);
    cmdExport = new QPushButton(tr("E&xport..."), area);
    cmdPrint = new QPushButton(tr("Prin&t..."), area);
    cmdClose = new QPushButton(tr("Close"), area);
    auto *side = new QVBoxLayout;
    for (QPushButton *b : {cmdPlay, cmdDrill, cmdNew, cmdEdit, cmdCopy, cmdRemove, cmdImport,
                           cmdExport, cmdPrint, cmdClose}) {
        b->setAutoDefault(false);
        Dialogs::lookPlain(b);
        // Spacing before New, Import, Print and Close splits the buttons into groups.
        if (b == cmdNew || b == cmdImport || b == cmdPrint || b == cmdClose)
            side->addSpacing(8);
        side->addWidget(b);
    }
    // With spacing(8) and Close as the last two items, the stretch goes before that spacing, which
    // holds Close at the foot of the column.
    side->insertStretch(side->count() - 2, 1);
    connect(cmdPlay, &QPushButton::clicked, this, &frmLists::cmdPlay_Click);
    connect(cmdDrill, &QPushButton::clicked, this, &frmLists::cmdDrill_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmLists::cmdNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmLists::cmdEdit_Click);
    connect(cmdCopy, &QPushButton::clicked, this, &frmLists::cmdCopy_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmLists::cmdRemove_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmLists::cmdImport_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmLists::cmdExport_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmLists::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmLists::cmdClose_Click);
    // Esc closes from anywhere; Enter on the list plays, on a button presses that button.
    setCancelButton(cmdClose);
    setEnterPressesFocusedButton(true);

    auto *left = new QVBoxLayout;
    left->addWidget(lblLists);
    left->addWidget(lstLists, 1);
    left->addWidget(lblInstruction);
    auto *whole = new QHBoxLayout(area);
    whole->setContentsMargins(12, 10, 12, 12);
    whole->setSpacing(10);
    whole->addLayout(left, 1);
    whole->addLayout(side);
    // Reserves two lines of instruction, so choosing a list with a longer or empty instruction
    // does not change the tree's height.
    lblInstruction->setMinimumHeight(2 * lblInstruction->fontMetrics().lineSpacing() + 4);
}

void frmLists::Form_Load()
{
    CentreOnScreen();
    // m_chosen is only read here; later reloads choose by the identifier they are given.
    showLists(m_chosen);
    lstLists->setFocus();
}

void frmLists::showLists(const QString &id)
{
    // Samples come first; the row index stored under Qt::UserRole counts into this combined list.
    m_lists = ListStore::samples() + ListStore::own();
    lstLists->clear();
    QTreeWidgetItem *chosen = nullptr;
    for (qsizetype i = 0; i < m_lists.size(); ++i) {
        const OwnList &list = m_lists[i];
        auto *row = new QTreeWidgetItem(lstLists);
        row->setText(TitleColumn, list.title);
        row->setText(ItemsColumn, QString::number(list.items.size()));
        row->setTextAlignment(ItemsColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(KindColumn, ListStore::isSample(list.id) ? tr("Sample") : tr("Yours"));
        row->setData(TitleColumn, Qt::UserRole, int(i));
        // The first row is kept until a row of `id` turns up, so an empty or unknown `id` chooses
        // the first row; an empty tree leaves nothing chosen.
        if (list.id == id || !chosen)
            chosen = row;
    }
    lstLists->setCurrentItem(chosen);
    // Called directly, because setCurrentItem emits no change when the current item stays null, as
    // with an empty tree; the buttons would otherwise keep their old state.
    lstLists_Change();
}

std::optional<OwnList> frmLists::selected() const
{
    const QTreeWidgetItem *row = lstLists->currentItem();
    if (!row)
        return std::nullopt;
    // The stored index is checked against m_lists, so a row without valid data gives no list
    // rather than reading out of range.
    const int i = row->data(TitleColumn, Qt::UserRole).toInt();
    return i >= 0 && i < m_lists.size() ? std::optional(m_lists[i]) : std::nullopt;
}

void frmLists::lstLists_Change()
{
    const std::optional<OwnList> list = selected();
    // A sample cannot be removed, and editing one saves a new list, hence the "Edit a Copy"
    // caption.
    const bool sample = list && ListStore::isSample(list->id);
    lblInstruction->setText(list ? list->instruction : QString());
    for (QPushButton *b : {cmdPlay, cmdDrill, cmdEdit, cmdCopy, cmdExport, cmdPrint})
        b->setEnabled(bool(list));
    cmdRemove->setEnabled(list && !sample);
    cmdEdit->setText(sample ? tr("&Edit a Copy...") : tr("&Edit..."));
    // The two captions differ in length, so the button is fitted again after each change.
    Dialogs::fitPlain(cmdEdit);
}

void frmLists::cmdPlay_Click()
{
    if (const auto list = selected())
        Play::list(this, *list);
}

void frmLists::cmdDrill_Click()
{
    if (const auto list = selected())
        frmDrill::drill(this, DrillSource::ofList(*list));
}

void frmLists::cmdNew_Click()
{
    edit(OwnList{});
}

void frmLists::cmdEdit_Click()
{
    if (const auto list = selected())
        edit(*list);
}

void frmLists::edit(const OwnList &list)
{
    // QPointer goes null if the editor is destroyed while it is shown modally; saved() is read
    // only while it still exists, and deleting a null pointer does nothing.
    QPointer<frmListEdit> editor = new frmListEdit(this, list);
    editor->ShowModal();
    const auto saved = editor ? editor->saved() : std::nullopt;
    delete editor.data();
    // Only a save reloads; Cancel leaves the tree and its choice as they were.
    if (saved)
        showLists(saved->id);
    lstLists->setFocus();
}

void frmLists::cmdCopy_Click()
{
    auto list = selected();
    if (!list)
        return;
    // With its identifier cleared, the copy gets the identifier returned in result.list, which the
    // reload then chooses.
    list->id.clear();
    const ListStore::Result result = ListStore::save(*list);
    if (!result.ok()) {
        Dialogs::tell(this, tr(" Copy to My Lists"), ListStore::describe(result));
        return;
    }
    showLists(result.list.id);
}

void frmLists::cmdRemove_Click()
{
    const auto list = selected();
    // Repeats the check behind the button's enabled state, since the method is public and can be
    // called directly.
    if (!list || ListStore::isSample(list->id))
        return;
    if (!Dialogs::confirm(this, tr(" Remove a List"), tr("Remove the list “%1”?").arg(list->title),
                          tr("Its file is set aside in the lists folder, not deleted. The "
                             "learners' best scores and history on it stay."),
                          tr("&Remove")))
        return;
    const ListStore::Result result = ListStore::remove(list->id);
    if (result.outcome.refused()) {
        Dialogs::tell(this, tr(" Remove a List"),
                      tr("The list could not be removed: %1")
                          .arg(refusalText(result.outcome.why, ListStore::fileName())));
        return;
    }
    // With no identifier given, the first row is chosen, because the removed list is no longer
    // there.
    showLists();
    lstLists->setFocus();
}

bool frmLists::importAgain(QWidget *owner, const OwnList &read, const QString &path,
                           std::optional<OwnList> &kept)
{
    // Cleared first, so a value the caller passed in is never taken for a match.
    kept.reset();
    for (const OwnList &own : ListStore::own()) {
        // Matches on content only, not identifier: a file whose list differs in any item or
        // setting counts as a new list and is imported without asking here.
        if (own.title == read.title && own.instruction == read.instruction &&
            own.pointsPerItem == read.pointsPerItem && own.items == read.items) {
            kept = own;
            break;
        }
    }
    if (!kept)
        return true;
    return Dialogs::confirm(owner, tr(" Import a List"),
                            tr("The list “%1” is kept already.").arg(read.title),
                            tr("The file %1 holds the same list, imported or written before. "
                               "Import it again, as a second list of the same title?")
                                .arg(QDir::toNativeSeparators(path)),
                            tr("Import &Again"));
}

QString frmLists::importAfterConfirming(QWidget *owner, const QString &path)
{
    const QString caption = tr(" Import a List");
    const auto read = ListFile::readFile(path);
    if (const auto *problem = std::get_if<ListFile::Problem>(&read)) {
        Dialogs::tell(owner, caption,
                      tr("The file %1 cannot be imported.\n\n%2")
                          .arg(QDir::toNativeSeparators(path), ListFile::describe(*problem)));
        return QString();
    }
    const OwnList &list = std::get<OwnList>(read);
    std::optional<OwnList> kept;
    // importAgain sets `kept` whenever it returns false, so declining returns the identifier of
    // the list already kept.
    if (!importAgain(owner, list, path, kept))
        return kept ? kept->id : QString();
    // Opened from outside, the file is there to be imported: Import is what Enter answers.
    if (!kept &&
        !Dialogs::offer(owner, caption,
                        tr("Import the list “%1”, of %n item(s)?", nullptr, int(list.items.size()))
                            .arg(list.title),
                        tr("From the file %1. It is kept among the lists of this computer "
                           "account, where every learner can play it.")
                            .arg(QDir::toNativeSeparators(path)),
                        tr("&Import")))
        return QString();
    // The list saved is the one read and shown in the questions, not a second read of the file.
    const ListStore::Result result = ListStore::importList(list);
    if (!result.ok()) {
        Dialogs::tell(owner, caption, ListStore::describe(result));
        return QString();
    }
    return result.list.id;
}

void frmLists::cmdImport_Click()
{
    const QString path = Dialogs::openFileName(this, tr(" Import a List"), lastFolder, filter());
    if (path.isEmpty())
        return;
    // Remembered before the file is read, so the next dialog opens in this folder even if the file
    // is refused.
    lastFolder = QFileInfo(path).path();
    // Read once: the list asked about is the list kept.
    const auto read = ListFile::readFile(path);
    if (const auto *problem = std::get_if<ListFile::Problem>(&read)) {
        Dialogs::tell(this, tr(" Import a List"),
                      tr("The file %1 cannot be imported.\n\n%2")
                          .arg(QDir::toNativeSeparators(path), ListFile::describe(*problem)));
        return;
    }
    const OwnList &list = std::get<OwnList>(read);
    std::optional<OwnList> kept;
    if (!importAgain(this, list, path, kept)) {
        // Declined: the list kept already is the one shown.
        showLists(kept ? kept->id : QString());
        lstLists->setFocus();
        return;
    }
    const ListStore::Result result = ListStore::importList(list);
    if (!result.ok()) {
        Dialogs::tell(this, tr(" Import a List"),
                      tr("The file %1 cannot be imported.\n\n%2")
                          .arg(QDir::toNativeSeparators(path), ListStore::describe(result)));
        return;
    }
    showLists(result.list.id);
    lstLists->setFocus();
}

void frmLists::cmdExport_Click()
{
    const auto list = selected();
    if (!list)
        return;
    const QString path =
        Dialogs::saveFileName(this, tr(" Export a List"), lastFolder, fileNameFor(list->title),
                              filter(), QLatin1String(ListFile::Suffix));
    if (path.isEmpty())
        return;
    lastFolder = QFileInfo(path).path();
    const ListStore::Result result = ListStore::exportFile(*list, path);
    // A fault in writing the file is described first; otherwise the store's refusal is given, with
    // "the file" as the thing that refused.
    if (!result.ok())
        Dialogs::tell(this, tr(" Export a List"),
                      tr("The list could not be exported to %1: %2")
                          .arg(QDir::toNativeSeparators(path),
                               result.problem.fault != ListFile::Fault::None
                                   ? ListFile::describe(result.problem)
                                   : refusalText(result.outcome.why, tr("the file"))));
}

void frmLists::cmdPrint_Click()
{
    const auto list = selected();
    if (!list)
        return;
    // The worksheet is given only the identifier, not the list copy held here.
    showModalWindow<frmWorksheet>(this, list->id);
    lstLists->setFocus();
}

void frmLists::cmdClose_Click()
{
    // Unload closes the window; Esc reaches it too, because cmdClose is the cancel button.
    Unload();
}
