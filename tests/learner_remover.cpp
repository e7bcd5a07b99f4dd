// Another copy of the program removing a learner: waits until the file `go` appears, then
// removes the learner ID from the list under $XDG_CONFIG_HOME, their folders moved aside.
// Prints "removed" and exits 0 once done.
//   learner_remover ID GO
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
    const QString id = QString::fromLocal8Bit(argv[1]);
    const QString go = QString::fromLocal8Bit(argv[2]);
    while (!QFileInfo::exists(go))
        QThread::usleep(200);
    if (LearnerList::remove(id).outcome != Outcome::done()) {
        std::printf("refused\n");
        return 1;
    }
    std::printf("removed\n");
    return 0;
}
