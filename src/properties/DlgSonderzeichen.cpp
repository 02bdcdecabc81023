/*
 * Lets the user pick a character code in a font and hands both to a plain caller, a rich-text
 * target or a formatted-text target. The three Execute overloads share one form from Instance and
 * run it through DoExecute, which sets title, class filter, font list and grid, shows the form
 * modally and checks the chosen code. The overloads then read FFontname and the grid's selection
 * and deliver them in their own way. FFontFamilies drives both the class boxes and the font list,
 * so code that changes it has to refill the list afterwards.
 */
#include "properties/DlgSonderzeichen.h"

#include "controls/CharListBox.h"
#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "properties/DlgResults.h"
#include "properties/FontListDraw.h"
#include "properties/FrameLayout.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <array>

namespace {

TDlgSonderzeichen* SonderzeichenDialog = nullptr;

// Runs from the application object's destructor, while widgets can still be destroyed properly. A
// null pointer is fine, as delete ignores it; that happens when the form was deleted earlier.
void FreeSonderzeichenDialog()
{
    delete SonderzeichenDialog;
    SonderzeichenDialog = nullptr;
}

struct TClassBoxEntry
{
    TFontClass Class;
    const char* Caption;
};

// The order here is the order of the rows on the form, not that of the class values.
const std::array<TClassBoxEntry, 7> ClassBoxEntries = {{
    {fcRoman, "mit Serifen (Serif / Roman)"},
    {fcSwiss, "ohne Serifen (Sans-serif / Swiss)"},
    {fcModern, "dicktengleich (Monospace / Modern)"},
    {fcScript, "schreibschriftartig (Cursive / Script)"},
    {fcDecorative, "ungewöhnlich (Fantasy / Decorative)"},
    {fcSymbol, "Symbolschriftarten"},
    {fcDontCare, "Ohne Angabe"},
}};

// The six named classes, without "no class".
constexpr TFontClasses NamedClasses = AllFontClasses & TFontClasses(~FontClassBit(fcDontCare));

} // namespace

TDlgSonderzeichen* TDlgSonderzeichen::Instance()
{
    if (!SonderzeichenDialog) {
        SonderzeichenDialog = new TDlgSonderzeichen();
        // Registered in this branch, so once per form built and not once per call.
        qAddPostRoutine(FreeSonderzeichenDialog);
    }
    return SonderzeichenDialog;
}

QString TDlgSonderzeichen::RtfOfCode(int32_t Code)
{
    // RTF's \' escape takes exactly two hex digits, hence the mask and the padding: 228 gives
    // "E4", 5 gives "05".
    const QString digits = QString::number(Code & 0xFF, 16).toUpper().rightJustified(2, u'0');
    return QStringLiteral("{\\rtf1{\\fonttbl}\\'") + digits + QStringLiteral("}");
}

