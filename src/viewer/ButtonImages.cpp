/*
 * Loads button pictures into the shared image lists and remembers at which index each id landed.
 * Both LoadImage overloads look the id up with FindImage, let LoadInto append or replace the
 * picture, and add an entry when the id is new. NoButtonImage stands for an unknown id and is
 * compared by pointer, so StartButtonImages has to run before the first lookup. Without
 * DataModule1, which holds the lists, loading does nothing.
 */
#include "viewer/ButtonImages.h"

#include "graphics/Colors.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "graphics/MyImgList.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "viewer/DataModule.h"
#include "viewer/HtmlStreams.h"

#include <QtCore/QBuffer>

TButtonImages* MacroButtonImages = nullptr;
TButtonImages* ToolbarButtonImages = nullptr;
TButtonImage* NoButtonImage = nullptr;

namespace {

int CompareImageID(const TButtonImage* A, const TButtonImage* B)
{
    // Lower-casing both sides makes "Save" and "SAVE" one id, for the sort order as well as for
    // the lookup.
    return QString::localeAwareCompare(A->ImageID().toLower(), B->ImageID().toLower());
}

QString ImageIDOf(const TButtonImage* Image)
{
    return Image->ImageID();
}

} // namespace

TButtonImages::TButtonImages()
    : FUserImages(TListSortCompare<TButtonImage>(CompareImageID), TObjPoolGetString<TButtonImage>(ImageIDOf), true,
                  false),
      FKey(std::make_unique<TButtonImage>())
{
    FUserImages.SetSorted(true);
}

TButtonImages::~TButtonImages() = default;

TButtonImage* TButtonImages::FindImage(const QString& ImageID) const
{
    // The pool is searched with an object, so the id is put into the spare entry FKey. Though
    // const, the method rewrites that shared key, so two calls must not overlap.
    FKey->FImageID = ImageID;
    TButtonImage* found = FUserImages.FindItem(FKey.get());
    return found ? found : NoButtonImage;
}

void TButtonImages::Clear()
{
    // An id loaded again after this counts as new and gets a further index, because the entry that
    // knew its old place is gone.
    FUserImages.Clear();
}

int32_t TButtonImages::LoadInto(TMyImageList* List, int32_t Index, const QString& BmpName, const QString& MaskColor)
{
    QBuffer* source = Images ? Images->GetImage(BmpName) : nullptr;
    if (!List || !source)
        return -1;
    if (BmpName.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        source->seek(0);
        std::unique_ptr<TGPBitmap> bitmap = GPBitmapFromStream(source, soReference);
        if (!bitmap || bitmap->GetLastStatus() != Ok || bitmap->GetWidth() == 0 || bitmap->GetHeight() == 0)
            return -1;
        ARGB mask = 0;
        bool masked = true;
        if (MaskColor == u"@") {
            // Rows count from the top: in a picture 16 high the bottom-left pixel is (0, 15).
            bitmap->GetPixel(0, int32_t(bitmap->GetHeight()) - 1, mask);
        } else {
            // An empty or unreadable colour text names no colour: black stays black.
            const TColor colour = HtmlToColor(MaskColor);
            masked = colour != clDefault && colour != clNone;
            mask = ColorToARGB(colour);
        }
        if (masked)
            MakeColorTransparent(bitmap, mask);
        // A negative index appends and gives back the new place. Otherwise the picture is
        // exchanged and the index stays, so an entry that already holds it remains right.
        if (Index < 0)
            return List->AddScaled(bitmap.get());
        List->ReplaceScaled(Index, bitmap.get());
        return Index;
    }
    // A second buffer over the same bytes has its own read position; that of source is not moved.
    QBuffer copy;
    copy.setData(source->data());
    copy.open(QIODevice::ReadOnly);
    if (Index < 0)
        return List->AddScaled(&copy);
    List->ReplaceScaled(Index, &copy);
    return Index;
}

void TButtonImages::LoadImage(const QString& ImageID, const QString& BmpName, const QString& MaskColor)
{
    if (!DataModule1)
        return;
    TButtonImage* entry = FindImage(ImageID);
    const bool known = entry != NoButtonImage;
    const int32_t index = LoadInto(DataModule1->ILMenu, known ? entry->ImageIdx() : -1, BmpName, MaskColor);
    // A failed load leaves a new id unrecorded, while a known one keeps its entry and index.
    if (!known && index >= 0)
        FUserImages.Add(new TButtonImage(ImageID, index));
}

void TButtonImages::LoadImage(const QString& ImageID, const QString& EBitmap, const QString& EMaskColor,
                              const QString& DBitmap, const QString& DMaskColor)
{
    if (!DataModule1)
        return;
    TButtonImage* entry = FindImage(ImageID);
    const bool known = entry != NoButtonImage;
    const int32_t index =
        LoadInto(DataModule1->ILMButtonsE, known ? entry->ImageIdx() : -1, EBitmap, EMaskColor);
    if (index < 0)
        return;
    // The disabled picture goes to the same index, the list padded up to it when shorter.
    TMyImageList* disabled = DataModule1->ILMButtonsD;
    // With index 5 and 3 disabled pictures the list is set to 5 and the picture appended behind
    // them; with 8 pictures it replaces the one at 5. One entry can then serve both lists.
    if (disabled->Count() < index)
        disabled->SetCount(index);
    LoadInto(disabled, disabled->Count() > index ? index : -1, DBitmap, DMaskColor);
    if (!known)
        FUserImages.Add(new TButtonImage(ImageID, index));
}

void StartButtonImages()
{
    NoButtonImage = new TButtonImage(QString(), -1);
    MacroButtonImages = new TButtonImages();
    ToolbarButtonImages = new TButtonImages();
}

void DoneButtonImages()
{
    // The reverse of the order in StartButtonImages: the pools go before the NoButtonImage their
    // lookups return.
    delete ToolbarButtonImages;
    ToolbarButtonImages = nullptr;
    delete MacroButtonImages;
    MacroButtonImages = nullptr;
    delete NoButtonImage;
    NoButtonImage = nullptr;
}
