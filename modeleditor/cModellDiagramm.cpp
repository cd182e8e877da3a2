// The structure diagram of the chosen object's current sub-model.
#include "diagram/mGrafikraum.h"
#include "engine/cBerechnung.h"
#include "modeleditor/Bildflaeche.h"
#include "modeleditor/cModell.h"
#include "modeleditor/Strukturverbinder.h"
#include "modeleditor/mGrafikraumIntern.h"
#include "modeleditor/mGrafikraumModellansicht.h"
#include "platform/Zeichenflaeche.h"
#include "stores/mDefinitionen.h"

#include <array>
#include <cmath>

namespace Applikation {

namespace B = Bildfläche;
namespace G = mGrafikraum;

namespace {

// The link mask of quantity n: "d", "u", "i", "a" for links into deeper, higher, same-depth
// sub-models and other objects.
QString linkMaske(const cBerechnung& e, short n)
{
    // Each position stays 'x' unless some external link of n has the matching direction. For
    // example, links with directions 0 and 2 give "dxxa". Repeated directions set the same letter
    // again, and other values leave the mask unchanged.
    QString maske = QStringLiteral("xxxx");
    const short anzahl = e.GrößeAnzahlExterneLinks(n);
    for (int k = 1; k <= anzahl; ++k) {
        switch (e.GrößenLinkRichtung(n, k)) {
        case 0: maske[0] = u'd'; break;
        case 1: maske[1] = u'u'; break;
        case 3: maske[2] = u'i'; break;
        case 2: maske[3] = u'a'; break;
        default: break;
        }
    }
    return maske;
}

} // namespace

void cModell::DiagrammZeichnen()
{
    cBerechnung* ep = Berechnung();
    // Nothing is drawn without both an engine and the surface temp_.
    if (!ep || !temp_)
        return;
    cBerechnung& E = *ep;
    Plattform::Zeichenfläche& z = *temp_;
    z.löschen(B::farbe(FarbeHintergrund()));
    B::vorne(z, B::farbe(0, 0, 0));
    z.setSchrift(mDefinitionen::SchriftName, mDefinitionen::SchriftGröße);

    // Only quantities whose model equals the current sub-model T are drawn. Each position is T's
    // origin plus Zg times the symbol coordinates: Ox 100, Zg 20 and SymbolXN 3 give X 160.
    const QString T = E.AktuellesTeilModell();
    const double Ox = E.NullX(T), Oy = E.NullY(T);
    const double Zg = Zeichengröße();

    // Counted in int: a list may hold 32,767 entries.
    for (int i = 1; i <= E.AnzahlGrößen(); ++i) {
        const auto n = static_cast<short>(i);
        if (E.GrößeModell(n) != T)
            continue;
        // markiert is −1 only for the quantity with the marked number when the marked kind is 1,
        // and 0 for every other symbol.
        const int markiert = (n == MarkierteNummer && MarkierteArt == 1) ? -1 : 0;
        const QString maske = linkMaske(E, n);
        const QString text = Beschriftung(n, 1);
        const double X = Ox + Zg * E.SymbolXN(n), Y = Oy + Zg * E.SymbolYN(n);
        // Type 0 draws a Zustand shape of Zg/1.5 by Zg/2.5. Type 1 variants 0 and 1 draw a class-1
        // circle with "Allgemein", and variant 2 draws a reference. Type 2 draws a class-2 circle,
        // and type 3 a branch. Any other type draws no symbol, but its error mark is still drawn.
        switch (E.GrößenTypN(n)) {
        case 0:
            G::ZustandZeichnen(z, X, Y, Zg / 1.5, Zg / 2.5, text, markiert, maske, E.IndividuellN(n));
            break;
        case 1: {
            const int variante = E.ZwischengrößenVarianteN(n);
            if (variante == 0 || variante == 1)
                G::KreisSymbolZeichnen(z, X, Y, Zg / 4.0, 1, text, markiert, maske, variante,
                                       QStringLiteral("Allgemein"));
            else if (variante == 2)
                G::ReferenzZeichnen(z, X, Y, Zg / 4.0, text, markiert, E.ReferenzRichtung(n), E.IndividuellN(n));
            break;
        }
        case 2:
            G::KreisSymbolZeichnen(z, X, Y, Zg / 4.0, 2, text, markiert, maske, E.ZwischengrößenVarianteN(n),
                                   E.IndividuellN(n));
            break;
        case 3:
            G::VerzweigungZeichnen(z, X, Y, Zg / 4.0, text, markiert, maske);
            break;
        default:
            break;
        }
        if (E.GrößeFehlerZahl(n) > 0)
            G::FehlerMarkieren(z, X, Y, Zg / 4.0);
    }

    {
        // The braces limit grund's lifetime to the connector drawing, before the change mark and
        // info texts are painted.
        G::Werkbankgrund grund(z);
        G::VerbinderZeichnen(
            grund, E, T, Ox, Oy, Zg, Zg, MarkierteArt, MarkierteNummer, [this](int n) { return Beschriftung(n, 2); },
            [this](int n) {
                const Zuordnungslinie L = ZuordnungsEndpunkte(static_cast<short>(n));
                return std::array<double, 4>{L.StartX, L.ZielX, L.StartY, L.ZielY};
            });
    }

    G::GeändertMarkieren(z, Zg / 3.0, E.ModellGeändert() ? -1 : 0);

    // Info texts appear only for a marked element while the interaction state is 1. The error text
    // goes into slot 2, and only when it is present and non-empty.
    if (MarkierteArt > 0 && Interaktionszustand == 1) {
        G::InfoTextZeichnen(z, MarkierungX, MarkierungY, ElementBeschreibung().value_or(QString()), 1);
        const std::optional<QString> fehler = FehlertextMarkierung();
        if (fehler && !fehler->isEmpty())
            G::InfoTextZeichnen(z, MarkierungX, MarkierungY, *fehler, 2);
    }

    mGrafikraum::RahmenZeichnen(z, FarbeRahmen());
}

Zuordnungslinie cModell::ZuordnungsEndpunkte(short Nummer)
{
    // The returned coordinates carry no sub-model origin. Without an engine, the
    // default-constructed line is returned.
    Zuordnungslinie L;
    const cBerechnung* ep = Berechnung();
    if (!ep)
        return L;
    const cBerechnung& E = *ep;
    const double Zg = Zeichengröße();
    const short s = E.ZuordnungsStartgrößeN(Nummer);
    L.StartX = Zg * E.SymbolXN(s);
    L.StartY = Zg * E.SymbolYN(s);
    const int Vs = E.VektoriellN(s);
    int Vt = 1;
    const short t = E.ZuordnungsZielgrößeN(Nummer);
    // Target kind 1 ends at another quantity's symbol, scaled by Zg. Any other kind ends at the
    // change symbol's second point, used as the engine returns it.
    if (E.ZuordnungsZielartN(Nummer) == 1) {
        L.ZielX = Zg * E.SymbolXN(t);
        L.ZielY = Zg * E.SymbolYN(t);
        Vt = E.VektoriellN(t);
    } else {
        L.ZielX = E.ÄnderungsSymbol2XN(t);
        L.ZielY = E.ÄnderungsSymbol2YN(t);
    }
    // h is the font size divided by 28, so size 14 gives 0.5. k = 4/3 lengthens only the start gap
    // of a state quantity (type 0) on horizontal lines.
    const double k = E.GrößenTypN(s) == 0 ? 4.0 / 3.0 : 1.0;
    const double h = static_cast<double>(mDefinitionen::SchriftGröße) / 7.0 / 4.0;
    // Without temp_ the formula line height counts as 0.
    auto zeilenHöhe = [this](int vektoriell) {
        return temp_ ? mGrafikraum::FormelZeilenHöhe(*temp_, vektoriell, Untertitel) : 0.0;
    };
    // Mostly vertical lines (|dy| ≥ |dx|, including a zero-length line) move the end with the
    // larger Y inward by h. The end with the smaller Y moves by h plus its own quantity's formula
    // line height. Example: start (0,0) and target (10,40) give StartY = h + line height and ZielY
    // = 40 − h.
    if (std::abs(L.StartY - L.ZielY) >= std::abs(L.StartX - L.ZielX)) {
        if (L.StartY >= L.ZielY) {
            L.StartY -= h;
            L.ZielY += h + zeilenHöhe(Vt);
        } else {
            L.StartY += h + zeilenHöhe(Vs);
            L.ZielY -= h;
        }
    } else if (L.StartX >= L.ZielX) {
        L.StartX -= k * h;
        L.ZielX += h;
    } else {
        L.StartX += k * h;
        L.ZielX -= h;
    }
    return L;
}

std::optional<QString> cModell::FehlertextMarkierung() const
{
    const cBerechnung* e = Berechnung();
    // Without an engine an empty string is returned rather than nullopt, so the caller's non-empty
    // check skips the error text.
    if (!e)
        return QString();
    return e->FehlerEinzeln(MarkierteNummer, MarkierteArt);
}

} // namespace Applikation
