// Past 400 lines: One format's rules in one place: the strict reader, the writer and the rule that
// items alike are one item read and write the same file, and a rule split from the others would
// drift.

#include "lists/ListFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ListFile {

namespace {

const QLatin1StringView TitleKey("Title:");
const QLatin1StringView InstructionKey("Instruction:");
const QLatin1StringView PointsKey("Points:");
const QLatin1StringView VersionPrefix("Quorvane list ");

// Characters that would break a line or hide in it: the C0 and C1 controls (a tab only at the
// ends of a line, where it is a blank), and the Unicode line and paragraph separators. These
// are every character of the categories Cc, Zl and Zp, known without a table.
bool hasControl(QStringView text, bool tabAllowed)
{
    return std::any_of(text.begin(), text.end(), [tabAllowed](QChar c) {
        const char16_t u = c.unicode();
        if (u == u'\t')
            return !tabAllowed;
        return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
    });
}

// Text of letters below the combining marks (U+0300): every character is a whole grapheme
// and already composed, so no table need be read to compose or count it. Most lists are such
// text; the lists window reads every list kept, so this saves most of its time.
bool belowMarks(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; });
}

// Printable ASCII and the Latin-1 letters (ß aside, which folds to "ss"): nothing invisible,
// nothing with a compatibility form, and each folds to its lower case alone.
bool isPlainLatin(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x20 && u < 0x7f) || (u >= 0xc0 && u <= 0xff && u != 0xdf);
    });
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

Problem problem(Fault fault, int line, const QString &detail = QString())
{
    Problem p;
    p.fault = fault;
    p.line = line;
    p.detail = detail;
    return p;
}

// The value after `key` on a header line, tidied; nothing when the line is another.
std::optional<QString> valueOf(QStringView line, QLatin1StringView key)
{
    if (!line.startsWith(key))
        return std::nullopt;
    return tidy(line.mid(key.size()));
}

// Problems of an item that a file and the editor share; `line` names it, `folded` is its key.
Problem itemProblem(const QString &item, const QString &folded, int line)
{
    if (item.isEmpty())
        return problem(Fault::EmptyItem, line);
    if (hasControl(item, false))
        return problem(Fault::ControlCharacter, line, item);
    if (folded.isEmpty())
        return problem(Fault::InvisibleItem, line, item);
    if (item.startsWith(u'#'))
        return problem(Fault::CommentItem, line, item);
    if (length(item) > MaxItemLength)
        return problem(Fault::LongItem, line, item);
    return {};
}

Problem titleProblem(const QString &title, int line)
{
    if (title.isEmpty())
        return problem(Fault::EmptyTitle, line);
    if (hasControl(title, false))
        return problem(Fault::ControlCharacter, line);
    if (length(title) > MaxTitleLength)
        return problem(Fault::LongTitle, line);
    return {};
}

Problem instructionProblem(const QString &instruction, int line)
{
    if (hasControl(instruction, false))
        return problem(Fault::ControlCharacter, line);
    if (length(instruction) > MaxInstructionLength)
        return problem(Fault::LongInstruction, line);
    return {};
}

// Items met so far, by key, with where each was met (a line, or an item's place).
struct Seen
{
    QStringList keys;
    QList<int> places;
    // Where an item of the key `folded` was met before, or 0 (the item is noted then).
    int find(const QString &folded, int place)
    {
        const qsizetype at = keys.indexOf(folded);
        if (at >= 0)
            return places[at];
        keys.append(folded);
        places.append(place);
        return 0;
    }
};

// An item or word quoted in a message, cut short so that the message stays readable.
QString quoted(const QString &text)
{
    constexpr int Shown = 40;
    QString shown = text;
    if (length(shown) > Shown) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown);
        int n = 0;
        while (n < Shown && finder.toNextBoundary() >= 0)
            ++n;
        shown = shown.left(finder.position()) + QChar(0x2026);
    }
    return QCoreApplication::translate("ListFile", "“%1”").arg(shown);
}

