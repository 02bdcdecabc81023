// Services the whole designer shares: start-up of the data folders, cursors and clipboard format,
// messages for printer and exception trouble, the hint line, font records and small routines.
#pragma once

#include "foundation/Exceptions.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/ClipboardFormats.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QFont;
class QIcon;
class QPainter;
class QRect;
class QWidget;
class TFont;
class TReader;
class TStringList;
class TStrings;
class TWriter;

class EOutOfMemory : public Exception
{
public:
    using Exception::Exception;
};

class EWin32Error : public Exception
{
public:
    EWin32Error(QString message, int32_t errorCode) : Exception(std::move(message)), FErrorCode(errorCode) {}
    int32_t ErrorCode() const { return FErrorCode; }

private:
    int32_t FErrorCode;
};

// A message dialog shown with format arguments for its text.
class TParamsDialog
{
public:
    virtual ~TParamsDialog() = default;
    virtual int32_t ExecuteParams(const QStringList& Args) = 0;
};

// Folders end with "/".
extern QString ProgramName;
extern QString VersionText;
extern QString HelpFileName;
extern QString SharedSourceDir;
extern QString LocalMakerFolder;
extern QString CommonDocumentsSharedDir;
extern QString CommonSharedDir;
extern QString PatternDir;
extern QString TextureDir;
extern QString StructureDir;
extern QString RSymbolDir;
extern int32_t LayoutFileVersion;
extern TClipboardFormat FieldClipboardFormat;
extern const TStringList* SymbolFonts;
// Decorative, modern, roman, script, swiss, symbol, don't care.
extern std::array<QImage, 7> FontFamilyBitmaps;
extern QObject* HintLinePanel;
extern QString HintLineText;
extern QString CurrentHint;
// Help topics of the colour dialog's pages "Standard", "Erweitert" and "Farbkreis".
extern std::array<int32_t, 3> ColorDialogHelpContexts;

// Loads a picture library from a folder, taking files of the given extensions.
using TLibraryLoader = std::function<void(const QString& Dir, const QStringList& Extensions)>;
void SetTextureLibraryLoader(TLibraryLoader Loader);
void SetStructureLibraryLoader(TLibraryLoader Loader);
// Asks the main window to close (so unsaved work is asked for); the shell sets it.
void SetCloseMainWindowHook(std::function<void()> Hook);
// The selected printer's name for the messages; the print side sets it.
void SetSelectedPrinterNameHook(std::function<QString()> Hook);
// One step of the progress line; the widget side sets it.
void SetProgressStepHook(std::function<void()> Hook);

// Start-up, after the folders and the registry helpers; shut-down frees what it made.
void InitProgGlobals();
void DoneProgGlobals();
// Fills the pattern, structure and R-symbol folders from the installation while the pattern
// folder is missing or empty. True when the copy was made.
bool FirstRunCopy();

void ShowExceptionMessage(TParamsDialog& Dialog, const std::exception& E);

void SetHintLineText(const QString& Text);
void SetCurrentHint(const QString& Text);
void PaintHintLine(QWidget* Panel);
void DrawHintText(QWidget* Panel, const QString& Text);
void DrawHintText(QPainter& Painter, const QRect& Client, const QFont& Font, const QString& Text);
// The runs between "~" markers, each with whether it is bold.
std::vector<std::pair<QString, bool>> SplitHintText(const QString& Text);

void ReadFont(TReader& Reader, TFont& Font);
void WriteFont(TWriter& Writer, const TFont& Font);
// Bit 0 bold, bit 1 italic.
uint8_t ReadFontStyleBits(TReader& Reader);
void WriteFontStyleBits(TWriter& Writer, uint8_t Bits);
void ReadSingleArray(TReader& Reader, std::vector<float>& A);
void WriteSingleArray(TWriter& Writer, const std::vector<float>& A);

bool SplitPictureFiles(const TStrings& Files, TStrings& Pictures, TStrings& Metafiles);
void SetContrastColor(QWidget* Panel);
ARGB ContrastGrayARGB(ARGB Color);
// Height must not be 0.
float CalcArcFromChord(float Height, float Chord, float& Radius, float& Angle);
void LoadIconFromResource(QIcon& Icon, const QString& ResName);

QString ScrambleText(const QString& S);
// The scrambled text that allows the maker mode, from the settings; empty when none is set.
QString MakerModeValue();
bool MakerModeAllowed(const QString& Text);
