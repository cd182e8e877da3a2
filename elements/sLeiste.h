#pragma once
// The button bar: its buttons are laid out in rows that break greedily by the buttons' minimal
// widths; every row is stretched over the bar's width, and the bar takes the height of its
// rows. A click tells the caption of the button.
#include "elements/SchalterGruppe.h"

namespace Applikation {

class sLeiste : public SchalterGruppe {
public:
    explicit sLeiste(QWidget* eltern = nullptr) : sLeiste(Edition::Werkbank, eltern) {}

    void Anordnen() override;

    int AnzahlZeilen() const { return anzahlZeilen_; }
    // Row of button k (1-based), after the last layout.
    int ZeileVon(int k) const;

protected:
    sLeiste(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle = nullptr);
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    // A bar's switch gives one click per press, as every layout of the bar sets.
    void schalterEinrichten(sSchalter& s) override { s.setWiederholung(false); }

private:
    std::array<double, AnzahlPlätze + 1> breiten_{};
    std::array<int, AnzahlPlätze + 2> zeilenwechsel_{};
    std::array<double, AnzahlPlätze + 2> zeilenbreiten_{};
    int anzahlZeilen_ = 1;
    bool imAnordnen_ = false;
};

} // namespace Applikation
