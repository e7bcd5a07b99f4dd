// Runs with two device pixels to the logical pixel (QT_SCALE_FACTOR=2, set by CTest): every
// picture is drawn for the finer grid, and text fits its labels as it does at one.
#include "app/frmSplash.h"
#include "kit/Fonts.h"
#include "kit/HandCursor.h"
#include "kit/Label.h"
#include "kit/Units.h"
#include "quiz/Board.h"
#include "quiz/Game.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QBitmap>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

// The last row of `image` with any pixel of `colour`, or -1.
int lastRowWith(const QImage &image, QColor colour)
{
    // Scanning from the bottom row up makes the first match the lowest row holding the colour.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return y;
        }
    }
    return -1;
}

QString handArt()
{
    // An empty string means the resource could not be opened, and the test below fails on that.
    QFile file(QStringLiteral(":/pictures/hand-cursor.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLatin1(file.readAll());
}

} // namespace

class TestScale : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    // Every test here expects two device pixels per logical pixel, so the run stops if that ratio
    // is not 2.
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void init() { env.reset(); }

    void theHandIsTwiceAsLarge()
    {
        const QCursor hand = handCursor();
        QCOMPARE(hand.shape(), Qt::BitmapCursor);
        // At ratio 2 the 32 by 32 art becomes a 64 by 64 bitmap.
        QCOMPARE(hand.bitmap().size(), QSize(64, 64));
        // Still on the tip of the finger.
        QCOMPARE(hand.hotSpot(), QPoint(12, 0));
    }

    void artIsScaledPixelForPixel_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
    }
    void artIsScaledPixelForPixel()
    {
        QFETCH(int, scale);
        const QString art = handArt();
        QVERIFY(!art.isEmpty());
        const QCursor plain = cursorFromArt(art, QPoint(6, 0));
        const QCursor scaled = cursorFromArt(art, QPoint(6, 0), scale);
        QCOMPARE(scaled.hotSpot(), QPoint(6 * scale, 0));
        const QImage plainBitmap = plain.bitmap().toImage();
        const QImage plainMask = plain.mask().toImage();
        const QImage bitmap = scaled.bitmap().toImage();
        const QImage mask = scaled.mask().toImage();
        // At scale 1 the art must come back at its own 32 by 32.
        QCOMPARE(bitmap.size(), QSize(32, 32) * scale);
        QCOMPARE(mask.size(), QSize(32, 32) * scale);
        // Every pixel is the art pixel it came from: no smoothing, no shift.
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                // Each device pixel maps back by integer division: at scale 3, pixel (7, 4) must
                // equal art pixel (2, 1).
                QCOMPARE(bitmap.pixelIndex(x, y), plainBitmap.pixelIndex(x / scale, y / scale));
                QCOMPARE(mask.pixelIndex(x, y), plainMask.pixelIndex(x / scale, y / scale));
            }
        }
    }

    void facesAreDrawnForTheDevicePixels()
    {
        Game::gTopic = QStringLiteral("NT Books");
        frmNT board;
        board.Load();
        for (QLabel *face : {board.picRight, board.picWrong}) {
            const QPixmap picture = face->pixmap();
            QCOMPARE(picture.devicePixelRatio(), 2.0);
            // 68 by 68 device pixels at ratio 2.
            QCOMPARE(picture.size(), QSize(68, 68));
        }
    }

    void theSplashPictureIsDrawnForTheDevicePixels()
    {
        frmSplash splash;
        splash.Image1->grab(); // the picture is decoded when first painted
        const QPixmap picture = splash.Image1->pixmap();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        // The pixmap holds two device pixels for each logical pixel of the label.
        QCOMPARE(picture.size(), splash.Image1->size() * 2);
    }

    void autoSizedLabelsKeepTheirDescenders_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("instruction") << "Arial" << 12.0 << false;
        QTest::newRow("title") << "Arial" << 16.2 << true;
        QTest::newRow("version") << "Arial" << 10.8 << false;
    }
    void autoSizedLabelsKeepTheirDescenders()
    {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        const QString text = QStringLiteral("Chronological gjpqy");
        QWidget parent;
        parent.resize(800, 200);
        Label fitted(&parent, text);
        fitted.setFontTo(Fonts::font(family.toLatin1().constData(), points, bold));
        fitted.setForeColor(Units::Black);
        fitted.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        fitted.setBounds(0, 0, 300, 300);
        // AutoSize fits the label around its text. The test checks that the height it picks still
        // covers the descenders of g, j, p, q and y.
        fitted.setAutoSize(true);
        // The same text in a box with room to spare shows where the glyphs really end.
        QLabel roomy(text, &parent);
        roomy.setFont(fitted.font());
        roomy.setPalette(fitted.palette());
        roomy.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // At twice the fitted size nothing is clipped, so the last inked row shows where the
        // glyphs really end.
        roomy.setGeometry(0, 0, fitted.width() * 2, fitted.height() * 2);
        // grab() yields device pixels, so inkEnds is a device row and is compared with twice the
        // fitted height.
        const int inkEnds = lastRowWith(roomy.grab().toImage(), Qt::black);
        QVERIFY(inkEnds > 0);
        QVERIFY2(inkEnds < fitted.height() * 2,
                 qPrintable(QStringLiteral("ink to device row %1, label %2 device rows high")
                                .arg(inkEnds)
                                .arg(fitted.height() * 2)));
    }
};

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
