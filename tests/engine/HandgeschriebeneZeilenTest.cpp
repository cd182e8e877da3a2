// Model lines as users write them by hand (stray blanks and tabs, odd separators, huge numbers,
// truncated lines, stray bytes, keywords in odd letter case) read into the engine: every field
// the parser sets, every report and every kept line, written out as one text per case.
#include "tests/Fallnamen.h"
#include "tests/engine/cBerechnungZugang.h"

#include "engine/Modellfelder.h"

#include <QStringList>

#include <string_view>
#include <utility>
#include <vector>

using namespace Applikation;
using Z = cBerechnungZugang;
using namespace std::string_view_literals;

namespace {

// Characters outside printable ASCII as \uXXXX, so that a stray byte shows in the text.
QString sichtbar(QStringView text)
{
    QString s;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'\\')
            s += c;
        else
            s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return s;
}

// Also texts holding a NUL.
QString text16(std::u16string_view text) { return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString(); }

// Seventeen significant digits let a double round-trip exactly, so 0.4 prints as
// 0.40000000000000002 and even the smallest difference shows.
QString zahl(double wert) { return QString::number(wert, 'g', 17); }

// What the engine made of the lines read so far.
QString beschreibung(const cBerechnung& b, const QStringList& sätze)
{
    // Sections appear in a fixed order, all joined by "|": each quantity as G with
    // Typ/variant/Vektoriell/Unvollständig and its fields, each rate as R, each assignment as Z,
    // the origin as N, each message as F, and each unread line as U. One expected string per case
    // therefore pins down everything at once.
    QStringList t;
    for (int k = 1; k <= b.AnzahlGrößen(); ++k) {
        const cGröße& g = *Z::Größe(b, k);
        const cGröße::Bezüge& r = g.bezüge();
        t << QStringLiteral("G%1").arg(k)
          << QStringLiteral("%1/%2/%3/%4").arg(g.Typ).arg(g.ZwischengrößenVariante).arg(g.Vektoriell).arg(g.Unvollständig)
          << sichtbar(g.Name.view()) << sichtbar(g.Formelzeichen.view()) << sichtbar(g.Einheit.view())
          << sichtbar(g.Formel.view()) << sichtbar(g.Individuell.view()) << zahl(g.SIFaktor)
          << zahl(g.gespeichertX()) << zahl(g.gespeichertY()) << zahl(g.gespeichertZ()) << zahl(g.StartX())
          << zahl(g.StartY()) << zahl(g.StartZ()) << zahl(g.SymbolX) << zahl(g.SymbolY) << zahl(g.MinimumX)
          << zahl(g.MaximumX) << zahl(g.MinimumY) << zahl(g.MaximumY) << zahl(g.MinimumZ) << zahl(g.MaximumZ)
          << sichtbar(r.ArgumentName1) << QString::number(r.Vergleich) << sichtbar(r.ArgumentName2)
          << sichtbar(r.VerweisName1) << sichtbar(r.VerweisName2) << sichtbar(r.TabellenGröße)
          << sichtbar(g.TabellenKapitel()) << sichtbar(r.ReferenzObjektName) << sichtbar(r.ReferenzModell)
          << sichtbar(r.ReferenzGrößeName);
    }
    for (int k = 1; k <= b.AnzahlÄnderungen(); ++k) {
        const cÄnderung& a = *Z::Änderung(b, k);
        t << QStringLiteral("R%1").arg(k) << sichtbar(a.Name.view()) << sichtbar(a.Formelzeichen.view())
          << sichtbar(a.ZustandsName.view()) << sichtbar(a.Rate.view()) << zahl(a.SymbolX) << zahl(a.SymbolY)
          << QString::number(a.Unvollständig);
    }
    for (int k = 1; k <= b.AnzahlZuordnungen(); ++k) {
        const cZuordnung& z = *Z::Zuordnung(b, k);
        t << QStringLiteral("Z%1").arg(k) << sichtbar(z.GrößenNameStart.view())
          << sichtbar(z.GrößenNameZiel.view()) << zahl(z.RelMitteX) << zahl(z.RelMitteY);
    }
    // The origin of model M is always written, so a case that creates nothing still gives "N|0|0".
    t << QStringLiteral("N") << zahl(b.NullX(QStringLiteral("M"))) << zahl(b.NullY(QStringLiteral("M")));
    for (const QString& s : sätze)
        t << QStringLiteral("F") << sichtbar(s);
    // An unread line keeps its model, keyword and raw text, for example "U|M|Parameter|…".
    for (std::size_t k = 0; k < Z::AnzahlUngelesen(b); ++k)
        t << QStringLiteral("U") << sichtbar(Z::Ungelesen(b, k));
    return t.join(QLatin1Char('|'));
}

