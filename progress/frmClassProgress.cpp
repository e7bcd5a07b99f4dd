// Past 400 lines: The window, its table, its CSV and its printout share one row of a learner; what
// gathering results files adds lives in ClassGathering.cpp.

#include "progress/frmClassProgress.h"

#include "base/Product.h"
#include "base/StagedFile.h"
#include "history/History.h"
#include "history/HistoryText.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "lists/OwnList.h"
#include "platform/Services.h"
#include "platform/X11Window.h"
#include "progress/ProgressTexts.h"
#include "quiz/Catalogue.h"
#include "quiz/Rules.h"
#include "settings/LearnerList.h"
#include "settings/SettingsStore.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int SortRole = Qt::UserRole + 1;
// On a learner's name: the place of their row in the rows read, whatever the table's order.
constexpr int RowRole = Qt::UserRole + 2;

QString caption()
{
    return frmClassProgress::tr(" Class Progress");
}

QStringList topicKeys()
{
    QStringList keys;
    for (const Catalogue::Topic &topic : Catalogue::topics())
        keys << QLatin1String(topic.key);
    return keys;
}

// A topic's or a list's name as the window's choice of topic shows it.
QString topicName(const QString &key)
{
    if (const Catalogue::Topic *topic = Catalogue::find(key))
        return Catalogue::shown(topic->buttonCaption);
    return Catalogue::shownName(key);
}

