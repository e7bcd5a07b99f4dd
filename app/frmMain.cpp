// Past 400 lines: The main window's controls, menus and handlers, named as the program has always
// named them, one handler a control.

#include "app/frmMain.h"

#include "app/Language.h"
#include "app/frmAbout.h"
#include "app/frmLanguage.h"
#include "app/frmSupport.h"
#include "base/Learner.h"
#include "base/Product.h"
#include "classroom/ClassroomScreen.h"
#include "drill/frmChooseDrill.h"
#include "drill/frmSections.h"
#include "kit/Dialogs.h"
#include "kit/Fonts.h"
#include "kit/Label.h"
#include "kit/MenuBar.h"
#include "kit/Units.h"
#include "kit/Wrap.h"
#include "learners/ExportResults.h"
#include "learners/Learners.h"
#include "learners/frmLearners.h"
#include "learners/frmWhoIsLearning.h"
#include "listwindows/frmLists.h"
#include "platform/Services.h"
#include "play/Play.h"
#include "progress/frmClassProgress.h"
#include "progress/frmProgress.h"
#include "quiz/Board.h"
#include "quiz/BoardStage.h"
#include "quiz/Catalogue.h"
#include "quiz/GameState.h"
#include "settings/SettingsStore.h"
#include "worksheets/frmWorksheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <array>
#include <tuple>

using namespace Game;

namespace {

const QString SettingsSection = QStringLiteral("Settings");

// The three options as the settings file keeps them, in the order they are read and saved.
const std::array<std::pair<const char *, bool *>, 3> Options = {{
    {"Sound Option", &gSoundOn},
    {"Timer Option", &gTimerOn},
    {"Score Option", &gScoreOn},
}};

QAction *checkItem(QMenu *menu, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setCheckable(true);
    return item;
}

QPushButton *commandButton(QWidget *parent, const QString &caption, const QRect &twips)
{
    auto *b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    Units::place(b, twips.x(), twips.y(), twips.width(), twips.height());
    return b;
}

// Where each topic's button stands and what it calls, in tab order.
struct TopicButton
{
    Catalogue::TopicId topic;
    QPushButton *frmMain::*button;
    void (frmMain::*click)();
    int left;
    int top;
};

using Catalogue::TopicId;
constexpr TopicButton TopicButtons[] = {
    {TopicId::NtBooks, &frmMain::cmdNTBooks, &frmMain::cmdNTBooks_Click, 3060, 816},
    {TopicId::NtEvents, &frmMain::cmdNTEvents, &frmMain::cmdNTEvents_Click, 3060, 1656},
    {TopicId::ChristLife, &frmMain::cmdChrist, &frmMain::cmdChrist_Click, 3060, 2556},
    {TopicId::OtBooks, &frmMain::cmdOTBooks, &frmMain::cmdOTBooks_Click, 492, 816},
    {TopicId::OtEvents, &frmMain::cmdOTEvents, &frmMain::cmdOTEvents_Click, 492, 1656},
    {TopicId::OtPeople, &frmMain::cmdOTPeople, &frmMain::cmdOTPeople_Click, 492, 2556},
};

} // namespace

