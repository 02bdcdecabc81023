#pragma once

// Variables made in the manager opened from the main window, and the comparison of printed labels.

#include "DrawnFieldSupport.h"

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
        QDeadlineTimer Ende(10000);
        while (!Steps.Done() && !Ende.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        return Steps.Done() && !QApplication::activeModalWidget();
    }
};

} // namespace VarMainSupport
