// What the content frames of both barcode fields share: the content editor with its serial-print
// tool bar, the distances to the field's edge, blank and separator removal, the colours, the
// range message and the events. Every change goes straight into the field.
#pragma once

#include "barcodes/ui/BarcodeFrameParts.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class TExtDialog;
class TFloatInput;
class TMyCheckBox;
class TPelColorBox;
class TPelGroupBox;
class TSDContentEdit;
class TTimerClock;

template <class TFeld> class TBarcodeContentFrame : public QWidget
{
public:
    using TNotify = std::function<void(QObject* Sender)>;
    using TColorQuery = std::function<bool(uint32_t& Color, uint8_t& Alpha)>;

    ~TBarcodeContentFrame() override;

    void UpdateSeriendruck();
    void FlushPendingChange();
    TFeld* Feld() const { return FFeld; }

    TPelGroupBox* GBText = nullptr;
    TSDContentEdit* Content = nullptr;
    TPelGroupBox* GBStrichcode = nullptr;
    QLabel* LbAbstand = nullptr;
    TFloatInput* FIHorzAbstand = nullptr;
    TFloatInput* FIVertAbstand = nullptr;
    TMyCheckBox* CBOhneBlanks = nullptr;
    QLabel* LbOhneTrenner = nullptr;
    QLineEdit* EdtOhneTrenner = nullptr;
    QLabel* LbBarColor = nullptr;
    TPelColorBox* CBBarColor = nullptr;
    QLabel* LbBackColor = nullptr;
    TPelColorBox* CBBackColor = nullptr;
    TExtDialog* MsgRangeError = nullptr;

    TNotify OnChanged;
    // A number or the content being typed, before the change is complete.
    TNotify OnInputChanged;
    TNotify OnSDChanged;
    TNotify OnTypeChanged;
    // Out-of-range numbers; MsgRangeError unless replaced.
    TRangeMessage RangeMessage;
    // The colour boxes' question; the colour dialog unless replaced.
    TColorQuery ColorQuery;

protected:
    // The symbol group is SymbolHeight high with the colour boxes in the row ColorY.
    TBarcodeContentFrame(QWidget* AOwner, TTimerClock* Clock, const QString& SymbolCaption,
                         const QString& BarCaption, int32_t SymbolHeight, int32_t ColorY);

    // Starts showing Feld: a pending typing notice goes out first, then the shared values are
    // loaded; the caller holds FUpdating. False without a field.
    bool LoadShared(TFeld* Feld);
    void DoChanged();

    TFeld* FFeld = nullptr;
    bool FUpdating = false;
};
