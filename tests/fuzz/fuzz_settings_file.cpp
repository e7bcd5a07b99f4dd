// Loads any byte string as the settings file, then makes every read the program makes of it:
// the three options at start and the best score of each topic.
#include "quiz/Catalogue.h"
#include "settings/StoredBest.h"
#include "settings/SettingsStore.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

const QString OptionSection = QStringLiteral("Settings");
const char *const OptionKeys[] = {"Sound Option", "Timer Option", "Score Option"};

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString filePath()
{
    return folder().path() + QStringLiteral("/Quorvane/Quorvane.ini");
}

// QSettings keeps a parsed file in a process-wide cache and parses it again only when its size
// or modification time (to the millisecond) has changed. Two inputs of one size written within
// a millisecond would be read from the cache, so each input gets a time of its own.
void store(const char *bytes, qsizetype size)
{
    static qint64 tick = 0;
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    // Written out before the time is set: what is still buffered at close would stamp it anew.
    if (file.write(bytes, size) != size || !file.flush())
        std::abort();
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(946684800000 + ++tick, Qt::UTC);
    if (!file.setFileTime(time, QFileDevice::FileModificationTime))
        std::abort();
}

void readAsTheProgramDoes()
{
    for (const char *key : OptionKeys) {
        const QString text = ReadSetting(OptionSection, QLatin1String(key), optionText(true));
        const std::optional<bool> on = parseOptionText(text);
        Q_UNUSED(on);
    }
    for (const Catalogue::Topic &topic : Catalogue::topics()) {
        const QString text = ReadSetting(QLatin1String(topic.key), QStringLiteral("Points"),
                                         QStringLiteral("-99999"));
        const qint32 best = storedBest(text);
        Q_UNUSED(best);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (!folder().isValid() || !QDir().mkpath(folder().path() + QStringLiteral("/Quorvane")))
        std::abort();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder().path());
    Fuzz::check(settingsFilePath() == filePath(), "the store reads the fuzzed file");
    // Two files of one size, one straight after the other: the second must be the one read.
    store("[Settings]\nSound%20Option=1\n", 28);
    Fuzz::check(ReadSetting(OptionSection, QLatin1String(OptionKeys[0]), {}) == "1", "first read");
    store("[Settings]\nSound%20Option=0\n", 28);
    Fuzz::check(ReadSetting(OptionSection, QLatin1String(OptionKeys[0]), {}) == "0",
                "each input is read afresh");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    store(reinterpret_cast<const char *>(data), qsizetype(size));
    readAsTheProgramDoes();
    return 0;
}
