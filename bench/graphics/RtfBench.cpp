#include "graphics/GdiPStuff_Engine.h"
#include "graphics/RTFStuff.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <benchmark/benchmark.h>

namespace {

// About 2 KB of body text: a font and colour table, bold, italic, underlined and
// highlighted words, a tab stop with a leader, a bullet and a justified paragraph.
QByteArray BodyText()
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil Arial;}"
                     "{\\f1\\fnil\\fcharset2 Symbol;}}{\\colortbl ;\\red200\\green0\\blue0;\\red255\\green255"
                     "\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    rtf += "\\b Zutaten:\\b0  Weizenmehl, Wasser, {\\i Hefe}, Salz, {\\ul Zucker}, Sonnenblumenkerne"
           " (4\\'a0%), {\\highlight2 Roggenschrot}, Gerstenmalz.\\par";
    rtf += "\\pard\\tqr\\tldot\\tx2400 Brennwert\\tab 1.046 kJ\\par\\pard\\tqr\\tldot\\tx2400 Fett\\tab 3,1 "
           "g\\par";
    rtf += "{\\pntext\\f1\\'B7\\tab}\\pard\\fi-200\\li200 {\\cf1 Kann Spuren von N\\'fcssen enthalten.}\\par";
    while (rtf.size() < 2000)
        rtf += "\\pard\\qj Mindestens haltbar bis: siehe Packungsboden. K\\'fchl und trocken lagern, vor "
               "W\\'e4rme sch\\'fctzen. Nach dem \\'d6ffnen rasch verbrauchen.\\par";
    return rtf + "}";
}

// Documents per second: a 2 KB body text in a field of 50 x 80 mm on a 600 dpi label.
void BM_DrawRTF(benchmark::State& state)
{
    InitializeGdiPStuff();
    {
        TGPBitmap bitmap(1300, 2000);
        bitmap.SetResolution(600, 600);
        TMyGraphics graphics(&bitmap);
        graphics.FFaktor = 0.1f;
        graphics.SetPageUnit(UnitMillimeter);
        graphics.SetPageScale(graphics.FFaktor);
        graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
        const QByteArray rtf = BodyText();
        const TGPRectF rect{20, 20, 500, 800};
        for (auto _ : state)
            DrawRTF(&graphics, rtf, rect, 0, 1);
        state.SetItemsProcessed(state.iterations());
        state.counters["bytes"] = double(rtf.size());
    }
    FinalizeGdiPStuff();
}
BENCHMARK(BM_DrawRTF)->Unit(benchmark::kMillisecond);

} // namespace
