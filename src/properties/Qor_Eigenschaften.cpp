/*
 * Shows and edits the properties of the program's own field kinds. Each kind has a list of
 * property groups that name frame classes; CreateGroups registers the classes, attaches the
 * factories that build the frames and fills the lists, and it has to run once before anything is
 * shown. ShowKindProps picks the show routine for a field, which creates the missing frames, loads
 * the field into them and makes its list the current one. The frames report edits through
 * callbacks bound in RegisterFactories; these work on FAktFeld, record a step through FieldChanged
 * and open or close dependent groups. Frame pointers may be null at many points, so they are
 * tested before use. The text object frame is reached solely through a set of hooks that another
 * unit fills.
 */
#include "properties/Qor_Eigenschaften.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "barcodes/ui/Qor_Frame_Barcode2DOptionen.h"
#include "barcodes/ui/Qor_Frame_BarcodeSchrift.h"
#include "barcodes/ui/Qor_Frame_BarcodeZusatz.h"
#include "barcodes/ui/Qor_Frame_Obj2DBarcode.h"
#include "barcodes/ui/Qor_Frame_ObjStrichcode.h"
#include "properties/SDContentEdit.h"
#include "document/FeldText.h"
#include "fields/ui/Frame_Bild.h"
#include "document/FeldVarText.h"
#include "document/Felder.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/Filer.h"
#include "foundation/widgets/ExtDlg.h"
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
#include "properties/EigenschaftFra.h"
#include "properties/EigenschaftenFra.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_Schrift.h"
#include "properties/Frame_TextInfos.h"
#include "properties/Qor_Frame_ObjVarText.h"
#include "tables/FeldTabelle.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/ui/Qor_Frame_CLP_GHS.h"
#include "tables/ui/Qor_Frame_TabInhalte.h"
#include "tables/ui/Qor_Frame_TabSpalten.h"
#include "tables/ui/Qor_Frame_Tabelle.h"

#include <QtWidgets/QLabel>

namespace {

// The frame classes the program adds, in the order of registration.
const char* const kQorFrameClasses[] = {
    "TFraBarcodeZusatz",   "TFraBarcode2DOptionen", "TFraBarcodeSchrift", "TFraStrichcodeSchrift",
    "TFraTabGitterlinien", "TFraTabInhalte",        "TFraTabSpalten",     "TFraTabSpaltenKoepfe",
    "TFraTabZellen",       "TFraTabZwischenraeume", "TFraGHSPikGroesse",  "TFraGHSPiktogramme",
    "TFraGHSSaetze",       "TFraGHSTexte",          "TFraNWKHinweise",    "TFraNWKKopfzeile",
    "TFraNWKSchrift",      "TFraNWKSpalten",        "TFraNWKSprachen",    "TFraNWKTabelle",
    "TFraNWKTabTitel",     "TFraNWKUmrahmung",      "TFraNWKVitUndMin",   "TFraNWKZeilen",
    "TFraNWK_VMKopfzeile", "TFraNWK_VMSpalten",     "TFraNWK_VMZeilen",   "TFraNWKTonnen",
    "TFraNWKTonInhalte",   "TFraNWKTonAußen",       "TFraNWKZusTexte",    "TFraNWKTonUmrahmung",
    "TFraObj2DBarcode",    "TFraObjCLP_GHS",        "TFraObjStrichcode",  "TFraObjTabelle",
    "TFraObjText",         "TFraObjVarText",
};

// The single store behind SetObjTextHooks and ObjTextHooks. As a local static it is built on first
// use, so the hooks can be set during program start, whatever the order in which the units are
// initialized.
TObjTextHooks& HooksRef()
{
    static TObjTextHooks hooks;
    return hooks;
}

} // namespace

// Replaces the whole set, so a hook left empty in the argument is empty afterwards. The callers
// here test the hook they need and skip the step if it is empty. Without Create there is no text
// object frame at all, so set the hooks before the frames are made.
void SetObjTextHooks(TObjTextHooks Hooks)
{
    HooksRef() = std::move(Hooks);
}

// Gives the live store and not a snapshot: a reference kept by a caller sees the hooks of a later
// SetObjTextHooks call.
const TObjTextHooks& ObjTextHooks()
{
    return HooksRef();
}

// Builds no groups. FieldProps calls CreateGroups on the finished object, and until then the lists
// of this class are null.
TQorFieldProps::TQorFieldProps() = default;

// This class's frames have to be released in this body, because its members are already gone when
// the base class's destructor runs.
TQorFieldProps::~TQorFieldProps()
{
    // Before the lists go: the boxes are bound to their entries.
    ReleaseFrames(OwnFrames());
    ReleaseOwnFrames();
}

// Lets the frames go but keeps the group lists and their factories. Once a frame is deleted its
// QPointer reads null, and the next request for it makes a new one through MakeFrame.
void TQorFieldProps::FreeFrames()
{
    ReleaseFrames(OwnFrames());
    TFieldProps::FreeFrames();
}

// Restores the open and closed state of the groups: the states are read from the stream into a
// local list first, and GroupFlags then turns them into Flags. Must read exactly what Write puts
// out.
void TQorFieldProps::ReadLists(TReader& Reader, TPropGroupFlags& Flags)
{
    TPropGroupStates States;
    ReadPropGroupStates(Reader, States);
    // With a layout version below 22, an empty FPropGrp_Sammel is put in place if there is none,
    // before GroupFlags runs. Version 21 therefore creates it, while version 22 leaves the pointer
    // as it is.
    if (Reader.LayoutVersion() < 22 && !FPropGrp_Sammel)
        FPropGrp_Sammel = std::make_unique<TFieldPropGroups>();
    GroupFlags(States, Flags);
}

// The counterpart of ReadLists; a change to the format of one needs the same change in the other.
void TQorFieldProps::Write(TWriter& Writer) const
{
    WritePropGroupStates(Writer, GroupStates());
}

// The base class's lists come first, followed by the eight lists of this class. The pointers are
// borrowed from the unique_ptr members and are null before CreateGroups has run. The order is not
// that of CreateGroups, so keep it as it stands for callers that go by position.
std::vector<TFieldPropGroups*> TQorFieldProps::PropGroupLists() const
{
    std::vector<TFieldPropGroups*> lists = TFieldProps::PropGroupLists();
    lists.insert(lists.end(), {FPropGrp_Text.get(), FPropGrp_Tabelle.get(), FPropGrp_Strichcode.get(),
                               FPropGrp_CLP_GHS.get(), FPropGrp_2DBarcode.get(), FPropGrp_VarText.get(),
                               FPropGrp_NWKTabelle.get(), FPropGrp_NWKTonne.get()});
    return lists;
}

