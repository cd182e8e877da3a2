/*
 * Keeps a one-line bar of five inputs and a button in step with a simulation element and a model
 * element, both reached only through named properties and calls. ListenBestücken fills the choice
 * lists from the chapters of the simulation's files. FelderBestücken reads the chosen object's
 * chapters and colour into the fields and makes the model follow them, adding an object when the
 * number lies past the count. A field edit writes all four values back before Änderung is raised;
 * a number edit reloads the fields first, and the button writes the object file.
 */
#include "library/modeleditor/sObjektleiste.h"

#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sSchalter.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"

namespace Quindel {

using Applikation::Eigenschaft;
using Applikation::Element;
using Applikation::Methode;
using Applikation::wertAus;

namespace {

// Shown in all four chapter and colour fields right after an object has been added.
const QString Leer = QStringLiteral("<Leer>");

// A property the element lacks passes an empty QVariant to wertAus.
QString lesen(const Element* e, const char* name)
{
    return wertAus<QString>(e->eigenschaft(QString::fromUtf8(name)).value_or(QVariant()));
}

// Reads one object's value by calling the member with the object number as its only argument.
QString indiziertLesen(Element* e, const char* name, int n)
{
    return wertAus<QString>(e->aufrufen(QString::fromUtf8(name), {n}).value_or(QVariant()));
}

// Writes one object's value by calling the member with the number and the new text; the result is
// dropped.
void indiziertSetzen(Element* e, const char* name, int n, const QString& wert)
{
    e->aufrufen(QString::fromUtf8(name), {n, wert});
}

sEingabe* begriffsEingabe(QWidget* eltern, const char* titel)
{
    auto* e = new sEingabe(eltern);
    e->setTitel(QString::fromUtf8(titel));
    e->setEingabeTyp(3);
    e->setSchriftgröße(QStringLiteral("7"));
    return e;
}

} // namespace

// Semicolon-separated choice list for the colour field; its first entry matches the Leer marker.
const QString sObjektleiste::Farbliste =
    QStringLiteral("<Leer>;Schwarz;Grau;Braun;Rot;Orange;Gelb;Grün;Türkis;Blau;Violett;Weiß");

sObjektleiste::sObjektleiste(QWidget* eltern) : QWidget(eltern)
{
    // The object number steps by 1 from 1 to 100 and shows 1 at start, while gewählt_ stays 0
    // until the first number change or FelderBestücken.
    nummer_ = new sEingabe(this);
    nummer_->setTitel(QString());
    nummer_->setEingabeTyp(0);
    nummer_->setIntervall(1);
    nummer_->setMinimum(1);
    nummer_->setMaximum(100);
    nummer_->setWert(QStringLiteral("1"));
    nummer_->setSchriftgröße(QStringLiteral("7"));
    nummer_->setEinheit(QString());
    modellFeld_ = begriffsEingabe(this, "Modell");
    zeichnung_ = begriffsEingabe(this, "Zeichnung");
    daten_ = begriffsEingabe(this, "Daten");
    farbe_ = begriffsEingabe(this, "Farbe");
    farbe_->setWert(QString::fromUtf8("Weiß"));
    speichern_ = new sSchalter(this);
    speichern_->setBeschriftung(QStringLiteral("Speichern"));

    nummer_->Änderung.verbinden([this] { ObjektnummerGeändert(); });
    // All four chapter and colour fields go through FeldGeändert, which writes back every field,
    // not only the one that changed.
    modellFeld_->Änderung.verbinden([this] { FeldGeändert("Modell"); });
    daten_->Änderung.verbinden([this] { FeldGeändert("Daten"); });
    zeichnung_->Änderung.verbinden([this] { FeldGeändert("Zeichnung"); });
    farbe_->Änderung.verbinden([this] { FeldGeändert("Farbe"); });
    speichern_->Klick.verbinden([this] { Speichern(); });
    // Lays the bar out once now; resizeEvent repeats it on every later size change.
    Anordnen();
}

int sObjektleiste::AnzahlObjekte() const
{
    // The traffic view offers the count as a member without arguments, not as a property: a
    // count read as 0 would make every showing of the fields add an empty scene object.
    const QString name = QStringLiteral("AnzahlObjekte");
    auto anzahl = simulation_->eigenschaft(name);
    if (!anzahl)
        anzahl = simulation_->aufrufen(name);
    return wertAus<int>(anzahl.value_or(QVariant()));
}

void sObjektleiste::ListenBestücken()
{
    if (!simulation_)
        return;
    // Each chapter list comes from KapitelListe with the simulation's Pfad and one of its file
    // names; the colour list is fixed.
    const QString pfad = lesen(simulation_, "Pfad");
    modellFeld_->setBegriffsListe(mBerechnung::KapitelListe(pfad, lesen(simulation_, "ModellDatei")));
    daten_->setBegriffsListe(mBerechnung::KapitelListe(pfad, lesen(simulation_, "DatenDatei")));
    zeichnung_->setBegriffsListe(mBerechnung::KapitelListe(pfad, lesen(simulation_, "ZeichnungsDatei")));
    farbe_->setBegriffsListe(Farbliste);
}

void sObjektleiste::FelderBestücken()
{
    // A number of 0 or below counts as object 1, and this holds even when no elements are set.
    if (gewählt_ <= 0)
        gewählt_ = 1;
    // Without the simulation or the model element there is nothing to show or to follow.
    if (!simulation_ || !modell_)
        return;
    const int n = gewählt_;
    // With 3 objects and number 4, one object is added with six empty texts and the fields show
    // <Leer>; the model is left as it is. One call adds one object even when the number lies
    // several places past the count.
    if (n > AnzahlObjekte()) {
        simulation_->aufrufen(QStringLiteral("ErzeugeObjekt"),
                              {QString(), QString(), QString(), QString(), QString(), QString()});
        for (sEingabe* e : {modellFeld_, daten_, zeichnung_, farbe_})
            e->setWert(Leer);
        return;
    }
    // The model element follows the object's own chapters, also where a list lacks them.
    const QString modellName = indiziertLesen(simulation_, "ObjektModellName", n);
    modellFeld_->setWert(modellName);
    modell_->eigenschaftSetzen(QStringLiteral("HauptModellName"), modellName);
    const QString datenName = indiziertLesen(simulation_, "ObjektDatenName", n);
    daten_->setWert(datenName);
    // The data set is loaded from the simulation's data file under the object's data chapter.
    modell_->aufrufen(QStringLiteral("DatensatzEinlesen"), {lesen(simulation_, "DatenDatei"), datenName});
    zeichnung_->setWert(indiziertLesen(simulation_, "ObjektZeichnungsName", n));
    farbe_->setWert(indiziertLesen(simulation_, "ObjektFarbe1", n));
}

void sObjektleiste::FelderÜbernehmen()
{
    if (!simulation_ || !modell_)
        return;
    const int n = gewählt_;
    // Numbers outside 1 to the current count write nothing.
    if (n < 1 || n > AnzahlObjekte())
        return;
    // The model follows the new main model at once; after all four values are written, the data
    // set is reloaded from the data file.
    indiziertSetzen(simulation_, "ObjektModellName", n, modellFeld_->Wert());
    modell_->eigenschaftSetzen(QStringLiteral("HauptModellName"), modellFeld_->Wert());
    indiziertSetzen(simulation_, "ObjektZeichnungsName", n, zeichnung_->Wert());
    indiziertSetzen(simulation_, "ObjektFarbe1", n, farbe_->Wert());
    indiziertSetzen(simulation_, "ObjektDatenName", n, daten_->Wert());
    modell_->aufrufen(QStringLiteral("DatensatzEinlesen"), {lesen(simulation_, "DatenDatei"), daten_->Wert()});
}

void sObjektleiste::ObjektnummerGeändert()
{
    // Any number read below 1, such as "0" or "-3", is put back to "1" before it is taken.
    if (Plattform::CDbl(nummer_->Wert()) < 1)
        nummer_->setWert(QStringLiteral("1"));
    gewählt_ = Plattform::CInt(Plattform::CDbl(nummer_->Wert()));
    FelderBestücken();
    // Änderung takes a QString reference, so the origin needs a named variable.
    QString herkunft = QStringLiteral("Objekt");
    Änderung(herkunft);
}

void sObjektleiste::FeldGeändert(const char* herkunft)
{
    FelderÜbernehmen();
    QString h = QString::fromUtf8(herkunft);
    Änderung(h);
}

void sObjektleiste::Speichern()
{
    // The input being edited takes its text first.
    if (Applikation::sEingabe::AktiveEingabe)
        Applikation::sEingabe::AktiveEingabe->Übernehmen();
    // Writing needs only the simulation; the model element is not used.
    if (simulation_)
        simulation_->aufrufen(QStringLiteral("ObjektDateiSchreiben"));
}

void sObjektleiste::FarbschemaAktualisieren()
{
    for (sEingabe* e : {nummer_, modellFeld_, zeichnung_, daten_, farbe_})
        e->FarbschemaAktualisieren();
    speichern_->FarbschemaAktualisieren();
}

void sObjektleiste::Anordnen()
{
    // resize below can call resizeEvent, which calls Anordnen again; the flag stops that nested
    // pass.
    if (imAnordnen_)
        return;
    imAnordnen_ = true;
    // The height is always forced to Höhe twips, whatever the host sets.
    const int höhe = Plattform::pixelAusTwips(Höhe);
    if (height() != höhe)
        resize(width(), höhe);
    // The width is cut into ten units: number 1, model 2, drawing 2, data 2, colour 2, button 1.
    // For 4000 twips u is 400, so the model field spans 400 to 1200 twips.
    const double u = Plattform::twipsAusPixel(width()) / 10.0;
    auto setzen = [höhe](QWidget* w, double links, double breite) {
        w->setGeometry(Plattform::pixelAusTwips(links), 0, Plattform::pixelAusTwips(breite), höhe);
    };
    setzen(nummer_, 0, u);
    setzen(modellFeld_, u, 2 * u);
    setzen(zeichnung_, 3 * u, 2 * u);
    setzen(daten_, 5 * u, 2 * u);
    setzen(farbe_, 7 * u, 2 * u);
    setzen(speichern_, 9 * u, u);
    imAnordnen_ = false;
}

void sObjektleiste::resizeEvent(QResizeEvent*)
{
    Anordnen();
}

// ---- Access by name ------------------------------------------------------------------------------

namespace {

// The element must be an sObjektleiste; these helpers only serve the tables below.
sObjektleiste& b(Element& e) { return static_cast<sObjektleiste&>(e); }
const sObjektleiste& b(const Element& e) { return static_cast<const sObjektleiste&>(e); }

// Builds a named property whose getter and setter forward an Element pointer through the given
// member functions.
Eigenschaft bezug(const char* name, Element* (sObjektleiste::*lesen)() const,
                  void (sObjektleiste::*setzen)(Element*))
{
    return {QString::fromUtf8(name),
            [lesen](const Element& e) { return QVariant::fromValue((b(e).*lesen)()); },
            [setzen](Element& e, const QVariant& v) { (b(e).*setzen)(v.value<Element*>()); }};
}

// Builds a named method that ignores its arguments and returns an empty QVariant.
Methode methode(const char* name, void (sObjektleiste::*f)())
{
    return {QString::fromUtf8(name), [f](Element& e, const QVariantList&) {
                (b(e).*f)();
                return QVariant();
            }};
}

} // namespace

std::span<const Eigenschaft> sObjektleiste::eigeneEigenschaften() const
{
    // Built once on first call and shared by every bar; the host reaches the two elements under
    // these names.
    static const std::array<Eigenschaft, 2> tabelle{
        bezug("Simulation", &sObjektleiste::Simulation, &sObjektleiste::setSimulation),
        bezug("Modell", &sObjektleiste::Modell, &sObjektleiste::setModell),
    };
    return tabelle;
}

std::span<const Methode> sObjektleiste::eigeneMethoden() const
{
    // The two fill operations the host can call by name.
    static const std::array<Methode, 2> tabelle{
        methode("ListenBestücken", &sObjektleiste::ListenBestücken),
        methode("FelderBestücken", &sObjektleiste::FelderBestücken),
    };
    return tabelle;
}

} // namespace Quindel
