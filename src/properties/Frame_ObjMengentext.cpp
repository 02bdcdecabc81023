/*
 * Couples a rich text editor with a formatting toolbar and a ruler to one bulk text field. Edits
 * flow from the editor through RETextChange into the field at once, while OnTextChanged follows
 * after a 500 ms pause; the dialogs and the vertical alignment report without that delay. In the
 * other direction, a selection change refreshes the toolbar, the ruler offset and the scroll
 * position. FUpdating separates changes made by the code from those of the user. SetInfos binds a
 * field or, with null, unbinds it.
 */
#include "properties/Frame_ObjMengentext.h"

#include "controls/DlgColors.h"
#include "controls/MyRichEdit.h"
#include "controls/RichParaFormat.h"
#include "fields/FeldMengenText.h"
#include "foundation/HelpContexts.h"
#include "graphics/RTFStuff.h"
#include "platform/thread/MainTimer.h"
#include "platform/win/SysColors.h"
#include "properties/DlgRichEditFont.h"
#include "properties/DlgSonderzeichen.h"
#include "properties/FontDatabase.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The special-character dialog's view of the editor's selection.
class TMengentextCharTarget : public TCharRichEditTarget
{
public:
    explicit TMengentextCharTarget(TMyRichEdit* Edit) : FEdit(Edit) {}
    QString SelFontName() const override { return FEdit->SelAttributes().Name(); }
    void SetSelFontName(const QString& Value) override { FEdit->SelAttributes().SetName(Value); }
    void SetSelText(const QString& Value) override
    {
        // Plain text goes in as it is. RTF is reduced to the text of its runs, so none of its
        // formatting reaches the editor; paragraphs holding "ab" and "cd" arrive as "abcd".
        if (!Value.startsWith(QLatin1String("{\\rtf1"))) {
            FEdit->SetSelText(Value);
            return;
        }
        QString text;
        for (const auto& p : RTFStuff::ParseRTF(Value.toLatin1()).Paragraphs)
            for (const auto& r : p.Runs)
                text += r.Text;
        FEdit->SetSelText(text);
    }

private:
    // Borrowed from the frame, which creates the editor before this object.
    TMyRichEdit* FEdit;
};

// The character format that sets the decided styles and leaves the others.
RichTextDoc::TCharFormat MengentextStyles(uint32_t Styles, uint32_t Decided)
{
    using namespace RichTextDoc;
    // Mask names the attributes to change and Effects gives their new state. If bold and italic
    // are decided and only bold is in Styles, both mask bits are set but just ceBold: bold goes
    // on, italic goes off, and strikeout keeps whatever it was.
    TCharFormat f;
    const std::pair<TREFontStyle, uint32_t> bits[] = {{rfsBold, cmBold},           {rfsItalic, cmItalic},
                                                      {rfsStrikeOut, cmStrikeOut}, {rfsSubScript, cmSubScript},
                                                      {rfsSuperScript, cmSuperScript}};
    const std::pair<TREFontStyle, uint32_t> effects[] = {{rfsBold, ceBold},           {rfsItalic, ceItalic},
                                                         {rfsStrikeOut, ceStrikeOut}, {rfsSubScript, ceSubScript},
                                                         {rfsSuperScript, ceSuperScript}};
    for (const auto& [s, m] : bits)
        if (Decided & Rfs(s))
            f.Mask |= m;
    for (const auto& [s, e] : effects)
        if (Styles & Rfs(s))
            f.Effects |= e;
    // Solid and dotted underline share one attribute, so deciding either one decides both. Type 1
    // is the solid line and 4 the dotted one, and solid wins if both are set. If neither is set,
    // the mask without the effect removes the underline.
    if (Decided & (Rfs(rfsUnderline) | Rfs(rfsDotted))) {
        f.Mask |= cmUnderline | cmUnderlineType;
        if (Styles & (Rfs(rfsUnderline) | Rfs(rfsDotted))) {
            f.Effects |= ceUnderline;
            f.UnderlineType = Styles & Rfs(rfsUnderline) ? 1 : 4;
        }
    }
    return f;
}

