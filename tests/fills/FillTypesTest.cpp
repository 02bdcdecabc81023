/*
 * Checks fill kinds on three sides: their records, their conversion from older values, and what
 * they paint. Hand-made bytes go through Load or ReadAll into a fill, which is then written again
 * and compared as hex text, so a mismatch can be read in the test output. Painting tests draw on a
 * small canvas and look at single pixels. Tests that read picture records keep a TFakePictures
 * alive, because reading a picture depends on it.
 */
#include "fills/FillTypes.h"
#include "FakeImageInfos.h"
#include "FillsPaintSupport.h"
#include "TestSupport.h"
#include "fills/GPTextureStuff.h"
#include "graphics/GdiPBlendFill.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "pictures/ImageInfos.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <functional>

namespace FillTypesTest {

namespace {

// Reads with read, and checks that exactly the bytes were consumed.
void ReadAll(const QByteArray& bytes, const std::function<void(TReader&)>& read,
             int32_t fv = CurrentFileVersion)
{
    // The bytes are added to the message in hex, which tells apart the many records that pass
    // through here.
    EXPECT_TRUE(ReadBytesAt(bytes, fv, read)) << Hex(bytes).toStdString();
}

TFillBasicPtr Load(const QByteArray& bytes, int32_t fv = CurrentFileVersion)
{
    TFillBasicPtr fill;
    ReadAll(
        bytes, [&](TReader& r) { fill = TFillBasic::Load(r); }, fv);
    return fill;
}

// KindRecordsRoundTrip reads this as style bfVertM with the colours 0xFFFF0000 and 0x7FFF0000. The
// three records are also joined to form the line fill record further down, so a change here
// affects both tests.
const QByteArray BlendRecord =
    Bytes({0x02, 2, 0x13, 0x00, 0x00, 0xFF, 0xFF, 0, 0, 0, 0, 0x04, 0x00, 0x00, 0xFF, 0x7F, 0x02, 3});
const QByteArray TextureRecord = Bytes({0x02, 3, 0x02, 0, 0x02, 0});
const QByteArray HatchRecord =
    Bytes({0x02, 4, 0x02, 40, 0x04, 0x00, 0x00, 0x00, 0x7F, 0x13, 0x8C, 0xE6, 0xF0, 0xFF, 0, 0, 0, 0});

} // namespace

TEST(FillTypes, KindRecordsRoundTrip)
{
    // Needed for the picture case; without it that record raises EReadError.
    const TFakePictures pictures;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        TFillType kind;
    } cases[] = {
        {"none", Bytes({0x02, 0}), ftNone},
        {"picture", Bytes({0x02, 1, 0x02, 7}), ftImage},
        {"gradient", BlendRecord, ftBlending},
        {"texture: the none identity", TextureRecord, ftTexture},
        {"hatch", HatchRecord, ftHatched},
        // An identity the library lacks is kept and written again.
        {"texture the library lacks", Bytes({0x02, 3, 0x13, 0x78, 0x56, 0x34, 0x92, 0, 0, 0, 0, 0x02, 100}),
         ftTexture},
    };
    for (const Case& c : cases) {
        const TFillBasicPtr fill = Load(c.bytes);
        ASSERT_TRUE(fill) << c.name;
        EXPECT_EQ(c.kind, fill->FillType()) << c.name;
        EXPECT_EQ(Hex(c.bytes), Hex(WrittenBytes([&](TWriter& w) { fill->Write(w); }))) << c.name;
        // A clone writes the same record.
        const TFillBasicPtr clone = fill->Clone();
        EXPECT_EQ(Hex(c.bytes), Hex(WrittenBytes([&](TWriter& w) { clone->Write(w); }))) << c.name;
        // The empty fill is shared, so its clone is the same object; a clone of any other kind
        // must be a new one.
        EXPECT_EQ(c.kind != ftNone, clone.get() != fill.get()) << c.name;
    }
    // A round trip alone would miss two fields swapped in both reading and writing, so the values
    // are checked as well.
    const TFillBasicPtr blend = Load(BlendRecord);
    const TBlendInfo* info = static_cast<TFillBlending*>(blend.get())->BlendInfo();
    EXPECT_EQ(0xFFFF0000u, info->Color1());
    EXPECT_EQ(0x7FFF0000u, info->Color2());
    EXPECT_EQ(bfVertM, info->Fill());
    EXPECT_EQ(NoTexture, static_cast<TFillTexture*>(Load(TextureRecord).get())->Texture());
}

