// Past 400 lines: One window: the topics at a glance, the chosen topic's chart and confusions, and
// its saves, all over the same topic's rows.

#include "progress/frmProgress.h"

#include "base/Product.h"
#include "history/History.h"
#include "history/HistoryText.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/Surface.h"
#include "kit/Units.h"
#include "kit/Wrap.h"
#include "lists/OwnList.h"
#include "progress/ProgressTexts.h"
#include "progress/ScoreChart.h"
#include "progress/frmPractice.h"
#include "quiz/Catalogue.h"
#include "quiz/GameState.h"
#include "quiz/Sections.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString caption()
{
    return frmProgress::tr(" Progress");
}

// A label that shows what it is given as it is: topic names, item names from the history and
// file names are text, never markup.
QLabel *textLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// Asks before something that cannot be undone; No is the default, so Enter alone changes
// nothing.
bool ask(QWidget *parent, const QString &question, const QString &detail, const QString &yesText)
{
    return Dialogs::confirm(parent, caption(), question, detail, yesText);
}

void tell(QWidget *parent, const QString &text)
{
    Dialogs::tell(parent, caption(), text);
}

// Where to save the history as CSV, asked of the user; empty when they cancel.
QString csvTarget(QWidget *parent)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return Dialogs::saveFileName(parent, frmProgress::tr(" Save the history as CSV"), folder,
                                 QLatin1String(Product::Name) + frmProgress::tr(" history.csv"),
                                 frmProgress::tr("CSV files (*.csv)"), QStringLiteral("csv"));
}

// The rows below the six topics: every list with quizzes kept, by its name as shown.
QList<std::pair<QString, QString>> listsWithHistory()
{
    QStringList kept;
    // A history that cannot be read shows the six topics alone; the reading says why.
    History::topicsKept(kept);
    QList<std::pair<QString, QString>> lists;
    for (const QString &key : std::as_const(kept)) {
        if (OwnLists::isListId(key) || Sections::isSectionKey(key))
            lists.append({Catalogue::shownName(key), key});
    }
    std::stable_sort(lists.begin(), lists.end(), [](const auto &a, const auto &b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    return lists;
}

// The table grows with its rows up to this many, then scrolls.
constexpr int MostRowsShown = 12;

QTableWidgetItem *cell(const QString &text, bool number)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    return item;
}

} // namespace

