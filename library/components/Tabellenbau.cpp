/*
 * Builds the rows of a component's property table and the key lists that steer the property bag.
 * Each row starts from eigen, which sets the name, type, default and let steps; datei, anordnend,
 * pfad and aussetzen then adjust that one row. elementZeilen and ausgabeZeilen append the element
 * and output rows. elementSchlüssel lists their keys in the same order, and lies turns any key
 * list into read entries.
 */
#include "library/components/Tabellenbau.h"

#include "library/engine/mBerechnung.h"
#include "platform/Texte.h"

#include <QFileInfo>

namespace Quindel::Tabellenbau {

Komponententabelle anfangen(const QString& klasse)
{
    Komponententabelle t;
    t.klasse = klasse;
    // The byte array that name returns lives until the end of its full statement, long enough for
    // datei to copy its constData into a QString.
    const auto name = [&klasse](const char* endung) { return (klasse + QString::fromUtf8(endung)).toUtf8(); };
    t.eigenschaften.push_back(datei("VektorDatei", name(".vkt").constData(), {QStringLiteral("VektorDateiSetzen")}));
    t.eigenschaften.push_back(datei("ObjektDatei", name(".obj").constData(), {QStringLiteral("ObjektDateiSetzen")}));
    return t;
}

Eigenschaft pfad(const QString& komponente, QStringList schritte)
{
    Eigenschaft e = eigen("Pfad", Typ::Str, QVariant(), std::move(schritte));
    // The default is computed when it is asked for, from the library folder at that moment.
    e.standardVon = [komponente] { return QVariant(mBerechnung::Bibliotheksordner() + u'/' + komponente); };
    // The check normalises the text with Plattform::pfadNormal but leaves w itself unchanged.
    e.annehmen = [](Komponente&, QVariant& w) { return QFileInfo(Plattform::pfadNormal(w.toString())).isDir(); };
    e.leerIstStandard = true;
    return e;
}

Eigenschaft aussetzen(QStringList schritte)
{
    Eigenschaft e = eigen("AktualisierungAussetzen", Typ::Bool, false, std::move(schritte));
    e.persistiert = false;
    e.schritteNurBeiFalsch = true;
    return e;
}

QStringList methoden()
{
    return QStringList{QStringLiteral("ModellSpeichern"),  QStringLiteral("ModellGeändert"),
                       QStringLiteral("AutomatischeGrößenanpassung"), QStringLiteral("InfoAnzeigen"),
                       QStringLiteral("AufzeichnungSpeichern"), QStringLiteral("AufzeichnungÖffnen")};
}

QStringList namen(std::initializer_list<const char*> l)
{
    QStringList z;
    for (const char* s : l)
        z.append(QString::fromUtf8(s));
    return z;
}

void elementZeilen(std::vector<Eigenschaft>& z, const char* diagrammDatei, Simulationsleisten simulation)
{
    z.push_back(anordnend("SimulationAnzeigen", 1));
    z.push_back(anordnend("SimulationAnzeigenReal", 1));
    z.push_back(anordnend("SimulationLeiste", simulation.leiste));
    z.push_back(anordnend("SimulationAuswahl", simulation.auswahl));
    z.push_back(anordnend("SimulationÄnderungReal", simulation.änderung));
    for (const char* n : {"DiagrammAnzeigen", "DiagrammAnzeigenReal", "DiagrammLeiste", "DiagrammAuswahl",
                          "DiagrammÄnderungReal"})
        z.push_back(anordnend(n, 1));
    // The diagram file sits between the diagram's rows and the model's rows, and its let runs
    // DiagrammDateiSetzen rather than Anordnen.
    z.push_back(datei("DiagrammDatei", diagrammDatei, {QStringLiteral("DiagrammDateiSetzen")}));
    z.push_back(anordnend("ModellAnzeigen", 1));
    z.push_back(anordnend("ModellAnzeigenReal", 1));
    // ModellLeiste defaults to 3, unlike the other element members.
    z.push_back(anordnend("ModellLeiste", 3));
    z.push_back(anordnend("ModellÄnderungReal", 1));
}

void ausgabeZeilen(std::vector<Eigenschaft>& z)
{
    for (const char* n : {"AusgabeAnzeigen", "AusgabeAnzeigenReal", "AusgabeLeiste", "AusgabeÄnderungReal"})
        z.push_back(anordnend(n, 1));
    const QString füllen = QStringLiteral("AusgabeListenFüllen");
    z.push_back(eigen("AusgabeGröße", Typ::Str, QStringLiteral("Geschwindigkeit"), {füllen}));
    z.push_back(eigen("AusgabeTeil", Typ::Str, QStringLiteral("Betrag"), {füllen}));
}

QStringList elementSchlüssel(const char* modellDatei)
{
    // These 21 keys follow the order in which elementZeilen and then ausgabeZeilen push their
    // rows, with DiagrammDatei among them.
    QStringList z = namen({"SimulationAnzeigen", "SimulationAnzeigenReal", "SimulationLeiste", "SimulationAuswahl",
                           "SimulationÄnderungReal", "DiagrammAnzeigen", "DiagrammAnzeigenReal", "DiagrammLeiste",
                           "DiagrammAuswahl", "DiagrammÄnderungReal", "DiagrammDatei", "ModellAnzeigen",
                           "ModellAnzeigenReal", "ModellLeiste", "ModellÄnderungReal", "AusgabeAnzeigen",
                           "AusgabeAnzeigenReal", "AusgabeLeiste", "AusgabeÄnderungReal", "AusgabeGröße",
                           "AusgabeTeil"});
    z += namen({modellDatei, "Pfad", "FarbSchema"});
    return z;
}

QStringList rechnungLesen()
{
    // The mode is read third, before the interval and the procedure, while rechnungSchreiben puts
    // it last.
    return namen({"ErforderlicheAutomatisch", "ZuordnungenAutomatisch", "IterationsModus", "IterationsIntervall",
                  "IterationsVerfahren"});
}

QStringList rechnungSchreiben()
{
    return namen({"ErforderlicheAutomatisch", "ZuordnungenAutomatisch", "IterationsIntervall", "IterationsVerfahren",
                  "IterationsModus"});
}

void lies(std::vector<Lesung>& folge, const QStringList& schlüssel)
{
    // Each entry gets only the name; an empty list appends nothing and a repeated key repeats its
    // entry.
    for (const QString& n : schlüssel)
        folge.push_back({n});
}

} // namespace Quindel::Tabellenbau
