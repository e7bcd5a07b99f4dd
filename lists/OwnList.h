#pragma once

#include <QString>
#include <QStringList>

// A list a teacher wrote: played like a topic, kept apart from the six. Its identifier is made
// once, when the list is first kept on this computer, and never follows the title: it names the
// list's section of best scores and its rows in the history, so two lists of the same title
// never share a best.
struct OwnList
{
    QString id;          // "list-" and 32 lower-case hex digits; see isListId()
    QString title;       // shown on the board and in the results caption
    QString instruction; // the board's instruction line
    int pointsPerItem = 10;
    QStringList items; // in their correct order, as the learner writes them

    friend bool operator==(const OwnList &, const OwnList &) = default;
};

namespace OwnLists {

inline constexpr int MinItems = 3;
inline constexpr int MaxItems = 66;

// A fresh identifier, random, in the form isListId() accepts.
QString newId();

// True for an identifier this program made: a settings section or history topic of this shape
// belongs to a list, never to one of the six topics.
bool isListId(QStringView text);

} // namespace OwnLists
