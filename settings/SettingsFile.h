#pragma once

#include "base/Outcome.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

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
    QByteArray bytes;
    uint mode = 0;
    bool writable = false; // by its permission bits
};

// The file's first MiB, up to its last whole line, read only when it is a regular file that its
// permission bits let this user read (root included).
Text read(const QString &path);

} // namespace SettingsFile

// For tests: where the store lives ($XDG_CONFIG_HOME/Quorvane/Quorvane.ini), how long a save
// waits for another copy (2 s), every value as its save is attempted, and a folder flush that
// fails, and how many times the file has been read.
QString settingsFilePath();
int settingsFileReads();
void setSettingsLockWait(std::chrono::milliseconds wait);
void setSettingsWriteObserver(
    std::function<void(const QString &section, const QString &key, const QString &value)> observer);
void setSettingsFolderFlushFails(bool fails);
