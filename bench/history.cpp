// The history at 0, 10,000, 100,000 and 1,000,000 quizzes: how long the Progress window takes
// to open (the first time in a run, with the whole-file check, and again), how long a quiz's
// record takes (the first in a run, and the next ones), and Save as CSV's time and memory.
//   bench_history [RUNS]
#include "history/History.h"
#include "progress/frmProgress.h"
#include "bench/HistoryFill.h"
#include "history/HistoryTestHooks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>
#include <time.h>

namespace {

const char *const Topics[] = {"OT Books", "OT Events", "OT People",
                              "NT Books", "NT Events", "Christ Life"};

History::QuizRecord quiz(qint64 i)
{
    History::QuizRecord q;
    q.topic = QLatin1String(Topics[i % 6]);
    q.ended = QDateTime(QDate(2020, 1, 1), QTime(8, 0), Qt::UTC).addSecs(i * 600);
    q.items = 27;
    q.right = 27;
    q.tries = 27 + int(i % 4);
    q.seconds = 60 + int(i % 30);
    q.score = 600 + int(i % 200);
    q.soundOn = q.timerOn = q.scoreOn = true;
    for (int w = 0; w < int(i % 4); ++w)
        q.wrongClicks.append({QStringLiteral("Item %1").arg((i + w) % 27),
                              QStringLiteral("Item %1").arg((i + w + 1) % 27)});
    return q;
}

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

double openProgress()
{
    QElapsedTimer t;
    t.start();
    auto *w = new frmProgress;
    w->Load();
    const double ms = msSince(t);
    delete w;
    return ms;
}

// The time this thread has spent on a processor.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

long peakKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 7;
    std::printf("| quizzes | file | Progress, first in a run | Progress, again | record, first "
                "in a run | record, next | CSV | CSV, on a processor | rows read alone | rows read "
                "alone, on a processor | peak memory after CSV |\n"
                "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const qint64 size : {0, 10000, 100000, 1000000}) {
        QTemporaryDir dir;
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        History::close();
        const QString file = History::filePath();
        // The empty history is a file with no quiz, as Clear leaves it.
        History::record(quiz(0));
        History::clear();
        History::close();
        if (size > 0)
            fillHistory(file, size, quiz);
        History::close();
        const double firstOpen = openProgress();
        QList<double> opens;
        for (int i = 0; i < runs; ++i)
            opens << openProgress();

        History::close();
        QElapsedTimer t;
        t.start();
        History::record(quiz(size));
        const double firstRecord = msSince(t);
        QList<double> records;
        for (int i = 0; i < runs * 3; ++i) {
            t.restart();
            History::record(quiz(size + 1 + i));
            records << msSince(t);
        }

        // The whole save, then the rows alone, read and handed over; each with the time this
        // thread was on a processor, which a loaded machine stretches far less than the clock.
        t.restart();
        double cpu = cpuMs();
        const qint64 rows = History::saveCsv(dir.filePath("history.csv")).rows;
        const double csvMs = msSince(t), csvCpuMs = cpuMs() - cpu;
        t.restart();
        cpu = cpuMs();
        qint64 read = 0;
        History::eachQuiz([&](const History::QuizRecord &) {
            ++read;
            return true;
        });
        const double readMs = msSince(t), readCpuMs = cpuMs() - cpu;

        std::printf("| %lld | %.1f MB | %.1f ms | %.1f ms | %.2f ms | %.2f ms | %.0f ms (%lld "
                    "rows) | %.0f ms | %.0f ms | %.0f ms | %.0f MB |\n",
                    size, double(QFileInfo(file).size()) / 1e6, firstOpen, median(opens),
                    firstRecord, median(records), csvMs, rows, csvCpuMs, readMs, readCpuMs,
                    double(peakKiB()) / 1024.0);
        std::fflush(stdout);
        History::close();
    }
    return 0;
}
