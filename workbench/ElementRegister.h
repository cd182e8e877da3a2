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
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace Applikation {

// How the layout orders an element in depth.
enum class Tiefe { unverändert, hinten, vorn };

struct ElementEintrag {
    int Sichtbar = 0; // visibility in the current variant (standard area, with variants)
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
    // Running number of the record's creation since the records were last emptied: the window
    // releases the controls in this order, the order in which it took them in.
    int Erzeugung = 0;
};

struct ElementArt {
    QString ArtName;
    int ArtAnzahl = 0;
};

struct VarianteEintrag {
    int Sichtbar = 0;
    double Oben = 0, Unten = 0, Links = 0, Rechts = 0;
    QString ElementName;
    QString VariantenName;
};

// The records in their order, numbered from 0: the standard area's first, each area in the order
// of creation. The two areas are kept apart, so that a standard-area record read after user-area
// ones joins its area behind the last standard-area record without moving any record.
template <typename E>
class EintragsFolge {
public:
    using Vektor = std::conditional_t<std::is_const_v<E>, const std::vector<ElementEintrag>, std::vector<ElementEintrag>>;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ElementEintrag;
        using difference_type = std::ptrdiff_t;
        using pointer = E*;
        using reference = E&;
        iterator() = default;
        iterator(Vektor* standard, Vektor* benutzer, std::size_t i) : s_(standard), b_(benutzer), i_(i) {}
        E& operator*() const { return i_ < s_->size() ? (*s_)[i_] : (*b_)[i_ - s_->size()]; }
        E* operator->() const { return &**this; }
        iterator& operator++()
        {
            ++i_;
            return *this;
        }
        iterator operator++(int)
        {
            iterator alt = *this;
            ++i_;
            return alt;
        }
        bool operator==(const iterator& o) const { return i_ == o.i_; }

    private:
        Vektor* s_ = nullptr;
        Vektor* b_ = nullptr;
        std::size_t i_ = 0;
    };

    EintragsFolge(Vektor& standard, Vektor& benutzer) : s_(&standard), b_(&benutzer) {}
    std::size_t size() const { return s_->size() + b_->size(); }
    bool empty() const { return s_->empty() && b_->empty(); }
    E& operator[](std::size_t i) const { return i < s_->size() ? (*s_)[i] : (*b_)[i - s_->size()]; }
    E& front() const { return (*this)[0]; }
    E& back() const { return (*this)[size() - 1]; }
    iterator begin() const { return iterator(s_, b_, 0); }
    iterator end() const { return iterator(s_, b_, size()); }

private:
    Vektor* s_;
    Vektor* b_;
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
    int Anzahl(const QString& art);
    void setAnzahl(const QString& art, int anzahl);
    void AnzahlErhöhen(const QString& art, short stand = 0);
    bool Vorhanden(const QString& art) const;
    void AnzahlZurücksetzen();
    // Standard-area elements of a kind that take part in the layout.
    int StAnz(const QString& art);

    // --- Elements -----------------------------------------------------------------------
    // Creates an element of a kind for the standard area (stand 1) or the user area (0). The
    // record and the counts are made in any case; false when no control exists for the kind.
    bool ElementErzeugen(const QString& art, short stand);
    void ElementeEntfernen();
    // Records 1 .. Anzahl("Element") (0-based here).
    EintragsFolge<ElementEintrag> Einträge() { return {standard, benutzer}; }
    EintragsFolge<const ElementEintrag> Einträge() const { return {standard, benutzer}; }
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

    int AnzahlElementVarianten() const { return static_cast<int>(varianten.size()); }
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
    // The records of the standard area and of the user area, each in the order of creation.
    std::vector<ElementEintrag> standard, benutzer;
    // The area of the record made last: it is the last record of its area.
    bool neuesterImStandard = false;
    int erzeugt = 0;
    std::vector<ElementArt> arten;
    // Index into arten by kind name, so that a file of many kinds does not search the table for
    // every element.
    QHash<QString, int> artNummer;
    std::vector<VarianteEintrag> varianten;
    // Look-ups into varianten, so that reading and laying out many variants stays linear: the
    // record of an element and variant name (joined by a line feed, which no name holds), and
    // the records of each element name in table order.
    QHash<QString, std::size_t> variantenPaar;
    QHash<QString, std::vector<std::size_t>> variantenJeElement;
    Benutzerbereich bereich;
};

} // namespace Applikation
