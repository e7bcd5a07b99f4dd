#pragma once

#include "base/Outcome.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <utility>

// The per-user settings store: text values by section and key under the application
// "Quorvane", kept in an INI file in the user's configuration folder. The best scores (ReadBest,
// ReadBests, KeepBest, ForgetBest) are the current learner's (see base/Learner.h): in that
// file for the first learner, in a file of the same form in the folder of each further one.
// The options (ReadSettings, WriteSettings) stay the computer's, in the first file.
//
// Reads never trust the file, and saves never hurt it: the whole file is written anew beside
// it and renamed over it, keeping every section and key it held, one running copy of the
// program at a time. Every save answers with an Outcome; refusalText(why, settingsFileName())
// says a refusal's reason.

// Every value of one section in one read: empty when there is none, nothing at all when the
// store cannot be read (something not a file in its place, a file that may not be read).
std::optional<QHash<QString, QString>> ReadSettings(const QString &section);

// Several values of one section in one save.
Outcome WriteSettings(const QString &section, const QList<std::pair<QString, QString>> &values);

// A topic's best score as stored, if one is.
std::optional<qint32> ReadBest(const QString &topic);
// The best scores of several topics in one read: a topic without one is left out, and so is
// every topic when the store cannot be read.
QHash<QString, qint32> ReadBests(const QStringList &topics);
// The same for any learner, read only: nothing is made for a learner who has nothing yet.
QHash<QString, qint32> ReadBestsOf(const QString &learner, const QStringList &topics);

// The learner whose best scores ReadBest, ReadBests, KeepBest and ForgetBest use from now on:
// the first learner until another is handed over; an identifier of another shape is the first
// learner.
void UseBestsOf(const QString &learner);
QString BestsLearner();

// Keeping a topic's best score: one step, under the lock, that reads the stored best afresh and
// saves "Name" (empty) and "Points" when the score beats it. Done: the score is the stored best
// now; NotNeeded: the stored best is equal or higher; Refused: it beats it but was not saved.
struct Best
{
    Outcome outcome;
    std::optional<qint32> points; // the best that is stored after the step, if any
    // Where the old settings file was kept whole before this save, when it held what the save
    // could not write back (past the read cap, lines that could not be read, a key given two
    // values); empty when nothing had to be kept.
    QString keptCopy = QString();
};
Best KeepBest(const QString &topic, qint32 score);

// Forgets a topic's best score, but only while it is still `confirmed`, the one the user was
// shown: otherwise it is refused as Changed and nothing is written.
Outcome ForgetBest(const QString &topic, qint32 confirmed);

// The settings file as refusals name it.
QString settingsFileName();

// An option's text form: "True" or "False".
QString optionText(bool on);
// Reads an option's text back: "True"/"False" in any letter case, or a whole number (0 is off,
// any other is on). Anything else, the empty text included, does not convert.
std::optional<bool> parseOptionText(const QString &text);
