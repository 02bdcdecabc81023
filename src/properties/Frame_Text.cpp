/*
 * Lets the user edit a field's text in a memo and its font with a row of buttons. Typed text goes
 * into the field at once, while the follow-up work (character reset, OnChange, the text info
 * frame) waits for a pause in typing measured by TTypingPause. Font buttons change the field
 * directly, then reload the font frame, report the change and refresh the buttons. SetInfos
 * chooses the field and must run before the controls have any effect on one. The free functions
 * keep no state and get the field, memo, buttons and dialogs as parameters.
 */
#include "properties/Frame_Text.h"

#include "controls/PromptEdit.h"
#include "document/FeldTextBasis.h"
#include "foundation/Basics.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/ImageButtons.h"
#include "graphics/FontInfo.h"
#include "platform/thread/MainTimer.h"
#include "properties/DlgSchriften.h"
#include "properties/DlgSonderzeichen.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_Schrift.h"
#include "properties/Frame_TextInfos.h"
#include "text/TextInfo.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QGroupBox>

namespace {

// The field owns its font; the frame edits it in place like the font frame does.
TFontInfo* OwnFont(TFeldTextBasis* Feld)
{
    return const_cast<TFontInfo*>(Feld->DefinedFontInfo());
}

} // namespace

// The memo shows line feeds; the field keeps carriage return and line feed.
QString FieldText(const QString& MemoText)
{
    QString text = MemoText;
    // Pairs are collapsed before lone carriage returns, otherwise each pair would count as two
    // breaks. "a\r\nb\rc" becomes "a\nb\nc" and finally "a\r\nb\r\nc", so mixed input ends up
    // uniform and text already in field form stays unchanged.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

QString MemoText(const QString& FieldText)
{
    QString text = FieldText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The order of Buttons is fixed: captions, hints, the wider gaps and the bold and italic setup all
// go by index. Each created button is written back through its pointer and is owned by Parent.
void CreateFontButtonBar(QWidget* Parent, int32_t X, int32_t Y, const std::array<TImgSpeedBtn**, 8>& Buttons)
{
    static const char* const Captions[8] = {"...", "N", "F", "K", "\u00A9", "\u263A", "B", "\u00A6"};
    static const char* const Hints[8] = {"Andere Schrift",
                                         "Normal",
                                         "Fett",
                                         "Kursiv",
                                         "Sonderzeichen auswählen ...",
                                         "Symbol auswählen ...",
                                         "Auf Bereichsschrift zurücksetzten",
                                         "Fügt einen bedingten Trennstrich ein\n(Strg-Bindestrich)"};
    for (size_t i = 0; i < Buttons.size(); ++i) {
        auto* Button = new TImgSpeedBtn(Parent);
        Button->SetCaption(QString::fromUtf8(Captions[i]));
        Button->setToolTip(QString::fromUtf8(Hints[i]));
        Button->SetFlat(true);
        Button->setGeometry(Scaled(X, Y, 26, 24));
        // X stays in unscaled units and Scaled converts it for each button. Starting at 10, the
        // buttons stand at 10, 36, 62, 88, 122, 148, 182 and 208.
        X += i == 3 || i == 5 ? 34 : 26; // gaps after italic and symbol
        *Buttons[i] = Button;
    }
    TImgSpeedBtn* Fett = *Buttons[2];
    TImgSpeedBtn* Kursiv = *Buttons[3];
    QFont Bold = Fett->font();
    Bold.setBold(true);
    Fett->setFont(Bold);
    QFont Italic = Kursiv->font();
    Italic.setItalic(true);
    Kursiv->setFont(Italic);
    // Bold and italic get separate groups because they are independent of each other: both may be
    // down, and both may be up.
    Fett->SetGroupIndex(1);
    Fett->SetAllowAllUp(true);
    Kursiv->SetGroupIndex(2);
    Kursiv->SetAllowAllUp(true);
}

// Bold needs both a regular and a bold cut, since otherwise there is nothing to switch between;
// for italic one slanted cut is enough. The down state is set even on a disabled button, so it
// still shows the font's actual style.
void ShowFontStyleButtons(TImgSpeedBtn* Fett, TImgSpeedBtn* Kursiv, const TFontInfo& Font)
{
    Fett->setEnabled(Font.HasRegular() && Font.HasBold());
    Kursiv->setEnabled(Font.HasItalic() || Font.HasBoldItalic());
    Fett->SetDown(Font.Bold());
    Kursiv->SetDown(Font.Italic());
}

// With BoldChoosable false the weight is left as it is, because the font lacks the regular or the
// bold cut. Underline and strikeout are cleared too, although the button bar has no buttons for
// them.
void MakePlainFontStyle(TFontInfo& Font, bool BoldChoosable)
{
    if (BoldChoosable)
        Font.SetBold(false);
    Font.SetItalic(false);
    Font.SetUnderline(false);
    Font.SetStrikeOut(false);
}

// Edit gets a copy, so its changes reach the field only through SetTextFont. The parent font is
// switched off first, so the copy is taken with the field already on its own font.
void EditOwnFont(TFeldTextBasis* Feld, const std::function<void(TFontInfo&)>& Edit)
{
    Feld->SetUseParentFont(false);
    TFontInfo font(Feld->TextFont());
    Edit(font);
    Feld->SetTextFont(font);
}

// Bold and italic take the new value from the button's down state, so the button must have toggled
// before this runs. Normal ignores the down states and asks only whether bold can be chosen.
void ApplyFontButton(TFeldTextBasis* Feld, TFontButton Button, const TImgSpeedBtn* Fett, const TImgSpeedBtn* Kursiv)
{
    EditOwnFont(Feld, [&](TFontInfo& Font) {
        switch (Button) {
        case TFontButton::Normal: MakePlainFontStyle(Font, Fett->isEnabled()); break;
        case TFontButton::Fett: Font.SetBold(Fett->Down()); break;
        case TFontButton::Kursiv: Font.SetItalic(Kursiv->Down()); break;
        }
    });
}

// The dialog works on a copy and the parent font is switched off only after it was confirmed.
// Cancelling therefore leaves the field untouched, which is why EditOwnFont is not used here.
bool ChooseOwnFont(const TFontDialog& Dialog, TFeldTextBasis* Feld, const QString& Sample)
{
    TFontInfo font(Feld->TextFont());
    if (!Dialog(QStringLiteral("Feldschrift auswählen:"), &font, Sample))
        return false;
    Feld->SetUseParentFont(false);
    Feld->SetTextFont(font);
    return true;
}

// The dialog may change both fontName and ch. Result 2 inserts nothing, 6 inserts the character
// and also gives the field the chosen font name, and other results insert without touching the
// font. The caller needs the result to know what to refresh.
int32_t PickCharacter(const TCharDialog& Dialog, TFeldTextBasis* Feld, bool Symbole,
                      const std::function<void(const QString&)>& Insert)
{
    QString fontName = Feld->TextFont().Name();
    QChar ch;
    const int32_t result = Dialog(fontName, ch, Symbole, true);
    if (result == 2)
        return result;
    Insert(QString(ch));
    if (result == 6)
        EditOwnFont(Feld, [&fontName](TFontInfo& Font) { Font.SetName(fontName); });
    return result;
}

QString MemoSample(const TPromptMemo* Memo)
{
    QString sample = Memo->textCursor().selectedText();
    // Qt separates the lines of a selection with the paragraph separator character instead of a
    // line feed.
    sample.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    // Without a selection the first line serves as the sample: "Sommer\nFest" gives "Sommer". An
    // empty memo gives an empty sample.
    if (sample.isEmpty())
        sample = Memo->Text().section(QLatin1Char('\n'), 0, 0);
    return sample;
}

// Symbol fonts are shown in the memo because their characters would be unreadable in another
// family; text in other fonts appears in Arial. Only the family changes, and FontName returns the
// one used.
void ShowMemoFont(TPromptMemo* Memo, const TFontInfo& Font, QString& FontName)
{
    FontName = Font.FontClass() == fcSymbol ? Font.Name() : QStringLiteral("Arial");
    QFont memoFont = Memo->font();
    memoFont.setFamily(FontName);
    Memo->setFont(memoFont);
}

bool IsHyphenPointKey(const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    // The cast is valid only after the type check above. Minus on the numeric keypad does not
    // count, even with Ctrl held.
    const auto* key = static_cast<const QKeyEvent*>(e);
    return key->key() == Qt::Key_Minus && (key->modifiers() & Qt::ControlModifier) &&
           !(key->modifiers() & Qt::KeypadModifier);
}

// A null Clock means the system clock; passing one lets the caller control the time.
TTypingPause::TTypingPause(TTimerClock* Clock, std::function<void()> Report)
    : FTimer((Clock ? *Clock : SystemTimerClock()).CreateTimer()), FReport(std::move(Report))
{
    FTimer->OnTimer = [this] { Elapsed(); };
}

TTypingPause::~TTypingPause()
{
    // The handler captures this, so it is detached before the object goes away.
    FTimer->OnTimer = nullptr;
}

void TTypingPause::Start()
{
    FTimer->Start(TypingDelay);
}

void TTypingPause::Stop()
{
    FTimer->Stop();
}

// Reports at once if a pause is running and does nothing otherwise, so a change is not reported
// twice.
void TTypingPause::Flush()
{
    if (FTimer->Running())
        Elapsed();
}

bool TTypingPause::Pending() const
{
    return FTimer->Running();
}

void TTypingPause::Elapsed()
{
    // Stopped before reporting, so that Pending is already false inside FReport and a Flush called
    // from there does not report again.
    FTimer->Stop();
    FReport();
}

TFraText::TFraText(QWidget* AOwner, TTimerClock* Clock) : QWidget(AOwner)
{
    // Both dialogs are replaceable function members; the click handlers do nothing if one is
    // empty.
    ExecuteFontDialog = [](const QString& DlgTitle, TGPFontInfo* FontInfo, const QString& Text) {
        return TDlgSchriften::Execute(DlgTitle, FontInfo, Text);
    };
    ExecuteCharDialog = [](QString& Fontname, QChar& Ch, bool Symbole, bool CanFontChange) {
        return TDlgSonderzeichen::Execute(Fontname, Ch, Symbole, CanFontChange);
    };
    FTyping = std::make_unique<TTypingPause>(Clock, [this] { Timer1Timer(); });
    BuildControls();
    FitOnResize(this);
}

TFraText::~TFraText() = default;

void TFraText::BuildControls()
{
    resize(ScaleDpi(412), ScaleDpi(160));
    FGBText = new QGroupBox(QStringLiteral(" Text: "), this);
    FGBText->setGeometry(Scaled(0, 0, 412, 160));

    CreateFontButtonBar(FGBText, 10, 18,
                        {&FBtnFSSchrift, &FBtnFSNormal, &FBtnFSFett, &FBtnFSKursiv, &FBtnFSSonderzeichen,
                         &FBtnFSSymbole, &FBtnFSBereichSchrift, &FBtnTrennstelle});

    FMmText = new TPromptMemo(FGBText);
    FMmText->setGeometry(Scaled(10, 46, 392, 106));
    FMmText->installEventFilter(this);
    FFontName = QStringLiteral("Arial");
    QFont memoFont = FMmText->font();
    memoFont.setFamily(FFontName);
    FMmText->setFont(memoFont);

    QObject::connect(FMmText, &QPlainTextEdit::textChanged, this, [this] { MmTextChange(); });
    FBtnFSSchrift->OnClick = [this](QObject*) { BtnFSSchriftClick(); };
    FBtnFSNormal->OnClick = [this](QObject*) { FontButtonClick(TFontButton::Normal); };
    FBtnFSFett->OnClick = [this](QObject*) { FontButtonClick(TFontButton::Fett); };
    FBtnFSKursiv->OnClick = [this](QObject*) { FontButtonClick(TFontButton::Kursiv); };
    FBtnFSSonderzeichen->OnClick = [this](QObject*) { SonderzeichenClick(false); };
    FBtnFSSymbole->OnClick = [this](QObject*) { SonderzeichenClick(true); };
    FBtnFSBereichSchrift->OnClick = [this](QObject*) { BtnFSBereichSchriftClick(); };
    FBtnTrennstelle->OnClick = [this](QObject*) { BtnTrennstelleClick(); };
}

// A change still pending is reported to the old field, so that field must still exist at this
// point. A null OrgFeld empties the memo and makes the edit handlers ignore input.
void TFraText::SetInfos(TFeldTextBasis* OrgFeld, TFraSchrift* FraSchrift, TFraTextInfos* FraTextInfos,
                        const QString& Prompt)
{
    // Typing not yet reported belongs to the field shown so far.
    FlushPendingChange();
    // Filling the memo raises textChanged; the flag keeps MmTextChange from writing the text back
    // and starting the typing pause. It is set after the flush, which concerns the previous field.
    TFlagGuard guard(FUpdating);
    FOrgFeld = OrgFeld;
    FFraSchrift = FraSchrift;
    FFraTextInfos = FraTextInfos;
    FPrompt = Prompt;
    FMmText->SetPrompt(Prompt);
    if (!FOrgFeld) {
        FMmText->SetText(QString());
        return;
    }
    FMmText->SetText(MemoText(FOrgFeld->Text()));
    switch (FOrgFeld->TextInfo()->AlignmentH()) {
    case StringAlignmentCenter:
        FMmText->SetAlignment(taCenter);
        break;
    case StringAlignmentFar:
        FMmText->SetAlignment(taRightJustify);
        break;
    default:
        FMmText->SetAlignment(taLeftJustify);
        break;
    }
    UpdateStyleButtons();
    UpdateMemoFont();
}

void TFraText::FlushPendingChange()
{
    FTyping->Flush();
}

bool TFraText::ChangePending() const
{
    return FTyping->Pending();
}

// Sends a waiting report before the frame disappears instead of letting it arrive later from the
// timer.
void TFraText::hideEvent(QHideEvent* e)
{
    FlushPendingChange();
    QWidget::hideEvent(e);
}

bool TFraText::eventFilter(QObject* Watched, QEvent* e)
{
    if (Watched == FMmText && IsHyphenPointKey(e)) {
        InsertText(QString(QChar(Trennstelle)));
        // Consumes the key, so the memo does not handle Ctrl and minus itself.
        return true;
    }
    return QWidget::eventFilter(Watched, e);
}

// The field is up to date after each change, only the report is delayed. Three letters typed
// quickly give three SetText calls but one ChangeStep, because each letter restarts the pause.
void TFraText::MmTextChange()
{
    if (FUpdating || !FOrgFeld)
        return;
    FTyping->Stop();
    FOrgFeld->SetText(FieldText(FMmText->Text()));
    FTyping->Start();
}

void TFraText::Timer1Timer()
{
    if (!FOrgFeld)
        return;
    ChangeStep();
    if (FFraTextInfos)
        FFraTextInfos->TextChanged(FOrgFeld->Text());
}

// The characters are reset before OnChange, so its handler does not meet the state from before the
// edit.
void TFraText::ChangeStep()
{
    if (!FOrgFeld)
        return;
    FOrgFeld->ResetTextChars();
    if (OnChange)
        OnChange(this);
}

// The font frame gets the field's own font itself, not a copy, so it has to be reloaded after font
// changes made here.
void TFraText::ReloadFontFrame()
{
    if (FFraSchrift && FOrgFeld)
        FFraSchrift->SetInfos(OwnFont(FOrgFeld), FOrgFeld->ParentFontInfo(), FOrgFeld->UseParentFont(),
                              FOrgFeld->Text(), QStringLiteral("Objektschrift auswählen:"));
}

// The field is not written here: the memo's textChanged signal leads to MmTextChange, which stores
// the text and starts the pause.
void TFraText::InsertText(const QString& Text)
{
    FMmText->SetSelText(Text);
}

void TFraText::UpdateStyleButtons()
{
    if (!FOrgFeld)
        return;
    ShowFontStyleButtons(FBtnFSFett, FBtnFSKursiv, FOrgFeld->TextFont());
}

void TFraText::UpdateMemoFont()
{
    if (!FOrgFeld)
        return;
    ShowMemoFont(FMmText, FOrgFeld->TextFont(), FFontName);
}

void TFraText::BtnFSSchriftClick()
{
    if (!FOrgFeld || !ExecuteFontDialog)
        return;
    if (!ChooseOwnFont(ExecuteFontDialog, FOrgFeld, MemoSample(FMmText)))
        return;
    ReloadFontFrame();
    ChangeStep();
    UpdateStyleButtons();
    UpdateMemoFont();
}

void TFraText::FontButtonClick(TFontButton Button)
{
    if (!FOrgFeld)
        return;
    ApplyFontButton(FOrgFeld, Button, FBtnFSFett, FBtnFSKursiv);
    ReloadFontFrame();
    ChangeStep();
    // Brings the buttons back in line with the font: after Normal, for example, italic must no
    // longer be down.
    UpdateStyleButtons();
}

void TFraText::SonderzeichenClick(bool Symbole)
{
    if (!FOrgFeld || !ExecuteCharDialog)
        return;
    const int32_t result =
        PickCharacter(ExecuteCharDialog, FOrgFeld, Symbole, [this](const QString& Text) { InsertText(Text); });
    if (result == 2)
        return;
    if (result == 6) {
        ReloadFontFrame();
        UpdateStyleButtons();
        UpdateMemoFont();
    }
    // The insertion is reported here, not once more by the typing timer.
    FTyping->Stop();
    // Does at once what Timer1Timer would do after the pause. The text is already in the field,
    // since inserting it ran MmTextChange.
    ChangeStep();
    if (FFraTextInfos)
        FFraTextInfos->TextChanged(FOrgFeld->Text());
}

void TFraText::BtnFSBereichSchriftClick()
{
    if (!FOrgFeld)
        return;
    FOrgFeld->SetUseParentFont(true);
    ReloadFontFrame();
    ChangeStep();
    UpdateStyleButtons();
    UpdateMemoFont();
}

// Inserts the same character as Ctrl and minus. Unlike SonderzeichenClick it leaves the report to
// the typing pause.
void TFraText::BtnTrennstelleClick()
{
    InsertText(QString(QChar(Trennstelle)));
}
