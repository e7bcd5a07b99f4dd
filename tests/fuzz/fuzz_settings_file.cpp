// Loads any byte string as the settings file, then makes every read the program makes of it:
// the three options at start and the best score of each topic. The text the store would save
// back must read the same and be saved the same again.
#include "quiz/Catalogue.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"
#include "tests/fuzz/FuzzSettings.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const QString OptionSection = QStringLiteral("Settings");
const char *const OptionKeys[] = {"Sound Option", "Timer Option", "Score Option"};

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
        const qint32 best = bestFromText(text);
        Q_UNUSED(best);
    }
}

void checkRoundTrip(QByteArrayView bytes)
{
    // As the store reads it: no further than the read cap, up to the last whole line.
    const Ini::Document read = Ini::Document::parse(bytes);
    const QByteArray saved = read.text();
    const Ini::Document again = Ini::Document::parse(saved);
    Fuzz::check(again == read, "what a save writes reads back as the same sections and keys");
    Fuzz::check(again.text() == saved, "a saved file saves the same again");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSettings::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    FuzzSettings::store(bytes);
    readAsTheProgramDoes();
    checkRoundTrip(bytes);
    return 0;
}
