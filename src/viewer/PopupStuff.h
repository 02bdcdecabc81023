// Pop-up texts: their styles and texts from "Popups", and the pop-up box built into the live
// topic document, placed at the triggering event and hidden on demand or after a time-out.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TReader;
class THtmlDocument;
struct THtmlEvent;

struct TFormPopupStyle
{
    int32_t IntID = 0;
    int32_t Width = 0, Height = 0;
    int32_t Timeout = 0, Delay = 0;
    int32_t CapColor = 0;
    bool Shadow = false;
    int32_t ShadowColor = 0, ShadowOpacity = 0, ShadowX = 0, ShadowY = 0;
    bool CloseShow = false;
    QString CloseText, FormatText, CaptionFont, CloseFont;
    int32_t BorderSize = 0, DeltaX = 0, DeltaY = 0;

    void Read(TReader& Reader);
};

class TFormPopupStyles
{
public:
    void Load(TReader& Reader);
    // The style with that number, else the default style (number 0; none when absent).
    TFormPopupStyle* GetStyle(int32_t ID) const;
    int32_t Count() const { return int32_t(FIntIDs.size()); }

private:
    TFormPopupStyle* Find(int32_t ID) const;
    std::vector<std::unique_ptr<TFormPopupStyle>> FIntIDs; // sorted by number
    TFormPopupStyle* FDefault = nullptr;
};

class TFormPopupText
{
public:
    int32_t IntID() const { return FIntID; }
    bool Tooltip() const { return FTooltip; }
    TFormPopupStyle* Style() const { return FStyle; }
    const QString& Title() const { return FTitle; }
    const QString& Text() const { return FText; }
    void Read(TReader& Reader, const TFormPopupStyles& Styles);

    // Shows this text over the document at the event (none: 4, 4 in "main" or the body), now
    // or after the style's delay; false without document or body.
    bool ShowHtmlPopup(const THtmlDocument& Document, const THtmlEvent* Event);
    void DelayedShow();
    // Hides the pop-up of the remembered document.
    void OnHideHtmlPopups();

private:
    void Build();
    int32_t FIntID = 0;
    bool FTooltip = false;
    TFormPopupStyle* FStyle = nullptr;
    QString FTitle, FText;
};

class TFormPopupTexte
{
public:
    void Load(TReader& Reader, const TFormPopupStyles& Styles);
    TFormPopupText* GetText(int32_t ID) const;
    // The number is the first run of '-' and digits in Href (0 when none).
    TFormPopupText* GetText(const QString& Href) const;
    int32_t Count() const { return int32_t(FIntIDs.size()); }
    bool ShowHtmlPopup(const THtmlDocument& Document, const QString& HRef, const THtmlEvent* Event = nullptr) const;
    // Stops the timer and hides DivPopup and its shadows.
    static void OnHideHtmlPopups(const THtmlDocument& Document);

private:
    std::vector<std::unique_ptr<TFormPopupText>> FIntIDs; // sorted by number
};

extern TFormPopupStyles* FormPopupStyles;
extern TFormPopupTexte* FormPopupTexte;
// Runs after a pop-up was built into a document (its links want their handlers).
extern std::function<void(const THtmlDocument& Document)> OnPopupShown;

// Creates both lists and reads "Popups" when the help file has it; a damaged member raises.
void LoadPopups();
void DonePopups();
// Whether the one pop-up timer (delay and time-out of every window) is running.
bool PopupTimerActive();

// Where the pop-up box goes in its container, scroll offsets added: right and bottom edges keep
// the stored shadow room (and 10 pixels at the bottom); a negative place becomes 4.
struct TPopupPlacement
{
    int BoxWidth = 0, BoxHeight = 0;
    int ShadowX = 0, ShadowY = 0;
    int X = 0, Y = 0;
    int ContainerWidth = 0, ContainerHeight = 0, ContainerTop = 0;
    int ScrollLeft = 0, ScrollTop = 0;
};
QPoint PlacePopup(const TPopupPlacement& P);
// A Windows colour (0x00BBGGRR) as CSS text.
QString PopupCssColor(int32_t WinColor);
