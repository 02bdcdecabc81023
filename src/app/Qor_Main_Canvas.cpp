// The design canvas of the main window: press, move and release of the mouse, double click,
// wheel and zoom bar, the window's keys, the label tabs and the sheet's context menu.

#include "app/Qor_Main.h"
#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "properties/EigenschaftenFra.h"
#include "tables/Qor_FeldTabelle.h"
#include "properties/Qor_Eigenschaften.h"

#include "controls/MyTabCtrls.h"
#include "controls/ZoomTrackBar.h"
#include "document/QorDocument.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/FeldBasis.h"
#include "document/FeldFlaeche.h"
#include "document/FeldGrafik.h"
#include "document/FeldText.h"
#include "document/FeldVarText.h"
#include "document/FeldTextBasis.h"
#include "document/Felder.h"
#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "fields/FeldBild.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/Painter.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "fields/FeldForm.h"
#include "fields/FeldGrafikText.h"
#include "fields/FeldLinie.h"
#include "fields/FeldMengenText.h"
#include "fields/FeldPassepartout.h"
#include "fields/FeldRahmen.h"
#include "fields/FeldShape.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "pictures/SerDruckImages.h"
#include "platform/win/AppEvents.h"
#include "platform/win/Canvas.h"
#include "platform/win/ScreenCursor.h"
#include "platform/win/SysColors.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"
#include "printing/QorPainter.h"
#include "properties/EditTextPath.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "variables/Variablen.h"

#include <QtCore/QLocale>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Screen cursor numbers.
constexpr int32_t crSizeAll = -22;
constexpr int32_t crHandPoint = -21;
constexpr int32_t crDrag = -12;
constexpr int32_t crHandZu = 98;
constexpr int32_t crHandOffen = 99;

// A press on the selection starts a drag after this distance; a Ctrl move chooses its axis
// after that one (tenths of a millimetre).
constexpr int32_t DragThreshold = 5;
// Both limits are compared per axis and must be exceeded: a drag of 5 by 5 units does not start
// yet, one of 6 by 0 does. The axis of a Ctrl move needs more than 10 units, that is more than 1
// mm.
constexpr int32_t AxisThreshold = 10;

// Key codes the painter knows.
constexpr uint16_t VkShift = 0x10;
constexpr uint16_t VkControl = 0x11;

bool InAktBereich(const TFeldBasis* Feld, const TLayoutBereich* AktBereich)
{
    // A missing field or region yields false, so callers can pass AktFeld() unchecked. Without the
    // region service the field must belong to exactly the given region.
    if (!Feld || !AktBereich)
        return false;
    TBereichService* bereiche = ServicesOf(AktBereich).Bereiche;
    return bereiche ? bereiche->InBereich(AktBereich, Feld->Bereich()) : Feld->Bereich() == AktBereich;
}

TFuehrungslinien* AktLinien(const TDesignServices& Services)
{
    // Returns null when there is no page service, no current page or no guide lines on it. Each
    // caller has to test the result before using it.
    TPageService* pages = Services.Pages;
    TLayoutSeite* seite = pages ? pages->AktSeite() : nullptr;
    return seite ? seite->FLinien() : nullptr;
}

int32_t AktSeitenID(const TDesignServices& Services)
{
    TPageService* pages = Services.Pages;
    return pages ? pages->AktSeitenID() : 0;
}

int32_t SelCount(const TEditHelper* Helper)
{
    return Helper ? Helper->SelCount() : 0;
}

// A field of the kind at a page point in the region; none for a kind that cannot be drawn yet.
TFeldBasis* CreateNeuesFeld(TFeldType FeldType, TLayoutBereich* Bereich, TPreviewHandle* Preview, float X, float Y)
{
    // The caller gets a bare pointer to a field that belongs to no layer yet. The press puts it
    // into the selection and makes it current; the release hands it to the layer with AddFeld.
    switch (FeldType) {
    case ftText:
        return new TFeldText(Bereich, Preview, X, Y);
    case ftVarText:
        return new TFeldVarText(Bereich, Preview, X, Y);
    case ftFlaeche:
        return new TFeldFlaeche(Bereich, Preview, X, Y);
    case ftForm:
        return new TFeldForm(Bereich, Preview, X, Y);
    case ftShape:
        return new TFeldShape(Bereich, Preview, X, Y);
    case ftDynRahmen:
        return new TFeldRahmen(Bereich, Preview, X, Y);
    case ftLinie:
        return new TFeldLinie(Bereich, Preview, X, Y);
    case ftMengenText:
        return new TFeldMengenText(Bereich, Preview, X, Y);
    case ftPassepartout:
        return new TFeldPassepartout(Bereich, Preview, X, Y);
    case ftStrichCode:
        return new TFeldStrichcode(Bereich, Preview, X, Y);
    case ft2DBarcode:
        return new TFeld2DBarcode(Bereich, Preview, X, Y);
    case ftTabelle:
        return new TQor_FeldTabelle(Bereich, Preview, X, Y);
    case ftNWKTabelle:
        return new TFeldNWKTabelle(Bereich, Preview, X, Y);
    case ftNWKTonnen:
        return new TFeldNWKTonne(Bereich, Preview, X, Y);
    case ftCLP_GHS:
        return new TFeldCLP_GHS(Bereich, Preview, X, Y);
    case ftBild:
        return new TFeldBild(Bereich, Preview, X, Y);
    case ftGrafikText:
        return new TFeldGrafikText(Bereich, Preview, X, Y);
    case ftGrafik: {
        auto* feld = new TFeldGrafik(Bereich, Preview, X, Y);
        // A graphic field starts out with the clipboard's content, unlike the other kinds, which
        // are built from region, preview and position alone.
        feld->LoadFromClipboard();
        return feld;
    }
    default:
        return nullptr;
    }
}

// A field placed by a click, not drawn, takes the size its content needs: a hazard label room
// for a signal word and a pictogram, a table every row and column.
void SizeClickedField(TFeldBasis* Feld)
{
    // measured as the canvas draws, in tenths of a millimetre
    TGPBitmap scratch(1, 1, PixelFormat32bppARGB);
    // The one-pixel bitmap serves just to obtain a graphics object for measuring; nothing is drawn
    // on it. Page unit, page scale and FFaktor must agree, so that one unit is a tenth of a
    // millimetre and the result can go into the field's size unconverted.
    TMyGraphics g(&scratch);
    g.SetPageUnit(UnitMillimeter);
    g.SetPageScale(0.1f);
    g.FFaktor = 0.1f;
    TGPSizeF need{0, 0};
    if (auto* ghs = dynamic_cast<TFeldCLP_GHS*>(Feld))
        need = ghs->ContentSize(&g, true);
    else if (auto* tabelle = dynamic_cast<TFeldTabelle*>(Feld))
        need = tabelle->ContentSize(&g);
    else
        return;
    // in whole millimetres, which leaves the devices' measures some room
    if (need.Width > 0 && need.Height > 0) {
        // Rounds up to the next multiple of 10 units: a need of 123.4 becomes 130, one of 120
        // stays 120. If either measure is zero or less, the field keeps the size it has.
        Feld->SetWidth(std::ceil(need.Width / 10) * 10);
        Feld->SetHeight(std::ceil(need.Height / 10) * 10);
    }
}

// A new line from the press to (X, Y): both ends on the grid when capture is on, as a new
// field's corner is.
void LayLinie(TFeldLinie* Linie, TLayoutBereich* Bereich, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    float x1 = float(X1), y1 = float(Y1), x2 = float(X2), y2 = float(Y2);
    TDesignServices& services = ServicesOf(Bereich);
    TPageService* pages = services.Pages;
    TBereichService* bereiche = services.Bereiche;
    if (pages && bereiche && Bereich) {
        const TGPRectF r = bereiche->PaintRect(Bereich);
        // KorrigierePos works on coordinates relative to the region, so the region's corner is
        // taken off first and added again afterwards. With the region at 100, a press at 257 is
        // passed on as 157; if the grid moves that to 160, the line starts at 260. Without the
        // services the raw points are used.
        for (float* p : {&x1, &x2})
            *p -= r.X;
        for (float* p : {&y1, &y2})
            *p -= r.Y;
        pages->KorrigierePos(x1, y1);
        pages->KorrigierePos(x2, y2);
        x1 += r.X;
        x2 += r.X;
        y1 += r.Y;
        y2 += r.Y;
    }
    Linie->LayAlong(x1, y1, x2, y2);
}

