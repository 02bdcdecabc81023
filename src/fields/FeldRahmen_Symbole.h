#pragma once

// The symbols and motifs of decorative frames: font characters, metafile pictures, and the
// motif lines that run around a frame with bumps of a chosen form.

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <memory>
#include <vector>

class TGPGraphics;
class TGPGraphicsPath;
class TGPMetafile;
class TMyGraphics;
class TReader;
class TWriter;

enum TRMusterType : int32_t { rmType1, rmType2, rmType3, rmType4 };
enum TRSteigType : int32_t
{
    rstTypeA, rstTypeB, rstTypeC, rstTypeD, rstTypeE, rstTypeF,
    rstTypeG, rstTypeH, rstTypeI, rstTypeJ, rstTypeK
};
enum TRSVarGroesse : int32_t
{
    rsvGleich, rsvIKleiner, rsvIGroesser, rsvWKleiner, rsvWGroesser, rsvKleiner, rsvGroesser
};

class TRSFontChar
{
public:
    TRSFontChar();
    explicit TRSFontChar(TReader& Reader);
    TRSFontChar(const TRSFontChar& Source);
    TRSFontChar& operator=(const TRSFontChar& Source);
    ~TRSFontChar();

    void Assign(const TRSFontChar& Source) { *this = Source; }
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    // The outline of the character at the origin in tenths of a millimetre, em size the font size
    // in millimetres.
    std::unique_ptr<TGPGraphicsPath> CreatePath(TMyGraphics* Graphics) const;

    const QString& FontName() const { return FName; }
    void SetFontName(const QString& Value) { FName = Value; }
    float FontSize() const { return FSize; }
    void SetFontSize(float Value) { FSize = Value; }
    ARGB FontColor() const { return FColor; }
    void SetFontColor(ARGB Value) { FColor = Value; }
    QChar Char() const { return FChar; }
    void SetChar(QChar Value) { FChar = Value; }

private:
    QString FName = QStringLiteral("Wingdings");
    float FSize = 20.0f;
    ARGB FColor = 0xFF000000u;
    QChar FChar = QLatin1Char('!');
    // The outline last made, for the face, size and character it was made of.
    struct TPathCache;
    std::unique_ptr<TPathCache> FCache;
};

class TRSMetaInfo
{
public:
    // The metafile's bytes as they stand, with the cell size.
    TRSMetaInfo(const QByteArray& Graphic, int32_t Width, int32_t Height);
    // The record after its leading Boolean.
    explicit TRSMetaInfo(TReader& Reader);
    explicit TRSMetaInfo(const TRSMetaInfo& Source);
    ~TRSMetaInfo();
    TRSMetaInfo& operator=(const TRSMetaInfo&) = delete;

    // The whole record, its leading Boolean included.
    void Write(TWriter& Writer) const;
    // Stretched into Rect; negative extents mirror. Nothing for bytes that are no metafile.
    void Draw(TGPGraphics* Graphics, const TGPRectF& Rect) const;

    const QByteArray& Bytes() const { return FBytes; }
    TGPMetafile* EMF() const;
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value) { FWidth = Value; }
    int32_t Height() const { return FHeight; }
    void SetHeight(int32_t Value) { FHeight = Value; }

private:
    QByteArray FBytes;
    mutable std::unique_ptr<TGPMetafile> FEMF;
    mutable bool FDecoded = false;
    int32_t FHeight = 0;
    int32_t FWidth = 0;
};

class TRMusterInfo
{
public:
    TRMusterInfo() = default;
    explicit TRMusterInfo(TReader& Reader) { Read(Reader); }
    TRMusterInfo(const TRMusterInfo& Source) = default;
    TRMusterInfo& operator=(const TRMusterInfo& Source) = default;

    void Copy(const TRMusterInfo& Source) { *this = Source; }
    // By the reader's file version.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // Appends the motif line of the top (Unten false) or bottom side of OutRect to Path, from
    // the path's last point (Start when the path is empty).
    void DrawMusterH(TGPGraphicsPath* Path, const TGPRectF& OutRect, bool Unten, float HoeheO, float HoeheU,
                     float MLaenge, float LDicke) const;
    // The right (Links false) or left side.
    void DrawMusterV(TGPGraphicsPath* Path, const TGPRectF& OutRect, bool Links, float HoeheO, float HoeheU,
                     float MLaenge, float LDicke) const;
    // The editor's picture: the top line across OutRect less 10 on each side.
    void DrawMuster(TGPGraphics* Graphics, const TGPRectF& OutRect) const;
    // The motif line of one side (0 top, 1 right, 2 bottom, 3 left) with the motif's own heights,
    // length and thickness, from Cur, which moves to the line's end.
    void AddSide(TGPGraphicsPath* Path, int32_t Side, const TGPRectF& OutRect, TGPPointF& Cur) const;

