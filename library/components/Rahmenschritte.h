#pragma once
// What the learning components share beyond the property frame: the rows of their property
// tables that are alike in all of them, and the steps and event handling that work the same
// children the same way. The steps are templates over the component, which holds its children
// as public members of the same names (Simulation, Modell, Diagramm, Panel, Logo, Ausgabe,
// Größenwahl, Info, FahrzeugwahlFenster).
#include "library/components/Ausgabefeld.h"
#include "library/components/Komponente.h"

#include <optional>

namespace Quindel::Rahmen {

// ---- Table rows ----
Eigenschaft eigen(const char* name, Typ typ, QVariant standard, QStringList schritte);
// A bare file name in the component's folder.
Eigenschaft datei(const char* name, const char* standard, QStringList schritte);
// A 16-bit member whose let lays the component out.
Eigenschaft anordnend(const char* name, int standard);
// The folder: its default is the library folder and the component's name; only an existing
// folder is taken, anything else leaves the old one without a notice.
Eigenschaft pfad(const char* komponente, QStringList schritte);
// AktualisierungAussetzen: not persisted; its steps run only when it becomes False.
Eigenschaft aussetzen(QStringList schritte);
// The six methods of every component's interface.
QStringList methoden();
QStringList namen(std::initializer_list<const char*> l);

short kurz(const QVariant& w);

// ErforderlicheAutomatisch and ZuordnungenAutomatisch (held by Modell, not signalled), then
// IterationsIntervall, IterationsModus and IterationsVerfahren (held by Simulation).
template <typename C>
void modellUndIteration(std::vector<Eigenschaft>& z)
{
    const auto k = [](Komponente& x) -> C& { return static_cast<C&>(x); };
    Eigenschaft erf = eigen("ErforderlicheAutomatisch", Typ::I2, 1, {});
    erf.halter = QStringLiteral("Modell");
    erf.gemeldet = false;
    erf.lesen = [k](Komponente& x) { return QVariant(static_cast<int>(k(x).Modell->ErforderlicheAutomatisch())); };
    erf.schreiben = [k](Komponente& x, const QVariant& w) { k(x).Modell->setErforderlicheAutomatisch(kurz(w)); };
    z.push_back(erf);
    Eigenschaft zuo = eigen("ZuordnungenAutomatisch", Typ::I2, 1, {});
    zuo.halter = QStringLiteral("Modell");
    zuo.gemeldet = false;
    zuo.lesen = [k](Komponente& x) { return QVariant(static_cast<int>(k(x).Modell->ZuordnungenAutomatisch())); };
    zuo.schreiben = [k](Komponente& x, const QVariant& w) { k(x).Modell->setZuordnungenAutomatisch(kurz(w)); };
    z.push_back(zuo);
    Eigenschaft intervall = eigen("IterationsIntervall", Typ::R8, 0.01, {});
    intervall.halter = QStringLiteral("Simulation");
    intervall.lesen = [k](Komponente& x) { return QVariant(k(x).Simulation->IterationsIntervall()); };
    intervall.schreiben = [k](Komponente& x, const QVariant& w) { k(x).Simulation->setIterationsIntervall(w.toDouble()); };
    z.push_back(intervall);
    Eigenschaft modus = eigen("IterationsModus", Typ::I2, 0, {});
    modus.halter = QStringLiteral("Simulation");
    modus.lesen = [k](Komponente& x) { return QVariant(static_cast<int>(k(x).Simulation->IterationsModus())); };
    modus.schreiben = [k](Komponente& x, const QVariant& w) { k(x).Simulation->setIterationsModus(kurz(w)); };
    z.push_back(modus);
    Eigenschaft verfahren = eigen("IterationsVerfahren", Typ::I2, 1, {});
    verfahren.halter = QStringLiteral("Simulation");
    verfahren.lesen = [k](Komponente& x) { return QVariant(static_cast<int>(k(x).Simulation->IterationsVerfahren())); };
    verfahren.schreiben = [k](Komponente& x, const QVariant& w) { k(x).Simulation->setIterationsVerfahren(kurz(w)); };
    z.push_back(verfahren);
}

// ZeichnungsDatei, held by Simulation; every write also goes to the vehicle chooser.
template <typename C>
Eigenschaft zeichnungsDatei(const char* standard, QStringList schritte)
{
    Eigenschaft e = datei("ZeichnungsDatei", standard, std::move(schritte));
    e.halter = QStringLiteral("Simulation");
    e.lesen = [](Komponente& x) { return QVariant(static_cast<C&>(x).Simulation->ZeichnungsDatei()); };
    e.schreiben = [](Komponente& x, const QVariant& w) {
        static_cast<C&>(x).Simulation->setZeichnungsDatei(w.toString());
        static_cast<C&>(x).FahrzeugwahlFenster->setZeichnungsDatei(w.toString());
    };
    return e;
}

// The bag's drawing file is read twice: for the view, then for the vehicle chooser.
template <typename C>
void zeichnungsDateiLesen(std::vector<Lesung>& folge)
{
    folge.push_back({QStringLiteral("ZeichnungsDatei"), [](Komponente& k, const QVariant& w) {
                         static_cast<C&>(k).Simulation->setZeichnungsDatei(w.toString());
                     }});
    folge.push_back({QStringLiteral("ZeichnungsDatei"), [](Komponente& k, const QVariant& w) {
                         static_cast<C&>(k).FahrzeugwahlFenster->setZeichnungsDatei(w.toString());
                     }});
}

// ---- Layout steps ----
// The background over the whole area.
void HintergrundAnordnen(iHintergrund& h, double SW, double SH);
// The output row at the top of the element area (only when A is 1): with the chooser (G = 1)
// the chooser over two thirds and the output field over one third of B, else the field over B.
void AusgabeZeileAnordnen(iAusgabe& a, iGrößenwahl& w, double L, double B, int A, int G);

// ---- Steps and events ----
inline QString text(Komponente& k, const char* name) { return k.eigenschaft(QString::fromUtf8(name)).toString(); }

template <typename C>
void InfoAnzeigen(C& k, const QString& name)
{
    k.Info->Größenanpassung(name);
    k.Info->setTop(static_cast<float>((k.ScaleHeight() - k.Info->Höhe()) / 2));
    k.Info->setLeft(static_cast<float>((k.ScaleWidth() - k.Info->Breite()) / 2));
    k.Info->setVisible(true);
}

template <typename C>
void FahrzeugwahlZeigen(C& k)
{
    auto& f = *k.FahrzeugwahlFenster;
    f.setLeft(static_cast<float>((k.ScaleWidth() - f.Width()) / 2));
    f.setTop(static_cast<float>((k.ScaleHeight() - f.Height()) / 2));
    f.DarstellungAktualisieren(text(k, "FahrzeugTyp"));
    f.setVisible(true);
}

template <typename C>
void AusgabeAktualisieren(C& k)
{
    Ausgabefeld::Aktualisieren(*k.Simulation, *k.Ausgabe, text(k, "AusgabeGröße"), text(k, "AusgabeTeil"));
}

template <typename C>
void AusgabeWertSetzen(C& k)
{
    Ausgabefeld::WertSetzen(*k.Simulation, *k.Ausgabe, text(k, "AusgabeGröße"), text(k, "AusgabeTeil"));
}

template <typename C>
void AusgabeListenFüllen(C& k)
{
    Ausgabefeld::ListenFüllen(*k.Simulation, *k.Größenwahl, 1, text(k, "AusgabeGröße"), text(k, "AusgabeTeil"));
    AusgabeAktualisieren(k);
    if (k.Neuzeichnen)
        k.Neuzeichnen();
}

// The view's objects changed: the diagram binds to the view, the chooser takes object AktOb's
// lists and the output field is refreshed.
template <typename C>
void DiagrammBinden(C& k, short AktOb)
{
    k.Diagramm->GrößenDefinieren(*k.Simulation);
    k.Diagramm->setModus(1);
    Ausgabefeld::ListenFüllen(*k.Simulation, *k.Größenwahl, AktOb);
    AusgabeAktualisieren(k);
}

// The methods other than AutomatischeGrößenanpassung; none for any other name.
template <typename C>
std::optional<QVariant> Methode(C& k, const QString& name)
{
    if (name == QLatin1String("ModellSpeichern"))
        k.Modell->ModellSpeichern();
    else if (name == QStringLiteral("ModellGeändert"))
        return QVariant(k.Modell->ModellGeändert());
    else if (name == QLatin1String("InfoAnzeigen"))
        k.InfoAnzeigen();
    else if (name == QLatin1String("AufzeichnungSpeichern"))
        k.Simulation->AufzeichnungSpeichernMitDialog();
    else if (name == QStringLiteral("AufzeichnungÖffnen"))
        k.Simulation->AufzeichnungÖffnenMitDialog();
    else
        return std::nullopt;
    return QVariant();
}

// The events of the children every component has, to the component's handlers of the same
// names (PanelKlick, Auswahl, Zeitschritt, DiagrammrelevanteÄnderung, GrößenwahlÄnderung,
// SimulationZurücksetzen, InfoAnzeigen).
template <typename C>
void gemeinsamVerbinden(C& k)
{
    k.Panel->Klick.verbinden([&k](const QString& b) { k.PanelKlick(b); });
    k.Logo->Klick.verbinden([&k] { k.InfoAnzeigen(); });
    k.Info->Klick.verbinden([&k] { k.Info->setVisible(false); });
    k.FahrzeugwahlFenster->Auswahl.verbinden([&k](const QString& r) { k.Auswahl(r); });
    k.FahrzeugwahlFenster->Abbruch.verbinden([&k](const QString&) { k.FahrzeugwahlFenster->setVisible(false); });
    k.Simulation->Zeitschritt.verbinden([&k](double&) { k.Zeitschritt(); });
    k.Simulation->DiagrammrelevanteÄnderung.verbinden(
        [&k](short& anzahl, short& aktOb) { k.DiagrammrelevanteÄnderung(anzahl, aktOb); });
    k.Simulation->DiagrammEinzelwert.verbinden(
        [&k](short& o, short& g, double& x, double& y, double& z) { k.Diagramm->GebundenEinzelwert(o, g, x, y, z); });
    k.Simulation->DiagrammWertübernahme.verbinden([&k] { k.Diagramm->GebundenEinlesen(); });
    k.Diagramm->Rekonstruktion.verbinden([&k] { k.Simulation->TimerStop(); });
    k.Modell->ModellÄnderung.verbinden([&k] { k.SimulationZurücksetzen(); });
    k.Größenwahl->Änderung.verbinden([&k](const QString&) { k.GrößenwahlÄnderung(); });
}

} // namespace Quindel::Rahmen
