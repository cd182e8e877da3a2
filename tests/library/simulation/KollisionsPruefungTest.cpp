// The view's collision test against the plain test of every pair, written here as the view did
// it before: on random scenes with groups, stopped objects and items, over several steps, and on
// a crowd on one spot, without handlers, with handlers that note the collisions and with a
// handler that moves objects in the middle of a test, both give the same collisions in the same
// order and leave the same couplings, masses and speeds.
#include "Simulationsaufbau.h"
#include "tests/library/simulation/KollisionAllePaare.h"

#include <cmath>
#include <cstring>
#include <random>
#include <gtest/gtest.h>

namespace {

using namespace Quindel;

const QString Position = QStringLiteral("Position");
const QString Ausdehnung = QStringLiteral("Ausdehnung");
const QString Geschwindigkeit = QStringLiteral("Geschwindigkeit");
const QString Masse = QStringLiteral("Masse");

// Who watches the collisions: nobody, handlers that note them, one that also moves objects, or
// one that runs a test of its own in the middle of the test.
enum class Handler { Keine, Melden, Verschieben, Verschachteln };

struct Ansicht {
    sSimulation s;
    std::vector<QString> protokoll;
    // The test the view runs: its own, or the plain one.
    bool allePaare = false;
    bool innen = false;

    void prüfen()
    {
        if (allePaare)
            KollisionAllePaare::prüfen(s);
        else
            s.KollisionsPrüfung();
    }

    explicit Ansicht(Handler handler, bool allePaare_) : allePaare(allePaare_)
    {
        Simulationsaufbau::anordnen(s, false);
        s.setPfad(Simulationsaufbau::Ordner);
        Simulationsaufbau::modell(s, QStringLiteral("Kugel"));
        if (handler == Handler::Keine)
            return;
        const bool verschieben = handler == Handler::Verschieben;
        s.KollisionsEreignis.verbinden([this, verschieben, handler](short& a, short& b) {
            protokoll.push_back(QStringLiteral("O %1 %2").arg(a).arg(b));
            // A handler that moves the next object onto the first one.
            if (verschieben && b < s.AnzahlObjekte()) {
                cBerechnung& n = *s.Objekt(b + 1)->Berechnung;
                n.setX(Position, s.Objekt(a)->Berechnung->X(Position));
                n.setY(Position, s.Objekt(a)->Berechnung->Y(Position));
            }
            if (handler == Handler::Verschachteln && !innen) {
                innen = true;
                prüfen();
                innen = false;
            }
        });
        s.KollisionGegenstand.verbinden([this](short& o, int& typ, double& v) {
            protokoll.push_back(QStringLiteral("G %1 %2 %3").arg(o).arg(typ).arg(v));
        });
    }

