#include "app/frmMain.h"

#include "app/frmAbout.h"
#include "app/frmSupport.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Product.h"
#include "platform/Services.h"
#include "platform/Units.h"
#include "quiz/Board.h"
#include "quiz/Catalogue.h"
#include "quiz/Game.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

using namespace Game;

namespace {

const QString SettingsSection = QStringLiteral("Settings");

QAction *checkItem(QMenu *menu, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setCheckable(true);
    return item;
}

} // namespace

frmMain::frmMain(QWidget *owner) : Form(owner, Kind::Window)
{
    setSkipTaskbar(true);
    setWindowTitle(QStringLiteral(" ") + QLatin1String(Product::Name));

    menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuExit = mnuFile->addAction(QStringLiteral("&Exit"));
    mnuOptions = menuBar->addMenu(QStringLiteral("&Options"));
    mnuSound = mnuOptions->addMenu(QStringLiteral("&Sound"));
    mnuSoundOn = checkItem(mnuSound, QStringLiteral("Sound O&n"));
    mnuSoundOff = checkItem(mnuSound, QStringLiteral("Sound O&ff"));
    mnbuTimer = mnuOptions->addMenu(QStringLiteral("&Timer"));
    mnuTimerOn = checkItem(mnbuTimer, QStringLiteral("Timer O&n"));
    mnuTimerOff = checkItem(mnbuTimer, QStringLiteral("Timer O&ff"));
    mnuScore = mnuOptions->addMenu(QStringLiteral("S&core"));
    mnuScoreOn = checkItem(mnuScore, QStringLiteral("Score O&n"));
    mnuScoreOff = checkItem(mnuScore, QStringLiteral("Score O&ff"));
    mnuHelp = menuBar->addMenu(QStringLiteral("&Help"));
    mnuContents = mnuHelp->addAction(QStringLiteral("&Contents..."));
    mnuSupport = mnuHelp->addAction(QStringLiteral("&Support..."));
    mnuDash = mnuHelp->addSeparator();
    mnu_About = mnuHelp->addAction(QStringLiteral("&About..."));
    setMenuBar(menuBar);
    setClientSize(5748, 4116);

    QWidget *area = client();
    area->setFont(Fonts::font("MS Sans Serif", 8));

    lblTitle = new Label(area, QStringLiteral("Select a Topic to Learn or Quiz"));
    lblTitle->setFontTo(Fonts::font("Arial", 13.8, true));
    lblTitle->setForeColor(Units::Blue);
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitle->setBounds(792, 204, 4116, 324);
    lblTitle->setAutoSize(true);

    auto button = [area](const char *caption, int left, int top, int width, int height) {
        auto *b = new QPushButton(QString::fromLatin1(caption), area);
        b->setAutoDefault(false);
        Units::place(b, left, top, width, height);
        return b;
    };
    // Created in tab order: New Testament column first, then Old Testament, then Exit.
    cmdNTBooks = button("New Testament Books", 3060, 816, 2140, 492);
    cmdNTEvents = button("New Testament Events", 3060, 1656, 2140, 492);
    cmdChrist = button("Life of Christ Events", 3060, 2556, 2140, 492);
    cmdOTBooks = button("Old Testament Books", 492, 816, 2140, 492);
    cmdOTEvents = button("Old Testament Events", 492, 1656, 2140, 492);
    cmdOTPeople = button("Old Testament People", 492, 2556, 2140, 492);
    cmdQuit = button("Exit", 2352, 3348, 1032, 372);
    setTabOrder(cmdNTBooks, cmdNTEvents);
    setTabOrder(cmdNTEvents, cmdChrist);
    setTabOrder(cmdChrist, cmdOTBooks);
    setTabOrder(cmdOTBooks, cmdOTEvents);
    setTabOrder(cmdOTEvents, cmdOTPeople);
    setTabOrder(cmdOTPeople, cmdQuit);

    connect(cmdOTBooks, &QPushButton::clicked, this, &frmMain::cmdOTBooks_Click);
    connect(cmdNTBooks, &QPushButton::clicked, this, &frmMain::cmdNTBooks_Click);
    connect(cmdOTEvents, &QPushButton::clicked, this, &frmMain::cmdOTEvents_Click);
    connect(cmdNTEvents, &QPushButton::clicked, this, &frmMain::cmdNTEvents_Click);
    connect(cmdOTPeople, &QPushButton::clicked, this, &frmMain::cmdOTPeople_Click);
    connect(cmdChrist, &QPushButton::clicked, this, &frmMain::cmdChrist_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &frmMain::cmdQuit_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(mnuSoundOn, &QAction::triggered, this, &frmMain::mnuSoundOn_Click);
    connect(mnuSoundOff, &QAction::triggered, this, &frmMain::mnuSoundOff_Click);
    connect(mnuTimerOn, &QAction::triggered, this, &frmMain::mnuTimerOn_Click);
    connect(mnuTimerOff, &QAction::triggered, this, &frmMain::mnuTimerOff_Click);
    connect(mnuScoreOn, &QAction::triggered, this, &frmMain::mnuScoreOn_Click);
    connect(mnuScoreOff, &QAction::triggered, this, &frmMain::mnuScoreOff_Click);
    connect(mnuContents, &QAction::triggered, this, &frmMain::mnuContents_Click);
    connect(mnuSupport, &QAction::triggered, this, &frmMain::mnuSupport_Click);
    connect(mnu_About, &QAction::triggered, this, &frmMain::mnu_About_Click);

    cmdNTBooks->setFocus();
}

void frmMain::Form_Load()
{
    CentreOnScreen();
    for (QPushButton *b :
         {cmdOTBooks, cmdNTBooks, cmdOTEvents, cmdNTEvents, cmdOTPeople, cmdChrist, cmdQuit}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    GetRegSettings();
    showChecks();
}

void frmMain::GetRegSettings()
{
    // The first option whose text does not convert ends the reading: it and the options after
    // it keep the values they had.
    for (auto [key, flag] :
         {std::pair{"Sound Option", &gSoundOn}, std::pair{"Timer Option", &gTimerOn},
          std::pair{"Score Option", &gScoreOn}}) {
        const std::optional<bool> on =
            parseOptionText(ReadSetting(SettingsSection, QLatin1String(key), optionText(true)));
        if (!on)
            return;
        *flag = *on;
    }
}

void frmMain::showChecks()
{
    mnuSoundOn->setChecked(gSoundOn);
    mnuSoundOff->setChecked(!gSoundOn);
    mnuTimerOn->setChecked(gTimerOn);
    mnuTimerOff->setChecked(!gTimerOn);
    mnuScoreOn->setChecked(gScoreOn);
    mnuScoreOff->setChecked(!gScoreOn);
}

void frmMain::launchTopic(const char *key)
{
    const Catalogue::Topic *topic = Catalogue::find(QLatin1String(key));
    gTopic = QLatin1String(topic->key);
    gPointsPerRight = topic->pointsPerRight;
    if (topic->board == Catalogue::BoardKind::OldTestamentBooks)
        showModalWindow<frmOT>(this);
    else
        showModalWindow<frmNT>(this);
}

void frmMain::cmdOTBooks_Click()
{
    launchTopic("OT Books");
}

void frmMain::cmdNTBooks_Click()
{
    launchTopic("NT Books");
}

void frmMain::cmdOTEvents_Click()
{
    launchTopic("OT Events");
}

void frmMain::cmdNTEvents_Click()
{
    launchTopic("NT Events");
}

void frmMain::cmdOTPeople_Click()
{
    launchTopic("OT People");
}

void frmMain::cmdChrist_Click()
{
    launchTopic("Christ Life");
}

void frmMain::cmdQuit_Click()
{
    // One save for all five, so that leaving replaces the file once. A save the disk refuses
    // is skipped: leaving the program must still work.
    WriteSettings(SettingsSection,
                  {{QStringLiteral("Version"), QLatin1String(Product::Version)},
                   {QStringLiteral("App Path"),
                    QDir::toNativeSeparators(QCoreApplication::applicationDirPath())},
                   {QStringLiteral("Sound Option"), optionText(gSoundOn)},
                   {QStringLiteral("Timer Option"), optionText(gTimerOn)},
                   {QStringLiteral("Score Option"), optionText(gScoreOn)}});
    Unload();
}

void frmMain::mnuExit_Click()
{
    cmdQuit_Click();
}

void frmMain::Form_Unload()
{
    cmdQuit_Click();
}

void frmMain::mnuSoundOn_Click()
{
    mnuSoundOn->setChecked(true);
    mnuSoundOff->setChecked(false);
    gSoundOn = true;
}

void frmMain::mnuSoundOff_Click()
{
    mnuSoundOn->setChecked(false);
    mnuSoundOff->setChecked(true);
    gSoundOn = false;
}

void frmMain::mnuTimerOn_Click()
{
    mnuTimerOn->setChecked(true);
    mnuTimerOff->setChecked(false);
    gTimerOn = true;
}

void frmMain::mnuTimerOff_Click()
{
    mnuTimerOn->setChecked(false);
    mnuTimerOff->setChecked(true);
    gTimerOn = false;
}

void frmMain::mnuScoreOn_Click()
{
    mnuScoreOn->setChecked(true);
    mnuScoreOff->setChecked(false);
    gScoreOn = true;
}

void frmMain::mnuScoreOff_Click()
{
    mnuScoreOn->setChecked(false);
    mnuScoreOff->setChecked(true);
    gScoreOn = false;
}

void frmMain::mnuContents_Click()
{
    // The help file is looked for by name in the current folder; without it nothing happens.
    const QFileInfo help{QLatin1String(Product::HelpFile)};
    if (!help.isFile())
        return;
    // The desktop takes a .hlp file for the old Windows help format, not for the web page it
    // is, so it gets an .html copy; when no copy can be written it is offered the file itself.
    QString page = help.absoluteFilePath();
    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cacheFolder.isEmpty() && QDir().mkpath(cacheFolder)) {
        const QString copy =
            QDir(cacheFolder).filePath(QLatin1String(Product::Name) + QStringLiteral(".html"));
        QFile::remove(copy);
        if (QFile::copy(help.absoluteFilePath(), copy))
            page = copy;
    }
    services().openWithDesktop(QUrl::fromLocalFile(page));
}

void frmMain::mnuSupport_Click()
{
    showModalWindow<frmSupport>(this);
}

void frmMain::mnu_About_Click()
{
    showModalWindow<frmAbout>(this);
}
