// The fill of everything on a label that can be filled: a background, a generated pattern over
// it, the fill of the pattern's elements and a structure overlay, switched as a whole; its
// stream record and the legacy readers; the list of texture packages on the content server.
#pragma once

#include "graphics/BlendFill.h"
#include "fills/FillTypes.h"
#include "fills/LineStuff.h"
#include "fills/PatternTypes.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class TCanvas;
class THTTPClient;
class TGPGraphicsPath;
class TImageInfos;
class TMyGraphics;
class TReader;
class TStringList;
class TStruktur;
class TWriter;
struct THatchInfo;
struct TRect;

// Where the on/off flag stands in the record; chosen by the owner, stored nowhere.
enum TFillReadType : int32_t
{
    frtNone,      // no flag: the owner stores DoFill itself
    frtReadFirst, // Boolean first
    frtReadLast   // Boolean last
};

class TFillInfo
{
public:
    // Empty: no background, element fill, pattern or structure.
    TFillInfo(bool Fill, TFillReadType ReadType);
    TFillInfo(TReader& Reader, TFillReadType ReadType);
    // Layers cloned, structure shared, flags and read position taken over.
    TFillInfo(const TFillInfo& Source);
    // A picture background holding a copy of Bild.
    TFillInfo(const TImageInfos* Bild, bool Fill, TFillReadType ReadType);
    TFillInfo(const TColorInfo& ColorInfo, bool Fill, TFillReadType ReadType);
    // A texture background looked up by name.
    TFillInfo(const QString& MusterName, bool Fill, TFillReadType ReadType);
    TFillInfo(const THatchInfo& HatchInfo, bool Fill, TFillReadType ReadType);
    // Plain colour.
    TFillInfo(ARGB Color, bool Fill, TFillReadType ReadType);
    TFillInfo(TBlendFillType FillType, ARGB Color1, ARGB Color2, bool Fill, TFillReadType ReadType);
    TFillInfo(THatchStyle Style, ARGB ForeColor, ARGB BackColor, bool Fill, TFillReadType ReadType);
    ~TFillInfo();
    TFillInfo& operator=(const TFillInfo&) = delete;

    TFillBasic* FillBG() const { return FFillBG.get(); }
    // Takes Value over; null means NoFill. The object already held stays as it is.
    void SetFillBG(TFillBasicPtr Value);
    TFillBasic* FillPF() const { return FFillPF.get(); }
    void SetFillPF(TFillBasicPtr Value);
    TPatternBasic* Pattern() const { return FPattern.get(); }
    // Keeps a clone of Value (the caller keeps Value); null means NoPattern.
    void SetPattern(const TPatternBasic* Value);
    bool DrawStructure() const { return FDrawStructure; }
    void SetDrawStructure(bool Value) { FDrawStructure = Value; }
    // A library object, never freed here; null means NoStructure.
    TStruktur* Structure() const { return FStructure; }
    void SetStructure(TStruktur* Value);
    bool DoFill() const { return FDoFill; }
    void SetDoFill(bool Value) { FDoFill = Value; }
    TFillReadType ReadType() const { return FDoFillRead; }

    // Ownership passes, as with the setters.
    void ChangeBGTo(TFillBasicPtr NewFill);
    void ChangePFTo(TFillBasicPtr NewFill);
    // The caller keeps NewFill: a layer of the same kind takes its settings, any other is
    // replaced by a copy.
    void ChangeBGTo(const TFillImage& NewFill);
    void ChangeBGTo(const TFillBlending& NewFill);
    void ChangeBGTo(const TFillTexture& NewFill);
    void ChangeBGTo(const TFillHatch& NewFill);
    void ChangePFTo(const TFillImage& NewFill);
    void ChangePFTo(const TFillBlending& NewFill);
    void ChangePFTo(const TFillTexture& NewFill);
    void ChangePFTo(const TFillHatch& NewFill);
    // Always a new gradient background.
    void ChangeBGTo(TBlendFillType FillType, ARGB Color1, ARGB Color2);
    void ChangeBGToImage(const QString& Filename);
    // A gradient layer turns into that plain colour; any other is replaced by one.
    void SetBGColor(ARGB Color);
    void SetPFColor(ARGB Color);

