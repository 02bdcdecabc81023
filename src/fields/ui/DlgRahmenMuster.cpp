#include "fields/ui/DlgRahmenMuster.h"

#include "fields/FeldRahmen_Symbole.h"
#include "fields/ui/RahmenDlgParts.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "printing/Preview.h"
#include "properties/FrameLayout.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace {

// Section columns of the schema in unscaled units. Nine columns of 48 starting at 12 end at 444,
// the right-hand limit PaintSchema uses.
constexpr int32_t RahmenMusterColumn = 48;
constexpr int32_t RahmenMusterFirstX = 12;

int32_t RahmenMusterPercent(float Fraction)
{
    // Rounds instead of truncating, because fractions are floats: 0.29f is slightly below 0.29 and
    // would otherwise show as 28.
    return int32_t(std::nearbyint(Fraction * 100.0));
}

bool RahmenMusterIsTransition(int32_t Idx)
{
    // Odd indices are the transitions B, D, F and H; the even ones lie between them.
    return Idx % 2 == 1;
}

// A motif's line across a picture of W × H pixels: Only >= 0 keeps that section (0 … 7) alone.
QPixmap RahmenMusterPicture(const TRMusterInfo& Source, int32_t W, int32_t H, int32_t Only)
{
    // Works on a copy, since the section lengths may be overwritten below.
    TRMusterInfo m(Source);
    const float h = float(H) / 2 - 2;
    if (Only >= 0) {
        for (int32_t k = 0; k < 9; ++k)
            m.SetAbschnitt(k, k == Only ? 1.0f : 0.0f);
    }
    QPixmap pixmap(W, H);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    TGPGraphics g(&painter);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    TGPGraphicsPath path;
    // the band from the outer level at 2 to the inner one at H − 2
    m.DrawMusterH(&path, TGPRectF{-h, 2, float(W) + 2 * h, float(H) * 4}, false, h, h, float(W), 0);
    const TGPPen pen(0xFF000000u, 1.5f);
    g.DrawPath(&pen, &path);
    return pixmap;
}

} // namespace

std::function<int32_t(TDlgRahmenMuster* Dialog)> TDlgRahmenMuster::RunModal = [](TDlgRahmenMuster* Dialog) {
    return Dialog->exec();
};