// The format characters that draw a sign of their own: the number signs and marks written
// before digits (Arabic, Syriac, Kaithi), which span the number after them.
bool isPrependedMark(char32_t c)
{
    return (c >= 0x0600 && c <= 0x0605) || c == 0x06DD || c == 0x070F || c == 0x0890 ||
           c == 0x0891 || c == 0x08E2 || c == 0x110BD || c == 0x110CD;
}

// Characters that draw nothing of their own: the format characters (category Cf: the
// zero-width space, the soft hyphen, the word joiner, the byte order mark, the marks that set
// the direction of text, ...) but the signs written before numbers, the combining grapheme
// joiner, and the Hangul fillers that stand alone.
bool isInvisible(char32_t c)
{
    // Below the Arabic block the only format character is the soft hyphen.
    if (c < 0x600)
        return c == 0x00AD || c == 0x034F;
    return (QChar::category(c) == QChar::Other_Format && !isPrependedMark(c)) || c == 0x3164 ||
           c == 0xFFA0;
}

// The character at `i` of `text`, and in how many code units (`units`) it is written.
char32_t characterAt(QStringView text, qsizetype i, qsizetype &units)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    units = 1;
    return c.unicode();
}

bool isJoiner(char32_t c)
{
    return c == 0x200C || c == 0x200D; // zero-width non-joiner, zero-width joiner
}

// What a joiner may stand between inside a word: letters, marks and symbols (emoji).
bool joinable(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Symbol_Other:
        return true;
    default:
        return false;
    }
}

// Letters of the alphabets with case (Latin, Greek, Cyrillic, Armenian, ...), whose letters
// are never joined in drawing.
bool isCased(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Letter_Uppercase || category == QChar::Letter_Lowercase ||
           category == QChar::Letter_Titlecase;
}

} // namespace

// Two items are one item when they look alike on a slot. The key drops what draws nothing
// (see isInvisible): "Fro\u200Bgs", "Fro\u00ADgs" and "Frogs\u2060" are "Frogs". A joiner
// (U+200C, U+200D) stays inside a word: between a letter, mark or symbol before it and one
// after it (other invisible characters passed over), unless both are letters with case. The
// scripts that join their letters in drawing (Arabic, Persian, the Indic scripts, emoji
// sequences) need a joiner there to draw another form; between Latin letters, at either end,
// or doubled, a joiner draws nothing. Then compatibility forms become their plain letters
// (NFKC: full-width letters, ligatures, a no-break space), letter case is folded, and blanks
// at the ends are dropped. An item whose key is empty draws nothing at all.
QString key(QStringView item)
{
    if (isPlainLatin(item))
        return item.toString().toLower().trimmed();
    // Copied only from the first character left out; most items keep every character.
    QString kept;
    bool dropped = false;
    char32_t last = 0; // the last character kept; none yet
    for (qsizetype i = 0, units = 0; i < item.size(); i += units) {
        const char32_t c = characterAt(item, i, units);
        if (!isInvisible(c)) {
            if (dropped)
                kept += item.sliced(i, units);
            last = c;
            continue;
        }
        if (isJoiner(c) && joinable(last)) {
            char32_t next = 0;
            for (qsizetype j = i + units, step = 0; j < item.size() && next == 0; j += step) {
                if (const char32_t n = characterAt(item, j, step); !isInvisible(n))
                    next = n;
            }
            if (joinable(next) && !(isCased(last) && isCased(next))) {
                if (dropped)
                    kept += QChar(char16_t(c));
                last = c;
                continue;
            }
        }
        if (!dropped) {
            kept = item.first(i).toString();
            dropped = true;
        }
    }
    if (!dropped)
        kept = item.toString();
    return kept.normalized(QString::NormalizationForm_KC).toCaseFolded().trimmed();
}

QString tidy(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    const QStringView kept = text.mid(from, to - from);
    return belowMarks(kept) ? kept.toString()
                            : kept.toString().normalized(QString::NormalizationForm_C);
}

