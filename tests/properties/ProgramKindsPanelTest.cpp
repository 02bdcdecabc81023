// The panel's groups of the variable-text, table, barcode, 2D-code, hazard-label and nutrition
// fields: the frames shown and loaded, one step per frame event, the groups switched with the
// field's settings, serial print, data sources and range messages.
#include "PanelSupport.h"
#include "RecordingDialog.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "barcodes/ui/Qor_Frame_Barcode2DOptionen.h"
#include "barcodes/ui/Qor_Frame_BarcodeSchrift.h"
#include "barcodes/ui/Qor_Frame_BarcodeZusatz.h"
#include "barcodes/ui/Qor_Frame_Obj2DBarcode.h"
#include "barcodes/ui/Qor_Frame_ObjStrichcode.h"
#include "document/FeldVarText.h"
#include "document/QorDocument.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "nutrition/ui/Qor_Frame_NWKHinweise.h"
#include "nutrition/ui/Qor_Frame_NWKKopfzeile.h"
#include "nutrition/ui/Qor_Frame_NWKSchrift.h"
#include "nutrition/ui/Qor_Frame_NWKSpalten.h"
#include "nutrition/ui/Qor_Frame_NWKSprachen.h"
#include "nutrition/ui/Qor_Frame_NWKTabTitel.h"
#include "nutrition/ui/Qor_Frame_NWKTabelle.h"
#include "nutrition/ui/Qor_Frame_NWKTonAussen.h"
#include "nutrition/ui/Qor_Frame_NWKTonInhalte.h"
#include "nutrition/ui/Qor_Frame_NWKTonnen.h"
#include "nutrition/ui/Qor_Frame_NWKUmrahmung.h"
#include "nutrition/ui/Qor_Frame_NWKVitUndMin.h"
#include "nutrition/ui/Qor_Frame_NWKZeilen.h"
#include "nutrition/ui/Qor_Frame_NWKZusTexte.h"
#include "properties/Qor_Frame_ObjVarText.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/Qor_FeldTabelle.h"
#include "tables/ui/Qor_Frame_CLP_GHS.h"
#include "tables/ui/Qor_Frame_TabInhalte.h"
#include "tables/ui/Qor_Frame_TabSpalten.h"
#include "tables/ui/Qor_Frame_Tabelle.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <typeinfo>

namespace ProgramKindsPanelTest {

namespace {

// The name must be in the registry, as Find's result is used without a check. The result is null
// when no frame has been made yet or when it is not a T. The name is read as UTF-8 because one
// class, TFraNWKTonAußen, has a letter outside ASCII.
template <class T> T* FrameOf(const char* FrameClass)
{
    return dynamic_cast<T*>(PropertyGroups().Find(QString::fromUtf8(FrameClass))->PropFrame());
}

// Counts the resets of serial-print states.
class TCountingFelder : public TQorFelder
{
public:
    using TQorFelder::TQorFelder;
    // Just counts and does not call the base version, so the fields themselves are not reset.
    void ResetSDFelder() override { ++Resets; }
    int Resets = 0;
};

class ProgramKinds : public PanelFixture
{
protected:
    TFeldVarText Var;
    TQor_FeldTabelle Tabelle;
    TFeldStrichcode Code1;
    TFeld2DBarcode Code2;
    TFeldCLP_GHS Ghs;
    TFeldNWKTabelle Nwk;
    TFeldNWKTonne Tonne;
    TRecordingDialog Range;

    // Hides the function of the same name in PanelFixture, and the test framework calls just this
    // one. The base version must therefore be called by hand, or the graphics setup would be
    // missing.
    static void SetUpTestSuite()
    {
        PanelFixture::SetUpTestSuite();
        InitializeNWKInfos();
    }

    ProgramKinds()
    {
        // Each test starts without frames in the registry. SerialPrintMakesAndRefreshesEachFrame
        // and FramesAreMadeOncePerClass depend on it: a leftover would look like a frame already
        // made, or be counted twice.
        DropLeftoverFrames();
        // IDs 20 to 26, apart from the 1 to 4 of the base fixture, so that a step's FeldID points
        // to one field.
        int id = 20;
        for (TFeldBasis* f : Kinds()) {
            f->SetID(id++);
            f->SetBereich(&Region);
            f->SetWidth(400);
            f->SetHeight(300);
        }
        // Range messages go to the recorder, where a test can read them, and open no dialog.
        Props.MsgRangeError = &Range;
        // A kind whose plain-text font group is enabled.
        Code2.SetBarcodeType(btGS1QRCode);
    }

    // The order matters: TEventRow::Kind is an index into this list, from 0 for the variable text
    // to 6 for the nutrition icon. A new kind belongs at the end.
    std::vector<TFeldBasis*> Kinds() { return {&Var, &Tabelle, &Code1, &Code2, &Ghs, &Nwk, &Tonne}; }

