/*
 * Builds the eight-page property dialog of a shape field, which combines an outline with text
 * inside it. LoadFrames fills the frames from the field. Edits return by three routes: Changed
 * reports them, Relayout first drops the laid-out text, and EnableStrip only switches on the
 * buttons. When the dialog closes, done collects typing still pending, and ExecuteDone resets the
 * field if needed and detaches two frames from it.
 */
#include "fields/ui/FeldShapeDlg.h"

#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "document/LayoutBereich.h"
#include "fields/FeldShape.h"
#include "fields/ui/Frame_ObjShape.h"
#include "foundation/HelpContexts.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_Schrift.h"
#include "properties/Frame_SchriftEffekte.h"
#include "properties/Frame_Text.h"
#include "properties/Frame_TextInfos.h"
#include "properties/TextDlgWiring.h"
#include "text/TextInfo.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

namespace {

const QString ShapeTextPrompt =
    QStringLiteral("Geben Sie hier den Text ein,\rder innerhalb des Shapes erscheinen soll.");

// Counts UTF-16 units above code 32, which leaves out blanks, tabs and line breaks, and returns at
// least 4. "Hello World" gives 10, "Ab c" has 3 and gives 4, as does an empty text. A character
// outside the basic plane counts twice.
int32_t ShapeCharCount(const QString& Text)
{
    int32_t count = 0;
    for (const QChar ch : Text)
        if (ch.unicode() > 32)
            ++count;
    return std::max(count, 4);
}

} // namespace

TDlgFeldShape::TDlgFeldShape(QWidget* AParent)
    : TFeldDlgBasis(std::make_unique<TFeldShape>(), AParent)
{
    setObjectName(QStringLiteral("DlgFeldShape"));
    setWindowTitle(QStringLiteral("Eigenschaften des Shapes:"));
    FormHelpContext = HelpCtx::RahmenFuellung;

    FraObjShape = new TFraObjShape();
    auto* textSchrift = new QWidget();
    auto* column = new QVBoxLayout(textSchrift);
    column->setContentsMargins(0, 0, 0, 0);
    FraText = new TFraText(textSchrift);
    FraSchrift = new TFraSchrift(textSchrift);
    column->addWidget(FraText);
    column->addWidget(FraSchrift);
    // The container does not take its size from the frames before the layout runs, so it is set by
    // hand: the wider width and the sum of the heights. Frames of 400 x 100 and 450 x 200 give 450
    // x 300.
    textSchrift->resize(std::max(FraText->width(), FraSchrift->width()), FraText->height() + FraSchrift->height());
    FraTextInfos = new TFraTextInfos();
    FraSchriftEffekte = new TFraSchriftEffekte();
    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    AddPage(QStringLiteral("Äußere Form"), 16, HelpCtx::ShapeForm, FraObjShape);
    AddPage(QStringLiteral("Text + Schrift"), 270, HelpCtx::ShapeText, textSchrift);
    AddPage(QStringLiteral("Textformatierung"), 273, HelpCtx::Textformatierung, FraTextInfos);
    AddPage(QStringLiteral("Schrifteffekte"), 271, HelpCtx::Schrifteffekte, FraSchriftEffekte);
    AddPage(QStringLiteral("Rahmen + Füllung"), 269, HelpCtx::RahmenFuellung, FraRahmenFuellung);
    AddPage(QStringLiteral("Formschatten"), 274, HelpCtx::Objektschatten, FraSchatten);
    AddPage(QStringLiteral("Lage + Größe des Shapes"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);
    FraText->MmText()->SetPrompt(ShapeTextPrompt);

    const auto enableStrip = [this](QObject*) { EnableStrip(this); };
    const auto refresh = [this](QObject*) {
        if (!FChanging)
            Changed();
    };
    FraObjShape->OnShapeChanged = refresh;
    FraText->OnChange = refresh;
    // The choice of the parent font is stored before Relayout, so that the text is laid out again
    // with the right font.
    FraSchrift->OnChange = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        Feld()->SetUseParentFont(FraSchrift->AktUseParentFont());
        Relayout();
    };
    FraSchrift->OnChangeInput = enableStrip;
    FraSchriftEffekte->OnChange = [this](QObject*) { Relayout(); };
    FraSchriftEffekte->OnChangeInput = enableStrip;
    // Asked for on demand, so the count follows the current text; without a field it is the
    // minimum of 4.
    FraSchriftEffekte->OnGetCharCount = [this](QObject*) { return ShapeCharCount(Feld() ? Feld()->Text() : QString()); };
    // Does the work of Relayout, but also carries the field's horizontal alignment over to the
    // text input before the change is reported.
    FraTextInfos->OnChange = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        Feld()->ResetTextChars();
        FraText->MmText()->SetAlignment(Feld()->TextInfo()->AktHorzAlignment());
        Changed();
    };
    FraTextInfos->OnChangeInput = enableStrip;
    FraRahmenFuellung->OnChangeFuellung = refresh;
    // A changed frame affects the outline as well as the text in it, so the paths are reset before
    // Relayout resets the characters.
    FraRahmenFuellung->OnChangeRahmen = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        Feld()->ResetPaths();
        Relayout();
    };
    FraRahmenFuellung->OnChangeDrehen = refresh;
    FraSchatten->OnChange = refresh;
    // The distance goes through Relayout, while the other position changes wired below only call
    // Changed.
    FraLageGroesse->OnAbstandChanged = [this](QObject*, float Value) {
        if (FChanging || !Feld())
            return;
        Feld()->SetAbstand(Value);
        Relayout();
    };
    WirePositionFrame(this, FraLageGroesse, [this] { Changed(); });
    FraEinrastpunkt->OnChanged = enableStrip;
    FormCreate();
}

