// Tables on a white canvas of one pixel per tenth of a millimetre, their records and solid fills.
#pragma once

#include "TestSupport.h"

#include "document/DesignState.h"
#include "fills/Fuellungen.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "tables/Qor_FeldTabelle.h"

#include <gtest/gtest.h>

#include <memory>

namespace TabelleTest {

constexpr ARGB kRot = 0xFFFF0000u;
constexpr ARGB kBlau = 0xFF0000FFu;
constexpr ARGB kGruen = 0xFF00FF00u;
constexpr ARGB kWeiss = 0xFFFFFFFFu;

inline QByteArray Written(TFeldTabelle& T)
{
    return WrittenBytes([&](TWriter& w) { T._Write(&w); });
}

// Reads a record written by _Write (Boolean and tag skipped, as the field list does); true when
// every byte was consumed.
inline bool ReadRecord(TFeldTabelle& T, const QByteArray& Bytes, int32_t Fv = CurrentFileVersion)
{
    return ReadBytesAt(Bytes, Fv, [&](TReader& r) {
        r.ReadBoolean();
        r.ReadInteger();
        T._Read(&r);
    });
}

inline void Solid(TFillInfo* Fill, ARGB Color)
{
    Fill->Reset(Color, true);
}

// Two fixed columns of 100 with gaps of 20, two rows of 60 and a header of 40, no lines and no
// distances to the field: at (50, 50) the cells of column c, row r lie at x 50 + 120 c and
// y 110 + 80 r, the header cells at y 50. Cells red, header blue, gaps green.
inline std::unique_ptr<TQor_FeldTabelle> Raster()
{
    auto t = std::make_unique<TQor_FeldTabelle>();
    t->AddSpalte();
    for (int32_t c = 0; c < 2; ++c) {
        TTabSpalte* s = t->GetSpalte(c);
        s->SetBreiteFest(100);
        Solid(s->Fuellung(), kRot);
    }
    t->SetAnzZeilen(2);
    t->SetHorzAbstand(20);
    t->SetVertAbstand(20);
    t->SetInhHoeheAuto(false);
    t->SetInhHoeheFix(60);
    t->SetSpKHoeheAuto(false);
    t->SetSpKHoeheFix(40);
    t->SetHorzFeldAbst(0);
    t->SetVertFeldAbst(0);
    t->SetHorzFeldAusr(halLeft);
    for (TTabLinienInfo* l : {t->HorzAussen(), t->HorzTrenn(), t->VertAussen(), t->VertTrenn()})
        l->tliZeige = false;
    Solid(t->SpKFuellung(), kBlau);
    Solid(t->ZWrFuellung(), kGruen);
    t->ChangeWinRect(50, 50, 220, 200);
    return t;
}

// A white canvas in tenths of a millimetre, one pixel each, painting as for print.
class TCanvasFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        Context.IsPrinting = true;
        Bitmap->SetResolution(254, 254);
        G = std::make_unique<TMyGraphics>(Bitmap.get());
        G->SetPaintContext(&Context);
        G->SetPageUnit(UnitMillimeter);
        G->SetPageScale(0.1f);
        G->FFaktor = 0.1f;
        G->SetSmoothingMode(SmoothingModeAntiAlias);
        G->Clear(kWeiss);
    }

    ARGB At(int X, int Y) const
    {
        ARGB c = 0;
        Bitmap->GetPixel(X, Y, c);
        return c;
    }
    void Paint(TFeldTabelle& T)
    {
        G->Clear(kWeiss);
        T.Paint(G.get());
    }

    std::unique_ptr<TGPBitmap> Bitmap = std::make_unique<TGPBitmap>(700, 500, PixelFormat32bppARGB);
    TPaintContext Context;
    std::unique_ptr<TMyGraphics> G;
};

} // namespace TabelleTest
