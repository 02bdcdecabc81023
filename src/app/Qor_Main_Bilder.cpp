// Pictures that reach the layout without the picture dialog: pasted from the clipboard, or
// dropped as files onto the canvas.
#include "app/Qor_Main.h"

#include "document/QorDocument.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/FeldBasis.h"
#include "document/FeldGrafik.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/Painter.h"
#include "document/UndoRedo.h"
#include "fields/FeldBild.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "platform/win/Canvas.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"

#include <QtCore/QScopeGuard>

#include <cmath>
#include <exception>

namespace {

bool HitsAktBereich(const TFeldBasis* Feld, const TLayoutBereich* AktBereich)
{
    if (!Feld || !AktBereich)
        return false;
    // Without a region service the test falls back to comparing the two region pointers. With the
    // service, InBereich decides, which may accept more than the very same region. A missing field
    // or region counts as no hit.
    TBereichService* Bereiche = ServicesOf(AktBereich).Bereiche;
    return Bereiche ? Bereiche->InBereich(AktBereich, Feld->Bereich()) : Feld->Bereich() == AktBereich;
}

// The next place of a series in region R, relative to its corner: 1 mm to the right, else
// 3 mm lower at the left margin, else back at the top margin.
void Cascade(const TFeldBasis* Feld, const TLayoutBereich* R, float& X, float& Y)
{
    // The width is rounded first and 10 units (1 mm) of gap are added. With a left margin of 50, a
    // region 2100 wide, a right margin of 50 and fields of 500, X runs 50, 560, 1070. The next
    // value, 1580, would end at 2080, past 2050, so X returns to 50 and Y grows by 30.
    X = float(std::nearbyint(Feld->Width())) + X + 10;
    if (X + Feld->Width() > R->Breite() - R->FRndRechts) {
        X = float(std::nearbyint(R->FRndLinks));
        Y += 30;
        if (Y + Feld->Height() > R->Hoehe() - R->FRndUnten)
            Y = float(std::nearbyint(R->FRndOben));
    }
}

} // namespace

void TFrmMain::AddBildFeld(TFeldBasis* Feld, const QString& UndoText)
{
    // Sets the same starting size of 500 by 500, which is 5 cm each way, for pasted and dropped
    // fields alike. Cascade reads the width and height afterwards, so in a series it has to run
    // after this method.
    Feld->SetWidth(500);
    Feld->SetHeight(500);
    SetAktFeld(Feld);
    // Listed first: the step refers to the field by its number in the list.
    if (TLayer* L = TLayers::GetAktLayer())
        L->AddFeld(Feld);
    if (TUndoRedo* U = FQorDocument->UndoRedo())
        U->AddUndoNew(UndoText, Feld, true);
    // Shown at once, without running the pending events of the window.
    Redraw();
    if (LWPreview)
        LWPreview->Preview()->repaint();
}

// Closes a paste or drop after the last AddBildFeld. The field added last is still the current one
// and becomes the whole selection. It runs once per batch, so a series leaves one selected field
// and the document is marked as changed once.
void TFrmMain::EndBildFelder()
{
    if (EditHelper() && AktFeld()) {
        EditHelper()->ClearSelBuffer();
        EditHelper()->AddSelBuffer(AktFeld(), true);
    }
    FHitArea = haBRight;
    FPreviewUpdate = true;
    ShowFeldInfos();
    Redraw();
    FQorDocument->SetGeaendert(true);
    CheckItems();
}