// Four lines aligned as Kind (0 left, 1 centre, 2 right, 3 justified).
QIcon AlignmentIcon(int Kind)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < 4; ++i) {
        const int w = Kind == 3 || i % 2 == 0 ? 14 : 9;
        const int x = Kind == 1 ? (16 - w) / 2 : Kind == 2 ? 15 - w : 1;
        p.drawLine(x, 3 + i * 3, x + w - 1, 3 + i * 3);
    }
    return QIcon(pm);
}

QToolButton* MengentextTool(QWidget* Parent, const QString& Hint, const QString& Text, bool Toggle)
{
    auto* b = new QToolButton(Parent);
    b->setToolTip(Hint);
    b->setText(Text);
    b->setCheckable(Toggle);
    b->setAutoRaise(true);
    // Without a focus policy a click leaves the keyboard focus in the editor, so typing can go on
    // after a format is chosen.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(24, 24);
    return b;
}

} // namespace

TFraObjMengentext::TFraObjMengentext(QWidget* AOwner, TTimerClock* Clock) : QWidget(AOwner)
{
    setProperty("HelpContext", HelpCtx::Mengentext);
    // A clock passed in replaces the system clock, which lets a caller control the delay of the
    // change notice.
    Timer1 = (Clock ? *Clock : SystemTimerClock()).CreateTimer();
    Timer1->OnTimer = [this] { Timer1Timer(); };
    BuildControls();
    // Has to follow BuildControls, which creates REText.
    FCharTarget = std::make_unique<TMengentextCharTarget>(REText);
    // The three dialogs are called through replaceable functions, and an empty one makes its
    // button do nothing.
    ExecuteColorDialog = [this](TColor& Color, bool Transparent) {
        return TDlgColors::Execute(Color, Transparent, this);
    };
    ExecuteFontDialog = [](TTextAttributes2& Attributes, const QString& Text, uint32_t& NewStyles,
                           uint32_t& Decided) {
        if (!TDlgRichEditFont::Execute(Attributes, Text, FontDatabase().Families()))
            return false;
        // The chosen styles are not part of the attributes passed in; they are read from the
        // dialog's instance, and only after it was confirmed.
        NewStyles = TDlgRichEditFont::Instance()->FNewStyles;
        Decided = TDlgRichEditFont::Instance()->FDecided;
        return true;
    };
    ExecuteCharDialog = [](TCharRichEditTarget* Target, bool Symbole) {
        return TDlgSonderzeichen::Execute(Target, Symbole);
    };
}

TFraObjMengentext::~TFraObjMengentext()
{
    // The editor is a child widget and is deleted by the base destructor, after this class's
    // members. Its callbacks capture this, so they are removed while the frame is still whole.
    FFeld = nullptr;
    REText->OnChange = nullptr;
    REText->OnSelectionChange = nullptr;
    REText->OnResizeRequest = nullptr;
}