frmMain::frmMain(QWidget *owner) : Form(owner, Kind::Window)
{
    setSkipTaskbar(true);
    setWindowTitle(QStringLiteral(" ") + QLatin1String(Product::Name));

    menuBar = MenuBar::make(this);
    mnuFile = menuBar->addMenu(tr("&File"));
    mnuProgress = mnuFile->addAction(tr("&Progress..."));
    mnuClassProgress = mnuFile->addAction(tr("&Class Progress..."));
    mnuExportResults = mnuFile->addAction(tr("Export &My Results..."));
    mnuLearnersDash = mnuFile->addSeparator();
    mnuLearners = mnuFile->addAction(tr("&Learners..."));
    mnuChangeLearner = mnuFile->addAction(tr("C&hange Learner..."));
    mnuFileLists = mnuFile->addSeparator();
    mnuLists = mnuFile->addAction(tr("Lists of &Your Own..."));
    mnuWorksheet = mnuFile->addAction(tr("Print &Worksheet..."));
    mnuFileDash = mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(tr("&Exit"));
    addAdditions(mnuFile, mnuFileLists);
    mnuOptions = menuBar->addMenu(tr("&Options"));
    mnuSound = mnuOptions->addMenu(tr("&Sound"));
    mnuSoundOn = checkItem(mnuSound, tr("Sound O&n"));
    mnuSoundOff = checkItem(mnuSound, tr("Sound O&ff"));
    mnbuTimer = mnuOptions->addMenu(tr("&Timer"));
    mnuTimerOn = checkItem(mnbuTimer, tr("Timer O&n"));
    mnuTimerOff = checkItem(mnbuTimer, tr("Timer O&ff"));
    mnuScore = mnuOptions->addMenu(tr("S&core"));
    mnuScoreOn = checkItem(mnuScore, tr("Score O&n"));
    mnuScoreOff = checkItem(mnuScore, tr("Score O&ff"));
    mnuHelp = menuBar->addMenu(tr("&Help"));
    mnuContents = mnuHelp->addAction(tr("&Contents..."));
    mnuSupport = mnuHelp->addAction(tr("&Support..."));
    mnuLanguage = mnuHelp->addAction(tr("Switch Application &Language..."));
    mnuDash = mnuHelp->addSeparator();
    mnu_About = mnuHelp->addAction(tr("&About..."));
    // The program's own additions stand after the Parts' menus, at the end of the bar, which
    // keeps the Parts' three menus as its own.
    cmdClassroomMenu = new QToolButton(menuBar);
    cmdClassroomMenu->setText(tr("&Classroom"));
    cmdClassroomMenu->setAutoRaise(true);
    // A menu's title, not a stop on the way through the topic buttons.
    cmdClassroomMenu->setFocusPolicy(Qt::NoFocus);
    cmdClassroomMenu->setPopupMode(QToolButton::InstantPopup);
    cmdClassroomMenu->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    mnuClassroom = new QMenu(tr("&Classroom"), cmdClassroomMenu);
    cmdClassroomMenu->setMenu(mnuClassroom);
    menuBar->setCornerWidget(cmdClassroomMenu, Qt::TopRightCorner);
    mnuClassroomScreen = checkItem(mnuClassroom, tr("Classroom &Screen"));
    // F11, as desktops fill the screen with it; on the classroom screen it leaves again. The
    // window holds the item too, so that its key works while the menu is closed.
    mnuClassroomScreen->setShortcut(QKeySequence(Qt::Key_F11));
    addAction(mnuClassroomScreen);
    mnuUntimed = checkItem(mnuClassroom, tr("&Untimed Play"));
    setMenuBar(menuBar);
    setClientSize(5748, 4116);

    QWidget *area = client();
    area->setFont(Fonts::font("MS Sans Serif", 8));

    lblTitle = new Label(area, tr("Select a Topic to Learn or Quiz"));
    lblTitle->setFontTo(Fonts::font("Arial", 13.8, true));
    lblTitle->setForeColor(Units::Blue);
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitle->setBounds(792, 204, 4116, 324);
    lblTitle->setAutoSize(true);

    // Created in tab order: the New Testament column first, then the Old Testament one, then
    // Exit. The captions are the catalogue's.
    QPushButton *previous = nullptr;
    for (const TopicButton &row : TopicButtons) {
        const Catalogue::Topic &topic = Catalogue::topic(row.topic);
        QPushButton *b = commandButton(area, Catalogue::shown(topic.buttonCaption),
                                       {row.left, row.top, 2140, 492});
        connect(b, &QPushButton::clicked, this, row.click);
        this->*row.button = b;
        if (previous)
            setTabOrder(previous, b);
        previous = b;
    }
    cmdQuit = commandButton(area, tr("Exit"), {2352, 3348, 1032, 372});
    setTabOrder(previous, cmdQuit);
    connect(cmdQuit, &QPushButton::clicked, this, &frmMain::cmdQuit_Click);
    connect(mnuProgress, &QAction::triggered, this, &frmMain::mnuProgress_Click);
    connect(mnuClassProgress, &QAction::triggered, this, &frmMain::mnuClassProgress_Click);
    connect(mnuExportResults, &QAction::triggered, this, &frmMain::mnuExportResults_Click);
    connect(mnuLearners, &QAction::triggered, this, &frmMain::mnuLearners_Click);
    connect(mnuChangeLearner, &QAction::triggered, this, &frmMain::mnuChangeLearner_Click);
    connect(mnuLists, &QAction::triggered, this, &frmMain::mnuLists_Click);
    connect(mnuWorksheet, &QAction::triggered, this, &frmMain::mnuWorksheet_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(mnuSoundOn, &QAction::triggered, this, &frmMain::mnuSoundOn_Click);
    connect(mnuSoundOff, &QAction::triggered, this, &frmMain::mnuSoundOff_Click);
    connect(mnuTimerOn, &QAction::triggered, this, &frmMain::mnuTimerOn_Click);
    connect(mnuTimerOff, &QAction::triggered, this, &frmMain::mnuTimerOff_Click);
    connect(mnuScoreOn, &QAction::triggered, this, &frmMain::mnuScoreOn_Click);
    connect(mnuScoreOff, &QAction::triggered, this, &frmMain::mnuScoreOff_Click);
    connect(mnuContents, &QAction::triggered, this, &frmMain::mnuContents_Click);
    connect(mnuSupport, &QAction::triggered, this, &frmMain::mnuSupport_Click);
    connect(mnuLanguage, &QAction::triggered, this, &frmMain::mnuLanguage_Click);
    connect(mnu_About, &QAction::triggered, this, &frmMain::mnu_About_Click);
    connect(mnuUntimed, &QAction::triggered, this, &frmMain::mnuUntimed_Click);
    // Every board opened from here, a topic's or a list's, goes where the Classroom menu says.
    // Both choices are the room's of the moment: they hold until taken back, and are not kept
    // when the program ends.
    QPointer<frmMain> self(this);
    BoardStage::set([self](Board &board) {
        if (self && self->mnuClassroomScreen->isChecked())
            ClassroomScreen::show(board);
        else
            board.ShowModal();
    });
    // Enter and keypad Enter press the focused button, as Space does and as in every other window
    // of the program; no button is the default, so Enter does nothing elsewhere.
    setEnterPressesFocusedButton(true);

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
    // A topic's caption too wide for its button in some language takes two lines: the button
    // is tall enough for them.
    for (QPushButton *b :
         {cmdOTBooks, cmdNTBooks, cmdOTEvents, cmdNTEvents, cmdOTPeople, cmdChrist}) {
        QStyleOptionButton option;
        option.initFrom(b);
        const int room =
            b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width() -
            b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b);
        b->setText(wrapToTwoLines(b->text(), b->fontMetrics(), room));
    }
    GetRegSettings();
    showChecks();
    mnuUntimed->setChecked(gUntimed);
    showLearner();
    // A list file the program was started with is offered once the window is up, so that the
    // question stands over the window it belongs to.
    if (!startFile().isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            const QString path = std::exchange(startFile(), QString());
            // What was imported, or the list it was already, is shown chosen in the lists.
            const QString id = frmLists::importAfterConfirming(this, path);
            if (!id.isEmpty())
                showModalWindow<frmLists>(this, id);
        });
    }
}

