/*
 * Edits the outline of an object directly in its TLineInfo: width, dash style, dash caps, position
 * on the edge, one fill for the line, one for the gaps between dashes, and a list of stacked
 * strokes. SetLineInfo loads the controls while FChanging is set and keeps pointers to the parts
 * of the record. Later the control handlers check that flag, write into those parts and call
 * Notify, which raises OnChange. The two fill pages share their code, with a Spaces flag choosing
 * between them. The stroke rows are bound to the strokes by index and must be bound again after
 * each change of the list.
 */
#include "properties/Frame_Rahmen3.h"

#include "controls/GPHatchStyleBox.h"
#include "controls/MyTabCtrls.h"
#include "graphics/BlendFill.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillKindsFrame.h"
#include "fills/ui/FillDialogs.h"
#include "fills/FillTypes.h"
#include "fills/ui/GPMusterBox.h"
#include "fills/GPTextureStuff.h"
#include "graphics/GdiPBlendFill.h"
#include "graphics/HatchFill.h"
#include "fills/LineStuff.h"
#include "fills/MultiLineStuff.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/ProgGlobals.h"
#include "graphics/GPBmpStuff.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/MyImgList.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/win/Canvas.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_MultiLine.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {

constexpr int32_t FrameWidth = 349;
constexpr int32_t FrameHeight = 262;
// Covers the ordinals 0 to edsDashLong25 inclusive, and the dash style list gets one item for
// each.
constexpr int32_t DashStyleCount = edsDashLong25 + 1;

void EnableRahmenControl(QWidget* Control, bool Value)
{
    // QWidget::setEnabled is not virtual, so a panel with a SetEnabled of its own is reached only
    // through this cast.
    if (auto* panel = dynamic_cast<TCustomPelPanel*>(Control))
        panel->SetEnabled(Value);
    else
        Control->setEnabled(Value);
}

// The pictures of the line position and dash cap buttons, in this order.
enum TRahmenBild { rbMitte, rbInnen, rbAussen, rbCapNormal, rbCapDreieck, rbCapRund, rbCount };

// Line position: the field (grey, left of its edge) with the line on the edge's middle, inside
// or outside. Dash caps: two dashes ending flat, in a point or round.
void PaintRahmenBild(QPainter& P, int32_t Bild)
{
    P.setRenderHint(QPainter::Antialiasing);
    const QColor Linie(40, 70, 150);
    // Relies on the enum order: the three line positions come before the dash caps.
    if (Bild <= rbAussen) {
        P.fillRect(QRectF(1, 1, 8, 16), QColor(200, 200, 200));
        // The edge lies at x = 9 and the line is 6 wide, so it covers 6 to 12 in the middle, 3 to
        // 9 inside and 9 to 15 outside.
        const qreal Left = Bild == rbMitte ? 6 : Bild == rbInnen ? 3 : 9;
        P.fillRect(QRectF(Left, 1, 6, 16), Linie);
        P.setPen(QPen(QColor(220, 30, 30), 1, Qt::DashLine));
        P.drawLine(QPointF(9, 0), QPointF(9, 18));
        return;
    }
    P.setPen(Qt::NoPen);
    P.setBrush(Linie);
    for (const qreal Y : {5.0, 13.0}) {
        // H is half the dash height and also the corner radius, which turns the round ends into
        // half circles. The flat dash runs from 3 to 15, the round one from 0 to 18.
        const qreal H = 3.0, L = 3, R = 15;
        if (Bild == rbCapNormal) {
            P.drawRect(QRectF(L, Y - H, R - L, 2 * H));
        } else if (Bild == rbCapDreieck) {
            P.drawPolygon(QPolygonF({QPointF(L, Y - H), QPointF(R - H, Y - H), QPointF(R, Y), QPointF(R - H, Y + H),
                                     QPointF(L, Y + H), QPointF(L - H, Y)}));
        } else {
            P.drawRoundedRect(QRectF(L - H, Y - H, R - L + 2 * H, 2 * H), H, H);
        }
    }
}

