// The model element's pointer handling: the interaction states, the element nearest the
// pointer and its info text, dragging symbols, panning the sub-model, following the links of a
// quantity, and placing new quantities, rates and assignments.
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/Bildflaeche.h"
#include "library/modeleditor/mModell.h"
#include "library/modeleditor/sModell.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "platform/Zeiger.h"

#include <cmath>

namespace Quindel {

namespace {

// These are the Button codes MouseDown compares against.
constexpr int Links = 1;
constexpr int Rechts = 2;

// The pixels per centimetre with which a link jump places the pointer.
constexpr double ZeigerPixelProZentimeter = 37.6;

// A file name without its extension: the last four characters go when it is longer than four.
QString ohneEndung(const QString& name)
{
    // "tab.csv" gives "tab", and names of four characters or fewer stay whole.
    return name.size() > 4 ? name.left(name.size() - 4) : name;
}

bool enthält(const sModell::Feld& feld, double X, double Y)
{
    // All four edges count as inside.
    return feld.links <= X && X <= feld.rechts && feld.oben <= Y && Y <= feld.unten;
}

// The tree's rectangles are compared in single precision.
bool enthältEinfach(const sModell::Feld& feld, double X, double Y)
{
    // MouseDown uses this single-precision test for tree clicks, while NächstesElementSuchen uses
    // enthält for tree hover. A point right on an edge can therefore be treated differently by the
    // two.
    const float x = static_cast<float>(X);
    const float y = static_cast<float>(Y);
    return static_cast<float>(feld.links) <= x && x <= static_cast<float>(feld.rechts)
           && static_cast<float>(feld.oben) <= y && y <= static_cast<float>(feld.unten);
}

} // namespace

// ---- Pointer events ------------------------------------------------------------------------------

void sModell::MouseDown(int Button, int, double X, double Y)
{
    cBerechnung& b = *Berechnung_;
    int& zustand = z_.Interaktionszustand;
    // In the idle state, a click over the error box only toggles it open or closed and does
    // nothing else.
    if (z_.ZeigerÜberFehlerliste && zustand == 0) {
        z_.FehlerlisteOffen = !z_.FehlerlisteOffen;
        Neuzeichnen();
        return;
    }
    if ((zustand == 0 || zustand == 1) && z_.BaumZeigen && Benutzerleiste_ >= 2) {
        const short anzahl = b.AnzahlModellBaumEinträge();
        // The loop is bounded by both the engine's count and the rectangles from the last drawing,
        // so a stale list is never read past its end.
        for (int i = 1; i <= anzahl && static_cast<std::size_t>(i) <= z_.BaumFelder.size(); ++i) {
            if (enthältEinfach(z_.BaumFelder[static_cast<std::size_t>(i) - 1], X, Y)) {
                b.setAktuellesTeilModell(b.ModellBaumName(i));
                Neuzeichnen();
                return;
            }
        }
    }
    const QString& teil = b.AktuellesTeilModell();
    // Left press in state 0 or 3 starts panning: 0 becomes 4 and 3 becomes 7. The pointer's offset
    // from the origin is stored, so UrsprungVerschieben keeps the grabbed spot under the pointer.
    // With the origin at 2 and a press at 5, the offset is 3, and a move to 6 puts the origin at
    // 3.
    if ((zustand == 0 || zustand == 3) && Button == Links) {
        z_.ZeigerX = X - b.NullX(teil);
        z_.ZeigerY = Y - b.NullY(teil);
        zustand += 4;
    } else if (zustand == 1 && Button == Links) {
        // AuswahlX already includes the origin. This offset lets SymbolVerschieben move a symbol
        // by the same distance as the pointer. Verschoben stays false until a move, so a release
        // without motion follows links instead.
        z_.ZeigerX = z_.AuswahlX - X - b.NullX(teil);
        z_.ZeigerY = z_.AuswahlY - Y - b.NullY(teil);
        zustand = 2;
        z_.Verschoben = false;
    } else if (zustand == 1 && Button == Rechts) {
        // The redraw in state 0 hides the hover info text. After it, state 3 holds while the edit
        // box is open.
        zustand = 0;
        Neuzeichnen();
        zustand = 3;
        EditierfeldÖffnen(z_.AuswahlName);
    } else if (zustand >= 8 && zustand <= 12 && Button == Links) {
        zustand = 3;
        EditierfeldÖffnen(QString());
    } else if (zustand >= 13 && zustand <= 15 && Button == Links) {
        zustand = 0;
    } else if (zustand == 16 && Button == Links) {
        ÄnderungsrateAnlegen();
    } else if (zustand == 17 && Button == Links) {
        // ZeigerX and ZeigerY hold the absolute pointer position from ElementPlatzieren here. The
        // start quantity is remembered so the target search can skip it.
        z_.ZuordnungStartX = z_.ZeigerX;
        z_.ZuordnungStartY = z_.ZeigerY;
        z_.ZuordnungStartArt = z_.AuswahlArt;
        z_.ZuordnungStartNummer = z_.AuswahlNummer;
        zustand = 15;
    }
}

void sModell::MouseMove(int, int, double X, double Y)
{
    const int zustand = z_.Interaktionszustand;
    // Drag an element.
    if (zustand == 2) {
        SymbolVerschieben(X, Y);
        z_.Verschoben = true;
    } else if (zustand == 4 || zustand == 7) {
        UrsprungVerschieben(X, Y);
    } else if (zustand >= 8 && zustand <= 12) {
        ElementPlatzieren(X, Y);
    } else if (zustand >= 13 && zustand <= 18) {
        ElementPlatzieren(X, Y);
        NächstesElementSuchen(X, Y);
    } else if (zustand == 0 || zustand == 1 || zustand == 20) {
        NächstesElementSuchen(X, Y);
    }
}

void sModell::MouseUp(int, int, double, double)
{
    // The move cursor is reset on every release.
    ZeigerformSetzen(false);
    int& zustand = z_.Interaktionszustand;
    switch (zustand) {
    case 1:
    // Releasing during the target search (state 15) cancels the assignment.
    case 15:
        zustand = 0;
        break;
    case 2:
        // The working copy is written only when something moved and the user bar is not 0. A
        // release without motion counts as a click on the element.
        if (z_.Verschoben) {
            if (Benutzerleiste_ != 0)
                ArbeitskopieSchreiben();
            zustand = 1;
        } else {
            VerweisFolgen();
        }
        break;
    case 4:
    case 7:
        if (Benutzerleiste_ != 0)
            ArbeitskopieSchreiben();
        // Panning returns to the state it began in: 4 goes back to 0 and 7 back to 3.
        zustand -= 4;
        break;
    // A release over a valid target (state 18) creates the assignment.
    case 18:
        ZuordnungAnlegen();
        break;
    case 20:
        VerweisWählen();
        break;
    default:
        break;
    }
}

void sModell::ZeigerformSetzen(bool verschieben)
{
    if (verschieben)
        zeichenfläche_->setCursor(Qt::SizeAllCursor);
    else
        zeichenfläche_->unsetCursor();
}

// ---- The element under the pointer ----------------------------------------------------------------

void sModell::NächstesElementSuchen(double X, double Y)
{
    const cBerechnung& b = *Berechnung_;
    int& zustand = z_.Interaktionszustand;
    // In the link list only the highlighted row changes. The loop also stops at the stored
    // rectangles, so the list never reads past the last drawing.
    if (zustand == 20) {
        z_.VerweisHervorgehoben = 0;
        if (z_.VerweisModus == 1) {
            const short L = b.GrößeAnzahlExterneLinks(static_cast<short>(z_.AuswahlNummer));
            for (int k = 1; k <= L && static_cast<std::size_t>(k) < z_.VerweisFelder.size(); ++k)
                if (enthält(z_.VerweisFelder[static_cast<std::size_t>(k)], X, Y))
                    z_.VerweisHervorgehoben = k;
        }
        Neuzeichnen();
        return;
    }
    // Both hover marks are cleared on each call and set again below only while the pointer is over
    // their box.
    z_.BaumHervorgehoben.clear();
    z_.ZeigerÜberFehlerliste = false;

    // Over the error box, a hover is dropped back to idle, and in idle the box is marked and
    // redrawn. The search below still runs and can select an element again.
    if (z_.FehlerfeldLinks <= X && X <= z_.FehlerfeldRechts && z_.FehlerfeldOben <= Y && Y <= z_.FehlerfeldUnten) {
        if (zustand == 1) {
            zustand = 0;
        } else if (zustand == 0) {
            z_.ZeigerÜberFehlerliste = true;
            Neuzeichnen();
        }
    }

    // Tree hover only sets the highlight. In state 1 it drops back to idle and skips the element
    // search.
    if (z_.BaumZeigen && Benutzerleiste_ >= 2) {
        const short anzahl = b.AnzahlModellBaumEinträge();
        for (int i = 1; i <= anzahl && static_cast<std::size_t>(i) <= z_.BaumFelder.size(); ++i) {
            if (!enthält(z_.BaumFelder[static_cast<std::size_t>(i) - 1], X, Y))
                continue;
            z_.BaumHervorgehoben = b.ModellBaumName(i);
            if (zustand == 1) {
                zustand = 0;
                Neuzeichnen();
                return;
            }
        }
    }

    const QString& teil = b.AktuellesTeilModell();
    const double X0 = b.NullX(teil);
    const double Y0 = b.NullY(teil);
    // prüfen keeps the nearest point by straight-line distance. Because the test is strictly less
    // than, the earlier candidate wins a tie, so quantities win over rates and rates over
    // assignments.
    double D = 100000.0;
    int K = 0;
    int nummer = 0;
    double px = 0.0, py = 0.0;
    auto prüfen = [&](int art, int n, double x, double y) {
        const double d = std::sqrt((x - X) * (x - X) + (y - Y) * (y - Y));
        if (d < D) {
            D = d;
            K = art;
            nummer = n;
            px = x;
            py = y;
        }
    };
    // An assignment target must be a type 1 or type 3 quantity other than the start. A new rate
    // can only target a state quantity (type 0).
    const bool zielWahl = zustand == 15 || zustand == 18;
    const bool rateWahl = zustand == 13 || zustand == 16;
    for (int n = 1; n <= b.AnzahlGrößen(); ++n) {
        if (b.GrößeModell(n) != teil)
            continue;
        const int typ = b.GrößenTypN(n);
        if (zielWahl && (n == z_.ZuordnungStartNummer || (typ != 1 && typ != 3)))
            continue;
        if (rateWahl && typ != 0)
            continue;
        prüfen(1, n, X0 + b.SymbolXN(n), Y0 + b.SymbolYN(n));
    }
    if (zustand == 0 || zustand == 1 || zielWahl) {
        for (int n = 1; n <= b.AnzahlÄnderungen(); ++n) {
            if (b.ÄnderungModell(n) != teil)
                continue;
            // During the target search a rate's second symbol is used, the point
            // ZuordnungEndpunkte ends at for rate targets.
            if (zielWahl)
                prüfen(2, n, X0 + b.ÄnderungsSymbol2XN(n), Y0 + b.ÄnderungsSymbol2YN(n));
            else
                prüfen(2, n, X0 + b.ÄnderungsSymbolXN(n), Y0 + b.ÄnderungsSymbolYN(n));
        }
    }
    // Assignments can only be hovered. They are never chosen as targets.
    if (zustand == 0 || zustand == 1) {
        for (int n = 1; n <= b.AnzahlZuordnungen(); ++n)
            if (b.ZuordnungModell(n) == teil)
                prüfen(3, n, X0 + b.ZuordnungMitteXN(n), Y0 + b.ZuordnungMitteYN(n));
    }

    // A distance of Genauigkeit or more counts as nothing found. States below 8 fall back to 0 and
    // states 16 to 18 to 13 to 15, while states 8 to 15 stay as they are.
    if (D >= z_.Genauigkeit) {
        z_.AuswahlNummer = 0;
        z_.AuswahlArt = 0;
        if (zustand < 8)
            zustand = 0;
        else if (zustand >= 16 && zustand <= 18)
            zustand -= 3;
    } else {
        z_.AuswahlArt = K;
        z_.AuswahlNummer = nummer;
        z_.AuswahlX = px;
        z_.AuswahlY = py;
        // The name is only looked up for numbers in the engine's range, so it can keep its
        // previous value.
        if (K == 1 && nummer >= 1 && nummer <= b.AnzahlGrößen())
            z_.AuswahlName = b.Namen(static_cast<short>(nummer));
        else if (K == 2 && nummer >= 1 && nummer <= b.AnzahlÄnderungen())
            z_.AuswahlName = b.ÄnderungsNameN(static_cast<short>(nummer));
        // A hit moves states below 8 to 1 and states 13 to 15 to 16 to 18. For example, 13 becomes
        // 16, and losing the target returns it to 13.
        if (zustand < 8)
            zustand = 1;
        else if (zustand >= 13 && zustand <= 15)
            zustand += 3;
    }
    Neuzeichnen();
}

QString sModell::AuswahlInfotext()
{
    const cBerechnung& b = *Berechnung_;
    const short n = static_cast<short>(z_.AuswahlNummer);
    auto zahl = [](double w) { return Plattform::CStr(Plattform::Round(w, 3)); };
    const QString gleich = QStringLiteral("  =  ");
    QStringList zeilen;
    // The text is empty when nothing is selected. A quantity gets a kind line, its name and its
    // value line, plus extra lines by type.
    if (z_.AuswahlArt == 1) {
        const QString wert = b.VektoriellN(n) == 1
                                 ? zahl(b.BetragN(n)) + u' '
                                 : QStringLiteral("{ ") + zahl(b.XN(n)) + QStringLiteral(" | ") + zahl(b.YN(n))
                                       + QStringLiteral(" | ") + zahl(b.ZN(n)) + QStringLiteral(" } ");
        const QString einheit = b.EinheitN(n);
        const QString zeichen = b.FormelzeichenN(n);
        const QString name = b.Namen(n);
        switch (b.GrößenTypN(n)) {
        case 0:
            zeilen = {QStringLiteral("ZustandsGröße:"), name, zeichen + gleich + wert + einheit};
            // An engine value of -1 adds the note on positive values.
            if (b.NurPositivN(n) == -1)
                zeilen.append(QStringLiteral("nur positive Werte"));
            break;
        case 1:
            switch (b.ZwischengrößenVarianteN(n)) {
            case 0:
                zeilen = {QStringLiteral("ZwischenGröße:"), name, zeichen + gleich + b.Formeln(n), gleich + wert + einheit};
                break;
            case 1:
                zeilen = {QStringLiteral("ZwischenGröße:"), name,
                          zeichen + gleich + QStringLiteral("Tabelle (") + ohneEndung(b.TabellenDateiNameN(n)) + u')',
                          gleich + wert + einheit};
                break;
            case 2:
                zeilen = {QStringLiteral("Referenz:"), name, zeichen + gleich + wert + einheit,
                          u'(' + b.ReferenzGrößeNameN(n) + QStringLiteral(" in ") + ohneEndung(b.ReferenzModellN(n)) + u')'};
                break;
            default:
                break;
            }
            break;
        case 2:
            zeilen = {QStringLiteral("Parameter:"), name, zeichen + gleich + wert + einheit};
            break;
        case 3:
            zeilen = {QStringLiteral("Verzweigung:"), name,
                      QStringLiteral("Wenn : ") + b.ArgumentName1N(n) + QStringLiteral("  ")
                          + mBerechnung::VergleichsZeichen(b.VergleichN(n)) + QStringLiteral("  ") + b.ArgumentName2N(n),
                      QStringLiteral("dann : ") + zeichen + gleich + b.VerweisName1N(n),
                      QStringLiteral("sonst : ") + zeichen + gleich + b.VerweisName2N(n)};
            break;
        default:
            break;
        }
    } else if (z_.AuswahlArt == 2) {
        const short ziel = b.ÄnderungsZielgrößeN(n);
        zeilen = {QStringLiteral("Änderungsrate:"), QStringLiteral("Änderung (") + b.Namen(ziel) + u')',
                  u'd' + b.FormelzeichenN(ziel) + QStringLiteral(" / dt =  ") + b.ÄnderungsRateN(n)};
    } else if (z_.AuswahlArt == 3) {
        zeilen = {QStringLiteral("Zuordnung")};
    }
    // Every redraw of a model keeps the key polling of the edit box going; a running timer is
    // left alone, so that frequent redraws do not keep postponing its tick.
    if (!returnTimer_->läuft())
        returnTimer_->starten(100);
    // The lines are joined with a newline character.
    return zeilen.join(QChar(10));
}

// ---- Dragging, panning, placing --------------------------------------------------------------------

void sModell::SymbolVerschieben(double X, double Y)
{
    // With user bar 0, dragging is refused and the state is reset. The release that follows then
    // does nothing.
    if (Benutzerleiste_ == 0) {
        z_.Interaktionszustand = 0;
        return;
    }
    ZeigerformSetzen(true);
    cBerechnung& b = *Berechnung_;
    const short n = static_cast<short>(z_.AuswahlNummer);
    switch (z_.AuswahlArt) {
    case 1:
        // New position = grab offset from MouseDown + pointer, so the symbol keeps its distance to
        // the pointer.
        b.setSymbolXN(n, z_.ZeigerX + X);
        b.setSymbolYN(n, z_.ZeigerY + Y);
        break;
    case 2:
        b.setÄnderungsSymbolXN(n, z_.ZeigerX + X);
        b.setÄnderungsSymbolYN(n, z_.ZeigerY + Y);
        break;
    case 3: {
        // An axis in which both ends lie at the same place keeps its relative position.
        const auto [sx, tx, sy, ty] = ZuordnungEndpunkte(n);
        // The assignment's mark is stored as a fraction of the way between its ends. With sx = 0
        // and tx = 4, a pointer position of 1 gives 0.25.
        if (tx != sx)
            b.setZuordnungRelMitteXN(n, (z_.ZeigerX + X - sx) / (tx - sx));
        if (ty != sy)
            b.setZuordnungRelMitteYN(n, (z_.ZeigerY + Y - sy) / (ty - sy));
        break;
    }
    default:
        break;
    }
    Neuzeichnen();
}

void sModell::UrsprungVerschieben(double X, double Y)
{
    ZeigerformSetzen(true);
    cBerechnung& b = *Berechnung_;
    const QString teil = b.AktuellesTeilModell();
    // Origin = pointer − grab offset from MouseDown.
    b.setNullX(teil, X - z_.ZeigerX);
    b.setNullY(teil, Y - z_.ZeigerY);
    Neuzeichnen();
}

void sModell::ElementPlatzieren(double X, double Y)
{
    cBerechnung& b = *Berechnung_;
    const int zustand = z_.Interaktionszustand;
    if (zustand >= 8 && zustand <= 12) {
        const QString& teil = b.AktuellesTeilModell();
        // A new quantity's symbol follows the pointer, converted to sub-model coordinates.
        b.setSymbolXN(static_cast<short>(z_.AuswahlNummer), X - b.NullX(teil));
        b.setSymbolYN(static_cast<short>(z_.AuswahlNummer), Y - b.NullY(teil));
    } else if (zustand >= 13 && zustand <= 18) {
        // For rates and assignments only the absolute pointer position is kept. VorschauZeichnen
        // draws from it.
        z_.ZeigerX = X;
        z_.ZeigerY = Y;
    }
    Neuzeichnen();
}

void sModell::VorschauZeichnen(Bildfläche& f)
{
    namespace M = Applikation::mGrafikraum;
    const int zustand = z_.Interaktionszustand;
    const double G = ZeichenGröße_;
    const double x = z_.ZeigerX;
    const double y = z_.ZeigerY;
    mModell::Bildgrund grund(f);
    // Before a start is chosen, a short arrow runs G/2 right and G/2 up from the pointer.
    if (zustand == 14 || zustand == 17) {
        M::ZuordnungZeichnen(grund, x, y, x + G / 2, y - G / 2, G / 10, 0, QString(), 0.5, 0.5);
    } else if (zustand == 15 || zustand == 18) {
        // Once a start is stored, the arrow runs from the start to the pointer.
        M::ZuordnungZeichnen(grund, z_.ZuordnungStartX, z_.ZuordnungStartY, x, y, G / 10, 0, QString(), 0.5, 0.5);
    } else if (zustand == 13 || zustand == 16) {
        // The rate preview comes in from 2G to the left, where ÄnderungsrateAnlegen will place the
        // rate.
        M::ÄnderungZeichnen(grund, x - 2 * G, y, x, y, G / 10, G / 4,
                            Berechnung_->ÄnderungsFormelzeichenN(static_cast<short>(z_.AuswahlNummer)), 0, QString());
    }
}

// ---- Links ----------------------------------------------------------------------------------------

void sModell::VerweisFolgen()
{
    // A rate or an assignment stays picked up: it follows the pointer until the next release.
    if (z_.AuswahlArt != 1)
        return;
    const short L = Berechnung_->GrößeAnzahlExterneLinks(static_cast<short>(z_.AuswahlNummer));
    // No link returns to hovering and a single link jumps at once. Several links open the list
    // (state 20), and a click chooses one.
    if (L <= 0) {
        z_.Interaktionszustand = 1;
    } else if (L == 1) {
        VerweisSpringen(1);
    } else {
        z_.VerweisModus = 1;
        z_.VerweisGröße = z_.AuswahlNummer;
        z_.VerweisHervorgehoben = 0;
        z_.Interaktionszustand = 20;
        Neuzeichnen();
    }
}

void sModell::VerweisWählen()
{
    const int k = z_.VerweisHervorgehoben;
    // The state is reset first, so releasing over the heading or outside any row just closes the
    // list.
    z_.Interaktionszustand = 0;
    if (k == 0 || z_.VerweisModus != 1)
        return;
    VerweisSpringen(k);
}

void sModell::VerweisSpringen(int k)
{
    cBerechnung& b = *Berechnung_;
    const short n = static_cast<short>(z_.AuswahlNummer);
    // The sub-model is switched before the origin is read, so the position uses the linked model's
    // origin.
    b.setAktuellesTeilModell(b.GrößenLinkModellName(n, static_cast<short>(k)));
    const short m = b.GrößenLinkGrößenNummer(n, static_cast<short>(k));
    const QString& teil = b.AktuellesTeilModell();
    const double X = b.NullX(teil) + b.SymbolXN(m);
    const double Y = b.NullY(teil) + b.SymbolYN(m);
    ZeigerSetzen(X, Y);
    z_.Interaktionszustand = 0;
    // The search at the new position selects the linked quantity.
    NächstesElementSuchen(X, Y);
    Neuzeichnen();
}

void sModell::ZeigerSetzen(double X, double Y)
{
    // The drawing's top in twips over 500 stands in for its offset in centimetres, and the
    // pointer is placed at 37.6 pixels per centimetre.
    Y += zeichenfläche_->y() * Plattform::TwipsProPixel / 500.0;
    // Each centimetre is scaled by 37.6 and converted with CInt, so X = 2 gives CInt(75.2).
    const QPoint punkt(Plattform::CInt(X * ZeigerPixelProZentimeter), Plattform::CInt(Y * ZeigerPixelProZentimeter));
    zeigerZiel_ = punkt;
    // Into screen coordinates through the element's window.
    Plattform::ZeigerSetzen(mapToGlobal(punkt));
}

// ---- New rates and assignments ---------------------------------------------------------------------

void sModell::ÄnderungsrateAnlegen()
{
    cBerechnung& b = *Berechnung_;
    const short ziel = static_cast<short>(z_.AuswahlNummer);
    // Only a state quantity can get a rate. Anything else just returns to idle.
    if (z_.AuswahlArt != 1 || b.GrößenTypN(ziel) != 0) {
        z_.Interaktionszustand = 0;
        return;
    }
    z_.NeueNummer = b.NeuesElement(QStringLiteral("Änderung"));
    const short neu = static_cast<short>(z_.NeueNummer);
    b.setÄnderungsZielgrößeN(neu, ziel);
    b.setÄnderungsZielNameN(neu, b.Namen(ziel));
    const double G = ZeichenGröße_;
    // The new rate sits 2G left of its target, matching the preview.
    b.setÄnderungsSymbolXN(neu, b.SymbolXN(ziel) - 2 * G);
    b.setÄnderungsSymbolYN(neu, b.SymbolYN(ziel));
    z_.Interaktionszustand = 0;
    z_.AuswahlArt = 2;
    z_.AuswahlNummer = z_.NeueNummer;
    // The redraw in state 0 shows the new rate without a hover box, and the edit box then opens in
    // state 3.
    Neuzeichnen();
    z_.Interaktionszustand = 3;
    EditierfeldÖffnen(QString());
}

void sModell::ZuordnungAnlegen()
{
    cBerechnung& b = *Berechnung_;
    z_.NeueNummer = b.NeuesElement(QStringLiteral("Zuordnung"));
    const short neu = static_cast<short>(z_.NeueNummer);
    const short start = static_cast<short>(z_.ZuordnungStartNummer);
    const short ziel = static_cast<short>(z_.AuswahlNummer);
    b.setZuordnungsStartgrößeN(neu, start);
    b.setZuordnungsStartNameN(neu, b.Namen(start));
    b.setZuordnungsZielgrößeN(neu, ziel);
    // The target's kind comes from the selection: 1 for a quantity and 2 for a rate. That kind
    // also chooses where the target name is read.
    b.setZuordnungsZielartN(neu, static_cast<short>(z_.AuswahlArt));
    // The mark sits halfway along both legs, as the model check places it.
    b.setZuordnungRelMitteXN(neu, 0.5);
    b.setZuordnungRelMitteYN(neu, 0.5);
    b.setZuordnungsZielNameN(neu, z_.AuswahlArt == 1 ? b.Namen(ziel) : b.ÄnderungsNameN(ziel));
    // The assignment is taken into the model before the state returns to idle.
    ModellÜbernehmen(true);
    z_.Interaktionszustand = 0;
    Neuzeichnen();
}

} // namespace Quindel
