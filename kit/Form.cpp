// Past 400 lines: One class, the window base every window stands on: twips, centring, load and
// unload, the modal loop and the scale; split, its lifecycle would be read in pieces.

#include "kit/Form.h"

#include "kit/Fonts.h"
#include "kit/Label.h"
#include "kit/Surface.h"
#include "kit/Units.h"
#include "platform/X11Window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

Qt::WindowFlags flagsFor(Form::Kind kind)
{
    const Qt::WindowFlags fixedDialog = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                        Qt::MSWindowsFixedSizeDialogHint;
    switch (kind) {
    case Form::Kind::Window:
        return Qt::Window | fixedDialog;
    case Form::Kind::Dialog:
        return Qt::Dialog | fixedDialog;
    case Form::Kind::Borderless:
        return Qt::SplashScreen | Qt::FramelessWindowHint;
    }
    return Qt::Window;
}

// On Wayland, where the compositor leaves the title bar to its clients (weston does), Qt draws
// it inside the program: the caption in the application font at 14 pixels, centred on the
// whole bar by its width in the application font's own size, cut off at the window icon and
// before the minimise, maximise and close buttons, which it draws whatever the window asks.
// It draws the caption again only with the window's next frame.
bool titleBarDrawnByQt(const QWidget *window)
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           !(window->windowFlags() & Qt::FramelessWindowHint) &&
           qEnvironmentVariableIsEmpty("QT_WAYLAND_DISABLE_WINDOWDECORATION");
}

// The inner width at which that title bar shows `caption` whole.
int innerWidthForCaption(const QString &caption, bool withIcon)
{
    constexpr int Border = 3;
    constexpr int Spacing = 5;
    constexpr int Icon = 22;
    constexpr int Button = 18;
    constexpr int RightMargin = 8;
    const int before = Border + Spacing + (withIcon ? Icon + Spacing : 0);
    const int after = 3 * Button + 2 * Spacing + RightMargin + Spacing;
    const QFont font = QGuiApplication::font();
    QFont drawn = font;
    drawn.setPixelSize(14);
    const int laidOut = int(std::ceil(QFontMetricsF(font).horizontalAdvance(caption)));
    const int shown = int(std::ceil(QFontMetricsF(drawn).horizontalAdvance(caption)));
    // It starts half of what its laid-out width leaves, and must end before the buttons.
    const int outer = std::max(laidOut + 2 * before, 2 * shown - laidOut + 2 * after) + 2;
    return outer - 2 * Border;
}