int length(QStringView text)
{
    // Latin, with or without the combining accents (U+0300 to U+036F, which each join the
    // letter before): a grapheme for each letter. A carriage return and a line feed together
    // are one grapheme, so text with either is counted by the table.
    if (std::all_of(text.begin(), text.end(),
                    [](QChar c) { return c.unicode() < 0x370 && c != u'\r' && c != u'\n'; }) &&
        (text.isEmpty() || text.front().unicode() < 0x300))
        return int(
            std::count_if(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; }));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    int n = 0;
    while (finder.toNextBoundary() >= 0)
        ++n;
    return n;
}

bool same(QStringView a, QStringView b)
{
    return key(a) == key(b);
}

namespace {

// The first line of `bytes` that is not UTF-8, from 1.
int notUtf8Line(QByteArrayView bytes)
{
    int number = 0;
    for (qsizetype from = 0; from <= bytes.size();) {
        ++number;
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString line = decoder.decode(bytes.sliced(from, end - from));
        if (decoder.hasError())
            return number;
        from = end + 1;
    }
    return number;
}

} // namespace

std::variant<OwnList, Problem> parse(const QByteArray &bytes)
{
    if (bytes.size() > MaxBytes)
        return problem(Fault::TooLarge, 0);
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    if (rest.isEmpty())
        return problem(Fault::Empty, 0);

    // Only the file's first bytes may be a byte order mark, taken off above: the decoder keeps
    // one that follows (ConvertInitialBom), so that an item written back with one reads the same.
    // Decoded whole, at once: no UTF-8 sequence holds a line feed, so the text splits into the
    // same lines as the bytes.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(rest);
    if (decoder.hasError())
        return problem(Fault::NotUtf8, notUtf8Line(rest));

    OwnList list;
    Seen seen;
    int number = 0;
    QStringView left(text);
    while (!left.isEmpty()) {
        ++number;
        const qsizetype end = left.indexOf(u'\n');
        QStringView line = end < 0 ? left : left.first(end);
        left = end < 0 ? QStringView() : left.sliced(end + 1);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (hasControl(line, true))
            return problem(Fault::ControlCharacter, number);

        if (number == 1) {
            const QString header = tidy(line);
            if (header == QLatin1StringView(Header))
                continue;
            if (header.startsWith(VersionPrefix))
                return problem(Fault::NewerVersion, 1, header.mid(VersionPrefix.size()));
            return problem(Fault::NotAList, 1);
        }
        if (number == 2) {
            const auto title = valueOf(line, TitleKey);
            if (!title)
                return problem(Fault::MissingTitle, 2);
            if (const Problem p = titleProblem(*title, 2); p.fault != Fault::None)
                return p;
            list.title = *title;
            continue;
        }
        if (number == 3) {
            const auto instruction = valueOf(line, InstructionKey);
            if (!instruction)
                return problem(Fault::MissingInstruction, 3);
            if (const Problem p = instructionProblem(*instruction, 3); p.fault != Fault::None)
                return p;
            list.instruction = *instruction;
            continue;
        }
        if (number == 4) {
            const auto points = valueOf(line, PointsKey);
            if (!points)
                return problem(Fault::MissingPoints, 4);
            bool digits = !points->isEmpty() && points->size() <= 3;
            for (const QChar c : *points)
                digits = digits && c >= u'0' && c <= u'9';
            const int value = digits ? points->toInt() : 0;
            if (value < MinPoints || value > MaxPoints)
                return problem(Fault::BadPoints, 4, *points);
            list.pointsPerItem = value;
            continue;
        }
        // Blank lines and comments are passed over before anything is made of them.
        qsizetype first = 0;
        while (first < line.size() && isBlank(line[first]))
            ++first;
        if (first == line.size() || line[first] == u'#')
            continue;
        const QString item = tidy(line);
        if (list.items.size() == OwnLists::MaxItems)
            return problem(Fault::TooManyItems, number);
        const QString folded = key(item);
        if (const Problem p = itemProblem(item, folded, number); p.fault != Fault::None)
            return p;
        if (const int before = seen.find(folded, number); before > 0) {
            Problem p = problem(Fault::DuplicateItem, number, item);
            p.other = before;
            p.otherDetail = list.items[seen.places.indexOf(before)];
            return p;
        }
        list.items.append(item);
    }
    if (number < 2)
        return problem(Fault::MissingTitle, 2);
    if (number < 3)
        return problem(Fault::MissingInstruction, 3);
    if (number < 4)
        return problem(Fault::MissingPoints, 4);
    if (list.items.size() < OwnLists::MinItems)
        return problem(Fault::TooFewItems, 0, QString::number(list.items.size()));
    return list;
}

