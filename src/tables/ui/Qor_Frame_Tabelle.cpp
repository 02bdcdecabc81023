/*
 * Builds five settings pages that edit one bound table in place. The constructors create the
 * widgets with small handlers that write a value straight into the table; SetInfos goes the other
 * way, binding a table and loading the widgets from it. FUpdating, held by a guard while loading,
 * is the flag the OnChange handlers here test so that loading is not taken for an edit. Lengths
 * are stored in tenths of a millimetre and shown in millimetres, so 125 in the table reads 12.5.
 * UpdatePanels greys out what the current choice does not use, and the resize handlers fit rows
 * into a narrow page.
 */
#include "tables/ui/Qor_Frame_Tabelle.h"

#include "barcodes/ui/BarcodeFrameParts.h"
#include "fills/Fuellungen.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "properties/FrameLayout.h"
#include "tables/FeldTabelle.h"

#include <tuple>

namespace {

// A labelled millimetre input: label, input, unit.
QLabel* TabUnit(QWidget* Parent, const QString& Unit, int32_t X, int32_t Y)
{
    // Y is the top of the input the unit belongs to; the caption sits 4 units lower to stand level
    // with the text, so an input at 22 gets its unit at 26.
    return MakeLabel(Parent, Unit, X, Y + 4, 40);
}

TFraFuellung3* MakeTabFill(QWidget* Parent, int32_t X, int32_t Y, int32_t W)
{
    auto* frame = new TFraFuellung3(Parent);
    // The fill frame has a fixed height of 65 units, and callers must leave that much room: on the
    // header page it starts at 62 and ends at 127, above the panel placed at 134.
    frame->setGeometry(Scaled(X, Y, W, 65));
    return frame;
}

} // namespace

// ---------------------------------------------------------------- general settings

