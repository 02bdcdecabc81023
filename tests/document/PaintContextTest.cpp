/*
 * Paints a small page of three fields offscreen and compares the pixels to show that counter,
 * record and view mode come from the paint context attached to the graphics. Each context is first
 * painted alone for a reference picture; then two contexts take turns field by field and must
 * reproduce their references. The program's counter is shared state, so the test saves it, sets
 * known values and puts it back at the end.
 */
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "DokumentZaehler.h"
#include "TestSupport.h"

#include "document/FeldFlaeche.h"
#include "document/FeldText.h"
#include "document/LabelSheet.h"
#include "document/QorDocument.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PaintContextTest {

namespace {

// Shows the current value and the end value of counter A, so a change of the counter changes the
// picture.
class TZaehlerText : public TFeldText
{
public:
    explicit TZaehlerText(TFakeRegion* Region)
    {
        FBereich = AsBereich(Region);
        FPosX = 50;
        FPosY = 40;
        FWidth = 500;
        FHeight = 120;
        UpdateRect();
        SetTextFont(TFontInfo(QStringLiteral("Arial"), 36, 0xFF000000));
        SetUseParentFont(false);
        SetText(QStringLiteral("Nr. {#A} bis {#AE}"));
    }
};

class TFlaeche : public TFeldFlaeche
{
public:
    explicit TFlaeche(TFakeRegion* Region)
    {
        FBereich = AsBereich(Region);
        FPosX = 100;
        FPosY = 200;
        FWidth = 300;
        FHeight = 150;
    }
};

// A serial-print text of the data field "Name".
class TNamenText : public TFeldText
{
public:
    explicit TNamenText(TFakeRegion* Region)
    {
        FBereich = AsBereich(Region);
        FPosX = 50;
        FPosY = 250;
        FWidth = 500;
        FHeight = 120;
        UpdateRect();
        SetTextFont(TFontInfo(QStringLiteral("Arial"), 36, 0xFF000000));
        SetUseParentFont(false);
        SetSeriendruck(true);
        SetSDText(QStringLiteral("»Name«"));
    }
};

// The fields keep a pointer to the document's page region. Doc is declared first so that it is
// destroyed last, after the fields. The test relies on the name text being at index 2.
struct TSeite
{
    TTextPageDocument Doc;
    std::vector<std::unique_ptr<TFeldBasis>> Felder;
    TSeite()
    {
        Felder.push_back(std::make_unique<TZaehlerText>(&Doc.Page));
        Felder.push_back(std::make_unique<TFlaeche>(&Doc.Page));
        Felder.push_back(std::make_unique<TNamenText>(&Doc.Page));
    }
};

// A document of its own whose data source holds one record per name, showing the values at
// its first record.
void FillNamen(TQorDocument& Dokument, const QStringList& Namen)
{
    TQorSeriendruckInfo& Sd = Dokument.SDInfo();
    Sd.CreateNewFields({QStringLiteral("Name")});
    for (const QString& N : Namen) {
        Sd.Append();
        Sd.SetFieldValue(Sd.RecordCount() - 1, 0, N);
    }
    // The filtered set is formed after all records are appended, and only then is a position
    // within it chosen.
    Sd.GetFilteredRecords();
    Sd.SetFilteredNo(0);
    Sd.SetEditMode(false);
}

// The graphics draws into the bitmap, so the bitmap must be declared before it. Only the address
// of the context is handed over; the caller has to keep the context alive while painting.
struct TBild
{
    TGPBitmap Bitmap{600, 400, PixelFormat32bppARGB};
    TMyGraphics G{&Bitmap};
    explicit TBild(const TPaintContext& Context)
    {
        G.SetPaintContext(&Context);
        G.Clear(0xFFFFFFFFu);
    }
    QImage Pixels() const { return gdip::ImagePixels(Bitmap); }
};

// Gives the reference picture: a new white bitmap and all fields painted in order, with no other
// context in between.
QImage Allein(TSeite& Seite, const TPaintContext& Context)
{
    TBild B(Context);
    for (const auto& F : Seite.Felder)
        F->Paint(&B.G);
    return B.Pixels();
}

// A print run's context for record 3 at counter A = 5, end 9, and a design preview in draft view, painted
// field by field in turn on two graphics, give the pictures of each painted alone; the program's counter
// stays.
TEST(PaintContext, TwoContextsInTurnPaintAsEachAlone)
{
    InitializeGdiPStuff();
    const TDruckZaehler Vorher = DokumentZaehler()[0];
    DokumentZaehler()[0] = TDruckZaehler{1, 1, 9, 1, true};
    TSeite Seite;

    TQorDocument Dokument;
    FillNamen(Dokument, {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Carl"),
                         QStringLiteral("Dora"), QStringLiteral("Emil")});

    TPaintContext Druck = ProgrammLaufwerte();
    Druck.IsPrinting = true;
    Druck.EditMode = false;
    Druck.Zaehlerstand[0] = 5;
    // Records count from 0, so 3 is "Dora", while the data source itself stays at 0, "Anna".
    Druck.Satz = 3;
    Druck.Document = &Dokument;
    // Sets no counter or record, so its fields fall back on the program's counter and the data
    // source's own record.
    TPaintContext Vorschau;
    Vorschau.DraftView = true;
    Vorschau.Document = &Dokument;
    // Erster and ErsterSatz each differ from Druck in a single value, so a different picture can
    // only come from that value.
    TPaintContext Erster = Druck;
    Erster.Zaehlerstand[0] = 1;
    TPaintContext ErsterSatz = Druck;
    ErsterSatz.Satz = 0;

    const QImage DruckAllein = Allein(Seite, Druck);
    const QImage VorschauAllein = Allein(Seite, Vorschau);
    EXPECT_FALSE(DruckAllein == VorschauAllein);
    EXPECT_FALSE(DruckAllein == Allein(Seite, Erster)) << "the counter comes from the context";
    EXPECT_FALSE(DruckAllein == Allein(Seite, ErsterSatz)) << "the record comes from the context";
    EXPECT_EQ(static_cast<TFeldText&>(*Seite.Felder[2]).DisplayText(Druck), QStringLiteral("Dora"));
    EXPECT_EQ(static_cast<TFeldText&>(*Seite.Felder[2]).DisplayText(Vorschau), QStringLiteral("Anna"));
    // Both reference pictures are already taken, so the program's counter may change for this
    // check.
    DokumentZaehler()[0].AktWert = 7;
    TPaintContext Sieben = ProgrammLaufwerte();
    EXPECT_EQ(Sieben.Zaehlerstand[0], 7);
    EXPECT_TRUE(Allein(Seite, TPaintContext{}) == Allein(Seite, Sieben))
        << "without run values the codes show the program's counter";
    // Must be back at 1 before the loop, since the preview reads the program's counter and its
    // reference was painted with 1.
    DokumentZaehler()[0].AktWert = 1;

    TBild A(Druck), B(Vorschau);
    // The second round catches state that the first one leaves behind in the fields.
    for (int Runde = 0; Runde < 2; ++Runde) {
        A.G.Clear(0xFFFFFFFFu);
        B.G.Clear(0xFFFFFFFFu);
        for (const auto& F : Seite.Felder) {
            // Switching context after every field exposes anything a field keeps from the previous
            // paint, such as a text resolved for record 3 showing up in the preview.
            F->Paint(&A.G);
            F->Paint(&B.G);
        }
        EXPECT_TRUE(A.Pixels() == DruckAllein) << Runde;
        EXPECT_TRUE(B.Pixels() == VorschauAllein) << Runde;
    }
    EXPECT_EQ(DokumentZaehler()[0].AktWert, 1);
    EXPECT_EQ(Dokument.SDInfo().GetFilteredNo(), 0) << "the data source stays at its own record";
    DokumentZaehler()[0] = Vorher;
}

} // namespace

} // namespace PaintContextTest