// Runs in a fixed order: the base class's groups, the additional frame classes, the factories, and
// finally the lists. A new frame class needs a name in kQorFrameClasses, a factory in
// RegisterFactories, a place in OwnFrames and a loading step in the show routine of each list that
// names it.
void TQorFieldProps::CreateGroups()
{
    // The text list serves as the mark that the work is done, so a second call changes nothing and
    // entry pointers such as FFPG_GHS_Texte stay valid.
    if (FPropGrp_Text)
        return;
    // Has to come first: TFraSchrift is not among kQorFrameClasses, yet RegisterFactories looks it
    // up and uses the result without a test for null.
    TFieldProps::CreateGroups();
    // Registers the names before RegisterFactories looks them up. They are read as UTF-8 because
    // TFraNWKTonAußen holds a non-ASCII letter; read as Latin-1 it would become a different
    // string, and the lookup of that name would fail.
    for (const char* name : kQorFrameClasses)
        PropertyGroups().Add(QString::fromUtf8(name));
    // The text object frame exists once its unit has filled the hooks.
    RegisterFactories();

    // The same frame class may stand in several lists. TFraSchrift, for example, is named by the
    // text, the variable text and the table list, which share one frame, so a show routine has to
    // load it anew for its field.
    FPropGrp_Text = std::make_unique<TFieldPropGroups>();
    FPropGrp_Text->AddGroup(QStringLiteral("Angezeigte Informationen"), 399, QStringLiteral("TFraObjText"),
                            true);
    FPropGrp_Text->AddGroup(QStringLiteral("Textformatierung"), 273, QStringLiteral("TFraTextInfos"), false);
    FPropGrp_Text->AddGroup(QStringLiteral("Schrifteffekte"), 271, QStringLiteral("TFraSchriftEffekte"),
                            false);
    FPropGrp_Text->AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraSchrift"), false);
    FPropGrp_Text->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"),
                            false);
    FPropGrp_Text->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_Text->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Text->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    // Names neither TFraTextInfos nor TFraSchriftEffekte, unlike the text list. ShowVarText
    // therefore loads the font frame itself and does without LoadTextFrames.
    FPropGrp_VarText = std::make_unique<TFieldPropGroups>();
    FPropGrp_VarText->AddGroup(QStringLiteral("Angezeigte Informationen"), 399,
                               QStringLiteral("TFraObjVarText"), true);
    FPropGrp_VarText->AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraSchrift"), false);
    FPropGrp_VarText->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"),
                               false);
    FPropGrp_VarText->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_VarText->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_VarText->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"),
                               false);

    // Seven frames of the table's own are followed by five shared ones. ShowTabelle must load all
    // twelve, since a frame left out would go on showing the table selected before.
    FPropGrp_Tabelle = std::make_unique<TFieldPropGroups>();
    FPropGrp_Tabelle->AddGroup(QStringLiteral("Allgemeine Angaben"), 9, QStringLiteral("TFraObjTabelle"),
                               true);
    FPropGrp_Tabelle->AddGroup(QStringLiteral("Spalten"), 283, QStringLiteral("TFraTabSpalten"), false);
    FPropGrp_Tabelle->AddGroup(QStringLiteral("Spaltenköpfe"), 282, QStringLiteral("TFraTabSpaltenKoepfe"),
                               false);
    FPropGrp_Tabelle->AddGroup(QStringLiteral("Inhalte"), 281, QStringLiteral("TFraTabInhalte"), false);
    FPropGrp_Tabelle->AddGroup(QStringLiteral("Zellen"), 284, QStringLiteral("TFraTabZellen"), false);
    FPropGrp_Tabelle->AddGroup(QStringLiteral("Zwischenräume"), 285, QStringLiteral("TFraTabZwischenraeume"),
                               false);
    FPropGrp_Tabelle->AddGroup(QStringLiteral("Gitterlinien"), 280, QStringLiteral("TFraTabGitterlinien"),
                               false);
    FPropGrp_Tabelle->AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraSchrift"), false);
    FPropGrp_Tabelle->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"),
                               false);
    FPropGrp_Tabelle->AddGroup(QStringLiteral("Tabellenschatten"), 274, QStringLiteral("TFraSchatten"),
                               false);
    FPropGrp_Tabelle->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Tabelle->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"),
                               false);

    FPropGrp_CLP_GHS = std::make_unique<TFieldPropGroups>();
    FPropGrp_CLP_GHS->AddGroup(QStringLiteral("Grundeinstellungen"), 3, QStringLiteral("TFraObjCLP_GHS"),
                               true);
    FPropGrp_CLP_GHS->AddGroup(QStringLiteral("Piktogramme"), 277, QStringLiteral("TFraGHSPiktogramme"),
                               false);
    FPropGrp_CLP_GHS->AddGroup(QStringLiteral("Piktogrammgröße"), 276, QStringLiteral("TFraGHSPikGroesse"),
                               false);
    // This entry and the next are remembered so that SwitchGHSGroups can open and close them. The
    // list owns the entries; the pointers are borrowed and must not outlive it.
    FFPG_GHS_Texte =
        FPropGrp_CLP_GHS->AddGroup(QStringLiteral("Texte"), 279, QStringLiteral("TFraGHSTexte"), false);
    FFPG_GHS_Saetze = FPropGrp_CLP_GHS->AddGroup(QStringLiteral("H- und P-Sätze"), 278,
                                                 QStringLiteral("TFraGHSSaetze"), false);
    FPropGrp_CLP_GHS->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_CLP_GHS->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_CLP_GHS->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"),
                               false);

    FPropGrp_Strichcode = std::make_unique<TFieldPropGroups>();
    FPropGrp_Strichcode->AddGroup(QStringLiteral("Strichcode-Angaben"), 17,
                                  QStringLiteral("TFraObjStrichcode"), true);
    // Remembered for SwitchBarcodeZusatz, which enables it for the code kinds that can carry an
    // add-on.
    FFPG_BarcodeZusatz = FPropGrp_Strichcode->AddGroup(QStringLiteral("Code-Zusatz"), 286,
                                                       QStringLiteral("TFraBarcodeZusatz"), false);
    // Uses a font frame of its own and not the shared TFraSchrift, because a change here has to go
    // through BarcodeFontChanged, while the shared frame reports to SchriftOfKindChanged.
    FPropGrp_Strichcode->AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraStrichcodeSchrift"),
                                  false);
    FPropGrp_Strichcode->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"),
                                  false);
    FPropGrp_Strichcode->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"),
                                  false);

    FPropGrp_2DBarcode = std::make_unique<TFieldPropGroups>();
    FPropGrp_2DBarcode->AddGroup(QStringLiteral("2D-Code-Angaben"), 18, QStringLiteral("TFraObj2DBarcode"),
                                 true);
    // Both this entry and the font entry below depend on the code kind and are remembered for
    // Switch2DGroups.
    FFPG_BarcodeOptionen = FPropGrp_2DBarcode->AddGroup(QStringLiteral("2D-Code-Optionen"), 286,
                                                        QStringLiteral("TFraBarcode2DOptionen"), true);
    FFPG_BarcodeSchrift = FPropGrp_2DBarcode->AddGroup(QStringLiteral("Klartext-Schrift"), 270,
                                                       QStringLiteral("TFraBarcodeSchrift"), false);
    FPropGrp_2DBarcode->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"),
                                 false);
    FPropGrp_2DBarcode->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"),
                                 false);

    FPropGrp_NWKTabelle = std::make_unique<TFieldPropGroups>();
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Spalten"), 260, QStringLiteral("TFraNWKSpalten"), true);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Zeilen"), 361, QStringLiteral("TFraNWKZeilen"), false);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Kopfzeile"), 282, QStringLiteral("TFraNWKKopfzeile"),
                                  false);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Überschrift"), 392, QStringLiteral("TFraNWKTabTitel"),
                                  false);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Hinweise"), 392, QStringLiteral("TFraNWKHinweise"), false);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Tabelle"), 393, QStringLiteral("TFraNWKTabelle"), false);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Umrahmung"), 394, QStringLiteral("TFraNWKUmrahmung"),
                                  false);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Vitamine + Mineralstoffe"), 395,
                                  QStringLiteral("TFraNWKVitUndMin"), false);
    // The three V/M entries are switched together by SwitchVMGroups, so they are the ones
    // remembered from this list.
    FFPG_NWK_VMSpalten = FPropGrp_NWKTabelle->AddGroup(QStringLiteral("V/M Spalten"), 397,
                                                       QStringLiteral("TFraNWK_VMSpalten"), false);
    FFPG_NWK_VMZeilen = FPropGrp_NWKTabelle->AddGroup(QStringLiteral("V/M Zeilen"), 398,
                                                      QStringLiteral("TFraNWK_VMZeilen"), false);
    FFPG_NWK_VMKopfzeile = FPropGrp_NWKTabelle->AddGroup(QStringLiteral("V/M Kopfzeile"), 396,
                                                         QStringLiteral("TFraNWK_VMKopfzeile"), false);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Sprachen"), 322, QStringLiteral("TFraNWKSprachen"), false);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraNWKSchrift"), false);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Rahmen + Füllung"), 269,
                                  QStringLiteral("TFraRahmenFuellung"), false);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Tabellenschatten"), 274, QStringLiteral("TFraSchatten"),
                                  false);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"),
                                  false);
    FPropGrp_NWKTabelle->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"),
                                  false);

    // No entry of this list is remembered, because none depends on a setting of the field.
    // ShowNWKTonne accordingly ends without a switch routine.
    FPropGrp_NWKTonne = std::make_unique<TFieldPropGroups>();
    FPropGrp_NWKTonne->AddGroup(QStringLiteral("Tönnchen"), 401, QStringLiteral("TFraNWKTonnen"), true);
    FPropGrp_NWKTonne->AddGroup(QStringLiteral("Inhalte"), 402, QStringLiteral("TFraNWKTonInhalte"), true);
    FPropGrp_NWKTonne->AddGroup(QStringLiteral("Zusätzliche Texte"), 403, QStringLiteral("TFraNWKZusTexte"),
                                false);
    FPropGrp_NWKTonne->AddGroup(QStringLiteral("Äußerer Rahmen"), 404, QStringLiteral("TFraNWKTonAußen"),
                                false);
    FPropGrp_NWKTonne->AddGroup(QStringLiteral("Umrahmung"), 405, QStringLiteral("TFraNWKTonUmrahmung"),
                                false);
    FPropGrp_NWKTonne->AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraNWKSchrift"), false);
    FPropGrp_NWKTonne->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_NWKTonne->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"),
                                false);
    FPropGrp_NWKTonne->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"),
                                false);
}

