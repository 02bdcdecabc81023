/*
 * Checks how a label layout builds its pages from a sheet, computes printing values and is stored
 * and read back. The fixture puts fakes for the sheet catalogue, the printer, two foreign records
 * and today's date into global slots, because the layout fetches them from there; it takes them
 * out again after each test. Most tests pick a sheet, let the layout rebuild its labels and
 * compare the results with a table. The stream tests write bytes in the current or an older layout
 * of the record, read them into a second layout and compare values or bytes.
 */
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "DokumentZaehler.h"
#include "TestSupport.h"

#include "document/Fuehrungslinien.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"
#include "document/QorEditHelper.h"
#include "document/QorLayout.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "foundation/StringList.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Streams.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace QorLayoutTest {

namespace {

// A sheet whose record is its shape, label 1's geometry and, when present, label 2's.
class TFakeBlatt : public TEtikettenBlatt
{
public:
    // Stays -1 until Read runs; the catalogue passes it on so that a test can see which record
    // version the layout asked for.
    int32_t GelesenMitVersion = -1;

    // Reads in the order in which Write stores: type, label 1, a flag and, if the flag is set,
    // label 2. The records carry no field names, so a change to one side has to be made on the
    // other too.
    void Read(TReader& R, int32_t Version) override
    {
        GelesenMitVersion = Version;
        FEtikettenTyp = TEtikettenTyp(R.ReadInteger());
        ReadInfo(R, *FEtikett1);
        if (R.ReadBoolean()) {
            FEtikett2 = std::make_unique<TEtikettenInfo>();
            ReadInfo(R, *FEtikett2);
        } else {
            // Drops a second label left from an earlier use of the object, so the result depends
            // on the record alone.
            FEtikett2.reset();
        }
    }
    void Write(TWriter& W) const override
    {
        W.WriteInteger(int32_t(FEtikettenTyp));
        WriteInfo(W, *FEtikett1);
        W.WriteBoolean(FEtikett2 != nullptr);
        if (FEtikett2)
            WriteInfo(W, *FEtikett2);
    }
    // Two sheets are equal when the type and the size, rows and columns of both labels match.
    // Margins, gaps and offsets are left out because the record does not hold them.
    bool Gleich(const TFakeBlatt& B) const
    {
        // Two missing labels count as equal, a missing and a present one as different; the
        // pointers are read only when both exist.
        const auto Same = [](const TEtikettenInfo* A, const TEtikettenInfo* C) {
            return (!A && !C) || (A && C && A->FBreite == C->FBreite && A->FHoehe == C->FHoehe &&
                                  A->FReihen == C->FReihen && A->FSpalten == C->FSpalten);
        };
        return FEtikettenTyp == B.FEtikettenTyp && Same(FEtikett1.get(), B.FEtikett1.get()) &&
               Same(FEtikett2.get(), B.FEtikett2.get());
    }

private:
    static void ReadInfo(TReader& R, TEtikettenInfo& E)
    {
        E.FBreite = float(R.ReadFloat());
        E.FHoehe = float(R.ReadFloat());
        E.FReihen = R.ReadInteger();
        E.FSpalten = R.ReadInteger();
    }
    static void WriteInfo(TWriter& W, const TEtikettenInfo& E)
    {
        W.WriteFloat(E.FBreite);
        W.WriteFloat(E.FHoehe);
        W.WriteInteger(E.FReihen);
        W.WriteInteger(E.FSpalten);
    }
};

// Sizes are in tenths of a millimetre. A width B2 above 0 adds a second kind of label and switches
// the type to etRechteck2; otherwise the sheet keeps its default type and has no second label. The
// pointer returned stays valid while Owner grows, because the vector moves the owning pointers and
// not the sheets.
TFakeBlatt* NewSheet(std::vector<std::unique_ptr<TFakeBlatt>>& Owner, float B1, float H1, float B2 = 0,
                     float H2 = 0)
{
    auto Blatt = std::make_unique<TFakeBlatt>();
    Blatt->FEtikett1->FBreite = B1;
    Blatt->FEtikett1->FHoehe = H1;
    if (B2 > 0) {
        Blatt->FEtikettenTyp = etRechteck2;
        Blatt->FEtikett2 = std::make_unique<TEtikettenInfo>();
        Blatt->FEtikett2->FBreite = B2;
        Blatt->FEtikett2->FHoehe = H2;
    }
    Owner.push_back(std::move(Blatt));
    return Owner.back().get();
}

class TFakeKatalog : public TEtikettenKatalog
{
public:
    std::vector<std::unique_ptr<TFakeBlatt>> Blaetter;
    TFakeBlatt* Default = nullptr;
    int32_t LetzteVersion = -1; // the record version of the last sheet read

    TFakeKatalog() { Default = NewSheet(Blaetter, 1000, 1000); }
    std::unique_ptr<TEtikettenBlatt> NeuesBlatt() override { return std::make_unique<TFakeBlatt>(); }
    // Takes ownership of the sheet just read. If an equal one is already listed, that one is
    // returned and the new sheet is destroyed with the parameter; otherwise the new one joins the
    // list. Layouts with the same sheet thus share one object.
    TEtikettenBlatt* FindOrAdd(std::unique_ptr<TEtikettenBlatt> Blatt) override
    {
        // The cast holds because NeuesBlatt makes nothing but TFakeBlatt objects.
        auto* Neu = static_cast<TFakeBlatt*>(Blatt.get());
        // Noted before the search, so the version is known even when the sheet is dropped in
        // favour of a listed one.
        LetzteVersion = Neu->GelesenMitVersion;
        for (auto& B : Blaetter)
            if (B.get() != Default && B->Gleich(*Neu))
                return B.get();
        Blatt.release();
        Blaetter.emplace_back(Neu);
        return Neu;
    }
    TEtikettenBlatt* DefaultBlatt() const override { return Default; }
};

class TFakeDrucker : public TDrucker
{
public:
    QStringList Namen{QStringLiteral("Etikettendrucker")};
    TPrinterArea Flaeche;
    bool Fehler = false;