frmProgress::frmProgress(QWidget *owner) : Form(owner, Kind::Dialog)
{
    setSkipTaskbar(true);
    setWindowTitle(caption());
    setClientSize(10500, 8700);
    // The one window of the program that holds more than it must: it can be made larger, and
    // as small as a projector's screen at twice the scale, its layout following.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setMinimumSize(MinimumSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QWidget *area = client();
    area->setFont(Fonts::font("MS Sans Serif", 8));

    auto *lblTopics = new QLabel(tr("&Topics"), area);
    const QList<std::pair<QString, QString>> lists = listsWithHistory();
    tblTopics = new QTableWidget(int(Catalogue::topics().size() + lists.size()), Columns, area);
    m_headings = {tr("Topic"),      tr("Quizzes"),     tr("Best"),
                  tr("Last score"), tr("Last played"), tr("Accuracy, last ten"),
                  tr("To practise")};
    tblTopics->setHorizontalHeaderLabels(m_headings);
    int row = 0;
    for (const Catalogue::Topic &topic : Catalogue::topics()) {
        QTableWidgetItem *name = cell(Catalogue::shown(topic.buttonCaption), false);
        name->setData(Qt::UserRole, QLatin1String(topic.key));
        tblTopics->setItem(row, TopicColumn, name);
        for (int c = QuizzesColumn; c < Columns; ++c)
            tblTopics->setItem(row, c, cell(QString(), c != LastDateColumn));
        ++row;
    }
    for (const auto &[shownName, key] : lists) {
        QTableWidgetItem *name = cell(shownName, false);
        name->setData(Qt::UserRole, key);
        tblTopics->setItem(row, TopicColumn, name);
        for (int c = QuizzesColumn; c < Columns; ++c)
            tblTopics->setItem(row, c, cell(QString(), c != LastDateColumn));
        ++row;
    }
    tblTopics->verticalHeader()->hide();
    tblTopics->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblTopics->setSelectionMode(QAbstractItemView::SingleSelection);
    tblTopics->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblTopics->setTabKeyNavigation(false);
    tblTopics->setWordWrap(false);
    tblTopics->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblTopics->setVerticalScrollBarPolicy(
        tblTopics->rowCount() > MostRowsShown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Every column as wide as its widest text; the topics take what is left.
    tblTopics->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblTopics->horizontalHeader()->setSectionResizeMode(TopicColumn, QHeaderView::Stretch);
    tblTopics->horizontalHeader()->setStretchLastSection(false);
    tblTopics->horizontalHeader()->setHighlightSections(false);
    tblTopics->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblTopics->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lblTopics->setBuddy(tblTopics);
    connect(tblTopics, &QTableWidget::currentCellChanged, this, &frmProgress::tblTopics_Change);

    lblTopic = textLabel(area);
    lblTopic->setFont(Fonts::font("Arial", 12, true));
    picChart = new ScoreChart(area);
    picChart->setMinimumHeight(80);
    // The chart takes whatever height the texts leave.
    picChart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lblChartSummary = textLabel(area);
    lblChartSummary->setWordWrap(true);
    auto *confusionsTitle = new QLabel(tr("Most often confused lately"), area);
    QFont bold = confusionsTitle->font();
    bold.setBold(true);
    confusionsTitle->setFont(bold);
    // Every confusion, however many: the list scrolls, by wheel or by the arrow keys.
    scrConfusions = new QScrollArea(area);
    scrConfusions->setWidgetResizable(true);
    scrConfusions->setFrameShape(QFrame::NoFrame);
    scrConfusions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrConfusions->setFocusPolicy(Qt::StrongFocus);
    scrConfusions->setAccessibleName(confusionsTitle->text());
    lblConfusions = textLabel(scrConfusions);
    lblConfusions->setWordWrap(true);
    lblConfusions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrConfusions->setWidget(lblConfusions);
    scrConfusions->setMinimumHeight(3 * lblConfusions->fontMetrics().lineSpacing() + 4);
    cmdForget = new QPushButton(tr("&Forget the best score"), area);
    connect(cmdForget, &QPushButton::clicked, this, &frmProgress::cmdForget_Click);

    auto *topicPane = new QVBoxLayout;
    topicPane->setSpacing(4);
    topicPane->addWidget(lblTopic);
    topicPane->addWidget(picChart, 3);
    topicPane->addWidget(lblChartSummary);
    topicPane->addSpacing(6);
    topicPane->addWidget(confusionsTitle);
    topicPane->addWidget(scrConfusions, 2);
    cmdPractise = new QPushButton(tr("&Practise..."), area);
    connect(cmdPractise, &QPushButton::clicked, this, &frmProgress::cmdPractise_Click);
    auto *forgetRow = new QHBoxLayout;
    forgetRow->addWidget(cmdPractise);
    forgetRow->addWidget(cmdForget);
    forgetRow->addStretch(1);
    topicPane->addLayout(forgetRow);

    lblStatus = textLabel(area);
    lblStatus->setWordWrap(true);
    cmdCsv = new QPushButton(tr("&Save as CSV..."), area);
    connect(cmdCsv, &QPushButton::clicked, this, &frmProgress::cmdCsv_Click);
    cmdClear = new QPushButton(tr("&Clear the history"), area);
    connect(cmdClear, &QPushButton::clicked, this, &frmProgress::cmdClear_Click);
    cmdClose = new QPushButton(tr("Close"), area);
    connect(cmdClose, &QPushButton::clicked, this, &frmProgress::cmdClose_Click);
    // Plain buttons of the size of every other window's, wider where their text needs it.
    for (QPushButton *b : {cmdPractise, cmdForget, cmdCsv, cmdClear, cmdClose}) {
        b->setAutoDefault(false);
        Dialogs::lookPlain(b);
    }
    // Close is the default and the cancel button: Esc closes from anywhere, and Enter on a
    // button presses that button.
    setDefaultButton(cmdClose);
    setCancelButton(cmdClose);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdCsv);
    buttons->addWidget(cmdClear);
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(cmdClose);

    auto *whole = new QVBoxLayout(area);
    whole->setContentsMargins(12, 10, 12, 12);
    whole->setSpacing(4);
    whole->addWidget(lblTopics);
    whole->addWidget(tblTopics);
    whole->addSpacing(8);
    whole->addLayout(topicPane, 1);
    whole->addSpacing(4);
    whole->addLayout(buttons);

    setTabOrder(tblTopics, picChart);
    setTabOrder(picChart, scrConfusions);
    setTabOrder(scrConfusions, cmdPractise);
    setTabOrder(cmdPractise, cmdForget);
    setTabOrder(cmdForget, cmdCsv);
    setTabOrder(cmdCsv, cmdClear);
    setTabOrder(cmdClear, cmdClose);
    tblTopics->setFocus();
}