TEST(FillTypes, NoneIsSharedAndUnknownTagsRaise)
{
    // Compares pointers: reading kind 0 gives the one shared object, not a new empty fill.
    EXPECT_EQ(NoFill(), Load(Bytes({0x02, 0})).get());
    EXPECT_EQ(NoFill(), NoFill()->Clone().get());
    // The kinds in use run from 0 to 4, so 5 is the first one past the end and -1 lies just below.
    for (const int tag : {5, -1, 100}) {
        QByteArray data = Bytes({0x02, tag});
        QBuffer in(&data);
        in.open(QIODevice::ReadOnly);
        TReader reader(&in);
        EXPECT_THROW(TFillBasic::Load(reader), EReadError) << tag;
    }
}

TEST(FillTypes, PictureRecordsNeedThePictureChain)
{
    // The stand-in picture cannot read a record.
    QByteArray data = Bytes({0x02, 1, 0x02, 7});
    QBuffer in(&data);
    in.open(QIODevice::ReadOnly);
    TReader reader(&in);
    // No TFakePictures exists yet at this point of the test, so the same record that loads below
    // must raise here.
    EXPECT_THROW(TFillBasic::Load(reader), EReadError);

    // With pictures installed the reader follows the file version.
    const TFakePictures pictures;
    // The two sides of the switch: 35 is the last version for the old reader, 36 the first for the
    // new one.
    for (const int fv : {35, 36}) {
        const TFillBasicPtr fill = Load(Bytes({0x02, 1, 0x02, 7}), fv);
        EXPECT_EQ(fv > 35 ? "Read" : "ReadBis35", TFakeImageInfos::LastReader) << fv;
    }
    TFillImage image;
    image.Bild()->SetPfad(QStringLiteral("/bilder/"));
    image.RemoveImagePathInfos();
    EXPECT_EQ(QString(), image.Bild()->Pfad());
    image.LoadFromFile(QStringLiteral("bild.png"));
    EXPECT_FALSE(image.Bild()->GetEmpty());
}

TEST(FillTypes, CopyTakesOnlyTheSameKind)
{
    TFillBlending blend(bfConic, 0xFF112233, 0xFF445566);
    const TFillHatch hatch(HatchStyleCross, 0xFF000000, 0xFFFFFFFF);
    const TFillLine line;
    // None of the three sources is a gradient fill, so style and colours must stay as they were
    // built.
    blend.Copy(&hatch);
    blend.Copy(&line); // a line fill is no gradient fill, whatever its kind says
    blend.Copy(NoFill());
    EXPECT_EQ(bfConic, blend.BlendInfo()->Fill());
    EXPECT_EQ(0xFF112233u, blend.BlendInfo()->Color1());
    // The same kind replaces style and colours together.
    TFillBlending other(bfHorz, 1, 2);
    blend.Copy(&other);
    EXPECT_EQ(bfHorz, blend.BlendInfo()->Fill());
    EXPECT_EQ(2u, blend.BlendInfo()->Color2());

    // Building from another kind is allowed but takes nothing over; the gradient gets its default
    // style bfVert.
    const TFillBlending fromHatch(&hatch);
    EXPECT_EQ(bfVert, fromHatch.BlendInfo()->Fill());
    const TFillHatch copied(&hatch);
    EXPECT_EQ(HatchStyleCross, copied.HatchInfo()->HatchStyle());
}

TEST(FillTypes, SolidMeansAPlainColourStyle)
{
    // Only the style counts, not the colours: a gradient from black to black is not solid, while
    // bfColor2 is, although its two colours differ.
    EXPECT_FALSE(TFillBlending(bfVert, 0xFF000000, 0xFF000000).SolidFill());
    EXPECT_TRUE(TFillBlending(bfColor2, 0xFF000000, 0x00FFFFFF).SolidFill());
    // A single colour makes a solid fill even when it is half transparent.
    EXPECT_TRUE(TFillBlending(0x80123456u).SolidFill());
    EXPECT_FALSE(TFillHatch().SolidFill());
    EXPECT_FALSE(NoFill()->SolidFill());
}

