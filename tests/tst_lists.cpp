// The list file and the store of lists: what the reader takes and refuses, with the line it
// names; that what is written reads back; that the store keeps every list it was given, refuses
// a bad file without touching anything, and reads only what is plainly its own.
#include "app/Language.h"
#include "app/frmMain.h"
#include "history/History.h"
#include "history/HistoryTestHooks.h"
#include "lists/ListFile.h"
#include "lists/ListStore.h"
#include "listwindows/frmListEdit.h"
#include "listwindows/frmLists.h"
#include "quiz/ListSlot.h"
#include "tests/TestSupport.h"
#include "worksheets/frmWorksheet.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <ctime>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using ListFile::Fault;

Q_DECLARE_METATYPE(ListFile::Fault)

namespace {

// What the README promises of a list file, as the numbers promised: a changed constant fails.
constexpr int LargestListFile = 64 * 1024;
constexpr int LongestInstruction = 120;
constexpr int FewestItems = 3;
constexpr int MostItems = 66;

#ifndef QUORVANE_GENERATED_CASES
#define QUORVANE_GENERATED_CASES 300
#endif

const QByteArray Head = "Quorvane list 1\nTitle: Plagues\nInstruction: Click them.\nPoints: 10\n\n";

OwnList parsed(const QByteArray &bytes)
{
    const auto read = ListFile::parse(bytes);
    return std::holds_alternative<OwnList>(read) ? std::get<OwnList>(read) : OwnList{};
}

ListFile::Problem problemOf(const QByteArray &bytes)
{
    const auto read = ListFile::parse(bytes);
    return std::holds_alternative<ListFile::Problem>(read) ? std::get<ListFile::Problem>(read)
                                                           : ListFile::Problem{};
}

// Every file of the folder, by name, with its bytes: the store's whole state on the disk.
std::map<QString, QByteArray> snapshot(const QString &folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        files[it.fileName()] = it.fileInfo().isFile() ? readFile(path) : QByteArray("<other>");
    }
    return files;
}

// Texts a teacher might type, and some to trip the reader: accents in two forms, other
// scripts, blanks at the ends, a '#' inside.
QString randomText(QRandomGenerator &rng, int maxLength)
{
    static const QStringList pieces = {
        QStringLiteral("a"),          QStringLiteral("B"),       QStringLiteral(" "),
        QStringLiteral("é"),          QStringLiteral("e\u0301"), QStringLiteral("ß"),
        QStringLiteral("Ж"),          QStringLiteral("שׁ"),       QStringLiteral("#"),
        QStringLiteral("1"),          QStringLiteral(":"),       QStringLiteral("\u00a0"),
        QStringLiteral("\U0001F54A"), QStringLiteral("ǅ"),       QStringLiteral("\uff21"),
    };
    QString text;
    const int n = 1 + int(rng.bounded(maxLength));
    for (int i = 0; i < n; ++i)
        text += pieces[rng.bounded(int(pieces.size()))];
    // Now and then a tab at an end, where it is a blank; a '#' leading an item, which makes it
    // a comment, only now and then too.
    if (rng.bounded(8) == 0)
        text = QLatin1Char('\t') + text;
    if (text.trimmed().startsWith(QLatin1Char('#')) && rng.bounded(10) != 0)
        text.prepend(QLatin1Char('x'));
    return text;
}

// Characters that draw nothing, which a lookalike item hides in an item.
const QStringList Invisible = {QStringLiteral("\u200B"), QStringLiteral("\u00AD"),
                               QStringLiteral("\u2060"), QStringLiteral("\uFEFF")};

// An item that looks like `item` on a slot: an invisible character put somewhere in it, its
// letter case changed, or a full-width letter for a plain one.
QString lookalike(QRandomGenerator &rng, const QString &item)
{
    QString alike = item;
    switch (rng.bounded(3)) {
    case 0:
        alike.insert(rng.bounded(int(alike.size()) + 1), Invisible[rng.bounded(4)]);
        break;
    case 1:
        alike = rng.bounded(2) ? alike.toUpper() : alike.toLower();
        break;
    default:
        alike.replace(QLatin1Char('a'), QChar(0xff41));
        alike.insert(0, Invisible[rng.bounded(4)]);
        break;
    }
    return alike;
}

OwnList randomList(QRandomGenerator &rng, const QString &start = QString())
{
    OwnList list;
    list.title = randomText(rng, 20);
    list.instruction = rng.bounded(4) ? randomText(rng, 40) : QString();
    list.pointsPerItem = 1 + int(rng.bounded(100));
    const int count = FewestItems + int(rng.bounded(MostItems - 2));
    for (int i = 0; i < count; ++i) {
        // After a shared start a tab would be inside the item, where it is refused.
        QString own = randomText(rng, start.isEmpty() ? 12 : 6);
        if (!start.isEmpty())
            own.remove(QLatin1Char('\t'));
        list.items.append(start + own + QString::number(i));
    }
    // Now and then an item that looks like another, or one that draws nothing at all (in a list
    // without a shared start, whose items the history's tests read back whole).
    if (start.isEmpty() && rng.bounded(5) == 0) {
        const int from = int(rng.bounded(count));
        list.items[int(rng.bounded(count))] = lookalike(rng, list.items[from]);
    }
    if (start.isEmpty() && rng.bounded(20) == 0)
        list.items[int(rng.bounded(count))] = Invisible[rng.bounded(4)] + u' ' + Invisible[0];
    return list;
}

// Starts that items of one list may share, each longer than 64 UTF-16 units and yet one
// character or 32 as a reader counts them, so that whole items stay within 40 characters:
// a letter under seventy accents, and 32 letters beyond the basic plane (two units each).
QStringList longStarts()
{
    const char32_t beyond[] = {0x2000B};
    QString wide;
    for (int i = 0; i < 32; ++i)
        wide += QString::fromUcs4(beyond, 1);
    return {QStringLiteral("A") + QString(70, QChar(0x0301)), wide};
}

// The model of the rule that items alike are one item, for the texts generated here (no
// joiners): the invisible characters taken out, compatibility forms made plain, letter case
// folded, blanks at the ends dropped.
QString modelKey(const QString &item)
{
    QString key = ListFile::tidy(item);
    for (const QString &c : Invisible)
        key.remove(c);
    return key.normalized(QString::NormalizationForm_KC).toCaseFolded().trimmed();
}

// `count` lists kept, written straight into the store's folder as the store writes them, each
// of `items` items; their identifiers in the order of their files.
QStringList fillStore(int count, int items = 3, int length = 10)
{
    QDir().mkpath(ListStore::folder());
    QStringList ids;
    for (int n = 0; n < count; ++n) {
        OwnList list{QString(), QStringLiteral("List %1").arg(n), QStringLiteral("Click."), 10, {}};
        for (int i = 0; i < items; ++i)
            list.items << QStringLiteral("%1 %2").arg(i).arg(QString(length, QChar(u'a' + n % 26)));
        const QString id = QStringLiteral("list-%1").arg(n, 32, 16, QLatin1Char('0'));
        if (!writeFile(ListStore::folder() + QLatin1Char('/') + id + QStringLiteral(".qvlist"),
                       ListFile::write(list)))
            return {};
        ids << id;
    }
    return ids;
}

// Processor time of this thread, in ms: what a loaded machine stretches far less than the
// clock.
double processorMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// What a list should read back as: each value without blanks and tabs at its ends, composed.
OwnList tidied(OwnList list)
{
    list.title = ListFile::tidy(list.title);
    list.instruction = ListFile::tidy(list.instruction);
    for (QString &item : list.items)
        item = ListFile::tidy(item);
    return list;
}

} // namespace

class tst_lists : public QObject
{
    Q_OBJECT
    TestEnvironment env;

private Q_SLOTS:
    void init()
    {
        env.reset();
        ListStore::setLanguage(QStringLiteral("en"));
        ListStore::setLockWait(std::chrono::milliseconds(2000));
        QVERIFY(QDir().mkpath(env.dataFolder()));
    }