QRect frmProgress::placement(QSize wanted, QSize minimum, QMargins frame, QRect available)
{
    // The frame too stays on the screen: the caption and Close are never out of reach.
    const QRect inside = available.marginsRemoved(frame);
    const QSize size = wanted.boundedTo(inside.size()).expandedTo(minimum);
    const QPoint centred(inside.x() + (inside.width() - size.width()) / 2,
                         inside.y() + (inside.height() - size.height()) / 2);
    // A screen smaller than the smallest window: its top left corner, not beyond.
    return QRect(QPoint(std::max(centred.x(), inside.x()), std::max(centred.y(), inside.y())),
                 size);
}

void frmProgress::placeOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect inner = geometry();
    const QRect outer = outerGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QRect placed = placement(Units::toPixels(clientSizeTwips()), minimumSize(), frame,
                                   screen->availableGeometry());
    resize(placed.size());
    setLeft(Units::toTwips(placed.left() - frame.left()));
    setTop(Units::toTwips(placed.top() - frame.top()));
}

void frmProgress::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    surface()->setGeometry(rect());
}

void frmProgress::Form_Load()
{
    placeOnScreen();
    readBests();
    readHistory();
    // The topic of the latest quiz comes first; else the one last chosen in this run, else
    // the first of the table.
    const QString latest = latestTopic();
    showTopicKey(latest.isEmpty() ? Game::gTopic : latest);
    if (tblTopics->currentRow() < 0)
        tblTopics->setCurrentCell(0, TopicColumn);
    showTopic();
}

QStringList frmProgress::tableKeys() const
{
    QStringList keys;
    for (int i = 0; i < tblTopics->rowCount(); ++i)
        keys << tblTopics->item(i, TopicColumn)->data(Qt::UserRole).toString();
    return keys;
}

void frmProgress::readBests()
{
    m_bests = ReadBests(tableKeys());
}

std::optional<qint32> frmProgress::keptBest(const QString &topic) const
{
    if (const auto found = m_bests.constFind(topic); found != m_bests.constEnd())
        return *found;
    return std::nullopt;
}

void frmProgress::readHistory()
{
    m_read = History::progress(tableKeys(), m_progress);
    fillTable();
    setStatus();
}

