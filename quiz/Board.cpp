// Past 400 lines: The board every topic and list plays on: its controls, handlers and keys, named
// as the quiz names them.

#include "quiz/Board.h"

#include "base/Product.h"
#include "kit/Fonts.h"
#include "kit/Label.h"
#include "kit/Pictures.h"
#include "kit/Timer.h"
#include "kit/Units.h"
#include "platform/Services.h"
#include "quiz/BoardLayout.h"
#include "quiz/Catalogue.h"
#include "quiz/Game.h"
#include "quiz/Rules.h"
#include "quiz/SlotAccessible.h"
#include "quiz/SlotNavigation.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <array>

using namespace Game;

namespace {

void placeRect(QWidget *w, const QRect &r)
{
    Units::place(w, r.x(), r.y(), r.width(), r.height());
}

Label *topicLabel(QWidget *parent, const QString &caption, const QFont &font, quint32 colour,
                  const QRect &r)
{
    auto *label = new Label(parent, caption);
    label->setFontTo(font);
    label->setForeColor(colour);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setBounds(r.x(), r.y(), r.width(), r.height());
    label->setAutoSize(true);
    return label;
}

Label *statusLabel(QWidget *parent, const QRect &r)
{
    auto *label = new Label(parent);
    label->setFontTo(Fonts::font("MS Sans Serif", 7.8, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setBounds(r.x(), r.y(), r.width(), r.height());
    return label;
}

QLabel *facePicture(QWidget *parent, const QRect &r, const QString &name,
                    const QString &accessibleName)
{
    auto *picture = new QLabel(parent);
    picture->setAccessibleName(accessibleName);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setAutoFillBackground(true);
    QPalette p = picture->palette();
    p.setColor(QPalette::Window, Units::fromVbColor(Units::SystemMenu));
    p.setColor(QPalette::WindowText, Units::fromVbColor(Units::SystemWindowText));
    picture->setPalette(p);
    // The face is 34 pixels square and the box a little smaller: like a picture box, it clips.
    picture->setPixmap(Pictures::pixmap(name, QSize(34, 34), parent->devicePixelRatioF()));
    placeRect(picture, r);
    picture->hide();
    return picture;
}

QPushButton *boardButton(QWidget *parent, const QString &caption, const QRect &r)
{
    auto *button = new QPushButton(caption, parent);
    button->setFont(Fonts::font("MS Sans Serif", 7.8, true));
    button->setAutoDefault(false);
    placeRect(button, r);
    return button;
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
        QPushButton *slot = boardButton(area, QString(), layout.slot(k));
        SlotAccessible::markSlot(slot, k + 1);
        connect(slot, &QPushButton::clicked, this, [this, k] { cb_Click(k); });
        cb.append(slot);
    }

    lblTitle = topicLabel(area, *layout.designTitle ? tr(layout.designTitle) : QString(),
                          Fonts::font("Arial", 16.2, true), Units::Blue, layout.title);
    lblInstruct = topicLabel(area, Catalogue::shown(Catalogue::BooksInstruction),
                             Fonts::font("Arial", 12), Units::Red, layout.instruct);

    lblScore = statusLabel(area, layout.score);
    lblTime = statusLabel(area, layout.time);
    lblNum = statusLabel(area, layout.num);
    lblPcent = statusLabel(area, layout.pcent);

    cmdLearn = boardButton(area, tr("Learn"), layout.learn);
    cmdStart = boardButton(area, tr("Quiz"), layout.start);
    cmdDone = boardButton(area, tr("Exit"), layout.done);
    connect(cmdLearn, &QPushButton::clicked, this, &Board::cmdLearn_Click);
    connect(cmdStart, &QPushButton::clicked, this, &Board::cmdStart_Click);
    connect(cmdDone, &QPushButton::clicked, this, &Board::cmdDone_Click);
    new SlotNavigation(this, cb, layout.columns);
    // Keyboard play: Enter presses the focused slot or button, as Space does. No button is the
    // default, so Enter elsewhere does nothing; Esc presses Exit, and so closes only an idle
    // board, as Exit is off while a quiz runs or the answers show.
    setEnterPressesFocusedButton(true);
    setCancelButton(cmdDone);

    picRight = facePicture(area, layout.face, QStringLiteral("face-right"), tr("Right"));
    picWrong = facePicture(area, layout.face, QStringLiteral("face-wrong"), tr("Wrong"));

    lblSpoken = new QLabel(area);
    lblSpoken->setTextFormat(Qt::PlainText);
    SlotAccessible::markSpokenLine(lblSpoken);
    // In the window, so that a reader finds it, but of no size, so that nothing is drawn.
    lblSpoken->setGeometry(0, 0, 0, 0);

    Timer1 = new Timer(this, 500, [this] { Timer1_Timer(); });
}

Board::~Board()
{
    Form_Terminate();
}

void Board::loadItems(const Catalogue::Topic &topic)
{
    m_itemsTopic = &topic;
    const auto n = qint16(topic.items.size());
    gItemCount = n;
    for (int i = 1; i <= n; ++i)
        gItems(i).Order = qint16(i);
    for (int i = 1; i <= n; ++i)
        gItems(i).Name = QString::fromUtf8(topic.items[size_t(i - 1)]);
}

void Board::loadItems(const QStringList &items, const Catalogue::Topic *shownBy)
{
    m_itemsTopic = shownBy;
    // Never more than the table and the board hold.
    const auto n =
        qint16(qMin<qsizetype>(items.size(), qMin<qsizetype>(ItemTable::Size, cb.size())));
    gItemCount = n;
    for (int i = 1; i <= n; ++i) {
        gItems(i).Order = qint16(i);
        gItems(i).Name = items[i - 1];
    }
}

void Board::showTopicTexts(const QString &title, const QString &instruction, const QString &name)
{
    showTitle(title);
    showInstruction(instruction);
    m_instruction = instruction;
    m_topicName = name;
}

void Board::showTitle(const QString &text)
{
    lblTitle->setCaption(text);
    centreHeading(lblTitle);
}

void Board::showInstruction(const QString &text)
{
    lblInstruct->setCaption(text);
    centreHeading(lblInstruct);
}

void Board::fitCentred(Label *label, const QString &text)
{
    // The margin a written title keeps from the window's edges.
    constexpr int TitleMargin = 252;
    const int room = clientSizeTwips().width() - 2 * TitleMargin;
    const QString shown = QFontMetrics(label->font())
                              .elidedText(text, Qt::ElideRight, Units::toPixels(room, scale()));
    label->setCaption(shown);
    label->setAccessibleName(text);
    label->setLeft(qMax(TitleMargin, (clientSizeTwips().width() - label->Width()) / 2));
}

void Board::centreHeading(Label *label)
{
    // A heading sizes itself to its text from its left edge; in a language whose words run
    // longer than the design's it would stand right of the middle: it is centred on the board.
    label->setLeft(qMax(0, (clientSizeTwips().width() - label->Width()) / 2));
}

void Board::loadTopic()
{
    if (const Catalogue::Topic *topic = chooseTopic()) {
        loadItems(*topic);
        showTopicTexts(Catalogue::shown(topic->title), Catalogue::shown(topic->instruction),
                       Catalogue::shownName(*topic));
    }
}

QString Board::topicName() const
{
    // With no topic loaded the caption names whatever gTopic holds, as it reads.
    return m_instruction ? m_topicName : Catalogue::shownName(gTopic);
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
        cmdLearn->setText(tr("Stop"));
        showInstruction(Catalogue::shown(Catalogue::LearnInstruction));
        gLearning = true;
    } else {
        ClearBoard(*this);
        cmdStart->setEnabled(true);
        cmdDone->setEnabled(true);
        cmdLearn->setText(tr("Learn"));
        // The instruction the load gave the topic; with no topic loaded, the text stays.
        if (m_instruction)
            showInstruction(*m_instruction);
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
    gWrongClicks.clear();
    lblNum->setCaption(QString());
    lblPcent->setCaption(QString());
    say(QString());
    cmdStart->setText(tr("Stop"));
    cmdLearn->setEnabled(false);
    cmdDone->setEnabled(false);
    if (gSoundOn)
        services().beep();
    gStartTime = float(services().quizClock());
    // Untimed play runs no clock at all: the score follows the clicks instead.
    if (gUntimed) {
        gSeconds = 0;
        showUntimedScore();
    } else {
        Timer1->setEnabled(true);
    }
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
                cb[p - 1]->setText(shownItem(gItems(j).Name));
        }
    }
}