    TFakeDrucker()
    {
        // With the bottom offset of 50 the printable area ends at 2950.
        Flaeche.SheetHeight = 3000;
        Flaeche.LogOffsetBottom = 50;
    }
    QStringList Printers() const override { return Namen; }
    // An empty list of names gives an empty string, which is how the tests stand for a computer
    // without a printer.
    QString AktDrucker() const override { return Namen.value(0); }
    TPrinterArea Area() const override
    {
        // Only the query for the area fails; the printer's name can still be read.
        if (Fehler)
            throw std::runtime_error("printer");
        return Flaeche;
    }
};

// A record of another subsystem: a marker string.
class TFakeDaten : public TLayoutDaten
{
public:
    explicit TFakeDaten(const char* Marke) : FMarke(QString::fromLatin1(Marke)) {}
    // The marker shows whether the stream stands where this record begins. If an earlier part read
    // too much or too little, the comparison fails and raises a read error. GelesenFv keeps -1
    // when the record is not read at all.
    void Read(TReader& R, int32_t Fv) override
    {
        GelesenFv = Fv;
        if (R.ReadString() != FMarke)
            throw EReadError(QStringLiteral("Stream-Lesefehler"));
    }
    void Write(TWriter& W) const override { W.WriteString(FMarke); }
    int32_t GelesenFv = -1;

private:
    QString FMarke;
};

class QorLayoutFixture : public ::testing::Test
{
protected:
    TFakeLayerDocument Doc;
    TFakeKatalog Katalog;
    TFakeDrucker Drucker;
    TFakeDaten Seriendruck{"SD"};
    TFakeDaten Vars{"VAR"};
    std::vector<std::unique_ptr<TFakeBlatt>> Sheets;
    std::unique_ptr<TQorLayout> Layout;
    // Holds a bare pointer to the layout last made by NewLayout.
    std::unique_ptr<TLayoutBereichService> BereichService;

    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    QorLayoutFixture()
    {
        // The slots are filled before the layout is made, because SetDefault takes the default
        // sheet, the printer's name and today's date from them.
        SetEtikettenKatalog(&Katalog);
        SetGlobalDrucker(&Drucker);
        SetSeriendruckInfo(&Seriendruck);
        SetVariablen(&Vars);
        SetTodaySource([] { return QDate(2025, 1, 31); });
        Layout = NewLayout();
    }
    ~QorLayoutFixture() override
    {
        // The layout goes first, while the services it may use are still in place. The slots are
        // then emptied because they point to members of this fixture, and the counters are zeroed
        // because they are shared by all tests in the program.
        Layout.reset();
        DesignServices().Bereiche = nullptr;
        SetTodaySource(nullptr);
        SetVariablen(nullptr);
        SetSeriendruckInfo(nullptr);
        SetGlobalDrucker(nullptr);
        SetEtikettenKatalog(nullptr);
        DokumentZaehler().fill(TDruckZaehler{});
    }

    // Also directs the global region service to the new layout. A test that makes a second layout
    // this way therefore moves the service away from the first one.
    std::unique_ptr<TQorLayout> NewLayout()
    {
        auto L = std::make_unique<TQorLayout>(nullptr, nullptr);
        L->SetDefault();
        BereichService = std::make_unique<TLayoutBereichService>(L.get());
        DesignServices().Bereiche = BereichService.get();
        return L;
    }

    // The sheet has to be set before SetEtikett, which builds pages and regions from it. With Neu
    // the regions start afresh; without it they keep their margins and take the new size.
    void Use(TEtikettenBlatt* Blatt, bool Neu = true)
    {
        Layout->FEtikettenBlatt = Blatt;
        Layout->SetEtikett(Neu);
    }

