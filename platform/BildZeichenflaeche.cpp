#include "platform/BildZeichenflaeche.h"

#include <algorithm>
#include <array>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Plattform {

namespace {

constexpr std::size_t HöchstEcken = 64;

// Fills the pixels whose centres lie inside the polygon (non-zero winding), clipped to the
// picture. Each edge is set up once: its rows, its x at the first row's centre, its slope.
void füllen(quint32* pixel, qsizetype zeile, int breite, int höhe, std::span<const QPointF> p, quint32 farbe)
{
    struct Kante {
        int oben, unten; // rows whose centres it crosses: oben … unten - 1
        double x, schritt;
        int richtung;
    };
    std::array<Kante, HöchstEcken> kanten;
    std::size_t anzahl = 0;
    int y0 = höhe, y1 = 0;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF& a = p[i];
        const QPointF& b = p[(i + 1) % n];
        if (a.y() == b.y())
            continue;
        const bool ab = a.y() < b.y();
        const QPointF& o = ab ? a : b;
        const QPointF& u = ab ? b : a;
        // Centre y + 0.5 within [o.y, u.y).
        const int oben = std::max(0, static_cast<int>(std::ceil(std::max(o.y(), -1.0) - 0.5)));
        const int unten = std::min(höhe, static_cast<int>(std::ceil(std::min(u.y(), double(höhe) + 1) - 0.5)));
        if (oben >= unten)
            continue;
        const double schritt = (u.x() - o.x()) / (u.y() - o.y());
        kanten[anzahl++] = {oben, unten, o.x() + (oben + 0.5 - o.y()) * schritt, schritt, ab ? 1 : -1};
        y0 = std::min(y0, oben);
        y1 = std::max(y1, unten);
    }
    // Left uninitialised: a face uses a few entries of each list.
    struct Schnitt {
        double x;
        int richtung;
    };
    std::array<Schnitt, HöchstEcken> schnitte;
    for (int y = y0; y < y1; ++y) {
        std::size_t k = 0;
        for (std::size_t i = 0; i < anzahl; ++i) {
            const Kante& e = kanten[i];
            if (y < e.oben || y >= e.unten)
                continue;
            const double x = e.x + (y - e.oben) * e.schritt;
            // Insertion by x: a face has few edges.
            std::size_t j = k++;
            while (j > 0 && schnitte[j - 1].x > x) {
                schnitte[j] = schnitte[j - 1];
                --j;
            }
            schnitte[j] = {x, e.richtung};
        }
        quint32* reihe = reinterpret_cast<quint32*>(reinterpret_cast<uchar*>(pixel) + y * zeile);
        int wicklung = 0;
        for (std::size_t i = 0; i + 1 < k; ++i) {
            wicklung += schnitte[i].richtung;
            if (wicklung == 0)
                continue;
            const double l = std::max(schnitte[i].x, -1.0), r = std::min(schnitte[i + 1].x, double(breite) + 1);
            const int x0 = std::max(0, static_cast<int>(std::ceil(l - 0.5)));
            const int x1 = std::min(breite, static_cast<int>(std::ceil(r - 0.5)));
            for (int x = x0; x < x1; ++x)
                reihe[x] = farbe;
        }
    }
}

// A one-pixel line between two points, clipped to the picture first (Liang-Barsky), so that
// far-away corners cost nothing.
void strich(quint32* pixel, qsizetype zeile, int breite, int höhe, QPointF a, QPointF b, quint32 farbe)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double grenzen[4][2] = {{-dx, a.x() - 0.0}, {dx, (breite - 1) - a.x()},
                                  {-dy, a.y() - 0.0}, {dy, (höhe - 1) - a.y()}};
    auto innen = [breite, höhe](QPointF q) {
        return q.x() >= 0.0 && q.y() >= 0.0 && q.x() <= breite - 1 && q.y() <= höhe - 1;
    };
    const bool beideInnen = innen(a) && innen(b); // the common case: nothing to clip
    for (const auto& g : grenzen) {
        if (beideInnen)
            break;
        if (g[0] == 0.0) {
            if (g[1] < 0.0)
                return;
            continue;
        }
        const double t = g[1] / g[0];
        if (g[0] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return;
    }
    // Within the picture now, so never negative: adding a half and cutting off rounds.
    auto runden = [](double v) { return static_cast<int>(v + 0.5); };
    int x = runden(a.x() + t0 * dx), y = runden(a.y() + t0 * dy);
    const int xe = runden(a.x() + t1 * dx), ye = runden(a.y() + t1 * dy);
    const int sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
    const int ddx = std::abs(xe - x), ddy = -std::abs(ye - y);
    int fehler = ddx + ddy;
    for (;;) {
        if (x >= 0 && x < breite && y >= 0 && y < höhe)
            reinterpret_cast<quint32*>(reinterpret_cast<uchar*>(pixel) + y * zeile)[x] = farbe;
        if (x == xe && y == ye)
            break;
        const int e2 = 2 * fehler;
        if (e2 >= ddy) {
            fehler += ddy;
            x += sx;
        }
        if (e2 <= ddx) {
            fehler += ddx;
            y += sy;
        }
    }
}

