// Formatted texts: layout plus drawing of three paragraphs with two variables and a function in
// 60 x 30 mm at 600 dpi, with a cold and a warm font cache (texts per second); the design view's
// repaint of an A4 sheet of 3 x 8 labels, each with one formatted-text field (target <= 16 ms).
#include "../BenchSupport.h"
#include "../../tests/document/DocumentTestSupport.h"
#include "../Sheet3x8.h"

#include "document/FeldVarText.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "printing/QorPainter.h"
#include "text/MyFormText.h"
#include "text/MyFormTextFont.h"
#include "variables/Seriendruck.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <memory>
#include <vector>

namespace {

// Tenths of a millimetre, matching the page scale of 0.1 that TFormScene sets.
const TGPRectF FormBox{0, 0, 600, 300};

// The two \r split the text into the three paragraphs that Style addresses by index; a change to
// their number must be made in both places.
const QString& FormSource()
{
    static const QString text = QStringLiteral(
        "Sehr geehrte(r) »Anrede« »Name«,\r"
        "Ihre Bestellung vom {&} ist unterwegs und trifft in wenigen Tagen ein.\r"
        "Feinste Kräutermischung aus biologischem Anbau, schonend getrocknet");
    return text;
}

// Installs fixed answers, so that no data source takes part in the measurement. A variable other
// than "Name" gets the form of address, and "{&}" is the one function text accepted. The handlers
// capture nothing and may outlive this call.
void Values(TMyFormText& Text)
{
    Text.OnVarRequest = [](TMyFormText*, const QString& Name, QString& Value) {
        Value = Name == QStringLiteral("Name") ? QStringLiteral("Schmidt-Müller") : QStringLiteral("Frau");
    };
    Text.OnFuncRequest = [](TMyFormText*, const QString&, QString& Value) { Value = QStringLiteral("31.01.2026"); };
    Text.OnFuncTextOK = [](TMyFormText*, const QString& F, bool& Ok) { Ok = F == QStringLiteral("{&}"); };
}

// Bold and italic runs, an underline over three runs, three justifications.
void Style(TMyFormText& Text)
{
    // Paragraphs and parts are fetched by index without a check, so the text must be set before
    // Style is called.
    TMyFormTextParagraph* anrede = Text.GetPara(0);
    anrede->GetPart(0)->SetBold(bsTrue);
    for (int32_t i = 1; i < anrede->PartsCount(); ++i)
        anrede->GetPart(i)->SetItalic(bsTrue);
    TMyFormTextParagraph* bestellung = Text.GetPara(1);
    bestellung->SetJustification(btjustCenter);
    for (int32_t i = 0; i < bestellung->PartsCount(); ++i)
        bestellung->GetPart(i)->SetUnderline(mftuSingle);
    Text.GetPara(2)->SetJustification(btjustRight);
}

struct TFormScene
{
    // Declared before Graphics and so destroyed after it, as Graphics draws into this bitmap.
    std::unique_ptr<TGPBitmap> Bitmap;
    std::unique_ptr<TMyGraphics> Graphics;
    TFormScene()
    {
        InitializeGdiPStuff();
        // The size is the box at 600 dpi, rounded up: 60 / 25.4 x 600 = 1417.3 and 30 / 25.4 x 600
        // = 708.7 pixels.
        Bitmap = std::make_unique<TGPBitmap>(1418, 709, PixelFormat32bppARGB);
        Bitmap->SetResolution(600, 600);
        Graphics = std::make_unique<TMyGraphics>(Bitmap.get());
        Graphics->SetPageUnit(UnitMillimeter);
        Graphics->SetPageScale(0.1f);
        Graphics->FFaktor = 0.1f;
    }
};

// Text, handlers and styles are prepared once outside the timing; an iteration covers the drawing
// and, if Cold is set, the emptying of the font cache as well.
void FormText(benchmark::State& State, bool Cold)
{
    TFormScene scene;
    TMyFormText text(QStringLiteral("Arial"), 9, false, false);
    Values(text);
    text.SetText(FormSource(), btjustLeft);
    Style(text);
    int32_t lines = 0;
    for (auto _ : State) {
        if (Cold) {
            FormTextFonts().Clear();
            // Sets the same Arial 9 that the text was created with, so cold and warm runs draw the
            // same picture.
            text.ChangeDefaultFont(TGPFontInfo(QStringLiteral("Arial"), 9, 0xFF000000));
        }
        scene.Graphics->Clear(0xFFFFFFFF);
        text.DrawText(scene.Graphics.get(), FormBox, 0, true);
        // Flushed within the iteration, so that drawing still pending counts towards it.
        scene.Graphics->Flush();
    }
    // Counted after the loop, from the lines the last drawing left in the paragraphs, and so at no
    // cost to the measured time.
    for (int32_t p = 0; p < text.ParaCount(); ++p)
        lines += text.GetPara(p)->Lines().Count();
    State.counters["lines"] = lines;
    // The colour must be the one passed to Clear above, as the check compares the picture with
    // this background.
    CheckInk(State, *scene.Bitmap, 0xFFFFFFFF);
    State.counters["texts/s"] = benchmark::Counter(double(State.iterations()), benchmark::Counter::kIsRate);
    const QByteArray file = qgetenv("QOR_BENCH_FORMTEXT");
    if (!file.isEmpty())
        gdip::ImagePixels(*scene.Bitmap).save(QString::fromLocal8Bit(file));
}

// Every font and glyph taken from the face anew.
void BM_FormTextColdCache(benchmark::State& State)
{
    FormText(State, true);
}
BENCHMARK(BM_FormTextColdCache)->Unit(benchmark::kMicrosecond);

void BM_FormTextWarmCache(benchmark::State& State)
{
    // No untimed pass comes first: if glyphs still have to be loaded, the first iteration bears
    // that cost.
    FormText(State, false);
}
BENCHMARK(BM_FormTextWarmCache)->Unit(benchmark::kMicrosecond);

// The design view's repaint of the sheet of 24 labels of 70 x 37 mm, fitted to a full-HD screen.
void BM_DesignViewRepaint24FormTexts(benchmark::State& State)
{
    InitializeGdiPStuff();
    TFakeLayerDocument Doc;
    bench::TSheet3x8 Sheet;
    TLayoutBereich* Bereich = Sheet.Bereich();
    auto* Feld = new TFeldVarText();
    Feld->SetBereich(Bereich);
    Feld->SetPosX(30);
    Feld->SetPosY(30);
    // With the position of 30, 30 this leaves a margin of 30 on all sides of the 700 x 370 label:
    // 30 + 640 = 670 and 30 + 310 = 340.
    Feld->SetWidth(640);
    Feld->SetHeight(310);
    Feld->VarText()->SetText(FormSource(), btjustLeft);
    Style(*Feld->VarText());
    Doc.Felder.Add(Feld);
    Sheet.AddFeld(Feld);
    // The sheet with all its labels; each label draws its field anew.
    TQorPainter Painter(nullptr);
    TGPBitmap Bild(1920, 1080, PixelFormat32bppPARGB);
    for (auto _ : State) {
        // A new graphics object for each pass, because ScaleTransform multiplies into the current
        // transform and would shrink the sheet further every time.
        TMyGraphics G(&Bild);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        G.SetTextRenderingHint(TextRenderingHintAntiAlias);
        G.Clear(0xFFF0F0F0);
        G.SetPageUnit(UnitPixel);
        // The sheet height of 2970 tenths of a millimetre maps to 1080 pixels, a factor of about
        // 0.364; the width of 2100 then takes about 764 of the 1920 pixels.
        const float Scale = 1080.0f / 2970;
        G.ScaleTransform(Scale, Scale);
        Painter.PaintWorkSpace(&G);
        benchmark::ClobberMemory();
    }
    State.counters["labels/s"] = benchmark::Counter(double(State.iterations()) * 24, benchmark::Counter::kIsRate);
    State.SetLabel("target: <= 16 ms");
    CheckInk(State, Bild, 0xFFF0F0F0);
    const QByteArray File = qgetenv("QOR_BENCH_PAGE");
    if (!File.isEmpty())
        gdip::ImagePixels(Bild).save(QString::fromLocal8Bit(File));
    // The font cache is shared by the cases of this program, so it is emptied before the next one
    // runs.
    FormTextFonts().Clear();
}
// With UseRealTime the labels per second refer to elapsed time instead of processor time, as the
// target in milliseconds does.
BENCHMARK(BM_DesignViewRepaint24FormTexts)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
