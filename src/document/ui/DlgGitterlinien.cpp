/*
 * Edits the grid lines and the snap raster of a TGitter in a modal dialog, and provides two
 * helpers for numeric fields that other dialogs can use. LoadFrom copies the model into the
 * fields, UpdateLimits keeps offsets and capture distances within what the spacing allows, and
 * StoreTo writes everything back. The TGitter stays untouched until the user accepts, so
 * discarding needs no restore. The model holds tenths of a millimetre, the fields millimetres.
 */
#include "document/ui/DlgGitterlinien.h"

#include "document/DesignState.h"
#include "document/Gitter.h"
#include "document/UndoRedo.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

// Sets the range from two bounds in either order and pulls the current value into it. UpdateLimits
// depends on the sorting: a raster of 0.5 passes 0.5 and -0.5, which becomes -0.5 to 0.5.
void SetInputRange(TFloatInput* Input, double A, double B)
{
    const double Lo = std::min(A, B), Hi = std::max(A, B);
    // Widen first so that neither bound is refused against the other one.
    Input->SetMin(std::min(Lo, Input->Min()));
    // Going from 0..5 to 10..20, the minimum stays 0, the maximum rises to 20, and then the
    // minimum rises to 10, so the minimum is not above the maximum at any step.
    Input->SetMax(Hi);
    Input->SetMin(Lo);
    const double V = Input->Value();
    if (V < Lo || V > Hi)
        Input->SetValue(std::clamp(V, Lo, Hi));
}

// Shows the message modally over Parent. The two strings fill the placeholders in order, so 1 and
// 50 give "zwischen 1 und 50 liegen!".
void ShowMsgRangeError(QWidget* Parent, const QString& MinValue, const QString& MaxValue)
{
    TExtDialog Msg(Parent);
    Msg.Title = QStringLiteral("Fehlerhafter Wert!");
    Msg.DialogType = mtInformation;
    Msg.Info = {QStringLiteral("Der eingegeben Wert muss"), QStringLiteral("zwischen %s und %s liegen!")};
    Msg.ExecuteParams(QStringList{MinValue, MaxValue});
}

namespace {

// Auto range starts off; the fields whose limits depend on a spacing get it switched on by
// AddSpacingRows or the constructor.
TFloatInput* MakeInput(QWidget* Parent, const char* Name, double Min, double Max, int32_t Precision,
                       double Increment)
{
    auto* Input = new TFloatInput(Parent);
    Input->setObjectName(QLatin1String(Name));
    Input->SetAutoRange(false);
    Input->SetWrap(false);
    Input->SetSoundOnError(sndNone);
    Input->SetShowScrollbar(false);
    Input->SetPrecision(Precision);
    Input->SetIncrement(Increment);
    Input->SetMin(Min);
    Input->SetMax(Max);
    Input->setMinimumSize(80, 22);
    Input->OnRangeError = [Parent](QObject*, const QString& MinValue, const QString& MaxValue, const QString&) {
        ShowMsgRangeError(Parent->window(), MinValue, MaxValue);
    };
    return Input;
}

QLabel* Label(QWidget* Parent, const QString& Text)
{
    return new QLabel(Text, Parent);
}

// The "Horizontal"/"Vertikal" heads, then the spacing and the offset rows in mm; offsets follow
// their spacing's range.
void AddSpacingRows(QGridLayout* G, QWidget* Box, TFloatInput* SpacingX, TFloatInput* SpacingY, TFloatInput* OffsetX,
                    TFloatInput* OffsetY)
{
    G->addWidget(Label(Box, QStringLiteral("Horizontal")), 0, 1);
    G->addWidget(Label(Box, QStringLiteral("Vertikal")), 0, 2);
    const std::pair<const char*, std::pair<TFloatInput*, TFloatInput*>> Rows[] = {
        {"Abstand:", {SpacingX, SpacingY}}, {"Versatz:", {OffsetX, OffsetY}}};
    // Row 0 holds the heads, so the two input rows are 1 and 2, and the caller's own widgets start
    // at row 3.
    for (int Row = 1; const auto& [Caption, Inputs] : Rows) {
        G->addWidget(Label(Box, QString::fromUtf8(Caption)), Row, 0);
        G->addWidget(Inputs.first, Row, 1);
        G->addWidget(Inputs.second, Row, 2);
        G->addWidget(Label(Box, QStringLiteral("mm")), Row, 3);
        ++Row;
    }
    OffsetX->SetAutoRange(true);
    OffsetY->SetAutoRange(true);
}

} // namespace

