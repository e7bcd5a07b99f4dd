#pragma once

#include "settings/LearnerList.h"

#include <QString>

// The learner of this run, as the windows see it.
namespace Learners {

// Makes `id` the learner whose best scores, history and practice are used from now on: the
// history lets go of the last learner's file first, so that no connection outlives its learner.
void use(const QString &id);

// The learner now learning, as the list names them; empty while there is one learner only.
QString currentName(const LearnerList::List &list);
QString currentName();

// Whether there are learners to choose between: two or more.
bool several();

// The main window's caption: " Quorvane", and " Quorvane - Ana" while there are several
// learners.
QString mainCaption(const LearnerList::List &list);

} // namespace Learners
