// The write-back: line order, field texts (number text, rounding, SI factors, spacing), left-out
// elements, and a model that reads back to the same lines.
#include "tests/engine/ModellAufbau.h"

#include "platform/Zahlen.h"

#include <QLocale>
#include <functional>

using namespace Applikation;

namespace {

class Schreiben : public ModellAufbau {
protected:
    void SetUp() override
    {
        ModellAufbau::SetUp();
        mDefinitionen::ZuordnungenAutomatisch = 0;
    }
    void beispiel()
    {
        z("Zuordnung", "l; f; 0,123456; 0,5");
        z("Änderung", "Zufluss; ds; s; l*2; 1; 2");
        z("Verzweigung", "Wahl; w; ; 1; Skalar; l; >=; 0; 1; 2; 0; 0");
        z("Zwischengröße", "Kurve; k; Tabelle; l; ; Kennlinie; ; 1; Skalar; 0; 0");
        z("Zwischengröße", "F; f; Formel; l*(s+2,5); ; ; m/s; 1; Skalar; 1,125; 0");
        z("Referenz", "Fremd; rf; <Intern>; M; Länge; Allgemein; 0; 0");
        z("Zustand", "Stand; s; m; 1; Skalar; ; 2; ; ; 0; 0; -1; 1");
        z("Parameter", "Länge; l; km; 1000; Skalar; Individuell; 5; ; ; 3,14159; 0");
        z("Parameter", "Klein; kl; ; 1E-05; Vektor; ; 0,01; 0; 0; 0; 0");
        z("Nullpunkt", "1,234; 2");
        z("Untermodell", "Unten");
        laden();
    }
};

TEST_F(Schreiben, BeispielGenau)
{
    beispiel();
    b.ModellNeuSchreiben();
    const QStringList erwartet = {
        "M|Nullpunkt|1,23;2",
        "M|Untermodell|Unten",
        "M|Parameter|Länge;l;km;1000;Skalar;Individuell;5;0;0;3,14;0;-10000000;10000000;-10000000;10000000;"
        "-10000000;10000000",
        "M|Parameter|Klein;kl;;1E-05;Vektor;;0,01;0;0;0;0;-0,1;0,1;-0,1;0,1;-0,1;0,1",
        // The start value is read through the limits.
        "M|Zustand|Stand;s;m;1;Skalar;;1;0;0;0;0;-1;1;-10000;10000;-10000;10000",
        "M|Referenz|Fremd;rf;<Intern>;M;Länge;Allgemein;0;0",
        "M|Zwischengröße|Kurve;k;Tabelle;l;;Kennlinie;;1;Skalar;0;0",
        "M|Zwischengröße|F;f;Formel;l * ( s + 2,5 );;;m / s;1;Skalar;1,12;0",
        "M|Verzweigung|Wahl;w;;1;Skalar;l;>=;0;1;2;0;0",
        "M|Änderung|Zufluss;ds;s;l * 2;1;2",
        "M|Zuordnung|l;f;0,1235;0,5",
        "Unten|Nullpunkt|0;0",
    };
    EXPECT_EQ(speicher().join('\n').toStdString(), erwartet.join('\n').toStdString());
}

TEST_F(Schreiben, GelesenGeschriebenGelesenGibtDieselbenZeilen)
{
    beispiel();
    b.ModellNeuSchreiben();
    const QStringList erste = speicher();
    cBerechnung c;
    c.setHauptModellName("M");
    c.ModellNeuSchreiben();
    EXPECT_EQ(speicher(), erste);
    EXPECT_EQ(c.AnzahlGrößen(), b.AnzahlGrößen());
}

TEST_F(Schreiben, FremdeModelleBleibenUndGeschriebeneWandernAnsEnde)
{
    zeile("Anderes", "Nullpunkt", "5;5");
    z("Parameter", "Länge; l; ; 1; Skalar; ; 1");
    zeile("Anderes", "Parameter", "Breite; b; ; 1; Skalar; ; 1");
    laden();
    b.ModellNeuSchreiben();
    EXPECT_EQ(speicher().first(), QStringLiteral("Anderes|Nullpunkt|5;5"));
    EXPECT_EQ(speicher().last(), QStringLiteral("M|Parameter|Länge;l;;1;Skalar;;1;0;0;0;0;-10000;10000;-10000;10000;"
                                                 "-10000;10000"));
    EXPECT_EQ(speicher().size(), 4);
}

TEST_F(Schreiben, GelöschtesAuslassenUndLeeresModell)
{
    z("Parameter", "Länge; l; ; 1; Skalar; ; 1");
    z("Parameter", "Breite; br; ; 1; Skalar; ; 1");
    z("Untermodell", "Unten");
    zeile("Unten", "Parameter", "Tiefe; t; ; 1; Skalar; ; 1");
    laden();
    b.LöscheGröße(1);
    b.ModellNeuSchreiben(QStringLiteral("Unten"));
    const QStringList l = speicher();
    EXPECT_EQ(l.filter(QStringLiteral("Länge")).size(), 0);
    EXPECT_EQ(l.filter(QStringLiteral("Breite")).size(), 1);
    EXPECT_EQ(l.filter(QStringLiteral("Unten|")).size(), 0);

    cBerechnung leer;
    const QStringList vorher = speicher();
    leer.ModellNeuSchreiben();
    EXPECT_EQ(speicher(), vorher);
}

// A line the reader could not take in whole is written again as it stood.
TEST_F(Schreiben, UngeleseneZeilenBleibenErhalten)
{
    z("Parameter", "Länge; l; ; 1; Skalar; ; 1");
    z("Wunsch", "irgendwas; 1");
    z("Parameter", "Kaputt; k; ; 1; Skalar; ; keine Zahl");
    laden();
    b.ModellNeuSchreiben();
    const QStringList l = speicher();
    EXPECT_TRUE(l.contains(QStringLiteral("M|Wunsch|irgendwas; 1")));
    EXPECT_TRUE(l.contains(QStringLiteral("M|Parameter|Kaputt; k; ; 1; Skalar; ; keine Zahl")));
    EXPECT_EQ(l.filter(QStringLiteral("Kaputt")).size(), 1);
}

// A reference turned into a formula quantity before its kind is known keeps every field.
TEST_F(Schreiben, UnbekannteArtWirdAlsSkalarGeschrieben)
{
    z("Referenz", "Fremd; rf; <Intern>; M; Nichts");
    laden();
    cGröße& q = g("rf");
    ASSERT_EQ(q.Vektoriell, 2);
    q.ZwischengrößenVariante = cGröße::VarianteFormel;
    q.Formel = QStringLiteral("1");
    q.SIFaktor = 1;
    b.ModellNeuSchreiben();
    EXPECT_EQ(speicher().last(), QStringLiteral("M|Zwischengröße|Fremd;rf;Formel;1;;;;1;Skalar;0;0"));
    sätze.clear();
    cBerechnung c;
    c.FehlerEreignis.verbinden([this](const QString& satz, short) { sätze << satz; });
    c.setHauptModellName("M");
    EXPECT_TRUE(sätze.filter(QStringLiteral("gekennzeichnet")).isEmpty()) << sätze.join('\n').toStdString();
}

// A kept line belongs to the element read from it: deleting the element removes the line, and
// an edited element is written whole in its place.
TEST_F(Schreiben, BehalteneZeileFolgtIhremElement)
{
    const QString kaputt = QStringLiteral("M|Parameter|Kaputt; k; ; 1; Skalar; ; keine Zahl");
    struct Fall {
        const char* name;
        std::function<void(cBerechnung&, short)> ändern;
        QString erwartet; // the line written for the element; empty: none
    };
    const Fall fälle[] = {
        {"unverändert", [](cBerechnung&, short) {}, kaputt},
        {"gelöscht", [](cBerechnung& e, short n) { e.LöscheGröße(n); }, QString()},
        {"Startwert", [](cBerechnung& e, short n) { e.setStartXN(n, 5); },
         "M|Parameter|Kaputt;k;;1;Skalar;;5;0;0;0;0;-10000;10000;-10000;10000;-10000;10000"},
        {"Name", [](cBerechnung& e, short n) { e.setNameN(n, QStringLiteral("Heil")); },
         "M|Parameter|Heil;k;;1;Skalar;;0;0;0;0;0;-10000;10000;-10000;10000;-10000;10000"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        mModellraum::zurücksetzen();
        z("Parameter", "Länge; l; ; 1; Skalar; ; 1");
        z("Parameter", "Kaputt; k; ; 1; Skalar; ; keine Zahl");
        cBerechnung e;
        e.setHauptModellName("M");
        const short n = e.GrößenNummer(QStringLiteral("Kaputt"));
        ASSERT_GT(n, 0);
        f.ändern(e, n);
        e.ModellNeuSchreiben();
        const QStringList l = speicher();
        EXPECT_EQ(l.filter(QStringLiteral("|Parameter|")).size(), f.erwartet.isEmpty() ? 1 : 2) << l.join('\n').toStdString();
        if (!f.erwartet.isEmpty()) {
            EXPECT_TRUE(l.contains(f.erwartet)) << l.join('\n').toStdString();
        }
        // Written whole, the line reads back without an error and keeps its values.
        cBerechnung wieder;
        wieder.setHauptModellName("M");
        EXPECT_EQ(wieder.AnzahlFehler(), f.erwartet.contains(QStringLiteral("keine Zahl")) ? 1 : 0);
        if (f.erwartet.contains(QStringLiteral("Skalar;;5;"))) {
            EXPECT_EQ(wieder.StartX(QStringLiteral("Kaputt")), 5.0);
        }
    }
}

// A kept line whose element moves to another sub-model goes with it, written whole, and leaves
// the sub-model it was read in; the kept lines of the other sub-model stay where they were.
TEST_F(Schreiben, BehalteneZeileWandertMitIhremElement)
{
    z("Untermodell", "U");
    z("Parameter", "Kaputt; k; ; 1; Skalar; ; keine Zahl");
    z("Parameter", "Länge; l; ; 1; Skalar; ; 1");
    z("Gibtsnicht", "irgendwas");
    z("Parameter", "Fest; f; ; 1; Skalar; ; nichts", QStringLiteral("U"));
    cBerechnung e;
    e.setHauptModellName("M");
    const short n = e.GrößenNummer(QStringLiteral("Kaputt"));
    ASSERT_GT(n, 0);
    e.GrößeTeilModellÄndern(n, 1, QStringLiteral("U"));
    EXPECT_EQ(speicher(), (QStringList{
                              "M|Nullpunkt|0;0",
                              "M|Untermodell|U",
                              "M|Parameter|Länge;l;;1;Skalar;;1;0;0;0;0;-10000;10000;-10000;10000;-10000;10000",
                              "M|Gibtsnicht|irgendwas",
                              "U|Nullpunkt|0;0",
                              "U|Parameter|Kaputt;k;;1;Skalar;;0;0;0;0;0;-10000;10000;-10000;10000;-10000;10000",
                              "U|Parameter|Fest; f; ; 1; Skalar; ; nichts",
                          }))
        << speicher().join('\n').toStdString();
}

// A line is written whole however long it is, also where it outgrows the room a line usually
// takes.
TEST_F(Schreiben, LangeZeileGanz)
{
    for (int summanden : {1, 57, 58, 100, 400}) {
        SCOPED_TRACE(summanden);
        mModellraum::zurücksetzen();
        const QString formel = QStringList(summanden, QStringLiteral("a")).join(QStringLiteral(" + "));
        z("Parameter", "Alpha; a; ; 1; Skalar; ; 2");
        z("Zwischengröße", "Lang; l; Formel; " + QString(formel).remove(' ') + "; ; ; ; 1; Skalar");
        cBerechnung e;
        e.setHauptModellName("M");
        e.ModellNeuSchreiben();
        EXPECT_EQ(speicher().filter(QStringLiteral("|Zwischengröße|")),
                  QStringList{"M|Zwischengröße|Lang;l;Formel;" + formel + ";;;;1;Skalar;0;0"});
    }
}

// A vector mark the reader does not know is reported, and the line is kept as the user wrote
// it: the next write-back does not turn its y and z into 0.
TEST_F(Schreiben, UnbekannteVektormarkeBleibtStehen)
{
    for (const char* art : {"Parameter", "Zustand"}) {
        SCOPED_TRACE(art);
        mModellraum::zurücksetzen();
        sätze.clear();
        z(art, "Weg;s;m;1;vektor;;1;2;3");
        cBerechnung e;
        QStringList eigene;
        e.FehlerEreignis.verbinden([&eigene](const QString& satz, short) { eigene << satz; });
        e.setHauptModellName("M");
        EXPECT_EQ(eigene.filter(QStringLiteral("ist nicht als Vektor oder Skalar gekennzeichnet")).size(), 1);
        e.ModellNeuSchreiben();
        e.ModellNeuSchreiben();
        EXPECT_EQ(speicher().filter(QStringLiteral("Weg")), QStringList{"M|" + QString::fromUtf8(art) + "|Weg;s;m;1;vektor;;1;2;3"});
    }
    mModellraum::zurücksetzen();
    z("Zwischengröße", "Zahl; n; Formel; 2; ; ; ; 1; vektor");
    z("Verzweigung", "Wahl; w; ; 1; ; 1; >; 0; 1; 2");
    cBerechnung e;
    e.setHauptModellName("M");
    e.ModellNeuSchreiben();
    EXPECT_EQ(speicher().filter(QStringLiteral("Zahl")), QStringList{"M|Zwischengröße|Zahl; n; Formel; 2; ; ; ; 1; vektor"});
    EXPECT_EQ(speicher().filter(QStringLiteral("Wahl")), QStringList{"M|Verzweigung|Wahl; w; ; 1; ; 1; >; 0; 1; 2"});
}

} // namespace

namespace {

// A number text is formed once per write-back; the next write-back forms it again by the
// regional settings in force then.
TEST_F(Schreiben, ZahlentexteJeRückschriftNachDenGeltendenEinstellungen)
{
    const QLocale vorher = Plattform::programmLocale();
    Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany));
    z("Parameter", "Länge; l; m; 1; Skalar; ; 2,5; ; ; 0; 0; -2,5; 2,5");
    laden();
    b.ModellNeuSchreiben();
    const QStringList deutsch = speicher();
    Plattform::setProgrammLocale(QLocale::c());
    b.ModellNeuSchreiben();
    const QStringList c = speicher();
    Plattform::setProgrammLocale(vorher);
    ASSERT_EQ(deutsch.size(), 2);
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(deutsch[1], "M|Parameter|Länge;l;m;1;Skalar;;2,5;0;0;0;0;-2,5;2,5;-10000;10000;-10000;10000");
    EXPECT_EQ(c[1], "M|Parameter|Länge;l;m;1;Skalar;;2.5;0;0;0;0;-2.5;2.5;-10000;10000;-10000;10000");
}

} // namespace
