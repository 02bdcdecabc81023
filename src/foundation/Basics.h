// Program folders, start-up values, command line, screen scaling, debug protocol and the general
// helpers shared by both programs.
#pragma once

#include "foundation/Exceptions.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

class QAction;
class QCheckBox;
class QIcon;
class QIODevice;
class QLocale;
class QObject;
class QSize;
class QWidget;
class TCanvas;
class TStrings;
struct TGPPointF;
template <class T> class TList;

// ---------------------------------------------------------------- program values

// Number and date format of a locale; date and time formats in QLocale's notation.
struct TFormatSettings
{
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QChar DateSeparator = u'.';
    QChar TimeSeparator = u':';
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    // January first.
    QStringList LongMonthNames;

    static TFormatSettings FromLocale(const QLocale& locale);
};

// All folders end with "/".
extern QString ExeBaseName;
extern QString ProgramDir;
extern QString DataDir;
extern QString LocalAppDataDir;
extern QString PersonalDir;
extern QString WindowsDir;
extern QString SystemDir;
extern QString TempDir;
// The short program text temporary file names start with.
extern QString ProgramPrefix;
extern bool DebugMode;
// The user's locale.
extern TFormatSettings FormatSettings;
// The user's locale with "." as decimal and "," as thousands separator.
extern TFormatSettings FileFormatSettings;
extern bool DpiScaling;
extern int32_t ScreenPPI;
extern float DpiFactor;

// Start-up, once per process before any other unit of the programs: takes the command line, installs
// the desktop's URL handler and sets the values above. The cursors 98 to 107 are registered; each is made
// when first asked for, once the application exists.
void InitBasics(int argc, char** argv);
// The same start-up with a given program file and parameters, and without a URL handler.
void InitBasics(const QString& programFile, const QStringList& params);
// Shut-down: closes the debug protocol.
void DoneBasics();

// The main window: the target of poAppCenter and the owner of opened URLs; null until set.
// SetMainForm is defined on the widget side (widgets/Basics_Forms.cpp).
void SetMainForm(QWidget* form);
QWidget* MainForm();
// The main window as an object, for queued calls from code below the widgets.
QObject* MainFormObject();
// SetMainForm's storage.
void SetMainFormPointers(QWidget* form, QObject* object);

// ---------------------------------------------------------------- folders

// The shell folder of a kind (CSIDL_… of platform/win/Folders.h) with "/"; empty when none.
QString GetSpecialFolder(int32_t CSIDL);
// 0: the Windows folder, 1: the system folder, 2: the temporary folder.
QString GetSystemFolder(int32_t Kind);
QString GetUserDataDir();
QString BuildCommonDataDir();
QString GetLocalAppDataDir();
QString GetPersonalDir();
QString BuildCommonDocumentsDir();
QString BuildLocalMakerDir();
QString GetCommonDataDir();
QString GetCommonDocumentsDir();
QString GetLocalMakerDir();
void SetDataSubFolder(const QString& SubFolder);
QString GetWindowsUserName();

// ---------------------------------------------------------------- command line

bool HasParam(const QString& Option);
QString GetParamValue(const QString& Option);
// GetParamValue as a decimal integer; Default when empty or no number.
int32_t GetParamValueInt(const QString& Option, int32_t Default);

// ---------------------------------------------------------------- screen scaling

// Defined on the widget side (widgets/Basics_Forms.cpp).
float InitDpiScale(const QWidget* Form);
// Sets ScreenPPI, DpiScaling and DpiFactor as InitDpiScale does.
void SetScreenPPI(int32_t PPI);
int32_t ScaleDpi(int32_t Value);
int32_t UnscaleDpi(int32_t Value);
TRect ScaledRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
// Value × Numerator / Denominator, rounded half away from zero; -1 for a zero denominator.
int32_t MulDiv(int32_t Value, int32_t Numerator, int32_t Denominator);

// ---------------------------------------------------------------- debug protocol

void OpenDebugProtocol();
void CloseDebugProtocol();

// ---------------------------------------------------------------- shared types

enum TDlgPos
{
    poDefault,
    poScreenCenter,
    poAppCenter,
    poParentCenter,
    poActiveCenter
};
enum TBoolState
{
    bsFalse,
    bsTrue,
    bsIndefinite
};
enum THitArea
{
    haNoHit,
    haTLeft,
    haTop,
    haTRight,
    haLeft,
    haCenter,
    haRight,
    haBLeft,
    haBottom,
    haBRight,
    haRotate,
    haFixed
};
using TRects = std::vector<TRect>;

struct TColorEntry
{
    TColor Value = clBlack;
    QString Name;
};

// The 18 named colours, indexed 0 to 17.
const std::array<TColorEntry, 18>& ColorEntries();
int32_t IndexOfColorEntry(TColor Color);

// A bad format or an argument that does not fit it.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// ---------------------------------------------------------------- formatting

// A format text of the program's own: only literals are accepted.
class TFormatText
{
public:
    consteval TFormatText(const char* utf8) : FText(utf8) {}
    const char* Text() const { return FText; }

private:
    const char* FText;
};

class TFormatArg
{
public:
    enum TKind
    {
        fkInt32,
        fkInt64,
        fkFloat,
        fkString
    };
    TFormatArg(int32_t v) : FKind(fkInt32), FInt(v) {}
    TFormatArg(uint32_t v) : FKind(fkInt64), FInt(v) {}
    TFormatArg(int64_t v) : FKind(fkInt64), FInt(v) {}
    TFormatArg(double v) : FKind(fkFloat), FFloat(v) {}
    TFormatArg(const QString& v) : FKind(fkString), FString(v) {}

