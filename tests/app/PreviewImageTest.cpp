/*
 * Tests how the preview picture in the head of a layout file is read: as a tile by
 * ReadPreviewInfo, as a bitmap by ReadLayoutPreview, and through TPreviewImage, which throws with
 * a reason. The first test assembles heads byte by byte with Head() and Binary(), so that each
 * case goes wrong at one chosen spot. The other two save real layouts through the fixture and
 * check the size and colours of the picture, and that a reloaded layout is written back unchanged.
 */
#include "LayoutDateiSupport.h"

#include "app/PreviewImage.h"
#include "document/FeldFlaeche.h"
#include "document/FeldText.h"
#include "fills/Fuellungen.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtGui/QImage>

namespace PreviewImageTest {

namespace {

// A plain one-coloured picture held in memory; its width is what the test later recognises it by.
QByteArray Png(int W, int H)
{
    QImage Image(W, H, QImage::Format_RGB32);
    Image.fill(qRgb(10, 200, 30));
    QByteArray Bytes;
    QBuffer Out(&Bytes);
    Out.open(QIODevice::WriteOnly);
    Image.save(&Out, "PNG");
    return Bytes;
}

QByteArray LE32(int32_t V)
{
    // Lowest byte first, and negative values as two's complement: -5 becomes FB FF FF FF.
    return Bytes({V & 0xFF, (V >> 8) & 0xFF, (V >> 16) & 0xFF, (V >> 24) & 0xFF});
}

// A file head: magic, versions, flag, then Rest as raw bytes.
QByteArray Head(const QString& Magic, int32_t Lv, bool Flag, const QByteArray& Rest)
{
    QByteArray Bytes;
    QBuffer Out(&Bytes);
    Out.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before Bytes is read, so the return works on the
        // finished head.
        TWriter W(&Out);
        W.WriteString(Magic);
        W.WriteInteger(Lv);
        // The version decides which parts exist: 25 writes the file version and the flag, 16 only
        // the flag and 12 neither.
        if (Lv > 16)
            W.WriteInteger(37);
        if (Lv > 12)
            W.WriteBoolean(Flag);
    }
    return Bytes + Rest;
}

// Laenge is given apart from Data so that a case can claim a length that does not match the bytes
// that follow.
QByteArray Binary(const QByteArray& Data, int32_t Laenge)
{
    return Bytes({vaBinary}) + LE32(Laenge) + Data;
}

using PreviewImageTest = LayoutDateiFixture;

} // namespace

