/*
 * Keeps the current learner's id in a function-local static and hands it to the history and to
 * UseBestsOf whenever it changes. The learner's name and the main caption are worked out from a
 * learner list.
 */
#include "learners/Learners.h"

#include "base/Learner.h"
#include "base/Product.h"
#include "history/History.h"
#include "settings/SettingsStore.h"

namespace Learners {

namespace {

QString &currentId()
{
    // Initialised on the first call, so current() gives the first learner before use is ever
    // called.
    static QString id = QLatin1String(Learner::First);
    return id;
}

} // namespace

void use(const QString &id)
{
    // An id that fails Learner::isId is replaced by the first learner before anything is handed
    // on.
    currentId() = Learner::isId(id) ? id : QString::fromLatin1(Learner::First);
    History::useLearner(currentId());
    UseBestsOf(currentId());
}

QString current()
{
    return currentId();
}

QString currentName()
{
    return currentName(LearnerList::read());
}

QString currentName(const LearnerList::List &list)
{
    // With fewer than two learners no name is shown; a current id missing from the list also gives
    // an empty name.
    if (list.learners.size() < 2)
        return QString();
    for (const LearnerList::Entry &e : list.learners) {
        if (e.id == current())
            return e.name;
    }
    return QString();
}

bool several()
{
    // The list is read again from the store on each call.
    return LearnerList::read().learners.size() >= 2;
}

QString mainCaption(const LearnerList::List &list)
{
    const QString caption = QStringLiteral(" ") + QLatin1String(Product::Name);
    const QString name = currentName(list);
    return name.isEmpty() ? caption : caption + QStringLiteral(" - ") + name;
}

} // namespace Learners
