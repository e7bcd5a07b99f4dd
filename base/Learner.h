#pragma once

#include <QString>

// Who is learning: each learner of this computer account keeps their own best scores, quiz
// history and practice, while the options stay the computer's. The first learner's files are the
// program's files as they have always been; each further learner has a folder of their own under
// the program's configuration and data folders, named by an identifier that never depends on
// the learner's name. Which learner is learning is the shell's choice, handed to the settings
// store and the history as a value (learners/Learners.h); here is only where a learner's files
// are.
namespace Learner {

// The first learner: the files at the program's own folders.
inline constexpr char First[] = "first";

// "first", or 32 lower-case hexadecimal digits: the only names a learner's folder may have.
bool isId(const QString &id);
// A new identifier of 32 hexadecimal digits.
QString newId();

// The program's own folders: $XDG_CONFIG_HOME/Quorvane and $XDG_DATA_HOME/Quorvane.
QString configRoot();
QString dataRoot();

// A learner's folders: the program's own for the first learner, otherwise
// `<root>/learners/<id>`.
QString configFolder(const QString &id);
QString dataFolder(const QString &id);

// A learner's folder as it is found: not there yet, a folder that may be used, something else
// in its place (a link, a pipe, a file), or a folder whose permission bits keep this user out.
enum class Folder
{
    Absent,
    Usable,
    NotAFolder,
    Unreadable,
};
Folder folderState(const QString &folder);

// Makes a further learner's folder, readable by its owner only (and `learners/` above it); run
// as root on a user's files, each folder made is given the owner of the folder it is made in.
// False when something else is in the way or the system refused.
bool makeFolder(const QString &folder);

// Whether the file a learner keeps in `folder` should be made readable by its owner only: true
// in a further learner's folder.
bool isPrivate(const QString &folder);

} // namespace Learner
