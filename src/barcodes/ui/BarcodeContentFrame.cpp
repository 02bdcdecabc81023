/*
 * Edits the values that the 1D and 2D barcode fields share: content, margins, characters to leave
 * out and the two colours. The constructor builds the controls and ties each to a handler that
 * writes straight into FFeld and then reports through OnChanged, OnInputChanged or OnSDChanged.
 * LoadShared goes the other way and fills the controls from a field. FUpdating and a null FFeld
 * keep the handlers quiet meanwhile. Arrange lays the rows out again for the current width and
 * passes the extra height on to ArrangeKind.
 */
#include "barcodes/ui/BarcodeContentFrame.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "controls/DlgColors.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "properties/FrameLayout.h"
#include "properties/SDContentEdit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

template <class TFeld>
TBarcodeContentFrame<TFeld>::TBarcodeContentFrame(QWidget* AOwner, TTimerClock* Clock, const QString& SymbolCaption,
                                                  const QString& BarCaption, int32_t Width, int32_t Height,
                                                  int32_t SymbolHeight, int32_t ColorY)
    : QWidget(AOwner), FHeight(Height), FSymbolHeight(SymbolHeight), FColorY(ColorY)
{
    // The frame is not visible yet, so Qt holds the resize event back until just before showing.
    // Arrange then finds the controls that are created below.
    resize(ScaleDpi(Width), ScaleDpi(Height));
    MsgRangeError = MakeRangeMessage(this);
    // The two distance inputs are given the address of this member, so it has to live as long as
    // they do.
    RangeMessage = [this](const QString& Min, const QString& Max) { MsgRangeError->ExecuteParams(QStringList{Min, Max}); };
    ColorQuery = [this](uint32_t& Color, uint8_t& Alpha) { return TDlgColors::Execute(Color, Alpha, this); };

    GBText = new TPelGroupBox(this);
    GBText->setTitle(QStringLiteral("Text:"));
    GBText->setGeometry(Scaled(4, 34, 432, 110));
    Content = new TSDContentEdit(GBText, QStringLiteral("Seriendruckfeld      "), true, Clock);
    Content->setGeometry(Scaled(8, 22, 416, 80));

    GBStrichcode = new TPelGroupBox(this);
    GBStrichcode->setTitle(SymbolCaption);
    GBStrichcode->setGeometry(Scaled(4, 148, 432, SymbolHeight));
    LbAbstand = MakeLabel(GBStrichcode, QStringLiteral("Abstand zum Feldrand, horiz.:"), 10, 26, 176);
    FIHorzAbstand = MakeMmInput(GBStrichcode, 188, 22, &RangeMessage);
    LbHorzMm = MakeLabel(GBStrichcode, QStringLiteral("mm"), 252, 26, 24);
    LbVertAbstand = MakeLabel(GBStrichcode, QStringLiteral("vert.:"), 284, 26, 44);
    LbVertAbstand->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FIVertAbstand = MakeMmInput(GBStrichcode, 330, 22, &RangeMessage);
    LbVertMm = MakeLabel(GBStrichcode, QStringLiteral("mm"), 394, 26, 24);
    CBOhneBlanks = new TMyCheckBox(GBStrichcode);
    CBOhneBlanks->setText(QStringLiteral("Ohne Leerzeichen"));
    CBOhneBlanks->setGeometry(Scaled(10, 54, 140, 20));
    LbOhneTrenner = MakeLabel(GBStrichcode, QStringLiteral("Ohne die folgenden Zeichen:"), 152, 56, 176);
    EdtOhneTrenner = new QLineEdit(GBStrichcode);
    EdtOhneTrenner->setGeometry(Scaled(330, 52, 92, 22));
    LbBarColor = MakeLabel(GBStrichcode, BarCaption, 10, ColorY + 6, 66);
    CBBarColor = MakeBarcodeColorBox(GBStrichcode, 78, ColorY);
    LbBackColor = MakeLabel(GBStrichcode, QStringLiteral("Hintergrund:"), 212, ColorY + 6, 84);
    CBBackColor = MakeBarcodeColorBox(GBStrichcode, 298, ColorY);

    // ---- handlers: none acts while a field is being shown
    Content->OnTextEdited = [this](const QString& Text) {
        if (FUpdating || !FFeld)
            return;
        // The field takes each keystroke at once; only the notice through OnChanged comes later.
        FFeld->SetText(Text);
        FFeld->ResetTextChars();
        // The strip takes the typing before the delayed notice.
        if (OnInputChanged)
            OnInputChanged(this);
    };
    // The text is already in the field by now, so nothing is stored here and only the notice is
    // passed on.
    Content->OnChanged = [this] {
        if (!FUpdating && FFeld)
            DoChanged();
    };
    Content->OnSDChanged = [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->ResetTextChars();
        if (OnSDChanged)
            OnSDChanged(this);
    };
    for (TFloatInput* input : {FIHorzAbstand, FIVertAbstand}) {
        // Reports typing only. The field gets its new distance from OnChangeValue below, once the
        // input has a value.
        input->OnChangeText = [this](QObject*) {
            if (!FUpdating && OnInputChanged)
                OnInputChanged(this);
        };
        input->OnChangeValue = [this, input](QObject*) {
            if (FUpdating || !FFeld)
                return;
            if (input == FIHorzAbstand)
                FFeld->SetHorzAbstand(MmToTenths(input->Value()));
            else
                FFeld->SetVertAbstand(MmToTenths(input->Value()));
            DoChanged();
        };
    }
    // The clicked signal comes from the user only; setChecked in LoadShared does not send it.
    QObject::connect(CBOhneBlanks, &QCheckBox::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetOhneBlanks(CBOhneBlanks->isChecked());
        DoChanged();
    });
    QObject::connect(EdtOhneTrenner, &QLineEdit::textChanged, this, [this] {
        if (FUpdating || !FFeld)
            return;
        // Blanks at either end are dropped, so a lone space does not count as a separator; leaving
        // out spaces is the job of CBOhneBlanks.
        FFeld->SetOhneTrenner(EdtOhneTrenner->text().trimmed());
        DoChanged();
    });
    for (TPelColorBox* box : {CBBarColor, CBBackColor}) {
        box->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
            // ColorQuery is looked up at the click, so a function assigned later is used. With
            // none set, Changed becomes false and the colour stays.
            Changed = ColorQuery && ColorQuery(Color, Alpha);
        };
        box->OnChanged = [this, box](QObject*) {
            if (FUpdating || !FFeld)
                return;
            if (box == CBBarColor)
                FFeld->SetBarColor(box->GetGPColor());
            else
                FFeld->SetBackColor(box->GetGPColor());
            DoChanged();
        };
    }
}

