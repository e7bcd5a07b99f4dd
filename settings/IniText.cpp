// Past 400 lines: The settings file's text, read and written by hand: every escape and line end the
// reader takes, and the writer that puts back what it read.

#include "settings/IniText.h"

#include "base/Rounding.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Ini {

namespace {

constexpr char Hex[] = "0123456789ABCDEF";
constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");
// The escapes a value may hold besides \xHHHH and octal ones, and what each stands for.
const QString SimpleEscapes = QStringLiteral("abfnrtv\"'?\\");
const QString SimpleEscaped = QStringLiteral("\a\b\f\n\r\t\v\"'?\\");

bool isControl(char16_t u)
{
    return (u < 0x20 && u != '\t') || u == 0x7f;
}

// What a crash, a paste or a stray editor leaves before a line: NULs and other control bytes,
// byte-order marks, blanks.
QByteArrayView withoutLeadingJunk(QByteArrayView line)
{
    for (;;) {
        if (line.startsWith(ByteOrderMark))
            line = line.sliced(ByteOrderMark.size());
        else if (!line.isEmpty() && (uchar(line.front()) <= ' ' || line.front() == '\x7f'))
            line = line.sliced(1);
        else
            return line;
    }
}

// Control characters other than the tab never appear in a line this program writes: a line
// holding one is damage, not data.
bool isDamaged(QByteArrayView line)
{
    return std::any_of(line.begin(), line.end(), [](char c) { return isControl(uchar(c)); });
}

int hexDigit(QChar c)
{
    return c.unicode() < 128
               ? int(QByteArrayView("0123456789abcdef").indexOf(char(c.toLower().unicode())))
               : -1;
}

// The number written by up to `most` digits of `base` from `at`, which moves past them.
int digits(const QString &text, qsizetype &at, int base, int most, int *read = nullptr)
{
    int value = 0;
    int n = 0;
    for (int d = 0; n < most && at < text.size() && (d = hexDigit(text[at])) >= 0 && d < base;
         ++n, ++at)
        value = value * base + d;
    if (read)
        *read = n;
    return value;
}

void appendHex(QString &out, char16_t u)
{
    for (int shift = 12; shift >= 0; shift -= 4)
        out += QLatin1Char(Hex[(u >> shift) & 0xf]);
}

// A surrogate without its other half: UTF-8 cannot carry it, so it is written as an escape.
bool loneSurrogate(const QString &text, qsizetype i)
{
    if (text[i].isHighSurrogate())
        return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
    if (text[i].isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

bool valueNeedsQuotes(const QString &value)
{
    if (value.isEmpty())
        return false;
    // A byte-order mark at the start would be taken for the line's encoding and dropped.
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    if (blank(value.front()) || value.front() == QChar(0xfeff) || blank(value.back()))
        return true;
    // Unquoted, it would read as a section header glued after the key.
    if (value.back() == QLatin1Char(']') && value.contains(QLatin1Char('[')))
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
    QString out;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            u == '_' || u == '-' || u == '.') {
            out += c;
        } else if (u <= 0xff) {
            const char escape[] = {'%', Hex[u >> 4], Hex[u & 0xf]};
            out += QLatin1StringView(escape, 3);
        } else {
            out += QStringLiteral("%U");
            appendHex(out, u);
        }
    }
    return out.toLatin1();
}

std::optional<QString> unescapedName(QByteArrayView escaped)
{
    const QString text = QString::fromUtf8(escaped.trimmed());
    QString name;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == QLatin1Char('%')) {
            qsizetype at = i + 1;
            const bool wide = at < text.size() && text[at] == QLatin1Char('U');
            int read = 0;
            const int code = digits(text, at += wide, 16, wide ? 4 : 2, &read);
            if (read == (wide ? 4 : 2)) {
                name += QChar(char16_t(code));
                i = at;
                continue;
            }
            // A percent sign that escapes nothing stands for itself.
        }
        // Files written by earlier versions of the program kept a slash in a name as a backslash.
        name += text[i] == QLatin1Char('\\') ? QLatin1Char('/') : text[i];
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
    QString out = QStringLiteral("\"");
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t u = value[i].unicode();
        if (u == '"' || u == '\\') {
            out += QLatin1Char('\\') + value[i];
        } else if (loneSurrogate(value, i)) {
            // Always four digits, so that a hex digit after it is not taken into it.
            out += QStringLiteral("\\x");
            appendHex(out, u);
        } else if (u < 0x20 || u == 0x7f) {
            // Always three octal digits, so that a digit after it is not taken into it.
            out += QLatin1Char('\\');
            for (int shift = 6; shift >= 0; shift -= 3)
                out += QLatin1Char(char('0' + ((u >> shift) & 7)));
        } else {
            out += value[i];
        }
    }
    out += QLatin1Char('"');
    return out.toUtf8();
}

