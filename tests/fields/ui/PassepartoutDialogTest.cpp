// The passe-partout frames and the passe-partout field dialog.
#include "TestSupport.h"
#include "PassepartoutSupport.h"

#include "controls/BitmapGrid.h"
#include "controls/MyTabCtrls.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "fields/FeldPassepartout.h"
#include "fields/PassepartoutFormen.h"
#include "fields/ui/FeldPassepartoutDlg.h"
#include "fields/ui/Frame_PPFormInfo.h"
#include "fields/ui/Frame_PPFuellung.h"
#include "fields/ui/Frame_PPInnerSize.h"
#include "fields/ui/Frame_PPRahmenInfos.h"
#include "fields/ui/Frame_Shape.h"
#include "fills/Fuellungen.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "foundation/Filer.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "graphics/Typen.h"
#include "graphics/ui/LineStyleBox_Box.h"
#include "pictures/ImageInfos.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "properties/DlgResults.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_Rundungen.h"
#include "properties/Frame_Schatten.h"
#include "shapes/GdiPExtDraw.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace PassepartoutDialogTest {

namespace {

using PassepartoutSupport::PickKind;
// The whole field as the bytes its own _Write produces. Comparing two records shows whether
// anything that gets written has changed; a difference in a member that _Write leaves out would go
// unnoticed.
QByteArray Record(TFeldBasis* Feld)
{
    return WrittenBytes([&](TWriter& Writer) { Feld->_Write(&Writer); });
}

// Sets the value and then raises OnChangeValue by hand, with the input as sender. Whatever is not
// a TFloatInput is cast to TIntInput without a check, so only these two kinds may be passed. For a
// TIntInput the fraction is cut off: 2.5 becomes 2.
void Confirm(TCustomInput* Input, double Value)
{
    if (auto* f = dynamic_cast<TFloatInput*>(Input))
        f->SetValue(Value);
    else
        static_cast<TIntInput*>(Input)->SetValue(int32_t(Value));
    Input->OnChangeValue(Input);
}


// QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so the
// signal is sent by hand. It goes out even if Index is already current or the box is disabled.
void Choose(QComboBox* Box, int Index)
{
    Box->setCurrentIndex(Index);
    Q_EMIT Box->activated(Index);
}

// The points of the form laid out at the origin, 400 wide and 300 high. Only coordinates are kept,
// so two outlines differ when the number or the position of their points does. The vector gets its
// size from GetPointCount before GetPathPoints fills it.
std::vector<TGPPointF> Outline(const TPassepartoutInfo& Info)
{
    const std::unique_ptr<TGPGraphicsPath> path = Info.CreatePath({0, 0, 400, 300});
    std::vector<TGPPointF> pts(size_t(path->GetPointCount()));
    path->GetPathPoints(pts.data(), int32_t(pts.size()));
    return pts;
}

// Holds a field of 300 x 200 at 100, 50 in a region of 1000 x 600 and hands it to single frames,
// without the dialog around them. The frames write straight into the field, so the tests read
// their results from Feld.
class PassepartoutFrames : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitializeGdiPStuff();
        InitializeShapeModel();
    }
    static void TearDownTestSuite() { FinalizeShapeModel(); }

    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    // Owns the field in the frame tests. PassepartoutDialog releases it, after which Feld is the
    // pointer left to reach it. Region is declared earlier and is therefore destroyed after the
    // field that was built on its address.
    std::unique_ptr<TFeldPassepartout> Own;
    TFeldPassepartout* Feld = nullptr;
    // Notifications that arrived through Count(). The tests compare it with the exact number of
    // user actions, so a missing report fails as well as a doubled one.
    int Changes = 0;
    int PictureDialogs = 0;

    PassepartoutFrames()
    {
        Region.ChangeSize(1000, 600);
        Own = std::make_unique<TFeldPassepartout>(&Region, nullptr, 100, 50);
        Feld = Own.get();
        Feld->SetWidth(300);
        Feld->SetHeight(200);
        // Takes the place of the modal picture dialog: it counts the call and answers mrNo at
        // once, so a test neither blocks nor gets a picture.
        TDlgBildQuelle::RunModal = [this](TDlgBildQuelle*) {
            ++PictureDialogs;
            return TDlgBildQuelle::mrNo;
        };
    }
    ~PassepartoutFrames() override
    {
        // The hook is static and holds the address of this fixture, so it has to go before the
        // fixture does. The colour request is cleared too, as some tests install their own.
        TDlgBildQuelle::RunModal = nullptr;
        TDlgBildQuelle::FreeInstance();
        SetColorRequest(nullptr);
    }
    // A handler for any of the frames; it ignores the sender and only counts. It keeps a pointer
    // to the fixture and must not be called after the test.
    TFraPPInnerSize::TNotify Count()
    {
        return [this](QObject*) { ++Changes; };
    }
};

