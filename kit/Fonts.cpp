/*
 * Maps the family names the layouts use onto installed fonts of like widths. standIns gives a
 * name's candidates in order of preference. installSubstitutes registers them in QFont's
 * substitution table, while installedFamily picks the first candidate the font database lists and
 * caches that choice per name; installed and font then apply it.
 */
#include "kit/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace Fonts {

namespace {

// fontconfig would fall back to DejaVu Sans, which is wider than the slots allow.
QStringList standIns(const QString &family)
{
    if (family == QLatin1String("Arial"))
        return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                QStringLiteral("Arimo")};
    if (family == QLatin1String("MS Sans Serif"))
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                QStringLiteral("Arial")};
    return {family};
}

} // namespace

void installSubstitutes()
{
    const QStringList narrowSans = standIns(QStringLiteral("MS Sans Serif"));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), narrowSans);
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
}

QString installedFamily(const QString &family)
{
    static QHash<QString, QString> resolved;
    if (const auto found = resolved.constFind(family); found != resolved.constEnd())
        return *found;
    // The installed families by their own names: no search for a stand-in.
    static const QSet<QString> installedFamilies = [] {
        // Listed once, so families installed while the program runs are not seen.
        const QStringList all = QFontDatabase::families();
        return QSet<QString>(all.begin(), all.end());
    }();
    QString chosen = family;
    // For "Arial": Arial when installed, else Liberation Sans, else Arimo, else "Arial" itself.
    for (const QString &candidate : standIns(family)) {
        if (installedFamilies.contains(candidate)) {
            chosen = candidate;
            break;
        }
    }
    resolved.insert(family, chosen);
    return chosen;
}

QFont installed(QFont font)
{
    const QString family = installedFamily(font.family());
    if (family != font.family())
        font.setFamily(family);
    return font;
}

QFont font(const char *family, double points, bool bold, bool underline)
{
    QFont f{installedFamily(QString::fromLatin1(family))};
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

} // namespace Fonts
