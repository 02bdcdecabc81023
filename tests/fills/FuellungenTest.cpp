/*
 * Tests TFillInfo in its binary record, its ownership of layers and its painting, and then the
 * function that lists texture packages offered by a server. The record tests write bytes with a
 * TWriter or by hand, read them back through ReadAll and look at the resulting layers; the older
 * layouts go through ReadV2, ReadV12 and ReadOhneBild. The painting tests probe single pixels of a
 * canvas or image. The structure library, PatternDir and the HTTP client factory are global, so
 * tests that change them use helper objects or the fixture to keep the change within the test.
 */
#include "fills/Fuellungen.h"
#include "foundation/HTTPClient.h"

#include "FakeImageInfos.h"
#include "FillLayerSupport.h"
#include "FillsPaintSupport.h"
#include "TestSupport.h"
#include "fills/GPTextureStuff.h"
#include "graphics/GdiPBlendFill.h"
#include "graphics/HatchFill.h"
#include "fills/StrukturMuster.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "pictures/ImageInfos.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/Canvas.h"
#include "platform/win/RegistryStore.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include "TestPictures.h"

namespace FuellungenTest {

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Black = 0xFF000000;
constexpr ARGB White = 0xFFFFFFFF;

// Reads with read and checks that exactly the bytes were consumed.
void ReadAll(const QByteArray& bytes, const std::function<void(TReader&)>& read,
             int32_t fv = CurrentFileVersion)
{
    // A record read short or too far would shift everything stored after it, so leftover bytes
    // fail the test too. fv is the file version the reader works with, and the older layouts
    // depend on it.
    EXPECT_TRUE(ReadBytesAt(bytes, fv, read)) << Hex(bytes).toStdString();
}

bool AllWhite(const TFillCanvas& canvas)
{
    // Samples every third pixel in both directions, which suffices for the large shapes painted
    // here; a mark one or two pixels wide could fall between the samples.
    for (int y = 0; y < int(canvas.Bitmap->GetHeight()); y += 3)
        for (int x = 0; x < int(canvas.Bitmap->GetWidth()); x += 3) {
            ARGB c = 0;
            canvas.Bitmap->GetPixel(x, y, c);
            if (c != White)
                return false;
        }
    return true;
}

// The caller owns the grid. SetPattern keeps a copy, so passing Grid(...).get() works although the
// grid itself dies at the end of that statement.
TPatternBasicPtr Grid(bool CanFill, float Size, float Gap, ARGB Color)
{
    auto* grid = new TTestGrid(CanFill, Size, Color);
    grid->SetDeltaX(Gap);
    grid->SetDeltaY(Gap);
    return TPatternBasicPtr(grid);
}

// A plain colour fill that counts its destructions.
class TCountedFill : public TFillBlending
{
public:
    // Static, so it counts over all instances and keeps its value between tests; a test using it
    // has to reset it first.
    static inline int Destroyed = 0;
    using TFillBlending::TFillBlending;
    ~TCountedFill() override { ++Destroyed; }
};

} // namespace

// ---------------------------------------------------------------- records

TEST(Fuellungen, RecordAtTheThreeReadPositions)
{
    // bfVertM from 0xFFFF0000 to 0x7FFF0000: the first colour needs the 64-bit form.
    const QByteArray background =
        Bytes({0x02, 2, 0x13, 0x00, 0x00, 0xFF, 0xFF, 0, 0, 0, 0, 0x04, 0x00, 0x00, 0xFF, 0x7F, 0x02, 3});
    // Structure flag off; element fill, pattern and structure none.
    const QByteArray body = Bytes({0x08}) + background + Bytes({0x02, 0, 0x02, 0, 0x02, 0, 0x02, 0});
    // The read type decides where the DoFill flag stands: nowhere for frtNone, in front of the
    // body for frtReadFirst, behind it for frtReadLast. Here false gives a leading 0x08 and true a
    // trailing 0x09.
    struct Case
    {
        TFillReadType readType;
        bool doFill;
        QByteArray bytes;
    } cases[] = {
        {frtNone, true, body},
        {frtReadFirst, false, Bytes({0x08}) + body},
        {frtReadLast, true, body + Bytes({0x09})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.readType));
        const TFillInfo fill(bfVertM, 0xFFFF0000, 0x7FFF0000, c.doFill, c.readType);
        EXPECT_EQ(WrittenBytes([&](TWriter& w) { fill.Write(w); }), c.bytes);

        // Read into a fill whose flag is the opposite: only a stored flag changes it.
        TFillInfo read(Red, !c.doFill, c.readType);
        ReadAll(c.bytes, [&](TReader& r) { read.Read(r); });
        // With frtNone the record holds no flag, so the opposite value given to the constructor
        // must survive; in the other two cases the stored flag wins.
        EXPECT_EQ(read.DoFill(), c.readType == frtNone ? !c.doFill : c.doFill);
        ASSERT_EQ(read.FillBG()->FillType(), ftBlending);
        const TBlendInfo* blend = static_cast<TFillBlending*>(read.FillBG())->BlendInfo();
        EXPECT_EQ(blend->Fill(), bfVertM);
        EXPECT_EQ(Argb(blend->Color2()), Argb(0x7FFF0000));
        EXPECT_EQ(read.FillPF(), NoFill());
        EXPECT_EQ(read.Pattern(), NoPattern());
        EXPECT_EQ(read.Structure(), NoStructure);
        // Needed for frtNone, where the flag is still the opposite one; with the flag equal again,
        // the second writing must give the same bytes in all three cases.
        read.SetDoFill(c.doFill);
        EXPECT_EQ(WrittenBytes([&](TWriter& w) { read.Write(w); }), c.bytes);
    }
}

