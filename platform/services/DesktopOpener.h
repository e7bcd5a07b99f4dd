#pragma once

#include <QUrl>

#include <functional>

// Hands files and addresses to the programs the desktop associates with them.
namespace DesktopOpener {

// Opens a file or a web or mailto: address with the desktop's program for it. `failed` runs,
// now or later, when the desktop reports that it could not open it (no program for it, no
// opener at all); it may outlive whoever asked, so it must check that.
void open(const QUrl &url, std::function<void()> failed);

} // namespace DesktopOpener
