// The frame for the corners, rotation, sharpness and rounding of a polygon or star outline.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>

class QLabel;
class QObject;
class TPelPanel;
class TPolygonInfos;
enum TFormTyp : int32_t;
enum TPassepartoutTyp : uint8_t;

class TFraPolygonInfos : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraPolygonInfos(QWidget* AOwner = nullptr);
    ~TFraPolygonInfos() override;

    // Shows a record without writing to it or raising OnChange, then adapts to the kind; the frame
    // does not own the record.
    void SetInfos(TPolygonInfos* Infos, TFormTyp Form);
    void SetInfos(TPolygonInfos* Infos, TPassepartoutTyp Form);
    // Captions, panels and limits of a kind; a kind without polygon settings leaves them as they are.
    void ChangeTyp(TFormTyp Form);
    void ChangeTyp(TPassepartoutTyp Form);
    TPolygonInfos* Infos() const { return FInfos; }

    // Also the range error handler of every input.
    void SetOnRangeError(TInputRangeError Value);
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }

    QLabel* LbEckenAnz = nullptr;
    TIntInput* IIEcken = nullptr;
    TFloatInput* FIDrehung = nullptr;
    TPelPanel* PnSchaerfe = nullptr;
    QLabel* LbSchaerfe = nullptr;
    TFloatInput* FISchaerfe = nullptr;
    TPelPanel* PnAbrundung = nullptr;
    TFloatInput* FIAbrundung = nullptr;

    // After every value the frame wrote into the record; an input reporting the stored value raises
    // nothing.
    TNotify OnChange;

private:
    void CreateControls();
    void LoadInfos(TPolygonInfos* Infos);
    void ShowStoredEcken();
    void Apply(const QString& Label, int32_t Min, int32_t Max, bool Schaerfe, bool Abrundung);
    void IIEckenChangeValue();
    void FloatChangeValue(TFloatInput* Input);
    void Changed();

    TPolygonInfos* FInfos = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};