QByteArray write(const OwnList &list)
{
    QString text = QLatin1StringView(Header) + u'\n';
    text += TitleKey + u' ' + tidy(list.title) + u'\n';
    const QString instruction = tidy(list.instruction);
    text += instruction.isEmpty() ? InstructionKey + u'\n'
                                  : InstructionKey + u' ' + instruction + u'\n';
    text += PointsKey + u' ' + QString::number(list.pointsPerItem) + QStringLiteral("\n\n");
    for (const QString &item : list.items)
        text += tidy(item) + u'\n';
    return text.toUtf8();
}

Problem check(const OwnList &list)
{
    if (const Problem p = titleProblem(tidy(list.title), 0); p.fault != Fault::None)
        return p;
    if (const Problem p = instructionProblem(tidy(list.instruction), 0); p.fault != Fault::None)
        return p;
    if (list.pointsPerItem < MinPoints || list.pointsPerItem > MaxPoints)
        return problem(Fault::BadPoints, 0, QString::number(list.pointsPerItem));
    if (list.items.size() < OwnLists::MinItems)
        return problem(Fault::TooFewItems, 0, QString::number(list.items.size()));
    if (list.items.size() > OwnLists::MaxItems)
        return problem(Fault::TooManyItems, 0);
    Seen seen;
    for (qsizetype i = 0; i < list.items.size(); ++i) {
        const QString item = tidy(list.items[i]);
        const QString folded = key(item);
        if (const Problem p = itemProblem(item, folded, 0); p.fault != Fault::None)
            return {p.fault, 0, p.detail, int(i + 1), 0, {}};
        if (const int first = seen.find(folded, int(i + 1)); first > 0)
            return {Fault::DuplicateItem, 0, item, int(i + 1), first, tidy(list.items[first - 1])};
    }
    if (write(list).size() > MaxBytes)
        return problem(Fault::TooLarge, 0);
    return {};
}

Problem readOpen(int fd, QByteArray &bytes)
{
    bytes.resize(MaxBytes + 1);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return problem(Fault::Unreadable, 0);
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return got > MaxBytes ? problem(Fault::TooLarge, 0) : Problem{};
}

std::variant<OwnList, Problem> readFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before
    {};
    if (::stat(name.constData(), &before) != 0)
        return problem(errno == ELOOP || errno == ENOTDIR ? Fault::NotAFile : Fault::Unreadable, 0);
    // Refused before it is opened: opening a device may do something of its own.
    if (!S_ISREG(before.st_mode))
        return problem(Fault::NotAFile, 0);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return problem(errno == ENXIO ? Fault::NotAFile : Fault::Unreadable, 0);
    struct stat st
    {};
    QByteArray bytes;
    Problem p;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        p = problem(Fault::NotAFile, 0);
    else
        p = readOpen(fd, bytes);
    ::close(fd);
    if (p.fault != Fault::None)
        return p;
    return parse(bytes);
}

