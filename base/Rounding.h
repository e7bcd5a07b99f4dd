#pragma once

#include <QtGlobal>

// Nearest whole number, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4): how the
// program rounds everywhere, from twips to pixels, scores and the numbers read from settings.
qint64 roundHalfEven(double value);
