/*
 * Checks how a TSerDruckImages list gains, keeps and loses pictures, using fake pictures whose
 * serial-print flag is set by the test. Invalidate on a fake writes its Id to the shared
 * gInvalidated, so the log shows which pictures UpdateImages reached and in what order. The fakes
 * do not reset that log, so a test clears it right before the UpdateImages call it judges.
 */
#include "pictures/SerDruckImages.h"

#include "FakeImageInfos.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SerDruckImagesTest {

namespace {

std::vector<int> gInvalidated;

class TSourcePicture : public TFakeImageInfos
{
public:
    TSourcePicture(int Id, bool SerDru) : FId(Id), FSerDru(SerDru) {}
    void Invalidate() override { gInvalidated.push_back(FId); }
    bool IsSerDruckImage() const override { return FSerDru; }

    int FId;
    bool FSerDru;
};

} // namespace

TEST(SerDruckImagesTest, MembershipFollowsTheSourceKind)
{
    const struct
    {
        bool Listed;
        bool SerDru;
        bool ListedAfter;
    } cases[] = {
        {false, true, true},
        {true, false, false},
        {true, true, true},
        {false, false, false},
    };
    for (const auto& c : cases) {
        TSerDruckImages list;
        TSourcePicture other(0, true);
        TSourcePicture picture(1, c.SerDru);
        // other stays listed throughout, so the expected count is 2 or 1 and the removal of a
        // wrong picture would show as well.
        list.Add(&other);
        if (c.Listed)
            list.Add(&picture);
        list.Update(&picture);
        EXPECT_EQ(list.Contains(&picture), c.ListedAfter) << c.Listed << c.SerDru;
        EXPECT_EQ(list.Count(), c.ListedAfter ? 2 : 1);
        // A second Update with the flag unchanged must neither add a duplicate nor remove anything
        // more.
        list.Update(&picture);
        EXPECT_EQ(list.Count(), c.ListedAfter ? 2 : 1);
    }
}

TEST(SerDruckImagesTest, UpdateImagesInvalidatesTheListedInOrder)
{
    TSerDruckImages list;
    TSourcePicture file(1, false);
    TSourcePicture first(2, true);
    TSourcePicture second(3, true);
    list.Add(&second);
    list.Add(&first);
    // Adding second again keeps its first place, so the order stays 3, 2 and the count 2.
    list.Add(&second);
    EXPECT_EQ(list.Count(), 2);
    gInvalidated.clear();
    list.UpdateImages();
    EXPECT_EQ(gInvalidated, (std::vector<int>{3, 2}));

    // Removing an unlisted picture changes nothing; Clear frees nothing.
    list.Remove(&file);
    EXPECT_EQ(list.Count(), 2);
    list.Remove(&second);
    gInvalidated.clear();
    list.UpdateImages();
    EXPECT_EQ(gInvalidated, (std::vector<int>{2}));
    list.Clear();
    gInvalidated.clear();
    list.UpdateImages();
    EXPECT_TRUE(gInvalidated.empty());
    EXPECT_EQ(&SerDruckImages(), &SerDruckImages());
}

// A picture is in one list at a time; the list that goes and the picture that goes leave no
// pointer behind, whichever list is the current document's.
TEST(SerDruckImagesTest, APictureIsInOneListAndLeavesItWhenEitherGoes)
{
    TSerDruckImages a;
    {
        TSourcePicture picture(1, true);
        auto b = std::make_unique<TSerDruckImages>();
        a.Add(&picture);
        b->Add(&picture);
        EXPECT_FALSE(a.Contains(&picture));
        EXPECT_TRUE(b->Contains(&picture));
        EXPECT_EQ(picture.SerDruckListe(), b.get());
        // Here the list goes before the picture; at the end of the block the picture goes before
        // list a, so both orders are covered.
        b.reset();
        EXPECT_EQ(picture.SerDruckListe(), nullptr);
        a.Add(&picture);
        EXPECT_EQ(picture.SerDruckListe(), &a);
        EXPECT_FALSE(SerDruckImages().Contains(&picture));
    }
    EXPECT_EQ(a.Count(), 0);
}

} // namespace SerDruckImagesTest
