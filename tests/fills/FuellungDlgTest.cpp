/*
 * Drives the fill editor through its shown form and checks what it displays, what its working
 * patterns hold during editing and what ends up in the TFillInfo. Apart from the test that paints
 * blend list items directly, each test builds a fill and hands it to Run with a lambda; the
 * lambda's bool accepts or rejects the edits. Working patterns exist on the form, so they are
 * examined inside the lambda, while the stored fill is examined after Run returns. The structure
 * tests also swap the global StructureDir and reload the shared StructureLibrary, which a guard
 * object puts back.
 */
#include "fills/ui/FuellungDlg.h"

#include "FuellungDlgSupport.h"

#include "PatternSupport.h"
#include "controls/DrawGrid.h"
#include "controls/MyTabCtrls.h"
#include "fills/Fuellungen.h"
#include "fills/PatternFlower.h"
#include "fills/PatternRays.h"
#include "fills/PatternTiles.h"
#include "fills/StrukturMuster.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/ExpandBox.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/Frame_Fuellung.h"
#include "fills/ui/FuellungDlg_Pages.h"
#include "fills/ui/FuellungStreifenFra.h"
#include "fills/ui/FuellungTartanBandFra.h"
#include "fills/ui/PatternFillFrm.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "platform/win/OpenFileDialog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <set>

