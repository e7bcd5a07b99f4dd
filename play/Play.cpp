#include "play/Play.h"

#include "history/History.h"
#include "kit/Dialogs.h"
#include "quiz/Board.h"
#include "quiz/BoardStage.h"
#include "quiz/Game.h"
#include "quiz/GameState.h"
#include "quiz/Sections.h"
#include "quiz/frmListBoard.h"
#include "results/frmScore.h"

#include <QPointer>

#include <limits>

namespace Play {

namespace {

// Opens a board of type B over `owner`, its rounds finished here, and destroys it once closed.
template <class B, class... Arguments> void showBoard(QWidget *owner, Arguments &&...arguments)
{
    QPointer<B> board = new B(owner, std::forward<Arguments>(arguments)...);
    attach(*board);
    BoardStage::show(*board);
    delete board.data();
}

// The round as the history keeps it: every wrong click by the items' texts. A history that
// cannot be written is passed over: the quiz, its results and its best score do not depend on
// it.
History::Result record(const FinishedRound &round)
{
    // Untimed rounds are scored by another rule: they are not quizzes as the history counts them.
    if (round.untimed)
        return {};
    History::QuizRecord quiz;
    quiz.topic = round.topic;
    quiz.ended = round.ended;
    quiz.items = int(round.items.size());
    quiz.right = round.right;
    quiz.tries = round.tries;
    quiz.seconds = round.seconds;
    quiz.score = round.score;
    quiz.soundOn = round.soundOn;
    quiz.timerOn = round.timerOn;
    quiz.scoreOn = round.scoreOn;
    quiz.wrongClicks.reserve(round.wrongClicks.size());
    for (const FinishedRound::Miss &click : round.wrongClicks)
        quiz.wrongClicks.append({round.item(click.expected), round.item(click.clicked)});
    return History::record(quiz);
}

// Another copy of the program may have removed the learner while this one played: then the
// stores kept nothing of the quiz, and the learner is told so before the results.
void tellIfRemoved(Board &board, const std::optional<Best> &kept, const History::Result &recorded)
{
    if (recorded.why() == Refusal::Removed || (kept && kept->outcome.why == Refusal::Removed))
        Dialogs::tell(&board, board.windowTitle(),
                      Board::tr("This quiz was not kept, nor its score: this learner was "
                                "removed on this computer while the quiz was played."));
}

} // namespace

void topic(QWidget *owner, Catalogue::TopicId id)
{
    const Catalogue::Topic &topic = Catalogue::topic(id);
    Game::gTopic = QLatin1String(topic.key);
    Game::gPointsPerRight = topic.pointsPerRight;
    if (topic.board == Catalogue::BoardKind::OldTestamentBooks)
        showBoard<frmOT>(owner);
    else
        showBoard<frmNT>(owner);
}

void list(QWidget *owner, const OwnList &list)
{
    // The identifier names the best's section and the history's topic: one of another shape
    // could name a topic's or the options' section.
    if (!OwnLists::isListId(list.id) || list.items.size() < OwnLists::MinItems ||
        list.items.size() > OwnLists::MaxItems)
        return;
    Game::gTopic = list.id;
    Game::gPointsPerRight =
        qint16(qBound(0, list.pointsPerItem, int(std::numeric_limits<qint16>::max())));
    showBoard<frmListBoard>(owner, list);
}

void section(QWidget *owner, const SectionItems &section, int pointsPerItem)
{
    const QString topic = Sections::topicOf(section.key);
    if (!Sections::isSectionKey(section.key) ||
        (!Catalogue::find(topic) && !OwnLists::isListId(topic)) || section.items.isEmpty() ||
        section.items.size() > OwnLists::MaxItems || section.shown.size() != section.items.size())
        return;
    Game::gTopic = section.key;
    Game::gPointsPerRight =
        qint16(qBound(0, pointsPerItem, int(std::numeric_limits<qint16>::max())));
    showBoard<frmSection>(owner, section);
}

void attach(Board &board)
{
    QObject::connect(&board, &Board::roundFinished, &board,
                     [&board](const FinishedRound &round) { finish(board, round); });
}

void finish(Board &board, const FinishedRound &round)
{
    const std::optional<Best> kept = Game::KeepRoundBest(round);
    tellIfRemoved(board, kept, record(round));
    QPointer<frmScore> results = new frmScore(&board, round, kept, board.topicName());
    results->ShowModal();
    delete results.data();
}

} // namespace Play
