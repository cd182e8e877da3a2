// The whole frame of the 20-body benchmark scene painted into a picture: the straight path for
// solid faces must give, pixel for pixel, the picture of the usual path (pen, fill, mode and
// polygon set on the surface for every face), and leave the surface in the same state.
#include "Szenenraeume.h"

#include "bench/Malbild.h"
#include "bench/ZwanzigKoerper.h"
#include "engine/mBerechnung.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "platform/BildZeichenflaeche.h"
#include "scene/Szenenansicht.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace Applikation;
using Plattform::Zeichenfläche;
namespace Z = Applikation::mZeichnungsraum;

namespace {

// Hands every call on through the public calls of a picture surface. It is no picture surface
// itself, so the view paints every face the usual way.
class Weiterreichend final : public Zeichenfläche {
public:
    explicit Weiterreichend(Plattform::BildZeichenfläche& ziel) : ziel_(ziel) {}
    QSizeF größePixel() const override { return ziel_.größePixel(); }

protected:
    void zustand()
    {
        ziel_.setMaßstab(Maßstab::Pixel);
        ziel_.setStift(stiftFarbe(), stiftBreite());
        if (füllung())
            ziel_.setFüllung(*füllung());
        else
            ziel_.keineFüllung();
        ziel_.setRastermodus(rastermodus());
    }
    void pixelLöschen(const QColor& h) override
    {
        zustand();
        ziel_.löschen(h);
    }
    void pixelPolygon(std::span<const QPointF> p) override
    {
        zustand();
        ziel_.polygon(p);
    }
    void pixelRechteck(const QRectF& r, double, double) override
    {
        zustand();
        ziel_.rechteck(r);
    }
    void pixelLinie(QPointF, QPointF) override { ADD_FAILURE(); }
    void pixelPolylinie(std::span<const QPointF>) override { ADD_FAILURE(); }
    void pixelEllipse(const QRectF&) override { ADD_FAILURE(); }
    void pixelBogen(const QRectF&, double, double, bool) override { ADD_FAILURE(); }
    void pixelText(QPointF, const QString&, double) override { ADD_FAILURE(); }
    QSizeF textGrößePixel(const QString&) const override { return {}; }

private:
    Plattform::BildZeichenfläche& ziel_;
};

// The straight path for convex solid faces as it was before the edge walk, kept here unchanged
// (row by row, every edge on every row) as the yardstick for the faster one. Other faces take the
// platform's general fill, which the edge walk left as it was.
namespace alt {

constexpr std::size_t HöchstEcken = 64;

// True for a convex polygon that does not cross itself: every turn goes the same way, and the
// edges go down and up once each round.
bool konvex(std::span<const QPointF> p)
{
    const std::size_t n = p.size();
    int drehung = 0, wechsel = 0, letzteRichtung = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = i + 1 < n ? i + 1 : 0;
        const QPointF& a = p[i];
        const QPointF& b = p[j];
        const QPointF& c = p[j + 1 < n ? j + 1 : 0];
        const double kreuz = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
        const int d = kreuz > 0 ? 1 : (kreuz < 0 ? -1 : 0);
        if (d != 0) {
            if (drehung != 0 && d != drehung)
                return false;
            drehung = d;
        }
        const int richtung = b.y() > a.y() ? 1 : (b.y() < a.y() ? -1 : 0);
        if (richtung != 0) {
            if (letzteRichtung != 0 && richtung != letzteRichtung)
                ++wechsel;
            letzteRichtung = richtung;
        }
    }
    // The change from the last edge back to the first one counts too.
    for (std::size_t i = 0; i < n; ++i) {
        const double folgend = p[i + 1 < n ? i + 1 : 0].y();
        const int richtung = folgend > p[i].y() ? 1 : (folgend < p[i].y() ? -1 : 0);
        if (richtung != 0) {
            if (richtung != letzteRichtung)
                ++wechsel;
            break;
        }
    }
    return wechsel <= 2;
}

// A convex polygon with its one-pixel outline in one pass: on every row, every pixel from the
// leftmost to the rightmost point of the polygon within the row's band is set.
void konvexFüllen(quint32* pixel, qsizetype zeile, int breite, int höhe, std::span<const QPointF> p, quint32 farbe)
{
    struct Kante {
        double oben, unten; // its y range
        double ax, ay, steigung;
        bool waagrecht;
    };
    std::array<Kante, HöchstEcken> kanten;
    const std::size_t n = p.size();
    double yMin = p[0].y(), yMax = p[0].y();
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF& a = p[i];
        const QPointF& b = p[i + 1 < n ? i + 1 : 0];
        const bool waagrecht = a.y() == b.y();
        kanten[i] = {std::min(a.y(), b.y()), std::max(a.y(), b.y()), a.x(), a.y(),
                     waagrecht ? b.x() : (b.x() - a.x()) / (b.y() - a.y()), waagrecht};
        yMin = std::min(yMin, a.y());
        yMax = std::max(yMax, a.y());
    }
    const auto runden = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    const int r0 = std::max(0, runden(std::max(yMin, -1.0)));
    const int r1 = std::min(höhe - 1, runden(std::min(yMax, double(höhe))));
    for (int r = r0; r <= r1; ++r) {
        const double oben = r - 0.5, unten = r + 0.5;
        double links = 1e300, rechts = -1e300;
        for (std::size_t i = 0; i < n; ++i) {
            const Kante& k = kanten[i];
            if (k.unten < oben || k.oben > unten)
                continue;
            if (k.waagrecht) {
                links = std::min({links, k.ax, k.steigung});
                rechts = std::max({rechts, k.ax, k.steigung});
                continue;
            }
            const double x1 = k.ax + (std::max(k.oben, oben) - k.ay) * k.steigung;
            const double x2 = k.ax + (std::min(k.unten, unten) - k.ay) * k.steigung;
            links = std::min({links, x1, x2});
            rechts = std::max({rechts, x1, x2});
        }
        if (links > rechts)
            continue;
        const int x0 = std::max(0, runden(std::max(links, -1.0)));
        const int x1 = std::min(breite - 1, runden(std::min(rechts, double(breite))));
        quint32* reihe = reinterpret_cast<quint32*>(reinterpret_cast<uchar*>(pixel) + r * zeile);
        for (int x = x0; x <= x1; ++x)
            reihe[x] = farbe;
    }
}

