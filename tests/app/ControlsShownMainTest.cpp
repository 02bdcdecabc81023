// The controls of the main window's dialogs show what they carry: the outline page's image
// buttons their pictures and hints, and every control of every field dialog (with the dialogs it
// opens for AutoText) its text whole, at 100 % and 125 % screen scaling.
#include "ClippedControls.h"
#include "DrawnFieldSupport.h"
#include "PlacedKinds.h"

#include "foundation/Basics.h"
#include "foundation/widgets/ImageButtons.h"
#include "graphics/MyImgList.h"
#include "properties/EigenschaftenFra.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Frame_Rahmen3.h"
#include "platform/print/SystemPrinters.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>

#include <functional>
#include <map>

namespace ControlsShownMainTest {

namespace {

using PlacedKinds::Kind;
using PlacedKinds::TKind;

// Opaque pixels of an image.
int Ink(const QImage& Image)
{
    int N = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            N += qAlpha(Image.pixel(X, Y)) > 128 ? 1 : 0;
    return N;
}

class ControlsShown : public DrawnFieldSupport::TDialogRoadFixture<TFeldDlgBasis>
{
protected:
    // The program started on a sheet of labels as on a screen of PPI: its fonts grow with the
    // screen, and so do the dialogs made afterwards.
    void StartScaled(int32_t PPI)
    {
        QFont Font = FAltFont;
        Font.setPointSizeF(FAltFont.pointSizeF() * PPI / 96.0);
        QApplication::setFont(Font);
        StartOnSheet();
        SetScreenPPI(PPI);
    }
    void TearDown() override
    {
        Stop();
        SetScreenPPI(96);
        QApplication::setFont(FAltFont);
        TDialogRoadFixture::TearDown();
    }

    TFeldBasis* Place(const TKind& K)
    {
        TFeldBasis* Feld = K.Make(Main()->AktBereich());
        Main()->ChangeFeld(Feld, true, true, false);
        QApplication::processEvents();
        return Feld;
    }

    // Walks Dialog and every modal dialog that a button named in Follow opens from it.
    void WalkDialog(QWidget* Dialog, const QStringList& Follow)
    {
        Found[Dialog->windowTitle()] = ClippedControls::Find(Dialog);
        QTimer Watch;
        Watch.setInterval(20);
        QObject::connect(&Watch, &QTimer::timeout, [&] {
            auto* Inner = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!Inner || Inner == Dialog || !Inner->isVisible())
                return;
            Watch.stop();
            Found[Inner->windowTitle()] = ClippedControls::Find(Inner);
            Inner->reject();
        });
        const auto Press = [&](QWidget* B, const std::function<void()>& Click) {
            // The button's page comes up first.
            for (QWidget* P = B->parentWidget(); P && P != Dialog; P = P->parentWidget())
                if (auto* Sheet = dynamic_cast<TMyTabSheet*>(P); Sheet && Sheet->PageControl())
                    Sheet->PageControl()->SetActivePage(Sheet);
            QApplication::processEvents();
            Watch.start();
            Click();
            Watch.stop();
        };
        for (QAbstractButton* B : Dialog->findChildren<QAbstractButton*>())
            if (Follow.contains(B->text()) && B->isEnabled())
                Press(B, [B] { B->click(); });
        // Picture buttons named by their hint.
        for (QWidget* W : Dialog->findChildren<QWidget*>())
            if (auto* B = dynamic_cast<TImgSpeedBtn*>(W);
                B && Follow.contains(B->toolTip()) && B->isEnabled())
                Press(B, [B] { B->Click(); });
    }

    std::map<QString, std::vector<std::string>> Found;
    QFont FAltFont = QApplication::font();
};

// Every outline page of the panel shows its six buttons with a picture of their own and a hint.
TEST_F(ControlsShown, OutlineButtonsShowPicturesAndHints)
{
    StartOnSheet();
    TFraEigenschaften::Instance()->Expand();
    for (const TKind& K : {Kind<TFeldFlaeche>("Flaeche"), Kind<TFeldText>("Text"), Kind<TFeldForm>("Form")}) {
        SCOPED_TRACE(K.Name);
        Place(K);
        QList<TFraRahmen3*> Frames;
        for (QWidget* W : Main()->findChildren<QWidget*>())
            if (auto* F = dynamic_cast<TFraRahmen3*>(W))
                Frames.append(F);
        ASSERT_FALSE(Frames.isEmpty());
        for (TFraRahmen3* F : Frames) {
            std::set<QString> Hints;
            std::set<QByteArray> Pictures;
            const TImgSpeedBtn* Buttons[] = {F->BtnAlignCenter(), F->BtnAlignInner(), F->BtnAlignOuter(),
                                             F->BtnCapNormal(),   F->BtnCapTriangle(), F->BtnCapRound()};
            for (const TImgSpeedBtn* B : Buttons) {
                EXPECT_FALSE(B->toolTip().isEmpty());
                Hints.insert(B->toolTip());
                ASSERT_NE(B->EnabledImages, nullptr);
                const QImage Image = B->EnabledImages->Image(B->EnabledIndex());
                EXPECT_GT(Ink(Image), 40);
                EXPECT_LE(Image.width(), B->width());
                Pictures.insert(QByteArray(reinterpret_cast<const char*>(Image.constBits()), int(Image.sizeInBytes())));
            }
            EXPECT_EQ(Hints.size(), 6u);
            EXPECT_EQ(Pictures.size(), 6u);
            // The buttons paint their pictures, enabled or greyed.
            auto* B = const_cast<TImgSpeedBtn*>(F->BtnCapRound());
            const QImage With = B->grab().toImage();
            TMyImageList* Images = B->EnabledImages;
            B->EnabledImages = nullptr;
            const QImage Without = B->grab().toImage();
            B->EnabledImages = Images;
            EXPECT_NE(With, Without);
        }
        Main()->EditHelper()->EditDelete();
    }
}

// The dialog of every field kind, the AutoText dialog its text page opens and the fill editor its
// fill buttons open show every text whole, at 100 % and at 125 %.
TEST_F(ControlsShown, DialogTextsFitTheirControls)
{
    for (const int32_t PPI : {96, 120}) {
        SCOPED_TRACE(PPI);
        StartScaled(PPI);
        // The dialogs a field dialog opens: AutoText, and the fill editor with its gradient box.
        Script = [this](TFeldDlgBasis* Form) {
            WalkDialog(Form, {QStringLiteral("AutoText-Feld einfügen ..."), QStringLiteral("Füllung bearbeiten")});
        };
        for (const TKind& K : PlacedKinds::Kinds()) {
            SCOPED_TRACE(K.Name);
            Found.clear();
            Place(K);
            // A dialog the field's dialog asks first is walked and closed as well.
            QTimer Other;
            Other.setInterval(50);
            QObject::connect(&Other, &QTimer::timeout, [&] {
                auto* D = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!D || !D->isVisible() || dynamic_cast<TFeldDlgBasis*>(D))
                    return;
                if (!qobject_cast<QFileDialog*>(D))
                    Found[D->windowTitle()] = ClippedControls::Find(D);
                D->reject();
            });
            Other.start();
            Main()->AcFelderEigenschaft->trigger();
            Other.stop();
            EXPECT_FALSE(Found.empty());
            for (const auto& [Title, Clipped] : Found)
                for (const std::string& C : Clipped)
                    ADD_FAILURE() << Title.toStdString() << ": " << C;
            Main()->EditHelper()->EditDelete();
        }
        Stop();
    }
}

} // namespace

} // namespace ControlsShownMainTest
