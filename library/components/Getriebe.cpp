/*
 * Sets up a gearbox component: one property table built once and shared by every instance, the
 * children its kit makes, and the handlers that tie their signals to its steps. Rows name the
 * steps to run after a change, and schrittAusführen maps three of these names to members. The
 * switch list offers labels that befehl matches back to members. Startprozedur runs the setup
 * steps in a fixed order, and a vehicle choice or a model change resets the run through
 * SimulationZurücksetzen.
 */
#include "library/components/Getriebe.h"

#include "library/components/Tabellenbau.h"

namespace Quindel {

namespace {

using namespace Tabellenbau;

Komponententabelle bauen()
{
    // Short names for the step lists below; a change to DatenDatei, for example, runs
    // FahrzeugSetzen, GangListeFüllen and MotorkennlinieZeichnen in that order.
    const QString A = QStringLiteral("Anordnen");
    const QString F = QStringLiteral("FahrzeugSetzen");
    const QString M = QStringLiteral("ModellLaden");
    const QString G = QStringLiteral("GangListeFüllen");
    const QString K = QStringLiteral("MotorkennlinieZeichnen");
    Komponententabelle t = anfangen(QStringLiteral("Getriebe"));
    auto& z = t.eigenschaften;
    rechnung<Getriebe>(z);
    z.push_back(zeichnungsDatei<Getriebe>("Getriebe.drw", {F}));
    // The get tells the name the view was last handed; the bag keeps the component's copy.
    Eigenschaft daten = datei("DatenDatei", "Getriebe.dat", {F, G, K});
    daten.lesen = [](Komponente& k) { return QVariant(static_cast<Getriebe&>(k).Simulation->DatenDatei()); };
    z.push_back(daten);
    z.push_back(eigen("NameAngezeigtesModell", Typ::Str, QStringLiteral("Antrieb"), {M, F, G, K}));
    z.push_back(eigen("KurveAnzeigen", Typ::I2, 1, {A, K}));
    z.push_back(eigen("KurveAnzeigenReal", Typ::I2, 1, {A, K}));
    z.push_back(anordnend("FlussAnzeigen", 1));
    z.push_back(anordnend("FlussAnzeigenReal", 1));
    z.push_back(anordnend("FahrzeugWahl", 1));
    // The vehicle's name is kept as given, blanks included; the run is not reset.
    z.push_back(eigen("FahrzeugTyp", Typ::Str, QStringLiteral("Sportwagen"), {F, G, K}));
    elementZeilen(z, "Getriebe.ddr", {0, 1, 0});
    // Spelt so: the property and its bag key.
    z.push_back(datei("ModelDatei", "Getriebe.mod", {M}));
    ausgabeZeilen(z);
    z.push_back(pfad(QStringLiteral("Getriebe"), {M, K}));
    z.push_back(eigen("FarbSchema", Typ::I2, 1, {QStringLiteral("FarbschemaSetzen")}));
    z.push_back(aussetzen({A, K}));

    // The read order is vorn, then the calculation rows, then mitte, with the drawing file added
    // after them by zeichnungsDateiLesen; the write order has the same parts and ends with
    // ZeichnungsDatei.
    const QStringList vorn = namen({"VektorDatei", "ObjektDatei"});
    const QStringList mitte = namen({"FahrzeugTyp", "FahrzeugWahl"}) + elementSchlüssel("ModelDatei")
                              + namen({"KurveAnzeigen", "KurveAnzeigenReal", "FlussAnzeigen", "FlussAnzeigenReal",
                                       "NameAngezeigtesModell", "DatenDatei"});
    lies(t.lesefolge, vorn + rechnungLesen() + mitte);
    zeichnungsDateiLesen<Getriebe>(t.lesefolge);
    t.schreibfolge = vorn + rechnungSchreiben() + mitte + namen({"ZeichnungsDatei"});
    t.seiten = namen({"pAllgemein1", "pDateien1", "pSimulation1", "pDiagramm1", "pAusgabe1", "pModell1",
                      "pIteration1", "pExtra1"});
    t.methoden = methoden();
    return t;
}

} // namespace

const Komponententabelle& Getriebe::Tabelle()
{
    // A function-local static, so the table is built on the first call only and every later
    // Getriebe shares it.
    static const Komponententabelle tabelle = bauen();
    return tabelle;
}

Getriebe::Getriebe(Kinderbausatz& b) : Rahmenkomponente(Tabelle())
{
    // The vehicle chooser is made before the moment window, and the two levers, the gear panel,
    // the curve diagram and the flow diagram are made last; every connection below needs these
    // members to exist first.
    kinderMachen(b, {.vorMomentFenster = [&] {
                         FahrzeugwahlFenster = b.neueFahrzeugWahl(QStringLiteral("FahrzeugwahlFenster"));
                     },
                     .zuletzt = [&] {
                         Steuerung = b.neuerRegler(QStringLiteral("Steuerung"));
                         Kupplung = b.neuerRegler(QStringLiteral("Kupplung"));
                         PanelGänge = b.neuesPanel(QStringLiteral("PanelGänge"));
                         KurvenDiagramm = b.neuesDiagramm(QStringLiteral("KurvenDiagramm"));
                         Flussdiagramm = b.neuesFlussdiagramm(QStringLiteral("Flussdiagramm"));
                     }});
    FahrzeugwahlFenster->Auswahl.verbinden([this](const QString& r) { Auswahl(r); });
    FahrzeugwahlFenster->Abbruch.verbinden([this](const QString&) { FahrzeugwahlFenster->setVisible(false); });
    // The time-step value passed by reference is ignored, and each step only calls Zeitschritt.
    Simulation->Zeitschritt.verbinden([this](double&) { Zeitschritt(); });
    // A model change resets the run, so the simulation works on the new model from its starting
    // position.
    Modell->ModellÄnderung.verbinden([this] { SimulationZurücksetzen(); });
    KurvenDiagramm->MausGedrückt.verbinden([this](double, double) { MotorkennlinieZeichnen(); });
    PanelGänge->Klick.verbinden([this](const QString& b) { GangKlick(b); });
    // Working either lever starts the run.
    Steuerung->MausAktion.verbinden([this] { Simulation->TimerStart(); });
    Kupplung->MausAktion.verbinden([this] { Simulation->TimerStart(); });
}

// Each entry is a '|'-separated record that begins with its kind (Zustand, Zwischengröße or
// Parameter) and its name, and the entries are joined with ';' into the one string that Initialize
// passes to erstellen.
QString Getriebe::ListeErforderlicheGrößen()
{
    return QStringList{
        QStringLiteral("Zustand|Position|s|m|1|Vektor|1|1|2|2|0"),
        QStringLiteral("Zustand|Zeit|t|s|1|Skalar|2|1|0"),
        QStringLiteral("Zwischengröße|Ausrichtung|w||1|Vektor|1|2"),
        QStringLiteral("Zwischengröße|Motordrehzahl|n'Motor|U / min|60|Skalar|2|2"),
        QStringLiteral("Zwischengröße|Motordrehmoment|M'Motor|N * m|1|Skalar|3|2"),
        QStringLiteral("Zwischengröße|Raddrehzahl|n'Rad|U / min|60|Skalar|4|2"),
        QStringLiteral("Zwischengröße|Raddrehmoment|M'Rad|N * m|1|Skalar|5|2"),
        QStringLiteral("Parameter|Minimaldrehzahl|n'min|U / min|60|Skalar|1|3|1000"),
        QStringLiteral("Parameter|Maximaldrehzahl|n'max|U / min|60|Skalar|2|3|6000"),
        QStringLiteral("Parameter|Ausdehnung|V|m|1|Vektor|3|3|0,4|0,4|0,4"),
        QStringLiteral("Parameter|Gas|G||1|Skalar|4|3|0"),
        QStringLiteral("Parameter|Schaltstufe|N||1|Skalar|5|3|0"),
        QStringLiteral("Parameter|Kupplung|k||1|Skalar|6|3|0"),
    }.join(u';');
}

void Getriebe::Initialize()
{
    erstellen(ListeErforderlicheGrößen());
    // The characteristic's maxima start at zero for every new build.
    KennlinieMaxDrehzahl_ = 0;
    KennlinieMaxDrehmoment_ = 0;
}

void Getriebe::Startprozedur()
{
    // The steps run in this fixed order, and StartprozedurMelden comes last, after every setup
    // step.
    Logo->Anpassung();
    ModellLaden();
    FarbschemaSetzen();
    Anordnen();
    SzeneAufbauen();
    // The view gets the object file here: without it a new instance has no object 1 for the
    // vehicle, the levers and the gear buttons to drive.
    ObjektDateiSetzen();
    DiagrammDateiSetzen();
    FlussdiagrammEinrichten();
    GangListeFüllen();
    AusgabeListenFüllen();
    KurvenDiagrammEinrichten();
    FahrzeugSetzen();
    VektorDateiSetzen();
    MotorkennlinieZeichnen();
    KennlinienGrenzenSetzen();
    StartprozedurMelden();
}

void Getriebe::ModellLaden()
{
    // The chooser gets the component's folder first, and the model and the simulation then read
    // the same ModelDatei.
    FahrzeugwahlFenster->setPfad(pfadSetzen());
    Modell->setModellDatei(text("ModelDatei"));
    Modell->setHauptModellName(QStringLiteral("Fahrzeug"));
    Modell->ModellEinlesen();
    // The shown submodel is chosen only after the model file has been read in with Fahrzeug as its
    // main model.
    Modell->setAktuellesTeilModell(text("NameAngezeigtesModell"));
    Simulation->setModellDatei(text("ModelDatei"));
    Simulation->ObjekteAktualisieren();
    Simulation->ModellAktualisieren();
}

void Getriebe::FarbschemaSetzen()
{
    // Besides the standard children this passes the two levers, the gear panel, both diagrams and
    // the chooser, so all of them get the scheme.
    farbschemaSetzen(*Hintergrund, *Modell, *Diagramm, *Simulation, *Panel, *Logo, *Größenwahl, *Ausgabe, *Steuerung,
        *Kupplung, *PanelGänge, *KurvenDiagramm, *Flussdiagramm, *FahrzeugwahlFenster);
}

// The view follows scene object 1.
void Getriebe::FahrzeugSetzen() { fahrzeugSetzen(*FahrzeugwahlFenster, "ModelDatei", true); }

// The vector file is read once more.
void Getriebe::VektorDateiSetzen()
{
    Rahmenkomponente::VektorDateiSetzen();
    Simulation->VektorDateiEinlesen();
}

void Getriebe::SchalterListeAufbauen()
{
    // Entries end in ';'. For example, FahrzeugWahl 1, FlussAnzeigen 1, FlussAnzeigenReal 0 and
    // KurveAnzeigen 0 give "Start / Stop;Zurücksetzen;Fahrzeug auswählen;", then the element
    // entries, then "Fluss einblenden;". The label offers the opposite of the current state.
    QString L = QStringLiteral("Start / Stop;Zurücksetzen;");
    QString E;
    if (zahl("FahrzeugWahl") == 1)
        L += QStringLiteral("Fahrzeug auswählen;");
    elementEinträge(namen({"Simulation", "Diagramm", "Modell"}), L, E);
    if (zahl("FlussAnzeigen") == 1)
        L += zahl("FlussAnzeigenReal") == 1 ? QStringLiteral("Fluss ausblenden;") : QStringLiteral("Fluss einblenden;");
    if (zahl("KurveAnzeigen") == 1)
        L += zahl("KurveAnzeigenReal") == 1 ? QStringLiteral("Kurven ausblenden;") : QStringLiteral("Kurven einblenden;");
    elementEinträge(namen({"Ausgabe"}), L, E);
    schalterListeSetzen(L, E);
}

void Getriebe::befehl(const QString& b)
{
    // The flow and curve entries: the member without a notice, then the layout (the
    // characteristic is not drawn again).
    static const struct {
        const char16_t* beschriftung;
        const char* glied;
        int wert;
    } eigene[] = {{u"Fluss einblenden", "FlussAnzeigenReal", 1},
                  {u"Fluss ausblenden", "FlussAnzeigenReal", 0},
                  {u"Kurven einblenden", "KurveAnzeigenReal", 1},
                  {u"Kurven ausblenden", "KurveAnzeigenReal", 0}};
    // The labels are the exact strings SchalterListeAufbauen adds, and any other label except
    // "Fahrzeug auswählen" does nothing here.
    for (const auto& e : eigene)
        if (b == QStringView(e.beschriftung)) {
            speichern(QString::fromUtf8(e.glied), e.wert);
            Anordnen();
            return;
        }
    if (b == QStringLiteral("Fahrzeug auswählen"))
        FahrzeugwahlZeigen();
}

void Getriebe::SimulationZurücksetzen()
{
    // The timer is stopped before Neustart, object 1 is put back at Startposition_, and one
    // animation step shows that position before the diagram is rebuilt, gear 1 is marked and both
    // levers go to zero.
    Simulation->ModellAktualisieren();
    Simulation->TimerStop();
    Simulation->Neustart();
    Simulation->setObjektX(1, QStringLiteral("Position"), Startposition_);
    Simulation->Animationsschritt();
    Diagramm->Erstellen();
    PanelGänge->Markieren(QStringLiteral("1"));
    Steuerung->setWert(0);
    Kupplung->setWert(0);
}

void Getriebe::Auswahl(const QString& Rückgabe)
{
    // The choice is stored before the vehicle, the gear list and the characteristic are applied
    // again, and the reset then starts from the new vehicle; the chooser is hidden last.
    speichern(QStringLiteral("FahrzeugTyp"), Rückgabe);
    FahrzeugSetzen();
    GangListeFüllen();
    MotorkennlinieZeichnen();
    SimulationZurücksetzen();
    FahrzeugwahlFenster->setVisible(false);
}

void Getriebe::FahrzeugwahlZeigen()
{
    fahrzeugwahlMittigZeigen(*FahrzeugwahlFenster, text("FahrzeugTyp"), true);
}

// Also with no objects: the diagram binds to the view and the chooser gets empty lists.
void Getriebe::DiagrammrelevanteÄnderung(short, short AktOb) { diagrammBinden(AktOb); }

void Getriebe::schrittAusführen(const QString& schritt)
{
    using Schritt = void (Getriebe::*)();
    // Built once, and it holds only the three steps Getriebe defines itself; the lookup and the
    // call happen in schrittAusTabelle.
    static const QHash<QString, Schritt> schritte = {
        {QStringLiteral("FahrzeugSetzen"), &Getriebe::FahrzeugSetzen},
        {QStringLiteral("GangListeFüllen"), &Getriebe::GangListeFüllen},
        {QStringLiteral("MotorkennlinieZeichnen"), &Getriebe::MotorkennlinieZeichnen},
    };
    schrittAusTabelle(schritte, schritt);
}

} // namespace Quindel
