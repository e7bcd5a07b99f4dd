#include "platform/services/Random.h"

#include <QRandomGenerator>

#include <chrono>

namespace Random {

namespace {

QRandomGenerator &generator()
{
    static QRandomGenerator g;
    return g;
}

} // namespace

void reseedFromClock()
{
    // Two shuffles within one clock tick must still differ, hence the counter.
    static quint64 counter = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    generator().seed(quint32(quint64(now) ^ (quint64(now) >> 32) ^ (++counter * 0x9E3779B9u)));
}

double next()
{
    return generator().generateDouble();
}

} // namespace Random
