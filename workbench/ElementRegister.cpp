#include "workbench/ElementRegister.h"

#include <algorithm>

namespace Applikation {

ElementRegister::ElementRegister(Fabrik f)
    : fabrik(std::move(f))
{
}

// --- Kind table ------------------------------------------------------------------------------

ElementArt* ElementRegister::artEintrag(const QString& art)
{
    for (ElementArt& a : arten)
        if (a.ArtName == art)
            return &a;
    return nullptr;
}

short ElementRegister::Anzahl(const QString& art)
{
    if (ElementArt* a = artEintrag(art))
        return a->ArtAnzahl;
    arten.push_back({art, 0});
    return 0;
}

void ElementRegister::setAnzahl(const QString& art, short anzahl)
{
    if (ElementArt* a = artEintrag(art))
        a->ArtAnzahl = anzahl;
    else
        arten.push_back({art, anzahl});
}

void ElementRegister::AnzahlErhöhen(const QString& art, short /*stand*/)
{
    if (ElementArt* a = artEintrag(art))
        ++a->ArtAnzahl;
    else
        arten.push_back({art, 1});
}

bool ElementRegister::Vorhanden(const QString& art) const
{
    for (const ElementArt& a : arten)
        if (a.ArtName == art)
            return true;
    return false;
}

void ElementRegister::AnzahlZurücksetzen()
{
    arten.clear();
}

short ElementRegister::StAnz(const QString& art)
{
    const std::size_t standard = std::min<std::size_t>(std::max<short>(Anzahl(QStringLiteral("Standard")), 0), einträge.size());
    short anzahl = 0;
    for (std::size_t i = 0; i < standard; ++i) {
        const ElementEintrag& e = einträge[i];
        if (e.Art != art)
            continue;
        anzahl += VarianteVorhanden(e.Name) ? e.Sichtbar : short(1);
    }
    return anzahl;
}

// --- Elements --------------------------------------------------------------------------------

bool ElementRegister::ElementErzeugen(const QString& art, short stand)
{
    AnzahlErhöhen(art, stand);
    AnzahlErhöhen(QStringLiteral("Element"), stand);
    if (stand > 0)
        AnzahlErhöhen(QStringLiteral("Standard"), stand);

    const short n = Anzahl(art);
    ElementEintrag e;
    e.Art = art;
    e.Klassenkennung = QStringLiteral("Applikation.s") + art;
    e.Name = art + QString::number(n);
    if (fabrik)
        e.Steuerelement = fabrik(e.Klassenkennung);
    // The standard-area elements stay the first records whatever order a file names them in:
    // a standard-area element read after user-area ones goes behind the last standard one.
    std::size_t stelle = einträge.size();
    if (stand > 0)
        stelle = std::min<std::size_t>(std::max<short>(Anzahl(QStringLiteral("Standard")) - 1, 0),
                                       einträge.size());
    einträge.insert(einträge.begin() + static_cast<std::ptrdiff_t>(stelle), std::move(e));
    neuester = stelle;

    ElementEintrag& neu = einträge[stelle];
    Element* element = neu.Steuerelement.get();
    if (!element)
        return false;
    element->StandardBereich = static_cast<short>(stand * n);
    if (art == QStringLiteral("Simulation"))
        element->eigenschaftSetzen(QStringLiteral("Bezeichnung"), neu.Name);
    return true;
}

ElementEintrag* ElementRegister::NeuesterEintrag()
{
    return neuester < einträge.size() ? &einträge[neuester] : nullptr;
}

void ElementRegister::ElementeEntfernen()
{
    // The records are emptied first, so that an element that calls back while it is released
    // finds an empty registry; then the controls are released in record order.
    std::vector<ElementEintrag> alte;
    alte.swap(einträge);
    neuester = 0;
    for (ElementEintrag& e : alte)
        e.Steuerelement.reset();
    AnzahlZurücksetzen();
}

ElementEintrag* ElementRegister::Eintrag(const QString& name)
{
    for (ElementEintrag& e : einträge)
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
void anAlle(std::vector<ElementEintrag>& einträge, F f)
{
    // Indexed: an element may create or remove records while it is called.
    for (std::size_t i = 0; i < einträge.size(); ++i)
        if (Element* e = einträge[i].Steuerelement.get())
            f(*e);
}

} // namespace

void ElementRegister::ElementeLeistenAktualisieren()
{
    anAlle(einträge, [](Element& e) { e.LeistenBestücken(); });
}

void ElementRegister::ElementeAktualisieren()
{
    anAlle(einträge, [](Element& e) { e.AnzeigeAktualisieren(); });
}

void ElementRegister::FarbschemataAktualisieren()
{
    anAlle(einträge, [](Element& e) { e.FarbschemaAktualisieren(); });
}

void ElementRegister::SchriftenAktualisieren()
{
    anAlle(einträge, [](Element& e) { e.SchriftenAktualisieren(); });
}

void ElementRegister::ZeitschrittAnElemente(bool nurAnzeigen)
{
    for (std::size_t i = 0; i < einträge.size(); ++i)
        if (Element* e = einträge[i].Steuerelement.get(); e && einträge[i].Angezeigt)
            if (!nurAnzeigen || !e->SchreibtInsModell())
                e->ZeitschrittAusführen();
}

} // namespace Applikation
