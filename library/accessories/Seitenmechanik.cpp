/*
 * Works one page from its table by keeping a state per row (tick, text, enabled), filling it from
 * the selected component and writing it back. SelectionChanged takes the first selected element
 * and reads every order into the state. Klick and TextÄndern change the state as the user acts,
 * and Klick also recomputes the enable rules; both mark the page changed. ApplyChanges writes each
 * order's state to the property of its first row. All rows of one order share one property, and
 * the coding of the first row decides how both directions work. Without a selected component,
 * reading and writing do nothing.
 */
#include "library/accessories/Seitenmechanik.h"

#include "elements/Element.h"
#include "platform/Zahlen.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Quindel {

using Seiten::Kodierung;
using Seiten::Zeile;

// One state per row, indexed like the table. Enable rules are evaluated at once from the initial
// states.
Seitenmechanik::Seitenmechanik(const Seiten::Seite& seite) : seite_(seite), zustand_(seite.zeilen.size())
{
    FreigabenSetzen();
}

int Seitenmechanik::zeile(const Seiten::Steuer& s) const
{
    // Returns the first row whose control matches, or -1 when none does, which includes any
    // control with a null field.
    for (std::size_t i = 0; i < seite_.zeilen.size(); ++i)
        if (seite_.zeilen[i].steuer == s)
            return static_cast<int>(i);
    return -1;
}

std::vector<int> Seitenmechanik::ordnungen() const
{
    std::vector<int> o;
    for (const Zeile& z : seite_.zeilen)
        o.push_back(z.ordnung);
    // Distinct orders in ascending order: for pExtra3 this gives 1 to 12, whatever the row order
    // in the table.
    std::sort(o.begin(), o.end());
    o.erase(std::unique(o.begin(), o.end()), o.end());
    return o;
}

std::vector<int> Seitenmechanik::zeilenDerOrdnung(int ordnung) const
{
    std::vector<int> r;
    // Row indices of one order in table order. The first index is the row whose property and
    // coding count, and two-way options rely on their table position.
    for (std::size_t i = 0; i < seite_.zeilen.size(); ++i)
        if (seite_.zeilen[i].ordnung == ordnung)
            r.push_back(static_cast<int>(i));
    return r;
}