// A convex polygon with its one-pixel outline in one pass: on every row, every pixel from the
// leftmost to the rightmost point of the polygon within the row's band (half a pixel above and
// below the row's centre line) is set. False, with nothing painted, when the polygon is not
// convex (every turn goes the same way, and the edges go down and up once each round), which
// is found in the same pass that sets up the edges, so a face's corners are read once.
// N is the number of corners when known when compiling (the quadrilaterals of a scene), 0 for
// any number: the loops over the edges then unroll.
template <std::size_t N>
bool konvexFüllen(quint32* pixel, qsizetype zeile, int breite, int höhe, std::span<const QPointF> p, quint32 farbe)
{
    struct Kante {
        double oben, unten; // its y range
        double ax, ay, steigung;
        double x; // at the top of the band of the row in hand, or at its own top if lower
        bool waagrecht;
    };
    std::array<Kante, N ? N : HöchstEcken> kanten; // left uninitialised: a face uses a few entries
    const std::size_t n = N ? N : p.size();
    double yMin = p[0].y(), yMax = p[0].y();
    int drehung = 0, wechsel = 0, letzteRichtung = 0, ersteRichtung = 0;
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
            else if (letzteRichtung == 0)
                ersteRichtung = richtung;
            letzteRichtung = richtung;
        }
        const bool waagrecht = a.y() == b.y();
        kanten[i] = {std::min(a.y(), b.y()), std::max(a.y(), b.y()), a.x(), a.y(),
                     waagrecht ? b.x() : (b.x() - a.x()) / (b.y() - a.y()), 0.0, waagrecht};
        yMin = std::min(yMin, a.y());
        yMax = std::max(yMax, a.y());
    }
    // The change from the last edge back to the first one counts too.
    if (ersteRichtung != 0 && ersteRichtung != letzteRichtung)
        ++wechsel;
    if (wechsel > 2)
        return false;
    // Rows r0 … r1: the nearest whole numbers (halves up) to the polygon's top and bottom, held
    // within the picture. A value of -0.5 or more cut off towards zero is that rounding held at
    // 0 or more; below -0.5 there is no row to paint. A top below the picture is held at its
    // height, which leaves no row either.
    const int r0 = std::max(0, static_cast<int>(std::min(std::max(yMin, -1.0) + 0.5, double(höhe))));
    const double unterste = std::min(yMax, double(höhe)) + 0.5;
    if (unterste < 0.0)
        return true;
    const int r1 = std::min(höhe - 1, static_cast<int>(unterste));
    // An edge's x at the bottom of one row's band is the x at the top of the next one's: each
    // is worked out once, by the same expression.
    for (std::size_t i = 0; i < n; ++i) {
        Kante& k = kanten[i];
        k.x = k.ax + (std::max(k.oben, r0 - 0.5) - k.ay) * k.steigung;
    }
    for (int r = r0; r <= r1; ++r) {
        const double oben = r - 0.5, unten = r + 0.5;
        double links = 1e300, rechts = -1e300;
        // Every edge is looked at, without a jump: one that misses the band leaves the bounds
        // and its x as they are.
        for (std::size_t i = 0; i < n; ++i) {
            Kante& k = kanten[i];
            const bool trifft = !(k.unten < oben || k.oben > unten);
            // A level edge: steigung holds the other end's x.
            const double x1 = k.waagrecht ? k.ax : k.x;
            const double x2 = k.waagrecht ? k.steigung : k.ax + (std::min(k.unten, unten) - k.ay) * k.steigung;
            k.x = trifft && !k.waagrecht ? x2 : k.x;
            links = trifft ? std::min(std::min(links, x1), x2) : links;
            rechts = trifft ? std::max(std::max(rechts, x1), x2) : rechts;
        }
        if (links > rechts)
            continue;
        // As for the rows: halves up, held within the picture.
        const double rechtesEnde = std::min(rechts, double(breite)) + 0.5;
        if (rechtesEnde < 0.0)
            continue;
        const int x0 = std::max(0, static_cast<int>(std::min(std::max(links, -1.0) + 0.5, double(breite))));
        const int x1 = std::min(breite - 1, static_cast<int>(rechtesEnde));
        quint32* reihe = reinterpret_cast<quint32*>(reinterpret_cast<uchar*>(pixel) + r * zeile);
        for (int x = x0; x <= x1; ++x)
            reihe[x] = farbe;
    }
    return true;
}

