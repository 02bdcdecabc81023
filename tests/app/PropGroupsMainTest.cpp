// The docked property panel over every field kind in the main window: a layout with one field of
// each kind in label 1 of a sheet of two, opened from its file with the panel expanded. A click on a field's
// ink shows its groups; a value typed into the first group changes the ink where the field lies,
// is one undo step, undone and redone; closed groups travel in the layout file; the edited
// fields print in label 1.
#include "DrawnFieldSupport.h"
#include "MetafileBytes.h"
#include "document/QorDocument.h"
#include "text/GraphicFontSupport.h"

#include "controls/BitmapGrid.h"
#include "foundation/widgets/DataComboBox.h"
#include "controls/PromptEdit.h"
#include "controls/MyRichEdit.h"
#include "document/FeldGrafik.h"
#include "fields/FeldBild.h"
#include "fields/FeldForm.h"
#include "fields/FeldGrafikText.h"
#include "fields/FeldLinie.h"
#include "fields/FeldMengenText.h"
#include "fields/FeldPassepartout.h"
#include "fields/FeldRahmen.h"
#include "fields/FeldShape.h"
#include "fields/ui/Frame_Bild.h"
#include "fields/ui/Frame_ObjForm.h"
#include "fields/ui/Frame_ObjGrafik.h"
#include "fields/ui/Frame_ObjLinie.h"
#include "fields/ui/Frame_ObjRahmen.h"
#include "fields/ui/Frame_ObjShape.h"
#include "properties/Frame_ObjGrafikText.h"
#include "properties/Frame_ObjMengentext.h"
#include "properties/Frame_PPAussenInnen.h"
#include "properties/Frame_RahmenLinien.h"
#include "foundation/widgets/PelPanel.h"
#include "text/GraphicFonts.h"
#include "graphics/FontInfo.h"

#include "document/EditHelper.h"
#include "document/FeldFlaeche.h"
#include "document/FeldGruppe.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "platform/print/SystemPrinters.h"
#include "properties/EigenschaftFra.h"
#include "properties/EigenschaftenFra.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_Rahmen3.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Qor_Eigenschaften.h"
#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "barcodes/ui/Qor_Frame_Obj2DBarcode.h"
#include "barcodes/ui/Qor_Frame_ObjStrichcode.h"
#include "document/FeldText.h"
#include "fills/LineStuff.h"
#include "document/FeldVarText.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "nutrition/ui/Qor_Frame_NWKSpalten.h"
#include "nutrition/ui/Qor_Frame_NWKTonnen.h"
#include "properties/Frame_ObjText.h"
#include "properties/Qor_Frame_ObjVarText.h"
#include "properties/RESDText.h"
#include "properties/SDContentEdit.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/Qor_FeldTabelle.h"
#include "tables/ui/Qor_Frame_CLP_GHS.h"
#include "tables/ui/Qor_Frame_Tabelle.h"
#include "controls/MyFormTextEdit.h"
#include "controls/MyTabCtrls.h"
#include "text/MyFormText.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <functional>
#include <vector>

