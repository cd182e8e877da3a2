/*
 * Reads and writes the traffic view's settings in a property bag. Small helpers read one value
 * each and fall back to the given default when the value is unusable. lesen and schreiben take
 * each default from a default-constructed instance, and schreiben hands each default to the bag
 * along with the value.
 */
#include "library/simulation/SimulationEinstellungen.h"

#include "library/engine/mBerechnung.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Zahlen.h"

#include <cmath>
#include <limits>

namespace Quindel {

namespace {

using Plattform::Eigenschaftsbeutel;

// Reads the value as a number. Only when passtInInt16 accepts it is it rounded with CInt;
// otherwise the default stands.
short ganz16(const Eigenschaftsbeutel& b, const QString& schlüssel, short standard)
{
    const double w = b.lesen(schlüssel, static_cast<double>(standard)).toDouble();
    return Plattform::passtInInt16(w) ? static_cast<short>(Plattform::CInt(w)) : standard;
}

// Non-finite values become NaN, and a NaN fails the range test, so it returns the default just as
// a value past the int limits does (for example, 3e9). Values in range are rounded with
// rundeGerade before the cast.
int ganz32(const Eigenschaftsbeutel& b, const QString& schlüssel, int standard)
{
    const double w = b.lesen(schlüssel, static_cast<double>(standard)).toDouble();
    const double r = std::isfinite(w) ? Plattform::rundeGerade(w) : std::nan("");
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
        return standard;
    return static_cast<int>(r);
}

// Infinite or NaN values give the default; any finite value is taken unchanged.
double zahl(const Eigenschaftsbeutel& b, const QString& schlüssel, double standard)
{
    const double w = b.lesen(schlüssel, standard).toDouble();
    return std::isfinite(w) ? w : standard;
}

// The bag's own conversion to text is taken as it is; the default only stands in when the bag's
// lesen supplies it.
QString text(const Eigenschaftsbeutel& b, const QString& schlüssel, const QString& standard)
{
    return b.lesen(schlüssel, standard).toString();
}

// Like text, this uses the bag's conversion to bool with no further check.
bool wahr(const Eigenschaftsbeutel& b, const QString& schlüssel, bool standard)
{
    return b.lesen(schlüssel, standard).toBool();
}

} // namespace

QString SimulationEinstellungen::StandardPfad()
{
    return mBerechnung::Bibliotheksordner() + QStringLiteral("/Standard");
}

// Every field is overwritten, so settings read earlier never linger. The keys are spelled as the
// bag expects, for example "Zeitfaktor" for ZeitFaktor and "Auswahlleiste" for AuswahlLeiste.
void SimulationEinstellungen::lesen(const Eigenschaftsbeutel& b)
{
    const SimulationEinstellungen s; // the defaults
    Benutzerleiste = ganz16(b, QStringLiteral("Benutzerleiste"), s.Benutzerleiste);
    Bezugsobjekt = ganz16(b, QStringLiteral("Bezugsobjekt"), s.Bezugsobjekt);
    Kamera = ganz16(b, QStringLiteral("Kamera"), s.Kamera);
    ZeitFaktor = zahl(b, QStringLiteral("Zeitfaktor"), s.ZeitFaktor);
    IterationsIntervall = zahl(b, QStringLiteral("IterationsIntervall"), s.IterationsIntervall);
    // The key contains "ß", so it is built from a UTF-16 literal, as in schreiben.
    MaßstabEinsZu = zahl(b, QString::fromUtf16(u"MaßstabEinsZu"), s.MaßstabEinsZu);
    MaßstabAnzeigen = ganz32(b, QString::fromUtf16(u"MaßstabAnzeigen"), s.MaßstabAnzeigen);
    InternerTimer = wahr(b, QStringLiteral("InternerTimer"), s.InternerTimer);
    SzenarioDatei = text(b, QStringLiteral("SzenarioDatei"), s.SzenarioDatei);
    SchriftArt = text(b, QStringLiteral("SchriftArt"), s.SchriftArt);
    FarbeHintergrund = text(b, QStringLiteral("FarbeHintergrund"), s.FarbeHintergrund);
    Perspektive = text(b, QStringLiteral("Perspektive"), s.Perspektive);
    FarbeRahmen = text(b, QStringLiteral("FarbeRahmen"), s.FarbeRahmen);
    HintergrundBild = text(b, QStringLiteral("HintergrundBild"), s.HintergrundBild);
    Pfad = text(b, QStringLiteral("Pfad"), s.Pfad);
    ZeichnungsDatei = text(b, QStringLiteral("ZeichnungsDatei"), s.ZeichnungsDatei);
    DatenDatei = text(b, QStringLiteral("DatenDatei"), s.DatenDatei);
    ModellDatei = text(b, QStringLiteral("ModellDatei"), s.ModellDatei);
    VektorDatei = text(b, QStringLiteral("VektorDatei"), s.VektorDatei);
    ObjektDatei = text(b, QStringLiteral("ObjektDatei"), s.ObjektDatei);
    AuswahlLeiste = ganz16(b, QStringLiteral("Auswahlleiste"), s.AuswahlLeiste);
    StatusAnzeigen = wahr(b, QStringLiteral("StatusAnzeigen"), s.StatusAnzeigen);
    IterationsModus = ganz16(b, QStringLiteral("IterationsModus"), s.IterationsModus);
    IterationsVerfahren = ganz16(b, QStringLiteral("IterationsVerfahren"), s.IterationsVerfahren);
}

// Writes in its own order, which differs from lesen's: SzenarioDatei comes after FarbeRahmen here.
// Each call passes the default, so values equal to it are left out of the bag.
void SimulationEinstellungen::schreiben(Eigenschaftsbeutel& b, int farbeHintergrund) const
{
    const SimulationEinstellungen s;
    // Shorts are widened to int, so the bag receives the value and its default as the same type.
    b.schreiben(QStringLiteral("BenutzerLeiste"), static_cast<int>(Benutzerleiste), static_cast<int>(s.Benutzerleiste));
    b.schreiben(QStringLiteral("Bezugsobjekt"), static_cast<int>(Bezugsobjekt), static_cast<int>(s.Bezugsobjekt));
    b.schreiben(QStringLiteral("Kamera"), static_cast<int>(Kamera), static_cast<int>(s.Kamera));
    b.schreiben(QStringLiteral("Zeitfaktor"), ZeitFaktor, s.ZeitFaktor);
    b.schreiben(QStringLiteral("IterationsIntervall"), IterationsIntervall, s.IterationsIntervall);
    b.schreiben(QString::fromUtf16(u"MaßstabEinsZu"), MaßstabEinsZu, s.MaßstabEinsZu);
    b.schreiben(QString::fromUtf16(u"MaßstabAnzeigen"), MaßstabAnzeigen, s.MaßstabAnzeigen);
    b.schreiben(QStringLiteral("InternerTimer"), InternerTimer, s.InternerTimer);
    b.schreiben(QStringLiteral("SchriftArt"), SchriftArt, s.SchriftArt);
    // A number, so never equal to the text default: always written.
    b.schreiben(QStringLiteral("FarbeHintergrund"), QString::number(farbeHintergrund), s.FarbeHintergrund);
    b.schreiben(QStringLiteral("Perspektive"), Perspektive, s.Perspektive);
    b.schreiben(QStringLiteral("FarbeRahmen"), FarbeRahmen, s.FarbeRahmen);
    b.schreiben(QStringLiteral("SzenarioDatei"), SzenarioDatei, s.SzenarioDatei);
    b.schreiben(QStringLiteral("HintergrundBild"), HintergrundBild, s.HintergrundBild);
    b.schreiben(QStringLiteral("Pfad"), Pfad, s.Pfad);
    b.schreiben(QStringLiteral("ZeichnungsDatei"), ZeichnungsDatei, s.ZeichnungsDatei);
    b.schreiben(QStringLiteral("DatenDatei"), DatenDatei, s.DatenDatei);
    b.schreiben(QStringLiteral("ModellDatei"), ModellDatei, s.ModellDatei);
    b.schreiben(QStringLiteral("VektorDatei"), VektorDatei, s.VektorDatei);
    b.schreiben(QStringLiteral("ObjektDatei"), ObjektDatei, s.ObjektDatei);
    b.schreiben(QStringLiteral("Auswahlleiste"), static_cast<int>(AuswahlLeiste), static_cast<int>(s.AuswahlLeiste));
    b.schreiben(QStringLiteral("StatusAnzeigen"), StatusAnzeigen, s.StatusAnzeigen);
    b.schreiben(QStringLiteral("IterationsModus"), static_cast<int>(IterationsModus), static_cast<int>(s.IterationsModus));
    b.schreiben(QStringLiteral("IterationsVerfahren"), static_cast<int>(IterationsVerfahren),
                static_cast<int>(s.IterationsVerfahren));
}

} // namespace Quindel
