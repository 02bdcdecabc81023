// A page of the layout document (one label design with its regions) and a
// sheet kind (an ordered array of pages).
#pragma once

#include "document/LayoutBereich.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TFillInfo;
class TFontInfo;
class TLayoutBasis;
class TLayoutBlatt;
class TMyGraphics;
class TReader;
class TStrings;
class TWriter;

using TBlattArt = uint8_t; // 0..6

class TLayoutBasisSeite
{
public:
    TLayoutBasisSeite(TLayoutBasis* Layout, TLayoutBlatt* Blatt, int32_t Index, const QString& Name);
    virtual ~TLayoutBasisSeite();
    TLayoutBasisSeite(const TLayoutBasisSeite&) = delete;
    TLayoutBasisSeite& operator=(const TLayoutBasisSeite&) = delete;

    virtual float Breite() const;
    virtual const TFontInfo* CurrentFontInfo() const;
    virtual float Hoehe() const;
    virtual const TFontInfo* ParentFontInfo() const;
    virtual void _Read(TReader& Reader);
    virtual void _Write(TWriter& Writer) const;
    virtual int32_t AnzLayer() const { return 0; }
    // Fill, font, font switch, full and fill rectangle; regions, name and index stay.
    virtual void Assign(const TLayoutBasisSeite& Source);
    virtual void ChangeSize(float Breite, float Hoehe);
    virtual std::unique_ptr<TLayoutBasisSeite> Clone() const = 0;
    virtual void DelFelder() = 0;
    virtual void EmptyLayer() = 0;
    virtual void FillBereiche(TStrings* Strings) const;
    virtual void MoveFelderTo(int32_t Layer) = 0;
    virtual void PaintHintergrund(TMyGraphics* Graphics);
    virtual void PaintHintergrund(TMyGraphics* Graphics, const TGPRectF& FillRect);
    virtual void PaintHintergrund(TMyGraphics* Graphics, const TLayoutBereich* Bereich);
    virtual void PaintObjekt(TMyGraphics* Graphics, bool DoClip, const TGPRectF& OutRect);
    virtual void ReadLayer(TReader& Reader) = 0;
    virtual void WriteLayer(TWriter& Writer) const = 0;

    void SetDefaultValues();
    // Keeps the list sorted by region type; equal types keep their order of adding.
    void AddBereich(std::unique_ptr<TLayoutBereich> Bereich);
    int32_t AnzahlBereiche() const { return int32_t(FBereiche.size()); }
    void DelBereich(int32_t Bereich);
    // None past the end.
    TLayoutBereich* Bereiche(int32_t Bereich) const;
    void SetBereiche(int32_t Bereich, std::unique_ptr<TLayoutBereich> Value);
    // The first region holding the point, else the first region.
    TLayoutBereich* GetBereich(float X, float Y) const;
    float DruckBreite() const;
    float DruckHoehe() const;
    void PaintInnereMarkierungen(TMyGraphics* Graphics);
    void RemoveImagePathInfos();
    void UpdateUsedResources();
    void SubAnschnittRect(TGPRectF& Rect, TAnschnSeiten Seiten, bool Gedreht) const;

    TLayoutBasis* Layout() const { return FLayout; }
    TLayoutBlatt* Blatt() const { return FBlatt; }
    int32_t Index() const { return FIndex; }
    TBlattArt BlattArt() const;
    TFillInfo* Fuellung() const { return FFuellung.get(); }
    const TFontInfo* FontInfo() const { return FFontInfo.get(); }
    void SetFontInfo(const TFontInfo& Value);
    const TGPRectF& FullRect() const { return FFullRect; }
    const TGPRectF& FillRect() const { return FFillRect; }

    QString FName;
    bool FUseParentFont = true;
    TAnschnSeiten FAnschnSeiten = 0;
    int32_t FSeitenID = 0;
    int32_t FBeschnittL = 0;
    int32_t FBeschnittO = 0;
    int32_t FBeschnittR = 0;
    int32_t FBeschnittU = 0;

protected:
    friend class TLayoutBlatt;

    TLayoutBasis* FLayout;
    TLayoutBlatt* FBlatt;
    int32_t FIndex;
    std::unique_ptr<TFillInfo> FFuellung;
    std::unique_ptr<TFontInfo> FFontInfo;
    std::vector<std::unique_ptr<TLayoutBereich>> FBereiche;
    TGPRectF FFullRect;
    TGPRectF FFillRect;
};

class TLayoutBlatt
{
public:
    TLayoutBlatt(TLayoutBasis* Layout, TBlattArt BlattArt);
    virtual ~TLayoutBlatt();
    TLayoutBlatt(const TLayoutBlatt&) = delete;
    TLayoutBlatt& operator=(const TLayoutBlatt&) = delete;

    // From file version 28 on, one page record into every page.
    virtual bool _ReadSeiten(TReader& Reader);
    virtual void _WriteSeiten(TWriter& Writer) const;
    virtual bool _Read(TReader& Reader);
    virtual void _Write(TWriter& Writer) const { _WriteSeiten(Writer); }
    virtual void Reset() { SetDefaultValues(); }

    // The sheet kind takes the page over.
    void AddSeite(std::unique_ptr<TLayoutBasisSeite> Seite);
    // Takes the page out and hands it back; none when the page is not held.
    std::unique_ptr<TLayoutBasisSeite> DelSeite(TLayoutBasisSeite* Seite);
    void ClearSeiten();
    void ClearSeiten(int32_t FromIdx);
    void ClearSeiten(int32_t FromIdx, int32_t CopyToLayer);
    int32_t AnzSeiten() const { return int32_t(FSeiten.size()); }
    // None past the end.
    TLayoutBasisSeite* Seiten(int32_t Index) const;
    int32_t AnzAlleLayer() const;
    TLayoutBereich* GetBereich(int32_t Bereich) const;
    void ReadLayer(TReader& Reader);
    void WriteLayer(TWriter& Writer) const;
    void SetDefaultValues();
    void RemoveImagePathInfos();
    void UpdateUsedResources();

    TBlattArt BlattArt() const { return FBlattArt; }

    int32_t FSortIdx = 0;

protected:
    TBlattArt FBlattArt;
    std::vector<std::unique_ptr<TLayoutBasisSeite>> FSeiten;
};
