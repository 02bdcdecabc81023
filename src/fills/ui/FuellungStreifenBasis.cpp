/*
 * Builds the controls shared by the stripe and band frames and turns their signals into the
 * frame's callbacks. An edit first runs the handler passed in by the derived class, then OnChange,
 * so a listener finds the value already handed over. Both are skipped while FShowing is set, which
 * a derived class does around loading. Button clicks change nothing here; they only report the
 * frame and its index.
 */
#include "fills/ui/FuellungStreifenBasis.h"

#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/FillFrameLayout.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"

#include <QtWidgets/QLabel>

TFraStreifenBasis::TFraStreifenBasis(QWidget* AOwner, int32_t Width, int32_t Height) : QWidget(AOwner)
{
    setFont(fillframe::FrameFont());
    resize(ScaleDpi(Width), ScaleDpi(Height));
}

void TFraStreifenBasis::MakeButtons(int32_t Left, int32_t Top, bool Band, const QString& Subject,
                                    const QString& UpHint, const QString& DownHint)
{
    // Slots are 24 apart and buttons 22 wide, so with Left 350 they start at 350, 374 and 398,
    // leaving gaps of 2.
    const auto make = [&](const QString& Glyph, const QString& Hint, int32_t Slot,
                          std::function<void()> Click) {
        auto* b = new TImgButton(this);
        b->SetCaption(Glyph);
        b->setToolTip(Hint);
        fillframe::SetBox(b, Left + Slot * 24, Top, 22, 20);
        // Click is captured by copy because the parameter is gone once make returns, long before a
        // click arrives.
        QObject::connect(b, &QPushButton::clicked, this, [Click] { Click(); });
        return b;
    };
    FBtnUp = make(Band ? QStringLiteral("\u25C0") : QStringLiteral("\u25B2"),
                  Subject + QLatin1Char('\n') + UpHint, 0, [this] {
                      // FIndex is read at the click, not when the button is built, so an index
                      // assigned later is the one reported.
                      if (OnUpClick)
                          OnUpClick(this, FIndex);
                  });
    FBtnDown = make(Band ? QStringLiteral("\u25B6") : QStringLiteral("\u25BC"),
                    Subject + QLatin1Char('\n') + DownHint, 1, [this] {
                        if (OnDownClick)
                            OnDownClick(this, FIndex);
                    });
    FBtnDelete = make(QStringLiteral("\u2715"),
                      Band ? QStringLiteral("Entfernt dieses Band") : QStringLiteral("Entfernt den Streifen"), 2,
                      [this] {
                          if (OnDeleteClick)
                              OnDeleteClick(this, FIndex);
                      });
}

QLabel* TFraStreifenBasis::MakeLabel(const QString& Text, int32_t X, int32_t Y, int32_t W)
{
    auto* label = new QLabel(Text, this);
    fillframe::SetBox(label, X, Y, W, 16);
    return label;
}

TFloatInput* TFraStreifenBasis::MakeInput(const QString& Caption, int32_t X, int32_t Y, double Min, double Max,
                                          double Step, int32_t Decimals, std::function<void(double)> OnValue)
{
    // The offset of 3 centres the 16 high label on the 22 high input.
    MakeLabel(Caption, X, Y + 3, 84);
    auto* input = new TFloatInput(this);
    fillframe::SetBox(input, X + 86, Y, 64, 22);
    input->SetAutoRange(false);
    input->SetWrap(false);
    input->SetShowScrollbar(false);
    input->SetPrecision(TPrecision(Decimals));
    input->SetIncrement(Step);
    input->SetMin(Min);
    input->SetMax(Max);
    // Attached after the range and step are set, so this setup cannot reach OnValue.
    input->OnChangeValue = [this, input, OnValue](QObject*) {
        if (FShowing)
            return;
        OnValue(input->Value());
        Notify();
    };
    return input;
}

TPelColorBox* TFraStreifenBasis::MakeColorBox(const QString& Caption, int32_t X, int32_t Y,
                                              std::function<void(ARGB)> OnColor)
{
    MakeLabel(Caption, X, Y + 6, 84);
    auto* box = new TPelColorBox(this);
    fillframe::SetBox(box, X + 86, Y, 100, 30);
    // Only passes the result of RequestColor back to the box; the colour reaches the entry through
    // OnChanged below.
    box->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    box->OnChanged = [this, box, OnColor](QObject*) {
        if (FShowing)
            return;
        OnColor(box->GetGPColor());
        Notify();
    };
    return box;
}

void TFraStreifenBasis::Notify()
{
    // A frame without a listener is allowed; calling an empty std::function would throw.
    if (OnChange)
        OnChange(this);
}