void Board::showUntimedScore()
{
    lblTime->setCaption(tr("Untimed"));
    gScore = Rules::untimedScore(gRight, gTries, gPointsPerRight);
    if (gScoreOn)
        lblScore->setCaption(Rules::pointsText(gScore));
}

QString Board::shownItem(const QString &item) const
{
    return m_itemsTopic ? Catalogue::shownItem(*m_itemsTopic, item) : item;
}

void Board::sayAnswer(bool right, const QString &item)
{
    if (right && gRight >= gItemCount)
        say(tr("Right: %1. Quiz finished, all %2 found in %3 tries.")
                .arg(item)
                .arg(gItemCount)
                .arg(gTries));
    else if (right)
        say(tr("Right: %1. %2 of %3 found.").arg(item).arg(gRight).arg(gItemCount));
    else
        say(tr("Wrong: %1 is not next. %2 right out of %3 tries.")
                .arg(item)
                .arg(gRight)
                .arg(gTries));
}

void Board::say(const QString &text)
{
    SlotAccessible::speak(lblSpoken, text);
}

void Board::cb_Click(int index)
{
    CheckAnswer(*this, index);
}

void Board::noteAnswer(bool right)
{
    if (right) {
        m_wrongInARow = 0;
        clearHint();
        return;
    }
    if (!m_hints || ++m_wrongInARow < 2)
        return;
    m_wrongInARow = 0;
    for (int i = 1; i <= gItemCount; ++i) {
        if (gItems(i).Order == gRight + 1 && gItems(i).Slot >= 1 && gItems(i).Slot <= cb.size()) {
            clearHint();
            m_hintedSlot = gItems(i).Slot - 1;
            cb[m_hintedSlot]->setStyleSheet(
                QStringLiteral("QPushButton { background-color: #fff59d; color: #000000; "
                               "border: 3px solid #8b0000; }"));
            m_hintUntil = services().quizClock() + HintSeconds;
        }
    }
}