// The whole straight path for one face, as it was.
void direktMalen(QImage& bild, std::span<const QPointF> punkte, quint32 farbe)
{
    auto* pixel = reinterpret_cast<quint32*>(bild.bits());
    const qsizetype zeile = bild.bytesPerLine();
    if (konvex(punkte))
        konvexFüllen(pixel, zeile, bild.width(), bild.height(), punkte, farbe);
    else
        Plattform::polygonPixelMalen(pixel, zeile, bild.width(), bild.height(), punkte, farbe);
}

} // namespace alt

using Malbild::leeresBild;

class Szenenbild : public Szenenräume {};

TEST_F(Szenenbild, GeraderWegMaltDasselbeBildWieDerUeblicheWeg)
{
    ZwanzigKoerper::szeneAufbauen();
    QImage gerade = leeresBild(), üblich = leeresBild();
    Plattform::BildZeichenfläche geradeFläche(gerade), üblicheFläche(üblich);
    Weiterreichend weiter(üblicheFläche);
    Szenenansicht v;
    for (Zeichenfläche* ziel : {static_cast<Zeichenfläche*>(&geradeFläche), static_cast<Zeichenfläche*>(&weiter)}) {
        v.Zeichenziel = ziel;
        Malbild::vorbereiten(v);
        v.Zeichnen();
    }
    ASSERT_GT(Z::AnzahlFlächen(), 16000);
    long anders = 0, gemalt = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            anders += gerade.pixel(x, y) != üblich.pixel(x, y);
            gemalt += gerade.pixel(x, y) != qRgb(255, 255, 255);
        }
    EXPECT_EQ(anders, 0);
    EXPECT_GT(gemalt, 20000); // the bodies are in the picture
    // The state the frame leaves: the last face's draw mode, the frame's pen, no fill.
    EXPECT_EQ(geradeFläche.stiftFarbe(), weiter.stiftFarbe());
    EXPECT_EQ(geradeFläche.rastermodus(), weiter.rastermodus());
    EXPECT_EQ(geradeFläche.füllung().has_value(), weiter.füllung().has_value());
}

