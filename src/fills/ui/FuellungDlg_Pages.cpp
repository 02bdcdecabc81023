// The rows of the fill editor's pages: their controls, loading and writing, and the routines the
// pages share.
#include "fills/ui/FuellungDlg.h"
#include "fills/ui/FuellungDlg_Pages.h"

#include "controls/ColorCtrls.h"
#include "controls/DrawGrid.h"
#include "controls/MyTabCtrls.h"
#include "fills/BlendFill_DC.h"
#include "fills/PatternFills.h"
#include "fills/PatternFlower.h"
#include "fills/PatternKonfetti.h"
#include "fills/PatternQuadrate.h"
#include "fills/PatternRauten.h"
#include "fills/PatternRays.h"
#include "fills/PatternShapes.h"
#include "fills/PatternTexture.h"
#include "fills/PatternTiles.h"
#include "fills/PatternVichy.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/ExpandBox.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/PatternFillFrm.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/Colors.h"
#include "graphics/LineStyleBox.h"
#include "graphics/ui/LineStyleBox_Box.h"
#include "platform/win/Canvas.h"
#include "shapes/GdiPExtThumbnails.h"
#include "controls/BitmapGrid.h"
#include "foundation/StringList.h"
#include "graphics/GPColors.h"
#include "graphics/GdiPStuff.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "shapes/GdiPExtDraw.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <cmath>
#include <type_traits>

namespace FuellungDlgPages {

// Turns a stored parameter into the number its input shows. Worked values: scMm 125 gives 12.5,
// scDiameter 50 gives 10, scPercent 0.25 gives 25, scCentre 0.75 gives 25 and 0.5 gives 0. LoadRow
// applies it, and StoreValue has to stay its inverse, or a value would drift each time it is shown
// and written back.
double ShowValue(TRowScale Scale, double P)
{
    switch (Scale) {
    case scMm:
        return P / 10;
    case scDiameter:
        return P * 0.2;
    case scPercent:
        return P * 100;
    case scCentre:
        return (P - 0.5) * 100;
    case scRound:
        return std::nearbyint(P);
    default:
        return P;
    }
}

// Reverses ShowValue for what is typed: 12.5 with scMm is stored as 125, 25 with scCentre as 0.75.
// scRound has no case because rounding can't be undone, so the shown number is stored unchanged.
double StoreValue(TRowScale Scale, double V)
{
    switch (Scale) {
    case scMm:
        return V * 10;
    case scDiameter:
        return V / 0.2;
    case scPercent:
        return V / 100;
    case scCentre:
        return V / 100 + 0.5;
    default:
        return V;
    }
}

void DrawBlendListItem(QPainter* DC, const TRect& Rect, int32_t Style)
{
    // Clears the whole item with the painter's current brush colour first, so the margin left
    // around Inner shows that colour. Style 0 stands for no blend and gets a plain grey field;
    // other values are cast straight to TBlendFillType.
    DC->fillRect(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), DC->brush().color());
    const TRect Inner{Rect.Left + 2, Rect.Top + 1, Rect.Right - 2, Rect.Bottom - 1};
    if (Style == 0)
        DC->fillRect(QRect(Inner.Left, Inner.Top, Inner.Width(), Inner.Height()), QColor(0x80, 0x80, 0x80));
    else
        FillBlendDC(DC, Inner, Inner, clWhite, clBlack, TBlendFillType(Style), 22, 2);
}

// Accepts null, so callers can pass the result of a lookup by name without testing it. Panels
// derived from TCustomPelPanel are switched through their own SetEnabled, other widgets through
// Qt's.
void EnableControl(QWidget* W, bool Value)
{
    if (!W)
        return;
    if (auto* P = dynamic_cast<TCustomPelPanel*>(W))
        P->SetEnabled(Value);
    else
        W->setEnabled(Value);
}

} // namespace FuellungDlgPages

using namespace FuellungDlgPages;

TPage* TFuellungDlgBuilder::NewPage(TMyTabSheet* Sheet)
{
    // Pages are held by unique_ptr, so a page keeps its address while FPages grows. The handlers
    // made in Add and AngleButtons capture that raw pointer and depend on it.
    D.FPages.push_back(std::make_unique<TPage>());
    FPage = D.FPages.back().get();
    FPage->Sheet = Sheet;
    auto* Box = new QScrollArea(Sheet);
    Box->setFrameShape(QFrame::NoFrame);
    Box->setWidgetResizable(true);
    auto* Content = new QWidget();
    Box->setWidget(Content);
    auto* L = new QVBoxLayout(Sheet);
    L->setContentsMargins(0, 0, 0, 0);
    L->addWidget(Box);
    FPage->Content = Content;
    // From here on, new controls go into this page's scrolled content and new rows into this page,
    // until the next NewPage or Group call moves the target.
    FParent = Content;
    return FPage;
}

