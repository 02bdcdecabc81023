/*
 * Answers which font families are installed, their class and their styles, and fills the dialogs'
 * lists from the answers. The list functions ask FontDatabase() on each call, so a database set
 * with SetFontDatabase counts from the next call on.
 */
#include "properties/FontDatabase.h"

#include "foundation/FontStuff.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtCore/QHash>

#include <array>
#include <mutex>

namespace {

// FStyles keeps one entry for each name asked for, and FMutex guards it because a const method
// fills it.
class TSystemFontDatabase : public TFontDatabase
{
public:
    QStringList Families() const override
    {
        QStringList names;
        const TStringList& families = GetFontFamilies();
        for (int32_t i = 0; i < families.Count(); ++i)
            names.append(families.Strings(i));
        return names;
    }

    TFontClass FontClass(const QString& Name) const override { return TFontClass(GetFontKind(Name)); }

    bool IsStyleAvailable(const QString& Name, int32_t Style) const override
    {
        // Keeps the array index in range; the -1 of FirstFontStyle gives false here.
        if (Style < 0 || Style > 3)
            return false;
        std::lock_guard lock(FMutex);
        auto it = FStyles.find(Name);
        if (it == FStyles.end()) {
            const TGPFontFamily family(Name);
            // All four styles are asked at once, so a loop over 0 to 3 builds the family object
            // only for its first question.
            std::array<bool, 4> offered{};
            for (int32_t s = 0; s < 4; ++s)
                offered[size_t(s)] = family.IsStyleAvailable(s);
            it = FStyles.insert(Name, offered);
        }
        return it.value()[size_t(Style)];
    }

private:
    mutable std::mutex FMutex;
    mutable QHash<QString, std::array<bool, 4>> FStyles;
};

TFontDatabase* CurrentDatabase = nullptr;

} // namespace

TFontDatabase& FontDatabase()
{
    static TSystemFontDatabase system;
    return CurrentDatabase ? *CurrentDatabase : system;
}

void SetFontDatabase(TFontDatabase* Database)
{
    CurrentDatabase = Database;
}

void FillFontList(TStrings* Strings, TFontClasses Classes, const QString& Keep)
{
    Strings->Clear();
    const TFontDatabase& db = FontDatabase();
    for (const QString& name : db.Families()) {
        const TFontClass cls = db.FontClass(name);
        // With Classes 0 only Keep remains, and only if it is installed. A family that meets both
        // conditions is added once.
        if ((Classes & FontClassBit(cls)) || name.compare(Keep, Qt::CaseInsensitive) == 0)
            Strings->AddObject(name, reinterpret_cast<void*>(intptr_t(cls)));
    }
}

void FillFontStyles(TStrings* Strings, const QString& Name)
{
    Strings->Clear();
    const TFontDatabase& db = FontDatabase();
    for (int32_t style = 0; style <= 3; ++style)
        if (db.IsStyleAvailable(Name, style))
            Strings->AddObject(FontStyleName(style), reinterpret_cast<void*>(intptr_t(style)));
    // The null object reads as style 0.
    if (Strings->Count() == 0)
        Strings->AddObject(QStringLiteral("Standard"), nullptr);
}

int32_t FirstFontStyle(const QString& Name)
{
    const TFontDatabase& db = FontDatabase();
    // Italic comes before bold: a family offering only 1 and 2 gives 2.
    for (int32_t style : {0, 2, 1, 3})
        if (db.IsStyleAvailable(Name, style))
            return style;
    return -1;
}
