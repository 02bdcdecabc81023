// The HTML display and editing control. The viewer runs it in browse mode: a source text is
// shown, every navigation of the document is vetoed, the view zooms, and the document and body
// are reached through bridge handles. Edit-mode members are declared here for later use.
#pragma once

#include "platform/html/HtmlView.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class TReader;
class TWriter;
class TPelHTMLEdit;
class TMarkupPointer; // edit mode
class TSpellHighlights;
class TSpellMenu;
struct THtmlFontStyles;
using PHtmlFontStyles = THtmlFontStyles*;

using TNotifyEvent = std::function<void(TPelHTMLEdit* Sender)>;
using TPelHTMLEditAfterPaste = std::function<void(TPelHTMLEdit* Sender, TMarkupPointer* PasteStart, TMarkupPointer* PasteEnd)>;
using TPelHTMLEditBeforeNavigate = std::function<void(TPelHTMLEdit* Sender, const QString& URL, const QVariant& Flags,
                                                      const QString& TargetFrameName, bool& Cancel)>;
using TPelHTMLDeleteTarget = std::function<void(TPelHTMLEdit* Sender, const THtmlElement& Target, bool& Delete)>;
using TPelHTMLDeleteTargets = std::function<void(TPelHTMLEdit* Sender, QStringList& Targets)>;
using TPelHTMLDrawImage = std::function<void(TPelHTMLEdit* Sender, const THtmlElement& Element)>;
using TPelHTMLShortcut = std::function<void(TPelHTMLEdit* Sender, uint16_t Key, Qt::KeyboardModifiers Shift, bool& Handled)>;
using TPelHTMLTableResizeStart = std::function<void(TPelHTMLEdit* Sender, const THtmlElement& Element, bool& Allowed)>;
using TPelHTMLTableResizeEnd = std::function<void(TPelHTMLEdit* Sender, const THtmlElement& Element)>;
using TObjectProcedure = std::function<void()>;

constexpr int32_t S_OK = 0;
constexpr int32_t E_NOTIMPL = int32_t(0x80004001u);

// Turns a handler into the object the bridge calls for a DOM event.
class TEventObject
{
public:
    explicit TEventObject(TObjectProcedure OnEvent) : FOnEvent(std::move(OnEvent)) {}
    const TObjectProcedure& OnEvent() const { return FOnEvent; }
    void SetOnEvent(TObjectProcedure Value) { FOnEvent = std::move(Value); }

    int32_t GetTypeInfoCount() const { return E_NOTIMPL; }
    int32_t GetTypeInfo() const { return E_NOTIMPL; }
    int32_t GetIDsOfNames() const { return E_NOTIMPL; }
    // Member id 0 runs the handler.
    int32_t Invoke(int32_t DispId) const;

private:
    TObjectProcedure FOnEvent;
};

// The live controls of the process.
class THtmlEditors
{
public:
    void AddItem(TPelHTMLEdit* Editor) { FItems.push_back(Editor); }
    void DelItem(TPelHTMLEdit* Editor);
    void WordIsCorrect(const QString& Word) const;
    const std::vector<TPelHTMLEdit*>& Items() const { return FItems; }

private:
    std::vector<TPelHTMLEdit*> FItems;
};
extern THtmlEditors* const HtmlEditors;

// Command 63 of ExecWB with option 2: optical zoom, the percentage as input.
constexpr int OLECMDID_OPTICAL_ZOOM = 63;
constexpr int OLECMDEXECOPT_DONTPROMPTUSER = 2;

class TPelHTMLEdit : public THtmlView
{
public:
    explicit TPelHTMLEdit(QWidget* AOwner = nullptr);
    ~TPelHTMLEdit() override;

    // Settings of the view.
    bool BrowseMode() const { return FBrowseMode; }
    void SetBrowseMode(bool Value) { FBrowseMode = Value; }
    bool AutoTargets() const { return FAutoTargets; }
    void SetAutoTargets(bool Value) { FAutoTargets = Value; }
    bool AutoZeroBorders() const { return FAutoZeroBorders; }
    void SetAutoZeroBorders(bool Value) { FAutoZeroBorders = Value; }
    bool ShowParaBr() const { return FShowParaBr; }
    void SetShowParaBr(bool Value);
    bool ShowTargets() const { return FShowTargets; }
    void SetShowTargets(bool Value);
    bool ShowZeroBorders() const { return FShowZeroBorders; }
    void SetShowZeroBorders(bool Value);
    bool SpellCheck() const { return FSpellCheck; }
    void SetSpellCheck(bool Value);