namespace FuellungDlgTest {

namespace {

// A structures folder of small pictures, loaded into the program's library.
class TStructureFolder
{
public:
    explicit TStructureFolder(const QStringList& Names)
    {
        FOld = StructureDir;
        // The trailing slash is needed because file names are appended to this path directly.
        StructureDir = FDir.path() + QStringLiteral("/Strukturen/");
        QDir().mkpath(StructureDir);
        // Each picture gets its own colour. The blue part 200 - Shade runs 170, 120, 70, 20 for
        // the first four names and would be negative for a fifth, so keep to four at most.
        int32_t Shade = 30;
        for (const QString& N : Names) {
            QImage Image(6, 6, QImage::Format_ARGB32);
            Image.fill(QColor(Shade, 90, 200 - Shade));
            Shade += 50;
            Image.save(StructureDir + N);
        }
        StructureLibrary->Load(StructureDir, {QStringLiteral("png")});
    }
    // Points the global back, then reloads the library from a subfolder that nothing here creates,
    // so it no longer draws on this test's pictures. The order matters: FDir is a member and
    // deletes the folder only after this body has run.
    ~TStructureFolder()
    {
        StructureDir = FOld;
        StructureLibrary->Load(FDir.path() + QStringLiteral("/leer/"), {QStringLiteral("png")});
    }
    QString Root() const { return FDir.path() + QLatin1Char('/'); }

private:
    QTemporaryDir FDir;
    QString FOld;
};

} // namespace

TEST_F(FuellungDlg, OpensOnThePagesOfTheFill)
{
    // One row of the table: Make prepares the fill, Muster and Kachel are the tab captions
    // expected to be active on the outer and the tile page control.
    struct TCase
    {
        const char* What;
        std::function<void(TFillInfo&)> Make;
        const char* Muster;
        const char* Kachel;
    };
    const std::vector<TCase> Cases = {
        {"no pattern", [](TFillInfo&) {}, "Ohne Muster", "Rechtecke"},
        {"a hexagon tile",
         [](TFillInfo& F) {
             TPatternTileSechseck Tile;
             // Sizes are stored in tenths of the shown unit: 230 here must appear as 23.0 in the
             // input.
             Tile.SetGroesse(230);
             // The temporary pattern dies at the end of this statement, so the test relies on
             // SetPattern taking a copy. The same holds wherever a fill gets its pattern this way
             // below.
             F.SetPattern(std::make_unique<TPatternTiles>(Tile).get());
         },
         "Kacheln", "Sechsecke"},
        {"rays", [](TFillInfo& F) { F.SetPattern(std::make_unique<TPatternRays>().get()); }, "Strahlen", "Rechtecke"},
    };
    for (const TCase& C : Cases) {
        TFillInfo Fill(true, frtReadFirst);
        C.Make(Fill);
        // Filled inside the lambda and compared after it, because the texts and values are read
        // while the form is showing the fill.
        QString Muster, Kachel;
        double Sechseck = 0, Rechteck = 0;
        Run(Fill, [&](TDlgFuellung* D) {
            Muster = D->PCMuster->ActivePage()->Caption();
            Kachel = D->PCKacheln->ActivePage()->Caption();
            Sechseck = D->Ctrl<TFloatInput>("FITSeGroesse")->Value();
            Rechteck = D->Ctrl<TFloatInput>("FITReKachelBreite")->Value();
            return false;
        });
        EXPECT_EQ(Muster, QString::fromUtf8(C.Muster)) << C.What;
        EXPECT_EQ(Kachel, QString::fromUtf8(C.Kachel)) << C.What;
        // only the tile of the fill's shape carries its values; the others show their defaults
        EXPECT_DOUBLE_EQ(Sechseck, std::string(C.What) == "a hexagon tile" ? 23.0 : TPatternTileSechseck().Groesse() / 10)
            << C.What;
        // No row uses a rectangle tile, so this input must show the default width in every case.
        EXPECT_DOUBLE_EQ(Rechteck, TPatternTileRechteck().SizeX() / 10) << C.What;
    }
}

// Edits two kinds of pattern in one session and accepts: only the kind whose page is active at the
// end may be stored. A second session with other edits is rejected and must change nothing.
TEST_F(FuellungDlg, OnlyTheChosenKindsReachTheFill)
{
    // The fourth argument is the on/off flag. It is off here so that the check on DoFill can tell
    // whether accepting the dialog switches it on.
    TFillInfo Fill(bfVert, 0xFFFF0000, 0xFF0000FF, false, frtReadFirst);
    const QByteArray Vorher = FillBytes(Fill);
    QByteArray Blume;
    ASSERT_TRUE(Run(Fill, [&](TDlgFuellung* D) {
        // stripes edited, then flowers chosen
        ClickTab(D->PCMuster, D->MusterPage(ptStripes));
        Enter(D->Ctrl<TFloatInput>("FIStripesAngle"), QStringLiteral("30"));
        // The edit reaches the form's working stripes at once, although they are not what gets
        // stored later.
        EXPECT_FLOAT_EQ(D->FPatternStripes()->Angle(), 30);
        ClickTab(D->PCMuster, D->MusterPage(ptFlower));
        // Typed with a decimal comma: 3,5 on the form becomes 35 in the pattern, again a factor of
        // ten.
        Enter(D->Ctrl<TFloatInput>("FIFlowerBreite"), QStringLiteral("3,5"));
        // the background switched to a hatch and back keeps its colours
        D->FraBGFuellung->RBSchraffur()->click();
        EXPECT_EQ(D->FFillBGType, ftHatched);
        D->FraBGFuellung->RBFarbe()->click();
        // Taken as the last step before accepting, so it holds the working flower exactly as it
        // should be stored.
        Blume = WrittenPattern(*D->FPatternFlower());
        return true;
    }));
    ASSERT_EQ(Fill.Pattern()->PatternType(), ptFlower);
    EXPECT_FLOAT_EQ(static_cast<TPatternFlower*>(Fill.Pattern())->BlattBreite(), 35);
    EXPECT_EQ(WrittenPattern(*Fill.Pattern()), Blume);
    const auto* BG = dynamic_cast<const TFillBlending*>(Fill.FillBG());
    ASSERT_NE(BG, nullptr);
    // A second fill built from the same arguments supplies the expected background bytes; Fill
    // itself has been through the dialog and cannot serve as its own reference.
    TFillInfo Alt(bfVert, 0xFFFF0000, 0xFF0000FF, false, frtReadFirst);
    EXPECT_EQ(WrittenBytes([&](TWriter& W) { BG->Write(W); }),
              WrittenBytes([&](TWriter& W) { Alt.FillBG()->Write(W); }));
    // the on/off flag is the caller's
    EXPECT_FALSE(Fill.DoFill());
    // The flower is new in the record, so the bytes must differ from the start; this guards
    // against a dialog that accepts but writes nothing.
    EXPECT_NE(FillBytes(Fill), Vorher);

    // "Verwerfen" after edits leaves the record as it was
    const QByteArray Jetzt = FillBytes(Fill);
    EXPECT_FALSE(Run(Fill, [&](TDlgFuellung* D) {
        Enter(D->Ctrl<TFloatInput>("FIFlowerBreite"), QStringLiteral("9"));
        ClickTab(D->PCMuster, D->MusterPage(ptTartan));
        return false;
    }));
    EXPECT_EQ(FillBytes(Fill), Jetzt);
}

// Each row builds a pattern with a telling value and checks how the form presents it: converted
// units, disabled inputs, hidden pages or pressed buttons. Nothing is edited, and each session
// ends with a rejection.
TEST_F(FuellungDlg, LoadersShowTheStoredValuesInTheirUnits)
{
    struct TCase
    {
        const char* What;
        std::function<TPatternBasicPtr()> Make;
        std::function<void(TDlgFuellung*)> Check;
    };
    const auto Input = [](TDlgFuellung* D, const char* N) { return D->Ctrl<TFloatInput>(QString::fromLatin1(N)); };
    const std::vector<TCase> Cases = {
        {"flower radius 25",
         [] {
             auto P = std::make_unique<TPatternFlower>();
             P->SetRadius(25);
             return TPatternBasicPtr(P.release());
         },
         [&](TDlgFuellung* D) {
             // The input shows 5.0 for a stored radius of 25, which is 2 * 25 / 10. The lower
             // limit of the distance input follows the radius too: -25 / 10 = -2.5.
             EXPECT_DOUBLE_EQ(Input(D, "FIFlowerRadius")->Value(), 5.0);
             EXPECT_DOUBLE_EQ(Input(D, "FIFlowerAbstand")->Min(), -2.5);
         }},
        {"rays in the middle drawn as lines",
         [] {
             auto P = std::make_unique<TPatternRays>();
             P->SetCenterH(0.5f);
             P->SetCenterV(0.5f);
             P->SetRayAsLine(true);
             P->SetRayAbsWidth(15);
             P->SetRayAutoLen(true);
             return TPatternBasicPtr(P.release());
         },
         [&](TDlgFuellung* D) {
             // The form counts the centre from the middle of the area, so the stored 0.5 is shown
             // as 0.
             EXPECT_DOUBLE_EQ(Input(D, "FIRaysCenterH")->Value(), 0);
             EXPECT_DOUBLE_EQ(Input(D, "FIRaysCenterV")->Value(), 0);
             // With rays drawn as lines the width is an absolute length: the label changes to mm
             // and the stored 15 reads 1.5.
             EXPECT_EQ(D->Ctrl<QLabel>("LbRaysRayWidth")->text(), QStringLiteral("Breite (mm):"));
             EXPECT_DOUBLE_EQ(Input(D, "FIRaysRayWidth")->Value(), 1.5);
             // An automatic ray length leaves no end to type in, so the input is locked.
             EXPECT_FALSE(Input(D, "FIRaysRayEnd")->isEnabled());
         }},
        {"confetti of one size",
         [] {
             auto P = std::make_unique<TPatternKonfetti>();
             P->SetMinGroesse(20);
             P->SetMaxGroesse(20);
             return TPatternBasicPtr(P.release());
         },
         [&](TDlgFuellung* D) { EXPECT_FALSE(D->Control("BtnKonfGroessen")->isEnabled()); }},
        {"squares centred horizontally",
         [] {
             auto P = std::make_unique<TPatternQuadrate>();
             P->SetHAlign(raCenter);
             P->SetVAlign(raNear);
             return TPatternBasicPtr(P.release());
         },
         [&](TDlgFuellung* D) {
             // Centring leaves no edge to measure a horizontal distance from. The vertical
             // alignment is raNear, so its distance stays editable.
             EXPECT_FALSE(Input(D, "FIQuadHAbstand")->isEnabled());
             EXPECT_TRUE(Input(D, "FIQuadVAbstand")->isEnabled());
         }},
        {"only rounded stars",
         [] {
             auto P = std::make_unique<TPatternXmasStar>();
             P->SetSternArten(true, false, false);
             return TPatternBasicPtr(P.release());
         },
         [&](TDlgFuellung* D) {
             auto* B = D->Ctrl<TMyCheckBox>("CBAbgerundet");
             // The only star kind still chosen is locked in its checked state, so a user cannot
             // switch off the last one. The unchecked kinds stay enabled and can be added.
             EXPECT_TRUE(B->isChecked());
             EXPECT_FALSE(B->isEnabled());
             EXPECT_FALSE(D->Ctrl<TMyCheckBox>("CBKonkav")->isChecked());
             EXPECT_TRUE(D->Ctrl<TMyCheckBox>("CBKonkav")->isEnabled());
         }},
        {"vertical Vichy stripes, hatch 20",
         [] {
             auto P = std::make_unique<TPatternVichy>();
             P->SetVichyMuster(pvmVertStreifen);
             P->SetHatchStyle(20);
             return TPatternBasicPtr(P.release());
         },
         [&](TDlgFuellung* D) {
             // A pattern of vertical stripes has no use for the page of the horizontal ones, so
             // its tab is hidden.
             EXPECT_FALSE(D->TSVichyHStreifen->TabVisible());
             EXPECT_TRUE(D->TSVichyVStreifen->TabVisible());
             EXPECT_TRUE(D->Ctrl<TImgSpeedBtn>("BtnVichyDownward")->Down());
             EXPECT_FALSE(D->Ctrl<TImgSpeedBtn>("BtnVichySolid")->Down());
         }},
        {"tartan hatch 7",
         [] {
             auto P = std::make_unique<TPatternTartan>();
             P->SetHatchStyle(7);
             return TPatternBasicPtr(P.release());
         },
         [&](TDlgFuellung* D) {
             // Hatch 7 has no button of its own. None may be down, as a pressed button would claim
             // a style the pattern does not have.
             for (const char* N : {"BtnTartanSolid", "BtnTartanHatch50", "BtnTartanDownward", "BtnTartanUpward",
                                   "BtnTartanVert", "BtnTartanHorz"})
                 EXPECT_FALSE(D->Ctrl<TImgSpeedBtn>(QString::fromLatin1(N))->Down()) << N;
         }},
        {"threads one pixel thick",
         [] {
             auto P = std::make_unique<TPatternThreads>();
             P->SetDicke(1);
             P->SetAbweichung(10);
             return TPatternBasicPtr(P.release());
         },
         [&](TDlgFuellung* D) { EXPECT_FALSE(D->Control("CBThreadsZufall")->isEnabled()); }},
        {"stripes without a stripe",
         [] {
             auto P = std::make_unique<TPatternStripes>();
             // Empties the pattern completely. The editor has to cope by giving its working copy
             // one stripe, so that there is a frame to edit.
             while (P->Count() > 0)
                 P->DeleteStripe(0);
             return TPatternBasicPtr(P.release());
         },
         [&](TDlgFuellung* D) {
             EXPECT_EQ(D->FPatternStripes()->Count(), 1);
             // ASSERT is possible here because Check returns void; it leaves only this lambda and
             // keeps the next line from indexing an empty vector.
             ASSERT_EQ(D->FStripeFrames.size(), 1u);
             EXPECT_EQ(D->FStripeFrames[0]->Stripe(), D->FPatternStripes()->Stripes(0));
         }},
    };
    for (const TCase& C : Cases) {
        TFillInfo Fill(true, frtReadFirst);
        Fill.SetPattern(C.Make().get());
        Run(Fill, [&](TDlgFuellung* D) {
            // Adds the row's name to failures raised inside Check, which does not know which row
            // it belongs to.
            SCOPED_TRACE(C.What);
            C.Check(D);
            return false;
        });
    }
}

TEST_F(FuellungDlg, PageChangesFollowTheElementFillAndTheHelp)
{
    TFillInfo Fill(true, frtReadFirst);
    Fill.SetPattern(std::make_unique<TPatternFlower>().get());
    Run(Fill, [&](TDlgFuellung* D) {
        // The element fill page is made active first, so hiding it has to move the user to another
        // page as well. Stripes hide it, tiles bring it back.
        D->PCFuellung->SetActivePage(D->TSMusterFuellung);
        ClickTab(D->PCMuster, D->MusterPage(ptStripes));
        EXPECT_FALSE(D->TSMusterFuellung->TabVisible());
        EXPECT_EQ(D->PCFuellung->ActivePage(), D->TSBGFuellung);
        ClickTab(D->PCMuster, D->MusterPage(ptTiles));
        EXPECT_TRUE(D->TSMusterFuellung->TabVisible());
        ClickTab(D->PCKacheln, D->TilePage(pttAchteck));
        QTest::mouseClick(D->BtnHelp, Qt::LeftButton);
        ClickTab(D->PCMuster, D->MusterPage(ptKonfetti));
        QTest::mouseClick(D->BtnHelp, Qt::LeftButton);
        // a second box does nothing while the popup shows
        ClickTab(D->PCMuster, D->MusterPage(ptFlower));
        // The handler is called directly instead of clicking, because the second box has to be
        // opened while the popup of the first is still up.
        D->Ctrl<TExpandBox>("EBFlowerCenter")->OnOpen(nullptr);
        EXPECT_TRUE(FrmPatternFill()->isVisible());
        TPatternFill* Shown = FrmPatternFill()->FraPatternFill1()->PatternFill();
        D->Ctrl<TExpandBox>("EBFlowerPental")->OnOpen(nullptr);
        EXPECT_EQ(FrmPatternFill()->FraPatternFill1()->PatternFill(), Shown);
        // The popup works on the centre fill of the working flower itself, not on a copy: the
        // pointers are equal.
        EXPECT_EQ(Shown, D->FPatternFlower()->CenterFill());
        // Ends the popup while the flower it points into is still there, before the editor closes.
        FrmPatternFill()->FormDeactivate();
        return false;
    });
    // One entry for each click on the help button, in click order: first the topic with the
    // octagon tile page open, then the one with the confetti page open.
    EXPECT_EQ(Help, (std::vector<int32_t>{1006, 207}));
}

TEST_F(FuellungDlg, TheFirstStructureIsPreselectedAndStoredWithTheFlagOff)
{
    // The names are given out of order on purpose: b.png is written first, yet a.png must be the
    // one preselected. Folder is declared before Fill and so destroyed after it, which keeps the
    // library loaded while the fill may refer to a structure.
    TStructureFolder Folder({QStringLiteral("b.png"), QStringLiteral("a.png")});
    TFillInfo Fill(true, frtReadFirst);
    ASSERT_TRUE(Run(Fill, [&](TDlgFuellung* D) {
        EXPECT_FALSE(D->SGStruktur->isHidden());
        EXPECT_TRUE(D->TxtKeineStrukturen->isHidden());
        EXPECT_EQ(D->SGStruktur->ColCount(), 2);
        // Accepts without touching anything, so the structure stored below comes from the
        // preselection alone.
        return true;
    }));
    ASSERT_NE(Fill.Structure(), NoStructure);
    EXPECT_EQ(Fill.Structure()->Name(), QStringLiteral("a.png"));
    EXPECT_FALSE(Fill.DrawStructure());
}

TEST_F(FuellungDlg, AddingStructureFiles)
{
    TStructureFolder Folder({QStringLiteral("rau.png")});
    QImage Image(5, 5, QImage::Format_ARGB32);
    Image.fill(Qt::darkGreen);
    const QString Fremd = Folder.Root() + QStringLiteral("fremd/");
    QDir().mkpath(Fremd);
    ASSERT_TRUE(Image.save(Fremd + QStringLiteral("rau.png")));
    // Written after the library was loaded, so the file lies in the folder but is not yet among
    // the loaded structures.
    ASSERT_TRUE(Image.save(StructureDir + QStringLiteral("innen.png")));
    QString Chosen;
    // Hands out whatever Chosen holds at the time of the call; the steps below set it before
    // clicking, and a click without a new value picks the same file again.
    SetOpenFileDialogHook([&](QWidget*, const TOpenFileDialogParams&, QString& File) {
        File = Chosen;
        return true;
    });
    QStringList Messages;
    // Stands in for the message box: keeps the text and returns at once, so the test does not
    // block.
    TDlgFuellung::RunExtDialog = [&](TExtDialog* E) {
        Messages << E->Info.join(QLatin1Char(' '));
        return 1;
    };
    TFillInfo Fill(true, frtReadFirst);
    Run(Fill, [&](TDlgFuellung* D) {
        // a file of the folder reached by another spelling is taken as it is
        Chosen = Folder.Root() + QStringLiteral("fremd/../Strukturen/innen.png");
        D->BtnStrukturAddClick();
        EXPECT_EQ(D->FStructure->Name(), QStringLiteral("innen.png"));
        // one from elsewhere with a taken name is copied under a counted name
        Chosen = Fremd + QStringLiteral("rau.png");
        D->BtnStrukturAddClick();
        EXPECT_EQ(D->FStructure->Name(), QStringLiteral("rau1.png"));
        // Chosen is still the foreign rau.png. With rau.png and rau1.png taken, the counter goes
        // on to 2.
        D->BtnStrukturAddClick();
        EXPECT_EQ(D->FStructure->Name(), QStringLiteral("rau2.png"));
        // One column for each structure: rau, innen, rau1 and rau2. The file already in the folder
        // was added without a copy.
        EXPECT_EQ(D->SGStruktur->ColCount(), 4);
        EXPECT_EQ(D->SGStruktur->Objects(D->SGStruktur->Col(), 0), D->FStructure);
        // a folder that takes no copy (here a file in its place): a message, nothing added
        const QString Ordner = StructureDir;
        QFile Stoerer(Folder.Root() + QStringLiteral("keinordner"));
        EXPECT_TRUE(Stoerer.open(QIODevice::WriteOnly));
        Stoerer.close();
        // The path names a plain file as if it were a folder, so no copy can be written below it.
        StructureDir = Folder.Root() + QStringLiteral("keinordner/");
        Chosen = Fremd + QStringLiteral("rau.png");
        D->BtnStrukturAddClick();
        // Put back before anything else uses it: the file count after the run reads StructureDir.
        StructureDir = Ordner;
        EXPECT_EQ(D->SGStruktur->ColCount(), 4);
        // Adding structures does not tick the panel; using one remains a separate choice.
        EXPECT_FALSE(D->CPStruktur->Checked());
        return false;
    });
    EXPECT_EQ(QDir(StructureDir).entryList(QDir::Files).size(), 4);
    // Just the failed copy may speak up; the three successful additions pass without a message.
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("nicht übernommen"))) << Messages[0].toStdString();
}

