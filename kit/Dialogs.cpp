#include "kit/Dialogs.h"

#include "base/Product.h"
#include "kit/Fonts.h"
#include "kit/Units.h"
#include "platform/Services.h"
#include "platform/X11Window.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace Dialogs {

namespace {

// The program's own look, which the toolkit's stock dialogs would not have: the windows' font,
// and plain buttons, without the desktop's stock icons, as large as the other windows' and
// wider where their text needs it.
// Over an enlarged window (the classroom screen's) a dialog is enlarged as much.
double scaleOver(const QWidget *dialog)
{
    return dialog->parentWidget() ? Units::scaleOf(dialog->parentWidget()) : 1.0;
}

void lookPlain(QPushButton *button, double scale)
{
    if (scale == 1.0) {
        Dialogs::lookPlain(button);
        return;
    }
    button->setIcon(QIcon());
    button->setMinimumWidth(int(std::lround(ButtonSize.width() * scale)));
    button->setFixedHeight(int(std::lround(ButtonSize.height() * scale)));
}

void lookOurs(QWidget *dialog)
{
    const double scale = scaleOver(dialog);
    QFont font = Fonts::font("MS Sans Serif", 8);
    if (scale != 1.0)
        font.setPointSizeF(font.pointSizeF() * scale);
    dialog->setFont(font);
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        lookPlain(button, scale);
}

// Every caption of the program stands one blank from the title bar's edge.
QString captionOf(const QString &caption)
{
    return caption.startsWith(QLatin1Char(' ')) ? caption : QLatin1Char(' ') + caption;
}

// A dialog that puts itself over the middle of its owner when it is shown, by its outer size,
// once its own layout has fixed its size and before it is mapped.
template <class Base> class Owned : public Base
{
public:
    explicit Owned(QWidget *owner) : Base(owner) { makeOurs(); }

protected:
    void showEvent(QShowEvent *event) override
    {
        // Before the dialog settles its size, which follows its font and its buttons.
        lookOurs(this);
        Base::showEvent(event);
        // The frame depends on what the window is and on whether its size is fixed, which a
        // message box settles only now.
        m_frame = X11Window::frameExtents(this, true);
        placeOverOwner();
    }

private:
    void makeOurs()
    {
        // A fixed dialog border with a close box alone, as every window of the program has.
        this->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint);
        // What the window manager is told before the window maps.
        this->winId();
        X11Window::setSkipTaskbar(this);
        X11Window::offerOnlyClosing(this);
    }

    void placeOverOwner()
    {
        const QWidget *owner = this->parentWidget() ? this->parentWidget()->window() : nullptr;
        const QScreen *screen = owner ? owner->screen() : this->screen();
        if (!screen)
            return;
        const QRect room = screen->availableGeometry();
        QRect over = owner && owner->isVisible() ? owner->frameGeometry() : room;
        // A frame is never smaller than what it frames: a window manager that has not yet
        // said where the owner's frame is (openbox, for a window filling the screen) leaves a
        // frame of a pixel.
        if (owner && owner->isVisible() &&
            (over.width() < owner->width() || over.height() < owner->height()))
            over = owner->geometry();
        const QSize outer = this->geometry().marginsAdded(m_frame).size();
        QPoint at(over.x() + (over.width() - outer.width()) / 2,
                  over.y() + (over.height() - outer.height()) / 2);
        // Wholly on the screen, title bar first, even over an owner that is partly off it.
        at.setX(qMax(room.left(), qMin(at.x(), room.right() + 1 - outer.width())));
        at.setY(qMax(room.top(), qMin(at.y(), room.bottom() + 1 - outer.height())));
        this->move(at + QPoint(m_frame.left(), m_frame.top()));
    }

    QMargins m_frame;
};

// Paths and names from outside are shown as they are written, whatever characters they hold.
void showAsPlainText(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    const QList<QLabel *> labels = box.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (!label->text().isEmpty())
            label->setTextFormat(Qt::PlainText);
    }
}

} // namespace

