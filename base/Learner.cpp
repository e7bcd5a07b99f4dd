/*
 * Maps a learner's identifier to the folders that hold their files, and checks or makes those
 * folders. The first learner, and any identifier that fails isId, resolve to the program's own
 * configuration and data roots. Every other learner gets <root>/learners/<id>. Folder checks use
 * lstat, so a symbolic link in the learner's place or at learners/ is reported as not a folder.
 */
#include "base/Learner.h"

#include "base/FileOwner.h"
#include "base/Product.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Learner {

namespace {

const QString Sub = QStringLiteral("learners");

QString folderUnder(const QString &root, const QString &id)
{
    // An unchecked name never becomes part of a path: it falls back to the root, as the first
    // learner does.
    if (id == QLatin1String(First) || !isId(id))
        return root;
    return root + QLatin1Char('/') + Sub + QLatin1Char('/') + id;
}

// One folder, made readable by its owner only; one that is already there must be a real
// folder, not a link to one.
bool makeOne(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) == 0) {
        FileOwner::giveFolderOwner(path);
        return true;
    }
    struct stat st
    {};
    // errno is tested before lstat runs and can change it. An existing link to a folder fails
    // S_ISDIR under lstat and is refused.
    return errno == EEXIST && ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool isId(const QString &id)
{
    static const QRegularExpression hex(QStringLiteral("\\A[0-9a-f]{32}\\z"));
    return id == QLatin1String(First) || hex.match(id).hasMatch();
}

QString newId()
{
    QString id;
    // Four random 32-bit values, each written as 8 zero-padded lower-case hexadecimal digits, give
    // the 32 digits isId accepts.
    for (int i = 0; i < 4; ++i)
        id += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16,
                                       QLatin1Char('0'));
    return id;
}

QString configRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QLatin1String(Product::Name);
}

QString dataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + QLatin1String(Product::Name);
}

QString configFolder(const QString &id)
{
    return folderUnder(configRoot(), id);
}

QString dataFolder(const QString &id)
{
    return folderUnder(dataRoot(), id);
}

Folder folderState(const QString &folder)
{
    // The folder above, `learners/`, is held to the same rule, first: a link there would lead
    // every learner's files elsewhere.
    const QString parent = QFileInfo(folder).path();
    // Checked only for a further learner's folder, since the first learner's root has no learners/
    // parent to test.
    if (QFileInfo(parent).fileName() == Sub) {
        struct stat up
        {};
        if (::lstat(QFile::encodeName(parent).constData(), &up) != 0)
            return errno == ENOENT ? Folder::Absent : Folder::Unreadable;
        if (!S_ISDIR(up.st_mode))
            return Folder::NotAFolder;
    }
    struct stat st
    {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return errno == ENOENT                      ? Folder::Absent
               : errno == ENOTDIR || errno == ELOOP ? Folder::NotAFolder
                                                    : Folder::Unreadable;
    if (!S_ISDIR(st.st_mode))
        return Folder::NotAFolder;
    return ::access(QFile::encodeName(folder).constData(), R_OK | X_OK) == 0 ? Folder::Usable
                                                                             : Folder::Unreadable;
}

bool makeFolder(const QString &folder)
{
    const QString learners = QFileInfo(folder).path();
    // For <root>/learners/<id>, the root and the folders above it are made with makePath. Then
    // learners/ and the learner's folder are each made with mode 0700.
    return FileOwner::makePath(QFileInfo(learners).path()) && makeOne(learners) && makeOne(folder);
}

bool isPrivate(const QString &folder)
{
    return QFileInfo(QFileInfo(folder).path()).fileName() == Sub &&
           isId(QFileInfo(folder).fileName());
}

} // namespace Learner
