/*
 * Edits a font that is either taken over from a parent or defined on its own. SetInfos receives
 * both fonts as pointers, and ShowFont loads whichever is in use into the controls and into
 * FAktFontInfo, a private copy drawn by the preview at a fixed size. The change handlers write
 * into the own font, update the copy where the preview needs it, and finish with Changed, which
 * repaints and raises OnChange. The parent font is only read. FChanging marks the times when the
 * frame itself sets its controls.
 */
#include "properties/Frame_Schrift.h"

#include "controls/DlgColors.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/Basics.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "properties/DlgSchriften.h"
#include "properties/FontDatabase.h"
#include "properties/FrameLayout.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <cmath>

// Both captions are read when a frame is constructed, so a new text reaches only frames built
// afterwards.
QString FontParentCaption = QStringLiteral("wie Etikett");
QString FontParentButtonCaption = QStringLiteral("Übernehme Etikettenschrift");

namespace {
constexpr float PreviewSize = 20;

// The item's object pointer is not an address but carries the style number itself; only its low
// two bits are used. No selection counts as style 0.
int32_t EntryStyle(const TDataComboBox* Box)
{
    if (Box->ItemIndex() < 0)
        return 0;
    return int32_t(reinterpret_cast<intptr_t>(Box->Items().Objects(Box->ItemIndex()))) & 3;
}

QColor PreviewColorOf(ARGB Color)
{
    // An ARGB value has the same layout as QRgb. fromRgba keeps its opacity, which the QColor
    // constructor taking a QRgb would drop.
    return QColor::fromRgba(Color);
}

} // namespace

// The preview: a fixed sample in the frame's copy of the font.
class TFraSchrift::TPreview : public QWidget
{
public:
    TPreview(TFraSchrift* Frame, QWidget* Parent) : QWidget(Parent), FFrame(Frame) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const TFontInfo* font = FFrame->AktFontInfo();
        const ARGB color = font->Color();
        const int32_t r = (color >> 16) & 0xFF;
        const int32_t g = (color >> 8) & 0xFF;
        const int32_t b = color & 0xFF;
        // The weights add up to 1, so the result lies between 0 and 255. Light text would vanish
        // on white and gets a grey ground: C0C0C0 gives 192 and takes grey, pure green gives 153
        // and stays on white. Rounding keeps a sum that falls just short of 192 from missing the
        // limit.
        const double brightness = std::nearbyint(0.3 * r + 0.6 * g + 0.1 * b);
        p.fillRect(rect(), brightness < 192 ? QColor(Qt::white) : PreviewColorOf(0xFF808080));

        QFont qf(font->Name());
        qf.setPointSizeF(font->Size());
        qf.setBold(font->Bold());
        qf.setItalic(font->Italic());
        qf.setUnderline(font->Underline());
        qf.setStrikeOut(font->StrikeOut());
        p.setFont(qf);
        p.setPen(PreviewColorOf(color));
        QRect bounds;
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("AaBbCc ÄäÖöÜüß 01234"), &bounds);
        p.setPen(QColor(0x80, 0x80, 0x80));
        // With a one-pixel pen drawRect reaches one pixel beyond the rectangle's width and height,
        // hence the reduction by 1.
        p.drawRect(bounds.adjusted(0, 0, -1, -1));
    }

private:
    TFraSchrift* FFrame;
};

