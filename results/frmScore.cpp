#include "results/frmScore.h"

#include "base/Count.h"
#include "base/Product.h"
#include "effects/FXCode.h"
#include "effects/Scroll.h"
#include "kit/Fonts.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "kit/Units.h"
#include "lists/OwnList.h"
#include "platform/Services.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr quint32 NotSavedGrey = 0x00606060;

// A result line starts empty: it is out of view until its slide brings its text, and a screen
// reader must not hear a result the learner never had meanwhile.
Label *resultLabel(QWidget *parent, int left, int top, int width, quint32 colour)
{
    auto *label = new Label(parent);
    label->setFontTo(Fonts::font("Arial", 12));
    label->setForeColor(colour);
    label->setBounds(left, top, width, 276);
    label->setAutoSize(true);
    return label;
}

} // namespace

frmScore::frmScore(QWidget *owner, FinishedRound round, std::optional<Best> kept,
                   std::optional<QString> topicName)
    : Form(owner, Kind::Dialog), m_round(std::move(round)), m_best(std::move(kept)),
      m_topicName(std::move(topicName))
{
    setSkipTaskbar(true);
    setWindowTitle(tr(" Your Results"));
    setClientSize(4488, 3192);
    // The caption it shows once the results are in, reserved from the start: the window does
    // not change its size while it is on the screen.
    if (m_best && m_best->points)
        reserveCaption(bestCaption());
    QWidget *area = client();

    lblCongrats = new Label(area, tr("Congratulations"));
    lblCongrats->setFontTo(Fonts::font("Arial", 16.2, true));
    lblCongrats->setForeColor(Units::Blue);
    lblCongrats->setBounds(1032, 336, 2544, 384);
    lblCongrats->setAutoSize(true);

    lblAccuracy = resultLabel(area, 1320, 924, 2028, Units::Black);
    lblTime = resultLabel(area, 1176, 1362, 2304, Units::Black);
    lblScore = resultLabel(area, 1176, 1800, 2292, Units::Red);

    // Said quietly between the score and OK, only when a new best could not be saved; it ends
    // a little above OK.
    lblNotSaved = new Label(area);
    lblNotSaved->setFontTo(Fonts::font("Arial", 7));
    lblNotSaved->setForeColor(NotSavedGrey);
    lblNotSaved->setBounds(60, 2076, 4368, 345);
    lblNotSaved->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblNotSaved->setWordWrap(true);
    lblNotSaved->hide();

    cmdOK = new QPushButton(tr("OK"), area);
    Units::place(cmdOK, 1764, 2472, 972, 396);
    connect(cmdOK, &QPushButton::clicked, this, &frmScore::cmdOK_Click);
    // Enter presses OK when it has the focus, as Space does; it is not drawn as a default.
    setEnterPressesFocusedButton(true);
    // The only control: the keyboard finds it at once when the window opens.
    cmdOK->setFocus();

    ScrollTimer = new Timer(this, 500, [this] { ScrollTimer_Timer(); });
    FlashTimer = new Timer(this, 500, [this] { FlashTimer_Timer(); });
}

void frmScore::Form_Load()
{
    CentreOnScreen();
    lblAccuracy->setLeft(-Width());
    lblTime->setLeft(Width());
    lblScore->setTop(Height());
    if (m_round.soundOn) {
        services().playSoundAsync(
            QDir(services().programFolder()).filePath(QLatin1String(Product::ApplauseFile)));
    }
    FXCode::ExplodeForm(*this, 500, Units::Blue);
    ScrollTimer->setEnabled(true);
}

