// Worksheets on paper against a bare QPdfWriter: a PDF of 30 copies of a sheet of 66 items, each
// with its answer key and its cards (90 pages), made by Worksheet::savePdf, over a QPdfWriter
// that writes the same texts (title, sheet number, instruction, every item, and every place on
// the keys) in the same font on the same pages at fixed places, nothing measured, with a line
// beside each item as the blanks and the cards' edges are. Run after run
// in turn; each figure the median of RUNS on a processor (this thread's time) and on the clock,
// and the ratio the median of the per-run ratios.
//   bench_worksheet [RUNS]
#include "worksheets/Worksheet.h"

#include "kit/Fonts.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// A teacher's list of 66, of items as long as lists' items run.
Worksheet::Content content()
{
    Worksheet::Content c{QStringLiteral("Kings of Israel and Judah, in order"), {}};
    for (int i = 1; i <= 66; ++i) {
        QString item = QStringLiteral("King %1").arg(i);
        if (i % 3 == 0)
            item += QStringLiteral(" son of Jehoshaphat");
        if (i % 7 == 0)
            item += QStringLiteral(" of the house of David");
        c.items.append(item.left(40));
    }
    return c;
}

QList<Worksheet::Page> pages()
{
    QList<Worksheet::Page> all;
    for (int n : Worksheet::sheetNumbers(100, 30)) {
        all.append({Worksheet::Kind::Sheet, n});
        all.append({Worksheet::Kind::Key, n});
        all.append({Worksheet::Kind::Cards, n});
    }
    return all;
}

// The same texts on the same pages, at places fixed in advance, in one font size a kind.
qint64 bare(const Worksheet::Content &c, const QList<Worksheet::Page> &pages)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    Worksheet::setPaper(writer, QPageSize::A4);
    QPainter painter(&writer);
    const double unit = writer.logicalDpiY() / 72.0;
    QFont font = Fonts::font("Arial", 10);
    bool first = true;
    for (const Worksheet::Page &page : pages) {
        if (!first)
            writer.newPage();
        first = false;
        font.setPointSizeF(16);
        painter.setFont(font);
        painter.drawText(QPointF(0, 16 * unit), c.title);
        painter.drawText(QPointF(400 * unit, 16 * unit), Worksheet::sheetLabel(page.sheetNumber));
        font.setPointSizeF(10);
        painter.setFont(font);
        painter.drawText(QPointF(0, 40 * unit),
                         QStringLiteral("On the line before each item, write its place."));
        painter.drawLine(QPointF(0, 60 * unit), QPointF(500 * unit, 60 * unit));
        const QList<int> places = Worksheet::order(int(c.items.size()), page.sheetNumber);
        for (int line = 0; line < c.items.size(); ++line) {
            const QPointF at((line % 3) * 170 * unit, (80 + (line / 3) * 30) * unit);
            // The blank to write in, or a card's edge.
            painter.drawLine(at, at + QPointF(26 * unit, 0));
            if (page.kind == Worksheet::Kind::Key)
                painter.drawText(at, QString::number(places[line] + 1));
            painter.drawText(at + QPointF(30 * unit, 0), c.items[places[line]]);
        }
    }
    painter.end();
    return out.size();
}

qint64 ours(const Worksheet::Content &c, const QList<Worksheet::Page> &pages)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    Worksheet::setPaper(writer, QPageSize::A4);
    Worksheet::print(writer, c, pages);
    return out.size();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const Worksheet::Content c = content();
    const QList<Worksheet::Page> all = pages();
    // One untimed run each: fonts found and loaded.
    bare(c, all);
    ours(c, all);
    QList<double> oursCpu, bareCpu, oursWall, bareWall, cpuRatio, wallRatio;
    qint64 oursBytes = 0, bareBytes = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer clock;
        double cpu = cpuMs();
        clock.start();
        oursBytes = ours(c, all);
        const double oc = cpuMs() - cpu, ow = clock.nsecsElapsed() / 1e6;
        cpu = cpuMs();
        clock.restart();
        bareBytes = bare(c, all);
        const double bc = cpuMs() - cpu, bw = clock.nsecsElapsed() / 1e6;
        oursCpu << oc;
        bareCpu << bc;
        oursWall << ow;
        bareWall << bw;
        cpuRatio << oc / bc;
        wallRatio << ow / bw;
    }
    std::printf(
        "| figure | Quorvane | bare QPdfWriter | ratio | goal | |\n|---|---|---|---|---|---|\n");
    const double cr = median(cpuRatio);
    std::printf("| 90 pages (30 sheets, keys, cards of 66 items), processor | %.1f ms | %.1f ms | "
                "%.2f | <= 1.50 | %s |\n",
                median(oursCpu), median(bareCpu), cr, cr <= 1.5 ? "met" : "MISSED");
    std::printf("| the same, on the clock | %.1f ms | %.1f ms | %.2f |  |  |\n", median(oursWall),
                median(bareWall), median(wallRatio));
    std::printf("| PDF size | %.0f KB | %.0f KB |  |  |  |\n", oursBytes / 1024.0,
                bareBytes / 1024.0);
    std::printf("\nMedians of %d runs; each ratio is the median of the per-run ratios.\n", runs);
    return 0;
}
