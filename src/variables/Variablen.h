#pragma once

// The layout's named variables: constant texts and numbers, built-in functions, text and
// numeric expressions, counters, print-time prompts and serial-print data fields, and the
// program-wide list that holds them.

#include "document/LabelSheet.h"
#include "foundation/Exceptions.h"
#include "foundation/MyDate.h"
#include "foundation/MaskTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

struct TPaintContext;
class TExpressionEvaluator;
class TProgFunktion;
class TQorSeriendruckInfo;
class TVariablen;
enum TProgFunc : uint8_t;
class TReader;
class TStrings;
class TWriter;

// Raised by variables, for example for a circular reference.
class ECalcError : public Exception
{
public:
    using Exception::Exception;
};

// Stored as its ordinal.
enum TVarType : int32_t
{
    vtUnbekannt,
    vtKonstText,
    vtKonstNum,
    vtFunktion,
    vtAusdruckText,
    vtAusdruckNum,
    vtZaehler,
    vtAbfrageText,
    vtAbfrageZahl,
    vtAbfrageDatum,
    vtAbfrageListe,
    vtDatenfeld
};
constexpr int32_t VarTypeCount = 12;

// The shown name of a kind; "(?unbekannt?)" outside the enumeration.
QString VarTypeName(TVarType VarType);
// Counters and the four prompts.
bool IstAbfrageTyp(TVarType VarType);

class TVarBasis
{
public:
    explicit TVarBasis(const QString& Name);
    virtual ~TVarBasis();
    TVarBasis(const TVarBasis&) = delete;
    TVarBasis& operator=(const TVarBasis&) = delete;

    TVarType VarType() const { return FVarType; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    const QString& Text() const { return FText; }
    double Wert() const { return FWert; }
    bool IstNum() const { return FIstNum; }
    int32_t Nachkomma() const { return FNachkomma; }
    void SetNachkomma(int32_t Value) { FNachkomma = Value; }
    bool Aktuell() const { return FAktuell; }
    void SetAktuell(bool Value) { FAktuell = Value; }

    // Position in the prompt order, 1-based; -1 on kinds without prompt.
    virtual int32_t AbfrageIdx() const;
    // FText; IstNum is cleared when the variable is not numeric.
    virtual QString GetText(bool& IstNum);
    virtual QString GetText(bool& IstNum, int32_t Unused);
    virtual void SetAbfrageIdx(int32_t Value);
    // The whole record: the common head, then the kind's values.
    virtual void Write(TWriter& Writer) const;
    // Nachkomma >= 0 asks for that many decimals where the kind has them, -1 for its own form.
    virtual QString AsText(int32_t Nachkomma);
    // Neutral when the kind has no numeric value.
    virtual double AsValue(int32_t Neutral);
    virtual void Druckbeginn();
    // "~" marks the emphasised part.
    virtual QString Hinweis();
    virtual void NaechstesEtikett();
    virtual void UpdateValue(const QString& Params);

    // UpdateValue with no parameter, then AsText(-1).
    QString AktValue();
    // AktValue, AsText, AsValue and UpdateValue for the record and mode of a paint context;
    // without one for the program's state.
    QString AktValue(const TPaintContext* Context);
    QString TextIn(int32_t Nachkomma, const TPaintContext* Context);
    double WertIn(int32_t Neutral, const TPaintContext* Context);
    void UpdateIn(const QString& Params, const TPaintContext* Context);
    QString VarTypeName() const;
    // Name, text, value, numeric flag, decimals, and of the same kind its own fields.
    void Assign(const TVarBasis& Source);

    // One record as Write wrote it (the leading Boolean already read); EReadError on a kind
    // outside the enumeration.
    static std::unique_ptr<TVarBasis> ReadVar(TReader& Reader);

protected:
    friend class TVariablen;
    TVarBasis(TVarType VarType, const QString& Name);
    // The kind's values after the common head.
    virtual void WriteData(TWriter& Writer) const;
    virtual void ReadData(TReader& Reader);
    virtual void AssignData(const TVarBasis& Source);

    TVarType FVarType;
    QString FName;
    QString FText;
    double FWert = 0.0;
    bool FIstNum = false;
    int32_t FNachkomma = -1;
    bool FAktuell = false;
    // The context of the evaluation under way; none outside one.
    const TPaintContext* FKontext = nullptr;
    // The list that holds the variable; none while it is in none.
    TVariablen* FListe = nullptr;
    // The evaluation's context, else the run its list is painted for; none outside both.
    const TPaintContext* Kontext() const;
    // The list the variable's references are looked up in: its own, else that of the context's
    // document.
    TVariablen& Liste() const;
    // A print run or a preview picture is evaluated.
    bool Druckend() const;
};

// A kind whose values Self::Fields lists, stored after those of Base: reading, writing and
// copying follow from the list. Self may add FieldsLoaded (after reading) and FieldsCopied
// (after copying, with the source).
template <class Self, class Base> class TVarFelder : public Base
{
public:
    using Base::Base;

protected:
    void WriteData(TWriter& Writer) const override;
    void ReadData(TReader& Reader) override;
    void AssignData(const TVarBasis& Source) override;
    void FieldsLoaded() {}
    void FieldsCopied(const Self&) {}
};

// A new variable of the kind with the kind's defaults; an unknown one outside the enumeration.
std::unique_ptr<TVarBasis> CreateVariable(TVarType VarType, const QString& Name);

class TVarKonstateText : public TVarBasis
{
public:
    explicit TVarKonstateText(const QString& Name);
    TVarKonstateText(const QString& Name, const QString& Text);

