// Compiling, evaluating and stepping models of the library's engine; tables, error texts and
// data sets.
#include "Modellordner.h"

#include "library/engine/cGroesse.h"
#include "tests/Wachhund.h"

#include <cmath>

using Quindel::cGröße;

namespace {

// Opens the protected recorder for tests of the error texts.
struct OffeneBerechnung : Quindel::cBerechnung {
    using cBerechnung::FehlerEintragen;
};

// Collects each recorded error as "Art|Name|Text", so that a test can look for one whole record
// with a single contains call and print every record when a check fails.
QStringList fehlertexte(const Quindel::cBerechnung& b)
{
    QStringList t;
    // Records are counted from 1 up to AnzahlFehler; when there are no records the loop does not
    // run and the list stays empty.
    for (short i = 1; i <= b.AnzahlFehler(); ++i)
        t.append(b.FehlerArt(i) + QLatin1Char('|') + b.FehlerName(i) + QLatin1Char('|') + b.FehlerText(i));
    return t;
}

} // namespace

// Each test gets an engine from the fixture's laden, passing the model as lines; the engine's b
// holds the quantities, which are numbered from 1 in the order their lines stand.
class QuindelRechnen : public Modellordner {};

TEST_F(QuindelRechnen, FormelMitKlammernWirdInSiebenElementeUndZweiSchritteUebersetzt)
{
    // a = 3 and b = 4, so c = 3 * (4 + 2) = 18; c is quantity 3.
    auto e = laden({"[A]", "Parameter A ; a ; ; 1 ; Skalar ; 3 ; ; ; 0 ; 0",
                    "Parameter B ; b ; ; 1 ; Skalar ; 4 ; ; ; 0 ; 0",
                    "Zwischengröße C ; c ; Formel ; a*(b+2) ; ; ; ; 1 ; Skalar ; 0 ; 0"});
    const cGröße& c = *e->b.größeNr(3);
    // The seven elements are a, *, (, b, +, 2 and ).
    EXPECT_EQ(c.AnzahlElemente, 7);
    EXPECT_EQ(c.AnzahlSchritte(), 2);
    // Each row is operator, left and right. Step 1 joins b (4) and 2 (6) at + (5). Step 2 joins a
    // (1) with element 5 at * (2), so element 5 stands for the first step's result.
    const short erwartet[2][3] = {{5, 4, 6}, {2, 1, 5}};
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(c.Reihenfolge(s + 1, k + 1), erwartet[s][k]);
    // The whole result ends up in element 2, the operator of the last step.
    EXPECT_EQ(c.Endwert(), "2");
    EXPECT_EQ(c.Codierung(3, 5).toInt(), 1);
    EXPECT_EQ(c.Codierung(6, 2).toDouble(), 2.0);
    // Method 0 with a step of 0 only evaluates the formulas; the intermediate quantity then holds
    // 3 * 6 = 18.
    e->b.setIterationsVerfahren(0);
    e->b.Zeitschritt(0.0);
    EXPECT_EQ(e->b.größeNr(3)->X, 18.0);
}

TEST_F(QuindelRechnen, ExponentiellesWachstumMitBeidenVerfahren)
{
    // The rate equals the state, so s grows exponentially from 1.
    const QStringList modell{"[A]", "Zustand S ; s ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0", "Änderung Rate ; r ; S ; s",
                             "Zuordnung s ; Rate"};
    // Method 0 takes one step of the rate at the start: 1 + 1 * 1 = 2. Method 1 takes four slopes,
    // 1, 1.5, 1.75 and 2.75; their weighted sum 1 + 3 + 3.5 + 2.75 = 10.25 is divided by 6 and
    // added to 1.
    for (const auto& [verfahren, wert] : {std::pair{0, 2.0}, std::pair{1, 1.0 + 10.25 / 6.0}}) {
        auto e = laden(modell);
        e->b.setIterationsVerfahren(static_cast<short>(verfahren));
        e->b.Zeitschritt(1.0);
        EXPECT_NEAR(e->b.größeNr(1)->X, wert, 1e-12) << verfahren;
        EXPECT_EQ(e->b.AnzahlFehler(), 0) << fehlertexte(e->b).join('\n').toStdString();
    }
    // With method 2 the step leaves the state at its start value of 1.
    auto e = laden(modell);
    e->b.setIterationsVerfahren(2);
    e->b.Zeitschritt(1.0);
    EXPECT_EQ(e->b.größeNr(1)->X, 1.0);
}

