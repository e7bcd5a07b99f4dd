#pragma once

#include <QFontMetrics>
#include <QString>

// A caption that is wider than its button's room, broken into two lines at the blank that
// leaves the wider line narrowest; as it is when it fits, or when no break makes it fit.
QString wrapToTwoLines(const QString &caption, const QFontMetrics &metrics, int room);
