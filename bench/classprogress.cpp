// Class Progress with 40 learners of 10,000 quizzes each, and 40 results files of learners of
// other computers of the same size imported: how long importing them takes, how long reading
// every learner's bests and history and every gathered copy takes, and how long the window takes
// to open and fill, each the median of RUNS.
//   bench_classprogress [RUNS] [LEARNERS] [QUIZZES] [IMPORTED]
#include "base/Learner.h"
#include "bench/HistoryFill.h"
#include "classfiles/ClassResults.h"
#include "classfiles/ResultsExport.h"
#include "history/History.h"
#include "history/HistoryTestHooks.h"
#include "learners/Learners.h"
#include "progress/frmClassProgress.h"
#include "settings/LearnerList.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Quiz i takes Topics[i % 6]: with 10,000 quizzes the first four topics get 1,667 each and the
// last two 1,666.
const char *const Topics[] = {"OT Books", "OT Events", "OT People",
                              "NT Books", "NT Events", "Christ Life"};

// The `i`-th quiz of learner number `learner`, a second later than the one of the learner before.
History::QuizRecord quiz(qint64 i, int learner)
{
    History::QuizRecord q;
    q.topic = QLatin1String(Topics[i % 6]);
    // Quizzes are ten minutes apart, shifted by the learner's number in seconds: quiz 2 of learner
    // 3 ends at 08:20:03 UTC.
    q.ended = QDateTime(QDate(2020, 1, 1), QTime(8, 0), Qt::UTC).addSecs(i * 600 + learner);
    q.items = 27;
    q.right = 27;
    // Tries exceed the 27 items by i % 4, the same number of wrong clicks added below: quiz 6 has
    // 29 tries and 2 wrong clicks.
    q.tries = 27 + int(i % 4);
    q.seconds = 60;
    // Scores cycle through 600 to 799, offset by the learner, so learners differ.
    q.score = 600 + int((i + learner) % 200);
    for (int w = 0; w < int(i % 4); ++w)
        q.wrongClicks.append({QStringLiteral("Matthew"), QStringLiteral("Mark")});
    return q;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    // Returns the upper of the two middle values when the count is even, and 0 when there are
    // none.
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
    QApplication app(argc, argv);
    // A non-number reads as 0 with atoi, so it becomes 1 here; IMPORTED alone may be 0.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const int learners = argc > 2 ? std::max(1, atoi(argv[2])) : 40;
    const qint64 quizzes = argc > 3 ? std::max(1, atoi(argv[3])) : 10000;
    const int imported = argc > 4 ? std::max(0, atoi(argv[4])) : 40;

    QElapsedTimer made;
    made.start();
    for (int l = 0; l < learners; ++l) {
        QString id = QLatin1String(Learner::First);
        // The first learner keeps the built-in id; every other learner is added to the list, which
        // returns its id.
        if (l > 0)
            id = LearnerList::add(QStringLiteral("Learner %1").arg(l)).id;
        History::letGo();
        Learners::use(id);
        History::QuizRecord first;
        first.topic = QStringLiteral("NT Books");
        first.ended = QDateTime::currentDateTimeUtc();
        first.items = first.right = first.tries = 27;
        // One quiz is recorded through the program so that the history file and its tables exist
        // before fillHistory writes the remaining quizzes − 1 straight into it.
        History::record(first);
        History::letGo();
        fillHistory(History::filePath(), quizzes - 1, [l](qint64 i) { return quiz(i, l); });
        // Each learner gets a best in every topic, 700 plus its number.
        for (const char *topic : Topics)
            KeepBest(QLatin1String(topic), 700 + l);
    }
    History::letGo();
    Learners::use(QLatin1String(Learner::First));
    std::printf("made %d learners of %lld quizzes in %.1f s\n", learners, quizzes,
                double(made.elapsed()) / 1000.0);

    // Each learner's record written as a results file, as if from a computer of its own: the
    // files a teacher would gather from a class of the same size.
    const QList<ResultsExport::Topic> topics = [] {
        QList<ResultsExport::Topic> all;
        for (const char *topic : Topics)
            all.append({QLatin1String(topic), QString()});
        return all;
    }();
    const QList<LearnerList::Entry> entries = LearnerList::read().learners;
    QStringList files;
    for (int f = 0; f < imported; ++f) {
        // Files take learners in turn, so with 40 files and 40 learners each learner is exported
        // once. More files reuse learners. entries is never empty, because learners is at least 1.
        const LearnerList::Entry &from = entries[f % entries.size()];
        ResultsExport::Made record = ResultsExport::recordOf(
            from.id, QStringLiteral("Visitor %1").arg(f), topics, QDateTime::currentDateTimeUtc());
        // Each file claims a computer of its own: file 0 gets 31 zeros followed by "1".
        record.record.computer = QStringLiteral("%1").arg(f + 1, 32, 16, QLatin1Char('0'));
        files << dir.path() + QStringLiteral("/visitor-%1.qvresults").arg(f);
        if (!record.read.ok() ||
            ResultsFile::save(files.last(), ResultsFile::text(record.record)).refused()) {
            std::fprintf(stderr, "a results file could not be made\n");
            return 1;
        }
    }
    QElapsedTimer importing;
    importing.start();
    for (const ClassResults::Imported &one : ClassResults::import(
             files, ResultsExport::computerId(), QDateTime::currentDateTimeUtc())) {
        // Any file that is not newly added ends the run with status 1, since the figures would
        // then measure less than was made.
        if (one.what != ClassResults::Imported::Added) {
            std::fprintf(stderr, "a results file was not imported\n");
            return 1;
        }
    }
    const double importTime = double(importing.nsecsElapsed()) / 1e6;

    QList<double> reads, opens, gathered;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const QList<frmClassProgress::Row> rows = frmClassProgress::readRows();
        reads << double(t.nsecsElapsed()) / 1e6;
        // The check requires one row per own learner and per import, and it requires that the row
        // at learners − 1 and the last row each have quizzes in their first topic.
        if (rows.size() != learners + imported || !rows[learners - 1].read.ok() ||
            rows[learners - 1].topics.first().quizzes == 0 ||
            rows.last().topics.first().quizzes == 0) {
            std::fprintf(stderr, "the rows read are not what was made\n");
            return 1;
        }
        t.restart();
        if (frmClassProgress::gatheredRows(QDateTime::currentDateTimeUtc()).size() != imported) {
            std::fprintf(stderr, "the gathered rows are not what was imported\n");
            return 1;
        }
        gathered << double(t.nsecsElapsed()) / 1e6;
        t.restart();
        // Each run builds the window afresh and deletes it, so each open pays for its own reading.
        auto *window = new frmClassProgress;
        window->Load();
        opens << double(t.nsecsElapsed()) / 1e6;
        delete window;
    }
    std::printf("| Class Progress, %d learners x %lld quizzes, %d files imported | median of %d "
                "|\n|---|---|\n",
                learners, quizzes, imported, runs);
    std::printf("| import the %d files (once) | %.0f ms |\n", imported, importTime);
    std::printf("| read every learner's bests and history, and the gathered copies | %.0f ms |\n",
                median(reads));
    std::printf("| of which the gathered copies alone | %.0f ms |\n", median(gathered));
    std::printf("| open the window, read and fill the table | %.0f ms |\n", median(opens));
    return 0;
}