void TFrmMain::AcEditPasteBildExecute()
{
    TExtClipboard* Clip = ExtClipboard();
    if (!Clip || !AktBereich())
        return;
    TLayoutBereich* Bereich = AktBereich();
    float X = 0, Y = 0;
    // X and Y are kept relative to the region's corner, as Cascade expects. From the sheet's
    // context menu they come from the last mouse position, otherwise from the margins, so a
    // keyboard paste starts at the top left of the printable part.
    if (FBlattMenu) {
        X = float(FLastMouseX) - Bereich->PaintRect().X;
        Y = float(FLastMouseY) - Bereich->PaintRect().Y;
    } else {
        if (AktFeld() && AktFeld()->Bereich())
            Bereich = AktFeld()->Bereich();
        X = float(std::nearbyint(AktBereich()->FRndLinks));
        Y = float(std::nearbyint(AktBereich()->FRndOben));
    }
    // Reads X and Y by reference when it is called, so each field of a series is built at the
    // place Cascade has just worked out. The corner of the region is added here because the field
    // constructors take page coordinates.
    const auto At = [&](auto Make) {
        return Make(Bereich->PaintRect().X + X, Bereich->PaintRect().Y + Y);
    };
    TPreviewHandle* Preview = LWPreview ? LWPreview->Preview() : nullptr;
    const QImage Bild = Clip->Bitmap();
    // Image data takes precedence over a list of files: when the clipboard offers both, one field
    // is made from the image and the files are ignored.
    if (!Bild.isNull()) {
        TBitmap Bitmap;
        Bitmap.SetImage(Bild);
        AddBildFeld(At([&](float PX, float PY) { return new TFeldBild(Bitmap, Bereich, Preview, PX, PY); }),
                    QStringLiteral("neu (aus Zwischenablage)"));
        EndBildFelder();
        return;
    }
    QStringList Dateien;
    if (!Clip->GetGraphicFiles(Dateien) || Dateien.isEmpty())
        return;
    const QString Anzahl = QString::number(Dateien.size());
    // A single file is inserted without a question. For several, an answer other than 0 ends the
    // paste before any field exists, so there is nothing to undo.
    if (Dateien.size() > 1 && ShowMessage(QStringLiteral("DlgPasteBilder"), {Anzahl, Anzahl}) != 0)
        return;
    StatusShow(QStringLiteral("%1 Bilder aus Zwischenablage einfügen ...").arg(Dateien.size()), int32_t(Dateien.size()));
    // The guard takes the progress display down on each way out of the method, including an
    // exception thrown while a picture is being loaded.
    const auto Hide = qScopeGuard([this] { StatusHide(); });
    for (const QString& Datei : Dateien) {
        TFeldBasis* Feld =
            At([&](float PX, float PY) { return new TFeldBild(Datei, Bereich, Preview, PX, PY); });
        AddBildFeld(Feld, QStringLiteral("neu (aus Zwischenablage)"));
        Cascade(Feld, Bereich, X, Y);
        StatusStep();
    }
    EndBildFelder();
}

void TFrmMain::LWPreviewAcceptFiles(QObject*, const TStrings&, bool& Accept)
{
    Accept = !TextPathEditing() && !TextRectEditing();
}

