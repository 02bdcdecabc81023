#pragma once

// The nutrition master data of the open layout, their units of consumption and their section
// of the layout file.

#include "nutrition/NWKAngaben.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

template <class T> class TObjPool;
class TStrings;
class TReader;
class TWriter;

// A unit of consumption: the name of one portion.
class TNWKPortBez
{
public:
    TNWKPortBez(int32_t Id, const QString& Name, const QString& Mehrzahl, bool Zaehlbar)
        : FId(Id), FName(Name), FMehrzahl(Mehrzahl), FZaehlbar(Zaehlbar)
    {}

    int32_t Id() const { return FId; }
    const QString& Name() const { return FName; }
    const QString& Mehrzahl() const { return FMehrzahl; }
    bool Zaehlbar() const { return FZaehlbar; }

private:
    friend class TNWKPortBezListe;
    int32_t FId;
    QString FName;
    QString FMehrzahl;
    bool FZaehlbar;
};

class TNWKPortBezListe
{
public:
    TNWKPortBezListe();
    ~TNWKPortBezListe();
    TNWKPortBezListe(const TNWKPortBezListe&) = delete;
    TNWKPortBezListe& operator=(const TNWKPortBezListe&) = delete;

    void FillStrings(TStrings& Strings) const;
    TNWKPortBez* FindPortBez(int32_t Id) const;
    int32_t Count() const;

private:
    std::unique_ptr<TObjPool<TNWKPortBez>> FListe;   // by identifier, owning
    std::unique_ptr<TObjPool<TNWKPortBez>> FAnzeige; // display order
    std::unique_ptr<TNWKPortBez> FSuchKey;
};

extern TNWKPortBezListe* NWKPortBezListe;
extern TNWKPortBez* NWKStdPortBez;

// The entries in the order of the nutrition section and in the order of the editor's grid.
class TNWKAngaben
{
public:
    TNWKAngaben();
    ~TNWKAngaben();
    TNWKAngaben(const TNWKAngaben&) = delete;
    TNWKAngaben& operator=(const TNWKAngaben&) = delete;

    void Add(TNWKAngabeBasis* Angabe);
    int32_t Count() const;
    TNWKAngabeBasis* Items(int32_t Index) const;
    TNWKAngabeBasis* Anzeige(int32_t Index) const;
    TNWKAngabeBasis* FindArt(TNWKAngabenArt Art) const;

private:
    std::unique_ptr<TObjPool<TNWKAngabeBasis>> FStream; // owning
    std::unique_ptr<TObjPool<TNWKAngabeBasis>> FAnzeige;
};

class TNWKInfos
{
public:
    TNWKInfos();
    ~TNWKInfos();
    TNWKInfos(const TNWKInfos&) = delete;
    TNWKInfos& operator=(const TNWKInfos&) = delete;

    // Starts from the defaults with every ImmerAnzeigen off; a failed read raises and leaves them.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    // The stored values in record order, the entries' amounts last.
    template <class V> static void Fields(V& v);

    void Backup();
    void Restore();
    void SetDefault();
    // SetDefault with every ImmerAnzeigen off: the master data of a layout without the section.
    void Reset();

    void SetIstMl(bool Value);
    void SetPackung(double Value);
    void SetPortion(double Value);
    void SetPortDezStellen(int32_t Value);
    void SetPortBez(TNWKPortBez* Value);
    void SetPortCirca(bool Value);
    void SetRMDezStellen(int32_t Value);
    void SetKleinFlaeche(bool Value);
    void SetGetraenk(bool Value);
    void SetBrennwert(bool Value);
    void SetDavonEinr(bool Value);
    void SetDavonSpiegel(bool Value);

    int32_t Count() const;
    TNWKAngabeBasis* Angaben(int32_t Index) const;
    const TNWKAngaben& AngabenListe() const { return *FAngaben; }
    void UpdateAngaben();
    void UpdateAnzeigen();

    QString GetMengenEinheit() const;
    QString Get100Text() const;
    QString GetPortionText() const;
    QString GetPortionenText() const;

