#include "learners/Learners.h"

#include "base/Learner.h"
#include "base/Product.h"
#include "history/History.h"

namespace Learners {

void use(const QString &id)
{
    if (id == Learner::current())
        return;
    History::letGo();
    Learner::setCurrent(id);
}

QString currentName()
{
    return currentName(LearnerList::read());
}

QString currentName(const LearnerList::List &list)
{
    if (list.learners.size() < 2)
        return QString();
    for (const LearnerList::Entry &e : list.learners) {
        if (e.id == Learner::current())
            return e.name;
    }
    return QString();
}

bool several()
{
    return LearnerList::read().learners.size() >= 2;
}

QString mainCaption(const LearnerList::List &list)
{
    const QString caption = QStringLiteral(" ") + QLatin1String(Product::Name);
    const QString name = currentName(list);
    return name.isEmpty() ? caption : caption + QStringLiteral(" - ") + name;
}

} // namespace Learners
