/*
 * Tests that the program picks, installs and keeps its language, and that every window reads right
 * in each language. A few helpers support the tests. MarkingTranslator answers every lookup with
 * the source text tagged by language and context, so a test can tell which context a text was
 * looked up in. Speaking installs that translator for the life of one scope. countedTexts,
 * countedWords and hasWord read the plural entries of the English catalogue and check each noun's
 * number against its count. init runs before every test to reset the shared environment and fix
 * the clock, and tests that install a real language put English back with a scope guard so the
 * next test starts in English.
 */
#include "app/Language.h"
#include "app/frmLanguage.h"
#include "app/frmMain.h"
#include "history/History.h"
#include "history/HistoryTestHooks.h"
#include "history/HistoryText.h"
#include "kit/Label.h"
#include "platform/Services.h"
#include "progress/ProgressTexts.h"
#include "progress/frmPractice.h"
#include "quiz/Board.h"
#include "quiz/Catalogue.h"
#include "quiz/Game.h"
#include "quiz/GameState.h"
#include "quiz/Rules.h"
#include "results/frmScore.h"
#include "settings/SettingsStore.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>

using namespace Game;

namespace {

// A catalogue that translates everything, and shows which context each text was looked up in:
// what a finished catalogue of `language` would do, without waiting for its translators.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(QString language) : m_language(std::move(language)) {}

    // The disambiguation and the count are ignored, so every form of a plural comes back tagged
    // the same way and any %n in the source stays unfilled.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return marked(QString::fromUtf8(context), QString::fromUtf8(source), m_language);
    }
    // Answers every lookup, so it never presents itself as an empty catalogue.
    bool isEmpty() const override { return false; }

    // Builds the tag that tests compare against; for example, context "NtBooks", source "Matthew"
    // and language "de" give "Matthew <de:NtBooks>".
    static QString marked(const QString &context, const QString &source, const QString &language)
    {
        return source + QStringLiteral(" <") + language + QLatin1Char(':') + context +
               QLatin1Char('>');
    }

private:
    QString m_language;
};

// Speaks a marked language for one test and gives English back however the test ends.
class Speaking
{
public:
    // Qt searches the most recently installed translator first, so the marked one wins over any
    // catalogue installed earlier.
    explicit Speaking(const QString &language) : m_translator(language)
    {
        QCoreApplication::installTranslator(&m_translator);
    }
    // Removal happens in the destructor, so a failing QVERIFY, which returns from the test early,
    // still leaves English behind.
    ~Speaking() { QCoreApplication::removeTranslator(&m_translator); }
    // Copying is barred because the application knows the installed translator only by its
    // address.
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;

private:
    MarkingTranslator m_translator;
};

// The folder the help is looked for in and the cache it is copied to, for one test.
class HelpSurroundings
{
public:
    // The old working folder and the old cache variable are saved before either is changed, so the
    // destructor can restore both.
    HelpSurroundings(const QString &folder, const QString &cacheHome)
        : m_previousFolder(QDir::currentPath()), m_previousCacheHome(qgetenv("XDG_CACHE_HOME"))
    {
        QDir::setCurrent(folder);
        qputenv("XDG_CACHE_HOME", cacheHome.toLocal8Bit());
    }
    ~HelpSurroundings()
    {
        QDir::setCurrent(m_previousFolder);
        // qgetenv gives an empty array both for an unset variable and for an empty one, and both
        // are restored as unset.
        if (m_previousCacheHome.isEmpty())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", m_previousCacheHome);
    }

private:
    QString m_previousFolder;
    QByteArray m_previousCacheHome;
};

// Finds the zero-based board slot that holds the item with the given order, scanning items 1 to
// gItemCount, and gives -1 if no item has that order; if item 4 has Order 1 and Slot 7,
// slotOfOrder(1) is 6, which indexes cb directly.
int slotOfOrder(int order)
{
    for (int i = 1; i <= gItemCount; ++i) {
        if (gItems(i).Order == order)
            return gItems(i).Slot - 1;
    }
    return -1;
}

} // namespace