TEST(Fuellungen, RecordWithEveryLayerRoundTrips)
{
    const TTestGridKind kind;
    const TOneStructure library;
    ASSERT_NE(library.Structure(), nullptr);
    // Each layer is of a different kind from its neighbour: a hatch behind, a gradient for the
    // elements, then a pattern and a structure. A mix-up in the order of the record would show in
    // the types checked below.
    TFillInfo fill(HatchStyleCross, 0xFF00FF00, 0x80FFFFFF, true, frtReadLast);
    fill.SetFillPF(TFillBasicPtr(new TFillBlending(bfCircular, Red, 0xFF0000FF)));
    fill.SetPattern(Grid(true, 30, 10, Black).get());
    fill.SetStructure(library.Structure());
    fill.SetDrawStructure(true);
    const QByteArray bytes = WrittenBytes([&](TWriter& w) { fill.Write(w); });

    // Starts switched off and empty, so each value checked afterwards must come from the record.
    TFillInfo read(false, frtReadLast);
    ReadAll(bytes, [&](TReader& r) { read.Read(r); });
    EXPECT_TRUE(read.DoFill());
    EXPECT_TRUE(read.DrawStructure());
    EXPECT_EQ(read.Structure(), library.Structure());
    EXPECT_EQ(read.FillBG()->FillType(), ftHatched);
    EXPECT_EQ(read.FillPF()->FillType(), ftBlending);
    ASSERT_NE(dynamic_cast<TTestGrid*>(read.Pattern()), nullptr);
    EXPECT_TRUE(read.CanPatternFill());
    // Writing the result again also covers the values not checked one by one, such as the colours
    // and the grid's size and gaps.
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { read.Write(w); }), bytes);

    // A structure the library does not hold reads as none.
    TFillInfo unknown(false, frtReadLast);
    {
        const TOneStructure other; // a fresh load: the same picture under a new object
        // The bytes were written with the object of the first library, yet they resolve to the one
        // loaded now. The record therefore identifies a structure by something other than its
        // address.
        ReadAll(bytes, [&](TReader& r) { unknown.Read(r); });
        EXPECT_EQ(unknown.Structure(), other.Structure());
    }
    // With other gone, the same bytes find no structure, even though library is still in scope.
    // The record must still be consumed to its end.
    ReadAll(bytes, [&](TReader& r) { unknown.Read(r); });
    EXPECT_EQ(unknown.Structure(), NoStructure);
}

TEST(Fuellungen, DamagedRecordRaisesTheReadErrorAndKeepsWhatWasRead)
{
    // A background kind tag of 9.
    const QByteArray bytes = Bytes({0x08, 0x02, 2, 0x02, 0x11, 0x02, 0x22, 0x02, 3, 0x02, 9});
    // The 9 stands right behind a complete gradient, in the place where the first record test has
    // a 0. The background is therefore already read when the error comes.
    TFillInfo fill(Red, true, frtNone);
    QByteArray data = bytes;
    // The reader is built by hand because ReadAll expects the whole record to be consumed, which a
    // record that breaks off in an exception cannot fulfil.
    QBuffer in(&data);
    in.open(QIODevice::ReadOnly);
    TReader reader(&in);
    EXPECT_THROW(fill.Read(reader), EReadError);
    // After the exception the fill must still be usable: the background read so far stays, and the
    // layer that failed is none, not half built.
    EXPECT_EQ(fill.FillBG()->FillType(), ftBlending);
    EXPECT_EQ(fill.FillPF(), NoFill());
}

TEST(Fuellungen, VersionTwoRecordGivesAGradient)
{
    TFillInfo fill(false, frtReadFirst);
    // The old record is three integers: two colours with red in the low byte and no alpha, then
    // the gradient kind. 0x0000FF therefore becomes the opaque red 0xFFFF0000.
    ReadAll(WrittenBytes([](TWriter& w) {
                w.WriteInteger(0x0000FF);
                w.WriteInteger(0xFF0000);
                w.WriteInteger(3);
            }),
            [&](TReader& r) { fill.ReadV2(r); });
    ASSERT_EQ(fill.FillBG()->FillType(), ftBlending);
    const TBlendInfo* blend = static_cast<TFillBlending*>(fill.FillBG())->BlendInfo();
    // The kind numbers differ between the formats: 3 means bfHorz here, while the current record
    // writes 3 for bfVertM.
    EXPECT_EQ(blend->Fill(), bfHorz);
    EXPECT_EQ(Argb(blend->Color1()), Argb(0xFFFF0000));
    EXPECT_EQ(Argb(blend->Color2()), Argb(0xFF0000FF));
    // This record carries no flag, so the false from the constructor stays, although the read type
    // is frtReadFirst.
    EXPECT_FALSE(fill.DoFill());
}