    bool IstMl() const { return FIstMl; }
    double Packung() const { return FPackung; }
    double Portion() const { return FPortion; }
    double PortFaktor() const { return FPortFaktor; }
    int32_t PortDezStellen() const { return FPortDezStellen; }
    TNWKPortBez* PortBez() const { return FPortBez; }
    bool PortCirca() const { return FPortCirca; }
    int32_t RMDezStellen() const { return FRMDezStellen; }
    bool KleinFlaeche() const { return FKleinFlaeche; }
    bool Getraenk() const { return FGetraenk; }
    bool Brennwert() const { return FBrennwert; }
    bool DavonEinr() const { return FDavonEinr; }
    bool DavonSpiegel() const { return FDavonSpiegel; }
    TNWKAngabeBasis* AngEnergie() const { return FAngEnergie; }
    TNWKAngabeBasis* AngFett() const { return FAngFett; }
    TNWKAngabeBasis* AngFettGesFS() const { return FAngFettGesFS; }
    TNWKAngabeBasis* AngZucker() const { return FAngZucker; }
    TNWKAngabeBasis* AngSalz() const { return FAngSalz; }
    TNWKAngabeBasis* AngVitaminGr() const { return FAngVitaminGr; }
    TNWKAngabeBasis* AngMineralGr() const { return FAngMineralGr; }
    float MinXHoehe() const { return FMinXHoehe; }
    const QString& PackungText() const { return FPackungText; }
    const QString& PortionText() const { return FPortionText; }

private:
    struct TGesichert
    {
        bool IstMl = false;
        double Packung = 100;
        double Portion = 100;
        int32_t PortDezStellen = 0;
        TNWKPortBez* PortBez = nullptr;
        bool PortCirca = false;
        int32_t RMDezStellen = 1;
        bool KleinFlaeche = false;
        bool Getraenk = false;
        bool Brennwert = false;
        bool DavonEinr = false;
        bool DavonSpiegel = false;
    };

    void ReadSection(TReader& Reader);
    void UpdatePortionText();
    void UpdatePackungText();
    void UpdateMinXHoehe();

    std::unique_ptr<TNWKAngaben> FAngaben;
    bool FIstMl = false;
    double FPackung = 100;
    double FPortion = 100;
    double FPortFaktor = 1;
    int32_t FPortDezStellen = 0;
    TNWKPortBez* FPortBez = nullptr;
    bool FPortCirca = false;
    int32_t FRMDezStellen = 1;
    bool FKleinFlaeche = false;
    bool FGetraenk = false;
    bool FBrennwert = false;
    bool FDavonEinr = false;
    bool FDavonSpiegel = false;
    TNWKAngabeBasis* FAngEnergie = nullptr;
    TNWKAngabeBasis* FAngFett = nullptr;
    TNWKAngabeBasis* FAngFettGesFS = nullptr;
    TNWKAngabeBasis* FAngZucker = nullptr;
    TNWKAngabeBasis* FAngSalz = nullptr;
    TNWKAngabeBasis* FAngVitaminGr = nullptr;
    TNWKAngabeBasis* FAngMineralGr = nullptr;
    float FMinXHoehe = 1.2f;
    QString FPackungText;
    QString FPortionText;
    TGesichert FGesichert;
};

// The nutrition values of the current document's layout.
extern TNWKInfos* NWKInfos;

class TQorDocument;
// The nutrition values of the document's layout, made from the defaults on first use; none while
// the master data are not there. They go with the document or with the master data.
TNWKInfos* NWKInfosOf(const TQorDocument& Document);
void ForgetNWKInfos(const TQorDocument& Document);
class TFeldBasis;
// The nutrition values a field shows: those of its document.
TNWKInfos* NWKInfosFor(const TFeldBasis* Feld);
// NWKInfos follows the current document.
void FollowCurrentNWKInfos();

// Create and free the term sets, the units of consumption and the master data; counted.
void InitializeNWKInfos();
void FinalizeNWKInfos();
