#include "settings/IniText.h"

#include <QHash>
#include <utility>

namespace Ini {

namespace {

constexpr char Hex[] = "0123456789ABCDEF";
// The escapes a value may hold besides \xHHHH and octal ones, and what each stands for.
const QString SimpleEscapes = QStringLiteral("abfnrtv\"'?\\");
const QString SimpleEscaped = QStringLiteral("\a\b\f\n\r\t\v\"'?\\");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Control characters other than the tab never appear in a line this program writes: a line
// holding one is damage, not data.
bool hasControlCharacters(QByteArrayView line)
{
    for (const char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7f)
            return true;
    }
    return false;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The number written by up to `most` digits of `base` from `at`, which moves past them.
std::optional<char16_t> digits(const QString &text, qsizetype &at, int base, int most)
{
    int value = 0;
    int read = 0;
    while (read < most && at < text.size()) {
        const int d = hexDigit(text[at]);
        if (d < 0 || d >= base)
            break;
        value = value * base + d;
        ++at;
        ++read;
    }
    if (read == 0)
        return std::nullopt;
    return char16_t(value);
}

bool plainNameCharacter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// A surrogate without its other half: UTF-8 cannot carry it, so it is written as an escape.
bool loneSurrogate(const QString &text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate())
        return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

bool valueNeedsQuotes(const QString &value)
{
    if (value.isEmpty())
        return false;
    // A byte-order mark at the start would be taken for the line's encoding and dropped.
    if (value.front() == QLatin1Char(' ') || value.front() == QLatin1Char('\t') ||
        value.front() == QChar(0xfeff) || value.back() == QLatin1Char(' ') ||
        value.back() == QLatin1Char('\t'))
        return true;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t u = value[i].unicode();
        if (u < 0x20 || u == 0x7f || u == '"' || u == '\\' || u == ',' || u == ';' ||
            loneSurrogate(value, i))
            return true;
    }
    return false;
}

} // namespace

QByteArray escapedName(const QString &name)
{
    QByteArray out;
    out.reserve(name.size() * 3 / 2);
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (plainNameCharacter(u)) {
            out += char(u);
        } else if (u <= 0xff) {
            out += '%';
            out += Hex[u >> 4];
            out += Hex[u & 0xf];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += Hex[(u >> shift) & 0xf];
        }
    }
    return out;
}

std::optional<QString> unescapedName(QByteArrayView escaped)
{
    const QString text = QString::fromUtf8(trimmed(escaped));
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == QLatin1Char('%')) {
            qsizetype at = i + 1;
            const bool wide = at < text.size() && text[at] == QLatin1Char('U');
            if (wide)
                ++at;
            const int width = wide ? 4 : 2;
            const qsizetype start = at;
            const std::optional<char16_t> code = digits(text, at, 16, width);
            if (code && at - start == width) {
                name += QChar(*code);
                i = at;
                continue;
            }
            // A percent sign that escapes nothing stands for itself.
        }
        // Files written by earlier versions of the program kept a slash in a name as a backslash.
        name += c == QLatin1Char('\\') ? QLatin1Char('/') : c;
        ++i;
    }
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

QByteArray escapedValue(const QString &value)
{
    if (!valueNeedsQuotes(value))
        return value.toUtf8();
    QString out;
    out.reserve(value.size() + 8);
    out += QLatin1Char('"');
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const char16_t u = c.unicode();
        if (u == '"' || u == '\\') {
            out += QLatin1Char('\\');
            out += c;
        } else if (loneSurrogate(value, i)) {
            // Always four digits, so that a hex digit after it is not taken into it.
            out += QStringLiteral("\\x");
            for (int shift = 12; shift >= 0; shift -= 4)
                out += QLatin1Char(Hex[(u >> shift) & 0xf]);
        } else if (u < 0x20 || u == 0x7f) {
            // Always three octal digits, so that a digit after it is not taken into it.
            out += QLatin1Char('\\');
            for (int shift = 6; shift >= 0; shift -= 3)
                out += QLatin1Char(char('0' + ((u >> shift) & 7)));
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out.toUtf8();
}

QString unescapedValue(QByteArrayView escaped)
{
    const QString text = QString::fromUtf8(trimmed(escaped));
    QString value;
    value.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i++];
        if (c == QLatin1Char('"'))
            continue; // quotes only keep blanks, commas and semicolons in
        if (c != QLatin1Char('\\') || i == text.size()) {
            value += c;
            continue;
        }
        const char16_t next = text[i++].unicode();
        if (const qsizetype simple = SimpleEscapes.indexOf(QChar(next)); simple >= 0) {
            value += SimpleEscaped[simple];
        } else if (next == 'x' && i < text.size() && hexDigit(text[i]) >= 0) {
            value += QChar(*digits(text, i, 16, 4));
        } else if (next >= '0' && next <= '7') {
            --i;
            value += QChar(*digits(text, i, 8, 3));
        } else {
            // A backslash that escapes nothing, as in a hand-written C:\Program Files.
            value += QLatin1Char('\\');
            value += QChar(next);
        }
    }
    return value;
}

