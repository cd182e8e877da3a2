// Simulation view, first half of a frame: placing the current camera and projecting every
// point of the scene from its body's coordinates onto the drawing target.
#include "scene/Szenenansicht.h"

#include "engine/mBerechnung.h"
#include "platform/BildZeichenflaeche.h"
#include "platform/Zeichenflaeche.h"
#include "scene/mObjektraum.h"
#include "scene/mZeichnungsraum.h"

#include <cmath>
#include <limits>

// Values of four lanes go only between the inlined functions of this file: how the calling
// convention of a processor without the wide registers would pass them does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace Applikation {

namespace {

namespace B = mBerechnung;
namespace Z = mZeichnungsraum;

// Rounded to the nearest pixel, halves to the even neighbour; a value beyond the 32-bit range
// is held at its end, one that is no number becomes 0. Adding and taking away 1.5 · 2^52 leaves
// the nearest whole number in the default rounding mode (halves to even) without a call.
int pixel(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int>::min();
    constexpr double Runden = 6755399441055744.0;
    return static_cast<int>((v + Runden) - Runden);
}

// Two doubles side by side in one register; four in one register where the processor has the
// wide ones, else in two.
using Zweier = double __attribute__((vector_size(16)));
using Vierer = double __attribute__((vector_size(32)));
template <class W>
using Maske = decltype(W{} < W{});

// A number in every lane; one already in every lane as it is.
template <class W>
KINEMORA_IM_BREITEN W alle(double v)
{
    if constexpr (sizeof(W) == sizeof(Zweier))
        return W{v, v};
    else
        return W{v, v, v, v};
}
template <class W>
KINEMORA_IM_BREITEN W alle(const W& v)
{
    return v;
}

// The body at the origin with zero direction stands for a number that names no body.
const Körper& körper(int n)
{
    static const Körper null{};
    return n >= 1 && n <= Z::AnzahlKörper() ? Z::KörperListe[static_cast<std::size_t>(n)] : null;
}

// Elevation e and heading c of a direction, as cosine and sine.
void winkel(const Raumvektor& d, double& cosE, double& sinE, double& cosC, double& sinC)
{
    const double e = B::HöhenwinkelBerechnen(d.x, d.y, d.z);
    cosE = std::cos(e);
    sinE = std::sin(e);
    const double h = std::sqrt(d.x * d.x + d.z * d.z);
    if (h != 0.0 && std::isfinite(h)) {
        sinC = d.x / h;
        cosC = d.z / h;
    } else {
        sinC = 0.0;
        cosC = 1.0;
    }
}

// The three coordinates of one point (W = double) or of two side by side (W = Zweier). The
// steps below are written once for both, so that each lane of two points gives the bits of one.
template <class W>
struct Drei {
    W x, y, z;
};

// Tilt by the elevation in the x-y plane, then the heading step. The heading step maps
// (x, z) to (x sin c + z cos c, x cos c − z sin c): a mirror, not a rotation, which puts the
// body's own x axis along its direction.
template <class W, class T>
KINEMORA_IM_BREITEN Drei<W> drehen(W x, W y, W z, T cosE, T sinE, T cosC, T sinC)
{
    const W x1 = x * cosE - y * sinE;
    const W y1 = x * sinE + y * cosE;
    return {x1 * sinC + z * cosC, y1, x1 * cosC - z * sinC};
}

// A point of body k in the scene: placed within the body (the reference point is scaled like
// the point, the offset is not), twisted about the body's x axis, turned to its direction and
// moved to its position.
template <class W, class Lage>
KINEMORA_IM_BREITEN Drei<W> inDieSzene(const Lage& k, W px, W py, W pz)
{
    W x = k.s.x * px + k.verschiebung.x - k.sSchwerpunkt.x;
    W y = k.s.y * py + k.verschiebung.y - k.sSchwerpunkt.y;
    W z = k.s.z * pz + k.verschiebung.z - k.sSchwerpunkt.z;
    const W y1 = y * k.cosT - z * k.sinT;
    z = y * k.sinT + z * k.cosT;
    y = y1;
    const Drei<W> r = drehen(x, y, z, k.cosE, k.sinE, k.cosC, k.sinC);
    return {r.x + k.position.x, r.y + k.position.y, r.z + k.position.z};
}

// A scene point (X, Y, Z) into camera c: heading, elevation, roll.
template <class W, class Kamera>
KINEMORA_IM_BREITEN Drei<W> inDieKamera(const Kamera& c, W X, W Y, W Z)
{
    const W qx = X - c.auge.x, qy = Y - c.auge.y, qz = Z - c.auge.z;
    W cx = qx * c.cosB - qz * c.sinB;
    W cz = qx * c.sinB + qz * c.cosB;
    W cy = qy * c.cosB2 - cz * c.sinB2;
    cz = qy * c.sinB2 + cz * c.cosB2;
    const W rx = cx * c.cosC - cy * c.sinC;
    cy = cx * c.sinC + cy * c.cosC;
    return {rx, cy, cz};
}

} // namespace