    static std::vector<QString> Tabs(const TQorLayout& L)
    {
        TStringList List;
        L.GetPreviewTabs(&List);
        std::vector<QString> Result;
        for (int32_t I = 0; I < List.Count(); ++I)
            Result.push_back(List.Strings(I));
        return Result;
    }
};

TEST_F(QorLayoutFixture, PagesFollowTheSheetsLabelKinds)
{
    EXPECT_TRUE(Layout->IsDefault());
    EXPECT_TRUE(Tabs(*Layout).empty());
    TFakeBlatt* Eins = NewSheet(Sheets, 600, 400);
    TFakeBlatt* Zwei = NewSheet(Sheets, 700, 300, 200, 100);

    struct Case
    {
        TFakeBlatt* Blatt;
        bool Kippen;
        std::vector<QString> Tabs;
        float B1, H1, B2, H2;
    };
    // The rows run on the same layout, so their order matters: the second label appears, is turned
    // and then disappears again. Turning swaps width and height, 700 × 300 becoming 300 × 700. A
    // B2 of 0 marks a sheet without a second label.
    const Case Cases[] = {
        {Eins, false, {"Einzelnes Etikett", "Komplettes Blatt"}, 600, 400, 0, 0},
        {Zwei, false, {"Etikett 1", "Etikett 2", "Komplettes Blatt"}, 700, 300, 200, 100},
        {Zwei, true, {"Etikett 1", "Etikett 2", "Komplettes Blatt"}, 300, 700, 100, 200},
        {Eins, true, {"Einzelnes Etikett", "Komplettes Blatt"}, 400, 600, 0, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Tabs.front().toStdString() + (C.Kippen ? " gekippt" : ""));
        // Set before Use, since the turned sizes are worked out when the labels are built.
        Layout->FBlattKippen = C.Kippen;
        Use(C.Blatt);
        EXPECT_EQ(Tabs(*Layout), C.Tabs);
        // The last tab stands for the whole sheet and has no page of its own, so there is one
        // label fewer than tabs.
        ASSERT_EQ(Layout->AnzahlEtiketten(), int32_t(C.Tabs.size()) - 1);
        EXPECT_EQ(Layout->GetEtikett1()->FName, C.Tabs[0]);
        EXPECT_EQ(Layout->GetLayoutEtikett1()->Breite(), C.B1);
        EXPECT_EQ(Layout->GetLayoutEtikett1()->Hoehe(), C.H1);
        EXPECT_EQ(Layout->GetLayoutEtikett1()->FRndLinks, 30);
        const TGPRectF Linien1 = Layout->GetEtikett1()->FLinien()->OutRect();
        EXPECT_EQ(Linien1.Width, C.B1);
        EXPECT_EQ(Linien1.Height, C.H1);
        if (C.B2 > 0) {
            EXPECT_EQ(Layout->GetLayoutEtikett2()->Breite(), C.B2);
            EXPECT_EQ(Layout->GetLayoutEtikett2()->Hoehe(), C.H2);
            EXPECT_EQ(Layout->GetEtikett2()->FLinien()->OutRect().Height, C.H2);
            EXPECT_EQ(Layout->GetBereichAlt(2), Layout->GetLayoutEtikett2());
        } else {
            EXPECT_EQ(Layout->GetEtikett2(), nullptr);
            EXPECT_EQ(Layout->GetLayoutEtikett2(), nullptr);
        }
        EXPECT_EQ(Layout->GetBereichAlt(1), Layout->GetLayoutEtikett1());
    }
}

TEST_F(QorLayoutFixture, PageTwoOfAOneKindSheetIsFreedAndItsFieldsMoveToLabelOne)
{
    Use(NewSheet(Sheets, 700, 300, 200, 100));
    TLayoutSeite* Seite2 = Layout->GetEtikett2();
    // Number and pool size are kept in variables because the page itself no longer exists after
    // the change of sheet.
    const int32_t ID2 = Seite2->FSeitenID;
    const int32_t ImPool = SeitenPool().Count();
    TProbeFeld* Feld = Doc.Felder.Make(10, 10);
    Feld->FBereich = Layout->GetLayoutEtikett2();
    Seite2->Layers()->AktLayer()->AddFeld(Feld, nullptr);
    // Region, page and layers of label 2 are all made current, so that the change has to redirect
    // three global references that would otherwise point to freed objects.
    Doc.Pages.SetAktBereich(Layout->GetLayoutEtikett2());
    Doc.Pages.SetAktSeite(Seite2);
    TLayers::SetAktLayers(Seite2->Layers());

    // Not new, so the field on label 2 has to be kept and moved over.
    Use(NewSheet(Sheets, 600, 400), false);

    EXPECT_EQ(Layout->AnzahlEtiketten(), 1);
    EXPECT_EQ(SeitenPool().FindSeite(ID2), nullptr);
    EXPECT_EQ(SeitenPool().Count(), ImPool - 1);
    TLayer* Ziel = Layout->GetEtikett1()->Layers()->AktLayer();
    EXPECT_EQ(Feld->Layer(), Ziel);
    EXPECT_EQ(Ziel->GetFeldIndex(Feld), 0);
    EXPECT_EQ(Feld->Bereich(), Layout->GetLayoutEtikett1());
    EXPECT_EQ(Doc.Pages.AktBereich(), Layout->GetLayoutEtikett1());
    EXPECT_EQ(Doc.Pages.AktSeite(), Layout->GetEtikett1());
    EXPECT_EQ(TLayers::GetAktLayers(), Layout->GetEtikett1()->Layers());
    // Not new: the region keeps its margins and only takes the new size.
    EXPECT_EQ(Layout->GetLayoutEtikett1()->Breite(), 600);
}

// The edit helper with fields put into its copy buffer directly.
class TBufferedHelper : public TQorEditHelper
{
public:
    // Places the field without the usual copying, so that the buffer holds a field whose region is
    // exactly the one about to be freed.
    void Put(TFeldBasis* Feld) { FCopyBuffer.push_back(Feld); }
};

TEST_F(QorLayoutFixture, TheCopyBufferIsEmptiedBeforeRegionsAreFreed)
{
    TBufferedHelper helper;
    Doc.Pages.Helper = &helper;
    const struct
    {
        const char* Name;
        std::function<void()> Free;
    } cases[] = {
        {"the second label goes", [&] { Use(NewSheet(Sheets, 600, 400), false); }},
        {"a new layout", [&] { Layout->SetDefault(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case frees the second label, so it is built again for the next one.
        Use(NewSheet(Sheets, 700, 300, 200, 100));
        auto* feld = new TProbeFeld();
        feld->FBereich = Layout->GetLayoutEtikett2();
        helper.Put(feld);
        c.Free();
        EXPECT_EQ(helper.CopyCount(), 0);
    }
    // The helper is a local object; the document must not keep its address after the test.
    Doc.Pages.Helper = nullptr;
}

TEST_F(QorLayoutFixture, DefaultsAndClone)
{
    EXPECT_EQ(Layout->FEtikettenBlatt, Katalog.Default);
    EXPECT_TRUE(Layout->FLetzteReihe);
    EXPECT_EQ(Layout->FUnbedruckbar, 15);
    EXPECT_EQ(Layout->FAnzKopien, 1);
    // The date comes from the source the fixture has set, not from the computer's clock.
    EXPECT_EQ(DateOf(Layout->FDruDatFest), QDate(2025, 1, 31));
    EXPECT_EQ(Layout->FDrucker, QStringLiteral("Etikettendrucker"));
    // Half a millimetre, as the sheet settings offer it.
    EXPECT_EQ(Layout->FDruLinienDicke, 5);
    EXPECT_EQ(Layout->FDruLinienFarbe, 0xFF808080u);

    TFakeBlatt* Blatt = NewSheet(Sheets, 600, 400);
    Use(Blatt);
    Layout->SetEndWert(3, 99);
    Layout->FDruDatOffsetJ = 2;
    Layout->FDruLinienFarbe = 0xFF010203;
    const std::unique_ptr<TLayoutBasis> Kopie = Layout->Clone();
    const auto* K = dynamic_cast<const TQorLayout*>(Kopie.get());
    ASSERT_TRUE(K);
    EXPECT_EQ(K->FEtikettenBlatt, Blatt);
    EXPECT_EQ(K->GetEndWert(3), 99);
    EXPECT_EQ(K->FDruDatOffsetJ, 2);
    EXPECT_EQ(K->FDruLinienFarbe, 0xFF010203u);
    // The copy shares the catalogue's sheet but has a Blatt object of its own, so changes to one
    // do not show in the other.
    EXPECT_NE(K->Blatt(), Layout->Blatt());
}

TEST_F(QorLayoutFixture, SheetTurning)
{
    struct Case
    {
        TBlattAusr Ausrichtung;
        int32_t Format;
        bool Kippen;
        TPrinterOrientation Orientation;
        bool Drehen;
    };
    // In these rows the sheet is turned when exactly one of ba_Quer and Kippen holds. With format
    // 1 the printer is set to landscape in the same cases. With format -1 it is the other way
    // round: ba_Quer without Kippen is turned but printed in portrait.
    const Case Cases[] = {
        {ba_Hoch, 1, false, poPortrait, false}, {ba_Hoch, 1, true, poLandscape, true},
        {ba_Quer, 1, false, poLandscape, true}, {ba_Quer, 1, true, poPortrait, false},
        {ba_Quer, -1, false, poPortrait, true}, {ba_Quer, -1, true, poLandscape, false},
    };
    TFakeBlatt* Blatt = NewSheet(Sheets, 600, 400);
    Layout->FEtikettenBlatt = Blatt;
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << int(C.Ausrichtung) << " " << C.Format << " " << C.Kippen);
        Blatt->FAusrichtung = C.Ausrichtung;
        Blatt->FBlattFormat = C.Format;
        Layout->FBlattKippen = C.Kippen;
        EXPECT_EQ(Layout->GetOrientation(), C.Orientation);
        EXPECT_EQ(Layout->BlattDrehen(), C.Drehen);
    }
}

TEST_F(QorLayoutFixture, LastRowRule)
{
    struct Case
    {
        const char* Name;
        // Compared as a share of the label's height: 100 of 400 is 25 %.
        float Jenseits; // how far the label reaches beyond the printable area
        bool Gekippt, Regel, Drucker, Fehler;
        float Hoehe;
        bool Gedruckt;
    };
    // With a limit of 15 % the label is printed below the limit and left out from the limit on, so
    // 60 / 400 = 15 % is not printed. If the rule is off, the printer is missing or fails, or the
    // height is 0 and gives no share, the label is printed.
    const Case Cases[] = {
        {"2 %", 10, false, true, true, false, 400, true},
        {"25 %", 100, false, true, true, false, 400, false},
        {"15 % equals the threshold", 60, false, true, true, false, 400, false},
        {"inside", 0, false, true, true, false, 400, true},
        {"turned 2 %", 10, true, true, true, false, 400, true},
        {"turned 25 %", 100, true, true, true, false, 400, false},
        {"rule off", 100, false, false, true, false, 400, true},
        {"no printer", 100, false, true, false, false, 400, true},
        {"printer fails", 100, false, true, true, true, 400, true},
        {"label of no size", 100, false, true, true, false, 0, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Layout->FLetzteReihe = C.Regel;
        Layout->FUnbedruckbar = 15;
        Layout->FBlattKippen = C.Gekippt;
        // An empty list stands for no printer; CheckLastRow must then not depend on an area.
        Drucker.Namen = C.Drucker ? QStringList{QStringLiteral("P")} : QStringList{};
        Drucker.Fehler = C.Fehler;
        // Sheet height 3000, bottom offset 50.
        const TGPRectF Rect = C.Gekippt ? TGPRectF{50 - C.Jenseits, 0, C.Hoehe, 100}
                                        : TGPRectF{0, 3000 - 50 - C.Hoehe + C.Jenseits, 100, C.Hoehe};
        // For 100 beyond the edge, the upright label runs from 2650 to 3050 and crosses the limit
        // at 2950. On a turned sheet the last row lies at the left, so there the label starts at
        // 50 - 100 = -50 and crosses the limit at 50.
        EXPECT_EQ(Layout->CheckLastRow(Rect), C.Gedruckt);
    }
}

TEST_F(QorLayoutFixture, PrintableLabelsPerSheet)
{
    struct Case
    {
        const char* Name;
        TEtikettenTyp Typ;
        TEtiVersatz Versatz;
        bool Weniger, Zwei, LetzteReiheWeg;
        int32_t Erwartet;
    };
    // With 4 rows of 6, an offset of rows with one fewer shortens every second row: 24 - 2 = 22.
    // An offset of columns shortens every second column: 24 - 3 = 21. Of two kinds the smaller
    // number counts, because both are needed: 4 × 5 = 20. Without the last row 24 - 6 = 18 remain.
    const Case Cases[] = {
        {"plain 4 x 6", etRechteck1, etvKein, false, false, false, 24},
        {"two kinds 24 and 20", etRechteck2, etvKein, false, true, false, 20},
        {"last row beyond the printer", etRechteck1, etvKein, false, false, true, 18},
        {"rectangles ignore the offset", etRechteck1, etvReihen, true, false, false, 24},
        {"rows offset, one fewer", etKreis, etvReihen, true, false, false, 22},
        {"columns offset, last row fewer", etOval, etvSpalte, true, false, false, 21},
        {"columns offset", etCD, etvSpalte, false, false, false, 24},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TFakeBlatt* Blatt = NewSheet(Sheets, 300, 400, C.Zwei ? 300 : 0, 200);
        Blatt->FEtikettenTyp = C.Typ;
        TEtikettenInfo& E = *Blatt->FEtikett1;
        E.FReihen = 4;
        E.FSpalten = 6;
        E.FRandOben = 100;
        E.FVertAbst = 20;
        E.FVersatz = C.Versatz;
        E.FVersWeniger = C.Weniger;
        E.FVersRandO = 100;
        if (C.Zwei) {
            Blatt->FEtikett2->FReihen = 4;
            Blatt->FEtikett2->FSpalten = 5;
        }
        Layout->FEtikettenBlatt = Blatt;
        Layout->FLetzteReihe = true;
        // The plain grid's rows end at 500, 920, 1340 and 1760: on a sheet of 1700 the fourth
        // reaches 110 into the unprintable 50.
        Drucker.Flaeche.SheetHeight = C.LetzteReiheWeg ? 1700 : 3000;
        // The number is stored by this call, so it has to run again after the sheet or the printer
        // has changed.
        Layout->UpdateDruckEtiketten();
        EXPECT_EQ(Layout->GetDruckEtiketten(), C.Erwartet);
    }
}

TEST_F(QorLayoutFixture, CountersLoadedForPrinting)
{
    struct Case
    {
        int32_t Start, Ende, Schritt, Akt, Geladen;
    };
    // A stored value beyond the end starts again from Start, and the sign of the step decides
    // which side is beyond: counting 1 to 10, 12 goes back to 1; counting down from 20 to 5, 3
    // goes back to 20. The end itself is still valid, so 10 stays. Without an end, or with step 0,
    // the value is taken as it is.
    const Case Cases[] = {
        {1, 10, 1, 12, 1},  {1, TQorLayout::Unbegrenzt, 1, 12, 12},
        {1, 10, 1, 10, 10}, {20, 5, -1, 3, 20},
        {20, 5, -1, 7, 7},  {1, 10, 0, 12, 12},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message()
                     << C.Start << ".." << C.Ende << " step " << C.Schritt << " at " << C.Akt);
        Layout->SetStartWert(2, C.Start);
        Layout->SetEndWert(2, C.Ende);
        Layout->SetSchrittweite(2, C.Schritt);
        Layout->SetAktStand(2, C.Akt);
        Layout->SetWertSpeichern(2, false);
        Layout->SetAktZaehler(DokumentZaehler());
        const TDruckZaehler& Z = DokumentZaehler()[2];
        EXPECT_EQ(Z.AktWert, C.Geladen);
        EXPECT_EQ(Z.StartWert, C.Start);
        EXPECT_EQ(Z.EndWert, C.Ende);
        EXPECT_EQ(Z.Delta, C.Schritt);
        EXPECT_FALSE(Z.Speichern);
        // The fallback to the start value concerns the loaded counter; the value stored in the
        // layout is left as it was.
        EXPECT_EQ(Layout->GetAktStand(2), C.Akt);
    }
    // The way back: a step changed in the document's counters is copied into the layout.
    DokumentZaehler()[1].Delta = 7;
    Layout->UpdateAktDelta(DokumentZaehler());
    EXPECT_EQ(Layout->GetSchrittweite(1), 7);
}

// The expected date by calendar arithmetic: days, then months with the day clamped to the month.
QDate Calendar(int Y, unsigned M, unsigned D, int Tage, int Wochen, int Monate, int Jahre)
{
    using namespace std::chrono;
    // Converting to a day count lets days and weeks run over the ends of months and years; 31
    // January plus 8 days is 8 February.
    year_month_day Datum{sys_days{year{Y} / month{M} / day{D}} + days{Tage + 7 * Wochen}};
    // Moves by whole months and carries into the year, also for a negative number. A day the
    // target month lacks becomes its last day, so 31 January plus one month is 28 February 2025.
    const auto AddMonths = [](year_month_day Ymd, int N) {
        const year_month Ym = year_month{Ymd.year(), Ymd.month()} + months{N};
        const day Letzter = year_month_day_last{Ym.year(), month_day_last{Ym.month()}}.day();
        return year_month_day{Ym.year(), Ym.month(), std::min(Ymd.day(), Letzter)};
    };
    // Months come first and years after them, each step limiting the day on its own. Years count
    // as 12 months, so 29 February 2024 plus one year is 28 February 2025.
    Datum = AddMonths(AddMonths(Datum, Monate), 12 * Jahre);
    return QDate(int(Datum.year()), int(unsigned(Datum.month())), int(unsigned(Datum.day())));
}

TEST_F(QorLayoutFixture, PrintDate)
{
    struct Case
    {
        QDate Heute;
        int T, W, M, J;
        QDate Erwartet;
    };
    // In the last row 30 December 2025 less two weeks is 16 December, and 13 months earlier is 16
    // November 2024.
    const Case Cases[] = {
        {QDate(2025, 1, 31), 1, 1, 1, 1, QDate(2026, 3, 8)},
        {QDate(2025, 1, 31), 0, 0, 1, 0, QDate(2025, 2, 28)},
        {QDate(2024, 2, 29), 0, 0, 0, 1, QDate(2025, 2, 28)},
        {QDate(2025, 3, 1), -1, 0, 0, 0, QDate(2025, 2, 28)},
        {QDate(2025, 12, 30), 0, -2, -13, 0, QDate(2024, 11, 16)},
    };
    Layout->FDruDatQuelle = ddqOffset;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Heute.toString(Qt::ISODate).toStdString());
        SetTodaySource([&C] { return C.Heute; });
        Layout->FDruDatOffsetT = C.T;
        Layout->FDruDatOffsetW = C.W;
        Layout->FDruDatOffsetM = C.M;
        Layout->FDruDatOffsetJ = C.J;
        EXPECT_EQ(DateOf(Layout->GetAktDruckDatum()), C.Erwartet);
        // Checks the table's dates against an independent calculation, so that a slip in the table
        // shows as such.
        EXPECT_EQ(C.Erwartet, Calendar(C.Heute.year(), unsigned(C.Heute.month()), unsigned(C.Heute.day()),
                                       C.T, C.W, C.M, C.J));
    }
    Layout->FDruDatQuelle = ddqFestDatum;
    // The fraction is the time of day; a fixed date has to come back unchanged, fraction included.
    Layout->FDruDatFest = 45000.25;
    EXPECT_EQ(Layout->GetAktDruckDatum(), 45000.25);
    Layout->FDruDatQuelle = ddqTagesdatum;
    // The source set by the last row is still in use, so today is 30 December 2025.
    EXPECT_EQ(DateOf(Layout->GetAktDruckDatum()), QDate(2025, 12, 30));
}