TFraObjTabelle::TFraObjTabelle(QWidget* AOwner) : TTabFrameBasis(AOwner)
{
    resize(ScaleDpi(440), ScaleDpi(290));
    GBZeilenHoehe = MakeFrameGroup(this, QStringLiteral("Zeilenhöhe:"), 4, 4, 432, 82);
    // The table is written first, because UpdatePanels reads the mode back from it to decide which
    // panel is enabled. FFeld is used without a test, so the handler may run only while a table is
    // bound.
    RBInhHoeheAuto = MakeRadioFor(GBZeilenHoehe, QStringLiteral("Automatisch:"), 10, 22, 100, [this] {
        FFeld->SetInhHoeheAuto(true);
        UpdatePanels();
    });
    // Each row-height mode has its inputs on a panel of its own, so one setEnabled call greys the
    // whole group.
    PnInhHoeheAuto = MakePanel(GBZeilenHoehe, 112, 18, 316, 26);
    LbInhHoeheMin = MakeLabel(PnInhHoeheAuto, QStringLiteral("Mind.:"), 0, 4, 40);
    FIInhHoeheMin = MakeInput(PnInhHoeheAuto, 40, 0, 0, 50, 0.1, 1,
                              [this](double V) { FFeld->SetInhHoeheMin(FrameMmToTenths(V)); });
    LbInhHoeheMinMm = TabUnit(PnInhHoeheAuto, QStringLiteral("mm"), 104, 0);
    LbInhHoeheMax = MakeLabel(PnInhHoeheAuto, QStringLiteral("Max.:"), 150, 4, 40);
    FIInhHoeheMax = MakeInput(PnInhHoeheAuto, 190, 0, 1, 100, 0.1, 1,
                              [this](double V) { FFeld->SetInhHoeheMax(FrameMmToTenths(V)); });
    LbInhHoeheMaxMm = TabUnit(PnInhHoeheAuto, QStringLiteral("mm"), 254, 0);
    RBInhHoeheFest = MakeRadioFor(GBZeilenHoehe, QStringLiteral("Fest:"), 10, 52, 100, [this] {
        FFeld->SetInhHoeheAuto(false);
        UpdatePanels();
    });
    PnInhHoeheFest = MakePanel(GBZeilenHoehe, 112, 48, 200, 26);
    FIInhHoeheFix = MakeInput(PnInhHoeheFest, 40, 0, 1, 100, 0.1, 1,
                              [this](double V) { FFeld->SetInhHoeheFix(FrameMmToTenths(V)); });
    TabUnit(PnInhHoeheFest, QStringLiteral("mm"), 104, 0);

    GBDynGroesse = MakeFrameGroup(this, QStringLiteral("Rahmen + Füllung dynamisch an ..."), 4, 92, 432, 70);
    CBDynBreite = MakeCheck(GBDynGroesse, QStringLiteral("... die Breite der Tabelle anpassen"), 10, 20, 400,
                            [this](bool On) { FFeld->SetDynBreite(On); });
    CBDynHoehe = MakeCheck(GBDynGroesse, QStringLiteral("... die Höhe der Tabelle anpassen"), 10, 44, 400,
                           [this](bool On) { FFeld->SetDynHoehe(On); });

    GBMinAbstand = MakeFrameGroup(this, QStringLiteral("Mind. Abstand vom Objektrand:"), 4, 168, 432, 54);
    MakeLabel(GBMinAbstand, QStringLiteral("Horizontal:"), 10, 26, 78);
    FIHorzFeldAbst = MakeInput(GBMinAbstand, 90, 22, 0, 50, 1, 1,
                               [this](double V) { FFeld->SetHorzFeldAbst(FrameMmToTenths(V)); });
    TabUnit(GBMinAbstand, QStringLiteral("mm"), 154, 22);
    MakeLabel(GBMinAbstand, QStringLiteral("Vertikal:"), 220, 26, 68);
    FIVertFeldAbst = MakeInput(GBMinAbstand, 290, 22, 0, 50, 1, 1,
                               [this](double V) { FFeld->SetVertFeldAbst(FrameMmToTenths(V)); });
    TabUnit(GBMinAbstand, QStringLiteral("mm"), 354, 22);

    auto* ausr = MakeFrameGroup(this, QStringLiteral("Ausrichtung der Tabelle innerhalb der Objektfläche:"),
                                4, 228, 432, 56);
    MakeLabel(ausr, QStringLiteral("Horizontal:"), 10, 28, 78);
    // The entries must stand in the order of their numbers, as the handler below and SetInfos use
    // the position in the list: "zentriert" is position 1 and becomes THAlignment(1).
    CBHorzAusr = MakeChoice(
        ausr, 90, 24, 110,
        {{QStringLiteral("links"), 0}, {QStringLiteral("zentriert"), 1}, {QStringLiteral("rechts"), 2}});
    MakeLabel(ausr, QStringLiteral("Vertikal:"), 220, 28, 68);
    CBVertAusr = MakeChoice(
        ausr, 290, 24, 110,
        {{QStringLiteral("oben"), 0}, {QStringLiteral("mittig"), 1}, {QStringLiteral("unten"), 2}});
    // A selection made while SetInfos loads, without a bound table or with nothing selected (index
    // below 0) is no edit and is dropped. The handler has to call DoChanged itself after writing
    // the table.
    CBHorzAusr->OnChange = [this](QObject*) {
        if (FUpdating || !FFeld || CBHorzAusr->ItemIndex() < 0)
            return;
        FFeld->SetHorzFeldAusr(THAlignment(CBHorzAusr->ItemIndex()));
        DoChanged();
    };
    CBVertAusr->OnChange = [this](QObject*) {
        if (FUpdating || !FFeld || CBVertAusr->ItemIndex() < 0)
            return;
        FFeld->SetVertFeldAusr(TVAlignment(CBVertAusr->ItemIndex()));
        DoChanged();
    };
    // Comes last, when the widgets exist. Pages that override resizeEvent call FitToWidth here and
    // again on each resize; the header and gap pages have no override and use FitOnResize instead.
    FitToWidth(this);
}

