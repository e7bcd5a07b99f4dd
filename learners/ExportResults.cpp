/*
 * Builds the topic list for a results file from the catalogue's topics and this account's own
 * lists. It asks where to save, starting in Documents, then writes the file. Each kind of failure
 * becomes a message shown over the owner window, and a success becomes the text returned to the
 * caller.
 */
#include "learners/ExportResults.h"

#include "base/Product.h"
#include "history/History.h"
#include "kit/Dialogs.h"
#include "lists/ListStore.h"
#include "platform/Services.h"
#include "quiz/Catalogue.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ExportResults {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ExportResults", text);
}

} // namespace

QList<ResultsExport::Topic> topics()
{
    QList<ResultsExport::Topic> all;
    for (const Catalogue::Topic &topic : Catalogue::topics())
        all.append({QLatin1String(topic.key), QString()});
    for (const OwnList &list : ListStore::own())
        all.append({list.id, list.title});
    return all;
}

QString ask(QWidget *owner, const QString &learner, const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Documents may be unknown or missing, and the home folder is used then.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString caption = tr(" Export Results");
    const QString path = Dialogs::saveFileName(
        owner, tr(" Export the results of %1").arg(name), folder, ResultsExport::fileName(name),
        tr("Results files (*.%1)").arg(QLatin1String(ResultsFile::Suffix)),
        QLatin1String(ResultsFile::Suffix));
    // A cancelled dialog writes nothing and shows nothing.
    if (path.isEmpty())
        return {};
    const QString file = QFileInfo(path).fileName();
    const ResultsExport::Written written =
        ResultsExport::write(path, learner, name, topics(), services().wallClock());
    // Failures are checked in this order: reading the history, the missing computer record, then
    // writing the chosen file. Each message names the file it concerns.
    if (!written.read.ok()) {
        Dialogs::tell(owner, caption,
                      tr("The results of %1 could not be saved: %2.")
                          .arg(name, refusalText(written.read.why(), History::fileName())));
        return {};
    }
    // This case is reported as an unreadable settings file.
    if (written.noComputer) {
        Dialogs::tell(owner, caption,
                      tr("The results of %1 could not be saved: %2.")
                          .arg(name, refusalText(Refusal::Unreadable, settingsFileName())));
        return {};
    }
    if (written.written.refused()) {
        Dialogs::tell(owner, caption,
                      tr("The results of %1 could not be saved as %2: %3.")
                          .arg(name, file, refusalText(written.written.why, file)));
        return {};
    }
    // Any earlier return gives an empty string, which callers read as nothing saved.
    return tr("The results of %1 were saved as %2. Take this file to the teacher's computer, "
              "where Class Progress imports it.")
        .arg(name, file);
}

} // namespace ExportResults