TDlgSonderzeichen::TDlgSonderzeichen() : QDialog(nullptr), FDlgFontChanged(std::make_unique<TExtDialog>())
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The help button and F1 ask for it.
    setProperty("HelpContext", FHelpContext);
    setFixedSize(ScaleDpi(676), ScaleDpi(399));

    FLabel1 = new QLabel(QStringLiteral("Schriftart:"), this);
    FLabel1->setGeometry(Scaled(12, 10, 300, 18));
    FCBFontname = new TDataComboBox(this);
    FCBFontname->SetStyle(csOwnerDrawFixed);
    FCBFontname->SetItemHeight(24);
    FCBFontname->setMaxVisibleItems(14);
    FCBFontname->setGeometry(Scaled(12, 30, 318, 30));
    FCBFontname->OnDrawItem = [this](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState State) {
        CBFontnameDrawItem(Index, Rect, State);
    };
    FCBFontname->OnChange = [this](QObject*) { CBFontnameChange(); };

    FBtnAllFamilies = new TImgButton(this);
    FBtnAllFamilies->SetCaption(QStringLiteral("Alle Schriftklassen anzeigen"));
    FBtnAllFamilies->setGeometry(Scaled(12, 74, 318, 28));
    QObject::connect(FBtnAllFamilies, &QPushButton::clicked, this, [this] { BtnAllFamiliesClick(); });

    FGBFontFamilies = new QGroupBox(QStringLiteral("Schriftklassen in Aufklappliste \"Schriftart\":"), this);
    FGBFontFamilies->setGeometry(Scaled(340, 2, 330, 146));
    for (size_t i = 0; i < ClassBoxEntries.size(); ++i) {
        const TFontClass cls = ClassBoxEntries[i].Class;
        auto* icon = new QLabel(FGBFontFamilies);
        icon->setPixmap(FontClassIcon(cls));
        // Rows are 17 units apart: the last one, i = 6, puts its icon at 22 + 102 = 124, which
        // ends at 140 within the box height of 146.
        icon->setGeometry(Scaled(10, 22 + int32_t(i) * 17, 16, 16));
        auto* box = new TMyCheckBox(FGBFontFamilies);
        box->setText(QString::fromUtf8(ClassBoxEntries[i].Caption));
        box->setGeometry(Scaled(32, 21 + int32_t(i) * 17, 290, 18));
        // clicked, unlike toggled, is not emitted by setChecked, so SetFamilyChecks can set the
        // boxes without refilling the list seven times.
        QObject::connect(box, &QCheckBox::clicked, this, [this, cls] { ClassBoxClick(cls); });
        // Indexed by class value, not by row; SetFamilyChecks and ClassBox rely on that.
        FClassBoxes[cls] = box;
    }

    FCharListBox1 = new TCharListBox(this);
    FCharListBox1->move(ScaleDpi(6), ScaleDpi(152));
    // Closes like the insert button; DoExecute still checks the selected code afterwards.
    FCharListBox1->OnDblClick = [this](QObject*) { done(mrDlgOk); };

    FBtnHelp = new TImgButton(this);
    FBtnHelp->SetKind(bkHelp);
    FBtnHelp->SetCaption(QStringLiteral("Hilfe"));
    FBtnHelp->setGeometry(Scaled(12, 362, 110, 30));
    FBtnInsert = new TImgButton(this);
    FBtnInsert->SetKind(bkOK);
    FBtnInsert->SetCaption(QStringLiteral("Einfügen"));
    FBtnInsert->SetDefault(true);
    FBtnInsert->ModalResult = mrDlgOk;
    FBtnInsert->setToolTip(
        QStringLiteral("Fügt das ausgewählte Zeichen\nin den Text ein und schließ das Fenster"));
    FBtnInsert->setGeometry(Scaled(424, 362, 120, 30));
    QObject::connect(FBtnInsert, &QPushButton::clicked, this, [this] { done(mrDlgOk); });
    FBtnClose = new TImgButton(this);
    FBtnClose->SetKind(bkCancel);
    FBtnClose->SetCaption(QStringLiteral("Abbrechen"));
    FBtnClose->Cancel = true;
    FBtnClose->ModalResult = mrDlgCancel;
    FBtnClose->setToolTip(QStringLiteral("Schließt das Dialog-Fenster"));
    FBtnClose->setGeometry(Scaled(550, 362, 120, 30));
    QObject::connect(FBtnClose, &QPushButton::clicked, this, [this] { done(mrDlgCancel); });

    FDlgFontChanged->Title = QStringLiteral("Schriftart geändert ...");
    FDlgFontChanged->DialogType = mtConfirmation;
    FDlgFontChanged->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    FDlgFontChanged->SetBtnDefault(2);
    // The two %s take the names that Execute passes: the caller's font first, then the dialog's.
    FDlgFontChanged->Info = {QStringLiteral("Die ursprüngliche Schriftart \"%s\""),
                             QStringLiteral("wurde zu \"%s\" geändert."), QString(),
                             QStringLiteral("Soll ebenfalls die geänderte Schriftart"),
                             QStringLiteral("übernommen werden?")};
}

