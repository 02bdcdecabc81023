// The languages frame of the nutrition table: up to four languages of every term and the
// separators between the terms of consecutive languages.
#pragma once

#include <QtWidgets/QFrame>

#include <functional>

class TDataComboBox;
class TFeldNWKTabelle;

// The separator value that stands for a line break between two languages' terms: LF, then CR.
extern const QString NWKNeueZeile;

class TFraNWKSprachen : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKSprachen(QWidget* AOwner = nullptr);
    ~TFraNWKSprachen() override;

    void SetInfos(TFeldNWKTabelle* Feld);

    TNotify OnChanged;

    TDataComboBox* CBSpracheA = nullptr;
    TDataComboBox* CBSpracheB = nullptr;
    TDataComboBox* CBSpracheC = nullptr;
    TDataComboBox* CBSpracheD = nullptr;
    TDataComboBox* CBTrennerB = nullptr;
    TDataComboBox* CBTrennerC = nullptr;
    TDataComboBox* CBTrennerD = nullptr;

private:
    void SpracheChange(int32_t Index);
    void TrennerChange(int32_t Index);
    void ChangeStep();

    TFeldNWKTabelle* FFeld = nullptr;
    bool FUpdating = false;
};
