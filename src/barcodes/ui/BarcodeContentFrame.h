// What the content frames of both barcode fields share: the content editor with its serial-print
// tool bar, the distances to the field's edge, blank and separator removal, the colours, the
// range message and the events. Every change goes straight into the field. The frame lays its
// controls out by its width: rows too long for it wrap, and the frame grows by them.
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
    QLabel* LbHorzMm = nullptr;
    QLabel* LbVertAbstand = nullptr;
    TFloatInput* FIVertAbstand = nullptr;
    QLabel* LbVertMm = nullptr;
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
    // The frame is Width × Height, its symbol group SymbolHeight high with the colour boxes in the
    // row ColorY (unscaled).
    TBarcodeContentFrame(QWidget* AOwner, TTimerClock* Clock, const QString& SymbolCaption,
                         const QString& BarCaption, int32_t Width, int32_t Height, int32_t SymbolHeight,
                         int32_t ColorY);

    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Lays the controls out for the frame's width.
    void Arrange();
    // Places the kind's own controls, those of the symbol group DY below their designed rows.
    virtual void ArrangeKind(int32_t DY) = 0;

    // Starts showing Feld: a pending typing notice goes out first, then the shared values are
    // loaded; the caller holds FUpdating. False without a field.
    bool LoadShared(TFeld* Feld);
    void DoChanged();

    TFeld* FFeld = nullptr;
    bool FUpdating = false;

private:
    int32_t FHeight;
    int32_t FSymbolHeight;
    int32_t FColorY;
};