TDlgRahmenMuster::TDlgRahmenMuster(QWidget* Parent) : QDialog(Parent), FMuster(std::make_unique<TRMusterInfo>())
{
    setWindowTitle(QStringLiteral("Rahmenmuster bearbeiten ..."));
    setProperty("HelpContext", HelpCtx::RahmenMuster);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ScaleDpi(11));
    setFont(font);
    resize(ScaleDpi(560), ScaleDpi(420));

    MakeLabel(this, QStringLiteral("Mustertyp:"), 8, 12, 70);
    CBTyp = new QComboBox(this);
    // The entries have no text; UpdatePictures gives them their icons.
    for (int32_t t = 0; t < 4; ++t)
        CBTyp->addItem(QString());
    CBTyp->setIconSize(QSize(ScaleDpi(60), ScaleDpi(18)));
    SetScaledGeometry(CBTyp, 80, 8, 100, 24);
    MakeLabel(this, QStringLiteral("Musterlänge (in mm):"), 200, 12, 110);
    FILaenge = MakeRahmenFloatInput(this, 1.0, 50.0, 1.0, 312, 8);
    CBDynamisch = new QCheckBox(QStringLiteral("Musterlänge dynamisch ausgleichen"), this);
    SetScaledGeometry(CBDynamisch, 200, 36, 240, 20);

    // the percentages above the columns A to H, the shapes below B, D, F and H
    static const char* const Names = "ABCDEFGH";
    for (int32_t k = 0; k < 8; ++k) {
        const int32_t x = RahmenMusterFirstX + k * RahmenMusterColumn;
        MakeLabel(this, QStringLiteral("%1:").arg(QChar::fromLatin1(Names[k])), x + 4, 64, 20);
        // A runs from 0 to 50, transitions from -90 to 150, and C, E and G from -50 to 70. Since
        // single sections may be negative, the limit that counts is the one on the sum, checked in
        // SumAllows.
        const int32_t lo = k == 0 ? 0 : RahmenMusterIsTransition(k) ? -90 : -50;
        const int32_t hi = k == 0 ? 50 : RahmenMusterIsTransition(k) ? 150 : 70;
        IIAbschnitt[size_t(k)] = MakeRahmenIntInput(this, lo, hi, x, 80, 46);
        const int32_t idx = k;
        // Refuses a value that would break the sum before it is taken over. While FSetting is on,
        // values pass unchecked, because they come from the motif itself.
        IIAbschnitt[size_t(k)]->OnBeforeChanging = [this, idx](QObject*, bool& Allow, int32_t& Value) {
            if (!FSetting && !SumAllows(idx, Value))
                Allow = false;
        };
        IIAbschnitt[size_t(k)]->OnChangeValue = [this, idx](QObject*) {
            if (FSetting)
                return;
            const int32_t value = IIAbschnitt[size_t(idx)]->Value();
            // Checks again for values that arrive without the earlier test. The input then returns
            // to the motif's percentage, and the guard keeps this SetValue from being handled as a
            // new entry.
            if (!SumAllows(idx, value)) {
                TFlagGuard guard(FSetting);
                IIAbschnitt[size_t(idx)]->SetValue(RahmenMusterPercent(FMuster->Abschnitt(idx)));
                return;
            }
            FMuster->SetAbschnitt(idx, float(value) / 100.0f);
            LblAbschnittI->setText(QStringLiteral("I: %1").arg(RestPercent()));
            Changed();
        };
    }
    LblAbschnittI = MakeLabel(this, QString(), RahmenMusterFirstX + 8 * RahmenMusterColumn + 4, 84, 60);
    PnSchema = new TPaintBox(this, [this](QPainter& Painter) { PaintSchema(Painter); });
    SetScaledGeometry(PnSchema, 0, 106, 470, 132);
    for (int32_t s = 0; s < 4; ++s) {
        auto* box = new QComboBox(this);
        // The item index is cast straight to TRSteigType, so the entries must follow the order of
        // the enumeration.
        for (int32_t k = 0; k <= rstTypeK; ++k)
            box->addItem(QString(QChar('A' + k)));
        box->setIconSize(QSize(ScaleDpi(24), ScaleDpi(18)));
        // Box s belongs to section 2s + 1. Its 64 units are centred on the 48 of the column: for B
        // the column starts at 60, the box at 52, and both have their middle at 84.
        SetScaledGeometry(box, RahmenMusterFirstX + (2 * s + 1) * RahmenMusterColumn - 8, 242, 64, 24);
        QObject::connect(box, &QComboBox::activated, this, [this, s](int Index) {
            if (FSetting)
                return;
            FMuster->SetSteigung(s, TRSteigType(Index));
            PnSchema->update();
            Changed();
        });
        CBSteigung[size_t(s)] = box;
    }
    MakeLabel(this, QStringLiteral("Höhe außen (mm):"), 8, 280, 100);
    FIHoeheO = MakeRahmenFloatInput(this, 0.0, 10.0, 0.1, 110, 276);
    MakeLabel(this, QStringLiteral("Höhe innen (mm):"), 200, 280, 100);
    FIHoeheU = MakeRahmenFloatInput(this, 0.0, 10.0, 0.1, 302, 276);

    PVMuster = new TPreview(this);
    PVMuster->SetPrinterPage(false);
    PVMuster->SetShowPrintRect(false);
    PVMuster->SetUserBorderX(0);
    PVMuster->SetUserBorderY(0);
    PVMuster->SetPrintScale(10);
    // The sizes 10 and 60 times the print scale of 10 match the 100 by 600 units that PaintPreview
    // fills.
    PVMuster->SetUserSize(10, 60);
    PVMuster->SetZoom(100);
    SetScaledGeometry(PVMuster, 8, 306, 544, 72);
    PVMuster->OnPaint = [this](QObject*) { PaintPreview(); };

    const TEditorButtons buttons = MakeEditorButtons(this, 284, 386, HelpCtx::RahmenMuster);
    BtnUebernehmen = buttons.Uebernehmen;
    BtnVerwerfen = buttons.Verwerfen;

    QObject::connect(CBTyp, &QComboBox::activated, this, [this](int Index) {
        if (FSetting)
            return;
        FMuster->SetTyp(TRMusterType(Index));
        TypChanged();
        Changed();
    });
    FILaenge->OnChangeValue = [this](QObject*) {
        if (FSetting)
            return;
        // Lengths and heights are kept in tenths of a millimetre, so 12.5 mm is stored as 125;
        // rounding removes float noise from the product.
        FMuster->SetLaenge(float(std::nearbyint(FILaenge->Value() * 10.0)));
        Changed();
    };
    FIHoeheO->OnChangeValue = [this](QObject*) {
        if (FSetting)
            return;
        FMuster->SetHoeheO(float(std::nearbyint(FIHoeheO->Value() * 10.0)));
        Changed();
    };
    FIHoeheU->OnChangeValue = [this](QObject*) {
        if (FSetting)
            return;
        FMuster->SetHoeheU(float(std::nearbyint(FIHoeheU->Value() * 10.0)));
        Changed();
    };
    QObject::connect(CBDynamisch, &QCheckBox::clicked, this, [this](bool On) {
        if (FSetting)
            return;
        FMuster->SetDynamisch(On);
        Changed();
    });
}

