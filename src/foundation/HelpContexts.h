/*
 * Expands one list of name and number pairs twice, so that the constants callers use and the table
 * that can be walked at run time cannot drift apart. The list is a macro that takes another macro
 * and applies it to each pair: the first pass makes an enumerator, the second a table row with the
 * number and the name as text. Each row macro is defined just before its pass and removed just
 * after, while the list macro stays defined for whoever includes the header. All of it is settled
 * at compile time, with no start-up work and no order of calls to keep.
 */
#pragma once

// Every help context the designer's windows, pages, menu items and buttons ask for, each once, with
// the name of the help topic that answers it. The code names a context by HelpCtx::<Name>; the help
// file's writer compiles this list in and stops on an entry whose topic is missing or named otherwise.

#include <cstdint>

// C stands for the macro passed in, which must take two arguments: a bare identifier and an
// integer constant. The list puts nothing between its entries, so that macro has to bring its own
// separator, as both uses below do with a trailing comma. Each entry but the last ends in a
// backslash, which must be the last character of its line; an entry added at the end needs one put
// on the entry before it. A comment begun with two slashes between entries would swallow the rest
// of the list, because lines are joined before comments are dropped.
#define QOR_HELP_CONTEXTS(C)                                                                                 \
    C(LageGroesse, 2)                                                                                        \
    C(Objekt, 6)                                                                                             \
    C(Schrift, 8)                                                                                            \
    C(FarbenErweitert, 12)                                                                                   \
    C(DruckStart, 13)                                                                                        \
    C(FormAchteck, 14)                                                                                       \
    C(FarbenStandard, 17)                                                                                    \
    C(FormVarText, 18)                                                                                       \
    C(RahmenObjekt, 19)                                                                                      \
    C(FormRundRechteck, 21)                                                                                  \
    C(NWKInfos, 23)                                                                                          \
    C(Linie, 25)                                                                                             \
    C(FormKreuzRund, 27)                                                                                     \
    C(FormKreuzEckig, 28)                                                                                    \
    C(FormKreuzKonkav, 29)                                                                                   \
    C(FormParallelogramm, 30)                                                                                \
    C(NWKTabelle, 31)                                                                                        \
    C(FormPolygon, 32)                                                                                       \
    C(FormPolygonStern, 33)                                                                                  \
    C(FormStern, 36)                                                                                         \
    C(FormTafelErhoeht, 37)                                                                                  \
    C(FormTafelVertieft, 38)                                                                                 \
    C(FormTrapez, 39)                                                                                        \
    C(Grafiktext, 41)                                                                                        \
    C(ShapeForm, 42)                                                                                         \
    C(ShapeText, 44)                                                                                         \
    C(Effekte, 45)                                                                                           \
    C(SchriftFuellung, 46)                                                                                   \
    C(TanzendeZeichen, 49)                                                                                   \
    C(TextFeld, 50)                                                                                          \
    C(SchriftHintergrund, 55)                                                                                \
    C(Umriss, 56)                                                                                            \
    C(Grafik, 59)                                                                                            \
    C(Textformatierung, 62)                                                                                  \
    C(NeuesLayout, 63)                                                                                       \
    C(NWKVMSpalten, 71)                                                                                      \
    C(MenueBearbeiten, 73)                                                                                   \
    C(GrafikschriftBearbeiten, 83)                                                                           \
    C(Rahmen, 86)                                                                                            \
    C(RahmenFuellung, 88)                                                                                    \
    C(GrafikschriftNeu, 89)                                                                                  \
    C(Inhalt, 92)                                                                                            \
    C(InnereFuellung, 96)                                                                                    \
    C(NWKTonnen, 97)                                                                                         \
    C(Schrifteffekte, 98)                                                                                    \
    C(GrafikenZuordnen, 99)                                                                                  \
    C(PositionFeld, 100)                                                                                     \
    C(Bild, 101)                                                                                             \
    C(Grafikschriften, 103)                                                                                  \
    C(AssiFormat, 104)                                                                                       \
    C(BilderRahmen, 106)                                                                                     \
    C(Blatteinstellungen, 107)                                                                               \
    C(GitterAutoText, 111)                                                                                   \
    C(Fuehrungslinien, 112)                                                                                  \
    C(Einrastpunkt, 113)                                                                                     \
    C(Form, 114)                                                                                             \
    C(ZweiDCode, 115)                                                                                        \
    C(TextRechteck, 116)                                                                                     \
    C(MenueEtikett, 117)                                                                                     \
    C(TextPfad, 121)                                                                                         \
    C(OptQR, 122)                                                                                            \
    C(NWKSpalten, 123)                                                                                       \
    C(OptMicroQR, 124)                                                                                       \
    C(GruppeAusrichten, 125)                                                                                 \
    C(NeueFelder, 127)                                                                                       \
    C(MenueDatei, 128)                                                                                       \
    C(Ansicht, 129)                                                                                          \
    C(DirekteHilfe, 130)                                                                                     \
    C(NWKVMZeilen, 131)                                                                                      \
    C(BildQuelle, 136)                                                                                       \
    C(BereichLayout, 142)                                                                                    \
    C(NWKZeilen, 143)                                                                                        \
    C(Seriendruck, 146)                                                                                      \
    C(OptAztec, 149)                                                                                         \
    C(GHSFeldPDF417, 150)                                                                                    \
    C(OptGridMatrix, 151)                                                                                    \
    C(Drucken, 152)                                                                                          \
    C(OptMaxiCode, 153)                                                                                      \
    C(OptDataMatrix, 157)                                                                                    \
    C(OptCodeOne, 158)                                                                                       \
    C(GHSSatzVariable, 159)                                                                                  \
    C(NWKUeberschrift, 160)                                                                                  \
    C(TextInfos, 161)                                                                                        \
    C(CodeOptionen, 162)                                                                                     \
    C(AutoWoche, 165)                                                                                        \
    C(NWKHinweise, 166)                                                                                      \
    C(DQListe, 167)                                                                                          \
    C(NWKTab, 168)                                                                                           \
    C(SymbolRahmen, 171)                                                                                     \
    C(TabInhalte, 173)                                                                                       \
    C(RahmenMuster, 174)                                                                                     \
    C(FarbenMuster, 175)                                                                                     \
    C(RahmenZeichen, 176)                                                                                    \
    C(Tabelle, 177)                                                                                          \
    C(AutoUhrzeit, 179)                                                                                      \
    C(MusterRahmen, 180)                                                                                     \
    C(TabSpalten, 181)                                                                                       \
    C(AutoZaehler, 182)                                                                                      \
    C(AutoZufall, 183)                                                                                       \
    C(VariablenVerwaltung, 184)                                                                              \
    C(VarKonstText, 185)                                                                                     \
    C(TabZwischenraeume, 186)                                                                                \
    C(TabSpaltenkoepfe, 187)                                                                                 \
    C(TabZellen, 188)                                                                                        \
    C(TabGitterlinien, 189)                                                                                  \
    C(VarKonstWert, 190)                                                                                     \
    C(VarFunktion, 191)                                                                                      \
    C(VarAusdruckText, 192)                                                                                  \
    C(VarAusdruckWert, 193)                                                                                  \
    C(VarZaehler, 194)                                                                                       \
    C(VarAbfrageText, 195)                                                                                   \
    C(VarAbfrageWert, 196)                                                                                   \
    C(VarAbfrageDatum, 197)                                                                                  \
    C(VarAbfrageListe, 198)                                                                                  \
    C(VarDatenfeld, 199)                                                                                     \
    C(Abfragereihenfolge, 200)                                                                               \
    C(FormSternRund, 201)                                                                                    \
    C(MusterBitmaps, 202)                                                                                    \
    C(FormSternKonkav, 203)                                                                                  \
    C(GHSGrund, 204)                                                                                         \
    C(FormWeihnachtsstern, 205)                                                                              \
    C(Farbkreis, 206)                                                                                        \
    C(MusterKonfetti, 207)                                                                                   \
    C(GHSPiktogramme, 208)                                                                                   \
    C(MusterQuadrate, 209)                                                                                   \
    C(GHSPikGroesse, 210)                                                                                    \
    C(MusterShapes, 211)                                                                                     \
    C(GHSTexte, 212)                                                                                         \
    C(BildAusrichtung, 213)                                                                                  \
    C(MusterRauten, 214)                                                                                     \
    C(GHSSaetze, 215)                                                                                        \
    C(MusterWeihnachtssterne, 216)                                                                           \
    C(Strichcode, 217)                                                                                       \
    C(CodeZusatz, 218)                                                                                       \
    C(NWKTon, 219)                                                                                           \
    C(NWKUmrahmung, 220)                                                                                     \
    C(AssiEtiTyp, 221)                                                                                       \
    C(NWKVitMin, 222)                                                                                        \
    C(NWKTonInhalte, 223)                                                                                    \
    C(NWKSprachen, 224)                                                                                      \
    C(OptGS1, 225)                                                                                           \
    C(NWKSchrift, 226)                                                                                       \
    C(NWKZusTexte, 227)                                                                                      \
    C(AssiVerteilung, 229)                                                                                   \
    C(NWKTonAussen, 231)                                                                                     \
    C(NWKTonUmrahmung, 233)                                                                                  \
    C(AssiMasse, 234)                                                                                        \
    C(ShapeInfo, 235)                                                                                        \
    C(Eigenschaften_des_Passepartout_Formen, 236)                                                            \
    C(Eigenschaften_des_Passepartout_Fuellung, 237)                                                          \
    C(Eigenschaften_des_Passepartout_Rand, 238)                                                              \
    C(ProgUpdate, 245)                                                                                       \
    C(ProgUpdateEinstellungen, 246)                                                                          \
    C(Sonderzeichen, 247)                                                                                    \
    C(Symbol, 248)                                                                                           \
    C(Schriften, 249)                                                                                        \
    C(TexturDownload, 250)                                                                                   \
    C(Schnitte, 252)                                                                                         \
    C(Bildschatten, 254)                                                                                     \
    C(Objektschatten, 255)                                                                                   \
    C(Mengentext, 259)                                                                                       \
    C(DateiAuswahl, 260)                                                                                     \
    C(TextImportFeldnamen, 303)                                                                              \
    C(TextImportFesteBreite, 304)                                                                            \
    C(TextImportTrennzeichen, 305)                                                                           \
    C(TextImport, 306)                                                                                       \
    C(DQBearbeiten, 307)                                                                                     \
    C(DQFilter, 308)                                                                                         \
    C(DQSortierung, 309)                                                                                     \
    C(DQFeldInhalte, 310)                                                                                    \
    C(DQStruktur, 311)                                                                                       \
    C(MusterOhne, 1000)                                                                                      \
    C(Hintergrundfuellung, 1001)                                                                             \
    C(MusterBlumen, 1003)                                                                                    \
    C(MusterFaeden, 1004)                                                                                    \
    C(KachelAchteck, 1006)                                                                                   \
    C(KachelEllenbogen, 1007)                                                                                \
    C(KachelParkett, 1008)                                                                                   \
    C(KachelRaute, 1009)                                                                                     \
    C(KachelRechteck, 1010)                                                                                  \
    C(KachelSechseck, 1011)                                                                                  \
    C(MusterKreise, 1012)                                                                                    \
    C(MusterSterne, 1013)                                                                                    \
    C(MusterStrahlen, 1014)                                                                                  \
    C(MusterStreifen, 1015)                                                                                  \
    C(MusterTartan, 1016)                                                                                    \
    C(MusterVichy, 1017)                                                                                     \
    C(Musterfuellung, 1019)                                                                                  \
    C(Hauptfenster, 1100)                                                                                    \
    C(NWKKopfzeile, 1101)                                                                                    \
    C(NWKVMKopfzeile, 1102)                                                                                  \
    C(BilderGalerie, 5002)                                                                                   \
    C(GalerieInternet, 5010)