// The whole frame against the faces painted one by one by the old straight path, in painting
// order and in their colours: the same pixels inside the frame line.
TEST_F(Szenenbild, BildGleichDemBildDerAltenFuellung)
{
    ZwanzigKoerper::szeneAufbauen();
    QImage neu = leeresBild(), vorher = leeresBild();
    Plattform::BildZeichenfläche fläche(neu);
    Szenenansicht v;
    v.Zeichenziel = &fläche;
    Malbild::vorbereiten(v);
    v.Zeichnen();
    vorher.fill(v.Hintergrund);
    for (int j : v.Reihenfolge()) {
        const Fläche& f = Z::Flächen[static_cast<std::size_t>(j)];
        const std::span<const QPointF> ecken(v.Polygonpunkte().data() + f.ErsterPunkt,
                                             static_cast<std::size_t>(f.AnzahlPunkte));
        alt::direktMalen(vorher, ecken, Szenenansicht::Flächenfarbe(f).rgb());
    }
    long anders = 0;
    for (int y = 1; y < 599; ++y)
        for (int x = 1; x < 799; ++x)
            anders += neu.pixel(x, y) != vorher.pixel(x, y);
    EXPECT_EQ(anders, 0);
}

// Bit for bit, as the doubles are stored.
bool gleich(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
Raumvektor lage(const BildPunkt& b) { return {b.X, b.Y, b.Z}; }
bool gleich(const BildPunkt& a, const BildPunkt& b)
{
    return gleich(a.X, b.X) && gleich(a.Y, b.Y) && gleich(a.Z, b.Z) && a.BildX == b.BildX && a.BildY == b.BildY
           && a.VorDerKamera == b.VorDerKamera;
}

// How many of the corners of face fl the frame projected otherwise than the one-point
// projection does (scene position and pixel position, bit for bit); allesVorn: whether the
// one-point projection puts them all in front of the camera.
long eckenAnders(const Szenenansicht& v, const Fläche& fl, bool& allesVorn)
{
    long falsch = 0;
    allesVorn = true;
    for (int i = fl.ErsterPunkt; i <= fl.LetzterPunkt; ++i) {
        const BildPunkt b = v.PunktProjizieren(fl.KörperNummer, Z::Punkte[static_cast<std::size_t>(i)]);
        const Raumvektor& l = v.Lagen()[static_cast<std::size_t>(i)];
        const QPointF& q = v.Polygonpunkte()[static_cast<std::size_t>(i)];
        falsch += !gleich(l.x, b.X) || !gleich(l.y, b.Y) || !gleich(l.z, b.Z);
        falsch += !gleich(q.x(), double(b.BildX)) || !gleich(q.y(), double(b.BildY));
        allesVorn = allesVorn && b.VorDerKamera == 1;
    }
    return falsch;
}

// A body 21 after the 20 bodies, with its own coordinates landing at (z, y, x) in the scene:
// faces of three and five corners (an odd corner left over), corners on the camera's plane,
// behind it, far beyond the 32-bit pixel range and no number at all.
void randKörper()
{
    Körper k;
    k.Besitzer = 21;
    Z::KörperListe.push_back(k);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ZwanzigKoerper::fläche(10, 20, 30, {{0, 1, 1}, {5, 2, 1}, {5, 1, 2}});            // a corner at depth 0
    ZwanzigKoerper::fläche(10, 20, 30, {{-5, 1, 1}, {5, 2, 1}, {5, 1, 2}});           // one behind
    ZwanzigKoerper::fläche(10, 20, 30, {{5, 0, 0}, {5, 1e300, 0}, {5, 0, -1e300}, {1e-300, 1, 0}, {5, 1, 1}});
    ZwanzigKoerper::fläche(10, 20, 30, {{5, nan, 0}, {5, 1, 0}, {nan, 1, 1}});
    ZwanzigKoerper::fläche(10, 20, 30, {{7, 1, 1}, {7, 2, 1}, {7, 2, 2}, {7, 1, 2}, {7.5, 1.5, 1.5}});
    Körper& r = Z::KörperListe.back();
    r.Abmessung = r.Sollgröße = {1, 1, 1};
}

// The projection of a whole frame, two points at a time, against the one-point projection: the
// same bits for every corner, centre and reference point, and a face is painted exactly when
// all its corners lie in front of the camera. Cameras outside the scene, amid it (corners
// behind and on its plane), zoomed far beyond the pixel range or by no number, and a print
// factor.
TEST_F(Szenenbild, ProjektionDesBildesGleichDerEinzelpunktprojektion)
{
    ZwanzigKoerper::szeneAufbauen();
    randKörper();
    Z::FlächenMittelpunkte();
    Plattform::AufzeichnendeZeichenfläche ziel(QSizeF(800, 600));
    Szenenansicht v;
    v.Zeichenziel = &ziel;
    KameraDaten& kamera = mObjektraum::Kameras.back();
    struct Fall {
        Raumvektor position, richtung;
        double zoom, faktor;
    };
    const Fall fälle[] = {
        {{0, 15, -60}, {0, 0, 0}, 7, 1},
        {{0, 0, 0}, {0, 0, 1}, 7, 1},
        {{3, -2, 1}, {0.3, -0.2, 1}, 7, 1},
        {{0, 15, -60}, {0, 0, 0}, 1e12, 1},
        {{0, 15, -60}, {0, 0, 0}, 7, 4.1666},
        {{0, 15, -60}, {0, 0, 0}, std::numeric_limits<double>::infinity(), 1}, // 0 · ∞ on the axis
        {{0, 15, -60}, {0, 0, 0}, std::numeric_limits<double>::quiet_NaN(), 1},
    };
    long vorn = 0, hinten = 0;
    for (const Fall& f : fälle) {
        kamera.Position = f.position;
        kamera.RichtungsModus = f.richtung.x == 0 && f.richtung.y == 0 && f.richtung.z == 0
                                    ? QStringLiteral("Auf Punkt gerichtet")
                                    : QStringLiteral("Absolute Richtung");
        kamera.Richtung = f.richtung;
        kamera.Zoom = f.zoom;
        v.Druckfaktor = f.faktor;
        Malbild::vorbereiten(v);
        ziel.leeren();
        v.Zeichnen();
        long falsch = 0, gemalt = 0;
        for (int k = 1; k <= Z::AnzahlKörper(); ++k)
            falsch += !gleich(Z::KörperNr(k).SchwerpunktBild, v.PunktProjizieren(k, Z::KörperNr(k).Schwerpunkt));
        for (int j = 1; j <= Z::AnzahlFlächen(); ++j) {
            const Fläche& fl = Z::Flächen[static_cast<std::size_t>(j)];
            falsch += !gleich(fl.MittelpunktBild, v.PunktProjizieren(fl.KörperNummer, fl.Mittelpunkt));
            bool allesVorn = false;
            falsch += eckenAnders(v, fl, allesVorn);
            gemalt += allesVorn;
            (allesVorn ? vorn : hinten) += 1;
        }
        EXPECT_EQ(falsch, 0) << f.position.x << ' ' << f.zoom;
        EXPECT_EQ(ziel.aufrufe(QStringLiteral("polygon")).size(), gemalt) << f.position.x << ' ' << f.zoom;
    }
    EXPECT_GT(vorn, 20000);
    EXPECT_GT(hinten, 5000); // the camera amid the scene sees faces behind it
}

// Four-corner faces go through the projection four corners at a time: the same bits as the
// one-point projection for corners on the camera's plane, behind it, beyond the pixel range
// and no number, seen from amid the scene, zoomed without bound or by no number, and with a
// print factor; a face is painted exactly when all four corners lie in front of the camera.
TEST_F(Szenenbild, ViereckeGleichDerEinzelpunktprojektion)
{
    ZwanzigKoerper::szeneAufbauen();
    Körper k;
    k.Besitzer = 21;
    Z::KörperListe.push_back(k);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ZwanzigKoerper::fläche(10, 20, 30, {{0, 1, 1}, {5, 2, 1}, {5, 2, 2}, {5, 1, 2}});    // a corner at depth 0
    ZwanzigKoerper::fläche(10, 20, 30, {{5, 1, 1}, {-5, 2, 1}, {5, 2, 2}, {5, 1, 2}});   // one behind
    ZwanzigKoerper::fläche(10, 20, 30, {{5, 0, 0}, {5, 1e300, 0}, {5, 0, -1e300}, {1e-300, 1, 0}});
    ZwanzigKoerper::fläche(10, 20, 30, {{5, nan, 0}, {5, 1, 0}, {nan, 1, 1}, {5, 2, 2}});
    ZwanzigKoerper::fläche(10, 20, 30, {{7, 1, 1}, {7, 2, 1}, {7, 2, 2}, {7, 1, 2}});
    Körper& r = Z::KörperListe.back();
    r.Abmessung = r.Sollgröße = {1, 1, 1};
    Z::FlächenMittelpunkte();
    Plattform::AufzeichnendeZeichenfläche ziel(QSizeF(800, 600));
    Szenenansicht v;
    v.Zeichenziel = &ziel;
    KameraDaten& kamera = mObjektraum::Kameras.back();
    kamera.RichtungsModus = QStringLiteral("Absolute Richtung");
    kamera.Position = {0, 0, 0};
    kamera.Richtung = {0, 0, 1};
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [zoom, faktor] : {std::pair{7.0, 1.0}, {7.0, 4.1666}, {inf, 1.0}, {nan, 1.0}}) {
        kamera.Zoom = zoom;
        v.Druckfaktor = faktor;
        Malbild::vorbereiten(v);
        ziel.leeren();
        v.Zeichnen();
        long falsch = 0, gemalt = 0;
        for (int j = 1; j <= Z::AnzahlFlächen(); ++j) {
            const Fläche& fl = Z::Flächen[static_cast<std::size_t>(j)];
            ASSERT_EQ(fl.AnzahlPunkte, 4);
            bool allesVorn = false;
            falsch += eckenAnders(v, fl, allesVorn);
            gemalt += allesVorn;
        }
        EXPECT_EQ(falsch, 0) << zoom << ' ' << faktor;
        EXPECT_EQ(ziel.aufrufe(QStringLiteral("polygon")).size(), gemalt) << zoom << ' ' << faktor;
        EXPECT_GT(gemalt, 1000);
    }
}

