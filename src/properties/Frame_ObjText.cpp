/*
 * Edits a text field from two pages, one for fixed text and one for mail-merge text with protected
 * field references, and shares one font bar between them. Each edit is written to the field at
 * once, while the report to the host through OnTextChanged waits for a typing pause that ends in
 * ChangeStep; buttons and page changes report directly. FUpdating marks changes made by the frame
 * itself, so the editors' change handlers don't write them back as user input. SetInfos must load
 * a field before most actions have an effect, and it first flushes what is pending for the
 * previous one. The registration function at the end exposes the frame to its host through hooks
 * that know it just as a QWidget.
 */
#include "properties/Frame_ObjText.h"

#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "document/FeldText.h"
#include "document/Felder.h"
#include "document/QorDocument.h"
#include "foundation/Basics.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "platform/thread/MainTimer.h"
#include "properties/DlgSchriften.h"
#include "properties/DlgSonderzeichen.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_Schrift.h"
#include "properties/Frame_Text.h"
#include "properties/Frame_TextInfos.h"
#include "properties/Qor_Eigenschaften.h"
#include "properties/RESDText.h"
#include "properties/SDRecordBar.h"
#include "text/TextInfo.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"
#include "variables/ui/DlgAutoText.h"
#include "variables/ui/SDFieldMenu.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace {
constexpr QChar FieldRefOpen = QChar(0x00BB);  // »
constexpr QChar FieldRefClose = QChar(0x00AB); // «
// Inserted as an ordinary character by the key shortcut on either page and by the font bar's
// button.
constexpr QChar HyphenPoint = QChar(0x00A6);

