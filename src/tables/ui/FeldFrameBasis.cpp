/*
 * Builds input controls that write straight into a bound field and report the change. Every maker
 * follows the same path: the control's event is ignored while FUpdating is set or no field is
 * bound, otherwise Apply stores the value and listeners are told. Memos differ in that the text is
 * stored at once but the report waits on FTimer, which each further key restarts. Dialogs are
 * reached through replaceable callbacks that are looked up when needed, so they can be exchanged
 * after the controls exist.
 */
#include "tables/ui/FeldFrameBasis.h"

#include "controls/DlgColors.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/thread/MainTimer.h"
#include "platform/win/Canvas.h"
#include "properties/DlgSchriften.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <cmath>

TFeldFrameBasis::TFeldFrameBasis(QWidget* AOwner, TTimerClock* Clock) : QWidget(AOwner)
{
    // Without a clock of the caller's the system clock drives the typing delay.
    FTimer = (Clock ? *Clock : SystemTimerClock()).CreateTimer();
    FTimer->OnTimer = [this] {
        // Stopping first makes the timer fire once per typing pause. Bound() is asked again
        // because the field may have been released during the delay; the notice is then dropped.
        FTimer->Stop();
        if (Bound())
            PendingDue();
    };
    FontQuery = [](const QString& Title, TGPFontInfo* Font, const QString& Sample) {
        return TDlgSchriften::Execute(Title, Font, Sample);
    };
    MsgRangeError = new TExtDialog(this);
    MsgRangeError->DialogType = mtInformation;
    MsgRangeError->Title = QStringLiteral("Fehlerhafter Wert!");
    // The two %s take the lower and the upper bound, in the order in which RangeMessage passes
    // them.
    MsgRangeError->Info =
        QStringList{QStringLiteral("Der eingegeben Wert muss"), QStringLiteral("zwischen %s und %s liegen!")};
    MsgRangeError->Sound = false;
    RangeMessage = [this](const QString& Min, const QString& Max) {
        MsgRangeError->ExecuteParams(QStringList{Min, Max});
    };
    ColorQuery = [this](uint32_t& Color, uint8_t& Alpha) { return TDlgColors::Execute(Color, Alpha, this); };
}

TFeldFrameBasis::~TFeldFrameBasis()
{
    // The callback holds this, so it is cut before the frame goes away. With FUpdating set, the
    // change handlers return before they ask Bound(), which has no body in this class.
    FTimer->OnTimer = nullptr;
    FUpdating = true;
}

void TFeldFrameBasis::FlushPendingChange()
{
    if (!FTimer->Running())
        return;
    // Stopped before reporting, so the same typing is not reported a second time when the delay
    // runs out.
    FTimer->Stop();
    if (Bound())
        PendingDue();
}

bool TFeldFrameBasis::ChangePending() const
{
    return FTimer->Running();
}

QPlainTextEdit* TFeldFrameBasis::MakeMemo(QWidget* Parent, int32_t X, int32_t Y, int32_t W, int32_t H,
                                          const std::function<void(const QString& Text)>& Apply)
{
    auto* memo = new QPlainTextEdit(Parent);
    memo->setGeometry(Scaled(X, Y, W, H));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BindMemo(memo, Apply);
    return memo;
}

void TFeldFrameBasis::BindMemo(QPlainTextEdit* Memo, const std::function<void(const QString& Text)>& Apply)
{
    QObject::connect(Memo, &QPlainTextEdit::textChanged, this, [this, Memo, Apply] {
        if (FUpdating || !Bound())
            return;
        // Ends the delay of the previous key before the text is stored. Keys at 0, 200 and 400 ms
        // thus store three texts but lead to a single PendingDue at about 900 ms, while
        // OnInputChanged comes with each key.
        FTimer->Stop();
        Apply(Memo->toPlainText());
        FTimer->Start(TypingDelay);
        if (OnInputChanged)
            OnInputChanged(this);
    });
}

QPushButton* TFeldFrameBasis::MakeFontButton(QWidget* Parent, int32_t X, int32_t Y, const QString& Name,
                                             const std::function<TFontInfo*()>& Font, QPlainTextEdit* Sample)
{
    auto* button = new QPushButton(QStringLiteral("A"), Parent);
    button->setToolTip(QStringLiteral("Schrift / Attribute ändern ..."));
    button->setGeometry(Scaled(X, Y, 24, 24));
    QObject::connect(button, &QPushButton::clicked, this, [this, Name, Font, Sample] {
        // Font is called at each click rather than kept as a pointer, so the button follows
        // whichever field is bound at that moment.
        TFontInfo* font = Bound() ? Font() : nullptr;
        if (FUpdating || !font || !FontQuery)
            return;
        QString sample;
        if (Sample) {
            sample = Sample->textCursor().selectedText();
            if (sample.isEmpty())
                sample = Sample->toPlainText().section(QLatin1Char('\n'), 0, 0);
        }
        // The dialog edits a copy, so cancelling leaves the field's font untouched.
        TFontInfo copy(*font);
        if (!FontQuery(QStringLiteral("Schrift für \"") + Name + QStringLiteral("\" auswählen:"), &copy,
                       sample))
            return;
        font->Assign(copy);
        // The field's cached text has to be reset before DoChanged, or a listener that repaints
        // could still meet the old font.
        FontTaken();
        DoChanged();
    });
    return button;
}

