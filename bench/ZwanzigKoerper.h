#pragma once
// The scene of the frame benchmark: 20 bodies (ten spheres, ten cuboids, about 17,000 faces),
// one camera and two lights. Tests paint it to check that the fast paths give the same picture.
#include "scene/mObjektraum.h"
#include "scene/mZeichnungsraum.h"

#include <cmath>
#include <initializer_list>

namespace ZwanzigKoerper {

using namespace Applikation;
namespace Z = Applikation::mZeichnungsraum;
namespace O = Applikation::mObjektraum;

// The geometry is written straight into the lists: the drawing lines would stop at the
// 16-bit point count long before 17,000 faces.
inline void fläche(double rot, double grün, double blau, std::initializer_list<Raumvektor> ecken)
{
    Fläche f;
    f.FarbeRot = rot;
    f.FarbeGrün = grün;
    f.FarbeBlau = blau;
    f.Zeichenmodus = 13;
    f.KörperNummer = Z::AnzahlKörper();
    f.ErsterPunkt = static_cast<int>(Z::Punkte.size());
    for (const Raumvektor& p : ecken)
        Z::Punkte.push_back(p);
    f.LetzterPunkt = static_cast<int>(Z::Punkte.size()) - 1;
    f.AnzahlPunkte = f.LetzterPunkt - f.ErsterPunkt + 1;
    Z::Flächen.push_back(f);
    Körper& k = Z::KörperListe.back();
    if (k.ErsteFläche == 0)
        k.ErsteFläche = Z::AnzahlFlächen();
    k.LetzteFläche = Z::AnzahlFlächen();
}

// A unit sphere of 40 bands and 40 segments: 1,600 faces.
inline void kugel()
{
    constexpr int bänder = 40, segmente = 40;
    const double pi = std::acos(-1.0);
    auto punkt = [](double a, double o) {
        return Raumvektor{std::sin(a), std::cos(a) * std::cos(o), std::cos(a) * std::sin(o)};
    };
    for (int b = 0; b < bänder; ++b) {
        const double a0 = -pi / 2 + b * pi / bänder, a1 = a0 + pi / bänder;
        for (int s = 0; s < segmente; ++s) {
            const double o0 = s * 2 * pi / segmente, o1 = o0 + 2 * pi / segmente;
            fläche(200, 60 + b * 4, 40, {punkt(a0, o0), punkt(a0, o1), punkt(a1, o1), punkt(a1, o0)});
        }
    }
}

// A cuboid from (-1, -1, -1) to (1, 1, 1) whose sides are cut 4 × 4: 96 faces.
inline void quader()
{
    constexpr int n = 4;
    for (int achse = 0; achse < 3; ++achse)
        for (double seite : {-1.0, 1.0})
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    const double u0 = -1 + 2.0 * i / n, u1 = u0 + 2.0 / n;
                    const double v0 = -1 + 2.0 * j / n, v1 = v0 + 2.0 / n;
                    auto p = [&](double u, double v) {
                        return achse == 0 ? Raumvektor{seite, u, v}
                                          : achse == 1 ? Raumvektor{u, seite, v} : Raumvektor{u, v, seite};
                    };
                    fläche(60, 120, 200, {p(u0, v0), p(u1, v0), p(u1, v1), p(u0, v1)});
                }
}

inline void szeneAufbauen()
{
    O::zurücksetzen();
    Z::zurücksetzen();
    for (int i = 0; i < 20; ++i) {
        Körper k;
        k.Besitzer = i + 1;
        Z::KörperListe.push_back(k);
        if (i % 2 == 0)
            kugel();
        else
            quader();
    }
    Z::FlächenMittelpunkte();
    Z::KörperAbmessungen();
    for (int i = 1; i <= 20; ++i) {
        Körper& k = Z::KörperNr(i);
        k.Sollgröße = {4, 4, 4};
        k.Position = {-20.0 + 10.0 * ((i - 1) % 5), -12.0 + 8.0 * ((i - 1) / 5), 0};
        k.Richtung = {1, 0.2 * i, 0.1 * i};
        k.Drehwinkel = 0.3 * i;
    }
    O::ObjektAnlegen(QStringLiteral("Kamera"));
    KameraDaten& c = O::Kameras.back();
    c.PositionsModus = QStringLiteral("Absolute Position");
    c.Position = {0, 15, -60};
    c.RichtungsModus = QStringLiteral("Auf Punkt gerichtet");
    c.Richtung = {0, 0, 0};
    c.Zoom = 7;
    for (double x : {-40.0, 40.0}) {
        O::ObjektAnlegen(QStringLiteral("Lichtquelle"));
        LichtquellenDaten& l = O::Lichtquellen.back();
        l.Position = {x, 30, -50};
        l.Helligkeit = 40;
        l.FarbeRot = l.FarbeGrün = l.FarbeBlau = 255;
    }
}

} // namespace ZwanzigKoerper
