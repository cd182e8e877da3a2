// Output element: settings, access by name, binding and the element interface.
#include "elements/sAusgabe.h"

#include "platform/Texte.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"

namespace Applikation {

sAusgabe::sAusgabe(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle)
    : QWidget(eltern), edition_(edition), farbQuelle_(farbQuelle)
{
    // The default size is 2565 × 300 twips. Colours and fonts are applied at once, so the element
    // draws correctly before any property is set.
    resize(Plattform::pixelAusTwips(2565), Plattform::pixelAusTwips(300));
    FarbenAnwenden();
    SchriftenSetzen();
}

// --- Properties ----------------------------------------------------------------------------------

QString sAusgabe::Sichtbar() const
{
    return sichtbar_ ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
}

// This accepts a truth word, or else a number where anything but zero means true: "0" gives false
// and "2,5" gives true. Any other text leaves the visibility unchanged.
void sAusgabe::setSichtbar(const QString& v)
{
    std::optional<bool> wahr = Plattform::Wahrheitswort(v);
    if (!wahr) {
        bool zahl = false;
        const double d = Plattform::CDbl(v.trimmed(), &zahl);
        if (!zahl)
            return;
        wahr = d != 0.0;
    }
    sichtbar_ = *wahr;
    update();
}

void sAusgabe::setFarbeHintergrund(const QString& v)
{
    farbeHintergrund_ = v;
    FarbenAnwenden();
}

void sAusgabe::setFarbeRahmen(const QString& v)
{
    farbeRahmen_ = v;
    FarbenAnwenden();
}

void sAusgabe::Konfiguration(const QString& titel, const QString& variable, const QString& einheit,
                             short nachkommastellen, const QString& wertAnpassung)
{
    titel_ = titel;
    variable_ = variable;
    einheit_ = einheit;
    nachkommastellen_ = nachkommastellen;
    // The Werkbank edition keeps the text. The library takes a number that fits 16 bits: "3" sets
    // mode 3, while "70000" or "abc" leave the mode as it was.
    if (edition_ == Edition::Werkbank) {
        wertAnpassung_ = wertAnpassung;
    } else {
        // The library names its modes by number; a text that is not one leaves the mode as it is.
        bool zahl = false;
        const double nummer = Plattform::CDbl(wertAnpassung, &zahl);
        if (zahl && Plattform::passtInInt16(nummer))
            wertAnpassungNummer_ = Plattform::CInt(nummer);
    }
    // Redraws with the new title, unit and digits.
    Aktualisieren();
}

void sAusgabe::setSchriftart(const QString& v)
{
    schriftart_ = v;
    SchriftenSetzen();
}

void sAusgabe::setSchriftgröße(const QString& v)
{
    // A text that is no 16-bit number leaves the size as it is.
    bool zahl = false;
    // The same 16-bit check as for the mode: "12" sets 12, "99999" is ignored.
    const double g = Plattform::CDbl(v, &zahl);
    if (!zahl || !Plattform::passtInInt16(g))
        return;
    schriftgröße_ = static_cast<short>(Plattform::CInt(g));
    SchriftenSetzen();
}

std::span<const Eigenschaft> sAusgabe::eigeneEigenschaften() const
{
    using S = sAusgabe;
    // Built once for all instances. The order matters, because the library table below replaces
    // entries by index.
    static const std::array<Eigenschaft, 9> werkbank{
        zugriffEigenschaft("Titel", &S::Titel, &S::setTitel),
        zugriffEigenschaft("Einheit", &S::Einheit, &S::setEinheit),
        zugriffEigenschaft("Nachkommastellen", &S::Nachkommastellen, &S::setNachkommastellen),
        zugriffEigenschaft("WertAnpassung", &S::WertAnpassung, &S::setWertAnpassung),
        zugriffEigenschaft("Wert", &S::Wert, &S::setWert),
        zugriffEigenschaft("Variable", &S::Variable, &S::setVariable),
        zugriffEigenschaft("Sichtbar", &S::Sichtbar, &S::setSichtbar),
        zugriffEigenschaft("FarbeHintergrund", &S::FarbeHintergrund, &S::setFarbeHintergrund),
        zugriffEigenschaft("FarbeRahmen", &S::FarbeRahmen, &S::setFarbeRahmen),
    };
    // The library table copies the nine Werkbank entries. It swaps index 3 for the numeric mode
    // and adds the font properties at 9 and 10.
    static const std::array<Eigenschaft, 11> bibliothek = [] {
        std::array<Eigenschaft, 11> t;
        for (std::size_t i = 0; i < werkbank.size(); ++i)
            t[i] = werkbank[i];
        t[3] = zugriffEigenschaft("WertAnpassung", &S::WertAnpassungNummer, &S::setWertAnpassungNummer);
        t[9] = zugriffEigenschaft("Schriftart", &S::Schriftart, &S::setSchriftart);
        t[10] = zugriffEigenschaft("Schriftgröße", &S::Schriftgröße, &S::setSchriftgröße);
        return t;
    }();
    if (edition_ == Edition::Bibliothek)
        return bibliothek;
    return werkbank;
}

std::span<const Methode> sAusgabe::eigeneMethoden() const
{
    static const std::array<Methode, 1> methoden{
        Methode{QStringLiteral("Konfiguration"),
                [](Element& e, const QVariantList& a) {
                    // Missing arguments become empty texts and 0 places, so a call with only a
                    // title still configures the element.
                    auto text = [&a](int i) { return i < a.size() ? wertAus<QString>(a[i]) : QString(); };
                    const short stellen = a.size() > 3 ? wertAus<short>(a[3]) : short(0);
                    static_cast<sAusgabe&>(e).Konfiguration(text(0), text(1), text(2), stellen, text(4));
                    return QVariant();
                }},
    };
    return methoden;
}

// --- Binding and element interface ---------------------------------------------------------------

Bezug* sAusgabe::hauptBezug() { return edition_ == Edition::Werkbank ? &bezug_ : nullptr; }

std::optional<double> sAusgabe::MinimaleBreite()
{
    // Only the Werkbank edition reports a minimum size; the library gives none.
    if (edition_ != Edition::Werkbank)
        return std::nullopt;
    return minimaleBreite();
}

std::optional<double> sAusgabe::MinimaleHöhe()
{
    if (edition_ != Edition::Werkbank)
        return std::nullopt;
    return minimaleHöhe();
}

void sAusgabe::FarbschemaAktualisieren() { FarbenAnwenden(); }

void sAusgabe::SchriftenAktualisieren()
{
    if (edition_ == Edition::Werkbank)
        SchriftenSetzen();
}

void sAusgabe::ZeitschrittAusführen()
{
    if (edition_ != Edition::Werkbank)
        return;
    auto& d = Elementdienste::dienste;
    // The value is queried only for an object number from 1 to the object count. Otherwise the old
    // value stays, but the texts are still redrawn.
    if (bezug_.ObjektNummer >= 1 && bezug_.ObjektNummer <= d.AnzahlObjekte())
        wert_ = d.GrößenAbfrageN(bezug_.ObjektNummer, bezug_.GrößenNummer, bezug_.Teil);
    TexteAnzeigen();
}

void sAusgabe::LeistenBestücken()
{
    if (edition_ != Edition::Werkbank)
        return;
    auto& d = Elementdienste::dienste;
    // Only a binding that resolves refreshes title, unit, symbol and value. For example, the title
    // becomes "Druck (Kessel):". The element is updated in either case.
    if (Elementdienste::bezugAuflösen(bezug_)) {
        const int o = bezug_.ObjektNummer;
        const int g = bezug_.GrößenNummer;
        titel_ = d.NameN(o, g) + QStringLiteral(" (") + bezug_.ObjektName + QStringLiteral("):");
        einheit_ = d.EinheitN(o, g);
        variable_ = d.FormelzeichenN(o, g);
        wert_ = d.GrößenAbfrageN(o, g, bezug_.Teil);
    }
    Aktualisieren();
}

} // namespace Applikation
