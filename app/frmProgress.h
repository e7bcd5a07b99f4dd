#pragma once

#include "history/HistoryTypes.h"
#include "platform/Form.h"

class QLabel;
class QListWidget;
class QPushButton;
class ScoreChart;

// How the quizzes went, topic by topic, from the history of finished quizzes and the kept best
// scores: counts, best and last score, recent accuracy, a score chart and the items most often
// confused. From here a best score can be forgotten, the history cleared or saved as CSV.
class frmProgress : public Form
{
    Q_OBJECT
public:
    explicit frmProgress(QWidget *owner = nullptr);

    QListWidget *lstTopics = nullptr;
    QLabel *lblTopic = nullptr;
    QLabel *lblQuizzes = nullptr;
    QLabel *lblBest = nullptr;
    QLabel *lblLast = nullptr;
    QLabel *lblAccuracy = nullptr;
    ScoreChart *picChart = nullptr;
    QLabel *lblChartSummary = nullptr;
    QLabel *lblConfusions = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *cmdForget = nullptr;
    QPushButton *cmdCsv = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdClose = nullptr;

    void lstTopics_Change();
    void cmdForget_Click();
    void cmdCsv_Click();
    void cmdClear_Click();
    void cmdClose_Click();

    // The topic key shown, and what the history holds for it.
    QString shownTopic() const;
    const History::TopicProgress *shownProgress() const;

protected:
    void Form_Load() override;

private:
    void readHistory();
    void showTopic();
    qint64 quizzesKept() const;

    QList<History::TopicProgress> m_progress;
    History::Outcome m_read;
};
