#pragma once

#include <QString>

#include <chrono>
#include <functional>

// What only the tests ask of the settings store: the program reads and writes its values a
// section at a time, never shortens the wait for the lock and never fails a flush on purpose.
// No folder of the program includes this.

// The stored text, or `fallback` when the section or key does not exist or the store cannot be
// read. Never creates anything.
QString ReadSetting(const QString &section, const QString &key, const QString &fallback);

// Creates or replaces the value and saves it at once: true only once the value is on disk.
bool WriteSetting(const QString &section, const QString &key, const QString &value);

namespace SettingsFile {

// What the tests set and read of the settings files, in one place for the whole run.
struct Hooks
{
    // How long a save waits for another running copy of the program to let go of the lock.
    std::chrono::milliseconds lockWait{2000};
    // Sees every value as its save is attempted.
    std::function<void(const QString &section, const QString &key, const QString &value)>
        writeObserver;
    // The folder flush after a rename fails, as on a disk that cannot promise the rename lasts.
    bool folderFlushFails = false;
    // How many times a settings file has been read.
    int reads = 0;
    // The copy of the old file the last save of this run kept beside it, if any.
    QString lastCopy;
};

Hooks &hooks();

} // namespace SettingsFile
