#pragma once
// Building blocks of a component's property table: an own property with the steps of its let, a
// bare file name, a visibility member whose let lays the component out, a property held by a
// child, and the five calculation settings that every component hands to its model element and
// its traffic view.
#include "library/components/Komponente.h"

namespace Quindel::Tabellenbau {

inline Eigenschaft eigen(const char* name, Typ typ, QVariant standard, QStringList schritte)
{
    Eigenschaft e;
    e.name = QString::fromUtf8(name);
    e.typ = typ;
    e.standard = std::move(standard);
    e.schritte = std::move(schritte);
    return e;
}

inline Eigenschaft datei(const char* name, const char* standard, QStringList schritte)
{
    Eigenschaft e = eigen(name, Typ::Str, QString::fromUtf8(standard), std::move(schritte));
    e.dateiname = true;
    return e;
}

inline Eigenschaft anordnend(const char* name, int standard)
{
    return eigen(name, Typ::I2, standard, {QStringLiteral("Anordnen")});
}

template <typename Lesen, typename Schreiben>
Eigenschaft gehalten(Eigenschaft e, const char* halter, Lesen lesen, Schreiben schreiben)
{
    e.halter = QString::fromUtf8(halter);
    e.lesen = lesen;
    e.schreiben = schreiben;
    return e;
}

inline short kurz(const QVariant& w) { return static_cast<short>(w.toInt()); }

// "ErforderlicheAutomatisch" and "ZuordnungenAutomatisch", held by the model element, not
// signalled; K is the component with its child Modell.
template <typename K>
void modellRechnung(std::vector<Eigenschaft>& z)
{
    const auto k = [](Komponente& x) -> K& { return static_cast<K&>(x); };
    Eigenschaft erf = gehalten(
        eigen("ErforderlicheAutomatisch", Typ::I2, 1, {}), "Modell",
        [k](Komponente& x) { return QVariant(static_cast<int>(k(x).Modell->ErforderlicheAutomatisch())); },
        [k](Komponente& x, const QVariant& w) { k(x).Modell->setErforderlicheAutomatisch(kurz(w)); });
    erf.gemeldet = false;
    z.push_back(erf);
    Eigenschaft zuo = gehalten(
        eigen("ZuordnungenAutomatisch", Typ::I2, 1, {}), "Modell",
        [k](Komponente& x) { return QVariant(static_cast<int>(k(x).Modell->ZuordnungenAutomatisch())); },
        [k](Komponente& x, const QVariant& w) { k(x).Modell->setZuordnungenAutomatisch(kurz(w)); });
    zuo.gemeldet = false;
    z.push_back(zuo);
}

// The model element's two switches, then "IterationsIntervall", "IterationsModus" and
// "IterationsVerfahren" held by the view, in this order; K has the children Modell and Simulation.
template <typename K>
void rechnung(std::vector<Eigenschaft>& z)
{
    const auto k = [](Komponente& x) -> K& { return static_cast<K&>(x); };
    modellRechnung<K>(z);
    z.push_back(gehalten(
        eigen("IterationsIntervall", Typ::R8, 0.01, {}), "Simulation",
        [k](Komponente& x) { return QVariant(k(x).Simulation->IterationsIntervall()); },
        [k](Komponente& x, const QVariant& w) { k(x).Simulation->setIterationsIntervall(w.toDouble()); }));
    z.push_back(gehalten(
        eigen("IterationsModus", Typ::I2, 0, {}), "Simulation",
        [k](Komponente& x) { return QVariant(static_cast<int>(k(x).Simulation->IterationsModus())); },
        [k](Komponente& x, const QVariant& w) { k(x).Simulation->setIterationsModus(kurz(w)); }));
    z.push_back(gehalten(
        eigen("IterationsVerfahren", Typ::I2, 1, {}), "Simulation",
        [k](Komponente& x) { return QVariant(static_cast<int>(k(x).Simulation->IterationsVerfahren())); },
        [k](Komponente& x, const QVariant& w) { k(x).Simulation->setIterationsVerfahren(kurz(w)); }));
}

// ZeichnungsDatei held by the view, every write also to the vehicle chooser; and its two reads
// from the bag, for the view and then for the chooser. K has Simulation and FahrzeugwahlFenster.
template <typename K>
Eigenschaft zeichnungsDatei(const char* standard, QStringList schritte)
{
    return gehalten(
        datei("ZeichnungsDatei", standard, std::move(schritte)), "Simulation",
        [](Komponente& x) { return QVariant(static_cast<K&>(x).Simulation->ZeichnungsDatei()); },
        [](Komponente& x, const QVariant& w) {
            static_cast<K&>(x).Simulation->setZeichnungsDatei(w.toString());
            static_cast<K&>(x).FahrzeugwahlFenster->setZeichnungsDatei(w.toString());
        });
}

template <typename K>
void zeichnungsDateiLesen(std::vector<Lesung>& folge)
{
    folge.push_back({QStringLiteral("ZeichnungsDatei"), [](Komponente& x, const QVariant& w) {
                         static_cast<K&>(x).Simulation->setZeichnungsDatei(w.toString());
                     }});
    folge.push_back({QStringLiteral("ZeichnungsDatei"), [](Komponente& x, const QVariant& w) {
                         static_cast<K&>(x).FahrzeugwahlFenster->setZeichnungsDatei(w.toString());
                     }});
}

// A table for the component `klasse` that opens with its vector file and its object file, named
// after it ("Getriebe.vkt", "Getriebe.obj"); each let hands its file to the view anew.
Komponententabelle anfangen(const QString& klasse);
// The folder: the library folder and the component's name by default; only an existing folder
// is taken, anything else leaves the old one without a notice.
Eigenschaft pfad(const QString& komponente, QStringList schritte);
// AktualisierungAussetzen: not persisted, its steps run only when it becomes False.
Eigenschaft aussetzen(QStringList schritte);
// The six methods of a component's interface.
QStringList methoden();
QStringList namen(std::initializer_list<const char*> l);

// The view's and the diagram's members (each lays the component out; all but the view's three
// bar members default to 1), the diagram file, and the model element's four members.
struct Simulationsleisten {
    int leiste, auswahl, änderung;
};
void elementZeilen(std::vector<Eigenschaft>& z, const char* diagrammDatei, Simulationsleisten simulation);
// The output row's four members and the chosen quantity and part.
void ausgabeZeilen(std::vector<Eigenschaft>& z);
// The keys of the element rows and the output row, then the model file under its key, the
// folder and the colour scheme, in the bag's order.
QStringList elementSchlüssel(const char* modellDatei);
// The model element's two switches and the view's three iteration settings: the bag reads the
// mode first and writes it last.
QStringList rechnungLesen();
QStringList rechnungSchreiben();
// Appends the keys to the read order, each for the property of its name.
void lies(std::vector<Lesung>& folge, const QStringList& schlüssel);

} // namespace Quindel::Tabellenbau
