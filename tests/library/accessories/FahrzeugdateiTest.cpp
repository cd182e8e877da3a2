/*
 * Tests Fahrzeugliste reading a vehicle file of "[name]" sections and "key = value" lines into two
 * texts per vehicle: labels and values, line by line with CRLF ends. The helper auskunft tells
 * whether a key is a scalar with a unit, a vector split into x, y and z, or plain text. Further
 * tests cover section names, browsing with weiter and zurück across both ends, missing and empty
 * files, a read that stops midway, and the longest list. Each test writes its file into a
 * temporary folder through datei.
 */
#include "library/accessories/Fahrzeugdatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Quindel::Fahrzeugliste;
using Quindel::Größenart;

namespace {

// The vehicles' model: Masse scalar in kg, Ausdehnung a vector in m, everything else no quantity.
Größenart auskunft(const QString& schlüssel)
{
    // The first field picks the form, as the expected texts show: 1 is one value with its unit, 0
    // a vector split at ';' into x, y and z, 2 the text as it stands.
    if (schlüssel == QStringLiteral("Masse"))
        return {1, QStringLiteral("kg")};
    if (schlüssel == QStringLiteral("Ausdehnung"))
        return {0, QStringLiteral("m")};
    return {2, QString()};
}

struct FahrzeugdateiTest : ::testing::Test {
    QTemporaryDir ordner;
    QString datei(const QByteArray& inhalt)
    {
        // Every call writes the same file name; Truncate drops what an earlier call left there.
        const QString pfad = ordner.filePath("Fahrzeuge.dat");
        QFile f(pfad);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(inhalt);
        return pfad;
    }
    Fahrzeugliste liste;
};

TEST_F(FahrzeugdateiTest, BeschreibungInZweiSpalten)
{
    // The lines before the first section belong to no vehicle. A vector adds one empty label line
    // per further part so both columns stay level: three parts give "Ausdehnung:" followed by two
    // empty lines.
    ASSERT_TRUE(liste.lesen(datei("'Kopf\r\nMasse = 1\r\n[Sportwagen]\r\nMasse = 1200\r\nAusdehnung = 4;1,8;1,3\r\n"
                                  "[Zweiter]\r\n"),
                            auskunft));
    ASSERT_EQ(liste.FahrzeugAnzahl, 2);
    // After reading, the first vehicle is current, numbered from 1.
    EXPECT_EQ(liste.AktuellesFahrzeug, 1);
    EXPECT_EQ(liste.FahrzeugNamen, (QStringList{"Sportwagen", "Zweiter"}));
    EXPECT_EQ(liste.BeschriftungsTexte[0], QStringLiteral("Bezeichnung:\r\nMasse:\r\n\r\nAusdehnung:\r\n\r\n"));
    EXPECT_EQ(liste.WertTexte[0], QStringLiteral("Sportwagen\r\n1200 kg\r\nx: 4 m\r\ny: 1,8 m\r\nz: 1,3 m\r\n"));
    EXPECT_EQ(liste.WertTexte[1], QStringLiteral("Zweiter\r\n"));
}

TEST_F(FahrzeugdateiTest, EintraegeWieGeschrieben)
{
    struct Fall { const char* zeile; const char* links; const char* rechts; };
    const Fall fälle[] = {
        {"Masse =1200", "Masse:\r\n", "200 kg\r\n"},                       // no blank: first character lost
        {"Farbe = rot = blau", "Farbe:\r\nFarbe = rot:\r\n", "rot = blau \r\nblau \r\n"},
        {"Ausdehnung = 1;2;3;4", "\r\nAusdehnung:\r\n\r\n", "x: 1 m\r\ny: 2 m\r\nz: 3 m\r\n"},
        {"Ausdehnung = 5", "Ausdehnung:\r\n", "x: 5 m\r\n"},
        {"Ausdehnung = 1;2", "Ausdehnung:\r\n\r\n", "x: 1 m\r\ny: 2 m\r\n"},
        {"Ausdehnung = 1;2;", "\r\nAusdehnung:\r\n\r\n", "x: 1 m\r\ny: 2 m\r\nz:  m\r\n"},
        {"ohne Gleichheitszeichen", "", ""},
    };
    // Each row is read as the only line of section A, so the expected columns are whatever follows
    // the name line.
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.zeile);
        ASSERT_TRUE(liste.lesen(datei(QByteArray("[A]\r\n") + f.zeile + "\r\n"), auskunft));
        EXPECT_EQ(liste.BeschriftungsTexte[0], QStringLiteral("Bezeichnung:\r\n") + QString::fromUtf8(f.links));
        EXPECT_EQ(liste.WertTexte[0], QStringLiteral("A\r\n") + QString::fromUtf8(f.rechts));
    }
}

