// The compiled step program against the general evaluator: two engines read the same model,
// one kept on the general path, and are stepped side by side. After every step every stored
// value, stage copies 1 and 2 of every quantity, copies 1 to 5 and kinds of every rate, the
// error list, the error counts and the sequence of reports must be identical, bit for bit.
#include "bench/WurfVonHand.h"
#include "tests/Fallnamen.h"
#include "tests/engine/Schrittvergleich.h"
#include "tests/engine/cBerechnungZugang.h"

#include <array>
#include <functional>

using namespace Applikation;

namespace {

using Z = cBerechnungZugang;


using WurfVonHand::Zeilen;
Zeilen kette(int glieder) { return WurfVonHand::kettenModellZeilen(glieder); }
Zeilen würfe(int n) { return WurfVonHand::würfeModellZeilen(n); }

// Negative square root, overflow, vector plus scalar, a state that overflows to infinity,
// a negative base with a broken exponent, a result of the wrong kind, a vector rate on a
// scalar state; beside them a branch and the parts of a vector.
Zeilen fehlerModell()
{
    return {
        {"Parameter", "Negativ; p; ; 1; Skalar; ; -4"},
        {"Parameter", "Riesig; gr; ; 1; Skalar; ; 1E+200; ; ; ; ; -1E+300; 1E+300"},
        {"Parameter", "Schwere; g; ; 1; Vektor; ; 0; -9,81; 0"},
        {"Zustand", "Wachstum; s; ; 1; Skalar; ; 10; ; ; ; ; -1E+300; 1E+300"},
        {"Zustand", "Ort; r; ; 1; Vektor; ; 0; 0; 0"},
        {"Zwischengröße", "Wurzel; w; Formel; Wurzel(p); ; ; ; 1; Skalar"},
        {"Zwischengröße", "Produkt; u; Formel; gr*gr; ; ; ; 1; Skalar"},
        {"Zwischengröße", "Mischung; mx; Formel; g+p; ; ; ; 1; Vektor"},
        {"Zwischengröße", "Rest; q; Formel; -p^0,5 + 1/0; ; ; ; 1; Skalar"},
        {"Zwischengröße", "Falsch; fv; Formel; 5; ; ; ; 1; Vektor"},
        {"Zwischengröße", "Teile; tt; Formel; r.w*r.b + r.s; ; ; ; 1; Vektor"},
        {"Zwischengröße", "Würfel; ws; Formel; s*s*s; ; ; ; 1; Skalar"},
        {"Verzweigung", "Wahl; wa; ; 1; Skalar; s; >; 100; 1; 2"},
        {"Änderung", "Zuwachs; ds; s; s*s*s"},
        {"Änderung", "Bewegung; dr; r; g"},
        {"Änderung", "Quer; dq; s; g"},
        {"Zuordnung", "p; w"},
        {"Zuordnung", "gr; u"},
        {"Zuordnung", "g; mx"},
        {"Zuordnung", "p; mx"},
        {"Zuordnung", "p; q"},
        {"Zuordnung", "r; tt"},
        {"Zuordnung", "s; ws"},
        {"Zuordnung", "s; wa"},
        {"Zuordnung", "s; ds"},
        {"Zuordnung", "g; dr"},
        {"Zuordnung", "g; dq"},
    };
}

class Schrittprogramm : public LeereRäume {
protected:
    cBerechnung a; // compiled step program
    cBerechnung b; // general evaluator
    QStringList sätzeA, sätzeB;
    // Runs in both engines' handlers at every report: (engine, number of the report).
    std::function<void(cBerechnung&, int)> handler;

    void SetUp() override
    {
        LeereRäume::SetUp();
        mDefinitionen::ZuordnungenAutomatisch = 0;
        a.FehlerEreignis.verbinden([this](const QString& satz, short) {
            sätzeA << satz;
            if (handler)
                handler(a, static_cast<int>(sätzeA.size()));
        });
        b.FehlerEreignis.verbinden([this](const QString& satz, short) {
            sätzeB << satz;
            if (handler)
                handler(b, static_cast<int>(sätzeB.size()));
        });
    }

    void laden(const Zeilen& zeilen)
    {
        for (const auto& [art, text] : zeilen)
            zeile(QStringLiteral("M"), art, text);
        Z::NurAllgemein(b) = true;
        a.setHauptModellName(QStringLiteral("M"));
        b.setHauptModellName(QStringLiteral("M"));
        ASSERT_EQ(a.FehlerGesamt(), b.FehlerGesamt());
        ASSERT_EQ(a.AnzahlGrößen(), b.AnzahlGrößen());
        ASSERT_EQ(a.AnzahlÄnderungen(), b.AnzahlÄnderungen());
    }

