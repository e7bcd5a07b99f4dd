/*
 * Keeps one replaceable stage in a function-local static; show() hands each board to it when one
 * is set, else calls ShowModal.
 */
#include "quiz/BoardStage.h"

#include "quiz/Board.h"

namespace BoardStage {

namespace {

Stage &current()
{
    static Stage stage;
    return stage;
}

} // namespace

void set(Stage stage)
{
    current() = std::move(stage);
}

void show(Board &board)
{
    if (current())
        current()(board);
    else
        board.ShowModal();
}

} // namespace BoardStage