TGPPointF FeldMitte(const TFeldBasis* Feld)
{
    // A rotated field supplies its own centre; for an unrotated one the middle of its window
    // rectangle is used. MausWinkel turns around this point, so it must not shift while the mouse
    // is rotating the field.
    if (Feld->Rotated())
        return Feld->Center();
    const TGPRectF& r = Feld->WinRect();
    return TGPPointF{r.X + r.Width / 2, r.Y + r.Height / 2};
}

long double MausWinkel(const TFeldBasis* Feld, int32_t X, int32_t Y)
{
    const TGPPointF m = FeldMitte(Feld);
    // The angle is in radians, between -pi and pi. The press and the following moves use the same
    // function, so the difference between two results tells how far the pointer has turned around
    // the field.
    return std::atan2(static_cast<long double>(Y) - m.Y, static_cast<long double>(X) - m.X);
}

bool PtInRectF(const TGPRectF& R, int32_t X, int32_t Y)
{
    // All four edges belong to the rectangle. A rectangle with a negative width or height contains
    // no point.
    return X >= R.X && X <= R.X + R.Width && Y >= R.Y && Y <= R.Y + R.Height;
}

void PaintFeldMarks(TEditHelper* Helper, TFeldBasis* Feld)
{
    // Paints the marks of one field, whichever state it is in at the time. The release handler
    // therefore calls it before a field leaves the selection and after one has joined it.
    if (Feld && Helper && Helper->Host())
        Helper->Host()->PaintMarks({Feld});
}

// The lit sizing arrow of a rotated field, on the canvas's overlay.
void MouseOverHitArea(TLayoutWindow* Window, TFeldBasis* Feld, THitArea Area)
{
    if (!Window || !Feld)
        return;
    TPreview* preview = Window->Preview();
    TMarkCanvas* canvas = preview ? preview->Canvas() : nullptr;
    if (!canvas)
        return;
    // PrepareCanvas and RestoreCanvas bracket the drawing. The tests above return before the first
    // of them, so the pair stays balanced. Passing haNoHit takes the lit arrow off again.
    preview->PrepareCanvas(nullptr);
    Feld->MouseOverHitArea(*canvas, Area);
    preview->RestoreCanvas();
    preview->update();
}

// The sides and the coupled deltas of a sizing handle.
TSizeTypeSet SizeSides(THitArea Area, bool OnlyH, bool OnlyV, float& dx, float& dy)
{
    const TSizeTypeSet l = SizeTypeBit(stLeft), t = SizeTypeBit(stTop), r = SizeTypeBit(stRight),
                       b = SizeTypeBit(stBottom);
    // Corners keep the aspect along a locked axis: same sign on the main diagonal, opposite
    // on the other one.
    const auto couple = [&](float sign) {
        // Rewrites the caller's dx and dy, not a copy. Locked horizontally with dx = 20, the
        // bottom right corner gets dy = 20 and the top right one dy = -20, so both sides of the
        // corner grow together. With no lock both values stay as they are.
        if (OnlyH)
            dy = sign * dx;
        else if (OnlyV)
            dx = sign * dy;
    };
    // Edges return one side and leave the deltas alone. The centre, the rotation handle and no hit
    // fall to the default, an empty set of sides.
    switch (Area) {
    case haTLeft:
        couple(1);
        return l | t;
    case haTop:
        return t;
    case haTRight:
        couple(-1);
        return t | r;
    case haLeft:
        return l;
    case haRight:
        return r;
    case haBLeft:
        couple(-1);
        return l | b;
    case haBottom:
        return b;
    case haBRight:
        couple(1);
        return r | b;
    default:
        return 0;
    }
}

TShiftState ShiftOfModifiers(Qt::KeyboardModifiers Mods)
{
    // Covers Shift, Alt and Ctrl. No mouse button bit is set here, so handlers reached through the
    // key and wheel hooks cannot tell from this value whether a button is held.
    TShiftState s = 0;
    if (Mods & Qt::ShiftModifier)
        s |= ssShift;
    if (Mods & Qt::AltModifier)
        s |= ssAlt;
    if (Mods & Qt::ControlModifier)
        s |= ssCtrl;
    return s;
}

uint16_t PainterKey(int Key)
{
    // Translates the two keys the painter reacts to and yields 0 for the others, so
    // FPainter->KeyUp is still told of each release.
    return Key == Qt::Key_Shift ? VkShift : Key == Qt::Key_Control ? VkControl : 0;
}

} // namespace

// ---------------------------------------------------------------- installation

void TFrmMain::InstallCanvasEvents()
{
    TAppEvents::SetKeyPreview(
        this,
        [this](QKeyEvent* e) {
            // The handler can take a key by setting it to 0, and the hook then reports the event
            // as used up. FormKeyDown does so for Ctrl+Tab outside of inputs; other keys go on to
            // the focused control.
            int key = e->key();
            FormKeyDown(this, key, ShiftOfModifiers(e->modifiers()));
            return key == 0;
        },
        [this](QKeyEvent* e) {
            // Held keys repeat their press only.
            if (e->isAutoRepeat())
                return false;
            int key = e->key();
            FormKeyUp(this, key, ShiftOfModifiers(e->modifiers()));
            return key == 0;
        });
    TAppEvents::SetWheelPreview(this, [this](QWidget* Receiver, QWheelEvent* e) {
        if (!LWPreview || !(Receiver == LWPreview || LWPreview->isAncestorOf(Receiver)))
            return false;
        // The vertical turn has precedence; the horizontal one counts when there is no vertical.
        // With neither, the event is left to others. The sign alone chooses the handler below, so
        // the size of the turn does not matter.
        const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
        if (delta == 0)
            return false;
        bool handled = false;
        TShiftState shift = ShiftOfModifiers(e->modifiers());
        // A sideways wheel scrolls sideways, as Shift with the wheel does.
        if (e->angleDelta().y() == 0)
            shift = TShiftState((shift & ~ssCtrl) | ssShift);
        // The position on the canvas, wherever in the layout window the wheel turned.
        TPreview* canvas = LWPreview->Preview();
        // The receiver may be a child of the layout window with its own coordinate system, hence
        // the way through global coordinates. WheelZoom needs canvas coordinates to find the sheet
        // point under the pointer.
        const QPoint pos =
            canvas ? canvas->mapFromGlobal(e->globalPosition()).toPoint() : e->position().toPoint();
        if (delta < 0)
            FormMouseWheelDown(this, shift, pos, handled);
        else
            FormMouseWheelUp(this, shift, pos, handled);
        return handled;
    });
    // The canvas's context menu is the one its last press chose.
    if (LWPreview && LWPreview->Preview() && !FCanvasMenuConnected) {
        TPreview* canvas = LWPreview->Preview();
        canvas->setContextMenuPolicy(Qt::CustomContextMenu);
        // FCanvasPopup is read when the menu is asked for, not when the connection is made, so the
        // menu chosen by the latest press appears.
        QObject::connect(canvas, &QWidget::customContextMenuRequested, this, [this, canvas](const QPoint& Pos) {
            if (FCanvasPopup)
                FCanvasPopup->popup(canvas->mapToGlobal(Pos));
        });
        // Keeps a second call of this method from connecting again, which would open the menu
        // twice for one request.
        FCanvasMenuConnected = true;
    }
}

void TFrmMain::SelectAlone(TFeldBasis* Feld, int32_t X, int32_t Y)
{
    // The rest of the selection goes first, so that the field ends up the only one.
    if (EditHelper() && EditHelper()->SelCount() > 0) {
        EditHelper()->ClearSelBuffer();
        SetAktFeld(nullptr);
    }
    SelectFeldAt(Feld, X, Y);
}

void TFrmMain::CaptureCanvas()
{
    if (!LWPreview || !LWPreview->Preview())
        return;
    const TRect r = LWPreview->Preview()->PrintRect();
    // The right and bottom of TRect lie just outside the area, while a QRect built from two points
    // includes both. Left 10 and Right 110 must therefore become 10 to 109, a width of 100.
    TAppEvents::CaptureMouse(LWPreview->Preview(), QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)));
}

void TFrmMain::ReleaseCanvasCapture()
{
    TAppEvents::ReleaseCapture();
}