// What a screen reader is told a window is: a dialog for the windows shown over another, a
// frame for the others. A plain QWidget would be a "filler", which readers pass over when they
// name the window that became active.
QAccessibleInterface *formInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("Form"))
        return nullptr;
    auto *form = static_cast<QWidget *>(object);
    const bool dialog = (form->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
    return new QAccessibleWidget(form, dialog ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

Form::Form(QWidget *owner, Kind kind) : QWidget(owner, flagsFor(kind))
{
    static const bool roles = [] {
        QAccessible::installFactory(formInterface);
        return true;
    }();
    Q_UNUSED(roles);
    m_surface = new Surface(this);
    m_surface->setAutoFillBackground(false);
    // Over an enlarged window, enlarged alike: its controls take the scale as they are placed,
    // and their fonts when the window loads.
    if (const auto *below = qobject_cast<const Form *>(owner ? owner->window() : nullptr)) {
        m_strongColours = below->m_strongColours;
        if (below->m_scale != 1.0) {
            m_scale = below->m_scale;
            Units::setScaleOf(this, m_scale);
        }
    }
}

void Form::setScale(double scale)
{
    if (!(scale > 0.0))
        return;
    m_scale = scale;
    Units::setScaleOf(this, scale);
    scaleControls();
    fitToClient();
}

void Form::setCoveredArea(std::optional<QRect> area)
{
    m_coveredArea = area;
    fitToClient();
    if (area)
        moveOuterTo(area->topLeft());
}

namespace {

constexpr const char *BaseFontProperty = "quorvaneBaseFont";

// Text drawn small is fitted to the pixel grid and comes out a little narrower than the same
// text drawn large, so a text that just fits its control as laid out would not quite fit it
// enlarged: enlarged fonts keep 3 % back for that.
constexpr double EnlargedFontShare = 0.97;

QFont scaledFont(QFont font, double scale)
{
    if (scale != 1.0)
        scale *= EnlargedFontShare;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    return font;
}

} // namespace

void Form::scaleControls()
{
    // Every control of this window, not of the windows shown over it. Each font set on a control
    // is scaled from the one it was given, kept aside the first time.
    QList<QWidget *> controls = findChildren<QWidget *>();
    controls.removeIf([this](const QWidget *w) { return w->window() != this; });
    controls.prepend(this);
    for (QWidget *w : std::as_const(controls)) {
        // The window's own font counts as set: the controls that take it are enlarged with it.
        if (!w->testAttribute(Qt::WA_SetFont) && w != this)
            continue;
        QVariant base = w->property(BaseFontProperty);
        if (!base.isValid()) {
            base = w->font();
            w->setProperty(BaseFontProperty, base);
        }
        w->setFont(scaledFont(base.value<QFont>(), m_scale));
    }
    for (QWidget *w : std::as_const(controls)) {
        if (const std::optional<QRect> twips = Units::placedTwips(w))
            w->setGeometry(Units::toPixels(*twips, m_scale));
        if (auto *label = qobject_cast<Label *>(w))
            label->relayout();
        else if (auto *picture = qobject_cast<QLabel *>(w); picture && !picture->pixmap().isNull())
            picture->setScaledContents(m_scale != 1.0);
    }
}

Form::~Form()
{
    if (m_modalLoop)
        m_modalLoop->exit();
}

QWidget *Form::client() const
{
    return m_surface;
}

void Form::setMenuBar(QMenuBar *menuBar)
{
    m_menuBar = menuBar;
    menuBar->setParent(this);
    fitToClient();
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    m_clientTwips = QSize(widthTwips, heightTwips);
    fitToClient();
}

void Form::reserveCaption(const QString &caption)
{
    m_reservedCaptions << caption;
    if (!m_clientTwips.isEmpty())
        fitToClient();
}

int Form::widthForCaptions() const
{
    if (!titleBarDrawnByQt(this))
        return 0;
    int width = 0;
    for (const QString &caption : m_reservedCaptions + QStringList{windowTitle()})
        width = std::max(width, innerWidthForCaption(caption, !windowIcon().isNull()));
    return width;
}

void Form::fitToClient()
{
    const QSize inner(Units::toPixels(m_clientTwips.width(), m_scale),
                      Units::toPixels(m_clientTwips.height(), m_scale));
    if (m_coveredArea) {
        // The layout in the middle of the area, which the window's own background fills.
        const QSize area = m_coveredArea->size();
        if (m_menuBar)
            m_menuBar->hide();
        m_surface->setGeometry((area.width() - inner.width()) / 2,
                               (area.height() - inner.height()) / 2, inner.width(), inner.height());
        setFixedSize(area);
        return;
    }
    const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    // Wider than its layout only for a caption, the layout in the middle.
    const int width = std::max(inner.width(), widthForCaptions());
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width, menuHeight);
    m_surface->setGeometry((width - inner.width()) / 2, menuHeight, inner.width(), inner.height());
    setFixedSize(width, inner.height() + menuHeight);
}

QRect Form::outerGeometry() const
{
    // Until the window is on the screen Qt knows nothing of the frame it will get; the window
    // manager has said what it will be.
    const QRect frame = frameGeometry();
    if (frame != geometry() || m_frameExtents.isNull() ||
        windowFlags().testFlag(Qt::FramelessWindowHint))
        return frame;
    return geometry().marginsAdded(m_frameExtents);
}

void Form::moveOuterTo(QPoint topLeft)
{
    // Qt places the frame where it knows it, and the inner area where it does not yet.
    const bool frameKnown =
        frameGeometry() != geometry() || windowFlags().testFlag(Qt::FramelessWindowHint);
    move(frameKnown ? topLeft : topLeft + QPoint(m_frameExtents.left(), m_frameExtents.top()));
    if (!isVisible())
        m_placedBeforeShown = geometry().topLeft();
}

// On an enlarged window a twip is as many times larger: what slides across it or is placed on
// it keeps the layout's numbers.
int Form::Width() const
{
    return Units::toTwips(outerGeometry().width() / m_scale);
}

int Form::Height() const
{
    return Units::toTwips(outerGeometry().height() / m_scale);
}

int Form::Left() const
{
    return Units::toTwips(outerGeometry().x() / m_scale);
}

int Form::Top() const
{
    return Units::toTwips(outerGeometry().y() / m_scale);
}

void Form::setLeft(int twips)
{
    moveOuterTo({Units::toPixels(twips, m_scale), outerGeometry().y()});
}

void Form::setTop(int twips)
{
    moveOuterTo({outerGeometry().x(), Units::toPixels(twips, m_scale)});
}

void Form::setHeight(int twips)
{
    const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    const int borders = Height() - Units::toTwips(height());
    m_clientTwips.setHeight(twips - borders - Units::toTwips(menuHeight));
    fitToClient();
}

void Form::CentreOnScreen()
{
    if (m_coveredArea) {
        moveOuterTo(m_coveredArea->topLeft());
        return;
    }
    const QScreen *screen = this->screen();
    if (m_scale != 1.0 && screen) {
        // An enlarged window is centred in pixels on the screen it is on, whatever its size.
        const QRect room = screen->geometry();
        const QSize outer = outerGeometry().size();
        moveOuterTo(room.topLeft() + QPoint((room.width() - outer.width()) / 2,
                                            (room.height() - outer.height()) / 2));
        return;
    }
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const QPoint at = Units::centredPosition(Units::screenSizeTwips(), QSize(Width(), Height()));
    moveOuterTo(origin + QPoint(Units::toPixels(at.x()), Units::toPixels(at.y())));
}

void Form::setBackColor(quint32 colour)
{
    m_backColor = colour;
    // A system colour is the window's own background, which the surface leaves alone.
    m_surface->setFill(colour & 0x80000000u ? QColor() : Units::fromVbColor(colour));
}

double Form::scaleToPixels(double value) const
{
    return m_scaleMode == Twips ? value / Units::twipsPerPixel() : value;
}

void Form::Print(const QString &text)
{
    const QPoint at(int(roundHalfEven(scaleToPixels(CurrentX))),
                    int(roundHalfEven(scaleToPixels(CurrentY))));
    m_surface->drawText(at, text, printFont(), Units::fromVbColor(m_foreColor));
    // The next print starts on a new line, as printed text does on a window.
    const double lineHeight = QFontMetricsF(Fonts::installed(printFont())).height();
    CurrentX = 0;
    CurrentY += m_scaleMode == Twips ? lineHeight * Units::twipsPerPixel() : lineHeight;
}

void Form::setDefaultButton(QPushButton *button)
{
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    // Drawn as the default, as in a dialog; the button then also takes Enter itself.
    if (button)
        button->setDefault(true);
}

void Form::setCancelButton(QPushButton *button)
{
    m_cancelButton = button;
}

QPushButton *Form::defaultButton() const
{
    return m_defaultButton;
}

QPushButton *Form::cancelButton() const
{
    return m_cancelButton;
}

QPushButton *Form::buttonForKey(const QKeyEvent &key) const
{
    const auto usable = [this](QPushButton *button) -> QPushButton * {
        return button && button->window() == this && button->isEnabled() ? button : nullptr;
    };
    // With Shift, Ctrl or Alt the keys keep their usual meaning; the keypad's keys count as
    // plain.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return nullptr;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_enterPressesFocusedButton || m_defaultButton) {
            if (QPushButton *focused =
                    usable(qobject_cast<QPushButton *>(QApplication::focusWidget())))
                return focused;
        }
        return usable(m_defaultButton);
    case Qt::Key_Escape:
        return usable(m_cancelButton);
    default:
        return nullptr;
    }
}

