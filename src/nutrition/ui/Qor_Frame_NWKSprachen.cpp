/*
 * Lets the user choose up to four languages for a nutrition table and the separator in front of
 * the second, third and fourth. The constructor fills the boxes and ties each to an index, by
 * which SpracheChange and TrennerChange find the box and the matching setter. SetInfos loads the
 * field's values while FUpdating holds the handlers back. Each user change ends in ChangeStep,
 * which updates the field's languages and then notifies the owner.
 */
#include "nutrition/ui/Qor_Frame_NWKSprachen.h"

#include "foundation/widgets/DataComboBox.h"
#include "nutrition/NWKSprachen.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

const QString NWKNeueZeile = QStringLiteral("\n\r");

namespace {

// The separator entries, one per line; spaces belong to the entries.
const char16_t* const TrennerListe =
    u"<Neue Zeile>\r / \r • \r | \r · \r ● \r ■ \r ▪ \r ▫ \r ◊ \r ○ \r ◘ \r ♦  ";

TDataComboBox* MakeSprachBox(QWidget* Parent, const QString& Caption, int32_t Y)
{
    MakeLabel(Parent, Caption, 8, Y + 4, 100);
    auto* box = new TDataComboBox(Parent);
    box->SetStyle(csDropDownList);
    box->setGeometry(Scaled(110, Y, 170, 22));
    return box;
}

TDataComboBox* MakeTrennerBox(QWidget* Parent, int32_t Y)
{
    MakeLabel(Parent, QStringLiteral("Trennzeichen:"), 110, Y + 4, 90);
    auto* box = new TDataComboBox(Parent);
    box->SetStyle(csDropDownList);
    box->setGeometry(Scaled(200, Y, 80, 22));
    // Splitting at CR keeps the spaces around each sign, so the slash entry is stored as space,
    // slash, space. Entry 0 is a label for the line break and is not itself used as a separator.
    for (const QString& entry : QString::fromUtf16(TrennerListe).split(QLatin1Char('\r')))
        box->Items().Add(entry);
    return box;
}

} // namespace

TFraNWKSprachen::TFraNWKSprachen(QWidget* AOwner) : QFrame(AOwner)
{
    resize(ScaleDpi(404), ScaleDpi(220));
    CBSpracheA = MakeSprachBox(this, QStringLiteral("1. Sprache:"), 10);
    CBTrennerB = MakeTrennerBox(this, 40);
    CBSpracheB = MakeSprachBox(this, QStringLiteral("2. Sprache:"), 66);
    CBTrennerC = MakeTrennerBox(this, 96);
    CBSpracheC = MakeSprachBox(this, QStringLiteral("3. Sprache:"), 122);
    CBTrennerD = MakeTrennerBox(this, 152);
    CBSpracheD = MakeSprachBox(this, QStringLiteral("4. Sprache:"), 178);
    // Without NWKSprachen the language boxes stay empty, so there is nothing to choose in them.
    if (NWKSprachen) {
        NWKSprachen->FillStrings(CBSpracheA->Items(), false);
        for (TDataComboBox* box : {CBSpracheB, CBSpracheC, CBSpracheD})
            NWKSprachen->FillStrings(box->Items(), true);
    }
    // The position in this array becomes the Index of SpracheChange, whose own arrays must keep
    // the same order. It is captured by value because the loop variable is gone when the handler
    // runs.
    TDataComboBox* sprachen[] = {CBSpracheA, CBSpracheB, CBSpracheC, CBSpracheD};
    for (int32_t i = 0; i < 4; ++i)
        sprachen[i]->OnChange = [this, i](QObject*) { SpracheChange(i); };
    // Counts from the second language: index 0 is the separator in front of language B.
    TDataComboBox* trenner[] = {CBTrennerB, CBTrennerC, CBTrennerD};
    for (int32_t i = 0; i < 3; ++i)
        trenner[i]->OnChange = [this, i](QObject*) { TrennerChange(i); };
}