// The kinds fill the grid row by row. Kind 17 sits in column 17 % 6 = 5 and row 17 / 6 = 2; kind
// 233 sits in column 5 and row 38, the last cell of 39 rows. A cell's data is the address of its
// form as an integer.
TEST_F(PassepartoutFrames, PickerHoldsEveryKindInOrderInSixColumns)
{
    TFraPPFormInfo frame;
    TBitmapGrid* grid = frame.BGFormUmriss;
    EXPECT_EQ(grid->Count(), PassepartoutTypCount);
    EXPECT_EQ(grid->ColCount(), 6);
    EXPECT_EQ(grid->RowCount(), 39);
    EXPECT_EQ(grid->DefaultColWidth(), 60);
    EXPECT_EQ(grid->DefaultRowHeight(), 70);
    for (int32_t kind : {0, 5, 17, 233}) {
        const auto* form = reinterpret_cast<const TPassepartoutForm*>(grid->GetData(kind % 6, kind / 6));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->PPTyp(), kind);
    }
}

// Each kind goes through two frames that share one info. "picked" lives through all rows and
// follows the clicks, "loaded" is new in each row and only reads what the click stored. Both must
// show the same page, so no state left from an earlier kind may influence it.
TEST_F(PassepartoutFrames, EachKindShowsItsParameterPage)
{
    struct TRow
    {
        TPassepartoutTyp Kind;
        // Null for a kind without parameters; the whole page control must then be hidden.
        TMyTabSheet* TFraPPFormInfo::*Page;
        const char* Title;
        // The number of a value input in FraShapeInfos and the caption expected beside it. Only
        // the listed inputs are looked at.
        std::vector<std::pair<int32_t, const char*>> Labels;
    };
    const std::vector<TRow> rows = {
        {pptRechteck, nullptr, "", {}},
        {pptRoundRect, &TFraPPFormInfo::TSRundungen, " Rundungen: ", {}},
        {pptAchteck, &TFraPPFormInfo::TSRundungen, " Abflachungen: ", {}},
        {pptPolygon, &TFraPPFormInfo::TSPolygon, "", {}},
        {pptKreuz1, &TFraPPFormInfo::TSKreuz, "", {}},
        {pptKissen, &TFraPPFormInfo::TSBuchtungen, "", {}},
        {pptRectHKoncav, &TFraPPFormInfo::TSShapeInfos, "", {{4, "Links:"}, {2, "Rechts:"}}},
        {pptRectKonvex,
         &TFraPPFormInfo::TSShapeInfos,
         "",
         {{1, "Oben:"}, {2, "Rechts:"}, {3, "Unten:"}, {4, "Links:"}}},
    };
    TPassepartoutInfo& info = Feld->OuterForm();
    TFraPPFormInfo picked;
    // isVisible is true only when the parents are shown as well, so without this the check on
    // PCAngaben would fail for every kind that has a page.
    picked.show();
    picked.SetInfos(&info);
    picked.SetOnChanged(Count());
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Kind));
        PickKind(picked.BGFormUmriss, row.Kind);
        EXPECT_EQ(info.PPTyp(), row.Kind);
        // the same page when an object of that kind is loaded
        TFraPPFormInfo loaded;
        loaded.show();
        loaded.SetInfos(&info);
        for (TFraPPFormInfo* frame : {&picked, &loaded}) {
            EXPECT_EQ(frame->BGFormUmriss->Value(), reinterpret_cast<intptr_t>(info.PPForm()));
            EXPECT_EQ(frame->PCAngaben->isVisible(), row.Page != nullptr);
            if (!row.Page)
                continue;
            EXPECT_EQ(frame->PCAngaben->ActivePage(), frame->*row.Page);
            if (*row.Title) {
                EXPECT_EQ(frame->FraRundungen->LbTitel->text(), QString::fromUtf8(row.Title));
            }
            for (const auto& [value, label] : row.Labels) {
                // Symmetry is switched off in the model, past the frame. UpdateProperties must
                // therefore run before the labels are read.
                info.ShapeInfos().SetSymetrisch(false);
                frame->FraShapeInfos->UpdateProperties(info.PPForm()->GetAlterValues());
                EXPECT_EQ(frame->FraShapeInfos->LabelOf(frame->FraShapeInfos->FIValue(value)),
                          QString::fromUtf8(label));
            }
        }
    }
    // Eight rows give eight changes. The handler is attached to "picked" alone and after its
    // SetInfos, so loading has no part in this count.
    EXPECT_EQ(Changes, int(rows.size()));
}

