// The sheet painter with doubles of the serial-print data and the variables: which record and
// counter values each label of the sheet view shows, marked labels, the second label kind, what
// the sheet view leaves behind, and the labels on rendered pixels.
#include "printing/QorPainter.h"

#include "DokumentZaehler.h"
#include "document/DocumentTestSupport.h"

#include "document/LabelSheet.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "document/EtikettenBlatt.h"

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace QorPainterTest {

namespace {

// Double of the serial-print data. The painter may read the record number but not move it; Sets
// counts calls of the setter, because moving it there and back would not show in No.
class TFakeSerien : public TSeriendruckDaten
{
public:
    int32_t Count = 100;
    int32_t No = 5;
    int32_t Sets = 0;
    int32_t GetFilteredCount() const override { return Count; }
    int32_t GetFilteredNo() const override { return No; }
    void SetFilteredNo(int32_t Value) override
    {
        ++Sets;
        No = Value;
    }
};

class TFakeVariablen : public TDruckVariablen
{
public:
    int32_t Kopien = -1;
    void SetDruckZeitWerte(TDateTime, TDateTime, int32_t AnzKopien) override { Kopien = AnzKopien; }
};

class TFakeDrucker : public TDrucker
{
public:
    TPrinterArea Flaeche;
    QStringList Printers() const override { return {QStringLiteral("P")}; }
    QString AktDrucker() const override { return QStringLiteral("P"); }
    TPrinterArea Area() const override { return Flaeche; }
};

// What one label showed.
struct TGezeigt
{
    int32_t Art;
    // Zero-based record, or -1 for a label that has none.
    int32_t Satz;
    int32_t ZaehlerA;
    bool operator==(const TGezeigt&) const = default;
};

// A filled rectangle over its region that notes the record and counter A it sees.
class TMerkFeld : public TProbeFeld
{
public:
    TMerkFeld(int32_t Art, const TFakeSerien& Serien, std::vector<TGezeigt>& Log, ARGB Farbe)
        : FArt(Art), FSerien(Serien), FLog(Log), FFarbe(Farbe)
    {}
    int32_t WirftBei = -1; // the paint (counted over all fields) that throws
    void Paint(TMyGraphics* Graphics) override
    {
        // Checked before the entry is added, so the throwing paint leaves no trace in the log:
        // with 3 the fourth paint throws and three entries remain.
        if (int32_t(FLog.size()) == WirftBei)
            throw std::runtime_error("field");
        // The record the data source would read for the paint's context.
        const int32_t Satz = Graphics->PaintContext().Satz;
        // A negative Satz means that the context names no record, so the current one shows; a Satz
        // at or beyond Count shows none. With Count 100, a context of 99 logs 99 and one of 100
        // logs -1.
        FLog.push_back({FArt, Satz < 0 ? FSerien.No : Satz < FSerien.Count ? Satz : -1,
                        Graphics->PaintContext().Zaehlerstand[0]});
        TGPSolidBrush Brush(FFarbe);
        Graphics->FillRectangle(&Brush, FWinRect);
    }

private:
    int32_t FArt;
    // Held by reference, so a changed Count or No acts on fields already built, and clearing the
    // log reaches them too.
    const TFakeSerien& FSerien;
    std::vector<TGezeigt>& FLog;
    ARGB FFarbe;
};

std::ostream& operator<<(std::ostream& Os, const TGezeigt& G)
{
    return Os << "{" << G.Art << ", " << G.Satz << ", " << G.ZaehlerA << "}";
}

constexpr ARGB Blau = 0xFF2040C0;
constexpr ARGB Gruen = 0xFF00A000;

class QorPainterFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    TFakeLayerDocument Doc;
    TFakeSerien Serien;
    TFakeVariablen Variablen;
    TFakeDrucker Drucker;
    TEtikettenBlatt Blatt;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> BereichService;
    TQorPainter Painter{nullptr};
    std::vector<TGezeigt> Log;

    QorPainterFixture()
    {
        SetSeriendruckDaten(&Serien);
        SetDruckVariablen(&Variablen);
        SetGlobalDrucker(&Drucker);
        // No label reaches the printer's margin unless a case moves it.
        Drucker.Flaeche.SheetHeight = 100000;
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        Layout->SetDefault();
        SetLayout(Layout.get());
        BereichService = std::make_unique<TLayoutBereichService>(Layout.get());
        DesignServices().Bereiche = BereichService.get();
        AnsichtOptionen() = TAnsichtOptionen{};
        AnsichtOptionen().SDVariabel = true;
        // Counter A counts from 1 by 1; counter B stands where printing left it.
        DokumentZaehler()[0] = TDruckZaehler{1, 1, TQorLayout::Unbegrenzt, 1, true};
        DokumentZaehler()[1] = TDruckZaehler{7, 1, TQorLayout::Unbegrenzt, 2, true};
    }
    // The globals outlive the fixture, which is built anew for each test; pointers are cleared and
    // values reset so that the next test sees nothing of this one's objects or options.
    ~QorPainterFixture() override
    {
        SetLayout(nullptr);
        Layout.reset();
        DesignServices().Bereiche = nullptr;
        SetGlobalDrucker(nullptr);
        SetDruckVariablen(nullptr);
        SetSeriendruckDaten(nullptr);
        DokumentZaehler().fill(TDruckZaehler{});
        AnsichtOptionen() = TAnsichtOptionen{};
        SchnittEinstellungen() = TSchnittEinstellungen{};
    }

    // The sheet becomes the layout's; every label kind gets one noting field.
    std::vector<TMerkFeld*> Use()
    {
        // The label sizes must be set on Blatt before the call, since each field takes its size
        // from its region here. The fields sit 50 inside the label, so 800 x 400 gives a field of
        // 700 x 300 with label ground around it. The returned pointers are borrowed; Doc.Felder
        // holds the fields.
        Layout->FEtikettenBlatt = &Blatt;
        Layout->SetEtikett(true);
        std::vector<TMerkFeld*> Felder;
        for (int32_t Art = 1; Art <= Layout->AnzahlEtiketten(); ++Art) {
            TLayoutBereich* Bereich = Art == 1 ? Layout->GetLayoutEtikett1() : Layout->GetLayoutEtikett2();
            auto* Feld = new TMerkFeld(Art, Serien, Log, Art == 1 ? Blau : Gruen);
            Feld->FBereich = Bereich;
            Feld->FPosX = 50;
            Feld->FPosY = 50;
            Feld->FWidth = Bereich->Breite() - 100;
            Feld->FHeight = Bereich->Hoehe() - 100;
            Feld->UpdateRect();
            Doc.Felder.Add(Feld);
            auto* Seite = dynamic_cast<TLayoutSeite*>(Bereich->Seite());
            Seite->Layers()->AktLayer()->AddFeld(Feld);
            Felder.push_back(Feld);
        }
        return Felder;
    }

    // 2 columns by 3 rows of 800 x 400 on A4.
    void Grid(TEtikettenInfo& E, int32_t Spalten, int32_t Reihen, float Y0 = 100)
    {
        E.FBreite = 800;
        E.FHoehe = 400;
        E.FSpalten = Spalten;
        E.FReihen = Reihen;
        E.FRandLinks = 200;
        E.FRandOben = Y0;
        E.FHorzAbst = 100;
        E.FVertAbst = 50;
    }

    // The canvas is 594 pixels square at 2 pixels per millimetre, 297 mm each way, so an A4 sheet
    // fits both upright and tilted.
    struct TBild
    {
        TGPBitmap Bitmap{594, 594, PixelFormat32bppARGB};
        std::unique_ptr<TMyGraphics> Graphics;
        TBild()
        {
            // The resolution comes before the graphics, which takes its dots per inch from the
            // bitmap when it is created; 50.8 / 25.4 gives the two pixels.
            Bitmap.SetResolution(50.8f, 50.8f); // two pixels per millimetre
            Graphics = std::make_unique<TMyGraphics>(&Bitmap);
            Graphics->SetPageUnit(UnitMillimeter);
            Graphics->FFaktor = 0.1f;
            Graphics->SetPageScale(0.1f);
            Graphics->Clear(0xFFFFFFFF);
        }
        // The pixel at a sheet point in tenths of a millimetre.
        ARGB At(float X, float Y)
        {
            ARGB C = 0;
            // One pixel covers 5 tenths, so sheet point (600, 300) is pixel (120, 60).
            Bitmap.GetPixel(int32_t(X / 5), int32_t(Y / 5), C);
            return C;
        }
        // Pixels of a sheet rectangle that pass Test.
        int32_t Count(const TGPRectF& R, bool (*Test)(ARGB))
        {
            int32_t N = 0;
            for (float Y = R.Y; Y < R.Y + R.Height; Y += 5)
                for (float X = R.X; X < R.X + R.Width; X += 5)
                    N += Test(At(X, Y)) ? 1 : 0;
            return N;
        }
        void SaveIfAsked(const char* Name)
        {
            const QByteArray Folder = qgetenv("QOR_TEST_PNG");
            if (Folder.isEmpty())
                return;
            // Dropping the graphics finishes the drawing before the pixels are read. Nothing can
            // be painted afterwards, so the call belongs at the end of a case.
            Graphics.reset();
            gdip::ImagePixels(Bitmap).save(QString::fromLocal8Bit(Folder) + QLatin1Char('/') +
                                           QString::fromLatin1(Name));
        }
    };

    // Paints the sheet view and checks that the record was never moved and the counters are as
    // before.
    void PaintSheet(TBild& Bild)
    {
        const int32_t Vorher = Serien.No;
        Serien.Sets = 0;
        const int32_t B = DokumentZaehler()[1].AktWert;
        // No current region selects the sheet view.
        Doc.Pages.SetAktBereich(nullptr);
        Painter.PaintWorkSpace(Bild.Graphics.get());
        EXPECT_EQ(Serien.No, Vorher);
        EXPECT_EQ(Serien.Sets, 0);
        // Counter A is compared with 1, its value from the constructor, so a case that sets it
        // differently has to call PaintWorkSpace itself.
        EXPECT_EQ(DokumentZaehler()[0].AktWert, 1);
        EXPECT_EQ(DokumentZaehler()[1].AktWert, B);
    }
};

// Labels advance in groups of the copy count, and record and counter step together: with 3 copies,
// six labels show record 5 three times, then 6. When the records run out the counter goes on, and
// without SDVariabel the record stays while the counter still steps. Zero copies behave like one.
TEST_F(QorPainterFixture, RecordsAndCountersPerLabel)
{
    struct Case
    {
        const char* Name;
        int32_t Kopien;
        bool SDVariabel;
        int32_t Start, Count;
        std::vector<TGezeigt> Erwartet;
    };
    const Case Cases[] = {
        {"3 copies", 3, true, 5, 100, {{1, 5, 1}, {1, 5, 1}, {1, 5, 1}, {1, 6, 2}, {1, 6, 2}, {1, 6, 2}}},
        {"records run out",
         1,
         true,
         98,
         100,
         {{1, 98, 1}, {1, 99, 2}, {1, -1, 3}, {1, -1, 4}, {1, -1, 5}, {1, -1, 6}}},
        {"no records",
         2,
         true,
         -1,
         0,
         {{1, -1, 1}, {1, -1, 1}, {1, -1, 2}, {1, -1, 2}, {1, -1, 3}, {1, -1, 3}}},
        {"one record for all",
         2,
         false,
         5,
         100,
         {{1, 5, 1}, {1, 5, 1}, {1, 5, 2}, {1, 5, 2}, {1, 5, 3}, {1, 5, 3}}},
        {"no copies in a damaged layout",
         0,
         true,
         0,
         100,
         {{1, 0, 1}, {1, 1, 2}, {1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 5, 6}}},
    };
    Grid(*Blatt.FEtikett1, 2, 3);
    Use();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Log.clear();
        Layout->FAnzKopien = C.Kopien;
        AnsichtOptionen().SDVariabel = C.SDVariabel;
        Serien.No = C.Start;
        Serien.Count = C.Count;
        TBild Bild;
        PaintSheet(Bild);
        EXPECT_EQ(Log, C.Erwartet);
        // The variables get the layout's raw number, 0 included, although painting treats 0 as 1.
        EXPECT_EQ(Variablen.Kopien, C.Kopien);
    }
}

