#pragma once

#include "base/FinishedRound.h"
#include "quiz/GameState.h"
#include "settings/SettingsStore.h"

#include <optional>

class Board;

// The module Game: the quiz state (GameState.h) and the procedures both boards share. They
// reach a board's controls by name, so one engine serves either board.
namespace Game {

// Counting stops here, at the top of gTries' 16-bit range.
inline constexpr qint16 MaxTries = 32767;

bool learning();

void ShowAnswers(Board &board);
void ClearBoard(Board &board);
void CheckAnswer(Board &board, int index);
// Ends the quiz whose last item was found: the board back to idle, then the finished round
// handed on by the board's roundFinished.
void EndRound(Board &board);
// The quiz state as a finished round, ended now.
FinishedRound finishedRound();
// The round's score kept as the topic's best when it beats it; nothing when scores are off.
std::optional<Best> KeepRoundBest(const FinishedRound &round);
// The same for the round the quiz state holds.
std::optional<Best> KeepRoundBest();
// Ends the running quiz without results: slots blank and enabled, status lines empty, faces
// hidden, Quiz, Learn and Exit back to idle.
void StopQuiz(Board &board);

} // namespace Game
