// One copy of the program adding a learner: waits until the file `go` appears, so that several
// copies add at the same moment, then adds NAME to the learner list under $XDG_CONFIG_HOME.
// Prints "added", "taken" or "refused" and exits 0 for the first two.
//   learner_adder NAME GO
#include "settings/LearnerList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString go = QString::fromLocal8Bit(argv[2]);
    while (!QFileInfo::exists(go))
        QThread::usleep(200);
    const LearnerList::Change change = LearnerList::add(name);
    if (change.outcome == Outcome::done()) {
        std::printf("added %s\n", qPrintable(change.id));
        return 0;
    }
    if (change.problem == LearnerList::NameProblem::Taken) {
        std::printf("taken\n");
        return 0;
    }
    std::printf("refused\n");
    return 1;
}
