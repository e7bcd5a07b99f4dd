/*
 * Holds the six built-in topics as English text tables marked for translation, and answers for any
 * quiz key, whether a topic, a section or an own list, with its items and the texts shown for it.
 * Keys and items are matched and stored in English; translation happens only on the way to the
 * screen, through shown() and shownItem(). A section key is resolved by fetching the whole topic
 * or list it comes from and cutting out its range, so itemTexts() and shownName(key) recurse one
 * level through Sections. Own lists are read from ListStore on every call.
 */
#include "quiz/Catalogue.h"

#include "lists/ListStore.h"
#include "lists/OwnList.h"
#include "quiz/Sections.h"

#include <QCoreApplication>

#include <array>

namespace Catalogue {
namespace {

// Each item table is in the order the quiz expects and marked under its own context, so the same
// English word in two topics can be translated differently. This one has 39 entries, one for each
// slot of frmOT's layout.
constexpr const char *OtBooks[] = {
    QT_TRANSLATE_NOOP("OtBooks", "Genesis"),      QT_TRANSLATE_NOOP("OtBooks", "Exodus"),
    QT_TRANSLATE_NOOP("OtBooks", "Leviticus"),    QT_TRANSLATE_NOOP("OtBooks", "Numbers"),
    QT_TRANSLATE_NOOP("OtBooks", "Deuteronomy"),  QT_TRANSLATE_NOOP("OtBooks", "Joshua"),
    QT_TRANSLATE_NOOP("OtBooks", "Judges"),       QT_TRANSLATE_NOOP("OtBooks", "Ruth"),
    QT_TRANSLATE_NOOP("OtBooks", "1 Samuel"),     QT_TRANSLATE_NOOP("OtBooks", "2 Samuel"),
    QT_TRANSLATE_NOOP("OtBooks", "1 Kings"),      QT_TRANSLATE_NOOP("OtBooks", "2 Kings"),
    QT_TRANSLATE_NOOP("OtBooks", "1 Chronicles"), QT_TRANSLATE_NOOP("OtBooks", "2 Chronicles"),
    QT_TRANSLATE_NOOP("OtBooks", "Ezra"),         QT_TRANSLATE_NOOP("OtBooks", "Nehemiah"),
    QT_TRANSLATE_NOOP("OtBooks", "Esther"),       QT_TRANSLATE_NOOP("OtBooks", "Job"),
    QT_TRANSLATE_NOOP("OtBooks", "Psalms"),       QT_TRANSLATE_NOOP("OtBooks", "Proverbs"),
    QT_TRANSLATE_NOOP("OtBooks", "Ecclesiastes"), QT_TRANSLATE_NOOP("OtBooks", "Song of Songs"),
    QT_TRANSLATE_NOOP("OtBooks", "Isaiah"),       QT_TRANSLATE_NOOP("OtBooks", "Jeremiah"),
    QT_TRANSLATE_NOOP("OtBooks", "Lamentations"), QT_TRANSLATE_NOOP("OtBooks", "Ezekiel"),
    QT_TRANSLATE_NOOP("OtBooks", "Daniel"),       QT_TRANSLATE_NOOP("OtBooks", "Hosea"),
    QT_TRANSLATE_NOOP("OtBooks", "Joel"),         QT_TRANSLATE_NOOP("OtBooks", "Amos"),
    QT_TRANSLATE_NOOP("OtBooks", "Obadiah"),      QT_TRANSLATE_NOOP("OtBooks", "Jonah"),
    QT_TRANSLATE_NOOP("OtBooks", "Micah"),        QT_TRANSLATE_NOOP("OtBooks", "Nahum"),
    QT_TRANSLATE_NOOP("OtBooks", "Habakkuk"),     QT_TRANSLATE_NOOP("OtBooks", "Zephaniah"),
    QT_TRANSLATE_NOOP("OtBooks", "Haggai"),       QT_TRANSLATE_NOOP("OtBooks", "Zechariah"),
    QT_TRANSLATE_NOOP("OtBooks", "Malachi"),
};

// 27 entries, as in each table below, matching the 27 slots of the shared layout.
constexpr const char *NtBooks[] = {
    QT_TRANSLATE_NOOP("NtBooks", "Matthew"),
    QT_TRANSLATE_NOOP("NtBooks", "Mark"),
    QT_TRANSLATE_NOOP("NtBooks", "Luke"),
    QT_TRANSLATE_NOOP("NtBooks", "John"),
    QT_TRANSLATE_NOOP("NtBooks", "Acts"),
    QT_TRANSLATE_NOOP("NtBooks", "Romans"),
    QT_TRANSLATE_NOOP("NtBooks", "1 Corinthians"),
    QT_TRANSLATE_NOOP("NtBooks", "2 Corinthians"),
    QT_TRANSLATE_NOOP("NtBooks", "Galations"),
    QT_TRANSLATE_NOOP("NtBooks", "Ephesians"),
    QT_TRANSLATE_NOOP("NtBooks", "Philippians"),
    QT_TRANSLATE_NOOP("NtBooks", "Colossians"),
    QT_TRANSLATE_NOOP("NtBooks", "1 Thessalonians"),
    QT_TRANSLATE_NOOP("NtBooks", "2 Thessalonians"),
    QT_TRANSLATE_NOOP("NtBooks", "1 Timothy"),
    QT_TRANSLATE_NOOP("NtBooks", "2 Timothy"),
    QT_TRANSLATE_NOOP("NtBooks", "Titus"),
    QT_TRANSLATE_NOOP("NtBooks", "Philemon"),
    QT_TRANSLATE_NOOP("NtBooks", "Hebrews"),
    QT_TRANSLATE_NOOP("NtBooks", "James"),
    QT_TRANSLATE_NOOP("NtBooks", "1 Peter"),
    QT_TRANSLATE_NOOP("NtBooks", "2 Peter"),
    QT_TRANSLATE_NOOP("NtBooks", "1 John"),
    QT_TRANSLATE_NOOP("NtBooks", "2 John"),
    QT_TRANSLATE_NOOP("NtBooks", "3 John"),
    QT_TRANSLATE_NOOP("NtBooks", "Jude"),
    QT_TRANSLATE_NOOP("NtBooks", "Revelation"),
};

// An entry's text is also its translation source in shownItem(), so rewording one here leaves its
// existing translations unmatched.
constexpr const char *OtEvents[] = {
    QT_TRANSLATE_NOOP("OtEvents", "Creation"),      QT_TRANSLATE_NOOP("OtEvents", "The Fall"),
    QT_TRANSLATE_NOOP("OtEvents", "The Flood"),     QT_TRANSLATE_NOOP("OtEvents", "Tower of Babel"),
    QT_TRANSLATE_NOOP("OtEvents", "Sodom Destroy"), QT_TRANSLATE_NOOP("OtEvents", "Isacc Offered"),
    QT_TRANSLATE_NOOP("OtEvents", "Joseph Sold"),   QT_TRANSLATE_NOOP("OtEvents", "Hebrew Slaves"),
    QT_TRANSLATE_NOOP("OtEvents", "The Passover"),  QT_TRANSLATE_NOOP("OtEvents", "The Exodus"),
    QT_TRANSLATE_NOOP("OtEvents", "10 Commands"),   QT_TRANSLATE_NOOP("OtEvents", "Tabernacle"),
    QT_TRANSLATE_NOOP("OtEvents", "12 Spies"),      QT_TRANSLATE_NOOP("OtEvents", "Bronze Serpent"),
    QT_TRANSLATE_NOOP("OtEvents", "Jericho Walls"), QT_TRANSLATE_NOOP("OtEvents", "Samson/Deliah"),
    QT_TRANSLATE_NOOP("OtEvents", "David/Goliath"), QT_TRANSLATE_NOOP("OtEvents", "Bathsheba"),
    QT_TRANSLATE_NOOP("OtEvents", "Temple Built"),  QT_TRANSLATE_NOOP("OtEvents", "Elijah Taken"),
    QT_TRANSLATE_NOOP("OtEvents", "Jonah/Whale"),   QT_TRANSLATE_NOOP("OtEvents", "Israel Captive"),
    QT_TRANSLATE_NOOP("OtEvents", "Judah Falls"),   QT_TRANSLATE_NOOP("OtEvents", "Fiery Furnace"),
    QT_TRANSLATE_NOOP("OtEvents", "Lions Den"),     QT_TRANSLATE_NOOP("OtEvents", "People Return"),
    QT_TRANSLATE_NOOP("OtEvents", "Build Walls"),
};

constexpr const char *NtEvents[] = {
    QT_TRANSLATE_NOOP("NtEvents", "Jn Baptist Born"),
    QT_TRANSLATE_NOOP("NtEvents", "Jesus Born"),
    QT_TRANSLATE_NOOP("NtEvents", "Jesus Crucified"),
    QT_TRANSLATE_NOOP("NtEvents", "Resurrection"),
    QT_TRANSLATE_NOOP("NtEvents", "Ascension"),
    QT_TRANSLATE_NOOP("NtEvents", "Pentecost"),
    QT_TRANSLATE_NOOP("NtEvents", "Peter/John Heal"),
    QT_TRANSLATE_NOOP("NtEvents", "Ananias Deceit"),
    QT_TRANSLATE_NOOP("NtEvents", "Seven Deacons"),
    QT_TRANSLATE_NOOP("NtEvents", "Stephen Killed"),
    QT_TRANSLATE_NOOP("NtEvents", "Phil/Ethiopian"),
    QT_TRANSLATE_NOOP("NtEvents", "Saul Converts"),
    QT_TRANSLATE_NOOP("NtEvents", "Cornelius"),
    QT_TRANSLATE_NOOP("NtEvents", "Antioch Church"),
    QT_TRANSLATE_NOOP("NtEvents", "Peter Prison"),
    QT_TRANSLATE_NOOP("NtEvents", "Pauls 1 Journey"),
    QT_TRANSLATE_NOOP("NtEvents", "Church Council"),
    QT_TRANSLATE_NOOP("NtEvents", "Pauls 2 Journey"),
    QT_TRANSLATE_NOOP("NtEvents", "Lydia Converts"),
    QT_TRANSLATE_NOOP("NtEvents", "Jailer Converts"),
    QT_TRANSLATE_NOOP("NtEvents", "Pauls 3 Journey"),
    QT_TRANSLATE_NOOP("NtEvents", "Paul in Ephesus"),
    QT_TRANSLATE_NOOP("NtEvents", "Paul B4 Agrippa"),
    QT_TRANSLATE_NOOP("NtEvents", "Paul Shipwreck"),
    QT_TRANSLATE_NOOP("NtEvents", "Paul at Rome"),
    QT_TRANSLATE_NOOP("NtEvents", "Nero Persecutes"),
    QT_TRANSLATE_NOOP("NtEvents", "Jerusalem Falls"),
};

constexpr const char *OtPeople[] = {
    QT_TRANSLATE_NOOP("OtPeople", "Adam"),     QT_TRANSLATE_NOOP("OtPeople", "Cain"),
    QT_TRANSLATE_NOOP("OtPeople", "Noah"),     QT_TRANSLATE_NOOP("OtPeople", "Abraham"),
    QT_TRANSLATE_NOOP("OtPeople", "Isaac"),    QT_TRANSLATE_NOOP("OtPeople", "Jacob"),
    QT_TRANSLATE_NOOP("OtPeople", "Joseph"),   QT_TRANSLATE_NOOP("OtPeople", "Moses"),
    QT_TRANSLATE_NOOP("OtPeople", "Joshua"),   QT_TRANSLATE_NOOP("OtPeople", "Deborah"),
    QT_TRANSLATE_NOOP("OtPeople", "Gideon"),   QT_TRANSLATE_NOOP("OtPeople", "Ruth"),
    QT_TRANSLATE_NOOP("OtPeople", "Samson"),   QT_TRANSLATE_NOOP("OtPeople", "Samuel"),
    QT_TRANSLATE_NOOP("OtPeople", "Saul"),     QT_TRANSLATE_NOOP("OtPeople", "David"),
    QT_TRANSLATE_NOOP("OtPeople", "Solomon"),  QT_TRANSLATE_NOOP("OtPeople", "Elijah"),
    QT_TRANSLATE_NOOP("OtPeople", "Elisha"),   QT_TRANSLATE_NOOP("OtPeople", "Jonah"),
    QT_TRANSLATE_NOOP("OtPeople", "Isaiah"),   QT_TRANSLATE_NOOP("OtPeople", "Josiah"),
    QT_TRANSLATE_NOOP("OtPeople", "Jeremiah"), QT_TRANSLATE_NOOP("OtPeople", "Daniel"),
    QT_TRANSLATE_NOOP("OtPeople", "Ester"),    QT_TRANSLATE_NOOP("OtPeople", "Erza"),
    QT_TRANSLATE_NOOP("OtPeople", "Nehemiah"),
};

constexpr const char *ChristLife[] = {
    QT_TRANSLATE_NOOP("ChristLife", "Born Bethleham"),
    QT_TRANSLATE_NOOP("ChristLife", "Baptism by John"),
    QT_TRANSLATE_NOOP("ChristLife", "The Temptation"),
    QT_TRANSLATE_NOOP("ChristLife", "Cana Miracle"),
    QT_TRANSLATE_NOOP("ChristLife", "Nicodemus Talk"),
    QT_TRANSLATE_NOOP("ChristLife", "Call Disciples"),
    QT_TRANSLATE_NOOP("ChristLife", "Sermon on Mount"),
    QT_TRANSLATE_NOOP("ChristLife", "Feeding 5,000"),
    QT_TRANSLATE_NOOP("ChristLife", "Walk on Water"),
    QT_TRANSLATE_NOOP("ChristLife", "Transfiguration"),
    QT_TRANSLATE_NOOP("ChristLife", "Heals Demoniac"),
    QT_TRANSLATE_NOOP("ChristLife", "Predicted Death"),
    QT_TRANSLATE_NOOP("ChristLife", "Man Born Blind"),
    QT_TRANSLATE_NOOP("ChristLife", "Good Shepherd"),
    QT_TRANSLATE_NOOP("ChristLife", "Lord's Prayer"),
    QT_TRANSLATE_NOOP("ChristLife", "Raised Lazarus"),
    QT_TRANSLATE_NOOP("ChristLife", "Rich Ruler"),
    QT_TRANSLATE_NOOP("ChristLife", "Triumphal Entry"),
    QT_TRANSLATE_NOOP("ChristLife", "Cleanse Temple"),
    QT_TRANSLATE_NOOP("ChristLife", "The 7 Woes"),
    QT_TRANSLATE_NOOP("ChristLife", "Last Supper"),
    QT_TRANSLATE_NOOP("ChristLife", "Betrayal/Arrest"),
    QT_TRANSLATE_NOOP("ChristLife", "Trial Caiaphas"),
    QT_TRANSLATE_NOOP("ChristLife", "Trial w/ Pilate"),
    QT_TRANSLATE_NOOP("ChristLife", "Crucifixion"),
    QT_TRANSLATE_NOOP("ChristLife", "Resurrection"),
    QT_TRANSLATE_NOOP("ChristLife", "Ascension"),
};

// One instruction shared by the three event topics.
constexpr char EventsInstruction[] =
    QT_TRANSLATE_NOOP("Catalogue", "Select the Events in Chronological Order");
constexpr char PeopleInstruction[] =
    QT_TRANSLATE_NOOP("Catalogue", "Select the People in Chronological Order");

// Indexed by TopicId. The key stays English whatever the language: it names the topic's best in
// the settings file and its quizzes in the history. Shown, it is translated like the rest.
const std::array<Topic, 6> All = {{
    //: Short name of a topic, shown in the results caption before "- High Score is ..."
    {QT_TRANSLATE_NOOP("Catalogue", "OT Books"),
     QT_TRANSLATE_NOOP("Catalogue", "Old Testament Books"), 30, BoardKind::OldTestamentBooks,
     QT_TRANSLATE_NOOP("Catalogue", "Books of the Old Testament"), BooksInstruction, OtBooks,
     "OtBooks"},
    //: Short name of a topic, shown in the results caption before "- High Score is ..."
    {QT_TRANSLATE_NOOP("Catalogue", "OT Events"),
     QT_TRANSLATE_NOOP("Catalogue", "Old Testament Events"), 40, BoardKind::Shared,
     QT_TRANSLATE_NOOP("Catalogue", "Events of the Old Testament"), EventsInstruction, OtEvents,
     "OtEvents"},
    //: Short name of a topic, shown in the results caption before "- High Score is ..."
    {QT_TRANSLATE_NOOP("Catalogue", "OT People"),
     QT_TRANSLATE_NOOP("Catalogue", "Old Testament People"), 40, BoardKind::Shared,
     QT_TRANSLATE_NOOP("Catalogue", "People of the Old Testament"), PeopleInstruction, OtPeople,
     "OtPeople"},
    //: Short name of a topic, shown in the results caption before "- High Score is ..."
    {QT_TRANSLATE_NOOP("Catalogue", "NT Books"),
     QT_TRANSLATE_NOOP("Catalogue", "New Testament Books"), 10, BoardKind::Shared,
     QT_TRANSLATE_NOOP("Catalogue", "Books of the New Testament"), BooksInstruction, NtBooks,
     "NtBooks"},
    //: Short name of a topic, shown in the results caption before "- High Score is ..."
    {QT_TRANSLATE_NOOP("Catalogue", "NT Events"),
     QT_TRANSLATE_NOOP("Catalogue", "New Testament Events"), 30, BoardKind::Shared,
     QT_TRANSLATE_NOOP("Catalogue", "Events of the New Testament"), EventsInstruction, NtEvents,
     "NtEvents"},
    //: Short name of a topic, shown in the results caption before "- High Score is ..."
    {QT_TRANSLATE_NOOP("Catalogue", "Christ Life"),
     QT_TRANSLATE_NOOP("Catalogue", "Life of Christ Events"), 20, BoardKind::Shared,
     QT_TRANSLATE_NOOP("Catalogue", "Events in the Life of Christ"), EventsInstruction, ChristLife,
     "ChristLife"},
}};

} // namespace

// The six rows in TopicId order; the span views a static table, so it stays valid for the whole
// run.
std::span<const Topic> topics()
{
    return All;
}

// No bounds check: id must be one of the six TopicId values, since it indexes All directly.
const Topic &topic(TopicId id)
{
    return All[size_t(id)];
}

// Exact, case-sensitive match against the English keys. Section and list keys find nothing, so
// nullptr also tells callers the key is not a built-in topic.
const Topic *find(const QString &key)
{
    for (const Topic &topic : All) {
        if (key == QLatin1String(topic.key))
            return &topic;
    }
    return nullptr;
}

// Items come back in English as stored, never translated. The result is empty for an unknown key,
// for a list the store no longer has, or for a section that fromKey rejects.
QStringList itemTexts(const QString &key)
{
    QStringList items;
    // A section's items are its topic's or list's, from its first to its last.
    if (Sections::isSectionKey(key)) {
        // The source, topic or list, is fetched whole first, because fromKey needs its length to
        // check the section's range.
        const QStringList whole = itemTexts(Sections::topicOf(key));
        // first counts from 1: a section starting at item 3 with a count of 4 becomes mid(2, 4),
        // which is items 3 to 6.
        if (const auto section = Sections::fromKey(key, int(whole.size())))
            items = whole.mid(section->first - 1, section->count());
        return items;
    }
    if (const Topic *found = find(key)) {
        // QT_TRANSLATE_NOOP left the English text in the table, so these items are untranslated.
        for (const char *item : found->items)
            items << QString::fromUtf8(item);
    } else if (OwnLists::isListId(key)) {
        // The list is read from the store on each call; nothing is cached here.
        if (const std::optional<OwnList> list = ListStore::find(key))
            items = list->items;
    }
    return items;
}

// Every topic name, title, caption and instruction is marked under the Catalogue context, so this
// one call translates any of them; a text with no translation comes back unchanged.
QString shown(const char *text)
{
    return QCoreApplication::translate("Catalogue", text);
}

QString shownName(const Topic &topic)
{
    // The English key doubles as the translation source for the topic's short name.
    return shown(topic.key);
}

QString shownName(const QString &key)
{
    if (const Topic *topic = find(key))
        return shownName(*topic);
    // A section is named from its source: a built-in topic's button caption, or for a list's
    // section the list's own shown name, got through this same function.
    if (Sections::isSectionKey(key)) {
        const QString topic = Sections::topicOf(key);
        // After the topic's name as its button gives it, as Progress names the topics.
        const Topic *whole = find(topic);
        if (const auto section = Sections::fromKey(key, int(itemTexts(topic).size())))
            return Sections::shownName(*section,
                                       whole ? shown(whole->buttonCaption) : shownName(topic));
        // A section key whose range fromKey rejects is shown as the raw key.
        return key;
    }
    // A key that is neither a topic, a section nor a list id is shown as it stands.
    if (!OwnLists::isListId(key))
        return key;
    if (const std::optional<OwnList> list = ListStore::find(key))
        return list->title;
    // Removed, or kept on another account: its history still reads, under a name that tells
    // two such lists apart.
    constexpr qsizetype ShownDigits = 8;
    // Takes up to eight characters after the first hyphen. With no hyphen, indexOf gives -1, so
    // the eight are counted from the key's first character.
    return QCoreApplication::translate("Catalogue", "List no longer kept (%1)")
        .arg(key.mid(key.indexOf(QLatin1Char('-')) + 1, ShownDigits));
}

QString shownTitle(const QString &key)
{
    // A topic shows its longer title here rather than its short name; every other key falls back
    // to shownName().
    if (const Topic *topic = find(key))
        return shown(topic->title);
    return shownName(key);
}

QString shownItem(const Topic &topic, const QString &item)
{
    // Looks up the English item in the topic's own item context; an item with no translation
    // there, such as one of a list, comes back as it was.
    return QCoreApplication::translate(topic.itemContext, item.toUtf8().constData());
}

QString shownItem(const QString &key, const QString &item)
{
    // Goes through Sections::topicOf, so a section cut from a built-in topic finds that topic and
    // its items are translated; when no built-in topic is found, the item is shown as written.
    const Topic *topic = find(Sections::topicOf(key));
    return topic ? shownItem(*topic, item) : item;
}

} // namespace Catalogue
