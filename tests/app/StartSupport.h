#pragma once

// The program started as its entry starts it, in a private home with its own installation folder
// (the standard catalogue written there), fake printers and an options file of the test's choice.

#include "TestSupport.h"

#include "../../tools/katalog/StdKatalog.h"

#include "app/DMZentral.h"
#include "app/DesignerStart.h"
#include "app/ProgOptionen.h"
#include "app/Qor_Main.h"
#include "document/DesignState.h"
#include "foundation/Basics.h"
#include "document/QorLayout.h"
#include "platform/print/RecordingPrinter.h"
#include "document/EtikettenBlatt.h"
#include "printing/EtikettenPool.h"
#include "printing/PelPrinters.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "properties/FeldDlgBasis.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class TStartFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRoot.isValid());
        Root = FRoot.path() + "/";
        FEnv.Set("HOME", QFile::encodeName(Root + "home"));
        FEnv.Set("XDG_CONFIG_HOME", QFile::encodeName(Root + "home/.config"));
        FEnv.Set("XDG_DATA_HOME", QFile::encodeName(Root + "home/.local/share"));
        QDir().mkpath(Root + "home");
        QDir().mkpath(Root + "inst/bin");
        LayoutFolder = Root + "layouts/";
        QDir().mkpath(LayoutFolder);
        const QString Shared = Root + "inst/share/Mox/Gemeinsame Dateien/";
        QDir().mkpath(Shared);
        StdKatalog::Schreibe(Shared + "StdEtiketten.yoq");
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    }

    void TearDown() override
    {
        Stop();
        TFrmMain::SetStartDialogHook(nullptr);
        EXPECT_TRUE(NestedLoopsRun()) << "the application's event loop was ended outside exec() (a timer left "
                                         "behind by an earlier test?): every modal loop now returns at once";
    }

    // A nested event loop runs until it is left; not so once the application was told to quit
    // outside its own exec().
    static bool NestedLoopsRun()
    {
        QEventLoop Loop;
        QTimer::singleShot(0, &Loop, [&Loop] { Loop.exit(1); });
        return Loop.exec() == 1;
    }

    // The options file of the next start; Notices: the one-time notices still to show.
    void WriteOptions(bool Notices, bool PrinterWarning, const QString& Extra = {})
    {
        QString Text = QStringLiteral("[Status]\nWarnKeinDrucker=%1\n[Main]\nOldLayoutPath=%2\n")
                           .arg(PrinterWarning ? 1 : 0)
                           .arg(LayoutFolder);
        if (!Notices)
            Text += QStringLiteral("NewFunc=2\n");
        Text += Extra;
        QDir().mkpath(QFileInfo(OptionsFile()).absolutePath());
        QFile F(OptionsFile());
        ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
        F.write(Text.toUtf8());
    }

    QString OptionsFile() const { return Root + "home/.config/Tarnholm/Qor5_Main/Qor.opt"; }

    // Starts the program with these arguments and runs its idle stages; the printers are Printers
    // recording ones, or the backend Own when one is given.
    void Start(const QStringList& Params, int32_t Printers = 1, std::unique_ptr<TPrinterBackend> Own = nullptr)
    {
        InitBasics(Root + "inst/bin/Qor5_Main", Params);
        FormatSettings = TFormatSettings::FromLocale(QLocale());
        SetQorIdentity();
        InstallStartServices();
        if (Own) {
            Recorder = dynamic_cast<TRecordingPrinter*>(Own.get());
            GlobalPrinter()->SetBackend(std::move(Own));
        } else {
            std::vector<TRecordingPrinter::Entry> Entries;
            for (int32_t i = 0; i < Printers; ++i)
                Entries.push_back(TRecordingPrinter::Entry{QStringLiteral("Drucker %1").arg(i + 1)});
            auto Backend = std::make_unique<TRecordingPrinter>(Entries);
            Recorder = Backend.get();
            GlobalPrinter()->SetBackend(std::move(Backend));
        }
        FStarted = true;
        Windows = std::make_unique<TDesignerWindows>();
        Windows->Start(false);
        // The window's own messages are recorded and answered with their first button.
        MainDialogs.clear();
        Windows->Main->SetDialogHook([this](const QString& Name, const QStringList&) {
            MainDialogs << Name;
            return 0;
        });
        // Field dialogs are recorded and confirmed at once, as "Übernehmen" would.
        FieldDialogs.clear();
        FOldRunModal = TFeldDlgBasis::RunModal;
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            FieldDialogs << Form->objectName();
            return 6;
        };
        // A new picture field asks for its picture first; unless a test answers, it is discarded.
        if (!TDlgBildQuelle::RunModal)
            TDlgBildQuelle::RunModal = [](TDlgBildQuelle*) { return TDlgBildQuelle::mrNo; };
        RunStages();
    }

    void RunStages()
    {
        QDeadlineTimer Deadline(10000);
        while (Windows && Windows->Main && !Windows->Main->FWasVisible && !Deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::processEvents();
    }

    // Lays the first catalogue sheet that Fits out as the layout, shows its first label at Zoom in a
    // 1400 × 1000 window and turns grid snapping off; the sheet, or null when none fits.
    TEtikettenBlatt* ShowSheet(const std::function<bool(const TEtikettenBlatt&)>& Fits, int32_t Zoom)
    {
        TEtikettenBlatt* Blatt = nullptr;
        for (int32_t I = 0; I < EtikettenPool()->Count() && !Blatt; ++I)
            if (EtikettenPool()->Items(I)->FEtikett1 && Fits(*EtikettenPool()->Items(I)))
                Blatt = EtikettenPool()->Items(I);
        if (!Blatt)
            return nullptr;
        GetLayout()->FEtikettenBlatt = Blatt;
        GetLayout()->SetEtikett(true);
        Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
        Main()->UpdateLayoutActions();
        Main()->ResetView(true);
        Main()->resize(1400, 1000);
        Main()->MIZoomClick(Zoom);
        QApplication::processEvents();
        if (Main()->AcGitterEinfangen->isChecked())
            Main()->AcGitterEinfangen->trigger();
        return Blatt;
    }

    void Stop()
    {
        if (!FStarted)
            return;
        FStarted = false;
        if (Windows)
            Windows->End();
        Windows.reset();
        Recorder = nullptr;
        GlobalPrinter()->SetBackend(nullptr);
        RemoveStartServices();
        if (FOldRunModal)
            TFeldDlgBasis::RunModal = FOldRunModal;
        SetProgOptionen(nullptr);
        DoneBasics();
    }

    TFrmMain* Main() const { return Windows ? Windows->Main.get() : nullptr; }

    QString Root;
    QString LayoutFolder;
    QStringList FieldDialogs;
    std::function<int32_t(TFeldDlgBasis*)> FOldRunModal;
    std::unique_ptr<TDesignerWindows> Windows;
    TRecordingPrinter* Recorder = nullptr;
    QStringList MainDialogs;

private:
    QTemporaryDir FRoot;
    TScopedEnvironment FEnv;
    bool FStarted = false;
};
