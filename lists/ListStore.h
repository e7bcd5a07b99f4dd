#pragma once

#include "lists/OwnList.h"

#include <QList>

#include <optional>

// The lists kept on this computer account, shared by its learners (each learner keeps their own
// best and record on a list, under the list's identifier).
namespace ListStore {

// Every list kept, ordered by title as a person reads it.
QList<OwnList> all();

// The list with this identifier, if it is kept.
std::optional<OwnList> find(const QString &id);

} // namespace ListStore
