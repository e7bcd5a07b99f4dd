#pragma once

#include "settings/LearnerList.h"

#include <QString>

// The learner of this run, as the windows see it.
namespace Learners {

// Makes `id` the learner whose best scores, history and practice are used from now on, handing
// it to the settings store and the history; an identifier of another shape is the first learner.
void use(const QString &id);
// The learner chosen last: the first learner until another is chosen.
QString current();

// The learner now learning, as the list names them; empty while there is one learner only.
QString currentName(const LearnerList::List &list);
QString currentName();

// Whether there are learners to choose between: two or more.
bool several();

// The main window's caption: " Quorvane", and " Quorvane - Ana" while there are several
// learners.
QString mainCaption(const LearnerList::List &list);

} // namespace Learners