#ifdef __SSE2__
// The scene's four-corner faces: the same steps as konvexFüllen<4>, the edges side by side in
// the two lanes of two registers, so that the choices per edge and row are masks, not jumps.
// The minimum and maximum of two lanes are those of std::min and std::max but for the sign of a
// zero, which no rounding below tells apart.
inline __m128d wahl(__m128d maske, __m128d ja, __m128d nein)
{
    return _mm_or_pd(_mm_and_pd(maske, ja), _mm_andnot_pd(maske, nein));
}

// Also built for processors with the wide registers: the same operations, in the three-operand
// encoding that needs fewer copies between registers.
KINEMORA_AUCH_BREIT bool viereckFüllen(quint32* pixel, qsizetype zeile, int breite, int höhe,
                                       std::span<const QPointF> p, quint32 farbe)
{
    // Edge i runs from corner i to corner i + 1; lanes of [0] hold edges 0 and 1, of [1] 2 and 3.
    __m128d oben[2], unten[2], ax[2], ay[2], steigung[2], x[2], waagrecht[2];
    int links = 0, rechts = 0, ab = 0, geneigt = 0;
    for (int h = 0; h < 2; ++h) {
        const QPointF& a0 = p[2 * h];
        const QPointF& a1 = p[2 * h + 1];
        const QPointF& a2 = p[(2 * h + 2) & 3];
        const QPointF& a3 = p[(2 * h + 3) & 3];
        const __m128d px = _mm_set_pd(a1.x(), a0.x()), py = _mm_set_pd(a1.y(), a0.y());
        const __m128d bx = _mm_set_pd(a2.x(), a1.x()), by = _mm_set_pd(a2.y(), a1.y());
        const __m128d cx = _mm_set_pd(a3.x(), a2.x()), cy = _mm_set_pd(a3.y(), a2.y());
        const __m128d kreuz = _mm_sub_pd(_mm_mul_pd(_mm_sub_pd(bx, px), _mm_sub_pd(cy, by)),
                                         _mm_mul_pd(_mm_sub_pd(by, py), _mm_sub_pd(cx, bx)));
        const __m128d null = _mm_setzero_pd();
        links |= _mm_movemask_pd(_mm_cmpgt_pd(kreuz, null));
        rechts |= _mm_movemask_pd(_mm_cmplt_pd(kreuz, null));
        const __m128d runter = _mm_cmpgt_pd(by, py), hoch = _mm_cmplt_pd(by, py);
        ab |= _mm_movemask_pd(runter) << (2 * h);
        geneigt |= _mm_movemask_pd(_mm_or_pd(runter, hoch)) << (2 * h);
        waagrecht[h] = _mm_cmpeq_pd(py, by);
        oben[h] = _mm_min_pd(by, py);
        unten[h] = _mm_max_pd(by, py);
        ax[h] = px;
        ay[h] = py;
        // A level edge: steigung holds the other end's x (its division is not used).
        steigung[h] = wahl(waagrecht[h], bx, _mm_div_pd(_mm_sub_pd(bx, px), _mm_sub_pd(by, py)));
    }
    // Every turn the same way (no two turns of opposite sign), and down and up once each round:
    // four edges going down and up in turn go twice.
    if ((links != 0 && rechts != 0) | (geneigt == 0xF && (ab == 0x5 || ab == 0xA)))
        return false;
    const __m128d yKlein = _mm_min_pd(ay[0], ay[1]), yGroß = _mm_max_pd(ay[0], ay[1]);
    const double yMin = _mm_cvtsd_f64(_mm_min_sd(yKlein, _mm_unpackhi_pd(yKlein, yKlein)));
    const double yMax = _mm_cvtsd_f64(_mm_max_sd(yGroß, _mm_unpackhi_pd(yGroß, yGroß)));
    // Cut off towards zero as before; a value that is no number becomes the lowest int here
    // (the processor's answer), which leaves no row.
    const int r0 = std::max(0, _mm_cvttsd_si32(_mm_set_sd(std::min(std::max(yMin, -1.0) + 0.5, double(höhe)))));
    const double unterste = std::min(yMax, double(höhe)) + 0.5;
    if (unterste < 0.0)
        return true;
    const int r1 = std::min(höhe - 1, _mm_cvttsd_si32(_mm_set_sd(unterste)));
    const __m128d anfang = _mm_set1_pd(r0 - 0.5);
    // A level edge's far end as the x of an edge of slope 0 that starts there: bx + (y − y) · 0 is
    // bx whenever the edge meets a band (its y is then a finite number), so the x at the band's
    // bottom needs no choice per row.
    __m128d bisX[2], bisSteigung[2];
    for (int h = 0; h < 2; ++h) { // std::max(oben, anfang)
        x[h] = _mm_add_pd(ax[h], _mm_mul_pd(_mm_sub_pd(_mm_max_pd(anfang, oben[h]), ay[h]), steigung[h]));
        bisX[h] = wahl(waagrecht[h], steigung[h], ax[h]);
        bisSteigung[h] = _mm_andnot_pd(waagrecht[h], steigung[h]);
    }
    const __m128d weit = _mm_set1_pd(1e300), nichtWeit = _mm_set1_pd(-1e300);
    const __m128d grenzeLinks = _mm_set_sd(-1.0), grenzeRechts = _mm_set_sd(double(breite)), halb = _mm_set_sd(0.5);
    for (int r = r0; r <= r1; ++r) {
        const __m128d o = _mm_set1_pd(r - 0.5), u = _mm_set1_pd(r + 0.5);
        __m128d klein = weit, groß = nichtWeit;
        for (int h = 0; h < 2; ++h) {
            // Not (unten < o or oben > u), a number that is none included, as two negated tests.
            const __m128d trifft = _mm_and_pd(_mm_cmpnlt_pd(unten[h], o), _mm_cmpngt_pd(oben[h], u));
            const __m128d x1 = wahl(waagrecht[h], ax[h], x[h]);
            // std::min(unten, u)
            const __m128d bis = _mm_min_pd(u, unten[h]);
            const __m128d x2 = _mm_add_pd(bisX[h], _mm_mul_pd(_mm_sub_pd(bis, ay[h]), bisSteigung[h]));
            x[h] = wahl(_mm_andnot_pd(waagrecht[h], trifft), x2, x[h]);
            klein = _mm_min_pd(klein, wahl(trifft, _mm_min_pd(x1, x2), weit));
            groß = _mm_max_pd(groß, wahl(trifft, _mm_max_pd(x1, x2), nichtWeit));
        }
        const __m128d l = _mm_min_sd(klein, _mm_unpackhi_pd(klein, klein));
        const __m128d rr = _mm_max_sd(groß, _mm_unpackhi_pd(groß, groß));
        if (_mm_comigt_sd(l, rr))
            continue;
        // As for the rows: halves up, held within the picture.
        const __m128d rechtesEnde = _mm_add_sd(_mm_min_sd(grenzeRechts, rr), halb);
        if (_mm_comilt_sd(rechtesEnde, _mm_setzero_pd()))
            continue;
        const __m128d linkesEnde = _mm_min_sd(_mm_add_sd(_mm_max_sd(grenzeLinks, l), halb), grenzeRechts);
        const int x0 = std::max(0, _mm_cvttsd_si32(linkesEnde));
        const int xe = std::min(breite - 1, _mm_cvttsd_si32(rechtesEnde));
        quint32* reihe = reinterpret_cast<quint32*>(reinterpret_cast<uchar*>(pixel) + r * zeile);
        const int länge = xe - x0 + 1;
        if (länge <= 0)
            continue;
        if (länge <= 4) { // a short run: four stores, the last pixel repeated
            const int letzter = länge - 1;
            reihe[x0] = farbe;
            reihe[x0 + std::min(1, letzter)] = farbe;
            reihe[x0 + std::min(2, letzter)] = farbe;
            reihe[x0 + letzter] = farbe;
            continue;
        }
        for (int i = x0; i <= xe; ++i)
            reihe[i] = farbe;
    }
    return true;
}
#endif

} // namespace

