/*
 * Checks how numeric clipboard formats map onto Qt MIME data. A format name is registered for an
 * id, the name is reduced to a MIME type, and bytes are stored in and read from QMimeData under
 * that id, while standard formats such as CF_BITMAP are deduced from what the MIME data holds. The
 * final test sends data through a clipboard backend, once in memory and once through Qt, and
 * expects identical bytes back.
 */
#include "platform/win/ClipboardFormats.h"
#include "TestSupport.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace ClipboardFormatsTest {

TEST(ClipboardFormats, RegistrationGivesOneIdPerName)
{
    const TClipboardFormat html = RegisterClipboardFormat(QStringLiteral("Mox: HTML-Text"));
    const TClipboardFormat vyb = RegisterClipboardFormat(QStringLiteral("Mox: Vyb-Field"));
    EXPECT_GE(html, FirstRegisteredClipboardFormat);
    EXPECT_GE(vyb, FirstRegisteredClipboardFormat);
    EXPECT_NE(html, vyb);
    EXPECT_EQ(RegisterClipboardFormat(QStringLiteral("Mox: HTML-Text")), html);
    // one MIME type, one id
    EXPECT_EQ(RegisterClipboardFormat(QStringLiteral("MOX: html text")), html);
    // Ids follow the derived MIME type, not the spelling of the name: "MOX: html text" also
    // becomes application/x-mox-html-text, hence the shared id above.
    EXPECT_EQ(RegisteredFormatMimeType(html), QStringLiteral("application/x-mox-html-text"));

    // An empty name registers nothing and yields 0. Ids that registration did not hand out,
    // standard ones included, have no MIME type and give an empty string.
    EXPECT_EQ(RegisterClipboardFormat(QString()), 0u);
    EXPECT_EQ(RegisteredFormatMimeType(0), QString());
    EXPECT_EQ(RegisteredFormatMimeType(CF_BITMAP), QString());
    EXPECT_EQ(RegisteredFormatMimeType(0xFFFF), QString());
}

TEST(ClipboardFormats, MimeTypeOfName)
{
    // ASCII letters are lower-cased, digits kept, and each run of other characters becomes one
    // dash, without trimming the ends: " a__b. " gives "-a-b-", which after the "x-" prefix reads
    // "x--a-b-".
    const struct
    {
        const char* name;
        const char* mime;
    } cases[] = {
        {"Mox: HTML-Text", "application/x-mox-html-text"},
        {"Mox: Qor-Field", "application/x-mox-qor-field"},
        {"Mox: FormText", "application/x-mox-formtext"},
        {"abc123", "application/x-abc123"},
        {" a__b. ", "application/x--a-b-"},
        {"Füll 2", "application/x-f-ll-2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardFormatMimeType(QString::fromUtf8(c.name)), QString::fromLatin1(c.mime)) << c.name;
}

TEST(ClipboardFormats, StandardFormatsOfMimeData)
{
    QMimeData none;
    QMimeData image;
    image.setImageData(QImage(4, 4, QImage::Format_ARGB32));
    QMimeData emf;
    emf.setData(QStringLiteral("image/x-emf"), Bytes({1, 0, 0, 0}));
    QMimeData wmf;
    wmf.setData(QStringLiteral("image/x-wmf"), Bytes({0xD7, 0xCD, 0xC6, 0x9A}));
    QMimeData text;
    text.setText(QStringLiteral("Etikett"));

    // A null pointer answers false for all four formats, just like empty data, and either metafile
    // MIME type is enough for CF_METAFILEPICT.
    const struct
    {
        const QMimeData* data;
        bool text, bitmap, metafile, drop;
    } cases[] = {
        {nullptr, false, false, false, false}, {&none, false, false, false, false},
        {&image, false, true, false, false},   {&emf, false, false, true, false},
        {&wmf, false, false, true, false},     {&text, true, false, false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(MimeHasFormat(c.data, CF_UNICODETEXT), c.text) << i;
        EXPECT_EQ(MimeHasFormat(c.data, CF_BITMAP), c.bitmap) << i;
        EXPECT_EQ(MimeHasFormat(c.data, CF_METAFILEPICT), c.metafile) << i;
        EXPECT_EQ(MimeHasFormat(c.data, CF_HDROP), c.drop) << i;
    }
}

TEST(ClipboardFormats, DroppedFilesAreTheLocalUrlsInOrder)
{
    QMimeData data;
    // Only the http entry drops out; the order of the others is kept and %20 is decoded to a space
    // in the path.
    data.setData(QStringLiteral("text/uri-list"),
                 QByteArray("file:///tmp/z.png\r\nhttp://example.org/a.png\r\nfile:///tmp/b%20c.txt\r\n"));
    EXPECT_EQ(MimeDroppedFiles(&data),
              QStringList({QStringLiteral("/tmp/z.png"), QStringLiteral("/tmp/b c.txt")}));
    EXPECT_TRUE(MimeHasFormat(&data, CF_HDROP));

    QMimeData remoteOnly;
    remoteOnly.setUrls({QUrl(QStringLiteral("https://example.org/a.png"))});
    EXPECT_TRUE(MimeDroppedFiles(&remoteOnly).isEmpty());
    EXPECT_FALSE(MimeHasFormat(&remoteOnly, CF_HDROP));
}

TEST(ClipboardFormats, CopyKeepsEveryFormat)
{
    const TClipboardFormat vyb = RegisterClipboardFormat(QStringLiteral("Mox: Vyb-Field"));
    QMimeData data;
    data.setText(QStringLiteral("Grüße"));
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))});
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(0xFF336699);
    data.setImageData(image);
    ASSERT_TRUE(SetMimeFormatData(&data, vyb, Bytes({0, 1, 0xFF})));

    const auto copy = CopyMimeData(&data);
    EXPECT_EQ(copy->text(), QStringLiteral("Grüße"));
    EXPECT_EQ(MimeDroppedFiles(copy.get()), QStringList({QStringLiteral("/tmp/a.png")}));
    EXPECT_EQ(qvariant_cast<QImage>(copy->imageData()), image);
    EXPECT_EQ(MimeFormatData(copy.get(), vyb), Bytes({0, 1, 0xFF}));

    // A null source still yields an object, with no formats in it, and the id of a standard format
    // is refused when storing raw bytes.
    EXPECT_TRUE(CopyMimeData(nullptr)->formats().isEmpty());
    EXPECT_FALSE(SetMimeFormatData(&data, CF_BITMAP, QByteArray("x")));
}

