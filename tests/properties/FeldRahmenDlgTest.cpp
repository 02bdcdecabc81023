// The frame field's own frame and its dialog: kind pages, picture, symbol and pattern frames as
// the user edits them, and a cancelled dialog that leaves the field as it was.
#include "MetafileBytes.h"
#include "TestSupport.h"

#include "controls/DlgColors.h"
#include "controls/InputGrid.h"
#include "document/QorDocument.h"
#include "fields/FeldRahmen.h"
#include "fields/FeldRahmen_Symbole.h"
#include "fields/RahmenLinie.h"
#include "fields/ShapeStuff.h"
#include "fields/ui/DlgFarbenMuster.h"
#include "fields/ui/DlgRahmenZeichen.h"
#include "fields/ui/DlgShapeInfo.h"
#include "fields/ui/FeldRahmenDlg.h"
#include "fields/ui/Frame_InnereFuellung.h"
#include "fields/ui/Frame_ObjRahmen.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/GPMusterBox.h"
#include "foundation/Filer.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_LageGroesse.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

namespace FeldRahmenDlgTest {

namespace {

// The saved form of the field, used to tell whether an operation left any trace in it.
QByteArray Record(TFeldRahmen& Feld)
{
    return WrittenBytes([&](TWriter& W) { Feld._Write(&W); });
}

// Takes either kind of number input. The cast tells which setter applies, a whole-number input
// gets the value with its fraction cut off, and the change event is raised afterwards in both
// cases.
void Commit(TCustomInput* Input, double Value)
{
    if (auto* f = dynamic_cast<TFloatInput*>(Input))
        f->SetValue(Value);
    else if (auto* i = dynamic_cast<TIntInput*>(Input))
        i->SetValue(int32_t(Value));
    Input->OnChangeValue(Input);
}

// A small metafile on disk: a filled square.
QString SymbolFile(const QTemporaryDir& Dir, const QString& Name)
{
    TMetaWriter body;
    body.Record(39, {1, 0, 0x00008000, 0});
    body.Record(37, {1});
    body.Record(43, {0, 0, 40, 40});
    body.Record(14, {0, 16, 20});
    const QString path = Dir.filePath(Name);
    // The file object is local, so it is closed and its content written out by the time the caller
    // gets the path.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(EmfOf(body, 40, 40, 4));
    return path;
}

// Both frames working on one field, as in the dialog but without it. The field is declared first,
// so it outlives the frames that were given its address. Changes counts the change events of the
// kind frame.
struct TFrame
{
    TFeldRahmen Feld;
    TFraInnereFuellung Innen;
    TFraObjRahmen Frame;
    int Changes = 0;

    TFrame()
    {
        Frame.OnRahmenChanged = [this](QObject*) { ++Changes; };
    }
    // The kind frame also receives the inner fill frame, because switching the kind changes which
    // of that frame's boxes are ticked and enabled.
    void Load() { Frame.SetInfos(&Feld, &Innen), Innen.SetInfos(&Feld); }
};

} // namespace

TEST(ObjRahmen, KindPagesFollowTheFieldAndSwitchingChangesTheKind)
{
    TFrame t;
    t.Feld.SetRahmenType(rtSymbol);
    t.Load();
    EXPECT_EQ(t.Frame.PCArt->currentIndex(), 2);
    // Showing a field is no edit, so loading must not raise the change event.
    EXPECT_EQ(t.Changes, 0);
    // an ornament frame keeps the page shown
    t.Feld.SetRahmenType(rtSchmuck);
    t.Load();
    // This kind has no page of its own. Page 2 is left over from the load before, and showing it
    // must not turn the field into a symbol frame.
    EXPECT_EQ(t.Frame.PCArt->currentIndex(), 2);
    EXPECT_EQ(t.Feld.RahmenType(), rtSchmuck);
    struct TCase
    {
        int Page;
        TRahmenType Kind;
        int Help;
        bool InnenChecked, InnenEnabled, FitEnabled;
    };
    // The order matters: the frame stands on page 2 at first, and each row names a page other than
    // the one before. QTabWidget reports a change only when the index really differs, so a
    // repeated page would raise nothing.
    const TCase cases[] = {{1, rtBild, 106, true, false, true},
                           {2, rtSymbol, 171, false, true, false},
                           {3, rtMuster, 180, false, true, true},
                           {0, rtLinien, 86, false, true, true}};
    // Set for the whole run, to show that the tick follows the kind: with a picture frame the box
    // is ticked and locked, with the other three it is clear and free.
    t.Feld.SetZeigeBild(true);
    t.Load();
    int helps = 0;
    t.Frame.OnHelpContext = [&](QObject*, int32_t Context) { helps = Context; };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Page);
        const int before = t.Changes;
        t.Frame.PCArt->setCurrentIndex(c.Page);
        EXPECT_EQ(t.Feld.RahmenType(), c.Kind);
        EXPECT_EQ(helps, c.Help);
        // One switch is one change, even though the inner fill frame is adjusted along with it.
        EXPECT_EQ(t.Changes, before + 1);
        EXPECT_EQ(t.Innen.CBFuellInnen()->isChecked(), c.InnenChecked);
        EXPECT_EQ(t.Innen.CBFuellInnen()->isEnabled(), c.InnenEnabled);
        EXPECT_EQ(t.Innen.CBRahmenAnBild()->isEnabled(), c.FitEnabled);
    }
}