// The one instance for the program, made at the first call. CreateGroups runs inside the
// initialization, so no caller gets the object without its groups. For the same reason nothing
// that CreateGroups calls may call FieldProps() itself: entering the initialization again from
// within is undefined behaviour.
TQorFieldProps& FieldProps()
{
    static TQorFieldProps& props = []() -> TQorFieldProps& {
        static TQorFieldProps instance;
        instance.CreateGroups();
        return instance;
    }();
    return props;
}

// Passes the document on to those frames that exist already. A frame made later gets it from
// FDocument, which the show routines hand over when they load a field, so the member has to be set
// even if there is no frame yet.
void TQorFieldProps::SetDocument(TQorDocument* Document)
{
    FDocument = Document;
    if (FFraObjText && ObjTextHooks().SetDocument)
        ObjTextHooks().SetDocument(FFraObjText, Document);
    if (FFraObjVarText)
        FFraObjVarText->SetDocument(Document);
    if (FFraObjStrichcode)
        FFraObjStrichcode->Content->SetDocument(Document);
    if (FFraBarcodeZusatz)
        FFraBarcodeZusatz->Content->SetDocument(Document);
    if (FFraObj2DBarcode)
        FFraObj2DBarcode->Content->SetDocument(Document);
    // The picture frame belongs to the base class and is fetched through its getter, which gives
    // null as long as there is no such frame.
    if (TFraBild* Bild = FraObjBild())
        Bild->SetDocument(Document);
}

// ---------------------------------------------------------------- text fields

QWidget* TQorFieldProps::CreateFraObjText()
{
    // The text object frame is not made by MakeFrame, since its class is known only to the hooks,
    // but it keeps the same rule of one frame that is used again.
    if (FFraObjText)
        return FFraObjText;
    const TObjTextHooks& hooks = ObjTextHooks();
    // Without a Create hook the factory yields null. The show routines then leave out the text
    // object frame and still load the others.
    if (!hooks.Create)
        return nullptr;
    // Both callbacks capture this object, so the frame must be released before the object goes;
    // the destructor sees to that through OwnFrames.
    QWidget* f = hooks.Create(
        FOwner, [this] { ObjTextChanged(); }, [this] { ObjTextSDChanged(); });
    PrepareFrame(f);
    FFraObjText = f;
    return f;
}

void TQorFieldProps::ShowText(TFeldText* Feld)
{
    // Must come before the loading steps: they skip a frame that is still null, so a frame created
    // later would stay without this field.
    FPropGrp_Text->CreateFrames();
    Panel()->SetFeld(Feld);
    const TObjTextHooks& hooks = ObjTextHooks();
    if (FFraObjText && hooks.SetDocument)
        hooks.SetDocument(FFraObjText, FDocument);
    // The hook also receives the font frame and the text layout frame, which is a further reason
    // for creating the frames first.
    if (FFraObjText && hooks.SetInfos)
        hooks.SetInfos(FFraObjText, Feld, FFraSchrift, FFraTextInfos);
    if (FFraRahmenFuellung)
        FFraRahmenFuellung->SetFeld(Feld);
    if (FFraSchatten)
        FFraSchatten->SetInfos(Feld->Schatten());
    // The font and text layout frames are loaded here, after the text object frame has been given
    // the field.
    LoadTextFrames(Feld);
    LoadLageGroesse(Feld, QString());
    if (FFraEinrastpunkt)
        FFraEinrastpunkt->SetFeld(Feld);
    FPropGrp_Aktuell = FPropGrp_Text.get();
}

// Called when the alignment changes. For a text field the hook adjusts the text and the base class
// is left out; another kind of field, or no field at all, makes the cast give null and goes to the
// base class.
void TQorFieldProps::TextAusrChanged()
{
    if (auto* text = dynamic_cast<TFeldText*>(FAktFeld)) {
        if (FFraObjText && ObjTextHooks().AlignFixText)
            ObjTextHooks().AlignFixText(FFraObjText, text);
        return;
    }
    TFieldProps::TextAusrChanged();
}

// Records the step without asking Unchanged() first, unlike the handlers made by changed in
// RegisterFactories.
void TQorFieldProps::ObjTextChanged()
{
    FieldChanged(QStringLiteral("(Angezeigte Infos geändert)"));
}

// Merely passes the message on, if somebody listens, and records no step: that is the task of the
// separate change callback.
void TQorFieldProps::ObjTextSDChanged()
{
    if (FOnSerTextChanged)
        FOnSerTextChanged();
}

// ---------------------------------------------------------------- factories

