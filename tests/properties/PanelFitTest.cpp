// The first groups of the barcode and passe-partout kinds in the panel at the panel's width: every
// shown control lies inside the part of its frame that the group shows, and no caption is cut.
#include "PanelSupport.h"
#include "TestPictures.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "controls/PelScrollBox.h"
#include "document/FeldVarText.h"
#include "fields/FeldBild.h"
#include "fields/FeldForm.h"
#include "fields/FeldPassepartout.h"
#include "fields/FeldRahmen.h"
#include "fields/PassepartoutFormen.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "properties/Frame_ObjText.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/Qor_FeldTabelle.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include <functional>
#include <typeinfo>

namespace PanelFitTest {

namespace {

// What of the shown controls below Frame its group box does not show whole: a control outside its
// parent (a scrolled content only sideways) or outside the part of the frame the box's client shows,
// and a label or button narrower than its text.
QStringList Cut(TFraEigenschaft* Box, QWidget* Frame)
{
    const QRect client = Box->PnClient->contentsRect();
    const QRect shown = QRect(Frame->mapFrom(Box->PnClient, client.topLeft()), client.size()) & Frame->rect();
    QStringList found;
    for (QWidget* w : Frame->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(Frame))
            continue;
        QWidget* parent = w->parentWidget();
        const auto* area = qobject_cast<QAbstractScrollArea*>(parent->parentWidget());
        const bool scrolled = area && parent == area->viewport();
        const QRect r = w->geometry(), room = parent->rect();
        const QRect inFrame(w->mapTo(Frame, QPoint(0, 0)), w->size());
        // below a content the frame scrolls, what is scrolled out above or below is not cut
        bool inScrolled = scrolled;
        for (QWidget* p = parent; p && p != Frame && !inScrolled; p = p->parentWidget())
            if (const auto* a = qobject_cast<QAbstractScrollArea*>(p->parentWidget()); a && p == a->viewport())
                inScrolled = true;
        QString text;
        int32_t needed = 0;
        if (const auto* t = qobject_cast<QToolButton*>(w)) {
            // a tool button's caption may be a glyph drawn to its size
            text = t->text();
            needed = t->fontMetrics().horizontalAdvance(text.trimmed());
        } else if (const auto* p = qobject_cast<QPushButton*>(w)) {
            // the style's least width of a push button is no need of its caption
            text = p->text();
            const QStyle* style = p->style();
            needed = text.trimmed().isEmpty() ? 0
                                              : p->fontMetrics().horizontalAdvance(text) +
                                                    style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, p) +
                                                    2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, p);
        } else if (const auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
            needed = text.trimmed().isEmpty() ? 0 : b->sizeHint().width();
        } else if (const auto* l = qobject_cast<QLabel*>(w)) {
            text = l->text();
            needed = l->wordWrap() || text.trimmed().isEmpty() ? 0 : l->sizeHint().width();
        }
        QStringList faults;
        if (scrolled ? r.left() < 0 || r.right() > room.right() : !room.contains(r))
            faults << QStringLiteral("outside its parent %1x%2").arg(room.width()).arg(room.height());
        if (inScrolled && !scrolled ? inFrame.left() < shown.left() || inFrame.right() > shown.right()
                                    : !scrolled && !shown.contains(inFrame))
            faults << QStringLiteral("outside the shown %1x%2").arg(shown.width()).arg(shown.height());
        if (needed > w->width())
            faults << QStringLiteral("text needs %1").arg(needed);
        if (!faults.isEmpty())
            found << QStringLiteral("%1 '%2' in %8 %3,%4 %5x%6: %7")
                         .arg(w->metaObject()->className(), text)
                         .arg(inFrame.x())
                         .arg(inFrame.y())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(faults.join(QStringLiteral(", ")))
                         .arg(QLatin1String(parent->metaObject()->className()));
    }
    return found;
}

class PanelFit : public PanelFixture
{
protected:
    TFeldStrichcode Code1;
    TFeld2DBarcode Code2;
    TFeldPassepartout Passepartout{&Region, nullptr, 10, 10};
    TFeldVarText Var;
    TQor_FeldTabelle Tabelle;
    TFeldCLP_GHS Ghs;
    TFeldBild Bild{&Region, nullptr, 10, 10};
    TFeldForm Form{&Region, nullptr, 10, 10};
    TFeldRahmen Rahmen{&Region, nullptr, 10, 10};
    TFeldNWKTabelle Nwk;
    TFeldNWKTonne Tonne;

    static void SetUpTestSuite()
    {
        PanelFixture::SetUpTestSuite();
        InitializeNWKInfos();
    }