TEST(FillTypes, LegacyValuesBecomeArgb)
{
    THatchInfo old;
    old.hiHatchStyle = HatchStyleWeave;
    // Old colours hold red in the lowest byte and keep alpha apart. 0x0000FF is therefore red, and
    // with alpha 0x40 it becomes 0x40FF0000. The back colour 0xFF0000 is blue and, with no alpha
    // set here, comes out opaque as 0xFF0000FF.
    old.hiForeColor = 0x0000FF;
    old.hiForeAlpha = 0x40;
    old.hiBackColor = 0xFF0000;
    const TFillHatch hatch(old);
    EXPECT_EQ(0x40FF0000u, hatch.HatchInfo()->ForeColor());
    EXPECT_EQ(0xFF0000FFu, hatch.HatchInfo()->BackColor());

    TColorInfo colours;
    colours.ciColor1 = 0x00FF00;
    // An alpha of 0 must be kept and not taken for a missing value: white becomes 0x00FFFFFF.
    colours.ciAlpha2 = 0;
    colours.ciColor2 = 0xFFFFFF;
    colours.ciFill = bfRectM;
    const TFillBlending blend(colours);
    EXPECT_EQ(0xFF00FF00u, blend.BlendInfo()->Color1());
    EXPECT_EQ(0x00FFFFFFu, blend.BlendInfo()->Color2());
    EXPECT_EQ(bfRectM, blend.BlendInfo()->Fill());

    // Below version 10 the transparent marker of the version-3 record, from 10 alphas of their own.
    const QByteArray v3 = Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x10, 0x02, 0, 0x02, 4});
    const QByteArray v10 =
        Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x10, 0x02, 0, 0x02, 0x40, 0x03, 0xFF, 0x00, 0x02, 4});
    // Both records start with the same colour value, yet version 9 gives alpha 0 and version 10
    // gives 0x40. The style stands last, so getting bfHorz in both cases shows that the fields
    // before it were read in step.
    for (const auto& [fv, bytes, colour1] :
         {std::tuple{9, v3, 0x00FFFFFFu}, std::tuple{10, v10, 0x40FFFFFFu}}) {
        TFillBlending fill;
        ReadAll(
            bytes, [&](TReader& r) { fill.ReadV12(r); }, fv);
        EXPECT_EQ(colour1, fill.BlendInfo()->Color1()) << fv;
        EXPECT_EQ(bfHorz, fill.BlendInfo()->Fill()) << fv;
    }

    // The old numbers are ordered differently from TFillType, so a plain cast would be wrong: 1
    // was a gradient, but is a picture in today's records. Unknown numbers become ftNone here,
    // whereas TFillBasic::Load raises on them.
    const struct
    {
        int32_t old;
        TFillType kind;
    } kinds[] = {{0, ftNone},    {1, ftBlending}, {2, ftTexture}, {3, ftImage},
                 {4, ftHatched}, {5, ftNone},     {-1, ftNone}};
    for (const auto& k : kinds)
        EXPECT_EQ(k.kind, FuellungToFillType(k.old)) << k.old;
}

TEST(FillTypes, TextureNamesLookUpTheLibrary)
{
    // A name the library lacks is no error; the fill falls back to NoTexture.
    TFillTexture fill(QStringLiteral("Gibt es nicht"));
    EXPECT_EQ(NoTexture, fill.Texture());
    // Null is replaced as well, so the fill ends up with NoTexture here too.
    fill.SetTexture(nullptr);
    EXPECT_EQ(NoTexture, fill.Texture());
    fill.SetMusterName(QStringLiteral("Auch nicht"));
    EXPECT_EQ(NoTexture, fill.Texture());
}

TEST(FillTypes, FillsPaintTheirRectangleAndPath)
{
    TFillCanvas canvas(100, 100);
    const TFillBlending plain(0xFF00FF00u);
    TGPGraphicsPath path;
    path.AddEllipse(TGPRectF{0, 0, 100, 100});
    // The base class is named because a Fill declared in the derived class would hide this
    // overload with a path.
    plain.TFillBasic::Fill(canvas.Graphics.get(), {0, 0, 100, 100}, &path);
    EXPECT_EQ(0xFF00FF00u, canvas.At(50, 50));
    // The circle has radius 50 around (50, 50), and this point is about 66 away, so it stays
    // white.
    EXPECT_EQ(0xFFFFFFFFu, canvas.At(3, 3)); // outside the path
    // The clip is restored: a later fill reaches the corner.
    const TFillHatch hatch(HatchStyleSolid, 0xFF0000FF, 0xFFFFFFFF);
    // If the circle were still the clip, this rectangle could not colour the corner.
    hatch.Fill(canvas.Graphics.get(), {0, 0, 10, 10});
    EXPECT_EQ(0xFF0000FFu, canvas.At(3, 3));
    // The empty fill paints nothing, so the centre keeps the green from the first fill.
    NoFill()->Fill(canvas.Graphics.get(), {0, 0, 100, 100});
    EXPECT_EQ(0xFF00FF00u, canvas.At(50, 50));
}

