#pragma once

// The hazard (H, EUH) and precautionary (P) statements and the statement references
// "[" code "|" parameter "|" parameter "]" in hazard-label texts. A built-in catalogue is filled
// from its table on first use, once, and never changes afterwards, so every routine here may run on
// any thread.

#include "foundation/SortList.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <mutex>

class TStrings;

// One statement. "¦" (U+00A6) marks where a line may break; "%s" stands for a parameter.
struct TGHSSatz
{
    QString gsCode;
    int32_t gsKategorie = 0;
    QString gsSatz;
    QString gsZusatz1;
    QString gsZusatz2;
    int32_t gsParams = 0;
};
using PGHSSatz = TGHSSatz*;

// One catalogue, in ascending ordinal order of the case-sensitive codes.
class TGHSSaetze
{
public:
    // One row of a catalogue's built-in table.
    struct TEintrag
    {
        int32_t Kategorie;
        const char16_t* Code;
        const char16_t* Satz;
        const char16_t* Zusatz1;
        const char16_t* Zusatz2;
    };

    TGHSSaetze();
    virtual ~TGHSSaetze();
    TGHSSaetze(const TGHSSaetze&) = delete;
    TGHSSaetze& operator=(const TGHSSaetze&) = delete;

    void AddSatz(int32_t Kategorie, const QString& Code, const QString& Satz, const QString& Zusatz1,
                 const QString& Zusatz2);
    // Non-overlapping "%s" counted from the start.
    static int32_t CountParams(const QString& Text);
    // Clears Strings, then adds (code, record) of every statement of the category in list order;
    // a category below 0 adds all.
    void FillStrings(TStrings& Strings, int32_t Kategorie) const;
    // The statement with exactly this code, or null.
    const TGHSSatz* GetSatz(const QString& Code) const;
    int32_t Count() const { return Saetze().Count(); }
    const TGHSSatz* Items(int32_t Index) const { return Saetze().Items(Index); }

protected:
    // The built-in table the catalogue is filled from on first use.
    void SetTable(const TEintrag* Eintraege, int32_t Anzahl);

private:
    const TEintrag* FTable = nullptr;
    int32_t FTableCount = 0;
    mutable std::once_flag FFilled;
    mutable TSortList<TGHSSatz> FSaetze;

    const TSortList<TGHSSatz>& Saetze() const;
    void Add(int32_t Kategorie, const QString& Code, const QString& Satz, const QString& Zusatz1,
             const QString& Zusatz2) const;
};

class THSaetze : public TGHSSaetze
{
public:
    THSaetze();
};

class TEUHSaetze : public TGHSSaetze
{
public:
    TEUHSaetze();
};

class TPSaetze : public TGHSSaetze
{
public:
    TPSaetze();
};

extern const THSaetze HSaetze;
extern const TEUHSaetze EUHSaetze;
extern const TPSaetze PSaetze;

// The catalogue by the code's first letter ("E", "H", "P"), then its statement; else null.
const TGHSSatz* FindGHSSatz(const QString& Code);

// The parts of a reference's inner text into Params: the code, then the non-empty parameters
// after each "|". True when Params holds at least one entry.
bool SplitSatzParams(const QString& Inner, QStringList& Params);
// Satz with its placeholders filled from Params[1], Params[2], …; a missing parameter removes a
// "/%s" and leaves "???" for any other "%s".
QString FillSatzParams(const QString& Satz, const QStringList& Params);
// Pos is the 0-based place of a "[" in S. When a known statement is referred to there, appends its
// filled text to Result, moves Pos to the closing "]" and returns true.
bool ExpandSatzRef(const QString& S, int32_t& Pos, QString& Result);
// S with every valid reference replaced by its statement; everything else stays as typed.
QString ExpandGHSSaetze(const QString& S);

// The reference around the caret (SelStart 0-based, SelLength) whose code starts with one of
// Letters; Start is the 1-based place of its "[", Len its length including the "]". A selection
// holding both brackets must be exactly one reference.
bool FindSatzToken(const QString& Text, int32_t SelStart, int32_t SelLength, const QString& Letters,
                   int32_t& Start, int32_t& Len);
