#include "tables/ui/Qor_Frame_TabSpalten.h"

#include "barcodes/ui/BarcodeFrameParts.h"
#include "controls/DrawGrid.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "foundation/Basics.h"
#include "foundation/FlagGuard.h"
#include "foundation/FontStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "graphics/Colors.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff.h"
#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"
#include "properties/DlgResults.h"
#include "properties/FrameLayout.h"
#include "tables/FeldTabelle.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

constexpr int32_t StdColorCount = 16;

void* ColorData(TColor Color)
{
    return reinterpret_cast<void*>(uintptr_t(Color));
}

TColor ItemColor(const TDataComboBox* List, int32_t Index)
{
    return TColor(reinterpret_cast<uintptr_t>(List->Items().Objects(Index)));
}

// The 16 standard colours, then "Weitere Farben ..."; drawn with a swatch, grey when disabled.
void FillColorList(TDataComboBox* List)
{
    List->SetStyle(csOwnerDrawFixed);
    for (int32_t i = 0; i < StdColorCount; ++i)
        List->Items().AddObject(ColorEntries()[size_t(i)].Name, ColorData(ColorEntries()[size_t(i)].Value));
    List->Items().AddObject(QStringLiteral("Weitere Farben ..."), ColorData(clNone));
    List->OnDrawItem = [List](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState) {
        TCanvas* canvas = List->Canvas();
        if (!canvas || Index < 0 || Index >= List->Items().Count())
            return;
        QPainter* p = canvas->Handle();
        const QRect r(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
        p->fillRect(r, ToQColor(canvas->BrushColor));
        const bool enabled = List->isEnabled();
        p->setPen(enabled ? ToQColor(canvas->Font.Color) : QColor(128, 128, 128));
        const bool last = Index == List->Items().Count() - 1;
        int32_t textLeft = r.left() + 4;
        if (!last) {
            const QRect swatch(r.left() + 2, r.top() + 2, r.height() * 3 / 2, r.height() - 4);
            p->fillRect(swatch, enabled ? ToQColor(ItemColor(List, Index)) : QColor(192, 192, 192));
            p->drawRect(swatch.adjusted(0, 0, -1, -1));
            textLeft = swatch.right() + 6;
        }
        p->drawText(QRect(textLeft, r.top(), r.right() - textLeft, r.height()),
                    Qt::AlignVCenter | Qt::TextSingleLine, List->Items().Strings(Index));
    };
}

QPushButton* MakeTabButton(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y, int32_t W)
{
    auto* button = new QPushButton(Caption, Parent);
    button->setGeometry(Scaled(X, Y, W, 24));
    return button;
}

} // namespace

