// Reading model files into the library's engine: the lines, the chapters, the load of a whole
// model with its links, and bad input.
#include "Modellordner.h"
#include "tests/Dateibytes.h"

#include <QFile>

using Quindel::cGröße;

namespace {

// Builds the exact text the engine raises for a syntax error, two spaces included, with the
// sub-model and the file line.
const QString syntaxfehler(const QString& modell, int zeile)
{
    return QStringLiteral("Modell  %1  enthält einen Syntaxfehler  in Zeile `%2´.").arg(modell).arg(zeile);
}

// Keeps only the texts of the recorded events, dropping their counts.
QStringList texte(const std::vector<std::pair<short, QString>>& ereignisse)
{
    QStringList t;
    for (const auto& e : ereignisse)
        t.append(e.second);
    return t;
}

} // namespace

class QuindelLesen : public Modellordner {};

TEST_F(QuindelLesen, ZustandsZeile)
{
    auto e = laden({"[A]", "Zustand Weg ; s ; m ; 1 ; Skalar ; 5 ; ; ; 2 ; 3 ; positiv"});
    auto& b = e->b;
    ASSERT_EQ(b.AnzahlGrößen(), 1);
    const cGröße& g = *b.größeNr(1);
    EXPECT_EQ(g.Typ, cGröße::Zustand);
    EXPECT_EQ(g.Vektoriell, cGröße::Skalar);
    EXPECT_EQ(g.StartX, 5);
    EXPECT_EQ(g.X, 5);
    EXPECT_EQ(g.SymbolX, 2);
    EXPECT_EQ(g.SymbolY, 3);
    EXPECT_EQ(g.NurPositiv, -1);
    EXPECT_EQ(g.DateiZeile, 2);
    EXPECT_EQ(g.TeilModellName, "A");
    EXPECT_EQ(b.AnzahlFehler(), 0);
    EXPECT_EQ(b.AktuellesTeilModell(), "A");
}

TEST_F(QuindelLesen, SyntaxfehlerNenntTeilmodellUndZeile)
{
    // The line is padded to index 11, so the quantity's line is the twelfth of the file.
    QStringList zeilen{"'Kinemora", "[A]", "Einbinden Antrieb", "[Antrieb]"};
    while (zeilen.size() < 11)
        zeilen.append("' Kommentar");
    // A vector with empty start y and z fails, and the error names the sub-model Antrieb, not A.
    zeilen.append("Zustand Weg ; s ; m ; 1 ; Vektor ; 5 ; ; ; 2 ; 3 ; positiv");
    auto e = laden(zeilen);
    ASSERT_EQ(e->b.AnzahlFehler(), 1);
    EXPECT_EQ(e->ereignisse.back().second, syntaxfehler("Antrieb", 12));
    EXPECT_EQ(e->ereignisse.back().first, 1);
    // The quantity stays with what was read before the failing field.
    ASSERT_EQ(e->b.AnzahlGrößen(), 1);
    EXPECT_EQ(e->b.größeNr(1)->X, 5);
    EXPECT_EQ(e->b.größeNr(1)->SymbolX, 0);
}