    void readsAFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("instruction");
        QTest::newRow("plain") << Head + "Blood\nFrogs\nGnats\n"
                               << QStringList{"Blood", "Frogs", "Gnats"} << "Click them.";
        QTest::newRow("CRLF, no last line end")
            << QByteArray(Head).replace("\n", "\r\n") + "Blood\r\nFrogs\r\nGnats"
            << QStringList{"Blood", "Frogs", "Gnats"} << "Click them.";
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + Head + "A\nB\nC\n"
                                         << QStringList{"A", "B", "C"} << "Click them.";
        QTest::newRow("comments, blank lines, blanks and tabs around")
            << Head + "# the first three\n\n  A \t\n\t\tB\n   \n#C\nC\n"
            << QStringList{"A", "B", "C"} << "Click them.";
        QTest::newRow("empty instruction")
            << QByteArray("Quorvane list 1\nTitle: T\nInstruction:\nPoints: 5\nA\nB\nC\n")
            << QStringList{"A", "B", "C"} << "";
        QTest::newRow("decomposed accents composed")
            << Head + "Mose\xCC\x81s\nB\nC\n"
            << QStringList{"Mosés", "B", "C"} << "Click them.";
        QTest::newRow("66 items") <<
            [] {
                QByteArray b = Head;
                for (int i = 0; i < 66; ++i)
                    b += "Item " + QByteArray::number(i) + "\n";
                return b;
            }() <<
            [] {
                QStringList l;
                for (int i = 0; i < 66; ++i)
                    l << QStringLiteral("Item %1").arg(i);
                return l;
            }() << "Click them.";
    }
    void readsAFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        QFETCH(QString, instruction);
        const auto read = ListFile::parse(bytes);
        QVERIFY2(std::holds_alternative<OwnList>(read),
                 qPrintable(ListFile::describe(problemOf(bytes))));
        const OwnList list = std::get<OwnList>(read);
        QCOMPARE(list.items, items);
        QCOMPARE(list.instruction, instruction);
        QVERIFY(list.id.isEmpty());
    }

    void refusesAFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("line");
        const QByteArray abc = "A\nB\nC\n";
        QTest::newRow("empty") << QByteArray() << Fault::Empty << 0;
        QTest::newRow("only a byte order mark") << QByteArray("\xEF\xBB\xBF") << Fault::Empty << 0;
        QTest::newRow("another format") << QByteArray("Genesis\nExodus\n") << Fault::NotAList << 1;
        QTest::newRow("a later version")
            << QByteArray("Quorvane list 2\nTitle: T\n") << Fault::NewerVersion << 1;
        QTest::newRow("no title") << QByteArray("Quorvane list 1\nA\nB\nC\n") << Fault::MissingTitle
                                  << 2;
        QTest::newRow("title key in lower case")
            << QByteArray("Quorvane list 1\ntitle: T\n") << Fault::MissingTitle << 2;
        QTest::newRow("header alone")
            << QByteArray("Quorvane list 1\n") << Fault::MissingTitle << 2;
        QTest::newRow("no instruction line")
            << QByteArray("Quorvane list 1\nTitle: T\nPoints: 10\n" + abc)
            << Fault::MissingInstruction << 3;
        QTest::newRow("no points")
            << QByteArray("Quorvane list 1\nTitle: T\nInstruction: I\n" + abc)
            << Fault::MissingPoints << 4;
        for (const char *points : {"0", "101", "-5", "+5", "ten", "1e2", "", "0010", "9999999999"})
            QTest::addRow("points %s", points)
                << QByteArray("Quorvane list 1\nTitle: T\nInstruction: I\nPoints: ") + points +
                       "\n" + abc
                << Fault::BadPoints << 4;
        QTest::newRow("empty title")
            << QByteArray("Quorvane list 1\nTitle:   \n") << Fault::EmptyTitle << 2;
        QTest::newRow("long title")
            << QByteArray("Quorvane list 1\nTitle: " + QByteArray(61, 'x') + "\n")
            << Fault::LongTitle << 2;
        QTest::newRow("long instruction")
            << QByteArray("Quorvane list 1\nTitle: T\nInstruction: " + QByteArray(121, 'x') + "\n")
            << Fault::LongInstruction << 3;
        QTest::newRow("two items") << Head + "A\nB\n" << Fault::TooFewItems << 0;
        QTest::newRow("67 items") << [&] {
            QByteArray b = Head;
            for (int i = 0; i < 67; ++i)
                b += "Item " + QByteArray::number(i) + "\n";
            return b;
        }() << Fault::TooManyItems << 5 + 67;
        QTest::newRow("41 characters") << Head + "A\n" + QByteArray(41, 'x') + "\nC\n"
                                       << Fault::LongItem << 7;
        QTest::newRow("duplicate by case") << Head + "Frogs\nGnats\nFROGS\n"
                                           << Fault::DuplicateItem << 8;
        QTest::newRow("duplicate by composition") << Head + "Mois\xC3\xA9s\nB\nMoise\xCC\x81s\n"
                                                  << Fault::DuplicateItem << 8;
        QTest::newRow("tab inside an item") << Head + "A\tB\nC\nD\n"
                                            << Fault::ControlCharacter << 6;
        QTest::newRow("NUL") << Head + QByteArray("A\nB\0C\nD\n", 9) << Fault::ControlCharacter
                             << 7;
        QTest::newRow("lone CR") << Head + "A\rB\nC\nD\n" << Fault::ControlCharacter << 6;
        QTest::newRow("escape in the title")
            << QByteArray("Quorvane list 1\nTitle: \x1b[31mT\n") << Fault::ControlCharacter << 2;
        QTest::newRow("C1 control") << Head + "A\xC2\x85\nC\nD\n" << Fault::ControlCharacter << 6;
        QTest::newRow("line separator") << Head + "A\xE2\x80\xA8"
                                                  "B\nC\nD\n"
                                        << Fault::ControlCharacter << 6;
        QTest::newRow("Latin-1") << Head + "Mois\xE9s\nB\nC\n" << Fault::NotUtf8 << 6;
        QTest::newRow("overlong") << Head + "A\xC0\xAF\nB\nC\n" << Fault::NotUtf8 << 6;
        QTest::newRow("surrogate") << Head + "A\xED\xA0\x80\nB\nC\n" << Fault::NotUtf8 << 6;
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFEQ\0u\0", 6) << Fault::NotUtf8 << 1;
        QTest::newRow("over the cap")
            << Head + QByteArray(LargestListFile, 'x') << Fault::TooLarge << 0;
    }
    void refusesAFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Fault, fault);
        QFETCH(int, line);
        const ListFile::Problem problem = problemOf(bytes);
        QCOMPARE(problem.fault, fault);
        QCOMPARE(problem.line, line);
        const QString words = ListFile::describe(problem);
        QVERIFY(!words.isEmpty());
        if (line > 0)
            QVERIFY2(words.contains(QString::number(line)), qPrintable(words));
    }

    void theMessageNamesTheLineAndItem()
    {
        const QString words = ListFile::describe(problemOf(Head + "Frogs\nGnats\nfrogs\n"));
        QCOMPARE(words, QStringLiteral("Lines 6 and 8 hold the same item: “Frogs” and “frogs” "
                                       "differ only in letter case or in what does not show."));
    }

    // Two items are one item when they look alike on a slot: what draws nothing is taken out
    // (but a joiner inside a word of a script that joins its letters stays), compatibility
    // forms are made plain and letter case is folded.
    void lookalikeItems_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("alike");
        const QString frogs = QStringLiteral("Frogs");
        QTest::newRow("zero-width space") << frogs << QStringLiteral("Fro\u200Bgs") << true;
        QTest::newRow("soft hyphen") << frogs << QStringLiteral("Fro\u00ADgs") << true;
        QTest::newRow("word joiner at the end") << frogs << QStringLiteral("Frogs\u2060") << true;
        QTest::newRow("byte order mark first") << frogs << QStringLiteral("\uFEFFFrogs") << true;
        QTest::newRow("direction marks") << frogs << QStringLiteral("\u200EFrogs\u200F") << true;
        QTest::newRow("joiner between Latin letters")
            << frogs << QStringLiteral("Fro\u200Dgs") << true;
        QTest::newRow("non-joiner at the end") << frogs << QStringLiteral("Frogs\u200C") << true;
        QTest::newRow("letter case") << frogs << QStringLiteral("FROGS") << true;
        QTest::newRow("full-width letters") << frogs << QStringLiteral("\uFF26rogs") << true;
        QTest::newRow("no-break space at the end")
            << frogs << QStringLiteral("Frogs\u00A0") << true;
        QTest::newRow("composed and not")
            << QStringLiteral("Mois\u00E9s") << QStringLiteral("Moise\u0301s") << true;
        QTest::newRow("another letter") << frogs << QStringLiteral("Frog") << false;
        QTest::newRow("a space inside") << frogs << QStringLiteral("Fro gs") << false;
        // Persian "I want": the non-joiner keeps the two halves of the word apart in drawing.
        QTest::newRow("Persian non-joiner stays")
            << QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645")
            << QStringLiteral("\u0645\u06CC\u062E\u0648\u0627\u0647\u0645") << false;
        QTest::newRow("Persian non-joiner with a zero-width space beside it")
            << QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645")
            << QStringLiteral("\u0645\u06CC\u200B\u200C\u062E\u0648\u0627\u0647\u0645") << true;
        // Devanagari: a joiner after the virama asks for the half form of the consonant.
        QTest::newRow("Devanagari joiner stays") << QStringLiteral("\u0915\u094D\u200D\u0937")
                                                 << QStringLiteral("\u0915\u094D\u0937") << false;
        QTest::newRow("Devanagari joiner twice")
            << QStringLiteral("\u0915\u094D\u200D\u0937")
            << QStringLiteral("\u0915\u094D\u200D\u200D\u0937") << true;
        // The Arabic number sign is a format character that draws, under the digits after it.
        QTest::newRow("Arabic number sign stays")
            << QStringLiteral("\u0600\u0661\u0662") << QStringLiteral("\u0661\u0662") << false;
        QTest::newRow("emoji sequence stays")
            << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467")
            << QStringLiteral("\U0001F468\U0001F469\U0001F467") << false;
    }
    void lookalikeItems()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, alike);
        QCOMPARE(ListFile::same(first, second), alike);
        QCOMPARE(ListFile::same(second, first), alike);
        QVERIFY(!ListFile::key(second).isEmpty());

        // A file: refused with both lines named.
        const QByteArray bytes = Head + first.toUtf8() + "\nGnats\n" + second.toUtf8() + "\n";
        const ListFile::Problem problem = problemOf(bytes);
        if (alike) {
            QCOMPARE(problem.fault, Fault::DuplicateItem);
            QCOMPARE(problem.other, 6);
            QCOMPARE(problem.line, 8);
            QVERIFY2(ListFile::describe(problem).startsWith(QStringLiteral("Lines 6 and 8 ")),
                     qPrintable(ListFile::describe(problem)));
        } else {
            QCOMPARE(problem.fault, Fault::None);
            QCOMPARE(parsed(bytes).items.size(), 3);
        }

        // The editor: the second item is marked, and Save says which two.
        frmListEdit editor(nullptr,
                           {QString(), "Plagues", QString(), 10, {first, "Gnats", second}});
        editor.Load();
        QCOMPARE(editor.tblItems->item(2, 1)->text(),
                 alike ? QStringLiteral("repeats item 1") : QString());
        QCOMPARE(editor.refusal().startsWith(QStringLiteral("Items 1 and 3 are the same item")),
                 alike);
        const ListStore::Result saved = ListStore::save(editor.list());
        QCOMPARE(saved.ok(), !alike);
        QCOMPARE(ListStore::own().size(), alike ? 0 : 1);
    }

    // An item that draws nothing at all is refused, in a file and in the editor.
    void invisibleItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("zero-width space") << QStringLiteral("\u200B");
        QTest::newRow("soft hyphen") << QStringLiteral("\u00AD");
        QTest::newRow("word joiner and byte order mark") << QStringLiteral("\u2060\uFEFF");
        QTest::newRow("a joiner alone") << QStringLiteral("\u200D");
        QTest::newRow("no-break space") << QStringLiteral("\u00A0");
        QTest::newRow("ideographic space and a zero-width space") << QStringLiteral("\u3000\u200B");
        QTest::newRow("Hangul filler") << QStringLiteral("\u3164");
    }
    void invisibleItems()
    {
        QFETCH(QString, item);
        QVERIFY(ListFile::key(item).isEmpty());
        const ListFile::Problem problem = problemOf(Head + "A\n" + item.toUtf8() + "\nB\nC\n");
        QCOMPARE(problem.fault, Fault::InvisibleItem);
        QCOMPARE(problem.line, 7);
        QCOMPARE(ListFile::describe(problem),
                 QStringLiteral("Line 7: An item shows nothing: it holds only blanks or "
                                "invisible characters."));
        frmListEdit editor(nullptr, {QString(), "Plagues", QString(), 10, {"A", item, "B", "C"}});
        editor.Load();
        QCOMPARE(editor.tblItems->item(1, 1)->text(), QStringLiteral("shows nothing"));
        QVERIFY(editor.refusal().startsWith(QStringLiteral("Item 2: An item shows nothing")));
        QCOMPARE(ListStore::save(editor.list()).problem.fault, Fault::InvisibleItem);
        QVERIFY(!QFileInfo::exists(ListStore::folder()));
        // A visible letter beside it is an item.
        QCOMPARE(problemOf(Head + "A\nx" + item.toUtf8() + "\nB\nC\n").fault, Fault::None);
    }

    void writtenListsReadBack()
    {
        QRandomGenerator rng(20261214);
        int checked = 0;
        const QStringList starts = longStarts();
        int alike = 0;
        for (int n = 0; n < QUORVANE_GENERATED_CASES; ++n) {
            // Every fourth list's items share a long start.
            const OwnList list =
                randomList(rng, n % 4 == 3 ? starts[(n / 4) % starts.size()] : QString());
            const ListFile::Problem problem = ListFile::check(list);
            // Against the model: the first item that draws nothing or looks like one before it
            // is the one refused, naming the item it repeats; the file reader says the same of
            // the file, by its lines.
            QStringList keys;
            ListFile::Problem expected;
            for (int i = 0; i < list.items.size() && expected.fault == Fault::None; ++i) {
                const QString key = modelKey(list.items[i]);
                if (key.isEmpty()) {
                    expected = {
                        Fault::InvisibleItem, 0, ListFile::tidy(list.items[i]), i + 1, 0, {}};
                } else if (const qsizetype first = keys.indexOf(key); first >= 0) {
                    expected = {Fault::DuplicateItem,
                                0,
                                ListFile::tidy(list.items[i]),
                                i + 1,
                                int(first + 1),
                                ListFile::tidy(list.items[first])};
                }
                keys.append(key);
            }
            const QString label = QStringLiteral("case %1").arg(n);
            if (problem.fault == Fault::DuplicateItem || problem.fault == Fault::InvisibleItem ||
                problem.fault == Fault::None) {
                QCOMPARE(problem, expected);
            } else if (problem.item > 0) {
                // Another fault of an item met first: no item alike comes before it.
                QVERIFY2(expected.fault == Fault::None || expected.item >= problem.item,
                         qPrintable(label));
            }
            if (problem.fault == Fault::DuplicateItem) {
                ++alike;
                ListFile::Problem inFile = problemOf(ListFile::write(list));
                QCOMPARE(inFile.fault, Fault::DuplicateItem);
                // The items start on the file's sixth line.
                QCOMPARE(inFile.line, problem.item + 5);
                QCOMPARE(inFile.other, problem.other + 5);
            }
            if (problem.fault != Fault::None)
                continue;
            ++checked;
            const auto read = ListFile::parse(ListFile::write(list));
            if (const auto *problem = std::get_if<ListFile::Problem>(&read))
                QFAIL(qPrintable(
                    QStringLiteral("case %1: %2").arg(n).arg(ListFile::describe(*problem))));
            QCOMPARE(std::get<OwnList>(read), tidied(list));
        }
        // The generator must make mostly acceptable lists, or the property says little; and
        // some with items alike.
        QVERIFY2(checked > QUORVANE_GENERATED_CASES / 3, qPrintable(QString::number(checked)));
        QVERIFY2(alike > QUORVANE_GENERATED_CASES / 20, qPrintable(QString::number(alike)));
    }

    // Any two items of any list stay two in the history, however long the start they share:
    // a quiz confusing each item with the next reads back as exactly those pairs, each whole,
    // every one counted as due, and the practice finds every one.
    void everyConfusionOfAnyListIsPractised()
    {
        QRandomGenerator rng(20261215);
        const QStringList starts = longStarts();
        int checked = 0;
        for (int n = 0; n < 40; ++n) {
            env.reset();
            const ListStore::Result kept =
                ListStore::save(randomList(rng, n % 3 < 2 ? starts[n % 3] : QString()));
            if (!kept.ok())
                continue;
            ++checked;
            const QString what = QStringLiteral("case %1").arg(n);
            const QStringList items = kept.list.items;
            History::QuizRecord quiz;
            quiz.topic = kept.list.id;
            quiz.ended = QDateTime(QDate(2024, 6, 7), QTime(12, 0), Qt::UTC);
            quiz.items = int(items.size());
            QSet<std::pair<QString, QString>> made;
            for (qsizetype i = 0; i < items.size(); ++i) {
                const History::WrongClick click{items[i], items[(i + 1) % items.size()]};
                quiz.wrongClicks << click;
                made.insert({click.expected, click.clicked});
            }
            QVERIFY2(History::record(quiz).ok(), qPrintable(what));
            QList<History::TopicProgress> read;
            QVERIFY2(History::progress({kept.list.id}, read).ok(), qPrintable(what));
            QSet<std::pair<QString, QString>> confused;
            for (const History::Confusion &c : std::as_const(read.first().confusions))
                confused.insert({c.expected, c.clicked});
            QVERIFY2(confused == made, qPrintable(what));
            QCOMPARE(read.first().toPractise, std::optional<qint64>(items.size()));
            QList<Practice::PairState> pairs;
            QVERIFY2(History::practicePairs(kept.list.id, pairs).ok(), qPrintable(what));
            QSet<std::pair<QString, QString>> practised;
            for (const Practice::PairState &p : std::as_const(pairs))
                practised.insert({p.pair.expected, p.pair.clicked});
            QVERIFY2(practised == made, qPrintable(what));
            QList<History::QuizRecord> all;
            QVERIFY2(History::everything(all).ok() && all.size() == 1, qPrintable(what));
            QCOMPARE(all.first().wrongClicks, quiz.wrongClicks);
        }
        QVERIFY2(checked > 10, qPrintable(QString::number(checked)));
    }

    // Every file the reader takes is written back as a file it reads equal, whatever the
    // generated file held; and reading never takes long or grows past the cap.
    void readerRoundTripsAndStaysBounded()
    {
        QRandomGenerator rng(77);
        const QList<QByteArray> fragments = {"Quorvane list 1\n",
                                             "Title: ",
                                             "Instruction: ",
                                             "Points: 10\n",
                                             "\n",
                                             "\r\n",
                                             "\r",
                                             "#",
                                             " ",
                                             "\t",
                                             "A",
                                             "b",
                                             "\xC3\xA9",
                                             "e\xCC\x81",
                                             "\xEF\xBB\xBF",
                                             "\xFF",
                                             "\0",
                                             "\xE2\x80\xA8",
                                             "item\n",
                                             "Item\n",
                                             "Quorvane list 9\n",
                                             "x"};
        QElapsedTimer timer;
        timer.start();
        for (int n = 0; n < QUORVANE_GENERATED_CASES * 4; ++n) {
            QByteArray bytes;
            if (rng.bounded(3) == 0)
                bytes = Head;
            const int parts = int(rng.bounded(120));
            for (int i = 0; i < parts; ++i)
                bytes += fragments[rng.bounded(int(fragments.size()))];
            const auto read = ListFile::parse(bytes);
            if (const auto *list = std::get_if<OwnList>(&read)) {
                QCOMPARE(ListFile::check(*list).fault, Fault::None);
                QCOMPARE(parsed(ListFile::write(*list)), *list);
            }
        }
        // Whole random bytes and one enormous line.
        for (int n = 0; n < 50; ++n) {
            QByteArray noise(int(rng.bounded(LargestListFile + 2)), Qt::Uninitialized);
            for (char &c : noise)
                c = char(rng.bounded(256));
            (void)ListFile::parse(noise);
        }
        QCOMPARE(problemOf(Head + QByteArray(LargestListFile - Head.size(), 'x')).fault,
                 Fault::LongItem);
        QCOMPARE(problemOf(QByteArray(LargestListFile, '\n')).fault, Fault::NotAList);
        QCOMPARE(problemOf(QByteArray(8 << 20, 'x')).fault, Fault::TooLarge);
        QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
    }

    // Files that once broke the reader or the writer, kept as found.
    void keptCases_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QFINDTESTDATA("lists"));
        for (const QString &name : folder.entryList({QStringLiteral("*.qvlist")}, QDir::Files))
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }
    void keptCases()
    {
        QFETCH(QString, path);
        const auto read = ListFile::readFile(path);
        const bool good = QFileInfo(path).fileName().startsWith(QLatin1String("good-"));
        QCOMPARE(std::holds_alternative<OwnList>(read), good);
        if (good)
            QCOMPARE(parsed(ListFile::write(std::get<OwnList>(read))), std::get<OwnList>(read));
    }

    void readsOnlyPlainFiles()
    {
        const QString folder = env.dataFolder() + QStringLiteral("/in");
        QVERIFY(QDir().mkpath(folder));
        const QString good = folder + QStringLiteral("/good.qvlist");
        QVERIFY(writeFile(good, Head + "A\nB\nC\n"));
        QVERIFY(std::holds_alternative<OwnList>(ListFile::readFile(good)));
        // A link the learner chose leads to its file.
        QVERIFY(QFile::link(good, folder + QStringLiteral("/link.qvlist")));
        QVERIFY(std::holds_alternative<OwnList>(ListFile::readFile(folder + "/link.qvlist")));

        const QString fifo = folder + QStringLiteral("/fifo.qvlist");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QElapsedTimer timer;
        timer.start();
        for (const QString &path :
             {fifo, QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"), folder}) {
            const auto read = ListFile::readFile(path);
            QVERIFY2(std::holds_alternative<ListFile::Problem>(read), qPrintable(path));
            QCOMPARE(std::get<ListFile::Problem>(read).fault, Fault::NotAFile);
        }
        QVERIFY(timer.elapsed() < 2000);
        const auto missing = ListFile::readFile(folder + QStringLiteral("/none.qvlist"));
        QCOMPARE(std::get<ListFile::Problem>(missing).fault, Fault::Unreadable);

        const QString large = folder + QStringLiteral("/large.qvlist");
        QVERIFY(writeFile(large, Head + QByteArray(LargestListFile, '#')));
        QCOMPARE(std::get<ListFile::Problem>(ListFile::readFile(large)).fault, Fault::TooLarge);
    }

    void samplesInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *code : {"en", "es", "pt_BR", "de", "fr", "it"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void samplesInEveryLanguage()
    {
        QFETCH(QString, language);
        ListStore::setLanguage(QStringLiteral("en"));
        const QList<OwnList> english = ListStore::samples();
        ListStore::setLanguage(language);
        const QList<OwnList> samples = ListStore::samples();
        QCOMPARE(samples.size(), 6);
        std::map<QString, qsizetype> counts;
        for (const OwnList &sample : samples) {
            QVERIFY(OwnLists::isListId(sample.id));
            QVERIFY(ListStore::isSample(sample.id));
            QCOMPARE(ListStore::find(sample.id), sample);
            counts[sample.id] = sample.items.size();
        }
        // The same lists, the same length, whatever the language.
        for (const OwnList &sample : english)
            QCOMPARE(counts[sample.id], sample.items.size());
        const auto catholic =
            ListStore::find(QStringLiteral("list-5a3b1e50000000000000000000000001"));
        QVERIFY(catholic);
        QCOMPARE(catholic->items.size(), 46);
        QVERIFY(ListStore::own().isEmpty());
        QCOMPARE(ListStore::all().size(), 6);
    }

    void samplesStayAsShipped()
    {
        OwnList sample = ListStore::samples().first();
        QVERIFY(ListStore::remove(sample.id).outcome.refused());
        sample.title = QStringLiteral("Mine");
        const ListStore::Result saved = ListStore::save(sample);
        QVERIFY(saved.ok());
        QVERIFY(saved.list.id != sample.id);
        QVERIFY(!ListStore::isSample(saved.list.id));
        QCOMPARE(ListStore::own().size(), 1);
        QVERIFY(ListStore::find(sample.id)->title != QLatin1String("Mine"));
    }

    void saveKeepsTheFileOwnAndPlain()
    {
        OwnList list{QString(),
                     QStringLiteral("Plagues"),
                     QString(),
                     10,
                     {QStringLiteral("Blood"), QStringLiteral("Frogs"), QStringLiteral("Gnats")}};
        const ListStore::Result saved = ListStore::save(list);
        QVERIFY(saved.ok());
        QVERIFY(OwnLists::isListId(saved.list.id));
        const QString path = ListStore::folder() + "/" + saved.list.id + ".qvlist";
        QCOMPARE(QFileInfo(path).permissions() & 0x7777,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(readFile(path), ListFile::write(saved.list));
        // No staged file is left behind.
        QCOMPARE(snapshot(ListStore::folder()).size(), size_t(1));

        // Removed: set aside with the date, never deleted, and no longer shown.
        QCOMPARE(ListStore::remove(saved.list.id).outcome, Outcome::done());
        QVERIFY(ListStore::own().isEmpty());
        const auto files = snapshot(ListStore::folder());
        QCOMPARE(files.size(), size_t(1));
        QVERIFY(files.begin()->first.startsWith(saved.list.id + ".qvlist.removed-"));
        QCOMPARE(files.begin()->second, ListFile::write(saved.list));
        QCOMPARE(ListStore::remove(saved.list.id).outcome, Outcome::notNeeded());
    }

    void refusesToSaveABadList()
    {
        OwnList list{QString(),
                     QStringLiteral("T"),
                     QString(),
                     10,
                     {QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("C")}};
        const ListStore::Result result = ListStore::save(list);
        QVERIFY(result.outcome.refused());
        QCOMPARE(result.problem.fault, Fault::DuplicateItem);
        QCOMPARE(result.problem.item, 2);
        QCOMPARE(result.problem.other, 1);
        QCOMPARE(ListStore::describe(result),
                 QStringLiteral("Items 1 and 2 are the same item: “A” and “a” differ only in "
                                "letter case or in what does not show."));
        QVERIFY(!QFileInfo::exists(ListStore::folder()));
    }

    // What is not plainly a list of this store is not read: a link, a FIFO, a folder, a name
    // of another shape, a file the reader refuses. None of them is touched either.
    void storeReadsOnlyItsOwnFiles()
    {
        const OwnList kept =
            ListStore::save({QString(), "Kept", QString(), 10, {"A", "B", "C"}}).list;
        const QString folder = ListStore::folder();
        const QString outside = env.dataFolder() + QStringLiteral("/outside.qvlist");
        QVERIFY(writeFile(outside, Head + "A\nB\nC\n"));
        const auto name = [&](int n) {
            return folder + QStringLiteral("/list-%1.qvlist").arg(n, 32, 10, QLatin1Char('0'));
        };
        QVERIFY(QFile::link(outside, name(1)));
        QCOMPARE(::mkfifo(QFile::encodeName(name(2)).constData(), 0600), 0);
        QVERIFY(QDir().mkdir(name(3)));
        QVERIFY(writeFile(name(4), "Quorvane list 1\nTitle: broken\n"));
        QVERIFY(writeFile(folder + QStringLiteral("/List-A.qvlist"), Head + "A\nB\nC\n"));
        const auto before = snapshot(folder);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(ListStore::own(), QList<OwnList>{kept});
        for (int n = 1; n <= 4; ++n)
            QVERIFY(!ListStore::find(name(n).section('/', -1).chopped(7)));
        QVERIFY(timer.elapsed() < 2000);
        QCOMPARE(snapshot(folder), before);
    }

    void importAndExport()
    {
        const QString file = env.dataFolder() + QStringLiteral("/apostles.qvlist");
        QVERIFY(writeFile(file, "\xEF\xBB\xBFQuorvane list 1\r\nTitle: Apostles\r\n"
                                "Instruction:\r\nPoints: 5\r\n\r\nPeter\r\nAndrew\r\nJames\r\n"));
        const ListStore::Result first = ListStore::importFile(file);
        QVERIFY(first.ok());
        const ListStore::Result second = ListStore::importFile(file);
        QVERIFY(second.ok());
        // Two imports are two lists, each with its own best.
        QVERIFY(first.list.id != second.list.id);
        QCOMPARE(ListStore::own().size(), 2);

        const QString out = env.dataFolder() + QStringLiteral("/out.qvlist");
        QVERIFY(ListStore::exportFile(first.list, out).ok());
        OwnList back = std::get<OwnList>(ListFile::readFile(out));
        back.id = first.list.id;
        QCOMPARE(back, first.list);
        QVERIFY(!readFile(out).contains(first.list.id.toLatin1()));
        // Exported over a FIFO: refused, without waiting.
        const QString fifo = env.dataFolder() + QStringLiteral("/fifo.qvlist");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(ListStore::exportFile(first.list, fifo).outcome.why, Refusal::NotAFile);
    }

    // Operations in any order, against a model of what the store should hold: after every
    // step the store holds exactly the model's lists, and a refused step changes no byte.
    void operationsMatchAModel()
    {
        QRandomGenerator rng(4242);
        const int cases = std::max(4, QUORVANE_GENERATED_CASES / 40);
        for (int c = 0; c < cases; ++c) {
            env.reset();
            QVERIFY(QDir().mkpath(env.dataFolder()));
            const QString scratch = env.dataFolder() + QStringLiteral("/scratch.qvlist");
            std::map<QString, OwnList> model;
            for (int step = 0; step < 25; ++step) {
                const auto before = snapshot(ListStore::folder());
                const int what = int(rng.bounded(6));
                bool refusedExpected = false;
                ListStore::Result result;
                if (what == 0 || (what == 1 && model.empty())) {
                    result = ListStore::save(randomList(rng));
                } else if (what == 1) {
                    auto it = std::next(model.begin(), rng.bounded(int(model.size())));
                    OwnList edited = randomList(rng);
                    edited.id = it->first;
                    result = ListStore::save(edited);
                } else if (what == 2 && !model.empty()) {
                    auto it = std::next(model.begin(), rng.bounded(int(model.size())));
                    result = ListStore::remove(it->first);
                    QCOMPARE(result.outcome, Outcome::done());
                    model.erase(it);
                    QCOMPARE(ListStore::own().size(), qsizetype(model.size()));
                    continue;
                } else if (what == 3) {
                    // A file broken somewhere: refused, and nothing changes.
                    QByteArray bytes = ListFile::write(randomList(rng));
                    const int at = int(rng.bounded(int(bytes.size())));
                    const QList<QByteArray> breaks = {"\xFF", "\x01", "\r", "Quorvane list 7\n"};
                    bytes.insert(rng.bounded(2) ? at : 0, breaks[rng.bounded(4)]);
                    QVERIFY(writeFile(scratch, bytes));
                    refusedExpected = !std::holds_alternative<OwnList>(ListFile::parse(bytes));
                    result = ListStore::importFile(scratch);
                } else if (what == 4) {
                    QVERIFY(writeFile(scratch, ListFile::write(randomList(rng))));
                    result = ListStore::importFile(scratch);
                } else {
                    result = ListStore::save({QString(), "T", QString(), 10, {"A", "B"}});
                    refusedExpected = true;
                }
                if (result.ok() && ListFile::check(result.list).fault == Fault::None) {
                    QVERIFY(!refusedExpected);
                    model[result.list.id] = result.list;
                } else {
                    QVERIFY2(result.outcome.refused(), "a list that fails its check was kept");
                    QCOMPARE(snapshot(ListStore::folder()), before);
                }
                QList<OwnList> expected;
                for (const auto &[id, list] : model)
                    expected.append(list);
                QList<OwnList> kept = ListStore::own();
                const auto byId = [](const OwnList &a, const OwnList &b) { return a.id < b.id; };
                std::sort(kept.begin(), kept.end(), byId);
                QCOMPARE(kept, expected);
                for (const auto &[id, list] : model)
                    QCOMPARE(ListStore::find(id), list);
            }
        }
    }

    // Two copies saving at once: each waits its turn, and no list is lost.
    void twoWritersLoseNothing()
    {
        QList<QThread *> threads;
        for (int t = 0; t < 2; ++t) {
            threads.append(QThread::create([t] {
                for (int i = 0; i < 25; ++i)
                    (void)ListStore::save({QString(),
                                           QStringLiteral("W%1 %2").arg(t).arg(i),
                                           QString(),
                                           10,
                                           {"A", "B", "C"}});
            }));
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(60000));
            delete thread;
        }
        QCOMPARE(ListStore::own().size(), 50);
    }

    // The window shows the samples and the learner's lists; a sample is played or copied,
    // never removed; Remove asks first and sets the file aside.
    void listsWindow()
    {
        const OwnList mine =
            ListStore::save({QString(), "Mine", "Click.", 10, {"A", "B", "C"}}).list;
        frmLists window;
        window.Load();
        QCOMPARE(window.windowTitle(), QStringLiteral(" Lists of Your Own"));
        QCOMPARE(window.lstLists->topLevelItemCount(), 7);
        window.showLists(ListStore::samples().first().id);
        QVERIFY(ListStore::isSample(window.selected()->id));
        QVERIFY(!window.cmdRemove->isEnabled());
        QVERIFY(window.cmdPlay->isEnabled());
        window.cmdCopy_Click();
        QCOMPARE(ListStore::own().size(), 2);
        QVERIFY(!ListStore::isSample(window.selected()->id));

        window.showLists(mine.id);
        QCOMPARE(window.selected()->id, mine.id);
        QVERIFY(window.cmdRemove->isEnabled());
        // Answered No first: nothing changes.
        onModal<QMessageBox>([](QMessageBox *box) { box->reject(); });
        window.cmdRemove_Click();
        QVERIFY(ListStore::find(mine.id));
        onModal<QMessageBox>([](QMessageBox *box) {
            for (QAbstractButton *b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::DestructiveRole)
                    b->click();
        });
        window.cmdRemove_Click();
        QVERIFY(!ListStore::find(mine.id));
        QCOMPARE(window.lstLists->topLevelItemCount(), 7);
    }

    // Print... puts the chosen list, a sample or one's own, on paper: the worksheet window
    // opens over the lists with that list chosen, and the lists have the focus after it.
    void printOpensTheWorksheetOnTheList()
    {
        const OwnList mine =
            ListStore::save({QString(), "Judges", "Click.", 10, {"Othniel", "Ehud", "Shamgar"}})
                .list;
        frmLists window;
        window.Show();
        for (const QString &id : {ListStore::samples().first().id, mine.id}) {
            window.showLists(id);
            QVERIFY(window.cmdPrint->isEnabled());
            QString chosen;
            QStringList items;
            onModal<frmWorksheet>([&](frmWorksheet *w) {
                QCOMPARE(w->parentWidget(), &window);
                chosen = w->cboTopic->currentText();
                items = w->content().items;
                w->cmdClose->click();
            });
            window.cmdPrint->click();
            QCOMPARE(chosen, window.selected()->title);
            QCOMPARE(items, window.selected()->items);
            QCOMPARE(window.focusWidget(), window.lstLists);
        }
        QVERIFY(!ListStore::remove(mine.id).outcome.refused());
        window.Unload();
    }

    void theMenuOpensTheWindow()
    {
        frmMain main;
        main.Load();
        QCOMPARE(main.mnuLists->text(), QStringLiteral("Lists of &Your Own..."));
        const QList<QAction *> file = main.mnuFile->actions();
        QVERIFY(file.indexOf(main.mnuLists) > file.indexOf(main.mnuProgress));
        QVERIFY(file.indexOf(main.mnuLists) < file.indexOf(main.mnuExit));
        bool opened = false;
        onModal<frmLists>([&](frmLists *w) {
            opened = true;
            w->cmdClose_Click();
        });
        main.mnuLists->trigger();
        QVERIFY(opened);
        main.Unload();
    }

    // Started with a list file, as a file manager starts it: the file is offered for import
    // over the main window, Import the default (Enter), Esc declining; what was imported opens
    // chosen in the lists window. A file of a list kept already is named and asked about, a
    // second copy declined by default, and the list kept already is the one shown.
    void startedWithAFile_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("before"); // the same list imported before
        QTest::addColumn<int>("kept");
        QTest::newRow("Enter imports") << QStringList{} << int(Qt::Key_Return) << false << 1;
        QTest::newRow("Esc declines") << QStringList{} << int(Qt::Key_Escape) << false << 0;
        QTest::newRow("two arguments")
            << QStringList{QStringLiteral("more")} << int(Qt::Key_Return) << false << 0;
        QTest::newRow("kept already, Enter keeps one")
            << QStringList{} << int(Qt::Key_Return) << true << 1;
    }
    void startedWithAFile()
    {
        QFETCH(QStringList, extra);
        QFETCH(int, key);
        QFETCH(bool, before);
        QFETCH(int, kept);
        const QString file = env.dataFolder() + QStringLiteral("/days.qvlist");
        QVERIFY(writeFile(file, Head + "Light\nSky\nLand\n"));
        if (before)
            QVERIFY(ListStore::importFile(file).ok());
        frmMain::setStartArguments(QStringList{QStringLiteral("quorvane"), file} + extra);
        QStringList asked;
        QString shown;
        if (extra.isEmpty()) {
            onModal<QMessageBox>([&](QMessageBox *box) {
                asked << box->text();
                QVERIFY(QTest::qWaitForWindowActive(box));
                QTest::keyClick(box, Qt::Key(key));
            });
            if (kept > 0) {
                onModal<frmLists>([&](frmLists *w) {
                    shown = w->selected() ? w->selected()->title : QString();
                    w->cmdClose_Click();
                });
            }
        }
        {
            frmMain main;
            main.Load();
            if (extra.isEmpty())
                QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 2000);
            if (kept > 0 && extra.isEmpty())
                QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 2000);
            QTest::qWait(50);
            QVERIFY(!QApplication::activeModalWidget());
            main.Unload();
        }
        QCOMPARE(asked.size(), extra.isEmpty() ? 1 : 0);
        if (before)
            QCOMPARE(asked.value(0), QStringLiteral("The list “Plagues” is kept already."));
        else if (extra.isEmpty())
            QVERIFY(asked.value(0).startsWith(QStringLiteral("Import the list “Plagues”")));
        QCOMPARE(ListStore::own().size(), qsizetype(kept));
        QCOMPARE(shown, kept > 0 && extra.isEmpty() ? QStringLiteral("Plagues") : QString());
        QVERIFY(frmMain::startFile().isEmpty() || !extra.isEmpty());
        frmMain::setStartArguments({});
    }

    // Import... in the lists window chooses what it imported; the same file a second time is
    // named and asked about, and declined it leaves one list, chosen.
    void importChoosesTheListAndAsksBeforeASecond()
    {
        const QString file = env.dataFolder() + QStringLiteral("/days.qvlist");
        QVERIFY(writeFile(file, Head + "Light\nSky\nLand\n"));
        frmLists window;
        window.Show();
        const auto pick = [&] {
            onModal<QFileDialog>([&](QFileDialog *dialog) {
                dialog->selectFile(file);
                QMetaObject::invokeMethod(dialog, "accept");
            });
        };
        pick();
        window.cmdImport->click();
        QCOMPARE(ListStore::own().size(), 1);
        QCOMPARE(window.selected()->id, ListStore::own().first().id);
        window.showLists(ListStore::samples().first().id);
        QStringList asked;
        pick();
        onModal<QMessageBox>([&](QMessageBox *box) {
            asked << box->text() << box->informativeText();
            QTest::keyClick(box, Qt::Key_Return);
        });
        window.cmdImport->click();
        QCOMPARE(asked.value(0), QStringLiteral("The list “Plagues” is kept already."));
        QVERIFY(asked.value(1).contains(QDir::toNativeSeparators(file)));
        QCOMPARE(ListStore::own().size(), 1);
        QCOMPARE(window.selected()->id, ListStore::own().first().id);
        window.Unload();
    }

    // Enter in the Item box adds the next item, as Add does; it never presses Save.
    void enterInTheItemBoxAddsAnItem()
    {
        frmListEdit editor(nullptr, OwnList{});
        editor.Load();
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QTest::keyClicks(editor.txtTitle, "Plagues");
        // A list Save would keep at every Enter below, so that a Save would show.
        editor.pasteLines(QStringLiteral("Blood\nFrogs\nGnats"));
        editor.tblItems->setCurrentCell(2, 0);
        editor.txtItem->setFocus();
        QTest::keyClick(editor.txtItem, Qt::Key_Return);
        QCOMPARE(editor.tblItems->rowCount(), 4);
        QCOMPARE(editor.tblItems->currentRow(), 3);
        QCOMPARE(QApplication::focusWidget(), editor.txtItem);
        QTest::keyClicks(editor.txtItem, "Flies");
        QTest::keyClick(editor.txtItem, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClicks(editor.txtItem, "Lice");
        QCOMPARE(editor.list().items, (QStringList{"Blood", "Frogs", "Gnats", "Flies", "Lice"}));
        QVERIFY(!editor.saved());
        QVERIFY(!editor.IsUnloading());
        QVERIFY(ListStore::own().isEmpty());
    }

    void editorKeepsItemsInOrder()
    {
        frmListEdit editor(nullptr, OwnList{});
        editor.Load();
        QCOMPARE(editor.windowTitle(), QStringLiteral(" New List"));
        QTest::keyClicks(editor.txtTitle, "Plagues");
        editor.pasteLines(QStringLiteral("Blood\r\n\n  Frogs\t\nGnats\rFlies\n"));
        QCOMPARE(editor.list().items, (QStringList{"Blood", "Frogs", "Gnats", "Flies"}));
        editor.tblItems->setCurrentCell(3, 0);
        editor.cmdUp_Click();
        editor.cmdUp_Click();
        QCOMPARE(editor.list().items, (QStringList{"Blood", "Flies", "Frogs", "Gnats"}));
        QCOMPARE(editor.tblItems->currentRow(), 1);
        editor.cmdDown_Click();
        QCOMPARE(editor.list().items, (QStringList{"Blood", "Frogs", "Flies", "Gnats"}));
        editor.cmdRemove_Click();
        QCOMPARE(editor.list().items, (QStringList{"Blood", "Frogs", "Gnats"}));
        // Add, then type: the item is written in place and shown on its slot as it is typed.
        editor.tblItems->setCurrentCell(2, 0);
        editor.cmdAdd_Click();
        QTest::keyClicks(editor.txtItem, "frogs");
        QCOMPARE(editor.list().items.last(), QStringLiteral("frogs"));
        QCOMPARE(editor.picSlot->text(), QStringLiteral("frogs"));
        QCOMPARE(editor.tblItems->item(3, 1)->text(), QStringLiteral("repeats item 2"));
        QVERIFY(editor.refusal().startsWith(QStringLiteral("Items 2 and 4 are the same item")));
        // Save refuses with the reason, and keeps nothing.
        QString said;
        onModal<QMessageBox>([&](QMessageBox *box) {
            said = box->text();
            box->accept();
        });
        editor.cmdSave_Click();
        QVERIFY2(said.contains(QStringLiteral("Items 2 and 4 are the same item")),
                 qPrintable(said));
        QVERIFY(ListStore::own().isEmpty());

        // A long item is shown on two lines of its slot: pasted apostles are not refused.
        for (const char *apostle :
             {"A name far too wide for one line", "James son of Zebedee", "James of Alphaeus"}) {
            editor.txtItem->selectAll();
            QTest::keyClicks(editor.txtItem, apostle);
            QCOMPARE(editor.tblItems->item(3, 1)->text(), QString());
            QVERIFY(editor.refusal().isEmpty());
        }
        // 41 characters are more than a list holds.
        editor.txtItem->selectAll();
        QTest::keyClicks(editor.txtItem, "James, the son of Zebedee, brother of John");
        QCOMPARE(editor.tblItems->item(3, 1)->text(), QStringLiteral("longer than 40 characters"));
        QVERIFY(!editor.refusal().isEmpty());
        editor.txtItem->selectAll();
        QTest::keyClicks(editor.txtItem, "Flies");
        QVERIFY(editor.refusal().isEmpty());
        editor.cmdSave_Click();
        QVERIFY(editor.saved());
        QCOMPARE(ListStore::own().size(), 1);
        QCOMPARE(ListStore::own().first().items, (QStringList{"Blood", "Frogs", "Gnats", "Flies"}));
    }

    void editorHoldsAtMost66()
    {
        frmListEdit editor(nullptr, OwnList{});
        editor.Load();
        QString lines;
        for (int i = 0; i < 70; ++i)
            lines += QStringLiteral("Item %1\n").arg(i);
        onModal<QMessageBox>([](QMessageBox *box) { box->accept(); });
        editor.pasteLines(lines);
        QCOMPARE(editor.list().items.size(), 66);
        QVERIFY(!editor.cmdAdd->isEnabled());
    }

    void editingASampleMakesACopy()
    {
        {
            frmListEdit copy(nullptr, ListStore::samples().first());
            QCOMPARE(copy.windowTitle(), QStringLiteral(" Edit a Copy"));
        }
        const OwnList sample = ListStore::samples().first();
        frmListEdit editor(nullptr, sample);
        editor.Load();
        QVERIFY(editor.refusal().isEmpty());
        editor.cmdSave_Click();
        QVERIFY(editor.saved());
        QVERIFY(editor.saved()->id != sample.id);
        QCOMPARE(ListStore::find(sample.id), sample);
    }

    // Every sample item, in every language, fits its slot.
    void samplesFitTheirSlots_data() { samplesInEveryLanguage_data(); }
    void samplesFitTheirSlots()
    {
        QFETCH(QString, language);
        ListStore::setLanguage(language);
        QStringList wide;
        for (const OwnList &sample : ListStore::samples()) {
            for (const QString &item : sample.items)
                if (!ListSlot::fits(item))
                    wide << item;
            QVERIFY2(ListFile::length(sample.instruction) <= LongestInstruction,
                     qPrintable(sample.instruction));
        }
        QVERIFY2(wide.isEmpty(), qPrintable(wide.join(QStringLiteral(", "))));
    }

    // Pictures for a person to look at, when QUORVANE_SHOTS names a folder.
    void shots()
    {
        const QString folder = qEnvironmentVariable("QUORVANE_SHOTS");
        if (folder.isEmpty())
            QSKIP("QUORVANE_SHOTS not set");
        // QUORVANE_SHOTS_LANGUAGE=de: the windows in that language, samples included.
        const QString language = qEnvironmentVariable("QUORVANE_SHOTS_LANGUAGE");
        if (!language.isEmpty())
            Language::install(language);
        const auto english = qScopeGuard([] { Language::install(QStringLiteral("en")); });
        (void)ListStore::save(
            {QString(), "My class list", "Click them in order.", 10, {"Alpha", "Beta", "Gamma"}});
        frmLists window;
        window.Load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab().save(folder + QStringLiteral("/lists.png"));
        frmListEdit editor(nullptr, ListStore::samples()[4]);
        editor.Load();
        editor.tblItems->setCurrentCell(2, 0);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::keyClicks(editor.txtItem, " and a name too wide");
        editor.grab().save(folder + QStringLiteral("/list-editor.png"));
    }

    // 1,000 lists kept: one more is refused before anything is written, by the store and by
    // every window that makes a list (New..., Copy to My Lists, Edit a Copy..., Import...),
    // with the number said; the editor stays open with what was typed. A list kept is still
    // saved over, and once one is removed a new one is kept and shown.
    void aFullStoreSaysSo()
    {
        const QStringList ids = fillStore(1000);
        QCOMPARE(ids.size(), 1000);
        const QString full =
            QStringLiteral("Quorvane keeps at most 1,000 lists of your own, and 1,000 are kept "
                           "already. Remove a list you no longer need to make room.");
        OwnList kept = *ListStore::find(ids[500]);
        kept.title = QStringLiteral("Changed");
        QVERIFY(ListStore::save(kept).ok());
        const auto before = snapshot(ListStore::folder());

        const ListStore::Result fresh =
            ListStore::save({QString(), "One more", QString(), 10, {"A", "B", "C"}});
        QVERIFY(fresh.full);
        QVERIFY(fresh.outcome.refused());
        QCOMPARE(ListStore::describe(fresh), full);
        QVERIFY(ListStore::save(ListStore::samples().first()).full);
        const QString file = env.dataFolder() + QStringLiteral("/more.qvlist");
        QVERIFY(writeFile(file, Head + "Blood\nFrogs\nGnats\n"));
        QVERIFY(ListStore::importFile(file).full);
        QCOMPARE(snapshot(ListStore::folder()), before);

        frmLists window;
        window.Load();
        QCOMPARE(window.lstLists->topLevelItemCount(), 1006);
        QStringList told;
        const auto tellNext = [&told] {
            onModal<QMessageBox>([&told](QMessageBox *box) {
                told << box->text();
                box->accept();
            });
        };
        // Typed in the editor, saved, refused: the editor is still there with every text.
        const auto typeAndSave = [&](frmListEdit *editor, bool *stayed) {
            editor->txtTitle->selectAll();
            QTest::keyClicks(editor->txtTitle, "My plagues");
            editor->pasteLines(QStringLiteral("Lice\nBoils\nHail\n"));
            const OwnList typed = editor->list();
            tellNext();
            editor->cmdSave_Click();
            *stayed = editor->isVisible() && !editor->saved() && editor->list() == typed &&
                      editor->txtTitle->text() == QLatin1String("My plagues");
            editor->cmdCancel_Click();
        };
        bool stayed = false;
        onModal<frmListEdit>([&](frmListEdit *editor) { typeAndSave(editor, &stayed); });
        window.cmdNew_Click();
        QVERIFY(stayed);
        QCOMPARE(told, QStringList{full});

        window.showLists(ListStore::samples().first().id);
        QCOMPARE(window.cmdEdit->text(), QStringLiteral("&Edit a Copy..."));
        stayed = false;
        onModal<frmListEdit>([&](frmListEdit *editor) { typeAndSave(editor, &stayed); });
        window.cmdEdit_Click();
        QVERIFY(stayed);
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.last(), full);

        tellNext();
        window.cmdCopy_Click();
        QCOMPARE(told.size(), 3);
        QCOMPARE(told.last(), full);

        onModal<QFileDialog>([&](QFileDialog *dialog) {
            tellNext();
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        window.cmdImport_Click();
        QCOMPARE(told.size(), 4);
        QVERIFY2(told.last().endsWith(full), qPrintable(told.last()));

        // Started with a file, as a file manager starts it: asked, then told.
        onModal<QMessageBox>([&](QMessageBox *box) {
            tellNext();
            box->defaultButton()->click();
        });
        QVERIFY(frmLists::importAfterConfirming(&window, file).isEmpty());
        QCOMPARE(told.size(), 5);
        QCOMPARE(told.last(), full);
        QCOMPARE(snapshot(ListStore::folder()), before);
        QCOMPARE(window.lstLists->topLevelItemCount(), 1006);

        // Room made: the new list is kept and shown.
        QCOMPARE(ListStore::remove(ids[0]).outcome, Outcome::done());
        const ListStore::Result room =
            ListStore::save({QString(), "One more", QString(), 10, {"A", "B", "C"}});
        QVERIFY(room.ok());
        window.showLists(room.list.id);
        QCOMPARE(window.selected()->id, room.list.id);
        QCOMPARE(window.lstLists->topLevelItemCount(), 1006);
        QVERIFY(ListStore::save({QString(), "Two more", QString(), 10, {"A", "B", "C"}}).full);
    }

    // Files in the folder that are not lists do not count: 999 lists and a damaged file leave
    // room for one more, which is then shown.
    void onlyListsShownCount()
    {
        const QStringList ids = fillStore(1000);
        QVERIFY(writeFile(ListStore::folder() + QLatin1Char('/') + ids[7] + ".qvlist",
                          "Quorvane list 1\nTitle: broken\n"));
        QCOMPARE(ListStore::own().size(), 999);
        const ListStore::Result saved =
            ListStore::save({QString(), "One more", QString(), 10, {"A", "B", "C"}});
        QVERIFY(saved.ok());
        QCOMPARE(ListStore::own().size(), 1000);
        QVERIFY(ListStore::find(saved.list.id));
        QVERIFY(ListStore::save({QString(), "Two more", QString(), 10, {"A", "B", "C"}}).full);
    }

    // The lists window with 1,000 lists of the most a list holds (66 items of 40 characters)
    // opens within a bound far above what it takes (see bench/README.md), in processor time,
    // and again; a list changed meanwhile is shown as it is now.
    void theWindowIsQuickAtTheCap()
    {
        QCOMPARE(fillStore(1000, 66, 37).size(), 1000);
        double took = processorMs();
        {
            frmLists window;
            window.Load();
            window.show();
            QCOMPARE(window.lstLists->topLevelItemCount(), 1006);
        }
        took = processorMs() - took;
        QVERIFY2(took < 2000, qPrintable(QString::number(took)));
        double again = processorMs();
        {
            frmLists window;
            window.Load();
            window.show();
            QCOMPARE(window.lstLists->topLevelItemCount(), 1006);
        }
        again = processorMs() - again;
        QVERIFY2(again < 1000, qPrintable(QString::number(again)));
        // A list changed meanwhile is read afresh.
        OwnList list = ListStore::own().first();
        list.items.first() = QStringLiteral("Changed");
        QVERIFY(ListStore::save(list).ok());
        QCOMPARE(ListStore::find(list.id)->items.first(), QStringLiteral("Changed"));
        QCOMPARE(ListStore::own().first().items.first(), QStringLiteral("Changed"));
    }

    void busyFolderRefusesInTime()
    {
        QVERIFY(QDir().mkpath(ListStore::folder()));
        const int held = ::open(QFile::encodeName(ListStore::folder()).constData(), O_RDONLY);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        ListStore::setLockWait(std::chrono::milliseconds(50));
        const auto result = ListStore::save({QString(), "T", QString(), 10, {"A", "B", "C"}});
        ::close(held);
        QCOMPARE(result.outcome, Outcome::refused(Refusal::Busy));
        QVERIFY(ListStore::own().isEmpty());
        QVERIFY(!ListStore::describe(result).isEmpty());
    }
};

QTEST_MAIN(tst_lists)
#include "tst_lists.moc"
