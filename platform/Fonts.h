#pragma once

#include <QFont>

namespace Fonts {

// Maps the layout's font names onto installed fonts of the same widths ("Arial" onto
// Liberation Sans, "MS Sans Serif" onto a font no wider), so captions fit their controls.
void installSubstitutes();

// A font as the layouts name it: family, size in points (fractions allowed), weight.
QFont font(const char *family, double points, bool bold = false, bool underline = false);

} // namespace Fonts
