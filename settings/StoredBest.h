#pragma once

#include <QString>
#include <QtGlobal>

// The best score kept as text: the number at the start of the text, blanks anywhere ignored,
// a sign allowed, a decimal part rounded to the even neighbour ("12.5" -> 12, "13.5" -> 14).
// Text that does not start with a number reads as 0; a value beyond 32 bits is clamped.
qint32 storedBest(const QString &text);