TEST_F(QuindelLesen, ZeilenUndIhreFelder)
{
    // The keyword and name, followed by 19 values.
    const QString f21 = "Zustand Weg" + QString(" ; 1").repeated(19);
    auto e = laden({"[A]",
                    f21,
                    "ZUSTAND mittlere geschwindigkeit ; v ; km/h ; 3,6 ; Vektor ; 36 ; 0 ; 0",
                    "Referenz mittlere weite ; w ; B ; Weg",
                    "zwischengröße Kraft ; F ; Tabelle ; Weg ; a-b.tab ; Kap-1 ; N ; 1 ; Skalar",
                    "Zwischengröße Impuls ; p ; Formel ; m*v ; ; ; kg*m/s ; 1 ; ",
                    "Verzweigung Wahl ; w2 ; m ; 1 ; Skalar ; a ; größergleich ; b ; c ; d",
                    "Parameter Masse ; m ; kg ; 0 ; Skalar ; 1",
                    "Änderung Rate ; r ; v ; v*2",
                    "Zuordnung v ; r",
                    "Nullpunkt 1,5 ; 2",
                    " Zustand Leer",
                    "Einbinden",
                    "Unsinn 1 ; 2"});
    // The quantities are the six named ones from Mittlere Geschwindigkeit to Masse. Keywords
    // ignore case; the Zustand name gets capitals per word while the Referenz name stays as
    // written. The start is 36 km/h / 3,6 = 10. The line with a leading space yields an empty
    // keyword, and its message has two spaces.
    auto& b = e->b;
    // 21 fields add nothing and record nothing.
    ASSERT_EQ(b.AnzahlGrößen(), 6);
    const cGröße& v = *b.größeNr(1);
    EXPECT_EQ(v.Name, "Mittlere Geschwindigkeit");
    EXPECT_EQ(v.Einheit, "km / h");
    EXPECT_DOUBLE_EQ(v.StartX, 10);
    EXPECT_EQ(v.Vektoriell, cGröße::Vektor);
    EXPECT_EQ(b.größeNr(2)->Name, "mittlere weite");
    EXPECT_EQ(b.größeNr(2)->ZwischengrößenVariante, cGröße::VarianteReferenz);
    EXPECT_EQ(b.größeNr(2)->Vektoriell, cGröße::Unbekannt);
    const cGröße& t = *b.größeNr(3);
    EXPECT_EQ(t.ZwischengrößenVariante, cGröße::VarianteTabelle);
    EXPECT_EQ(t.TabellenDateiName(), "a-b.tab");
    EXPECT_EQ(t.TabellenKapitel(), "Kap-1");
    // A table quantity takes the engine's folder as its path.
    EXPECT_EQ(t.Pfad(), pfad());
    EXPECT_EQ(b.größeNr(4)->Formel, "m * v");
    EXPECT_EQ(b.größeNr(4)->Einheit, "kg * m / s");
    EXPECT_EQ(b.größeNr(4)->Vektoriell, cGröße::Unbekannt);
    // "größergleich" is stored as 4.
    EXPECT_EQ(b.größeNr(5)->Vergleich, 4);
    EXPECT_EQ(b.größeNr(5)->VerweisName2, "d");
    EXPECT_EQ(b.größeNr(6)->Typ, cGröße::Parameter);
    ASSERT_EQ(b.AnzahlÄnderungen(), 1);
    EXPECT_EQ(b.ÄnderungsRateN(1), "v * 2");
    ASSERT_EQ(b.AnzahlZuordnungen(), 1);
    EXPECT_EQ(b.ZuordnungRelMitteXN(1), 0.5);
    // Nullpunkt sets the origin of sub-model A from its two fields.
    EXPECT_EQ(b.NullX("A"), 1.5);
    EXPECT_EQ(b.NullY("A"), 2);
    // The reading's records come first; compiling and checking add their own after them.
    EXPECT_EQ(texte(e->ereignisse).mid(0, 5),
              QStringList({"Zwischengröße Impuls ist nicht als Vektor oder Skalar gekennzeichnet.",
                           // The parameter with SI factor 0: its start value cannot be scaled.
                           syntaxfehler("A", 8),
                           "Anweisung  wurde nicht erkannt.", "Anweisung einbinden wurde nicht erkannt.",
                           "Anweisung unsinn wurde nicht erkannt."}));
    // The quantity without a vector mark also carries its own error count.
    EXPECT_GE(b.größeNr(4)->FehlerZahl(), 1);
}