BildZeichenfläche::BildZeichenfläche(QImage& bild) : MalerZeichenfläche(bild)
{
    const bool format = bild.format() == QImage::Format_RGB32 || bild.format() == QImage::Format_ARGB32;
    const bool dpi96 = std::abs(bild.dotsPerMeterX() - 3780) <= 1 && std::abs(bild.dotsPerMeterY() - 3780) <= 1;
    if (format && dpi96 && maler().isActive()) {
        // The painter writes into the same pixels; taking them does not copy the picture.
        pixel_ = bild.bits();
        zeilenLänge_ = bild.bytesPerLine();
        breite_ = bild.width();
        höhe_ = bild.height();
    }
}

void BildZeichenfläche::pixelPolygon(std::span<const QPointF> punkte)
{
    const bool einfach = pixel_ && füllung() && *füllung() == stiftFarbe() && stiftBreite() == 1.0
                         && rastermodus() == Rastermodus::Kopieren && füllung()->alpha() == 255
                         && punkte.size() >= 2 && punkte.size() <= HöchstEcken;
    if (!einfach) {
        MalerZeichenfläche::pixelPolygon(punkte);
        return;
    }
    direktMalen(punkte, füllung()->rgba());
}

bool BildZeichenfläche::flächeMalen(std::span<const QPointF> punkte, QRgb farbe)
{
    if (!pixel_ || maßstab() != Maßstab::Pixel || punkte.size() < 2 || punkte.size() > HöchstEcken)
        return false;
    direktMalen(punkte, farbe | 0xFF000000u);
    return true;
}