void TFraObjMengentext::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    auto* row1 = new QHBoxLayout;
    row1->setSpacing(1);
    TBFett = MengentextTool(this, QStringLiteral("Fett"), QStringLiteral("F"), true);
    TBKursiv = MengentextTool(this, QStringLiteral("Kursiv"), QStringLiteral("K"), true);
    TBUnterstr = MengentextTool(this, QStringLiteral("Unterstrichen"), QStringLiteral("U"), true);
    TBFarbe = MengentextTool(this, QStringLiteral("Schriftfarbe"), QStringLiteral("A"), false);
    TBHgFarbe = MengentextTool(this, QStringLiteral("Hervorheben"), QStringLiteral("H"), false);
    TBSchrift = MengentextTool(this, QStringLiteral("Schrift/Zeichen"), QStringLiteral("S"), false);
    QFont bold = TBFett->font();
    bold.setBold(true);
    TBFett->setFont(bold);
    QFont italic = TBKursiv->font();
    italic.setItalic(true);
    TBKursiv->setFont(italic);
    QFont under = TBUnterstr->font();
    under.setUnderline(true);
    TBUnterstr->setFont(under);
    CBSize = new QComboBox(this);
    CBSize->setEditable(true);
    CBSize->setToolTip(QStringLiteral("Schriftgrad"));
    CBSize->addItems({"6", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48"});
    // Two characters, digits only, limit a typed size to 99. The validator also accepts an empty
    // box, which SizeApply needs for a mixed selection.
    CBSize->lineEdit()->setMaxLength(2);
    CBSize->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), CBSize));
    // A typed size such as 13 is applied without being added to the list.
    CBSize->setInsertPolicy(QComboBox::NoInsert);
    CBSize->setFixedWidth(52);
    // Both the box and its inner line edit are watched, since either can be the one that receives
    // the key or loses the focus.
    CBSize->installEventFilter(this);
    CBSize->lineEdit()->installEventFilter(this);
    TBSonderzeichen = MengentextTool(this, QStringLiteral("Sonderzeichen einfügen ..."), QStringLiteral("Ω"), false);
    for (QWidget* w : std::initializer_list<QWidget*>{TBFett, TBKursiv, TBUnterstr, TBFarbe, TBHgFarbe, TBSchrift,
                                                      CBSize, TBSonderzeichen})
        row1->addWidget(w);
    row1->addStretch();

    auto* row2 = new QHBoxLayout;
    row2->setSpacing(1);
    TBSymbol = MengentextTool(this, QStringLiteral("Symbol einfügen ..."), QStringLiteral("☺"), false);
    TBLinks = MengentextTool(this, QStringLiteral("Linksbündig"), QString(), true);
    TBZentriert = MengentextTool(this, QStringLiteral("Zentriert"), QString(), true);
    TBRechts = MengentextTool(this, QStringLiteral("Rechtsbündig"), QString(), true);
    TBBlock = MengentextTool(this, QStringLiteral("Blocksatz"), QString(), true);
    // The counter matches the Kind values of AlignmentIcon, so the buttons must stay in the order
    // left, centre, right, justified.
    int kind = 0;
    for (QToolButton* b : {TBLinks, TBZentriert, TBRechts, TBBlock})
        b->setIcon(AlignmentIcon(kind++));
    TBBullet = MengentextTool(this, QStringLiteral("Aufzählungszeichen"), QStringLiteral("•"), true);
    TBNummern = MengentextTool(this, QStringLiteral("Nummerierung"), QStringLiteral("1."), true);
    for (QWidget* w : std::initializer_list<QWidget*>{TBSymbol, TBLinks, TBZentriert, TBRechts, TBBlock, TBBullet,
                                                      TBNummern})
        row2->addWidget(w);
    row2->addStretch();
    LbVertAusrichtung = new QLabel(QStringLiteral("Vertikale Textausrichtung:"), this);
    CBVertAusrichtung = new QComboBox(this);
    if (CBVertAusrichtung->count() == 0)
        for (int i = 0; i < 3; ++i)
            CBVertAusrichtung->addItem(std::array{"Oben", "Mitte", "Unten"}[size_t(i)], i);
    row2->addWidget(LbVertAusrichtung);
    row2->addWidget(CBVertAusrichtung);
    layout->addLayout(row1);
    layout->addLayout(row2);

    RPFText = new TRichParaFormat(this);
    RPFText->setFixedHeight(30);
    layout->addWidget(RPFText);

    SBMengenText = new QScrollArea(this);
    // The editor keeps a size of its own and the surrounding area scrolls it, which is why its own
    // scroll bars are switched off below. Its width decides the line breaks and comes from
    // RefitWidth; its height follows the text.
    SBMengenText->setWidgetResizable(false);
    SBMengenText->setBackgroundRole(QPalette::Dark);
    REText = new TMyRichEdit;
    REText->setTabChangesFocus(false);
    REText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    REText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    REText->setLineWrapMode(QTextEdit::WidgetWidth);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    REText->SetControlFont(f);
    REText->SetUnits(reuMM);
    REText->setAutoFillBackground(true);
    REText->resize(300, 200);
    SBMengenText->setWidget(REText);
    // the scale's left edge over the editor's text
    auto* box = new QHBoxLayout;
    // The two frame widths already push the text to the right, so only the rest of the 6 pixels is
    // added: widths of 1 and 1 leave a margin of 4. Thicker frames stop at 0 instead of going
    // negative.
    box->setContentsMargins(std::max(0, 6 - SBMengenText->frameWidth() - REText->frameWidth()), 0, 0, 0);
    box->addWidget(SBMengenText);
    layout->addLayout(box, 1);
    RPFText->SetAssociate(REText);

    REText->OnChange = [this](QObject*) { RETextChange(); };
    REText->OnSelectionChange = [this](QObject*) { RETextSelectionChange(); };
    REText->OnResizeRequest = [this](QObject*, const QRect& R) {
        // the editor grows with its text, at least as tall as the box
        const int h = std::max(R.height() + 8, SBMengenText->viewport()->height());
        // In a box 200 pixels high, text of 120 gives a height of 200 and text of 300 gives 308.
        // An unchanged height is not set again.
        if (h != REText->height())
            REText->resize(REText->width(), h);
    };
    QObject::connect(SBMengenText->horizontalScrollBar(), &QScrollBar::valueChanged, RPFText,
                     [this](int V) { RPFText->SetOffset(V); });

    // The clicked signal comes from the user and not from setChecked, so refreshing the toolbar
    // does not apply formats. Qt has already flipped a checkable button when the handler runs, so
    // isChecked gives the wanted state.
    QObject::connect(TBFett, &QToolButton::clicked, this, [this] { StyleClick(TBFett, Rfs(rfsBold)); });
    QObject::connect(TBKursiv, &QToolButton::clicked, this, [this] { StyleClick(TBKursiv, Rfs(rfsItalic)); });
    QObject::connect(TBUnterstr, &QToolButton::clicked, this, [this] { StyleClick(TBUnterstr, Rfs(rfsUnderline)); });
    QObject::connect(TBFarbe, &QToolButton::clicked, this, [this] { ColorClick(false); });
    QObject::connect(TBHgFarbe, &QToolButton::clicked, this, [this] { ColorClick(true); });
    QObject::connect(TBSchrift, &QToolButton::clicked, this, [this] { SchriftClick(); });
    // Raised for a choice by the user, not by setEditText, so showing the size at the caret does
    // not apply it.
    QObject::connect(CBSize, &QComboBox::activated, this, [this](int I) { SizeApply(CBSize->itemText(I)); });
    QObject::connect(TBSonderzeichen, &QToolButton::clicked, this, [this] { SonderzeichenClick(false); });
    QObject::connect(TBSymbol, &QToolButton::clicked, this, [this] { SonderzeichenClick(true); });
    const std::pair<QToolButton*, int32_t> aligns[] = {
        {TBLinks, paaLeft}, {TBZentriert, paaCenter}, {TBRechts, paaRight}, {TBBlock, paaJustify}};
    for (const auto& [b, a] : aligns)
        QObject::connect(b, &QToolButton::clicked, this, [this, a = a] { AlignClick(a); });
    QObject::connect(TBBullet, &QToolButton::clicked, this, [this] { NumberingClick(TBBullet, nusBullet); });
    QObject::connect(TBNummern, &QToolButton::clicked, this, [this] { NumberingClick(TBNummern, nusNumbers); });
    QObject::connect(CBVertAusrichtung, &QComboBox::activated, this, [this](int I) { CBVertAusrichtungChange(I); });
}

