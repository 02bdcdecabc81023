#pragma once

// Main-window tests of fields drawn on the canvas: mouse gestures in sheet units, the ink a
// field shows in the design view, its field section, modal answers and printed pages.

#include "RoadSupport.h"

#include "controls/BitmapGrid.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/EtikettenBlatt.h"
#include "document/Felder.h"
#include "foundation/Filer.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/NumEdit.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/SystemPrinters.h"
#include "printing/DlgDruckStart.h"
#include "printing/DlgDrucken.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Frame_DlgButtons.h"

#include <algorithm>
#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace DrawnFieldSupport {

// The violet of a shape's default fill on the canvas.
inline bool ShapeFillViolet(QRgb C)
{
    return qRed(C) > 190 && qBlue(C) > 190 && qGreen(C) + 20 < qRed(C);
}

// Scrolls a form grid (the shape dialog's "Äußere Form") to the form and clicks it.
inline void PickOuterForm(TBitmapGrid* Grid, intptr_t Form)
{
    for (int32_t row = 0; row < Grid->RowCount(); ++row)
        for (int32_t col = 0; col < Grid->ColCount(); ++col)
            if (Grid->GetData(col, row) == Form) {
                Grid->SetTopRow(row);
                const TRect r = Grid->CellRect(col, row);
                QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {},
                                  QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
                return;
            }
    ADD_FAILURE() << "form " << Form << " not in the grid";
}

using RoadSupport::ClickLater;
using RoadSupport::InkColumns;
using RoadSupport::TModalSteps;
using RoadSupport::PrintDone;
using RoadSupport::WaitFor;

inline bool Sheet3x8(const TEtikettenBlatt& B)
{
    return B.FEtikett1->FSpalten == 3 && B.FEtikett1->FReihen == 8 && B.FEtikett1->FBreite == 700 &&
           B.FEtikett1->FHoehe == 370 && B.FBlattBreite == 2100;
}

// While it lives, every field dialog is shown and confirmed at once; Opened collects their names.
class TConfirmDialogs
{
public:
    explicit TConfirmDialogs(QStringList& Opened) : FOld(TFeldDlgBasis::RunModal)
    {
        TFeldDlgBasis::RunModal = [&Opened](TFeldDlgBasis* Form) {
            Opened << Form->objectName();
            Form->show();
            Form->FraDlgButtons->BtnUebernehmen->click();
            return Form->ModalResult();
        };
    }
    ~TConfirmDialogs() { TFeldDlgBasis::RunModal = FOld; }

private:
    std::function<int32_t(TFeldDlgBasis*)> FOld;
};

class TDrawnFieldFixture : public RoadSupport::TRoadFixture
{
protected:
    // The listed fields of kind T, in list order.
    template <class T> std::vector<T*> FieldsOf() const
    {
        std::vector<T*> Found;
        for (int32_t I = 0; I < GetFelder()->GetCount(); ++I)
            if (auto* F = dynamic_cast<T*>(GetFelder()->GetItems(I)))
                Found.push_back(F);
        return Found;
    }

    // "Speichern unter" into the file Datei.
    void SaveAs(const QString& Datei)
    {
        Main()->SetSaveChooser([Datei](const QString&, const QString&, QString& FileName) {
            FileName = Datei;
            return true;
        });
        Main()->AcDateiSpeichernUnter->trigger();
        QApplication::processEvents();
    }

