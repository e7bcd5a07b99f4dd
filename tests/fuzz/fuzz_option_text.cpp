// Reads an option (sound, timer, score) from any text, as a hand-edited or damaged settings file
// may hold.
#include "settings/SettingsStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &text : Fuzz::texts(data, size)) {
        const std::optional<bool> on = parseOptionText(text);
        Fuzz::check(parseOptionText(QLatin1Char(' ') + text + QLatin1Char('\t')) == on,
                    "blanks around ignored");
        if (on)
            Fuzz::check(parseOptionText(optionText(*on)) == on, "written option reads back");
    }
    return 0;
}
