#pragma once

// Variables made in the manager opened from the main window, and the comparison of printed labels.

#include "DrawnFieldSupport.h"

#include "document/FeldTextBasis.h"
#include "platform/print/SystemPrinters.h"
#include "variables/ui/DlgVariablenVerw.h"

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <functional>

namespace VarMainSupport {

inline QByteArray FileBytes(const QString& Name)
{
    QFile F(Name);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// Dark pixels that differ between the label at A on page P and the label at B on page Q.
inline int32_t Unterschied(const QImage& P, const TGPRectF& A, const QImage& Q, const TGPRectF& B)
{
    int32_t N = 0;
    for (int Y = 2; Y < int(A.Height) - 2; ++Y)
        for (int X = 2; X < int(A.Width) - 2; ++X) {
            const bool Eins = qGray(P.pixel(int(A.X) + X, int(A.Y) + Y)) < 128;
            const bool Zwei = qGray(Q.pixel(int(B.X) + X, int(B.Y) + Y)) < 128;
            N += Eins != Zwei;
        }
    return N;
}

class TVarMainFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    // Starts with the PDF printer, Params given, without the sheet.
    void StartWithPdf(const QStringList& Params = {})
    {
        Start(Params, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    }

    // Draws a text field over label 1 of a new 3 x 8 sheet: holding Reference it shows the ink
    // of the plain text Plain, and a click on that ink selects it.
    void DrawShowing(const QString& Reference, const QString& Plain)
    {
        Main()->AcFelderText->trigger();
        Drag(20, 20, 680, 300);
        auto* Feld = dynamic_cast<TFeldTextBasis*>(Main()->EditHelper()->GetAktFeld());
        ASSERT_NE(Feld, nullptr);
        Main()->AcFelderPfeil->trigger();
        const auto InkMit = [&](const QString& Text) {
            Feld->SetText(Text);
            Feld->Invalidate();
            return InkOf(Feld);
        };
        const std::vector<QPoint> Plan = InkMit(Plain);
        const std::vector<QPoint> Ink = InkMit(Reference);
        ASSERT_GT(Plan.size(), 50u);
        EXPECT_EQ(Ink, Plan);
        EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    }

    // Saves the layout as Name, starts again with that file and saves a copy with the same bytes.
    void SaveAndReopen(const QString& Name)
    {
        const QString Datei = LayoutFolder + Name;
        SaveAs(Datei);
        ASSERT_TRUE(QFileInfo(Datei).isFile());
        Stop();
        StartWithPdf({"-file=" + Datei});
        ASSERT_TRUE(Main()->FStartOpened);
        const QString Kopie = LayoutFolder + "Kopie.kvl";
        SaveAs(Kopie);
        EXPECT_EQ(FileBytes(Kopie), FileBytes(Datei));
    }

    // "Verwaltung → Variablen ..." makes a variable of Kind named Name, Fill sets its page, the
    // manager is grabbed as Grab, the variable accepted and the manager closed.
    bool MakeVariable(TVarType Kind, const QString& Name, const std::function<void(TDlgVariablenVerw*)>& Fill,
                      const QString& GrabName)
    {
        DrawnFieldSupport::TModalSteps Steps({[&](QWidget* M) {
            auto* D = dynamic_cast<TDlgVariablenVerw*>(M);
            if (!D || !QTest::qWaitForWindowExposed(M))
                return false;
            QTest::mouseClick(D->BtnVarNew, Qt::LeftButton);
            D->CBVarType->setCurrentIndex(D->CBVarType->findData(int32_t(Kind)));
            QTest::keyClicks(D->EdtName, Name);
            Fill(D);
            Grab(D, GrabName);
            QTest::mouseClick(D->BtnUebernehmen, Qt::LeftButton);
            DrawnFieldSupport::ClickLater(D->BtnSchliessen);
            return true;
        }});
        Main()->AcVerwVariablen->trigger();
        // The close click comes a turn after the last step: wait until the manager has gone.
        const bool Done =
            RoadSupport::WaitFor([&Steps] { return Steps.Done() && !QApplication::activeModalWidget(); });
        const QWidget* Left = QApplication::activeModalWidget();
        EXPECT_EQ(Left, nullptr) << "still open: " << (Left ? Left->metaObject()->className() : "")
                                 << (Left ? qPrintable(Left->windowTitle()) : "");
        return Done && !Left;
    }
};

} // namespace VarMainSupport
