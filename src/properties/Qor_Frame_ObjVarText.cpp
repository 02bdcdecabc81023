/*
 * Shows and edits the formatted text of a TFeldVarText: an editor with a tool bar, vertical
 * alignment, data field insertion, AutoText and a record bar. Buttons write to the attributes of
 * the editor's selection, and ShowSelection reads them back, so the controls always follow the
 * text and not the click. Text changes pass through TextChanged, which resets the field's text and
 * then tells the host. FUpdating marks the times when the frame sets its own controls; handlers
 * return early under it, so loading does not look like an edit. SetInfos must be called with null
 * before the field goes away.
 */
#include "properties/Qor_Frame_ObjVarText.h"
#include "foundation/LocaleNumbers.h"

#include "controls/DlgColors.h"
#include "controls/MyFormTextEdit.h"
#include "document/FeldVarText.h"
#include "document/Felder.h"
#include "document/QorDocument.h"
#include "foundation/Basics.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "properties/DlgSchriften.h"
#include "properties/DlgSonderzeichen.h"
#include "properties/FrameLayout.h"
#include "properties/SDRecordBar.h"
#include "text/MyFormCaret.h"
#include "text/MyFormEditRange.h"
#include "text/MyFormText.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"
#include "variables/ui/DlgAutoText.h"
#include "variables/ui/Qor_DQBearbeitenDlg.h"
#include "variables/ui/SDFieldMenu.h"

#include <QtCore/QLocale>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>

// Named: the unit shares its compilation with other frames.
namespace ObjVarText {
// Upper limit for sizes chosen or typed in the size box; the font dialog writes its size without
// this limit.
constexpr float MaxFontSize = 48;
// Size applied when the typed text is not a positive number.
constexpr float NoNumberSize = 8;
// Caption of the hyphenation button and also the character that button inserts into the text.
constexpr QChar VarTextHyphenPoint = QChar(0x00A6);
// Dynamic property that carries the mixed state; ShowState sets it, paintEvent and Indeterminate
// read it.
const char* const IndeterminateProperty = "Indeterminate";

// A tool button that shows a mixed state greyed.
class TTriToolButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    // The normal button is painted first and a translucent grey laid over it, one pixel inside the
    // edge, so the caption stays readable.
    void paintEvent(QPaintEvent* e) override
    {
        QToolButton::paintEvent(e);
        if (!property(IndeterminateProperty).toBool())
            return;
        QPainter p(this);
        p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(160, 160, 160, 110));
    }
};

