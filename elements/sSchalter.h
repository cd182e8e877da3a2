#pragma once
// The push button of the workbench: two nested frames, a centred caption and an optional
// picture. Pressing shows a sunken look; the click comes when the button is released, and
// while it is held the click repeats (from the seventh tick of a 150 ms timer). As an element
// it can be bound to a model quantity, into which every click writes the number Wert.
// The component library's copy (Quindel::sSchalter) clicks on press, repeats from the fifth
// tick, writes nothing and keeps a font of its own.
#include "elements/Element.h"
#include "elements/Elementdienste.h"
#include "platform/Ereignis.h"
#include "platform/Taktgeber.h"

#include <QImage>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <span>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

// The edition an element is built for: the workbench or the component library.
enum class Edition { Werkbank, Bibliothek };

class sSchalter : public QWidget, public Element {
public:
    explicit sSchalter(QWidget* eltern = nullptr) : sSchalter(Edition::Werkbank, eltern) {}
    ~sSchalter() override;
    // A switch of the given edition, for the controls that hold switches.
    static std::unique_ptr<sSchalter> erzeugen(Edition edition, QWidget* eltern,
                                               Elementdienste::FarbQuelle farbQuelle = nullptr)
    {
        return std::unique_ptr<sSchalter>(new sSchalter(edition, eltern, farbQuelle));
    }

    double Wert = 0.0;

    bool Wiederholung() const { return wiederholung_; }
    void setWiederholung(bool v) { ändern(wiederholung_, v, "Wiederholung"); }
    QString Beschriftung() const { return beschriftung_; }
    void setBeschriftung(const QString& v) { ändern(beschriftung_, v, "Beschriftung"); }
    bool Fett() const { return fett_; }
    void setFett(bool v) { ändern(fett_, v, "Fett"); }
    QString Symbol() const { return symbol_; }
    void setSymbol(const QString& v) { ändern(symbol_, v, "Symbol"); }
    QString FarbeHintergrund() const { return farbeHintergrund_; }
    void setFarbeHintergrund(const QString& v) { ändern(farbeHintergrund_, v, "FarbeHintergrund"); }
    QString FarbeRahmenInnen() const { return farbeRahmenInnen_; }
    void setFarbeRahmenInnen(const QString& v) { ändern(farbeRahmenInnen_, v, "FarbeRahmenInnen"); }
    QString FarbeRahmenAußen() const { return farbeRahmenAußen_; }
    void setFarbeRahmenAußen(const QString& v) { ändern(farbeRahmenAußen_, v, "FarbeRahmenAußen"); }

    // Caption width in twips, in the caption's current font.
    double TextBreite() const;
    double minimaleBreite() const { return TextBreite() + 110.0; }
    // Caption height in the program font + 80 twips.
    double minimaleHöhe() const;
    std::optional<double> MinimaleBreite() override { return minimaleBreite(); }
    std::optional<double> MinimaleHöhe() override;

    Bezug* hauptBezug() override;
    const Bezug& bezug() const { return bezug_; }

    // Element interface.
    void FarbschemaAktualisieren() override;
    void SchriftenAktualisieren() override { Aktualisieren(); }
    void AnzeigeAktualisieren() override { Aktualisieren(); }
    void LeistenBestücken() override;
    QWidget* steuerelement() override { return this; }

    // Redraw: applies font, colours and size and repaints.
    void Aktualisieren();
    // Draws the switch on a surface of the switch's size.
    void zeichnen(Plattform::Zeichenfläche& fläche) const;

    // Replaces the auto-repeat timer (tests drive it by hand).
    void setTaktgeber(std::unique_ptr<Plattform::Taktgeber> uhr);
    Plattform::Taktgeber& taktgeber() { return *uhr_; }
    bool gedrückt() const { return gedrückt_; }
    Edition edition() const { return edition_; }
    // The caption's font as the switch shows it now.
    QFont schrift() const;

    Plattform::Ereignis<> Klick;
    // The container is told which property changed.
    Plattform::Ereignis<QString> EigenschaftGeändert;

protected:
    friend class SchalterGruppe;
    friend class sEingabe;
    sSchalter(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle = nullptr);
    std::span<const Eigenschaft> eigeneEigenschaften() const override;

    // Own font of the library's copy.
    QString Schriftart() const { return schriftart_; }
    void setSchriftart(const QString& v) { ändern(schriftart_, v, "Schriftart"); }
    int Schriftgröße() const { return schriftgröße_; }
    void setSchriftgröße(int v) { ändern(schriftgröße_, v, "Schriftgröße"); }

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    template <typename T>
    void ändern(T& feld, const T& wert, const char* name)
    {
        feld = wert;
        Aktualisieren();
        EigenschaftGeändert(QString::fromUtf8(name));
    }
    void RahmenGedrückt();
    void RahmenLosgelassen();
    void WertSchreiben();
    void uhrTick();
    QRectF symbolRechteckPixel() const;

    Edition edition_;
    Elementdienste::FarbQuelle farbQuelle_;
    bool wiederholung_ = true;
    QString beschriftung_ = QStringLiteral("Schalter");
    bool fett_ = false;
    QString symbol_;
    QString farbeHintergrund_ = QStringLiteral("cc-schalter");
    QString farbeRahmenInnen_ = QStringLiteral("cc-rahmen2");
    QString farbeRahmenAußen_ = QStringLiteral("cc-rahmen1");
    QString schriftart_ = QStringLiteral("Arial");
    int schriftgröße_ = 7;

    Bezug bezug_;
    QColor farbwertRahmenAußen_, farbwertRahmenInnen_, farbwertHintergrund_;
    QColor randAußen_, randInnen_; // the borders as shown now (pressed or released look)
    QImage bild_;
    QString bildPfad_;
    int takte_ = 0;
    bool gedrückt_ = false;
    bool imAktualisieren_ = false;
    std::unique_ptr<Plattform::Taktgeber> uhr_;
};

} // namespace Applikation
