/*
 * Finds a module's entry point by trying the program's folder and then the build folder in turn,
 * returning the first symbol that resolves.
 */
#include "platform/Modules.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace Modules {

QFunctionPointer entry(const char *name, const char *symbol)
{
    const QStringList folders = {QCoreApplication::applicationDirPath(),
                                 QStringLiteral(QUORVANE_BUILD_MODULE_DIR)};
    for (const QString &folder : folders) {
        QLibrary module(folder + QLatin1Char('/') + QLatin1String(name));
        if (const QFunctionPointer found = module.resolve(symbol))
            return found;
    }
    // Neither folder's module gave the symbol.
    return nullptr;
}

} // namespace Modules
