#include "platform/Pictures.h"

#include <QEvent>
#include <QImage>
#include <QImageReader>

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
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(png(QStringLiteral(":/pictures/icon-%1.png").arg(side))));
    }
    return icon;
}

} // namespace Pictures
