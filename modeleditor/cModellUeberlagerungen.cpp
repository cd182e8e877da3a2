// The overlays drawn over the structure diagram: the error list at the foot, the model tree at
// the top left and the choice list of a quantity's links. Each keeps the rectangles of its parts
// for the pointer. An overlay never reaches past the drawing: lines that do not fit are left out
// (the first lines stay) rather than drawn beyond the box or the surface.
#include "engine/cBerechnung.h"
#include "modeleditor/Bildflaeche.h"
#include "modeleditor/cModell.h"
#include "platform/Texte.h"
#include "platform/Zeichenflaeche.h"
#include "stores/mDefinitionen.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace Applikation {

namespace B = Bildfläche;

namespace {

// A rectangle that contains no point: the hit area of an entry or line that is not drawn.
constexpr Rechteck keinFeld{0.0, -1.0, 0.0, -1.0};

// How many lines of height h fit into the height frei (at least none).
int passendeZeilen(double frei, double h)
{
    // Zero or negative heights, and NaN, give zero lines instead of a division result.
    if (!(h > 0.0) || !(frei > 0.0))
        return 0;
    // The small epsilon keeps an exact fit from being lost to rounding. For example, 1.2 / 0.4 may
    // come out just under 3, and it still yields 3 lines.
    return static_cast<int>(std::floor(frei / h + 1e-9));
}

} // namespace

void cModell::FehlerListeZeichnen()
{
    const cBerechnung* e = Berechnung();
    if (!e || !temp_)
        return;
    Plattform::Zeichenfläche& z = *temp_;
    // With no errors nothing is drawn, and the field is reset to a default rectangle for the
    // pointer test.
    if (e->AnzahlFehler() < 1) {
        FehlerFeld = Rechteck{};
        return;
    }
    // The fill changes when SymbolSuchen has found the pointer over the field.
    const QColor füllung = B::farbe(FehlerFeldMarkiert ? QStringLiteral("cc-anzeige2") : QStringLiteral("cc-markiert"));
    const QColor rahmen = B::farbe(QStringLiteral("cc-rahmen1"));
    const QString T = e->FehlerGesamt();
    const double W = flächenBreite(), H = flächenHöhe();
    const double h = z.textHöhe(QStringLiteral("abc"));

    // Closed state: a single line with the text before the first ":" and a full stop. A text
    // without ":" shows only the full stop. A click toggles FehlerListeOffen in MausRunter.
    if (!FehlerListeOffen) {
        const qsizetype doppelpunkt = T.indexOf(QLatin1Char(':'));
        const QString kopf = doppelpunkt < 0 ? QString() : Plattform::ohneRandBlanks(T.left(doppelpunkt));
        // Field order is Oben, Unten, Links, Rechts: one line height plus 0.4 of margin above the
        // surface's foot.
        FehlerFeld = Rechteck{H - h - 0.4, H - 0.02, 0.0, W - 0.02};
        B::kastenGefüllt(z, FehlerFeld.Links, FehlerFeld.Oben, FehlerFeld.Rechts, FehlerFeld.Unten, füllung);
        B::kastenRand(z, FehlerFeld.Links, FehlerFeld.Oben, FehlerFeld.Rechts, FehlerFeld.Unten, rahmen);
        B::vorne(z, B::farbe(0, 0, 0));
        B::setUnterstrichen(z, true);
        B::drucken(z, 0.2, H - h - 0.2, kopf + QLatin1Char('.'));
        B::setUnterstrichen(z, false);
        return;
    }

    // Breaking into lines: a line ends after a ":", and before the word that would make it
    // wider than the field; the last words get a line of their own like any other.
    QStringList zeilen;
    QString zeile;
    auto abschließen = [&zeilen, &zeile] {
        const QString t = Plattform::ohneRandBlanks(zeile);
        if (!t.isEmpty())
            zeilen.append(t);
        zeile.clear();
    };
    qsizetype anfang = 0;
    for (qsizetype j = 0; j < T.size(); ++j) {
        const QChar c = T[j];
        // A word ends at a blank, at a ":", or at the text's last character. So "Fehler: a b"
        // gives the words "Fehler:", " ", "a ", "b", and the lines "Fehler:" and "a b".
        if (c != QLatin1Char(' ') && c != QLatin1Char(':') && j + 1 < T.size())
            continue;
        const QString wort = T.mid(anfang, j - anfang + 1);
        anfang = j + 1;
        // A line is never broken while it is still blank, so a single word wider than the field
        // stands on its own line unbroken.
        if (!Plattform::ohneRandBlanks(zeile).isEmpty()
            && z.textBreite(Plattform::ohneRandBlanks(zeile + wort)) > W - 0.4)
            abschließen();
        zeile += wort;
        if (c == QLatin1Char(':'))
            abschließen();
    }
    abschließen();
    const int m = static_cast<int>(zeilen.size());
    // Only as many lines as the drawing holds are shown.
    const int sichtbar = std::min(m, passendeZeilen(H - 0.4, h));

    FehlerFeld = Rechteck{H - sichtbar * h - 0.4, H - 0.02, 0.0, W - 0.02};
    B::kastenGefüllt(z, FehlerFeld.Links, FehlerFeld.Oben, FehlerFeld.Rechts, FehlerFeld.Unten, füllung);
    B::kastenRand(z, FehlerFeld.Links, FehlerFeld.Oben, FehlerFeld.Rechts, FehlerFeld.Unten, rahmen);
    B::vorne(z, B::farbe(QStringLiteral("Schwarz")));
    for (int j = 1; j <= sichtbar; ++j) {
        const QString& zeile = zeilen[j - 1];
        const double breite = z.textBreite(zeile);
        const double f = (j == 1 || j == m || !(breite > 0.0)) ? 1.0 : (W - 0.4) / breite;
        B::setUnterstrichen(z, j == 1);
        const double oben = H - (sichtbar - j + 1) * h - 0.2;
        // Characters are drawn one at a time so that the marker characters tested here can switch
        // the foreground colour. The markers themselves are not printed.
        for (qsizetype k = 1; k <= zeile.size(); ++k) {
            const QChar c = zeile[k - 1];
            if (c == QChar(96))
                B::vorne(z, B::farbe(QStringLiteral("MittelBlau")));
            else if (c == QLatin1Char('>'))
                B::vorne(z, B::farbe(QStringLiteral("MittelRot")));
            else if (c == QLatin1Char('<') || c == QChar(180))
                B::vorne(z, B::farbe(QStringLiteral("Schwarz")));
            else
                B::drucken(z, 0.2 + f * z.textBreite(zeile.left(k - 1)), oben, QString(c));
        }
    }
    // The surface keeps its font state for later drawing, so the styles are reset here.
    B::setUnterstrichen(z, false);
    B::setKursiv(z, false);
}