// This program's part of the layout section as a file of an older program version holds it.
QByteArray OldOwnPart(int32_t P, const TFakeBlatt& Blatt)
{
    return WrittenBytes([&](TWriter& W) {
        if (P >= 17)
            W.WriteInteger(4);
        Blatt.Write(W);
        W.WriteBoolean(true);
        W.WriteBoolean(false);
        if (P <= 16)
            W.WriteInteger(20);
        else
            W.WriteFloat(20);
        if (P >= 12 && P < 18) {
            W.WriteInteger(5); // start of A
            W.WriteInteger(2); // step of A
        }
    });
}

TEST_F(QorLayoutFixture, OldProgramVersionsKeepTheDefaultsOfWhatTheyLack)
{
    // Placed in the catalogue's own list, so that the sheet read from the bytes is found there and
    // the same object comes back.
    TFakeBlatt* Blatt = NewSheet(Katalog.Blaetter, 600, 400);
    Use(Blatt);
    // The rest of the section is that of the current file version.
    const QByteArray Rest = WrittenBytes([&](TWriter& W) {
        // Calls the base class's version by name, so the bytes hold the common part without the
        // current form of this class's own part.
        Layout->TLayoutBasis::_WriteLayout(W);
        Seriendruck.Write(W);
        Vars.Write(W);
    });
    struct Case
    {
        int32_t P;
        int32_t StartA, SchrittA;
    };
    const Case Cases[] = {{16, 5, 2}, {11, 1, 0}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.P);
        auto Gelesen = std::make_unique<TQorLayout>(nullptr, nullptr);
        // Values other than the defaults are set beforehand, so that a reader which simply skips
        // what the record lacks would leave them standing and be caught.
        Gelesen->FAnzKopien = 9;
        Gelesen->FDruLinienDicke = 1;
        Gelesen->FDruDatOffsetM = 4;
        Gelesen->SetEndWert(1, 3);
        Gelesen->SetAktStand(0, 77);
        bool Ok = false;
        EXPECT_TRUE(ReadBytesAt(
            OldOwnPart(C.P, *Blatt) + Rest, CurrentFileVersion, [&](TReader& R) { Ok = Gelesen->_Read(R); },
            C.P));
        ASSERT_TRUE(Ok);
        EXPECT_EQ(Katalog.LetzteVersion, 2);
        EXPECT_EQ(Gelesen->FEtikettenBlatt, Blatt);
        EXPECT_TRUE(Gelesen->FBlattKippen);
        EXPECT_FALSE(Gelesen->FLetzteReihe);
        EXPECT_EQ(Gelesen->FUnbedruckbar, 20);
        EXPECT_EQ(Gelesen->GetStartWert(0), C.StartA);
        EXPECT_EQ(Gelesen->GetSchrittweite(0), C.SchrittA);
        // The record holds no current value, so the counter begins at its start value: 5 for
        // version 16, 1 for version 11, and not the 77 set before.
        EXPECT_EQ(Gelesen->GetAktStand(0), C.StartA);
        for (int32_t I = 1; I < 4; ++I) {
            EXPECT_EQ(Gelesen->GetStartWert(I), 1);
            EXPECT_EQ(Gelesen->GetEndWert(I), TQorLayout::Unbegrenzt);
            EXPECT_EQ(Gelesen->GetSchrittweite(I), 0);
            EXPECT_EQ(Gelesen->GetAktStand(I), 1);
            EXPECT_TRUE(Gelesen->GetWertSpeichern(I));
        }
        EXPECT_EQ(Gelesen->FFuellZugabe, 0);
        EXPECT_EQ(Gelesen->FAnzKopien, 1);
        EXPECT_EQ(Gelesen->FDruDatQuelle, ddqTagesdatum);
        EXPECT_EQ(Gelesen->FDruDatOffsetM, 0);
        EXPECT_EQ(DateOf(Gelesen->FDruDatFest), QDate(2025, 1, 31));
        EXPECT_EQ(Gelesen->FDruckArt, daGleich);
        EXPECT_EQ(Gelesen->FDrucker, QStringLiteral("Etikettendrucker"));
        EXPECT_FALSE(Gelesen->FDruSchnittMarken);
        EXPECT_FALSE(Gelesen->FDruSchnittLinien);
        EXPECT_EQ(Gelesen->FDruLinienDicke, 5);
        EXPECT_EQ(Gelesen->FDruLinienFarbe, 0xFF808080u);
        EXPECT_EQ(Gelesen->GetLayoutEtikett1()->FName, QStringLiteral("Einzelnes Etikett"));
    }
}

