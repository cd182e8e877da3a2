// A rate of change whose state quantity is missing takes no part in the model, but keeps its line
// (and the lines of the assignments that end at it) until the state quantity exists again.
#include "tests/Fallnamen.h"
#include "tests/engine/ModellAufbau.h"

using namespace Applikation;

namespace {

class WartendeRaten : public ModellAufbau {
protected:
    // The lines of model M with the line of the velocity (as the user wrote it or as a
    // write-back formed it) replaced by `neu` ("keyword|fields").
    static void ersetzen(const QString& neu)
    {
        QStringList zeilen;
        for (const auto& z : mModellraum::ModellZeilen)
            if (z.Modell == QLatin1String("M"))
                zeilen << z.Art + QLatin1Char('|') + z.Inhalt;
        mModellraum::ModellLöschen(QStringLiteral("M"));
        for (const QString& z : zeilen) {
            const bool geschwindigkeit = z.section(QLatin1Char('|'), 1).startsWith(QLatin1String("Geschwindigkeit;"));
            const QString zeile = geschwindigkeit ? neu : z;
            const qsizetype strich = zeile.indexOf(QLatin1Char('|'));
            if (strich >= 0)
                mModellraum::ModellZeileHinzufügen(QStringLiteral("M"), zeile.left(strich), zeile.mid(strich + 1));
        }
    }
};

const QString zustand = QStringLiteral("Zustand|Geschwindigkeit; v; m/s; 1; Skalar; ; 0");
const QString rate = QStringLiteral("M|Änderung|Beschleunigen; dv; v; a; 2; 3");
const QString zuordnung = QStringLiteral("M|Zuordnung|a; dv; 0,25; 0,5");

struct Falsch {
    const char* name;
    QString Zeile; // the state line as the user left it, "" for none
};

using Fallnamen::PrintTo;

class FalschGeschriebenerZustand : public WartendeRaten, public ::testing::WithParamInterface<Falsch> {};

// Read, written back, mended, read again: the rate computes as if the state line had never been
// wrong, and its assignment with it.
TEST_P(FalschGeschriebenerZustand, RateRechnetNachDerKorrektur)
{
    z("Parameter", "Beschleunigung; a; m/s²; 1; Skalar; ; 2");
    if (!GetParam().Zeile.isEmpty()) {
        const qsizetype strich = GetParam().Zeile.indexOf(QLatin1Char('|'));
        z(GetParam().Zeile.left(strich), GetParam().Zeile.mid(strich + 1));
    }
    z("Änderung", "Beschleunigen; dv; v; a; 2; 3");
    z("Zuordnung", "a; dv; 0,25; 0,5");
    laden();
    EXPECT_EQ(b.AnzahlÄnderungen(), 0);
    EXPECT_EQ(b.AnzahlZuordnungen(), 0);
    EXPECT_FALSE(sätze.join(u'\n').contains(QStringLiteral("Beschleunigen"))) << sätze.join(u'\n').toStdString();
    // A write-back (an edit, a save) and a second reading change nothing of the waiting lines.
    ASSERT_TRUE(b.ModellNeuSchreiben());
    b.ModellNeuEinlesen();
    ASSERT_TRUE(b.ModellNeuSchreiben());
    EXPECT_EQ(speicher().count(rate), 1) << speicher().join(u'\n').toStdString();
    EXPECT_EQ(speicher().count(zuordnung), 1);

    if (GetParam().Zeile.isEmpty())
        z("Zustand", zustand.mid(8));
    else
        ersetzen(zustand);
    sätze.clear();
    b.ModellNeuEinlesen();
    EXPECT_TRUE(sätze.isEmpty()) << sätze.join(u'\n').toStdString();
    ASSERT_EQ(b.AnzahlÄnderungen(), 1);
    EXPECT_EQ(b.ÄnderungsSymbolXN(1), 2.0);
    ASSERT_EQ(b.AnzahlZuordnungen(), 1);
    EXPECT_EQ(b.ZuordnungRelMitteXN(1), 0.25);
    schritte("Euler-Cauchy", 1, 0.5);
    EXPECT_DOUBLE_EQ(g("v").x(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, FalschGeschriebenerZustand,
    ::testing::Values(Falsch{"FeldVerschoben", QStringLiteral("Zustand|Geschwindigkeit;;v;;m/s;Skalar;;0")},
                      Falsch{"ZeichenVertippt", QStringLiteral("Zustand|Geschwindigkeit; w; m/s; 1; Skalar; ; 0")},
                      Falsch{"ZeichenLeer", QStringLiteral("Zustand|Geschwindigkeit; ; m/s; 1; Skalar; ; 0")},
                      Falsch{"SchluesselwortVertippt",
                             QStringLiteral("Zustnad|Geschwindigkeit; v; m/s; 1; Skalar; ; 0")},
                      Falsch{"ZeileFehlt", QString()}),
    Fallnamen::NachName());

// A rate line that was only partly read and lacks its state is kept once, as written.
TEST_F(WartendeRaten, HalbGeleseneRateBleibtEinmal)
{
    z("Parameter", "Beschleunigung; a; ; 1; Skalar; ; 2");
    z("Änderung", "r; r; fehlt; a; keine Zahl");
    z("Änderung", "s; s; ; a");
    z("Änderung", "t; t; a; a");
    laden();
    ASSERT_TRUE(b.ModellNeuSchreiben());
    const QStringList l = speicher();
    EXPECT_EQ(l.count(QStringLiteral("M|Änderung|r; r; fehlt; a; keine Zahl")), 1) << l.join(u'\n').toStdString();
    EXPECT_EQ(l.count(QStringLiteral("M|Änderung|s; s; ; a")), 1);
    // The rate that stays keeps its number and its line.
    ASSERT_EQ(b.AnzahlÄnderungen(), 1);
    EXPECT_EQ(b.ÄnderungsNameN(1), QStringLiteral("t"));
    EXPECT_EQ(l.filter(QStringLiteral("|Änderung|t;")).size(), 1) << l.join(u'\n').toStdString();
}

// The model editor deletes a state quantity: its rates go with it, as they always did; they do
// not wait for a state the user removed.
TEST_F(WartendeRaten, GelöschterZustandNimmtSeineRateMit)
{
    z("Parameter", "Beschleunigung; a; ; 1; Skalar; ; 2");
    z("Zustand", "Geschwindigkeit; v; ; 1; Skalar; ; 0");
    z("Änderung", "Beschleunigen; dv; v; a");
    z("Zuordnung", "a; dv");
    laden();
    ASSERT_EQ(b.AnzahlÄnderungen(), 1);
    b.LöscheGröße(nummer(QStringLiteral("v")));
    ASSERT_TRUE(b.ModellNeuSchreiben());
    b.ModellNeuEinlesen();
    EXPECT_EQ(b.AnzahlÄnderungen(), 0);
    EXPECT_EQ(b.AnzahlZuordnungen(), 0);
    const QStringList l = speicher();
    EXPECT_TRUE(l.filter(QStringLiteral("Beschleunigen")).isEmpty()) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l.filter(QStringLiteral("|Zuordnung|")).isEmpty());
    EXPECT_EQ(l.filter(QStringLiteral("|Parameter|Beschleunigung;")).size(), 1);
}

} // namespace
