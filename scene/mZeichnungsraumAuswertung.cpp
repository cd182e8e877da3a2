// Evaluation of one drawing line: the value's colour and points, and the keywords Schwerpunkt,
// Polygon, Quader and Kugel. The round shapes are in mZeichnungsraumDrehkoerper.cpp.
#include "scene/mZeichnungsraum.h"
#include "scene/mZeichnungsraumIntern.h"

#include "engine/cObjekt.h"
#include "platform/Zahlen.h"
#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"

#include <array>
#include <cmath>

namespace Applikation::mZeichnungsraum {

using namespace intern;

namespace {

// Reads the fields of a value one by one. A field is the text between the previous separator
// (or the scan start) and the next one; positions are 1-based as in the value's description.
class Felder {
public:
    explicit Felder(const QString& wert) : wert_(wert) {}

    // Reads the field from position von to bis − 1 as a number. A field that is empty or not a
    // number leaves the number read last in force (0 before the first) and the scan goes on; the
    // first such field is kept as the line's error, so that the line is named once.
    double lesen(qsizetype von, qsizetype bis)
    {
        const QString feld = wert_.mid(von - 1, std::max<qsizetype>(bis - von, 0));
        if (feld.trimmed().isEmpty()) {
            merken(QStringLiteral("eine Zahl fehlt"));
            return zuletzt_;
        }
        bool ok = false;
        const double wert = Plattform::CDbl(feld, &ok);
        if (!ok) {
            merken(QLatin1Char('\'') + feld + QStringLiteral("' ist keine Zahl"));
            return zuletzt_;
        }
        zuletzt_ = wert;
        return wert;
    }

    void merken(const QString& text)
    {
        if (fehler.isEmpty())
            fehler = text;
    }

