// The traffic view's elements reached by number: properties of single lights, roads, items,
// objects, arrows and combinations, and the queries on an object's model. A number outside its
// kind's range reads the empty value and writes nothing.
#include "library/simulation/sSimulation.h"

namespace Quindel {

namespace {

// One property of one element: read through `lesen`, written through `schreiben`.
template <class T, class W, class L>
W holen(T* e, L lesen)
{
    return e ? static_cast<W>(lesen(*e)) : W{};
}

} // namespace

// ---- Roads ---------------------------------------------------------------------------------------

double sSimulation::StraßeRelativeFahrbahnbreite(short Nummer) const
{
    return holen<cStraße, double>(Straße(Nummer), [](const cStraße& s) { return s.RelativeFahrbahnbreite(); });
}

void sSimulation::setStraßeRelativeFahrbahnbreite(short Nummer, double w)
{
    // A number outside the roads sets every road.
    if (cStraße* s = Straße(Nummer)) {
        s->setRelativeFahrbahnbreite(w);
        return;
    }
    for (const auto& s : Straßen_)
        s->setRelativeFahrbahnbreite(w);
}

// ---- Lights --------------------------------------------------------------------------------------

double sSimulation::AmpelPhasenDauer(short Nummer, int Phase) const
{
    return holen<cAmpel, double>(Ampel(Nummer), [&](const cAmpel& a) { return a.PhasenDauer(Phase); });
}

void sSimulation::setAmpelPhasenDauer(short Nummer, int Phase, double w)
{
    if (cAmpel* a = Ampel(Nummer))
        a->setPhasenDauer(Phase, w);
}

int sSimulation::AmpelZustand(short Nummer) const
{
    return holen<cAmpel, int>(Ampel(Nummer), [](const cAmpel& a) { return a.Zustand(); });
}

void sSimulation::setAmpelZustand(short Nummer, int w)
{
    // The remembered phase stays: the next step reports the change.
    if (cAmpel* a = Ampel(Nummer))
        a->setZustand(w);
}

double sSimulation::AmpelBreite(short Nummer) const
{
    return holen<cAmpel, double>(Ampel(Nummer), [](const cAmpel& a) { return a.Breite(); });
}

void sSimulation::setAmpelBreite(short Nummer, double w)
{
    if (cAmpel* a = Ampel(Nummer))
        a->setBreite(w);
}

// ---- Objects and their models --------------------------------------------------------------------

double sSimulation::ObjektWert(short Nummer, const QString& GrößenName, char Teil) const
{
    const cObjekt* o = Objekt(Nummer);
    if (!o)
        return 0.0;
    const cBerechnung& E = *o->Berechnung;
    switch (Teil) {
    case 'x': return E.X(GrößenName);
    case 'y': return E.Y(GrößenName);
    case 'z': return E.z(GrößenName);
    case 'b': return E.Betrag(GrößenName);
    case 'r': return E.Richtungswinkel(GrößenName);
    default: return E.Höhenwinkel(GrößenName);
    }
}

short sSimulation::Kopplung(short ObjektNummer) const
{
    const cObjekt* o = Objekt(ObjektNummer);
    return o ? o->Kopplungsinstanz() : 0;
}

double sSimulation::GrößenAbfrage(short ObjektNummer, const QString& GrößenName, const QString& GrößenTeil) const
{
    const cObjekt* o = Objekt(ObjektNummer);
    return o ? o->Berechnung->GrößenAbfrage(GrößenName, GrößenTeil) : 0.0;
}

QString sSimulation::Liste(short ObjektNummer, Listenart art, bool Vektoren, bool Skalare)
{
    cObjekt* o = Objekt(ObjektNummer);
    if (!o)
        return {};
    cBerechnung& E = *o->Berechnung;
    // The engine takes a flag as set only when it is -1.
    const short v = Vektoren ? -1 : 0, s = Skalare ? -1 : 0;
    switch (art) {
    case Listenart::Namen: return E.ListeNamen(v, s);
    case Listenart::Nummern: return E.ListeNummern(v, s);
    case Listenart::Schlüssel: return E.ListeSchlüssel(v, s);
    case Listenart::Zeichen: return E.ListeZeichen(v, s);
    default: return E.ListeEinheiten(v, s);
    }
}

QString sSimulation::ListeTeile(short ObjektNummer) const
{
    if (!Objekt(ObjektNummer))
        return {};
    return QString::fromUtf16(u"Betrag;x;y;z;Richtungswinkel;Höhenwinkel");
}

QString sSimulation::GrößenEinheit(short ObjektNummer, const QString& GrößenName) const
{
    const cObjekt* o = Objekt(ObjektNummer);
    return o ? o->Berechnung->Einheit(GrößenName) : QString();
}

QString sSimulation::GrößenFormelzeichen(short ObjektNummer, const QString& GrößenName) const
{
    const cObjekt* o = Objekt(ObjektNummer);
    return o ? o->Berechnung->Formelzeichen(GrößenName) : QString();
}

int sSimulation::GrößeVektoriell(short ObjektNummer, const QString& GrößenName) const
{
    // No such object: as no such quantity.
    const cObjekt* o = Objekt(ObjektNummer);
    return o ? o->Berechnung->Vektoriell(GrößenName) : 2;
}

bool sSimulation::LinearKombiKreisberührung(short Nummer) const
{
    const cLinearkombi* k = Linearkombi(Nummer);
    return k && k->Kreisberührung();
}

} // namespace Quindel