struct Fall {
    const char* name;
    // Lines as "Art = Inhalt" written with escapes where a character is not typed.
    std::vector<std::pair<std::u16string_view, std::u16string_view>> zeilen;
    const char* erwartet;
};

using Fallnamen::PrintTo;

// LeereRäume gives each case empty stores, so cases cannot see each other's lines.
class HandgeschriebeneZeile : public LeereRäume, public ::testing::WithParamInterface<Fall> {};

TEST_P(HandgeschriebeneZeile, GibtDieseFelderUndMeldungen)
{
    const Fall& fall = GetParam();
    cBerechnung b;
    QStringList sätze;
    b.FehlerEreignis.verbinden([&sätze](const QString& satz, short) { sätze << satz; });
    short nummer = 3;
    for (const auto& [art, text] : fall.zeilen)
        Z::Zeile(b, text16(art), text16(text), nummer++, QStringLiteral("M"));
    const QString ist = beschreibung(b, sätze);
    EXPECT_EQ(ist, QString::fromLatin1(fall.erwartet)) << "IST " << ist.toStdString();
}

// Stored values are start divided by factor, for example 5/2 = 2.5 and 2/5 = 0.4; a quotient that
// overflows (1e10/1e-320), like 1e309 itself, is a syntax error that leaves the line incomplete.
// StartX stays within ±10000 even when 1e20 is stored. Names are capitalised ("hilfe eins" becomes
// "Hilfe Eins"), but a reference name stays as written. Units and formulas get spaced operators.
// Keywords match in any case, and the Kelvin sign matches K, but neither "SS" for ß nor a trailing
// tab is accepted.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, HandgeschriebeneZeile,
    ::testing::Values(
        Fall{"BlanksUmAlleFelder", {{u"Zustand"sv, u"   Weg  ;  s ;m  ; 1 ;  Skalar ; ;  5  ;;; 2 ; 3 "sv}}, "G1|0/0/1/0|Weg|s|m|||1|5|0|0|5|0|0|2|3|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0"},
        Fall{"TabBleibtImFeld", {{u"Zustand"sv, u"Weg\t; s; m; 1; Skalar; ; \t5"sv}}, "G1|0/0/1/0|Weg\\u0009|s|m|||1|5|0|0|5|0|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0"},
        Fall{"BlankImZahlfeld", {{u"Parameter"sv, u"Masse; m; kg; 1; Skalar; ; 1 2"sv}}, "G1|2/0/1/1|Masse|m|kg|||1|0|0|0|0|0|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0|F|Modell  M  enth\\u00e4lt einen Syntaxfehler  in Zeile `3\\u00b4.|U|M|Parameter|Masse; m; kg; 1; Skalar; ; 1 2"},
        Fall{"RiesigeZahlen", {{u"Parameter"sv, u"Masse; m; kg; 1e308; Skalar; ; 1e308; 0; 0; 1e300; -1e300"sv}}, "G1|2/0/1/0|Masse|m|kg|||1e+308|1|0|0|1|0|0|1.0000000000000001e+300|-1.0000000000000001e+300|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0"},
        Fall{"UeberlaufendeZahl", {{u"Parameter"sv, u"Masse; m; kg; 1e308; Skalar; ; 1e309"sv}}, "G1|2/0/1/1|Masse|m|kg|||1e+308|0|0|0|0|0|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0|F|Modell  M  enth\\u00e4lt einen Syntaxfehler  in Zeile `3\\u00b4.|U|M|Parameter|Masse; m; kg; 1e308; Skalar; ; 1e309"},
        Fall{"QuotientLaeuftUeber", {{u"Parameter"sv, u"Masse; m; kg; 1e-320; Skalar; ; 1e10"sv}}, "G1|2/0/1/1|Masse|m|kg|||9.9998886718268301e-321|0|0|0|0|0|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0|F|Modell  M  enth\\u00e4lt einen Syntaxfehler  in Zeile `3\\u00b4.|U|M|Parameter|Masse; m; kg; 1e-320; Skalar; ; 1e10"},
        Fall{"ZwanzigStellen", {{u"Parameter"sv, u"Masse; m; kg; 1; Skalar; ; 99999999999999999999"sv}}, "G1|2/0/1/0|Masse|m|kg|||1|1e+20|0|0|10000|0|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0"},
        Fall{"KommaUndPunkt", {{u"Zustand"sv, u"v; v; km/h; 3,6; Vektor; ; 1.5; 2,5; -0; 0,5; .5"sv}}, "G1|0/0/0/1|V|v|km / h|||3.6000000000000001|0|0|0|0|0|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0|F|Modell  M  enth\\u00e4lt einen Syntaxfehler  in Zeile `3\\u00b4.|U|M|Zustand|v; v; km/h; 3,6; Vektor; ; 1.5; 2,5; -0; 0,5; .5"},
        Fall{"GleicheZahlenInZweiZeilen",
             {{u"Zustand"sv, u"a; a; ; 2; Skalar; ; 5; ;; 5; 5"sv}, {u"Zustand"sv, u"b; b; ; 5 ; Skalar; ; 2 ;;; 2; 5"sv}},
             "G1|0/0/1/0|A|a||||2|2.5|0|0|2.5|0|0|5|5|-10000|10000|-10000|10000|-10000|10000||0|||||||||G2|0/0/1/0|B|b||||5|0.40000000000000002|0|0|0.40000000000000002|0|0|2|5|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0"},
        Fall{"AbgebrochenNachDemNamen", {{u"Zustand"sv, u"Weg; s"sv}}, "G1|0/0/0/1|Weg|s||||0|0|0|0|0|0|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0|F|Modell  M  enth\\u00e4lt einen Syntaxfehler  in Zeile `3\\u00b4.|U|M|Zustand|Weg; s"},
        Fall{"AbgebrochenImStartwert", {{u"Zustand"sv, u"Weg; s; m; 1; Vektor; ; 1; 2"sv}}, "G1|0/0/0/1|Weg|s|m|||1|1|2|0|1|2|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0|F|Modell  M  enth\\u00e4lt einen Syntaxfehler  in Zeile `3\\u00b4.|U|M|Zustand|Weg; s; m; 1; Vektor; ; 1; 2"},
        Fall{"LeereZeile", {{u"Zustand"sv, u""sv}}, "G1|0/0/0/1||||||0|0|0|0|0|0|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0|F|Modell  M  enth\\u00e4lt einen Syntaxfehler  in Zeile `3\\u00b4.|U|M|Zustand|"},
        Fall{"NurTrenner", {{u"Zustand"sv, u";;;;"sv}}, "G1|0/0/0/1||||||0|0|0|0|0|0|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0|F|Modell  M  enth\\u00e4lt einen Syntaxfehler  in Zeile `3\\u00b4.|U|M|Zustand|;;;;"},
        Fall{"FremdeZeichen", {{u"Zustand"sv, u"W\x0000g\uFFFD; s\u00A0; m\u00B2; 1; Skalar; ; 5\x0000"sv}}, "G1|0/0/1/1|W\\u0000G\\ufffd|s\\u00a0|m\\u00b2|||1|0|0|0|0|0|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0|F|Modell  M  enth\\u00e4lt einen Syntaxfehler  in Zeile `3\\u00b4.|U|M|Zustand|W\\u0000g\\ufffd; s\\u00a0; m\\u00b2; 1; Skalar; ; 5\\u0000"},
        Fall{"ZwischengroesseEng", {{u"Zwischengröße"sv, u"hilfe eins;h;Formel;v*2+s/2;;;m/s²;1;Skalar;3;4"sv}}, "G1|1/0/1/0|Hilfe Eins|h|m / s\\u00b2|v * 2 + s / 2||1|0|0|0|0|0|0|3|4|0|0|0|0|0|0||0|||||||||N|0|0"},
        Fall{"ZwischengroesseAbgebrochen", {{u"Zwischengröße"sv, u"h; h; Formel; v  *   2"sv}}, "G1|1/0/2/1|H|h||v * 2||0|0|0|0|0|0|0|0|0|0|0|0|0|0|0||0|||||||||N|0|0|F|Modell  M  enth\\u00e4lt einen Syntaxfehler  in Zeile `3\\u00b4.|U|M|Zwischengr\\u00f6\\u00dfe|h; h; Formel; v  *   2"},
        Fall{"VerzweigungMitBlanks", {{u"Verzweigung"sv, u" b ; b ; ; 1 ; Skalar ;  x ; <= ; y ; 1 ; 0,5 ; 7 "sv}}, "G1|3/0/1/0|B|b||||1|0|0|0|0|0|0|7|0|0|0|0|0|0|0|x|5|y|1|0,5||||||N|0|0"},
        Fall{"ReferenzMitBlanks", {{u"Referenz"sv, u" fremd ; f ; Bus ; An trieb ; Kraft ; ; 1"sv}}, "G1|1/2/2/0|fremd|f||||0|0|0|0|0|0|0|1|0|0|0|0|0|0|0||0||||||Bus|An trieb|Kraft|N|0|0"},
        Fall{"RateUndZuordnung",
             {{u"Änderung"sv, u" r ; dr ; Weg ; v*2 ; 1 ; 2 "sv}, {u"Zuordnung"sv, u" a ; b ; 0,25 ; x "sv}}, "R1|r|dr|Weg|v * 2|1|2|0|Z1|a|b|0.25|0.5|N|0|0|F|Modell  M  enth\\u00e4lt einen Syntaxfehler  in Zeile `4\\u00b4.|U|M|Zuordnung| a ; b ; 0,25 ; x "},
        Fall{"NullpunktMitDrittemFeld", {{u"Nullpunkt"sv, u" 1 ; 2 ; 3"sv}}, "N|1|2"},
        Fall{"SchluesselwortGemischt", {{u"zustandsGRÖßE"sv, u"v; v; ; 1; Skalar; ; 0"sv}}, "G1|0/0/1/0|V|v||||1|0|0|0|0|0|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0"},
        Fall{"SchluesselwortMitSs", {{u"ZUSTANDSGRÖSSE"sv, u"v; v; ; 1; Skalar; ; 0"sv}}, "N|0|0|F|Anweisung ZUSTANDSGR\\u00d6SSE wurde nicht erkannt.|U|M|ZUSTANDSGR\\u00d6SSE|v; v; ; 1; Skalar; ; 0"},
        Fall{"SchluesselwortMitKelvinzeichen", {{u"\u212Aonstante"sv, u"k; k; ; 1; Skalar; ; 3"sv}}, "G1|2/0/1/0|K|k||||1|3|0|0|3|0|0|0|0|-10000|10000|-10000|10000|-10000|10000||0|||||||||N|0|0"},
        Fall{"SchluesselwortMitUmlautGross", {{u"ÄNDERUNG"sv, u"r; r; v; 1"sv}}, "R1|r|r|v|1|0|0|0|N|0|0"},
        Fall{"SchluesselwortMitTab", {{u"Zustand\t"sv, u"v; v; ; 1; Skalar; ; 0"sv}}, "N|0|0|F|Anweisung Zustand\\u0009 wurde nicht erkannt.|U|M|Zustand\\u0009|v; v; ; 1; Skalar; ; 0"}),
    Fallnamen::NachName());

