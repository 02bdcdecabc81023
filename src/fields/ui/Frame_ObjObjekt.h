// The frame of the embedded-object field: shows and removes the stored object and chooses how it
// fills the field. Objects are never run, created or pasted here.
#pragma once

#include "foundation/HelpContexts.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class QPushButton;
class TFeldObjekt;
class TMyRadioButton;
class TOleContainer;
class TPelGroupBox;

class TFraObjObjekt : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraObjObjekt(QWidget* AOwner = nullptr);
    ~TFraObjObjekt() override;

    // Shows the field's object and display choice without raising an event.
    void SetInfos(TFeldObjekt* Feld);
    TFeldObjekt* Feld() const { return FFeld; }
    TOleContainer* Container() const { return FOLEContainer.get(); }
    int32_t HelpContext() const { return HelpCtx::Objekt; }

    QPushButton* BtnBearbeiten = nullptr;
    QPushButton* BtnDatei = nullptr;
    QPushButton* BtnZwischenablage = nullptr;
    QPushButton* BtnLoeschen = nullptr;
    TPelGroupBox* GBAnzeige = nullptr;
    TMyRadioButton* RBScale = nullptr;
    TMyRadioButton* RBStretch = nullptr;

    TNotify OnObjektChanged;
    std::function<void(QObject* Sender, const QString& Text)> OnChangeCaption;

private:
    void ReportCaption();
    void EnableButtons();
    void ContainerChanged();
    void BtnLoeschenClick();
    void StretchClick();

    TFeldObjekt* FFeld = nullptr;
    std::unique_ptr<TOleContainer> FOLEContainer;
    bool FUpdating = false;
};
