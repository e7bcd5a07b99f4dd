#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// The settings file's text: sections of `key=value` lines, names with %XX escapes, values as
// plain text or quoted with backslash escapes. Every value is text; nothing in the file is ever
// decoded into anything else, whatever it claims to be.
namespace Ini {

struct Entry
{
    QString key;
    QString value;
    bool operator==(const Entry &) const = default;
};

struct Section
{
    QString name; // empty for the keys before the first section header
    QList<Entry> entries;
    bool operator==(const Section &) const = default;
};

class Document
{
public:
    Document();

    // Reads what can be read: a line that does not parse is skipped. A line that is a section
    // header once the junk before it (NULs, a byte-order mark, other control bytes, blanks) is
    // set aside starts that section; a header with damage inside it closes the section above
    // and its keys are not read, and so does a header glued after other text on its line (the
    // text before it reads as a line of its own). Of a key written twice in a section the last
    // value counts. Lines may end in LF, CRLF or CR.
    static Document parse(QByteArrayView text);

    // Whether the text parsed held nothing the document leaves out: no skipped or damaged line,
    // no junk before a header, no glued header, no key given two different values, no bytes
    // that are not UTF-8. Blanks, line ends and the quoting of values are the only freedom.
    bool readWhole() const { return m_whole; }

    // The whole file, every section and key in the order they came.
    QByteArray text() const;

    std::optional<QString> value(const QString &section, const QString &key) const;
    // Replaces the value in place, or adds the key at the end of its section (and the section
    // at the end of the file).
    void set(const QString &section, const QString &key, const QString &value);
    // Removes the key, and its section once that holds no key. False when it was not there.
    bool remove(const QString &section, const QString &key);

    // The sections that hold keys, in file order; the keys before any header come first.
    QList<Section> sections() const;
    bool operator==(const Document &other) const { return sections() == other.sections(); }

private:
    qsizetype indexOf(const QString &name) const;

    QList<Section> m_sections; // the first is always the one without a header
    bool m_whole = true;
};

// A section or key name as the file writes it, and back.
QByteArray escapedName(const QString &name);
std::optional<QString> unescapedName(QByteArrayView escaped);

// A value as the file writes it, and back.
QByteArray escapedValue(const QString &value);
QString unescapedValue(QByteArrayView escaped);

} // namespace Ini

// A stored best score's text as a number: the number at the start of the text, blanks anywhere
// ignored, a sign allowed, a decimal part rounded to the even neighbour ("12.5" -> 12, "13.5" ->
// 14). Text that does not start with a number reads as 0; a value beyond 32 bits is clamped.
qint32 bestFromText(const QString &text);