namespace HelpCtx {

// Turns one pair into an enumerator, so C(Objekt, 6) becomes Objekt = 6 with the comma that parts
// it from the next. The comma left after the last one, GalerieInternet = 5010, is allowed at the
// end of an enumerator list, so the last entry needs no special case. The explicit value matters
// because the numbers have gaps: Objekt follows LageGroesse, which is 2, and would otherwise count
// on to 3. It also means that an entry can be put in, taken out or moved without shifting the
// number of another.
#define QOR_HELP_CONTEXT_ENUM(Name, Nr) Name = Nr,
// Without a name of its own, the enum only supplies integer constants: being unscoped,
// HelpCtx::Drucken converts to int32_t by itself and can go where 152 is expected, with no cast.
// The fixed type gives the constants the width and sign of TEntry::Context, so comparing the two
// mixes no types, and a number beyond that range stops the build. The enumerators land directly in
// the namespace, which keeps short words such as Form, Symbol or Bild out of the global scope. For
// the same reason no entry can be called All, as the table below takes that name.
enum : int32_t
{
    // The row macro is passed by its bare name and expands only when the list is rescanned with C
    // replaced and a parenthesis follows. It must therefore be defined above this line and removed
    // only below it. A name given twice is a redefinition and stops the build, but two names with
    // the same number compile without complaint, and the table then holds two rows with one
    // Context. A name that an earlier header defines as an object-like macro would be replaced
    // before it becomes an enumerator, so such a clash surfaces here, often as a puzzling syntax
    // error.
    QOR_HELP_CONTEXTS(QOR_HELP_CONTEXT_ENUM)
};
#undef QOR_HELP_CONTEXT_ENUM

// One row of the way back from a number to its name, which the enum cannot give because enumerator
// names do not exist at run time. It is a plain aggregate without a constructor, filled by
// position, so the order of its two members has to match the order in the row macro below;
// swapping just one of them puts text where the number belongs and does not compile. Both members
// can be built at compile time, which the constexpr table requires of a member added later too.
struct TEntry
{
    // Equals the enumerator of the same name: the row for Drucken holds 152, as HelpCtx::Drucken
    // does. It is not the index of the row. The first row holds 2 and the second 6, and there are
    // wide gaps such as the one from 311 to 1000, so a lookup has to search for the number and
    // cannot index with it. The smallest number listed is 2 and the largest 5010, so a context of
    // 0, as a value-initialised integer has, matches no row.
    int32_t Context;
    // The identifier as spelled in the list, without the namespace in front. It points to a string
    // literal, which lives as long as the program, so the pointer may be kept and must not be
    // freed. Equal texts need not share an address, so names have to be compared by content and
    // not by pointer. The names are plain ASCII, with umlauts written as two letters as in
    // Fuehrungslinien, and upper case and underscores count, as in
    // Eigenschaften_des_Passepartout_Rand. Renaming an entry changes this text along with the
    // constant, so whatever matches on the text has to follow.
    const char* Name;
};

// Turns one pair into a braced row, so C(Objekt, 6) becomes a row with 6 and the text "Objekt".
// The # takes the argument exactly as spelled, before macro replacement, so the text follows the
// list even where a macro of that name exists. The number goes first because TEntry starts with
// Context, although the list writes the name first. The row does not refer to the enumerator at
// all; the two agree only because both come from the same pair, which is why neither should be
// written by hand.
#define QOR_HELP_CONTEXT_ENTRY(Name, Nr) {Nr, #Name},
// The length comes from the list, so no count has to be kept in step. There is no closing row with
// a null name, so a walk needs a range-based for or std::size to know its end. Being inline, the
// table exists once in the program however many source files include it; being constexpr, it is
// ready before static initialisers run and cannot be changed. Rows stand in list order, at present
// rising by number. A binary search by Context would rely on new entries going in at their place,
// while a linear one would not. A number in a gap, such as 3, has no row.
inline constexpr TEntry All[] = {QOR_HELP_CONTEXTS(QOR_HELP_CONTEXT_ENTRY)};
#undef QOR_HELP_CONTEXT_ENTRY

} // namespace HelpCtx
