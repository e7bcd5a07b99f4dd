#include "app/ListPlay.h"

#include "kit/Dialogs.h"

#include <QCoreApplication>

namespace ListPlay {

// Until the board for any number of items lands, the list is only named.
void play(QWidget *owner, const OwnList &list)
{
    Dialogs::tell(owner, QCoreApplication::translate("ListPlay", " Play a List"),
                  QCoreApplication::translate("ListPlay", "The board for \"%1\" is not ready yet.")
                      .arg(list.title));
}

} // namespace ListPlay
