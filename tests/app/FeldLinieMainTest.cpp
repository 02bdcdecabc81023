// Line, body-text and passe-partout fields in the main window: drawn with the canvas, seen and
// selected in the design view, moved and undone, saved, reopened and printed.
#include "DrawnFieldSupport.h"

#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/QorLayout.h"
#include "fields/FeldLinie.h"
#include "fields/FeldMengenText.h"
#include "fields/FeldPassepartout.h"
#include "fills/Fuellungen.h"
#include "platform/print/SystemPrinters.h"

#include <QtCore/QFileInfo>

namespace FeldLinieMainTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

// Adds a count by field type, the save command with a fixed file name, and the place of a label on
// the printed sheet.
class LinieFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    // Each comparison adds 0 or 1, so the sum is the number of fields of that type.
    int32_t CountOf(TFeldType Type) const
    {
        int32_t n = 0;
        for (int32_t I = 0; I < GetFelder()->GetCount(); ++I)
            n += GetFelder()->GetItems(I)->FeldType() == Type;
        return n;
    }

    void SaveAs(const QString& Datei)
    {
        // The chooser takes the name by value because the main window holds on to it after this
        // method has returned.
        Main()->SetSaveChooser([Datei](const QString&, const QString&, QString& FileName) {
            FileName = Datei;
            return true;
        });
        Main()->AcDateiSpeichernUnter->trigger();
        QApplication::processEvents();
    }

    TGPRectF LabelRect(int32_t Spalte) const
    {
        // Only the top row is covered. Columns are one label width plus one gap apart: with a left
        // margin of 10, a width of 60 and a gap of 5, column 1 starts at 10 + 1 * 65 = 75.
        const TEtikettenInfo& E = *GetLayout()->FEtikettenBlatt->FEtikett1;
        return TGPRectF{E.FRandLinks + Spalte * (E.FBreite + E.FHorzAbst), E.FRandOben, E.FBreite, E.FHoehe};
    }
};

// Each kind: its command, the name it shows, and a change to its new values that makes it dark
// enough to be found on screen and on the printed page.
struct TKind
{
    const char* Name;
    // A pointer to member, not to an action, because each Start brings up another main window; the
    // test resolves it against the current one.
    QAction* TFrmMain::*Action;
    const char* Text;
    TFeldType Type;
    // Gets the base type and casts to the field class of its own entry, so Type and Prepare must
    // match.
    std::function<void(TFeldBasis*)> Prepare;
};

TColorInfo DarkBlue()
{
    TColorInfo c;
    // Both colours are the same, so the line's pattern can't bring in a second one.
    c.ciColor1 = c.ciColor2 = 0x800000;
    c.ciFill = bfColor1;
    c.ciUsed = true;
    return c;
}

const TKind Kinds[] = {
    {"line", &TFrmMain::AcFelderLinie, "Neue &Linie", ftLinie, [](TFeldBasis* F) {
         auto* L = dynamic_cast<TFeldLinie*>(F);
         L->SetHFuellung(DarkBlue());
         L->SetMuster(true);
         L->SetMusterType(mtRaute);
     }},
    {"body text", &TFrmMain::AcFelderMengenText, "Neuer &Mengentext", ftMengenText, [](TFeldBasis* F) {
         // RTF counts font sizes in half-points, so fs72 is 36 pt. The Greek and Cyrillic words
         // take the text beyond Latin letters, and the long run of W helps fill the width that the
         // ink checks ask for.
         dynamic_cast<TFeldMengenText*>(F)->SetMengenText(QStringLiteral(
             "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs72 \u0391\u03b8\u03ae\u03bd\u03b1 "
             "\u041c\u043e\u0441\u043a\u0432\u0430 WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\\par}"));
     }},
    {"passe-partout", &TFrmMain::AcFelderPassepartout, "Neues Passepartout", ftPassepartout,
     [](TFeldBasis* F) { dynamic_cast<TFeldPassepartout*>(F)->InnerFill().SetDoFill(true); }},
};