    // Compares everything a step leaves; false (with one failure) at the first difference.
    bool vergleichen(int schritt)
    {
        auto fehler = [&](const QString& was) {
            ADD_FAILURE() << "Schritt " << schritt << ": " << was.toStdString();
            return false;
        };
        for (int k = 1; k <= a.AnzahlGrößen(); ++k) {
            const cGröße& ga = *Z::Größe(a, k);
            const cGröße& gb = *Z::Größe(b, k);
            const double wa[] = {ga.gespeichertX(), ga.gespeichertY(), ga.gespeichertZ(), ga.KopieX(1), ga.KopieY(1),
                                 ga.KopieZ(1),      ga.KopieX(2),      ga.KopieY(2),      ga.KopieZ(2)};
            const double wb[] = {gb.gespeichertX(), gb.gespeichertY(), gb.gespeichertZ(), gb.KopieX(1), gb.KopieY(1),
                                 gb.KopieZ(1),      gb.KopieX(2),      gb.KopieY(2),      gb.KopieZ(2)};
            if (const QString was = Schrittvergleich::andererWert(k, ga, gb, wa, wb); !was.isEmpty())
                return fehler(was);
        }
        for (int j = 1; j <= a.AnzahlÄnderungen(); ++j) {
            const cÄnderung& ra = *Z::Änderung(a, j);
            const cÄnderung& rb = *Z::Änderung(b, j);
            if (const QString was = Schrittvergleich::andereRate(j, ra, rb); !was.isEmpty())
                return fehler(was);
        }
        if (a.FehlerGesamt() != b.FehlerGesamt())
            return fehler(QStringLiteral("Fehlerliste"));
        if (sätzeA != sätzeB)
            return fehler(QStringLiteral("Meldungen: ") + sätzeA.join(QLatin1Char('|')) + QStringLiteral(" statt ")
                          + sätzeB.join(QLatin1Char('|')));
        return true;
    }

    // Steps both engines; between the steps zwischen(schritt) may change both alike.
    void laufen(const char* verfahren, int schritte, double dt,
                const std::function<void(cBerechnung&, int)>& zwischen = {})
    {
        mDefinitionen::Iterationsverfahren = QString::fromUtf8(verfahren);
        for (int s = 1; s <= schritte; ++s) {
            if (zwischen) {
                zwischen(a, s);
                zwischen(b, s);
            }
            a.Zeitschritt(dt);
            b.Zeitschritt(dt);
            if (!vergleichen(s))
                return;
        }
    }