namespace {

// The text-path operations of the two kinds that bend their text: the text fields and the
// picture-font text field.
bool FieldPathMouseDown(TFeldBasis* Feld, const TGPPointF& Pos, bool Add, bool Del)
{
    // The casts also yield null for a null field, so these three helpers can be called with
    // AktFeld() as it is. For a field of another kind the press reports false, the hover returns
    // the default cursor and the drag does nothing.
    if (auto* text = dynamic_cast<TFeldTextBasis*>(Feld))
        return text->EditTextPathMouseDown(Pos, Add, Del);
    if (auto* grafik = dynamic_cast<TFeldGrafikText*>(Feld))
        return grafik->EditTextPathMouseDown(Pos, Add, Del);
    return false;
}

int32_t FieldPathMouseMove(TFeldBasis* Feld, const TGPPointF& Pos, bool Add, bool Del)
{
    if (auto* text = dynamic_cast<TFeldTextBasis*>(Feld))
        return text->EditTextPathMouseMove(Pos, Add, Del);
    if (auto* grafik = dynamic_cast<TFeldGrafikText*>(Feld))
        return grafik->EditTextPathMouseMove(Pos, Add, Del);
    return crDefault;
}

void FieldPathPointMove(TFeldBasis* Feld, const TGPPointF& Pos)
{
    if (auto* text = dynamic_cast<TFeldTextBasis*>(Feld))
        text->EditTextPathPointMove(Pos);
    else if (auto* grafik = dynamic_cast<TFeldGrafikText*>(Feld))
        grafik->EditTextPathPointMove(Pos);
}

} // namespace

// ---------------------------------------------------------------- press

void TFrmMain::LWPreviewLayoutMouseDown(QObject* /*Sender*/, TMouseButton Button, TShiftState Shift, int32_t X,
                                        int32_t Y)
{
    if (FLoading)
        return;
    if (Button == mbLeft)
        FMouseDown = true;
    // LWPreviewLayoutDblClick sets this mark and the next release uses it up. Clearing it at each
    // press keeps a leftover mark from swallowing the release of a later, ordinary click.
    FDblClickUp = false;
    if (TextPathEditing() || TextRectEditing()) {
        if (Button != mbLeft)
            return;
        ClampToPage(X, Y);
        if (TextPathEditing()) {
            const bool add = FFrmEditTextPath && FFrmEditTextPath->AddPointDown();
            const bool del = FFrmEditTextPath && FFrmEditTextPath->DelPointDown();
            const TGPPointF pos{float(X), float(Y)};
            // The point under the press, whatever the last hover found.
            FieldPathMouseMove(AktFeld(), pos, add, del);
            // add and del can be true only while FFrmEditTextPath exists, so the block may use
            // that pointer without a further test.
            if (FieldPathMouseDown(AktFeld(), pos, add, del) && (add || del)) {
                // One point per press of a tool.
                FFrmEditTextPath->PointEdited(add);
                if (add)
                    SetScreenCursor(crMoveCtrlPt);
                Redraw();
            }
        } else if (AktFeld()) {
            AktFeld()->EditTextRectMouseDown(TGPPointF{float(X), float(Y)});
        }
        return;
    }
    FGroupSelect = false;
    // Stored ahead of the test below, because the sheet's context menu, new guide lines and a
    // paste from that menu take their position from here. The same pair is the starting point from
    // which a drag measures its deltas.
    FLastMouseX = X;
    FLastMouseY = Y;
    FHitFeld = nullptr;
    if (FKomplett || !AktBereich())
        return;

    const bool dbl = (Shift & ssDouble) != 0;
    const bool ctrl = (Shift & ssCtrl) != 0;
    TFuehrungslinien* linien = AktLinien(FQorDocument->Services());
    if (FNeuesFeld != ftKeins && !dbl) {
        // Only the left button draws: a field begun otherwise would never reach a layer.
        if (Button != mbLeft)
            return;
        // The guide line, the selection and the current field are dropped first, so that the new
        // field is the only thing the coming drag acts on. If CreateNeuesFeld returns null, the
        // selection stays empty.
        if (linien)
            linien->ClearAktLinie();
        if (EditHelper())
            EditHelper()->ClearSelBuffer();
        SetAktFeld(nullptr);
        TFeldBasis* feld =
            CreateNeuesFeld(FNeuesFeld, AktBereich(), LWPreview->Preview(), float(X), float(Y));
        if (feld) {
            if (EditHelper())
                EditHelper()->AddSelBuffer(feld, true);
            SetAktFeld(feld);
            // From here the creation is an ordinary sizing drag: with the bottom right handle
            // preset, the move handler pulls the right and bottom sides while the press point
            // stays as the opposite corner. FPressX and FPressY serve lines, which are laid anew
            // from the press each time.
            FHitArea = haBRight;
            FPressX = X;
            FPressY = Y;
            FPreviewUpdate = true;
            ShowFeldInfos();
        }
    } else if (AktFeld() && linien && linien->IsHitLinie(float(X), float(Y))) {
        // A guide line under the point takes the selection away.
        if (EditHelper())
            EditHelper()->ClearSelBuffer();
        SetAktFeld(nullptr);
        if (ctrl)
            linien->Touched(AktSeitenID(FQorDocument->Services()), float(X), float(Y), Shift);
    } else {
        // A press away from the active guide line deselects that line. Hidden lines are left
        // alone.
        if (linien && linien->Sichtbar() && linien->AktLinie() && !linien->IsHitLinie(float(X), float(Y)))
            linien->ClearAktLinie();
        if (ScreenCursor() == crHandOffen)
            SetScreenCursor(crHandZu);
        FPosOrSizeChanged = false;
        FRotateChanged = false;
        const int32_t cursor = ScreenCursor();
        // Tells from the cursor set by the last hover whether the pointer is on a handle. The
        // default, the move and the pointing hand cursor lead to a search for a field; other
        // cursors leave the selection untouched, so that a handle lying over another field still
        // works.
        if (cursor != crDefault && cursor != crSizeAll && cursor != crHandPoint) {
            // On a handle of the selection.
            if (FHitArea == haRotate && !dbl && AktFeld()) {
                AktFeld()->SetOldAngle(AktFeld()->Angle());
                // Stores the pointer's angle minus the field's, so that the field does not jump to
                // the pointer. With the pointer at 0.5 and the field at 0.2 it holds 0.3; a move
                // to 0.9 then sets the field to 0.6.
                FKorrWinkel = MausWinkel(AktFeld(), X, Y) - AktFeld()->Rotate();
                if (TUndoRedo* undo = FQorDocument->UndoRedo())
                    undo->AddUndoChanged(QStringLiteral("Drehung verändert"), AktFeld(), true);
            }
        } else {
            TFeldBasis* feld = nullptr;
            // The current field wins over others that overlap it for a plain left press and for a
            // right press. A middle press without Ctrl goes on to the layer search. A single left
            // press with Ctrl uses the hit test that takes the region, and falls back to the layer
            // if it fails.
            if (AktFeld() && InAktBereich(AktFeld(), AktBereich()) && Button != mbMiddle &&
                (!ctrl || dbl || Button == mbRight) && AktFeld()->IsHit(X, Y))
                feld = AktFeld();
            else if (ctrl && AktFeld() && AktFeld()->IsHit(X, Y, AktBereich()))
                feld = AktFeld();
            else if (TLayer* layer = TLayers::GetAktLayer()) {
                TFeldBasis* last = nullptr;
                feld = layer->IsHit(X, Y, AktBereich(), AktFeld(), &last);
                SetLastHit(last);
            }
            FIsOldHit = feld && feld->Selected();
            FHitFeld = feld;
            if (feld) {
                FOnlyHMove = false;
                FOnlyVMove = false;
                if (Button == mbRight) {
                    // A right press selects at once, since the release handler returns early for
                    // that button. If the field already belongs to a selection of several, the
                    // selection stays, and the menu can act on all of them. A left press leaves
                    // the choice to the release.
                    if (feld != AktFeld() && !feld->Selected())
                        SelectAlone(feld, X, Y);
                    SetHitCursor(FMouseDown);
                }
            } else if (Button == mbLeft) {
                if (EditHelper())
                    EditHelper()->ClearSelBuffer();
                SetAktFeld(nullptr);
                CheckItems();
                FHitArea = haNoHit;
                SetHitCursor(FMouseDown);
                if (linien && linien->IsHitLinie(float(X), float(Y))) {
                    if (ctrl)
                        linien->Touched(AktSeitenID(FQorDocument->Services()), float(X), float(Y), Shift);
                } else {
                    // Starts the selection band on empty ground where no guide line lies.
                    // FLastMouseX and FLastMouseY equal the start at this moment, so the first
                    // removal in the move handler covers a band of no size.
                    FGroupSelect = true;
                    FSelStartX = X;
                    FSelStartY = Y;
                }
            }
        }
    }
    // The second press of a double click neither captures the mouse nor changes the menu.
    // Otherwise the menu follows from whether this press found a field.
    if (!dbl) {
        if (Button == mbLeft)
            CaptureCanvas();
        FCanvasPopup = FHitFeld ? PMFeld : PMBlatt;
    }
    CheckItems();
}