QString unescapedValue(QByteArrayView escaped)
{
    const QString text = QString::fromUtf8(escaped.trimmed());
    QString value;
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
            value += QChar(char16_t(digits(text, i, 16, 4)));
        } else if (next >= '0' && next <= '7') {
            value += QChar(char16_t(digits(text, --i, 8, 3)));
        } else {
            // A backslash that escapes nothing, as in a hand-written C:\Program Files.
            value += QLatin1Char('\\') + QChar(next);
        }
    }
    return value;
}

Document::Document() : m_sections{{QString(), {}}} {}

namespace {

// Text that UTF-8 cannot carry as it stands reads with replacement characters: the bytes it
// held would not come back when written.
bool isCleanUtf8(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }) ||
           QString::fromUtf8(bytes).toUtf8() == bytes;
}

// Where a section header glued after other text on the same line begins: the last `[` outside
// quotes of a line that ends in `]`. The writer quotes a value of that shape, so a line this
// program wrote never has one. -1 when there is none.
qsizetype gluedHeaderAt(QByteArrayView line)
{
    if (!line.endsWith(']'))
        return -1;
    qsizetype at = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '[' && !quoted && i > 0)
            at = i;
    }
    return at;
}

} // namespace

Document Document::parse(QByteArrayView text)
{
    if (text.startsWith(ByteOrderMark))
        text = text.sliced(ByteOrderMark.size());
    Document doc;
    // An index, not a pointer: adding a section may move the others. Sections and keys are
    // found through tables, so that a hostile file of a hundred thousand names reads in linear
    // time. -1: under a damaged header, where no key is read.
    qsizetype current = 0;
    QHash<QString, qsizetype> sectionAt{{QString(), 0}};
    QHash<std::pair<qsizetype, QString>, qsizetype> entryAt;
    // A header starts its section, one with damage inside closes the section above.
    const auto readHeader = [&](QByteArrayView line) {
        const QByteArrayView header = withoutLeadingJunk(line);
        // A header cut short before its bracket still names its section.
        const qsizetype close = header.lastIndexOf(']');
        const std::optional<QString> name =
            isDamaged(header)
                ? std::nullopt
                : unescapedName(header.sliced(1, (close < 0 ? header.size() : close) - 1));
        if (header.size() != line.size() || close != header.size() - 1 || !name ||
            !isCleanUtf8(header))
            doc.m_whole = false;
        current = name ? sectionAt.value(*name, doc.m_sections.size()) : -1;
        if (current == doc.m_sections.size()) {
            sectionAt.insert(*name, current);
            doc.m_sections.append({*name, {}});
        }
    };
    const auto readEntry = [&](QByteArrayView line) {
        const qsizetype equals = line.indexOf('=');
        if (current < 0 || equals < 0 || line.front() == ';' || line.front() == '#' ||
            isDamaged(line)) {
            doc.m_whole = false;
            return;
        }
        if (!isCleanUtf8(line))
            doc.m_whole = false;
        const std::optional<QString> key = unescapedName(line.first(equals));
        if (!key) {
            doc.m_whole = false;
            return;
        }
        // The last word of the file on a key counts, where it first stood; an earlier, other
        // word is not read.
        QList<Entry> &entries = doc.m_sections[current].entries;
        const qsizetype at = entryAt.value({current, *key}, entries.size());
        const QString value = unescapedValue(line.sliced(equals + 1));
        if (at == entries.size()) {
            entryAt.insert({current, *key}, at);
            entries.append({*key, value});
        } else {
            if (entries[at].value != value)
                doc.m_whole = false;
            entries[at].value = value;
        }
    };
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const QByteArrayView line = text.sliced(start, end - start).trimmed();
        start = end + (text.sliced(end).startsWith("\r\n") ? 2 : 1);
        if (line.isEmpty())
            continue;
        if (withoutLeadingJunk(line).startsWith('[')) {
            readHeader(line);
            continue;
        }
        // A header glued after text (two files pasted together, the first without its last
        // line end; text typed before a header) is ambiguous: it may be a value that ends in
        // brackets, written by hand or by an earlier version. The text before it reads as the
        // line it would be on its own, and the header closes the section above, as a damaged
        // one does: the keys under it are not read, so none moves into another section.
        if (const qsizetype glued = gluedHeaderAt(line); glued > 0) {
            doc.m_whole = false;
            if (const QByteArrayView before = line.first(glued).trimmed(); !before.isEmpty())
                readEntry(before);
            current = -1;
            continue;
        }
        readEntry(line);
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

std::optional<QString> Document::value(const QString &section, const QString &key) const
{
    const qsizetype at = indexOf(section);
    for (const Entry &e : at < 0 ? QList<Entry>() : m_sections[at].entries) {
        if (e.key == key)
            return e.value;
    }
    return std::nullopt;
}

void Document::set(const QString &section, const QString &key, const QString &value)
{
    if (indexOf(section) < 0)
        m_sections.append({section, {}});
    QList<Entry> &entries = m_sections[indexOf(section)].entries;
    const auto known = std::find_if(entries.begin(), entries.end(),
                                    [&key](const Entry &e) { return e.key == key; });
    if (known != entries.end())
        known->value = value;
    else
        entries.append({key, value});
}

bool Document::remove(const QString &section, const QString &key)
{
    const qsizetype at = indexOf(section);
    if (at < 0)
        return false;
    const bool removed =
        m_sections[at].entries.removeIf([&](const Entry &e) { return e.key == key; }) > 0;
    if (at > 0 && m_sections[at].entries.isEmpty())
        m_sections.removeAt(at);
    return removed;
}

QList<Section> Document::sections() const
{
    QList<Section> held = m_sections;
    held.removeIf([](const Section &s) { return s.entries.isEmpty(); });
    return held;
}

qsizetype Document::indexOf(const QString &name) const
{
    const auto found = std::find_if(m_sections.begin(), m_sections.end(),
                                    [&name](const Section &s) { return s.name == name; });
    return found == m_sections.end() ? -1 : found - m_sections.begin();
}

} // namespace Ini

qint32 bestFromText(const QString &text)
{
    // A hand-edited file may hold " 1 2 " for 12.
    static const QRegularExpression blanks(QStringLiteral("[ \t\r\n]"));
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?"));
    const QRegularExpressionMatch found = number.match(QString(text).remove(blanks));
    if (!found.hasMatch())
        return 0;
    const QByteArray latin = found.captured().toLatin1();
    const bool negative = latin.startsWith('-');
    double value = 0;
    if (std::from_chars(latin.constData() + (negative || latin.startsWith('+')), latin.constEnd(),
                        value)
            .ec == std::errc::result_out_of_range)
        value = latin.toLower().contains("e-") ? 0.0 : std::numeric_limits<double>::max();
    if (negative)
        value = -value;
    return qint32(roundHalfEven(std::clamp(value, double(std::numeric_limits<qint32>::min()),
                                           double(std::numeric_limits<qint32>::max()))));
}
