/*
 * Turns the window's choices into pages on paper: the constructor fills the topic box from the
 * catalogue and from m_lists, and each button builds a fresh Job from content() and pages() just
 * before use. That Job then goes to Worksheet::print for preview and printing, or to
 * Worksheet::savePdf. m_lists is read once, so the entries in the box and the lookup in content()
 * always agree. Form_Load must run before use, since it picks the first sheet number and sets the
 * key box to match the kind. Success shows in the status line; failure shows in a message box
 * titled with caption().
 */
#include "worksheets/frmWorksheet.h"

#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/Units.h"
#include "lists/ListStore.h"
#include "platform/Services.h"
#include "platform/X11Window.h"
#include "quiz/Catalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The window's own title, reused as the title of every message box it shows.
QString caption()
{
    return frmWorksheet::tr(" Print Worksheet");
}

// The printer's windows look and sit as the program's own do: close box alone, out of the
// taskbar, over the middle of the window they come from.
void makeOurs(QDialog &dialog, QWidget *owner, QSize size = {})
{
    // These flags replace the dialog's defaults, so that the title bar offers only the close box.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Asking for winId() makes the native window exist now, so the X11 calls below have a window
    // to act on.
    dialog.winId();
    X11Window::setSkipTaskbar(&dialog);
    X11Window::offerOnlyClosing(&dialog);
    // A given size is used for the preview; the print dialog is sized to its contents.
    if (size.isValid())
        dialog.resize(size);
    else
        dialog.adjustSize();
    // The screen comes from the owner's window when there is one, else from the dialog's own
    // screen.
    const QWidget *over = owner ? owner->window() : nullptr;
    const QRect room = (over && over->screen()) ? over->screen()->availableGeometry()
                                                : dialog.screen()->availableGeometry();
    // The dialog is centred over the owner's frame while the owner is shown, otherwise over the
    // whole free area of the screen.
    const QRect around = over && over->isVisible() ? over->frameGeometry() : room;
    QRect placed(QPoint(), dialog.size());
    placed.moveCenter(around.center());
    // Each edge is clamped to keep the dialog on screen. For example, with room from 0 to 1919 and
    // a dialog 800 wide centred at left -100, max(0, min(-100, 1120)) puts it at 0.
    placed.moveLeft(qMax(room.left(), qMin(placed.left(), room.right() + 1 - placed.width())));
    placed.moveTop(qMax(room.top(), qMin(placed.top(), room.bottom() + 1 - placed.height())));
    dialog.move(placed.topLeft());
}

// What a printer is given to print, as the window's choices were when it was asked.
struct Job
{
    Worksheet::Content content;
    QList<Worksheet::Page> pages;
};

} // namespace

