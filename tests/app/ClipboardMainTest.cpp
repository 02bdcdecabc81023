// Copy and paste of fields through the system clipboard in the main window: every field kind,
// within one window and into a second window with a document of its own; the sheet menu's items
// for the picture paste and the current label.
#include "CanvasSupport.h"
#include "PlacedKinds.h"

#include "document/FeldGruppe.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/Filer.h"
#include "platform/win/ClipboardFormats.h"

#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>

#include <functional>

namespace ClipboardMainTest {

namespace {

// Every kind a user places, the OLE object aside (its copy leaves it out); the old collective
// text is never written.
using PlacedKinds::Kinds;
using PlacedKinds::TKind;

// The field's record as a copy writes it, under the identifier given.
QByteArray RecordOf(TFeldBasis* Feld, int32_t ID)
{
    const int32_t Own = Feld->ID();
    Feld->SetID(ID);
    QBuffer Stream;
    Stream.open(QIODevice::ReadWrite);
    {
        TWriter Writer(&Stream, 2048);
        Feld->_Write(&Writer);
    }
    Feld->SetID(Own);
    return Stream.data();
}

class ClipboardMain : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        QGuiApplication::clipboard()->clear();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        CanvasFixture::TearDown();
    }

    // The window closes and a new one opens on a new layout of its own.
    void ReopenWindow()
    {
        Main.reset();
        Main = std::make_unique<TFrmMain>();
        Main->SetDialogHook([](const QString&, const QStringList&) { return 0; });
        Main->CreateDocument();
        Main->LayoutDatei()->NewLayout();
        UseSheet(Sheet(1000, 600));
        Main->resize(1000, 800);
        Main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
        Main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
    }