    QStringList Captions() const
    {
        QStringList captions;
        for (TFraEigenschaft* box : Boxes())
            captions << box->Caption();
        return captions;
    }
    // The step of one event fired on the shown field: its text, and undoing it gives the record back.
    void ExpectOneStep(TFeldBasis& Feld, const QByteArray& Before, const char* Text)
    {
        // The caller has to clear the undo list before the event, since exactly one step is
        // expected in it. A failed assertion leaves this helper but not the calling test, which
        // goes on with its next row.
        ASSERT_EQ(Undo.UndoCount(), 1) << Text;
        const TUndoField* step = LastStep();
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->FText, QString::fromUtf8(Text));
        EXPECT_EQ(step->FeldID(), Feld.ID());
        // The step keeps the field as it was before the event; this copy is what an undo goes back
        // to.
        EXPECT_EQ(FieldBytes(*step->FFeld), Before);
        // After the event the panel's old record must equal the changed field. If it stayed
        // behind, the next step would start from an outdated state.
        EXPECT_EQ(FieldBytes(*const_cast<TFeldBasis*>(Props.OldFeld())), FieldBytes(Feld));
    }
};

TEST_F(ProgramKinds, EachKindShowsItsGroupsWithItsFramesLoaded)
{
    struct Row
    {
        TFeldBasis* Feld;
        QStringList Captions;
        std::vector<bool> Open;
        // A function and not a plain value, because the frames may be made as late as ShowProps.
        // It is called after the row's field has been shown.
        std::function<bool()> Loaded;
    };
    // The captions contain spaces, plus signs and slashes, so a bar separates them. The text is
    // read as UTF-8 for the umlauts.
    const auto split = [](const char* Text) { return QString::fromUtf8(Text).split(QLatin1Char('|')); };
    const std::vector<Row> rows = {
        {&Var,
         split("Angezeigte Informationen|Schrift|Rahmen + Füllung|Objektschatten|Lage + Größe|Einrastpunkt"),
         {true, false, false, false, false, false},
         [&] { return FrameOf<TFraObjVarText>("TFraObjVarText")->Feld() == &Var; }},
        {&Tabelle,
         split("Allgemeine Angaben|Spalten|Spaltenköpfe|Inhalte|Zellen|Zwischenräume|Gitterlinien|Schrift|"
               "Rahmen + Füllung|Tabellenschatten|Lage + Größe|Einrastpunkt"),
         {true, false, false, false, false, false, false, false, false, false, false, false},
         [&] {
             // The table hides the text distance.
             return FrameOf<TFraLageGroesse>("TFraLageGroesse")->PnAbstand->isHidden();
         }},
        {&Code1,
         split("Strichcode-Angaben|Code-Zusatz|Schrift|Lage + Größe|Einrastpunkt"),
         {true, false, false, false, false},
         [&] {
             // The frames with a Feld() accessor must be bound to this very field. The font frame
             // is fetched as a plain QWidget and is recognised by its object name instead.
             return FrameOf<TFraObjStrichcode>("TFraObjStrichcode")->Feld() == &Code1 &&
                    FrameOf<TFraBarcodeZusatz>("TFraBarcodeZusatz")->Feld() == &Code1 &&
                    FrameOf<QWidget>("TFraStrichcodeSchrift")->objectName() == "FFraStrichcodeSchrift";
         }},
        {&Code2,
         split("2D-Code-Angaben|2D-Code-Optionen|Klartext-Schrift|Lage + Größe|Einrastpunkt"),
         {true, true, false, false, false},
         [&] {
             return FrameOf<TFraObj2DBarcode>("TFraObj2DBarcode")->Feld() == &Code2 &&
                    FrameOf<TFraBarcode2DOptionen>("TFraBarcode2DOptionen")->Feld() == &Code2 &&
                    FrameOf<QWidget>("TFraBarcodeSchrift")->objectName() == "FFraBarcodeSchrift";
         }},
        {&Ghs,
         split("Grundeinstellungen|Piktogramme|Piktogrammgröße|Texte|H- und P-Sätze|Objektschatten|Lage + "
               "Größe|"
               "Einrastpunkt"),
         {true, false, false, false, false, false, false, false},
         [&] { return FrameOf<TFraObjCLP_GHS>("TFraObjCLP_GHS")->Feld() == &Ghs; }},
        {&Nwk,
         split("Spalten|Zeilen|Kopfzeile|Überschrift|Hinweise|Tabelle|Umrahmung|Vitamine + Mineralstoffe|"
               "V/M Spalten|V/M Zeilen|V/M Kopfzeile|Sprachen|Schrift|Rahmen + Füllung|Tabellenschatten|"
               "Lage + Größe|Einrastpunkt"),
         {true, false, false, false, false, false, false, false, false, false, false, false, false, false,
          false, false, false},
         [&] {
             // The table's outline frame must not carry the wording of the icon's outline frame,
             // which the row for the icon checks from the other side.
             return FrameOf<TFraNWKUmrahmung>("TFraNWKUmrahmung")->objectName() == "FFraNWKUmrahmung" &&
                    FrameOf<TFraNWKUmrahmung>("TFraNWKUmrahmung")->GBAbstaende->title() != "Abstände:";
         }},
        {&Tonne,
         split("Tönnchen|Inhalte|Zusätzliche Texte|Äußerer Rahmen|Umrahmung|Schrift|Objektschatten|Lage + "
               "Größe|"
               "Einrastpunkt"),
         {true, true, false, false, false, false, false, false, false},
         [&] {
             // The icon's own outline frame, worded for the icon.
             auto* own = FrameOf<TFraNWKTonUmrahmung>("TFraNWKTonUmrahmung");
             // FrameOf gives null when the frame is missing or of another class, so this is tested
             // before the frame is used.
             return own && own->objectName() == "FraNWKTonUmrahmung" &&
                    own->GBAbstaende->title() == "Abstände:";
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Captions.join(QLatin1Char(',')).toStdString());
        Props.ShowProps(row.Feld);
        EXPECT_EQ(Captions(), row.Captions);
        // One flag per box in the order of the captions. A missing box makes this vector shorter
        // and so fails here as well.
        std::vector<bool> open;
        for (TFraEigenschaft* box : Boxes())
            open.push_back(box->IsOpen());
        EXPECT_EQ(open, row.Open);
        EXPECT_TRUE(row.Loaded());
        // Loading the frames with a field's values must not look like an edit: after every row the
        // undo list is still empty.
        EXPECT_EQ(Undo.UndoCount(), 0);
    }
    // A text field right after the table shows the distance again.
    Props.ShowProps(&Tabelle);
    // The position frame is shared between the kinds. Checking the hidden state first proves that
    // showing the text field brought the distance back, and that it was not visible all along.
    ASSERT_TRUE(FrameOf<TFraLageGroesse>("TFraLageGroesse")->PnAbstand->isHidden());
    Props.ShowProps(&Text);
    EXPECT_FALSE(FrameOf<TFraLageGroesse>("TFraLageGroesse")->PnAbstand->isHidden());
}

TEST_F(ProgramKinds, RegistryHoldsEveryClassSortedWithItsFactory)
{
    TPropertyGroups& groups = PropertyGroups();
    // A fixed count, so adding or removing a registered class means changing this number too.
    ASSERT_EQ(groups.Count(), 62);
    // Compares each entry with the one before it. Strictly less, with case taken into account,
    // rules out two entries of the same name as well as a wrong order.
    for (int32_t i = 1; i < groups.Count(); ++i)
        EXPECT_LT(QString::compare(groups.Items(i - 1)->Name(), groups.Items(i)->Name(), Qt::CaseSensitive),
                  0);
    for (const char* name :
         {"TFraBarcodeZusatz",   "TFraBarcode2DOptionen", "TFraBarcodeSchrift", "TFraStrichcodeSchrift",
          "TFraTabGitterlinien", "TFraTabInhalte",        "TFraTabSpalten",     "TFraTabSpaltenKoepfe",
          "TFraTabZellen",       "TFraTabZwischenraeume", "TFraGHSPikGroesse",  "TFraGHSPiktogramme",
          "TFraGHSSaetze",       "TFraGHSTexte",          "TFraNWKHinweise",    "TFraNWKKopfzeile",
          "TFraNWKSchrift",      "TFraNWKSpalten",        "TFraNWKSprachen",    "TFraNWKTabelle",
          "TFraNWKTabTitel",     "TFraNWKUmrahmung",      "TFraNWKVitUndMin",   "TFraNWKZeilen",
          "TFraNWK_VMKopfzeile", "TFraNWK_VMSpalten",     "TFraNWK_VMZeilen",   "TFraNWKTonnen",
          "TFraNWKTonInhalte",   "TFraNWKTonAußen",       "TFraNWKZusTexte",    "TFraNWKTonUmrahmung",
          "TFraObj2DBarcode",    "TFraObjCLP_GHS",        "TFraObjStrichcode",  "TFraObjTabelle",
          "TFraObjText",         "TFraObjVarText"}) {
        const TPropertyGroup* group = groups.Find(QString::fromUtf8(name));
        // Stops the test here, because the next line uses the entry.
        ASSERT_NE(group, nullptr) << name;
        EXPECT_TRUE(group->HasFactory()) << name;
    }
}

TEST_F(ProgramKinds, FramesAreMadeOncePerClass)
{
    // The first round makes the frames. The second shows all kinds again and would add further
    // frames if showing a field made new ones.
    for (int round = 0; round < 2; ++round)
        for (TFeldBasis* f : Kinds())
            Props.ShowProps(f);
    for (const char* name :
         {"TFraObjTabelle", "TFraObjStrichcode", "TFraNWKVitUndMin", "TFraBarcodeSchrift"}) {
        SCOPED_TRACE(name);
        QWidget* frame = PropertyGroups().Find(QString::fromLatin1(name))->PropFrame();
        ASSERT_NE(frame, nullptr);
        int same = 0;
        // typeid compares the exact class, so a frame of a derived class does not count as its
        // base. The search covers all widgets of the program, including frames that are no longer
        // in the registry.
        for (QWidget* w : QApplication::allWidgets())
            same += typeid(*w) == typeid(*frame);
        EXPECT_EQ(same, 1);
    }
}

// The frames write the field before they fire; each row changes it the same way.
struct TEventRow
{
    const char* Name;
    int Kind; // index into Kinds()
    // Changes the field and then calls the frame's handler, as a real input would.
    std::function<void(TFeldBasis& Feld)> Fire;
    // The text expected in the undo step. AnEventWithoutAChangeRecordsNoStep leaves it empty, as
    // it expects no step.
    const char* Text;
};

// Switches the font frame between the inherited and the own font.
void ToggleFont(TFraSchrift* Frame)
{
    // Clicks the button that is not checked. Clicking the checked one would change nothing, and no
    // step would follow.
    if (Frame->RBFontDefined()->isChecked())
        Frame->RBFontParent()->click();
    else
        Frame->RBFontDefined()->click();
}

// Builds the action for a table row. The frame is looked up when the action runs and not when the
// table is built, because it may not exist before ShowProps. The name is kept as a bare pointer,
// so it has to be a string literal or live as long as the action.
template <class T> std::function<void(TFeldBasis&)> Changed(const char* FrameClass)
{
    return [FrameClass](TFeldBasis& F) {
        F.SetPosX(F.PosX() + 7); // a change the record shows
        FrameOf<T>(FrameClass)->OnChanged(nullptr);
    };
}

TEST_F(ProgramKinds, EveryFrameEventGivesOneStepWithItsText)
{
    // Kinds that share a frame class have rows of their own: TFraNWKSchrift is fired for the
    // nutrition table (5) and for the icon (6), TFraSchrift for the table (1) and the variable
    // text (0).
    const std::vector<TEventRow> rows = {
        {"add-on", 2, Changed<TFraBarcodeZusatz>("TFraBarcodeZusatz"), "(Code-Zusatz geändert)"},
        {"2D options", 3, Changed<TFraBarcode2DOptionen>("TFraBarcode2DOptionen"),
         "(2D-Code-Optionen geändert)"},
        {"grid lines", 1, Changed<TFraTabGitterlinien>("TFraTabGitterlinien"), "(Gitterlinien geändert)"},
        {"contents", 1, Changed<TFraTabInhalte>("TFraTabInhalte"), "(Inhalte geändert)"},
        {"columns", 1, Changed<TFraTabSpalten>("TFraTabSpalten"), "(Spalten geändert)"},
        {"column heads", 1, Changed<TFraTabSpaltenKoepfe>("TFraTabSpaltenKoepfe"), "(Spaltenköpfe geändert)"},
        {"cells", 1, Changed<TFraTabZellen>("TFraTabZellen"), "(Zellen geändert)"},
        {"spacing", 1, Changed<TFraTabZwischenraeume>("TFraTabZwischenraeume"), "(Zwischenräume geändert)"},
        {"table", 1, Changed<TFraObjTabelle>("TFraObjTabelle"), "(Allgemeine Angaben geändert)"},
        {"pictogram size", 4, Changed<TFraGHSPikGroesse>("TFraGHSPikGroesse"), "(Piktogrammgröße geändert)"},
        {"pictograms", 4, Changed<TFraGHSPiktogramme>("TFraGHSPiktogramme"), "(Piktogramme geändert)"},
        {"statements", 4, Changed<TFraGHSSaetze>("TFraGHSSaetze"), "(H- + P-Sätze geändert)"},
        {"texts", 4, Changed<TFraGHSTexte>("TFraGHSTexte"), "(Texte geändert)"},
        {"hazard label", 4, Changed<TFraObjCLP_GHS>("TFraObjCLP_GHS"), "(Grundeinstellungen geändert)"},
        {"notes", 5, Changed<TFraNWKHinweise>("TFraNWKHinweise"), "(NW-Tabelle: Hinweise geändert)"},
        {"header row", 5, Changed<TFraNWKKopfzeile>("TFraNWKKopfzeile"), "(NW-Tabelle: Kopfzeile geändert)"},
        {"font", 5, Changed<TFraNWKSchrift>("TFraNWKSchrift"), "(NW-Tabelle: Schrift geändert)"},
        {"icon font", 6, Changed<TFraNWKSchrift>("TFraNWKSchrift"), "(NW-Tabelle: Schrift geändert)"},
        {"columns", 5, Changed<TFraNWKSpalten>("TFraNWKSpalten"), "(NW-Tabelle: Spalten geändert)"},
        {"languages", 5, Changed<TFraNWKSprachen>("TFraNWKSprachen"), "(NW-Tabelle: Sprachen geändert)"},
        {"table shape", 5, Changed<TFraNWKTabelle>("TFraNWKTabelle"), "(NW-Tabelle: Tabelle geändert)"},
        {"title", 5, Changed<TFraNWKTabTitel>("TFraNWKTabTitel"), "(NW-Tabelle: Titel geändert)"},
        {"outline", 5, Changed<TFraNWKUmrahmung>("TFraNWKUmrahmung"), "(NW-Tabelle: Umrahmung geändert)"},
        {"vitamins", 5, Changed<TFraNWKVitUndMin>("TFraNWKVitUndMin"),
         "(NW-Tabelle: Vitamine/Mineralstoffe geändert)"},
        {"rows", 5, Changed<TFraNWKZeilen>("TFraNWKZeilen"), "(NW-Tabelle: Zeilen geändert)"},
        {"V/M header", 5, Changed<TFraNWK_VMKopfzeile>("TFraNWK_VMKopfzeile"),
         "(NW-Tabelle: V/M-Kopfzeile geändert)"},
        {"V/M columns", 5, Changed<TFraNWK_VMSpalten>("TFraNWK_VMSpalten"),
         "(NW-Tabelle: V/M-Spalten geändert)"},
        {"V/M rows", 5, Changed<TFraNWK_VMZeilen>("TFraNWK_VMZeilen"), "(NW-Tabelle: V/M-Zeilen geändert)"},
        {"icon kind", 6, Changed<TFraNWKTonnen>("TFraNWKTonnen"), "(NW-Tönnchen: Darstellung geändert)"},
        {"icon contents", 6, Changed<TFraNWKTonInhalte>("TFraNWKTonInhalte"),
         "(NW-Tönnchen: Inhalte geändert)"},
        {"icon outer frame", 6, Changed<TFraNWKTonAussen>("TFraNWKTonAußen"),
         "(NW-Tönnchen: Äußerer Rahmen geändert)"},
        {"icon texts", 6, Changed<TFraNWKZusTexte>("TFraNWKZusTexte"), "(NW-Tönnchen: Zus. Texte geändert)"},
        {"icon outline", 6, Changed<TFraNWKTonUmrahmung>("TFraNWKTonUmrahmung"),
         "(NW-Tönnchen: Umrahmung geändert)"},
        {"2D code", 3, Changed<TFraObj2DBarcode>("TFraObj2DBarcode"), "(2D-Code-Angaben geändert)"},
        {"barcode", 2, Changed<TFraObjStrichcode>("TFraObjStrichcode"), "(Strichcode-Angaben geändert)"},
        {"variable text", 0,
         [](TFeldBasis& F) {
             // This frame reports through OnTextChanged and not OnChanged, so the Changed helper
             // does not fit. The position is moved by 7 in the same way to give the record a
             // difference.
             F.SetPosX(F.PosX() + 7);
             FrameOf<TFraObjVarText>("TFraObjVarText")->OnTextChanged(nullptr);
         },
         "(Angezeigte Infos geändert)"},
        {"barcode font", 2,
         [](TFeldBasis&) { ToggleFont(FrameOf<TFraStrichcodeSchrift>("TFraStrichcodeSchrift")); },
         "(Schrift geändert)"},
        {"plain-text font", 3,
         [](TFeldBasis&) { ToggleFont(FrameOf<TFraBarcodeSchrift>("TFraBarcodeSchrift")); },
         "(Schrift geändert)"},
        {"table font", 1, [](TFeldBasis&) { ToggleFont(FrameOf<TFraSchrift>("TFraSchrift")); },
         "(Schrift geändert)"},
        {"variable-text font", 0, [](TFeldBasis&) { ToggleFont(FrameOf<TFraSchrift>("TFraSchrift")); },
         "(Schrift geändert)"},
    };
    for (const TEventRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TFeldBasis& feld = *Kinds()[row.Kind];
        Props.ShowProps(&feld);
        // Taken after ShowProps and before the event, so it holds exactly the state that the undo
        // step must keep.
        const QByteArray before = FieldBytes(feld);
        // The steps and the modified flag of earlier rows are removed, so that both checks below
        // speak for this event alone.
        Undo.Clear();
        TQorDocument::Current().SetGeaendert(false);
        row.Fire(feld);
        ExpectOneStep(feld, before, row.Text);
        EXPECT_TRUE(TQorDocument::Current().Geaendert());
        Undo.Clear();
    }
}

TEST_F(ProgramKinds, FontChoicesReachTheFieldsOwnFlag)
{
    struct Row
    {
        TFeldBasis* Feld;
        const char* Frame;
        std::function<bool()> UsesParent;
    };
    // Code1 and Code2 have font frames of their own, while the table and the variable text share
    // TFraSchrift. The last two rows therefore also check that the shared frame writes to the
    // field shown last.
    const Row rows[] = {
        {&Code1, "TFraStrichcodeSchrift", [&] { return Code1.UseParentFont(); }},
        {&Code2, "TFraBarcodeSchrift", [&] { return Code2.UseParentFont(); }},
        {&Tabelle, "TFraSchrift", [&] { return Tabelle.UseParentFont(); }},
        {&Var, "TFraSchrift", [&] { return Var.UseParentFont(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Frame);
        Props.ShowProps(row.Feld);
        // The barcode font frames are used through TFraSchrift as well, so they must stay derived
        // from it; otherwise FrameOf would return null here.
        auto* frame = FrameOf<TFraSchrift>(row.Frame);
        // Own font first, then the inherited one. Whichever the field started with, at least one
        // of the two clicks is a real switch.
        frame->RBFontDefined()->click();
        EXPECT_FALSE(row.UsesParent());
        frame->RBFontParent()->click();
        EXPECT_TRUE(row.UsesParent());
    }
}

// An input left without a new value fires its frame's event again: no step, the record stays.
TEST_F(ProgramKinds, AnEventWithoutAChangeRecordsNoStep)
{
    // The same kinds of event as in the table of EveryFrameEventGivesOneStepWithItsText, but
    // without moving the field first. The record is thus the same before and after.
    const std::vector<TEventRow> rows = {
        {"table", 1, [](TFeldBasis&) { FrameOf<TFraObjTabelle>("TFraObjTabelle")->OnChanged(nullptr); }, ""},
        {"barcode", 2, [](TFeldBasis&) { FrameOf<TFraObjStrichcode>("TFraObjStrichcode")->OnChanged(nullptr); },
         ""},
        {"hazard label", 4, [](TFeldBasis&) { FrameOf<TFraObjCLP_GHS>("TFraObjCLP_GHS")->OnChanged(nullptr); },
         ""},
        {"nutrition columns", 5,
         [](TFeldBasis&) { FrameOf<TFraNWKSpalten>("TFraNWKSpalten")->OnChanged(nullptr); }, ""},
    };
    for (const TEventRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TFeldBasis& feld = *Kinds()[row.Kind];
        Props.ShowProps(&feld);
        Undo.Clear();
        TQorDocument::Current().SetGeaendert(false);
        row.Fire(feld);
        EXPECT_EQ(Undo.UndoCount(), 0);
        // An event without a change must not mark the document as modified either.
        EXPECT_FALSE(TQorDocument::Current().Geaendert());
    }
}

TEST_F(ProgramKinds, ColumnSetChangeRebuildsTheContentsGrid)
{
    Props.ShowProps(&Tabelle);
    auto* spalten = FrameOf<TFraTabSpalten>("TFraTabSpalten");
    // Set by hand to stand for an edit of the column set. The handler must use up the flag, or the
    // next plain event would count as another change of the columns.
    spalten->FSpChanged = true;
    spalten->OnChanged(nullptr);
    EXPECT_FALSE(spalten->FSpChanged);
    // With the flag set one step is recorded, although the test itself changed nothing in the
    // table.
    EXPECT_EQ(Undo.UndoCount(), 1);
}

TEST_F(ProgramKinds, GroupsFollowTheFieldsSettings)
{
    const auto box = [](const char* Name) { return BoxOf(Name); };
    // Code-Zusatz: EAN-13 on; Code 128 off and closed; back on reopens it.
    Code1.SetBarcodeType(btEAN13);
    // The type is set before the field is shown, so this checks the state ShowProps gives the
    // group. The later changes happen while the field is shown and go through OnTypeChanged.
    Props.ShowProps(&Code1);
    EXPECT_TRUE(box("TFraBarcodeZusatz")->BoxEnabled());
    // Opened by hand, so that disabling has an open state to close and enabling has one to
    // restore.
    box("TFraBarcodeZusatz")->BtnOpenCloseClick();
    ASSERT_TRUE(box("TFraBarcodeZusatz")->IsOpen());
    Code1.SetBarcodeType(bt128B);
    FrameOf<TFraObjStrichcode>("TFraObjStrichcode")->OnTypeChanged(nullptr);
    EXPECT_FALSE(box("TFraBarcodeZusatz")->BoxEnabled());
    EXPECT_FALSE(box("TFraBarcodeZusatz")->IsOpen());
    // The first round switches the group from off to on; the other two must leave it on and open.
    for (TBarcode1DType kind : {btUPC_A, btUPC_E, btEAN13}) {
        Code1.SetBarcodeType(kind);
        FrameOf<TFraObjStrichcode>("TFraObjStrichcode")->OnTypeChanged(nullptr);
        EXPECT_TRUE(box("TFraBarcodeZusatz")->BoxEnabled());
        EXPECT_TRUE(box("TFraBarcodeZusatz")->IsOpen());
    }

    // 2D options off for the stacked kinds; plain-text font only for the GS1 kinds.
    struct Row2D
    {
        TBarcode2DType Kind;
        bool Options, Font;
    };
    // The order mixes the kinds on purpose of coverage: from btCode16k to btQRCode the options go
    // on and with btDBar14Stk off again, so both directions are tested on the same box.
    const Row2D rows2D[] = {
        {btCode16k, false, false},       {btQRCode, true, false},        {btDBar14Stk, false, false},
        {btDBar14StkOmni, false, false}, {btDBarExpanded, false, false}, {btCode49, false, false},
        {btGS1DataMatrix, true, true},   {btGS1QRCode, true, true},      {btDatamatrix, true, false}};
    Props.ShowProps(&Code2);
    for (const Row2D& row : rows2D) {
        SCOPED_TRACE(int(row.Kind));
        Code2.SetBarcodeType(row.Kind);
        // Setting the type on the field does not tell the panel. The frame's event makes it look
        // at the field again and switch the two groups.
        FrameOf<TFraObj2DBarcode>("TFraObj2DBarcode")->OnTypeChanged(nullptr);
        EXPECT_EQ(box("TFraBarcode2DOptionen")->BoxEnabled(), row.Options);
        EXPECT_EQ(box("TFraBarcodeSchrift")->BoxEnabled(), row.Font);
    }

    // Texts and statements not for the simple hazard label.
    Ghs.FTyp = cgtEinfach;
    // Tests the simple label through ShowProps; the change to cgtAufteilungB below goes through
    // the frame's event.
    Props.ShowProps(&Ghs);
    EXPECT_FALSE(box("TFraGHSTexte")->BoxEnabled());
    EXPECT_FALSE(box("TFraGHSSaetze")->BoxEnabled());
    Ghs.FTyp = cgtAufteilungB;
    FrameOf<TFraObjCLP_GHS>("TFraObjCLP_GHS")->OnTypeChanged(nullptr);
    EXPECT_TRUE(box("TFraGHSTexte")->BoxEnabled());
    EXPECT_TRUE(box("TFraGHSSaetze")->BoxEnabled());

    // The V/M groups not while vitamins and minerals sit inside the table.
    Nwk.SetVMInTab(true);
    // While the setting is on, the three V/M groups stay in the list and are merely disabled, so
    // their boxes can still be found by name.
    Props.ShowProps(&Nwk);
    for (const char* name : {"TFraNWK_VMKopfzeile", "TFraNWK_VMSpalten", "TFraNWK_VMZeilen"})
        EXPECT_FALSE(box(name)->BoxEnabled()) << name;
    Nwk.SetVMInTab(false);
    // The setting belongs to the vitamins frame, and its OnShowTab event has to update three other
    // groups.
    FrameOf<TFraNWKVitUndMin>("TFraNWKVitUndMin")->OnShowTab(nullptr);
    for (const char* name : {"TFraNWK_VMKopfzeile", "TFraNWK_VMSpalten", "TFraNWK_VMZeilen"})
        EXPECT_TRUE(box(name)->BoxEnabled()) << name;

    // No switch records a step.
    EXPECT_EQ(Undo.UndoCount(), 0);
}

TEST_F(ProgramKinds, SerialPrintMakesAndRefreshesEachFrame)
{
    TCountingFelder counting{nullptr};
    // The panel now points to a local object, so the fixture's list is put back at the end, before
    // this one is destroyed.
    Props.SetFelder(&counting);
    int raised = 0;
    Props.FOnSerTextChanged = [&] { ++raised; };
    // The text frame exists already; the other three are made all the same.
    Props.ShowProps(&Text);
    ASSERT_NE(ObjText(), nullptr);
    // The barcode frame must not exist yet. Otherwise the check after UpdateSeriendruck could not
    // tell that this call made it.
    ASSERT_EQ(FrameOf<QWidget>("TFraObjStrichcode"), nullptr);
    Props.UpdateSeriendruck();
    EXPECT_EQ(ObjText()->SerialRefreshes, 1);
    for (const char* name : {"TFraBarcodeZusatz", "TFraObjStrichcode", "TFraObjVarText"})
        EXPECT_NE(FrameOf<QWidget>(name), nullptr) << name;
    // A changed record reaches the frames while a field of another kind is shown.
    Props.ShowProps(&Flaeche);
    Props.UpdateSeriendruck();
    // One more refresh for the second call, although an area is shown and the text frame's group
    // is hidden.
    EXPECT_EQ(ObjText()->SerialRefreshes, 2);

    // The barcode's serial-print switch resets the fields' states; text kinds raise the notice.
    Props.ShowProps(&Code1);
    FrameOf<TFraObjStrichcode>("TFraObjStrichcode")->OnSDChanged(nullptr);
    // The linear barcode resets the states in the field list and raises no notice. The variable
    // text and the 2D code below do the opposite: two notices, and the resets stay at 1.
    EXPECT_EQ(counting.Resets, 1);
    EXPECT_EQ(raised, 0);
    Props.ShowProps(&Var);
    FrameOf<TFraObjVarText>("TFraObjVarText")->OnSDChanged(nullptr);
    Props.ShowProps(&Code2);
    FrameOf<TFraObj2DBarcode>("TFraObj2DBarcode")->OnSDChanged(nullptr);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(counting.Resets, 1);
    EXPECT_EQ(Undo.UndoCount(), 0);
    Props.SetFelder(&Felder);
}

TEST_F(ProgramKinds, TheTextEditorLetsGoOfAFieldNoLongerShown)
{
    // Made on the heap so that it can be deleted in the middle of the test while the panel lives
    // on.
    auto var2 = std::make_unique<TFeldVarText>();
    var2->SetID(40);
    var2->SetBereich(&Region);
    Props.ShowProps(var2.get());
    auto* frame = FrameOf<TFraObjVarText>("TFraObjVarText");
    ASSERT_EQ(frame->Feld(), var2.get());
    // Cleared, as before a layout is freed, and the field deleted.
    Props.ShowPropsClear(false, false);
    // Must be null before the field is deleted in the next line, or the frame would keep a pointer
    // to freed memory.
    EXPECT_EQ(frame->Feld(), nullptr);
    var2.reset();
    // Showing another kind after a variable text lets go as well.
    Props.ShowProps(&Var);
    Props.ShowProps(&Code1);
    EXPECT_EQ(frame->Feld(), nullptr);
    Props.ShowProps(&Var);
    // Letting go is not final: the same frame binds again as soon as a variable text is shown.
    EXPECT_EQ(frame->Feld(), &Var);
}

TEST_F(ProgramKinds, DataSourceBoxFollowsItsEntries)
{
    // No field has been shown yet, so the columns frame found below has to be there without
    // ShowProps.
    Props.UpdateQuelle();
    auto* spalten = FrameOf<TFraTabSpalten>("TFraTabSpalten");
    ASSERT_NE(spalten, nullptr);
    // Enabled as set on the controls themselves, whatever their group box shows.
    const auto enabled = [](QWidget* W) { return !W->testAttribute(Qt::WA_ForceDisabled); };
    // The same call is tested with an empty list and then with one entry, so the box and its label
    // must follow the entries in both directions.
    spalten->CBQuelle->Items().Clear();
    Props.UpdateQuelle();
    // The attribute is set when a widget is disabled itself. isEnabled would also be false because
    // of a disabled parent and could not tell the two cases apart.
    EXPECT_FALSE(enabled(spalten->CBQuelle));
    EXPECT_FALSE(enabled(spalten->LbQuelle));
    spalten->CBQuelle->Items().Add(QStringLiteral("Artikel"));
    Props.UpdateQuelle();
    EXPECT_TRUE(enabled(spalten->CBQuelle));
    EXPECT_TRUE(enabled(spalten->LbQuelle));
}

// Like Changed, this looks up the frame when it is called, after the row's field has been shown.
// Every frame class used here needs an OnRangeError() that returns its handler.
template <class T> std::function<void()> RangeOf(const char* FrameClass)
{
    return [FrameClass] {
        T* f = FrameOf<T>(FrameClass);
        // Calls the handler as the frame would for a refused 12 in a range from 0,0 to 10,0.
        f->OnRangeError()(f, "0,0", "10,0", "12");
    };
}

TEST_F(ProgramKinds, NutritionRangeErrorsShowTheMessage)
{
    const std::vector<std::pair<TFeldBasis*, std::function<void()>>> rows = {
        {&Nwk, RangeOf<TFraNWKTabelle>("TFraNWKTabelle")},
        {&Nwk, RangeOf<TFraNWKZeilen>("TFraNWKZeilen")},
        {&Nwk, RangeOf<TFraNWKUmrahmung>("TFraNWKUmrahmung")},
        {&Tonne, RangeOf<TFraNWKTonnen>("TFraNWKTonnen")},
        {&Tonne, RangeOf<TFraNWKTonUmrahmung>("TFraNWKTonUmrahmung")},
    };
    for (const auto& [feld, fire] : rows) {
        Props.ShowProps(feld);
        // All rows share one recorder, so the messages of the row before are dropped.
        Range.Calls.clear();
        fire();
        ASSERT_EQ(Range.Calls.size(), 1u);
        // The message gets the two limits; the refused value is not passed on.
        EXPECT_EQ(Range.Calls[0], (QStringList{"0,0", "10,0"}));
    }
    EXPECT_EQ(Props.RangeError("1", "2"), 1);
    EXPECT_EQ(Undo.UndoCount(), 0);
}

} // namespace

} // namespace ProgramKindsPanelTest