// The lists any of the learners has quizzes kept on, by their names as shown. A history that
// cannot be read adds none: its row says so.
QStringList listsPlayed(const QList<LearnerList::Entry> &learners)
{
    QSet<QString> found;
    for (const LearnerList::Entry &learner : learners) {
        QStringList kept;
        History::topicsKeptOf(learner.id, kept);
        for (const QString &key : std::as_const(kept)) {
            if (OwnLists::isListId(key))
                found.insert(key);
        }
    }
    QList<std::pair<QString, QString>> named;
    for (const QString &key : std::as_const(found))
        named.append({Catalogue::shownName(key), key});
    std::sort(named.begin(), named.end(), [](const auto &a, const auto &b) {
        const int order = QString::localeAwareCompare(a.first, b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    QStringList keys;
    for (const auto &list : std::as_const(named))
        keys << list.second;
    return keys;
}

QString fieldName(int field)
{
    switch (field) {
    case frmClassProgress::BestField:
        return frmClassProgress::tr("Best");
    case frmClassProgress::QuizzesField:
        return frmClassProgress::tr("Quizzes");
    case frmClassProgress::LastPlayedField:
        return frmClassProgress::tr("Last played");
    case frmClassProgress::AccuracyField:
        return frmClassProgress::tr("Accuracy, last ten");
    default:
        return frmClassProgress::tr("To practise");
    }
}

// A cell that sorts by the value it stands for, not by its text: numbers as numbers, days in
// the order of the calendar, and an empty cell below any value.
class Cell : public QTableWidgetItem
{
public:
    Cell(const QString &text, const QVariant &key, bool number) : QTableWidgetItem(text)
    {
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
        setData(SortRole, key);
    }

    bool operator<(const QTableWidgetItem &other) const override
    {
        const QVariant a = data(SortRole);
        const QVariant b = other.data(SortRole);
        if (!a.isValid() || !b.isValid())
            return !a.isValid() && b.isValid();
        if (a.typeId() == QMetaType::QString)
            return a.toString().localeAwareCompare(b.toString()) < 0;
        return a.toDouble() < b.toDouble();
    }
};

std::optional<int> accuracyOf(const History::TopicProgress &p)
{
    const auto accuracy = Rules::accuracyOver(p.lastTenRight, p.lastTenTries);
    return accuracy ? std::optional<int>(int(*accuracy)) : std::nullopt;
}

// The text and the sort key of one topic's field for one learner. A history that could not be
// read says so where the count of quizzes stands, and leaves the rest of it empty: it is not
// known, and never a learner who has not played.
std::pair<QString, QVariant> fieldOf(const frmClassProgress::Row &row, int topic, int field)
{
    const History::TopicProgress &p = row.topics[topic];
    if (!row.read.ok() && field != frmClassProgress::BestField) {
        if (field == frmClassProgress::QuizzesField)
            return {frmClassProgress::tr("unreadable"), QVariant()};
        return {QString(), QVariant()};
    }
    switch (field) {
    case frmClassProgress::BestField: {
        const auto best = row.bests.constFind(p.topic);
        if (best == row.bests.cend())
            return {QString(), QVariant()};
        return {QString::number(*best), double(*best)};
    }
    case frmClassProgress::QuizzesField:
        return {QString::number(p.quizzes), double(p.quizzes)};
    case frmClassProgress::LastPlayedField:
        if (!p.last)
            return {QString(), QVariant()};
        return {ProgressTexts::lastDateText(p), double(p.last->ended.toSecsSinceEpoch())};
    case frmClassProgress::AccuracyField:
        if (const auto accuracy = accuracyOf(p))
            return {ProgressTexts::accuracyText(p), double(*accuracy)};
        return {QString(), QVariant()};
    default: {
        const QString due = ProgressTexts::toPractiseText(p);
        return {due, due.isEmpty() ? QVariant() : QVariant(due.toDouble())};
    }
    }
}

// A print preview made like the program's other small windows: owned by the window it comes
// from, centred on it, out of the taskbar, with a close box alone.
class Preview : public QPrintPreviewDialog
{
public:
    Preview(QPrinter *printer, QWidget *owner) : QPrintPreviewDialog(printer, owner)
    {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        winId();
        X11Window::setSkipTaskbar(this);
        X11Window::offerOnlyClosing(this);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QPrintPreviewDialog::showEvent(event);
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (owner && owner->isVisible())
            move(owner->frameGeometry().center() - rect().center());
    }
};

} // namespace

frmClassProgress::frmClassProgress(QWidget *owner) : Form(owner, Kind::Dialog)
{
    setSkipTaskbar(true);
    setWindowTitle(caption());
    setClientSize(9600, 6300);
    QWidget *area = client();
    area->setFont(Fonts::font("MS Sans Serif", 8));

    lblTopic = new QLabel(tr("&Topic:"), area);
    cboTopic = new QComboBox(area);
    cboTopic->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblTopic->setBuddy(cboTopic);
    connect(cboTopic, &QComboBox::currentIndexChanged, this, &frmClassProgress::cboTopic_Click);

    lblTable = new QLabel(tr("&Learners"), area);
    tblLearners = new QTableWidget(0, 1 + Fields + 1, area);
    QStringList headers{tr("Learner")};
    for (int f = 0; f < Fields; ++f)
        headers << fieldName(f);
    headers << tr("From");
    tblLearners->setHorizontalHeaderLabels(headers);
    tblLearners->verticalHeader()->hide();
    tblLearners->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblLearners->setSelectionMode(QAbstractItemView::SingleSelection);
    tblLearners->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblLearners->setTabKeyNavigation(false);
    tblLearners->setWordWrap(false);
    tblLearners->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every column as wide as its widest text; the learner's name takes what is left.
    tblLearners->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblLearners->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tblLearners->horizontalHeader()->setHighlightSections(false);
    // A click on a column's heading sorts by it; a second click turns the order round.
    // The class as a teacher reads a register first: by name, A to Z (a header's own default
    // would be the reverse).
    tblLearners->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    tblLearners->horizontalHeader()->setSortIndicatorShown(true);
    tblLearners->setSortingEnabled(true);
    lblTable->setBuddy(tblLearners);
    connect(tblLearners, &QTableWidget::currentCellChanged, this,
            &frmClassProgress::showGatheredStatus);

    lblStatus = new QLabel(area);
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setWordWrap(true);
    cmdCsv = new QPushButton(tr("&Save as CSV..."), area);
    connect(cmdCsv, &QPushButton::clicked, this, &frmClassProgress::cmdCsv_Click);
    cmdPrint = new QPushButton(tr("P&rint..."), area);
    connect(cmdPrint, &QPushButton::clicked, this, &frmClassProgress::cmdPrint_Click);
    cmdClose = new QPushButton(tr("Close"), area);
    connect(cmdClose, &QPushButton::clicked, this, &frmClassProgress::cmdClose_Click);
    cmdImport = new QPushButton(tr("&Import Results..."), area);
    connect(cmdImport, &QPushButton::clicked, this, &frmClassProgress::cmdImport_Click);
    cmdImportFolder = new QPushButton(tr("Import a &Folder..."), area);
    connect(cmdImportFolder, &QPushButton::clicked, this, &frmClassProgress::cmdImportFolder_Click);
    cmdRemove = new QPushButton(tr("Re&move..."), area);
    connect(cmdRemove, &QPushButton::clicked, this, &frmClassProgress::cmdRemove_Click);
    // Plain buttons of the program's size, as in its other windows.
    for (QPushButton *b : {cmdCsv, cmdPrint, cmdImport, cmdImportFolder, cmdRemove, cmdClose}) {
        b->setAutoDefault(false);
        Dialogs::lookPlain(b);
    }
    setDefaultButton(cmdClose);
    setCancelButton(cmdClose);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdCsv);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(cmdClose);
    auto *topicRow = new QHBoxLayout;
    topicRow->addWidget(lblTopic);
    topicRow->addWidget(cboTopic);
    topicRow->addStretch(1);
    topicRow->addWidget(cmdImport);
    topicRow->addWidget(cmdImportFolder);
    topicRow->addWidget(cmdRemove);
    auto *whole = new QVBoxLayout(area);
    whole->setContentsMargins(12, 10, 12, 12);
    whole->setSpacing(4);
    whole->addLayout(topicRow);
    whole->addSpacing(4);
    whole->addWidget(lblTable);
    whole->addWidget(tblLearners, 1);
    whole->addSpacing(4);
    whole->addLayout(buttons);

    setTabOrder(cboTopic, cmdImport);
    setTabOrder(cmdImport, cmdImportFolder);
    setTabOrder(cmdImportFolder, cmdRemove);
    setTabOrder(cmdRemove, tblLearners);
    setTabOrder(tblLearners, cmdCsv);
    setTabOrder(cmdCsv, cmdPrint);
    setTabOrder(cmdPrint, cmdClose);
    cboTopic->setFocus();
}

void frmClassProgress::Form_Load()
{
    CentreOnScreen();
    m_rows = readRows(&m_refusedCopies);
    showTopics();
    showRows();
    if (tblLearners->rowCount() > 0)
        tblLearners->setCurrentCell(0, 0);
}

QList<frmClassProgress::Row> frmClassProgress::readRows(QStringList *refusedCopies)
{
    const QList<LearnerList::Entry> learners = LearnerList::read().learners;
    const QStringList keys = topicKeys() + listsPlayed(learners);
    QList<Row> rows;
    for (const LearnerList::Entry &learner : learners) {
        Row row;
        row.id = learner.id;
        row.name = learner.name;
        row.bests = ReadBestsOf(learner.id, keys);
        row.read = History::progressOf(learner.id, keys, row.topics);
        rows.append(row);
    }
    return rows + gatheredRows(services().wallClock(), refusedCopies);
}

QStringList frmClassProgress::topicsOf(const QList<Row> &rows)
{
    if (rows.isEmpty())
        return topicKeys();
    QStringList keys;
    for (const History::TopicProgress &p : rows.constFirst().topics)
        keys << p.topic;
    return keys;
}

void frmClassProgress::showTopics()
{
    // The topic played last by anyone comes first, as Progress opens on the learner's latest.
    const QStringList keys = topicsOf(m_rows);
    int latest = 0;
    std::optional<QDateTime> when;
    for (const Row &row : std::as_const(m_rows)) {
        for (qsizetype t = 0; t < row.topics.size(); ++t) {
            const History::TopicProgress &p = row.topics[t];
            if (row.read.ok() && p.last && (!when || p.last->ended > *when)) {
                when = p.last->ended;
                latest = int(t);
            }
        }
    }
    const QSignalBlocker quiet(cboTopic);
    cboTopic->clear();
    for (const QString &key : keys)
        cboTopic->addItem(topicName(key), key);
    cboTopic->setCurrentIndex(latest);
}

QList<frmClassProgress::Row> frmClassProgress::rowsAsShown() const
{
    QList<Row> shown;
    for (int r = 0; r < tblLearners->rowCount(); ++r) {
        const QTableWidgetItem *name = tblLearners->item(r, 0);
        const int i = name ? name->data(RowRole).toInt() : -1;
        if (i >= 0 && i < m_rows.size())
            shown.append(m_rows[i]);
    }
    return shown.size() == m_rows.size() ? shown : m_rows;
}

void frmClassProgress::cboTopic_Click()
{
    showRows();
}

void frmClassProgress::showRows()
{
    const int topic = std::max(0, cboTopic->currentIndex());
    // Filled unsorted, then sorted again as the user last asked.
    tblLearners->setSortingEnabled(false);
    tblLearners->clearContents();
    tblLearners->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const Row &row = m_rows[r];
        // Shown as written: a name is text, never markup.
        auto *name = new Cell(row.name, row.name, false);
        name->setData(RowRole, r);
        tblLearners->setItem(r, 0, name);
        const QString from = originText(row);
        tblLearners->setItem(r, 1 + Fields, new Cell(from, from, false));
        if (topic < row.topics.size()) {
            for (int f = 0; f < Fields; ++f) {
                const auto [text, key] = fieldOf(row, topic, f);
                tblLearners->setItem(r, 1 + f, new Cell(text, key, f != LastPlayedField));
            }
        }
    }
    tblLearners->setSortingEnabled(true);
    lblStatus->setText(unreadNote(m_rows));
    showGatheredStatus();
}

