#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A section of a topic or list: a run of its items played on a board of its own, so that a
// class can learn 66 books a group at a time. A topic of the books has the named groups its
// Bible uses (the Law, the Gospels ...); any topic or list has its stretches "items m to n".
// A section is stored under a key of its own, never a shown name: the topic's key or the
// list's identifier, "#", then the group's English name or "m-n" ("NT Books#Gospels",
// "NT Books#5-12"), so that its best is kept apart from the whole topic's.
namespace Sections {

struct Section
{
    QString topic; // the topic's key or the list's identifier
    int first = 1; // 1 for the topic's first item
    int last = 1;
    const char *group = nullptr; // the group's English name, or nothing for a stretch

    QString key() const;
    int count() const { return last - first + 1; }
    bool operator==(const Section &) const = default;
};

inline constexpr QChar Separator = u'#';

// The named groups of a topic, in their order: the books' groups for the books of either
// Testament, none for another topic or a list.
QList<Section> groups(const QString &topic);

// The stretch from item `first` to item `last` of a topic or list of `count` items; nothing
// for one outside it or backwards.
std::optional<Section> stretch(const QString &topic, int first, int last, int count);

// The section a stored key names, for a topic or list of `count` items; nothing for a key of
// another shape.
std::optional<Section> fromKey(QStringView key, int count);
bool isSectionKey(QStringView key);
// The topic's key or list's identifier in a section's key, or the key itself.
QString topicOf(QStringView key);

// The section's name as shown: the group's name in the program's language, or "Items 5 to 12".
QString shownName(const Section &section);
// The same after the topic's or list's shown name: "New Testament Books: Gospels".
QString shownName(const Section &section, const QString &topicName);

} // namespace Sections
