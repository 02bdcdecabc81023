#include "properties/Qor_Eigenschaften.h"

#include "foundation/Filer.h"
#include "document/FeldText.h"
#include "properties/EigenschaftenFra.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_Schrift.h"
#include "properties/Frame_TextInfos.h"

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

TObjTextHooks& HooksRef()
{
    static TObjTextHooks hooks;
    return hooks;
}

} // namespace

void SetObjTextHooks(TObjTextHooks Hooks)
{
    HooksRef() = std::move(Hooks);
}

const TObjTextHooks& ObjTextHooks()
{
    return HooksRef();
}

TQorFieldProps::TQorFieldProps() = default;

TQorFieldProps::~TQorFieldProps()
{
    // Before the lists go: the boxes are bound to their entries.
    ReleaseFrames({FFraObjText});
    ReleaseOwnFrames();
}

void TQorFieldProps::ReadLists(TReader& Reader, TPropGroupFlags& Flags)
{
    TPropGroupStates States;
    ReadPropGroupStates(Reader, States);
    if (Reader.LayoutVersion() < 22 && !FPropGrp_Sammel)
        FPropGrp_Sammel = std::make_unique<TFieldPropGroups>();
    GroupFlags(States, Flags);
}

void TQorFieldProps::Write(TWriter& Writer) const
{
    WritePropGroupStates(Writer, GroupStates());
}

std::vector<TFieldPropGroups*> TQorFieldProps::PropGroupLists() const
{
    std::vector<TFieldPropGroups*> lists = TFieldProps::PropGroupLists();
    lists.insert(lists.end(), {FPropGrp_Text.get(), FPropGrp_Tabelle.get(), FPropGrp_Strichcode.get(),
                               FPropGrp_CLP_GHS.get(), FPropGrp_2DBarcode.get(), FPropGrp_VarText.get(),
                               FPropGrp_NWKTabelle.get(), FPropGrp_NWKTonne.get()});
    return lists;
}

void TQorFieldProps::CreateGroups()
{
    if (FPropGrp_Text)
        return;
    TFieldProps::CreateGroups();
    for (const char* name : kQorFrameClasses)
        PropertyGroups().Add(QString::fromUtf8(name));
    // The text object frame exists once its unit has filled the hooks.
    PropertyGroups().Find(QStringLiteral("TFraObjText"))->SetFrameCreate([this] {
        return CreateFraObjText();
    });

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
    FFPG_BarcodeZusatz = FPropGrp_Strichcode->AddGroup(QStringLiteral("Code-Zusatz"), 286,
                                                       QStringLiteral("TFraBarcodeZusatz"), false);
    FPropGrp_Strichcode->AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraStrichcodeSchrift"),
                                  false);
    FPropGrp_Strichcode->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"),
                                  false);
    FPropGrp_Strichcode->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"),
                                  false);

    FPropGrp_2DBarcode = std::make_unique<TFieldPropGroups>();
    FPropGrp_2DBarcode->AddGroup(QStringLiteral("2D-Code-Angaben"), 18, QStringLiteral("TFraObj2DBarcode"),
                                 true);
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

TQorFieldProps& FieldProps()
{
    static TQorFieldProps& props = []() -> TQorFieldProps& {
        static TQorFieldProps instance;
        instance.CreateGroups();
        return instance;
    }();
    return props;
}

// ---------------------------------------------------------------- text fields

QWidget* TQorFieldProps::CreateFraObjText()
{
    if (FFraObjText)
        return FFraObjText;
    const TObjTextHooks& hooks = ObjTextHooks();
    if (!hooks.Create)
        return nullptr;
    QWidget* f = hooks.Create(
        FOwner, [this] { ObjTextChanged(); }, [this] { ObjTextSDChanged(); });
    PrepareFrame(f);
    FFraObjText = f;
    return f;
}

bool TQorFieldProps::ShowKindProps(TFeldBasis* Feld)
{
    switch (Feld->FeldType()) {
    case ftText:
        if (auto* text = dynamic_cast<TFeldText*>(Feld)) {
            ShowText(text);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TQorFieldProps::ShowText(TFeldText* Feld)
{
    FPropGrp_Text->CreateFrames();
    Panel()->SetFeld(Feld);
    const TObjTextHooks& hooks = ObjTextHooks();
    if (FFraObjText && hooks.SetInfos)
        hooks.SetInfos(FFraObjText, Feld, FFraSchrift, FFraTextInfos);
    if (FFraRahmenFuellung)
        FFraRahmenFuellung->SetFeld(Feld);
    if (FFraSchatten)
        FFraSchatten->SetInfos(Feld->Schatten());
    LoadTextFrames(Feld);
    if (FFraLageGroesse)
        FFraLageGroesse->SetFeld(Feld, QString());
    if (FFraEinrastpunkt)
        FFraEinrastpunkt->SetFeld(Feld);
    FPropGrp_Aktuell = FPropGrp_Text.get();
}

void TQorFieldProps::TextAusrChanged()
{
    if (auto* text = dynamic_cast<TFeldText*>(FAktFeld)) {
        if (FFraObjText && ObjTextHooks().AlignFixText)
            ObjTextHooks().AlignFixText(FFraObjText, text);
        return;
    }
    TFieldProps::TextAusrChanged();
}

void TQorFieldProps::UpdateSeriendruck()
{
    // The barcode add-on, barcode and variable-text frames come with their kinds.
    if (!FFraObjText)
        CreateFraObjText();
    if (FFraObjText && ObjTextHooks().UpdateSeriendruck)
        ObjTextHooks().UpdateSeriendruck(FFraObjText);
}

void TQorFieldProps::FlushPendingChanges()
{
    TFieldProps::FlushPendingChanges();
    if (FFraObjText && ObjTextHooks().FlushPendingChange)
        ObjTextHooks().FlushPendingChange(FFraObjText);
}

void TQorFieldProps::ObjTextChanged()
{
    FieldChanged(QStringLiteral("(Angezeigte Infos geändert)"));
}

void TQorFieldProps::ObjTextSDChanged()
{
    if (FOnSerTextChanged)
        FOnSerTextChanged();
}
