#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// The settings file on the disk, private to the store: read without trusting what is there,
// replaced whole in one step, one running copy of the program at a time.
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

// Where a save must go: the settings file itself, or the file its link leads to, so that a
// link stays a link. Empty when the links go round in a loop.
QString saveTarget(const QString &path);

// Why `target` (as `now` found it) and its folder may not be replaced: their permission bits
// are the user's word, for root too.
Refusal writeRefusal(const QString &target, const Text &now);

// One writer at a time among the program's running copies: a lock on the settings folder that
// the kernel lets go of when its holder dies, so a killed writer leaves nothing to clear.
class Lock
{
public:
    Lock(const QString &folder, std::chrono::milliseconds wait);
    ~Lock();
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

    Refusal refusal() const { return m_why; }

private:
    int m_folder = -1;
    Refusal m_why = Refusal::Failed;
};

// Puts the text in place of the target in one step; `mode` is the replaced file's.
Outcome replace(const QString &target, const QByteArray &text, std::optional<uint> mode);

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
