/*
 * Edits a picture-font text field directly, with no copy to confirm or discard. Font, height and
 * line spacing go through Changed, which resets the field's characters and notifies the owner at
 * once. Typed text is stored at once too, but its reset and notice wait for a 500 ms pause on
 * FTimer. FUpdating marks changes made by the code itself, so that filling the controls is not
 * taken for user input. Without a field the edit handlers do nothing.
 */
#include "properties/Frame_ObjGrafikText.h"

#include "controls/PromptEdit.h"
#include "fields/FeldGrafikText.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "platform/thread/MainTimer.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_TextFormatierung.h"
#include "text/GraphicFonts.h"
#include "text/TextInfo.h"
#include "text/ui/DlgGraphicFonts.h"
#include "text/ui/GraphicFontDlg.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

TTimerClock* TFraObjGrafikText::TimerClock = nullptr;

namespace {

TGraphicFont* FontOf(const QComboBox* Box, int Index)
{
    // Index -1, the combo box's value for no selection, gives a null font. The item data holds a
    // plain pointer, so the list has to be refilled when the pool's fonts are replaced.
    return Index < 0 ? nullptr : static_cast<TGraphicFont*>(Box->itemData(Index, Qt::UserRole).value<void*>());
}

} // namespace

TFraObjGrafikText::TFraObjGrafikText(QWidget* AOwner, TTimerClock* Clock) : QWidget(AOwner)
{
    setProperty("HelpContext", HelpCtx::Grafiktext);
    resize(ScaleDpi(480), ScaleDpi(300));
    MakeLabel(this, QStringLiteral("Grafikschrift:"), 8, 12, 100);
    CBGraphicFont = CreateGraphicFontCombo(this);
    CBGraphicFont->setGeometry(Scaled(110, 4, 240, 46));
    MakeLabel(this, QStringLiteral("Zeichenhöhe:"), 8, 62, 100);
    FIFontSize = MakeGraphicFontInput(this, Scaled(110, 58, 70, 22), 5, 100);
    FIFontSize->SetValue(5);
    MakeLabel(this, QStringLiteral("in mm"), 186, 62, 60);
    MakeLabel(this, QStringLiteral("Zeilenabstand:"), 8, 90, 100);
    FILineSpace = MakeGraphicFontInput(this, Scaled(110, 86, 70, 22), 0, 100);
    MakeLabel(this, QStringLiteral("in % der Zeichenhöhe"), 186, 90, 160);
    MText = new TPromptMemo(this);
    MText->setGeometry(Scaled(8, 118, 464, 140));
    MText->SetPrompt(QStringLiteral("Geben Sie hier den Text ein."));
    MText->setFont(QFont(QStringLiteral("Arial")));
    MText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MText->SetAlignment(taCenter);
    BtnNewFont = new QPushButton(QStringLiteral("Neue Grafikschrift ..."), this);
    BtnNewFont->setGeometry(Scaled(8, 266, 200, 26));
    BtnEditFont = new QPushButton(QStringLiteral("Grafikschrift bearbeiten ..."), this);
    BtnEditFont->setGeometry(Scaled(216, 266, 200, 26));
    BtnEditFont->setEnabled(false);

    // A clock passed in wins over the static one, and the system clock is the last resort.
    FTimer = (Clock ? Clock : TimerClock ? TimerClock : &SystemTimerClock())->CreateTimer();
    FTimer->OnTimer = [this] { TimerFired(); };

    connect(CBGraphicFont, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { FontChanged(); });
    FIFontSize->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        // The input shows millimetres and the field holds tenths of them: 7.5 is stored as 75.
        // SetInfos divides by 10 on the way back.
        FFeld->SetFontSize(float(FIFontSize->Value() * 10));
        Changed();
    };
    FILineSpace->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetLineSpace(float(FILineSpace->Value()));
        Changed();
    };
    for (TFloatInput* Input : {FIFontSize, FILineSpace})
        Input->OnChangeText = [this](QObject*) {
            // A change of the input's text alone leaves the field untouched; only OnChangeValue
            // writes to it.
            if (!FUpdating && OnInputChanged)
                OnInputChanged(this);
        };
    connect(MText, &QPlainTextEdit::textChanged, this, [this] { MemoChanged(); });
    connect(BtnNewFont, &QPushButton::clicked, this, [this] { NewFont(); });
    connect(BtnEditFont, &QPushButton::clicked, this, [this] { EditFont(); });
    FillFonts();
}

