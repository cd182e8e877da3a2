// The commands of Anhalteweg: the panel's captions, the children's events, the preparation and
// the start of a run, the reaction key and the public methods.
#include "library/components/Anhalteweg.h"

#include "platform/Tastatur.h"

#include <QElapsedTimer>

#include <chrono>
#include <thread>

namespace Quindel {

namespace {

// Monotonic seconds since the first call: the busy pauses never measure the time of day.
double monotoneSekunden()
{
    // The lambda runs once, on the first call, so the clock starts there and every later call
    // measures from that moment.
    static QElapsedTimer uhr = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // nsecsElapsed counts nanoseconds, so dividing by 1e9 gives seconds; for example 1 500 000 000
    // ns gives 1.5.
    return static_cast<double>(uhr.nsecsElapsed()) / 1e9;
}

// The space bar's virtual-key code.
constexpr int Leertaste = 32;

} // namespace

// Wires the children's events to the component: panel clicks go to PanelKlick, the four number
// inputs and the two combo inputs go to EingabeÄnderung, each scene's computed step goes to
// LaufSchritt, the lower scene's collision goes to Aufprall, and the key timer goes to
// TastenTimerTick.
void Anhalteweg::laufVerbinden()
{
    Panel->Klick.verbinden([this](const QString& b) { PanelKlick(b); });
    infoVerbinden(*Logo, *Info);
    for (iEingabe* e : {EingabeTempo1.get(), EingabeTempo2.get(), EingabeBremsverzögerung1.get(),
                        EingabeBremsverzögerung2.get()})
        e->Änderung.verbinden([this] { EingabeÄnderung(); });
    for (iKombiEingabe* e : {EingabeZeit1.get(), EingabeZeit2.get()})
        e->Änderung.verbinden([this](const QString&) { EingabeÄnderung(); });
    // The type is stored before LaufVorbereiten runs, because LaufVorbereiten reads FahrzeugTyp to
    // build each scene's vehicle.
    FahrzeugwahlFenster->Auswahl.verbinden([this](const QString& r) {
        FahrzeugwahlFenster->setVisible(false);
        direkt("FahrzeugTyp", r);
        FahrzeugSetzen();
        LaufVorbereiten();
    });
    FahrzeugwahlFenster->Abbruch.verbinden([this](const QString&) { FahrzeugwahlFenster->setVisible(false); });
    // TempoFaktor is read again here, so the reaction distances of the next run use the model's
    // current unit for speed.
    Modell->ModellÄnderung.verbinden([this] {
        Simulation1->ModellAktualisieren();
        Simulation2->ModellAktualisieren();
        TempoFaktor = Modell->SIFaktor(QStringLiteral("Geschwindigkeit"));
        LaufVorbereiten();
    });
    // With Vorgabe 0 the diagrams plot the scenes' recordings; otherwise the run plots its own points.
    const auto verbinden = [this](iSimulation& s, iDiagramm& d) {
        // Vorgabe is read when the event fires, not when it is connected, so switching Vorgabe
        // takes effect without wiring the events again.
        s.DiagrammrelevanteÄnderung.verbinden([this, &s, &d](short&, short&) {
            if (zahl("Vorgabe") == 0)
                d.GrößenDefinieren(s);
        });
        s.DiagrammEinzelwert.verbinden([this, &d](short& o, short& g, double& x, double& y, double& z) {
            if (zahl("Vorgabe") == 0)
                d.GebundenEinzelwert(o, g, x, y, z);
        });
        s.DiagrammWertübernahme.verbinden([this, &d] {
            if (zahl("Vorgabe") == 0)
                d.GebundenEinlesen();
        });
        // Both scenes drive the sequencer, so LaufSchritt runs once for every computed step of
        // either scene.
        s.BerechnungDurchgeführt.verbinden([this] { LaufSchritt(); });
    };
    verbinden(*Simulation1, *Diagramm1);
    verbinden(*Simulation2, *Diagramm2);
    // v is passed by reference, and Aufprall may replace it with the driving speed.
    Simulation2->KollisionGegenstand.verbinden([this](short&, int&, double& v) { Aufprall(v); });
    TastenTimer->Tick.verbinden([this] { TastenTimerTick(); });
}

// While no run is under way (-1), an input change only takes the inputs over. During a run, any
// change resets the run.
void Anhalteweg::EingabeÄnderung()
{
    if (LaufZustand == -1)
        EingabenÜbernehmen();
    else
        LaufVorbereiten();
}

// Buttons are matched by caption. The table is searched first, and the first match sets the
// member, redoes the layout and returns.
void Anhalteweg::PanelKlick(const QString& b)
{
    // Show, hide, fix and edit: the element, the member, its value, and whether the inputs are
    // read back after the layout.
    static const struct {
        const char* beschriftung;
        const char* glied;
        int wert;
        bool übernehmen;
    } schalter[] = {
        {"Simulation einblenden", "SimulationAnzeigenReal", 1, true},
        {"Simulation hinzufügen", "SimulationAnzeigenReal", 2, true},
        {"Simulation ausblenden", "SimulationAnzeigenReal", 0, true},
        {"Simulation bearbeiten", "SimulationÄnderungReal", 1, false},
        {"Simulation fixieren", "SimulationÄnderungReal", 0, false},
        {"Diagramm einblenden", "DiagrammAnzeigenReal", 1, true},
        {"Diagramm hinzufügen", "DiagrammAnzeigenReal", 2, true},
        {"Diagramm ausblenden", "DiagrammAnzeigenReal", 0, false},
        {"Diagramm bearbeiten", "DiagrammÄnderungReal", 1, true},
        {"Diagramm fixieren", "DiagrammÄnderungReal", 0, true},
        {"Modell einblenden", "ModellAnzeigenReal", 1, true},
        {"Modell ausblenden", "ModellAnzeigenReal", 0, true},
        {"Modell bearbeiten", "ModellÄnderungReal", 1, false},
        {"Modell fixieren", "ModellÄnderungReal", 0, false},
    };
    // fromUtf8 is needed because several captions contain umlauts.
    for (const auto& s : schalter)
        if (b == QString::fromUtf8(s.beschriftung)) {
            direkt(s.glied, s.wert);
            Anordnen();
            if (s.übernehmen)
                EingabenÜbernehmen();
            return;
        }
    if (b == QStringLiteral("Diagramm auswählen")) {
        // Cycles the kind 0→1→2→3→0; any value of 3 or more wraps to 0.
        DiagrammArt = static_cast<short>(DiagrammArt >= 3 ? 0 : DiagrammArt + 1);
        DiagrammeEinrichten();
        EingabenÜbernehmen();
        LaufVorbereiten();
    } else if (b == QLatin1String("Mauer verwenden") || b == QLatin1String("Mauer entfernen")) {
        // Toggling the wall rebuilds the button list and the diagrams, since the second diagram's
        // title and axis depend on the wall.
        direkt("MauerAnzeigen", b == QLatin1String("Mauer verwenden") ? 1 : 0);
        SchalterListeAufbauen();
        DiagrammeEinrichten();
        LaufVorbereiten();
    } else if (b == QStringLiteral("Fahrzeug auswählen")) {
        FahrzeugwahlZeigen();
    } else if (b == QLatin1String("Start")) {
        LaufStarten();
    } else if (b == QLatin1String("Bremsen")) {
        // Bremsen is ignored outside the upper reaction phase (state 3).
        if (LaufZustand == 3)
            BremsungObenEinleiten();
    } else if (b == QLatin1String("Weiter")) {
        // Weiter acts only while the run waits between the roads (state 9): it starts the lower
        // scene and moves to state 10.
        if (LaufZustand == 9) {
            Simulation2->TimerStart();
            LaufZustand = 10;
        }
    } else if (b == QLatin1String("Neustart")) {
        // The repeat flag is cleared first, so the next run waits for the key or the buttons
        // again.
        WiederholungAktiv = 0;
        LaufVorbereiten();
    } else if (b == QLatin1String("Wiederholen")) {
        // LaufStarten only starts from state -1, which LaufVorbereiten sets, so the reset must
        // come first. The flag is set afterwards, and the one-second Pause blocks the calling
        // thread.
        LaufVorbereiten();
        WiederholungAktiv = 1;
        Pause(1);
        LaufStarten();
    }
}

// Resets both scenes the same way: each timer stops, the vehicle is rebuilt as object 1 at x 3,
// and the wall is parked at z 100. The inputs and diagrams are rebuilt, and the state returns to
// -1 with only Start offered.
void Anhalteweg::LaufVorbereiten()
{
    MomentZeigen(*MomentFenster);
    const QString typ = text("FahrzeugTyp");
    const auto vorbereiten = [&typ](iSimulation& s) {
        s.TimerStop();
        s.Neustart();
        s.LöscheLetztesObjekt();
        s.WarntextAnzeigen(QString(), 20, QString());
        s.ErzeugeObjekt(typ, QStringLiteral("Bewegung"), typ, typ, QStringLiteral("Gelb"), QString());
        s.setObjektX(1, QStringLiteral("Position"), 3);
        s.setObjektY(1, QStringLiteral("Position"), 0);
        s.setObjektZ(1, QStringLiteral("Position"), 1.75);
        // The wall parked high above the road.
        s.KonfigurationGegenstand(24, 0, QStringLiteral("seitlich"), 0, 0, 100, QVariant(), 0.8,
                                  QStringLiteral("HellGrau"), QStringLiteral("DunkelRot"), false);
        s.BezugsobjektFestlegen(1, 2, 3, 0, 1.75);
        // Item kind 5 is the flag that FähnchenSetzen creates, so this clears the previous run's
        // flags.
        s.LöscheAlleGegenstände(5);
        s.Animationsschritt();
    };
    vorbereiten(*Simulation1);
    // Only the upper scene gets its collisions back, because state 7 suspends them while the wall
    // drops.
    Simulation1->setKollisionAussetzen(false);
    Diagramm1->Erstellen();
    vorbereiten(*Simulation2);
    EingabenÜbernehmen();
    Diagramm2->Erstellen();
    LaufZustand = -1;
    LaufSchalter = QStringLiteral("Start;");
    WiederholenMöglich = false;
    FähnchenFarbe = QStringLiteral("Hellrot");
    SchalterListeAufbauen();
    MomentVerbergen(*MomentFenster);
}

// Ignored unless the run is idle, so a second Start or key press during a run does nothing.
void Anhalteweg::LaufStarten()
{
    if (LaufZustand != -1)
        return;
    LaufZustand = 0;
    LaufSchalter = QStringLiteral("Bremsen;");
    SchalterListeAufbauen();
    neuZeichnen();
    Simulation1->BezugsobjektFestlegen(1, 2, 3, 0, 1.75);
    Simulation1->setObjektX(1, QStringLiteral("Position"), 3);
    // Only the upper scene's timer starts; the lower scene waits for state 9 or 10.
    Simulation1->TimerStart();
    Simulation2->BezugsobjektFestlegen(1, 2, 3, 0, 1.75);
    Simulation2->setObjektX(1, QStringLiteral("Position"), 3);
    // The wall stays parked out of sight, at the last run's place.
    Simulation2->KonfigurationGegenstand(24, 0, QStringLiteral("seitlich"), MauerPosition, 0, 100, QVariant(), 0.8,
                                         QStringLiteral("HellGrau"), QStringLiteral("DunkelRot"), false);
    Simulation1->Animationsschritt();
    Simulation2->Animationsschritt();
}

// Polls the space bar and mirrors the panel: Start when idle, Bremsen on either road in live
// reaction mode when not repeating, Weiter in state 9, and a reset in state 14. Any nonzero key
// state counts as pressed.
void Anhalteweg::TastenTimerTick()
{
    if (Plattform::Tastatur::asynchronerZustand(Leertaste) == 0)
        return;
    switch (LaufZustand) {
    case -1: LaufStarten(); break;
    case 3:
        if (WiederholungAktiv == 0 && zahl("ReaktionsModus1") == 2)
            BremsungObenEinleiten();
        break;
    case 9:
        Simulation2->TimerStart();
        LaufZustand = 10;
        break;
    case 11:
        if (WiederholungAktiv == 0 && zahl("ReaktionsModus2") == 2)
            BremsungUntenEinleiten();
        break;
    case 14: LaufVorbereiten(); break;
    default: break;
    }
}

void Anhalteweg::Pause(double sekunden)
{
    // An Uhr, when set, replaces the monotonic clock.
    const auto jetzt = [this] { return Uhr ? Uhr() : monotoneSekunden(); };
    const double anfang = jetzt();
    // Because the comparison is <=, the loop waits at least the full span, sleeping 1 ms per
    // check.
    while (jetzt() - anfang <= sekunden)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Anhalteweg::InfoAnzeigen()
{
    InfoZeigen(*Info);
}

void Anhalteweg::FahrzeugwahlZeigen()
{
    fahrzeugwahlMittigZeigen(*FahrzeugwahlFenster, text("FahrzeugTyp"));
}

QVariant Anhalteweg::methode(const QString& name, const QVariantList& argumente)
{
    // The recording commands go to the upper scene.
    if (const auto r = KinderMethode(name, *Info, *Modell, *Simulation1))
        return *r;
    return Komponente::methode(name, argumente);
}

} // namespace Quindel
