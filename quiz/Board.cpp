#include "quiz/Board.h"

#include "platform/Product.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Services.h"
#include "platform/Timer.h"
#include "platform/Units.h"
#include "quiz/Catalogue.h"
#include "quiz/Game.h"
#include "quiz/Rules.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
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

// Marks a slot button with its number (from 1), for the accessibility factory below.
constexpr char SlotNumberProperty[] = "quorvaneSlotNumber";

// What a screen reader learns about a slot. A slot's name is its caption, or its place when it
// is blank, so it is never a nameless button. The name is read from the caption each time it is
// asked for: the captions change in many places (Learn, Stop, the shuffle, a slot found), and
// the name follows all of them; the caption change itself tells the reader to ask again.
class SlotAccessible : public QAccessibleWidget
{
public:
    SlotAccessible(QPushButton *slot, int number)
        : QAccessibleWidget(slot, QAccessible::PushButton), m_number(number)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString caption = button()->text();
        return caption.isEmpty() ? QStringLiteral("empty slot %1").arg(m_number) : caption;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Clicked from the event loop, as a push button does, so the reader is not held up by
        // a window the click opens.
        if (button()->isEnabled())
            button()->animateClick();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
    int m_number;
};

QAccessibleInterface *slotAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String("QPushButton"))
        return nullptr;
    const QVariant number = object->property(SlotNumberProperty);
    if (!number.isValid())
        return nullptr;
    return new SlotAccessible(static_cast<QPushButton *>(object), number.toInt());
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

Board::Board(QWidget *owner, const BoardLayout &layout)
    : Form(owner, Kind::Dialog), m_columns(layout.columns)
{
    // Before the first slot exists: an object keeps the accessible interface it was first given.
    static const bool slotNamesInstalled = [] {
        QAccessible::installFactory(slotAccessible);
        return true;
    }();
    Q_UNUSED(slotNamesInstalled);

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
        slot->setProperty(SlotNumberProperty, k + 1);
        slot->installEventFilter(this);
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
    for (QPushButton *command : {cmdLearn, cmdStart, cmdDone})
        command->installEventFilter(this);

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

bool Board::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    const int slot = int(cb.indexOf(button));
    if (slot >= 0) {
        switch (event->type()) {
        case QEvent::FocusIn:
            m_focusedSlot = slot;
            break;
        case QEvent::FocusOut:
            // A slot that loses the focus because it was switched off still counts as focused
            // until the change has been handled.
            if (button->isEnabled())
                m_focusedSlot = -1;
            break;
        case QEvent::EnabledChange:
            keepFocusAmongSlots(slot);
            break;
        default:
            break;
        }
    }
    if (event->type() != QEvent::KeyPress)
        return Form::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keys with Shift, Ctrl or Alt keep their usual meaning; the keypad's keys count as plain.
    if (!button || (key->modifiers() & ~Qt::KeypadModifier))
        return Form::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The buttons here are not default buttons, which alone take Enter; holding the key
        // down presses once, as with Space.
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (slot < 0)
            return Form::eventFilter(watched, event);
        const int to = slotAfterArrow(slot, key->key(), int(cb.size()), m_columns, [this](int i) {
            return cb[i]->isEnabled() && cb[i]->isVisibleTo(this);
        });
        // Moved by the keyboard, so the style shows where the focus went.
        if (to >= 0)
            cb[to]->setFocus(Qt::TabFocusReason);
        // An arrow that leads nowhere keeps the focus in the grid rather than leaving it.
        return true;
    }
    default:
        return Form::eventFilter(watched, event);
    }
}

void Board::keepFocusAmongSlots(int blanked)
{
    if (blanked != m_focusedSlot || cb[blanked]->isEnabled())
        return;
    m_focusedSlot = -1;
    // A found slot is switched off while it has the focus, and the focus passes to the next
    // control in the tab order; past the last slot that would be Stop, which one more Enter
    // would press. It goes to the next slot still open instead, or the one before.
    if (cb.contains(qobject_cast<QPushButton *>(QApplication::focusWidget())))
        return;
    const auto open = [this](int i) { return cb[i]->isEnabled() && cb[i]->isVisibleTo(this); };
    int to = slotAfterArrow(blanked, Qt::Key_Right, int(cb.size()), m_columns, open);
    if (to < 0)
        to = slotAfterArrow(blanked, Qt::Key_Left, int(cb.size()), m_columns, open);
    if (to >= 0)
        cb[to]->setFocus(Qt::TabFocusReason);
}

int slotAfterArrow(int from, int key, int count, int columns,
                   const std::function<bool(int)> &canTakeFocus)
{
    int step = 0;
    switch (key) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -columns;
        break;
    case Qt::Key_Down:
        step = columns;
        break;
    default:
        return -1;
    }
    if (step == 0 || from < 0 || from >= count)
        return -1;
    for (int i = from + step; i >= 0 && i < count; i += step) {
        if (canTakeFocus(i))
            return i;
    }
    return -1;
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