    // Ctrl+Alt+V as the keyboard gives it.
    void PressPaste()
    {
        Main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
        QTest::keyClick(Main.get(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
        QApplication::processEvents();
    }

    std::vector<TFeldBasis*> FieldsOfLabel() const
    {
        std::vector<TFeldBasis*> R;
        for (int32_t I = 0; I < GetFelder()->GetCount(); ++I)
            if (GetFelder()->GetItems(I)->Bereich() == Main->AktBereich())
                R.push_back(GetFelder()->GetItems(I));
        return R;
    }
};

// Each kind copied with Ctrl+Alt+C's command enables the paste, and Ctrl+Alt+V pastes a second
// field equal to the first but for its identifier, selected and one undo step.
TEST_F(ClipboardMain, EveryKindPastesBackInTheSameWindow)
{
    EXPECT_EQ(Main->AcEditClipCopy->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+C")));
    EXPECT_EQ(Main->AcEditClipPaste->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+V")));
    EXPECT_FALSE(Main->AcEditClipPaste->isEnabled());
    for (const TKind& K : Kinds()) {
        SCOPED_TRACE(K.Name);
        QGuiApplication::clipboard()->clear();
        QApplication::processEvents();
        ASSERT_FALSE(Main->AcEditClipPaste->isEnabled());
        TFeldBasis* Feld = K.Make(Main->AktBereich());
        Select({Feld});
        Main->AcEditClipCopy->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(Main->AcEditClipPaste->isEnabled());
        const int32_t Vorher = GetFelder()->GetCount();
        PressPaste();
        ASSERT_EQ(GetFelder()->GetCount(), Vorher + 1);
        TFeldBasis* Kopie = GetFelder()->GetItems(Vorher);
        EXPECT_EQ(Kopie->FeldType(), Feld->FeldType());
        EXPECT_NE(Kopie->ID(), Feld->ID());
        EXPECT_EQ(Kopie->Bereich(), Main->AktBereich());
        EXPECT_EQ(RecordOf(Kopie, 1), RecordOf(Feld, 1));
        EXPECT_EQ(Main->AktFeld(), Kopie);
        EXPECT_TRUE(Kopie->Layer() != nullptr);
        // the panel shows the copy's own size at once
        EXPECT_NE(Main->TxtFeldGroesse->text(), QStringLiteral("0,00 × 0,00"));
        Main->AcEditUndo->trigger();
        EXPECT_EQ(GetFelder()->GetCount(), Vorher);
        Select({Feld});
        Main->EditHelper()->EditDelete();
        EXPECT_EQ(GetFelder()->GetCount(), Vorher - 1);
    }
}

// All kinds at once, one of them grouped with a second field, copied in one window and pasted
// into another that opens on a document of its own after the first closed.
TEST_F(ClipboardMain, AllKindsPasteIntoASecondWindow)
{
    std::vector<TFeldBasis*> Felder;
    for (const TKind& K : Kinds())
        Felder.push_back(K.Make(Main->AktBereich()));
    TFeldBasis* A = Flaeche(500, 500);
    TFeldBasis* B = Flaeche(800, 500);
    Select({A, B});
    Main->AcGruppeGruppiert->trigger();
    auto* Gruppe = dynamic_cast<TFeldGruppe*>(Main->AktFeld());
    ASSERT_NE(Gruppe, nullptr);
    ASSERT_EQ(Gruppe->Count(), 2);
    // Drawn once, as the user sees them before copying.
    Main->repaint();
    QApplication::processEvents();
    std::vector<QByteArray> Records;
    for (TFeldBasis* F : Felder)
        Records.push_back(RecordOf(F, 1));
    const QByteArray GruppeA = RecordOf(Gruppe->GetFeld(0), 1);
    const QByteArray GruppeB = RecordOf(Gruppe->GetFeld(1), 1);
    Felder.push_back(Gruppe);
    Main->ChangeFeld(Felder.front(), true, true, false);
    for (size_t I = 1; I < Felder.size(); ++I)
        Main->ChangeFeld(Felder[I], false, true, false);
    ASSERT_EQ(Main->EditHelper()->SelCount(), int32_t(Felder.size()));
    Main->AcEditClipCopy->trigger();
    // A text among them: the program's own format.
    EXPECT_TRUE(ExtClipboard()->HasFormat(RegisterClipboardFormat(QStringLiteral("Mox: Qor-Field"))));

    ReopenWindow();
    ASSERT_TRUE(Main->AcEditClipPaste->isEnabled());
    ASSERT_TRUE(FieldsOfLabel().empty());
    PressPaste();
    std::vector<TFeldBasis*> Oben;
    for (TFeldBasis* F : FieldsOfLabel())
        if (!F->Gruppe())
            Oben.push_back(F);
    ASSERT_EQ(Oben.size(), Records.size() + 1);
    for (size_t I = 0; I < Records.size(); ++I) {
        SCOPED_TRACE(I);
        EXPECT_EQ(RecordOf(Oben[I], 1), Records[I]);
    }
    // The group holds the new copies of its members.
    auto* Neu = dynamic_cast<TFeldGruppe*>(Oben.back());
    ASSERT_NE(Neu, nullptr);
    ASSERT_EQ(Neu->Count(), 2);
    EXPECT_EQ(RecordOf(Neu->GetFeld(0), 1), GruppeA);
    EXPECT_EQ(RecordOf(Neu->GetFeld(1), 1), GruppeB);
    EXPECT_EQ(Neu->GetFeld(0)->Bereich(), Main->AktBereich());
    EXPECT_EQ(Main->EditHelper()->SelCount(), int32_t(Oben.size()));
}

// Either field format on the clipboard enables the paste; other data does not.
TEST_F(ClipboardMain, EitherFieldFormatEnablesThePaste)
{
    const struct
    {
        const char* Format;
        bool Enabled;
    } Cases[] = {{"Mox: Qor-Field", true}, {"Mox: Vyb-Field", true}, {"Mox: FormText", false}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Format);
        auto Mime = std::make_unique<QMimeData>();
        SetMimeFormatData(Mime.get(), RegisterClipboardFormat(QString::fromLatin1(C.Format)), QByteArray("\x08", 1));
        QGuiApplication::clipboard()->setMimeData(Mime.release());
        QApplication::processEvents();
        EXPECT_EQ(Main->AcEditClipPaste->isEnabled(), C.Enabled);
    }
}

// A window that opens on a clipboard someone else filled enables the paste commands for what it
// holds: a field only the field paste, a picture only the picture paste.
TEST_F(ClipboardMain, ANewWindowEnablesThePastesForTheClipboardItFinds)
{
    const struct
    {
        const char* Name;
        bool Field, Picture;
    } Cases[] = {{"a field", true, false}, {"a picture", false, true}, {"nothing", false, false}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto Mime = std::make_unique<QMimeData>();
        if (C.Field)
            SetMimeFormatData(Mime.get(), RegisterClipboardFormat(QStringLiteral("Mox: Qor-Field")),
                              QByteArray("\x08", 1));
        if (C.Picture) {
            QImage Bild(20, 10, QImage::Format_RGB32);
            Bild.fill(Qt::red);
            Mime->setImageData(Bild);
        }
        QGuiApplication::clipboard()->setMimeData(Mime.release());
        QApplication::processEvents();
        ReopenWindow();
        EXPECT_EQ(Main->AcEditClipPaste->isEnabled(), C.Field);
        EXPECT_EQ(Main->AcEditPasteBild->isEnabled(), C.Picture);
    }
}

// A right-click beside the label hides the picture paste in the sheet menu only: the
// "Bearbeiten" menu and the tool bar keep it, and the next right-click in the label shows it
// again; the current label's item stays as long as there is a current label.
TEST_F(ClipboardMain, SheetMenuLeavesItsItemsInPlace)
{
    QImage Bild(20, 10, QImage::Format_RGB32);
    Bild.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(Bild);
    QApplication::processEvents();
    ASSERT_TRUE(Main->AcEditPasteBild->isEnabled());
    const TGPRectF R = Main->AktBereich()->PaintRect();
    const auto RightClick = [&](int32_t X, int32_t Y) {
        Hover(X, Y);
        Down(X, Y, 0, mbRight);
        Up(X, Y, 0, mbRight);
        EXPECT_EQ(Main->FCanvasPopup, Main->PMBlatt);
        Main->PMBlatt->popup(Main->mapToGlobal(QPoint(200, 200)));
        QApplication::processEvents();
    };
    const auto InMenu = [](QWidget* Menu, const QString& Text) {
        for (QAction* A : Menu->actions())
            if (A->text() == Text)
                return A->isVisible();
        return false;
    };
    const QString Paste = QStringLiteral("Bild aus Zwischenablage einfügen");
    const QString Etikett = QStringLiteral("&Aktuelles Etikett");

    RightClick(int32_t(R.X + R.Width) + 50, int32_t(R.Y) + 50);
    EXPECT_FALSE(InMenu(Main->PMBlatt, Paste));
    EXPECT_TRUE(InMenu(Main->PMBlatt, Etikett));
    Main->PMBlatt->hide();
    QApplication::processEvents();
    for (QWidget* Other : {static_cast<QWidget*>(Main->MIBearbeiten), static_cast<QWidget*>(Main->TBLayout)})
        EXPECT_TRUE(InMenu(Other, Paste)) << Other->objectName().toStdString();
    EXPECT_TRUE(InMenu(Main->MIEtiketten, Etikett));
    EXPECT_TRUE(Main->AcEditPasteBild->isVisible());
    EXPECT_TRUE(Main->AcLayoutBereich->isVisible());

    const int32_t X = int32_t(R.X) + 300, Y = int32_t(R.Y) + 200;
    RightClick(X, Y);
    ASSERT_TRUE(InMenu(Main->PMBlatt, Paste));
    EXPECT_TRUE(InMenu(Main->PMBlatt, Etikett));
    // The sheet menu's item pastes at the press point.
    const int32_t Vorher = GetFelder()->GetCount();
    for (QAction* A : Main->PMBlatt->actions())
        if (A->text() == Paste)
            A->trigger();
    Main->PMBlatt->hide();
    QApplication::processEvents();
    ASSERT_EQ(GetFelder()->GetCount(), Vorher + 1);
    TFeldBasis* Feld = GetFelder()->GetItems(Vorher);
    EXPECT_FLOAT_EQ(Feld->WinRect().X, float(X));
    EXPECT_FLOAT_EQ(Feld->WinRect().Y, float(Y));
    // Without a picture the items stay but are greyed.
    QGuiApplication::clipboard()->clear();
    QApplication::processEvents();
    EXPECT_FALSE(Main->AcEditPasteBild->isEnabled());
    for (QAction* A : Main->PMBlatt->actions())
        if (A->text() == Paste) {
            EXPECT_FALSE(A->isEnabled());
        }
}

} // namespace

} // namespace ClipboardMainTest
