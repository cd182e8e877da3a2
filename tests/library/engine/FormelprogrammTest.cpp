// The library's compiled formulas against its general evaluator: two engines read the same
// model file, one kept on the general path, and are stepped side by side. After every step
// every value, stage copies 1 and 2 of every quantity, copies 1 to 5 and kinds of every rate,
// the error list, the error counts and the sequence of reports must be identical, bit for bit.
#include "Modellordner.h"

#include "bench/WurfBibliothek.h"
#include "library/engine/cGroesse.h"
#include "tests/engine/Schrittvergleich.h"

#include <functional>

using Quindel::cBerechnung;
using Quindel::cGröße;

namespace {


// Negative square root, overflow, vector plus scalar, a negative base with a broken exponent,
// results of the wrong kind, a state that overflows, a vector rate on a scalar state, a state
// held non-negative; beside them a branch, a reference, the parts of a vector, both angle
// conversions and a cross product of a vector and a scalar.
QStringList fehlerModell()
{
    return {
        "[A]",
        "Parameter Negativ ; p ; ; 1 ; Skalar ; -4 ; ; ; 0 ; 0",
        "Parameter Riesig ; gr ; ; 1 ; Skalar ; 1E+200 ; ; ; 0 ; 0",
        "Parameter Schwere ; g ; ; 1 ; Vektor ; 0 ; 1 ; -9,81 ; 0 ; 0",
        "Zustand Wachstum ; s ; ; 1 ; Skalar ; 10 ; ; ; 0 ; 0",
        "Zustand Ort ; r ; ; 1 ; Vektor ; 3 ; 4 ; 0 ; 0 ; 0",
        "Zustand Vorrat ; vr ; ; 1 ; Vektor ; 1 ; 2 ; 3 ; 0 ; 0 ; positiv",
        "Zwischengröße Wurzel ; w ; Formel ; Wurzel(p) ; ; ; ; 1 ; Skalar ; 0 ; 0",
        "Zwischengröße Produkt ; u ; Formel ; gr*gr ; ; ; ; 1 ; Skalar ; 0 ; 0",
        "Zwischengröße Mischung ; mx ; Formel ; g+p ; ; ; ; 1 ; Vektor ; 0 ; 0",
        "Zwischengröße Rest ; q ; Formel ; -p^0,5 + 1/0 ; ; ; ; 1 ; Skalar ; 0 ; 0",
        "Zwischengröße Falsch ; fv ; Formel ; 5 ; ; ; ; 1 ; Vektor ; 0 ; 0",
        "Zwischengröße Teile ; tt ; Formel ; r.w*r.b + r.s ; ; ; ; 1 ; Vektor ; 0 ; 0",
        "Zwischengröße Würfel ; ws ; Formel ; s*s*s ; ; ; ; 1 ; Skalar ; 0 ; 0",
        "Zwischengröße Winkel ; wi ; Formel ; Richtung(p) - Höhenwinkel(p) + g X p ; ; ; ; 1 ; Vektor ; 0 ; 0",
        "Zwischengröße Gespiegelt ; gs ; Formel ; Ref ; ; ; ; 1 ; Vektor ; 0 ; 0",
        "Referenz Ref ; rf ; A ; Ort",
        "Verzweigung Wahl ; wa ; ; 1 ; Skalar ; s ; > ; 100 ; s ; p ; 0 ; 0",
        "Änderung Zuwachs ; ds ; s ; s*s*s",
        "Änderung Bewegung ; dr ; r ; g*s",
        "Änderung Quer ; dq ; s ; g",
        "Änderung Schwund ; dv ; vr ; -50",
        "Zuordnung p ; w",
        "Zuordnung gr ; u",
        "Zuordnung g ; mx",
        "Zuordnung p ; mx",
        "Zuordnung p ; q",
        "Zuordnung r ; tt",
        "Zuordnung s ; ws",
        "Zuordnung p ; wi",
        "Zuordnung g ; wi",
        "Zuordnung s ; wa",
        "Zuordnung s ; ds",
        "Zuordnung g ; dr",
        "Zuordnung s ; dr",
        "Zuordnung g ; dq",
    };
}

class Formelprogramm : public Modellordner {
protected:
    std::unique_ptr<Engine> a; // compiled formulas
    std::unique_ptr<Engine> b; // general evaluator
    // Runs in both engines' handlers at every report: (engine, number of the report).
    std::function<void(cBerechnung&, int)> handler;