// Makes the tab and enters it in FControls, but leaves FParent and FPage alone. NewPage has to be
// called with the sheet before rows can be added to it.
TMyTabSheet* TFuellungDlgBuilder::Sheet(TMyPageControl* PC, const QString& Caption, int32_t Help, const char* Name)
{
    auto* S = new TMyTabSheet(PC);
    S->SetCaption(Caption);
    S->HelpContext = Help;
    S->setObjectName(QString::fromLatin1(Name));
    D.FControls[S->objectName()] = S;
    return S;
}

TMyPageControl* TFuellungDlgBuilder::PageControl(const char* Name, int32_t Width, int32_t Height)
{
    auto* PC = new TMyPageControl(FParent);
    Register(PC, Name, Width, Height);
    return PC;
}

// Opens a nested container: what is added afterwards lands inside it. The earlier parent is not
// remembered here, so a caller that wants to go on outside the group has to keep it.
QWidget* TFuellungDlgBuilder::Group(const char* Name, const QString& Caption)
{
    QWidget* G;
    if (Caption.isEmpty()) {
        G = new TPelPanel(FParent);
    } else {
        auto* B = new TPelGroupBox(FParent);
        B->setTitle(Caption);
        G = B;
    }
    // Must run before FParent changes, because Register places the widget in the current parent.
    // The other way round, the group would be put into its own layout.
    Register(G, Name, 0, 0);
    FParent = G;
    return G;
}

// Unlike Group, this doesn't move FParent, so the next row still goes beside the box and not into
// it. The inner widget belongs to the scroll area.
QScrollArea* TFuellungDlgBuilder::ScrollBox(const char* Name, int32_t Height)
{
    auto* S = new QScrollArea(FParent);
    S->setWidget(new QWidget());
    Register(S, Name, 0, Height);
    return S;
}

// Enters a widget in FControls by name without placing it in a layout, for widgets positioned some
// other way. A second widget with the same name replaces the first in the lookup.
void TFuellungDlgBuilder::Know(QWidget* Made, const char* Name)
{
    Made->setObjectName(QString::fromLatin1(Name));
    D.FControls[Made->objectName()] = Made;
}

void TFuellungDlgBuilder::Register(QWidget* Made, const char* Name, int32_t MinWidth, int32_t MinHeight)
{
    Made->setObjectName(QString::fromLatin1(Name));
    // Sizes are given unscaled and go through ScaleDpi here. Zero sets no minimum in that
    // direction.
    Made->setMinimumSize(ScaleDpi(MinWidth), ScaleDpi(MinHeight));
    Place(Made, true);
    D.FControls[Made->objectName()] = Made;
}

// Adds a line of buttons that each put a fixed value into the float row called RowName. Values are
// in shown units, as they go into the input and pass through StoreValue later. Captions and Names
// may be shorter than Values: a missing caption stays empty, and a missing name is built from the
// row, so index 2 of row FIAngle becomes FIAngleBtn2.
void TFuellungDlgBuilder::AngleButtons(const char* RowName, const std::vector<double>& Values,
                                       const QStringList& Captions, const QStringList& Names)
{
    auto* Host = new QWidget(FParent);
    auto* L = new QHBoxLayout(Host);
    L->setContentsMargins(0, 0, 0, 0);
    TDlgFuellung* Dlg = &D;
    TPage* Page = FPage;
    const QString Row = QString::fromLatin1(RowName);
    for (size_t I = 0; I < Values.size(); ++I) {
        auto* B = new TImgButton(Host);
        B->SetCaption(int32_t(I) < Captions.size() ? Captions[int32_t(I)] : QString());
        B->setObjectName(int32_t(I) < Names.size() ? Names[int32_t(I)] : Row + QStringLiteral("Btn%1").arg(I));
        B->setMinimumWidth(ScaleDpi(40));
        L->addWidget(B);
        D.FControls[B->objectName()] = B;
        // The value is captured by copy because Values belongs to the caller and may be gone by
        // the time of the click. The row is looked up by name only then, so the buttons can be
        // made before or after it.
        QObject::connect(B, &QPushButton::clicked, B, [Dlg, Page, Row, V = Values[I]] {
            for (TRow& R : Page->Rows)
                if (R.Name == Row) {
                    if (auto* F = dynamic_cast<TFloatInput*>(R.Control))
                        F->SetValue(V);
                    // Called explicitly so that the write happens whether or not SetValue reports
                    // a change. RowChanged reads the number back from the input, so any limit the
                    // input applies counts.
                    Dlg->RowChanged(*Page, R);
                }
        });
    }
    Place(Host, true);
}

