#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// The quiz state: one set of program-wide variables, written by the main window, the boards and
// the engine, and read by the results window once a quiz is over. This header declares the
// state alone, so that the results window can read it without knowing the boards.
namespace Game {

struct QuizItem
{
    qint16 Slot = 0;  // board position 1..gItemCount from the last shuffle
    qint16 Order = 0; // correct position 1..gItemCount
    QString Name;     // caption shown on the slot
};

// The item table, indexed from 1 like the slots' numbers: room for the longest list a
// teacher may write, 66 items; a topic uses the first 39 or 27.
class ItemTable
{
public:
    static constexpr int Size = 66;
    QuizItem &operator()(int index);
    const QuizItem &operator()(int index) const;

private:
    std::array<QuizItem, Size> m_items{};
};

extern qint16 gItemCount;
extern qint16 gRight;
extern qint16 gTries;
extern bool gQuizActive;
extern std::optional<float> gStartTime; // unset until the first quiz starts
extern std::optional<bool> gLearning;   // unset counts as false
extern qint32 gSeconds;
extern qint16 gAccuracy;
extern qint32 gScore;
extern QString gTopic;
extern bool gSoundOn;
extern bool gTimerOn;
extern bool gScoreOn;
extern qint16 gPointsPerRight;
// Play with no clock: no time is taken, and the score counts right and wrong clicks alone
// (Rules::untimedScore). Off at program start; the Parts' timed quiz when off.
extern bool gUntimed;
extern ItemTable gItems;

// A wrong click of the running quiz by the items' orders: the order of the item that came next
// and of the item clicked. Collected for the quiz's record in the history, which keeps the
// items' texts (History::WrongClick); the quiz itself never reads them.
struct MissedOrder
{
    qint16 expected = 0;
    qint16 clicked = 0;
};
extern QList<MissedOrder> gWrongClicks;

// Puts every variable back to its value at program start.
void resetState();

} // namespace Game
