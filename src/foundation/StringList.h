#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <utility>
#include <vector>

// A list of display texts, each with an object reference. Combo boxes and list boxes adapt to it.
class TStrings
{
public:
    virtual ~TStrings() = default;

    virtual void Clear() = 0;
    // Appends an entry and returns its index.
    virtual int32_t AddObject(const QString& S, void* AObject) = 0;
    virtual int32_t Count() const = 0;
    // Both raise EListError for an index outside 0..Count-1.
    virtual QString Strings(int32_t Index) const = 0;
    virtual void* Objects(int32_t Index) const = 0;
};

// The plain in-memory string list.
class TStringList : public TStrings
{
public:
    void Clear() override;
    int32_t AddObject(const QString& S, void* AObject) override;
    int32_t Count() const override;
    QString Strings(int32_t Index) const override;
    void* Objects(int32_t Index) const override;

private:
    const std::pair<QString, void*>& Entry(int32_t Index) const;

    std::vector<std::pair<QString, void*>> FEntries;
};
