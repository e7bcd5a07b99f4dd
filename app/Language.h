#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The language the program speaks: chosen once at start, as the desktop chooses it or as the
// learner chose it in the program, and English for any language the program does not have.
// What is stored never depends on it.
namespace Language {

// English first, then the languages the program has catalogues for, by the names the
// catalogues and Qt's own translations use ("pt_BR").
const QStringList &codes();

// A language's name in that language itself ("Deutsch"), as a learner looks for it.
QString nativeName(const QString &code);

// The first language in `uiLanguages` (as QLocale::uiLanguages gives them, "pt-BR", "de-AT",
// "fr") that the program has; English when none is.
QString fromDesktop(const QStringList &uiLanguages);

// The stored choice when it names a language the program has, else the desktop's.
QString chosen(const std::optional<QString> &stored, const QStringList &uiLanguages);

// The settings section and key that keep the learner's choice, beside the options.
QString settingsSection();
QString settingsKey();

// The choice kept in the settings file, if any; nothing when the store cannot be read.
std::optional<QString> stored();
// Keeps the choice at once; false when the settings file refused it.
bool store(const QString &code);

// Installs the program's catalogue and Qt's own for `code` and makes that language's QLocale
// the default. Called once at start, before any window is made; later calls replace the first.
void install(const QString &code);
// Reads the stored choice, asks the desktop and installs the result.
void setUp();

// The language installed last ("en" before any).
QString current();

// The help page for the current language, relative to a folder that holds the program's help
// ("de/Quorvane.hlp"); English has none of its own beyond the plain file name.
QString helpFile(const QString &code);

} // namespace Language
