#pragma once

#include <QPointer>

#include <functional>
#include <utility>

class Board;
class QWidget;

// Where the boards the program opens are shown: as windows, modally over the window that opened
// them, unless the shell hands another stage (the classroom screen). A stage shows the board
// modally and returns once the board has been unloaded.
namespace BoardStage {

using Stage = std::function<void(Board &)>;

// Replaces the stage; an empty one puts the windowed stage back.
void set(Stage stage);

// Shows `board` on the stage and returns once it is unloaded.
void show(Board &board);

// Makes a board of type B over `owner`, shows it on the stage and destroys it once unloaded.
template <class B, class... Arguments> void open(QWidget *owner, Arguments &&...arguments)
{
    QPointer<B> board = new B(owner, std::forward<Arguments>(arguments)...);
    show(*board);
    delete board.data();
}

} // namespace BoardStage
