// Past 400 lines: One window: the board, the call, its clock and its keys, and the round's record.

#include "drill/frmDrill.h"

#include "base/Outcome.h"
#include "base/Product.h"
#include "history/History.h"
#include "kit/Fonts.h"
#include "kit/Timer.h"
#include "kit/Units.h"
#include "lists/OwnList.h"
#include "platform/Services.h"
#include "quiz/BoardLayout.h"
#include "quiz/Catalogue.h"
#include "quiz/ListSlot.h"
#include "quiz/SlotAccessible.h"
#include "quiz/SlotNavigation.h"
#include "settings/SettingsStore.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

// The band under the instruction that holds the item called, and the one under the buttons
// that holds the choice of seconds.
constexpr int CallBand = 780;
// Both bands are in twips before scaling and are added to the board's height: the slots and counts
// move down by CallBand, and the seconds row sits under the board.
constexpr int SecondsBand = 480;

// The colours of the right pair on show: black on a pale yellow, far from the slots' grey.
constexpr char MarkedSlot[] = "QPushButton { background-color: #fff59d; color: #000000; "
                              "border: 3px solid #8b0000; }";

} // namespace

// items keeps the catalogue's stored text, which misses record, while shown holds what labels and
// slots display; the two lists run side by side, so place p is index p-1 in each.
DrillSource DrillSource::ofTopic(const Catalogue::Topic &topic)
{
    DrillSource source;
    source.key = QLatin1String(topic.key);
    source.name = Catalogue::shown(topic.title);
    for (const char *item : topic.items) {
        const QString kept = QString::fromUtf8(item);
        source.items << kept;
        source.shown << Catalogue::shownItem(topic, kept);
    }
    return source;
}

// A list's items are shown as written; fromList makes the constructor size its slots to the widest
// of them.
DrillSource DrillSource::ofList(const OwnList &list)
{
    DrillSource source;
    source.key = list.id;
    source.name = list.title;
    source.items = list.items;
    source.shown = list.items;
    source.fromList = true;
    return source;
}

