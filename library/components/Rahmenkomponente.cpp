/*
 * Base class for the frame components. It makes the shared children in a fixed order, with
 * optional hooks where a subclass adds its own, and wires their events. It offers common steps:
 * the diagram file, the output lists, the vehicle data and the path. Panel clicks go first to the
 * fixed captions, then to the element show and edit captions, then to the subclass. Subclass
 * layouts call anordnenBeginnen, kopfAnordnen, ausgabezeileAnordnen, elementbereichAnordnen and
 * elementeZeigen in that order, passing the show flags from produkte along.
 */
#include "library/components/Rahmenkomponente.h"

#include "library/components/Ausgabefeld.h"

namespace Quindel {

// The component's values stand in one vector made with it and never resized.
Rahmenkomponente::Rahmenkomponente(const Komponententabelle& tabelle)
    : Komponente(tabelle),
      ausgabeGröße_(&gespeichert(QStringLiteral("AusgabeGröße"))),
      ausgabeTeil_(&gespeichert(QStringLiteral("AusgabeTeil")))
{
}

void Rahmenkomponente::kinderMachen(Kinderbausatz& b, const EigeneKinder& eigene)
{
    // Hooks left empty are skipped.
    const auto eigen = [](const std::function<void()>& machen) {
        if (machen)
            machen();
    };
    Simulation = b.neueSimulation(QStringLiteral("Simulation"));
    Modell = b.neuesModell(QStringLiteral("Modell"));
    Diagramm = b.neuesDiagramm(QStringLiteral("Diagramm"));
    eigen(eigene.nachDiagramm);
    Panel = b.neuesPanel(QStringLiteral("Panel"));
    Logo = b.neuesLogo(QStringLiteral("Logo"));
    Ausgabe = b.neueAusgabe(QStringLiteral("Ausgabe"));
    Größenwahl = b.neueGrößenwahl(QStringLiteral("Größenwahl"));
    eigen(eigene.nachGrößenwahl);
    Hintergrund = b.neuerHintergrund(QStringLiteral("Hintergrund"));
    Info = b.neueInformation(QStringLiteral("Info"));
    eigen(eigene.vorMomentFenster);
    MomentFenster = b.neuesMomentFenster(QStringLiteral("MomentFenster"));
    eigen(eigene.zuletzt);

    // Events are wired only after every child, the subclass's included, exists.
    infoVerbinden(*Logo, *Info);
    Simulation->DiagrammrelevanteÄnderung.verbinden(
        [this](short& anzahl, short& aktOb) { DiagrammrelevanteÄnderung(anzahl, aktOb); });
    Simulation->DiagrammEinzelwert.verbinden(
        [this](short& o, short& g, double& x, double& y, double& z) { Diagramm->GebundenEinzelwert(o, g, x, y, z); });
    Simulation->DiagrammWertübernahme.verbinden([this] { Diagramm->GebundenEinlesen(); });
    Diagramm->Rekonstruktion.verbinden([this] { Simulation->TimerStop(); });
    Größenwahl->Änderung.verbinden([this](const QString&) { GrößenwahlÄnderung(); });
    Panel->Klick.verbinden([this](const QString& b) { PanelKlick(b); });
}

void Rahmenkomponente::erstellen(const QString& erforderlicheGrößen)
{
    // The adjustment is set before the model receives the quantity list.
    Ausgabe->setWertAnpassung(0);
    Modell->ListeErforderlicheGrößen(erforderlicheGrößen);
}

bool Rahmenkomponente::gemeinsamerSchritt(const QString& schritt)
{
    // Returns true for the two steps handled here; any other name goes to Komponente.
    if (schritt == QLatin1String("DiagrammDateiSetzen"))
        DiagrammDateiSetzen();
    else if (schritt == QStringLiteral("AusgabeListenFüllen"))
        AusgabeListenFüllen();
    else
        return Komponente::gemeinsamerSchritt(schritt);
    return true;
}

void Rahmenkomponente::DiagrammDateiSetzen() { Diagramm->setKonfigDatei(text("DiagrammDatei")); }

void Rahmenkomponente::VektorDateiSetzen() { Simulation->setVektorDatei(text("VektorDatei")); }

// modellDatei names the property holding the model file, such as "ModellDatei". Object 1 takes the
// type as both its object and drawing name. folgen adds BezugNachführen before the reference
// refresh. The model then reads the data set for that type.
void Rahmenkomponente::fahrzeugSetzen(iFahrzeugWahl& wahl, const char* modellDatei, bool folgen)
{
    const QString typ = text("FahrzeugTyp");
    const QString daten = text("DatenDatei");
    Simulation->setObjektObjektName(1, typ);
    Simulation->setObjektZeichnungsName(1, typ);
    Simulation->setDatenDatei(daten);
    Simulation->ObjekteAktualisieren();
    if (folgen)
        Simulation->BezugNachführen();
    Simulation->BezugAktualisieren();
    wahl.setDatenDatei(daten);
    wahl.setModellDatei(text(modellDatei));
    Modell->TabellenKapitelZuweisen(typ);
    Modell->DatensatzEinlesen(daten, typ);
}

void Rahmenkomponente::AusgabeListenFüllen()
{
    // The size chooser is filled for object 1, with the stored output selection.
    Ausgabefeld::ListenFüllen(*Simulation, *Größenwahl, 1, text("AusgabeGröße"), text("AusgabeTeil"));
    AusgabeAktualisieren();
    neuZeichnen();
}

void Rahmenkomponente::AusgabeAktualisieren()
{
    Ausgabefeld::Aktualisieren(*Simulation, *Ausgabe, text("AusgabeGröße"), text("AusgabeTeil"));
}

void Rahmenkomponente::AusgabeWertSetzen()
{
    // Runs every time step. It reads both selections through the pointers taken in the
    // constructor, not by name lookup.
    Ausgabefeld::WertSetzen(*Simulation, *Ausgabe, ausgabeGröße_->toString(), ausgabeTeil_->toString());
}

void Rahmenkomponente::DiagrammrelevanteÄnderung(short AnzahlObjekte, short AktOb)
{
    // A change reporting zero objects leaves the diagram and output alone.
    if (AnzahlObjekte == 0)
        return;
    diagrammBinden(AktOb);
}

void Rahmenkomponente::diagrammBinden(short AktOb)
{
    Diagramm->GrößenDefinieren(*Simulation);
    Diagramm->setModus(1);
    Ausgabefeld::ListenFüllen(*Simulation, *Größenwahl, AktOb);
    AusgabeAktualisieren();
}

void Rahmenkomponente::GrößenwahlÄnderung()
{
    // Both parts are stored before the output is refreshed from them.
    speichern(QStringLiteral("AusgabeGröße"), Größenwahl->WertGröße());
    speichern(QStringLiteral("AusgabeTeil"), Größenwahl->WertTeil());
    AusgabeAktualisieren();
}

void Rahmenkomponente::InfoAnzeigen()
{
    InfoZeigen(*Info);
}

void Rahmenkomponente::PanelKlick(const QString& b)
{
    // Fixed captions come first, then element captions. Only a caption neither recognises reaches
    // the subclass's befehl.
    if (b == QLatin1String("Start / Stop"))
        Simulation->TimerStartStop();
    else if (b == QStringLiteral("Zurücksetzen"))
        zurücksetzen();
    else if (!elementBefehl(b))
        befehl(b);
}

void Rahmenkomponente::schalterListeSetzen(const QString& L, const QString& E)
{
    const QString liste = L + E;
    // Drops the last character, the trailing ';'. For example, "Start / Stop;Zurücksetzen;"
    // becomes "Start / Stop;Zurücksetzen".
    Panel->setSchalterListe(liste.left(liste.size() - 1));
}

void Rahmenkomponente::schalterListeMitElementen(QString L)
{
    QString E;
    elementEinträge({QStringLiteral("Simulation"), QStringLiteral("Diagramm"), QStringLiteral("Modell"),
                     QStringLiteral("Ausgabe")},
                    L, E);
    schalterListeSetzen(L, E);
}

QString Rahmenkomponente::pfadSetzen()
{
    const QString pfad = text("Pfad");
    Diagramm->setPfad(pfad);
    Simulation->setPfad(pfad);
    Modell->setPfad(pfad);
    return pfad;
}

bool Rahmenkomponente::elementBefehl(const QString& b)
{
    // The caption's word names the element, its verb the member.
    static const struct {
        const char* wort;
        const char* glied;
        int wert;
    } schalter[] = {{" einblenden", "AnzeigenReal", 1}, {" ausblenden", "AnzeigenReal", 0},
                    {" bearbeiten", "ÄnderungReal", 1}, {" fixieren", "ÄnderungReal", 0}};
    // The four elements and four verbs give 16 captions. For example, "Diagramm ausblenden" stores
    // 0 in DiagrammAnzeigenReal and lays the component out again.
    for (const char* W : {"Simulation", "Diagramm", "Modell", "Ausgabe"})
        for (const auto& s : schalter)
            if (b == QString::fromUtf8(W) + QString::fromUtf8(s.wort)) {
                speichern(QString::fromUtf8(W) + QString::fromUtf8(s.glied), s.wert);
                Anordnen();
                return true;
            }
    return false;
}

QVariant Rahmenkomponente::methode(const QString& name, const QVariantList& argumente)
{
    // Methods a child can answer win over the base's.
    if (const auto r = KinderMethode(name, *Info, *Modell, *Simulation))
        return *r;
    return Komponente::methode(name, argumente);
}

Rahmenkomponente::Produkte Rahmenkomponente::produkte() const
{
    Produkte p{};
    p.S = gezeigt("Simulation");
    p.D = gezeigt("Diagramm");
    p.M = gezeigt("Modell");
    p.A = gezeigt("Ausgabe");
    // G is computed from the product of the bar flag, the edit flag and A, so a zero in any of
    // them yields gezeigt(0).
    p.G = gezeigt(zahl("AusgabeLeiste") * zahl("AusgabeÄnderungReal") * p.A);
    return p;
}

void Rahmenkomponente::anordnenBeginnen(std::initializer_list<iKind*> weitere)
{
    // The elements are hidden before the layout moves them; elementeZeigen shows them again at the
    // end.
    MomentZeigen(*MomentFenster);
    for (iKind* k : std::initializer_list<iKind*>{Simulation.get(), Diagramm.get(), Modell.get(), Panel.get()})
        still([&] { k->setVisible(false); });
    for (iKind* k : weitere)
        still([&] { k->setVisible(false); });
}

Rahmenkomponente::Produkte Rahmenkomponente::kopfAnordnen()
{
    const Produkte p = produkte();
    leistenSetzen();
    // The panel list is rebuilt on every layout, so captions follow the current state.
    still([&] { SchalterListeAufbauen(); });
    hintergrundAnordnen(*Hintergrund);
    logoAnordnen(*Logo);
    return p;
}

void Rahmenkomponente::leistenSetzen()
{
    // Each bar value is the product of its own flag and the element's edit flag.
    const auto bar = [this](const char* a, const char* b) { return static_cast<short>(zahl(a) * zahl(b)); };
    still([&] { Simulation->setBenutzerleiste(bar("SimulationLeiste", "SimulationÄnderungReal")); });
    still([&] { Simulation->setAuswahlLeiste(bar("SimulationAuswahl", "SimulationÄnderungReal")); });
    simulationsleistenGesetzt();
    still([&] { Diagramm->setBenutzerleiste(bar("DiagrammLeiste", "DiagrammÄnderungReal")); });
    still([&] { Diagramm->setAuswahlLeiste(bar("DiagrammAuswahl", "DiagrammÄnderungReal")); });
    still([&] { Modell->setBenutzerleiste(bar("ModellLeiste", "ModellÄnderungReal")); });
}

void Rahmenkomponente::ausgabezeileAnordnen(const Produkte& p, double L, double B, double oben)
{
    const auto f = [](double v) { return static_cast<float>(v); };
    iAusgabe* a = Ausgabe.get();
    iGrößenwahl* g = Größenwahl.get();
    // Nothing is placed while the output is hidden.
    if (p.A != 1)
        return;
    still([&] { a->setTop(f(oben)); });
    // With B = 9000 and L = 1680, the size chooser gets width 5970 and the output gets width 2970
    // at left 7710.
    if (p.G == 1) {
        still([&] { g->setTop(f(oben)); });
        still([&] { g->setLeft(f(L)); });
        still([&] { g->setWidth(f(B / 3 * 2 - 30)); });
        still([&] { a->setWidth(f(B / 3 - 30)); });
        still([&] { a->setLeft(f(B / 3 * 2 + L + 30)); });
    } else {
        still([&] { a->setLeft(f(L)); });
        still([&] { a->setWidth(f(B)); });
    }
}

void Rahmenkomponente::elementbereichAnordnen(const Produkte& p, double L, double B, double T, double H)
{
    const auto f = [](double v) { return static_cast<float>(v); };
    iSimulation* s = Simulation.get();
    iDiagramm* d = Diagramm.get();
    iModell* m = Modell.get();
    // The view takes the upper half when the diagram is shown and the left two thirds when the
    // model is shown. For H = 6000 both heights are 2970, and the diagram starts at T + 3030.
    if (p.S == 1) {
        still([&] { s->setTop(f(T)); });
        still([&] { s->setLeft(f(L)); });
        still([&] { s->setHeight(f(p.D != 0 ? H / 2 - 30 : H)); });
        still([&] { s->setWidth(f(p.M != 0 ? B / 3 * 2 - 30 : B)); });
        still([&] { s->BezugAktualisieren(); });
    }
    if (p.D == 1) {
        still([&] { d->setLeft(f(L)); });
        if (p.S != 0) {
            still([&] { d->setHeight(f(H / 2 - 30)); });
            still([&] { d->setTop(f(H / 2 + T + 30)); });
        } else {
            still([&] { d->setHeight(f(H)); });
            still([&] { d->setTop(f(T)); });
        }
        still([&] { d->setWidth(f(p.M != 0 ? B / 3 * 2 - 30 : B)); });
    }
    if (p.M == 1) {
        still([&] { m->setHeight(f(H)); });
        still([&] { m->setTop(f(T)); });
        // The model takes the right third beside either element, or the full width alone.
        if (p.D + p.S != 0) {
            still([&] { m->setWidth(f(B / 3 - 30)); });
            still([&] { m->setLeft(f(B / 3 * 2 + L + 30)); });
        } else {
            still([&] { m->setWidth(f(B)); });
            still([&] { m->setLeft(f(L)); });
        }
    }
}

void Rahmenkomponente::elementeZeigen(const Produkte& p, std::initializer_list<std::pair<iKind*, bool>> weitere)
{
    still([&] { Simulation->setVisible(p.S != 0); });
    still([&] { Diagramm->setVisible(p.D != 0); });
    still([&] { Modell->setVisible(p.M != 0); });
    still([&] { Ausgabe->setVisible(p.A != 0); });
    still([&] { Größenwahl->setVisible(p.G != 0); });
    for (const auto& [kind, zeigen] : weitere)
        still([&] { kind->setVisible(zeigen); });
    // The panel is always shown, after all other elements.
    still([&] { Panel->setVisible(true); });
}

} // namespace Quindel
