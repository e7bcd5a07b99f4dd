#include "kit/Label.h"

#include "kit/Units.h"

#include <QFontMetrics>
#include <QtMath>

Label::Label(QWidget *parent, const QString &caption) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(caption);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    fitText();
}

void Label::setForeColor(quint32 colour)
{
    m_foreColor = colour;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Units::fromVbColor(colour));
    setPalette(p);
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    fitText();
}

void Label::setFontTo(const QFont &f)
{
    setFont(f);
    fitText();
}

void Label::setLeft(int twips)
{
    m_twips.moveLeft(twips);
    applyGeometry();
}

void Label::setTop(int twips)
{
    m_twips.moveTop(twips);
    applyGeometry();
}

void Label::setBounds(int left, int top, int width, int height)
{
    m_twips = QRect(left, top, width, height);
    fitText();
    applyGeometry();
}

void Label::relayout()
{
    fitText();
    applyGeometry();
}

void Label::applyGeometry()
{
    setGeometry(Units::toPixels(m_twips, Units::scaleOf(this)));
}

void Label::fitText()
{
    if (!m_autoSize)
        return;
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(text()) + 2;
    int height = metrics.height();
    // Whole-pixel metrics round the descent down. With one device pixel to the pixel the glyphs
    // are fitted to that grid and stay inside; on a finer grid they are drawn to their true
    // extent, and the descenders would fall below the label and be cut off.
    if (devicePixelRatioF() > 1.0) {
        const QFontMetricsF exact(font());
        width = qMax(width, qCeil(exact.horizontalAdvance(text())) + 2);
        height = qMax(height, qCeil(exact.height()));
    }
    // In the window's layout twips: on an enlarged window the text is as many times larger.
    const double scale = Units::scaleOf(this);
    m_twips.setWidth(Units::toTwips(width / scale));
    m_twips.setHeight(Units::toTwips(height / scale));
    applyGeometry();
}