// ---------------------------------------------------------------- move

void TFrmMain::LWPreviewLayoutMouseMove(QObject* /*Sender*/, TShiftState Shift, int32_t X, int32_t Y)
{
    if (FLoading)
        return;
    const bool left = (Shift & ssLeft) != 0;
    if (TextPathEditing() || TextRectEditing()) {
        // FormMouseMove also forwards positions left of the canvas, with X below 0. These are
        // replaced by the last position that had X at 0 or above, so the dragged point waits at
        // that place.
        if (X >= 0) {
            FLastMouseX = X;
            FLastMouseY = Y;
        }
        int32_t x = FLastMouseX, y = FLastMouseY;
        if (!TextPathEditing()) {
            if (!AktFeld())
                return;
            if (left) {
                // Works on the copies x and y, so the clamped values do not get into FLastMouseX
                // and FLastMouseY.
                ClampToPage(x, y);
                AktFeld()->EditTextRectLineMove(TGPPointF{float(x), float(y)});
            } else {
                SetScreenCursor(AktFeld()->EditTextRectMouseMove(TGPPointF{float(x), float(y)}));
            }
            return;
        }
        if (left) {
            ClampToPage(x, y);
            FieldPathPointMove(AktFeld(), TGPPointF{float(x), float(y)});
        } else {
            const bool add = FFrmEditTextPath && FFrmEditTextPath->AddPointDown();
            const bool del = FFrmEditTextPath && FFrmEditTextPath->DelPointDown();
            SetScreenCursor(FieldPathMouseMove(AktFeld(), TGPPointF{float(x), float(y)}, add, del));
        }
        return;
    }
    if (FGroupSelect) {
        // The band is drawn inverting: once more at the old corner removes it.
        DrawSelectRect(FLastMouseX, FLastMouseY);
        DrawSelectRect(X, Y);
        FLastMouseX = X;
        FLastMouseY = Y;
        return;
    }
    if (LWPreview && LWPreview->Preview())
        LWPreview->Preview()->SetMouseCapture(true);

    if (TxtPosX && TxtPosY) {
        const QLocale locale;
        // Positions are tenths of a millimetre: 1234 is shown as 123.40, with the decimal sign of
        // the locale. The numbers turn gray as soon as the pointer is outside the current region.
        TxtPosX->setText(locale.toString(X / 10.0, 'f', 2));
        TxtPosY->setText(locale.toString(Y / 10.0, 'f', 2));
        const bool inside = AktBereich() && PtInRectF(AktBereich()->PaintRect(), X, Y);
        const QString style = inside ? QString() : QStringLiteral("color: gray");
        TxtPosX->setStyleSheet(style);
        TxtPosY->setStyleSheet(style);
    }
    if (FKomplett || !AktBereich())
        return;

    const bool ctrl = (Shift & ssCtrl) != 0;
    const bool shift = (Shift & ssShift) != 0;
    const bool onSelection = FHitArea != haNoHit && FHitArea != haFixed;
    // A drag acts on the selection when the last hit area is one that can be moved or sized. Fixed
    // fields and a missing hit fall through to the hover part below.
    if (left && EditHelper() && AktFeld() && InAktBereich(AktFeld(), AktBereich()) && onSelection) {
        if (ctrl && FHitArea == haCenter) {
            if (!FOnlyHMove && !FOnlyVMove) {
                // Horizontal is tested first: a movement of 15 by 30 since the press locks the
                // horizontal axis. Nothing moves until one axis is chosen, and the choice holds
                // until a later press clears the flags.
                if (std::abs(X - FLastMouseX) > AxisThreshold)
                    FOnlyHMove = true;
                else if (std::abs(Y - FLastMouseY) > AxisThreshold)
                    FOnlyVMove = true;
                else
                    return;
            }
            // ChangePos need not move the field by the whole amount, so the positions before and
            // after are compared. Without a real change the release still counts as a click.
            const float oldX = AktFeld()->PosX(), oldY = AktFeld()->PosY();
            if (FOnlyHMove)
                EditHelper()->ChangePos(float(X - FLastMouseX), 0, shift, true, false);
            else
                EditHelper()->ChangePos(0, float(Y - FLastMouseY), shift, true, false);
            if (AktFeld() && (AktFeld()->PosX() != oldX || AktFeld()->PosY() != oldY))
                FPosOrSizeChanged = true;
            // Both coordinates are taken over, although one axis was used. The offset across the
            // axis is thereby dropped and cannot build up during the drag.
            FLastMouseX = X;
            FLastMouseY = Y;
            FPreviewUpdate = true;
            return;
        }
        float dx = float(X - FLastMouseX);
        float dy = float(Y - FLastMouseY);
        // Below the threshold the last position is left as it is, so the distance keeps being
        // measured from the press and a slow drag starts as well. Once something has changed, each
        // further move counts, however small.
        if (!FPosOrSizeChanged && !FRotateChanged && std::abs(dx) <= DragThreshold && std::abs(dy) <= DragThreshold)
            return;
        FLastMouseX = X;
        FLastMouseY = Y;
        if (FHitArea == haRotate) {
            FRotateChanged = true;
            // Passes the angle wanted from the pointer's present place, not a step since the last
            // move, so rounding does not add up over a long turn.
            EditHelper()->ChangeAngle(double(MausWinkel(AktFeld(), X, Y) - FKorrWinkel));
        } else {
            MouseOverHitArea(LWPreview, AktFeld(), haNoHit);
            // The first step of a drag announces it once to the guide lines, the painter and the
            // field. The release ends these phases again through EndObjMoving, EndMoving,
            // EndSizing and ChangeEnd. A field being created skips the announcement and has its
            // size-undo flag set instead.
            if (!FPosOrSizeChanged) {
                if (AktFeld()->IstNeu()) {
                    EditHelper()->SetSizeUndoAdded(true);
                } else if (FHitArea == haCenter) {
                    if (TFuehrungslinien* linien = AktLinien(FQorDocument->Services()))
                        linien->StartObjMoving();
                    if (FPainter)
                        FPainter->StartMoving(true);
                    AktFeld()->StartMoving();
                } else {
                    if (FPainter)
                        FPainter->StartSizing(true);
                    AktFeld()->StartSizing(FHitArea);
                }
            }
            FPosOrSizeChanged = true;
            if (AktFeld()->Gleichseitig() && !FOnlyHMove && !FOnlyVMove) {
                // An equal-sided field follows the axis with the larger first movement, and a tie
                // goes to the vertical one. With 12 by -3 at the bottom right corner the
                // horizontal axis is locked, and SizeSides turns dy into 12.
                if (std::abs(dx) > std::abs(dy))
                    FOnlyHMove = true;
                else
                    FOnlyVMove = true;
            }
            if (auto* linie = dynamic_cast<TFeldLinie*>(AktFeld());
                linie && linie->IstNeu() && FNeuesFeld == ftLinie) {
                // A new line follows the drag from the press point, shown by its rubber band.
                LayLinie(linie, AktBereich(), FPressX, FPressY, X, Y);
                if (LWPreview)
                    LWPreview->SetRubberLine(FPressX, FPressY, X, Y);
            } else if (FHitArea == haCenter) {
                EditHelper()->ChangePos(dx, dy, shift, true, false);
            } else {
                FHitFeld = AktFeld();
                // Must stand in its own statement before ChangeSize: SizeSides also rewrites dx
                // and dy, and the order in which call arguments are evaluated is not fixed.
                const TSizeTypeSet sides = SizeSides(FHitArea, FOnlyHMove, FOnlyVMove, dx, dy);
                EditHelper()->ChangeSize(dx, dy, sides, shift, true, false);
                if (AktFeld() && AktFeld()->IstNeu() && FNeuesFeld != ftKeins)
                    ShowNewFieldSizeHint(AktFeld());
            }
        }
        FPreviewUpdate = true;
        ShowFeldInfos();
        return;
    }

    // Hover, or a drag that is not on the current field.
    if (!left)
        ShowFeldTip(X, Y);
    // A guide line that reacts to the pointer ends the handling here, so the fields under it get
    // no hit test and no cursor.
    if (TFuehrungslinien* linien = AktLinien(FQorDocument->Services()))
        if (linien->Touched(AktSeitenID(FQorDocument->Services()), float(X), float(Y), Shift))
            return;
    if (!AktFeld() || !InAktBereich(AktFeld(), AktBereich()) || !EditHelper())
        return;
    // While a tool for a new field is active, the hit area is left alone and the handles of the
    // current field do not react.
    if (FNeuesFeld != ftKeins) {
        if (ScreenCursor() == crHandPoint)
            SetScreenCursor(crDrag);
        return;
    }
    FHitArea = EditHelper()->HitArea(X, Y);
    MouseOverHitArea(LWPreview, AktFeld(), FHitArea);
    // The pointing hand stands for Ctrl over the centre of the selection. It stays while the
    // pointer remains on some hit area, and SetHitCursor takes over once the field is left.
    if (ScreenCursor() == crHandPoint) {
        if (FHitArea == haNoHit)
            SetHitCursor(left);
    } else if (FHitArea == haCenter && ctrl) {
        SetScreenCursor(crHandPoint);
    } else {
        SetHitCursor(left);
    }
}

