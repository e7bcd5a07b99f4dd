#include "history/History.h"

#include "platform/Modules.h"
#include "platform/Product.h"

#include <QStandardPaths>

namespace History {

namespace {

std::chrono::milliseconds &wait()
{
    // A quiz's record is taken just before the results window opens: another copy's write
    // takes milliseconds, and anything longer is not worth holding the results for.
    static std::chrono::milliseconds w{1000};
    return w;
}

// The history module, loaded once; without it, or with one of another version, there is no
// history.
const ModuleApi *module()
{
    static const ModuleApi *api = [] {
        const auto entry = reinterpret_cast<QuorvaneHistoryModule>(
            Modules::entry("quorvane_history", "quorvaneHistoryModule"));
        const ModuleApi *found = entry ? entry() : nullptr;
        return found && found->version == ModuleApi::CurrentVersion ? found : nullptr;
    }();
    return api;
}

int waitMs()
{
    return int(wait().count());
}

} // namespace

Outcome record(const QuizRecord &quiz)
{
    const ModuleApi *api = module();
    return api ? api->record(filePath(), quiz, waitMs()) : failed(Failure::NoModule);
}

Outcome progress(const QStringList &topics, QList<TopicProgress> &out)
{
    out.clear();
    for (const QString &topic : topics)
        out.append(noProgress(topic));
    const ModuleApi *api = module();
    return api ? api->progress(filePath(), topics, waitMs(), out) : failed(Failure::NoModule);
}

Outcome everything(QList<QuizRecord> &out)
{
    out.clear();
    const ModuleApi *api = module();
    return api ? api->everything(filePath(), waitMs(), out) : failed(Failure::NoModule);
}

Outcome clear()
{
    const ModuleApi *api = module();
    return api ? api->clear(filePath(), waitMs()) : failed(Failure::NoModule);
}

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + QLatin1String(Product::Name) + QStringLiteral("/history.sqlite");
}

QString failureText(Failure why)
{
    switch (why) {
    case Failure::None:
        return QString();
    case Failure::NoModule:
        return QStringLiteral("the part of %1 that keeps it is not installed").arg(Product::Name);
    case Failure::ReadOnly:
        return QStringLiteral("the history file or its folder is read-only");
    case Failure::DiskFull:
        return QStringLiteral("the disk is full");
    case Failure::Busy:
        return QStringLiteral("another copy of %1 was busy with it").arg(Product::Name);
    case Failure::NotAFile:
        return QStringLiteral("something that is not a file is in the history file's place");
    case Failure::Newer:
        return QStringLiteral("a newer version of %1 wrote it").arg(Product::Name);
    case Failure::TooLarge:
        return QStringLiteral("the history file is too large");
    case Failure::Failed:
        break;
    }
    return QStringLiteral("the system refused to use the history file");
}

void setWait(std::chrono::milliseconds w)
{
    wait() = w;
}

} // namespace History
