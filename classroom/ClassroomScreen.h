#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class Board;
class QScreen;

// A board on the classroom screen: the same board, with its Learn, Quiz, clock, score and
// results, enlarged to fill the screen it is on, without a frame, in colours of the strongest
// contrast; the results window shown over it is enlarged alike. Esc or F11 leaves it, after
// asking when a quiz is running. When its screen changes size or goes away, the board moves to
// the screen that remains and keeps its quiz.
class ClassroomScreen : public QObject
{
    Q_OBJECT
public:
    explicit ClassroomScreen(Board &board);

    // Shows `board` modally on the classroom screen of the screen its owner is on, and returns
    // once it has been left: the stage the main window hands the boards when the classroom
    // screen is chosen.
    static void show(Board &board);

    // Puts the board over `area` (a screen's rectangle, in pixels), its layout enlarged to
    // fill it; whatever runs on the board goes on.
    void fitTo(const QRect &area);

    // Leaves the classroom screen: the board closes, after a Yes/No question while a quiz
    // runs, whose No keeps the quiz. True when it closed.
    bool leave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QScreen *screen);
    void fitToScreen();

    Board &m_board;
    QPointer<QScreen> m_screen;
    bool m_asking = false;
    QMetaObject::Connection m_resized;
};
