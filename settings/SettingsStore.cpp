#include "settings/SettingsStore.h"

#include "platform/Product.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString Points = QStringLiteral("Points");
const QString Name = QStringLiteral("Name");
// What a best reads as when none is stored: any higher score is the first best.
constexpr qint32 NoBest = -99999;

std::chrono::milliseconds lockWait{2000};
std::function<void(const QString &, const QString &, const QString &)> writeObserver;

void observe(const QString &section, const QString &key, const QString &value)
{
    if (writeObserver)
        writeObserver(section, key, value);
}

std::optional<Ini::Document> readDocument()
{
    const SettingsFile::Text file = SettingsFile::read(settingsFilePath());
    if (file.state == SettingsFile::Text::NotAFile || file.state == SettingsFile::Text::Unreadable)
        return std::nullopt;
    return Ini::Document::parse(file.bytes);
}

std::optional<qint32> bestIn(const Ini::Document &doc, const QString &topic)
{
    const std::optional<QString> points = doc.value(topic, Points);
    return points ? std::optional(bestFromText(*points)) : std::nullopt;
}

// A save of the whole file under the lock: `change` sees what the file holds now and says
// whether there is anything to write (Done), nothing (NotNeeded), or why not (Refused).
Outcome save(const std::function<Outcome(Ini::Document &)> &change)
{
    using SettingsFile::Text;
    const QString path = settingsFilePath();
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        const QFileInfo there(folder);
        return Outcome::refused(there.exists() && !there.isDir() ? Refusal::NotAFile
                                                                 : Refusal::ReadOnly);
    }
    const SettingsFile::Lock lock(folder, lockWait);
    if (lock.refusal() != Refusal::None)
        return Outcome::refused(lock.refusal());
    const QString target = SettingsFile::saveTarget(path);
    const Text now = SettingsFile::read(target);
    if (target.isEmpty() || now.state == Text::NotAFile)
        return Outcome::refused(Refusal::NotAFile);
    if (now.state == Text::Unreadable)
        return Outcome::refused(Refusal::Unreadable);

    Ini::Document doc = Ini::Document::parse(now.bytes);
    if (const Outcome changed = change(doc); changed.result != Outcome::Done)
        return changed;
    if (const Refusal why = SettingsFile::writeRefusal(target, now); why != Refusal::None)
        return Outcome::refused(why);
    // What the reader would not read back is not written: the file as it is stays readable.
    const QByteArray text = doc.text();
    if (text.size() > SettingsFile::MaxBytes)
        return Outcome::refused(Refusal::TooLarge);
    return SettingsFile::replace(target, text,
                                 now.state == Text::Read ? std::optional(now.mode) : std::nullopt);
}

} // namespace

QString ReadSetting(const QString &section, const QString &key, const QString &fallback)
{
    const std::optional<Ini::Document> doc = readDocument();
    return doc ? doc->value(section, key).value_or(fallback) : fallback;
}

std::optional<QHash<QString, QString>> ReadSettings(const QString &section)
{
    const std::optional<Ini::Document> doc = readDocument();
    if (!doc)
        return std::nullopt;
    QHash<QString, QString> values;
    for (const Ini::Section &s : doc->sections()) {
        for (const Ini::Entry &e : s.entries) {
            if (s.name == section)
                values.insert(e.key, e.value);
        }
    }
    return values;
}

bool WriteSetting(const QString &section, const QString &key, const QString &value)
{
    return WriteSettings(section, {{key, value}}) == Outcome::done();
}

Outcome WriteSettings(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    for (const auto &[key, value] : values)
        observe(section, key, value);
    return save([&](Ini::Document &doc) {
        for (const auto &[key, value] : values)
            doc.set(section, key, value);
        return Outcome::done();
    });
}

std::optional<qint32> ReadBest(const QString &topic)
{
    const std::optional<Ini::Document> doc = readDocument();
    return doc ? bestIn(*doc, topic) : std::nullopt;
}

Best KeepBest(const QString &topic, qint32 score)
{
    bool looked = false;
    std::optional<qint32> stored;
    const Outcome outcome = save([&](Ini::Document &doc) {
        looked = true;
        stored = bestIn(doc, topic);
        if (score <= stored.value_or(NoBest))
            return Outcome::notNeeded();
        observe(topic, Name, QString());
        observe(topic, Points, QString::number(score));
        doc.set(topic, Name, QString());
        doc.set(topic, Points, QString::number(score));
        return Outcome::done();
    });
    if (outcome.result == Outcome::Done)
        return {outcome, score};
    if (outcome.result == Outcome::NotNeeded)
        return {outcome, stored};
    // Refused: the best is what the file holds now, as any reader sees it. Refused before the
    // file was looked at under the lock, a score that does not beat it needed no save.
    stored = ReadBest(topic);
    if (!looked && score <= stored.value_or(NoBest))
        return {Outcome::notNeeded(), stored};
    return {outcome, stored};
}

Outcome ForgetBest(const QString &topic, qint32 confirmed)
{
    return save([&](Ini::Document &doc) {
        const std::optional<qint32> stored = bestIn(doc, topic);
        if (!stored)
            return Outcome::notNeeded();
        if (*stored != confirmed)
            return Outcome::refused(Refusal::Changed);
        doc.remove(topic, Points);
        doc.remove(topic, Name);
        return Outcome::done();
    });
}

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/%1/%1.ini").arg(QLatin1String(Product::Name));
}

void setSettingsLockWait(std::chrono::milliseconds wait)
{
    lockWait = wait;
}

void setSettingsWriteObserver(
    std::function<void(const QString &, const QString &, const QString &)> observer)
{
    writeObserver = std::move(observer);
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