    // Saves the layout as Name + ".kvl", starts the program again on it and saves it as Name +
    // "2.kvl": the fields read back as they were and the second file holds the same bytes.
    void ExpectSavedAndReopenedAlike(const QString& Name)
    {
        const QByteArray Before = FieldSection();
        const QString File = LayoutFolder + Name + ".kvl";
        SaveAs(File);
        QFile First(File);
        ASSERT_TRUE(First.open(QIODevice::ReadOnly));
        const QByteArray Bytes = First.readAll();
        First.close();
        Stop();
        Start({"-file=" + File}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_TRUE(Main()->FStartOpened);
        EXPECT_EQ(FieldSection(), Before);
        const QString Again = LayoutFolder + Name + "2.kvl";
        SaveAs(Again);
        QFile Second(Again);
        ASSERT_TRUE(Second.open(QIODevice::ReadOnly));
        EXPECT_EQ(Second.readAll(), Bytes) << "the same bytes once reopened";
    }

    // The sheet rectangle of label K, counted row by row from the top left (the first row's
    // labels are its columns).
    TGPRectF LabelRect(int32_t K) const
    {
        const TEtikettenInfo& E = *GetLayout()->FEtikettenBlatt->FEtikett1;
        const int32_t S = K % E.FSpalten, Z = K / E.FSpalten;
        return TGPRectF{E.FRandLinks + S * (E.FBreite + E.FHorzAbst),
                        E.FRandOben + Z * (E.FHoehe + E.FVertAbst), E.FBreite, E.FHoehe};
    }

    // The canvas pixels inside the field's rectangle that pass Test (by default the dark ones), a
    // few pixels in from its edges (where the selection marks lie).
    std::vector<QPoint> InkOf(
        const TFeldBasis* Feld, const std::function<bool(QRgb)>& Test = [](QRgb C) { return qGray(C) < 100; })
    {
        Canvas()->update();
        QApplication::processEvents();
        const QImage Shown = Canvas()->grab().toImage();
        const QPoint A = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY()));
        const QPoint B = Pixel(int32_t(Feld->PosX() + Feld->Width()), int32_t(Feld->PosY() + Feld->Height()));
        std::vector<QPoint> Ink;
        for (int Y = std::max(0, A.y() + 6); Y < std::min(Shown.height(), B.y() - 6); ++Y)
            for (int X = std::max(0, A.x() + 6); X < std::min(Shown.width(), B.x() - 6); ++X)
                if (Test(Shown.pixel(X, Y)))
                    Ink.push_back({X, Y});
        return Ink;
    }

    // A click beside the field, then one on the canvas pixel At; true when that one selected it.
    bool ClickSelects(TFeldBasis* Feld, const QPoint& At)
    {
        Click(Pixel(int32_t(Feld->PosX() + Feld->Width() + 30), int32_t(Feld->PosY() + Feld->Height() + 20)));
        if (Main()->EditHelper()->GetAktFeld() == Feld)
            return false;
        Click(At);
        return Main()->EditHelper()->GetAktFeld() == Feld;
    }

    // The same with a click in the middle of the field's ink.
    bool ClickOnInkSelects(TFeldBasis* Feld, const std::vector<QPoint>& Ink)
    {
        return ClickSelects(Feld, Ink[Ink.size() / 2]);
    }

    // Prints through the print and start dialogs into the PDF file Pdf, Etiketten labels typed
    // into the print dialog when given; true when it is written.
    bool PrintToPdf(const QString& Pdf, int32_t Etiketten = 0)
    {
        Main()->SetSaveChooser([Pdf](const QString&, const QString&, QString& FileName) {
            FileName = Pdf;
            return true;
        });
        TModalSteps Druck({
            [Etiketten](QWidget* M) {
                auto* D = dynamic_cast<TDlgDrucken*>(M);
                if (!D || !QTest::qWaitForWindowExposed(M))
                    return false;
                // The dialog keeps the last run's number; one label unless asked otherwise.
                D->IIKopien->SetFocus();
                D->IIKopien->SelectAll();
                QTest::keyClicks(D->IIKopien->Edit(), QString::number(std::max(Etiketten, 1)));
                ClickLater(D->BtnOK);
                return true;
            },
            [](QWidget* M) {
                auto* D = dynamic_cast<TDlgDruckStart*>(M);
                if (!D || !QTest::qWaitForWindowExposed(M))
                    return false;
                ClickLater(D->BitOK);
                return true;
            },
        });
        Main()->AcDateiDrucken->trigger();
        // Done when the last dialog has closed and the file is complete, not when its first bytes are out.
        return WaitFor([&Druck, &Pdf] {
            return PrintDone(Druck, Pdf);
        });
    }

    // The field painted for print into an image of Page's size at one pixel per tenth of a
    // millimetre, compared with Page around the field's sheet rectangle at the best of the small
    // shifts: Dark counts the painted dark samples, Differ the samples with no like pixel next to
    // their place on the page.
    static QImage ComparePainted(const QImage& Page, TFeldBasis* Feld, int32_t& Dark, int32_t& Differ)
    {
        TGPBitmap Bild(Page.width(), Page.height(), PixelFormat32bppARGB);
        Bild.SetResolution(254, 254);
        {
            TMyGraphics G(&Bild);
            G.SetPageUnit(UnitMillimeter);
            G.SetPageScale(0.1f);
            G.FFaktor = 0.1f;
            G.SetSmoothingMode(SmoothingModeAntiAlias);
            G.SetTextRenderingHint(TextRenderingHintAntiAlias);
            G.Clear(0xFFFFFFFFu);
            TPaintContext Druck;
            Druck.IsPrinting = true;
            G.SetPaintContext(&Druck);
            Feld->Paint(&G);
        }
        const QImage Gemalt = gdip::ImagePixels(Bild);
        const QRect Feld0 = QRect(int(Feld->PosX()) - 10, int(Feld->PosY()) - 10, int(Feld->Width()) + 20,
                                  int(Feld->Height()) + 20)
                                .intersected(Page.rect().adjusted(8, 8, -8, -8));
        const QRect Innen = Feld0.adjusted(1, 1, -1, -1);
        auto Count = [&](int Dx, int Dy, int Slack) {
            int32_t D = 0;
            for (int Y = Innen.top(); Y <= Innen.bottom(); Y += 2)
                for (int X = Innen.left(); X <= Innen.right(); X += 2) {
                    const int Q = qGray(Gemalt.pixel(X, Y));
                    bool Passt = false;
                    for (int Ey = -Slack; Ey <= Slack && !Passt; ++Ey)
                        for (int Ex = -Slack; Ex <= Slack && !Passt; ++Ex)
                            Passt = std::abs(qGray(Page.pixel(X + Dx + Ex, Y + Dy + Ey)) - Q) <= 96;
                    D += !Passt;
                }
            return D;
        };
        Dark = 0;
        for (int Y = Innen.top(); Y <= Innen.bottom(); Y += 2)
            for (int X = Innen.left(); X <= Innen.right(); X += 2)
                Dark += qGray(Gemalt.pixel(X, Y)) < 128;
        // The best shift, then a pixel of slack for rounding drift across the field.
        int BestX = 0, BestY = 0, Best = 1 << 30;
        for (int Dy = -6; Dy <= 6; ++Dy)
            for (int Dx = -6; Dx <= 6; ++Dx)
                if (const int32_t D = Count(Dx, Dy, 0); D < Best) {
                    Best = D;
                    BestX = Dx;
                    BestY = Dy;
                }
        Differ = Count(BestX, BestY, 1);
        return Gemalt;
    }

    // The first page of Pdf, in grey or in colour, at one pixel per tenth of a millimetre.
    static QImage Rasterise(const QString& Pdf, const QString& Base, bool Gray = true)
    {
        return RoadSupport::RasterisePdf(Pdf, Base, Gray);
    }
};

