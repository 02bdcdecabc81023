#include "properties/SDContentEdit.h"

#include "document/Felder.h"
#include "document/QorLayout.h"
#include "foundation/Basics.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/NumEdit.h"
#include "platform/thread/MainTimer.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_Text.h"
#include "properties/RESDText.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"
#include "variables/ui/DlgAutoText.h"
#include "variables/ui/Qor_DQBearbeitenDlg.h"
#include "variables/ui/SDFieldMenu.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOptionToolButton>
#include <QtWidgets/QStylePainter>

namespace {

constexpr QChar SDContentRefOpen = QChar(0x00BB);  // »
constexpr QChar SDContentRefClose = QChar(0x00AB); // «

QToolButton* MakeSDBarButton(QWidget* Parent, const QString& Caption, const QString& Hint, int32_t X)
{
    auto* button = new QToolButton(Parent);
    button->setText(Caption);
    button->setToolTip(Hint);
    button->setAutoRaise(true);
    button->setGeometry(Scaled(X, 0, 24, 24));
    return button;
}

} // namespace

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
        TBSerDruck2 = new QWidget(this);
        TBSerDruck2->setGeometry(Scaled(0, 0, 228, 24));
        TBSDEditMode = MakeSDBarButton(TBSerDruck2, QStringLiteral("\u270E"), QStringLiteral("Datensatzwerte anzeigen"), 0);
        TBSDEditMode->setCheckable(true);
        TBSDFirst = MakeSDBarButton(TBSerDruck2, QStringLiteral("|\u25C0"), QStringLiteral("Erster Datensatz"), 30);
        TBSDPrev = MakeSDBarButton(TBSerDruck2, QStringLiteral("\u25C0"), QStringLiteral("Vorheriger Datensatz"), 54);
        NESDRecNo = new TNumEdit(TBSerDruck2);
        NESDRecNo->setGeometry(Scaled(80, 1, 60, 22));
        NESDRecNo->SetAlignment(taRightJustify);
        NESDRecNo->SetBlankAllowed(false);
        TBSDNext = MakeSDBarButton(TBSerDruck2, QStringLiteral("\u25B6"), QStringLiteral("Nächster Datensatz"), 142);
        TBSDLast = MakeSDBarButton(TBSerDruck2, QStringLiteral("\u25B6|"), QStringLiteral("Letzter Datensatz"), 166);
        TBSDEdit = MakeSDBarButton(TBSerDruck2, QStringLiteral("\u2026"), QStringLiteral("Datensätze bearbeiten"), 196);

        QObject::connect(TBSDFirst, &QToolButton::clicked, this, [this] { MoveToRecord(0); });
        QObject::connect(TBSDPrev, &QToolButton::clicked, this,
                         [this] { MoveToRecord(SDInfo().GetFilteredNo() - 1); });
        QObject::connect(TBSDNext, &QToolButton::clicked, this,
                         [this] { MoveToRecord(SDInfo().GetFilteredNo() + 1); });
        QObject::connect(TBSDLast, &QToolButton::clicked, this,
                         [this] { MoveToRecord(SDInfo().GetFilteredCount() - 1); });
        QObject::connect(TBSDEditMode, &QToolButton::clicked, this, [this] {
            if (FUpdating)
                return;
            SDInfo().SetEditMode(!TBSDEditMode->isChecked());
            SDChanged();
        });
        QObject::connect(TBSDEdit, &QToolButton::clicked, this, [this] {
            if (FUpdating || SDInfo().FileType() != sdft_Data)
                return;
            TDlgDQBearbeiten::Execute(this);
            if (TQorFelder* felder = GetFelder())
                felder->ResetSDFelder();
            NESDRecNo->SetValue(SDInfo().GetFilteredNo() + 1);
            UpdateSDButtons();
            SDChanged();
        });
        NESDRecNo->OnExit = [this](QObject*) { NESDRecNoExit(); };
        NESDRecNo->OnKeyDown = [this](QObject*, int32_t& Key, TShiftState) {
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
                Key = 0;
                REText->setFocus();
            }
        };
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

    BtnAutoText = new QToolButton(this);
    BtnAutoText->setText(QStringLiteral("AutoText..."));
    BtnAutoText->setProperty("ImageIndex", 14);
    QObject::connect(BtnAutoText, &QToolButton::clicked, this, [this] { AutoTextClick(); });

    resize(ScaleDpi(420), ScaleDpi(76));
}

TSDContentEdit::~TSDContentEdit()
{
    FTimer1->OnTimer = nullptr;
}

