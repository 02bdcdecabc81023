// The requests a rich edit sends to its text: character and paragraph formats with mask bits
// over a range of a QTextDocument, and the document as RTF in and out. Measures are twips
// (1/1440 inch), font heights twips too; Pixels is the screen's pixels per inch that the
// document's layout units stand for.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QTextFormat>

#include <array>
#include <cstdint>

class QTextCursor;
class QTextDocument;

namespace RichTextDoc {

// Character properties of our own.
constexpr int ProtectedProperty = QTextFormat::UserProperty + 0x5D;
constexpr int CharsetProperty = QTextFormat::UserProperty + 0x5E;
// Paragraph properties: the exact twips and stop words behind Qt's pixel margins.
constexpr int StartIndentProperty = QTextFormat::UserProperty + 0x60;
constexpr int OffsetProperty = QTextFormat::UserProperty + 0x61;
constexpr int RightIndentProperty = QTextFormat::UserProperty + 0x62;
constexpr int TabWordsProperty = QTextFormat::UserProperty + 0x63;
constexpr int NumberingProperty = QTextFormat::UserProperty + 0x64;

// Mask bits of a character format: which values are given (set) or uniform (get).
constexpr uint32_t cmBold = 0x0001;
constexpr uint32_t cmItalic = 0x0002;
constexpr uint32_t cmUnderline = 0x0004;
constexpr uint32_t cmStrikeOut = 0x0008;
constexpr uint32_t cmProtected = 0x0010;
constexpr uint32_t cmSubScript = 0x0020;
constexpr uint32_t cmSuperScript = 0x0040;
constexpr uint32_t cmUnderlineType = 0x0080;
constexpr uint32_t cmSize = 0x0100;
constexpr uint32_t cmColor = 0x0200;
constexpr uint32_t cmBackColor = 0x0400;
constexpr uint32_t cmFace = 0x0800;
constexpr uint32_t cmCharset = 0x1000;
constexpr uint32_t cmAll = 0x1FFF;

// Effect bits.
constexpr uint32_t ceBold = 0x0001;
constexpr uint32_t ceItalic = 0x0002;
constexpr uint32_t ceUnderline = 0x0004;
constexpr uint32_t ceStrikeOut = 0x0008;
constexpr uint32_t ceProtected = 0x0010;
constexpr uint32_t ceSubScript = 0x0020;
constexpr uint32_t ceSuperScript = 0x0040;
constexpr uint32_t ceAutoColor = 0x0100;
constexpr uint32_t ceAutoBackColor = 0x0200;

struct TCharFormat
{
    uint32_t Mask = 0;
    uint32_t Effects = 0;
    int32_t Height = 0;        // twips
    uint32_t TextColor = 0;    // 0x00BBGGRR
    uint8_t Charset = 0;
    uint8_t PitchAndFamily = 0;
    QString FaceName;
    uint32_t BackColor = 0;    // 0x00BBGGRR
    uint8_t UnderlineType = 0; // 1 single, 4 dotted
};

// Mask bits of a paragraph format.
constexpr uint32_t pmStartIndent = 0x0001;
constexpr uint32_t pmRightIndent = 0x0002;
constexpr uint32_t pmOffset = 0x0004;
constexpr uint32_t pmAlignment = 0x0008;
constexpr uint32_t pmTabStops = 0x0010;
constexpr uint32_t pmNumbering = 0x0020;
constexpr uint32_t pmNumberingStart = 0x0040;
constexpr uint32_t pmNumberingStyle = 0x0080;
constexpr uint32_t pmAll = 0x00FF;

constexpr int32_t MaxTabStops = 32;

struct TParaFormat
{
    uint32_t Mask = 0;
    uint16_t Numbering = 0; // 0 none, 1 bullet, 2 numbers
    int32_t StartIndent = 0;
    int32_t RightIndent = 0;
    int32_t Offset = 0;
    uint16_t Alignment = 1; // 1 left, 2 right, 3 centre, 4 justify
    int16_t TabCount = 0;
    std::array<uint32_t, MaxTabStops> Tabs{};
    uint16_t NumberingStart = 0;
    uint16_t NumberingStyle = 0;
};

// Symbol faces take the symbol character set 2, all others 0.
uint8_t CharsetOfFace(const QString& Face);

// The format of the cursor's selection, with the mask bits of the uniform values; without a
// selection that of the insertion point.
TCharFormat GetCharFormat(const QTextCursor& Cursor, const QTextDocument* Doc);
// Applies the masked values to the selection, and always to the insertion format.
void SetCharFormat(QTextCursor& Cursor, const TCharFormat& Format);
// The values one Qt character format stands for (mask: all).
TCharFormat CharFormatOf(const QTextCharFormat& Format, const QTextDocument* Doc);
// Changes a Qt character format by the masked values.
void ApplyCharFormat(QTextCharFormat& Target, const TCharFormat& Format);

// The paragraph format of the selection's paragraphs, mask bits of the uniform values.
TParaFormat GetParaFormat(const QTextCursor& Cursor);
// Applies the masked values to the selection's paragraphs.
void SetParaFormat(QTextCursor& Cursor, const TParaFormat& Format, int32_t Pixels);

// The document as RTF: Windows-1252 with \'xx, \uN for other characters. Byte-stable.
QByteArray WriteRTF(const QTextDocument* Doc);
// Replaces the content with the RTF document Data; false when Data is no RTF.
bool ReadRTF(QTextDocument* Doc, const QByteArray& Data, int32_t Pixels);

} // namespace RichTextDoc