TEST(Fuellungen, RecordOfVersionsThreeToTwelveCarriesAPicture)
{
    const TFakePictures pictures;
    // The five hatch values of the layouts from version 10 on: style, fore colour, its alpha, back
    // colour, its alpha. Alpha 0x80 with the blue 0xFF0000 gives 0x800000FF.
    const auto hatchValues = [](TWriter& w) {
        w.WriteInteger(int32_t(HatchStyleCross));
        w.WriteInteger(0xFF0000); // blue
        w.WriteInteger(0x80);
        w.WriteInteger(0x0000FF); // red
        w.WriteInteger(0xFF);
    };
    struct Case
    {
        const char* name;
        int32_t fv;
        TFillReadType readType;
        std::function<void(TWriter&)> write;
        std::function<void(const TFillInfo&)> check;
    } cases[] = {
        {"hatch below version 10: no hatch values, the hatch defaults", 9, frtReadFirst,
         [](TWriter& w) {
             // Below version 10 the record is kind, two colours, gradient kind, texture name and
             // picture. From version 10 on, two alphas follow the colours and five hatch values
             // follow the name. This case uses frtReadFirst, so the flag stands in front.
             w.WriteBoolean(true);
             w.WriteInteger(4);
             w.WriteInteger(0x10FFFFFF);
             w.WriteInteger(0x00FF00);
             w.WriteInteger(2);
             w.WriteString(QString());
             w.WriteInteger(7); // picture
         },
         [](const TFillInfo& f) {
             ASSERT_EQ(f.FillBG()->FillType(), ftHatched);
             const TGPHatchInfo* h = static_cast<TFillHatch*>(f.FillBG())->HatchInfo();
             // Compared with a default-constructed object, so the test keeps holding if the
             // default style or colours change.
             const TGPHatchInfo defaults;
             EXPECT_EQ(h->HatchStyle(), defaults.HatchStyle());
             EXPECT_EQ(Argb(h->ForeColor()), Argb(defaults.ForeColor()));
             EXPECT_EQ(Argb(h->BackColor()), Argb(defaults.BackColor()));
             EXPECT_TRUE(f.DoFill());
         }},
        {"hatch from version 10", 10, frtReadLast,
         [&](TWriter& w) {
             // The layout is the same for each kind: colours, gradient kind and an empty name are
             // written although a hatch uses none of them, and the reader has to step over them.
             w.WriteInteger(4);
             w.WriteInteger(0);
             w.WriteInteger(0);
             w.WriteInteger(255);
             w.WriteInteger(255);
             w.WriteInteger(2);
             w.WriteString(QString());
             hatchValues(w);
             w.WriteInteger(7);
             // For frtReadLast the flag comes behind the picture. The fill starts switched on, so
             // the false checked below can only come from here.
             w.WriteBoolean(false);
         },
         [](const TFillInfo& f) {
             ASSERT_EQ(f.FillBG()->FillType(), ftHatched);
             const TGPHatchInfo* h = static_cast<TFillHatch*>(f.FillBG())->HatchInfo();
             EXPECT_EQ(h->HatchStyle(), HatchStyleCross);
             EXPECT_EQ(Argb(h->ForeColor()), Argb(0x800000FF));
             EXPECT_EQ(Argb(h->BackColor()), Argb(0xFFFF0000));
             EXPECT_FALSE(f.DoFill());
         }},
        {"gradient below version 10: 0x10FFFFFF is transparent white", 9, frtNone,
         [](TWriter& w) {
             w.WriteInteger(1);
             // This one value is special: it stands for white with alpha 0, not for alpha 0x10.
             // Other colours of this version become opaque, as 0x0000FF on the next line becomes
             // 0xFFFF0000.
             w.WriteInteger(0x10FFFFFF);
             w.WriteInteger(0x0000FF);
             w.WriteInteger(int32_t(bfCircular));
             // A texture name in a gradient record must be read and then ignored; the kind, 1,
             // decides what is built.
             w.WriteString(QStringLiteral("Holz"));
             w.WriteInteger(7);
         },
         [](const TFillInfo& f) {
             ASSERT_EQ(f.FillBG()->FillType(), ftBlending);
             const TBlendInfo* b = static_cast<TFillBlending*>(f.FillBG())->BlendInfo();
             EXPECT_EQ(b->Fill(), bfCircular);
             EXPECT_EQ(Argb(b->Color1()), Argb(0x00FFFFFF));
             EXPECT_EQ(Argb(b->Color2()), Argb(0xFFFF0000));
         }},
        {"picture", 12, frtReadFirst,
         [&](TWriter& w) {
             w.WriteBoolean(true);
             w.WriteInteger(3);
             w.WriteInteger(0);
             w.WriteInteger(0);
             w.WriteInteger(255);
             w.WriteInteger(255);
             w.WriteInteger(0);
             w.WriteString(QString());
             hatchValues(w);
             w.WriteInteger(7);
         },
         [](const TFillInfo& f) {
             ASSERT_EQ(f.FillBG()->FillType(), ftImage);
             // FValue is the 7 written as the last integer. The other cases carry the same picture
             // value and must consume it although their kind does not use it.
             const auto* bild = static_cast<TFakeImageInfos*>(static_cast<TFillImage*>(f.FillBG())->Bild());
             EXPECT_EQ(bild->FValue, 7);
         }},
        {"no fill", 12, frtReadFirst,
         [&](TWriter& w) {
             w.WriteBoolean(false);
             w.WriteInteger(0);
             w.WriteInteger(0);
             w.WriteInteger(0);
             w.WriteInteger(255);
             w.WriteInteger(255);
             w.WriteInteger(0);
             w.WriteString(QString());
             hatchValues(w);
             w.WriteInteger(7);
         },
         [](const TFillInfo& f) {
             // The fill starts with a red background, so kind 0 must remove an existing layer, not
             // merely leave one unset.
             EXPECT_EQ(f.FillBG(), NoFill());
             EXPECT_FALSE(f.DoFill());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFillInfo fill(Red, true, c.readType);
        ReadAll(
            WrittenBytes(c.write), [&](TReader& r) { fill.ReadV12(r); }, c.fv);
        c.check(fill);
    }
}

TEST(Fuellungen, RecordWithoutPictureAtVersionsNineAndTen)
{
    // ReadOhneBild has an order of its own: kind, two colours, from version 10 on two alphas, then
    // gradient kind, five hatch values and the texture name last. That makes nine integers at
    // version 9 and eleven at version 10, each time followed by one string.
    struct Case
    {
        const char* name;
        int32_t fv;
        std::function<void(TWriter&)> write;
        std::function<void(const TFillInfo&)> check;
    } cases[] = {
        {"version 9: no alphas, 0x10FFFFFF is transparent white", 9,
         [](TWriter& w) {
             w.WriteInteger(1);
             w.WriteInteger(0x10FFFFFF);
             w.WriteInteger(0x0000FF);
             w.WriteInteger(int32_t(bfVert));
             // The five hatch values, which this layout carries for a gradient as well.
             for (int i = 0; i < 5; ++i)
                 w.WriteInteger(0);
             w.WriteString(QString());
         },
         [](const TFillInfo& f) {
             ASSERT_EQ(f.FillBG()->FillType(), ftBlending);
             const TBlendInfo* b = static_cast<TFillBlending*>(f.FillBG())->BlendInfo();
             EXPECT_EQ(b->Fill(), bfVert);
             EXPECT_EQ(Argb(b->Color1()), Argb(0x00FFFFFF));
             EXPECT_EQ(Argb(b->Color2()), Argb(0xFFFF0000));
             // No flag is stored in this layout, even though the fill is created with
             // frtReadFirst. It stays on as constructed, and only kind 0, in the last case, turns
             // it off.
             EXPECT_TRUE(f.DoFill());
         }},
        {"version 10: alphas", 10,
         [](TWriter& w) {
             w.WriteInteger(1);
             w.WriteInteger(0x0000FF);
             w.WriteInteger(0x00FF00);
             w.WriteInteger(0x40);
             w.WriteInteger(0xFF);
             w.WriteInteger(int32_t(bfConic));
             for (int i = 0; i < 5; ++i)
                 w.WriteInteger(0);
             w.WriteString(QString());
         },
         [](const TFillInfo& f) {
             ASSERT_EQ(f.FillBG()->FillType(), ftBlending);
             const TBlendInfo* b = static_cast<TFillBlending*>(f.FillBG())->BlendInfo();
             EXPECT_EQ(b->Fill(), bfConic);
             // The alpha comes from its own integer: 0x40 with the red 0x0000FF gives 0x40FF0000.
             EXPECT_EQ(Argb(b->Color1()), Argb(0x40FF0000));
             EXPECT_EQ(Argb(b->Color2()), Argb(0xFF00FF00));
         }},
        {"version 9: the hatch values stand in every record", 9,
         [](TWriter& w) {
             // Unlike in ReadV12, version 9 already holds the hatch values here, so the style and
             // both colours come from the record and not from the defaults.
             w.WriteInteger(4);
             w.WriteInteger(0);
             w.WriteInteger(0);
             w.WriteInteger(0);
             w.WriteInteger(int32_t(HatchStyleCross));
             w.WriteInteger(0x0000FF);
             w.WriteInteger(0xFF);
             w.WriteInteger(0xFF0000);
             w.WriteInteger(0x80);
             w.WriteString(QString());
         },
         [](const TFillInfo& f) {
             ASSERT_EQ(f.FillBG()->FillType(), ftHatched);
             const TGPHatchInfo* h = static_cast<TFillHatch*>(f.FillBG())->HatchInfo();
             EXPECT_EQ(h->HatchStyle(), HatchStyleCross);
             EXPECT_EQ(Argb(h->ForeColor()), Argb(0xFFFF0000));
             EXPECT_EQ(Argb(h->BackColor()), Argb(0x800000FF));
         }},
        {"version 10: a texture the library lacks", 10,
         [](TWriter& w) {
             w.WriteInteger(2);
             for (int i = 0; i < 5; ++i)
                 w.WriteInteger(0);
             for (int i = 0; i < 5; ++i)
                 w.WriteInteger(0);
             w.WriteString(QStringLiteral("Gibt es nicht"));
         },
         [](const TFillInfo& f) {
             // A name that is not found keeps the texture kind with NoTexture and leaves the fill
             // switched on; it neither raises an error nor falls back to no fill.
             ASSERT_EQ(f.FillBG()->FillType(), ftTexture);
             EXPECT_EQ(static_cast<TFillTexture*>(f.FillBG())->Texture(), NoTexture);
             EXPECT_TRUE(f.DoFill());
         }},
        {"version 10: no kind switches the fill off", 10,
         [](TWriter& w) {
             for (int i = 0; i < 11; ++i)
                 w.WriteInteger(0);
             w.WriteString(QString());
         },
         [](const TFillInfo& f) {
             EXPECT_EQ(f.FillBG(), NoFill());
             EXPECT_FALSE(f.DoFill());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFillInfo fill(Black, true, frtReadFirst);
        ReadAll(
            WrittenBytes(c.write), [&](TReader& r) { fill.ReadOhneBild(r); }, c.fv);
        c.check(fill);
    }
}

// ---------------------------------------------------------------- layers and copies

TEST(Fuellungen, SettersOwnTheirLayersAndKeepTheObjectAlreadyHeld)
{
    // The counter is static, so it is set back before the exact counts below.
    TCountedFill::Destroyed = 0;
    {
        TFillInfo fill(true, frtNone);
        auto* bg = new TCountedFill(Red);
        fill.SetFillBG(TFillBasicPtr(bg));
        // A second owning pointer to the object already held. The setter has to recognise the
        // address and not delete the old layer, because old and new are the same object; the count
        // must stay at 0.
        fill.SetFillBG(TFillBasicPtr(bg));
        EXPECT_EQ(fill.FillBG(), bg);
        EXPECT_EQ(TCountedFill::Destroyed, 0);
        // Null removes the layer and destroys it at once, not only together with the fill.
        fill.SetFillBG(nullptr);
        EXPECT_EQ(fill.FillBG(), NoFill());
        EXPECT_EQ(TCountedFill::Destroyed, 1);
        fill.SetFillPF(TFillBasicPtr(new TCountedFill(Red)));
        // No background is held at this point, so this creates a layer that is not a TCountedFill
        // and does not touch the count.
        fill.SetBGColor(Black);
        fill.SetPFColor(Black); // a gradient layer turns into the colour in place
        EXPECT_EQ(TCountedFill::Destroyed, 1);
    }
    // The counted element fill survived the colour change and is destroyed with the TFillInfo,
    // which raises the count from 1 to 2.
    EXPECT_EQ(TCountedFill::Destroyed, 2);
}

TEST(Fuellungen, ChangeToAKindCopiesIntoALayerOfThatKindAndReplacesAnyOther)
{
    TFillInfo fill(Red, true, frtNone);
    // Kept to tell copying into the layer from replacing it: a gradient given to a plain colour
    // fill, which is of the same kind, must leave this pointer valid and unchanged.
    TFillBasic* before = fill.FillBG();
    const TFillBlending gradient(bfConic, Black, White);
    fill.ChangeBGTo(gradient);
    EXPECT_EQ(fill.FillBG(), before);
    EXPECT_EQ(static_cast<TFillBlending*>(fill.FillBG())->BlendInfo()->Fill(), bfConic);

    const TFillHatch hatch(HatchStyleCross, Black, White);
    // The background is now of another kind and the element fill is none, so both get a new hatch.
    // It must be a copy, since the argument is a local object that the fill cannot own.
    fill.ChangeBGTo(hatch);
    fill.ChangePFTo(hatch);
    EXPECT_EQ(fill.FillBG()->FillType(), ftHatched);
    EXPECT_NE(fill.FillBG(), &hatch);
    EXPECT_NE(fill.FillPF(), &hatch);
    EXPECT_EQ(static_cast<TFillHatch*>(fill.FillPF())->HatchInfo()->HatchStyle(), HatchStyleCross);
}

TEST(Fuellungen, SetPatternKeepsACopy)
{
    const TTestGridKind kind;
    TTestGrid grid(true, 20, Black);
    TFillInfo fill(true, frtNone);
    fill.SetPattern(&grid);
    // Changed after the call, so a fill that shared the grid would show 5 where the copy keeps 0.
    grid.SetOffsetX(5);
    ASSERT_NE(fill.Pattern(), &grid);
    EXPECT_EQ(static_cast<TTestGrid*>(fill.Pattern())->OffsetX(), 0);
    fill.SetPattern(nullptr);
    EXPECT_EQ(fill.Pattern(), NoPattern());
}

TEST(Fuellungen, CopyLeavesTheReadPositionAlone)
{
    const TTestGridKind kind;
    TFillInfo source(bfVert, Red, Black, true, frtReadFirst);
    source.SetPattern(Grid(false, 20, 0, Black).get());
    source.SetDrawStructure(true);
    // Each target has its own read type, which describes how its owner stores the flag. Copying
    // from a source with frtReadFirst must not change that, or the target's next record would have
    // another layout.
    for (const TFillReadType own : {frtNone, frtReadFirst, frtReadLast}) {
        SCOPED_TRACE(int(own));
        TFillInfo fill(false, own);
        fill.Copy(&source);
        EXPECT_EQ(fill.ReadType(), own);
        EXPECT_TRUE(fill.DoFill());
        EXPECT_TRUE(fill.DrawStructure());
        // Different addresses show that the layers were cloned; shared ones would end up with two
        // owners.
        EXPECT_NE(fill.FillBG(), source.FillBG());
        EXPECT_NE(fill.Pattern(), source.Pattern());
        EXPECT_EQ(fill.Pattern()->PatternType(), TTestGrid::Tag);

        // Null empties the target and clears both flags, but the read type stays here as well.
        fill.Copy(nullptr);
        EXPECT_EQ(fill.ReadType(), own);
        EXPECT_TRUE(fill.NoFilling());
        EXPECT_FALSE(fill.DoFill());
        EXPECT_FALSE(fill.DrawStructure());
    }
    // The copy constructor takes the position with the rest.
    EXPECT_EQ(TFillInfo(source).ReadType(), frtReadFirst);
    EXPECT_EQ(source.Clone()->ReadType(), frtReadFirst);
}

TEST(Fuellungen, UsedStructureOnlyWhenFillAndStructureAreOn)
{
    const TOneStructure library;
    ASSERT_NE(library.Structure(), nullptr);
    struct Case
    {
        bool doFill;
        bool drawStructure;
        bool used;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        // The used mark sits on the structure shared by all cases. Without the reset, the first
        // case would leave it set and the two that expect false would fail.
        StructureLibrary->ResetUsed();
        TFillInfo fill(c.doFill, frtNone);
        fill.SetStructure(library.Structure());
        fill.SetDrawStructure(c.drawStructure);
        fill.UpdateUsedStruktur();
        EXPECT_EQ(library.Structure()->Used(), c.used) << c.doFill << c.drawStructure;
    }
    // The library is global, so the mark is not left behind for later tests.
    StructureLibrary->ResetUsed();
}

// ---------------------------------------------------------------- painting

TEST(Fuellungen, SwitchedOffFillPaintsNothing)
{
    const TTestGridKind kind;
    const TOneStructure library;
    // Switched off, but with all else in place: a background colour, a pattern in its own colour
    // and a structure. Nothing but the flag can keep the canvas white.
    TFillInfo fill(Red, false, frtNone);
    fill.SetPattern(Grid(false, 20, 20, Black).get());
    fill.SetStructure(library.Structure());
    fill.SetDrawStructure(true);
    TFillCanvas canvas(200, 200, 150);
    TGPGraphicsPath path;
    path.AddEllipse(TGPRectF{0, 0, 200, 200});
    fill.Fill(canvas.Graphics.get(), TGPRectF{0, 0, 200, 200});
    fill.FillPath(canvas.Graphics.get(), TGPRectF{0, 0, 200, 200}, &path);
    fill.FillPath(canvas.Graphics.get(), TGPRectF{0, 0, 200, 200}, &path, 20, laInner);
    EXPECT_TRUE(AllWhite(canvas));

    // The same fill, now switched on, does paint, which proves that the white canvas above was not
    // caused by a setup without effect.
    fill.SetDoFill(true);
    fill.Fill(canvas.Graphics.get(), TGPRectF{0, 0, 200, 200});
    EXPECT_FALSE(AllWhite(canvas));
}

TEST(Fuellungen, ElementFillOnlyWhenThePatternTakesIt)
{
    const TTestGridKind kind;
    struct Case
    {
        const char* name;
        bool canFill;
        bool elementFill;
        ARGB element;
    } cases[] = {
        {"pattern takes the element fill", true, true, Red},
        {"pattern cannot take it: own colours", false, true, Black},
        {"no element fill: own colours", true, false, Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFillInfo fill(true, frtNone);
        // Squares of 40 with gaps of 40: centres at 20, 100, 180.
        fill.SetPattern(Grid(c.canFill, 40, 40, Black).get());
        // Otherwise the element layer stays none, and the pattern must use its own black although
        // it could take a fill.
        if (c.elementFill)
            fill.SetPFColor(Red);
        TFillCanvas canvas(200, 200);
        fill.Fill(canvas.Graphics.get(), TGPRectF{0, 0, 200, 200});
        // Squares cover 0 to 40, 80 to 120 and 160 to 200 in both directions. The first two points
        // are centres of squares; (60, 60) lies in the gap from 40 to 80, where the white canvas
        // shows because the fill has no background.
        EXPECT_EQ(Argb(canvas.At(20, 20)), Argb(c.element));
        EXPECT_EQ(Argb(canvas.At(100, 180)), Argb(c.element));
        EXPECT_EQ(Argb(canvas.At(60, 60)), Argb(White));
    }
}

TEST(Fuellungen, FillPathReachesAsTheLineAlignmentSays)
{
    // A square path from 100 to 300 under a line 40 wide: a band of 80 to 120 on the left.
    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF{100, 100, 200, 200});
    const TGPRectF rect{100, 100, 200, 200};
    struct Case
    {
        const char* name;
        std::function<void(const TFillInfo&, TMyGraphics*)> paint;
        // The first four are x positions on row 200, on either side of the left edge at 100. The
        // last two are y positions in column 200, on either side of the bottom edge at 300, where
        // the line covers 280 to 320.
        ARGB at75, at85, at115, at125, at295, at315;
    } cases[] = {
        {"without outline", [&](const TFillInfo& f, TMyGraphics* g) { f.FillPath(g, rect, &path); }, White,
         White, Red, Red, Red, White},
        {"laCenter", [&](const TFillInfo& f, TMyGraphics* g) { f.FillPath(g, rect, &path, 40, laCenter); },
         White, White, Red, Red, Red, White},
        {"laInner", [&](const TFillInfo& f, TMyGraphics* g) { f.FillPath(g, rect, &path, 40, laInner); },
         White, Red, Red, Red, Red, Red},
        {"laOuter", [&](const TFillInfo& f, TMyGraphics* g) { f.FillPath(g, rect, &path, 40, laOuter); },
         White, White, White, Red, White, White},
    };
    // With laInner the fill grows to the outer edge of the line, 80 to 320, so 85 and 315 are red.
    // With laOuter it shrinks to the inner edge, 120 to 280, so 115 and 295 stay white. laCenter
    // fills the path itself, as the call without an outline does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TFillInfo fill(Red, true, frtNone);
        TFillCanvas canvas(400, 400);
        c.paint(fill, canvas.Graphics.get());
        EXPECT_EQ(Argb(canvas.At(75, 200)), Argb(c.at75));
        EXPECT_EQ(Argb(canvas.At(85, 200)), Argb(c.at85));
        EXPECT_EQ(Argb(canvas.At(115, 200)), Argb(c.at115));
        EXPECT_EQ(Argb(canvas.At(125, 200)), Argb(c.at125));
        EXPECT_EQ(Argb(canvas.At(200, 295)), Argb(c.at295));
        EXPECT_EQ(Argb(canvas.At(200, 315)), Argb(c.at315));
    }
}

TEST(Fuellungen, PaintBoxPreview)
{
    // GDI+ has to be started before its objects are used.
    InitializeGdiPStuff();
    struct Case
    {
        const char* name;
        // A factory and not a finished object, because one case needs a null pointer: FillPaintBox
        // is static and must cope with having no fill at all.
        std::function<std::unique_ptr<TFillInfo>()> make;
        int width, height;
        ARGB onDiagonal; // a tenth along the diagonal from the top left
        ARGB top;        // the middle of the top edge
    } cases[] = {
        {"no fill object, large box: silver cross", [] { return std::unique_ptr<TFillInfo>(); }, 300, 100,
         0xFFC0C0C0, White},
        {"empty fill, small box: no cross", [] { return std::make_unique<TFillInfo>(true, frtNone); }, 200,
         40, White, White},
        {"plain colour covers the whole box", [] { return std::make_unique<TFillInfo>(Red, true, frtNone); },
         300, 100, Red, Red},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(c.width, c.height, QImage::Format_ARGB32);
        // None of the expected colours is black, so a pixel the preview leaves untouched fails the
        // check.
        image.fill(Qt::black);
        {
            // The canvas lives in a block of its own, so that it is gone before the image is saved
            // and its pixels are read.
            TCanvas canvas(&image);
            const std::unique_ptr<TFillInfo> fill = c.make();
            TFillInfo::FillPaintBox(fill.get(), &canvas, Rect(0, 0, c.width, c.height));
        }
        SaveTestPicture(image, QStringLiteral("fuellungen-preview-%1").arg(++n));
        // In a box of 300 by 100 this is (30, 10), on the diagonal of the cross. The next point,
        // (150, 2), lies far from both diagonals and so shows the ground.
        EXPECT_EQ(Argb(image.pixel(c.width / 10, c.height / 10)), Argb(c.onDiagonal));
        EXPECT_EQ(Argb(image.pixel(c.width / 2, 2)), Argb(c.top));
    }

    // Behind a transparent fill the checkerboard shows, both its colours along a row.
    QImage image(300, 100, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        TCanvas canvas(&image);
        // White with alpha 0: the fill exists and is switched on, yet must not cover anything.
        const TFillInfo clear(0x00FFFFFF, true, frtNone);
        TFillInfo::FillPaintBox(&clear, &canvas, Rect(0, 0, 300, 100));
    }
    QSet<QRgb> row;
    for (int x = 0; x < 300; ++x)
        row.insert(image.pixel(x, 50));
    // Equality of the sets demands both greys and nothing else, so leftover black or a blended
    // tone would fail as well.
    EXPECT_EQ(row, QSet<QRgb>({0xFFA9A9A9, 0xFFC0C0C0}));
}

// ---------------------------------------------------------------- texture packages

namespace {

// Stands in for the network. The client is created by the factory during the call under test, out
// of the test's reach, so the scripted answers and the recorded server and folder are static.
class TFakeClient : public THTTPClient
{
public:
    static inline QStringList Names;
    static inline bool Answer = true;
    static inline bool Raise = false;
    static inline QString Server;
    static inline QString Folder;

    bool GetTextFiles(const QString& DirName, TStringList& Filenames) override
    {
        // Recorded before a possible exception, so the requested folder is known even when the
        // call fails.
        Folder = DirName;
        if (Raise)
            throw std::runtime_error("Verbindung abgebrochen");
        Filenames.Clear();
        for (const QString& name : Names)
            Filenames.AddObject(name, nullptr);
        // The list is filled even when Answer is false, so a caller that looked only at the names
        // and not at the result would be caught.
        return Answer;
    }
};

class TexturePackages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Sends the settings written by Configure into the temporary folder, away from the user's
        // own configuration. It has to happen before a store is opened.
        FEnv.Set("XDG_CONFIG_HOME", QFile::encodeName(FRoot.filePath("cfg")));
        FSavedPatternDir = PatternDir;
        // The trailing slash is needed because file names are appended directly, as two lines
        // below. The umlaut makes the tests cover a folder name beyond ASCII.
        PatternDir = FRoot.filePath("Füllmuster") + u'/';
        QDir().mkpath(PatternDir);
        QFile installed(PatternDir + "Holz.txt");
        // Opening for writing creates the empty file, which is enough to make the package Holz
        // count as installed.
        installed.open(QIODevice::WriteOnly);
        // The static members outlive each test, so they are set back here and not left as the
        // previous test had them.
        TFakeClient::Names.clear();
        TFakeClient::Answer = true;
        TFakeClient::Raise = false;
        TFakeClient::Server.clear();
        TFakeClient::Folder.clear();
        SetHTTPClientFactory([](const QString& Server) {
            TFakeClient::Server = Server;
            return std::make_unique<TFakeClient>();
        });
    }
    void TearDown() override
    {
        // Both globals are put back, so later tests neither get the fake client nor look into a
        // folder that is about to be deleted.
        SetHTTPClientFactory({});
        PatternDir = FSavedPatternDir;
    }
    // Writes both values each time, so nothing stays from an earlier call; an empty string stands
    // for a setting that is not made.
    static void Configure(const QString& Server, const QString& Folder)
    {
        TRegistryStore store;
        store.WriteString(TexturePackageSettingsKey(), QStringLiteral("Server"), Server);
        store.WriteString(TexturePackageSettingsKey(), QStringLiteral("Ordner"), Folder);
    }
    // Turns the list into a type that EXPECT_EQ can compare as a whole, order included.
    static QStringList Entries(const TStringList& List)
    {
        QStringList names;
        for (int32_t i = 0; i < List.Count(); ++i)
            names.append(List.Strings(i));
        return names;
    }

    // Members are destroyed in reverse order, so the folder is removed last, after FEnv.
    QTemporaryDir FRoot;
    TScopedEnvironment FEnv;
    QString FSavedPatternDir;
};

} // namespace

TEST_F(TexturePackages, InstalledAndHostileNamesAreDroppedTheRestGiveBaseNames)
{
    Configure(QStringLiteral("https://inhalte.example/"), QStringLiteral("pakete1"));
    // Of the eight names two are left. Holz.txt is installed; the next three with a slash, the one
    // with a backslash and the bare .. could lead out of PatternDir or below it. Leder.Natur.txt
    // shows that only the last suffix is cut off.
    TFakeClient::Names = {
        QStringLiteral("Holz.txt"),    QStringLiteral("Stein.txt"),      QStringLiteral("../Holz.txt"),
        QStringLiteral("/etc/passwd"), QStringLiteral("sub/Papier.txt"), QStringLiteral("..\\Glas.txt"),
        QStringLiteral(".."),          QStringLiteral("Leder.Natur.txt")};
    TStringList list;
    EXPECT_TRUE(GetOnlineTexturePackages(list));
    EXPECT_EQ(Entries(list), QStringList({"Stein", "Leder.Natur"}));
    // Server and folder must arrive exactly as configured, the slash at the end of the address
    // included.
    EXPECT_EQ(TFakeClient::Server, QStringLiteral("https://inhalte.example/"));
    EXPECT_EQ(TFakeClient::Folder, QStringLiteral("pakete1"));
}

TEST_F(TexturePackages, FalseWhenNothingIsLeftOrTheRequestFails)
{
    // In each case exactly one condition is unfulfilled: apart from it, the settings, the names
    // and the answer would give a list.
    struct Case
    {
        const char* name;
        QString server, folder;
        QStringList names;
        bool answer, raise;
    } cases[] = {
        {"no server set", {}, QStringLiteral("pakete1"), {QStringLiteral("Stein.txt")}, true, false},
        {"no folder set",
         QStringLiteral("https://inhalte.example/"),
         {},
         {QStringLiteral("Stein.txt")},
         true,
         false},
        {"all installed",
         QStringLiteral("https://inhalte.example/"),
         QStringLiteral("pakete1"),
         {QStringLiteral("Holz.txt")},
         true,
         false},
        {"request failed",
         QStringLiteral("https://inhalte.example/"),
         QStringLiteral("pakete1"),
         {QStringLiteral("Stein.txt")},
         false,
         false},
        {"client raises",
         QStringLiteral("https://inhalte.example/"),
         QStringLiteral("pakete1"),
         {QStringLiteral("Stein.txt")},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(c.server, c.folder);
        // All three are set for each case, so no answer of the previous case remains.
        TFakeClient::Names = c.names;
        TFakeClient::Answer = c.answer;
        TFakeClient::Raise = c.raise;
        TStringList list;
        // In the last case the client throws. The exception must be caught inside and reported as
        // false; if it came out here, the test would fail.
        EXPECT_FALSE(GetOnlineTexturePackages(list));
    }
    // Without an installed client there is no list either.
    Configure(QStringLiteral("https://inhalte.example/"), QStringLiteral("pakete1"));
    SetHTTPClientFactory({});
    // The last case left Raise switched on. With a willing client and an uninstalled name set up
    // again, only the missing factory can be the cause of the false result.
    TFakeClient::Answer = true;
    TFakeClient::Raise = false;
    TStringList list;
    EXPECT_FALSE(GetOnlineTexturePackages(list));
}

} // namespace FuellungenTest
