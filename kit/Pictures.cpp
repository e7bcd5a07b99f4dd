#include "kit/Pictures.h"

#include <QEvent>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace Pictures {

namespace {

// Read as PNG and nothing else: left to guess, even with the format named, Qt asks every
// image plugin it has whether it can read the file, and so loads them all, Qt Svg among them.
QImage png(const QString &file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The pictures compiled in as pixels, by name, at 1x and 2x.
struct CompiledPicture
{
    const char *name;
    const Pixels *atOne;
    const Pixels *atTwo;
};
const CompiledPicture compiled[] = {
    {"splash", &Compiled::splash, &Compiled::splash2x},
};

// The pixels as an image that shares them: nothing is copied or converted until it is drawn.
QImage wrap(const Pixels &pixels)
{
    return QImage(reinterpret_cast<const uchar *>(pixels.bits), pixels.width, pixels.height,
                  pixels.bytesPerLine,
                  pixels.transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage compiledImage(const QString &name, qreal ratio)
{
    for (const CompiledPicture &picture : compiled) {
        if (name == QLatin1String(picture.name))
            return wrap(ratio > 1.0 ? *picture.atTwo : *picture.atOne);
    }
    return {};
}

// The program icon's sizes, smallest first.
const Pixels *const iconSizes[] = {&Compiled::icon16, &Compiled::icon24, &Compiled::icon32,
                                   &Compiled::icon48, &Compiled::icon64, &Compiled::icon128,
                                   &Compiled::icon256};

// An icon that holds no pixmaps: each one asked for is made then from the size drawn for it,
// or from the next larger one brought down.
class CompiledIcon : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        const int side = qMax(size.width(), size.height());
        const Pixels *chosen = iconSizes[std::size(iconSizes) - 1];
        for (const Pixels *candidate : iconSizes) {
            if (candidate->width >= side) {
                chosen = candidate;
                break;
            }
        }
        // Brought down to the size asked, never blown up past the largest drawing.
        QImage image = wrap(*chosen);
        if (chosen->width > side)
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(image);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side =
            qMin(qMin(size.width(), size.height()), iconSizes[std::size(iconSizes) - 1]->width);
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Pixels *p : iconSizes)
            sizes << QSize(p->width, p->height);
        return sizes;
    }
    QIconEngine *clone() const override { return new CompiledIcon; }
    QString key() const override { return QStringLiteral("quorvane-compiled"); }
};

class PictureOnFirstPaint : public QObject
{
public:
    PictureOnFirstPaint(QLabel *label, const QString &name) : QObject(label), m_name(name)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *label = static_cast<QLabel *>(watched);
            label->removeEventFilter(this);
            // Set before the label paints, so this very paint shows the picture.
            label->setPixmap(pixmap(m_name, label->size(), label->devicePixelRatioF()));
            deleteLater();
        }
        return false;
    }

private:
    QString m_name;
};

} // namespace

void setWhenPainted(QLabel *label, const QString &name)
{
    new PictureOnFirstPaint(label, name);
}

QPixmap pixmap(const QString &name, QSize size, qreal ratio)
{
    const QString file = QStringLiteral(":/pictures/") + name +
                         (ratio > 1.0 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
    QImage image = compiledImage(name, ratio);
    if (image.isNull())
        image = png(file);
    const QSize device = (QSizeF(size) * ratio).toSize();
    if (!image.isNull() && image.size() != device)
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QIcon programIcon()
{
    return QIcon(new CompiledIcon);
}

} // namespace Pictures