    QString Source() const { return FSource; }
    // Loads the text and attaches the control to its document.
    virtual void SetSource(const QString& Value);
    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int Value);
    void SetSelLength(int Value);

    THtmlDocument Document2() const { return FDocument2; }
    THtmlDocument Document3() const { return FDocument3; }
    THtmlElement GetBodyElement();
    // The current document's body, not cached; null without a document.
    THtmlElement GetBodyTag() const;
    PHtmlFontStyles AllStyles() const { return FAllStyles.get(); }
    PHtmlFontStyles HasStyles() const { return FHasStyles.get(); }

    void Invalidate();
    void Changed();
    bool ExecWB(int CmdID, int CmdExecOpt);
    bool ExecWB(int CmdID, int CmdExecOpt, const QVariant& In);
    bool ExecWB(int CmdID, int CmdExecOpt, const QVariant& In, QVariant& Out);
    void TextRefresh();
    // Processes events except user input while busy, at most Timeout.
    void WaitWhileBusy();
    void UndoSave(TWriter& Writer) const;
    void UndoRestore(TReader& Reader);

    // Edit mode fills these; in browse mode they do nothing.
    void CorrectParaTags() {}
    void UpdateBehaviors() {}
    // No spelling engine is loaded: every word is correct.
    bool WordIsCorrect(const QString&) const { return true; }

    // Platform events.
    TNotifyEvent OnSetSource;
    TNotifyEvent OnChange;

    // Events, in the order of their fields.
    TNotifyEvent OnAfterDelete;
    TPelHTMLEditAfterPaste OnAfterPaste;
    TNotifyEvent OnBeforeCopy;
    TNotifyEvent OnBeforeCut;
    TNotifyEvent OnBeforeDelete;
    TPelHTMLEditBeforeNavigate OnBeforeNavigate;
    TNotifyEvent OnBeforeBold;
    TNotifyEvent OnBeforeItalic;
    TNotifyEvent OnBeforeUnderline;
    TNotifyEvent OnCopy;
    TNotifyEvent OnCut;
    TNotifyEvent OnDelete;
    TPelHTMLDeleteTarget OnDeleteTarget;
    TPelHTMLDeleteTargets OnDeleteTargets;
    TPelHTMLDrawImage OnDrawImage;
    TNotifyEvent OnDrop;
    TNotifyEvent OnRedo;
    TPelHTMLShortcut OnShortcut;
    TPelHTMLTableResizeStart OnTableResizeStart;
    TPelHTMLTableResizeEnd OnTableResizeEnd;
    TNotifyEvent OnToggleBold;
    TNotifyEvent OnToggleItalic;
    TNotifyEvent OnToggleUnderline;
    TNotifyEvent OnUndo;

protected:
    bool DoNavigate(const QUrl& Url, bool MainFrame, THtmlNavigationKind Kind) override;
    // The veto of a top-level navigation that the event let through: in browse mode only the
    // control's own loads go ahead.
    virtual bool DoBeforeNavigate2(const QUrl& Url);

private:
    void DocumentLoaded(const THtmlDocument& Document);

    THtmlDocument FDocument2;
    THtmlDocument FDocument3;
    THtmlElement FBodyElement;
    std::unique_ptr<THtmlFontStyles> FHasStyles;
    std::unique_ptr<THtmlFontStyles> FAllStyles;
    THtmlElement FLastFontInsert;
    THtmlElement FLastSpanInsert;
    bool FAutoZeroBorders = false;
    bool FShowZeroBorders = true;
    bool FAutoTargets = false;
    bool FShowTargets = true;
    bool FShowParaBr = true;
    bool FSpellCheck = false;
    QTimer* FSpellTimer = nullptr;
    std::unique_ptr<TSpellHighlights> FSpellHighlights;
    std::unique_ptr<TSpellMenu> FSpellMenu;
    bool FCheckOnMove = false;
    bool FDoAfterPaste = false;
    bool FDelKeyPressed = false;
    bool FBrowseMode = true;
    QString FSource;
};
