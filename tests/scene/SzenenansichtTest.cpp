// One frame of the simulation view without widgets: camera placement, projection, depth
// order, light and painting on a recording surface.
#include "Szenenraeume.h"

#include "bench/Malbild.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "scene/Szenenansicht.h"

#include <array>
#include <cmath>

using namespace Applikation;
namespace Z = Applikation::mZeichnungsraum;
namespace O = Applikation::mObjektraum;

namespace {

class Ansicht : public Szenenräume {
protected:
    Plattform::AufzeichnendeZeichenfläche ziel{QSizeF(200, 100)};
    Szenenansicht v;

    void SetUp() override
    {
        Szenenräume::SetUp();
        v.Zeichenziel = &ziel;
    }

    // A body whose own coordinates (x, y, z) land at the scene position (z, y, x) + position:
    // size 1, no offset, zero direction.
    static Körper& körper(Raumvektor position = {})
    {
        Körper k;
        k.Abmessung = k.Sollgröße = {1, 1, 1};
        k.Position = position;
        k.Besitzer = Z::AnzahlKörper() + 1;
        Z::KörperListe.push_back(k);
        return Z::KörperListe.back();
    }
    static KameraDaten& kamera(Raumvektor position, Raumvektor richtung, double zoom = 1.0)
    {
        EXPECT_TRUE(O::ObjektAnlegen(QStringLiteral("Kamera")));
        KameraDaten& k = O::Kameras.back();
        k.PositionsModus = QStringLiteral("Absolute Position");
        k.Position = position;
        k.RichtungsModus = QStringLiteral("Absolute Richtung");
        k.Richtung = richtung;
        k.Zoom = zoom;
        return k;
    }
    // A square face in the scene plane z = 0 (the plane x = 0 of the body), centred on the
    // origin, side 2; its scale is kept at 1 across the flat axis.
    static void quadrat(double rot, double grün, double blau, short modus = 13)
    {
        const std::array<Raumvektor, 4> p{{{0, -1, -1}, {0, -1, 1}, {0, 1, 1}, {0, 1, -1}}};
        ASSERT_TRUE(Z::FlächeHinzufügen(rot, grün, blau, modus, 4, 1, p));
    }
    static void messen()
    {
        Z::FlächenMittelpunkte();
        Z::KörperAbmessungen();
        for (int k = 1; k <= Z::AnzahlKörper(); ++k)
            Z::KörperNr(k).Sollgröße = Z::KörperNr(k).Abmessung;
    }
    static LichtquellenDaten& licht(Raumvektor position, double helligkeit, double winkel = 0,
                                    Raumvektor richtung = {}, std::array<double, 3> farbe = {255, 255, 255})
    {
        EXPECT_TRUE(O::ObjektAnlegen(QStringLiteral("Lichtquelle")));
        LichtquellenDaten& l = O::Lichtquellen.back();
        l.Position = position;
        l.Helligkeit = helligkeit;
        l.Abstrahlwinkel = winkel;
        l.Richtung = richtung;
        l.FarbeRot = farbe[0];
        l.FarbeGrün = farbe[1];
        l.FarbeBlau = farbe[2];
        return l;
    }
    void bild(bool zeichnen = true)
    {
        v.Druckfaktor = 1.0;
        Malbild::vorbereiten(v);
        if (zeichnen) {
            ziel.leeren();
            v.Zeichnen();
        }
    }
    QList<QColor> flächenFarben() const
    {
        QList<QColor> farben;
        for (const auto& a : ziel.aufrufe(QStringLiteral("polygon")))
            farben.append(*a.füllung);
        return farben;
    }
};

void erwarte(const Raumvektor& v, double x, double y, double z)
{
    EXPECT_NEAR(v.x, x, 1e-12);
    EXPECT_NEAR(v.y, y, 1e-12);
    EXPECT_NEAR(v.z, z, 1e-12);
}

// --- Projection -------------------------------------------------------------------------------

struct Abbildung {
    Raumvektor blick;
    double zoom;
    double faktor;
    Raumvektor szene;
    int bildX, bildY;
    short vorn;
};

TEST_F(Ansicht, PunkteAufDemBild)
{
    const Abbildung fälle[] = {
        {{0, 0, 1}, 1, 1, {10, 5, 100}, 110, 45, 1},
        {{0, 0, 1}, 1, 1, {0, 0, -10}, 100, 50, 0},
        {{0, 0, 1}, 1, 2, {10, 5, 100}, 120, 40, 1},   // printing doubles the distances
        {{0, 0, 1}, 0, 1, {10, 5, 100}, 100, 50, 1},   // zoom 0: the centre
        {{1, 0, 0}, 1, 1, {10, 0, 0}, 100, 50, 1},
        {{1, 0, 0}, 1, 1, {10, 0, 5}, 50, 50, 1},      // left of the centre
        {{1, 0, 0}, 1, 1, {10, 0, -5}, 150, 50, 1},    // right of it
        {{0, 0, 1}, 1, 1, {5, 5, 0}, 100, 50, 0},      // depth 0: no division, not in front
        {{0, 0, 1}, 1, 1, {1, 0, 1e-300}, 2147483647, 50, 1}, // held at the 32-bit end
    };
    körper();
    KameraDaten& k = kamera({}, {});
    for (const Abbildung& f : fälle) {
        k.Richtung = f.blick;
        k.Zoom = f.zoom;
        v.KameraNachführen();
        v.Druckfaktor = f.faktor;
        const BildPunkt b = v.PunktProjizieren(1, {f.szene.z, f.szene.y, f.szene.x});
        EXPECT_EQ(b.BildX, f.bildX) << f.szene.x << ' ' << f.szene.z;
        EXPECT_EQ(b.BildY, f.bildY) << f.szene.x << ' ' << f.szene.z;
        EXPECT_EQ(b.VorDerKamera, f.vorn) << f.szene.x << ' ' << f.szene.z;
        erwarte({b.X, b.Y, b.Z}, f.szene.x, f.szene.y, f.szene.z);
    }
    // Halves go to the even neighbour: on a target 201 × 101 the centre 100.5, 50.5 gives
    // 100, 50, and one pixel off it 101.5, 49.5 gives 102, 50.
    Plattform::AufzeichnendeZeichenfläche ungerade(QSizeF(201, 101));
    v.Zeichenziel = &ungerade;
    k.Richtung = {0, 0, 1};
    k.Zoom = 1;
    v.Druckfaktor = 1;
    v.KameraNachführen();
    BildPunkt b = v.PunktProjizieren(1, {100, 0, 0});
    EXPECT_EQ(QPoint(b.BildX, b.BildY), QPoint(100, 50));
    b = v.PunktProjizieren(1, {100, 1, 1});
    EXPECT_EQ(QPoint(b.BildX, b.BildY), QPoint(102, 50));
}

TEST_F(Ansicht, KörperlageSpiegeltBeimKurs)
{
    // Heading (0, 0, 1): the body's x axis goes to scene +z and its z axis to scene +x. The
    // heading step is a mirror (x and z trade places), not a turn, which would send z to -x.
    Körper& b = körper({5, 6, 7});
    b.Richtung = {0, 0, 1};
    auto szene = [this](Raumvektor p) {
        const BildPunkt i = v.PunktProjizieren(1, p);
        return Raumvektor{i.X, i.Y, i.Z};
    };
    erwarte(szene({1, 0, 0}), 5, 6, 8);
    erwarte(szene({0, 0, 1}), 6, 6, 7);
    erwarte(szene({0, 1, 0}), 5, 7, 7);
    // Heading (1, 0, 0): x stays, z turns to -z.
    b.Richtung = {1, 0, 0};
    erwarte(szene({1, 0, 0}), 6, 6, 7);
    erwarte(szene({0, 0, 1}), 5, 6, 6);
    // Scale by Sollgröße / Abmessung; the reference point is scaled, the offset is not; the
    // twist turns about the body's x axis.
    b.Richtung = {1, 0, 0};
    b.Sollgröße = {2, 2, 2};
    b.Schwerpunkt = {1, 0, 0};
    b.Versatz = {0, 0, 3};
    b.Drehwinkel = std::acos(-1.0) / 2;
    erwarte(szene({1, 1, 0}), 5, 3, 5);
}

TEST_F(Ansicht, KameraNummerBleibtInDerListe)
{
    körper();
    for (int i = 0; i < 3; ++i)
        kamera({double(i), 0, 0}, {0, 0, 1});
    for (int nummer : {0, 5, -2}) {
        v.AktuelleKamera = nummer;
        v.KameraNachführen();
        EXPECT_EQ(v.AktuelleKamera, 3) << nummer;
    }
    v.AktuelleKamera = 2;
    v.KameraNachführen();
    EXPECT_EQ(v.AktuelleKamera, 2);
    erwarte(O::Kameras[1].Augpunkt, 1, 0, 0);
}

TEST_F(Ansicht, OhneKameraOderKörperBleibtAllesStehen)
{
    KameraDaten& k = kamera({1, 2, 3}, {0, 0, 1});
    v.KameraNachführen(); // no body
    EXPECT_EQ(v.AktuelleKamera, 0);
    erwarte(k.Augpunkt, 0, 0, 0);
}

struct Kamerafall {
    const char* positionsModus;
    Raumvektor position;
    const char* richtungsModus;
    Raumvektor richtung;
    short bezug;
    Raumvektor auge, blick;
};

TEST_F(Ansicht, KameraModi)
{
    Körper& b = körper({10, 0, 20});
    b.Richtung = {1, 0, 0};
    const Kamerafall fälle[] = {
        {"Absolute Position", {1, 2, 3}, "Absolute Richtung", {0, 1, 0}, 1, {1, 2, 3}, {0, 1, 0}},
        {"Wie Objektposition (absolut)", {1, 2, 3}, "Auf Objekt gerichtet", {}, 1, {11, 2, 23}, {-1, -2, -3}},
        {"Wie Objektposition (absolut)", {1, 2, 3}, "Auf Objekt gerichtet", {}, 0, {1, 2, 3}, {-1, -2, -3}},
        {"Wie Objektposition (relativ)", {1, 2, 3}, "Auf Punkt gerichtet", {1, 1, 1}, 0, {3, 2, 1}, {-2, -1, 0}},
        {"Wie Objektposition (relativ)", {-10, 2, 0}, "Wie Objektrichtung", {1, 0, 0}, 1, {0, 2, 20}, {1, 0, 0}},
        {"wie objektposition (relativ)", {-10, 2, 0}, "Absolute richtung", {1, 0, 0}, 1, {0, 2, 20}, {1, 0, 0}},
    };
    KameraDaten& k = kamera({}, {});
    for (const Kamerafall& f : fälle) {
        k.PositionsModus = QString::fromUtf8(f.positionsModus);
        k.Position = f.position;
        k.RichtungsModus = QString::fromUtf8(f.richtungsModus);
        k.Richtung = f.richtung;
        k.BezugsObjektNummer = f.bezug;
        v.KameraNachführen(); // unknown mode texts keep the values of the case before
        erwarte(k.Augpunkt, f.auge.x, f.auge.y, f.auge.z);
        erwarte(k.Blickrichtung, f.blick.x, f.blick.y, f.blick.z);
    }
    // The object turns to heading (0, 0, 1): the camera stays 10 behind and 2 above it.
    k.PositionsModus = QStringLiteral("Wie Objektposition (relativ)");
    k.RichtungsModus = QStringLiteral("Wie Objektrichtung");
    b.Richtung = {0, 0, 1};
    v.KameraNachführen();
    erwarte(k.Augpunkt, 10, 2, 10);
    erwarte(k.Blickrichtung, 0, 0, 1);
}

// --- Depth order, light, painting ---------------------------------------------------------------

struct Lichtfall {
    const char* was;
    Raumvektor lichtPosition;
    double helligkeit;
    double winkel;
    Raumvektor lichtRichtung;
    std::array<double, 3> lichtFarbe;
    std::array<double, 3> basis;
    std::array<int, 3> rgb;
};

TEST_F(Ansicht, FlächenfarbeAusLicht)
{
    const Lichtfall fälle[] = {
        {"white light from the camera's side", {0, 0, -10}, 100, 0, {}, {255, 255, 255}, {20, 10, 5}, {200, 100, 50}},
        {"held at 255", {0, 0, -10}, 100, 0, {}, {255, 255, 255}, {30, 30, 30}, {255, 255, 255}},
        {"light behind the face", {0, 0, 10}, 100, 0, {}, {255, 255, 255}, {20, 10, 5}, {0, 0, 0}},
        {"cone pointing away", {0, 0, -10}, 100, 0.1, {0, 0, -1}, {255, 255, 255}, {20, 10, 5}, {0, 0, 0}},
        {"cone pointing at it", {0, 0, -10}, 100, 0.1, {0, 0, 1}, {255, 255, 255}, {20, 10, 5}, {200, 100, 50}},
        {"no cone: direction no matter", {0, 0, -10}, 100, 0, {0, 0, -1}, {255, 255, 255}, {20, 10, 5}, {200, 100, 50}},
        {"red light counts three times", {0, 0, -10}, 100, 0, {}, {255, 0, 0}, {5, 10, 5}, {150, 0, 0}},
        {"black light adds nothing", {0, 0, -10}, 100, 0, {}, {0, 0, 0}, {20, 10, 5}, {0, 0, 0}},
        {"unlit base", {0, 0, 10}, 100, 0, {}, {255, 255, 255}, {-200, 0, -7}, {200, 0, 7}},
        {"negative light held at 0", {0, 0, -10}, -100, 0, {}, {255, 255, 255}, {20, 10, 5}, {0, 0, 0}},
        {"light on the centre adds nothing", {0, 0, 0}, 100, 0, {}, {255, 255, 255}, {20, 10, 5}, {0, 0, 0}},
    };
    for (const Lichtfall& f : fälle) {
        räumeLeeren();
        körper();
        quadrat(f.basis[0], f.basis[1], f.basis[2]);
        messen();
        kamera({0, 0, -10}, {0, 0, 1});
        licht(f.lichtPosition, f.helligkeit, f.winkel, f.lichtRichtung, f.lichtFarbe);
        bild();
        ASSERT_EQ(flächenFarben().size(), 1) << f.was;
        EXPECT_EQ(flächenFarben()[0], QColor(f.rgb[0], f.rgb[1], f.rgb[2])) << f.was;
    }
}

TEST_F(Ansicht, ReihenfolgeVonFernNachNah)
{
    körper();
    quadrat(1, 0, 0);  // face 1 at z = 0
    quadrat(2, 0, 0);  // face 2, the same place
    körper({0, 0, 5}); // face 3 farther away
    quadrat(3, 0, 0);
    messen();
    kamera({0, 0, -10}, {0, 0, 1});
    bild(false);
    EXPECT_EQ(v.Reihenfolge(), (std::vector<int>{3, 1, 2}));
    EXPECT_DOUBLE_EQ(Z::FlächeNr(3).Abstand, 15);
}

TEST_F(Ansicht, ZeichnenMalt)
{
    körper();
    quadrat(-10, -20, -30);
    quadrat(-40, -50, -60, 5);
    körper({0, 0, -10}); // its corners lie in the camera's plane: left out whole
    quadrat(-1, -1, -1);
    messen();
    kamera({0, 0, -10}, {0, 0, 1});
    bild();
    const auto polygone = ziel.aufrufe(QStringLiteral("polygon"));
    ASSERT_EQ(polygone.size(), 2);
    EXPECT_EQ(*polygone[0].füllung, QColor(10, 20, 30));
    EXPECT_EQ(polygone[0].stift, QColor(10, 20, 30));
    EXPECT_EQ(polygone[0].raster, Plattform::Zeichenfläche::Rastermodus::Kopieren);
    EXPECT_EQ(polygone[1].raster, Plattform::Zeichenfläche::Rastermodus::MaskeStiftNicht);
    // Side 2 at distance 10 spans 20 pixels about the centre (100, 50).
    EXPECT_EQ(polygone[0].punkte, (QList<QPointF>{{90, 60}, {110, 60}, {110, 40}, {90, 40}}));
    EXPECT_EQ(ziel.aufrufe().front().art, QStringLiteral("löschen"));
    const auto rahmen = ziel.aufrufe().back();
    EXPECT_EQ(rahmen.art, QStringLiteral("rechteck"));
    EXPECT_EQ(rahmen.punkte, (QList<QPointF>{{0, 0}, {199, 99}}));
    EXPECT_FALSE(rahmen.füllung);
}

TEST_F(Ansicht, OhneKameraNurDerRahmen)
{
    körper();
    quadrat(-10, -20, -30);
    messen();
    bild();
    ASSERT_EQ(ziel.aufrufe().size(), 2);
    EXPECT_EQ(ziel.aufrufe()[0].art, QStringLiteral("löschen"));
    EXPECT_EQ(ziel.aufrufe()[1].art, QStringLiteral("rechteck"));
}

TEST_F(Ansicht, FlächeAufEinerLinieBleibtDunkel)
{
    körper();
    const std::array<Raumvektor, 3> p{{{0, 0, 0}, {0, 1, 1}, {0, 2, 2}}};
    ASSERT_TRUE(Z::FlächeHinzufügen(20, 10, 5, 13, 3, 1, p));
    messen();
    kamera({0, 0, -10}, {0, 0, 1});
    licht({0, 0, -10}, 100);
    bild(false);
    erwarte(v.FlächenNormale(1), 0, 0, 0);
    EXPECT_EQ(Z::FlächeNr(1).LichtRot, 0.0);
}

} // namespace
