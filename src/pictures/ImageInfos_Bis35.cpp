// The picture infos as files up to version 35 stored them: the steps in three parts, then the
// colour, brightness, opacity and effect settings that newer files hold as a filter chain.
#include "pictures/ImageInfos.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "pictures/BildFilterKinds.h"
#include "pictures/BildSchritte.h"
#include "pictures/ImageCache.h"
#include "pictures/SerDruckImages.h"

#include <QtCore/QByteArray>

#include <memory>
#include <vector>

namespace {

// The old effect numbers 1 to 14 as filters with the stored strength.
std::unique_ptr<TBildFilterBasis> OldEffekt(TImageInfos* Parent, int32_t Effekt, int32_t Staerke)
{
    // Numbers outside 1 to 14, including the 0 that stands when no effect was stored, give null,
    // and the caller then adds no filter. Emboss takes no strength, so a stored one is dropped for
    // number 3.
    switch (Effekt) {
    case 1:
        return std::make_unique<TBF_SepiaMono>(Parent, Staerke);
    case 2:
        return std::make_unique<TBF_SepiaColor>(Parent, Staerke);
    case 3:
        return std::make_unique<TBF_Emboss>(Parent);
    case 4:
        return std::make_unique<TBF_SplitBlur>(Parent, Staerke);
    case 5:
        return std::make_unique<TBF_GaussianBlur>(Parent, Staerke);
    case 6:
        return std::make_unique<TBF_NoiseMono>(Parent, Staerke);
    case 7:
        return std::make_unique<TBF_NoiseColor>(Parent, Staerke);
    case 8:
        return std::make_unique<TBF_Mosaik>(Parent, Staerke);
    case 9:
        return std::make_unique<TBF_Triangle>(Parent, Staerke);
    case 10:
        return std::make_unique<TBF_RippleTri>(Parent, Staerke);
    case 11:
        return std::make_unique<TBF_RippleTooth>(Parent, Staerke);
    case 12:
        return std::make_unique<TBF_RippleRandom>(Parent, Staerke);
    case 13:
        return std::make_unique<TBF_Posterize>(Parent, Staerke);
    case 14:
        return std::make_unique<TBF_Solarise>(Parent, Staerke);
    default:
        return nullptr;
    }
}

} // namespace

// Reads the values strictly in stored order, with FileVers deciding which are present: a version
// 10 file has transparency and effect settings, but no colour settings and no opacity. The new
// chain is collected in locals and replaces FEffekte only after the last read, so a read that
// throws there leaves the old filters in place, though the two steps may already have changed.
void TImageInfos::ReadBis35(TReader& Reader, int32_t FileVers, bool PicOwner, bool)
{
    FOriginalBild->ReadBis35A(Reader, FileVers, PicOwner);
    // a picture of its own would be lost on saving, which writes the cache's pictures
    if (PicOwner && FOriginalBild->MemImage()) {
        try {
            const QByteArray bytes = FOriginalBild->MemImage()->Bytes();
            if (!bytes.isEmpty())
                FOriginalBild->SetMemImage(bytes);
        } catch (const Exception&) {
            // bytes that do not decode stay the step's own
        }
    }
    FAusgabeBild->ReadBis35(Reader, FileVers);
    FOriginalBild->ReadBis35B(Reader, FileVers);

    // From version 3 on the settings are read even when the switch is off, because the reader must
    // get past them to the next value; the filter is then dropped.
    std::unique_ptr<TBF_Transparenz> transparenz;
    if (FileVers >= 3) {
        const bool on = Reader.ReadBoolean();
        auto read = std::make_unique<TBF_Transparenz>(this);
        read->ReadBis35(Reader, FileVers);
        if (on)
            transparenz = std::move(read);
    } else {
        // Read only to move past the two values; no filter comes from them.
        Reader.ReadBoolean();
        Reader.ReadInteger();
    }
    bool grau = false;
    // The start values are the neutral ones tested below, so a file without these settings adds no
    // filter for them.
    int32_t rot = 0, gruen = 0, blau = 0, kontrast = 0, helligkeit = 0, saettigung = 256;
    if (FileVers >= 13) {
        grau = Reader.ReadBoolean();
        rot = Reader.ReadInteger();
        gruen = Reader.ReadInteger();
        blau = Reader.ReadInteger();
        kontrast = Reader.ReadInteger();
        helligkeit = Reader.ReadInteger();
        saettigung = Reader.ReadInteger();
    }
    int32_t deckung = 255;
    if (FileVers >= 17)
        deckung = Reader.ReadInteger();
    int32_t effekt = 0, staerke = 0;
    if (FileVers >= 8) {
        // Only the low byte counts, so a stored 258 becomes 2 and gives TBF_SepiaColor.
        effekt = int32_t(uint8_t(Reader.ReadInteger()));
        staerke = Reader.ReadInteger();
    }

    // The order of the pushes is the order in which the filters are applied. Saturation and
    // contrast get filters of their own instead of sharing the earlier ones, which keeps
    // brightness between the two colour steps. With grau set, kontrast 10, effekt 3 and the rest
    // neutral, the chain is TBF_Farben, TBF_Helligkeit, TBF_Emboss.
    std::vector<std::unique_ptr<TBildFilterBasis>> effekte;
    if (grau || rot != 0 || gruen != 0 || blau != 0) {
        auto farben = std::make_unique<TBF_Farben>(this);
        farben->SetGraustufen(grau);
        farben->SetAnteilRot(rot);
        farben->SetAnteilGruen(gruen);
        farben->SetAnteilBlau(blau);
        effekte.push_back(std::move(farben));
    }
    if (helligkeit != 0) {
        auto filter = std::make_unique<TBF_Helligkeit>(this);
        filter->SetHelligkeit(helligkeit);
        effekte.push_back(std::move(filter));
    }
    if (saettigung != 256) {
        auto filter = std::make_unique<TBF_Farben>(this);
        filter->SetSaettigung(saettigung);
        effekte.push_back(std::move(filter));
    }
    if (kontrast != 0) {
        auto filter = std::make_unique<TBF_Helligkeit>(this);
        filter->SetKontrast(kontrast);
        effekte.push_back(std::move(filter));
    }
    if (std::unique_ptr<TBildFilterBasis> filter = OldEffekt(this, effekt, staerke))
        effekte.push_back(std::move(filter));
    if (deckung != 255) {
        auto filter = std::make_unique<TBF_Deckungsgrad>(this);
        filter->SetDeckungsgrad(deckung);
        effekte.push_back(std::move(filter));
    }
    if (transparenz)
        effekte.push_back(std::move(transparenz));
    // This frees the former filters, so pointers taken from GetEffekt before the read are no
    // longer valid. Invalidate has to follow, or the next paint would use output built from the
    // old chain.
    FEffekte = std::move(effekte);
    Invalidate();
    // listed like a newer record, so each label shows its own record's picture
    UpdateSerDruckListe();
}
