// The property groups of the panel: the registry of frame classes, the ordered group list of one
// field kind, and the controller that holds the lists of the basic field kinds and streams their
// open flags in the layout file. The frames and the panel itself come with the panel unit; these
// classes hold what the lists and the file need.
#pragma once

#include "foundation/ObjPool.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TReader;
class TWriter;

// One registered frame class. FName is the name of the frame class ("TFraLageGroesse"): the key of
// the registry, the key by which list entries find their group and the name the layout file stores.
class TPropertyGroup
{
public:
    // A group without a name serves as the registry's search key.
    explicit TPropertyGroup(QString Name = {});

    const QString& Name() const { return FName; }

private:
    friend class TPropertyGroups;
    QString FName;
};

// The program-wide registry: one group per frame class, sorted by name (ordinal, case-sensitive).
class TPropertyGroups
{
public:
    TPropertyGroups();
    ~TPropertyGroups();
    TPropertyGroups(const TPropertyGroups&) = delete;
    TPropertyGroups& operator=(const TPropertyGroups&) = delete;

    // Inserts a group at its sorted place; a name registered already keeps its first group.
    TPropertyGroup* Add(std::unique_ptr<TPropertyGroup> Group);
    TPropertyGroup* Add(const QString& ClassName);
    // The group with this name, or nullptr.
    TPropertyGroup* Find(const QString& Name) const;
    int32_t Count() const { return FGroups.Count(); }
    TPropertyGroup* Items(int32_t Index) const { return FGroups.Items(Index); }

private:
    TObjPool<TPropertyGroup> FGroups;
    std::unique_ptr<TPropertyGroup> FKey;
};

// The registry, created on first use and freed at exit.
TPropertyGroups& PropertyGroups();

// One entry of a kind's list. The open flag belongs to the entry, so every kind remembers its own
// open groups although all kinds share one group per frame class.
class TFieldPropGroup
{
public:
    // Looks the group up by the frame class's name; the class must be registered.
    TFieldPropGroup(QString Caption, int32_t ImgIndex, const QString& ClassName, bool Open);

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value) { FCaption = Value; }
    int32_t ImgIndex() const { return FImgIndex; }
    TPropertyGroup* Group() const { return FGroup; }
    bool Open() const { return FOpen; }
    void SetOpen(bool Value) { FOpen = Value; }

    // One record of the panel state section: true, the frame class's name, the open flag.
    void Write(TWriter& Writer) const;

private:
    QString FCaption;
    int32_t FImgIndex;
    TPropertyGroup* FGroup;
    bool FOpen;
};

// Open flags read from a file, applied once the whole section has been read.
using TPropGroupFlags = std::vector<std::pair<TFieldPropGroup*, bool>>;

// The ordered group list of one field kind.
class TFieldPropGroups
{
public:
    TFieldPropGroups();
    ~TFieldPropGroups();
    TFieldPropGroups(const TFieldPropGroups&) = delete;
    TFieldPropGroups& operator=(const TFieldPropGroups&) = delete;

    // Appends an entry (image index -1 without a picture) and returns it.
    TFieldPropGroup* AddGroup(const QString& Caption, const QString& ClassName, bool Open);
    TFieldPropGroup* AddGroup(const QString& Caption, int32_t ImgIndex, const QString& ClassName, bool Open);

    int32_t Count() const { return FGroups.Count(); }
    TFieldPropGroup* Items(int32_t Index) const { return FGroups.Items(Index); }
    // The first entry whose group has exactly this name, or nullptr.
    TFieldPropGroup* FindEntry(const QString& Name) const;

    // Every entry's record, then false.
    void Write(TWriter& Writer) const;
    // Reads one list; entries with a record take its flag, records no entry names are dropped.
    void Read(TReader& Reader);
    // The same, leaving the flags read in Flags.
    void Read(TReader& Reader, TPropGroupFlags& Flags) const;

private:
    TObjPool<TFieldPropGroup> FGroups;
};

// The panel controller's lists of the basic field kinds, in the order of the file section.
class TFieldProps
{
public:
    TFieldProps();
    virtual ~TFieldProps();
    TFieldProps(const TFieldProps&) = delete;
    TFieldProps& operator=(const TFieldProps&) = delete;

    // Reads the open flags of every list the versions of the file being read hold. The flags change
    // only when the whole section was read; a failing read leaves them all as they were.
    void Read(TReader& Reader);
    // Writes the open flags of every list, each with all its entries.
    virtual void Write(TWriter& Writer) const;
    // Registers the frame classes and builds the lists; once, later calls keep the lists and flags.
    virtual void CreateGroups();

    // The lists in the order of the file section; a list not built yet is nullptr.
    virtual std::vector<TFieldPropGroups*> PropGroupLists() const;

protected:
    // Reads the lists into Flags; a derived controller reads its own after the inherited ones.
    virtual void ReadLists(TReader& Reader, TPropGroupFlags& Flags);
    // A list not built yet reads and drops its records, and writes as an empty list.
    static void ReadList(TReader& Reader, const TFieldPropGroups* List, TPropGroupFlags& Flags);
    static void WriteList(TWriter& Writer, const TFieldPropGroups* List);

    std::unique_ptr<TFieldPropGroups> FPropGrp_Gruppe;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Bild;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Flaeche;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Form;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Linie;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Grafik;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Objekt;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Rahmen;
    std::unique_ptr<TFieldPropGroups> FPropGrp_MengenText;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Shape;
    std::unique_ptr<TFieldPropGroups> FPropGrp_GrafikText;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Passepartout;
};
