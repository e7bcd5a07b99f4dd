#pragma once

#include <QCursor>
#include <QString>

// The pointing hand shown over the links of the support window: a two-colour cursor drawn as
// text art in the program's resources, with its hot spot on the tip of the finger. On a screen
// with two or more device pixels to the logical pixel the art is drawn that many times larger,
// pixel for pixel, so the hand keeps its size and its hard edges.
QCursor handCursor();

// Turns text art into a cursor: '#' black, 'o' white, anything else transparent; lines past
// the 32nd and characters past the 32nd of a line are ignored. Each character becomes a square
// of `scale` by `scale` pixels, and the hot spot, given in characters, moves with it.
QCursor cursorFromArt(const QString &art, QPoint hotSpot, int scale = 1);