TEST(FillTypes, LineFillRecord)
{
    // Kind, flag, then the gradient, texture and hatch kind records in this order.
    const QByteArray golden = Bytes({0x02, 4, 0x09}) + BlendRecord + TextureRecord + HatchRecord;
    std::unique_ptr<TFillLine> read;
    ReadAll(golden, [&](TReader& r) { read = std::make_unique<TFillLine>(r); });
    const TFillLine& line = *read;
    // The kind only selects what is painted. The gradient and texture are kept beside the chosen
    // hatch and written again with it.
    EXPECT_EQ(ftHatched, line.FillType());
    EXPECT_TRUE(line.DoFill());
    EXPECT_EQ(bfVertM, line.FillBlending()->BlendInfo()->Fill());
    EXPECT_EQ(HatchStyleWeave, line.FillHatch()->HatchInfo()->HatchStyle());
    EXPECT_FALSE(line.SolidFill());
    EXPECT_EQ(Hex(golden), Hex(WrittenBytes([&](TWriter& w) { line.Write(w); })));

    const TFillLine copy(line);
    EXPECT_EQ(Hex(golden), Hex(WrittenBytes([&](TWriter& w) { copy.Write(w); })));
    // Differs from the source in kind, flag and gradient, so equal bytes after Copy show that the
    // unselected parts were taken over too.
    TFillLine target(bfColor2, 1, 2, false);
    EXPECT_TRUE(target.SolidFill());
    target.Copy(&line);
    EXPECT_EQ(Hex(golden), Hex(WrittenBytes([&](TWriter& w) { target.Write(w); })));

    // The kind records out of order, or one missing, put the stream out of step.
    for (const QByteArray& bad : {Bytes({0x02, 2, 0x08}) + TextureRecord + BlendRecord + HatchRecord,
                                  Bytes({0x02, 2, 0x08}) + BlendRecord + Bytes({0x02, 0}) + HatchRecord}) {
        // The first record has gradient and texture swapped, the second an empty fill in the
        // texture's place. The reader takes a copy because QBuffer needs an array it may change.
        QByteArray data = bad;
        QBuffer in(&data);
        in.open(QIODevice::ReadOnly);
        TReader reader(&in);
        // The braces matter: TFillLine(reader); as a statement would declare a new variable called
        // reader, and nothing would be read or thrown.
        EXPECT_THROW(TFillLine{reader}, EReadError);
    }
}

TEST(FillTypes, LineFillPaintsTheChosenKindWhenOn)
{
    struct Case
    {
        const char* name;
        TFillType kind;
        bool on;
        ARGB expected;
    } cases[] = {
        {"gradient", ftBlending, true, 0xFF00FF00},
        {"hatch", ftHatched, true, 0xFF0000FF},
        {"off", ftBlending, false, 0xFFFFFFFF},
        {"no such kind", ftImage, true, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        // The gradient is plain green and the hatch below plain blue, so one pixel tells which of
        // the two was painted.
        TFillLine line(bfColor1, 0xFF00FF00, 0xFF00FF00, c.on);
        line.FillHatch()->HatchInfo()->SetHatchStyle(HatchStyleSolid);
        line.FillHatch()->HatchInfo()->SetForeColor(0xFF0000FF);
        // Set after the hatch is prepared; changing the kind must leave the values of the parts
        // alone.
        line.SetFillType(c.kind);
        TFillCanvas canvas(20, 20);
        line.Fill(canvas.Graphics.get(), {0, 0, 20, 20});
        EXPECT_EQ(Argb(c.expected), Argb(canvas.At(10, 10))) << c.name;
    }
}

} // namespace FillTypesTest
