// The standard catalogue the program ships: common label sheets given by paper, shape, label size,
// columns, rows and gaps only; each grid lies centred on its paper.
#pragma once

#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "document/EtikettenBlatt.h"
#include "printing/EtikettenPool.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <memory>
#include <vector>

namespace StdKatalog {

struct TPapier
{
    int8_t Format;
    // Tenths of a millimetre, portrait.
    int32_t Breite, Hoehe;
};

constexpr TPapier A4{1, 2100, 2970};
constexpr TPapier A5{2, 1480, 2100};
constexpr TPapier Letter{0, 2159, 2794};

// Millimetres.
struct TEtikett
{
    double Breite, Hoehe;
    int32_t Spalten, Reihen;
    double HorzAbst = 0, VertAbst = 0;
};

// The grid centred across the paper; down it too unless Oben (mm) is given.
inline void Setze(TEtikettenInfo& E, const TEtikett& M, const TPapier& P, double Oben = -1)
{
    E.FBreite = float(M.Breite * 10);
    E.FHoehe = float(M.Hoehe * 10);
    E.FSpalten = M.Spalten;
    E.FReihen = M.Reihen;
    E.FHorzAbst = float(M.HorzAbst * 10);
    E.FVertAbst = float(M.VertAbst * 10);
    const double W = (M.Spalten * M.Breite + (M.Spalten - 1) * M.HorzAbst) * 10;
    const double H = (M.Reihen * M.Hoehe + (M.Reihen - 1) * M.VertAbst) * 10;
    E.FRandLinks = float((P.Breite - W) / 2);
    E.FRandOben = float(Oben >= 0 ? Oben * 10 : (P.Hoehe - H) / 2);
}

inline std::unique_ptr<TEtikettenBlatt> Blatt(const TPapier& P, TEtikettenTyp Typ)
{
    auto B = std::make_unique<TEtikettenBlatt>(nullptr, true);
    B->FBlattFormat = P.Format;
    B->FBlattBreite = P.Breite;
    B->FBlattHoehe = P.Hoehe;
    B->SetEtikettenTyp(Typ);
    return B;
}

// An endless sheet of rounded labels as the import of a text line builds it; the side margins
// are half a gap, as the top margin is.
inline std::unique_ptr<TEtikettenBlatt> Endlos(const TEtikett& M)
{
    QStringList Felder(13);
    const auto Zahl = [](double V) {
        return QString::number(V, 'f', 2).replace(u'.', FormatSettings.DecimalSeparator);
    };
    Felder[0] = Zahl(M.Breite);
    Felder[1] = Zahl(M.Hoehe);
    Felder[7] = QString::number(M.Spalten);
    Felder[10] = Zahl(M.HorzAbst / 2);
    Felder[11] = Zahl(M.HorzAbst);
    Felder[12] = Zahl(M.VertAbst);
    auto B = std::make_unique<TEtikettenBlatt>(nullptr, true);
    if (!B->ImportText(Felder.join(u'\t')))
        throw Exception(QStringLiteral("endless sheet not imported: ") + Felder.join(u' '));
    return B;
}

// Every sheet of the standard catalogue, in table order.
inline std::vector<std::unique_ptr<TEtikettenBlatt>> Blaetter()
{
    struct TZeile
    {
        TPapier Papier;
        TEtikettenTyp Typ;
        TEtikett Etikett;
        double InnenKreis = 0;
    };
    const TZeile Zeilen[] = {
        {A4, etRechteck1, {70, 37, 3, 8}},
        {A4, etRechteck1, {70, 42.3, 3, 7}},
        {A4, etRechteck1, {105, 37, 2, 8}},
        {A4, etRechteck1, {105, 42.3, 2, 7}},
        {A4, etRechteck1, {105, 74, 2, 4}},
        {A4, etRechteck1, {105, 57, 2, 5}},
        {A4, etRechteck1, {210, 148.5, 1, 2}},
        {A4, etRechteck1, {210, 297, 1, 1}},
        {A4, etRechteck1, {48.5, 25.4, 4, 10}},
        {A4, etRechteck1, {38.1, 21.2, 5, 13, 2.5}},
        {A4, etRechteck1, {45.7, 21.2, 4, 12, 2.5}},
        {A4, etAbgerundet1, {99.1, 38.1, 2, 7, 2.5}},
        {A4, etAbgerundet1, {63.5, 38.1, 3, 7, 2.5}},
        {A4, etAbgerundet1, {99.1, 67.7, 2, 4, 2.5}},
        {A4, etKreis, {40, 40, 4, 6, 5, 5}},
        {A4, etKreis, {37, 37, 5, 7, 3, 3}},
        {A4, etOval, {60, 40, 3, 6, 5, 5}},
        {A4, etCD, {117, 117, 1, 2, 0, 10}, 41},
        {A4, etOrdner, {38, 297, 5, 1}},
        {A4, etOrdner, {61, 297, 3, 1}},
        {A5, etRechteck1, {74, 52.5, 2, 4}},
        {Letter, etRechteck1, {66.7, 25.4, 3, 10, 3.2}},
        {Letter, etRechteck1, {101.6, 25.4, 2, 10, 4.7}},
    };
    std::vector<std::unique_ptr<TEtikettenBlatt>> Result;
    for (const TZeile& Z : Zeilen) {
        auto B = Blatt(Z.Papier, Z.Typ);
        Setze(*B->FEtikett1, Z.Etikett, Z.Papier);
        if (Z.InnenKreis > 0)
            B->FEtikett1->FInnenKreis = float(Z.InnenKreis * 10);
        Result.push_back(std::move(B));
    }
    // A full-width label over a grid of small ones.
    auto Zwei = Blatt(A4, etRechteck2);
    Setze(*Zwei->FEtikett1, {210, 200, 1, 1}, A4, 0);
    Setze(*Zwei->FEtikett2, {70, 32, 3, 3}, A4, 200);
    Result.push_back(std::move(Zwei));
    for (const TEtikett& E :
         {TEtikett{89, 36, 1, 1, 3, 3}, TEtikett{54, 25, 1, 1, 3, 3}, TEtikett{89, 36, 2, 1, 3, 3}})
        Result.push_back(Endlos(E));
    return Result;
}

// Writes the catalogue file in catalogue order and returns the number of sheets; raises on two
// equal sheets in the table and when the file cannot be written.
inline int32_t Schreibe(const QString& Datei)
{
    std::vector<std::unique_ptr<TEtikettenBlatt>> Alle = Blaetter();
    std::vector<const TEtikettenBlatt*> Sortiert;
    for (const auto& B : Alle)
        Sortiert.push_back(B.get());
    std::stable_sort(
        Sortiert.begin(), Sortiert.end(),
        [](const TEtikettenBlatt* A, const TEtikettenBlatt* B) { return CompareEtikettenBlatt(A, B) < 0; });
    for (size_t I = 1; I < Sortiert.size(); ++I)
        if (CompareEtikettenBlatt(Sortiert[I - 1], Sortiert[I]) == 0)
            throw Exception(QStringLiteral("two equal sheets: ") + Sortiert[I]->Bezeichnung());
    SaveEtikettenDatei(Datei, Sortiert);
    return int32_t(Sortiert.size());
}

} // namespace StdKatalog
