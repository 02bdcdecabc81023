/*
 * Checks a texture pattern on small pictures written to a temporary folder. Load or SetTextureFile
 * fills BmpTextureOrg, and Prepare then makes the tile BmpTextureOut. Some later setters drop part
 * of that result, so the order of setter, Prepare and getter decides what a getter returns.
 * Records go out and back through WrittenPattern and LoadedPattern, and TPixelGrid shows what Draw
 * paints on a white ground.
 */
#include "fills/PatternTexture.h"

#include "PatternSupport.h"
#include "graphics/GPBmpStuff.h"
#include "platform/gdiplus/GdiPlusBrush.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace PatternTextureTest {

namespace {

constexpr ARGB White = 0xFFFFFFFF;

// A picture file of W x H in Format, red with a blue left column.
QString PictureFile(const QTemporaryDir& Dir, int32_t W, int32_t H, const char* Format)
{
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    for (int32_t y = 0; y < H; ++y)
        image.setPixel(0, y, qRgb(20, 20, 220));
    // The base name is fixed, so a second picture of the same format in the same folder would
    // overwrite the first.
    const QString path = Dir.filePath(QStringLiteral("bild.") + QString::fromLatin1(Format).toLower());
    image.save(path, Format, 90);
    return path;
}

} // namespace

TEST(PatternTextureTest, HalfSizeRoundsTheTileUp)
{
    QTemporaryDir dir;
    TPatternTexture texture;
    // At a size of 0.5 the tile comes to 100.5 by 50, and the odd width rounds up to 101.
    texture.Load(PictureFile(dir, 201, 100, "PNG"));
    texture.SetTileSize(0.5f);
    ASSERT_TRUE(texture.Prepare());
    EXPECT_EQ(texture.BmpTextureOut()->GetWidth(), 101u);
    EXPECT_EQ(texture.BmpTextureOut()->GetHeight(), 50u);
    // A size of 0 leaves no tile to build, and Prepare must report that although it succeeded
    // before.
    texture.SetTileSize(0);
    EXPECT_FALSE(texture.Prepare());
}

TEST(PatternTextureTest, FlipSetters)
{
    TPatternTexture texture;
    texture.SetTileFlipX(true);
    texture.SetTileFlipY(true);
    EXPECT_EQ(texture.WrapMode(), WrapModeTileFlipXY);
    texture.SetTileFlipX(false);
    EXPECT_EQ(texture.WrapMode(), WrapModeTileFlipY);
    // Clamp is none of the flip modes, so setting a flip afterwards must leave the mode alone.
    texture.SetWrapMode(WrapModeClamp);
    texture.SetTileFlipX(true);
    EXPECT_EQ(texture.WrapMode(), WrapModeClamp);
}

TEST(PatternTextureTest, WhatASettingRemakes)
{
    QTemporaryDir dir;
    TPatternTexture texture;
    texture.Load(PictureFile(dir, 20, 10, "PNG"));
    ASSERT_TRUE(texture.Prepare());
    // Kept to compare addresses: the same pointer after SetAngle means the tile was not rebuilt.
    // It must not be dereferenced once SetTextHue has dropped the bitmap.
    const TGPBitmap* tile = texture.BmpTextureOut();
    texture.SetAngle(30);
    EXPECT_EQ(texture.TextureBrush(), nullptr);
    EXPECT_EQ(texture.BmpTextureOut(), tile);
    texture.SetTextHue(90);
    EXPECT_EQ(texture.BmpTextureOut(), nullptr);
}