    void SetText(const QString& Value) { FText = Value; }
    QString AsText(int32_t Nachkomma) override;
    double AsValue(int32_t Neutral) override;

protected:
    void WriteData(TWriter& Writer) const override;
    void ReadData(TReader& Reader) override;
};

class TVarKonstateNum : public TVarBasis
{
public:
    explicit TVarKonstateNum(const QString& Name);
    TVarKonstateNum(const QString& Name, double Wert);

    // Also renders the text in the general float form.
    void SetWert(double Value);
    QString AsText(int32_t Nachkomma) override;
    double AsValue(int32_t Neutral) override;

protected:
    void WriteData(TWriter& Writer) const override;
    void ReadData(TReader& Reader) override;
};

class TVarFunktion : public TVarFelder<TVarFunktion, TVarBasis>
{
public:
    explicit TVarFunktion(const QString& Name);

    TProgFunktion* ProgFunktion() const { return FProgFunc; }
    // Also takes the function's numeric flag.
    void SetProgFunktion(TProgFunktion* Value);
    void SetProgFunc(TProgFunc Value);
    const QString& Params() const { return FParams; }
    void SetParams(const QString& Value) { FParams = Value; }

    QString AsText(int32_t Nachkomma) override;
    double AsValue(int32_t Neutral) override;
    QString Hinweis() override;
    void UpdateValue(const QString& Params) override;

    // The stored values of the kind, in record order.
    template <class V> static void Fields(V& v);

private:
    friend class TVarFelder<TVarFunktion, TVarBasis>;
    // The function read sets the numeric flag.
    void FieldsLoaded();

    TProgFunktion* FProgFunc = nullptr;
    QString FParams;
};

class TVarAusdruck : public TVarFelder<TVarAusdruck, TVarBasis>
{
public:
    const QString& Formel() const { return FFormel; }
    void SetFormel(const QString& Value) { FFormel = Value; }
    bool Updating() const { return FUpdating; }
    QString Hinweis() override;

    // The stored values of the kind, in record order.
    template <class V> static void Fields(V& v);

protected:
    TVarAusdruck(TVarType VarType, const QString& Name, const QString& Formel);
    QString FFormel;
    bool FUpdating = false;
};

class TVarAusdruckText : public TVarAusdruck
{
public:
    explicit TVarAusdruckText(const QString& Name, const QString& Formel = QString());

    QString AsText(int32_t Nachkomma) override;
    double AsValue(int32_t Neutral) override;
    // The walk over the formula; ECalcError on a circular reference.
    void UpdateValue(const QString& Params) override;
};

class TVarAusdruckNum : public TVarAusdruck
{
public:
    explicit TVarAusdruckNum(const QString& Name, const QString& Formel = QString());
    ~TVarAusdruckNum() override;

