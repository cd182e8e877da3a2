#pragma once
// The models the time step is measured with (the projectile with air drag, n projectiles in
// one model, a chain of intermediate quantities), and the projectile written by hand: the
// floor the engine's time step is measured against. The floor computes exactly what the
// engine computes for the model wurfModellZeilen(), in the same order of operations, so its
// results are bit-identical (a test checks 3,000 steps of each method):
// - every operator as the engine's formula order runs it: -k*vb*v is 0 - ((k*vb)*v),
//   0,5*m*v^2 is (0,5*m) * (v.x^2 + v.y^2 + v.z^2), fw/m a division with its zero test,
//   Betrag(v) with its rule that a sum that is not finite gives 0;
// - ^ is pow through an exponent the compiler cannot see (folding pow(x, 2) into x*x would
//   change the last bit of about one value in 1,200), or the engine's square, which a test
//   proves bit-identical to pow (WurfQuadrat);
// - every read of a state quantity or parameter through its limits, in the same two
//   comparisons as the engine;
// - every update pass reads the values of before the pass and commits its results together;
// - finiteness checked per formula (a failed formula keeps its value, as the engine's does);
// - stage copies, the Runge-Kutta mean ((2*k2 + k1) + 2*k3 + k4) / 6 and rate*h + copy as the
//   engine's step forms them.
#include "engine/mBerechnung.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>

namespace WurfVonHand {

// Model lines as (keyword, fields).
using Zeilen = QList<QPair<QString, QString>>;

// Model lines of the same projectile.
inline Zeilen wurfModellZeilen()
{
    const QString grenzen = QStringLiteral("; 0; 0; -1E+12; 1E+12; -1E+12; 1E+12; -1E+12; 1E+12");
    Zeilen l = {
        {"Parameter", "Masse; m; kg; 1; Skalar; ; 2"},
        {"Parameter", "Reibung; k; ; 1; Skalar; ; 0,1"},
        {"Parameter", "Schwere; g; m/s^2; 1; Vektor; ; 0; -9,81; 0"},
        {"Zustand", "Ort; r; m; 1; Vektor; ; 0; 0; 0" + grenzen},
        {"Zustand", "Tempo; v; m/s; 1; Vektor; ; 10; 20; 5" + grenzen},
        {"Zwischengröße", "Schnelligkeit; vb; Formel; Betrag(v); ; ; m/s; 1; Skalar"},
        {"Zwischengröße", "Widerstand; fw; Formel; -k*vb*v; ; ; N; 1; Vektor"},
        {"Zwischengröße", "Beschleunigung; a; Formel; g+fw/m; ; ; m/s^2; 1; Vektor"},
        {"Zwischengröße", "Energie; ek; Formel; 0,5*m*v^2; ; ; J; 1; Skalar"},
        {"Zwischengröße", "Höhe; h; Formel; r.y; ; ; m; 1; Skalar"},
        {"Änderung", "Ortsänderung; dr; r; v"},
        {"Änderung", "Tempoänderung; dv; v; a"},
    };
    for (const char* z : {"v;vb", "k;fw", "vb;fw", "v;fw", "g;a", "fw;a", "m;a", "m;ek", "v;ek", "r;h", "v;dr",
                          "a;dv"})
        l.append({QStringLiteral("Zuordnung"), QString::fromUtf8(z)});
    return l;
}

// A chain of intermediate quantities, each the one before plus 1, fed by one state.
inline Zeilen kettenModellZeilen(int glieder)
{
    const QString grenzen = QStringLiteral("; 0; 0; -1E+12; 1E+12");
    Zeilen l = {{"Zustand", "Quelle; s; ; 1; Skalar; ; 0" + grenzen},
                {"Änderung", "Zufluss; ds; s; 1"},
                {"Zwischengröße", "Glied1; z1; Formel; s; ; ; ; 1; Skalar"},
                {"Zuordnung", "s; z1"}};
    for (int i = 2; i <= glieder; ++i) {
        l.append({"Zwischengröße", QStringLiteral("Glied%1; z%1; Formel; z%2 + 1; ; ; ; 1; Skalar").arg(i).arg(i - 1)});
        l.append({"Zuordnung", QStringLiteral("z%1; z%2").arg(i - 1).arg(i)});
    }
    return l;
}

// n projectiles in one model: every name and symbol gets the projectile's number.
inline Zeilen würfeModellZeilen(int n)
{
    static const QRegularExpression zeichen(QStringLiteral("\\b(vb|fw|ek|dr|dv|m|k|g|r|v|a|h)\\b"));
    Zeilen l;
    for (int i = 1; i <= n; ++i) {
        const QString nr = QString::number(i);
        for (auto [art, text] : wurfModellZeilen()) {
            QStringList f = text.split(QLatin1Char(';'));
            auto nummeriert = [&](int k) { f[k] = QString(f[k]).replace(zeichen, QStringLiteral("\\1") + nr); };
            if (art == u"Zuordnung") {
                nummeriert(0), nummeriert(1);
            } else {
                f[0] += nr;
                nummeriert(1);
                if (art == u"Änderung")
                    nummeriert(2), nummeriert(3);
                else if (art == u"Zwischengröße")
                    nummeriert(3);
            }
            l.append({art, f.join(QLatin1Char(';'))});
        }
    }
    return l;
}

struct V3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

// A value the optimiser cannot know: keeps pow(x, 2) a call to pow.
inline double undurchsichtig(double wert)
{
    volatile double v = wert;
    return v;
}

// Potenz: false for std::pow, true for the engine's square (bit-identical to pow, faster).
template <bool Quadrat>
struct WurfMit {
    // Limits of the model lines: parameters take the default of ±10000, states ±1E+12.
    static constexpr double pMin = -10000.0, pMax = 10000.0, sMin = -1e12, sMax = 1e12;

