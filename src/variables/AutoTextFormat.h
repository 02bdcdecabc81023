// The settings behind the format part of AutoText codes, written and read per family: what the
// dialogs show in their controls, as plain records without widgets.
#pragma once

#include <QtCore/QString>

#include <array>
#include <cstdint>

enum TProgFunc : uint8_t;

enum TZaehlerWertArt : uint8_t { zwAktStand, zwStartwert, zwEndwert };

struct TZaehlerFormat
{
    TZaehlerWertArt Wert = zwAktStand;
    bool MitStellen = false;
    int32_t Stellen = 2;
    bool MitOffset = false;
    int32_t Offset = 0;
    bool operator==(const TZaehlerFormat&) const = default;
};

// Combo positions: an empty entry, "Tag", "Monat", "Jahr".
enum TDatumWert : uint8_t { dtLeer, dtTag, dtMonat, dtJahr };
// Combo positions: ".", "-", "/", "|", "[Std]", "[Lz]", "(ohne)".
enum TDatumTrenner : uint8_t { dsPunkt, dsStrich, dsSchraeg, dsSenkrecht, dsStd, dsLz, dsOhne };

struct TDatumFormat
{
    bool Standard = true;
    std::array<TDatumWert, 3> Werte = {dtTag, dtMonat, dtJahr};
    std::array<TDatumTrenner, 2> Trenner = {dsStd, dsStd};
    bool Tag2 = false;
    bool Monat2 = false;
    bool Jahr4 = false;
    bool MonatKurz = false;
    bool MonatLang = false;
    int32_t Tage = 0;
    int32_t Monate = 0;
    int32_t Jahre = 0;
    bool operator==(const TDatumFormat&) const = default;
};

// Combo positions: ":", "/", "\", "|", "-", "[Std]", "[Lz]", "(ohne)".
enum TZeitTrenner : uint8_t { tsDoppelpunkt, tsSchraeg, tsRueck, tsSenkrecht, tsStrich, tsStd, tsLz, tsOhne };

struct TZeitFormat
{
    bool Standard = true;
    TZeitTrenner Trenner = tsStd;
    bool Stunden2 = true;
    bool Minuten2 = true;
    bool SekundenAnzeigen = true;
    bool Sekunden2 = true;
    int32_t Stunden = 0;
    int32_t Minuten = 0;
    int32_t Sekunden = 0;
    bool operator==(const TZeitFormat&) const = default;
};

// Combo positions: an empty entry, "Woche", "Jahr".
enum TWocheWert : uint8_t { wtLeer, wtWoche, wtJahr };
// Combo positions: "/", "|", "-", "[Lz]", "(ohne)".
enum TWocheTrenner : uint8_t { wsSchraeg, wsSenkrecht, wsStrich, wsLz, wsOhne };

struct TWocheFormat
{
    bool Standard = true;
    std::array<TWocheWert, 2> Werte = {wtWoche, wtJahr};
    TWocheTrenner Trenner = wsSchraeg;
    bool Woche2 = false;
    bool Jahr4 = false;
    int32_t Wochen = 0;
    int32_t Jahre = 0;
    bool operator==(const TWocheFormat&) const = default;
};

struct TZufallFormat
{
    bool Nullen = false;
    int32_t Stellen = 3;
    bool operator==(const TZufallFormat&) const = default;
};

// The part of a variable code after the name: a text part in brackets, then ",n" decimals.
struct TVarFormat
{
    bool TextTeil = false;
    // "Von - Bis Zeichen:", else "Von Zeichen, X Zeichen:".
    bool VonBis = true;
    int32_t VBVon = 1;
    int32_t VBBis = 0;
    bool VBVonRechts = false;
    int32_t VXVon = 1;
    bool VXVonRechts = false;
    int32_t VXZeichen = 0;
    bool VXZeichenVonRechts = false;
    int32_t Nachkomma = -1;
    bool operator==(const TVarFormat&) const = default;
};

// The format written after the code letter (the closing "}" not included).
QString Compose(const TZaehlerFormat& F);
QString Compose(const TDatumFormat& F);
QString Compose(const TZeitFormat& F);
QString Compose(const TWocheFormat& F);
QString Compose(const TZufallFormat& F);
QString Compose(const TVarFormat& F);

// Reads a format into F, which holds the defaults beforehand. A date or week format with an
// unexpected character stops at it: F keeps what was read so far and the result is false.
bool Parse(const QString& Format, TZaehlerFormat& F);
bool Parse(const QString& Format, TDatumFormat& F);
bool Parse(const QString& Format, TZeitFormat& F);
bool Parse(const QString& Format, TWocheFormat& F);
bool Parse(const QString& Format, TZufallFormat& F);
bool Parse(const QString& Format, TVarFormat& F);

// "+n", "-n" or nothing for 0.
QString OffsetText(int32_t Offset);

// The code prefix of a built-in function: "{&", "{%", "{!", "{/", "{\", "{?", "{#A" … "{#D".
QString CodePraefix(TProgFunc Func);

// The function whose prefix Code starts with, and the format between the prefix and the first
// "}" (or the end); false for a variable code or an unknown letter.
bool CodeFunktion(const QString& Code, TProgFunc& Func, QString& Format);
// A variable code "{$name…}": the name up to ",", "[" or "}" and the rest up to "}".
bool CodeVariable(const QString& Code, QString& Name, QString& Anweisung);