template <class T, class TBind> T* TQorFieldProps::MakeFrame(QPointer<T>& Ref, const char* Name, TBind&& Bind)
{
    // One frame per reference: a second request returns the frame at hand and does not run Bind
    // again, so callbacks are bound once per frame.
    if (Ref)
        return Ref;
    // FOwner becomes the parent, so Qt deletes the frame together with it. The QPointer then turns
    // null by itself and does not dangle.
    auto* f = new T(FOwner);
    // Name may be null, in which case the object name stays as the frame's constructor left it.
    if (Name)
        f->setObjectName(QString::fromLatin1(Name));
    // The callbacks are bound before PrepareFrame, and Ref is filled last. Code that runs in
    // between still finds the member null, so it must not ask for this same frame: that would
    // build a second one.
    Bind(f);
    PrepareFrame(f);
    Ref = f;
    return f;
}

// The factories run long after this method has returned. The helper lambdas are therefore captured
// by value; a factory that captured step or nwk by reference would use a dead local.
void TQorFieldProps::RegisterFactories()
{
    // Find's result is used without a test, so the name must have been registered by CreateGroups
    // and spelled the same way, non-ASCII letters included.
    const auto factory = [this](const char* Name, TCreateFrame Create) {
        PropertyGroups().Find(QString::fromUtf8(Name))
            ->SetFrameCreate(std::move(Create), static_cast<const TFieldProps*>(this));
    };
    // The shared font frame also copies the parent-font choice of the program's kinds.
    factory("TFraSchrift", [this] {
        // The frame comes from the base class and may be null. The assignment replaces its
        // OnChange handler; the usual handling is not lost, because SchriftOfKindChanged ends with
        // a call of SchriftChanged.
        TFraSchrift* f = CreateFraSchrift();
        if (f)
            f->OnChange = [this](QObject*) { SchriftOfKindChanged(); };
        return static_cast<QWidget*>(f);
    });
    // Shows the limits to the user; the frame's fourth argument and the dialog's result are not
    // used.
    const auto rangeError = [this](QObject*, const QString& Min, const QString& Max, const QString&) {
        RangeError(Min, Max);
    };
    // An input left without a new value fires again: that records no step.
    const auto changed = [this](const char* Text) {
        // Keeps the bare pointer and makes the QString when the change happens, so Text must be a
        // string literal or something else that lives as long as the frame.
        return [this, Text](QObject*) {
            if (!Unchanged())
                FieldChanged(QString::fromUtf8(Text));
        };
    };
    // Binds OnChanged to a step and the range message of a nutrition frame.
    const auto nwk = [rangeError, changed](auto* f, const char* Text) {
        f->OnChanged = changed(Text);
        f->SetOnRangeError(rangeError);
    };
    // For frames that are given no range message; it binds the step alone.
    const auto step = [changed](auto* f, const char* Text) { f->OnChanged = changed(Text); };

    // The inner lambda may capture by reference because MakeFrame calls Bind at once and does not
    // keep it. A callback stored in the frame lives on, so it has to capture by value, as the
    // OnChange handlers below do with this and f.
    factory("TFraBarcodeZusatz", [this, step] {
        return MakeFrame(FFraBarcodeZusatz, nullptr, [&](auto* f) { step(f, "(Code-Zusatz geändert)"); });
    });
    factory("TFraBarcode2DOptionen", [this, step] {
        return MakeFrame(FFraBarcode2DOptionen, nullptr,
                         [&](auto* f) { step(f, "(2D-Code-Optionen geändert)"); });
    });
    // Passes the frame along, since this frame and that of the linear barcode share
    // BarcodeFontChanged, which has to read the choice from the one that was edited.
    factory("TFraBarcodeSchrift", [this] {
        return MakeFrame(FFraBarcodeSchrift, "FFraBarcodeSchrift",
                         [this](auto* f) { f->OnChange = [this, f](QObject*) { BarcodeFontChanged(f); }; });
    });
    factory("TFraStrichcodeSchrift", [this] {
        return MakeFrame(FFraStrichcodeSchrift, "FFraStrichcodeSchrift",
                         [this](auto* f) { f->OnChange = [this, f](QObject*) { BarcodeFontChanged(f); }; });
    });
    factory("TFraTabGitterlinien", [this, step] {
        return MakeFrame(FFraTabGitterlinien, nullptr, [&](auto* f) { step(f, "(Gitterlinien geändert)"); });
    });
    factory("TFraTabInhalte", [this, step] {
        return MakeFrame(FFraTabInhalte, nullptr, [&](auto* f) { step(f, "(Inhalte geändert)"); });
    });
    // Needs more than a step: a change to the columns can make the contents grid out of date, so
    // the handler is TabSpaltenChanged.
    factory("TFraTabSpalten", [this] {
        return MakeFrame(FFraTabSpalten, nullptr,
                         [this](auto* f) { f->OnChanged = [this](QObject*) { TabSpaltenChanged(); }; });
    });
    factory("TFraTabSpaltenKoepfe", [this, step] {
        return MakeFrame(FFraTabSpaltenKoepfe, nullptr, [&](auto* f) { step(f, "(Spaltenköpfe geändert)"); });
    });
    factory("TFraTabZellen", [this, step] {
        return MakeFrame(FFraTabZellen, nullptr, [&](auto* f) { step(f, "(Zellen geändert)"); });
    });
    factory("TFraTabZwischenraeume", [this, step] {
        return MakeFrame(FFraTabZwischenraeume, nullptr,
                         [&](auto* f) { step(f, "(Zwischenräume geändert)"); });
    });
    factory("TFraGHSPikGroesse", [this, step] {
        return MakeFrame(FFraGHSPikGroesse, nullptr, [&](auto* f) { step(f, "(Piktogrammgröße geändert)"); });
    });
    factory("TFraGHSPiktogramme", [this, step] {
        return MakeFrame(FFraGHSPiktogramme, nullptr, [&](auto* f) { step(f, "(Piktogramme geändert)"); });
    });
    factory("TFraGHSSaetze", [this, step] {
        return MakeFrame(FFraGHSSaetze, nullptr, [&](auto* f) { step(f, "(H- + P-Sätze geändert)"); });
    });
    factory("TFraGHSTexte", [this, step] {
        return MakeFrame(FFraGHSTexte, nullptr, [&](auto* f) { step(f, "(Texte geändert)"); });
    });
    factory("TFraNWKHinweise", [this, nwk] {
        // Besides the step, a change of size has to discard the field's paths, which NWKResize
        // does.
        return MakeFrame(FFraNWKHinweise, nullptr, [&](auto* f) {
            nwk(f, "(NW-Tabelle: Hinweise geändert)");
            f->OnResize = [this](QObject*) { NWKResize(); };
        });
    });
    factory("TFraNWKKopfzeile", [this, nwk] {
        return MakeFrame(FFraNWKKopfzeile, nullptr,
                         [&](auto* f) { nwk(f, "(NW-Tabelle: Kopfzeile geändert)"); });
    });
    factory("TFraNWKSchrift", [this, nwk] {
        return MakeFrame(FFraNWKSchrift, nullptr, [&](auto* f) { nwk(f, "(NW-Tabelle: Schrift geändert)"); });
    });
    factory("TFraNWKSpalten", [this, nwk] {
        return MakeFrame(FFraNWKSpalten, nullptr, [&](auto* f) { nwk(f, "(NW-Tabelle: Spalten geändert)"); });
    });
    factory("TFraNWKSprachen", [this, step] {
        return MakeFrame(FFraNWKSprachen, nullptr,
                         [&](auto* f) { step(f, "(NW-Tabelle: Sprachen geändert)"); });
    });
    factory("TFraNWKTabelle", [this, nwk] {
        return MakeFrame(FFraNWKTabelle, nullptr, [&](auto* f) { nwk(f, "(NW-Tabelle: Tabelle geändert)"); });
    });
    factory("TFraNWKTabTitel", [this, nwk] {
        return MakeFrame(FFraNWKTabTitel, nullptr, [&](auto* f) { nwk(f, "(NW-Tabelle: Titel geändert)"); });
    });
    factory("TFraNWKUmrahmung", [this, nwk] {
        return MakeFrame(FFraNWKUmrahmung, "FFraNWKUmrahmung",
                         [&](auto* f) { nwk(f, "(NW-Tabelle: Umrahmung geändert)"); });
    });
    factory("TFraNWKVitUndMin", [this, nwk] {
        return MakeFrame(FFraNWKVitUndMin, nullptr, [&](auto* f) {
            nwk(f, "(NW-Tabelle: Vitamine/Mineralstoffe geändert)");
            // Whether vitamins and minerals stand in the main table decides if the three V/M
            // groups are of use, so they are switched at the moment of the change and not just at
            // the next showing.
            f->OnShowTab = [this](QObject*) { SwitchVMGroups(); };
            // Moving vitamins and minerals in or out of the table changes the outline's paths.
            f->OnResize = [this](QObject*) { NWKResize(); };
        });
    });
    factory("TFraNWKZeilen", [this, nwk] {
        return MakeFrame(FFraNWKZeilen, nullptr, [&](auto* f) { nwk(f, "(NW-Tabelle: Zeilen geändert)"); });
    });
    factory("TFraNWK_VMKopfzeile", [this, nwk] {
        return MakeFrame(FFraNWK_VMKopfzeile, nullptr,
                         [&](auto* f) { nwk(f, "(NW-Tabelle: V/M-Kopfzeile geändert)"); });
    });
    factory("TFraNWK_VMSpalten", [this, nwk] {
        return MakeFrame(FFraNWK_VMSpalten, nullptr,
                         [&](auto* f) { nwk(f, "(NW-Tabelle: V/M-Spalten geändert)"); });
    });
    factory("TFraNWK_VMZeilen", [this, nwk] {
        return MakeFrame(FFraNWK_VMZeilen, nullptr,
                         [&](auto* f) { nwk(f, "(NW-Tabelle: V/M-Zeilen geändert)"); });
    });
    factory("TFraNWKTonnen", [this, nwk] {
        return MakeFrame(FFraNWKTonnen, nullptr,
                         [&](auto* f) { nwk(f, "(NW-Tönnchen: Darstellung geändert)"); });
    });
    factory("TFraNWKTonInhalte", [this, nwk] {
        return MakeFrame(FFraNWKTonInhalte, nullptr,
                         [&](auto* f) { nwk(f, "(NW-Tönnchen: Inhalte geändert)"); });
    });
    // The name carries the ß that the class list and the tub list also use, while the C++ names
    // spell it with ss. Change the string in all three places or in none.
    factory("TFraNWKTonAußen", [this, nwk] {
        return MakeFrame(FFraNWKTonAussen, nullptr,
                         [&](auto* f) { nwk(f, "(NW-Tönnchen: Äußerer Rahmen geändert)"); });
    });
    factory("TFraNWKZusTexte", [this, nwk] {
        return MakeFrame(FFraNWKZusTexte, nullptr,
                         [&](auto* f) { nwk(f, "(NW-Tönnchen: Zus. Texte geändert)"); });
    });
    factory("TFraNWKTonUmrahmung", [this, nwk] {
        return MakeFrame(FFraNWKTonUmrahmung, "FraNWKTonUmrahmung",
                         [&](auto* f) { nwk(f, "(NW-Tönnchen: Umrahmung geändert)"); });
    });
    factory("TFraObj2DBarcode", [this, step] {
        // A change of the code kind has two effects beside the step: the options frame is adapted
        // to the new kind, and then the groups that do not suit the kind are closed.
        return MakeFrame(FFraObj2DBarcode, nullptr, [&](auto* f) {
            step(f, "(2D-Code-Angaben geändert)");
            f->OnSDChanged = [this](QObject*) { ObjTextSDChanged(); };
            f->OnTypeChanged = [this](QObject*) {
                if (auto* feld = dynamic_cast<TFeld2DBarcode*>(FAktFeld); feld && FFraBarcode2DOptionen)
                    FFraBarcode2DOptionen->ChangeBarcodeType(feld->BarcodeType());
                Switch2DGroups();
            };
        });
    });
    factory("TFraObjCLP_GHS", [this, step] {
        return MakeFrame(FFraObjCLP_GHS, nullptr, [&](auto* f) {
            step(f, "(Grundeinstellungen geändert)");
            // The pictogram frames depend on the label type and are updated before the groups are
            // switched. They may not exist yet; ShowCLP_GHS then calls UpdateTyp once they do.
            f->OnTypeChanged = [this](QObject*) {
                if (FFraGHSPiktogramme)
                    FFraGHSPiktogramme->UpdateTyp();
                if (FFraGHSPikGroesse)
                    FFraGHSPikGroesse->UpdateTyp();
                SwitchGHSGroups();
            };
        });
    });
    factory("TFraObjStrichcode", [this, step] {
        return MakeFrame(FFraObjStrichcode, nullptr, [&](auto* f) {
            step(f, "(Strichcode-Angaben geändert)");
            f->OnTypeChanged = [this](QObject*) { SwitchBarcodeZusatz(); };
            f->OnSDChanged = [this](QObject*) {
                // GetFelder is the fallback for the case that FFelder is null. If FFelder is set
                // but is no TQorFelder, the cast gives null and nothing is reset.
                TQorFelder* felder = FFelder ? dynamic_cast<TQorFelder*>(FFelder) : GetFelder();
                if (felder)
                    felder->ResetSDFelder();
            };
        });
    });
    factory("TFraObjTabelle", [this, step] {
        return MakeFrame(FFraObjTabelle, nullptr, [&](auto* f) { step(f, "(Allgemeine Angaben geändert)"); });
    });
    // May return null, namely when the hooks offer no Create.
    factory("TFraObjText", [this] { return CreateFraObjText(); });
    factory("TFraObjVarText", [this] {
        return MakeFrame(FFraObjVarText, nullptr, [this](auto* f) {
            f->OnTextChanged = [this](QObject*) {
                FieldChanged(QStringLiteral("(Angezeigte Infos geändert)"));
            };
            f->OnSDChanged = [this](QObject*) { ObjTextSDChanged(); };
        });
    });
}