QString describe(const Problem &p)
{
    QString text;
    switch (p.fault) {
    case Fault::None:
        return {};
    case Fault::NotAFile:
        text = QCoreApplication::translate(
            "ListFile", "This is not a plain file: it is a folder, a pipe or a device.");
        break;
    case Fault::Unreadable:
        text = QCoreApplication::translate("ListFile", "The file could not be read.");
        break;
    case Fault::TooLarge:
        text = QCoreApplication::translate(
                   "ListFile", "The file is larger than %1 KB, far more than any list needs.")
                   .arg(MaxBytes / 1024);
        break;
    case Fault::Empty:
        text = QCoreApplication::translate("ListFile", "The file is empty.");
        break;
    case Fault::NotUtf8:
        text = QCoreApplication::translate(
            "ListFile", "The text is not UTF-8. Save the file as UTF-8 in your editor.");
        break;
    case Fault::NotAList:
        text = QCoreApplication::translate(
                   "ListFile", "This is not a Quorvane list: its first line must be \"%1\".")
                   .arg(QLatin1StringView(Header));
        break;
    case Fault::NewerVersion:
        text = QCoreApplication::translate(
                   "ListFile", "The list is written in version %1 of the list format, which this "
                               "Quorvane does not read.")
                   .arg(quoted(p.detail));
        break;
    case Fault::MissingTitle:
        text = QCoreApplication::translate(
            "ListFile", "The second line must hold the title, as \"Title: The Ten Plagues\".");
        break;
    case Fault::MissingInstruction:
        text = QCoreApplication::translate(
            "ListFile", "The third line must hold the instruction, as \"Instruction: Click the "
                        "plagues in order.\" (the text may be left empty).");
        break;
    case Fault::MissingPoints:
        text = QCoreApplication::translate(
            "ListFile", "The fourth line must hold the points per item, as \"Points: 10\".");
        break;
    case Fault::BadPoints:
        text = QCoreApplication::translate(
                   "ListFile", "The points per item must be a whole number from %1 to %2.")
                   .arg(MinPoints)
                   .arg(MaxPoints);
        break;
    case Fault::EmptyTitle:
        text = QCoreApplication::translate("ListFile", "The title is empty.");
        break;
    case Fault::LongTitle:
        text = QCoreApplication::translate("ListFile", "The title is longer than %1 characters.")
                   .arg(MaxTitleLength);
        break;
    case Fault::LongInstruction:
        text =
            QCoreApplication::translate("ListFile", "The instruction is longer than %1 characters.")
                .arg(MaxInstructionLength);
        break;
    case Fault::ControlCharacter:
        text = QCoreApplication::translate(
            "ListFile", "It holds a control character, such as a tab inside the text.");
        break;
    case Fault::TooFewItems:
        text = QCoreApplication::translate("ListFile",
                                           "A list needs at least %1 items; this one has %2.")
                   .arg(OwnLists::MinItems)
                   .arg(p.detail);
        break;
    case Fault::TooManyItems:
        text = QCoreApplication::translate("ListFile", "A list holds at most %1 items.")
                   .arg(OwnLists::MaxItems);
        break;
    case Fault::LongItem:
        text = QCoreApplication::translate("ListFile", "The item %1 is longer than %2 characters.")
                   .arg(quoted(p.detail))
                   .arg(MaxItemLength);
        break;
    case Fault::CommentItem:
        text = QCoreApplication::translate(
                   "ListFile", "The item %1 starts with #, which marks a comment in a list file.")
                   .arg(quoted(p.detail));
        break;
    case Fault::EmptyItem:
        text = QCoreApplication::translate("ListFile", "An item is empty.");
        break;
    case Fault::InvisibleItem:
        text = QCoreApplication::translate(
            "ListFile", "An item shows nothing: it holds only blanks or invisible characters.");
        break;
    case Fault::DuplicateItem:
        // Both places named: the two may look exactly alike in the message too.
        if (p.line > 0 && p.other > 0)
            return QCoreApplication::translate(
                       "ListFile", "Lines %1 and %2 hold the same item: %3 and %4 differ only in "
                                   "letter case or in what does not show.")
                .arg(p.other)
                .arg(p.line)
                .arg(quoted(p.otherDetail), quoted(p.detail));
        if (p.item > 0 && p.other > 0)
            return QCoreApplication::translate(
                       "ListFile", "Items %1 and %2 are the same item: %3 and %4 differ only in "
                                   "letter case or in what does not show.")
                .arg(p.other)
                .arg(p.item)
                .arg(quoted(p.otherDetail), quoted(p.detail));
        text = QCoreApplication::translate("ListFile", "%1 is in the list twice.")
                   .arg(quoted(p.detail));
        break;
    }
    if (p.line > 0)
        return QCoreApplication::translate("ListFile", "Line %1: %2").arg(p.line).arg(text);
    if (p.item > 0)
        return QCoreApplication::translate("ListFile", "Item %1: %2").arg(p.item).arg(text);
    return text;
}

} // namespace ListFile
