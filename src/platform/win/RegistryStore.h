// What the programs kept in the registry: typed values under key paths in one per-user settings file.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class QSettings;

// Key paths use "\" or "/" between their levels. A read gives its default when the value is missing or
// cannot be read as its type; a write that cannot be saved is lost silently.
class TRegistryStore
{
public:
    // The user's store: "Tarnholm/registry.ini" under the XDG config folder as it is now.
    TRegistryStore();
    explicit TRegistryStore(const QString& fileName);
    ~TRegistryStore();
    TRegistryStore(const TRegistryStore&) = delete;
    TRegistryStore& operator=(const TRegistryStore&) = delete;

    static QString UserStoreFileName();
    QString FileName() const;

    // Booleans are stored as the integer 0 or 1.
    bool ReadBool(const QString& keyPath, const QString& name, bool defaultValue) const;
    void WriteBool(const QString& keyPath, const QString& name, bool value);
    int32_t ReadInteger(const QString& keyPath, const QString& name, int32_t defaultValue) const;
    void WriteInteger(const QString& keyPath, const QString& name, int32_t value);
    QString ReadString(const QString& keyPath, const QString& name, const QString& defaultValue) const;
    void WriteString(const QString& keyPath, const QString& name, const QString& value);

private:
    std::unique_ptr<QSettings> FSettings;
};
