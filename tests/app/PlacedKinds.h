/*
 * Pairs a printable name with a factory for each field class, so that a test can loop over the
 * kinds and build any one of them with a single call. Kinds() fills the list from the template
 * Kind(), whose lambda creates the object, sizes it inside the area it is given and adds it to a
 * layer before returning it. The caller therefore gets a field that already belongs to the layout.
 */
#pragma once

// Every field kind a user places, the OLE object aside, each made as a 30 x 20 mm field in the
// current layer of its area's page.

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "document/FeldFlaeche.h"
#include "document/FeldGrafik.h"
#include "document/FeldText.h"
#include "document/FeldVarText.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "fields/FeldBild.h"
#include "fields/FeldForm.h"
#include "fields/FeldGrafikText.h"
#include "fields/FeldLinie.h"
#include "fields/FeldMengenText.h"
#include "fields/FeldPassepartout.h"
#include "fields/FeldRahmen.h"
#include "fields/FeldShape.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/Qor_FeldTabelle.h"

#include <functional>
#include <vector>

namespace PlacedKinds {

struct TKind
{
    const char* Name;
    std::function<TFeldBasis*(TLayoutBereich*)> Make;
};

template <class T>
TKind Kind(const char* Name)
{
    // T is fixed by the template argument and nothing is captured, so a TKind can be copied freely
    // and every call makes a new field.
    return {Name, [](TLayoutBereich* B) -> TFeldBasis* {
                auto* Feld = new T();
                Feld->SetBereich(B);
                // Lengths count in tenths of a millimetre: the field starts 5 mm right of and 4 mm
                // below the corner of the paint area, whatever margin that area has.
                Feld->SetPosX(B->PaintRect().X + 50);
                Feld->SetPosY(B->PaintRect().Y + 40);
                Feld->SetWidth(300);
                Feld->SetHeight(200);
                // B must lie on a TLayoutSeite that has a current layer, because the results are
                // used directly.
                dynamic_cast<TLayoutSeite*>(B->Seite())->Layers()->AktLayer()->AddFeld(Feld);
                return Feld;
            }};
}

inline std::vector<TKind> Kinds()
{
    return {Kind<TFeldText>("Text"),
            Kind<TFeldVarText>("VarText"),
            Kind<TFeldBild>("Bild"),
            Kind<TFeldFlaeche>("Flaeche"),
            Kind<TFeldForm>("Form"),
            Kind<TFeldLinie>("Linie"),
            Kind<TFeldGrafik>("Grafik"),
            Kind<TFeldRahmen>("Rahmen"),
            Kind<TQor_FeldTabelle>("Tabelle"),
            Kind<TFeldStrichcode>("Strichcode"),
            Kind<TFeld2DBarcode>("2D-Code"),
            Kind<TFeldMengenText>("Mengentext"),
            Kind<TFeldShape>("Shape"),
            Kind<TFeldGrafikText>("Grafiktext"),
            Kind<TFeldCLP_GHS>("CLP-GHS"),
            Kind<TFeldNWKTabelle>("Naehrwerttabelle"),
            Kind<TFeldNWKTonne>("Naehrwerttonne"),
            Kind<TFeldPassepartout>("Passepartout")};
}

} // namespace PlacedKinds
