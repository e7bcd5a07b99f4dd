#include "app/DesktopOpen.h"

#include "base/Product.h"
#include "kit/Dialogs.h"
#include "platform/Services.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

void openOrSay(QWidget *owner, const QUrl &url, const QString &byHand)
{
    QPointer<QWidget> asker(owner);
    services().openWithDesktop(url, [asker, byHand] {
        // Shown without a loop of its own: the report may arrive in the middle of anything.
        Dialogs::say(asker, QStringLiteral(" ") + QLatin1String(Product::Name), byHand);
    });
}