// Enables one of the two panels by the mode stored in the table, and neither without a table.
void TFraObjTabelle::UpdatePanels()
{
    PnInhHoeheAuto->setEnabled(FFeld && FFeld->InhHoeheAuto());
    PnInhHoeheFest->setEnabled(FFeld && !FFeld->InhHoeheAuto());
}

// Binds Feld and shows its values. Null just unbinds the page: the widgets keep what they showed
// and the panels keep their state.
void TFraObjTabelle::SetInfos(TFeldTabelle* Feld)
{
    // Stays set until the method returns, on the early return too, so that OnChange handlers set
    // off by the setters below do not write back into the table.
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    if (!FFeld)
        return;
    CBHorzAusr->SetItemIndex(FFeld->HorzFeldAusr());
    CBVertAusr->SetItemIndex(FFeld->VertFeldAusr());
    // Dividing by 10.0 and not by 10 keeps the tenth: 45 shows as 4.5, not as 4.
    FIInhHoeheMin->SetValue(FFeld->InhHoeheMin() / 10.0);
    FIInhHoeheMax->SetValue(FFeld->InhHoeheMax() / 10.0);
    FIInhHoeheFix->SetValue(FFeld->InhHoeheFix() / 10.0);
    FIHorzFeldAbst->SetValue(FFeld->HorzFeldAbst() / 10.0);
    FIVertFeldAbst->SetValue(FFeld->VertFeldAbst() / 10.0);
    CBDynBreite->setChecked(FFeld->DynBreite());
    CBDynHoehe->setChecked(FFeld->DynHoehe());
    RBInhHoeheAuto->setChecked(FFeld->InhHoeheAuto());
    RBInhHoeheFest->setChecked(!FFeld->InhHoeheAuto());
    // Called here and not left to the radio handlers, which need not run when the new table has
    // the mode already shown.
    UpdatePanels();
}

// ---------------------------------------------------------------- header row

TFraTabSpaltenKoepfe::TFraTabSpaltenKoepfe(QWidget* AOwner) : TTabFrameBasis(AOwner)
{
    resize(ScaleDpi(440), ScaleDpi(240));
    // Whether the header is shown decides if the whole panel below is enabled, so UpdatePanels
    // follows the write.
    CBSpKAnzeigen = MakeCheck(this, QStringLiteral("Spaltenköpfe anzeigen:"), 8, 8, 240, [this](bool On) {
        FFeld->SetSpKZeigen(On);
        UpdatePanels();
    });
    PnSpKoepfe = MakePanel(this, 4, 32, 432, 200);
    // Both height handlers store the state of the automatic button instead of a fixed value, so
    // they depend on the pair having switched before they run: once the fixed button is chosen,
    // isChecked gives false here.
    RBSpKHoeheAuto = MakeRadioFor(PnSpKoepfe, QStringLiteral("Automatische Höhe"), 10, 4, 200, [this] {
        FFeld->SetSpKHoeheAuto(RBSpKHoeheAuto->isChecked());
        UpdatePanels();
    });
    RBSpKHoeheFix = MakeRadioFor(PnSpKoepfe, QStringLiteral("Feste Höhe: "), 10, 30, 110, [this] {
        FFeld->SetSpKHoeheAuto(RBSpKHoeheAuto->isChecked());
        UpdatePanels();
    });
    // Holds just the input and its unit, so that they can be disabled while the two height buttons
    // stay usable.
    PnSpKHoeheFix = MakePanel(PnSpKoepfe, 122, 26, 120, 26);
    FISpKHoeheFix = MakeInput(PnSpKHoeheFix, 0, 0, 0, 10, 0.1, 1,
                              [this](double V) { FFeld->SetSpKHoeheFix(FrameMmToTenths(V)); });
    TabUnit(PnSpKHoeheFix, QStringLiteral("mm"), 64, 0);
    FraSpKFuellung = MakeTabFill(PnSpKoepfe, 4, 62, 424);
    // A separate panel, as it follows the fill and not the height: it is enabled while DoFill of
    // the header's fill is true.
    PnSpKFuelleung = MakePanel(PnSpKoepfe, 4, 134, 424, 56);
    RBSpKFueKomplett = MakeRadioFor(PnSpKFuelleung, QStringLiteral("Komplette Zeile füllen"), 10, 4, 300,
                                    [this] { FFeld->SetSpKKomplett(true); });
    RBSpKFueEinzeln = MakeRadioFor(PnSpKFuelleung, QStringLiteral("Jede Zelle einzeln füllen"), 10, 28, 300,
                                   [this] { FFeld->SetSpKKomplett(false); });
    // The fill frame was handed the table's own fill object in SetInfos, so nothing is stored
    // here; the handler adjusts the panel that depends on the fill and reports the change.
    FraSpKFuellung->OnChange = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        PnSpKFuelleung->setEnabled(FFeld->SpKFuellung()->DoFill());
        DoChanged();
    };
    FitOnResize(this);
}

