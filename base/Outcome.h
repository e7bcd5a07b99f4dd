#pragma once

#include <QString>

// What came of a write the user asked for (a best score, Forget, Clear, a quiz or practice
// record, a CSV): done, not needed, or refused with a reason. The settings store and the history
// both answer with it, and the windows say its words, so one refusal reads the same wherever
// it happens.

// Why a write was refused, or a file could not be read.
enum class Refusal
{
    None,
    ReadOnly,   // the file or its folder does not take changes
    DiskFull,   // no room, or over the size the system allows
    Busy,       // another copy of the program held the file for longer than the wait
    NotAFile,   // a folder, device, pipe or endless links where the file (or a sibling) belongs
    Unreadable, // the file is there but cannot be read, so writing would lose what it holds
    Changed,    // the stored value is no longer the one the user confirmed
    TooLarge,   // larger than anything this program writes
    Newer,      // written by a newer version of the program, which this one leaves alone
    Missing,    // a part of the program or the system it needs is not installed
    Removed,    // the learner whose file it is was removed (by another copy of the program)
    Failed,     // anything else the system refused
};

struct Outcome
{
    enum Result
    {
        Done,      // written, and on the disk
        NotNeeded, // nothing had to change, so nothing was written
        Refused,   // not written; `why` says why and the file is as it was
    };
    Result result = Done;
    Refusal why = Refusal::None;

    static Outcome done() { return {}; }
    static Outcome notNeeded() { return {NotNeeded, Refusal::None}; }
    static Outcome refused(Refusal why) { return {Refused, why}; }

    bool refused() const { return result == Refused; }
    bool operator==(const Outcome &) const = default;
};

// The reason in a few plain words about `file` ("the settings file", "the history file"), to
// follow "could not be saved: " and the like. Empty for Refusal::None.
QString refusalText(Refusal why, const QString &file);

// The refusal a failed system call's error number (errno) stands for: a file that takes no
// changes, a full disk, something not a file in the way; Failed for the rest.
Refusal refusalFor(int error);
