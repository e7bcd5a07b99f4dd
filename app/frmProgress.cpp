/*
 * Shows a learner's progress per quiz topic: a list of topics on the left and, for the chosen one,
 * its counts, best and last scores, a score chart and its most confused answers. Each list item
 * carries its topic's catalogue key in Qt::UserRole, and that key links the list to the history
 * read into m_progress, to the kept best score and to the settings Forget removes. readHistory
 * fills m_progress and m_read, and showTopic draws from both and sets which buttons are enabled.
 * Every action that changes the history or the settings reads again where needed and then calls
 * showTopic.
 */
#include "app/frmProgress.h"

#include "app/ProgressTexts.h"
#include "app/ScoreChart.h"
#include "history/History.h"
#include "history/HistoryText.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Product.h"
#include "quiz/Catalogue.h"
#include "quiz/GameState.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The window title, and the title of every box this window raises.
const QString Caption = QStringLiteral(" Progress");
// Points and Name are the two settings under a topic's key that Forget removes to drop that
// topic's kept best score.
const QString Points = QStringLiteral("Points");
const QString Name = QStringLiteral("Name");

// A read-only figure: its text cannot be selected with the mouse or the keyboard.
QLabel *valueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// Asks before something that cannot be undone; No is the default, so Enter alone changes
// nothing.
bool confirm(QWidget *parent, const QString &question, const QString &detail,
             const QString &yesText)
{
    return Dialogs::confirm(parent, Caption, question, detail, yesText);
}

void tell(QWidget *parent, const QString &text)
{
    Dialogs::tell(parent, Caption, text);
}

} // namespace

// Builds the whole window but reads nothing, so the figures stay empty until Form_Load.
frmProgress::frmProgress(QWidget *owner) : Form(owner, Kind::Dialog)
{
    setSkipTaskbar(true);
    setWindowTitle(Caption);
    setClientSize(9600, 8100);
    QWidget *area = client();
    area->setFont(Fonts::font("MS Sans Serif", 8));

    auto *lblTopics = new QLabel(QStringLiteral("&Topics"), area);
    lstTopics = new QListWidget(area);
    // One item per catalogue topic, in catalogue order. The key in Qt::UserRole, never the shown
    // caption, is what every other method looks up.
    for (const Catalogue::Topic &topic : Catalogue::topics()) {
        auto *item = new QListWidgetItem(QLatin1String(topic.buttonCaption), lstTopics);
        item->setData(Qt::UserRole, QLatin1String(topic.key));
    }
    lblTopics->setBuddy(lstTopics);
    lblTopics->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Just wide enough for the longest caption and both frame edges, with 16 pixels to spare.
    lstTopics->setFixedWidth(lstTopics->sizeHintForColumn(0) + 2 * lstTopics->frameWidth() + 16);
    connect(lstTopics, &QListWidget::currentRowChanged, this, &frmProgress::lstTopics_Change);

    lblTopic = new QLabel(area);
    lblTopic->setFont(Fonts::font("Arial", 12, true));
    lblQuizzes = valueLabel(area);
    lblBest = valueLabel(area);
    lblLast = valueLabel(area);
    lblAccuracy = valueLabel(area);
    auto *figures = new QGridLayout;
    // The style's spacing between labels is wide; figures read as one block.
    figures->setHorizontalSpacing(12);
    figures->setVerticalSpacing(3);
    int row = 0;
    // Four caption and value rows in a two-column grid. Column 1 stretches, so the values take the
    // spare width.
    for (auto [caption, value] :
         {std::pair{"Quizzes finished:", lblQuizzes}, std::pair{"Best score:", lblBest},
          std::pair{"Last score:", lblLast}, std::pair{"Accuracy of the last ten:", lblAccuracy}}) {
        auto *name = new QLabel(QLatin1String(caption), area);
        name->setBuddy(value);
        figures->addWidget(name, row, 0);
        figures->addWidget(value, row, 1);
        ++row;
    }
    figures->setColumnStretch(1, 1);

    picChart = new ScoreChart(area);
    picChart->setMinimumHeight(150);
    // The chart takes whatever height the texts leave.
    picChart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lblChartSummary = new QLabel(area);
    lblChartSummary->setWordWrap(true);
    auto *confusionsTitle = new QLabel(QStringLiteral("Most often confused"), area);
    QFont bold = confusionsTitle->font();
    bold.setBold(true);
    confusionsTitle->setFont(bold);
    lblConfusions = new QLabel(area);
    lblConfusions->setWordWrap(true);
    lblConfusions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps room for five lines, so the pane does not jump as topics with more or fewer confusions
    // are chosen.
    lblConfusions->setMinimumHeight(5 * lblConfusions->fontMetrics().lineSpacing());
    cmdForget = new QPushButton(QStringLiteral("&Forget the best score"), area);
    connect(cmdForget, &QPushButton::clicked, this, &frmProgress::cmdForget_Click);

    auto *topicPane = new QVBoxLayout;
    topicPane->setSpacing(4);
    topicPane->addWidget(lblTopic);
    topicPane->addLayout(figures);
    topicPane->addSpacing(6);
    topicPane->addWidget(picChart, 1);
    topicPane->addWidget(lblChartSummary);
    topicPane->addSpacing(8);
    topicPane->addWidget(confusionsTitle);
    topicPane->addWidget(lblConfusions);
    auto *forgetRow = new QHBoxLayout;
    forgetRow->addWidget(cmdForget);
    forgetRow->addStretch(1);
    topicPane->addLayout(forgetRow);

    auto *listPane = new QVBoxLayout;
    listPane->setSpacing(4);
    listPane->addWidget(lblTopics);
    listPane->addWidget(lstTopics, 1);

    auto *panes = new QHBoxLayout;
    panes->setSpacing(16);
    panes->addLayout(listPane);
    panes->addLayout(topicPane, 1);

    lblStatus = new QLabel(area);
    lblStatus->setWordWrap(true);
    cmdCsv = new QPushButton(QStringLiteral("&Save as CSV..."), area);
    connect(cmdCsv, &QPushButton::clicked, this, &frmProgress::cmdCsv_Click);
    cmdClear = new QPushButton(QStringLiteral("&Clear the history"), area);
    connect(cmdClear, &QPushButton::clicked, this, &frmProgress::cmdClear_Click);
    cmdClose = new QPushButton(QStringLiteral("Close"), area);
    connect(cmdClose, &QPushButton::clicked, this, &frmProgress::cmdClose_Click);
    for (QPushButton *b : {cmdForget, cmdCsv, cmdClear, cmdClose})
        b->setAutoDefault(false);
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
    whole->addLayout(panes, 1);
    whole->addSpacing(4);
    whole->addLayout(buttons);

    // Tab runs from the list to the chart and then along the buttons. The figure labels take no
    // focus.
    setTabOrder(lstTopics, picChart);
    setTabOrder(picChart, cmdForget);
    setTabOrder(cmdForget, cmdCsv);
    setTabOrder(cmdCsv, cmdClear);
    setTabOrder(cmdClear, cmdClose);
    lstTopics->setFocus();
}

