#include "kit/MenuBar.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>

namespace MenuBar {

namespace {

// Two chevrons pointing along the bar, in the text colour, at the sizes a button asks for.
QIcon drawnOverflowIcon(bool vertical, bool rightToLeft)
{
    QIcon icon;
    const QColor ink = QApplication::palette().color(QPalette::ButtonText);
    for (const int side : {16, 24, 32, 48}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ink, side / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.translate(side / 2.0, side / 2.0);
        if (vertical)
            p.rotate(90);
        else if (rightToLeft)
            p.rotate(180);
        const double reach = side * 0.22;
        QPainterPath chevrons;
        for (const double x : {-reach, 0.0}) {
            chevrons.moveTo(x, -reach);
            chevrons.lineTo(x + reach, 0);
            chevrons.lineTo(x, reach);
        }
        p.drawPath(chevrons);
        p.end();
        icon.addPixmap(picture);
    }
    return icon;
}

class DrawnOverflowStyle : public QProxyStyle
{
public:
    explicit DrawnOverflowStyle(const QString &base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            const bool rightToLeft =
                widget ? widget->isRightToLeft() : QApplication::isRightToLeft();
            return drawnOverflowIcon(which == SP_ToolBarVerticalExtensionButton, rightToLeft);
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

QMenuBar *make(QWidget *parent)
{
    // The button takes its icon when the bar is made, from the application's style, so the
    // style must draw it before then; it is the desktop's style in every other respect.
    if (!dynamic_cast<DrawnOverflowStyle *>(QApplication::style()))
        QApplication::setStyle(new DrawnOverflowStyle(QApplication::style()->name()));
    return new QMenuBar(parent);
}

} // namespace MenuBar
