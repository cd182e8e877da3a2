// The layout of Anhalteweg: the scene and diagram members are counts (how many of the two are
// available, how many shown), each shown scene sits under its row of inputs, and the layout
// composes the elements' panel entries itself.
#include "library/components/Anhalteweg.h"

#include "platform/Zahlen.h"

#include <algorithm>

namespace Quindel {

namespace {

// Narrows a layout value to float, the type the children's position and size setters take here.
float f(double v) { return static_cast<float>(v); }

// How many of an element kind are shown, and the show or hide entry; a count above 2 counts as 2.
int zählen(int anzeigen, int real, const QString& wort, QString& eintrag)
{
    // Both counts are capped at 2, the number of scenes or diagrams available. Example: anzeigen 2
    // and real 1 returns 1 with the entry "<wort> hinzufügen;"; anzeigen 2 and real 2 returns 2
    // with "<wort> ausblenden;"; real 0 returns 0 with "<wort> einblenden;".
    anzeigen = std::min(anzeigen, 2);
    real = std::min(real, 2);
    // Nothing requested means no entry at all, so the panel offers no show or hide command for
    // this kind.
    if (anzeigen < 1)
        return 0;
    if (real == anzeigen) {
        eintrag = wort + QStringLiteral(" ausblenden;");
        return anzeigen;
    }
    // Any other non-zero real count, lower or higher than the request, shows exactly one element.
    if (real != 0) {
        eintrag = wort + QStringLiteral(" hinzufügen;");
        return 1;
    }
    eintrag = wort + QStringLiteral(" einblenden;");
    return 0;
}

} // namespace

// Hides every child first, computes the counts S (scenes), D (diagrams), Z (time inputs) and M
// (model), composes the panel entries, places the children, and only at the end makes the counted
// ones visible again, between MomentZeigen and MomentVerbergen.
void Anhalteweg::anordnen()
{
    const short vorgabe = zahl("Vorgabe");
    if (vorgabe > 0) {
        // While a run scheme is chosen it fixes the scenes and the number of diagrams.
        direkt("DiagrammAnzeigen", static_cast<int>(vorgabe));
        // DiagrammAnzeigenReal is only ever lowered to the scheme's count here, never raised.
        if (zahl("DiagrammAnzeigenReal") > vorgabe)
            direkt("DiagrammAnzeigenReal", static_cast<int>(vorgabe));
        direkt("DiagrammLeiste", 1);
        direkt("DiagrammAuswahl", 0);
        direkt("SimulationAnzeigen", 2);
        direkt("SimulationLeiste", 0);
        direkt("SimulationAuswahl", 0);
        direkt("SimulationÄnderungReal", 0);
    }
    MomentZeigen(*MomentFenster);
    for (iKind* k : std::initializer_list<iKind*>{Simulation1.get(), Simulation2.get(), Diagramm1.get(), Diagramm2.get(),
                                                  EingabeTempo1.get(), EingabeTempo2.get(), EingabeBremsverzögerung1.get(),
                                                  EingabeBremsverzögerung2.get(), Modell.get(), Panel.get(),
                                                  Objektleiste.get()})
        still([&] { k->setVisible(false); });

    // The bars of the shown elements of one kind, and its one edit entry.
    const auto leisten = [this](const char* wort, std::initializer_list<iKind*> gezeigt, QString& eintrag) {
        // Keys are built from the kind's word, e.g. "DiagrammLeiste", "DiagrammAuswahl",
        // "DiagrammÄnderungReal".
        const QString W = QString::fromUtf8(wort);
        const short leiste = Komponente::zahl(W + QStringLiteral("Leiste"));
        const short auswahl = Komponente::zahl(W + QStringLiteral("Auswahl"));
        short b = 0, a = 0;
        // An edit entry exists only when a bar or a selection bar is configured; unless
        // ÄnderungReal is 1 the entry is "bearbeiten" and both bars stay 0, so the bars appear
        // only in the "fixieren" state.
        if (leiste > 0 || auswahl > 0) {
            if (Komponente::zahl(W + QStringLiteral("ÄnderungReal")) == 1) {
                eintrag = W + QStringLiteral(" fixieren;");
                b = leiste;
                a = auswahl;
            } else {
                eintrag = W + QStringLiteral(" bearbeiten;");
            }
        }
        // Only the elements passed in get their bars set; hidden ones keep whatever they had.
        for (iKind* k : gezeigt) {
            if (auto* s = dynamic_cast<iSimulation*>(k)) {
                still([&] { s->setBenutzerleiste(b); });
                still([&] { s->setAuswahlLeiste(a); });
            } else if (auto* d = dynamic_cast<iDiagramm*>(k)) {
                still([&] { d->setBenutzerleiste(b); });
                still([&] { d->setAuswahlLeiste(a); });
            }
        }
    };

    QString zeigeS, zeigeD, zeigeM, ändereS, ändereD, ändereM;
    const int S = zählen(zahl("SimulationAnzeigen"), zahl("SimulationAnzeigenReal"), QStringLiteral("Simulation"), zeigeS);
    if (S == 1)
        leisten("Simulation", {Simulation1.get()}, ändereS);
    else if (S == 2)
        leisten("Simulation", {Simulation1.get(), Simulation2.get()}, ändereS);
    // One time input per shown scene, or none when ReaktionAnzeigen is 0.
    const int Z = zahl("ReaktionAnzeigen") != 0 ? S : 0;
    still([&] { Simulation1->BezugAktualisieren(); });
    still([&] { Simulation2->BezugAktualisieren(); });
    const int D = zählen(zahl("DiagrammAnzeigen"), zahl("DiagrammAnzeigenReal"), QStringLiteral("Diagramm"), zeigeD);
    if (D == 1)
        leisten("Diagramm", {Diagramm1.get()}, ändereD);
    else if (D == 2)
        leisten("Diagramm", {Diagramm1.get(), Diagramm2.get()}, ändereD);
    bool M = false;
    if (zahl("ModellAnzeigen") == 1) {
        if (zahl("ModellAnzeigenReal") == 1) {
            M = true;
            zeigeM = QStringLiteral("Modell ausblenden;");
            const short leiste = zahl("ModellLeiste");
            // A model bar count below 1 gives no edit entry and no bar, whatever
            // ModellÄnderungReal says.
            if (leiste < 1) {
                still([&] { Modell->setBenutzerleiste(0); });
            } else if (zahl("ModellÄnderungReal") == 1) {
                ändereM = QStringLiteral("Modell fixieren;");
                still([&] { Modell->setBenutzerleiste(leiste); });
            } else {
                ändereM = QStringLiteral("Modell bearbeiten;");
                still([&] { Modell->setBenutzerleiste(0); });
            }
        } else {
            zeigeM = QStringLiteral("Modell einblenden;");
        }
    }
    // The list always ends with "Diagramm auswählen"; chop removes its trailing ";", so the
    // entries are separated but not terminated by ";".
    ElementSchalterListe = zeigeS + zeigeD + zeigeM + ändereS + ändereD + ändereM + QStringLiteral("Diagramm auswählen;");
    ElementSchalterListe.chop(1);

    const double SW = ScaleWidth(), SH = ScaleHeight();
    hintergrundAnordnen(*Hintergrund);
    logoAnordnen(*Logo);
    // The panel reaches down to the bottom margin.
    panelAnordnen(*Logo, *Panel);
    // Runs after ElementSchalterListe has been composed above.
    still([&] { SchalterListeAufbauen(); });

    // A length whose child refuses to tell stays 0.
    double L = 0;
    // L is the left edge of the content area, right of the logo; 120 is the top margin and 240 the
    // sum of top and bottom margins.
    still([&] { L = double(Logo->Width()) + 180; });
    const double T = 120;
    const double H = SH - 240;
    const double B = SW - L - 120;
    // With the model shown, scenes and diagrams take two thirds of B. Example: SW 1200 and logo
    // width 300 give L 480, B 600, W 370; the model then sits at 910 with width 170 and ends at
    // 1080, leaving the 120 right margin.
    const double W = M ? B / 3 * 2 - 30 : B;
    double E = 0;
    // E is the height of an input row plus 60, the space each scene leaves above itself for its
    // inputs.
    still([&] { E = Plattform::CInt(double(EingabeTempo1->Height()) + 60); });

    if (M) {
        still([&] { Modell->setTop(f(T)); });
        still([&] { Modell->setHeight(f(H)); });
        // With no scene or diagram shown the model takes the whole width B.
        if (S != 0 || D != 0) {
            still([&] { Modell->setLeft(f(L + W + 60)); });
            still([&] { Modell->setWidth(f(B / 3 - 30)); });
        } else {
            still([&] { Modell->setLeft(f(L)); });
            still([&] { Modell->setWidth(f(B)); });
        }
    }

    const auto zeile = [&](iEingabe& tempo, iEingabe& brems, iKombiEingabe& zeit, double y, bool drei) {
        still([&] { tempo.setTop(f(y)); });
        still([&] { tempo.setLeft(f(L)); });
        still([&] { brems.setTop(f(y)); });
        // In both branches the row ends at L + W: two columns split W in halves, three columns in
        // thirds, with 60 between columns.
        if (!drei) {
            still([&] { tempo.setWidth(f(W / 2 - 30)); });
            still([&] { brems.setLeft(f(W / 2 + L + 30)); });
            still([&] { brems.setWidth(f(W / 2 - 30)); });
        } else {
            still([&] { tempo.setWidth(f(W / 3 - 30)); });
            still([&] { brems.setLeft(f(W / 3 + L + 30)); });
            still([&] { brems.setWidth(f(W / 3 - 60)); });
            still([&] { zeit.setTop(f(y)); });
            still([&] { zeit.setLeft(f(W / 3 * 2 + L + 30)); });
            still([&] { zeit.setWidth(f(W / 3 - 30)); });
        }
    };
    const auto setzen = [&](iKind& k, double top, double höhe, double links, double breite) {
        still([&] { k.setTop(f(top)); });
        still([&] { k.setHeight(f(höhe)); });
        still([&] { k.setLeft(f(links)); });
        still([&] { k.setWidth(f(breite)); });
    };
    if (S == 1) {
        zeile(*EingabeTempo1, *EingabeBremsverzögerung1, *EingabeZeit1, T, Z >= 1);
        setzen(*Simulation1, T + E, D == 0 ? H - E : H / 2 - 30 - E, L, W);
    } else if (S == 2) {
        // With diagrams shown, the two scenes share the upper half (a quarter of H each), since
        // the diagrams take the lower half from H / 2 + T + 30.
        const double teil = D == 0 ? H / 2 : H / 4;
        zeile(*EingabeTempo1, *EingabeBremsverzögerung1, *EingabeZeit1, T, Z >= 1);
        setzen(*Simulation1, T + E, teil - 30 - E, L, W);
        zeile(*EingabeTempo2, *EingabeBremsverzögerung2, *EingabeZeit2, teil + T + 30, Z == 2);
        setzen(*Simulation2, teil + T + 30 + E, teil - 30 - E, L, W);
    }
    // Without scenes the diagrams stack over the full height; with scenes they sit side by side in
    // the lower half when there are two.
    if (S == 0 && D == 1) {
        setzen(*Diagramm1, T, H, L, W);
    } else if (S == 0 && D == 2) {
        setzen(*Diagramm1, T, H / 2 - 30, L, W);
        setzen(*Diagramm2, H / 2 + T + 30, H / 2 - 30, L, W);
    } else if (D == 1) {
        setzen(*Diagramm1, H / 2 + T + 30, H / 2 - 30, L, W);
    } else if (D == 2) {
        setzen(*Diagramm1, H / 2 + T + 30, H / 2 - 30, L, W / 2 - 30);
        setzen(*Diagramm2, H / 2 + T + 30, H / 2 - 30, W / 2 + L + 30, W / 2 - 30);
    }

    const auto straße = [&](iSimulation& s, iEingabe& tempo, iEingabe& brems, bool zeigen) {
        still([&] { s.setVisible(zeigen); });
        // Only a shown scene gets an animation step to draw its current state.
        if (zeigen)
            still([&] { s.Animationsschritt(); });
        still([&] { tempo.setVisible(zeigen); });
        still([&] { brems.setVisible(zeigen); });
    };
    straße(*Simulation1, *EingabeTempo1, *EingabeBremsverzögerung1, S >= 1);
    straße(*Simulation2, *EingabeTempo2, *EingabeBremsverzögerung2, S == 2);
    for (iDiagramm* d : {Diagramm1.get(), Diagramm2.get()}) {
        const bool zeigen = d == Diagramm1.get() ? D >= 1 : D == 2;
        // A diagram is restored before it becomes visible; hidden ones are left as they are.
        if (zeigen)
            still([&] { d->Wiederherstellen(); });
        still([&] { d->setVisible(zeigen); });
    }
    still([&] { EingabeZeit1->setVisible(Z >= 1); });
    still([&] { EingabeZeit2->setVisible(Z == 2); });
    still([&] { Modell->setVisible(M); });
    // The panel is always shown, whatever the counts.
    still([&] { Panel->setVisible(true); });
    MomentVerbergen(*MomentFenster);
}

} // namespace Quindel