void TFrmMain::LWPreviewDropFiles(QObject*, const TStrings& Files, TPoint DropPos)
{
    TStringList Bilder, Metafiles;
    if (!SplitPictureFiles(Files, Bilder, Metafiles) || !AktBereich() || FKomplett)
        return;
    TFeldBasis* Ziel = nullptr;
    // The current field takes the drop when it is under the pointer, even if another field
    // overlaps it there. Otherwise the layer is searched, and what it reports last is remembered
    // for LastHit.
    if (AktFeld() && HitsAktBereich(AktFeld(), AktBereich()) && AktFeld()->IsHit(DropPos.X, DropPos.Y))
        Ziel = AktFeld();
    else if (TLayer* L = TLayers::GetAktLayer()) {
        TFeldBasis* last = nullptr;
        Ziel = L->IsHit(DropPos.X, DropPos.Y, AktBereich(), AktFeld(), &last);
        SetLastHit(last);
    }
    TUndoRedo* U = FQorDocument->UndoRedo();

    if (Ziel) {
        const auto Changed = [&] {
            Redraw();
            FQorDocument->SetGeaendert(true);
            CheckItems();
        };
        // A drop on a field either replaces that field's content or does nothing; it does not
        // create a new field. A metafile dropped on a picture field, for instance, matches no
        // branch and ends at the return below. Just the first file of the list is used.
        if (Ziel->FeldType() == ftGrafik && Metafiles.Count() > 0) {
            auto* Grafik = static_cast<TFeldGrafik*>(Ziel);
            ChangeFeld(Grafik, true, true, false);
            if (Grafik->HasGraphic() &&
                ShowMessage(QStringLiteral("DlgGrafikErsetzen"), {Metafiles.Strings(0)}) != 0)
                return;
            // The undo step is taken after the user has agreed and before the file is loaded,
            // while the field still holds its old graphic. In the other order the step would see
            // the new content.
            if (U)
                U->AddUndoChanged(QStringLiteral("Grafik ersetzt"), Grafik, true);
            Grafik->LoadFromFile(Metafiles.Strings(0));
            Changed();
        } else if (Bilder.Count() > 0) {
            if (Ziel->FeldType() == ftBild) {
                auto* Bild = static_cast<TFeldBild*>(Ziel);
                ChangeFeld(Bild, true, true, false);
                if (Bild->HasImage() && ShowMessage(QStringLiteral("DlgBildErsetzen"), {Bilder.Strings(0)}) != 0)
                    return;
                if (U)
                    U->AddUndoChanged(QStringLiteral("Bild ersetzt"), Bild, true);
                Bild->LoadFromFile(Bilder.Strings(0));
                Changed();
            } else if (Ziel->CanBeFilled()) {
                ChangeFeld(Ziel, true, true, false);
                if (Ziel->HasFilling() && ShowMessage(QStringLiteral("DlgNeueFuellung"), {}) != 0)
                    return;
                if (U)
                    U->AddUndoChanged(QStringLiteral("Füllung duch Bild ersetzt"), Ziel, true);
                Ziel->NewFilling(Bilder.Strings(0));
                Changed();
            }
        }
        return;
    }

    TLayoutBereich* Bereich = AktBereich();
    TPreviewHandle* Preview = LWPreview ? LWPreview->Preview() : nullptr;
    float X = float(DropPos.X) - Bereich->PaintRect().X, Y = float(DropPos.Y) - Bereich->PaintRect().Y;
    // Converts the region-relative place into page coordinates at the time of the call. It must
    // therefore be called again after each Cascade, before the next field is built.
    const auto Page = [&](float& PX, float& PY) {
        PX = Bereich->PaintRect().X + X;
        PY = Bereich->PaintRect().Y + Y;
    };
    float PX = 0, PY = 0;
    if (Bilder.Count() > 0) {
        if (Bilder.Count() == 1) {
            Page(PX, PY);
            AddBildFeld(new TFeldBild(Bilder.Strings(0), Bereich, Preview, PX, PY), QStringLiteral("hinzugefügt"));
        } else {
            if (ShowMessage(QStringLiteral("DlgDropBilder"), {QString::number(Bilder.Count())}) != 0)
                return;
            StatusShow(QStringLiteral("%1 Bildfelder erzeugen ...").arg(Bilder.Count()), Bilder.Count());
            const auto Hide = qScopeGuard([this] { StatusHide(); });
            for (int32_t I = 0; I < Bilder.Count(); ++I) {
                Page(PX, PY);
                TFeldBasis* Feld = new TFeldBild(Bilder.Strings(I), Bereich, Preview, PX, PY);
                AddBildFeld(Feld, QStringLiteral("hinzugefügt"));
                Cascade(Feld, Bereich, X, Y);
                StatusStep();
            }
        }
    } else {
        // Metafiles get fields of their own when the drop holds no other pictures; in a mixed drop
        // they are passed over. The list is walked from its end, so the last file takes the drop
        // point and the first one becomes the current field.
        StatusShow(QStringLiteral("%1 Grafikfelder einfügen ...").arg(Metafiles.Count()), Metafiles.Count());
        const auto Hide = qScopeGuard([this] { StatusHide(); });
        for (int32_t I = Metafiles.Count() - 1; I >= 0; --I) {
            Page(PX, PY);
            TFeldBasis* Feld = new TFeldGrafik(Metafiles.Strings(I), Bereich, Preview, PX, PY);
            AddBildFeld(Feld, QStringLiteral("hinzugefügt"));
            Cascade(Feld, Bereich, X, Y);
            StatusStep();
        }
    }
    EndBildFelder();
}
