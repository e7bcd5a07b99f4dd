// Keeps best scores as the results window does, for tst_durability, which runs copies of it at
// once and kills them at random moments. The store follows XDG_CONFIG_HOME.
//   durability_writer <first score> [topic]   keeps ever higher scores without end, printing
//                                             each one reported as kept
//   durability_writer --once <score> [topic]  prints "ready", waits for a line on its input,
//                                             then keeps the one score and prints the outcome
//                                             ("kept", "not-better" or "refused") and the best
// The topic is "NT Books" unless given.
#include "settings/SettingsStore.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool once = argc > 1 && std::strcmp(argv[1], "--once") == 0;
    const int first = once ? 2 : 1;
    if (argc != first + 1 && argc != first + 2)
        return 2;
    bool ok = false;
    qint64 score = QByteArray(argv[first]).toLongLong(&ok);
    if (!ok)
        return 2;
    const QString topic =
        argc == first + 2 ? QString::fromLocal8Bit(argv[first + 1]) : QStringLiteral("NT Books");
    std::printf("ready\n");
    std::fflush(stdout);
    if (once) {
        char go[8];
        if (!std::fgets(go, sizeof go, stdin))
            return 2;
        const Best kept = KeepBest(topic, qint32(score));
        static const char *const outcomes[] = {"kept", "not-better", "refused"};
        std::printf("%s %d\n", outcomes[kept.outcome.result], kept.points.value_or(-99999));
        return 0;
    }
    for (;; ++score) {
        const Best kept = KeepBest(topic, qint32(score));
        if (kept.outcome != Outcome::done()) {
            std::fprintf(stderr, "the store did not keep %lld (best %d): %s\n", score,
                         kept.points.value_or(-99999),
                         qPrintable(refusalText(kept.outcome.why, settingsFileName())));
            return 1;
        }
        std::printf("%lld\n", score);
        std::fflush(stdout);
    }
}