TEST_F(FuellungDlg, AnEmptyLibraryShowsItsText)
{
    // With no names the folder is still created, so the library loads an existing but empty one.
    TStructureFolder Folder({});
    TFillInfo Fill(true, frtReadFirst);
    Run(Fill, [&](TDlgFuellung* D) {
        EXPECT_TRUE(D->SGStruktur->isHidden());
        EXPECT_FALSE(D->TxtKeineStrukturen->isHidden());
        EXPECT_EQ(D->TxtKeineStrukturen->text(), QStringLiteral("Es wurden keine Strukturen gefunden bzw. geladen!"));
        EXPECT_EQ(D->FStructure, NoStructure);
        // Accepting is the point here: with nothing to preselect, the fill must keep NoStructure.
        return true;
    });
    EXPECT_EQ(Fill.Structure(), NoStructure);
}

TEST_F(FuellungDlg, ATartanBandGoesOnlyAfterYesAndAfterItsHandler)
{
    auto Tartan = std::make_unique<TPatternTartan>();
    // Grows the tartan to three bands by copying its last one, which relies on a new tartan having
    // at least one band.
    while (Tartan->Count() < 3)
        Tartan->AddBand(std::make_unique<TPatternTartanBand>(*Tartan->LastBand(), 0xFF0000FF));
    TFillInfo Fill(true, frtReadFirst);
    Fill.SetPattern(Tartan.get());
    // The reply of the simulated question, read at each call: 7 must keep the band, 6 must delete
    // it.
    int32_t Answer = 7;
    TDlgFuellung::RunExtDialog = [&](TExtDialog*) { return Answer; };
    Run(Fill, [&](TDlgFuellung* D) {
        ClickTab(D->PCMuster, D->MusterPage(ptTartan));
        EXPECT_EQ(D->FTartanSheets.size(), 3u);
        // The lambda returns bool, so ASSERT, which needs a void function, cannot be used. The
        // explicit return keeps the indexing below within range.
        if (D->FTartanSheets.size() != 3)
            return false;
        D->PCTartanBands->SetActivePage(D->FTartanSheets[2]);
        D->FTartanFrames[2]->OnDeleteClick(nullptr, 2);
        // Runs pending events before looking, because a deletion would only be carried out there;
        // checking at once would prove nothing.
        QApplication::processEvents();
        EXPECT_EQ(D->FPatternTartan()->Count(), 3);
        Answer = 6;
        D->FTartanFrames[2]->OnDeleteClick(nullptr, 2);
        // The handler belongs to a frame that the deletion destroys, so the work must wait until
        // the handler has returned. The count drops from 3 to 2 only when events are processed.
        EXPECT_EQ(D->FPatternTartan()->Count(), 3) << "deleted inside the handler";
        QApplication::processEvents();
        EXPECT_EQ(D->FPatternTartan()->Count(), 2);
        EXPECT_EQ(D->FTartanSheets.size(), 2u);
        // The last of three bands was active and is gone, so the new last one, index 1, takes
        // over. Captions count from 1, hence Band 2.
        EXPECT_EQ(D->PCTartanBands->ActivePage(), D->FTartanSheets[1]);
        EXPECT_EQ(D->FTartanSheets[1]->Caption(), QStringLiteral("Band 2"));
        return false;
    });
}