TMyImageList* RahmenBilder()
{
    // Built on the first call and then shared by the buttons of every frame. The application
    // object is its parent, so a QApplication must exist by then, and the picture size stays at
    // the scale of that first call.
    static TMyImageList* List = [] {
        auto* Images = new TMyImageList(qApp);
        const int32_t Size = ScaleDpi(18);
        Images->SetWidth(Size);
        Images->SetHeight(Size);
        // Adding the pictures in enum order lets NewGroupButton use a TRahmenBild value as the
        // image index.
        for (int32_t Bild = 0; Bild < rbCount; ++Bild) {
            QImage Image(Size, Size, QImage::Format_ARGB32);
            Image.fill(Qt::transparent);
            {
                // The inner block ends the painter before the image is passed on; an image should
                // not be read while a painter is still active on it.
                QPainter P(&Image);
                // PaintRahmenBild draws in a field of 18 by 18 units; the scale stretches that to
                // the real pixel size, for instance by 1.5 for 27 pixels.
                P.scale(Size / 18.0, Size / 18.0);
                PaintRahmenBild(P, Bild);
            }
            TBitmap Bitmap;
            Bitmap.SetImage(Image);
            TGPBitmap Picture(Bitmap);
            Images->AddPngImage(&Picture);
        }
        return Images;
    }();
    return List;
}

TImgSpeedBtn* NewGroupButton(QWidget* Parent, int32_t Group, int32_t Left, int32_t Top, int32_t Bild,
                             const QString& Hint)
{
    auto* button = new TImgSpeedBtn(Parent);
    // Buttons with the same group number release one another: 1 is used for the line position, 2
    // for the dash caps.
    button->SetGroupIndex(Group);
    button->EnabledImages = RahmenBilder();
    button->SetEnabledIndex(Bild);
    button->setToolTip(Hint);
    SetScaledGeometry(button, Left, Top, 23, 23);
    return button;
}

// Presses Button of its group, or releases the whole group when Button is null.
void PressInGroup(std::initializer_list<TImgSpeedBtn*> Group, TImgSpeedBtn* Button)
{
    // A group normally refuses to let its pressed button go, so releasing is allowed for the time
    // of the change. With Button null the comparison fails for each of them and the group ends
    // with none pressed.
    for (TImgSpeedBtn* b : Group) {
        b->SetAllowAllUp(true);
        b->SetDown(b == Button);
    }
    // A second loop, because the lock may return only after the whole group has its new state.
    for (TImgSpeedBtn* b : Group)
        b->SetAllowAllUp(false);
}

// Ticks Radio, or none of the radios when it is null.
void CheckRadio(std::initializer_list<TMyRadioButton*> Radios, TMyRadioButton* Radio)
{
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive group. The exclusion
    // is therefore lifted first, or a fill kind without a radio button would leave the old choice
    // ticked.
    for (TMyRadioButton* r : Radios) {
        r->setAutoExclusive(false);
        r->setChecked(r == Radio);
    }
    for (TMyRadioButton* r : Radios)
        r->setAutoExclusive(true);
}

} // namespace