// Everything is laid out in the board's twips and scaled once by m_scale, and a scale of zero or
// less becomes 1. For a client of 7000 by 5000 twips at 1.5, the window is 7000 by 6260 before
// scaling and 10500 by 9390 after.
frmDrill::frmDrill(QWidget *owner, const DrillSource &source, double scale)
    : Form(owner, Kind::Dialog), m_source(source), m_scale(scale > 0 ? scale : 1.0)
{
    setSkipTaskbar(true);
    const int n = int(m_source.items.size());
    m_columns = BoardLayout::columnsFor(n);
    const BoardLayout layout = BoardLayout::forItems(
        n, m_source.fromList ? ListSlot::slotWidthFor(m_source.shown, m_columns) : 0);
    const QSize whole(layout.client.width(), layout.client.height() + CallBand + SecondsBand);
    setClientSize(int(std::lround(whole.width() * m_scale)),
                  int(std::lround(whole.height() * m_scale)));
    QWidget *area = client();

    // Plain text, so a teacher's list title or item is never read as markup.
    const auto label = [&](const QRect &r, const QFont &font, const QColor &colour) {
        auto *l = new QLabel(area);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(font);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
        place(l, r);
        return l;
    };
    const int width = layout.client.width();
    const QFont status = scaledFont("MS Sans Serif", 7.8, true);
    lblTitle = label({252, layout.title.y(), width - 504, layout.title.height() + 60},
                     scaledFont("Arial", 16.2, true), Units::fromVbColor(Units::Blue));
    // Two lines for the longest instruction in any language.
    lblInstruct = label({252, layout.instruct.y() + 60, width - 504, 600},
                        scaledFont("Arial", 12, false), QColor(0x99, 0x00, 0x00));
    lblInstruct->setWordWrap(true);
    lblCall = label({252, layout.instruct.y() + 700, width - 504, 480},
                    scaledFont("Arial", 18, true), Qt::black);

    // Slot k reports only its index; the place it stands for is looked up in m_placeOnSlot at
    // click time, because the places are shuffled each round.
    for (int k = 0; k < n; ++k) {
        auto *slot = new QPushButton(area);
        slot->setFont(scaledFont("MS Sans Serif", 7.8, true));
        slot->setAutoDefault(false);
        place(slot, layout.slot(k).translated(0, CallBand));
        SlotAccessible::markSlot(slot, k + 1);
        connect(slot, &QPushButton::clicked, this, [this, k] { cb_Click(k); });
        cb.append(slot);
    }

    // The counts left of the buttons, where a board has its score and time, with room for the
    // longest words.
    const QRect start = layout.start.translated(0, CallBand).adjusted(-240, 0, 0, 0);
    const QRect done = layout.done.translated(0, CallBand).adjusted(0, 0, 240, 0);
    // The counts run from the left margin of 252 to 60 twips short of the widened Start button.
    const int countsWidth = start.left() - 60 - 252;
    lblRight = label({252, layout.score.y() + CallBand, countsWidth, 252}, status, Qt::black);
    lblTime = label({252, layout.time.y() + CallBand, countsWidth, 252}, status, Qt::black);
    lblProgress = label(layout.num.translated(0, CallBand), status, Qt::black);
    lblProgress->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblRight->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTime->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const auto button = [&](const QString &caption, const QRect &r) {
        auto *b = new QPushButton(caption, area);
        b->setFont(scaledFont("MS Sans Serif", 7.8, true));
        b->setAutoDefault(false);
        place(b, r);
        return b;
    };
    // Start and Exit where a board has Quiz and Exit, a little wider for longer words.
    cmdStart = button(tr("Start"), start);
    cmdDone = button(tr("Exit"), done);
    connect(cmdStart, &QPushButton::clicked, this, &frmDrill::cmdStart_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmDrill::cmdDone_Click);

    const int secondsTop = layout.client.height() + CallBand + 60;
    lblSeconds = label({252, secondsTop, width / 2 - 312, 300}, status, Qt::black);
    lblSeconds->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSeconds->setText(tr("Time for each call:"));
    cboSeconds = new QComboBox(area);
    cboSeconds->setFont(status);
    // Each row carries its seconds as data, so findData and itemData go by seconds, not by row.
    for (int seconds : Neighbours::secondsChoices())
        cboSeconds->addItem(seconds == Neighbours::Untimed ? tr("Untimed")
                                                           : tr("%n second(s)", "", seconds),
                            seconds);
    place(cboSeconds, {width / 2, secondsTop - 30, 2400, 360});
    lblSeconds->setBuddy(cboSeconds);
    cboSeconds->setAccessibleName(lblSeconds->text());

    new SlotNavigation(this, cb, m_columns);
    setEnterPressesFocusedButton(true);
    setCancelButton(cmdDone);

    lblSpoken = new QLabel(area);
    lblSpoken->setTextFormat(Qt::PlainText);
    SlotAccessible::markSpokenLine(lblSpoken);
    lblSpoken->setGeometry(0, 0, 0, 0);

    tmrTick = new Timer(this, TickMs, [this] { tmrTick_Timer(); });
}

frmDrill::~frmDrill()
{
    m_running = false;
}

// Both lists are indexed by place, so a source whose shown and items differ in length is refused,
// as is one outside the board's item counts; nothing opens then.
void frmDrill::drill(QWidget *owner, const DrillSource &source)
{
    if (source.items.size() < OwnLists::MinItems || source.items.size() > BoardLayout::MaxSlots ||
        source.shown.size() != source.items.size())
        return;
    showModalWindow<frmDrill>(owner, source);
}

// Each twip value is scaled and rounded on its own: 252 at 1.5 becomes 378.
void frmDrill::place(QWidget *w, const QRect &twips)
{
    const auto s = [this](int v) { return int(std::lround(v * m_scale)); };
    Units::place(w, s(twips.x()), s(twips.y()), s(twips.width()), s(twips.height()));
}

QFont frmDrill::scaledFont(const char *family, double points, bool bold) const
{
    return Fonts::font(family, points * m_scale, bold);
}