TDlgRahmenMuster::~TDlgRahmenMuster() = default;

bool TDlgRahmenMuster::Execute(TRMusterInfo* MusterInfo)
{
    if (!MusterInfo)
        return false;
    TDlgRahmenMuster dlg(QApplication::activeWindow());
    dlg.Load(*MusterInfo);
    if (RunModal(&dlg) != 6)
        return false;
    // The motif is written here alone, after acceptance; any other result leaves it as it was.
    MusterInfo->Copy(*dlg.FMuster);
    return true;
}

void TDlgRahmenMuster::Load(const TRMusterInfo& Info)
{
    // Without the guard, the handlers would write the rounded display values back. A section of
    // 0.125 shows as 12 but stays 0.125 in FMuster until it is edited.
    TFlagGuard guard(FSetting);
    // Comes before the controls are filled, because RestPercent and TypChanged read FMuster, not
    // Info.
    FMuster->Copy(Info);
    CBTyp->setCurrentIndex(int(Info.Typ()));
    CBDynamisch->setChecked(Info.Dynamisch());
    FILaenge->SetValue(Info.Laenge() / 10.0);
    for (int32_t k = 0; k < 8; ++k)
        IIAbschnitt[size_t(k)]->SetValue(RahmenMusterPercent(Info.Abschnitt(k)));
    FIHoeheO->SetValue(Info.HoeheO() / 10.0);
    FIHoeheU->SetValue(Info.HoeheU() / 10.0);
    LblAbschnittI->setText(QStringLiteral("I: %1").arg(RestPercent()));
    for (int32_t s = 0; s < 4; ++s)
        CBSteigung[size_t(s)]->setCurrentIndex(int(Info.Steigung(s)));
    TypChanged();
}

// Tests the sum of A to H as if section Idx already had the value Percent. The sum must be 6 to
// 100, which leaves 0 to 94 for I. If the other seven add up to 90, then 10 is accepted and 11
// refused.
bool TDlgRahmenMuster::SumAllows(int32_t Idx, int32_t Percent) const
{
    int32_t sum = Percent;
    for (int32_t k = 0; k < 8; ++k)
        if (k != Idx)
            sum += RahmenMusterPercent(FMuster->Abschnitt(k));
    return sum > 5 && sum <= 100;
}

int32_t TDlgRahmenMuster::RestPercent() const
{
    float sum = 0;
    for (int32_t k = 0; k < 8; ++k)
        sum += FMuster->Abschnitt(k);
    // Adds the exact fractions and rounds once at the end: a sum of 0.85 leaves 15 for I.
    return int32_t(std::nearbyint((1.0f - sum) * 100.0f));
}

void TDlgRahmenMuster::Changed()
{
    PVMuster->Invalidate();
    PVMuster->update();
}