const KameraDaten* Szenenansicht::kamera() const
{
    const int n = mObjektraum::AnzahlKameras();
    if (AktuelleKamera < 1 || AktuelleKamera > n)
        return nullptr;
    return &mObjektraum::Kameras[static_cast<std::size_t>(AktuelleKamera - 1)];
}

void Szenenansicht::KameraNachführen()
{
    const int anzahl = mObjektraum::AnzahlKameras();
    if (anzahl < 1 || Z::AnzahlKörper() < 1)
        return;
    // 0 takes the last camera; so does a number beyond the list or below 0 (from a file or a
    // typed value), so that the number never leaves the list.
    if (AktuelleKamera < 1 || AktuelleKamera > anzahl)
        AktuelleKamera = anzahl;
    KameraDaten& k = mObjektraum::Kameras[static_cast<std::size_t>(AktuelleKamera - 1)];
    const Körper& b = körper(k.BezugsObjektNummer);

    if (k.PositionsModus == QLatin1String("Absolute Position"))
        k.Augpunkt = k.Position;
    else if (k.PositionsModus == QLatin1String("Wie Objektposition (absolut)"))
        k.Augpunkt = B::VektorSumme(b.Position, k.Position);
    else if (k.PositionsModus == QLatin1String("Wie Objektposition (relativ)"))
        k.Augpunkt = B::VektorSumme(b.Position, ObjektRelativDrehen(k.BezugsObjektNummer, k.Position));

    if (k.RichtungsModus == QLatin1String("Absolute Richtung"))
        k.Blickrichtung = k.Richtung;
    else if (k.RichtungsModus == QLatin1String("Wie Objektrichtung"))
        k.Blickrichtung = ObjektRelativDrehen(k.BezugsObjektNummer, k.Richtung);
    else if (k.RichtungsModus == QLatin1String("Auf Punkt gerichtet"))
        k.Blickrichtung = B::VektorDifferenz(k.Richtung, k.Augpunkt);
    else if (k.RichtungsModus == QLatin1String("Auf Objekt gerichtet"))
        k.Blickrichtung = B::VektorDifferenz(b.Position, k.Augpunkt);
}

Raumvektor Szenenansicht::ObjektRelativDrehen(int Körper, const Raumvektor& v)
{
    double cosE, sinE, cosC, sinC;
    winkel(körper(Körper).Richtung, cosE, sinE, cosC, sinC);
    const Drei<double> r = drehen(v.x, v.y, v.z, cosE, sinE, cosC, sinC);
    return {r.x, r.y, r.z};
}

Szenenansicht::Kamerabild Szenenansicht::kamerabild() const
{
    Kamerabild c;
    if (const KameraDaten* k = kamera()) {
        c.auge = k->Augpunkt;
        const Raumvektor& v = k->Blickrichtung;
        const double hv = std::sqrt(v.x * v.x + v.z * v.z);
        if (hv != 0.0 && std::isfinite(hv)) {
            c.sinB = v.x / hv;
            c.cosB = v.z / hv;
        }
        const double b2 = B::WinkelBerechnen(hv, v.y);
        c.cosB2 = std::cos(b2);
        c.sinB2 = std::sin(b2);
        c.cosC = std::cos(k->DrehWinkel);
        c.sinC = std::sin(k->DrehWinkel);
        c.zoom = k->Zoom;
    }
    // A target that cannot tell its size yet puts every point at the corner; nothing is
    // painted before there is a target.
    if (Zeichenziel) {
        const QSizeF g = Zeichenziel->größePixel();
        c.halbeBreite = g.width() / 2.0;
        c.halbeHöhe = g.height() / 2.0;
    }
    return c;
}

