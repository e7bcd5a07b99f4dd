#include "quiz/ListPlay.h"

#include "quiz/BoardStage.h"
#include "quiz/GameState.h"
#include "quiz/ListBoard.h"

#include <limits>

namespace ListPlay {

void play(QWidget *owner, const OwnList &list)
{
    // The identifier names the best's section and the history's topic: one of another shape
    // could name a topic's or the options' section.
    if (!OwnLists::isListId(list.id) || list.items.size() < OwnLists::MinItems ||
        list.items.size() > OwnLists::MaxItems)
        return;
    Game::gTopic = list.id;
    Game::gPointsPerRight =
        qint16(qBound(0, list.pointsPerItem, int(std::numeric_limits<qint16>::max())));
    BoardStage::open<frmList>(owner, list);
}

} // namespace ListPlay
