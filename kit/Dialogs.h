#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QPushButton;
class QUrl;
class QWidget;

// The small windows a window opens to ask, tell or pick a file, made to behave like the
// program's own windows: owned by the window they come from and centred on it, out of the
// taskbar, with a close box alone on the title bar, and their texts shown as written (they may
// name files and paths), never read as markup. They look like the program's windows too: their
// font, plain buttons of their size, the caption one blank from the edge (added where the caller
// left it out).
namespace Dialogs {

// The size of the program's buttons, which a button with a longer text exceeds in width only.
inline constexpr QSize ButtonSize{65, 25};

// The room a plain button leaves between its text and its border, on either side.
inline constexpr int TextPadding = 8;

// Gives `button` the program's look: plain, without a stock icon, of ButtonSize, wider only
// where its text needs it, and then by TextPadding either side of it; it keeps that width as
// its font changes.
void lookPlain(QPushButton *button);

// Widens a plain button for its text as it now is; called once its text is changed.
void fitPlain(QPushButton *button);

// Offers something that is easily undone (keeping a list from a file): `yesText` is the default,
// what Enter answers; Esc and the close box decline.
bool offer(QWidget *owner, const QString &caption, const QString &question, const QString &detail,
           const QString &yesText);

// Asks before something that cannot be undone and waits for the answer. No is the default and
// what Esc and the close box answer, so Enter alone changes nothing; `yesText` names the deed.
bool confirm(QWidget *owner, const QString &caption, const QString &question, const QString &detail,
             const QString &yesText);

// Asks a Yes/No question and waits for the answer: true for Yes. No is the default and what Esc
// and the close box answer. Over an enlarged window the question is enlarged alike.
bool ask(QWidget *owner, const QString &caption, const QString &question, const QString &yesText,
         const QString &noText);

// Says what went wrong and waits until it has been read.
void tell(QWidget *owner, const QString &caption, const QString &text);

// Says something and returns at once, for reports that may arrive in the middle of anything;
// the text can be selected and copied. The message closes with its OK button.
void say(QWidget *owner, const QString &caption, const QString &text);

// Asks for a file to save to, starting in `folder` with `fileName` proposed; `filter` as
// QFileDialog takes it, `suffix` added to a name typed without one. Empty when cancelled.
QString saveFileName(QWidget *owner, const QString &caption, const QString &folder,
                     const QString &fileName, const QString &filter, const QString &suffix);

// Asks for an existing file to open, starting in `folder`; empty when cancelled.
QString openFileName(QWidget *owner, const QString &caption, const QString &folder,
                     const QString &filter);

// The window a dialog opened from `from` belongs to: the top-level window of `from`, or the
// active window when there is none.
QWidget *ownerOf(QWidget *from);

// Hands a file or address to the desktop (Services::openWithDesktop), and when the desktop
// reports that it could not open it, says so in a short message over `owner` (or over whatever
// window is then active, should `owner` be gone), with `byHand` telling the user where to find
// it.
void openWithDesktop(QWidget *owner, const QUrl &url, const QString &byHand);

} // namespace Dialogs