TEST_F(QorLayoutFixture, FileVersion12ReadsTheDocumentsRegionThenOneRegionPerDesign)
{
    TFakeBlatt* Blatt = NewSheet(Katalog.Blaetter, 700, 300, 200, 100);
    auto Gelesen = std::make_unique<TQorLayout>(nullptr, nullptr);
    TFakePictures Pictures;
    bool Ok = false;
    // The region records of file version 12: fill kind 1 blends, 4 hatches.
    const QByteArray Bytes = OldOwnPart(12, *Blatt) + RecordV12(1) + RecordV12(4) + RecordV12(1) +
                             WrittenBytes([&](TWriter& W) { Seriendruck.Write(W); });
    // The three region records are used up in order: the first goes to the document itself, the
    // second (kind 4) to label 1 and the third (kind 1) to label 2. This is why label 1 is hatched
    // and label 2 blended.
    EXPECT_TRUE(ReadAll(
        Bytes, [&](TReader& R) { Ok = Gelesen->_Read(R); }, 12));
    ASSERT_TRUE(Ok);
    // The bytes hold no record for the variables, and the reader must not look for one; it would
    // find the end of the data instead.
    EXPECT_EQ(Vars.GelesenFv, -1);
    EXPECT_EQ(Gelesen->FBreite, 500);
    EXPECT_EQ(Gelesen->FHoehe, 300);
    EXPECT_EQ(Gelesen->FontInfo()->Name(), QStringLiteral("Times New Roman"));
    ASSERT_EQ(Gelesen->AnzahlEtiketten(), 2);
    EXPECT_EQ(Gelesen->GetLayoutEtikett1()->Fuellung()->FillBG()->FillType(), ftHatched);
    EXPECT_EQ(Gelesen->GetLayoutEtikett2()->Fuellung()->FillBG()->FillType(), ftBlending);
    EXPECT_EQ(Gelesen->GetStartWert(0), 5);
}