TEST_F(FuellungDlg, AnAppendedStripeCopiesTheLastOneAndGetsItsFrame)
{
    auto Stripes = std::make_unique<TPatternStripes>();
    while (Stripes->Count() < 3)
        Stripes->AddStripe(std::make_unique<TPatternStripe>());
    // Values set on the last stripe alone, so that a copy can be told from a fresh default stripe
    // or a copy of another one.
    Stripes->Stripes(2)->SetSize(70);
    Stripes->Stripes(2)->SetGap(30);
    TFillInfo Fill(true, frtReadFirst);
    Fill.SetPattern(Stripes.get());
    const auto Bytes = [](const TPatternStripe* S) { return WrittenBytes([&](TWriter& W) { S->Write(W); }); };
    Run(Fill, [&](TDlgFuellung* D) {
        ClickTab(D->PCMuster, D->MusterPage(ptStripes));
        auto* Append = D->findChild<TImgButton*>(QStringLiteral("BtnStripesAppend"));
        EXPECT_NE(Append, nullptr);
        if (!Append)
            return false;
        // Index 2 is the last stripe and cannot move down. After appending it has a successor and
        // can, so the neighbouring frame must be refreshed too.
        EXPECT_FALSE(D->FStripeFrames[2]->CanMoveDown());
        QTest::mouseClick(Append, Qt::LeftButton);
        TPatternStripes* Work = D->FPatternStripes();
        EXPECT_EQ(Work->Count(), 4);
        EXPECT_EQ(D->FStripeFrames.size(), 4u);
        if (Work->Count() != 4 || D->FStripeFrames.size() != 4)
            return false;
        EXPECT_EQ(Bytes(Work->Stripes(3)), Bytes(Work->Stripes(2)));
        EXPECT_FLOAT_EQ(Work->Stripes(3)->Size(), 70);
        // Equal bytes but different objects: sharing one stripe would let an edit in one frame
        // change both.
        EXPECT_NE(Work->Stripes(3), Work->Stripes(2));
        EXPECT_TRUE(D->FStripeFrames[2]->CanMoveDown());
        EXPECT_FALSE(D->FStripeFrames[3]->CanMoveDown());
        // Frames are stacked without gaps, so the fourth starts at three times the height of one.
        EXPECT_EQ(D->FStripeFrames[3]->y(), 3 * D->FStripeFrames[0]->height());
        return true;
    });
    auto* Stored = dynamic_cast<TPatternStripes*>(Fill.Pattern());
    ASSERT_NE(Stored, nullptr);
    EXPECT_EQ(Stored->Count(), 4);
}

