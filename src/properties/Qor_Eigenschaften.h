// The program's panel controller: the group lists of the text, variable-text, table, barcode,
// hazard-label and nutrition fields on top of those of the basic kinds.
#pragma once

#include "properties/Eigenschaften.h"

class TFeldText;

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
    void Write(TWriter& Writer) const override;
    void CreateGroups() override;
    bool ShowKindProps(TFeldBasis* Feld) override;
    void TextAusrChanged() override;
    void UpdateSeriendruck() override;
    void FlushPendingChanges() override;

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

    QPointer<QWidget> FFraObjText;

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