// FAktFontInfo is created in the initializer list, before the preview that reads it exists.
TFraSchrift::TFraSchrift(QWidget* AOwner) : QWidget(AOwner), FAktFontInfo(std::make_unique<TFontInfo>())
{
    setProperty("HelpContext", HelpCtx::Schrift);
    resize(ScaleDpi(412), ScaleDpi(236));

    FGroupBox = new QGroupBox(QStringLiteral(" Schrift: "), this);
    FGroupBox->setGeometry(Scaled(0, 0, 412, 236));

    FRBFontParent = new TMyRadioButton(FGroupBox);
    FRBFontParent->setText(FontParentCaption);
    FRBFontParent->setGeometry(Scaled(10, 22, 180, 20));
    FBtnBereich = new TImgButton(FGroupBox);
    FBtnBereich->SetCaption(FontParentButtonCaption);
    FBtnBereich->setGeometry(Scaled(200, 18, 202, 26));
    FRBFontDefined = new TMyRadioButton(FGroupBox);
    FRBFontDefined->setText(QStringLiteral("wie angegeben:"));
    FRBFontDefined->setGeometry(Scaled(10, 48, 180, 20));

    FPnFontInfos = new TPelPanel(FGroupBox);
    FPnFontInfos->SetBevelOuter(bvNone);
    FPnFontInfos->setGeometry(Scaled(26, 72, 380, 96));

    auto label = [this](const QString& Text, int32_t X, int32_t Y) {
        auto* l = new QLabel(Text, FPnFontInfos);
        l->setGeometry(Scaled(X, Y, 50, 20));
        return l;
    };
    label(QStringLiteral("Art:"), 0, 4);
    FCBFontName = new TDataComboBox(FPnFontInfos);
    FCBFontName->SetStyle(csDropDownList);
    FCBFontName->SetItemHeight(16);
    FCBFontName->setMaxVisibleItems(12);
    FCBFontName->setGeometry(Scaled(52, 2, 288, 24));
    FBtnSchrift = new TImgSpeedBtn(FPnFontInfos);
    FBtnSchrift->SetCaption(QStringLiteral("..."));
    FBtnSchrift->setToolTip(QStringLiteral("Schriftart"));
    FBtnSchrift->setGeometry(Scaled(346, 2, 30, 24));

    label(QStringLiteral("Schnitt:"), 0, 34);
    FCBFontStyle = new TDataComboBox(FPnFontInfos);
    FCBFontStyle->SetStyle(csDropDownList);
    FCBFontStyle->SetItemHeight(16);
    FCBFontStyle->setGeometry(Scaled(52, 32, 130, 24));
    label(QStringLiteral("Größe:"), 196, 34);
    FFIFontSize = new TFloatInput(FPnFontInfos);
    FFIFontSize->SetMin(4);
    FFIFontSize->SetMax(1500);
    FFIFontSize->SetIncrement(1);
    FFIFontSize->SetPrecision(1);
    FFIFontSize->setGeometry(Scaled(246, 32, 94, 24));

    label(QStringLiteral("Farbe:"), 0, 66);
    FCBFontColor = new TPelColorBox(FPnFontInfos);
    FCBFontColor->setGeometry(Scaled(52, 62, 130, 30));
    FCBUnderline = new TMyCheckBox(FPnFontInfos);
    FCBUnderline->setText(QStringLiteral("Unterstrichen"));
    FCBUnderline->setGeometry(Scaled(196, 60, 180, 18));
    FCBStrikeOut = new TMyCheckBox(FPnFontInfos);
    FCBStrikeOut->setText(QStringLiteral("Durchgestrichen"));
    FCBStrikeOut->setGeometry(Scaled(196, 78, 180, 18));
    // The own font's controls stay locked until SetInfos or a radio button decides through
    // EnableOwnFont.
    FPnFontInfos->SetEnabled(false);

    FPBVorschau = new TPreview(this, FGroupBox);
    FPBVorschau->setGeometry(Scaled(10, 174, 392, 54));

    // clicked comes only from the user, not from setChecked, so SetInfos can set the radio buttons
    // without running these handlers.
    QObject::connect(FRBFontParent, &QRadioButton::clicked, this, [this] { RBFontParentClick(); });
    QObject::connect(FRBFontDefined, &QRadioButton::clicked, this, [this] { RBFontDefinedClick(); });
    QObject::connect(FBtnBereich, &QPushButton::clicked, this, [this] { BtnBereichClick(); });
    FBtnSchrift->OnClick = [this](QObject*) { BtnSchriftClick(); };
    FCBFontName->OnChange = [this](QObject*) { CBFontNameChange(); };
    FCBFontStyle->OnChange = [this](QObject*) { CBFontStyleChange(); };
    FFIFontSize->OnChangeValue = [this](QObject*) { FIFontSizeChange(); };
    // Passes on changes of the typed text as such; the font is written only by OnChangeValue.
    FFIFontSize->OnChangeText = [this](QObject*) {
        if (OnChangeInput)
            OnChangeInput(this);
    };
    FFIFontSize->OnRangeError = [this](QObject*, const QString& Min, const QString& Max, const QString&) {
        ShowRangeError(this, Min, Max);
    };
    FCBFontColor->OnChanged = [this](QObject*) { CBFontColorChange(); };
    FCBFontColor->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        // The owner window is looked up at the click, so the dialog belongs to whatever window
        // then holds the frame.
        Changed = TDlgColors::Execute(Color, Alpha, window());
    };
    QObject::connect(FCBUnderline, &QCheckBox::clicked, this, [this] { CBUnderlineClick(); });
    QObject::connect(FCBStrikeOut, &QCheckBox::clicked, this, [this] { CBStrikeOutClick(); });
    FitToWidth(this);
}

