#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A quiz as it ended: what the round's end hands on to the best-score store, the history and the
// results window, in that order. The quiz knows none of the rooms that take it.
struct FinishedRound
{
    // A wrong click by the items' places in the right order, 1 for the first item.
    struct Miss
    {
        int expected = 0; // the item that came next
        int clicked = 0;  // the item clicked instead
        bool operator==(const Miss &) const = default;
    };

    QString topic;     // what the best and the history are kept under: a topic's key or a list's
                       // identifier, never a shown name
    QStringList items; // the round's items in their right order, as kept (never translated)
    QDateTime ended;
    int right = 0;
    int tries = 0;
    int accuracy = 0; // percent
    int seconds = 0;
    int score = 0;
    bool soundOn = true;
    bool timerOn = true;
    bool scoreOn = true;
    // Played without a clock, scored by right and wrong clicks alone: never set against the
    // timed bests, and no quiz as the history counts them.
    bool untimed = false;
    int pointsPerRight = 0;
    QList<Miss> wrongClicks; // in the order they were made

    // The item at `place` (1 for the first), or nothing for a place the round does not have.
    QString item(int place) const
    {
        return place >= 1 && place <= items.size() ? items.at(place - 1) : QString();
    }
};