void frmDrill::Form_Load()
{
    setWindowTitle(QStringLiteral(" ") + tr("Before and After"));
    lblTitle->setText(m_source.name);
    lblInstruct->setText(tr("Press Start: an item is called, and you click the item before it, "
                            "then the item after it."));
    // With no settings section, or a value not among the choices, the default stands.
    m_seconds = Neighbours::DefaultSeconds;
    if (const auto options = ReadSettings(QLatin1String(Neighbours::OptionsSection)))
        m_seconds =
            Neighbours::secondsFromText(options->value(QLatin1String(Neighbours::SecondsKey)));
    // findData gives -1 for a value not in the box, and qMax turns that into the first row.
    cboSeconds->setCurrentIndex(qMax(0, cboSeconds->findData(m_seconds)));
    // Connected only after the index is set, so loading the window never writes the setting back.
    connect(cboSeconds, &QComboBox::currentIndexChanged, this, &frmDrill::secondsChosen);
    // A slot-to-place identity until the first round shuffles it; slotOf and cb_Click rely on it
    // covering every slot.
    for (int k = 0; k < cb.size(); ++k)
        m_placeOnSlot.append(k + 1);
    CentreOnScreen();
}

void frmDrill::Form_Unload()
{
    // A round left unfinished is kept nowhere.
    m_running = false;
    // The tick stops too, so no call can time out after the window closes.
    tmrTick->setEnabled(false);
}

// The box is disabled while a round runs, so the seconds change only between rounds, and showTime
// then clears the time.
void frmDrill::secondsChosen(int index)
{
    m_seconds = cboSeconds->itemData(index).toInt();
    // The choice is the computer's, as the options are; one that cannot be saved still holds
    // for this window.
    WriteSettings(QLatin1String(Neighbours::OptionsSection),
                  {{QLatin1String(Neighbours::SecondsKey), Neighbours::secondsText(m_seconds)}});
    showTime();
}

void frmDrill::cmdDone_Click()
{
    Unload();
}

void frmDrill::cmdStart_Click()
{
    // The same button stops a running round; the stopped round is recorded nowhere and the
    // rotation does not move.
    if (m_running) {
        stopRound();
        lblInstruct->setText(tr("Stopped. Press Start for a new round."));
        return;
    }
    const int n = int(m_source.items.size());
    m_roundStart = 1;
    // The rotation is kept under the source's key; a missing or out-of-range value (say 15 for 12
    // items) starts from 1.
    if (const auto rotation = ReadSettings(QLatin1String(Neighbours::SettingsSection))) {
        bool ok = false;
        const int next = rotation->value(m_source.key).toInt(&ok);
        if (ok && next >= 1 && next <= n)
            m_roundStart = next;
    }
    m_calls = Neighbours::callsFrom(m_roundStart, n);
    // The round's items in an order of their own, so that one answer does not give the next.
    services().randomize();
    // A Fisher-Yates shuffle of the calls, with qBound keeping j in 0..i whatever random()
    // returns: for i = 3 and 0.6, j is floor(2.4) = 2.
    for (qsizetype i = m_calls.size() - 1; i > 0; --i) {
        const auto j = qsizetype(std::floor(services().random() * double(i + 1)));
        m_calls.swapItemsAt(i, qBound<qsizetype>(0, j, i));
    }
    // The slots are shuffled too, so an item's position on the board gives no answer.
    shuffleSlots();
    m_running = true;
    m_right = 0;
    m_misses.clear();
    // Set to -1 so that nextCall's increment lands on the first call.
    m_callIndex = -1;
    m_lastRound.reset();
    cmdStart->setText(tr("Stop"));
    // Exit and the seconds stay locked until the round stops or ends.
    cmdDone->setEnabled(false);
    cboSeconds->setEnabled(false);
    tmrTick->setEnabled(true);
    nextCall();
}

// m_placeOnSlot[k] is the place shown on slot k, and slot k's text is that place's shown item;
// every slot is enabled again.
void frmDrill::shuffleSlots()
{
    const int n = int(cb.size());
    QList<int> places;
    for (int p = 1; p <= n; ++p)
        places << p;
    for (int i = n - 1; i > 0; --i) {
        const int j = qBound(0, int(std::floor(services().random() * double(i + 1))), i);
        places.swapItemsAt(i, j);
    }
    m_placeOnSlot = QVector<int>(places.cbegin(), places.cend());
    for (int k = 0; k < n; ++k) {
        cb[k]->setText(m_source.shown.value(m_placeOnSlot[k] - 1));
        cb[k]->setEnabled(true);
    }
}

