#pragma once
// The text field: several lines of text in a small area with word wrap, a margin and one-
// character format marks ("%" and "|" bold and larger, "&" italic, "_" underlined, "#" green,
// "$" dark red), and two arrows above and below that scroll the text while a mouse button is
// held on them. The about box shows its description in one; as an element it has no settings
// keys and shows an empty text.
// The component library's copy (Quindel::sTextfeld) names the margin Rand, keeps a font of its
// own, also breaks lines at a carriage return and answers none of the refresh operations.
#include "elements/Element.h"
#include "elements/Elementdienste.h"
#include "elements/sSchalter.h"
#include "platform/Ereignis.h"
#include "platform/Taktgeber.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

class sTextfeld : public QWidget, public Element {
public:
    explicit sTextfeld(QWidget* eltern = nullptr) : sTextfeld(Edition::Werkbank, eltern) {}
    ~sTextfeld() override;

    // One printed word of the last drawing: where its top left corner stands in the text area
    // (twips, scroll offset included) and in which format.
    struct Wort {
        QString text;
        QPointF ort;
        QFont schrift;
        QColor farbe;
    };

    // Properties ------------------------------------------------------------------------------
    // The margin as text in the regional number format; a text that is no number gives 0.
    QString Seitenrand() const;
    void setSeitenrand(const QString& v);
    QString Text() const { return text_; }
    void setText(const QString& v);
    QString FarbeHintergrund() const { return farbeHintergrund_; }
    void setFarbeHintergrund(const QString& v);
    short AnzahlTextZeilen() const { return static_cast<short>(zeilen_.size()); }
    const QStringList& Zeilen() const { return zeilen_; }

    // Lays the parts out and draws.
    void Größenanpassung();
    // Reads the lines of a text file into Zeilen and Text; true when it was read to its end.
    // Draws nothing.
    bool TextLaden(const QString& dateiName);
    void TextZeichnen();

    // Element interface -----------------------------------------------------------------------
    void FarbschemaAktualisieren() override;
    void SchriftenAktualisieren() override;
    void AnzeigeAktualisieren() override;
    QWidget* steuerelement() override { return this; }

    // Scrolling: a mouse button pressed on arrow i (0 upper, 1 lower) starts the 50 ms timer,
    // releasing it stops the timer.
    void ScrollenDrücken(int i);
    void ScrollenLoslassen();
    void Scrollschritt();
    Plattform::Taktgeber& Zeitgeber() { return *zeitgeber_; }
    void setZeitgeber(std::unique_ptr<Plattform::Taktgeber> uhr);

    // State of the last drawing, for hosts and tests -------------------------------------------
    double Verschiebung() const { return verschiebung_; }
    double Überhang() const { return überhang_; }
    const std::vector<Wort>& Wörter() const { return wörter_; }
    // Text area and arrows, in twips of the element.
    QRectF ausgabeFeld() const { return ausgabeFeld_; }
    QRectF scrollPfeil(int i) const { return pfeile_[i == 0 ? 0 : 1]; }
    Edition edition() const { return edition_; }

    void zeichnen(Plattform::Zeichenfläche& f) const;

    // Declared for hosts; the field never raises it.
    Plattform::Ereignis<> Klick;

protected:
    sTextfeld(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle = nullptr);
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;

    // The library's own font; the size is held as text. Setting either draws again.
    QString Schriftart() const { return schriftart_; }
    void setSchriftart(const QString& v);
    QString Schriftgröße() const { return schriftgröße_; }
    void setSchriftgröße(const QString& v);

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void TextZerlegen(const QString& text);
    void TextflächeZeichnen(Plattform::Zeichenfläche& f) const;
    void PfeileZeichnen(Plattform::Zeichenfläche& f) const;

    Edition edition_;
    Elementdienste::FarbQuelle farbQuelle_;
    double seitenrand_ = 0.0;
    QString text_;
    QString farbeHintergrund_;
    QString schriftart_ = QStringLiteral("Arial");
    QString schriftgröße_ = QStringLiteral("7");
    QStringList zeilen_;
    double verschiebung_ = 0.0;
    double überhang_ = 0.0;
    int scrollrichtung_ = 0;
    bool gedrückt_ = false;

    std::vector<Wort> wörter_;
    QColor hintergrund_;
    QRectF ausgabeFeld_;
    std::array<QRectF, 2> pfeile_;
    std::unique_ptr<Plattform::Taktgeber> zeitgeber_;
};

} // namespace Applikation