void TFraObjMengentext::SetInfos(TFeldMengenText* Feld)
{
    FUpdating = true;
    // A notice still waiting belongs to the previous field, whose text RETextChange has already
    // stored.
    Timer1->Stop();
    FFeld = Feld;
    if (Feld) {
        REText->selectAll();
        // 57 twips are 57/1440 inch, about 1 mm.
        REText->Paragraph().SetRightIndent(REText->TwipsToUnits(57));
        REText->SetFormatedText(Feld->RendererText());
        REText->SetSelStart(0);
        RefitWidth();
        // The clamp keeps an alignment value outside the three entries from clearing the
        // selection.
        CBVertAusrichtung->setCurrentIndex(std::clamp(int(Feld->AlignmentV()), 0, 2));
    }
    FUpdating = false;
    // Called for a null field as well, so the toolbar always matches what the editor shows.
    RETextSelectionChange();
}

void TFraObjMengentext::RefitWidth()
{
    if (!FFeld)
        return;
    // the inner width of the field's size, also before its place is computed
    TGPRectF r{0, 0, FFeld->Width(), FFeld->Height()};
    FFeld->AdjustInnerRect(r);
    // One tenth of the inner width, rounded to a whole number: 804 becomes 80.
    REText->ChangeClientWidth(int32_t(std::nearbyint(r.Width / 10)));
}

