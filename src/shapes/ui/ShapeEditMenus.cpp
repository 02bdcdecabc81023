// The outline editor's popup menus: entries, pictures, visibility and commands.
#include "shapes/ui/ShapeEditMenus.h"

#include "controls/PelScrollingPaintBox.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/GdiPExtEditView.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QMenu>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// Builds two popup menus once and keeps them, with the pictures of their entries, in one shared
// object that lives from InitializeShapeEditor to FinalizeShapeEditor. An entry stores no shape:
// when triggered it asks EditMenuShape for the current one, runs its command on it and repaints
// that shape's view. The Bitmap name ties the parts together, as it selects the drawn picture and
// is also the object name by which UpdatePartMenu finds an entry again.
struct TEditMenus
{
    std::vector<QPixmap> Images;
    std::unique_ptr<QMenu> PartMenu;
    std::unique_ptr<QMenu> TransformMenu;
};

// Returns the pointer by reference so that InitializeShapeEditor and FinalizeShapeEditor can
// assign through it. Null means the menus do not exist, and the public accessors test for that.
TEditMenus*& Menus()
{
    // A plain pointer has no destructor at program exit, so the widgets are destroyed only by
    // FinalizeShapeEditor.
    static TEditMenus* menus = nullptr;
    return menus;
}

// Runs a command on the shape the menus are hooked to and shows the result.
void OnHookedShape(const std::function<void(TGPExtPolygons&)>& Command)
{
    TGPExtPolygons* shape = EditMenuShape();
    if (!shape)
        return;
    // The command runs before the view is looked up and repainted, so the repaint shows the
    // changed shape.
    Command(*shape);
    TGPEditView* view = shape->EditBox();
    // An edit box gets RepaintObjs and another kind of view gets RepaintWork. The cast of a null
    // view yields null, so a shape without a view runs its command with no repaint.
    if (auto* box = dynamic_cast<TGPEditBox*>(view))
        box->RepaintObjs();
    else if (view)
        view->RepaintWork();
}

// Menus() must already be set, because the picture is stored there without a null check. The menu
// owns the returned action, and the connection ends with it.
QAction* AddEntry(QMenu* Menu, const QString& Caption, const char* Bitmap, std::function<void(TGPExtPolygons&)> Command)
{
    TEditMenus* menus = Menus();
    const QPixmap picture = ShapeEditBitmap(Bitmap);
    menus->Images.push_back(picture);
    QAction* action = Menu->addAction(QIcon(picture), Caption);
    action->setObjectName(QString::fromLatin1(Bitmap));
    // The data is the entry's index in Images, taken after the push: the first entry gets 0, and
    // the first transform entry gets 8 after the eight part entries. Separators take no index. An
    // unknown name still stores a null picture, which keeps the numbering in step.
    action->setData(int(menus->Images.size()) - 1);
    QObject::connect(action, &QAction::triggered, [Command = std::move(Command)] { OnHookedShape(Command); });
    return action;
}

// Runs each time the part menu is about to show, so visibility follows the shape's state at that
// moment. Without a shape, a value-initialised state is used.
void UpdatePartMenu(QMenu* Menu)
{
    const TGPExtPolygons* shape = EditMenuShape();
    const TGPExtPolygons::TPartMenuState s = shape ? shape->PartMenuState() : TGPExtPolygons::TPartMenuState{};
    const std::pair<const char*, bool> shown[] = {
        {"BM_NEWCTRLPOINT", s.NewCtrlPoint}, {"BM_DELCTRLPOINT", s.DelCtrlPoint},
        {"BM_CHANGETOLINE", s.ToLine},       {"BM_CHANGETOBEZIER3", s.ToBezier3},
        {"BM_CHANGETOBEZIER4", s.ToBezier4}, {"BM_CHANGETOCURVE", s.ToCurve},
        {"BM_SPLITPART", s.Split},           {"BM_DELETEPART", s.Delete}};
    // These names must match the ones given to AddEntry. A name that is not found is skipped
    // silently, and its entry keeps its last visibility.
    for (const auto& [name, visible] : shown)
        if (QAction* a = Menu->findChild<QAction*>(QString::fromLatin1(name)))
            a->setVisible(visible);
}

