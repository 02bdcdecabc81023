#pragma once

// The balloon frames of the segmented-frame editor: what both share (rotation, mirrors, the
// section and its tile preview, "Übernehmen" and "Verwerfen"), and the corner's frame.

#include <QtWidgets/QFrame>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TSegmentRahmen;
class TSRSegmentCorner;
class TSRSegmentInfo;

class TFraSR_Segment : public QFrame
{
public:
    explicit TFraSR_Segment(QWidget* AOwner);
    ~TFraSR_Segment() override;

    std::function<void(QObject* Sender)> OnChanged;

    QLabel* LblRotation;
    QRadioButton* RBRot0;
    QRadioButton* RBRot90;
    QRadioButton* RBRot180;
    QRadioButton* RBRot270;
    QCheckBox* CBFlipHorz;
    QCheckBox* CBFlipVert;
    QTabWidget* PCQuelle;
    QWidget* TSBitmap;
    QWidget* TSMetafile;
    QComboBox* CBBmpSource;
    QWidget* BPBitmap;
    QPushButton* BtnMetafileEdit;
    QPushButton* BtnMetafileDel;
    QWidget* PBMetafile;
    QPushButton* BtnUebernehmen;
    QPushButton* BtnVerwerfen;

protected:
    // The segment edited, none before SetInfos.
    virtual TSRSegmentInfo* Infos() const = 0;
    // Fills the shared controls from the segment.
    void ShowInfos();
    void Changed();
    // The combo's item was chosen.
    virtual void SourceChanged(int32_t Index) = 0;
    // Ends the balloon with Result.
    void CloseWith(int32_t Result);

    TSegmentRahmen* FRahmen = nullptr;
    bool FUpdate = false;

private:
    void PaintTile(QPainter& Painter);
};

class TFraSR_Ecke : public TFraSR_Segment
{
public:
    explicit TFraSR_Ecke(QWidget* AOwner = nullptr);
    ~TFraSR_Ecke() override;

    void SetInfos(TSegmentRahmen* Rahmen, TSRSegmentCorner* Infos);
    void Apply();
    void Cancel();

    TSRSegmentCorner* Corner() const { return FInfos; }

protected:
    TSRSegmentInfo* Infos() const override;
    void SourceChanged(int32_t Index) override;

private:
    TSRSegmentCorner* FInfos = nullptr;
    std::unique_ptr<TSRSegmentCorner> FOldInfos;
};