template <class TFeld> void TBarcodeContentFrame<TFeld>::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Arrange();
}

template <class TFeld> void TBarcodeContentFrame<TFeld>::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Labels take the width of their text in the new font.
    if (e->type() == QEvent::FontChange)
        Arrange();
}

template <class TFeld> void TBarcodeContentFrame<TFeld>::Arrange()
{
    const int32_t w = width();
    GBText->setGeometry(ScaleDpi(4), ScaleDpi(34), w - ScaleDpi(8), ScaleDpi(110));
    Content->setGeometry(ScaleDpi(8), ScaleDpi(22), GBText->width() - ScaleDpi(16), ScaleDpi(80));
    // Only the width is settled here, as the rows need it; the height follows once dy is known.
    GBStrichcode->resize(w - ScaleDpi(8), GBStrichcode->height());
    const int32_t right = GBStrichcode->width() - ScaleDpi(10);
    const int32_t row = ScaleDpi(28);
    // Collects the height added by wrapped rows: none, one or two rows, thus 0, 28 or 56 units
    // before scaling. Everything further down moves by it.
    int32_t dy = 0;
    // the distances in one row, else vertical below horizontal
    if (!FitRow({{LbAbstand, 10, 26, 176},
                 {FIHorzAbstand, 188, 22, 60},
                 {LbHorzMm, 252, 26, 24},
                 {LbVertAbstand, 284, 26, 44},
                 {FIVertAbstand, 330, 22, 60},
                 {LbVertMm, 394, 26, 24}},
                right)) {
        FitRow({{LbAbstand, 10, 26, 176}, {FIHorzAbstand, 188, 22, 60}, {LbHorzMm, 252, 26, 24}}, right);
        // The vertical distance takes the columns of the horizontal one, exactly one row lower, so
        // the two inputs stand under each other.
        LbVertAbstand->setGeometry(LbAbstand->x(), LbAbstand->y() + row, LbAbstand->width(), LbAbstand->height());
        FIVertAbstand->move(FIHorzAbstand->x(), FIHorzAbstand->y() + row);
        LbVertMm->setGeometry(LbHorzMm->x(), LbHorzMm->y() + row, LbHorzMm->width(), LbHorzMm->height());
        dy += row;
    }
    // the characters to leave out in one row, else below the blanks
    if (!FitRow({{CBOhneBlanks, 10, 54, 140},
                 {LbOhneTrenner, 152, 56, 176},
                 {EdtOhneTrenner, 330, 52, 92, 60, true}},
                right, dy)) {
        // The check box is placed again on its own, then dy grows, so that the label and edit of
        // the next call land one row below it.
        FitRow({{CBOhneBlanks, 10, 54, 140}}, right, dy);
        dy += row;
        FitRow({{LbOhneTrenner, 10, 56, 176}, {EdtOhneTrenner, 0, 52, 92, 60, true}}, right, dy);
    }
    FitRow({{LbBarColor, 10, FColorY + 6, 66},
            {CBBarColor, 78, FColorY, 120, 70},
            {LbBackColor, 212, FColorY + 6, 84},
            {CBBackColor, 298, FColorY, 120, 70}},
           right, dy);
    // Computed from the fixed FSymbolHeight and not from the present height, so repeated calls do
    // not add dy again and again.
    GBStrichcode->resize(GBStrichcode->width(), ScaleDpi(FSymbolHeight) + dy);
    ArrangeKind(dy);
    // This resize leads back here through resizeEvent. The width is unchanged, so the second pass
    // finds the same dy and a matching height and stops; without the test it would ask for a
    // resize every time.
    if (height() != ScaleDpi(FHeight) + dy)
        resize(w, ScaleDpi(FHeight) + dy);
}