void TFraSchrift::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FitToWidth(this);
}

// Defined here, where TFontInfo is a complete type, as unique_ptr needs for deleting it.
TFraSchrift::~TFraSchrift() = default;

void TFraSchrift::SetInfos(TFontInfo* DefinedFont, const TFontInfo* ParentFont, bool UseParentFont,
                           const QString& Text, const QString& DlgTitle)
{
    TFlagGuard guard(FChanging);
    // Only the pointers are kept, so both fonts must outlive their use by the frame or be replaced
    // by another call.
    FDefinedFont = DefinedFont;
    FParentFont = ParentFont;
    // Without an own font there is nothing to edit, so the frame falls back to the parent mode
    // whatever the caller asked for.
    FUseParentFont = UseParentFont || !DefinedFont;

    // The families are listed before ShowFont looks for the font's name among them, and clearing
    // first avoids duplicates on a repeated call.
    FCBFontName->Items().Clear();
    for (const QString& name : FontDatabase().Families())
        FCBFontName->Items().AddObject(name, nullptr);

    FRBFontParent->setChecked(FUseParentFont);
    FRBFontDefined->setChecked(!FUseParentFont);
    ShowFont(FUseParentFont ? FParentFont : FDefinedFont);
    EnableOwnFont(!FUseParentFont);
    FPBVorschau->update();

    FText = Text;
    // An empty title keeps the one from an earlier call, whereas the text is replaced each time.
    if (!DlgTitle.isEmpty())
        FDlgTitle = DlgTitle;
}

void TFraSchrift::UpdateParentFont(const TFontInfo* FontInfo)
{
    // The pointer is exchanged even while the own font is in use, so a later switch to the parent
    // or a copy by BtnBereichClick uses the new one.
    FParentFont = FontInfo;
    if (!FUseParentFont)
        return;
    TFlagGuard guard(FChanging);
    ShowFont(FParentFont);
    FPBVorschau->update();
}

void TFraSchrift::UpdateLineStyles(bool CanUse)
{
    FCBUnderline->setEnabled(CanUse);
    FCBStrikeOut->setEnabled(CanUse);
}

void TFraSchrift::ShowFont(const TFontInfo* Font)
{
    if (!Font)
        return;
    TFlagGuard guard(FChanging);
    FAktFontInfo->Assign(*Font);
    SelectFontEntry(FCBFontName, Font->Name());
    // The style list depends on the family, so it is filled before SelectStyle searches it.
    FillFontStyles(&FCBFontStyle->Items(), Font->Name());
    SelectStyle(Font->Style() & 3);
    FFIFontSize->SetValue(Font->Size());
    FCBFontColor->SetGPColor(Font->Color());
    FCBUnderline->setChecked(Font->Underline());
    FCBStrikeOut->setChecked(Font->StrikeOut());
    // Must follow Assign, which brings in the real size. The preview then stays at 20 points even
    // for a font of several hundred.
    FAktFontInfo->SetSize(PreviewSize);
}

// Looks for the wanted style in two steps, the second overriding the first: an entry for the low
// bit alone, then one for both bits. With entries 0, 1 and 2, style 3 first selects 1, finds no 3
// and stays at 1, so the result is false. If nothing fits, the first entry is taken, or none when
// the list is empty.
bool TFraSchrift::SelectStyle(int32_t Style)
{
    TMyComboBoxStrings& items = FCBFontStyle->Items();
    FCBFontStyle->SetItemIndex(-1);
    for (int32_t i = 0; i < items.Count(); ++i)
        if (reinterpret_cast<intptr_t>(items.Objects(i)) == (Style & 1)) {
            FCBFontStyle->SetItemIndex(i);
            break;
        }
    for (int32_t i = 1; i < items.Count(); ++i)
        if (reinterpret_cast<intptr_t>(items.Objects(i)) == (Style & 3)) {
            FCBFontStyle->SetItemIndex(i);
            break;
        }
    if (FCBFontStyle->ItemIndex() < 0) {
        FCBFontStyle->SetItemIndex(items.Count() > 0 ? 0 : -1);
        return false;
    }
    return EntryStyle(FCBFontStyle) == (Style & 3);
}

