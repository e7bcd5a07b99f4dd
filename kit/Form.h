#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>

class QEventLoop;
class QMenuBar;
class QPushButton;
class Surface;

// A window as this program's layouts describe it: sizes and positions in twips, an outer
// Width and Height, centring on the screen, Form_Load once when loaded, modeless or modal
// showing, and Form_Unload on every unload. A window is made for one showing: Unload closes it
// and it is destroyed afterwards (Form_Terminate is the destructor).
class Form : public QWidget
{
    Q_OBJECT
public:
    enum class Kind
    {
        Window, // a main window of its own
        Dialog, // fixed dialog border, close box only, above the window that showed it
        Borderless,
    };

    explicit Form(QWidget *owner = nullptr, Kind kind = Kind::Dialog);
    ~Form() override;

    void Load();
    // Shows the window and returns at once; the window deletes itself when unloaded.
    void Show();
    // Shows the window modally and returns once it has been unloaded. The caller owns it.
    void ShowModal();
    // Closes the window; a request while it is already closing is ignored.
    void Unload();

    bool IsLoaded() const { return m_loaded; }
    bool IsUnloading() const { return m_unloading; }

    // The window's rectangle on the screen in pixels, frame included, also before it is shown.
    QRect outerGeometry() const;

    // Outer size and position in twips, borders included.
    int Width() const;
    int Height() const;
    int Left() const;
    int Top() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setHeight(int twips);

    void setClientSize(int widthTwips, int heightTwips);
    QSize clientSizeTwips() const { return m_clientTwips; }

    // A caption the window will show later, besides the one it has: where the program draws its
    // own title bar, the window is made wide enough for every caption it shows, whole.
    void reserveCaption(const QString &caption);

    // Puts the window in the middle of the screen by the program's centring rule.
    void CentreOnScreen();

    // How many times its layout the window is drawn: its controls, their fonts and its client
    // area, all together; twips read and set on it and its controls stay the layout's. 1 leaves
    // the window exactly as laid out. A window shown over an enlarged one is enlarged alike.
    double scale() const { return m_scale; }
    void setScale(double scale);
    // Colours chosen for a picture read from afar (a projector's): texts of the strongest
    // contrast. Taken over by the windows shown over this one, as the scale is.
    bool strongColours() const { return m_strongColours; }
    void setStrongColours(bool on) { m_strongColours = on; }
    // The window covers `area` (screen pixels), its layout in the middle of it; centring puts
    // it there. Nothing: the window is as large as its layout.
    void setCoveredArea(std::optional<QRect> area);
    std::optional<QRect> coveredArea() const { return m_coveredArea; }

    QWidget *client() const;
    Surface *surface() const { return m_surface; }
    void setMenuBar(QMenuBar *menuBar);

    // Drawing on the window, as text is printed on it.
    enum ScaleModes
    {
        Twips = 1,
        Pixels = 3
    };
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 colour);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 colour) { m_foreColor = colour; }
    int ScaleMode() const { return m_scaleMode; }
    void setScaleMode(int mode) { m_scaleMode = mode; }
    // The font that Print uses; the controls keep their own.
    QFont printFont() const { return m_printFont; }
    void setPrintFont(const QFont &font) { m_printFont = font; }
    double CurrentX = 0;
    double CurrentY = 0;
    void Print(const QString &text);

    // Asks the window manager to keep this window off the taskbar.
    void setSkipTaskbar(bool skip) { m_skipTaskbar = skip; }

    // The keys a dialog gives its buttons. Enter and keypad Enter press the focused button when
    // the focus is on a button of this window and the window lets them, else the default button
    // wherever the focus is; Esc presses the cancel button. A window that declares none of
    // these leaves Enter and Esc to its controls, as a main window does.
    void setDefaultButton(QPushButton *button);
    void setCancelButton(QPushButton *button);
    void setEnterPressesFocusedButton(bool on) { m_enterPressesFocusedButton = on; }
    QPushButton *defaultButton() const;
    QPushButton *cancelButton() const;
    // The button `key` presses in this window, or nullptr when the key is left to the controls.
    QPushButton *buttonForKey(const QKeyEvent &key) const;

    // Creates a window of type W, shows it modally over `owner` and destroys it when it has
    // been unloaded.
    template <class W, class... Arguments>
    static void showModalWindow(QWidget *owner, Arguments &&...arguments)
    {
        QPointer<W> window = new W(owner, std::forward<Arguments>(arguments)...);
        window->ShowModal();
        delete window.data();
    }

Q_SIGNALS:
    void unloaded();

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Enter and Esc reach the window when the focused control has no use for them.
    void keyPressEvent(QKeyEvent *event) override;

private:
    double scaleToPixels(double value) const;
    void prepareNativeWindow();
    void fitToClient();
    int widthForCaptions() const;
    void moveOuterTo(QPoint topLeft);
    void keepPlacement();
    void scaleControls();

    Surface *m_surface = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QSize m_clientTwips;
    QStringList m_reservedCaptions;
    QMargins m_frameExtents;
    std::optional<QPoint> m_placedBeforeShown;
    QEventLoop *m_modalLoop = nullptr;
    bool m_loaded = false;
    bool m_unloading = false;
    bool m_unloaded = false;
    bool m_skipTaskbar = false;
    bool m_enterPressesFocusedButton = false;
    QPointer<QPushButton> m_defaultButton;
    QPointer<QPushButton> m_cancelButton;
    quint32 m_backColor = 0x8000000F;
    quint32 m_foreColor = 0x80000008;
    int m_scaleMode = Twips;
    QFont m_printFont;
    double m_scale = 1.0;
    bool m_strongColours = false;
    std::optional<QRect> m_coveredArea;
};