int frmDrill::slotOf(int place) const
{
    return int(m_placeOnSlot.indexOf(place));
}

std::optional<int> frmDrill::calledPlace() const
{
    if (!m_running || m_callIndex < 0 || m_callIndex >= m_calls.size())
        return std::nullopt;
    return m_calls[m_callIndex];
}

void frmDrill::nextCall()
{
    ++m_callIndex;
    // Past the last call the round ends and is recorded.
    if (m_callIndex >= m_calls.size()) {
        endRound();
        return;
    }
    const int called = m_calls[m_callIndex];
    // The order is before, then after: calling 4 of 8 expects [3, 5], and calling 1 expects only
    // [2]. m_step indexes into this list.
    m_expected = Neighbours::answerFor(called, int(m_source.items.size())).places();
    m_step = 0;
    // Each call is timed from this moment on its own.
    m_callStarted = services().quizClock();
    lblCall->setText(m_source.shown.value(called - 1));
    lblProgress->setText(tr("Call %1 of %2").arg(m_callIndex + 1).arg(m_calls.size()));
    lblRight->setText(tr("%n right", "", m_right));
    showCallText();
    showTime();
}

void frmDrill::showCallText()
{
    const int n = int(m_source.items.size());
    const int called = m_calls[m_callIndex];
    const QString item = m_source.shown.value(called - 1);
    QString text;
    // The ends are checked first, since they have one step only; m_step picks the wording for an
    // item in the middle.
    if (called == 1)
        text = tr("%1 is the first: nothing comes before it. Click the item after it.").arg(item);
    else if (called == n)
        text = tr("%1 is the last: nothing comes after it. Click the item before it.").arg(item);
    else if (m_step == 0)
        text = tr("Click the item before %1, then the item after it.").arg(item);
    else
        text = tr("Now click the item after %1.").arg(item);
    lblInstruct->setText(text);
    say(text);
}

void frmDrill::showTime()
{
    // No time is shown between rounds or while a wrong answer's pair is on show.
    if (!m_running || m_showUntil) {
        lblTime->setText(QString());
        return;
    }
    if (m_seconds == Neighbours::Untimed) {
        lblTime->setText(tr("Untimed"));
        return;
    }
    const double left = double(m_seconds) - (services().quizClock() - m_callStarted);
    // The time left is rounded up and never goes below 0: with 10 seconds allowed and 3.2 gone, it
    // shows 7.
    lblTime->setText(tr("%n second(s) left", "", qMax(0, int(std::ceil(left)))));
}

void frmDrill::cb_Click(int index)
{
    // Clicks are ignored between rounds, while a pair is on show, and once all of the call's steps
    // are done.
    if (!m_running || m_showUntil || index < 0 || index >= cb.size() || m_callIndex < 0 ||
        m_callIndex >= m_calls.size() || m_step >= m_expected.size())
        return;
    const int clicked = m_placeOnSlot.value(index);
    // Order matters: for [3, 5], clicking 5 first is a miss, even though 5 is right at the next
    // step.
    if (clicked != m_expected[m_step]) {
        missed(clicked, false);
        return;
    }
    ++m_step;
    // A call counts right only when every expected place has been clicked in turn.
    if (m_step < m_expected.size()) {
        showCallText();
        return;
    }
    ++m_right;
    lblRight->setText(tr("%n right", "", m_right));
    say(tr("Right."));
    nextCall();
}

