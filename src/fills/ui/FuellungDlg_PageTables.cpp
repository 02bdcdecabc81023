// The tables of the fill editor's pages: one row per control with caption, range, property and scale.
#include "fills/ui/FuellungDlg.h"
#include "foundation/LocaleNumbers.h"
#include "fills/ui/FuellungDlg_Pages.h"

#include "controls/BitmapGrid.h"
#include "controls/ColorCtrls.h"
#include "controls/DrawGrid.h"
#include "controls/MyTabCtrls.h"
#include "fills/BlendFill_DC.h"
#include "fills/PatternFills.h"
#include "fills/PatternFlower.h"
#include "fills/PatternKonfetti.h"
#include "fills/PatternQuadrate.h"
#include "fills/PatternRauten.h"
#include "fills/PatternRays.h"
#include "fills/PatternShapes.h"
#include "fills/PatternTexture.h"
#include "fills/PatternTiles.h"
#include "fills/PatternVichy.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/ExpandBox.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/PatternFillFrm.h"
#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/StringList.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/Colors.h"
#include "graphics/GPColors.h"
#include "graphics/GdiPStuff.h"
#include "graphics/LineStyleBox.h"
#include "graphics/ui/LineStyleBox_Box.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/Canvas.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/GdiPExtShapeForms.h"
#include "shapes/GdiPExtThumbnails.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <cmath>
#include <type_traits>

using namespace FuellungDlgPages;

// ---------------------------------------------------------------- the pages

namespace {

// The captions and help topics of the pattern pages, by TPatternType.
struct TMusterPageInfo
{
    // Passed to B.Sheet as the name of the tab sheet. It points to a string literal, so it stays
    // valid for the whole run of the program.
    const char* Name;
    // Held as UTF-8 bytes and converted with QString::fromUtf8. A Latin-1 conversion would garble
    // captions with umlauts such as "Fäden".
    const char* Caption;
    // Help context handed to B.Sheet. "Kacheln" uses 0 because its six inner sheets bring topics
    // of their own from FuellungDlgTilePages.
    int32_t Help;
};
// The position is the pattern type: BuildPages reads entry T for the sheet it stores in
// FMusterPages[T], so the lines must stay in the order of TPatternType. If PatternTypeCount grows
// without a new line here, the array still compiles, but its last entry is value-initialised and
// its Name and Caption are null pointers.
const std::array<TMusterPageInfo, PatternTypeCount> FuellungDlgMusterPages = {{
    {"TSOhneMuster", "Ohne Muster", HelpCtx::MusterOhne},
    {"TSBlumen", "Blumen", HelpCtx::MusterBlumen},
    {"TSSterne", "Polygone/Sterne", HelpCtx::MusterSterne},
    {"TSKreise", "Kreise", HelpCtx::MusterKreise},
    {"TSStrahlen", "Strahlen", HelpCtx::MusterStrahlen},
    {"TSStreifen", "Streifen", HelpCtx::MusterStreifen},
    {"TSFaeden", "Fäden", HelpCtx::MusterFaeden},
    {"TSKacheln", "Kacheln", 0},
    {"TSVichy", "Vichy-Muster", HelpCtx::MusterVichy},
    {"TSTartan", "Tartan-Muster", HelpCtx::MusterTartan},
    {"TSKonfetti", "Konfetti", HelpCtx::MusterKonfetti},
    {"TSQuadrate", "Quadrate", HelpCtx::MusterQuadrate},
    {"TSShapes", "Shapes", HelpCtx::MusterShapes},
    {"TSRauten", "Rauten", HelpCtx::MusterRauten},
    {"TSWeihnachten", "Weihnachtssterne", HelpCtx::MusterWeihnachtssterne},
    {"TSTexturen", "Bitmaps", HelpCtx::MusterBitmaps},
}};

// BuildPages3 reads entry T for the sheet it stores in FTilePages[T], and the rows of a tile kind
// later ask for their sheet by TPatternTileType. Keep the order of the lines in step with that
// enum, otherwise the rows of one kind land under the caption of another.
const std::array<TMusterPageInfo, 6> FuellungDlgTilePages = {{
    {"TSTileRechteck", "Rechtecke", HelpCtx::KachelRechteck},
    {"TSTileRaute", "Rauten", HelpCtx::KachelRaute},
    {"TSTileSechseck", "Sechsecke", HelpCtx::KachelSechseck},
    {"TSTileAchteck", "Achtecke", HelpCtx::KachelAchteck},
    {"TSTileEllenbogen", "Ellenbogenverband", HelpCtx::KachelEllenbogen},
    {"TSTileParkett", "Parkettverband", HelpCtx::KachelParkett},
}};

// The "Verteilung:" block of a repeating kind.
template <class O> void FuellungDlgRepeat(TFuellungDlgBuilder& B, const QString& Infix, O Obj, bool Short)
{
    // Short affects just this one caption. The shapes and lozenges pass true, the flower, star,
    // circle and Christmas star blocks pass false.
    const QString Abst = Short ? QStringLiteral("Abst.: horz.:") : QStringLiteral("Abstand: horz.:");
    // Builds a control name from prefix, infix and suffix: "FI", "Flower" and "DeltaX" give
    // "FIFlowerDeltaX". The infix is what keeps the names of the blocks apart, so each caller
    // needs one that no other block uses.
    const auto Name = [&](const char* Prefix, const char* Suffix) {
        return (QString::fromLatin1(Prefix) + Infix + QString::fromLatin1(Suffix)).toLatin1();
    };
    // The group becomes the parent of the rows added below, and the function does not switch back.
    // A caller that adds more controls outside the group has to call B.Into first, as the shapes
    // page does.
    B.Group(Name("GB", "Verteilung").constData(), QStringLiteral("Verteilung:"));
    // Kept in named locals because Row gets bare char pointers into them. The arrays have to live
    // at least until the statement that uses the pointer has finished.
    const QByteArray DX = Name("FI", "DeltaX"), DY = Name("FI", "DeltaY"), OX = Name("FI", "OffsetX"),
                     OY = Name("FI", "OffsetY"), ST = Name("CB", "Stagger");
    // Obj is a callable that returns the pattern, not the pattern itself. The member pointers
    // belong to TPatternRepeat, so this block works for any pattern class derived from it. The
    // range also admits negative distances.
    TRow R = Range(Row(rkFloat, DX.constData(), Abst), -100, 100, scMm);
    Prop(R, Obj, &TPatternRepeat::DeltaX, &TPatternRepeat::SetDeltaX);
    B.Add(R);
    R = Range(Row(rkFloat, DY.constData(), QStringLiteral("vert.:")), -100, 100, scMm);
    Prop(R, Obj, &TPatternRepeat::DeltaY, &TPatternRepeat::SetDeltaY);
    B.Add(R);
    R = Range(Row(rkFloat, OX.constData(), QStringLiteral("Offset: horz.:")), -100, 100, scMm);
    Prop(R, Obj, &TPatternRepeat::OffsetX, &TPatternRepeat::SetOffsetX);
    B.Add(R);
    R = Range(Row(rkFloat, OY.constData(), QStringLiteral("vert.:")), -100, 100, scMm);
    Prop(R, Obj, &TPatternRepeat::OffsetY, &TPatternRepeat::SetOffsetY);
    B.Add(R);
    R = Row(rkCheck, ST.constData(), QStringLiteral("Jede 2. Reihe und Spalte versetzt"));
    Prop(R, Obj, &TPatternRepeat::Stagger, &TPatternRepeat::SetStagger);
    B.Add(R);
}

// The program's thumbnails; a set of its own only where the program made none.
const TGPPolygonBitmaps& FuellungDlgThumbnails()
{
    // Tested on each call, so the program's set is used as soon as it exists, even if an earlier
    // call had to fall back on the own one.
    if (ShapeThumbnails)
        return *ShapeThumbnails;
    // Built on the first call that reaches this line and kept until the program ends, so the
    // returned reference stays valid for the draw callback of the form grid.
    static const TGPPolygonBitmaps own;
    return own;
}

// The row stores a function instead of a TLineStyle pointer. It asks the current pattern for its
// line each time, so the row need not be rebuilt when the dialog gets another pattern object.
TRow FuellungDlgLine(const char* Name, const QString& Caption, std::function<TLineStyle*()> Line)
{
    TRow R = Row(rkLine, Name, Caption);
    R.Line = std::move(Line);
    return R;
}

// Multi and Random tell the box whether it offers multicoloured and random fills. The default
// allows both; the inner fill of the rays page switches both off, and the lozenge tiles switch off
// Random.
TRow FuellungDlgBox(const char* Name, const QString& Caption, std::function<TPatternFill*()> Fill, bool Multi = true,
                    bool Random = true)
{
    TRow R = Row(rkBox, Name, Caption);
    R.Fill = std::move(Fill);
    R.MultiColor = Multi;
    R.RandomColors = Random;
    return R;
}

// The extra check box "Jedes Blatt anders" / "Jeder Kreis anders" writing DiffColors.
template <class O> void FuellungDlgDiffColors(TRow& R, O Obj, const QString& Caption)
{
    // Takes the first check box of the fill popup for this option. It assigns SetupPopup and
    // PopupChanged as a whole, so a row can have either this option or one of the blend options
    // below, not both: the later call would replace the earlier.
    R.SetupPopup = [Obj, Caption](TFrmPatternFill* P) {
        P->CheckBox1()->setText(Caption);
        P->CheckBox1()->setChecked(Obj()->DiffColors());
        P->CheckBox1()->setEnabled(true);
        P->CheckBox1()->show();
    };
    // The check box state is written back on each change of the popup, whatever part of the popup
    // was changed.
    R.PopupChanged = [Obj](TFrmPatternFill* P) { Obj()->SetDiffColors(P->CheckBox1()->isChecked()); };
}

// "von innen heraus" and "Reihenfolge drehen" of the shapes, lozenges and star kinds.
void FuellungDlgBlendOptions(TRow& R, std::function<bool&()> Center, std::function<bool&()> Reverse,
                             std::function<TPatternFill*()> Fill)
{
    // The first box makes sense just for a multicoloured fill. The second also needs the first to
    // be set and a fixed colour order: with a multicoloured fill, Center true and RandomColors
    // true it stays disabled, because a random order has nothing to turn round.
    const auto Enable = [Center, Fill](TFrmPatternFill* P) {
        const bool Multi = Fill()->FillType() == pftMultiColor;
        P->CheckBox1()->setEnabled(Multi);
        P->CheckBox2()->setEnabled(Multi && Center() && !Fill()->RandomColors());
    };
    // Enable runs after the texts and checks are set and before the boxes are shown, so the popup
    // appears in its final state. It reads the pattern and not the check boxes, so it does not
    // depend on the state the popup was left in by another row.
    R.SetupPopup = [Center, Reverse, Enable](TFrmPatternFill* P) {
        P->CheckBox1()->setText(QStringLiteral("von innen heraus"));
        P->CheckBox1()->setChecked(Center());
        P->CheckBox2()->setText(QStringLiteral("Reihenfolge drehen"));
        P->CheckBox2()->setChecked(Reverse());
        Enable(P);
        P->CheckBox1()->show();
        P->CheckBox2()->show();
    };
    // The values are stored before Enable is called, because Enable reads Center back from the
    // pattern. In the other order the second box would lag one click behind the first. A disabled
    // second box keeps its tick, and its value is still written.
    R.PopupChanged = [Center, Reverse, Enable](TFrmPatternFill* P) {
        Center() = P->CheckBox1()->isChecked();
        Reverse() = P->CheckBox2()->isChecked();
        Enable(P);
    };
}

// The same for classes with setters.
template <class O> void FuellungDlgBlendSetters(TRow& R, O Obj)
{
    auto Fill = [Obj] { return Obj()->Fill(); };
    // Same rule as in FuellungDlgBlendOptions, but read through the getters of Obj: multicoloured
    // for the first box, and in addition BlendCenter without random colours for the second.
    const auto Enable = [Obj](TFrmPatternFill* P) {
        const bool Multi = Obj()->Fill()->FillType() == pftMultiColor;
        P->CheckBox1()->setEnabled(Multi);
        P->CheckBox2()->setEnabled(Multi && Obj()->BlendCenter() && !Obj()->Fill()->RandomColors());
    };
    // Obj is called inside the lambdas and not here, so the popup always shows the values of the
    // pattern that is current when it opens.
    R.SetupPopup = [Obj, Enable](TFrmPatternFill* P) {
        P->CheckBox1()->setText(QStringLiteral("von innen heraus"));
        P->CheckBox1()->setChecked(Obj()->BlendCenter());
        P->CheckBox2()->setText(QStringLiteral("Reihenfolge drehen"));
        P->CheckBox2()->setChecked(Obj()->BlendReverse());
        Enable(P);
        P->CheckBox1()->show();
        P->CheckBox2()->show();
    };
    // Both setters come before Enable, which reads BlendCenter back from the object to decide on
    // the second box.
    R.PopupChanged = [Obj, Enable](TFrmPatternFill* P) {
        Obj()->SetBlendCenter(P->CheckBox1()->isChecked());
        Obj()->SetBlendReverse(P->CheckBox2()->isChecked());
        Enable(P);
    };
    (void)Fill;
}

} // namespace