// Defined here because the unique_ptr needs the complete TMainTimer, which the header only
// declares.
TFraObjGrafikText::~TFraObjGrafikText() = default;

void TFraObjGrafikText::FillFonts()
{
    // Clearing the box and adding its first item both move the current index. Without the flag
    // FontChanged would then write that first font into the field. The selection is lost here, so
    // callers choose a font afterwards.
    const bool Was = FUpdating;
    FUpdating = true;
    CBGraphicFont->clear();
    TGraphicsFontsPool& Pool = GraphicsFontsPool();
    for (int32_t i = 0; i < Pool.Count(); ++i)
        CBGraphicFont->addItem(Pool.Fonts(i)->Filename(), QVariant::fromValue<void*>(Pool.Fonts(i)));
    FUpdating = Was;
}

void TFraObjGrafikText::SelectFont(TGraphicFont* Font)
{
    // A font that is not in the list gives index -1, which clears the selection.
    CBGraphicFont->setCurrentIndex(CBGraphicFont->findData(QVariant::fromValue<void*>(Font), Qt::UserRole));
}

void TFraObjGrafikText::UpdateButtons()
{
    // the editor needs a font to work on
    BtnEditFont->setEnabled(FFeld && FFeld->GraphicFont());
}

void TFraObjGrafikText::SetInfos(TFeldGrafikText* Feld, TFraTextFormatierung* TextFormatierung)
{
    FUpdating = true;
    FFeld = Feld;
    FFraTextFormatierung = TextFormatierung;
    // A delay still running belongs to the previous field, whose text MemoChanged has already
    // stored; firing later, it would report the new field instead.
    FTimer->Stop();
    if (Feld) {
        // the pool may have been scanned afresh since the last showing
        FillFonts();
        MText->SetText(Feld->Text());
        SelectFont(Feld->GraphicFont());
        FIFontSize->SetValue(Feld->FontSize() / 10.0);
        FILineSpace->SetValue(Feld->LineSpace());
        AlignMemo();
    }
    UpdateButtons();
    FUpdating = false;
}

void TFraObjGrafikText::AlignMemo()
{
    if (FFeld && FFeld->TextInfo())
        MText->SetAlignment(FFeld->TextInfo()->AktHorzAlignment());
}

void TFraObjGrafikText::Changed()
{
    // Needs a non-null FFeld, which every caller checks first. The reset precedes the notice, so
    // the owner finds the field already reset.
    FFeld->ResetTextChars();
    if (OnGrafikTextChanged)
        OnGrafikTextChanged(this);
}

void TFraObjGrafikText::FontChanged()
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetGraphicFont(FontOf(CBGraphicFont, CBGraphicFont->currentIndex()));
    UpdateButtons();
    Changed();
}

void TFraObjGrafikText::MemoChanged()
{
    if (FUpdating || !FFeld)
        return;
    // Each keystroke restarts the wait: changes at 0, 200 and 400 ms lead to one TimerFired at 900
    // ms.
    FTimer->Stop();
    FFeld->SetText(MText->Text());
    FTimer->Start(500);
}

void TFraObjGrafikText::TimerFired()
{
    // Stopping the timer here makes it fire once per pause.
    FTimer->Stop();
    if (!FFeld)
        return;
    FFeld->ResetTextChars();
    if (FFraTextFormatierung)
        FFraTextFormatierung->UpdateTextRichtungen(FFeld->Text());
    if (OnGrafikTextChanged)
        OnGrafikTextChanged(this);
}

void TFraObjGrafikText::NewFont()
{
    auto Font = std::make_unique<TGraphicFont>();
    // On cancel the new font is destroyed with its unique_ptr and the pool stays as it was.
    if (!TDlgGraphicFonts::Execute(Font.get()))
        return;
    TGraphicFont* Added = GraphicsFontsPool().AddNewFont(std::move(Font));
    GraphicFontChanged(Added);
    FillFonts();
    // The selection is made silently and FontChanged called by hand, because the box may raise no
    // signal: if the new font is the first item, refilling has already made it current. This way
    // the field gets the font exactly once.
    FUpdating = true;
    SelectFont(Added);
    FUpdating = false;
    FontChanged();
}

void TFraObjGrafikText::EditFont()
{
    if (!FFeld || !FFeld->GraphicFont())
        return;
    // The dialog works on the very font object the field uses, so the pointer and the list
    // selection stay valid and only a confirmed edit needs Changed.
    if (TDlgGraphicFonts::Execute(FFeld->GraphicFont()))
        Changed();
}