// Draws a 16 x 16 picture: a shape of lines, a few marks.
QPixmap DrawBitmap(const std::function<void(QPainter&)>& Draw)
{
    // A new pixmap has undefined content, so it must be filled before Draw paints on it.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p);
    return pixmap;
}

void DrawPointMark(QPainter& P, QPointF C, bool Plus, bool Minus)
{
    P.setPen(QPen(Qt::black, 1));
    P.setBrush(Qt::white);
    P.drawRect(QRectF(C.x() - 2.5, C.y() - 2.5, 5, 5));
    P.setPen(QPen(Plus ? QColor(0, 128, 0) : QColor(192, 0, 0), 1.5));
    // Plus and minus share the horizontal bar; the vertical one through x = 12.5 turns it into a
    // plus.
    if (Plus || Minus)
        P.drawLine(QPointF(10, 3), QPointF(15, 3));
    if (Plus)
        P.drawLine(QPointF(12.5, 0.5), QPointF(12.5, 5.5));
}

void DrawArrowArc(QPainter& P, bool Clockwise)
{
    P.setPen(QPen(QColor(0, 0, 160), 1.5));
    P.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, from three o'clock and positive
    // counter-clockwise. Both arcs start at twelve o'clock: -270 degrees ends at nine o'clock,
    // point (3, 8), and +270 at three o'clock, point (13, 8), which are the two tips below.
    P.drawArc(QRectF(3, 3, 10, 10), Clockwise ? 90 * 16 : 90 * 16, Clockwise ? -270 * 16 : 270 * 16);
    const QPointF tip = Clockwise ? QPointF(3, 8) : QPointF(13, 8);
    P.drawLine(tip, tip + QPointF(-2, -2));
    P.drawLine(tip, tip + QPointF(2, -2));
}

} // namespace