// A relative indent of 60 is displayed as 45 while the model keeps 60, so merely opening the page
// does not alter an object. Then the page switches to the fixed indent, which has its own value
// and enables its own panel.
TEST_F(PassepartoutFrames, CrossShowsAtMostFortyFiveAndTakesAFixedIndent)
{
    TPassepartoutInfo& info = Feld->OuterForm();
    info.SetPPTyp(pptKreuz1);
    info.FormInfos().SetRelativ(true);
    info.FormInfos().SetRelValue(60);
    TFraPPFormInfo frame;
    // Attached before SetInfos, unlike in the test above: a report sent during loading would raise
    // the final count beyond 3.
    frame.SetOnChanged(Count());
    frame.SetInfos(&info);
    EXPECT_EQ(frame.IIKrRelativ->Value(), 45);
    EXPECT_EQ(info.FormInfos().RelValue(), 60) << "loading writes nothing";
    EXPECT_TRUE(frame.PnKrRelativ->Enabled());
    EXPECT_FALSE(frame.PnKrFest->Enabled());

    const auto relative = Outline(info);
    frame.RBKrFest->click();
    EXPECT_FALSE(info.FormInfos().Relativ());
    EXPECT_TRUE(frame.PnKrFest->Enabled());
    EXPECT_FALSE(frame.PnKrRelativ->Enabled());
    Confirm(frame.FIKrFest, 2.5);
    // The model holds ten times the displayed number: 2.5 in the input is stored as 25.
    EXPECT_FLOAT_EQ(info.Rundungen().RundungA(), 25);
    const auto fixed = Outline(info);
    EXPECT_NE(fixed, relative);
    Confirm(frame.FIKrFest, 6);
    EXPECT_NE(Outline(info), fixed) << "the fixed indent shapes the outline";
    // One change for the radio button and one for each of the two confirmed values.
    EXPECT_EQ(Changes, 3);
}

// The three size rules keep their values side by side, and choosing a page changes only which rule
// applies. The inputs use other scales than the model: a factor of 0.8 is shown as 80, a relative
// margin of 25 is stored as 0.25 and a fixed margin of 12.5 as 125.
TEST_F(PassepartoutFrames, SizePagesChooseOnlyTheRule)
{
    TPPFormSize& size = Feld->InnerSize();
    size.SetRelative(0.8f);
    TFraPPInnerSize frame;
    EXPECT_EQ(frame.LbRelativ->text(), QStringLiteral("der innern zur äußeren Form:"));
    EXPECT_EQ(frame.PnRelInnereForm->Caption(), QStringLiteral("Innere Form"));
    frame.OnChanged = Count();
    frame.SetInfos(&size);
    EXPECT_DOUBLE_EQ(frame.FIRelativ->Value(), 80);
    EXPECT_EQ(frame.PCGroessenArt->ActivePage(), frame.TSRelativ);
    Confirm(frame.FIRelAbstand[0], 25);
    Confirm(frame.FIAbsAbstand[3], 12.5);
    EXPECT_FLOAT_EQ(size.RelMargin(0), 0.25f);
    EXPECT_FLOAT_EQ(size.AbsMargin(3), 125);
    // Writes a copy whose size type is set to one fixed value, so that two records can differ only
    // in the remaining values. The object under test stays as it is.
    const auto stored = [&] {
        TPPFormSize copy = size;
        copy.SetSizeType(fstRelativ);
        return WrittenBytes([&](TWriter& W) { copy.Write(W); });
    };
    const QByteArray values = stored();
    // Page index and size type share their numbers. Counting down means that each page differs
    // from the one chosen just before it.
    for (int32_t page : {2, 1, 0}) {
        ASSERT_TRUE(frame.PCGroessenArt->SelectTabByUser(page));
        EXPECT_EQ(size.SizeType(), page);
        EXPECT_EQ(stored(), values);
    }
    // Two confirmed values and three chosen pages; reading the values into the frame added
    // nothing.
    EXPECT_EQ(Changes, 5);

    TFraPPFuellung fuellung;
    EXPECT_EQ(fuellung.FraImageSize->LbRelativ->text(), QStringLiteral("des Bildes zur inneren Form:"));
    EXPECT_EQ(fuellung.FraImageSize->PnAbsInnereForm->Caption(), QStringLiteral("Bild"));
}

