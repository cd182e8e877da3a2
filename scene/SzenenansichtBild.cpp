// Simulation view, second half of a frame: depth order, light and painting of the faces.
#include "scene/Szenenansicht.h"

#include "engine/mBerechnung.h"
#include "platform/BildZeichenflaeche.h"
#include "scene/mObjektraum.h"
#include "scene/mZeichnungsraum.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <span>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Values of four lanes go only between the inlined functions of this file: how the calling
// convention of a processor without the wide registers would pass them does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace Applikation {

namespace {

namespace B = mBerechnung;
namespace Z = mZeichnungsraum;

Raumvektor lage(const BildPunkt& b) { return {b.X, b.Y, b.Z}; }

// One channel of a face's colour: lit when the base is 0 or more, else the base's absolute
// value; rounded halves to even and held within 0 … 255, also for a light that is negative or
// too bright, so that no face takes the colour of the face painted before it.
int kanal(double basis, double licht)
{
    const double c = basis >= 0.0 ? basis * licht : -basis;
    if (!(c > 0.0))
        return 0; // negative, zero or no number
    if (c >= 255.0)
        return 255;
    // As nearbyint rounds, without the call: adding and taking away 1.5 · 2^52.
    constexpr double Runden = 6755399441055744.0;
    return static_cast<int>((c + Runden) - Runden);
}

// The unit vector from b to a as the engine's direction gives it, and in länge the distance of
// the two points as the engine's point distance gives it: both from the same square root.
Raumvektor richtung(const Raumvektor& a, const Raumvektor& b, double& länge)
{
    const Raumvektor d = B::VektorDifferenz(a, b);
    länge = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A length that is a number and finite has finite parts.
    if (!std::isfinite(länge))
        return {};
    return B::VektorMalSkalar(d, 1.0 / (länge == 0.0 ? 1e-7 : länge));
}

QColor farbeAusWert(int wert)
{
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

using Zweier = double __attribute__((vector_size(16)));
// Four doubles side by side: one register where the processor has the wide ones, two else.
using Vierer = double __attribute__((vector_size(32)));
using Vierermaske = decltype(Vierer{} < Vierer{});

KINEMORA_IM_BREITEN Zweier wurzel(Zweier v)
{
#ifdef __SSE2__
    return _mm_sqrt_pd(v);
#else
    return Zweier{std::sqrt(v[0]), std::sqrt(v[1])};
#endif
}

// Lane by lane, the correctly rounded square root of each.
KINEMORA_IM_BREITEN Vierer wurzel(Vierer v)
{
    const Zweier a = wurzel(Zweier{v[0], v[1]}), b = wurzel(Zweier{v[2], v[3]});
    return Vierer{a[0], a[1], b[0], b[1]};
}

KINEMORA_IM_BREITEN Vierer betrag(Vierer v)
{
    constexpr long long OhneVorzeichen = ~(1LL << 63);
    return reinterpret_cast<Vierer>(reinterpret_cast<Vierermaske>(v)
                                    & Vierermaske{OhneVorzeichen, OhneVorzeichen, OhneVorzeichen, OhneVorzeichen});
}

KINEMORA_IM_BREITEN Vierer gleich(double v) { return Vierer{v, v, v, v}; }

bool gleicheBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

struct Viervektor {
    Vierer x, y, z;
};

KINEMORA_IM_BREITEN Vierer skalarprodukt(const Viervektor& a, const Viervektor& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// richtung() for four points at once: the same steps, lane by lane.
KINEMORA_IM_BREITEN Viervektor richtung(const Viervektor& a, const Raumvektor& b, Vierer& länge)
{
    const Viervektor d{a.x - b.x, a.y - b.y, a.z - b.z};
    länge = wurzel(d.x * d.x + d.y * d.y + d.z * d.z);
    const Vierermaske endlich = betrag(länge) < gleich(std::numeric_limits<double>::infinity());
    const Vierer s = 1.0 / (länge == 0.0 ? gleich(1e-7) : länge);
    const Vierer null{};
    return {endlich ? d.x * s : null, endlich ? d.y * s : null, endlich ? d.z * s : null};
}

// kanal() of four faces side by side: the same choices as masks and the same rounding.
KINEMORA_IM_BREITEN Vierer vierKanäle(Vierer basis, Vierer licht)
{
    const Vierer c = basis >= 0.0 ? basis * licht : -basis;
    const Vierer positiv = c > 0.0 ? c : Vierer{}; // negative, zero or no number: 0
    const Vierer bis = positiv >= 255.0 ? gleich(255.0) : positiv;
    constexpr double Runden = 6755399441055744.0;
    return (bis + Runden) - Runden;
}

} // namespace

void Szenenansicht::FlächenSortieren()
{
    Plattform::breiteRegisterFreigeben();
    const int n = Z::AnzahlFlächen();
    reihenfolge_.assign(static_cast<std::size_t>(n), 0);
    const KameraDaten* k = kamera();
    if (Z::AnzahlKörper() < 1 || mObjektraum::AnzahlKameras() < 1)
        return;
    const Raumvektor auge = k ? k->Augpunkt : Raumvektor{};
    // Farthest first; equal distances keep the numbering order. A distance is never negative,
    // so the bits of the double order like the numbers; their complement orders far to near,
    // and a stable radix sort over it keeps the numbering order of equal distances. A face
    // whose distance is no number is left out of the order.
    schlüssel_.resize(static_cast<std::size_t>(n));
    std::size_t anzahl = 0;
    auto eintragen = [this, &anzahl](int j, double abstand) {
        if (std::isnan(abstand))
            return;
        const double a = abstand == 0.0 ? 0.0 : abstand; // -0 sorts as 0
        schlüssel_[anzahl++] = {~std::bit_cast<std::uint64_t>(a), j};
    };
    // The distances of two faces at a time, each as the engine's point distance gives it.
    int j = 1;
    for (; j < n; j += 2) {
        Fläche& f0 = Z::Flächen[static_cast<std::size_t>(j)];
        Fläche& f1 = Z::Flächen[static_cast<std::size_t>(j) + 1];
        const Zweier dx = Zweier{f0.MittelpunktBild.X, f1.MittelpunktBild.X} - auge.x;
        const Zweier dy = Zweier{f0.MittelpunktBild.Y, f1.MittelpunktBild.Y} - auge.y;
        const Zweier dz = Zweier{f0.MittelpunktBild.Z, f1.MittelpunktBild.Z} - auge.z;
        const Zweier abstand = wurzel(dx * dx + dy * dy + dz * dz);
        f0.Abstand = abstand[0];
        f1.Abstand = abstand[1];
        eintragen(j, f0.Abstand);
        eintragen(j + 1, f1.Abstand);
    }
    for (; j <= n; ++j) {
        Fläche& f = Z::Flächen[static_cast<std::size_t>(j)];
        f.Abstand = B::PunktAbstand(lage(f.MittelpunktBild), auge);
        eintragen(j, f.Abstand);
    }
    schlüssel_.resize(anzahl);
    radixSortieren(schlüssel_, puffer_);
    for (std::size_t i = 0; i < schlüssel_.size(); ++i)
        reihenfolge_[i] = schlüssel_[i].fläche;
}

void Szenenansicht::radixSortieren(std::vector<Sortierschlüssel>& a, std::vector<Sortierschlüssel>& puffer)
{
    puffer.resize(a.size());
    // Digits of 11 bits: six passes at most, and the top ones (sign and exponent) are mostly
    // shared by all distances of a scene and skipped. The counts of all digits in one pass.
    constexpr int Bits = 11, Stellen = (64 + Bits - 1) / Bits;
    constexpr std::uint64_t Maske = (1u << Bits) - 1;
    std::array<std::array<std::uint32_t, (1u << Bits) + 1>, Stellen> zählerJeStelle{};
    for (const Sortierschlüssel& k : a)
        for (int s = 0; s < Stellen; ++s)
            ++zählerJeStelle[static_cast<std::size_t>(s)][((k.schlüssel >> (Bits * s)) & Maske) + 1];
    for (int s = 0; s < Stellen; ++s) {
        const int stelle = Bits * s;
        auto& zähler = zählerJeStelle[static_cast<std::size_t>(s)];
        // A digit that all keys share changes nothing.
        if (std::find_if(zähler.begin() + 1, zähler.end(), [&a](std::uint32_t z) { return z == a.size(); }) != zähler.end())
            continue;
        for (std::size_t i = 1; i < zähler.size(); ++i)
            zähler[i] += zähler[i - 1];
        for (const Sortierschlüssel& k : a)
            puffer[zähler[(k.schlüssel >> stelle) & Maske]++] = k;
        a.swap(puffer);
    }
}

Raumvektor Szenenansicht::FlächenNormale(int j) const
{
    if (j < 1 || j > Z::AnzahlFlächen())
        return {};
    const Fläche& f = Z::Flächen[static_cast<std::size_t>(j)];
    const std::size_t n = lagen_.size();
    const auto erster = static_cast<std::size_t>(f.ErsterPunkt);
    const auto letzter = static_cast<std::size_t>(f.LetzterPunkt);
    if (f.ErsterPunkt < 1 || f.AnzahlPunkte < 2 || letzter >= n || erster + 1 >= n)
        return {};
    const Raumvektor p0 = lagen_[erster];
    const Raumvektor nrm = B::Kreuzprodukt(B::VektorDifferenz(lagen_[erster + 1], p0),
                                           B::VektorDifferenz(lagen_[letzter], p0));
    const double betrag = std::sqrt(B::Skalarprodukt(nrm, nrm));
    // Three corners on one line have no normal: the face stays unlit.
    if (!(betrag > 0.0) || !std::isfinite(betrag))
        return {};
    return B::VektorMalSkalar(nrm, 1.0 / betrag);
}

void Szenenansicht::FlächenBeleuchten()
{
    Plattform::breiteRegisterFreigeben();
    const KameraDaten* k = kamera();
    const Raumvektor auge = k ? k->Augpunkt : Raumvektor{};
    const int n = Z::AnzahlFlächen();
    if (malen_.size() != static_cast<std::size_t>(n) + 1)
        malen_.assign(static_cast<std::size_t>(n) + 1, Malfläche{}); // not projected yet
    // Four faces at a time, unless a light has a cone (its angle costs an arc cosine per face).
    const bool kegel = std::any_of(mObjektraum::Lichtquellen.begin(), mObjektraum::Lichtquellen.end(),
                                   [](const LichtquellenDaten& l) { return l.Abstrahlwinkel != 0.0; });
    int j = 1;
    if (!kegel)
        for (; j + 3 <= n; j += 4)
            vierBeleuchten(j, auge);
    for (; j <= n; ++j)
        beleuchten(j, auge);
}

void Szenenansicht::beleuchten(int j, const Raumvektor& auge)
{
    Fläche& f = Z::Flächen[static_cast<std::size_t>(j)];
    f.LichtRot = f.LichtGrün = f.LichtBlau = 0.0;
    const Raumvektor nrm = FlächenNormale(j);
    const Raumvektor m = lage(f.MittelpunktBild);
    double zumAuge = 0.0;
    const double cosV = B::Skalarprodukt(nrm, richtung(m, auge, zumAuge));
    for (const LichtquellenDaten& l : mObjektraum::Lichtquellen) {
        double d = 0.0;
        const Raumvektor zurFläche = richtung(m, l.Position, d);
        const double cosL = B::Skalarprodukt(nrm, zurFläche);
        if (!(cosV * cosL > 0.0) || !(d > 0.0))
            continue;
        // The angle costs an arc cosine: it is taken only for a light with a cone.
        if (l.Abstrahlwinkel != 0.0 && !(B::VektorZwischenwinkel(l.Richtung, zurFläche) <= l.Abstrahlwinkel))
            continue;
        double mittel = (l.FarbeRot + l.FarbeGrün + l.FarbeBlau) / 3.0;
        if (mittel == 0.0)
            mittel = 0.0001;
        const double i = std::abs(cosL) * l.Helligkeit / d;
        f.LichtRot += i * l.FarbeRot / mittel;
        f.LichtGrün += i * l.FarbeGrün / mittel;
        f.LichtBlau += i * l.FarbeBlau / mittel;
    }
    malen_[static_cast<std::size_t>(j)].farbe = farbwert(f);
}

// Also built for processors with the wide registers (same operations, same bits).
KINEMORA_AUCH_BREIT void Szenenansicht::vierBeleuchten(int j, const Raumvektor& auge)
{
    Fläche* f[4];
    for (int k = 0; k < 4; ++k)
        f[k] = &Z::Flächen[static_cast<std::size_t>(j + k)];
    // FlächenNormale() of each face: a face without three corners in the list takes three
    // corners at the origin, which have no normal.
    const std::size_t punkte = lagen_.size();
    const Raumvektor null{};
    const Raumvektor* a[4];
    const Raumvektor* b[4];
    const Raumvektor* c[4];
    for (int k = 0; k < 4; ++k) {
        const Fläche& fl = *f[k];
        const bool mit = !(fl.ErsterPunkt < 1 || fl.AnzahlPunkte < 2
                           || static_cast<std::size_t>(fl.LetzterPunkt) >= punkte
                           || static_cast<std::size_t>(fl.ErsterPunkt) + 1 >= punkte);
        const auto e = static_cast<std::size_t>(fl.ErsterPunkt);
        a[k] = mit ? &lagen_[e] : &null;
        b[k] = mit ? &lagen_[e + 1] : &null;
        c[k] = mit ? &lagen_[static_cast<std::size_t>(fl.LetzterPunkt)] : &null;
    }
    auto lanes = [](const Raumvektor* const* v) {
        return Viervektor{Vierer{v[0]->x, v[1]->x, v[2]->x, v[3]->x}, Vierer{v[0]->y, v[1]->y, v[2]->y, v[3]->y},
                          Vierer{v[0]->z, v[1]->z, v[2]->z, v[3]->z}};
    };
    const Viervektor p0 = lanes(a), p1 = lanes(b), pn = lanes(c);
    const Viervektor u{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
    const Viervektor w{pn.x - p0.x, pn.y - p0.y, pn.z - p0.z};
    Viervektor nrm{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
    const Vierer länge = wurzel(skalarprodukt(nrm, nrm));
    const Vierermaske gültig = (länge > 0.0) & (länge < gleich(std::numeric_limits<double>::infinity()));
    const Vierer s = 1.0 / länge;
    const Vierer nullen{};
    nrm = {gültig ? nrm.x * s : nullen, gültig ? nrm.y * s : nullen, gültig ? nrm.z * s : nullen};

    const Viervektor m{Vierer{f[0]->MittelpunktBild.X, f[1]->MittelpunktBild.X, f[2]->MittelpunktBild.X,
                              f[3]->MittelpunktBild.X},
                       Vierer{f[0]->MittelpunktBild.Y, f[1]->MittelpunktBild.Y, f[2]->MittelpunktBild.Y,
                              f[3]->MittelpunktBild.Y},
                       Vierer{f[0]->MittelpunktBild.Z, f[1]->MittelpunktBild.Z, f[2]->MittelpunktBild.Z,
                              f[3]->MittelpunktBild.Z}};
    Vierer zumAuge;
    const Vierer cosV = skalarprodukt(nrm, richtung(m, auge, zumAuge));
    Vierer rot{}, grün{}, blau{};
    for (const LichtquellenDaten& l : mObjektraum::Lichtquellen) {
        Vierer d;
        const Vierer cosL = skalarprodukt(nrm, richtung(m, l.Position, d));
        const Vierermaske an = (cosV * cosL > 0.0) & (d > 0.0);
        double mittel = (l.FarbeRot + l.FarbeGrün + l.FarbeBlau) / 3.0;
        if (mittel == 0.0)
            mittel = 0.0001;
        const Vierer i = betrag(cosL) * l.Helligkeit / d;
        // A channel of the same colour value as the one before gives the same bits: a white or
        // grey light costs one division instead of three.
        const Vierer r = i * l.FarbeRot / mittel;
        const Vierer g = gleicheBits(l.FarbeGrün, l.FarbeRot) ? r : i * l.FarbeGrün / mittel;
        const Vierer bl = gleicheBits(l.FarbeBlau, l.FarbeGrün) ? g : i * l.FarbeBlau / mittel;
        rot = an ? rot + r : rot;
        grün = an ? grün + g : grün;
        blau = an ? blau + bl : blau;
    }
    // The colours of the faces at once, as farbwert() gives them.
    const Vierer kr = vierKanäle(Vierer{f[0]->FarbeRot, f[1]->FarbeRot, f[2]->FarbeRot, f[3]->FarbeRot}, rot);
    const Vierer kg = vierKanäle(Vierer{f[0]->FarbeGrün, f[1]->FarbeGrün, f[2]->FarbeGrün, f[3]->FarbeGrün}, grün);
    const Vierer kb = vierKanäle(Vierer{f[0]->FarbeBlau, f[1]->FarbeBlau, f[2]->FarbeBlau, f[3]->FarbeBlau}, blau);
    for (int k = 0; k < 4; ++k) {
        f[k]->LichtRot = rot[k];
        f[k]->LichtGrün = grün[k];
        f[k]->LichtBlau = blau[k];
        malen_[static_cast<std::size_t>(j + k)].farbe
            = qRgb(static_cast<int>(kr[k]), static_cast<int>(kg[k]), static_cast<int>(kb[k]));
    }
}

QColor Szenenansicht::Flächenfarbe(const Fläche& f)
{
    return QColor::fromRgb(farbwert(f));
}

QRgb Szenenansicht::farbwert(const Fläche& f)
{
    return qRgb(kanal(f.FarbeRot, f.LichtRot), kanal(f.FarbeGrün, f.LichtGrün), kanal(f.FarbeBlau, f.LichtBlau));
}

void Szenenansicht::Zeichnen(bool SeiteLöschen)
{
    Plattform::Zeichenfläche* ziel = Zeichenziel;
    if (!ziel)
        return;
    ziel->setMaßstab(Plattform::Zeichenfläche::Maßstab::Pixel);
    if (SeiteLöschen)
        ziel->löschen(Hintergrund);
    Plattform::breiteRegisterFreigeben();
    const std::size_t bilder = polygon_.size();
    if (AktuelleKamera != 0 && mObjektraum::AnzahlKameras() >= 1) {
        const std::size_t malbar = malen_.size();
        // A picture in memory takes the solid faces straight; pen, fill and mode are then set
        // once after the loop to those of the last face, as painting each face would leave them.
        auto* bild = dynamic_cast<Plattform::BildZeichenfläche*>(ziel);
        const Malfläche* zuletztDirekt = nullptr;
        // The painting order jumps about the face and point lists: the entries of the faces a
        // few places ahead are fetched into the cache while this one is painted.
        constexpr std::size_t Vorlauf = 8;
        const std::size_t anzahl = reihenfolge_.size();
        for (std::size_t i = 0; i < anzahl; ++i) {
            if (i + 2 * Vorlauf < anzahl) {
                const auto später = static_cast<std::size_t>(reihenfolge_[i + 2 * Vorlauf]);
                if (später < malbar)
                    __builtin_prefetch(&malen_[später]);
            }
            if (i + Vorlauf < anzahl) {
                const auto bald = static_cast<std::size_t>(reihenfolge_[i + Vorlauf]);
                // A face's corners mostly straddle two cache lines: both are fetched.
                const Malfläche* b = bald < malbar ? &malen_[bald] : nullptr;
                if (b && b->erster >= 0 && b->anzahl > 0
                    && static_cast<std::size_t>(b->erster) + static_cast<std::size_t>(b->anzahl) <= bilder) {
                    __builtin_prefetch(polygon_.data() + b->erster);
                    __builtin_prefetch(polygon_.data() + b->erster + b->anzahl - 1);
                }
            }
            const int j = reihenfolge_[i];
            if (j < 1 || static_cast<std::size_t>(j) >= malbar)
                continue;
            const Malfläche& m = malen_[static_cast<std::size_t>(j)];
            // A face with any corner at or behind the camera's plane is left out whole.
            if (!m.vorn || static_cast<std::size_t>(m.erster + m.anzahl) > bilder)
                continue;
            const std::span<const QPointF> ecken(polygon_.data() + m.erster, static_cast<std::size_t>(m.anzahl));
            if (bild && m.modus != 5 && bild->flächeMalen(ecken, m.farbe)) {
                zuletztDirekt = &m;
                continue;
            }
            zuletztDirekt = nullptr;
            const QColor farbe = QColor::fromRgb(m.farbe);
            ziel->setStift(farbe);
            ziel->setFüllung(farbe);
            ziel->setRastermodus(m.modus == 5 ? Plattform::Zeichenfläche::Rastermodus::MaskeStiftNicht
                                              : Plattform::Zeichenfläche::Rastermodus::Kopieren);
            ziel->polygon(ecken);
        }
        if (zuletztDirekt) {
            const QColor farbe = QColor::fromRgb(zuletztDirekt->farbe);
            ziel->setStift(farbe);
            ziel->setFüllung(farbe);
            ziel->setRastermodus(Plattform::Zeichenfläche::Rastermodus::Kopieren);
        }
    }
    // The frame: the draw mode of the last face stays.
    const QSizeF g = ziel->größePixel();
    ziel->keineFüllung();
    ziel->setStift(farbeAusWert(B::FarbeAusText(QStringLiteral("cc-rahmen1"))));
    ziel->rechteck(QRectF(QPointF(0, 0), QPointF(g.width() - 1, g.height() - 1)));
}

} // namespace Applikation