TDlgGitterlinien::TDlgGitterlinien(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgGitterlinien"));
    setWindowTitle(QStringLiteral("Gitterlinien bearbeiten:"));
    setProperty("HelpContext", HelpCtx::GitterAutoText);
    auto* Column = new QVBoxLayout(this);

    auto* GBGitter = new QGroupBox(QStringLiteral("Gitterlinien:"), this);
    auto* G = new QGridLayout(GBGitter);
    // Whole millimetres from 1 to 50. The widest offset, 49, is one less than the largest spacing,
    // as in UpdateLimits.
    FIGitterX = MakeInput(GBGitter, "FIGitterX", 1, 50, 0, 1);
    FIGitterY = MakeInput(GBGitter, "FIGitterY", 1, 50, 0, 1);
    FIGVersatzX = MakeInput(GBGitter, "FIGVersatzX", -49, 49, 0, 1);
    FIGVersatzY = MakeInput(GBGitter, "FIGVersatzY", -49, 49, 0, 1);
    AddSpacingRows(G, GBGitter, FIGitterX, FIGitterY, FIGVersatzX, FIGVersatzY);
    CBSichtbar = new TMyCheckBox(GBGitter);
    CBSichtbar->setObjectName(QStringLiteral("CBSichtbar"));
    CBSichtbar->setText(QStringLiteral("Anzeigen"));
    G->addWidget(CBSichtbar, 3, 0, 1, 4);

    CPEinfangen = new TPelCheckPanel(GBGitter);
    CPEinfangen->setObjectName(QStringLiteral("CPEinfangen"));
    CPEinfangen->SetCaption(QStringLiteral("Objekte \"einfangen\":"));
    CPEinfangen->setMinimumSize(360, 110);
    auto* E = new QGridLayout(CPEinfangen);
    E->setContentsMargins(10, 26, 10, 10);
    E->addWidget(Label(CPEinfangen, QStringLiteral("Abstand:")), 0, 0);
    // The upper limit of 25 is half the largest spacing; UpdateLimits lowers it to half the
    // spacing actually set.
    FIFangDeltaX = MakeInput(CPEinfangen, "FIFangDeltaX", 0.1, 25, 1, 0.1);
    FIFangDeltaY = MakeInput(CPEinfangen, "FIFangDeltaY", 0.1, 25, 1, 0.1);
    FIFangDeltaX->SetAutoRange(true);
    FIFangDeltaY->SetAutoRange(true);
    E->addWidget(FIFangDeltaX, 0, 1);
    E->addWidget(FIFangDeltaY, 0, 2);
    E->addWidget(Label(CPEinfangen, QStringLiteral("mm")), 0, 3);
    E->addWidget(Label(CPEinfangen, QStringLiteral("von der Gitterlinie, ab der\r\nein Objekt von der Linie\r\n"
                                                   "angezogen wird.")),
                 1, 1, 1, 3);
    // The distances matter only while capturing is on. Disabled fields keep their values, and
    // StoreTo still writes them.
    CPEinfangen->OnChecked = [this](QObject*) {
        for (TFloatInput* I : {FIFangDeltaX, FIFangDeltaY})
            I->SetEnabled(CPEinfangen->Checked());
    };
    G->addWidget(CPEinfangen, 4, 0, 1, 4);
    Column->addWidget(GBGitter);

    auto* GBRaster = new QGroupBox(QStringLiteral("Raster:"), this);
    auto* R = new QGridLayout(GBRaster);
    FIRasterX = MakeInput(GBRaster, "FIRasterX", 0.1, 10, 1, 0.1);
    FIRasterY = MakeInput(GBRaster, "FIRasterY", 0.1, 10, 1, 0.1);
    FIRVersatzX = MakeInput(GBRaster, "FIRVersatzX", -9.9, 9.9, 1, 0.1);
    FIRVersatzY = MakeInput(GBRaster, "FIRVersatzY", -9.9, 9.9, 1, 0.1);
    AddSpacingRows(R, GBRaster, FIRasterX, FIRasterY, FIRVersatzX, FIRVersatzY);
    CBeinrasten = new TMyCheckBox(GBRaster);
    CBeinrasten->setObjectName(QStringLiteral("CBeinrasten"));
    CBeinrasten->setText(QStringLiteral("Objekte rasten beim Verschieben mit der Maus ein."));
    R->addWidget(CBeinrasten, 3, 0, 1, 4);
    Column->addWidget(GBRaster);

    // Only the four spacings drive the limits of other fields. FUpdating holds this back during
    // LoadFrom, where a limit taken from a half-loaded grid could cut values.
    for (TFloatInput* I : {FIGitterX, FIGitterY, FIRasterX, FIRasterY})
        I->OnChangeValue = [this](QObject*) {
            if (!FUpdating)
                UpdateLimits();
        };

    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    BtnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    BtnUebernehmen->setObjectName(QStringLiteral("BtnUebernehmen"));
    BtnUebernehmen->setDefault(true);
    BtnVerwerfen = new QPushButton(QStringLiteral("Verwerfen"), this);
    BtnVerwerfen->setObjectName(QStringLiteral("BtnVerwerfen"));
    BtnHilfe = new QPushButton(QStringLiteral("Hilfe"), this);
    BtnHilfe->setObjectName(QStringLiteral("BtnHilfe"));
    for (QPushButton* B : {BtnUebernehmen, BtnVerwerfen, BtnHilfe})
        Buttons->addWidget(B);
    Column->addLayout(Buttons);
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] {
        // Takes over a value still being typed before closing; if that fails, the dialog stays
        // open.
        if (CommitActiveInput(focusWidget()))
            done(mrDlgYes);
    });
    connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { done(mrDlgNo); });
    connect(BtnHilfe, &QPushButton::clicked, this, [this] {
        if (TFeldDlgBasis::ShowHelpTopic)
            TFeldDlgBasis::ShowHelpTopic(property("HelpContext").toInt());
    });
}