// NoFocus keeps the focus where it was when a button is clicked. The caption is set in any case
// and gives way to a picture only if the MenuIcon hook exists and returns an icon that is not
// null.
QToolButton* MakeButton(QWidget* Parent, const QString& Caption, const QString& Hint, int32_t X, bool Checkable,
                        const QString& Picture = QString())
{
    auto* button = new TTriToolButton(Parent);
    button->setText(Caption);
    button->setToolTip(Hint);
    button->setAutoRaise(true);
    button->setCheckable(Checkable);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(Scaled(X, 1, 23, 23));
    if (!Picture.isEmpty() && TMyFormTextEdit::MenuIcon) {
        const QIcon icon = TMyFormTextEdit::MenuIcon(Picture);
        if (!icon.isNull()) {
            button->setIcon(icon);
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    return button;
}

// A mixed state is shown unchecked, so the next click on a checkable button checks it and turns
// the attribute on for the whole selection. setChecked does not emit clicked, so showing a state
// never runs the click handlers. The update() is needed because changing a dynamic property
// repaints nothing.
void ShowState(QToolButton* Button, bool Down, bool Mixed)
{
    Button->setChecked(Down && !Mixed);
    Button->setProperty(IndeterminateProperty, Mixed);
    Button->update();
}

// The character attributes of the editor's selection as the font dialog sees them.
class TRangeAttributes : public TFormTextAttributesIntf
{
public:
    explicit TRangeAttributes(TMyFormTextAttributes* Attributes) : FAttributes(Attributes) {}

    QString FontName() const override { return FAttributes->FontName(); }
    double FontSize() const override
    {
        const float size = FAttributes->FontSize();
        return std::isinf(size) ? std::numeric_limits<double>::quiet_NaN() : double(size);
    }
    ARGB FontColor() const override { return FAttributes->FontColor(); }
    TFormTextSwitch Bold() const override { return Switch(FAttributes->Bold()); }
    TFormTextSwitch Italic() const override { return Switch(FAttributes->Italic()); }

    void BeginUpdate() override { FAttributes->BeginUpdate(); }
    void EndUpdate() override { FAttributes->EndUpdate(); }
    void SetFontName(const QString& Value) override { FAttributes->SetFontName(Value); }
    // The reverse of FontSize(): NaN goes back as infinity, so a size the dialog leaves mixed
    // comes back in the form the editor itself uses for it. A plain 12 passes through as 12.
    void SetFontSize(double Value) override
    {
        FAttributes->SetFontSize(std::isnan(Value) ? std::numeric_limits<float>::infinity() : float(Value));
    }
    void SetFontColor(ARGB Value) override { FAttributes->SetFontColor(Value); }
    void SetBold(bool Value) override { FAttributes->SetBold(Value ? bsTrue : bsFalse); }
    void SetItalic(bool Value) override { FAttributes->SetItalic(Value ? bsTrue : bsFalse); }

private:
    static TFormTextSwitch Switch(TBoolState State)
    {
        return State == bsIndefinite ? ftsMixed : State == bsTrue ? ftsOn : ftsOff;
    }

    TMyFormTextAttributes* FAttributes;
};

} // namespace ObjVarText

using namespace ObjVarText;

// The dialogs are called through function members, so a host can replace any of them; the defaults
// set here open the real ones. TextEdit has to exist before BuildControls, which places it,
// connects it and gives it to the record bar.
TFraObjVarText::TFraObjVarText(QWidget* AOwner, TTimerClock* Clock) : QWidget(AOwner)
{
    ExecuteFontDialog = [](const QString& DlgTitle, TFormTextAttributesIntf* Attributes, const QString& Text) {
        return TDlgSchriften::Execute(DlgTitle, Attributes, Text);
    };
    ExecuteColorDialog = [this](ARGB& Color) { return TDlgColors::Execute(Color, this); };
    ExecuteCharDialog = [](TCharFormTextTarget* Target, bool Symbole) {
        return TDlgSonderzeichen::Execute(Target, Symbole);
    };
    ExecuteRecordEditor = [this] { return TDlgDQBearbeiten::Execute(Document().SDInfo(), this); };
    AskVarErsetzen = [this](const QString& NewRef, const QString& VarName) {
        return DlgVarErsetzen->ExecuteParams(QStringList{NewRef, VarName});
    };
    setProperty("HelpContext", HelpCtx::FormVarText);
    TextEdit = new TMyFormTextEdit(this, Clock);
    BuildControls();
}

// TextEdit is a child widget and is destroyed by the QWidget base after this body, when the
// members of this class are already gone.
TFraObjVarText::~TFraObjVarText()
{
    // The editor's last change must not reach a frame that is going.
    TextEdit->OnChange = nullptr;
    TextEdit->OnInput = nullptr;
}

// ---------------------------------------------------------------- controls

void TFraObjVarText::BuildControls()
{
    resize(ScaleDpi(560), ScaleDpi(236));
    BuildToolBar();
    TextEdit->setGeometry(Scaled(4, 30, 552, 144));

    FLbVertAusrichtung = MakeLabel(this, QStringLiteral("Vert. Textausrichtung:"), 4, 182, 150);
    CBVertAusrichtung = new QComboBox(this);
    // The item data holds the alignment value, so loading and storing go by findData and
    // currentData and do not depend on the order of the items.
    CBVertAusrichtung->setGeometry(Scaled(158, 179, 100, 22));
    if (CBVertAusrichtung->count() == 0) {
        CBVertAusrichtung->addItem(QStringLiteral("Oben"), int32_t(StringAlignmentNear));
        CBVertAusrichtung->addItem(QStringLiteral("Mitte"), int32_t(StringAlignmentCenter));
        CBVertAusrichtung->addItem(QStringLiteral("Unten"), int32_t(StringAlignmentFar));
    }
    BuildSerDruck();

    BtnAutoText = new QToolButton(this);
    BtnAutoText->setText(QStringLiteral("AutoText-Feld einfügen ..."));
    BtnAutoText->setGeometry(Scaled(396, 208, 160, 24));
    BtnAutoText->setVisible(true);

    DlgVarErsetzen = new TExtDialog(this);
    DlgVarErsetzen->DialogType = mtConfirmation;
    DlgVarErsetzen->Title = QStringLiteral("Variable ersetzen?");
    DlgVarErsetzen->Position = poScreenCenter;
    DlgVarErsetzen->Info = QStringList{QStringLiteral("Soll die ausgewählte Variable \"%s\""),
                                       QStringLiteral("die markierte Variable \"%s\" ersetzen"),
                                       QStringLiteral("oder VOR dieser eingefügt werden?")};
    DlgVarErsetzen->SetBtnSystem(0);
    // The order of the captions matters: InsertSDField takes answer 1 as replace and 2 as insert,
    // and anything else as cancel.
    DlgVarErsetzen->BtnCaptions = {QStringLiteral("Ersetzen"), QStringLiteral("Einfügen"),
                                   QStringLiteral("Abbrechen")};

    TextEdit->OnChange = [this](TMyFormTextEdit*) { TextChanged(); };
    // Raised as input comes in, ahead of the delayed OnChange, so the host can enable its buttons
    // early.
    TextEdit->OnInput = [this](TMyFormTextEdit*) {
        if (!FUpdating && OnInputChanged)
            OnInputChanged(this);
    };
    TextEdit->OnSelChange = [this](TMyFormTextEdit*) { ShowSelection(); };
    // These two remember the selected variable or function, which decides whether an insertion
    // replaces it or adds a new one.
    TextEdit->OnVarSelected = [this](TMyFormTextEdit*, TMyFormTextVariable* Part) { FVarPart = Part; };
    TextEdit->OnFuncSelected = [this](TMyFormTextEdit*, TMyFormTextFunction* Part) { FFuncPart = Part; };
    // A text counts as a function if expanding it yields something different; plain text expands
    // to itself and is refused.
    TextEdit->OnFuncTextOK = [](TMyFormTextEdit*, const QString& FuncText, bool& IsFuncText) {
        IsFuncText = ExpandAutoTextSafe(FuncText) != FuncText;
    };
    QObject::connect(CBVertAusrichtung, &QComboBox::currentIndexChanged, this,
                     [this](int) { CBVertAusrichtungChange(); });
    QObject::connect(BtnAutoText, &QToolButton::clicked, this, [this] { BtnAutoTextClick(); });
}

// Lays the buttons out from left to right and connects them. Each next() returns the current place
// and then moves on by the given width, so next(6) on its own just leaves a gap. With 23 for a
// button the size box lands at 115 + 6 + 69 + 4 = 194 and the first alignment button at 285.
void TFraObjVarText::BuildToolBar()
{
    ToolBar1 = new QWidget(this);
    ToolBar1->setGeometry(Scaled(4, 2, 552, 25));
    int32_t x = 0;
    auto next = [&x](int32_t Width = 23) {
        const int32_t at = x;
        x += Width;
        return at;
    };
    TBFett = MakeButton(ToolBar1, QStringLiteral("F"), QStringLiteral("Fett"), next(), true);
    TBKursiv = MakeButton(ToolBar1, QStringLiteral("K"), QStringLiteral("Kursiv"), next(), true);
    TBUnterstr = MakeButton(ToolBar1, QStringLiteral("U"), QStringLiteral("Unterstrichen"), next(), true);
    TBGrossBuchstb = MakeButton(ToolBar1, QStringLiteral("AB"), QStringLiteral("Großbuchstaben"), next(), true);
    TBKapitaelchen = MakeButton(ToolBar1, QStringLiteral("Ab"), QStringLiteral("Kapitälchen"), next(), true);
    next(6);
    TBFarbe = MakeButton(ToolBar1, QStringLiteral("A"), QStringLiteral("Schriftfarbe"), next(), false);
    TBHgFarbe = MakeButton(ToolBar1, QStringLiteral("ab"), QStringLiteral("Hervorheben"), next(), false);
    TBSchrift = MakeButton(ToolBar1, QStringLiteral("Aa"), QStringLiteral("Schrift/Zeichen"), next(), false);
    next(4);
    CBSize = new QComboBox(ToolBar1);
    CBSize->setEditable(true);
    CBSize->setInsertPolicy(QComboBox::NoInsert);
    CBSize->setToolTip(QStringLiteral("Schriftgrad"));
    CBSize->lineEdit()->setMaxLength(4);
    for (int size : {6, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48})
        CBSize->addItem(QString::number(size));
    // The box is 58 wide in a slot of 62, which leaves 4 free before the next button.
    CBSize->setGeometry(Scaled(next(62), 1, 58, 23));
    // Keys and the focus reach the box first, which hands them to its line on.
    CBSize->installEventFilter(this);
    CBSize->lineEdit()->installEventFilter(this);
    TBBereichSchrift = MakeButton(ToolBar1, QStringLiteral("\u2205"),
                                  QStringLiteral("Auf Standardformatierung\nzurücksetzten"), next(), false);
    next(6);
    TBLinks = MakeButton(ToolBar1, QStringLiteral("\u2261"), QStringLiteral("Linksbündig"), next(), true);
    TBZentriert = MakeButton(ToolBar1, QStringLiteral("\u2263"), QStringLiteral("Zentriert"), next(), true);
    TBRechts = MakeButton(ToolBar1, QStringLiteral("\u2262"), QStringLiteral("Rechtsbündig"), next(), true);
    TBBlock = MakeButton(ToolBar1, QStringLiteral("\u2630"), QStringLiteral("Blocksatz"), next(), true);
    // The two hidden buttons take x without moving it on, so they leave no hole in the bar.
    TBAufzaehlung = MakeButton(ToolBar1, QStringLiteral("\u2022"), QStringLiteral("Aufzählungszeichen"), x, false);
    TBNummerierung = MakeButton(ToolBar1, QStringLiteral("1."), QStringLiteral("Nummerierung"), x, false);
    TBAufzaehlung->hide();
    TBNummerierung->hide();
    next(6);
    TBSonderzeichen =
        MakeButton(ToolBar1, QStringLiteral("\u03A9"), QStringLiteral("Sonderzeichen einfügen ..."), next(), false);
    TBSymbol = MakeButton(ToolBar1, QStringLiteral("\u263A"), QStringLiteral("Symbol einfügen ..."), next(), false);
    TBTrennstelle = MakeButton(ToolBar1, QString(VarTextHyphenPoint), QStringLiteral("Trennstelle einfügen"), next(), false);

    // The places are noted once, in the unwrapped layout. resizeEvent computes from them and not
    // from the current positions, which differ while the bar is wrapped.
    for (QObject* o : ToolBar1->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            FToolBarPlaces.emplace_back(w, w->x());

    for (QToolButton* b : {TBFett, TBKursiv, TBUnterstr, TBGrossBuchstb, TBKapitaelchen})
        QObject::connect(b, &QToolButton::clicked, this, [this, b] { StyleClick(b); });
    QObject::connect(TBFarbe, &QToolButton::clicked, this, [this] { ColorClick(false); });
    QObject::connect(TBHgFarbe, &QToolButton::clicked, this, [this] { ColorClick(true); });
    QObject::connect(TBSchrift, &QToolButton::clicked, this, [this] { SchriftClick(); });
    QObject::connect(TBSonderzeichen, &QToolButton::clicked, this, [this] { SonderzeichenClick(false); });
    QObject::connect(TBSymbol, &QToolButton::clicked, this, [this] { SonderzeichenClick(true); });
    // Only the selection's character formatting goes back to the default; ShowSelection then
    // brings the buttons in line with it.
    QObject::connect(TBBereichSchrift, &QToolButton::clicked, this, [this] {
        if (FUpdating)
            return;
        TextEdit->RangeTextAttributes()->SetDefault();
        ShowSelection();
    });
    QObject::connect(TBTrennstelle, &QToolButton::clicked, this, [this] {
        if (FUpdating)
            return;
        TextEdit->SetSelText(QString(VarTextHyphenPoint));
        TextEdit->setFocus();
    });
    const std::pair<QToolButton*, int32_t> justify[] = {
        {TBLinks, btjustLeft}, {TBZentriert, btjustCenter}, {TBRechts, btjustRight}, {TBBlock, btjustFull}};
    for (const auto& [button, value] : justify)
        QObject::connect(button, &QToolButton::clicked, this, [this, value] { Justify(value); });
    // The item texts are plain whole numbers, so toFloat needs no handling of a decimal comma
    // here, unlike ApplyTypedSize.
    QObject::connect(CBSize, &QComboBox::activated, this, [this](int Index) {
        if (FUpdating || Index < 0)
            return;
        SetSize(std::min(MaxFontSize, CBSize->itemText(Index).toFloat()));
        CBSize->setFocus();
    });
}

// Builds the field menu button and the record bar. The bar reports moves, edit mode switches and
// edited records back through its callbacks, and these end in RecordShown.
void TFraObjVarText::BuildSerDruck()
{
    PnSerDruck1 = new TPelPanel(this);
    PnSerDruck1->setGeometry(Scaled(396, 178, 160, 24));
    BtnSerInsert = new QToolButton(PnSerDruck1);
    BtnSerInsert->setText(QStringLiteral("Seriendruckfeld"));
    BtnSerInsert->setGeometry(Scaled(0, 0, 160, 24));
    BtnSerInsert->setPopupMode(QToolButton::InstantPopup);
    PMFields = new QMenu(this);
    BtnSerInsert->setMenu(PMFields);

    TBSerDruck2 = new TSDRecordBar(this, [](QWidget* Parent, const QString& Caption, const QString& Hint,
                                            int32_t X, bool Checkable, const QString& Picture) {
        return MakeButton(Parent, Caption, Hint, X, Checkable, Picture);
    });
    TBSerDruck2->setGeometry(Scaled(4, 208, 240, 25));
    TBSerDruck2->ClampMoves = true;
    TBSerDruck2->FocusAfterNumber = TextEdit;
    TBSerDruck2->OnMoved = [this](bool, bool) { RecordShown(); };
    TBSerDruck2->OnEditModeChanged = [this] { RecordShown(); };
    // The frame's own member is looked up at the time of the click, so a replacement set after
    // construction takes effect.
    TBSerDruck2->ExecuteRecordEditor = [this] {
        if (ExecuteRecordEditor)
            ExecuteRecordEditor();
    };
    // After the records were edited, the field list, record number and counts may differ, so the
    // menu and the bar are refreshed before the field is shown anew.
    TBSerDruck2->OnRecordsEdited = [this] {
        UpdateSeriendruck();
        TBSerDruck2->UpdateButtons();
        RecordShown();
    };
    // Shortcuts to the bar's own controls, so that they can be reached through the frame; the bar
    // remains their parent.
    TBSDEditMode = TBSerDruck2->TBSDEditMode;
    TBSDFirst = TBSerDruck2->TBSDFirst;
    TBSDPrev = TBSerDruck2->TBSDPrev;
    NESDRecNo = TBSerDruck2->NESDRecNo;
    TBSDNext = TBSerDruck2->TBSDNext;
    TBSDLast = TBSerDruck2->TBSDLast;
    TBSDEdit = TBSerDruck2->TBSDEdit;
}

// Places everything by the current width and height. Unscaled, the bar ends at 452, so it wraps
// once the frame is narrower than 460 and then adds a row of 25. With an AutoText button of 160,
// that button gets its own row of 30 below a width of 392. The minimum height is thus 236, 261 or
// 291.
void TFraObjVarText::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int32_t w = width();
    const int32_t right = w - ScaleDpi(4);
    // A tool bar too long for the frame goes on from the alignment buttons in a second row.
    const int32_t wrapAt = ScaleDpi(277);
    int32_t barEnd = 0;
    // Hidden buttons do not count, otherwise they could force a wrap for nothing visible.
    for (const auto& [control, x] : FToolBarPlaces)
        if (!control->isHidden())
            barEnd = std::max(barEnd, x + control->width());
    const bool wrapBar = ScaleDpi(4) + barEnd > right;
    // The alignment buttons start at 285, past the limit of 277, and move to 8 in the second row;
    // the reset button at 256 stays in the first.
    for (const auto& [control, x] : FToolBarPlaces)
        if (wrapBar && x >= wrapAt)
            control->move(x - wrapAt, ScaleDpi(1 + 25));
        else
            control->move(x, ScaleDpi(1));
    const int32_t top = wrapBar ? ScaleDpi(25) : 0;
    ToolBar1->setGeometry(ScaleDpi(4), ScaleDpi(2), w - ScaleDpi(8), ScaleDpi(25) + top);
    // The buttons keep their captions whole; the AutoText button goes below the record bar when
    // both do not fit in one row. The frame grows by the rows it adds.
    const int32_t autoW = std::max(ScaleDpi(160), BtnAutoText->sizeHint().width());
    const int32_t recordEnd = ScaleDpi(4 + 220);
    const int32_t below = recordEnd + ScaleDpi(4) + autoW > right ? ScaleDpi(30) : 0;
    const int32_t own = ScaleDpi(236) + top + below;
    // Too low a frame enlarges itself and stops here; the resize brings another event, which does
    // the layout at the new height. As that height equals the minimum for the same width, this
    // does not repeat.
    if (height() < own) {
        resize(w, own);
        return;
    }
    // The editor takes what the host gives beyond that; the rows below it move.
    const int32_t extra = height() - own;
    // Example, unscaled: at 560 by 300 nothing wraps, so extra is 300 - 236 = 64. The editor grows
    // from 144 to 208 and the record bar moves from 208 to 272.
    TextEdit->setGeometry(ScaleDpi(4), ScaleDpi(30) + top, w - ScaleDpi(8), ScaleDpi(144) + extra);
    const int32_t dy = top + extra;
    const int32_t insertW = std::max(ScaleDpi(160), BtnSerInsert->sizeHint().width());
    FitRow({{FLbVertAusrichtung, 4, 182, 150},
            {CBVertAusrichtung, 158, 179, 100, 70},
            {PnSerDruck1, UnscaleDpi(right - insertW), 178, UnscaleDpi(insertW),
             UnscaleDpi(BtnSerInsert->sizeHint().width())}},
           right, dy);
    // The button fills the panel, so it follows the width the panel has after FitRow.
    BtnSerInsert->resize(PnSerDruck1->width(), BtnSerInsert->height());
    TBSerDruck2->move(ScaleDpi(4), ScaleDpi(208) + dy);
    BtnAutoText->setGeometry(right - autoW, ScaleDpi(208) + dy + below, autoW, ScaleDpi(24));
}

// A null button counts as not mixed.
bool TFraObjVarText::Indeterminate(const QToolButton* Button)
{
    return Button && Button->property(IndeterminateProperty).toBool();
}

// ---------------------------------------------------------------- loading

void TFraObjVarText::SetInfos(TFeldVarText* Feld, TFraSchrift* FraSchrift)
{
    // Typing not yet handed over belongs to the field shown so far.
    FlushChange();
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    FFraSchrift = FraSchrift;
    FVarPart = nullptr;
    FFuncPart = nullptr;
    if (!FFeld) {
        TextEdit->SetFormText(nullptr);
        return;
    }
    // The edit size, text and default font follow the field; Update comes after all three so that
    // the editor shows them together.
    TextEdit->SetEditSize(FFeld->Width(), FFeld->Height());
    TextEdit->SetFormText(FFeld->VarText());
    TextEdit->FormText()->ChangeDefaultFont(FFeld->GetTextFont());
    TextEdit->Update();
    // findData gives -1 for an unknown alignment, which max turns into the first entry. The index
    // change this raises is ignored because FUpdating is set.
    CBVertAusrichtung->setCurrentIndex(std::max(0, CBVertAusrichtung->findData(FFeld->AlignmentV())));

    const TSeriendruckInfo& sd = Document().SDInfo();
    const bool records = sd.RecordCount() > 0;
    // The AutoText button goes by the number of records. The panel and the bar are set once more
    // by UpdateSeriendruck, from the field count and the filtered count.
    PnSerDruck1->setEnabled(records);
    TBSerDruck2->setEnabled(records);
    BtnAutoText->setEnabled(records);
    UpdateSeriendruck();
    TBSDEditMode->setChecked(!sd.EditMode());
    TextEdit->SetNoSource(!records);
    TBSerDruck2->UpdateButtons();
    ShowSelection();
}

void TFraObjVarText::SetDocument(TQorDocument* Document)
{
    FDocument = Document;
    TBSerDruck2->SetDocument(Document);
}

// Falls back to the program's current document, so the frame works without SetDocument.
TQorDocument& TFraObjVarText::Document() const
{
    return FDocument ? *FDocument : TQorDocument::Current();
}

// The menu is cleared first, or repeated calls would add the fields again. Each entry carries its
// field index as data, which InsertSDField uses. Filtered record numbers count from 0 and are
// shown from 1, and the edit mode button is down while EditMode is off. Without a field nothing is
// refreshed.
void TFraObjVarText::UpdateSeriendruck()
{
    if (!FFeld)
        return;
    TSeriendruckInfo& sd = Document().SDInfo();
    PMFields->clear();
    CreateFieldMenu(sd, PMFields, [this](QObject* Sender) {
        if (auto* action = qobject_cast<QAction*>(Sender))
            InsertSDField(action->data().toInt());
    });
    PnSerDruck1->setEnabled(sd.FieldCount() > 0);
    TBSerDruck2->setEnabled(sd.GetFilteredCount() > 0);
    NESDRecNo->SetValue(sd.GetFilteredNo() + 1);
    TBSDEditMode->setChecked(!sd.EditMode());
    TBSDEdit->setEnabled(sd.FileType() == sdft_Data);
}

void TFraObjVarText::FlushChange()
{
    TextEdit->FlushChange();
}

// ---------------------------------------------------------------- text

void TFraObjVarText::TextChanged()
{
    if (!FFeld)
        return;
    // The field's text is reset even under FUpdating; only the display and the report to the host
    // are held back then.
    FFeld->ResetTextChars();
    // An insertion moves the caret without a selection change.
    if (!FUpdating)
        ShowSelection();
    if (!FUpdating && OnTextChanged)
        OnTextChanged(this);
}

void TFraObjVarText::CBVertAusrichtungChange()
{
    if (FUpdating || !FFeld || CBVertAusrichtung->currentIndex() < 0)
        return;
    // The value goes into the field directly, as it is no part of the editor's text, and the
    // change is then reported like an edit of the text.
    FFeld->SetAlignmentV(CBVertAusrichtung->currentData().toInt());
    TextChanged();
}

// Reads the attributes of the selection into the buttons and the size box. The guard is needed
// because setting the controls may raise their change events, which must not write back into the
// text.
void TFraObjVarText::ShowSelection()
{
    TFlagGuard guard(FUpdating);
    const TMyFormTextAttributes* a = TextEdit->RangeTextAttributes();
    const std::pair<QToolButton*, TBoolState> styles[] = {{TBFett, a->Bold()},
                                                          {TBKursiv, a->Italic()},
                                                          {TBGrossBuchstb, a->Uppercase()},
                                                          {TBKapitaelchen, a->SmallCaps()}};
    for (const auto& [button, state] : styles)
        ShowState(button, state == bsTrue, state == bsIndefinite);
    // Underline has several styles: any of them shows the button down, while differing ones within
    // the selection show it greyed.
    ShowState(TBUnterstr, a->Underline() != mftuNone, a->Underline() == mftuDifferent);
    const float size = a->FontSize();
    // An infinite size means mixed and 0 means none; both leave the box empty, and ApplyTypedSize
    // takes an empty box as no change.
    CBSize->setEditText(std::isinf(size) || size == 0 ? QString() : FormatFloatLocale(double(size), 1, false));
    const TBTJustification j = TextEdit->RangeParaAttributes()->Justification();
    const std::pair<QToolButton*, TBTJustification> justify[] = {
        {TBLinks, btjustLeft}, {TBZentriert, btjustCenter}, {TBRechts, btjustRight}, {TBBlock, btjustFull}};
    // A justification of btjustHard belongs to no single button, so all four are greyed.
    for (const auto& [button, value] : justify)
        ShowState(button, j == value, j == btjustHard);
}

// ---------------------------------------------------------------- formatting

void TFraObjVarText::StyleClick(QToolButton* Button)
{
    if (FUpdating)
        return;
    TMyFormTextAttributes* a = TextEdit->RangeTextAttributes();
    // The button has already toggled when clicked arrives, so its state is the wanted one. If only
    // part of the selection is bold, the button was unchecked and is now checked, so everything
    // selected becomes bold.
    const bool down = Button->isChecked();
    const TBoolState state = down ? bsTrue : bsFalse;
    if (Button == TBFett)
        a->SetBold(state);
    else if (Button == TBKursiv)
        a->SetItalic(state);
    else if (Button == TBGrossBuchstb)
        a->SetUppercase(state);
    else if (Button == TBKapitaelchen)
        a->SetSmallCaps(state);
    else if (Button == TBUnterstr)
        a->SetUnderline(down ? mftuSingle : mftuNone);
    // Shows what the editor really holds now, which also clears the grey of a mixed state.
    ShowSelection();
}

// The dialog starts with the selection's present colour and changes the local copy; if it is
// cancelled, the text is not touched.
void TFraObjVarText::ColorClick(bool Back)
{
    if (FUpdating || !ExecuteColorDialog)
        return;
    TMyFormTextAttributes* a = TextEdit->RangeTextAttributes();
    ARGB color = Back ? a->BackColor() : a->FontColor();
    if (!ExecuteColorDialog(color))
        return;
    if (Back)
        a->SetBackColor(color);
    else
        a->SetFontColor(color);
    ShowSelection();
}

// The sample shown in the dialog is the selected text or, with nothing selected, the first line.
// The adapter can live on the stack because it is used only during the call.
void TFraObjVarText::SchriftClick()
{
    if (FUpdating || !ExecuteFontDialog)
        return;
    QString sample = TextEdit->SelText();
    if (sample.isEmpty())
        sample = TextEdit->FirstLineText();
    TRangeAttributes attributes(TextEdit->RangeTextAttributes());
    if (ExecuteFontDialog(QStringLiteral("Schrift auswählen:"), &attributes, sample))
        ShowSelection();
}

void TFraObjVarText::SonderzeichenClick(bool Symbole)
{
    if (FUpdating || !ExecuteCharDialog)
        return;
    // Only result 1 counts as a change. TextChanged is then called from here, so the host hears of
    // it without waiting for the editor's delay.
    if (ExecuteCharDialog(TextEdit, Symbole) != 1)
        return;
    ShowSelection();
    TextChanged();
}

void TFraObjVarText::Justify(int32_t Justification)
{
    if (FUpdating)
        return;
    TextEdit->RangeParaAttributes()->SetJustification(TBTJustification(Justification));
    // Clicking the alignment already in force pops its button up; showing the selection again puts
    // it back down.
    ShowSelection();
}

void TFraObjVarText::SetSize(float Size)
{
    TextEdit->RangeTextAttributes()->SetFontSize(Size);
    ShowSelection();
}

// Accepts a decimal comma or point and limits the result: "10,5" gives 10.5, "72" gives 48, and
// "0" or "1,2,3" gives 8.
void TFraObjVarText::ApplyTypedSize()
{
    const QString text = CBSize->currentText().trimmed();
    // An empty box (a mixed selection) leaves every size as it is.
    if (text.isEmpty())
        return;
    bool ok = false;
    float size = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toFloat(&ok);
    // Written as a negated comparison so that NaN, which toFloat can parse, is caught along with
    // zero and negative values.
    if (!ok || !(size > 0))
        size = NoNumberSize;
    SetSize(std::min(MaxFontSize, size));
}

// The focus goes back to the text, so typing can continue in the new size.
void TFraObjVarText::SizeEntered()
{
    if (FUpdating)
        return;
    ApplyTypedSize();
    TextEdit->setFocus();
}

// Watches the size box and its line edit. Enter is consumed here, so it applies the size and does
// not travel on to the dialog. Returning true for a printable character other than a digit or
// comma swallows it; control characters such as those of the copy and paste keys pass.
bool TFraObjVarText::eventFilter(QObject* Watched, QEvent* e)
{
    if (Watched == CBSize || Watched == CBSize->lineEdit()) {
        if (e->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(e);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                SizeEntered();
                return true;
            }
            const QString text = key->text();
            if (key->key() != Qt::Key_Backspace && !text.isEmpty() && text.at(0).isPrint() &&
                !text.at(0).isDigit() && text.at(0) != QLatin1Char(','))
                return true;
        } else if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            // The list opening is no leaving; leaving by the keyboard goes on to the editor.
            if (reason != Qt::PopupFocusReason && !FUpdating) {
                ApplyTypedSize();
                // The focus change is still under way at this point, so setting the focus is
                // queued until it is finished; otherwise Tab would end on the next control and not
                // in the editor.
                if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                    QMetaObject::invokeMethod(TextEdit, [this] { TextEdit->setFocus(); }, Qt::QueuedConnection);
            }
        }
    }
    return QWidget::eventFilter(Watched, e);
}