void frmDrill::missed(std::optional<int> clickedPlace, bool timeUp)
{
    // A miss keeps the stored items, the one expected at this step and the one clicked; a time-up
    // records no pair.
    if (clickedPlace)
        m_misses.append({m_source.items.value(m_expected[m_step] - 1),
                         m_source.items.value(*clickedPlace - 1)});
    const int n = int(m_source.items.size());
    const int called = m_calls[m_callIndex];
    const Neighbours::Answer answer = Neighbours::answerFor(called, n);
    const QString item = m_source.shown.value(called - 1);
    QString pair;
    if (answer.before && answer.after)
        pair = tr("Before %1 comes %2, after it %3.")
                   .arg(item, m_source.shown.value(*answer.before - 1),
                        m_source.shown.value(*answer.after - 1));
    else if (answer.after)
        pair = tr("After %1 comes %2.").arg(item, m_source.shown.value(*answer.after - 1));
    else if (answer.before)
        pair = tr("Before %1 comes %2.").arg(item, m_source.shown.value(*answer.before - 1));
    const QString text = timeUp ? tr("Time is up. %1").arg(pair) : tr("Not so. %1").arg(pair);
    lblInstruct->setText(text);
    say(text);
    // The whole pair is marked on whichever slots hold it this round, and m_showUntil holds the
    // next call back for ShowRightPairSeconds. m_right is not raised, so a missed call never
    // counts as right.
    markSlots(m_expected, true);
    m_showUntil = services().quizClock() + Neighbours::ShowRightPairSeconds;
    showTime();
}

// Marks or unmarks the slots that now hold these places; an empty style sheet restores a slot's
// usual look, and a place on no slot is skipped.
void frmDrill::markSlots(const QList<int> &places, bool on)
{
    for (int place : places) {
        const int k = slotOf(place);
        if (k >= 0)
            cb[k]->setStyleSheet(on ? QLatin1String(MarkedSlot) : QString());
    }
}

void frmDrill::tmrTick_Timer()
{
    // A tick after the round has stopped only turns the timer off.
    if (!m_running) {
        tmrTick->setEnabled(false);
        return;
    }
    const double now = services().quizClock();
    // While a pair is on show, the call's clock is not checked; once that time passes, the marks
    // come off and the next call follows.
    if (m_showUntil) {
        if (now < *m_showUntil)
            return;
        m_showUntil.reset();
        markSlots(m_expected, false);
        nextCall();
        return;
    }
    // An untimed call never runs out; a timed one is missed once all of its seconds have passed.
    if (m_seconds != Neighbours::Untimed && now - m_callStarted >= double(m_seconds)) {
        missed(std::nullopt, true);
        return;
    }
    showTime();
}

void frmDrill::stopRound()
{
    // Marks are on only while m_showUntil is set, so it is checked before it is cleared.
    if (m_showUntil)
        markSlots(m_expected, false);
    m_showUntil.reset();
    m_running = false;
    tmrTick->setEnabled(false);
    cmdStart->setText(tr("Start"));
    cmdDone->setEnabled(true);
    cboSeconds->setEnabled(true);
    lblCall->setText(QString());
    lblTime->setText(QString());
    // The slot texts are cleared; clicks on the slots are ignored now that m_running is false.
    for (QPushButton *slot : std::as_const(cb))
        slot->setText(QString());
}

void frmDrill::endRound()
{
    // The record is built from the round's counters before stopRound resets the board, and it is
    // kept as m_lastRound.
    const int n = int(m_source.items.size());
    History::DrillRecord round;
    round.topic = m_source.key;
    round.ended = services().wallClock();
    round.items = n;
    round.calls = int(m_calls.size());
    round.right = m_right;
    round.secondsPerCall = m_seconds;
    round.misses = m_misses;
    stopRound();
    m_lastRound = round;
    // The next round goes on where this one stopped, so that over rounds every item is called.
    WriteSettings(QLatin1String(Neighbours::SettingsSection),
                  {{m_source.key, QString::number(Neighbours::nextAfterRound(m_roundStart, n))}});
    // The rotation above has already moved on, whether or not the history keeps the round: 12
    // items begun at 8 go on at 6.
    const History::Result kept = History::recordDrill(round);
    QString summary = tr("Round over: %1 of %n pair(s) right.", "", round.calls).arg(m_right);
    // A failure to keep the round is told in the summary itself.
    if (!kept.ok())
        summary +=
            QLatin1Char(' ') +
            tr("The round was not kept: %1").arg(refusalText(kept.why(), History::fileName()));
    lblInstruct->setText(summary);
    lblRight->setText(tr("%n right", "", m_right));
    say(summary);
    // Focus returns to Start, ready for the next round.
    cmdStart->setFocus();
}

void frmDrill::say(const QString &text)
{
    SlotAccessible::speak(lblSpoken, text);
}
