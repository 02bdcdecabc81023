/*
 * Builds a label sheet with one picture field in memory, then paints it as a view or prints it
 * page by page into a PDF in a temporary folder. The constructor fills the sheet's measures, makes
 * the layout current, registers the global design services and hands one field to both the field
 * store and the active layer. Printing runs BeginPrint, any number of PrintSheet calls, then
 * EndPrint, all sharing the one printer. The destructor takes the global layout and services away
 * again.
 */
#include "PictureSheet.h"

#include "document/DesignState.h"
#include "document/EtikettenBlatt.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "fields/FeldBild.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildInfos.h"
#include "platform/print/PdfFilePrinter.h"
#include "printing/PelPrinters.h"
#include "printing/QorPainter.h"

#include <QtCore/QTemporaryDir>

#include <memory>
#include <vector>

namespace {

class TSheetFelder final : public TFelderService
{
public:
    // Owns the fields through unique_ptr; the layer that also receives a field gets the raw
    // pointer.
    std::vector<std::unique_ptr<TFeldBasis>> Owned;
    void Add(TFeldBasis* Feld) override
    {
        // Only a field without an ID gets one, from the count before insertion: the first becomes
        // 1.
        if (Feld->ID() <= 0)
            Feld->SetID(int32_t(Owned.size()) + 1);
        Owned.emplace_back(Feld);
    }
    void Delete(TFeldBasis*) override {}
    TFeldBasis* Find(int32_t) const override { return nullptr; }
    TFeldBasis* CopyFeld(const TFeldBasis*, float, float) override { return nullptr; }
    TInspektorNode* GetTypeNode(int32_t) const override { return nullptr; }
};

struct TSheet final : TPictureSheet
{
    // Declared before the layout, so the fields and the sheet are destroyed after it.
    TSheetFelder Felder;
    TEtikettenBlatt Blatt;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> Bereiche;
    TQorPainter Painter{nullptr};
    QTemporaryDir Dir;
    std::unique_ptr<TPrinter> Printer;
    bool First = true;

    explicit TSheet(const QByteArray& Picture)
    {
        TEtikettenInfo& E = *Blatt.FEtikett1;
        E.FBreite = 700;
        E.FHoehe = 370;
        E.FSpalten = 3;
        E.FReihen = 8;
        E.FHorzAbst = 0;
        E.FVertAbst = 0;
        E.FRandLinks = 0;
        // Eight rows of 370 take 2960 of 2970, which leaves 5 above and 5 below; three columns of
        // 700 fill the width of 2100, hence no left margin.
        E.FRandOben = (2970 - 8 * 370) / 2.0f;
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        Layout->SetDefault();
        SetLayout(Layout.get());
        Bereiche = std::make_unique<TLayoutBereichService>(Layout.get());
        DesignServices() = TDesignServices{&Felder, Bereiche.get(), nullptr, nullptr};
        Layout->FEtikettenBlatt = &Blatt;
        Layout->SetEtikett(true);
        TLayoutBereich* Bereich = Layout->GetLayoutEtikett1();
        TLayer* Layer = Layout->GetEtikett1()->Layers()->AktLayer();
        auto* Feld = new TFeldBild();
        Feld->SetBereich(Bereich);
        Feld->SetPosX(100);
        Feld->SetPosY(40);
        Feld->SetWidth(500);
        Feld->SetHeight(290);
        // Turned by 30 degrees, 500 x 290 spans about 578 x 501, more than the label's height of
        // 370.
        Feld->SetFldAngle(30);
        Feld->BildInfos()->OriginalBild()->SetMemImage(Picture);
        Feld->BildInfos()->SetVignette(true);
        Feld->BildInfos()->SetVignetteModus(vmWeiss);
        Felder.Add(Feld);
        Layer->AddFeld(Feld);
    }
    ~TSheet() override
    {
        // The global pointer goes first, so it never refers to the freed layout; the services stay
        // registered until the layout is gone.
        SetLayout(nullptr);
        Layout.reset();
        DesignServices() = TDesignServices{};
    }

    void PaintView(TMyGraphics* Graphics) override { Painter.PaintWorkSpace(Graphics); }

    void BeginPrint() override
    {
        Printer = std::make_unique<TPrinter>(std::make_unique<TPdfFilePrinter>(Dir.filePath("bilder.pdf")));
        Printer->SetScaling(cscMM10);
        Printer->BeginDoc(QStringLiteral("Etiketten"), false);
        First = true;
    }

    void PrintSheet() override
    {
        // Starts a page before each sheet but the first, so three sheets call NewPage twice.
        if (!First)
            Printer->NewPage(false);
        First = false;
        const TEtikettenInfo& E = *Blatt.FEtikett1;
        const TGPRectF MaxRect = Blatt.Etikett1Bereich(false);
        // Made anew for each page and released on return, before the next NewPage or EndDoc.
        const std::unique_ptr<TMyGraphics> Graphics = CreatePrinterGraphics(Printer.get(), false);
        TMyGraphics& G = *Graphics;
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetPageScale(0.1f);
        G.FFaktor = 0.1f;
        G.TranslateTransform(-float(Printer->LogOffsetLeft()), -float(Printer->LogOffsetTop()));
        for (const TEtiPosition& P : Blatt.GetPositionen(1))
            Painter.DrawEtikett(&G, Layout->GetLayoutEtikett1(), Blatt.FEtikettenTyp, E, P.Spalte, P.Reihe,
                                MaxRect, P.Rect);
    }

    void EndPrint() override
    {
        Printer->EndDoc();
        Printer.reset();
    }
};

} // namespace

// Keep one sheet alive at a time: a second one replaces the global layout and services, and
// whichever is destroyed first clears them for both.
std::unique_ptr<TPictureSheet> NewPictureSheet(const QByteArray& Picture)
{
    return std::make_unique<TSheet>(Picture);
}
