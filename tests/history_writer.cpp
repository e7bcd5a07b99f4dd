// One copy of the program finishing quizzes: keeps `count` quizzes of `topic` in the history
// under $XDG_DATA_HOME, starting when the file `go` appears, so that several copies write at
// the same moment. Exits 0 only when every one was kept.
//   history_writer TOPIC COUNT GO
#include "history/History.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QString topic = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    const QString go = QString::fromLocal8Bit(argv[3]);
    while (!QFileInfo::exists(go))
        QThread::usleep(200);
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        History::QuizRecord quiz;
        quiz.topic = topic;
        quiz.ended = QDateTime::currentDateTimeUtc();
        quiz.items = 27;
        quiz.right = 27;
        quiz.tries = 28 + i % 3;
        quiz.seconds = 40 + i;
        quiz.score = 700 - i;
        quiz.soundOn = quiz.timerOn = quiz.scoreOn = true;
        quiz.wrongClicks = {{QStringLiteral("Galations"), QStringLiteral("Ephesians")}};
        if (!History::record(quiz).ok())
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