TFraRahmen3::TFraRahmen3(QWidget* AOwner) : QWidget(AOwner)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ScaleDpi(11));
    setFont(font);
    resize(ScaleDpi(FrameWidth), ScaleDpi(FrameHeight));

    FCPRahmen = new TPelCheckPanel(this);
    FCPRahmen->SetCaption(QStringLiteral("Rahmen:"));
    QWidget* cp = FCPRahmen;

    auto* lbDicke = new QLabel(QStringLiteral("Dicke:"), cp);
    SetScaledGeometry(lbDicke, 10, 27, 36, 17);
    FEdDicke = new TFloatInput(cp);
    FEdDicke->SetMin(0.1);
    FEdDicke->SetMax(20.0);
    FEdDicke->SetIncrement(0.1);
    FEdDicke->SetPrecision(1);
    SetScaledGeometry(FEdDicke, 48, 24, 60, 21);
    auto* lbMm = new QLabel(QStringLiteral("mm"), cp);
    SetScaledGeometry(lbMm, 112, 27, 24, 17);

    FBtnAlignCenter = NewGroupButton(cp, 1, 150, 23, rbMitte, QStringLiteral("Linie mittig auf dem Rand"));
    FBtnAlignInner = NewGroupButton(cp, 1, 174, 23, rbInnen, QStringLiteral("Linie innen am Rand"));
    FBtnAlignOuter = NewGroupButton(cp, 1, 198, 23, rbAussen, QStringLiteral("Linie außen am Rand"));

    FCBDashStyle = new TDataComboBox(cp);
    FCBDashStyle->SetStyle(csOwnerDrawFixed);
    FCBDashStyle->SetItemHeight(18);
    // The item's data carries the style ordinal, which DashStyleClick and DrawDashItem read back
    // as a value. The text is a mere filler, since the items are painted by DrawDashItem.
    for (int32_t style = 0; style < DashStyleCount; ++style)
        FCBDashStyle->Items().AddObject(QStringLiteral("X"), reinterpret_cast<void*>(intptr_t(style)));
    FCBDashStyle->SetItemIndex(0);
    SetScaledGeometry(FCBDashStyle, 10, 54, 186, 24);

    FBtnCapNormal = NewGroupButton(cp, 2, 208, 54, rbCapNormal, QStringLiteral("Strichenden gerade"));
    FBtnCapTriangle = NewGroupButton(cp, 2, 232, 54, rbCapDreieck, QStringLiteral("Strichenden spitz"));
    FBtnCapRound = NewGroupButton(cp, 2, 256, 54, rbCapRund, QStringLiteral("Strichenden rund"));

    FPCFuellung = new TCheckPageControl(cp);
    SetScaledGeometry(FPCFuellung, 6, 86, FrameWidth - 12, 170);
    BuildFillPage(FFillLinePage, QStringLiteral("Linienfüllung"), false);
    BuildFillPage(FFillSpacesPage, QStringLiteral("Inverse Füllung"), true);

    FTSMultiLines = new TCheckTabSheet(FPCFuellung);
    FTSMultiLines->SetCaption(QStringLiteral("Überlagerte Linien"));
    FSBMultiLines = new QScrollArea(FTSMultiLines);
    FSBMultiLines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FSBMultiLines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetScaledGeometry(FSBMultiLines, 4, 4, FrameWidth - 24, 104);
    // Created without a parent because setWidget hands it over to the scroll area, which then
    // deletes it. Its size is set by hand in BindLineFrames.
    FLinesHost = new QWidget;
    FSBMultiLines->setWidget(FLinesHost);
    FBtnAddLine = new TImgButton(FTSMultiLines);
    FBtnAddLine->SetCaption(QStringLiteral("Linie hinzufügen"));
    SetScaledGeometry(FBtnAddLine, 4, 112, 130, 25);
    FTSMultiLines->ReadState();
    FPCFuellung->SetActivePage(FFillLinePage.Sheet);

    // These handlers are attached after the controls got their starting values, so that building
    // the frame does not run them.
    FCPRahmen->OnChecked = [this](QObject*) { RahmenChecked(); };
    FEdDicke->OnChangeValue = [this](QObject*) { DickeChanged(); };
    FEdDicke->OnRangeError = [](QObject*, const QString& MinValue, const QString& MaxValue, const QString&) {
        ShowRangeError(nullptr, MinValue, MaxValue);
    };
    FCBDashStyle->OnClick = [this](QObject*) { DashStyleClick(); };
    FCBDashStyle->OnDrawItem = [this](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState State) {
        DrawDashItem(Index, Rect, State);
    };
    for (TImgSpeedBtn* b : {FBtnAlignCenter, FBtnAlignInner, FBtnAlignOuter})
        b->OnClick = [this, b](QObject*) { AlignClick(b); };
    for (TImgSpeedBtn* b : {FBtnCapNormal, FBtnCapTriangle, FBtnCapRound})
        b->OnClick = [this, b](QObject*) { CapClick(b); };
    FTSMultiLines->OnClickCheck = [this](QObject*) { MultiLinesChecked(); };
    QObject::connect(FBtnAddLine, &QAbstractButton::clicked, this, [this] { AddLineClick(); });

    FCPRahmen->setGeometry(rect());
}

TFraRahmen3::~TFraRahmen3()
{
    // The child controls are destroyed by the QWidget base destructor, after the members of this
    // class are gone. The callbacks cleared here capture this, so they must go while the frame is
    // still whole.
    FChanging = true;
    OnChange = nullptr;
    FCPRahmen->OnChecked = nullptr;
    for (TLineFillPage* page : {&FFillLinePage, &FFillSpacesPage}) {
        page->Sheet->OnClickCheck = nullptr;
        page->CBBlend->OnChange = nullptr;
        page->MBTexture->OnChange = nullptr;
        page->HSHatch->OnChange = nullptr;
    }
    FTSMultiLines->OnClickCheck = nullptr;
}

