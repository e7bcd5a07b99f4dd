// Keeps a best score over any settings file: the first four bytes are the score, the rest the
// file. A score is kept only when it beats the stored best, the file is then saved with the
// score and everything else it held, and otherwise it is left exactly as it was.
#include "settings/IniText.h"
#include "settings/SettingsStore.h"
#include "settings/IniText.h"
#include "tests/fuzz/FuzzSettings.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSettings::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    qint32 score = 0;
    std::memcpy(&score, data, 4);
    const QByteArrayView file(reinterpret_cast<const char *>(data) + 4, qsizetype(size - 4));
    // The store reads a file no further than its first MiB; the checks below read it whole.
    if (file.size() > (1 << 20))
        return 0;
    FuzzSettings::store(file);
    const QString topic = QStringLiteral("NT Books");
    const Ini::Document before = Ini::Document::parse(file);
    const qint32 best =
        bestFromText(before.value(topic, QStringLiteral("Points")).value_or(QStringLiteral("-99999")));

    const BestKept kept = KeepBest(topic, score);
    Fuzz::check(kept.outcome != BestKept::Refused, "a regular file takes the save");
    const Ini::Document after = Ini::Document::parse(FuzzSettings::stored());
    if (score > best) {
        Fuzz::check(kept.outcome == BestKept::Kept && kept.best == score, "a beaten best is kept");
        Fuzz::check(bestFromText(ReadSetting(topic, QStringLiteral("Points"), {})) == score,
                    "the kept score reads back");
        Fuzz::check(ReadSetting(topic, QStringLiteral("Name"), QStringLiteral("?")).isEmpty(),
                    "the name is kept empty");
        for (const Ini::Section &section : before.sections()) {
            for (const Ini::Entry &entry : section.entries) {
                if (section.name == topic && (entry.key == "Points" || entry.key == "Name"))
                    continue;
                Fuzz::check(after.value(section.name, entry.key) == entry.value,
                            "the save keeps every other value");
            }
        }
    } else {
        Fuzz::check(kept.outcome == BestKept::NotBetter && kept.best == best,
                    "no better score names the stored best");
        Fuzz::check(FuzzSettings::stored() == file, "no better score leaves the file as it was");
    }
    return 0;
}