// A started main window showing a 3x8 sheet, snapping off, whose field dialogs run shown: Script
// acts on the form, a form still open then is cancelled; Opened names each form run.
template <class TDlg> class TDialogRoadFixture : public TDrawnFieldFixture
{
protected:
    void SetUp() override
    {
        TDrawnFieldFixture::SetUp();
        OldRun = TFeldDlgBasis::RunModal;
    }
    void StartAt(int32_t Zoom)
    {
        WriteOptions(false, false);
        Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_TRUE(Main()->isVisible());
        ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
        Main()->resize(1800, 1100);
        Main()->MIZoomClick(Zoom);
        QApplication::processEvents();
        if (Main()->AcGitterEinfangen->isChecked())
            Main()->AcGitterEinfangen->trigger();
        RunFormsShown();
    }
    // Started on the 3x8 sheet at 400 %, as it opens.
    void StartOnSheet()
    {
        WriteOptions(false, false);
        Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
        RunFormsShown();
    }
    void RunFormsShown()
    {
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Opened << Form->objectName();
            Form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Form));
            if (Script)
                Script(static_cast<TDlg*>(Form));
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    void TearDown() override
    {
        TFeldDlgBasis::RunModal = OldRun;
        TDrawnFieldFixture::TearDown();
    }

    QImage Shown()
    {
        Canvas()->update();
        QApplication::processEvents();
        return Canvas()->grab().toImage();
    }

    // The canvas pixel of a sheet point given in tenths of a millimetre.
    QPoint At(float X, float Y) const { return Pixel(int32_t(std::lround(X)), int32_t(std::lround(Y))); }

    // Pixels of Image passing Test inside the sheet rectangle R, shrunk by Inset pixels.
    int32_t CountIn(const QImage& Image, const TGPRectF& R, const std::function<bool(QRgb)>& Test,
                    int Inset = 2)
    {
        const QPoint a = At(R.X, R.Y), b = At(R.X + R.Width, R.Y + R.Height);
        int32_t n = 0;
        for (int y = std::max(0, a.y() + Inset); y < std::min(Image.height(), b.y() - Inset); ++y)
            for (int x = std::max(0, a.x() + Inset); x < std::min(Image.width(), b.x() - Inset); ++x)
                n += Test(Image.pixel(x, y)) ? 1 : 0;
        return n;
    }

    // Opens the field's dialog on the page named Page through its page menu.
    void OpenPage(const QString& Page)
    {
        Main()->PMFeldPopup();
        for (QAction* item : Main()->PMFeldEigenschaften->actions())
            if (item->text() == Page) {
                item->trigger();
                return;
            }
        ADD_FAILURE() << "no page item " << Page.toStdString();
    }

    QStringList Opened;
    std::function<void(TDlg*)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;
};

} // namespace DrawnFieldSupport