// One place for each name in kQorFrameClasses. Frames not yet made appear as null, so whoever
// walks the list must accept that. FreeFrames and the destructor rely on it: a frame missing here
// would not be released by them.
std::vector<QWidget*> TQorFieldProps::OwnFrames() const
{
    return {FFraObjText,           FFraBarcodeZusatz,   FFraBarcode2DOptionen, FFraBarcodeSchrift,
            FFraStrichcodeSchrift, FFraTabGitterlinien, FFraTabInhalte,        FFraTabSpalten,
            FFraTabSpaltenKoepfe,  FFraTabZellen,       FFraTabZwischenraeume, FFraGHSPikGroesse,
            FFraGHSPiktogramme,    FFraGHSSaetze,       FFraGHSTexte,          FFraNWKHinweise,
            FFraNWKKopfzeile,      FFraNWKSchrift,      FFraNWKSpalten,        FFraNWKSprachen,
            FFraNWKTabelle,        FFraNWKTabTitel,     FFraNWKUmrahmung,      FFraNWKVitUndMin,
            FFraNWKZeilen,         FFraNWK_VMKopfzeile, FFraNWK_VMSpalten,     FFraNWK_VMZeilen,
            FFraNWKTonnen,         FFraNWKTonInhalte,   FFraNWKTonAussen,      FFraNWKZusTexte,
            FFraNWKTonUmrahmung,   FFraObj2DBarcode,    FFraObjCLP_GHS,        FFraObjStrichcode,
            FFraObjTabelle,        FFraObjVarText};
}

