// The dialog of the one-dimensional barcode field: content and symbol, the add-on text, the
// font of the text line, position and size, and snap point.
#pragma once

#include "barcodes/ui/BarcodeDlgBasis.h"
#include "properties/FieldDlgKind.h"

class TQorDocument;
class QMenu;
class TFeldStrichcode;
class TFraBarcodeZusatz;
class TFraObjStrichcode;
class TPreview;
class TTimerClock;

class TDlgFeldStrichcode : public TBarcodeDlgBasis, public TFieldDlgKind<TDlgFeldStrichcode, TFeldStrichcode>
{
public:
    explicit TDlgFeldStrichcode(QWidget* AParent = nullptr, TTimerClock* Clock = nullptr);
    ~TDlgFeldStrichcode() override;

    // The form the kind makes on first use, with the test clock when one is set.
    static std::unique_ptr<TDlgFeldStrichcode> MakeForm();
    // The clock the form is created with on first use (tests); null: the event loop's.
    static void SetTimerClock(TTimerClock* Clock);

    static constexpr int32_t PageZusatz = 1;

    TFraObjStrichcode* FraObjStrichcode = nullptr;
    TFraBarcodeZusatz* FraBarcodeZusatz = nullptr;

    bool PageOffered(int32_t Index, const TFeldBasis* Feld) const override;

protected:
    void SetFramesDocument(TQorDocument* Document) override;
    void LoadFrames() override;
    void FlushPendingChanges() override;
    void ReleaseFeld() override;

private:
    TFeldStrichcode* Feld() const;
};

extern template class TFieldDlgKind<TDlgFeldStrichcode, TFeldStrichcode>;
