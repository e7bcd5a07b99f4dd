#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QWidget>

// The inner area of a window: its controls live here, and it keeps the window's persistent
// drawing surface, so printed text survives covering and uncovering. The window tells it its
// background colour; it knows nothing of the window.
class Surface : public QWidget
{
    Q_OBJECT
public:
    explicit Surface(QWidget *parent);

    // The colour painted under the image; an invalid colour leaves the window's own background.
    void setFill(const QColor &colour);

    // Draws on the persistent image, in pixels of this widget.
    void drawText(QPoint topLeft, const QString &text, const QFont &font, const QColor &colour);
    const QImage &image();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct PendingText
    {
        QPoint topLeft;
        QString text;
        QFont font;
        QColor colour;
    };

    void ensureImage();
    void drawPending();
    QColor m_fill;
    QImage m_image;
    QList<PendingText> m_pending;
};
