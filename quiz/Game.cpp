#include "quiz/Game.h"

#include "kit/Form.h"
#include "kit/Label.h"
#include "platform/Services.h"
#include "quiz/Board.h"
#include "quiz/Rules.h"
#include "settings/SettingsStore.h"

#include <QLabel>
#include <QPushButton>

namespace Game {

bool learning()
{
    return gLearning.value_or(false);
}

namespace {

int slotsInUse(const Board &board)
{
    return qMin<int>(gItemCount, board.cb.size());
}

// The order of the item on slot `index`, or 0.
qint16 orderOnSlot(int index)
{
    for (int i = 1; i <= gItemCount; ++i) {
        if (gItems(i).Slot == index + 1)
            return gItems(i).Order;
    }
    return 0;
}

// The item on slot `index` is the next one in order.
bool isNextItem(int index)
{
    for (int i = 1; i <= gItemCount; ++i) {
        if (gItems(i).Slot == index + 1 && gItems(i).Order == gRight + 1)
            return true;
    }
    return false;
}

} // namespace

void ShowAnswers(Board &board)
{
    for (int i = 1; i <= slotsInUse(board); ++i)
        board.cb[i - 1]->setText(board.shownItem(gItems(i).Name));
}

void ClearBoard(Board &board)
{
    for (int i = 1; i <= slotsInUse(board); ++i)
        board.cb[i - 1]->setText(QString());
}

void StopQuiz(Board &board)
{
    gQuizActive = false;
    board.clearHint();
    for (int i = 1; i <= slotsInUse(board); ++i) {
        board.cb[i - 1]->setText(QString());
        board.cb[i - 1]->setEnabled(true);
    }
    board.cmdStart->setText(Board::tr("Quiz"));
    board.cmdLearn->setEnabled(true);
    board.cmdDone->setEnabled(true);
    board.lblTime->setCaption(QString());
    board.lblScore->setCaption(QString());
    board.picWrong->hide();
    board.picRight->hide();
    board.lblNum->setCaption(QString());
    board.lblPcent->setCaption(QString());
}

void CheckAnswer(Board &board, int index)
{
    if (!gQuizActive || index < 0 || index >= board.cb.size())
        return;
    // Counting stops at the top of the 16-bit range; the quiz itself goes on.
    const bool counted = gTries < MaxTries;
    if (counted)
        ++gTries;
    const bool right = isNextItem(index);
    if (!right && counted)
        gWrongClicks.append({qint16(gRight + 1), orderOnSlot(index)});
    const QString clicked = board.cb[index]->text();
    if (right) {
        ++gRight;
        board.cb[index]->setText(QString());
        board.cb[index]->setEnabled(false);
    }
    // The face of this answer first, so that one of the two always shows.
    (right ? board.picRight : board.picWrong)->show();
    (right ? board.picWrong : board.picRight)->hide();
    if (right && gSoundOn)
        services().beep();
    gAccuracy = Rules::accuracyPercent(gRight, gTries);
    board.lblNum->setCaption(Rules::triesText(gRight, gTries));
    board.lblPcent->setCaption(Rules::percentText(gAccuracy));
    if (gUntimed)
        board.showUntimedScore();
    if (counted)
        board.noteAnswer(right);
    board.sayAnswer(right, clicked);
    if (right && gRight == gItemCount)
        EndRound(board);
}

FinishedRound finishedRound()
{
    FinishedRound round;
    round.topic = gTopic;
    round.ended = services().wallClock();
    for (int i = 1; i <= gItemCount; ++i)
        round.items << gItems(i).Name;
    round.right = gRight;
    round.tries = gTries;
    round.accuracy = gAccuracy;
    round.seconds = gSeconds;
    round.score = gScore;
    round.soundOn = gSoundOn;
    round.timerOn = gTimerOn;
    round.scoreOn = gScoreOn;
    round.untimed = gUntimed;
    round.pointsPerRight = gPointsPerRight;
    round.wrongClicks.reserve(gWrongClicks.size());
    for (const MissedOrder &click : std::as_const(gWrongClicks))
        round.wrongClicks.append({click.expected, click.clicked});
    return round;
}

std::optional<Best> KeepRoundBest(const FinishedRound &round)
{
    // An untimed score, counted without the clock, is never set against the timed bests.
    if (!round.scoreOn || round.untimed)
        return std::nullopt;
    return KeepBest(round.topic, round.score);
}

std::optional<Best> KeepRoundBest()
{
    return KeepRoundBest(finishedRound());
}

void EndRound(Board &board)
{
    StopQuiz(board);
    board.cmdStart->setFocus();
    // The reset board goes on the screen now: the burst starts from a picture of what the
    // screen shows, and that must not be the last shuffle.
    board.repaint();
    // Whoever opened the board decides what a finished round leads to: the best kept, the quiz
    // recorded, the results shown.
    Q_EMIT board.roundFinished(finishedRound());
}

} // namespace Game