TEST_F(QorLayoutFixture, LayoutSectionRereadsAndRewritesByteForByte)
{
    TFakeBlatt* Blatt = NewSheet(Katalog.Blaetter, 700, 300, 200, 100);
    // The number must be the same after reading, which shows that the sheet was recognised and not
    // added a second time.
    const size_t ImKatalog = Katalog.Blaetter.size();
    Layout->FBlattKippen = true;
    Use(Blatt);
    Layout->FUnbedruckbar = 12.5f;
    Layout->FFuellZugabe = 7.5f;
    // The values differ from counter to counter, so mixing up counters or fields shows: the ends
    // are -50, 50, 150 and 250, the steps -2 to 1.
    for (int32_t I = 0; I < 4; ++I) {
        Layout->SetStartWert(I, 10 + I);
        Layout->SetEndWert(I, 100 * I - 50);
        Layout->SetSchrittweite(I, I - 2);
        Layout->SetAktStand(I, 20 + I);
        Layout->SetWertSpeichern(I, I % 2 == 0);
    }
    Layout->FAnzKopien = 3;
    Layout->FDruDatQuelle = ddqOffset;
    Layout->FDruDatOffsetT = 1;
    Layout->FDruDatOffsetW = -2;
    Layout->FDruDatOffsetM = 3;
    Layout->FDruDatOffsetJ = 4;
    Layout->FDruDatFest = 45000.5;
    Layout->FDruckArt = daSeriendruck;
    Layout->FDrucker = QStringLiteral("Büro");
    Layout->FDruSchnittMarken = true;
    Layout->FDruSchnittLinien = true;
    Layout->FDruLinienDicke = 2.5f;
    Layout->FDruLinienFarbe = 0xFF123456;
    Layout->GetLayoutEtikett2()->FRndLinks = 44;
    const QByteArray Erst = WrittenBytes([&](TWriter& W) { Layout->_WriteLayout(W); });

    auto Gelesen = NewLayout();
    bool Ok = false;
    EXPECT_TRUE(ReadAll(Erst, [&](TReader& R) { Ok = Gelesen->_Read(R); }));
    ASSERT_TRUE(Ok);
    // Comparing the bytes also covers values that are not checked one by one, such as the margin
    // of label 2 or the print date offsets.
    EXPECT_EQ(WrittenBytes([&](TWriter& W) { Gelesen->_WriteLayout(W); }), Erst);
    EXPECT_EQ(Gelesen->FEtikettenBlatt, Blatt);
    EXPECT_EQ(Katalog.Blaetter.size(), ImKatalog);
    EXPECT_EQ(Katalog.LetzteVersion, TQorLayout::BlattRecordVersion);
    EXPECT_EQ(Gelesen->AnzahlEtiketten(), 2);
    EXPECT_EQ(Gelesen->FDruLinienFarbe, 0xFF123456u);
    EXPECT_EQ(Gelesen->GetEndWert(3), 250);
    EXPECT_EQ(Seriendruck.GelesenFv, CurrentFileVersion);
    EXPECT_EQ(Vars.GelesenFv, CurrentFileVersion);

    // A damaged section is a failed read, not an exception.
    auto Kaputt = NewLayout();
    // Begins as true, so the test passes only if _Read really returns false for the halved data.
    bool KaputtOk = true;
    ReadAll(Erst.left(Erst.size() / 2), [&](TReader& R) { KaputtOk = Kaputt->_Read(R); });
    EXPECT_FALSE(KaputtOk);
}