// Every kind goes through two sessions of its own. A failing ASSERT ends the whole test, so later
// kinds aren't tried; the trace names the kind it stopped at.
TEST_F(LinieFixture, EachKindIsDrawnSeenSelectedMovedSavedReopenedAndPrinted)
{
    for (const TKind& Kind : Kinds) {
        SCOPED_TRACE(Kind.Name);
        const QString Docs = Root + "home/Dokumente";
        WriteOptions(false, false);
        Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
        ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
        QAction* Action = Main()->*Kind.Action;
        ASSERT_TRUE(Action->isVisible());
        EXPECT_EQ(Action->text(), QString::fromUtf8(Kind.Text));
        Action->trigger();
        // A line lies along its drag; the other kinds take the dragged rectangle.
        if (Kind.Type == ftLinie)
            Drag(50, 175, 650, 175);
        else
            Drag(50, 50, 650, 300);
        TFeldBasis* Feld = Main()->EditHelper()->GetAktFeld();
        ASSERT_NE(Feld, nullptr);
        EXPECT_EQ(Feld->FeldType(), Kind.Type);
        EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
        // The drag ran from 50 to 650, hence 600, with some room for rounding between screen and
        // layout.
        EXPECT_NEAR(Feld->Width(), 600, 15);
        Kind.Prepare(Feld);
        // Prepare changed the field behind the view's back, so its display bitmap is released
        // before the redraw and the ink read next shows the new values.
        Feld->FreeShowBitmap();
        Feld->Invalidate();
        const std::vector<QPoint> Ink = InkOf(Feld);
        ASSERT_GT(Ink.size(), 500u);
        EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

        // a move, undone and redone
        const int32_t ID = Feld->ID();
        const float X = Feld->PosX();
        // Back to the arrow, so that the next drag moves the field instead of drawing another. It
        // starts at (300, 175), which lies on the line as well as inside the rectangles.
        Main()->AcFelderPfeil->trigger();
        Drag(300, 175, 330, 195);
        ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), Feld);
        EXPECT_GT(Feld->PosX(), X + 10);
        Main()->AcEditUndo->trigger();
        EXPECT_FLOAT_EQ(GetFelder()->Find(ID)->PosX(), X);
        Main()->AcEditRedo->trigger();
        // Looked up by ID again, since undo and redo may put another object in the field's place
        // and the old pointer can't be relied on.
        Feld = GetFelder()->Find(ID);
        ASSERT_NE(Feld, nullptr);
        EXPECT_GT(Feld->PosX(), X + 10);

        const QString Datei = LayoutFolder + QString::fromUtf8(Kind.Name) + ".kvl";
        // Taken after the redo, so the comparison covers the moved position too.
        const QByteArray Vorher = FieldSection();
        SaveAs(Datei);
        ASSERT_TRUE(QFileInfo(Datei).isFile());
        Stop();

        Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
        ASSERT_TRUE(Main()->FStartOpened);
        EXPECT_EQ(CountOf(Kind.Type), 1);
        EXPECT_EQ(FieldSection(), Vorher);
        const QString Pdf = Root + Kind.Name + ".pdf";
        ASSERT_TRUE(PrintToPdf(Pdf));
        EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
        const QImage Seite = Rasterise(Pdf, Root + Kind.Name);
        ASSERT_FALSE(Seite.isNull());
        Grab(Seite, QStringLiteral("page-") + Kind.Name);
        // in the first label, at most as wide as the field; nothing in the second
        const int32_t Spalten = InkColumns(Seite, LabelRect(0));
        EXPECT_GT(Spalten, 450);
        EXPECT_LT(Spalten, 625);
        EXPECT_EQ(InkColumns(Seite, LabelRect(1)), 0);
        // Ends the reopened session, so the next kind begins with a fresh start.
        Stop();
    }
}

} // namespace

} // namespace FeldLinieMainTest
