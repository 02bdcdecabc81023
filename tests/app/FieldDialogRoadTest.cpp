// Picture, graphic, line and form fields edited through their dialogs in the main window: drawn on the
// canvas, confirmed, found in the design view and selected there, changed through a double click,
// undone and redone, saved and reopened, printed.
#include "DrawnFieldSupport.h"
#include "MetafileBytes.h"

#include "controls/MyTabCtrls.h"
#include "document/FeldGrafik.h"
#include "document/UndoRedo.h"
#include "fields/FeldBild.h"
#include "fields/FeldForm.h"
#include "fields/FeldLinie.h"
#include "fields/ui/FeldBildDlg.h"
#include "fields/ui/FeldFormDlg.h"
#include "fields/ui/FeldGrafikDlg.h"
#include "fields/ui/FeldLinieDlg.h"
#include "fields/ui/Frame_Bild.h"
#include "fields/ui/Frame_ObjForm.h"
#include "fields/ui/Frame_ObjGrafik.h"
#include "fields/ui/Frame_ObjLinie.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "pictures/ui/FraBFOriginal.h"
#include "platform/print/SystemPrinters.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_PolygonInfos.h"
#include "properties/Frame_Text.h"
#include "controls/PromptEdit.h"

#include <QtCore/QLocale>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>

