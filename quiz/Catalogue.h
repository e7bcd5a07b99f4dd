#pragma once

#include <QCoreApplication>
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
    std::span<const char *const> items; // English, as the history keeps them
    const char *itemContext;            // where the items' translations are found
};

// The texts below are English; shown() gives them in the program's language.
inline constexpr char LearnInstruction[] =
    QT_TRANSLATE_NOOP("Catalogue", "Order is Left to Right, Top to Bottom");
// Also what a board says before its topic is loaded.
inline constexpr char BooksInstruction[] =
    QT_TRANSLATE_NOOP("Catalogue", "Select the Books in their Correct Order");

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
// These are the English texts the history and practice keep, never the shown ones. A list's
// identifier gives the list's items as written, while the list is kept.
QStringList itemTexts(const QString &key);

// A caption, title or instruction of the table, in the program's language.
QString shown(const char *text);
// The topic's name as a person reads it ("NT Books" in English); the key itself stays stored.
QString shownName(const Topic &topic);
// An unknown key is shown as it is; a list's identifier as the list's title, or, for a list
// no longer kept, as such a list with the start of its identifier.
QString shownName(const QString &key);
// The topic's title as a board heads it: a list's title as written.
QString shownTitle(const QString &key);
// An item of the topic (its English text) as a person reads it.
QString shownItem(const Topic &topic, const QString &item);
// An unknown topic's or a list's item is shown as it is.
QString shownItem(const QString &key, const QString &item);

} // namespace Catalogue