    TRMusterType Typ() const { return FTyp; }
    void SetTyp(TRMusterType Value) { FTyp = Value; }
    ARGB Farbe() const { return FFarbe; }
    void SetFarbe(ARGB Value) { FFarbe = Value; }
    float Dicke() const { return FDicke; }
    void SetDicke(float Value) { FDicke = Value; }
    float Abstand() const { return FAbstand; }
    void SetAbstand(float Value) { FAbstand = Value; }
    bool Dynamisch() const { return FDynamisch; }
    void SetDynamisch(bool Value) { FDynamisch = Value; }
    float HoeheO() const { return FHoeheO; }
    void SetHoeheO(float Value) { FHoeheO = Value; }
    float HoeheU() const { return FHoeheU; }
    void SetHoeheU(float Value) { FHoeheU = Value; }
    float Laenge() const { return FLaenge; }
    void SetLaenge(float Value) { FLaenge = Value; }
    // Sections A (0) to I (8).
    float Abschnitt(int32_t Idx) const { return FAbschnitt[size_t(Idx)]; }
    void SetAbschnitt(int32_t Idx, float Value) { FAbschnitt[size_t(Idx)] = Value; }
    // Rises B (0), D, F, H (3).
    TRSteigType Steigung(int32_t Idx) const { return FSteigung[size_t(Idx)]; }
    void SetSteigung(int32_t Idx, TRSteigType Value) { FSteigung[size_t(Idx)] = Value; }
    bool Colored() const { return FColored; }
    void SetColored(bool Value) { FColored = Value; }
    bool Oszilated() const { return FOszilated; }
    void SetOszilated(bool Value) { FOszilated = Value; }
    const std::vector<ARGB>& Colors() const { return FColors; }
    void SetColors(std::vector<ARGB> Value) { FColors = std::move(Value); }
    float ColorWidth() const { return FColorWidth; }
    void SetColorWidth(float Value) { FColorWidth = Value; }
    // The stripe colours in use: with Oszilated and more than two colours, back again.
    std::vector<ARGB> ColorList() const;

private:
    void Side(TGPGraphicsPath* Path, bool Horizontal, bool Far, const TGPRectF& OutRect, float hO, float hU, float L,
              float t, TGPPointF& Cur) const;

    TRMusterType FTyp = rmType1;
    ARGB FFarbe = 0xFF008000u;
    float FDicke = 2.0f;
    float FAbstand = 50.0f;
    bool FDynamisch = false;
    float FHoeheO = 25.0f;
    float FHoeheU = 25.0f;
    float FLaenge = 100.0f;
    std::array<float, 9> FAbschnitt{0.12f, 0, 0.25f, 0, 0.25f, 0, 0.25f, 0, 0.13f};
    std::array<TRSteigType, 4> FSteigung{rstTypeA, rstTypeA, rstTypeA, rstTypeA};
    bool FColored = false;
    bool FOszilated = true;
    std::vector<ARGB> FColors{0xFFFF0000u, 0xFFFFFF00u, 0xFF008000u};
    float FColorWidth = 100.0f;
};

class TRMusterInfos
{
public:
    // One motif with its defaults.
    TRMusterInfos();
    ~TRMusterInfos();
    TRMusterInfos(const TRMusterInfos&) = delete;
    TRMusterInfos& operator=(const TRMusterInfos&) = delete;

    int32_t Count() const { return int32_t(FInfos.size()); }
    TRMusterInfo* GetInfo(int32_t Idx) const { return FInfos[size_t(Idx)].get(); }
    void Add(std::unique_ptr<TRMusterInfo> Info) { FInfos.push_back(std::move(Info)); }
    // Idx clamped to 0 … Count.
    void Insert(int32_t Idx, std::unique_ptr<TRMusterInfo> Info);
    // Nothing for an index outside the list.
    void Delete(int32_t Idx);
    void Move(int32_t From, int32_t To);
    void Clear() { FInfos.clear(); }
    void Copy(const TRMusterInfos& Source);
    // A count below 0 or beyond the bytes left raises the read error before anything is read.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    std::vector<std::unique_ptr<TRMusterInfo>> FInfos;
};

// A count read from a record: the read error for one below 0 or beyond the bytes left, at
// least MinBytes each.
int32_t CheckedCount(TReader& Reader, int32_t Count, int32_t MinBytes);