void Form::keyPressEvent(QKeyEvent *event)
{
    QPushButton *button = buttonForKey(*event);
    if (!button) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A key held down presses once, as Space does.
    if (!event->isAutoRepeat())
        button->click();
}

void Form::prepareNativeWindow()
{
    winId();
    if (m_skipTaskbar) {
        X11Window::setSkipTaskbar(this);
        if (!(windowFlags() & Qt::FramelessWindowHint))
            X11Window::offerOnlyClosing(this);
    }
    // Asked once the window says what it is (type, fixed size, boxes), since the frame depends
    // on that, and before it is placed, since it is placed by its outer size.
    if (!(windowFlags() & Qt::FramelessWindowHint))
        m_frameExtents = X11Window::frameExtents(this);
    // An enlarged window opens on the screen of the window it is shown over.
    const QWidget *below = parentWidget() ? parentWidget()->window() : nullptr;
    if (m_scale != 1.0 && below && below->screen() && windowHandle())
        windowHandle()->setScreen(below->screen());
}

void Form::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    prepareNativeWindow();
    if (m_scale != 1.0)
        scaleControls();
    Form_Load();
}

void Form::keepPlacement()
{
    // A window manager may report a position for a window it does not manage yet (openbox does
    // while an effect runs before the window maps), and Qt takes it as the window's own; the
    // inner area's place it was given is what it maps at.
    if (m_placedBeforeShown && geometry().topLeft() != *m_placedBeforeShown)
        setGeometry(QRect(*m_placedBeforeShown, size()));
    m_placedBeforeShown.reset();
}

