// The program's panel controller: the group lists of the text, variable-text, table, barcode,
// hazard-label and nutrition fields on top of those of the basic kinds.
#pragma once

#include "properties/Eigenschaften.h"

class TQorFieldProps : public TFieldProps
{
public:
    TQorFieldProps();
    ~TQorFieldProps() override;

    void Write(TWriter& Writer) const override;
    void CreateGroups() override;
    // The twenty lists of the file section; the collective-text list is not among them.
    std::vector<TFieldPropGroups*> PropGroupLists() const override;

protected:
    void ReadLists(TReader& Reader, TPropGroupFlags& Flags) override;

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
