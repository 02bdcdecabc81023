// The frame that loads a graphic field's metafile from a file or the clipboard and chooses how it
// fills the field.
#pragma once

#include "foundation/HelpContexts.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>

class QObject;
class QPushButton;
class TFeldGrafik;
class TMyRadioButton;
class TPelGroupBox;

// The program's open-file dialog for graphics, titled Title, in the remembered graphics folder,
// which follows the choice; true with FileName set when a file was chosen.
using TGrafikDateiWahl = std::function<bool(const QString& Title, QString& FileName)>;
void SetGrafikDateiWahl(TGrafikDateiWahl Wahl);

class TFraObjGrafik : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    // Watches the clipboard while it exists.
    explicit TFraObjGrafik(QWidget* AOwner = nullptr);
    ~TFraObjGrafik() override;

    // Shows the field's display choice without raising an event; the frame does not own the field.
    void SetInfos(TFeldGrafik* Feld);
    TFeldGrafik* Feld() const { return FFeld; }
    int32_t HelpContext() const { return HelpCtx::Grafik; }
    // "Grafik aus Zwischenablage" follows whether the clipboard holds a metafile.
    void UpdateClipboardButton();

    QPushButton* BtnDatei = nullptr;
    QPushButton* BtnZwischenablage = nullptr;
    TPelGroupBox* GBAnzeige = nullptr;
    TMyRadioButton* RBScale = nullptr;
    TMyRadioButton* RBStretch = nullptr;

    TNotify OnGrafikChanged;

private:
    void BtnDateiClick();
    void BtnZwischenablageClick();
    void StretchClick();
    void GrafikChanged();

    TFeldGrafik* FFeld = nullptr;
    bool FUpdating = false;
};
