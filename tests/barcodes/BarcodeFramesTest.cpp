// The property frames of the barcode fields: loading writes nothing, the content editor with its
// references, delayed notice and AutoText codes, the record tool bar, and what each control
// writes into the field.
#include "BarcodeEditSupport.h"
#include "ManualClock.h"
#include "TestSupport.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "barcodes/ui/Qor_Frame_Barcode2DOptionen.h"
#include "barcodes/ui/Qor_Frame_BarcodeZusatz.h"
#include "barcodes/ui/Qor_Frame_Obj2DBarcode.h"
#include "barcodes/ui/Qor_Frame_ObjStrichcode.h"
#include "controls/PromptEdit.h"
#include "document/LayoutBereich.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/RESDText.h"
#include "properties/SDContentEdit.h"
#include "properties/SDRecordBar.h"
#include "variables/Seriendruck.h"
#include "variables/ui/DlgAutoText.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStackedWidget>

#include <functional>
#include <memory>

namespace BarcodeFramesTest {

using namespace BarcodeEditSupport;

namespace {

// Selects the item with Text as a user would.

// A number typed into the input and accepted with Return.
void Enter(TCustomInput* Input, const QString& Text)
{
    // Selecting everything first makes the typed text replace the old number instead of being
    // added to it. The keys go to the inner edit, and Return makes the input accept the value.
    Input->SetFocus();
    Input->SelectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

// Sets up a data source with two records, a region for the fields and a log of the notices raised
// by the frames. The data source is a global object, so the constructor builds it from scratch and
// the destructor takes it down again; otherwise records and file type would leak into other tests.
class BarcodeFrames : public ::testing::Test
{
protected:
    // Time moves only when a test calls Advance, so delays can be checked to the millisecond.
    // Frames keep a pointer to the clock; as a fixture member it outlives those created in the
    // test bodies.
    TManualClock Clock;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    QStringList Events;

    BarcodeFrames()
    {
        Region.ChangeSize(1000, 600);
        TQorSeriendruckInfo& sd = SDInfo();
        sd.Trennen();
        sd.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
        sd.SetFileType(sdft_Text);
        for (const char* name : {"Schmidt", "Meier"}) {
            sd.Append();
            // RecordCount() - 1 is the record just appended. Only field 0, "Name", gets a value;
            // "Ort" stays unset in both records.
            sd.SetFieldValue(sd.RecordCount() - 1, 0, QString::fromUtf8(name));
        }
        // The filtered list has to be built before a position in it can be chosen. Positions count
        // from 0, so every test starts on "Schmidt".
        sd.GetFilteredRecords();
        sd.SetFilteredNo(0);
        sd.SetEditMode(false);
    }
    ~BarcodeFrames() override
    {
        // The AutoText test installs a runner that holds references to its local variables. It
        // must be gone before another test could call it.
        SetAutoTextRunner(nullptr);
        SDInfo().SetEditMode(true);
        SDInfo().Trennen();
        SDInfo().SetFileType(sdft_None);
    }

    // The requires checks let one helper serve all frames: a callback the frame doesn't have is
    // left out at compile time. OnSDChanged has no check of its own and is expected wherever
    // OnTypeChanged exists.
    template <class TFrame> void Listen(TFrame& Frame)
    {
        Frame.OnChanged = [this](QObject*) { Events << "changed"; };
        if constexpr (requires { Frame.OnInputChanged; })
            Frame.OnInputChanged = [this](QObject*) { Events << "input"; };
        if constexpr (requires { Frame.OnTypeChanged; }) {
            Frame.OnTypeChanged = [this](QObject*) { Events << "type"; };
            Frame.OnSDChanged = [this](QObject*) { Events << "sd"; };
        }
    }
};

// ---------------------------------------------------------------- loading

TEST_F(BarcodeFrames, LoadingAnyFieldRaisesNothingAndLeavesItsRecord)
{
    TFraObj2DBarcode content(nullptr, &Clock);
    TFraBarcode2DOptionen options;
    // Listening starts before the first SetInfos, so a notice raised while a field is being loaded
    // ends up in Events.
    Listen(content);
    Listen(options);
    // PDFPziffern is -1, the automatic level, in most cases and 3 in two of them, so both ways of
    // loading it are covered. The two GS1 kinds also bring two different plain text layouts.
    const struct
    {
        TBarcode2DType Kind;
        int8_t PDFPziffern;
        TFeld2DBarcode::TGS1Klartext Klartext;
    } cases2D[] = {
        {btQRCode, -1, TFeld2DBarcode::ktOhne},         {btMicroQR, -1, TFeld2DBarcode::ktOhne},
        {btAztec, -1, TFeld2DBarcode::ktOhne},          {btPDF417, -1, TFeld2DBarcode::ktOhne},
        {btPDF417Trunc, 3, TFeld2DBarcode::ktOhne},     {btGridMatrix, -1, TFeld2DBarcode::ktOhne},
        {btMaxicode, -1, TFeld2DBarcode::ktOhne},       {btDatamatrix, -1, TFeld2DBarcode::ktOhne},
        {btCodeOne, -1, TFeld2DBarcode::ktOhne},        {btCode49, -1, TFeld2DBarcode::ktOhne},
        {btGS1DataMatrix, 3, TFeld2DBarcode::ktLinks},  {btGS1QRCode, -1, TFeld2DBarcode::ktRechtsTab},
    };
    for (const auto& c : cases2D) {
        SCOPED_TRACE(int(c.Kind));
        TFeld2DBarcode feld(&Region, nullptr, 100, 100);
        // The text holds a reference and an AutoText code, both of which the editor treats
        // specially; marking them must not alter the stored string. Every option below is set
        // whatever the kind, so a control that wrote its own state back, even on a page not shown,
        // would change the record.
        feld.SetText(QStringLiteral("Kunde »Name« {&d}"));
        feld.SetBarcodeType(c.Kind);
        feld.SetOhneBlanks(true);
        feld.SetOhneTrenner(QStringLiteral("-/"));
        feld.SetHorzAbstand(13);
        feld.SetVertAbstand(47);
        feld.SetHAlign(2);
        feld.SetVAlign(0);
        feld.SetBarColor(0xFF102030u);
        feld.SetBackColor(0x80FFEEDDu);
        feld.SetQRKorrektur(4);
        feld.SetQRGroesse(3);
        feld.SetMQRVersion(2);
        feld.SetMQRKorrektur(1);
        feld.SetAztGroesse(16);
        feld.SetAztKorrektur(2);
        feld.SetPDFSpalten(7);
        feld.SetPDFPziffern(c.PDFPziffern);
        feld.SetGMGroesse(4);
        feld.SetGMKorrektur(3);
        feld.SetMCMode(4);
        feld.SetDMGroesse(25);
        feld.SetDMNurQuadrat(true);
        feld.SetC1Version(9);
        feld.SetGS1Klartext(c.Klartext);
        feld.SetGS1AIPraefix(true);
        feld.GS1AIPraefixe()->SetLines({QStringLiteral("(01)=GTIN"), QStringLiteral("(10)=LOT")});
        // Taken after the last setter and before any frame sees the field, so a difference later
        // on can only come from loading.
        const QByteArray before = Record(feld);
        content.SetInfos(&feld);
        options.SetInfos(&feld);
        // One second is longer than the 500 ms delay of the content editor. A notice wrongly
        // started by loading would have come up by now.
        Clock.Advance(1000);
        EXPECT_TRUE(Events.isEmpty()) << Events.join(' ').toStdString();
        EXPECT_EQ(Record(feld), before);
        // The frames live on into the next round while feld ends with this one, so they have to
        // let go of it first.
        content.SetInfos(nullptr);
        options.SetInfos(nullptr);
    }

    TFraObjStrichcode frame1D(nullptr, &Clock);
    TFraBarcodeZusatz zusatz(nullptr, &Clock);
    Listen(frame1D);
    Listen(zusatz);
    // The kinds cover both pages of the frame: ISBN belongs to the EAN page and 128B to the normal
    // one.
    for (const TBarcode1DType kind : {btEAN13, btC39N, btISBN, bt128B}) {
        SCOPED_TRACE(int(kind));
        TFeldStrichcode feld(&Region, nullptr, 100, 100);
        feld.SetText(QStringLiteral("»Ort« 123"));
        feld.SetBarcodeType(kind);
        feld.SetEANNormHoehe(false);
        feld.SetEANVertLage(tlBottom);
        feld.SetHZIndikator(false);
        feld.SetZusText(QStringLiteral("1»Name«"));
        feld.SetZusTextOben(false);
        feld.SetOhneBlanks(true);
        feld.SetOhneTrenner(QStringLiteral("."));
        feld.SetHorzAbstand(11);
        feld.SetVertAbstand(0);
        feld.SetTextZeigen(false);
        feld.SetTextOben(true);
        feld.SetTextAbstand(33);
        feld.SetTextHorzAusr(taRightJustify);
        feld.SetBarColor(0xFF0000FFu);
        feld.SetBackColor(0xFFFFFF00u);
        feld.SetCheckDigit(true);
        feld.SetStartStop(true);
        const QByteArray before = Record(feld);
        frame1D.SetInfos(&feld);
        zusatz.SetInfos(&feld);
        Clock.Advance(1000);
        EXPECT_TRUE(Events.isEmpty()) << Events.join(' ').toStdString();
        EXPECT_EQ(Record(feld), before);
        frame1D.SetInfos(nullptr);
        zusatz.SetInfos(nullptr);
    }
}

// ---------------------------------------------------------------- content editor

TEST_F(BarcodeFrames, ReferencesAreProtectedAndInsertedWhole)
{
    TFraObj2DBarcode frame(nullptr, &Clock);
    Listen(frame);
    TFeld2DBarcode feld(&Region, nullptr, 100, 100);
    feld.SetText(QStringLiteral("A»Name«B"));
    frame.SetInfos(&feld);
    RESDText* edit = frame.Content->REText;
    // Positions count from 0 and the marks belong to the reference: in "A»Name«B" it runs from 1
    // to 6, with "B" at 7.
    for (int32_t pos = 1; pos <= 6; ++pos)
        EXPECT_TRUE(edit->IsProtected(pos) && edit->IsUnderline(pos)) << pos;
    EXPECT_FALSE(edit->IsProtected(7));

    // Delete inside the reference does nothing; the whole reference selected goes.
    edit->SetSel(3, 0);
    Key(edit, Qt::Key_Delete);
    EXPECT_EQ(feld.Text(), QStringLiteral("A»Name«B"));
    // SetSel takes start and length. The six characters from 1 on are the complete reference, so
    // Delete may remove it. The field is checked without advancing the clock, because an edit
    // reaches it at once and only the notice is delayed.
    edit->SetSel(1, 6);
    Key(edit, Qt::Key_Delete);
    EXPECT_EQ(feld.Text(), QStringLiteral("AB"));

    // "Ort" goes in at the caret, protected, the caret after "«".
    edit->SetSel(1, 0);
    Pick(frame.Content, QStringLiteral("Ort"));
    EXPECT_EQ(feld.Text(), QStringLiteral("A»Ort«B"));
    // "»Ort«" has five characters and was put in at 1, so it fills 1 to 5 and the caret stands at
    // 6, where ordinary text begins again.
    EXPECT_EQ(edit->SelStart(), 6);
    EXPECT_TRUE(edit->IsProtected(1) && edit->IsProtected(5) && edit->IsUnderline(3));
    EXPECT_FALSE(edit->IsProtected(6));
    // Return is refused in the one-line editor.
    Key(edit, Qt::Key_Return);
    EXPECT_EQ(feld.Text(), QStringLiteral("A»Ort«B"));
}

TEST_F(BarcodeFrames, TypingReachesTheFieldAtOnceAndIsNoticedOnceLater)
{
    TFraObjStrichcode frame(nullptr, &Clock);
    Listen(frame);
    TFeldStrichcode feld(&Region, nullptr, 100, 100);
    feld.SetBarcodeType(bt128B);
    frame.SetInfos(&feld);
    RESDText* edit = frame.Content->REText;
    // Each key has to restart the delay. If it ran on from the first key, notices would come at
    // 500 and 1000 ms, both before Events is cleared, and the wait below would find none.
    for (const QChar ch : QStringLiteral("ABCDEFGHIJ")) {
        TypeKeys(edit, QString(ch));
        Clock.Advance(100);
    }
    EXPECT_EQ(feld.Text(), QStringLiteral("ABCDEFGHIJ"));
    // Each key tells the host at once that there is something to take over.
    EXPECT_EQ(Events.count("input"), 10);
    Events.clear();
    // The last key was already followed by 100 ms in the loop. With 399 more the delay stands at
    // 499 ms and nothing may come; the next millisecond completes 500.
    Clock.Advance(399);
    EXPECT_TRUE(Events.isEmpty());
    Clock.Advance(1);
    EXPECT_EQ(Events, QStringList{"changed"});

    // A key 100 ms before the field is shown again (reset) or the frame hides (close) is
    // noticed first; the late tick does nothing.
    for (const bool hide : {false, true}) {
        Events.clear();
        TypeKeys(edit, QStringLiteral("K"));
        Clock.Advance(400);
        if (hide) {
            // A widget that was never shown gets no hide event in Qt, so the frame is shown first
            // to make hide() take effect.
            frame.show();
            frame.hide();
        } else {
            frame.SetInfos(&feld);
        }
        EXPECT_EQ(Events.count("changed"), 1) << hide;
        // The early notice must also cancel the pending one. The count would go to 2 if the timer
        // still fired 100 ms later.
        Clock.Advance(1000);
        EXPECT_EQ(Events.count("changed"), 1) << hide;
    }
}

TEST_F(BarcodeFrames, AutoTextCodesAreBuiltInPlace)
{
    TFraBarcodeZusatz frame(nullptr, &Clock);
    Listen(frame);
    TFeldStrichcode feld(&Region, nullptr, 100, 100);
    feld.SetZusText(QStringLiteral("X{&d}Y"));
    frame.SetInfos(&feld);
    RESDText* edit = frame.Content->REText;
    QStringList asked;
    bool answer = true;
    // Stands in for the dialog, which would otherwise wait for a user. It records the code it was
    // given and overwrites it even when it returns false, so the cancelled case also shows that
    // the changed Code is ignored.
    SetAutoTextRunner([&](QWidget*, QString& Code) {
        asked << Code;
        Code = QStringLiteral("{&t}");
        return answer;
    });
    // The caret inside the code opens it; OK replaces and selects the new one.
    edit->SetSel(3, 0);
    frame.Content->BtnAutoText->click();
    EXPECT_EQ(asked, QStringList{"{&d}"});
    EXPECT_EQ(feld.ZusText(), QStringLiteral("X{&t}Y"));
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 4);
    // No code at the caret: inserted there.
    edit->SetSel(6, 0);
    frame.Content->BtnAutoText->click();
    EXPECT_EQ(asked.last(), QString());
    EXPECT_EQ(feld.ZusText(), QStringLiteral("X{&t}Y{&t}"));
    // Cancel changes nothing.
    answer = false;
    edit->SetSel(2, 0);
    frame.Content->BtnAutoText->click();
    EXPECT_EQ(feld.ZusText(), QStringLiteral("X{&t}Y{&t}"));
    Clock.Advance(500);
    // The two accepted codes came without the clock moving, so they share one delay and give one
    // notice. The cancelled call adds none.
    EXPECT_EQ(Events.count("changed"), 1);
}

TEST_F(BarcodeFrames, RecordToolBarFollowsTheDataSource)
{
    TFraObj2DBarcode frame(nullptr, &Clock);
    TFeld2DBarcode feld(&Region, nullptr, 100, 100);
    frame.SetInfos(&feld);
    // Stepping through the records tells the host; the first record disables the way back.
    Listen(frame);
    TSDContentEdit* e = frame.Content;
    EXPECT_FALSE(e->TBSerDruck2->TBSDPrev->isEnabled());
    e->TBSerDruck2->TBSDNext->click();
    // The data source counts from 0 and the number input from 1, so the second record is 1 here
    // and 2 there. It is also the last of the two, which turns the way forward off.
    EXPECT_EQ(SDInfo().GetFilteredNo(), 1);
    EXPECT_EQ(e->TBSerDruck2->NESDRecNo->Value(), 2);
    EXPECT_FALSE(e->TBSerDruck2->TBSDLast->isEnabled());
    EXPECT_TRUE(e->TBSerDruck2->TBSDFirst->isEnabled());
    // Stepping is reported at once, without the delay used for typing, and "sd" comes before
    // "changed".
    EXPECT_EQ(Events, (QStringList{"sd", "changed"}));

    // The cases build on one another and must run in this order: the first keeps the fixture's
    // records, the second changes only the file type, the third replaces the source by one with
    // fields but no records, and the last removes it.
    const struct
    {
        const char* Name;
        std::function<void()> Source;
        bool Insert;
        bool Bar;
        bool Edit;
    } cases[] = {
        {"text file with records", [] {}, true, true, false},
        {"own data file", [] { SDInfo().SetFileType(sdft_Data); }, true, true, true},
        {"fields without records",
         [] {
             SDInfo().Trennen();
             SDInfo().CreateNewFields({QStringLiteral("Name")});
             SDInfo().SetFileType(sdft_Text);
             SDInfo().GetFilteredRecords();
         },
         true, false, false},
        {"no source", [] { SDInfo().Trennen(); SDInfo().SetFileType(sdft_None); }, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Source();
        // The frame is told to look at the data source again after each change; the three buttons
        // are checked against the state it finds then.
        frame.UpdateSeriendruck();
        EXPECT_EQ(e->TBSerInsert->isEnabled(), c.Insert);
        EXPECT_EQ(e->TBSerDruck2->isEnabled(), c.Bar);
        EXPECT_EQ(e->TBSerDruck2->TBSDEdit->isEnabled(), c.Edit);
    }
}

// ---------------------------------------------------------------- controls

TEST_F(BarcodeFrames, ContentFrameControlsWriteTheirProperties)
{
    TFraObj2DBarcode frame(nullptr, &Clock);
    QWidget window;
    // Keyboard focus needs a visible, active window, so the frame is put into one before Enter
    // sends its keys.
    frame.setParent(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    Listen(frame);
    QStringList ranges;
    // Collects the limits passed to the message for a number out of range, so the refusal can be
    // checked by its texts.
    frame.RangeMessage = [&](const QString& Min, const QString& Max) { ranges << Min << Max; };
    TFeld2DBarcode feld(&Region, nullptr, 100, 100);
    frame.SetInfos(&feld);

    // The field stores tenths of the number shown: 2,55 is 25.5 tenths and is rounded to 26. The
    // input of 100,1 exceeds the limit of 100,0, so the field keeps its 25.
    Enter(frame.FIHorzAbstand, QStringLiteral("2,55"));
    EXPECT_EQ(feld.HorzAbstand(), 26);
    Enter(frame.FIVertAbstand, QStringLiteral("100,1"));
    EXPECT_EQ(ranges, (QStringList{"0,0", "100,0"}));
    EXPECT_EQ(feld.VertAbstand(), 25);

    Choose(frame.CBBarcodeType, QStringLiteral("GS1-QR-Code"));
    EXPECT_EQ(feld.BarcodeType(), btGS1QRCode);
    EXPECT_FALSE(frame.PnLage->isEnabled());
    Choose(frame.CBBarcodeType, QStringLiteral("QR-Code"));
    EXPECT_TRUE(frame.PnLage->isEnabled());
    EXPECT_EQ(Events.count("type"), 2);
    // Blanks around the separators are cut off before they reach the field.
    frame.EdtOhneTrenner->setText(QStringLiteral(" -/ "));
    EXPECT_EQ(feld.OhneTrenner(), QStringLiteral("-/"));
    Choose(frame.CBLageHorz, QStringLiteral("rechts"));
    EXPECT_EQ(feld.HAlign(), 2);
    // The window is declared after the frame and destroyed before it. As its child, the frame
    // would be deleted by the window although it lives on the stack, so it has to be taken out
    // first.
    frame.setParent(nullptr);
}

TEST_F(BarcodeFrames, OptionsFrameShowsThePageOfTheKindWithItsOptionBytes)
{
    TFraBarcode2DOptionen frame;
    Listen(frame);
    TFeld2DBarcode feld(&Region, nullptr, 100, 100);
    frame.SetInfos(&feld);

    Choose(frame.CBQRGroesse, QStringLiteral("25 × 25 Elemente"));
    EXPECT_EQ(feld.QRGroesse(), 2);
    // Entry 0 is the automatic size and entries 1 to 40 are the QR versions, so the index is the
    // option value. The side is 17 + 4 × version: 25 for version 2 and 177 for version 40.
    EXPECT_EQ(frame.CBQRGroesse->Items().Count(), 41);
    EXPECT_EQ(frame.CBQRGroesse->Items().Strings(40), QStringLiteral("177 × 177 Elemente"));
    EXPECT_EQ(frame.CBAztGroesse->Items().Strings(16), QStringLiteral("67 × 67"));
    EXPECT_EQ(frame.CBAztGroesse->Items().Strings(36), QStringLiteral("151 × 151"));
    EXPECT_EQ(frame.CBAztGroesse->Values(16), 16);
    Choose(frame.CBDMGroesse, QStringLiteral("8 × 18 Elemente"));
    EXPECT_EQ(feld.DMGroesse(), 25);
    // A fixed size leaves nothing to choose, so the restriction to squares can be set only while
    // the size is automatic.
    EXPECT_FALSE(frame.CBDMNurQuadrat->isEnabled());
    Choose(frame.CBDMGroesse, QStringLiteral("Automatisch"));
    EXPECT_TRUE(frame.CBDMNurQuadrat->isEnabled());
    // MaxiCode offers automatic and the modes 4 to 6 only; the carrier message is not shown.
    EXPECT_EQ(frame.CBMCMode->Items().Count(), 4);
    // The frame itself is never shown, so isVisible() would be false for every child. isVisibleTo
    // tells whether the panel would appear along with the frame.
    EXPECT_FALSE(frame.PnMCPrimary->isVisibleTo(&frame));

    // PDF417 with the automatic level: the input waits; "Anzahl:" writes it.
    feld.SetBarcodeType(btPDF417);
    feld.SetPDFPziffern(-1);
    // The setters change the field behind the frame's back; SetInfos has to be called again to
    // bring the page and its controls into line.
    frame.SetInfos(&feld);
    EXPECT_EQ(frame.PCOptionen->currentWidget(), frame.TSPDF417);
    EXPECT_TRUE(frame.RBPDFPZiffernAuto->isChecked());
    EXPECT_FALSE(frame.IIPDFPZiffern->isEnabled());
    frame.RBPDFPZiffernAnz->click();
    // Leaving the automatic level replaces -1 by 0 in the field straight away, before a number is
    // entered.
    EXPECT_EQ(feld.PDFPziffern(), 0);
    EXPECT_TRUE(frame.IIPDFPZiffern->isEnabled());

    // The prefixes serve "Links" and "Rechts" only.
    feld.SetBarcodeType(btGS1DataMatrix);
    frame.SetInfos(&feld);
    EXPECT_EQ(frame.PCOptionen->currentWidget(), frame.TSGS1Optionen);
    // The GS1 page has no Data Matrix controls of its own. It borrows the panel of the Data Matrix
    // page, which is why the panel's parent changes with the kind.
    EXPECT_EQ(frame.PnDMOptionen->parentWidget(), frame.TSGS1Optionen);
    for (const auto& [layout, enabled] : {std::pair{"Links", true}, {"Links als Tabelle", false},
                                          {"Rechts", true}, {"Unterhalb (einzeilig)", false}}) {
        Choose(frame.CBKlartext, QString::fromUtf8(layout));
        EXPECT_EQ(frame.CPAIPraefix->CheckBox()->isEnabled(), enabled) << layout;
    }
    EXPECT_EQ(feld.GS1Klartext(), TFeld2DBarcode::ktUnterEZ);
    frame.PMAIPraefixe->setPlainText(QStringLiteral("(01)=GTIN\n(21)=SERIAL"));
    EXPECT_EQ(feld.GS1AIPraefixe()->Lines(), (QStringList{"(01)=GTIN", "(21)=SERIAL"}));

    // The Data Matrix panel goes back to its page; a kind without options leaves the page.
    frame.ChangeBarcodeType(btDatamatrix);
    EXPECT_EQ(frame.PnDMOptionen->parentWidget(), frame.TSDataMatrix);
    EXPECT_EQ(frame.PCOptionen->currentWidget(), frame.TSDataMatrix);
    frame.ChangeBarcodeType(btGS1QRCode);
    EXPECT_EQ(frame.PnQROptionen->parentWidget(), frame.TSGS1Optionen);
    frame.ChangeBarcodeType(btCode16k);
    // The page shown stays the same, yet the borrowed QR panel still has to go home. Otherwise the
    // QR page would be empty when it is needed next.
    EXPECT_EQ(frame.PCOptionen->currentWidget(), frame.TSGS1Optionen);
    EXPECT_EQ(frame.PnQROptionen->parentWidget(), frame.TSQRCode);
    // One for the QR size, two for the Data Matrix sizes, one for the PDF417 button, four for the
    // plain text layouts and one for the prefixes make 9. Loading and switching kinds add nothing.
    EXPECT_EQ(Events.count("changed"), 9);
}

TEST_F(BarcodeFrames, OneDimensionalFramesFollowTheKind)
{
    TFraObjStrichcode frame(nullptr, &Clock);
    Listen(frame);
    TFeldStrichcode feld(&Region, nullptr, 100, 100);
    feld.SetBarcodeType(btISBN);
    frame.SetInfos(&feld);
    EXPECT_EQ(frame.PageControl1->currentWidget(), frame.TSEAN);
    Choose(frame.CBBarcodeType, QString::fromUtf8(Barcode1DNames[bt128B]));
    EXPECT_EQ(frame.PageControl1->currentWidget(), frame.TSNormal);
    Choose(frame.CBBarcodeType, QString::fromUtf8(Barcode1DNames[btISBN]));
    EXPECT_EQ(frame.PageControl1->currentWidget(), frame.TSEAN);
    EXPECT_FALSE(frame.CBCheckDigit->isVisibleTo(&frame));
    Choose(frame.CBBarcodeType, QString::fromUtf8(Barcode1DNames[btC39E]));
    EXPECT_TRUE(frame.CBCheckDigit->isVisibleTo(&frame));
    EXPECT_TRUE(frame.CBShowStartStop->isVisibleTo(&frame));

    feld.SetBarcodeType(btEAN13);
    frame.SetInfos(&feld);
    frame.CBEANNormHoehe->click();
    EXPECT_FALSE(feld.EANNormHoehe());
    // The position of the EAN text can be chosen only with the standard height switched on. The
    // second click restores both.
    EXPECT_FALSE(frame.CBEANVertLage->isEnabled());
    frame.CBEANNormHoehe->click();
    EXPECT_TRUE(frame.CBEANVertLage->isEnabled());
    frame.RBTextOben->click();
    EXPECT_TRUE(feld.TextOben());
    Choose(frame.CBTextHorzAusr, QStringLiteral("Am Ende des Strichcodes"));
    EXPECT_EQ(feld.TextHorzAusr(), taRightJustify);

    // A reference in the add-on text is protected again when the field is shown again.
    TFraBarcodeZusatz zusatz(nullptr, &Clock);
    zusatz.SetInfos(&feld);
    Pick(zusatz.Content, QStringLiteral("Name"));
    zusatz.RBEANZusTextUnten->click();
    EXPECT_EQ(feld.ZusText(), QStringLiteral("»Name«"));
    EXPECT_FALSE(feld.ZusTextOben());
    // The field stores just the characters of the reference. Letting go of the field and showing
    // it again makes the editor work out protection and underline anew from the marks, here for
    // positions 0 to 5.
    zusatz.SetInfos(nullptr);
    zusatz.SetInfos(&feld);
    EXPECT_TRUE(zusatz.Content->REText->IsProtected(0) && zusatz.Content->REText->IsUnderline(5));
    // The add-on editor has no record tool bar, so this pointer is null, unlike in the content
    // frames. Shared code has to check it before use.
    EXPECT_FALSE(zusatz.Content->TBSerDruck2);
}

} // namespace

} // namespace BarcodeFramesTest
