/*
 * Runs layout file reading and writing through TLayoutDatei without a main window. The fixture
 * puts its own catalogue, printer, layout and field list into the program's global slots, builds
 * TLayoutDatei on top of them, and takes them out again when the test ends. TLayoutDatei turns to
 * the host for dialogs, which a test answers beforehand through queues and checks afterwards. The
 * probe layout and probe field list share one log, so its lines show the order in which sections
 * were read. Because the slots are global, two fixture objects must not exist at the same time.
 */
#pragma once

// A whole program document for the layout file tests: a label sheet catalogue, a printer, the
// layout and its field list, the data source and the variables installed, a frozen clock, a
// temporary layout folder and a host that records the dialogs it is asked.

#include "TestSupport.h"

#include "app/LayoutDatei.h"
#include "app/ProgOptionen.h"
#include "document/DesignState.h"
#include "document/Felder.h"
#include "document/LabelSheet.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "nutrition/NWKInfos.h"
#include "pictures/ImageCache.h"
#include "pictures/ImageInfos.h"
#include "document/EtikettenBlatt.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

class TTestKatalog : public TEtikettenKatalog
{
public:
    // Held by unique_ptr, so the bare pointers given out stay valid when the vector grows.
    std::vector<std::unique_ptr<TEtikettenBlatt>> Blaetter;
    TEtikettenBlatt* Default = nullptr;

    TTestKatalog() { Default = Add(1000, 500); }
    // A second width above 0 makes it a sheet with two label sizes; with B2 at 0, H2 is ignored.
    TEtikettenBlatt* Add(int32_t B1, int32_t H1, int32_t B2 = 0, int32_t H2 = 0)
    {
        auto Blatt = std::make_unique<TEtikettenBlatt>();
        Blatt->FEtikett1->FBreite = float(B1);
        Blatt->FEtikett1->FHoehe = float(H1);
        if (B2 > 0) {
            Blatt->SetEtikettenTyp(etRechteck2);
            Blatt->FEtikett2->FBreite = float(B2);
            Blatt->FEtikett2->FHoehe = float(H2);
        }
        Blaetter.push_back(std::move(Blatt));
        return Blaetter.back().get();
    }
    std::unique_ptr<TEtikettenBlatt> NeuesBlatt() override { return std::make_unique<TEtikettenBlatt>(); }
    TEtikettenBlatt* FindOrAdd(std::unique_ptr<TEtikettenBlatt> Blatt) override
    {
        // The default sheet is skipped, so a sheet equal to it still gets an entry of its own.
        // When another equal sheet is found, that one is returned and the one passed in is
        // destroyed.
        for (auto& B : Blaetter)
            if (B.get() != Default && B->SindGleich(*Blatt))
                return B.get();
        Blaetter.push_back(std::move(Blatt));
        return Blaetter.back().get();
    }
    TEtikettenBlatt* DefaultBlatt() const override { return Default; }
};

class TTestDrucker : public TDrucker
{
public:
    QStringList Printers() const override { return {QStringLiteral("Etikettendrucker")}; }
    QString AktDrucker() const override { return QStringLiteral("Etikettendrucker"); }
    TPrinterArea Area() const override
    {
        TPrinterArea A;
        // 2100 by 2970 is A4 in tenths of a millimetre.
        A.SheetWidth = 2100;
        A.SheetHeight = 2970;
        return A;
    }
};

// Records every dialog; answers from queues (0 when empty).
class TRecordingHost : public TLayoutDateiHost
{
public:
    struct TShown
    {
        TLayoutDialog Dialog;
        QStringList Args;
    };
    std::vector<TShown> Shown;
    // The window's pages, whichever document is read.
    TPageService* Pages = nullptr;
    // Each dialog shown takes one answer from the front, so earlier dialogs need their answers
    // queued too.
    std::deque<int32_t> Antworten;
    std::deque<QString> SaveChoices; // empty: the save dialog is cancelled
    int32_t SaveDialogs = 0;
    QString OpenChoice;
    // Not a queue: each open dialog gets the same file name and result, and the name is set even
    // when the result is 0.
    int32_t OpenResult = 0;
    bool Loading = false;
    // Counts only the switches to loading: on, off, on gives 2.
    int32_t LoadingMarks = 0;