// Converted texts are kept across lines, passes and engines up to a bound; more distinct texts
// than that (numbers, units, names) still read each as written, also when met again later.
TEST_F(LeereRäume, MehrVerschiedeneTexteAlsBehaltenWerdenLesenSichRichtig)
{
    // There are more distinct texts than are kept, and the first three are read again after the
    // other 8997 have been met.
    constexpr int anzahl = 9000;
    const auto lesen = [](cBerechnung& b, int i) {
        Z::Zeile(b, QStringLiteral("Parameter"),
                 QStringLiteral("teil %1; p%1; u%1*s; 1; Skalar; ; %1").arg(i), 3, QStringLiteral("M"));
    };
    cBerechnung b;
    for (int i = 1; i <= anzahl; ++i)
        lesen(b, i);
    for (int i = 1; i <= 3; ++i)
        lesen(b, i);
    ASSERT_EQ(b.AnzahlGrößen(), anzahl + 3);
    EXPECT_EQ(b.AnzahlFehler(), 0);
    for (int k = 1; k <= anzahl + 3; ++k) {
        // Rows 9001 to 9003 hold the repeated texts 1 to 3.
        const int i = k <= anzahl ? k : k - anzahl;
        const cGröße& g = *Z::Größe(b, k);
        ASSERT_EQ(g.StartX(), i) << k;
        // Each text must come back converted from its own input: "u1*s" becomes "u1 * s" and "teil
        // 1" becomes "Teil 1".
        ASSERT_EQ(g.Einheit, QStringLiteral("u%1 * s").arg(i)) << k;
        ASSERT_EQ(g.Name, QStringLiteral("Teil %1").arg(i)) << k;
    }
}