TEST_F(FahrzeugdateiTest, NamenDerAbschnitte)
{
    // The indented line does not open a section, so three names come out of four lines.
    ASSERT_TRUE(liste.lesen(datei("[Bus]  \n[]\n  [Kein Abschnitt]\n[ Lkw ]\n"), auskunft));
    EXPECT_EQ(liste.FahrzeugNamen, (QStringList{"Bus]", "", "Lkw"}));
}

TEST_F(FahrzeugdateiTest, FehlendeOderLeereDateiUndBlaettern)
{
    ASSERT_TRUE(liste.lesen(datei("[A]\n[B]\n[C]\n"), auskunft));
    // Browsing wraps at both ends: back from the first gives 3, forward from the last gives 1.
    liste.zurück();
    EXPECT_EQ(liste.AktuellesFahrzeug, 3); // from the first to the last
    liste.weiter();
    EXPECT_EQ(liste.AktuellesFahrzeug, 1);
    // A file that does not exist makes lesen return false and leaves the earlier list as it was.
    EXPECT_FALSE(liste.lesen(ordner.filePath("fehlt.dat"), auskunft));
    EXPECT_EQ(liste.FahrzeugAnzahl, 3);
    // With no section at all, count and current number are 0, the name is empty, and browsing
    // stays at 0.
    ASSERT_TRUE(liste.lesen(datei("Masse = 1\n"), auskunft)); // no vehicle at all
    EXPECT_EQ(liste.FahrzeugAnzahl, 0);
    EXPECT_EQ(liste.AktuellesFahrzeug, 0);
    EXPECT_EQ(liste.aktuellerName(), QString());
    liste.weiter();
    liste.zurück();
    EXPECT_EQ(liste.AktuellesFahrzeug, 0);
}

TEST_F(FahrzeugdateiTest, AbgebrochenesLesenBleibtInDenListen)
{
    // The first file breaks off at a line holding only "[", the second at "Masse =" with nothing
    // after it.
    const char* dateien[] = {"[A]\r\n[B]\r\nMasse = 5\r\n[\r\n[C]\r\n[D]\r\n", "[A]\r\n[B]\r\nMasse =\r\n[C]\r\n[D]\r\n"};
    for (const char* inhalt : dateien) {
        SCOPED_TRACE(inhalt);
        liste = {};
        ASSERT_TRUE(liste.lesen(datei("[1]\n[2]\n[3]\n[4]\n[5]\n"), auskunft));
        // Vehicle 5 of 5 is current before the shorter read, so the number must come down to 2.
        liste.AktuellesFahrzeug = 5;
        ASSERT_TRUE(liste.lesen(datei(inhalt), auskunft));
        // The read stopped after B: count and number match the two vehicles read.
        EXPECT_EQ(liste.FahrzeugNamen, (QStringList{"A", "B"}));
        EXPECT_EQ(liste.FahrzeugAnzahl, 2);
        EXPECT_EQ(liste.AktuellesFahrzeug, 2);
        EXPECT_EQ(liste.aktuellerName(), QStringLiteral("B"));
        liste.weiter();
        EXPECT_EQ(liste.aktuellerName(), QStringLiteral("A"));
    }
}

} // namespace

TEST_F(FahrzeugdateiTest, BlaetternInDerLaengstenListe)
{
    // 32,767 vehicles, the most a list holds: from the last one forward comes the first again.
    QByteArray inhalt;
    // Writes sections F1 to F32767, one per line.
    for (int i = 1; i <= 32767; ++i)
        inhalt += "[F" + QByteArray::number(i) + "]\n";
    ASSERT_TRUE(liste.lesen(datei(inhalt), auskunft));
    ASSERT_EQ(liste.FahrzeugAnzahl, 32767);
    liste.zurück();
    EXPECT_EQ(liste.aktuellerName(), QStringLiteral("F32767"));
    liste.weiter();
    EXPECT_EQ(liste.AktuellesFahrzeug, 1);
    EXPECT_EQ(liste.aktuellerName(), QStringLiteral("F1"));
}
