/*
 * Checks how window classes are read from a help file, looked up and refused when damaged. The
 * tests with a file put their own "Windows.data" among the standard members, open the packed
 * result through HelpFile and then call Read on WindowClasses, in that order. The last test needs
 * no file and works on a single TWindowClass.
 */
#include "viewer/WindowStuff.h"

#include "ViewerSupport.h"
#include "viewer/HelpFile.h"
#include "viewer/WindowFormClass.h"

#include <gtest/gtest.h>

namespace {

class WindowStuffTest : public ViewerTest
{
};

TEST_F(WindowStuffTest, ClassesByNumberAndName)
{
    // Class 3 is written before class 0, so the default has to be found by its number and not by
    // its position.
    ASSERT_TRUE(HelpFile->Open(MakeFile(With(StandardMembers(), "Windows.data",
                                             WindowsMember({{3, "Neben"}, {0, "main"}})))));
    WindowClasses->Read();
    ASSERT_EQ(WindowClasses->Count(), 2);
    ASSERT_NE(DefaultWinClass, nullptr);
    EXPECT_EQ(DefaultWinClass->Name(), QStringLiteral("main"));
    EXPECT_EQ(WindowClasses->DefaultWindowClass(), DefaultWinClass);
    // There is no class 7, so the lookup falls back to the default class; an unknown name does the
    // same below.
    EXPECT_EQ(WindowClasses->GetClass(7), DefaultWinClass);
    EXPECT_EQ(WindowClasses->GetClass(3)->Name(), QStringLiteral("Neben"));
    // Names are found regardless of case.
    EXPECT_EQ(WindowClasses->GetClass(QStringLiteral("MAIN")), DefaultWinClass);
    EXPECT_EQ(WindowClasses->GetClass(QStringLiteral("neben"))->IntID(), 3);
    EXPECT_EQ(WindowClasses->GetClass(QStringLiteral("fehlt")), DefaultWinClass);

    // The 36 values land where they belong.
    const TWindowClass* c = WindowClasses->GetClass(3);
    EXPECT_EQ(c->Left(), 10);
    EXPECT_EQ(c->Top(), 20);
    EXPECT_EQ(c->Width(), 400);
    EXPECT_EQ(c->Height(), 300);
    EXPECT_FALSE(c->UserSave());
    EXPECT_TRUE(c->Navigation());
    EXPECT_TRUE(c->TabFavorites() == false && c->TabAdvanced() == true);
    EXPECT_EQ(c->DefaultNavTab(), ntIndex);
    EXPECT_EQ(c->NavWidth(), 200);
    EXPECT_EQ(c->Buttons(), 12u);
    EXPECT_EQ(c->Jump2Text(), QStringLiteral("Sprung 2"));
    EXPECT_TRUE(c->HomeToTopic());
    EXPECT_EQ(c->MacroCallsID(), -1);
    EXPECT_TRUE(c->UserBtnsFlat());
    EXPECT_EQ(c->ImagePosition(), bipTop);
}

TEST_F(WindowStuffTest, WithoutClassZeroThereIsNoDefaultClass)
{
    ASSERT_TRUE(HelpFile->Open(MakeFile(With(StandardMembers(), "Windows.data", WindowsMember({{4, "vier"}})))));
    WindowClasses->Read();
    EXPECT_EQ(DefaultWinClass, nullptr);
    // With no class 0 there is nothing to fall back to, yet DefaultWindowClass still returns the
    // one class present.
    EXPECT_EQ(WindowClasses->GetClass(0), nullptr);
    EXPECT_EQ(WindowClasses->DefaultWindowClass()->IntID(), 4);
}

TEST_F(WindowStuffTest, DamagedOrMissingWindowsRaise)
{
    const QByteArray good = WindowsMember({{0, "main"}});
    // In turn: only the closing false is cut off, the data ends inside the first record, and the
    // member is empty.
    for (const QByteArray& bytes : {good.left(good.size() - 1), good.left(40), QByteArray()}) {
        // Opening succeeds even with a damaged list; the error appears when the classes are read.
        ASSERT_TRUE(HelpFile->Open(MakeFile(With(StandardMembers(), "Windows.data", bytes))));
        EXPECT_THROW(WindowClasses->Read(), EReadError);
    }
    ASSERT_TRUE(HelpFile->Open(MakeFile(Without(StandardMembers(), "Windows.data"))));
    EXPECT_THROW(WindowClasses->Read(), EReadError);
}

TEST_F(WindowStuffTest, DefaultTopicsFillOnlyEmptyNumbers)
{
    TWindowClass c;
    c.SetDefaults();
    EXPECT_EQ(c.Buttons(), 12u);
    EXPECT_EQ(c.Width(), 480);
    c.DefaultTopics(5);
    EXPECT_EQ(c.DefaultTopic(), 5);
    EXPECT_EQ(c.HomeTopic(), 5);
    // The first call filled both numbers with 5, so 9 finds nothing empty and changes nothing.
    c.DefaultTopics(9);
    EXPECT_EQ(c.DefaultTopic(), 5);
}

} // namespace
