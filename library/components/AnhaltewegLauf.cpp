#include "library/components/AnhaltewegLauf.h"

#include "platform/Zahlen.h"

#include <cmath>

namespace Quindel::AnhaltewegLauf {

namespace {

double nichtNull(double faktor) { return faktor == 0.0 ? 1.0 : faktor; }

} // namespace

bool SignalFällig(double position, double zeitSeitStart, float r)
{
    return position > 80.0 || (zeitSeitStart > 1.0 && static_cast<double>(r) > 0.985);
}

double Reaktionsweg(double tempo, double zeit, double tempoFaktor)
{
    return tempo * zeit / nichtNull(tempoFaktor);
}

double StoppZeit(double vorigeZeit, double zeit, double vorigeGeschwindigkeit, double geschwindigkeit)
{
    if (!(geschwindigkeit < 0.0) || geschwindigkeit == vorigeGeschwindigkeit)
        return zeit;
    return vorigeZeit + (zeit - vorigeZeit) * vorigeGeschwindigkeit / (vorigeGeschwindigkeit - geschwindigkeit);
}

double MauerHöhe(int schritt, bool untereSzene)
{
    return (untereSzene ? 6.76 : 6.75) - schritt / 2.0;
}

Durchgang MauerDurchgang(double lx, double ly, double xw, double xn, double yn)
{
    if (xn == lx)
        return {xw, ly};
    return {xw, ly + (xw - lx) * (yn - ly) / (xn - lx)};
}

double Bewegungsenergie(double tempo, double tempoFaktor, double masse, double masseFaktor)
{
    const double v = tempo / nichtNull(tempoFaktor);
    const double m = masse / nichtNull(masseFaktor);
    return 0.5 * m * v * v;
}

bool ReiheGehtWeiter(double tempoUnten, double tempoSchritt, double tempo2)
{
    return Plattform::rundeGerade(tempoUnten + tempoSchritt) <= Plattform::rundeGerade(tempo2);
}

QString ReaktionszeitText(double reaktionszeit)
{
    return QStringLiteral("Reaktionszeit: ") + Plattform::CStr(reaktionszeit) + QStringLiteral(" s");
}

QString AufprallText(double geschwindigkeit)
{
    return QStringLiteral("Aufprall mit ") + Plattform::CStr(Plattform::Round(geschwindigkeit, 2)) +
           QStringLiteral(" km/h");
}

QString AnhaltewegText(double d)
{
    const double g = Plattform::Round(d, 1);
    return QStringLiteral("Anhalteweg um ") + Plattform::CStr(std::fabs(g)) + QStringLiteral(" m ") +
           (g < 0.0 ? QStringLiteral("verkürzt") : QStringLiteral("verlängert"));
}

} // namespace Quindel::AnhaltewegLauf