// Every kind tab shows in one row, and no control of a kind page is cut off by the edge of the
// widget it lies on.
TEST(ObjRahmen, TheKindTabsAndThePagesControlsFitTheFrame)
{
    TFrame t;
    t.Load();
    t.Frame.show();
    // Sizes and positions are settled when the shown widgets have handled their events; measuring
    // earlier could read unfinished geometry.
    QApplication::processEvents();
    const QTabBar* bar = t.Frame.PCArt->tabBar();
    // The right edge of the last tab must lie within the bar. If it did not, the tabs would need
    // more than one row's width.
    EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width());
    for (int page = 0; page < t.Frame.PCArt->count(); ++page) {
        QWidget* sheet = t.Frame.PCArt->widget(page);
        for (QWidget* w : sheet->findChildren<QWidget*>()) {
            // the controls of pages, groups and panels; scrolled contents, pop-ups and the parts of
            // composite controls are left aside
            QWidget* parent = w->parentWidget();
            // The last condition recognises a page of a stacked widget, whose parent is the stack
            // itself.
            const bool container = parent && (parent == sheet || qobject_cast<QGroupBox*>(parent) ||
                                              dynamic_cast<TPelPanel*>(parent) ||
                                              qobject_cast<QStackedWidget*>(parent->parentWidget()));
            bool scrolled = false;
            // Climbs from the control up to the page. A window on the way means a pop-up, and a
            // scroll area above the control means scrolled content. The control being a scroll
            // area itself is no reason to skip it.
            for (QWidget* p = w; p && p != sheet; p = p->parentWidget())
                scrolled |= p->isWindow() || (p != w && qobject_cast<QAbstractScrollArea*>(p));
            if (!container || scrolled || w->isHidden())
                continue;
            const QRect inside = w->parentWidget()->rect();
            // A widget's geometry is given in its parent's coordinates, so it can be compared
            // directly with the parent's rectangle. The text behind it names the control and both
            // sizes for the failure report.
            EXPECT_TRUE(inside.contains(w->geometry()))
                << page << " " << w->metaObject()->className() << " " << w->objectName().toStdString() << " at "
                << w->geometry().x() << "," << w->geometry().y() << " " << w->width() << "x" << w->height()
                << " in " << inside.width() << "x" << inside.height();
        }
    }
}

TEST(ObjRahmen, AMissingTextureNameSurvivesShowingSwitchingAndSaving)
{
    TFrame t;
    t.Feld.SetRahmenType(rtBild);
    t.Feld.SetBilderRahmenName(QStringLiteral("Nirgends.jpg"));
    t.Load();
    EXPECT_EQ(t.Feld.BilderRahmenName(), QStringLiteral("Nirgends.jpg"));
    // No entry is selected, since the list does not know the name. The field must keep the name
    // all the same and not take over the empty selection.
    EXPECT_EQ(t.Frame.MBRMuster->ItemIndex(), -1);
    // Leaves the picture page and comes back, which runs the kind change twice; neither pass may
    // overwrite the name.
    t.Frame.PCArt->setCurrentIndex(0);
    t.Frame.PCArt->setCurrentIndex(1);
    t.Load();
    EXPECT_EQ(t.Feld.BilderRahmenName(), QStringLiteral("Nirgends.jpg"));
    EXPECT_TRUE(Record(t.Feld).contains(QByteArrayLiteral("Nirgends.jpg")));
}

