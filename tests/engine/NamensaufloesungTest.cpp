// Resolving names while a model is read goes through maps; the rules stay those of a scan in
// list order: the last match for a rate's state quantity, for a formula's operand and for both
// ends of an assignment, every matching parameter reported in list order, a rate before a
// quantity as target, each name within its own sub-model.
#include "tests/Fallnamen.h"
#include "tests/engine/ModellAufbau.h"

using namespace Applikation;

namespace {

class Namensauflösung : public ModellAufbau {
protected:
    void SetUp() override
    {
        ModellAufbau::SetUp();
        mDefinitionen::ZuordnungenAutomatisch = 0;
    }
    void pass()
    {
        Z::HauptModellName(b) = QStringLiteral("M");
        Z::Lesepass(b);
    }
    // The quantity number a formula's first element resolved to (0: unknown).
    int operand(int größe)
    {
        b.FormelnEinlesen(false);
        return Z::Größe(b, größe)->Codierung(1, 2).toInt();
    }
};

struct Fall {
    const char* name;
    std::vector<std::pair<const char*, const char*>> zeilen; // keyword, fields (model "M")
    int größe;    // quantity whose formula is looked at
    int erwartet; // its first operand's quantity number
    int zustand;  // state quantity of rate 1
};

using Fallnamen::PrintTo;

class Operanden : public Namensauflösung, public ::testing::WithParamInterface<Fall> {};

TEST_P(Operanden, LetzterTrefferImEigenenTeilmodell)
{
    for (const auto& [art, text] : GetParam().zeilen)
        z(QString::fromUtf8(art), QString::fromUtf8(text));
    pass();
    EXPECT_EQ(Z::Änderung(b, 1)->Zustandsnummer, GetParam().zustand);
    EXPECT_EQ(operand(GetParam().größe), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Operanden,
    ::testing::Values(
        Fall{"ZeichenDoppelt",
             {{"Zustand", "Eins; s; ; 1; Skalar; ; 0"}, {"Zustand", "Zwei; s; ; 1; Skalar; ; 0"},
              {"Zwischengröße", "Drei; d; Formel; s; ; ; ; 1; Skalar"}, {"Änderung", "Rate; r; s; 1"}},
             3, 2, 2},
        Fall{"NameGleichZeichenDesVorigen",
             {{"Zustand", "Ab; q; ; 1; Skalar; ; 0"}, {"Zustand", "Cd; Ab; ; 1; Skalar; ; 0"},
              {"Zwischengröße", "Drei; d; Formel; Ab; ; ; ; 1; Skalar"}, {"Änderung", "Rate; r; Ab; 1"}},
             3, 2, 2},
        Fall{"ZeichenGleichNameDesFolgenden",
             {{"Zustand", "Cd; Ab; ; 1; Skalar; ; 0"}, {"Zustand", "Ab; q; ; 1; Skalar; ; 0"},
              {"Zwischengröße", "Drei; d; Formel; Ab; ; ; ; 1; Skalar"}, {"Änderung", "Rate; r; Ab; 1"}},
             3, 2, 2},
        // Formulas compare the name in proper case, the symbol exactly; rates both exactly.
        Fall{"NameInKleinschrift",
             {{"Zustand", "Tempo; v; ; 1; Skalar; ; 0"}, {"Zwischengröße", "Drei; d; Formel; tempo; ; ; ; 1; Skalar"},
              {"Änderung", "Rate; r; Tempo; 1"}},
             2, 1, 1},
        Fall{"ZeichenInGrossschrift",
             {{"Zustand", "Tempo; v; ; 1; Skalar; ; 0"}, {"Zwischengröße", "Drei; d; Formel; V; ; ; ; 1; Skalar"},
              {"Änderung", "Rate; r; v; 1"}},
             2, 0, 1}),
    Fallnamen::NachName());

// A sub-model holds a quantity of the same name and symbol.
class MitUntermodell : public Namensauflösung {};

TEST_F(MitUntermodell, JederNameBleibtInSeinemTeilmodell)
{
    z("Zustand", "Weg; s; ; 1; Skalar; ; 0", QStringLiteral("T"));
    z("Änderung", "Rate; r; s; 1", QStringLiteral("T"));
    z("Untermodell", "T");
    z("Zustand", "Weg; s; ; 1; Skalar; ; 0");
    z("Zwischengröße", "Drei; d; Formel; s; ; ; ; 1; Skalar");
    z("Änderung", "Rate; r; s; 1");
    pass();
    ASSERT_EQ(b.AnzahlGrößen(), 3);
    const int inM = Z::Größe(b, 1)->TeilModellName == u"M" ? 1 : 3;
    const int inT = inM == 1 ? 3 : 1;
    ASSERT_EQ(Z::Größe(b, inT)->TeilModellName, QStringLiteral("T"));
    for (int j = 1; j <= 2; ++j) {
        const cÄnderung& r = *Z::Änderung(b, j);
        EXPECT_EQ(r.Zustandsnummer, r.TeilModellName == u"M" ? inM : inT);
    }
    EXPECT_EQ(operand(2), inM);
}

TEST_F(Namensauflösung, ZuordnungenMeldenJedenParameterUndNehmenDieRate)
{
    z("Parameter", "Erster; p; ; 1; Skalar; ; 0");
    z("Zustand", "Stand; s; ; 1; Skalar; ; 0");
    z("Parameter", "Zweiter; p; ; 1; Skalar; ; 0");
    z("Änderung", "Fluss; f; s; 1");
    z("Zustand", "Fluss; g; ; 1; Skalar; ; 0");
    z("Zuordnung", "s; p");
    z("Zuordnung", "p; f");
    z("Zuordnung", "Fluss; Stand");
    pass();
    const cZuordnung& z1 = *Z::Zuordnung(b, 1);
    EXPECT_EQ(z1.GrößenNummerStart, 2);
    EXPECT_EQ(z1.GrößenNummerZiel, 3);
    EXPECT_EQ(z1.GrößenArtZiel, 1);
    // Start p: the last parameter; target f: the rate, though a quantity is named Fluss too.
    const cZuordnung& z2 = *Z::Zuordnung(b, 2);
    EXPECT_EQ(z2.GrößenNummerStart, 3);
    EXPECT_EQ(z2.GrößenNummerZiel, 1);
    EXPECT_EQ(z2.GrößenArtZiel, 2);
    // The name Fluss: the quantity as start, the rate's name makes the rate the target.
    const cZuordnung& z3 = *Z::Zuordnung(b, 3);
    EXPECT_EQ(z3.GrößenNummerStart, 4);
    EXPECT_EQ(z3.GrößenNummerZiel, 2);
    EXPECT_EQ(z3.GrößenArtZiel, 1);
    const QString meldung = QStringLiteral("Parameter p kann nicht Ziel einer Zuordnung sein.");
    EXPECT_EQ(sätze.filter(QStringLiteral("Ziel einer Zuordnung")), (QStringList{meldung, meldung}));
    EXPECT_EQ(Z::Größe(b, 1)->FehlerZahl(), 1);
}

} // namespace
