// A small catalogue in a temporary folder for the sheet dialogs.
#pragma once

#include "document/EtikettenBlatt.h"
#include "printing/EtikettenPool.h"

#include <QtCore/QTemporaryDir>

#include <memory>

// Lengths are in tenths of a millimetre, so the defaults give 3 by 8 labels of 70 by 37 mm on
// portrait A4. Designated initialisers must follow the order of these members.
struct TBlattWerte
{
    int8_t Format = 1;
    int32_t Breite = 2100, Hoehe = 2970;
    TBlattAusr Ausrichtung = ba_Hoch;
    TEtikettenTyp Typ = etRechteck1;
    int32_t Spalten = 3, Reihen = 8;
    float EtiBreite = 700, EtiHoehe = 370;
};

inline std::unique_ptr<TEtikettenBlatt> NeuesBlatt(const TBlattWerte& W)
{
    auto B = std::make_unique<TEtikettenBlatt>(nullptr, false);
    B->FBlattFormat = W.Format;
    B->FBlattBreite = W.Breite;
    B->FBlattHoehe = W.Hoehe;
    B->FAusrichtung = W.Ausrichtung;
    // Has to come before FEtikett2 is used, because setting the shape creates or frees the second
    // label.
    B->SetEtikettenTyp(W.Typ);
    B->FEtikett1->FSpalten = W.Spalten;
    B->FEtikett1->FReihen = W.Reihen;
    B->FEtikett1->FBreite = W.EtiBreite;
    B->FEtikett1->FHoehe = W.EtiHoehe;
    B->FEtikett1->FRandLinks = 0;
    B->FEtikett1->FRandOben = 0;
    if (B->FEtikett2) {
        B->FEtikett2->FSpalten = 1;
        B->FEtikett2->FReihen = 1;
        // Label 2 starts where the grid of label 1 ends: with the defaults 3 × 700 = 2100.
        B->FEtikett2->FRandLinks = W.EtiBreite * float(W.Spalten);
        B->FEtikett2->FRandOben = 0;
    }
    return B;
}

// The catalogue's files lie in their own folder; the sheets are user sheets.
class TTestKatalog
{
public:
    TTestKatalog()
    {
        TEtikettenDateien D;
        D.Standard = Dir.filePath(QStringLiteral("StdEtiketten.yoq"));
        D.Anwender = Dir.filePath(QStringLiteral("AnwEtiketten.yoq"));
        D.Favoriten = Dir.filePath(QStringLiteral("FavEtiketten.yoq"));
        Pool = std::make_unique<TEtikettenPool>(D);
        Pool->Load();
    }
    // The pool takes over the sheet; the returned pointer does not own it.
    TEtikettenBlatt* Add(const TBlattWerte& W) { return Pool->AddEtikett(NeuesBlatt(W), false); }

    // Declared before Pool, so the folder is removed only after the pool is gone.
    QTemporaryDir Dir;
    std::unique_ptr<TEtikettenPool> Pool;
};
