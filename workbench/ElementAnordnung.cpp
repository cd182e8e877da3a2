// Layout pass and layout variants of the element registry.
#include "workbench/ElementRegister.h"

#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <QMultiHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Applikation {

// These values match the in-class defaults. Every box the layout pass computes is derived from
// these four lengths.
void ElementRegister::LängenZurücksetzen()
{
    Rand = 150;
    Abstand = 120;
    Leistenhöhe = 1300;
    Leistenbreite = 1600;
}

namespace {

// Refresh calls of the layout pass: an element that fails in one is passed over for that call.
template <typename F>
void ohneFehler(F f)
{
    try {
        f();
    } catch (...) {
    }
}

// Holds a box to the window and as much again on every side. Numbers from a file reach the boxes
// unchecked (huge bar heights, edges of billions of percent); a control paints a picture of its
// box's size, so an unbounded box would take gigabytes before the window appears. A box that is
// no number at all is emptied, and so hidden.
void feldHalten(ElementEintrag& e, double clientBreite, double clientHöhe)
{
    // A window not yet laid out still leaves elements room to be placed.
    constexpr double kleinsteFläche = 15000;
    // Example: for a client 10000 twips wide, b is 15000, so left and right edges are held between
    // -15000 and 30000. A NaN edge takes the lower bound.
    const double b = std::max(clientBreite, kleinsteFläche), h = std::max(clientHöhe, kleinsteFläche);
    auto halten = [](double& wert, double von, double bis) {
        wert = std::isnan(wert) ? von : std::clamp(wert, von, bis);
    };
    halten(e.FeldLinks, -b, 2 * b);
    halten(e.FeldRechts, -b, 2 * b);
    halten(e.FeldOben, -h, 2 * h);
    halten(e.FeldUnten, -h, 2 * h);
    // Clamping can move either side, so the size is computed again from the held edges.
    e.FeldBreite = e.FeldRechts - e.FeldLinks;
    e.FeldHöhe = e.FeldUnten - e.FeldOben;
}

} // namespace

void ElementRegister::ElementeAnordnen(double clientBreite, double clientHöhe)
{
    // This runs first so that the current variant's visibility and user-area percentages are in
    // the records before any box is computed from them.
    VarianteAktualisieren();

    // With the default lengths and a 12000 × 9000 client: Oben = 150 + 120 + 1300 = 1570, Links =
    // 150 + 120 + 1600 = 1870, Unten = 8850, Rechts = 11850, Breite = 9980, Höhe = 7280.
    const double R = Rand, A = Abstand;
    bereich.Oben = R + A + Leistenhöhe;
    bereich.Links = R + A + Leistenbreite;
    bereich.Unten = clientHöhe - R;
    bereich.Rechts = clientBreite - R;
    bereich.Breite = bereich.Rechts - bereich.Links;
    bereich.Höhe = bereich.Unten - bereich.Oben;

    // Standard-area records come first, so indices below this count are the standard area. Anzahl
    // enters "Standard" with 0 when it is not yet in the kind table.
    const int standard = Anzahl(QStringLiteral("Standard"));
    // The sequence reads both vectors live, so its size follows records that a refresh call
    // creates or removes.
    const auto einträge = Einträge();
    for (std::size_t i = 0; i < einträge.size(); ++i) {
        ElementEintrag& e = einträge[i];
        // Shown is decided only in the second loop, after all boxes exist.
        e.Angezeigt = false;
        if (Element* el = e.Steuerelement.get()) {
            // Each call is guarded on its own, so a throw in one refresh still lets the later ones
            // run.
            ohneFehler([el] { el->FarbschemaAktualisieren(); });
            ohneFehler([el] { el->SchriftenAktualisieren(); });
            ohneFehler([el] { el->LeistenBestücken(); });
            ohneFehler([el] { el->BearbeitungAktualisieren(); });
        }
        // The refresh calls may have changed the records, so the index is checked again and the
        // record is reached through einträge[i] rather than through e.
        if (i < einträge.size()) {
            if (static_cast<long>(i) < standard)
                StandardElementAnordnen(einträge[i], clientBreite, clientHöhe);
            else
                BenutzerElementAnordnen(einträge[i]);
            // Both layouts go through the same holding, so a percentage read from a file cannot
            // produce an unbounded box.
            feldHalten(einträge[i], clientBreite, clientHöhe);
        }
    }

    for (std::size_t i = 0; i < einträge.size(); ++i) {
        ElementEintrag& e = einträge[i];
        // A standard element with variants is shown exactly when its Sichtbar is 1, whatever its
        // box. Every other element is shown when its box has positive width and height.
        if (static_cast<long>(i) < standard && VarianteVorhanden(e.Name))
            e.Angezeigt = e.Sichtbar == 1;
        else
            e.Angezeigt = e.FeldUnten > e.FeldOben && e.FeldRechts > e.FeldLinks;
    }
}

