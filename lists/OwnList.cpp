/*
 * Makes and recognises list identifiers: "list-" and 32 lower-case hex digits, new ones drawn from
 * a random UUID.
 */
#include "lists/OwnList.h"

#include <QUuid>

namespace OwnLists {

namespace {
constexpr QStringView Prefix = u"list-";
constexpr qsizetype HexDigits = 32;
} // namespace

QString newId()
{
    // Id128 gives 32 lower-case hex digits without braces or dashes, the shape isListId accepts.
    return Prefix.toString() + QUuid::createUuid().toString(QUuid::Id128);
}

bool isListId(QStringView text)
{
    if (text.size() != Prefix.size() + HexDigits || !text.startsWith(Prefix))
        return false;
    for (const QChar c : text.mid(Prefix.size())) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

} // namespace OwnLists
