#pragma once

#include "base/Outcome.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// The settings file on the disk as the store reads it; private to the store and its tests.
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

} // namespace SettingsFile

// For tests: where the store lives ($XDG_CONFIG_HOME/Quorvane/Quorvane.ini), how long a save
// waits for another copy (2 s), every value as its save is attempted, and a folder flush that
// fails, and how many times the file has been read.
QString settingsFilePath();
int settingsFileReads();
// The copy of the old file the last save of this run kept beside it, if any.
QString lastSettingsCopy();
void setSettingsLockWait(std::chrono::milliseconds wait);
void setSettingsWriteObserver(
    std::function<void(const QString &section, const QString &key, const QString &value)> observer);
void setSettingsFolderFlushFails(bool fails);
