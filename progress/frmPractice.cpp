// Past 400 lines: One window: the practice session's rounds, its board and keys, and what it keeps.

#include "progress/frmPractice.h"

#include "history/History.h"
#include "kit/Fonts.h"
#include "kit/Label.h"
#include "kit/Timer.h"
#include "kit/Units.h"
#include "platform/Services.h"
#include "quiz/Catalogue.h"
#include "quiz/SlotAccessible.h"
#include "quiz/SlotNavigation.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Practice;

namespace {

QString instruction()
{
    return frmPractice::tr("Click these in their order");
}

// The board's measures (twips): the slots of the quiz boards, four to a row, each row centred.
constexpr int ClientWidth = 7692;
constexpr int ClientHeight = 3540;
constexpr int Columns = 4;
constexpr int SlotWidth = 1572;
constexpr int SlotHeight = 372;
constexpr int StepX = 1800;
constexpr int StepY = 600;
constexpr int FirstRowTop = 1080;

QString inDays(int days)
{
    if (days == 0)
        return frmPractice::tr("today");
    if (days == 1)
        return frmPractice::tr("tomorrow");
    return frmPractice::tr("in %n days", nullptr, days);
}

// What the pairs' states come to: how many are learned and when the next is due. A pair
// practised today has had its practice for the day, whatever its result: it counts as due
// tomorrow at the soonest, so that the line never sends the learner straight back.
QString standingText(const QList<PairState> &states, const QStringList &list, QDate today,
                     const QList<Pair> &practisedToday)
{
    int learned = 0;
    int practisable = 0;
    std::optional<int> next;
    for (const PairState &state : states) {
        if (itemsAround(state.pair, list).isEmpty())
            continue;
        ++practisable;
        std::optional<int> days = daysUntilDue(state, today);
        if (days && *days == 0 && practisedToday.contains(state.pair))
            days = 1;
        if (!days)
            ++learned;
        else if (!next || *days < *next)
            next = days;
    }
    if (practisable == 0)
        return frmPractice::tr("Nothing you confused in a quiz is waiting to be practised.");
    if (!next)
        return frmPractice::tr("All %n learned.", nullptr, learned);
    const QString learnedText = learned == 0 ? frmPractice::tr("None learned yet")
                                             : frmPractice::tr("%n learned", nullptr, learned);
    return frmPractice::tr("%1; next practice due %2.").arg(learnedText, inDays(*next));
}

Label *centredLabel(QWidget *parent, const QFont &font, quint32 colour, int top, int height)
{
    auto *label = new Label(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFontTo(font);
    label->setForeColor(colour);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setBounds(0, top, ClientWidth, height);
    return label;
}

} // namespace

frmPractice::frmPractice(QWidget *owner, const QString &topic, Practice::Store &store)
    : Form(owner, Kind::Dialog), m_topic(topic), m_store(store)
{
    setSkipTaskbar(true);
    setWindowTitle(tr(" Practise"));
    setFont(Fonts::font("Arial", 7.8, true));
    setClientSize(ClientWidth, ClientHeight);
    QWidget *area = client();

    // The items first, so that Tab walks them in their places before Close.
    for (int k = 0; k < MostItems; ++k) {
        auto *slot = new QPushButton(area);
        slot->setFont(Fonts::font("MS Sans Serif", 7.8, true));
        slot->setAutoDefault(false);
        SlotAccessible::markSlot(slot, k + 1);
        connect(slot, &QPushButton::clicked, this, [this, k] { cb_Click(k); });
        slot->hide();
        cb.append(slot);
    }
    m_slotPalette = cb.first()->palette();
    new SlotNavigation(this, cb, Columns);

    lblTitle = centredLabel(area, Fonts::font("Arial", 16.2, true), Units::Blue, 108, 420);
    lblInstruct = centredLabel(area, Fonts::font("Arial", 12), Units::Red, 540, 300);

    lblSummary = new QLabel(area);
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->setFont(Fonts::font("Arial", 12));
    lblSummary->setWordWrap(true);
    lblSummary->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Units::place(lblSummary, 348, FirstRowTop, ClientWidth - 2 * 348, 2 * StepY);
    lblSummary->hide();

    lblRound = new QLabel(area);
    lblRound->setTextFormat(Qt::PlainText);
    lblRound->setFont(Fonts::font("MS Sans Serif", 7.8, true));
    Units::place(lblRound, 348, 2400, ClientWidth - 2 * 348, 252);

    lblStatus = new QLabel(area);
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setFont(Fonts::font("MS Sans Serif", 8));
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Units::place(lblStatus, 348, 2700, 5700, 660);

    cmdClose = new QPushButton(tr("Exit"), area);
    cmdClose->setFont(Fonts::font("MS Sans Serif", 7.8, true));
    cmdClose->setAutoDefault(false);
    Units::place(cmdClose, ClientWidth - 348 - 1044, 2988, 1044, 372);
    connect(cmdClose, &QPushButton::clicked, this, &frmPractice::cmdClose_Click);
    // Esc closes from anywhere; Enter and Space press the item or button with the focus, and
    // Enter elsewhere does nothing, so a key pressed in the pause between rounds closes nothing.
    setCancelButton(cmdClose);
    setEnterPressesFocusedButton(true);

    tmrNext = new Timer(this, PauseMs, [this] { tmrNext_Timer(); });
    tmrFlash = new Timer(this, FlashMs, [this] { tmrFlash_Timer(); });
}

void frmPractice::practise(QWidget *owner, const QString &topic, Practice::Store &store)
{
    QPointer<frmPractice> window = new frmPractice(owner, topic, store);
    window->ShowModal();
    delete window.data();
}

void frmPractice::Form_Load()
{
    CentreOnScreen();
    // A list's title may be longer than the window is wide: cut short, and heard whole.
    const QString title = Catalogue::shownTitle(m_topic);
    lblTitle->setCaption(
        QFontMetrics(lblTitle->font()).elidedText(title, Qt::ElideRight, lblTitle->width()));
    lblTitle->setAccessibleName(title);
    m_today = localDay(services().wallClock());
    const Outcome read = m_store.load(m_topic, m_states);
    if (read.refused()) {
        // The list itself can always be practised.
        m_states.clear();
        m_readFailed = true;
        m_readWhy = read.why;
    }
    m_rounds =
        session(m_topic, m_states, Catalogue::itemTexts(m_topic), m_today, services().random);
    sayHistory();
    m_round = 0;
    if (m_rounds.isEmpty())
        showSummary();
    else
        showRound();
}

void frmPractice::Form_Unload()
{
    tmrNext->setEnabled(false);
    stopFlash();
}

bool frmPractice::summaryShown() const
{
    return !lblSummary->isHidden();
}

int frmPractice::slotOf(const QString &item) const
{
    if (m_round >= m_rounds.size())
        return -1;
    return int(m_rounds[m_round].shown.indexOf(item));
}

bool frmPractice::flashing(int index) const
{
    return index >= 0 && index < cb.size() && m_flashed == cb[index] && m_flashTicks % 2 == 1;
}

void frmPractice::showRound()
{
    stopFlash();
    const Round &round = m_rounds[m_round];
    m_next = 0;
    m_missed = false;
    m_clicks.clear();
    lblInstruct->setCaption(instruction());
    lblRound->setText(roundText());
    const auto count = int(round.shown.size());
    for (int k = 0; k < cb.size(); ++k) {
        QPushButton *slot = cb[k];
        if (k >= count) {
            slot->hide();
            continue;
        }
        const int row = k / Columns;
        const int inRow = std::min(Columns, count - row * Columns);
        const int rowLeft = (ClientWidth - (inRow * StepX - (StepX - SlotWidth))) / 2;
        Units::place(slot, rowLeft + StepX * (k % Columns), FirstRowTop + StepY * row, SlotWidth,
                     SlotHeight);
        slot->setText(Catalogue::shownItem(m_topic, round.shown[k]));
        slot->setEnabled(true);
        slot->show();
    }
    if (count > 0)
        cb.first()->setFocus(Qt::TabFocusReason);
}

QString frmPractice::roundText() const
{
    const int shown = m_round + 1;
    const auto count = int(m_rounds.size());
    if (m_rounds[m_round].pair)
        return tr("Round %1 of %2").arg(shown).arg(count);
    // The walk is practice beyond what is due; with the history unread, whether anything is
    // due is not known.
    if (m_readFailed)
        return tr("Round %1 of %2 over the list").arg(shown).arg(count);
    return tr("Nothing is due: extra round %1 of %2 over the list").arg(shown).arg(count);
}

void frmPractice::cb_Click(int index)
{
    if (m_round >= m_rounds.size() || tmrNext->Enabled() || index < 0 || index >= cb.size())
        return;
    const Round &round = m_rounds[m_round];
    if (index >= round.shown.size() || !cb[index]->isEnabled())
        return;
    const QString &clicked = round.shown[index];
    m_clicks.append(clicked);
    if (clicked != round.ordered[m_next]) {
        m_missed = true;
        lblInstruct->setCaption(
            tr("%1 comes next").arg(Catalogue::shownItem(m_topic, round.ordered[m_next])));
        stopFlash();
        m_flashed = cb[index];
        m_flashTicks = 0;
        tmrFlash_Timer();
        tmrFlash->setEnabled(true);
        return;
    }
    ++m_next;
    lblInstruct->setCaption(instruction());
    if (m_next == round.ordered.size()) {
        // Nothing to press in the pause: the focus leaves the items for the window itself,
        // where Enter does nothing and Esc still closes.
        client()->setFocus();
        cb[index]->setEnabled(false);
        finishRound();
        return;
    }
    cb[index]->setEnabled(false);
}

void frmPractice::finishRound()
{
    stopFlash();
    const Round &round = m_rounds[m_round];
    ++m_finished;
    if (!m_missed)
        ++m_rightFirstTime;
    RoundRecord record;
    record.topic = m_topic;
    record.at = services().wallClock();
    record.shown = round.shown;
    record.pair = round.pair;
    record.clicks = m_clicks;
    record.rightFirstTime = !m_missed;
    for (const PairState &state : std::as_const(m_states)) {
        if (round.pair && state.pair.expected == round.pair->expected &&
            state.pair.clicked == round.pair->clicked)
            record.found = state;
    }
    const Recorded kept = m_store.record(record);
    if (kept.outcome.refused()) {
        ++m_unrecorded;
        m_recordWhy = kept.outcome.why;
    } else if (round.pair) {
        // The window's own copy shows what the history now holds, and only that: the pair's
        // state as the history wrote it, never worked out again here.
        for (PairState &state : m_states) {
            if (state.pair.expected == round.pair->expected &&
                state.pair.clicked == round.pair->clicked) {
                if (kept.state)
                    state = *kept.state;
                m_practised.append(state.pair);
            }
        }
    }
    sayHistory();
    tmrNext->setEnabled(true);
}

void frmPractice::tmrNext_Timer()
{
    tmrNext->setEnabled(false);
    // Only a finished round gives way to the next.
    if (m_round >= m_rounds.size() || m_next < m_rounds[m_round].ordered.size())
        return;
    ++m_round;
    if (m_round < m_rounds.size())
        showRound();
    else
        showSummary();
}

void frmPractice::tmrFlash_Timer()
{
    if (!m_flashed) {
        stopFlash();
        return;
    }
    ++m_flashTicks;
    QPalette p = m_slotPalette;
    if (m_flashTicks % 2 == 1) {
        p.setColor(QPalette::Button, Units::fromVbColor(Units::Red));
        p.setColor(QPalette::ButtonText, Units::fromVbColor(Units::White));
    }
    m_flashed->setPalette(p);
    if (m_flashTicks >= 2 * Flashes)
        stopFlash();
}

void frmPractice::stopFlash()
{
    tmrFlash->setEnabled(false);
    if (m_flashed)
        m_flashed->setPalette(m_slotPalette);
    m_flashed = nullptr;
    m_flashTicks = 0;
}

void frmPractice::showSummary()
{
    stopFlash();
    for (QPushButton *slot : std::as_const(cb))
        slot->hide();
    const bool pairs = !m_rounds.isEmpty() && m_rounds.first().pair.has_value();
    QString text;
    if (m_rounds.isEmpty()) {
        text = tr("This topic has no items to practise.");
    } else {
        text =
            (pairs ? tr("%1 of %n pair(s) right first time. ", nullptr, m_finished)
                   : tr("%1 of %n stretch(es) of the list right first time. ", nullptr, m_finished))
                .arg(m_rightFirstTime);
        text += standingText(m_states, Catalogue::itemTexts(m_topic), m_today, m_practised);
    }
    lblInstruct->setCaption(tr("Practice done"));
    lblRound->clear();
    lblSummary->setText(text);
    lblSummary->show();
    // Read out with the button that takes the focus, for a screen reader.
    cmdClose->setAccessibleDescription(text);
    cmdClose->setFocus(Qt::TabFocusReason);
}

void frmPractice::sayHistory()
{
    QStringList lines;
    if (m_readFailed) {
        lines << tr("The history could not be read (%1), so this is the list "
                    "itself.")
                     .arg(refusalText(m_readWhy, History::fileName()));
    }
    if (m_unrecorded > 0) {
        lines << tr("%n round(s) were not recorded: %1.", nullptr, m_unrecorded)
                     .arg(refusalText(m_recordWhy, History::fileName()));
    }
    lblStatus->setText(lines.join(QLatin1Char(' ')));
}

void frmPractice::cmdClose_Click()
{
    Unload();
}