void cModell::ModellBaumZeichnen()
{
    const cBerechnung* e = Berechnung();
    // Drawn only when the tree is switched on and the editing status is not 0. SymbolSuchen and
    // MausRunter react to its entries only at status 1.
    if (!e || !temp_ || !BaumZeigen || mDefinitionen::Bearbeitungsstatus == 0)
        return;
    Plattform::Zeichenfläche& z = *temp_;
    const double einzug = 0.24;
    const short n = e->AnzahlModellBaumEinträge();
    const QString aktuell = e->AktuellesTeilModell();
    const double H = flächenHöhe();
    const QColor rahmen = B::farbe(QStringLiteral("cc-rahmen1"));

    // First pass: measure the height and the widest entry (with indent) of the entries that fit.
    // The marked entry is measured bold, as it will be drawn. The first entry is always kept.
    double gesamt = 0.0, breitest = 0.0;
    int sichtbar = 0;
    for (int k = 1; k <= n; ++k) {
        const QString name = e->ModellBaumName(k);
        B::setFett(z, name == MarkierterBaumEintrag);
        const double hk = z.textHöhe(name);
        // Entries below the drawing's foot are left out of the box.
        if (gesamt + hk + 0.1 > H && k > 1)
            break;
        gesamt += hk;
        breitest = std::max(breitest, e->ModellBaumTiefe(k) * einzug + z.textBreite(name));
        sichtbar = k;
    }
    B::kastenGefüllt(z, 0.0, 0.0, breitest + 0.2, gesamt + 0.1, B::farbe(QStringLiteral("cc-anzeige2")));
    B::kastenRand(z, 0.0, 0.0, breitest + 0.2, gesamt + 0.1, rahmen);
    B::vorne(z, B::farbe(QStringLiteral("Schwarz")));

    // Entries beyond sichtbar keep the empty rectangle, so the pointer cannot hit an entry that
    // was not drawn. Index 0 is unused by the hit tests, which start at 1.
    BaumFelder.assign(static_cast<std::size_t>(n) + 1, keinFeld);
    BaumFelder[0] = Rechteck{};
    double y = 0.0, xp = 0.0, yp = 0.0;
    // A small square at an entry's connector point. It is filled with the frame colour for the
    // current submodel and with the background colour for the others.
    auto marke = [&](short k, double x, double yy) {
        const QColor farbe = e->ModellBaumName(k) == aktuell ? rahmen : B::farbe(QStringLiteral("cc-hintergrund"));
        B::kastenGefüllt(z, x - 0.08, yy - 0.08, x + 0.08, yy + 0.08, farbe);
        B::kastenRand(z, x - 0.08, yy - 0.08, x + 0.08, yy + 0.08, rahmen);
    };
    for (int k = 1; k <= sichtbar; ++k) {
        const QString name = e->ModellBaumName(k);
        const short d = e->ModellBaumTiefe(k);
        B::setFett(z, name == MarkierterBaumEintrag);
        B::setUnterstrichen(z, name == aktuell);
        B::drucken(z, d * einzug + 0.1, y + 0.05, name);
        B::vorne(z, rahmen);
        const double hk = z.textHöhe(name);
        // Connector point half an indent left of the text. For example, at depth 1 and einzug 0.24
        // it lies at x 0.17, and the text starts at 0.34.
        const double xk = (d - 0.5) * einzug + 0.05, yk = y + 0.05 + hk / 2.0;
        if (k > 1) {
            const short dv = e->ModellBaumTiefe(k - 1);
            // A deeper entry is joined to its parent (the entry before it). A sibling at the same
            // depth is joined one indent further left, up to the previous entry's height.
            if (d > dv) {
                B::linie(z, xk, yk, xp, yk);
                B::linie(z, xp, yk, xp, yp);
            } else if (d == dv) {
                B::linie(z, xk, yk, xk - einzug, yk);
                B::linie(z, xk - einzug, yk, xk - einzug, yp);
            } else {
                // A shallower entry searches back for the nearest entry at its own depth or above,
                // stopping at entry 1. It uses that entry's rectangle, already set in this pass,
                // to find its middle height.
                short j = k - 1;
                while (j > 1 && e->ModellBaumTiefe(j) > d)
                    --j;
                const double yj = BaumFelder[j].Oben + z.textHöhe(e->ModellBaumName(j)) / 2.0;
                B::linie(z, xk, yk, xk - einzug, yk);
                B::linie(z, xk - einzug, yk, xk - einzug, yj);
            }
        }
        B::vorne(z, B::farbe(0, 0, 0));
        // Each square is drawn after the next entry's lines, so it covers their ends. The last
        // visible entry draws its own square.
        if (k > 1)
            marke(k - 1, xp, yp);
        if (k == sichtbar)
            marke(k, xk, yk);
        BaumFelder[k] = Rechteck{y, y + hk, 0.05, breitest + 0.1};
        y += hk;
        xp = xk;
        yp = yk;
    }
    B::setSchriftGröße(z, mDefinitionen::SchriftGröße);
    B::setFett(z, false);
    B::setUnterstrichen(z, false);
    B::vorne(z, B::farbe(0, 0, 0));
}

