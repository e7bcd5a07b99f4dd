#include "app/DesktopOpen.h"

#include "platform/Product.h"
#include "platform/Services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <QWidget>

void openOrSay(QWidget *owner, const QUrl &url, const QString &byHand)
{
    QPointer<QWidget> asker(owner);
    services().openWithDesktop(url, [asker, byHand] {
        QWidget *over = asker ? asker.data() : QApplication::activeWindow();
        auto *box = new QMessageBox(QMessageBox::Information,
                                    QStringLiteral(" ") + QLatin1String(Product::Name), byHand,
                                    QMessageBox::Ok, over);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTextFormat(Qt::PlainText);
        // The name or address is there to be copied into another program.
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Shown without a loop of its own: the report may arrive in the middle of anything.
        box->open();
    });
}
