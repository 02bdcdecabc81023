// The program's panel controller: the group lists of the text, variable-text, table, barcode,
// hazard-label and nutrition fields on top of those of the basic kinds.
#pragma once

#include "properties/Eigenschaften.h"

class TQorDocument;
class TFeld2DBarcode;
class TFeldCLP_GHS;
class TFeldNWKTabelle;
class TFeldNWKTonne;
class TFeldStrichcode;
class TFeldTabelle;
class TFeldText;
class TFeldVarText;
class TFraBarcode2DOptionen;
class TFraBarcodeSchrift;
class TFraBarcodeZusatz;
class TFraGHSPikGroesse;
class TFraGHSPiktogramme;
class TFraGHSSaetze;
class TFraGHSTexte;
class TFraNWKHinweise;
class TFraNWKKopfzeile;
class TFraNWKSchrift;
class TFraNWKSpalten;
class TFraNWKSprachen;
class TFraNWKTabelle;
class TFraNWKTabTitel;
class TFraNWKTonAussen;
class TFraNWKTonInhalte;
class TFraNWKTonnen;
class TFraNWKTonUmrahmung;
class TFraNWKZusTexte;
class TFraNWKUmrahmung;
class TFraNWKVitUndMin;
class TFraNWKZeilen;
class TFraNWK_VMKopfzeile;
class TFraNWK_VMSpalten;
class TFraNWK_VMZeilen;
class TFraObj2DBarcode;
class TFraObjCLP_GHS;
class TFraObjStrichcode;
class TFraObjTabelle;
class TFraObjVarText;
class TFraStrichcodeSchrift;
class TFraTabGitterlinien;
class TFraTabInhalte;
class TFraTabSpalten;
class TFraTabSpaltenKoepfe;
class TFraTabZellen;
class TFraTabZwischenraeume;
class TParamsDialog;

// The text object frame's side of the panel, filled by its unit: the frame is known here only as
// a widget. Until Create is set the text list shows no "Angezeigte Informationen" group.
struct TObjTextHooks
{
    // Creates the frame with Owner; TextChanged and SDChanged are its two events.
    std::function<QWidget*(QWidget* Owner, std::function<void()> TextChanged,
                           std::function<void()> SDChanged)>
        Create;
    // Loads the field; the font and orientation frames may be none.
    std::function<void(QWidget* Frame, TFeldText* Feld, TFraSchrift* FraSchrift, TFraTextInfos* FraTextInfos)>
        SetInfos;
    std::function<void(QWidget* Frame)> UpdateSeriendruck;
    // The document whose data source and variables the frame offers.
    std::function<void(QWidget* Frame, TQorDocument* Document)> SetDocument;
    // Delivers typing the frame's timer holds back.
    std::function<void(QWidget* Frame)> FlushPendingChange;
    // The fixed-text editor takes the field's horizontal alignment.
    std::function<void(QWidget* Frame, TFeldText* Feld)> AlignFixText;
};
void SetObjTextHooks(TObjTextHooks Hooks);
const TObjTextHooks& ObjTextHooks();

class TQorFieldProps : public TFieldProps
{
public:
    TQorFieldProps();
    ~TQorFieldProps() override;

    using TFieldProps::CreateGroups;
    // The document of the fields shown; its data source and variables go to the frames that
    // offer them (none: the current one's).
    void SetDocument(TQorDocument* Document);
    void Write(TWriter& Writer) const override;
    void CreateGroups() override;
    void FreeFrames() override;
    bool ShowKindProps(TFeldBasis* Feld) override;
    void TextAusrChanged() override;
    void UpdateQuelle() override;
    void UpdateSeriendruck() override;
    void FlushPendingChanges() override;

    // The range message of the nutrition frames ("Fehlerhafter Wert!" with minimum and maximum);
    // returns its result. MsgRangeError replaces the message (not owned).
    int32_t RangeError(const QString& MinValue, const QString& MaxValue);
    TParamsDialog* MsgRangeError = nullptr;

    TFieldPropGroups* PropGrp_Text() const { return FPropGrp_Text.get(); }
    QWidget* FraObjText() const { return FFraObjText; }
    // The twenty lists of the file section; the collective-text list is not among them.
    std::vector<TFieldPropGroups*> PropGroupLists() const override;

protected:
    void ReadLists(TReader& Reader, TPropGroupFlags& Flags) override;

    QWidget* CreateFraObjText();
    void ShowText(TFeldText* Feld);
    void ObjTextChanged();
    void ObjTextSDChanged();

    // The existing frame, else a new one with FOwner, its name and its events (Bind).
    template <class T, class TBind> T* MakeFrame(QPointer<T>& Ref, const char* Name, TBind&& Bind);
    void RegisterFactories();
    // The frames of one list: factories of the registration table, then the show routines.
    void ShowVarText(TFeldVarText* Feld);
    void ShowTabelle(TFeldTabelle* Feld);
    void ShowStrichcode(TFeldStrichcode* Feld);
    void Show2DBarcode(TFeld2DBarcode* Feld);
    void ShowCLP_GHS(TFeldCLP_GHS* Feld);
    void ShowNWKTabelle(TFeldNWKTabelle* Feld);
    void ShowNWKTonne(TFeldNWKTonne* Feld);
    // The position and size frame and the snap point frame, loaded last by every kind.
    void LoadLageEinrast(TFeldBasis* Feld, bool ShowAbstand = true);
    // Group switches; they record no step.
    void SwitchBarcodeZusatz();
    void Switch2DGroups();
    void SwitchGHSGroups();
    void SwitchVMGroups();
    // Change handlers beyond a plain step.
    void BarcodeFontChanged(TFraSchrift* Frame);
    void TabSpaltenChanged();
    void NWKResize();
    void SchriftOfKindChanged();
    std::vector<QWidget*> OwnFrames() const;