// ---------------------------------------------------------------- data fields and AutoText

void TFraObjVarText::InsertSDField(int32_t Index)
{
    const TSDFieldInfo* info = Document().SDInfo().GetField(Index);
    if (!info || !FFeld)
        return;
    const QString ref = info->FieldName();
    if (FVarPart) {
        switch (AskVarErsetzen ? AskVarErsetzen(ref, FVarPart->VarName()) : 3) {
        case 1:
            TextEdit->ChangeVarName(FVarPart, ref);
            break;
        case 2:
            TextEdit->InsertVariable(ref);
            break;
        default:
            break;
        }
    } else
        TextEdit->InsertVariable(ref);
    TextEdit->setFocus();
}

// The selected function is fixed before the dialog opens, so the result goes to the part whose
// code was loaded. Cancelling, or an empty code, changes nothing.
void TFraObjVarText::BtnAutoTextClick()
{
    if (!FFeld)
        return;
    TMyFormTextFunction* part = FFuncPart;
    QString code = part ? part->FuncText() : QString();
    if (!ExecuteAutoTextDlg(this, code, Document()) || code.isEmpty())
        return;
    if (part)
        TextEdit->ChangeFunction(part, code);
    else
        TextEdit->InsertFunction(code);
    TextEdit->setFocus();
}

// ---------------------------------------------------------------- records

void TFraObjVarText::RecordShown()
{
    if (FFeld)
        FFeld->ResetTextChars();
    if (!FUpdating && OnTextChanged)
        OnTextChanged(this);
    if (OnSDChanged)
        OnSDChanged(this);
}