TEST_F(QorLayoutFixture, PreviewPictureIsLabelOneAtFivePixelsPerMillimetre)
{
    Use(NewSheet(Sheets, 1000, 500));
    TLayoutBereich* Gemalt = nullptr;
    // Draws in tenths of a millimetre and does not scale; the layout has to prepare the graphics
    // object for the picture's resolution.
    const TPreviewPaintProc Paint = [&](TMyGraphics* G, TLayoutBereich* Bereich) {
        Gemalt = Bereich;
        TGPSolidBrush Schwarz(0xFF000000);
        G->FillRectangle(&Schwarz, 0.0f, 0.0f, 200.0f, 100.0f); // 20 x 10 mm
    };
    std::unique_ptr<TGPBitmap> Bild = Layout->PreviewBitmap(Paint);
    ASSERT_TRUE(Bild);
    EXPECT_EQ(Bild->GetPixelFormat(), PixelFormat16bppRGB565);
    EXPECT_EQ(Gemalt, Layout->GetLayoutEtikett1());

    std::unique_ptr<TGPBitmap> Png;
    // The stored form is a flag followed by the picture, so the reader can tell a missing picture
    // from one that follows.
    EXPECT_TRUE(
        ReadAll(WrittenBytes([&](TWriter& W) { Layout->WritePreviewImage(W, Paint); }), [&](TReader& R) {
            EXPECT_TRUE(R.ReadBoolean());
            Png = ReadGPBitmap(R);
        }));
    ASSERT_TRUE(Png);
    // 1000 tenths are 100 mm, and at 5 pixels per millimetre that makes 500 pixels; the height of
    // 500 tenths gives 250.
    EXPECT_EQ(Png->GetWidth(), 500u);
    EXPECT_EQ(Png->GetHeight(), 250u);
    struct Probe
    {
        int32_t X, Y;
        ARGB Farbe;
    };
    // The black area of 20 × 10 mm covers 100 × 50 pixels. The points at 95 and 45 lie just
    // inside, those at 105 and 55 just outside, so a wrong scale in either direction is noticed.
    // The last point is the picture's bottom right pixel.
    for (const Probe& P : {Probe{5, 5, 0xFF000000}, Probe{95, 45, 0xFF000000}, Probe{105, 45, 0xFFFFFFFF},
                           Probe{95, 55, 0xFFFFFFFF}, Probe{499, 249, 0xFFFFFFFF}}) {
        ARGB Farbe = 0;
        Png->GetPixel(P.X, P.Y, Farbe);
        EXPECT_EQ(Farbe, P.Farbe) << P.X << ", " << P.Y;
    }

    // A design of no size has no picture.
    Use(NewSheet(Sheets, 0, 500));
    EXPECT_TRUE(ReadAll(WrittenBytes([&](TWriter& W) { Layout->WritePreviewImage(W, Paint); }),
                        [](TReader& R) { EXPECT_FALSE(R.ReadBoolean()); }));
}

