#pragma once

#include <QString>

// What only the tests ask of the settings store: the program reads and writes its values a
// section at a time. No folder of the program includes this.

// The stored text, or `fallback` when the section or key does not exist or the store cannot be
// read. Never creates anything.
QString ReadSetting(const QString &section, const QString &key, const QString &fallback);

// Creates or replaces the value and saves it at once: true only once the value is on disk.
bool WriteSetting(const QString &section, const QString &key, const QString &value);