TEST_F(FuellungDlg, ThreadControlsEditTheWorkingThreads)
{
    auto Threads = std::make_unique<TPatternThreads>();
    // Ensures three colours exist before SetFarbe addresses them by index; red, green and blue
    // make each one recognisable after moving.
    while (Threads->FarbenAnzahl() < 3)
        Threads->AddFarbe(0xFF000000);
    const std::vector<ARGB> Colors = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    for (int32_t I = 0; I < 3; ++I)
        Threads->SetFarbe(I, Colors[size_t(I)]);
    TFillInfo Fill(true, frtReadFirst);
    Fill.SetPattern(Threads.get());
    Run(Fill, [&](TDlgFuellung* D) {
        ClickTab(D->PCMuster, D->MusterPage(ptThreads));
        TPatternThreads* Work = D->FPatternThreads();
        // Page Up and Page Down take an input to its maximum and minimum.
        struct TSpread
        {
            Qt::Key Dicke;
            Qt::Key Abweichung;
            int32_t StoredDicke;
            int32_t StoredAbweichung;
            bool Enabled;
        };
        const auto Key = [D](const char* Name, Qt::Key K) {
            QTest::keyClick(D->Ctrl<TIntInput>(QString::fromLatin1(Name))->Edit(), K);
        };
        // The inputs run from 1 to 10 and from 0 to 45. The random option needs both a thickness
        // above the minimum and a deviation above 0: (1, 45) and (10, 0) leave it off, (10, 45)
        // turns it on.
        for (const TSpread& C : {TSpread{Qt::Key_PageDown, Qt::Key_PageUp, 1, 45, false},
                                 TSpread{Qt::Key_PageUp, Qt::Key_PageDown, 10, 0, false},
                                 TSpread{Qt::Key_PageUp, Qt::Key_PageUp, 10, 45, true}}) {
            Key("IIThreadsDicke", C.Dicke);
            Key("IIThreadsAbweichung", C.Abweichung);
            EXPECT_EQ(Work->Dicke(), C.StoredDicke);
            EXPECT_EQ(Work->Abweichung(), C.StoredAbweichung);
            EXPECT_EQ(D->Control("CBThreadsZufall")->isEnabled(), C.Enabled)
                << C.StoredDicke << " " << C.StoredAbweichung;
        }
        auto* Grid = D->Ctrl<TDrawGrid>(QStringLiteral("DGThreadsColors"));
        // Moves the last colour to the front: red, green, blue becomes blue, red, green, and the
        // working pattern follows the grid.
        Grid->MoveColumn(2, 0);
        EXPECT_EQ(Work->GetFarbe(0), Colors[2]);
        EXPECT_EQ(Work->GetFarbe(1), Colors[0]);
        auto* Delete = D->Ctrl<TImgButton>(QStringLiteral("BtnThreadsColorDelete"));
        // Column 1 is now red. Deleting it leaves blue, green, so index 1 holds Colors[1], and the
        // current colour box must follow to green.
        Grid->SetCol(1);
        QTest::mouseClick(Delete, Qt::LeftButton);
        EXPECT_EQ(Work->FarbenAnzahl(), 2);
        EXPECT_EQ(Work->GetFarbe(1), Colors[1]);
        EXPECT_EQ(Grid->ColCount(), 2);
        EXPECT_EQ(D->Ctrl<TPelColorBox>(QStringLiteral("CBThreadsCurrentColor"))->GetGPColor(), Colors[1]);
        QTest::mouseClick(Delete, Qt::LeftButton);
        EXPECT_EQ(Work->FarbenAnzahl(), 1);
        // The last colour has to stay: the button is disabled, and one more click changes nothing.
        EXPECT_FALSE(Delete->isEnabled());
        QTest::mouseClick(Delete, Qt::LeftButton);
        EXPECT_EQ(Work->FarbenAnzahl(), 1);
        return false;
    });
}