// Returns the grid of W, creating it on first use. Since a Qt widget holds a single layout, W must
// not already have one of another type. Framed containers get a larger top margin to keep the
// first row clear of the title.
QGridLayout* TFuellungDlgBuilder::LayoutOf(QWidget* W)
{
    auto* L = dynamic_cast<QGridLayout*>(W->layout());
    if (!L) {
        L = new QGridLayout(W);
        const bool Framed = dynamic_cast<TPelGroupBox*>(W) || dynamic_cast<TPelCheckPanel*>(W);
        L->setContentsMargins(ScaleDpi(6), ScaleDpi(Framed ? 22 : 6), ScaleDpi(6), ScaleDpi(4));
        L->setHorizontalSpacing(ScaleDpi(6));
        L->setVerticalSpacing(ScaleDpi(3));
        L->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    }
    return L;
}

// Fills the parent in blocks of ten rows, each block two grid columns wide: label left, control
// right. The twelfth control has N = 11 and so lands in row 1, with its label in column 2 and
// itself in column 3. A control with Full set and no label spans both columns.
void TFuellungDlgBuilder::Place(QWidget* Control, bool Full, QLabel* Label)
{
    QGridLayout* L = LayoutOf(FParent);
    // The count is kept per parent and starts at zero for a new one, so each group has its own
    // numbering. A spanning control uses up one position like any other.
    int32_t& N = FCount[FParent];
    const int32_t R = N % 10, C = (N / 10) * 2;
    ++N;
    if (Full && !Label) {
        L->addWidget(Control, R, C, 1, 2);
        return;
    }
    if (Label)
        L->addWidget(Label, R, C);
    L->addWidget(Control, R, C + 1);
}

namespace {

// Sets the button at index Pressed and clears the rest. With -1 no index matches, which is how
// LoadRow shows a stored value that has no button.
void FuellungDlgChoose(const std::vector<QWidget*>& Buttons, int32_t Pressed)
{
    for (size_t I = 0; I < Buttons.size(); ++I)
        if (auto* B = dynamic_cast<TImgSpeedBtn*>(Buttons[I]))
            B->SetDown(int32_t(I) == Pressed);
        else if (auto* R = dynamic_cast<QRadioButton*>(Buttons[I]))
            R->setChecked(int32_t(I) == Pressed);
}

} // namespace