void TFraRahmen3::BuildFillPage(TLineFillPage& Page, const QString& Caption, bool Spaces)
{
    Page.Sheet = new TCheckTabSheet(FPCFuellung);
    Page.Sheet->SetCaption(Caption);
    QWidget* sheet = Page.Sheet;

    Page.RBBlend = new TMyRadioButton(sheet);
    SetScaledGeometry(Page.RBBlend, 8, 16, 17, 17);
    Page.CBBlend = new TColorBlend(sheet);
    Page.CBBlend->ReadState();
    // narrower colour boxes leave the style list room for its names
    Page.CBBlend->SetBtnWidths(48);
    SetScaledGeometry(Page.CBBlend, 30, 7, 241, 34);

    Page.RBTexture = new TMyRadioButton(sheet);
    SetScaledGeometry(Page.RBTexture, 8, 54, 17, 17);
    Page.MBTexture = new TGPMusterBox(sheet);
    Page.MBTexture->SetAutoLoad(true);
    SetScaledGeometry(Page.MBTexture, 30, 45, 241, 34);

    Page.RBHatch = new TMyRadioButton(sheet);
    SetScaledGeometry(Page.RBHatch, 8, 92, 17, 17);
    const THatchPanel hatch = MakeHatchPanel(sheet, 30, 83);
    Page.PnHatch = hatch.Panel;
    Page.HSHatch = hatch.Style;
    Page.CBFore = hatch.Fore;
    Page.CBBack = hatch.Back;
    Page.Sheet->ReadState();

    // Spaces is captured by value and tells the shared handlers which page, and with it which fill
    // of the line, they act on.
    Page.Sheet->OnClickCheck = [this, Spaces](QObject*) { FillKindClick(Spaces); };
    // A change of choice toggles two radio buttons, one off and one on. Reacting to the one
    // switched on alone writes and reports the new kind once.
    for (TMyRadioButton* radio : {Page.RBBlend, Page.RBTexture, Page.RBHatch})
        QObject::connect(radio, &QAbstractButton::toggled, this, [this, Spaces](bool on) {
            if (on)
                FillKindClick(Spaces);
        });
    const THCBBtnClick colorRequest = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        ColorRequest(Color, Alpha, Changed);
    };
    Page.CBBlend->OnColorBox1Click = colorRequest;
    Page.CBBlend->OnColorBox2Click = colorRequest;
    Page.CBFore->OnBtnClick = colorRequest;
    Page.CBBack->OnBtnClick = colorRequest;
    Page.CBBlend->OnChange = [this, Spaces](QObject*) { BlendChanged(Spaces); };
    Page.MBTexture->OnChange = [this, Spaces](QObject*) { TextureChanged(Spaces); };
    Page.HSHatch->OnChange = [this, Spaces](QObject*) { HatchChanged(Spaces); };
    // Local copies of the two pointers, so that the lambdas can pass on the box that changed;
    // HatchColorChanged tells foreground from background by it.
    TPelColorBox* fore = Page.CBFore;
    TPelColorBox* back = Page.CBBack;
    fore->OnChanged = [this, Spaces, fore](QObject*) { HatchColorChanged(Spaces, fore); };
    back->OnChanged = [this, Spaces, back](QObject*) { HatchColorChanged(Spaces, back); };
}

void TFraRahmen3::SetLineInfo(bool DoInnerFill, TLineInfo* LineInfo)
{
    // Held until the function returns, so the control changes below neither write to the record
    // nor raise OnChange through the guarded handlers.
    TFlagGuard changing(FChanging);
    FLineInfo = LineInfo;
    FDoFill = DoInnerFill;
    FCPRahmen->SetChecked(DoInnerFill);
    // Without a line the part pointers are emptied, which makes ChangePart return early.
    // FMultiLines must be null before RebuildLineFrames, which then removes the rows and creates
    // none. The other inputs keep their last values.
    if (!FLineInfo) {
        FMultiLines = nullptr;
        FFL = {};
        FFS = {};
        RebuildLineFrames();
        UpdateEnabling();
        return;
    }

    // The record counts in tenths of a millimetre: a stored 5 shows as 0.5, and the input range
    // 0.1 to 20 mm stands for 1 to 200.
    FEdDicke->SetValue(FLineInfo->LineWidth() / 10.0);
    FCBDashStyle->SetValue(FLineInfo->DashStyle());

    TImgSpeedBtn* cap = nullptr;
    // The numbers are the GDI+ dash caps: 0 flat, 2 round, 3 triangle. With another value cap
    // stays null and PressInGroup releases the whole group.
    switch (FLineInfo->DashCap()) {
    case 0:
        cap = FBtnCapNormal;
        break;
    case 2:
        cap = FBtnCapRound;
        break;
    case 3:
        cap = FBtnCapTriangle;
        break;
    default:
        break;
    }
    PressInGroup({FBtnCapNormal, FBtnCapTriangle, FBtnCapRound}, cap);

    TImgSpeedBtn* align = nullptr;
    switch (FLineInfo->LineAlignment()) {
    case laCenter:
        align = FBtnAlignCenter;
        break;
    case laInner:
        align = FBtnAlignInner;
        break;
    case laOuter:
        align = FBtnAlignOuter;
        break;
    }
    PressInGroup({FBtnAlignCenter, FBtnAlignInner, FBtnAlignOuter}, align);

    LoadFillPage(FFillLinePage, FLineInfo->FillLine(), FFL);
    FFillSpacesPage.Sheet->SetChecked(FLineInfo->FillSpaces()->DoFill());
    // Needs the dash style of the new line; for a solid one it also moves the view away from the
    // gaps page.
    UpdateSpacesTab();
    LoadFillPage(FFillSpacesPage, FLineInfo->FillSpaces(), FFS);

    FTSMultiLines->SetChecked(FLineInfo->DoMultiLines());
    // The row rebuild reads this pointer, so it has to be set first.
    FMultiLines = FLineInfo->MultiLines();
    RebuildLineFrames();
    // Comes last, as it depends on the ticks and radio buttons loaded above.
    UpdateEnabling();
}

