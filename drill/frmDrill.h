#pragma once

#include "drill/Neighbours.h"
#include "history/HistoryTypes.h"
#include "kit/Form.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class Timer;

namespace Catalogue {
struct Topic;
}
struct OwnList;

// What a drill calls from: the items in their right order, as kept and as shown, and the key
// its rounds are kept under (a topic's key or a list's identifier, never a shown name).
struct DrillSource
{
    QString key;
    QString name;      // the topic's or list's name as shown
    QStringList items; // as kept, in their right order
    QStringList shown; // as the slots show them, in the same order
    bool fromList = false;

    static DrillSource ofTopic(const Catalogue::Topic &topic);
    static DrillSource ofList(const OwnList &list);
};

// The neighbours drill, "Before and After": the topic's items on a board of slots, shuffled for
// each round; an item is called and the learner clicks (or types, as on the boards) the item
// before it and then the item after it. A call has its seconds (or none), a round its calls; a
// right pair scores, a wrong one shows the right pair for two seconds. A finished round is kept
// in the learner's history as a drill, never a quiz, and each missed neighbour becomes a pair to
// practise. Every place and size is in twips, times `scale`, so the window may be drawn larger.
class frmDrill : public Form
{
    Q_OBJECT
public:
    frmDrill(QWidget *owner, const DrillSource &source, double scale = 1.0);
    ~frmDrill() override;

    // Opens the drill of `source` modally over `owner`; a source of fewer than three items or
    // more than a board holds opens nothing.
    static void drill(QWidget *owner, const DrillSource &source);

    QVector<QPushButton *> cb;
    QLabel *lblTitle = nullptr;
    QLabel *lblCall = nullptr;     // the item called
    QLabel *lblInstruct = nullptr; // what to click, or the right pair after a miss
    QLabel *lblProgress = nullptr; // "Call 3 of 10"
    QLabel *lblRight = nullptr;    // "2 right"
    QLabel *lblTime = nullptr;     // the seconds left
    QLabel *lblSeconds = nullptr;
    QComboBox *cboSeconds = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdDone = nullptr;
    QLabel *lblSpoken = nullptr;
    Timer *tmrTick = nullptr;

    void cmdStart_Click();
    void cmdDone_Click();
    void cb_Click(int index);
    void tmrTick_Timer();

    bool running() const { return m_running; }
    // The place (1 for the first) of the item called now, if a call is open.
    std::optional<int> calledPlace() const;
    // The slot that shows the item at `place`.
    int slotOf(int place) const;
    // Whether the right pair is on show after a miss.
    bool showingRightPair() const { return m_showUntil.has_value(); }
    // The round's calls, in the order asked.
    const QList<int> &calls() const { return m_calls; }
    // The round as the history was given it, once a round has ended.
    const std::optional<History::DrillRecord> &lastRound() const { return m_lastRound; }
    // The seconds a call allows now: 0 for untimed.
    int secondsPerCall() const { return m_seconds; }

    static constexpr int TickMs = 250;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void place(QWidget *w, const QRect &twips);
    QFont scaledFont(const char *family, double points, bool bold) const;
    void shuffleSlots();
    void nextCall();
    void showCallText();
    void missed(std::optional<int> clickedPlace, bool timeUp);
    void endRound();
    void stopRound();
    void markSlots(const QList<int> &places, bool on);
    void showTime();
    void say(const QString &text);
    void secondsChosen(int index);

    DrillSource m_source;
    double m_scale;
    int m_columns = 1;

    bool m_running = false;
    QList<int> m_calls;
    int m_callIndex = -1;
    QList<int> m_expected; // the places to click for the open call, in order
    int m_step = 0;        // how many of them are clicked
    int m_right = 0;
    QList<History::WrongClick> m_misses;
    QVector<int> m_placeOnSlot; // slot index -> place
    double m_callStarted = 0;
    std::optional<double> m_showUntil;
    int m_seconds = Neighbours::DefaultSeconds;
    int m_roundStart = 1;
    std::optional<History::DrillRecord> m_lastRound;
};