// ---------------------------------------------------------------- show routines

bool TQorFieldProps::ShowKindProps(TFeldBasis* Feld)
{
    // The type value chooses the branch and the cast confirms the class. If the two disagree,
    // nothing is loaded and the result is false, which tells the caller that no list was shown.
    // Feld itself must not be null.
    switch (Feld->FeldType()) {
    case ftText:
        if (auto* f = dynamic_cast<TFeldText*>(Feld)) {
            ShowText(f);
            return true;
        }
        return false;
    case ftVarText:
        if (auto* f = dynamic_cast<TFeldVarText*>(Feld)) {
            ShowVarText(f);
            return true;
        }
        return false;
    case ftTabelle:
        if (auto* f = dynamic_cast<TFeldTabelle*>(Feld)) {
            ShowTabelle(f);
            return true;
        }
        return false;
    case ftStrichCode:
        if (auto* f = dynamic_cast<TFeldStrichcode*>(Feld)) {
            ShowStrichcode(f);
            return true;
        }
        return false;
    case ft2DBarcode:
        if (auto* f = dynamic_cast<TFeld2DBarcode*>(Feld)) {
            Show2DBarcode(f);
            return true;
        }
        return false;
    case ftCLP_GHS:
        if (auto* f = dynamic_cast<TFeldCLP_GHS*>(Feld)) {
            ShowCLP_GHS(f);
            return true;
        }
        return false;
    case ftNWKTabelle:
        if (auto* f = dynamic_cast<TFeldNWKTabelle*>(Feld)) {
            ShowNWKTabelle(f);
            return true;
        }
        return false;
    case ftNWKTonnen:
        if (auto* f = dynamic_cast<TFeldNWKTonne*>(Feld)) {
            ShowNWKTonne(f);
            return true;
        }
        return false;
    default: {
        // The result is kept back because the picture frame may be created during this very call;
        // asking for it beforehand could give null and leave it without the document.
        const bool Shown = TFieldProps::ShowKindProps(Feld);
        // The picture frame offers the document's data source, as the text frames do.
        if (TFraBild* Bild = FraObjBild())
            Bild->SetDocument(FDocument);
        return Shown;
    }
    }
}

// Loads the two frames that the lists here share at their end. The position frame keeps its state
// from field to field, so the flag is passed with each call; ShowTabelle is the one caller that
// passes false.
void TQorFieldProps::LoadLageEinrast(TFeldBasis* Feld, bool ShowAbstand)
{
    // Showing the distance row again: a table shown before hid it.
    if (FFraLageGroesse)
        FFraLageGroesse->SetFeld(Feld, ShowAbstand);
    if (FFraEinrastpunkt)
        FFraEinrastpunkt->SetFeld(Feld);
}

void TQorFieldProps::ShowVarText(TFeldVarText* Feld)
{
    FPropGrp_VarText->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraObjVarText) {
        // The document goes in before the field, so that it is already the current one while the
        // field is being loaded.
        FFraObjVarText->SetDocument(FDocument);
        FFraObjVarText->SetInfos(Feld, FFraSchrift);
    }
    if (FFraRahmenFuellung)
        FFraRahmenFuellung->SetFeld(Feld);
    if (FFraSchatten)
        FFraSchatten->SetInfos(Feld->Schatten());
    // Hands over the field's own font, the inherited one and the choice between them. The way back
    // for that choice is SchriftOfKindChanged, which copies it from the frame to the field.
    if (FFraSchrift)
        FFraSchrift->SetInfos(Feld->DefinedFontInfo(), Feld->GetParentFontInfo(), Feld->UseParentFont(),
                              QString(), QStringLiteral("Objektschrift auswählen:"));
    LoadLageEinrast(Feld);
    FPropGrp_Aktuell = FPropGrp_VarText.get();
}

void TQorFieldProps::ShowTabelle(TFeldTabelle* Feld)
{
    FPropGrp_Tabelle->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraObjTabelle)
        FFraObjTabelle->SetInfos(Feld);
    if (FFraTabSpalten) {
        FFraTabSpalten->SetInfos(Feld);
        // Clears a mark left from the table shown before or from loading. Otherwise the first
        // column edit in this table would rebuild the contents grid without need.
        FFraTabSpalten->FSpChanged = false;
    }
    if (FFraTabSpaltenKoepfe)
        FFraTabSpaltenKoepfe->SetInfos(Feld);
    if (FFraTabInhalte)
        FFraTabInhalte->SetInfos(Feld);
    if (FFraTabZellen)
        FFraTabZellen->SetInfos(Feld);
    if (FFraTabZwischenraeume)
        FFraTabZwischenraeume->SetInfos(Feld);
    if (FFraTabGitterlinien)
        FFraTabGitterlinien->SetInfos(Feld);
    if (FFraRahmenFuellung)
        FFraRahmenFuellung->SetFeld(Feld);
    if (FFraSchatten)
        FFraSchatten->SetInfos(Feld->Schatten());
    // ParentFont is passed by address, so the frame refers to the field's own object; the table
    // must outlive that use or be replaced in the frame first.
    if (FFraSchrift)
        FFraSchrift->SetInfos(Feld->DefinedFontInfo(), &Feld->ParentFont(), Feld->UseParentFont(), QString(),
                              QStringLiteral("Tabellenschrift auswählen:"));
    // A table does without the distance row. The next field of another kind shows it again,
    // because its show routine calls this without the second argument.
    LoadLageEinrast(Feld, false);
    FPropGrp_Aktuell = FPropGrp_Tabelle.get();
}

void TQorFieldProps::ShowStrichcode(TFeldStrichcode* Feld)
{
    FPropGrp_Strichcode->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraObjStrichcode) {
        FFraObjStrichcode->Content->SetDocument(FDocument);
        FFraObjStrichcode->SetInfos(Feld);
    }
    if (FFraBarcodeZusatz) {
        FFraBarcodeZusatz->Content->SetDocument(FDocument);
        FFraBarcodeZusatz->SetInfos(Feld);
    }
    // Empty strings stand where the shared font frame gets a caption such as the one for the table
    // font.
    if (FFraStrichcodeSchrift)
        FFraStrichcodeSchrift->SetInfos(Feld->DefinedFont(), &Feld->ParentFont(), Feld->UseParentFont(),
                                        QString(), QString());
    LoadLageEinrast(Feld);
    FPropGrp_Aktuell = FPropGrp_Strichcode.get();
    // Looks at FAktFeld and not at Feld, so FAktFeld must already be this field. Otherwise the
    // group would follow the kind of another barcode, or the call would do nothing.
    SwitchBarcodeZusatz();
}