// Builds the control for one row, wires its handlers, places it and moves the row into the current
// page. Needs FPage and FParent to be set. The returned reference lets the caller adjust the
// stored row, but should not be kept across further Add calls, since rows may move while the page
// is being built.
TRow& TFuellungDlgBuilder::Add(TRow R)
{
    R.Parent = FParent;
    QWidget* C = nullptr;
    QLabel* Label = nullptr;
    const auto Labelled = [&] {
        if (!R.Caption.isEmpty())
            Label = new QLabel(R.Caption, FParent);
    };
    TRow* Stored = nullptr;
    TPage* Page = FPage;
    // The handler: the row as stored (its address is stable once the page is built).
    TDlgFuellung* Dlg = &D;
    // Captures the page and the row's name instead of a row address, because R is only a local
    // copy that is moved into the page at the end. Names must therefore be unique within a page:
    // two rows sharing one would both be written.
    const auto Changed = [Dlg, Page, Name = R.Name] {
        for (TRow& Row : Page->Rows)
            if (Row.Name == Name)
                Dlg->RowChanged(*Page, Row);
    };
    switch (R.Kind) {
    case rkFloat: {
        auto* I = new TFloatInput(FParent);
        // Min, Max and Step are in shown units, since the input holds what ShowValue returned. A
        // percent row stored as 0 to 1 needs limits of 0 and 100.
        I->SetMin(R.Min);
        I->SetMax(R.Max);
        I->SetIncrement(R.Step);
        I->SetPrecision(TPrecision(R.Decimals));
        I->SetAutoRange(R.AutoRange);
        I->setMinimumSize(ScaleDpi(80), ScaleDpi(22));
        I->OnChangeValue = [Changed](QObject*) { Changed(); };
        C = I;
        Labelled();
        break;
    }
    case rkInt: {
        auto* I = new TIntInput(FParent);
        // Limits and step are cut to whole numbers, so a Max of 12.7 becomes 12.
        I->SetMin(int32_t(R.Min));
        I->SetMax(int32_t(R.Max));
        I->SetIncrement(int32_t(R.Step));
        I->setMinimumSize(ScaleDpi(80), ScaleDpi(22));
        I->OnChangeValue = [Changed](QObject*) { Changed(); };
        C = I;
        Labelled();
        break;
    }
    case rkCheck: {
        auto* B = new TMyCheckBox(FParent);
        B->setText(R.Caption);
        // Uses clicked, which Qt emits for user action but not for setChecked, so loading the row
        // doesn't come back as a change.
        QObject::connect(B, &QCheckBox::clicked, B, [Changed] { Changed(); });
        C = B;
        break;
    }
    case rkPanel: {
        auto* P = new TPelCheckPanel(FParent);
        P->SetCaption(R.Caption);
        P->OnChecked = [Changed](QObject*) { Changed(); };
        C = P;
        break;
    }
    case rkColor: {
        auto* B = new TPelColorBox(FParent);
        B->setMinimumSize(ScaleDpi(90), ScaleDpi(24));
        B->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Done) { Done = RequestColor(Color, Alpha); };
        B->OnChanged = [Changed](QObject*) { Changed(); };
        C = B;
        Labelled();
        break;
    }
    case rkCombo: {
        auto* B = new TDataComboBox(FParent);
        const bool Blend = R.Items.isEmpty();
        if (Blend) {
            R.Values = BlendListValues();
            B->SetStyle(csOwnerDrawFixed);
            // The object pointer carries the style number itself, not an address, so it must never
            // be dereferenced or freed. OnDrawItem casts it back; the text is only a filler, as
            // the item is drawn by hand.
            for (int32_t V : R.Values)
                B->Items().AddObject(QStringLiteral("X"), reinterpret_cast<void*>(intptr_t(V)));
            B->OnDrawItem = [B](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState) {
                TCanvas* Canvas = B->Canvas();
                if (!Canvas || Index < 0)
                    return;
                DrawBlendListItem(Canvas->Handle(), Rect, int32_t(intptr_t(B->Items().Objects(Index))));
            };
        } else {
            // Here the stored value is the item's position: the third item stores 2. Positions are
            // appended, so R.Values has to be empty on entry.
            for (int32_t I = 0; I < R.Items.size(); ++I) {
                B->Items().AddObject(R.Items[I], reinterpret_cast<void*>(intptr_t(I)));
                R.Values.push_back(I);
            }
        }
        B->setMinimumWidth(ScaleDpi(140));
        B->OnChange = [Changed](QObject*) { Changed(); };
        C = B;
        Labelled();
        break;
    }
    case rkChoice: {
        auto* Host = new QWidget(FParent);
        auto* L = new QHBoxLayout(Host);
        L->setContentsMargins(0, 0, 0, 0);
        // A choice row carries several controls, so its Name is a comma-separated list with one
        // button per part. A list starting with RB gives radio buttons, any other gives speed
        // buttons. R.Values needs an entry for each name, as a press uses the button's index to
        // fetch its value.
        const QStringList Names = R.Name.split(QLatin1Char(','));
        const bool Radio = R.Name.startsWith(QLatin1String("RB"));
        for (int32_t I = 0; I < Names.size(); ++I) {
            const int32_t Index = I;
            // Choice rows write from here because RowChanged has no case for them. The order
            // matches RowChanged: set the value, then After, OnWrite and the follow-up. The row is
            // compared by its full comma-separated name.
            const auto Pressed = [Dlg, Page, Name = R.Name, Index] {
                if (Page->Ready && !Page->Ready())
                    return;
                for (TRow& Row : Page->Rows)
                    if (Row.Name == Name) {
                        FuellungDlgChoose(Row.Buttons, Index);
                        Row.Set(Row.Values[size_t(Index)]);
                        if (Row.After)
                            Row.After();
                        if (Row.OnWrite)
                            Row.OnWrite();
                        Dlg->RowFollowUp(*Page, Row);
                    }
            };
            QWidget* W;
            if (Radio) {
                auto* B = new TMyRadioButton(Host);
                B->setText(I < R.Items.size() ? R.Items[I] : QString());
                QObject::connect(B, &QRadioButton::clicked, B, Pressed);
                W = B;
            } else {
                auto* B = new TImgSpeedBtn(Host);
                B->SetCaption(I < R.Items.size() ? R.Items[I] : QString());
                B->SetGroupIndex(1);
                // a stored value without a button presses none
                B->SetAllowAllUp(true);
                B->setMinimumSize(ScaleDpi(44), ScaleDpi(24));
                B->OnBtnDown = [Pressed](TCustomSpeedBtn*, bool Clicked) {
                    // Calls that report a button coming up are ignored; otherwise releasing one
                    // button would write its value over the newly chosen one.
                    if (Clicked)
                        Pressed();
                };
                W = B;
            }
            W->setObjectName(Names[I]);
            L->addWidget(W);
            // Each button is reachable by its own name, while the host widget gets none. That is
            // why the naming steps after the switch leave choice rows out.
            D.FControls[Names[I]] = W;
            R.Buttons.push_back(W);
        }
        C = Host;
        Labelled();
        break;
    }
    case rkLine: {
        auto* B = new TLineStyleBox(FParent);
        B->setMinimumSize(ScaleDpi(180), ScaleDpi(26));
        B->OnChanged = [Changed](QObject*) { Changed(); };
        B->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Done) { Done = RequestColor(Color, Alpha); };
        C = B;
        Labelled();
        break;
    }
    case rkBox: {
        auto* B = new TExpandBox(FParent);
        B->setMinimumSize(ScaleDpi(150), ScaleDpi(26));
        // The fill is fetched at every paint, so the box shows the object in use at that moment
        // even if it was exchanged. A null fill leaves the inside undrawn.
        B->OnDraw = [Fill = R.Fill](QWidget*, TCanvas* Canvas, const TRect& Rect) {
            if (TPatternFill* F = Fill ? Fill() : nullptr)
                F->DrawInfoBox(Canvas, Rect);
        };
        B->OnOpen = [Dlg, Page, Name = R.Name](QWidget*) {
            for (TRow& Row : Page->Rows)
                if (Row.Name == Name)
                    Dlg->OpenFillBox(*Page, Row);
        };
        C = B;
        Labelled();
        break;
    }
    }
    if (R.Kind != rkChoice)
        C->setObjectName(R.Name);
    R.Control = C;
    R.Label = Label;
    if (R.Kind != rkChoice)
        D.FControls[R.Name] = C;
    // The label's key swaps the two-letter prefix for Lb: FIRaysRayWidth gets LbRaysRayWidth, the
    // name UpdateRaysWidth looks up. Row names therefore need a prefix of exactly two characters.
    if (Label)
        D.FControls[QStringLiteral("Lb") + R.Name.mid(2)] = Label;
    Place(C, !Label, Label);
    // R is emptied by the move, so everything that uses its name or label has to come before this.
    FPage->Rows.push_back(std::move(R));
    Stored = &FPage->Rows.back();
    return *Stored;
}

