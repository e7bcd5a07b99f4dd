#include "quiz/Board.h"

#include "app/Product.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Services.h"
#include "platform/Timer.h"
#include "platform/Units.h"
#include "quiz/Catalogue.h"
#include "quiz/Game.h"
#include "quiz/Rules.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <array>

using namespace Game;

namespace {

const BoardLayout OldTestamentLayout{
    {8220, 5724},
    39,
    5,
    {1452, 372},
    {252, 972},
    {1560, 480},
    {1896, 108, 4356, 384},
    {2004, 480, 4140, 276},
    {852, 5052, 1332, 252},
    {732, 5292, 1572, 252},
    {5652, 5052, 2292, 252},
    {6372, 5292, 852, 252},
    {2712, 5052, 792, 372},
    {3672, 5052, 792, 372},
    {4632, 5052, 792, 372},
    {6972, 4452, 492, 492},
    "Old Testament Bible Books",
};

const BoardLayout SharedLayout{
    {7692, 6060},
    27,
    4,
    {1572, 372},
    {348, 1032},
    {1800, 600},
    {1680, 108, 4476, 384},
    {1836, 480, 4140, 276},
    {468, 5352, 1332, 252},
    {348, 5592, 1572, 252},
    {5388, 5352, 2052, 252},
    {6048, 5592, 852, 252},
    {2448, 5352, 792, 372},
    {3408, 5352, 792, 372},
    {4368, 5352, 792, 372},
    {6288, 4632, 492, 492},
    "New Testament Bible Books",
};

void placeRect(QWidget *w, const QRect &r)
{
    Units::place(w, r.x(), r.y(), r.width(), r.height());
}

Label *statusLabel(QWidget *parent, const QRect &r)
{
    auto *label = new Label(parent);
    label->setFontTo(Fonts::font("MS Sans Serif", 7.8, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setBounds(r.x(), r.y(), r.width(), r.height());
    return label;
}

QLabel *facePicture(QWidget *parent, const QRect &r, const QString &resource, const QString &name)
{
    auto *picture = new QLabel(parent);
    picture->setAccessibleName(name);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setAutoFillBackground(true);
    QPalette p = picture->palette();
    p.setColor(QPalette::Window, Units::fromVbColor(Units::SystemMenu));
    p.setColor(QPalette::WindowText, Units::fromVbColor(Units::SystemWindowText));
    picture->setPalette(p);
    // The face is 34 pixels square and the box a little smaller: like a picture box, it clips.
    picture->setPixmap(QIcon(resource).pixmap(QSize(34, 34), parent->devicePixelRatioF()));
    placeRect(picture, r);
    picture->hide();
    return picture;
}

QPushButton *commandButton(QWidget *parent, const QString &caption, const QRect &r)
{
    auto *button = new QPushButton(caption, parent);
    button->setFont(Fonts::font("MS Sans Serif", 7.8, true));
    button->setAutoDefault(false);
    placeRect(button, r);
    return button;
}

void loadItems(const char *key)
{
    const Catalogue::Topic *topic = Catalogue::find(QLatin1String(key));
    const auto n = qint16(topic->items.size());
    gItemCount = n;
    for (int i = 1; i <= n; ++i)
        gItems(i).Order = qint16(i);
    for (int i = 1; i <= n; ++i)
        gItems(i).Name = QString::fromLatin1(topic->items[size_t(i - 1)]);
}

} // namespace

Board::Board(QWidget *owner, const BoardLayout &layout) : Form(owner, Kind::Dialog)
{
    setSkipTaskbar(true);
    setFont(Fonts::font("Arial", 7.8, true));
    setClientSize(layout.client.width(), layout.client.height());
    QWidget *area = client();

    // Slots first, so that Tab walks them in reading order before the buttons.
    for (int k = 0; k < layout.slotCount; ++k) {
        auto *slot = new QPushButton(area);
        slot->setFont(Fonts::font("MS Sans Serif", 7.8, true));
        slot->setAutoDefault(false);
        Units::place(slot, layout.firstSlot.x() + layout.slotStep.width() * (k % layout.columns),
                     layout.firstSlot.y() + layout.slotStep.height() * (k / layout.columns),
                     layout.slotSize.width(), layout.slotSize.height());
        connect(slot, &QPushButton::clicked, this, [this, k] { cb_Click(k); });
        cb.append(slot);
    }

    lblTitle = new Label(area, QString::fromLatin1(layout.designTitle));
    lblTitle->setFontTo(Fonts::font("Arial", 16.2, true));
    lblTitle->setForeColor(Units::Blue);
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitle->setBounds(layout.title.x(), layout.title.y(), layout.title.width(),
                        layout.title.height());
    lblTitle->setAutoSize(true);

    lblInstruct = new Label(area, QStringLiteral("Select the Books in their Correct Order"));
    lblInstruct->setFontTo(Fonts::font("Arial", 12));
    lblInstruct->setForeColor(Units::Red);
    lblInstruct->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblInstruct->setBounds(layout.instruct.x(), layout.instruct.y(), layout.instruct.width(),
                           layout.instruct.height());
    lblInstruct->setAutoSize(true);

    lblScore = statusLabel(area, layout.score);
    lblTime = statusLabel(area, layout.time);
    lblNum = statusLabel(area, layout.num);
    lblPcent = statusLabel(area, layout.pcent);

    cmdLearn = commandButton(area, QStringLiteral("Learn"), layout.learn);
    cmdStart = commandButton(area, QStringLiteral("Quiz"), layout.start);
    cmdDone = commandButton(area, QStringLiteral("Exit"), layout.done);
    connect(cmdLearn, &QPushButton::clicked, this, &Board::cmdLearn_Click);
    connect(cmdStart, &QPushButton::clicked, this, &Board::cmdStart_Click);
    connect(cmdDone, &QPushButton::clicked, this, &Board::cmdDone_Click);

    picRight = facePicture(area, layout.face, QStringLiteral(":/faces/face-right.svg"),
                           QStringLiteral("Right"));
    picWrong = facePicture(area, layout.face, QStringLiteral(":/faces/face-wrong.svg"),
                           QStringLiteral("Wrong"));

    Timer1 = new Timer(this, 500, [this] { Timer1_Timer(); });
}

Board::~Board()
{
    Form_Terminate();
}

void Board::Form_Load()
{
    setWindowTitle(QStringLiteral(" ") + QLatin1String(Product::Name));
    loadTopic();
    CentreOnScreen();
    gQuizActive = false;
}

void Board::Form_Unload()
{
    gQuizActive = false;
    gLearning = false;
    Timer1->setEnabled(false);
}

void Board::Form_Terminate()
{
    gQuizActive = false;
    gLearning = false;
}

void Board::cmdDone_Click()
{
    gQuizActive = false;
    gLearning = false;
    Unload();
}

void Board::cmdLearn_Click()
{
    if (!learning()) {
        ShowAnswers(*this);
        cmdStart->setEnabled(false);
        cmdDone->setEnabled(false);
        cmdLearn->setText(QStringLiteral("Stop"));
        lblInstruct->setCaption(QLatin1String(Catalogue::LearnInstruction));
        gLearning = true;
    } else {
        ClearBoard(*this);
        cmdStart->setEnabled(true);
        cmdDone->setEnabled(true);
        cmdLearn->setText(QStringLiteral("Learn"));
        restoreInstruction();
        gLearning = false;
    }
}

void Board::cmdStart_Click()
{
    if (gQuizActive) {
        StopQuiz(*this);
        return;
    }
    picRight->show();
    picWrong->hide();
    gQuizActive = true;
    gRight = 0;
    gTries = 0;
    gAccuracy = 0;
    lblNum->setCaption(QString());
    lblPcent->setCaption(QString());
    cmdStart->setText(QStringLiteral("Stop"));
    cmdLearn->setEnabled(false);
    cmdDone->setEnabled(false);
    if (gSoundOn)
        services().beep();
    gStartTime = float(services().quizClock());
    Timer1->setEnabled(true);
    LabelRandom();
}

void Board::LabelRandom()
{
    const int n = qMin<int>(gItemCount, cb.size());
    std::array<qint16, ItemTable::Size> draws{};
    // Seeding once per shuffle: re-seeding before every draw would repeat the same number
    // whenever the clock has not moved between two draws.
    services().randomize();
    Rules::drawSlots(std::span<qint16>(draws.data(), size_t(n)), services().random);
    for (int i = 1; i <= n; ++i)
        gItems(i).Slot = draws[size_t(i - 1)];
    for (int p = 1; p <= n; ++p) {
        for (int j = 1; j <= n; ++j) {
            if (gItems(j).Slot == p)
                cb[p - 1]->setText(gItems(j).Name);
        }
    }
}

void Board::cb_Click(int index)
{
    CheckAnswer(*this, index);
}

void Board::Timer1_Timer()
{
    if (!gQuizActive || !gStartTime) {
        Timer1->setEnabled(false);
        return;
    }
    gSeconds = Rules::elapsedSeconds(services().quizClock() - double(*gStartTime));
    if (gTimerOn)
        lblTime->setCaption(Rules::secondsText(gSeconds));
    gScore = Rules::liveScore(gRight, gPointsPerRight, gAccuracy, gSeconds);
    if (gScoreOn)
        lblScore->setCaption(Rules::pointsText(gScore));
}

frmOT::frmOT(QWidget *owner) : Board(owner, OldTestamentLayout) {}

void frmOT::Init_OT_Books()
{
    loadItems("OT Books");
}

void frmOT::loadTopic()
{
    Init_OT_Books();
    const Catalogue::Topic &topic = *Catalogue::find(QStringLiteral("OT Books"));
    lblTitle->setCaption(QLatin1String(topic.title));
    lblInstruct->setCaption(QLatin1String(topic.instruction));
}

void frmOT::restoreInstruction()
{
    lblInstruct->setCaption(
        QLatin1String(Catalogue::find(QStringLiteral("OT Books"))->instruction));
}

frmNT::frmNT(QWidget *owner) : Board(owner, SharedLayout) {}

void frmNT::Init_NT_Books()
{
    loadItems("NT Books");
}

void frmNT::Init_NT_Events()
{
    loadItems("NT Events");
}

void frmNT::Init_NT_Christ()
{
    loadItems("Christ Life");
}

void frmNT::Init_OT_People()
{
    loadItems("OT People");
}

void frmNT::Init_OT_Events()
{
    loadItems("OT Events");
}

namespace {

struct SharedTopicLoader
{
    const char *key;
    void (frmNT::*load)();
};

// The topics this board serves, in the order the load compares them.
constexpr SharedTopicLoader SharedTopics[] = {
    {"NT Books", &frmNT::Init_NT_Books},     {"NT Events", &frmNT::Init_NT_Events},
    {"Christ Life", &frmNT::Init_NT_Christ}, {"OT People", &frmNT::Init_OT_People},
    {"OT Events", &frmNT::Init_OT_Events},
};

const SharedTopicLoader *sharedTopic(const QString &key)
{
    for (const SharedTopicLoader &entry : SharedTopics) {
        if (key == QLatin1String(entry.key))
            return &entry;
    }
    return nullptr;
}

} // namespace

void frmNT::loadTopic()
{
    const SharedTopicLoader *entry = sharedTopic(gTopic);
    if (!entry)
        return;
    (this->*entry->load)();
    const Catalogue::Topic &topic = *Catalogue::find(gTopic);
    lblTitle->setCaption(QLatin1String(topic.title));
    lblInstruct->setCaption(QLatin1String(topic.instruction));
}

void frmNT::restoreInstruction()
{
    if (sharedTopic(gTopic))
        lblInstruct->setCaption(QLatin1String(Catalogue::find(gTopic)->instruction));
}