// Percentages are taken of the user area, and each edge is pulled in by half a gap. Example:
// Breite 9980, Links 0, Rechts 50 gives 1930 to 6800, so a neighbour starting at 50 begins at
// 6920, one full gap away.
void ElementRegister::BenutzerElementAnordnen(ElementEintrag& e)
{
    const double A = Abstand;
    e.FeldLinks = bereich.Breite / 100 * e.Links + bereich.Links + A / 2;
    e.FeldRechts = bereich.Breite / 100 * e.Rechts + bereich.Links - A / 2;
    e.FeldOben = bereich.Höhe / 100 * e.Oben + bereich.Oben + A / 2;
    e.FeldUnten = bereich.Höhe / 100 * e.Unten + bereich.Oben - A / 2;
    e.FeldBreite = e.FeldRechts - e.FeldLinks;
    e.FeldHöhe = e.FeldUnten - e.FeldOben;
}

// Standard elements get fixed slots by exact name in the left strip and the top bar around the
// user area. Names with other numbers fall into the last branch.
void ElementRegister::StandardElementAnordnen(ElementEintrag& e, double clientBreite, double clientHöhe)
{
    const double R = Rand, A = Abstand, LH = Leistenhöhe, LB = Leistenbreite;
    const double UO = bereich.Oben, UL = bereich.Links, UU = bereich.Unten, UR = bereich.Rechts;
    // The middle of the top bar is counted only for the elements placed in it, so that a pass
    // over many standard-area elements does not count the area once per element.
    auto t = [&] { return UL + A / 2 + (LH + A) * StAnz(QStringLiteral("Tacho")); };
    auto r = [&] { return UR - A / 2 - (LH + A) * StAnz(QStringLiteral("Uhr")); };
    // This turns a count into 0 or 1, so the slider drops by one row at most, however many inputs
    // or outputs are counted.
    auto s = [](int x) { return x > 0 ? 1.0 : 0.0; };
    // A control that throws or gives no height yields 0. A given height is also kept in
    // LetzteMindesthöhe, which Regler1 reads later, possibly from an earlier pass.
    auto mindesthöhe = [&e, this]() {
        double m = 0;
        if (Element* el = e.Steuerelement.get()) {
            std::optional<double> h;
            ohneFehler([&] { h = el->MinimaleHöhe(); });
            if (h) {
                m = *h;
                LetzteMindesthöhe = m;
            }
        }
        return m;
    };

    const QString& n = e.Name;
    Tiefe tiefe = Tiefe::vorn;
    if (n == QStringLiteral("Hintergrund1")) {
        // Only this name is sent behind the others. Every other named slot goes to the front.
        e.FeldLinks = 0;
        e.FeldRechts = clientBreite;
        e.FeldOben = 0;
        e.FeldUnten = clientHöhe;
        tiefe = Tiefe::hinten;
    } else if (n == QStringLiteral("Logo1")) {
        e.FeldLinks = R + A / 2;
        e.FeldRechts = UL - A / 2;
        e.FeldOben = R + A / 2;
        e.FeldUnten = UO - A / 2;
    } else if (n == QStringLiteral("Konsole1")) {
        e.FeldLinks = R + A / 2;
        e.FeldRechts = UL - A / 2;
        e.FeldOben = UO + A / 2;
        // The console is two bar widths tall and sits directly under the logo.
        e.FeldUnten = e.FeldOben + 2 * LB;
    } else if (n == QStringLiteral("Steuerung1")) {
        e.FeldLinks = R + A / 2;
        e.FeldRechts = UL - A / 2;
        e.FeldUnten = UU - A / 2;
        e.FeldOben = e.FeldUnten - LB;
    } else if (n == QStringLiteral("Panel1")) {
        e.FeldLinks = R + A / 2;
        e.FeldRechts = UL - A / 2;
        // Example: one counted console moves the top down by 2 × 1600 + 120 = 3320. One counted
        // Steuerung raises the bottom by 1720.
        e.FeldOben = UO + A / 2 + StAnz(QStringLiteral("Konsole")) * (2 * LB + A);
        e.FeldUnten = UU - A / 2 - StAnz(QStringLiteral("Steuerung")) * (LB + A);
    } else if (n == QStringLiteral("Tacho1")) {
        e.FeldLinks = UL + A / 2;
        // The top bar spans from R + A/2 to UO − A/2, which is exactly LH tall, so each slot here
        // is an LH × LH square.
        e.FeldRechts = e.FeldLinks + LH;
        e.FeldOben = R + A / 2;
        e.FeldUnten = UO - A / 2;
    } else if (n == QStringLiteral("Tacho2")) {
        e.FeldLinks = UL + A / 2 + LH + A;
        e.FeldRechts = e.FeldLinks + LH;
        e.FeldOben = R + A / 2;
        e.FeldUnten = UO - A / 2;
    } else if (n == QStringLiteral("Uhr1")) {
        e.FeldRechts = UR - A / 2;
        e.FeldLinks = e.FeldRechts - LH;
        e.FeldOben = R + A / 2;
        e.FeldUnten = UO - A / 2;
    } else if (n == QStringLiteral("Ausgabe1")) {
        const double m = mindesthöhe();
        e.FeldLinks = t();
        e.FeldRechts = r();
        e.FeldUnten = UO - A / 2;
        // The slot hangs from the bottom of the top bar. A minimal height of 0 gives an empty box.
        e.FeldOben = e.FeldUnten - m;
    } else if (n == QStringLiteral("Eingabe1") || n == QStringLiteral("Eingabe2") || n == QStringLiteral("Eingabe3")
               || n == QStringLiteral("Eingabe4")) {
        const double m = mindesthöhe();
        // The slot number comes from the name's last digit, so "Eingabe3" gives 3.
        const int k = n.back().digitValue();
        const int anzahl = StAnz(QStringLiteral("Eingabe"));
        // With every standard input hidden by its variant there is no share to compute.
        const double links = t();
        const double d = r() - links;
        // Example: d = 6000 with four counted inputs gives w = (6000 − 360) / 4 = 1410, and
        // Eingabe3 starts at links + 2 × 1530.
        const double w = anzahl > 0 ? (d - (anzahl - 1) * A) / anzahl : 0.0;
        e.FeldLinks = links + (k - 1) * (w + A);
        e.FeldRechts = e.FeldLinks + w;
        e.FeldOben = R + A / 2;
        e.FeldUnten = e.FeldOben + m;
    } else if (n == QStringLiteral("Regler1")) {
        const double L = LetzteMindesthöhe;
        e.FeldLinks = t();
        e.FeldRechts = r();
        // The slider fills the top bar between the input row and the output row, using the last
        // minimal height asked for.
        e.FeldOben = R + A / 2 + (A + L) * s(StAnz(QStringLiteral("Eingabe")));
        e.FeldUnten = UO - A / 2 - (A + L) * s(StAnz(QStringLiteral("Ausgabe")));
    } else {
        // Any other name keeps its box and its depth.
        e.tiefe = Tiefe::unverändert;
        return;
    }
    // Only named slots reach here, so only they get a new size, a new depth and the fixed
    // properties.
    e.FeldBreite = e.FeldRechts - e.FeldLinks;
    e.FeldHöhe = e.FeldUnten - e.FeldOben;
    e.tiefe = tiefe;
    StandardElementEinrichten(e);
}

