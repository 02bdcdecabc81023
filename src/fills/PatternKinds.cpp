/*
 * Fills the table of pattern kinds by pairing each type tag with two makers, one that builds the
 * pattern from a reader and one that copies an existing pattern. A kind has to be entered here
 * before it can be created through the table.
 */
#include "fills/PatternKinds.h"

#include "fills/PatternFlower.h"
#include "fills/PatternKonfetti.h"
#include "fills/PatternQuadrate.h"
#include "fills/PatternRauten.h"
#include "fills/PatternRays.h"
#include "fills/PatternShapes.h"
#include "fills/PatternTexture.h"
#include "fills/PatternTiles.h"
#include "fills/PatternVichy.h"

namespace {

template <class T> void Register(TPatternType Type)
{
    // The copy maker casts without a check, so the tag must belong to T. A wrong pairing below
    // would treat one class as another.
    RegisterPatternKind(
        Type, [](TReader& Reader) { return TPatternBasicPtr(new T(Reader)); },
        [](const TPatternBasic& Source) { return TPatternBasicPtr(new T(static_cast<const T&>(Source))); });
}

} // namespace

void RegisterPatternKinds()
{
    Register<TPatternFlower>(ptFlower);
    Register<TPatternStar>(ptStar);
    Register<TPatternCircles>(ptCircles);
    Register<TPatternRays>(ptRays);
    Register<TPatternTiles>(ptTiles);
    Register<TPatternStripes>(ptStripes);
    Register<TPatternThreads>(ptThreads);
    Register<TPatternVichy>(ptVichy);
    Register<TPatternTartan>(ptTartan);
    Register<TPatternKonfetti>(ptKonfetti);
    Register<TPatternQuadrate>(ptQuadrate);
    Register<TPatternShapes>(ptShapes);
    Register<TPatternRauten>(ptRauten);
    Register<TPatternXmasStar>(ptXmasStar);
    Register<TPatternTexture>(ptTexturen);
}