    int32_t ShowDialog(TLayoutDialog Dialog, const QStringList& Args) override
    {
        // Recorded before the queue is looked at, so a dialog without a prepared answer shows up
        // as well.
        Shown.push_back({Dialog, Args});
        if (Antworten.empty())
            return 0;
        const int32_t A = Antworten.front();
        Antworten.pop_front();
        return A;
    }
    bool ExecuteSaveDialog(const QString&, const QString&, QString& FileName) override
    {
        ++SaveDialogs;
        if (SaveChoices.empty())
            return false;
        FileName = SaveChoices.front();
        SaveChoices.pop_front();
        return true;
    }
    int32_t ExecuteOpenDialog(bool, bool, QString& FileName) override
    {
        FileName = OpenChoice;
        return OpenResult;
    }
    void SetLoading(bool L) override
    {
        Loading = L;
        LoadingMarks += L ? 1 : 0;
    }
    // As the main window: the current page and its layers follow the current region.
    void ClearDocument() override
    {
        // Pages must have been set, as the fixture does before it creates TLayoutDatei.
        Pages->SetAktFeld(nullptr);
        Pages->SetAktBereich(nullptr);
        Pages->SetAktSeite(nullptr);
        TLayers::SetAktLayers(nullptr);
    }
    void SetAktBereich(TLayoutBereich* Bereich) override
    {
        // A null region, or one whose page is not a TLayoutSeite, clears both the current page and
        // the current layers.
        auto* Seite = Bereich ? dynamic_cast<TLayoutSeite*>(Bereich->Seite()) : nullptr;
        Pages->SetAktSeite(Seite);
        TLayers::SetAktLayers(Seite ? Seite->Layers() : nullptr);
    }
    std::vector<TLayoutDialog> Dialogs() const
    {
        std::vector<TLayoutDialog> R;
        for (const TShown& S : Shown)
            R.push_back(S.Dialog);
        return R;
    }
};

// A layout and field list whose sections can be replaced by markers, so that a test file can
// show which sections were read with which versions.
class TProbeLayout : public TQorLayout
{
public:
    using TQorLayout::TQorLayout;
    bool Probe = false;
    std::vector<QString>* Log = nullptr;

    void _ReadLayout(TReader& R) override
    {
        if (!Probe)
            return TQorLayout::_ReadLayout(R);
        // Logged before the marker is checked, so the section appears even if reading it throws.
        // Reading the marker also moves the stream on to the next section. Log must be set when
        // Probe is on.
        Log->push_back(QStringLiteral("layout %1/%2").arg(R.LayoutVersion()).arg(R.FileVersion()));
        if (R.ReadString() != QLatin1String("LAYOUT"))
            throw EReadError(QStringLiteral("Stream-Lesefehler"));
    }
    void ReadLayer(TReader& R) override
    {
        if (!Probe)
            return TQorLayout::ReadLayer(R);
        Log->push_back(QStringLiteral("layers"));
        if (R.ReadString() != QLatin1String("LAYERS"))
            throw EReadError(QStringLiteral("Stream-Lesefehler"));
    }
};

class TProbeFelder : public TQorFelder
{
public:
    using TQorFelder::TQorFelder;
    bool Probe = false;
    std::vector<QString>* Log = nullptr;

    // Runs in the middle of the field section, as a preview read of another file may.
    std::function<void()> Inside;

    void _Read(TReader* R) override
    {
        if (!Probe)
            return TQorFelder::_Read(R);
        // Runs before the version is logged and the marker is read, so both show whether the outer
        // read still works after a nested one.
        if (Inside)
            Inside();
        Log->push_back(QStringLiteral("fields %1").arg(R->FileVersion()));
        if (R->ReadString() != QLatin1String("FIELDS"))
            throw EReadError(QStringLiteral("Stream-Lesefehler"));
    }
    void _ReadExtended(QIODevice* Stream, int32_t FileVers) override
    {
        // Unlike the other overrides, this one goes on to the real reading even while probing.
        if (Probe)
            Log->push_back(QStringLiteral("raw %1").arg(Stream->bytesAvailable()));
        TQorFelder::_ReadExtended(Stream, FileVers);
    }
};

