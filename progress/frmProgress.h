#pragma once

#include "history/HistoryTypes.h"
#include "kit/Form.h"

#include <QHash>

#include <optional>

#include <QMargins>
#include <QRect>
#include <QSize>

class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class ScoreChart;

// How the quizzes went, all six topics at a glance, from the history of finished quizzes and
// the kept best scores: one row a topic (and one a list with quizzes kept) with its counts, best and last score, recent accuracy
// and confusions due for practice; below, the chosen topic's score chart and the items most
// often confused. From here a best score can be forgotten, the history cleared or saved as CSV.
class frmProgress : public Form
{
    Q_OBJECT
public:
    explicit frmProgress(QWidget *owner = nullptr);

    // The columns of the topics table.
    enum Column
    {
        TopicColumn,
        QuizzesColumn,
        BestColumn,
        LastScoreColumn,
        LastDateColumn,
        AccuracyColumn,
        PractiseColumn,
        Columns
    };

    QTableWidget *tblTopics = nullptr;
    QLabel *lblTopic = nullptr;
    ScoreChart *picChart = nullptr;
    QLabel *lblChartSummary = nullptr;
    QScrollArea *scrConfusions = nullptr;
    QLabel *lblConfusions = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *cmdPractise = nullptr;
    QPushButton *cmdForget = nullptr;
    QPushButton *cmdCsv = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdClose = nullptr;

    void tblTopics_Change();
    void cmdPractise_Click();
    void cmdForget_Click();
    void cmdCsv_Click();
    void cmdClear_Click();
    void cmdClose_Click();

    // The topic key shown below the table, its caption, and what the history holds for it.
    QString shownTopic() const;
    QString shownCaption() const;
    const History::TopicProgress *shownProgress() const;
    // Chooses the topic with this key.
    void showTopicKey(const QString &key);

    // The smallest the window can be: within a 1280 by 1024 screen at twice the scale, less
    // its frame and a panel.
    static constexpr QSize MinimumSize{600, 440};
    // Where the window's inner area goes on a screen with this free area: as large as wanted
    // where the screen allows, at least the minimum, centred, the frame never off the top or
    // the left.
    static QRect placement(QSize wanted, QSize minimum, QMargins frame, QRect available);

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeOnScreen();
    // The topic keys of the table's rows, in order.
    QStringList tableKeys() const;
    void readHistory();
    // The kept best scores of every topic of the table, read in one go: when the window opens,
    // and again once a best has been forgotten.
    void readBests();
    std::optional<qint32> keptBest(const QString &topic) const;
    void fillTable();
    void showTopic();
    // The status line: what the last action came to, after what reading the history found.
    void setStatus(const QString &text = QString());
    qint64 quizzesKept() const;
    // The topic whose quiz is the latest in the history; empty when there is none.
    QString latestTopic() const;

    QList<History::TopicProgress> m_progress;
    History::Result m_read;
    // The table's headings, each on one line.
    QStringList m_headings;
    // The width a heading may take on one line even over narrower figures.
    static constexpr int MinimumHeadingWidth = 48;
    QHash<QString, qint32> m_bests;
};