    // Stored values (unlimited), in the model's units (all SI factors are 1).
    double m = 2.0, k = 0.1;
    V3 g{0.0, -9.81, 0.0};
    V3 r{0.0, 0.0, 0.0}, v{10.0, 20.0, 5.0};
    double vb = 0.0, ek = 0.0, h = 0.0;
    V3 fw{}, a{};
    // Set when a formula gave a value that is not finite (never for this model's runs).
    bool fehler = false;
    double zwei = undurchsichtig(2.0);

    double potenz(double x) const
    {
        if constexpr (Quadrat)
            return Applikation::mBerechnung::Potenz(x, zwei);
        else
            return std::pow(x, zwei);
    }

    static double begrenzt(double w, double lo, double hi)
    {
        if (w < lo)
            w = lo;
        if (w > hi)
            w = hi;
        return w;
    }
    static V3 begrenzt(V3 w, double lo, double hi) { return {begrenzt(w.x, lo, hi), begrenzt(w.y, lo, hi), begrenzt(w.z, lo, hi)}; }
    static bool endlich(double w) { return std::isfinite(w); }
    static bool endlich(V3 w) { return std::isfinite(w.x) && std::isfinite(w.y) && std::isfinite(w.z); }

    // One update pass: every intermediate quantity from the values of before the pass.
    void durchgang()
    {
        const double mw = begrenzt(m, pMin, pMax), kw = begrenzt(k, pMin, pMax);
        const V3 gw = begrenzt(g, pMin, pMax), rw = begrenzt(r, sMin, sMax), vw = begrenzt(v, sMin, sMax);

        // vb = Betrag(v)
        double vbNeu = std::sqrt(vw.x * vw.x + vw.y * vw.y + vw.z * vw.z);
        if (!endlich(vbNeu))
            vbNeu = 0.0;

        // fw = 0 - ((k*vb)*v)
        bool f = false;
        const double kvb = kw * vb;
        f |= !endlich(kvb);
        const V3 kvbv{vw.x * kvb, vw.y * kvb, vw.z * kvb};
        f |= !endlich(kvbv);
        const V3 fwWert{0.0 - kvbv.x, 0.0 - kvbv.y, 0.0 - kvbv.z};
        f |= !endlich(fwWert);
        const V3 fwNeu = f ? fw : fwWert;
        fehler |= f;

        // a = g + fw/m
        f = false;
        const V3 q = mw == 0.0 ? V3{} : V3{fw.x / mw, fw.y / mw, fw.z / mw};
        f |= !endlich(q);
        const V3 aWert{gw.x + q.x, gw.y + q.y, gw.z + q.z};
        f |= !endlich(aWert);
        const V3 aNeu = f ? a : aWert;
        fehler |= f;

        // ek = (0,5*m) * (v.x^2 + v.y^2 + v.z^2)
        f = false;
        double summe = potenz(vw.x) + potenz(vw.y) + potenz(vw.z);
        if (!endlich(summe))
            summe = 0.0;
        const double halbeMasse = 0.5 * mw;
        f |= !endlich(halbeMasse);
        const double ekWert = halbeMasse * summe;
        f |= !endlich(ekWert);
        const double ekNeu = f ? ek : ekWert;
        fehler |= f;

        // h = r.y
        const double hNeu = rw.y;

        vb = vbNeu;
        fw = fwNeu;
        a = aNeu;
        ek = ekNeu;
        h = hNeu;
    }