TFraTabSpalten::TFraTabSpalten(QWidget* AOwner) : TTabFrameBasis(AOwner)
{
    resize(ScaleDpi(440), ScaleDpi(520));
    MakeDeleteQuestion(QStringLiteral("Spalte löschen?"));

    SGSpalten = new TDrawGrid(this);
    SGSpalten->setGeometry(Scaled(4, 4, 336, 64));
    SGSpalten->SetRowCount(2);
    SGSpalten->SetFixedRows(1);
    SGSpalten->SetDefaultColWidth(ScaleDpi(64));
    SGSpalten->SetRowHeights(0, ScaleDpi(20));
    SGSpalten->SetRowHeights(1, ScaleDpi(20));
    SGSpalten->SetColMoving(true);
    SGSpalten->OnDrawCell = [this](TDrawGrid*, int32_t ACol, int32_t ARow, const TRect& Rect,
                                   TGridDrawState) { DrawSpaltenCell(ACol, ARow, Rect); };
    SGSpalten->OnSelectCell = [this](TDrawGrid*, int32_t ACol, int32_t, bool&) {
        if (!FUpdating && FFeld && ACol != FSpIndex)
            ShowSpalte(ACol);
    };
    SGSpalten->OnColumnMoved = [this](TDrawGrid*, int32_t From, int32_t To) {
        if (FUpdating || !FFeld)
            return;
        FFeld->MoveSpalte(From, To);
        SGSpalten->SetCol(To);
        ShowSpalte(To);
        FSpChanged = true;
        DoChanged();
    };
    BtnSpHinzufuegen = MakeTabButton(this, QStringLiteral("Spalte anfügen"), 346, 4, 90);
    BtnSpEinfuegen = MakeTabButton(this, QStringLiteral("Spalte einfügen"), 346, 30, 90);
    BtnSpEntfernen = MakeTabButton(this, QStringLiteral("Spalte entfernen"), 346, 56, 90);
    QObject::connect(BtnSpHinzufuegen, &QPushButton::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->AddSpalte();
        ColumnsChanged(FFeld->SpAnzahl() - 1);
    });
    QObject::connect(BtnSpEinfuegen, &QPushButton::clicked, this, [this] {
        if (FUpdating || !FFeld || !FSpalte)
            return;
        FFeld->InsertSpalte(FSpIndex);
        ColumnsChanged(FSpIndex);
    });
    QObject::connect(BtnSpEntfernen, &QPushButton::clicked, this, [this] {
        if (FUpdating || !FFeld || !FSpalte || FFeld->SpAnzahl() < 2)
            return;
        const QString titel = FSpalte->Titel().isEmpty() ? QString() : "(" + FSpalte->Titel() + ")";
        if (!AskLoeschen || AskLoeschen(QStringLiteral("Spalte"), FSpIndex + 1, titel) != mrDlgYes)
            return;
        FFeld->DeleteSpalte(FSpIndex);
        SGSpalten->SetColCount(FFeld->SpAnzahl());
        ShowSpalte(SGSpalten->Col());
        SGSpalten->viewport()->update();
        FSpChanged = true;
        DoChanged();
    });

    GBSpalte = MakeFrameGroup(this, QStringLiteral("Spalte "), 4, 74, 432, 442);
    LbTitel = MakeLabel(GBSpalte, QStringLiteral("Überschrift:"), 8, 22, 72);
    EdtTitel = new QLineEdit(GBSpalte);
    EdtTitel->setGeometry(Scaled(80, 18, 160, 22));
    QObject::connect(EdtTitel, &QLineEdit::textEdited, this, [this](const QString& Text) {
        if (FUpdating || !FSpalte)
            return;
        FSpalte->SetTitel(Text);
        SGSpalten->viewport()->update();
        FSpChanged = true;
        DoChanged();
    });
    LbQuelle = MakeLabel(GBSpalte, QStringLiteral("Quelle:"), 250, 22, 44);
    CBQuelle = MakeChoice(GBSpalte, 296, 18, 128);
    CBQuelle->SetSorted(true);
    CBQuelle->OnChange = [this](QObject*) {
        if (FUpdating || !FSpalte || CBQuelle->ItemIndex() < 0)
            return;
        FSpalte->SetData(uint32_t(reinterpret_cast<uintptr_t>(CBQuelle->Data())));
        DoChanged();
    };

    auto* breite = MakeFrameGroup(GBSpalte, QStringLiteral("Breite:"), 8, 46, 416, 98);
    auto breiteRadio = [this, breite](const QString& Caption, int32_t Y, TTabSpBreite Art) {
        TMyRadioButton* radio = MakeRadio(breite, Caption, 8, Y, 90);
        QObject::connect(radio, &QRadioButton::clicked, this, [this, Art] {
            if (FUpdating || !FSpalte)
                return;
            FSpalte->SetBreite(Art);
            UpdateBreite();
            DoChanged();
        });
        return radio;
    };
    auto spalteInput = [this](QWidget* Parent, double Min, double Max,
                              const std::function<void(double)>& Apply) {
        return MakeInput(Parent, 0, 0, Min, Max, 1, 1, [this, Apply](double V) {
            if (FSpalte)
                Apply(V);
        });
    };
    RBBreiteFest = breiteRadio(QStringLiteral("fest:"), 20, tsbFest);
    PnBreiteFest = MakePanel(breite, 100, 16, 300, 24);
    FIBreiteFest =
        spalteInput(PnBreiteFest, 1, 100, [this](double V) { FSpalte->SetBreiteFest(FrameMmToTenths(V)); });
    MakeLabel(PnBreiteFest, QStringLiteral("mm"), 66, 4, 40);
    RBBreiteRelativ = breiteRadio(QStringLiteral("relativ:"), 46, tsbRelativ);
    PnBreiteRelativ = MakePanel(breite, 100, 42, 300, 24);
    FIBreiteRelativ =
        spalteInput(PnBreiteRelativ, 0, 100, [this](double V) { FSpalte->SetBreiteRelativ(float(V)); });
    MakeLabel(PnBreiteRelativ, QStringLiteral("in % der Objektbreite; 0 = Rest"), 66, 4, 230);
    RBBreiteAuto = breiteRadio(QStringLiteral("automatisch:"), 72, tsbAuto);
    PnBreiteAuto = MakePanel(breite, 100, 68, 300, 24);
    FIBreiteMax =
        spalteInput(PnBreiteAuto, 1, 200, [this](double V) { FSpalte->SetBreiteMax(FrameMmToTenths(V)); });
    MakeLabel(PnBreiteAuto, QStringLiteral("mm (maximale Breite)"), 66, 4, 230);
    CBSpWordBreak = MakeCheck(GBSpalte, QStringLiteral("Zu langer Text auf mehrere Zeilen umbrechen"), 8, 148,
                              400, [this](bool On) {
                                  if (FSpalte)
                                      FSpalte->SetWordBreak(On);
                              });

    SpKopf.Kopf = true;
    BuildFontGruppe(SpKopf, QStringLiteral("Spaltenkopf:"), 8, 172);
    BuildFontGruppe(Inhalt, QStringLiteral("Inhalte:"), 218, 172);

    RBFueKomplett = MakeRadioFor(GBSpalte, QStringLiteral("Komplette Spalte füllen"), 8, 370, 190, [this] {
        if (FSpalte)
            FSpalte->SetFuellungKomplett(true);
    });
    RBFueEinzeln = MakeRadioFor(GBSpalte, QStringLiteral("Jede Zelle einzeln füllen"), 8, 392, 190, [this] {
        if (FSpalte)
            FSpalte->SetFuellungKomplett(false);
    });
    CBFueAuchSpK = MakeCheck(GBSpalte, QStringLiteral("Auch Spaltenkopf"), 8, 414, 190, [this](bool On) {
        if (FSpalte)
            FSpalte->SetFuellungAuchSpK(On);
    });
    FraSpaFuellung = new TFraFuellung3(GBSpalte);
    FraSpaFuellung->setGeometry(Scaled(200, 368, 224, 65));
    FraSpaFuellung->OnChange = [this](QObject*) {
        if (!FUpdating && FSpalte)
            DoChanged();
    };
    FitToWidth(this);
}