TEST_F(QuindelRechnen, EinSchrittMitDerHoechstzahlAnRatenEndet)
{
    // 32767 rates on one state: a 16-bit loop counter would wrap before its end.
    QStringList modell{"[A]", "Zustand S ; s ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0"};
    // Every rate line has the same name and acts on S; the loader must keep all MaxAnzahl of them,
    // as the assertion below checks.
    for (int i = 0; i < Quindel::cBerechnung::MaxAnzahl; ++i)
        modell.append("Änderung Rate ; r ; S ; s");
    modell.append("Zuordnung s ; Rate");
    for (const short verfahren : {short(0), short(1)}) {
        auto e = laden(modell);
        ASSERT_EQ(e->b.AnzahlÄnderungen(), Quindel::cBerechnung::MaxAnzahl);
        e->b.setIterationsVerfahren(verfahren);
        // The watch puts a 20-second limit on the step, so a loop that never ends shows up as a
        // failure rather than a hang.
        Wachhund wache("Zeitschritt mit 32767 Raten", std::chrono::seconds(20));
        // A step of 0 makes the 32767 rates change nothing, so the state must still be 1
        // afterwards.
        e->b.Zeitschritt(0.0);
        EXPECT_EQ(e->b.größeNr(1)->X, 1.0) << verfahren;
    }
}

TEST_F(QuindelRechnen, Auswertungsfaelle)
{
    struct Fall {
        const char* formel;
        const char* vektor;
        double x, y, z;
    };
    // v = (3, 4, 0) vector, a = -2, phi = 0.5.
    const Fall fälle[] = {
        {"v*v", "Skalar", 25, 0, 0},        {"v X v", "Vektor", 0, 0, 0},
        {"a/0", "Skalar", 0, 0, 0},         {"-a", "Skalar", 2, 0, 0},
        {"v.s", "Vektor", 0.8, -0.6, 0},    {"Betrag(a)", "Skalar", 2, 0, 0},
        {"a.b", "Skalar", -2, 0, 0},        {"Richtung(phi)", "Vektor", std::cos(0.5), std::sin(0.5), 0},
        {"Höhenwinkel(phi)", "Vektor", std::cos(0.5), 0, std::sin(0.5)},
        {"sin(phi) ^ 2", "Skalar", std::sin(0.5) * std::sin(0.5), 0, 0},
        {"v / 0", "Vektor", 0, 0, 0},       {"Positiv(a)", "Skalar", 0, 0, 0},
    };
    for (const Fall& f : fälle) {
        // The result is quantity 4. The value of phi is written with a decimal comma, 0,5.
        auto e = laden({"[A]", "Parameter V ; v ; ; 1 ; Vektor ; 3 ; 4 ; 0 ; 0 ; 0",
                        "Parameter Alpha ; a ; ; 1 ; Skalar ; -2 ; ; ; 0 ; 0",
                        "Parameter Phi ; phi ; ; 1 ; Skalar ; 0,5 ; ; ; 0 ; 0",
                        QStringLiteral("Zwischengröße Ergebnis ; e ; Formel ; %1 ; ; ; ; 1 ; %2 ; 0 ; 0")
                            .arg(f.formel, f.vektor)});
        e->b.setIterationsVerfahren(0);
        e->b.Zeitschritt(0.0);
        const cGröße& g = *e->b.größeNr(4);
        EXPECT_NEAR(g.X, f.x, 1e-12) << f.formel;
        EXPECT_NEAR(g.Y, f.y, 1e-12) << f.formel;
        EXPECT_NEAR(g.z, f.z, 1e-12) << f.formel;
    }
}

TEST_F(QuindelRechnen, RechenfehlerWerdenErkanntUndNichtGeschrieben)
{
    // The square root of -2, (-2)^0.5, and an overflow to 10^400 must each leave an error record
    // and keep the result at 0.
    for (const char* formel : {"Wurzel(a)", "a ^ 0,5", "10 ^ 400"}) {
        auto e = laden({"[A]", "Parameter Alpha ; a ; ; 1 ; Skalar ; -2 ; ; ; 0 ; 0",
                        QStringLiteral("Zwischengröße Ergebnis ; e ; Formel ; %1 ; ; ; ; 1 ; Skalar ; 0 ; 0").arg(formel)});
        e->b.setIterationsVerfahren(1);
        e->b.Zeitschritt(0.1);
        EXPECT_TRUE(fehlertexte(e->b).contains("Zwischengröße|Ergebnis|hat einen Fehler bei der Berechnung ausgelöst"))
            << formel;
        EXPECT_EQ(e->b.größeNr(2)->X, 0.0) << formel;
    }
}