void TFraRahmen3::LoadFillPage(TLineFillPage& Page, TFillLine* Fill, TFillParts& Parts)
{
    Page.Sheet->SetChecked(Fill->DoFill());
    // The pointers lead into the line's own fill and are kept in FFL or FFS. ChangePart later
    // writes through them, so they are valid only as long as this line is the one shown.
    Parts.Blending = Fill->FillBlending();
    Parts.Texture = Fill->FillTexture();
    Parts.Hatch = Fill->FillHatch();

    TMyRadioButton* radio = nullptr;
    switch (Fill->FillType()) {
    case ftBlending:
        radio = Page.RBBlend;
        break;
    case ftTexture:
        radio = Page.RBTexture;
        break;
    case ftHatched:
        radio = Page.RBHatch;
        break;
    default:
        break;
    }
    // Another fill type leaves radio null and none of the three kinds ticked.
    CheckRadio({Page.RBBlend, Page.RBTexture, Page.RBHatch}, radio);

    Page.CBBlend->SetBlendInfo(Parts.Blending->BlendInfo());

    Page.MBTexture->SetPath(PatternDir);
    Page.MBTexture->Reload();
    TGPTexture* texture = Parts.Texture->Texture();
    const QString name = texture->Name();
    Page.MBTexture->SetText(name);
    // Reading the text back shows whether the box took the name. Case does not matter, and an
    // empty name does not count as found.
    const bool listed = !name.isEmpty() && Page.MBTexture->Text().compare(name, Qt::CaseInsensitive) == 0;
    // Loading may touch the record here: a name found in the library is replaced by the library's
    // texture, and NoTexture by whatever the box holds. No change is reported for it.
    if (listed || texture == NoTexture)
        Parts.Texture->SetTexture(Page.MBTexture->Texture());
    else
        // A texture the library lacks stays the line's; the list shows no choice until the user makes one.
        Page.MBTexture->ClearSelection();

    const TGPHatchInfo* hatch = Parts.Hatch->HatchInfo();
    Page.HSHatch->SetHatchInfo(hatch);
    Page.CBFore->SetGPColor(hatch->ForeColor());
    Page.CBBack->SetGPColor(hatch->BackColor());
}

void TFraRahmen3::UpdateSpacesTab()
{
    // A solid line has no gaps to fill, so the page for them is offered with the dashed styles
    // only.
    const bool visible = FLineInfo && FLineInfo->DashStyle() != edsSolid;
    // Read before the tab is hidden, so the answer does not depend on what hiding does to the
    // active page.
    const bool wasActive = FPCFuellung->ActivePage() == FFillSpacesPage.Sheet;
    FFillSpacesPage.Sheet->SetTabVisible(visible);
    if (!visible && wasActive)
        FPCFuellung->SetActivePage(FFillLinePage.Sheet);
}

void TFraRahmen3::EnableFillPage(const TLineFillPage& Page)
{
    // Three conditions build on one another: the frame tick and the page tick free the radio
    // buttons, and the chosen radio button frees its own control. With the texture chosen, the
    // blend and hatch controls stay disabled.
    const bool on = FCPRahmen->Checked() && Page.Sheet->Checked();
    for (TMyRadioButton* radio : {Page.RBBlend, Page.RBTexture, Page.RBHatch})
        radio->setEnabled(on);
    EnableRahmenControl(Page.CBBlend, on && Page.RBBlend->isChecked());
    EnableRahmenControl(Page.MBTexture, on && Page.RBTexture->isChecked());
    EnableRahmenControl(Page.PnHatch, on && Page.RBHatch->isChecked());
}