Szenenansicht::Körperlage Szenenansicht::körperlage(int n)
{
    const Körper& b = körper(n);
    Körperlage l;
    // Abmessung is never 0 after a rebuild; a zero here (a body not yet measured) gives the
    // scale 0 instead of a division by zero.
    auto teil = [](double soll, double abmessung) { return abmessung != 0.0 ? soll / abmessung : 0.0; };
    l.s = {teil(b.Sollgröße.x, b.Abmessung.x), teil(b.Sollgröße.y, b.Abmessung.y),
           teil(b.Sollgröße.z, b.Abmessung.z)};
    l.verschiebung = b.Versatz;
    l.position = b.Position;
    l.schwerpunkt = b.Schwerpunkt;
    l.sSchwerpunkt = {l.s.x * l.schwerpunkt.x, l.s.y * l.schwerpunkt.y, l.s.z * l.schwerpunkt.z};
    l.cosT = std::cos(b.Drehwinkel);
    l.sinT = std::sin(b.Drehwinkel);
    winkel(b.Richtung, l.cosE, l.sinE, l.cosC, l.sinC);
    return l;
}

inline BildPunkt Szenenansicht::projizieren(const Körperlage& k, const Kamerabild& c, double faktor,
                                            const Raumvektor& p)
{
    const Drei<double> r = inDieSzene(k, p.x, p.y, p.z);
    BildPunkt b;
    b.X = r.x;
    b.Y = r.y;
    b.Z = r.z;
    const auto [cx, cy, cz] = inDieKamera(c, r.x, r.y, r.z);

    // Perspective. At depth 0 (or a depth that is no number) there is no image: the point
    // counts as behind the camera and sits at the centre.
    if (!(cz != 0.0) || !std::isfinite(cz)) {
        b.BildX = pixel(c.halbeBreite);
        b.BildY = pixel(c.halbeHöhe);
        b.VorDerKamera = 0;
        return b;
    }
    // Times 1 changes no value: on screen the factor is left out.
    double bx = (cx / cz * 100.0) * c.zoom, by = (cy / cz * 100.0) * c.zoom;
    if (faktor != 1.0) {
        bx *= faktor;
        by *= faktor;
    }
    b.BildX = pixel(c.halbeBreite + bx);
    b.BildY = pixel(c.halbeHöhe - by);
    b.VorDerKamera = cz > 0.0 ? 1 : 0;
    return b;
}

namespace {

// The pixel() of each lane, as a double: the whole number the int would hold, so that it goes
// into the polygon list as it is. (v + 1.5 · 2^52) − 1.5 · 2^52 is a whole number within the
// int range whenever v lies strictly between the ends, and the int's value then.
template <class W>
KINEMORA_IM_BREITEN W pixelWerte(const W& v)
{
    constexpr double Runden = 6755399441055744.0;
    const W r = (v + Runden) - Runden;
    const W oben = alle<W>(2147483647.0), unten = alle<W>(-2147483648.0), null{};
    W w = v >= oben ? oben : r;
    w = v <= unten ? unten : w;
    return v != v ? null : w;
}

// The images of two or four points side by side.
template <class W>
struct Bilder {
    W X, Y, Z, bildX, bildY;
    Maske<W> vorn; // all bits set in a lane in front of the camera
};

// The same steps as projizieren(), in the same order, for two or four points at once: every
// lane gives the bits the single point would. The body's and the camera's numbers may be
// single numbers or already in every lane.
template <class W, class Lage, class Kamera>
KINEMORA_IM_BREITEN Bilder<W> mehrereProjizieren(const Lage& k, const Kamera& c, double faktor, W px, W py,
                                                           W pz)
{
    const Drei<W> r = inDieSzene(k, px, py, pz);
    Bilder<W> b;
    b.X = r.x;
    b.Y = r.y;
    b.Z = r.z;
    const auto [cx, cy, cz] = inDieKamera(c, r.x, r.y, r.z);

    // Depth 0 or no finite depth: the centre, not in front (the division's lane is unused).
    const W betrag = cz < 0.0 ? -cz : cz;
    const Maske<W> gültig = (cz != 0.0) & (betrag < alle<W>(std::numeric_limits<double>::infinity()));
    W bx = (cx / cz * 100.0) * c.zoom, by = (cy / cz * 100.0) * c.zoom;
    if (faktor != 1.0) {
        bx *= faktor;
        by *= faktor;
    }
    const W hb = alle<W>(c.halbeBreite), hh = alle<W>(c.halbeHöhe);
    b.bildX = pixelWerte(gültig ? hb + bx : hb);
    b.bildY = pixelWerte(gültig ? hh - by : hh);
    b.vorn = gültig & (cz > 0.0);
    return b;
}

// A body's and the camera's numbers, each in every lane of a register, made once per body:
// the steps for several points then read them as they are instead of spreading each number
// over the lanes per group of points. The same values, so the same bits.
template <class W>
struct LageInLanes {
    Drei<W> s, verschiebung, sSchwerpunkt, position;
    W cosT, sinT, cosE, sinE, cosC, sinC;