void frmProgress::Form_Load()
{
    CentreOnScreen();
    readHistory();
    // The topic last played comes first; else the first of the list.
    int row = 0;
    // If Game::gTopic matches no key, row stays 0.
    for (int i = 0; i < lstTopics->count(); ++i) {
        if (lstTopics->item(i)->data(Qt::UserRole).toString() == Game::gTopic)
            row = i;
    }
    lstTopics->setCurrentRow(row);
    // Called directly because setCurrentRow emits currentRowChanged only when the row actually
    // changes.
    showTopic();
}

// Asks History for the progress of exactly the listed keys. The outcome is kept in m_read and its
// text goes to the status line, so a failed or partial read is reported there rather than in a
// box.
void frmProgress::readHistory()
{
    QStringList keys;
    for (int i = 0; i < lstTopics->count(); ++i)
        keys << lstTopics->item(i)->data(Qt::UserRole).toString();
    m_read = History::progress(keys, m_progress);
    lblStatus->setText(ProgressTexts::readingText(m_read));
}

// Summed over every topic read, in qint64. It feeds the empty-chart text and decides whether CSV
// and Clear are enabled.
qint64 frmProgress::quizzesKept() const
{
    qint64 all = 0;
    for (const History::TopicProgress &topic : m_progress)
        all += topic.quizzes;
    return all;
}

