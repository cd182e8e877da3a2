// Getriebe's layout: the left column with logo, panel and at its foot the lever row; to its
// right the output row, the simulation view as a band of one fifth of the element area, and
// below it two columns, the flow diagram over the diagram and the characteristic over the
// model element, each split 0.4 to 0.6.
#include "library/components/Getriebe.h"

namespace Quindel {

void Getriebe::anordnen()
{
    // The lower element of a column gets this share of its height, the upper one the rest.
    constexpr double teilung = 0.6;
    const double SW = ScaleWidth(), SH = ScaleHeight();
    const auto f = [](double v) { return static_cast<float>(v); };
    anordnenBeginnen({KurvenDiagramm.get(), Flussdiagramm.get()});
    const Produkte p = kopfAnordnen();
    const int S = p.S, D = p.D, M = p.M, A = p.A, G = p.G;
    const int F = gezeigt("Fluss");
    const int K = gezeigt("Kurve");

    // The lever row: three controls as high as the logo is wide, spanning its width.
    still([&] { Steuerung->setHeight(Logo->Width()); });
    still([&] { Steuerung->setWidth(f((double(Logo->Width()) - 120) / 3)); });
    still([&] { Steuerung->setLeft(120); });
    still([&] { Steuerung->setTop(f(SH - Steuerung->Height() - 120)); });
    still([&] { PanelGänge->setHeight(Steuerung->Height()); });
    still([&] { PanelGänge->setWidth(Steuerung->Width()); });
    still([&] { PanelGänge->setTop(Steuerung->Top()); });
    still([&] { PanelGänge->setLeft(f(double(Steuerung->Left()) + Steuerung->Width() + 60)); });
    still([&] { Kupplung->setHeight(Logo->Width()); });
    still([&] { Kupplung->setWidth(Steuerung->Width()); });
    still([&] { Kupplung->setLeft(f(double(Steuerung->Left()) + 2 * double(Steuerung->Width()) + 120)); });
    still([&] { Kupplung->setTop(f(SH - Steuerung->Height() - 120)); });

    panelAnordnen(*Logo, *Panel, Steuerung.get());

    double L = 0, B = 0;
    const auto breiten = [&] {
        still([&] { L = double(Logo->Width()) + 180; });
        B = SW - L - 120;
    };
    breiten();
    ausgabezeileAnordnen(p, L, B, 120);
    breiten();
    double T = 120;
    still([&] { T = (double(Ausgabe->Height()) + 60) * A + 120; });
    const double H = SH - T - 120;
    if (S > 0) {
        still([&] { Simulation->setTop(f(T)); });
        still([&] { Simulation->setLeft(f(L)); });
        still([&] { Simulation->setWidth(f(B)); });
        still([&] { Simulation->setHeight(f(D + M + F + K != 0 ? H / 5 - 30 : H)); });
        still([&] { Simulation->BezugAktualisieren(); });
    }
    breiten();
    double T2 = T;
    still([&] { T2 = (double(Simulation->Height()) + 60) * S + (double(Ausgabe->Height()) + 60) * A + 120; });
    const double H2 = SH - T2 - 120;
    const double oben = (1 - teilung) * H2 - 30, unten = teilung * H2 - 30, untenTop = (1 - teilung) * H2 + T2 + 30;
    const double halb = B / 2 - 30, rechts = B / 2 + L + 30;

    if (M == 1) {
        still([&] { Modell->setHeight(f(K == 0 ? H2 : unten)); });
        still([&] { Modell->setTop(f(K == 0 ? T2 : untenTop)); });
        still([&] { Modell->setWidth(f(D + F == 0 ? B : halb)); });
        still([&] { Modell->setLeft(f(D + F == 0 ? L : rechts)); });
    }
    if (K == 1) {
        still([&] { KurvenDiagramm->setTop(f(T2)); });
        still([&] { KurvenDiagramm->setHeight(f(M == 0 ? H2 : oben)); });
        still([&] { KurvenDiagramm->setWidth(f(D + F == 0 ? B : halb)); });
        still([&] { KurvenDiagramm->setLeft(f(D + F == 0 ? L : rechts)); });
    }
    if (F == 1) {
        still([&] { Flussdiagramm->setTop(f(T2)); });
        still([&] { Flussdiagramm->setLeft(f(L)); });
        still([&] { Flussdiagramm->setHeight(f(D == 0 ? H2 : oben)); });
        still([&] { Flussdiagramm->setWidth(f(M + K == 0 ? B : halb)); });
    }
    if (D == 1) {
        still([&] { Diagramm->setLeft(f(L)); });
        still([&] { Diagramm->setHeight(f(F == 0 ? H2 : unten)); });
        still([&] { Diagramm->setTop(f(F == 0 ? T2 : untenTop)); });
        still([&] { Diagramm->setWidth(f(M + K == 0 ? B : halb)); });
    }
    still([&] { KennlinienGrenzenSetzen(); });

    still([&] { Simulation->setVisible(S != 0); });
    // The scene is evaluated with a step of 0 and drawn once, shown or not.
    still([&] { Simulation->Animationsschritt(); });
    still([&] { Diagramm->setVisible(D != 0); });
    still([&] { Modell->setVisible(M != 0); });
    still([&] { Ausgabe->setVisible(A != 0); });
    still([&] { Größenwahl->setVisible(G != 0); });
    still([&] { Flussdiagramm->setVisible(F != 0); });
    still([&] { KurvenDiagramm->setVisible(K != 0); });
    still([&] { Panel->setVisible(true); });
    anordnenBeenden();
}

} // namespace Quindel
