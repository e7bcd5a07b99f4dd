#pragma once

#include <QFont>
#include <QString>

namespace Fonts {

// Maps the layout's font names onto installed fonts of the same widths ("Arial" onto
// Liberation Sans, "MS Sans Serif" onto a font no wider), so captions fit their controls, for
// text drawn with a font that still carries the layout's name.
void installSubstitutes();

// The installed family that stands for a family the layouts name, found once per name among
// the fonts of the same widths; the name itself when none of them is installed. Asking for an
// installed family by its own name spares the font system its search for a stand-in, each time
// a window draws its first text.
QString installedFamily(const QString &family);

// The same font with its family so resolved.
QFont installed(QFont font);

// A font as the layouts name it, on the installed family that stands for it: family, size in
// points (fractions allowed), weight.
QFont font(const char *family, double points, bool bold = false, bool underline = false);

} // namespace Fonts
