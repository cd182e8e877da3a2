/*
 * Lays out a SchalterGruppe as rows of buttons. Anordnen reads the captions and measures minimal
 * widths. It then breaks rows greedily, sizes the bar to its row count and stretches each row
 * across the bar. The row starts it keeps in zeilenwechsel_ are what ZeileVon and AnzahlZeilen
 * report afterwards.
 */
#include "elements/sLeiste.h"

#include "platform/Twips.h"

namespace Applikation {

namespace {
int px(double twips) { return Plattform::pixelAusTwips(twips); }
double twips(int pixel) { return Plattform::twipsAusPixel(pixel); }
} // namespace

sLeiste::sLeiste(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle)
    : SchalterGruppe(edition, eltern, 1575, 255, farbQuelle)
{
    Anordnen();
}

std::span<const Eigenschaft> sLeiste::eigeneEigenschaften() const
{
    using L = sLeiste;
    // The tables are static, so the returned spans outlive the call.
    static const std::array<Eigenschaft, 1> werkbank{
        zugriffEigenschaft("SchalterListe", &L::SchalterListe, &L::setSchalterListe),
    };
    static const std::array<Eigenschaft, 3> bibliothek{
        zugriffEigenschaft("SchalterListe", &L::SchalterListe, &L::setSchalterListe),
        zugriffEigenschaft("Schriftgröße", &L::Schriftgröße, &L::setSchriftgröße),
        zugriffEigenschaft("Schriftart", &L::Schriftart, &L::setSchriftart),
    };
    if (edition() == Edition::Bibliothek)
        return bibliothek;
    return werkbank;
}

int sLeiste::ZeileVon(int k) const
{
    // zeilenwechsel_[z] holds the first button of row z + 1. With rows starting at 3 and 5, k = 4
    // passes only z = 1 and lies in row 2.
    int r = 1;
    for (int z = 1; z < anzahlZeilen_; ++z)
        if (k >= zeilenwechsel_[static_cast<std::size_t>(z)])
            r = z + 1;
    return r;
}

void sLeiste::Anordnen()
{
    // Setting the bar's height below resizes it, which lays out once more with the same
    // result; that nested pass is not needed.
    if (imAnordnen_)
        return;
    imAnordnen_ = true;
    const bool bibliothek = edition() == Edition::Bibliothek;

    // 1. Captions and minimal widths.
    beschriftungen_ = listeTeilen(SchalterListe());
    const int n = static_cast<int>(beschriftungen_.size());
    for (int k = 1; k <= n; ++k) {
        Schalter(k).setBeschriftung(beschriftungen_[k - 1]);
        breiten_[static_cast<std::size_t>(k)] = Schalter(k).minimaleBreite();
    }

    // 2. Rows, broken greedily, never before the first button.
    const double breite = twips(width());
    anzahlZeilen_ = 1;
    zeilenwechsel_[1] = n + 1;
    double summe = 0.0;
    for (int j = 1; j <= n; ++j) {
        const double b = breiten_[static_cast<std::size_t>(j)];
        summe += b;
        if (summe > breite && j > 1) {
            zeilenwechsel_[static_cast<std::size_t>(anzahlZeilen_)] = j;
            ++anzahlZeilen_;
            zeilenwechsel_[static_cast<std::size_t>(anzahlZeilen_)] = n + 1;
            summe = b;
        }
        zeilenbreiten_[static_cast<std::size_t>(anzahlZeilen_)] = summe;
    }
    if (bibliothek)
        for (int k = 1; k <= n; ++k)
            schriftGeben(Schalter(k), Schriftart(), Schriftgröße());

    // 3. The bar's height follows from its rows.
    if (bibliothek)
        resize(width(), Schalter(1).height() * anzahlZeilen_);
    else
        resize(width(), px(Schalter(1).minimaleHöhe() * anzahlZeilen_));

    // 4. Placing.
    int r = 1;
    double x = 0.0;
    for (int k = 1; k <= n; ++k) {
        sSchalter& s = Schalter(k);
        if (!bibliothek)
            s.resize(s.width(), px(s.minimaleHöhe()));
        // The last row's entry is n + 1, so the r < anzahlZeilen_ test stops any move past it.
        if (k == zeilenwechsel_[static_cast<std::size_t>(r)] && r < anzahlZeilen_) {
            ++r;
            x = 0.0;
        }
        const double zeilenbreite = zeilenbreiten_[static_cast<std::size_t>(r)];
        // In the example, button 1 takes 3000 × 1000 / 2200 ≈ 1364 twips. A row whose widths sum
        // to 0 gives each button the full width.
        const double w = zeilenbreite > 0.0 ? breite * breiten_[static_cast<std::size_t>(k)] / zeilenbreite : breite;
        s.setGeometry(px(x), s.height() * (r - 1), px(w), s.height());
        // x advances by the pixel width the button actually got, so rounding leaves no gaps
        // between neighbours.
        x += twips(s.width());
    }

    // 5. One press, one click; only the listed buttons show (a switch made later is set up
    // alike, schalterEinrichten).
    for (int k = 1; k <= AnzahlPlätze; ++k)
        if (sSchalter* s = k <= n ? &Schalter(k) : gemachterSchalter(k)) {
            s->setWiederholung(false);
            s->setVisible(k <= n);
        }
    imAnordnen_ = false;
}

} // namespace Applikation