void TQorFieldProps::Show2DBarcode(TFeld2DBarcode* Feld)
{
    FPropGrp_2DBarcode->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraObj2DBarcode) {
        FFraObj2DBarcode->Content->SetDocument(FDocument);
        FFraObj2DBarcode->SetInfos(Feld);
    }
    if (FFraBarcode2DOptionen)
        FFraBarcode2DOptionen->SetInfos(Feld);
    if (FFraBarcodeSchrift)
        FFraBarcodeSchrift->SetInfos(Feld->DefinedFont(), &Feld->ParentFont(), Feld->UseParentFont(),
                                     QString(), QString());
    LoadLageEinrast(Feld);
    FPropGrp_Aktuell = FPropGrp_2DBarcode.get();
    // Comes last because it works on the boxes of frames that CreateFrames has made; like its
    // counterpart for linear codes it reads the kind from FAktFeld.
    Switch2DGroups();
}

void TQorFieldProps::ShowCLP_GHS(TFeldCLP_GHS* Feld)
{
    FPropGrp_CLP_GHS->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraObjCLP_GHS)
        FFraObjCLP_GHS->SetInfos(Feld);
    if (FFraGHSPiktogramme) {
        FFraGHSPiktogramme->SetInfos(Feld);
        // Has to follow SetInfos: called earlier, it would still go by the label type of the field
        // loaded before.
        FFraGHSPiktogramme->UpdateTyp();
    }
    if (FFraGHSPikGroesse) {
        FFraGHSPikGroesse->SetInfos(Feld);
        FFraGHSPikGroesse->UpdateTyp();
    }
    if (FFraGHSTexte)
        FFraGHSTexte->SetInfos(Feld);
    if (FFraGHSSaetze)
        FFraGHSSaetze->SetInfos(Feld);
    if (FFraSchatten)
        FFraSchatten->SetInfos(Feld->Schatten());
    LoadLageEinrast(Feld);
    FPropGrp_Aktuell = FPropGrp_CLP_GHS.get();
    // Closes the groups for texts and phrases at once if the label loaded is of the simple type,
    // without waiting for a type change.
    SwitchGHSGroups();
}

void TQorFieldProps::ShowNWKTabelle(TFeldNWKTabelle* Feld)
{
    FPropGrp_NWKTabelle->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraNWKHinweise)
        FFraNWKHinweise->SetInfos(Feld);
    if (FFraNWKKopfzeile)
        FFraNWKKopfzeile->SetInfos(Feld);
    // Gets the font information and not the field, which is why the same frame can serve the
    // nutrition table and the tubs.
    if (FFraNWKSchrift)
        FFraNWKSchrift->SetInfos(Feld->FontInfo());
    if (FFraNWKSpalten)
        FFraNWKSpalten->SetInfos(Feld);
    if (FFraNWKSprachen)
        FFraNWKSprachen->SetInfos(Feld);
    if (FFraNWKTabelle)
        FFraNWKTabelle->SetInfos(Feld);
    if (FFraNWKTabTitel)
        FFraNWKTabTitel->SetInfos(Feld);
    if (FFraNWKUmrahmung)
        FFraNWKUmrahmung->SetInfos(Feld);
    if (FFraNWKVitUndMin)
        FFraNWKVitUndMin->SetInfos(Feld);
    if (FFraNWKZeilen)
        FFraNWKZeilen->SetInfos(Feld);
    if (FFraNWK_VMKopfzeile)
        FFraNWK_VMKopfzeile->SetInfos(Feld);
    if (FFraNWK_VMSpalten)
        FFraNWK_VMSpalten->SetInfos(Feld);
    if (FFraNWK_VMZeilen)
        FFraNWK_VMZeilen->SetInfos(Feld);
    if (FFraRahmenFuellung)
        FFraRahmenFuellung->SetFeld(Feld);
    if (FFraSchatten)
        FFraSchatten->SetInfos(Feld->Schatten());
    LoadLageEinrast(Feld);
    FPropGrp_Aktuell = FPropGrp_NWKTabelle.get();
    // The V/M groups have been filled above even if they are about to be closed, so they show the
    // right field when the user opens them by moving the vitamins out of the table.
    SwitchVMGroups();
}

void TQorFieldProps::ShowNWKTonne(TFeldNWKTonne* Feld)
{
    FPropGrp_NWKTonne->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraNWKTonnen)
        FFraNWKTonnen->SetInfos(Feld);
    if (FFraNWKTonInhalte)
        FFraNWKTonInhalte->SetInfos(Feld);
    if (FFraNWKTonAussen)
        FFraNWKTonAussen->SetInfos(Feld);
    if (FFraNWKZusTexte)
        FFraNWKZusTexte->SetInfos(Feld);
    if (FFraNWKTonUmrahmung)
        FFraNWKTonUmrahmung->SetInfos(Feld);
    if (FFraNWKSchrift)
        FFraNWKSchrift->SetInfos(Feld->FontInfo());
    if (FFraSchatten)
        FFraSchatten->SetInfos(Feld->Schatten());
    LoadLageEinrast(Feld);
    FPropGrp_Aktuell = FPropGrp_NWKTonne.get();
}

// ---------------------------------------------------------------- group switches

namespace {

// The box is bound to its entry first, so that closing and reopening follow the entry's flag.
void SwitchEntry(TFieldPropGroup* Entry, bool Enabled)
{
    // Without an entry or without a box there is nothing to switch, and the entry's flag stays as
    // it was. For this reason the show routines create the frames first and switch afterwards.
    TFraEigenschaft* box = Entry ? Entry->Group()->GrpFrame() : nullptr;
    if (!box)
        return;
    if (box->FieldProp() != Entry)
        box->SetFieldProp(Entry);
    Entry->SetEnabled(Enabled);
}

} // namespace

void TQorFieldProps::SwitchBarcodeZusatz()
{
    if (auto* feld = dynamic_cast<TFeldStrichcode*>(FAktFeld)) {
        const TBarcode1DType kind = feld->BarcodeType();
        // With btUPC_E the group is enabled; with a kind outside these three it is disabled. Both
        // the showing of a field and a change of its kind lead here.
        SwitchEntry(FFPG_BarcodeZusatz, kind == btEAN13 || kind == btUPC_A || kind == btUPC_E);
    }
}

void TQorFieldProps::Switch2DGroups()
{
    // The type callback can arrive when no 2D code is current; the cast then gives null and the
    // groups stay as they are.
    auto* feld = dynamic_cast<TFeld2DBarcode*>(FAktFeld);
    if (!feld)
        return;
    const TBarcode2DType kind = feld->BarcodeType();
    // The kinds for which the options group is closed. btCode49 gives stacked = true, so the
    // options close, and the plain text font closes too. btGS1QRCode gives false, so both groups
    // are open.
    const bool stacked = kind == btDBar14Stk || kind == btDBar14StkOmni || kind == btDBarExpanded ||
                         kind == btCode16k || kind == btCode49;
    SwitchEntry(FFPG_BarcodeOptionen, !stacked);
    // The font group is independent of the test above and is open for the two GS1 matrix codes
    // alone.
    SwitchEntry(FFPG_BarcodeSchrift, kind == btGS1DataMatrix || kind == btGS1QRCode);
}

