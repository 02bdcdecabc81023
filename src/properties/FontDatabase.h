// The installed font families as the font dialogs see them: names, class and the styles each
// family offers. The program uses the system's; tests put a fake in its place.
#pragma once

#include "graphics/GdiPStuff_FontInfo.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TStrings;

// Bit n stands for the class of ordinal n.
using TFontClasses = uint8_t;

constexpr TFontClasses FontClassBit(TFontClass Class)
{
    return TFontClasses(1u << Class);
}

constexpr TFontClasses AllFontClasses = 0x7F;

class TFontDatabase
{
public:
    virtual ~TFontDatabase() = default;

    // The installed outline families, sorted ignoring case, without "@" names.
    virtual QStringList Families() const = 0;
    // fcDontCare for a family that is not installed.
    virtual TFontClass FontClass(const QString& Name) const = 0;
    // Style 0 regular, 1 bold, 2 italic, 3 bold italic.
    virtual bool IsStyleAvailable(const QString& Name, int32_t Style) const = 0;
};

// The database in use: the system's unless a test set another.
TFontDatabase& FontDatabase();
// Null puts the system's back. The caller keeps Database.
void SetFontDatabase(TFontDatabase* Database);

// Every family whose class is in Classes, and the family named Keep whatever its class, in
// alphabetical order, each with its TFontClass as the object.
void FillFontList(TStrings* Strings, TFontClasses Classes, const QString& Keep);
// The styles 0 to 3 the family offers, by name, each with its value; "Standard" when none.
void FillFontStyles(TStrings* Strings, const QString& Name);
// The first style the family offers in the order regular, italic, bold, bold italic; -1 for none.
int32_t FirstFontStyle(const QString& Name);
