/*
 * Keeps typed values in one INI file through a single QSettings object. Each read and write first
 * turns its key path and name into one slash-separated key; booleans travel through the integer
 * pair, and integer reads go through one strict parser. Writes sync at once, so a value does not
 * wait in memory for the store to be destroyed.
 */
#include "platform/win/RegistryStore.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

#include <optional>

namespace {

// Empty levels are dropped, so "\Software\\App\" with name "Left" gives "Software/App/Left". The
// name is appended unsplit, so a slash inside it adds levels.
QString SettingsKey(const QString& keyPath, const QString& name)
{
    QStringList parts;
    for (const QString& part : QString(keyPath).replace(QLatin1Char('\\'), QLatin1Char('/')).split(u'/'))
        if (!part.isEmpty())
            parts.append(part);
    parts.append(name);
    return parts.join(u'/');
}

std::optional<int32_t> StoredInteger(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    // Going through text accepts both a number set in this session and the string an INI file
    // gives back. "12x", an empty text or a value beyond 32 bits fails, and the caller's default
    // applies.
    const int32_t n = value.toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

} // namespace

TRegistryStore::TRegistryStore() : TRegistryStore(UserStoreFileName()) {}

TRegistryStore::TRegistryStore(const QString& fileName)
    : FSettings(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{}

TRegistryStore::~TRegistryStore() = default;

QString TRegistryStore::UserStoreFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tarnholm/registry.ini");
}

QString TRegistryStore::FileName() const
{
    return FSettings->fileName();
}

bool TRegistryStore::ReadBool(const QString& keyPath, const QString& name, bool defaultValue) const
{
    const std::optional<int32_t> n = StoredInteger(*FSettings, SettingsKey(keyPath, name));
    return n ? *n != 0 : defaultValue;
}

void TRegistryStore::WriteBool(const QString& keyPath, const QString& name, bool value)
{
    WriteInteger(keyPath, name, value ? 1 : 0);
}

int32_t TRegistryStore::ReadInteger(const QString& keyPath, const QString& name, int32_t defaultValue) const
{
    return StoredInteger(*FSettings, SettingsKey(keyPath, name)).value_or(defaultValue);
}

void TRegistryStore::WriteInteger(const QString& keyPath, const QString& name, int32_t value)
{
    FSettings->setValue(SettingsKey(keyPath, name), value);
    FSettings->sync();
}

QString TRegistryStore::ReadString(const QString& keyPath, const QString& name,
                                   const QString& defaultValue) const
{
    const QVariant value = FSettings->value(SettingsKey(keyPath, name));
    // A value held as another type, such as the list QSettings makes of an unquoted
    // comma-separated entry, counts as missing.
    if (!value.isValid() || value.userType() != QMetaType::QString)
        return defaultValue;
    return value.toString();
}

void TRegistryStore::WriteString(const QString& keyPath, const QString& name, const QString& value)
{
    FSettings->setValue(SettingsKey(keyPath, name), value);
    FSettings->sync();
}