// m_lists holds the samples first and the teacher's own lists after them, which is the order the
// box shows them in.
frmWorksheet::frmWorksheet(QWidget *owner, const QString &chosen)
    : Form(owner, Kind::Dialog), m_lists(ListStore::samples() + ListStore::own())
{
    setSkipTaskbar(true);
    setWindowTitle(caption());
    setClientSize(6600, 5160);
    QWidget *area = client();
    area->setFont(Fonts::font("MS Sans Serif", 8));

    lblTopic = new QLabel(tr("&Topic:"), area);
    cboTopic = new QComboBox(area);
    // Topics carry their key as item data and lists carry their id, so findData(chosen) below
    // matches either kind.
    for (const Catalogue::Topic &topic : Catalogue::topics())
        cboTopic->addItem(Catalogue::shown(topic.buttonCaption), QLatin1String(topic.key));
    // The lists go where a topic goes: after the six, the samples and then the teacher's own.
    if (!m_lists.isEmpty())
        cboTopic->insertSeparator(cboTopic->count());
    for (const OwnList &list : std::as_const(m_lists))
        cboTopic->addItem(list.title, list.id);
    // findData gives -1 when nothing matches; qMax turns that into the first topic.
    cboTopic->setCurrentIndex(qMax(0, cboTopic->findData(chosen)));
    lblTopic->setBuddy(cboTopic);

    auto *fraKind = new QGroupBox(tr("Print"), area);
    optSheet = new QRadioButton(tr("&Worksheets"), fraKind);
    optKey = new QRadioButton(tr("Answer &keys"), fraKind);
    optCards = new QRadioButton(tr("&Cards to cut out and lay in order"), fraKind);
    chkKeys = new QCheckBox(tr("Each with its answer key &after it"), fraKind);
    // This is checked before the signals are connected, so no kindChanged runs here; Form_Load
    // calls it instead.
    optSheet->setChecked(true);
    auto *kinds = new QVBoxLayout(fraKind);
    kinds->addWidget(optSheet);
    kinds->addWidget(optKey);
    kinds->addWidget(optCards);
    kinds->addSpacing(4);
    kinds->addWidget(chkKeys);
    // Toggled fires both for the button turned off and for the one turned on. kindChanged reads
    // kind() afresh each time, so either call leaves the box right.
    for (QRadioButton *b : {optSheet, optKey, optCards})
        connect(b, &QRadioButton::toggled, this, &frmWorksheet::kindChanged);

    auto *lblCopies = new QLabel(tr("C&opies:"), area);
    spnCopies = new QSpinBox(area);
    spnCopies->setRange(1, 40);
    lblCopies->setBuddy(spnCopies);
    auto *lblNumber = new QLabel(tr("First sheet &number:"), area);
    spnNumber = new QSpinBox(area);
    spnNumber->setRange(Worksheet::FirstNumber, Worksheet::LastNumber);
    lblNumber->setBuddy(spnNumber);
    auto *lblNumberHint = new QLabel(
        tr("Each copy has its own shuffle and the next number. A sheet's number prints its "
           "answer key again."),
        area);
    lblNumberHint->setWordWrap(true);
    auto *lblPaper = new QLabel(tr("Pape&r:"), area);
    cboPaper = new QComboBox(area);
    cboPaper->addItem(tr("A4"), int(QPageSize::A4));
    cboPaper->addItem(tr("Letter"), int(QPageSize::Letter));
    // Index 1 is Letter because of the order the two items were added above.
    cboPaper->setCurrentIndex(Worksheet::defaultPaper() == QPageSize::Letter ? 1 : 0);
    lblPaper->setBuddy(cboPaper);

    lblStatus = new QLabel(area);
    // Plain text, so a file name that looks like markup is shown as it is.
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setWordWrap(true);

    cmdPreview = new QPushButton(tr("Pre&view..."), area);
    cmdPrint = new QPushButton(tr("&Print..."), area);
    cmdPdf = new QPushButton(tr("Save as P&DF..."), area);
    cmdClose = new QPushButton(tr("Close"), area);
    connect(cmdPreview, &QPushButton::clicked, this, &frmWorksheet::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmWorksheet::cmdPrint_Click);
    connect(cmdPdf, &QPushButton::clicked, this, &frmWorksheet::cmdPdf_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmWorksheet::cmdClose_Click);
    // Plain buttons of the program's size, as in its other windows.
    for (QPushButton *b : {cmdPreview, cmdPrint, cmdPdf, cmdClose}) {
        b->setAutoDefault(false);
        Dialogs::lookPlain(b);
    }
    // Print is what the window is for: Enter prints from anywhere but another button, Esc
    // closes.
    setDefaultButton(cmdPrint);
    setCancelButton(cmdClose);
    setEnterPressesFocusedButton(true);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->addWidget(lblTopic, 0, 0);
    grid->addWidget(cboTopic, 0, 1, 1, 2);
    grid->addWidget(fraKind, 1, 0, 1, 3);
    grid->addWidget(lblCopies, 2, 0);
    grid->addWidget(spnCopies, 2, 1);
    grid->addWidget(lblNumber, 3, 0);
    grid->addWidget(spnNumber, 3, 1);
    grid->addWidget(lblNumberHint, 4, 0, 1, 3);
    grid->addWidget(lblPaper, 5, 0);
    grid->addWidget(cboPaper, 5, 1);
    grid->setColumnStretch(2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdPreview);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdPdf);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);

    auto *whole = new QVBoxLayout(area);
    whole->setContentsMargins(12, 10, 12, 12);
    whole->setSpacing(6);
    whole->addLayout(grid);
    whole->addWidget(lblStatus, 1);
    whole->addLayout(buttons);

    // The tab order runs down the grid from top to bottom, then along the buttons from left to
    // right.
    setTabOrder(cboTopic, optSheet);
    setTabOrder(optSheet, optKey);
    setTabOrder(optKey, optCards);
    setTabOrder(optCards, chkKeys);
    setTabOrder(chkKeys, spnCopies);
    setTabOrder(spnCopies, spnNumber);
    setTabOrder(spnNumber, cboPaper);
    setTabOrder(cboPaper, cmdPreview);
    setTabOrder(cmdPreview, cmdPrint);
    setTabOrder(cmdPrint, cmdPdf);
    setTabOrder(cmdPdf, cmdClose);
}

void frmWorksheet::Form_Load()
{
    CentreOnScreen();
    // A new number each time, so that two classes' sheets are not the same; the topic the
    // learner chose last comes first.
    services().randomize();
    // If random() lies in [0,1), the product spans 0 to 9998 and the number lands in 1 to 9999.
    // For example, 0.5 gives 1 + 4999 = 5000.
    spnNumber->setValue(
        Worksheet::FirstNumber +
        int(services().random() * (Worksheet::LastNumber - Worksheet::FirstNumber + 1)));
    // Sets chkKeys to match the Worksheets choice made in the constructor.
    kindChanged();
    cboTopic->setFocus();
}

