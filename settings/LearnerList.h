#pragma once

#include "base/Outcome.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The learners of this computer account, kept in Learners.ini beside the settings file: each
// learner's identifier (see base/Learner.h) and name, in the order they were added, and the
// learner chosen last. No file means one learner, the first, whose files are the program's own
// as they have always been: the file is written only once a second learner is added, or a
// name is given. The file is read as strictly as the settings file and saved the same way, the
// whole file anew under the same lock; what it holds that the program does not use is kept.
namespace LearnerList {

// A name is plain text of at most this many characters, once trimmed.
inline constexpr int MaxNameLength = 40;
// Enough for any class; the list reads no more.
inline constexpr int MaxLearners = 100;

struct Entry
{
    QString id;
    QString name;
    bool operator==(const Entry &) const = default;
};

struct List
{
    // False when the file could not be read at all (something not a file in its place, a file
    // that may not be read): the first learner alone is listed, and nothing can be changed.
    bool readable = true;
    // Entries the file holds that could not be used (a name that is no name, a duplicate, an
    // identifier of another shape, lines that do not read, a file too large): they are passed
    // over, and stay in the file.
    bool damaged = false;
    QList<Entry> learners; // the first learner always first
    QString last;          // the learner chosen last, one of `learners`
};

List read();
QString filePath();

// The first learner's name while none is given: the account's login name.
QString firstName();

enum class NameProblem
{
    None,
    Empty,
    TooLong,
    ControlCharacters,
    Taken,   // another learner has it, whatever the letter case
    TooMany, // the list is full
};

// The name as it is kept: blanks at either end removed.
QString cleaned(const QString &name);
// What is wrong with a cleaned name, other learners' names aside.
NameProblem checkName(const QString &name);
// Whether `name` is another learner's (not `except`'s), whatever the letter case.
bool taken(const QList<Entry> &learners, const QString &name, const QString &except = QString());

struct Change
{
    Outcome outcome;
    NameProblem problem = NameProblem::None; // when refused for the name
    QString id;                              // the learner added
    QStringList movedAside;                  // the folders a removal put aside
    QString keptCopy;                        // the old list kept whole before the save
};

// Each is one step under the lock: the list is read afresh, checked and saved, so that two
// copies adding the same name at once add it once, and the other is told it is taken.
Change add(const QString &name);
Change rename(const QString &id, const QString &name);
// Moves the learner's folders aside as `<id>.removed-<UTC date>-<time>` (never deletes them) and
// takes the learner off the list. The first learner, whose files are the program's own and
// hold the computer's options, is never removed.
Change remove(const QString &id);
// Keeps who was chosen, for the next start.
Outcome remember(const QString &id);

// Runs `write`, which writes learner `id`'s own files (a best, a quiz, a practice round), only
// while the learner is on the list, and holds the list as it is until it ends: another copy
// removing the learner meanwhile waits for it, and a learner it has removed gets nothing
// written, so that no file is ever made again under an identifier no list names. Refusal::None
// once `write` has run; Removed when the learner is not on the list, or the list's reason when
// it cannot be read. The first learner, never removed, has `write` run at once.
Refusal whileListed(const QString &id, const std::function<void()> &write);

} // namespace LearnerList