    const QString& Fehler() const { return FFehler; }
    // ECalcError "?" + name + ": " + error when the last evaluation failed.
    QString AsText(int32_t Nachkomma) override;
    double AsValue(int32_t Neutral) override;
    void UpdateValue(const QString& Params) override;

protected:
    void AssignData(const TVarBasis& Source) override;

private:
    std::unique_ptr<TExpressionEvaluator> FExprEval;
    QString FFehler;
};

// The base of the four print-time prompts.
class TVarAbfrage : public TVarFelder<TVarAbfrage, TVarBasis>
{
public:
    const QString& AbfrageText() const { return FAbfrageText; }
    void SetAbfrageText(const QString& Value) { FAbfrageText = Value; }
    int32_t AbfrageIdx() const override;
    void SetAbfrageIdx(int32_t Value) override;
    // Ask every so many labels; 0 only at print start.
    int32_t Intervall() const { return FIntervall; }
    void SetIntervall(int32_t Value) { FIntervall = Value; }
    bool PflichtFeld() const { return FPflichtFeld; }
    void SetPflichtFeld(bool Value) { FPflichtFeld = Value; }
    bool Optional() const { return FOptional; }
    void SetOptional(bool Value) { FOptional = Value; }
    bool NeueVorgabe() const { return FNeueVorgabe; }
    void SetNeueVorgabe(bool Value) { FNeueVorgabe = Value; }
    // The label count within the interval; the prompt is due when it is 1.
    int32_t AktIntervall() const { return FAktIntervall; }

    void Druckbeginn() override;
    void NaechstesEtikett() override;

    // The stored values of the kind, in record order.
    template <class V> static void Fields(V& v);

protected:
    TVarAbfrage(TVarType VarType, const QString& Name);
    // A copy also takes the label count within the interval.
    void FieldsCopied(const TVarAbfrage& Source);
    friend class TVarFelder<TVarAbfrage, TVarBasis>;

    QString FAbfrageText;
    int32_t FAbfrageIdx = 0;
    int32_t FIntervall = 0;
    bool FPflichtFeld = false;
    bool FOptional = false;
    bool FNeueVorgabe = false;
    int32_t FAktIntervall = 0;
};

class TVarAbfrageText : public TVarFelder<TVarAbfrageText, TVarAbfrage>
{
public:
    explicit TVarAbfrageText(const QString& Name);

    const QString& Vorgabe() const { return FVorgabe; }
    void SetVorgabe(const QString& Value) { FVorgabe = Value; }
    int32_t MinZeichen() const { return FMinZeichen; }
    void SetMinZeichen(int32_t Value) { FMinZeichen = Value; }
    int32_t MaxZeichen() const { return FMaxZeichen; }
    void SetMaxZeichen(int32_t Value) { FMaxZeichen = Value; }
    TMyExtMaskType TextType() const { return FTextType; }
    void SetTextType(TMyExtMaskType Value) { FTextType = Value; }
    bool Leerzeichen() const { return FLeerzeichen; }
    void SetLeerzeichen(bool Value) { FLeerzeichen = Value; }
    bool OhneMaske() const { return FOhneMaske; }
    void SetOhneMaske(bool Value) { FOhneMaske = Value; }
    const QString& Maske() const { return FMaske; }
    void SetMaske(const QString& Value) { FMaske = Value; }
    const QString& AktText() const { return FAktText; }
    void SetAktText(const QString& Value) { FAktText = Value; }
    const QString& Platzhalter() const { return FPlatzhalter; }
    void SetPlatzhalter(const QString& Value) { FPlatzhalter = Value; }

    QString AsText(int32_t Nachkomma) override;
    double AsValue(int32_t Neutral) override;

    // The stored values of the kind, in record order.
    template <class V> static void Fields(V& v);

private:
    QString FVorgabe;
    int32_t FMinZeichen = 0;
    int32_t FMaxZeichen = 50;
    TMyExtMaskType FTextType = mtAlleZeichen;
    bool FLeerzeichen = false;
    bool FOhneMaske = false;
    QString FMaske;
    QString FAktText;
    QString FPlatzhalter;
};

class TVarAbfrageZahl : public TVarFelder<TVarAbfrageZahl, TVarAbfrage>
{
public:
    explicit TVarAbfrageZahl(const QString& Name);