QString frmClassProgress::unreadNote(const QList<Row> &rows)
{
    QStringList unread;
    for (const Row &row : rows) {
        if (!row.read.ok())
            unread << row.name;
    }
    return unread.isEmpty() ? QString()
                            : tr("The history of %1 could not be read; it is left as it is.")
                                  .arg(unread.join(QStringLiteral(", ")));
}

namespace {

// A time as a spreadsheet of the language reads it: the language's short date with the year
// whole, and its short time, in local time.
QString csvDateTime(const QDateTime &when, const QLocale &locale)
{
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QLatin1String("yyyy")))
        date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(when.toLocalTime(),
                           date + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat));
}

} // namespace

QByteArray frmClassProgress::csvText(const QList<Row> &rows, const QLocale &locale)
{
    // Where a comma is the decimal sign, a spreadsheet splits cells at semicolons.
    const QChar separator =
        locale.decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
    QStringList header{History::csvField(tr("Learner"))};
    const QStringList keys = topicsOf(rows);
    for (const QString &key : keys) {
        for (int f = 0; f < Fields; ++f)
            header << History::csvField(
                tr("%1: %2", "a column of the CSV: a topic, one of its fields")
                    .arg(topicName(key), fieldName(f)));
    }
    // Then where each row came from, and when its results files were written.
    header << History::csvField(tr("From")) << History::csvField(tr("Written"));
    QByteArray text = QByteArrayLiteral("\xEF\xBB\xBF") + header.join(separator).toUtf8() +
                      QByteArrayLiteral("\r\n");
    for (const Row &row : rows) {
        QStringList cells{History::csvField(row.name)};
        // By the header's topics: a row gathered from a results file may hold fewer.
        for (const QString &key : keys) {
            const auto found = std::find_if(row.topics.cbegin(), row.topics.cend(),
                                            [&](const auto &p) { return p.topic == key; });
            if (found == row.topics.cend()) {
                for (int f = 0; f < Fields; ++f)
                    cells << QString();
                continue;
            }
            const History::TopicProgress &p = *found;
            const auto best = row.bests.constFind(p.topic);
            cells << (best == row.bests.cend() ? QString() : QString::number(*best));
            // A history that could not be read is named so in each topic's count of quizzes,
            // with the rest of it empty: never a count of nought.
            if (!row.read.ok()) {
                cells << History::csvField(tr("unreadable")) << QString() << QString() << QString();
                continue;
            }
            cells << QString::number(p.quizzes);
            cells << (p.last ? csvDateTime(p.last->ended, locale) : QString());
            const auto accuracy = accuracyOf(p);
            cells << (accuracy ? QString::number(*accuracy) : QString());
            cells << ProgressTexts::toPractiseText(p);
        }
        if (row.origins.isEmpty()) {
            cells << History::csvField(tr("this computer")) << QString();
        } else {
            QStringList hosts, written;
            for (const ClassResults::Origin &origin : row.origins) {
                hosts << origin.host;
                written << csvDateTime(origin.written, locale);
            }
            cells << History::csvField(hosts.join(QStringLiteral("; ")))
                  << History::csvField(written.join(QStringLiteral("; ")));
        }
        text += cells.join(separator).toUtf8() + QByteArrayLiteral("\r\n");
    }
    return text;
}

