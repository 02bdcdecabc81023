/*
 * Lets the user pick a texture from the library by name and small picture, and add picture files
 * to it. The combo box items carry the texture pointers, so selection by index, name or texture
 * all ends in one item index. FItemIndex repeats that index to tell a real change by the user from
 * one already known; the setters update both and stay silent. A button click may run the file
 * dialog, which copies a foreign file into the texture folder, adds it to library and list,
 * selects it and raises OnChange. Path and AutoLoad must be set before the click for the dialog to
 * appear.
 */
#include "fills/ui/GPMusterBox.h"

#include "fills/GPTextureStuff.h"
#include "foundation/Basics.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/Exceptions.h"
#include "foundation/FileStuff.h"
#include "foundation/widgets/ImageButtons.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtWidgets/QStyle>
#include "platform/win/Canvas.h"
#include "platform/win/OpenFileDialog.h"
#include "platform/win/QtTypes.h"
#include "platform/win/SysColors.h"

#include <QtCore/QCollator>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QPainter>

namespace {

constexpr int32_t ImageBoxWidth = 57;
constexpr int32_t TextIndent = 60;

// Whether File lies in Folder or one of its sub-folders, by canonical paths.
bool IsInsideFolder(const QString& File, const QString& Folder)
{
    // Canonical paths resolve links and "..", and are empty for something that does not exist;
    // such a file or folder counts as not inside.
    const QString folder = QFileInfo(Folder).canonicalFilePath();
    const QString dir = QFileInfo(File).canonicalPath();
    if (folder.isEmpty() || dir.isEmpty())
        return false;
    // The added slash keeps sibling folders apart: "/data/tex" must not match a file in
    // "/data/textures".
    return dir == folder || dir.startsWith(folder + QLatin1Char('/'));
}

QString FolderWithSlash(const QString& Folder)
{
    return Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
}

} // namespace

const QString MusterFileFilter = QStringLiteral(
    "Alle Dateien (*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff)|*.bmp;*.png;*.jpg;*.jpeg;*gif;*.tif;*.tiff|"
    "Bitmaps (*.bmp)|*.bmp|Portable Network Graphics (*.png)|*.png|"
    "JPEG Bilddateien (*.jpg;*.jpeg)|*.jpg;*.jpeg|GIF Bilddateien (*.gif)|*.gif|"
    "TIFF Bilddateien (*.tif, *.tiff)|*.tif;*.tiff");

std::unique_ptr<TGPImage> GetTextureImage(const QString& Mustername)
{
    TGPTexture* texture = TextureLibrary->FindTexture(Mustername);
    // A failed search may give null or the NoTexture placeholder; callers get null for both.
    if (!texture || texture == NoTexture)
        return nullptr;
    return texture->Image();
}

void LoadTextureLibrary(const QString& Folder, const QStringList& Suffixes)
{
    TextureLibrary->Load(Folder, Suffixes);
}

TGPMusterBox::TGPMusterBox(QWidget* AOwner) : TPelPanel(AOwner)
{
    SetCaption(QString());
    FComboBox = new TMyComboBox(this);
    FComboBox->SetStyle(csOwnerDrawVariable);
    FComboBox->SetItemHeight(19);
    FComboBox->setGeometry(ScaleDpi(4), ScaleDpi(4), ScaleDpi(154), ScaleDpi(25));
    FComboBox->OnDrawItem = [this](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState State) {
        DrawItem(Index, Rect, State);
    };
    FComboBox->OnChange = [this](QObject*) { ComboChanged(); };
    FImgButton = new TImgButton(this);
    FImgButton->SetCaption(QStringLiteral("Hinzufügen ..."));
    // at least as wide as its caption needs
    const QStyle* style = FImgButton->style();
    const int32_t captionW = FImgButton->fontMetrics().horizontalAdvance(FImgButton->text()) +
                             style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, FImgButton) +
                             2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, FImgButton);
    FImgButton->setGeometry(ScaleDpi(162), ScaleDpi(4), std::max(ScaleDpi(75), captionW), ScaleDpi(25));
    QObject::connect(FImgButton, &QPushButton::clicked, FImgButton, [this] { BtnClick(); });
    resize(ScaleDpi(241), ScaleDpi(33));
    LayoutControls();
}

void TGPMusterBox::LayoutControls()
{
    const int32_t h = ScaleDpi(34);
    // The height is fixed, and the width has a lower limit. resize() can lead back here through
    // resizeEvent; the check above it ends that loop once the size fits.
    const int32_t w = std::max(width(), ScaleDpi(162));
    if (height() != h || width() != w)
        resize(w, h);
    FImgButton->move(width() - FImgButton->width() - ScaleDpi(4), FImgButton->y());
    // The 12 units are three gaps of 4: left edge, between the controls, right edge. Unscaled, a
    // width of 241 and a button of 75 leave 154 for the list and put the button at 162.
    FComboBox->resize(std::max(0, width() - FImgButton->width() - ScaleDpi(12)), FComboBox->height());
}

void TGPMusterBox::resizeEvent(QResizeEvent* e)
{
    TPelPanel::resizeEvent(e);
    LayoutControls();
}

int32_t TGPMusterBox::BtnWidth() const
{
    return FImgButton->width();
}

void TGPMusterBox::SetBtnWidth(int32_t Value)
{
    // Only the width is set here; LayoutControls then moves the button to the right edge and gives
    // the list the remaining space.
    FImgButton->resize(std::max(0, Value), FImgButton->height());
    LayoutControls();
}

void TGPMusterBox::Notify()
{
    if (FDoNotify && OnChange)
        OnChange(this);
}

void TGPMusterBox::ComboChanged()
{
    const int32_t index = FComboBox->ItemIndex();
    // Choosing the entry that is already selected is not reported.
    if (index == FItemIndex)
        return;
    FItemIndex = index;
    Notify();
}

