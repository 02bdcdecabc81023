// The message dialog of the program, its balloon form and a one-line text input.
#pragma once

#include "foundation/Basics.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/ProgGlobals.h"
#include "platform/win/Canvas.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QLabel;
class QLineEdit;
class QTimer;
class TExtDialog;
class TMyCheckBox;
class TMyImageList;

enum TBtnSize
{
    bsNeededSize,
    bsDefaultSize,
    bsSameSize
};
enum TBevelSize
{
    bsNoBevel,
    bsTextOnly,
    bsAll
};
enum TBevelShape
{
    bsBox,
    bsFrame,
    bsTopLine,
    bsBottomLine,
    bsLeftLine,
    bsRightLine,
    bsSpacer
};
enum TBevelStyle
{
    bsLowered,
    bsRaised
};
enum TBtnSystem
{
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll
};
using TBtnSystemSet = uint8_t;
constexpr TBtnSystemSet BtnSet(TBtnSystem B)
{
    return TBtnSystemSet(1u << B);
}
enum TExtDlgSymbSize
{
    ssAuto,
    ss32x32,
    ss48x48,
    ss64x64
};
using TExtDlgSymbolIndex = int32_t;
enum TMsgDlgType
{
    mtWarning,
    mtError,
    mtInformation,
    mtConfirmation,
    mtCustom
};

class TExtDlgButton
{
public:
    QString Caption;
    bool DefaultImages = true;
    int32_t DisabledIndex = -1;
    int32_t EnabledIndex = -1;
    TImgButtonKind Kind = bkCustom;

    void Assign(const TExtDlgButton& Source) { *this = Source; }
};

class TExtDlgButtons
{
public:
    explicit TExtDlgButtons(TExtDialog* AParent) : FParent(AParent) {}
    TExtDialog* Parent() const { return FParent; }
    TExtDlgButton* Add();
    int32_t Count() const { return int32_t(FItems.size()); }
    TExtDlgButton* Items(int32_t Index) const { return FItems.at(size_t(Index)).get(); }
    void Clear() { FItems.clear(); }
    void Assign(const TExtDlgButtons& Source);

private:
    TExtDialog* FParent;
    std::vector<std::unique_ptr<TExtDlgButton>> FItems;
};

// The window of one show call.
class TExtDlgWindow : public QDialog
{
public:
    explicit TExtDlgWindow(TExtDialog* AParent, QWidget* Owner, bool Balloon);
    TExtDialog* FParent;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
};

class TExtDialog : public QObject, public TParamsDialog
{
public:
    explicit TExtDialog(QObject* AOwner = nullptr);
    ~TExtDialog() override;