TEST_F(QuindelLesen, KapitelZeilen)
{
    auto e = laden({"Zustand Kopf ; k ; m ; 1 ; Skalar ; 0", "[A]  ", "Zustand Eins ; a ; m ; 1 ; Skalar ; 0",
                    "[a]", "Zustand Fremd ; f ; m ; 1 ; Skalar ; 0", "[A]", "Zustand Zwei ; b ; m ; 1 ; Skalar ; 0"});
    ASSERT_EQ(e->b.AnzahlGrößen(), 2);
    EXPECT_EQ(e->b.Namen(1), "Eins");
    EXPECT_EQ(e->b.größeNr(2)->DateiZeile, 7);
}

TEST_F(QuindelLesen, FehlendeDateiBekommtKopf)
{
    Engine e;
    e.b.setPfad(pfad());
    e.b.setModellDatei("neu.mod");
    EXPECT_FALSE(QFile::exists(pfad() + "/neu.mod"));
    e.b.setHauptModellName("A");
    // A missing model file is created with this header and CRLF line ends, checked byte for byte.
    EXPECT_EQ(dateiBytes(pfad() + "/neu.mod"), QByteArray("'Kinemora\r\n'--------------------\r\n'Modelldatei\r\n\r\n"));
    EXPECT_EQ(e.b.AnzahlGrößen(), 0);
    EXPECT_EQ(e.b.AnzahlFehler(), 0);

    // A folder that does not exist: no lines, no error, no failure.
    Engine f;
    f.b.setPfad(pfad() + "/fehlt");
    f.b.setModellDatei("m.mod");
    f.b.setHauptModellName("A");
    EXPECT_EQ(f.b.AnzahlGrößen(), 0);
    EXPECT_EQ(f.b.AnzahlFehler(), 0);
}

// A linked sub-model is loaded once however often it is linked. Pairs keep link order. In the tree
// each model's children appear in reverse link order (C before B under A), and the cycle stops
// after A shows again at depth 3.
TEST_F(QuindelLesen, TeilmodelleEinmalUndModellbaum)
{
    auto e = laden({"[A]", "Einbinden B", "Einbinden C", "Zustand A1 ; a ; m ; 1 ; Skalar ; 0", "[B]",
                    "Einbinden C", "Einbinden A", "Zustand B1 ; b ; m ; 1 ; Skalar ; 0", "[C]",
                    "Zustand C1 ; c ; m ; 1 ; Skalar ; 0"});
    auto& b = e->b;
    EXPECT_EQ(b.ListeGrößen("A") + "|" + b.ListeGrößen("B") + "|" + b.ListeGrößen("C"), "A1|B1|C1");
    EXPECT_EQ(b.AnzahlGrößen(), 3);
    EXPECT_EQ(b.GrößeModell(2), "B");
    EXPECT_EQ(b.AnzahlModelle(), 3);
    QStringList paare;
    for (short i = 1; i <= b.AnzahlModellPaare(); ++i)
        paare.append(b.ModellPaarVon(i) + b.ModellPaarNach(i));
    EXPECT_EQ(paare, QStringList({"AB", "AC", "BC", "BA"}));
    QStringList baum;
    for (short i = 1; i <= b.AnzahlModellBaumEinträge(); ++i)
        baum.append(b.ModellBaumName(i) + QString::number(b.ModellBaumTiefe(i)));
    EXPECT_EQ(baum, QStringList({"A1", "C2", "B2", "A3", "C3"}));
    // Position 0 is before the first entry.
    EXPECT_EQ(b.ModellBaumTiefe(0), 0);
    EXPECT_EQ(b.ModellBaumName(0), "");
    // The mutual link of A and B makes one record.
    ASSERT_EQ(b.AnzahlFehler(), 1);
    EXPECT_EQ(b.FehlerName(1) + " " + b.FehlerText(1), "A ist mit Modelldatei `B´ wechselseitig verlinkt");
}

