/*
 * Builds the stopping-distance component: two scenes for an upper and a lower run, two diagrams, a
 * model, four number inputs, two reaction inputs, a button panel and the vehicle chooser. The
 * table built once lists the properties with the steps each one's let runs, the order of keys for
 * reading and writing, and the property pages; schrittAusführen maps those step names to member
 * functions. Startprozedur sets the children up in a fixed order. EingabenAnzeigen puts the
 * properties into the inputs, and EingabenÜbernehmen takes them back, keeps Tempo2 at least
 * Tempo1, and sets the diagrams' axis limits from the stopping distance.
 */
#include "library/components/Anhalteweg.h"

#include "library/components/Tabellenbau.h"
#include "library/components/Verweigerung.h"
#include "library/engine/mBerechnung.h"
#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <cmath>

namespace Quindel {

namespace {

// The cast is unchecked: the closures in this table expect the component they get to be an
// Anhalteweg.
Anhalteweg& K(Komponente& k) { return static_cast<Anhalteweg&>(k); }

using namespace Tabellenbau;

Komponententabelle bauen()
{
    // Short names for the steps that properties list to run after their let.
    const QString A = QStringLiteral("Anordnen");
    const QString Ü = QStringLiteral("EingabenÜbernehmen");
    const QString F = QStringLiteral("FahrzeugSetzen");
    const QString M = QStringLiteral("ModellLaden");
    const QString Z = QStringLiteral("EingabenAnzeigen");
    const QString B = QStringLiteral("BremsverzögerungSetzen");
    Komponententabelle t = anfangen(QStringLiteral("Anhalteweg"));
    // The form's own size; the wider frame of the other components is not needed here.
    t.anfangsBreite = 10995;
    t.anfangsHöhe = 7995;
    auto& z = t.eigenschaften;
    modellRechnung<Anhalteweg>(z);
    // The iteration settings are read from the upper scene and written to both.
    z.push_back(gehalten(
        eigen("IterationsIntervall", Typ::R8, 0.01, {}), "Simulation1",
        [](Komponente& k) { return QVariant(K(k).Simulation1->IterationsIntervall()); },
        [](Komponente& k, const QVariant& w) {
            // Both scenes get the same value, so the getter reads only Simulation1 and takes it to
            // stand for both.
            K(k).Simulation1->setIterationsIntervall(w.toDouble());
            K(k).Simulation2->setIterationsIntervall(w.toDouble());
        }));
    z.push_back(eigen("FähnchenAnzeigen", Typ::I2, 0, {}));
    z.push_back(gehalten(
        eigen("IterationsModus", Typ::I2, 0, {}), "Simulation1",
        [](Komponente& k) { return QVariant(static_cast<int>(K(k).Simulation1->IterationsModus())); },
        [](Komponente& k, const QVariant& w) {
            K(k).Simulation1->setIterationsModus(kurz(w));
            K(k).Simulation2->setIterationsModus(kurz(w));
        }));
    z.push_back(gehalten(
        eigen("IterationsVerfahren", Typ::I2, 1, {}), "Simulation1",
        [](Komponente& k) { return QVariant(static_cast<int>(K(k).Simulation1->IterationsVerfahren())); },
        [](Komponente& k, const QVariant& w) {
            K(k).Simulation1->setIterationsVerfahren(kurz(w));
            K(k).Simulation2->setIterationsVerfahren(kurz(w));
        }));
    z.push_back(gehalten(
        datei("ZeichnungsDatei", "Anhalteweg.drw", {F}), "Simulation1",
        [](Komponente& k) { return QVariant(K(k).Simulation1->ZeichnungsDatei()); },
        [](Komponente& k, const QVariant& w) {
            K(k).Simulation1->setZeichnungsDatei(w.toString());
            K(k).Simulation2->setZeichnungsDatei(w.toString());
            // The chooser gets the drawing file too, so its preview draws from the same file as
            // the scenes.
            K(k).FahrzeugwahlFenster->setZeichnungsDatei(w.toString());
        }));
    z.push_back(datei("DatenDatei", "Anhalteweg.dat", {F}));
    // A new Vorgabe rebuilds the buttons and diagrams through VorgabeAnwenden.
    z.push_back(eigen("Vorgabe", Typ::I2, 1, {QStringLiteral("VorgabeAnwenden")}));
    // A run value's let shows it in its input first, then all inputs and the decelerations.
    z.push_back(eigen("Tempo1", Typ::R8, 70.0, {QStringLiteral("WertEingabeTempo1"), Z, B}));
    z.push_back(eigen("Tempo2", Typ::R8, 80.0, {QStringLiteral("WertEingabeTempo2"), Z, B}));
    z.push_back(eigen("Bremsverzögerung1", Typ::R8, 7.0, {QStringLiteral("WertEingabeBremsverzögerung1"), Z, B}));
    z.push_back(eigen("Bremsverzögerung2", Typ::R8, 7.0, {QStringLiteral("WertEingabeBremsverzögerung2"), Z, B}));
    z.push_back(eigen("MauerAnzeigen", Typ::I2, 1, {QStringLiteral("LaufVorbereiten")}));
    // The button list must be rebuilt, because "Fahrzeug auswählen" is listed only while this is
    // 1.
    z.push_back(eigen("FahrzeugWahl", Typ::I2, 1, {QStringLiteral("SchalterListeAufbauen")}));
    // Stored as given, blanks included.
    z.push_back(eigen("FahrzeugTyp", Typ::Str, QStringLiteral("Motorrad"), {F}));
    z.push_back(eigen("SimulationAnzeigen", Typ::I2, 2, {A, Ü}));
    z.push_back(eigen("SimulationAnzeigenReal", Typ::I2, 2, {A, Ü}));
    z.push_back(eigen("SimulationLeiste", Typ::I2, 0, {A}));
    z.push_back(eigen("SimulationAuswahl", Typ::I2, 1, {A}));
    z.push_back(eigen("SimulationÄnderungReal", Typ::I2, 1, {A}));
    z.push_back(eigen("DiagrammAnzeigen", Typ::I2, 2, {A, Ü}));
    z.push_back(eigen("DiagrammAnzeigenReal", Typ::I2, 2, {A, Ü}));
    z.push_back(eigen("DiagrammLeiste", Typ::I2, 1, {A, Ü}));
    z.push_back(eigen("DiagrammAuswahl", Typ::I2, 1, {A}));
    z.push_back(eigen("DiagrammÄnderungReal", Typ::I2, 1, {A, Ü}));
    z.push_back(datei("DiagrammDatei", "Anhalteweg.ddr", {QStringLiteral("DiagrammeEinrichten")}));
    z.push_back(eigen("ModellAnzeigen", Typ::I2, 1, {A, Ü}));
    z.push_back(eigen("ModellAnzeigenReal", Typ::I2, 0, {A, Ü}));
    z.push_back(eigen("ModellLeiste", Typ::I2, 3, {A}));
    z.push_back(eigen("ModellÄnderungReal", Typ::I2, 1, {A}));
    z.push_back(datei("ModellDatei", "Anhalteweg.mod", {M, F}));
    z.push_back(pfad(QStringLiteral("Anhalteweg"), {M, F}));
    z.push_back(eigen("FarbSchema", Typ::I2, 2, {QStringLiteral("FarbschemaSetzen")}));
    z.push_back(aussetzen({A, Ü}));
    z.push_back(eigen("ReaktionAnzeigen", Typ::I2, 1, {A}));
    z.push_back(eigen("ReaktionsModus1", Typ::I2, 2, {Z, Ü}));
    z.push_back(eigen("ReaktionsModus2", Typ::I2, 3, {Z, Ü}));
    z.push_back(eigen("ReaktionsVorgabe1", Typ::R8, 1.0, {Z, Ü}));
    z.push_back(eigen("ReaktionsVorgabe2", Typ::R8, 1.0, {Z, Ü}));
    // Kept in the bag and written back; nothing else reads it.
    Eigenschaft leiste = eigen("ObjektLeisteAnzeigen", Typ::I2, 1, {});
    // The flag keeps the value in the bag for reading and writing only.
    leiste.nurBeutel = true;
    z.push_back(leiste);

    // Each call appends its own target, so one key can be read several times into different
    // children, which a plain list of names cannot do.
    const auto nach = [&t](const char* n, std::function<void(Komponente&, const QVariant&)> ziel) {
        t.lesefolge.push_back({QString::fromUtf8(n), std::move(ziel)});
    };
    // Keys are read in the order they are appended, so each later entry finds the earlier ones
    // already applied.
    lies(t.lesefolge, namen({"ObjektLeisteAnzeigen", "VektorDatei", "ObjektDatei"}));
    lies(t.lesefolge, namen({"ErforderlicheAutomatisch", "ZuordnungenAutomatisch"}));
    // The iteration keys twice: for the upper scene, then for the lower one.
    nach("IterationsModus", [](Komponente& k, const QVariant& w) { K(k).Simulation1->setIterationsModus(kurz(w)); });
    nach("IterationsIntervall", [](Komponente& k, const QVariant& w) { K(k).Simulation1->setIterationsIntervall(w.toDouble()); });
    nach("IterationsVerfahren", [](Komponente& k, const QVariant& w) { K(k).Simulation1->setIterationsVerfahren(kurz(w)); });
    nach("IterationsModus", [](Komponente& k, const QVariant& w) { K(k).Simulation2->setIterationsModus(kurz(w)); });
    nach("IterationsIntervall", [](Komponente& k, const QVariant& w) { K(k).Simulation2->setIterationsIntervall(w.toDouble()); });
    nach("IterationsVerfahren", [](Komponente& k, const QVariant& w) { K(k).Simulation2->setIterationsVerfahren(kurz(w)); });
    lies(t.lesefolge,
        namen({"FähnchenAnzeigen", "FahrzeugTyp", "FahrzeugWahl", "SimulationAnzeigen", "SimulationAnzeigenReal",
            "SimulationLeiste", "SimulationAuswahl", "SimulationÄnderungReal", "DiagrammAnzeigen",
            "DiagrammAnzeigenReal", "DiagrammLeiste", "DiagrammAuswahl", "DiagrammÄnderungReal", "DiagrammDatei",
            "ModellAnzeigen", "ModellAnzeigenReal", "ModellLeiste", "ModellÄnderungReal", "ModellDatei", "Pfad",
            "FarbSchema", "MauerAnzeigen", "Tempo1", "Tempo2", "Bremsverzögerung1", "Bremsverzögerung2", "DatenDatei",
            "ReaktionAnzeigen", "ReaktionsModus1", "ReaktionsModus2", "ReaktionsVorgabe1", "ReaktionsVorgabe2"}));
    // The drawing file three times: for the vehicle chooser, then for each scene.
    nach("ZeichnungsDatei", [](Komponente& k, const QVariant& w) { K(k).FahrzeugwahlFenster->setZeichnungsDatei(w.toString()); });
    nach("ZeichnungsDatei", [](Komponente& k, const QVariant& w) { K(k).Simulation1->setZeichnungsDatei(w.toString()); });
    nach("ZeichnungsDatei", [](Komponente& k, const QVariant& w) { K(k).Simulation2->setZeichnungsDatei(w.toString()); });
    // Vorgabe is read last, after all values it works on.
    lies(t.lesefolge, namen({"Vorgabe"}));

    // Writing has its own order, not the reading order: FahrzeugTyp comes before FähnchenAnzeigen
    // here, and ZeichnungsDatei is written once.
    t.schreibfolge = namen({"ObjektLeisteAnzeigen", "VektorDatei", "ObjektDatei"}) + rechnungSchreiben()
        + namen({"FahrzeugTyp", "FahrzeugWahl", "FähnchenAnzeigen", "SimulationAnzeigen", "SimulationAnzeigenReal",
            "SimulationLeiste", "SimulationAuswahl", "SimulationÄnderungReal", "DiagrammAnzeigen",
            "DiagrammAnzeigenReal", "DiagrammLeiste", "DiagrammAuswahl", "DiagrammÄnderungReal", "DiagrammDatei",
            "ModellAnzeigen", "ModellAnzeigenReal", "ModellLeiste", "ModellÄnderungReal", "ModellDatei", "Pfad",
            "FarbSchema", "MauerAnzeigen", "Tempo1", "Tempo2", "Bremsverzögerung1", "Bremsverzögerung2", "Vorgabe",
            "DatenDatei", "ZeichnungsDatei", "ReaktionAnzeigen", "ReaktionsModus1", "ReaktionsModus2",
            "ReaktionsVorgabe1", "ReaktionsVorgabe2"});
    t.seiten = namen({"pAllgemein1", "pDateien1", "pSimulation2", "pDiagramm2", "pModell1", "pIteration1", "pExtra3"});
    t.methoden = methoden();
    return t;
}

} // namespace

const Komponententabelle& Anhalteweg::Tabelle()
{
    // The function-local static builds the table once, on first use, and every instance shares it.
    static const Komponententabelle tabelle = bauen();
    return tabelle;
}

// Each child is made by the kit under its name; a missing timer argument falls back to a
// QtTaktgeber.
Anhalteweg::Anhalteweg(Kinderbausatz& b, std::unique_ptr<Plattform::Taktgeber> tastenTimer)
    : Komponente(Tabelle()),
      Simulation1(b.neueSimulation(QStringLiteral("Simulation1"))),
      Simulation2(b.neueSimulation(QStringLiteral("Simulation2"))),
      Diagramm1(b.neuesDiagramm(QStringLiteral("Diagramm1"))),
      Diagramm2(b.neuesDiagramm(QStringLiteral("Diagramm2"))),
      Modell(b.neuesModell(QStringLiteral("Modell"))),
      EingabeTempo1(b.neueEingabe(QStringLiteral("EingabeTempo1"))),
      EingabeTempo2(b.neueEingabe(QStringLiteral("EingabeTempo2"))),
      EingabeBremsverzögerung1(b.neueEingabe(QStringLiteral("EingabeBremsverzögerung1"))),
      EingabeBremsverzögerung2(b.neueEingabe(QStringLiteral("EingabeBremsverzögerung2"))),
      EingabeZeit1(b.neueKombiEingabe(QStringLiteral("EingabeZeit1"))),
      EingabeZeit2(b.neueKombiEingabe(QStringLiteral("EingabeZeit2"))),
      Panel(b.neuesPanel(QStringLiteral("Panel"))),
      Logo(b.neuesLogo(QStringLiteral("Logo"))),
      Hintergrund(b.neuerHintergrund(QStringLiteral("Hintergrund"))),
      Info(b.neueInformation(QStringLiteral("Info"))),
      FahrzeugwahlFenster(b.neueFahrzeugWahl(QStringLiteral("FahrzeugwahlFenster"))),
      MomentFenster(b.neuesMomentFenster(QStringLiteral("MomentFenster"))),
      Objektleiste(b.neueObjektleiste(QStringLiteral("Objektleiste"))),
      TastenTimer(tastenTimer ? std::move(tastenTimer) : std::make_unique<Plattform::QtTaktgeber>())
{
    laufVerbinden();
}

Anhalteweg::~Anhalteweg() = default;

QString Anhalteweg::ListeErforderlicheGrößen()
{
    // Entry 8 carries the energy's formula where the symbol's x would stand; the list goes to
    // the model element as it is.
    return namen({
                     "Zustand|Position|s|m|1|Vektor|1|1|2|2|0",
                     "Zustand|Geschwindigkeit|v|km / h|3,6|Vektor|1|2|0|0|0",
                     "Zustand|Zeit|t|s|1|Skalar|3|1|0",
                     "Parameter|Ausdehnung|V|m|1|Vektor|2|1|0,4|0,4|0,4",
                     "Parameter|Ausrichtung|w||1|Vektor|2|2",
                     "Parameter|Bremse|B||1|Skalar|2|3|0",
                     "Parameter|Haftgrenze|a'Haft|m / s ^ 2|1|Skalar|1|4",
                     "Zwischengröße|Energie|E'kin|J|1|Skalar|m / 2 * v ^ 2",
                 })
        .join(u';');
}

void Anhalteweg::Initialize()
{
    // The model must have the list before anything reads or calculates with it.
    Modell->ListeErforderlicheGrößen(ListeErforderlicheGrößen());
    // AutomatischAnpassen starts True and AktualisierungAussetzen False with the instance.
}

void Anhalteweg::Resize()
{
    // The logo is fitted on every resize; layout and taking the inputs back only while
    // AutomatischAnpassen is on.
    logoAnpassen();
    if (AutomatischAnpassen()) {
        Anordnen();
        EingabenÜbernehmen();
    }
}

void Anhalteweg::Startprozedur()
{
    Logo->Anpassung();
    // The panel marks this run button with its trailing ";" removed, so the start shows "Start" as
    // marked.
    LaufSchalter = QStringLiteral("Start;");
    // Path and model come first, since the scenes, inputs and vehicle all read from the loaded
    // model.
    ModellLaden();
    FarbschemaSetzen();
    Anordnen();
    // The inputs get their ranges before values are shown in them and read back from them.
    EingabenEinrichten();
    EingabenAnzeigen();
    EingabenÜbernehmen();
    SzeneAufbauen();
    // The vehicle is set only after the scene is built.
    FahrzeugSetzen();
    VektorDateiSetzen();
    DiagrammeEinrichten();
    // The vehicles are created by the run preparation only: a first "Start" would run without.
    LaufVorbereiten();
    neuZeichnen();
    StartprozedurMelden();
}

void Anhalteweg::ModellLaden()
{
    // The same path goes to all six holders before the model file is read.
    const QString pfad = text("Pfad");
    Diagramm1->setPfad(pfad);
    Simulation1->setPfad(pfad);
    Diagramm2->setPfad(pfad);
    Simulation2->setPfad(pfad);
    Modell->setPfad(pfad);
    FahrzeugwahlFenster->setPfad(pfad);
    Modell->setModellDatei(text("ModellDatei"));
    Modell->setHauptModellName(QStringLiteral("Bewegung"));
    Modell->ModellEinlesen();
    // TempoFaktor is taken right after the model is read, before the scenes update.
    TempoFaktor = Modell->SIFaktor(QStringLiteral("Geschwindigkeit"));
    Simulation1->setModellDatei(text("ModellDatei"));
    Simulation2->setModellDatei(text("ModellDatei"));
    Simulation1->ModellAktualisieren();
    Simulation2->ModellAktualisieren();
    Simulation1->BezugAktualisieren();
    Simulation2->BezugAktualisieren();
}

void Anhalteweg::FarbschemaSetzen()
{
    // All children take the colour scheme in one call.
    farbschemaSetzen(*Hintergrund, *Modell, *Diagramm1, *Diagramm2, *Simulation1, *Simulation2, *Panel, *Logo,
        *FahrzeugwahlFenster, *EingabeTempo1, *EingabeTempo2, *EingabeBremsverzögerung1, *EingabeBremsverzögerung2,
        *EingabeZeit1, *EingabeZeit2, *Objektleiste);
}

void Anhalteweg::EingabenEinrichten()
{
    // The key timer stops and the flags reset, so "Wiederholen" leaves the button list until a run
    // sets it again.
    TastenTimer->anhalten();
    KameraVersetzt = false;
    WiederholenMöglich = false;
    struct Zahlfeld {
        iEingabe* feld;
        const char* titel;
        const char* einheit;
        double intervall, minimum, maximum;
    };
    // Speeds step by 1 between 1 and 300 km/h; decelerations by 0.5 between 0.5 and 12 m/s².
    for (const Zahlfeld& f : {Zahlfeld{EingabeTempo1.get(), "Tempolimit", "km/h", 1, 1, 300},
                              Zahlfeld{EingabeTempo2.get(), "Realgeschwindigkeit", "km/h", 1, 1, 300},
                              Zahlfeld{EingabeBremsverzögerung1.get(), "Bremsverzögerung", "m/s²", 0.5, 0.5, 12},
                              Zahlfeld{EingabeBremsverzögerung2.get(), "Bremsverzögerung", "m/s²", 0.5, 0.5, 12}}) {
        f.feld->setEingabeTyp(0);
        f.feld->setTitel(QString::fromUtf8(f.titel));
        f.feld->setSchriftgröße(QStringLiteral("7"));
        f.feld->setEinheit(QString::fromUtf8(f.einheit));
        f.feld->setIntervall(f.intervall);
        f.feld->setMinimum(f.minimum);
        f.feld->setMaximum(f.maximum);
    }
    struct Zeitfeld {
        iKombiEingabe* feld;
        const char* begriffe;
        const char* quantitativ;
    };
    // Each ListeQuantitativ entry pairs with the term at the same place: only Vorgeben is marked
    // Ja, and the lower input alone offers Übernehmen.
    for (const Zeitfeld& f : {Zeitfeld{EingabeZeit1.get(), "Vorgeben;Ermitteln", "Ja;Nein"},
                              Zeitfeld{EingabeZeit2.get(), "Vorgeben;Ermitteln;Übernehmen", "Ja;Nein;Nein"}}) {
        f.feld->setTitel(QStringLiteral("Reaktion"));
        f.feld->setSchriftgröße(7);
        f.feld->setZahlEinheit(QStringLiteral("s"));
        f.feld->setZahlIntervall(0.1);
        f.feld->setZahlMinimum(0);
        f.feld->setZahlMaximum(5);
        f.feld->setListeBegriffe(QString::fromUtf8(f.begriffe));
        f.feld->setListeQuantitativ(QString::fromUtf8(f.quantitativ));
    }
}

void Anhalteweg::VorgabeAnwenden()
{
    SchalterListeAufbauen();
    DiagrammeEinrichten();
    // Plain stores: the shown diagrams follow at the next layout.
    direkt("DiagrammÄnderungReal", 1);
    // The diagram shown in the real run follows the Vorgabe number.
    direkt("DiagrammAnzeigenReal", static_cast<int>(zahl("Vorgabe")));
}

void Anhalteweg::ObjektDateiSetzen()
{
    const QString typ = text("FahrzeugTyp");
    Simulation1->setObjektDatei(text("ObjektDatei"));
    Simulation2->setObjektDatei(text("ObjektDatei"));
    for (iSimulation* s : {Simulation1.get(), Simulation2.get()}) {
        // The placement addresses object 1, so the created object must be the scene's first; it
        // stands at 3, 0, 1.75 in both scenes.
        s->ErzeugeObjekt(typ, QStringLiteral("Bewegung"), typ, typ, QStringLiteral("Gelb"), QString());
        s->setObjektX(1, QStringLiteral("Position"), 3);
        s->setObjektY(1, QStringLiteral("Position"), 0);
        s->setObjektZ(1, QStringLiteral("Position"), 1.75);
    }
}

void Anhalteweg::SchalterListeAufbauen()
{
    QString liste = LaufSchalter + QStringLiteral("Neustart;");
    if (WiederholenMöglich)
        liste += QStringLiteral("Wiederholen;");
    liste += zahl("MauerAnzeigen") == 1 ? QStringLiteral("Mauer entfernen;") : QStringLiteral("Mauer verwenden;");
    if (zahl("FahrzeugWahl") == 1)
        liste += QStringLiteral("Fahrzeug auswählen;");
    liste += ElementSchalterListe;
    // Example: LaufSchalter "Start;", no repeat, MauerAnzeigen 1 and FahrzeugWahl 1 give
    // "Start;Neustart;Mauer entfernen;Fahrzeug auswählen;" plus the element buttons, with "Start"
    // marked; a LaufSchalter under two characters marks "Neustart".
    const QString markiert = LaufSchalter.size() >= 2 ? LaufSchalter.left(LaufSchalter.size() - 1) : QStringLiteral("Neustart");
    Panel->SchalterListeMitMarkierung(liste, markiert);
}

void Anhalteweg::FahrzeugSetzen()
{
    const QString typ = text("FahrzeugTyp");
    const QString daten = text("DatenDatei");
    Simulation1->setObjektObjektName(1, typ);
    Simulation2->setObjektObjektName(1, typ);
    Simulation1->setDatenDatei(daten);
    Simulation2->setDatenDatei(daten);
    FahrzeugwahlFenster->setDatenDatei(daten);
    FahrzeugwahlFenster->setModellDatei(text("ModellDatei"));
    Simulation1->ObjekteAktualisieren();
    Simulation2->ObjekteAktualisieren();
    Simulation1->BezugAktualisieren();
    Simulation2->BezugAktualisieren();
    // The model reads the record of the vehicle type from the same data file the scenes and the
    // chooser got.
    Modell->DatensatzEinlesen(daten, typ);
}

void Anhalteweg::VektorDateiSetzen()
{
    Simulation1->setVektorDatei(text("VektorDatei"));
    Simulation2->setVektorDatei(text("VektorDatei"));
    Simulation1->Animationsschritt();
    Simulation2->Animationsschritt();
}

void Anhalteweg::EingabenAnzeigen()
{
    // Properties go into the inputs as text; EingabenÜbernehmen is the opposite way.
    EingabeTempo1->setWert(Plattform::CStr(wert("Tempo1")));
    EingabeTempo2->setWert(Plattform::CStr(wert("Tempo2")));
    EingabeBremsverzögerung1->setWert(Plattform::CStr(wert("Bremsverzögerung1")));
    EingabeBremsverzögerung2->setWert(Plattform::CStr(wert("Bremsverzögerung2")));
    EingabeZeit1->setWertBegriffsNummer(zahl("ReaktionsModus1"));
    EingabeZeit2->setWertBegriffsNummer(zahl("ReaktionsModus2"));
    EingabeZeit1->setWertZahl(wert("ReaktionsVorgabe1"));
    EingabeZeit2->setWertZahl(wert("ReaktionsVorgabe2"));
}

void Anhalteweg::BremsverzögerungSetzen()
{
    Simulation1->setObjektX(1, QStringLiteral("Haftgrenze"), wert("Bremsverzögerung1"));
    Simulation2->setObjektX(1, QStringLiteral("Haftgrenze"), wert("Bremsverzögerung2"));
}

void Anhalteweg::EingabenÜbernehmen()
{
    // An input whose text is no number leaves its property as it was.
    const auto übernehmen = [this](const char* name, const iEingabe& feld) {
        bool ok = false;
        const double d = Plattform::CDbl(feld.Wert(), &ok);
        if (ok && std::isfinite(d))
            direkt(name, d);
    };
    übernehmen("Tempo1", *EingabeTempo1);
    übernehmen("Tempo2", *EingabeTempo2);
    // Tempo1 is read after taking the input, so the raise uses the new value: Tempo1 80 and Tempo2
    // 70 give Tempo2 80, also shown in its input.
    const double tempo1 = wert("Tempo1");
    if (wert("Tempo2") < tempo1) {
        direkt("Tempo2", tempo1);
        EingabeTempo2->setWert(Plattform::CStr(tempo1));
    }
    const double tempo2 = wert("Tempo2");
    const short vorgabe = zahl("Vorgabe");
    if (vorgabe == 2)
        TempoSchritt = (tempo2 - tempo1) / 8;
    übernehmen("Bremsverzögerung1", *EingabeBremsverzögerung1);
    übernehmen("Bremsverzögerung2", *EingabeBremsverzögerung2);
    direkt("ReaktionsModus1", static_cast<int>(EingabeZeit1->WertBegriffsNummer()));
    direkt("ReaktionsModus2", static_cast<int>(EingabeZeit2->WertBegriffsNummer()));
    direkt("ReaktionsVorgabe1", EingabeZeit1->WertZahl());
    direkt("ReaktionsVorgabe2", EingabeZeit2->WertZahl());
    BremsverzögerungSetzen();

    const double F = Modell->SIFaktor(QStringLiteral("Geschwindigkeit"));
    // The upper run's speed and deceleration count while the wall is shown or the real scene is
    // shown below 2; otherwise the lower run's.
    const bool oben = zahl("MauerAnzeigen") == 1 || zahl("SimulationAnzeigenReal") < 2;
    const double v = (oben ? tempo1 : tempo2) / F;
    const double vUnten = tempo2 / F;
    const double a = oben ? wert("Bremsverzögerung1") : wert("Bremsverzögerung2");
    const double masseFaktor = Modell->SIFaktor(QStringLiteral("Masse"));
    const double m = Simulation1->ObjektX(1, QStringLiteral("Masse")) / masseFaktor;
    // These returns come after the properties are stored and the decelerations set, so they skip
    // only the axis limits.
    if (a == 0 || vorgabe <= 0)
        return;
    // A model may give a factor 0: the limits would not be numbers, so the axes keep theirs.
    if (F == 0 || masseFaktor == 0)
        return;
    // Example with F 3.6, tempo 72 and a 8: v is 20, s = 400 · 0.5 / 8 + 2 · 20 = 65, and t =
    // √(130 / 8) ≈ 4.03.
    const double s = v * v * 0.5 / a + 2 * v;
    const double t = std::sqrt(2 * s / a);
    // The energy always uses the lower speed, with the mass of Simulation1's object 1 divided by
    // the model's factor.
    const double E = vUnten * vUnten * m / 2;
    if (!std::isfinite(s) || !std::isfinite(t) || !std::isfinite(E))
        return;
    switch (DiagrammArt) {
    // Speed limits use tempo2 in the input's unit, not divided by F: 100 gives an axis up to 120.
    case 0: Diagramm1->GrenzenNullX(s); Diagramm1->GrenzenNullY(tempo2 * 1.2); break;
    case 1: Diagramm1->GrenzenNullX(t); Diagramm1->GrenzenNullY(tempo2 * 1.2); break;
    case 2: Diagramm1->GrenzenNullX(s); Diagramm1->GrenzenNullY(E * 1.2); break;
    case 3: Diagramm1->GrenzenNullX(t); Diagramm1->GrenzenNullY(E * 1.2); break;
    // Any other DiagrammArt leaves the limits as they were, but the diagram is still restored.
    default: break;
    }
    Diagramm1->Wiederherstellen();
    if (vorgabe == 2) {
        // The second diagram is scaled only under Vorgabe 2, with both axes up to 1.2 times
        // tempo2.
        Diagramm2->GrenzenNullX(tempo2 * 1.2);
        Diagramm2->GrenzenNullY(tempo2 * 1.2);
        Diagramm2->Wiederherstellen();
    }
}

void Anhalteweg::schrittAusführen(const QString& schritt)
{
    using Schritt = void (Anhalteweg::*)();
    // Both tables are built once; their entries are member pointers, applied to this instance.
    static const QHash<QString, Schritt> schritte = {
        {QStringLiteral("VorgabeAnwenden"), &Anhalteweg::VorgabeAnwenden},
        {QStringLiteral("SchalterListeAufbauen"), &Anhalteweg::SchalterListeAufbauen},
        {QStringLiteral("DiagrammeEinrichten"), &Anhalteweg::DiagrammeEinrichten},
        {QStringLiteral("EingabenÜbernehmen"), &Anhalteweg::EingabenÜbernehmen},
        {QStringLiteral("EingabenAnzeigen"), &Anhalteweg::EingabenAnzeigen},
        {QStringLiteral("BremsverzögerungSetzen"), &Anhalteweg::BremsverzögerungSetzen},
        {QStringLiteral("FahrzeugSetzen"), &Anhalteweg::FahrzeugSetzen},
        {QStringLiteral("LaufVorbereiten"), &Anhalteweg::LaufVorbereiten},
    };
    // A run value's let shows the new value in its input.
    static const QHash<QString, std::pair<const char*, std::unique_ptr<iEingabe> Anhalteweg::*>> felder = {
        {QStringLiteral("WertEingabeTempo1"), {"Tempo1", &Anhalteweg::EingabeTempo1}},
        {QStringLiteral("WertEingabeTempo2"), {"Tempo2", &Anhalteweg::EingabeTempo2}},
        {QStringLiteral("WertEingabeBremsverzögerung1"), {"Bremsverzögerung1", &Anhalteweg::EingabeBremsverzögerung1}},
        {QStringLiteral("WertEingabeBremsverzögerung2"), {"Bremsverzögerung2", &Anhalteweg::EingabeBremsverzögerung2}},
    };
    // A step the table reports as run ends here; otherwise the name is looked up as an input, and
    // a name in neither table does nothing more here.
    if (schrittAusTabelle(schritte, schritt))
        return;
    if (const auto f = felder.constFind(schritt); f != felder.cend())
        (this->*(f->second))->setWert(Plattform::CStr(wert(f->first)));
}

} // namespace Quindel
