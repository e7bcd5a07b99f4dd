#pragma once

#include <QLabel>

// A label placed in twips. With AutoSize on it keeps its left edge and takes the size of its
// text whenever the caption or font changes, so a slide can measure it at once.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent, const QString &caption = {});

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);

    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 colour);

    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    void setFontTo(const QFont &font);

    // Position and size in twips, kept exactly as set.
    int Left() const { return m_twips.x(); }
    int Top() const { return m_twips.y(); }
    int Width() const { return m_twips.width(); }
    int Height() const { return m_twips.height(); }
    void setLeft(int twips);
    void setTop(int twips);
    void setBounds(int left, int top, int width, int height);

    // Places the label again, and sizes it to its text, after its window's scale or its font
    // changed.
    void relayout();

private:
    void applyGeometry();
    void fitText();

    QRect m_twips;
    quint32 m_foreColor = 0x80000008;
    bool m_autoSize = false;
};
