/*
 * Builds a one-line editor for serial-print text and passes its changes to the owner in two steps.
 * An edit in REText reaches RETextChange, which hands the text over at once and restarts FTimer1;
 * when that runs out, or FlushPendingChange is called, OnChanged follows. Moves in the record bar
 * go through SDChanged and don't wait for the timer. While SetContent holds FUpdating, edits raise
 * no notices and protected text may be changed. SetDocument refreshes nothing, so
 * UpdateSeriendruck has to follow it.
 */
#include "properties/SDContentEdit.h"

#include "document/Felder.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "document/QorDocument.h"
#include "foundation/Basics.h"
#include "foundation/FlagGuard.h"
#include "platform/thread/MainTimer.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_Text.h"
#include "properties/RESDText.h"
#include "properties/SDRecordBar.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"
#include "variables/ui/DlgAutoText.h"
#include "variables/ui/SDFieldMenu.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOptionToolButton>
#include <QtWidgets/QStylePainter>

#include <algorithm>

// ---------------------------------------------------------------- insert button

TSDInsertButton::TSDInsertButton(QWidget* Parent) : QToolButton(Parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
}

void TSDInsertButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The panel only; caption and arrow are drawn here.
    option.features &= ~(QStyleOptionToolButton::HasMenu | QStyleOptionToolButton::MenuButtonPopup);
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QRect inner = rect().adjusted(ScaleDpi(4), ScaleDpi(2), -ScaleDpi(4), -ScaleDpi(2));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text().trimmed());
    // Half the arrow's width. Unscaled, on a button 170 by 24, inner ends at x 165, so the arrow
    // is centred on 161 and runs from 157 to 165.
    const int32_t a = ScaleDpi(4);
    const QPoint c(inner.right() - a, inner.center().y());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(QPolygon({QPoint(c.x() - a, c.y() - a / 2), QPoint(c.x() + a, c.y() - a / 2),
                                  QPoint(c.x(), c.y() + a / 2 + 1)}));
}

// ---------------------------------------------------------------- editor

TSDContentEdit::TSDContentEdit(QWidget* Parent, const QString& InsertCaption, bool RecordBar, TTimerClock* Clock)
    : QWidget(Parent)
{
    FTimer1 = (Clock ? *Clock : SystemTimerClock()).CreateTimer();
    FTimer1->OnTimer = [this] {
        // Stopped first, so the timer fires once per pause in typing and ChangePending is already
        // false when OnChanged runs; a flush from inside OnChanged then does nothing.
        FTimer1->Stop();
        if (OnChanged)
            OnChanged();
    };

    TBSerDruck1 = new QWidget(this);
    TBSerInsert = new TSDInsertButton(TBSerDruck1);
    TBSerInsert->setText(InsertCaption);
    TBSerInsert->setGeometry(Scaled(0, 0, 170, 24));
    PMFields = new QMenu(this);
    TBSerInsert->setMenu(PMFields);

    if (RecordBar) {
        TBSerDruck2 = new TSDRecordBar(this);
        TBSerDruck2->setGeometry(Scaled(0, 0, 228, 24));
        TBSerDruck2->OnMoved = [this](bool Typed, bool Changed) {
            // A typed number that leaves the record the same stays silent, while a button click is
            // reported even if the record did not change.
            if (!Typed || Changed)
                SDChanged();
        };
        TBSerDruck2->OnEditModeChanged = [this] { SDChanged(); };
        TBSerDruck2->OnRecordsEdited = [this] { SDChanged(); };
    }

    REText = new RESDText(this);
    REText->setLineWrapMode(QTextEdit::NoWrap);
    REText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    REText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = REText->font();
    font.setFamily(QStringLiteral("Arial"));
    REText->setFont(font);
    REText->OnChange = [this](QObject*) { RETextChange(); };
    // One line: Return is refused.
    REText->OnKeyDown = [](RESDText*, QKeyEvent* Key) {
        return Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter;
    };
    REText->OnProtectChange = [this](RESDText*, int32_t Start, int32_t End) {
        return AllowProtectedChange(Start, End);
    };
    if (TBSerDruck2)
        TBSerDruck2->FocusAfterNumber = REText;

    BtnAutoText = new QToolButton(this);
    BtnAutoText->setText(QStringLiteral("AutoText..."));
    BtnAutoText->setProperty("ImageIndex", 14);
    QObject::connect(BtnAutoText, &QToolButton::clicked, this, [this] { AutoTextClick(); });

    resize(ScaleDpi(420), ScaleDpi(76));
}

TSDContentEdit::~TSDContentEdit()
{
    // A notice still pending is dropped here, not delivered, and the callback can no longer reach
    // this object while it is being destroyed.
    FTimer1->OnTimer = nullptr;
}

void TSDContentEdit::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int32_t w = width();
    // The insert button gives up its spare width before it reaches over the record bar.
    int32_t insertW = ScaleDpi(170);
    if (TBSerDruck2 && !TBSerDruck2->isHidden()) {
        const int32_t least = TBSerInsert->fontMetrics().horizontalAdvance(TBSerInsert->text().trimmed()) + ScaleDpi(24);
        // right() is the bar's last pixel, hence the extra 1. Unscaled, with the bar ending at
        // 227, a width of 420 leaves 188 and gives the full 170; a width of 380 gives 148. The
        // inner min keeps a long caption from lifting the lower bound above the upper one, which
        // std::clamp forbids.
        insertW = std::clamp(w - TBSerDruck2->geometry().right() - 1 - ScaleDpi(4), std::min(least, insertW), insertW);
    }
    TBSerDruck1->setGeometry(w - insertW, 0, insertW, ScaleDpi(24));
    TBSerInsert->resize(insertW, TBSerInsert->height());
    REText->setGeometry(0, ScaleDpi(28), w - ScaleDpi(98), height() - ScaleDpi(28));
    BtnAutoText->setGeometry(w - ScaleDpi(92), ScaleDpi(28), ScaleDpi(92), ScaleDpi(24));
}