// The splitter itself, also in the form that ends the first field at the first blank.
struct Teilung {
    const char* name;
    std::u16string_view zeile;
    // When true, the first field ends at the first blank as well as at a semicolon.
    bool schlüsselwort;
    const char* erwartet;
};

class Zerlegung : public ::testing::TestWithParam<Teilung> {};

TEST_P(Zerlegung, GibtDieseFelder)
{
    const Teilung& fall = GetParam();
    Modellfelder f;
    // The fields of a line read before must not show through.
    const QString vorher = QStringLiteral("a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t");
    ASSERT_TRUE(f.zerlegen(vorher, fall.schlüsselwort));
    const QString zeile = text16(fall.zeile);
    QStringList t;
    // The result of zerlegen, as 1 or 0, followed by the number of fields.
    t << QString::number(f.zerlegen(zeile, fall.schlüsselwort)) << QString::number(f.anzahl());
    // Index 0 and the index just past the last field are included, and both are expected empty.
    // feld and text must agree at every index.
    for (int k = 0; k <= f.anzahl() + 1; ++k) {
        t << sichtbar(f.text(k));
        EXPECT_EQ(f.feld(k), f.text(k)) << k;
    }
    const QString ist = t.join(QLatin1Char('|'));
    EXPECT_EQ(ist, QString::fromLatin1(fall.erwartet)) << "IST " << ist.toStdString();
}