TEST(ObjRahmen, PictureFrameValues)
{
    TFrame t;
    t.Feld.SetRahmenType(rtBild);
    t.Load();
    t.Frame.RBDarstellung[2]->click();
    EXPECT_EQ(t.Feld.BilderRahmenType(), brtVertieft);
    Commit(t.Frame.FIRahmenBreite, 3.25);
    // Widths are kept in whole tenths: 3.25 gives 32.5, which is rounded up to 33.
    EXPECT_EQ(t.Feld.BilderRahmenBreite(), 33);
    // Without a fill, neither the colour nor the texture can be chosen. The third option below
    // enables the texture box again.
    t.Frame.RBFuellung[0]->click();
    EXPECT_EQ(t.Feld.BilderRahmenFuellung(), fueKeine);
    EXPECT_FALSE(t.Frame.CBRFarbe->Enabled());
    EXPECT_FALSE(t.Frame.MBRMuster->isEnabled());
    t.Frame.RBFuellung[2]->click();
    EXPECT_TRUE(t.Frame.MBRMuster->isEnabled());
    // Three clicks and one committed width, each counted once.
    EXPECT_EQ(t.Changes, 4);
}

TEST(ObjRahmen, SymbolGraphicsSizesAndTheVerticalSymbol)
{
    QTemporaryDir dir;
    const QString file = SymbolFile(dir, QStringLiteral("stern.emf"));
    const auto old = TFraObjRahmen::PickSymbolFile;
    // Answers the file question without a window: it hands over the prepared file and reports that
    // one was chosen.
    TFraObjRahmen::PickSymbolFile = [&](QString& Name) {
        Name = file;
        return true;
    };
    TFrame t;
    t.Feld.SetRahmenType(rtSymbol);
    t.Load();
    t.Frame.PCSymbol->setCurrentIndex(1);
    EXPECT_EQ(t.Feld.SymbolArt(), rsaEMFImage);
    EXPECT_EQ(t.Frame.CBSpiegeln->text(), QStringLiteral("Symbole spiegeln"));
    // There is no picture yet, so there is no size to edit; the panel is enabled once the button
    // has loaded one.
    EXPECT_FALSE(t.Frame.PnGrafikH->Enabled());
    t.Frame.BtnGrafikH->click();
    ASSERT_NE(t.Feld.SMetaInfoH(), nullptr);
    // A freshly loaded picture starts at 100 by 100 in the field's tenths. The entry of 12.3
    // further down becomes 123 on the same scale.
    EXPECT_EQ(t.Feld.SMetaInfoH()->Width(), 100);
    EXPECT_EQ(t.Feld.SMetaInfoH()->Height(), 100);
    EXPECT_TRUE(t.Frame.PnGrafikH->Enabled());
    Commit(t.Frame.FIGrafikBreiteH, 12.3);
    EXPECT_EQ(t.Feld.SMetaInfoH()->Width(), 123);
    // the vertical picture: chosen, dropped by unticking, back with the sizes shown
    t.Frame.CPGrafikV->SetChecked(true);
    // The tick alone makes no picture; the field gets one when a file is chosen.
    EXPECT_EQ(t.Feld.SMetaInfoV(), nullptr);
    t.Frame.BtnGrafikV->click();
    ASSERT_NE(t.Feld.SMetaInfoV(), nullptr);
    // Kept so that the picture can be recognised after it was dropped and brought back.
    const QByteArray bytes = t.Feld.SMetaInfoV()->Bytes();
    Commit(t.Frame.FIGrafikHoeheV, 7.0);
    t.Frame.CPGrafikV->SetChecked(false);
    EXPECT_EQ(t.Feld.SMetaInfoV(), nullptr);
    t.Frame.CPGrafikV->SetChecked(true);
    ASSERT_NE(t.Feld.SMetaInfoV(), nullptr);
    EXPECT_EQ(t.Feld.SMetaInfoV()->Bytes(), bytes);
    // The 7.0 entered before unticking is still in force as 70, so ticking restores the picture
    // with its edited size and not with the starting 100.
    EXPECT_EQ(t.Feld.SMetaInfoV()->Height(), 70);
    // a file that is no graphic changes nothing and says so
    QFile bad(dir.filePath(QStringLiteral("kaputt.emf")));
    bad.open(QIODevice::WriteOnly);
    bad.write("kein Bild");
    // Closed before use, so that the text is on disk when the frame tries to read it.
    bad.close();
    QString said;
    const auto oldMsg = TFraObjRahmen::OnMessage;
    TFraObjRahmen::OnMessage = [&](const QString& Text) { said = Text; };
    TFraObjRahmen::PickSymbolFile = [&](QString& Name) {
        Name = bad.fileName();
        return true;
    };
    const QByteArray before = Record(t.Feld);
    t.Frame.BtnGrafikH->click();
    // The picture loaded earlier must survive the failed attempt, sizes included.
    EXPECT_EQ(Record(t.Feld), before);
    EXPECT_TRUE(said.contains(QStringLiteral("kaputt.emf"))) << said.toStdString();
    TFraObjRahmen::OnMessage = oldMsg;
    TFraObjRahmen::PickSymbolFile = old;
}

