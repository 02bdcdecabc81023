// The formatted-text field's dialog in the main window: opened by drawing the field, typed and
// given a data field, shown in the design view, saved, reopened and printed one record per label.
#include "DrawnFieldSupport.h"
#include "SerialFileSupport.h"
#include "ImageDifference.h"

#include "controls/MyFormTextEdit.h"
#include "document/FeldVarText.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "foundation/widgets/CustomInput.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/SystemPrinters.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Qor_FeldVarTextDlg.h"
#include "properties/Qor_Frame_ObjVarText.h"
#include "text/MyFormText.h"
#include "variables/Seriendruck.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

namespace VarTextDlgMainTest {

namespace {

using DrawnFieldSupport::Sheet3x8;

QByteArray ReadAll(const QString& Datei)
{
    QFile F(Datei);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

class VarTextDlgMain : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    int Opened = 0;

    // The data source is the window's; it goes with it.
    ~VarTextDlgMain() override { Stop(); }

    void StartWithNames(const QStringList& Params = {})
    {
        WriteOptions(false, false);
        Start(Params, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    }

    // The data source "Name" with the records "Schmidt" and "Meier".
    void Names()
    {
        const QString Daten = LayoutFolder + "namen.txt";
        QFile F(Daten);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("Schmidt\r\nMeier\r\n");
        F.close();
        TQorSeriendruckInfo& SD = SDInfo();
        SD.CreateNewFields({QStringLiteral("Name")});
        SD.SetFileType(sdft_Text);
        SD.SetNamesFirst(false);
        SD.SetSeparator(QChar(9));
        SD.SetDelimiter(QChar(0));
        SD.SetFileName(Daten);
        ASSERT_TRUE(SD.LoadValues());
        SD.GetFilteredRecords();
        SD.SetFilteredNo(0);
        SD.SetEditMode(true);
        ASSERT_EQ(SD.RecordCount(), 2);
        GetLayout()->FDruckArt = daSeriendruck;
        Main()->CheckSDItems();
    }

    // Script runs on the shown dialog; its result is the dialog's (the start's answer comes back
    // with the next start).
    void OnDialog(std::function<void(TDlgFeldVarText*)> Script)
    {
        TFeldDlgBasis::RunModal = [this, Script](TFeldDlgBasis* Form) {
            auto* D = dynamic_cast<TDlgFeldVarText*>(Form);
            if (!D)
                return 7;
            ++Opened;
            D->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
            Script(D);
            if (D->isVisible())
                D->SetModalResult(mrDlgNo);
            return D->ModalResult();
        };
    }

    // The field painted for record K (0-based) into a label-sized picture, one pixel per tenth
    // of a millimetre.
    static QImage Painted(TFeldVarText* Feld, int32_t K, const QSize& Size)
    {
        TGPBitmap Bitmap(Size.width(), Size.height(), PixelFormat32bppARGB);
        Bitmap.SetResolution(254, 254);
        {
            TMyGraphics G(&Bitmap);
            G.SetPageUnit(UnitMillimeter);
            G.FFaktor = 0.1f;
            G.SetPageScale(0.1f);
            G.Clear(0xFFFFFFFF);
            TPaintContext Druck;
            Druck.IsPrinting = true;
            G.SetPaintContext(&Druck);
            SDInfo().SetFilteredNo(K);
            Feld->DrawFormText(&G, TGPRectF{Feld->PosX(), Feld->PosY(), Feld->Width(), Feld->Height()});
        }
        return gdip::ImagePixels(Bitmap);
    }
};

TEST_F(VarTextDlgMain, DrawnTypedWithADataFieldShownSavedAndPrintedPerRecord)
{
    StartWithNames();
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    Names();
    OnDialog([&](TDlgFeldVarText* D) {
        TFraObjVarText* F = D->FraObjVarText;
        EXPECT_TRUE(D->FraDlgButtons->BtnUebernehmen->isEnabled());
        ASSERT_TRUE(F->TextEdit->isEnabled());
        QTest::keyClicks(F->TextEdit, QStringLiteral("Hallo "));
        F->TBFett->click();
        const QList<QAction*> Items = F->PMFields->actions();
        ASSERT_EQ(Items.size(), 1);
        EXPECT_EQ(Items[0]->text(), QStringLiteral("Name"));
        Items[0]->trigger();
        // A record moved or the values switched on in the dialog show in the main window too.
        F->TBSDNext->click();
        EXPECT_EQ(Main()->IISDRecNo->Value(), 2);
        F->TBSDFirst->click();
        EXPECT_EQ(Main()->IISDRecNo->Value(), 1);
        ASSERT_FALSE(F->TBSDEditMode->isChecked());
        F->TBSDEditMode->click();
        EXPECT_TRUE(Main()->AcSDEditModus->isChecked());
        Grab(D, QStringLiteral("vartext-dialog"));
        D->FraDlgButtons->BtnUebernehmen->click();
    });
    Main()->AcFelderVarText->trigger();
    Drag(50, 50, 650, 300);
    ASSERT_EQ(Opened, 1);
    const std::vector<TFeldVarText*> Felder = FieldsOf<TFeldVarText>();
    ASSERT_EQ(Felder.size(), 1u);
    TFeldVarText* Feld = Felder[0];
    EXPECT_EQ(Feld->VarText()->AsString(), QStringLiteral("Hallo «Name»\r\n"));
    EXPECT_FALSE(SDInfo().EditMode());
    ASSERT_EQ(GetUndoRedo()->UndoCount(), 1);
    EXPECT_EQ(GetUndoRedo()->UndoItem(0)->FText, QStringLiteral("neu"));

    // "Hallo Schmidt" in the design view, where the field lies; a click on it selects it.
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 100u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();

    const QString Datei = LayoutFolder + "vartext.kvl";
    SaveAs(Datei);
    const QByteArray Gespeichert = ReadAll(Datei);
    ASSERT_FALSE(Gespeichert.isEmpty());
    Stop();
    StartWithNames({"-file=" + Datei});
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_EQ(SDInfo().RecordCount(), 2);
    const QString Zweite = LayoutFolder + "vartext2.kvl";
    SaveAs(Zweite);
    EXPECT_TRUE(ReadAll(Zweite) == Gespeichert);
    ASSERT_EQ(FieldsOf<TFeldVarText>().size(), 1u);
    Feld = FieldsOf<TFeldVarText>()[0];

    // A new window starts in edit mode, as a new run of the program does; the field paints records
    // with the preview on.
    EXPECT_TRUE(SDInfo().EditMode());
    Main()->AcSDEditModus->trigger();
    ASSERT_FALSE(SDInfo().EditMode());

    // Printed: "Schmidt" in label 1, "Meier" in label 2, each as the field paints that record.
    const QString Pdf = Root + "vartext.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "vartext");
    ASSERT_FALSE(Seite.isNull());
    for (int32_t K = 0; K < 2; ++K) {
        SCOPED_TRACE(K);
        const TGPRectF L = LabelRect(K);
        const QRect Px(int(L.X), int(L.Y), int(L.Width), int(L.Height));
        const QImage Gemalt = Painted(Feld, K, Px.size());
        TInkComparison Best = CompareInk(Seite.copy(Px), Gemalt);
        for (int DY = -1; DY <= 1; ++DY)
            for (int DX = -1; DX <= 1; ++DX) {
                const TInkComparison T = CompareInk(Seite.copy(Px.translated(DX, DY)), Gemalt);
                if (T.Astray < Best.Astray)
                    Best = T;
            }
        EXPECT_GT(Best.Ink, 300);
        EXPECT_LE(Best.Astray, Best.Ink / 20);
    }
    // The two records differ, so the labels do.
    EXPECT_NE(Painted(Feld, 0, QSize(700, 370)), Painted(Feld, 1, QSize(700, 370)));
}

TEST_F(VarTextDlgMain, DrawnWithADataFieldSerialPrintsItsNamesAsText)
{
    // Thirty names from a data file, a field drawn with the program's defaults and only the
    // data field inserted: every name is in the text layer of the serial print.
    StartWithNames();
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    const QString Daten = LayoutFolder + "namen30.csv";
    {
        QFile F(Daten);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("Name\r\n");
        for (int32_t I = 1; I <= 30; ++I)
            F.write(QStringLiteral("Kunde Nummer %1\r\n").arg(I).toUtf8());
    }
    TQorSeriendruckInfo& SD = SDInfo();
    SD.Trennen();
    ASSERT_TRUE(SerialFileSupport::ConnectSemicolonFile(SD, Daten, {QStringLiteral("Name")}));
    ASSERT_EQ(SD.GetFilteredCount(), 30);
    GetLayout()->FDruckArt = daSeriendruck;
    Main()->UpdateSeriendruck();
    OnDialog([&](TDlgFeldVarText* D) {
        const QList<QAction*> Items = D->FraObjVarText->PMFields->actions();
        ASSERT_EQ(Items.size(), 1);
        Items[0]->trigger();
        D->FraDlgButtons->BtnUebernehmen->click();
    });
    Main()->AcFelderVarText->trigger();
    Drag(50, 50, 650, 300);
    ASSERT_EQ(FieldsOf<TFeldVarText>().size(), 1u);

    const QString Pdf = Root + "namen30.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    QProcess P;
    P.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), Pdf, QStringLiteral("-")});
    ASSERT_TRUE(P.waitForFinished(30000));
    const QString Text = QString::fromUtf8(P.readAllStandardOutput());
    for (int32_t I = 1; I <= 30; ++I)
        EXPECT_TRUE(Text.contains(QRegularExpression(QStringLiteral("Kunde Nummer %1\\b").arg(I)))) << I;
    SD.Trennen();
}