// An empty or blank line gives one empty field, and ";" gives two. Outer blanks are trimmed, while
// inner blanks, tabs, NUL, U+FFFD and a lone surrogate are kept. Twenty fields are the most: a
// twenty-first makes zerlegen return 0 with no fields at all. In keyword form a leading blank ends
// an empty first field, so "  Zustand  Weg" puts the whole rest into field 2.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, Zerlegung,
    ::testing::Values(Teilung{"Leer", u""sv, false, "1|1|||"}, Teilung{"Blank", u" "sv, false, "1|1|||"},
                      Teilung{"NurTrenner", u";"sv, false, "1|2||||"},
                      Teilung{"BlanksUmFelder", u"  a b  ;  ; c"sv, false, "1|3||a b||c|"},
                      Teilung{"TabsBleiben", u"\ta ;b\t"sv, false, "1|2||\\u0009a|b\\u0009|"},
                      Teilung{"ZwanzigFelder", u"a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t"sv, false, "1|20||a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|"},
                      Teilung{"EinundzwanzigFelder", u"a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;"sv, false, "0|0||"},
                      Teilung{"NullErsatzUndHalbesPaar", u"x\x0000y;\uFFFD; \xD800 "sv, false, "1|3||x\\u0000y|\\ufffd|\\ud800|"},
                      Teilung{"Wort_BlankTrennt", u"Zustand Weg; s ; m"sv, true, "1|4||Zustand|Weg|s|m|"},
                      Teilung{"Wort_Eingerueckt", u"  Zustand  Weg"sv, true, "1|2|||Zustand  Weg|"},
                      Teilung{"Wort_Allein", u"Nullpunkt"sv, true, "1|1||Nullpunkt|"},
                      Teilung{"Wort_StrichpunktTrennt", u"Wort;a b"sv, true, "1|2||Wort|a b|"},
                      Teilung{"Wort_ZwanzigFelder", u"a b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t"sv, true, "1|20||a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|"}),
    Fallnamen::NachName());

} // namespace
