#pragma once

#include "classfiles/ResultsExport.h"

#include <QList>
#include <QString>

class QWidget;

// File > Export My Results... and Export Results... of File > Learners...: asks where to save a
// learner's results file and writes it.
namespace ExportResults {

// The six topics and every list of this account, as the file names them.
QList<ResultsExport::Topic> topics();

// Asks where to save the results of the learner `learner` called `name`, and saves them there.
// A failure is told over `owner`; the text to show of a success is returned (empty when
// nothing was saved).
QString ask(QWidget *owner, const QString &learner, const QString &name);

} // namespace ExportResults