// ---------------------------------------------------------------- rows: loading and writing

void TDlgFuellung::LoadRow(TRow& R)
{
    // Line and box rows have no Get, as they work through Line and Fill. Other rows without Get
    // are left as they are.
    if (!R.Get && R.Kind != rkLine && R.Kind != rkBox)
        return;
    // While this is set, RowChanged returns at once, so a control that reports the value being
    // loaded doesn't write it back. Otherwise a stored 12.4 shown with scRound as 12 would be
    // overwritten by 12.
    FLoadingRow = true;
    struct TReset
    {
        // The destructor clears the flag on every way out, exceptions included. It lives to the
        // end of the function, so R.After also runs under the guard.
        bool& Flag;
        ~TReset() { Flag = false; }
    } Reset{FLoadingRow};
    switch (R.Kind) {
    case rkFloat:
        static_cast<TFloatInput*>(R.Control)->SetValue(ShowValue(R.Scale, R.Get()));
        break;
    case rkInt:
        static_cast<TIntInput*>(R.Control)->SetValue(int32_t(std::nearbyint(ShowValue(R.Scale, R.Get()))));
        break;
    case rkCheck:
        static_cast<TMyCheckBox*>(R.Control)->setChecked(R.Get() != 0);
        break;
    case rkPanel:
        static_cast<TPelCheckPanel*>(R.Control)->SetChecked(R.Get() != 0);
        break;
    case rkColor:
        static_cast<TPelColorBox*>(R.Control)->SetGPColor(ARGB(R.Get()));
        break;
    case rkCombo: {
        const int32_t V = int32_t(std::llround(R.Get()));
        auto* B = static_cast<TDataComboBox*>(R.Control);
        const QSignalBlocker Block(B);
        const auto It = std::find(R.Values.begin(), R.Values.end(), V);
        // A stored value that isn't in the list leaves the combo without a selection instead of
        // showing a wrong entry.
        B->SetItemIndex(It == R.Values.end() ? -1 : int32_t(It - R.Values.begin()));
        break;
    }
    case rkChoice: {
        const int32_t V = int32_t(std::llround(R.Get()));
        const auto It = std::find(R.Values.begin(), R.Values.end(), V);
        FuellungDlgChoose(R.Buttons, It == R.Values.end() ? -1 : int32_t(It - R.Values.begin()));
        break;
    }
    case rkLine:
        // Line rows exchange a whole object rather than a number: SetInfos reads it here, and
        // GetInfos in RowChanged fills it.
        if (R.Line)
            static_cast<TLineStyleBox*>(R.Control)->SetInfos(R.Line());
        break;
    case rkBox:
        // A box holds no value of its own; a repaint is enough, since OnDraw fetches the fill
        // again.
        R.Control->update();
        break;
    }
    if (R.After)
        R.After();
}