// Capture distance goes up to half the grid spacing, offsets up to the spacing less 1 either way:
// a spacing of 10 allows a distance of 5 and offsets from -9 to 9. A spacing of 1 leaves 0 as the
// only offset.
void TDlgGitterlinien::UpdateLimits()
{
    const double GX = FIGitterX->Value(), GY = FIGitterY->Value();
    FIFangDeltaX->SetMax(GX / 2);
    FIFangDeltaY->SetMax(GY / 2);
    // A value cut here is not brought back: reducing the spacing from 10 to 5 turns an offset of 8
    // into 4, and it stays 4 when the spacing returns to 10.
    SetInputRange(FIGVersatzX, 1 - GX, GX - 1);
    SetInputRange(FIGVersatzY, 1 - GY, GY - 1);
    const double RX = FIRasterX->Value(), RY = FIRasterY->Value();
    SetInputRange(FIRVersatzX, 1 - RX, RX - 1);
    SetInputRange(FIRVersatzY, 1 - RY, RY - 1);
    // SetMax is not relied on to pull the value down, so a distance above the new limit is lowered
    // explicitly.
    for (TFloatInput* I : {FIFangDeltaX, FIFangDeltaY})
        if (I->Value() > I->Max())
            I->SetValue(I->Max());
}

// Order matters: the ranges left by an earlier load could be too narrow for the new values, so
// they are opened to their widest first, and UpdateLimits narrows them once every field is filled.
void TDlgGitterlinien::LoadFrom(const TGitter& Gitter)
{
    FUpdating = true;
    FIGitterX->SetValue(Gitter.GitterX() / 10);
    FIGitterY->SetValue(Gitter.GitterY() / 10);
    // Ranges wide enough for the stored values before the dependent limits are set.
    for (TFloatInput* I : {FIGVersatzX, FIGVersatzY})
        SetInputRange(I, -49, 49);
    for (TFloatInput* I : {FIRVersatzX, FIRVersatzY})
        SetInputRange(I, -9.9, 9.9);
    FIFangDeltaX->SetMax(25);
    FIFangDeltaY->SetMax(25);
    FIGVersatzX->SetValue(Gitter.GVersatzX() / 10);
    FIGVersatzY->SetValue(Gitter.GVersatzY() / 10);
    CBSichtbar->setChecked(Gitter.Sichtbar());
    CPEinfangen->SetChecked(Gitter.Einfangen());
    // Set directly, so the enabled state is right even if the check state did not change.
    for (TFloatInput* I : {FIFangDeltaX, FIFangDeltaY})
        I->SetEnabled(Gitter.Einfangen());
    FIFangDeltaX->SetValue(Gitter.FangDeltaX() / 10);
    FIFangDeltaY->SetValue(Gitter.FangDeltaY() / 10);
    FIRasterX->SetValue(Gitter.RasterX() / 10);
    FIRasterY->SetValue(Gitter.RasterY() / 10);
    FIRVersatzX->SetValue(Gitter.RVersatzX() / 10);
    FIRVersatzY->SetValue(Gitter.RVersatzY() / 10);
    CBeinrasten->setChecked(Gitter.Einrasten());
    UpdateLimits();
    FUpdating = false;
}

