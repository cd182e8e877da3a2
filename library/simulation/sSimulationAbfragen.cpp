// The traffic view's elements reached by number: properties of single lights, roads, items,
// objects, arrows and combinations, and the queries on an object's model. A number outside its
// kind's range reads the empty value and writes nothing.
#include "library/simulation/sSimulation.h"

#include <functional>
#include <type_traits>

namespace Quindel {

namespace {

// Reads a property of an element that may be absent. A null element gives T{} (0, False or empty
// text); otherwise std::invoke treats a getter and a public variable alike, and the result is cast
// to the row's declared type.
template <class T, class E, class P>
T lesen(const E* e, P eigenschaft)
{
    return e ? static_cast<T>(std::invoke(eigenschaft, *e)) : T{};
}

// A public variable is assigned, a setter called.
template <class E, class P, class T>
void schreiben(E& e, P eigenschaft, const T& w)
{
    // The rows name either a public variable or a setter. The if constexpr picks the matching
    // branch at compile time, so only that branch has to compile for a given member pointer.
    if constexpr (std::is_member_object_pointer_v<P>)
        e.*eigenschaft = w;
    else
        (e.*eigenschaft)(w);
}

} // namespace

// Runs the follow-up a row declares. Nichts returns at once. Laden reloads only when the number
// names an object, but it still redraws otherwise.
void sSimulation::nachSchreiben(short ObjektNummer, Nachher was)
{
    if (was == Nachher::Nichts)
        return;
    // Loading comes before the redraw so the drawing already shows the new data set and drawing.
    if (was == Nachher::Laden)
        if (cObjekt* o = Objekt(ObjektNummer))
            o->WerteAnnehmen(e_.Perspektive);
    neuZeichnenWennAngehalten();
}

// Expands one row of QUINDEL_SIMULATION_ELEMENTWERTE. E is the element accessor (Ampel, Objekt,
// …), which yields null for a number outside its kind. The getter then reads the neutral value
// through lesen, and the setter neither writes nor redraws. F names a Nachher value.
#define QUINDEL_ELEMENTWERT(T, N, E, G, S, F)                                                                      \
    T sSimulation::N(short Nummer) const { return lesen<T>(E(Nummer), G); }                                        \
    void sSimulation::set##N(short Nummer, T w)                                                                    \
    {                                                                                                              \
        if (auto* e = E(Nummer)) {                                                                                 \
            schreiben(*e, S, w);                                                                                   \
            nachSchreiben(Nummer, Nachher::F);                                                                     \
        }                                                                                                          \
    }
// The extra index is passed through unchecked; the element's own getter and setter decide what
// happens on an index outside its range.
#define QUINDEL_TEILWERT(T, N, E, G, S, F)                                                                         \
    T sSimulation::N(short Nummer, int Index) const                                                                \
    {                                                                                                              \
        const auto* e = E(Nummer);                                                                                 \
        return e ? static_cast<T>(std::invoke(G, *e, Index)) : T{};                                                \
    }                                                                                                              \
    void sSimulation::set##N(short Nummer, int Index, T w)                                                         \
    {                                                                                                              \
        if (auto* e = E(Nummer)) {                                                                                 \
            std::invoke(S, *e, Index, w);                                                                          \
            nachSchreiben(Nummer, Nachher::F);                                                                     \
        }                                                                                                          \
    }
// G and S are cBerechnung members called on the object's engine with the quantity name. The
// object's own number goes to nachSchreiben, so a Zeichnen row such as ObjektTabellenKapitel
// redraws after the write.
#define QUINDEL_MODELLWERT(T, N, G, S, F)                                                                          \
    T sSimulation::N(short Nummer, const QString& GrößenName) const                                                \
    {                                                                                                              \
        const cObjekt* o = Objekt(Nummer);                                                                         \
        return o ? static_cast<T>(std::invoke(G, *o->Berechnung, GrößenName)) : T{};                               \
    }                                                                                                              \
    void sSimulation::set##N(short Nummer, const QString& GrößenName, T w)                                         \
    {                                                                                                              \
        if (cObjekt* o = Objekt(Nummer)) {                                                                         \
            std::invoke(S, *o->Berechnung, GrößenName, w);                                                         \
            nachSchreiben(Nummer, Nachher::F);                                                                     \
        }                                                                                                          \
    }

// Each list is expanded with its matching definition macro, producing the getter and setter pairs
// declared in the header. The macros are undefined afterwards so they do not leak into other code.
QUINDEL_SIMULATION_ELEMENTWERTE(QUINDEL_ELEMENTWERT)
QUINDEL_SIMULATION_TEILWERTE(QUINDEL_TEILWERT)
QUINDEL_SIMULATION_MODELLWERTE(QUINDEL_MODELLWERT)

#undef QUINDEL_ELEMENTWERT
#undef QUINDEL_TEILWERT
#undef QUINDEL_MODELLWERT

// ---- Roads ---------------------------------------------------------------------------------------

double sSimulation::StraßeRelativeFahrbahnbreite(short Nummer) const
{
    return lesen<double>(Straße(Nummer), &cStraße::RelativeFahrbahnbreite);
}

// For example, number 0 with three roads sets all three; with no roads nothing happens. No redraw
// follows either way.
void sSimulation::setStraßeRelativeFahrbahnbreite(short Nummer, double w)
{
    // A number outside the roads sets every road.
    if (cStraße* s = Straße(Nummer)) {
        s->setRelativeFahrbahnbreite(w);
        // Without this return, a valid number would write its road and then fall into the loop
        // that sets every road.
        return;
    }
    for (const auto& s : Straßen_)
        s->setRelativeFahrbahnbreite(w);
}

// ---- Objects and their models --------------------------------------------------------------------

short sSimulation::Kopplung(short ObjektNummer) const
{
    // Reads the value stored in the object, not KopplungJetzt, so during a collision test that
    // keeps couplings in the book this returns the object's own field.
    const cObjekt* o = Objekt(ObjektNummer);
    return o ? o->Kopplungsinstanz() : 0;
}

double sSimulation::GrößenAbfrage(short ObjektNummer, const QString& GrößenName, const QString& GrößenTeil) const
{
    const cObjekt* o = Objekt(ObjektNummer);
    // Name and part are passed to the engine unchanged; an unknown object reads 0.0.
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
    // For example, Vektoren True and Skalare False give v = -1 and s = 0. Units is the default
    // branch, so any art outside the first four gives the unit list.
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
    // This is a fixed text, the same for every existing object whatever its model. An unknown
    // number gives empty text instead.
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
    // The caller cannot tell a missing object from a missing quantity, since both give 2.
    return o ? o->Berechnung->Vektoriell(GrößenName) : 2;
}

bool sSimulation::LinearKombiKreisberührung(short Nummer) const
{
    const cLinearkombi* k = Linearkombi(Nummer);
    // The && short-circuits, so an unknown number reads False without touching any combination.
    return k && k->Kreisberührung();
}

} // namespace Quindel
