// The stored values of each variable kind in record order; reading, writing and copying follow
// from these lists.
#pragma once

#include "variables/ProgFunktionen.h"
#include "variables/VarLesen.h"
#include "variables/VarZaehler.h"
#include "variables/Variablen.h"

namespace varfelder {

// The built-in function by its number.
struct TProgFuncNr
{
    void Read(TReader& Reader, TProgFunktion*& Field) const
    {
        Field = ProgFunktionen()->Func(TProgFunc(LeseVarOrdinal(Reader, ProgFuncCount)));
    }
    void Write(TWriter& Writer, const TProgFunktion* Field) const
    {
        Writer.WriteInteger(int32_t(Field ? Field->VarFunc() : pfZaehlerA));
    }
};

} // namespace varfelder

template <class V> void TVarFunktion::Fields(V& v)
{
    v(&TVarFunktion::FProgFunc, varfelder::TProgFuncNr{});
    v(&TVarFunktion::FParams);
}

template <class V> void TVarAusdruck::Fields(V& v)
{
    using T = TVarAusdruck;
    v(&T::FFormel);
}

template <class V> void TVarAbfrage::Fields(V& v)
{
    using T = TVarAbfrage;
    v(&T::FAbfrageText);
    v(&T::FAbfrageIdx);
    v(&T::FIntervall);
    v(&T::FPflichtFeld);
    v(&T::FOptional);
    v(&T::FNeueVorgabe);
}

template <class V> void TVarAbfrageText::Fields(V& v)
{
    using T = TVarAbfrageText;
    v(&T::FVorgabe);
    v(&T::FMinZeichen);
    v(&T::FMaxZeichen);
    v(&T::FTextType, OrdinalBelow(int32_t(mtMaske) + 1));
    v(&T::FMaske);
    v(&T::FAktText);
    v(&T::FPlatzhalter);
    v(&T::FLeerzeichen);
    v(&T::FOhneMaske);
}

template <class V> void TVarAbfrageZahl::Fields(V& v)
{
    using T = TVarAbfrageZahl;
    v(&T::FVorgabe);
    v(&T::FMinWert);
    v(&T::FMaxWert);
    v(&T::FInkrement);
    v(&T::FNachkomma);
    v(&T::FAktWert);
    v(&T::FPlatzhalter);
}

template <class V> void TVarAbfrageDatum::Fields(V& v)
{
    using T = TVarAbfrageDatum;
    v(&T::FVorgabe, OrdinalBelow(int32_t(abdWieAngegeben) + 1));
    v(&T::FVorgabeDatum, AsDatum);
    v(&T::FAusgabeFormat);
    v(&T::FAktDatum, AsDatum);
}

template <class V> void TVarAbfrageListe::Fields(V& v)
{
    using T = TVarAbfrageListe;
    v(&T::FVorgaben, AsTexte);
    v(&T::FVorgabe);
    v(&T::FAktAuswahl);
}

template <class V> void TVarDatenfeld::Fields(V& v)
{
    using T = TVarDatenfeld;
    v(&T::FFeldname);
    v(&T::FDezSep, AsZeichen);
    v(&T::FTrimmen);
    v(&T::FNotFound);
    v(&T::FNoRecord);
    v(&T::FEmptyField);
    v(&T::FVonStelle);
    v(&T::FBisStelle);
}

template <class V> void TVarZaehler::Fields(V& v)
{
    using T = TVarZaehler;
    v(&T::FStartWert);
    v(&T::FFormat);
    v(&T::FBasis, OrdinalBelow(ZaehlerBasisCount));
    v(&T::FSchrittweite);
    v(&T::FAnzahlStellen);
    v(&T::FKeineNullen);
    v(&T::FFuelleBlanks);
    v(&T::FIntervall);
    v(&T::FMinWert);
    v(&T::FMaxWert);
    v(&T::FZuruecksetzen, OrdinalBelow(ZaehlerResetCount));
    v(&T::FAbfragetext);
    v(&T::FAbfrageIdx);
    v(&T::FAktWert);
    v(&T::FAktIntervall);
}

template <class Self, class Base> void TVarFelder<Self, Base>::WriteData(TWriter& Writer) const
{
    Base::WriteData(Writer);
    WriteFields(static_cast<const Self&>(*this), Writer);
}

template <class Self, class Base> void TVarFelder<Self, Base>::ReadData(TReader& Reader)
{
    Base::ReadData(Reader);
    Self& self = static_cast<Self&>(*this);
    ReadFields(self, Reader, Reader.FileVersion());
    self.FieldsLoaded();
}

template <class Self, class Base> void TVarFelder<Self, Base>::AssignData(const TVarBasis& Source)
{
    Base::AssignData(Source);
    if (const auto* source = dynamic_cast<const Self*>(&Source)) {
        Self& self = static_cast<Self&>(*this);
        AssignFields(self, *source);
        self.FieldsCopied(*source);
    }
}