// The light of face j as it was worked out one face at a time, kept here unchanged as the
// yardstick for the faster one.
namespace alt {

Raumvektor richtung(const Raumvektor& a, const Raumvektor& b, double& länge)
{
    const Raumvektor d = mBerechnung::VektorDifferenz(a, b);
    länge = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (!std::isfinite(länge))
        return {};
    return mBerechnung::VektorMalSkalar(d, 1.0 / (länge == 0.0 ? 1e-7 : länge));
}

std::array<double, 3> licht(const Szenenansicht& v, int j, const Raumvektor& auge)
{
    namespace B = mBerechnung;
    const Fläche& f = Z::Flächen[static_cast<std::size_t>(j)];
    std::array<double, 3> ergebnis{0.0, 0.0, 0.0};
    const Raumvektor nrm = v.FlächenNormale(j);
    const Raumvektor m{f.MittelpunktBild.X, f.MittelpunktBild.Y, f.MittelpunktBild.Z};
    double zumAuge = 0.0;
    const double cosV = B::Skalarprodukt(nrm, richtung(m, auge, zumAuge));
    for (const LichtquellenDaten& l : mObjektraum::Lichtquellen) {
        double d = 0.0;
        const Raumvektor zurFläche = richtung(m, l.Position, d);
        const double cosL = B::Skalarprodukt(nrm, zurFläche);
        if (!(cosV * cosL > 0.0) || !(d > 0.0))
            continue;
        if (l.Abstrahlwinkel != 0.0 && !(B::VektorZwischenwinkel(l.Richtung, zurFläche) <= l.Abstrahlwinkel))
            continue;
        double mittel = (l.FarbeRot + l.FarbeGrün + l.FarbeBlau) / 3.0;
        if (mittel == 0.0)
            mittel = 0.0001;
        const double i = std::abs(cosL) * l.Helligkeit / d;
        ergebnis[0] += i * l.FarbeRot / mittel;
        ergebnis[1] += i * l.FarbeGrün / mittel;
        ergebnis[2] += i * l.FarbeBlau / mittel;
    }
    return ergebnis;
}

} // namespace alt