TEST_F(QorPainterFixture, FailingLabelsTakeNoContent)
{
    // Circles with every second column offset down by half a pitch: in row 2 the offset labels
    // reach a quarter of their height into the printer's bottom margin.
    Blatt.SetEtikettenTyp(etKreis);
    TEtikettenInfo& E = *Blatt.FEtikett1;
    E.FBreite = E.FHoehe = 400;
    E.FSpalten = 4;
    E.FReihen = 2;
    E.FRandLinks = 100;
    E.FRandOben = 100;
    E.FHorzAbst = 100;
    E.FVertAbst = 100;
    E.FVersatz = etvSpalte;
    E.FVersRandL = 350;
    E.FVersRandO = 350;
    E.FVersWeniger = false;
    // The printable area ends at 1300 - 150 = 1150. In row 2 the unshifted labels end at 600 + 400
    // = 1000; the offset ones run from 850 to 1250 and reach 100 beyond the limit, so two of the
    // eight positions are marked.
    Drucker.Flaeche.SheetHeight = 1300;
    Drucker.Flaeche.LogOffsetBottom = 150;
    Use();
    Serien.No = 0;
    TBild Bild;
    PaintSheet(Bild);
    // Six entries without a gap: a marked label uses up neither record nor counter, so the third
    // label of row 2 shows record 5 right after the first one's 4.
    const std::vector<TGezeigt> Erwartet{{1, 0, 1}, {1, 1, 2}, {1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 5, 6}};
    EXPECT_EQ(Log, Erwartet);
    // Row 2, column 2 (the sixth position) is marked in red and holds no field; row 1's is filled.
    const auto Rot = [](ARGB C) { return (C & 0xFFFFFF) == 0xFF0000u; };
    const auto IstBlau = [](ARGB C) { return C == Blau; };
    // The middle 100 x 100 of the 400 wide label, which the blue field would cover if it were
    // painted.
    const TGPRectF Markiert{350 + 150, 850 + 150, 100, 100};
    EXPECT_GT(Bild.Count(Markiert, Rot), 0);
    EXPECT_EQ(Bild.Count(Markiert, IstBlau), 0);
    EXPECT_GT(Bild.Count(TGPRectF{350 + 150, 350 + 150, 100, 100}, IstBlau), 0);
    Bild.SaveIfAsked("qorpainter-lastrow.png");
}

