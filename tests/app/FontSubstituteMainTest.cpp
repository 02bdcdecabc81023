// A layout font the machine lacks is named in the font boxes with the font that draws it.
#include "CanvasSupport.h"

#include "document/FeldText.h"
#include "graphics/FontInfo.h"
#include "foundation/FontStuff.h"
#include "foundation/widgets/DataComboBox.h"
#include "properties/EigenschaftFra.h"
#include "properties/Eigenschaften.h"
#include "properties/Frame_Schrift.h"

#include <QtWidgets/QApplication>


namespace FontSubstituteMainTest {

namespace {

class FontBoxes : public CanvasFixture
{};

TEST_F(FontBoxes, TheFontBoxNamesTheLayoutsFontAndItsSubstitute)
{
    // "Arial" is no font of the test machine: fontconfig draws it with a stand-in.
    const QString Drawn = FontSubstitute("Arial");
    ASSERT_FALSE(Drawn.isEmpty());
    EXPECT_TRUE(FontSubstitute(GetFontFamilies().Strings(0)).isEmpty());

    QTest::mouseClick(Main->BtnOpenEigenschaften, Qt::LeftButton);
    TLayoutBereich* Bereich = Main->AktBereich();
    auto* Text = new TFeldText(Bereich, nullptr, Bereich->PaintRect().X + 100, Bereich->PaintRect().Y + 100);
    dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(Text);
    TFontInfo Font = Text->TextFont();
    Font.SetName(QStringLiteral("Arial"));
    Text->SetUseParentFont(false);
    Text->SetTextFont(Font);
    Click(Text);
    ASSERT_EQ(Main->AktFeld(), Text);
    TPropertyGroup* Group = PropertyGroups().Find(QStringLiteral("TFraSchrift"));
    ASSERT_NE(Group->GrpFrame(), nullptr);
    Group->GrpFrame()->FrameOpen();
    QApplication::processEvents();
    auto* Frame = dynamic_cast<TFraSchrift*>(Group->PropFrame());
    ASSERT_NE(Frame, nullptr);
    TDataComboBox* Box = Frame->CBFontName();
    EXPECT_EQ(Box->currentText(), "Arial (" + Drawn + ")");
    EXPECT_EQ(FontEntryName(Box, Box->currentIndex()), "Arial");
    EXPECT_EQ(Box->itemData(Box->currentIndex(), Qt::ToolTipRole).toString(),
              "Arial ist nicht installiert und wird mit " + Drawn + " dargestellt.");
    // Only the one entry is added; an installed font's entry is its plain name.
    EXPECT_EQ(Box->count(), GetFontFamilies().Count() + 1);
    const int32_t Other = Box->Items().IndexOf(Drawn);
    ASSERT_GT(Other, 0);
    EXPECT_EQ(FontEntryName(Box, Other), Drawn);
    // Another field with an installed font takes the lacking one's entry away.
    auto* Second = new TFeldText(Bereich, nullptr, Bereich->PaintRect().X + 400, Bereich->PaintRect().Y + 300);
    dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(Second);
    Font.SetName(Drawn);
    Second->SetUseParentFont(false);
    Second->SetTextFont(Font);
    Click(Second);
    ASSERT_EQ(Main->AktFeld(), Second);
    QApplication::processEvents();
    EXPECT_EQ(Box->count(), GetFontFamilies().Count());
    EXPECT_EQ(Box->currentText(), Drawn);
}

} // namespace

} // namespace FontSubstituteMainTest