void TDlgRahmenMuster::TypChanged()
{
    // The pictures of the transition shapes are drawn with the current type, so they go out of
    // date when it changes.
    UpdatePictures();
    PnSchema->update();
    Changed();
}

void TDlgRahmenMuster::UpdatePictures()
{
    for (int32_t t = 0; t < 4; ++t) {
        // A fresh motif for each picture keeps the user's own lengths and shapes out of the icons.
        TRMusterInfo m;
        m.SetTyp(TRMusterType(t));
        CBTyp->setItemIcon(t, QIcon(RahmenMusterPicture(m, ScaleDpi(60), ScaleDpi(18), -1)));
    }
    for (int32_t s = 0; s < 4; ++s)
        for (int32_t k = 0; k <= rstTypeK; ++k) {
            TRMusterInfo m;
            m.SetTyp(FMuster->Typ());
            m.SetSteigung(s, TRSteigType(k));
            // Draws the transition 2s + 1 alone across the whole icon, once for each shape it can
            // take.
            CBSteigung[size_t(s)]->setItemIcon(k, QIcon(RahmenMusterPicture(m, ScaleDpi(24), ScaleDpi(18), 2 * s + 1)));
        }
}

// Draws the outer, base and inner levels in blue, the section borders in red and the motif over
// them. Positions are scaled one by one, so the borders line up with the inputs above and the
// boxes below.
void TDlgRahmenMuster::PaintSchema(QPainter& Painter)
{
    Painter.fillRect(Scaled(8, 30, 442, 60), Qt::white);
    const int32_t left = ScaleDpi(10), right = ScaleDpi(456);
    const int32_t top = ScaleDpi(8), bottom = ScaleDpi(123);
    const int32_t yOut = ScaleDpi(37), yBase = ScaleDpi(60), yIn = ScaleDpi(83);
    Painter.setPen(QPen(Qt::blue, 1));
    for (int32_t y : {yOut, yBase, yIn})
        Painter.drawLine(left, y, right, y);
    Painter.setPen(QPen(Qt::red, 1));
    for (int32_t k = 0; k < 9; ++k)
        Painter.drawLine(ScaleDpi(RahmenMusterFirstX + k * RahmenMusterColumn), top, ScaleDpi(RahmenMusterFirstX + k * RahmenMusterColumn), bottom);
    Painter.drawLine(ScaleDpi(444), ScaleDpi(29), ScaleDpi(444), bottom);

    // the motif with its type's levels and its transitions' shapes, every section one column wide
    TRMusterInfo m(*FMuster);
    // Equal ninths replace the real lengths: 432 units divided by nine give 48, so each section
    // fills its column between two red lines, even one set to zero or a negative length.
    for (int32_t k = 0; k < 9; ++k)
        m.SetAbschnitt(k, 1.0f / 9);
    const float hO = float(yBase - yOut), hU = float(yIn - yBase);
    const float x0 = float(ScaleDpi(RahmenMusterFirstX));
    const float length = float(ScaleDpi(444)) - x0;
    TGPGraphicsPath path;
    // Widened by hO on both sides, as in RahmenMusterPicture, so the line itself starts at x0 and
    // ends at the last border.
    m.DrawMusterH(&path, TGPRectF{x0 - hO, float(yOut), length + 2 * hO, hO + hU}, false, hO, hU, length, 0);
    TGPGraphics g(&Painter);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    const TGPPen pen(0xFF000000u, 2.0f);
    g.DrawPath(&pen, &path);
}

void TDlgRahmenMuster::PaintPreview()
{
    TCanvas* canvas = PVMuster->PaintCanvas();
    if (!canvas || !canvas->Handle())
        return;
    QPainter& painter = *canvas->Handle();
    // A light motif colour would hardly show on white, so from a brightness of 224 the background
    // turns grey.
    const bool light = ARGBBrightness(FMuster->Farbe()) >= 224;
    painter.fillRect(QRectF(0, 0, 600, 100), light ? QColor(169, 169, 169) : QColor(Qt::white));
    TGPGraphics g(&painter);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    FMuster->DrawMuster(&g, TGPRectF{0, 0, 600, 100});
}
