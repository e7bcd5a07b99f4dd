#pragma once

#include <QCursor>
#include <QString>

// The pointing hand shown over the links of the support window: a two-colour cursor drawn as
// text art in the program's resources, with its hot spot on the tip of the finger.
QCursor handCursor();

// Turns text art into a cursor: '#' black, 'o' white, anything else transparent; lines past
// the 32nd and characters past the 32nd of a line are ignored.
QCursor cursorFromArt(const QString &art, QPoint hotSpot);