TEST_F(PreviewImageTest, HeadsWithoutAPictureGiveNoImage)
{
    const QByteArray Bild = Png(20, 10);
    struct Case
    {
        const char* Name;
        QByteArray Datei;
        QString Fehler; // empty: the picture is there
    };
    // Each head goes wrong in one respect, so the message tells which check stopped it. In the
    // case "lv 12" the picture follows the version at once, because Head() writes no flag for it.
    const Case Cases[] = {
        {"lv 16 without file version", Head(LayoutMagic, 16, true, Binary(Bild, int32_t(Bild.size()))), {}},
        {"old magic", Head(LayoutMagicOld, 25, true, Binary(Bild, int32_t(Bild.size()))), {}},
        {"wrong magic", Head(QStringLiteral("@@Qop-KVM@@"), 25, true, Binary(Bild, int32_t(Bild.size()))),
         QStringLiteral("Unbekannter Inhalt")},
        {"empty file", QByteArray(), QStringLiteral("Unbekannter Inhalt")},
        {"lv 12", Head(LayoutMagic, 12, true, Binary(Bild, int32_t(Bild.size()))),
         QStringLiteral("Frühere Dateiversion")},
        {"flag false", Head(LayoutMagic, 25, false, Binary(Bild, int32_t(Bild.size()))),
         QStringLiteral("Kein Image vorhanden")},
        {"byte other than 10",
         Head(LayoutMagic, 25, true, Bytes({vaLString}) + LE32(int32_t(Bild.size())) + Bild),
         QStringLiteral("Fehler beim Lesen des Images")},
        {"undecodable picture", Head(LayoutMagic, 25, true, Binary(QByteArray(64, 'x'), 64)),
         QStringLiteral("Fehler beim Lesen des Images")},
        {"length one beyond the file", Head(LayoutMagic, 25, true, Binary(Bild, int32_t(Bild.size()) + 1)),
         QStringLiteral("Fehler beim Lesen des Images")},
        {"length 2^31 - 1", Head(LayoutMagic, 25, true, Binary(Bild, 0x7FFFFFFF)),
         QStringLiteral("Fehler beim Lesen des Images")},
        {"negative length", Head(LayoutMagic, 25, true, Binary(Bild, -5)),
         QStringLiteral("Fehler beim Lesen des Images")},
        {"cut in the length", Head(LayoutMagic, 25, true, Bytes({vaBinary, 0x10})),
         QStringLiteral("Fehler beim Lesen des Images")},
    };
    const QString F = FilePath(QStringLiteral("kopf.kvl"));
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        WriteFile(F, C.Datei);
        // The tile starts as a valid 5 x 5 image, so a null image after a failure shows that the
        // reader cleared it and did not just leave it alone.
        QImage Thumb(5, 5, QImage::Format_RGB32);
        const bool Da = C.Fehler.isEmpty();
        // The tile reader reports every kind of failure by the same value; only the exception
        // further down tells them apart.
        EXPECT_EQ(ReadPreviewInfo(F, Thumb), Da ? bfisCreated : bfisNoImage);
        EXPECT_EQ(Thumb.isNull(), !Da);
        EXPECT_EQ(ReadLayoutPreview(F) != nullptr, Da);

        // QBuffer needs an array it may write to, and C is const, hence the copy.
        QByteArray Data = C.Datei;
        QBuffer In(&Data);
        In.open(QIODevice::ReadOnly);
        TPreviewImage Image;
        // "(none)" stands for no exception, so a good head must load without one.
        EXPECT_EQ(ErrorMessageOf<EInvalidGraphic>([&] { Image.LoadFromStream(&In); }),
                  Da ? QStringLiteral("(none)") : C.Fehler);
        // 20 is the width of the picture made above; after a failed load the image must be empty.
        EXPECT_EQ(Image.Width(), Da ? 20 : 0);
    }
    QImage Thumb;
    // A missing file is answered like a file without a picture.
    EXPECT_EQ(ReadPreviewInfo(FilePath(QStringLiteral("fehlt.kvl")), Thumb), bfisNoImage);
}

TEST_F(PreviewImageTest, ALayoutsPreviewAsTileZoomAndPicture)
{
    // A label of 100 x 50 mm. Both pictures keep its 2 : 1 shape: 150 x 75 for the tile and 500 x
    // 250 for the bitmap, which is one pixel for 0.2 mm.
    UseSheet(Katalog.Add(1000, 500));
    ASSERT_TRUE(SaveAs(QStringLiteral("Vorschau.kvl")));
    const QString F = FilePath(QStringLiteral("Vorschau.kvl"));

    QImage Thumb;
    ASSERT_EQ(ReadPreviewInfo(F, Thumb), bfisCreated);
    EXPECT_EQ(Thumb.size(), QSize(150, 75));
    const std::unique_ptr<TGPBitmap> Ganz = ReadLayoutPreview(F);
    ASSERT_TRUE(Ganz);
    EXPECT_EQ(Ganz->GetWidth(), 500u);
    EXPECT_EQ(Ganz->GetHeight(), 250u);

    const TPictureFormat* Format = FindPictureFormat(QStringLiteral("KVL"));
    ASSERT_TRUE(Format);
    EXPECT_EQ(Format->Description, QStringLiteral("Pelvant's Kalvora"));
    QFile In(F);
    ASSERT_TRUE(In.open(QIODevice::ReadOnly));
    TBitmap Bitmap;
    Format->LoadFromStream(Bitmap, &In);
    EXPECT_EQ(Bitmap.Width(), 500);
    EXPECT_EQ(Bitmap.Height(), 250);
    // The loader is expected to use up the whole stream and not to stop behind the picture.
    EXPECT_TRUE(In.atEnd());
    EXPECT_EQ(Bitmap.Image().pixel(250, 125), qRgb(255, 255, 255)) << "an empty label is white";
}

