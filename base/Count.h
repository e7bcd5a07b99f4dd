#pragma once

#include <QString>

// Qt puts the count into a translated plural text ("%n points") only when it is not negative;
// a score can be. This puts in the count Qt left out, so that "-40 points" reads as written.
inline QString withCount(QString text, qint64 count)
{
    return text.replace(QLatin1String("%n"), QString::number(count));
}