// The same checks on the in-memory fake and on Qt's clipboard.
class ClipboardBackendTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam())
            Backend = DefaultClipboardBackend();
        else
            Backend = &Fake;
        // Qt's clipboard is shared by the whole process, so each test starts from empty data
        // rather than from what an earlier one left.
        Backend->SetMimeData(std::make_unique<QMimeData>());
    }

    FakeClipboardBackend Fake;
    ClipboardBackend* Backend = nullptr;
};

TEST_P(ClipboardBackendTest, BytesTravelExactly)
{
    const TClipboardFormat vyb = RegisterClipboardFormat(QStringLiteral("Mox: Vyb-Field"));
    const TClipboardFormat empty = RegisterClipboardFormat(QStringLiteral("Mox: FormText"));
    const TClipboardFormat absent = RegisterClipboardFormat(QStringLiteral("Mox: Qor-Field"));
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    // The right side is built before the append, so the 256 bytes grow to 256 + 256 + 1000 = 1512.
    // The zeros inside and at the end would expose a step that treats the data as a C string.
    all += all + QByteArray(1000, '\0');

    auto data = std::make_unique<QMimeData>();
    SetMimeFormatData(data.get(), vyb, all);
    // A format stored with no bytes must still be reported as present, which sets it apart from
    // the one that was not stored.
    SetMimeFormatData(data.get(), empty, QByteArray());
    Backend->SetMimeData(std::move(data));

    const QMimeData* read = Backend->MimeData();
    EXPECT_EQ(Hex(MimeFormatData(read, vyb)), Hex(all));
    EXPECT_TRUE(MimeHasFormat(read, vyb));
    EXPECT_TRUE(MimeHasFormat(read, empty));
    EXPECT_TRUE(MimeFormatData(read, empty).isEmpty());
    EXPECT_FALSE(MimeHasFormat(read, absent));
}

INSTANTIATE_TEST_SUITE_P(Backends, ClipboardBackendTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Qt" : "Fake"; });

} // namespace ClipboardFormatsTest
