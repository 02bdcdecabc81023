// Editing formatted text in tests: the runs of a text as a string and a made-up font of box
// glyphs (advance 50, "-" 30, line height 100).
#pragma once

#include "graphics/GdiPStuff_Engine.h"
#include "platform/thread/MainTimer.h"
#include "platform/win/GlyphSource.h"
#include "text/MyFormCaret.h"
#include "text/MyFormEditRange.h"
#include "text/MyFormText.h"
#include "text/MyFormTextFont.h"

#include "FontFileMetrics.h"
#include "ManualClock.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <algorithm>
#include <vector>

namespace FormTextEditSupport {

inline QString TermCode(TMFTTerminator T)
{
    static const char* names[] = {"", "vb", "hy", "sh", "sp", "lf", "hb", "cb", "ret", "pe"};
    return QString::fromLatin1(names[T]);
}

// Runs as kind:text/terminator, paragraphs split by " | ".
inline QString Runs(const TMyFormText& Text)
{
    QStringList paras;
    for (int32_t p = 0; p < Text.ParaCount(); ++p) {
        QStringList runs;
        const TMyFormTextParagraph* para = Text.GetPara(p);
        for (int32_t r = 0; r < para->PartsCount(); ++r) {
            const TMyFormTextPart* part = para->GetPart(r);
            QString s;
            if (auto* v = dynamic_cast<const TMyFormTextVariable*>(part))
                s = QStringLiteral("V:") + v->VarName();
            else if (auto* f = dynamic_cast<const TMyFormTextFunction*>(part))
                s = QStringLiteral("F:") + f->FuncText();
            else
                s = QStringLiteral("T:") + part->Text();
            runs << s + QLatin1Char('/') + TermCode(part->Terminator());
        }
        paras << runs.join(QLatin1Char(' '));
    }
    return paras.join(QStringLiteral(" | "));
}

// The synthetic font for every logical font.
class TBoxFontFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
    void SetUp() override
    {
        FormTextFonts().Clear();
        TSyntheticFontParams p;
        p.Advances = {{u'-', 30}};
        FOld = SetGlyphSourceFactory([p](const tagLOGFONTA&) { return CreateSyntheticGlyphSource(p); });
    }
    void TearDown() override
    {
        FormTextFonts().Clear();
        SetGlyphSourceFactory(FOld);
    }
    TGlyphSourceFactory FOld;
};

// A text imported from Plain ("»Name«" variables, CR paragraphs), laid out Width wide.
inline void MakeText(TMyFormText& Text, const QString& Plain, float Width = 2000)
{
    Text.SetText(Plain, btjustLeft);
    if (Text.ParaCount() == 0)
        Text.AddPara(std::make_unique<TMyFormTextParagraph>(&Text, true));
    Text.FormatText(Width, 2000);
}

// Selects from (P0, O0) to (P1, O1), the caret at the moving end.
inline void Select(TMyFormCaretPos& Caret, int32_t P0, int32_t O0, int32_t P1, int32_t O1)
{
    Caret.SetOffset(P0, O0);
    Caret.SelRange()->SetStartPos(&Caret);
    Caret.SetOffset(P1, O1);
    Caret.SelRange()->SetEndPos(&Caret);
}

} // namespace FormTextEditSupport