TEST_F(QuindelLesen, DoppelterLinkUndSelbstbezug)
{
    // The second link with extra spaces still names B. The two pairs are A to B and A to itself.
    auto e = laden({"[A]", "Einbinden B", "Einbinden  B ", "Einbinden A"});
    EXPECT_EQ(e->b.AnzahlModellPaare(), 2);
    EXPECT_EQ(e->b.AnzahlModelle(), 2);
    // The second link is written away and the model read again, whose check reports the
    // self-link; the check of the first load follows.
    EXPECT_EQ(texte(e->ereignisse),
              QStringList({"Teilmodell A enthält mehrere Links auf Teilmodell `B´.",
                           "Modelldatei A ist mit Modelldatei `A´ wechselseitig verlinkt.",
                           "Modelldatei A ist mit Modelldatei `A´ wechselseitig verlinkt."}));
    EXPECT_EQ(e->b.ModellGeändert(), -1);
    // A sub-model linking itself stands under itself until the walk reaches the old end.
    QStringList baum;
    for (short i = 1; i <= e->b.AnzahlModellBaumEinträge(); ++i)
        baum.append(e->b.ModellBaumName(i) + QString::number(e->b.ModellBaumTiefe(i)));
    EXPECT_EQ(baum, QStringList({"A1", "A2", "A3", "B2"}));
}

TEST_F(QuindelLesen, ElementeVerknuepfen)
{
    // Tempo targets Weg (1). Falsch targets the parameter Masse (2); it is kept but reported. The
    // assignments from s target m (reported, kept), fehlt (marked deleted) and F (3). F to v
    // targets the rate.
    auto e = laden({"[A]", "Zustand Weg ; s ; m ; 1 ; Skalar ; 0", "Parameter Masse ; m ; kg ; 1 ; Skalar ; 1",
                    "Zwischengröße Kraft ; F ; Formel ; m*a ; ; ; N ; 1 ; Skalar",
                    "Änderung Tempo ; v ; s ; 1", "Änderung Falsch ; f ; m ; 1", "Änderung Ohne ; o ;  ; 1",
                    "Änderung Fremd ; x ; Zeit ; 1", "Zuordnung F ; v", "Zuordnung s ; m", "Zuordnung s ; fehlt",
                    "Zuordnung s ; F", "[B]", "Zustand Zeit ; t ; s ; 1 ; Skalar ; 0"});
    auto& b = e->b;
    EXPECT_EQ(b.ÄnderungsZielgrößeN(1), 1);
    EXPECT_EQ(b.ÄnderungsZielgrößeN(2), 2);
    EXPECT_FALSE(b.änderungNr(2)->Gelöscht);
    // The rates without their state (none named, or one of another sub-model) take no part:
    // they wait as lines.
    EXPECT_EQ(b.AnzahlÄnderungen(), 2);
    EXPECT_EQ(b.ZuordnungsZielartN(1), 2);
    EXPECT_EQ(b.ZuordnungsStartgrößeN(1), 3);
    EXPECT_EQ(b.ZuordnungsZielgrößeN(2), 2);
    EXPECT_EQ(b.zuordnungNr(2)->Gelöscht, 0);
    EXPECT_EQ(b.zuordnungNr(3)->Gelöscht, -1);
    EXPECT_EQ(b.ZuordnungsZielgrößeN(4), 3);
    // The reported parameter also carries its own error count.
    EXPECT_GE(b.GrößeFehlerZahl(2), 1);
    EXPECT_EQ(texte(e->ereignisse).mid(0, 2),
              QStringList({"Größe m kann nicht durch eine Änderungsrate referenziert werden.",
                           "Parameter m kann nicht Ziel einer Zuordnung sein."}));
}

TEST_F(QuindelLesen, RateGehtVorGroesseAlsZiel)
{
    // The symbol v names both the rate and the intermediate Tempo. The assignment takes the rate:
    // kind 2, rate 1.
    auto e = laden({"[A]", "Zustand Weg ; s ; m ; 1 ; Skalar ; 0", "Zwischengröße Tempo ; v ; Formel ; 1 ; ; ; m ; 1 ; Skalar",
                    "Änderung Rate ; v ; s ; 1", "Zuordnung s ; v", "Einbinden B", "[B]", "Änderung Andere ; w ; s ; 1"});
    EXPECT_EQ(e->b.ZuordnungsZielartN(1), 2);
    EXPECT_EQ(e->b.ZuordnungsZielgrößeN(1), 1);
    // The rate of B finds no state in B: it waits as its line.
    EXPECT_EQ(e->b.AnzahlÄnderungen(), 1);
}