// The alignment panel is enabled only if the picture is shown and its aspect is iarAeussere. Each
// row is checked twice, once with the state loaded from the field and once with it reached through
// the check box and the list, because these are separate ways to the same panel.
TEST_F(PassepartoutFrames, PictureAlignmentOnlyForAShownPictureFittedToTheOuterForm)
{
    TFraPPFuellung frame;
    frame.show();
    frame.OnChanged = Count();
    struct TRow
    {
        bool Zeige;
        int32_t Aspect;
        bool Enabled;
    };
    for (const TRow& row : {TRow{false, iarAeussere, false}, TRow{true, iarKeine, false},
                            TRow{true, iarAeussere, true}, TRow{true, iarInnere, false},
                            TRow{true, iarImage, false}}) {
        // Packs both inputs of the row into one number for the failure message: an aspect of 2
        // with the picture shown gives 5.
        SCOPED_TRACE(row.Aspect * 2 + int(row.Zeige));
        Feld->SetZeigeBild(row.Zeige);
        Feld->SetBildAspect(row.Aspect);
        frame.SetInfos(Feld);
        EXPECT_EQ(frame.PnAusrichtung->Enabled(), row.Enabled) << "loaded";
        // the same through the controls
        Feld->SetBildAspect(iarKeine);
        // Starts from the opposite state, as the click below toggles the box and must end at
        // row.Zeige.
        Feld->SetZeigeBild(!row.Zeige);
        frame.SetInfos(Feld);
        frame.CPBildAnzeigen->CheckBox()->click();
        Choose(frame.CBImageAspect, row.Aspect);
        EXPECT_EQ(Feld->ZeigeBild(), row.Zeige);
        EXPECT_EQ(Feld->BildAspect(), row.Aspect);
        EXPECT_EQ(frame.PnAusrichtung->Enabled(), row.Enabled) << "chosen";
    }
    EXPECT_EQ(PictureDialogs, 4) << "each time the box goes on without a picture";
    // The last row left the alignment panel disabled. Choose still gets through, because it emits
    // the signal itself and does not depend on user input.
    Choose(frame.CBBildHAusr, halRight);
    Choose(frame.CBBildVAusr, valTop);
    EXPECT_EQ(Feld->BildHAusr(), halRight);
    EXPECT_EQ(Feld->BildVAusr(), valTop);
    // Five rows with a click and a choice each make 10, and the two alignments make 12. The row
    // that chooses iarKeine while it is already set counts too.
    EXPECT_EQ(Changes, 12);
}

// Declining the picture dialog does not take back the click that opened it: the picture is on but
// empty. The click is reported once through OnChanged, and OnImageChanged stays silent since no
// picture arrived.
TEST_F(PassepartoutFrames, CancelledPictureDialogKeepsTheBoxOnAndIsOneChange)
{
    ASSERT_TRUE(Feld->InnerBild().GetEmpty());
    TFraPPFuellung frame;
    frame.show();
    int imageChanges = 0;
    frame.OnChanged = Count();
    frame.OnImageChanged = [&](QObject*) { ++imageChanges; };
    frame.SetInfos(Feld);
    frame.CPBildAnzeigen->CheckBox()->click();
    EXPECT_EQ(PictureDialogs, 1);
    EXPECT_TRUE(frame.CPBildAnzeigen->Checked());
    EXPECT_TRUE(Feld->ZeigeBild());
    EXPECT_TRUE(Feld->InnerBild().GetEmpty());
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(imageChanges, 0);
}

// The colour request supplies a TColor with red in the low byte, and the line stores ARGB:
// 0x0000FF with alpha 255 becomes 0xFFFF0000.
TEST_F(PassepartoutFrames, RimLinesTakeTheEditorsValues)
{
    SetColorRequest([](TColor& Color, uint8_t& Alpha) {
        Color = 0x0000FF;
        Alpha = 255;
        return true;
    });
    TFraPPRahmenInfos frame;
    frame.OnChanged = Count();
    frame.SetInfos(Feld);
    // A copy taken before the click; a reference would follow a wrong write to the inner line and
    // hide it.
    const TLineStyle inner = Feld->InnerLine();
    frame.LSBOuterLine->ColorBtn()->Click();
    EXPECT_EQ(Feld->OuterLine().Color(), 0xFFFF0000u);
    EXPECT_EQ(Feld->InnerLine().Color(), inner.Color());
    EXPECT_EQ(Changes, 1);
}

