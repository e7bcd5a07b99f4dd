#include "lists/ListStore.h"

namespace ListStore {

QList<OwnList> all()
{
    return {};
}

std::optional<OwnList> find(const QString &id)
{
    Q_UNUSED(id);
    return std::nullopt;
}

} // namespace ListStore