// This sets fixed property values by exact name, each guarded on its own. Because it runs on every
// layout pass, any other value of these properties is overwritten each time.
void ElementRegister::StandardElementEinrichten(ElementEintrag& e)
{
    Element* el = e.Steuerelement.get();
    if (!el)
        return;
    struct Wert {
        const char16_t* name;
        QVariant wert;
    };
    auto setzen = [el](std::initializer_list<Wert> werte) {
        for (const Wert& w : werte)
            ohneFehler([&] { el->eigenschaftSetzen(QString::fromUtf16(w.name), w.wert); });
    };
    const QString& n = e.Name;
    if (n == QStringLiteral("Uhr1"))
        setzen({{u"Modus", 2}});
    else if (n == QStringLiteral("Eingabe1"))
        setzen({{u"Titel", QStringLiteral("Zeitfaktor")}, {u"Multiplikator", 1.2}, {u"Einheit", QStringLiteral(": 1")}, {u"EingabeTyp", 0}});
    else if (n == QStringLiteral("Eingabe2"))
        setzen({{u"Titel", QStringLiteral("Modus")}, {u"EingabeTyp", 3}, {u"BegriffsListe", QStringLiteral("Echtzeit;Festintervall")}});
    else if (n == QStringLiteral("Eingabe3"))
        setzen({{u"Titel", QStringLiteral("Intervall")}, {u"Intervall", 0.05}, {u"Einheit", QStringLiteral("s")}, {u"EingabeTyp", 0}});
    else if (n == QStringLiteral("Eingabe4"))
        setzen({{u"Titel", QStringLiteral("IV")}, {u"EingabeTyp", 3}, {u"BegriffsListe", QStringLiteral("Euler-Cauchy;Runge-Kutta")}});
    else if (n == QStringLiteral("Regler1"))
        setzen({{u"Ausrichtung", QStringLiteral("Waagerecht")}, {u"Beschriftung", QStringLiteral("Zeitablauf")}, {u"Einheit", QStringLiteral("s")},
                {u"Nachkommastellen", 2}, {u"Min", 0}, {u"Max", 1}});
}

