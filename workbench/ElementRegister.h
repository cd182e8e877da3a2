#pragma once
// The elements of the open configuration: one record per element with its kind, name and box,
// the table of kinds with their running numbers, the layout variants, and the layout pass that
// computes every box in twips. Widget-free: the main window applies the computed boxes to the
// widgets, so that the whole logic runs and is tested without a display.
#include "elements/Element.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Applikation {

// How the layout orders an element in depth.
enum class Tiefe { unverändert, hinten, vorn };

struct ElementEintrag {
    short Sichtbar = 0; // visibility in the current variant (standard area, with variants)
    std::unique_ptr<Element> Steuerelement; // empty when no control of the kind exists
    QString Art;
    QString Name;
    QString Klassenkennung;
    double Oben = 0, Unten = 0, Links = 0, Rechts = 0; // user area, percent
    double FeldOben = 0, FeldUnten = 0, FeldLinks = 0, FeldRechts = 0, FeldHöhe = 0, FeldBreite = 0; // twips
    // Lines the configuration file gave a record without control, kept as they stood so that
    // saving does not lose the settings of a kind this version cannot create.
    QStringList BewahrteZeilen;
    // Result of the last layout pass: whether the element is shown, and its depth order.
    bool Angezeigt = false;
    Tiefe tiefe = Tiefe::unverändert;
};

struct ElementArt {
    QString ArtName;
    short ArtAnzahl = 0;
};

struct VarianteEintrag {
    short Sichtbar = 0;
    double Oben = 0, Unten = 0, Links = 0, Rechts = 0;
    QString ElementName;
    QString VariantenName;
};

// The user area of the window, in twips.
struct Benutzerbereich {
    double Oben = 0, Links = 0, Unten = 0, Rechts = 0, Breite = 0, Höhe = 0;
};

class ElementRegister {
public:
    // Creates the control of a class identifier ("Applikation.sUhr"); an empty result when no
    // control of that class exists.
    using Fabrik = std::function<std::unique_ptr<Element>(const QString& klassenkennung)>;
    explicit ElementRegister(Fabrik fabrik = {});

    // --- Kind table ---------------------------------------------------------------------
    // Count of a kind; a kind not yet in the table is entered with 0. "Element" counts all
    // elements, "Standard" those of the standard area.
    short Anzahl(const QString& art);
    void setAnzahl(const QString& art, short anzahl);
    void AnzahlErhöhen(const QString& art, short stand = 0);
    bool Vorhanden(const QString& art) const;
    void AnzahlZurücksetzen();
    // Standard-area elements of a kind that take part in the layout.
    short StAnz(const QString& art);

    // --- Elements -----------------------------------------------------------------------
    // Creates an element of a kind for the standard area (stand 1) or the user area (0). The
    // record and the counts are made in any case; false when no control exists for the kind.
    bool ElementErzeugen(const QString& art, short stand);
    void ElementeEntfernen();
    // Records 1 .. Anzahl("Element") (0-based here).
    std::vector<ElementEintrag>& Einträge() { return einträge; }
    const std::vector<ElementEintrag>& Einträge() const { return einträge; }
    // The record ElementErzeugen made last (a standard-area record is not the last record when
    // user-area records exist); nullptr when there is none.
    ElementEintrag* NeuesterEintrag();
    // The record of an element name (exact); nullptr when there is none.
    ElementEintrag* Eintrag(const QString& name);
    Element* ElementNachName(const QString& name);

    // Broadcasts to every element, in record order.
    void ElementeLeistenAktualisieren();
    void ElementeAktualisieren();
    void FarbschemataAktualisieren();
    void SchriftenAktualisieren();
    // ZeitschrittAusführen on every element that the last layout pass showed. nurAnzeigen: only
    // on those that show values, for the refresh after opening, a reset or an import, which runs
    // no step and so must not take positions of the controls into the model.
    void ZeitschrittAnElemente(bool nurAnzeigen = false);

    // --- Layout and variants (ElementAnordnung.cpp) ---------------------------------------
    double Rand = 150;
    double Abstand = 120;
    double Leistenhöhe = 1300;
    double Leistenbreite = 1600;
    QString AktuelleVariante;
    double LetzteMindesthöhe = 0;

    // Sets the four lengths to their defaults (not the variant).
    void LängenZurücksetzen();
    // The layout pass for a client area of the given size in twips: refreshes every element,
    // computes every box, visibility and depth order into the records.
    void ElementeAnordnen(double clientBreite, double clientHöhe);
    const Benutzerbereich& Bereich() const { return bereich; }

    short AnzahlElementVarianten() const { return static_cast<short>(varianten.size()); }
    const std::vector<VarianteEintrag>& Varianten() const { return varianten; }
    void VariantenLöschen();
    void VariantenWertZuweisen(const QString& wElement, const QString& wVariante, const QString& wArt, double wWert);
    void VarianteAktualisieren();
    QString ListeVarianten() const;
    bool VarianteVorhanden(const QString& wElement) const;
    // The variant records of an element, in table order.
    std::vector<const VarianteEintrag*> VariantenVon(const QString& wElement) const;

private:
    ElementArt* artEintrag(const QString& art);
    void StandardElementAnordnen(ElementEintrag& e, double clientBreite, double clientHöhe);
    void BenutzerElementAnordnen(ElementEintrag& e);
    static void StandardElementEinrichten(ElementEintrag& e);

    Fabrik fabrik;
    std::vector<ElementEintrag> einträge;
    std::size_t neuester = 0;
    std::vector<ElementArt> arten;
    std::vector<VarianteEintrag> varianten;
    // Look-ups into varianten, so that reading and laying out many variants stays linear: the
    // record of an element and variant name (joined by a line feed, which no name holds), and
    // the records of each element name in table order.
    QHash<QString, std::size_t> variantenPaar;
    QHash<QString, std::vector<std::size_t>> variantenJeElement;
    Benutzerbereich bereich;
};

} // namespace Applikation