    QPointer<QWidget> FFraObjText;
    QPointer<TFraBarcodeZusatz> FFraBarcodeZusatz;
    QPointer<TFraBarcode2DOptionen> FFraBarcode2DOptionen;
    QPointer<TFraBarcodeSchrift> FFraBarcodeSchrift;
    QPointer<TFraStrichcodeSchrift> FFraStrichcodeSchrift;
    QPointer<TFraTabGitterlinien> FFraTabGitterlinien;
    QPointer<TFraTabInhalte> FFraTabInhalte;
    QPointer<TFraTabSpalten> FFraTabSpalten;
    QPointer<TFraTabSpaltenKoepfe> FFraTabSpaltenKoepfe;
    QPointer<TFraTabZellen> FFraTabZellen;
    QPointer<TFraTabZwischenraeume> FFraTabZwischenraeume;
    QPointer<TFraGHSPikGroesse> FFraGHSPikGroesse;
    QPointer<TFraGHSPiktogramme> FFraGHSPiktogramme;
    QPointer<TFraGHSSaetze> FFraGHSSaetze;
    QPointer<TFraGHSTexte> FFraGHSTexte;
    QPointer<TFraNWKHinweise> FFraNWKHinweise;
    QPointer<TFraNWKKopfzeile> FFraNWKKopfzeile;
    QPointer<TFraNWKSchrift> FFraNWKSchrift;
    QPointer<TFraNWKSpalten> FFraNWKSpalten;
    QPointer<TFraNWKSprachen> FFraNWKSprachen;
    QPointer<TFraNWKTabelle> FFraNWKTabelle;
    QPointer<TFraNWKTabTitel> FFraNWKTabTitel;
    QPointer<TFraNWKUmrahmung> FFraNWKUmrahmung;
    QPointer<TFraNWKVitUndMin> FFraNWKVitUndMin;
    QPointer<TFraNWKZeilen> FFraNWKZeilen;
    QPointer<TFraNWK_VMKopfzeile> FFraNWK_VMKopfzeile;
    QPointer<TFraNWK_VMSpalten> FFraNWK_VMSpalten;
    QPointer<TFraNWK_VMZeilen> FFraNWK_VMZeilen;
    QPointer<TFraNWKTonnen> FFraNWKTonnen;
    QPointer<TFraNWKTonInhalte> FFraNWKTonInhalte;
    QPointer<TFraNWKTonAussen> FFraNWKTonAussen;
    QPointer<TFraNWKZusTexte> FFraNWKZusTexte;
    QPointer<TFraNWKTonUmrahmung> FFraNWKTonUmrahmung;
    QPointer<TFraObj2DBarcode> FFraObj2DBarcode;
    QPointer<TFraObjCLP_GHS> FFraObjCLP_GHS;
    QPointer<TFraObjStrichcode> FFraObjStrichcode;
    QPointer<TFraObjTabelle> FFraObjTabelle;
    QPointer<TFraObjVarText> FFraObjVarText;
    // The program's range message, made on first use.
    std::unique_ptr<TParamsDialog> FOwnRangeError;
    TQorDocument* FDocument = nullptr;

    std::unique_ptr<TFieldPropGroups> FPropGrp_Text;
    std::unique_ptr<TFieldPropGroups> FPropGrp_VarText;
    // The legacy collective text: made, without entries, only while an old layout is read.
    std::unique_ptr<TFieldPropGroups> FPropGrp_Sammel;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Tabelle;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Strichcode;
    std::unique_ptr<TFieldPropGroups> FPropGrp_2DBarcode;
    std::unique_ptr<TFieldPropGroups> FPropGrp_CLP_GHS;
    std::unique_ptr<TFieldPropGroups> FPropGrp_NWKTabelle;
    std::unique_ptr<TFieldPropGroups> FPropGrp_NWKTonne;

    // Entries switched on and off with the field's settings; they belong to their lists.
    TFieldPropGroup* FFPG_BarcodeZusatz = nullptr;
    TFieldPropGroup* FFPG_BarcodeOptionen = nullptr;
    TFieldPropGroup* FFPG_BarcodeSchrift = nullptr;
    TFieldPropGroup* FFPG_GHS_Saetze = nullptr;
    TFieldPropGroup* FFPG_GHS_Texte = nullptr;
    TFieldPropGroup* FFPG_NWK_VMKopfzeile = nullptr;
    TFieldPropGroup* FFPG_NWK_VMSpalten = nullptr;
    TFieldPropGroup* FFPG_NWK_VMZeilen = nullptr;
};

// The program's one controller, with its lists built on first use.
TQorFieldProps& FieldProps();
