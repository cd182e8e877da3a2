#include "workbench/ElementRegister.h"

#include <algorithm>
#include <limits>

namespace Applikation {

ElementRegister::ElementRegister(Fabrik f)
    : fabrik(std::move(f))
{
}

// --- Kind table ------------------------------------------------------------------------------

ElementArt* ElementRegister::artEintrag(const QString& art)
{
    const auto it = artNummer.constFind(art);
    return it == artNummer.constEnd() ? nullptr : &arten[static_cast<std::size_t>(*it)];
}

int ElementRegister::Anzahl(const QString& art)
{
    if (ElementArt* a = artEintrag(art))
        return a->ArtAnzahl;
    setAnzahl(art, 0);
    return 0;
}

void ElementRegister::setAnzahl(const QString& art, int anzahl)
{
    if (ElementArt* a = artEintrag(art)) {
        a->ArtAnzahl = anzahl;
        return;
    }
    artNummer.insert(art, static_cast<int>(arten.size()));
    arten.push_back({art, anzahl});
}

void ElementRegister::AnzahlErhöhen(const QString& art, short /*stand*/)
{
    if (ElementArt* a = artEintrag(art))
        ++a->ArtAnzahl;
    else
        setAnzahl(art, 1);
}

bool ElementRegister::Vorhanden(const QString& art) const
{
    return artNummer.contains(art);
}

void ElementRegister::AnzahlZurücksetzen()
{
    arten.clear();
    artNummer.clear();
}

int ElementRegister::StAnz(const QString& art)
{
    const auto einträge = Einträge();
    const std::size_t anzahlStandard = std::min<std::size_t>(std::max(Anzahl(QStringLiteral("Standard")), 0), einträge.size());
    // Summed wide: each visibility value is a 16-bit number from the file, and there may be
    // more than 65,536 of them.
    long long anzahl = 0;
    for (std::size_t i = 0; i < anzahlStandard; ++i) {
        const ElementEintrag& e = einträge[i];
        if (e.Art != art)
            continue;
        anzahl += VarianteVorhanden(e.Name) ? e.Sichtbar : 1;
    }
    return static_cast<int>(std::clamp<long long>(anzahl, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// --- Elements --------------------------------------------------------------------------------

bool ElementRegister::ElementErzeugen(const QString& art, short stand)
{
    AnzahlErhöhen(art, stand);
    AnzahlErhöhen(QStringLiteral("Element"), stand);
    if (stand > 0)
        AnzahlErhöhen(QStringLiteral("Standard"), stand);

    const int n = Anzahl(art);
    ElementEintrag e;
    e.Art = art;
    e.Klassenkennung = QStringLiteral("Applikation.s") + art;
    e.Name = art + QString::number(n);
    e.Erzeugung = ++erzeugt;
    if (fabrik)
        e.Steuerelement = fabrik(e.Klassenkennung);
    // The standard-area records stay the first ones whatever order a file names the elements in:
    // a standard-area element read after user-area ones goes behind the last standard one.
    neuesterImStandard = stand > 0;
    ElementEintrag& neu = (neuesterImStandard ? standard : benutzer).emplace_back(std::move(e));

    Element* element = neu.Steuerelement.get();
    if (!element)
        return false;
    element->StandardBereich = stand * n;
    if (art == QStringLiteral("Simulation"))
        element->eigenschaftSetzen(QStringLiteral("Bezeichnung"), neu.Name);
    return true;
}

ElementEintrag* ElementRegister::NeuesterEintrag()
{
    std::vector<ElementEintrag>& bereich = neuesterImStandard ? standard : benutzer;
    return bereich.empty() ? nullptr : &bereich.back();
}

void ElementRegister::ElementeEntfernen()
{
    // The records are emptied first, so that an element that calls back while it is released
    // finds an empty registry. The controls are then released in the order of their creation,
    // the order in which the window took them in: it finds each at the front of its list of
    // children, whereas record order (standard area first) would search that list anew for
    // every control read after user-area ones.
    std::vector<ElementEintrag> alteStandard, alteBenutzer;
    alteStandard.swap(standard);
    alteBenutzer.swap(benutzer);
    neuesterImStandard = false;
    erzeugt = 0;
    auto s = alteStandard.begin(), b = alteBenutzer.begin();
    while (s != alteStandard.end() || b != alteBenutzer.end()) {
        const bool ausStandard = b == alteBenutzer.end() || (s != alteStandard.end() && s->Erzeugung < b->Erzeugung);
        (ausStandard ? s++ : b++)->Steuerelement.reset();
    }
    AnzahlZurücksetzen();
}

ElementEintrag* ElementRegister::Eintrag(const QString& name)
{
    for (ElementEintrag& e : Einträge())
        if (e.Name == name)
            return &e;
    return nullptr;
}

Element* ElementRegister::ElementNachName(const QString& name)
{
    ElementEintrag* e = Eintrag(name);
    return e ? e->Steuerelement.get() : nullptr;
}

// --- Broadcasts --------------------------------------------------------------------------------

namespace {

template <typename F>
void anAlle(EintragsFolge<ElementEintrag> einträge, F f)
{
    // Indexed: an element may create or remove records while it is called.
    for (std::size_t i = 0; i < einträge.size(); ++i)
        if (Element* e = einträge[i].Steuerelement.get())
            f(*e);
}

} // namespace

void ElementRegister::ElementeLeistenAktualisieren()
{
    anAlle(Einträge(), [](Element& e) { e.LeistenBestücken(); });
}

void ElementRegister::ElementeAktualisieren()
{
    anAlle(Einträge(), [](Element& e) { e.AnzeigeAktualisieren(); });
}

void ElementRegister::FarbschemataAktualisieren()
{
    anAlle(Einträge(), [](Element& e) { e.FarbschemaAktualisieren(); });
}

void ElementRegister::SchriftenAktualisieren()
{
    anAlle(Einträge(), [](Element& e) { e.SchriftenAktualisieren(); });
}

void ElementRegister::ZeitschrittAnElemente(bool nurAnzeigen)
{
    const auto einträge = Einträge();
    for (std::size_t i = 0; i < einträge.size(); ++i)
        if (Element* e = einträge[i].Steuerelement.get(); e && einträge[i].Angezeigt)
            if (!nurAnzeigen || !e->SchreibtInsModell())
                e->ZeitschrittAusführen();
}

} // namespace Applikation
