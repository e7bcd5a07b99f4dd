#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The six topics: key, points per right answer, board, board texts and the items in their
// correct order. Everything the program shows about a topic comes from here.
namespace Catalogue {

enum class BoardKind
{
    OldTestamentBooks,
    Shared
};

struct Topic
{
    const char *key;           // also the section of the topic's best score
    const char *buttonCaption; // on the main window
    qint16 pointsPerRight;
    BoardKind board;
    const char *title;
    const char *instruction;
    std::span<const char *const> items;
};

inline constexpr char LearnInstruction[] = "Order is Left to Right, Top to Bottom";
// Also what a board says before its topic is loaded.
inline constexpr char BooksInstruction[] = "Select the Books in their Correct Order";

// The rows, in the order of the main window's buttons: left column, then right column.
enum class TopicId
{
    OtBooks,
    OtEvents,
    OtPeople,
    NtBooks,
    NtEvents,
    ChristLife,
};

std::span<const Topic> topics();
const Topic &topic(TopicId id);

// The topic with exactly this key (case-sensitive), or nullptr.
const Topic *find(const QString &key);

// The items of the topic with this key, in their correct order; empty for an unknown key.
QStringList itemTexts(const QString &key);

} // namespace Catalogue