    void laden(const QStringList& zeilen, const QString& haupt, short verfahren)
    {
        a = Modellordner::laden(zeilen, haupt);
        b = Modellordner::laden(zeilen, haupt);
        b->b.setNurAllgemein(true);
        for (Engine* e : {a.get(), b.get()}) {
            e->b.setIterationsVerfahren(verfahren);
            e->ereignisse.clear();
            e->b.FehlerEreignis.verbinden([this, e](short&, QString&) {
                if (handler)
                    handler(e->b, static_cast<int>(e->ereignisse.size()));
            });
        }
        ASSERT_EQ(a->b.FehlerGesamt(), b->b.FehlerGesamt());
    }

    // Compares everything a step leaves; false (with one failure) at the first difference.
    bool vergleichen(int schritt)
    {
        auto fehler = [&](const QString& was) {
            ADD_FAILURE() << "Schritt " << schritt << ": " << was.toStdString();
            return false;
        };
        const cBerechnung& x = a->b;
        const cBerechnung& y = b->b;
        if (x.AnzahlGrößen() != y.AnzahlGrößen() || x.AnzahlÄnderungen() != y.AnzahlÄnderungen())
            return fehler(QStringLiteral("Anzahl der Elemente"));
        for (int k = 1; k <= x.AnzahlGrößen(); ++k) {
            const cGröße& ga = *x.größeNr(k);
            const cGröße& gb = *y.größeNr(k);
            const double wa[] = {ga.X, ga.Y, ga.z, ga.KopieX(1), ga.KopieY(1), ga.KopieZ(1), ga.KopieX(2), ga.KopieY(2), ga.KopieZ(2)};
            const double wb[] = {gb.X, gb.Y, gb.z, gb.KopieX(1), gb.KopieY(1), gb.KopieZ(1), gb.KopieX(2), gb.KopieY(2), gb.KopieZ(2)};
            if (const QString was = Schrittvergleich::andererWert(k, ga, gb, wa, wb); !was.isEmpty())
                return fehler(was);
        }
        for (int j = 1; j <= x.AnzahlÄnderungen(); ++j) {
            const Quindel::cÄnderung& ra = *x.änderungNr(j);
            const Quindel::cÄnderung& rb = *y.änderungNr(j);
            if (const QString was = Schrittvergleich::andereRate(j, ra, rb); !was.isEmpty())
                return fehler(was);
        }
        if (x.FehlerGesamt() != y.FehlerGesamt())
            return fehler(QStringLiteral("Fehlerliste"));
        if (a->ereignisse != b->ereignisse)
            return fehler(QStringLiteral("Meldungen"));
        return true;
    }

