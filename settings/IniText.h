#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The settings file's text: sections of `key=value` lines, names with %XX escapes, values as
// plain text or quoted with backslash escapes. Every value is text; nothing in the file is ever
// decoded into anything else, whatever it claims to be.
namespace Ini {

struct Entry
{
    QString key;
    QString value;
};

struct Section
{
    QString name; // empty for the keys before the first section header
    QList<Entry> entries;
};

class Document
{
public:
    // Reads what can be read: a line that does not parse is skipped, and so are the keys under
    // a section header that does not parse. Lines may end in LF, CRLF or CR.
    static Document parse(QByteArrayView text);

    // The whole file, every section and key in the order they came.
    QByteArray text() const;

    std::optional<QString> value(const QString &section, const QString &key) const;
    // Replaces the value in place, or adds the key at the end of its section (and the section
    // at the end of the file).
    void set(const QString &section, const QString &key, const QString &value);
    // Removes the key, and its section once that holds no key. False when it was not there.
    bool remove(const QString &section, const QString &key);

    const QList<Section> &sections() const { return m_sections; }

private:
    qsizetype indexOf(const QString &name) const;
    Section &section(const QString &name);

    QList<Section> m_sections;
};

// A section or key name as the file writes it, and back.
QByteArray escapedName(const QString &name);
std::optional<QString> unescapedName(QByteArrayView escaped);

// A value as the file writes it, and back.
QByteArray escapedValue(const QString &value);
QString unescapedValue(QByteArrayView escaped);

} // namespace Ini