// Runs the complete dialog on a field that sits in a field list with an undo list beside it.
// Execute reaches the RunModal hook, which shows the form and lets Script act as the user. The
// global lists and the hooks are set in the constructor and put back in the destructor.
class PassepartoutDialog : public PassepartoutFrames
{
protected:
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    // What the user does while the dialog is open. If it is empty or leaves the form open, the
    // hook ends the dialog with mrDlgNo.
    std::function<void(TDlgFeldPassepartout*)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;
    std::function<void(int32_t)> OldHelp;
    // Numbered topics and keywords land in one list, so their order across both hooks can be
    // checked.
    QStringList Help;

    PassepartoutDialog()
    {
        // Own gives the field up before the list receives it; otherwise the base fixture would
        // delete it as well.
        Own.release();
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Felder.Add(Feld);
        OldRun = TFeldDlgBasis::RunModal;
        // Stands in for the modal loop. The cast needs no check as long as the tests here open no
        // other dialog than TDlgFeldPassepartout.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            if (Script)
                Script(static_cast<TDlgFeldPassepartout*>(Form));
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
        OldHelp = TFeldDlgBasis::ShowHelpTopic;
        TFeldDlgBasis::ShowHelpTopic = [this](int32_t Topic) { Help << QString::number(Topic); };
        TDlgFeldPassepartout::ShowHelpKeyword = [this](const QString& Keyword) { Help << Keyword; };
        // Replaces the fill editor: it turns any fill into opaque red and reports it as accepted.
        SetFillEditor([](TFillInfo* Fill, TLayoutBereich*) {
            const TFillInfo red(ARGB(0xFFFF0000u), true, frtReadFirst);
            Fill->Copy(&red);
            return true;
        });
    }
    ~PassepartoutDialog() override
    {
        SetFillEditor(nullptr);
        TFeldDlgBasis::RunModal = OldRun;
        TFeldDlgBasis::ShowHelpTopic = OldHelp;
        TDlgFeldPassepartout::FreeState();
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }
    // The texts of the undo steps, oldest first.
    QStringList Steps() const
    {
        QStringList texts;
        for (int32_t i = 0; i < Undo.UndoCount(); ++i)
            texts << Undo.UndoItem(i)->FText;
        return texts;
    }
    // Makes at least one edit on each of the seven pages. The caller must have installed a colour
    // request, because the line's colour button asks for a colour. An ASSERT leaves only this
    // function, so the script goes on after a failure.
    static void ChangeEveryPage(TDlgFeldPassepartout* F)
    {
        F->PageControl1->SetActivePageIndex(0);
        PickKind(F->FraAeussereForm->BGFormUmriss, pptKreuz2);
        // The fixed rule comes first, since the panel of FIKrFest is disabled under the relative
        // one.
        F->FraAeussereForm->RBKrFest->click();
        Confirm(F->FraAeussereForm->FIKrFest, 4);
        F->PageControl1->SetActivePageIndex(1);
        PickKind(F->FraInnereForm->BGFormUmriss, pptRectVKoncav);
        F->FraInnereForm->FraShapeInfos->RBVerschieden()->click();
        Confirm(F->FraInnereForm->FraShapeInfos->FIValue(3), 70);
        F->PageControl1->SetActivePageIndex(2);
        ASSERT_TRUE(F->FraPPRahmenInfos->FraInnerSize->PCGroessenArt->SelectTabByUser(1));
        Confirm(F->FraPPRahmenInfos->FraInnerSize->FIRelAbstand[1], 30);
        F->FraPPRahmenInfos->FraFuellung->BtnFuellung()->Click();
        F->FraPPRahmenInfos->LSBInnerLine->ColorBtn()->Click();
        F->PageControl1->SetActivePageIndex(3);
        F->FraFuellung->FraFuellung->CPFuellung()->CheckBox()->click();
        // The field has no picture yet, so this click opens the picture dialog, the single call
        // that the discard test expects.
        F->FraFuellung->CPBildAnzeigen->CheckBox()->click();
        Choose(F->FraFuellung->CBImageAspect, iarAeussere);
        Choose(F->FraFuellung->CBBildVAusr, valBottom);
        Confirm(F->FraFuellung->FraImageSize->FIRelativ, 50);
        F->PageControl1->SetActivePageIndex(4);
        F->FraSchatten->CBHarterSchatten->click();
        F->PageControl1->SetActivePageIndex(5);
        Confirm(F->FraLageGroesse->FIPosX, 30);
        Confirm(F->FraLageGroesse->FIWidth, 40);
        F->PageControl1->SetActivePageIndex(6);
        F->FraEinrastpunkt->RBRechts->click();
    }
};