// Takes the fixed-height choice from the radio button and not from the table, so SetInfos must set
// the radios before it calls this. The fill-mode panel is left out; it is set when the fill
// changes and on loading.
void TFraTabSpaltenKoepfe::UpdatePanels()
{
    const bool shown = FFeld && FFeld->SpKZeigen();
    PnSpKoepfe->setEnabled(shown);
    PnSpKHoeheFix->setEnabled(shown && RBSpKHoeheFix->isChecked());
}

void TFraTabSpaltenKoepfe::SetInfos(TFeldTabelle* Feld)
{
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    // The fill frame was given a pointer belonging to the former table, so it has to be emptied
    // along with FFeld or it would still refer to that table.
    if (!FFeld) {
        FraSpKFuellung->SetFillInfo(nullptr, false, nullptr);
        return;
    }
    CBSpKAnzeigen->setChecked(FFeld->SpKZeigen());
    RBSpKHoeheAuto->setChecked(FFeld->SpKHoeheAuto());
    RBSpKHoeheFix->setChecked(!FFeld->SpKHoeheAuto());
    FISpKHoeheFix->SetValue(FFeld->SpKHoeheFix() / 10.0);
    FraSpKFuellung->SetFillInfo(FFeld->SpKFuellung(), false, nullptr);
    RBSpKFueKomplett->setChecked(FFeld->SpKKomplett());
    RBSpKFueEinzeln->setChecked(!FFeld->SpKKomplett());
    PnSpKFuelleung->setEnabled(FFeld->SpKFuellung()->DoFill());
    UpdatePanels();
}

// ---------------------------------------------------------------- cells