TDlgFeldShape::~TDlgFeldShape() = default;

TFeldShape* TDlgFeldShape::Feld() const
{
    return static_cast<TFeldShape*>(FOrgFeld);
}

// For edits that alter how the text is set. The characters are dropped before Changed, which could
// otherwise draw the old layout. Does nothing while FChanging is set or without a field.
void TDlgFeldShape::Relayout()
{
    if (FChanging || !Feld())
        return;
    Feld()->ResetTextChars();
    Changed();
}

void TDlgFeldShape::LoadFrames()
{
    TFeldShape* feld = Feld();
    if (!feld)
        return;
    FraObjShape->SetInfos(feld);
    FraText->SetInfos(feld, FraSchrift, FraTextInfos, ShapeTextPrompt);
    // Field and text go to the four text frames together. The mask joins one bit for each of four
    // orientations.
    LoadTextFrames({FraSchrift, FraSchriftEffekte, FraTextInfos, FraLageGroesse}, feld, feld->Text(),
                   QStringLiteral("Objektschrift auswählen:"),
                   TextRichtungBit(trKreisfoermig) | TextRichtungBit(trGeschwungen) | TextRichtungBit(trFormFuellung) |
                       TextRichtungBit(trDeformiert),
                   feld->Text());
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(feld->Schatten());
    FraEinrastpunkt->SetFeld(feld);
    FraLageGroesse->SetFeld(feld, QString());
}

void TDlgFeldShape::done(int r)
{
    // Typing the timer has not reported yet belongs to what the dialog closes with.
    FraText->FlushPendingChange();
    TFeldDlgBasis::done(r);
}

// The parameter hides the method Feld() and must not be null when Confirmed is false. Without a
// confirmation the paths and characters still stem from the discarded edits, so they are reset to
// be built from the field's present values.
void TDlgFeldShape::ExecuteDone(TFeldBasis* Feld, bool Confirmed)
{
    if (!Confirmed) {
        Feld->ResetPaths();
        Feld->ResetTextChars();
    }
    // Done after either result, so that these two frames no longer refer to the field once the run
    // is over. The prompt is passed again and stays as it was.
    FraText->SetInfos(nullptr, nullptr, nullptr, ShapeTextPrompt);
    FraObjShape->SetInfos(nullptr);
}

template class TFieldDlgKind<TDlgFeldShape, TFeldShape>;