// Name must not be null, since it goes to strcmp. The drawing lambdas may capture locals by
// reference because DrawBitmap calls them before it returns.
QPixmap ShapeEditBitmap(const char* Name)
{
    const QPen line(QColor(0, 0, 128), 1.5);
    auto is = [Name](const char* n) { return std::strcmp(Name, n) == 0; };
    if (is("BM_NEWCTRLPOINT") || is("BM_DELCTRLPOINT"))
        return DrawBitmap([&](QPainter& p) {
            QPainterPath curve(QPointF(1, 14));
            curve.cubicTo(QPointF(4, 4), QPointF(10, 4), QPointF(15, 14));
            p.setPen(line);
            p.drawPath(curve);
            DrawPointMark(p, QPointF(8, 7), is("BM_NEWCTRLPOINT"), is("BM_DELCTRLPOINT"));
        });
    if (is("BM_CHANGETOLINE"))
        return DrawBitmap([&](QPainter& p) {
            p.setPen(line);
            p.drawLine(QPointF(2, 13), QPointF(14, 3));
        });
    if (is("BM_CHANGETOBEZIER3") || is("BM_CHANGETOBEZIER4") || is("BM_CHANGETOCURVE"))
        return DrawBitmap([&](QPainter& p) {
            QPainterPath path(QPointF(1, 13));
            // Control points may lie outside the 16 x 16 area because the curve only bends towards
            // them. With the control point at y = -2, the arc peaks at (13 - 4 + 13) / 4 = 5.5.
            if (is("BM_CHANGETOBEZIER3"))
                path.quadTo(QPointF(8, -2), QPointF(15, 13));
            else if (is("BM_CHANGETOBEZIER4"))
                path.cubicTo(QPointF(4, -4), QPointF(12, 20), QPointF(15, 3));
            else
                path.cubicTo(QPointF(5, 2), QPointF(8, 14), QPointF(15, 4));
            p.setPen(line);
            p.drawPath(path);
            if (!is("BM_CHANGETOCURVE")) {
                p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
                p.drawLine(QPointF(1, 13), QPointF(8, 2));
            }
        });
    if (is("BM_SPLITPART"))
        return DrawBitmap([&](QPainter& p) {
            p.setPen(line);
            p.drawLine(QPointF(1, 12), QPointF(6.5, 8));
            p.drawLine(QPointF(9.5, 8), QPointF(15, 4));
            p.setPen(QPen(QColor(192, 0, 0), 1.5));
            p.drawLine(QPointF(8, 2), QPointF(8, 14));
        });
    if (is("BM_DELETEPART") || is("BM_EDITDELETE"))
        return DrawBitmap([](QPainter& p) {
            p.setPen(QPen(QColor(192, 0, 0), 2.5));
            p.drawLine(QPointF(3, 3), QPointF(13, 13));
            p.drawLine(QPointF(13, 3), QPointF(3, 13));
        });
    if (is("BM_HSPIEGELN") || is("BM_VSPIEGELN"))
        return DrawBitmap([&](QPainter& p) {
            // Turns the same drawing by a quarter: a point (x, y) lands on (16 - y, x), so the
            // vertical axis x = 8 becomes the horizontal line y = 8.
            if (is("BM_VSPIEGELN")) {
                p.translate(16, 0);
                p.rotate(90);
            }
            p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
            p.drawLine(QPointF(8, 0), QPointF(8, 16));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 160));
            p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(6, 13), QPointF(1, 13)}));
            p.setBrush(QColor(128, 160, 255));
            p.drawPolygon(QPolygonF({QPointF(10, 3), QPointF(10, 13), QPointF(15, 13)}));
        });
    if (is("BM_LDREHEN") || is("BM_RDREHEN"))
        return DrawBitmap([&](QPainter& p) { DrawArrowArc(p, is("BM_RDREHEN")); });
    if (is("BM_DREHEN"))
        return DrawBitmap([&](QPainter& p) {
            DrawArrowArc(p, true);
            p.setPen(QPen(QColor(0, 0, 160), 1));
            p.drawEllipse(QPointF(8, 8), 1.5, 1.5);
        });
    if (is("BM_EDITCUT"))
        return DrawBitmap([](QPainter& p) {
            p.setPen(QPen(Qt::black, 1.3));
            p.drawLine(QPointF(4, 1), QPointF(10, 10));
            p.drawLine(QPointF(12, 1), QPointF(6, 10));
            p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
            p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
        });
    if (is("BM_EDITCOPY") || is("BM_EDITPASTE"))
        return DrawBitmap([&](QPainter& p) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            if (is("BM_EDITPASTE")) {
                p.setBrush(QColor(200, 160, 100));
                p.drawRect(QRectF(1.5, 2.5, 10, 12));
                // The brush goes back to white so that the front sheet covers the brown board
                // behind it.
                p.setBrush(Qt::white);
                p.drawRect(QRectF(6.5, 6.5, 8, 9));
            } else {
                p.drawRect(QRectF(1.5, 1.5, 8, 10));
                p.drawRect(QRectF(6.5, 4.5, 8, 10));
            }
        });
    // An unknown name yields a null pixmap, not an error.
    return QPixmap();
}

