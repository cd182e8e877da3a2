/*
 * Builds the point-mass component, whose scene holds objects numbered from 1 and edited through an
 * object bar. Several view settings are table properties that read and write the view directly
 * instead of a stored value. The object bar is wired to the view and model only in
 * ObjektleisteVerbinden, which Startprozedur runs after the model is loaded. Every time step
 * writes each object's Kollision value from its coupling. A reset suspends collision handling
 * while the scene refreshes and restores it even on an exception.
 */
#include "library/components/Punktmassen.h"

#include "library/components/Tabellenbau.h"

namespace Quindel {

namespace {

using namespace Tabellenbau;

// Casts the component passed to a table handler back to Punktmassen to reach its Simulation.
Punktmassen& P(Komponente& k) { return static_cast<Punktmassen&>(k); }

// A setting of the view that a host may place: not kept in the bag, not signalled.
Eigenschaft ansicht(const char* name, double (iSimulation::*lesen)() const, void (iSimulation::*schreiben)(double))
{
    // The lambdas capture the member-function pointers by value, so this one helper serves the
    // three camera coordinates and the scale.
    Eigenschaft e = gehalten(
        eigen(name, Typ::R8, 0.0, {}), "Simulation",
        [lesen](Komponente& k) { return QVariant((P(k).Simulation.get()->*lesen)()); },
        [schreiben](Komponente& k, const QVariant& w) { (P(k).Simulation.get()->*schreiben)(w.toDouble()); });
    e.persistiert = false;
    e.gemeldet = false;
    return e;
}

Komponententabelle bauen()
{
    const QString M = QStringLiteral("ModellLaden");
    Komponententabelle t;
    // Unlike Kurvenfahrt, the class name is set directly and the method list is spelled out here.
    t.klasse = QStringLiteral("Punktmassen");
    auto& z = t.eigenschaften;
    z.push_back(eigen("ObjektLeisteAnzeigen", Typ::I2, 1,
                      {QStringLiteral("Anordnen"), QStringLiteral("ObjektleisteVerbinden")}));
    // The object bar's "Speichern" writes the object file under this name: a bare name only.
    z.push_back(datei("ObjektDatei", "Punktmassen.obj", {QStringLiteral("ObjektDateiSetzen")}));
    z.push_back(datei("VektorDatei", "Punktmassen.vkt", {QStringLiteral("VektorDateiSetzen")}));
    z.push_back(ansicht("KamerapositionX", &iSimulation::KamerapositionX, &iSimulation::setKamerapositionX));
    z.push_back(ansicht("KamerapositionY", &iSimulation::KamerapositionY, &iSimulation::setKamerapositionY));
    z.push_back(ansicht("KamerapositionZ", &iSimulation::KamerapositionZ, &iSimulation::setKamerapositionZ));
    z.push_back(ansicht("MaßstabEinsZu", &iSimulation::MaßstabEinsZu, &iSimulation::setMaßstabEinsZu));
    rechnung<Punktmassen>(z);
    z.push_back(datei("SzenarioDatei", "Punktmassen.szn", {QStringLiteral("SzenarioLaden")}));
    // Reading or writing this property goes straight to the view's drawing file, through the same
    // gehalten mechanism as the view settings.
    z.push_back(gehalten(
        datei("ZeichnungsDatei", "Punktmassen.drw", {M}), "Simulation",
        [](Komponente& k) { return QVariant(P(k).Simulation->ZeichnungsDatei()); },
        [](Komponente& k, const QVariant& w) { P(k).Simulation->setZeichnungsDatei(w.toString()); }));
    // Reaches the view with the next reset or start.
    z.push_back(datei("DatenDatei", "Punktmassen.dat", {}));
    elementZeilen(z, "Punktmassen.ddr", {7, 7, 1});
    z.push_back(datei("ModellDatei", "Punktmassen.mod", {M}));
    ausgabeZeilen(z);
    Eigenschaft ordner = pfad(QStringLiteral("Punktmassen"), {M});
    // Any text but the empty one is taken, also a folder that does not exist (yet).
    ordner.annehmen = [](Komponente&, QVariant& w) { return !w.toString().isEmpty(); };
    z.push_back(ordner);
    z.push_back(eigen("FarbSchema", Typ::I2, 1, {QStringLiteral("FarbschemaSetzen")}));
    z.push_back(aussetzen({QStringLiteral("Anordnen")}));

    const QStringList elemente =
        elementSchlüssel("ModellDatei") + namen({"DatenDatei", "ZeichnungsDatei", "SzenarioDatei"});
    // ObjektDatei is read before VektorDatei, but written after it. The element entries come last
    // in both orders.
    lies(t.lesefolge, namen({"ObjektLeisteAnzeigen", "ObjektDatei", "VektorDatei"}) + rechnungLesen() + elemente);
    t.schreibfolge = namen({"ObjektLeisteAnzeigen", "VektorDatei", "ObjektDatei"}) + rechnungSchreiben() + elemente;

    t.seiten = QStringList{QStringLiteral("pAllgemein1"), QStringLiteral("pDateien1"), QStringLiteral("pSimulation1"),
                           QStringLiteral("pDiagramm1"),  QStringLiteral("pAusgabe1"), QStringLiteral("pModell1"),
                           QStringLiteral("pIteration1")};
    t.methoden = QStringList{QStringLiteral("ModellSpeichern"), QStringLiteral("ModellGeändert"),
                             QStringLiteral("AutomatischeGrößenanpassung"), QStringLiteral("InfoAnzeigen"),
                             QStringLiteral("Zurücksetzen"), QStringLiteral("AufzeichnungSpeichern"),
                             QStringLiteral("AufzeichnungÖffnen")};
    return t;
}

} // namespace

const Komponententabelle& Punktmassen::Tabelle()
{
    static const Komponententabelle tabelle = bauen();
    return tabelle;
}

Punktmassen::Punktmassen(Kinderbausatz& b) : Rahmenkomponente(Tabelle())
{
    // The object bar is the only hook used, so it is made just before MomentFenster.
    kinderMachen(b, {.vorMomentFenster = [&] { Objektleiste = b.neueObjektleiste(QStringLiteral("Objektleiste")); }});
    Simulation->Zeitschritt.verbinden([this](double&) { Zeitschritt(); });
    Modell->ModellÄnderung.verbinden([this] { ModellÄnderung(); });
}

QString Punktmassen::ListeErforderlicheGrößen()
{
    return QStringList{QStringLiteral("Zustand|Position|s|m|1|Vektor|1|1|2|2|0"),
                       QStringLiteral("Zustand|Zeit|t|s|1|Skalar|2|1|0"),
                       QStringLiteral("Parameter|Ausdehnung|V|m|1|Vektor|1|2|0,4|0,4|0,4")}
        .join(u';');
}

void Punktmassen::Initialize()
{
    erstellen(ListeErforderlicheGrößen());
    // Each Initialize shows the object bar again, whatever a command set before.
    ObjektleisteSichtbar_ = 1;
}

void Punktmassen::Startprozedur()
{
    Logo->Anpassung();
    // ModellLaden runs before ObjektleisteVerbinden, so the bar's first ListenBestücken happens
    // before it knows the view or the model. Colours are set before the first layout.
    ModellLaden();
    SzenarioLaden();
    DatenDateiSetzen();
    FarbschemaSetzen();
    Anordnen();
    ObjektleisteVerbinden();
    ObjektDateiSetzen();
    DiagrammDateiSetzen();
    AusgabeListenFüllen();
    VektorDateiSetzen();
    StartprozedurMelden();
}

void Punktmassen::ModellLaden()
{
    // The returned path is not used here. Unlike Kurvenfahrt, no main model name is taken from
    // object 1.
    pfadSetzen();
    Modell->setModellDatei(text("ModellDatei"));
    // The main model follows the object the bar shows.
    Modell->ModellEinlesen();
    Simulation->setModellDatei(text("ModellDatei"));
    Simulation->ObjekteAktualisieren();
    Simulation->ModellAktualisieren();
    Simulation->BezugAktualisieren();
    // Does nothing at the start, before the bar is connected to the view.
    Objektleiste->ListenBestücken();
}

void Punktmassen::SzenarioLaden()
{
    // Scale, background and camera stay as the view has them.
    Simulation->setSzenarioDatei(text("SzenarioDatei"));
    Simulation->LadeSzenario();
    Simulation->Animationsschritt();
}

void Punktmassen::DatenDateiSetzen()
{
    // The view's objects and reference are refreshed after each new data file.
    Simulation->setDatenDatei(text("DatenDatei"));
    Simulation->ObjekteAktualisieren();
    Simulation->BezugAktualisieren();
}

void Punktmassen::FarbschemaSetzen()
{
    farbschemaSetzen(
        *Hintergrund, *Modell, *Diagramm, *Simulation, *Panel, *Logo, *Größenwahl, *Ausgabe, *Objektleiste);
}

void Punktmassen::ObjektleisteVerbinden()
{
    Objektleiste->setSimulation(*Simulation);
    Objektleiste->setModell(*Modell);
    Objektleiste->ListenBestücken();
}

void Punktmassen::ObjektDateiSetzen()
{
    Simulation->setObjektDatei(text("ObjektDatei"));
    Objektleiste->FelderBestücken();
}

void Punktmassen::anordnen()
{
    const double SH = ScaleHeight();
    const auto f = [](double v) { return static_cast<float>(v); };
    anordnenBeginnen({Objektleiste.get()});
    const Produkte p = kopfAnordnen();
    // The bar counts as shown only when the property and the panel toggle are both nonzero. For
    // example, ObjektLeisteAnzeigen = 1 with the bar hidden gives a product of 0.
    const int O = gezeigt(zahl("ObjektLeisteAnzeigen") * ObjektleisteSichtbar_);
    // Without a steering element the panel reaches down to the bottom margin.
    panelAnordnen(*Logo, *Panel);

    double L = 0;
    still([&] { L = double(Logo->Width()) + 180; });
    const double B = ScaleWidth() - L - 120;
    // The object bar has a row of its own at the top, over the whole width.
    if (O == 1) {
        still([&] { Objektleiste->setTop(120); });
        still([&] { Objektleiste->setLeft(f(L)); });
        still([&] { Objektleiste->setWidth(f(B)); });
    }
    double leiste = 0;
    // With a bar height of 400, leiste = 460 and the output row starts at 580. With the bar hidden
    // it starts at 120.
    still([&] { leiste = (double(Objektleiste->Height()) + 60) * O; });
    ausgabezeileAnordnen(p, L, B, leiste + 120);
    double T = leiste + 120;
    still([&] { T = leiste + (double(Ausgabe->Height()) + 60) * p.A + 120; });
    elementbereichAnordnen(p, L, B, T, SH - T - 120);
    elementeZeigen(p, {{Objektleiste.get(), O != 0}});
    anordnenBeenden();
}

void Punktmassen::SchalterListeAufbauen()
{
    // The toggle caption names the action opposite to the current visibility, and appears only
    // while ObjektLeisteAnzeigen is 1.
    QString L = QStringLiteral("Start / Stop;Zurücksetzen;");
    if (zahl("ObjektLeisteAnzeigen") == 1)
        L += ObjektleisteSichtbar_ == 1 ? QStringLiteral("Objektleiste ausblenden;") : QStringLiteral("Objektleiste einblenden;");
    schalterListeMitElementen(L);
}

void Punktmassen::befehl(const QString& b)
{
    if (b == QLatin1String("Objektleiste einblenden") || b == QLatin1String("Objektleiste ausblenden")) {
        // Anordnen reaches SchalterListeAufbauen through kopfAnordnen, so the caption flips with
        // the new state.
        ObjektleisteSichtbar_ = b == QLatin1String("Objektleiste einblenden") ? 1 : 0;
        Anordnen();
    }
}

void Punktmassen::Zurücksetzen()
{
    // The current data file is applied before the collisions are cleared.
    DatenDateiSetzen();
    // No collision is handled while the scene is refreshed; afterwards they are handled again,
    // also when the refresh ends with an error.
    Simulation->setKollisionAussetzen(true);
    try {
        Simulation->KollisionenLöschen();
        Simulation->ModellAktualisieren();
        Simulation->ObjekteAktualisieren();
    } catch (...) {
        // The flag is restored before the exception is passed on unchanged.
        still([&] { Simulation->setKollisionAussetzen(false); });
        throw;
    }
    Simulation->setKollisionAussetzen(false);
    Simulation->TimerStop();
    Simulation->Animationsschritt();
    Diagramm->Erstellen();
}

void Punktmassen::KollisionsGrößenSetzen()
{
    const QString kollision = QStringLiteral("Kollision");
    // Objects are numbered from 1 to AnzahlObjekte, so for 3 objects the loop runs i = 1, 2, 3.
    // With no objects nothing is written. Any nonzero coupling writes 1.0.
    const int n = static_cast<int>(Simulation->AnzahlObjekte());
    for (int i = 1; i <= n; ++i)
        Simulation->setObjektX(static_cast<short>(i), kollision, Simulation->Kopplung(i) == 0 ? 0.0 : 1.0);
}

void Punktmassen::Zeitschritt()
{
    AusgabeWertSetzen();
    KollisionsGrößenSetzen();
}

void Punktmassen::ModellÄnderung()
{
    // The bar's lists and fields are refilled before the reset, so they match the changed model.
    Objektleiste->ListenBestücken();
    Objektleiste->FelderBestücken();
    Zurücksetzen();
}

void Punktmassen::schrittAusführen(const QString& schritt)
{
    using Schritt = void (Punktmassen::*)();
    // Built once. Its keys are the step names used in the property table.
    static const QHash<QString, Schritt> schritte = {
        {QStringLiteral("SzenarioLaden"), &Punktmassen::SzenarioLaden},
        {QStringLiteral("DatenDateiSetzen"), &Punktmassen::DatenDateiSetzen},
        {QStringLiteral("ObjektleisteVerbinden"), &Punktmassen::ObjektleisteVerbinden},
        {QStringLiteral("Zurücksetzen"), &Punktmassen::Zurücksetzen},
    };
    schrittAusTabelle(schritte, schritt);
}

} // namespace Quindel
