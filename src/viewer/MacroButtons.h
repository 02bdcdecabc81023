// The buttons help macros create: user buttons in the row above the topic and buttons on the
// window's top tool bar, filed per window name; a click runs the button's current macro calls.
#pragma once

#include "platform/win/WinTypes.h"
#include "viewer/WindowStuff.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QObject;
class QWidget;
class TButtonImage;
class TFrmHelpView;
class TImgSpeedBtn;
class TMacroCalls;

class TMacroBtn
{
public:
    explicit TMacroBtn(const QString& ButtonID);
    explicit TMacroBtn(const TMacroBtn& Source);

    const QString& ID() const { return FID; }
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value) { FCaption = Value; }
    TImgSpeedBtn* Button() const;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    TButtonImage* Image() const { return FImage; }
    void SetImage(TButtonImage* Value) { FImage = Value; }
    const TMacroCalls* Macro() const { return FMacro; }
    void SetMacro(const TMacroCalls* Value) { FMacro = Value; }

    void CreateButton(QWidget* AOwner, std::function<void(QObject* Sender)> OnClickProc, bool FlatButtons,
                      TBtnImgPosition ImgPosition);
    void FreeButton();

private:
    QString FID;
    QString FCaption;
    QPointer<TImgSpeedBtn> FButton;
    bool FEnabled = true;
    TButtonImage* FImage = nullptr;
    const TMacroCalls* FMacro = nullptr;
};

using TMacroBtnList = std::vector<std::unique_ptr<TMacroBtn>>;

class TMacroBtns
{
public:
    TMacroBtns();
    ~TMacroBtns();

    TMacroBtn* AddButton(const QString& WinName, const QString& ButtonID);
    TMacroBtn* FindButton(const QString& WinName, const QString& ButtonID);
    void DeleteButton(const QString& WinName, TMacroBtn* MacroBtn);
    // Makes the row's controls anew, one per button in ID order; true when there are buttons.
    bool RecreateMacroBtns(const QString& WinName, QWidget* AOwner, std::function<void(QObject* Sender)> OnClickProc,
                           bool FlatButtons, TBtnImgPosition ImgPosition);
    // Lays the row out in rows of equal buttons and sets the panel's height.
    void ResizeMacroBtns(const QString& WinName, QWidget* BtnPanel);
    void UnlinkMacroBtns(const QString& WinName);
    void Clear();
    // The window's buttons in row order.
    const TMacroBtnList& Buttons(const QString& WinName) { return GetWinList(WinName); }

private:
    TMacroBtnList& GetWinList(const QString& WinName);
    static TMacroBtnList::iterator FindInList(TMacroBtnList& List, const QString& ButtonID);

    TMacroBtnList FGlobals;
    std::vector<std::pair<QString, TMacroBtnList>> FButtons;
};

class TToolBtn
{
public:
    explicit TToolBtn(const QString& ButtonID) : FID(ButtonID) {}

    const QString& ID() const { return FID; }
    const QString& Caption() const { return FCaption; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    QAction* Button() const;
    const TMacroCalls* Macro() const { return FMacro; }
    TButtonImage* Image() const { return FImage; }
    void CreateButton(TFrmHelpView* Form);

private:
    friend class TToolbarBtns;
    QString FID;
    QString FCaption;
    bool FEnabled = false;
    QPointer<QAction> FButton;
    const TMacroCalls* FMacro = nullptr;
    TButtonImage* FImage = nullptr;
};

using TToolBtnList = std::vector<std::unique_ptr<TToolBtn>>;

class TToolbarBtns
{
public:
    TToolbarBtns();
    ~TToolbarBtns();

    // An existing button of that ID is returned unchanged.
    TToolBtn* AddButton(TFrmHelpView* Form, const QString& ButtonID, const QString& ACaption,
                        const TMacroCalls* AMacro, TButtonImage* AImage);
    void DeleteButton(const QString& WinName, TToolBtn* ToolBtn);
    TToolBtn* FindButton(const QString& WinName, const QString& ButtonID);
    void Clear();

private:
    TToolBtnList& GetWinList(const QString& WinName);
    std::vector<std::pair<QString, TToolBtnList>> FButtons;
};

// Made on first use, freed by DoneMacroButtons.
TMacroBtns& MacroBtns();
TToolbarBtns& ToolbarBtns();
void DoneMacroButtons();

TMacroBtn* AddMacroBtn(const QString& WinName, const QString& ButtonID);
void DeleteMacroBtn(const QString& WinName, TMacroBtn* MacroBtn);
TMacroBtn* FindMacroBtn(const QString& WinName, const QString& ButtonID);
bool RecreateMacroBtnsOf(const QString& WinName, QWidget* AOwner, std::function<void(QObject* Sender)> OnClickProc,
                         bool FlatButtons, TBtnImgPosition ImgPosition);
void ResizeMacroBtnsOf(const QString& WinName, QWidget* BtnPanel);
void UnlinkMacroBtns(const QString& WinName);
TToolBtn* AddToolBtn(TFrmHelpView* Form, const QString& ButtonID, const QString& ACaption, const TMacroCalls* AMacro,
                     TButtonImage* AImage);
void DeleteToolBtn(const QString& WinName, TToolBtn* ToolBtn);
TToolBtn* FindToolBtn(const QString& WinName, const QString& ButtonID);

// The button a row control or tool button stands for; none for other controls.
TMacroBtn* MacroBtnOf(const QObject* Control);
TToolBtn* ToolBtnOf(const QObject* Action);

// The optimal size of a row control at 96 DPI; the control's own CalcOptSize unless replaced.
extern std::function<TPoint(const TImgSpeedBtn* Button)> MeasureMacroBtn;