void TSDContentEdit::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int32_t w = width();
    TBSerDruck1->setGeometry(w - ScaleDpi(170), 0, ScaleDpi(170), ScaleDpi(24));
    REText->setGeometry(0, ScaleDpi(28), w - ScaleDpi(98), height() - ScaleDpi(28));
    BtnAutoText->setGeometry(w - ScaleDpi(92), ScaleDpi(28), ScaleDpi(92), ScaleDpi(24));
}

void TSDContentEdit::hideEvent(QHideEvent* e)
{
    FlushPendingChange();
    QWidget::hideEvent(e);
}

// ---------------------------------------------------------------- content

void TSDContentEdit::SetContent(const QString& Text)
{
    FlushPendingChange();
    TFlagGuard guard(FUpdating);
    REText->selectAll();
    REText->ClearSelAttributes();
    REText->SetText(Text);
    MarkSDFields(REText);
    REText->SetSel(0, 0);
    REText->ClearSelAttributes();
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
    if (FUpdating)
        return true;
    return End > Start && REText->CharAt(Start) == SDContentRefOpen && REText->CharAt(End - 1) == SDContentRefClose;
}

void TSDContentEdit::InsertSDField(int32_t Index)
{
    const TSDFieldInfo* info = SDInfo().GetField(Index);
    if (!info)
        return;
    const QString name = info->FieldName();
    const int32_t pos = REText->SelStart();
    const int32_t end = pos + REText->SelLength();
    // A reference never goes into another one.
    if (REText->TouchesProtected(pos, end) && !AllowProtectedChange(pos, end))
        return;
    REText->SetSelUnderline(true);
    REText->SetSelText(SDContentRefOpen + name + SDContentRefClose);
    REText->SetSelUnderline(false);
    REText->SetSel(pos, int32_t(name.size()) + 2);
    REText->SetSelProtected(true);
    REText->SetSel(pos + int32_t(name.size()) + 2, 0);
    REText->ClearSelAttributes();
    REText->setFocus();
}

void TSDContentEdit::AutoTextClick()
{
    int32_t start = 0;
    int32_t length = 0;
    const bool found =
        FindAutoTextCode(REText->PlainText(), REText->SelStart(), REText->SelLength(), start, length);
    QString code = found ? REText->PlainText().mid(start - 1, length) : QString();
    if (!ExecuteAutoTextDlg(this, code))
        return;
    if (TQorLayout* layout = GetLayout())
        layout->UpdateAktDelta();
    if (found)
        REText->SetSel(start - 1, length);
    const int32_t pos = REText->SelStart();
    const int32_t end = pos + REText->SelLength();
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

void TSDContentEdit::UpdateSeriendruck()
{
    TSeriendruckInfo& sd = SDInfo();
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
    TFlagGuard guard(FUpdating);
    TBSerDruck2->setEnabled(fields && sd.GetFilteredCount() > 0);
    NESDRecNo->SetValue(sd.GetFilteredNo() + 1);
    TBSDEditMode->setChecked(!sd.EditMode());
    TBSDEdit->setEnabled(sd.FileType() == sdft_Data);
    UpdateSDButtons();
}

void TSDContentEdit::UpdateSDButtons()
{
    if (!TBSerDruck2 || !TBSerDruck2->isEnabled())
        return;
    const TSeriendruckInfo& sd = SDInfo();
    const bool first = sd.IsFirstFiltered();
    const bool last = sd.IsLastFiltered();
    TBSDFirst->setEnabled(!first);
    TBSDPrev->setEnabled(!first);
    TBSDNext->setEnabled(!last);
    TBSDLast->setEnabled(!last);
}

void TSDContentEdit::SDChanged()
{
    if (OnSDChanged)
        OnSDChanged();
    if (OnChanged)
        OnChanged();
}

void TSDContentEdit::MoveToRecord(int32_t FilteredNo)
{
    if (FUpdating)
        return;
    SDInfo().SetFilteredNo(FilteredNo);
    NESDRecNo->SetValue(SDInfo().GetFilteredNo() + 1);
    UpdateSDButtons();
    SDChanged();
}

void TSDContentEdit::NESDRecNoExit()
{
    if (FUpdating)
        return;
    const int32_t before = SDInfo().GetFilteredNo();
    // Stored as typed; the edit shows where the data source stands.
    SDInfo().SetFilteredNo(NESDRecNo->Value() - 1);
    NESDRecNo->SetValue(SDInfo().GetFilteredNo() + 1);
    UpdateSDButtons();
    if (SDInfo().GetFilteredNo() != before)
        SDChanged();
}