    template <class Lage>
    KINEMORA_IM_BREITEN explicit LageInLanes(const Lage& k)
        : s{alle<W>(k.s.x), alle<W>(k.s.y), alle<W>(k.s.z)},
          verschiebung{alle<W>(k.verschiebung.x), alle<W>(k.verschiebung.y), alle<W>(k.verschiebung.z)},
          sSchwerpunkt{alle<W>(k.sSchwerpunkt.x), alle<W>(k.sSchwerpunkt.y), alle<W>(k.sSchwerpunkt.z)},
          position{alle<W>(k.position.x), alle<W>(k.position.y), alle<W>(k.position.z)}, cosT(alle<W>(k.cosT)),
          sinT(alle<W>(k.sinT)), cosE(alle<W>(k.cosE)), sinE(alle<W>(k.sinE)), cosC(alle<W>(k.cosC)),
          sinC(alle<W>(k.sinC))
    {
    }
};

template <class W>
struct KameraInLanes {
    Drei<W> auge;
    W cosB, sinB, cosB2, sinB2, cosC, sinC, zoom, halbeBreite, halbeHöhe;

    template <class Kamera>
    KINEMORA_IM_BREITEN explicit KameraInLanes(const Kamera& c)
        : auge{alle<W>(c.auge.x), alle<W>(c.auge.y), alle<W>(c.auge.z)}, cosB(alle<W>(c.cosB)),
          sinB(alle<W>(c.sinB)), cosB2(alle<W>(c.cosB2)), sinB2(alle<W>(c.sinB2)), cosC(alle<W>(c.cosC)),
          sinC(alle<W>(c.sinC)), zoom(alle<W>(c.zoom)), halbeBreite(alle<W>(c.halbeBreite)),
          halbeHöhe(alle<W>(c.halbeHöhe))
    {
    }
};

} // namespace

struct Szenenansicht::ZweiLage : LageInLanes<Zweier> {
    explicit ZweiLage(const Körperlage& k) : LageInLanes<Zweier>(k) {}
};

struct Szenenansicht::ZweiKamera : KameraInLanes<Zweier> {
    explicit ZweiKamera(const Kamerabild& c) : KameraInLanes<Zweier>(c) {}
};

inline Szenenansicht::Zwei Szenenansicht::projizierenZwei(const Körperlage& k, const Kamerabild& c, double faktor,
                                                          Zwei::Wert px, Zwei::Wert py, Zwei::Wert pz)
{
    return zweiProjizieren(k, c, faktor, px, py, pz);
}

template <class Lage, class Kamera>
inline Szenenansicht::Zwei Szenenansicht::zweiProjizieren(const Lage& k, const Kamera& c, double faktor,
                                                          Zwei::Wert px, Zwei::Wert py, Zwei::Wert pz)
{
    const Bilder<Zweier> b = mehrereProjizieren(k, c, faktor, px, py, pz);
    return {b.X, b.Y, b.Z, b.bildX, b.bildY, b.vorn};
}