TEST_F(QorPainterFixture, SecondKindStartsAgain)
{
    // Five labels of kind 1 in two copies leave one copy open; kind 2 still starts afresh.
    Blatt.SetEtikettenTyp(etRechteck2);
    Grid(*Blatt.FEtikett1, 1, 5);
    Grid(*Blatt.FEtikett2, 2, 1, 2400);
    Use();
    Layout->FAnzKopien = 2;
    Serien.No = 10;
    TBild Bild;
    PaintSheet(Bild);
    // Record 12 still has a copy to go when kind 1 ends. Kind 2 begins at record 10 and counter 1
    // with both its copies, not with the rest of 12.
    const std::vector<TGezeigt> Erwartet{{1, 10, 1}, {1, 10, 1}, {1, 11, 2}, {1, 11, 2},
                                         {1, 12, 3}, {2, 10, 1}, {2, 10, 1}};
    EXPECT_EQ(Log, Erwartet);
    EXPECT_EQ(Bild.At(200 + 400, 100 + 200), Blau);
    EXPECT_EQ(Bild.At(1100 + 400, 2400 + 200), Gruen);
}

TEST_F(QorPainterFixture, AFieldThatThrowsLeavesRecordAndCountersAsFound)
{
    Grid(*Blatt.FEtikett1, 2, 3);
    const std::vector<TMerkFeld*> Felder = Use();
    Felder[0]->WirftBei = 3;
    Serien.No = 4;
    // Differs from the fixture's 1, so a reset to the start value would not pass as restoring.
    DokumentZaehler()[0].AktWert = 9;
    TBild Bild;
    EXPECT_THROW(Painter.PaintWorkSpace(Bild.Graphics.get()), std::runtime_error);
    EXPECT_EQ(Log.size(), 3u);
    EXPECT_EQ(Serien.No, 4);
    EXPECT_EQ(DokumentZaehler()[0].AktWert, 9);
    EXPECT_EQ(DokumentZaehler()[1].AktWert, 7);
}

