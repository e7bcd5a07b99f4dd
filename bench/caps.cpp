// The windows that list what is kept, at the most they hold: the lists window with every list
// of one's own the store keeps, and "Who is learning?" with every learner the list reads. Each
// figure is the median of RUNS, from the window's construction to its first paint done, on the
// clock and on a processor (this thread's time, which a loaded machine stretches far less):
// with every list file changed since it was last read (as at the window's first opening in a
// run), and again with the files as they were, still for two seconds.
//   bench_caps [RUNS] [ONLY]   (ONLY: run the figures whose name holds this text)
#include "learners/frmWhoIsLearning.h"
#include "lists/ListFile.h"
#include "lists/ListStore.h"
#include "listwindows/frmLists.h"
#include "settings/LearnerList.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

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

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// `count` lists of `items` items each, written as the store writes them, with `comment` bytes
// of comment lines in each file besides; with `marks`, each letter of an item carries that many
// combining marks (the most a file holds: a grapheme may carry any number).
void makeLists(int count, int items, int itemLength, int comment, int marks = 0)
{
    QDir(ListStore::folder()).removeRecursively();
    QDir().mkpath(ListStore::folder());
    for (int n = 0; n < count; ++n) {
        OwnList list;
        list.title = QStringLiteral("Lista de la clase %1 — Ĳsselmeer").arg(n);
        list.instruction = QStringLiteral("Click the items in the order they come.");
        const QString letter =
            QString(QChar(u'a' + n % 26)) + QString(marks, QChar(0x0301 + n % 8));
        for (int i = 0; i < items; ++i)
            list.items.append(
                QStringLiteral("%1 é %2").arg(i).arg(letter.repeated(itemLength - 6)));
        QByteArray bytes = ListFile::write(list);
        while (bytes.size() > ListFile::MaxBytes) {
            list.items.removeLast();
            bytes = ListFile::write(list);
        }
        while (bytes.size() + 65 <= comment)
            bytes += "# a note the teacher kept beside the list, as long as a line is\n";
        write(QStringLiteral("%1/list-%2.qvlist")
                  .arg(ListStore::folder())
                  .arg(n, 32, 16, QLatin1Char('0')),
              bytes);
    }
}

// Learners.ini with `learners` learners, and `passedOver` entries past them the list skips.
void makeLearners(int learners, int passedOver)
{
    QByteArray text = "[Learners]\nLast=first\n";
    for (int n = 1; n < learners + passedOver; ++n)
        text += QStringLiteral("[Learner %1]\nName=Learner number %2 of the class\n")
                    .arg(n, 32, 16, QLatin1Char('0'))
                    .arg(n)
                    .toUtf8();
    QDir().mkpath(QFileInfo(LearnerList::filePath()).path());
    write(LearnerList::filePath(), text);
}

// Gives every list file a new time, as a save would: the store reads each one again.
void touchLists()
{
    const QDir dir(ListStore::folder());
    for (const QString &name : dir.entryList(QDir::Files))
        ::utimensat(AT_FDCWD, QFile::encodeName(dir.filePath(name)).constData(), nullptr, 0);
}

struct Figure
{
    double wall = 0;
    double cpu = 0;
};

// Made, loaded, shown and painted once; `fresh`: every list file read again each time.
Figure time(int runs, const std::function<Form *()> &make, bool fresh)
{
    QList<double> wall, cpu;
    for (int r = 0; r < runs + 1; ++r) {
        if (fresh)
            touchLists();
        QElapsedTimer clock;
        clock.start();
        const double before = cpuMs();
        Form *form = make();
        form->Load();
        form->show();
        form->repaint();
        QApplication::processEvents();
        const double took = cpuMs() - before;
        const double elapsed = double(clock.nsecsElapsed()) / 1e6;
        form->Unload();
        QApplication::processEvents();
        if (r == 0)
            continue; // the first warms the caches and the fonts
        wall << elapsed;
        cpu << took;
    }
    return {median(wall), median(cpu)};
}

QString only;

void print(const char *what, const Figure &first, const Figure &again)
{
    std::printf("| %s | %.1f ms | %.1f ms | %.1f ms | %.1f ms |\n", what, first.wall, first.cpu,
                again.wall, again.cpu);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const auto wanted = [](const char *what) { return QLatin1String(what).contains(only); };

    std::printf("| window, at its cap | every file read: wall clock | on a processor | files "
                "read before: wall clock | on a processor |\n|---|---:|---:|---:|---:|\n");
    const auto lists = [] { return new frmLists; };
    const auto who = [] { return new frmWhoIsLearning(nullptr, true); };
    const struct
    {
        const char *what;
        std::function<void()> make;
        std::function<Form *()> window;
    } figures[] = {
        {"lists window, the 6 samples alone", [] { makeLists(0, 0, 0, 0); }, lists},
        {"lists window, 1,000 lists of 20 items", [] { makeLists(ListStore::MaxLists, 20, 14, 0); },
         lists},
        {"lists window, 1,000 lists of 66 items of 40 characters",
         [] { makeLists(ListStore::MaxLists, OwnLists::MaxItems, ListFile::MaxItemLength, 0); },
         lists},
        {"lists window, 1,000 files of 64 KB (66 items and comments)",
         [] {
             makeLists(ListStore::MaxLists, OwnLists::MaxItems, ListFile::MaxItemLength,
                       int(ListFile::MaxBytes));
         },
         lists},
        {"lists window, 1,000 files of 64 KB (letters with 12 combining marks)",
         [] { makeLists(ListStore::MaxLists, OwnLists::MaxItems, ListFile::MaxItemLength, 0, 12); },
         lists},
        {"lists window, 1,200 lists in the folder (1,000 shown)",
         [] { makeLists(ListStore::MaxLists + 200, 20, 14, 0); }, lists},
        {"Who is learning?, 1 learner", [] { makeLearners(1, 0); }, who},
        {"Who is learning?, 100 learners", [] { makeLearners(LearnerList::MaxLearners, 0); }, who},
        {"Who is learning?, 1,000 entries (100 read)",
         [] { makeLearners(LearnerList::MaxLearners, 900); }, who},
        {"Who is learning?, a file of 1 MiB (100 read)",
         [] { makeLearners(LearnerList::MaxLearners, 13000); }, who},
    };
    for (const auto &figure : figures) {
        if (!wanted(figure.what))
            continue;
        figure.make();
        const Figure first = time(runs, figure.window, true);
        // The store reads a file again while it changed in the last two seconds.
        QThread::msleep(2100);
        print(figure.what, first, time(runs, figure.window, false));
    }
    return 0;
}