void TFrmMain::ShowFeldTip(int32_t X, int32_t Y)
{
    QWidget* canvas = LWPreview ? LWPreview->Preview() : nullptr;
    if (!canvas)
        return;
    TFeldBasis* feld = nullptr;
    // Passes no current field, so the search differs from the one for a click. Without a hit the
    // tip becomes empty, which removes an earlier one. It is set on a change alone, as this runs
    // for each hover step.
    if (TLayer* layer = TLayers::GetAktLayer(); layer && AktBereich())
        feld = layer->IsHit(X, Y, AktBereich(), nullptr);
    const QString tip = feld ? feld->ShortenedNotice() : QString();
    if (canvas->toolTip() != tip)
        canvas->setToolTip(tip);
}

// ---------------------------------------------------------------- release

void TFrmMain::LWPreviewLayoutMouseUp(QObject* /*Sender*/, TMouseButton Button, TShiftState Shift, int32_t X,
                                      int32_t Y)
{
    if (FLoading)
        return;
    // Cleared before the text-path branch and the other early returns, because Paint is given this
    // flag and would otherwise go on being told that the button is down.
    if (Button == mbLeft)
        FMouseDown = false;
    if (TextPathEditing() || TextRectEditing()) {
        if (LWPreview)
            LWPreview->LayoutUpdate();
        return;
    }
    // Stands before the early returns, so that the mouse does not stay captured and the rubber
    // line does not stay visible when the rest of the release is skipped.
    ReleaseCanvasCapture();
    if (LWPreview)
        LWPreview->ClearRubberLine();
    const bool secondUp = FDblClickUp;
    FDblClickUp = false;
    TFuehrungslinien* linien = AktLinien(FQorDocument->Services());
    // EndMoving comes last in the chain and so runs just when the other tests are false. If it
    // reports that a guide line was being moved, the release ends here and does not select a
    // field.
    if (FKomplett || !AktBereich() || Button == mbRight || secondUp || (linien && linien->EndMoving()))
        return;

    const bool ctrl = (Shift & ssCtrl) != 0;
    const bool shift = (Shift & ssShift) != 0;
    if (FNeuesFeld == ftKeins && EditHelper()) {
        // Ends what the first step of a drag may have started. The calls are made for a mere click
        // too.
        if (linien)
            linien->EndObjMoving();
        EditHelper()->EndSizing();
        if (FPainter) {
            FPainter->EndMoving();
            FPainter->EndSizing();
        }
        EditHelper()->UpdateStatus();

        // Nothing was moved, sized or turned, so the release is a click. The field is searched
        // again at the release point, because the press may have happened over something else.
        if (!FPosOrSizeChanged && !FRotateChanged) {
            TFeldBasis* feld = nullptr;
            if (ctrl)
                feld = AktFeld() && AktFeld()->IsHit(X, Y, AktBereich()) ? AktFeld() : nullptr;
            else if (TLayer* layer = TLayers::GetAktLayer()) {
                TFeldBasis* last = nullptr;
                feld = layer->IsHit(X, Y, AktBereich(), AktFeld(), &last);
                SetLastHit(last);
            }
            FIsOldHit = feld && feld->Selected();
            FHitFeld = feld;
            if (feld) {
                if (shift) {
                    // Shift-click takes the field out of the selection or adds it.
                    if (feld->Selected()) {
                        // The marks are painted while the field still belongs to the selection,
                        // and for an added field after it has joined.
                        PaintFeldMarks(EditHelper(), feld);
                        EditHelper()->DelSelBuffer(feld);
                    } else {
                        // Without a current field the old contents of the selection are dropped,
                        // and the clicked field starts a new one as the current field. Otherwise
                        // it joins the selection and the current field stays.
                        const bool ohneAktFeld = !AktFeld();
                        if (ohneAktFeld)
                            EditHelper()->ClearSelBuffer();
                        EditHelper()->AddSelBuffer(feld, false);
                        if (ohneAktFeld)
                            SetAktFeld(feld);
                        PaintFeldMarks(EditHelper(), feld);
                    }
                    ShowFeldInfos();
                    CheckItems();
                    if (LWPreview)
                        LWPreview->LayoutUpdate();
                    // Leaves before ChangeEnd and the rest of the release: a change of the
                    // selection does not alter the document.
                    return;
                }
                if (!FIsOldHit && InAktBereich(feld, AktBereich())) {
                    // Its marks appear with the selection below.
                    feld->SetShowRotMarks(false);
                } else if (FIsOldHit && feld->CanRotate() && !feld->Fixiert()) {
                    // A second click on a selected field switches its rotation marks on or off.
                    // They are painted once in the old state and once in the new one, so the call
                    // before the switch is needed as much as the one after it.
                    PaintFeldMarks(EditHelper(), feld);
                    feld->SetShowRotMarks(!feld->ShowRotMarks());
                    PaintFeldMarks(EditHelper(), feld);
                }
                // Clicking another member of a selection of several keeps the selection. Just a
                // field outside of it becomes the single selected one.
                if (feld != AktFeld() && !feld->Selected())
                    SelectAlone(feld, X, Y);
                SetHitCursor(false);
            }
        }
        if (FGroupSelect) {
            DrawSelectRect(FLastMouseX, FLastMouseY);
            // Turns the two corners into a rectangle with positive sides, whichever way the band
            // was pulled. From (300, 200) to (100, 500) it becomes left 100, top 200, width 200
            // and height 300.
            const float left = float(std::min(FSelStartX, FLastMouseX));
            const float top = float(std::min(FSelStartY, FLastMouseY));
            const TGPRectF band{left, top, float(std::abs(FLastMouseX - FSelStartX)),
                                float(std::abs(FLastMouseY - FSelStartY))};
            if (TQorFelder* felder = FFelder) {
                for (int32_t i = 0; i < felder->GetCount(); ++i) {
                    TFeldBasis* f = felder->GetItems(i);
                    if (InAktBereich(f, AktBereich()) && f->IsInRect(band))
                        EditHelper()->AddSelBuffer(f, false);
                }
            }
            // The first field caught by the band becomes the current one. If none was caught, the
            // current field stays empty, as the press has already cleared it.
            if (EditHelper()->SelCount() > 0)
                SetAktFeld(EditHelper()->GetSelItem(0));
            EditHelper()->ShowMarks();
            FGroupSelect = false;
            CheckItems();
        }
    }

    if (AktFeld() && EditHelper()) {
        // Lays a dragged line once more to the release point, which may differ from the last move.
        // A line that was just clicked is not touched here.
        if (auto* linie = dynamic_cast<TFeldLinie*>(AktFeld());
            linie && linie->IstNeu() && FNeuesFeld == ftLinie && FPosOrSizeChanged)
            LayLinie(linie, AktBereich(), FPressX, FPressY, X, Y);
        EditHelper()->ChangeEnd();
        ShowFeldInfos();
        if (FNeuesFeld != ftKeins) {
            // The end of a creation.
            TFeldBasis* neu = AktFeld();
            // A click without a drag creates the field too. Hazard labels and tables then get the
            // size of their content; other kinds keep the size from their constructor.
            if (!FPosOrSizeChanged)
                SizeClickedField(neu);
            if (TFraEigenschaften* panel = TFraEigenschaften::Instance())
                panel->Collapse();
            // The field reaches the layer only at this point; until now it was held as the current
            // field and in the selection.
            if (TLayer* layer = TLayers::GetAktLayer())
                layer->AddFeld(neu);
            if (LWPreview)
                LWPreview->LayoutUpdate();
            SetHintLineText(QStringLiteral("Neues Objekt ~") + neu->FeldName() +
                            QStringLiteral("~: Eigenschaften festlegen."));
            if (EditHelper())
                EditHelper()->SetSizeUndoAdded(false);
            FQorDocument->SetGeaendert(true);
            EditFeldKind(neu->FeldType(), -1);
            // EditFeldKind may leave another current field or none, so it is asked for again. neu
            // is merely compared by address, and it is used only when it is still the current
            // field.
            if (AktFeld()) {
                // Drawn to the end: the field is no longer the one being created.
                if (AktFeld() == neu)
                    neu->SetIstNeu(false);
                SetHintLineText(AktFeld()->StatusText());
            }
            AcFelderPfeilExecute();
        }
        // Position or size and rotation exclude each other here. The undo flags are reset so that
        // the next drag can record a step of its own, and for a rotation the present angle becomes
        // the new starting angle.
        if (FPosOrSizeChanged) {
            Props().UpdateLageGroesse();
            if (EditHelper()) {
                EditHelper()->SetPosUndoAdded(false);
                EditHelper()->SetSizeUndoAdded(false);
            }
            FQorDocument->SetGeaendert(true);
        } else if (FRotateChanged) {
            Props().UpdateLageGroesse();
            FRotateChanged = false;
            FQorDocument->SetGeaendert(true);
            if (AktFeld())
                AktFeld()->SetOldAngle(AktFeld()->Angle());
        }
        CheckItems();
        FPosOrSizeChanged = false;
    }
    // Stands outside the block above, so a pending update is shown even without a current field.
    // LWPreviewPaint clears the flag at the end of its normal run.
    if (FPreviewUpdate && LWPreview)
        LWPreview->LayoutUpdate();
    UpdatePosActions();
}

