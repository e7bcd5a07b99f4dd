#pragma once

#include "history/HistoryTypes.h"

#include <QByteArray>

// The history in words and as a table: what the Progress window says and the CSV file a
// teacher opens in a spreadsheet. Free of windows and of the database.
namespace History {

// "Galations came next; you clicked Ephesians — 4 times".
QString confusionText(const Confusion &confusion);

// right / tries as a whole percent, halves to the even neighbour; none without tries.
std::optional<int> accuracyPercent(qint64 right, qint64 tries);

// What the score chart shows, in one or two sentences a screen reader can speak.
QString chartSummary(const QList<ScorePoint> &scores, qint64 quizzes);

// A date as the Progress window shows it, in local time: "7 Jun 2024".
QString dateText(const QDateTime &ended);

// The whole history as CSV (RFC 4180): a header row, then one row a quiz, the wrong clicks in
// one column. UTF-8 with a byte order mark, so that spreadsheets read it as written.
QByteArray csvText(const QList<QuizRecord> &quizzes);

// One field as CSV writes it: quoted when it must be, and a text a spreadsheet would take for a
// formula (=, +, -, @ first) starts with an apostrophe.
QString csvField(const QString &text);

// The wrong clicks as the CSV column holds them: "Galations > Ephesians; Mark > Luke".
QString wrongClicksText(const QList<WrongClick> &clicks);

} // namespace History