// The light of every face, two faces at a time, against the one-face routine: the same bits
// and colours. An odd number of faces (the last goes alone), faces with no normal (corners on a
// line, no number, too few corners), a light on a face's centre, a dark light of no colour, one
// of negative brightness, and a light with a cone (one face at a time again).
TEST_F(Szenenbild, LichtDesBildesGleichDemLichtEinerFlaecheAufEinmal)
{
    ZwanzigKoerper::szeneAufbauen();
    randKörper();
    ZwanzigKoerper::fläche(10, 20, 30, {{7, 1, 1}, {7, 2, 2}, {7, 3, 3}});       // on a line
    ZwanzigKoerper::fläche(-10, 20, 300, {{7, 1, 1}});                           // one corner
    Z::FlächenMittelpunkte();
    ASSERT_EQ(Z::AnzahlFlächen() % 2, 1);
    Plattform::AufzeichnendeZeichenfläche ziel(QSizeF(800, 600));
    Szenenansicht v;
    v.Zeichenziel = &ziel;
    LichtquellenDaten& eins = mObjektraum::Lichtquellen[0];
    // Each face is painted in the colour of its own light, in painting order.
    auto andereFarbenGemalt = [&] {
        ziel.leeren();
        v.Zeichnen();
        std::vector<QColor> farben;
        for (int j : v.Reihenfolge()) {
            const Fläche& f = Z::Flächen[static_cast<std::size_t>(j)];
            bool vorn = f.ErsterPunkt >= 1 && f.AnzahlPunkte >= 2; // a polygon needs two corners
            for (int i = f.ErsterPunkt; i <= f.LetzterPunkt; ++i)
                vorn = vorn
                       && v.PunktProjizieren(f.KörperNummer, Z::Punkte[static_cast<std::size_t>(i)]).VorDerKamera == 1;
            if (vorn)
                farben.push_back(Szenenansicht::Flächenfarbe(f));
        }
        const auto polygone = ziel.aufrufe(QStringLiteral("polygon"));
        EXPECT_EQ(static_cast<std::size_t>(polygone.size()), farben.size());
        long andereFarben = 0;
        for (std::size_t i = 0; i < farben.size() && i < static_cast<std::size_t>(polygone.size()); ++i)
            andereFarben += *polygone[static_cast<qsizetype>(i)].füllung != farben[i];
        return andereFarben;
    };
    long falsch = 0, hell = 0;
    for (int fall = 0; fall < 4; ++fall) {
        if (fall == 1) {
            mObjektraum::Lichtquellen[1].FarbeRot = mObjektraum::Lichtquellen[1].FarbeGrün = 0;
            mObjektraum::Lichtquellen[1].FarbeBlau = 0;
        }
        if (fall == 2)
            mObjektraum::Lichtquellen[1].Helligkeit = -25;
        if (fall == 3) {
            mObjektraum::Lichtquellen[1].Abstrahlwinkel = 0.5;
            mObjektraum::Lichtquellen[1].Richtung = {0.5, -0.5, 1};
        }
        v.KameraNachführen();
        v.PunkteProjizieren();
        eins.Position = lage(Z::Flächen[100].MittelpunktBild); // on a face's centre
        v.FlächenSortieren();
        v.FlächenBeleuchten();
        const Raumvektor auge = mObjektraum::Kameras.back().Augpunkt;
        for (int j = 1; j <= Z::AnzahlFlächen(); ++j) {
            const Fläche& f = Z::Flächen[static_cast<std::size_t>(j)];
            const std::array<double, 3> l = alt::licht(v, j, auge);
            falsch += !gleich(f.LichtRot, l[0]) || !gleich(f.LichtGrün, l[1]) || !gleich(f.LichtBlau, l[2]);
            hell += l[0] > 0.0;
        }
        EXPECT_EQ(falsch, 0) << fall;
        EXPECT_EQ(andereFarbenGemalt(), 0) << fall;
    }
    EXPECT_GT(hell, 20000);
}