// Values other than centred and right, including left, end up left-aligned.
Qt::Alignment QtAlignment(TAlignment Value)
{
    switch (Value) {
    case taCenter:
        return Qt::AlignHCenter;
    case taRightJustify:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// A file type alone is not enough: a source without fields counts as not chosen, and the
// mail-merge page stays disabled. Records are not looked at here.
bool DataSourceChosen(const TSeriendruckInfo& SD)
{
    return SD.FileType() != sdft_None && SD.FieldCount() > 0;
}

} // namespace

TFraObjText::TFraObjText(QWidget* AOwner, TTimerClock* Clock) : QWidget(AOwner)
{
    // The dialogs sit behind replaceable function objects, and the click handlers do nothing when
    // one of them is empty.
    ExecuteFontDialog = [](const QString& DlgTitle, TGPFontInfo* FontInfo, const QString& Text) {
        return TDlgSchriften::Execute(DlgTitle, FontInfo, Text);
    };
    ExecuteCharDialog = [](QString& Fontname, QChar& Ch, bool Symbole, bool CanFontChange) {
        return TDlgSonderzeichen::Execute(Fontname, Ch, Symbole, CanFontChange);
    };
    // The pause must exist before BuildControls connects the editors, because their change
    // handlers stop and start it without a null check.
    FTyping = std::make_unique<TTypingPause>(Clock, [this] { ChangeStep(); });
    setProperty("HelpContext", HelpCtx::TextFeld);
    BuildControls();
}

TFraObjText::~TFraObjText() = default;

// The timer stays owned by the typing pause; callers get a plain pointer that is valid as long as
// the frame lives.
TMainTimer* TFraObjText::Timer1() const
{
    return FTyping->Timer();
}

void TFraObjText::BuildControls()
{
    // The sizes given here are starting values at the frame's base size of 412 by 212; resizeEvent
    // computes the final places of the editors, the record bar and the wide buttons.
    resize(ScaleDpi(412), ScaleDpi(212));
    FPCTextQuelle = new TMyPageControl(this);
    FPCTextQuelle->setGeometry(Scaled(0, 0, 412, 212));
    FTSFixText = new TMyTabSheet(FPCTextQuelle);
    FTSFixText->SetCaption(QStringLiteral("Festgelegter Text"));
    FTSFixText->HelpContext = HelpCtx::TextInfos;
    FTSSerText = new TMyTabSheet(FPCTextQuelle);
    FTSSerText->SetCaption(QStringLiteral("Seriendruck"));
    FTSSerText->HelpContext = HelpCtx::Seriendruck;

    // The font bar moves onto the active page.
    FPnSchrift = new QWidget(FTSFixText);
    FPnSchrift->setGeometry(Scaled(4, 4, 232, 26));
    // Fills the eight button pointers, so it has to run before the OnClick handlers are assigned
    // further down.
    CreateFontButtonBar(FPnSchrift, 0, 1,
                        {&FBtnFSSchrift, &FBtnFSNormal, &FBtnFSFett, &FBtnFSKursiv, &FBtnFSSonderzeichen,
                         &FBtnFSSymbole, &FBtnFSBereichSchrift, &FBtnTrennstelle});

    // Page "Festgelegter Text".
    FBtnFTAutoText = new QToolButton(FTSFixText);
    FBtnFTAutoText->setText(QStringLiteral("AutoText-Feld einfügen ..."));
    FBtnFTAutoText->setProperty("ImageIndex", 14);
    FBtnFTAutoText->setGeometry(Scaled(238, 4, 164, 24));
    FMmFixText = new TPromptMemo(FTSFixText);
    FMmFixText->setGeometry(Scaled(4, 34, 398, 146));
    FMmFixText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMmFixText->SetPrompt(QStringLiteral("Geben Sie hier den statischen Text ein."));
    // Lets eventFilter see the memo's keys before the memo handles them.
    FMmFixText->installEventFilter(this);
    FFontName = QStringLiteral("Arial");
    QFont memoFont = FMmFixText->font();
    memoFont.setFamily(FFontName);
    FMmFixText->setFont(memoFont);

    // Page "Seriendruck".
    FPnSerDruck1 = new TPelPanel(FTSSerText);
    FPnSerDruck1->setGeometry(Scaled(238, 4, 164, 24));
    FBtnSerInsert = new QToolButton(FPnSerDruck1);
    FBtnSerInsert->setText(QStringLiteral("Seriendruckfeld"));
    FBtnSerInsert->setGeometry(Scaled(0, 0, 164, 24));
    FBtnSerInsert->setPopupMode(QToolButton::InstantPopup);
    FPMFields = new QMenu(this);
    FBtnSerInsert->setMenu(FPMFields);

    FRESDText = new RESDText(FTSSerText);
    FRESDText->setGeometry(Scaled(4, 34, 398, 118));
    QFont sdFont = FRESDText->font();
    sdFont.setFamily(QStringLiteral("Arial"));
    FRESDText->setFont(sdFont);
    FLbKeineDatenquelle = new QLabel(FTSSerText);
    FLbKeineDatenquelle->setText(
        QStringLiteral("Es muss zunächst eine Seriendruck-\nDatenquelle ausgewählt werden\n"
                       "und mind. 1 Datensatz vorhanden sein!"));
    FLbKeineDatenquelle->setAlignment(Qt::AlignCenter);
    FLbKeineDatenquelle->setGeometry(Scaled(4, 34, 398, 118));
    // The hint occupies the same rectangle as the mail-merge editor and lies behind it;
    // UpdateSeriendruck shows one of the two at a time.
    FLbKeineDatenquelle->lower();

    FTBSerDruck2 = new TSDRecordBar(FTSSerText);
    FTBSerDruck2->setGeometry(Scaled(4, 156, 248, 24));
    FTBSerDruck2->FocusAfterNumber = FRESDText;
    // Another record can mean another visible text, so the field's characters are reset before the
    // host is told. A typed record number raises OnTextChanged without OnSDChanged.
    FTBSerDruck2->OnMoved = [this](bool Typed, bool) {
        if (FFeld)
            FFeld->ResetTextChars();
        if (!Typed && OnSDChanged)
            OnSDChanged(this);
        if (OnTextChanged)
            OnTextChanged(this);
    };
    FTBSerDruck2->OnEditModeChanged = [this] {
        if (FFeld)
            FFeld->ResetTextChars();
        if (OnSDChanged)
            OnSDChanged(this);
        if (OnTextChanged)
            OnTextChanged(this);
    };
    // Editing the records can change the fields and their number, so the menu and the enabled
    // states are rebuilt before the text is reported.
    FTBSerDruck2->OnRecordsEdited = [this] {
        UpdateSeriendruck();
        if (FFeld)
            FFeld->ResetTextChars();
        if (OnTextChanged)
            OnTextChanged(this);
    };
    FBtnSDAutoText = new QToolButton(FTSSerText);
    FBtnSDAutoText->setText(QStringLiteral("AutoText-Feld einfügen ..."));
    FBtnSDAutoText->setProperty("ImageIndex", 14);
    FBtnSDAutoText->setGeometry(Scaled(238, 156, 164, 24));

    // The first page is set before OnChange is assigned, so building the frame does not run the
    // page handler.
    FPCTextQuelle->SetActivePage(FTSFixText);
    FPCTextQuelle->OnChange = [this](QObject*) { PCTextQuelleChange(); };

    QObject::connect(FMmFixText, &QPlainTextEdit::textChanged, this, [this] { MmFixTextChange(); });
    // Both signals are needed, since a selection can be dropped without the caret moving. When
    // both fire for one action the handler just computes the same result twice.
    QObject::connect(FMmFixText, &QPlainTextEdit::cursorPositionChanged, this,
                     [this] { MmFixTextSelChange(); });
    QObject::connect(FMmFixText, &QPlainTextEdit::selectionChanged, this, [this] { MmFixTextSelChange(); });
    // Builds a new AutoText code at the caret or changes the one found there.
    QObject::connect(FBtnFTAutoText, &QToolButton::clicked, this, [this] {
        // FFTSelStart counts from 1 while mid and the cursor count from 0: a code that begins at
        // the fifth character has FFTSelStart 5 and is read from index 4. An empty Code stands for
        // a new one.
        QString Code = FFTAutoText ? FMmFixText->Text().mid(FFTSelStart - 1, FFTSelLength) : QString();
        if (ExecuteAutoTextDlg(this, Code, Document())) {
            QTextCursor C = FMmFixText->textCursor();
            if (FFTAutoText) {
                // Setting the position and then moving it with the anchor kept selects the old
                // code, so insertText replaces it instead of adding a second one.
                C.setPosition(FFTSelStart - 1);
                C.setPosition(FFTSelStart - 1 + FFTSelLength, QTextCursor::KeepAnchor);
            }
            C.insertText(Code);
            FMmFixText->setTextCursor(C);
        }
        FMmFixText->setFocus();
    });
    QObject::connect(FBtnSDAutoText, &QToolButton::clicked, this, [this] {
        RESDText* Edit = FRESDText;
        // Widens the selection to the whole code found at the caret, so that SelText below returns
        // it complete.
        if (FSDAutoText)
            Edit->SetSel(FSDSelStart - 1, FSDSelLength);
        const int32_t Start = Edit->SelStart();
        const int32_t Ende = Start + Edit->SelLength();
        // A code never goes into a field reference.
        QString Code = FSDAutoText ? Edit->SelText() : QString();
        // The range is checked before the dialog opens, so the user does not compose a code that
        // could not be inserted afterwards.
        if ((!Edit->TouchesProtected(Start, Ende) || AllowProtectedChange(Start, Ende)) &&
            ExecuteAutoTextDlg(this, Code, Document())) {
            // Start and length were saved before the dialog and are selected again, so the code
            // goes to the place that was checked. Clearing the attributes keeps it from taking on
            // the format of a neighbouring reference.
            Edit->SetSel(Start, Ende - Start);
            Edit->ClearSelAttributes();
            Edit->SetSelText(Code);
        }
        Edit->setFocus();
    });
    FRESDText->OnChange = [this](QObject*) { RESDTextChange(); };
    FRESDText->OnSelectionChange = [this](QObject*) { RESDTextSelChange(); };
    FRESDText->OnKeyDown = [this](RESDText*, QKeyEvent* Key) { return RESDTextKeyDown(Key); };
    // The result decides whether the editor may carry out a change that touches a protected range.
    FRESDText->OnProtectChange = [this](RESDText*, int32_t Start, int32_t End) {
        return AllowProtectedChange(Start, End);
    };

    FBtnFSSchrift->OnClick = [this](QObject*) { BtnFSSchriftClick(); };
    FBtnFSNormal->OnClick = [this](QObject*) { FontButtonClick(TFontButton::Normal); };
    FBtnFSFett->OnClick = [this](QObject*) { FontButtonClick(TFontButton::Fett); };
    FBtnFSKursiv->OnClick = [this](QObject*) { FontButtonClick(TFontButton::Kursiv); };
    FBtnFSSonderzeichen->OnClick = [this](QObject*) { SonderzeichenClick(false); };
    FBtnFSSymbole->OnClick = [this](QObject*) { SonderzeichenClick(true); };
    FBtnFSBereichSchrift->OnClick = [this](QObject*) { BtnFSBereichSchriftClick(); };
    FBtnTrennstelle->OnClick = [this](QObject*) { InsertText(QString(HyphenPoint)); };
}

// ---------------------------------------------------------------- loading

void TFraObjText::SetInfos(TFeldText* Feld, TFraSchrift* FraSchrift, TFraTextInfos* FraTextInfos)
{
    // Typing not yet reported belongs to the field shown so far.
    FlushPendingChange();
    // Set after the flush on purpose: ChangeStep does not report while FUpdating is set, so
    // flushing under the guard would lose the last report. From here to the end of the method the
    // editors' signals are ignored.
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    FFraSchrift = FraSchrift;
    FFraTextInfos = FraTextInfos;
    // Without a field both editors are emptied; the active page and the enabled states stay as
    // they were.
    if (!FFeld) {
        FMmFixText->SetText(QString());
        FRESDText->SetText(QString());
        return;
    }
    FPCTextQuelle->SetActivePage(FFeld->Seriendruck() ? FTSSerText : FTSFixText);
    // Called directly so that the font bar and the help context match the page even if it was
    // already active. Under the guard it returns before writing anything to the field.
    PCTextQuelleChange();

    const TAlignment alignment = FFeld->TextInfo()->AktHorzAlignment();
    FMmFixText->SetText(MemoText(FFeld->Text()));
    FMmFixText->SetAlignment(alignment);
    UpdateSeriendruck();

    // Removes the formatting of the previous field's references, which the new text could
    // otherwise inherit.
    FRESDText->selectAll();
    FRESDText->ClearSelAttributes();
    FRESDText->SetText(FFeld->SDText());
    FRESDText->SetParagraphAlignment(QtAlignment(alignment));
    // The field delivers a bare string, so the references have to be marked again each time, and
    // after SetText, because the marks belong to the characters.
    MarkSDFields(FRESDText);
    FRESDText->SetSel(0, 0);
    // Without this, Undo could bring the previous field's text back and RESDTextKeyDown would
    // store it in the current field.
    FRESDText->document()->clearUndoRedoStacks();
    FTBSerDruck2->UpdateButtons();
}

void TFraObjText::SetDocument(TQorDocument* Document)
{
    FDocument = Document;
    FTBSerDruck2->SetDocument(Document);
}

TQorDocument& TFraObjText::Document() const
{
    // Resolved on each call, so a frame without a document of its own follows whichever document
    // is current.
    return FDocument ? *FDocument : TQorDocument::Current();
}

void TFraObjText::UpdateSeriendruck()
{
    if (!FFeld)
        return;
    TSeriendruckInfo& sd = Document().SDInfo();
    // The menu is rebuilt from scratch, as the fields may differ since the last call. Each action
    // carries its field's index in data(), which InsertSDField uses for the lookup.
    FPMFields->clear();
    CreateFieldMenu(sd, FPMFields, [this](QObject* Sender) {
        if (auto* action = qobject_cast<QAction*>(Sender))
            InsertSDField(action->data().toInt());
    });
    FPnSerDruck1->setEnabled(sd.FieldCount() > 0);
    // The own data file keeps the bar so that its first records can be typed; without records
    // the navigation stays off.
    const bool records = sd.GetFilteredCount() > 0;
    // With an own data file of three fields and no records, own is true and records is false: the
    // bar and its edit button are enabled, while the edit mode and the navigation are off. With a
    // foreign source that has records it is the other way round for the edit button.
    const bool own = sd.FileType() == sdft_Data && sd.FieldCount() > 0;
    FTBSerDruck2->setEnabled(records || own);
    for (QWidget* w : {static_cast<QWidget*>(FTBSerDruck2->TBSDEditMode), static_cast<QWidget*>(FTBSerDruck2->TBSDFirst),
                       static_cast<QWidget*>(FTBSerDruck2->TBSDPrev), static_cast<QWidget*>(FTBSerDruck2->NESDRecNo),
                       static_cast<QWidget*>(FTBSerDruck2->TBSDNext), static_cast<QWidget*>(FTBSerDruck2->TBSDLast)})
        w->setEnabled(records);
    FTBSerDruck2->TBSDEdit->setEnabled(own);

    // A chosen source shows the editor and hides the hint; otherwise the page is disabled and the
    // hint takes the editor's place.
    const bool enabled = DataSourceChosen(Document().SDInfo());
    FTSSerText->setEnabled(enabled);
    FBtnSerInsert->setEnabled(enabled);
    FBtnSDAutoText->setEnabled(enabled);
    FRESDText->setVisible(enabled);
    FLbKeineDatenquelle->setVisible(!enabled);
    FLbKeineDatenquelle->setEnabled(!enabled);
    FTBSerDruck2->ShowPosition();
}

// ---------------------------------------------------------------- text source

QWidget* TFraObjText::TBSerDruck2() const { return FTBSerDruck2; }
QToolButton* TFraObjText::TBSDEditMode() const { return FTBSerDruck2->TBSDEditMode; }
QToolButton* TFraObjText::TBSDFirst() const { return FTBSerDruck2->TBSDFirst; }
QToolButton* TFraObjText::TBSDPrev() const { return FTBSerDruck2->TBSDPrev; }
TNumEdit* TFraObjText::NESDRecNo() const { return FTBSerDruck2->NESDRecNo; }
QToolButton* TFraObjText::TBSDNext() const { return FTBSerDruck2->TBSDNext; }
QToolButton* TFraObjText::TBSDLast() const { return FTBSerDruck2->TBSDLast; }
QToolButton* TFraObjText::TBSDEdit() const { return FTBSerDruck2->TBSDEdit; }

int32_t TFraObjText::TextHelpContext() const
{
    return FHelpContext;
}

void TFraObjText::MoveFontBar()
{
    TMyTabSheet* page = FPCTextQuelle->ActivePage();
    // Qt hides a widget when its parent changes, so the bar must be shown again after the move.
    if (page && FPnSchrift->parentWidget() != page) {
        FPnSchrift->setParent(page);
        FPnSchrift->show();
    }
}

void TFraObjText::PCTextQuelleChange()
{
    MoveFontBar();
    const bool serial = FPCTextQuelle->ActivePage() == FTSSerText;
    FHelpContext = serial ? HelpCtx::Seriendruck : HelpCtx::TextInfos;
    // The bar and the help context above follow the page even while loading. What comes next is a
    // user's choice: the active page decides which text source the field uses.
    if (!FFeld || FUpdating)
        return;
    FFeld->SetSeriendruck(serial);
    if (FFraTextInfos)
        FFraTextInfos->FormChanged(0);
    FFeld->ResetTextChars();
    if (OnHelpContext)
        OnHelpContext(this, FHelpContext);
    if (OnTextChanged)
        OnTextChanged(this);
}

// ---------------------------------------------------------------- typing

void TFraObjText::MmFixTextChange()
{
    if (FUpdating || !FFeld)
        return;
    // Stopping and starting the pause around each change restarts it, so the host gets one report
    // after the last keystroke. The field itself already holds the new text by then.
    FTyping->Stop();
    // FieldText turns the memo's text into the field's form, as the counterpart of MemoText in
    // SetInfos.
    FFeld->SetText(FieldText(FMmFixText->Text()));
    FTyping->Start();
    // Raised for each change without delay, unlike OnTextChanged.
    if (OnTextInput)
        OnTextInput(this);
}

void TFraObjText::RESDTextChange()
{
    if (FUpdating || !FFeld)
        return;
    const QString text = FRESDText->Text();
    // Format changes report a text change too.
    if (text == FFeld->SDText())
        return;
    FTyping->Stop();
    FFeld->SetSDText(text);
    FTyping->Start();
    if (OnTextInput)
        OnTextInput(this);
}

void TFraObjText::FlushPendingChange()
{
    // Ends a running pause early, so that its step is carried out now; SetInfos and hideEvent rely
    // on it.
    FTyping->Flush();
}

bool TFraObjText::ChangePending() const
{
    return FTyping->Pending();
}

void TFraObjText::hideEvent(QHideEvent* e)
{
    // Reports the last typing before the frame disappears instead of leaving it to a timer that
    // fires while the frame is hidden.
    FlushPendingChange();
    QWidget::hideEvent(e);
}

void TFraObjText::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FPCTextQuelle->setGeometry(rect());
    // The buttons right of the font bar and of the record bar keep their captions whole; where a
    // page is too narrow for both, the button goes into a row of its own and the frame grows by it.
    const int32_t page = width() - ScaleDpi(8);
    const int32_t right = page - ScaleDpi(2);
    const int32_t gap = ScaleDpi(6);
    const QFontMetrics fm = FBtnFTAutoText->fontMetrics();
    const int32_t longest = fm.horizontalAdvance(QStringLiteral("AutoText-Feld einfügen ..."));
    // The current caption's width is swapped for that of the longer one, so the button keeps its
    // size when the caption changes between inserting and changing a code.
    const int32_t buttonW =
        std::max(ScaleDpi(164), FBtnFTAutoText->sizeHint().width() - fm.horizontalAdvance(FBtnFTAutoText->text()) +
                                    longest);
    // With the numbers above and a button 164 wide, 228 + 6 + 164 = 398 fits into 402 and no row
    // is added. At 170 the sum is 404, so the upper button gets its own row of 28. The lower one
    // needs 224 + 6 + 170 = 400 and still fits, which makes the required height 240.
    const int32_t top = ScaleDpi(4 + 224) + gap + buttonW > right ? ScaleDpi(28) : 0;
    const int32_t bottom = ScaleDpi(4 + 220) + gap + buttonW > right ? ScaleDpi(28) : 0;
    const int32_t own = ScaleDpi(212) + top + bottom;
    // The resize leads to another resize event that does the layout. It ends there, because the
    // width and therefore the required height are unchanged and the height now suffices.
    if (height() < own) {
        resize(width(), own);
        return;
    }
    // The editors take what the host gives beyond that.
    const int32_t extra = height() - own;
    const int32_t editW = page - ScaleDpi(6);
    // This page has no record bar, so the memo also takes the height added for the lower button's
    // row. The mail-merge editor below gets just the extra height.
    FMmFixText->setGeometry(ScaleDpi(4), ScaleDpi(34) + top, editW, ScaleDpi(146) + bottom + extra);
    FRESDText->setGeometry(ScaleDpi(4), ScaleDpi(34) + top, editW, ScaleDpi(118) + extra);
    FLbKeineDatenquelle->setGeometry(FRESDText->geometry());
    const int32_t barY = ScaleDpi(156) + top + extra;
    FTBSerDruck2->move(ScaleDpi(4), barY);
    // When bottom is not 0 the button drops into the row beneath the record bar; otherwise it
    // stands beside it.
    FBtnSDAutoText->setGeometry(right - buttonW, barY + bottom, buttonW, ScaleDpi(24));
    FBtnFTAutoText->setGeometry(right - buttonW, ScaleDpi(4) + top, buttonW, ScaleDpi(24));
    FPnSerDruck1->setGeometry(FBtnFTAutoText->geometry());
    FBtnSerInsert->resize(buttonW, ScaleDpi(24));
}