// A property the component lacks is read through its second name where the row has one.
std::optional<QVariant> Seitenmechanik::lesen(const Zeile& z) const
{
    // With no component selected there is nothing to read, and the caller keeps the controls as
    // they are.
    if (!objekt_)
        return std::nullopt;
    try {
        // An empty result under the first name falls through to the second name. An exception from
        // the component counts as no value.
        if (auto v = objekt_->eigenschaft(Seiten::text(z.eigenschaft)))
            return v;
        if (z.ersatz)
            return objekt_->eigenschaft(Seiten::text(z.ersatz));
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// A component refuses a value by throwing from its setter; the write is then skipped.
bool Seitenmechanik::schreiben(const Zeile& z, const QVariant& wert)
{
    // Returns whether either name took the value; none of the callers here use the result.
    if (!objekt_)
        return false;
    try {
        if (objekt_->eigenschaftSetzen(Seiten::text(z.eigenschaft), wert))
            return true;
        if (z.ersatz)
            return objekt_->eigenschaftSetzen(Seiten::text(z.ersatz), wert);
    } catch (const std::exception&) {
    }
    return false;
}

namespace {

// A value in a control's range, or nullopt for one the control cannot show.
std::optional<int> ganzzahl(const QVariant& v)
{
    const double d = Applikation::wertAus<double>(v);
    // Non-finite values and those passtInInt16 rejects give nullopt. Check boxes and options then
    // keep their state, while text boxes still take the value.
    if (!std::isfinite(d) || !Plattform::passtInInt16(d))
        return std::nullopt;
    return Plattform::CInt(d);
}

} // namespace

void Seitenmechanik::eigenschaftLesen(int ordnung)
{
    // Precondition: ordnung is one of the page's orders, as given by ordnungen(). Any other order
    // leaves the list empty, and front() is then invalid.
    const std::vector<int> zeilen = zeilenDerOrdnung(ordnung);
    const Zeile& erste = seite_.zeilen[zeilen.front()];
    const std::optional<QVariant> wert = lesen(erste);
    if (!wert)
        return;
    const std::optional<int> zahl = ganzzahl(*wert);
    auto setze = [this](int zeile, bool w) { zustand_[zeile].wert = w; };
    // Returns the row of this order with table value r, or else the first row. On pSimulation2,
    // rolle(1) for order 1 is HakenSim 7 and rolle(2) is HakenSim 0.
    auto rolle = [this, &zeilen](int r) {
        for (int i : zeilen)
            if (seite_.zeilen[i].wert == r)
                return i;
        return zeilen.front();
    };

    switch (erste.kodierung) {
    case Kodierung::Flagge:
        // A check box shows 0 or 1; any other value is refused and the box keeps its state.
        if (zahl && (*zahl == 0 || *zahl == 1))
            setze(zeilen.front(), *zahl == 1);
        break;
    case Kodierung::Zählpaar:
        // 0 clears both boxes, 1 ticks only the first, and 2 ticks both; any other value leaves
        // them.
        if (zahl && *zahl >= 0 && *zahl <= 2) {
            setze(rolle(1), *zahl >= 1);
            setze(rolle(2), *zahl == 2);
        }
        break;
    case Kodierung::BitpaarArithmetisch:
        // Values above 3 (a bar set to 7 shows every group) tick a as well.
        if (zahl) {
            // Example: 3 ticks b and, with rest 1, also a; 2 ticks only b; 1 ticks only a.
            const int rest = *zahl >= 2 ? *zahl - 2 : *zahl;
            setze(rolle(2), *zahl >= 2);
            setze(rolle(1), rest != 0);
        }
        break;
    case Kodierung::BitpaarTabelle:
        if (zahl && *zahl >= 0 && *zahl <= 3) {
            setze(rolle(1), (*zahl & 1) != 0);
            setze(rolle(2), (*zahl & 2) != 0);
        }
        break;
    case Kodierung::OptionGewertet:
    case Kodierung::OptionFarbschema:
        if (!zahl)
            break;
        // The option whose value matches is selected and the others are cleared. A value no option
        // has, such as 5 for FarbSchema, leaves the selection as it was.
        for (int i : zeilen)
            if (seite_.zeilen[i].wert == *zahl) {
                for (int j : zeilen)
                    setze(j, j == i);
                break;
            }
        break;
    case Kodierung::OptionZweiweg:
        if (zahl) {
            // Assumes the order has exactly two rows, the first meaning 0.
            setze(zeilen[0], *zahl == 0);
            setze(zeilen[1], *zahl != 0);
        }
        break;
    case Kodierung::Text:
    case Kodierung::TextZahl:
    case Kodierung::TextDouble:
        // Text codings show the stored value as text, whatever its number.
        zustand_[zeilen.front()].text = Applikation::wertAus<QString>(*wert);
        break;
    }
}

void Seitenmechanik::eigenschaftSchreiben(int ordnung)
{
    const std::vector<int> zeilen = zeilenDerOrdnung(ordnung);
    const Zeile& erste = seite_.zeilen[zeilen.front()];
    auto box = [this](int i) { return zustand_[i].wert ? 1 : 0; };
    int summe = 0;

    switch (erste.kodierung) {
    case Kodierung::Flagge:
        schreiben(erste, short(box(zeilen.front())));
        return;
    case Kodierung::Zählpaar:
    case Kodierung::BitpaarArithmetisch:
    case Kodierung::BitpaarTabelle:
        for (int i : zeilen)
            summe += box(i) * (erste.kodierung == Kodierung::Zählpaar ? 1 : seite_.zeilen[i].wert);
        schreiben(erste, short(summe));
        return;
    case Kodierung::OptionGewertet:
        for (int i : zeilen)
            if (zustand_[i].wert) {
                schreiben(erste, short(seite_.zeilen[i].wert));
                return;
            }
        return;
    case Kodierung::OptionZweiweg:
        // Writes 1 even when neither option is selected.
        schreiben(erste, short(zustand_[zeilen[0]].wert ? 0 : 1));
        return;
    case Kodierung::OptionFarbschema:
        // The number of the selected option, 0 when none is selected.
        for (int i : zeilen)
            summe += seite_.zeilen[i].wert * (zustand_[i].wert ? -1 : 0);
        schreiben(erste, short(std::abs(summe)));
        return;
    case Kodierung::Text:
        schreiben(erste, zustand_[zeilen.front()].text);
        return;
    case Kodierung::TextZahl:
    case Kodierung::TextDouble: {
        // A text that is no number is refused; the component keeps its value, and the box
        // shows it again so that the user sees the text was not taken.
        bool ok = false;
        const QString& t = zustand_[zeilen.front()].text;
        const double d = Plattform::CDbl(t, &ok);
        if (!ok || !std::isfinite(d)) {
            eigenschaftLesen(ordnung);
            return;
        }
        // TextDouble hands over the parsed number, and TextZahl hands over the original text.
        if (erste.kodierung == Kodierung::TextDouble)
            schreiben(erste, d);
        else
            schreiben(erste, t);
        return;
    }
    }
}

void Seitenmechanik::SelectionChanged(const std::vector<Applikation::Element*>& auswahl)
{
    // Only the first selected element is worked. With none, every read does nothing and the rows
    // keep their last state.
    objekt_ = auswahl.empty() ? nullptr : auswahl.front();
    for (int o : ordnungen())
        eigenschaftLesen(o);
    FreigabenSetzen();
    Zustand();
}

void Seitenmechanik::ApplyChanges()
{
    if (!objekt_)
        return;
    // A pseudo-row, so that the bracket flag goes through the same write path; it has no second
    // name.
    static const Zeile klammer{0, {}, nullptr, "AktualisierungAussetzen", Kodierung::Flagge, 0, 0};
    const bool mitKlammer = seite_.klammerBis > 0;
    if (mitKlammer)
        schreiben(klammer, true);
    const std::vector<int> alle = ordnungen();
    // Orders up to klammerBis are written inside the bracket and the rest after it closes. pExtra4
    // writes orders 1 and 2 inside and order 3 after.
    for (int o : alle)
        if (!mitKlammer || o <= seite_.klammerBis)
            eigenschaftSchreiben(o);
    if (mitKlammer) {
        schreiben(klammer, false);
        for (int o : alle)
            if (o > seite_.klammerBis)
                eigenschaftSchreiben(o);
    }
    // Boxes whose text was refused now show the kept values.
    Zustand();
}

void Seitenmechanik::Klick(int zeile, bool wert)
{
    if (zeile < 0 || zeile >= static_cast<int>(zustand_.size()))
        return;
    const Zeile& z = seite_.zeilen[zeile];
    if (Seiten::artVon(z.kodierung) == Seiten::Art::Option) {
        // An option cannot be cleared by a click; selecting one clears the others of its order.
        if (!wert)
            return;
        for (int i : zeilenDerOrdnung(z.ordnung))
            zustand_[i].wert = i == zeile;
    } else {
        zustand_[zeile].wert = wert;
        if (z.kodierung == Kodierung::Zählpaar) {
            // Ticking the second box ticks the first; clearing the first clears the second.
            for (int i : zeilenDerOrdnung(z.ordnung)) {
                if (z.wert == 2 && wert && seite_.zeilen[i].wert == 1)
                    zustand_[i].wert = true;
                if (z.wert == 1 && !wert && seite_.zeilen[i].wert == 2)
                    zustand_[i].wert = false;
            }
        }
    }
    // A source may have changed, so every rule is evaluated again.
    FreigabenSetzen();
    ändern();
}

void Seitenmechanik::TextÄndern(int zeile, const QString& text)
{
    if (zeile < 0 || zeile >= static_cast<int>(zustand_.size()))
        return;
    // Text feeds no enable rule, so the rules are left alone.
    zustand_[zeile].text = text;
    ändern();
}

void Seitenmechanik::FreigabenSetzen()
{
    // A target not on the page is skipped. Null source slots are ignored, and a source not on the
    // page counts as cleared. A source counts by its tick even while it is itself disabled.
    for (const Seiten::Freigabe& f : seite_.freigaben) {
        const int ziel = zeile(f.ziel);
        if (ziel < 0)
            continue;
        bool an = false;
        for (const Seiten::Steuer& q : f.quellen)
            if (q.feld) {
                const int i = zeile(q);
                an = an || (i >= 0 && zustand_[i].wert);
            }
        zustand_[ziel].aktiv = an;
    }
}

void Seitenmechanik::ändern()
{
    // Set on every user change; these methods never clear it.
    changed_ = true;
    Zustand();
    GeändertMeldung();
}

} // namespace Quindel
