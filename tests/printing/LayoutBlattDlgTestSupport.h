// The document, catalogue and favourites the sheet settings work on, and answers to the modal
// dialogs they open.
#pragma once

#include "DokumentZaehler.h"
#include "EtiAssistentTestSupport.h"

#include "document/DesignState.h"
#include "document/Felder.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "foundation/MyDate.h"
#include "graphics/GdiPStuff_Engine.h"
#include "document/DruckEinstellungen.h"
#include "printing/Herstellermodus.h"
#include "printing/Qor_EtiAssistentDlg.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

// Answers the modal windows that open, one step each, in order. A step gets the modal window
// and returns false while it is not the one it waits for (a window may come back).
class TAntworten
{
public:
    using TSchritt = std::function<bool(QWidget* Modal)>;

    // A modal exec() blocks its caller but runs an event loop of its own, which still delivers
    // these timeouts. The object therefore has to exist before the call that opens the dialog.
    explicit TAntworten(std::deque<TSchritt> Schritte) : FSchritte(std::move(Schritte))
    {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            QWidget* Modal = QApplication::activeModalWidget();
            // The emptiness test must come first, as front() on an empty deque is undefined. A
            // step that returns false stays at the front and is asked again at a later timeout.
            if (!FSchritte.empty() && Modal && FSchritte.front()(Modal))
                FSchritte.pop_front();
        });
        FTimer.start();
    }
    // True once each step has accepted its window; steps left over mean that an expected dialog
    // did not come.
    bool Fertig() const { return FSchritte.empty(); }

private:
    std::deque<TSchritt> FSchritte;
    // Declared after the queue and so destroyed before it: no timeout can reach a queue that is
    // already gone.
    QTimer FTimer;
};

class LayoutBlattDlgFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    // The order matters: the pools get their paths before they load, and the area service is
    // registered before SetDefault() runs on the layout it points to.
    LayoutBlattDlgFixture()
    {
        TEtikettenDateien D;
        D.Standard = Dir.filePath(QStringLiteral("StdEtiketten.yoq"));
        D.Anwender = Dir.filePath(QStringLiteral("AnwEtiketten.yoq"));
        D.Favoriten = Dir.filePath(QStringLiteral("FavEtiketten.yoq"));
        InitEtikettenPools(D);
        EtikettenPool()->Load();
        FavoritenPool()->Load();
        // A fixed today keeps date-dependent results the same on each run.
        SetTodaySource([] { return QDate(2025, 1, 31); });
        SetHerstellerText(QString());
        SetInstallationsDatei(Dir.filePath(QStringLiteral("Installation.ini")));
        DesignServices().Pages = &Seiten;
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        Bereiche = std::make_unique<TLayoutBereichService>(Layout.get());
        DesignServices().Bereiche = Bereiche.get();
        Layout->SetDefault();
        SetLayout(Layout.get());
        Felder = std::make_unique<TQorFelder>(nullptr);
        SetFelder(Felder.get());
        SetUndoRedo(&Undo);
        Undo.SetLayout(Layout.get());
    }
    // The global pointers to undo, fields and layout are cleared before their objects go. The
    // pools close after the layout, whose FEtikettenBlatt may point at one of their sheets.
    ~LayoutBlattDlgFixture() override
    {
        TDlgEtiAssistent::FreeInstance();
        SetUndoRedo(nullptr);
        Felder->ClearList();
        SetFelder(nullptr);
        Felder.reset();
        SetLayout(nullptr);
        Layout.reset();
        DesignServices().Bereiche = nullptr;
        DesignServices().Pages = nullptr;
        SetInstallationsDatei(QString());
        SetHerstellerText(QString());
        SetTodaySource(nullptr);
        DoneEtikettenPools();
        // The counters outlive the fixture, so they are set back to zeros for the next test.
        DokumentZaehler().fill(TDruckZaehler{});
    }

    TEtikettenBlatt* Add(const TBlattWerte& W) { return EtikettenPool()->AddEtikett(NeuesBlatt(W), false); }
    TFavoritenBlatt* Favorit(const QString& Name, TEtikettenBlatt* Blatt)
    {
        return FavoritenPool()->AddBlatt(std::make_unique<TFavoritenBlatt>(Name, Blatt));
    }
    void Verwende(TEtikettenBlatt* Blatt)
    {
        Layout->FEtikettenBlatt = Blatt;
        Layout->SetEtikett(true);
    }

    // First member, so destroyed last: the directory holding the pool files and the ini file
    // outlasts the objects below.
    QTemporaryDir Dir;
    TSeitenService Seiten;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> Bereiche;
    std::unique_ptr<TQorFelder> Felder;
    TUndoRedo Undo;
};
