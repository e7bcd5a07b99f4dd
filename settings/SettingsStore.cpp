#include "settings/SettingsStore.h"

#include "app/Product.h"

#include <QSettings>
#include <QStringList>

namespace {

std::function<void(const QString &, const QString &, const QString &)> &writeObserver()
{
    static std::function<void(const QString &, const QString &, const QString &)> observer;
    return observer;
}

} // namespace

void setSettingsWriteObserver(
    std::function<void(const QString &, const QString &, const QString &)> observer)
{
    writeObserver() = std::move(observer);
}

QString ReadSetting(const QString &section, const QString &key, const QString &fallback)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, Product::Name, Product::Name);
    store.beginGroup(section);
    const QVariant value = store.value(key);
    if (!value.isValid())
        return fallback;
    // An unquoted value with commas in a hand-edited file reads back as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool WriteSetting(const QString &section, const QString &key, const QString &value)
{
    if (writeObserver())
        writeObserver()(section, key, value);
    QSettings store(QSettings::IniFormat, QSettings::UserScope, Product::Name, Product::Name);
    store.beginGroup(section);
    store.setValue(key, value);
    store.endGroup();
    store.sync();
    return store.status() == QSettings::NoError;
}

QString settingsFilePath()
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, Product::Name, Product::Name);
    return store.fileName();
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
