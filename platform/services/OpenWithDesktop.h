#pragma once

#include <QUrl>

#include <functional>

// The real Services::openWithDesktop.
namespace OpenWithDesktop {

void open(const QUrl &url, std::function<void()> failed);

} // namespace OpenWithDesktop
