#pragma once

// Serial-print roads through the started program: the PDF printer, recorded and scripted
// messages, a new 3 x 8 layout, a text field drawn with its dialog, and label areas on a page
// rasterised at one pixel per tenth of a millimetre.

#include "DrawnFieldSupport.h"

#include "controls/MyTabCtrls.h"
#include "document/FeldText.h"
#include "foundation/widgets/DataComboBox.h"
#include "app/ProgOptionen.h"
#include "platform/print/SystemPrinters.h"
#include "properties/Frame_ObjText.h"
#include "properties/Qor_FeldTextDlg.h"
#include "properties/RESDText.h"

#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>

#include <deque>
#include <functional>

namespace SerialRoadSupport {

using RoadSupport::TModalSteps;

// The sheet settings turned to serial printing and taken over.
inline TModalSteps::TStep SerialSheetStep()
{
    return [](QWidget* M) {
        auto* D = dynamic_cast<TDlgLayoutBlatt*>(M);
        if (!D || !QTest::qWaitForWindowExposed(M))
            return false;
        D->CBDruckArt->setCurrentIndex(1);
        RoadSupport::ClickLater(D->BtnUebernehmen);
        return true;
    };
}

class TSerialRoadFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    // Starts with the PDF printer only; the window's messages are recorded and answered from
    // Answers (0 when empty); the save chooser names NextSave.
    void StartWithPdf(const QStringList& Params = {})
    {
        WriteOptions(false, false);
        Start(Params, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_TRUE(Main()->isVisible());
        ProgOptionen().OldDataPath = Root;
        Main()->SetDialogHook([this](const QString& Name, const QStringList&) {
            Messages << Name;
            if (Answers.empty())
                return 0;
            const int32_t A = Answers.front();
            Answers.pop_front();
            return A;
        });
        Main()->SetSaveChooser([this](const QString&, const QString&, QString& FileName) {
            FileName = NextSave;
            return true;
        });
    }

    // A new layout from the empty canvas: the 3 x 8 sheet, with "Etiketteninhalte: Seriendruck"
    // when Serial; More are the modal steps of what the data-source question opens.
    void NewLayout(bool Serial, std::deque<TModalSteps::TStep> More = {})
    {
        TEtikettenBlatt* Chosen = nullptr;
        auto Steps = RoadSupport::NewSheetSteps(
            Chosen, [Serial](TDlgLayoutBlatt* D) { D->CBDruckArt->setCurrentIndex(Serial ? 1 : 0); });
        for (auto& S : More)
            Steps.push_back(std::move(S));
        TModalSteps Run(std::move(Steps));
        QTest::mouseClick(Canvas(), Qt::LeftButton, {}, Canvas()->rect().center());
        ASSERT_TRUE(RoadSupport::WaitFor([&] { return Run.Done(); })) << Run.Left() << " steps left";
        ASSERT_NE(Chosen, nullptr);
        ASSERT_EQ(GetLayout()->FEtikettenBlatt, Chosen);
        ASSERT_EQ(GetLayout()->FDruckArt, Serial ? daSeriendruck : daGleich);
    }

    // Draws a text field over most of label 1 at 400 %; Dialog acts on its text dialog, which is
    // shown, before "Übernehmen".
    TFeldText* DrawText(const std::function<void(TDlgFeldText*)>& Dialog)
    {
        Main()->resize(1400, 1000);
        Main()->MIZoomClick(400);
        QApplication::processEvents();
        if (Main()->AcGitterEinfangen->isChecked())
            Main()->AcGitterEinfangen->trigger();
        const auto Alt = TFeldDlgBasis::RunModal;
        TFeldDlgBasis::RunModal = [&](TFeldDlgBasis* Form) {
            auto* D = dynamic_cast<TDlgFeldText*>(Form);
            if (!D)
                return 6;
            D->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
            Dialog(D);
            D->FraObjText->FlushPendingChange();
            D->hide();
            return 6;
        };
        Main()->AcFelderText->trigger();
        Drag(50, 50, 650, 300);
        TFeldDlgBasis::RunModal = Alt;
        return dynamic_cast<TFeldText*>(Main()->EditHelper()->GetAktFeld());
    }

    // The frame's serial-print page opened by a click on its tab.
    static TFraObjText* SerialPage(TDlgFeldText* D)
    {
        TFraObjText* F = D->FraObjText;
        TMyPageControl* P = F->PCTextQuelle();
        for (int32_t I = 0; I < P->PageCount(); ++I)
            if (P->Pages(I) == F->TSSerText())
                QTest::mouseClick(P, Qt::LeftButton, {}, P->TabRect(I).center());
        EXPECT_EQ(P->ActivePage(), F->TSSerText());
        return F;
    }

    // Puts the serial-print field Name at the cursor of the frame's serial text through its menu.
    static void InsertSerialField(TFraObjText* F, const QString& Name)
    {
        F->RESDTextEdit()->setFocus();
        for (QAction* A : F->PMFields()->actions())
            if (A->text().remove(QLatin1Char('&')) == Name)
                A->trigger();
    }

    static QStringList MenuTexts(QMenu* Menu)
    {
        QStringList R;
        for (QAction* A : Menu->actions())
            R << A->text().remove(QLatin1Char('&'));
        return R;
    }

    // The ink columns of labels 1 … N.
    std::vector<int32_t> LabelInk(const QImage& Page, int32_t N) const
    {
        std::vector<int32_t> R;
        for (int32_t K = 0; K < N; ++K)
            R.push_back(RoadSupport::InkColumns(Page, LabelRect(K)));
        return R;
    }

    QStringList Messages;
    std::deque<int32_t> Answers;
    QString NextSave;
};

} // namespace SerialRoadSupport
