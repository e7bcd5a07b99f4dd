// Runs the settings store's operations over any settings file: the first four bytes seed the
// operations (keeping bests, forgetting them as confirmed or not, writing the options, reading,
// another writer, a held or read-only store), the rest is the file. After every step the
// invariants of tests/SettingsProperty.h must hold: the file within the read cap and holding
// exactly what the model holds, no best lower unless forgotten as confirmed, a refusal or a
// step with nothing to do leaving the file byte for byte, parse(write(x)) == x.
#include "tests/SettingsProperty.h"
#include "tests/fuzz/FuzzSettings.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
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
    quint32 seed = 0;
    std::memcpy(&seed, data, 4);
    const QByteArray file(reinterpret_cast<const char *>(data) + 4, qsizetype(size - 4));
    // Files near the read cap come from the fuzzer's own inputs here, not from the generator:
    // a MiB parsed again and again is too slow under the sanitizers.
    const QString broken = SettingsProperty::Case(seed, file, false).run(8);
    if (!broken.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(broken));
    Fuzz::check(broken.isEmpty(), "the settings store keeps its invariants");
    return 0;
}
