// The frame field's own page: one page per editable frame kind (lines, picture, symbols,
// pattern). It edits the field in place; the inner-area frame follows a change of kind.
#pragma once

#include "foundation/HelpContexts.h"

#include <QtCore/QByteArray>
#include <QtWidgets/QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QRadioButton;
class QTabWidget;
class TFeldRahmen;
class TFloatInput;
class TFraInnereFuellung;
class TFraRahmenLinien;
class TGPMusterBox;
class TImgButton;
class TInputGrid;
class TIntInput;
class TPelCheckPanel;
class TPelColorBox;
class TPelPanel;
class TRSFontChar;
class TRMusterInfo;
class TShapeInfo;

class TFraObjRahmen : public QWidget
{
public:
    explicit TFraObjRahmen(QWidget* AOwner = nullptr);
    ~TFraObjRahmen() override;

    // Shows the field's frame settings, raising nothing; InnereFuellung follows kind changes.
    void SetInfos(TFeldRahmen* Feld, TFraInnereFuellung* InnereFuellung);

    TFeldRahmen* Feld() const { return FFeld; }
    int32_t HelpContext() const { return FHelpContext; }
    const QByteArray& GrafikH() const { return FGrafikH; }
    const QByteArray& GrafikV() const { return FGrafikV; }

    // Picks a graphic file for a symbol: true with FileName set. The program's file dialog
    // unless replaced (tests).
    static std::function<bool(QString& FileName)> PickSymbolFile;
    // A German message for the user; tests replace it.
    static std::function<void(const QString& Text)> OnMessage;

    // Handlers the controls run; public for the dialog's tests.
    void KindPageChanged(int32_t Index);
    void GrafikAuswaehlen(bool Vertikal);
    void MusterButton(int32_t Action);
    void MusterCellButton(int32_t Col, int32_t Row);
    void MusterColor(int32_t Row, uint32_t Color);
    enum TMusterAction { maAdd, maInsert, maRemove, maTop, maUp, maDown, maEnd };

    QTabWidget* PCArt;
    // Linien-Rahmen
    TFraRahmenLinien* FraRahmenLinien;
    // Bilder-Rahmen
    std::array<QRadioButton*, 3> RBDarstellung{};
    TFloatInput* FIRahmenBreite;
    std::array<QRadioButton*, 3> RBFuellung{};
    TPelColorBox* CBRFarbe;
    TGPMusterBox* MBRMuster;
    // Symbol-Rahmen
    QTabWidget* PCSymbol;
    QWidget* PBZeichenH;
    QWidget* PBZeichenV;
    TImgButton* BtnZeichenH;
    TImgButton* BtnZeichenV;
    TPelCheckPanel* CPZeichenV;
    QWidget* PBGrafikH;
    QWidget* PBGrafikV;
    TImgButton* BtnGrafikH;
    TImgButton* BtnGrafikV;
    TPelCheckPanel* CPGrafikV;
    TPelPanel* PnGrafikH;
    TPelPanel* PnGrafikV;
    TFloatInput* FIGrafikBreiteH;
    TFloatInput* FIGrafikHoeheH;
    TFloatInput* FIGrafikBreiteV;
    TFloatInput* FIGrafikHoeheV;
    QWidget* PBShapeH;
    QWidget* PBShapeV;
    TImgButton* BtnShapeH;
    TImgButton* BtnShapeV;
    TPelCheckPanel* CPShapeV;
    QComboBox* CBSymbolGroesse;
    TPelPanel* PnVerkleinerung;
    TIntInput* IIVerkleinerung;
    TFloatInput* FIAbstand;
    QRadioButton* RBAbstandVergroessern;
    QRadioButton* RBRahmenVerkleinern;
    QCheckBox* CBSpiegeln;
    // Muster-Rahmen
    TInputGrid* IGMuster;
    std::array<TImgButton*, 7> BtnMuster{};

    std::function<void(QObject* Sender)> OnRahmenChanged;
    std::function<void(QObject* Sender, int32_t HelpContext)> OnHelpContext;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* BuildBildPage();
    QWidget* BuildSymbolPage();
    QWidget* BuildMusterPage();
    void ChangeStep();
    void LoadBild();
    void LoadSymbol();
    void LoadMuster(int32_t Row);
    void EnableBild();
    void EnableMusterButtons();
    void SpiegelnCaption();
    void GrafikVertikalClick();
    void GrafikSize(bool Vertikal, bool Breite);
    void PaintChar(QPainter& Painter, QWidget* Box, const TRSFontChar* Char, bool Vertikal);
    void PaintGrafik(QPainter& Painter, QWidget* Box, const QByteArray& Bytes);
    void PaintShape(QPainter& Painter, QWidget* Box, TShapeInfo* Shape, bool Gray);
    void PaintMusterCell(int32_t Col, TRMusterInfo* Info, QPainter& Painter, const QRect& Rect);

    TFeldRahmen* FFeld = nullptr;
    TFraInnereFuellung* FInnereFuellung = nullptr;
    bool FUpdating = false;
    int32_t FHelpContext = HelpCtx::RahmenObjekt;
    QByteArray FGrafikH;
    QByteArray FGrafikV;
};
