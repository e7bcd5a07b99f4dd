#include "settings/SettingsStore.h"
#include "settings/SettingsTestHooks.h"

#include "base/Learner.h"
#include "base/Product.h"
#include "settings/IniText.h"
#include "settings/LearnerList.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>

// The store's rules, on top of the file as SettingsFile reads and saves it: which file holds
// what, and what a best or an option is.

namespace {

const QString Points = QStringLiteral("Points");
const QString Name = QStringLiteral("Name");
// What a best reads as when none is stored: any higher score is the first best.
constexpr qint32 NoBest = -99999;

void observe(const QString &section, const QString &key, const QString &value)
{
    if (const auto &observer = SettingsFile::hooks().writeObserver)
        observer(section, key, value);
}

std::optional<Ini::Document> readDocument()
{
    return SettingsFile::readDocument(settingsFilePath());
}

std::optional<qint32> bestIn(const Ini::Document &doc, const QString &topic)
{
    const std::optional<QString> points = doc.value(topic, Points);
    return points ? std::optional(bestFromText(*points)) : std::nullopt;
}

// The best scores are the current learner's; the options and the language, in the section
// "Settings", stay the computer's, in the first learner's file.
QString bestsFilePathOf(const QString &id)
{
    if (id == QLatin1String(Learner::First))
        return settingsFilePath();
    return Learner::configFolder(id) + QStringLiteral("/%1.ini").arg(QLatin1String(Product::Name));
}

QString &learnerInUse()
{
    static QString id = QLatin1String(Learner::First);
    return id;
}

QString bestsFilePath()
{
    return bestsFilePathOf(learnerInUse());
}

Outcome save(const std::function<Outcome(Ini::Document &)> &change, QString *kept = nullptr)
{
    return SettingsFile::saveDocument(settingsFilePath(), change, kept);
}

// A learner's bests are saved only while the learner is on the list: another copy may have
// removed them while this one played.
Outcome saveBests(const std::function<Outcome(Ini::Document &)> &change, QString *kept = nullptr)
{
    Outcome saved;
    const Refusal listed = LearnerList::whileListed(
        learnerInUse(), [&] { saved = SettingsFile::saveDocument(bestsFilePath(), change, kept); });
    return listed == Refusal::None ? saved : Outcome::refused(listed);
}

std::optional<Ini::Document> readBestsDocument()
{
    return SettingsFile::readDocument(bestsFilePath());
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
    const std::optional<Ini::Document> doc = readBestsDocument();
    return doc ? bestIn(*doc, topic) : std::nullopt;
}

QHash<QString, qint32> ReadBests(const QStringList &topics)
{
    return ReadBestsOf(learnerInUse(), topics);
}

QHash<QString, qint32> ReadBestsOf(const QString &learner, const QStringList &topics)
{
    const QString path = bestsFilePathOf(learner);
    QHash<QString, qint32> bests;
    if (!Learner::isId(learner))
        return bests;
    if (const std::optional<Ini::Document> doc = SettingsFile::readDocument(path)) {
        for (const QString &topic : topics) {
            if (const std::optional<qint32> best = bestIn(*doc, topic))
                bests.insert(topic, *best);
        }
    }
    return bests;
}

Best KeepBest(const QString &topic, qint32 score)
{
    bool looked = false;
    std::optional<qint32> stored;
    QString kept;
    const Outcome outcome = saveBests(
        [&](Ini::Document &doc) {
            looked = true;
            stored = bestIn(doc, topic);
            if (score <= stored.value_or(NoBest))
                return Outcome::notNeeded();
            observe(topic, Name, QString());
            observe(topic, Points, QString::number(score));
            doc.set(topic, Name, QString());
            doc.set(topic, Points, QString::number(score));
            return Outcome::done();
        },
        &kept);
    if (outcome.result == Outcome::Done)
        return {outcome, score, kept};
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
    return saveBests([&](Ini::Document &doc) {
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

QString settingsFileName()
{
    return QCoreApplication::translate("SettingsStore", "the settings file");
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

void UseBestsOf(const QString &learner)
{
    learnerInUse() = Learner::isId(learner) ? learner : QString::fromLatin1(Learner::First);
}

QString BestsLearner()
{
    return learnerInUse();
}