QString frmClassProgress::printHtml(const QList<Row> &rows)
{
    // Every text from outside is escaped: a name is printed as it is written.
    QString html = QStringLiteral("<html><body style=\"font-size: 9pt\"><h2>%1</h2>")
                       .arg((QLatin1String(Product::Name) + caption()).toHtmlEscaped());
    html +=
        QStringLiteral("<p>%1</p>").arg(History::dateText(services().wallClock()).toHtmlEscaped());
    if (const QString note = unreadNote(rows); !note.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(note.toHtmlEscaped());
    int t = 0;
    for (const QString &key : topicsOf(rows)) {
        html += QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" "
                               "cellpadding=\"3\" width=\"100%\"><tr><th align=\"left\">%2</th>")
                    .arg(topicName(key).toHtmlEscaped(), tr("Learner").toHtmlEscaped());
        for (int f = 0; f < Fields; ++f)
            html += QStringLiteral("<th>%1</th>").arg(fieldName(f).toHtmlEscaped());
        html += QStringLiteral("<th>%1</th></tr>").arg(tr("From").toHtmlEscaped());
        for (const Row &row : rows) {
            html += QStringLiteral("<tr><td>%1</td>").arg(row.name.toHtmlEscaped());
            for (int f = 0; f < Fields; ++f)
                html += QStringLiteral("<td align=\"%1\">%2</td>")
                            .arg(f == LastPlayedField ? QStringLiteral("left")
                                                      : QStringLiteral("right"),
                                 fieldOf(row, t, f).first.toHtmlEscaped());
            html += QStringLiteral("<td>%1</td></tr>").arg(originText(row).toHtmlEscaped());
        }
        html += QStringLiteral("</table>");
        ++t;
    }
    return html + QStringLiteral("</body></html>");
}

