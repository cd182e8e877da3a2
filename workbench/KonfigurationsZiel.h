#pragma once
// What the configuration reader and writer need of the rest of the workbench. The reader and
// writer know the file format only; everything they set or read goes through this interface, so
// that they stay widget-free and testable with a recording fake. KonfigurationAnbindung.cpp ties
// it to the main window, the element registry and the stores.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

#include "platform/Texte.h"

namespace Applikation {

// The 14 general settings, in the order in which the file holds them.
enum class Allgemein {
    Rand, Abstand, Leistenhöhe, Leistenbreite, Farbschema, Schriftart, Schriftgröße, Zeitfaktor,
    Iterationsintervall, Iterationsverfahren, Iterationsmodus, Bearbeitungsstatus,
    ZuordnungenAutomatisch, AktuelleVariante
};

// The four box edges of a user-area element, in percent of the user area.
enum class Kante { Oben, Unten, Links, Rechts };

// Fields of a scene object: texts, then the three colour parts (16-bit integers).
enum class ObjektFeld {
    Name, Modell, Zeichnung, GrößePosition, GrößeRichtung, GrößeDrehwinkel, GrößeAusdehnung,
    FarbeRot, FarbeGrün, FarbeBlau
};

// Fields of a light source, all numbers.
enum class LichtFeld {
    PositionX, PositionY, PositionZ, RichtungX, RichtungY, RichtungZ, Abstrahlwinkel, Helligkeit,
    FarbeRot, FarbeGrün, FarbeBlau
};

// Fields of a camera: the two modes and the reference object are texts, the rest numbers.
enum class KameraFeld {
    PositionsModus, PositionX, PositionY, PositionZ, RichtungsModus, RichtungX, RichtungY,
    RichtungZ, BezugsObjekt, DrehWinkel, Zoom
};

// The records a line the reader keeps can belong to: the general settings, the newest element,
// the newest scene object, light source or camera.
enum class Abschnitt { Allgemein, Element, Objekt, Lichtquelle, Kamera };

// One element of the element table as the writer sees it.
struct ElementSicht {
    QString art;
    QString name;
    double oben = 0, unten = 0, links = 0, rechts = 0;
    // False for a record whose control could not be created: it keeps its kind, box and
    // variants in the file but has no settings to write.
    bool steuerelement = true;
    // Lines that such a record carried in the file (variant, box and settings lines, as they
    // stood and in their order); the writer gives them back in place of a box of its own.
    // An element with its control keeps here the lines with a number beyond its field
    // (zeileBehalten): first those read outside a layout variant, then each variant's after
    // a line "#" and the variant's name.
    QStringList bewahrteZeilen;
};

// One layout variant record of an element.
struct VarianteSicht {
    QString name;
    int sichtbar = 0;
    double oben = 0, unten = 0, links = 0, rechts = 0;
};

// One individual start value of a scene object's quantity (the "<name>" lines).
struct IndividuellerWert {
    QString größe;
    double x = 0, y = 0, z = 0;
    QString referenzObjekt, referenzModell, referenzGröße;
};

// One line of the model store, the drawing registry or the table store, in store order.
struct BlockZeile {
    QString name;
    QString schlüssel;
    QString wert;
};

class KonfigurationsZiel {
public:
    virtual ~KonfigurationsZiel() = default;

    // General settings. A number setting gets a double, an integer setting a short, a text a
    // QString; Farbschema is applied at once by the target.
    virtual void allgemeinSetzen(Allgemein schlüssel, const QVariant& wert) = 0;
    virtual QVariant allgemeinWert(Allgemein schlüssel) const = 0;

    // Elements. bereich 0 is the user area, 1 the standard area. False when no element of that
    // kind can be created; the calls below then are not made for that record.
    virtual bool elementErzeugen(const QString& art, int bereich) = 0;
    // Box edge of the newest element, and a value of one of its layout variants (schlüssel as
    // written in the file: Oben, Unten, Links, Rechts or Sichtbar in any letter case).
    virtual void elementKanteSetzen(Kante kante, double wert) = 0;
    virtual void variantenWertZuweisen(const QString& variante, const QString& schlüssel,
                                       double wert) = 0;
    // Sets a property (one argument) or calls a method of the newest element by member name.
    // False when the element has no such member or the call fails.
    virtual bool elementSetzen(const QString& member, const QVariantList& argumente) = 0;
    // Keeps a line of the newest record when its element could not be created, so that a save
    // writes back what the workbench cannot interpret yet. A target that keeps no record for
    // such an element has nowhere to keep it.
    virtual void elementZeileBewahren(const QString&) {}
    // A key line with a number beyond its field (too large for a double, or outside the range
    // of an integer field) sets nothing, and is reported as not interpreted; the record it belongs to keeps it as written, so that a save gives it back
    // and the next opening reports it again. variante is the element's layout variant the line
    // stood in (empty for none).
    virtual void zeileBehalten(Abschnitt, const QString& /*variante*/, const QString& /*zeile*/) {}
    // The kept lines of the general settings (n unused) or of scene record n (1-based) of its
    // kind; an element's come with its ElementSicht.
    virtual QStringList behalteneZeilen(Abschnitt, int /*n*/) const { return {}; }
    // Element n (1-based, standard-area elements first) for the writer.
    virtual int anzahlStandard() const = 0;
    virtual int anzahlElemente() const = 0;
    virtual ElementSicht element(int n) const = 0;
    virtual QList<VarianteSicht> varianten(const QString& elementName) const = 0;
    // Reads a property (no arguments) or calls a query method of element n by member name;
    // ok false when the element lacks the member.
    virtual QVariant elementAbfragen(int n, const QString& member, const QVariantList& argumente,
                                     bool* ok) const = 0;

