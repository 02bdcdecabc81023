// What the dialogs of fields with a text share: the font, font-effect and text-orientation pages
// and the position page, wired to the edited text field.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

class TFeldDlgBasis;
class TFeldTextBasis;
class TFraLageGroesse;
class TFraSchrift;
class TFraSchriftEffekte;
class TFraTextInfos;

struct TTextDlgFrames
{
    TFraSchrift* Schrift = nullptr;
    TFraSchriftEffekte* Effekte = nullptr;
    TFraTextInfos* TextInfos = nullptr;
    TFraLageGroesse* LageGroesse = nullptr;
};

// Each change goes into the form's field (a text field) and ends with Refresh; a change of the
// text layout lays the text out anew first, and an orientation change also hands the new
// horizontal alignment to AlignEditor. Typing in an input enables the strip.
void WireTextFrames(TFeldDlgBasis* Form, const TTextDlgFrames& Frames, std::function<void(TAlignment)> AlignEditor,
                    std::function<void()> Refresh);

// The font, font-effect and orientation pages loaded from Feld: the font page with the sample text
// and title of its font dialog, the orientation page offering Richtungen (TextRichtungBit) and
// counting on Text.
void LoadTextFrames(const TTextDlgFrames& Frames, TFeldTextBasis* Feld, const QString& FontText,
                    const QString& FontCaption, uint32_t Richtungen, const QString& Text);