// Reloads just the named rows, in the order of Names and not of the page. Names without a row are
// skipped, and a choice row must be given by its full comma-separated name.
void TDlgFuellung::LoadRows(TPage& Page, std::initializer_list<const char*> Names)
{
    for (const char* Name : Names)
        for (TRow& R : Page.Rows)
            if (R.Name == QLatin1String(Name))
                LoadRow(R);
}

// The way from a control back to the pattern: read the control, convert to stored units, call Set,
// then run the row's follow-up steps. Nothing happens during loading or while the page's Ready
// says no.
void TDlgFuellung::RowChanged(TPage& Page, TRow& R)
{
    if (FLoadingRow || (Page.Ready && !Page.Ready()))
        return;
    switch (R.Kind) {
    case rkFloat:
        R.Set(StoreValue(R.Scale, static_cast<TFloatInput*>(R.Control)->Value()));
        break;
    case rkInt:
        R.Set(StoreValue(R.Scale, static_cast<TIntInput*>(R.Control)->Value()));
        break;
    case rkCheck:
        R.Set(static_cast<TMyCheckBox*>(R.Control)->isChecked() ? 1 : 0);
        break;
    case rkPanel:
        R.Set(static_cast<TPelCheckPanel*>(R.Control)->Checked() ? 1 : 0);
        break;
    case rkColor:
        R.Set(static_cast<TPelColorBox*>(R.Control)->GetGPColor());
        break;
    case rkCombo: {
        const int32_t I = static_cast<TDataComboBox*>(R.Control)->ItemIndex();
        // No selection means nothing to store, so the follow-up steps are skipped as well.
        if (I < 0 || I >= int32_t(R.Values.size()))
            return;
        R.Set(R.Values[size_t(I)]);
        break;
    }
    case rkLine:
        if (R.Line)
            static_cast<TLineStyleBox*>(R.Control)->GetInfos(R.Line());
        break;
    default:
        break;
    }
    // After, OnWrite and the follow-up come in this order so that the texture or preview is
    // renewed last, with the effects of both callbacks already in place.
    if (R.After)
        R.After();
    if (R.OnWrite)
        R.OnWrite();
    RowFollowUp(Page, R);
}

// A Texture routine must refresh the preview itself, because InvalidatePreview isn't called after
// it; UpdateTartanTexture, for one, does so. A fuTexture row on a page without such a routine just
// refreshes the preview.
void TDlgFuellung::RowFollowUp(TPage& Page, TRow& R)
{
    if (R.Follow == fuNone)
        return;
    if (R.Follow == fuTexture && Page.Texture)
        Page.Texture();
    else
        InvalidatePreview();
}

void TDlgFuellung::OpenFillBox(TPage& Page, TRow& R)
{
    TFrmPatternFill* Popup = FrmPatternFill();
    // A popup that is already showing is left to the row that opened it, so its callback isn't
    // replaced midway.
    if (Popup->isVisible() || !R.Fill || (Page.Ready && !Page.Ready()))
        return;
    auto* Box = static_cast<TExpandBox*>(R.Control);
    // Unlike the handlers in Add, the callback keeps the row's address, so the page's rows must
    // not be added to or removed while the popup can still report changes.
    TRow* Row = &R;
    TPage* P = &Page;
    Popup->ShowAt(
        Box, R.Fill(),
        [this, Row, P, Box, Popup](QObject*) {
            if (Row->PopupChanged)
                Row->PopupChanged(Popup);
            Box->update();
            RowFollowUp(*P, *Row);
        },
        R.MultiColor, R.RandomColors, R.ExtColorText);
    if (R.SetupPopup) {
        // Marks the popup as changing only while SetupPopup fills it; the destructor takes the
        // mark off even if the setup throws. This comes after ShowAt, so the setup works on a
        // popup that already has its fill.
        Popup->SetChanging(true);
        struct TReset
        {
            TFrmPatternFill* F;
            ~TReset() { F->SetChanging(false); }
        } Reset{Popup};
        R.SetupPopup(Popup);
    }
}