// The painting order of a whole frame against a stable sort of the faces by the engine's point
// distance, far to near, leaving out those whose distance is no number; and the distances to
// the bit. Faces at the same place keep their numbering order. From the centre of a sphere its
// faces lie all but equally far.
TEST_F(Szenenbild, ReihenfolgeDesBildesGleichDerStabilenSortierung)
{
    ZwanzigKoerper::szeneAufbauen();
    randKörper();
    for (int i = 0; i < 3; ++i)
        ZwanzigKoerper::fläche(10, 20, 30, {{7, 1, 1}, {7, 2, 1}, {7, 2, 2}, {7, 1, 2}}); // one place
    // From the eye at (1.5, 1.5, 0) exactly 64 + k · 2^-44 away: distances that differ only in
    // their last bits, the farther one numbered later.
    for (int k = 0; k < 4; ++k) {
        const double d = 64 + k * std::ldexp(1.0, -44);
        ZwanzigKoerper::fläche(10, 20, 30, {{d, 1, 1}, {d, 2, 1}, {d, 2, 2}, {d, 1, 2}});
    }
    Z::FlächenMittelpunkte();
    Plattform::AufzeichnendeZeichenfläche ziel(QSizeF(800, 600));
    Szenenansicht v;
    v.Zeichenziel = &ziel;
    KameraDaten& kamera = mObjektraum::Kameras.back();
    std::vector<int> erwartet;
    for (const Raumvektor& position : {Raumvektor{0, 15, -60}, Raumvektor{0, 0, 0}, Raumvektor{1e200, 0, 0},
                                        Z::KörperNr(1).Position, Raumvektor{1.5, 1.5, 0}}) {
        kamera.Position = position;
        v.KameraNachführen();
        v.PunkteProjizieren();
        v.FlächenSortieren();
        long falsch = 0;
        erwartet.clear();
        for (int j = 1; j <= Z::AnzahlFlächen(); ++j) {
            const Fläche& f = Z::Flächen[static_cast<std::size_t>(j)];
            const double a = mBerechnung::PunktAbstand(lage(f.MittelpunktBild), kamera.Augpunkt);
            falsch += !gleich(f.Abstand, a);
            if (!std::isnan(a))
                erwartet.push_back(j);
        }
        auto abstand = [](int j) { return Z::Flächen[static_cast<std::size_t>(j)].Abstand; };
        std::stable_sort(erwartet.begin(), erwartet.end(), [&](int a, int b) { return abstand(a) > abstand(b); });
        erwartet.resize(static_cast<std::size_t>(Z::AnzahlFlächen()), 0);
        EXPECT_EQ(falsch, 0) << position.x;
        EXPECT_TRUE(v.Reihenfolge() == erwartet) << position.x;
    }
    const int n = Z::AnzahlFlächen();
    EXPECT_EQ(Z::Flächen[static_cast<std::size_t>(n)].Abstand, 64 + 3 * std::ldexp(1.0, -44));
    const auto vorne = std::find(v.Reihenfolge().begin(), v.Reihenfolge().end(), n);
    ASSERT_LE(vorne + 4, v.Reihenfolge().end());
    EXPECT_EQ(std::vector<int>(vorne, vorne + 4), (std::vector<int>{n, n - 1, n - 2, n - 3}));
}

