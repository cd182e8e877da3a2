// Error records and the summary and element texts built from them.
#include "tests/engine/cBerechnungZugang.h"

#include <QStringList>

using namespace Applikation;
using Z = cBerechnungZugang;

namespace {

// Message texts shared by the tests. zw is the element kind used in most reports.
const QString div = QStringLiteral("enthält eine Division durch einen Vektor");
const QString ber = QStringLiteral("hat einen Fehler bei der Berechnung ausgelöst");
const QString zw = QStringLiteral("Zwischengröße");

// Holds a fresh cBerechnung and records every FehlerEreignis call's sentence and count in order,
// so what is announced can be compared with what is stored.
class Fehlertexte : public LeereRäume {
protected:
    cBerechnung b;
    QStringList sätze;
    QList<short> anzahlen;
    void SetUp() override
    {
        LeereRäume::SetUp();
        // Connected in SetUp, before any report, so no announcement is missed.
        b.FehlerEreignis.verbinden([this](const QString& satz, short anzahl) {
            sätze << satz;
            anzahlen << anzahl;
        });
    }
    // Adds a quantity and names it. The n-th call makes quantity n, which the numbers given to
    // Melden and FehlerEinzeln refer to.
    void größe(const QString& name) { Z::NeueGröße(b)->Name = name; }
};

// Three identical reports make one record and one mark on quantity 1, yet three announcements,
// each carrying the record count 1.
TEST_F(Fehlertexte, GleicherFehlerWirdEinmalGespeichertAberJedesMalGemeldet)
{
    größe(QStringLiteral("v"));
    for (int i = 0; i < 3; ++i)
        Z::Melden(b, zw, QStringLiteral("v"), div, 1, 1);
    EXPECT_EQ(b.AnzahlFehler(), 1);
    const QString satz = QStringLiteral("Zwischengröße v enthält eine Division durch einen Vektor.");
    EXPECT_EQ(sätze, (QStringList{satz, satz, satz}));
    EXPECT_EQ(anzahlen, (QList<short>{1, 1, 1}));
    EXPECT_EQ(Z::Größe(b, 1)->FehlerZahl(), 1);
}

// A report is recorded once per list: once the list is emptied by a new reading, the same
// report is recorded again.
TEST_F(Fehlertexte, NachNeuemEinlesenWirdGleicherFehlerWiederGespeichert)
{
    größe(QStringLiteral("v"));
    Z::Melden(b, zw, QStringLiteral("v"), div, 0, 0);
    Z::Melden(b, zw, QStringLiteral("w"), div, 0, 0);
    EXPECT_EQ(b.AnzahlFehler(), 2);
    b.ModellNeuEinlesen();
    EXPECT_EQ(b.AnzahlFehler(), 0);
    Z::Melden(b, zw, QStringLiteral("v"), div, 0, 0);
    Z::Melden(b, zw, QStringLiteral("v"), div, 0, 0);
    EXPECT_EQ(b.AnzahlFehler(), 1);
    EXPECT_EQ(b.FehlerGesamt(), QStringLiteral("Im Modell wurde 1 Fehler entdeckt: Zwischengröße>v<") + div + ". ");
}

// The fifth argument of Melden selects the list (1 quantities, 2 rates) and the sixth the element.
// Kind 3 marks neither list. All five differ in name or text, so each is stored.
TEST_F(Fehlertexte, ElementtypMarkiertGrößeOderRate)
{
    größe(QStringLiteral("v"));
    Z::NeueÄnderung(b)->Name = QStringLiteral("a");
    Z::Melden(b, zw, QStringLiteral("v"), div, 1, 1);
    Z::Melden(b, zw, QStringLiteral("v"), ber, 1, 1);
    Z::Melden(b, QStringLiteral("Änderungsrate"), QStringLiteral("a"), div, 2, 1);
    Z::Melden(b, zw, QStringLiteral("x"), div, 3, 1);
    Z::Melden(b, zw, QStringLiteral("y"), div, 1, 99); // a number outside the list marks nothing
    EXPECT_EQ(Z::Größe(b, 1)->FehlerZahl(), 2);
    EXPECT_EQ(Z::Änderung(b, 1)->FehlerZahl(), 1);
    EXPECT_EQ(b.AnzahlFehler(), 5);
}

// Both messages for Zwischengröße v join into one sentence with "und", although the rate message
// came between them. Groups keep the order of their first report.
TEST_F(Fehlertexte, GesamtMitBeispielDesEntwurfs)
{
    Z::Melden(b, zw, QStringLiteral("v"), div);
    Z::Melden(b, QStringLiteral("Änderungsrate"), QStringLiteral("a"), QStringLiteral("hat einen Fehler verursacht"));
    Z::Melden(b, zw, QStringLiteral("v"), ber);
    EXPECT_EQ(b.FehlerGesamt(),
              QStringLiteral("Im Modell wurden 3 Fehler entdeckt: Zwischengröße>v<enthält eine Division durch "
                             "einen Vektor und hat einen Fehler bei der Berechnung ausgelöst. "
                             "Änderungsrate>a<hat einen Fehler verursacht. "));
}

// An empty list gives an empty string; one record uses the singular "wurde 1 Fehler".
TEST_F(Fehlertexte, GesamtLeerUndMitEinemFehler)
{
    EXPECT_EQ(b.FehlerGesamt(), QString());
    Z::Melden(b, zw, QStringLiteral("v"), div);
    EXPECT_EQ(b.FehlerGesamt(), QStringLiteral("Im Modell wurde 1 Fehler entdeckt: Zwischengröße>v<") + div
                                    + QStringLiteral(". "));
}

// Four messages are joined by commas and a final "und". The same name under kind "Größe" forms its
// own group.
TEST_F(Fehlertexte, GesamtGruppiertNachNameUndArt)
{
    for (const char* m : {"m1", "m2", "m3", "m4"})
        Z::Melden(b, zw, QStringLiteral("v"), QString::fromLatin1(m));
    Z::Melden(b, QStringLiteral("Größe"), QStringLiteral("v"), QStringLiteral("m1"));
    EXPECT_EQ(b.FehlerGesamt(), QStringLiteral("Im Modell wurden 5 Fehler entdeckt: "
                                               "Zwischengröße>v<m1, m2, m3 und m4. Größe>v<m1. "));
}

// Two messages are joined by "\nund ". With more, each comma, including one inside a message such
// as "m2, mit Komma", ends a line.
TEST_F(Fehlertexte, EinzelnMitZweiUndDreiMeldungen)
{
    größe(QStringLiteral("v"));
    größe(QStringLiteral("w"));
    Z::Melden(b, zw, QStringLiteral("v"), div, 1, 1);
    Z::Melden(b, zw, QStringLiteral("v"), ber, 1, 1);
    EXPECT_EQ(b.FehlerEinzeln(1, 1),
              QStringLiteral("Diese Größe ") + div + QStringLiteral("\nund ") + ber + QStringLiteral(". "));
    Z::Melden(b, zw, QStringLiteral("w"), QStringLiteral("m1"));
    Z::Melden(b, zw, QStringLiteral("w"), QStringLiteral("m2, mit Komma"));
    Z::Melden(b, zw, QStringLiteral("w"), QStringLiteral("m3"));
    EXPECT_EQ(b.FehlerEinzeln(2, 1),
              QStringLiteral("Diese Größe m1,\nm2,\nmit Komma\nund m3. "));
}

// A decimal comma stays inside its number; a comma between words still ends the line.
TEST_F(Fehlertexte, EinzelnTrenntKeineDezimalzahl)
{
    // Traced: in "2,5" and "1,25" a digit follows the comma, so they stay whole. "3,x" and the
    // trailing "7," break after the comma.
    größe(QStringLiteral("v"));
    Z::Melden(b, zw, QStringLiteral("v"), QStringLiteral("liegt mit 2,5 über 1,25"));
    Z::Melden(b, zw, QStringLiteral("v"), QStringLiteral("Wert 3,x"));
    Z::Melden(b, zw, QStringLiteral("v"), QStringLiteral("Ende 7,"));
    EXPECT_EQ(b.FehlerEinzeln(1, 1),
              QStringLiteral("Diese Größe liegt mit 2,5 über 1,25,\nWert 3,\nx\nund Ende 7,\n. "));
}

// Only the name is compared. The rate report about v also shows under quantity v, and only the
// leading word tells Größe from Änderungsrate.
TEST_F(Fehlertexte, EinzelnVergleichtNurDenNamen)
{
    größe(QStringLiteral("v"));
    Z::NeueÄnderung(b)->Name = QStringLiteral("v");
    Z::Melden(b, QStringLiteral("Änderungsrate"), QStringLiteral("v"), div, 2, 1);
    EXPECT_EQ(b.FehlerEinzeln(1, 1), QStringLiteral("Diese Größe ") + div + QStringLiteral(". "));
    EXPECT_EQ(b.FehlerEinzeln(1, 2), QStringLiteral("Diese Änderungsrate ") + div + QStringLiteral(". "));
}

// Kind 3 gives no value at all. Kind 1 with no errors, or with element 42 outside the list, gives
// an empty string.
TEST_F(Fehlertexte, EinzelnOhneWertUndLeer)
{
    größe(QStringLiteral("v"));
    EXPECT_FALSE(b.FehlerEinzeln(1, 3).has_value());
    ASSERT_TRUE(b.FehlerEinzeln(1, 1).has_value());
    EXPECT_EQ(*b.FehlerEinzeln(1, 1), QString());
    EXPECT_EQ(*b.FehlerEinzeln(42, 1), QString());
}

// Once MaxAnzahl records exist, a new report is not stored but is still announced, with the count
// MaxAnzahl.
TEST_F(Fehlertexte, VolleListeMeldetWeiterOhneZuSpeichern)
{
    for (int i = 0; i < cBerechnung::MaxAnzahl; ++i)
        Z::Melden(b, zw, QString::number(i), div);
    Z::Melden(b, zw, QStringLiteral("neu"), div);
    EXPECT_EQ(b.AnzahlFehler(), cBerechnung::MaxAnzahl);
    EXPECT_EQ(sätze.last(), QStringLiteral("Zwischengröße neu ") + div + QStringLiteral("."));
    EXPECT_EQ(anzahlen.last(), cBerechnung::MaxAnzahl);
}

// The workbench announces every report, also the repeats beyond the 16-bit count.
TEST_F(Fehlertexte, WiederholungenJenseitsDesZaehlersWerdenGemeldet)
{
    // 40000 lies above 32767, the largest short, yet one record remains and each of the 40000
    // reports is announced.
    for (int i = 0; i < 40000; ++i)
        Z::Melden(b, zw, QStringLiteral("v"), div);
    EXPECT_EQ(b.AnzahlFehler(), 1);
    EXPECT_EQ(sätze.size(), 40000);
    EXPECT_EQ(sätze.last(), QStringLiteral("Zwischengröße v ") + div + QStringLiteral("."));
}

} // namespace
