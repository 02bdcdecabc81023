/*
 * Keeps one replaceable handler per dialog and looks it up at the moment of the call, so a later
 * registration takes effect at once. The fill editor and the picture source have no fallback and
 * yield false without a handler; colour and texture requests fall back to a built-in dialog over
 * the active window. The handlers are shared by the whole program without a lock, so registering
 * and calling belong on the GUI thread.
 */
#include "fills/ui/FillDialogs.h"

#include "controls/DlgColors.h"
#include "platform/win/OpenFileDialog.h"

#include <QtWidgets/QApplication>


#include <utility>

namespace {

// Function-local, so the handler exists from the first call on, even when another unit registers
// during its own static initialisation.
TFillEditor& FillEditor()
{
    static TFillEditor editor;
    return editor;
}

TPictureSourceDialog& PictureSourceDialog()
{
    static TPictureSourceDialog dialog;
    return dialog;
}

TTextureFileChooser& TextureFileChooser()
{
    static TTextureFileChooser chooser;
    return chooser;
}

TColorRequest& ColorRequest()
{
    static TColorRequest request;
    return request;
}

} // namespace

void SetFillEditor(TFillEditor Editor)
{
    FillEditor() = std::move(Editor);
}

bool HasFillEditor()
{
    return bool(FillEditor());
}

bool ExecuteFillEditor(TFillInfo* FillInfo, TLayoutBereich* Bereich)
{
    // Calling an empty std::function throws, hence the test first; a null Bereich is passed on.
    if (!FillEditor() || !FillInfo)
        return false;
    // A copy, so that an editor replacing the registration while it runs stays alive.
    const TFillEditor editor = FillEditor();
    return editor(FillInfo, Bereich);
}

void SetPictureSourceDialog(TPictureSourceDialog Dialog)
{
    PictureSourceDialog() = std::move(Dialog);
}

bool HasPictureSourceDialog()
{
    return bool(PictureSourceDialog());
}

bool ExecutePictureSourceDialog(TImageInfos* Bild, bool AllowSerial)
{
    if (!PictureSourceDialog() || !Bild)
        return false;
    const TPictureSourceDialog dialog = PictureSourceDialog();
    return dialog(Bild, AllowSerial);
}

void SetColorRequest(TColorRequest Request)
{
    ColorRequest() = std::move(Request);
}

bool RequestColor(TColor& Color, uint8_t& Alpha)
{
    if (ColorRequest()) {
        const TColorRequest request = ColorRequest();
        return request(Color, Alpha);
    }
    // The dialog works on copies, so a cancel leaves the caller's values as they were; a replaced
    // request gets the references directly and must keep that rule itself.
    TColor color = Color;
    uint8_t alpha = Alpha;
    if (!TDlgColors::Execute(color, alpha, QApplication::activeWindow()))
        return false;
    Color = color;
    Alpha = alpha;
    return true;
}

bool RequestOpaqueColor(TColor& Color)
{
    if (ColorRequest()) {
        uint8_t alpha = 255;
        const TColorRequest request = ColorRequest();
        return request(Color, alpha);
    }
    TColor color = Color;
    if (!TDlgColors::Execute(color, false, QApplication::activeWindow()))
        return false;
    Color = color;
    return true;
}

void SetTextureFileChooser(TTextureFileChooser Chooser)
{
    TextureFileChooser() = std::move(Chooser);
}

bool ChooseTextureFile(const QString& DefaultPath, const QString& Title, QString& FileName)
{
    if (TextureFileChooser()) {
        const TTextureFileChooser chooser = TextureFileChooser();
        return chooser(DefaultPath, Title, FileName);
    }
    TOpenFileDialogParams params;
    params.Title = Title;
    params.Filter = QStringLiteral("Alle Bilddateien (*.bmp;*.jpg;*.jpeg;*.png;*.gif)|*.bmp;*.jpg;*.jpeg;*.png;*.gif");
    params.InitialDir = DefaultPath;
    params.FileMustExist = true;
    // A confirmed dialog without a file name still counts as no choice.
    return RunOpenFileDialog(QApplication::activeWindow(), params, FileName) && !FileName.isEmpty();
}
