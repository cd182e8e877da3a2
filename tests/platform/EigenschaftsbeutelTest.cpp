// The property bag: typed reads with defaults, exact and case-free keys, and a file round trip
// that keeps what the bag does not understand.
#include "platform/Eigenschaftsbeutel.h"
#include "tests/AlsBenutzer.h"
#include "tests/Dateibytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Plattform::Eigenschaftsbeutel;

TEST(Eigenschaftsbeutel, LesenInDerArtDesStandards)
{
    Eigenschaftsbeutel b;
    b.ausZeilen({"Zahl = 2,5", "Punkt = 2.5", "Ganz = 3,5", "Text = Fahrzeug", "Wahr = Wahr", "Kaputt = abc",
                 "Riesig = 1e999", "Leer ="});
    EXPECT_DOUBLE_EQ(b.lesen("Zahl", 1.0).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(b.lesen("Punkt", 1.0).toDouble(), 2.5);
    EXPECT_EQ(b.lesen("Ganz", 1).toInt(), 4); // halves to even
    EXPECT_EQ(b.lesen("Text", QString("Standard")).toString(), "Fahrzeug");
    EXPECT_EQ(b.lesen("Wahr", false).toBool(), true);
    // What does not convert, and what is missing, gives the default.
    EXPECT_DOUBLE_EQ(b.lesen("Kaputt", 7.0).toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(b.lesen("Riesig", 7.0).toDouble(), 7.0);
    EXPECT_EQ(b.lesen("Riesig", 7).toInt(), 7);
    EXPECT_EQ(b.lesen("Fehlt", QString("Arial")).toString(), "Arial");
    EXPECT_EQ(b.lesen("Leer", QString("Arial")).toString(), "");
}

TEST(Eigenschaftsbeutel, SchlüsselGenauOderOhneGroßschreibung)
{
    const QStringList zeilen{"BenutzerLeiste = 2"};
    Eigenschaftsbeutel genau;
    genau.ausZeilen(zeilen);
    EXPECT_EQ(genau.lesen("Benutzerleiste", 3).toInt(), 3);
    EXPECT_EQ(genau.lesen("BenutzerLeiste", 3).toInt(), 2);

    Eigenschaftsbeutel frei(Eigenschaftsbeutel::Schlüssel::OhneGroß);
    frei.ausZeilen(zeilen);
    EXPECT_EQ(frei.lesen("benutzerleiste", 3).toInt(), 2);
    frei.schreiben("BENUTZERLEISTE", 1);
    // Writing under another spelling replaces the value and keeps the first spelling.
    EXPECT_EQ(frei.zeilen(), QStringList{"BenutzerLeiste = 1"});
}

TEST(Eigenschaftsbeutel, RundgangBehältJedeZeile)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + "/beutel.txt";
    Eigenschaftsbeutel b;
    b.ausZeilen({"' Kommentar", "Unbekannt = bleibt", "Pfad = C:\\neu\\Standard", "kein Gleichheitszeichen",
                 "Pfad = zweite Zeile"});
    b.schreiben("Mehrzeilig", QString("a\nb \"c\"\\"));
    b.schreiben("Rand", QString(" x "));
    b.schreiben("Größe", 2.5);
    ASSERT_TRUE(b.speichern(pfad).isEmpty());

    Eigenschaftsbeutel c;
    ASSERT_TRUE(c.laden(pfad).isEmpty());
    EXPECT_EQ(c.zeilen(), b.zeilen());
    EXPECT_EQ(c.text("Pfad"), "C:\\neu\\Standard");
    EXPECT_EQ(c.text("Mehrzeilig"), "a\nb \"c\"\\");
    EXPECT_EQ(c.text("Rand"), " x ");
    EXPECT_EQ(c.text("Größe"), "2,5");
    EXPECT_TRUE(c.zeilen().contains("kein Gleichheitszeichen"));
    EXPECT_TRUE(c.zeilen().contains("Pfad = zweite Zeile"));
    EXPECT_FALSE(c.laden(ordner.path() + "/fehlt.txt").isEmpty());
}

TEST(Eigenschaftsbeutel, StandardwerteWerdenNichtGespeichert)
{
    Eigenschaftsbeutel b;
    b.schreiben("Farbe", QString("rot"), QString("Weiß"));
    b.schreiben("Größe", 8, 8);
    b.schreiben("Titel", QString("x"), QString("y"));
    EXPECT_EQ(b.zeilen(), QStringList({"Farbe = rot", "Titel = x"}));
    EXPECT_EQ(b.lesen("Größe", 8).toInt(), 8);
    // Writing the default again removes the older value; the others keep their place.
    b.schreiben("Farbe", QString("Weiß"), QString("Weiß"));
    EXPECT_FALSE(b.enthält("Farbe"));
    EXPECT_EQ(b.lesen("Titel", QString()).toString(), "x");
    EXPECT_EQ(b.zeilen(), QStringList({"Titel = x"}));
}

// A value that does not convert reads as the default; writing the default back keeps what the
// user wrote (a number too large for a double, a word), and any other value replaces it.
TEST(Eigenschaftsbeutel, UnlesbarerWertBleibtBeimStandard)
{
    const QString riesig = QString(400, u'9');
    Eigenschaftsbeutel b;
    b.ausZeilen({"Rand = " + riesig, "Tief = -1e400", "Ganz = 1e400", "Wahr = vielleicht", "Wort = abc",
                 "Ersetzt = 1e400"});
    for (const char* schlüssel : {"Rand", "Tief"})
        b.schreiben(schlüssel, b.lesen(schlüssel, 0.4), 0.4);
    b.schreiben("Ganz", b.lesen("Ganz", 3), 3);
    b.schreiben("Wahr", b.lesen("Wahr", true), true);
    b.schreiben("Wort", b.lesen("Wort", 1.0), 1.0);
    b.schreiben("Ersetzt", 2.5, 1.0);
    EXPECT_EQ(b.zeilen(), QStringList({"Rand = " + riesig, "Tief = -1e400", "Ganz = 1e400", "Wahr = vielleicht",
                                       "Wort = abc", "Ersetzt = 2,5"}));
    EXPECT_DOUBLE_EQ(b.lesen("Rand", 0.4).toDouble(), 0.4);
}

TEST(Eigenschaftsbeutel, SpeichernAufVollerDiskLässtDieAlteDatei)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + "/beutel.txt";
    const QByteArray alt = "Tempo1 = 50\r\n";
    bytesSchreiben(pfad, alt);
    Eigenschaftsbeutel b;
    b.schreiben("Lang", QString(300, u'x'));
    const TestHilfe::BenutzerLauf lauf = TestHilfe::mitDateigrenze(100, [&] { return b.speichern(pfad); });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_EQ(lauf.text, QString::fromUtf8("Die Datei '%1' konnte nicht gespeichert werden. Die Datei würde größer, "
                                           "als das System erlaubt.").arg(pfad));
    EXPECT_EQ(dateiBytes(pfad), alt);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"beutel.txt"}));
}