void BildZeichenfläche::direktMalen(std::span<const QPointF> punkte, quint32 farbe)
{
    auto* bild = reinterpret_cast<quint32*>(pixel_);
#ifdef __SSE2__
    const bool konvex = punkte.size() == 4 ? viereckFüllen(bild, zeilenLänge_, breite_, höhe_, punkte, farbe)
                                           : konvexFüllen<0>(bild, zeilenLänge_, breite_, höhe_, punkte, farbe);
#else
    const bool konvex = punkte.size() == 4 ? konvexFüllen<4>(bild, zeilenLänge_, breite_, höhe_, punkte, farbe)
                                           : konvexFüllen<0>(bild, zeilenLänge_, breite_, höhe_, punkte, farbe);
#endif
    if (!konvex)
        polygonPixelMalen(bild, zeilenLänge_, breite_, höhe_, punkte, farbe);
}

void breiteRegisterFreigeben()
{
#if defined(__x86_64__) || defined(__i386__)
    // The instruction exists only with the wide registers; the processor is asked once.
    static const bool breit = __builtin_cpu_supports("avx");
    if (breit)
        asm volatile("vzeroupper");
#endif
}

void polygonPixelMalen(quint32* pixel, qsizetype zeilenLänge, int breite, int höhe, std::span<const QPointF> punkte,
                       quint32 farbe)
{
    if (punkte.size() < 2 || punkte.size() > HöchstEcken)
        return;
    füllen(pixel, zeilenLänge, breite, höhe, punkte, farbe);
    for (std::size_t i = 0; i < punkte.size(); ++i)
        strich(pixel, zeilenLänge, breite, höhe, punkte[i], punkte[(i + 1) % punkte.size()], farbe);
}

} // namespace Plattform
