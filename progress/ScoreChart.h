#pragma once

#include "history/HistoryTypes.h"

#include <QList>
#include <QWidget>

// The y axis of the score chart: from `bottom` to `top` in steps of `step`, each a round value.
struct ScoreAxis
{
    qint64 bottom = 0;
    qint64 top = 0;
    qint64 step = 1;

    bool operator==(const ScoreAxis &) const = default;
};

// From 0 when the lowest score is no more than half the highest, else from the round value
// below the lowest; spanning at least a tenth of the scores and at least ten points, so that a
// small change is not drawn as the whole height; four to six steps of 1, 2 or 5 times a power
// of ten; never an empty range.
ScoreAxis scoreAxis(qint64 lowest, qint64 highest);

// Which of `count` quizzes, drawn evenly from left to right, get their date written below the
// chart: the first and the last, and between them as many as `room` allows, evenly spread.
QList<qsizetype> dateTicks(qsizetype count, qsizetype room);

// A small line chart of a topic's scores: one point a quiz at its score, in the order played,
// with the scores up the side and the days along the bottom. Drawn as vectors so that it stays
// sharp at any scale. What it shows is also its accessible description, for a screen reader.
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