TFraTabZellen::TFraTabZellen(QWidget* AOwner) : TTabFrameBasis(AOwner)
{
    resize(ScaleDpi(440), ScaleDpi(326));
    // Caption, input and unit of both distance rows are kept in members because resizeEvent places
    // them anew.
    LbHorzTextAbst =
        MakeLabel(this, QStringLiteral("Horizontaler Abstand des Inhaltes zum Zellenrand:"), 8, 10, 300);
    FIHorzTextAbst = MakeInput(this, 310, 6, 0, 10, 1, 1,
                               [this](double V) { FFeld->SetHorzTextAbst(FrameMmToTenths(V)); });
    LbHorzTextAbstMm = TabUnit(this, QStringLiteral("mm"), 374, 6);
    LbVertTextAbst =
        MakeLabel(this, QStringLiteral("Vertikaler Abstand des Inhaltes zum Zellenrand:"), 8, 36, 300);
    FIVertTextAbst = MakeInput(this, 310, 32, 0, 10, 1, 1,
                               [this](double V) { FFeld->SetVertTextAbst(FrameMmToTenths(V)); });
    LbVertTextAbstMm = TabUnit(this, QStringLiteral("mm"), 374, 32);
    CBInhSchatten =
        MakeCheck(this, QStringLiteral("Zellen mit Schatten hinterlegen:"), 8, 62, 300, [this](bool On) {
            FFeld->SetInhSchatten(On);
            UpdatePanels();
        });
    PnInhSchatten = MakePanel(this, 4, 84, 432, 26);
    MakeLabel(PnInhSchatten, QStringLiteral("Stärke:"), 20, 4, 50);
    // Shown in percent but stored as a fraction: 35 is written as 0.35, and SetInfos multiplies by
    // 100 to show it again.
    FIInhStaerke = MakeInput(PnInhSchatten, 70, 0, 0, 100, 1, 0,
                             [this](double V) { FFeld->SetInhStaerke(float(V / 100.0)); });
    TabUnit(PnInhSchatten, QStringLiteral("%"), 134, 0);
    MakeLabel(PnInhSchatten, QStringLiteral("Versatz:"), 180, 4, 56);
    FIInhVersatz = MakeInput(PnInhSchatten, 240, 0, 0, 10, 0.1, 1,
                             [this](double V) { FFeld->SetInhVersatz(FrameMmToTenths(V)); });
    TabUnit(PnInhSchatten, QStringLiteral("mm"), 304, 0);

    GBInhRahmen = MakeFrameGroup(this, QStringLiteral("Rahmen / Effekt:"), 4, 116, 432, 178);
    // The captions follow the numeric order of TInhEffekt, since the index below is cast to it and
    // SetInfos picks the button by the same number. A new order here needs the same change there.
    const QString captions[6] = {
        QStringLiteral("Kein Rahmen, kein Effekt"), QStringLiteral("farbiger Rahmen"),
        QStringLiteral("Erhabener Rahmen"),         QStringLiteral("Vertiefter Rahmen"),
        QStringLiteral("Erhabene Zellenfläche"),    QStringLiteral("Vertiefte Zellenfläche")};
    // Two columns of three: index 4 lands at x 220 and y 20 + 1 * 22 = 42. The handler captures i
    // by value, as the loop variable is gone when it runs.
    for (int32_t i = 0; i < 6; ++i)
        RBEffekt[size_t(i)] =
            MakeRadioFor(GBInhRahmen, captions[i], i < 3 ? 10 : 220, 20 + (i % 3) * 22, 200, [this, i] {
                FFeld->SetInhEffekt(TInhEffekt(i));
                UpdatePanels();
            });
    PnRahmenDicke = MakePanel(GBInhRahmen, 4, 90, 424, 26);
    MakeLabel(PnRahmenDicke, QStringLiteral("Liniendicke:"), 6, 4, 80);
    FIRahmenDicke = MakeInput(PnRahmenDicke, 90, 0, 0, 5, 0.1, 1,
                              [this](double V) { FFeld->SetInhRahmenDicke(FrameMmToTenths(V)); });
    TabUnit(PnRahmenDicke, QStringLiteral("mm"), 154, 0);
    PnRahmenFarbe = MakePanel(GBInhRahmen, 4, 120, 424, 36);
    MakeLabel(PnRahmenFarbe, QStringLiteral("Linienfarbe:"), 6, 10, 80);
    CBRahmenFarbe = MakeColor(PnRahmenFarbe, 90, 2, [this](ARGB C) { FFeld->SetInhRahmenFarbe(C); });
    MakeLabel(PnRahmenFarbe, QStringLiteral("Linienstil:"), 222, 10, 66);
    CBRahmenStil =
        MakeDashList(PnRahmenFarbe, 290, 6, 120, [this](TDashStyle S) { FFeld->SetInhRahmenStil(S); });
    CBInhRahmenSpk = MakeCheck(this, QStringLiteral("Spaltenköpfe einschließen"), 12, 300, 300,
                               [this](bool On) { FFeld->SetInhRahmenSpK(On); });
    FitToWidth(this);
}

