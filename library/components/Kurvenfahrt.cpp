#include "library/components/Kurvenfahrt.h"

#include "library/components/Verweigerung.h"
#include "library/engine/mBerechnung.h"
#include "platform/Texte.h"

#include <QFileInfo>

namespace Quindel {

namespace {

Kurvenfahrt& K(Komponente& k) { return static_cast<Kurvenfahrt&>(k); }

Eigenschaft eigen(const char* name, Typ typ, QVariant standard, QStringList schritte)
{
    Eigenschaft e;
    e.name = QString::fromUtf8(name);
    e.typ = typ;
    e.standard = std::move(standard);
    e.schritte = std::move(schritte);
    return e;
}

Eigenschaft datei(const char* name, const char* standard, QStringList schritte)
{
    Eigenschaft e = eigen(name, Typ::Str, QString::fromUtf8(standard), std::move(schritte));
    e.dateiname = true;
    return e;
}

Eigenschaft anordnend(const char* name, int standard)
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

short kurz(const QVariant& w) { return static_cast<short>(w.toInt()); }

Komponententabelle bauen()
{
    const QString A = QStringLiteral("Anordnen");
    const QString F = QStringLiteral("FahrzeugSetzen");
    const QString M = QStringLiteral("ModellLaden");
    Komponententabelle t;
    t.klasse = QStringLiteral("Kurvenfahrt");
    auto& z = t.eigenschaften;
    z.push_back(datei("VektorDatei", "Kurvenfahrt.vkt", {QStringLiteral("VektorDateiSetzen")}));
    z.push_back(datei("ObjektDatei", "Kurvenfahrt.obj", {QStringLiteral("ObjektDateiSetzen")}));
    z.push_back(eigen("SteuerungsVariante", Typ::I2, 1, {QStringLiteral("SteuerungSetzen")}));
    Eigenschaft erf = gehalten(
        eigen("ErforderlicheAutomatisch", Typ::I2, 1, {}), "Modell",
        [](Komponente& k) { return QVariant(static_cast<int>(K(k).Modell->ErforderlicheAutomatisch())); },
        [](Komponente& k, const QVariant& w) { K(k).Modell->setErforderlicheAutomatisch(kurz(w)); });
    erf.gemeldet = false;
    z.push_back(erf);
    Eigenschaft zuo = gehalten(
        eigen("ZuordnungenAutomatisch", Typ::I2, 1, {}), "Modell",
        [](Komponente& k) { return QVariant(static_cast<int>(K(k).Modell->ZuordnungenAutomatisch())); },
        [](Komponente& k, const QVariant& w) { K(k).Modell->setZuordnungenAutomatisch(kurz(w)); });
    zuo.gemeldet = false;
    z.push_back(zuo);
    z.push_back(gehalten(
        eigen("IterationsIntervall", Typ::R8, 0.01, {}), "Simulation",
        [](Komponente& k) { return QVariant(K(k).Simulation->IterationsIntervall()); },
        [](Komponente& k, const QVariant& w) { K(k).Simulation->setIterationsIntervall(w.toDouble()); }));
    z.push_back(gehalten(
        eigen("IterationsModus", Typ::I2, 0, {}), "Simulation",
        [](Komponente& k) { return QVariant(static_cast<int>(K(k).Simulation->IterationsModus())); },
        [](Komponente& k, const QVariant& w) { K(k).Simulation->setIterationsModus(kurz(w)); }));
    z.push_back(gehalten(
        eigen("IterationsVerfahren", Typ::I2, 1, {}), "Simulation",
        [](Komponente& k) { return QVariant(static_cast<int>(K(k).Simulation->IterationsVerfahren())); },
        [](Komponente& k, const QVariant& w) { K(k).Simulation->setIterationsVerfahren(kurz(w)); }));
    z.push_back(datei("SzenarioDatei", "Kurvenfahrt.szn", {QStringLiteral("SzenarioLaden")}));
    z.push_back(eigen("KammKreisAnzeigen", Typ::I2, 1, {QStringLiteral("SzenarioLaden")}));
    z.push_back(eigen("KammKreisAnzeigenReal", Typ::I2, 1, {QStringLiteral("SzenarioLaden")}));
    Eigenschaft zeichnung = gehalten(
        datei("ZeichnungsDatei", "Kurvenfahrt.drw", {F, M}), "Simulation",
        [](Komponente& k) { return QVariant(K(k).Simulation->ZeichnungsDatei()); },
        [](Komponente& k, const QVariant& w) {
            K(k).Simulation->setZeichnungsDatei(w.toString());
            K(k).FahrzeugwahlFenster->setZeichnungsDatei(w.toString());
        });
    z.push_back(zeichnung);
    z.push_back(datei("DatenDatei", "Kurvenfahrt.dat", {F}));
    z.push_back(eigen("FahrzeugWahl", Typ::I2, 1, {F, A}));
    Eigenschaft typ = eigen("FahrzeugTyp", Typ::Str, QStringLiteral("Sportwagen"),
                            {F, QStringLiteral("SimulationZurücksetzen"), QStringLiteral("FahrzeugwahlVerbergen")});
    typ.annehmen = [](Komponente&, QVariant& w) {
        w = Plattform::ohneRandBlanks(w.toString());
        return true;
    };
    z.push_back(typ);
    for (const char* n : {"SimulationAnzeigen", "SimulationAnzeigenReal"})
        z.push_back(anordnend(n, 1));
    z.push_back(anordnend("SimulationLeiste", 7));
    for (const char* n : {"SimulationAuswahl", "SimulationÄnderungReal", "DiagrammAnzeigen", "DiagrammAnzeigenReal",
                          "DiagrammLeiste", "DiagrammAuswahl", "DiagrammÄnderungReal"})
        z.push_back(anordnend(n, 1));
    z.push_back(datei("DiagrammDatei", "Kurvenfahrt.ddr", {QStringLiteral("DiagrammDateiSetzen")}));
    z.push_back(anordnend("ModellAnzeigen", 1));
    z.push_back(anordnend("ModellAnzeigenReal", 1));
    z.push_back(anordnend("ModellLeiste", 3));
    z.push_back(anordnend("ModellÄnderungReal", 1));
    z.push_back(datei("ModellDatei", "Kurvenfahrt.mod", {M, F}));
    for (const char* n : {"AusgabeAnzeigen", "AusgabeAnzeigenReal", "AusgabeLeiste", "AusgabeÄnderungReal"})
        z.push_back(anordnend(n, 1));
    z.push_back(eigen("AusgabeGröße", Typ::Str, QStringLiteral("Geschwindigkeit"), {QStringLiteral("AusgabeListenFüllen")}));
    z.push_back(eigen("AusgabeTeil", Typ::Str, QStringLiteral("Betrag"), {QStringLiteral("AusgabeListenFüllen")}));
    Eigenschaft pfad = eigen("Pfad", Typ::Str, QVariant(), {M});
    pfad.standardVon = [] { return QVariant(mBerechnung::Bibliotheksordner() + QStringLiteral("/Kurvenfahrt")); };
    // Only an existing folder is taken; anything else leaves the old one, without a notice.
    pfad.annehmen = [](Komponente&, QVariant& w) { return QFileInfo(Plattform::pfadNormal(w.toString())).isDir(); };
    z.push_back(pfad);
    z.push_back(eigen("FarbSchema", Typ::I2, 1, {QStringLiteral("FarbschemaSetzen")}));
    Eigenschaft aussetzen = eigen("AktualisierungAussetzen", Typ::Bool, false, {A});
    aussetzen.persistiert = false;
    aussetzen.schritteNurBeiFalsch = true;
    z.push_back(aussetzen);

    for (const char* n :
         {"VektorDatei", "ObjektDatei", "ErforderlicheAutomatisch", "ZuordnungenAutomatisch", "IterationsModus",
          "IterationsIntervall", "IterationsVerfahren", "FahrzeugTyp", "FahrzeugWahl", "SimulationAnzeigen",
          "SimulationAnzeigenReal", "SimulationLeiste", "SimulationAuswahl", "SimulationÄnderungReal",
          "DiagrammAnzeigen", "DiagrammAnzeigenReal", "DiagrammLeiste", "DiagrammAuswahl", "DiagrammÄnderungReal",
          "DiagrammDatei", "ModellAnzeigen", "ModellAnzeigenReal", "ModellLeiste", "ModellÄnderungReal",
          "AusgabeAnzeigen", "AusgabeAnzeigenReal", "AusgabeLeiste", "AusgabeÄnderungReal", "AusgabeGröße",
          "AusgabeTeil", "ModellDatei", "Pfad", "FarbSchema", "DatenDatei"})
        t.lesefolge.push_back({QString::fromUtf8(n)});
    // The drawing file is read twice: for the view, then for the vehicle chooser.
    t.lesefolge.push_back({QStringLiteral("ZeichnungsDatei"),
                           [](Komponente& k, const QVariant& w) { K(k).Simulation->setZeichnungsDatei(w.toString()); }});
    t.lesefolge.push_back({QStringLiteral("ZeichnungsDatei"), [](Komponente& k, const QVariant& w) {
                               K(k).FahrzeugwahlFenster->setZeichnungsDatei(w.toString());
                           }});
    for (const char* n : {"SzenarioDatei", "KammKreisAnzeigen", "KammKreisAnzeigenReal", "SteuerungsVariante"})
        t.lesefolge.push_back({QString::fromUtf8(n)});

    for (const char* n :
         {"VektorDatei", "ObjektDatei", "ErforderlicheAutomatisch", "ZuordnungenAutomatisch", "IterationsIntervall",
          "IterationsVerfahren", "IterationsModus", "FahrzeugTyp", "FahrzeugWahl", "SimulationAnzeigen",
          "SimulationAnzeigenReal", "SimulationLeiste", "SimulationAuswahl", "SimulationÄnderungReal",
          "DiagrammAnzeigen", "DiagrammAnzeigenReal", "DiagrammLeiste", "DiagrammAuswahl", "DiagrammÄnderungReal",
          "DiagrammDatei", "ModellAnzeigen", "ModellAnzeigenReal", "ModellLeiste", "ModellÄnderungReal",
          "AusgabeAnzeigen", "AusgabeAnzeigenReal", "AusgabeLeiste", "AusgabeÄnderungReal", "AusgabeGröße",
          "AusgabeTeil", "ModellDatei", "Pfad", "FarbSchema", "DatenDatei", "ZeichnungsDatei", "SzenarioDatei",
          "KammKreisAnzeigen", "KammKreisAnzeigenReal", "SteuerungsVariante"})
        t.schreibfolge.append(QString::fromUtf8(n));

    t.seiten = QStringList{QStringLiteral("pAllgemein1"), QStringLiteral("pDateien1"), QStringLiteral("pSimulation1"),
                           QStringLiteral("pDiagramm1"),  QStringLiteral("pAusgabe1"), QStringLiteral("pModell1"),
                           QStringLiteral("pIteration1"), QStringLiteral("pExtra4")};
    t.methoden = QStringList{QStringLiteral("ModellSpeichern"),  QStringLiteral("ModellGeändert"),
                             QStringLiteral("AutomatischeGrößenanpassung"), QStringLiteral("InfoAnzeigen"),
                             QStringLiteral("AufzeichnungSpeichern"), QStringLiteral("AufzeichnungÖffnen")};
    return t;
}

} // namespace

const Komponententabelle& Kurvenfahrt::Tabelle()
{
    static const Komponententabelle tabelle = bauen();
    return tabelle;
}

Kurvenfahrt::Kurvenfahrt(Kinderbausatz& b)
    : Komponente(Tabelle()),
      Simulation(b.neueSimulation(QStringLiteral("Simulation"))),
      Modell(b.neuesModell(QStringLiteral("Modell"))),
      Diagramm(b.neuesDiagramm(QStringLiteral("Diagramm"))),
      Steuerung(b.neueSteuerung(QStringLiteral("Steuerung"))),
      Panel(b.neuesPanel(QStringLiteral("Panel"))),
      Logo(b.neuesLogo(QStringLiteral("Logo"))),
      Ausgabe(b.neueAusgabe(QStringLiteral("Ausgabe"))),
      Größenwahl(b.neueGrößenwahl(QStringLiteral("Größenwahl"))),
      Hintergrund(b.neuerHintergrund(QStringLiteral("Hintergrund"))),
      Info(b.neueInformation(QStringLiteral("Info"))),
      FahrzeugwahlFenster(b.neueFahrzeugWahl(QStringLiteral("FahrzeugwahlFenster")))
{
}

void Kurvenfahrt::FahrzeugwahlVerbergen()
{
    FahrzeugwahlFenster->setVisible(false);
}

void Kurvenfahrt::schrittAusführen(const QString& schritt)
{
    if (schritt == QLatin1String("Anordnen"))
        Anordnen();
    else if (schritt == QLatin1String("FahrzeugwahlVerbergen"))
        FahrzeugwahlVerbergen();
    // The start procedure, the other start steps and the commands are built with the
    // component's start and commands; until then they do nothing.
}

} // namespace Quindel
