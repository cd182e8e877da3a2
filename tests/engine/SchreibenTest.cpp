// The write-back: line order, field texts (number text, rounding, SI factors, spacing), left-out
// elements, and a model that reads back to the same lines.
#include "tests/engine/ModellAufbau.h"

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

} // namespace
