/*
 * Keeps one private configuration folder for the whole fuzz run, with the store's settings file
 * inside it. setUp must come first: it points XDG_CONFIG_HOME there and checks the store's path.
 * Then store overwrites that file with an input, and stored reads it back.
 */
#pragma once

#include "settings/SettingsFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The settings file the settings targets feed: Quorvane/Quorvane.ini under a private
// configuration folder.
namespace FuzzSettings {

inline QTemporaryDir &folder()
{
    // The folder is made on the first call and kept until exit, so every input shares it.
    static QTemporaryDir dir;
    return dir;
}

inline void setUp()
{
    if (!folder().isValid() || !QDir().mkpath(folder().path() + QStringLiteral("/Quorvane")))
        std::abort();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder().path()));
    Fuzz::check(settingsFilePath() == folder().path() + QStringLiteral("/Quorvane/Quorvane.ini"),
                "the store reads the fuzzed file");
}

inline void store(QByteArrayView bytes)
{
    QFile file(settingsFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
}

inline QByteArray stored()
{
    QFile file(settingsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

} // namespace FuzzSettings
