// A page of one field of each kind whose text is drawn straight: a plain text, a formatted text, a
// body text, a table, a hazard label, a nutrition table, nutrition icons and an EAN-13, each with
// a word of its own that a PDF's text layer shows.
#pragma once

#include "barcodes/Qor_FeldStrichcode.h"
#include "document/FeldText.h"
#include "document/FeldVarText.h"
#include "fields/FeldMengenText.h"
#include "graphics/FontInfo.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/Qor_FeldTabelle.h"
#include "text/MyFormText.h"

#include <QtCore/QString>

#include <memory>
#include <utility>
#include <vector>

namespace TextKindsPage {

// The page's size in tenths of a millimetre.
constexpr float kBreite = 1200, kHoehe = 2250;

struct TArt
{
    const char* Name;
    std::unique_ptr<TFeldBasis> Feld; // none: a second text of the field before
    QString Text;                     // found in the text layer
};

// The nutrition master data the two nutrition fields show.
inline void NaehrwerteFuellen()
{
    NWKInfos->SetDefault();
    const std::pair<TNWKAngabenArt, double> Mengen[] = {
        {nwkEnergie, 1500}, {nwkFett, 12},   {nwkFettGesFS, 4}, {nwkKohlenhydrate, 50},
        {nwkZucker, 20},    {nwkEiweiss, 8}, {nwkSalz, 1.2}};
    for (const auto& [Art, Menge] : Mengen)
        NWKInfos->AngabenListe().FindArt(Art)->SetMenge100(Menge);
}

inline std::vector<TArt> Arten()
{
    std::vector<TArt> A;
    const auto Platz = [](TFeldBasis* F, float X, float Y, float W, float H) {
        F->SetWidth(W);
        F->SetHeight(H);
        F->ChangeWinRect(X, Y, W, H);
        return std::unique_ptr<TFeldBasis>(F);
    };
    {
        auto* T = new TFeldText();
        T->SetTextFont(TFontInfo(QStringLiteral("Arial"), 12, 0xFF000000));
        T->SetText(QStringLiteral("Schlichter"));
        A.push_back({"plain text", Platz(T, 30, 30, 500, 90), QStringLiteral("Schlichter")});
    }
    {
        auto* V = new TFeldVarText();
        V->SetTextFont(TFontInfo(QStringLiteral("Arial"), 11, 0xFF000000));
        V->VarText()->SetText(QStringLiteral("Formatierter"), btjustLeft);
        A.push_back({"formatted text", Platz(V, 600, 30, 560, 90), QStringLiteral("Formatierter")});
    }
    {
        auto* M = new TFeldMengenText();
        M->SetMengenText(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs22 Fliesstext "
                                        "\\b fett\\b0\\par}"));
        A.push_back({"body text", Platz(M, 30, 140, 500, 100), QStringLiteral("Fliesstextfett")});
    }
    {
        auto* T = new TQor_FeldTabelle();
        T->SetAnzZeilen(2);
        T->SetZelle(0, 0, QStringLiteral("Zelle"));
        T->SetZelle(0, 1, QStringLiteral("Wert"));
        A.push_back({"table", Platz(T, 600, 140, 560, 260), QStringLiteral("Wert")});
    }
    {
        auto* G = new TFeldCLP_GHS();
        G->FTyp = cgtAufteilungA;
        G->FSignalwort = cgs_Gefahr;
        G->FProduktname = QStringLiteral("Reiniger");
        G->FFirma = QStringLiteral("Firma GmbH");
        G->FHSaetze = QStringLiteral("[H225]");
        G->SelectSymbol(GHSSymbole->FindSymbol(2));
        A.push_back({"hazard label", Platz(G, 30, 420, 800, 500), QStringLiteral("Reiniger")});
        A.push_back({"hazard statement", nullptr, QStringLiteral("FlüssigkeitundDampfleichtentzündbar")});
    }
    {
        auto* N = new TFeldNWKTabelle();
        A.push_back({"nutrition table", Platz(N, 30, 940, 1100, 700), QStringLiteral("Kohlenhydrate")});
    }
    {
        auto* N = new TFeldNWKTonne();
        A.push_back({"nutrition icons", Platz(N, 30, 1670, 560, 550), QStringLiteral("Energie")});
    }
    {
        auto* E = new TFeldStrichcode();
        E->SetText(QStringLiteral("4006381333931"));
        A.push_back({"EAN-13", Platz(E, 840, 420, 360, 200), QStringLiteral("006381")});
    }
    return A;
}

} // namespace TextKindsPage