TEST_F(QorPainterFixture, SheetViewOnPixels)
{
    // Labels tilted onto the painted sheet, with a fill allowance, cut lines and the fields.
    struct Case
    {
        const char* Name;
        bool Kippen;
        bool Linien;
        TGPPointF Feld;   // inside label 1's field
        TGPPointF Papier; // paper beside label 1
    };
    // Tilting turns a sheet point (x, y) into (2970 - y, x). Point (400, 300) in label 1's field
    // thus lands at (2670, 400). The tilted label starts at y = 200, so the paper point at y = 100
    // stays clear of it and of the allowance of 20.
    const Case Cases[] = {
        {"upright", false, false, {600, 300}, {100, 300}},
        {"tilted", true, true, {2970 - 300, 400}, {2970 - 300, 100}},
    };
    Grid(*Blatt.FEtikett1, 2, 3);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Layout->FBlattKippen = C.Kippen;
        Layout->FFuellZugabe = 20;
        AnsichtOptionen().SchnittLinien = C.Linien;
        // Fields are added in the first case only; adding them again would give twelve log entries
        // instead of six. The second case goes through SetEtikett again after the tilt has
        // changed.
        if (Doc.Felder.Owned.empty())
            Use();
        else
            Layout->SetEtikett(false);
        for (auto& F : Doc.Felder.Owned)
            F->UpdateRect();
        Log.clear();
        TBild Bild;
        PaintSheet(Bild);
        EXPECT_EQ(Log.size(), 6u);
        EXPECT_EQ(Bild.At(C.Feld.X, C.Feld.Y), Blau);
        EXPECT_EQ(Bild.At(C.Papier.X, C.Papier.Y), 0xFFB0E0E6u);
        // Painting hands the cut line option and the layout's line width on to the shared cut
        // settings, which keep them afterwards.
        EXPECT_EQ(SchnittEinstellungen().Linien, C.Linien);
        EXPECT_EQ(SchnittEinstellungen().Dicke, Layout->FDruLinienDicke);
        Bild.SaveIfAsked(C.Kippen ? "qorpainter-tilted.png" : "qorpainter-upright.png");
    }
}