    double Vorgabe() const { return FVorgabe; }
    void SetVorgabe(double Value) { FVorgabe = Value; }
    double MinWert() const { return FMinWert; }
    void SetMinWert(double Value) { FMinWert = Value; }
    double MaxWert() const { return FMaxWert; }
    void SetMaxWert(double Value) { FMaxWert = Value; }
    double Inkrement() const { return FInkrement; }
    void SetInkrement(double Value) { FInkrement = Value; }
    // The decimals of the input (the prompt's own, beside the variable's Nachkomma).
    int32_t EingabeNachkomma() const { return FNachkomma; }
    void SetEingabeNachkomma(int32_t Value) { FNachkomma = Value; }
    double AktWert() const { return FAktWert; }
    void SetAktWert(double Value) { FAktWert = Value; }
    double Platzhalter() const { return FPlatzhalter; }
    void SetPlatzhalter(double Value) { FPlatzhalter = Value; }

    QString AsText(int32_t Nachkomma) override;
    double AsValue(int32_t Neutral) override;

    // The stored values of the kind, in record order.
    template <class V> static void Fields(V& v);

private:
    double Zahl() const;

    double FVorgabe = 0.0;
    double FMinWert = 0.0;
    double FMaxWert = 1e14;
    double FInkrement = 1.0;
    int32_t FNachkomma = 0;
    double FAktWert = 0.0;
    double FPlatzhalter = 0.0;
};

enum TAbfrVorgabeDatum : int32_t
{
    abdTagesdatum,
    abdDruckdatum,
    abdWieAngegeben
};

class TVarAbfrageDatum : public TVarFelder<TVarAbfrageDatum, TVarAbfrage>
{
public:
    explicit TVarAbfrageDatum(const QString& Name);

    TAbfrVorgabeDatum Vorgabe() const { return FVorgabe; }
    void SetVorgabe(TAbfrVorgabeDatum Value) { FVorgabe = Value; }
    TDateTime VorgabeDatum() const { return FVorgabeDatum; }
    void SetVorgabeDatum(TDateTime Value) { FVorgabeDatum = Value; }
    TDateTime AktDatum() const { return FAktDatum; }
    void SetAktDatum(TDateTime Value) { FAktDatum = Value; }
    const QString& AusgabeFormat() const { return FAusgabeFormat; }
    void SetAusgabeFormat(const QString& Value) { FAusgabeFormat = Value; }

    QString AsText(int32_t Nachkomma) override;
    double AsValue(int32_t Neutral) override;

    // The stored values of the kind, in record order.
    template <class V> static void Fields(V& v);

private:
    TAbfrVorgabeDatum FVorgabe = abdTagesdatum;
    TDateTime FVorgabeDatum = 0.0;
    TDateTime FAktDatum = 0.0;
    QString FAusgabeFormat;
};

class TVarAbfrageListe : public TVarFelder<TVarAbfrageListe, TVarAbfrage>
{
public:
    explicit TVarAbfrageListe(const QString& Name);

    const QStringList& Vorgaben() const { return FVorgaben; }
    const QString& Vorgabe() const { return FVorgabe; }
    // Also chooses it.
    void SetVorgabe(const QString& Value);
    const QString& AktAuswahl() const { return FAktAuswahl; }
    void SetAktAuswahl(const QString& Value) { FAktAuswahl = Value; }

    // Appends the choices.
    void FillStrings(TStrings* Strings) const;
    // The choices; numeric when every one reads as a number.
    void SetVorgaben(const QStringList& Values);

    QString AsText(int32_t Nachkomma) override;
    double AsValue(int32_t Neutral) override;

    // The stored values of the kind, in record order.
    template <class V> static void Fields(V& v);

private:
    QStringList FVorgaben;
    QString FVorgabe;
    QString FAktAuswahl;
};

class TVarDatenfeld : public TVarFelder<TVarDatenfeld, TVarBasis>
{
public:
    explicit TVarDatenfeld(const QString& Name);

    const QString& Feldname() const { return FFeldname; }
    void SetFeldname(const QString& Value) { FFeldname = Value; }
    QChar DezSep() const { return FDezSep; }
    void SetDezSep(QChar Value) { FDezSep = Value; }
    bool Trimmen() const { return FTrimmen; }
    void SetTrimmen(bool Value) { FTrimmen = Value; }
    const QString& NotFound() const { return FNotFound; }
    void SetNotFound(const QString& Value) { FNotFound = Value; }
    const QString& NoRecord() const { return FNoRecord; }
    void SetNoRecord(const QString& Value) { FNoRecord = Value; }
    const QString& EmptyField() const { return FEmptyField; }
    void SetEmptyField(const QString& Value) { FEmptyField = Value; }
    int32_t VonStelle() const { return FVonStelle; }
    void SetVonStelle(int32_t Value) { FVonStelle = Value; }
    int32_t BisStelle() const { return FBisStelle; }
    void SetBisStelle(int32_t Value) { FBisStelle = Value; }
    void SetIstNum(bool Value) { FIstNum = Value; }