    // All layers none; DoFill := Fill.
    void Reset(bool Fill);
    void Reset(ARGB Color, bool Fill);
    void Reset(TBlendFillType FillType, ARGB Color1, ARGB Color2, bool Fill);
    void Reset(THatchStyle Style, ARGB ForeColor, ARGB BackColor, bool Fill);

    std::unique_ptr<TFillInfo> Clone() const;
    // Takes over Source's layers and flags; null empties and switches off. The read position
    // stays the owner's.
    void Copy(const TFillInfo* Source);

    // Whether a layer shows a picture named by the serial-print record.
    bool FromRecord() const;
    // All layers none, whatever DoFill and DrawStructure say.
    bool NoFilling() const;
    bool CanPatternFill() const;

    // Background, pattern (its elements in the element fill when the pattern allows it) and
    // structure over FillRect; nothing when switched off. The graphics' state is restored.
    void Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const;
    // As Fill, clipped to Path.
    void FillPath(TMyGraphics* Graphics, const TGPRectF& FillRect, const TGPGraphicsPath* Path) const;
    // As Fill, clipped to Path outlined with that width: laInner reaches half the line width
    // beyond the path, laOuter stops half the line width inside it.
    void FillPath(TMyGraphics* Graphics, const TGPRectF& FillRect, const TGPGraphicsPath* Path,
                  float LineWidth, TLineAlignment LineAlignment) const;
    // The preview in a paint box: the box's canvas and client rectangle, in pixels. Fill may be
    // null; an empty fill shows "Keine Füllung".
    static void FillPaintBox(const TFillInfo* Fill, TCanvas* Canvas, const TRect& ClientRect);

    void Write(TWriter& Writer) const;
    void Read(TReader& Reader);
    void Read(TReader& Reader, TFillReadType DoFillRead);
    // The record of version 2: a gradient background.
    void ReadV2(TReader& Reader);
    // The record of versions 3 to 12, which always carries a picture.
    void ReadV12(TReader& Reader);
    void ReadV12(TReader& Reader, TFillReadType DoFillRead);
    // The old record without a picture; DoFill follows the kind.
    void ReadOhneBild(TReader& Reader);

    void RemoveImagePathInfos();
    // Marks the structure used when it is painted, so that the layout stores it.
    void UpdateUsedStruktur();

private:
    void ReplaceLayer(TFillBasicPtr& Layer, TFillBasicPtr Value);
    template <class T> void ChangeLayer(TFillBasicPtr& Layer, const T& NewFill);
    void SetLayerColor(TFillBasicPtr& Layer, ARGB Color);

    TFillBasicPtr FFillBG;
    TFillBasicPtr FFillPF;
    TPatternBasicPtr FPattern;
    bool FDrawStructure = false;
    TStruktur* FStructure;
    bool FDoFill;
    TFillReadType FDoFillRead;
};

// Makes the client for a server address; the shell installs it. Without one (or when it gives
// none) there is no package list.
using THTTPClientFactory = std::function<std::unique_ptr<THTTPClient>(const QString& Server)>;
void SetHTTPClientFactory(THTTPClientFactory Factory);

// The settings (under the program's key, section "Texturen") that name the content server
// ("Server") and the folder of its package list ("Ordner").
QString TexturePackageSettingsKey();

// Fills List with the base names of the texture packages on the content server that are not
// in PatternDir yet; names that are not plain file names are dropped. False when nothing is
// left, no server or folder is set, the request fails or anything raises. Cancel, when set to
// true, ends the request within about 50 ms.
bool GetOnlineTexturePackages(TStringList& List, const std::atomic<bool>* Cancel = nullptr);