namespace FieldDialogRoadTest {

using namespace DrawnFieldSupport;

namespace {

// Strong red only: (220, 20, 20) passes, but the same red mixed half with white, about (238, 138,
// 138), fails because green and blue reach 110.
bool IsRed(QRgb C)
{
    return qRed(C) > 150 && qGreen(C) < 110 && qBlue(C) < 110;
}

// Green decides between this and IsRed: above 150 here, below 110 there. No pixel passes both, and
// an orange with green between those bounds passes neither.
bool IsYellow(QRgb C)
{
    return qRed(C) > 150 && qGreen(C) > 150 && qBlue(C) < 110;
}

// A saturated colour: neither the paper, nor the grey grid, nor the black selection marks.
bool IsVivid(QRgb C)
{
    // The spread between the strongest and weakest channel is 0 for any pure grey, black or white
    // and 200 for (20, 20, 220). A pale (255, 200, 200) gives 55 and does not count.
    return std::max({qRed(C), qGreen(C), qBlue(C)}) - std::min({qRed(C), qGreen(C), qBlue(C)}) >= 80;
}

// The negation as a function of its own, so that it can be handed to Runs to count gaps.
bool IsDull(QRgb C)
{
    return !IsVivid(C);
}

// Leaves 19 levels of tolerance per channel below 255. The print check uses the negation as its
// test for ink.
bool IsWhite(QRgb C)
{
    return qRed(C) > 235 && qGreen(C) > 235 && qBlue(C) > 235;
}

// Bounds the brightest channel, so a dark but coloured pixel such as (0, 0, 120) is not taken for
// text.
bool IsBlack(QRgb C)
{
    return std::max({qRed(C), qGreen(C), qBlue(C)}) < 70;
}

// Whether a pixel within R pixels of At passes Test.
bool Near(const QImage& Shown, const QPoint& At, int R, const std::function<bool(QRgb)>& Test)
{
    // Searches a square of 2R+1 pixels a side, 49 pixels for R = 3. Positions outside the image
    // are skipped, so a point far off the picture gives false.
    for (int y = At.y() - R; y <= At.y() + R; ++y)
        for (int x = At.x() - R; x <= At.x() + R; ++x)
            if (Shown.rect().contains(x, y) && Test(Shown.pixel(x, y)))
                return true;
    return false;
}

// Types Text into an input and confirms it with Return.
void Enter(TCustomInput* Input, const QString& Text)
{
    Input->Edit()->setFocus();
    // Selecting the old content makes the first key replace it; otherwise the new digits would be
    // added to those already there.
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

// The colour runs along one canvas row from X1 to X2: how often Test changes from false to true.
int Runs(const QImage& Shown, int Y, int X1, int X2, const std::function<bool(QRgb)>& Test)
{
    // Starting from false counts a run already under way at X1: the row T T F T gives 2. A result
    // of 0 proves that no pixel in the range passes. X2 is excluded and both ends are clamped to
    // the image, but Y is not, so it must be a valid row.
    int runs = 0;
    bool before = false;
    for (int x = std::max(X1, 0); x < std::min(X2, Shown.width()); ++x) {
        const bool now = Test(Shown.pixel(x, Y));
        runs += now && !before ? 1 : 0;
        before = now;
    }
    return runs;
}

// Drives the field dialogs without a modal loop: a test sets Script, then draws or double-clicks,
// and the hook installed in SetUp runs Script on the dialog that opens. Afterwards the test reads
// Opened and the field.
class FieldDialogRoad : public TDrawnFieldFixture
{
protected:
    void SetUp() override
    {
        TDrawnFieldFixture::SetUp();
        WriteOptions(false, false);
        StartMain({});
        OldRun = TFeldDlgBasis::RunModal;
        // Script has to leave the dialog hidden. One that is still visible afterwards, for
        // instance because an ASSERT ended Script early, gets mrDlgNo, whatever result it had
        // before. Without a Script the dialog is declined in the same way.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Opened << Form->objectName();
            Form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Form));
            if (Script)
                Script(Form);
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    void TearDown() override
    {
        // These hooks are static or global and would outlive the test, with captures pointing at
        // its finished fixture and locals. They are reset before the base class tears down the
        // rest.
        TFeldDlgBasis::RunModal = OldRun;
        TDlgBildQuelle::RunModal = nullptr;
        SetBildDateiWahl({});
        SetGrafikDateiWahl({});
        TDrawnFieldFixture::TearDown();
    }

    // Used for the first start and for reopening. Without arguments it lays out an empty sheet to
    // draw on; with a file argument the sheet has to come from that file, so none is requested.
    void StartMain(const QStringList& Args)
    {
        Start(Args, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_TRUE(Main()->isVisible());
        if (Args.isEmpty()) {
            ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
        }
    }

    QImage Shown()
    {
        // The repaint is requested and processed first, so that the grab follows the latest
        // change.
        Canvas()->update();
        QApplication::processEvents();
        return Canvas()->grab().toImage();
    }
    // Grabs the whole canvas again on each call, so the result is current. To test many pixels of
    // one state, take a single Shown() image instead.
    QRgb At(int32_t X, int32_t Y) { return Shown().pixel(Pixel(X, Y)); }

    // Opens the field's dialog with a double click in its middle.
    void DoubleClick(TFeldBasis* Feld)
    {
        // The middle is worked out in the field's own units and then converted to a canvas pixel.
        const QPoint middle =
            Pixel(int32_t(Feld->PosX() + Feld->Width() / 2), int32_t(Feld->PosY() + Feld->Height() / 2));
        Mouse(QEvent::MouseButtonDblClick, middle, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, middle, Qt::NoButton);
    }

    // The rest of each road: the change is one "geändert" step after the "neu" one; undo gives the
    // first record and view back, redo the change; saved and reopened the same; printed in label 1.
    void UndoRedoSaveReopenPrint(const QString& Name, int32_t Steps, const QByteArray& First,
                                 const QByteArray& Changed, const std::function<bool()>& ShowsChange)
    {
        // Steps is the undo count before the field was drawn, which makes it the zero-based index
        // of the "neu" step. With Steps = 0, items 0 and 1 are "neu" and "geändert", and the count
        // is 2.
        TUndoRedo* undo = GetUndoRedo();
        ASSERT_EQ(undo->UndoCount(), Steps + 2);
        EXPECT_EQ(undo->UndoItem(Steps)->FText, QStringLiteral("neu"));
        EXPECT_EQ(undo->UndoItem(Steps + 1)->FText, QStringLiteral("geändert"));
        Grab(Shown(), QStringLiteral("road-") + Name + QStringLiteral("-changed"));
        // ShowsChange is asked three times, with true, false and true expected, so it must look at
        // the canvas anew on each call and must not hold for the first version of the field.
        EXPECT_TRUE(ShowsChange());
        // Takes back the change alone. The field itself remains, as its "neu" step is still in
        // place.
        Main()->AcEditUndo->trigger();
        QApplication::processEvents();
        EXPECT_EQ(FieldSection(), First);
        EXPECT_FALSE(ShowsChange());
        Main()->AcEditRedo->trigger();
        QApplication::processEvents();
        EXPECT_EQ(FieldSection(), Changed);
        EXPECT_TRUE(ShowsChange());

        // Name becomes part of the layout, PDF and picture file names, so it has to be valid in a
        // file name and different for each road.
        const QString datei = LayoutFolder + Name + ".kvl";
        SaveAs(datei);
        ASSERT_TRUE(QFileInfo(datei).isFile());
        const QString pdf = Root + Name + ".pdf";
        ASSERT_TRUE(PrintToPdf(pdf));
        const QImage page = Rasterise(pdf, Root + Name, false);
        ASSERT_FALSE(page.isNull());
        Grab(page, QStringLiteral("road-") + Name + QStringLiteral("-page"));
        const auto coloured = [](QRgb C) { return !IsWhite(C); };
        // Ink in more than 100 pixel columns of the first label and in none of the second shows
        // that the field is printed once and does not spill over.
        EXPECT_GT(InkColumns(page, LabelRect(0), coloured), 100);
        EXPECT_EQ(InkColumns(page, LabelRect(1), coloured), 0);
        // From here on a new main window is running. ShowsChange is not called again, because its
        // captures were taken from the window now stopped; the reopened layout is judged by its
        // field section alone, compared byte for byte.
        Stop();
        StartMain({"-file=" + datei});
        ASSERT_TRUE(Main()->FStartOpened);
        EXPECT_EQ(FieldSection(), Changed);
    }

    // Object names of the field dialogs in the order they opened. Tests clear it before the double
    // click, so that the second check sees that dialog alone.
    QStringList Opened;
    // Called inside the dialog hook. An ASSERT in it leaves just the Script, not the test, so the
    // test checks the field again afterwards.
    std::function<void(TFeldDlgBasis*)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;
};

TEST_F(FieldDialogRoad, PictureFieldWithVignette)
{
    const QString png = LayoutFolder + "zweifarbig.png";
    {
        // Columns 0 to 14 are red and 15 to 29 blue, so a sample left of the middle must be red.
        QImage image(30, 20, QImage::Format_RGB32);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                image.setPixel(x, y, x < 15 ? qRgb(220, 20, 20) : qRgb(20, 20, 220));
        ASSERT_TRUE(image.save(png, "PNG"));
    }
    SetBildDateiWahl([png](QString&, const QString&, const QString&, QString& FileName) {
        FileName = png;
        return true;
    });
    bool sourceFirst = false;
    // The source dialog does not pass through the fixture's hook. An empty Opened at this moment
    // therefore proves that it came before the field dialog.
    TDlgBildQuelle::RunModal = [&](TDlgBildQuelle* D) {
        sourceFirst = Opened.isEmpty();
        // The click asks for a file, which the chooser function set above answers with the PNG.
        D->FFraBFOriginal->BtnBQDatei->click();
        D->BtnUebernehmenClick();
        return D->ModalResult();
    };
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldBild*>(Form);
        ASSERT_NE(F, nullptr);
        QTest::mouseClick(F->FraBild->CBVignette, Qt::LeftButton, {}, QPoint(8, F->FraBild->CBVignette->height() / 2));
        // Ticking the box has to enable the panel first; choosing a vignette shape in a disabled
        // panel would prove nothing.
        ASSERT_TRUE(F->FraBild->PnVignette->Enabled());
        TDataComboBox* verlauf = F->FraBild->CBVerlauf;
        verlauf->SetItemIndex(verlauf->Items().IndexOf(QStringLiteral("Kreis")));
        // Qt sends activated for a user's choice, not for an index set by code, so the test emits
        // it to have the dialog react.
        Q_EMIT verlauf->activated(verlauf->ItemIndex());
        Grab(F, QStringLiteral("dialog-bild"));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    // Taken before drawing, as UndoRedoSaveReopenPrint expects the count without the new field.
    const int32_t steps = GetUndoRedo()->UndoCount();
    Main()->AcFelderBild->trigger();
    Drag(50, 50, 650, 320);
    auto* feld = dynamic_cast<TFeldBild*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(feld, nullptr);
    EXPECT_TRUE(sourceFirst);
    EXPECT_EQ(Opened, QStringList{"DlgFeldBild"});
    ASSERT_TRUE(feld->HasImage());
    Grab(Shown(), QStringLiteral("road-bild-view"));
    // the picture, 405 x 270 in the middle, fades from its colours in the middle to white at its edge
    const int32_t cy = int32_t(feld->PosY() + feld->Height() / 2);
    // 202 is half of the 405 width, rounded down. With the field from 50 to 650 the middle is 350
    // and the picture starts at 148, so the samples at 248 and 152 both lie in its red half, which
    // ends at 350.
    const int32_t left = int32_t(feld->PosX() + feld->Width() / 2) - 202;
    const QRgb inner = At(left + 100, cy), edge = At(left + 4, cy);
    EXPECT_TRUE(IsRed(inner)) << std::hex << inner;
    // Red stays high while fading to white, so green is the channel that shows how far the fade
    // has gone.
    EXPECT_GT(qGreen(edge), qGreen(inner) + 80) << std::hex << edge;
    const std::vector<QPoint> ink = InkOf(feld, IsRed);
    ASSERT_GT(ink.size(), 100u);
    EXPECT_TRUE(ClickOnInkSelects(feld, ink));
    const QByteArray first = FieldSection();

    Opened.clear();
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldBild*>(Form);
        ASSERT_NE(F, nullptr);
        TIntInput* deckung = F->FraBild->IIDeckung;
        Enter(deckung, QStringLiteral("50"));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    DoubleClick(feld);
    EXPECT_EQ(Opened, QStringList{"DlgFeldBild"});
    const QByteArray changed = FieldSection();
    // A green value g mixed half with white becomes (g + 255) / 2. As inner passed IsRed, g is
    // below 110, so the gain is at least 72 and clears the margin of 40; after undo it falls back
    // to about 0.
    UndoRedoSaveReopenPrint(QStringLiteral("bild"), steps, first, changed, [&] {
        // half the cover: the middle is lighter
        return qGreen(At(left + 100, cy)) > qGreen(inner) + 40;
    });
}

TEST_F(FieldDialogRoad, GraphicFieldFromTheChooserThenStretched)
{
    // The dialog's clipboard button is expected to be disabled, which content left by another
    // program or test could upset.
    QGuiApplication::clipboard()->clear();
    const QString emf = LayoutFolder + "quadrat.emf";
    {
        // The enclosing block destroys the QFile, which closes it and flushes the bytes before the
        // dialog reads the file.
        QFile file(emf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(RedSquareEmf());
    }
    QString title;
    SetGrafikDateiWahl([&](const QString& Title, QString& FileName) {
        title = Title;
        FileName = emf;
        return true;
    });
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldGrafik*>(Form);
        ASSERT_NE(F, nullptr);
        EXPECT_FALSE(F->FraObjGrafik->BtnZwischenablage->isEnabled());
        EXPECT_TRUE(F->FraObjGrafik->RBScale->isChecked());
        Grab(F, QStringLiteral("dialog-grafik"));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    const int32_t steps = GetUndoRedo()->UndoCount();
    Main()->AcFelderGrafik->trigger();
    Drag(100, 60, 500, 260);
    auto* feld = dynamic_cast<TFeldGrafik*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(title, QStringLiteral("Grafik auswählen ..."));
    EXPECT_EQ(Opened, QStringList{"DlgFeldGrafik"});
    EXPECT_EQ(feld->Datei(), QStringLiteral("quadrat.emf"));
    const int32_t cy = int32_t(feld->PosY() + feld->Height() / 2);
    const int32_t cx = int32_t(feld->PosX() + feld->Width() / 2);
    // the square in the middle, the sides free
    EXPECT_TRUE(IsRed(At(cx, cy)));
    // In a field from 100 to 500 and 200 high, a square keeping its proportions spans at most 200
    // to 400, so x = 130 is blank. Stretched to the full width it covers 130, and the same point
    // later proves the change.
    EXPECT_FALSE(IsRed(At(int32_t(feld->PosX()) + 30, cy)));
    const std::vector<QPoint> ink = InkOf(feld, IsRed);
    ASSERT_GT(ink.size(), 100u);
    EXPECT_TRUE(ClickOnInkSelects(feld, ink));
    const QByteArray first = FieldSection();

    Opened.clear();
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldGrafik*>(Form);
        ASSERT_NE(F, nullptr);
        QTest::mouseClick(F->FraObjGrafik->RBStretch, Qt::LeftButton, {}, QPoint(8, 10));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    DoubleClick(feld);
    EXPECT_EQ(Opened, QStringList{"DlgFeldGrafik"});
    const QByteArray changed = FieldSection();
    UndoRedoSaveReopenPrint(QStringLiteral("grafik"), steps, first, changed, [&] {
        // Takes the position from the current field if there is one, and falls back on the field
        // drawn at the start when nothing is selected.
        TFeldBasis* f = Main()->EditHelper()->GetAktFeld() ? Main()->EditHelper()->GetAktFeld() : feld;
        return IsRed(At(int32_t(f->PosX()) + 30, cy));
    });
}

TEST_F(FieldDialogRoad, LineFieldWithOvals)
{
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldLinie*>(Form);
        ASSERT_NE(F, nullptr);
        TFraObjLinie* frame = F->FraObjLinie;
        QTest::mouseClick(frame->RBHLinie, Qt::LeftButton, {}, QPoint(8, 10));
        // Formatted with the default locale, so that the decimal separator is the one the input
        // expects, a comma or a point.
        Enter(frame->FIDicke, QLocale().toString(2.5));
        QTest::mouseClick(frame->CBMuster, Qt::LeftButton, {}, QPoint(8, 10));
        frame->CBMusterType->SetItemIndex(mtOval);
        Q_EMIT frame->CBMusterType->activated(mtOval);
        Grab(F, QStringLiteral("dialog-linie"));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    const int32_t steps = GetUndoRedo()->UndoCount();
    Main()->AcFelderLinie->trigger();
    // Start and end share one Y, so the drag has no height of its own.
    Drag(50, 175, 650, 175);
    auto* feld = dynamic_cast<TFeldLinie*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(Opened, QStringList{"DlgFeldLinie"});
    EXPECT_EQ(feld->LinienType(), ltHLinie);
    // The typed 2.5 is stored as 25, ten times the figure in the dialog.
    EXPECT_FLOAT_EQ(feld->Dicke(), 25);
    const int32_t cy = int32_t(feld->PosY() + feld->Height() / 2);
    // The row is sampled 20 units in from both ends, 70 to 630 for a field from 50 to 650, which
    // keeps the line's ends out of the counts.
    const QPoint a = Pixel(int32_t(feld->PosX()) + 20, cy), b = Pixel(int32_t(feld->PosX() + feld->Width()) - 20, cy);
    // yellow ovals with red gaps along the middle, nothing above the band
    QImage view = Shown();
    Grab(view, QStringLiteral("road-linie-view"));
    EXPECT_GE(Runs(view, a.y(), a.x(), b.x(), IsYellow), 5);
    EXPECT_GE(Runs(view, a.y(), a.x(), b.x(), IsRed), 5);
    // No dull pixel at all means that ovals and band together cover the row without a break.
    EXPECT_EQ(Runs(view, a.y(), a.x(), b.x(), IsDull), 0);
    EXPECT_FALSE(IsVivid(At(int32_t(feld->PosX() + feld->Width() / 2), int32_t(feld->PosY()) - 10)));
    const std::vector<QPoint> ink = InkOf(feld, IsRed);
    ASSERT_GT(ink.size(), 50u);
    EXPECT_TRUE(ClickOnInkSelects(feld, ink));
    const QByteArray first = FieldSection();

    Opened.clear();
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldLinie*>(Form);
        ASSERT_NE(F, nullptr);
        QTest::mouseClick(F->FraObjLinie->CBOhneHintergrund, Qt::LeftButton, {}, QPoint(8, 10));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    DoubleClick(feld);
    EXPECT_EQ(Opened, QStringList{"DlgFeldLinie"});
    const QByteArray changed = FieldSection();
    // Before the change the row is vivid throughout, which is one vivid run and no dull one, so
    // this is false after undo. Without the band both kinds alternate. Both counts use the same
    // image.
    UndoRedoSaveReopenPrint(QStringLiteral("linie"), steps, first, changed, [&] {
        // without the band: the ovals with blank gaps
        const QImage v = Shown();
        return Runs(v, a.y(), a.x(), b.x(), IsVivid) >= 4 && Runs(v, a.y(), a.x(), b.x(), IsDull) >= 4;
    });
}

TEST_F(FieldDialogRoad, FormFieldStarWithTextThenDiamond)
{
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldForm*>(Form);
        ASSERT_NE(F, nullptr);
        TDataComboBox* kind = F->FraObjForm->CBFormType;
        kind->SetItemIndex(kind->Items().IndexOf(QStringLiteral("Stern")));
        Q_EMIT kind->activated(kind->ItemIndex());
        TIntInput* ecken = F->FraObjForm->FraPolygonInfos->IIEcken;
        Enter(ecken, QStringLiteral("7"));
        F->FraText->MmText()->setFocus();
        QTest::keyClicks(F->FraText->MmText(), QStringLiteral("Hallo"));
        // Pushes the typed text through before the dialog is pictured and confirmed.
        F->FraText->FlushPendingChange();
        Grab(F, QStringLiteral("dialog-form"));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    const int32_t steps = GetUndoRedo()->UndoCount();
    Main()->AcFelderForm->trigger();
    Drag(50, 50, 650, 320);
    auto* feld = dynamic_cast<TFeldForm*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(Opened, QStringList{"DlgFeldForm"});
    EXPECT_EQ(feld->FormTyp(), ftStern);
    EXPECT_EQ(feld->RahmenForm()->FormInfos().Ecken(), 7);
    EXPECT_EQ(feld->Text(), QStringLiteral("Hallo"));
    const float cx = feld->PosX() + feld->Width() / 2, cy = feld->PosY() + feld->Height() / 2;
    // The star is measured on the circle that fits the shorter side: a field of 600 x 270 gives a
    // radius of 135.
    const float r = std::min(feld->Width(), feld->Height()) / 2;
    // the point of the circle at an angle, in degrees counter-clockwise from the right
    auto on = [&](double Angle, double Part) {
        // The sine is subtracted because Y grows downwards on the canvas, while the angles run
        // counter-clockwise.
        return Pixel(int32_t(cx + Part * r * std::cos(Angle * M_PI / 180)),
                     int32_t(cy - Part * r * std::sin(Angle * M_PI / 180)));
    };
    const auto coloured = IsVivid;
    QImage view = Shown();
    Grab(view, QStringLiteral("road-form-view"));
    // seven tips from the top, every 360/7 degrees; nothing between two of them
    for (int i = 0; i < 7; ++i) {
        // Tip 0 is at 90 degrees and tip 1 at about 141.4; the blank direction between them is
        // half a step on, at about 115.7. Sampling at 0.9 of the radius stays just inside a tip,
        // with 3 pixels of tolerance.
        const double tip = 90 + i * 360.0 / 7;
        EXPECT_TRUE(Near(view, on(tip, 0.9), 3, coloured)) << "tip " << i;
        EXPECT_FALSE(Near(view, on(tip + 180.0 / 7, 0.9), 3, coloured)) << "between tips " << i;
    }
    // the text's glyphs in the middle
    const std::vector<QPoint> glyphs = InkOf(feld, IsBlack);
    ASSERT_GT(glyphs.size(), 30u);
    // Each glyph pixel must lie less than one radius to the side of the centre. Subtracting two
    // converted points turns that radius from field units into pixels.
    for (const QPoint& p : glyphs)
        EXPECT_LT(std::abs(p.x() - Pixel(int32_t(cx), int32_t(cy)).x()), Pixel(int32_t(cx + r), 0).x() - Pixel(int32_t(cx), 0).x());
    EXPECT_TRUE(ClickOnInkSelects(feld, glyphs));
    const QByteArray first = FieldSection();

    Opened.clear();
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldForm*>(Form);
        ASSERT_NE(F, nullptr);
        TDataComboBox* kind = F->FraObjForm->CBFormType;
        kind->SetItemIndex(kind->Items().IndexOf(QStringLiteral("Raute")));
        Q_EMIT kind->activated(kind->ItemIndex());
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    DoubleClick(feld);
    EXPECT_EQ(Opened, QStringList{"DlgFeldForm"});
    const QByteArray changed = FieldSection();
    // Three quarters of the half width to the left and one quarter of the half height up add up to
    // 1, which puts the point on the diamond's edge. For 600 x 270 that is 225 across and about 34
    // up, some 228 from the centre against the star's radius of 135.
    UndoRedoSaveReopenPrint(QStringLiteral("form"), steps, first, changed, [&] {
        // the diamond's edge from the left corner to the top, far outside the star's circle
        return Near(Shown(), Pixel(int32_t(cx - 0.75f * feld->Width() / 2), int32_t(cy - 0.25f * feld->Height() / 2)),
                    3, coloured);
    });
}

} // namespace

} // namespace FieldDialogRoadTest
