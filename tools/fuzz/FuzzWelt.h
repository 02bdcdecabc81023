// The program's document for the harnesses that read, paste, paint and write layouts: the current
// document with its layout and sections, the field list, the page service, the layout file and a
// catalogue that answers without files, made on first use.
#pragma once

#include "app/LayoutDatei.h"
#include "document/Felder.h"
#include "document/LabelSheet.h"
#include "document/LayoutBasis.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "document/EtikettenBlatt.h"

#include <memory>
#include <vector>

class TFuzzKatalog : public TEtikettenKatalog
{
public:
    TFuzzKatalog()
    {
        FDefault.FEtikett1->FBreite = 500;
        FDefault.FEtikett1->FHoehe = 300;
    }
    std::unique_ptr<TEtikettenBlatt> NeuesBlatt() override { return std::make_unique<TEtikettenBlatt>(); }
    TEtikettenBlatt* FindOrAdd(std::unique_ptr<TEtikettenBlatt> Blatt) override
    {
        if (FBlaetter.size() > 64)
            FBlaetter.erase(FBlaetter.begin());
        FBlaetter.push_back(std::move(Blatt));
        return FBlaetter.back().get();
    }
    TEtikettenBlatt* DefaultBlatt() const override { return const_cast<TEtikettenBlatt*>(&FDefault); }

private:
    TEtikettenBlatt FDefault;
    std::vector<std::unique_ptr<TEtikettenBlatt>> FBlaetter;
};

class TFuzzHost : public TLayoutDateiHost
{
public:
    int32_t ShowDialog(TLayoutDialog, const QStringList&) override { return 1; }
    bool ExecuteSaveDialog(const QString&, const QString&, QString&) override { return false; }
    int32_t ExecuteOpenDialog(bool, bool, QString&) override { return 0; }
};

struct TWelt
{
    // The document stays current, so that the services set up here are the ones its layout
    // file reads with (group members are found through them).
    TDocumentScope Scope{TQorDocument::Current()};
    TFuzzKatalog Katalog;
    TFuzzHost Host;
    TSeitenService Seiten;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> Bereiche;
    std::unique_ptr<TQorFelder> Felder;
    std::unique_ptr<TLayoutDatei> Datei;

    TWelt();
};

TWelt& FuzzWelt();