void Form::Show()
{
    Load();
    if (m_unloaded)
        return;
    setAttribute(Qt::WA_DeleteOnClose);
    keepPlacement();
    show();
    activateWindow();
}

void Form::ShowModal()
{
    Load();
    if (m_unloaded)
        return;
    setWindowModality(Qt::ApplicationModal);
    keepPlacement();
    show();
    activateWindow();
    if (m_unloaded)
        return;
    QEventLoop loop;
    m_modalLoop = &loop;
    QPointer<Form> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (self)
        m_modalLoop = nullptr;
    // The keyboard goes back to the window below, where its focus was: a window manager may
    // leave no window active, or pick another one, once this one is gone.
    if (self)
        hide();
    QWidget *below = self && parentWidget() ? parentWidget()->window() : nullptr;
    if (below && below->isVisible())
        below->activateWindow();
}

void Form::Unload()
{
    if (m_unloading || m_unloaded)
        return;
    close();
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange && titleBarDrawnByQt(this)) {
        // A window of a fixed size grows for a caption it did not reserve; one the user sizes
        // is left as it is.
        if (!m_clientTwips.isEmpty() && minimumWidth() == maximumWidth() &&
            width() < widthForCaptions())
            fitToClient();
        // The title bar shows the new caption with the next frame, which nothing else may draw.
        if (isVisible())
            update();
    }
    if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized))
        return;
    // No window here has a minimise box, yet some window managers minimise any window from
    // their own menus. Minimised, a window without a taskbar entry could not be found again, and
    // a modal one would leave the window below locked: it comes straight back instead.
    QTimer::singleShot(0, this, [this] {
        if (!(windowState() & Qt::WindowMinimized) || m_unloading || m_unloaded)
            return;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        activateWindow();
    });
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_unloading || m_unloaded)
        return;
    m_unloading = true;
    Form_Unload();
    m_unloaded = true;
    Q_EMIT unloaded();
    if (m_modalLoop)
        m_modalLoop->exit();
}
