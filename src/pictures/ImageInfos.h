// One picture as a layout uses it: the source step, the chain of filters and the
// output step, with the cached output bitmap, its fit into an output rectangle,
// painting and the picture record.
#pragma once

#include "graphics/GdiPStuff.h"
#include "pictures/BildSchritte.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TBildFilterBasis;
class TGPBitmap;
class TGPGraphics;
class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TSerDruckImages;
class TWriter;

class TBF_Helligkeit;
class TBF_Farben;
class TBF_Transparenz;
class TBF_Deckungsgrad;
class TBF_SepiaMono;
class TBF_SepiaColor;
class TBF_Emboss;
class TBF_SplitBlur;
class TBF_GaussianBlur;
class TBF_NoiseMono;
class TBF_NoiseColor;
class TBF_Mosaik;
class TBF_Triangle;
class TBF_RippleTri;
class TBF_RippleTooth;
class TBF_RippleRandom;
class TBF_Posterize;
class TBF_Solarise;
class TBF_Solarise3;
class TBF_Inverse;
class TBF_EdgeDetection;
class TBF_Cartoon;
class TBF_OilPainting;
class TBF_ColorAverage;
class TBF_ColorSubstitution;
class TBF_SwapColors;
class TBF_Bitonal;
class TBF_Distortion;
class TBF_Blur;
class TBF_Motion;
class TBF_HighPass;
class TBF_Sharpen;
class TBF_Soften;
class TBF_DilateAndErode;
class TBF_StainedGlass;
class TBF_FuzzyBlur;
class TBF_AbstractColors;

// Output bitmaps are built on the main thread only; a copy made by Assign or Clone
// shares the source's built output, which is never changed once built, so a copy
// can be painted on another thread.
class TImageInfos
{
public:
    TImageInfos();
    // Leaves the serial-print list first.
    virtual ~TImageInfos();
    TImageInfos(const TImageInfos&) = delete;
    TImageInfos& operator=(const TImageInfos&) = delete;

    // Makes sure the output bitmap exists; none when it cannot be built.
    virtual void PrepareOutBitmap(bool Vignette);
    // The picture record of a file of version FileVers; ReadBis35 for files up to version 35.
    virtual void Read(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos);
    virtual void Write(TWriter& Writer) const;
    // Copies both steps (sharing the cached picture) and clones the chain.
    virtual void Assign(const TImageInfos& Source);
    // Drops the cached output, so the next paint builds it again.
    virtual void Invalidate();
    virtual void ReadBis35(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos);

    TBF_OriginalBild* OriginalBild() const { return FOriginalBild.get(); }
    TBF_AusgabeBild* AusgabeBild() const { return FAusgabeBild.get(); }
    int32_t OutWidth() const;
    int32_t OutHeight() const;
    QString Datei() const;
    QString FullName() const;
    // True when the source step holds no picture of the cache; always for a serial-print source.
    virtual bool GetEmpty() const;
    TBildQuelle BildQuelle() const;
    TImgOutSize ImgOutSize() const;
    void SetImgOutSize(TImgOutSize Value);
    const TGPRectF& PicFrame() const { return FPicFrame; }
    const TGPRectF& PicRect() const { return FPicRect; }
    bool PicLandscape() const { return FPicLandscape; }
    // The stored folder of the picture file (the file name stays).
    virtual QString Pfad() const;
    virtual void SetPfad(const QString& Value);

    // The chain, first filter first. Each Add appends a filter with its defaults.
    TBildFilterBasis* AddEffekt(int32_t FilterTyp); // none for kinds outside 2 to 38
    TBF_Helligkeit* AddHelligkeit();
    TBF_Farben* AddFarben();
    TBF_Transparenz* AddTransparenz();
    TBF_Deckungsgrad* AddDeckungsgrad();
    TBF_SepiaMono* AddSepiaMono();
    TBF_SepiaColor* AddSepiaColor();
    TBF_Emboss* AddEmboss();
    TBF_SplitBlur* AddSplitBlur();
    TBF_GaussianBlur* AddGaussianBlur();
    TBF_NoiseMono* AddNoiseMono();
    TBF_NoiseColor* AddNoiseColor();
    TBF_Mosaik* AddMosaik();
    TBF_Triangle* AddTriangle();
    TBF_RippleTri* AddRippleTri();
    TBF_RippleTooth* AddRippleTooth();
    TBF_RippleRandom* AddRippleRandom();
    TBF_Posterize* AddPosterize();
    TBF_Solarise* AddSolarise();
    TBF_Solarise3* AddSolarise3();
    TBF_Inverse* AddInverse();
    TBF_EdgeDetection* AddEdgeDetection();
    TBF_Cartoon* AddCartoon();
    TBF_OilPainting* AddOilPainting();
    TBF_ColorAverage* AddColorAverage();
    TBF_ColorSubstitution* AddColorSubstitution();
    TBF_SwapColors* AddSwapColors();
    TBF_Bitonal* AddBitonal();
    TBF_Distortion* AddDistortion();
    TBF_Blur* AddBlur();
    TBF_Motion* AddMotion();
    TBF_HighPass* AddHighPass();
    TBF_Sharpen* AddSharpen();
    TBF_Soften* AddSoften();
    TBF_DilateAndErode* AddDilateAndErode();
    TBF_StainedGlass* AddStainedGlass();
    TBF_FuzzyBlur* AddFuzzyBlur();
    TBF_AbstractColors* AddAbstractColors();
    int32_t Count() const;
    TBildFilterBasis* GetEffekt(int32_t Idx) const; // none outside the chain
    // Frees the filter when it is in the chain.
    void DeleteEffekt(TBildFilterBasis* Effekt);
    // Moves a filter of the chain to ToIndex (kept within the chain).
    void MoveEffekt(TBildFilterBasis* Effekt, int32_t ToIndex);

