/*
 * Connects the frames of a text dialog with the field being edited. A change notice fetches the
 * field, brings over the values the frame has to pass, and calls Refresh; an input notice only
 * enables the button strip. LoadTextFrames goes the other way and fills the frames from the field.
 * Form and the frames are captured as plain pointers, so they must live as long as the callbacks
 * can be called, and Refresh must not be empty, since it is called unchecked.
 */
#include "properties/TextDlgWiring.h"

#include "document/FeldTextBasis.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_Schrift.h"
#include "properties/Frame_SchriftEffekte.h"
#include "properties/Frame_TextInfos.h"
#include "text/TextInfo.h"

#include <algorithm>

void WireTextFrames(TFeldDlgBasis* Form, const TTextDlgFrames& Frames, std::function<void(TAlignment)> AlignEditor,
                    std::function<void()> Refresh)
{
    // The edited field, none while the form loads.
    auto feld = [Form]() -> TFeldTextBasis* {
        // Looked up at each notice, so a field assigned to the form later is found too; the result
        // is also null when the field is no text field.
        return Form->FChanging ? nullptr : dynamic_cast<TFeldTextBasis*>(Form->FOrgFeld);
    };
    auto enableStrip = [Form](QObject*) {
        if (!Form->FChanging)
            Form->FraDlgButtons->SetEnabled(true);
    };
    TFraSchrift* schrift = Frames.Schrift;
    TFraLageGroesse* lage = Frames.LageGroesse;

    schrift->OnChange = [feld, schrift, Refresh](QObject*) {
        if (TFeldTextBasis* f = feld()) {
            f->ResetTextChars();
            f->SetUseParentFont(schrift->AktUseParentFont());
            Refresh();
        }
    };
    schrift->OnChangeInput = enableStrip;
    Frames.Effekte->OnChange = [feld, Refresh](QObject*) {
        if (TFeldTextBasis* f = feld()) {
            f->ResetTextChars();
            Refresh();
        }
    };
    Frames.Effekte->OnChangeInput = enableStrip;
    Frames.Effekte->OnGetCharCount = [Form](QObject*) {
        // The characters above the blank, at least 4.
        const auto* f = dynamic_cast<const TFeldTextBasis*>(Form->FOrgFeld);
        const QString text = f ? f->Text() : QString();
        // "Ab c" has 3 such characters and gives 4, "Guten Tag" gives 8. This also works while the
        // form loads, as FChanging is not asked.
        const auto count = std::count_if(text.begin(), text.end(), [](QChar Ch) { return Ch.unicode() > 32; });
        return std::max(int32_t(count), 4);
    };
    Frames.TextInfos->OnChange = [feld, AlignEditor, Refresh](QObject*) {
        if (TFeldTextBasis* f = feld()) {
            f->ResetTextChars();
            if (AlignEditor)
                AlignEditor(f->TextInfo()->AktHorzAlignment());
            Refresh();
        }
    };
    Frames.TextInfos->OnChangeInput = enableStrip;

    lage->OnChangeInput = enableStrip;
    lage->OnBereichChanged = [feld, schrift, Refresh](TLayoutBereich* Bereich) {
        if (TFeldTextBasis* f = feld()) {
            // The area is set first because the parent font is read from the field afterwards. A
            // null or unchanged Bereich moves nothing, but the parent font is still updated.
            if (Bereich && f->Bereich() != Bereich)
                f->SetBereich(Bereich);
            schrift->UpdateParentFont(f->ParentFontInfo());
            f->ResetTextChars();
            Refresh();
        }
    };
    lage->OnAbstandChanged = [feld, Refresh](QObject*, float Value) {
        if (TFeldTextBasis* f = feld()) {
            f->ResetTextChars();
            f->SetTextAbstand(Value);
            Refresh();
        }
    };
    lage->OnDrehungChanged = [feld, Refresh](QObject*, float Value) {
        if (TFeldTextBasis* f = feld()) {
            f->SetFldAngle(Value);
            f->ResetTextChars();
            Refresh();
        }
    };
    lage->OnGroesseChanged = [feld, lage, Refresh](QObject*) {
        if (TFeldTextBasis* f = feld()) {
            f->ResetTextChars();
            lage->GetGroesse(f);
            Refresh();
        }
    };
    lage->OnLageChanged = [feld, lage, Refresh](QObject*) {
        if (TFeldTextBasis* f = feld()) {
            // A new position is the one field change here that keeps the text characters:
            // ResetTextChars is not called.
            lage->GetLage(f);
            Refresh();
        }
    };
}

// Feld must not be null. FChanging is not set here, so the caller has to hold it if notices raised
// while loading are not to reach the field.
void LoadTextFrames(const TTextDlgFrames& Frames, TFeldTextBasis* Feld, const QString& FontText,
                    const QString& FontCaption, uint32_t Richtungen, const QString& Text)
{
    Frames.Schrift->SetInfos(const_cast<TFontInfo*>(Feld->DefinedFontInfo()), Feld->ParentFontInfo(),
                             Feld->UseParentFont(), FontText, FontCaption);
    Frames.Effekte->SetInfos(Feld->SchriftInfo());
    Frames.TextInfos->SetInfos(Feld->TextInfo(), Richtungen);
    Frames.TextInfos->TextChanged(Text);
}