    // Steps both engines; between the steps zwischen(schritt) may change both alike.
    void laufen(int schritte, double dt, const std::function<void(cBerechnung&, int)>& zwischen = {})
    {
        for (int s = 1; s <= schritte; ++s) {
            if (zwischen) {
                zwischen(a->b, s);
                zwischen(b->b, s);
            }
            a->b.Zeitschritt(dt);
            b->b.Zeitschritt(dt);
            if (!vergleichen(s))
                return;
        }
    }
};

class Verfahren : public Formelprogramm, public ::testing::WithParamInterface<short> {};

TEST_P(Verfahren, Wurf)
{
    laden(WurfBibliothek::wurfModell(), "Wurf", GetParam());
    ASSERT_EQ(a->b.AnzahlFehler(), 0) << a->b.FehlerGesamt().toStdString();
    // The benchmark's value reset between the runs.
    const short r = a->b.GrößenNummer("Ort"), v = a->b.GrößenNummer("Tempo");
    laufen(3000, 0.01, [&](cBerechnung& e, int s) {
        if (s % 1000 == 0) {
            e.setXN(r, 0.0), e.setYN(r, 0.0), e.setZN(r, 0.0);
            e.setXN(v, 10.0), e.setYN(v, 20.0), e.setZN(v, 5.0);
        }
    });
    // Every formula of the projectile runs compiled: five quantities and two rates.
    EXPECT_EQ(a->b.AnzahlKompilierteFormeln(), 7);
    EXPECT_EQ(b->b.AnzahlKompilierteFormeln(), 0);
}

TEST_P(Verfahren, Kette200)
{
    laden(WurfBibliothek::kettenModell(200), "Kette", GetParam());
    laufen(300, 0.5);
    EXPECT_EQ(a->b.AnzahlKompilierteFormeln(), 201);
}

TEST_P(Verfahren, FehlerModell)
{
    laden(fehlerModell(), "A", GetParam());
    laufen(12, 0.01);
    EXPECT_GT(a->b.AnzahlKompilierteFormeln(), 5);
    EXPECT_GT(a->ereignisse.size(), 40u);
    const QString alle = a->b.FehlerGesamt();
    for (const char* text : {"hat einen Fehler bei der Berechnung ausgelöst", "enthält eine Addition von Vektoren und Skalaren",
                             "ergibt aber ein Skalar", "ergibt aber einen Vektor"})
        EXPECT_TRUE(alle.contains(QString::fromUtf8(text))) << text;
}

// Neighbouring compiled formulas run as one stretch: a scalar that fails while the source is
// small, between formulas that do not, with a vector after it, and one that fails in the
// stretch's last formula; later the failures stop.
TEST_P(Verfahren, FehlerImAbschnitt)
{
    laden({"[K]", "Zustand Quelle ; s ; ; 1 ; Skalar ; 0 ; ; ; 0 ; 0", "Änderung Zufluss ; ds ; s ; 1 ; 0 ; 0",
           "Parameter Richtung ; g ; ; 1 ; Vektor ; 1 ; 2 ; 3 ; 0 ; 0",
           "Zwischengröße Vorn ; a ; Formel ; s+1 ; ; ; ; 1 ; Skalar ; 0 ; 0",
           "Zwischengröße Mitte ; b ; Formel ; Wurzel(s-2) ; ; ; ; 1 ; Skalar ; 0 ; 0",
           "Zwischengröße Pfeil ; c ; Formel ; g*s ; ; ; ; 1 ; Vektor ; 0 ; 0",
           "Zwischengröße Hinten ; d ; Formel ; Wurzel(4-s) ; ; ; ; 1 ; Skalar ; 0 ; 0", "Zuordnung s ; a",
           "Zuordnung s ; b", "Zuordnung g ; c", "Zuordnung s ; c", "Zuordnung s ; d"},
          "K", GetParam());
    ASSERT_EQ(a->b.AnzahlFehler(), 0) << a->b.FehlerGesamt().toStdString();
    laufen(12, 0.5);
    EXPECT_EQ(a->b.AnzahlKompilierteFormeln(), 5);
    EXPECT_GT(a->ereignisse.size(), 3u);
}

// A handler that makes a parameter and a formula quantity vectors at the first report and writes
// a value at the third: the compiled formulas notice the kinds at their next read.
TEST_P(Verfahren, HandlerÄndertArtUndWert)
{
    QStringList modell = fehlerModell();
    modell << "Änderung Spur ; sp ; vr ; p";
    laden(modell, "A", GetParam());
    handler = [](cBerechnung& e, int nummer) {
        if (nummer == 1) {
            const short p = e.GrößenNummer("Negativ");
            e.setVektoriellN(p, cGröße::Vektor);
            e.setYN(p, 7.0);
            e.setVektoriellN(e.GrößenNummer("Würfel"), cGröße::Vektor);
        }
        if (nummer == 3)
            e.setXN(e.GrößenNummer("Ort"), 2.5);
    };
    laufen(6, 0.01);
}

INSTANTIATE_TEST_SUITE_P(EulerUndRungeKutta, Verfahren, ::testing::Values(short(0), short(1)),
                         [](const auto& info) { return info.param == 0 ? "EulerCauchy" : "RungeKutta"; });

// One change between two steps per row: each must reach the compiled formulas.
TEST_F(Formelprogramm, ÄnderungenZwischenSchritten)
{
    struct Fall {
        const char* name;
        std::function<void(cBerechnung&)> ändern;
    };
    const Fall fälle[] = {
        {"Vektoriell", [](cBerechnung& e) { e.setVektoriellN(e.GrößenNummer("Tempo"), cGröße::Skalar); }},
        {"Typ", [](cBerechnung& e) { e.setGrößenTypN(e.GrößenNummer("Ort"), cGröße::Parameter); }},
        {"Formel",
         [](cBerechnung& e) {
             e.setFormeln(e.GrößenNummer("Energie"), "m*v");
             e.FormelnEinlesen();
         }},
        {"Wert", [](cBerechnung& e) { e.setZN(e.GrößenNummer("Tempo"), -3.0); }},
        {"Neu gelesen", [](cBerechnung& e) { e.ModellNeuEinlesen(); }},
        {"Neues Element", [](cBerechnung& e) { e.NeuesElement("Parameter"); }},
    };
    for (const Fall& f : fälle)
        for (const short verfahren : {short(0), short(1)}) {
            SCOPED_TRACE(f.name);
            laden(WurfBibliothek::wurfModell(), "Wurf", verfahren);
            laufen(5, 0.01, [&](cBerechnung& e, int s) {
                if (s == 3)
                    f.ändern(e);
            });
        }
}

// A step checks the quantities' kinds only when the model's structure has changed since the
// last check: a change of kind by any way it can be made must still reach the compiled
// formulas (the speed becomes a scalar at step 3, and by the last two ways a vector again at 5).
TEST_F(Formelprogramm, ArtwechselAufJedemWeg)
{
    auto feld = [](cBerechnung& e, int art) { e.größeNr(e.GrößenNummer("Tempo"))->Vektoriell = art; };
    struct Fall {
        const char* name;
        std::function<void(cBerechnung&, int)> ändern;
    };
    const Fall fälle[] = {
        {"Eigenschaft über die Nummer", [](cBerechnung& e, int art) { e.setVektoriellN(e.GrößenNummer("Tempo"), art); }},
        {"Eigenschaft über den Namen", [](cBerechnung& e, int art) { e.setVektoriell("Tempo", art); }},
        {"Feld der Größe", feld},
        {"Modell neu gelesen",
         [this](cBerechnung& e, int art) {
             QStringList modell = WurfBibliothek::wurfModell();
             if (art == cGröße::Skalar)
                 modell.replaceInStrings("Tempo ; v ; m/s ; 1 ; Vektor", "Tempo ; v ; m/s ; 1 ; Skalar");
             dateiSchreiben("m.mod", modell);
             e.ModellNeuEinlesen();
         }},
    };
    for (const Fall& f : fälle)
        for (const short verfahren : {short(0), short(1)}) {
            SCOPED_TRACE(f.name);
            laden(WurfBibliothek::wurfModell(), "Wurf", verfahren);
            laufen(7, 0.01, [&](cBerechnung& e, int s) {
                if (s == 3)
                    f.ändern(e, cGröße::Skalar);
                if (s == 5 && (&f == &fälle[2] || &f == &fälle[3]))
                    f.ändern(e, cGröße::Vektor);
            });
        }
    // Within a step: at the first report a handler removes its cause and writes the field.
    QStringList modell = WurfBibliothek::wurfModell();
    modell << "Parameter Negativ ; p ; ; 1 ; Skalar ; -4 ; ; ; 0 ; 0"
           << "Zwischengröße Wurzel ; w ; Formel ; Wurzel(p) ; ; ; ; 1 ; Skalar ; 0 ; 0" << "Zuordnung p ; w";
    for (const short verfahren : {short(0), short(1)}) {
        SCOPED_TRACE("Meldung");
        laden(modell, "Wurf", verfahren);
        handler = [](cBerechnung& e, int nummer) {
            if (nummer == 1) {
                e.setXN(e.GrößenNummer("Negativ"), 4.0);
                e.größeNr(e.GrößenNummer("Schnelligkeit"))->Vektoriell = cGröße::Vektor;
            }
        };
        laufen(4, 0.01);
        handler = {};
    }
}

// The engine keeps the values of its quantities in one store, laid out again when the model
// grows: no value is lost on the way, and a new quantity starts from its own.
TEST_F(Formelprogramm, WerteÜberstehenNeueAnordnung)
{
    laden(WurfBibliothek::wurfModell(), "Wurf", 1);
    cBerechnung& e = a->b;
    e.Zeitschritt(0.01);
    const short m = e.GrößenNummer("Masse"), g = e.GrößenNummer("Schwere");
    e.setXN(m, 3.5);
    e.setYN(g, -1.5);
    const short neu = e.NeuesElement("Parameter");
    ASSERT_GT(neu, 0);
    e.setXN(neu, 8.0);
    e.Zeitschritt(0.01);
    EXPECT_EQ(e.XN(m), 3.5);
    EXPECT_EQ(e.YN(g), -1.5);
    EXPECT_EQ(e.XN(neu), 8.0);
    e.setXN(neu, 9.0);
    e.Zeitschritt(0.01);
    EXPECT_EQ(e.XN(neu), 9.0);
}

} // namespace
