// Past 400 lines: The sheet, its answer key and its cards drawn on any paged device: one layout
// measured once and shared by the three.

#include "worksheets/Worksheet.h"

#include "base/Product.h"
#include "base/StagedFile.h"
#include "kit/Fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <QHash>

#include <algorithm>
#include <cerrno>
#include <map>
#include <numeric>
#include <optional>

#include <sys/stat.h>

namespace Worksheet {

namespace {

// The sheet's own texts are in the context "Worksheet".
QString shownText(const char *text)
{
    return QCoreApplication::translate("Worksheet", text);
}

// splitmix64: a generator written out here, so that a sheet number gives the same shuffle in
// every version of the program and of Qt.
quint64 nextRandom(quint64 &state)
{
    state += 0x9E3779B97F4A7C15ULL;
    quint64 z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// What one printing has worked out once and every page of it uses again: the fonts and their
// metrics a size, the size each text was fitted at in a box of its size, and each kind's layout.
// Thirty copies of a sheet differ in the order of their items alone, so the second copy on
// measures nothing.
struct Measures
{
    struct ListLayout
    {
        int columns = 1;
        double size = 0;
    };
    struct Fit
    {
        double size = 0;
        int flags = 0;
        bool clip = false; // it may still overrun its box, wrapped anywhere at the least size
    };
    std::map<std::pair<double, bool>, QFont> fonts;
    std::map<std::pair<double, bool>, QFontMetricsF> metrics;
    QHash<QString, double> advances; // at 10 points, for the items' lengths
    QHash<QString, Fit> fits;
    std::map<double, ListLayout> layouts; // a list's, by where it starts
    std::map<double, ListLayout> cards;   // the cards', likewise
    std::optional<QStringList> typical;
};

// Sizes are worked out in points and drawn in the device's own units.
class Sheet
{
public:
    Sheet(QPainter &painter, QPaintDevice &device, Measures &measures)
        : m_painter(painter), m_device(device), m_measures(measures),
          m_unit(device.logicalDpiY() / 72.0), m_width(device.width() / m_unit),
          m_height(device.height() / m_unit)
    {}

    void draw(const Content &content, Page page);

private:
    QFont font(double points, bool bold = false) const
    {
        auto found = m_measures.fonts.find({points, bold});
        if (found == m_measures.fonts.end()) {
            QFont f = Fonts::font("Arial", points, bold);
            // The same size whatever the device's resolution: points on paper.
            f.setPointSizeF(points);
            found = m_measures.fonts.emplace(std::pair(points, bold), f).first;
        }
        return found->second;
    }
    const QFontMetricsF &metrics(double points, bool bold) const
    {
        auto found = m_measures.metrics.find({points, bold});
        if (found == m_measures.metrics.end())
            found =
                m_measures.metrics
                    .emplace(std::pair(points, bold), QFontMetricsF(font(points, bold), &m_device))
                    .first;
        return found->second;
    }
    QRectF device(const QRectF &points) const
    {
        return {points.x() * m_unit, points.y() * m_unit, points.width() * m_unit,
                points.height() * m_unit};
    }
    // The text's size in points, drawn at `points` with `flags` in a box `width` wide.
    QSizeF measure(const QString &text, double points, bool bold, int flags, double width) const
    {
        const QRectF room(0, 0, width * m_unit, 1e6);
        const QRectF used = metrics(points, bold).boundingRect(room, flags, text);
        return used.size() / m_unit;
    }
    double advance(const QString &text, double points, bool bold = false) const
    {
        return metrics(points, bold).horizontalAdvance(text) / m_unit;
    }
    // Draws the text in the box at the largest size up to `points` at which it fits: on one
    // line when it can, else wrapped between words, else smaller, else wrapped anywhere. Never
    // beyond the box.
    // A card wraps before it shrinks.
    void fitted(const QString &text, const QRectF &box, double points, bool bold, int align,
                bool wrap = false);
    // The items but the longest tenth: those decide the size of the letters, and the few
    // longer ones wrap or shrink in their own place rather than shrink every other item.
    QStringList typical(const QStringList &items) const;

    double header(const Content &content, Page page);
    void list(const Content &content, Page page, double top);
    void cards(const Content &content, Page page, double top);

    QPainter &m_painter;
    QPaintDevice &m_device;
    Measures &m_measures;
    double m_unit;   // device units per point
    double m_width;  // of the printable area, in points
    double m_height; // likewise
};

QStringList Sheet::typical(const QStringList &items) const
{
    if (m_measures.typical)
        return *m_measures.typical;
    // Each item measured once, then sorted by what was measured.
    QList<std::pair<double, QString>> byLength;
    byLength.reserve(items.size());
    for (const QString &item : items)
        byLength.append({advance(item, 10), item});
    std::stable_sort(byLength.begin(), byLength.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList common;
    const qsizetype kept = std::max<qsizetype>(1, (byLength.size() * 9 + 9) / 10);
    for (qsizetype i = 0; i < kept && i < byLength.size(); ++i)
        common.append(byLength[i].second);
    m_measures.typical = common;
    return common;
}

void Sheet::fitted(const QString &text, const QRectF &box, double points, bool bold, int align,
                   bool wrap)
{
    const double smallest = 4;
    int flags = align | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    double size = points;
    // The same text in a box of the same size comes out the same: fitted once a printing.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5|")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(points)
                            .arg(int(bold))
                            .arg(flags) +
                        text;
    bool clip = false;
    if (const auto known = m_measures.fits.constFind(key); known != m_measures.fits.cend()) {
        size = known->size;
        flags = known->flags;
        clip = known->clip;
    } else {
        const auto fits = [&] {
            const QSizeF used = measure(text, size, bold, flags, box.width());
            return used.width() <= box.width() + 0.01 && used.height() <= box.height() + 0.01;
        };
        if (!fits()) {
            flags = align | Qt::TextWordWrap;
            while (!fits() && size > smallest)
                size = std::max(smallest, size * 0.92);
            if (!fits()) {
                flags = align | Qt::TextWrapAnywhere;
                clip = !fits();
            }
        }
        m_measures.fits.insert(key, {size, flags, clip});
    }
    m_painter.setFont(font(size, bold));
    // A text measured inside its box needs no clip; one that may overrun it is cut at its edge.
    if (clip) {
        m_painter.save();
        m_painter.setClipRect(device(box), Qt::IntersectClip);
        m_painter.drawText(device(box), flags, text);
        m_painter.restore();
    } else {
        m_painter.drawText(device(box), flags, text);
    }
}

// The title, the sheet's number, what to do and, on a worksheet, the "Name / Date" line; gives
// where the items may start.
double Sheet::header(const Content &content, Page page)
{
    const QString number = sheetLabel(page.sheetNumber);
    const double numberWidth = std::min(advance(number, 12, true) + 2, m_width / 3);
    fitted(number, {m_width - numberWidth, 0, numberWidth, 22}, 12, true,
           Qt::AlignRight | Qt::AlignVCenter);
    fitted(content.title, {0, 0, m_width - numberWidth - 12, 22}, 16, true,
           Qt::AlignLeft | Qt::AlignVCenter);

    const qsizetype count = content.items.size();
    QString instruction;
    switch (page.kind) {
    case Kind::Sheet:
        instruction =
            shownText(QT_TRANSLATE_NOOP(
                          "Worksheet",
                          "On the line before each item, write its place in the right order: 1 "
                          "for the first, %1 for the last."))
                .arg(count);
        break;
    case Kind::Key:
        instruction = shownText(QT_TRANSLATE_NOOP(
            "Worksheet", "Answer key: each item of the sheet with its place in the right order."));
        break;
    case Kind::Cards:
        instruction = shownText(QT_TRANSLATE_NOOP(
            "Worksheet", "Cut along the dashed lines, mix the cards and lay them in the right "
                         "order."));
        break;
    }
    fitted(instruction, {0, 26, m_width, 28}, 10.5, false, Qt::AlignLeft | Qt::AlignTop);

    double top = 58;
    // The key leaves the room of the sheet's "Name / Date" line blank, so that its items stand
    // where the sheet's do, in as many columns: a teacher marks across and down alike.
    if (page.kind == Kind::Key)
        top += 26;
    if (page.kind == Kind::Sheet) {
        // Room to write a name and a date by hand.
        const QString name = shownText(QT_TRANSLATE_NOOP("Worksheet", "Name:"));
        const QString date = shownText(QT_TRANSLATE_NOOP("Worksheet", "Date:"));
        const double size = 11;
        const double nameWidth = std::min(advance(name, size) + 4, m_width / 4);
        const double dateWidth = std::min(advance(date, size) + 4, m_width / 4);
        const double dateAt = m_width * 0.64;
        fitted(name, {0, top, nameWidth, 20}, size, false, Qt::AlignLeft | Qt::AlignBottom);
        fitted(date, {dateAt, top, dateWidth, 20}, size, false, Qt::AlignLeft | Qt::AlignBottom);
        m_painter.setPen(QPen(Qt::black, 0.6 * m_unit));
        const double line = top + 18;
        m_painter.drawLine(QPointF(nameWidth + 2, line) * m_unit,
                           QPointF(dateAt - 14, line) * m_unit);
        m_painter.drawLine(QPointF(dateAt + dateWidth + 2, line) * m_unit,
                           QPointF(m_width, line) * m_unit);
        top += 26;
    }
    m_painter.setPen(QPen(Qt::black, 1.0 * m_unit));
    m_painter.drawLine(QPointF(0, top) * m_unit, QPointF(m_width, top) * m_unit);
    return top + 8;
}

// The items in the sheet's order, row by row across the columns, each after its line, or on
// the key after its place.
void Sheet::list(const Content &content, Page page, double top)
{
    const int count = int(content.items.size());
    if (count == 0)
        return;
    const QList<int> places = order(count, page.sheetNumber);
    const double gutter = 14;
    const double height = m_height - top;
    // The columns that give the largest letters, as few as give them: worked out once a
    // printing, the same on every copy.
    auto known = m_measures.layouts.find(top);
    if (known == m_measures.layouts.end()) {
        const QStringList common = typical(content.items);
        Measures::ListLayout best;
        for (int c = 1; c <= std::min(4, count); ++c) {
            const int rows = (count + c - 1) / c;
            const double rowHeight = std::min(height / rows, 30.0);
            double s = std::min(14.0, rowHeight * 0.55);
            const double cell = (m_width - (c - 1) * gutter) / c;
            double longest = 0;
            for (const QString &item : common)
                longest = std::max(longest, advance(item, s));
            const double room = cell - advance(QStringLiteral("0000"), s, true) - 6;
            if (longest > room && longest > 0)
                s = std::max(0.0, s * room / longest);
            if (s > best.size + 0.25)
                best = {c, s};
        }
        known = m_measures.layouts.emplace(top, best).first;
    }
    const int columns = known->second.columns;
    const double size = known->second.size;
    const int rows = (count + columns - 1) / columns;
    const double rowHeight = std::min(height / rows, 30.0);
    const double cell = (m_width - (columns - 1) * gutter) / columns;
    // Letters the size the rows allow: an item too long for them wraps or shrinks on its own.
    const double letters = std::max(size, std::min(7.0, rowHeight * 0.55));
    const double blank = advance(QStringLiteral("0000"), letters, true);
    for (int line = 0; line < count; ++line) {
        const double x = (line % columns) * (cell + gutter);
        const double y = top + (line / columns) * rowHeight;
        const double baseline = y + rowHeight * 0.78;
        m_painter.setPen(QPen(Qt::black, 0.6 * m_unit));
        m_painter.drawLine(QPointF(x, baseline) * m_unit, QPointF(x + blank, baseline) * m_unit);
        if (page.kind == Kind::Key) {
            fitted(QString::number(places[line] + 1), {x, y, blank, rowHeight * 0.78}, letters,
                   true, Qt::AlignHCenter | Qt::AlignBottom);
        }
        fitted(content.items[places[line]], {x + blank + 6, y, cell - blank - 6, rowHeight},
               letters, false, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// The items in the sheet's order on cards of one size, with dashed lines to cut along.
void Sheet::cards(const Content &content, Page page, double top)
{
    const int count = int(content.items.size());
    if (count == 0)
        return;
    const QList<int> places = order(count, page.sheetNumber);
    const double height = m_height - top;
    const double padding = 5;
    // The largest letters at which every item fits its card, words whole: worked out once a
    // printing.
    auto known = m_measures.cards.find(top);
    if (known == m_measures.cards.end()) {
        const QStringList common = typical(content.items);
        const auto lettersFor = [&](double width, double cardHeight) {
            double s = std::min(22.0, cardHeight * 0.45);
            const auto fitsAll = [&] {
                for (const QString &item : common) {
                    for (const QString &word : item.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                        if (advance(word, s) > width)
                            return false;
                    }
                    if (measure(item, s, false, Qt::AlignCenter | Qt::TextWordWrap, width)
                            .height() > cardHeight)
                        return false;
                }
                return true;
            };
            while (s > 4 && !fitsAll())
                s *= 0.92;
            return s;
        };
        Measures::ListLayout best;
        for (int c = 1; c <= std::min(6, count); ++c) {
            const int rows = (count + c - 1) / c;
            const double cardHeight = std::min(height / rows, 90.0);
            const double s = lettersFor(m_width / c - 2 * padding, cardHeight - 2 * padding);
            if (s > best.size + 0.25)
                best = {c, s};
        }
        known = m_measures.cards.emplace(top, best).first;
    }
    const int columns = known->second.columns;
    const double size = known->second.size;
    const int rows = (count + columns - 1) / columns;
    const double cardWidth = m_width / columns;
    const double cardHeight = std::min(height / rows, 90.0);
    for (int line = 0; line < count; ++line) {
        const QRectF card((line % columns) * cardWidth, top + (line / columns) * cardHeight,
                          cardWidth, cardHeight);
        fitted(content.items[places[line]], card.adjusted(padding, padding, -padding, -padding),
               size, false, Qt::AlignCenter, true);
    }
    // The lines to cut along: around every card, the outer ones included.
    QPen cut(Qt::black, 0.5 * m_unit, Qt::DashLine);
    cut.setDashPattern({8, 6});
    m_painter.setPen(cut);
    const auto inRow = [&](int row) { return std::clamp(count - row * columns, 0, columns); };
    const auto inColumn = [&](int column) { return (count - column + columns - 1) / columns; };
    for (int r = 0; r <= rows; ++r) {
        const int across = std::max(r > 0 ? inRow(r - 1) : 0, inRow(r));
        const double y = top + r * cardHeight;
        m_painter.drawLine(QPointF(0, y) * m_unit, QPointF(across * cardWidth, y) * m_unit);
    }
    for (int c = 0; c <= columns; ++c) {
        const int down = std::max(c > 0 ? inColumn(c - 1) : 0, c < columns ? inColumn(c) : 0);
        const double x = c * cardWidth;
        m_painter.drawLine(QPointF(x, top) * m_unit, QPointF(x, top + down * cardHeight) * m_unit);
    }
}

void Sheet::draw(const Content &content, Page page)
{
    m_painter.save();
    m_painter.setClipRect(QRectF(0, 0, m_device.width(), m_device.height()));
    m_painter.setPen(Qt::black);
    const double top = header(content, page);
    if (page.kind == Kind::Cards)
        cards(content, page, top);
    else
        list(content, page, top);
    m_painter.restore();
}

} // namespace

QList<int> order(int count, int sheetNumber)
{
    QList<int> places(std::max(0, count));
    std::iota(places.begin(), places.end(), 0);
    quint64 state = (quint64(quint32(sheetNumber)) << 32) ^ quint64(quint32(count));
    for (int i = count - 1; i > 0; --i)
        std::swap(places[i], places[int(nextRandom(state) % quint64(i + 1))]);
    if (count > 1 && std::is_sorted(places.begin(), places.end()))
        std::rotate(places.begin(), places.begin() + 1, places.end());
    return places;
}

QList<int> sheetNumbers(int first, int copies)
{
    QList<int> numbers;
    int number = std::clamp(first, FirstNumber, LastNumber);
    for (int i = 0; i < copies; ++i) {
        numbers.append(number);
        number = number == LastNumber ? FirstNumber : number + 1;
    }
    return numbers;
}

QList<Page> pages(Kind kind, int first, int copies, bool keys)
{
    QList<Page> all;
    for (int number : sheetNumbers(first, copies)) {
        all.append({kind, number});
        if (keys && kind != Kind::Key)
            all.append({Kind::Key, number});
    }
    return all;
}

QPageSize::PageSizeId defaultPaper()
{
    // The paper follows the country of the desktop's paper setting, else of its locale.
    QLocale locale = QLocale::system();
    for (const char *variable : {"LC_ALL", "LC_PAPER"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty() && value != "C" && value != "POSIX") {
            locale = QLocale(QString::fromLocal8Bit(value.split('.').constFirst()));
            break;
        }
    }
    using T = QLocale::Territory;
    static constexpr T letterCountries[] = {
        T::UnitedStates,      T::Canada,     T::Mexico,    T::Philippines, T::Chile,  T::Colombia,
        T::Venezuela,         T::PuertoRico, T::CostaRica, T::Guatemala,   T::Panama, T::ElSalvador,
        T::DominicanRepublic,
    };
    return std::find(std::begin(letterCountries), std::end(letterCountries), locale.territory()) !=
                   std::end(letterCountries)
               ? QPageSize::Letter
               : QPageSize::A4;
}

void setPaper(QPagedPaintDevice &device, QPageSize::PageSizeId paper)
{
    const double m = MarginMillimetres;
    device.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                                     QPageLayout::Millimeter));
}

bool print(QPagedPaintDevice &device, const Content &content, const QList<Page> &pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    Measures measures;
    bool first = true;
    for (const Page &page : pages) {
        if (!first && !device.newPage()) {
            painter.end();
            return false;
        }
        first = false;
        Sheet(painter, device, measures).draw(content, page);
    }
    return painter.end();
}

Refusal targetRefusal(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? Refusal::None : refusalFor(errno);
    return S_ISREG(st.st_mode) ? Refusal::None : Refusal::NotAFile;
}

Outcome savePdf(const QString &path, QPageSize::PageSizeId paper, const Content &content,
                const QList<Page> &pages)
{
    if (const Refusal why = targetRefusal(path); why != Refusal::None)
        return Outcome::refused(why);
    StagedFile file(path);
    if (file.ok()) {
        QPdfWriter writer(file.device());
        writer.setCreator(QLatin1String(Product::Name));
        writer.setTitle(content.title);
        setPaper(writer, paper);
        if (!print(writer, content, pages))
            file.fail();
    }
    return file.commit();
}

QString sheetLabel(int sheetNumber)
{
    return shownText(QT_TRANSLATE_NOOP("Worksheet", "Sheet %1")).arg(sheetNumber);
}

} // namespace Worksheet