void TDlgFuellung::BuildPages()
{
    // One builder is handed through BuildPages, BuildPages2 and BuildPages3. It carries the
    // current page and the current parent widget, so the order of the calls below decides where a
    // control ends up.
    TFuellungDlgBuilder B(*this);
    // The sheets are made for all pattern types first and filled afterwards. The tab order
    // therefore follows TPatternType, whatever order the blocks below are in: the tiles, for
    // example, are filled last of all.
    for (int32_t T = 0; T < PatternTypeCount; ++T) {
        const auto& Info = FuellungDlgMusterPages[size_t(T)];
        FMusterPages[size_t(T)] = B.Sheet(PCMuster, QString::fromUtf8(Info.Caption), Info.Help, Info.Name);
    }
    // Makes the Ready test of a page: true while the dialog holds a pattern object of type T. The
    // lambda captures this and T and looks into FPatterns at the time of the call, because at
    // building time the patterns may not exist yet.
    const auto Tex = [this](TPatternType T) { return [this, T] { return FPatterns[T] != nullptr; }; };

    // Blumen
    {
        // O fetches the pattern on each call. The rows keep a copy of this lambda, so they follow
        // when FPatternFlower returns another object. The other pages use the same scheme.
        auto O = [this] { return FPatternFlower(); };
        // NewPage makes P the page to which the following rows belong, and MusterPage finds the
        // sheet created in the loop above. Rows added before this call would go to the previous
        // page.
        TPage* P = B.NewPage(MusterPage(ptFlower));
        P->Ready = Tex(ptFlower);
        B.Group("GBFlowerInner", QStringLiteral("Innerer Kreis:"));
        // R is reused for the rows of this page. Each assignment from Row or Range replaces the
        // whole object, so settings such as After, Follow or AutoRange do not carry over and have
        // to be given again for each row that needs them.
        TRow R = Range(Row(rkFloat, "FIFlowerRadius", QStringLiteral("Durchmesser:")), 0, 200, scDiameter);
        Prop(R, O, &TPatternFlower::Radius, &TPatternFlower::SetRadius);
        // The lowest petal distance depends on the size of the inner circle: a petal can move
        // inwards by one radius at most, that is to the centre. Radius is in tenths of a
        // millimetre and the input in millimetres, so a Radius of 50 gives a minimum of -5.
        R.After = [this, O] {
            // Looked up by name when it runs, since the distance input is created further down.
            // The null test covers a run before that input exists.
            if (auto* I = Ctrl<TFloatInput>(QStringLiteral("FIFlowerAbstand")))
                I->SetMin(-O()->Radius() / 10);
        };
        B.Add(R);
        B.Add(FuellungDlgBox("EBFlowerCenter", QStringLiteral("Füllung:"), [O] { return O()->CenterFill(); }));
        B.Add(FuellungDlgLine("LSBFlowerCenter", QStringLiteral("Linie:"), [O] { return O()->CenterLine(); }));
        // Leaves the group of the inner circle. Without it the petal group would be nested in it.
        B.Into(P->Content);
        B.Group("GBFlowerPental", QStringLiteral("Blütenblatt:"));
        // The -50 is just the starting value of the lower bound; the After of the diameter row
        // replaces it with the negative radius.
        R = Range(Row(rkFloat, "FIFlowerAbstand", QStringLiteral("Abstand:")), -50, 100, scMm);
        R.AutoRange = true;
        Prop(R, O, &TPatternFlower::Abstand, &TPatternFlower::SetAbstand);
        B.Add(R);
        R = Range(Row(rkFloat, "FIFlowerLaenge", QStringLiteral("Blattlänge:")), 0, 200, scMm);
        Prop(R, O, &TPatternFlower::BlattLaenge, &TPatternFlower::SetBlattLaenge);
        B.Add(R);
        R = Range(Row(rkFloat, "FIFlowerBreite", QStringLiteral("Blattbreite:")), 0, 200, scMm);
        Prop(R, O, &TPatternFlower::BlattBreite, &TPatternFlower::SetBlattBreite);
        B.Add(R);
        R = Range(Row(rkInt, "IIFlowerBlaetter", QStringLiteral("Anzahl Blätter:")), 3, 40, scAsIs, 0);
        Prop(R, O, &TPatternFlower::Blaetter, &TPatternFlower::SetBlaetter);
        B.Add(R);
        R = Range(Row(rkFloat, "FIFlowerWinkel", QStringLiteral("Startwinkel:")), 0, 359, scAsIs);
        Prop(R, O, &TPatternFlower::Angle, &TPatternFlower::SetAngle);
        B.Add(R);
        // The box is built in its own variable because FuellungDlgDiffColors has to add its popup
        // handlers before B.Add takes the row.
        TRow Box = FuellungDlgBox("EBFlowerPental", QStringLiteral("Füllung:"), [O] { return O()->PentalFill(); });
        FuellungDlgDiffColors(Box, O, QStringLiteral("Jedes Blatt anders"));
        B.Add(Box);
        B.Add(FuellungDlgLine("LSBFlowerPental", QStringLiteral("Linie:"), [O] { return O()->PentalLine(); }));
        B.Into(P->Content);
        FuellungDlgRepeat(B, QStringLiteral("Flower"), O, false);
    }
    // Polygone/Sterne
    {
        auto O = [this] { return FPatternStar(); };
        TPage* P = B.NewPage(MusterPage(ptStar));
        P->Ready = Tex(ptStar);
        B.Group("GBStarForm", QStringLiteral("Form:"));
        TRow R = Range(Row(rkInt, "IIStarCorners", QStringLiteral("Ecken:")), 3, 40, scAsIs, 0);
        Prop(R, O, &TPatternStar::Corners, &TPatternStar::SetCorners);
        B.Add(R);
        // The input shows a diameter while the property holds a radius; scDiameter marks that
        // conversion. The bounds are those of the diameter.
        R = Range(Row(rkFloat, "FIStarSize", QStringLiteral("Größe:")), 0, 500, scDiameter);
        Prop(R, O, &TPatternStar::Radius, &TPatternStar::SetRadius);
        B.Add(R);
        R = Range(Row(rkFloat, "FIStarConcav", QStringLiteral("Dellung:")), -100, 100, scAsIs);
        Prop(R, O, &TPatternStar::Concav, &TPatternStar::SetConcav);
        B.Add(R);
        R = Range(Row(rkFloat, "FIStarAngle", QStringLiteral("Drehung:")), 0, 360, scAsIs);
        Prop(R, O, &TPatternStar::Angle, &TPatternStar::SetAngle);
        B.Add(R);
        TRow Box = FuellungDlgBox("EBStarFill", QStringLiteral("Füllung:"), [O] { return O()->Fill(); });
        // Caption of the extra colour in the popup. The handlers below load it from InnerColor and
        // write it back.
        Box.ExtColorText = QStringLiteral("Innere Farbe:");
        // The options build on each other: the second box needs a multicoloured fill and InColors,
        // and the inner colour also needs BlendCenter to be off. With InColors and BlendCenter
        // both set, the box is enabled and the colour panel is not.
        const auto Enable = [O](TFrmPatternFill* Pop) {
            const bool Multi = O()->Fill()->FillType() == pftMultiColor;
            Pop->CheckBox2()->setEnabled(Multi && O()->InColors());
            Pop->ExtColorPanel()->SetEnabled(Multi && O()->InColors() && !O()->BlendCenter());
        };
        // Here the popup's first check box means "innerhalb der Form" and stays enabled for any
        // fill type; "von innen heraus" sits in the second box. On the shapes and lozenges pages
        // that text belongs to the first box, so the handlers cannot be exchanged.
        Box.SetupPopup = [O, Enable](TFrmPatternFill* Pop) {
            Pop->CheckBox1()->setText(QStringLiteral("innerhalb der Form"));
            Pop->CheckBox1()->setChecked(O()->InColors());
            Pop->CheckBox1()->setEnabled(true);
            Pop->CheckBox2()->setText(QStringLiteral("von innen heraus"));
            Pop->CheckBox2()->setChecked(O()->BlendCenter());
            Pop->ExtColorBox()->SetGPColor(O()->InnerColor());
            Enable(Pop);
            Pop->CheckBox1()->show();
            Pop->CheckBox2()->show();
        };
        // The three values go to the pattern before Enable, which decides from the pattern's
        // InColors and BlendCenter what stays accessible.
        Box.PopupChanged = [O, Enable](TFrmPatternFill* Pop) {
            O()->SetInColors(Pop->CheckBox1()->isChecked());
            O()->SetBlendCenter(Pop->CheckBox2()->isChecked());
            O()->SetInnerColor(Pop->ExtColorBox()->GetGPColor());
            Enable(Pop);
        };
        B.Add(Box);
        B.Add(FuellungDlgLine("LSBStarLine", QStringLiteral("Linie:"), [O] { return O()->Line(); }));
        B.Into(P->Content);
        FuellungDlgRepeat(B, QStringLiteral("Star"), O, false);
    }
    // Kreise
    {
        auto O = [this] { return FPatternCircles(); };
        TPage* P = B.NewPage(MusterPage(ptCircles));
        P->Ready = Tex(ptCircles);
        B.Group("GBCirclesInner", QStringLiteral("Innerer Kreis:"));
        TRow R = Range(Row(rkFloat, "FICirclesInnerRadius", QStringLiteral("Durchmesser:")), 0, 200, scDiameter);
        Prop(R, O, &TPatternCircles::InnerRadius, &TPatternCircles::SetInnerRadius);
        // Same coupling as on the flower page: the outer circles may move inwards by one inner
        // radius at most. An InnerRadius of 120 sets the minimum of the distance input to -12.
        R.After = [this, O] {
            if (auto* I = Ctrl<TFloatInput>(QStringLiteral("FICirclesOuterDistance")))
                I->SetMin(-O()->InnerRadius() / 10);
        };
        B.Add(R);
        B.Add(FuellungDlgBox("EBCirclesInner", QStringLiteral("Füllung:"), [O] { return O()->InnerFill(); }));
        B.Add(FuellungDlgLine("LSBCirclesInner", QStringLiteral("Linie:"), [O] { return O()->InnerLine(); }));
        B.Into(P->Content);
        B.Group("GBCirclesOuter", QStringLiteral("Äußere Kreise:"));
        R = Range(Row(rkInt, "IICirclesOuterCircles", QStringLiteral("Anzahl Kreise:")), 3, 40, scAsIs, 0);
        Prop(R, O, &TPatternCircles::OuterCircles, &TPatternCircles::SetOuterCircles);
        B.Add(R);
        R = Range(Row(rkFloat, "FICirclesOuterDistance", QStringLiteral("Abstand:")), -50, 100, scMm);
        R.AutoRange = true;
        Prop(R, O, &TPatternCircles::OuterDistance, &TPatternCircles::SetOuterDistance);
        B.Add(R);
        R = Range(Row(rkFloat, "FICirclesOuterRadius", QStringLiteral("Durchmesser:")), 0, 200, scDiameter);
        Prop(R, O, &TPatternCircles::OuterRadius, &TPatternCircles::SetOuterRadius);
        B.Add(R);
        R = Range(Row(rkFloat, "FICirclesOuterAngle", QStringLiteral("Startwinkel:")), 0, 359, scAsIs);
        Prop(R, O, &TPatternCircles::OuterAngle, &TPatternCircles::SetOuterAngle);
        B.Add(R);
        TRow Box = FuellungDlgBox("EBCirclesOuter", QStringLiteral("Füllung:"), [O] { return O()->OuterFill(); });
        // For the circles DiffColors means a different colour for each outer circle, which is the
        // same property pattern as for the petals, with another caption.
        FuellungDlgDiffColors(Box, O, QStringLiteral("Jeder Kreis anders"));
        B.Add(Box);
        B.Add(FuellungDlgLine("LSBCirclesOuter", QStringLiteral("Linie:"), [O] { return O()->OuterLine(); }));
        B.Into(P->Content);
        FuellungDlgRepeat(B, QStringLiteral("Circles"), O, false);
    }
    // Strahlen
    {
        auto O = [this] { return FPatternRays(); };
        TPage* P = B.NewPage(MusterPage(ptRays));
        P->Ready = Tex(ptRays);
        B.Group("GBRaysCenter", QStringLiteral("Zentrum:"));
        TRow R = Range(Row(rkFloat, "FIRaysCenterH", QStringLiteral("Horiz. Lage: ")), -50, 50, scCentre);
        Prop(R, O, &TPatternRays::CenterH, &TPatternRays::SetCenterH);
        B.Add(R);
        R = Range(Row(rkFloat, "FIRaysCenterV", QStringLiteral("Vert. Lage: ")), -50, 50, scCentre);
        Prop(R, O, &TPatternRays::CenterV, &TPatternRays::SetCenterV);
        B.Add(R);
        // The asterisk in the caption marks the sizes of this page that are relative. They use
        // scPercent instead of scMm, unlike the sizes on the neighbouring pages.
        R = Range(Row(rkFloat, "FIRaysInnerSize", QStringLiteral("Durchmesser*:")), 0, 50, scPercent);
        Prop(R, O, &TPatternRays::InnerSize, &TPatternRays::SetInnerSize);
        B.Add(R);
        // The centre is a single area, so the multicoloured and the random fill are switched off
        // for it. The box for the rays below keeps both.
        B.Add(FuellungDlgBox("EBRaysInnerFill", QStringLiteral("Füllung:"), [O] { return O()->InnerFill(); }, false,
                             false));
        B.Add(FuellungDlgLine("LSBRaysInnerLine", QStringLiteral("Linie:"), [O] { return O()->InnerLine(); }));
        B.Into(P->Content);
        B.Group("GBRaysRays", QStringLiteral("Strahlen:"));
        R = Range(Row(rkInt, "IIRaysRays", QStringLiteral("Anzahl:")), 10, 200, scAsIs, 0);
        Prop(R, O, &TPatternRays::Rays, &TPatternRays::SetRays);
        B.Add(R);
        R = Range(Row(rkFloat, "FIRaysRayStart", QStringLiteral("Abstand*:")), 0, 50, scPercent);
        R.AutoRange = true;
        Prop(R, O, &TPatternRays::RayStart, &TPatternRays::SetRayStart);
        B.Add(R);
        R = Range(Row(rkFloat, "FIRaysRayEnd", QStringLiteral("Länge*:")), 50, 200, scPercent);
        Prop(R, O, &TPatternRays::RayEnd, &TPatternRays::SetRayEnd);
        B.Add(R);
        // Loaded by UpdateRaysWidth: absolute in mm or relative in percent.
        R = Range(Row(rkFloat, "FIRaysRayWidth", QStringLiteral("Breite:")), 1, 100, scAsIs);
        // The same input serves two properties. With RayAsLine set, 3 is read as millimetres and
        // stored as 30 in RayAbsWidth; otherwise 25 is read as percent and stored as 0.25 in
        // RayRelWidth. The row has no Get, because the value shown has to change together with the
        // mode.
        R.Set = [O](double V) {
            if (O()->RayAsLine())
                O()->SetRayAbsWidth(float(V * 10));
            else
                O()->SetRayRelWidth(float(V / 100));
        };
        B.Add(R);
        R = Row(rkCheck, "CBRaysAutoLen", QStringLiteral("Automatisch"));
        Prop(R, O, &TPatternRays::RayAutoLen, &TPatternRays::SetRayAutoLen);
        // With the automatic length the end of the rays is not entered by hand, so its input is
        // disabled. The state is read from the check box and not from the pattern.
        R.After = [this] {
            EnableControl(Control(QStringLiteral("FIRaysRayEnd")),
                              !Ctrl<TMyCheckBox>(QStringLiteral("CBRaysAutoLen"))->isChecked());
        };
        B.Add(R);
        R = Row(rkCheck, "CBRaysPeaked", QStringLiteral("Spitzer Beginn"));
        Prop(R, O, &TPatternRays::RayPeaked, &TPatternRays::SetRayPeaked);
        B.Add(R);
        R = Row(rkCheck, "CBRaysAsLines", QStringLiteral("Linien"));
        Prop(R, O, &TPatternRays::RayAsLine, &TPatternRays::SetRayAsLine);
        // Switching between lines and areas changes the meaning of the width input, so its
        // contents have to be loaded again for the other property.
        R.After = [this] { UpdateRaysWidth(); };
        B.Add(R);
        B.Add(FuellungDlgBox("EBRaysRayFill", QStringLiteral("Füllung:"), [O] { return O()->RayFill(); }));
        B.Add(FuellungDlgLine("LSBRaysRayLine", QStringLiteral("Linie:"), [O] { return O()->RayLine(); }));
        // The width row cannot load itself, so it is filled here, after the other rows of the
        // page.
        P->After = [this] { UpdateRaysWidth(); };
    }
    // Streifen
    {
        auto O = [this] { return FPatternStripes(); };
        TPage* P = B.NewPage(MusterPage(ptStripes));
        P->Ready = Tex(ptStripes);
        TRow R = Range(Row(rkFloat, "FIStripesAngle", QStringLiteral("Drehung:")), -180, 180, scAsIs);
        Prop(R, O, &TPatternStripes::Angle, &TPatternStripes::SetAngle);
        B.Add(R);
        // The three lists run in parallel: the fourth button sets 22.5, shows that number in the
        // locale's format and is called "BtnStripesP22". The fractional captions go through
        // FormatFloatLocale, the whole numbers are literals.
        B.AngleButtons("FIStripesAngle", {90, 67.5, 45, 22.5, 0, -22.5, -45, -67.5},
                       {QStringLiteral("90"), FormatFloatLocale(67.5, 1, false), QStringLiteral("45"),
                        FormatFloatLocale(22.5, 1, false), QStringLiteral("0"), FormatFloatLocale(-22.5, 1, false),
                        QStringLiteral("-45"), FormatFloatLocale(-67.5, 1, false)},
                       {QStringLiteral("BtnStripesP90"), QStringLiteral("BtnStripesP67"), QStringLiteral("BtnStripesP45"),
                        QStringLiteral("BtnStripesP22"), QStringLiteral("BtnStripes0"), QStringLiteral("BtnStripesN22"),
                        QStringLiteral("BtnStripesN45"), QStringLiteral("BtnStripesN67")});
        R = Row(rkPanel, "CPStripesSameSizes", QStringLiteral("Alle Streifen mit ..."));
        Prop(R, O, &TPatternStripes::SameSizes, &TPatternStripes::SetSameSizes);
        // The added row's control is the panel itself. It becomes the parent, so the width input
        // lies inside it and belongs to the check box in the panel's caption.
        B.Into(B.Add(R).Control);
        R = Range(Row(rkFloat, "FIStripesSameSize", QStringLiteral("gleicher Breite:")), 1, 100, scMm);
        Prop(R, O, &TPatternStripes::StripeSize, &TPatternStripes::SetStripeSize);
        B.Add(R);
        // Back to the page, so that the panel for the gaps lies beside the one for the widths and
        // not inside it.
        B.Into(P->Content);
        R = Row(rkPanel, "CPStripesSameGaps", QStringLiteral("Alle Streifen mit ..."));
        Prop(R, O, &TPatternStripes::SameGaps, &TPatternStripes::SetSameGaps);
        B.Into(B.Add(R).Control);
        R = Range(Row(rkFloat, "FIStripesSameGap", QStringLiteral("gleichem Abstand:")), 0, 100, scMm);
        Prop(R, O, &TPatternStripes::StripeGap, &TPatternStripes::SetStripeGap);
        B.Add(R);
        B.Into(P->Content);
        B.ScrollBox("SBStripes", 180);
        auto* Append = B.Widget(new TImgButton(B.Parent()), "BtnStripesAppend", 200, 26);
        Append->SetCaption(QStringLiteral("Weiteren Streifen hinzufügen"));
        QObject::connect(Append, &QPushButton::clicked, this, [this] { BtnStripesAppendClick(); });
        // The frames of the single stripes depend on the pattern, so they are made when the page
        // is loaded and not while it is built.
        P->After = [this] { CreateStripeFrames(); };
    }
    // Fäden
    {
        auto O = [this] { return FPatternThreads(); };
        TPage* P = B.NewPage(MusterPage(ptThreads));
        P->Ready = Tex(ptThreads);
        // The threads are drawn from a generated texture. Rows with Follow set to fuTexture need
        // this step after a change; a plain repaint would show the old texture again.
        P->Texture = [this] { UpdateThreadsTexture(); };
        // Shortens the integer rows of this page, which differ in name, caption, range and
        // property but share the scale, no decimals and fuTexture. The caption is read as UTF-8
        // because of texts such as "max. Fadenlänge:".
        const auto Int = [&](const char* Name, const char* Caption, double Min, double Max, auto Get, auto Set,
                             double Step = 1) {
            TRow R = Range(Row(rkInt, Name, QString::fromUtf8(Caption)), Min, Max, scAsIs, 0, Step);
            Prop(R, O, Get, Set);
            R.Follow = fuTexture;
            return R;
        };
        B.Add(Int("IIThreadsAnzahl", "Anzahl Fäden:", 50, 10000, &TPatternThreads::Anzahl, &TPatternThreads::SetAnzahl,
                  10));
        B.Add(Int("IIThreadsLaenge", "max. Fadenlänge:", 50, 1000, &TPatternThreads::Laenge, &TPatternThreads::SetLaenge));
        B.Add(Int("IIThreadsGroesse", "Mustergröße:", 64, 1024, &TPatternThreads::PatternSize,
                  &TPatternThreads::SetPatternSize));
        TRow R = Int("IIThreadsDrehung", "Drehung:", 0, 360, &TPatternThreads::Drehung, &TPatternThreads::SetDrehung);
        // The helper sets scAsIs, but the angle needs rounding on its way to the integer input, so
        // the scale is replaced before the row is added.
        R.Scale = scRound;
        B.Add(R);
        // The spreading needs threads at least 2 thick and a deviation above 0. A thickness of 1
        // with a deviation of 10 leaves the check box disabled, a thickness of 2 enables it. Both
        // rows the rule depends on get this function as their After.
        const auto Spreizung = [this, O] {
            EnableControl(Control(QStringLiteral("CBThreadsZufall")), O()->Dicke() >= 2 && O()->Abweichung() > 0);
        };
        // B.Add returns the stored row, so After is set on that one. Setting it on the temporary
        // returned by Int after adding would have no effect on the page.
        B.Add(Int("IIThreadsAbweichung", "Abweichung:", 0, 45, &TPatternThreads::Abweichung,
                  &TPatternThreads::SetAbweichung))
            .After = Spreizung;
        R = Row(rkCheck, "CBThreadsQuer", QStringLiteral("Querfäden"));
        Prop(R, O, &TPatternThreads::Quer, &TPatternThreads::SetQuer);
        R.Follow = fuTexture;
        B.Add(R);
        R = Row(rkCheck, "CBThreadsZufall", QStringLiteral("Spreizung"));
        Prop(R, O, &TPatternThreads::Zufall, &TPatternThreads::SetZufall);
        R.Follow = fuTexture;
        B.Add(R);
        // A choice row makes one button per name in the comma-separated list. Names, Items and
        // Values belong together by position: the second button is "RBThreadsGebogen", shows
        // "Gebogene Fäden" and writes 1.
        R = Row(rkChoice, "RBThreadsGerade,RBThreadsGebogen", QString());
        R.Items = {QStringLiteral("Gerade Fäden"), QStringLiteral("Gebogene Fäden")};
        R.Values = {0, 1};
        Prop(R, O, &TPatternThreads::Bezier, &TPatternThreads::SetBezier);
        R.Follow = fuTexture;
        // Exactly one of the two panels is enabled, depending on Bezier. They are looked up by
        // name at the time of the call because they are created after this row.
        R.After = [this, O] {
            EnableControl(Control(QStringLiteral("PnThreadsGerade")), !O()->Bezier());
            EnableControl(Control(QStringLiteral("PnThreadsGebogen")), O()->Bezier());
        };
        B.Add(R);
        // The thickness goes with the straight threads and the rounding with the curved ones. Each
        // gets a panel of its own, so that it can be switched off as a whole by the choice above.
        B.Group("PnThreadsGerade", QString());
        B.Add(Int("IIThreadsDicke", "Fadendicke:", 1, 10, &TPatternThreads::Dicke, &TPatternThreads::SetDicke)).After =
            Spreizung;
        B.Into(P->Content);
        B.Group("PnThreadsGebogen", QString());
        B.Add(Int("IIThreadsRundung", "Rundung:", 0, 360, &TPatternThreads::Rundung, &TPatternThreads::SetRundung));
        B.Into(P->Content);
        auto* Grid = B.Widget(new TDrawGrid(B.Parent()), "DGThreadsColors", 300, 56);
        // Row 0 is fixed and carries the numbers, row 1 the colours. The fixed row is needed
        // because columns are moved by dragging their heading.
        Grid->SetRowCount(2);
        Grid->SetFixedRows(1);
        Grid->SetColMoving(true);
        Grid->SetDefaultColWidth(ScaleDpi(24));
        // Runs for each cell. The header row is finished by the early return, so the selection
        // frame below can appear on a colour cell but not on a number.
        Grid->OnDrawCell = [this](TDrawGrid* G, int32_t ACol, int32_t ARow, const TRect& Rect, TGridDrawState State) {
            QPainter* DC = G->Canvas()->Handle();
            const QRect Q(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
            if (ARow == 0) {
                DC->fillRect(Q, QColor(0xF0, 0xF0, 0xF0));
                // Columns count from 0, the numbers shown to the user from 1: column 0 gets the
                // heading "1.".
                DC->drawText(Q, Qt::AlignCenter, QStringLiteral("%1.").arg(ACol + 1));
                return;
            }
            // The colour is asked from the pattern on each paint and not stored in the grid. After
            // a change it is therefore enough to repaint the viewport. Without a pattern the cell
            // stays empty.
            if (TPatternThreads* T = FPatternThreads()) {
                const ARGB C = T->GetFarbe(ACol);
                DC->fillRect(Q.adjusted(2, 2, -2, -2), QColor::fromRgba(C));
            }
            if (State & gdSelected)
                DC->drawRect(Q.adjusted(0, 0, -1, -1));
        };
        auto* Current = B.Widget(new TPelColorBox(B.Parent()), "CBThreadsCurrentColor", 90, 24);
        // Moving the selection loads the colour box with the colour of the new column, so that a
        // following change applies to what the box shows.
        Grid->OnSelectCell = [this, Current](TDrawGrid*, int32_t ACol, int32_t, bool&) {
            Current->SetGPColor(FPatternThreads()->GetFarbe(ACol));
        };
        // The grid has already moved its column; the pattern's list has to make the same move, or
        // the colours would be drawn in their old order again. The thread texture depends on the
        // list and is rebuilt.
        Grid->OnColumnMoved = [this](TDrawGrid*, int32_t FromIndex, int32_t ToIndex) {
            FPatternThreads()->MoveFarbe(FromIndex, ToIndex);
            UpdateThreadsTexture();
        };
        // The colour dialog without opacity: threads are opaque or, for "Keine Farbe", not drawn.
        Current->OnBtnClick = [](QObject*, TColor& Color, uint8_t&, bool& Changed) {
            Changed = RequestOpaqueColor(Color);
        };
        // FUpdating is true while the dialog loads its controls. Without this test loading a
        // pattern would write the shown colour back and rebuild the texture.
        Current->OnChanged = [this, Grid, Current](QObject*) {
            if (FUpdating || !FPatternThreads())
                return;
            FPatternThreads()->SetFarbe(Grid->Col(), ColorToARGB(Current->InnerColor()));
            Grid->viewport()->update();
            UpdateThreadsTexture();
        };
        // A double click on a swatch opens the same dialog as the button of the colour box. The
        // click has selected the cell before, so the box already holds its colour.
        Grid->OnDblClick = [Current](TDrawGrid*) { Current->BtnClick(); };
        auto* Append = B.Widget(new TImgButton(B.Parent()), "BtnThreadsColorAppend", 90, 26);
        Append->SetCaption(QStringLiteral("Hinzufügen"));
        Append->setToolTip(QStringLiteral("Hinzufügen einer weiteren Farbe"));
        QObject::connect(Append, &QPushButton::clicked, this, [this, Grid, Current] {
            TPatternThreads* T = FPatternThreads();
            TColor Color = clBlack;
            // Without a pattern the dialog is not opened at all, because the first operand ends
            // the test. On Cancel nothing has been changed yet.
            if (!T || !RequestOpaqueColor(Color))
                return;
            T->AddFarbe(ColorToARGB(Color));
            // The column count grows before the selection moves to the new column. With three
            // colours before, the count becomes 4 and column 3 is selected; setting the column
            // first would address one that does not exist yet.
            Grid->SetColCount(T->FarbenAnzahl());
            Grid->SetCol(T->FarbenAnzahl() - 1);
            Current->SetGPColor(T->GetFarbe(Grid->Col()));
            UpdateThreadsColorDelete();
            AdjustThreadsColorRows();
            UpdateThreadsTexture();
        });
        auto* Delete = B.Widget(new TImgButton(B.Parent()), "BtnThreadsColorDelete", 90, 26);
        Delete->SetCaption(QStringLiteral("Entfernen"));
        Delete->setToolTip(QStringLiteral("Entfernt die aktuelle Farbe"));
        QObject::connect(Delete, &QPushButton::clicked, this, [this, Grid, Current] {
            TPatternThreads* T = FPatternThreads();
            // The last colour cannot be deleted. P->After and the colour box rely on this, since
            // they read colour 0 without asking for the count.
            if (T->FarbenAnzahl() <= 1)
                return;
            T->DeleteFarbe(Grid->Col());
            Grid->SetColCount(T->FarbenAnzahl());
            // Keeps the selection inside the shorter list: deleting column 3 of 4 leaves 3 columns
            // and selects column 2. Deleting a column further left keeps the number, which now
            // stands for the next colour.
            Grid->SetCol(std::min(Grid->Col(), T->FarbenAnzahl() - 1));
            Current->SetGPColor(T->GetFarbe(Grid->Col()));
            UpdateThreadsColorDelete();
            AdjustThreadsColorRows();
            UpdateThreadsTexture();
        });
        auto* Renew = B.Widget(new TImgButton(B.Parent()), "BtnThreadsUpdate", 140, 26);
        Renew->SetCaption(QStringLiteral("Muster neu erzeugen"));
        // Rebuilds the texture with unchanged settings.
        QObject::connect(Renew, &QPushButton::clicked, this, [this] { UpdateThreadsTexture(); });
        // Brings the grid, which is not a table row, in line with the loaded pattern. The column
        // count has to be set first, since the selection and the height adjustment depend on it.
        P->After = [this, Grid, Current] {
            Grid->SetColCount(FPatternThreads()->FarbenAnzahl());
            Grid->SetCol(0);
            Current->SetGPColor(FPatternThreads()->GetFarbe(0));
            AdjustThreadsColorRows();
            UpdateThreadsColorDelete();
        };
    }
    // Vichy-Muster
    {
        auto O = [this] { return FPatternVichy(); };
        TPage* P = B.NewPage(MusterPage(ptVichy));
        P->Ready = Tex(ptVichy);
        P->Texture = [this] { UpdateVichyTexture(); };
        // The position in the list is the value of VichyMuster, as no Values are given. A new
        // entry in the middle would shift the meaning of the ones after it.
        TRow R = Row(rkCombo, "CBVichyMuster", QStringLiteral("Musterart:"));
        R.Items = {QStringLiteral("Nur horizontale Streifen"), QStringLiteral("Nur vertikale Streifen"),
                   QStringLiteral("Karos nur mit horizontalen Streifen"),
                   QStringLiteral("Karos nur mit vertikalen Streifen"), QStringLiteral("Karos mit horz. und vert. Streifen")};
        Prop(R, O, &TPatternVichy::VichyMuster, &TPatternVichy::SetVichyMuster);
        R.Follow = fuTexture;
        // The kind decides which stripe directions are used, so the sheets for the horizontal and
        // vertical stripes are adjusted after each change.
        R.After = [this] { UpdateVichyStripePages(); };
        B.Add(R);
        R = Row(rkChoice, "BtnVichySolid,BtnVichyHatch50,BtnVichyDownward,BtnVichyUpward,BtnVichyVert,BtnVichyHorz",
                QStringLiteral("Schraffur:"));
        R.Items = {QStringLiteral("■"), QStringLiteral("50"), QStringLiteral("\\"), QStringLiteral("/"),
                   QStringLiteral("|"), QStringLiteral("-")};
        // Parallel to the six names and captions: the third button, with the backslash, writes 20.
        // The tartan page uses the same numbers in the same order, so a change has to be made in
        // both places.
        R.Values = {53, 12, 20, 21, 26, 27};
        Prop(R, O, &TPatternVichy::HatchStyle, &TPatternVichy::SetHatchStyle);
        R.Follow = fuTexture;
        B.Add(R);
        R = Range(Row(rkFloat, "FIVichyDrehung", QStringLiteral("Drehung:")), -180, 180, scAsIs, 0, 3);
        Prop(R, O, &TPatternVichy::Angle, &TPatternVichy::SetAngle);
        R.Follow = fuTexture;
        B.Add(R);
        B.AngleButtons("FIVichyDrehung", {-90, -45, 0, 45, 90},
                       {QStringLiteral("-90°"), QStringLiteral("-45°"), QStringLiteral("0°"), QStringLiteral("45°"),
                        QStringLiteral("90°")});
        R = Row(rkCheck, "CBVichyOpaque", QStringLiteral("Ohne Transparenz"));
        Prop(R, O, &TPatternVichy::Opaque, &TPatternVichy::SetOpaque);
        R.Follow = fuTexture;
        B.Add(R);
        // Kept as a member, together with its two sheets, because UpdateVichyStripePages and the
        // stripe frames need them after the page has been built.
        PCVichyStripes = B.PageControl("PCVichyStripes", 600, 300);
        TSVichyHStreifen = B.Sheet(PCVichyStripes, QStringLiteral("Horizontale Streifen"), 0, "TSVichyHStreifen");
        TSVichyVStreifen = B.Sheet(PCVichyStripes, QStringLiteral("Vertikale Streifen"), 0, "TSVichyVStreifen");
        // Builds the same controls twice, first for the horizontal and then for the vertical
        // stripes. The names get an H or V at the end, the properties are picked by the if in
        // front of each Prop.
        for (bool H : {true, false}) {
            B.Into(H ? TSVichyHStreifen : TSVichyVStreifen);
            const char* Sfx = H ? "H" : "V";
            // Returns a temporary byte array. The pointer from constData is valid just until the
            // end of the statement, so it must not be kept in a variable across statements.
            const auto N = [Sfx](const char* Base) { return (QByteArray(Base) + Sfx); };
            R = Row(rkPanel, N("CPVichySameSizes").constData(), QStringLiteral("Alle Streifen mit ..."));
            // An if and not a conditional expression per argument, so that getter and setter of
            // one direction stay together in one call.
            if (H)
                Prop(R, O, &TPatternVichy::SameSizesH, &TPatternVichy::SetSameSizesH);
            else
                Prop(R, O, &TPatternVichy::SameSizesV, &TPatternVichy::SetSameSizesV);
            R.Follow = fuTexture;
            QWidget* Panel = B.Add(R).Control;
            // The width input goes into the panel. Before the next panel the parent is set back to
            // the sheet of this direction, not to P->Content, which would put the rest below both
            // sheets.
            B.Into(Panel);
            R = Range(Row(rkFloat, N("FIVichySameSize").constData(), QStringLiteral("gleicher Breite:")), 1, 100, scMm);
            if (H)
                Prop(R, O, &TPatternVichy::StripeSizeH, &TPatternVichy::SetStripeSizeH);
            else
                Prop(R, O, &TPatternVichy::StripeSizeV, &TPatternVichy::SetStripeSizeV);
            R.Follow = fuTexture;
            B.Add(R);
            B.Into(H ? TSVichyHStreifen : TSVichyVStreifen);
            R = Row(rkPanel, N("CPVichySameGaps").constData(), QStringLiteral("Alle Streifen mit ..."));
            if (H)
                Prop(R, O, &TPatternVichy::SameGapsH, &TPatternVichy::SetSameGapsH);
            else
                Prop(R, O, &TPatternVichy::SameGapsV, &TPatternVichy::SetSameGapsV);
            R.Follow = fuTexture;
            B.Into(B.Add(R).Control);
            R = Range(Row(rkFloat, N("FIVichySameGap").constData(), QStringLiteral("gleichem Abstand:")), 0, 100, scMm);
            if (H)
                Prop(R, O, &TPatternVichy::StripeGapH, &TPatternVichy::SetStripeGapH);
            else
                Prop(R, O, &TPatternVichy::StripeGapV, &TPatternVichy::SetStripeGapV);
            R.Follow = fuTexture;
            B.Add(R);
            B.Into(H ? TSVichyHStreifen : TSVichyVStreifen);
            R = Row(rkCheck, N("CBVichyStartGap").constData(), QStringLiteral("Mit Abstand beginnen"));
            if (H)
                Prop(R, O, &TPatternVichy::StartGapH, &TPatternVichy::SetStartGapH);
            else
                Prop(R, O, &TPatternVichy::StartGapV, &TPatternVichy::SetStartGapV);
            R.Follow = fuTexture;
            B.Add(R);
            // The scroll box takes the frames of the single stripes, which CreateVichyFrames makes
            // from the loaded pattern. It has one fixed name per direction.
            B.ScrollBox(H ? "SBVichyStripesH" : "SBVichyStripesV", 100);
            // The two names are not built like the others: the direction stands before "Add" in
            // one and after it in the other. Look them up exactly as written here.
            auto* Add = B.Widget(new TImgButton(B.Parent()), H ? "BtnVichyHAdd" : "BtnVichyAddV", 200, 26);
            Add->SetCaption(QStringLiteral("Weiteren Streifen hinzufügen"));
            // H is captured by value, so each button keeps the direction of its own loop pass.
            QObject::connect(Add, &QPushButton::clicked, this, [this, H] { VichyStripeAppend(H); });
        }
        B.Into(P->Content);
        // The frames are made first, then the sheets are set according to the kind of pattern.
        P->After = [this] {
            CreateVichyFrames();
            UpdateVichyStripePages();
        };
    }
    // Tartan-Muster
    {
        auto O = [this] { return FPatternTartan(); };
        TPage* P = B.NewPage(MusterPage(ptTartan));
        P->Ready = Tex(ptTartan);
        P->Texture = [this] { UpdateTartanTexture(); };
        // The angle ends at 89, unlike the other pages with -180 to 180: a tartan crosses its
        // bands at right angles, so a turn by 90 degrees leads back to the same directions.
        TRow R = Range(Row(rkFloat, "FITartanAngle", QStringLiteral("Drehung:")), 0, 89, scAsIs, 0);
        Prop(R, O, &TPatternTartan::Angle, &TPatternTartan::SetAngle);
        R.Follow = fuTexture;
        B.Add(R);
        B.AngleButtons("FITartanAngle", {0, 45}, {QStringLiteral("0°"), QStringLiteral("45°")});
        R = Row(rkCheck, "CBTartanOpaque", QStringLiteral("Ohne\nTransparenz"));
        Prop(R, O, &TPatternTartan::Opaque, &TPatternTartan::SetOpaque);
        R.Follow = fuTexture;
        B.Add(R);
        R = Row(rkChoice, "BtnTartanSolid,BtnTartanHatch50,BtnTartanDownward,BtnTartanUpward,BtnTartanVert,BtnTartanHorz",
                QStringLiteral("Schraffur:"));
        R.Items = {QStringLiteral("■"), QStringLiteral("50"), QStringLiteral("\\"), QStringLiteral("/"),
                   QStringLiteral("|"), QStringLiteral("-")};
        R.Values = {53, 12, 20, 21, 26, 27};
        Prop(R, O, &TPatternTartan::HatchStyle, &TPatternTartan::SetHatchStyle);
        R.Follow = fuTexture;
        B.Add(R);
        PCTartanBands = B.PageControl("PCTartanBands", 600, 300);
        // The one fixed sheet is for adding a band. The sheets of the existing bands depend on the
        // pattern and come from CreateTartanBands.
        TSTartanBandNew = B.Sheet(PCTartanBands, QStringLiteral("Band hinzufügen"), 0, "TSTartanBandNew");
        // OnChanging runs while the old sheet is still active. It is remembered here because
        // PCTartanBandsChange runs after the switch, when ActivePage already returns the new one.
        PCTartanBands->OnChanging = [this](QObject*, bool&) { FLastTartanSheet = PCTartanBands->ActivePage(); };
        PCTartanBands->OnChange = [this](QObject*) { PCTartanBandsChange(); };
        B.Into(P->Content);
        P->After = [this] { CreateTartanBands(); };
    }
    // Hands over the same builder, so that the remaining pages continue in it.
    BuildPages2(B);
}

namespace {

// A box painted by its owner.
class TFuellungPaintBox : public QWidget
{
public:
    using QWidget::QWidget;
    // May stay empty; paintEvent then leaves the widget with its background. The painter passed in
    // is valid just during the call and must not be kept.
    std::function<void(QPainter& Painter, const QRect& Rect)> OnPaint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Qt allows painting on a widget just within its paint event. The painter therefore lives
        // here on the stack and is ended when the function returns.
        QPainter Painter(this);
        if (OnPaint)
            OnPaint(Painter, rect());
    }
};

// Getter and setter given as lambdas.
template <class G, class S> void FuellungDlgFn(TRow& R, G Get, S Set)
{
    R.Get = [Get] { return double(Get()); };
    R.Set = [Set](double V) { Set(V); };
}

// Copies the list of brightness classes into Qt's type for combo rows. The position of an entry is
// the value that ends up in FarbenZufall, so the order must not be changed here.
QStringList FuellungDlgBrightnessClasses()
{
    TStringList L;
    FillBrightnessClasses(&L);
    QStringList Items;
    for (int32_t I = 0; I < L.Count(); ++I)
        Items << L.Strings(I);
    return Items;
}

// The colour list grid of the confetti and squares pages: one row, one swatch per colour.
TDrawGrid* FuellungDlgColorGrid(TFuellungDlgBuilder& B, const char* Name, std::function<const std::vector<ARGB>*()> List)
{
    auto* Grid = B.Widget(new TDrawGrid(B.Parent()), Name, 300, 44);
    Grid->SetDefaultColWidth(ScaleDpi(24));
    // Lets the user drag cells. The colours are moved by the drag handlers of FuellungDlgColorList
    // and not by the grid.
    Grid->SetDragCells(true);
    Grid->OnDrawCell = [List](TDrawGrid* G, int32_t ACol, int32_t, const TRect& Rect, TGridDrawState State) {
        QPainter* DC = G->Canvas()->Handle();
        const QRect Q(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
        DC->fillRect(Q, QColor(255, 255, 255));
        const std::vector<ARGB>* L = List();
        // A column beyond the end of the list stays white. This happens when the column count and
        // the list differ for a moment, for example before the count is set after a deletion.
        if (L && ACol < int32_t(L->size()))
            DC->fillRect(Q.adjusted(3, 3, -3, -3), QColor::fromRgba((*L)[size_t(ACol)]));
        if (State & gdSelected)
            DC->drawRect(Q.adjusted(0, 0, -1, -1));
    };
    return Grid;
}

// The editable colour list of the confetti and squares pages: the swatch grid, the current colour,
// insert, append and delete; swatches dragged within the grid move their colour. Counted runs
// after the number of colours changed (delete rule, row height).
struct TColorListNames
{
    const char* Grid;
    const char* Current;
    const char* Insert;
    const char* Append;
    const char* Delete;
};

// Works for any pattern class with FarbenListe, Faerben, FarbenZufall, SetFarbeAt and the Farbe
// functions to add, insert, move and delete; the confetti and squares pages use it. The grid and
// the colour box are returned because the page's After has to fill them.
template <class O>
std::pair<TDrawGrid*, TPelColorBox*> FuellungDlgColorList(TFuellungDlgBuilder& B, TDlgFuellung* D,
                                                          const TColorListNames& Names, O Obj,
                                                          std::function<void()> Counted)
{
    TDrawGrid* Grid = FuellungDlgColorGrid(B, Names.Grid, [Obj] { return Obj() ? &Obj()->FarbenListe() : nullptr; });
    // The current colour and the list buttons side by side under the grid.
    auto* Line = new QWidget(B.Parent());
    auto* LineLayout = new QHBoxLayout(Line);
    LineLayout->setContentsMargins(0, 0, 0, 0);
    B.Widget(Line, (QByteArray(Names.Grid) + "Buttons").constData(), 0, 0);
    // Registers the control under its name through B.Known and puts it into the line's layout.
    // B.Widget would place it in the page on its own instead.
    const auto InLine = [&](auto* W, const char* Name, int32_t Width) {
        B.Known(W, Name)->setMinimumSize(ScaleDpi(Width), ScaleDpi(24));
        LineLayout->addWidget(W);
        return W;
    };
    auto* Current = InLine(new TPelColorBox(Line), Names.Current, 90);
    Current->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    // The common end of each change to the list. Faerben hands the colours out to the pieces of
    // the pattern again, so it has to run before the preview is invalidated; otherwise the preview
    // would still show the old colours.
    const auto Recolour = [D, Obj, Grid] {
        Obj()->Faerben();
        Grid->viewport()->update();
        D->InvalidatePreview();
    };
    // Loads the colour box from the selected column. The size test is needed because the selection
    // can move while the column count and the list do not match yet.
    Grid->OnSelectCell = [Obj, Current](TDrawGrid*, int32_t ACol, int32_t, bool&) {
        if (Obj() && ACol < int32_t(Obj()->FarbenListe().size()))
            Current->SetGPColor(Obj()->FarbenListe()[size_t(ACol)]);
    };
    Grid->OnDblClick = [Current](TDrawGrid*) { Current->BtnClick(); };
    Current->OnChanged = [D, Obj, Grid, Current, Recolour](QObject*) {
        // Changes made while the dialog loads its controls are ignored; they would recolour the
        // pattern just by opening the page.
        if (D->FUpdating || !Obj())
            return;
        Obj()->SetFarbeAt(Grid->Col(), Current->GetGPColor());
        Recolour();
    };
    Grid->OnDragOver = [](TDrawGrid* G, QObject* Source, int32_t X, int32_t Y, bool& Accept) {
        // Starts at -1 so that a position outside the cells is recognised. A drop is accepted just
        // from the same grid and above a column.
        int32_t C = -1, R = -1;
        G->MouseToCell(X, Y, C, R);
        Accept = Source == G && C >= 0;
    };
    Grid->OnDragDrop = [Obj, Recolour](TDrawGrid* G, QObject*, int32_t X, int32_t Y) {
        int32_t C = -1, R = -1;
        G->MouseToCell(X, Y, C, R);
        if (C < 0 || !Obj())
            return;
        // The source is the selected column, because a drag starts with a click on the cell. The
        // selection then follows the colour to its new place: dragging column 0 to column 2 leaves
        // column 2 selected.
        Obj()->FarbeMove(G->Col(), C);
        G->SetCol(C);
        Recolour();
    };
    // A new colour, starting from a random one of the chosen brightness; false on Cancel.
    const auto NewColor = [Obj](ARGB& Color) {
        TColor C = RandomColor(Obj()->FarbenZufall(), false);
        uint8_t A = 255;
        if (!RequestColor(C, A))
            return false;
        Color = ColorRefToARGB(A, C);
        return true;
    };
    // Has to be called after the colour is in the list, with its position in At. The column count
    // is set first so that At exists as a column, then the selection and the colour box follow,
    // and the preview comes last.
    const auto Added = [Obj, Grid, Current, Counted, Recolour](int32_t At) {
        Grid->SetColCount(int32_t(Obj()->FarbenListe().size()));
        Grid->SetCol(At);
        Current->SetGPColor(Obj()->FarbenListe()[size_t(At)]);
        Counted();
        Recolour();
    };
    auto* Insert = InLine(new TImgButton(Line), Names.Insert, 80);
    Insert->SetCaption(QStringLiteral("Einfügen"));
    Insert->setToolTip(QStringLiteral("Einfügen einer weiteren Farbe\nan die aktuell ausgewählte Stelle"));
    QObject::connect(Insert, &QPushButton::clicked, Insert, [Obj, Grid, NewColor, Added] {
        ARGB Color = 0;
        if (!Obj() || !NewColor(Color))
            return;
        // Without a selected column Col can be negative; the colour then goes to the front. With
        // column 2 selected the new colour becomes number 2 and the old one moves to 3.
        const int32_t At = std::max(0, Grid->Col());
        Obj()->FarbeInsert(Color, At);
        Added(At);
    });
    auto* Append = InLine(new TImgButton(Line), Names.Append, 80);
    Append->SetCaption(QStringLiteral("Hinzufügen"));
    Append->setToolTip(QStringLiteral("Hinzufügen einer weiteren Farbe"));
    QObject::connect(Append, &QPushButton::clicked, Append, [Obj, NewColor, Added] {
        ARGB Color = 0;
        if (!Obj() || !NewColor(Color))
            return;
        Obj()->FarbeAdd(Color);
        // The new colour is the last one, so its position is the new size minus 1.
        Added(int32_t(Obj()->FarbenListe().size()) - 1);
    });
    auto* Delete = InLine(new TImgButton(Line), Names.Delete, 80);
    Delete->SetCaption(QStringLiteral("Entfernen"));
    Delete->setToolTip(QStringLiteral("Entfernt die aktuelle Farbe"));
    QObject::connect(Delete, &QPushButton::clicked, Delete, [Obj, Grid, Current, Counted, Recolour] {
        // At least one colour stays in the list. The After functions of both pages rely on it, as
        // they call front() on the list without a test.
        if (!Obj() || Obj()->FarbenListe().size() <= 1)
            return;
        // The deletion uses the column selected before; only then is the count reduced and the
        // selection limited. Deleting column 4 of 5 gives N = 4 and selects column 3.
        Obj()->FarbeDelete(Grid->Col());
        const int32_t N = int32_t(Obj()->FarbenListe().size());
        Grid->SetColCount(N);
        Grid->SetCol(std::min(Grid->Col(), N - 1));
        Current->SetGPColor(Obj()->FarbenListe()[size_t(Grid->Col())]);
        Counted();
        Recolour();
    });
    LineLayout->addStretch();
    return {Grid, Current};
}

} // namespace

void TDlgFuellung::BuildPages2(TFuellungDlgBuilder& B)
{
    // The colour button of the colour boxes: the colour dialog with opacity.
    const auto CBColorBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    const auto Ready = [this](TPatternType T) { return [this, T] { return FPatterns[T] != nullptr; }; };
    // Konfetti
    {
        auto O = [this] { return FPatternKonfetti(); };
        TPage* P = B.NewPage(MusterPage(ptKonfetti));
        P->Ready = Ready(ptKonfetti);
        TRow R = Range(Row(rkInt, "IIKonfMenge", QStringLiteral("Menge:")), 10, 1000000, scAsIs, 0, 100);
        Prop(R, O, &TPatternKonfetti::BlaettchenMenge, &TPatternKonfetti::SetBlaettchenMenge);
        // OnWrite redoes the part of the layout the value belongs to. Amount, distribution and
        // inversion move the pieces (Verteilen), the size limits give new sizes (NeueGroessen),
        // the colour settings new colours (Faerben). Each step is separate, so a new colour does
        // not move the pieces.
        R.OnWrite = [O] { O()->Verteilen(); };
        B.Add(R);
        R = Row(rkCombo, "CBKonfVerteilung", QStringLiteral("Verteilung:"));
        Prop(R, O, &TPatternKonfetti::VerteilMuster, &TPatternKonfetti::SetVerteilMuster);
        R.OnWrite = [O] { O()->Verteilen(); };
        B.Add(R);
        R = Row(rkCheck, "CBKonfInvertieren", QStringLiteral("Invertieren"));
        Prop(R, O, &TPatternKonfetti::VerteilInverse, &TPatternKonfetti::SetVerteilInverse);
        R.OnWrite = [O] { O()->Verteilen(); };
        B.Add(R);
        // No OnWrite here: the setting leaves the places of the pieces alone and just affects how
        // they are drawn.
        R = Row(rkCheck, "CBKonfVollstaendig", QStringLiteral("Vollständige Konfetti"));
        Prop(R, O, &TPatternKonfetti::Vollstaendig, &TPatternKonfetti::SetVollstaendig);
        B.Add(R);
        auto* Neu = B.Widget(new TImgButton(B.Parent()), "BtnKonfVerteilen", 120, 26);
        Neu->SetCaption(QStringLiteral("Neu verteilen"));
        QObject::connect(Neu, &QPushButton::clicked, this, [this, O] {
            O()->Verteilen();
            InvalidatePreview();
        });
        // The two size inputs bound each other; neither moves an existing value.
        const auto Groessen = [this, O] {
            auto* Min = Ctrl<TFloatInput>(QStringLiteral("FIKonfMinGroesse"));
            auto* Max = Ctrl<TFloatInput>(QStringLiteral("FIKonfMaxGroesse"));
            // Both rows use this function, and the first is added before the second input exists;
            // the test covers that time.
            if (Min && Max) {
                Max->SetMin(O()->MinGroesse() / 10);
                Min->SetMax(O()->MaxGroesse() / 10);
            }
            EnableControl(Control(QStringLiteral("BtnKonfGroessen")), O()->MinGroesse() != O()->MaxGroesse());
        };
        R = Range(Row(rkFloat, "FIKonfMinGroesse", QStringLiteral("Größen: Mind.:")), 0.5, 10, scMm, 2);
        Prop(R, O, &TPatternKonfetti::MinGroesse, &TPatternKonfetti::SetMinGroesse);
        R.After = Groessen;
        R.OnWrite = [O] { O()->NeueGroessen(); };
        B.Add(R);
        R = Range(Row(rkFloat, "FIKonfMaxGroesse", QStringLiteral("Max.:")), 0.5, 10, scMm, 2);
        Prop(R, O, &TPatternKonfetti::MaxGroesse, &TPatternKonfetti::SetMaxGroesse);
        R.After = Groessen;
        R.OnWrite = [O] { O()->NeueGroessen(); };
        B.Add(R);
        auto* Sizes = B.Widget(new TImgButton(B.Parent()), "BtnKonfGroessen", 120, 26);
        Sizes->SetCaption(QStringLiteral("Größen ändern"));
        QObject::connect(Sizes, &QPushButton::clicked, this, [this, O] {
            O()->NeueGroessen();
            InvalidatePreview();
        });
        R = Row(rkChoice, "RBKonfEinfarbig,RBKonfMehrfarbig,RBKonfZufaellig", QString());
        R.Items = {QStringLiteral("Einfarbig:"), QStringLiteral("Mehrfarbig:"), QStringLiteral("Zufällig:")};
        // Parallel to names and captions. The enum constants are written out, so the order of the
        // buttons does not depend on the order of the enum.
        R.Values = {pkfEinfarbig, pkfAuswahl, pkfZufaellig};
        Prop(R, O, &TPatternKonfetti::Farben, &TPatternKonfetti::SetFarben);
        R.After = [this] { UpdateKonfFarbenPanels(); };
        R.OnWrite = [O] { O()->Faerben(); };
        B.Add(R);
        // Remembers the parent of the three colour panels, so that B.Into can return to it after
        // each one and they do not end up nested.
        QWidget* Sheet = B.Parent();
        B.Group("PnKonfEinfarbig", QString());
        R = Row(rkColor, "CBEinfarbig", QStringLiteral("Farbe:"));
        Prop(R, O, &TPatternKonfetti::FarbeFest, &TPatternKonfetti::SetFarbeFest);
        R.OnWrite = [O] { O()->Faerben(); };
        B.Add(R);
        B.Into(Sheet);
        B.Group("PnKonfMehrfarbig", QString());
        // Counted gets two steps here: UpdateKonfFarbeDelete for the rule that one colour must
        // stay, and AdjustKonfFarbenRow for the height of the grid.
        const auto List = FuellungDlgColorList(
            B, this, {"DGKonfFarben", "CBKonfMFFarbe", "BtnMULColorInsert", "BtnMULColorAppend", "BtnKonfFarbeDelete"}, O,
            [this] {
                UpdateKonfFarbeDelete();
                AdjustKonfFarbenRow();
            });
        TDrawGrid* Grid = List.first;
        TPelColorBox* Current = List.second;
        B.Into(Sheet);
        B.Group("PnKonfZufaellig", QString());
        R = Row(rkCombo, "CBKonfZufaellig", QStringLiteral("Helligkeit:"));
        R.Items = FuellungDlgBrightnessClasses();
        Prop(R, O, &TPatternKonfetti::FarbenZufall, &TPatternKonfetti::SetFarbenZufall);
        R.OnWrite = [O] { O()->Faerben(); };
        B.Add(R);
        R = Row(rkCheck, "CBKonfGraustufen", QStringLiteral("Graustufen"));
        Prop(R, O, &TPatternKonfetti::FarbenGrau, &TPatternKonfetti::SetFarbenGrau);
        R.OnWrite = [O] { O()->Faerben(); };
        B.Add(R);
        B.Into(Sheet);
        auto* Farben = B.Widget(new TImgButton(B.Parent()), "BtnKonfFarben", 120, 26);
        Farben->SetCaption(QStringLiteral("Farben ändern"));
        QObject::connect(Farben, &QPushButton::clicked, this, [this, O] {
            O()->Faerben();
            InvalidatePreview();
        });
        // The colour list has no table row and is filled here after the others. The column count
        // comes before the selection; front() needs a list that is not empty.
        P->After = [this, O, Grid, Current] {
            Grid->SetColCount(int32_t(O()->FarbenListe().size()));
            Grid->SetCol(0);
            Current->SetGPColor(O()->FarbenListe().front());
            AdjustKonfFarbenRow();
            UpdateKonfFarbenPanels();
        };
    }
    // Quadrate
    {
        auto O = [this] { return FPatternQuadrate(); };
        TPage* P = B.NewPage(MusterPage(ptQuadrate));
        P->Ready = Ready(ptQuadrate);
        TRow R = Range(Row(rkFloat, "FIQuadGroesse", QStringLiteral("Größe:")), 1, 50, scMm);
        Prop(R, O, &TPatternQuadrate::Groesse, &TPatternQuadrate::SetGroesse);
        B.Add(R);
        R = Range(Row(rkFloat, "FIQuadZwischen", QStringLiteral("Zwischenraum:")), 0, 50, scMm);
        Prop(R, O, &TPatternQuadrate::Zwischenraum, &TPatternQuadrate::SetZwischenraum);
        B.Add(R);
        R = Range(Row(rkInt, "IIQuadSpalten", QStringLiteral("Spalten:")), 2, 500, scAsIs, 0);
        Prop(R, O, &TPatternQuadrate::Spalten, &TPatternQuadrate::SetSpalten);
        B.Add(R);
        R = Range(Row(rkInt, "IIQuadReihen", QStringLiteral("Reihen:")), 2, 500, scAsIs, 0);
        Prop(R, O, &TPatternQuadrate::Reihen, &TPatternQuadrate::SetReihen);
        B.Add(R);
        // The position in the list is the value of HAlign. UpdateQuadHAbstand follows a change,
        // because the distance from the edge depends on the alignment.
        R = Row(rkCombo, "CBQuadHAusrichtung", QStringLiteral("Horz. Ausrichtung:"));
        R.Items = {QStringLiteral("am linken Rand"), QStringLiteral("zentriert"), QStringLiteral("am rechten Rand")};
        Prop(R, O, &TPatternQuadrate::HAlign, &TPatternQuadrate::SetHAlign);
        R.After = [this] { UpdateQuadHAbstand(); };
        B.Add(R);
        R = Range(Row(rkFloat, "FIQuadHAbstand", QStringLiteral("Abstand vom Rand:")), 0, 50, scMm);
        Prop(R, O, &TPatternQuadrate::HAbstand, &TPatternQuadrate::SetHAbstand);
        B.Add(R);
        R = Row(rkCombo, "CBQuadVAusrichtung", QStringLiteral("Vert. Ausrichtung: "));
        R.Items = {QStringLiteral("am oberen Rand"), QStringLiteral("zentriert"), QStringLiteral("am unteren Rand")};
        Prop(R, O, &TPatternQuadrate::VAlign, &TPatternQuadrate::SetVAlign);
        R.After = [this] { UpdateQuadVAbstand(); };
        B.Add(R);
        R = Range(Row(rkFloat, "FIQuadVAbstand", QStringLiteral("Abstand vom Rand:")), 0, 50, scMm);
        Prop(R, O, &TPatternQuadrate::VAbstand, &TPatternQuadrate::SetVAbstand);
        B.Add(R);
        // The input is an integer one, so the angle is passed through scRound. Both signs are
        // allowed, which gives turns in either direction.
        R = Range(Row(rkInt, "IIQuadDrehung", QStringLiteral("Drehung: Max.:")), -360, 360, scRound, 0);
        Prop(R, O, &TPatternQuadrate::Drehung, &TPatternQuadrate::SetDrehung);
        B.Add(R);
        R = Row(rkCombo, "CBQuadDrehVerlauf", QStringLiteral("Drehmuster:"));
        Prop(R, O, &TPatternQuadrate::DrehVerlauf, &TPatternQuadrate::SetDrehVerlauf);
        B.Add(R);
        R = Row(rkCheck, "CBQuadDrehInverse", QStringLiteral("Invertieren"));
        Prop(R, O, &TPatternQuadrate::DrehInverse, &TPatternQuadrate::SetDrehInverse);
        B.Add(R);
        R = Row(rkCheck, "CBQuadDrehZufall", QStringLiteral("Zufällig"));
        Prop(R, O, &TPatternQuadrate::DrehZufall, &TPatternQuadrate::SetDrehZufall);
        // Turning anew gives another result just for random angles, so the button is enabled with
        // DrehZufall alone.
        R.After = [this, O] { EnableControl(Control(QStringLiteral("BtnQuadDrehen")), O()->DrehZufall()); };
        B.Add(R);
        // A button of this page that runs Action on the pattern and repaints.
        const auto Button = [&](const char* Name, const QString& Caption, void (TPatternQuadrate::*Action)()) {
            auto* Btn = B.Widget(new TImgButton(B.Parent()), Name, 90, 26);
            Btn->SetCaption(Caption);
            QObject::connect(Btn, &QPushButton::clicked, this, [this, O, Action] {
                (O()->*Action)();
                InvalidatePreview();
            });
        };
        Button("BtnQuadDrehen", QStringLiteral("drehen"), &TPatternQuadrate::Drehen);
        // The sheets stand for the colour modes: the active one decides what Farben is set to, and
        // P->After picks the sheet from Farben.
        PCQuadFarben = B.PageControl("PCQuadFarben", 420, 160);
        TMyTabSheet* Ein = B.Sheet(PCQuadFarben, QStringLiteral("Einfarbig"), 0, "TSQuadEinfarbig");
        TMyTabSheet* Mehr = B.Sheet(PCQuadFarben, QStringLiteral("Mehrfarbig"), 0, "TSQuadMehrfarbig");
        TMyTabSheet* Zuf = B.Sheet(PCQuadFarben, QStringLiteral("Zufällige Farben"), 0, "TSQuadZufaellig");
        TMyTabSheet* Verl = B.Sheet(PCQuadFarben, QStringLiteral("Farbverlauf"), 0, "TSQuadVerlauf");
        B.Into(Ein);
        R = Row(rkColor, "CBQuadFarbe", QStringLiteral("Farbe:"));
        Prop(R, O, &TPatternQuadrate::Farbe1, &TPatternQuadrate::SetFarbe1);
        B.Add(R);
        B.Into(Mehr);
        // The button stands above the list and hands the chosen colours out anew. The random sheet
        // has a button of its own for the same function.
        Button("BtnQuadMFFaerben", QStringLiteral("ändern"), &TPatternQuadrate::Faerben);
        const auto List = FuellungDlgColorList(
            B, this, {"DGQuadFarben", "CBQuadMFFarbe", "BtnQuadMFInsert", "BtnQuadMFAppend", "BtnQuadMFDelete"}, O,
            [this] {
                UpdateQuadMFDelete();
                AdjustQuadFarbenRow();
            });
        TDrawGrid* Grid = List.first;
        TPelColorBox* Current = List.second;
        B.Into(Zuf);
        R = Row(rkCombo, "CBQuadZFFarben", QStringLiteral("Helligkeit:"));
        R.Items = FuellungDlgBrightnessClasses();
        Prop(R, O, &TPatternQuadrate::FarbenZufall, &TPatternQuadrate::SetFarbenZufall);
        B.Add(R);
        R = Row(rkCheck, "CBQuadZFGraustufen", QStringLiteral("Graustufen erlauben"));
        Prop(R, O, &TPatternQuadrate::FarbenGrau, &TPatternQuadrate::SetFarbenGrau);
        B.Add(R);
        Button("BtnQuadZFFaerben", QStringLiteral("Farben ändern"), &TPatternQuadrate::Faerben);
        B.Into(Verl);
        auto* Blend = B.Widget(new TColorBlend(B.Parent()), "CBQuadFarbVerlauf", 241, 34);
        Blend->SetBtnWidths(48);
        Blend->OnColorBox1Click = CBColorBtnClick;
        Blend->OnColorBox2Click = CBColorBtnClick;
        // Joins the first colour and its alpha to one ARGB value. It is a lambda of its own
        // because both the gradient control and the change of the sheet have to write it.
        const auto BlendFirst = [Blend] { return ColorRefToARGB(Blend->Alpha1(), Blend->Color1()); };
        Blend->OnChange = [this, O, Blend, BlendFirst](QObject*) {
            if (FUpdating || !O())
                return;
            O()->SetFarbe1(BlendFirst());
            O()->SetFarbe2(ColorRefToARGB(Blend->Alpha2(), Blend->Color2()));
            O()->SetFarbVerlauf(Blend->BlendFill());
            InvalidatePreview();
        };
        R = Row(rkCheck, "CBQuadJeQuadrat", QStringLiteral("je Quadrat"));
        // The gradient has two modes: one over the whole area and one per square. The check box
        // turns them into one flag; writing 1 sets pqfVerlaufQ, writing 0 pqfVerlaufF. Any other
        // mode reads as unchecked.
        R.Get = [O] { return O()->Farben() == pqfVerlaufQ ? 1.0 : 0.0; };
        R.Set = [O](double V) { O()->SetFarben(V != 0 ? pqfVerlaufQ : pqfVerlaufF); };
        B.Add(R);
        B.Into(P->Content);
        // Farbe1 is shared by the one-colour and the gradient sheet: each writes its own back.
        PCQuadFarben->OnChange = [this, O, Ein, Mehr, Zuf, BlendFirst](QObject*) {
            // P->After selects a sheet while the pattern is loaded. Without this test that switch
            // would be taken for a choice of the user and write the old contents of the controls
            // into the pattern.
            if (FUpdating || !O())
                return;
            TMyTabSheet* Page = PCQuadFarben->ActivePage();
            if (Page == Ein) {
                O()->SetFarbe1(Ctrl<TPelColorBox>(QStringLiteral("CBQuadFarbe"))->GetGPColor());
                O()->SetFarben(pqfEinfarbig);
            } else if (Page == Mehr) {
                O()->SetFarben(pqfAuswahl);
            } else if (Page == Zuf) {
                O()->SetFarben(pqfZufaellig);
            } else {
                O()->SetFarbe1(BlendFirst());
                // The last branch is the gradient sheet. It takes the mode from the check box and
                // not from the pattern, because Farben still holds the mode of the sheet just
                // left.
                O()->SetFarben(Ctrl<TMyCheckBox>(QStringLiteral("CBQuadJeQuadrat"))->isChecked() ? pqfVerlaufQ
                                                                                                : pqfVerlaufF);
            }
            InvalidatePreview();
        };
        P->After = [this, O, Grid, Current, Blend, Ein, Mehr, Zuf, Verl] {
            // Indexed by the value of Farben: entries 3 and 4, the two gradient modes, both lead
            // to the gradient sheet. The order has to match the enum.
            const std::array<TMyTabSheet*, 5> Sheets = {Ein, Mehr, Zuf, Verl, Verl};
            PCQuadFarben->SetActivePage(Sheets[size_t(O()->Farben())]);
            Grid->SetColCount(int32_t(O()->FarbenListe().size()));
            Grid->SetCol(0);
            Current->SetGPColor(O()->FarbenListe().front());
            AdjustQuadFarbenRow();
            // Colour and alpha are set apart because the gradient control keeps them apart.
            // BlendFirst puts them together again in the opposite direction.
            Blend->SetColor1(ARGBToColor(O()->Farbe1()));
            Blend->SetAlpha1(GetAlpha(O()->Farbe1()));
            Blend->SetColor2(ARGBToColor(O()->Farbe2()));
            Blend->SetAlpha2(GetAlpha(O()->Farbe2()));
            Blend->SetBlendFill(O()->FarbVerlauf());
            UpdateQuadHAbstand();
            UpdateQuadVAbstand();
            UpdateQuadMFDelete();
        };
    }
    // Shapes
    {
        auto O = [this] { return FPatternShapes(); };
        TPage* P = B.NewPage(MusterPage(ptShapes));
        P->Ready = Ready(ptShapes);
        // While "=" is down the other side input and property follow the changed one.
        const auto Couple = [this, O](const char* Other, bool Width) {
            return [this, O, Other, Width] {
                if (!O()->Square())
                    return;
                const float V = Width ? O()->Width() : O()->Height();
                // The input works in millimetres, the property in tenths of them, hence the
                // division. The property itself is set below without it.
                if (auto* I = Ctrl<TFloatInput>(QString::fromLatin1(Other)))
                    I->SetValue(V / 10);
                Width ? O()->SetHeight(V) : O()->SetWidth(V);
            };
        };
        TRow R = Range(Row(rkFloat, "FIShapeWidth", QStringLiteral("Breite:")), 2, 200, scMm);
        Prop(R, O, &TPatternShapes::Width, &TPatternShapes::SetWidth);
        R.OnWrite = Couple("FIShapeHeight", true);
        B.Add(R);
        R = Range(Row(rkFloat, "FIShapeHeight", QStringLiteral("Höhe:")), 2, 200, scMm);
        Prop(R, O, &TPatternShapes::Height, &TPatternShapes::SetHeight);
        R.OnWrite = Couple("FIShapeWidth", false);
        B.Add(R);
        auto* Square = B.Widget(new TImgSpeedBtn(B.Parent()), "BtnShapeSquare", 30, 24);
        Square->SetCaption(QStringLiteral("="));
        // A group of its own with AllowAllUp makes the speed button a switch that can also be
        // released. In a group without it the button would stay down after the first click.
        Square->SetGroupIndex(1);
        Square->SetAllowAllUp(true);
        // Read after the click, when the button's state has changed.
        Square->OnClick = [this, O, Square, Width = Couple("FIShapeHeight", true)](QObject*) {
            if (FUpdating || !O())
                return;
            O()->SetSquare(Square->Down());
            Width();
            InvalidatePreview();
        };
        R = Range(Row(rkFloat, "FIShapeAngle", QStringLiteral("Drehung:")), -180, 180, scAsIs);
        Prop(R, O, &TPatternShapes::Angle, &TPatternShapes::SetAngle);
        B.Add(R);
        auto* Forms = B.Widget(new TBitmapGrid(B.Parent()), "BGShapeForm", 360, 130);
        Forms->SetDefaultColWidth(ScaleDpi(40));
        Forms->SetDefaultRowHeight(ScaleDpi(40));
        // As many columns as fit into the grid's width, at least one. At a scale of 1 this is 360
        // / 40 = 9. Width and column are scaled one by one, so rounding can change the result by a
        // column at other resolutions.
        Forms->SetColCount(std::max(1, ScaleDpi(360) / ScaleDpi(40)));
        // The cells hold the numbers of the forms as their values. They come from the thumbnails,
        // so the grid shows the same set of forms that DrawClipForm can draw.
        FuellungDlgThumbnails().FillClipForms([Forms](const TIntegerDynArray& Values) { Forms->Fill(Values); });
        Forms->OnDrawCell = [](TBitmapGrid* G, int32_t, int32_t, intptr_t Value, const TRect& Rect, TGridDrawState) {
            FuellungDlgThumbnails().DrawClipForm(G->Canvas(), Rect, int32_t(Value));
        };
        Forms->OnSelectCell = [this, O](TBitmapGrid*, int32_t, int32_t, intptr_t Value) {
            if (FUpdating || !O())
                return;
            // The cell value is narrowed to 16 bits before it becomes a TGPExtShapeForm. P->After
            // goes the other way and selects the cell by the form's number.
            O()->SetShapeForm(TGPExtShapeForm(uint16_t(Value)));
            InvalidatePreview();
        };
        TRow Box = FuellungDlgBox("EBShapeFill", QStringLiteral("Füllung:"), [O] { return O()->Fill(); });
        FuellungDlgBlendSetters(Box, O);
        B.Add(Box);
        B.Add(FuellungDlgLine("LSBShapeLine", QStringLiteral("Linie:"), [O] { return O()->Line(); }));
        // The distribution block leaves its group as the parent, hence the B.Into after it.
        FuellungDlgRepeat(B, QStringLiteral("Shape"), O, true);
        B.Into(P->Content);
        P->After = [O, Square, Forms] {
            Square->SetDown(O()->Square());
            Forms->SetValue(intptr_t(O()->ShapeForm()));
        };
    }
    // Rauten
    {
        auto O = [this] { return FPatternRauten(); };
        TPage* P = B.NewPage(MusterPage(ptRauten));
        P->Ready = Ready(ptRauten);
        TRow R = Range(Row(rkFloat, "FIRauteSize", QStringLiteral("Größe:")), 0, 500, scMm);
        Prop(R, O, &TPatternRauten::Groesse, &TPatternRauten::SetGroesse);
        B.Add(R);
        TRow Box = FuellungDlgBox("EBRauteFill", QStringLiteral("Füllung:"), [O] { return O()->Fill(); });
        FuellungDlgBlendSetters(Box, O);
        B.Add(Box);
        B.Add(FuellungDlgLine("LSBRauteLine", QStringLiteral("Linie:"), [O] { return O()->Line(); }));
        // The number, the rotation and the distribution block lie inside this panel. They describe
        // the stars, so they belong to its check box; the size, fill and line above it apply in
        // either case.
        R = Row(rkPanel, "CPRauteStars", QStringLiteral("In Sternform:"));
        Prop(R, O, &TPatternRauten::Stars, &TPatternRauten::SetStars);
        B.Into(B.Add(R).Control);
        R = Range(Row(rkInt, "IIRauteAnzahl", QStringLiteral("Anzahl pro Stern:")), 5, 15, scAsIs, 0);
        Prop(R, O, &TPatternRauten::Anzahl, &TPatternRauten::SetAnzahl);
        B.Add(R);
        R = Range(Row(rkFloat, "FIRauteAngle", QStringLiteral("Drehung der Sterne:")), 0, 360, scAsIs);
        Prop(R, O, &TPatternRauten::Angle, &TPatternRauten::SetAngle);
        B.Add(R);
        // Still inside the panel "In Sternform:", as the parent is not set back until the next
        // line.
        FuellungDlgRepeat(B, QStringLiteral("Raute"), O, true);
        B.Into(P->Content);
    }
    BuildPages3(B);
}

void TDlgFuellung::BuildPages3(TFuellungDlgBuilder& B)
{
    const auto Ready = [this](TPatternType T) { return [this, T] { return FPatterns[T] != nullptr; }; };
    // Weihnachtssterne
    {
        auto O = [this] { return FPatternXmasStar(); };
        TPage* P = B.NewPage(MusterPage(ptXmasStar));
        P->Ready = Ready(ptXmasStar);
        // Two page controls on one page: this one edits the three kinds of star, the one below
        // chooses between the fixed and the random layout.
        PCWeihnachtssterne = B.PageControl("PCWeihnachtssterne", 600, 340);
        struct TKind
        {
            const char* Sheet;
            const char* Caption;
            // Goes into the control names of the sheet, as in "FIWeihGroesseMax". It has to differ
            // between the kinds, since they share the rest of the name.
            const char* Prefix;
            TPatternWeihSternTyp Typ;
        };
        // P->After selects the sheet by the numeric value of SternTyp, so the kinds have to stand
        // in the order of TPatternWeihSternTyp.
        const std::array<TKind, 3> Kinds = {{{"TSWeihStern", "Weihnachtsstern", "Weih", pwtWeihnachts},
                                             {"TSAbgerundet", "Abgerundeter Stern", "Abgr", pwtAbgerundet},
                                             {"TSKonkav", "Konkaver Stern", "Konk", pwtKonkav}}};
        for (const TKind& K : Kinds) {
            TMyTabSheet* S = B.Sheet(PCWeihnachtssterne, QString::fromUtf8(K.Caption), 0, K.Sheet);
            B.Into(S);
            // Typ is captured by value, because K belongs to the loop and is gone when the rows
            // call Info. The settings are read from the pattern on each call.
            auto Info = [this, Typ = K.Typ] { return FPatternXmasStar()->TypeInfo(Typ); };
            const auto N = [&](const char* A, const char* Z) {
                return QByteArray(A) + QByteArray(K.Prefix) + QByteArray(Z);
            };
            struct TPair
            {
                const char* Kind;
                const char* Name;
                const char* Caption;
                double Min, Max;
                TRowScale Scale;
                float TPatternXmasStarTypeInfo::*Fl;
                int32_t TPatternXmasStarTypeInfo::*In;
            };
            // One entry per property with the maximum's field. The points are an integer field and
            // are handled apart as entry 0, so their float pointer stays null. The sharpness is a
            // float field shown in an integer input, hence scRound.
            const std::array<TPair, 4> Pairs = {{
                {"II", "Spitzen", "Spitzen:", 3, 40, scAsIs, nullptr, nullptr},
                {"FI", "Groesse", "Größe:", 0, 500, scMm, &TPatternXmasStarTypeInfo::SizeMax, nullptr},
                {"FI", "Drehung", "Drehung:", -180, 180, scAsIs, &TPatternXmasStarTypeInfo::AngleMax, nullptr},
                {"II", "Schaerfe", "Schärfe:", 0, 99, scRound, &TPatternXmasStarTypeInfo::SharpMax, nullptr},
            }};
            // The fields of the minima, in the same order as Pairs. Entry 0 is null for the same
            // reason as there.
            const std::array<float TPatternXmasStarTypeInfo::*, 4> MinFields = {
                nullptr, &TPatternXmasStarTypeInfo::SizeMin, &TPatternXmasStarTypeInfo::AngleMin,
                &TPatternXmasStarTypeInfo::SharpMin};
            // The first pass puts the four maxima straight on the sheet, the second puts the four
            // minima into a panel. Despite its name ending in "Max", that panel holds the minimum
            // inputs.
            for (bool Max : {true, false}) {
                if (!Max)
                    B.Group(N("Pn", "Max").constData(), QString());
                for (size_t I = 0; I < Pairs.size(); ++I) {
                    const TPair& Pr = Pairs[I];
                    const QByteArray Name = N(Pr.Kind, Pr.Name) + (Max ? "Max" : "Min");
                    // The prefix decides on the kind of input: "II" gives an integer input without
                    // decimals, "FI" a float input with one.
                    const bool IsInt = Pr.Kind[0] == 'I';
                    TRow R = Range(Row(IsInt ? rkInt : rkFloat, Name.constData(),
                                       Max ? QString::fromUtf8(Pr.Caption) : QStringLiteral("=max / min:")),
                                   Pr.Min, Pr.Max, Pr.Scale, IsInt ? 0 : 1);
                    // Entry 0 must not reach the else branch, as its pointers there are null. The
                    // number of points uses its own pair of integer fields.
                    if (I == 0)
                        Field(R, Info, Max ? &TPatternXmasStarTypeInfo::SpitzenMax : &TPatternXmasStarTypeInfo::SpitzenMin);
                    else
                        Field(R, Info, Max ? Pr.Fl : MinFields[I]);
                    // The maxima also shape the fixed grid; the minima matter only for the random layout.
                    R.OnWrite = [this, Max] {
                        if (!Max || !FPatternXmasStar()->DoRepeat())
                            FPatternXmasStar()->Verteilen();
                    };
                    B.Add(R);
                }
                if (!Max)
                    B.Into(S);
            }
            // The rounding exists for the rounded star alone, so the row is added to that one
            // sheet.
            if (K.Typ == pwtAbgerundet) {
                TRow R = Range(Row(rkInt, "IIAbgrAbrundung", QStringLiteral("Abrundung:")), 0, 99, scPercent, 0);
                Field(R, Info, &TPatternXmasStarTypeInfo::Abrundung);
                // Placed stars keep the rounding they were laid out with.
                R.Follow = fuNone;
                // With fuNone the row does not trigger a repaint by itself. It is done here for
                // the fixed layout, which draws with the current rounding.
                R.OnWrite = [this] {
                    if (FPatternXmasStar()->DoRepeat())
                        InvalidatePreview();
                };
                B.Add(R);
            }
            TRow Box = FuellungDlgBox(N("EB", "Fill").constData(), QStringLiteral("Füllung:"), [Info] { return Info()->Fill(); });
            // BlendCenter and BlendReverse are plain fields here. The lambdas need the explicit
            // return type bool&, because otherwise they would return a copy and the popup would
            // write into nothing.
            FuellungDlgBlendOptions(
                Box, [Info]() -> bool& { return Info()->BlendCenter; }, [Info]() -> bool& { return Info()->BlendReverse; },
                [Info] { return Info()->Fill(); });
            B.Add(Box);
            B.Add(FuellungDlgLine(N("LSB", "Line").constData(), QStringLiteral("Linie:"), [Info] { return Info()->Line(); }));
        }
        B.Into(P->Content);
        PCWeihVerteilung = B.PageControl("PCWeihVerteilung", 600, 200);
        TMyTabSheet* Fest = B.Sheet(PCWeihVerteilung, QStringLiteral("Feste Verteilung"), 0, "TSWeihFesteVerteilung");
        TMyTabSheet* Zuf = B.Sheet(PCWeihVerteilung, QStringLiteral("Zufällige Verteilung"), 0, "TSWeihZufVerteilung");
        B.Into(Fest);
        FuellungDlgRepeat(B, QStringLiteral("Weih"), O, false);
        B.Into(Zuf);
        // The number, the distribution, the inversion and the rule for complete stars all change
        // where the stars lie, so the rows of the random sheet share this step.
        const auto Verteilen = [O] { O()->Verteilen(); };
        TRow R = Range(Row(rkInt, "IIWeihAnzahl", QStringLiteral("Anzahl Sterne:")), 10, 200, scAsIs, 0, 10);
        Prop(R, O, &TPatternXmasStar::AnzahlSterne, &TPatternXmasStar::SetAnzahlSterne);
        R.OnWrite = Verteilen;
        B.Add(R);
        R = Row(rkCombo, "CBWeihVerteilung", QStringLiteral("Verteilung:"));
        Prop(R, O, &TPatternXmasStar::VerteilMuster, &TPatternXmasStar::SetVerteilMuster);
        R.OnWrite = Verteilen;
        B.Add(R);
        R = Row(rkCheck, "CBWeihInvertieren", QStringLiteral("Invertieren"));
        Prop(R, O, &TPatternXmasStar::VerteilInverse, &TPatternXmasStar::SetVerteilInverse);
        R.OnWrite = Verteilen;
        B.Add(R);
        R = Row(rkCheck, "CBWeihVollstaendig", QStringLiteral("Vollständige Sterne"));
        Prop(R, O, &TPatternXmasStar::Vollstaendig, &TPatternXmasStar::SetVollstaendig);
        R.OnWrite = Verteilen;
        B.Add(R);
        B.Into(P->Content);
        B.Group("GBWeihArten", QStringLiteral("Sternarten:"));
        auto* Weih = B.Widget(new TMyCheckBox(B.Parent()), "CBWeihnachts", 0, 0);
        Weih->setText(QStringLiteral("Weihnachts."));
        auto* Abgr = B.Widget(new TMyCheckBox(B.Parent()), "CBAbgerundet", 0, 0);
        Abgr->setText(QStringLiteral("abgerundete"));
        auto* Konk = B.Widget(new TMyCheckBox(B.Parent()), "CBKonkav", 0, 0);
        Konk->setText(QStringLiteral("konkave"));
        // The handler is bound to clicked, which Qt does not emit for setChecked. Setting the
        // boxes in P->After therefore does not write to the pattern.
        for (TMyCheckBox* Box : {Weih, Abgr, Konk})
            QObject::connect(Box, &QCheckBox::clicked, Box, [this, Weih, Abgr, Konk] {
                if (FUpdating || !FPatternXmasStar())
                    return;
                // Runs before the kinds are read, so that SetSternArten gets at least one.
                // SetSternArten takes them in the order rounded, concave, Christmas star, which
                // differs from the order of the boxes.
                KeepOneChecked({Weih, Abgr, Konk});
                FPatternXmasStar()->SetSternArten(Abgr->isChecked(), Konk->isChecked(), Weih->isChecked());
                FPatternXmasStar()->Verteilen();
                InvalidatePreview();
            });
        B.Into(P->Content);
        // The minima have a meaning just for the random layout, so their three panels are disabled
        // while DoRepeat is set.
        const auto EnableMinPanels = [this, O] {
            for (const char* Pn : {"PnWeihMax", "PnAbgrMax", "PnKonkMax"})
                EnableControl(Control(QString::fromLatin1(Pn)), !O()->DoRepeat());
        };
        PCWeihnachtssterne->OnChange = [this, O](QObject*) {
            if (FUpdating || !O() || !PCWeihnachtssterne->ActivePage())
                return;
            // The Tag of the sheet is read as the kind of star. In the random layout no repaint is
            // needed, as the kinds used there come from the check boxes and not from the sheet.
            O()->SetSternTyp(TPatternWeihSternTyp(PCWeihnachtssterne->ActivePage()->Tag));
            if (O()->DoRepeat())
                InvalidatePreview();
        };
        PCWeihVerteilung->OnChange = [this, O, Fest, EnableMinPanels](QObject*) {
            if (FUpdating || !O())
                return;
            // The sheet is the setting: "Feste Verteilung" means DoRepeat. The panels of the
            // minima follow it, and the preview is drawn with the other layout.
            O()->SetDoRepeat(PCWeihVerteilung->ActivePage() == Fest);
            EnableMinPanels();
            InvalidatePreview();
        };
        P->After = [this, O, Weih, Abgr, Konk, Fest, Zuf, EnableMinPanels] {
            // The page changes below would run the OnChange handlers and write into the pattern.
            // The old value is kept and restored, so the flag stays set if the caller had set it
            // already.
            const bool Was = FUpdating;
            FUpdating = true;
            PCWeihnachtssterne->SetActivePageIndex(int32_t(O()->SternTyp()));
            PCWeihVerteilung->SetActivePage(O()->DoRepeat() ? Fest : Zuf);
            EnableMinPanels();
            // All boxes are cleared first, because SternArten lists just the kinds in use and a
            // tick of the previous pattern would remain otherwise.
            for (TMyCheckBox* Box : {Weih, Abgr, Konk})
                Box->setChecked(false);
            for (TPatternWeihSternTyp T : O()->SternArten())
                (T == pwtWeihnachts ? Weih : T == pwtAbgerundet ? Abgr : Konk)->setChecked(true);
            // All three are enabled before KeepOneChecked looks at them, so that the state left by
            // the previous pattern does not carry over.
            for (TMyCheckBox* Box : {Weih, Abgr, Konk})
                Box->setEnabled(true);
            KeepOneChecked({Weih, Abgr, Konk});
            FUpdating = Was;
        };
    }
    // Bitmaps
    {
        auto O = [this] { return FPatternTexture(); };
        TPage* P = B.NewPage(MusterPage(ptTexturen));
        P->Ready = Ready(ptTexturen);
        B.Group("GBTextOrg", QStringLiteral("Original Bitmap / Kachel:"));
        auto* Box = B.Widget(new TFuellungPaintBox(B.Parent()), "PBTextBitmapOrg", 120, 90);
        // Draws the picture scaled into the box. FitRectF fits the source rectangle into the
        // target; a picture with a side of 0 has no proportions to fit, so it is left out, as is a
        // pattern without a picture.
        Box->OnPaint = [O](QPainter& Painter, const QRect& Rect) {
            TGPBitmap* Bmp = O() ? O()->BmpTextureOrg() : nullptr;
            if (!Bmp || Bmp->GetWidth() == 0 || Bmp->GetHeight() == 0)
                return;
            TCanvas Canvas(&Painter);
            TMyGraphics Graphics(&Canvas, false, true);
            const TGPRectF Source{0, 0, float(Bmp->GetWidth()), float(Bmp->GetHeight())};
            const TGPRectF Target{float(Rect.left()), float(Rect.top()), float(Rect.width()), float(Rect.height())};
            Graphics.DrawImage(Bmp, FitRectF(Source, Target));
        };
        // "Breite:" and "Höhe:" of the picture in pixels.
        for (const auto& [Name, Caption] : {std::pair{"TxtTextOrgBreite", "Breite:"}, std::pair{"TxtTextOrgHoehe", "Höhe:"}}) {
            auto* Line = B.Widget(new QWidget(B.Parent()), Name[7] == 'B' ? "PnTextOrgBreite" : "PnTextOrgHoehe", 0, 0);
            auto* L = new QHBoxLayout(Line);
            L->setContentsMargins(0, 0, 0, 0);
            L->addWidget(new QLabel(QString::fromUtf8(Caption), Line));
            // The number label is made by hand inside the line and not through B.Widget, so it
            // gets its object name here and is entered in FControls below, where ShowTextureSize
            // can find it.
            auto* Value = new QLabel(Line);
            Value->setObjectName(QString::fromLatin1(Name));
            Value->setMinimumWidth(ScaleDpi(50));
            Value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            L->addWidget(Value);
            L->addWidget(new QLabel(QStringLiteral("Px"), Line));
            L->addStretch();
            FControls[Value->objectName()] = Value;
        }
        auto* Load = B.Widget(new TImgButton(B.Parent()), "BtnTextLoadBitmap", 140, 26);
        Load->SetCaption(QStringLiteral("Bitmap laden ..."));
        QObject::connect(Load, &QPushButton::clicked, this, [this] { BtnTextLoadBitmapClick(); });
        B.Into(P->Content);
        TRow R = Row(rkPanel, "CPTextFaerben", QStringLiteral("Kachel einfärben:"));
        Prop(R, O, &TPatternTexture::TextFaerben, &TPatternTexture::SetTextFaerben);
        // The sliders and inputs for the colouring lie inside the panel whose check box switches
        // the colouring on.
        B.Into(B.Add(R).Control);
        // Held by value in an array: the lambdas below copy the three pointers, so they do not
        // refer to this local variable after the function has ended.
        std::array<TColorSlider*, 3> Sliders{};
        const std::array<const char*, 3> SliderNames = {"CSTextHue", "CSTextSat", "CSTextBri"};
        for (size_t I = 0; I < 3; ++I) {
            Sliders[I] = B.Widget(new TColorSlider(B.Parent()), SliderNames[I], 200, 24);
            Sliders[I]->SetSliderType(I == 0 ? cstHue : I == 1 ? cstSaturation : cstBrightness);
        }
        // The sliders show the pattern's colouring as far as their ranges reach.
        const auto ShowSliders = [O, Sliders] {
            for (TColorSlider* S : Sliders) {
                S->SetHue(O()->TextHue());
                S->SetSaturation(O()->TextSat());
                S->SetValue(O()->TextBri());
            }
        };
        R = Range(Row(rkInt, "IITextHue", QStringLiteral("Farbton:")), 0, 360, scAsIs, 0);
        Prop(R, O, &TPatternTexture::TextHue, &TPatternTexture::SetTextHue);
        R.After = ShowSliders;
        B.Add(R);
        R = Range(Row(rkInt, "IITextSat", QStringLiteral("Sättigung:")), 0, 100, scAsIs, 0);
        Prop(R, O, &TPatternTexture::TextSat, &TPatternTexture::SetTextSat);
        R.After = ShowSliders;
        B.Add(R);
        R = Range(Row(rkInt, "IITextBri", QStringLiteral("Helligkeit:")), 0, 200, scAsIs, 0);
        Prop(R, O, &TPatternTexture::TextBri, &TPatternTexture::SetTextBri);
        R.After = ShowSliders;
        B.Add(R);
        // A slider moved by the user writes its component, its input and the other sliders follow.
        for (size_t I = 0; I < 3; ++I)
            Sliders[I]->OnColorChanged = [this, O, I, Sliders, ShowSliders](QObject*) {
                if (FUpdating || !O())
                    return;
                static constexpr std::array<const char*, 3> Inputs = {"IITextHue", "IITextSat", "IITextBri"};
                TColorSlider* S = Sliders[I];
                const int32_t V = I == 0 ? S->Hue() : I == 1 ? S->Saturation() : S->Value();
                if (I == 0)
                    O()->SetTextHue(V);
                else if (I == 1)
                    O()->SetTextSat(uint8_t(V));
                else
                    O()->SetTextBri(uint8_t(V));
                // The input is set directly, as the value came from the slider. ShowSliders then
                // passes the new component on to the other two sliders, and the preview is
                // invalidated when the pattern is complete.
                Ctrl<TIntInput>(QString::fromLatin1(Inputs[I]))->SetValue(V);
                ShowSliders();
                InvalidatePreview();
            };
        auto* ColorReset = B.Widget(new TImgButton(B.Parent()), "BtnTextColorReset", 110, 26);
        ColorReset->SetCaption(QStringLiteral("Zurücksetzen"));
        QObject::connect(ColorReset, &QPushButton::clicked, this, [this, O, P] {
            // The three values are the middle of their input ranges: 180 of 0 to 360, 50 of 0 to
            // 100 and 100 of 0 to 200.
            O()->SetTextHue(180);
            O()->SetTextSat(50);
            O()->SetTextBri(100);
            // Reloads just the three inputs from the pattern. The rest of the page is left as it
            // is.
            LoadRows(*P, {"IITextHue", "IITextSat", "IITextBri"});
            InvalidatePreview();
        });
        B.Into(P->Content);
        B.Group("GBTextTile", QStringLiteral("Füllmuster:"));
        R = Range(Row(rkInt, "IITextTileSize", QStringLiteral("Kachelgröße:")), 25, 300, scPercent, 0);
        Prop(R, O, &TPatternTexture::TileSize, &TPatternTexture::SetTileSize);
        B.Add(R);
        R = Range(Row(rkInt, "IITextAngle", QStringLiteral("Drehung:")), -180, 180, scRound, 0);
        Prop(R, O, &TPatternTexture::Angle, &TPatternTexture::SetAngle);
        B.Add(R);
        R = Range(Row(rkFloat, "FITextOffsetX", QStringLiteral("Horz. Offset:")), -200, 200, scMm);
        Prop(R, O, &TPatternTexture::OffsetX, &TPatternTexture::SetOffsetX);
        B.Add(R);
        R = Range(Row(rkFloat, "FITextOffsetY", QStringLiteral("Vert. Offset:")), -200, 200, scMm);
        Prop(R, O, &TPatternTexture::OffsetY, &TPatternTexture::SetOffsetY);
        B.Add(R);
        R = Row(rkCheck, "CBTextFlipX", QStringLiteral("Spiegeln: horizontal"));
        Prop(R, O, &TPatternTexture::TileFlipX, &TPatternTexture::SetTileFlipX);
        B.Add(R);
        R = Row(rkCheck, "CBTextFlipY", QStringLiteral("vertikal"));
        Prop(R, O, &TPatternTexture::TileFlipY, &TPatternTexture::SetTileFlipY);
        B.Add(R);
        auto* TileReset = B.Widget(new TImgButton(B.Parent()), "BtnTextTileReset", 110, 26);
        TileReset->SetCaption(QStringLiteral("Zurücksetzen"));
        QObject::connect(TileReset, &QPushButton::clicked, this, [this, O, P] {
            // The property is a factor, while the input shows percent: 1 appears as 100.
            O()->SetTileSize(1);
            O()->SetOffsetX(0);
            O()->SetOffsetY(0);
            O()->SetAngle(0);
            O()->SetTileFlipX(false);
            O()->SetTileFlipY(false);
            // The list has to name each row whose property was reset above. A name left out would
            // keep showing the old value although the pattern has changed.
            LoadRows(*P, {"IITextTileSize", "IITextAngle", "FITextOffsetX", "FITextOffsetY", "CBTextFlipX", "CBTextFlipY"});
            InvalidatePreview();
        });
        B.Into(P->Content);
        P->After = [this] { ShowTextureSize(); };
    }
    // Kacheln
    {
        // The tab for the tiles has no rows of its own, just the page control with the six kinds.
        // Each inner sheet becomes a page with its own Ready and Texture functions.
        TPage* Outer = B.NewPage(MusterPage(ptTiles));
        (void)Outer;
        PCKacheln = B.PageControl("PCKacheln", 620, 380);
        for (int32_t T = 0; T < 6; ++T) {
            const auto& Info = FuellungDlgTilePages[size_t(T)];
            FTilePages[size_t(T)] = B.Sheet(PCKacheln, QString::fromUtf8(Info.Caption), Info.Help, Info.Name);
        }
        // Adds what the six kinds have in common: the joint's width and colour and the rotation,
        // all from TPatternTileBasic. It also opens the page, so it has to be the first call in
        // each block below; the rows that follow go to the page it made.
        const auto TileRows = [&](TPatternTileType Type, const char* In, auto Obj) {
            TPage* P = B.NewPage(TilePage(Type));
            // Tests for the tile object of this kind alone. The page of another kind does not
            // become ready with it.
            P->Ready = [this, Type] { return Tile(Type) != nullptr; };
            P->Texture = [this, Type] { UpdateTileTexture(Type); };
            const QByteArray I(In);
            // The parquet's input is written "Fugenbreite" with a small b, the others
            // "FugenBreite". Code that looks the control up by name has to use the same spelling.
            TRow R = Range(Row(rkFloat, ("FIT" + I + (Type == pttParkett ? "Fugenbreite" : "FugenBreite")).constData(),
                               QStringLiteral("Fugenbreite:")),
                           0, 100, scMm);
            Prop(R, Obj, &TPatternTileBasic::FugenBreite, &TPatternTileBasic::SetFugenBreite);
            // Tiles are drawn from a generated texture, so the rows of these pages use fuTexture,
            // which goes with P->Texture above. A row without it would change the pattern but
            // leave the old tile image.
            R.Follow = fuTexture;
            B.Add(R);
            R = Row(rkColor, ("CBT" + I + "FugenFarbe").constData(), QStringLiteral("Fugenfarbe:"));
            Prop(R, Obj, &TPatternTileBasic::FugenFarbe, &TPatternTileBasic::SetFugenFarbe);
            R.Follow = fuTexture;
            B.Add(R);
            R = Range(Row(rkFloat, ("FIT" + I + "Drehung").constData(), QStringLiteral("Drehung:")), -180, 180, scAsIs);
            Prop(R, Obj, &TPatternTileBasic::Drehung, &TPatternTileBasic::SetDrehung);
            R.Follow = fuTexture;
            B.Add(R);
            B.AngleButtons(("FIT" + I + "Drehung").constData(), {-90, -45, 0, 45, 90},
                           {QStringLiteral("-90°"), QStringLiteral("-45°"), QStringLiteral("0°"), QStringLiteral("45°"),
                            QStringLiteral("90°")});
            return P;
        };
        const auto Size = [&](const char* Name, const char* Caption, auto Obj, auto Get, auto Set) {
            TRow R = Range(Row(rkFloat, Name, QString::fromUtf8(Caption)), 5, 100, scMm);
            Prop(R, Obj, Get, Set);
            R.Follow = fuTexture;
            B.Add(R);
        };
        // Items and Values are taken by value and moved into the row. Both follow the order of the
        // comma-separated names, so the three lists need the same length.
        const auto Choice = [&](const char* Names, const QString& Caption, QStringList Items, std::vector<int32_t> Values,
                                auto Obj, auto Get, auto Set) {
            TRow R = Row(rkChoice, Names, Caption);
            R.Items = std::move(Items);
            R.Values = std::move(Values);
            Prop(R, Obj, Get, Set);
            R.Follow = fuTexture;
            B.Add(R);
        };
        // A fill box with one extra option, the colours row by row. Unlike DiffColors on the other
        // pages, LineByLine belongs to the fill and not to the pattern, so Fill alone is enough
        // here.
        const auto TileBox = [&](const char* Name, const char* Caption, auto Fill, bool Random, const QString& Ext) {
            TRow Box = FuellungDlgBox(Name, QString::fromUtf8(Caption), Fill, true, Random);
            Box.Follow = fuTexture;
            Box.SetupPopup = [Fill, Ext](TFrmPatternFill* Pop) {
                Pop->CheckBox1()->setText(Ext);
                Pop->CheckBox1()->setChecked(Fill()->LineByLine());
                Pop->CheckBox1()->setEnabled(true);
                Pop->CheckBox1()->show();
            };
            Box.PopupChanged = [Fill](TFrmPatternFill* Pop) { Fill()->SetLineByLine(Pop->CheckBox1()->isChecked()); };
            return Box;
        };
        const auto Tilt = [&](const char* Name, auto Fill) {
            // Tilt sits on the fill as well, so getter and setter are lambdas through
            // FuellungDlgFn instead of a pair of member functions of the pattern.
            TRow R = Row(rkCheck, Name, QStringLiteral("um 90° drehen"));
            FuellungDlgFn(R, [Fill] { return Fill()->Tilt(); }, [Fill](double V) { Fill()->SetTilt(V != 0); });
            R.Follow = fuTexture;
            // The check box is enabled just while the fill can be tilted. Name is captured as a
            // pointer and used later, so callers have to pass a string literal.
            R.After = [this, Name, Fill] { EnableControl(Control(QString::fromLatin1(Name)), Fill()->CanTilt()); };
            B.Add(R);
        };
        const QString Reihen = QStringLiteral("Reihenweise");
        {
            // The static_cast relies on Tile(pttRechteck) returning an object of this class. A
            // null pointer stays null through the cast, so it can still be tested. The blocks for
            // the other kinds work the same way with their own class.
            auto O = [this] { return static_cast<TPatternTileRechteck*>(Tile(pttRechteck)); };
            TileRows(pttRechteck, "Re", O);
            Size("FITReKachelBreite", "Kachelbreite:", O, &TPatternTileRechteck::SizeX, &TPatternTileRechteck::SetSizeX);
            Size("FITReKachelHoehe", "Kachelhöhe:", O, &TPatternTileRechteck::SizeY, &TPatternTileRechteck::SetSizeY);
            // Four buttons, four captions and four values by position: the second button shows "25
            // %" and writes ptrvViertel.
            Choice("BtnTReVersatz0,BtnTReVersatz25,BtnTReVersatz50,BtnTReVersatz75", QStringLiteral("Versatz:"),
                   {QStringLiteral("0 %"), QStringLiteral("25 %"), QStringLiteral("50 %"), QStringLiteral("75 %")},
                   {ptrvKein, ptrvViertel, ptrvHalbe, ptrvDreiViertel}, O, &TPatternTileRechteck::Versatz,
                   &TPatternTileRechteck::SetVersatz);
            TRow R = Row(rkCheck, "CBTReFortlaufend", QStringLiteral("Fortlaufend über mehrere Reihen"));
            Prop(R, O, &TPatternTileRechteck::Fortlaufend, &TPatternTileRechteck::SetFortlaufend);
            R.Follow = fuTexture;
            B.Add(R);
            B.Add(TileBox("EBTReKachelFuellung", "Kachelfüllung:", [O] { return O()->KachelFuellung(); }, true, Reihen));
        }
        {
            auto O = [this] { return static_cast<TPatternTileRaute*>(Tile(pttRaute)); };
            TileRows(pttRaute, "Ra", O);
            Size("FITRaRautenBreite", "Rautenbreite:", O, &TPatternTileRaute::RautenBreite, &TPatternTileRaute::SetRautenBreite);
            Size("FITRaRautenHoehe", "Rautenhöhe:", O, &TPatternTileRaute::RautenHoehe, &TPatternTileRaute::SetRautenHoehe);
            // Random is false here, so this kind offers no random colours, in contrast to the
            // other tile kinds.
            B.Add(TileBox("EBTRaRautenFuellung", "Rautenfüllung:", [O] { return O()->RautenFuellung(); }, false, Reihen));
        }
        {
            auto O = [this] { return static_cast<TPatternTileSechseck*>(Tile(pttSechseck)); };
            TileRows(pttSechseck, "Se", O);
            Size("FITSeGroesse", "Sechseckgröße:", O, &TPatternTileSechseck::Groesse, &TPatternTileSechseck::SetGroesse);
            Choice("BtnTSeAufSeite,BtnTSeAufSpitze", QStringLiteral("Grundform:"),
                   {QStringLiteral("Seite"), QStringLiteral("Spitze")}, {0, 1}, O, &TPatternTileSechseck::AufSpitze,
                   &TPatternTileSechseck::SetAufSpitze);
            B.Add(TileBox("EBTSeFuellung", "Sechseckfüllung:", [O] { return O()->Fuellung(); }, true, Reihen));
        }
        {
            auto O = [this] { return static_cast<TPatternTileAchteck*>(Tile(pttAchteck)); };
            TileRows(pttAchteck, "Ac", O);
            Size("FITAcGroesse", "Achteckgröße:", O, &TPatternTileAchteck::Groesse, &TPatternTileAchteck::SetGroesse);
            Choice("BtnTAcRaute,BtnTAcQuadrat", QStringLiteral("Anordnung:"),
                   {QStringLiteral("Raute"), QStringLiteral("Quadrat")}, {0, 1}, O, &TPatternTileAchteck::Gedreht,
                   &TPatternTileAchteck::SetGedreht);
            // The octagon pattern has two shapes, the octagons and the squares between them, and
            // each gets its own fill.
            B.Add(TileBox("EBTAcFuellungA", "Achteckfüllung:", [O] { return O()->FuellungA(); }, true, Reihen));
            B.Add(TileBox("EBTAcFuellungQ", "Quadratfüllung:", [O] { return O()->FuellungQ(); }, true, Reihen));
        }
        {
            auto O = [this] { return static_cast<TPatternTileEllenbogen*>(Tile(pttEllenbogen)); };
            TileRows(pttEllenbogen, "El", O);
            Size("FITElLaenge", "Steinlänge:", O, &TPatternTileEllenbogen::Laenge, &TPatternTileEllenbogen::SetLaenge);
            Choice("BtnTElNormal,BtnTElGespiegelt", QStringLiteral("Anordnung:"),
                   {QStringLiteral("Normal"), QStringLiteral("Gespiegelt")}, {0, 1}, O,
                   &TPatternTileEllenbogen::Gespiegelt, &TPatternTileEllenbogen::SetGespiegelt);
            B.Add(TileBox("EBTElFuellungH", "Füllung Stein H:", [O] { return O()->FuellungH(); }, true, Reihen));
            B.Add(TileBox("EBTElFuellungV", "Füllung Stein V:", [O] { return O()->FuellungV(); }, true, Reihen));
            // Just the vertical stone has a tilt option, since it is the one that lies turned
            // against the horizontal one.
            Tilt("CBTElKippenV", [O] { return O()->FuellungV(); });
        }
        {
            auto O = [this] { return static_cast<TPatternTileParkett*>(Tile(pttParkett)); };
            TileRows(pttParkett, "Pa", O);
            Size("FITPaLaenge", "Steinlänge:", O, &TPatternTileParkett::Laenge, &TPatternTileParkett::SetLaenge);
            Choice("BtnTPaHHVV,BtnTPaVVHH", QStringLiteral("Anordnung:"), {QStringLiteral("HHVV"), QStringLiteral("VVHH")},
                   {tpaHHVV, tpaVVHH}, O, &TPatternTileParkett::Anordnung, &TPatternTileParkett::SetAnordnung);
            // Five buttons in one row. The enum constants stand in the order of the captions, so
            // "Links" writes tpvLinks.
            Choice("BtnTPaVersatzOhne,BtnTPaVersatzRechts,BtnTPaVersatzLinks,BtnTPaVersatzUnten,BtnTPaVersatzOben",
                   QStringLiteral("Versatz:"),
                   {QStringLiteral("Ohne"), QStringLiteral("Rechts"), QStringLiteral("Links"), QStringLiteral("Unten"),
                    QStringLiteral("Oben")},
                   {tpvOhne, tpvRechts, tpvLinks, tpvUnten, tpvOben}, O, &TPatternTileParkett::Versatz,
                   &TPatternTileParkett::SetVersatz);
            const QString Ext = QStringLiteral("Reihenweise");
            const auto ParkettBox = [&](const char* Name, auto Fill) {
                // TileBox sets both popup handlers. SetupPopup is replaced below, while
                // PopupChanged stays and writes LineByLine as for the other kinds.
                TRow Box = TileBox(Name, "Füllung Stein", Fill, true, Ext);
                Box.SetupPopup = [O, Fill](TFrmPatternFill* Pop) {
                    // The text is chosen when the popup opens, because it depends on the
                    // arrangement at that moment: "Reihenweise" for a horizontal one, otherwise
                    // "Spaltenweise".
                    Pop->CheckBox1()->setText(O()->Horizontal() ? QStringLiteral("Reihenweise")
                                                                : QStringLiteral("Spaltenweise"));
                    Pop->CheckBox1()->setChecked(Fill()->LineByLine());
                    Pop->CheckBox1()->setEnabled(true);
                    Pop->CheckBox1()->show();
                };
                B.Add(Box);
            };
            ParkettBox("EBTPaFuellungH1", [O] { return O()->FuellungH1(); });
            ParkettBox("EBTPaFuellungH2", [O] { return O()->FuellungH2(); });
            ParkettBox("EBTPaFuellungV1", [O] { return O()->FuellungV1(); });
            ParkettBox("EBTPaFuellungV2", [O] { return O()->FuellungV2(); });
            // As with the elbow pattern, the tilt is offered for the vertical stones, here for
            // both of them.
            Tilt("CBTPaKippenV1", [O] { return O()->FuellungV1(); });
            Tilt("CBTPaKippenV2", [O] { return O()->FuellungV2(); });
        }
    }
}