void TFraTabSpalten::resizeEvent(QResizeEvent* e)
{
    TTabFrameBasis::resizeEvent(e);
    FitToWidth(this);
    const int32_t gap = ScaleDpi(4);
    // the buttons as wide as their captions, the grid up to them
    int32_t buttonW = ScaleDpi(90);
    for (QPushButton* b : {BtnSpHinzufuegen, BtnSpEinfuegen, BtnSpEntfernen})
        buttonW = std::max(buttonW, TextWidth(b));
    const int32_t buttonX = std::min(ScaleDpi(346), width() - ScaleDpi(4) - buttonW);
    for (QPushButton* b : {BtnSpHinzufuegen, BtnSpEinfuegen, BtnSpEntfernen})
        b->setGeometry(buttonX, b->y(), buttonW, b->height());
    SGSpalten->resize(buttonX - ScaleDpi(6) - SGSpalten->x(), SGSpalten->height());

    const int32_t right = GBSpalte->width() - ScaleDpi(8);
    FitRow({{LbTitel, 8, 22, 72},
            {EdtTitel, 80, 18, 160, 100},
            {LbQuelle, 250, 22, 44},
            {CBQuelle, 296, 18, 128, 80, true}},
           right);
    // the width's inputs in one column beside the widest choice
    QWidget* breite = PnBreiteFest->parentWidget();
    int32_t panelX = ScaleDpi(100);
    for (TMyRadioButton* r : {RBBreiteFest, RBBreiteRelativ, RBBreiteAuto})
        panelX = std::max(panelX, r->x() + TextWidth(r) + gap);
    const int32_t breiteRight = breite->width() - ScaleDpi(8);
    const std::pair<TMyRadioButton*, TPelPanel*> breiteRows[3] = {
        {RBBreiteFest, PnBreiteFest}, {RBBreiteRelativ, PnBreiteRelativ}, {RBBreiteAuto, PnBreiteAuto}};
    for (const auto& [r, p] : breiteRows) {
        // a row whose unit text does not fit there starts its input right after its choice
        const auto* unit = p->findChild<QLabel*>();
        int32_t x = panelX;
        if (unit && x + ScaleDpi(66) + TextWidth(unit) > breiteRight)
            x = r->x() + TextWidth(r) + gap;
        r->resize(x - gap - r->x(), r->height());
        p->setGeometry(x, p->y(), breiteRight - x, p->height());
        FitToWidth(p);
    }

    // the two font groups side by side where they fit, else one below the other; both as tall as
    // their alignment captions need
    const int32_t groupW = ScaleDpi(206);
    const bool stacked = ScaleDpi(8) + 2 * groupW + gap > right;
    const int32_t w = stacked ? right - ScaleDpi(8) : groupW;
    SpKopf.GB->resize(w, SpKopf.GB->height());
    Inhalt.GB->resize(w, Inhalt.GB->height());
    const int32_t extra = std::max(FitFontGruppe(SpKopf), FitFontGruppe(Inhalt));
    const int32_t groupH = ScaleDpi(192) + extra;
    SpKopf.GB->setGeometry(ScaleDpi(8), ScaleDpi(172), w, groupH);
    if (stacked)
        Inhalt.GB->setGeometry(ScaleDpi(8), ScaleDpi(172 + 196) + extra, w, groupH);
    else
        Inhalt.GB->setGeometry(ScaleDpi(218), ScaleDpi(172), w, groupH);
    const int32_t dy = (stacked ? ScaleDpi(196) + 2 * extra : extra);

    // the fill's choices beside the fill
    FitRow({{RBFueKomplett, 8, 370, 190}, {FraSpaFuellung, 200, 368, 224, 160}}, right, dy);
    for (QWidget* w : {static_cast<QWidget*>(RBFueEinzeln), static_cast<QWidget*>(CBFueAuchSpK)}) {
        const int32_t y = w == RBFueEinzeln ? 392 : 414;
        w->setGeometry(ScaleDpi(8), ScaleDpi(y) + dy,
                       std::max(TextWidth(w), FraSpaFuellung->x() - gap - ScaleDpi(8)), w->height());
    }
    if (GBSpalte->height() != ScaleDpi(442) + dy)
        GBSpalte->resize(GBSpalte->width(), ScaleDpi(442) + dy);
    if (height() != ScaleDpi(520) + dy)
        resize(width(), ScaleDpi(520) + dy);
}