void TFraObjText::ChangeStep()
{
    // The common end of typing and of the font commands. The field's characters are reset even
    // while FUpdating is set; just the report is held back then.
    if (!FFeld)
        return;
    FFeld->ResetTextChars();
    if (FUpdating)
        return;
    if (OnTextChanged)
        OnTextChanged(this);
}

bool TFraObjText::eventFilter(QObject* Watched, QEvent* e)
{
    // Returning true consumes the key, so the memo does not process it a second time. SetSelText
    // replaces a selection and stores the text through the memo's change signal.
    if (Watched == FMmFixText && IsHyphenPointKey(e)) {
        FMmFixText->SetSelText(QString(HyphenPoint));
        return true;
    }
    return QWidget::eventFilter(Watched, e);
}

// ---------------------------------------------------------------- references

bool TFraObjText::AllowProtectedChange(int32_t Start, int32_t End) const
{
    // Allows the frame's own changes, an empty range at the very start, so that text can go in
    // front of a leading reference, and a range that covers a whole reference. For »Ort« at the
    // start, 0 to 5 is accepted and 1 to 3 is refused.
    return FUpdating || (Start == 0 && End == 0) || FRESDText->IsWholeReference(Start, End);
}

void TFraObjText::InsertSDField(int32_t Index)
{
    const TSDFieldInfo* info = Document().SDInfo().GetField(Index);
    // An unknown index or a refused insertion leaves the text and the focus alone.
    if (info && FFeld && FRESDText->InsertReference(info->FieldName()))
        FRESDText->setFocus();
}