QString &frmMain::startFile()
{
    static QString path;
    return path;
}

void frmMain::setStartArguments(const QStringList &arguments)
{
    // One argument, a file (as a file manager or a mail program hands it over); anything else
    // is no request of a learner's and is passed over in silence.
    if (arguments.size() == 2 && !arguments[1].startsWith(u'-') && !arguments[1].isEmpty())
        startFile() = arguments[1];
    else
        startFile().clear();
}

void frmMain::showLearner()
{
    // The caption names the learner once there is more than one; with one learner the window
    // is as it has always been. Changing the learner needs someone to change to.
    // One reading of the list for both.
    const LearnerList::List list = LearnerList::read();
    setWindowTitle(Learners::mainCaption(list));
    mnuChangeLearner->setEnabled(list.learners.size() >= 2);
}

void frmMain::GetRegSettings()
{
    // One read for all three. A store that cannot be read ends the reading at once, and the
    // first option whose text does not convert ends it there: it and the options after it keep
    // the values they had.
    const std::optional<QHash<QString, QString>> stored = ReadSettings(SettingsSection);
    if (!stored)
        return;
    for (auto [key, flag] : Options) {
        const std::optional<bool> on =
            parseOptionText(stored->value(QLatin1String(key), optionText(true)));
        if (!on)
            return;
        *flag = *on;
    }
}

void frmMain::showChecks()
{
    // Each pair of items works as a pair of radio items: exactly one of the two is checked.
    for (auto [on, off, flag] : {std::tuple{mnuSoundOn, mnuSoundOff, gSoundOn},
                                 std::tuple{mnuTimerOn, mnuTimerOff, gTimerOn},
                                 std::tuple{mnuScoreOn, mnuScoreOff, gScoreOn}}) {
        on->setChecked(flag);
        off->setChecked(!flag);
    }
}

void frmMain::switchOption(bool &flag, bool on)
{
    flag = on;
    showChecks();
}

void frmMain::launchTopic(Catalogue::TopicId id)
{
    Play::topic(this, id);
}

void frmMain::cmdOTBooks_Click()
{
    launchTopic(TopicId::OtBooks);
}

void frmMain::cmdNTBooks_Click()
{
    launchTopic(TopicId::NtBooks);
}

