// Keeps a best score as the results window does ("Name", then "Points"), with ever higher scores
// and without end, and prints each score WriteSetting reported as kept. tst_durability kills it
// at random moments. Usage: durability_writer <first score> [topic]; the topic is "NT Books"
// unless given, and the store follows XDG_CONFIG_HOME.
#include "settings/SettingsStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // As in the program: the settings lock names the application that holds it.
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    bool ok = false;
    qint64 score = QByteArray(argv[1]).toLongLong(&ok);
    if (!ok)
        return 2;
    const QString topic = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("NT Books");
    std::printf("ready\n");
    std::fflush(stdout);
    for (;; ++score) {
        if (!WriteSetting(topic, QStringLiteral("Name"), QString()) ||
            !WriteSetting(topic, QStringLiteral("Points"), QString::number(score))) {
            std::fprintf(stderr, "the store refused %lld\n", score);
            return 1;
        }
        std::printf("%lld\n", score);
        std::fflush(stdout);
    }
}