// After FitToWidth the two distance rows are placed one after the other, and what stands below
// moves down by the height they gained. Those moves start from the y that FitToWidth left, so its
// call must come first.
void TFraTabZellen::resizeEvent(QResizeEvent* e)
{
    TTabFrameBasis::resizeEvent(e);
    FitToWidth(this);
    // a distance's caption in two lines when its row is too short for one; what follows moves down
    const int32_t right = width() - ScaleDpi(4);
    // Height gained so far; the second row is placed with what the first one added.
    int32_t dy = 0;
    for (auto [label, input, unit, y] : {std::tuple{LbHorzTextAbst, FIHorzTextAbst, LbHorzTextAbstMm, 6},
                                         std::tuple{LbVertTextAbst, FIVertTextAbst, LbVertTextAbstMm, 32}}) {
        // Undoes a two-line caption from an earlier, narrower pass, so that the row is tried again
        // as a single line.
        label->setWordWrap(false);
        label->resize(label->width(), ScaleDpi(18));
        if (FitRow({{label, 8, y + 4, 300}, {input, 310, y, 60}, {unit, 374, y + 4, 40}}, right, dy))
            continue;
        // The caption grows from 18 to 32 units, which is the 14 added to dy below. Input and unit
        // go down by 7 to stand beside the middle of the two lines.
        label->setWordWrap(true);
        label->resize(label->width(), ScaleDpi(32));
        FitRow({{label, 8, y + 2, 300, 160}, {input, 310, y + 7, 60}, {unit, 374, y + 11, 40}}, right, dy);
        dy += ScaleDpi(14);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{CBInhSchatten, PnInhSchatten, GBInhRahmen, CBInhRahmenSpk})
        w->move(w->x(), w->y() + dy);
    // Changing the height can bring a further resize event; the width is then the same, so dy
    // comes out the same, the height matches and the recursion ends. With both captions wrapped
    // the page is 326 + 28 = 354 units high before scaling.
    if (height() != ScaleDpi(326) + dy)
        resize(width(), ScaleDpi(326) + dy);
}

// Without a table the effect counts as ieKein, which disables both line panels. The thickness is
// open for every effect but ieKein, colour and line style just for ieRahmen.
void TFraTabZellen::UpdatePanels()
{
    const TInhEffekt effekt = FFeld ? FFeld->InhEffekt() : ieKein;
    PnInhSchatten->setEnabled(FFeld && FFeld->InhSchatten());
    PnRahmenDicke->setEnabled(effekt != ieKein);
    PnRahmenFarbe->setEnabled(effekt == ieRahmen);
    CBRahmenFarbe->SetEnabled(effekt == ieRahmen);
}

void TFraTabZellen::SetInfos(TFeldTabelle* Feld)
{
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    if (!FFeld)
        return;
    FIHorzTextAbst->SetValue(FFeld->HorzTextAbst() / 10.0);
    FIVertTextAbst->SetValue(FFeld->VertTextAbst() / 10.0);
    CBInhSchatten->setChecked(FFeld->InhSchatten());
    FIInhStaerke->SetValue(double(FFeld->InhStaerke()) * 100.0);
    FIInhVersatz->SetValue(FFeld->InhVersatz() / 10.0);
    // A negative number becomes a huge size_t, so this one comparison keeps values that are too
    // small or too large from indexing outside the six buttons; the selection then stays as it
    // was.
    if (size_t(FFeld->InhEffekt()) < RBEffekt.size())
        RBEffekt[size_t(FFeld->InhEffekt())]->setChecked(true);
    FIRahmenDicke->SetValue(FFeld->InhRahmenDicke() / 10.0);
    CBRahmenFarbe->SetGPColor(FFeld->InhRahmenFarbe());
    CBRahmenStil->SetItemIndex(FFeld->InhRahmenStil());
    CBInhRahmenSpk->setChecked(FFeld->InhRahmenSpK());
    UpdatePanels();
}

// ---------------------------------------------------------------- gaps

