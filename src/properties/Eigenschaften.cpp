#include "properties/Eigenschaften.h"

#include "app/Filer.h"
#include "foundation/Exceptions.h"

namespace {

int CompareNames(const TPropertyGroup* Item, const TPropertyGroup* Key)
{
    return QString::compare(Item->Name(), Key->Name(), Qt::CaseSensitive);
}

// The frame classes of the basic field kinds, in the order of registration.
const char* const kFrameClasses[] = {
    "TFraInnereFuellung", "TFraLageGroesse",   "TFraRahmenFuellung",  "TFraSchatten",
    "TFraSchrift",        "TFraSchriftEffekte", "TFraText",           "TFraTextInfos",
    "TFraTextFormatierung", "TFraTanzendeZeichen", "TFraBildAusrichtung", "TFraEinrastpunkt",
    "TFraBild",           "TFraObjForm",       "TFraObjLinie",        "TFraObjGrafik",
    "TFraObjRahmen",      "TFraObjMengentext", "TFraObjShape",        "TFraObjGrafikText",
    "TFraPPAussen",       "TFraPPInnen",       "TFraPPRahmenInfos",   "TFraPPFuellung",
};

void ApplyFlags(const TPropGroupFlags& Flags)
{
    for (const auto& [entry, open] : Flags)
        entry->SetOpen(open);
}

} // namespace

// ---------------------------------------------------------------- registry

TPropertyGroup::TPropertyGroup(QString Name) : FName(std::move(Name)) {}

TPropertyGroups::TPropertyGroups()
    : FGroups(TListSortCompare<TPropertyGroup>(&CompareNames), {}, true, false),
      FKey(std::make_unique<TPropertyGroup>())
{}

TPropertyGroups::~TPropertyGroups() = default;

TPropertyGroup* TPropertyGroups::Add(std::unique_ptr<TPropertyGroup> Group)
{
    if (TPropertyGroup* existing = Find(Group->Name()))
        return existing;
    TPropertyGroup* group = Group.release();
    FGroups.Add(group);
    return group;
}

TPropertyGroup* TPropertyGroups::Add(const QString& ClassName)
{
    return Add(std::make_unique<TPropertyGroup>(ClassName));
}

TPropertyGroup* TPropertyGroups::Find(const QString& Name) const
{
    FKey->FName = Name;
    return FGroups.FindItem(FKey.get());
}

TPropertyGroups& PropertyGroups()
{
    static TPropertyGroups groups;
    return groups;
}

// ---------------------------------------------------------------- list entries

TFieldPropGroup::TFieldPropGroup(QString Caption, int32_t ImgIndex, const QString& ClassName, bool Open)
    : FCaption(std::move(Caption)), FImgIndex(ImgIndex), FGroup(PropertyGroups().Find(ClassName)), FOpen(Open)
{
    if (FGroup == nullptr)
        throw EListError(QStringLiteral("Eigenschaftsgruppe nicht registriert: %1").arg(ClassName));
}

void TFieldPropGroup::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteString(FGroup->Name());
    Writer.WriteBoolean(FOpen);
}

// ---------------------------------------------------------------- lists

TFieldPropGroups::TFieldPropGroups() : FGroups(true, false) {}

TFieldPropGroups::~TFieldPropGroups() = default;

TFieldPropGroup* TFieldPropGroups::AddGroup(const QString& Caption, const QString& ClassName, bool Open)
{
    return AddGroup(Caption, -1, ClassName, Open);
}

TFieldPropGroup* TFieldPropGroups::AddGroup(const QString& Caption, int32_t ImgIndex, const QString& ClassName,
                                            bool Open)
{
    auto entry = std::make_unique<TFieldPropGroup>(Caption, ImgIndex, ClassName, Open);
    FGroups.Add(entry.get());
    return entry.release();
}

TFieldPropGroup* TFieldPropGroups::FindEntry(const QString& Name) const
{
    for (int32_t i = 0; i < FGroups.Count(); ++i) {
        TFieldPropGroup* entry = FGroups.Items(i);
        if (entry->Group()->Name() == Name)
            return entry;
    }
    return nullptr;
}