// A face's colour channel rounds as nearbyint does (halves to the even neighbour): a table of
// halves and a sweep of random lit and unlit values against it.
TEST(Flaechenfarbe, KanalRundetWieNearbyint)
{
    auto rot = [](double basis, double licht) {
        Fläche f;
        f.FarbeRot = basis;
        f.LichtRot = licht;
        return Szenenansicht::Flächenfarbe(f).red();
    };
    const std::array<std::array<double, 3>, 9> fälle{{
        {0.5, 1, 0}, {1.5, 1, 2}, {2.5, 1, 2}, {253.5, 1, 254}, {254.5, 1, 254}, {127.49999999999999, 1, 127},
        {-2.5, 7, 2}, {-3.5, 0, 4}, {254.99999999999997, 1, 255},
    }};
    for (const auto& f : fälle)
        EXPECT_EQ(rot(f[0], f[1]), static_cast<int>(f[2])) << f[0] << " × " << f[1];
    std::mt19937 zufall(17);
    std::uniform_real_distribution<double> wert(-300.0, 300.0), licht(0.0, 2.0);
    long anders = 0;
    for (int i = 0; i < 100000; ++i) {
        const double basis = i % 3 == 0 ? std::round(wert(zufall) * 2) / 2 : wert(zufall);
        const double l = licht(zufall);
        const double c = basis >= 0.0 ? basis * l : -basis;
        const int erwartet = !(c > 0.0) ? 0 : c >= 255.0 ? 255 : static_cast<int>(std::nearbyint(c));
        anders += rot(basis, l) != erwartet;
    }
    EXPECT_EQ(anders, 0);
}