namespace {

// A text with a count, as the catalogues list it.
struct CountedText
{
    QByteArray context;
    QByteArray source;
    QByteArray comment;
};

// Every text with a count the program has: the plural entries of the English catalogue, which
// lists every text the code gives.
QList<CountedText> countedTexts()
{
    // If the English catalogue cannot be opened, the list is empty, and the count test then fails
    // on its size check instead of passing vacuously.
    QFile file(QStringLiteral(QUORVANE_I18N_DIR "/quorvane_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<CountedText> texts;
    QXmlStreamReader xml(&file);
    // In the catalogue format each context's <name> comes before its messages, so the last name
    // read is the context of every message that follows.
    QByteArray context;
    bool counted = false;
    CountedText text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText().toUtf8();
            else if (xml.name() == QLatin1String("message")) {
                // Only entries marked numerus="yes" are plural entries; every other message is
                // read but never appended.
                counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                // Each message starts from a fresh record, so a comment from the previous message
                // cannot carry over to one that has none.
                text = {context, {}, {}};
            } else if (xml.name() == QLatin1String("source"))
                text.source = xml.readElementText().toUtf8();
            else if (xml.name() == QLatin1String("comment"))
                text.comment = xml.readElementText().toUtf8();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && counted) {
            texts.append(text);
        }
    }
    return texts;
}

// The words that a count's noun takes in the singular and in the plural, by language.
const std::map<QString, QList<QPair<QString, QString>>> &countedWords()
{
    // Built once and kept static. Each pair is a noun's singular and plural; German lists
    // "Eintrag" twice, so both of its plural forms are ruled out for a singular count. Every code
    // in Language::codes() has an entry, which the count test's at() relies on.
    static const std::map<QString, QList<QPair<QString, QString>>> words{
        {"en",
         {{"quiz", "quizzes"},
          {"item", "items"},
          {"line", "lines"},
          {"pair", "pairs"},
          {"stretch", "stretches"},
          {"round", "rounds"}}},
        {"de",
         {{"Versuch", "Versuche"},
          {"Sekunde", "Sekunden"},
          {"Punkt", "Punkte"},
          {"Eintrag", "Einträge"},
          {"Eintrag", "Einträgen"},
          {"Zeile", "Zeilen"},
          {"Tag", "Tagen"},
          {"Paar", "Paaren"},
          {"Abschnitt", "Abschnitten"},
          {"Runde", "Runden"},
          {"wurde", "wurden"}}},
        {"es",
         {{"acierto", "aciertos"},
          {"intento", "intentos"},
          {"segundo", "segundos"},
          {"punto", "puntos"},
          {"elemento", "elementos"},
          {"línea", "líneas"},
          {"día", "días"},
          {"prueba", "pruebas"},
          {"pareja", "parejas"},
          {"tramo", "tramos"},
          {"ronda", "rondas"},
          {"vez", "veces"},
          {"aprendida", "aprendidas"}}},
        {"fr",
         {{"juste", "justes"},
          {"essai", "essais"},
          {"seconde", "secondes"},
          {"point", "points"},
          {"élément", "éléments"},
          {"ligne", "lignes"},
          {"jour", "jours"},
          {"paire", "paires"},
          {"passage", "passages"},
          {"manche", "manches"},
          {"apprise", "apprises"}}},
        {"pt_BR",
         {{"certo", "certos"},
          {"tentativa", "tentativas"},
          {"segundo", "segundos"},
          {"ponto", "pontos"},
          {"item", "itens"},
          {"linha", "linhas"},
          {"dia", "dias"},
          {"teste", "testes"},
          {"par", "pares"},
          {"trecho", "trechos"},
          {"rodada", "rodadas"},
          {"vez", "vezes"},
          {"aprendido", "aprendidos"}}},
    };
    return words;
}

bool hasWord(const QString &text, const QString &word)
{
    // Compiled patterns are cached per word across calls, since the count test asks about the same
    // words many times.
    static QHash<QString, QRegularExpression> patterns;
    auto it = patterns.find(word);
    if (it == patterns.end())
        it = patterns.insert(word, QRegularExpression(QStringLiteral("(?<!\\w)") +
                                                      QRegularExpression::escape(word) +
                                                      QStringLiteral("(?!\\w)")));
    return it->match(text).hasMatch();
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

    TestEnvironment env;

private Q_SLOTS:
    // Runs before every test function: clears the settings, history and opened-file records, and
    // fixes the clock at noon UTC so history kept relative to "now" is repeatable.
    void init()
    {
        env.reset();
        env.now = QDateTime(QDate(2024, 6, 7), QTime(12, 0), Qt::UTC);
    }

    // The rows cover region variants falling back to the base language, Portugal's Portuguese
    // mapping to pt_BR, the first supported entry in the list winning, a leading English beating a
    // later German, and the C locale or an empty list falling back to English.
    void theDesktopsLanguageIsFollowed_data()
    {
        QTest::addColumn<QStringList>("ui");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << "pt_BR";
        QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es";
        QTest::newRow("French") << QStringList{"fr"} << "fr";
        QTest::newRow("first it has") << QStringList{"it-IT", "fr-FR", "de"} << "fr";
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("none it has") << QStringList{"it", "ja"} << "en";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        QTest::newRow("nothing") << QStringList{} << "en";
    }
    void theDesktopsLanguageIsFollowed()
    {
        QFETCH(QStringList, ui);
        QFETCH(QString, chosen);
        QCOMPARE(Language::fromDesktop(ui), chosen);
        // With no kept choice, chosen() must agree with fromDesktop() on every row.
        QCOMPARE(Language::chosen(std::nullopt, ui), chosen);
    }

    // A kept code counts only when it exactly matches a known code; unknown, empty and differently
    // cased codes all fall through to the desktop's "fr-FR", giving "fr".
    void aKeptChoiceWinsOverTheDesktop_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German kept") << "de"
                                     << "de";
        QTest::newRow("English kept") << "en"
                                      << "en";
        QTest::newRow("unknown kept") << "tlh"
                                      << "fr";
        QTest::newRow("empty kept") << ""
                                    << "fr";
        QTest::newRow("case differs") << "DE"
                                      << "fr";
    }
    void aKeptChoiceWinsOverTheDesktop()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QCOMPARE(Language::chosen(stored, {"fr-FR"}), chosen);
    }

    void everyLanguageIsNamedInItself()
    {
        // The order matters beyond this test: the language window's list follows it, so row 3 is
        // "de" and row 4 is "fr".
        QCOMPARE(Language::codes(), QStringList({"en", "es", "pt_BR", "de", "fr"}));
        QCOMPARE(Language::nativeName("en"), QStringLiteral("English"));
        QCOMPARE(Language::nativeName("es"), QStringLiteral("Espa\u00f1ol"));
        QCOMPARE(Language::nativeName("pt_BR"), QStringLiteral("Portugu\u00eas (Brasil)"));
        QCOMPARE(Language::nativeName("de"), QStringLiteral("Deutsch"));
        QCOMPARE(Language::nativeName("fr"), QStringLiteral("Fran\u00e7ais"));
    }

    // The program's catalogue of every language is inside the program, and Qt's own comes
    // from the system (there is no qtbase_pt_PT; pt_BR is what the program uses).
    void everyCatalogueLoads()
    {
        // The program's own catalogues are loaded from the ":/i18n" resource folder, and Qt's from
        // the system's translations path.
        for (const QString &code : Language::codes()) {
            QTranslator own;
            QVERIFY2(own.load(QStringLiteral("quorvane_") + code, QStringLiteral(":/i18n")),
                     qPrintable(code));
            // Qt's texts are already English, so no qtbase catalogue is asked for English.
            if (code == QLatin1String("en"))
                continue;
            QTranslator qt;
            QVERIFY2(qt.load(QStringLiteral("qtbase_") + code,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                     qPrintable(code));
        }
    }

    // Qt's standard buttons speak the chosen language, and English again once it is chosen.
    void qtsOwnTextsFollowTheLanguage()
    {
        // The English reading is taken before any install, so the last comparison can prove that
        // installing "en" brings it back exactly.
        const QString english = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QCOMPARE(english, QStringLiteral("Cancel"));
        Language::install(QStringLiteral("de"));
        QCOMPARE(Language::current(), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
        // Installing a language also sets the default locale, which the percent test relies on.
        QCOMPARE(QLocale().language(), QLocale::German);
        Language::install(QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), english);
    }

    // Every text with a count, in every language, read with 0, 1, 2, 5 and 21: each form
    // filled, the count in it, and its words in the number the count asks for (French and
    // Brazilian Portuguese take the singular for 0 and 1). English keeps its windows' texts.
    void everyCountReadsRightInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : Language::codes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyCountReadsRightInEveryLanguage()
    {
        QFETCH(QString, language);
        const QList<CountedText> texts = countedTexts();
        // The lower bound guards against a catalogue that was found but read badly, for example
        // one that lost its plural entries.
        QVERIFY(texts.size() >= 19);
        Language::install(language);
        // The guard reinstalls English however the test ends, including after a failed QVERIFY.
        const auto restore = qScopeGuard([] { Language::install(QStringLiteral("en")); });
        const bool zeroIsOne =
            language == QLatin1String("fr") || language == QLatin1String("pt_BR");
        const auto &words = countedWords().at(language);
        for (const CountedText &text : texts) {
            for (int n : {0, 1, 2, 5, 21}) {
                // Passing n both fills %n and lets the catalogue pick the plural form; the comment
                // is passed only when present because it is part of the lookup key.
                const QString shown = QCoreApplication::translate(
                    text.context.constData(), text.source.constData(),
                    text.comment.isEmpty() ? nullptr : text.comment.constData(), n);
                const QString where = language + u' ' + QString::fromUtf8(text.source) +
                                      QStringLiteral(" (") + QString::number(n) +
                                      QStringLiteral("): ") + shown;
                QVERIFY2(!shown.trimmed().isEmpty(), qPrintable(where));
                QVERIFY2(!shown.contains(QLatin1String("%n")), qPrintable(where));
                // Rejects hedged endings such as "item(s)" or "quiz(zes)", so every form has to be
                // written out.
                QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("\\((s|es|zes)\\)"))),
                         qPrintable(where));
                // The count must stand as a word of its own; because of the boundaries in hasWord,
                // a "1" inside "21" does not count.
                QVERIFY2(hasWord(shown, QString::number(n)), qPrintable(where));
                // For example, French with n = 0 is singular, so "justes" is forbidden, while
                // English with n = 0 is plural, so "quiz" is forbidden.
                const bool singular = n == 1 || (zeroIsOne && n == 0);
                // The noun after another number ("%1 items") is that number's, not the count's.
                QString counted = shown;
                // Removes a placeholder with the word after it, such as "%1 items", before the
                // nouns are checked.
                counted.remove(QRegularExpression(QStringLiteral("%\\d\\s+\\S+")));
                for (const auto &[one, many] : words) {
                    // Only the wrong-number form is forbidden; a text with no counted noun at all
                    // passes.
                    QVERIFY2(!hasWord(counted, singular ? many : one), qPrintable(where));
                }
            }
        }
    }

    // Two counts in one line, each with its own word; English as its windows always read.
    void rightAndTriesTakeTheirOwnNumber_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shown"); // (1, 1), (0, 1), (2, 5), (21, 21)
        QTest::newRow("en") << "en"
                            << QStringList{"1 Right out of 1 Tries", "0 Right out of 1 Tries",
                                           "2 Right out of 5 Tries", "21 Right out of 21 Tries"};
        QTest::newRow("de") << "de"
                            << QStringList{"1 richtig, 1 Versuch", "0 richtig, 1 Versuch",
                                           "2 richtig, 5 Versuche", "21 richtig, 21 Versuche"};
        QTest::newRow("es") << "es"
                            << QStringList{"1 acierto, 1 intento", "0 aciertos, 1 intento",
                                           "2 aciertos, 5 intentos", "21 aciertos, 21 intentos"};
        QTest::newRow("fr") << "fr"
                            << QStringList{"1 juste sur 1 essai", "0 juste sur 1 essai",
                                           "2 justes sur 5 essais", "21 justes sur 21 essais"};
        QTest::newRow("pt_BR") << "pt_BR"
                               << QStringList{"1 certo, 1 tentativa", "0 certo, 1 tentativa",
                                              "2 certos, 5 tentativas", "21 certos, 21 tentativas"};
    }
    void rightAndTriesTakeTheirOwnNumber()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
        Language::install(language);
        const auto restore = qScopeGuard([] { Language::install(QStringLiteral("en")); });
        // The first argument is the right count and the second the tries; in Spanish, (0, 1) gives
        // "0 aciertos, 1 intento", with each noun following its own number, while English keeps
        // "Right" and "Tries" for every count.
        QCOMPARE(Rules::triesText(1, 1), shown[0]);
        QCOMPARE(Rules::triesText(0, 1), shown[1]);
        QCOMPARE(Rules::triesText(2, 5), shown[2]);
        QCOMPARE(Rules::triesText(21, 21), shown[3]);
    }

    // One percent style a language: the board's status line and the results window alike.
    void onePercentStyleInEveryWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en") << "en"
                            << "93%";
        QTest::newRow("de") << "de"
                            << "93\u00a0%";
        QTest::newRow("es") << "es"
                            << "93\u00a0%";
        QTest::newRow("fr") << "fr"
                            << "93\u00a0%";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "93%";
    }
    void onePercentStyleInEveryWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        Language::install(language);
        const auto restore = qScopeGuard([] { Language::install(QStringLiteral("en")); });
        // Removing digits, spaces and no-break spaces from the expected text leaves only its
        // percent sign, which must equal the installed locale's, so this table cannot drift from
        // QLocale.
        QCOMPARE(QString(shown).remove(QRegularExpression(QStringLiteral("[0-9\\s\u00a0]"))),
                 QLocale().percent());
        QCOMPARE(Rules::percentText(93), shown);
        // The results window's accuracy line has to end in the same style as the board's status
        // line.
        QVERIFY2(QCoreApplication::translate("frmScore", "Your Accuracy was %1%")
                     .arg(93)
                     .endsWith(shown),
                 qPrintable(QCoreApplication::translate("frmScore", "Your Accuracy was %1%")));
        // Both Progress texts have to use the same style, the second only as the start of a longer
        // line.
        QCOMPARE(QCoreApplication::translate("ProgressTexts", "%1%").arg(93), shown);
        QVERIFY(QCoreApplication::translate("ProgressTexts", "%1% (%2 so far)")
                    .arg(93)
                    .arg(2)
                    .startsWith(shown));
    }

    // English keeps the texts of the windows exactly; its plurals come from its catalogue.
    void englishPluralsReadAsBefore()
    {
        // In English the quiz count reads "quiz" only for exactly 1; zero takes the plural.
        QCOMPARE(ProgressTexts::quizzesText(1), QStringLiteral("1 quiz"));
        QCOMPARE(ProgressTexts::quizzesText(3), QStringLiteral("3 quizzes"));
        QCOMPARE(ProgressTexts::quizzesText(0), QStringLiteral("0 quizzes"));
        QCOMPARE(History::confusionText({{"Galations", "Ephesians"}, 1}),
                 QStringLiteral("Galations came next; you clicked Ephesians \u2014 1 time"));
        QCOMPARE(History::confusionText({{"Galations", "Ephesians"}, 4}),
                 QStringLiteral("Galations came next; you clicked Ephesians \u2014 4 times"));
        QCOMPARE(Rules::pointsText(1), QStringLiteral("1 points"));
        QCOMPARE(Rules::pointsText(-40), QStringLiteral("-40 points"));
        QCOMPARE(Rules::secondsText(-3), QStringLiteral("-3 seconds"));
    }

    // A plural a catalogue has not translated yet reads as English does, not as its source.
    void anUntranslatedPluralReadsAsEnglish()
    {
        // The German catalogue is asked for a plural, and the result is checked only for a
        // bracketed ending, not compared with any fixed text.
        Language::install(QStringLiteral("de"));
        const QString german = ProgressTexts::quizzesText(3);
        QVERIFY2(!german.contains(QLatin1Char('(')), qPrintable(german));
        // Back in English, the singular reads as its window did.
        Language::install(QStringLiteral("en"));
        QCOMPARE(ProgressTexts::quizzesText(1), QStringLiteral("1 quiz"));
    }

    void theChoiceIsKeptBesideTheOptions()
    {
        // init cleared the settings, so no choice has been kept yet.
        QVERIFY(!Language::stored());
        {
            frmLanguage window;
            window.Load();
            QCOMPARE(window.windowTitle(), QStringLiteral(" Switch Application Language"));
            QCOMPARE(window.lstLanguages->count(), 5);
            QCOMPARE(window.selectedCode(), QStringLiteral("en"));
            // Row 3 is "de" because the list follows the order of Language::codes().
            window.lstLanguages->setCurrentRow(3);
            QCOMPARE(window.selectedCode(), QStringLiteral("de"));
            // OK keeps the choice in the settings file, and the running language stays as it is.
            window.cmdOK_Click();
        }
        QCOMPARE(Language::stored(), std::optional<QString>(QStringLiteral("de")));
        // Not before the next start.
        QCOMPARE(Language::current(), QStringLiteral("en"));
        // The choice is written under the [Settings] group as a plain code.
        QVERIFY(readFile(env.settingsFile()).contains("[Settings]"));
        QVERIFY(readFile(env.settingsFile()).contains("Language=de"));
        // Leaving the program saves the options beside it and keeps it.
        {
            // Quitting writes the options as well; either value of Option is accepted, because
            // only the writing is under test here.
            frmMain main;
            main.Load();
            main.cmdQuit_Click();
        }
        QCOMPARE(Language::stored(), std::optional<QString>(QStringLiteral("de")));
        QVERIFY(readFile(env.settingsFile()).contains("Option=True") ||
                readFile(env.settingsFile()).contains("Option=False"));
        // Cancel keeps nothing.
        {
            frmLanguage window;
            window.Load();
            QCOMPARE(window.selectedCode(), QStringLiteral("en")); // what runs now
            // Row 4 is "fr", and Cancel must discard it, leaving "de" kept.
            window.lstLanguages->setCurrentRow(4);
            window.cmdCancel_Click();
        }
        QCOMPARE(Language::stored(), std::optional<QString>(QStringLiteral("de")));
    }

    void theMenuOpensTheLanguageWindow()
    {
        frmMain main;
        main.Load();
        QCOMPARE(main.mnuLanguage->text(), QStringLiteral("Switch Application &Language..."));
        QVERIFY(main.mnuHelp->actions().contains(main.mnuLanguage));
        bool opened = false;
        // The handler is registered before the menu is triggered, so it runs when the modal window
        // opens; Cancel closes the window, which lets trigger() return.
        onModal<frmLanguage>([&](frmLanguage *window) {
            opened = true;
            window->cmdCancel_Click();
        });
        main.mnuLanguage->trigger();
        QVERIFY(opened);
    }

    // Help > Contents opens the page of the program's language, and the English one where
    // that language has none.
    void helpOpensThePageOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("ownPage");
        QTest::addColumn<QByteArray>("opens");
        QTest::newRow("German, with its page") << "de" << true << QByteArray("de");
        QTest::newRow("German, without") << "de" << false << QByteArray("en");
        QTest::newRow("English") << "en" << true << QByteArray("en");
    }
    void helpOpensThePageOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, ownPage);
        QFETCH(QByteArray, opens);
        QTemporaryDir current;
        QTemporaryDir program;
        QTemporaryDir cache;
        // The root help file holds "en" and the language's own file holds its code, so the opened
        // file's contents show which one was chosen.
        QVERIFY(writeFile(program.filePath("Quorvane.hlp"), "en"));
        if (ownPage) {
            QVERIFY(QDir(program.path()).mkdir(language));
            QVERIFY(writeFile(program.filePath(language + "/Quorvane.hlp"), language.toUtf8()));
        }
        // Help is looked for under this program folder, while the working folder is switched to an
        // empty, unrelated folder.
        env.programFolder = program.path();
        Language::install(language);
        frmMain main;
        main.Load();
        {
            // Both the working folder and the cache variable change only for this block and are
            // restored before the checks.
            HelpSurroundings surroundings(current.path(), cache.path());
            main.mnuContents->trigger();
        }
        QCOMPARE(env.opened.size(), 1);
        // The contents are compared rather than the path, since the opened file can be a copy in
        // the cache.
        QCOMPARE(readFile(env.opened.first().toLocalFile()), opens);
    }

    // The boards show each topic's items from the topic's own context, so that Joshua the
    // book and Joshua the person can differ; the quiz keeps the English texts.
    void theBoardShowsItemsFromTheirTopic_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("context");
        QTest::newRow("OT Books") << "OT Books"
                                  << "OtBooks";
        QTest::newRow("NT Books") << "NT Books"
                                  << "NtBooks";
        QTest::newRow("OT Events") << "OT Events"
                                   << "OtEvents";
        QTest::newRow("NT Events") << "NT Events"
                                   << "NtEvents";
        QTest::newRow("OT People") << "OT People"
                                   << "OtPeople";
        QTest::newRow("Christ Life") << "Christ Life"
                                     << "ChristLife";
    }
    void theBoardShowsItemsFromTheirTopic()
    {
        QFETCH(QString, topic);
        QFETCH(QString, context);
        // With the marking translator installed, each caption shows the context it was looked up
        // in.
        Speaking german(QStringLiteral("de"));
        auto board = loadedBoard(topic);
        const Catalogue::Topic *row = Catalogue::find(topic);
        QVERIFY(row);
        QCOMPARE(board->lblTitle->Caption(),
                 MarkingTranslator::marked("Catalogue", QString::fromUtf8(row->title), "de"));
        board->cmdLearn_Click();
        QCOMPARE(board->lblInstruct->Caption(),
                 MarkingTranslator::marked("Catalogue", Catalogue::LearnInstruction, "de"));
        const QStringList items = Catalogue::itemTexts(topic);
        // Items are numbered from 1 while the slot buttons start at 0; each item's Name stays
        // English, and only its button shows the translated text.
        for (int i = 1; i <= gItemCount; ++i) {
            QCOMPARE(gItems(i).Name, items[i - 1]);
            QCOMPARE(board->cb[i - 1]->text(),
                     MarkingTranslator::marked(context, items[i - 1], "de"));
        }
    }

    // Played in German: the slots speak German, while the best and the history keep the
    // English key and the English items.
    void aQuizInAnotherLanguageKeepsEnglishRecords()
    {
        Speaking german(QStringLiteral("de"));
        gSoundOn = false;
        gScoreOn = true;
        gTimerOn = true;
        // Scoring and the timer are on and sound is off, so the round ends in the results window
        // without playing anything.
        gPointsPerRight = 10;
        auto board = loadedBoard(QStringLiteral("NT Books"));
        board->cmdStart_Click();
        // Once the round starts, the slot holding the first book shows it as looked up in its
        // topic's context.
        QCOMPARE(board->cb[slotOfOrder(1)]->text(),
                 MarkingTranslator::marked("NtBooks", "Matthew", "de"));
        // Mark before Matthew, then every book in order.
        board->cb_Click(slotOfOrder(2));
        QString caption;
        // Registered before the clicks; the last correct click ends the round, and the handler
        // then ticks the scroll timer once so the title is set before it is read.
        onModal<frmScore>([&](frmScore *results) {
            results->ScrollTimer_Timer();
            caption = results->windowTitle();
            results->cmdOK_Click();
        });
        // Clicking every book in order, from Matthew on, finishes the round after the single wrong
        // click on Mark.
        for (int order = 1; order <= gItemCount; ++order)
            board->cb_Click(slotOfOrder(order));
        // The caption names the topic as German reads it, with the best as kept.
        QVERIFY2(caption.startsWith(QLatin1Char(' ') +
                                    MarkingTranslator::marked("Catalogue", "NT Books", "de")),
                 qPrintable(caption));
        const QByteArray settings = readFile(env.settingsFile());
        // The group name is accepted either plain or percent-encoded, since both forms name the
        // English topic.
        QVERIFY2(settings.contains("[NT Books]") || settings.contains("[NT%20Books]"),
                 settings.constData());
        QList<History::QuizRecord> quizzes;
        QVERIFY(History::everything(quizzes).ok());
        QCOMPARE(quizzes.size(), 1);
        QCOMPARE(quizzes[0].topic, QStringLiteral("NT Books"));
        // The one wrong click is kept with the English names of the expected and clicked items.
        QCOMPARE(quizzes[0].wrongClicks.size(), 1);
        QCOMPARE(quizzes[0].wrongClicks[0].expected, QStringLiteral("Matthew"));
        QCOMPARE(quizzes[0].wrongClicks[0].clicked, QStringLiteral("Mark"));
        // Closing the history lets the next test's reset start from a fresh store.
        History::close();
    }

    // A best kept while the program spoke Spanish is the best it shows in German.
    void aBestKeptInSpanishReadsInGerman()
    {
        {
            Speaking spanish(QStringLiteral("es"));
            // The best is kept under the English topic key while Spanish is installed.
            const Best kept = KeepBest(QStringLiteral("NT Books"), 500);
            QCOMPARE(kept.outcome, Outcome::done());
        }
        Speaking german(QStringLiteral("de"));
        // Reading under German finds the same 500, because the key does not depend on the
        // language.
        QCOMPARE(ReadBest(QStringLiteral("NT Books")), std::optional<qint32>(500));
        // What Progress shows: its one read of every topic's best.
        QCOMPARE(ReadBests({QStringLiteral("NT Books")}).value(QStringLiteral("NT Books")), 500);
        gTopic = QStringLiteral("NT Books");
        gScoreOn = true;
        gSoundOn = false;
        gScore = 300;
        // The new score of 300 is below the kept 500, so the best stays 500 and the title shows
        // it.
        frmScore results(nullptr, Game::finishedRound(), KeepBest(gTopic, gScore));
        results.ScrollTimer_Timer();
        // The marker leaves %n unfilled, so the expected title replaces it by hand before filling
        // %1 with the topic's marked title.
        QCOMPARE(results.windowTitle(),
                 MarkingTranslator::marked("frmScore", " %1 - High Score is %n points", "de")
                     .replace("%n", "500")
                     .arg(MarkingTranslator::marked("Catalogue", "NT Books", "de")));
    }

    // A pair confused in English is drilled in French: practice finds it by its English
    // items and shows it in French; the round is kept with the English items.
    void aConfusionMadeInEnglishIsDrilledInFrench()
    {
        History::QuizRecord quiz;
        quiz.topic = QStringLiteral("NT Books");
        quiz.ended = env.now.addDays(-1);
        // A finished quiz from the day before, with one confusion, is recorded in English so that
        // practice has a pair to drill.
        quiz.items = 27;
        quiz.right = 27;
        quiz.tries = 28;
        quiz.wrongClicks = {{QStringLiteral("Galations"), QStringLiteral("Ephesians")}};
        QVERIFY(History::record(quiz).ok());

        Speaking french(QStringLiteral("fr"));
        History::PracticeHistory history;
        frmPractice window(nullptr, QStringLiteral("NT Books"), history);
        window.Load();
        // The pair is found by its English items even though French is installed.
        QVERIFY(!window.rounds().isEmpty());
        const Practice::Round round = window.rounds().first();
        QVERIFY(round.pair);
        QCOMPARE(round.pair->expected, QStringLiteral("Galations"));
        QCOMPARE(round.pair->clicked, QStringLiteral("Ephesians"));
        QCOMPARE(window.lblTitle->Caption(),
                 MarkingTranslator::marked("Catalogue", "Books of the New Testament", "fr"));
        for (int k = 0; k < round.shown.size(); ++k)
            QCOMPARE(window.cb[k]->text(),
                     MarkingTranslator::marked("NtBooks", round.shown[k], "fr"));
        // The slots are found by the English item, never by the shown text.
        QCOMPARE(window.slotOf(window.cb[0]->text()), -1);
        for (const QString &item : round.ordered)
            window.cb_Click(window.slotOf(item));
        // The timer tick closes the round, and the round is then kept.
        window.tmrNext_Timer();
        QList<Practice::PairState> states;
        QVERIFY(History::practicePairs(QStringLiteral("NT Books"), states).ok());
        QCOMPARE(states.size(), 1);
        QCOMPARE(states[0].pair.expected, QStringLiteral("Galations"));
        // After one finished round the pair is kept in box 1, under its English items.
        QCOMPARE(states[0].box, 1);
        History::close();
    }

    // The Progress window names confusions in the reader's language, from the topic's items.
    void confusionsAreNamedInTheLanguage()
    {
        Speaking german(QStringLiteral("de"));
        History::TopicProgress progress = History::noProgress(QStringLiteral("OT People"));
        progress.quizzes = 1;
        // One confusion, made twice, for the topic's items; the text has to look both of them up
        // in the OtPeople context.
        progress.confusions = {{{QStringLiteral("Joshua"), QStringLiteral("Moses")}, 2}};
        const QString text = ProgressTexts::confusionsText(progress);
        QVERIFY2(text.contains(MarkingTranslator::marked("OtPeople", "Joshua", "de")),
                 qPrintable(text));
        QVERIFY2(text.contains(MarkingTranslator::marked("OtPeople", "Moses", "de")),
                 qPrintable(text));
    }
};

// The generated moc file is included because the Q_OBJECT test class is declared in this source
// file.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
