// The texture picker: an owner-drawn list of the texture library's pictures with a button that
// adds a picture file to the library; and two plain routines over the library.
#pragma once

#include "foundation/widgets/PelPanel.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TGPImage;
class TGPTexture;
class TImgButton;
class TMyComboBox;

// The image of the texture of that name; null when the library has none of that name.
std::unique_ptr<TGPImage> GetTextureImage(const QString& Mustername);
// Loads the texture library from Folder with the given file suffixes ("bmp", "png", ...).
void LoadTextureLibrary(const QString& Folder, const QStringList& Suffixes);

// The add-file dialog's filter, as the open dialog takes it ("description|patterns|...").
extern const QString MusterFileFilter;

class TGPMusterBox : public TPelPanel
{
public:
    // 241 x 33, notifications on, AutoLoad off.
    explicit TGPMusterBox(QWidget* AOwner = nullptr);

    // Fills the list from the library and selects the first entry (no OnChange).
    void Reload();
    // Adds the file to the library and to the list, selects it and raises OnChange.
    void LoadAndAddBitmap(const QString& FileName);

    // Negative values and the current index are ignored (no OnChange).
    int32_t ItemIndex() const;
    void SetItemIndex(int32_t Value);
    // No entry selected (no OnChange); Texture then gives NoTexture.
    void ClearSelection();
    // The selected entry's name; empty when none.
    QString Text() const;
    // Selects the entry of that name when there is one.
    void SetText(const QString& Value);
    // The selected entry's texture; NoTexture when none.
    TGPTexture* Texture() const;
    // Selects the entry holding that texture when there is one.
    void SetTexture(TGPTexture* Value);
    // The texture folder, ending with "/"; added files outside it are copied into it.
    QString Path() const { return FPath; }
    void SetPath(const QString& Value) { FPath = Value; }
    // The button runs the add-file dialog.
    bool AutoLoad() const { return FAutoLoad; }
    void SetAutoLoad(bool Value) { FAutoLoad = Value; }
    int32_t BtnWidth() const;
    void SetBtnWidth(int32_t Value);

    TMyComboBox* ComboBox() const { return FComboBox; }
    TImgButton* ImgButton() const { return FImgButton; }
    // Acts as a click on the button.
    void BtnClick();

    // OnChange (inherited) reports a new selection.
    TPanelNotify OnBtnClick;

protected:
    // Changes of the panel itself are not reported.
    void DoChange() override {}
    void resizeEvent(QResizeEvent* e) override;

private:
    void Notify();
    void LayoutControls();
    void ComboChanged();
    void AddFileDialog();
    void DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State);

    TMyComboBox* FComboBox = nullptr;
    TImgButton* FImgButton = nullptr;
    int32_t FItemIndex = -1;
    bool FAutoLoad = false;
    bool FDoNotify = true;
    QString FPath;
};
