// The dialog of the two-dimensional code field: content and symbol, the options of the kind,
// the font of the GS1 plain text, position and size, and snap point.
#pragma once

#include "barcodes/ui/BarcodeDlgBasis.h"

class QMenu;
class TFeld2DBarcode;
class TFraBarcode2DOptionen;
class TFraObj2DBarcode;
class TMyTabSheet;
class TPreview;
class TTimerClock;

class TDlgFeld2DBarcode : public TBarcodeDlgBasis
{
public:
    explicit TDlgFeld2DBarcode(QWidget* AParent = nullptr, TTimerClock* Clock = nullptr);
    ~TDlgFeld2DBarcode() override;

    // The kind's form, created on first use; true when confirmed. On anything else the field
    // is restored; a field still new is left for the caller to delete.
    static bool Execute(TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);
    // The field's properties submenu: its first item kept, one item per page the field offers.
    static void FillPagesMenu(QMenu* MenuItem, const TFeldBasis* Feld);
    static TFeldDlgState& State();
    static void FreeState();
    // The clock the form is created with on first use (tests); null: the event loop's.
    static void SetTimerClock(TTimerClock* Clock);

    static constexpr int32_t PageOptionen = 1;

    TFraObj2DBarcode* FraObj2DBarcode = nullptr;
    TFraBarcode2DOptionen* FraBarcode2DOptionen = nullptr;

    bool PageOffered(int32_t Index, const TFeldBasis* Feld) const override;
    QString PageCaption(int32_t Index, const TFeldBasis* Feld) const override;

protected:
    void LoadFrames() override;
    void FlushPendingChanges() override;
    void ReleaseFeld() override;

private:
    TFeld2DBarcode* Feld() const;
    // Options page and font page for the field's kind.
    void UpdatePages();

    TMyTabSheet* TSOptionen = nullptr;
};