void TSDContentEdit::hideEvent(QHideEvent* e)
{
    // The owner gets the notice for the last typed text as the editor disappears, not up to 500 ms
    // later.
    FlushPendingChange();
    QWidget::hideEvent(e);
}

// ---------------------------------------------------------------- content

void TSDContentEdit::SetContent(const QString& Text)
{
    // Has to come before the text is replaced, so that an owner reading Content in OnChanged still
    // finds the old text.
    FlushPendingChange();
    TFlagGuard guard(FUpdating);
    REText->selectAll();
    REText->ClearSelAttributes();
    REText->SetText(Text);
    MarkSDFields(REText);
    // The text may begin with a reference just marked; clearing at the caret keeps the next typed
    // characters from taking over its underline and protection.
    REText->SetSel(0, 0);
    REText->ClearSelAttributes();
    // Undo must not bring back the previous content or take off the marks.
    REText->document()->clearUndoRedoStacks();
}

QString TSDContentEdit::Content() const
{
    return REText->Text();
}

void TSDContentEdit::RETextChange()
{
    if (FUpdating)
        return;
    FTimer1->Stop();
    if (OnTextEdited)
        OnTextEdited(REText->Text());
    FTimer1->Start(TypingDelay);
}

void TSDContentEdit::FlushPendingChange()
{
    if (FTimer1->Running())
        FTimer1->OnTimer();
}

bool TSDContentEdit::ChangePending() const
{
    return FTimer1->Running();
}

bool TSDContentEdit::AllowProtectedChange(int32_t Start, int32_t End) const
{
    // »Ort« at position 3 covers 3 to 8, End being one past the last character: a change of 3 to 8
    // is allowed, deleting only 4 to 5 is refused.
    return FUpdating || REText->IsWholeReference(Start, End);
}

void TSDContentEdit::InsertSDField(int32_t Index)
{
    const TSDFieldInfo* info = Document().SDInfo().GetField(Index);
    if (info && REText->InsertReference(info->FieldName()))
        REText->setFocus();
}

void TSDContentEdit::AutoTextClick()
{
    int32_t start = 0;
    int32_t length = 0;
    // PlainText is searched because its positions match the selection's. start comes back counted
    // from 1 while the editor counts from 0: start 3 with length 5 selects from position 2 up to
    // 7.
    const bool found =
        FindAutoTextCode(REText->PlainText(), REText->SelStart(), REText->SelLength(), start, length);
    QString code = found ? REText->PlainText().mid(start - 1, length) : QString();
    if (!ExecuteAutoTextDlg(this, code, Document()))
        return;
    if (TQorLayout* layout = Document().Layout())
        layout->UpdateAktDelta(Document().DruckEinstellungen().Zaehler);
    if (found)
        REText->SetSel(start - 1, length);
    const int32_t pos = REText->SelStart();
    const int32_t end = pos + REText->SelLength();
    // SetSelText is not a user edit, so the rule for protected text is checked by hand. If the
    // selection is more than one whole reference, say »Ort« with the letter before it, nothing is
    // replaced and the code goes in at the selection's end.
    if (REText->TouchesProtected(pos, end) && !AllowProtectedChange(pos, end))
        REText->SetSel(end, 0);
    REText->ClearSelAttributes();
    const int32_t at = REText->SelStart();
    REText->SetSelText(code);
    if (found)
        REText->SetSel(at, int32_t(code.size()));
    REText->setFocus();
}

// ---------------------------------------------------------------- records

void TSDContentEdit::SetDocument(TQorDocument* Document)
{
    FDocument = Document;
    if (TBSerDruck2)
        TBSerDruck2->SetDocument(Document);
}

TQorDocument& TSDContentEdit::Document() const
{
    return FDocument ? *FDocument : TQorDocument::Current();
}

void TSDContentEdit::UpdateSeriendruck()
{
    TSeriendruckInfo& sd = Document().SDInfo();
    PMFields->clear();
    CreateFieldMenu(sd, PMFields, [this](QObject* Sender) {
        if (auto* action = qobject_cast<QAction*>(Sender))
            InsertSDField(action->data().toInt());
    });
    const bool fields = sd.FileType() != sdft_None && sd.FieldCount() > 0;
    TBSerDruck1->setEnabled(fields);
    TBSerInsert->setEnabled(fields);
    if (!TBSerDruck2)
        return;
    // Must precede ShowPosition, whose UpdateButtons returns early on a disabled bar and would
    // leave the arrow buttons in their old state.
    TBSerDruck2->setEnabled(fields && sd.GetFilteredCount() > 0);
    TBSerDruck2->TBSDEdit->setEnabled(sd.FileType() == sdft_Data);
    TBSerDruck2->ShowPosition();
}

void TSDContentEdit::UpdateSDButtons()
{
    if (TBSerDruck2)
        TBSerDruck2->UpdateButtons();
}

void TSDContentEdit::SDChanged()
{
    if (OnSDChanged)
        OnSDChanged();
    if (OnChanged)
        OnChanged();
}
