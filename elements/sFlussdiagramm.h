#pragma once
// The flow diagram: a converter drawn as a rounded box with a title, two input arrows entering
// it from the left and two output arrows leaving it to the right. Each arrow's thickness shows
// its value relative to the other arrow of its row (row 1: input 1 and output 1, row 2: input 2
// and output 2), its label shows name, value and unit. The values come from four bindings read
// on every time step, or are handed in by WerteZuweisen. It raises no events.
// The component library's copy (Quindel::sFlussdiagramm) has no bindings and no public
// variables, keeps a font of its own and one fill colour per arrow, counts only positive values
// for the thickness and shows the values as stored.
#include "elements/Element.h"
#include "elements/Elementdienste.h"
#include "elements/sSchalter.h"

#include <QColor>
#include <QRectF>
#include <QWidget>
#include <array>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

class sFlussdiagramm : public QWidget, public Element {
public:
    explicit sFlussdiagramm(QWidget* eltern = nullptr) : sFlussdiagramm(Edition::Werkbank, eltern) {}

    enum Pfeilname { Eingang1, Eingang2, Ausgang1, Ausgang2 };

    // One of the four arrows in its value shape, pointing right.
    struct Pfeil {
        double wert = 0.0;
        QString name;
        QString einheit;
        QString farbeFüllung;   // the library's own fill colour text
        double Breite = 1.0;    // thickness, 1 full
        bool zeileRuht = false; // both values of its row are 0
        QString Beschriftung;
        QColor füllung, hintergrund;
        QRectF rechteck;        // twips of the element
    };

    // Public variables of the workbench's element.
    QString WandlerTitel = QStringLiteral("Wandler");
    short Nachkommastellen = 2;
    QString PfeilFarbe1 = QStringLiteral("cc-schalter");
    QString PfeilFarbe2 = QStringLiteral("cc-schalter");

    Bezug BezugEingang1, BezugEingang2, BezugAusgang1, BezugAusgang2;

    // Settings ---------------------------------------------------------------------------------
    QString FarbeRahmen() const { return farbeRahmen_; }
    void setFarbeRahmen(const QString& v);
    QString FarbeFüllung() const { return farbeFüllung_; }
    void setFarbeFüllung(const QString& v);
    QString FarbeHintergrund() const { return farbeHintergrund_; }
    void setFarbeHintergrund(const QString& v);

    // Members ----------------------------------------------------------------------------------
    void Zeichnen();
    // Each value rounded to 2 places, halves to the even neighbour.
    void WerteZuweisen(double eingang1, double eingang2, double ausgang1, double ausgang2);
    void NamenZuweisen(const QString& eingang1, const QString& eingang2, const QString& ausgang1,
                       const QString& ausgang2, const QString& wandler);
    void EinheitenZuweisen(const QString& eingang1, const QString& eingang2,
                           const QString& ausgang1, const QString& ausgang2);

    // Element interface -----------------------------------------------------------------------
    void FarbschemaAktualisieren() override { FarbenAnwenden(); }
    void SchriftenAktualisieren() override;
    void ZeitschrittAusführen() override;
    void AnzeigeAktualisieren() override;
    void LeistenBestücken() override;
    QWidget* steuerelement() override { return this; }

    // State, for hosts and tests ----------------------------------------------------------------
    const Pfeil& pfeil(Pfeilname p) const { return pfeile_[p]; }
    double Maximum1() const { return maximum1_; }
    double Maximum2() const { return maximum2_; }
    QRectF rahmen() const { return rahmen_; }
    QRectF wandler() const { return wandler_; }
    QRectF wandlerText() const { return wandlerText_; }
    Edition edition() const { return edition_; }

    void zeichnen(Plattform::Zeichenfläche& f) const;

protected:
    sFlussdiagramm(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle = nullptr);
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;

    // The library's own font and arrow colours.
    QString Schriftart() const { return schriftart_; }
    void setSchriftart(const QString& v);
    short Schriftgröße() const { return schriftgröße_; }
    void setSchriftgröße(short v);
    void FarbenZuweisen(const QString& eingang1, const QString& eingang2, const QString& ausgang1,
                        const QString& ausgang2);

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QColor farbe(const QString& text) const { return Elementdienste::farbe(text, farbQuelle_); }
    void FarbenAnwenden();
    void Anordnen();
    void PfeileAktualisieren();
    Bezug& bezug(int i);
    QFont schrift() const;

    Edition edition_;
    Elementdienste::FarbQuelle farbQuelle_;
    QString farbeRahmen_ = QStringLiteral("cc-rahmen1");
    QString farbeFüllung_;
    QString farbeHintergrund_ = QStringLiteral("Weiß");
    QString schriftart_ = QStringLiteral("Arial");
    short schriftgröße_ = 7;

    std::array<Pfeil, 4> pfeile_;
    double maximum1_ = 1.0, maximum2_ = 1.0;
    QString titel_; // caption shown in the box
    QColor rahmenFarbe_, füllung_, hintergrund_;
    QRectF rahmen_, wandler_, wandlerText_;
};

} // namespace Applikation
