// The view's collision test against the plain test of every pair, written here as the view did
// it before: on random scenes with groups, stopped objects and items, over several steps, and
// with a handler that moves objects in the middle of a test, both give the same collisions in
// the same order and leave the same couplings, masses and speeds.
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

struct Ansicht {
    sSimulation s;
    std::vector<QString> protokoll;

    explicit Ansicht(bool verschieben)
    {
        Simulationsaufbau::anordnen(s, false);
        s.setPfad(Simulationsaufbau::Ordner);
        Simulationsaufbau::modell(s, QStringLiteral("Kugel"));
        s.KollisionsEreignis.verbinden([this, verschieben](short& a, short& b) {
            protokoll.push_back(QStringLiteral("O %1 %2").arg(a).arg(b));
            // A handler that moves the next object onto the first one.
            if (verschieben && b < s.AnzahlObjekte()) {
                cBerechnung& n = *s.Objekt(b + 1)->Berechnung;
                n.setX(Position, s.Objekt(a)->Berechnung->X(Position));
                n.setY(Position, s.Objekt(a)->Berechnung->Y(Position));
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
            z << QStringLiteral("%1 %2 %3 %4").arg(s.Objekt(i)->Kopplungsinstanz()).arg(E.X(Masse))
                     .arg(E.X(Geschwindigkeit)).arg(E.Y(Geschwindigkeit));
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
        E.setX(Masse, zufall() % 7 == 0 ? 0.0 : 500.0 + ort(zufall) * 50.0);
        if (zufall() % 6 == 0)
            v.s.Objekt(i + 1)->setKopplungsinstanz(static_cast<short>(1 + zufall() % 3));
    }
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

class KollisionsPruefung : public ::testing::TestWithParam<bool> {
protected:
    void TearDown() override { mZeichnen::zurücksetzen(); }
};

TEST_P(KollisionsPruefung, SameCollisionsInTheSameOrderAsThePlainTestOfEveryPair)
{
    const bool verschieben = GetParam();
    for (unsigned saat = 1; saat <= 12; ++saat) {
        Ansicht neu(verschieben), alt(verschieben);
        const int n = 10 + static_cast<int>(saat * 7 % 50);
        szeneBauen(neu, saat, n);
        szeneBauen(alt, saat, n);
        for (unsigned k = 0; k < 4; ++k) {
            neu.s.KollisionsPrüfung();
            KollisionAllePaare::prüfen(alt.s);
            ASSERT_EQ(neu.zustand(), alt.zustand()) << "Szene " << saat << ", Schritt " << k;
            schritt(neu, saat * 100 + k);
            schritt(alt, saat * 100 + k);
        }
        EXPECT_GT(neu.protokoll.size(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(MitUndOhneVerschieben, KollisionsPruefung, ::testing::Bool());

} // namespace