template <class TFeld> TBarcodeContentFrame<TFeld>::~TBarcodeContentFrame()
{
    // QWidget deletes the child controls after this body has run. A signal sent by one of them
    // then stops at the guards and does not reach the field.
    FUpdating = true;
    FFeld = nullptr;
}

// Does not set FUpdating itself, so the caller must hold it true around the call: setText on
// EdtOhneTrenner emits textChanged, whose handler would otherwise write to the field and report a
// change. With a null Feld the content is emptied, the other controls keep their values and the
// result is false.
template <class TFeld> bool TBarcodeContentFrame<TFeld>::LoadShared(TFeld* Feld)
{
    FFeld = Feld;
    Content->SetContent(FFeld ? FFeld->Text() : QString());
    if (!FFeld)
        return false;
    // Fields hold tenths of a millimetre and the inputs show millimetres: 25 appears as 2.5.
    FIHorzAbstand->SetValue(FFeld->HorzAbstand() / 10.0);
    FIVertAbstand->SetValue(FFeld->VertAbstand() / 10.0);
    CBOhneBlanks->setChecked(FFeld->OhneBlanks());
    EdtOhneTrenner->setText(FFeld->OhneTrenner());
    CBBarColor->SetGPColor(FFeld->BarColor());
    CBBackColor->SetGPColor(FFeld->BackColor());
    return true;
}

template <class TFeld> void TBarcodeContentFrame<TFeld>::UpdateSeriendruck()
{
    Content->UpdateSeriendruck();
}

template <class TFeld> void TBarcodeContentFrame<TFeld>::FlushPendingChange()
{
    Content->FlushPendingChange();
}

template <class TFeld> void TBarcodeContentFrame<TFeld>::DoChanged()
{
    if (OnChanged)
        OnChanged(this);
}

// The member functions are defined in this source file, so the template can be linked only for the
// types instantiated here. A further field type needs its own line.
template class TBarcodeContentFrame<TFeld2DBarcode>;
template class TBarcodeContentFrame<TFeldStrichcode>;