TDlgSonderzeichen::~TDlgSonderzeichen()
{
    // Keeps Instance from returning a dangling pointer when the form is deleted by something other
    // than the post routine.
    if (SonderzeichenDialog == this)
        SonderzeichenDialog = nullptr;
}

QChar TDlgSonderzeichen::SelectedChar() const
{
    // The grid holds a code; which character it stands for depends on the symbol flag, so that
    // flag has to match the current font.
    return TCharListBox::CodeToChar(FCharListBox1->SelChar(), FCharListBox1->SymbolFont());
}

int32_t TDlgSonderzeichen::Execute(QString& Fontname, QChar& Ch, bool Symbole, bool CanFontChange)
{
    TDlgSonderzeichen* dlg = Instance();
    if (dlg->DoExecute(Fontname, Symbole, CanFontChange) != mrDlgOk)
        return mrDlgCancel;
    Ch = dlg->SelectedChar();
    // The font can differ without the user touching the list: with Symbole set, a caller's "Arial"
    // may have been replaced by a symbol font in DoExecute. The question below is then asked as
    // well.
    if (dlg->FFontname == Fontname)
        return mrDlgOk;
    // Declining still delivers the character; Fontname just stays as the caller gave it.
    if (dlg->FDlgFontChanged->ExecuteParams(QStringList{Fontname, dlg->FFontname}) != mrDlgYes)
        return mrDlgOk;
    Fontname = dlg->FFontname;
    return mrDlgYes;
}

int32_t TDlgSonderzeichen::Execute(TCharRichEditTarget* RichEdit, bool Symbole)
{
    TDlgSonderzeichen* dlg = Instance();
    if (dlg->DoExecute(RichEdit->SelFontName(), Symbole, true) != mrDlgOk)
        return mrDlgCancel;
    // The fragment from RtfOfCode has an empty font table and names no font, so the font is set on
    // the selection before the text goes in. The raw code is passed here, not SelectedChar,
    // because the RTF escape works on byte values.
    RichEdit->SetSelFontName(dlg->FFontname);
    RichEdit->SetSelText(RtfOfCode(dlg->FCharListBox1->SelChar()));
    return mrDlgOk;
}

int32_t TDlgSonderzeichen::Execute(TCharFormTextTarget* TextEdit, bool Symbole)
{
    TDlgSonderzeichen* dlg = Instance();
    if (dlg->DoExecute(TextEdit->AktFontname(), Symbole, true) != mrDlgOk)
        return mrDlgCancel;
    // Here the character is passed as Unicode together with its font, so no separate font step is
    // needed.
    TextEdit->InsertChar(dlg->SelectedChar(), dlg->FFontname);
    return mrDlgOk;
}

// Tries the candidates in order of preference and requires the symbol class for each: a given
// "Arial" of another class leads on to "Wingdings", and failing that to the first match in the
// database's order.
QString SymbolDialogFont(const TFontDatabase& Database, const QString& Given)
{
    if (Database.FontClass(Given) == fcSymbol)
        return Given;
    const QString wingdings = QStringLiteral("Wingdings");
    if (Database.FontClass(wingdings) == fcSymbol)
        return wingdings;
    for (const QString& name : Database.Families())
        if (Database.FontClass(name) == fcSymbol)
            return name;
    return QString();
}

