/*
 * Keeps one stored value per row of the component's table and routes get and let by name through
 * that row. A row either holds its value in the component or reads and writes it through
 * `lesen`/`schreiben`. A let converts the value with `umwandeln`, applies the file-name and
 * `annehmen` checks, stores it, runs the row's steps and then raises `EigenschaftGeändert`.
 * `InitProperties` and `ReadProperties` walk `lesefolge` and then run `Startprozedur`, while
 * `WriteProperties` walks `schreibfolge`. The layout helpers wrap each child call in `still`, so
 * one failing call leaves the next one to run.
 */
#include "library/components/Komponente.h"

#include "library/components/Verweigerung.h"
#include "library/engine/mBerechnung.h"
#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <cmath>
#include <limits>

namespace Quindel {

namespace {

// The zero of each type is 0, 0.0 or false; `Str` leaves the switch and gets an empty text.
QVariant nullWert(Typ typ)
{
    switch (typ) {
    case Typ::I2: return QVariant(0);
    case Typ::R8: return QVariant(0.0);
    case Typ::Bool: return QVariant(false);
    case Typ::Str: break;
    }
    return QVariant(QString());
}

std::optional<double> alsZahl(const QVariant& wert)
{
    bool ok = false;
    double d = 0;
    if (wert.typeId() == QMetaType::QString)
        d = Plattform::CDbl(wert.toString(), &ok);
    else
        d = wert.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

std::optional<QVariant> umwandeln(Typ typ, const QVariant& wert)
{
    switch (typ) {
    // A number outside the 16-bit range is refused before `CInt` runs, so 40000 gives empty
    // instead of a wrapped value.
    case Typ::I2: {
        const auto d = alsZahl(wert);
        if (!d || !Plattform::passtInInt16(*d))
            return std::nullopt;
        return QVariant(Plattform::CInt(*d));
    }
    case Typ::R8: {
        const auto d = alsZahl(wert);
        return d ? std::optional<QVariant>(QVariant(*d)) : std::nullopt;
    }
    // A bool passes unchanged and a text is tried as a truth word first. Only then does it count
    // as a number, where any non-zero value such as 2 gives True.
    case Typ::Bool: {
        if (wert.typeId() == QMetaType::Bool)
            return wert;
        if (wert.typeId() == QMetaType::QString)
            if (const auto w = Plattform::Wahrheitswort(wert.toString()))
                return QVariant(*w);
        const auto d = alsZahl(wert);
        return d ? std::optional<QVariant>(QVariant(*d != 0.0)) : std::nullopt;
    }
    // `Str` never refuses: doubles are formatted by `Plattform::CStr`, and every other variant by
    // `toString`.
    case Typ::Str:
        if (wert.typeId() == QMetaType::Double)
            return QVariant(Plattform::CStr(wert.toDouble()));
        return QVariant(wert.toString());
    }
    // Reached only for a `Typ` value outside its four enumerators.
    return std::nullopt;
}

bool bloßerDateiname(const QString& name)
{
    return !name.contains(u'/') && !name.contains(u'\\');
}

// `tabelle_` is a reference, so the table must outlive the component. The rows keep table order,
// and for a duplicate name `insert` replaces the index entry, so only the later row is reachable
// by name.
Komponente::Komponente(const Komponententabelle& tabelle) : tabelle_(tabelle)
{
    werte_.reserve(tabelle_.eigenschaften.size());
    for (const Eigenschaft& e : tabelle_.eigenschaften) {
        index_.insert(e.name, static_cast<int>(werte_.size()));
        werte_.push_back(nullWert(e.typ));
    }
}

// The -1 default marks an unknown name. Bag-only rows are found here too, which lets the stores
// and the bag events reach them.
int Komponente::zeile(const QString& name) const
{
    const int i = index_.value(name, -1);
    if (i < 0)
        throw Verweigerung(QStringLiteral("Die Eigenschaft \"%1\" gibt es bei %2 nicht.").arg(name, klasse()));
    return i;
}

// Refuses bag-only rows with the same message as unknown names, so hosts cannot tell the two
// apart.
int Komponente::öffentlicheZeile(const QString& name) const
{
    if (!hatEigenschaft(name))
        throw Verweigerung(QStringLiteral("Die Eigenschaft \"%1\" gibt es bei %2 nicht.").arg(name, klasse()));
    return zeile(name);
}

QVariant Komponente::standard(const Eigenschaft& e) const
{
    return e.standardVon ? e.standardVon() : e.standard;
}

bool Komponente::hatEigenschaft(const QString& name) const
{
    const int i = index_.value(name, -1);
    return i >= 0 && !tabelle_.eigenschaften[static_cast<std::size_t>(i)].nurBeutel;
}

// A child-held row is read live through `lesen`; an own row returns its stored slot.
QVariant Komponente::eigenschaft(const QString& name)
{
    const int i = öffentlicheZeile(name);
    const Eigenschaft& e = tabelle_.eigenschaften[static_cast<std::size_t>(i)];
    return e.lesen ? e.lesen(*this) : werte_[static_cast<std::size_t>(i)];
}

// The reference stays valid because `werte_` only grows in the constructor. For a row with
// `schreiben` this slot keeps the value it had before, since stores go to the child.
const QVariant& Komponente::gespeichert(const QString& name) const
{
    return werte_[static_cast<std::size_t>(zeile(name))];
}

void Komponente::speichern(const QString& name, const QVariant& wert)
{
    direktSpeichern(tabelle_.eigenschaften[static_cast<std::size_t>(zeile(name))], wert);
}

// `e` always comes from the table, so its name is in `index_`. A row with `schreiben` never
// touches `werte_`.
void Komponente::direktSpeichern(const Eigenschaft& e, const QVariant& wert)
{
    if (e.schreiben)
        e.schreiben(*this, wert);
    else
        werte_[static_cast<std::size_t>(index_.value(e.name))] = wert;
}

// Order: public row, conversion, file-name check, `annehmen`, store, steps, notice. A refused file
// name or an `annehmen` of false returns without an error and without steps or notice. An
// exception from a step leaves the value stored but skips the notice.
void Komponente::setEigenschaft(const QString& name, const QVariant& wert)
{
    const Eigenschaft& e = tabelle_.eigenschaften[static_cast<std::size_t>(öffentlicheZeile(name))];
    auto v = umwandeln(e.typ, wert);
    if (!v)
        throw Verweigerung(QStringLiteral("Der Wert \"%1\" passt nicht zur Eigenschaft \"%2\".").arg(wert.toString(), name));
    // File names are bare names in the component's folder; a path would make the children
    // read and write outside it.
    if (e.dateiname && !bloßerDateiname(v->toString()))
        return;
    if (e.annehmen && !e.annehmen(*this, *v))
        return;
    direktSpeichern(e, *v);
    // The steps run whatever the value and whether or not it changed.
    if (!e.schritteNurBeiFalsch || !v->toBool())
        for (const QString& s : e.schritte)
            schrittAusführen(s);
    if (e.gemeldet)
        EigenschaftGeändert(e.name);
}

// Uses `zeile`, so bag-only rows also get their defaults. Dereferencing `umwandeln` requires each
// default to convert to its row's type. Unlike `ReadProperties`, an exception from `Startprozedur`
// reaches the caller here.
void Komponente::InitProperties()
{
    for (const Lesung& l : tabelle_.lesefolge) {
        try {
            const Eigenschaft& e = tabelle_.eigenschaften[static_cast<std::size_t>(zeile(l.schlüssel))];
            const QVariant v = *umwandeln(e.typ, standard(e));
            if (l.ziel)
                l.ziel(*this, v);
            else
                direktSpeichern(e, v);
        } catch (const Verweigerung&) {
            // Each statement on its own: a child that refuses one value leaves the others.
        }
    }
    schrittAusführen(QStringLiteral("Startprozedur"));
}

// Text rows read with their default. Number rows read against a NaN so a missing key can be told
// apart: missing gives the converted default, while NaN from a present key leaves the old value.
// Bool rows read against their default and are converted directly.
void Komponente::ReadProperties(const Beutel& beutel)
{
    constexpr double keineZahl = std::numeric_limits<double>::quiet_NaN();
    for (const Lesung& l : tabelle_.lesefolge) {
        try {
            const Eigenschaft& e = tabelle_.eigenschaften[static_cast<std::size_t>(zeile(l.schlüssel))];
            std::optional<QVariant> v;
            if (e.typ == Typ::Str) {
                v = beutel.lesen(l.schlüssel, standard(e)).toString();
                // A refused file name, or an empty folder, gives the default: the component runs
                // with its own files, and the next save writes the default, not an empty text.
                if ((e.dateiname && !bloßerDateiname(v->toString())) || (e.leerIstStandard && v->toString().isEmpty()))
                    v = umwandeln(e.typ, standard(e));
            } else {
                // Read against a default that no text converts to, so that a value which does
                // not convert is told apart from a missing key.
                const QVariant r = beutel.lesen(l.schlüssel, e.typ == Typ::Bool ? standard(e) : QVariant(keineZahl));
                // Example: an `I2` key that is absent gives NaN, `enthält` is false, and the
                // default is used. A present 70000 converts to empty at `umwandeln` and is skipped
                // below.
                if (e.typ != Typ::Bool && std::isnan(r.toDouble()))
                    v = beutel.enthält(l.schlüssel) ? std::nullopt : umwandeln(e.typ, standard(e));
                else
                    v = umwandeln(e.typ, r);
            }
            if (!v)
                continue; // the property keeps the value it had before reading
            if (l.ziel)
                l.ziel(*this, *v);
            else
                direktSpeichern(e, *v);
        } catch (const Verweigerung&) {
        }
    }
    // An error ends a restored instance's start at that step, silently: the remaining steps
    // do not run and the host is not told that the start is complete.
    try {
        // Catches every `std::exception`, not only `Verweigerung`, so no start error of a restored
        // instance reaches the host.
        schrittAusführen(QStringLiteral("Startprozedur"));
    } catch (const std::exception&) {
    }
}

// Keys follow `schreibfolge`. A child-held row with `lesen` is written as the child reports it; an
// own row, even one with a `lesen`, writes its stored copy. A value that does not convert is left
// out without an error, and the converted default goes along with each value.
void Komponente::WriteProperties(Beutel& beutel)
{
    for (const QString& k : tabelle_.schreibfolge) {
        try {
            const Eigenschaft& e = tabelle_.eigenschaften[static_cast<std::size_t>(zeile(k))];
            // An own property whose get reads a child writes the component's own copy.
            const bool eigen = e.halter.isEmpty() && e.lesen && !e.schreiben;
            const auto v = umwandeln(e.typ, e.lesen && !eigen ? e.lesen(*this) : gespeichert(k));
            if (v)
                beutel.schreiben(k, *v, *umwandeln(e.typ, standard(e)));
        } catch (const Verweigerung&) {
        }
    }
}

// Only names listed in `tabelle_.methoden` pass. `AutomatischeGrößenanpassung` needs a first
// argument that converts to a truth value, and any further arguments are ignored.
QVariant Komponente::methodeAufrufen(const QString& name, const QVariantList& argumente)
{
    if (!tabelle_.methoden.contains(name))
        throw Verweigerung(QStringLiteral("Die Methode \"%1\" gibt es bei %2 nicht.").arg(name, klasse()));
    if (name == QStringLiteral("AutomatischeGrößenanpassung")) {
        const auto w = argumente.isEmpty() ? std::nullopt : umwandeln(Typ::Bool, argumente.first());
        if (!w)
            throw Verweigerung(QStringLiteral("Die Methode \"%1\" erwartet einen Wahrheitswert.").arg(name));
        AutomatischeGrößenanpassung(w->toBool());
        return QVariant();
    }
    return methode(name, argumente);
}

// The default ignores the arguments and returns an empty variant.
QVariant Komponente::methode(const QString& name, const QVariantList&)
{
    schrittAusführen(name);
    return QVariant();
}

// The logo adapts on every resize. `größeAngepasst` runs even when `Anordnen` returned early
// because updates are suspended.
void Komponente::Resize()
{
    logoAnpassen();
    if (AutomatischAnpassen_) {
        Anordnen();
        größeAngepasst();
    }
}

// False only clears the flag; the current layout stays as it is.
void Komponente::AutomatischeGrößenanpassung(bool wWert)
{
    AutomatischAnpassen_ = wWert;
    if (wWert)
        Resize();
}

// The flag is set after the event is raised, so a handler that throws leaves it false and the next
// call raises again.
void Komponente::StartprozedurMelden()
{
    if (StartprozedurGemeldet_)
        return;
    StartprozedurAbgeschlossen();
    StartprozedurGemeldet_ = true;
}

// Centring takes half the free space: with `ScaleHeight_` 10440 and a frame 2040 high, the top is
// (10440 − 2040) / 2 = 4200.
void Komponente::MomentZeigen(iKind& f)
{
    still([&] { f.setTop(static_cast<float>((ScaleHeight_ - f.Height()) / 2)); });
    still([&] { f.setLeft(static_cast<float>((ScaleWidth_ - f.Width()) / 2)); });
    still([&] { f.setVisible(true); });
    still([&] { neuZeichnen(); });
}

void Komponente::MomentVerbergen(iKind& f)
{
    still([&] { f.setVisible(false); });
    still([&] { neuZeichnen(); });
}

void Komponente::farbschemaÜbernehmen()
{
    mBerechnung::FarbschemaSetzen(zahl("FarbSchema"));
}

void Komponente::vornZeigen(iKind& f)
{
    f.NachVorn();
    f.setVisible(true);
}

// The panel is sized for the class name first, so the centring uses the resized `Höhe` and
// `Breite`. Unlike the layout helpers, these calls are not guarded by `still`.
void Komponente::InfoZeigen(iInformation& info)
{
    info.Größenanpassung(klasse());
    info.setTop(static_cast<float>((ScaleHeight_ - info.Höhe()) / 2));
    info.setLeft(static_cast<float>((ScaleWidth_ - info.Breite()) / 2));
    vornZeigen(info);
}

// `DarstellungAktualisieren` runs after placing and before the chooser comes to the front.
void Komponente::fahrzeugwahlMittigZeigen(iFahrzeugWahl& f, const QString& typ, bool obenZuerst)
{
    const auto oben = [&] { f.setTop(static_cast<float>((ScaleHeight_ - f.Height()) / 2)); };
    if (obenZuerst)
        oben();
    f.setLeft(static_cast<float>((ScaleWidth_ - f.Width()) / 2));
    if (!obenZuerst)
        oben();
    f.DarstellungAktualisieren(typ);
    vornZeigen(f);
}

// The handlers capture `this` and `info` by reference, so both must outlive the logo's and the
// panel's connections.
void Komponente::infoVerbinden(iLogo& logo, iInformation& info)
{
    logo.Klick.verbinden([this, &info] { InfoZeigen(info); });
    info.Klick.verbinden([&info] { info.setVisible(false); });
}

// A handled method without a result gives an empty variant, and `ModellGeändert` gives the model's
// answer. `nullopt` tells the caller the name was not one of these.
std::optional<QVariant> Komponente::KinderMethode(const QString& name, iInformation& i, iModell& m, iSimulation& s)
{
    if (name == QLatin1String("InfoAnzeigen"))
        InfoZeigen(i);
    else if (name == QLatin1String("ModellSpeichern"))
        m.ModellSpeichern();
    else if (name == QStringLiteral("ModellGeändert"))
        return QVariant(m.ModellGeändert());
    else if (name == QLatin1String("AufzeichnungSpeichern"))
        s.AufzeichnungSpeichernMitDialog();
    else if (name == QStringLiteral("AufzeichnungÖffnen"))
        s.AufzeichnungÖffnenMitDialog();
    else
        return std::nullopt;
    return QVariant();
}

// Missing properties count as 0, and `L` and `E` are appended to, not cleared. Example: with
// `SimulationAnzeigen` 1, `SimulationAnzeigenReal` 1, `SimulationLeiste` 2 and
// `SimulationÄnderungReal` 0, `L` gains "Simulation ausblenden;" and `E` gains "Simulation
// bearbeiten;".
void Komponente::elementEinträge(const QStringList& wörter, QString& L, QString& E) const
{
    const auto wert = [this](const QString& n) { return hatEigenschaft(n) ? gespeichert(n).toInt() : 0; };
    for (const QString& W : wörter) {
        if (wert(W + QStringLiteral("Anzeigen")) != 1)
            continue;
        if (wert(W + QStringLiteral("AnzeigenReal")) == 1) {
            L += W + QStringLiteral(" ausblenden;");
            if (wert(W + QStringLiteral("Leiste")) > 0 || wert(W + QStringLiteral("Auswahl")) > 0)
                E += W + (wert(W + QStringLiteral("ÄnderungReal")) == 1 ? QStringLiteral(" fixieren;")
                                                                          : QStringLiteral(" bearbeiten;"));
        } else {
            L += W + QStringLiteral(" einblenden;");
        }
    }
}

void Komponente::hintergrundAnordnen(iKind& h)
{
    still([&] { h.setTop(0); });
    still([&] { h.setLeft(0); });
    still([&] { h.setHeight(static_cast<float>(ScaleHeight_)); });
    still([&] { h.setWidth(static_cast<float>(ScaleWidth_)); });
}

void Komponente::logoAnordnen(iKind& logo)
{
    still([&] { logo.setTop(120); });
    still([&] { logo.setLeft(120); });
}

// Example: a logo with top 120 and height 900 puts the panel top at 1080. Without a foot control
// and with `ScaleHeight_` 10440, the height is 10440 − 1080 − 120 = 9240. With a foot control at
// top 9000, the height is 9000 − 1080 − 60 = 7860.
void Komponente::panelAnordnen(iKind& logo, iKind& panel, iKind* fuß)
{
    const auto f = [](double v) { return static_cast<float>(v); };
    still([&] { panel.setLeft(120); });
    still([&] { panel.setTop(f(double(logo.Top()) + logo.Height() + 60)); });
    still([&] { panel.setWidth(logo.Width()); });
    if (fuß)
        still([&] { panel.setHeight(f(double(fuß->Top()) - panel.Top() - 60)); });
    else
        still([&] { panel.setHeight(f(ScaleHeight_ - panel.Top() - 120)); });
}

// A component without this property never suspends its layout.
bool Komponente::AktualisierungAussetzen() const
{
    return hatEigenschaft(QStringLiteral("AktualisierungAussetzen"))
           && gespeichert(QStringLiteral("AktualisierungAussetzen")).toBool();
}

// The static table is built once for all components. Calls through the member pointers dispatch
// virtually to the component's override, and an unknown name gives false rather than a refusal.
bool Komponente::gemeinsamerSchritt(const QString& schritt)
{
    using Schritt = void (Komponente::*)();
    static const QHash<QString, Schritt> schritte = {
        {QStringLiteral("Startprozedur"), &Komponente::Startprozedur},
        {QStringLiteral("ModellLaden"), &Komponente::ModellLaden},
        {QStringLiteral("FarbschemaSetzen"), &Komponente::FarbschemaSetzen},
        {QStringLiteral("ObjektDateiSetzen"), &Komponente::ObjektDateiSetzen},
        {QStringLiteral("VektorDateiSetzen"), &Komponente::VektorDateiSetzen},
        {QStringLiteral("Anordnen"), &Komponente::Anordnen},
    };
    const auto s = schritte.value(schritt, nullptr);
    if (s)
        (this->*s)();
    return s != nullptr;
}

void Komponente::Anordnen()
{
    if (AktualisierungAussetzen())
        return;
    anordnen();
}

} // namespace Quindel
