#include "lists/ListFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ListFile {

namespace {

const QLatin1StringView TitleKey("Title:");
const QLatin1StringView InstructionKey("Instruction:");
const QLatin1StringView PointsKey("Points:");
const QLatin1StringView VersionPrefix("Quorvane list ");

// Characters that would break a line or hide in it: the C0 and C1 controls (a tab only at the
// ends of a line, where it is a blank), and the Unicode line and paragraph separators.
bool hasControl(QStringView text, bool tabAllowed)
{
    for (const QChar c : text) {
        if (c == u'\t' && tabAllowed)
            continue;
        const auto category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return true;
    }
    return false;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

Problem problem(Fault fault, int line, const QString &detail = QString())
{
    return {fault, line, detail};
}

// The value after `key` on a header line, tidied; nothing when the line is another.
std::optional<QString> valueOf(QStringView line, QLatin1StringView key)
{
    if (!line.startsWith(key))
        return std::nullopt;
    return tidy(line.mid(key.size()));
}

// Problems of an item that a file and the editor share; `line` names it.
Problem itemProblem(const QString &item, int line)
{
    if (item.isEmpty())
        return problem(Fault::EmptyItem, line);
    if (hasControl(item, false))
        return problem(Fault::ControlCharacter, line, item);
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

// The position of an item equal to one before it, by a folded key kept for each.
struct Seen
{
    QStringList keys;
    qsizetype find(const QString &item)
    {
        const QString key = item.normalized(QString::NormalizationForm_KC).toCaseFolded();
        const qsizetype at = keys.indexOf(key);
        if (at < 0)
            keys.append(key);
        return at;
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

} // namespace

QString tidy(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.mid(from, to - from).toString().normalized(QString::NormalizationForm_C);
}

int length(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    int n = 0;
    while (finder.toNextBoundary() >= 0)
        ++n;
    return n;
}

bool same(QStringView a, QStringView b)
{
    return a.toString().normalized(QString::NormalizationForm_KC).toCaseFolded() ==
           b.toString().normalized(QString::NormalizationForm_KC).toCaseFolded();
}

std::variant<OwnList, Problem> parse(const QByteArray &bytes)
{
    if (bytes.size() > MaxBytes)
        return problem(Fault::TooLarge, 0);
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    if (rest.isEmpty())
        return problem(Fault::Empty, 0);

    OwnList list;
    Seen seen;
    int number = 0;
    while (!rest.isEmpty()) {
        ++number;
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView raw = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        // Only the file's first bytes may be a byte order mark, taken off above; a decoder
        // of its own would drop one that begins any line, so that an item written back with
        // one read differently.
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless |
                                   QStringConverter::Flag::ConvertInitialBom);
        const QString line = decoder.decode(raw);
        if (decoder.hasError())
            return problem(Fault::NotUtf8, number);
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
        const QString item = tidy(line);
        if (item.isEmpty() || item.startsWith(u'#'))
            continue;
        if (list.items.size() == OwnLists::MaxItems)
            return problem(Fault::TooManyItems, number);
        if (const Problem p = itemProblem(item, number); p.fault != Fault::None)
            return p;
        if (seen.find(item) >= 0)
            return problem(Fault::DuplicateItem, number, item);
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
        if (const Problem p = itemProblem(item, 0); p.fault != Fault::None)
            return {p.fault, 0, p.detail, int(i + 1)};
        if (seen.find(item) >= 0)
            return {Fault::DuplicateItem, 0, item, int(i + 1)};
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
    case Fault::DuplicateItem:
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