    PanelFit()
    {
        RegisterFeldKind(ftPassepartout, FeldKindOf<TFeldPassepartout>());
        RegisterFeldKind(ftBild, FeldKindOf<TFeldBild>());
        RegisterFeldKind(ftForm, FeldKindOf<TFeldForm>());
        RegisterFeldKind(ftDynRahmen, FeldKindOf<TFeldRahmen>());
        // the text fields' own frame, not the fixture's stand-in
        RegisterObjTextFrame();
        DropLeftoverFrames();
        int id = 20;
        for (TFeldBasis* f : std::initializer_list<TFeldBasis*>{&Text, &Code1, &Code2, &Passepartout, &Var, &Tabelle,
                                                                   &Ghs, &Bild, &Form, &Rahmen, &Nwk, &Tonne}) {
            f->SetID(id++);
            f->SetBereich(&Region);
            f->SetWidth(400);
            f->SetHeight(300);
        }
        // laid out as shown
        Dock.show();
    }

    // The shown box of that caption, opened.
    TFraEigenschaft* OpenBox(const QString& Caption)
    {
        for (TFraEigenschaft* box : Boxes())
            if (box->Caption() == Caption) {
                if (!box->IsOpen())
                    box->BtnOpenCloseClick();
                QApplication::processEvents();
                return box;
            }
        return nullptr;
    }
};

struct TFitRow
{
    const char* Name;
    std::function<TFeldBasis*()> Feld;
    // the box of that caption, opened; none: the first box
    const char* Group = nullptr;
};

} // namespace

// The rows pick the pages of the frames that switch pages by kind.
TEST_F(PanelFit, GroupsShowTheirControlsWhole)
{
    const auto code1 = [this](TBarcode1DType Kind) {
        return [this, Kind]() -> TFeldBasis* {
            Code1.SetBarcodeType(Kind);
            return &Code1;
        };
    };
    const auto outer = [this](TPassepartoutTyp Kind) {
        return [this, Kind]() -> TFeldBasis* {
            Passepartout.OuterForm().SetPPTyp(Kind);
            Passepartout.InnerForm().SetPPTyp(Kind);
            return &Passepartout;
        };
    };
    const auto code2 = [this](TBarcode2DType Kind) {
        return [this, Kind]() -> TFeldBasis* {
            Code2.SetBarcodeType(Kind);
            return &Code2;
        };
    };
    // the texts and statements show for the split kinds
    const auto ghs = [this](TCLP_GHSTyp Kind) {
        return [this, Kind]() -> TFeldBasis* {
            Ghs.FTyp = Kind;
            return &Ghs;
        };
    };
    // the vitamins' own groups show when they stand apart from the table
    const auto nwkVM = [this]() -> TFeldBasis* {
        Nwk.SetVMInTab(false);
        return &Nwk;
    };
    const std::vector<TFitRow> rows = {
        {"Strichcode", code1(bt128Auto)},
        {"Strichcode EAN", code1(btEAN13)},
        {"Strichcode Code 39", code1(btC39N)},
        {"2D-Code", [this] { return &Code2; }},
        {"2D-Code-Optionen QR-Code", code2(btQRCode), "2D-Code-Optionen"},
        // the shared panels moved onto the GS1 page
        {"2D-Code-Optionen GS1", code2(btGS1DataMatrix), "2D-Code-Optionen"},
        {"Klartext-Schrift", code2(btGS1QRCode), "Klartext-Schrift"},
        {"Code-Zusatz", code1(btEAN13), "Code-Zusatz"},
        {"Passepartout Rundungen", outer(pptRoundRect)},
        {"Passepartout Abflachungen", outer(pptAchteck)},
        {"Passepartout Polygon", outer(pptPolygon)},
        {"Passepartout Kreuz", outer(pptKreuz1)},
        {"Passepartout Buchtungen", outer(pptKissen)},
        {"Passepartout Rand", outer(pptRoundRect), "Rand"},
        {"Text", [this] { return &Text; }},
        {"Variabler Text", [this] { return &Var; }},
        {"Tabelle", [this] { return &Tabelle; }},
        {"Tabelle Spalten", [this] { return &Tabelle; }, "Spalten"},
        {"Tabelle Gitterlinien", [this] { return &Tabelle; }, "Gitterlinien"},
        {"Tabelle Zellen", [this] { return &Tabelle; }, "Zellen"},
        {"Gefahrstoff", [this] { return &Ghs; }},
        {"Gefahrstoff Texte", ghs(cgtAufteilungA), "Texte"},
        {"Gefahrstoff Sätze", ghs(cgtAufteilungB), "H- und P-Sätze"},
        {"NW-Tabelle Zeilen", [this] { return &Nwk; }, "Zeilen"},
        {"NW-Tabelle V/M Zeilen", nwkVM, "V/M Zeilen"},
        {"NW-Tabelle Kopfzeile", [this] { return &Nwk; }, "Kopfzeile"},
        {"NW-Tabelle V/M Kopfzeile", nwkVM, "V/M Kopfzeile"},
        {"NW-Tabelle V/M Spalten", nwkVM, "V/M Spalten"},
        {"Bild", [this] { return &Bild; }, "Bild / Bild-Vignette"},
        {"Form", [this] { return &Form; }},
        {"Rahmen", [this] { return &Rahmen; }},
        {"Tönnchen", [this] { return &Tonne; }, "Tönnchen"},
        {"Tönnchen Zusätzliche Texte", [this] { return &Tonne; }, "Zusätzliche Texte"},
        // the frames every kind shows
        {"Lage und Größe", [this] { return &Text; }, "Lage + Größe"},
        {"Einrastpunkt", [this] { return &Text; }, "Einrastpunkt"},
        {"Objektschatten", [this] { return &Text; }, "Objektschatten"},
        {"Schrift", [this] { return &Text; }, "Schrift"},
        {"Textformatierung", [this] { return &Text; }, "Textformatierung"},
        {"Schrifteffekte", [this] { return &Text; }, "Schrifteffekte"},
    };
    const QByteArray folder = qgetenv("QOR_ROAD_GRABS");
    for (const TFitRow& row : rows) {
        SCOPED_TRACE(row.Name);
        Props.ShowProps(row.Feld());
        QApplication::processEvents();
        // the panel does not scroll sideways
        EXPECT_LE(Panel->GroupParent()->width(), Panel->SBEigenschaften->viewport()->width());
        TFraEigenschaft* box = row.Group ? OpenBox(QString::fromUtf8(row.Group)) : Boxes().front();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->IsOpen());
        EXPECT_EQ(Cut(box, box->Frame()), QStringList());
        if (!folder.isEmpty())
            Panel->grab().save(QStringLiteral("%1/panel-%2.png").arg(QString::fromLocal8Bit(folder), row.Name));
    }
}