bool TFraObjText::RESDTextKeyDown(QKeyEvent* Key)
{
    // True means the key is dealt with here; false leaves it to the editor, possibly with a
    // selection prepared for it.
    RESDText* edit = FRESDText;
    const bool ctrl = Key->modifiers() & Qt::ControlModifier;
    if (Key->key() == Qt::Key_Minus && ctrl && !(Key->modifiers() & Qt::KeypadModifier)) {
        const int32_t start = edit->SelStart();
        const int32_t end = start + edit->SelLength();
        if (!edit->TouchesProtected(start, end) || AllowProtectedChange(start, end)) {
            edit->ClearSelAttributes();
            edit->SetSelText(QString(HyphenPoint));
        }
        // The key is consumed even when the insertion was refused, so the editor does not act on
        // it either.
        return true;
    }
    if (Key->matches(QKeySequence::Undo)) {
        const int32_t end = edit->SelStart() + edit->SelLength();
        {
            // Undo may restore or remove parts of references, so it runs with the protection
            // lifted and the change handler muted. The inner block ends the guard early, because
            // RESDTextChange below would otherwise return without storing the text.
            TFlagGuard guard(FUpdating);
            edit->undo();
        }
        // The references are marked anew after the undo. The caret then returns to the end of the
        // old selection, limited to the length of the text, which may now be shorter.
        MarkSDFields(edit);
        edit->SetSel(std::min(end, edit->TextLength()), 0);
        RESDTextChange();
        return true;
    }
    const bool del = Key->key() == Qt::Key_Delete && !ctrl;
    const bool back = Key->key() == Qt::Key_Backspace && !ctrl;
    if (edit->SelLength() == 0 && (del || back)) {
        // Delete and Backspace remove a reference as a whole. In "A »Ort« B" the reference covers
        // 2 to 6. Delete at 2 moves caret to 3 and Backspace at 7 moves it to 6; both searches
        // find start 2 and stop 7, so five characters are selected.
        const int32_t pos = edit->SelStart();
        int32_t caret = pos;
        bool asDelete = del;
        if (del && edit->CharAt(pos) == FieldRefOpen) {
            // The same character typed as plain text is not protected and is deleted like any
            // other.
            if (!edit->IsProtected(pos))
                return false;
            caret = pos + 1;
        } else if (back && edit->CharAt(pos - 1) == FieldRefClose) {
            if (!edit->IsProtected(pos - 1))
                return false;
            caret = pos - 1;
            // From here on the position stands on the closing character, so the test below has to
            // look at the characters around it the way Delete does.
            asDelete = true;
        }
        // Two neighbouring protected characters mean the caret is within a reference; a single one
        // would also be found at its edge.
        const bool inside = asDelete ? edit->IsProtected(caret) && edit->IsProtected(caret - 1)
                                     : edit->IsProtected(caret - 1) && edit->IsProtected(caret - 2);
        const bool onReference = caret != pos || inside;
        if (onReference) {
            int32_t start = caret;
            while (start > 0 && edit->CharAt(start) != FieldRefOpen)
                --start;
            int32_t stop = caret;
            const int32_t length = edit->TextLength();
            while (stop < length && edit->CharAt(stop) != FieldRefClose)
                ++stop;
            // Includes the closing character, and stays within the text if the search ran to the
            // end without finding one.
            stop = std::min(stop + 1, length);
            edit->SetSel(start, stop - start);
            edit->ClearSelAttributes();
        }
        // The editor now handles the key itself: it deletes the prepared selection, or a single
        // character if no reference was hit.
        return false;
    }
    // Directly in front of a reference, typed characters would take on its protected format, so
    // the attributes are cleared first. Keys without text, such as the arrows, need no such step.
    if (edit->SelLength() == 0 && edit->InsertProtected() && edit->CharAt(edit->SelStart()) == FieldRefOpen &&
        !Key->text().isEmpty())
        edit->ClearSelAttributes();
    return false;
}

