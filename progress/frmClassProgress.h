#pragma once

#include "classfiles/ClassResults.h"
#include "history/HistoryTypes.h"
#include "kit/Form.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// File > Class Progress...: every learner of this computer account at a glance, one row a
// learner, and for each of the six topics and each list any learner has played the best score,
// the quizzes finished, the day of the last, the accuracy of the last ten and the confusions
// waiting to be practised. Each learner's files are read as they are, never changed and never
// made. The table shows one topic at a time, chosen above it (first the one played last), so
// that it fits the window in every language; it sorts by any column. The CSV and the printout
// hold every topic and list, the learners in the order the table shows them.
class frmClassProgress : public Form
{
    Q_OBJECT
public:
    explicit frmClassProgress(QWidget *owner = nullptr);

    // What each topic shows, in column order after the learner's name.
    enum Field
    {
        BestField,
        QuizzesField,
        LastPlayedField,
        AccuracyField,
        PractiseField,
        Fields
    };

    // One learner as read.
    struct Row
    {
        QString id;
        QString name;
        QHash<QString, qint32> bests;
        QList<History::TopicProgress> topics; // the six in the catalogue's order, then lists
        History::Result read;
        // Where a gathered row came from: each computer and when its file was written, the
        // latest first; empty for a learner of this computer.
        QList<ClassResults::Origin> origins;
    };

    QLabel *lblTopic = nullptr;
    QComboBox *cboTopic = nullptr;
    QLabel *lblTable = nullptr;
    QTableWidget *tblLearners = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *cmdCsv = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdImport = nullptr;
    QPushButton *cmdImportFolder = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdClose = nullptr;

    void cboTopic_Click();
    void cmdCsv_Click();
    void cmdPrint_Click();
    void cmdClose_Click();
    void cmdImport_Click();
    void cmdImportFolder_Click();
    void cmdRemove_Click();

    // Imports results files (ClassResults::import), shows the rows afresh and says what came of
    // each file.
    void importPaths(const QStringList &paths);
    // Takes the gathered row of the table's row `row` off the view.
    void removeGathered(int row);

    const QList<Row> &rows() const { return m_rows; }

    // Every learner's row, read afresh, over the six topics and every list any learner has
    // quizzes kept on (by title): this computer's learners, then the rows gathered from results
    // files. `refusedCopies` names the gathered copies that no longer read.
    static QList<Row> readRows(QStringList *refusedCopies = nullptr);
    // The gathered rows alone; `refused` names the copies that no longer read.
    static QList<Row> gatheredRows(const QDateTime &now, QStringList *refused = nullptr);
    // Where a row came from, as the table and the printout say it.
    static QString originText(const Row &row);
    // The keys of the topics and lists the rows hold, in their order.
    static QStringList topicsOf(const QList<Row> &rows);
    // The rows in the order the table shows them.
    QList<Row> rowsAsShown() const;
    // The table as CSV, as a spreadsheet of `locale`'s language opens it: headings in the
    // program's language, the language's list separator (";" where a comma is its decimal
    // sign) and its dates, then one row a learner, in the order given, with where each came
    // from and when its file was written last. A learner whose history could not be read has
    // "unreadable" for each topic's quizzes, and the history's other cells empty.
    static QByteArray csvText(const QList<Row> &rows, const QLocale &locale = QLocale());
    // The printout as a document: one table a topic, one row a learner.
    static QString printHtml(const QList<Row> &rows);
    // The learners whose history could not be read, named in a line; empty when there are none.
    static QString unreadNote(const QList<Row> &rows);
    // Saves the CSV to `path`: written whole beside it and renamed over it, or not at all.
    static Outcome saveCsv(const QString &path, const QList<Row> &rows);

protected:
    void Form_Load() override;

private:
    void showRows();
    void showGatheredStatus();
    void showTopics();

    QList<Row> m_rows;
    QStringList m_refusedCopies;
};
