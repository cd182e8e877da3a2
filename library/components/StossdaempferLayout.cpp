// Stoßdämpfer's layout: the panel's list is built here together with the bars; the element area
// is shared in halves (thirds only when all three elements show), and a row of the three bump
// inputs stands at the foot of the work area.
#include "library/components/Stossdaempfer.h"

namespace Quindel {

void Stoßdämpfer::anordnen()
{
    // SW and SH are the scale's width and height; f narrows each computed position to the float
    // the setters take.
    const double SW = ScaleWidth(), SH = ScaleHeight();
    const auto f = [](double v) { return static_cast<float>(v); };
    anordnenBeginnen({EingabeDauer.get(), EingabeIntervall.get(), EingabeAmplitude.get()});

    // Shown elements and their bars: a hidden element's bars are left as they are; a shown one
    // gets its own bars only while it may be edited.
    const auto gezeigt = [this](const char* W) {
        const QString w = QString::fromUtf8(W);
        // An element counts as shown only when its Anzeigen and AnzeigenReal are both 1.
        return Komponente::zahl(w + QStringLiteral("Anzeigen")) == 1 && Komponente::zahl(w + QStringLiteral("AnzeigenReal")) == 1;
    };
    const bool S = gezeigt("Simulation"), D = gezeigt("Diagramm"), M = gezeigt("Modell"), A = gezeigt("Ausgabe");
    const auto leisten = [this](const char* W, short& leiste, short& auswahl) {
        const QString w = QString::fromUtf8(W);
        leiste = Komponente::zahl(w + QStringLiteral("Leiste"));
        auswahl = hatEigenschaft(w + QStringLiteral("Auswahl")) ? Komponente::zahl(w + QStringLiteral("Auswahl")) : 0;
        const bool verlangt = leiste > 0 || auswahl > 0;
        // Both values drop to 0 unless at least one is above 0 and ÄnderungReal is 1: Leiste 2,
        // Auswahl 0 and ÄnderungReal 0 give 0 and 0.
        if (!verlangt || Komponente::zahl(w + QStringLiteral("ÄnderungReal")) != 1)
            leiste = auswahl = 0;
    };
    short l = 0, a = 0;
    if (S) {
        leisten("Simulation", l, a);
        // Each setter runs alone in still, so one refused call does not stop the layout.
        still([&] { Simulation->setBenutzerleiste(l); });
        still([&] { Simulation->setAuswahlLeiste(a); });
    }
    if (D) {
        leisten("Diagramm", l, a);
        still([&] { Diagramm->setBenutzerleiste(l); });
        still([&] { Diagramm->setAuswahlLeiste(a); });
    }
    if (M) {
        leisten("Modell", l, a);
        still([&] { Modell->setBenutzerleiste(l); });
    }

    // H is the height left for the elements and T their top: SH 6000, inputs 400 high and an
    // output 600 high give H 4640 and T 780.
    double H = 0, T = 120;
    still([&] { H = SH - EingabeIntervall->Height() - 300; });
    // The quantity chooser shows only beside a shown output whose bar is asked for and may be
    // edited.
    const bool G = A && zahl("AusgabeLeiste") > 0 && zahl("AusgabeÄnderungReal") == 1;
    if (A) {
        still([&] { H = H - Ausgabe->Height() - 60; });
        still([&] { T = T + Ausgabe->Height() + 60; });
    }

    hintergrundAnordnen(*Hintergrund);
    logoAnordnen(*Logo);
    panelAnordnen(*Logo, *Panel);
    still([&] { SchalterListeAufbauen(); });

    double L = 0;
    still([&] { L = double(Logo->Width()) + 180; });
    // SW 9000 and a logo 1200 wide give L 1380 and B 7500, the width up to the right margin.
    const double B = SW - L - 120;
    still([&] { Simulation->setTop(f(T)); });
    still([&] { Simulation->setLeft(f(L)); });
    still([&] { Diagramm->setLeft(f(L)); });
    still([&] { Modell->setTop(f(T)); });

    iEingabe* const reihe[] = {EingabeDauer.get(), EingabeIntervall.get(), EingabeAmplitude.get()};
    for (iEingabe* e : reihe)
        still([&] { e->setTop(f(SH - 120 - EingabeDauer->Height())); });
    const double breite[] = {B / 3 - 45, B / 3 - 45, B / 3 - 30};
    // With B 7500 and L 1380 the inputs get widths 2455, 2455 and 2470 at lefts 1380, 3895 and
    // 6410, so the last one ends at L + B = 8880.
    const double links[] = {L, B / 3 + L + 15, B / 3 * 2 + L + 30};
    for (int i = 0; i < 3; ++i)
        still([&] { reihe[i]->setWidth(f(breite[i])); });
    for (int i = 0; i < 3; ++i)
        still([&] { reihe[i]->setLeft(f(links[i])); });

    if (A) {
        still([&] { Ausgabe->setTop(120); });
        still([&] { Größenwahl->setTop(120); });
        // With the chooser, the chooser takes the left two thirds and the output the right third;
        // without it, the output spans B.
        if (G) {
            still([&] { Größenwahl->setWidth(f(B / 3 * 2 - 30)); });
            still([&] { Größenwahl->setLeft(f(L)); });
            still([&] { Ausgabe->setWidth(f(B / 3 - 30)); });
            still([&] { Ausgabe->setLeft(f(B / 3 * 2 + L + 30)); });
        } else {
            still([&] { Ausgabe->setLeft(f(L)); });
            still([&] { Ausgabe->setWidth(f(B)); });
        }
    }

    // Beside the model element the view and the diagram take two thirds when both show, half
    // when one does.
    const double spalte = (S && D && M) ? B / 3 * 2 - 30 : (M ? B / 2 - 30 : B);
    // Shown together, the view and the diagram are stacked, each H / 2 − 30 high, with the diagram
    // starting at T + H / 2 + 30; alone, either takes H.
    if (S)
        still([&] { Simulation->setHeight(f(D ? H / 2 - 30 : H)); });
    if (D) {
        still([&] { Diagramm->setTop(f(S ? H / 2 + T + 30 : T)); });
        still([&] { Diagramm->setHeight(f(S ? H / 2 - 30 : H)); });
    }
    if (S)
        still([&] { Simulation->setWidth(f(spalte)); });
    if (D)
        still([&] { Diagramm->setWidth(f(spalte)); });
    if (M) {
        // With B 7500 and all three shown, the model sits at 6410 with width 2470, while the view
        // and diagram columns are 4970 wide.
        const double links = (S && D) ? B / 3 * 2 + L + 30 : ((S || D) ? B / 2 + L + 30 : L);
        const double breite = (S && D) ? B / 3 - 30 : ((S || D) ? B / 2 - 30 : B);
        still([&] { Modell->setLeft(f(links)); });
        still([&] { Modell->setWidth(f(breite)); });
        still([&] { Modell->setHeight(f(H)); });
    }

    // Visibility is set after all the geometry; the panel and the three inputs always end visible.
    still([&] { Simulation->setVisible(S); });
    still([&] { Diagramm->setVisible(D); });
    still([&] { Modell->setVisible(M); });
    still([&] { Ausgabe->setVisible(A); });
    still([&] { Größenwahl->setVisible(G); });
    for (iKind* k : std::initializer_list<iKind*>{Panel.get(), EingabeDauer.get(), EingabeIntervall.get(),
                                                  EingabeAmplitude.get()})
        still([&] { k->setVisible(true); });
    anordnenBeenden();
}

} // namespace Quindel
