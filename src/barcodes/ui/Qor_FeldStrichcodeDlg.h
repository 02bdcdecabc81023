// The dialog of the one-dimensional barcode field: content and symbol, the add-on text, the
// font of the text line, position and size, and snap point.
#pragma once

#include "barcodes/ui/BarcodeDlgBasis.h"

class QMenu;
class TFeldStrichcode;
class TFraBarcodeZusatz;
class TFraObjStrichcode;
class TPreview;
class TTimerClock;

class TDlgFeldStrichcode : public TBarcodeDlgBasis
{
public:
    explicit TDlgFeldStrichcode(QWidget* AParent = nullptr, TTimerClock* Clock = nullptr);
    ~TDlgFeldStrichcode() override;

    // The kind's form, created on first use; true when confirmed. On anything else the field
    // is restored; a field still new is left for the caller to delete.
    static bool Execute(TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);
    // The field's properties submenu: its first item kept, one item per page the field offers.
    static void FillPagesMenu(QMenu* MenuItem, const TFeldBasis* Feld);
    static TFeldDlgState& State();
    static void FreeState();
    // The clock the form is created with on first use (tests); null: the event loop's.
    static void SetTimerClock(TTimerClock* Clock);

    static constexpr int32_t PageZusatz = 1;

    TFraObjStrichcode* FraObjStrichcode = nullptr;
    TFraBarcodeZusatz* FraBarcodeZusatz = nullptr;

    bool PageOffered(int32_t Index, const TFeldBasis* Feld) const override;

protected:
    void LoadFrames() override;
    void FlushPendingChanges() override;
    void ReleaseFeld() override;

private:
    TFeldStrichcode* Feld() const;
};