void Szenenansicht::projizierenZwei(const Körperlage& k, const Kamerabild& c, double faktor, const Raumvektor& a,
                                    const Raumvektor& b, BildPunkt& bildA, BildPunkt& bildB)
{
    const Zwei z = projizierenZwei(k, c, faktor, Zweier{a.x, b.x}, Zweier{a.y, b.y}, Zweier{a.z, b.z});
    bildA = {z.X[0], z.Y[0], z.Z[0], static_cast<int>(z.bildX[0]), static_cast<int>(z.bildY[0]),
             static_cast<short>(z.vorn[0] != 0 ? 1 : 0)};
    bildB = {z.X[1], z.Y[1], z.Z[1], static_cast<int>(z.bildX[1]), static_cast<int>(z.bildY[1]),
             static_cast<short>(z.vorn[1] != 0 ? 1 : 0)};
}

BildPunkt Szenenansicht::PunktProjizieren(int Körper, const Raumvektor& p) const
{
    return projizieren(körperlage(Körper), kamerabild(), Druckfaktor, p);
}

void Szenenansicht::PunkteProjizieren()
{
    Plattform::breiteRegisterFreigeben();
    const std::size_t punkte = Z::Punkte.size();
    lagen_.resize(punkte);
    polygon_.resize(punkte);
    const int körperAnzahl = Z::AnzahlKörper();
    körperlagen_.resize(static_cast<std::size_t>(körperAnzahl) + 1);
    const Kamerabild c = kamerabild();
    const double f = Druckfaktor;

    körperlagen_[0] = körperlage(0);
    for (int k = 1; k <= körperAnzahl; ++k) {
        körperlagen_[static_cast<std::size_t>(k)] = körperlage(k);
        Körper& b = Z::KörperListe[static_cast<std::size_t>(k)];
        b.SchwerpunktBild = projizieren(körperlagen_[static_cast<std::size_t>(k)], c, f, b.Schwerpunkt);
    }
    const int flächen = Z::AnzahlFlächen();
    const int letzterPunkt = static_cast<int>(punkte) - 1;
    malen_.resize(static_cast<std::size_t>(flächen) + 1);
    auto körperVon = [körperAnzahl](const Fläche& fl) {
        return fl.KörperNummer >= 1 && fl.KörperNummer <= körperAnzahl ? fl.KörperNummer : 0;
    };
    const ZweiKamera c2(c);
    // A run of faces of one body at a time (the faces of a body mostly follow one another).
    for (int j = 1; j <= flächen;) {
        const int k = körperVon(Z::Flächen[static_cast<std::size_t>(j)]);
        int ende = j;
        while (ende < flächen && körperVon(Z::Flächen[static_cast<std::size_t>(ende) + 1]) == k)
            ++ende;
        const Körperlage& l = körperlagen_[static_cast<std::size_t>(k)];
        punkteProjizieren(l, c, ZweiLage(l), c2, f, j, ende, letzterPunkt);
        j = ende + 1;
    }
}

