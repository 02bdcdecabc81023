// The built-in functions: named wrappers of the date, time, week, random and counter codes.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TStrings;
struct TPaintContext;

enum TProgFunc : uint8_t {
    pfTagesdatum,
    pfDruckdatum,
    pfUhrzeit,
    pfKWTagesdatum,
    pfKWDruckdatum,
    pfZufall,
    pfZaehlerA,
    pfZaehlerB,
    pfZaehlerC,
    pfZaehlerD
};
constexpr int32_t ProgFuncCount = 10;

class TProgFunktion
{
public:
    TProgFunktion(TProgFunc ProgFunc, const QString& Name, bool IstNum, const QString& Hinweis);

    // The expansion of the function's code with Params as the rest of the code.
    // With a paint context its counters, dates and copies; without one the program's.
    void UpdateValue(const QString& Params, const TPaintContext* Context = nullptr);
    const QString& AsText() const { return FText; }
    // The number FText holds when the function is numeric, else Neutral.
    double AsValue(int32_t Neutral);

    TProgFunc VarFunc() const { return FProgFunc; }
    const QString& Name() const { return FName; }
    bool IstNum() const { return FIstNum; }
    const QString& Hinweis() const { return FHinweis; }

private:
    TProgFunc FProgFunc;
    QString FName;
    QString FText;
    double FWert = 0;
    bool FIstNum;
    QString FHinweis;
};

class TProgFunktionen
{
public:
    TProgFunktionen();
    ~TProgFunktionen();

    // By name without regard to case; nullptr for none.
    TProgFunktion* Find(const QString& Name) const;
    // The object of a function; nullptr for a value outside the enumeration.
    TProgFunktion* Func(TProgFunc ProgFunc) const;
    // Appends name and object of every function in list order, only the numeric ones with NurNum.
    void FillStrings(TStrings* Strings, bool NurNum) const;
    int32_t Count() const { return int32_t(FFuncs.size()); }
    TProgFunktion* Items(int32_t Index) const { return FFuncs[size_t(Index)].get(); }

private:
    // Sorted by name without regard to case.
    std::vector<std::unique_ptr<TProgFunktion>> FFuncs;
};

// The program-wide list, created on first use.
TProgFunktionen* ProgFunktionen();
