// The pointer on the drawing surface: the hit test, dragging symbols, moving the origin,
// following a quantity's links, and putting the screen pointer on a symbol.
#include "modeleditor/cModell.h"

#include "engine/cObjekt.h"
#include "platform/Zahlen.h"
#include "scene/mObjektraum.h"
#include "stores/mDefinitionen.h"

#include <cmath>

namespace Applikation {

namespace {

// Starting distance for the nearest-symbol search. A found symbol still only counts if it is
// closer than Genauigkeit.
constexpr double Anfangsabstand = 100000.0;
// Factor from drawing units to screen pixels, used only by MauszeigerSetzen.
constexpr double PixelProZentimeter = 37.6;
constexpr int FormGröße = 5;
constexpr int FormNormal = 0;

bool zwischen(short s, short a, short b) { return s >= a && s <= b; }

} // namespace

void cModell::SymbolSuchen(double x, double y)
{
    if (!ObOK())
        return;
    cBerechnung& E = *Berechnung();
    short& S = Interaktionszustand;
    // While the link list is open, only its entries are tested; the heading (index 0) is never
    // marked. The bound on VerweisFelder.size() skips links whose lines did not fit when the list
    // was drawn.
    if (S == 20) {
        MarkierterVerweis = 0;
        if (VerweisListenArt == 1) {
            const short c = E.GrößeAnzahlExterneLinks(MarkierteNummer);
            for (int k = 1; k <= c && k < static_cast<int>(VerweisFelder.size()); ++k)
                if (VerweisFelder[static_cast<size_t>(k)].enthält(x, y))
                    MarkierterVerweis = k;
        }
        Neuzeichnen();
        return;
    }
    MarkierterBaumEintrag.clear();
    FehlerFeldMarkiert = false;
    // Over the error field, state 1 falls back to 0 so the field can be marked. In any other state
    // the field is not marked.
    if (FehlerFeld.enthält(x, y)) {
        if (S == 1)
            S = 0;
        if (S == 0) {
            FehlerFeldMarkiert = true;
            Neuzeichnen();
        }
    }
    if (BaumZeigen && mDefinitionen::Bearbeitungsstatus == 1) {
        const short n = E.AnzahlModellBaumEinträge();
        for (int i = 1; i <= n && i < static_cast<int>(BaumFelder.size()); ++i) {
            if (!BaumFelder[static_cast<size_t>(i)].enthält(x, y))
                continue;
            MarkierterBaumEintrag = E.ModellBaumName(i);
            // Hovering over a tree entry marks it. If a symbol was marked, the marking is dropped
            // and the symbol search is skipped.
            if (S == 1) {
                S = 0;
                Neuzeichnen();
                return;
            }
        }
    }

    const QString T = E.AktuellesTeilModell();
    const double z = Zeichengröße();
    const double nx = E.NullX(T), ny = E.NullY(T);
    double best = Anfangsabstand;
    short art = 0, nummer = 0;
    double bx = 0.0, by = 0.0;
    // Keeps the nearest symbol in the current submodel. The comparison is strict, so of two
    // equally near symbols the first one found wins.
    auto prüfen = [&](short a, short n, double px, double py, const QString& modell) {
        const double d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
        if (d < best && modell == T) {
            best = d;
            art = a;
            nummer = n;
            bx = px;
            by = py;
        }
    };
    // Counted in int: a list may hold 32,767 entries.
    for (int i = 1; i <= E.AnzahlGrößen(); ++i) {
        const auto n = static_cast<short>(i);
        const int typ = E.GrößenTypN(n);
        // While a new rate or assignment is being placed, only fitting quantities count. States 13
        // and 16 take only type 0. States 15 and 18 take types 1 and 3 and exclude the start
        // quantity.
        if ((S == 13 || S == 16) && typ != 0)
            continue;
        if ((S == 15 || S == 18) && ((typ != 1 && typ != 3) || n == StartNummer))
            continue;
        prüfen(1, n, z * E.SymbolXN(n) + nx, z * E.SymbolYN(n) + ny, E.GrößeModell(n));
    }
    if (S == 0 || S == 1 || S == 15 || S == 18) {
        const bool zweiter = S == 15 || S == 18;
        for (int i = 1; i <= E.AnzahlÄnderungen(); ++i) {
            const auto n = static_cast<short>(i);
            // In states 15 and 18 the rate's second symbol position is used, added to the origin
            // without the scale factor.
            const double px = zweiter ? E.ÄnderungsSymbol2XN(n) + nx : z * E.ÄnderungsSymbolXN(n) + nx;
            const double py = zweiter ? E.ÄnderungsSymbol2YN(n) + ny : z * E.ÄnderungsSymbolYN(n) + ny;
            prüfen(2, n, px, py, E.ÄnderungModell(n));
        }
    }
    if (S == 0 || S == 1)
        for (int i = 1; i <= E.AnzahlZuordnungen(); ++i) {
            const auto n = static_cast<short>(i);
            prüfen(3, n, E.ZuordnungMitteXN(n) + nx, E.ZuordnungMitteYN(n) + ny, E.ZuordnungModell(n));
        }

    if (best < Genauigkeit) {
        MarkierteArt = art;
        MarkierteNummer = nummer;
        MarkierungX = bx;
        MarkierungY = by;
        // The name is updated only for quantities and rates. Marking an assignment leaves the
        // previous name in place.
        if (art == 1 && nummer >= 1 && nummer <= E.AnzahlGrößen())
            MarkierterName = E.NameN(nummer);
        else if (art == 2 && nummer >= 1 && nummer <= E.AnzahlÄnderungen())
            MarkierterName = E.ÄnderungsNameN(nummer);
        // A hit moves 0 or 1 to 1 and 13–15 to 16–18; a miss moves 16–18 back to 13–15. MausRunter
        // acts on the higher states: 16 creates a rate, 17 records a start, and MausHoch creates
        // an assignment in 18.
        if (S == 0 || S == 1)
            S = 1;
        else if (S == 13 || S == 14 || S == 15)
            S = static_cast<short>(S + 3);
    } else {
        MarkierteNummer = 0;
        MarkierteArt = 0;
        if (S == 1)
            S = 0;
        else if (S == 16 || S == 17 || S == 18)
            S = static_cast<short>(S - 3);
    }
    Neuzeichnen();
}

void cModell::MausRunter(int Taste, double x, double y)
{
    if (!ObOK())
        return;
    // The surface reports single-precision positions.
    x = static_cast<float>(x);
    y = static_cast<float>(y);
    cBerechnung& E = *Berechnung();
    short& S = Interaktionszustand;
    // A click on the marked error field opens or closes the full list. This happens only in state
    // 0.
    if (FehlerFeldMarkiert && S == 0) {
        FehlerListeOffen = !FehlerListeOffen;
        Neuzeichnen();
        return;
    }
    if ((S == 0 || S == 1) && BaumZeigen && mDefinitionen::Bearbeitungsstatus == 1) {
        const short n = E.AnzahlModellBaumEinträge();
        for (int i = 1; i <= n && i < static_cast<int>(BaumFelder.size()); ++i) {
            const Rechteck& r = BaumFelder[static_cast<size_t>(i)];
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            if (static_cast<float>(r.Links) <= fx && fx <= static_cast<float>(r.Rechts)
                && static_cast<float>(r.Oben) <= fy && fy <= static_cast<float>(r.Unten)) {
                // A click on a tree entry makes that submodel current and ends the click there.
                E.setAktuellesTeilModell(E.ModellBaumName(i));
                Neuzeichnen();
                return;
            }
        }
    }
    const QString T = E.AktuellesTeilModell();
    const bool links = Taste == 1;
    if ((S == 0 || S == 3) && links) {
        // The offset of the pointer from the origin, so UrsprungVerschieben keeps the grabbed
        // point under the pointer (state 0→4, 3→7).
        MerkpunktX = x - E.NullX(T);
        MerkpunktY = y - E.NullY(T);
        S = static_cast<short>(S + 4);
    } else if (S == 1 && links) {
        // The offset is chosen so that SymbolVerschieben's (MerkpunktX + x) / z gives the symbol's
        // original position at the press point. Moving the pointer by d then moves the symbol by d
        // on the surface.
        MerkpunktX = MarkierungX - x - E.NullX(T);
        MerkpunktY = MarkierungY - y - E.NullY(T);
        S = 2;
        // Cleared here so that MausHoch can tell a click, which follows links, from a drag.
        ZeigerBewegt = false;
    } else if (S == 1 && Taste == 2) {
        // Redrawn in state 0 before the editor opens, so the drawing shows no marking while state
        // 3 holds.
        S = 0;
        Neuzeichnen();
        S = 3;
        ElementEditorÖffnen(MarkierterName);
    } else if (zwischen(S, 8, 12) && links) {
        S = 3;
        ElementEditorÖffnen(QString());
    } else if (zwischen(S, 13, 15) && links) {
        S = 0;
    } else if (S == 16 && links) {
        NeueÄnderungAnlegen();
    } else if (S == 17 && links) {
        // Records the start of an assignment and goes to state 15, where the target is searched.
        StartPunktX = MerkpunktX;
        StartPunktY = MerkpunktY;
        StartArt = MarkierteArt;
        StartNummer = MarkierteNummer;
        S = 15;
    }
}

void cModell::MausBewegt(double x, double y)
{
    const short S = Interaktionszustand;
    if (S == 0 || S == 1 || S == 20) {
        SymbolSuchen(x, y);
    } else if (S == 2) {
        SymbolVerschieben(x, y);
        ZeigerBewegt = true;
    } else if (S == 4 || S == 7) {
        UrsprungVerschieben(x, y);
    } else if (zwischen(S, 8, 12)) {
        NeuesElementFühren(x, y);
    } else if (zwischen(S, 13, 18)) {
        NeuesElementFühren(x, y);
        SymbolSuchen(x, y);
    }
}

void cModell::MausHoch()
{
    // Every release restores the normal pointer shape, whichever state follows.
    zeigerformSetzen(FormNormal);
    short& S = Interaktionszustand;
    switch (S) {
    case 1:
    case 15:
        S = 0;
        break;
    case 2:
        // A click without movement follows the quantity's links. A drag writes the model back and
        // leaves the symbol marked.
        if (ZeigerBewegt) {
            ModellZurückschreiben();
            S = 1;
        } else {
            VerweisFolgen();
        }
        break;
    case 4:
    case 7:
        ModellZurückschreiben();
        // The origin move ends by returning to the state it started from: 4 goes to 0, and 7 goes
        // to 3.
        S = static_cast<short>(S - 4);
        break;
    case 18:
        NeueZuordnungAnlegen();
        break;
    case 20:
        VerweisWählen();
        break;
    default:
        break;
    }
}

void cModell::SymbolVerschieben(double x, double y)
{
    // When editing is off, a drag is cancelled by resetting the state to 0.
    if (!ObOK() || mDefinitionen::Bearbeitungsstatus == 0) {
        Interaktionszustand = 0;
        return;
    }
    zeigerformSetzen(FormGröße);
    cBerechnung& E = *Berechnung();
    const double z = Zeichengröße();
    const short n = MarkierteNummer;
    switch (MarkierteArt) {
    case 1:
        E.setSymbolXN(n, (MerkpunktX + x) / z);
        E.setSymbolYN(n, (MerkpunktY + y) / z);
        break;
    case 2:
        E.setÄnderungsSymbolXN(n, (MerkpunktX + x) / z);
        E.setÄnderungsSymbolYN(n, (MerkpunktY + y) / z);
        break;
    case 3: {
        // A line without width in one direction keeps that fraction: the bend cannot leave it.
        const Zuordnungslinie L = ZuordnungsEndpunkte(n);
        if (L.ZielX != L.StartX)
            E.setZuordnungRelMitteXN(n, ((MerkpunktX + x) - L.StartX) / (L.ZielX - L.StartX));
        if (L.ZielY != L.StartY)
            E.setZuordnungRelMitteYN(n, ((MerkpunktY + y) - L.StartY) / (L.ZielY - L.StartY));
        break;
    }
    default:
        break;
    }
    Neuzeichnen();
}

void cModell::UrsprungVerschieben(double x, double y)
{
    if (!ObOK())
        return;
    zeigerformSetzen(FormGröße);
    cBerechnung& E = *Berechnung();
    const QString T = E.AktuellesTeilModell();
    E.setNullX(T, x - MerkpunktX);
    E.setNullY(T, y - MerkpunktY);
    Neuzeichnen();
}

void cModell::VerweisSpringen(short q, short k, bool MitObjekt)
{
    cBerechnung& E = *Berechnung();
    // Without a valid object number (0 or beyond the count), the jump stays in the current object
    // BO.
    short ziel = BO;
    const short o = E.GrößenLinkObjektNummer(q, k);
    if (MitObjekt && o != 0 && o <= mObjektraum::AnzahlObjekte()) {
        ziel = o;
        BOname = mObjektraum::Objekt(o)->ObjektName;
    }
    const QString M = E.GrößenLinkModellName(q, k);
    const short r = E.GrößenLinkGrößenNummer(q, k);
    cBerechnung& Z = mObjektraum::Objekt(ziel)->Berechnung;
    const double z = Zeichengröße();
    Z.setAktuellesTeilModell(M);
    // The screen pointer is put on the target quantity's symbol in the target submodel.
    MauszeigerSetzen(z * Z.SymbolXN(r) + Z.NullX(M), z * Z.SymbolYN(r) + Z.NullY(M));
    // The link names its object by number: several objects may bear the same name, and a
    // lookup by name would take the last of them.
    BO = ziel;
    Interaktionszustand = 0;
    bezugZeigen();
    // The target submodel is set again after bezugZeigen, before the selection and controls are
    // updated.
    Z.setAktuellesTeilModell(M);
    auswahlModellSetzen(M);
    SteuerelementeAnordnen();
    Neuzeichnen();
    const double px = z * Z.SymbolXN(r) + Z.NullX(M), py = z * Z.SymbolYN(r) + Z.NullY(M);
    // Searching at the symbol's own position marks it, so after the jump the target appears
    // marked.
    SymbolSuchen(px, py);
}

void cModell::VerweisFolgen()
{
    if (!ObOK() || MarkierteArt != 1)
        return;
    const short q = MarkierteNummer;
    const short c = Berechnung()->GrößeAnzahlExterneLinks(q);
    // No links: the quantity stays marked. One link: the jump is direct. Several links: the choice
    // list is opened.
    if (c == 0) {
        Interaktionszustand = 1;
        return;
    }
    if (c == 1) {
        VerweisSpringen(q, 1, true);
        return;
    }
    VerweisListenArt = 1;
    VerweisQuelle = q;
    Interaktionszustand = 20;
    Neuzeichnen();
}

void cModell::VerweisWählen()
{
    if (!ObOK())
        return;
    const short k = MarkierterVerweis;
    Interaktionszustand = 0;
    // A release on the heading or outside every entry closes the list without jumping.
    if (k == 0 || VerweisListenArt != 1) {
        Neuzeichnen();
        return;
    }
    // A link into another object leads there, as a single link does.
    VerweisSpringen(MarkierteNummer, k, true);
}

void cModell::MauszeigerSetzen(double x, double y)
{
    y += FlächenOben / 500.0;
    // For example, x = 2.0 gives 75.2 pixels before Plattform::CInt. The y value is first shifted
    // by FlächenOben / 500.
    BildschirmZeigerSetzen(Plattform::CInt(x * PixelProZentimeter), Plattform::CInt(y * PixelProZentimeter));
}

} // namespace Applikation
