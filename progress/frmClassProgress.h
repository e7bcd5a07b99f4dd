#pragma once

#include "history/HistoryTypes.h"
#include "kit/Form.h"

#include <QHash>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// File > Class Progress...: every learner of this computer account at a glance, one row a
// learner, and for each of the six topics the best score, the quizzes finished, the day of the
// last, the accuracy of the last ten and the confusions waiting to be practised. Each learner's
// files are read as they are, never changed and never made. The table shows one topic at a
// time, chosen above it, so that it fits the window in every language; it sorts by any column.
// The CSV and the printout hold all six topics.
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
        QList<History::TopicProgress> topics; // in the catalogue's order
        History::Result read;
    };

    QLabel *lblTopic = nullptr;
    QComboBox *cboTopic = nullptr;
    QLabel *lblTable = nullptr;
    QTableWidget *tblLearners = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *cmdCsv = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;

    void cboTopic_Click();
    void cmdCsv_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

    const QList<Row> &rows() const { return m_rows; }

    // Every learner's row, read afresh.
    static QList<Row> readRows();
    // The table as CSV: a header, then one row a learner, in the list's order. A learner whose
    // history could not be read has "unreadable" for each topic's quizzes, and the history's
    // other cells empty.
    static QByteArray csvText(const QList<Row> &rows);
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

    QList<Row> m_rows;
};
