// Class Progress's gathered rows: the results files of learners of other computers, imported
// as copies into this account's own data, shown beside this computer's learners with where each
// came from.

#include "progress/frmClassProgress.h"

#include "classfiles/ClassResults.h"
#include "classfiles/ResultsExport.h"
#include "history/HistoryText.h"
#include "history/Practice.h"
#include "kit/Dialogs.h"
#include "platform/Services.h"
#include "quiz/Catalogue.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>

namespace {

// showGatheredStatus and removeGathered both turn a table row into an index of m_rows through this
// role, so the table's order can differ from m_rows' order.
constexpr int RowRole = Qt::UserRole + 2; // as frmClassProgress.cpp sets it

QString caption()
{
    return frmClassProgress::tr(" Class Progress");
}

// The folder of the copies, as a refusal names it.
QString copiesName()
{
    return frmClassProgress::tr("the folder of gathered results");
}

// Rebuilds a learner's progress in one topic from an imported copy. It copies the quiz count and
// the last score, with 0 as the point's second field. It sums the right answers and tries of the
// copy's last ten quizzes. It remakes each pair's practice state under the topic's key. The pairs
// due on `today` are counted into toPractise: with three pairs of which two are due, toPractise is
// 2.
History::TopicProgress progressOf(const ResultsFile::Topic &t, QDate today)
{
    History::TopicProgress p = History::noProgress(t.key);
    p.quizzes = t.quizzes;
    if (t.last)
        p.last = History::ScorePoint{*t.last, 0};
    for (const ResultsFile::Quiz &quiz : t.lastTen) {
        ++p.lastTenQuizzes;
        p.lastTenRight += quiz.right;
        p.lastTenTries += quiz.tries;
        p.lastTen.append({quiz.ended, quiz.right, quiz.tries});
    }
    qint64 due = 0;
    for (const ResultsFile::Pair &pair : t.pairs) {
        const Practice::PairState state{
            {t.key, pair.expected, pair.clicked}, pair.box, pair.since, pair.times};
        p.pairStates.append(state);
        if (Practice::isDue(state, today))
            ++due;
    }
    p.toPractise = due;
    return p;
}

// Falls back to the home folder when the platform names no documents folder, or names one that is
// not an existing folder.
QString startFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return folder;
}

