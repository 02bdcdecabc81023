#include "app/GraphicFontServices.h"

#include "app/ProgOptionen.h"
#include "document/Felder.h"
#include "fields/FeldGrafikText.h"
#include "text/GraphicFonts.h"
#include "text/ui/DlgGraphicFonts.h"
#include "text/ui/DlgGraphicsFontChars.h"

void InstallGraphicFontServices()
{
    TDlgGraphicsFontChars::ReadFolder = [] { return ProgOptionen().FGSPath; };
    TDlgGraphicsFontChars::WriteFolder = [](const QString& Folder) { ProgOptionen().FGSPath = Folder; };
    SetGraphicFontChangedHook([](TGraphicFont* Font) {
        TQorFelder* Felder = GetFelder();
        if (!Felder)
            return;
        for (int32_t I = 0; I < Felder->GetCount(); ++I)
            if (auto* F = dynamic_cast<TFeldGrafikText*>(Felder->GetItems(I)); F && F->GraphicFont() == Font) {
                F->ResetTextChars();
                F->Invalidate();
            }
    });
}

void FreeGraphicFontServices()
{
    TDlgGraphicsFontChars::FreeInstance();
    TDlgGraphicsFontVerw::FreeInstance();
    SetGraphicFontChangedHook(nullptr);
}
