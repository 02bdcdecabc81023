#pragma once

// What the units of the main window share besides its class: the adapters through which the
// document, the edit helper and the layout file reach the window.

#include "app/LayoutDatei.h"
#include "app/Qor_Main.h"
#include "controls/FrmStatusService.h"
#include "document/EditHelper.h"
#include "document/LayoutSeite.h"
#include "document/QorEditHelper.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>

#include <functional>
#include <memory>

class TFrmStatus;

// Runs a function whenever the watched widget is resized.
class TResizeWatch : public QObject
{
public:
    TResizeWatch(QObject* Watched, std::function<void()> OnResize)
        : QObject(Watched), FOnResize(std::move(OnResize))
    {
        Watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Resize && FOnResize)
            FOnResize();
        return false;
    }

private:
    std::function<void()> FOnResize;
};

// The window as the edit helper's host.
class TMainEditHost : public TEditHost
{
public:
    explicit TMainEditHost(TFrmMain* Main) : FMain(Main) {}
    bool PreviewUpdate() const override { return FMain->FPreviewUpdate; }
    void ChangeFeld(TFeldBasis* Feld, bool ClearSelBuffer, bool DoMark, bool DoEdit) override
    {
        FMain->ChangeFeld(Feld, ClearSelBuffer, DoMark, DoEdit);
    }
    void CheckItems() override { FMain->CheckItems(); }
    void LayoutUpdate() override;
    void PaintMarks(const std::vector<TFeldBasis*>& Felder) override;
    void DrawFocusRect(TFeldBasis* Feld) override;
    void StartMoving(bool Mouse) override;
    void StartSizing(bool Mouse) override;
    void UpdateSizing() override;
    TFuehrungslinien* AktLinien() const override;
    float MoveSizeStep() const override { return FMain->MoveSizeStep(); }
    float BlattBreite() const override;
    float BlattHoehe() const override;
    void ShowStatus(const QString& Text, int32_t MaxValue) override;
    void HideStatus() override;
    TQorDocument* Document() const override { return FMain->Document(); }

private:
    TFrmMain* FMain;
};

// The window as the layout file's host.
class TMainDateiHost : public TLayoutDateiHost
{
public:
    explicit TMainDateiHost(TFrmMain* Main) : FMain(Main) {}
    int32_t ShowDialog(TLayoutDialog Dialog, const QStringList& Args) override;
    bool ExecuteSaveDialog(const QString& Folder, const QString& Name, QString& FileName) override;
    int32_t ExecuteOpenDialog(bool Alle, bool Start, QString& FileName) override;
    void SetLoading(bool Loading) override { FMain->FLoading = Loading; }
    void UpdateCaption(const QString&) override { FMain->UpdateCaption(); }
    void HistoryChanged() override { FMain->UpdateHistoryMenu(); }
    void ClearDocument() override;
    void UpdateSelection() override { FMain->CheckItems(); }
    void SetAktBereich(TLayoutBereich* Bereich) override { FMain->SetAktBereich(Bereich); }
    void AfterRead() override;
    void FillLayerTree() override {}
    void ResetView() override;
    void UpdateCommandState() override { FMain->CheckItems(); }
    void SetSDActions(bool UseFilter, bool UseSelected) override;
    void Redraw() override;
    void ShowStatus(const QString& Text, int64_t Maximum) override;
    void StatusStep() override;
    void StatusPosition(int64_t Position) override;
    void HideStatus() override;

private:
    TFrmMain* FMain;
};

struct TFrmMain::TServices
{
    explicit TServices(TFrmMain* Main) : EditHost(Main), DateiHost(Main) {}
    TMainEditHost EditHost;
    TMainDateiHost DateiHost;
    // The page services, which keep the window's current page, region and field.
    TSeitenService Seiten;
    // The window's edit helper; made with the first document.
    std::unique_ptr<TQorEditHelper> EditHelper;
    std::unique_ptr<TFrmStatusService> StatusService;
    TFrmStatus* Status = nullptr; // child of the window
    TResizeWatch* ResizeWatch = nullptr;
    // The printer menu's items of the printers, in menu order.
    std::vector<QAction*> DruckerItems;
};