// ---------------------------------------------------------------- AutoText

void TFraObjText::MmFixTextSelChange()
{
    const QTextCursor cursor = FMmFixText->textCursor();
    int32_t start = 0;
    int32_t length = 0;
    // The search takes the selection counted from 0 and returns the start counted from 1. The
    // click handler uses the stored range to replace the code, so it is set to 0 when none is
    // found.
    FFTAutoText = FindAutoTextCode(FMmFixText->Text(), cursor.selectionStart(),
                                   cursor.selectionEnd() - cursor.selectionStart(), start, length);
    FFTSelStart = FFTAutoText ? start : 0;
    FFTSelLength = FFTAutoText ? length : 0;
    FBtnFTAutoText->setText(FFTAutoText ? QStringLiteral("AutoText-Feld ändern ...")
                                        : QStringLiteral("AutoText-Feld einfügen ..."));
    FBtnFTAutoText->setProperty("ImageIndex", FFTAutoText ? 15 : 14);
}

void TFraObjText::RESDTextSelChange()
{
    int32_t start = 0;
    int32_t length = 0;
    // The same search for the mail-merge page, with its own flag and range, so each page remembers
    // its code independently.
    FSDAutoText = FindAutoTextCode(FRESDText->PlainText(), FRESDText->SelStart(), FRESDText->SelLength(),
                                   start, length);
    FSDSelStart = FSDAutoText ? start : 0;
    FSDSelLength = FSDAutoText ? length : 0;
    FBtnSDAutoText->setText(FSDAutoText ? QStringLiteral("AutoText-Feld ändern ...")
                                        : QStringLiteral("AutoText-Feld einfügen ..."));
}