class LayoutDateiFixture : public ::testing::Test
{
protected:
    // The test's own document: layout shown, data source, variables and modified flag.
    TQorDocument Dokument;
    // Declared after Dokument, which it refers to, and so destroyed before it.
    TDocumentScope Scope{Dokument};
    TTestKatalog Katalog;
    TTestDrucker Drucker;
    QTemporaryDir Dir;
    TRecordingHost Host;
    std::vector<QString> Log;
    TSeitenService Seiten;
    std::unique_ptr<TProbeLayout> Layout;
    std::unique_ptr<TLayoutBereichService> BereichService;
    std::unique_ptr<TProbeFelder> Felder;
    std::unique_ptr<TLayoutDatei> Datei;

    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    LayoutDateiFixture()
    {
        SetEtikettenKatalog(&Katalog);
        SetGlobalDrucker(&Drucker);
        SetLayoutDatenVon([](TQorDocument& D) -> TLayoutDaten* { return &D.SDInfo(); },
                          [](TQorDocument& D) -> TLayoutDaten* { return &D.VarListe(); });
        // Today's date here and the clock given to Datei below are fixed, so results do not depend
        // on when the test runs.
        SetTodaySource([] { return QDate(2026, 3, 14); });
        DesignServices().Pages = &Seiten;
        Host.Pages = &Seiten;
        Layout = std::make_unique<TProbeLayout>(nullptr, nullptr);
        Layout->Log = &Log;
        BereichService = std::make_unique<TLayoutBereichService>(Layout.get());
        DesignServices().Bereiche = BereichService.get();
        SetLayout(Layout.get());
        Felder = std::make_unique<TProbeFelder>(nullptr);
        Felder->Log = &Log;
        SetFelder(Felder.get());
        // The options are global to the program, so the values changed here are kept and put back
        // by the destructor.
        FAltLayoutPath = ProgOptionen().OldLayoutPath;
        FAltDataPath = ProgOptionen().OldDataPath;
        FAltBackup = ProgOptionen().FBackupFile;
        ProgOptionen().OldLayoutPath = Dir.path() + QLatin1Char('/');
        ProgOptionen().OldDataPath.clear();
        ProgOptionen().FBackupFile = false;
        Datei = std::make_unique<TLayoutDatei>(Host, Dokument);
        Datei->SetClock([] { return 46095.5; });
        // Comes last, when the services, layout and field list it works on are installed. UseSheet
        // then gives the empty layout a sheet and a current page.
        Datei->NewLayout();
        UseSheet(Katalog.Default);
    }
    ~LayoutDateiFixture() override
    {
        // The document is emptied while everything is still installed. The fields are then cleared
        // before the layout goes, and each slot is set to null before its object is deleted, so no
        // slot points to a deleted object.
        Datei->NewLayout();
        Datei.reset();
        TLayers::SetAktLayers(nullptr);
        Felder->ClearList();
        SetFelder(nullptr);
        Felder.reset();
        SetLayout(nullptr);
        Layout.reset();
        DesignServices().Bereiche = nullptr;
        DesignServices().Pages = nullptr;
        ImageCache().Clear();
        SetTodaySource(nullptr);
        SetLayoutDatenVon(nullptr, nullptr);
        SetGlobalDrucker(nullptr);
        SetEtikettenKatalog(nullptr);
        // Counts down because a deletion shifts the entries behind it. Just the files from this
        // test's folder are removed from the history.
        for (int32_t I = ProgOptionen().History().Count() - 1; I >= 0; --I)
            if (ProgOptionen().HistoryFileName(I).startsWith(Dir.path()))
                ProgOptionen().HistoryDelete(ProgOptionen().HistoryFileName(I));
        ProgOptionen().OldLayoutPath = FAltLayoutPath;
        ProgOptionen().OldDataPath = FAltDataPath;
        ProgOptionen().FBackupFile = FAltBackup;
    }

    QString FAltLayoutPath;
    QString FAltDataPath;
    bool FAltBackup = false;

    void UseSheet(TEtikettenBlatt* Blatt)
    {
        // The sheet has to be set before SetEtikett. If there is no first label page afterwards,
        // the current page and layers stay as they were.
        Layout->FEtikettenBlatt = Blatt;
        Layout->SetEtikett(true);
        if (TLayoutSeite* Seite = Layout->GetEtikett1()) {
            DesignServices().Pages->SetAktSeite(Seite);
            TLayers::SetAktLayers(Seite->Layers());
        }
    }

    QString FilePath(const QString& Name) const { return Dir.path() + QLatin1Char('/') + Name; }

    static QByteArray ReadFile(const QString& Name)
    {
        QFile F(Name);
        // A file that cannot be opened gives an empty array, the same as an empty file.
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }
    static void WriteFile(const QString& Name, const QByteArray& Bytes)
    {
        QFile F(Name);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
        F.write(Bytes);
    }

    // Saves under a new name through the save dialog.
    bool SaveAs(const QString& Name)
    {
        // The name is queued before saving, since the host cancels the save dialog when its queue
        // is empty.
        Host.SaveChoices.push_back(FilePath(Name));
        return Datei->SaveLayout(true);
    }
};
