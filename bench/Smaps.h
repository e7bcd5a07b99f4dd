#pragma once

// Where a benchmark program's memory went, mapping by mapping: a copy of /proc/self/smaps for
// the run script to compare with the minimal program's.
#include <QFile>
#include <QString>

inline void copySmaps(const QString &to)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    QFile copy(to);
    if (smaps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
        copy.write(smaps.readAll());
}

// The copy at the end of a run, when the run script asks for one through QUORVANE_BENCH_SMAPS.
inline void copySmapsIfAsked()
{
    if (const QByteArray out = qgetenv("QUORVANE_BENCH_SMAPS"); !out.isEmpty())
        copySmaps(QString::fromLocal8Bit(out));
}