void TQorFieldProps::SwitchGHSGroups()
{
    // Both groups follow the same condition: for cgtEinfach they are closed, for another type they
    // are open.
    if (auto* feld = dynamic_cast<TFeldCLP_GHS*>(FAktFeld)) {
        SwitchEntry(FFPG_GHS_Texte, feld->FTyp != cgtEinfach);
        SwitchEntry(FFPG_GHS_Saetze, feld->FTyp != cgtEinfach);
    }
}

void TQorFieldProps::SwitchVMGroups()
{
    // With the vitamins and minerals inside the main table, VMInTab() is true and the separate
    // header, column and row groups are closed; once they are moved out, the three open together.
    if (auto* feld = dynamic_cast<TFeldNWKTabelle*>(FAktFeld))
        for (TFieldPropGroup* entry : {FFPG_NWK_VMKopfzeile, FFPG_NWK_VMSpalten, FFPG_NWK_VMZeilen})
            SwitchEntry(entry, !feld->VMInTab());
}

// ---------------------------------------------------------------- change handlers

void TQorFieldProps::BarcodeFontChanged(TFraSchrift* Frame)
{
    // Cast to the common base, so that linear and 2D codes are both covered. The field takes over
    // the parent font choice and resets its text characters before FieldChanged runs, so that the
    // step is recorded with the field already up to date.
    if (auto* feld = dynamic_cast<TFeldBarcodeBasis*>(FAktFeld)) {
        feld->SetUseParentFont(Frame->AktUseParentFont());
        feld->ResetTextChars();
    }
    FieldChanged(QStringLiteral("(Schrift geändert)"));
}

void TQorFieldProps::SchriftOfKindChanged()
{
    // Variable texts and tables take over the parent font choice here; for other kinds this part
    // does nothing. It stands before SchriftChanged, so that the handling there meets the new
    // choice.
    if (FFraSchrift) {
        if (auto* var = dynamic_cast<TFeldVarText*>(FAktFeld))
            var->SetUseParentFont(FFraSchrift->AktUseParentFont());
        else if (auto* tab = dynamic_cast<TFeldTabelle*>(FAktFeld))
            tab->SetUseParentFont(FFraSchrift->AktUseParentFont());
    }
    SchriftChanged();
}

void TQorFieldProps::TabSpaltenChanged()
{
    FieldChanged(QStringLiteral("(Spalten geändert)"));
    // FSpChanged tells an edit that affects the columns as such from one that leaves them alone,
    // and the contents grid is rebuilt for the first sort only. The mark is cleared afterwards
    // even if there is no contents frame, so that it does not act on a later edit.
    if (FFraTabSpalten && FFraTabSpalten->FSpChanged) {
        if (FFraTabInhalte)
            FFraTabInhalte->UpdateDGInhalte();
        FFraTabSpalten->FSpChanged = false;
    }
}

void TQorFieldProps::NWKResize()
{
    // Discards the outline paths and records no step; the step comes from the frame's OnChanged.
    if (FAktFeld)
        FAktFeld->ResetPaths();
}

int32_t TQorFieldProps::RangeError(const QString& MinValue, const QString& MaxValue)
{
    // A dialog supplied by the program goes first. It is looked up at each call, so one that is
    // set later takes over even if an own dialog has been made by then.
    TParamsDialog* msg = MsgRangeError;
    if (!msg) {
        // The own dialog is made at the first range error and then kept, so further errors use it
        // again.
        if (!FOwnRangeError) {
            auto dlg = NewRangeInfoDialog();
            dlg->Position = poActiveCenter;
            FOwnRangeError = std::move(dlg);
        }
        msg = FOwnRangeError.get();
    }
    // The lower limit is the first parameter and the upper one the second: limits of 1 and 100
    // arrive as the list 1, 100. The dialog's text has to use them in that order.
    return msg->ExecuteParams(QStringList{MinValue, MaxValue});
}

// ---------------------------------------------------------------- serial print and sources

void TQorFieldProps::UpdateQuelle()
{
    // Makes the column frame even if no table has been shown yet, so that its source box can be
    // set up in advance. If the class is not registered or the factory fails, the pointer stays
    // null and the next test ends the method.
    if (!FFraTabSpalten)
        if (TPropertyGroup* group = PropertyGroups().Find(QStringLiteral("TFraTabSpalten")))
            group->CreateFrame();
    if (!FFraTabSpalten || !FFraTabSpalten->CBQuelle)
        return;
    // With no source in the list there is nothing to choose, so the box and its label are disabled
    // together. Call this again after the list has changed, since the state is worked out just
    // here.
    const bool any = FFraTabSpalten->CBQuelle->Items().Count() > 0;
    FFraTabSpalten->CBQuelle->setEnabled(any);
    if (FFraTabSpalten->LbQuelle)
        FFraTabSpalten->LbQuelle->setEnabled(any);
}

// Brings the frames with serial print contents up to date. They are made beforehand if necessary,
// so that the update reaches them before a field of their kind has been shown.
void TQorFieldProps::UpdateSeriendruck()
{
    // Each frame that is still missing is made, whichever of them exists already.
    for (const char* name : {"TFraObjText", "TFraBarcodeZusatz", "TFraObjStrichcode", "TFraObjVarText"})
        if (TPropertyGroup* group = PropertyGroups().Find(QString::fromLatin1(name));
            group && !group->PropFrame())
            group->CreateFrame();
    // May still be null after the loop, because the text object frame cannot be made without its
    // Create hook.
    if (FFraObjText && ObjTextHooks().UpdateSeriendruck)
        ObjTextHooks().UpdateSeriendruck(FFraObjText);
    if (FFraBarcodeZusatz)
        FFraBarcodeZusatz->UpdateSeriendruck();
    if (FFraObjStrichcode)
        FFraObjStrichcode->UpdateSeriendruck();
    if (FFraObjVarText)
        FFraObjVarText->UpdateSeriendruck();
}

// Hands edits that are still waiting in the frames to their fields. It must run while those fields
// are alive, so before a field is deleted or the panel turns to another one.
void TQorFieldProps::FlushPendingChanges()
{
    TFieldProps::FlushPendingChanges();
    if (FFraObjText && ObjTextHooks().FlushPendingChange)
        ObjTextHooks().FlushPendingChange(FFraObjText);
    // The editor lets go of the field's text: the field may go while the panel shows no list.
    if (FFraObjVarText && FFraObjVarText->Feld())
        FFraObjVarText->SetInfos(nullptr, nullptr);
    // Frames that have not been made hold no pending edit, so they are skipped here and not
    // created.
    if (FFraBarcodeZusatz)
        FFraBarcodeZusatz->FlushPendingChange();
    if (FFraObjStrichcode)
        FFraObjStrichcode->FlushPendingChange();
    if (FFraObj2DBarcode)
        FFraObj2DBarcode->FlushPendingChange();
    // The frames are of different classes, so the list is given the type of their common base; the
    // QPointers become plain pointers in it. The test for null stays necessary, since frames of
    // kinds not shown so far are missing.
    for (TFeldFrameBasis* f : std::initializer_list<TFeldFrameBasis*>{
             FFraObjCLP_GHS, FFraGHSTexte, FFraGHSSaetze, FFraTabInhalte, FFraObjTabelle, FFraTabSpalten,
             FFraTabSpaltenKoepfe, FFraTabZellen, FFraTabZwischenraeume, FFraTabGitterlinien,
             FFraGHSPiktogramme, FFraGHSPikGroesse})
        if (f)
            f->FlushPendingChange();
}
