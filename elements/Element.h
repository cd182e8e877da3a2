#pragma once
// The element interface: the one set of members through which the main window reaches every
// element control. The window never holds a typed reference to an element; it calls the six
// refresh operations, reads and writes settings by property name and calls further members by
// name. Widget-free, so that registries and layout can be tested without a display.
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>

class QWidget;

namespace Applikation {

// Binding of an element to one component of one quantity of one scene object.
struct Bezug {
    QString ObjektName;     // empty: not bound
    short ObjektNummer = 0; // 1-based, resolved by LeistenBestücken; out of range: unresolved
    QString GrößenName;
    short GrößenNummer = 0; // resolved by LeistenBestücken; 0 when the name is not found
    QString Teil;           // "Betrag;x;y;z;Richtungswinkel;Höhenwinkel" (also "X", "Y", "Z")

    // Stores the three names; the numbers stay until the next resolution.
    void zuweisen(const QString& objektName, const QString& größenName, const QString& teil);
    // Text form: ObjektName;GrößenName;Teil (";;" when unbound).
    QString text() const;
    // Splits a text form into its three parts; missing parts are empty, a longer text keeps
    // everything after the second ";" as the part.
    static Bezug ausText(const QString& text);
};

class Element;

// One property reachable by name: getter and setter over QVariant. A missing setter makes the
// property read-only.
struct Eigenschaft {
    QString name;
    std::function<QVariant(const Element&)> lesen;
    std::function<void(Element&, const QVariant&)> schreiben;
};

// One member callable by name. The result is an invalid QVariant for members without one.
struct Methode {
    QString name;
    std::function<QVariant(Element&, const QVariantList&)> aufrufen;
};

// Converts a value handed over by name into the type of a setting. Texts convert to numbers in
// the program's locale (decimal comma), numbers to text in the general number format; what does
// not convert gives the type's zero value.
template <typename T>
T wertAus(const QVariant& wert);
template <>
QString wertAus<QString>(const QVariant& wert);
template <>
double wertAus<double>(const QVariant& wert);
template <>
int wertAus<int>(const QVariant& wert);
template <>
short wertAus<short>(const QVariant& wert);
template <>
bool wertAus<bool>(const QVariant& wert);

class Element {
public:
    virtual ~Element() = default;

    // The element's role in the standard area: 0 user area, n >= 1 the n-th element of its kind
    // in the standard area. Set by the main window right after creation.
    int StandardBereich = 0;

    // The six refresh operations; every element answers all six, doing nothing where it has
    // nothing to do. None of them may fail.
    virtual void FarbschemaAktualisieren() {}
    virtual void SchriftenAktualisieren() {}
    virtual void BearbeitungAktualisieren() {}
    virtual void ZeitschrittAusführen() {}
    virtual void AnzeigeAktualisieren() {}
    virtual void LeistenBestücken() {}
    // True for an element whose ZeitschrittAusführen writes its position into the model, as a
    // step does; the refresh after opening or a reset leaves such elements out.
    virtual bool SchreibtInsModell() const { return false; }

    // The single binding of an element that binds one quantity; nullptr for the others, which
    // then have no members BezugZuweisen and BezugAbfragen.
    virtual Bezug* hauptBezug() { return nullptr; }
    const Bezug* hauptBezug() const { return const_cast<Element*>(this)->hauptBezug(); }
    // Stores the three names of the binding; does nothing on an element without binding.
    void BezugZuweisen(const QString& objektName, const QString& größenName, const QString& teil);
    // Text form of the binding; ";;" for an element without binding.
    QString BezugAbfragen() const;

    // Smallest useful width and height in twips, on the elements that measure themselves.
    virtual std::optional<double> MinimaleBreite() { return std::nullopt; }
    virtual std::optional<double> MinimaleHöhe() { return std::nullopt; }

    // The widget that shows the element; nullptr for an element without one.
    virtual QWidget* steuerelement() { return nullptr; }

    // --- Access by name ------------------------------------------------------------------
    // Names are looked up exactly first, then without regard to letter case.
    bool hatEigenschaft(const QString& name) const;
    // The value of a property; nullopt when the element has no property of that name.
    std::optional<QVariant> eigenschaft(const QString& name) const;
    // Sets a property; false when the element has none of that name or it is read-only.
    bool eigenschaftSetzen(const QString& name, const QVariant& wert);
    bool hatMethode(const QString& name) const;
    // Calls a member; nullopt when the element has no member of that name (or, for the binding
    // members, no binding). Missing arguments are taken as empty values.
    std::optional<QVariant> aufrufen(const QString& name, const QVariantList& argumente = {});
    // Names of all properties, the common ones first.
    QStringList eigenschaftsNamen() const;

protected:
    // The element's own properties and members, in addition to the common ones (StandardBereich,
    // the six refresh operations, the binding and measuring members). Usually a static table.
    virtual std::span<const Eigenschaft> eigeneEigenschaften() const { return {}; }
    virtual std::span<const Methode> eigeneMethoden() const { return {}; }

private:
    const Eigenschaft* findeEigenschaft(const QString& name) const;
    const Methode* findeMethode(const QString& name) const;
};

// --- Table helpers: one line per property instead of hand-made accessor pairs --------------

// A property stored in a plain member variable.
template <typename E, typename T>
Eigenschaft feldEigenschaft(const QString& name, T E::*feld)
{
    static_assert(std::is_base_of_v<Element, E>);
    return {name,
            [feld](const Element& e) { return QVariant::fromValue(static_cast<const E&>(e).*feld); },
            [feld](Element& e, const QVariant& v) { static_cast<E&>(e).*feld = wertAus<T>(v); }};
}

// A property with a getter and a setter member function (setter may be nullptr: read-only).
template <typename E, typename T, typename S>
Eigenschaft zugriffEigenschaft(const QString& name, T (E::*lesen)() const, void (E::*schreiben)(S))
{
    static_assert(std::is_base_of_v<Element, E>);
    using Wert = std::remove_cvref_t<S>;
    Eigenschaft p{name,
                  [lesen](const Element& e) { return QVariant::fromValue((static_cast<const E&>(e).*lesen)()); },
                  {}};
    if (schreiben)
        p.schreiben = [schreiben](Element& e, const QVariant& v) { (static_cast<E&>(e).*schreiben)(wertAus<Wert>(v)); };
    return p;
}

// The pair of binding members for one binding of an element with several bindings, for
// example "BezugXZuweisen" / "BezugXAbfragen".
template <typename E>
std::array<Methode, 2> bezugsMethoden(const QString& zuweisenName, const QString& abfragenName, Bezug E::*feld)
{
    static_assert(std::is_base_of_v<Element, E>);
    return {Methode{zuweisenName,
                    [feld](Element& e, const QVariantList& a) {
                        auto arg = [&a](int i) { return i < a.size() ? wertAus<QString>(a[i]) : QString(); };
                        (static_cast<E&>(e).*feld).zuweisen(arg(0), arg(1), arg(2));
                        return QVariant();
                    }},
            Methode{abfragenName, [feld](Element& e, const QVariantList&) {
                        return QVariant((static_cast<E&>(e).*feld).text());
                    }}};
}

} // namespace Applikation