TFraNWKSprachen::~TFraNWKSprachen()
{
    // Makes both handlers return if a box still signals while Qt deletes the children after this
    // body.
    FUpdating = true;
    FFeld = nullptr;
}

void TFraNWKSprachen::SetInfos(TFeldNWKTabelle* Feld)
{
    FFeld = Feld;
    if (!Feld)
        return;
    TLadeFlag loading(FUpdating);
    CBSpracheA->SetData(Feld->SpracheA());
    CBSpracheB->SetData(Feld->SpracheB());
    CBSpracheC->SetData(Feld->SpracheC());
    CBSpracheD->SetData(Feld->SpracheD());
    const std::pair<TDataComboBox*, const QString*> trenner[] = {
        {CBTrennerB, &Feld->TrennerB()}, {CBTrennerC, &Feld->TrennerC()}, {CBTrennerD, &Feld->TrennerD()}};
    for (const auto& [box, text] : trenner) {
        // Stays -1 when the field's separator is not in the list, for example a slash without
        // spaces. The box then shows no selection and the field keeps its text.
        int32_t index = -1;
        // Entry 0 is recognised by the stored LF CR value and not by its label, which is why the
        // search below starts at 1.
        if (*text == NWKNeueZeile)
            index = 0;
        else
            for (int32_t i = 1; i < box->Items().Count() && index < 0; ++i)
                if (box->Items().Strings(i) == *text)
                    index = i;
        box->SetItemIndex(index);
    }
    // A separator stands before its language, so its box is enabled only while that language is
    // set.
    CBTrennerB->setEnabled(Feld->SpracheB() != NWKKeineSprache);
    CBTrennerC->setEnabled(Feld->SpracheC() != NWKKeineSprache);
    CBTrennerD->setEnabled(Feld->SpracheD() != NWKKeineSprache);
}

void TFraNWKSprachen::SpracheChange(int32_t Index)
{
    TDataComboBox* boxes[] = {CBSpracheA, CBSpracheB, CBSpracheC, CBSpracheD};
    if (FUpdating || !FFeld || boxes[Index]->ItemIndex() < 0)
        return;
    auto* sprache = static_cast<TNWKSprachenInfo*>(boxes[Index]->Data());
    switch (Index) {
    case 0:
        FFeld->SetSpracheA(sprache);
        break;
    case 1:
        FFeld->SetSpracheB(sprache);
        break;
    case 2:
        FFeld->SetSpracheC(sprache);
        break;
    default:
        FFeld->SetSpracheD(sprache);
        break;
    }
    // The first language has no separator in front of it, hence the null in its place.
    TDataComboBox* trenner[] = {nullptr, CBTrennerB, CBTrennerC, CBTrennerD};
    if (trenner[Index])
        trenner[Index]->setEnabled(sprache != NWKKeineSprache);
    ChangeStep();
}

void TFraNWKSprachen::TrennerChange(int32_t Index)
{
    TDataComboBox* boxes[] = {CBTrennerB, CBTrennerC, CBTrennerD};
    const int32_t item = boxes[Index]->ItemIndex();
    if (FUpdating || !FFeld || item < 0)
        return;
    // Translates the label of entry 0 into the stored line break; the other entries are stored as
    // they are shown, spaces included.
    const QString value = item == 0 ? NWKNeueZeile : boxes[Index]->Items().Strings(item);
    if (Index == 0)
        FFeld->SetTrennerB(value);
    else if (Index == 1)
        FFeld->SetTrennerC(value);
    else
        FFeld->SetTrennerD(value);
    ChangeStep();
}

void TFraNWKSprachen::ChangeStep()
{
    // Runs before the notification so that the listener meets a field with updated languages.
    // FFeld is not tested here because both callers have done so.
    FFeld->UpdateSprachen();
    if (OnChanged)
        OnChanged(this);
}
