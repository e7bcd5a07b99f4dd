/*
 * Defines the quiz's shared variables, the item table's 1-based accessors, and resetState, which
 * returns every variable to its starting value.
 */
#include "quiz/GameState.h"

namespace Game {

qint16 gItemCount = 0;
qint16 gRight = 0;
qint16 gTries = 0;
bool gQuizActive = false;
std::optional<float> gStartTime;
std::optional<bool> gLearning;
qint32 gSeconds = 0;
qint16 gAccuracy = 0;
qint32 gScore = 0;
QString gTopic;
bool gSoundOn = false;
bool gTimerOn = false;
bool gScoreOn = false;
qint16 gPointsPerRight = 0;
bool gUntimed = false;
ItemTable gItems;
QList<MissedOrder> gWrongClicks;

QuizItem &ItemTable::operator()(int index)
{
    // Index 1 maps to m_items[0]; index 0 or anything above Size trips the assertion in debug
    // builds.
    Q_ASSERT(index >= 1 && index <= Size);
    return m_items[size_t(index - 1)];
}

const QuizItem &ItemTable::operator()(int index) const
{
    Q_ASSERT(index >= 1 && index <= Size);
    return m_items[size_t(index - 1)];
}

void resetState()
{
    gItemCount = 0;
    gRight = 0;
    gTries = 0;
    gQuizActive = false;
    gStartTime.reset();
    gLearning.reset();
    gSeconds = 0;
    gAccuracy = 0;
    gScore = 0;
    gTopic.clear();
    gSoundOn = false;
    gTimerOn = false;
    gScoreOn = false;
    gPointsPerRight = 0;
    gUntimed = false;
    // A fresh table blanks every slot, order and name, not only the first gItemCount.
    gItems = ItemTable();
    gWrongClicks.clear();
}

} // namespace Game