    // The source's output through all filters, built when missing and owned here;
    // none without a picture, when a step or filter fails, or off the main thread.
    // Building runs no event processing.
    TGPBitmap* GetOutBitmap();
    // The bitmap to paint: the output, the placeholder for OutRect, or none for a
    // serial-print source without a picture.
    std::shared_ptr<TGPBitmap> GetOutBitmap(TGPGraphics* Graphics, const TGPRectF& OutRect, bool Vignette,
                                            bool Preview);
    // The chain's result before, or including, the filter; a filter not in the chain
    // gives the whole chain. Owned here until the next call.
    TGPBitmap* GetBitmapBefore(const TBildFilterBasis* Effekt);
    TGPBitmap* GetEffektBitmap(const TBildFilterBasis* Effekt);
    TGPRect GetOutRect() const;
    QString GetName() const;
    // True when the source is a serial-print data field.
    virtual bool IsSerDruckImage() const;
    // The list of serial-print pictures the picture is in, none while in none; a change of its
    // source kind updates that list, or the current document's while it is in none.
    TSerDruckImages* SerDruckListe() const { return FSerDruckListe; }
    // Raises as the source step does; the output is rebuilt after a successful load.
    virtual void LoadFromFile(const QString& Filename);
    void RemovePathInfo();
    // Always a TImageInfos, also for a subclass.
    std::unique_ptr<TImageInfos> Clone() const;

    // Fit geometry in layout units (5 per pixel at original size).
    TGPRectF CalcPicRect(const TGPRectF& OutRect);
    void AlignOutRect(TGPRectF& OutRect, TRectAlign PicHAlign, TRectAlign PicVAlign);
    void AlignOutRect(TGPRectF& OutRect, float Delta, TRectAlign PicHAlign, TRectAlign PicVAlign);
    // Sets PicFrame and PicRect for OutBitmap (the bitmap to paint when none is given).
    void UpdatePicFrame(TGPGraphics* Graphics, TGPBitmap* OutBitmap, const TGPRectF& OutRect,
                        TRectAlign HAlign, TRectAlign VAlign, bool Preview, bool ZeigeStreifen);

    // Paints the cached output stretched over PicFrame; nothing while none is cached.
    void Paint(TGPGraphics* Graphics, const TGPRectF& OutRect);
    // Builds the output first when needed; a missing picture paints nothing.
    virtual void Paint(TMyGraphics* Graphics, const TGPRectF& OutRect, bool Preview);
    void Paint(TGPGraphics* Graphics, const TGPRectF& OutRect, const TGPGraphicsPath* ClipPath, bool Preview);

protected:
    // The cached output, shared; none while none is built.
    std::shared_ptr<TGPBitmap> CachedOutBitmap() const;
    // Lists or unlists the picture in its list as its source kind now says.
    void UpdateSerDruckListe();

    // For the time of a paint a serial-print source loads for the record and document the paint
    // is for; an output built for another is dropped first (on the main thread, which builds).
    class TLadeScope
    {
    public:
        TLadeScope(TImageInfos& Bild, const TPaintContext& Kontext);
        ~TLadeScope();
        TLadeScope(const TLadeScope&) = delete;
        TLadeScope& operator=(const TLadeScope&) = delete;

    private:
        TImageInfos& FBild;
        const TPaintContext* FAlt;
    };

private:
    friend class TSerDruckImages;
    std::shared_ptr<TGPBitmap> BuildOutBitmap();
    std::unique_ptr<TGPBitmap> RunChain(const TBildFilterBasis* Stop, bool WithStop);
    TBildFilterBasis* Append(std::unique_ptr<TBildFilterBasis> Effekt);
    template <class T> T* Add();
    void PaintOut(TGPGraphics* Graphics, const TGPRectF& OutRect, bool Preview);

    std::unique_ptr<TBF_OriginalBild> FOriginalBild;
    std::unique_ptr<TBF_AusgabeBild> FAusgabeBild;
    // Owning, applied first to last.
    std::vector<std::unique_ptr<TBildFilterBasis>> FEffekte;
    // Guards FOutBitmap, which a copy on another thread may share.
    mutable std::mutex FOutLock;
    std::shared_ptr<TGPBitmap> FOutBitmap;
    // The last build failed; not tried again until Invalidate.
    bool FOutFailed = false;
    // The document and record a serial-print output was built for, while one is cached.
    bool FSDGebaut = false;
    const void* FSDDokument = nullptr;
    int32_t FSDSatz = -1;
    std::unique_ptr<TGPBitmap> FEffektBitmap;
    // Written by the list under its lock.
    TSerDruckImages* FSerDruckListe = nullptr;
    TGPRectF FPicRect{0, 0, 0, 0};
    TGPRectF FPicFrame{0, 0, 0, 0};
    bool FPicLandscape = false;
};

// An empty picture of the kind the program installed.
std::unique_ptr<TImageInfos> CreateImageInfos();

// Installs the maker of pictures for tests; an empty function restores the
// program's picture.
using TImageInfosFactory = std::function<std::unique_ptr<TImageInfos>()>;
void SetImageInfosFactory(TImageInfosFactory Factory);
