#pragma once

#include "base/Outcome.h"
#include "settings/IniText.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The settings files on the disk as the store and the list of learners read and save them: a
// bounded read, a whole new file renamed over the old one under the lock of its folder, and a
// copy kept of what a save would not write back. Private to the settings folder and its tests.
namespace SettingsFile {

// A file this program writes holds a few hundred bytes; nothing past this is read, and no save
// writes more, so that whatever is saved reads back.
inline constexpr qsizetype MaxBytes = 1 << 20;

struct Text
{
    enum State
    {
        Missing,
        Read,
        NotAFile,
        Unreadable,
    };
    State state = Missing;
    QByteArray bytes = QByteArray();
    uint mode = 0;
    uint owner = 0;
    uint group = 0;
    bool writable = false; // by its permission bits
    bool cut = false;      // the file holds more than the cap: `bytes` are not all of it
};

// The file's first MiB, up to its last whole line, read only when it is a regular file that its
// permission bits let this user read (root included).
Text read(const QString &path);

// Keeps the file at `path` whole beside it as `<path>.damaged-<UTC date and time>`, under a name
// no other file has, with its owner and permission bits: the name, or nothing when it could
// not be kept (and then `why` says why).
std::optional<QString> keepCopy(const QString &path, Refusal &why);

// The file at `path` as a document: nothing when it cannot be read (something not a file in its
// place, a file that may not be read, a further learner's folder that is not a folder of its
// own); an empty one when there is no file.
std::optional<Ini::Document> readDocument(const QString &path);

// A save of the whole file at `path` under the lock of its folder: `change` sees what the file
// holds now and says whether there is anything to write (Done), nothing (NotNeeded), or why not
// (Refused). What the file held that the save would not write back (past the read cap, a line
// that could not be read or was ambiguous, an earlier value of a key) is kept first, the old
// file whole beside it; `kept` names that copy. In a further learner's folder, the folder is
// made when missing, and a new file is readable by its owner only, as it is with `ownerOnly`.
Outcome saveDocument(const QString &path, const std::function<Outcome(Ini::Document &)> &change,
                     QString *kept = nullptr, bool ownerOnly = false);

// Holds the lock of `folder` shared through `held` (closing it lets go): any number of holders
// at once, and no save of a file in that folder meanwhile. Waits as long as a save does.
Refusal holdFolder(const QString &folder, int &held);

} // namespace SettingsFile

// The computer's settings file, which holds the options and the first learner's best scores:
// $XDG_CONFIG_HOME/Quorvane/Quorvane.ini.
QString settingsFilePath();
