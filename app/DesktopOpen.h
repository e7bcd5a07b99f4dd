#pragma once

class QString;
class QUrl;
class QWidget;

// Hands a file or address to the desktop, and when the desktop reports that it could not open
// it, says so in a short message over `owner` (or over whatever window is then active, should
// `owner` be gone), with `byHand` telling the user where to find it.
void openOrSay(QWidget *owner, const QUrl &url, const QString &byHand);