void TFraObjMengentext::StoreText()
{
    if (!FFeld)
        return;
    // Latin-1 maps each byte of the RTF to one character, so the markup goes into the string
    // unchanged.
    FFeld->SetMengenText(QString::fromLatin1(REText->FormatedText()));
    FFeld->Invalidate();
}

void TFraObjMengentext::RETextChange()
{
    if (FUpdating || !FFeld)
        return;
    Timer1->Stop();
    // The field is up to date after every edit; only the notice to the owner waits. Each further
    // change restarts the 500 ms, so steady typing gives one notice at its end.
    StoreText();
    Timer1->Start(500);
}

void TFraObjMengentext::Timer1Timer()
{
    // Stopped here so that one pause gives one notice.
    Timer1->Stop();
    if (OnTextChanged)
        OnTextChanged(this);
}

void TFraObjMengentext::RETextSelectionChange()
{
    UpdateCharTools();
    UpdateParaTools();
    KeepCaretVisible();
}

void TFraObjMengentext::UpdateCharTools()
{
    // Saved and restored because the update may run inside another one, such as a selection change
    // raised while SetInfos fills the editor.
    const bool was = FUpdating;
    FUpdating = true;
    TTextAttributes2& a = REText->SelAttributes();
    const TConsistentAttributes2 c = a.ConsistentAttributes();
    const TREFontStyles s = a.Style();
    // A button is down only if the whole selection agrees on the style and has it. A partly bold
    // selection therefore shows F released, and the next click makes all of it bold.
    TBFett->setChecked(c & (1u << isBold) && s & Rfs(rfsBold));
    TBKursiv->setChecked(c & (1u << isItalic) && s & Rfs(rfsItalic));
    TBUnterstr->setChecked(c & (1u << isUnderline) && s & Rfs(rfsUnderline));
    // Mixed sizes show an empty box, which SizeApply takes as nothing to apply.
    CBSize->setEditText(c & (1u << isSize) ? QString::number(a.Size()) : QString());
    const TColor color = ColorToRGB(a.Color());
    // Keeps light text readable by darkening the editor's background. Yellow has a brightest
    // channel of 255, which is over 200, and gets dark grey; a dark blue of 128 stays on white.
    // Only the editor's palette changes, not the text's format.
    const int brightest = std::max({int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF)});
    QPalette pal = REText->palette();
    pal.setColor(QPalette::Base, brightest > 200 ? QColor(85, 85, 85) : QColor(Qt::white));
    REText->setPalette(pal);
    FUpdating = was;
}

void TFraObjMengentext::UpdateParaTools()
{
    const bool was = FUpdating;
    FUpdating = true;
    TParaAttributes2& p = REText->Paragraph();
    const TSameParaAttributes same = p.SameParaAttributes();
    // Paragraphs with different alignments leave all four buttons released, and the numbering
    // buttons follow the same rule.
    const bool uniform = same & (1u << isAlignment);
    TBLinks->setChecked(uniform && p.Alignment() == paaLeft);
    TBZentriert->setChecked(uniform && p.Alignment() == paaCenter);
    TBRechts->setChecked(uniform && p.Alignment() == paaRight);
    TBBlock->setChecked(uniform && p.Alignment() == paaJustify);
    const bool numbering = same & (1u << isNumbering);
    TBBullet->setChecked(numbering && p.Numbering() == nusBullet);
    TBNummern->setChecked(numbering && p.Numbering() == nusNumbers);
    FUpdating = was;
}

