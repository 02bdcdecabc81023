// The dialogs the fill frames open. The fill editor and the picture source dialog live in units of
// their own and register here; without a registration the frames offer nothing that needs them.
// Colours are asked for through one request, the colour dialog unless replaced.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

class TFillInfo;
class TImageInfos;
class TLayoutBereich;

// Edits FillInfo (which must exist) for the region Bereich (may be null); true on OK, and only
// then is FillInfo changed.
using TFillEditor = std::function<bool(TFillInfo* FillInfo, TLayoutBereich* Bereich)>;
void SetFillEditor(TFillEditor Editor);
bool HasFillEditor();
// False without an editor.
bool ExecuteFillEditor(TFillInfo* FillInfo, TLayoutBereich* Bereich);

// Chooses the picture Bild; AllowSerial offers the serial-print sources. True on OK.
using TPictureSourceDialog = std::function<bool(TImageInfos* Bild, bool AllowSerial)>;
void SetPictureSourceDialog(TPictureSourceDialog Dialog);
bool HasPictureSourceDialog();
// False without a dialog.
bool ExecutePictureSourceDialog(TImageInfos* Bild, bool AllowSerial);

// Asks for a colour and its opacity, starting from the values given; true when confirmed, and only
// then are they changed. Null puts the colour dialog back.
using TColorRequest = std::function<bool(TColor& Color, uint8_t& Alpha)>;
void SetColorRequest(TColorRequest Request);
bool RequestColor(TColor& Color, uint8_t& Alpha);

// Asks for a colour without opacity (the colour dialog without alpha unless replaced, then asked
// with alpha 255 and the answer's alpha ignored); true when confirmed.
bool RequestOpaqueColor(TColor& Color);

// Chooses a texture picture: DefaultPath is the default folder, Title the dialog's title; true with
// a file. The program's open dialog once registered, the plain file dialog without one.
using TTextureFileChooser = std::function<bool(const QString& DefaultPath, const QString& Title, QString& FileName)>;
void SetTextureFileChooser(TTextureFileChooser Chooser);
bool ChooseTextureFile(const QString& DefaultPath, const QString& Title, QString& FileName);