    // Rate value times step plus copy, component by component.
    static V3 anwenden(V3 rate, double schritt, V3 kopie)
    {
        return {rate.x * schritt + kopie.x, rate.y * schritt + kopie.y, rate.z * schritt + kopie.z};
    }

    void euler(double dt)
    {
        durchgang();
        // Both rates read the stored values of before the step; their changes collect in copy 1.
        const V3 dr = begrenzt(v, sMin, sMax);
        const V3 rNeu = anwenden(dr, dt, r);
        const V3 dv = a;
        const V3 vNeu = anwenden(dv, dt, v);
        r = rNeu;
        v = vNeu;
        durchgang();
    }

    void rungeKutta(double dt)
    {
        const double hs = dt / 2.0;
        durchgang();
        // Copy 2: every quantity's value at the start; the later passes start from it.
        const double vb0 = vb, ek0 = ek, h0 = h;
        const V3 fw0 = fw, a0 = a, r0 = r, v0 = v;
        auto zurück = [&](V3 rNeu, V3 vNeu) {
            vb = vb0, ek = ek0, h = h0, fw = fw0, a = a0;
            r = rNeu, v = vNeu;
        };

        const V3 k1r = begrenzt(v, sMin, sMax), k1v = a;
        zurück(anwenden(k1r, hs, r0), anwenden(k1v, hs, v0));
        durchgang();
        const V3 k2r = begrenzt(v, sMin, sMax), k2v = a;
        zurück(anwenden(k2r, hs, r0), anwenden(k2v, hs, v0));
        durchgang();
        const V3 k3r = begrenzt(v, sMin, sMax), k3v = a;
        zurück(anwenden(k3r, dt, r0), anwenden(k3v, dt, v0));
        durchgang();
        const V3 k4r = begrenzt(v, sMin, sMax), k4v = a;
        const V3 mr = mittel(k1r, k2r, k3r, k4r), mv = mittel(k1v, k2v, k3v, k4v);
        zurück(anwenden(mr, dt, r0), anwenden(mv, dt, v0));
        durchgang();
    }

    static double mittel(double k1, double k2, double k3, double k4) { return ((2.0 * k2 + k1) + 2.0 * k3 + k4) / 6.0; }
    static V3 mittel(V3 k1, V3 k2, V3 k3, V3 k4)
    {
        return {mittel(k1.x, k2.x, k3.x, k4.x), mittel(k1.y, k2.y, k3.y, k4.y), mittel(k1.z, k2.z, k3.z, k4.z)};
    }
};

using Wurf = WurfMit<false>;
using WurfQuadrat = WurfMit<true>;

} // namespace WurfVonHand