TEST_F(QorLayoutFixture, FieldsMovedPastTheRightOrBottomEdgeComeBack)
{
    Use(NewSheet(Sheets, 1000, 500));
    const TGPRectF R = Layout->GetLayoutEtikett1()->PaintRect();
    struct Case
    {
        TGPRectF Feld, Erwartet;
    };
    // In the first row the field would end at 1100 and 550 on a region of 1000 × 500, so it moves
    // back by 100 and 50. The third row ends exactly on both edges and stays where it is.
    const Case Cases[] = {
        {{R.X + 900, R.Y + 450, 200, 100}, {R.X + 800, R.Y + 400, 200, 100}},
        {{R.X + 100, R.Y + 100, 200, 100}, {R.X + 100, R.Y + 100, 200, 100}},
        {{R.X + 800, R.Y + 100, 200, 400}, {R.X + 800, R.Y + 100, 200, 400}},
    };
    for (const Case& C : Cases) {
        // CorrectFieldPos changes the rectangle it is given, so it works on a copy and the table
        // stays intact.
        TGPRectF Rect = C.Feld;
        Layout->GetLayoutEtikett1()->CorrectFieldPos(Rect);
        EXPECT_EQ(Rect.X, C.Erwartet.X);
        EXPECT_EQ(Rect.Y, C.Erwartet.Y);
    }
}

} // namespace

// A change to the layers, guide lines or fields of a layout marks the document that shows the
// layout, not the current one; a layout no document shows marks the current one.
TEST_F(QorLayoutFixture, ChangesMarkTheDocumentThatShowsTheLayout)
{
    TLayoutSeite* Seite = Layout->GetEtikett1();
    TProbeFeld* Feld = Doc.Felder.Make(10, 10);
    Feld->FBereich = Layout->GetLayoutEtikett1();
    Seite->Layers()->AktLayer()->AddFeld(Feld, nullptr);
    const struct
    {
        const char* Name;
        std::function<void()> Change;
    } Cases[] = {
        {"a layer deleted",
         [&] { Seite->Layers()->DeleteLayer(Seite->Layers()->AddNewLayer(), Seite->Layers()->AktLayer()); }},
        {"a guide line made", [&] { Seite->FLinien()->CreateNewLine(Seite->FSeitenID, 100, 100, 0); }},
        {"a field sized to its region", [&] { Feld->SizeHAuto(); }},
        {"a field aligned in its region", [&] { Feld->MoveTop({}); }},
    };
    TQorDocument& Aktuell = TQorDocument::Current();
    for (const bool Gezeigt : {true, false}) {
        // A new document for each round. In the second round it shows nothing, and the changes
        // have to fall to the current document.
        TQorDocument Zeigt;
        if (Gezeigt)
            Zeigt.ShowLayout(Layout.get());
        ASSERT_NE(&Aktuell, &Zeigt);
        ASSERT_EQ(Layout->Document(), Gezeigt ? &Zeigt : nullptr);
        for (const auto& C : Cases) {
            SCOPED_TRACE(testing::Message() << C.Name << (Gezeigt ? ", shown" : ", shown by none"));
            // Both marks are cleared before each change, so a mark left by the previous one cannot
            // hide that this one set none.
            Zeigt.SetGeaendert(false);
            Aktuell.SetGeaendert(false);
            C.Change();
            EXPECT_EQ(Zeigt.Geaendert(), Gezeigt);
            EXPECT_EQ(Aktuell.Geaendert(), !Gezeigt);
        }
        // The layout outlives this document, so the connection is undone before the document is
        // destroyed at the end of the round.
        Zeigt.ShowLayout(nullptr);
    }
    EXPECT_EQ(Layout->Document(), nullptr);
    // The current document exists beyond this test, so it is handed on unmarked.
    Aktuell.SetGeaendert(false);
}

} // namespace QorLayoutTest