void Board::clearHint()
{
    if (m_hintedSlot >= 0 && m_hintedSlot < cb.size())
        cb[m_hintedSlot]->setStyleSheet(QString());
    m_hintedSlot = -1;
}

void Board::Timer1_Timer()
{
    if (m_hintedSlot >= 0 && services().quizClock() >= m_hintUntil)
        clearHint();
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

using Catalogue::TopicId;

frmOT::frmOT(QWidget *owner) : Board(owner, BoardLayout::OldTestament) {}

void frmOT::Init_OT_Books()
{
    loadItems(Catalogue::topic(TopicId::OtBooks));
}

// Always the Old Testament books, whatever gTopic holds.
const Catalogue::Topic *frmOT::chooseTopic() const
{
    return &Catalogue::topic(TopicId::OtBooks);
}

frmNT::frmNT(QWidget *owner) : Board(owner, BoardLayout::Shared) {}

void frmNT::Init_NT_Books()
{
    loadItems(Catalogue::topic(TopicId::NtBooks));
}

void frmNT::Init_NT_Events()
{
    loadItems(Catalogue::topic(TopicId::NtEvents));
}

void frmNT::Init_NT_Christ()
{
    loadItems(Catalogue::topic(TopicId::ChristLife));
}

void frmNT::Init_OT_People()
{
    loadItems(Catalogue::topic(TopicId::OtPeople));
}

void frmNT::Init_OT_Events()
{
    loadItems(Catalogue::topic(TopicId::OtEvents));
}

// The topic of gTopic, among those the catalogue puts on this board.
const Catalogue::Topic *frmNT::chooseTopic() const
{
    const Catalogue::Topic *topic = Catalogue::find(gTopic);
    return topic && topic->board == Catalogue::BoardKind::Shared ? topic : nullptr;
}
