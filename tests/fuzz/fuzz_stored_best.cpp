// Reads a stored best score from any text, as a hand-edited or damaged settings file may hold.
#include "settings/IniText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &text : Fuzz::texts(data, size)) {
        const qint32 best = bestFromText(text);
        // What the results window writes back must read as the same best, and blanks in
        // front change nothing.
        Fuzz::check(bestFromText(QString::number(best)) == best, "written best reads back");
        Fuzz::check(bestFromText(QLatin1Char(' ') + text) == best, "leading blank ignored");
    }
    return 0;
}
