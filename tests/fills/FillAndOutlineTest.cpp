/*
 * Writes a fill with all its layers and a dashed outline to bytes, reads both back, and requires
 * the copies to paint the very same pixels. Paint turns one fill and one line into a list of
 * pixels, and comparisons go through such lists. The structure library and the grid pattern kind
 * are set up first and must stay alive until the last painting, because fills refer to them.
 */
#include "FillLayerSupport.h"
#include "FillsPaintSupport.h"
#include "foundation/Filer.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "graphics/HatchFill.h"
#include "fills/LineStuff.h"
#include "graphics/GdiPExtPen.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <vector>
#include "TestPictures.h"

namespace FillAndOutlineTest {

namespace {

// Leaves a margin of 20 on each side of the 540 x 340 canvas: 20 + 500 + 20 = 540 and 20 + 300 +
// 20 = 340.
const TGPRectF Outer{20, 20, 500, 300};

// Every pixel of the field rectangle filled and outlined as a filled field paints it.
std::vector<ARGB> Paint(const TFillInfo& Fill, const TLineInfo& Line, const QString& SaveAs = {})
{
    TFillCanvas canvas(540, 340, 300);
    TGPGraphicsPath path;
    path.AddRectangle(Line.GetLineRect(Outer));
    // The fill comes before the outline, so the line lies on top where they overlap. The line
    // itself supplies both rectangles, one for its path and one for the fill.
    Fill.FillPath(canvas.Graphics.get(), Line.GetFillRect(Outer), &path, Line.LineWidth(),
                  Line.LineAlignment());
    Line.DrawPath(canvas.Graphics.get(), &path);
    if (!SaveAs.isEmpty())
        SaveTestPicture(gdip::ImagePixels(*canvas.Bitmap), SaveAs);
    std::vector<ARGB> pixels;
    for (int y = 0; y < int(canvas.Bitmap->GetHeight()); ++y)
        for (int x = 0; x < int(canvas.Bitmap->GetWidth()); ++x) {
            ARGB c = 0;
            canvas.Bitmap->GetPixel(x, y, c);
            pixels.push_back(c);
        }
    return pixels;
}

} // namespace

TEST(FillAndOutline, WrittenAndReadPaintsPixelIdentical)
{
    InitializeGdiPStuff();
    const TTestGridKind kind;
    // Both stripe colours are partly transparent (alpha 0x60 and 0x30), so the layers below still
    // show through the structure.
    const TOneStructure library(StripesPng(0x60FFFFFF, 0x30000000));
    ASSERT_NE(library.Structure(), nullptr);

    TFillInfo fill(bfVert, 0xFF2060C0, 0xFFF0F0A0, true, frtReadFirst);
    TTestGrid grid(true, 60, 0xFF000000);
    grid.SetDeltaX(30);
    grid.SetDeltaY(20);
    grid.SetOffsetX(7);
    grid.SetStagger(true);
    fill.SetPattern(&grid);
    fill.ChangePFTo(TFillHatch(HatchStyleDiagonalCross, 0xFFC00000, 0xFFFFFFFF));
    fill.SetStructure(library.Structure());
    fill.SetDrawStructure(true);

    TLineInfo line(bfColor1, 0xFF004000, 0xFF004000, 20);
    line.SetDashStyle(edsDash22);
    line.SetLineAlignment(laInner);
    line.FillSpaces()->SetDoFill(true);

    QByteArray bytes;
    {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        TWriter writer(&out);
        // The two records follow each other with nothing between them, so they must be read in
        // this same order.
        fill.Write(writer);
        line.Write(writer);
    }
    // Needs the same read type as the written fill, since that decides where the on/off flag
    // stands in the record.
    TFillInfo readFill(false, frtReadFirst);
    TLineInfo readLine;
    {
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        TReader reader(&in);
        readFill.Read(reader);
        readLine.Read(reader);
        // Holds only if the two reads together used up exactly what was written.
        EXPECT_TRUE(reader.EndOfStream());
    }

    const std::vector<ARGB> painted = Paint(fill, line, QStringLiteral("fill-and-outline"));
    EXPECT_TRUE(Paint(readFill, readLine) == painted);

    // Each layer shows in the picture: leaving one out changes it.
    TFillInfo withoutStructure(fill);
    withoutStructure.SetDrawStructure(false);
    TFillInfo withoutElementFill(fill);
    withoutElementFill.SetFillPF(nullptr);
    TFillInfo withoutPattern(fill);
    withoutPattern.SetPattern(nullptr);
    TLineInfo solidLine(line);
    solidLine.SetDashStyle(edsSolid);
    EXPECT_FALSE(Paint(withoutStructure, line) == painted);
    EXPECT_FALSE(Paint(withoutElementFill, line) == painted);
    EXPECT_FALSE(Paint(withoutPattern, line) == painted);
    EXPECT_FALSE(Paint(fill, solidLine) == painted);
}

} // namespace FillAndOutlineTest
