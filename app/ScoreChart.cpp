/*
 * A widget that draws a topic's scores as a line chart, scaled between the lowest and highest
 * score. setScores keeps the list and the empty text and asks for a repaint; paintEvent then draws
 * either the empty text or the scale, line and dots. The accessible description follows the same
 * choice, so a screen reader hears the empty text when there are no scores and the summary
 * otherwise.
 */
#include "app/ScoreChart.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

ScoreChart::ScoreChart(QWidget *parent) : QWidget(parent)
{
    // Reached by Tab, so that a screen reader comes to it and speaks its description.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Score over time"));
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
    // Inset by half a pixel so the one-pixel antialiased frame lands on pixel centres and stays
    // sharp.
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

    // Safe to dereference below: the empty case has already returned.
    const auto [low, high] =
        std::minmax_element(m_scores.begin(), m_scores.end(),
                            [](const auto &a, const auto &b) { return a.score < b.score; });
    const double lowest = low->score;
    // Kept at least one above the lowest so the divisor in `at` is never zero: with scores 300 and
    // 300, lowest is 300, highest 301, and both points sit on the bottom line.
    const double highest = std::max(high->score, low->score + 1);
    const QFontMetrics metrics = fontMetrics();
    const QString top = QString::number(high->score);
    const QString bottom = QString::number(low->score);
    // The wider of the two labels plus 8 pixels; the plot then starts 6 pixels further right.
    const int labelWidth =
        std::max(metrics.horizontalAdvance(top), metrics.horizontalAdvance(bottom)) + 8;
    const QRectF plot = QRectF(rect()).adjusted(labelWidth + 6, 10, -12, -10);

    // The scale: the highest and lowest score at the left, a faint line at each.
    p.setPen(palette().text().color());
    p.drawText(QRectF(0, plot.top() - metrics.height() / 2.0, labelWidth, metrics.height()),
               Qt::AlignRight | Qt::AlignVCenter, top);
    p.drawText(QRectF(0, plot.bottom() - metrics.height() / 2.0, labelWidth, metrics.height()),
               Qt::AlignRight | Qt::AlignVCenter, bottom);
    QColor grid = palette().mid().color();
    grid.setAlpha(110);
    p.setPen(QPen(grid, 1, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.right(), plot.top()));
    p.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));

    // Quizzes evenly spaced, in the order they were played.
    const auto at = [&](qsizetype i) {
        // One score is centred; otherwise i is spread over size - 1 gaps, so 5 scores across 200
        // pixels fall at 0, 50, 100, 150 and 200 from the left.
        const double x = m_scores.size() == 1
                             ? plot.center().x()
                             : plot.left() + plot.width() * double(i) / double(m_scores.size() - 1);
        // The lowest score maps to the bottom edge and the highest to the top edge.
        const double y =
            plot.bottom() - plot.height() * (m_scores[i].score - lowest) / (highest - lowest);
        return QPointF(x, y);
    };
    QPainterPath line;
    line.moveTo(at(0));
    for (qsizetype i = 1; i < m_scores.size(); ++i)
        line.lineTo(at(i));
    const QColor ink = palette().highlight().color();
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    // Beyond 40 scores only the line is drawn, without a dot at each point.
    if (m_scores.size() <= 40) {
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        for (qsizetype i = 0; i < m_scores.size(); ++i)
            p.drawEllipse(at(i), 2.5, 2.5);
    }
    // The latest quiz stands out.
    p.setBrush(palette().base());
    p.setPen(QPen(ink, 2));
    // Drawn last, over the line and dots: a base-filled ring of radius 4 in the line's colour.
    p.drawEllipse(at(m_scores.size() - 1), 4, 4);
}
