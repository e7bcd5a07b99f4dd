#pragma once

#include <QString>

#include <functional>
#include <optional>

// The per-user settings store: text values by section and key under the application
// "Quorvane", kept in an INI file in the user's configuration folder.

// The stored text, or `fallback` when the section or key does not exist. Never creates anything.
// Lines of the file in a form this program never writes (typed values, backslash escapes) are
// not read: their keys read as missing, and the next write leaves them out.
QString ReadSetting(const QString &section, const QString &key, const QString &fallback);

// Creates or replaces the value and saves it at once: true only once the value is on disk, the
// file replaced whole in one step (never left half written). A write the disk refuses (a
// read-only folder or file, a full disk), or that another running copy of the program holds up
// for more than a second, is skipped and reported by the result, never by a message; the file
// stays as it was and reads go on showing it. A damaged file is replaced by a clean one holding
// every value that could be read from it.
bool WriteSetting(const QString &section, const QString &key, const QString &value);

// Sees every write as it is made, for tests that count them; pass {} to stop.
void setSettingsWriteObserver(
    std::function<void(const QString &section, const QString &key, const QString &value)> observer);

// Where the store lives, for the help text and for tests.
QString settingsFilePath();

// An option's text form: "True" or "False".
QString optionText(bool on);

// Reads an option's text back: "True"/"False" in any letter case, or a whole number (0 is off,
// any other is on). Anything else, the empty text included, does not convert.
std::optional<bool> parseOptionText(const QString &text);