TEST_F(QuindelLesen, NichtEindeutigeNamen)
{
    // Two Weg in A are both marked ambiguous, while the Weg of B is not, since names are compared
    // within one sub-model.
    auto e = laden({"[A]", "Zustand Weg ; s ; m ; 1 ; Skalar ; 0", "Zustand Weg ; s2 ; m ; 1 ; Skalar ; 0",
                    "Änderung Eins ; ; s ; 1", "Änderung Zwei ; ; s ; 1", "Änderung Drei ; ; s ; 1", "Einbinden B",
                    "[B]", "Zustand Weg ; w ; m ; 1 ; Skalar ; 0"});
    auto& b = e->b;
    EXPECT_EQ(b.größeNr(1)->Mehrdeutig, -1);
    EXPECT_EQ(b.größeNr(2)->Mehrdeutig, -1);
    EXPECT_EQ(b.größeNr(3)->Mehrdeutig, 0);
    // Only the third rate without a symbol is marked.
    EXPECT_TRUE(b.änderungNr(3)->Mehrdeutig);
    ASSERT_EQ(b.AnzahlFehler(), 2);
    EXPECT_EQ(b.FehlerName(1), "Weg");
    EXPECT_EQ(b.FehlerWiederholungen(1), 0);
    // Three rates without a symbol: three pairs, one record.
    EXPECT_EQ(b.FehlerName(2), "");
    EXPECT_EQ(b.FehlerWiederholungen(2), 2);
    // Each pair raises its own event: one for Weg and three for the rates make four.
    EXPECT_EQ(e->ereignisse.size(), 4u);
}

TEST_F(QuindelLesen, ZweiMalGeladenEinEintrag)
{
    // Loading again finds the same error. The record is kept once, its repetitions go to 1, and
    // the second event carries that count.
    auto e = laden({"[A]", "Unsinn"});
    e->b.setHauptModellName("A");
    EXPECT_EQ(e->b.AnzahlFehler(), 1);
    EXPECT_EQ(e->b.FehlerWiederholungen(1), 1);
    ASSERT_EQ(e->ereignisse.size(), 2u);
    EXPECT_EQ(e->ereignisse[1].first, 1);
    EXPECT_EQ(e->ereignisse[1].second, "Anweisung unsinn wurde nicht erkannt.");
}

TEST_F(QuindelLesen, OhneNamenWirdNichtsGeladen)
{
    dateiSchreiben("m.mod", {"[A]", "Zustand Weg ; s ; m ; 1 ; Skalar ; 0"});
    // Without a model file name, setting the main model loads nothing. Setting the file name
    // afterwards loads with the main name already set.
    Engine e;
    e.b.setPfad(pfad());
    e.b.setHauptModellName("A");
    EXPECT_EQ(e.b.AnzahlGrößen(), 0);
    e.b.setModellDatei("m.mod");
    EXPECT_EQ(e.b.AnzahlGrößen(), 1);
    // The origins survive a load whose file lost them.
    e.b.setNullX("A", 4);
    e.b.setHauptModellName("A");
    EXPECT_EQ(e.b.NullX("A"), 4);
}