TEST_F(FuellungDlg, ThePreviewShowsTheCheckerboardAndTheElementFill)
{
    // Returns a picture of the preview for a fill. Before, if given, changes the form first; the
    // session is rejected, so Fill stays as it was for the next call.
    const auto Grab = [&](TFillInfo& Fill, const std::function<void(TDlgFuellung*)>& Before) {
        QImage Shot;
        Run(Fill, [&](TDlgFuellung* D) {
            if (Before)
                Before(D);
            Shot = D->Preview->grab().toImage();
            return false;
        });
        return Shot;
    };
    // a fully transparent background: the grey checkerboard shows
    TFillInfo Leer(ARGB(0x00FFFFFF), true, frtReadFirst);
    const QImage Schach = Grab(Leer, {});
    std::set<QRgb> Farben;
    // Samples the top left corner only. At least two shades must occur there, and equal red and
    // blue parts rule out a tint from the fill.
    for (int Y = 0; Y < 40; ++Y)
        for (int X = 0; X < 40; ++X)
            Farben.insert(Schach.pixel(X, Y));
    EXPECT_GE(Farben.size(), 2u);
    for (QRgb C : Farben)
        EXPECT_EQ(qRed(C), qBlue(C));

    // a flower: its own colours without an element fill, the element fill's gradient with one
    TFillInfo Fill(ARGB(0xFFFFFFFF), true, frtReadFirst);
    auto Flower = std::make_unique<TPatternFlower>();
    // The size gives the flower enough area for the pixel counts. Centre and petals share one
    // green, 0/192/0, which the limits 150 and 80 below pick out clearly.
    Flower->SetRadius(60);
    SetMultiColors(Flower->CenterFill(), {0xFF00C000});
    SetMultiColors(Flower->PentalFill(), {0xFF00C000});
    Fill.SetPattern(Flower.get());
    const auto GreenPixels = [](const QImage& I) {
        int32_t N = 0;
        for (int Y = 0; Y < I.height(); ++Y)
            for (int X = 0; X < I.width(); ++X)
                N += qGreen(I.pixel(X, Y)) > 150 && qRed(I.pixel(X, Y)) < 80 && qBlue(I.pixel(X, Y)) < 80;
        return N;
    };
    const QImage Eigene = Grab(Fill, {});
    EXPECT_GT(GreenPixels(Eigene), 200);
    const QImage Verlauf = Grab(Fill, [](TDlgFuellung* D) {
        D->FraPFFuellung->RBFarbe()->click();
        const TFillBlending Gradient(bfHorz, 0xFFFF0000, 0xFF0000FF);
        // Writes straight into the working blending and bypasses the controls, so the preview has
        // to be told to repaint.
        D->FFillPFBlending->Copy(&Gradient);
        D->InvalidatePreview();
    });
    // The element fill replaces the flower's own colours completely, so no green may be left.
    EXPECT_EQ(GreenPixels(Verlauf), 0);
    int32_t Rot = 0, Blau = 0;
    for (int Y = 0; Y < Verlauf.height(); ++Y)
        for (int X = 0; X < Verlauf.width(); ++X) {
            const QRgb C = Verlauf.pixel(X, Y);
            // The limit on green keeps the white background out of the count, as white has high
            // red and blue parts too.
            Rot += qRed(C) > 150 && qGreen(C) < 80;
            Blau += qBlue(C) > 150 && qGreen(C) < 80;
        }
    EXPECT_GT(Rot, 100);
    EXPECT_GT(Blau, 100);
}