    // Vector arrows of a simulation view: the new arrow belongs to the newest element.
    virtual void vektorErzeugen(const QString& objekt, const QString& größe,
                                const std::array<double, 8>& zahlen) = 0;
    // The arrow lines (ten parts joined by ";") of every arrow whose owning view is named so.
    virtual QStringList vektorZeilen(const QString& ansicht) const = 0;

    // Scene records: art is "Objekt", "Lichtquelle" or "Kamera"; the setters fill the newest
    // record of that kind.
    virtual void objektAnlegen(const QString& art) = 0;
    virtual void objektSetzen(ObjektFeld feld, const QVariant& wert) = 0;
    virtual void dateiWertZuweisen(const IndividuellerWert& wert) = 0;
    virtual void lichtSetzen(LichtFeld feld, double wert) = 0;
    virtual void kameraSetzen(KameraFeld feld, const QVariant& wert) = 0;
    virtual int anzahlObjekte() const = 0;
    virtual QVariant objektWert(int n, ObjektFeld feld) const = 0;
    // The quantities of object n's engine marked "Individuell", in the model's order.
    virtual QList<IndividuellerWert> individuelleWerte(int n) const = 0;
    virtual int anzahlLichtquellen() const = 0;
    virtual double lichtWert(int n, LichtFeld feld) const = 0;
    virtual int anzahlKameras() const = 0;
    virtual QVariant kameraWert(int n, KameraFeld feld) const = 0;

    // Model store, drawing registry and table store.
    virtual bool modellVorhanden(const QString& name) const = 0;
    // The two stores hold a limited number of lines: false when the line was refused.
    virtual bool modellZeileHinzufügen(const QString& modell, const QString& art,
                                       const QString& text) = 0;
    virtual QList<BlockZeile> modellZeilen() const = 0;
    // The name followed by the smallest n = 1, 2, ... that names no model (no drawing).
    virtual QString freierModellName(const QString& name)
    {
        return Plattform::freierName(name, [this](const QString& n) { return modellVorhanden(n); });
    }
    virtual QString freierZeichnungsName(const QString& name)
    {
        return Plattform::freierName(name, [this](const QString& n) { return zeichnungVorhanden(n); });
    }
    virtual bool zeichnungVorhanden(const QString& name) const = 0;
    virtual void zeichnungsZeileHinzufügen(const QString& zeichnung, const QString& schlüssel,
                                           const QString& text) = 0;
    virtual QList<BlockZeile> zeichnungsZeilen() const = 0;
    virtual bool tabellenZeileHinzufügen(const QString& tabelle, const QString& schlüssel,
                                         const QString& wert) = 0;
    virtual QList<BlockZeile> tabellenZeilen() const = 0;

    // Window and progress. The defaults do nothing, so that a test target stays small.
    virtual QString fensterTitel() const { return QString(); }
    virtual void beschriftungSetzen(const QString&) {}
    virtual void fensterAktivieren(bool) {}
    // Status line and bar of the splash window; the target shows them only while it is visible.
    virtual void startMeldung(const QString&, int) {}
    // German error text of a failed save, shown in the error window.
    virtual void fehlerZeigen(const QString&) {}

    // Steps around reading a file.
    virtual void allesZurücksetzen() {}
    virtual void alleModelleNeuEinlesen() {}
    virtual void alleDateiWerteAnwenden() {}
    virtual void alleReferenzenBestücken() {}
    virtual void zeichnungenAktualisieren() {}
    virtual void menüsAktualisieren() {}
    virtual void elementeAnordnen() {}
    virtual void elementeAktualisieren() {}
    // Time initialised and the start step computed.
    virtual void zeitInitialisieren() {}
};

} // namespace Applikation