void cModell::VerweisListeZeichnen()
{
    const cBerechnung* e = Berechnung();
    // The list exists only in state 20, which VerweisFolgen enters when a quantity has more than
    // one link.
    if (!e || !temp_ || Interaktionszustand != 20)
        return;
    Plattform::Zeichenfläche& z = *temp_;
    const short N = VerweisQuelle;
    const QString T = e->AktuellesTeilModell();
    const double x0 = e->NullX(T) + Zeichengröße() * e->SymbolXN(N);
    double y0 = e->NullY(T) + Zeichengröße() * e->SymbolYN(N);
    const short n = e->GrößeAnzahlExterneLinks(N);

    QStringList zeilen{QStringLiteral("Verweise aus ") + e->NameN(N) + QLatin1Char(':')};
    for (int k = 1; k <= n; ++k)
        zeilen.append(e->GrößenLinkGrößenName(N, k) + QStringLiteral(" > ") + e->GrößenLinkModellName(N, k));
    VerweisFelder.assign(static_cast<std::size_t>(n) + 1, keinFeld);

    // Measuring; only the lines that the drawing's height holds are listed.
    const double H = flächenHöhe();
    double Hl = 0.0, Wl = 0.0;
    int sichtbar = 0;
    for (int a = 0; a <= n; ++a) {
        B::setFett(z, a == MarkierterVerweis);
        B::setUnterstrichen(z, a == 0);
        const double ha = z.textHöhe(zeilen[a]);
        if (a > 0 && Hl + ha + 0.1 > H)
            break;
        Hl += ha;
        Wl = std::max(Wl, z.textBreite(zeilen[a]));
        sichtbar = a;
    }
    // The box stands centred on the symbol, moved only as far as needed to stay on the drawing.
    if (Hl + 0.1 <= H)
        y0 = std::clamp(y0, Hl / 2.0 + 0.05, H - Hl / 2.0 - 0.05);
    const double links = x0 - Wl / 2.0 - 0.05, rechts = x0 + Wl / 2.0 + 0.05;
    B::kastenGefüllt(z, links, y0 - Hl / 2.0 - 0.05, rechts, y0 + Hl / 2.0 + 0.05,
                     B::farbe(QStringLiteral("cc-anzeige1")));
    B::kastenRand(z, links, y0 - Hl / 2.0 - 0.05, rechts, y0 + Hl / 2.0 + 0.05,
                  B::farbe(QStringLiteral("cc-rahmen1")));
    B::vorne(z, B::farbe(QStringLiteral("Schwarz")));
    double y = y0 - Hl / 2.0;
    for (int o = 0; o <= sichtbar; ++o) {
        B::setFett(z, o == MarkierterVerweis && o > 0);
        B::setUnterstrichen(z, o == 0);
        B::drucken(z, x0 - z.textBreite(zeilen[o]) / 2.0, y, zeilen[o]);
        const double ho = z.textHöhe(zeilen[o]);
        // Each line's hit area spans the whole box width, not just its text.
        VerweisFelder[o] = Rechteck{y, y + ho, links, rechts};
        y += ho;
    }
    B::setSchriftGröße(z, mDefinitionen::SchriftGröße);
    B::setFett(z, false);
    B::setUnterstrichen(z, false);
    B::vorne(z, B::farbe(0, 0, 0));
}

} // namespace Applikation