void TFraSchrift::EnableOwnFont(bool Value)
{
    FPnFontInfos->SetEnabled(Value);
    FBtnBereich->setEnabled(Value);
}

void TFraSchrift::Changed()
{
    FPBVorschau->update();
    if (OnChange)
        OnChange(this);
}

// Callers must have checked FDefinedFont, which is used here without a test.
void TFraSchrift::SetStyleFromEntry()
{
    // a style entry carries bold and italic; underline and strike-out go with it
    const int32_t style = EntryStyle(FCBFontStyle);
    FDefinedFont->SetStyle(TFontStyles(style));
    FAktFontInfo->SetStyle(TFontStyles(style));
    TFlagGuard guard(FChanging);
    FCBUnderline->setChecked(false);
    FCBStrikeOut->setChecked(false);
}

void TFraSchrift::RBFontParentClick()
{
    if (FChanging)
        return;
    // The own font is left untouched, so RBFontDefinedClick can show its former values again.
    FUseParentFont = true;
    ShowFont(FParentFont);
    EnableOwnFont(false);
    Changed();
}

void TFraSchrift::RBFontDefinedClick()
{
    if (FChanging || !FDefinedFont)
        return;
    FUseParentFont = false;
    ShowFont(FDefinedFont);
    EnableOwnFont(true);
    Changed();
}

void TFraSchrift::CBFontNameChange()
{
    if (FChanging || !FDefinedFont || FCBFontName->ItemIndex() < 0)
        return;
    // Read before the list is refilled for the new family, since the selected entry is lost then.
    const int32_t style = EntryStyle(FCBFontStyle);
    const QString name = FontEntryName(FCBFontName, FCBFontName->ItemIndex());
    FDefinedFont->SetName(name);
    {
        TFlagGuard guard(FChanging);
        FillFontStyles(&FCBFontStyle->Items(), name);
        SelectStyle(style);
    }
    // Takes the style from the entry actually selected, which can differ from the old one if the
    // new family lacks it.
    SetStyleFromEntry();
    FAktFontInfo->SetName(name);
    Changed();
}

void TFraSchrift::CBFontStyleChange()
{
    if (FChanging || !FDefinedFont)
        return;
    SetStyleFromEntry();
    Changed();
}

void TFraSchrift::FIFontSizeChange()
{
    if (!FDefinedFont)
        return;
    // The preview's copy is left out on purpose of its fixed size, so the sample does not grow
    // with the input.
    FDefinedFont->SetSize(float(FFIFontSize->Value()));
    Changed();
}

void TFraSchrift::CBFontColorChange()
{
    if (!FDefinedFont)
        return;
    const ARGB color = FCBFontColor->GetGPColor();
    // The colour goes to both fonts: the copy for the preview, the own font for the caller.
    FAktFontInfo->SetColor(color);
    FDefinedFont->SetColor(color);
    Changed();
}

void TFraSchrift::CBUnderlineClick()
{
    if (FChanging || !FDefinedFont)
        return;
    FDefinedFont->SetUnderline(FCBUnderline->isChecked());
    FAktFontInfo->SetUnderline(FCBUnderline->isChecked());
    Changed();
}

void TFraSchrift::CBStrikeOutClick()
{
    if (FChanging || !FDefinedFont)
        return;
    FDefinedFont->SetStrikeOut(FCBStrikeOut->isChecked());
    FAktFontInfo->SetStrikeOut(FCBStrikeOut->isChecked());
    Changed();
}

void TFraSchrift::BtnBereichClick()
{
    if (!FDefinedFont || !FParentFont)
        return;
    // Copies the parent's values once. The frame stays in own-font mode, so later parent changes
    // do not carry over.
    FDefinedFont->Assign(*FParentFont);
    ShowFont(FDefinedFont);
    Changed();
}

void TFraSchrift::BtnSchriftClick()
{
    if (!FDefinedFont)
        return;
    // a cancelled dialog changes nothing, so it raises nothing
    if (!TDlgSchriften::Execute(FDlgTitle, FDefinedFont, FText))
        return;
    // The dialog is handed the own font itself, so the controls and the preview copy have to be
    // loaded from it again.
    ShowFont(FDefinedFont);
    Changed();
}

QWidget* TFraSchrift::PBVorschau() const
{
    return FPBVorschau;
}
