/*
 * Names and parses sections of a topic: a named book group from the fixed table, or a numbered
 * stretch of items. A key joins the topic, Separator and either the group's name or first-last;
 * fromKey reverses that, checking a stretch against the topic's item count.
 */
#include "quiz/Sections.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace Sections {

namespace {

struct Group
{
    const char *topic;
    int first;
    int last;
    const char *name;
};

// The books' groups as the Bibles of the program's languages give them: the Law (the
// Pentateuch), History, Poetry (the Wisdom books), the Major and the Minor Prophets; the
// Gospels, History (Acts), Paul's letters, the General letters and Prophecy (Revelation).
constexpr std::array<Group, 10> Groups{{
    {"OT Books", 1, 5, QT_TRANSLATE_NOOP("Sections", "Law")},
    {"OT Books", 6, 17, QT_TRANSLATE_NOOP("Sections", "History")},
    {"OT Books", 18, 22, QT_TRANSLATE_NOOP("Sections", "Poetry")},
    {"OT Books", 23, 27, QT_TRANSLATE_NOOP("Sections", "Major Prophets")},
    {"OT Books", 28, 39, QT_TRANSLATE_NOOP("Sections", "Minor Prophets")},
    {"NT Books", 1, 4, QT_TRANSLATE_NOOP("Sections", "Gospels")},
    {"NT Books", 5, 5, QT_TRANSLATE_NOOP("Sections", "History")},
    {"NT Books", 6, 18, QT_TRANSLATE_NOOP("Sections", "Paul's letters")},
    {"NT Books", 19, 26, QT_TRANSLATE_NOOP("Sections", "General letters")},
    {"NT Books", 27, 27, QT_TRANSLATE_NOOP("Sections", "Prophecy")},
}};

} // namespace

QString Section::key() const
{
    // Example: OT Books with its Law group gives the topic, Separator and Law; a stretch 3 to 9
    // gives 3-9 after the separator.
    return topic + Separator +
           (group ? QLatin1String(group) : QStringLiteral("%1-%2").arg(first).arg(last));
}

QList<Section> groups(const QString &topic)
{
    QList<Section> found;
    for (const Group &g : Groups) {
        if (topic == QLatin1String(g.topic))
            found.append({topic, g.first, g.last, g.name});
    }
    return found;
}

std::optional<Section> stretch(const QString &topic, int first, int last, int count)
{
    // Ranges are 1-based and inclusive: first at least 1, last from first up to count, so a
    // one-item stretch is allowed.
    if (first < 1 || last < first || last > count)
        return std::nullopt;
    return Section{topic, first, last, nullptr};
}

std::optional<Section> fromKey(QStringView key, int count)
{
    // The last separator splits the key, so a topic containing the separator keeps it; none, or
    // one at position 0, means no section.
    const qsizetype at = key.lastIndexOf(Separator);
    if (at <= 0)
        return std::nullopt;
    const QString topic = key.left(at).toString();
    const QStringView rest = key.mid(at + 1);
    // Group names are tried before the numeric pattern, which takes 1 to 3 digits without a
    // leading zero on each side.
    for (const Section &s : groups(topic)) {
        if (rest == QLatin1String(s.group))
            return s;
    }
    static const QRegularExpression range(QStringLiteral("^([1-9][0-9]{0,2})-([1-9][0-9]{0,2})$"));
    const QRegularExpressionMatch m = range.match(rest.toString());
    if (!m.hasMatch())
        return std::nullopt;
    return stretch(topic, m.captured(1).toInt(), m.captured(2).toInt(), count);
}

bool isSectionKey(QStringView key)
{
    return key.lastIndexOf(Separator) > 0;
}

QString topicOf(QStringView key)
{
    const qsizetype at = key.lastIndexOf(Separator);
    return (at > 0 ? key.left(at) : key).toString();
}

QString shownName(const Section &section)
{
    // Group names were marked in this same context, so they translate here; a stretch uses a
    // numbered phrase.
    if (section.group)
        return QCoreApplication::translate("Sections", section.group);
    return QCoreApplication::translate("Sections", "Items %1 to %2")
        .arg(section.first)
        .arg(section.last);
}

QString shownName(const Section &section, const QString &topicName)
{
    return QCoreApplication::translate("Sections", "%1: %2").arg(topicName, shownName(section));
}

} // namespace Sections