TPage* TDlgFuellung::PageOf(TMyTabSheet* Sheet) const
{
    for (const auto& P : FPages)
        if (P->Sheet == Sheet)
            return P.get();
    return nullptr;
}

// Does nothing for a sheet that has no page, so callers needn't check whether one was built.
void TDlgFuellung::LoadPageRows(TMyTabSheet* Sheet)
{
    if (TPage* P = PageOf(Sheet)) {
        for (TRow& R : P->Rows)
            LoadRow(R);
        // Runs after the last row, so it can rely on all controls being loaded. FLoadingRow is
        // false again by now: a control changed here that reports it is written like user input.
        if (P->After)
            P->After();
    }
}

void TDlgFuellung::LoadPage(TPatternType Type)
{
    LoadPageRows(MusterPage(Type));
}

void TDlgFuellung::LoadTilePage(TPatternTileType Type)
{
    LoadPageRows(TilePage(Type));
}

// Pattern pages are listed one by one, so a new pattern type with a page has to be added. Tile
// pages are taken as a range, which needs their enum values to be consecutive from pttRechteck to
// pttParkett.
void TDlgFuellung::LoadPages()
{
    for (TPatternType T : {ptFlower, ptStar, ptCircles, ptRays, ptStripes, ptThreads, ptVichy, ptTartan, ptKonfetti,
                           ptQuadrate, ptShapes, ptRauten, ptXmasStar, ptTexturen})
        LoadPage(T);
    for (int32_t T = pttRechteck; T <= pttParkett; ++T)
        LoadTilePage(TPatternTileType(T));
}

// ---------------------------------------------------------------- shared page routines

void TDlgFuellung::UpdateRaysWidth()
{
    auto* Lines = Ctrl<TMyCheckBox>(QStringLiteral("CBRaysAsLines"));
    auto* Input = Ctrl<TFloatInput>(QStringLiteral("FIRaysRayWidth"));
    auto* Label = Ctrl<QLabel>(QStringLiteral("LbRaysRayWidth"));
    TPatternRays* R = FPatternRays();
    if (!Lines || !Input || !R)
        return;
    // One input serves two parameters, chosen by the check box. As lines, an absolute width of 25
    // shows as 2.5 mm; otherwise a relative width of 0.4 shows as 40. The label changes along with
    // it.
    if (Lines->isChecked()) {
        Label->setText(QStringLiteral("Breite (mm):"));
        Input->SetValue(R->RayAbsWidth() / 10);
    } else {
        Label->setText(QStringLiteral("Rel. Breite:"));
        Input->SetValue(R->RayRelWidth() * 100);
    }
}

// Leaves only the stripe tab that the chosen Vichy pattern uses and brings it to the front.
// Patterns with both directions show both tabs and keep the active one.
void TDlgFuellung::UpdateVichyStripePages()
{
    TPatternVichy* V = FPatternVichy();
    if (!V)
        return;
    switch (V->VichyMuster()) {
    case pvmVertStreifen:
    case pvmKarosNurVert:
        TSVichyHStreifen->SetTabVisible(false);
        TSVichyVStreifen->SetTabVisible(true);
        PCVichyStripes->SetActivePage(TSVichyVStreifen);
        break;
    case pvmHorzStreifen:
    case pvmKarosNurHorz:
        TSVichyVStreifen->SetTabVisible(false);
        TSVichyHStreifen->SetTabVisible(true);
        PCVichyStripes->SetActivePage(TSVichyHStreifen);
        break;
    default:
        TSVichyHStreifen->SetTabVisible(true);
        TSVichyVStreifen->SetTabVisible(true);
        break;
    }
}


// Enables the one panel that belongs to the current colour mode and disables the other two. The
// colours button is available in every mode but pkfEinfarbig.
void TDlgFuellung::UpdateKonfFarbenPanels()
{
    TPatternKonfetti* K = FPatternKonfetti();
    if (!K)
        return;
    EnableControl(Control(QStringLiteral("PnKonfEinfarbig")), K->Farben() == pkfEinfarbig);
    EnableControl(Control(QStringLiteral("PnKonfMehrfarbig")), K->Farben() == pkfAuswahl);
    EnableControl(Control(QStringLiteral("PnKonfZufaellig")), K->Farben() == pkfZufaellig);
    EnableControl(Control(QStringLiteral("BtnKonfFarben")), K->Farben() != pkfEinfarbig);
    // Has to come last, as it reads the enabled state of the panel set above.
    UpdateKonfFarbeDelete();
}