// ---------------------------------------------------------------- double click, leaving, click

void TFrmMain::SetLastHit(const TFeldBasis* Feld)
{
    // Keeps the number, not the pointer, with 0 for none. LastHit looks the field up anew, so a
    // field that the service no longer finds yields null instead of a stale pointer.
    FLastHitID = Feld ? Feld->ID() : 0;
}

TFeldBasis* TFrmMain::LastHit() const
{
    TFelderService* felder = FelderSvc();
    return FLastHitID > 0 && felder ? felder->Find(FLastHitID) : nullptr;
}

void TFrmMain::LWPreviewLayoutDblClick(QObject* /*Sender*/)
{
    if (FLoading)
        return;
    // The release that follows belongs to the double click.
    FDblClickUp = true;
    // The mark for the following release is set before this return, so that release is ignored
    // even when the double click opens nothing.
    if (TextPathEditing() || TextRectEditing() || FHitArea == haNoHit)
        return;
    TFeldBasis* last = LastHit();
    // The field reported by the last layer search takes the place of the current one before the
    // properties open. This happens when the current field overlaps it and has kept the selection.
    if (last && last != AktFeld() && EditHelper()) {
        EditHelper()->ClearSelBuffer();
        EditHelper()->AddSelBuffer(last, true);
        SetAktFeld(last);
    }
    DoEigenschaften(-1);
}

void TFrmMain::LWPreviewLayoutMouseLeaving(QObject* /*Sender*/)
{
    if (FLoading)
        return;
    // The drag cursor belongs to a tool for a new field and is kept, so that it is still there
    // when the pointer comes back.
    if (ScreenCursor() != crDrag)
        SetScreenCursor(crDefault);
    if (TxtPosX)
        TxtPosX->clear();
    if (TxtPosY)
        TxtPosY->clear();
}

void TFrmMain::LWPreviewClick(QObject* /*Sender*/)
{
    TQorLayout* layout = FLayout;
    if (layout && layout->IsDefault())
        AcDateiNeuExecute();
}

void TFrmMain::FormMouseMove(QObject* Sender, TShiftState Shift, int32_t X, int32_t Y)
{
    // Moves left of the canvas matter just while a text path is edited, when a point may be
    // dragged beyond the edge. The target handler then uses its last valid position.
    if (TextPathEditing() && X < 0)
        LWPreviewLayoutMouseMove(Sender, Shift, X, Y);
}

// ---------------------------------------------------------------- paint, resize, scrolling

void TFrmMain::LWPreviewPaint(QObject* /*Sender*/)
{
    if (!LWPreview)
        return;
    TQorLayout* layout = FLayout;
    if (layout && layout->IsDefault()) {
        TCanvas* canvas = LWPreview->LayoutCanvas();
        QPainter* painter = canvas ? canvas->Handle() : nullptr;
        TPreview* preview = LWPreview->Preview();
        if (!painter || !preview)
            return;
        const TRect s = preview->SheetRect();
        // The sheet is cut to the visible part of the canvas, so the prompt is centred where it
        // can be seen. The -1 turns the exclusive right and bottom edges into the inclusive ones
        // of QRect.
        const QRect sheet = QRect(QPoint(s.Left, s.Top), QPoint(s.Right - 1, s.Bottom - 1)) & preview->rect();
        painter->save();
        // The text is placed in canvas pixels, so any zoom or offset on the painter has to go. The
        // surrounding save and restore give the painter back its former state.
        painter->resetTransform();
        QFont font = QApplication::font();
        font.setBold(true);
        font.setItalic(true);
        const QString text = QStringLiteral("Klicken Sie auf diese Fläche, um ein Etikettenblatt auszuwählen.");
        // 24 points converted to pixels: 32 at 96 dpi. The maximum keeps the size at 1 or more,
        // since a pixel size of 0 is not valid for a font.
        int32_t pixels = std::max(1, int32_t(std::lround(24.0 * LWPreview->logicalDpiY() / 72.0)));
        font.setPixelSize(pixels);
        // A sheet narrower than the line gets a smaller font, so that the line stays readable.
        const int32_t width = QFontMetrics(font).horizontalAdvance(text);
        const int32_t room = sheet.width() * 9 / 10;
        if (width > room && width > 0) {
            // Scales the font to nine tenths of the sheet's width. With 32 pixels, a text 1000
            // wide and room for 500, the size becomes 16. It multiplies before dividing, because
            // room / width alone would be 0 in whole numbers.
            pixels = std::max(1, pixels * room / width);
            font.setPixelSize(pixels);
        }
        painter->setFont(font);
        painter->setPen(QColor(Qt::gray));
        painter->drawText(sheet, Qt::AlignCenter | Qt::TextSingleLine, text);
        painter->restore();
        return;
    }
    const TPaintContext* Lauf = FQorDocument ? FQorDocument->VarListe().LaufKontext() : nullptr;
    // The canvas stays unpainted while a print run is under way and while no label tab is chosen.
    if ((Lauf && Lauf->IsPrinting) || !TCPreview || TCPreview->TabIndex() < 0)
        return;
    // Painting may change the cursor. Since the press handler tells handles by the cursor, the one
    // from before has to be put back at the end.
    const int32_t cursor = ScreenCursor();
    try {
        if (FPainter)
            FPainter->Paint(FMouseDown);
    } catch (...) {
        // The canvas stays as drawn so far.
    }
    // Each label showed its own record: the pictures load the current one again.
    if (FKomplett && AnsichtOptionen().SDVariabel)
        FQorDocument->SerDruckImages().UpdateImages();
    FPreviewUpdate = false;
    SetScreenCursor(cursor);
}

void TFrmMain::LWPreviewResize(QObject* /*Sender*/)
{
    if (FPainter)
        FPainter->AfterZooming();
    if (ZTBZoom) {
        // Read first, because the next call overwrites it. The bar goes to 100 and back, so its
        // final position is the one it had.
        const int32_t position = ZTBZoom->Position();
        ZTBZoom->SetPosition(100);
        ZTBZoom->SetPosition(position);
    }
}

void TFrmMain::LWPreviewHorzScroll(QObject* /*Sender*/, TScrollCode /*ScrollCode*/, int32_t& /*ScrollPos*/)
{
    if (FPainter)
        FPainter->AfterScrolling();
}

