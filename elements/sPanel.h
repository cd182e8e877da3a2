#pragma once
// The panel: its buttons are stacked over its whole height with gaps of 60 twips, one of them
// shown marked. As the first panel of the standard area it lists the layout variants and
// "Bearbeiten": a click chooses the variant or switches the edit status, and the main window
// lays all elements out again.
#include "elements/SchalterGruppe.h"

namespace Applikation {

class sPanel : public SchalterGruppe {
public:
    explicit sPanel(QWidget* eltern = nullptr) : sPanel(Edition::Werkbank, eltern) {}

    void Markieren(const QString& beschriftung);
    void SchalterListeMitMarkierung(const QString& liste, const QString& beschriftung);
    QString Markierung() const { return markierung_; }

    void Anordnen() override;
    void FarbschemaAktualisieren() override;
    void AnzeigeAktualisieren() override;
    void LeistenBestücken() override;

protected:
    sPanel(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle = nullptr);
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;
    void geklickt(int k) override;
    void paintEvent(QPaintEvent*) override;

private:
    void VarianteWählen(const QString& beschriftung);

    QString markierung_;
    QColor hintergrund_;
};

} // namespace Applikation
