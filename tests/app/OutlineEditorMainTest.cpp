// The outline editor in the running designer: its menus and keyboard hook are set up at start;
// a free shape drawn in the main window is edited in an edit box of the test's own (nothing in
// the program opens one), a corner dragged with the mouse, the result given back to the field;
// the canvas, the saved and reopened layout and the printed page show the changed outline.
#include "DrawnFieldSupport.h"

#include "OutlineEditHost.h"
#include "controls/BitmapGrid.h"
#include "controls/MyTabCtrls.h"
#include "document/EditHelper.h"
#include "fields/FeldShape.h"
#include "fields/ui/FeldShapeDlg.h"
#include "fields/ui/Frame_ObjShape.h"
#include "platform/print/SystemPrinters.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/ui/ShapeEditMenus.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QMenu>

namespace OutlineEditorMainTest {

namespace {

using DrawnFieldSupport::Sheet3x8;

constexpr auto Violet = DrawnFieldSupport::ShapeFillViolet;

using DrawnFieldSupport::PickOuterForm;

// The unit square of a shape on (100, 100) to (300, 300) of the edit box, and back.
void ToView(TGPExtPolygons& Shape)
{
    for (int32_t i = 0; i < Shape.Count(); ++i)
        Shape.Polygons(i)->NormalizeParts(-0.5, -0.5, 1 / 200.0, 1 / 200.0);
}

void FromView(TGPExtPolygons& Shape)
{
    for (int32_t i = 0; i < Shape.Count(); ++i)
        Shape.Polygons(i)->NormalizeParts(100, 100, 200, 200);
}

class OutlineEditorRoad : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    void StartOnSheet()
    {
        WriteOptions(false, false);
        Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
        TFeldDlgBasis::RunModal = [](TFeldDlgBasis* Form) {
            Form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Form));
            auto* F = static_cast<TDlgFeldShape*>(Form);
            F->PageControl1->SetActivePageIndex(0);
            PickOuterForm(F->FraObjShape->BGOuterForm(), esfRectangle);
            F->SetModalResult(mrDlgYes);
            return F->ModalResult();
        };
    }

    // Whether the canvas shows the fill at the relative place (Fx, Fy) of the field.
    bool FillAt(const TFeldShape* Feld, float Fx, float Fy)
    {
        Canvas()->update();
        QApplication::processEvents();
        const QImage View = Canvas()->grab().toImage();
        return Violet(View.pixel(Pixel(int32_t(std::lround(Feld->PosX() + Fx * Feld->Width())),
                                       int32_t(std::lround(Feld->PosY() + Fy * Feld->Height())))));
    }
};

} // namespace

TEST_F(OutlineEditorRoad, ACornerOfAFreeShapeDraggedInTheEditorShowsSavedAndPrinted)
{
    StartOnSheet();
    // the designer's start set the editor up
    ASSERT_NE(ShapePartMenu(), nullptr);
    ASSERT_NE(ShapeTransformMenu(), nullptr);
    EXPECT_TRUE(EditKeyboardHookInstalled());

    Main()->AcFelderShape->trigger();
    Drag(50, 40, 450, 330);
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    ASSERT_EQ(Feld->OuterForm(), esfRectangle);
    EXPECT_TRUE(FillAt(Feld, 0.85f, 0.85f));
    EXPECT_TRUE(FillAt(Feld, 0.2f, 0.2f));

    // the field's outline in the editor: the bottom right corner dragged to the middle
    auto Edited = std::make_unique<TGPExtPolygons>(*Feld->OFPolygons());
    ToView(*Edited);
    OutlineEditHost::TEditorHost Host(std::move(Edited));
    Host.Click({200, 100});
    Host.Click({200, 100});
    Host.Click({200, 100});
    ASSERT_EQ(Host.Shape->SelMode(), esmSelEdit);
    Host.Hover({300, 300});
    EXPECT_EQ(Host.Box.EditCursor(), 2205);
    Host.Press({300, 300});
    Host.Drag({250, 250});
    Host.Drag({200, 200});
    Grab(&Host.Box, "outline-editor-drag");
    Host.Release({200, 200});
    EXPECT_EQ(Host.Shape->ClipForm(), esfUserForm);

    // given back to the field
    FromView(*Host.Shape);
    Feld->OFPolygons()->Copy(*Host.Shape);
    Feld->ResetPaths();
    Feld->Invalidate();
    EXPECT_EQ(Feld->OuterForm(), esfUserForm);
    Grab(Canvas(), "outline-editor-field");
    EXPECT_FALSE(FillAt(Feld, 0.85f, 0.85f)) << "the corner cut away";
    EXPECT_TRUE(FillAt(Feld, 0.2f, 0.2f));
    EXPECT_TRUE(FillAt(Feld, 0.7f, 0.1f));
    const std::vector<QPoint> Ink = InkOf(Feld, Violet);
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    const QByteArray Vorher = FieldSection();
    const QString Datei = LayoutFolder + "Umriss.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    const QByteArray Bytes = [&] {
        QFile f(Datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    Stop();
    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(FieldSection(), Vorher);
    const std::vector<TFeldShape*> Shapes = FieldsOf<TFeldShape>();
    ASSERT_EQ(Shapes.size(), 1u);
    EXPECT_EQ(Shapes[0]->OuterForm(), esfUserForm);
    EXPECT_FALSE(FillAt(Shapes[0], 0.85f, 0.85f));
    const QString Wieder = LayoutFolder + "Umriss2.kvl";
    SaveAs(Wieder);
    QFile g(Wieder);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), Bytes) << "the same bytes once reopened";

    const QString Pdf = Root + "umriss.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "umriss", false);
    ASSERT_FALSE(Seite.isNull());
    const TGPRectF L = LabelRect(0);
    const TFeldShape* F = Shapes[0];
    auto PageFill = [&](float Fx, float Fy) {
        return Violet(Seite.pixel(int(L.X + F->PosX() + Fx * F->Width()), int(L.Y + F->PosY() + Fy * F->Height())));
    };
    EXPECT_TRUE(PageFill(0.2f, 0.2f));
    EXPECT_TRUE(PageFill(0.7f, 0.1f));
    EXPECT_FALSE(PageFill(0.85f, 0.85f));
}

} // namespace OutlineEditorMainTest
