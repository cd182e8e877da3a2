/*
 * Runs a shock absorber: a wheel whose height is raised by a recurring bump while the simulation
 * steps. The property table is built once and shared by all instances. The constructor makes the
 * frame's children and three inputs, then connects the time step, model changes and input changes.
 * Startprozedur loads the model and sets up scene, layout, files, output and inputs in a fixed
 * order. Each time step updates the output value, then sets the wheel height from the rest height
 * plus the bump. The bump is shaped by the stored interval, duration and amplitude.
 */
#include "library/components/Stossdaempfer.h"

#include "library/components/Tabellenbau.h"
#include "platform/Zahlen.h"

#include <cmath>

namespace Quindel {

namespace {

using namespace Tabellenbau;

Komponententabelle bauen()
{
    const QString E = QStringLiteral("EingabeWerteSetzen");
    const QString M = QStringLiteral("ModellLaden");
    Komponententabelle t = anfangen(QStringLiteral("Stoßdämpfer"));
    auto& z = t.eigenschaften;
    rechnung<Stoßdämpfer>(z);
    // Writing any of the three disturbance values runs EingabeWerteSetzen, so the inputs show the
    // new value.
    z.push_back(eigen("StörungsDauer", Typ::R8, 0.5, {E}));
    z.push_back(eigen("StörungsAmplitude", Typ::R8, 0.15, {E}));
    z.push_back(eigen("StörungsIntervall", Typ::R8, 2.0, {E}));
    elementZeilen(z, "Stoßdämpfer.ddr", {1, 1, 1});
    // A new model file reloads the model and then reads the rest height again.
    z.push_back(datei("ModellDatei", "Stoßdämpfer.mod", {M, QStringLiteral("RuheHöheLesen")}));
    ausgabeZeilen(z);
    z.push_back(pfad(QStringLiteral("Stoßdämpfer"), {M}));
    z.push_back(eigen("FarbSchema", Typ::I2, 1, {QStringLiteral("FarbschemaSetzen")}));
    // The layout is redone only when updates are resumed, that is, when this becomes False.
    z.push_back(aussetzen({QStringLiteral("Anordnen")}));

    const QStringList vorn = namen({"VektorDatei", "ObjektDatei"});
    // The three disturbance values come last and are stored directly, without their lets.
    const QStringList hinten =
        elementSchlüssel("ModellDatei") + namen({"StörungsIntervall", "StörungsAmplitude", "StörungsDauer"});
    // Reading and writing use the same order: the view's files first, then the calculation's rows,
    // then the element rows and the disturbance values.
    lies(t.lesefolge, vorn + rechnungLesen() + hinten);
    t.schreibfolge = vorn + rechnungSchreiben() + hinten;

    t.seiten = QStringList{"pAllgemein1", "pDateien1", "pSimulation1", "pDiagramm1",
                           "pAusgabe1",   "pModell1",  "pIteration1",  "pExtra2"};
    t.methoden = methoden();
    return t;
}

} // namespace

const Komponententabelle& Stoßdämpfer::Tabelle()
{
    // Built on the first call only; every instance gets the same table.
    static const Komponententabelle tabelle = bauen();
    return tabelle;
}

Stoßdämpfer::Stoßdämpfer(Kinderbausatz& b) : Rahmenkomponente(Tabelle())
{
    // The inputs are made before the background.
    kinderMachen(b, {.nachGrößenwahl = [&] {
        EingabeIntervall = b.neueEingabe(QStringLiteral("EingabeIntervall"));
        EingabeDauer = b.neueEingabe(QStringLiteral("EingabeDauer"));
        EingabeAmplitude = b.neueEingabe(QStringLiteral("EingabeAmplitude"));
    }});
    // This handler gets the model time, which StörungAnwenden measures the bump against.
    Simulation->Zeitschritt.verbinden([this](double& t) { Zeitschritt(t); });
    Modell->ModellÄnderung.verbinden([this] { SimulationZurücksetzen(); });
    // A change in any of the three inputs stores all three values.
    for (iEingabe* e : {EingabeIntervall.get(), EingabeDauer.get(), EingabeAmplitude.get()})
        e->Änderung.verbinden([this] { EingabeWerteÜbernehmen(); });
}

Stoßdämpfer::Schrittwerte Stoßdämpfer::schrittwerte() const
{
    // The component's values stand in one vector made with it and never resized.
    return {&gespeichert(QStringLiteral("StörungsIntervall")), &gespeichert(QStringLiteral("StörungsDauer")),
            &gespeichert(QStringLiteral("StörungsAmplitude"))};
}

// Nine entries joined with ';'. Within an entry the fields are separated by '|' and decimals use a
// comma.
QString Stoßdämpfer::ListeErforderlicheGrößen()
{
    return QStringList{
        QStringLiteral("Zustand|Position|s|m|1|Vektor|1|1|2|2|0"),
        QStringLiteral("Zustand|Zeit|t|s|1|Skalar|1|2|0"),
        QStringLiteral("Parameter|Radposition|s'Rad|m|1|Vektor|2|1|0,4|0,4|0,4"),
        QStringLiteral("Parameter|Federradius|r'F|m|1|Skalar|2|2|0,075"),
        QStringLiteral("Parameter|Windungszahl|n||1|Skalar|2|3|4"),
        QStringLiteral("Parameter|Kolbenlänge|l'k|m|1|Skalar|2|4|0,2"),
        QStringLiteral("Parameter|Ruhelänge|l'0|m|1|Skalar|3|1|0,5"),
        QStringLiteral("Parameter|Reifenradius|r'R|m|1|Skalar|3|2|0,3"),
        QStringLiteral("Parameter|Straßenhöhe|s'0|m|1|Skalar|3|3|0,6"),
    }.join(u';');
}

QString Stoßdämpfer::ListeGeschriebeneGrößen()
{
    // Whole entries: bare names would keep the first two places of the list (Position and
    // Zeit) and drop Radposition, which the component writes at every step.
    const QStringList alle = ListeErforderlicheGrößen().split(u';');
    return alle[0] + u';' + alle[2];
}

void Stoßdämpfer::Initialize()
{
    erstellen(ListeErforderlicheGrößen());
    // erstellen has already handed the model element the full list; this call passes only the two
    // entries the component writes.
    Modell->ListeErforderlicheGrößen(ListeGeschriebeneGrößen());
    // AutomatischAnpassen starts True and AktualisierungAussetzen False with the instance.
}

void Stoßdämpfer::Startprozedur()
{
    Logo->Anpassung();
    // The folder and model come first; the object file and the rest height are read later, after
    // the scene and the layout.
    ModellLaden();
    SzeneAufbauen();
    FarbschemaSetzen();
    Anordnen();
    ObjektDateiSetzen();
    DiagrammDateiSetzen();
    AusgabeListenFüllen();
    EingabenEinrichten();
    VektorDateiSetzen();
    EingabeWerteSetzen();
    StartprozedurMelden();
}

void Stoßdämpfer::ModellLaden()
{
    // The folder is set before the model file name goes to the model element and to the view.
    pfadSetzen();
    Modell->setModellDatei(text("ModellDatei"));
    Modell->setHauptModellName(QStringLiteral("Stoßdämpfer"));
    Modell->ModellEinlesen();
    Simulation->setModellDatei(text("ModellDatei"));
    Simulation->ModellAktualisieren();
}

void Stoßdämpfer::SzeneAufbauen()
{
    Simulation->setPerspektive(QStringLiteral("seitlich"));
    Simulation->setStatusAnzeigen(false);
    Simulation->ModellAktualisieren();
    Simulation->setMaßstabEinsZu(15);
    // The first bump comes one interval after the view's current time.
    StörungAktiv_ = false;
    StörungsBeginn_ = Simulation->ZeitPunkt();
}

void Stoßdämpfer::FarbschemaSetzen()
{
    farbschemaSetzen(*Hintergrund, *Modell, *Diagramm, *Simulation, *Panel, *Logo, *Größenwahl, *Ausgabe,
        *EingabeIntervall, *EingabeDauer, *EingabeAmplitude);
}

void Stoßdämpfer::ObjektDateiSetzen()
{
    Simulation->setObjektDatei(text("ObjektDatei"));
    RuheHöheLesen();
}

// The wheel position's Z of object 1, to which the bump is added at every step.
void Stoßdämpfer::RuheHöheLesen() { RuheHöhe_ = Simulation->ObjektZ(1, QStringLiteral("Radposition")); }

void Stoßdämpfer::DiagrammDateiSetzen()
{
    // Set before the frame reads the diagram file.
    Diagramm->setAutomatischWiederherstellen(true);
    Rahmenkomponente::DiagrammDateiSetzen();
}

void Stoßdämpfer::EingabenEinrichten()
{
    // Duration, interval, amplitude: the order that the unit and step arrays below follow, giving
    // s/0.05, s/0.05 and m/0.01.
    iEingabe* const reihe[] = {EingabeDauer.get(), EingabeIntervall.get(), EingabeAmplitude.get()};
    EingabeDauer->setTitel(QStringLiteral("Störungsdauer"));
    EingabeIntervall->setTitel(QStringLiteral("Störungsintervall"));
    EingabeAmplitude->setTitel(QStringLiteral("Störungsamplitude"));
    for (iEingabe* e : reihe)
        e->setSchriftgröße(QStringLiteral("7"));
    for (iEingabe* e : reihe)
        e->setEingabeTyp(0);
    const char* const einheit[] = {"s", "s", "m"};
    for (int i = 0; i < 3; ++i)
        reihe[i]->setEinheit(QString::fromUtf8(einheit[i]));
    const double schritt[] = {0.05, 0.05, 0.01};
    for (int i = 0; i < 3; ++i)
        reihe[i]->setIntervall(schritt[i]);
    // The inputs then show the stored values.
    EingabeWerteSetzen();
}

void Stoßdämpfer::VektorDateiSetzen()
{
    Rahmenkomponente::VektorDateiSetzen();
    Simulation->VektorDateiEinlesen();
}

void Stoßdämpfer::EingabeWerteSetzen()
{
    EingabeDauer->setWert(Plattform::CStr(wert("StörungsDauer")));
    EingabeIntervall->setWert(Plattform::CStr(wert("StörungsIntervall")));
    EingabeAmplitude->setWert(Plattform::CStr(wert("StörungsAmplitude")));
}

void Stoßdämpfer::EingabeWerteÜbernehmen()
{
    // Stored directly: no let runs, the inputs are not written back, the host hears nothing.
    speichern(QStringLiteral("StörungsDauer"), Plattform::CDbl(EingabeDauer->Wert()));
    speichern(QStringLiteral("StörungsIntervall"), Plattform::CDbl(EingabeIntervall->Wert()));
    speichern(QStringLiteral("StörungsAmplitude"), Plattform::CDbl(EingabeAmplitude->Wert()));
}

void Stoßdämpfer::StörungAnwenden(double t)
{
    // Example with interval 2, duration 0.5 and amplitude 0.15: at b = 0 the hump is 0, at b =
    // 0.25 it is 0.15. At b = 0.5 the bump ends and the wheel is back at rest height.
    double b = t - StörungsBeginn_;
    // Once the interval has passed, a new bump starts at this step's time. An interval of 0 or
    // less restarts it at every step, so b stays 0 and the hump stays 0.
    if (b >= w_.intervall->toDouble()) {
        StörungsBeginn_ = t;
        StörungAktiv_ = true;
        b = 0;
    }
    if (!StörungAktiv_)
        return;
    const double D = w_.dauer->toDouble();
    double d = 0;
    // A duration of 0 or less ends the bump at once, also when the model time went back
    // during a bump and b is negative: the hump's formula would divide by it.
    if (b >= D || D <= 0) {
        StörungAktiv_ = false;
    } else {
        // k is 2π. One duration spans one sine period shifted by a quarter, giving a hump from 0
        // up to the amplitude and back.
        constexpr double k = 6.28318530717958;
        d = (std::sin(k * (b / D - 0.25)) + 1) / 2 * w_.amplitude->toDouble();
    }
    // Written at every step; when no bump is active, d is 0 and the wheel sits at rest height.
    Simulation->setObjektZ(1, QStringLiteral("Radposition"), RuheHöhe_ + d);
}

void Stoßdämpfer::SchalterListeAufbauen()
{
    schalterListeMitElementen(QStringLiteral("Start / Stop;Zurücksetzen;"));
}

void Stoßdämpfer::SimulationZurücksetzen()
{
    Simulation->ModellAktualisieren();
    Simulation->TimerStop();
    Simulation->Animationsschritt();
    // Unlike SzeneAufbauen, the next bump is counted from time 0 rather than from the view's
    // current time.
    StörungsBeginn_ = 0;
    StörungAktiv_ = false;
    Diagramm->Erstellen();
}

void Stoßdämpfer::Zeitschritt(double wZeitPunkt)
{
    // The output value is set before the wheel moves for this step.
    AusgabeWertSetzen();
    StörungAnwenden(wZeitPunkt);
}

void Stoßdämpfer::DiagrammrelevanteÄnderung(short, short AktOb)
{
    diagrammBinden(AktOb);
}

void Stoßdämpfer::schrittAusführen(const QString& schritt)
{
    using Schritt = void (Stoßdämpfer::*)();
    // Maps the step names RuheHöheLesen and EingabeWerteSetzen, used in the table rows above, to
    // the component's methods; the map is built on first use.
    static const QHash<QString, Schritt> schritte = {
        {QStringLiteral("RuheHöheLesen"), &Stoßdämpfer::RuheHöheLesen},
        {QStringLiteral("EingabeWerteSetzen"), &Stoßdämpfer::EingabeWerteSetzen},
    };
    schrittAusTabelle(schritte, schritt);
}

} // namespace Quindel
