#include "quiz/Game.h"

#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Services.h"
#include "quiz/Board.h"
#include "quiz/Rules.h"
#include "results/frmScore.h"

#include <QLabel>
#include <QPushButton>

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
ItemTable gItems;

QuizItem &ItemTable::operator()(int index)
{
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
    gItems = ItemTable();
}

bool learning()
{
    return gLearning.value_or(false);
}

namespace {

int slotsInUse(const Board &board)
{
    return qMin<int>(gItemCount, board.cb.size());
}

} // namespace

void ShowAnswers(Board &board)
{
    for (int i = 1; i <= slotsInUse(board); ++i)
        board.cb[i - 1]->setText(gItems(i).Name);
}

void ClearBoard(Board &board)
{
    for (int i = 1; i <= slotsInUse(board); ++i)
        board.cb[i - 1]->setText(QString());
}

void StopQuiz(Board &board)
{
    gQuizActive = false;
    for (int i = 1; i <= slotsInUse(board); ++i) {
        board.cb[i - 1]->setText(QString());
        board.cb[i - 1]->setEnabled(true);
    }
    board.cmdStart->setText(QStringLiteral("Quiz"));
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
    if (gTries < MaxTries)
        ++gTries;
    for (int i = 1; i <= gItemCount; ++i) {
        if (gItems(i).Slot == index + 1 && gItems(i).Order == gRight + 1) {
            ++gRight;
            board.cb[index]->setText(QString());
            board.cb[index]->setEnabled(false);
            board.picRight->show();
            board.picWrong->hide();
            if (gSoundOn)
                services().beep();
            gAccuracy = Rules::accuracyPercent(gRight, gTries);
            board.lblNum->setCaption(Rules::triesText(gRight, gTries));
            board.lblPcent->setCaption(Rules::percentText(gAccuracy));
            if (gRight == gItemCount)
                EndRound(board);
            return;
        }
    }
    gAccuracy = Rules::accuracyPercent(gRight, gTries);
    board.picWrong->show();
    board.picRight->hide();
    board.lblNum->setCaption(Rules::triesText(gRight, gTries));
    board.lblPcent->setCaption(Rules::percentText(gAccuracy));
}

void EndRound(Board &board)
{
    StopQuiz(board);
    board.cmdStart->setFocus();
    // The reset board goes on the screen now: the burst starts from a picture of what the
    // screen shows, and that must not be the last shuffle.
    board.repaint();
    Form::showModalWindow<frmScore>(&board);
}

} // namespace Game