// Empty when no row is current.
QString frmProgress::shownTopic() const
{
    const QListWidgetItem *item = lstTopics->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// Points into m_progress, so it is valid only until the next readHistory replaces that list. Null
// when the key has no entry.
const History::TopicProgress *frmProgress::shownProgress() const
{
    const QString key = shownTopic();
    for (const History::TopicProgress &topic : m_progress) {
        if (topic.topic == key)
            return &topic;
    }
    return nullptr;
}

void frmProgress::lstTopics_Change()
{
    showTopic();
}

// Redraws the right pane for the current row. A topic with no entry is drawn from
// History::noProgress, so every figure still has a value.
void frmProgress::showTopic()
{
    const QString key = shownTopic();
    const History::TopicProgress none = History::noProgress(key);
    const History::TopicProgress *shown = shownProgress();
    const History::TopicProgress &p = shown ? *shown : none;
    const QListWidgetItem *item = lstTopics->currentItem();
    lblTopic->setText(item ? item->text() : QString());

    lblQuizzes->setText(QString::number(p.quizzes));
    // The best score is fetched through ProgressTexts::keptBest on each call, not taken from
    // m_progress.
    const std::optional<qint32> best = ProgressTexts::keptBest(key);
    lblBest->setText(ProgressTexts::bestText(best));
    lblLast->setText(ProgressTexts::lastText(p));
    lblAccuracy->setText(ProgressTexts::accuracyText(p));
    const QString summary = History::chartSummary(p.scores, p.quizzes);
    picChart->setScores(p.scores, summary,
                        ProgressTexts::emptyChartText(m_read.ok(), quizzesKept()));
    // The summary appears under the chart only when there are scores. With none, the chart draws
    // the empty text passed above.
    lblChartSummary->setText(p.scores.isEmpty() ? QString() : summary);
    lblConfusions->setText(ProgressTexts::confusionsText(p));

    cmdForget->setEnabled(best.has_value());
    // CSV needs a good read and at least one quiz. Clear also stays available after a TooLarge
    // failure, when nothing could be counted, so an oversized history can still be emptied.
    cmdCsv->setEnabled(m_read.ok() && quizzesKept() > 0);
    cmdClear->setEnabled(quizzesKept() > 0 || m_read.failure == History::Failure::TooLarge);
    // A button that has just been disabled gives the focus back to the list, not to nothing.
    if (QWidget *focused = focusWidget(); focused && !focused->isEnabled())
        lstTopics->setFocus();
}

// Reads the best score again rather than trusting the button's enabled state, and returns quietly
// when there is no row or no best.
void frmProgress::cmdForget_Click()
{
    const QString key = shownTopic();
    const std::optional<qint32> best = ProgressTexts::keptBest(key);
    if (key.isEmpty() || !best)
        return;
    const QString caption = lstTopics->currentItem()->text();
    if (!confirm(this,
                 QStringLiteral("Forget the best score of %1, %2?")
                     .arg(caption, ProgressTexts::pointsText(*best)),
                 QStringLiteral("The next finished quiz of this topic becomes its best score. "
                                "The history of your quizzes stays."),
                 QStringLiteral("&Forget")))
        return;
    // A refusal is reported, but showTopic still runs, so the figures and the button match what
    // the settings now hold.
    const Refusal why = RemoveSettings(key, {Points, Name});
    if (why != Refusal::None) {
        tell(this, QStringLiteral("The best score of %1 could not be forgotten: %2.")
                       .arg(caption, refusalText(why)));
    }
    showTopic();
}

void frmProgress::cmdClear_Click()
{
    const qint64 all = quizzesKept();
    // The question counts the quizzes as last read. With none, as after a TooLarge failure, it
    // asks without a number.
    const QString question =
        all > 0 ? QStringLiteral("Clear the history of %1?").arg(ProgressTexts::quizzesText(all))
                : QStringLiteral("Clear the history?");
    if (!confirm(this, question,
                 QStringLiteral("Every finished quiz and every wrong click is forgotten. The "
                                "best scores are kept."),
                 QStringLiteral("&Clear")))
        return;
    const History::Outcome cleared = History::clear();
    // Read again whether or not clearing succeeded, so the window shows whatever the history now
    // holds.
    readHistory();
    if (!cleared.ok()) {
        tell(this, QStringLiteral("The history could not be cleared: %1.")
                       .arg(History::failureText(cleared.failure)));
    }
    showTopic();
}

void frmProgress::cmdCsv_Click()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no documents folder is known or the one given is not a
    // directory.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString path =
        Dialogs::saveFileName(this, QStringLiteral("Save the history as CSV"), folder,
                              QLatin1String(Product::Name) + QStringLiteral(" history.csv"),
                              QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv"));
    // An empty path ends here with nothing written.
    if (path.isEmpty())
        return;

    QList<History::QuizRecord> quizzes;
    // The export reads every quiz afresh instead of using m_progress, which holds only per-topic
    // figures.
    const History::Outcome read = History::everything(quizzes);
    if (!read.ok() || !read.movedAside.isEmpty()) {
        // What the window showed came from a file that has turned out damaged: it shows
        // the history as it now is.
        readHistory();
        showTopic();
        tell(this, read.ok() ? QStringLiteral("The history file was damaged, and nothing was "
                                              "saved. It is kept as %1.")
                                   .arg(QFileInfo(read.movedAside).fileName())
                             : QStringLiteral("The history could not be read: %1.")
                                   .arg(History::failureText(read.failure)));
        return;
    }
    // Written beside the target and renamed over it: a file that cannot be written whole is
    // not written at all.
    QSaveFile file(path);
    const QByteArray text = History::csvText(quizzes);
    // A short write also counts as failure. QSaveFile discards its temporary file when commit is
    // never reached, so the target stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        tell(this, QStringLiteral("The history could not be saved as %1: %2.")
                       .arg(QFileInfo(path).fileName(), file.errorString()));
        return;
    }
    // Success goes to the status line and replaces the reading text until the next readHistory.
    lblStatus->setText(
        QStringLiteral("Saved %1 as %2.")
            .arg(ProgressTexts::quizzesText(quizzes.size()), QFileInfo(path).fileName()));
}

void frmProgress::cmdClose_Click()
{
    Unload();
}
