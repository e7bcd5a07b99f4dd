#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

// Run as root on a user's files (sudo -E, su -m), the program writes as root: what it creates
// or replaces is given the owner and group it replaces, or its folder's, so that the user's
// own later runs can still write it. For any other user the system decides, and nothing here
// does anything.
namespace FileOwner {

inline bool isRoot()
{
    return ::geteuid() == 0;
}

// Gives the open file `fd` the owner and group of `st` (a file it replaces or its folder).
inline void give(int fd, const struct stat &st)
{
    if (isRoot())
        (void)::fchown(fd, st.st_uid, st.st_gid);
}

// Gives the file at `path`, which this run created, its folder's owner and group; a link is
// left as it is.
inline void giveFolderOwner(const QString &path)
{
    struct stat folder
    {};
    if (isRoot() && ::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &folder) == 0)
        (void)::lchown(QFile::encodeName(path).constData(), folder.st_uid, folder.st_gid);
}

// QDir::mkpath, with each folder it makes given the owner and group of the one it is made in.
inline bool makePath(const QString &path)
{
    QStringList missing;
    for (QFileInfo at(QDir::cleanPath(path)); !at.exists() && !at.isSymLink() && !at.isRoot();
         at.setFile(at.path()))
        missing.prepend(at.filePath());
    if (!QDir().mkpath(path))
        return false;
    for (const QString &made : std::as_const(missing))
        giveFolderOwner(made);
    return true;
}

} // namespace FileOwner
