#pragma once

#include "history/HistoryTypes.h"

#include <QByteArray>

#include <functional>

// The history in words and as a table: what the Progress window says and the CSV file a
// teacher opens in a spreadsheet. Free of windows and of the database.
namespace History {

// "Galations came next; you clicked Ephesians — 4 times". The history keeps the items' English
// texts; `shown` gives each as the reader's language names it (as kept when not given).
QString confusionText(const Confusion &confusion,
                      const std::function<QString(const QString &)> &shown = {});

// A date as the Progress window shows it, in local time: "7 Jun 2024".
QString dateText(const QDateTime &ended);

// A topic's or list's name as a person reads it, for the CSV's Title beside its key.
using TitleOf = std::function<QString(const QString &topic)>;

// The history as CSV (RFC 4180), written a row at a time: the header row, with a byte order
// mark so that spreadsheets read the UTF-8 as written, then one row a quiz: the topic's key
// and its title (as `titleOf` names it; empty without), the wrong clicks in one column.
QByteArray csvHeader();
QByteArray csvRow(const QuizRecord &quiz, const QString &title = QString());
// The header and every row at once.
QByteArray csvText(const QList<QuizRecord> &quizzes, const TitleOf &titleOf = {});

// One field as CSV writes it. A text a spreadsheet would take for a formula (=, +, -, @, tab or
// carriage return first) starts with an apostrophe; a field is quoted when it holds a quote, a
// line break, a blank at either end, or either list separator (, or ;), so that a spreadsheet
// that splits at semicolons cannot start a cell in the middle of it.
QString csvField(const QString &text);

} // namespace History