void TFrmMain::LWPreviewVertScroll(QObject* /*Sender*/, TScrollCode /*ScrollCode*/, int32_t& /*ScrollPos*/)
{
    if (FPainter)
        FPainter->AfterScrolling();
}

// While a new field is dragged larger than its label's inner area, the hint line says that it
// will end at that size.
void TFrmMain::ShowNewFieldSizeHint(const TFeldBasis* Feld)
{
    const TLayoutBereich* Bereich = Feld->Bereich();
    if (!Bereich)
        return;
    const TGPRectF W = Feld->WinRect();
    const TGPRectF I = Bereich->InnerRect();
    QString Text = QStringLiteral("Neues Objekt ~") + Feld->FeldName() + QStringLiteral("~: Ziehen legt die Größe fest");
    // The absolute values are needed because pulling up or to the left can make the width or
    // height negative. One side that is too long is enough for the addition; an inner width of 650
    // units is shown as 65 mm with two decimals.
    if (std::abs(W.Width) > I.Width || std::abs(W.Height) > I.Height) {
        const QLocale L;
        Text += QStringLiteral(", höchstens ~") + L.toString(I.Width / 10.0, 'f', 2) + QStringLiteral(" × ") +
                L.toString(I.Height / 10.0, 'f', 2) + QStringLiteral(" mm~ (innerhalb der Etikettenränder)");
    }
    Text += u'.';
    if (AktSeite() && AktSeite()->Gitter())
        AktSeite()->Gitter()->ZeigeStatus(Text);
    else
        SetHintLineText(Text);
}

// ---------------------------------------------------------------- zoom and wheel

void TFrmMain::ZTBZoomScroll(QObject* /*Sender*/, TScrollCode ScrollCode, int32_t& ScrollPos)
{
    // The percentage follows each step of the bar, but the zoom itself changes with scEndScroll,
    // so dragging the bar does not redraw the sheet at each position.
    if (TxtZoom)
        TxtZoom->setText(QString::number(ScrollPos) + QStringLiteral("%"));
    if (ScrollCode != scEndScroll || !LWPreview)
        return;
    if (FPainter)
        FPainter->AfterZooming();
    bool scrollToFeld = false;
    if (ScrollPos > 100 && AktFeld()) {
        // Has to be worked out before SetZoom, while the visible rectangle still describes the old
        // view. The field counts as visible if the two rectangles overlap; touching edges are not
        // enough.
        const TGPRectF f = AktFeld()->WinRect();
        const TGPRectF v = LWPreview->GetVisibleRect();
        scrollToFeld = f.X < v.X + v.Width && v.X < f.X + f.Width && f.Y < v.Y + v.Height && v.Y < f.Y + f.Height;
    }
    // Positions below 50 are raised to 50. The lines after it ask GetZoom for the value in force
    // instead of using ScrollPos.
    LWPreview->SetZoom(std::max(50, ScrollPos));
    // The text-path handles keep their size on the screen.
    SetEditCanvasScale(float(LWPreview->GetZoom()) / 100.0f);
    if (scrollToFeld)
        ScrollToFeld();
    else if (AktBereich()) {
        // A label that fits the view is shown whole, a larger one at least in part.
        const TGPRectF l = AktBereich()->PaintRect();
        TRect r;
        r.Left = int32_t(std::lround(l.X));
        r.Top = int32_t(std::lround(l.Y));
        r.Right = int32_t(std::lround(l.X + l.Width));
        r.Bottom = int32_t(std::lround(l.Y + l.Height));
        TPreview* P = LWPreview->Preview();
        const TRect w = P->SheetRectToWinRect(r);
        // A label that fits counts as out of view as soon as one edge is cut off. One larger than
        // the view cannot be shown whole, so it counts only when no part of it is visible.
        const bool Fits = w.Width() <= P->width() && w.Height() <= P->height();
        const bool Out = Fits ? w.Left < 0 || w.Top < 0 || w.Right > P->width() || w.Bottom > P->height()
                              : w.Right <= 0 || w.Left >= P->width() || w.Bottom <= 0 || w.Top >= P->height();
        if (Out) {
            TScrollBar95* H = LWPreview->HorzScrollBar();
            TScrollBar95* V = LWPreview->VertScrollBar();
            const auto Place = [](TScrollBar95* Bar, int32_t From, int32_t To, int32_t Page) {
                // The largest position a bar can reach with its page still inside the range: with
                // a maximum of 1000 and a page of 200 it is 801. The inner maximum covers a page
                // size of 0, and the outer one keeps Last from falling below Min, as std::clamp
                // requires.
                const int32_t Last = std::max(Bar->Min(), Bar->Max() - std::max(Bar->PageSize() - 1, 0));
                // Centred where it fits, else from its start.
                const int32_t Want = To - From <= Page ? (From + To - Page) / 2 : From;
                Bar->SetPosition(std::clamp(Want, Bar->Min(), Last));
            };
            // The window rectangle is relative to the present view, so the scroll position is
            // added to get coordinates along the whole bar. The offsets are set from the bars
            // afterwards, because the clamped position may differ from the one wanted.
            Place(H, w.Left + H->Position(), w.Right + H->Position(), P->width());
            Place(V, w.Top + V->Position(), w.Bottom + V->Position(), P->height());
            P->SetOffsetH(H->Position());
            P->SetOffsetV(V->Position());
            if (FPainter)
                FPainter->AfterScrolling();
        }
    }
    if (TFuehrungslinien* linien = AktLinien(FQorDocument->Services()))
        linien->UpdateZoom(LWPreview->GetZoom());
    if (FPainter)
        FPainter->SetZoomed(true);
}

void TFrmMain::FormMouseWheelDown(QObject* /*Sender*/, TShiftState Shift, QPoint MousePos, bool& Handled)
{
    // With Ctrl or Shift the wheel scrolls through the layout window, otherwise it zooms by one
    // page of the zoom bar. The event counts as handled in both cases, so it does not reach
    // another control.
    if (Shift & (ssCtrl | ssShift)) {
        if (LWPreview)
            LWPreview->MouseWheelDown(Shift, TPoint{MousePos.x(), MousePos.y()});
    } else if (ZTBZoom) {
        WheelZoom(-ZTBZoom->PageSize(), MousePos);
    }
    Handled = true;
}

void TFrmMain::FormMouseWheelUp(QObject* /*Sender*/, TShiftState Shift, QPoint MousePos, bool& Handled)
{
    if (Shift & (ssCtrl | ssShift)) {
        if (LWPreview)
            LWPreview->MouseWheelUp(Shift, TPoint{MousePos.x(), MousePos.y()});
    } else if (ZTBZoom) {
        WheelZoom(ZTBZoom->PageSize(), MousePos);
    }
    Handled = true;
}

void TFrmMain::WheelZoom(int32_t Step, QPoint MousePos)
{
    TPreview* P = LWPreview ? LWPreview->Preview() : nullptr;
    // With the pointer off the canvas there is no point to hold on to, so only the zoom changes.
    // ZTBZoom is not tested in this method; both callers do so first.
    if (!P || !P->rect().contains(MousePos)) {
        ZTBZoom->SetPosition(ZTBZoom->Position() + Step);
        return;
    }
    // The sheet point under the pointer stays under it.
    const TSheetMapping Before = P->SheetMapping();
    // Written as a negated comparison so that NaN is caught as well as zero and negative scales,
    // before the divisions below.
    if (!(Before.ScaleX > 0) || !(Before.ScaleY > 0)) {
        ZTBZoom->SetPosition(ZTBZoom->Position() + Step);
        return;
    }
    // Example: pointer at 300, origin 100 and scale 2 give the sheet point 100. If the new mapping
    // has origin 80 and scale 3, that point lies at 380, so the bar moves on by 80 to bring it
    // back under the pointer.
    const double SheetX = (MousePos.x() - Before.OrgX) / Before.ScaleX;
    const double SheetY = (MousePos.y() - Before.OrgY) / Before.ScaleY;
    ZTBZoom->SetPosition(ZTBZoom->Position() + Step);
    // Must be read after the bar has been set, since it describes the sheet at the new zoom.
    const TSheetMapping After = P->SheetMapping();
    const auto Follow = [](TScrollBar95* Bar, double Shift) {
        const int32_t Last = std::max(Bar->Min(), Bar->Max() - std::max(Bar->PageSize() - 1, 0));
        // The clamp keeps the bar in its range. Near the edge of the sheet the point may therefore
        // drift away from the pointer.
        Bar->SetPosition(std::clamp(int32_t(std::lround(Bar->Position() + Shift)), Bar->Min(), Last));
    };
    TScrollBar95* H = LWPreview->HorzScrollBar();
    TScrollBar95* V = LWPreview->VertScrollBar();
    Follow(H, After.OrgX + SheetX * After.ScaleX - MousePos.x());
    Follow(V, After.OrgY + SheetY * After.ScaleY - MousePos.y());
    if (H->Position() == P->OffsetH() && V->Position() == P->OffsetV())
        return;
    P->SetOffsetH(H->Position());
    P->SetOffsetV(V->Position());
    if (FPainter)
        FPainter->AfterScrolling();
}

