/*
 * Builds the cornering component on top of the frame. Its property table is built once on first
 * use and shared by every instance. The constructor adds a steering element and a vehicle chooser
 * to the frame's children and wires their events. Startprozedur runs the setup steps in a fixed
 * order, and later property changes or panel commands rerun single steps by name through
 * schrittAusführen. On each simulation time step the steering position is written into the model's
 * Lenkung, Gas and Bremse, and the friction circle is coloured by whether it is touched.
 */
#include "library/components/Kurvenfahrt.h"

#include "library/components/Tabellenbau.h"
#include "platform/Texte.h"

namespace Quindel {

namespace {

using namespace Tabellenbau;

// Each entry pairs a property with the names of the steps to run when it changes; A, F and M are
// short for the steps several entries share.
Komponententabelle bauen()
{
    const QString A = QStringLiteral("Anordnen");
    const QString F = QStringLiteral("FahrzeugSetzen");
    const QString M = QStringLiteral("ModellLaden");
    Komponententabelle t = anfangen(QStringLiteral("Kurvenfahrt"));
    auto& z = t.eigenschaften;
    z.push_back(eigen("SteuerungsVariante", Typ::I2, 1, {QStringLiteral("SteuerungSetzen")}));
    rechnung<Kurvenfahrt>(z);
    z.push_back(datei("SzenarioDatei", "Kurvenfahrt.szn", {QStringLiteral("SzenarioLaden")}));
    z.push_back(eigen("KammKreisAnzeigen", Typ::I2, 1, {QStringLiteral("SzenarioLaden")}));
    z.push_back(eigen("KammKreisAnzeigenReal", Typ::I2, 1, {QStringLiteral("SzenarioLaden")}));
    z.push_back(zeichnungsDatei<Kurvenfahrt>("Kurvenfahrt.drw", {F, M}));
    z.push_back(datei("DatenDatei", "Kurvenfahrt.dat", {F}));
    z.push_back(eigen("FahrzeugWahl", Typ::I2, 1, {F, A}));
    // FahrzeugTyp reruns three steps when changed. Its annehmen rewrites the incoming value in
    // place with Plattform::ohneRandBlanks and returns true, so no text is refused.
    Eigenschaft typ = eigen("FahrzeugTyp", Typ::Str, QStringLiteral("Sportwagen"),
                            {F, QStringLiteral("SimulationZurücksetzen"), QStringLiteral("FahrzeugwahlVerbergen")});
    typ.annehmen = [](Komponente&, QVariant& w) {
        w = Plattform::ohneRandBlanks(w.toString());
        return true;
    };
    z.push_back(typ);
    elementZeilen(z, "Kurvenfahrt.ddr", {7, 1, 1});
    z.push_back(datei("ModellDatei", "Kurvenfahrt.mod", {M, F}));
    ausgabeZeilen(z);
    z.push_back(pfad(QStringLiteral("Kurvenfahrt"), {M}));
    z.push_back(eigen("FarbSchema", Typ::I2, 1, {QStringLiteral("FarbschemaSetzen")}));
    z.push_back(aussetzen({A}));

    const QStringList dateien = namen({"VektorDatei", "ObjektDatei"});
    const QStringList fahrzeug = namen({"FahrzeugTyp", "FahrzeugWahl"});
    const QStringList elemente = elementSchlüssel("ModellDatei") + namen({"DatenDatei"});
    const QStringList szene =
        namen({"SzenarioDatei", "KammKreisAnzeigen", "KammKreisAnzeigenReal", "SteuerungsVariante"});
    // The vehicle type and choice are read before the model and data files, and the scene entries
    // are read last, after the drawing file.
    lies(t.lesefolge, dateien + rechnungLesen() + fahrzeug + elemente);
    // The drawing file is read twice: for the view, then for the vehicle chooser.
    zeichnungsDateiLesen<Kurvenfahrt>(t.lesefolge);
    lies(t.lesefolge, szene);
    // The write order follows the read order, but the drawing file appears once, between the
    // element entries and the scene entries.
    t.schreibfolge = dateien + rechnungSchreiben() + fahrzeug + elemente + namen({"ZeichnungsDatei"}) + szene;

    t.seiten = QStringList{QStringLiteral("pAllgemein1"), QStringLiteral("pDateien1"), QStringLiteral("pSimulation1"),
                           QStringLiteral("pDiagramm1"),  QStringLiteral("pAusgabe1"), QStringLiteral("pModell1"),
                           QStringLiteral("pIteration1"), QStringLiteral("pExtra4")};
    t.methoden = methoden();
    return t;
}

} // namespace

// A function-local static, so the table is built on the first call and every instance then shares
// it.
const Komponententabelle& Kurvenfahrt::Tabelle()
{
    static const Komponententabelle tabelle = bauen();
    return tabelle;
}

// kinderMachen makes the frame's children in a fixed order. The hooks place Steuerung right after
// Diagramm and FahrzeugwahlFenster just before MomentFenster. The connections below dereference
// both pointers, so they need the hooks to have run. The hook lambdas capture the kit by reference
// and run only inside kinderMachen.
Kurvenfahrt::Kurvenfahrt(Kinderbausatz& b) : Rahmenkomponente(Tabelle())
{
    kinderMachen(b, {.nachDiagramm = [&] { Steuerung = b.neueSteuerung(QStringLiteral("Steuerung")); },
                     .vorMomentFenster = [&] {
                         FahrzeugwahlFenster = b.neueFahrzeugWahl(QStringLiteral("FahrzeugwahlFenster"));
                     }});
    // Joystick presses, mouse actions, the chooser's choice and cancel, the view's time steps and
    // model changes are each routed to one method of this component.
    Steuerung->JoystickButton.verbinden([this](int n) { JoystickButton(n); });
    Steuerung->MausAktion.verbinden([this] { Simulation->TimerStart(); });
    FahrzeugwahlFenster->Auswahl.verbinden([this](const QString& r) { Auswahl(r); });
    FahrzeugwahlFenster->Abbruch.verbinden([this](const QString&) { FahrzeugwahlFenster->setVisible(false); });
    Simulation->Zeitschritt.verbinden([this](double&) { Zeitschritt(); });
    Modell->ModellÄnderung.verbinden([this] { SimulationZurücksetzen(); });
}

// Each entry describes one quantity, with its fields separated by '|'. The entries are joined with
// ';' into the single string that Initialize hands to the model. Gas, Bremse and Lenkung are the
// parameters Zeitschritt writes, and Haftgrenze is the value it reads.
QString Kurvenfahrt::ListeErforderlicheGrößen()
{
    return QStringList{
        QStringLiteral("Zustand|Position|s|m|1|Vektor|1|1|2|2|0"),
        QStringLiteral("Zustand|Geschwindigkeit|v|km / h|3,6|Vektor|1|2|0|0|0"),
        QStringLiteral("Zustand|Zeit|t|s|1|Skalar|2|1|0"),
        QStringLiteral("Parameter|Ausdehnung|V|m|1|Vektor|2|1|0,4|0,4|0,4"),
        QStringLiteral("Parameter|Gas|G'User||1|Skalar|2|2|0"),
        QStringLiteral("Parameter|Bremse|B||1|Skalar|2|3|0"),
        QStringLiteral("Parameter|Lenkung|L||1|Skalar|2|4|0"),
        QStringLiteral("Parameter|Straßenhaftung|h'Straße||1|Skalar|2|5|0,8"),
        QStringLiteral("Zwischengröße|Ausrichtung|w||1|Vektor|1|3"),
        QStringLiteral("Zwischengröße|Parallelbeschleunigung|a'p|m / s ^ 2|1|Vektor|1|4"),
        QStringLiteral("Zwischengröße|Querbeschleunigung|a'q|m / s ^ 2|1|Vektor|1|5"),
        QStringLiteral("Verzweigung|Haftgrenze|a'Haft|m / s ^ 2|1|Skalar|1|6"),
    }.join(u';');
}

// erstellen sets the output's value adjustment to 0 before passing the quantity list to the model.
void Kurvenfahrt::Initialize()
{
    erstellen(ListeErforderlicheGrößen());
    // AutomatischAnpassen starts True and AktualisierungAussetzen False with the instance.
}

void Kurvenfahrt::Startprozedur()
{
    Logo->Anpassung();
    ModellLaden();
    FarbschemaSetzen();
    Anordnen();
    SzenarioLaden();
    ObjektDateiSetzen();
    // The model name was taken from the view's object 1 before the object file created it: a
    // new instance would keep an empty model element.
    const QString haupt = Simulation->ObjektModellName(1);
    // The name is written only when it differs from the model's current main model name.
    if (haupt != Modell->HauptModellName())
        Modell->setHauptModellName(haupt);
    DiagrammDateiSetzen();
    AusgabeListenFüllen();
    FahrzeugSetzen();
    VektorDateiSetzen();
    SteuerungSetzen();
    StartprozedurMelden();
}

// pfadSetzen hands the Pfad property to the diagram, view and model, and returns it for the
// chooser. The model file goes to the model before it is read, then to the view, whose objects,
// model and reference are refreshed in that order.
void Kurvenfahrt::ModellLaden()
{
    FahrzeugwahlFenster->setPfad(pfadSetzen());
    Modell->setModellDatei(text("ModellDatei"));
    Modell->setHauptModellName(Simulation->ObjektModellName(1));
    Modell->ModellEinlesen();
    Simulation->setModellDatei(text("ModellDatei"));
    Simulation->ObjekteAktualisieren();
    Simulation->ModellAktualisieren();
    Simulation->BezugAktualisieren();
}

void Kurvenfahrt::FarbschemaSetzen()
{
    farbschemaSetzen(*Hintergrund, *Modell, *Diagramm, *Simulation, *Steuerung, *Panel, *Logo, *FahrzeugwahlFenster,
        *Größenwahl, *Ausgabe);
}

// The scale is set to 200 on every load, so a zoom made with joystick buttons 2 or 8 is undone.
// The reference object is set and one animation step draws the scene.
void Kurvenfahrt::SzenarioLaden()
{
    Simulation->setMaßstabEinsZu(200);
    Simulation->setFarbeHintergrund(QStringLiteral("Hellgrün"));
    Simulation->setSzenarioDatei(text("SzenarioDatei"));
    Simulation->LadeSzenario();
    Simulation->BezugObjekt();
    Simulation->Animationsschritt();
}

void Kurvenfahrt::ObjektDateiSetzen() { Simulation->setObjektDatei(text("ObjektDatei")); }

// Passes false, so the view's reference is refreshed without BezugNachführen.
void Kurvenfahrt::FahrzeugSetzen() { fahrzeugSetzen(*FahrzeugwahlFenster, "ModellDatei", false); }

void Kurvenfahrt::SteuerungSetzen()
{
    Steuerung->setVariante(zahl("SteuerungsVariante"));
    Steuerung->NullStellungSetzen();
}

// The steering element is a square as wide as the logo, 120 from the left and the bottom edge. L
// starts 180 right of the logo and B leaves a 120 margin on the right. For example, a scale width
// of 12000 with a logo width of 1500 gives L = 1680 and B = 10200.
void Kurvenfahrt::anordnen()
{
    const double SH = ScaleHeight();
    const auto f = [](double v) { return static_cast<float>(v); };
    anordnenBeginnen();
    const Produkte p = kopfAnordnen();
    still([&] { Steuerung->setHeight(Logo->Width()); });
    still([&] { Steuerung->setWidth(Logo->Width()); });
    still([&] { Steuerung->setLeft(120); });
    still([&] { Steuerung->setTop(f(SH - Steuerung->Height() - 120)); });
    panelAnordnen(*Logo, *Panel, Steuerung.get());

    double L = 0;
    still([&] { L = double(Logo->Width()) + 180; });
    const double B = ScaleWidth() - L - 120;
    ausgabezeileAnordnen(p, L, B, 120);
    double T = 120;
    // With the output row hidden (p.A = 0), T stays at 120. With an output height of 300 it
    // becomes 480.
    still([&] { T = (double(Ausgabe->Height()) + 60) * p.A + 120; });
    elementbereichAnordnen(p, L, B, T, SH - T - 120);
    elementeZeigen(p);
    anordnenBeenden();
}

void Kurvenfahrt::simulationsleistenGesetzt()
{
    // The friction circle is active only when both settings are nonzero; a zero in either switches
    // it off.
    still([&] { Simulation->setLinearKombiAktiv(1, zahl("KammKreisAnzeigen") * zahl("KammKreisAnzeigenReal") != 0); });
}

void Kurvenfahrt::SchalterListeAufbauen()
{
    // Every entry ends in ';', and schalterListeSetzen drops the final one. "Fahrzeug auswählen"
    // is offered only while FahrzeugWahl is 1.
    QString L = QStringLiteral("Start / Stop;Zurücksetzen;Kamm'scher Kreis;");
    if (zahl("FahrzeugWahl") == 1)
        L += QStringLiteral("Fahrzeug auswählen;");
    schalterListeMitElementen(L);
}

void Kurvenfahrt::befehl(const QString& b)
{
    if (b == QStringLiteral("Fahrzeug auswählen")) {
        FahrzeugwahlZeigen();
    } else if (b == QStringLiteral("Kamm'scher Kreis")) {
        // Any nonzero value toggles to 0 and only 0 toggles to 1. The new value is stored with
        // direkt and applied to the view at once, followed by a redraw and a switch of the view.
        // Unknown captions do nothing.
        const int neu = zahl("KammKreisAnzeigenReal") == 0 ? 1 : 0;
        direkt("KammKreisAnzeigenReal", neu);
        Simulation->setLinearKombiAktiv(1, neu == 1);
        Simulation->Zeichnen(false);
        Simulation->Umschalten();
    }
}

void Kurvenfahrt::SimulationZurücksetzen()
{
    // While the guard lives, JoystickButton returns early, because it checks ZurücksetzenLäuft.
    // Each reset zeroes the steering, refreshes the model and objects, stops the timer, and takes
    // the circle radius from the current Haftgrenze. It then runs two animation steps and rebuilds
    // the diagram.
    ZurücksetzenWache wache(*this);
    Steuerung->NullStellungSetzen();
    Simulation->ModellAktualisieren();
    Simulation->ObjekteAktualisieren();
    Simulation->TimerStop();
    Simulation->AufnahmeStarten();
    Simulation->setLinearKombiKreisRadius(1, Simulation->ObjektBetrag(1, QStringLiteral("Haftgrenze")));
    Simulation->Animationsschritt();
    Simulation->Animationsschritt();
    Diagramm->Erstellen();
}

void Kurvenfahrt::JoystickButton(int Nummer)
{
    if (ZurücksetzenLäuft())
        return;
    // Only the listed numbers act, and any other number is ignored. Buttons 2 and 8 divide or
    // multiply the scale value by 1.25; from 200 they give 160 or 250.
    switch (Nummer) {
    case 1: Simulation->TimerStart(); break;
    case 2:
    case 8:
        Simulation->setMaßstabEinsZu(Nummer == 2 ? Simulation->MaßstabEinsZu() / 1.25 : Simulation->MaßstabEinsZu() * 1.25);
        Simulation->MaßstabsAnpassung();
        Simulation->BezugAktualisieren();
        break;
    case 4: Simulation->TimerStop(); break;
    case 16: Simulation->WiedergabeStarten(); break;
    case 32: SimulationZurücksetzen(); break;
    default: break;
    }
}

// The chosen type is stored first, so that FahrzeugSetzen reads it from the property.
void Kurvenfahrt::Auswahl(const QString& Rückgabe)
{
    speichern(QStringLiteral("FahrzeugTyp"), Rückgabe);
    FahrzeugSetzen();
    SimulationZurücksetzen();
    FahrzeugwahlFenster->setVisible(false);
}

void Kurvenfahrt::FahrzeugwahlZeigen()
{
    fahrzeugwahlMittigZeigen(*FahrzeugwahlFenster, text("FahrzeugTyp"));
}

void Kurvenfahrt::Zeitschritt()
{
    // A positive PosY is gas and a negative one is braking. For example, PosY = -0.5 writes Gas 0
    // and Bremse 0.5. The circle radius follows Haftgrenze every step. It turns red when touched,
    // and the same colour goes to the circle's vector 3.
    AusgabeWertSetzen();
    const QString haft = QStringLiteral("Haftgrenze");
    Simulation->setObjektX(1, QStringLiteral("Lenkung"), Steuerung->PosX());
    Simulation->setLinearKombiKreisRadius(1, Simulation->ObjektBetrag(1, haft));
    const double y = Steuerung->PosY();
    Simulation->setObjektX(1, QStringLiteral("Gas"), y >= 0 ? y : 0.0);
    Simulation->setObjektX(1, QStringLiteral("Bremse"), y >= 0 ? 0.0 : -y);
    const QString c = Simulation->LinearKombiKreisberührung(1) ? QStringLiteral("Rot") : QStringLiteral("Grün");
    Simulation->setLinearKombiKreisFarbe(1, c);
    Simulation->setLinearKombiVektorFarbe(1, 3, c);
}

void Kurvenfahrt::FahrzeugwahlVerbergen()
{
    FahrzeugwahlFenster->setVisible(false);
}

void Kurvenfahrt::schrittAusführen(const QString& schritt)
{
    using Schritt = void (Kurvenfahrt::*)();
    // The table is built once. Its keys are the step names the property table attaches to entries.
    static const QHash<QString, Schritt> schritte = {
        {QStringLiteral("SzenarioLaden"), &Kurvenfahrt::SzenarioLaden},
        {QStringLiteral("FahrzeugSetzen"), &Kurvenfahrt::FahrzeugSetzen},
        {QStringLiteral("SteuerungSetzen"), &Kurvenfahrt::SteuerungSetzen},
        {QStringLiteral("SimulationZurücksetzen"), &Kurvenfahrt::SimulationZurücksetzen},
        {QStringLiteral("FahrzeugwahlVerbergen"), &Kurvenfahrt::FahrzeugwahlVerbergen},
    };
    schrittAusTabelle(schritte, schritt);
}

} // namespace Quindel
