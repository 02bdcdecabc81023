#pragma once

// The main window on a small program document: a label sheet catalogue, recording printers,
// the data source and variables installed, a temporary layout folder, the window with its
// document and a dialog hook that records every message dialog and answers from a queue.

#include "TestSupport.h"

#include "LayoutDateiSupport.h"

#include "app/LayoutDatei.h"
#include "app/ProgOptionen.h"
#include "app/Qor_Main.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/FeldFlaeche.h"
#include "document/FeldText.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/ImageCache.h"
#include "platform/print/RecordingPrinter.h"
#include "document/EtikettenBlatt.h"
#include "printing/PelPrinters.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

class MainWindowFixture : public ::testing::Test
{
public:
    TTestKatalog Katalog;
    QTemporaryDir Dir;
    TRecordingPrinter* Drucker = nullptr;
    std::unique_ptr<TFrmMain> Main;
    // Every message dialog the window showed, with its arguments; answers from the queue
    // (0 when empty).
    std::vector<std::pair<QString, QStringList>> Dialoge;
    std::deque<int32_t> Antworten;

    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    explicit MainWindowFixture(std::vector<QString> DruckerNamen = {QStringLiteral("Etikettendrucker")},
                               int32_t Standard = 0)
    {
        std::vector<TRecordingPrinter::Entry> Eintraege;
        for (const QString& Name : DruckerNamen)
            Eintraege.push_back({Name});
        auto Backend = std::make_unique<TRecordingPrinter>(std::move(Eintraege), Standard);
        Drucker = Backend.get();
        GlobalPrinter()->SetBackend(std::move(Backend));
        SetEtikettenKatalog(&Katalog);
        SetLayoutDatenVon([](TQorDocument& D) -> TLayoutDaten* { return &D.SDInfo(); },
                          [](TQorDocument& D) -> TLayoutDaten* { return &D.VarListe(); });
        SetTodaySource([] { return QDate(2026, 3, 14); });
        FAltLayoutPath = ProgOptionen().OldLayoutPath;
        FAltBackup = ProgOptionen().FBackupFile;
        FAltStep = ProgOptionen().MoveSizeStep;
        ProgOptionen().OldLayoutPath = Dir.path() + QLatin1Char('/');
        ProgOptionen().FBackupFile = false;
        Main = std::make_unique<TFrmMain>();
        Main->SetDialogHook([this](const QString& Name, const QStringList& Args) {
            Dialoge.emplace_back(Name, Args);
            if (Antworten.empty())
                return 0;
            const int32_t A = Antworten.front();
            Antworten.pop_front();
            return A;
        });
        Main->CreateDocument();
        Main->LayoutDatei()->NewLayout();
    }
    ~MainWindowFixture() override
    {
        Main.reset();
        ImageCache().Clear();
        SetTodaySource(nullptr);
        SetLayoutDatenVon(nullptr, nullptr);
        SetEtikettenKatalog(nullptr);
        GlobalPrinter()->SetBackend(nullptr);
        for (int32_t I = ProgOptionen().History().Count() - 1; I >= 0; --I)
            if (ProgOptionen().HistoryFileName(I).startsWith(Dir.path()))
                ProgOptionen().HistoryDelete(ProgOptionen().HistoryFileName(I));
        ProgOptionen().OldLayoutPath = FAltLayoutPath;
        ProgOptionen().FBackupFile = FAltBackup;
        ProgOptionen().MoveSizeStep = FAltStep;
    }

    TQorLayout* Layout() const { return GetLayout(); }
    TLayoutBereich* Etikett1() const { return Layout()->GetLayoutEtikett1(); }
    TLayoutBereich* Etikett2() const { return Layout()->GetLayoutEtikett2(); }

    // The sheet becomes the layout's, as the sheet settings leave it.
    void UseSheet(TEtikettenBlatt* Blatt)
    {
        Layout()->FEtikettenBlatt = Blatt;
        Layout()->SetEtikett(true);
        Main->SetAktBereich(Etikett1());
        Main->UpdateLayoutActions();
        Main->ResetView(true);
        Main->CheckItems();
    }

    // A sheet of one label kind in tenths of a millimetre, with one or two kinds.
    TEtikettenBlatt* Sheet(int32_t B1, int32_t H1, int32_t B2 = 0, int32_t H2 = 0)
    {
        TEtikettenBlatt* Blatt = Katalog.Add(B1, H1, B2, H2);
        Blatt->FBlattBreite = 2100;
        Blatt->FBlattHoehe = 2970;
        return Blatt;
    }

    // An area field in the region at (X, Y) with size W x H, tenths of a millimetre.
    template <class T = TFeldFlaeche>
    T* AddFeld(TLayoutBereich* Bereich, float X, float Y, float W, float H)
    {
        auto* F = new T();
        F->SetBereich(Bereich);
        F->SetPosX(Bereich->PaintRect().X + X);
        F->SetPosY(Bereich->PaintRect().Y + Y);
        F->SetWidth(W);
        F->SetHeight(H);
        auto* Seite = dynamic_cast<TLayoutSeite*>(Bereich->Seite());
        Seite->Layers()->AktLayer()->AddFeld(F);
        return F;
    }

    // Selects the fields, the first one current.
    void Select(std::initializer_list<TFeldBasis*> Felder)
    {
        bool Erstes = true;
        for (TFeldBasis* F : Felder) {
            Main->ChangeFeld(F, Erstes, true, false);
            Erstes = false;
        }
    }

    std::vector<QString> DialogNamen() const
    {
        std::vector<QString> R;
        for (const auto& D : Dialoge)
            R.push_back(D.first);
        return R;
    }

private:
    QString FAltLayoutPath;
    bool FAltBackup = false;
    float FAltStep = 10;
};
