#pragma once

#include "history/HistoryTypes.h"

#include <QWidget>

// A small line chart of a topic's scores over time, drawn as vectors so that it stays sharp at
// any scale. What it shows is also its accessible description, for a screen reader to speak.
class ScoreChart : public QWidget
{
    Q_OBJECT
public:
    explicit ScoreChart(QWidget *parent = nullptr);

    // The scores oldest first; `summary` says the same in words. `emptyText` shows when there
    // are none.
    void setScores(const QList<History::ScorePoint> &scores, const QString &summary,
                   const QString &emptyText);
    const QList<History::ScorePoint> &scores() const { return m_scores; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<History::ScorePoint> m_scores;
    QString m_emptyText;
};