TEST(PatternTextureTest, BrightTintUsesBrightnessAndLowerSaturation)
{
    QTemporaryDir dir;
    TPatternTexture texture;
    texture.Load(PictureFile(dir, 4, 4, "PNG"));
    texture.SetTextFaerben(true);
    texture.SetTextHue(0);
    texture.SetTextBri(150);
    ASSERT_TRUE(texture.Prepare());
    TGPColorMatrix expected;
    // A value of 150 is expected to give a brightness of 0.5 and a colouring with 50 as its second
    // argument. The order of the two calls is part of the expectation.
    expected.Brightness(0.5f);
    expected.Coloring(0, 50, 100);
    for (int32_t i = 0; i < 5; ++i)
        for (int32_t j = 0; j < 5; ++j)
            EXPECT_FLOAT_EQ(texture.ColorMatrix()->Matrix().M[i][j], expected.Matrix().M[i][j])
                << i << "," << j;
}

TEST(PatternTextureTest, ARecordDrawsWithoutItsFileAndKeepsTheJpegBytes)
{
    QByteArray bytes;
    QByteArray fileBytes;
    {
        // The folder lives in this inner block, so its removal at the closing brace forces the
        // loaded copy to draw from the record.
        QTemporaryDir dir;
        const QString path = PictureFile(dir, 40, 30, "JPG");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        fileBytes = file.readAll();
        TPatternTexture texture;
        texture.Load(path);
        ASSERT_NE(texture.BmpTextureOrg(), nullptr);
        ASSERT_TRUE(texture.Prepare());
        bytes = WrittenPattern(texture);
    } // the file is gone
    // The JPEG bytes must stand in the record unchanged; encoding the bitmap anew would lose
    // quality.
    EXPECT_TRUE(bytes.contains(fileBytes));
    const TPatternBasicPtr read = LoadedPattern(bytes);
    EXPECT_EQ(WrittenPattern(*read), bytes);
    const TPixelGrid grid(60, 40, [&](TMyGraphics& g) { read->Draw(&g, TGPRectF{0, 0, 60, 40}); });
    EXPECT_NE(grid.At(10, 10), White);
    const TPatternBasicPtr clone = read->Clone();
    EXPECT_EQ(WrittenPattern(*clone), bytes);
}

TEST(PatternTextureTest, AClearedTextureStaysClearedThroughItsRecord)
{
    QTemporaryDir dir;
    const QString path = PictureFile(dir, 40, 30, "PNG");
    TPatternTexture texture;
    texture.SetTextureFile(path);
    ASSERT_NE(texture.BmpTextureOrg(), nullptr);
    ASSERT_TRUE(texture.Prepare());
    // An empty name clears both the name and the loaded bitmap, even after Prepare has built a
    // tile.
    texture.SetTextureFile(QString());
    EXPECT_EQ(texture.TextureFile(), QString());
    EXPECT_EQ(texture.BmpTextureOrg(), nullptr);

    const QByteArray bytes = WrittenPattern(texture);
    const TPatternBasicPtr read = LoadedPattern(bytes);
    auto* back = dynamic_cast<TPatternTexture*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->TextureFile(), QString());
    EXPECT_EQ(back->BmpTextureOrg(), nullptr);
    EXPECT_EQ(WrittenPattern(*back), bytes);
    const TPixelGrid grid(20, 20, [&](TMyGraphics& g) { back->Draw(&g, TGPRectF{0, 0, 20, 20}); });
    EXPECT_EQ(grid.At(10, 10), White);
    // The file named again loads again.
    back->SetTextureFile(path);
    EXPECT_NE(back->BmpTextureOrg(), nullptr);
}

TEST(PatternTextureTest, WithoutTheDefaultPictureNothingIsDrawn)
{
    TPatternTexture texture; // the pattern folder holds no pictures here
    EXPECT_EQ(texture.BmpTextureOrg(), nullptr);
    const TPixelGrid grid(20, 20, [&](TMyGraphics& g) { texture.Draw(&g, TGPRectF{0, 0, 20, 20}); });
    EXPECT_EQ(grid.At(10, 10), White);
    const TPatternBasicPtr read = LoadedPattern(WrittenPattern(texture));
    EXPECT_EQ(WrittenPattern(*read), WrittenPattern(texture));
}

} // namespace PatternTextureTest
