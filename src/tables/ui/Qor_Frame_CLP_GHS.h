// The property frames of the hazard-label field: basic settings, pictograms, pictogram size,
// product texts and statements. Each writes into the bound field at once; memo typing is
// reported half a second after the last key.
#pragma once

#include "tables/ui/FeldFrameBasis.h"

#include <QtGui/QImage>

#include <array>

class QLabel;
class TDataComboBox;
class TFeldCLP_GHS;
class TFloatInput;
class TImgButton;
class TMyCheckBox;
class TMyRadioButton;
class TPelCheckPanel;
class TPelColorBox;
class TPelGroupBox;
class TPelPanel;
class TPictureView;
class TPromptMemo;

class TGHSFrameBasis : public TFeldFrameBasis
{
public:
    TFeldCLP_GHS* Feld() const { return FFeld; }

protected:
    using TFeldFrameBasis::TFeldFrameBasis;
    bool Bound() const override { return FFeld != nullptr; }
    void FontTaken() override;
    // Binds Feld, delivering a pending notice for the field shown so far.
    void Bind(TFeldCLP_GHS* Feld);

    TFeldCLP_GHS* FFeld = nullptr;
};

class TFraObjCLP_GHS : public TGHSFrameBasis
{
public:
    explicit TFraObjCLP_GHS(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    void SetInfos(TFeldCLP_GHS* Feld);

    TNotify OnTypeChanged;

    TDataComboBox* CBTyp = nullptr;
    TPelColorBox* CBFuellung = nullptr;
    TPelCheckPanel* CPILinien = nullptr;
    TFloatInput* FIILDicke = nullptr;
    TPelColorBox* CBILFarbe = nullptr;
    TPelCheckPanel* CPRahmen = nullptr;
    TFloatInput* FIRaDicke = nullptr;
    TPelColorBox* CBRaFarbe = nullptr;
    TMyCheckBox* CBRaRundung = nullptr;
    TPelPanel* PnText = nullptr;
    QPushButton* BtnTxtFont = nullptr;
    QPlainTextEdit* MmText = nullptr;
    TPelGroupBox* GBSignalwort = nullptr;
    // "Ohne", "Achtung", "Gefahr".
    std::array<TMyRadioButton*, 3> RBSignalwort{};
    QLabel* LbSGHorzAusr = nullptr;
    TDataComboBox* CBSGHorzAusr = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void UpdateControls();

    // The layout previews, one per layout.
    std::array<QImage, 5> FPng;
    QLabel* LbILDicke = nullptr;
    QLabel* LbILMm = nullptr;
    QLabel* LbRaDicke = nullptr;
    QLabel* LbRaMm = nullptr;
};

class TFraGHSPiktogramme : public TGHSFrameBasis
{
public:
    explicit TFraGHSPiktogramme(QWidget* AOwner = nullptr);
    void SetInfos(TFeldCLP_GHS* Feld);
    // Transport pictograms only for the simple layout.
    void UpdateTyp();

    TMyRadioButton* RBSymbGefahr = nullptr;
    TMyRadioButton* RBSymbTransport = nullptr;
    TPictureView* PVSymbole = nullptr;

private:
    void SetTransport(bool Transport);
};

class TFraGHSPikGroesse : public TGHSFrameBasis
{
public:
    explicit TFraGHSPikGroesse(QWidget* AOwner = nullptr);
    void SetInfos(TFeldCLP_GHS* Feld);
    // The area input only for the divided layouts, worded by width or height.
    void UpdateTyp();

    TDataComboBox* CBAnordnung = nullptr;
    TPelGroupBox* GBSymbolgroesse = nullptr;
    TMyRadioButton* RBOptimaleGr = nullptr;
    TMyRadioButton* RBFesteGr = nullptr;
    TMyRadioButton* RBRelativeGr = nullptr;
    TPelPanel* PnFesteGroesse = nullptr;
    TFloatInput* FIFesteGroesse = nullptr;
    TPelPanel* PnRelativeGroesse = nullptr;
    TFloatInput* FIRelativeGroesse = nullptr;
    TFloatInput* FIMinGroesse = nullptr;
    TFloatInput* FIMaxGroesse = nullptr;
    TFloatInput* FISymbAbstand = nullptr;
    TPelPanel* PnSymbAreaSize = nullptr;
    QLabel* FLSymbAreaSize = nullptr;
    TFloatInput* FISymbAreaSize = nullptr;

private:
    void UpdatePanels();
};

class TFraGHSTexte : public TGHSFrameBasis
{
public:
    explicit TFraGHSTexte(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    void SetInfos(TFeldCLP_GHS* Feld);

    // Product name, subtitle, quantity, additional text, company.
    std::array<QPlainTextEdit*, 5> Memos{};
    std::array<QPushButton*, 5> FontButtons{};
    std::array<QPushButton*, 5> SonderZButtons{};
    // The special-character dialog on a font name; the character or 0 when cancelled (tests).
    std::function<QChar(const QString& FontName)> SonderzeichenQuery;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

class TFraGHSSaetze : public TGHSFrameBasis
{
public:
    explicit TFraGHSSaetze(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    void SetInfos(TFeldCLP_GHS* Feld);

    // One per statement kind: hazard (letters "HE"), precautionary ("P").
    struct TSatzArt
    {
        TPelGroupBox* GB = nullptr;
        QPushButton* BtnFont = nullptr;
        QPushButton* BtnSonderZ = nullptr;
        QPushButton* BtnTrennstelle = nullptr;
        TPromptMemo* PM = nullptr;
        TMyCheckBox* CBUeberschrift = nullptr;
        TImgButton* BtnSatz = nullptr;
        bool Token = false;
        int32_t SelStart = 0;
        int32_t SelLength = 0;
        bool H = false;
    };
    TSatzArt HSaetze;
    TSatzArt PSaetze;
    TMyCheckBox* CBTrennlinie = nullptr;
    std::function<QChar(const QString& FontName)> SonderzeichenQuery;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildArt(TSatzArt& A, int32_t Y);
    // Places a kind's heading choice and statement button for its group's width.
    static void FitArt(TSatzArt& A);
    void UpdateToken(TSatzArt& A);
    void SatzClick(TSatzArt& A);
    void InsertText(TSatzArt& A, const QString& Text);
};