// Also built for processors with the wide registers (same operations, same bits), where the
// corners of a four-corner face go through the projection in one register.
KINEMORA_AUCH_BREIT void Szenenansicht::punkteProjizieren(const Körperlage& l, const Kamerabild& c, const ZweiLage& l2,
                                                         const ZweiKamera& c2, double f, int erste, int letzte,
                                                         int letzterPunkt)
{
    const Raumvektor* p = Z::Punkte.data();
    Raumvektor* lagen = lagen_.data();
    QPointF* polygon = polygon_.data();
    const LageInLanes<Vierer> l4(l);
    const KameraInLanes<Vierer> c4(c);
    // The centres of four (or two) faces go through the projection together, then the corners
    // of each, so that each face's record is read while it is at hand.
    auto ecken = [&](int j) __attribute__((always_inline)) {
        const Fläche& fl = Z::Flächen[static_cast<std::size_t>(j)];
        Malfläche& m = malen_[static_cast<std::size_t>(j)];
        m.erster = fl.ErsterPunkt;
        m.anzahl = fl.AnzahlPunkte;
        m.modus = fl.Zeichenmodus;
        m.vorn = false;
        // A run outside the point list is skipped and never painted.
        if (fl.ErsterPunkt < 1 || fl.LetzterPunkt > letzterPunkt || fl.AnzahlPunkte < 1
            || fl.LetzterPunkt - fl.ErsterPunkt + 1 != fl.AnzahlPunkte)
            return;
        if (fl.AnzahlPunkte == 4) {
            const int e = fl.ErsterPunkt;
            const Bilder<Vierer> b = mehrereProjizieren(l4, c4, f, Vierer{p[e].x, p[e + 1].x, p[e + 2].x, p[e + 3].x},
                                                        Vierer{p[e].y, p[e + 1].y, p[e + 2].y, p[e + 3].y},
                                                        Vierer{p[e].z, p[e + 1].z, p[e + 2].z, p[e + 3].z});
            for (int k = 0; k < 4; ++k) {
                lagen[e + k] = {b.X[k], b.Y[k], b.Z[k]};
                polygon[e + k] = QPointF(b.bildX[k], b.bildY[k]);
            }
            m.vorn = b.vorn[0] != 0 && b.vorn[1] != 0 && b.vorn[2] != 0 && b.vorn[3] != 0;
            return;
        }
        bool vorn = true;
        int i = fl.ErsterPunkt;
        for (; i < fl.LetzterPunkt; i += 2) {
            const Zwei b = zweiProjizieren(l2, c2, f, Zweier{p[i].x, p[i + 1].x}, Zweier{p[i].y, p[i + 1].y},
                                           Zweier{p[i].z, p[i + 1].z});
            lagen[i] = {b.X[0], b.Y[0], b.Z[0]};
            lagen[i + 1] = {b.X[1], b.Y[1], b.Z[1]};
            polygon[i] = QPointF(b.bildX[0], b.bildY[0]);
            polygon[i + 1] = QPointF(b.bildX[1], b.bildY[1]);
            vorn = vorn && b.vorn[0] != 0 && b.vorn[1] != 0;
        }
        if (i == fl.LetzterPunkt) {
            const BildPunkt b = projizieren(l, c, f, p[i]);
            lagen[i] = {b.X, b.Y, b.Z};
            polygon[i] = QPointF(b.BildX, b.BildY);
            vorn = vorn && b.VorDerKamera == 1;
        }
        m.vorn = vorn;
    };
    int j = erste;
    // The centres of four faces at a time, where their corners fill one register too.
    for (; j + 3 <= letzte; j += 4) {
        Fläche* fl[4];
        for (int k = 0; k < 4; ++k)
            fl[k] = &Z::Flächen[static_cast<std::size_t>(j + k)];
        const Raumvektor &m0 = fl[0]->Mittelpunkt, &m1 = fl[1]->Mittelpunkt, &m2 = fl[2]->Mittelpunkt,
                         &m3 = fl[3]->Mittelpunkt;
        const Bilder<Vierer> b = mehrereProjizieren(l4, c4, f, Vierer{m0.x, m1.x, m2.x, m3.x},
                                                    Vierer{m0.y, m1.y, m2.y, m3.y}, Vierer{m0.z, m1.z, m2.z, m3.z});
        for (int k = 0; k < 4; ++k) {
            fl[k]->MittelpunktBild = {b.X[k], b.Y[k], b.Z[k], static_cast<int>(b.bildX[k]),
                                      static_cast<int>(b.bildY[k]), static_cast<short>(b.vorn[k] != 0 ? 1 : 0)};
            ecken(j + k);
        }
    }
    for (; j < letzte; j += 2) {
        Fläche& fl = Z::Flächen[static_cast<std::size_t>(j)];
        Fläche& nächste = Z::Flächen[static_cast<std::size_t>(j) + 1];
        projizierenZwei(l, c, f, fl.Mittelpunkt, nächste.Mittelpunkt, fl.MittelpunktBild, nächste.MittelpunktBild);
        ecken(j);
        ecken(j + 1);
    }
    if (j == letzte) {
        Fläche& fl = Z::Flächen[static_cast<std::size_t>(j)];
        fl.MittelpunktBild = projizieren(l, c, f, fl.Mittelpunkt);
        ecken(j);
    }
}

} // namespace Applikation
