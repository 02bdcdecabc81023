#include "pictures/BilderGalerie.h"

#include "GalerieFixtures.h"

#include "foundation/StringList.h"

#include <QtCore/QLocale>

#include <gtest/gtest.h>

TEST(BilderGalerie, UnpacksContainers)
{
    const QByteArray picture = PngBytes(Qt::red);
    struct TCase
    {
        const char* Name;
        QByteArray Container;
        TZubErrorCode Code;
    } cases[] = {
        {"good", GalerieContainer(picture), zecOK},
        {"version 2", GalerieContainer(picture, "JYXC", 2), zecWrongVers},
        {"wrong tag", GalerieContainer(picture, "XXXX"), zecWrongType},
        {"count past the end", GalerieContainer(picture, "JYXC", 1, picture.size() + 1), zecDecomprError},
        {"huge count", GalerieContainer(picture, "JYXC", 1, int64_t(1) << 40), zecDecomprError},
        {"no zlib stream", QByteArray("not a container at all"), zecDecomprError},
        {"cut short", GalerieContainer(picture).left(20), zecDecomprError},
    };
    for (const TCase& c : cases) {
        QByteArray out;
        EXPECT_EQ(UnpackZubStream(c.Container, out), c.Code) << c.Name;
        if (c.Code == zecOK) {
            EXPECT_EQ(out, picture);
        }
    }
}

TEST(BilderGalerie, ReadsTheIndex)
{
    const TBilderInfos good(GalerieIndexBytes());
    ASSERT_EQ(good.LastResult(), jyxOK);
    ASSERT_EQ(good.Count(), 2);
    // Topics by name, pictures by number.
    EXPECT_EQ(good.Thema(0)->Name(), "Alpen");
    TBilderThema* natur = good.FindThema("Natur");
    ASSERT_TRUE(natur);
    EXPECT_EQ(natur->FDir, "natur/");
    EXPECT_EQ(natur->Bild(0)->BildNr(), 1);
    EXPECT_EQ(natur->FindBild("Jyx000002"), natur->Bild(1));
    EXPECT_EQ(natur->FindBild("Jyx"), nullptr);
    TStringList lines;
    good.FillStrings(lines);
    EXPECT_EQ(lines.Strings(0), "Alpen (1)");
    EXPECT_EQ(lines.Strings(1), "Natur (2)");

    EXPECT_EQ(TBilderInfos(GalerieIndexBytes("FALSCH!!")).LastResult(), jyxWrongID);
    EXPECT_EQ(TBilderInfos(GalerieIndexBytes("JYXINDEX", 2)).LastResult(), jyxWrongVers);
    const QByteArray whole = GalerieIndexBytes();
    const TBilderInfos cut(whole.left(whole.size() - 12));
    EXPECT_EQ(cut.LastResult(), jyxReadError);
    EXPECT_EQ(cut.Count(), 1); // what was read stays
}

TEST(BilderGalerie, NamesAndSizes)
{
    const TBilderInfos index(GalerieIndexBytes());
    TBilderThema* natur = index.FindThema("Natur");
    EXPECT_EQ(natur->Bild(0)->GetInfos(), "1600 x 1200  (ca. 0,88 MB)");
    EXPECT_EQ(natur->Bild(1)->GetInfos(), "1600 x 1200  (ca. 896 KB)");
    EXPECT_EQ(index.FindThema("Alpen")->Bild(0)->Name(), "Jyx000042");
}