TEST_F(QuindelLesen, UnsinnigeEingabenOhneAbsturz)
{
    // A and B link each other and B links itself, then 10000 bad lines go into B, 2000 of each
    // kind. The overflowing factor, the huge start and the long names still count as quantities: 3
    // * 2000 plus the last Weg of A gives 6001.
    QStringList zeilen{"[A]", "Einbinden B", "[B]", "Einbinden A", "Einbinden B"};
    for (int i = 0; i < 10000; ++i) {
        switch (i % 5) {
        case 0: zeilen.append(QStringLiteral("Zustand Z%1 ; s ; m ; 1e999 ; Skalar ; 1").arg(i)); break;
        case 1: zeilen.append(QStringLiteral("Zustand Z%1 ; s ; m ; 1 ; Skalar ; -1,5e308").arg(i)); break;
        case 2: zeilen.append("Parameter " + QString(5000, QChar(u'x')) + " ; ; ; 1 ; Skalar ; 0"); break;
        case 3: zeilen.append(QString(5000, QChar(u';'))); break;
        default: zeilen.append(QStringLiteral("Nullpunkt NaN ; %1").arg(i)); break;
        }
    }
    zeilen.append("[A]");
    zeilen.append("Zustand Weg ; s ; m ; 1 ; Skalar ; ,");
    auto e = laden(zeilen);
    auto& b = e->b;
    EXPECT_EQ(b.AnzahlModelle(), 2);
    EXPECT_EQ(b.AnzahlGrößen(), 6001);
    // The 2000 equal 5000-character names make one record of 2000 * 1999 / 2 pairs, counted
    // (and announced) up to the 16-bit end.
    EXPECT_GT(b.AnzahlFehler(), 2);
    short größteWiederholung = 0;
    for (short i = 1; i <= b.AnzahlFehler(); ++i)
        größteWiederholung = std::max(größteWiederholung, b.FehlerWiederholungen(i));
    // The 2000 * 1999 / 2 = 1999000 pairs exceed a short, so the repetitions stop at 32767.
    EXPECT_EQ(größteWiederholung, 32767);
    EXPECT_TRUE(std::any_of(e->ereignisse.begin(), e->ereignisse.end(),
                            [](const auto& ereignis) { return ereignis.second.startsWith("Bezeichnung "); }));
}

TEST_F(QuindelLesen, ZaehlerWachsenNichtUeber16Bit)
{
    QStringList zeilen{"[A]"};
    // One line more than a 16-bit count can hold.
    for (int i = 0; i < 32768; ++i)
        zeilen.append("Zuordnung a ; b");
    zeilen.append("Unsinn");
    auto e = laden(zeilen);
    EXPECT_EQ(e->b.AnzahlZuordnungen(), 32767);
    // The count stops at 32767, the file is reported as not processed, and the Unsinn line after
    // it raises nothing.
    EXPECT_EQ(texte(e->ereignisse),
              QStringList({"Modell A enthält mehr als 32767 Zuordnungen.", "Datei m.mod konnte nicht verarbeitet werden."}));

    // Line numbers past 32767 stay at 32767.
    QStringList lang{"[A]"};
    for (int i = 0; i < 33000; ++i)
        lang.append("'");
    lang.append("Nullpunkt x ; 1");
    e = laden(lang);
    EXPECT_EQ(texte(e->ereignisse), QStringList({syntaxfehler("A", 32767)}));
}

TEST_F(QuindelLesen, LadenAusDemFehlerereignisWirdUebergangen)
{
    dateiSchreiben("m.mod", {"[A]", "Unsinn", "Zustand Weg ; s ; m ; 1 ; Skalar ; 0", "Zustand Weg ; s ; m ; 1 ; Skalar ; 0"});
    Quindel::cBerechnung b;
    int ereignisse = 0;
    // The handler asks for a load while a load is running. The counts below show that this nested
    // call loads nothing: two quantities and three records with three events, the same as without
    // it.
    b.FehlerEreignis.verbinden([&](short&, QString&) {
        ++ereignisse;
        b.setHauptModellName("A");
    });
    b.setPfad(pfad());
    b.setModellDatei("m.mod");
    b.setHauptModellName("A");
    EXPECT_EQ(b.AnzahlGrößen(), 2);
    EXPECT_EQ(b.AnzahlFehler(), 3);
    EXPECT_EQ(ereignisse, 3);
}
