// The painter of the layout canvas for label sheets: the label view (one label design) and the
// sheet view (every label of the sheet filled in, with copies, counters and serial-print records
// stepped label by label), and the painting of one finished label for the print loop.
#pragma once

#include "document/Painter.h"
#include "document/SeriendruckDaten.h"
#include "foundation/MyDate.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>
#include <functional>

class TEtikettenInfo;
enum TEtikettenTyp : uint8_t;
class TLayoutBereich;
class TMarkCanvas;
class TMyGraphics;
class TQorLayout;

// The view switches the painter reads; the program's options keep them.
struct TAnsichtOptionen
{
    bool MarkInnere = true;     // "Mark-Innere": the region's margin lines
    bool MarkDruBereich = true; // "Mark-DruBereich": the printer's unprintable margins
    bool SchnittMarken = false; // "Mark-SchnittM"
    bool SchnittLinien = false; // "Mark-SchnittL"
    bool SDVariabel = false;    // "SDVariabel": each label with its own serial-print record
};
TAnsichtOptionen& AnsichtOptionen();

// What DrawEtikett draws after a label's content: the sheet view sets it from the view and the
// layout, the print loop from the print settings.
struct TSchnittEinstellungen
{
    bool Marken = false;
    bool Linien = false;
    float Dicke = 5; // tenths of a millimetre
    ARGB Farbe = 0xFF808080;
};
TSchnittEinstellungen& SchnittEinstellungen();

class TQorPainter : public TPainter
{
public:
    // Becomes the program's painter.
    explicit TQorPainter(TDesignWindow* LayoutWindow);
    ~TQorPainter() override;

    // The layout painted: the one of the window's document; none: the current document's.
    void SetLayout(TQorLayout* Layout) { FLayout = Layout; }
    TQorLayout* Layout() const;

    // The hooks of the base painter.
    void AfterContent(TMyGraphics* Graphics) override;
    void BeforeForeground(TMyGraphics* Graphics) override;
    void PaintBereichHintergrund(TMyGraphics* Graphics) override;
    void PaintBereichMarken(TMyGraphics* Graphics) override;
    void PaintBlatt(TMyGraphics* Graphics) override;

    void PaintNormal() override;
    void PaintWorkSpace(TMyGraphics* Graphics) override;

    // One label of the sheet: frame, background and the fields of AktBereich, then cut marks
    // and lines. Spalte and Reihe from 1; MaxRect the area of the kind, EtiRect the label.
    void DrawEtikett(TMyGraphics* Graphics, TLayoutBereich* AktBereich, TEtikettenTyp EtikettenTyp,
                     const TEtikettenInfo& EtikettenInfo, int32_t Spalte, int32_t Reihe,
                     const TGPRectF& MaxRect, const TGPRectF& EtiRect);
    // Every label of the sheet, with "SDVariabel" each with its own record from the data source's
    // current one on; the data source's record and the counters are not moved.
    void PaintEtiketten(TMyGraphics* Graphics);
    // Runs Paint on the layout window's overlay for the selection marks, with its sheet mapping
    // prepared for the time of the call; does nothing while there is no overlay.
    std::function<void(const std::function<void(TMarkCanvas&)>& Paint)> OnMarkCanvas;

private:
    void SetZeitWerte(const TQorLayout* Layout) const;
    void PaintLabelFrame(TMyGraphics* Graphics, const TQorLayout* Layout) const;

    TQorLayout* FLayout = nullptr;
};

// The program's painter; none before the main window made it.
TQorPainter* Painter();