int32_t TFraTabSpalten::FitFontGruppe(TFontGruppe& G)
{
    FitToWidth(G.GB);
    const int32_t right = G.GB->width() - ScaleDpi(6);
    FitRow({{G.CBArt, 6, 20, 64}, {G.CoBArt, 72, 18, 128, 80, true}}, right);
    FitRow({{G.CBStyle, 6, 46, 64}, {G.CoBStyle, 72, 44, 128, 80, true}}, right);
    FitRow({{G.CBFarbe, 6, 72, 64}, {G.CoBFarbe, 72, 70, 128, 80, true}}, right);
    FitRow({{G.CBGroesse, 6, 98, 64}, {G.FIGroesse, 72, 96, 60}}, right);
    // the alignments' three rows inside the group
    G.PnHorz->resize(G.PnHorz->width(), ScaleDpi(54));
    G.PnVert->resize(G.PnVert->width(), ScaleDpi(54));
    // the alignments' captions on one line where the group has the room, else each wrapped in its
    // column and the columns lower by what the wrap takes
    int32_t extra = 0;
    for (QLabel* l : {G.LbHorz, G.LbVert}) {
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (!FitRow({{G.LbHorz, 6, 122, 96}, {G.LbVert, 140, 122, 96}}, right)) {
        const int32_t vertX = ScaleDpi(106);
        // the designed room of one line above the columns
        const int32_t lineH = ScaleDpi(16);
        int32_t captionH = lineH;
        for (QLabel* l : {G.LbHorz, G.LbVert}) {
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            const int32_t x = l == G.LbHorz ? ScaleDpi(6) : vertX;
            const int32_t lw = (l == G.LbHorz ? vertX - ScaleDpi(4) : right) - x;
            captionH = std::max(captionH, l->heightForWidth(lw));
            l->setGeometry(x, ScaleDpi(122), lw, l->height());
        }
        for (QLabel* l : {G.LbHorz, G.LbVert})
            l->resize(l->width(), captionH);
        extra = captionH - lineH;
        G.PnHorz->setGeometry(ScaleDpi(4), ScaleDpi(138) + extra, vertX - ScaleDpi(6), G.PnHorz->height());
        G.PnVert->setGeometry(vertX - ScaleDpi(2), ScaleDpi(138) + extra, right - vertX + ScaleDpi(2),
                              G.PnVert->height());
    } else {
        G.PnHorz->setGeometry(ScaleDpi(4), G.PnHorz->y(), G.LbVert->x() - ScaleDpi(8), G.PnHorz->height());
        G.PnVert->setGeometry(G.LbVert->x() - ScaleDpi(2), G.PnVert->y(),
                              std::max(ScaleDpi(98), TextWidth(G.LbVert)), G.PnVert->height());
    }
    for (size_t i = 0; i < 3; ++i) {
        G.RBHorz[i]->resize(G.PnHorz->width() - ScaleDpi(2), G.RBHorz[i]->height());
        G.RBVert[i]->resize(G.PnVert->width() - ScaleDpi(2), G.RBVert[i]->height());
    }
    return extra;
}

TFraTabSpalten::~TFraTabSpalten()
{
    FUpdating = true;
    FSpalte = nullptr;
}

void TFraTabSpalten::BuildFontGruppe(TFontGruppe& G, const QString& Caption, int32_t X, int32_t Y)
{
    G.GB = MakeFrameGroup(GBSpalte, Caption, X, Y, 206, 192);
    TFontGruppe* g = &G;
    G.CoBArt = MakeChoice(G.GB, 72, 18, 128);
    for (int32_t i = 0; i < GetFontFamilies().Count(); ++i)
        G.CoBArt->Items().Add(GetFontFamilies().Strings(i));
    G.CoBStyle = MakeChoice(G.GB, 72, 44, 128);
    G.CoBFarbe = MakeChoice(G.GB, 72, 70, 128);
    FillColorList(G.CoBFarbe);
    G.FIGroesse = MakeInput(G.GB, 72, 96, 4, 72, 1, 1, [this, g](double V) {
        if (TFontInfo* font = FontOf(*g))
            font->SetSize(float(V));
    });
    // Each use flag enables its control.
    G.CBArt = MakeCheck(G.GB, QStringLiteral("Art:"), 6, 20, 64, [this, g](bool On) {
        if (TFontInfo* font = FontOf(*g)) {
            font->SetUseName(On);
            g->CoBArt->setEnabled(On);
        }
    });
    G.CBStyle = MakeCheck(G.GB, QStringLiteral("Schnitt:"), 6, 46, 64, [this, g](bool On) {
        if (TFontInfo* font = FontOf(*g)) {
            font->SetUseStyle(On);
            g->CoBStyle->setEnabled(On);
        }
    });
    G.CBFarbe = MakeCheck(G.GB, QStringLiteral("Farbe:"), 6, 72, 64, [this, g](bool On) {
        if (TFontInfo* font = FontOf(*g)) {
            font->SetUseColor(On);
            g->CoBFarbe->setEnabled(On);
        }
    });
    G.CBGroesse = MakeCheck(G.GB, QStringLiteral("Größe:"), 6, 98, 64, [this, g](bool On) {
        if (TFontInfo* font = FontOf(*g)) {
            font->SetUseSize(On);
            g->FIGroesse->setEnabled(On);
        }
    });
    G.CoBArt->OnChange = [this, g](QObject*) {
        TFontInfo* font = FontOf(*g);
        if (FUpdating || !font || g->CoBArt->ItemIndex() < 0)
            return;
        font->ChangeFont(FontEntryName(g->CoBArt, g->CoBArt->ItemIndex()), g->CoBStyle);
        if (g->CoBStyle->Items().Count() == 0)
            g->CoBStyle->Items().AddObject(QStringLiteral("Standard"), nullptr);
        DoChanged();
    };
    G.CoBStyle->OnChange = [this, g](QObject*) {
        TFontInfo* font = FontOf(*g);
        if (FUpdating || !font)
            return;
        TFontStyles styles = 0;
        font->GetStyles(g->CoBStyle, styles);
        font->SetStyle(TFontStyles((font->Style() & ~(fsBold | fsItalic)) | styles));
        DoChanged();
    };
    G.CoBFarbe->OnChange = [this, g](QObject*) {
        if (!FUpdating && FontOf(*g) && g->CoBFarbe->ItemIndex() >= 0)
            ColorChosen(*g);
    };
    G.LbHorz = MakeLabel(G.GB, QStringLiteral("Horz. Ausrichtung:"), 6, 122, 96);
    G.LbVert = MakeLabel(G.GB, QStringLiteral("Vert. Ausrichtung:"), 106, 122, 96);
    auto* horz = G.PnHorz = MakePanel(G.GB, 4, 138, 98, 66);
    auto* vert = G.PnVert = MakePanel(G.GB, 104, 138, 98, 66);
    const TAlignment horzValues[3] = {taLeftJustify, taCenter, taRightJustify};
    const QString horzTexts[3] = {QStringLiteral("linksbündig"), QStringLiteral("zentriert"),
                                  QStringLiteral("rechtsbündig")};
    const QString vertTexts[3] = {QStringLiteral("oben"), QStringLiteral("mittig"), QStringLiteral("unten")};
    for (int32_t i = 0; i < 3; ++i) {
        const TAlignment a = horzValues[i];
        G.RBHorz[size_t(i)] = MakeRadioFor(horz, horzTexts[i], 2, i * 17, 96, [this, g, a] {
            if (FSpalte)
                g->Kopf ? FSpalte->SetSpKHAlignment(a) : FSpalte->SetInhHAlignment(a);
        });
        const TTextLayout l = TTextLayout(i);
        G.RBVert[size_t(i)] = MakeRadioFor(vert, vertTexts[i], 2, i * 17, 96, [this, g, l] {
            if (FSpalte)
                g->Kopf ? FSpalte->SetSpKVAlignment(l) : FSpalte->SetInhVAlignment(l);
        });
    }
}

TFontInfo* TFraTabSpalten::FontOf(const TFontGruppe& G) const
{
    if (!FSpalte)
        return nullptr;
    return G.Kopf ? FSpalte->SpKFont() : FSpalte->InhFont();
}

void TFraTabSpalten::SelectColor(TDataComboBox* List, TColor Color)
{
    for (int32_t i = 0; i < StdColorCount; ++i)
        if (ItemColor(List, i) == Color) {
            List->SetItemIndex(i);
            return;
        }
    const QString name = ColorToName(Color);
    if (List->Items().Count() == StdColorCount + 1)
        List->Items().InsertObject(StdColorCount, name, ColorData(Color));
    else {
        List->Items().Put(StdColorCount, name);
        List->Items().PutObject(StdColorCount, ColorData(Color));
    }
    List->SetItemIndex(StdColorCount);
}

void TFraTabSpalten::ColorChosen(TFontGruppe& G)
{
    TFontInfo* font = FontOf(G);
    const int32_t index = G.CoBFarbe->ItemIndex();
    TColor color = ARGBToColor(font->Color());
    if (index == G.CoBFarbe->Items().Count() - 1) {
        uint8_t alpha = 255;
        const bool ok = ColorQuery && ColorQuery(color, alpha);
        TFlagGuard guard(FUpdating);
        SelectColor(G.CoBFarbe, ok ? color : ARGBToColor(font->Color()));
        if (!ok)
            return;
    } else
        color = ItemColor(G.CoBFarbe, index);
    font->SetColor(ColorToARGB(color));
    DoChanged();
}

void TFraTabSpalten::ShowFontGruppe(TFontGruppe& G)
{
    TFontInfo* font = FontOf(G);
    if (!font)
        return;
    SelectFontEntry(G.CoBArt, font->Name());
    GetGPFontStyles(font->Name(), &G.CoBStyle->Items());
    if (G.CoBStyle->Items().Count() == 0)
        G.CoBStyle->Items().AddObject(QStringLiteral("Standard"), nullptr);
    font->SetStyles(G.CoBStyle);
    G.FIGroesse->SetValue(font->Size());
    SelectColor(G.CoBFarbe, ARGBToColor(font->Color()));
    G.CBArt->setChecked(font->UseName());
    G.CoBArt->setEnabled(font->UseName());
    G.CBStyle->setChecked(font->UseStyle());
    G.CoBStyle->setEnabled(font->UseStyle());
    G.CBFarbe->setChecked(font->UseColor());
    G.CoBFarbe->setEnabled(font->UseColor());
    G.CBGroesse->setChecked(font->UseSize());
    G.FIGroesse->setEnabled(font->UseSize());
    const TAlignment h = G.Kopf ? FSpalte->SpKHAlignment() : FSpalte->InhHAlignment();
    G.RBHorz[h == taCenter ? 1 : h == taRightJustify ? 2 : 0]->setChecked(true);
    const TTextLayout v = G.Kopf ? FSpalte->SpKVAlignment() : FSpalte->InhVAlignment();
    G.RBVert[size_t(v)]->setChecked(true);
}

void TFraTabSpalten::UpdateBreite()
{
    const TTabSpBreite art = FSpalte ? FSpalte->Breite() : tsbFest;
    PnBreiteFest->setEnabled(FSpalte && art == tsbFest);
    PnBreiteRelativ->setEnabled(FSpalte && art == tsbRelativ);
    PnBreiteAuto->setEnabled(FSpalte && art == tsbAuto);
}

void TFraTabSpalten::ShowSpalte(int32_t Index)
{
    TFlagGuard guard(FUpdating);
    FSpalte = FFeld && Index >= 0 ? FFeld->GetSpalte(Index) : nullptr;
    FSpIndex = FSpalte ? Index : -1;
    GBSpalte->setEnabled(FSpalte != nullptr);
    BtnSpEinfuegen->setEnabled(FSpalte != nullptr);
    BtnSpEntfernen->setEnabled(FFeld && FFeld->SpAnzahl() > 1);
    if (!FSpalte) {
        GBSpalte->setTitle(QStringLiteral("Spalte "));
        EdtTitel->clear();
        FraSpaFuellung->SetFillInfo(nullptr, false, nullptr);
        return;
    }
    GBSpalte->setTitle(QStringLiteral("Spalte ") + QString::number(FSpIndex + 1));
    EdtTitel->setText(FSpalte->Titel());
    CBQuelle->SetData(reinterpret_cast<void*>(uintptr_t(FSpalte->Data())));
    (FSpalte->Breite() == tsbFest      ? RBBreiteFest
     : FSpalte->Breite() == tsbRelativ ? RBBreiteRelativ
                                       : RBBreiteAuto)
        ->setChecked(true);
    FIBreiteFest->SetValue(FSpalte->BreiteFest() / 10.0);
    FIBreiteRelativ->SetValue(FSpalte->BreiteRelativ());
    FIBreiteMax->SetValue(FSpalte->BreiteMax() / 10.0);
    CBSpWordBreak->setChecked(FSpalte->WordBreak());
    UpdateBreite();
    ShowFontGruppe(SpKopf);
    ShowFontGruppe(Inhalt);
    FraSpaFuellung->SetFillInfo(FSpalte->Fuellung(), false, nullptr);
    RBFueKomplett->setChecked(FSpalte->FuellungKomplett());
    RBFueEinzeln->setChecked(!FSpalte->FuellungKomplett());
    CBFueAuchSpK->setChecked(FSpalte->FuellungAuchSpK());
}

void TFraTabSpalten::ColumnsChanged(int32_t Show)
{
    SGSpalten->SetColCount(FFeld->SpAnzahl());
    SGSpalten->SetCol(Show);
    ShowSpalte(Show);
    SGSpalten->viewport()->update();
    FSpChanged = true;
    EdtTitel->setFocus();
    DoChanged();
}

void TFraTabSpalten::SetInfos(TFeldTabelle* Feld)
{
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    SGSpalten->SetColCount(FFeld ? FFeld->SpAnzahl() : 0);
    SGSpalten->SetCol(SGSpalten->ColCount() > 0 ? 0 : -1);
    BtnSpHinzufuegen->setEnabled(FFeld != nullptr);
    const bool quelle = CBQuelle->Items().Count() > 0;
    CBQuelle->setEnabled(quelle);
    LbQuelle->setEnabled(quelle);
    ShowSpalte(SGSpalten->ColCount() > 0 ? 0 : -1);
    SGSpalten->viewport()->update();
}

void TFraTabSpalten::DrawSpaltenCell(int32_t ACol, int32_t ARow, const TRect& Rect)
{
    TCanvas* canvas = SGSpalten->Canvas();
    if (!canvas)
        return;
    QPainter* p = canvas->Handle();
    const QRect r(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    p->fillRect(r, ToQColor(SGSpalten->CellColor()));
    if (!FFeld || ACol >= FFeld->SpAnzahl())
        return;
    p->setPen(ToQColor(SGSpalten->CellColor() == clHighlight ? clHighlightText : clWindowText));
    const QString text =
        ARow == 0 ? QStringLiteral("Sp. ") + QString::number(ACol + 1) : FFeld->GetSpalte(ACol)->Titel();
    const QRect inner = r.adjusted(2, 0, -2, 0);
    const QFontMetrics metrics(p->font());
    if (metrics.horizontalAdvance(text) <= inner.width())
        p->drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, text);
    else if (ARow == 0)
        p->drawText(inner, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text);
    else
        p->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    metrics.elidedText(text, Qt::ElideRight, inner.width()));
}
