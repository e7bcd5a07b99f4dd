#include "app/frmSupport.h"

#include "base/Product.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/HandCursor.h"
#include "kit/Label.h"
#include "kit/Units.h"
#include "platform/Services.h"

#include <QFocusFrame>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {

Label *linkLabel(QWidget *parent, const QString &caption)
{
    auto *label = new Label(parent, caption);
    label->setFontTo(Fonts::font("MS Sans Serif", 7.8, false, true));
    label->setForeColor(Units::Blue);
    label->setCursor(handCursor());
    return label;
}

Label *noteLabel(QWidget *parent, const QString &caption)
{
    auto *label = new Label(parent, caption);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// The address is set when the program is built and may be longer than its box was drawn for:
// the box then grows evenly to both sides, so all of it shows and stays where it was centred.
void fitAboutItsCentre(Label *label)
{
    const int needed = Units::toTwips(label->fontMetrics().horizontalAdvance(label->text()) + 2);
    if (needed > label->Width()) {
        label->setBounds(label->Left() - (needed - label->Width()) / 2, label->Top(), needed,
                         label->Height());
    }
}

// "https://host/" is shown as "host/": the address a reader would type.
QString withoutScheme(const QString &address)
{
    const qsizetype schemeEnd = address.indexOf(QLatin1String("://"));
    return schemeEnd < 0 ? address : address.mid(schemeEnd + 3);
}

} // namespace

frmSupport::frmSupport(QWidget *owner) : Form(owner, Kind::Dialog)
{
    setWindowTitle(tr(" Support"));
    setClientSize(4704, 4488);
    QWidget *area = client();
    area->setFont(Fonts::font("MS Sans Serif", 8));

    // Created first, so it is first in the tab order and has the focus when the window opens.
    cmdOK = new QPushButton(tr("OK"), area);
    Units::place(cmdOK, 1860, 3840, 972, 372);
    connect(cmdOK, &QPushButton::clicked, this, &frmSupport::cmdOK_Click);
    // No button here is the default or the cancel one, yet Enter presses the button that has the
    // focus, as it does in the dialogs of the desktop.
    setEnterPressesFocusedButton(true);

    lblApplication = new Label(area);
    lblApplication->setFontTo(Fonts::font("Arial", 16.2));
    lblApplication->setForeColor(Units::Red);
    lblApplication->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblApplication->setBounds(1140, 360, 2412, 384);
    lblApplication->setAutoSize(true);

    lblEmailtxt = noteLabel(area, tr("For technical support, to provide comments or "
                                     "suggestions, or to report defects please send "
                                     "e-mail to the following address:"));
    lblEmailtxt->setBounds(672, 900, 3372, 612);

    lblEmail = linkLabel(area, QLatin1String(Product::SupportEmail));
    lblEmail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblEmail->setBounds(1500, 1512, 1716, 252);
    fitAboutItsCentre(lblEmail);

    fraLine = new QFrame(area);
    fraLine->setFrameShape(QFrame::HLine);
    fraLine->setFrameShadow(QFrame::Sunken);
    Units::place(fraLine, 252, 1920, 4212, 144);

    fraWeb = new QFrame(area);
    fraWeb->setFrameShape(QFrame::Box);
    fraWeb->setFrameShadow(QFrame::Sunken);
    Units::place(fraWeb, 360, 2292, 3972, 1212);

    lblWebtxt = noteLabel(fraWeb, tr("Visit the %1 home page for news and the latest "
                                     "upgrades:")
                                      .arg(QLatin1String(Product::Name)));
    lblWebtxt->setBounds(276, 324, 3444, 420);

    lblWeb = linkLabel(fraWeb, tr("%1 Home Page").arg(QLatin1String(Product::Name)));
    lblWeb->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblWeb->setToolTip(withoutScheme(QLatin1String(Product::HomePage)));
    lblWeb->setBounds(936, 744, 2100, 192);
    lblWeb->setAutoSize(true);

    lblWeb->installEventFilter(this);
    lblEmail->installEventFilter(this);

    // The links can be reached with Tab after OK and opened with Enter or Space; a focus frame
    // shows which one has the focus, since a label draws none of its own.
    lblEmail->setAccessibleDescription(tr("Writes an e-mail to technical support"));
    lblWeb->setAccessibleDescription(tr("Opens the home page"));
    for (Label *link : {lblEmail, lblWeb})
        link->setFocusPolicy(Qt::TabFocus);
    auto *focusFrame = new QFocusFrame(area);
    // In the colour that marks the focused button.
    QPalette framePalette = focusFrame->palette();
    framePalette.setColor(QPalette::WindowText, framePalette.color(QPalette::Highlight));
    focusFrame->setPalette(framePalette);
    cmdOK->setFocus();
}

void frmSupport::Form_Load()
{
    CentreOnScreen();
    lblApplication->setCaption(QLatin1String(Product::Name));
}

bool frmSupport::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lblWeb && watched != lblEmail)
        return Form::eventFilter(watched, event);
    auto *label = static_cast<QWidget *>(watched);
    const auto activate = [this, watched] {
        if (watched == lblWeb)
            lblWeb_Click();
        else
            lblEmail_Click();
    };
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The frame moves in beside the control it surrounds.
        if (auto *frame = findChild<QFocusFrame *>())
            frame->setWidget(event->type() == QEvent::FocusIn ? label : nullptr);
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                           key->key() == Qt::Key_Space;
        if (press && !(key->modifiers() & ~Qt::KeypadModifier)) {
            if (!key->isAutoRepeat())
                activate();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // A press that is dragged off the link and released elsewhere is no click.
        if (label->rect().contains(mouse->position().toPoint()))
            activate();
        return true;
    }
    return Form::eventFilter(watched, event);
}

void frmSupport::lblWeb_Click()
{
    const QString page = QLatin1String(Product::HomePage);
    Dialogs::openWithDesktop(this, QUrl(page),
                             tr("The desktop could not open the %1 home page.\n\nVisit it with a "
                                "web browser at:\n%2")
                                 .arg(QLatin1String(Product::Name), page));
}

void frmSupport::lblEmail_Click()
{
    const QString address = QLatin1String(Product::SupportEmail);
    Dialogs::openWithDesktop(this,
                             QUrl(QStringLiteral("mailto:") + address +
                                  QStringLiteral("?Subject=") + QLatin1String(Product::Name)),
                             tr("The desktop could not start an e-mail.\n\nWrite to:\n%1\nwith "
                                "the subject \"%2\".")
                                 .arg(address, QLatin1String(Product::Name)));
}

void frmSupport::cmdOK_Click()
{
    Unload();
}