TEST_F(FuellungDlg, BlendListItemsShowTheirKind)
{
    // item 0 a plain grey bar, bfVert a white-to-black ramp, both inside the frame
    const auto Item = [](int32_t Style) {
        // The red ground betrays places the item does not paint, and the blue brush is the colour
        // expected for the frame.
        QImage I(60, 24, QImage::Format_RGB32);
        I.fill(Qt::red);
        QPainter P(&I);
        P.setBrush(QColor(0, 0, 255));
        FuellungDlgPages::DrawBlendListItem(&P, TRect{0, 0, 60, 24}, Style);
        return I;
    };
    const QImage Grau = Item(0);
    EXPECT_EQ(Grau.pixel(1, 12), qRgb(0, 0, 255));
    EXPECT_EQ(Grau.pixel(30, 0), qRgb(0, 0, 255));
    EXPECT_EQ(Grau.pixel(30, 12), qRgb(0x80, 0x80, 0x80));
    // Two nearly opposite corners inside the frame match, so the bar is one even colour and
    // reaches both ends.
    EXPECT_EQ(Grau.pixel(3, 2), Grau.pixel(56, 21));
    const QImage Rampe = Item(bfVert);
    // Start values at the wrong extremes, so the first pixel already replaces them.
    int Hell = 0, Dunkel = 255;
    for (int Y = 1; Y < 23; ++Y)
        for (int X = 2; X < 58; ++X) {
            const QRgb C = Rampe.pixel(X, Y);
            // Blue or red here would mean that the frame or the unpainted ground reaches into the
            // ramp.
            EXPECT_TRUE(qRed(C) == qGreen(C) && qGreen(C) == qBlue(C)) << X << "," << Y;
            Hell = std::max(Hell, qGray(C));
            Dunkel = std::min(Dunkel, qGray(C));
        }
    EXPECT_GT(Hell, 200);
    EXPECT_LT(Dunkel, 60);
    EXPECT_EQ(Rampe.pixel(1, 12), qRgb(0, 0, 255));
}