Document Document::parse(QByteArrayView text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    Document doc;
    doc.m_sections.append({QString(), {}});
    // An index, not a pointer: adding a section may move the others. Sections and keys are
    // found through tables, so that a hostile file of a hundred thousand names reads in linear
    // time.
    qsizetype current = 0;
    QHash<QString, qsizetype> sectionAt{{QString(), 0}};
    QHash<std::pair<qsizetype, QString>, qsizetype> entryAt;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const QByteArrayView line = trimmed(text.sliced(start, end - start));
        start = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++start;

        if (line.isEmpty() || line.front() == ';' || line.front() == '#')
            continue;
        if (hasControlCharacters(line)) {
            // A damaged header leaves the keys after it without a section they can be read in.
            if (line.front() == '[')
                current = -1;
            continue;
        }
        if (line.front() == '[') {
            // A header cut short before its bracket still names its section.
            qsizetype close = line.lastIndexOf(']');
            if (close < 0)
                close = line.size();
            const std::optional<QString> name = unescapedName(line.sliced(1, close - 1));
            if (!name) {
                current = -1;
            } else if (const auto known = sectionAt.constFind(*name); known != sectionAt.cend()) {
                current = *known;
            } else {
                current = doc.m_sections.size();
                sectionAt.insert(*name, current);
                doc.m_sections.append({*name, {}});
            }
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (current < 0 || equals < 0)
            continue;
        const std::optional<QString> key = unescapedName(line.first(equals));
        if (!key)
            continue;
        const QString value = unescapedValue(line.sliced(equals + 1));
        // The last word of the file on a key counts, where it first stood.
        QList<Entry> &entries = doc.m_sections[current].entries;
        const std::pair<qsizetype, QString> name(current, *key);
        if (const auto known = entryAt.constFind(name); known != entryAt.cend()) {
            entries[*known].value = value;
        } else {
            entryAt.insert(name, entries.size());
            entries.append({*key, value});
        }
    }
    return doc;
}

QByteArray Document::text() const
{
    QByteArray out;
    for (const Section &s : m_sections) {
        if (s.entries.isEmpty())
            continue;
        if (!out.isEmpty())
            out += '\n';
        if (!s.name.isEmpty())
            out += '[' + escapedName(s.name) + "]\n";
        for (const Entry &e : s.entries)
            out += escapedName(e.key) + '=' + escapedValue(e.value) + '\n';
    }
    return out;
}

std::optional<QString> Document::value(const QString &sectionName, const QString &key) const
{
    for (const Section &s : m_sections) {
        if (s.name != sectionName)
            continue;
        for (const Entry &e : s.entries) {
            if (e.key == key)
                return e.value;
        }
    }
    return std::nullopt;
}

void Document::set(const QString &sectionName, const QString &key, const QString &value)
{
    Section &s = section(sectionName);
    for (Entry &e : s.entries) {
        if (e.key == key) {
            e.value = value;
            return;
        }
    }
    s.entries.append({key, value});
}

bool Document::remove(const QString &sectionName, const QString &key)
{
    const qsizetype at = indexOf(sectionName);
    if (at < 0)
        return false;
    QList<Entry> &entries = m_sections[at].entries;
    const qsizetype removed =
        entries.removeIf([&key](const Entry &entry) { return entry.key == key; });
    if (entries.isEmpty())
        m_sections.removeAt(at);
    return removed > 0;
}

qsizetype Document::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].name == name)
            return i;
    }
    return -1;
}

Section &Document::section(const QString &name)
{
    const qsizetype at = indexOf(name);
    if (at >= 0)
        return m_sections[at];
    m_sections.append({name, {}});
    return m_sections.back();
}

} // namespace Ini