void frmProgress::fillTable()
{
    for (int i = 0; i < tblTopics->rowCount(); ++i) {
        const QString key = tblTopics->item(i, TopicColumn)->data(Qt::UserRole).toString();
        const History::TopicProgress &p =
            i < m_progress.size() ? m_progress[i] : History::noProgress(key);
        tblTopics->item(i, QuizzesColumn)->setText(QString::number(p.quizzes));
        tblTopics->item(i, BestColumn)->setText(ProgressTexts::bestText(keptBest(key)));
        tblTopics->item(i, LastScoreColumn)->setText(ProgressTexts::lastScoreText(p));
        tblTopics->item(i, LastDateColumn)->setText(ProgressTexts::lastDateText(p));
        tblTopics->item(i, AccuracyColumn)->setText(ProgressTexts::accuracyText(p));
        tblTopics->item(i, PractiseColumn)->setText(ProgressTexts::toPractiseText(p));
    }
    // A heading wider than its column's figures takes two lines, so that every column is whole
    // in every language down to the smallest the window can be; the topics take what is left.
    const QFontMetrics headingMetrics(tblTopics->horizontalHeader()->font());
    for (int c = 0; c < Columns; ++c) {
        if (c == TopicColumn)
            continue;
        int widest = MinimumHeadingWidth;
        for (int i = 0; i < tblTopics->rowCount(); ++i)
            widest = std::max(
                widest, tblTopics->fontMetrics().horizontalAdvance(tblTopics->item(i, c)->text()));
        tblTopics->horizontalHeaderItem(c)->setText(
            wrapToTwoLines(m_headings[c], headingMetrics, widest));
    }
    // Every row and the header, up to the most the window shows at once.
    int height = tblTopics->horizontalHeader()->sizeHint().height() + 2 * tblTopics->frameWidth();
    for (int i = 0; i < qMin(tblTopics->rowCount(), MostRowsShown); ++i)
        height += tblTopics->verticalHeader()->sectionSizeHint(i);
    tblTopics->setFixedHeight(height);
}

void frmProgress::setStatus(const QString &text)
{
    QStringList parts;
    if (const QString reading = ProgressTexts::readingText(m_read); !reading.isEmpty())
        parts << reading;
    if (!text.isEmpty())
        parts << text;
    lblStatus->setText(parts.join(QLatin1Char(' ')));
}

qint64 frmProgress::quizzesKept() const
{
    qint64 all = 0;
    for (const History::TopicProgress &topic : m_progress)
        all += topic.quizzes;
    return all;
}

QString frmProgress::latestTopic() const
{
    const History::TopicProgress *latest = nullptr;
    for (const History::TopicProgress &topic : m_progress) {
        if (topic.last && (!latest || topic.last->ended > latest->last->ended))
            latest = &topic;
    }
    return latest ? latest->topic : QString();
}

QString frmProgress::shownTopic() const
{
    const int row = tblTopics->currentRow();
    return row >= 0 ? tblTopics->item(row, TopicColumn)->data(Qt::UserRole).toString() : QString();
}

QString frmProgress::shownCaption() const
{
    const int row = tblTopics->currentRow();
    return row >= 0 ? tblTopics->item(row, TopicColumn)->text() : QString();
}

void frmProgress::showTopicKey(const QString &key)
{
    for (int i = 0; i < tblTopics->rowCount(); ++i) {
        if (tblTopics->item(i, TopicColumn)->data(Qt::UserRole).toString() == key)
            tblTopics->setCurrentCell(i, TopicColumn);
    }
}

const History::TopicProgress *frmProgress::shownProgress() const
{
    const QString key = shownTopic();
    for (const History::TopicProgress &topic : m_progress) {
        if (topic.topic == key)
            return &topic;
    }
    return nullptr;
}

void frmProgress::tblTopics_Change()
{
    setStatus();
    showTopic();
}