namespace PropGroupsMainTest {

namespace {

// Two labels of half an A4 page: room for a cell of every kind in label 1.
bool SheetA4Halves(const TEtikettenBlatt& B)
{
    // Lengths are in tenths of a millimetre, so 2100 is the full 210 mm width of A4; one column
    // and two rows then put two labels on top of each other. The height is not compared.
    return B.FEtikett1->FSpalten == 1 && B.FEtikett1->FReihen == 2 && B.FEtikett1->FBreite == 2100;
}

// A pixel that is not paper.
bool Inked(QRgb C)
{
    // qGray weighs red, green and blue as 11:16:5 over 32. Pure red gives 87 and counts as ink; a
    // grey of exactly 215 does not, nor does pure yellow, which comes to 215 as well. Test fields
    // therefore need darker colours than that.
    return qGray(C) < 215;
}

// What the test expects of one group box. The rows of a kind stand in the order of the boxes from
// top to bottom, because they are compared index by index.
struct TGroupRow
{
    // Held as UTF-8 and decoded with fromUtf8 for the comparison, since several captions have
    // umlauts.
    const char* Caption;
    // The state expected at the first click after the fixture layout is opened, before a group is
    // opened or closed by hand.
    bool Open;
};

// Declared ahead because Make in the row below takes the fixture by reference, while the fixture
// itself takes a list of these rows.
class TPropsMainFixture;

// One field kind: how the fixture layout holds it, the groups a click shows, and one value of its
// first group typed in (its frame is given) with the undo text that records it.
struct TKindRow
{
    // Goes into the failure trace and into the name of the panel's screenshot, so it has to be
    // usable in a file name.
    const char* Name;
    // The key by which FeldOf finds the field again after the layout is reopened. A table must not
    // hold two rows of the same kind, or both would lead to the same field.
    TFeldType Kind;
    // Places the field in Cell (sheet tenths of a millimetre) of label 1.
    std::function<void(TPropsMainFixture& T, const TGPRectF& Cell)> Make;
    // Has to be complete: the number of shown boxes is compared with the number of entries before
    // the entries themselves.
    std::vector<TGroupRow> Groups;
    // Must record exactly one undo step and must not return before it is recorded, because the
    // caller compares the undo count straight away. An ASSERT in here leaves just this function,
    // so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    std::function<void(QWidget* Frame, TFeldBasis* Feld)> Edit;
    const char* UndoText;
};

// Types Text into an input and confirms it with Return.
void Enter(TCustomInput* Input, const QString& Text)
{
    // The keys need the focus in the inner edit, and selecting all makes the typed text replace
    // the old value instead of adding to it.
    Input->Edit()->setFocus();
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
    QApplication::processEvents();
}

// The next item of a combo box, chosen with the keyboard.
void NextItem(QComboBox* Box)
{
    // Down on a closed combo box moves the current index by one without opening the list. On the
    // last item nothing would change, so the edited field must not start with the last item
    // chosen.
    Box->setFocus();
    QTest::keyClick(Box, Qt::Key_Down);
    QApplication::processEvents();
}

// Waits for the step a frame's typing timer reports.
void WaitForStep(int32_t Steps)
{
    // The loop ends as soon as the count is above Steps, for example at 5 when Steps is 4, or
    // after three seconds. Running out of time is not reported here; the caller's check of the
    // undo count catches it. Steps has to be read before the input is sent.
    QDeadlineTimer Ende(3000);
    while (GetUndoRedo()->UndoCount() <= Steps && !Ende.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Clicks the first cell of the grid's top row whose value is not Now.
void PickOther(TBitmapGrid* Grid, intptr_t Now)
{
    // Looks along the top row only, from left to right, and stops at the first differing value, so
    // the click is sure to ask for a change.
    for (int32_t Col = 0; Col < Grid->ColCount(); ++Col)
        if (Grid->GetData(Col, Grid->TopRow()) != Now) {
            // The cell rectangle is used as viewport coordinates, which is why the click goes to
            // the viewport and not to the grid widget. A cell from 40 to 80 is clicked at 60.
            const TRect R = Grid->CellRect(Col, Grid->TopRow());
            QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {},
                              QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2));
            return;
        }
    // Reached when each cell in the row holds Now, or when there are no columns. The failure is
    // not fatal, so the test runs on to its check of the undo count.
    ADD_FAILURE() << "no other value in the grid's top row";
}

// Types Text at the end of an editor whose frame reports typing after a pause, and waits for it.
void TypeAtEnd(QWidget* Editor, const QString& Text)
{
    // Read before the first key, so that a step reported while the text is still being typed is
    // counted too.
    const int32_t Steps = GetUndoRedo()->UndoCount();
    Editor->setFocus();
    // Ctrl+End puts the cursor behind the last character whatever its place was, so Text extends
    // what is there: "Hallo" and "WWW" give "HalloWWW".
    QTest::keyClick(Editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(Editor, Text);
    WaitForStep(Steps);
}

// The field's written record, used as its fingerprint: two states of a field count as the same
// when these bytes are equal, which also covers properties that do not show on the canvas.
QByteArray FieldBytes(TFeldBasis* Feld)
{
    return WrittenBytes([&](TWriter& W) { Feld->_Write(&W); });
}

// Starts the program, builds the layout from a table of rows and offers the means to find, click
// and compare fields. A test calls OpenFixtureLayout first; FeldOf, Boxes and View work on the
// running program and need it open.
class TPropsMainFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
public:
    // Asks the layout on each call and keeps no pointer, so it stays right when the program is
    // stopped and started again.
    TLayoutBereich* Etikett() const { return GetLayout()->GetLayoutEtikett1(); }

    // A field of kind T in Cell, made as the canvas makes it.
    template <class T> T* Add(const TGPRectF& Cell)
    {
        // The position goes in through the constructor and the size is set afterwards; the field
        // is complete before it joins the active layer. The area's page has to be a TLayoutSeite,
        // as the cast's result is used directly.
        TLayoutBereich* Bereich = Etikett();
        auto* F = new T(Bereich, nullptr, Cell.X, Cell.Y);
        F->SetWidth(Cell.Width);
        F->SetHeight(Cell.Height);
        dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(F);
        return F;
    }

    // A file in the layout folder.
    QString WriteFile(const QString& Name, const QByteArray& Bytes) const
    {
        // WriteOnly empties an existing file of the same name. The name is appended to
        // LayoutFolder as it stands, so the folder must end with a slash. F is closed when the
        // function returns, so the bytes are on disk before a caller loads the path.
        QFile F(LayoutFolder + Name);
        F.open(QIODevice::WriteOnly);
        F.write(Bytes);
        return F.fileName();
    }

    // Two areas in Cell, grouped.
    void AddGruppe(const TGPRectF& Cell)
    {
        // The two areas fill the cell with a gap of 8 between them. In a cell 404 wide, W is 198,
        // the second area begins at 206 and ends at 404, right at the cell's edge.
        const float W = Cell.Width / 2 - 4;
        auto* A = Add<TFeldFlaeche>({Cell.X, Cell.Y, W, Cell.Height});
        auto* B = Add<TFeldFlaeche>({Cell.X + W + 8, Cell.Y, W, Cell.Height});
        // Both areas are passed to the main window before the group action is triggered, the first
        // with true as its second argument and the second with false.
        Main()->ChangeFeld(A, true, true, false);
        Main()->ChangeFeld(B, false, true, false);
        Main()->AcGruppeGruppiert->trigger();
        QApplication::processEvents();
    }

protected:
    // Used for the first start and for reopening a saved file; each start gets a printer list of
    // its own.
    void StartWith(const QStringList& Params)
    {
        Start(Params, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_TRUE(Main()->isVisible());
    }

    // Gives each test the same window size and zoom, on which the pixel counts depend. Call it
    // after each start, because it acts on the main window now open.
    void ShowLabel()
    {
        Main()->resize(1800, 1100);
        Main()->MIZoomClick(100);
        QApplication::processEvents();
        // The action toggles, so it is triggered only when it is on; without the check a grid that
        // was off would be switched on, and positions could snap to it.
        if (Main()->AcGitterEinfangen->isChecked())
            Main()->AcGitterEinfangen->trigger();
    }

    // The cell of the table's row No in label 1: five columns of four rows.
    TGPRectF Cell(size_t No) const
    {
        // Column is No % 5 and row is No / 5 in whole numbers: No 13 lies in column 3 of row 2.
        // The 8 taken off each side leave 16 between neighbours. Valid numbers are 0 to 19; 20
        // would fall below the label.
        const TGPRectF L = Etikett()->PaintRect();
        const float W = L.Width / 5, H = L.Height / 4;
        return {L.X + float(No % 5) * W + 8, L.Y + float(No / 5) * H + 8, W - 16, H - 16};
    }

    // The fixture layout, saved and opened again, the panel expanded.
    void OpenFixtureLayout(const std::vector<TKindRow>& Rows)
    {
        // The options are written before the start, so that the program finds them when it comes
        // up.
        WriteOptions(false, false);
        StartWith({});
        ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
        // The index in the table is the cell number, so the order of the rows decides where each
        // field lies.
        for (size_t I = 0; I < Rows.size(); ++I)
            Rows[I].Make(*this, Cell(I));
        SaveAs(Datei);
        ASSERT_TRUE(QFileInfo(Datei).isFile());
        // When the environment variable names a folder, the saved layout is copied there too, with
        // the number of rows in its name: 19 rows give arten-19.kvl. QFile::copy does not replace
        // an existing file, so an older copy stays.
        if (const QByteArray Grabs = qgetenv("QOR_ROAD_GRABS"); !Grabs.isEmpty())
            QFile::copy(Datei, QString::fromLocal8Bit(Grabs) + QStringLiteral("/arten-%1.kvl").arg(Rows.size()));
        // From here on the tests work on fields read from the file and not on those just made.
        // Field pointers from before this point must not be used afterwards.
        Stop();
        StartWith({"-file=" + Datei});
        ASSERT_TRUE(Main()->FStartOpened);
        ShowLabel();
        Panel()->Expand();
        QApplication::processEvents();
        ASSERT_FALSE(Panel()->Collapsed());
    }

    // Fetched through Instance() at each use, so no pointer to the panel outlives a restart.
    static TFraEigenschaften* Panel() { return TFraEigenschaften::Instance(); }

    // The field of the kind; the fixture layout holds one of each (the group's areas lie inside it).
    static TFeldBasis* FeldOf(TFeldType Kind)
    {
        // The group's two areas are ftFlaeche, like the single area of kFlaeche; asking for a
        // field without a group keeps them from being taken for it. The result is null when the
        // kind is missing.
        for (int32_t I = 0; I < GetFelder()->GetCount(); ++I)
            if (TFeldBasis* F = GetFelder()->GetItems(I); F->FeldType() == Kind && !F->Gruppe())
                return F;
        return nullptr;
    }

    // The panel's shown group boxes from top to bottom.
    static std::vector<TFraEigenschaft*> Boxes()
    {
        std::vector<TFraEigenschaft*> Shown;
        // Children that are not group boxes are passed over. isHidden asks for the box's own
        // state, so a box does not drop out because a window above it is not on screen.
        for (QObject* O : Panel()->GroupParent()->children())
            if (auto* B = dynamic_cast<TFraEigenschaft*>(O); B && !B->isHidden())
                Shown.push_back(B);
        // children() does not follow the position on screen, so the boxes are put in order by
        // their y. They share one parent, which makes the values comparable. Pending layout events
        // have to be processed before the call.
        std::sort(Shown.begin(), Shown.end(), [](auto* A, auto* B) { return A->y() < B->y(); });
        return Shown;
    }

    // The canvas where the field lies.
    QImage View(const TGPRectF& R)
    {
        // Repaints and lets the events run first, so that the picture shows the field's present
        // state and not the one before an edit or undo.
        Canvas()->update();
        QApplication::processEvents();
        // Six pixels are cut from each side, which leaves out marks drawn right at the field's
        // border. A field from pixel 100 to 300 is cut to 106 to 294; QRect counts both corners,
        // so the picture is 189 wide.
        const QPoint A = Pixel(int32_t(R.X), int32_t(R.Y)) + QPoint(6, 6);
        const QPoint B = Pixel(int32_t(R.X + R.Width), int32_t(R.Y + R.Height)) - QPoint(6, 6);
        return Canvas()->grab().toImage().copy(QRect(A, B)).convertToFormat(QImage::Format_RGB32);
    }

    // Counts the pixels whose brightness differs by more than 40: 200 against 160 is not counted,
    // 200 against 159 is. Small differences in smoothed edges drop out this way. A change of
    // colour at equal brightness is not seen either.
    static int32_t Differing(const QImage& A, const QImage& B)
    {
        // Only the part common to both pictures is compared, so a difference in size alone adds
        // nothing.
        int32_t N = 0;
        for (int Y = 0; Y < std::min(A.height(), B.height()); ++Y)
            for (int X = 0; X < std::min(A.width(), B.width()); ++X)
                N += std::abs(qGray(A.pixel(X, Y)) - qGray(B.pixel(X, Y))) > 40;
        return N;
    }

    // Every list's entries with their flags, one line each.
    static QStringList Flags(const TPropGroupStates& States)
    {
        // An open group A and a closed group B become the line "A+ B- ". As text the states can be
        // compared with ==, and a failure shows which group differs. The order of lists and
        // entries counts.
        QStringList Lines;
        for (const auto& List : States) {
            QString Line;
            for (const TPropGroupState& S : List)
                Line += S.Name + (S.Open ? "+ " : "- ");
            Lines << Line;
        }
        return Lines;
    }

    // A copy of the values: it keeps the old place when the field is moved or replaced, so
    // pictures before and after an edit show the same part of the canvas.
    static TGPRectF RectOf(const TFeldBasis* F) { return {F->PosX(), F->PosY(), F->Width(), F->Height()}; }

    // Full path of the fixture layout, used for saving it and for the start parameter that opens
    // it again.
    QString Datei;

    // The base runs first because the path is made from its LayoutFolder.
    void SetUp() override
    {
        TDrawnFieldFixture::SetUp();
        Datei = LayoutFolder + "Arten.kvl";
    }
};

// ---- the kinds

const TKindRow kGruppe{"Gruppe",
                       ftGruppe,
                       [](TPropsMainFixture& T, const TGPRectF& C) { T.AddGruppe(C); },
                       {{"Lage + Größe", true}, {"Einrastpunkt", true}},
                       [](QWidget* Frame, TFeldBasis*) {
                           // The cast is a check too: the first box has to hold the position
                           // frame, otherwise the edit ends here with a fatal failure. The other
                           // kinds check their frames in the same way.
                           auto* F = dynamic_cast<TFraLageGroesse*>(Frame);
                           ASSERT_NE(F, nullptr);
                           // Shows the new value with one decimal and a decimal comma, as it is
                           // typed in a German program: 12.5 becomes "16,5". Adding to the present
                           // value makes sure that it changes.
                           Enter(F->FIPosX, QString::number(F->FIPosX->Value() + 4.0, 'f', 1).replace('.', ','));
                       },
                       "(Lage geändert)"};

const TKindRow kFlaeche{"Flaeche",
                        ftFlaeche,
                        // A broad outline, seen inside the field when it is switched on.
                        [](TPropsMainFixture& T, const TGPRectF& C) {
                            // View cuts six pixels from each edge, so a thin outline would be lost
                            // there and switching it on would not be seen as a change.
                            T.Add<TFeldFlaeche>(C)->OuterFill()->SetLineWidth(60);
                        },
                        {{"Rahmen + Füllung", true},
                         {"Objektschatten", false},
                         {"Lage + Größe", false},
                         {"Einrastpunkt", false}},
                        [](QWidget* Frame, TFeldBasis*) {
                            auto* F = dynamic_cast<TFraRahmenFuellung*>(Frame);
                            ASSERT_NE(F, nullptr);
                            // The point near the left edge lies on the box's tick mark. Without a
                            // point QTest clicks the middle of the widget, which may lie beside
                            // the label, where a check box does not react.
                            QTest::mouseClick(F->FraRahmen()->CPRahmen()->CheckBox(), Qt::LeftButton, {},
                                              QPoint(6, 8));
                        },
                        "(Rahmen geändert)"};

const TKindRow kBild{"Bild",
                     ftBild,
                     [](TPropsMainFixture& T, const TGPRectF& C) {
                         // A plain blue picture. Its grey value is (20*11 + 20*16 + 220*5) / 32 =
                         // 51, far below the limit of Inked, so the whole picture can be clicked
                         // as ink.
                         const QString Png =
                             T.WriteFile("bild.png", GraphicFontSupport::SolidPng(30, 20, qRgb(20, 20, 220)));
                         T.Add<TFeldBild>(C)->LoadFromFile(Png);
                     },
                     {{"Bild / Bild-Vignette", true},
                      {"Bildausrichtung", true},
                      {"Bildschatten", false},
                      {"Lage + Größe", false},
                      {"Einrastpunkt", false}},
                     [](QWidget* Frame, TFeldBasis*) {
                         auto* F = dynamic_cast<TFraBild*>(Frame);
                         ASSERT_NE(F, nullptr);
                         // This frame reports its step after a delay, so the count is kept before
                         // the click and the wait follows it.
                         const int32_t Steps = GetUndoRedo()->UndoCount();
                         QTest::mouseClick(F->CBVignette, Qt::LeftButton);
                         WaitForStep(Steps);
                     },
                     "(Bild / Bild-Vignette geändert)"};

// The keyboard test uses this row alone and relies on its edit changing FormTyp.
const TKindRow kForm{"Form",
                     ftForm,
                     [](TPropsMainFixture& T, const TGPRectF& C) { T.Add<TFeldForm>(C); },
                     {{"Art der Form", true},
                      {"Text", true},
                      {"Textformatierung", false},
                      {"Schrifteffekte", false},
                      {"Schrift", false},
                      {"Rahmen + Füllung", false},
                      {"Formschatten", false},
                      {"Lage + Größe", false},
                      {"Einrastpunkt", false}},
                     [](QWidget* Frame, TFeldBasis*) {
                         auto* F = dynamic_cast<TFraObjForm*>(Frame);
                         ASSERT_NE(F, nullptr);
                         // The next type in the list has to look different from the one a new
                         // field starts with, as the canvas is compared afterwards.
                         NextItem(F->CBFormType);
                     },
                     "(Form geändert)"};

const TKindRow kLinie{"Linie",
                      ftLinie,
                      [](TPropsMainFixture& T, const TGPRectF& C) { T.Add<TFeldLinie>(C); },
                      {{"Art + Muster der Linie", true}, {"Lage + Größe", false}, {"Einrastpunkt", false}},
                      [](QWidget* Frame, TFeldBasis*) {
                          auto* F = dynamic_cast<TFraObjLinie*>(Frame);
                          ASSERT_NE(F, nullptr);
                          // A thicker line is enough of a change: the line's own pixels are the
                          // ink that View compares.
                          Enter(F->FIDicke, QStringLiteral("4"));
                      },
                      "(Linienart geändert)"};

const TKindRow kGrafik{"Grafik",
                       ftGrafik,
                       [](TPropsMainFixture& T, const TGPRectF& C) {
                           // WriteFile returns the full path, so the file is written first and
                           // then loaded in the same statement.
                           T.Add<TFeldGrafik>(C)->LoadFromFile(T.WriteFile("quadrat.emf", RedSquareEmf()));
                       },
                       {{"Grafik", true},
                        {"Rahmen + Füllung", false},
                        {"Objektschatten", false},
                        {"Lage + Größe", false},
                        {"Einrastpunkt", false}},
                       [](QWidget* Frame, TFeldBasis*) {
                           auto* F = dynamic_cast<TFraObjGrafik*>(Frame);
                           ASSERT_NE(F, nullptr);
                           // As with the check boxes, the click is aimed at the left end of the
                           // radio button, where its mark is drawn.
                           QTest::mouseClick(F->RBStretch, Qt::LeftButton, {}, QPoint(8, 10));
                       },
                       "(Grafik geändert)"};

const TKindRow kRahmen{"Rahmen",
                       ftDynRahmen,
                       [](TPropsMainFixture& T, const TGPRectF& C) { T.Add<TFeldRahmen>(C); },
                       {{"Rahmen", true}, {"Innere Füllung", false}, {"Lage + Größe", false}, {"Einrastpunkt", false}},
                       [](QWidget* Frame, TFeldBasis*) {
                           auto* F = dynamic_cast<TFraObjRahmen*>(Frame);
                           ASSERT_NE(F, nullptr);
                           // The combo box belongs to a frame nested in the field's frame, so the
                           // cast checks the outer one and the inner one is reached through it.
                           NextItem(F->FraRahmenLinien->CBRahmenTyp);
                       },
                       "(Rahmenart geändert)"};

const TKindRow kMengenText{"MengenText",
                           ftMengenText,
                           [](TPropsMainFixture& T, const TGPRectF& C) { T.Add<TFeldMengenText>(C); },
                           {{"Text", true},
                            {"Rahmen + Füllung", false},
                            {"Objektschatten", false},
                            {"Lage + Größe", false},
                            {"Einrastpunkt", false}},
                           [](QWidget* Frame, TFeldBasis*) {
                               auto* F = dynamic_cast<TFraObjMengentext*>(Frame);
                               ASSERT_NE(F, nullptr);
                               // Text editors report their step after a pause in typing, so
                               // TypeAtEnd is used here and not Enter. The wide letters bring
                               // clearly more changed pixels than the test asks for.
                               TypeAtEnd(F->REText, QStringLiteral("WWW"));
                           },
                           "(Text geändert)"};

const TKindRow kShape{"Shape",
                      ftShape,
                      [](TPropsMainFixture& T, const TGPRectF& C) { T.Add<TFeldShape>(C); },
                      {{"Umriss der äußeren Form", true},
                       {"Text", true},
                       {"Schrift", false},
                       {"Textformatierung", false},
                       {"Schrifteffekte", false},
                       {"Rahmen + Füllung", false},
                       {"Formschatten", false},
                       {"Lage + Größe", false},
                       {"Einrastpunkt", false}},
                      [](QWidget* Frame, TFeldBasis* Feld) {
                          auto* F = dynamic_cast<TFraObjShape*>(Frame);
                          ASSERT_NE(F, nullptr);
                          // The field itself tells which form is set, and the grid is searched for
                          // a different one. The static cast holds because the field was found by
                          // ftShape.
                          PickOther(F->BGOuterForm(), static_cast<TFeldShape*>(Feld)->OuterForm());
                      },
                      "(Shapeform geändert)"};

const TKindRow kGrafikText{"GrafikText",
                           ftGrafikText,
                           [](TPropsMainFixture& T, const TGPRectF& C) {
                               // The order matters: the font file has to be written and the font
                               // list reset before FindFont can look up "Probe". The text uses
                               // just the letters A and B, and so does the edit, which turns it
                               // into "ABBA".
                               auto Font = GraphicFontSupport::MakeFont(GraphicFontSupport::RedABlueB());
                               GraphicFontSupport::WriteFontFile(GraphicFontsFolder(), "Probe", *Font);
                               ResetGraphicFonts();
                               auto* F = T.Add<TFeldGrafikText>(C);
                               F->SetGraphicFont(GraphicsFontsPool().FindFont("Probe"));
                               F->SetFontSize(60);
                               F->SetText(QStringLiteral("AB"));
                           },
                           {{"Text / Grafikschrift", true},
                            {"Textformatierung", false},
                            {"Tanzende Zeichen", false},
                            {"Rahmen + Füllung", false},
                            {"Objektschatten", false},
                            {"Lage + Größe", false},
                            {"Einrastpunkt", false}},
                           [](QWidget* Frame, TFeldBasis*) {
                               auto* F = dynamic_cast<TFraObjGrafikText*>(Frame);
                               ASSERT_NE(F, nullptr);
                               TypeAtEnd(F->MText, QStringLiteral("BA"));
                           },
                           "(Grafiktext geändert)"};

const TKindRow kPassepartout{"Passepartout",
                             ftPassepartout,
                             [](TPropsMainFixture& T, const TGPRectF& C) { T.Add<TFeldPassepartout>(C); },
                             {{"Äußere Form", true},
                              {"Innere Form", false},
                              {"Rand", false},
                              {"Füllung des inneren Bereiches", false},
                              {"Objektschatten", false},
                              {"Lage + Größe", false},
                              {"Einrastpunkt", false}},
                             [](QWidget* Frame, TFeldBasis*) {
                                 auto* F = dynamic_cast<TFraPPAussen*>(Frame);
                                 ASSERT_NE(F, nullptr);
                                 // Here the present value comes from the grid's selected cell and
                                 // not from the field, as it does for the shape.
                                 PickOther(F->BGFormUmriss, F->BGFormUmriss->GetData(F->BGFormUmriss->Col(),
                                                                                     F->BGFormUmriss->Row()));
                             },
                             "(Äußere Form geändert)"};

// The basic kinds.
std::vector<TKindRow> BasicRows()
{
    // These rows take cells 0 to 10, with the group in cell 0. A change of order moves the fields
    // in the label.
    return {kGruppe, kBild,   kFlaeche,    kForm,  kLinie,     kGrafik,
            kRahmen, kMengenText, kShape, kGrafikText, kPassepartout};
}

// ---- the program's kinds

const TKindRow kText{"Text",
                     ftText,
                     [](TPropsMainFixture& T, const TGPRectF& C) {
                         // The text is set after Add, when the field already has its size and lies
                         // in the layer.
                         T.Add<TFeldText>(C)->SetText(QStringLiteral("Hallo"));
                     },
                     {{"Angezeigte Informationen", true},
                      {"Textformatierung", false},
                      {"Schrifteffekte", false},
                      {"Schrift", false},
                      {"Rahmen + Füllung", false},
                      {"Objektschatten", false},
                      {"Lage + Größe", false},
                      {"Einrastpunkt", false}},
                     [](QWidget* Frame, TFeldBasis*) {
                         auto* F = dynamic_cast<TFraObjText*>(Frame);
                         ASSERT_NE(F, nullptr);
                         TypeAtEnd(F->MmFixText(), QStringLiteral("WWW"));
                     },
                     "(Angezeigte Infos geändert)"};

const TKindRow kVarText{"VarText",
                        ftVarText,
                        [](TPropsMainFixture& T, const TGPRectF& C) {
                            // The text goes to the field's inner VarText object, together with its
                            // alignment.
                            T.Add<TFeldVarText>(C)->VarText()->SetText(QStringLiteral("Hallo"), btjustLeft);
                        },
                        {{"Angezeigte Informationen", true},
                         {"Schrift", false},
                         {"Rahmen + Füllung", false},
                         {"Objektschatten", false},
                         {"Lage + Größe", false},
                         {"Einrastpunkt", false}},
                        // The text editor wants a data source; the vertical alignment does not.
                        [](QWidget* Frame, TFeldBasis*) {
                            auto* F = dynamic_cast<TFraObjVarText*>(Frame);
                            ASSERT_NE(F, nullptr);
                            // The frame of the short text must have room for it to move up or
                            // down; the cell is much higher than the one line, so the next
                            // alignment shows on the canvas.
                            NextItem(F->CBVertAusrichtung);
                        },
                        "(Angezeigte Infos geändert)"};

const TKindRow kTabelle{"Tabelle",
                        ftTabelle,
                        [](TPropsMainFixture& T, const TGPRectF& C) {
                            // The loops fill columns 0 and 1 after a single AddSpalte, so a new
                            // table has to bring its first column with it. Z * 2 + S numbers the
                            // cells in reading order: W0 and W1 in the first row, W2 and W3 in the
                            // second.
                            auto* F = T.Add<TQor_FeldTabelle>(C);
                            F->AddSpalte();
                            F->SetAnzZeilen(2);
                            for (int32_t S = 0; S < 2; ++S) {
                                F->GetSpalte(S)->SetTitel(QStringLiteral("Sp %1").arg(S + 1));
                                for (int32_t Z = 0; Z < 2; ++Z)
                                    F->SetZelle(S, Z, QStringLiteral("W%1").arg(Z * 2 + S));
                            }
                            F->SetInhEffekt(ieRahmen);
                        },
                        {{"Allgemeine Angaben", true},
                         {"Spalten", false},
                         {"Spaltenköpfe", false},
                         {"Inhalte", false},
                         {"Zellen", false},
                         {"Zwischenräume", false},
                         {"Gitterlinien", false},
                         {"Schrift", false},
                         {"Rahmen + Füllung", false},
                         {"Tabellenschatten", false},
                         {"Lage + Größe", false},
                         {"Einrastpunkt", false}},
                        [](QWidget* Frame, TFeldBasis*) {
                            auto* F = dynamic_cast<TFraObjTabelle*>(Frame);
                            ASSERT_NE(F, nullptr);
                            // A larger vertical distance shifts the rows, which the comparison of
                            // pictures picks up.
                            Enter(F->FIVertFeldAbst, QStringLiteral("6"));
                        },
                        "(Allgemeine Angaben geändert)"};

const TKindRow kStrichcode{"Strichcode",
                           ftStrichCode,
                           [](TPropsMainFixture& T, const TGPRectF& C) {
                               // The code type is set before the text. Capital letters and digits
                               // belong to character set B, so both the first text and the edited
                               // "ABC12XY" can be encoded.
                               auto* F = T.Add<TFeldStrichcode>(C);
                               F->SetBarcodeType(bt128B);
                               F->SetText(QStringLiteral("ABC12"));
                           },
                           {{"Strichcode-Angaben", true},
                            {"Code-Zusatz", false},
                            {"Schrift", false},
                            {"Lage + Größe", false},
                            {"Einrastpunkt", false}},
                           [](QWidget* Frame, TFeldBasis*) {
                               auto* F = dynamic_cast<TFraObjStrichcode*>(Frame);
                               ASSERT_NE(F, nullptr);
                               // The editor sits in a content frame inside the field's frame. Two
                               // more characters make a different pattern of bars.
                               TypeAtEnd(F->Content->REText, QStringLiteral("XY"));
                           },
                           "(Strichcode-Angaben geändert)"};

const TKindRow k2DBarcode{"2DBarcode",
                          ft2DBarcode,
                          [](TPropsMainFixture& T, const TGPRectF& C) {
                              // As with the bar code, the type comes before the text.
                              auto* F = T.Add<TFeld2DBarcode>(C);
                              F->SetBarcodeType(btQRCode);
                              F->SetText(QStringLiteral("Hallo"));
                          },
                          {{"2D-Code-Angaben", true},
                           {"2D-Code-Optionen", true},
                           {"Klartext-Schrift", false},
                           {"Lage + Größe", false},
                           {"Einrastpunkt", false}},
                          [](QWidget* Frame, TFeldBasis*) {
                              auto* F = dynamic_cast<TFraObj2DBarcode*>(Frame);
                              ASSERT_NE(F, nullptr);
                              // The leading space is part of the input: the text becomes "Hallo
                              // Welt", and with it the pattern of the code changes.
                              TypeAtEnd(F->Content->REText, QStringLiteral(" Welt"));
                          },
                          "(2D-Code-Angaben geändert)"};

const TKindRow kCLPGHS{"CLP_GHS",
                       ftCLP_GHS,
                       [](TPropsMainFixture& T, const TGPRectF& C) {
                           auto* F = T.Add<TFeldCLP_GHS>(C);
                           // The type is set directly, before the two symbols are selected; the
                           // edit later moves it on by one in the combo box.
                           F->FTyp = cgtEinfach;
                           F->SelectSymbol(GHSSymbole->FindSymbol(2));
                           F->SelectSymbol(GHSSymbole->FindSymbol(7));
                       },
                       {{"Grundeinstellungen", true},
                        {"Piktogramme", false},
                        {"Piktogrammgröße", false},
                        {"Texte", false},
                        {"H- und P-Sätze", false},
                        {"Objektschatten", false},
                        {"Lage + Größe", false},
                        {"Einrastpunkt", false}},
                       [](QWidget* Frame, TFeldBasis*) {
                           auto* F = dynamic_cast<TFraObjCLP_GHS*>(Frame);
                           ASSERT_NE(F, nullptr);
                           NextItem(F->CBTyp);
                       },
                       "(Grundeinstellungen geändert)"};

// The nutrition kinds show the layout's master data.
void FillNutritionData()
{
    // Amounts per 100, kept in the shared NWKInfos and not in the field. Both nutrition rows call
    // this; the second call sets the same values again, so either row also works alone. Each kind
    // listed must be in AngabenListe, because FindArt's result is used directly.
    const std::pair<TNWKAngabenArt, double> Mengen[] = {
        {nwkEnergie, 1500}, {nwkFett, 12}, {nwkFettGesFS, 4}, {nwkKohlenhydrate, 50},
        {nwkZucker, 20},    {nwkEiweiss, 8}, {nwkSalz, 1.2}};
    for (const auto& [Art, Menge] : Mengen)
        NWKInfos->AngabenListe().FindArt(Art)->SetMenge100(Menge);
}

const TKindRow kNWKTabelle{"NWKTabelle",
                           ftNWKTabelle,
                           [](TPropsMainFixture& T, const TGPRectF& C) {
                               // The data is filled in before the field is made. The height covers
                               // this cell, the gap of 16 between two rows and the cell below: for
                               // a cell 350 high that is 350 + 16 + 350 = 716.
                               FillNutritionData();
                               // the cell below stays free: room for the whole table in a 6 pt font
                               auto* F = T.Add<TFeldNWKTabelle>(TGPRectF{C.X, C.Y, C.Width, 2 * C.Height + 16});
                               F->FontInfo()->SetSize(6);
                               F->FontInfo()->UpdateFamily();
                           },
                           {{"Spalten", true},
                            {"Zeilen", false},
                            {"Kopfzeile", false},
                            {"Überschrift", false},
                            {"Hinweise", false},
                            {"Tabelle", false},
                            {"Umrahmung", false},
                            {"Vitamine + Mineralstoffe", false},
                            {"V/M Spalten", false},
                            {"V/M Zeilen", false},
                            {"V/M Kopfzeile", false},
                            {"Sprachen", false},
                            {"Schrift", false},
                            {"Rahmen + Füllung", false},
                            {"Tabellenschatten", false},
                            {"Lage + Größe", false},
                            {"Einrastpunkt", false}},
                           [](QWidget* Frame, TFeldBasis*) {
                               // The text column always shows; the column per 100 g is switched off.
                               auto* F = dynamic_cast<TFraNWKSpalten*>(Frame);
                               // Tabs count from 0, so tab 1 is the second one. The two checks
                               // before the last click matter: on the first tab, or with the box
                               // disabled, the click would change nothing and the failure would
                               // show up much later as a missing undo step.
                               ASSERT_NE(F, nullptr);
                               QTest::mouseClick(F->TCSpalten, Qt::LeftButton, {}, F->TCSpalten->TabRect(1).center());
                               ASSERT_EQ(F->TCSpalten->TabIndex(), 1);
                               ASSERT_TRUE(F->CBAnzeigen->isEnabled());
                               QTest::mouseClick(F->CBAnzeigen, Qt::LeftButton, {}, QPoint(6, 8));
                           },
                           "(NW-Tabelle: Spalten geändert)"};

const TKindRow kNWKTonne{"NWKTonne",
                         ftNWKTonnen,
                         [](TPropsMainFixture& T, const TGPRectF& C) {
                             // Fills the same shared data as the table does, so that this row does
                             // not depend on the table being in the layout.
                             FillNutritionData();
                             T.Add<TFeldNWKTonne>(C);
                         },
                         {{"Tönnchen", true},
                          {"Inhalte", true},
                          {"Zusätzliche Texte", false},
                          {"Äußerer Rahmen", false},
                          {"Umrahmung", false},
                          {"Schrift", false},
                          {"Objektschatten", false},
                          {"Lage + Größe", false},
                          {"Einrastpunkt", false}},
                         [](QWidget* Frame, TFeldBasis*) {
                             auto* F = dynamic_cast<TFraNWKTonnen*>(Frame);
                             ASSERT_NE(F, nullptr);
                             NextItem(F->CBDarstArt);
                         },
                         "(NW-Tönnchen: Darstellung geändert)"};

// The program's kinds.
std::vector<TKindRow> ProgramRows()
{
    // the nutrition table in the last column, above the free cell
    return {kText, kVarText, kTabelle, kNWKTabelle, kStrichcode, k2DBarcode, kCLPGHS, kNWKTonne};
}

// Gives 11 + 8 = 19 rows for 20 cells. The nutrition table is number 14, in column 4 of row 2, and
// reaches into cell 19 below it. A further kind would be laid into that cell, so it needs another
// place or a finer division of the label.
std::vector<TKindRow> Rows()
{
    std::vector<TKindRow> All = BasicRows();
    // The temporary list lives until the loop ends, so its rows can be moved out instead of
    // copied.
    for (TKindRow& R : ProgramRows())
        All.push_back(std::move(R));
    return All;
}

// One pass over all kinds in one running program. Each kind is undone and redone, so it stays
// edited, and the print at the end shows the edited fields. The undo steps pile up from kind to
// kind, which is why the count is read anew for each.
TEST_F(TPropsMainFixture, EveryKindShowsItsGroupsAndRecordsOneValueTypedIntoTheFirst)
{
    const std::vector<TKindRow> Table = Rows();
    ASSERT_NO_FATAL_FAILURE(OpenFixtureLayout(Table));
    for (const TKindRow& Row : Table) {
        SCOPED_TRACE(Row.Name);
        TFeldBasis* Feld = FeldOf(Row.Kind);
        ASSERT_NE(Feld, nullptr);
        // Undo and redo may put another object in the field's place, so after them the field is
        // looked up by its ID and the pointer Feld is no longer used.
        const int32_t ID = Feld->ID();
        // Clicking on ink and not in the middle matters for frames and outlines, whose middle can
        // be empty. More than 50 inked pixels also show that the field was drawn at all.
        const std::vector<QPoint> Ink = InkOf(Feld, Inked);
        ASSERT_GT(Ink.size(), 50u);
        ASSERT_TRUE(ClickOnInkSelects(Feld, Ink));
        QApplication::processEvents();

        // The picture is taken before the checks, so a failing kind leaves one behind. The number
        // of boxes is a fatal check because the loop uses the same index for both lists.
        const std::vector<TFraEigenschaft*> Shown = Boxes();
        Grab(Main(), QStringLiteral("panel-") + QLatin1String(Row.Name));
        ASSERT_EQ(Shown.size(), Row.Groups.size());
        for (size_t I = 0; I < Shown.size(); ++I) {
            EXPECT_EQ(Shown[I]->Caption(), QString::fromUtf8(Row.Groups[I].Caption)) << I;
            EXPECT_EQ(Shown[I]->IsOpen(), Row.Groups[I].Open) << I;
        }

        // Place, picture and record are all taken after the click, so the field is selected in the
        // pictures before and after, and the difference comes from the edit.
        const TGPRectF Where = RectOf(Feld);
        const QImage Before = View(Where);
        const QByteArray Record = FieldBytes(Feld);
        const int32_t Steps = GetUndoRedo()->UndoCount();
        ASSERT_NO_FATAL_FAILURE(Row.Edit(Shown.front()->Frame(), Feld));
        ASSERT_EQ(GetUndoRedo()->UndoCount(), Steps + 1);
        // The step just added has the old count as its index: with 5 steps before, the new one is
        // item 5.
        EXPECT_EQ(GetUndoRedo()->UndoItem(Steps)->FText, QString::fromUtf8(Row.UndoText));
        EXPECT_TRUE(TQorDocument::Current().Geaendert());
        // More than 20 clearly changed pixels are asked for, so that a few stray ones do not pass
        // for a visible change.
        EXPECT_GT(Differing(Before, View(Where)), 20);
        const QByteArray Edited = FieldBytes(GetFelder()->Find(ID));

        // The record has to return byte for byte, while the picture may differ in up to 4 pixels.
        Main()->AcEditUndo->trigger();
        QApplication::processEvents();
        ASSERT_NE(GetFelder()->Find(ID), nullptr);
        EXPECT_EQ(FieldBytes(GetFelder()->Find(ID)), Record);
        EXPECT_LE(Differing(Before, View(Where)), 4);
        // Redo has to give the edited record again, and it leaves the field edited for the print
        // below.
        Main()->AcEditRedo->trigger();
        QApplication::processEvents();
        ASSERT_NE(GetFelder()->Find(ID), nullptr);
        EXPECT_EQ(FieldBytes(GetFelder()->Find(ID)), Edited);
    }

    // The edited fields print in label 1.
    const QString Pdf = Root + "arten.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    // Field positions are used as pixel positions on the page, so the raster must have one pixel
    // per tenth of a millimetre, 2100 across an A4 page, and label 1 must start at the corner of
    // the sheet.
    const QImage Page = Rasterise(Pdf, Root + "arten");
    ASSERT_FALSE(Page.isNull());
    for (const TKindRow& Row : Table) {
        SCOPED_TRACE(Row.Name);
        const TFeldBasis* Feld = FeldOf(Row.Kind);
        ASSERT_NE(Feld, nullptr);
        int32_t Dark = 0;
        // Leaves 4 pixels at each edge out of the count. valid() skips points outside the page,
        // which pixel() must not be asked for.
        for (int Y = int(Feld->PosY()) + 4; Y < int(Feld->PosY() + Feld->Height()) - 4; ++Y)
            for (int X = int(Feld->PosX()) + 4; X < int(Feld->PosX() + Feld->Width()) - 4; ++X)
                Dark += Page.valid(X, Y) && Inked(Page.pixel(X, Y));
        EXPECT_GT(Dark, 50);
    }
}

// Closes the first group of each kind, saves, opens the file again, and compares flags, boxes and
// finally the bytes of a second save.
TEST_F(TPropsMainFixture, ClosedGroupsComeBackWithTheLayoutInTheSameBytes)
{
    const std::vector<TKindRow> Table = Rows();
    ASSERT_NO_FATAL_FAILURE(OpenFixtureLayout(Table));
    // the panel's flags are the program's: the tests after this one find them open again
    struct TOpenAgain
    {
        // Holds its own copy of the states from before the clicks. The destructor puts them back
        // at the end of the test, also when a fatal check leaves it early.
        TPropGroupStates States;
        ~TOpenAgain() { FieldProps().ApplyGroupStates(States); }
    } OpenAgain{FieldProps().GroupStates()};
    for (const TKindRow& Row : Table) {
        SCOPED_TRACE(Row.Name);
        TFeldBasis* Feld = FeldOf(Row.Kind);
        ASSERT_NE(Feld, nullptr);
        ASSERT_TRUE(ClickOnInkSelects(Feld, InkOf(Feld, Inked)));
        QApplication::processEvents();
        const std::vector<TFraEigenschaft*> Shown = Boxes();
        ASSERT_FALSE(Shown.empty());
        // The flags are kept per kind. kText and kVarText both begin with "Angezeigte
        // Informationen"; the group is closed for the first and must still be open when the second
        // has its turn.
        ASSERT_TRUE(Shown.front()->IsOpen());
        QTest::mouseClick(Shown.front()->BtnOpenClose, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(Shown.front()->IsOpen());
    }
    // Taken as text before the restart, so it does not change with the program's states.
    const QStringList Closed = Flags(FieldProps().GroupStates());
    const QString Erste = LayoutFolder + "Geschlossen.kvl";
    SaveAs(Erste);
    Stop();

    StartWith({"-file=" + Erste});
    ASSERT_TRUE(Main()->FStartOpened);
    // Compares the lists of all kinds at once, before a field is clicked; the loop below then
    // checks that the boxes follow these flags.
    EXPECT_EQ(Flags(FieldProps().GroupStates()), Closed);
    ShowLabel();
    Panel()->Expand();
    QApplication::processEvents();
    for (const TKindRow& Row : Table) {
        SCOPED_TRACE(Row.Name);
        TFeldBasis* Feld = FeldOf(Row.Kind);
        ASSERT_NE(Feld, nullptr);
        ASSERT_TRUE(ClickOnInkSelects(Feld, InkOf(Feld, Inked)));
        QApplication::processEvents();
        const std::vector<TFraEigenschaft*> Shown = Boxes();
        ASSERT_EQ(Shown.size(), Row.Groups.size());
        EXPECT_FALSE(Shown.front()->IsOpen());
        // Starts at 1 because the first group is the one that was closed; the others must still be
        // as the table gives them.
        for (size_t I = 1; I < Shown.size(); ++I)
            EXPECT_EQ(Shown[I]->IsOpen(), Row.Groups[I].Open) << I;
    }
    // Between opening and this save, fields were only selected, so selecting and showing groups
    // must not alter what is written.
    const QString Zweite = LayoutFolder + "Wieder.kvl";
    SaveAs(Zweite);
    QFile A(Erste), B(Zweite);
    ASSERT_TRUE(A.open(QIODevice::ReadOnly));
    ASSERT_TRUE(B.open(QIODevice::ReadOnly));
    // The comparison stands inside EXPECT_TRUE, so a failure does not print both files in full.
    EXPECT_TRUE(A.readAll() == B.readAll());
}

// A table hides the position frame's text-distance row; every kind shown after it shows the row
// again, with its own caption.
TEST_F(TPropsMainFixture, TheTextDistanceRowComesBackAfterATable)
{
    const std::vector<TKindRow> Table = {kTabelle, kGruppe, kFlaeche, kRahmen, kText, kStrichcode};
    ASSERT_NO_FATAL_FAILURE(OpenFixtureLayout(Table));
    // Searches the boxes anew at each call, because the panel changes with the selection. The cast
    // of nullptr is needed: both returns must have the same type for the lambda's return type to
    // be deduced.
    const auto Lage = [] {
        for (TFraEigenschaft* Box : Boxes())
            if (auto* F = dynamic_cast<TFraLageGroesse*>(Box->Frame()))
                return F;
        return static_cast<TFraLageGroesse*>(nullptr);
    };
    TFeldBasis* Tabelle = FeldOf(ftTabelle);
    ASSERT_NE(Tabelle, nullptr);
    // Collected once and used for each click on the table, which works because this test does not
    // edit or move a field.
    const std::vector<QPoint> TabelleInk = InkOf(Tabelle, Inked);
    for (const TKindRow& Row : Table) {
        if (Row.Kind == ftTabelle)
            continue;
        SCOPED_TRACE(Row.Name);
        // The table is selected again before each kind, so that each one is shown directly after
        // it and not after another kind that has already brought the row back.
        ASSERT_TRUE(ClickOnInkSelects(Tabelle, TabelleInk));
        QApplication::processEvents();
        ASSERT_NE(Lage(), nullptr);
        // isHidden is asked and not isVisible: the position group is closed for most of these
        // kinds, and inside a closed group the row would not be visible either way.
        EXPECT_TRUE(Lage()->PnAbstand->isHidden());
        TFeldBasis* Feld = FeldOf(Row.Kind);
        ASSERT_NE(Feld, nullptr);
        ASSERT_TRUE(ClickOnInkSelects(Feld, InkOf(Feld, Inked)));
        QApplication::processEvents();
        ASSERT_NE(Lage(), nullptr);
        EXPECT_FALSE(Lage()->PnAbstand->isHidden());
        // The frame field has a caption of its own for the same row, so a caption left over from
        // the kind before would be noticed.
        EXPECT_EQ(Lage()->LbAbstand->text(), Row.Kind == ftDynRahmen ? QStringLiteral("Abstand des Rahmens zum Rand:")
                                                                     : QStringLiteral("Abstand des Textes zum Rand:"));
    }
}

// Moved with the keyboard, then changed in the panel: undoing the panel change leaves the field
// where the keys moved it.
TEST_F(TPropsMainFixture, AKeyboardMoveIsTheBaseOfTheNextPanelChange)
{
    // A layout with one field, in cell 0, so there is nothing to the right of it that the moves
    // could reach.
    ASSERT_NO_FATAL_FAILURE(OpenFixtureLayout({kForm}));
    auto* Feld = dynamic_cast<TFeldForm*>(FeldOf(ftForm));
    ASSERT_NE(Feld, nullptr);
    ASSERT_TRUE(ClickOnInkSelects(Feld, InkOf(Feld, Inked)));
    QApplication::processEvents();
    const float X = Feld->PosX();
    const TFormTyp Form = Feld->FormTyp();
    // The arrow keys go to the canvas, so it needs the focus, which the panel may have taken.
    // Control is let go after the last key, before the position is read.
    Canvas()->setFocus();
    for (int I = 0; I < 3; ++I)
        QTest::keyClick(Canvas(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyRelease(Canvas(), Qt::Key_Control);
    QApplication::processEvents();
    const float Moved = Feld->PosX();
    // Without a real move the last check would hold even if undo took the field back to its first
    // place.
    ASSERT_GT(Moved, X);

    const std::vector<TFraEigenschaft*> Shown = Boxes();
    ASSERT_FALSE(Shown.empty());
    ASSERT_NO_FATAL_FAILURE(kForm.Edit(Shown.front()->Frame(), Feld));
    // Makes sure that the panel change took place; otherwise the undo below would take back the
    // move instead.
    ASSERT_NE(Feld->FormTyp(), Form);
    // One undo has to take back the form and nothing else. If the panel's step had been based on
    // the field as it was when clicked, the position would jump back to X.
    Main()->AcEditUndo->trigger();
    QApplication::processEvents();
    // Looked up again because undo may have replaced the object.
    auto* Wieder = dynamic_cast<TFeldForm*>(FeldOf(ftForm));
    ASSERT_NE(Wieder, nullptr);
    EXPECT_EQ(Wieder->FormTyp(), Form);
    EXPECT_FLOAT_EQ(Wieder->PosX(), Moved);
}

} // namespace

} // namespace PropGroupsMainTest