void TFraRahmen3::UpdateEnabling()
{
    // The check panel enables or disables all its controls; the rules of the pages come after it.
    const bool on = FCPRahmen->Checked();
    EnableFillPage(FFillLinePage);
    EnableFillPage(FFillSpacesPage);
    // The stroke list needs both the frame tick and the tick of its own page; BindLineFrames
    // applies the same rule to rows added later.
    const bool lines = on && FTSMultiLines->Checked();
    FSBMultiLines->setEnabled(lines);
    FBtnAddLine->setEnabled(lines);
    for (TFraMultiLine* row : FLineFrames)
        row->SetEnabled(lines);
}

void TFraRahmen3::Notify()
{
    if (OnChange)
        OnChange(this);
}

void TFraRahmen3::RahmenChecked()
{
    // Runs during loading too, because the enabled state has to follow the tick even when nothing
    // is reported.
    UpdateEnabling();
    if (FChanging)
        return;
    // The tick is kept in the frame itself and not written to the line record, so it works without
    // a record as well.
    FDoFill = FCPRahmen->Checked();
    Notify();
}

void TFraRahmen3::DickeChanged()
{
    if (FChanging || !FLineInfo)
        return;
    // Back from millimetres to tenths: an input of 0.5 is stored as 5.
    FLineInfo->SetLineWidth(float(FEdDicke->Value() * 10.0));
    Notify();
}

void TFraRahmen3::DashStyleClick()
{
    if (FChanging || !FLineInfo)
        return;
    FLineInfo->SetDashStyle(ExtDashStyleFromOrdinal(FCBDashStyle->Value()));
    // A change to or from the solid style decides whether the gaps page is offered.
    UpdateSpacesTab();
    Notify();
}

void TFraRahmen3::AlignClick(TImgSpeedBtn* Button)
{
    if (FChanging || !FLineInfo)
        return;
    if (Button == FBtnAlignInner)
        FLineInfo->SetLineAlignment(laInner);
    else if (Button == FBtnAlignOuter)
        FLineInfo->SetLineAlignment(laOuter);
    else
        FLineInfo->SetLineAlignment(laCenter);
    Notify();
}

void TFraRahmen3::CapClick(TImgSpeedBtn* Button)
{
    if (FChanging || !FLineInfo)
        return;
    // The same GDI+ numbers that SetLineInfo reads; the remaining button of the group stands for
    // the flat cap.
    if (Button == FBtnCapTriangle)
        FLineInfo->SetDashCap(3);
    else if (Button == FBtnCapRound)
        FLineInfo->SetDashCap(2);
    else
        FLineInfo->SetDashCap(0);
    Notify();
}

void TFraRahmen3::FillKindClick(bool Spaces)
{
    const TLineFillPage& page = Spaces ? FFillSpacesPage : FFillLinePage;
    // Placed before the guard, so that loading a line also updates which controls of the page are
    // enabled.
    EnableFillPage(page);
    if (FChanging || !FLineInfo)
        return;
    TFillLine* fill = Spaces ? FLineInfo->FillSpaces() : FLineInfo->FillLine();
    fill->SetDoFill(page.Sheet->Checked());
    // Serves the page tick as well as the radio buttons. If no kind is chosen, the stored fill
    // type stays as it is.
    if (page.RBBlend->isChecked())
        fill->SetFillType(ftBlending);
    else if (page.RBTexture->isChecked())
        fill->SetFillType(ftTexture);
    else if (page.RBHatch->isChecked())
        fill->SetFillType(ftHatched);
    Notify();
}

// The common path of the fill handlers: pick the part, check it, let Apply write, report once. The
// member pointer names the kind of part and Spaces the fill, so Spaces true with
// &TFillParts::Hatch gives FFS.Hatch and the gaps page.
template <class TPart, class F>
void TFraRahmen3::ChangePart(bool Spaces, TPart* TFillParts::*Part, const F& Apply)
{
    TPart* part = (Spaces ? FFS : FFL).*Part;
    // The part is null as long as no line is shown, so this test also covers a missing record.
    if (FChanging || !part)
        return;
    Apply(*part, Spaces ? FFillSpacesPage : FFillLinePage);
    Notify();
}

void TFraRahmen3::BlendChanged(bool Spaces)
{
    ChangePart(Spaces, &TFillParts::Blending, [](TFillBlending& Fill, const TLineFillPage& Page) {
        // Fills the blend data of the record in place; the part itself is not exchanged.
        Page.CBBlend->GetBlendInfo(Fill.BlendInfo());
    });
}

void TFraRahmen3::TextureChanged(bool Spaces)
{
    ChangePart(Spaces, &TFillParts::Texture, [](TFillTexture& Fill, const TLineFillPage& Page) {
        Fill.SetTexture(Page.MBTexture->Texture());
    });
}

