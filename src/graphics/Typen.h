// Enumerations shared across the program, the rotated rectangle, the editor
// frames' events and the option records of the geometric forms.
#pragma once

#include "platform/win/WinTypes.h"

#include <array>
#include <functional>

class QString;
class QWidget;
class TReader;
class TWriter;

enum TFuellung
{
    fueKeine,
    fueVerlauf,
    fueMuster,
    fueBild,
    fueSchraffur
};

enum THAlignment
{
    halLeft,
    halCenter,
    halRight
};

enum TVAlignment
{
    valTop,
    valCenter,
    valBottom
};

enum TRRCorner
{
    rrTL,
    rrTR,
    rrBR,
    rrBL
};

enum TLineType
{
    ltHorizontal,
    ltVertikal,
    ltDiagonal
};

enum TUpdIntervall
{
    uiUnbekannt,
    uiImmer,
    uiTaeglich,
    uiWoechtlich,
    uiNie
};

// Corners of a rotated rectangle, indexed by TRRCorner.
using TRotRect = std::array<TPoint, 4>;

// An editor frame reports a changed number to its owner.
using TFrameValueChanged = std::function<void(QWidget* Sender, float Value)>;
// An editor frame asks its owner to change a caption.
using TFrameChangeCaption = std::function<void(QWidget* Sender, const QString& Value)>;

// Each record below streams as a plain run of filer values without tag or
// version. Setters store a differing value and fire OnChanged; Read fires
// nothing; Assign copies the values and fires the record's own handler.
// Copying is by Assign only, so a handler never travels to another record.

class TBuchtungenInfos
{
public:
    using TChangedEvent = std::function<void(TBuchtungenInfos* Sender)>;

    TBuchtungenInfos();
    explicit TBuchtungenInfos(TChangedEvent onChanged);
    TBuchtungenInfos(const TBuchtungenInfos&) = delete;
    TBuchtungenInfos& operator=(const TBuchtungenInfos&) = delete;

    void Read(TReader& reader);
    void Write(TWriter& writer) const;
    void Assign(const TBuchtungenInfos& source);
    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TBuchtungenInfos::FBuchtungO);
        v(&TBuchtungenInfos::FBuchtungR);
        v(&TBuchtungenInfos::FBuchtungU);
        v(&TBuchtungenInfos::FBuchtungL);
    }

    float BuchtungO() const { return FBuchtungO; }
    void SetBuchtungO(float value);
    float BuchtungR() const { return FBuchtungR; }
    void SetBuchtungR(float value);
    float BuchtungU() const { return FBuchtungU; }
    void SetBuchtungU(float value);
    float BuchtungL() const { return FBuchtungL; }
    void SetBuchtungL(float value);

private:
    float FBuchtungO = 0;
    float FBuchtungR = 0;
    float FBuchtungU = 0;
    float FBuchtungL = 0;
    TChangedEvent FOnChanged;
};

class TPolygonInfos
{
public:
    using TChangedEvent = std::function<void(TPolygonInfos* Sender)>;

    TPolygonInfos();
    explicit TPolygonInfos(TChangedEvent onChanged);
    TPolygonInfos(const TPolygonInfos&) = delete;
    TPolygonInfos& operator=(const TPolygonInfos&) = delete;

    void Read(TReader& reader);
    void Write(TWriter& writer) const;
    void Assign(const TPolygonInfos& source);
    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TPolygonInfos::FEcken);
        v(&TPolygonInfos::FDrehung);
        v(&TPolygonInfos::FSchaerfe);
        v(&TPolygonInfos::FAbrundung);
        v(&TPolygonInfos::FRelativ);
        v(&TPolygonInfos::FRelValue);
    }

    int32_t Ecken() const { return FEcken; }
    void SetEcken(int32_t value);
    float Drehung() const { return FDrehung; }
    void SetDrehung(float value);
    float Abrundung() const { return FAbrundung; }
    void SetAbrundung(float value);
    float Schaerfe() const { return FSchaerfe; }
    void SetSchaerfe(float value);
    bool Relativ() const { return FRelativ; }
    void SetRelativ(bool value);
    int32_t RelValue() const { return FRelValue; }
    void SetRelValue(int32_t value);

private:
    int32_t FEcken = 0;
    float FDrehung = 0;
    float FSchaerfe = 0;
    float FAbrundung = 0;
    bool FRelativ = false;
    int32_t FRelValue = 0;
    TChangedEvent FOnChanged;
};

class TRundungenInfos
{
public:
    using TChangedEvent = std::function<void(TRundungenInfos* Sender)>;

    TRundungenInfos();
    explicit TRundungenInfos(TChangedEvent onChanged);
    TRundungenInfos(const TRundungenInfos&) = delete;
    TRundungenInfos& operator=(const TRundungenInfos&) = delete;

    void Read(TReader& reader);
    void Write(TWriter& writer) const;
    void Assign(const TRundungenInfos& source);
    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TRundungenInfos::FEckeOL);
        v(&TRundungenInfos::FEckeOR);
        v(&TRundungenInfos::FEckeUL);
        v(&TRundungenInfos::FEckeUR);
        v(&TRundungenInfos::FRundungG);
        v(&TRundungenInfos::FRundungA);
        v(&TRundungenInfos::FRundungH);
        v(&TRundungenInfos::FRundungV);
    }

    bool EckeOL() const { return FEckeOL; }
    void SetEckeOL(bool value);
    bool EckeOR() const { return FEckeOR; }
    void SetEckeOR(bool value);
    bool EckeUL() const { return FEckeUL; }
    void SetEckeUL(bool value);
    bool EckeUR() const { return FEckeUR; }
    void SetEckeUR(bool value);
    bool RundungG() const { return FRundungG; }
    void SetRundungG(bool value);
    float RundungA() const { return FRundungA; }
    void SetRundungA(float value);
    float RundungH() const { return FRundungH; }
    void SetRundungH(float value);
    float RundungV() const { return FRundungV; }
    void SetRundungV(float value);

private:
    bool FEckeOL = false;
    bool FEckeOR = false;
    bool FEckeUL = false;
    bool FEckeUR = false;
    bool FRundungG = false;
    float FRundungA = 0;
    float FRundungH = 0;
    float FRundungV = 0;
    TChangedEvent FOnChanged;
};
