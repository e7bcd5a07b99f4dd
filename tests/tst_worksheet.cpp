/*
 * Tests the worksheet feature by what lands on paper. Sheets, keys and cards are written to PDF
 * through Worksheet::savePdf or a QPrinter, then read back with the external pdftotext and
 * pdftoppm tools. pageTexts and pageWords turn a PDF into per-page text or word boxes. linesOf
 * matches those words back onto the list's items to recover the printed order and any numbers
 * before the items. marginsAreBlank rasterises a page and wordsStayApart checks word boxes, both
 * against Worksheet::MarginMillimetres. The window tests drive frmWorksheet and frmMain through
 * their widgets, with onModal handlers set up before the click that opens each dialog.
 */
#include "TestSupport.h"
#include "app/Language.h"
#include "app/frmMain.h"
#include "kit/Fonts.h"
#include "lists/ListStore.h"
#include "quiz/Catalogue.h"
#include "worksheets/Worksheet.h"
#include "worksheets/frmWorksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/stat.h>
#include <unistd.h>

using Worksheet::Content;
using Worksheet::Kind;
using Worksheet::Page;

// Registers Kind as a metatype so that eachKindFitsOnePage_data can add it as a column with
// QTest::addColumn<Kind> and eachKindFitsOnePage can read it back with QFETCH.
Q_DECLARE_METATYPE(Worksheet::Kind)