// ---------------------------------------------------------------- keys

void TFrmMain::FormKeyDown(QObject* /*Sender*/, int& Key, TShiftState Shift)
{
    TFuehrungslinien* linien = AktLinien(FQorDocument->Services());
    // Ctrl+Tab steps through the fields when released; the label tabs must not take it first.
    if ((Key == Qt::Key_Tab || Key == Qt::Key_Backtab) && (Shift & ssCtrl) && !TAppEvents::FocusInEditableInput()) {
        Key = 0;
        return;
    }
    // A held key sends its press again and again. The flag lets the hint appear once per press,
    // until FormKeyUp clears it.
    if (Key == Qt::Key_Control && !FCtrlDown) {
        if (ScreenCursor() == crSizeAll)
            SetScreenCursor(crHandPoint);
        if (EditHelper() && !EditHelper()->SizeUndoAdded() && linien && linien->AktLinie() &&
            SelCount(EditHelper()) > 0)
            SetHintLineText(QStringLiteral("~Strg~: ") + EditHelper()->SelectedObjekte() +
                            QStringLiteral(" mit Pfeiltasten verschieben."));
        FCtrlDown = true;
    } else if (Key == Qt::Key_Shift && !FShiftDown) {
        // The order counts: ShiftKeyDown is called just when no position or size change is under
        // way, and a guide line that answers it keeps the hint for the fields from appearing.
        if (EditHelper() && !EditHelper()->PosUndoAdded() && !EditHelper()->SizeUndoAdded() &&
            !(linien && linien->ShiftKeyDown()) && SelCount(EditHelper()) > 0)
            SetHintLineText(QStringLiteral("~Umschalt~: ") + EditHelper()->SelectedObjekte() +
                            QStringLiteral(" mit Pfeiltasten Größe verändern. ~Klick~ auf Objekt erweitert "
                                           "Auwahl bzw. entfernt Objekt daraus."));
        FShiftDown = true;
    }
}

void TFrmMain::FormKeyUp(QObject* /*Sender*/, int& Key, TShiftState Shift)
{
    TFuehrungslinien* linien = AktLinien(FQorDocument->Services());
    if (Key == Qt::Key_Control)
        FCtrlDown = false;
    if (Key == Qt::Key_Shift) {
        FShiftDown = false;
        if (!(linien && linien->ShiftKeyUp()) && EditHelper())
            EditHelper()->UpdateStatus();
    }
    if (FPainter)
        FPainter->KeyUp(PainterKey(Key), Shift);
    // Ends the pointing hand once Ctrl is up, also when another key is released and Ctrl is no
    // longer held. The return skips the commands below for this release.
    if (ScreenCursor() == crHandPoint && (Key == Qt::Key_Control || !(Shift & ssCtrl))) {
        if (FNeuesFeld != ftKeins)
            SetScreenCursor(crDefault);
        else
            SetHitCursor(false);
        return;
    }
    // Typing in an input never edits the selection.
    const bool editing = TAppEvents::FocusInEditableInput();
    if (Key == Qt::Key_Delete) {
        if (editing)
            return;
        // An active guide line is deleted in preference to the selected fields; they are deleted
        // only if no line was.
        if (!(linien && linien->DeleteAktLinie(AktSeitenID(FQorDocument->Services()))))
            AcEditDeleteExecute();
    } else if ((Key == Qt::Key_Tab || Key == Qt::Key_Backtab) && (Shift & ssCtrl)) {
        if (editing)
            return;
        // Both forms of the backward step are accepted, because Shift with Tab can arrive as a key
        // of its own or as Tab with the Shift bit.
        if (Key == Qt::Key_Backtab || (Shift & ssShift))
            SelectPrevFeld();
        else
            SelectNextFeld();
    } else if (FPreviewUpdate) {
        // Closes a change made with the keys while they were held. Repeated releases are filtered
        // out in InstallCanvasEvents, so holding a key ends in one ChangeEnd.
        if (EditHelper())
            EditHelper()->ChangeEnd();
        if (LWPreview)
            LWPreview->LayoutUpdate();
    }
}

// ---------------------------------------------------------------- label tabs

void TFrmMain::TCPreviewChanging(QObject* /*Sender*/, bool& AllowChange)
{
    AllowChange = !(TextPathEditing() || TextRectEditing());
}

void TFrmMain::TCPreviewChange(QObject* /*Sender*/)
{
    // SaveView must run while the old region is still the current one, and RestoreView after the
    // switch. In another order the view would be stored for, or taken from, the wrong label.
    SaveView();
    SetAktBereich(TabBereich(TabIndex()));
    RestoreView();
    UpdateLayoutActions();
    CheckItems();
}

void TFrmMain::TCPreviewGetImageIndex(QObject* /*Sender*/, int32_t TabIndex, int32_t& ImageIndex)
{
    static constexpr int32_t Drei[3] = {150, 151, 106};
    // With exactly three tabs each has its own image. For any other number the first tab gets 104
    // and the rest 106.
    if (TabCount() == 3 && TabIndex >= 0 && TabIndex < 3)
        ImageIndex = Drei[TabIndex];
    else
        ImageIndex = TabIndex == 0 ? 104 : 106;
}

// ---------------------------------------------------------------- sheet context menu

void TFrmMain::PMBlattPopup(QObject* /*Sender*/)
{
    // Judged by the position of the last press, not by where the pointer is now. Pasting a picture
    // and the new guide lines are offered just for a place inside the label, and the lines only
    // while guide lines are shown.
    const bool inBereich = AktBereich() && PtInRectF(AktBereich()->PaintRect(), FLastMouseX, FLastMouseY);
    TFuehrungslinien* linien = AktLinien(FQorDocument->Services());
    const bool linienSichtbar = inBereich && linien && linien->Sichtbar();
    if (MIBlattLayoutBereich)
        MIBlattLayoutBereich->setVisible(AktBereich() != nullptr);
    if (MIBlattPasteBild)
        MIBlattPasteBild->setVisible(inBereich);
    for (QAction* item : {MINeueHLinie, MINeueVLinie, MINeue45Linie, MINeueM45Linie})
        if (item)
            item->setVisible(linienSichtbar);
    ReleaseCanvasCapture();
}

void TFrmMain::NewGuideLine(float Drehung)
{
    // The line goes through the same position the menu was judged by. The four handlers below
    // differ just in the angle in degrees they pass.
    if (TFuehrungslinien* linien = AktLinien(FQorDocument->Services()))
        linien->CreateNewLine(AktSeitenID(FQorDocument->Services()), float(FLastMouseX), float(FLastMouseY),
                              Drehung);
}

void TFrmMain::MINeueHLinieClick()
{
    NewGuideLine(0);
}

void TFrmMain::MINeueVLinieClick()
{
    NewGuideLine(90);
}

void TFrmMain::MINeue45LinieClick()
{
    NewGuideLine(45);
}

void TFrmMain::MINeueM45LinieClick()
{
    NewGuideLine(-45);
}

// ---------------------------------------------------------------- helpers

void TFrmMain::ClampToPage(int32_t& X, int32_t& Y) const
{
    if (!LWPreview || !LWPreview->Preview())
        return;
    const TRect page = LWPreview->Preview()->PageRect();
    // The origin is in millimetres and the page in tenths, hence the factor 10. With a page from 0
    // to 2100 and an origin of 5, X may run from -50 to 2050, both ends included. Without a
    // preview the coordinates stay as they are.
    const int32_t ox = int32_t(std::lround(10 * LWPreview->OriginX()));
    const int32_t oy = int32_t(std::lround(10 * LWPreview->OriginY()));
    X = std::clamp(X, page.Left - ox, page.Right - ox);
    Y = std::clamp(Y, page.Top - oy, page.Bottom - oy);
}