// ---------------------------------------------------------------- font bar

void TFraObjText::ReloadFontFrame()
{
    // The font frame is optional. It is loaded afresh after each font command here, so that it
    // shows the same font as the field.
    if (FFraSchrift && FFeld)
        FFraSchrift->SetInfos(const_cast<TFontInfo*>(FFeld->DefinedFontInfo()), FFeld->ParentFontInfo(),
                              FFeld->UseParentFont(), FFeld->Text(), QStringLiteral("Objektschrift auswählen:"));
}

void TFraObjText::UpdateStyleButtons()
{
    if (!FFeld)
        return;
    ShowFontStyleButtons(FBtnFSFett, FBtnFSKursiv, FFeld->TextFont());
}

void TFraObjText::InsertText(const QString& Text)
{
    if (FPCTextQuelle->ActivePage() == FTSSerText) {
        const int32_t start = FRESDText->SelStart();
        const int32_t end = start + FRESDText->SelLength();
        // A selection that cuts into a reference is left untouched and nothing is inserted; one
        // that covers a whole reference is replaced.
        if (FRESDText->TouchesProtected(start, end) && !AllowProtectedChange(start, end))
            return;
        FRESDText->ClearSelAttributes();
        FRESDText->SetSelText(Text);
    } else {
        FMmFixText->SetSelText(Text);
    }
}