namespace {

// Builds what a topic puts on paper: its shown title, and each item passed through
// Catalogue::shownItem in the topic's own order. That order is the one a key's places count from,
// starting at 1.
Content topicContent(Catalogue::TopicId id)
{
    const Catalogue::Topic &topic = Catalogue::topic(id);
    Content content{Catalogue::shown(topic.title), {}};
    for (const char *item : topic.items)
        content.items.append(Catalogue::shownItem(topic, QString::fromUtf8(item)));
    return content;
}

// A teacher's list of 66, some items far longer than any topic's.
Content longList()
{
    Content content{QStringLiteral("Kings of Israel and Judah, with the prophets of their days"),
                    {}};
    // Items are named Entry1 to Entry66 so that each is distinct; the suffixes below make some of
    // them wrap.
    for (int i = 1; i <= 66; ++i) {
        QString item = QStringLiteral("Entry%1").arg(i);
        // Every fifth item gets one phrase and every eleventh another, so Entry55 carries both and
        // is the longest of the list.
        if (i % 5 == 0)
            item += QStringLiteral(" in the days of the kings");
        if (i % 11 == 0)
            item += QStringLiteral(" when the prophets spoke to the people of the land again");
        content.items.append(item);
    }
    return content;
}

QStringList words(const QString &text)
{
    // The pattern is static so it is compiled once. Splitting on any run of whitespace with
    // SkipEmptyParts makes line breaks and wrapping from pdftotext compare equal to the single
    // spaces inside an item.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.split(space, Qt::SkipEmptyParts);
}

// Runs an external tool and returns its standard output, blocking until it ends.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that does not end within a minute, or ends with a non-zero code, gives an empty
    // array. Callers then see a PDF with no pages or no words rather than an error, so their size
    // checks fail.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// The text of each page, as pdftotext gives it in `mode` ("-layout", "-raw").
QStringList pageTexts(const QString &pdf, const QString &mode)
{
    // pdftotext ends each page with a form feed, so splitting on it leaves an empty piece after
    // the last page. For example, two pages give "A\fB\f", which splits into A, B and an empty
    // third piece that the next check drops.
    QStringList pages = QString::fromUtf8(run(QStringLiteral("pdftotext"),
                                              {mode, QStringLiteral("-enc"),
                                               QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}))
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

struct Word
{
    QString text;
    QRectF box; // in points, from the top left of the paper
};

// One page as pdftotext -bbox reports it: its size in points and its words in the order the tool
// lists them.
struct PageWords
{
    QSizeF size;
    QList<Word> words;
};

// Reads the XHTML that pdftotext -bbox writes. Each page element starts a new entry with its width
// and height. Each word element adds its text and the box between its min and max corners to the
// latest page. A word met before any page is ignored.
QList<PageWords> pageWords(const QString &pdf)
{
    QList<PageWords> pages;
    QXmlStreamReader xml(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            pages.append({QSizeF(a.value("width").toDouble(), a.value("height").toDouble()), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QRectF box(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                             QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
            // readElementText consumes the word up to its end element, so the loop carries on with
            // the next element.
            pages.last().words.append({xml.readElementText(), box});
        }
    }
    return pages;
}

// The items of a page in the order they stand, each with the number before it on a key:
// read from the page's words by the items the sheet may hold.
struct Line
{
    // Stays 0 when lines are read without numbers, as on a sheet or cards.
    int number = 0;
    QString item;
    // The defaulted comparison lets whole lists of lines be compared, as when each copy's shuffle
    // is checked to differ.
    bool operator==(const Line &) const = default;
};

// Greedy scan from left to right. At each word, when numbered, that word must parse as an integer
// or it is skipped. The following words must then spell out an item; among the items that match,
// the one with the most words wins, so an item whose words begin another's cannot cut the longer
// one short. For example, with words 12 Ruth Esther, items Ruth and Esther, and numbered set, the
// result is {12, Ruth}; Esther has no number before it and is skipped.
QList<Line> linesOf(const QStringList &pageWords, const QStringList &items, bool numbered)
{
    QList<QStringList> itemWords;
    for (const QString &item : items)
        itemWords.append(words(item));
    QList<Line> lines;
    for (qsizetype at = 0; at < pageWords.size();) {
        qsizetype from = at;
        int number = 0;
        if (numbered) {
            bool ok = false;
            number = pageWords[at].toInt(&ok);
            if (!ok) {
                ++at;
                continue;
            }
            ++from;
        }
        qsizetype best = -1;
        for (qsizetype i = 0; i < items.size(); ++i) {
            // mid returns fewer words near the end of the page, so an item longer than what is
            // left cannot match there.
            if (pageWords.mid(from, itemWords[i].size()) == itemWords[i] &&
                (best < 0 || itemWords[i].size() > itemWords[best].size()))
                best = i;
        }
        if (best < 0) {
            ++at;
            continue;
        }
        lines.append({number, items[best]});
        // After a match the scan jumps past the item's words. Without a match it moves on by one
        // word.
        at = from + itemWords[best].size();
    }
    return lines;
}

// 72 points to the inch over 25.4 millimetres to the inch, about 2.835 points a millimetre.
constexpr double PointsPerMillimetre = 72 / 25.4;

} // namespace

// Each private slot is one test. The helpers above the slots share the one temporary folder, and
// every PDF and page image is written there.
class TestWorksheet : public QObject
{
    Q_OBJECT
    TestEnvironment env;
    // Removed with all its files when the test ends, unless the keep-sheets variable asks
    // otherwise in initTestCase.
    QTemporaryDir folder;

    QString pdf(const Content &content, const QList<Page> &pages,
                QPageSize::PageSizeId paper = QPageSize::A4)
    {
        // The static counter gives every call its own file, sheet1.pdf, sheet2.pdf and so on, so
        // no test overwrites a sheet another still reads. A refused save returns an empty path,
        // which callers check or which pdftotext turns into no pages.
        static int made = 0;
        const QString path = folder.filePath(QStringLiteral("sheet%1.pdf").arg(++made));
        const Outcome saved = Worksheet::savePdf(path, paper, content, pages);
        return saved.refused() ? QString() : path;
    }

    // Every mark of the page lies inside its margins, and something is drawn there.
    void marginsAreBlank(const QString &file, int page)
    {
        const QString prefix = folder.filePath(QStringLiteral("page"));
        const QString number = QString::number(page);
        // Renders only the given page, at 50 dots per inch in grey. -singlefile writes prefix.pgm
        // with no page suffix, and each call overwrites the image of the one before.
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"),
             QStringLiteral("-f"), number, QStringLiteral("-l"), number,
             QStringLiteral("-singlefile"), file, prefix});
        const QImage image(prefix + QStringLiteral(".pgm"));
        QVERIFY(!image.isNull());
        // The margin converted to pixels at 50 dots per inch, less one millimetre of tolerance. A
        // millimetre is about 1.97 pixels here, so ink may come about two pixels nearer the edge
        // than the true margin.
        const int margin = int((Worksheet::MarginMillimetres - 1) / 25.4 * 50);
        const QRect inside = image.rect().adjusted(margin, margin, -margin, -margin);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Pixels lighter than 240 out of 255 count as paper, so faint edge smoothing near
                // white is not taken for ink.
                const bool dark = qGray(image.pixel(x, y)) < 240;
                if (!dark)
                    continue;
                QVERIFY2(inside.contains(x, y), qPrintable(QStringLiteral("ink at %1,%2 of %3x%4")
                                                               .arg(x)
                                                               .arg(y)
                                                               .arg(image.width())
                                                               .arg(image.height())));
                ++inked;
            }
        }
        // At least 501 dark pixels must be found, so a blank page fails even though nothing lies
        // outside the margins.
        QVERIFY(inked > 500);
    }

    // The words of each page inside the margins, none over another.
    void wordsStayApart(const QList<PageWords> &pages)
    {
        // The margin in points, less half a point, allows for rounding in the boxes pdftotext
        // reports.
        const double m = Worksheet::MarginMillimetres * PointsPerMillimetre - 0.5;
        for (const PageWords &page : pages) {
            const QRectF inside(m, m, page.size.width() - 2 * m, page.size.height() - 2 * m);
            for (qsizetype i = 0; i < page.words.size(); ++i) {
                const Word &w = page.words[i];
                QVERIFY2(inside.contains(w.box), qPrintable(w.text));
                for (qsizetype j = i + 1; j < page.words.size(); ++j) {
                    const QRectF both = w.box.intersected(page.words[j].box);
                    // Two words clash only if their boxes share at least half a point of width and
                    // a point and a half of height. Boxes that merely touch, or graze the line
                    // above or below, pass.
                    QVERIFY2(both.width() < 0.5 || both.height() < 1.5,
                             qPrintable(w.text + QStringLiteral(" over ") + page.words[j].text));
                }
            }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Without both tools no sheet can be read back, so the whole test is skipped rather than
        // failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftotext and pdftoppm (Debian poppler-utils) are needed to read the sheets");
        QVERIFY(folder.isValid());
        // The sheets stay for a person to look at.
        if (qEnvironmentVariableIsSet("QUORVANE_KEEP_SHEETS")) {
            // The folder is kept on disk after the run so that the sheets can be looked at.
            folder.setAutoRemove(false);
            qInfo("The sheets are kept in %s", qPrintable(folder.path()));
        }
    }

    // Each test starts from a reset environment.
    void init() { env.reset(); }
    // Some tests install other languages. Putting English back keeps the English texts that later
    // tests compare against.
    void cleanup() { Language::install(QStringLiteral("en")); }

    // The shuffle of a number stays what it was, so that a key printed by a later version of
    // the program still fits a sheet printed today.
    void aSheetNumberAlwaysGivesTheSameShuffle()
    {
        // Fixed expectations pin the shuffle for two known counts and numbers; any change to the
        // algorithm fails here.
        QCOMPARE(Worksheet::order(5, 1), QList<int>({2, 4, 1, 0, 3}));
        QCOMPARE(Worksheet::order(27, 4711),
                 QList<int>({12, 6, 20, 17, 0,  4,  8,  18, 16, 10, 21, 25, 22, 26,
                             23, 5, 7,  1,  14, 24, 15, 2,  11, 3,  13, 9,  19}));
        QCOMPARE(Worksheet::order(5, 1), Worksheet::order(5, 1));
        QVERIFY(Worksheet::order(27, 1) != Worksheet::order(27, 2));
    }

    // For any count and number: every place once, never the right order itself.
    void everyShuffleIsAShuffle()
    {
        // A fixed seed makes the 5000 cases the same on every run. bounded excludes its upper end,
        // so counts run from 2 to 66 and numbers over the whole allowed range.
        QRandomGenerator random(27);
        for (int i = 0; i < 5000; ++i) {
            const int count = int(random.bounded(2, 67));
            const int number =
                int(random.bounded(Worksheet::FirstNumber, Worksheet::LastNumber + 1));
            QList<int> places = Worksheet::order(count, number);
            // Unsorted means the shuffle is never the identity. After sorting, places must read 0,
            // 1, ..., count-1, which proves each place comes exactly once.
            QVERIFY(!std::is_sorted(places.begin(), places.end()));
            std::sort(places.begin(), places.end());
            for (int p = 0; p < count; ++p)
                QCOMPARE(places[p], p);
        }
    }

    void copiesFollowOneAnotherWithTheirKeys()
    {
        // Three copies from 9998 are expected as 9998, 9999, 1: numbers run past 9999 back to 1.
        QCOMPARE(Worksheet::sheetNumbers(9998, 3), QList<int>({9998, 9999, 1}));
        // With keys asked for, each sheet is followed by its own key before the next copy.
        QCOMPARE(
            Worksheet::pages(Kind::Sheet, 41, 2, true),
            QList<Page>({{Kind::Sheet, 41}, {Kind::Key, 41}, {Kind::Sheet, 42}, {Kind::Key, 42}}));
        // Printing keys gives only keys, one per copy, even with keys asked for.
        QCOMPARE(Worksheet::pages(Kind::Key, 41, 2, true),
                 QList<Page>({{Kind::Key, 41}, {Kind::Key, 42}}));
    }

    // Five languages, three kinds, three lists and two papers. English and German keep all 18 of
    // their rows each; the other three languages keep only the Old Testament key on both papers.
    // That gives 36 + 6 = 42 rows.
    void eachKindFitsOnePage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("list"); // a topic, or -1 for the teacher's list of 66
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        const std::pair<const char *, Kind> kinds[] = {
            {"sheet", Kind::Sheet}, {"key", Kind::Key}, {"cards", Kind::Cards}};
        const std::pair<const char *, int> lists[] = {
            {"NT Books", int(Catalogue::TopicId::NtBooks)},
            {"OT Books", int(Catalogue::TopicId::OtBooks)},
            {"66", -1}};
        for (const char *language : {"en", "de", "es", "pt_BR", "fr"}) {
            for (auto [kindName, kind] : kinds) {
                for (auto [listName, list] : lists) {
                    for (auto [paperName, paper] :
                         {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}}) {
                        // Every kind in English and German; one in the other languages.
                        const bool main =
                            QByteArray(language) == "en" || QByteArray(language) == "de";
                        if (!main &&
                            (kind != Kind::Key || list != int(Catalogue::TopicId::OtBooks)))
                            continue;
                        QTest::addRow("%s %s %s %s", language, kindName, listName, paperName)
                            << QString::fromLatin1(language) << list << kind << paper;
                    }
                }
            }
        }
    }

    // One page a sheet, every item on it once and in the sheet's order, the number on it, the
    // sheet's own texts in the language, and nothing beyond the margins or over anything else.
    void eachKindFitsOnePage()
    {
        QFETCH(QString, language);
        QFETCH(int, list);
        QFETCH(Kind, kind);
        QFETCH(QPageSize::PageSizeId, paper);
        Language::install(language);
        const Content content = list < 0 ? longList() : topicContent(Catalogue::TopicId(list));
        const int number = 4711;
        const QString file = pdf(content, {{kind, number}}, paper);
        QVERIFY(!file.isEmpty());

        // -layout keeps the page's arrangement, and one form-feed piece means exactly one page was
        // written.
        const QStringList layout = pageTexts(file, QStringLiteral("-layout"));
        QCOMPARE(layout.size(), 1);
        QVERIFY(layout[0].contains(Worksheet::sheetLabel(number)));
        // In any other language the English word must be gone, so a missing translation fails.
        if (language != QLatin1String("en"))
            QVERIFY2(!layout[0].contains(QLatin1String("Sheet ")), qPrintable(layout[0]));
        if (kind == Kind::Sheet) {
            QVERIFY(layout[0].contains(QCoreApplication::translate("Worksheet", "Name:")));
            QVERIFY(layout[0].contains(QCoreApplication::translate("Worksheet", "Date:")));
        }

        // The page ends with the items, in the sheet's order; on the key each after its place.
        const QStringList raw = words(pageTexts(file, QStringLiteral("-raw")).value(0));
        QStringList expected;
        const QList<int> places = Worksheet::order(int(content.items.size()), number);
        for (int place : places) {
            if (kind == Kind::Key)
                expected << QString::number(place + 1);
            expected << words(content.items[place]);
        }
        QCOMPARE(raw.mid(raw.size() - expected.size()), expected);
        // The number of lines read back must equal the number of items. On a key, each line needs
        // its number before it.
        const QList<Line> lines = linesOf(raw, content.items, kind == Kind::Key);
        QCOMPARE(lines.size(), content.items.size());

        marginsAreBlank(file, 1);
        // Portrait, of the paper asked for.
        const QList<PageWords> boxes = pageWords(file);
        wordsStayApart(boxes);
        // Width and height are compared without swapping, so a landscape page fails; one point of
        // tolerance allows for rounding.
        const QSizeF size = QPageSize(paper).size(QPageSize::Point);
        QVERIFY(qAbs(boxes.value(0).size.width() - size.width()) < 1);
        QVERIFY(qAbs(boxes.value(0).size.height() - size.height()) < 1);
    }

    // Read back from paper alone: each key lists its own sheet's items in that sheet's order,
    // each with its right place, and carries the sheet's number.
    void eachKeyIsThatOfItsSheet()
    {
        for (const char *language : {"en", "de"}) {
            Language::install(QString::fromLatin1(language));
            const Content content = topicContent(Catalogue::TopicId::OtBooks);
            // Three copies from 9998 with keys give six pages: sheet, key, sheet, key, sheet, key.
            const QString file =
                pdf(content, Worksheet::pages(Kind::Sheet, 9998, 3, true), QPageSize::Letter);
            const QStringList raw = pageTexts(file, QStringLiteral("-raw"));
            QCOMPARE(raw.size(), 6);
            QList<QList<Line>> sheets;
            for (int copy = 0; copy < 3; ++copy) {
                const QString label = Worksheet::sheetLabel(QList<int>{9998, 9999, 1}[copy]);
                // The label must be followed by a break or a space, so that the label of sheet 1
                // is not found at the start of a longer number.
                QVERIFY(raw[2 * copy].contains(label + QLatin1Char('\n')) ||
                        raw[2 * copy].contains(label + QLatin1Char(' ')));
                QVERIFY(raw[2 * copy + 1].contains(label));
                const QList<Line> sheet = linesOf(words(raw[2 * copy]), content.items, false);
                const QList<Line> key = linesOf(words(raw[2 * copy + 1]), content.items, true);
                // The Old Testament topic has 39 items, so every one of them must be read from
                // both pages.
                QCOMPARE(sheet.size(), 39);
                QCOMPARE(key.size(), 39);
                for (int i = 0; i < 39; ++i) {
                    QCOMPARE(key[i].item, sheet[i].item);
                    // Each key's number is the item's place in the topic's own order, counted from
                    // 1.
                    QCOMPARE(key[i].number, int(content.items.indexOf(key[i].item)) + 1);
                }
                sheets.append(sheet);
            }
            // Each copy its own shuffle.
            QVERIFY(sheets[0] != sheets[1] && sheets[1] != sheets[2]);
        }
    }

    // Generated lists and numbers: the key read from paper is the true order of the sheet
    // read from paper.
    void generatedKeysAreTheTrueOrder()
    {
        // A fixed seed repeats the same twelve lists on every run.
        QRandomGenerator random(66);
        for (int round = 0; round < 12; ++round) {
            Content content{QStringLiteral("List %1").arg(round), {}};
            const int count = int(random.bounded(3, 67));
            for (int i = 0; i < count; ++i) {
                QString item;
                const int length = int(random.bounded(1, 4));
                for (int w = 0; w < length; ++w)
                    item += (w ? QStringLiteral(" ") : QString()) +
                            QStringLiteral("w%1x%2").arg(i).arg(random.bounded(1000));
                content.items.append(item);
            }
            const int number =
                int(random.bounded(Worksheet::FirstNumber, Worksheet::LastNumber + 1));
            const QString file = pdf(content, {{Kind::Sheet, number}, {Kind::Key, number}});
            const QStringList raw = pageTexts(file, QStringLiteral("-raw"));
            QCOMPARE(raw.size(), 2);
            const QList<Line> sheet = linesOf(words(raw[0]), content.items, false);
            const QList<Line> key = linesOf(words(raw[1]), content.items, true);
            QCOMPARE(sheet.size(), count);
            QCOMPARE(key.size(), count);
            // The model: the sheet's items put back in order by the key's numbers.
            QStringList model(count);
            // model starts as count empty strings. Each key number fills one slot, and the check
            // before it rejects a number used twice, so the result is the list put back in its
            // true order.
            for (int i = 0; i < count; ++i) {
                QCOMPARE(key[i].item, sheet[i].item);
                QVERIFY(key[i].number >= 1 && key[i].number <= count);
                QVERIFY(model[key[i].number - 1].isEmpty());
                model[key[i].number - 1] = key[i].item;
            }
            QCOMPARE(model, content.items);
        }
    }

    // A printer given a PDF file draws the very sheet Save as PDF writes, inside its margins.
    void aPrinterPrintsTheSameSheet()
    {
        const Content content = topicContent(Catalogue::TopicId::NtEvents);
        const QList<Page> pages = Worksheet::pages(Kind::Cards, 12, 1, true);
        // A high-resolution printer writing to a PDF file stands in for a real printer, so its
        // output can be read back like a saved sheet.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
        printer.setOutputFileName(printed);
        Worksheet::setPaper(printer, QPageSize::Letter);
        QVERIFY(Worksheet::print(printer, content, pages));
        const QString saved = pdf(content, pages, QPageSize::Letter);
        // The raw text of every page must match between the printed and the saved file.
        QCOMPARE(pageTexts(printed, QStringLiteral("-raw")),
                 pageTexts(saved, QStringLiteral("-raw")));
        // Only the first two pages are checked for ink inside the margins.
        marginsAreBlank(printed, 1);
        marginsAreBlank(printed, 2);
    }

    // An item longer than a line wraps inside its own place and stays whole.
    void aVeryLongItemWrapsInItsPlace()
    {
        Content content = longList();
        // Item 8 becomes 48 words, far longer than a line, so it has to wrap in its place.
        content.items[7] = QStringLiteral("a very long item ").repeated(12).trimmed();
        for (Kind kind : {Kind::Sheet, Kind::Key, Kind::Cards}) {
            const QString file = pdf(content, {{kind, 5}});
            QCOMPARE(pageTexts(file, QStringLiteral("-layout")).size(), 1);
            // The count of lines read back must still equal the count of items, so the wrapped
            // item stays whole and does not swallow its neighbours.
            QCOMPARE(linesOf(words(pageTexts(file, QStringLiteral("-raw")).value(0)), content.items,
                             kind == Kind::Key)
                         .size(),
                     content.items.size());
            marginsAreBlank(file, 1);
            wordsStayApart(pageWords(file));
        }
    }

    void savingRefusesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link") << "link";
        QTest::newRow("device") << "device";
        QTest::newRow("folder") << "folder";
        QTest::newRow("missing folder") << "missing folder";
    }

    // Nothing is written through a link, into a pipe or a device, and nothing waits.
    void savingRefusesWhatIsNotAFile()
    {
        QFETCH(QString, what);
        // Each row puts a different obstacle at the path: a pipe, a link to a file holding "kept",
        // or a folder. The device and missing-folder rows use another path instead.
        const QString path = folder.filePath(what + QStringLiteral(".pdf"));
        const QString target = folder.filePath(QStringLiteral("target-") + what);
        QString at = path;
        if (what == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (what == QLatin1String("link")) {
            QVERIFY(writeFile(target, "kept"));
            QCOMPARE(::symlink(QFile::encodeName(target).constData(),
                               QFile::encodeName(path).constData()),
                     0);
        }
        if (what == QLatin1String("device"))
            at = QStringLiteral("/dev/null");
        if (what == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        if (what == QLatin1String("missing folder"))
            at = folder.filePath(QStringLiteral("nowhere/sheet.pdf"));
        const Outcome saved = Worksheet::savePdf(
            at, QPageSize::A4, topicContent(Catalogue::TopicId::NtBooks), {{Kind::Sheet, 1}});
        QVERIFY(saved.refused());
        if (what != QLatin1String("missing folder"))
            QCOMPARE(saved.why, Refusal::NotAFile);
        struct stat st;
        // The pipe must still be there afterwards, and the refusal must have come without waiting
        // for a reader on it.
        if (what == QLatin1String("pipe")) {
            QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
            QVERIFY(S_ISFIFO(st.st_mode));
        }
        if (what == QLatin1String("link")) {
            // The link's target keeps its content, and the link itself is still a link.
            QCOMPARE(readFile(target), QByteArray("kept"));
            QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
            QVERIFY(S_ISLNK(st.st_mode));
        }
        // No file named after the target with a further suffix may be left behind, hidden ones
        // included.
        QCOMPARE(
            QDir(folder.path()).entryList({QStringLiteral("*.pdf.*")}, QDir::Files | QDir::Hidden),
            QStringList());
    }

    // The key stands as its sheet does: each item where the sheet has it, in as many columns,
    // its place written on the blank before it; so a teacher marks across and down alike.
    void theKeyIsLaidOutAsItsSheet_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("Old Testament Books (39)") << int(Catalogue::TopicId::OtBooks);
        QTest::newRow("New Testament Books (27)") << int(Catalogue::TopicId::NtBooks);
    }
    void theKeyIsLaidOutAsItsSheet()
    {
        QFETCH(int, topic);
        const Content content = topicContent(Catalogue::TopicId(topic));
        const QList<PageWords> pages =
            pageWords(pdf(content, {{Kind::Sheet, 77}, {Kind::Key, 77}}));
        QCOMPARE(pages.size(), 2);
        const QList<int> places = Worksheet::order(int(content.items.size()), 77);
        // Where each item's longest word starts (not a number, as the key's places are), on the
        // sheet and on the key.
        const auto starts = [&](const PageWords &page) {
            QList<QPointF> at;
            QSet<qsizetype> used;
            // The longest word of each item marks where it starts; with equal lengths the first
            // wins, because the comparison is strict. A word of the page is taken only once, and
            // never more than a point above the word found before it. The search therefore runs
            // across a row and then down, the order the shuffled items are expected in.
            for (int line = 0; line < places.size(); ++line) {
                QString first;
                for (const QString &word : content.items[places[line]].split(u' '))
                    first = word.size() > first.size() ? word : first;
                for (qsizetype w = 0; w < page.words.size(); ++w) {
                    if (page.words[w].text == first && !used.contains(w) &&
                        (at.isEmpty() || page.words[w].box.top() >= at.last().y() - 1)) {
                        used.insert(w);
                        at.append(page.words[w].box.topLeft());
                        break;
                    }
                }
            }
            return at;
        };
        const QList<QPointF> sheet = starts(pages[0]);
        const QList<QPointF> key = starts(pages[1]);
        QCOMPARE(sheet.size(), places.size());
        QCOMPARE(key.size(), places.size());
        QSet<int> columns;
        for (qsizetype i = 0; i < sheet.size(); ++i) {
            // Each item must start within one point of the same spot on the sheet and on the key.
            QVERIFY2(qAbs(sheet[i].x() - key[i].x()) < 1 && qAbs(sheet[i].y() - key[i].y()) < 1,
                     qPrintable(content.items[places[i]]));
            columns.insert(qRound(sheet[i].x()));
        }
        // At least two distinct left edges show that the items stand in more than one column.
        QVERIFY(columns.size() >= 2);
        // Every blank of the key holds its number.
        QStringList numbers;
        // Counts the words on the key that are numbers from 1 to the item count. Other numbers may
        // also appear, so the check is at least the count, not equal to it.
        for (const Word &word : pages[1].words) {
            bool isNumber = false;
            const int n = word.text.toInt(&isNumber);
            if (isNumber && n >= 1 && n <= places.size())
                numbers << word.text;
        }
        QVERIFY(numbers.size() >= places.size());
    }

    void theWindowLooksAsTheProgramsDo()
    {
        frmWorksheet w;
        w.Load();
        QCOMPARE(w.windowTitle(), QStringLiteral(" Print Worksheet"));
        // Neither a minimize nor a maximize button is allowed.
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w.client()->font().family(),
                 Fonts::installedFamily(QStringLiteral("MS Sans Serif")));
        QCOMPARE(w.cboTopic->itemText(0), QStringLiteral("Old Testament Books"));
        QCOMPARE(w.cboTopic->itemText(5), QStringLiteral("Life of Christ Events"));
        QCOMPARE(w.spnCopies->minimum(), 1);
        QCOMPARE(w.spnCopies->maximum(), 40);
        // Plain buttons of the program's size, 25 pixels tall as in its other windows.
        for (QPushButton *b : {w.cmdPreview, w.cmdPrint, w.cmdPdf, w.cmdClose}) {
            // Minimum and maximum equal to 25 fix the height exactly.
            QCOMPARE(b->minimumHeight(), 25);
            QCOMPARE(b->maximumHeight(), 25);
        }
        QVERIFY(w.spnNumber->value() >= Worksheet::FirstNumber);
        QVERIFY(w.spnNumber->value() <= Worksheet::LastNumber);
        w.cboTopic->setCurrentIndex(0);
        // Choosing the first topic gives its 39 items under its shown title.
        QCOMPARE(w.content().items.size(), 39);
        QCOMPARE(w.content().title, QStringLiteral("Books of the Old Testament"));
        w.optKey->setChecked(true);
        // Keys only make sense with sheets, so choosing keys disables the keys checkbox; choosing
        // sheets enables it again.
        QVERIFY(!w.chkKeys->isEnabled());
        w.optSheet->setChecked(true);
        QVERIFY(w.chkKeys->isEnabled());
        w.chkKeys->setChecked(true);
        w.spnCopies->setValue(2);
        w.spnNumber->setValue(100);
        // Two copies from 100, with keys, give each sheet and its key in turn.
        QCOMPARE(w.pages(),
                 QList<Page>(
                     {{Kind::Sheet, 100}, {Kind::Key, 100}, {Kind::Sheet, 101}, {Kind::Key, 101}}));
    }

    // Every sample and every list kept goes on paper as a topic does, after the six, by title;
    // the one asked for is chosen.
    void everySampleAndKeptListIsOffered()
    {
        OwnList mine;
        mine.title = QStringLiteral("Kings of Judah");
        mine.instruction = QStringLiteral("Click them in order.");
        for (int i = 1; i <= 66; ++i)
            mine.items << QStringLiteral("King %1 of the house of David").arg(i);
        const Content content{mine.title, mine.items};
        // A saved own list of 66 makes sure at least one kept list is offered besides the samples.
        const ListStore::Result kept = ListStore::save(mine);
        QVERIFY(kept.ok());
        const QList<OwnList> lists = ListStore::samples() + ListStore::own();
        QVERIFY(lists.size() >= 2);
        {
            frmWorksheet w;
            w.Load();
            QCOMPARE(w.cboTopic->currentIndex(), 0);
            // Six topics and one further entry come before the lists, so the lists start at index
            // 7, in the order samples then own lists.
            QCOMPARE(w.cboTopic->count(), 6 + 1 + lists.size());
            for (qsizetype i = 0; i < lists.size(); ++i) {
                QCOMPARE(w.cboTopic->itemText(7 + int(i)), lists[i].title);
                w.cboTopic->setCurrentIndex(7 + int(i));
                QCOMPARE(w.content().title, lists[i].title);
                QCOMPARE(w.content().items, lists[i].items);
            }
        }
        // Opening the window with a list's id chooses that list in place of the first topic.
        frmWorksheet w(nullptr, kept.list.id);
        w.Load();
        QCOMPARE(w.cboTopic->currentText(), content.title);
        QCOMPARE(w.content().items, content.items);
        // Removes the list again so that later tests do not see it.
        QCOMPARE(ListStore::remove(kept.list.id).outcome.refused(), false);
    }

    void theFileMenuOpensIt()
    {
        // main is made on the heap and closed through cmdQuit_Click at the end.
        auto *main = new frmMain;
        main->Show();
        QStringList items;
        for (QAction *a : main->mnuFile->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        const qsizetype at = items.indexOf(QStringLiteral("Print &Worksheet..."));
        QVERIFY(at > 0);
        // The worksheet entry must come right after the own-lists entry and before a separator and
        // Exit.
        QCOMPARE(items.mid(at - 1, 4),
                 QStringList({"Lists of &Your Own...", "Print &Worksheet...", "-", "&Exit"}));
        bool opened = false;
        // The handler must be set up before the trigger, because the modal dialog blocks until it
        // closes.
        onModal<frmWorksheet>([&](frmWorksheet *w) {
            opened = true;
            QVERIFY(w->isModal());
            QCOMPARE(w->parentWidget(), main);
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(QApplication::focusWidget(), w->cboTopic);
            // The keyboard alone: Tab through every control, Esc closes.
            const QList<QWidget *> order = {w->optSheet,  w->chkKeys,  w->spnCopies,
                                            w->spnNumber, w->cboPaper, w->cmdPreview,
                                            w->cmdPrint,  w->cmdPdf,   w->cmdClose};
            // Each Tab must move the focus to the next control in this order, starting from the
            // topic box.
            for (QWidget *next : order) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
            }
            // Escape closes the dialog, which ends the modal loop so that the trigger returns.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        main->mnuWorksheet->trigger();
        QVERIFY(opened);
        main->cmdQuit_Click();
    }

    // The preview is the program's own window: owned, with a close box alone, and the pages
    // drawn in it are the chosen ones.
    void thePreviewShowsTheChosenPages()
    {
        auto *w = new frmWorksheet;
        w->Show();
        w->optCards->setChecked(true);
        w->spnCopies->setValue(3);
        bool opened = false;
        // Three copies of cards, with keys not asked for, must give three pages in the preview.
        onModal<QPrintPreviewDialog>([&](QPrintPreviewDialog *preview) {
            opened = true;
            QCOMPARE(preview->windowTitle(), QStringLiteral(" Print Preview"));
            QCOMPARE(preview->parentWidget(), w);
            QVERIFY(!(preview->windowFlags() &
                      (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QVERIFY(preview->frameGeometry().intersects(w->frameGeometry()));
            const auto *pages = preview->findChild<QPrintPreviewWidget *>();
            QVERIFY(pages);
            QCOMPARE(pages->pageCount(), 3);
            // Rejecting closes the preview and returns control to the click.
            preview->reject();
        });
        w->cmdPreview->click();
        QVERIFY(opened);
        w->cmdClose_Click();
    }

    void saveAsPdfSaysWhatCameOfIt_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a file") << false;
        QTest::newRow("a pipe in its place") << true;
    }

    // Saved, it says so; refused, it says why, and never that it was saved.
    void saveAsPdfSaysWhatCameOfIt()
    {
        QFETCH(bool, pipe);
        const QString path =
            folder.filePath(pipe ? QStringLiteral("class-pipe.pdf") : QStringLiteral("class.pdf"));
        // Removes any file left from an earlier row so that the pipe can be made and the plain
        // save starts fresh.
        QFile::remove(path);
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        auto *w = new frmWorksheet;
        w->Show();
        QStringList seen;
        onModal<QFileDialog>([&](QFileDialog *dialog) {
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            // With overwrite confirmation turned off, no extra question box comes up before the
            // save.
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        if (pipe) {
            // A message box is expected only when the save is refused; a successful save reports
            // in the status label instead.
            onModal<QMessageBox>([&](QMessageBox *box) {
                seen << box->text();
                box->accept();
            });
        }
        w->cmdPdf->click();
        if (pipe) {
            QCOMPARE(seen, QStringList({"The worksheet could not be saved as class-pipe.pdf: "
                                        "something that is not a file is in the place of "
                                        "class-pipe.pdf."}));
            // A refused save leaves the status label empty, so it never claims the sheet was
            // saved.
            QCOMPARE(w->lblStatus->text(), QString());
        } else {
            QCOMPARE(w->lblStatus->text(), QStringLiteral("Saved as class.pdf."));
            // The saved file must begin with the PDF signature.
            QVERIFY(readFile(path).startsWith("%PDF-"));
        }
        w->cmdClose_Click();
    }
};

// Creates the application the widget tests need and runs every private slot in order.
QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
