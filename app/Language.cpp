#include "app/Language.h"

#include "base/Product.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Language {

namespace {

QString installed = QStringLiteral("en");

// English is the source language; its catalogue holds only the plural forms, and stays
// installed under every other language, so that a plural that language has not translated yet
// still reads as English does ("1 quiz", not "1 quiz(zes)").
QTranslator *englishCatalogue = nullptr;
// Replaced, never stacked: a second install must not leave the first language's texts behind.
QTranslator *ownCatalogue = nullptr;
QTranslator *qtCatalogue = nullptr;

void remove(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

QTranslator *load(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator;
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

const QStringList &codes()
{
    // The build names the languages it embeds catalogues for: adding one is a line there.
    static const QStringList all = [] {
        QStringList list = {QStringLiteral("en")};
        for (const QString &code : QStringLiteral(QUORVANE_LANGUAGES).split(QLatin1Char(',')))
            if (!code.isEmpty() && !list.contains(code))
                list << code;
        return list;
    }();
    return all;
}

QString nativeName(const QString &code)
{
    // Each in its own language, never translated: a learner who cannot read the current
    // language still finds theirs. Qt's own names say more than a list needs ("español de
    // España"), so the languages the program ships say it shortly; another takes Qt's.
    static const QHash<QString, QString> names = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00f1ol")},
        {QStringLiteral("pt_BR"), QStringLiteral("Portugu\u00eas (Brasil)")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")},
    };
    if (const auto found = names.constFind(code); found != names.constEnd())
        return *found;
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (!name.isEmpty())
        name[0] = locale.toUpper(name.left(1)).at(0);
    return name.isEmpty() ? code : name;
}

QString fromDesktop(const QStringList &uiLanguages)
{
    for (const QString &entry : uiLanguages) {
        QString name = entry;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        const QString territory = name.section(QLatin1Char('_'), 1, 1).toUpper();
        if (language.isEmpty())
            continue;
        if (language == QLatin1String("en"))
            return QStringLiteral("en");
        // The exact language first, then the language alone, then another country's form of
        // it: for a reader in Portugal, Brazilian Portuguese is closer than English.
        const QString exact = language + QLatin1Char('_') + territory;
        if (!territory.isEmpty() && codes().contains(exact))
            return exact;
        if (codes().contains(language))
            return language;
        for (const QString &code : codes()) {
            if (code.startsWith(language + QLatin1Char('_')))
                return code;
        }
    }
    return QStringLiteral("en");
}

QString chosen(const std::optional<QString> &stored, const QStringList &uiLanguages)
{
    if (stored && codes().contains(*stored))
        return *stored;
    return fromDesktop(uiLanguages);
}

QString settingsSection()
{
    return QStringLiteral("Settings");
}

QString settingsKey()
{
    return QStringLiteral("Language");
}

std::optional<QString> stored()
{
    const std::optional<QHash<QString, QString>> values = ReadSettings(settingsSection());
    if (!values || !values->contains(settingsKey()))
        return std::nullopt;
    return values->value(settingsKey());
}

bool store(const QString &code)
{
    return !WriteSettings(settingsSection(), {{settingsKey(), code}}).refused();
}

void install(const QString &code)
{
    if (!englishCatalogue)
        englishCatalogue = load(QStringLiteral("quorvane_en"), QStringLiteral(":/i18n"));
    const QString language = codes().contains(code) ? code : QStringLiteral("en");
    if (language == installed && (ownCatalogue || language == QLatin1String("en")))
        return;
    remove(ownCatalogue);
    remove(qtCatalogue);
    if (language != QLatin1String("en")) {
        // Installed after English, so looked in first.
        ownCatalogue = load(QStringLiteral("quorvane_") + language, QStringLiteral(":/i18n"));
        qtCatalogue = load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QLocale::setDefault(QLocale(language));
    } else {
        QLocale::setDefault(QLocale::system());
    }
    installed = language;
}

void setUp()
{
    install(chosen(stored(), QLocale::system().uiLanguages()));
}

QString current()
{
    return installed;
}

QString helpFile(const QString &code)
{
    const QString file = QLatin1String(Product::HelpFile);
    if (code == QLatin1String("en") || !codes().contains(code))
        return file;
    return code + QLatin1Char('/') + file;
}

} // namespace Language