TEST_F(QuindelRechnen, UeberlangeUndUnordnbareFormelnWerdenAbgewiesen)
{
    // The string holds 61 names and 60 plus signs, 121 elements in all, which is over the limit of
    // 100.
    QString lang = "a";
    for (int i = 0; i < 60; ++i)
        lang += "+a";
    // Danach stands after both rejected formulas; it must still compute a + 1 = 2 as quantity 4.
    auto e = laden({"[A]", "Parameter Alpha ; a ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0",
                    "Zwischengröße Lang ; l ; Formel ; " + lang + " ; ; ; ; 1 ; Skalar ; 0 ; 0",
                    "Zwischengröße Kurz ; k ; Formel ; a*+a ; ; ; ; 1 ; Skalar ; 0 ; 0",
                    "Zwischengröße Danach ; d ; Formel ; a+1 ; ; ; ; 1 ; Skalar ; 0 ; 0"});
    const QStringList t = fehlertexte(e->b);
    EXPECT_TRUE(t.contains("Zwischengröße|Lang|enthält mehr als 100 Formelelemente und wurde nicht übernommen"));
    EXPECT_TRUE(t.contains("Zwischengröße|Kurz|enthält eine Folge von Operatoren, die nicht ausgewertet werden kann"));
    e->b.setIterationsVerfahren(0);
    e->b.Zeitschritt(0.0);
    EXPECT_EQ(e->b.größeNr(4)->X, 2.0);
}