void frmScore::ScrollTimer_Timer()
{
    QPointer<frmScore> self(this);
    QStringList arrived;
    const auto slide = [&](Label *label, const QString &text, quint32 colour, qint16 top,
                           qint16 direction) {
        // Once the window is closing the remaining lines are not worth sliding in.
        if (!self || IsUnloading())
            return;
        Scroll::ScrollLabel(label, text, colour, top, direction, 30);
        // OK has the focus all along: a screen reader hears each result on it as it lands.
        if (self && !IsUnloading()) {
            arrived << text;
            cmdOK->setAccessibleDescription(arrived.join(QStringLiteral(". ")) + QLatin1Char('.'));
        }
    };
    slide(lblAccuracy, tr("Your Accuracy was %1%").arg(m_round.accuracy), Units::Black, 924, 1);
    slide(lblTime,
          m_round.untimed ? tr("Untimed play: no clock ran")
          : m_round.timerOn
              ? withCount(tr("Your Time was %n seconds", nullptr, m_round.seconds), m_round.seconds)
              : tr("The Time option is turned off"),
          Units::Black, 1362, 2);
    // Read from afar, the red takes the darker shade that stands out from the grey as much.
    slide(lblScore,
          m_round.scoreOn
              ? withCount(tr("Your Score was %n points", nullptr, m_round.score), m_round.score)
              : tr("The Score option is turned off"),
          strongColours() ? Units::StrongRed : Units::Red, 1800, 4);
    if (self && m_round.untimed)
        showUntimedRule();
    if (!self)
        return;
    if (m_round.scoreOn && m_best)
        showBestScore();
    ScrollTimer->setEnabled(false);
}

void frmScore::showUntimedRule()
{
    // Said where a refused save would be: an untimed round keeps no best to refuse.
    lblNotSaved->setCaption(withCount(tr("Untimed: a right click scores %n points, a wrong one "
                                         "takes %n away. No best score is kept.",
                                         nullptr, m_round.pointsPerRight),
                                      m_round.pointsPerRight));
    lblNotSaved->show();
}

QString frmScore::bestCaption() const
{
    // The key stays the stored section's name; shown, it reads in the program's language.
    // The catalogue keeps the keys' translations under its own context.
    // A list's title comes as written.
    const QString name =
        m_topicName ? *m_topicName
                    : QCoreApplication::translate("Catalogue", m_round.topic.toUtf8().constData());
    const QString caption =
        withCount(tr(" %1 - High Score is %n points", nullptr, *m_best->points), *m_best->points);
    return caption.arg(OwnLists::isListId(m_round.topic) ? titleToFit(caption, name) : name);
}

QString frmScore::titleToFit(const QString &caption, const QString &title) const
{
    // A title bar too narrow for the whole caption is cut by the window manager, in the
    // middle; a list's title may be long, so the title is shortened here instead, and the
    // score's words stay whole. Measured in the application's font made bold, as title bars
    // draw, less the room the bar's icon and close box take.
    constexpr int TitleBarControls = 48;
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int room = width() - TitleBarControls - metrics.horizontalAdvance(caption.arg(QString()));
    return metrics.elidedText(title, Qt::ElideRight, qMax(room, 0));
}

void frmScore::showBestScore()
{
    // The caption names only a best that is on disk: a refused save is not passed off as kept,
    // and with none stored it stays as it is.
    if (m_best->points) {
        // A title is shown as written: "[*]" alone would be taken for the window's modified
        // mark and vanish; doubled, the title bar shows it once.
        QString title = bestCaption();
        setWindowTitle(title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
    }
    if (m_best->outcome.result == Outcome::NotNeeded)
        return;
    lblCongrats->hide();
    lblCongrats->setCaption(tr("New High Score"));
    lblCongrats->show();
    cmdOK->setAccessibleDescription(lblCongrats->Caption() + QStringLiteral(". ") +
                                    cmdOK->accessibleDescription());
    if (m_best->outcome.refused()) {
        lblNotSaved->setCaption(tr("This score could not be saved: %1.")
                                    .arg(refusalText(m_best->outcome.why, settingsFileName())));
        lblNotSaved->show();
    } else if (!m_best->keptCopy.isEmpty()) {
        // Said once: the file this save wrote holds nothing it could not read.
        lblNotSaved->setCaption(
            QCoreApplication::translate("frmScore",
                                        "The settings file held text this program could not "
                                        "read; the old file is kept as %1.")
                .arg(QFileInfo(m_best->keptCopy).fileName()));
        lblNotSaved->show();
    }
    if (!IsUnloading())
        FlashTimer->setEnabled(true);
}

void frmScore::FlashTimer_Timer()
{
    FXCode::FlashForm(this, -1);
}

void frmScore::cmdOK_Click()
{
    Unload();
}

void frmScore::Form_Unload()
{
    ScrollTimer->setEnabled(false);
    FlashTimer->setEnabled(false);
    FXCode::FlashForm(this, 0);
}
