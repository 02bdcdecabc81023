#pragma once

// The designer's identity, its program entry and its start-up services.
#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TDMZentral;
class TFrmFeldInspektor;
class TFrmMain;
class TFrmWillkommen;

namespace QorIdentity {
inline constexpr int32_t LayoutVersion = 25;
inline constexpr int32_t VersionMajor = 5;
inline constexpr int32_t VersionMinor = 1;
// "Pelvant`s Kalvora", with a grave accent: window captions.
QString WindowTitle();
// "Pelvant's Kalvora", with an apostrophe: task bar and message dialogs.
QString ApplicationTitle();
// "PelKalvora".
QString ApplicationKey();
// "Qor".
QString ProgAbk();
// ".kvl".
QString LayoutExt();
// "5.01".
QString VersionString();
// Window title, a blank, the version.
QString CaptionBase();
// "MoxPelvant.Qor5": the desktop file name of the process.
QString AppUserModelId();
QString CopyrightNotice();
// The parent-font texts of the field dialogs' font choice.
QString ParentFontText();
QString ParentFontHint();
// Switches whose values the program reads: the maker mode's text and the developer start.
QString MakerSwitch();
QString DeveloperSwitch();
} // namespace QorIdentity

// Sets the identity constants on the running application (titles, desktop file name, version).
void SetQorIdentity();
// Qt's own German texts (file dialogs, standard buttons) for the running application; false
// when the translation is not installed.
bool InstallQtTranslation();

// The value of the first argument "<Switch>=value" (letters compared without case), empty when none.
QString SwitchValue(const QString& Switch);
// Whether an argument equals the switch (letters compared without case).
bool HasSwitch(const QString& Switch);
// The layout to open at start: the value of "-file=", else the absolute path of a first argument
// that is no switch, as file managers pass it; empty when neither.
QString StartLayoutFile();

// What the program sets up before its windows and frees after them: drawing engine, globals,
// printers, label-sheet catalogue, the document's services and the maker text.
void InstallStartServices();
void RemoveStartServices();

// The program's windows in their creation order: splash, main window (with FormCreate), data
// module; the main window stays hidden until the second idle stage shows it.
class TDesignerWindows
{
public:
    TDesignerWindows();
    ~TDesignerWindows();
    TDesignerWindows(const TDesignerWindows&) = delete;
    TDesignerWindows& operator=(const TDesignerWindows&) = delete;

    void Start(bool ShowSplash);
    // FormDestroy, then the windows are freed.
    void End();

    // The program-wide pictures and handlers of the field dialogs, the panel and the key
    // messages go to this window and its data module.
    void InstallWindowHooks();

    std::unique_ptr<TFrmWillkommen> Splash;
    std::unique_ptr<TFrmMain> Main;
    std::unique_ptr<TFrmFeldInspektor> Inspektor;
    std::unique_ptr<TDMZentral> DM;
};

// Starts the label designer and runs its event loop; returns the exit code.
int RunDesigner(int argc, char** argv);