TEST_F(QuindelRechnen, Tabellen)
{
    dateiSchreiben("t.tab", {"' Tabelle", "[K]", "0 ; 0", "10 ; 100", "7", "[L]", "1,5 ; 2,25", "3 ; 4 m/s",
                             "abc ; 1", " [K]", "[D]", "5 ; 1", "5 ; 2", "6 ; 3"});
    cGröße g;
    g.setPfad(pfad());
    g.setTabellenDateiName("t.tab");
    g.setTabellenKapitel("K");
    ASSERT_EQ(g.AnzahlTabellenwerte(), 2);
    // Between (0, 0) and (10, 100), 2.5 interpolates to 25. Inputs outside the range give 0.
    EXPECT_EQ(g.TabellenWert(2.5), 25.0);
    EXPECT_EQ(g.TabellenWert(10), 100.0);
    EXPECT_EQ(g.TabellenWert(-1), 0.0);
    EXPECT_EQ(g.TabellenWert(11), 0.0);
    g.setTabellenKapitel("L");
    ASSERT_EQ(g.AnzahlTabellenwerte(), 3);
    // The row "abc ; 1" adds the input 0, which becomes the smallest x.
    EXPECT_EQ(g.MinX(), 0.0);
    EXPECT_EQ(g.TabellenWert(1.5), 2.25);
    EXPECT_EQ(g.MaxY(), 4.0);
    // Equal inputs: no division by zero, the later row counts.
    g.setTabellenKapitel("D");
    EXPECT_EQ(g.TabellenWert(5), 2.0);
    // 5.5 lies halfway between (5, 2) and (6, 3), giving 2.5.
    EXPECT_EQ(g.TabellenWert(5.5), 2.5);
    std::vector<QString> meldungen;
    // The handler keeps the kind of each message followed by its text, so the expected string
    // starts with "Datei".
    g.Fehlermeldung.verbinden([&](QString m, QString, QString art) { meldungen.push_back(art + m); });
    // A missing file leaves no table values and sends exactly one message, which names the chapter
    // that was set last.
    g.setTabellenDateiName("fehlt.tab");
    EXPECT_EQ(g.AnzahlTabellenwerte(), 0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Dateiverursachte einen Fehler beim Lesen des Kapitels `D´");
}

TEST_F(QuindelRechnen, Fehlertexte)
{
    OffeneBerechnung b;
    EXPECT_EQ(b.FehlerGesamt(), "");
    b.FehlerEintragen("Zwischengröße", "a", "hat einen Fehler verursacht", 0, 0);
    // A single record uses the singular form; its kind and name enclose ">name<" in front of the
    // text.
    EXPECT_EQ(b.FehlerGesamt(), "Im Modell wurde 1 Fehler entdeckt: Zwischengröße>a<hat einen Fehler verursacht. ");
    b.FehlerEintragen("Zwischengröße", "a", "t2", 0, 0);
    b.FehlerEintragen("Zwischengröße", "a", "t3", 0, 0);
    b.FehlerEintragen("Parameter", "p", "u", 0, 0);
    // Records of the same kind and name are merged: their texts are joined with ", " and " und ",
    // while a new name starts a new sentence.
    EXPECT_EQ(b.FehlerGesamt(), "Im Modell wurden 4 Fehler entdeckt: Zwischengröße>a<hat einen Fehler verursacht, t2 "
                                "und t3. Parameter>p<u. ");
    // The empty engine holds no model here, and FehlerEinzeln(1, 3) gives no value on it.
    EXPECT_FALSE(b.FehlerEinzeln(1, 3).has_value());
}

TEST_F(QuindelRechnen, FehlerEinzelnEinerGroesse)
{
    auto e = laden({"[A]", "Parameter Masse ; m ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0"});
    // The cast exposes the protected recorder on the fixture's engine, so records can be tied to
    // quantity 1 through the last two arguments.
    auto& b = static_cast<OffeneBerechnung&>(e->b);
    EXPECT_EQ(b.FehlerEinzeln(1, 1).value(), "");
    b.FehlerEintragen("Parameter", "Masse", "m1", 1, 1);
    b.FehlerEintragen("Zwischengröße", "Masse", "m2", 1, 1);
    // Two texts are joined by a line break and "und". Three texts are separated by commas and line
    // breaks, and the comma in "1,5" stays inside its text.
    EXPECT_EQ(b.FehlerEinzeln(1, 1).value(), "Diese Größe m1\nund m2. ");
    b.FehlerEintragen("Parameter", "Masse", "m3 1,5", 1, 1);
    EXPECT_EQ(b.FehlerEinzeln(1, 1).value(), "Diese Größe m1,\nm2\nund m3 1,5. ");
    // All three records count toward the quantity, even though their kinds differ.
    EXPECT_EQ(b.größeNr(1)->FehlerZahl(), 3);
}

// This edition breaks an element's texts only where a comma stands before a blank: a comma
// inside a word or at a text's end stays on its line.
TEST_F(QuindelRechnen, FehlerEinzelnBrichtNurVorBlankUm)
{
    auto e = laden({"[A]", "Parameter Masse ; m ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0"});
    auto& b = static_cast<OffeneBerechnung&>(e->b);
    b.FehlerEintragen("Parameter", "Masse", "Wert 3,x", 1, 1);
    b.FehlerEintragen("Parameter", "Masse", "Ende 7,", 1, 1);
    EXPECT_EQ(b.FehlerEinzeln(1, 1).value(), "Diese Größe Wert 3,x\nund Ende 7,. ");
}

TEST_F(QuindelRechnen, ZuordnungenPruefenUndErzeugen)
{
    const QStringList modell{"[A]", "Parameter A ; a ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0",
                             "Zwischengröße B ; b ; Formel ; a+1 ; ; ; ; 1 ; Skalar ; 0 ; 0"};
    auto e = laden(modell);
    // Without automatic assignments, the use of a in B is reported as not allowed.
    EXPECT_TRUE(fehlertexte(e->b).contains("Zwischengröße|B|enthält die nicht legitimierte Größe `A´"));
    dateiSchreiben("m.mod", modell);
    auto f = std::make_unique<Engine>();
    // The switch is set before the path, the file and the model name; the counts below are read
    // after the model name is set.
    f->b.setZuordnungenAutomatisch(1);
    f->b.setPfad(pfad());
    f->b.setModellDatei("m.mod");
    f->b.setHauptModellName("A");
    EXPECT_EQ(f->b.AnzahlFehler(), 0) << fehlertexte(f->b).join('\n').toStdString();
    ASSERT_EQ(f->b.AnzahlZuordnungen(), 1);
    EXPECT_EQ(f->b.zuordnungNr(1)->GrößenNameStart, "A");
    EXPECT_EQ(f->b.zuordnungNr(1)->GrößenNameZiel, "B");
    // The created assignment marks the model as changed, and -1 stands for true here.
    EXPECT_EQ(f->b.ModellGeändert(), -1);
}

TEST_F(QuindelRechnen, SchalterWirkenBeiJedemWertAusserNull)
{
    // The host's True is -1; every value other than 0 switches the corrections on.
    for (const short wert : {short(-1), short(1), short(2)}) {
        SCOPED_TRACE(wert);
        dateiSchreiben("m.mod", {"[A]", "Parameter A ; a ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0",
                                 "Zwischengröße B ; b ; Formel ; a+1 ; ; ; ; 1 ; Skalar ; 0 ; 0"});
        Engine e;
        e.b.setZuordnungenAutomatisch(wert);
        e.b.setErforderlicheAutomatisch(wert);
        // The required quantity's fields are separated by "|", and the model does not contain
        // Masse, so with the switch on, the quantity must be created without a record.
        e.b.ListeErforderlicheGrößen("Parameter|Masse|m|kg|1|Skalar|0|0|5|0|0");
        e.b.setPfad(pfad());
        e.b.setModellDatei("m.mod");
        e.b.setHauptModellName("A");
        EXPECT_EQ(e.b.AnzahlFehler(), 0) << fehlertexte(e.b).join('\n').toStdString();
        EXPECT_EQ(e.b.AnzahlZuordnungen(), 1);
        EXPECT_GT(e.b.GrößenNummer("Masse"), 0);
    }
}

TEST_F(QuindelRechnen, KorrekturDieNichtBleibtWirdEinmalGemeldet)
{
    // The required name carries blanks, which the reader trims away: the created quantity does
    // not come back under that name. It is created once per read, then reported.
    dateiSchreiben("m.mod", {"[A]", "Zustand S ; s ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0"});
    Engine e;
    e.b.setErforderlicheAutomatisch(1);
    e.b.ListeErforderlicheGrößen("Parameter| Masse |m|kg|1|Skalar|0|0|5|0|0");
    e.b.setPfad(pfad());
    e.b.setModellDatei("m.mod");
    e.b.setHauptModellName("A");
    const QStringList t = fehlertexte(e.b);
    // The record keeps the name with its blanks, while the created quantity below is named Masse
    // and has the value 5 from the list.
    EXPECT_EQ(t, QStringList({"Erforderliche Größe| Masse |wurde nicht gefunden"}));
    ASSERT_EQ(e.b.AnzahlGrößen(), 2);
    EXPECT_EQ(e.b.größeNr(2)->Name, "Masse");
    EXPECT_EQ(e.b.größeNr(2)->X, 5.0);
    EXPECT_EQ(e.b.ModellGeändert(), -1);
}

TEST_F(QuindelRechnen, DatensatzSetztWerteUndBleibtNachNeuemLesen)
{
    // Only chapter Auto1 is read; the lines of Auto2 must not set Masse to 1.
    dateiSchreiben("d.dat", {"[Auto1]", "' Kommentar", "Position = 0 ; 2,5 ; 0", "Masse = 1200", "Weg = 1 ; 2",
                             "Unbekannt = 3", "ohne Gleichheitszeichen", "[Auto2]", "Masse = 1"});
    auto e = laden({"[A]", "Parameter Position ; p ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 0 ; 0",
                    "Parameter Masse ; m ; kg ; 1000 ; Skalar ; 1 ; ; ; 0 ; 0",
                    "Zustand Weg ; s ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 0 ; 0"});
    e->b.DatensatzEinlesen("d.dat", "Auto1");
    const cGröße& p = *e->b.größeNr(1);
    EXPECT_EQ(p.X, 0.0);
    EXPECT_EQ(p.Y, 2.5);
    EXPECT_EQ(p.z, 0.0);
    // Masse has the SI factor 1000, so the data-set value 1200 is stored as 1.2.
    EXPECT_EQ(e->b.größeNr(2)->X, 1.2);
    const QStringList t = fehlertexte(e->b);
    EXPECT_TRUE(t.contains("Datensatzgröße|Unbekannt|wurde nicht gefunden"));
    EXPECT_TRUE(t.contains("Zeile|ohne Gleichheitszeichen|konnte nicht interpretiert werden"));
    // "Weg = 1 ; 2" gives a vector only two parts; the first part is still set to 1.
    EXPECT_EQ(e->b.größeNr(3)->X, 1.0);
    // The values from the data set survive a new read of the model, and the data file is then
    // reported as referenced.
    e->b.ModellNeuEinlesen();
    EXPECT_EQ(e->b.größeNr(1)->Y, 2.5);
    EXPECT_EQ(e->b.größeNr(2)->X, 1.2);
    EXPECT_EQ(e->b.DateiReferenziertN(1), -1);
}

TEST_F(QuindelRechnen, VerzweigungenUndReferenzen)
{
    struct Fall {
        const char* vergleich;
        const char* ja;
        double x;
    };
    // a = 2, b = 2: ">=" holds, "<" does not, an unknown sign reads as "=".
    const Fall fälle[] = {{">=", "a", 2.0}, {"<", "a", 7.0}, {"=", "5", 5.0}, {"<>", "a", 7.0}};
    for (const Fall& f : fälle) {
        auto e = laden({"[A]", "Einbinden B", "Parameter A ; a ; ; 1 ; Skalar ; 2 ; ; ; 0 ; 0",
                        "Parameter Bb ; b ; ; 1 ; Skalar ; 2 ; ; ; 0 ; 0",
                        QStringLiteral("Verzweigung W ; w ; ; 1 ; Skalar ; a ; %1 ; b ; %2 ; 7 ; 0 ; 0").arg(f.vergleich, f.ja),
                        "Referenz Fremd ; f ; B ; Tempo", "[B]", "Parameter Tempo ; v ; m/s ; 3,6 ; Vektor ; 1 ; 2 ; 3"});
        e->b.setIterationsVerfahren(0);
        e->b.Zeitschritt(0.0);
        EXPECT_EQ(e->b.größeNr(3)->X, f.x) << f.vergleich;
        const cGröße& r = *e->b.größeNr(4);
        // The reference points to Tempo in the included model B, which is quantity 5. It takes
        // over Tempo's vector type and its SI factor of 3.6, and its z part is 3 / 3.6.
        EXPECT_EQ(r.ReferenzGrößeNummer, 5);
        EXPECT_EQ(r.Vektoriell, cGröße::Vektor);
        EXPECT_EQ(r.SIFaktor, 3.6);
        EXPECT_EQ(r.ReferenzRichtung, 0);
        EXPECT_DOUBLE_EQ(r.z, 3.0 / 3.6);
        ASSERT_EQ(e->b.GrößeAnzahlExterneLinks(5), 1);
    }
    // Each of the three lines breaks a rule about scalars and vectors, and each break is recorded.
    // Z is still computed as |(1, 2, 3)| = sqrt(14).
    auto e = laden({"[A]", "Parameter V ; v ; ; 1 ; Vektor ; 1 ; 2 ; 3 ; 0 ; 0",
                    "Verzweigung W ; w ; ; 1 ; Skalar ; v ; + ; 1 ; v ; 0 ; 0 ; 0",
                    "Zwischengröße Z ; z ; Formel ; Betrag(v) ; ; ; ; 1 ; Vektor ; 0 ; 0"});
    e->b.setIterationsVerfahren(0);
    e->b.Zeitschritt(0.0);
    const QStringList t = fehlertexte(e->b);
    EXPECT_TRUE(t.contains("Verzweigung|W|enthält den Vektor `v´ als Vergleichsargument"));
    EXPECT_TRUE(t.contains("Verzweigung|W|ist als Skalar definiert, `v´ ergibt aber einen Vektor"));
    EXPECT_TRUE(t.contains("Zwischengröße|Z|wurde als Vektor definiert, die Formel `Betrag ( v )´ ergibt aber ein Skalar"));
    EXPECT_DOUBLE_EQ(e->b.größeNr(3)->X, std::sqrt(14.0));
}

TEST_F(QuindelRechnen, UebersetzungsFaelle)
{
    struct Fall {
        const char* formel;
        int elemente;
        const char* schritte; // operator, left, right of each step
        const char* endwert;
        const char* fehler;   // a record the formula must leave, or ""
    };
    // Quantities: a (1), Geschwindigkeit with symbol g (2), Vmax with symbol vm (3), vector v (4);
    // symbols match exactly only.
    const Fall fälle[] = {
        {"a*2+a", 5, "2,1,3;4,2,5", "4", ""},
        {"(a+a)*a", 7, "3,2,4;6,3,7", "6", ""},
        {"GESCHWINDIGKEIT+vm", 3, "2,1,3", "2", ""},
        {"vM", 1, "", "1", "Zwischengröße|Ergebnis|enthält den unbekannten Ausdruck `vM´"},
        {"1,5,2", 1, "", "1", "Formelausdruck|1,5,2|konnte nicht interpretiert werden"},
        {"Höhe", 1, "", "1", "Zwischengröße|Ergebnis|enthält den unbekannten Ausdruck `Höhe´"},
        {"", 1, "", "1", "Formelausdruck||konnte nicht interpretiert werden"},
        {"v.q", 1, "", "1", "Zwischengröße|Ergebnis|weist eine Variable mit dem unbekannten Suffix `q´ auf"},
        {")a", 2, "", "1", "Zwischengröße|Ergebnis|enthält einen Fehler in der Klammerstruktur"},
        {"Betrag(sin(a))", 7, "3,2,5;1,0,3", "1", ""},
    };
    for (const Fall& f : fälle) {
        auto e = laden({"[A]", "Parameter A ; a ; ; 1 ; Skalar ; 2 ; ; ; 0 ; 0",
                        "Parameter Geschwindigkeit ; g ; ; 1 ; Skalar ; 3 ; ; ; 0 ; 0",
                        "Parameter Vmax ; vm ; ; 1 ; Skalar ; 4 ; ; ; 0 ; 0",
                        "Parameter V ; v ; ; 1 ; Vektor ; 1 ; 2 ; 3 ; 0 ; 0",
                        QStringLiteral("Zwischengröße Ergebnis ; e ; Formel ; %1 ; ; ; ; 1 ; Skalar ; 0 ; 0").arg(f.formel)});
        const cGröße& g = *e->b.größeNr(5);
        EXPECT_EQ(g.AnzahlElemente, f.elemente) << f.formel;
        QStringList schritte;
        for (int s = 1; s <= g.AnzahlSchritte(); ++s)
            schritte.append(QStringLiteral("%1,%2,%3").arg(g.Reihenfolge(s, 1)).arg(g.Reihenfolge(s, 2)).arg(g.Reihenfolge(s, 3)));
        EXPECT_EQ(schritte.join(';'), QString::fromUtf8(f.schritte)) << f.formel;
        EXPECT_EQ(g.Endwert(), QString::fromUtf8(f.endwert)) << f.formel;
        // An empty error text means that no particular record is checked for this case.
        if (*f.fehler) {
            EXPECT_TRUE(fehlertexte(e->b).contains(QString::fromUtf8(f.fehler))) << f.formel;
        }
    }
}

TEST_F(QuindelRechnen, FehlerbehandlungLaedtWaehrendDesLaufsNichtNeu)
{
    // A handler that loads the model again while the step, the compiler or the check runs would
    // free the elements under them: such a load is refused. The file has changed meanwhile, so
    // a load that ran would show.
    const QStringList modell{"[A]", "Parameter Alpha ; a ; ; 1 ; Skalar ; -2 ; ; ; 0 ; 0",
                             "Zwischengröße Ergebnis ; e ; Formel ; Wurzel(a) ; ; ; ; 1 ; Skalar ; 0 ; 0",
                             "Zwischengröße Kurz ; k ; Formel ; a*+a ; ; ; ; 1 ; Skalar ; 0 ; 0"};
    // Each entry starts one of the three runs during which reloading is refused.
    const std::pair<const char*, void (*)(Quindel::cBerechnung&)> fälle[] = {
        {"Zeitschritt", [](Quindel::cBerechnung& b) { b.Zeitschritt(0.1); }},
        {"FormelnEinlesen", [](Quindel::cBerechnung& b) { b.FormelnEinlesen(); }},
        {"Syntaxprüfung", [](Quindel::cBerechnung& b) { b.Syntaxprüfung(); }},
    };
    for (const auto& [name, auslösen] : fälle) {
        SCOPED_TRACE(name);
        auto e = laden(modell);
        ASSERT_EQ(e->b.AnzahlGrößen(), 3);
        // The file now holds a single quantity; a reload that went through would leave one
        // quantity instead of three.
        dateiSchreiben("m.mod", {"[A]", "Parameter Neu ; n ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0"});
        int aufrufe = 0;
        // The handler reloads the model while the run is still going.
        e->b.FehlerEreignis.verbinden([&](short&, QString&) {
            ++aufrufe;
            e->b.setHauptModellName("A");
            e->b.ModellNeuEinlesen();
        });
        auslösen(e->b);
        EXPECT_GT(aufrufe, 0);
        ASSERT_EQ(e->b.AnzahlGrößen(), 3);
        EXPECT_EQ(e->b.größeNr(1)->Name, "Alpha");
        // Outside a run the load goes ahead.
        e->b.ModellNeuEinlesen();
        EXPECT_EQ(e->b.AnzahlGrößen(), 1);
    }
}

TEST_F(QuindelRechnen, VektorzustandMitSkalarerRateWaechstInAllenTeilen)
{
    for (const short verfahren : {short(0), short(1)}) {
        SCOPED_TRACE(verfahren);
        // A constant scalar rate of 2 over a step of 1 adds 2 to each part of (1, 2, 3), and both
        // methods give the same result.
        auto e = laden({"[A]", "Zustand S ; s ; ; 1 ; Vektor ; 1 ; 2 ; 3 ; 0 ; 0", "Änderung R ; r ; S ; 2"});
        e->b.setIterationsVerfahren(verfahren);
        e->b.Zeitschritt(1.0);
        const cGröße& s = *e->b.größeNr(1);
        EXPECT_EQ(s.X, 3.0);
        EXPECT_EQ(s.Y, 4.0);
        EXPECT_EQ(s.z, 5.0);
    }
}

TEST_F(QuindelRechnen, NurPositivHaeltZustaendeBeiNull)
{
    // A rate of -3 over dt 1: a state marked "positiv" stops at 0 in each part, another does not.
    for (const short verfahren : {short(0), short(1)}) {
        SCOPED_TRACE(verfahren);
        auto e = laden({"[A]", "Zustand S ; s ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0 ; positiv",
                        "Zustand V ; v ; ; 1 ; Vektor ; 1 ; 5 ; 1 ; 0 ; 0 ; positiv",
                        "Zustand F ; f ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0", "Änderung Rs ; rs ; S ; -3",
                        "Änderung Rv ; rv ; V ; -3", "Änderung Rf ; rf ; F ; -3"});
        e->b.setIterationsVerfahren(verfahren);
        e->b.Zeitschritt(1.0);
        EXPECT_EQ(e->b.größeNr(1)->X, 0.0);
        const cGröße& v = *e->b.größeNr(2);
        // V starts at (1, 5, 1): with -3 added, x and z stop at 0 and y becomes 2. F, which is not
        // marked, falls to 1 - 3 = -2.
        EXPECT_EQ(v.X, 0.0);
        EXPECT_EQ(v.Y, 2.0);
        EXPECT_EQ(v.z, 0.0);
        EXPECT_EQ(e->b.größeNr(3)->X, -2.0);
    }
}

TEST_F(QuindelRechnen, DatensatzzeileMitEinemSemikolonIstEinFehler)
{
    dateiSchreiben("d.dat", {"[K]", "Weg = 1 ; 2"});
    auto e = laden({"[A]", "Zustand Weg ; s ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 0 ; 0"});
    e->b.DatensatzEinlesen("d.dat", "K");
    // The expected record quotes the system's message for an invalid call; the line is the same
    // two-field line as in the data-set test above.
    EXPECT_TRUE(fehlertexte(e->b).contains(
        "Zeile|Weg = 1 ; 2|verursachte den Fehler `Ungültiger Prozeduraufruf oder ungültiges Argument´"))
        << fehlertexte(e->b).join('\n').toStdString();
    // The first part is set before the failure, and y keeps its start value of 0.
    EXPECT_EQ(e->b.größeNr(1)->X, 1.0);
    EXPECT_EQ(e->b.größeNr(1)->Y, 0.0);
}

TEST_F(QuindelRechnen, VektorverzweigungUebernimmtAlleTeile)
{
    // The condition a > 0 holds with a = 1, so the vector branch takes all three parts of v, (3,
    // 4, 5), rather than 7.
    auto e = laden({"[A]", "Parameter V ; v ; ; 1 ; Vektor ; 3 ; 4 ; 5 ; 0 ; 0",
                    "Parameter A ; a ; ; 1 ; Skalar ; 1 ; ; ; 0 ; 0",
                    "Verzweigung W ; w ; ; 1 ; Vektor ; a ; > ; 0 ; v ; 7 ; 0 ; 0"});
    e->b.setIterationsVerfahren(0);
    e->b.Zeitschritt(0.0);
    const cGröße& w = *e->b.größeNr(3);
    EXPECT_EQ(w.X, 3.0);
    EXPECT_EQ(w.Y, 4.0);
    EXPECT_EQ(w.z, 5.0);
}
