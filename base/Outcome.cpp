#include "base/Outcome.h"

#include "base/Product.h"

#include <cerrno>

QString refusalText(Refusal why, const QString &file)
{
    switch (why) {
    case Refusal::None:
        return QString();
    case Refusal::ReadOnly:
        return QStringLiteral("%1 or its folder is read-only").arg(file);
    case Refusal::DiskFull:
        return QStringLiteral("the disk is full");
    case Refusal::Busy:
        return QStringLiteral("another copy of %1 was busy with %2").arg(Product::Name, file);
    case Refusal::NotAFile:
        return QStringLiteral("something that is not a file is in the place of %1").arg(file);
    case Refusal::Unreadable:
        return QStringLiteral("%1 cannot be read").arg(file);
    case Refusal::Changed:
        return QStringLiteral("%1 changed in the meantime").arg(file);
    case Refusal::TooLarge:
        return QStringLiteral("%1 is too large").arg(file);
    case Refusal::Newer:
        return QStringLiteral("a newer version of %1 wrote %2").arg(Product::Name, file);
    case Refusal::Missing:
        return QStringLiteral("a part of %1 that %2 needs is not installed")
            .arg(Product::Name, file);
    case Refusal::Failed:
        break;
    }
    return QStringLiteral("the system refused to write %1").arg(file);
}

Refusal refusalFor(int error)
{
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
    default:
        return Refusal::Failed;
    }
}
