#pragma once

#include "base/Outcome.h"
#include "lists/ListFile.h"
#include "lists/OwnList.h"

#include <QList>

#include <chrono>
#include <optional>

// The lists kept on this computer account, shared by its learners (each learner keeps their own
// best and record on a list, under the list's identifier).
//
// Each list is one file, `<identifier>.qvlist`, in the folder lists/ of the program's data
// folder ($XDG_DATA_HOME/Quorvane/lists), in the format any list file has: the identifier is the
// file's name, so a list carried elsewhere as a file never brings its identifier along. A list
// is saved whole (a staged file renamed over the old one), removed by renaming it aside with
// the date, never deleted, and read by the same strict reader as any file; a file in the folder
// that the reader refuses is left alone and not shown. Beside them stand the samples the
// program ships, in the language it speaks, read-only.
namespace ListStore {

// Every list kept, ordered by title as a person reads it.
QList<OwnList> all();

// The list with this identifier, if it is kept.
std::optional<OwnList> find(const QString &id);

// The samples alone, and the lists of this account alone, each ordered by title.
QList<OwnList> samples();
QList<OwnList> own();

// A sample shipped with the program: it cannot be saved over or removed, only copied.
bool isSample(const QString &id);

// The language the samples are shown in ("pt_BR"); English for one without its own.
void setLanguage(const QString &code);

// What came of a save, a removal, an import or an export: the outcome, and for a list or file
// refused as it is, why (outcome Refused with Refusal::None then).
struct Result
{
    Outcome outcome;
    ListFile::Problem problem;
    // Refused because MaxLists lists are kept already: a new list would not be shown.
    bool full = false;
    OwnList list; // the list as kept
    bool ok() const { return !outcome.refused(); }
};

// Keeps `list` under its identifier, replacing the list of that identifier; a list without an
// identifier (or with a sample's) is given a fresh one. A list that would be one more than
// MaxLists is refused before anything is written (Result::full).
Result save(const OwnList &list);

// Renames the list's file aside as `<identifier>.qvlist.removed-<date>`.
Result remove(const QString &id);

// A file read as a new list of this account, with a fresh identifier. A file refused, or one
// more than MaxLists, leaves the lists as they were.
Result importFile(const QString &path);
// Keeps a list read from a file, under a new identifier: the list as the user saw it, without
// reading its file again.
Result importList(OwnList list);

// Writes `list` to `path` (replacing a file there) so that importFile reads it back equal.
Result exportFile(const OwnList &list, const QString &path);

// The folder the lists are kept in.
QString folder();

// At most this many lists of one's own are kept and shown. Far more than a teacher writes in a
// working life, and few enough that the lists window opens at once with all of them; a save
// or an import of one more is refused, since a list past the cap would never be shown. Should
// more be put in the folder by hand, the first this many readable ones (by file name) are
// shown.
inline constexpr int MaxLists = 1000;

// For tests: how long a save waits for another copy of the program (2 s).
void setLockWait(std::chrono::milliseconds wait);

// A refusal's words for a window: the problem with the list or file, or the system's refusal.
QString describe(const Result &result);

// A list's file as refusals name it.
QString fileName();

} // namespace ListStore