// Every group of every kind, opened in turn: the shown controls lie whole inside what the group
// shows.
TEST_F(PanelFit, EveryGroupOfEveryKindShowsItsControlsWhole)
{
    // the kinds, and the states that enable further groups: the GS1 plain text, the hazard
    // label's split texts and statements, the vitamins apart from the table
    const std::vector<std::pair<const char*, std::function<TFeldBasis*()>>> kinds = {
        {"Text", [this] { return &Text; }},
        {"Fläche", [this] { return &Flaeche; }},
        {"Gruppe", [this] { return &Gruppe; }},
        {"Strichcode", [this] { Code1.SetBarcodeType(btEAN13); return &Code1; }},
        {"2D-Code", [this] { Code2.SetBarcodeType(btGS1QRCode); return &Code2; }},
        {"Passepartout", [this] { return &Passepartout; }},
        {"Variabler Text", [this] { return &Var; }},
        {"Tabelle", [this] { return &Tabelle; }},
        {"Gefahrstoff A", [this] { Ghs.FTyp = cgtAufteilungA; return &Ghs; }},
        {"Gefahrstoff B", [this] { Ghs.FTyp = cgtAufteilungB; return &Ghs; }},
        {"Bild", [this] { return &Bild; }},
        {"Form", [this] { return &Form; }},
        {"Rahmen", [this] { return &Rahmen; }},
        {"NW-Tabelle", [this] { Nwk.SetVMInTab(false); return &Nwk; }},
        {"Tönnchen", [this] { return &Tonne; }}};
    QStringList found;
    int groups = 0;
    for (const auto& [name, feld] : kinds) {
        Props.ShowProps(feld());
        QApplication::processEvents();
        QStringList captions;
        for (TFraEigenschaft* box : Boxes())
            if (box->isEnabled())
                captions << box->Caption();
        for (const QString& caption : captions) {
            TFraEigenschaft* box = OpenBox(caption);
            ASSERT_NE(box, nullptr);
            ++groups;
            if (TestPicturesWanted()) {
                Panel->SBEigenschaften->ensureWidgetVisible(box, 0, 0);
                QApplication::processEvents();
            }
            SaveTestPicture(Panel->grab(), QStringLiteral("panel-%1-%2").arg(QString::fromUtf8(name), caption)
                                               .replace(u'/', u'-'));
            for (const QString& cut : Cut(box, box->Frame()))
                found << QStringLiteral("%1 / %2: %3").arg(QString::fromUtf8(name), caption, cut);
        }
    }
    EXPECT_GT(groups, 100);
    EXPECT_EQ(found, QStringList()) << found.size() << "\n" << found.join(u'\n').toStdString();
}

} // namespace PanelFitTest

