#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QObject>
#include <QtGui/QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;
class TCanvas;
class TGPBitmap;
class TMyGraphics;

enum TDrawingStyle
{
    dsFocus,
    dsSelected,
    dsNormal,
    dsTransparent
};

// Draw flags of the native image drawing.
enum : uint32_t
{
    ILD_NORMAL = 0,
    ILD_TRANSPARENT = 1,
    ILD_FOCUS = 2,
    ILD_SELECTED = 4
};

uint32_t DrawingStyleFlags(TDrawingStyle Style);

// Equally sized 32-bit images with alpha.
class TMyImageList : public QObject
{
public:
    explicit TMyImageList(QObject* AOwner = nullptr);
    ~TMyImageList() override;

    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    // A new size empties the list.
    void SetWidth(int32_t Value);
    void SetHeight(int32_t Value);
    int32_t Count() const { return int32_t(FImages.size()); }
    void SetCount(int32_t Value);

    TDrawingStyle DrawingStyle = dsNormal;
    std::function<void(TMyImageList* Sender)> OnChange;
    // Further watchers besides OnChange, one entry per Link.
    void RegisterChanges(const void* Link, std::function<void()> Notify);
    void UnRegisterChanges(const void* Link);

    int32_t AddPngImage(TGPBitmap* Image);
    int32_t AddPngImage(QIODevice* Stream);
    int32_t AddPngImage(const QString& ResName);
    int32_t AddScaled(TGPBitmap* Bitmap);
    int32_t AddScaled(QIODevice* Stream);
    void InsertPngImage(int32_t Index, TGPBitmap* Image);
    void InsertPngImage(int32_t Index, QIODevice* Stream);
    void InsertPngImage(int32_t Index, const QString& ResName);
    void ReplacePngImage(int32_t Index, TGPBitmap* Image);
    void ReplacePngImage(int32_t Index, QIODevice* Stream);
    void ReplacePngImage(int32_t Index, const QString& ResName);
    void ReplaceScaled(int32_t Index, TGPBitmap* Bitmap);
    void ReplaceScaled(int32_t Index, QIODevice* Stream);
    void Delete(int32_t Index);
    void Clear();

    std::unique_ptr<TGPBitmap> CreateImage(int32_t Index) const;
    // The stored pixels of image Index (ARGB32), a null image when out of range.
    QImage Image(int32_t Index) const;

    void Draw(TCanvas* Canvas, const TRect& OutRect, int32_t Index, bool Enabled);
    void Draw(TMyGraphics* Graphics, const TRect& OutRect, int32_t Index, bool Enabled);
    // Direction 1 turns by 90°, 2 by 180°, 3 by -90°.
    void DrawRotate(TMyGraphics* Graphics, const TRect& OutRect, int32_t Index, int32_t Direction);
    // Image Index unscaled with its top-left corner at X, Y; greyed when not enabled.
    void DoDraw(int32_t Index, TCanvas* Canvas, int32_t X, int32_t Y, uint32_t Style, bool Enabled);

private:
    void Change();
    bool FitsSize(const TGPBitmap* Image) const;
    std::unique_ptr<TGPBitmap> Scaled(TGPBitmap* Bitmap) const;

    int32_t FWidth = 22;
    int32_t FHeight = 22;
    std::vector<QImage> FImages;
    std::vector<std::pair<const void*, std::function<void()>>> FLinks;
};