QString TFraObjText::ActiveSample() const
{
    if (FPCTextQuelle->ActivePage() != FTSSerText)
        return MemoSample(FMmFixText);
    // The font dialog shows the selected text, or the first line if nothing is selected: "Hallo"
    // for a text of "Hallo" and "Welt" on two lines.
    const QString selected = FRESDText->SelText();
    if (!selected.isEmpty())
        return selected;
    return FRESDText->PlainText().section(QLatin1Char('\n'), 0, 0);
}

void TFraObjText::BtnFSSchriftClick()
{
    if (!FFeld || !ExecuteFontDialog)
        return;
    // False means no font was chosen, so neither the display nor the host is updated.
    if (!ChooseOwnFont(ExecuteFontDialog, FFeld, ActiveSample()))
        return;
    ReloadFontFrame();
    UpdateStyleButtons();
    ChangeStep();
}

void TFraObjText::FontButtonClick(TFontButton Button)
{
    if (!FFeld)
        return;
    // The field is changed first; the font frame and the buttons then read their state back from
    // it, and ChangeStep reports last.
    ApplyFontButton(FFeld, Button, FBtnFSFett, FBtnFSKursiv);
    ReloadFontFrame();
    UpdateStyleButtons();
    ChangeStep();
}

void TFraObjText::SonderzeichenClick(bool Symbole)
{
    if (!FFeld || !ExecuteCharDialog)
        return;
    // PickCharacter inserts through InsertText, so the character lands on the active page and the
    // protection of references applies.
    const int32_t result =
        PickCharacter(ExecuteCharDialog, FFeld, Symbole, [this](const QString& Text) { InsertText(Text); });
    // Result 2 ends without a report. Result 6 also refreshes the font displays, and other results
    // go straight to the report.
    if (result == 2)
        return;
    if (result == 6) {
        ReloadFontFrame();
        UpdateStyleButtons();
        // The memo's own font is adjusted just while its page is active.
        if (FPCTextQuelle->ActivePage() == FTSFixText)
            ShowMemoFont(FMmFixText, FFeld->TextFont(), FFontName);
    }
    // The insertion is reported here, not once more by the typing timer.
    FTyping->Stop();
    ChangeStep();
}