void frmProgress::showTopic()
{
    const QString key = shownTopic();
    const History::TopicProgress none = History::noProgress(key);
    const History::TopicProgress *shown = shownProgress();
    const History::TopicProgress &p = shown ? *shown : none;
    lblTopic->setText(shownCaption());

    const QString summary = ProgressTexts::chartSummary(p.scores, p.quizzes);
    picChart->setScores(p.scores, summary,
                        ProgressTexts::emptyChartText(m_read.ok(), quizzesKept()));
    lblChartSummary->setText(p.scores.isEmpty() ? QString() : summary);
    lblConfusions->setText(ProgressTexts::confusionsText(p));

    cmdForget->setEnabled(keptBest(key).has_value());
    cmdCsv->setEnabled(m_read.ok() && quizzesKept() > 0);
    cmdClear->setEnabled(quizzesKept() > 0 || m_read.why() == Refusal::TooLarge);
    // A button that has just been disabled gives the focus back to the table, not to nothing.
    if (QWidget *focused = focusWidget(); focused && !focused->isEnabled())
        tblTopics->setFocus();
}

void frmProgress::cmdPractise_Click()
{
    const QString key = shownTopic();
    if (key.isEmpty())
        return;
    History::PracticeHistory history;
    frmPractice::practise(this, key, history);
    // The rounds moved pairs on: the states and the counts due are read again.
    readHistory();
    showTopic();
}

void frmProgress::cmdForget_Click()
{
    setStatus();
    const QString key = shownTopic();
    const std::optional<qint32> best = keptBest(key);
    if (key.isEmpty() || !best)
        return;
    const QString caption = shownCaption();
    if (!ask(this,
             tr("Forget the best score of %1, %2?").arg(caption, ProgressTexts::pointsText(*best)),
             tr("The next finished quiz of this topic becomes its best score. "
                "The history of your quizzes stays."),
             tr("&Forget")))
        return;
    // Only the best the dialog named: one kept by another copy meanwhile stays.
    const Outcome forgotten = ForgetBest(key, *best);
    if (forgotten.refused()) {
        const QString why = refusalText(forgotten.why, settingsFileName());
        tell(this, tr("The best score of %1 could not be forgotten: %2.").arg(caption, why));
    }
    readBests();
    fillTable();
    showTopic();
}

void frmProgress::cmdClear_Click()
{
    setStatus();
    const qint64 all = quizzesKept();
    const QString question =
        all > 0 ? tr("Clear the history of %1?").arg(ProgressTexts::quizzesText(all))
                : tr("Clear the history?");
    if (!ask(this, question,
             tr("Every finished quiz, every wrong click and all practice is "
                "forgotten. The best scores are kept."),
             tr("&Clear")))
        return;
    const History::Result cleared = History::clear();
    readHistory();
    if (!cleared.ok()) {
        tell(this, tr("The history could not be cleared: %1.")
                       .arg(refusalText(cleared.why(), History::fileName())));
    }
    showTopic();
}

void frmProgress::cmdCsv_Click()
{
    setStatus();
    const QString path = csvTarget(this);
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    const History::CsvResult saved =
        History::saveCsv(path, [](const QString &topic) { return Catalogue::shownName(topic); });
    const History::Result &read = saved.read;
    if (!read.ok() || !read.movedAside.isEmpty()) {
        // What the window showed came from a file that has turned out damaged or out of
        // reach: it shows the history as it now is.
        readHistory();
        showTopic();
        tell(this, read.ok() ? tr("The history file was damaged, and nothing was "
                                  "saved. It is kept as %1.")
                                   .arg(QFileInfo(read.movedAside).fileName())
                             : tr("The history could not be read: %1.")
                                   .arg(refusalText(read.why(), History::fileName())));
        return;
    }
    if (saved.written.refused()) {
        tell(this, tr("The history could not be saved as %1: %2.")
                       .arg(name, refusalText(saved.written.why, name)));
        return;
    }
    setStatus(tr("Saved %1 as %2.").arg(ProgressTexts::quizzesText(saved.rows), name));
}

void frmProgress::cmdClose_Click()
{
    Unload();
}