TEST(ObjRahmen, SymbolSizeRuleReductionAndSpacing)
{
    TFrame t;
    t.Feld.SetRahmenType(rtSymbol);
    t.Load();
    EXPECT_FALSE(t.Frame.PnVerkleinerung->Enabled());
    t.Frame.CBSymbolGroesse->setCurrentIndex(rsvKleiner);
    // QComboBox raises activated for a user's choice but not for setCurrentIndex, so the signal is
    // sent by hand after the index is set.
    Q_EMIT t.Frame.CBSymbolGroesse->activated(rsvKleiner);
    EXPECT_EQ(t.Feld.SVarGroesse(), rsvKleiner);
    EXPECT_TRUE(t.Frame.PnVerkleinerung->Enabled());
    Commit(t.Frame.IIVerkleinerung, 30);
    // The page asks for the reduction, the field stores what remains: 100 - 30 = 70.
    EXPECT_EQ(t.Feld.SMinGroesse(), 70);
    Commit(t.Frame.FIAbstand, 1.25);
    // 1.25 is 12.5 tenths and is rounded up to 13.
    EXPECT_EQ(t.Feld.SMinAbstand(), 13);
    t.Frame.RBRahmenVerkleinern->click();
    EXPECT_TRUE(t.Feld.SFixAbstand());
    EXPECT_EQ(t.Changes, 4);
}

TEST(ObjRahmen, CancelledCharacterAndShapePickersStillRunTheChangeStep)
{
    TFrame t;
    t.Feld.SetRahmenType(rtSymbol);
    t.Load();
    const QByteArray before = Record(t.Feld);
    const auto oldZ = TDlgRahmenZeichen::RunModal;
    const auto oldS = TDlgShapeInfo::RunModal;
    TDlgRahmenZeichen::RunModal = [](TDlgRahmenZeichen* D) {
        // A cell is picked before the dialog is given up. A picker that wrote its choice straight
        // into the field would be caught by the record comparison.
        D->CellClicked('X');
        return 7;
    };
    TDlgShapeInfo::RunModal = [](TDlgShapeInfo* D) {
        D->BGForms->OnSelectCell(D->BGForms, 2, 0, D->BGForms->GetData(2, 0));
        return 7;
    };
    t.Frame.BtnZeichenH->click();
    t.Frame.BtnShapeH->click();
    // Both buttons raise the change event even though the result was a refusal; the record shows
    // that the field itself stayed the same.
    EXPECT_EQ(t.Changes, 2);
    EXPECT_EQ(Record(t.Feld), before);
    TDlgRahmenZeichen::RunModal = oldZ;
    TDlgShapeInfo::RunModal = oldS;
    // The shape dialog's instance is freed explicitly, after the original modal run is back in
    // place.
    TDlgShapeInfo::FreeInstance();
}

TEST(ObjRahmen, MotifGridButtonsOneChangeEach)
{
    TFrame t;
    t.Feld.SetRahmenType(rtMuster);
    t.Load();
    TRMusterInfos* infos = t.Feld.MusterInfos();
    ASSERT_EQ(infos->Count(), 1);
    // Reads the states of the buttons from maRemove to maEnd, so it relies on these values being
    // consecutive and on BtnMuster being indexed by them.
    const auto enabled = [&] {
        std::vector<bool> e;
        for (int32_t k = TFraObjRahmen::maRemove; k <= TFraObjRahmen::maEnd; ++k)
            e.push_back(t.Frame.BtnMuster[size_t(k)]->isEnabled());
        return e;
    };
    // remove, top, up, down, end
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, false}));
    // Before this the list held a single motif, which can be neither removed nor moved. Each
    // addition goes to the end and becomes the selected row, here row 2 of 0 to 2.
    t.Frame.MusterButton(TFraObjRahmen::maAdd);
    t.Frame.MusterButton(TFraObjRahmen::maAdd);
    EXPECT_EQ(infos->Count(), 3);
    EXPECT_EQ(t.Changes, 2);
    EXPECT_EQ(t.Frame.IGMuster->Row(), 2);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, false, false}));
    // Followed by its address: moving must reorder the existing entries and not replace them by
    // copies.
    TRMusterInfo* last = infos->GetInfo(2);
    t.Frame.MusterButton(TFraObjRahmen::maTop);
    EXPECT_EQ(infos->GetInfo(0), last);
    EXPECT_EQ(t.Changes, 3);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true, true}));
    // Acts on the selected row, so the selection must have gone along to the top. The motif moves
    // from place 0 to place 1.
    t.Frame.MusterButton(TFraObjRahmen::maDown);
    EXPECT_EQ(infos->GetInfo(1), last);
    EXPECT_EQ(t.Changes, 4);
    // Removes the motif followed so far, now at place 1. Its pointer is not used after this.
    t.Frame.MusterButton(TFraObjRahmen::maRemove);
    EXPECT_EQ(infos->Count(), 2);
    EXPECT_EQ(t.Changes, 5);
    // a single colour switches a sequence off
    infos->GetInfo(0)->SetColored(true);
    // Row 0 gets a single colour. The sequence was switched on directly at the entry, without the
    // frame, so this call accounts for the one new change.
    t.Frame.MusterColor(0, 0xFF0000FFu);
    EXPECT_FALSE(infos->GetInfo(0)->Colored());
    EXPECT_EQ(infos->GetInfo(0)->Farbe(), 0xFF0000FFu);
    EXPECT_EQ(t.Changes, 6);
    // the colour sequence editor: a change only when taken over
    const auto old = TDlgFarbenMuster::RunModal;
    // 7 stands for giving up and 6 for taking over. Both rounds together may add a single change,
    // from 6 to 7, and it must come from the second.
    for (const int32_t result : {7, 6}) {
        TDlgFarbenMuster::RunModal = [result](TDlgFarbenMuster*) { return result; };
        t.Frame.MusterCellButton(2, 1);
    }
    TDlgFarbenMuster::RunModal = old;
    EXPECT_TRUE(infos->GetInfo(1)->Colored());
    EXPECT_EQ(t.Changes, 7);
}