TFraTabZwischenraeume::TFraTabZwischenraeume(QWidget* AOwner) : TTabFrameBasis(AOwner)
{
    resize(ScaleDpi(440), ScaleDpi(160));
    MakeLabel(this, QStringLiteral("Abstand der Spalten:"), 8, 10, 150);
    FIHorzAbstand = MakeInput(this, 160, 6, 0, 10, 0.1, 1,
                              [this](double V) { FFeld->SetHorzAbstand(FrameMmToTenths(V)); });
    TabUnit(this, QStringLiteral("mm"), 224, 6);
    MakeLabel(this, QStringLiteral("Abstand der Zeilen:"), 8, 36, 150);
    FIVertAbstand = MakeInput(this, 160, 32, 0, 10, 0.1, 1,
                              [this](double V) { FFeld->SetVertAbstand(FrameMmToTenths(V)); });
    TabUnit(this, QStringLiteral("mm"), 224, 32);
    CBZwrSpKoepfe = MakeCheck(this, QStringLiteral("Spaltenköpfe einschließen"), 8, 62, 300,
                              [this](bool On) { FFeld->SetZwrSpKoepfe(On); });
    FraZwrFuellung = MakeTabFill(this, 4, 90, 432);
    // No other widget on this page depends on the fill, so reporting the change is all there is to
    // do.
    FraZwrFuellung->OnChange = [this](QObject*) {
        if (!FUpdating && FFeld)
            DoChanged();
    };
    FitOnResize(this);
}

// Loads the gap settings. The fill is handed over by pointer, so a null table must empty the fill
// frame too.
void TFraTabZwischenraeume::SetInfos(TFeldTabelle* Feld)
{
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    if (!FFeld) {
        FraZwrFuellung->SetFillInfo(nullptr, false, nullptr);
        return;
    }
    FIHorzAbstand->SetValue(FFeld->HorzAbstand() / 10.0);
    FIVertAbstand->SetValue(FFeld->VertAbstand() / 10.0);
    CBZwrSpKoepfe->setChecked(FFeld->ZwrSpKoepfe());
    FraZwrFuellung->SetFillInfo(FFeld->ZWrFuellung(), false, nullptr);
}

// ---------------------------------------------------------------- grid lines

TFraTabGitterlinien::TFraTabGitterlinien(QWidget* AOwner) : TTabFrameBasis(AOwner)
{
    resize(ScaleDpi(440), ScaleDpi(300));
    const QString captions[4] = {
        QStringLiteral("Horizontale Außenlinien:"), QStringLiteral("Horizontale Trennlinien:"),
        QStringLiteral("Vertikale Außenlinien:"), QStringLiteral("Vertikale Trennlinien:")};
    // The rows stand 66 units apart, at 6, 72, 138 and 204; the last panel ends at 204 + 22 + 36 =
    // 262, above the check box at 272.
    for (size_t i = 0; i < Linien.size(); ++i) {
        TLinie& l = Linien[i];
        const int32_t y = 6 + int32_t(i) * 66;
        // The handlers keep the index and ask Info for the record when they run, since another
        // table may be bound by then; a stored record pointer would still lead into the old one.
        l.CB = MakeCheck(this, captions[i], 8, y, 240, [this, i](bool On) {
            Info(i)->tliZeige = On;
            Linien[i].Pn->setEnabled(On);
        });
        l.Pn = MakePanel(this, 20, y + 22, 416, 36);
        l.LbDicke = MakeLabel(l.Pn, QStringLiteral("Dicke:"), 0, 10, 40);
        l.FIDicke = MakeInput(l.Pn, 40, 6, 0.1, 2.0, 0.1, 1,
                              [this, i](double V) { Info(i)->tliDicke = FrameMmToTenths(V); });
        l.LbMm = TabUnit(l.Pn, QStringLiteral("mm"), 104, 6);
        l.LbFarbe = MakeLabel(l.Pn, QStringLiteral("Farbe:"), 134, 10, 40);
        l.CBFarbe = MakeColor(l.Pn, 174, 2, [this, i](ARGB C) { Info(i)->tliFarbe = C; });
        l.LbStil = MakeLabel(l.Pn, QStringLiteral("Stil:"), 302, 10, 28);
        l.CBStil = MakeDashList(l.Pn, 330, 6, 84, [this, i](TDashStyle S) { Info(i)->tliStil = S; });
    }
    CBAuchSpKoepfe = MakeCheck(this, QStringLiteral("Spaltenköpfe einschließen"), 8, 272, 300,
                               [this](bool On) { FFeld->SetAuchSpKoepfe(On); });
    FitToWidth(this);
}