TEST_F(PassepartoutDialog, PagesAndHelpByKeyword)
{
    const QStringList captions = {"Äußere Form", "Innere Form", "Rand", "Füllung des inneren Bereiches",
                                  "Objektschatten", "Lage + Größe des Rahmens", "Einrastpunkt"};
    Feld->SetIstNeu(false);
    Script = [&](TDlgFeldPassepartout* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Eigenschaften des Passepartout-Objektes:"));
        ASSERT_EQ(F->PageControl1->PageCount(), 7);
        for (int32_t i = 0; i < 7; ++i) {
            EXPECT_EQ(F->PageControl1->Pages(i)->Caption(), captions[i]);
            // Page 0 is not selected, as it is the page the dialog is expected to open on.
            if (i > 0) {
                ASSERT_TRUE(F->PageControl1->SelectTabByUser(i));
            }
            EXPECT_EQ(F->property("HelpKeyword").toString(), F->ActiveHelpKeyword());
            F->FraDlgButtons->BtnHilfe->click();
        }
    };
    TDlgFeldPassepartout::Execute(TQorDocument::Current(), Feld, nullptr, 0);
    EXPECT_EQ(Help, (QStringList{"Eigenschaften_des_Passepartout_Formen", "Eigenschaften_des_Passepartout_Formen",
                                 "Eigenschaften_des_Passepartout_Rand", "Eigenschaften_des_Passepartout_Fuellung",
                                 "255", "2", "113"}));
}

// Runs the dialog twice on the same field. IstNeu is set only before the first run, yet the second
// must record "geändert", so the first confirmation has to end the field's being new.
TEST_F(PassepartoutDialog, NewAndChangedAreOneStepEachAndAChangeWithoutPreviewEnablesTheStrip)
{
    Feld->SetIstNeu(true);
    Script = [&](TDlgFeldPassepartout* F) {
        PickKind(F->FraAeussereForm->BGFormUmriss, pptEllipse);
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    ASSERT_TRUE(TDlgFeldPassepartout::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    EXPECT_EQ(Feld->OuterForm().PPTyp(), pptEllipse);
    EXPECT_EQ(Steps(), QStringList{"neu"});

    // The state after the first run, which the second undo step must hold for going back.
    const QByteArray before = Record(Feld);
    bool offAtFirst = false;
    bool onAfterChange = false;
    Script = [&](TDlgFeldPassepartout* F) {
        offAtFirst = !F->FraDlgButtons->BtnUebernehmen->isEnabled();
        F->PageControl1->SetActivePageIndex(1);
        PickKind(F->FraInnereForm->BGFormUmriss, pptRaute);
        onAfterChange = F->FraDlgButtons->BtnUebernehmen->isEnabled();
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    ASSERT_TRUE(TDlgFeldPassepartout::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    EXPECT_TRUE(offAtFirst);
    EXPECT_TRUE(onAfterChange);
    EXPECT_EQ(Feld->InnerForm().PPTyp(), pptRaute);
    EXPECT_EQ(Steps(), (QStringList{"neu", "geändert"}));
    const auto* step = dynamic_cast<const TUndoField*>(Undo.UndoItem(1));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(Record(step->FFeld.get()), before);
}

// The edits reach the field while the dialog is open, so discarding has to restore it completely.
// The record must be byte for byte the old one, and no undo step may remain.
TEST_F(PassepartoutDialog, DiscardingAfterChangesOnEveryPageGivesTheRecordBack)
{
    SetColorRequest([](TColor& Color, uint8_t& Alpha) {
        Color = 0x00FF00;
        Alpha = 200;
        return true;
    });
    Feld->SetIstNeu(false);
    const QByteArray before = Record(Feld);
    QByteArray during;
    Script = [&](TDlgFeldPassepartout* F) {
        ChangeEveryPage(F);
        // Recorded before the discard. Without the check that it differs from "before", the test
        // would also pass if no edit had ever arrived.
        during = Record(Feld);
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeldPassepartout::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    EXPECT_EQ(PictureDialogs, 1);
    EXPECT_NE(during, before);
    EXPECT_EQ(Record(Feld), before);
    EXPECT_TRUE(Steps().isEmpty());
}

} // namespace

} // namespace PassepartoutDialogTest