// The file window, of the program's own kind (as Dialogs' are), for several files or a folder.
QStringList askFor(QWidget *owner, const QString &title, bool folder)
{
    QFileDialog dialog(Dialogs::ownerOf(owner));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectory(startFolder());
    if (folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilter(
            frmClassProgress::tr("Results files (*.%1)").arg(QLatin1String(ResultsFile::Suffix)));
    }
    // A cancelled window gives an empty list, which every caller takes as nothing to do. In folder
    // mode the chosen folder is the list's first entry.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

// Each row gets a progress entry for every catalogue topic, in catalogue order. Topics the copy
// lacks get noProgress. Only topics with a best score enter bests. The row's id is taken from its
// first origin. Names of copies that could not be read go to `refused` only when the caller asks
// for them.
QList<frmClassProgress::Row> frmClassProgress::gatheredRows(const QDateTime &now,
                                                            QStringList *refused)
{
    const ClassResults::Gathered gathered = ClassResults::read(now);
    if (refused)
        *refused = gathered.refused;
    const QDate today = Practice::localDay(now);
    QList<Row> rows;
    for (const ClassResults::Row &merged : ClassResults::rows(gathered.copies)) {
        Row row;
        row.name = merged.name;
        row.origins = merged.origins;
        row.id = merged.origins.first().learner;
        for (const Catalogue::Topic &topic : Catalogue::topics()) {
            const QString key = QLatin1String(topic.key);
            auto found = std::find_if(merged.topics.cbegin(), merged.topics.cend(),
                                      [&key](const auto &t) { return t.key == key; });
            if (found == merged.topics.cend()) {
                row.topics.append(History::noProgress(key));
                continue;
            }
            if (found->best)
                row.bests.insert(key, *found->best);
            row.topics.append(progressOf(*found, today));
        }
        rows.append(row);
    }
    return rows;
}

QString frmClassProgress::originText(const Row &row)
{
    // A row with no origins is a learner of this computer, not a gathered one.
    if (row.origins.isEmpty())
        return tr("this computer");
    QStringList from;
    for (const ClassResults::Origin &origin : row.origins) {
        const QString host = origin.host.isEmpty() ? tr("a computer without a name") : origin.host;
        // Each origin becomes its host and its local write time. Two origins read "A, written …;
        // B, written …".
        from << tr("%1, written %2")
                    .arg(host,
                         QLocale().toString(origin.written.toLocalTime(), QLocale::ShortFormat));
    }
    return from.join(QStringLiteral("; "));
}

void frmClassProgress::showGatheredStatus()
{
    bool gathered = false;
    for (const Row &row : std::as_const(m_rows))
        gathered = gathered || !row.origins.isEmpty();
    // Asked while the table is filled too, when the current row may have no name yet.
    const QTableWidgetItem *name = tblLearners->item(tblLearners->currentRow(), 0);
    const int at = name ? name->data(RowRole).toInt() : -1;
    // Remove is enabled only when the current table row maps to a valid index of a gathered row.
    // This computer's learners are never offered for removal.
    cmdRemove->setEnabled(gathered && at >= 0 && at < m_rows.size() &&
                          !m_rows[at].origins.isEmpty());
    // The note about unreadable copies is set only on an empty status, so it never covers the
    // summary of an import or a removal.
    if (!m_refusedCopies.isEmpty() && lblStatus->text().isEmpty())
        lblStatus->setText(tr("Some gathered copies no longer read and are left as they are: %1.")
                               .arg(m_refusedCopies.join(QStringLiteral(", "))));
}

void frmClassProgress::cmdImport_Click()
{
    const QStringList files = askFor(this, tr(" Import Results"), false);
    if (!files.isEmpty())
        importPaths(files);
}

void frmClassProgress::cmdImportFolder_Click()
{
    const QStringList chosen = askFor(this, tr(" Import the Results in a Folder"), true);
    if (chosen.isEmpty())
        return;
    // Only the results files ClassResults finds in the chosen folder are imported. When it finds
    // none, the user is told and nothing is imported.
    const QStringList files = ClassResults::filesIn(chosen.first());
    if (files.isEmpty()) {
        Dialogs::tell(this, caption(),
                      tr("No results files (*.%1) are in %2.")
                          .arg(QLatin1String(ResultsFile::Suffix), chosen.first()));
        return;
    }
    importPaths(files);
}

void frmClassProgress::importPaths(const QStringList &paths)
{
    const QList<ClassResults::Imported> done =
        ClassResults::import(paths, ResultsExport::computerId(), services().wallClock());
    int gathered = 0;
    int older = 0;
    QStringList problems;
    // Added and Replaced both count as gathered, and Older is counted apart. Refused and NotKept
    // each add a line naming the file and its reason.
    for (const ClassResults::Imported &one : done) {
        switch (one.what) {
        case ClassResults::Imported::Added:
        case ClassResults::Imported::Replaced:
            ++gathered;
            break;
        case ClassResults::Imported::Older:
            ++older;
            break;
        case ClassResults::Imported::Refused:
            problems
                << tr("%1 was not imported. %2").arg(one.file, ResultsFile::describe(one.problem));
            break;
        case ClassResults::Imported::NotKept:
            problems << tr("%1 could not be kept: %2.")
                            .arg(one.file, refusalText(one.written.why, copiesName()));
            break;
        }
    }
    // The rows are read again from the stored copies, so the table shows what the import actually
    // kept, including any copy that was replaced.
    m_rows = readRows(&m_refusedCopies);
    showRows();
    // The summary always goes to the status line, and a dialog appears only when there were
    // problems. For two files added and one older, it reads "Files gathered: 2. … 1."
    const QString summary = tr("Files gathered: %1. Left out as no newer than the copy kept: %2.")
                                .arg(gathered)
                                .arg(older);
    if (!problems.isEmpty())
        Dialogs::tell(this, caption(), summary + QStringLiteral("\n\n") + problems.join(u'\n'));
    lblStatus->setText(summary);
}

void frmClassProgress::cmdRemove_Click()
{
    // The current cell may be in any column; removeGathered reads the row's name cell in column 0.
    const QTableWidgetItem *current = tblLearners->currentItem();
    if (current)
        removeGathered(current->row());
}

void frmClassProgress::removeGathered(int tableRow)
{
    const QTableWidgetItem *nameCell = tblLearners->item(tableRow, 0);
    if (!nameCell)
        return;
    const int at = nameCell->data(RowRole).toInt();
    if (at < 0 || at >= m_rows.size() || m_rows[at].origins.isEmpty())
        return;
    // Copied because m_rows is replaced by readRows below, while the row's name is still needed
    // for the message.
    const Row row = m_rows[at];
    if (!Dialogs::confirm(this, caption(), tr("Take %1 off Class Progress?").arg(row.name),
                          tr("The copies of their results files (%1) are moved aside in the "
                             "class folder, not deleted. Importing a file again brings it back.")
                              .arg(originText(row)),
                          tr("Remove")))
        return;
    // Every origin is tried even after a refusal, and the last refusal is the one reported.
    Outcome failed = Outcome::done();
    for (const ClassResults::Origin &origin : row.origins) {
        const Outcome moved =
            ClassResults::remove(origin.learner, origin.computer, services().wallClock());
        if (moved.refused())
            failed = moved;
    }
    // The rows are read again whether or not a move failed, since some of the copies may already
    // have been moved aside.
    m_rows = readRows(&m_refusedCopies);
    showRows();
    if (failed.refused())
        Dialogs::tell(this, caption(),
                      tr("%1 could not be taken off: %2.")
                          .arg(row.name, refusalText(failed.why, copiesName())));
    else
        lblStatus->setText(tr("%1 was taken off Class Progress.").arg(row.name));
}
