#pragma once

#include "lists/OwnList.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

// The list file a teacher writes in any text editor and shares: UTF-8 plain text,
//
//     Quorvane list 1
//     Title: The Ten Plagues
//     Instruction: Click the plagues in the order Exodus tells them.
//     Points: 10
//
//     Water into blood
//     Frogs
//     ...
//
// The first line names the format and its version. The next three lines are the title, the
// instruction (may be empty) and the points per item, each after its English word and a colon.
// Every further line that is not blank and does not start with '#' is an item, in order. Line
// ends are LF or CRLF; a byte order mark at the start is skipped; blanks and tabs around a value
// do not count. Anything else is refused with the number of the line that holds it, and nothing
// is ever read past MaxBytes.
namespace ListFile {

inline constexpr qsizetype MaxBytes = 64 * 1024;
// Characters as a reader counts them (a letter with its accents is one).
inline constexpr int MaxTitleLength = 60;
inline constexpr int MaxInstructionLength = 120;
inline constexpr int MaxItemLength = 40;
inline constexpr int MinPoints = 1;
inline constexpr int MaxPoints = 100;

// The file's first line, and the suffix a list file's name ends in.
inline constexpr char Header[] = "Quorvane list 1";
inline constexpr char Suffix[] = "qvlist";

// Why a file, or a list about to be kept, was refused.
enum class Fault
{
    None,
    NotAFile,     // a folder, FIFO, device or socket
    Unreadable,   // the system would not let it be read
    TooLarge,     // over MaxBytes
    Empty,        // no bytes at all
    NotUtf8,      // bytes that are not UTF-8
    NotAList,     // the first line is not a list file's header
    NewerVersion, // a list file of a version this program does not know
    MissingTitle, // line 2 is not "Title: ..."
    MissingInstruction,
    MissingPoints,
    BadPoints, // not a whole number from MinPoints to MaxPoints
    EmptyTitle,
    LongTitle,
    LongInstruction,
    ControlCharacter,
    TooFewItems,
    TooManyItems,
    LongItem,
    CommentItem, // an item starting with '#', which the file would read as a comment
    EmptyItem,
    InvisibleItem, // an item that draws nothing: blanks and invisible characters alone
    DuplicateItem, // two items that look alike; `other` and `otherDetail` name the first
};

struct Problem
{
    Fault fault = Fault::None;
    int line = 0;        // 1-based line of the file; 0 when no line is to blame
    QString detail;      // the item or word concerned, shown as plain text
    int item = 0;        // for a list about to be kept: the item to blame, from 1
    int other = 0;       // for a repeated item: the line (or item) of the one it repeats
    QString otherDetail; // and that item as written
    bool operator==(const Problem &) const = default;
};

// The list in a file's bytes (its id left empty), or why it is refused.
std::variant<OwnList, Problem> parse(const QByteArray &bytes);

// The file's bytes: the reader gives back an equal list (the id aside) for every list that
// check() accepts.
QByteArray write(const OwnList &list);

// Why this list could not be kept or written as it is (its values tidied); Fault::None when it
// can.
Problem check(const OwnList &list);

// A title, instruction or item as the reader keeps it: blanks at the ends removed, composed
// characters composed (NFC).
QString tidy(QStringView text);

// Characters as a person counts them.
int length(QStringView text);

// The form in which two items are compared: items of the same key look alike on a slot, and
// an item whose key is empty draws nothing there. See the rule at its definition.
QString key(QStringView item);

// Two items that a learner could not tell apart (case, width, composition and invisible
// characters aside).
bool same(QStringView a, QStringView b);

// The file at `path`, read without waiting (a FIFO cannot block it), a link followed to a
// regular file, at most MaxBytes.
std::variant<OwnList, Problem> readFile(const QString &path);

// Reads at most MaxBytes + 1 bytes of the open regular file `fd`: Fault::None with the bytes,
// or why not. `fd` is not closed.
Problem readOpen(int fd, QByteArray &bytes);

// The problem in one sentence for a person, naming the line when there is one.
QString describe(const Problem &problem);

} // namespace ListFile