void TFraObjMengentext::KeepCaretVisible()
{
    QWidget* view = SBMengenText->viewport();
    // Half an inch, the margin the caret should keep from the edges of the visible area: 48 pixels
    // at 96 per inch.
    const int half = REText->ScreenLogPixels() / 2;
    // cursorRect is relative to the editor's inner viewport, while the scroll bars move the whole
    // editor, so the point is mapped first.
    const QPoint caret = REText->viewport()->mapTo(REText, REText->cursorRect().topLeft());
    QScrollBar* h = SBMengenText->horizontalScrollBar();
    QScrollBar* v = SBMengenText->verticalScrollBar();
    if (REText->width() > view->width()) {
        const int left = h->value() + half, right = h->value() + view->width() - half;
        // With a margin of 48, a view 300 wide and no scrolling, the caret may lie between 48 and
        // 252. At 400 the view scrolls to 400 - 144 = 256, which puts the caret 144 pixels from
        // the left and leaves some text before it in sight. A negative target is limited by the
        // scroll bar to its minimum.
        if (caret.x() < left || caret.x() > right)
            h->setValue(caret.x() - 3 * half);
    }
    if (REText->height() > view->height()) {
        const int top = v->value() + half, bottom = v->value() + view->height() - half;
        if (caret.y() < top || caret.y() > bottom)
            v->setValue(caret.y() - half);
    }
    // Set even when nothing scrolled, as valueChanged comes only with a new value.
    RPFText->SetOffset(h->value());
}

void TFraObjMengentext::StyleClick(QToolButton* Button, uint32_t Style)
{
    if (FUpdating)
        return;
    TTextAttributes2& a = REText->SelAttributes();
    // The button already shows the new state, so checked means add the style and released means
    // remove it.
    const TREFontStyles s = Button->isChecked() ? a.Style() | Style : a.Style() & ~Style;
    // only the one style changes, whatever the others are over the selection
    RichTextDoc::TCharFormat f;
    // The mask holds just the clicked style. The effects below may carry the others too, but
    // without their mask bits a partly italic selection stays partly italic when bold is clicked.
    f.Mask = Style == Rfs(rfsBold)     ? RichTextDoc::cmBold
             : Style == Rfs(rfsItalic) ? RichTextDoc::cmItalic
                                       : RichTextDoc::cmUnderline | RichTextDoc::cmUnderlineType;
    f.Effects = s & Rfs(rfsBold) ? uint32_t(RichTextDoc::ceBold) : 0u;
    f.Effects |= s & Rfs(rfsItalic) ? uint32_t(RichTextDoc::ceItalic) : 0u;
    if (s & Rfs(rfsUnderline)) {
        f.Effects |= RichTextDoc::ceUnderline;
        f.UnderlineType = 1;
    }
    REText->SetCharFormat(atSelected, f);
    REText->setFocus();
}

void TFraObjMengentext::ColorClick(bool Background)
{
    if (FUpdating && !Background)
        return;
    TTextAttributes2& a = REText->SelAttributes();
    TColor c = Background ? a.BkColor() : a.Color();
    // The system's window text colour is a symbolic value, so the dialog starts from black
    // instead.
    if (!Background && c == clWindowText)
        c = 0;
    // The colour is passed in as the starting value and comes back as the choice; a cancelled
    // dialog leaves the selection as it was.
    if (!ExecuteColorDialog || !ExecuteColorDialog(c, Background))
        return;
    if (Background)
        REText->SelAttributes().SetBkColor(c);
    else
        REText->SelAttributes().SetColor(c);
    // A new text colour can switch the editor's background between white and grey.
    UpdateCharTools();
}

void TFraObjMengentext::SizeApply(const QString& Text)
{
    if (FUpdating)
        return;
    const QString t = Text.trimmed();
    // an empty box shows a mixed selection: nothing to apply
    if (!t.isEmpty()) {
        bool ok = false;
        const int size = t.toInt(&ok);
        // "14" gives 14, while "0" or text that is not a number falls back to 8.
        REText->SelAttributes().SetSize(ok && size > 0 ? size : 8);
    }
    // Moving the focus to the editor raises a FocusOut on the line edit. Callers holding typed
    // text clear its modified flag beforehand, or the event filter would apply the size a second
    // time.
    REText->setFocus();
    REText->ensureCursorVisible();
    KeepCaretVisible();
}