void TGPMusterBox::Reload()
{
    TextureLibrary->FillItems(FComboBox->Items());
    // The earlier selection is not kept. An empty library leaves the index at -1.
    FComboBox->SetItemIndex(FComboBox->Items().Count() > 0 ? 0 : -1);
    FItemIndex = FComboBox->ItemIndex();
    FComboBox->update();
}

void TGPMusterBox::LoadAndAddBitmap(const QString& FileName)
{
    // This comes first: if it throws, list and selection are still unchanged.
    TGPTexture* texture = TextureLibrary->AddItem(FileName);
    // The list stays in name order.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    TMyComboBoxStrings& items = FComboBox->Items();
    int32_t index = 0;
    // Finds the place after all names that sort before or equal, which relies on the list being in
    // order already. Adding "birke" to "Ahorn", "Birke", "Eiche" gives index 2.
    while (index < items.Count() && collator.compare(items.Strings(index), texture->Name()) <= 0)
        ++index;
    items.InsertObject(index, texture->Name(), texture);
    FComboBox->SetItemIndex(index);
    // Set before Notify, so that a listener already finds the new entry selected.
    FItemIndex = index;
    FComboBox->update();
    Notify();
}

int32_t TGPMusterBox::ItemIndex() const
{
    return FComboBox->ItemIndex();
}

void TGPMusterBox::SetItemIndex(int32_t Value)
{
    // An index past the end is ignored as well; use ClearSelection to select nothing.
    if (Value < 0 || Value >= FComboBox->Items().Count() || Value == FComboBox->ItemIndex())
        return;
    FComboBox->SetItemIndex(Value);
    FItemIndex = Value;
}

void TGPMusterBox::ClearSelection()
{
    FComboBox->SetItemIndex(-1);
    FItemIndex = -1;
    FComboBox->update();
}

QString TGPMusterBox::Text() const
{
    const int32_t index = FComboBox->ItemIndex();
    return index < 0 ? QString() : FComboBox->Items().Strings(index);
}

void TGPMusterBox::SetText(const QString& Value)
{
    const int32_t index = FComboBox->Items().IndexOf(Value);
    // An unknown name leaves the current selection as it is.
    if (index >= 0)
        SetItemIndex(index);
}

TGPTexture* TGPMusterBox::Texture() const
{
    const int32_t index = FComboBox->ItemIndex();
    if (index < 0)
        return NoTexture;
    // The cast relies on the item objects being textures, so nothing else may be stored in this
    // list.
    return static_cast<TGPTexture*>(FComboBox->Items().Objects(index));
}

void TGPMusterBox::SetTexture(TGPTexture* Value)
{
    const int32_t index = FComboBox->Items().IndexOfObject(Value);
    if (index >= 0)
        SetItemIndex(index);
}

void TGPMusterBox::BtnClick()
{
    // Without a folder there is nowhere to copy to, so the dialog is skipped. OnBtnClick follows
    // in either case, even after a cancelled dialog.
    if (FAutoLoad && !FPath.isEmpty())
        AddFileDialog();
    if (OnBtnClick)
        OnBtnClick(this);
}

void TGPMusterBox::AddFileDialog()
{
    TOpenFileDialogParams params;
    params.Title = QStringLiteral("Musterdatei hinzufügen:");
    params.Filter = MusterFileFilter;
    params.FilterIndex = 1;
    params.OkCaption = QStringLiteral("&Hinzufügen");
    params.CancelCaption = QStringLiteral("&Abbrechen");
    params.FileMustExist = true;
    params.Resizable = true;
    QString fileName;
    if (!RunOpenFileDialog(this, params, fileName) || !QFileInfo(fileName).isFile())
        return;
    try {
        // A file already in the folder or below it is added where it lies; copying it would create
        // a duplicate.
        if (IsInsideFolder(fileName, FPath)) {
            LoadAndAddBitmap(QFileInfo(fileName).canonicalFilePath());
            return;
        }
        QString newName;
        // newName receives the name actually used, which can differ from the source's name when
        // that one is taken.
        CopyFileToUniqueName(fileName, FolderWithSlash(FPath), newName);
        LoadAndAddBitmap(FolderWithSlash(FPath) + newName);
    } catch (const EFileError&) {
        // A file that cannot be copied or read adds nothing.
    }
}

void TGPMusterBox::DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State)
{
    (void)State;
    TCanvas* canvas = FComboBox->Canvas();
    if (!canvas || Index < 0 || Index >= FComboBox->Items().Count())
        return;
    QPainter* painter = canvas->Handle();
    const QRect r(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    // Background, font and text colour come from the canvas, which is why State is not needed
    // here.
    painter->fillRect(r, ToQColor(canvas->BrushColor));
    auto* texture = static_cast<TGPTexture*>(FComboBox->Items().Objects(Index));
    if (texture) {
        TMyGraphics g(canvas, false, true);
        const TGPRectF box =
            MakeRect(float(Rect.Left), float(Rect.Top), float(ImageBoxWidth), float(Rect.Height()));
        // The clip keeps the texture inside the picture column, 57 wide. The text starts at 60,
        // leaving a gap of 3.
        g.SetClip(box);
        texture->Fill(&g, box, false);
    }
    painter->setFont(canvas->Font.ToQFont());
    painter->setPen(ToQColor(canvas->Font.Color));
    const QRect text = r.adjusted(TextIndent, 0, 0, 0);
    // A long name is shortened with dots at its right end; the width is kept from going negative
    // in a very narrow list.
    const QString name = painter->fontMetrics().elidedText(FComboBox->Items().Strings(Index), Qt::ElideRight,
                                                           std::max(0, text.width()));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
}