    // The current record's value as the settings cut and replace it.
    QString FeldWert() const;
    // A field value read with the field's decimal separator.
    bool WertLesen(const QString& Value, double& Wert) const;

    QString AsText(int32_t Nachkomma) override;
    double AsValue(int32_t Neutral) override;
    void UpdateValue(const QString& Params) override;

    // The stored values of the kind, in record order.
    template <class V> static void Fields(V& v);

private:
    QString FFeldname;
    QChar FDezSep;
    bool FTrimmen = false;
    QString FNotFound;
    QString FNoRecord;
    QString FEmptyField;
    int32_t FVonStelle = 1;
    int32_t FBisStelle = 0;
};

// The layout's variables, sorted by name without regard to case, and the prompt order.
class TVariablen : public TLayoutDaten
{
public:
    TVariablen();
    ~TVariablen() override;

    // Takes the variable; a prompt kind joins the prompt order after the last one.
    TVarBasis* Add(std::unique_ptr<TVarBasis> Item);
    // Removes and frees it.
    void Delete(TVarBasis* Item);
    void Clear();
    // Without regard to case; none when no variable has the name.
    TVarBasis* Find(const QString& Name) const;
    int32_t Count() const { return int32_t(FVars.size()); }
    // In name order.
    TVarBasis* Items(int32_t Index) const;
    // The prompt order.
    int32_t AbfrageCount() const { return int32_t(FAbfrage.size()); }
    TVarBasis* Abfrage(int32_t Index) const;

    // Clears Strings, then every name with its variable, in name order.
    void FillStrings(TStrings* Strings) const;
    // Appends name and variable in name order; without Exclude unless Alle, only numeric ones
    // with NurNum.
    void FillStrings(TStrings* Strings, bool NurNum, bool Alle, const TVarBasis* Exclude) const;
    // Each variable of Rows that is in the prompt order takes its row number as its prompt index.
    void UpdateAbfrage(const std::vector<TVarBasis*>& Rows);
    // True for the members of the prompt order that are asked: prompts, and counters that ask.
    static bool Gefragt(const TVarBasis* Var);
    // The asked members of the prompt order in turn; Start begins again.
    bool GetAbfrage(TVarBasis*& Abfrage, bool Start);

    // Both end in UpdateValues(Context).
    void Druckbeginn(const TPaintContext* Context = nullptr);
    void NaechstesEtikett(const TPaintContext* Context = nullptr);
    // Every variable computed once, for the record and mode of Context (without one for the
    // program's state); an error stays in the failing variable as its text.
    void UpdateValues(const TPaintContext* Context = nullptr);
    // The context of the print run, layout preview picture or sheet view being painted, none
    // otherwise; variables and codes computed without a context of their own take it. It changes
    // under the render lock, so that a zoom render sees one context from its start to its end.
    const TPaintContext* LaufKontext() const { return FLaufKontext; }
    void SetLaufKontext(const TPaintContext* Context);
    // The data source the data-field variables read when no context names a document; none: the
    // current document's.
    const TQorSeriendruckInfo* Datenquelle() const { return FDatenquelle; }
    void SetDatenquelle(const TQorSeriendruckInfo* Value) { FDatenquelle = Value; }
    // After a rename.
    void Resort();

    void Read(TReader& Reader, int32_t FileVersion) override;
    void Write(TWriter& Writer) const override;

private:
    void Insert(std::unique_ptr<TVarBasis> Item);
    void SortAbfrage();

    std::vector<std::unique_ptr<TVarBasis>> FVars;
    std::vector<TVarBasis*> FAbfrage;
    int32_t FVarIdx = 0;
    const TPaintContext* FLaufKontext = nullptr;
    const TQorSeriendruckInfo* FDatenquelle = nullptr;
};

// The current document's list.
TVariablen& VarListe();
// The list of the document a context paints, else the current document's.
TVariablen& VarListeOf(const TPaintContext* Context);
