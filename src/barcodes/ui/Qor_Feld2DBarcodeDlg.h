// The dialog of the two-dimensional code field: content and symbol, the options of the kind,
// the font of the GS1 plain text, position and size, and snap point.
#pragma once

#include "barcodes/ui/BarcodeDlgBasis.h"
#include "properties/FieldDlgKind.h"

class TQorDocument;
class QMenu;
class TFeld2DBarcode;
class TFraBarcode2DOptionen;
class TFraObj2DBarcode;
class TMyTabSheet;
class TPreview;
class TTimerClock;

class TDlgFeld2DBarcode : public TBarcodeDlgBasis, public TFieldDlgKind<TDlgFeld2DBarcode, TFeld2DBarcode>
{
public:
    explicit TDlgFeld2DBarcode(QWidget* AParent = nullptr, TTimerClock* Clock = nullptr);
    ~TDlgFeld2DBarcode() override;

    // The form the kind makes on first use, with the test clock when one is set.
    static std::unique_ptr<TDlgFeld2DBarcode> MakeForm();
    // The clock the form is created with on first use (tests); null: the event loop's.
    static void SetTimerClock(TTimerClock* Clock);

    static constexpr int32_t PageOptionen = 1;

    TFraObj2DBarcode* FraObj2DBarcode = nullptr;
    TFraBarcode2DOptionen* FraBarcode2DOptionen = nullptr;

    bool PageOffered(int32_t Index, const TFeldBasis* Feld) const override;
    QString PageCaption(int32_t Index, const TFeldBasis* Feld) const override;

protected:
    void SetFramesDocument(TQorDocument* Document) override;
    void LoadFrames() override;
    void FlushPendingChanges() override;
    void ReleaseFeld() override;

private:
    TFeld2DBarcode* Feld() const;
    // Options page and font page for the field's kind.
    void UpdatePages();

    TMyTabSheet* TSOptionen = nullptr;
};

extern template class TFieldDlgKind<TDlgFeld2DBarcode, TFeld2DBarcode>;