// FitToWidth runs before the loop, as it may change the panel width that FitRow takes as the room
// for a row.
void TFraTabGitterlinien::resizeEvent(QResizeEvent* e)
{
    TTabFrameBasis::resizeEvent(e);
    FitToWidth(this);
    // a line's captions whole, the colour box and the style list narrower when the row is short
    for (TLinie& l : Linien)
        FitRow({{l.LbDicke, 0, 10, 40},
                {l.FIDicke, 40, 6, 60},
                {l.LbMm, 104, 10, 40},
                {l.LbFarbe, 134, 10, 40},
                {l.CBFarbe, 174, 2, 120, 80},
                {l.LbStil, 302, 10, 28},
                {l.CBStil, 330, 6, 84, 60}},
               l.Pn->width());
}

// Maps a row number to the line record inside the bound table. The order must agree with the
// captions and with Linien; 3 and any higher index give the inner vertical lines. A table must be
// bound.
TTabLinienInfo* TFraTabGitterlinien::Info(size_t Index) const
{
    switch (Index) {
    case 0:
        return FFeld->HorzAussen();
    case 1:
        return FFeld->HorzTrenn();
    case 2:
        return FFeld->VertAussen();
    default:
        return FFeld->VertTrenn();
    }
}

void TFraTabGitterlinien::SetInfos(TFeldTabelle* Feld)
{
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    if (!FFeld)
        return;
    for (size_t i = 0; i < Linien.size(); ++i) {
        const TTabLinienInfo& info = *Info(i);
        TLinie& l = Linien[i];
        l.CB->setChecked(info.tliZeige);
        // Set here as well as in the check box handler, because Qt sends no toggle signal when the
        // state stays the same.
        l.Pn->setEnabled(info.tliZeige);
        l.FIDicke->SetValue(info.tliDicke / 10.0);
        l.CBFarbe->SetGPColor(info.tliFarbe);
        l.CBStil->SetItemIndex(info.tliStil);
    }
    CBAuchSpKoepfe->setChecked(FFeld->AuchSpKoepfe());
}

// Works from the outside in: first the radio button and the panel beside it, then the content of
// that panel. If the first step does not fit, the content stays as FitToWidth left it.
void TFraObjTabelle::resizeEvent(QResizeEvent* e)
{
    TTabFrameBasis::resizeEvent(e);
    FitToWidth(this);
    // the automatic row height: the radio as wide as its text, minimum and maximum beside it as
    // close together as the room needs
    if (!FitRow({{RBInhHoeheAuto, 10, 22, 100}, {PnInhHoeheAuto, 112, 18, 316, 250}},
                GBZeilenHoehe->width() - ScaleDpi(4)))
        return;
    // Reads the panel width that the fit above has just set, so the two steps cannot change
    // places.
    FitRow({{LbInhHoeheMin, 0, 4, 40},
            {FIInhHoeheMin, 40, 0, 60, 56},
            {LbInhHoeheMinMm, 104, 4, 40},
            {LbInhHoeheMax, 150, 4, 40},
            {FIInhHoeheMax, 190, 0, 60, 56},
            {LbInhHoeheMaxMm, 254, 4, 40}},
           PnInhHoeheAuto->width());
}