TEST_F(VarTextDlgMain, CancelledNewFieldIsGoneAnExistingOneOpensByDoubleClickAndCommand)
{
    StartWithNames();
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    Names();
    OnDialog([](TDlgFeldVarText* D) {
        QTest::keyClicks(D->FraObjVarText->TextEdit, QStringLiteral("weg"));
        D->FraDlgButtons->BtnVerwerfen->click();
        if (D->isVisible())
            D->SetModalResult(mrDlgNo);
    });
    Main()->AcFelderVarText->trigger();
    Drag(50, 50, 650, 300);
    EXPECT_EQ(Opened, 1);
    EXPECT_TRUE(FieldsOf<TFeldVarText>().empty());
    EXPECT_EQ(GetUndoRedo()->UndoCount(), 0);

    OnDialog([](TDlgFeldVarText* D) {
        QTest::keyClicks(D->FraObjVarText->TextEdit, QStringLiteral("Da"));
        D->FraDlgButtons->BtnUebernehmen->click();
    });
    Main()->AcFelderVarText->trigger();
    Drag(50, 50, 650, 300);
    ASSERT_EQ(FieldsOf<TFeldVarText>().size(), 1u);
    TFeldVarText* Feld = FieldsOf<TFeldVarText>()[0];
    EXPECT_EQ(Opened, 2);

    // Double click and "Eigenschaften" open the dialog on the field; "!" each time.
    OnDialog([](TDlgFeldVarText* D) {
        EXPECT_FALSE(D->FraDlgButtons->BtnUebernehmen->isEnabled());
        TMyFormTextEdit* E = D->FraObjVarText->TextEdit;
        QTest::keyClick(E, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(E, QStringLiteral("!"));
        D->FraDlgButtons->BtnUebernehmen->click();
    });
    Main()->AcFelderPfeil->trigger();
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_FALSE(Ink.empty());
    const QPoint At = Ink[Ink.size() / 2];
    ASSERT_TRUE(ClickSelects(Feld, At));
    Mouse(QEvent::MouseButtonPress, At, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, At, Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, At, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, At, Qt::NoButton);
    EXPECT_EQ(Opened, 3);
    Main()->AcFelderEigenschaft->trigger();
    EXPECT_EQ(Opened, 4);
    EXPECT_EQ(Feld->VarText()->AsString(), QStringLiteral("Da!!\r\n"));
    ASSERT_EQ(GetUndoRedo()->UndoCount(), 3);
    EXPECT_EQ(GetUndoRedo()->UndoItem(1)->FText, QStringLiteral("geändert"));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
}

} // namespace

} // namespace VarTextDlgMainTest