int32_t TDlgSonderzeichen::DoExecute(const QString& Fontname, bool Symbole, bool CanFontChange)
{
    const TFontDatabase& db = FontDatabase();
    QString font = Fontname;
    if (Symbole) {
        setWindowTitle(QStringLiteral("Symbol einfügen:"));
        // without any symbol font the text's own font shows its characters
        if (const QString symbol = SymbolDialogFont(db, Fontname); !symbol.isEmpty())
            font = symbol;
        // In symbol mode the filter is fixed to one class, so the class controls are disabled
        // whatever CanFontChange says.
        FFontFamilies = FontClassBit(fcSymbol);
        FGBFontFamilies->setEnabled(false);
        FBtnAllFamilies->setEnabled(false);
        FHelpContext = HelpCtx::Symbol;
    } else {
        setWindowTitle(QStringLiteral("Sonderzeichen einfügen:"));
        // Starts with just the class of the current font ticked; more can be added through the
        // boxes if the font may change.
        FFontFamilies = FontClassBit(db.FontClass(font));
        FGBFontFamilies->setEnabled(CanFontChange);
        FBtnAllFamilies->setEnabled(CanFontChange);
        FHelpContext = HelpCtx::Sonderzeichen;
    }
    setProperty("HelpContext", FHelpContext);
    FCBFontname->setEnabled(CanFontChange);

    SetFamilyChecks();
    // Has to precede RefillFontList, which reads FFontname to fill the list and select the entry.
    FFontname = font;
    RefillFontList();
    SetFontname(font);
    // symbol codes only for a font that has them: a missing one would leave every cell empty
    FCharListBox1->SetSymbolFont(db.FontClass(font) == fcSymbol);

    // Centres the form on the active window: around a centre of (960, 540), a form of 676 by 399
    // moves to (622, 341). With no active window it is not moved.
    if (QWidget* main = QApplication::activeWindow(); main && main != this) {
        const QRect g = main->frameGeometry();
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
    // Closing only hides the form, so the callers can still read its font and selection after this
    // returns.
    const int32_t result = exec();
    // without a chosen character nothing can be inserted
    if (result != mrDlgOk || FCharListBox1->SelChar() < 32 || FCharListBox1->SelChar() > 255)
        return mrDlgCancel;
    return mrDlgOk;
}

// Leaves the grid's symbol flag alone; both callers set it right afterwards from the font's class.
void TDlgSonderzeichen::SetFontname(const QString& Value)
{
    FFontname = Value;
    FCharListBox1->SetFontname(Value);
}

void TDlgSonderzeichen::SetFamilyChecks()
{
    for (int32_t c = fcDontCare; c <= fcSymbol; ++c)
        FClassBoxes[size_t(c)]->setChecked(FFontFamilies & FontClassBit(TFontClass(c)));
}

void TDlgSonderzeichen::RefillFontList()
{
    // Filling and selecting may report a change of the combo box; the flag makes CBFontnameChange
    // ignore it, so the grid keeps its font while the list is rebuilt.
    FFilling = true;
    FillFontList(&FCBFontname->Items(), FFontFamilies, FFontname);
    SelectFontListName(FCBFontname, FFontname);
    FFilling = false;
}

// The box already has its new state when clicked arrives. Just the bit of this class is set or
// cleared, the others stay as they are.
void TDlgSonderzeichen::ClassBoxClick(TFontClass Class)
{
    if (FClassBoxes[Class]->isChecked())
        FFontFamilies |= FontClassBit(Class);
    else
        FFontFamilies &= TFontClasses(~FontClassBit(Class));
    RefillFontList();
}

// Replaces the filter instead of adding to it, so a ticked "Ohne Angabe" gets unticked.
void TDlgSonderzeichen::BtnAllFamiliesClick()
{
    FFontFamilies = NamedClasses;
    SetFamilyChecks();
    RefillFontList();
}

void TDlgSonderzeichen::CBFontnameChange()
{
    if (FFilling)
        return;
    const QString name = FCBFontname->Text();
    SetFontname(name);
    FCharListBox1->SetSymbolFont(FontDatabase().FontClass(name) == fcSymbol);
}

void TDlgSonderzeichen::CBFontnameDrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState)
{
    const QRect item(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    // The text area leaves 22 units free on the left and 24 - 22 = 2 on the right, and reaches one
    // pixel beyond the item at top and bottom.
    const QRect text(item.left() + ScaleDpi(22), item.top() - 1, item.width() - ScaleDpi(24),
                     item.height() + 2);
    DrawFontListItem(FCBFontname, Index, item, text, -2);
}
