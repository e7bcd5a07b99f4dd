#include "app/frmAbout.h"

#include "base/Product.h"
#include "kit/Fonts.h"
#include "kit/Label.h"
#include "kit/Units.h"

#include <QFrame>
#include <QPushButton>

namespace {

Label *centredLabel(QWidget *parent, const QString &caption, quint32 colour)
{
    auto *label = new Label(parent, caption);
    label->setForeColor(colour);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget *owner) : Form(owner, Kind::Dialog)
{
    setSkipTaskbar(true);
    setWindowTitle(tr(" About"));
    setClientSize(5628, 4428);
    QWidget *area = client();
    area->setFont(Fonts::font("MS Sans Serif", 8));

    // Created first, so it is first in the tab order.
    cmdOK = new QPushButton(tr("OK"), area);
    Units::place(cmdOK, 2280, 3840, 1095, 375);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    // OK is both the default and the cancel button: Enter and Esc press it from anywhere.
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);

    lblApplication = centredLabel(area, {}, Units::Blue);
    lblApplication->setFontTo(Fonts::font("Arial", 16.2));
    lblApplication->setBounds(1620, 240, 2412, 384);
    lblApplication->setAutoSize(true);

    lblQuote = centredLabel(area, tr("\"To help you to learn the Word of God\""), Units::Black);
    lblQuote->setBounds(840, 720, 3852, 252);

    // A line from (480, 1200) to (5160, 1200), one pixel wide in the window's text colour.
    linSeparator = new QFrame(area);
    linSeparator->setFrameShape(QFrame::HLine);
    linSeparator->setFrameShadow(QFrame::Plain);
    linSeparator->setLineWidth(1);
    linSeparator->setGeometry(Units::toPixels(480), Units::toPixels(1200),
                              Units::toPixels(5160) - Units::toPixels(480), 1);

    lblVersion = centredLabel(area, {}, Units::Black);
    lblVersion->setBounds(1440, 2880, 2892, 252);

    cmdOK->setFocus();
}

void frmAbout::Form_Load()
{
    CentreOnScreen();
    lblApplication->setCaption(QLatin1String(Product::Name));
    lblVersion->setCaption(tr("Version %1 for Windows 95/98").arg(QLatin1String(Product::Version)));
}

void frmAbout::cmdOK_Click()
{
    Unload();
}