void TFeldFrameBasis::DoChanged()
{
    if (!FUpdating && OnChanged)
        OnChanged(this);
}

TPelGroupBox* MakeFrameGroup(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y, int32_t W,
                             int32_t H)
{
    auto* group = new TPelGroupBox(Parent);
    group->setTitle(Caption);
    group->setGeometry(Scaled(X, Y, W, H));
    return group;
}

float FrameMmToTenths(double Mm)
{
    // Binary noise below a millionth of a tenth does not decide the rounding.
    return float(std::nearbyint(std::nearbyint(Mm * 10.0 * 1e6) / 1e6));
}

TFloatInput* TFeldFrameBasis::MakeInput(QWidget* Parent, int32_t X, int32_t Y, double Min, double Max,
                                        double Step, int32_t Decimals,
                                        const std::function<void(double Value)>& Apply)
{
    auto* input = new TFloatInput(Parent);
    // Wide enough for "100,0" beside the buttons.
    input->setGeometry(Scaled(X, Y, 62, 22));
    input->SetAutoRange(false);
    input->SetWrap(false);
    input->SetSoundOnError(sndNone);
    input->SetShowScrollbar(false);
    input->SetPrecision(TPrecision(Decimals));
    input->SetIncrement(Step);
    input->SetMin(Min);
    input->SetMax(Max);
    // The handlers are attached after the bounds and the step are set, so configuring the input
    // cannot write into the field.
    input->OnRangeError = [this](QObject*, const QString& MinText, const QString& MaxText, const QString&) {
        if (RangeMessage)
            RangeMessage(MinText, MaxText);
    };
    // Only announces the typing; the field keeps its old value until OnChangeValue.
    input->OnChangeText = [this](QObject*) {
        if (!FUpdating && Bound() && OnInputChanged)
            OnInputChanged(this);
    };
    input->OnChangeValue = [this, input, Apply](QObject*) {
        if (FUpdating || !Bound())
            return;
        Apply(input->Value());
        DoChanged();
    };
    return input;
}

TMyCheckBox* TFeldFrameBasis::MakeCheck(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y,
                                        int32_t W, const std::function<void(bool Checked)>& Apply)
{
    auto* box = new TMyCheckBox(Parent);
    box->setText(Caption);
    box->setGeometry(Scaled(X, Y, W, 20));
    // Qt emits clicked for the user's action but not for setChecked, so loading a field into the
    // box does not come back as a change.
    QObject::connect(box, &QCheckBox::clicked, this, [this, box, Apply] {
        if (FUpdating || !Bound())
            return;
        Apply(box->isChecked());
        DoChanged();
    });
    return box;
}

TMyRadioButton* TFeldFrameBasis::MakeRadioFor(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y,
                                              int32_t W, const std::function<void()>& Apply)
{
    TMyRadioButton* radio = MakeRadio(Parent, Caption, X, Y, W);
    // Clicking a button that is already checked also emits clicked, so Apply must bear being run
    // again with the same choice.
    QObject::connect(radio, &QRadioButton::clicked, this, [this, Apply] {
        if (FUpdating || !Bound())
            return;
        Apply();
        DoChanged();
    });
    return radio;
}

TPelColorBox* TFeldFrameBasis::MakeColor(QWidget* Parent, int32_t X, int32_t Y,
                                         const std::function<void(ARGB Color)>& Apply)
{
    auto* box = new TPelColorBox(Parent);
    box->setGeometry(Scaled(X, Y, 120, 30));
    box->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        // A missing query counts as a cancelled dialog. The field is not written here but in
        // OnChanged, which reads colour and opacity together from the box.
        Changed = ColorQuery && ColorQuery(Color, Alpha);
    };
    box->OnChanged = [this, box, Apply](QObject*) {
        if (FUpdating || !Bound())
            return;
        Apply(box->GetGPColor());
        DoChanged();
    };
    return box;
}

TDataComboBox* TFeldFrameBasis::MakeDashList(QWidget* Parent, int32_t X, int32_t Y, int32_t W,
                                             const std::function<void(TDashStyle Style)>& Apply)
{
    auto* list = new TDataComboBox(Parent);
    list->SetStyle(csOwnerDrawFixed);
    list->setGeometry(Scaled(X, Y, W, 22));
    // The order must match the values of TDashStyle, Solid 0 to DashDotDot 4, because drawing and
    // OnChange cast the item index directly to the style.
    for (const char* name :
         {"DashStyleSolid", "DashStyleDash", "DashStyleDot", "DashStyleDashDot", "DashStyleDashDotDot"})
        list->Items().Add(QString::fromLatin1(name));
    list->OnDrawItem = [list](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState) {
        TCanvas* canvas = list->Canvas();
        if (!canvas || Index < 0)
            return;
        DrawDashSample(canvas, TDashStyle(Index), Rect, list->isEnabled());
    };
    list->OnChange = [this, list, Apply](QObject*) {
        if (FUpdating || !Bound() || list->ItemIndex() < 0)
            return;
        Apply(TDashStyle(list->ItemIndex()));
        DoChanged();
    };
    return list;
}