void TFieldPropGroups::Write(TWriter& Writer) const
{
    for (int32_t i = 0; i < FGroups.Count(); ++i)
        FGroups.Items(i)->Write(Writer);
    Writer.WriteBoolean(false);
}

void TFieldPropGroups::Read(TReader& Reader)
{
    TPropGroupFlags flags;
    Read(Reader, flags);
    ApplyFlags(flags);
}

void TFieldPropGroups::Read(TReader& Reader, TPropGroupFlags& Flags) const
{
    while (Reader.ReadBoolean()) {
        const QString name = Reader.ReadString();
        const bool open = Reader.ReadBoolean();
        if (TFieldPropGroup* entry = FindEntry(name))
            Flags.emplace_back(entry, open);
    }
}

// ---------------------------------------------------------------- controller

TFieldProps::TFieldProps() = default;

TFieldProps::~TFieldProps() = default;

void TFieldProps::ReadList(TReader& Reader, const TFieldPropGroups* List, TPropGroupFlags& Flags)
{
    static const TFieldPropGroups none;
    (List != nullptr ? List : &none)->Read(Reader, Flags);
}

void TFieldProps::WriteList(TWriter& Writer, const TFieldPropGroups* List)
{
    if (List != nullptr)
        List->Write(Writer);
    else
        Writer.WriteBoolean(false);
}

void TFieldProps::Read(TReader& Reader)
{
    TPropGroupFlags flags;
    ReadLists(Reader, flags);
    ApplyFlags(flags);
}

void TFieldProps::ReadLists(TReader& Reader, TPropGroupFlags& Flags)
{
    for (const auto* list : {FPropGrp_Gruppe.get(), FPropGrp_Bild.get(), FPropGrp_Flaeche.get(),
                             FPropGrp_Form.get(), FPropGrp_Linie.get(), FPropGrp_Grafik.get(),
                             FPropGrp_Objekt.get(), FPropGrp_Rahmen.get(), FPropGrp_MengenText.get(),
                             FPropGrp_Shape.get(), FPropGrp_GrafikText.get()})
        ReadList(Reader, list, Flags);
    if (FileVersion() >= 37)
        ReadList(Reader, FPropGrp_Passepartout.get(), Flags);
}

void TFieldProps::Write(TWriter& Writer) const
{
    for (const auto* list : TFieldProps::PropGroupLists())
        WriteList(Writer, list);
}

std::vector<TFieldPropGroups*> TFieldProps::PropGroupLists() const
{
    return {FPropGrp_Gruppe.get(),  FPropGrp_Bild.get(),       FPropGrp_Flaeche.get(),
            FPropGrp_Form.get(),    FPropGrp_Linie.get(),      FPropGrp_Grafik.get(),
            FPropGrp_Objekt.get(),  FPropGrp_Rahmen.get(),     FPropGrp_MengenText.get(),
            FPropGrp_Shape.get(),   FPropGrp_GrafikText.get(), FPropGrp_Passepartout.get()};
}

