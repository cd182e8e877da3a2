// The line parser: fields, keywords, scaling, defaults and the reports of faulty lines.
#include "tests/Fallnamen.h"
#include "tests/engine/cBerechnungZugang.h"

#include <QStringList>
#include <functional>

using namespace Applikation;
using Z = cBerechnungZugang;

namespace {

struct Parser {
    cBerechnung b;
    QStringList sätze;
    Parser()
    {
        b.FehlerEreignis.verbinden([this](const QString& satz, short) { sätze << satz; });
    }
    void zeile(const QString& art, const QString& text, short nummer = 7)
    {
        Z::Zeile(b, art, text, nummer, QStringLiteral("M"));
    }
    // Element k counted from 1; the case must have made that element, since the pointer is used
    // unchecked.
    cGröße& g(int k = 1) { return *Z::Größe(b, k); }
};

const QString syntaxfehlerZeile7 = QStringLiteral("Modell  M  enthält einen Syntaxfehler  in Zeile `7´.");

struct Fall {
    const char* name;
    const char* art;
    const char* text;
    QStringList sätze;
    // Runs after the messages are compared, on the same Parser, to check what the line left in the
    // engine.
    std::function<void(Parser&)> prüfen;
};

using Fallnamen::PrintTo;

class ZeilenFall : public LeereRäume, public ::testing::WithParamInterface<Fall> {};

TEST_P(ZeilenFall, LiestFelderUndMeldet)
{
    const Fall& fall = GetParam();
    Parser p;
    p.zeile(QString::fromUtf8(fall.art), QString::fromUtf8(fall.text));
    EXPECT_EQ(p.sätze, fall.sätze);
    fall.prüfen(p);
}

// The expected messages of cases that report nothing.
const QStringList keine;

INSTANTIATE_TEST_SUITE_P(
    Zeilen, ZeilenFall,
    ::testing::Values(
        Fall{"SkalarLiestYUndZNicht", "Zustand", "Weg; s; m; 1; Skalar; ; 5; 7; 8", keine,
             [](Parser& p) {
                 // A scalar reads only the X start value; the fields 7 and 8 after it leave Y and
                 // Z at 0.
                 EXPECT_EQ(p.g().Vektoriell, 1);
                 EXPECT_EQ(p.g().gespeichertX(), 5.0);
                 EXPECT_EQ(p.g().gespeichertY(), 0.0);
                 EXPECT_EQ(p.g().StartZ(), 0.0);
                 EXPECT_EQ(p.g().Typ, cGröße::Zustand);
                 EXPECT_EQ(p.g().ZeilenNummer, 7);
                 EXPECT_EQ(p.g().TeilModellName, QStringLiteral("M"));
             }},
        Fall{"VektorMarkeKleinGeschrieben", "Zustand", "Weg; s; m; 1; vektor; ; 5; 7; 8",
             {QStringLiteral("Zustandsgröße Weg ist nicht als Vektor oder Skalar gekennzeichnet.")},
             [](Parser& p) {
                 // The lower-case mark "vektor" is not accepted: the element is reported with one
                 // error, Vektoriell is 0 and Y is not read, while the limits keep their defaults.
                 EXPECT_EQ(p.g().Vektoriell, 0);
                 EXPECT_EQ(p.g().gespeichertY(), 0.0);
                 EXPECT_EQ(p.g().FehlerZahl(), 1);
                 EXPECT_EQ(p.g().MaximumZ, 10000.0);
             }},
        Fall{"VektorLiestAlleStartwerte", "Parameter", "Ort; r; km; 1000; Vektor; Individuell; 1; 2; 3; 4,5; 6",
             keine,
             [](Parser& p) {
                 EXPECT_EQ(p.g().Typ, cGröße::Parameter);
                 // Start values are divided by the factor 1000 (2 gives 0.002, 3 gives 0.003);
                 // symbol positions are not, and "4,5" reads as 4.5.
                 EXPECT_DOUBLE_EQ(p.g().StartY(), 0.002);
                 EXPECT_DOUBLE_EQ(p.g().gespeichertZ(), 0.003);
                 EXPECT_EQ(p.g().Individuell, QStringLiteral("Individuell"));
                 EXPECT_EQ(p.g().SymbolX, 4.5);
                 EXPECT_EQ(p.g().SymbolY, 6.0);
             }},
        Fall{"ZwischengroesseOhneMarke", "Zwischengröße", "a; a; Formel; b*2; ; ; m; 1; ", 
             {QStringLiteral("Zwischengröße a ist nicht als Vektor oder Skalar gekennzeichnet.")},
             [](Parser& p) {
                 // An intermediate quantity without a mark gets Vektoriell 2, a capitalised name,
                 // and its formula "b*2" stored with blanks around the operator.
                 EXPECT_EQ(p.g().Vektoriell, 2);
                 EXPECT_EQ(p.g().Name, QStringLiteral("A"));
                 EXPECT_EQ(p.g().Formel, QStringLiteral("b * 2"));
             }},
        Fall{"ParameterOhneStartwert", "Parameter", "masse; m; kg; 1; Skalar; Allgemein; ", {syntaxfehlerZeile7},
             [](Parser& p) {
                 // An empty start field is a syntax error, yet the fields before it are kept.
                 EXPECT_EQ(p.g().Name, QStringLiteral("Masse"));
                 EXPECT_EQ(p.g().Formelzeichen, QStringLiteral("m"));
                 EXPECT_EQ(p.g().Einheit, QStringLiteral("kg"));
                 EXPECT_EQ(p.g().SIFaktor, 1.0);
                 EXPECT_EQ(p.g().Individuell, QStringLiteral("Allgemein"));
                 EXPECT_EQ(p.g().StartX(), 0.0);
                 // Limits the line does not reach are those of empty fields.
                 EXPECT_EQ(p.g().MinimumX, -10000.0);
                 EXPECT_EQ(p.g().MaximumZ, 10000.0);
                 // The element is marked incomplete and its line is kept unread, verbatim with its
                 // trailing blank.
                 EXPECT_TRUE(p.g().Unvollständig);
                 ASSERT_EQ(Z::AnzahlUngelesen(p.b), 1u);
                 EXPECT_EQ(Z::Ungelesen(p.b, 0),
                           QStringLiteral("M|Parameter|masse; m; kg; 1; Skalar; Allgemein; "));
             }},
        Fall{"SIFaktorNull", "Parameter", "m; m; kg; 0; Skalar; ; 5", {syntaxfehlerZeile7},
             [](Parser& p) {
                 // A factor of 0 is a syntax error and the start value 5 is not read.
                 EXPECT_EQ(p.g().SIFaktor, 0.0);
                 EXPECT_EQ(p.g().StartX(), 0.0);
             }},
        Fall{"UnsinnigeZahl", "Zustand", "v; v; m/s; eins; Skalar; ; 5", {syntaxfehlerZeile7},
             [](Parser& p) { EXPECT_EQ(p.g().SIFaktor, 0.0); }},
        Fall{"ElfFelderGebenGrenzen", "Zustand", "v; v; m/s; 1; Skalar; ; 5; ; ; 1; 2", keine,
             [](Parser& p) {
                 // The values 1 and 2 in fields ten and eleven leave all four checked limits at
                 // ±10000.
                 EXPECT_EQ(p.g().MinimumX, -10000.0);
                 EXPECT_EQ(p.g().MaximumX, 10000.0);
                 EXPECT_EQ(p.g().MinimumY, -10000.0);
                 EXPECT_EQ(p.g().MaximumZ, 10000.0);
             }},
        Fall{"GrenzenGeteiltVorgabenNicht", "Zustand", "v; v; km/h; 3,6; Skalar; ; 36; ; ; ; ; -36; ", keine,
             [](Parser& p) {
                 // Limits are divided by the factor like start values: -36 / 3.6 gives -10; the
                 // default maximum 10000 stays undivided, and start 36 gives 10.
                 EXPECT_DOUBLE_EQ(p.g().MinimumX, -10.0);
                 EXPECT_EQ(p.g().MaximumX, 10000.0);
                 EXPECT_DOUBLE_EQ(p.g().x(), 10.0);
             }},
        Fall{"SIFaktorTeilt", "Zustand", "s; s; km; 1000; Skalar; ; 5", keine,
             [](Parser& p) {
                 // 5 km divided by 1000 gives 0.005 both as stored value and as start value.
                 EXPECT_DOUBLE_EQ(p.g().gespeichertX(), 0.005);
                 EXPECT_DOUBLE_EQ(p.g().gespeichertStartX(), 0.005);
             }},
        Fall{"ZuordnungOhneMitte", "Zuordnung", "a; b", keine,
             [](Parser& p) {
                 const cZuordnung& z = *Z::Zuordnung(p.b, 1);
                 // Without the centre fields the relative centre defaults to 0.5 in each
                 // direction.
                 EXPECT_EQ(z.RelMitteX, 0.5);
                 EXPECT_EQ(z.RelMitteY, 0.5);
                 EXPECT_EQ(z.GrößenNameZiel, QStringLiteral("b"));
                 EXPECT_EQ(z.DateiZeile, 7);
             }},
        Fall{"VariantenwortGross", "Zwischengröße", "t; t; TABELLE; x; ; Kurve; ; 1; Skalar", keine,
             [](Parser& p) {
                 // The upper-case word "TABELLE" is not the table variant: the variant is 0 and no
                 // formula, table quantity or chapter is taken from the fields.
                 EXPECT_EQ(p.g().ZwischengrößenVariante, 0);
                 EXPECT_TRUE(p.g().Formel.isEmpty());
                 EXPECT_TRUE(p.g().bezüge().TabellenGröße.isEmpty());
                 EXPECT_TRUE(p.g().TabellenKapitel().isEmpty());
             }},
        Fall{"Tabellenvariante", "zwischengröße", "t; t; tabelle; x; ; Kurve; ; 1; Skalar; 2; 3", keine,
             [](Parser& p) {
                 // The lower-case keyword and "tabelle" give variant 1, with field four as table
                 // quantity and field six as chapter; field eleven gives symbol Y.
                 EXPECT_EQ(p.g().ZwischengrößenVariante, 1);
                 EXPECT_EQ(p.g().bezüge().TabellenGröße, QStringLiteral("x"));
                 EXPECT_EQ(p.g().TabellenKapitel(), QStringLiteral("Kurve"));
                 EXPECT_EQ(p.g().SymbolY, 3.0);
             }},
        Fall{"VergleichAlsZeichen", "Verzweigung", "b; b; ; 1; Skalar; x; >=; y; 1; 0,5", keine,
             [](Parser& p) {
                 // The comparison ">=" gives 4, the same value the following case gets from the
                 // word "größergleich"; an unknown word gives 0.
                 EXPECT_EQ(p.g().bezüge().Vergleich, 4);
                 EXPECT_EQ(p.g().Typ, cGröße::Verzweigung);
                 // The second reference is kept as the text "0,5", not converted to a number here.
                 EXPECT_EQ(p.g().bezüge().VerweisName2, QStringLiteral("0,5"));
             }},
        Fall{"VergleichAlsWort", "Entscheidung", "b; b; ; 1; Skalar; x; größergleich; y; 1; 2", keine,
             [](Parser& p) { EXPECT_EQ(p.g().bezüge().Vergleich, 4); }},
        Fall{"VergleichUnbekannt", "Verzweigung", "b; b; ; 1; Skalar; x; gross; y; 1; 2", keine,
             [](Parser& p) { EXPECT_EQ(p.g().bezüge().Vergleich, 0); }},
        Fall{"SchluesselwortGrossGeschrieben", "ZUSTAND", "v; v; ; 1; Skalar; ; 0", keine,
             [](Parser& p) { EXPECT_EQ(p.b.AnzahlGrößen(), 1); }},
        Fall{"ExogeneGroesse", "Exogene Größe", "v; v; ; 1; Skalar; ; 0", keine,
             [](Parser& p) { EXPECT_EQ(p.g().Typ, cGröße::Parameter); }},
        Fall{"UntermodellGrossGeschrieben", "UNTERMODELL", "Auto",
             {QStringLiteral("Anweisung UNTERMODELL wurde nicht erkannt.")},
             [](Parser& p) {
                 // "UNTERMODELL" is not recognised, although "ZUSTAND" is: no pair is made and the
                 // line is kept unread as written.
                 EXPECT_EQ(p.b.AnzahlGrößen(), 0);
                 EXPECT_EQ(Z::PaarVon(p.b).size(), 0u);
                 EXPECT_EQ(Z::Ungelesen(p.b, 0), QStringLiteral("M|UNTERMODELL|Auto"));
             }},
        Fall{"SchluesselwortMitBlank", " Zustand", "v; v; ; 1; Skalar; ; 0",
             {QStringLiteral("Anweisung  Zustand wurde nicht erkannt.")},
             [](Parser& p) { EXPECT_EQ(p.b.AnzahlGrößen(), 0); }},
        Fall{"NameInGrossschreibung", "Zustand", "v-max des autos; v; ; 1; Skalar; ; 0", keine,
             [](Parser& p) { EXPECT_EQ(p.g().Name, QStringLiteral("V-max Des Autos")); }},
        Fall{"RateBehaeltNamen", "Änderungsrate", "v-max; dv; v; a * 2; 1; 2", keine,
             [](Parser& p) {
                 const cÄnderung& a = *Z::Änderung(p.b, 1);
                 // A rate keeps its name as written, not capitalised like element names.
                 EXPECT_EQ(a.Name, QStringLiteral("v-max"));
                 EXPECT_EQ(a.ZustandsName, QStringLiteral("v"));
                 EXPECT_EQ(a.Rate, QStringLiteral("a * 2"));
                 EXPECT_EQ(a.SymbolY, 2.0);
                 EXPECT_EQ(a.DateiZeile, 7);
             }},
        Fall{"ReferenzUnaufgeloest", "Referenz", "fremd; f; Bus; Antrieb; Kraft; Individuell; 1; 2", keine,
             [](Parser& p) {
                 // A reference keeps its name as written; fields three to five give the object,
                 // model and quantity it points to, and nothing is resolved yet.
                 EXPECT_EQ(p.g().Name, QStringLiteral("fremd"));
                 EXPECT_EQ(p.g().Typ, 1);
                 EXPECT_EQ(p.g().ZwischengrößenVariante, 2);
                 EXPECT_EQ(p.g().Vektoriell, 2);
                 EXPECT_EQ(p.g().bezüge().ReferenzObjektName, QStringLiteral("Bus"));
                 EXPECT_EQ(p.g().bezüge().ReferenzModell, QStringLiteral("Antrieb"));
                 EXPECT_EQ(p.g().bezüge().ReferenzGrößeName, QStringLiteral("Kraft"));
             }},
        Fall{"NullpunktGesetzt", "Nullpunkt", "3,5; -2", keine,
             [](Parser& p) {
                 // Both fields set the zero point of model M; in the next case a line with an
                 // empty second field still sets X before it is reported.
                 EXPECT_EQ(p.b.NullX(QStringLiteral("M")), 3.5);
                 EXPECT_EQ(p.b.NullY(QStringLiteral("M")), -2.0);
             }},
        Fall{"NullpunktOhneZahl", "Nullpunkt", "3; ", {syntaxfehlerZeile7},
             [](Parser& p) { EXPECT_EQ(p.b.NullX(QStringLiteral("M")), 3.0); }},
        Fall{"NeunzehnTrennerSindZwanzigFelder", "Zustand", "v; v; ; 1; Skalar; ; 0;;;;;;;;;;;;;", keine,
             [](Parser& p) { EXPECT_EQ(p.b.AnzahlGrößen(), 1); }},
        // A line of 21 fields is not read; it is reported and kept for the write-back.
        Fall{"ZwanzigTrennerWerdenGemeldet", "Zustand", "v; v; ; 1; Skalar; ; 0;;;;;;;;;;;;;;",
             {QStringLiteral("Modell  M  enthält mehr als 20 Felder  in Zeile `7´.")},
             [](Parser& p) {
                 // The line of 21 fields yields no element and stays as one kept line for the
                 // write-back.
                 EXPECT_EQ(p.b.AnzahlGrößen(), 0);
                 EXPECT_EQ(Z::AnzahlUngelesen(p.b), 1u);
             }}),
    Fallnamen::NachName());

} // namespace