    int allgemeineElemente() const
    {
        const Applikation::Schrittprogramm* p = Z::Programm(a);
        if (!p)
            return -1;
        int n = 0;
        for (const auto* block : {&p->Durchgang, &p->Raten, &p->Anwenden})
            for (const Schrittbefehl& s : *block)
                n += (s.Code >= Applikation::Schrittprogramm::ALLG_FORMEL && s.Code <= Applikation::Schrittprogramm::ALLG_RATE)
                    || s.Code == Applikation::Schrittprogramm::ANW_ALLG;
        return n;
    }
};

class Modelle : public Schrittprogramm, public ::testing::WithParamInterface<const char*> {};

TEST_P(Modelle, Wurf)
{
    laden(WurfVonHand::wurfModellZeilen());
    // A value reset between the runs, as the benchmark does it.
    laufen(GetParam(), 3000, 0.01, [](cBerechnung& e, int s) {
        if (s % 1000 == 0)
            e.setXN(4, 0.0), e.setYN(5, 20.0);
    });
    EXPECT_TRUE(Z::ProgrammAktiv(a));
    EXPECT_EQ(allgemeineElemente(), 0);
    EXPECT_TRUE(sätzeA.isEmpty());
}

TEST_P(Modelle, Kette200)
{
    laden(kette(200));
    laufen(GetParam(), 300, 0.5);
    EXPECT_TRUE(Z::ProgrammAktiv(a));
    EXPECT_EQ(allgemeineElemente(), 0);
}

TEST_P(Modelle, ZweihundertWürfe)
{
    laden(würfe(200));
    ASSERT_EQ(a.AnzahlFehler(), 0) << a.FehlerGesamt().toStdString();
    laufen(GetParam(), 50, 0.01);
    EXPECT_TRUE(Z::ProgrammAktiv(a));
    EXPECT_EQ(allgemeineElemente(), 0);
}

TEST_P(Modelle, FehlerModell)
{
    laden(fehlerModell());
    laufen(GetParam(), 12, 0.01);
    EXPECT_TRUE(Z::ProgrammAktiv(a));
    // Branch and every formula that reports stay general; the parts of r and the cube do not.
    EXPECT_GT(allgemeineElemente(), 0);
    EXPECT_GT(sätzeA.size(), 50);
    EXPECT_TRUE(sätzeA.join(QLatin1Char('|')).contains(QStringLiteral("hat einen Fehler bei der Berechnung ausgelöst")));
}

// Handlers that change the model inside a step: the program is given up at once and the
// step goes on generally from the next element.
TEST_P(Modelle, HandlerÄndertModell)
{
    laden(fehlerModell());
    const short w = a.GrößenNummer(QStringLiteral("Wurzel"));
    handler = [w](cBerechnung& e, int nummer) {
        if (nummer == 1)
            e.setVektoriellN(w, cGröße::Vektor);
        if (nummer == 3)
            e.Zeitschritt(0.0);
    };
    laufen(GetParam(), 6, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Verfahren, Modelle, ::testing::Values("Euler-Cauchy", "Runge-Kutta"), Fallnamen::NachText());

// The program grows linearly: n projectiles need n times the instructions and values of one,
// plus what every program has (temporaries, the zero vector).
TEST_F(Schrittprogramm, WächstLinearMitDemModell)
{
    auto größe = [](int n) {
        LeereRäume::leeren();
        mDefinitionen::ZuordnungenAutomatisch = 0;
        for (const auto& [art, text] : würfe(n))
            zeile(QStringLiteral("M"), art, text);
        cBerechnung e;
        e.setHauptModellName(QStringLiteral("M"));
        mDefinitionen::Iterationsverfahren = QStringLiteral("Euler-Cauchy");
        e.Zeitschritt(0.0);
        const Applikation::Schrittprogramm* p = Z::Programm(e);
        EXPECT_NE(p, nullptr);
        if (!p)
            return std::array<std::size_t, 4>{};
        return std::array<std::size_t, 4>{p->Durchgang.size(), p->Raten.size() + p->Anwenden.size(), p->Werte.size(),
                                          p->Arten.size()};
    };
    const auto eins = größe(1), zwei = größe(2), fünfzig = größe(50);
    for (std::size_t k = 0; k < eins.size(); ++k) {
        const std::size_t proWurf = zwei[k] - eins[k];
        EXPECT_GT(proWurf, 0u);
        EXPECT_EQ(fünfzig[k], eins[k] + 49 * proWurf) << k;
    }
}

// One structural write between two steps per row: every one must reach the program.
TEST_F(Schrittprogramm, StrukturÄnderungenZwischenSchritten)
{
    struct Fall {
        const char* name;
        std::function<void(cBerechnung&)> ändern;
    };
    const Fall fälle[] = {
        {"Typ", [](cBerechnung& e) { e.setGrößenTypN(e.GrößenNummer("Ort"), cGröße::Parameter); }},
        {"Vektoriell", [](cBerechnung& e) { e.setVektoriellN(e.GrößenNummer("Tempo"), cGröße::Skalar); }},
        {"Variante", [](cBerechnung& e) { e.setZwischengrößenVarianteN(e.GrößenNummer("Höhe"), cGröße::VarianteTabelle); }},
        {"MinimumY", [](cBerechnung& e) { e.setMinimumYN(e.GrößenNummer("Tempo"), 15.0); }},
        {"MaximumX", [](cBerechnung& e) { e.setMaximumXN(e.GrößenNummer("Masse"), 1.0); }},
        {"Zustand", [](cBerechnung& e) { e.setÄnderungsZielgrößeN(1, e.GrößenNummer("Tempo")); }},
        {"Formel", [](cBerechnung& e) { Z::Größe(e, e.GrößenNummer("Energie"))->setEndwertNummer(1); }},
        {"Neu gelesen", [](cBerechnung& e) { e.ModellNeuEinlesen(); }},
        {"Wert", [](cBerechnung& e) { e.setZN(e.GrößenNummer("Tempo"), -3.0); }},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        LeereRäume::leeren();
        mDefinitionen::ZuordnungenAutomatisch = 0;
        for (auto* e : {&a, &b})
            e->setHauptModellName(QString());
        sätzeA.clear(), sätzeB.clear();
        laden(WurfVonHand::wurfModellZeilen());
        for (const char* verfahren : {"Euler-Cauchy", "Runge-Kutta"})
            laufen(verfahren, 5, 0.01, [&](cBerechnung& e, int s) {
                if (s == 3)
                    f.ändern(e);
            });
    }
}

} // namespace