void TFraObjText::BtnFSBereichSchriftClick()
{
    if (!FFeld)
        return;
    // Switches the field back to its parent's font; the frame and the buttons must be reloaded, as
    // they may still show the field's own.
    FFeld->SetUseParentFont(true);
    ReloadFontFrame();
    UpdateStyleButtons();
    ChangeStep();
}

// ---------------------------------------------------------------- panel

void RegisterObjTextFrame()
{
    TObjTextHooks hooks;
    // The callbacks are captured by value, so they stay usable after Create returns, and empty
    // ones are tolerated. The frame belongs to Owner through Qt's parent relation.
    hooks.Create = [](QWidget* Owner, std::function<void()> TextChanged, std::function<void()> SDChanged) {
        auto* frame = new TFraObjText(Owner);
        frame->OnTextChanged = [TextChanged](QObject*) {
            if (TextChanged)
                TextChanged();
        };
        frame->OnSDChanged = [SDChanged](QObject*) {
            if (SDChanged)
                SDChanged();
        };
        return static_cast<QWidget*>(frame);
    };
    hooks.SetDocument = [](QWidget* Frame, TQorDocument* Document) {
        // The host passes a plain QWidget. The cast yields null for a null pointer or another kind
        // of widget, and the call then has no effect; the other hooks are guarded in the same way.
        if (auto* frame = dynamic_cast<TFraObjText*>(Frame))
            frame->SetDocument(Document);
    };
    hooks.SetInfos = [](QWidget* Frame, TFeldText* Feld, TFraSchrift* FraSchrift,
                        TFraTextInfos* FraTextInfos) {
        if (auto* frame = dynamic_cast<TFraObjText*>(Frame))
            frame->SetInfos(Feld, FraSchrift, FraTextInfos);
    };
    hooks.UpdateSeriendruck = [](QWidget* Frame) {
        if (auto* frame = dynamic_cast<TFraObjText*>(Frame))
            frame->UpdateSeriendruck();
    };
    hooks.FlushPendingChange = [](QWidget* Frame) {
        if (auto* frame = dynamic_cast<TFraObjText*>(Frame))
            frame->FlushPendingChange();
    };
    hooks.AlignFixText = [](QWidget* Frame, TFeldText* Feld) {
        auto* frame = dynamic_cast<TFraObjText*>(Frame);
        // Takes the alignment from the field passed in and applies it to the memo alone, without
        // reloading the text or restarting the pause.
        if (frame && Feld)
            frame->MmFixText()->SetAlignment(Feld->TextInfo()->AktHorzAlignment());
    };
    // The hooks take effect with this call, so registration has to come before the host creates
    // such a frame through them.
    SetObjTextHooks(std::move(hooks));
}