void TFraObjMengentext::CommitSize()
{
    // Applies a size that was typed but not yet confirmed by Return or by leaving the box. If the
    // box is empty because of a mixed selection, the sizes stay as they are.
    if (CBSize->hasFocus() || CBSize->lineEdit()->hasFocus() || CBSize->lineEdit()->isModified()) {
        CBSize->lineEdit()->setModified(false);
        SizeApply(CBSize->currentText());
    }
}

bool TFraObjMengentext::eventFilter(QObject* Watched, QEvent* e)
{
    if (Watched == CBSize || Watched == CBSize->lineEdit()) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                CBSize->lineEdit()->setModified(false);
                SizeApply(CBSize->currentText());
                // Return is used up here, so neither the combo box nor a dialog's default button
                // reacts to it. FocusOut is passed on below, because the line edit needs it
                // itself.
                return true;
            }
        } else if (e->type() == QEvent::FocusOut && Watched == CBSize->lineEdit()) {
            // Leaving the box applies only text the user has changed; merely passing through it
            // does not reformat the selection.
            if (CBSize->lineEdit()->isModified()) {
                CBSize->lineEdit()->setModified(false);
                SizeApply(CBSize->currentText());
            }
        }
    }
    return QWidget::eventFilter(Watched, e);
}

void TFraObjMengentext::SchriftClick()
{
    if (!ExecuteFontDialog)
        return;
    // While the dialog is open, RETextChange stores and reports nothing. After a confirmation the
    // text is stored and reported here directly, without the 500 ms wait.
    FUpdating = true;
    TTextAttributes2& a = REText->SelAttributes();
    uint32_t styles = 0, decided = 0;
    const bool yes = ExecuteFontDialog(a, REText->SelText(), styles, decided);
    FUpdating = false;
    if (!yes)
        return;
    // The styles are applied separately because the dialog may leave some undecided, and those
    // have to keep their mixed state over the selection.
    REText->SetCharFormat(atSelected, MengentextStyles(styles, decided));
    StoreText();
    UpdateCharTools();
    if (OnTextChanged)
        OnTextChanged(this);
}

void TFraObjMengentext::SonderzeichenClick(bool Symbole)
{
    if (!ExecuteCharDialog)
        return;
    FUpdating = true;
    const int32_t result = ExecuteCharDialog(FCharTarget.get(), Symbole);
    // Cleared before the result is checked, so that editing works again after a cancelled dialog
    // too.
    FUpdating = false;
    if (result != 1)
        return;
    StoreText();
    UpdateCharTools();
    if (OnTextChanged)
        OnTextChanged(this);
}

void TFraObjMengentext::AlignClick(int32_t Alignment)
{
    if (FUpdating)
        return;
    REText->Paragraph().SetAlignment(TParaAlignment(Alignment));
    // The four buttons are independent toggles, and this call makes them act as a group. It
    // releases the former one, and it presses the current one again if the user clicked it while
    // it was already down.
    UpdateParaTools();
    REText->setFocus();
}

void TFraObjMengentext::NumberingClick(QToolButton* Button, int32_t Style)
{
    if (FUpdating)
        return;
    // A released button removes the list format. Pressing the bullet button in a numbered
    // paragraph replaces the numbers, and the update below then releases the other button.
    REText->Paragraph().SetNumbering(Button->isChecked() ? TNumbStyle(Style) : nusNone);
    UpdateParaTools();
    REText->setFocus();
}

void TFraObjMengentext::CBVertAusrichtungChange(int32_t Index)
{
    if (FUpdating || !FFeld || Index < 0)
        return;
    // This is a property of the field and not of the text, so it bypasses StoreText and is
    // reported at once.
    FFeld->SetAlignmentV(TStringAlignment(CBVertAusrichtung->itemData(Index).toInt()));
    FFeld->Invalidate();
    if (OnTextChanged)
        OnTextChanged(this);
}