// Deleting needs more than one colour, so the list can't be emptied through the button.
void TDlgFuellung::UpdateKonfFarbeDelete()
{
    TPatternKonfetti* K = FPatternKonfetti();
    QWidget* Panel = Control(QStringLiteral("PnKonfMehrfarbig"));
    if (K && Panel)
        EnableControl(Control(QStringLiteral("BtnKonfFarbeDelete")),
                          Panel->isEnabled() && K->FarbenListe().size() > 1);
}

void TDlgFuellung::UpdateQuadHAbstand()
{
    auto* B = Ctrl<TDataComboBox>(QStringLiteral("CBQuadHAusrichtung"));
    // Only entry 1 of the alignment list switches the distance off. With no selection, or no such
    // combo, it stays enabled.
    const bool On = !B || B->ItemIndex() != 1;
    EnableControl(Control(QStringLiteral("FIQuadHAbstand")), On);
    EnableControl(Control(QStringLiteral("LbQuadHAbstand")), On);
}

void TDlgFuellung::UpdateQuadVAbstand()
{
    auto* B = Ctrl<TDataComboBox>(QStringLiteral("CBQuadVAusrichtung"));
    const bool On = !B || B->ItemIndex() != 1;
    EnableControl(Control(QStringLiteral("FIQuadVAbstand")), On);
    EnableControl(Control(QStringLiteral("LbQuadVAbstand")), On);
}

void TDlgFuellung::UpdateQuadMFDelete()
{
    if (TPatternQuadrate* Q = FPatternQuadrate())
        EnableControl(Control(QStringLiteral("BtnQuadMFDelete")), Q->FarbenListe().size() > 1);
}

void TDlgFuellung::UpdateThreadsColorDelete()
{
    if (TPatternThreads* T = FPatternThreads())
        EnableControl(Control(QStringLiteral("BtnThreadsColorDelete")), T->FarbenAnzahl() > 1);
}

namespace {

// The scroll bar's arrow height, taken off a grid row when not all columns show.
int32_t FuellungDlgScrollArrow(const TDrawGrid* G)
{
    return G->AllColumnsVisible() ? 0 : G->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

} // namespace

// Shrinks the row by the scroll bar's height when columns are hidden, so the bar doesn't cover the
// colours: an extent of 17 leaves 38 - 17 = 21. Needs calling again when the number of columns or
// the width changes.
void TDlgFuellung::AdjustKonfFarbenRow()
{
    if (auto* G = Ctrl<TDrawGrid>(QStringLiteral("DGKonfFarben")))
        G->SetRowHeights(0, 38 - FuellungDlgScrollArrow(G));
}

void TDlgFuellung::AdjustQuadFarbenRow()
{
    if (auto* G = Ctrl<TDrawGrid>(QStringLiteral("DGQuadFarben")))
        G->SetRowHeights(0, 38 - FuellungDlgScrollArrow(G));
}

// Only the second row gives up space for the scroll bar; the first keeps its full height.
void TDlgFuellung::AdjustThreadsColorRows()
{
    if (auto* G = Ctrl<TDrawGrid>(QStringLiteral("DGThreadsColors"))) {
        G->SetRowHeights(0, ScaleDpi(16));
        G->SetRowHeights(1, ScaleDpi(32) - FuellungDlgScrollArrow(G));
    }
}

// The texture is rebuilt before the preview is invalidated, so the repaint finds the new one. The
// preview is refreshed even when there is no such pattern.
void TDlgFuellung::UpdateThreadsTexture()
{
    if (TPatternThreads* T = FPatternThreads())
        T->CreateTexture();
    InvalidatePreview();
}

void TDlgFuellung::UpdateTartanTexture()
{
    if (TPatternTartan* T = FPatternTartan())
        T->CreateTexture();
    InvalidatePreview();
}

void TDlgFuellung::UpdateVichyTexture()
{
    if (TPatternVichy* V = FPatternVichy())
        V->CreateTexture();
    InvalidatePreview();
}

void TDlgFuellung::UpdateTileTexture(TPatternTileType Type)
{
    if (TPatternTileBasic* T = Tile(Type))
        T->CreateTexture();
    InvalidatePreview();
}

// Sets the input and the pattern separately, so the pattern gets the angle even if the input is
// absent or reports no change. The angle is passed to both unconverted.
void TDlgFuellung::SetStripesAngle(float Angle)
{
    if (auto* I = Ctrl<TFloatInput>(QStringLiteral("FIStripesAngle")))
        I->SetValue(Angle);
    if (TPatternStripes* S = FPatternStripes())
        S->SetAngle(Angle);
    InvalidatePreview();
}