// Many small random faces, convex and not, painted by the straight path and by the old routine:
// the same pixels. Corners on whole and half pixels, repeated and in a line, faces across the
// picture's edges and far outside it, and a few taller than the edge walk takes.
TEST(Flaechenfuellung, GleichePixelWieDieZeileFuerZeileFuellung)
{
    constexpr int B = 48, H = 40;
    QImage neu = leeresBild(B, H), vorher = leeresBild(B, H), groß = leeresBild(B, 200);
    QImage großVorher = groß;
    std::mt19937 zufall(4711);
    std::uniform_real_distribution<double> eins(0.0, 1.0);
    std::vector<QPointF> p;
    std::vector<double> winkel;
    long konvexe = 0, anders = 0;
    for (int fall = 0; fall < 40000; ++fall) {
        const int art = fall % 8;
        const bool hoch = fall % 97 == 0;
        QImage& ziel = hoch ? groß : neu;
        QImage& yardstick = hoch ? großVorher : vorher;
        ziel.fill(Qt::black);
        yardstick.fill(Qt::black);
        const double mx = -6 + eins(zufall) * (B + 12), my = -6 + eins(zufall) * ((hoch ? 200 : H) + 12);
        const double r = hoch ? 40 + eins(zufall) * 80 : 0.1 + eins(zufall) * (art == 7 ? 30 : 5);
        const int n = 2 + static_cast<int>(eins(zufall) * 7);
        p.clear();
        if (art < 4) { // convex: corners round a centre by angle
            winkel.clear();
            for (int i = 0; i < n; ++i)
                winkel.push_back(eins(zufall) * 2 * std::numbers::pi);
            std::sort(winkel.begin(), winkel.end());
            for (int i = 0; i < n; ++i)
                p.emplace_back(mx + r * std::cos(winkel[i]), my + r * std::sin(winkel[i]));
        } else { // anything, crossing itself too
            for (int i = 0; i < n; ++i)
                p.emplace_back(mx + (eins(zufall) - 0.5) * 2 * r, my + (eins(zufall) - 0.5) * 2 * r);
        }
        for (QPointF& q : p) {
            if (art == 1 || art == 5) // on half pixels
                q = {std::round(q.x() * 2) / 2, std::round(q.y() * 2) / 2};
            if (art == 2 || art == 6) // on whole pixels
                q = {std::round(q.x()), std::round(q.y())};
        }
        if (art == 3 && n > 2) // a repeated corner and one on the line between two others
            p[1] = p[0], p[n - 1] = (p[n - 2] + p[0]) / 2;
        if (fall % 13 == 0) // a flat face: every corner on one row
            for (QPointF& q : p)
                q.setY(p[0].y());
        if (fall % 17 == 0) // far outside
            for (QPointF& q : p)
                q += QPointF(fall % 2 ? 1e6 : -1e6, 0);
        konvexe += alt::konvex(p);
        Plattform::BildZeichenfläche fläche(ziel);
        fläche.setMaßstab(Zeichenfläche::Maßstab::Pixel);
        ASSERT_TRUE(fläche.flächeMalen(p, qRgb(10, 200, 30)));
        alt::direktMalen(yardstick, p, qRgb(10, 200, 30) | 0xFF000000u);
        anders += ziel != yardstick;
    }
    EXPECT_EQ(anders, 0);
    EXPECT_GT(konvexe, 15000); // both ways of filling are at work
}

// Corners that are no number or infinite paint at most within the picture and never hang.
TEST(Flaechenfuellung, KeineZahlUndUnendlichBleibenImBild)
{
    QImage bild = leeresBild(48, 40);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    Plattform::BildZeichenfläche fläche(bild);
    fläche.setMaßstab(Zeichenfläche::Maßstab::Pixel);
    for (const QPointF& schlecht : {QPointF(nan, 5), QPointF(5, nan), QPointF(nan, nan), QPointF(inf, 5),
                                    QPointF(5, -inf), QPointF(-inf, inf), QPointF(3e9, 5), QPointF(5, -3e9)}) {
        const std::vector<QPointF> viereck{{2, 2}, {20, 3}, schlecht, {3, 25}};
        EXPECT_TRUE(fläche.flächeMalen(viereck, qRgb(10, 200, 30)));
        const std::vector<QPointF> fünfeck{{2, 2}, {20, 3}, schlecht, {10, 30}, {3, 25}};
        EXPECT_TRUE(fläche.flächeMalen(fünfeck, qRgb(10, 200, 30)));
    }
    EXPECT_EQ(bild.size(), QSize(48, 40));
}

} // namespace
