#include "progress/ScoreChart.h"

#include "history/HistoryText.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace {

// The smallest of 1, 2 and 5 times a power of ten that is at least `rough`.
qint64 roundStep(double rough)
{
    qint64 power = 1;
    for (;;) {
        for (const qint64 m : {1, 2, 5}) {
            if (double(m * power) >= rough)
                return m * power;
        }
        if (power > (qint64(1) << 50))
            return power;
        power *= 10;
    }
}

qint64 floorTo(qint64 value, qint64 step)
{
    const qint64 q = value / step;
    return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}

qint64 ceilTo(qint64 value, qint64 step)
{
    const qint64 q = value / step;
    return (value % step != 0 && value > 0 ? q + 1 : q) * step;
}

} // namespace

ScoreAxis scoreAxis(qint64 lowest, qint64 highest)
{
    if (highest < lowest)
        std::swap(lowest, highest);
    double bottom = lowest >= 0 && lowest * 2 <= highest ? 0 : double(lowest);
    double top = double(highest);
    // Never less than a tenth of the scores' size, nor less than ten points: scores that hardly
    // moved are drawn around their middle, not stretched over the whole height.
    const double magnitude = std::max(std::abs(double(lowest)), std::abs(double(highest)));
    const double least = std::max(10.0, magnitude / 10.0);
    if (top - bottom < least) {
        const double middle = (double(lowest) + double(highest)) / 2.0;
        bottom = middle - least / 2.0;
        top = middle + least / 2.0;
        // Scores that are never below zero are not drawn with room below it.
        if (lowest >= 0 && bottom < 0) {
            top -= bottom;
            bottom = 0;
        }
    }
    const qint64 step = roundStep((top - bottom) / 4.0);
    ScoreAxis axis{floorTo(qint64(std::floor(bottom)), step), ceilTo(qint64(std::ceil(top)), step),
                   step};
    if (axis.top == axis.bottom)
        axis.top += step;
    return axis;
}

QList<qsizetype> dateTicks(qsizetype count, qsizetype room)
{
    QList<qsizetype> ticks;
    if (count <= 0)
        return ticks;
    const qsizetype labels = std::clamp<qsizetype>(room, 1, count);
    if (labels == 1 || count == 1)
        return {count - 1};
    for (qsizetype k = 0; k < labels; ++k) {
        const qsizetype i =
            qsizetype(std::lround(double(k) * double(count - 1) / double(labels - 1)));
        if (ticks.isEmpty() || ticks.last() != i)
            ticks << i;
    }
    return ticks;
}

ScoreChart::ScoreChart(QWidget *parent) : QWidget(parent)
{
    // Reached by Tab, so that a screen reader comes to it and speaks its description.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Score over time"));
}

void ScoreChart::setScores(const QList<History::ScorePoint> &scores, const QString &summary,
                           const QString &emptyText)
{
    m_scores = scores;
    m_emptyText = emptyText;
    setAccessibleDescription(scores.isEmpty() ? emptyText : summary);
    update();
}

void ScoreChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(rect(), palette().base());
    p.setPen(QPen(palette().mid().color(), 1));
    p.drawRect(frame);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }

    if (m_scores.isEmpty()) {
        p.setPen(palette().text().color());
        p.drawText(rect().adjusted(12, 8, -12, -8), Qt::AlignCenter | Qt::TextWordWrap,
                   m_emptyText);
        return;
    }

    const auto [low, high] =
        std::minmax_element(m_scores.begin(), m_scores.end(),
                            [](const auto &a, const auto &b) { return a.score < b.score; });
    const ScoreAxis axis = scoreAxis(low->score, high->score);
    const QFontMetrics metrics = fontMetrics();
    int labelWidth = 0;
    for (qint64 v = axis.bottom; v <= axis.top; v += axis.step)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(QString::number(v)));
    const qreal line = metrics.height();
    // Room for the last day's text to stand centred under the last point.
    // A wide day of the program's language stands for all of them.
    const qreal dateHalf =
        metrics.horizontalAdvance(History::dateText(QDateTime(QDate(2024, 9, 30), QTime(12, 0)))) /
        2.0;
    const QRectF plot = QRectF(rect()).adjusted(labelWidth + 14, line / 2 + 8,
                                                -std::max(14.0, dateHalf + 6), -(line + 12));

    const auto yOf = [&](double score) {
        return plot.bottom() -
               plot.height() * (score - double(axis.bottom)) / double(axis.top - axis.bottom);
    };
    const auto xOf = [&](qsizetype i) {
        return m_scores.size() == 1
                   ? plot.center().x()
                   : plot.left() + plot.width() * double(i) / double(m_scores.size() - 1);
    };

    // The scale: a round value at each step, a faint line across.
    QColor grid = palette().mid().color();
    grid.setAlpha(110);
    for (qint64 v = axis.bottom; v <= axis.top; v += axis.step) {
        const qreal y = yOf(double(v));
        p.setPen(palette().text().color());
        p.drawText(QRectF(4, y - line / 2, labelWidth + 2, line), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v));
        p.setPen(QPen(grid, 1, v == axis.bottom ? Qt::SolidLine : Qt::DashLine));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // The days along the bottom, as many as fit side by side.
    const qreal dateWidth = 2 * dateHalf + 16;
    const auto room = qsizetype(std::max(1.0, std::floor(plot.width() / dateWidth) + 1));
    QString previous;
    p.setPen(palette().text().color());
    for (const qsizetype i : dateTicks(m_scores.size(), room)) {
        const QString day = History::dateText(m_scores[i].ended);
        const qreal x = xOf(i);
        p.setPen(QPen(grid, 1));
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        if (day == previous)
            continue;
        previous = day;
        p.setPen(palette().text().color());
        p.drawText(QRectF(x - dateHalf - 8, plot.bottom() + 5, 2 * dateHalf + 16, line),
                   Qt::AlignHCenter | Qt::AlignTop, day);
    }

    // One point a quiz, at its score.
    const QColor ink = palette().highlight().color();
    if (m_scores.size() > 1) {
        QPainterPath path;
        path.moveTo(xOf(0), yOf(m_scores[0].score));
        for (qsizetype i = 1; i < m_scores.size(); ++i)
            path.lineTo(xOf(i), yOf(m_scores[i].score));
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    if (m_scores.size() <= 40) {
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        for (qsizetype i = 0; i < m_scores.size(); ++i)
            p.drawEllipse(QPointF(xOf(i), yOf(m_scores[i].score)), 2.5, 2.5);
    }
    // The latest quiz stands out.
    p.setBrush(palette().base());
    p.setPen(QPen(ink, 2));
    p.drawEllipse(QPointF(xOf(m_scores.size() - 1), yOf(m_scores.last().score)), 4, 4);
}