    TKind Kind() const { return FKind; }
    int64_t Int() const { return FInt; }
    double Float() const { return FFloat; }
    const QString& String() const { return FString; }

private:
    TKind FKind;
    int64_t FInt = 0;
    double FFloat = 0;
    QString FString;
};

// Formats with FormatSettings: %d (precision: minimum digits), %.*d, %s, %x (upper case), %f and %n
// (fixed decimals, %n with thousands separators; the precision gives the decimals, 2 without one),
// and %%. A specifier without a fitting
// argument raises EConvertError; surplus arguments are ignored.
QString Format(TFormatText Fmt, std::initializer_list<TFormatArg> Args);
// The same for a format a component was configured with by the program (never outside text).
QString FormatStored(const QString& Fmt, std::span<const TFormatArg> Args);

// ---------------------------------------------------------------- text and numbers

QChar CharAt(const QString& S, int32_t Index);
QString AddTrailingChar(const QString& S, QChar Ch);
QString RemoveTrailingChar(const QString& S, QChar Ch);
bool IsDigit(QChar Ch);
bool IsNumeric(const QString& S);
QString RemoveChars(const QString& S, const QString& Chars);
QString ExtractBetween(const QString& S, QChar StartChar, QChar EndChar);
// Beyond the last field the result is empty.
QString GetDelimitedField(const QString& S, int32_t Index, QChar Sep);
QString ExtractNumber(const QString& P, int32_t Start);
int32_t StrToIntDefEx(const QString& S, int32_t Default);
// The first run of "-" and digits in S as a number; Default when there is none or it is no number.
int32_t StrToIntFirst(const QString& S, int32_t Default);
double StrToFloatDefEx(const QString& S, double Default);
QString IntToStrThousands(int32_t N);
QString IntToStrZeroPad(int32_t Value, int32_t Width);
QString FormatFileSize(int64_t Bytes);
QString IfThenStr(bool Cond, const QString& A, const QString& B);
int32_t IfThenInt(bool Cond, int32_t A, int32_t B);
bool IsInRangeOrZero(int32_t Value, int32_t Min, int32_t Max, bool ZeroAllowed);
int32_t IMax(int32_t A, int32_t B);
int32_t IMin(int32_t A, int32_t B);
float IncSingle(float& X, float D);
float DecSingle(float& X, float D);
QString FirstLineEllipsis(const QString& S);
bool SameTextStart(const QString& S1, const QString& S2, int32_t Count);
// Both texts have at least N characters and their first N compare equal in the user's locale,
// with case.
bool SameLeadingText(const QString& A, const QString& B, int32_t N);

// One character (or byte) per element 0..High, the element's value truncated.
QString FloatArrayToStr(std::span<const float> Values, int32_t High);
QByteArray FloatArrayToAnsiStr(std::span<const float> Values, int32_t High);

// ---------------------------------------------------------------- lists

template <class T> void AssignListFromArray(const std::vector<T*>& Source, TList<T>& Dest)
{
    Dest.Clear();
    for (T* item : Source)
        Dest.Add(item);
}

void SortStrings(TStrings& Strings);
// The stream's bytes from its start as little-endian 32-bit words, summed modulo 2^32.
uint32_t StreamChecksum(QIODevice* Stream);

// ---------------------------------------------------------------- geometry

TRect NormalizeRect(const TRect& R);
TRect CenterRectIn(const TRect& A, const TRect& B);
TRect PlaceRect(const TRect& A, const TRect& B, int32_t HAlign, int32_t VAlign);
TRect AlignedSquareInRect(const TRect& R, int32_t HAlign, int32_t VAlign);
// A zero height counts as the ratio 1.
TRect FitRectKeepAspect(const TRect& A, const TRect& B);
bool RectInsideRect(const TRect& A, const TRect& B);
THitArea GetRectZone(const TRect& R, int32_t X, int32_t Y, int32_t Grow, int32_t Margin);
void RotatePoint(int32_t& X, int32_t& Y, int32_t CX, int32_t CY, double Angle);
float CalcAngle(const TGPPointF& A, const TGPPointF& B);
TGPPointF MakePointF(float X, float Y);

// ---------------------------------------------------------------- forms and controls
// Defined on the widget side (widgets/Basics_Forms.cpp).

void CenterForm(QWidget* Form, TDlgPos Pos);
void CenterFormOnMainForm(QWidget* Form);
void KeepOneChecked(const std::vector<QCheckBox*>& CheckBoxes);
void DrawDisabledText(TCanvas* Canvas, const QString& Text, const TRect& Rect, uint32_t Flags);
// Image: the item's picture of ImageSize; a null icon leaves the image column empty.
void DrawMenuItemEx(const QAction* Item, TCanvas* Canvas, const TRect& Rect, TOwnerDrawState State,
                    const QIcon& Image, const QSize& ImageSize);

// What a cell's look depends on of its grid.
struct TGridCellLook
{
    TGridDrawingStyle DrawingStyle = gdsThemed;
    TColor Color = clWindow;
    TColor FixedColor = clBtnFace;
    TColor GradientStartColor = clWhite;
    TColor GradientEndColor = clBtnFace;
    TColor FontColor = clWindowText;
};
void DrawGridCell(const TGridCellLook& Grid, TCanvas* Canvas, const TRect& Rect, TGridDrawState State);
TShiftState GetShiftState();

// ---------------------------------------------------------------- system

int32_t GetAvailPhysMemMB();
int32_t GetFileVersion(const QString& FileName, uint16_t& Major, uint16_t& Minor, uint16_t& Release,
                       uint16_t& Build);
uint32_t GetWindowsVolumeSerial();
bool RecycleFile(const QString& Path);
// "http://" is put in front unless the URL starts with "http://" or "https://" (any case).
void OpenURL(const QString& URL);