    QString fehler;

private:
    const QString& wert_;
    double zuletzt_ = 0.0;
};

bool trennt(QChar z)
{
    return z == u';' || z == u'|';
}

// The colour of the current body's owner: the object's colour or the arrow's.
void besitzerFarbe(Linie& l)
{
    if (AnzahlKörper() < 1)
        return;
    const int besitzer = KörperListe.back().Besitzer;
    if (besitzer > 0) {
        if (const cObjekt* o = mObjektraum::Objekt(besitzer)) {
            l.Rot = o->FarbeRot();
            l.Grün = o->FarbeGrün();
            l.Blau = o->FarbeBlau();
        }
    } else if (besitzer < 0) {
        if (const VektorDaten* v = mVektorraum::Vektor(-besitzer)) {
            l.Rot = v->Rot;
            l.Grün = v->Grün;
            l.Blau = v->Blau;
        }
    }
}

// The colour after a "#" or "*" prefix: three numbers, each ended by ";", "|" or "*". Returns
// the position where the points start, or 0 with the error set when the value ends before blue.
qsizetype farbeLesen(const QString& wert, Linie& l, Felder& felder)
{
    std::array<double*, 3> kanal{&l.Rot, &l.Grün, &l.Blau};
    std::size_t gelesen = 0;
    const qsizetype länge = wert.size();
    qsizetype anfang = 2;
    for (qsizetype k = 2; k <= länge; ++k) {
        const QChar z = wert.at(k - 1);
        if (!(trennt(z) || z == u'*' || k == länge))
            continue;
        *kanal[gelesen] = felder.lesen(anfang, k);
        anfang = k + 1;
        if (++gelesen == kanal.size())
            return k + 1;
    }
    felder.merken(QStringLiteral("die Farbe braucht drei Zahlen"));
    return 0;
}

// The points from position anfang on: numbers fill X, Y, Z in turn, a "|" closes the point.
bool punkteLesen(const QString& wert, qsizetype anfang, Linie& l, Felder& felder)
{
    int zustand = 1;
    const qsizetype länge = wert.size();
    qsizetype feld = anfang;
    for (qsizetype k = anfang; k <= länge; ++k) {
        const QChar z = wert.at(k - 1);
        if (!(trennt(z) || k == länge))
            continue;
        const double zahl = felder.lesen(feld, k);
        feld = k + 1;
        switch (zustand) {
        case 1:
            // The point count of a line is 16-bit like the scene's own.
            if (l.P.size() >= static_cast<std::size_t>(mObjektraum::MaxAnzahl)) {
                felder.fehler = QStringLiteral("mehr als ") + QString::number(mObjektraum::MaxAnzahl)
                                + QStringLiteral(" Punkte");
                return false;
            }
            l.P.push_back({zahl, 0.0, 0.0});
            zustand = 2;
            break;
        case 2:
            l.P.back().y = zahl;
            zustand = 3;
            break;
        default:
            l.P.back().z = zahl;
            zustand = 1;
            break;
        }
        if (z == u'|')
            zustand = 1;
    }
    return true;
}

// The reference point: the first three numbers of the value, whatever its first character;
// a "|" ends it early and leaves the later coordinates as they were.
void schwerpunkt(const QString& wert, Felder& felder)
{
    std::array<double, 3> zahlen{};
    std::size_t gelesen = 0;
    const qsizetype länge = wert.size();
    qsizetype feld = 1;
    for (qsizetype k = 1; k <= länge && gelesen < zahlen.size(); ++k) {
        const QChar z = wert.at(k - 1);
        if (!(trennt(z) || k == länge))
            continue;
        zahlen[gelesen] = felder.lesen(feld, k);
        ++gelesen;
        feld = k + 1;
        if (z == u'|')
            break;
    }
    if (AnzahlKörper() < 1)
        return;
    Raumvektor& s = KörperListe.back().Schwerpunkt;
    double* ziel[3] = {&s.x, &s.y, &s.z};
    for (std::size_t i = 0; i < gelesen; ++i)
        *ziel[i] = zahlen[i];
}

// Which corner gives x, y and z of the box corners Q1 … Q16.
constexpr std::array<const char*, 16> QuaderEcken{
    "AAB", "ABB", "ABA", "AAA", "BAA", "BBA", "ABA", "ABB",
    "BBB", "BAB", "AAB", "AAA", "BAA", "BAB", "BBB", "BBA",
};
// The six faces run over four corners each, from these Q numbers on.
constexpr std::array<int, 6> QuaderFlächen{1, 3, 6, 8, 10, 13};

void quader(const Linie& l)
{
    const Raumvektor& a = l.P[0];
    const Raumvektor& b = l.P[1];
    std::array<Raumvektor, 16> q;
    for (std::size_t i = 0; i < q.size(); ++i) {
        const char* e = QuaderEcken[i];
        q[i] = {(e[0] == 'A' ? a : b).x, (e[1] == 'A' ? a : b).y, (e[2] == 'A' ? a : b).z};
    }
    for (int erste : QuaderFlächen)
        if (!fläche(l, std::span<const Raumvektor>(q).subspan(erste - 1, 4)))
            return;
}

// Ten bands of twenty faces from the −x pole; the angles grow by repeated addition of the step,
// the counts are fixed.
void kugel(const Linie& l)
{
    const Box b = box(l.P[0], l.P[1]);
    const double s = Pi / 10;
    auto S = [&b](double a, double o) {
        return Raumvektor{std::sin(a) * b.h.x + b.c.x, std::sin(o) * b.h.y * std::cos(a) + b.c.y,
                          b.c.z - std::cos(o) * b.h.z * std::cos(a)};
    };
    std::array<Raumvektor, 4> f;
    double a = -Pi / 2;
    for (int band = 0; band < 10; ++band) {
        double o = 0.0;
        for (int segment = 0; segment < 20; ++segment) {
            f = {S(a, o), S(a, o + s), S(a + s, o + s), S(a + s, o)};
            if (!fläche(l, f))
                return;
            o += s;
        }
        a += s;
    }
}

QString zuWenigePunkte(const QString& befehl, int nötig)
{
    return QLatin1Char('\'') + befehl + QStringLiteral("' braucht mindestens ")
           + QString::number(nötig) + QStringLiteral(" Punkte");
}

} // namespace

namespace intern {

bool fläche(const Linie& linie, std::span<const Raumvektor> punkte)
{
    for (const Raumvektor& p : punkte)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return true;
    return FlächeHinzufügen(linie.Rot, linie.Grün, linie.Blau, linie.Zeichenmodus,
                            static_cast<int>(punkte.size()), 1, punkte);
}

Box box(const Raumvektor& a, const Raumvektor& b)
{
    Box k;
    k.h = {(b.x - a.x) / 2, (b.y - a.y) / 2, (b.z - a.z) / 2};
    k.c = {k.h.x + a.x, k.h.y + a.y, k.h.z + a.z};
    return k;
}

} // namespace intern

QString ZeichnungsZeileAuswerten(QString& Befehl, QString& Wert, bool* gezeichnet)
{
    if (gezeichnet)
        *gezeichnet = false;
    if (Wert == QLatin1String("@"))
        return QString();
    if (!Wert.endsWith(QLatin1Char(';')))
        Wert += QLatin1Char(';');

    Linie l;
    Felder felder(Wert);
    qsizetype anfang = 1;
    const QChar erstes = Wert.at(0);
    if (erstes == u'#' || erstes == u'*') {
        if (erstes == u'*')
            l.Zeichenmodus = 5;
        anfang = farbeLesen(Wert, l, felder);
        if (anfang == 0)
            return felder.fehler;
    } else {
        besitzerFarbe(l);
    }
    if (!punkteLesen(Wert, anfang, l, felder))
        return felder.fehler;

    const auto n = static_cast<int>(l.P.size());
    auto braucht = [&](int nötig) { return n < nötig ? zuWenigePunkte(Befehl, nötig) : QString(); };
    QString fehler;
    if (Befehl == QLatin1String("Schwerpunkt")) {
        schwerpunkt(Wert, felder);
    } else if (Befehl == QLatin1String("Polygon")) {
        if ((fehler = braucht(3)).isEmpty())
            fläche(l, l.P);
    } else if (Befehl == QLatin1String("Quader")) {
        if ((fehler = braucht(2)).isEmpty())
            quader(l);
    } else if (Befehl == QLatin1String("Kugel")) {
        if ((fehler = braucht(2)).isEmpty())
            kugel(l);
    } else if (Befehl == QLatin1String("Kreis")) {
        if ((fehler = braucht(2)).isEmpty())
            Kreis(l);
    } else if (Befehl == QLatin1String("Zylinder")) {
        if ((fehler = braucht(2)).isEmpty())
            Zylinder(l);
    } else if (Befehl == QLatin1String("Ring")) {
        if ((fehler = braucht(4)).isEmpty())
            Ring(l);
    } else if (Befehl == QLatin1String("Feder")) {
        if ((fehler = braucht(2)).isEmpty())
            Feder(l);
    } else if (Befehl == QLatin1String("Kegel")) {
        if ((fehler = braucht(2)).isEmpty())
            Kegel(l);
    } else {
        fehler = QLatin1Char('\'') + Befehl + QStringLiteral("' ist kein Zeichenbefehl");
    }
    if (!fehler.isEmpty())
        return fehler;
    if (gezeichnet)
        *gezeichnet = true;
    return felder.fehler;
}

} // namespace Applikation::mZeichnungsraum