// Needs a running QApplication, as it creates widgets and pixmaps. A second call returns at once,
// so neither the entries nor the keyboard hook are set up twice.
void InitializeShapeEditor()
{
    if (Menus())
        return;
    // Must come before the first AddEntry, which writes to this object.
    Menus() = new TEditMenus;
    TEditMenus* m = Menus();
    m->PartMenu = std::make_unique<QMenu>();
    QMenu* part = m->PartMenu.get();
    AddEntry(part, QStringLiteral("Stützpunkt einfügen"), "BM_NEWCTRLPOINT",
             [](TGPExtPolygons& s) { s.AddCurveCtrlPoint(s.EditBox()); });
    AddEntry(part, QStringLiteral("Stützpunkt entfernen"), "BM_DELCTRLPOINT",
             [](TGPExtPolygons& s) { s.DelCurveCtrlPoint(s.EditBox()); });
    part->addSeparator();
    AddEntry(part, QStringLiteral("Zur Linie umwandeln"), "BM_CHANGETOLINE",
             [](TGPExtPolygons& s) { s.ChangeCurrentPartTo(pptLine); });
    AddEntry(part, QStringLiteral("Zum Bogen umwandeln"), "BM_CHANGETOBEZIER3",
             [](TGPExtPolygons& s) { s.ChangeCurrentPartTo(pptBezier3); });
    AddEntry(part, QStringLiteral("Zur Beziérkurve umwandeln"), "BM_CHANGETOBEZIER4",
             [](TGPExtPolygons& s) { s.ChangeCurrentPartTo(pptBezier4); });
    AddEntry(part, QStringLiteral("Zur Kurve umwandeln"), "BM_CHANGETOCURVE",
             [](TGPExtPolygons& s) { s.ChangeCurrentPartTo(pptCurve); });
    part->addSeparator();
    AddEntry(part, QStringLiteral("Teilen"), "BM_SPLITPART", [](TGPExtPolygons& s) { s.SplitCurrentPart(); });
    AddEntry(part, QStringLiteral("Löschen"), "BM_DELETEPART", [](TGPExtPolygons& s) { s.DeleteCurrentPart(); });
    // The transform menu gets no such handler, so its entries are not hidden here.
    QObject::connect(part, &QMenu::aboutToShow, [part] { UpdatePartMenu(part); });

    m->TransformMenu = std::make_unique<QMenu>();
    QMenu* t = m->TransformMenu.get();
    AddEntry(t, QStringLiteral("Horizontal spiegeln"), "BM_HSPIEGELN", [](TGPExtPolygons& s) { s.EditSpiegelnHorz(); });
    AddEntry(t, QStringLiteral("Vertikal spiegeln"), "BM_VSPIEGELN", [](TGPExtPolygons& s) { s.EditSpiegelnVert(); });
    t->addSeparator();
    // The sign matches the pictures: -90 goes with the counter-clockwise arrow and 90 with the
    // clockwise one.
    AddEntry(t, QStringLiteral("Linksdrehung"), "BM_LDREHEN", [](TGPExtPolygons& s) { s.EditRotate(-90); });
    AddEntry(t, QStringLiteral("Rechtsdrehung"), "BM_RDREHEN", [](TGPExtPolygons& s) { s.EditRotate(90); });
    AddEntry(t, QStringLiteral("Freies Drehen"), "BM_DREHEN", [](TGPExtPolygons& s) { s.EditDrehen(); });
    t->addSeparator();
    AddEntry(t, QStringLiteral("Ausschneiden"), "BM_EDITCUT", [](TGPExtPolygons& s) { s.EditCut(); });
    AddEntry(t, QStringLiteral("Kopieren"), "BM_EDITCOPY", [](TGPExtPolygons& s) { s.EditCopy(); });
    AddEntry(t, QStringLiteral("Einfügen"), "BM_EDITPASTE", [](TGPExtPolygons& s) { s.EditPaste(); });
    AddEntry(t, QStringLiteral("Löschen"), "BM_EDITDELETE", [](TGPExtPolygons& s) { s.EditDelete(); });

    // The provider captures nothing and reads Menus() on each call. A value other than the two
    // menu kinds gives null.
    TGPEditBox::SetPopupMenuProvider([](TGPEditMenu Menu) -> QMenu* {
        if (!Menus())
            return nullptr;
        return Menu == gemPartMenu ? Menus()->PartMenu.get()
                                   : Menu == gemTransformMenu ? Menus()->TransformMenu.get() : nullptr;
    });
    InstallEditKeyboardHook();
}

// The keyboard hook and copy buffers are released even if the menus were never built.
void FinalizeShapeEditor()
{
    RemoveEditKeyboardHook();
    FreeEditCopyBuffers();
    if (!Menus())
        return;
    // The provider and the hooked shape are detached first, so that nothing is handed a menu that
    // is being destroyed.
    TGPEditBox::SetPopupMenuProvider(nullptr);
    HookEditMenus(nullptr);
    Menus()->PartMenu.reset();
    Menus()->TransformMenu.reset();
    Menus()->Images.clear();
    delete Menus();
    // Resetting the pointer makes the accessors return null again and lets InitializeShapeEditor
    // build new menus.
    Menus() = nullptr;
}

QMenu* ShapePartMenu()
{
    return Menus() ? Menus()->PartMenu.get() : nullptr;
}

QMenu* ShapeTransformMenu()
{
    return Menus() ? Menus()->TransformMenu.get() : nullptr;
}

// The pictures are in the order of the indexes stored in the actions. The reference must not be
// kept past FinalizeShapeEditor, which deletes the vector.
const std::vector<QPixmap>& ShapeEditImages()
{
    // The static empty vector gives the returned reference something valid to refer to while no
    // menus exist.
    static const std::vector<QPixmap> none;
    return Menus() ? Menus()->Images : none;
}