TEST_F(QorPainterFixture, LabelViewShowsTheCurrentRegionOnly)
{
    Blatt.SetEtikettenTyp(etRechteck2);
    Grid(*Blatt.FEtikett1, 1, 5);
    Blatt.FEtikett2->FBreite = 600;
    Blatt.FEtikett2->FHoehe = 300;
    Blatt.FEtikett2->FRandOben = 2400;
    Use();
    struct Case
    {
        int32_t Art;
        ARGB Feld;
        float Breite, Hoehe;
    };
    const Case Cases[] = {{1, Blau, 800, 400}, {2, Gruen, 600, 300}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Art);
        TLayoutSeite* Seite = C.Art == 1 ? Layout->GetEtikett1() : Layout->GetEtikett2();
        // Region, page and layers have to name the same label kind; a current region is what turns
        // the painter from the sheet to a single label.
        Doc.Pages.SetAktBereich(Seite->Bereiche(0));
        Doc.Pages.SetAktSeite(Seite);
        TLayers::SetAktLayers(Seite->Layers());
        Log.clear();
        Variablen.Kopien = -1;
        TBild Bild;
        Painter.PaintWorkSpace(Bild.Graphics.get());
        ASSERT_EQ(Log.size(), 1u);
        EXPECT_EQ(Log[0].Art, C.Art);
        EXPECT_EQ(Variablen.Kopien, 1);
        EXPECT_EQ(Bild.At(C.Breite / 2, C.Hoehe / 2), C.Feld);
        // The label lies at the origin. (20, 20) is inside it but outside the field, which starts
        // at 50; 20 beyond its width or height lies the grey surround, painted over the white of
        // TBild.
        EXPECT_EQ(Bild.At(20, 20), 0xFFFFFFFFu);
        EXPECT_EQ(Bild.At(C.Breite + 20, 20), 0xFFF0F0F0u);
        EXPECT_EQ(Bild.At(20, C.Hoehe + 20), 0xFFF0F0F0u);
        Bild.SaveIfAsked(C.Art == 1 ? "qorpainter-label1.png" : "qorpainter-label2.png");
    }
}

} // namespace

} // namespace QorPainterTest