void frmMain::cmdOTEvents_Click()
{
    launchTopic(TopicId::OtEvents);
}

void frmMain::cmdNTEvents_Click()
{
    launchTopic(TopicId::NtEvents);
}

void frmMain::cmdOTPeople_Click()
{
    launchTopic(TopicId::OtPeople);
}

void frmMain::cmdChrist_Click()
{
    launchTopic(TopicId::ChristLife);
}

void frmMain::cmdQuit_Click()
{
    // One save for all five, so that leaving replaces the file once. A save the disk refuses
    // is skipped: leaving the program must still work. The close that follows calls this again
    // with the same values; they are not saved twice, so a busy store is waited for once.
    QList<std::pair<QString, QString>> values = {
        {QStringLiteral("Version"), QLatin1String(Product::Version)},
        {QStringLiteral("App Path"),
         QDir::toNativeSeparators(QCoreApplication::applicationDirPath())}};
    for (auto [key, flag] : Options)
        values.append({QLatin1String(key), optionText(*flag)});
    if (values != m_savedAtExit) {
        WriteSettings(SettingsSection, values);
        m_savedAtExit = values;
    }
    Unload();
}

void frmMain::mnuProgress_Click()
{
    showModalWindow<frmProgress>(this);
}

void frmMain::mnuLists_Click()
{
    showModalWindow<frmLists>(this);
}

void frmMain::mnuWorksheet_Click()
{
    showModalWindow<frmWorksheet>(this);
}

void frmMain::addAdditions(QMenu *menu, QAction *before)
{
    menu->insertSeparator(before);
    mnuDrill = new QAction(tr("&Before and After..."), menu);
    menu->insertAction(before, mnuDrill);
    connect(mnuDrill, &QAction::triggered, this, &frmMain::mnuDrill_Click);
    mnuSections = new QAction(tr("Play a &Section..."), menu);
    menu->insertAction(before, mnuSections);
    connect(mnuSections, &QAction::triggered, this, &frmMain::mnuSections_Click);
}

void frmMain::mnuSections_Click()
{
    showModalWindow<frmSections>(this);
}

void frmMain::mnuDrill_Click()
{
    frmChooseDrill::chooseAndDrill(this);
}

void frmMain::mnuClassProgress_Click()
{
    showModalWindow<frmClassProgress>(this);
}

void frmMain::mnuExportResults_Click()
{
    const QString saved = ExportResults::ask(this, Learners::current(), Learners::currentName());
    if (!saved.isEmpty())
        Dialogs::say(this, tr(" Export Results"), saved);
}

void frmMain::mnuLearners_Click()
{
    showModalWindow<frmLearners>(this);
    showLearner();
}

void frmMain::mnuChangeLearner_Click()
{
    showModalWindow<frmWhoIsLearning>(this);
    showLearner();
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
    switchOption(gSoundOn, true);
}

void frmMain::mnuSoundOff_Click()
{
    switchOption(gSoundOn, false);
}

void frmMain::mnuTimerOn_Click()
{
    switchOption(gTimerOn, true);
}

void frmMain::mnuTimerOff_Click()
{
    switchOption(gTimerOn, false);
}

void frmMain::mnuScoreOn_Click()
{
    switchOption(gScoreOn, true);
}

void frmMain::mnuScoreOff_Click()
{
    switchOption(gScoreOn, false);
}

void frmMain::mnuContents_Click()
{
    // The help file is looked for in the current folder, then beside the program, so that an
    // installed program started from any folder finds it: first the page of the program's
    // language, then the English one. Without any, nothing happens.
    QFileInfo help;
    const QStringList names = {Language::helpFile(Language::current()),
                               QLatin1String(Product::HelpFile)};
    for (const QString &name : names) {
        help.setFile(name);
        if (!help.isFile())
            help.setFile(QDir(services().programFolder()), name);
        if (help.isFile())
            break;
    }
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
    Dialogs::openWithDesktop(this, QUrl::fromLocalFile(page),
                             tr("The desktop could not open the help.\n\nOpen this file with a "
                                "web browser:\n%1")
                                 .arg(QDir::toNativeSeparators(page)));
}

void frmMain::mnuSupport_Click()
{
    showModalWindow<frmSupport>(this);
}

void frmMain::mnuLanguage_Click()
{
    showModalWindow<frmLanguage>(this);
}

void frmMain::mnu_About_Click()
{
    showModalWindow<frmAbout>(this);
}

void frmMain::mnuUntimed_Click()
{
    gUntimed = mnuUntimed->isChecked();
}