Worksheet::Content frmWorksheet::content() const
{
    const QString chosen = cboTopic->currentData().toString();
    // Lists are searched first by id; a choice that is neither a list nor a known topic gives an
    // empty Content.
    for (const OwnList &list : m_lists) {
        if (list.id == chosen)
            return {list.title, list.items};
    }
    const Catalogue::Topic *topic = Catalogue::find(chosen);
    if (!topic)
        return {};
    Worksheet::Content shown{Catalogue::shown(topic->title), {}};
    for (const char *item : topic->items)
        shown.items.append(Catalogue::shownItem(*topic, QString::fromUtf8(item)));
    return shown;
}

Worksheet::Kind frmWorksheet::kind() const
{
    return optKey->isChecked()     ? Worksheet::Kind::Key
           : optCards->isChecked() ? Worksheet::Kind::Cards
                                   : Worksheet::Kind::Sheet;
}

QList<Worksheet::Page> frmWorksheet::pages() const
{
    // The key box counts only while it is enabled, so a tick left from before is ignored when
    // answer keys are printed.
    return Worksheet::pages(kind(), spnNumber->value(), spnCopies->value(),
                            chkKeys->isEnabled() && chkKeys->isChecked());
}

QPageSize::PageSizeId frmWorksheet::paper() const
{
    // The paper id was stored as an int item data and is cast back here.
    return QPageSize::PageSizeId(cboPaper->currentData().toInt());
}

void frmWorksheet::kindChanged()
{
    chkKeys->setEnabled(kind() != Worksheet::Kind::Key);
}

void frmWorksheet::setStatus(const QString &text)
{
    lblStatus->setText(text);
}

void frmWorksheet::cmdPreview_Click()
{
    setStatus(QString());
    // The job is fixed before the preview opens. The lambda holds it by reference, and each
    // paintRequested, for example after a change of paper or zoom, redraws that same job. The
    // reference stays good because exec() returns before job goes out of scope.
    const Job job{content(), pages()};
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.content.title);
    Worksheet::setPaper(printer, paper());
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&job](QPrinter *to) { Worksheet::print(*to, job.content, job.pages); });
    preview.setWindowTitle(tr(" Print Preview"));
    const QRect room = screen()->availableGeometry();
    // The preview takes three quarters of the width and nine tenths of the height: 1920×1040 gives
    // 1440×936.
    makeOurs(preview, this, QSize(room.width() * 3 / 4, room.height() * 9 / 10));
    preview.exec();
    // Brings this window back to the front once the printer's window has closed.
    activateWindow();
}

void frmWorksheet::cmdPrint_Click()
{
    setStatus(QString());
    const Job job{content(), pages()};
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.content.title);
    Worksheet::setPaper(printer, paper());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr(" Print"));
    makeOurs(dialog, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // This runs before the cancel check, so focus comes back whether or not the user printed.
    activateWindow();
    if (!accepted)
        return;
    // A file the printer writes to is held to what Save as PDF holds a file to: a pipe in its
    // place would stop the program, a link would write elsewhere.
    const QString file = printer.outputFileName();
    // An empty output file name means a real printer; only a file target is checked first.
    if (!file.isEmpty()) {
        if (const Refusal why = Worksheet::targetRefusal(file); why != Refusal::None) {
            const QString name = QFileInfo(file).fileName();
            Dialogs::tell(this, caption(),
                          tr("The worksheet could not be printed to %1: %2.")
                              .arg(name, refusalText(why, name)));
            return;
        }
    }
    if (!Worksheet::print(printer, job.content, job.pages)) {
        Dialogs::tell(this, caption(),
                      tr("The worksheet could not be printed: the printer did not take it."));
        return;
    }
    // The status names the printer, or only the file name when the output went to a file.
    setStatus(file.isEmpty() ? tr("Sent to %1.").arg(printer.printerName())
                             : tr("Printed to %1.").arg(QFileInfo(file).fileName()));
}

void frmWorksheet::cmdPdf_Click()
{
    setStatus(QString());
    const Job job{content(), pages()};
    // The file dialog starts in Documents, or in the home folder when there is no Documents
    // folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString path =
        Dialogs::saveFileName(this, tr("Save the worksheet as PDF"), folder,
                              tr("Worksheet %1.pdf").arg(job.pages.constFirst().sheetNumber),
                              tr("PDF files (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    const Outcome saved = Worksheet::savePdf(path, paper(), job.content, job.pages);
    // Only a refusal is reported; otherwise the status line confirms the name that was saved.
    if (saved.refused()) {
        Dialogs::tell(this, caption(),
                      tr("The worksheet could not be saved as %1: %2.")
                          .arg(name, refusalText(saved.why, name)));
        return;
    }
    setStatus(tr("Saved as %1.").arg(name));
}

void frmWorksheet::cmdClose_Click()
{
    // Close and Esc both end here, since cmdClose is the cancel button.
    Unload();
}