// Produces pictures for a person to look at rather than judging them. Without the environment
// variable the folder name is empty and the test skips itself.
TEST_F(FuellungDlg, EveryPageOnOneSheetForLookingAt)
{
    const QString Ziel = QString::fromLocal8Bit(qgetenv("QOR_FUELLUNG_SHEET"));
    if (Ziel.isEmpty())
        GTEST_SKIP() << "set QOR_FUELLUNG_SHEET to a folder";
    TFillInfo Fill(bfVert, 0xFFFFFFFF, 0xFFB0C4DE, true, frtReadFirst);
    std::vector<QImage> Shots;
    Run(Fill, [&](TDlgFuellung* D) {
        for (int32_t T = 0; T < PatternTypeCount; ++T) {
            ClickTab(D->PCMuster, D->MusterPage(TPatternType(T)));
            // The tile page has six inner pages and yields six pictures instead of one.
            if (T == ptTiles)
                for (int32_t K = 0; K < 6; ++K) {
                    ClickTab(D->PCKacheln, D->TilePage(TPatternTileType(K)));
                    Shots.push_back(D->grab().toImage());
                }
            else
                Shots.push_back(D->grab().toImage());
        }
        return false;
    });
    // The first picture sets the cell size, so there must be one.
    ASSERT_FALSE(Shots.empty());
    const int W = Shots[0].width() / 2, H = Shots[0].height() / 2, Cols = 4;
    // Pictures go in at half size, four to a row, with the row count rounded up: 9 pictures give
    // (9 + 3) / 4 = 3 rows.
    QImage Sheet(W * Cols, H * int((Shots.size() + Cols - 1) / Cols), QImage::Format_RGB32);
    Sheet.fill(Qt::white);
    QPainter P(&Sheet);
    for (size_t I = 0; I < Shots.size(); ++I)
        P.drawImage(QRect(int(I % Cols) * W, int(I / Cols) * H, W, H), Shots[I]);
    // The painter must let go of the image before it is saved.
    P.end();
    ASSERT_TRUE(Sheet.save(Ziel + QStringLiteral("/fuellung-seiten.png")));
    // Also saves each picture at full size, numbered with two digits: index 3 becomes
    // fuellung-03.png, so the files sort in page order.
    for (size_t I = 0; I < Shots.size(); ++I)
        Shots[I].save(Ziel + QStringLiteral("/fuellung-%1.png").arg(I, 2, 10, QLatin1Char('0')));
}

} // namespace FuellungDlgTest