    // Couplings, masses and speeds of every object, the count of collisions and the events.
    QStringList zustand() const
    {
        QStringList z{QString::number(s.AnzahlKollisionen())};
        for (int i = 1; i <= static_cast<int>(s.AnzahlObjekte()); ++i) {
            const cBerechnung& E = *s.Objekt(i)->Berechnung;
            z << QStringLiteral("%1 %2 %3 %4 %5").arg(s.Objekt(i)->Kopplungsinstanz()).arg(E.X(Masse))
                     .arg(E.X(Geschwindigkeit)).arg(E.Y(Geschwindigkeit)).arg(E.z(Geschwindigkeit));
        }
        for (const QString& p : protokoll)
            z << p;
        return z;
    }
};

// The same random scene in both views.
void szeneBauen(Ansicht& v, unsigned saat, int n)
{
    std::mt19937 zufall(saat);
    std::uniform_real_distribution<double> ort(0.0, 40.0), maß(-1.0, 6.0), tempo(-20.0, 20.0);
    for (int i = 0; i < n; ++i) {
        Simulationsaufbau::objekte(v.s, QStringLiteral("Kugel"));
        cBerechnung& E = *v.s.Objekt(i + 1)->Berechnung;
        E.setX(Position, ort(zufall));
        E.setY(Position, ort(zufall));
        E.setz(Position, ort(zufall) / 10.0);
        E.setX(Ausdehnung, zufall() % 5 == 0 ? std::round(maß(zufall)) : maß(zufall));
        E.setY(Ausdehnung, maß(zufall));
        E.setz(Ausdehnung, maß(zufall));
        E.setX(Geschwindigkeit, tempo(zufall));
        E.setY(Geschwindigkeit, tempo(zufall));
        E.setz(Geschwindigkeit, tempo(zufall) / 4.0);
        E.setX(Masse, zufall() % 7 == 0 ? 0.0 : 500.0 + ort(zufall) * 50.0);
        if (zufall() % 6 == 0)
            v.s.Objekt(i + 1)->setKopplungsinstanz(static_cast<short>(1 + zufall() % 3));
    }
    // Half the scenes have counted collisions before, so that the groups given above are old ones.
    v.innen = true; // no test of the handler's own while the scene is built
    if (saat % 2 == 1)
        for (int k = 0; k < 3; ++k)
            v.s.Kollision(static_cast<short>(n), static_cast<short>(n - 1));
    v.innen = false;
    for (int g = 0; g < 4; ++g)
        v.s.ErzeugeGegenstand(g + 1, ort(zufall), ort(zufall), 0.0, 2.0, 2.0, QStringLiteral("Rot"),
                              QStringLiteral("Blau"), zufall() % 3 == 0);
}

void schritt(Ansicht& v, unsigned saat)
{
    std::mt19937 zufall(saat);
    std::uniform_real_distribution<double> weg(-3.0, 3.0);
    for (int i = 1; i <= static_cast<int>(v.s.AnzahlObjekte()); ++i) {
        cBerechnung& E = *v.s.Objekt(i)->Berechnung;
        E.setX(Position, E.X(Position) + weg(zufall));
        E.setY(Position, E.Y(Position) + weg(zufall));
    }
}

const char* handlername(Handler h)
{
    switch (h) {
    case Handler::Keine: return "Keine";
    case Handler::Melden: return "Melden";
    case Handler::Verschieben: return "Verschieben";
    case Handler::Verschachteln: return "Verschachteln";
    }
    return "Unbekannt";
}

void PrintTo(Handler h, std::ostream* aus) { *aus << handlername(h); }

class KollisionsPruefung : public ::testing::TestWithParam<Handler> {
protected:
    void TearDown() override { mZeichnen::zurücksetzen(); }
};

TEST_P(KollisionsPruefung, SameCollisionsInTheSameOrderAsThePlainTestOfEveryPair)
{
    for (unsigned saat = 1; saat <= 12; ++saat) {
        Ansicht neu(GetParam(), false), alt(GetParam(), true);
        const int n = 10 + static_cast<int>(saat * 7 % 50);
        szeneBauen(neu, saat, n);
        szeneBauen(alt, saat, n);
        for (unsigned k = 0; k < 4; ++k) {
            neu.prüfen();
            alt.prüfen();
            ASSERT_EQ(neu.zustand(), alt.zustand()) << "Szene " << saat << ", Schritt " << k;
            schritt(neu, saat * 100 + k);
            schritt(alt, saat * 100 + k);
        }
        EXPECT_GT(neu.s.AnzahlKollisionen(), 3);
    }
}

// A crowd on one spot (two places 1,5 m apart), some of it already in groups or stopped at an
// item: every object touches every other, and the first one gathers them one by one; the items
// stand so that those on the one place reach one item, those on the other place two.
TEST_P(KollisionsPruefung, ACrowdOnOneSpotGathersAsInThePlainTest)
{
    int gekoppelt = 0;
    for (unsigned saat = 1; saat <= 6; ++saat) {
        Ansicht neu(GetParam(), false), alt(GetParam(), true);
        for (Ansicht* v : {&neu, &alt}) {
            std::mt19937 zufall(saat);
            std::uniform_real_distribution<double> tempo(-20.0, 20.0), masse(0.0, 3000.0);
            // Groups from earlier steps (numbers up to those counted so far), or a number set by
            // hand above them.
            Simulationsaufbau::objekte(v->s, QStringLiteral("Kugel"), 30);
            v->innen = true; // no test of the handler's own while the scene is built
            for (int k = 0; k < 3; ++k)
                v->s.Kollision(static_cast<short>(1), static_cast<short>(2));
            v->innen = false;
            for (int i = 1; i <= 30; ++i) {
                cBerechnung& E = *v->s.Objekt(i)->Berechnung;
                E.setX(Position, zufall() % 3 == 0 ? 6.5 : 5.0);
                E.setY(Position, 5.0);
                E.setX(Ausdehnung, 4.0);
                E.setY(Ausdehnung, 2.0);
                E.setX(Geschwindigkeit, tempo(zufall));
                E.setY(Geschwindigkeit, tempo(zufall));
                E.setz(Geschwindigkeit, tempo(zufall));
                E.setX(Masse, zufall() % 5 == 0 ? 0.0 : masse(zufall));
                const unsigned art = zufall() % 8;
                if (art < 3)
                    v->s.Objekt(i)->setKopplungsinstanz(static_cast<short>(saat == 6 ? 5 + art : 1 + art));
                else
                    v->s.Objekt(i)->setKopplungsinstanz(art == 3 ? -2 : 0);
            }
            v->s.ErzeugeGegenstand(1, 40.0, 40.0, 0.0, 2.0, 2.0, QStringLiteral("Rot"), QStringLiteral("Blau"), false);
            v->s.ErzeugeGegenstand(2, 5.0, 5.0, 0.0, 2.0, 2.0, QStringLiteral("Rot"), QStringLiteral("Blau"), saat % 2 == 0);
            v->s.ErzeugeGegenstand(3, 8.0, 5.0, 0.0, 2.0, 2.0, QStringLiteral("Rot"), QStringLiteral("Blau"), saat % 3 == 0);
        }
        ASSERT_EQ(neu.s.AnzahlKollisionen(), 3);
        for (unsigned k = 0; k < 2; ++k) {
            neu.prüfen();
            alt.prüfen();
            ASSERT_EQ(neu.zustand(), alt.zustand()) << "Szene " << saat << ", Schritt " << k;
        }
        gekoppelt += neu.s.AnzahlKollisionen() - 3;
    }
    EXPECT_GT(gekoppelt, 20);
}

INSTANTIATE_TEST_SUITE_P(Handler, KollisionsPruefung,
                         ::testing::Values(Handler::Keine, Handler::Melden, Handler::Verschieben,
                                           Handler::Verschachteln),
                         [](const auto& info) { return handlername(info.param); });

} // namespace
