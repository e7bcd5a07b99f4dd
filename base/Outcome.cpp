/*
 * Turns a refusal into the short translated phrase the windows show, and a system error number
 * into a refusal.
 */
#include "base/Outcome.h"

#include "base/Product.h"

#include <cerrno>

#include <QCoreApplication>

QString refusalText(Refusal why, const QString &file)
{
    switch (why) {
    case Refusal::None:
        return QString();
    case Refusal::ReadOnly:
        return QCoreApplication::translate("Outcome", "%1 or its folder is read-only").arg(file);
    case Refusal::DiskFull:
        return QCoreApplication::translate("Outcome", "the disk is full");
    case Refusal::Busy:
        return QCoreApplication::translate("Outcome", "another copy of %1 was busy with %2")
            .arg(Product::Name, file);
    case Refusal::NotAFile:
        return QCoreApplication::translate("Outcome",
                                           "something that is not a file is in the place of %1")
            .arg(file);
    case Refusal::Unreadable:
        return QCoreApplication::translate("Outcome", "%1 cannot be read").arg(file);
    case Refusal::Changed:
        return QCoreApplication::translate("Outcome", "%1 changed in the meantime").arg(file);
    case Refusal::TooLarge:
        return QCoreApplication::translate("Outcome", "%1 is too large").arg(file);
    case Refusal::Newer:
        return QCoreApplication::translate("Outcome", "a newer version of %1 wrote %2")
            .arg(Product::Name, file);
    case Refusal::Missing:
        return QCoreApplication::translate("Outcome", "a part of %1 that %2 needs is not installed")
            .arg(Product::Name, file);
    case Refusal::Removed:
        return QCoreApplication::translate("Outcome", "this learner was removed on this computer");
    case Refusal::Failed:
        // Failed, and any value outside the enumeration, fall through to the general wording after
        // the switch.
        break;
    }
    return QCoreApplication::translate("Outcome", "the system refused to write %1").arg(file);
}

Refusal refusalFor(int error)
{
    // Errors are grouped by what the user can do about them. ETXTBSY counts as read-only, EFBIG (a
    // file over the allowed size) as a full disk, and EEXIST or ENXIO as something other than a
    // file in the way.
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return Refusal::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Refusal::DiskFull;
    case EISDIR:
    case ENOTDIR:
    case ELOOP:
    case EEXIST:
    case ENXIO:
        return Refusal::NotAFile;
    // Anything not listed, including 0 when no error was recorded, reads as a general refusal.
    default:
        return Refusal::Failed;
    }
}
