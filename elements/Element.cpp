/*
 * Implements the binding's text form, the QVariant conversions for settings handed over by name,
 * and the lookup of properties and members by name. Each lookup runs over the element's own table
 * and then the common one, first with exact names and then ignoring case. So an own entry hides a
 * common entry of the same name, and an exact match in the common table wins over a
 * case-insensitive match in the own table. hatMethode and aufrufen then hide the common binding
 * and measuring members on elements that have no binding or do not measure themselves. The common
 * tables are function-local statics, built on first use.
 */
#include "elements/Element.h"

#include "platform/Texte.h"
#include "platform/Zahlen.h"

namespace Applikation {

void Bezug::zuweisen(const QString& objektName, const QString& größenName, const QString& teil)
{
    ObjektName = objektName;
    GrößenName = größenName;
    Teil = teil;
}

QString Bezug::text() const
{
    // ausText splits at the first two semicolons, so only names without ';' come back unchanged.
    return ObjektName + u';' + GrößenName + u';' + Teil;
}

Bezug Bezug::ausText(const QString& text)
{
    Bezug b;
    // Example: "Kugel;Ort;x" gives object "Kugel", quantity "Ort" and part "x"; "Kugel" alone
    // fills only the object name.
    const qsizetype erstes = text.indexOf(u';');
    if (erstes < 0) {
        b.ObjektName = text;
        return b;
    }
    b.ObjektName = text.left(erstes);
    const qsizetype zweites = text.indexOf(u';', erstes + 1);
    // "Kugel;Ort" has no second semicolon, so the part stays empty.
    if (zweites < 0) {
        b.GrößenName = text.mid(erstes + 1);
        return b;
    }
    b.GrößenName = text.mid(erstes + 1, zweites - erstes - 1);
    // "a;b;c;d" gives the part "c;d".
    b.Teil = text.mid(zweites + 1);
    return b;
}

// --- Conversions -------------------------------------------------------------------------

namespace {

bool istText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString;
}

double zahlAus(const QVariant& v)
{
    if (istText(v))
        return Plattform::CDbl(v.toString());
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

} // namespace

template <>
QString wertAus<QString>(const QVariant& wert)
{
    // Only Double and Float go through CStr's number format; every other type except Bool uses
    // QVariant::toString.
    switch (wert.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Plattform::CStr(wert.toDouble());
    case QMetaType::Bool:
        // Truth values turn into text the way the configuration files write them.
        return wert.toBool() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    default:
        return wert.toString();
    }
}

template <>
double wertAus<double>(const QVariant& wert)
{
    return zahlAus(wert);
}

template <>
int wertAus<int>(const QVariant& wert)
{
    return Plattform::CInt(zahlAus(wert));
}

template <>
short wertAus<short>(const QVariant& wert)
{
    const double d = zahlAus(wert);
    // A number that passtInInt16 rejects gives 0 instead of a wrapped value.
    return Plattform::passtInInt16(d) ? static_cast<short>(Plattform::CInt(d)) : short(0);
}

template <>
bool wertAus<bool>(const QVariant& wert)
{
    if (istText(wert)) {
        const QString t = wert.toString();
        // A recognised truth word decides first; any other text is trimmed and read as a number,
        // where anything but 0 counts as true.
        if (const std::optional<bool> wahr = Plattform::Wahrheitswort(t))
            return *wahr;
        return Plattform::CDbl(t.trimmed()) != 0.0;
    }
    if (wert.typeId() == QMetaType::Bool)
        return wert.toBool();
    // Neither text nor Bool: a nonzero number is true, and an unconvertible value is false.
    return zahlAus(wert) != 0.0;
}

// --- Binding -----------------------------------------------------------------------------

void Element::BezugZuweisen(const QString& objektName, const QString& größenName, const QString& teil)
{
    if (Bezug* b = hauptBezug())
        b->zuweisen(objektName, größenName, teil);
}

QString Element::BezugAbfragen() const
{
    if (const Bezug* b = hauptBezug())
        return b->text();
    // Matches the text of an unbound Bezug, whose three names are empty.
    return QStringLiteral(";;");
}

// --- Access by name ----------------------------------------------------------------------

namespace {

QString argText(const QVariantList& a, int i)
{
    // Missing arguments become empty texts, so BezugZuweisen with one argument clears the quantity
    // and the part.
    return i < a.size() ? wertAus<QString>(a[i]) : QString();
}

QVariant optionalWert(const std::optional<double>& w)
{
    return w ? QVariant(*w) : QVariant();
}

const std::array<Eigenschaft, 1>& gemeinsameEigenschaften()
{
    static const std::array<Eigenschaft, 1> tabelle{
        Eigenschaft{QStringLiteral("StandardBereich"),
                    [](const Element& e) { return QVariant::fromValue(e.StandardBereich); },
                    [](Element& e, const QVariant& v) { e.StandardBereich = wertAus<int>(v); }},
    };
    return tabelle;
}

// The member is a template argument, so the lambda captures nothing and fits the plain Methode
// table; arguments are ignored and the result is an invalid QVariant.
template <void (Element::*M)()>
Methode auffrischung(const QString& name)
{
    return {name, [](Element& e, const QVariantList&) {
                (e.*M)();
                return QVariant();
            }};
}

const std::array<Methode, 10>& gemeinsameMethoden()
{
    // The count in the type must match the entries: with fewer entries the remaining elements
    // would be Methode values with empty names and empty functions.
    static const std::array<Methode, 10> tabelle{
        auffrischung<&Element::FarbschemaAktualisieren>(QStringLiteral("FarbschemaAktualisieren")),
        auffrischung<&Element::SchriftenAktualisieren>(QStringLiteral("SchriftenAktualisieren")),
        auffrischung<&Element::BearbeitungAktualisieren>(QStringLiteral("BearbeitungAktualisieren")),
        auffrischung<&Element::ZeitschrittAusführen>(QStringLiteral("ZeitschrittAusführen")),
        auffrischung<&Element::AnzeigeAktualisieren>(QStringLiteral("AnzeigeAktualisieren")),
        auffrischung<&Element::LeistenBestücken>(QStringLiteral("LeistenBestücken")),
        Methode{QStringLiteral("BezugZuweisen"),
                [](Element& e, const QVariantList& a) {
                    e.BezugZuweisen(argText(a, 0), argText(a, 1), argText(a, 2));
                    return QVariant();
                }},
        Methode{QStringLiteral("BezugAbfragen"), [](Element& e, const QVariantList&) { return QVariant(e.BezugAbfragen()); }},
        Methode{QStringLiteral("MinimaleBreite"),
                [](Element& e, const QVariantList&) { return optionalWert(e.MinimaleBreite()); }},
        Methode{QStringLiteral("MinimaleHöhe"),
                [](Element& e, const QVariantList&) { return optionalWert(e.MinimaleHöhe()); }},
    };
    return tabelle;
}

template <typename Eintrag, typename Tabelle>
const Eintrag* suche(const Tabelle& tabelle, const QString& name, bool exakt)
{
    for (const Eintrag& e : tabelle)
        if (exakt ? e.name == name : Plattform::gleichOhneGroß(e.name, name))
            return &e;
    return nullptr;
}

} // namespace

const Eigenschaft* Element::findeEigenschaft(const QString& name) const
{
    // Order: exact own, exact common, case-free own, case-free common.
    for (bool exakt : {true, false}) {
        if (auto* p = suche<Eigenschaft>(eigeneEigenschaften(), name, exakt))
            return p;
        if (auto* p = suche<Eigenschaft>(gemeinsameEigenschaften(), name, exakt))
            return p;
    }
    return nullptr;
}

const Methode* Element::findeMethode(const QString& name) const
{
    for (bool exakt : {true, false}) {
        if (auto* m = suche<Methode>(eigeneMethoden(), name, exakt))
            return m;
        if (auto* m = suche<Methode>(gemeinsameMethoden(), name, exakt))
            return m;
    }
    return nullptr;
}

bool Element::hatEigenschaft(const QString& name) const
{
    return findeEigenschaft(name) != nullptr;
}

std::optional<QVariant> Element::eigenschaft(const QString& name) const
{
    if (const Eigenschaft* p = findeEigenschaft(name); p && p->lesen)
        return p->lesen(*this);
    return std::nullopt;
}

bool Element::eigenschaftSetzen(const QString& name, const QVariant& wert)
{
    const Eigenschaft* p = findeEigenschaft(name);
    if (!p || !p->schreiben)
        return false;
    p->schreiben(*this, wert);
    return true;
}

bool Element::hatMethode(const QString& name) const
{
    const Methode* m = findeMethode(name);
    if (!m)
        return false;
    // An own member always counts; the checks below apply only to the common ones. They compare
    // the table's spelling, so a request in other letter case is checked the same way.
    if (suche<Methode>(eigeneMethoden(), m->name, true))
        return true;
    // The common binding and measuring members exist only on the elements that have them.
    if (m->name == QStringLiteral("BezugZuweisen") || m->name == QStringLiteral("BezugAbfragen"))
        return hauptBezug() != nullptr;
    if (m->name == QStringLiteral("MinimaleBreite"))
        return const_cast<Element*>(this)->MinimaleBreite().has_value();
    if (m->name == QStringLiteral("MinimaleHöhe"))
        return const_cast<Element*>(this)->MinimaleHöhe().has_value();
    return true;
}

std::optional<QVariant> Element::aufrufen(const QString& name, const QVariantList& argumente)
{
    const Methode* m = findeMethode(name);
    if (!m)
        return std::nullopt;
    // Decided by the found entry's name, so an own member called BezugZuweisen is run even without
    // a main binding.
    const bool eigene = suche<Methode>(eigeneMethoden(), m->name, true) != nullptr;
    if (!eigene && (m->name == QStringLiteral("BezugZuweisen") || m->name == QStringLiteral("BezugAbfragen"))
        && hauptBezug() == nullptr)
        return std::nullopt;
    QVariant ergebnis = m->aufrufen(*this, argumente);
    // optionalWert turns a missing measure into an invalid QVariant; for the common measuring
    // members that becomes nullopt, as if the member did not exist.
    if (!eigene && (m->name == QStringLiteral("MinimaleBreite") || m->name == QStringLiteral("MinimaleHöhe"))
        && !ergebnis.isValid())
        return std::nullopt;
    return ergebnis;
}

QStringList Element::eigenschaftsNamen() const
{
    QStringList namen;
    // An own property with a common name is listed twice.
    for (const Eigenschaft& p : gemeinsameEigenschaften())
        namen << p.name;
    for (const Eigenschaft& p : eigeneEigenschaften())
        namen << p.name;
    return namen;
}

} // namespace Applikation
