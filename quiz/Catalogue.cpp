#include "quiz/Catalogue.h"

#include <array>

namespace Catalogue {
namespace {

constexpr const char *OtBooks[] = {
    "Genesis",      "Exodus",       "Leviticus",    "Numbers",       "Deuteronomy", "Joshua",
    "Judges",       "Ruth",         "1 Samuel",     "2 Samuel",      "1 Kings",     "2 Kings",
    "1 Chronicles", "2 Chronicles", "Ezra",         "Nehemiah",      "Esther",      "Job",
    "Psalms",       "Proverbs",     "Ecclesiastes", "Song of Songs", "Isaiah",      "Jeremiah",
    "Lamentations", "Ezekiel",      "Daniel",       "Hosea",         "Joel",        "Amos",
    "Obadiah",      "Jonah",        "Micah",        "Nahum",         "Habakkuk",    "Zephaniah",
    "Haggai",       "Zechariah",    "Malachi",
};

constexpr const char *NtBooks[] = {
    "Matthew",
    "Mark",
    "Luke",
    "John",
    "Acts",
    "Romans",
    "1 Corinthians",
    "2 Corinthians",
    "Galations",
    "Ephesians",
    "Philippians",
    "Colossians",
    "1 Thessalonians",
    "2 Thessalonians",
    "1 Timothy",
    "2 Timothy",
    "Titus",
    "Philemon",
    "Hebrews",
    "James",
    "1 Peter",
    "2 Peter",
    "1 John",
    "2 John",
    "3 John",
    "Jude",
    "Revelation",
};

constexpr const char *OtEvents[] = {
    "Creation",      "The Fall",       "The Flood",     "Tower of Babel", "Sodom Destroy",
    "Isacc Offered", "Joseph Sold",    "Hebrew Slaves", "The Passover",   "The Exodus",
    "10 Commands",   "Tabernacle",     "12 Spies",      "Bronze Serpent", "Jericho Walls",
    "Samson/Deliah", "David/Goliath",  "Bathsheba",     "Temple Built",   "Elijah Taken",
    "Jonah/Whale",   "Israel Captive", "Judah Falls",   "Fiery Furnace",  "Lions Den",
    "People Return", "Build Walls",
};

constexpr const char *NtEvents[] = {
    "Jn Baptist Born", "Jesus Born",      "Jesus Crucified", "Resurrection",   "Ascension",
    "Pentecost",       "Peter/John Heal", "Ananias Deceit",  "Seven Deacons",  "Stephen Killed",
    "Phil/Ethiopian",  "Saul Converts",   "Cornelius",       "Antioch Church", "Peter Prison",
    "Pauls 1 Journey", "Church Council",  "Pauls 2 Journey", "Lydia Converts", "Jailer Converts",
    "Pauls 3 Journey", "Paul in Ephesus", "Paul B4 Agrippa", "Paul Shipwreck", "Paul at Rome",
    "Nero Persecutes", "Jerusalem Falls",
};

constexpr const char *OtPeople[] = {
    "Adam",    "Cain",   "Noah",   "Abraham", "Isaac",    "Jacob",  "Joseph", "Moses",   "Joshua",
    "Deborah", "Gideon", "Ruth",   "Samson",  "Samuel",   "Saul",   "David",  "Solomon", "Elijah",
    "Elisha",  "Jonah",  "Isaiah", "Josiah",  "Jeremiah", "Daniel", "Ester",  "Erza",    "Nehemiah",
};

constexpr const char *ChristLife[] = {
    "Born Bethleham", "Baptism by John", "The Temptation",  "Cana Miracle",    "Nicodemus Talk",
    "Call Disciples", "Sermon on Mount", "Feeding 5,000",   "Walk on Water",   "Transfiguration",
    "Heals Demoniac", "Predicted Death", "Man Born Blind",  "Good Shepherd",   "Lord's Prayer",
    "Raised Lazarus", "Rich Ruler",      "Triumphal Entry", "Cleanse Temple",  "The 7 Woes",
    "Last Supper",    "Betrayal/Arrest", "Trial Caiaphas",  "Trial w/ Pilate", "Crucifixion",
    "Resurrection",   "Ascension",
};

constexpr char EventsInstruction[] = "Select the Events in Chronological Order";
constexpr char PeopleInstruction[] = "Select the People in Chronological Order";

// Indexed by TopicId.
const std::array<Topic, 6> All = {{
    {"OT Books", "Old Testament Books", 30, BoardKind::OldTestamentBooks,
     "Books of the Old Testament", BooksInstruction, OtBooks},
    {"OT Events", "Old Testament Events", 40, BoardKind::Shared, "Events of the Old Testament",
     EventsInstruction, OtEvents},
    {"OT People", "Old Testament People", 40, BoardKind::Shared, "People of the Old Testament",
     PeopleInstruction, OtPeople},
    {"NT Books", "New Testament Books", 10, BoardKind::Shared, "Books of the New Testament",
     BooksInstruction, NtBooks},
    {"NT Events", "New Testament Events", 30, BoardKind::Shared, "Events of the New Testament",
     EventsInstruction, NtEvents},
    {"Christ Life", "Life of Christ Events", 20, BoardKind::Shared, "Events in the Life of Christ",
     EventsInstruction, ChristLife},
}};

} // namespace

std::span<const Topic> topics()
{
    return All;
}

const Topic &topic(TopicId id)
{
    return All[size_t(id)];
}

const Topic *find(const QString &key)
{
    for (const Topic &topic : All) {
        if (key == QLatin1String(topic.key))
            return &topic;
    }
    return nullptr;
}

QStringList itemTexts(const QString &key)
{
    QStringList items;
    if (const Topic *found = find(key)) {
        for (const char *item : found->items)
            items << QString::fromLatin1(item);
    }
    return items;
}

} // namespace Catalogue
