// The controls of the fill editor's pattern pages driven as a user would: each writes its
// pattern's property in its unit, with its follow-up (repaint, texture, a new random layout).
#include "FuellungDlgSupport.h"

#include "FillFramesSupport.h"
#include "controls/ColorCtrls.h"
#include "controls/BitmapGrid.h"
#include "controls/DrawGrid.h"
#include "fills/PatternFlower.h"
#include "fills/PatternKonfetti.h"
#include "fills/PatternQuadrate.h"
#include "fills/PatternRauten.h"
#include "fills/PatternRays.h"
#include "fills/PatternShapes.h"
#include "fills/PatternTexture.h"
#include "fills/PatternTiles.h"
#include "fills/PatternVichy.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/FuellungStoffStreifenFra.h"
#include "fills/ui/FuellungTartanBandFra.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff.h"
#include "shapes/GdiPExtShapeForms.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace FuellungDlgPagesTest {

using namespace FuellungDlgTest;

namespace {

// Adds to the base fixture a way to open the editor directly on one pattern's page. The result of
// the callback closes the dialog: true takes the edits over into the fill, false drops them, which
// suits tests that look at the dialog's working objects while it is open.
class FuellungDlgPages : public FuellungDlg
{
protected:
    void TearDown() override
    {
        // The chooser refers to locals of the test that installed it, so it is cleared here before
        // the base class does its own clean-up.
        SetTextureFileChooser({});
        FuellungDlg::TearDown();
    }
    // Runs the editor on a fill with Pattern, on Pattern's page.
    bool RunOn(TFillInfo& Fill, const TPatternBasic& Pattern, const std::function<bool(TDlgFuellung*)>& Act)
    {
        // The dialog edits its own working pattern, not the object passed in. Tests therefore
        // fetch it with D->FPatternRays() and the like, and can still compare with the untouched
        // original.
        Fill.SetPattern(&Pattern);
        return Run(Fill, [&](TDlgFuellung* D) {
            ClickTab(D->PCMuster, D->MusterPage(Pattern.PatternType()));
            return Act(D);
        });
    }
    // For tests that do not need the fill afterwards: it lives only as long as this call.
    bool RunOn(const TPatternBasic& Pattern, const std::function<bool(TDlgFuellung*)>& Act)
    {
        TFillInfo Fill(true, frtReadFirst);
        return RunOn(Fill, Pattern, Act);
    }
};

// Controls are looked up by the name they carry in the dialog, so renaming one there breaks the
// tests at run time, not at compile time.
TFloatInput* FI(TDlgFuellung* D, const char* Name)
{
    return D->Ctrl<TFloatInput>(QString::fromLatin1(Name));
}

TIntInput* II(TDlgFuellung* D, const char* Name)
{
    return D->Ctrl<TIntInput>(QString::fromLatin1(Name));
}

// A click as the user's: buttons and check boxes through their click, speed buttons by the mouse.
void Click(TDlgFuellung* D, const char* Name)
{
    // ASSERT_ leaves this helper but not the calling test, which goes on after the failure. The
    // check for enabled matters because a disabled button ignores click() without a word, and the
    // test would then fail somewhere less obvious.
    QWidget* W = D->Control(QString::fromLatin1(Name));
    ASSERT_NE(W, nullptr) << Name;
    ASSERT_TRUE(W->isEnabled()) << Name;
    // The cast decides the route: QAbstractButton has click(), anything else gets a real mouse
    // click at its centre.
    if (auto* B = dynamic_cast<QAbstractButton*>(W))
        B->click();
    else
        QTest::mouseClick(W, Qt::LeftButton, {}, W->rect().center());
}

// Scrolls the page so that W shows (drops look for the widget under the mouse).
void Reveal(QWidget* W)
{
    // Climbs to the nearest enclosing scroll area and stops there. Without one, the call merely
    // processes pending events.
    for (QWidget* P = W->parentWidget(); P; P = P->parentWidget())
        if (auto* Area = dynamic_cast<QScrollArea*>(P)) {
            Area->ensureWidgetVisible(W);
            break;
        }
    QApplication::processEvents();
}

// Pixels of the preview as it paints now.
QImage PreviewNow(TDlgFuellung* D)
{
    // grab() renders the widget anew, so this call also has a side effect: patterns with a random
    // layout place their elements while being drawn. The fixed format makes pixel values
    // comparable.
    return D->Preview->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Takes a predicate instead of a colour, so that smoothed or slightly transparent pixels can be
// counted within limits.
int32_t Count(const QImage& Image, const std::function<bool(QRgb)>& Is)
{
    int32_t N = 0;
    for (int32_t Y = 0; Y < Image.height(); ++Y)
        for (int32_t X = 0; X < Image.width(); ++X)
            N += Is(Image.pixel(X, Y)) ? 1 : 0;
    return N;
}

// The cell centre of a column of a one-row colour grid, in viewport coordinates.
QPoint CellCentre(TDrawGrid* Grid, int32_t Col)
{
    const TRect R = Grid->CellRect(Col, 0);
    return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
}

// Pattern in the colour mode Mode with exactly the list Colours.
template <class P, class M> TPatternBasicPtr WithColours(P* Pattern, M Mode, const std::vector<ARGB>& Colours)
{
    // Deleting entry 0 until the list is empty removes the colours the pattern already had, so
    // that the result holds exactly Colours in their order. Works for pattern classes that share
    // these method names. The raw pointer passed in is owned by the returned one.
    Pattern->SetFarben(Mode);
    while (!Pattern->FarbenListe().empty())
        Pattern->FarbeDelete(0);
    for (ARGB C : Colours)
        Pattern->FarbeAdd(C);
    return TPatternBasicPtr(Pattern);
}

} // namespace

// The distance may be negative down to half the centre diameter. At a diameter of 60 mm the
// minimum is -30, so a distance of -40 entered earlier has to be lifted to -30, in the input and
// in the pattern (-300 tenths of a millimetre).
TEST_F(FuellungDlgPages, ACentreDiameterLiftsTheDistanceMinimum)
{
    struct TCase
    {
        // A factory, so that each row builds its own pattern when its turn comes.
        std::function<TPatternBasicPtr()> Make;
        const char* Diameter;
        const char* Distance;
        std::function<float(const TDlgFuellung*)> Stored;
    };
    const std::vector<TCase> Cases = {
        {[] { return TPatternBasicPtr(new TPatternFlower()); }, "FIFlowerRadius", "FIFlowerAbstand",
         [](const TDlgFuellung* D) { return D->FPatternFlower()->Abstand(); }},
        {[] { return TPatternBasicPtr(new TPatternCircles()); }, "FICirclesInnerRadius", "FICirclesOuterDistance",
         [](const TDlgFuellung* D) { return D->FPatternCircles()->OuterDistance(); }},
    };
    for (const TCase& C : Cases) {
        const TPatternBasicPtr Pattern = C.Make();
        RunOn(*Pattern, [&](TDlgFuellung* D) {
            // The diameter comes first: at 100 mm the lower limit leaves room for -40, whatever
            // the pattern started with.
            Enter(FI(D, C.Diameter), QStringLiteral("100"));
            Enter(FI(D, C.Distance), QStringLiteral("-40"));
            EXPECT_FLOAT_EQ(C.Stored(D), -400) << C.Diameter;
            Enter(FI(D, C.Diameter), QStringLiteral("60"));
            EXPECT_DOUBLE_EQ(FI(D, C.Distance)->Min(), -30) << C.Diameter;
            EXPECT_DOUBLE_EQ(FI(D, C.Distance)->Value(), -30) << C.Diameter;
            EXPECT_FLOAT_EQ(C.Stored(D), -300) << C.Diameter;
            return false;
        });
    }
}

TEST_F(FuellungDlgPages, RayCentreLengthAndWidthFollowTheirControls)
{
    TPatternRays Rays;
    // Starts with relative width and a fixed length, so that the clicks below switch both options
    // on.
    Rays.SetRayAsLine(false);
    Rays.SetRayAutoLen(false);
    RunOn(Rays, [&](TDlgFuellung* D) {
        TPatternRays* Work = D->FPatternRays();
        // The input runs from -50 to 50 around the middle, the pattern stores 0 to 1: (10 + 50) /
        // 100 = 0.6.
        for (const auto& [Text, Stored] : {std::pair{"-50", 0.0f}, std::pair{"50", 1.0f}, std::pair{"10", 0.6f}}) {
            Enter(FI(D, "FIRaysCenterH"), QString::fromLatin1(Text));
            EXPECT_FLOAT_EQ(Work->CenterH(), Stored) << Text;
        }
        EXPECT_TRUE(D->Control("FIRaysRayEnd")->isEnabled());
        // With automatic length the ray end has no say, so its input must be disabled.
        Click(D, "CBRaysAutoLen");
        EXPECT_TRUE(Work->RayAutoLen());
        EXPECT_FALSE(D->Control("FIRaysRayEnd")->isEnabled());

        // One input serves two properties. As lines it shows the absolute width in millimetres
        // (2,5 is stored as 25 tenths), otherwise the relative width in percent, and the label
        // changes with it.
        Click(D, "CBRaysAsLines");
        EXPECT_EQ(D->Ctrl<QLabel>("LbRaysRayWidth")->text(), QStringLiteral("Breite (mm):"));
        Enter(FI(D, "FIRaysRayWidth"), QStringLiteral("2,5"));
        EXPECT_FLOAT_EQ(Work->RayAbsWidth(), 25);
        const float Rel = Work->RayRelWidth();
        Click(D, "CBRaysAsLines");
        EXPECT_EQ(D->Ctrl<QLabel>("LbRaysRayWidth")->text(), QStringLiteral("Rel. Breite:"));
        // The relative width is shown in percent with one decimal: 0.1234 would appear as 12.3.
        EXPECT_DOUBLE_EQ(FI(D, "FIRaysRayWidth")->Value(), std::round(Rel * 1000) / 10);
        // Switching to and fro must lose neither value. The absolute width comes back as 2.5, and
        // the relative one keeps its full precision, because showing the rounded percentage does
        // not write it back.
        Click(D, "CBRaysAsLines");
        EXPECT_DOUBLE_EQ(FI(D, "FIRaysRayWidth")->Value(), 2.5);
        EXPECT_FLOAT_EQ(Work->RayRelWidth(), Rel);
        return false;
    });
}

// While the button is down, an entry in either side writes both. Coming up again leaves the sizes
// as they are and merely ends the coupling.
TEST_F(FuellungDlgPages, ShapeSidesAreCoupledWhileEqualIsDownAndACellSetsTheForm)
{
    TPatternShapes Shapes;
    // Unequal sides of 10 and 15 mm with the coupling off, so that the effect of pressing the
    // button can be seen.
    Shapes.SetSquare(false);
    Shapes.SetWidth(100);
    Shapes.SetHeight(150);
    RunOn(Shapes, [&](TDlgFuellung* D) {
        TPatternShapes* Work = D->FPatternShapes();
        auto* Square = D->Ctrl<TImgSpeedBtn>(QStringLiteral("BtnShapeSquare"));
        EXPECT_FALSE(Square->Down());
        Enter(FI(D, "FIShapeHeight"), QStringLiteral("20"));
        EXPECT_FLOAT_EQ(Work->Width(), 100) << "uncoupled";
        // going down gives the height the width
        QTest::mouseClick(Square, Qt::LeftButton);
        EXPECT_TRUE(Square->Down());
        EXPECT_TRUE(Work->Square());
        EXPECT_FLOAT_EQ(Work->Height(), 100);
        EXPECT_DOUBLE_EQ(FI(D, "FIShapeHeight")->Value(), 10);
        // The coupling works in both directions: the height entered here sets the width, and the
        // width entered below sets the height.
        Enter(FI(D, "FIShapeHeight"), QStringLiteral("30"));
        EXPECT_DOUBLE_EQ(FI(D, "FIShapeWidth")->Value(), 30);
        EXPECT_FLOAT_EQ(Work->Width(), 300);
        EXPECT_FLOAT_EQ(Work->Height(), 300);
        Enter(FI(D, "FIShapeWidth"), QStringLiteral("12"));
        EXPECT_FLOAT_EQ(Work->Height(), 120);
        QTest::mouseClick(Square, Qt::LeftButton);
        EXPECT_FALSE(Work->Square());
        EXPECT_FLOAT_EQ(Work->Width(), 120);
        EXPECT_FLOAT_EQ(Work->Height(), 120);
        Enter(FI(D, "FIShapeWidth"), QStringLiteral("5"));
        EXPECT_FLOAT_EQ(Work->Height(), 120) << "released";

        auto* Forms = D->Ctrl<TBitmapGrid>(QStringLiteral("BGShapeForm"));
        const int32_t Before = D->PreviewInvalidations();
        // One and a half column widths from the left is the middle of the second cell in the top
        // row.
        QTest::mouseClick(Forms->viewport(), Qt::LeftButton, {}, QPoint(Forms->DefaultColWidth() * 3 / 2, 5));
        EXPECT_EQ(int32_t(Work->ShapeForm()), int32_t(Forms->Value()));
        // The original pattern still has the form the page opened with, so this proves that the
        // click really chose another one.
        EXPECT_NE(int32_t(Work->ShapeForm()), int32_t(Shapes.ShapeForm()));
        EXPECT_GT(D->PreviewInvalidations(), Before);
        return false;
    });
}

// Separates two consequences of an edit: throwing away the random layout, seen as an empty
// RandomStars, and repainting the preview. In the random distribution the number of tips, the size
// and the count need a new layout, the rounding does not. In the fixed grid the same entries must
// leave the stored random layout alone.
TEST_F(FuellungDlgPages, ChristmasStarsAreLaidOutAnewOnlyWhereTheLayoutDependsOnIt)
{
    struct TCase
    {
        bool Random;
        const char* Sheet;
        const char* Input;
        const char* Value;
        bool NewLayout;
        bool Repaint;
    };
    const std::vector<TCase> Cases = {
        {false, "TSWeihStern", "IIWeihSpitzenMax", "17", false, true},
        {true, "TSWeihStern", "IIWeihSpitzenMax", "17", true, true},
        {true, "TSWeihStern", "IIWeihSpitzenMin", "13", true, true},
        {true, "TSWeihStern", "FIWeihGroesseMax", "20", true, true},
        {true, "TSAbgerundet", "IIAbgrAbrundung", "30", false, false},
        {false, "TSAbgerundet", "IIAbgrAbrundung", "30", false, true},
        {true, "TSWeihStern", "IIWeihAnzahl", "50", true, true},
    };
    for (const TCase& C : Cases) {
        TPatternXmasStar Stars;
        RunOn(Stars, [&](TDlgFuellung* D) {
            TPatternXmasStar* Work = D->FPatternXmasStar();
            // a random layout is placed by drawing it
            ClickTab(D->PCWeihVerteilung, D->Ctrl<TMyTabSheet>(QStringLiteral("TSWeihZufVerteilung")));
            EXPECT_FALSE(Work->DoRepeat());
            EXPECT_TRUE(D->Control("IIWeihSpitzenMin")->isEnabled());
            // Painting fills RandomStars. Without this step the list would be empty from the
            // start, and its emptiness after the entry would prove nothing.
            PreviewNow(D);
            EXPECT_FALSE(Work->RandomStars().empty());
            // Switching to the fixed distribution keeps the random stars that were placed, and
            // disables the minimum number of tips.
            if (!C.Random) {
                ClickTab(D->PCWeihVerteilung, D->Ctrl<TMyTabSheet>(QStringLiteral("TSWeihFesteVerteilung")));
                EXPECT_TRUE(Work->DoRepeat());
                EXPECT_FALSE(D->Control("IIWeihSpitzenMin")->isEnabled());
            }
            ClickTab(D->PCWeihnachtssterne, D->Ctrl<TMyTabSheet>(QString::fromLatin1(C.Sheet)));
            // Taken after the tab clicks, which may themselves invalidate the preview, so that the
            // entry's own repaint is measured.
            const int32_t Before = D->PreviewInvalidations();
            auto* Input = D->Ctrl<TCustomInput>(QString::fromLatin1(C.Input));
            Enter(Input, QString::fromLatin1(C.Value));
            EXPECT_EQ(Work->RandomStars().empty(), C.NewLayout) << C.Input << " random " << C.Random;
            EXPECT_EQ(D->PreviewInvalidations() > Before, C.Repaint) << C.Input << " random " << C.Random;
            return false;
        });
    }
}

// At least one kind must remain chosen. The dialog ensures this by disabling the box that is the
// last one checked and enabling it again once a second kind is checked.
TEST_F(FuellungDlgPages, ChristmasStarKindsKeepOneChecked)
{
    TPatternXmasStar Stars;
    // Begins with the concave kind alone.
    Stars.SetSternArten(false, true, false);
    RunOn(Stars, [&](TDlgFuellung* D) {
        auto* Abgr = D->Ctrl<TMyCheckBox>(QStringLiteral("CBAbgerundet"));
        auto* Konk = D->Ctrl<TMyCheckBox>(QStringLiteral("CBKonkav"));
        EXPECT_TRUE(Konk->isChecked());
        EXPECT_FALSE(Konk->isEnabled());
        // A second kind is added, after which either box may be unticked, so both have to be
        // enabled.
        QTest::mouseClick(Abgr, Qt::LeftButton);
        EXPECT_TRUE(Abgr->isEnabled());
        EXPECT_TRUE(Konk->isEnabled());
        EXPECT_EQ(D->FPatternXmasStar()->SternArten(), (TPatternWeihSternTypen{pwtAbgerundet, pwtKonkav}));
        // the kind sheets choose the kind the fixed grid draws
        ClickTab(D->PCWeihnachtssterne, D->Ctrl<TMyTabSheet>(QStringLiteral("TSKonkav")));
        EXPECT_EQ(D->FPatternXmasStar()->SternTyp(), pwtKonkav);
        return false;
    });
}

// Thread colours carry no transparency: whatever alpha the dialog returns, the stored colour is
// opaque. The dialog opens on black, and Cancel appends nothing.
TEST_F(FuellungDlgPages, ThreadColoursAreAppendedOpaqueFromBlack)
{
    TPatternThreads Threads;
    TScriptedColors Colors;
    RunOn(Threads, [&](TDlgFuellung* D) {
        TPatternThreads* Work = D->FPatternThreads();
        EXPECT_EQ(Work->FarbenAnzahl(), 1);
        // The last remaining colour cannot be deleted, so the button is disabled as long as the
        // list has one entry.
        EXPECT_FALSE(D->Control("BtnThreadsColorDelete")->isEnabled());
        Colors.Cancel();
        Click(D, "BtnThreadsColorAppend");
        EXPECT_EQ(Work->FarbenAnzahl(), 1);
        // Alpha 80 is confirmed on purpose, to show that it is replaced by 255 in the stored
        // value.
        Colors.Confirm(clRed, 80);
        Click(D, "BtnThreadsColorAppend");
        EXPECT_EQ(Colors.Asked.back().first, clBlack);
        EXPECT_EQ(Work->FarbenAnzahl(), 2);
        EXPECT_EQ(Work->GetFarbe(1), 0xFFFF0000u) << "no alpha";
        // The new colour becomes the current column, ready for the next edit.
        EXPECT_EQ(D->Ctrl<TDrawGrid>(QStringLiteral("DGThreadsColors"))->Col(), 1);
        EXPECT_TRUE(D->Control("BtnThreadsColorDelete")->isEnabled());
        return false;
    });
}

// The chosen kind decides which stripe directions exist and thus which sheets can be reached. Each
// direction has its own list, size setting and add button.
TEST_F(FuellungDlgPages, VichyStripesFollowTheKindAndAreAppendedWithTheirColour)
{
    TPatternVichy Vichy;
    TScriptedColors Colors;
    RunOn(Vichy, [&](TDlgFuellung* D) {
        TPatternVichy* Work = D->FPatternVichy();
        auto* Kind = D->Ctrl<TDataComboBox>(QStringLiteral("CBVichyMuster"));
        Kind->SetItemIndex(1);
        // SetItemIndex is followed by a call of OnChange by hand, which stands for the user's
        // choice.
        Kind->OnChange(Kind);
        EXPECT_EQ(Work->VichyMuster(), pvmVertStreifen);
        EXPECT_FALSE(D->TSVichyHStreifen->TabVisible());
        EXPECT_TRUE(D->TSVichyVStreifen->TabVisible());
        // Hiding the horizontal sheet must leave a visible one active, here the vertical one.
        EXPECT_EQ(D->PCVichyStripes->ActivePage(), D->TSVichyVStreifen);
        // The steps from here on work on both directions, so another kind is chosen first.
        Kind->SetItemIndex(4);
        Kind->OnChange(Kind);
        for (const char* Panel : {"CPVichySameSizesH", "CPVichySameSizesV"})
            D->Ctrl<TPelCheckPanel>(QString::fromLatin1(Panel))->CheckBox()->click();
        EXPECT_TRUE(Work->SameSizesH() && Work->SameSizesV());
        for (const char* Name : {"FIVichySameSizeH", "FIVichySameSizeV"})
            Enter(FI(D, Name), QStringLiteral("2,5"));
        // Entered in millimetres, stored in tenths: 2,5 becomes 25.
        EXPECT_FLOAT_EQ(Work->StripeSizeH(), 25);
        EXPECT_FLOAT_EQ(Work->StripeSizeV(), 25);

        // Cancel keeps the appended copy's colour, OK gives the new stripe the chosen one
        const int32_t N = Work->CountH();
        // Read before the click, since the appended stripe takes over this colour.
        const ARGB Last = Work->StripesH(N - 1)->Color();
        Colors.Cancel();
        Click(D, "BtnVichyHAdd");
        EXPECT_EQ(Colors.Asked.size(), 1u);
        // The stripe is appended before the colour is asked for, so Cancel still leaves one more
        // stripe. This differs from the thread colours, where Cancel appends nothing.
        EXPECT_EQ(Work->CountH(), N + 1);
        EXPECT_EQ(Work->StripesH(N)->Color(), Last);
        EXPECT_EQ(D->FVichyFramesH.size(), size_t(N + 1));
        // The stripe that used to be last now has one after it, so its frame must allow moving
        // down.
        EXPECT_TRUE(D->FVichyFramesH[size_t(N - 1)]->CanMoveDown());
        Colors.Confirm(clLime, 255);
        D->PCVichyStripes->SetActivePage(D->TSVichyVStreifen);
        Click(D, "BtnVichyAddV");
        EXPECT_EQ(Work->StripesV(Work->CountV() - 1)->Color(), 0xFF00FF00u);
        // Adding a vertical stripe must not touch the horizontal list.
        EXPECT_EQ(Work->CountH(), N + 1);
        return false;
    });
}

// The last tab works as a button: choosing it asks for a colour and adds a band. After Cancel the
// dialog must return to the band sheet shown before, after OK it goes to the new one.
TEST_F(FuellungDlgPages, TartanBandsAreAddedBeforeTheirAddingSheet)
{
    TPatternTartan Tartan;
    ASSERT_EQ(Tartan.Count(), 2);
    TScriptedColors Colors;
    RunOn(Tartan, [&](TDlgFuellung* D) {
        TPatternTartan* Work = D->FPatternTartan();
        // The return after Cancel goes to the page left last, so a band sheet is chosen first to
        // give a known target.
        ClickTab(D->PCTartanBands, D->FTartanSheets[1]);
        Colors.Cancel();
        ClickTab(D->PCTartanBands, D->TSTartanBandNew);
        EXPECT_EQ(D->PCTartanBands->ActivePage(), D->FTartanSheets[1]);
        EXPECT_EQ(Work->Count(), 2);
        uint8_t A = 0;
        TColor C = 0;
        // The dialog is expected to open on the last band's colour. Asked holds pairs of colour
        // and alpha, while this function returns alpha first, hence the changed order in the
        // comparison below.
        ARGBToColorAlpha(Work->LastBand()->Color(), A, C);
        EXPECT_EQ(Colors.Asked.back(), std::make_pair(C, A));

        Colors.Confirm(clYellow, 128);
        ClickTab(D->PCTartanBands, D->TSTartanBandNew);
        EXPECT_EQ(Work->Count(), 3);
        EXPECT_EQ(Work->Bands(2)->Color(), ColorRefToARGB(128, clYellow));
        EXPECT_EQ(D->FTartanSheets.size(), 3u);
        EXPECT_EQ(D->PCTartanBands->ActivePage(), D->FTartanSheets[2]);
        // Captions count from one: the sheet at index 2 is "Band 3".
        EXPECT_EQ(D->FTartanSheets[2]->Caption(), QStringLiteral("Band 3"));
        // The adding sheet has to stay directly behind the newest band, otherwise bands would no
        // longer appear in their order.
        EXPECT_EQ(D->PCTartanBands->TabIndexOf(D->FTartanSheets[2]) + 1,
                  D->PCTartanBands->TabIndexOf(D->TSTartanBandNew));
        // The second band was the last until now. Having gained a neighbour, it can move right.
        EXPECT_TRUE(D->FTartanFrames[1]->CanMoveRight());
        return false;
    });
}

// Runs the same steps on two patterns whose colour lists have separate controls but must behave
// alike: dragging, inserting, appending and deleting have to keep the list, the grid's column
// count and the current column in step.
TEST_F(FuellungDlgPages, ColourListsMoveInsertAndDeleteTheirColours)
{
    struct TCase
    {
        TPatternType Type;
        std::function<TPatternBasicPtr()> Make;
        // Reads the list from the dialog's working pattern at the moment of the call, so it has to
        // be called again after each edit.
        std::function<std::vector<ARGB>(TDlgFuellung*)> List;
        const char* Grid;
        const char* Insert;
        const char* Append;
        const char* Delete;
        const char* Random;
    };
    // Three clearly different colours, so that each order of the list can be recognised.
    const std::vector<ARGB> Start = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    const std::vector<TCase> Cases = {
        {ptKonfetti, [&] { return WithColours(new TPatternKonfetti(), pkfAuswahl, Start); },
         [](TDlgFuellung* D) { return D->FPatternKonfetti()->FarbenListe(); }, "DGKonfFarben", "BtnMULColorInsert",
         "BtnMULColorAppend", "BtnKonfFarbeDelete", "CBKonfZufaellig"},
        {ptQuadrate, [&] { return WithColours(new TPatternQuadrate(), pqfAuswahl, Start); },
         [](TDlgFuellung* D) { return D->FPatternQuadrate()->FarbenListe(); }, "DGQuadFarben", "BtnQuadMFInsert",
         "BtnQuadMFAppend", "BtnQuadMFDelete", "CBQuadZFFarben"},
    };
    for (const TCase& C : Cases) {
        const TPatternBasicPtr Pattern = C.Make();
        TScriptedColors Colors;
        RunOn(*Pattern, [&](TDlgFuellung* D) {
            auto* Grid = D->Ctrl<TDrawGrid>(QString::fromLatin1(C.Grid));
            EXPECT_TRUE(Grid->isVisible()) << C.Grid;
            EXPECT_EQ(Grid->ColCount(), 3);
            Reveal(Grid);
            // the third swatch dragged onto the first
            const int32_t Before = D->PreviewInvalidations();
            // Red, green, blue has to become blue, red, green. The dragged colour is inserted and
            // the others move up one place; an exchange would have given blue, green, red.
            QTest::mousePress(Grid->viewport(), Qt::LeftButton, {}, CellCentre(Grid, 2));
            // The move in between makes this a drag and not a click with press and release in
            // different places.
            QTest::mouseMove(Grid->viewport(), CellCentre(Grid, 1));
            QTest::mouseRelease(Grid->viewport(), Qt::LeftButton, {}, CellCentre(Grid, 0));
            EXPECT_EQ(C.List(D), (std::vector<ARGB>{Start[2], Start[0], Start[1]})) << C.Grid;
            // The selection follows the dragged colour to its new place.
            EXPECT_EQ(Grid->Col(), 0);
            EXPECT_GT(D->PreviewInvalidations(), Before);
            // nothing dragged from elsewhere is taken
            bool Accept = true;
            QObject Elsewhere;
            // Accept starts out as the opposite of the expected answer in both calls, so the
            // handler has to set it itself in order to pass.
            Grid->OnDragOver(Grid, &Elsewhere, CellCentre(Grid, 1).x(), CellCentre(Grid, 1).y(), Accept);
            EXPECT_FALSE(Accept);
            Grid->OnDragOver(Grid, Grid, CellCentre(Grid, 1).x(), CellCentre(Grid, 1).y(), Accept);
            EXPECT_TRUE(Accept);

            // an insert at column 2 starts on a random colour and shifts the rest right
            Grid->SetCol(1);
            Colors.Cancel();
            Click(D, C.Insert);
            EXPECT_EQ(C.List(D).size(), 3u) << "Cancel inserts nothing";
            Colors.Confirm(clYellow, 200);
            Click(D, C.Insert);
            // The suggested colour is random and cannot be predicted, but its alpha must be 255.
            EXPECT_EQ(Colors.Asked.back().second, 255);
            EXPECT_EQ(C.List(D), (std::vector<ARGB>{Start[2], ColorRefToARGB(200, clYellow), Start[0], Start[1]}));
            EXPECT_EQ(Grid->ColCount(), 4);
            // The colour box's name is derived from the grid's: DGKonfFarben becomes
            // CBKonfMFFarbe, DGQuadFarben becomes CBQuadMFFarbe. The box must show the colour just
            // inserted.
            EXPECT_EQ(D->Ctrl<TPelColorBox>(QString::fromLatin1(C.Grid).replace("DG", "CB").replace("Farben", "MFFarbe"))
                          ->GetGPColor(),
                      ColorRefToARGB(200, clYellow));
            Colors.Confirm(clWhite, 255);
            Click(D, C.Append);
            EXPECT_EQ(C.List(D).back(), 0xFFFFFFFFu);
            // Five colours now, and the appended one at index 4 is current.
            EXPECT_EQ(Grid->Col(), 4);
            // Deletes down to one colour. The button must be usable up to that point and disabled
            // from then on, so that the list cannot become empty.
            while (C.List(D).size() > 1) {
                EXPECT_TRUE(D->Control(QString::fromLatin1(C.Delete))->isEnabled());
                Click(D, C.Delete);
                EXPECT_EQ(Grid->ColCount(), int32_t(C.List(D).size()));
            }
            EXPECT_FALSE(D->Control(QString::fromLatin1(C.Delete))->isEnabled());
            return false;
        });
    }
}

// The smallest and the largest size limit each other, so the range cannot be turned round.
// Controls that affect the placing give the pieces new positions, while others must merely
// repaint.
TEST_F(FuellungDlgPages, ConfettiSizesBoundEachOtherAndLayoutControlsScatterAnew)
{
    TPatternKonfetti Konfetti;
    Konfetti.SetBlaettchenMenge(50);
    RunOn(Konfetti, [&](TDlgFuellung* D) {
        TPatternKonfetti* Work = D->FPatternKonfetti();
        // The smallest size is entered first because it is the lower limit for the largest.
        Enter(FI(D, "FIKonfMinGroesse"), QStringLiteral("2"));
        Enter(FI(D, "FIKonfMaxGroesse"), QStringLiteral("2"));
        EXPECT_FLOAT_EQ(Work->MinGroesse(), 20);
        EXPECT_FLOAT_EQ(Work->MaxGroesse(), 20);
        // With both sizes equal there is nothing to vary, so the button for new sizes is disabled.
        EXPECT_FALSE(D->Control("BtnKonfGroessen")->isEnabled());
        Enter(FI(D, "FIKonfMaxGroesse"), QStringLiteral("3"));
        EXPECT_TRUE(D->Control("BtnKonfGroessen")->isEnabled());
        // Each input takes the other's value as its limit: at least 2 for the largest, at most 3
        // for the smallest.
        EXPECT_DOUBLE_EQ(FI(D, "FIKonfMaxGroesse")->Min(), 2);
        EXPECT_DOUBLE_EQ(FI(D, "FIKonfMinGroesse")->Max(), 3);

        // Collects the relative position of each piece. Positions are random, and with 50 pieces
        // an accidental repeat can be ruled out in practice, so unequal lists mean a new layout.
        const auto Places = [Work] {
            std::vector<std::pair<float, float>> P;
            for (int32_t I = 0; I < Work->BlaettchenMenge(); ++I)
                P.emplace_back(Work->Blatt(I)->RelPosX(), Work->Blatt(I)->RelPosY());
            return P;
        };
        for (const char* Name : {"CBKonfInvertieren", "BtnKonfVerteilen"}) {
            const auto Before = Places();
            Click(D, Name);
            EXPECT_NE(Places(), Before) << Name;
        }
        const auto Before = Places();
        Click(D, "CBKonfVollstaendig");
        EXPECT_EQ(Places(), Before) << "only a repaint";
        return false;
    });
}

// Covers three dependencies: the alignment enables the spacing, random rotation enables its
// button, and the colour sheets share one property, Farbe1, without overwriting each other's
// choice.
TEST_F(FuellungDlgPages, SquareControlsEnableTheirNeighboursAndKeepTheSharedFirstColour)
{
    TPatternQuadrate Quadrate;
    Quadrate.SetFarben(pqfVerlaufF);
    Quadrate.SetFarbe1(0xFF112233);
    Quadrate.SetDrehZufall(true);
    RunOn(Quadrate, [&](TDlgFuellung* D) {
        TPatternQuadrate* Work = D->FPatternQuadrate();
        auto* Align = D->Ctrl<TDataComboBox>(QStringLiteral("CBQuadHAusrichtung"));
        // Index 1 is an alignment for which the spacing has no meaning, so the input and its label
        // are disabled together. Index 2 brings the input back.
        Align->SetItemIndex(1);
        Align->OnChange(Align);
        EXPECT_EQ(Work->HAlign(), 1);
        EXPECT_FALSE(D->Control("FIQuadHAbstand")->isEnabled());
        EXPECT_FALSE(D->Control("LbQuadHAbstand")->isEnabled());
        Align->SetItemIndex(2);
        Align->OnChange(Align);
        EXPECT_TRUE(D->Control("FIQuadHAbstand")->isEnabled());

        // the sheets as chosen by the user (the tab row may scroll)
        const auto Choose = [D](const char* Sheet) {
            D->PCQuadFarben->SelectTabByUser(
                D->PCQuadFarben->TabIndexOf(D->Ctrl<TMyTabSheet>(QString::fromLatin1(Sheet))));
        };
        EXPECT_EQ(D->PCQuadFarben->ActivePage(), D->Control("TSQuadVerlauf"));
        // This box belongs to the sheet for a single colour, which is not active yet. Its value
        // must reach Farbe1 only when that sheet is chosen.
        D->Ctrl<TPelColorBox>(QStringLiteral("CBQuadFarbe"))->SetGPColor(0xFF445566);
        Choose("TSQuadEinfarbig");
        EXPECT_EQ(Work->Farben(), pqfEinfarbig);
        EXPECT_EQ(Work->Farbe1(), 0xFF445566u);
        Choose("TSQuadVerlauf");
        // Going back restores the gradient's own first colour, 0xFF112233, although Farbe1 held
        // 0xFF445566 in the meantime.
        EXPECT_EQ(Work->Farbe1(), 0xFF112233u);
        EXPECT_EQ(Work->Farben(), pqfVerlaufF);
        // The check box switches between the two gradient modes: pqfVerlaufF before, pqfVerlaufQ
        // after the click.
        Click(D, "CBQuadJeQuadrat");
        EXPECT_EQ(Work->Farben(), pqfVerlaufQ);

        EXPECT_TRUE(D->Control("BtnQuadDrehen")->isEnabled());
        Click(D, "CBQuadDrehZufall");
        EXPECT_FALSE(Work->DrehZufall());
        EXPECT_FALSE(D->Control("BtnQuadDrehen")->isEnabled());
        return false;
    });
}

// First the buttons that write a fixed value, then a joint colour checked in the painted preview,
// and last a size changed from the keyboard.
TEST_F(FuellungDlgPages, TileControlsStoreTheirValuesAndRebuildTheTexture)
{
    struct TCase
    {
        TPatternTileType Sheet;
        const char* Control;
        // Offsets and angles are all read as integers, so that enumeration values and degrees fit
        // into one table.
        std::function<int32_t(TDlgFuellung*)> Stored;
        int32_t Expected;
    };
    // Tile() is asked for a fixed kind, and the cast goes to the class of that kind. The two must
    // be changed together, as static_cast does not check them.
    const auto Re = [](TDlgFuellung* D) { return static_cast<TPatternTileRechteck*>(D->Tile(pttRechteck)); };
    const auto Pa = [](TDlgFuellung* D) { return static_cast<TPatternTileParkett*>(D->Tile(pttParkett)); };
    const std::vector<TCase> Cases = {
        {pttRechteck, "BtnTReVersatz50", [Re](TDlgFuellung* D) { return int32_t(Re(D)->Versatz()); }, ptrvHalbe},
        {pttSechseck, "FITSeDrehungBtn0", [](TDlgFuellung* D) { return int32_t(D->Tile(pttSechseck)->Drehung()); }, -90},
        {pttParkett, "BtnTPaVersatzLinks", [Pa](TDlgFuellung* D) { return int32_t(Pa(D)->Versatz()); }, 2},
        {pttParkett, "BtnTPaVersatzRechts", [Pa](TDlgFuellung* D) { return int32_t(Pa(D)->Versatz()); }, 1},
    };
    TFillInfo Fill(true, frtReadFirst);
    // The temporary pattern is destroyed at the end of this statement, so the line relies on
    // SetPattern not keeping the pointer.
    Fill.SetPattern(std::make_unique<TPatternTiles>(TPatternTileRechteck()).get());
    TScriptedColors Colors;
    Run(Fill, [&](TDlgFuellung* D) {
        ClickTab(D->PCMuster, D->MusterPage(ptTiles));
        for (const TCase& C : Cases) {
            ClickTab(D->PCKacheln, D->TilePage(C.Sheet));
            // Read after the page change, so that a repaint caused by the change is not taken for
            // the button's.
            const int32_t Before = D->PreviewInvalidations();
            Click(D, C.Control);
            EXPECT_EQ(C.Stored(D), C.Expected) << C.Control;
            EXPECT_GT(D->PreviewInvalidations(), Before) << C.Control;
        }
        // The button must also update the input beside it, not just the stored angle.
        EXPECT_DOUBLE_EQ(FI(D, "FITSeDrehung")->Value(), -90);

        // a joint colour keeps its alpha and shows in the rebuilt texture; Cancel leaves it
        ClickTab(D->PCKacheln, D->TilePage(pttRechteck));
        // Joints 3 mm wide give enough pixels to find their colour in the preview.
        Enter(FI(D, "FITReFugenBreite"), QStringLiteral("3"));
        // Limits instead of an exact value, because alpha 250 and smoothing shift the blue
        // slightly.
        const auto Blue = [](QRgb P) { return qBlue(P) > 200 && qGreen(P) < 60 && qRed(P) < 60; };
        // No blue beforehand, so whatever is counted later comes from the joints.
        EXPECT_EQ(Count(PreviewNow(D), Blue), 0);
        auto* Joint = D->Ctrl<TPelColorBox>(QStringLiteral("CBTReFugenFarbe"));
        Colors.Confirm(clBlue, 250);
        Joint->BtnClick();
        EXPECT_EQ(D->Tile(pttRechteck)->FugenFarbe(), ColorRefToARGB(250, clBlue));
        EXPECT_GT(Count(PreviewNow(D), Blue), 100);
        Colors.Cancel();
        Joint->BtnClick();
        EXPECT_EQ(D->Tile(pttRechteck)->FugenFarbe(), ColorRefToARGB(250, clBlue));

        Enter(FI(D, "FITReKachelBreite"), QStringLiteral("2"));
        // Page Down takes the input from 2 to 5 mm, and the pattern must follow with 50 tenths, as
        // it does for typed text.
        QTest::keyClick(FI(D, "FITReKachelBreite")->Edit(), Qt::Key_PageDown);
        EXPECT_DOUBLE_EQ(FI(D, "FITReKachelBreite")->Value(), 5);
        EXPECT_FLOAT_EQ(static_cast<TPatternTileRechteck*>(D->Tile(pttRechteck))->SizeX(), 50);
        return false;
    });
}

// Hue, saturation and brightness each have a slider and an input, and each slider also carries the
// other values. A change made in one place must therefore reach the pattern, the matching input
// and the neighbouring sliders.
TEST_F(FuellungDlgPages, BitmapColouringSlidersAndInputsFollowEachOther)
{
    TPatternTexture Texture;
    RunOn(Texture, [&](TDlgFuellung* D) {
        TPatternTexture* Work = D->FPatternTexture();
        auto* Hue = D->Ctrl<TColorSlider>(QStringLiteral("CSTextHue"));
        auto* Sat = D->Ctrl<TColorSlider>(QStringLiteral("CSTextSat"));
        auto* Bri = D->Ctrl<TColorSlider>(QStringLiteral("CSTextBri"));
        auto* Faerben = D->Ctrl<TPelCheckPanel>(QStringLiteral("CPTextFaerben"));
        Faerben->CheckBox()->click();
        EXPECT_TRUE(Work->TextFaerben());
        // the hue slider moved to 90 by the mouse
        Hue->SetFromX(4);
        // Which pixel stands for hue 90 depends on the slider's width, so it is searched for pixel
        // by pixel. The width bounds the loop, and the check afterwards demands that 90 is hit
        // exactly.
        for (int32_t X = 4; X < Hue->PaintBox()->width() && Hue->Hue() < 90; ++X)
            Hue->SetFromX(X);
        EXPECT_EQ(Hue->Hue(), 90);
        EXPECT_EQ(Work->TextHue(), 90);
        EXPECT_EQ(II(D, "IITextHue")->Value(), 90);
        EXPECT_EQ(Sat->Hue(), 90);
        EXPECT_EQ(Bri->Hue(), 90);

        // Brightness goes beyond 100: the pattern and the brightness slider keep 150, while the
        // value held by the saturation slider is cut to 100.
        Enter(II(D, "IITextBri"), QStringLiteral("150"));
        EXPECT_EQ(Work->TextBri(), 150);
        EXPECT_EQ(Bri->Value(), 150);
        EXPECT_EQ(Sat->Value(), 100) << "the saturation slider stops at its end";
        Enter(II(D, "IITextSat"), QStringLiteral("20"));
        EXPECT_EQ(Bri->Saturation(), 20);

        // The reset has to reach the pattern, the inputs and the sliders alike: hue 180,
        // saturation 50, brightness 100.
        Click(D, "BtnTextColorReset");
        EXPECT_EQ(II(D, "IITextHue")->Value(), 180);
        EXPECT_EQ(II(D, "IITextSat")->Value(), 50);
        EXPECT_EQ(II(D, "IITextBri")->Value(), 100);
        EXPECT_EQ(Work->TextHue(), 180);
        EXPECT_EQ(Hue->Hue(), 180);
        EXPECT_EQ(Bri->Saturation(), 50);

        // The tile size is entered in percent and stored as a factor (50 gives 0.5), the offset in
        // millimetres and stored in tenths (3 gives 30).
        Enter(II(D, "IITextTileSize"), QStringLiteral("50"));
        EXPECT_FLOAT_EQ(Work->TileSize(), 0.5f);
        Enter(FI(D, "FITextOffsetX"), QStringLiteral("3"));
        EXPECT_FLOAT_EQ(Work->OffsetX(), 30);
        Click(D, "CBTextFlipX");
        EXPECT_TRUE(Work->TileFlipX());
        // Resets size, offset and mirroring together, to 100 percent, 0 and off.
        Click(D, "BtnTextTileReset");
        EXPECT_EQ(II(D, "IITextTileSize")->Value(), 100);
        EXPECT_DOUBLE_EQ(FI(D, "FITextOffsetX")->Value(), 0);
        EXPECT_FALSE(D->Ctrl<TMyCheckBox>(QStringLiteral("CBTextFlipX"))->isChecked());
        EXPECT_FLOAT_EQ(Work->TileSize(), 1);
        EXPECT_FALSE(Work->TileFlipX());
        return false;
    });
}

// Three clicks on the same button: cancelled, with a readable picture and with an unreadable file.
// Just the second may change the texture, and just the third may raise a message.
TEST_F(FuellungDlgPages, ABitmapIsLoadedOnlyWhenItReads)
{
    QTemporaryDir Dir;
    const QString Good = Dir.path() + QStringLiteral("/kachel.png");
    // The 3:2 format lets the test see whether the picture is drawn in its own proportions, and
    // the red makes it stand out from its surroundings.
    QImage Picture(300, 200, QImage::Format_ARGB32);
    Picture.fill(QColor(200, 30, 30));
    ASSERT_TRUE(Picture.save(Good));
    const QString Bad = Dir.path() + QStringLiteral("/kaputt.png");
    {
        // The block closes the file, so its contents are written out before the dialog tries to
        // read it.
        QFile F(Bad);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("kein Bild");
    }
    QString Chosen;
    QStringList Asked;
    // Refers to Chosen, so the test sets the next answer by assigning to it between clicks. An
    // empty name counts as Cancel.
    SetTextureFileChooser([&](const QString& DefaultPath, const QString& Title, QString& FileName) {
        Asked << DefaultPath << Title;
        FileName = Chosen;
        return !Chosen.isEmpty();
    });
    std::vector<QStringList> Messages;
    // Collects the messages instead of showing them and answers 1, so that no dialog waits for a
    // user.
    TDlgFuellung::RunExtDialog = [&](TExtDialog* E) {
        Messages.push_back(E->Info);
        return 1;
    };
    TPatternTexture Texture;
    RunOn(Texture, [&](TDlgFuellung* D) {
        TPatternTexture* Work = D->FPatternTexture();
        const QString Before = Work->TextureFile();
        Click(D, "BtnTextLoadBitmap");
        EXPECT_EQ(Asked, (QStringList{PatternDir, QStringLiteral("Neues Bitmap auswählen:")}));
        EXPECT_EQ(Work->TextureFile(), Before) << "Cancel";

        Chosen = Good;
        Click(D, "BtnTextLoadBitmap");
        EXPECT_EQ(Work->TextureFile(), Good);
        EXPECT_EQ(D->Ctrl<QLabel>(QStringLiteral("TxtTextOrgBreite"))->text(), QStringLiteral("300"));
        EXPECT_EQ(D->Ctrl<QLabel>(QStringLiteral("TxtTextOrgHoehe"))->text(), QStringLiteral("200"));
        // drawn 3:2 into its box
        QWidget* Box = D->Control("PBTextBitmapOrg");
        const QImage Shown = Box->grab().toImage();
        // Starts with the borders crossed over, so that the first matching pixel sets all four. If
        // none matches, Right stays at -1 and the check below fails.
        int32_t Left = Shown.width(), Right = -1, Top = Shown.height(), Bottom = -1;
        for (int32_t Y = 0; Y < Shown.height(); ++Y)
            for (int32_t X = 0; X < Shown.width(); ++X)
                if (qRed(Shown.pixel(X, Y)) > 150 && qGreen(Shown.pixel(X, Y)) < 80) {
                    Left = std::min(Left, X);
                    Right = std::max(Right, X);
                    Top = std::min(Top, Y);
                    Bottom = std::max(Bottom, Y);
                }
        EXPECT_GT(Right, Left);
        // GoogleTest's ASSERT_ macros cannot be used in a lambda that returns a value, so the test
        // leaves by hand before it calculates with borders that were not found.
        if (Right <= Left)
            return false;
        // 300 by 200 is 1.5; the tolerance allows for rounding to whole pixels.
        EXPECT_NEAR(double(Right - Left + 1) / (Bottom - Top + 1), 1.5, 0.05);

        Chosen = Bad;
        Click(D, "BtnTextLoadBitmap");
        // After the failed load the file name, the bitmap and the displayed width all still belong
        // to the good picture, so no part of the failed attempt is left behind.
        EXPECT_EQ(Work->TextureFile(), Good);
        EXPECT_TRUE(Work->BmpTextureOrg() && Work->BmpTextureOrg()->GetWidth() == 300u);
        EXPECT_EQ(D->Ctrl<QLabel>(QStringLiteral("TxtTextOrgBreite"))->text(), QStringLiteral("300"));
        // One message in total also means that Cancel and the successful load raised none.
        EXPECT_EQ(Messages.size(), 1u);
        EXPECT_TRUE(!Messages.empty() && Messages[0].join(' ').contains(QStringLiteral("kaputt.png")));
        return false;
    });
}

// For each pattern type: edit one input, confirm, write the fill, read it into a second one and
// open the editor on that. It must open on the same page with the same value.
TEST_F(FuellungDlgPages, PagesSetUpByTheirControlsAreStoredAndShownAgain)
{
    struct TCase
    {
        TPatternType Type;
        const char* Input;
        const char* Text;
    };
    const std::vector<TCase> Cases = {
        {ptFlower, "FIFlowerLaenge", "12,5"},   {ptStar, "IIStarCorners", "7"},
        {ptCircles, "FICirclesOuterAngle", "30"}, {ptRays, "IIRaysRays", "44"},
        {ptStripes, "FIStripesAngle", "12"},    {ptThreads, "IIThreadsLaenge", "300"},
        {ptVichy, "FIVichyDrehung", "33"},      {ptTartan, "FITartanAngle", "21"},
        {ptKonfetti, "IIKonfMenge", "510"},     {ptQuadrate, "IIQuadSpalten", "12"},
        {ptShapes, "FIShapeAngle", "15"},       {ptRauten, "FIRauteSize", "8,5"},
        {ptXmasStar, "IIWeihAnzahl", "60"},     {ptTexturen, "IITextAngle", "-20"},
    };
    for (const TCase& C : Cases) {
        TFillInfo Fill(true, frtReadFirst);
        Run(Fill, [&](TDlgFuellung* D) {
            ClickTab(D->PCMuster, D->MusterPage(C.Type));
            Enter(D->Ctrl<TCustomInput>(QString::fromLatin1(C.Input)), QString::fromLatin1(C.Text));
            // Confirms the dialog, which this test needs because it goes on working with the fill.
            return true;
        });
        EXPECT_EQ(Fill.Pattern()->PatternType(), C.Type) << C.Input;
        QByteArray Bytes = FillBytes(Fill);
        TFillInfo Read(true, frtReadFirst);
        {
            QBuffer Buffer(&Bytes);
            Buffer.open(QIODevice::ReadOnly);
            TReader Reader(&Buffer);
            Read.Read(Reader);
        }
        // Writing the second fill again compares everything that is stored, not just the one value
        // that was entered.
        EXPECT_EQ(FillBytes(Read), Bytes) << C.Input;
        QString Shown;
        Run(Read, [&](TDlgFuellung* D) {
            EXPECT_EQ(D->PCMuster->ActivePage(), D->MusterPage(C.Type)) << C.Input;
            Shown = D->Ctrl<TCustomInput>(QString::fromLatin1(C.Input))->Edit()->text();
            // The second run merely looks, so it is cancelled.
            return false;
        });
        const auto Number = [](QString T) { return T.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        EXPECT_DOUBLE_EQ(Number(Shown), Number(QString::fromLatin1(C.Text))) << C.Input;
    }
}

// Checks nothing by itself: it puts several pages into an edited state and saves pictures of them
// for a person to look at. It is skipped unless the environment variable names a folder.
TEST_F(FuellungDlgPages, EditedPagesForLookingAt)
{
    const QString Ziel = QString::fromLocal8Bit(qgetenv("QOR_FUELLUNG_SHEET"));
    if (Ziel.isEmpty())
        GTEST_SKIP() << "set QOR_FUELLUNG_SHEET to a folder";
    TScriptedColors Colors;
    TFillInfo Fill(true, frtReadFirst);
    Run(Fill, [&](TDlgFuellung* D) {
        const auto Shot = [&](const char* Name) {
            QApplication::processEvents();
            // save() does not create folders, so the target has to exist. The files are called
            // bearbeitet-tartan.png and so on.
            D->grab().save(Ziel + QStringLiteral("/bearbeitet-%1.png").arg(QString::fromLatin1(Name)));
        };
        ClickTab(D->PCMuster, D->MusterPage(ptTartan));
        Colors.Confirm(clYellow, 200);
        ClickTab(D->PCTartanBands, D->TSTartanBandNew);
        Shot("tartan");
        ClickTab(D->PCMuster, D->MusterPage(ptKonfetti));
        // Switches to several colours, so that the colour grid used below is in play.
        Click(D, "RBKonfMehrfarbig");
        auto* Grid = D->Ctrl<TDrawGrid>(QStringLiteral("DGKonfFarben"));
        Reveal(Grid);
        // The same drag as in the colour list test, third swatch onto the first; it needs at least
        // three colours in the pattern's own list.
        QTest::mousePress(Grid->viewport(), Qt::LeftButton, {}, CellCentre(Grid, 2));
        QTest::mouseMove(Grid->viewport(), CellCentre(Grid, 1));
        QTest::mouseRelease(Grid->viewport(), Qt::LeftButton, {}, CellCentre(Grid, 0));
        Shot("konfetti");
        ClickTab(D->PCMuster, D->MusterPage(ptQuadrate));
        D->PCQuadFarben->SelectTabByUser(1);
        Shot("quadrate");
        ClickTab(D->PCMuster, D->MusterPage(ptShapes));
        auto* Forms = D->Ctrl<TBitmapGrid>(QStringLiteral("BGShapeForm"));
        // Two and a half column widths from the left is the middle of the third cell.
        QTest::mouseClick(Forms->viewport(), Qt::LeftButton, {}, QPoint(Forms->DefaultColWidth() * 5 / 2, 5));
        Shot("shapes");
        ClickTab(D->PCMuster, D->MusterPage(ptTexturen));
        D->Ctrl<TPelCheckPanel>(QStringLiteral("CPTextFaerben"))->CheckBox()->click();
        Enter(II(D, "IITextHue"), QStringLiteral("90"));
        Shot("bitmaps");
        return false;
    });
}

} // namespace FuellungDlgPagesTest