void TFraRahmen3::HatchChanged(bool Spaces)
{
    ChangePart(Spaces, &TFillParts::Hatch, [](TFillHatch& Fill, const TLineFillPage& Page) {
        Fill.HatchInfo()->SetHatchStyle(THatchStyle(Page.HSHatch->Value()));
    });
}

void TFraRahmen3::HatchColorChanged(bool Spaces, TPelColorBox* Box)
{
    const TLineFillPage& page = Spaces ? FFillSpacesPage : FFillLinePage;
    const bool fore = Box == page.CBFore;
    // The style list gets the colour before ChangePart is asked, so its samples match the boxes
    // even when nothing may be written.
    if (fore)
        page.HSHatch->SetForeground(Box->GetGPColor());
    else
        page.HSHatch->SetBackground(Box->GetGPColor());
    ChangePart(Spaces, &TFillParts::Hatch, [fore, Box](TFillHatch& Fill, const TLineFillPage&) {
        if (fore)
            Fill.HatchInfo()->SetForeColor(Box->GetGPColor());
        else
            Fill.HatchInfo()->SetBackColor(Box->GetGPColor());
    });
}

void TFraRahmen3::ColorRequest(TColor& Color, uint8_t& Alpha, bool& Changed)
{
    // Color and Alpha are references that the dialog call can change for the calling box; its
    // result tells the box whether to take them over.
    Changed = RequestColor(Color, Alpha);
}

void TFraRahmen3::DrawDashItem(int32_t Index, const TRect& Rect, TOwnerDrawState State)
{
    TCanvas* canvas = FCBDashStyle->Canvas();
    // A negative index means no item, so there is no style to look up.
    if (!canvas || Index < 0)
        return;
    TMyGraphics g(canvas, false, true);
    const TGPRectF r(float(Rect.Left), float(Rect.Top), float(Rect.Right - Rect.Left),
                     float(Rect.Bottom - Rect.Top));
    // The highlight belongs to the open list; the closed field of the combo box keeps black on
    // white even when its item is selected.
    const bool selected = (State & odSelected) != 0 && (State & odComboBoxEdit) == 0;
    TGPSolidBrush background(selected ? ColorToARGB(clHighlight) : 0xFFFFFFFF);
    g.FillRectangle(&background, r);
    const ARGB lineColor = selected ? ColorToARGB(clHighlightText) : 0xFF000000;
    // The pen is shared, so it is set up anew for each item just before drawing and must not be
    // counted on afterwards.
    SetSharedExtPen(lineColor, 4, ExtDashStyleFromOrdinal(FCBDashStyle->Values(Index)));
    // Integer pixels: a row from 0 to 18 gives y = 7.
    const int32_t y = (Rect.Top + Rect.Bottom) / 2 - 2;
    g.DrawLine(SharedExtPen, Rect.Left + 2, y, Rect.Right - 2, y);
}

void TFraRahmen3::RebuildLineFrames()
{
    for (TFraMultiLine* row : FLineFrames) {
        // deleteLater keeps the row alive until control returns to the event loop. Without its
        // callbacks it can no longer reach this frame in the meantime.
        row->OnChange = nullptr;
        row->OnUpClick = nullptr;
        row->OnDownClick = nullptr;
        row->OnDeleteClick = nullptr;
        row->hide();
        // A row may be freed from inside its own button's click.
        row->deleteLater();
    }
    FLineFrames.clear();
    // No list means no rows, which is how the rows disappear when SetLineInfo gets a null line.
    const int32_t count = FMultiLines ? FMultiLines->Count() : 0;
    const int32_t h = TFraMultiLine::RowHeight();
    for (int32_t i = 0; i < count; ++i) {
        auto* row = new TFraMultiLine(FLinesHost);
        row->move(0, i * h);
        row->OnChange = [this](QObject*) { Notify(); };
        row->OnUpClick = [this](TFraMultiLine*, int32_t Index) { LineUpClick(Index); };
        row->OnDownClick = [this](TFraMultiLine*, int32_t Index) { LineDownClick(Index); };
        row->OnDeleteClick = [this](TFraMultiLine*, int32_t Index) { LineDeleteClick(Index); };
        // Qt leaves a child hidden when it is added to a parent that is already visible, so the
        // row has to be shown explicitly.
        row->show();
        FLineFrames.push_back(row);
    }
    // The new rows are still empty; this call gives them their strokes.
    BindLineFrames();
    if (count > 0)
        FSBMultiLines->verticalScrollBar()->setSingleStep(h);
}