TEST_F(PreviewImageTest, TheStoredPreviewShowsTheFieldsAndTheFileStillRoundTrips)
{
    UseSheet(Katalog.Add(1000, 500));
    TLayoutBereich* B = Layout->GetLayoutEtikett1();
    TLayer* Ebene = Layout->GetEtikett1()->Layers()->GetLayer(0);
    // Field positions are counted from the paint area's corner, so that they can be turned into
    // preview pixels below.
    const TGPRectF R = B->PaintRect();
    auto* Rot = new TFeldFlaeche(); // 40 x 20 mm at (10, 10) mm
    Rot->SetBereich(B);
    Rot->SetPosX(R.X + 100);
    Rot->SetPosY(R.Y + 100);
    Rot->SetWidth(400);
    Rot->SetHeight(200);
    // Opaque red in ARGB order, the value the probes look for.
    Rot->InnerFill()->Reset(0xFFFF0000, true);
    Ebene->AddFeld(Rot);
    auto* Text = new TFeldText();
    Text->SetBereich(B);
    Text->SetPosX(R.X + 550);
    Text->SetPosY(R.Y + 300);
    Text->SetWidth(400);
    Text->SetHeight(100);
    Text->SetText(QStringLiteral("Artikel 12 mit Preis"));
    Ebene->AddFeld(Text);
    ASSERT_TRUE(SaveAs(QStringLiteral("Felder.kvl")));
    const QString F = FilePath(QStringLiteral("Felder.kvl"));

    const std::unique_ptr<TGPBitmap> Bild = ReadLayoutPreview(F);
    ASSERT_TRUE(Bild);
    ASSERT_EQ(Bild->GetWidth(), 500u);
    ASSERT_EQ(Bild->GetHeight(), 250u);
    struct Probe
    {
        int32_t X, Y;
        ARGB Farbe;
    };
    // The preview halves the units: the red field from 100 to 500 across and 100 to 300 down
    // covers pixels 50 to 250 and 50 to 150. Two probes lie two pixels inside opposite corners,
    // the white ones to the right, below and near the label's corner.
    for (const Probe& P : {Probe{52, 52, 0xFFFF0000}, Probe{150, 100, 0xFFFF0000}, Probe{248, 148, 0xFFFF0000},
                           Probe{260, 100, 0xFFFFFFFF}, Probe{150, 160, 0xFFFFFFFF}, Probe{20, 20, 0xFFFFFFFF}}) {
        ARGB Farbe = 0;
        Bild->GetPixel(P.X, P.Y, Farbe);
        EXPECT_EQ(Farbe, P.Farbe) << P.X << ", " << P.Y;
    }
    // The text leaves dark pixels inside its field and none outside.
    int32_t Dunkel = 0, Daneben = 0;
    // The scan begins at column 250, where the red field ends.
    for (int32_t Y = 100; Y < 250; ++Y)
        for (int32_t X = 250; X < 500; ++X) {
            ARGB Farbe = 0;
            Bild->GetPixel(X, Y, Farbe);
            // Only the green byte is looked at. Red has none and would count as dark, which is why
            // the red field must stay out of the scan.
            const bool IstDunkel = ((Farbe >> 8) & 0xFF) < 128;
            // The text field in preview pixels: 550 / 2 = 275 to 950 / 2 = 475 across, 150 to 200
            // down.
            const bool ImFeld = X >= 275 && X < 475 && Y >= 150 && Y < 200;
            (ImFeld ? Dunkel : Daneben) += IstDunkel ? 1 : 0;
        }
    EXPECT_GT(Dunkel, 100);
    EXPECT_EQ(Daneben, 0);

    // save, load, save: the same bytes
    const QByteArray Erst = ReadFile(F);
    // The layout in memory is given up first, so that what is saved next comes from the file.
    Datei->NewLayout();
    ASSERT_TRUE(Datei->LoadLayout(F));
    ASSERT_TRUE(Datei->SaveLayout(false));
    // Compared as a plain truth value, so a difference does not print two whole files.
    EXPECT_TRUE(ReadFile(F) == Erst);
}

} // namespace PreviewImageTest
