#pragma once

// The balloon frame of one side segment of a segmented frame; its output mode also applies to the
// segment with the same index on the opposite side.

#include "fields/ui/Frame_SR_Ecke.h"

#include "fields/SegmentRahmen.h"

#include <vector>

class TPelPanel;

class TFraSR_Seite : public TFraSR_Segment
{
public:
    explicit TFraSR_Seite(QWidget* AOwner = nullptr);
    ~TFraSR_Seite() override;

    void SetInfos(TSegmentRahmen* Rahmen, TSRSegmentSide* Infos, TSRSegmentSide* Opposite);
    void Apply();
    void Cancel();

    TSRSegmentSide* Side() const { return FInfos; }
    TSRSegmentSide* Opposite() const { return FOpposite; }
    // The sections the combo offers, in its order ("Nichts" first).
    const std::vector<TSRSideSection>& Sections() const { return FSections; }

    QLabel* LblHinweis;
    TPelPanel* PnAusgabe;
    QRadioButton* RBStretch;
    QRadioButton* RBRepeat;

protected:
    TSRSegmentInfo* Infos() const override;
    void SourceChanged(int32_t Index) override;

private:
    void SetStretch(bool Value);

    TSRSegmentSide* FInfos = nullptr;
    TSRSegmentSide* FOpposite = nullptr;
    std::unique_ptr<TSRSegmentSide> FOldInfos;
    std::unique_ptr<TSRSegmentSide> FOldOpposite;
    std::vector<TSRSideSection> FSections;
};
