// The editor of one motif of a pattern frame: type, length, the lengths of its sections, the
// shapes of its transitions, its heights and whether it stretches to fill each side.
#pragma once

#include <QtWidgets/QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class TFloatInput;
class TIntInput;
class TPreview;
class TRMusterInfo;

class TDlgRahmenMuster : public QDialog
{
public:
    explicit TDlgRahmenMuster(QWidget* Parent = nullptr);
    ~TDlgRahmenMuster() override;

    // A form and a working copy for this call; true and written back on "Übernehmen".
    static bool Execute(TRMusterInfo* MusterInfo);
    // Shows the form modally and returns its result (6 Yes, 7 No); tests replace it.
    static std::function<int32_t(TDlgRahmenMuster* Dialog)> RunModal;

    void Load(const TRMusterInfo& Info);
    TRMusterInfo* Muster() const { return FMuster.get(); }
    // Whether section Idx (A 0 … H 7) may take Percent: the eight add up to more than 5 and
    // at most 100.
    bool SumAllows(int32_t Idx, int32_t Percent) const;
    // Section I as shown: the rest of the motif in percent.
    int32_t RestPercent() const;

    QComboBox* CBTyp;
    TFloatInput* FILaenge;
    std::array<TIntInput*, 8> IIAbschnitt{};
    QLabel* LblAbschnittI;
    std::array<QComboBox*, 4> CBSteigung{};
    TFloatInput* FIHoeheO;
    TFloatInput* FIHoeheU;
    QCheckBox* CBDynamisch;
    QWidget* PnSchema;
    TPreview* PVMuster;
    QPushButton* BtnUebernehmen;
    QPushButton* BtnVerwerfen;

private:
    void Changed();
    void TypChanged();
    void UpdatePictures();
    void PaintSchema(QPainter& Painter);
    void PaintPreview();

    std::unique_ptr<TRMusterInfo> FMuster;
    bool FSetting = false;
};