TEST(FeldRahmenDlg, CancelAfterChangesOnEveryPageLeavesTheField)
{
    QTemporaryDir dir;
    const QString file = SymbolFile(dir, QStringLiteral("s.emf"));
    const auto oldPick = TFraObjRahmen::PickSymbolFile;
    TFraObjRahmen::PickSymbolFile = [&](QString& Name) {
        Name = file;
        return true;
    };
    TFeldRahmen feld(nullptr, nullptr, 100, 100);
    feld.SetWidth(600);
    feld.SetHeight(400);
    feld.SetRahmenType(rtSymbol);
    feld.SetSymbolArt(rsaEMFImage);
    // The bytes are no real metafile but a marker: the first button click in the dialog replaces
    // this picture, and cancelling has to bring back exactly these bytes.
    feld.CreateMetaInfoH(QByteArray("alt"), 50, 60);
    const QByteArray before = Record(feld);
    const auto oldRun = TFeldDlgBasis::RunModal;
    // Runs the edits on the form without showing it and then answers with the result for giving
    // up.
    TFeldDlgBasis::RunModal = [](TFeldDlgBasis* Form) {
        auto* d = dynamic_cast<TDlgFeldRahmen*>(Form);
        // ASSERT macros cannot be used in a function that returns a value, hence the check
        // followed by an explicit return.
        EXPECT_NE(d, nullptr);
        if (!d)
            return 7;
        TFraObjRahmen* f = d->FraObjRahmen;
        // Symbol edits come first because the field opens as a symbol frame. The motif page and
        // the picture page follow, each switch changing the kind of the field as well.
        f->BtnGrafikH->click();
        f->CPGrafikV->SetChecked(true);
        f->BtnGrafikV->click();
        Commit(f->FIAbstand, 3.0);
        f->PCArt->setCurrentIndex(3);
        f->MusterButton(TFraObjRahmen::maAdd);
        f->PCArt->setCurrentIndex(1);
        f->RBDarstellung[0]->click();
        d->FraInnereFuellung->CBFuellInnen()->click();
        d->FraInnereFuellung->CBRahmenAnBild()->click();
        // Shows that the dialog noticed the edits, so the cancel below has something to undo.
        EXPECT_TRUE(d->FraDlgButtons->BtnUebernehmen->isEnabled());
        return 7;
    };
    EXPECT_FALSE(TDlgFeldRahmen::Execute(TQorDocument::Current(), &feld, nullptr, 0));
    TFeldDlgBasis::RunModal = oldRun;
    TFraObjRahmen::PickSymbolFile = oldPick;
    EXPECT_EQ(Record(feld), before);
    // The picture is fetched from the field again, as the edits had put another in its place. The
    // vertical one did not exist at opening and must be gone.
    ASSERT_NE(feld.SMetaInfoH(), nullptr);
    EXPECT_EQ(feld.SMetaInfoH()->Bytes(), QByteArray("alt"));
    EXPECT_EQ(feld.SMetaInfoV(), nullptr);
    TDlgFeldRahmen::FreeState();
}

} // namespace FeldRahmenDlgTest