    TAlignment Alignment = taLeftJustify;
    QStringList BtnCaptions;
    TBevelSize Bevel = bsNoBevel;
    TBevelShape BevelShape = bsBox;
    TBevelStyle BevelStyle = bsLowered;
    TExtDlgButtons* DlgButtons() const { return FDlgButtons.get(); }
    void SetDlgButtons(const TExtDlgButtons& Value) { FDlgButtons->Assign(Value); }
    int32_t BtnDefault() const { return FBtnDefault; }
    void SetBtnDefault(int32_t Value);
    const TFont& BtnFont() const { return FBtnFont; }
    void SetBtnFont(const TFont& Value);
    QStringList BtnGlyphs;
    bool BtnParentFont() const { return FBtnParentFont; }
    void SetBtnParentFont(bool Value);
    int32_t BtnMinWidth = 0;
    TBtnSize BtnSize = bsSameSize;
    TBtnSystemSet BtnSystem() const { return FBtnSystem; }
    void SetBtnSystem(TBtnSystemSet Value);
    bool CheckBoxChecked = false;
    QString CheckBoxCaption;
    TMsgDlgType DialogType = mtCustom;
    TMyImageList* DisabledImages = nullptr;
    TMyImageList* EnabledImages = nullptr;
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& Value);
    QImage Icon;
    QImage Symbol;
    TExtDlgSymbolIndex SymbolIndex = -1;
    TExtDlgSymbSize SymbolSize = ssAuto;
    TMyImageList* Images = nullptr;
    QStringList Info;
    bool ModulSound = true;
    bool NewStyle = false;
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TDlgPos Position = poScreenCenter;
    bool ShowAccelChar = true;
    bool Sound = true;
    QString Title;
    int32_t HelpContext = 0;
    int32_t AutoClose = 0;
    bool IsVisible() const { return FDlgForm != nullptr; }
    // While set, the button setters keep stored values.
    void SetLoading(bool Value) { FLoading = Value; }

    int32_t Execute();
    int32_t ExecuteParams(std::span<const TFormatArg> Args);
    int32_t ExecuteParams(std::initializer_list<TFormatArg> Args);
    int32_t ExecuteParams(int32_t X, int32_t Y, std::span<const TFormatArg> Args, int32_t OffsetY);
    // TParamsDialog: every argument is a string.
    int32_t ExecuteParams(const QStringList& Args) override;
    int32_t ShowBalloon(QWidget* Control, int32_t Offset);
    int32_t ShowBalloon(QWidget* Control, int32_t Offset, std::span<const TFormatArg> Args);
    void AddButton(const QString& ACaption, bool ADefaultImages, int32_t AEnabledIndex,
                   int32_t ADisabledIndex);
    void BringToFront();

    // The window of the current show call, null otherwise.
    TExtDlgWindow* DlgForm() const { return FDlgForm; }
    // The text rectangle of the current window.
    TRect InfoRect() const { return FInfoRect; }
    bool PopAbove() const { return FPopAbove; }
    TPoint StemPos() const { return FStemPos; }
    int32_t RealSymbSize() const { return FRealSymbSize; }

    // Called with every new auto-close timer before it starts (tests shorten it).
    using TTimerHook = void (*)(QTimer* Timer);
    static void SetAutoCloseTimerHook(TTimerHook Hook);

private:
    friend class TExtDlgWindow;
    int32_t ButtonCount() const;
    QWidget* OwnerForm() const;
    int32_t Show(int32_t X, int32_t Y, int32_t OffsetY, QWidget* BalloonControl, int32_t Offset);
    void CreateDlgWindow();
    void PaintText(QPainter& P);
    void PaintBalloon(QPainter& P);
    void PaintSymbol(QWidget* Box);
    TMyImageList* SymbolList() const;

    std::unique_ptr<TExtDlgButtons> FDlgButtons;
    int32_t FBtnDefault = 1;
    TBtnSystemSet FBtnSystem = BtnSet(mbOK);
    bool FNoSystemButtons = false;
    TFont FFont;
    TFont FBtnFont;
    bool FParentFont = true;
    bool FBtnParentFont = true;
    bool FLoading = false;
    QString FText;
    TRect FInfoRect;
    TExtDlgWindow* FDlgForm = nullptr;
    QTimer* FTimer = nullptr;
    bool FShowBalloon = false;
    TPoint FStemPos;
    bool FPopAbove = false;
    TMyCheckBox* FCheckBox = nullptr;
    bool FDoScale = false;
    int32_t FCurrentPPI = 96;
    int32_t FRealSymbSize = 32;
    int32_t FBtnRows = 1;
};

// One-line text input.
class TDlgForm : public QDialog
{
public:
    explicit TDlgForm(QWidget* AOwner = nullptr);
    void InitDialog(const QString& ACaption, const QString& APrompt, int32_t MinWidth, int32_t BtnWidth);
    void CreateButtons(int32_t Top, int32_t BtnWidth, bool YesNoButtons);

    QLabel* FPrompt = nullptr;
    QLineEdit* FEdit = nullptr;
    TImgButton* FBtnOK = nullptr;
};

bool ExtInputQuery(const QString& ACaption, const QString& APrompt, QString& Value, bool YesNoButtons,
                   int32_t MinWidth, int32_t MaxLength);
bool ExtInputQuery(const QString& ACaption, const QString& APrompt, QString& Value);

// The message of a numeric input whose value left its range: "Fehlerhafter Wert!" with the two
// limits, as an error over Parent.
void ShowRangeError(QWidget* Parent, const QString& Min, const QString& Max);
// The information "Fehlerhafter Wert!" with its two parameters (minimum, maximum), kept by a form.
std::unique_ptr<TExtDialog> NewRangeInfoDialog(QWidget* Parent = nullptr);
