#include "app/frmSplash.h"

#include "app/Application.h"
#include "app/frmMain.h"
#include "base/Learner.h"
#include "base/Product.h"
#include "effects/FXCode.h"
#include "kit/Fonts.h"
#include "kit/Label.h"
#include "kit/Pictures.h"
#include "kit/Timer.h"
#include "kit/Units.h"
#include "learners/Learners.h"
#include "learners/frmWhoIsLearning.h"
#include "settings/LearnerList.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

frmSplash::frmSplash(QWidget *owner) : Form(owner, Kind::Borderless)
{
    setSkipTaskbar(true);
    setWindowTitle(QLatin1String(Product::Name));
    setClientSize(6744, 4920);
    QWidget *area = client();

    Image1 = new QLabel(area);
    Units::place(Image1, 360, 360, 1920, 1440);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setAccessibleName(tr("An open Bible on a desk"));
    Pictures::setWhenPainted(Image1, QStringLiteral("splash"));

    lblVersion = new Label(area);
    lblVersion->setFontTo(Fonts::font("Arial", 10.8));
    lblVersion->setForeColor(Units::Blue);
    lblVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblVersion->setBounds(3760, 1440, 1572, 252);

    lblQuote = new Label(area, tr("Man does not live on bread alone, but on every "
                                  "word that comes from the mouth of God - Matt 4:4"));
    lblQuote->setFontTo(Fonts::font("Arial", 12));
    lblQuote->setForeColor(Units::Black);
    lblQuote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblQuote->setWordWrap(true);
    lblQuote->setBounds(432, 2220, 5892, 612);

    SplashTimer = new Timer(this, 1000, [this] { SplashTimer_Timer(); });
}

void frmSplash::Form_Load()
{
    FXCode::PrintEmbossed(*this, QLatin1String(Product::Name), 2780, 600);
    lblVersion->setCaption(tr("Version %1").arg(QLatin1String(Product::Version)));
}

void frmSplash::SetupSplashType()
{
    Load();
    // The layout is drawn taller than the splash shows; the lower part is cut off.
    setHeight(Height() - 672);
    SplashTimer->setEnabled(true);
    CentreOnScreen();
    // Once the splash is on the screen, the main window is made ready behind it, so that it
    // follows the splash's second at once. It loads only when it is shown.
    QTimer::singleShot(250, this, &frmSplash::prepareMainWindow);
}

void frmSplash::prepareMainWindow()
{
    if (m_main || IsUnloading())
        return;
    Application::setProgramIcon();
    m_main = new frmMain;
}

void frmSplash::SplashTimer_Timer()
{
    // A tick that arrives while the splash is already going must not open a second main window.
    if (IsUnloading())
        return;
    prepareMainWindow();
    frmMain *main = m_main;
    m_main = nullptr;
    const LearnerList::List list = LearnerList::read();
    if (list.learners.size() >= 2) {
        // Asked between the splash and the main window. The question is shown before the splash
        // goes, so that the program always has a window; left without an answer, it is the last
        // window and the program ends with it.
        QPointer<frmMain> waiting = main;
        auto *who = new frmWhoIsLearning(nullptr, true, [waiting](const QString &id) {
            if (!waiting)
                return;
            if (id.isEmpty())
                delete waiting.data();
            else
                waiting->Show();
        });
        who->Show();
        Unload();
        return;
    }
    // One learner: the first, whose files are the program's own, and no question.
    Learners::use(QLatin1String(Learner::First));
    main->Show();
    Unload();
}

void frmSplash::Form_Unload()
{
    SplashTimer->setEnabled(false);
    // A main window made ready but never shown goes with the splash.
    delete m_main;
}
