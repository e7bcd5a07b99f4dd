#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: the ways a byte string becomes text, and a check that stops the
// run loudly (libFuzzer keeps the input that made it stop).
namespace Fuzz {

// The bytes as UTF-8 (as a settings file is read) and as raw UTF-16 code units, so that lone
// surrogates and characters beyond Latin-1 reach the readers too.
inline std::array<QString, 2> texts(const uint8_t *data, size_t size)
{
    const auto *bytes = reinterpret_cast<const char *>(data);
    return {QString::fromUtf8(bytes, qsizetype(size)),
            QString(reinterpret_cast<const QChar *>(data), qsizetype(size / 2))};
}

inline void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

} // namespace Fuzz