// Writes every field, changed or not, and does no checking of its own; the values are within range
// because UpdateLimits and the field limits keep them there.
void TDlgGitterlinien::StoreTo(TGitter& Gitter) const
{
    // Tenths of a millimetre, rounded to whole tenths.
    const auto Tenths = [](const TFloatInput* I) { return float(std::nearbyint(I->Value() * 10)); };
    Gitter.SetGitterX(Tenths(FIGitterX));
    Gitter.SetGitterY(Tenths(FIGitterY));
    Gitter.SetGVersatzX(Tenths(FIGVersatzX));
    Gitter.SetGVersatzY(Tenths(FIGVersatzY));
    Gitter.SetSichtbar(CBSichtbar->isChecked());
    Gitter.SetEinfangen(CPEinfangen->Checked());
    Gitter.SetFangDeltaX(Tenths(FIFangDeltaX));
    Gitter.SetFangDeltaY(Tenths(FIFangDeltaY));
    Gitter.SetRasterX(Tenths(FIRasterX));
    Gitter.SetRasterY(Tenths(FIRasterY));
    Gitter.SetRVersatzX(Tenths(FIRVersatzX));
    Gitter.SetRVersatzY(Tenths(FIRVersatzY));
    Gitter.SetEinrasten(CBeinrasten->isChecked());
}

// Returns true only if the user accepted and Gitter was changed. A null Gitter gives false without
// opening a dialog, and a null Undo just skips the undo step.
bool TDlgGitterlinien::Execute(TGitter* Gitter, TUndoRedo* Undo)
{
    if (!Gitter)
        return false;
    TDlgGitterlinien Dlg(QApplication::activeWindow());
    Dlg.LoadFrom(*Gitter);
    if (Dlg.exec() != mrDlgYes)
        return false;
    // Must come before StoreTo: the undo step is given Gitter itself, which still holds the old
    // values at this point. Without a Pages service the page ID is 0.
    if (TUndoRedo* U = Undo)
        U->AddUndoGrid(DesignServices().Pages ? DesignServices().Pages->AktSeitenID() : 0, Gitter, true);
    Dlg.StoreTo(*Gitter);
    return true;
}