void TFraRahmen3::BindLineFrames()
{
    // There must be as many rows as strokes when this is called, since row i takes stroke i. With
    // no rows the loop is skipped and FMultiLines, which may then be null, is not touched.
    const int32_t count = int32_t(FLineFrames.size());
    const int32_t h = TFraMultiLine::RowHeight();
    // The scroll area does not resize its content here, so the host must grow with the list: four
    // rows make it four row heights tall.
    FLinesHost->resize(FLineFrames.empty() ? 0 : FLineFrames.front()->width(), count * h);
    for (int32_t i = 0; i < count; ++i) {
        FLineFrames[size_t(i)]->move(0, i * h);
        // Index and count are handed out again to each row, because adding, deleting or swapping
        // strokes changes what a row stands for.
        FLineFrames[size_t(i)]->SetLineInfo(FMultiLines->GetLine(i), i, count);
    }
    const bool lines = FCPRahmen->Checked() && FTSMultiLines->Checked();
    for (TFraMultiLine* row : FLineFrames)
        row->SetEnabled(lines);
}

void TFraRahmen3::AddLineClick()
{
    if (FChanging || !FMultiLines)
        return;
    // Taken before adding, so count - 1 below is the last existing stroke, whose settings the new
    // one copies.
    const int32_t count = FMultiLines->Count();
    if (count == 0)
        // A list read from elsewhere may hold no stroke: start with the default one.
        FMultiLines->Add(std::make_unique<TMultiLineInfo>(0xFF0000FF, 0.4f, 0.2f));
    else
        FMultiLines->Add(std::make_unique<TMultiLineInfo>(*FMultiLines->GetLine(count - 1)));
    auto* row = new TFraMultiLine(FLinesHost);
    row->OnChange = [this](QObject*) { Notify(); };
    row->OnUpClick = [this](TFraMultiLine*, int32_t Index) { LineUpClick(Index); };
    row->OnDownClick = [this](TFraMultiLine*, int32_t Index) { LineDownClick(Index); };
    row->OnDeleteClick = [this](TFraMultiLine*, int32_t Index) { LineDeleteClick(Index); };
    row->show();
    // The row joins the list after the stroke was added, which brings both counts level again
    // before the binding.
    FLineFrames.push_back(row);
    BindLineFrames();
    // Repeated here because RebuildLineFrames sets no step for a list that starts out empty.
    FSBMultiLines->verticalScrollBar()->setSingleStep(TFraMultiLine::RowHeight());
    Notify();
}

void TFraRahmen3::LineUpClick(int32_t Index)
{
    // The first stroke cannot move up, so index 0 ends here without a report.
    if (FChanging || !FMultiLines || Index <= 0 || Index >= FMultiLines->Count())
        return;
    // The strokes change places while the row widgets stay; binding again makes both rows show
    // their new stroke.
    FMultiLines->Exchange(Index, Index - 1);
    BindLineFrames();
    Notify();
}

void TFraRahmen3::LineDownClick(int32_t Index)
{
    // The last stroke has none below it: with three strokes, indexes 0 and 1 are accepted and 2 is
    // not.
    if (FChanging || !FMultiLines || Index < 0 || Index >= FMultiLines->Count() - 1)
        return;
    FMultiLines->Exchange(Index, Index + 1);
    BindLineFrames();
    Notify();
}

void TFraRahmen3::LineDeleteClick(int32_t Index)
{
    // The last stroke is never deleted.
    if (FChanging || !FMultiLines || FMultiLines->Count() <= 1 || Index < 0 || Index >= FMultiLines->Count())
        return;
    FMultiLines->Delete(Index);
    // The last row is dropped, not the clicked one, as the others are bound anew. Deleting stroke
    // 1 of four moves strokes 2 and 3 to 1 and 2, and row 3 is left over.
    if (!FLineFrames.empty()) {
        TFraMultiLine* last = FLineFrames.back();
        FLineFrames.pop_back();
        last->OnChange = nullptr;
        last->OnUpClick = nullptr;
        last->OnDownClick = nullptr;
        last->OnDeleteClick = nullptr;
        last->hide();
        last->deleteLater();
    }
    // Must follow both removals, or a row would ask for a stroke that no longer exists.
    BindLineFrames();
    Notify();
}

void TFraRahmen3::MultiLinesChecked()
{
    // The rows and the add button follow the tick during loading as well; the record is written
    // only after a click by the user.
    UpdateEnabling();
    if (FChanging || !FLineInfo)
        return;
    FLineInfo->SetDoMultiLines(FTSMultiLines->Checked());
    Notify();
}