QWidget *ownerOf(QWidget *from)
{
    return from ? from->window() : QApplication::activeWindow();
}

namespace {

// A question of two answers, asked over `owner`: `yesText` in `yesRole`, and `noText` (Cancel when
// empty); Enter answers yes when `yesByDefault`, no otherwise, and Esc always answers no.
bool question(QWidget *owner, const QString &caption, const QString &text, const QString &detail,
              const QString &yesText, QMessageBox::ButtonRole yesRole, const QString &noText,
              bool yesByDefault)
{
    Owned<QMessageBox> box(ownerOf(owner));
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(captionOf(caption));
    box.setText(text);
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    QPushButton *yes = box.addButton(yesText, yesRole);
    QPushButton *no = noText.isEmpty() ? box.addButton(QMessageBox::Cancel)
                                       : box.addButton(noText, QMessageBox::NoRole);
    box.setDefaultButton(yesByDefault ? yes : no);
    box.setEscapeButton(no);
    showAsPlainText(box);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace

bool confirm(QWidget *owner, const QString &caption, const QString &text, const QString &detail,
             const QString &yesText)
{
    return question(owner, caption, text, detail, yesText, QMessageBox::DestructiveRole, QString(),
                    false);
}

bool ask(QWidget *owner, const QString &caption, const QString &text, const QString &yesText,
         const QString &noText)
{
    return question(owner, caption, text, QString(), yesText, QMessageBox::YesRole, noText, false);
}

bool offer(QWidget *owner, const QString &caption, const QString &text, const QString &detail,
           const QString &yesText)
{
    return question(owner, caption, text, detail, yesText, QMessageBox::AcceptRole, QString(),
                    true);
}

void tell(QWidget *owner, const QString &caption, const QString &text)
{
    Owned<QMessageBox> box(ownerOf(owner));
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(captionOf(caption));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    showAsPlainText(box);
    box.exec();
}

void say(QWidget *owner, const QString &caption, const QString &text)
{
    auto *box = new Owned<QMessageBox>(ownerOf(owner));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(captionOf(caption));
    box->setText(text);
    box->setStandardButtons(QMessageBox::Ok);
    showAsPlainText(*box);
    // The name or address is there to be copied into another program.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Without a loop of its own: the caller goes on, and the owner waits while it is open.
    box->open();
}

QString saveFileName(QWidget *owner, const QString &caption, const QString &folder,
                     const QString &fileName, const QString &filter, const QString &suffix)
{
    Owned<QFileDialog> dialog(ownerOf(owner));
    // The desktop's own dialog would be a window of another program's making.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(captionOf(caption));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(folder);
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString openFileName(QWidget *owner, const QString &caption, const QString &folder,
                     const QString &filter)
{
    Owned<QFileDialog> dialog(ownerOf(owner));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(captionOf(caption));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

namespace {

// Keeps a plain button wide enough for its text whenever its font or style changes.
class PlainWidth : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Show:
            fitPlain(static_cast<QPushButton *>(watched));
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void fitPlain(QPushButton *button)
{
    QString text = button->text();
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // The border is drawn a pixel inside the button's edge and is a pixel wide.
    constexpr int Border = 2;
    const int needed = button->fontMetrics().horizontalAdvance(text) + 2 * (TextPadding + Border);
    button->setMinimumWidth(std::max(ButtonSize.width(), needed));
}

void lookPlain(QPushButton *button)
{
    button->setIcon(QIcon());
    button->setFixedHeight(ButtonSize.height());
    fitPlain(button);
    if (!button->findChild<PlainWidth *>(QString(), Qt::FindDirectChildrenOnly))
        button->installEventFilter(new PlainWidth(button));
}

void openWithDesktop(QWidget *owner, const QUrl &url, const QString &byHand)
{
    QPointer<QWidget> asker(owner);
    services().openWithDesktop(url, [asker, byHand] {
        // Shown without a loop of its own: the report may arrive in the middle of anything.
        say(asker, QStringLiteral(" ") + QLatin1String(Product::Name), byHand);
    });
}

} // namespace Dialogs
