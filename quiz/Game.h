#pragma once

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
void EndRound(Board &board);
// The round's score kept as the topic's best when it beats it, as the round ends; nothing when
// scores are off. What the results window is handed.
std::optional<Best> KeepRoundBest();
// Ends the running quiz without results: slots blank and enabled, status lines empty, faces
// hidden, Quiz, Learn and Exit back to idle.
void StopQuiz(Board &board);

} // namespace Game
