#pragma once

#include "settings/SettingsFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

// The per-user settings store: text values by section and key under the application
// "Quorvane", kept in an INI file in the user's configuration folder.
//
// Reads never trust the file: only a regular file is read (a link is followed to one), only its
// first MiB, and every value is plain text. Saves never hurt it: the whole file is written anew
// beside its target, flushed, and renamed over it, keeping every section and key it held, under
// a lock shared by every running copy of the program.

// The reason in a few plain words, to follow "could not be saved: ".
QString refusalText(Refusal why);

// The stored text, or `fallback` when the section or key does not exist or the file cannot be
// read. Never creates anything.
QString ReadSetting(const QString &section, const QString &key, const QString &fallback);
// The same, telling a key that is not there (or a file that cannot be read) from any text.
std::optional<QString> StoredSetting(const QString &section, const QString &key);

// Creates or replaces the value and saves it at once: true only once the value is on disk.
bool WriteSetting(const QString &section, const QString &key, const QString &value);

// Several values of one section in one save.
Refusal WriteSettings(const QString &section, const QList<std::pair<QString, QString>> &values);

// Removes keys of one section in one save, and the section once it holds no key. Keys that are
// not there are no refusal; with none of them there, nothing is written.
Refusal RemoveSettings(const QString &section, const QStringList &keys);

// Keeping a topic's best score: one step under the lock that reads the stored best afresh,
// compares, and saves "Name" (empty) and "Points" together when the score beats it.
struct BestKept
{
    enum Outcome
    {
        Kept,      // the score is the stored best now
        NotBetter, // the stored best is equal or higher; nothing was written
        Refused,   // the score beats the stored best but could not be saved
    };
    Outcome outcome = NotBetter;
    qint32 best = 0; // the best that is stored after the step
    Refusal why = Refusal::None;
};
BestKept KeepBest(const QString &topic, qint32 score);

// Sees every value as its save is attempted, for tests that count them; pass {} to stop.
void setSettingsWriteObserver(
    std::function<void(const QString &section, const QString &key, const QString &value)> observer);

// How long a save waits for another copy of the program (2 s unless tests shorten it).
void setSettingsLockWait(std::chrono::milliseconds wait);

// Where the store lives: $XDG_CONFIG_HOME/Quorvane/Quorvane.ini.
QString settingsFilePath();

// An option's text form: "True" or "False".
QString optionText(bool on);

// Reads an option's text back: "True"/"False" in any letter case, or a whole number (0 is off,
// any other is on). Anything else, the empty text included, does not convert.
std::optional<bool> parseOptionText(const QString &text);
