/*
 * Creates element controls from a class identifier such as "Applikation.sUhr", using a fixed table
 * that pairs each identifier with a creator function. Both public functions go through the same
 * look-up, so vorhanden is true exactly when erzeugen returns a control. The look-up compares
 * identifiers exactly, letter case included, and walks the table from the top. An identifier
 * missing from the table gives an empty pointer, never an exception.
 */
#include "workbench/ElementFabrik.h"

#include "diagram/sDiagramm.h"
#include "elements/sAusgabe.h"
#include "elements/sEingabe.h"
#include "elements/sFlussdiagramm.h"
#include "elements/sHintergrund.h"
#include "elements/sKombiEingabe.h"
#include "elements/sKonsole.h"
#include "elements/sLeiste.h"
#include "elements/sLogo.h"
#include "elements/sPanel.h"
#include "elements/sPfeil.h"
#include "elements/sRegler.h"
#include "elements/sSchalter.h"
#include "elements/sTextfeld.h"
#include "elements/sSteuerung.h"
#include "elements/sTacho.h"
#include "elements/sUhr.h"
#include "elements/sSimulation.h"
#include "modeleditor/sModell.h"

namespace Applikation::ElementFabrik {

namespace {

using Erzeuger = std::unique_ptr<Element> (*)();

// Each instantiation has the same signature whatever the kind, so the table can hold plain
// function pointers instead of one hand-written creator per kind.
template <typename E>
std::unique_ptr<Element> neu()
{
    return std::make_unique<E>();
}

struct Eintrag {
    const char16_t* kennung;
    Erzeuger erzeuger;
};

// One line per element control.
constexpr Eintrag tabelle[] = {
    {u"Applikation.sAusgabe", &neu<sAusgabe>},
    {u"Applikation.sDiagramm", &neu<sDiagramm>},
    {u"Applikation.sEingabe", &neu<sEingabe>},
    {u"Applikation.sFlussdiagramm", &neu<sFlussdiagramm>},
    {u"Applikation.sHintergrund", &neu<sHintergrund>},
    {u"Applikation.sKombiEingabe", &neu<sKombiEingabe>},
    {u"Applikation.sKonsole", &neu<sKonsole>},
    {u"Applikation.sLeiste", &neu<sLeiste>},
    {u"Applikation.sLogo", &neu<sLogo>},
    {u"Applikation.sModell", &neu<sModell>},
    {u"Applikation.sPanel", &neu<sPanel>},
    {u"Applikation.sPfeil", &neu<sPfeil>},
    {u"Applikation.sRegler", &neu<sRegler>},
    {u"Applikation.sSchalter", &neu<sSchalter>},
    {u"Applikation.sTextfeld", &neu<sTextfeld>},
    {u"Applikation.sSteuerung", &neu<sSteuerung>},
    {u"Applikation.sTacho", &neu<sTacho>},
    {u"Applikation.sUhr", &neu<sUhr>},
    {u"Applikation.sSimulation", &neu<sSimulation>},
};

// A linear search that returns the first exact match, so "applikation.suhr" finds nothing. The
// pointer refers into the constexpr table and stays valid for the whole program.
const Eintrag* eintrag(const QString& klassenkennung)
{
    for (const Eintrag& e : tabelle)
        if (klassenkennung == QStringView(e.kennung))
            return &e;
    return nullptr;
}

} // namespace

std::unique_ptr<Element> erzeugen(const QString& klassenkennung)
{
    const Eintrag* e = eintrag(klassenkennung);
    // An unknown identifier yields nullptr without calling any creator.
    return e ? e->erzeuger() : nullptr;
}

bool vorhanden(const QString& klassenkennung) { return eintrag(klassenkennung) != nullptr; }

} // namespace Applikation::ElementFabrik