void TFieldProps::CreateGroups()
{
    if (FPropGrp_Gruppe)
        return;
    for (const char* name : kFrameClasses)
        PropertyGroups().Add(QString::fromLatin1(name));

    FPropGrp_Gruppe = std::make_unique<TFieldPropGroups>();
    FPropGrp_Gruppe->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), true);
    FPropGrp_Gruppe->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), true);

    FPropGrp_Bild = std::make_unique<TFieldPropGroups>();
    FPropGrp_Bild->AddGroup(QStringLiteral("Bild / Bild-Vignette"), 400, QStringLiteral("TFraBild"), true);
    FPropGrp_Bild->AddGroup(QStringLiteral("Bildausrichtung"), 265, QStringLiteral("TFraBildAusrichtung"), true);
    FPropGrp_Bild->AddGroup(QStringLiteral("Bildschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_Bild->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Bild->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    FPropGrp_Flaeche = std::make_unique<TFieldPropGroups>();
    FPropGrp_Flaeche->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"), true);
    FPropGrp_Flaeche->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_Flaeche->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Flaeche->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    FPropGrp_Form = std::make_unique<TFieldPropGroups>();
    FPropGrp_Form->AddGroup(QStringLiteral("Art der Form"), 5, QStringLiteral("TFraObjForm"), true);
    FPropGrp_Form->AddGroup(QStringLiteral("Text"), 399, QStringLiteral("TFraText"), true);
    FPropGrp_Form->AddGroup(QStringLiteral("Textformatierung"), 273, QStringLiteral("TFraTextInfos"), false);
    FPropGrp_Form->AddGroup(QStringLiteral("Schrifteffekte"), 271, QStringLiteral("TFraSchriftEffekte"), false);
    FPropGrp_Form->AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraSchrift"), false);
    FPropGrp_Form->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"), false);
    FPropGrp_Form->AddGroup(QStringLiteral("Formschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_Form->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Form->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    FPropGrp_Linie = std::make_unique<TFieldPropGroups>();
    FPropGrp_Linie->AddGroup(QStringLiteral("Art + Muster der Linie"), 10, QStringLiteral("TFraObjLinie"), true);
    FPropGrp_Linie->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Linie->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    FPropGrp_Grafik = std::make_unique<TFieldPropGroups>();
    FPropGrp_Grafik->AddGroup(QStringLiteral("Grafik"), 6, QStringLiteral("TFraObjGrafik"), true);
    FPropGrp_Grafik->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"), false);
    FPropGrp_Grafik->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_Grafik->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Grafik->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    // OLE object fields cannot be edited; their list exists for the file section.
    FPropGrp_Objekt = std::make_unique<TFieldPropGroups>();

    FPropGrp_Rahmen = std::make_unique<TFieldPropGroups>();
    FPropGrp_Rahmen->AddGroup(QStringLiteral("Rahmen"), 14, QStringLiteral("TFraObjRahmen"), true);
    FPropGrp_Rahmen->AddGroup(QStringLiteral("Innere Füllung"), 269, QStringLiteral("TFraInnereFuellung"), false);
    FPropGrp_Rahmen->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Rahmen->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    FPropGrp_MengenText = std::make_unique<TFieldPropGroups>();
    FPropGrp_MengenText->AddGroup(QStringLiteral("Text"), 399, QStringLiteral("TFraObjMengentext"), true);
    FPropGrp_MengenText->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"), false);
    FPropGrp_MengenText->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_MengenText->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_MengenText->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    FPropGrp_Shape = std::make_unique<TFieldPropGroups>();
    FPropGrp_Shape->AddGroup(QStringLiteral("Umriss der äußeren Form"), 16, QStringLiteral("TFraObjShape"), true);
    FPropGrp_Shape->AddGroup(QStringLiteral("Text"), 399, QStringLiteral("TFraText"), true);
    FPropGrp_Shape->AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraSchrift"), false);
    FPropGrp_Shape->AddGroup(QStringLiteral("Textformatierung"), 273, QStringLiteral("TFraTextInfos"), false);
    FPropGrp_Shape->AddGroup(QStringLiteral("Schrifteffekte"), 271, QStringLiteral("TFraSchriftEffekte"), false);
    FPropGrp_Shape->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"), false);
    FPropGrp_Shape->AddGroup(QStringLiteral("Formschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_Shape->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Shape->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    FPropGrp_GrafikText = std::make_unique<TFieldPropGroups>();
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Text / Grafikschrift"), 399, QStringLiteral("TFraObjGrafikText"), true);
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Textformatierung"), 273, QStringLiteral("TFraTextFormatierung"), false);
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Tanzende Zeichen"), 272, QStringLiteral("TFraTanzendeZeichen"), false);
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"), false);
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    FPropGrp_Passepartout = std::make_unique<TFieldPropGroups>();
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Äußere Form"), 421, QStringLiteral("TFraPPAussen"), true);
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Innere Form"), 422, QStringLiteral("TFraPPInnen"), false);
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Rand"), 423, QStringLiteral("TFraPPRahmenInfos"), false);
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Füllung des inneren Bereiches"), 424,
                                    QStringLiteral("TFraPPFuellung"), false);
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);
}