// --- Variants ------------------------------------------------------------------------------------

void ElementRegister::VariantenLöschen()
{
    // Both hashes hold indices into varianten, so all three must be emptied together.
    varianten.clear();
    variantenPaar.clear();
    variantenJeElement.clear();
}

void ElementRegister::VariantenWertZuweisen(const QString& wElement, const QString& wVariante, const QString& wArt, double wWert)
{
    // Records are made here only, one per pair of names: the pair's record is also the last
    // one of that pair.
    const QString paar = wElement + QLatin1Char('\n') + wVariante;
    // Example key: "Uhr1\nNacht".
    auto it = variantenPaar.constFind(paar);
    if (it == variantenPaar.constEnd()) {
        // The index is taken before emplace_back, so it is the new record's position.
        it = variantenPaar.insert(paar, varianten.size());
        variantenJeElement[wElement].push_back(varianten.size());
        varianten.emplace_back();
    }
    // An unknown key leaves the record in place with only its names set.
    VarianteEintrag* v = &varianten[*it];
    v->ElementName = wElement;
    v->VariantenName = wVariante;
    // Box keys are read without regard to letter case, like every other box key of a
    // configuration, so that "oben" is stored as "Oben" and not lost.
    auto ist = [&wArt](const char16_t* name) { return Plattform::gleichOhneGroß(wArt, QString::fromUtf16(name)); };
    if (ist(u"Oben"))
        v->Oben = wWert;
    else if (ist(u"Unten"))
        v->Unten = wWert;
    else if (ist(u"Links"))
        v->Links = wWert;
    else if (ist(u"Rechts"))
        v->Rechts = wWert;
    else if (ist(u"Sichtbar"))
        // The file holds a 16-bit number here; a value beyond its range stores 0.
        v->Sichtbar = Plattform::passtInInt16(wWert) ? Plattform::CInt(wWert) : 0;
}

void ElementRegister::VarianteAktualisieren()
{
    // An empty current variant falls back to the first variant in table order.
    if (AktuelleVariante.isEmpty() && !varianten.empty())
        AktuelleVariante = varianten.front().VariantenName;
    const long standard = Anzahl(QStringLiteral("Standard"));
    const auto einträge = Einträge();
    // A multi-hash, so every record sharing a name receives the variant's values.
    QMultiHash<QString, std::size_t> nachName;
    if (!varianten.empty())
        for (std::size_t i = 0; i < einträge.size(); ++i)
            nachName.insert(einträge[i].Name, i);
    for (const VarianteEintrag& v : varianten) {
        if (v.VariantenName != AktuelleVariante)
            continue;
        const auto [von, bis] = nachName.equal_range(v.ElementName);
        for (auto it = von; it != bis; ++it) {
            const std::size_t i = *it;
            ElementEintrag& e = einträge[i];
            // Standard-area records take only visibility, and user-area records take only the four
            // percentages. Variant records naming no element change nothing.
            if (static_cast<long>(i) < standard) {
                e.Sichtbar = v.Sichtbar;
            } else {
                e.Oben = v.Oben;
                e.Unten = v.Unten;
                e.Links = v.Links;
                e.Rechts = v.Rechts;
            }
        }
    }
}

QString ElementRegister::ListeVarianten() const
{
    // Distinct names are kept in first-seen order and then sorted by binary comparison, so "Tag",
    // "Nacht", "Tag" gives "Nacht;Tag". No variants give an empty string.
    QStringList namen;
    QSet<QString> gesehen;
    for (const VarianteEintrag& v : varianten)
        if (!gesehen.contains(v.VariantenName)) {
            gesehen.insert(v.VariantenName);
            namen << v.VariantenName;
        }
    std::stable_sort(namen.begin(), namen.end(),
                     [](const QString& a, const QString& b) { return Plattform::vergleicheBinär(a, b) < 0; });
    return namen.join(u';');
}

bool ElementRegister::VarianteVorhanden(const QString& wElement) const
{
    // True once any value has been assigned for the element, whatever the key.
    return variantenJeElement.contains(wElement);
}

std::vector<const VarianteEintrag*> ElementRegister::VariantenVon(const QString& wElement) const
{
    // The pointers refer into varianten and become invalid when a later assignment adds a record
    // and the vector grows.
    std::vector<const VarianteEintrag*> liste;
    const auto it = variantenJeElement.constFind(wElement);
    if (it != variantenJeElement.constEnd())
        for (const std::size_t i : *it)
            liste.push_back(&varianten[i]);
    return liste;
}

} // namespace Applikation