Outcome frmClassProgress::saveCsv(const QString &path, const QList<Row> &rows)
{
    // The class is a few dozen rows: written at once, and whole or not at all.
    StagedFile file(path);
    file.write(csvText(rows));
    return file.commit();
}

void frmClassProgress::cmdCsv_Click()
{
    lblStatus->clear();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString path =
        Dialogs::saveFileName(this, tr(" Save the class progress as CSV"), folder,
                              QLatin1String(Product::Name) + tr(" class progress.csv"),
                              tr("CSV files (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    const Outcome saved = saveCsv(path, rowsAsShown());
    if (saved.refused()) {
        Dialogs::tell(this, caption(),
                      tr("The class progress could not be saved as %1: %2.")
                          .arg(name, refusalText(saved.why, name)));
        return;
    }
    lblStatus->setText(tr("Saved as %1.").arg(name));
}

void frmClassProgress::cmdPrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QLatin1String(Product::Name) + caption());
    Preview preview(&printer, this);
    preview.setWindowTitle(tr(" Print Class Progress"));
    const QString html = printHtml(rowsAsShown());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [html](QPrinter *to) {
        QTextDocument document;
        document.setHtml(html);
        document.print(to);
    });
    preview.exec();
}

void frmClassProgress::cmdClose_Click()
{
    Unload();
}
