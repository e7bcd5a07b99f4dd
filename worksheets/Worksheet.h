#pragma once

#include "base/Outcome.h"

#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// A topic or a list on paper: a worksheet that lists the items shuffled, with a line before
// each for the learner to write its place; the answer key of that very sheet; or cards to cut
// out and lay in order. One page a sheet, whatever the paper, up to 66 items.
//
// A sheet's shuffle follows from its number alone, so the number printed on a sheet is all a
// teacher needs to print its key again, in this version of the program or a later one.
namespace Worksheet {

// What is printed: the title and the items in their right order, all as they are shown.
struct Content
{
    QString title;
    QStringList items;
};

enum class Kind
{
    Sheet, // the items shuffled, a line before each for its place, a "Name / Date" line
    Key,   // the same sheet with each item's place written in
    Cards, // the items shuffled on cards to cut out, and a line to cut along around each
};

// The numbers a sheet can carry: short enough to read out and to type in again.
inline constexpr int FirstNumber = 1;
inline constexpr int LastNumber = 9999;

// The margin left blank on every side of the paper, in millimetres; printers print inside it.
inline constexpr double MarginMillimetres = 15;

// The sheet's order: at each line of the sheet, the place (from 0) of its item in the right
// order. A list of two or more never comes out in its right order.
QList<int> order(int count, int sheetNumber);

// The numbers of `copies` sheets, the first one `first`, each following the one before and the
// last number followed by the first.
QList<int> sheetNumbers(int first, int copies);

struct Page
{
    Kind kind = Kind::Sheet;
    int sheetNumber = FirstNumber;
    bool operator==(const Page &) const = default;
};

// The pages of `copies` sheets of `kind` from `first` on; with `keys`, each worksheet or set of
// cards is followed by its answer key.
QList<Page> pages(Kind kind, int first, int copies, bool keys);

// A4 or Letter, as the paper of the user's country is.
QPageSize::PageSizeId defaultPaper();

// Gives the device the paper and the program's margins.
void setPaper(QPagedPaintDevice &device, QPageSize::PageSizeId paper);

// Draws the pages on the device, each on a page of its own and wholly inside its margins. False
// when the device took no drawing (a printer or file that could not be opened).
bool print(QPagedPaintDevice &device, const Content &content, const QList<Page> &pages);

// Where a file may be written: nothing there, or a regular file that is not a link. Refusal::None
// when it may; a link, pipe, device or folder in its place is NotAFile.
Refusal targetRefusal(const QString &path);

// Saves the pages as a PDF at `path`, whole or not at all: written beside it and renamed over
// it, never through a link, a pipe or a device that stands in its place.
Outcome savePdf(const QString &path, QPageSize::PageSizeId paper, const Content &content,
                const QList<Page> &pages);

// The sheet's own texts, in the program's language.
QString sheetLabel(int sheetNumber);

} // namespace Worksheet
