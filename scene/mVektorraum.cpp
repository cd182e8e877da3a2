/*
 * Holds the vector arrows in one list, addressed by 1-based number and appended up to MaxAnzahl.
 * Once the objects exist, it turns each arrow's object name and quantity name into numbers.
 * Removing an arrow shifts the later ones up, and each arrow can be written back as one
 * ';'-separated configuration line.
 */
#include "scene/mVektorraum.h"

#include "platform/Zahlen.h"
#include "scene/mObjektraum.h"

namespace Applikation::mVektorraum {

short AnzahlVektoren()
{
    return static_cast<short>(Vektoren.size());
}

VektorDaten* Vektor(int n)
{
    if (n < 1 || n > static_cast<int>(Vektoren.size()))
        return nullptr;
    return &Vektoren[static_cast<std::size_t>(n - 1)];
}

bool ErzeugeVektor(const QString& Bezeichnung, const QString& ObjektName, const QString& Größe,
                   double Breite, double Länge, double X, double Y, double Z, double Rot,
                   double Grün, double Blau)
{
    if (Vektoren.size() >= static_cast<std::size_t>(MaxAnzahl))
        return false;
    VektorDaten v;
    v.Bezeichnung = Bezeichnung;
    v.ObjektName = ObjektName;
    v.Größe = Größe;
    v.Breite = Breite;
    v.Länge = Länge;
    v.X = X;
    v.Y = Y;
    v.Z = Z;
    v.Rot = Rot;
    v.Grün = Grün;
    v.Blau = Blau;
    Vektoren.push_back(v);
    return true;
}

void VektorenZuordnen()
{
    for (VektorDaten& v : Vektoren) {
        // The shared numbering also resolves the *Lichtquelle and *Kamera forms. When Objekt gives
        // no object for the number, GrößenNummer is reset to 0 instead of keeping an older value.
        v.ObjektNummer = mObjektraum::ObjektNummerErmitteln(v.ObjektName);
        const cObjekt* o = mObjektraum::Objekt(v.ObjektNummer);
        v.GrößenNummer = o ? o->Berechnung.GrößenNummer(v.Größe) : 0;
    }
}

void VektorEntfernen(int Nummer)
{
    if (Vektor(Nummer))
        Vektoren.erase(Vektoren.begin() + (Nummer - 1));
}

void VektorenLöschen()
{
    Vektoren.clear();
}

QString VektorZeile(int Nummer)
{
    const VektorDaten* v = Vektor(Nummer);
    if (!v)
        return QString();
    const QChar t = QLatin1Char(';');
    using Plattform::CStr;
    return v->ObjektName + t + v->Größe + t + CStr(v->Breite) + t + CStr(v->Länge) + t
        + CStr(v->X) + t + CStr(v->Y) + t + CStr(v->Z) + t + CStr(v->Rot) + t + CStr(v->Grün)
        + t + CStr(v->Blau);
}

void zurücksetzen()
{
    Vektoren.clear();
}

} // namespace Applikation::mVektorraum
