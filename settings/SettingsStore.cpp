#include "settings/SettingsStore.h"

#include "platform/Product.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"
#include "settings/StoredBest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace SettingsFile;

std::chrono::milliseconds &lockWait()
{
    static std::chrono::milliseconds wait{2000};
    return wait;
}

std::function<void(const QString &, const QString &, const QString &)> &writeObserver()
{
    static std::function<void(const QString &, const QString &, const QString &)> observer;
    return observer;
}

void observe(const QString &section, const QString &key, const QString &value)
{
    if (writeObserver())
        writeObserver()(section, key, value);
}

// A save of the whole file under the lock: `change` sees what the file holds now and returns
// whether there is anything to write.
Refusal save(const std::function<bool(Ini::Document &)> &change)
{
    const QString path = settingsFilePath();
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        const QFileInfo there(folder);
        return there.exists() && !there.isDir() ? Refusal::NotAFile : Refusal::ReadOnly;
    }
    const WriterLock lock(folder, lockWait());
    if (lock.refusal() != Refusal::None)
        return lock.refusal();

    const QString target = saveTarget(path);
    if (target.isEmpty())
        return Refusal::NotAFile;
    const FileText now = readFileText(target);
    if (now.state == FileText::NotAFile)
        return Refusal::NotAFile;
    if (now.state == FileText::Unreadable)
        return Refusal::Unreadable;
    // A read-only settings file is the user's word that it is not to change.
    if (now.state == FileText::Read &&
        ::faccessat(AT_FDCWD, QFile::encodeName(target).constData(), W_OK, AT_EACCESS) != 0)
        return Refusal::ReadOnly;

    Ini::Document doc = Ini::Document::parse(now.bytes);
    if (!change(doc))
        return Refusal::None;
    return replaceFile(target, doc.text(),
                       now.state == FileText::Read ? std::optional(now.mode) : std::nullopt);
}

} // namespace

QString refusalText(Refusal why)
{
    switch (why) {
    case Refusal::None:
        return QString();
    case Refusal::ReadOnly:
        return QStringLiteral("the settings file is read-only");
    case Refusal::DiskFull:
        return QStringLiteral("the disk is full");
    case Refusal::Busy:
        return QStringLiteral("another copy of %1 was busy saving").arg(Product::Name);
    case Refusal::NotAFile:
        return QStringLiteral("something that is not a file is in the settings file's place");
    case Refusal::Unreadable:
        return QStringLiteral("the settings file cannot be read");
    case Refusal::Changed:
    case Refusal::TooLarge:
    case Refusal::Newer:
    case Refusal::Missing:
    case Refusal::Failed:
        break;
    }
    return QStringLiteral("the system refused to write the settings file");
}

QString ReadSetting(const QString &section, const QString &key, const QString &fallback)
{
    return StoredSetting(section, key).value_or(fallback);
}

std::optional<QString> StoredSetting(const QString &section, const QString &key)
{
    const FileText file = readFileText(settingsFilePath());
    if (file.state != FileText::Read)
        return std::nullopt;
    return Ini::Document::parse(file.bytes).value(section, key);
}

bool WriteSetting(const QString &section, const QString &key, const QString &value)
{
    return WriteSettings(section, {{key, value}}) == Refusal::None;
}

Refusal WriteSettings(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    for (const auto &[key, value] : values)
        observe(section, key, value);
    return save([&](Ini::Document &doc) {
        for (const auto &[key, value] : values)
            doc.set(section, key, value);
        return true;
    });
}

Refusal RemoveSettings(const QString &section, const QStringList &keys)
{
    return save([&](Ini::Document &doc) {
        bool changed = false;
        for (const QString &key : keys)
            changed = doc.remove(section, key) || changed;
        return changed;
    });
}

BestKept KeepBest(const QString &topic, qint32 score)
{
    const auto bestIn = [](const std::optional<QString> &points) {
        return storedBest(points.value_or(QStringLiteral("-99999")));
    };
    std::optional<qint32> stored;
    const Refusal why = save([&](Ini::Document &doc) {
        stored = bestIn(doc.value(topic, QStringLiteral("Points")));
        if (score <= *stored)
            return false;
        const QString points = QString::number(score);
        observe(topic, QStringLiteral("Name"), QString());
        observe(topic, QStringLiteral("Points"), points);
        doc.set(topic, QStringLiteral("Name"), QString());
        doc.set(topic, QStringLiteral("Points"), points);
        return true;
    });
    if (why == Refusal::None)
        return score > *stored ? BestKept{BestKept::Kept, score}
                               : BestKept{BestKept::NotBetter, *stored};
    // Refused before the file was looked at under the lock: the best as a plain read sees it.
    if (!stored)
        stored = bestIn(ReadSetting(topic, QStringLiteral("Points"), QStringLiteral("-99999")));
    if (score <= *stored)
        return {BestKept::NotBetter, *stored};
    return {BestKept::Refused, *stored, why};
}

void setSettingsWriteObserver(
    std::function<void(const QString &, const QString &, const QString &)> observer)
{
    writeObserver() = std::move(observer);
}

void setSettingsLockWait(std::chrono::milliseconds wait)
{
    lockWait() = wait;
}

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QLatin1String(Product::Name) + QLatin1Char('/') +
           QLatin1String(Product::Name) + QStringLiteral(".ini");
}

QString optionText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> parseOptionText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong number = t.toLongLong(&ok);
    if (ok)
        return number != 0;
    return std::nullopt;
}
