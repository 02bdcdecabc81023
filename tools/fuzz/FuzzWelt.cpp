/*
 * Builds one document world and hands raw pointers to its members to the program-wide services, so
 * it has to outlive their use.
 */
#include "FuzzWelt.h"

#include "document/DesignState.h"
#include "document/QorDocument.h"
#include "document/LayoutSeite.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

TWelt::TWelt()
{
    SetEtikettenKatalog(&Katalog);
    SetSeriendruckInfo(&SDInfo());
    SetVariablen(&VarListe());
    Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
    Bereiche = std::make_unique<TLayoutBereichService>(Layout.get());
    DesignServices().Bereiche = Bereiche.get();
    DesignServices().Pages = &Seiten;
    SetLayout(Layout.get());
    Felder = std::make_unique<TQorFelder>(nullptr);
    SetFelder(Felder.get());
    Datei = std::make_unique<TLayoutDatei>(Host, TQorDocument::Current());
    Datei->NewLayout();
}

TWelt& FuzzWelt()
{
    // Built on first use, after StartFuzzing has run; later inputs get the same object with
    // whatever state earlier ones left.
    static TWelt welt;
    return welt;
}
