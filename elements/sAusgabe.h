#pragma once
// The one-line output field: on a coloured rectangle a title at the left and, right-aligned,
// formula symbol, " = ", value and unit; in the power-of-ten mode a group "· 10" with a raised
// exponent stands between value and unit. Bound to a model quantity it takes over the
// quantity's name, unit and symbol when the bindings are resolved and shows the current value
// after every time step. It raises no events.
// The component library's copy (Quindel::sAusgabe) chooses its mode by number, keeps a font of
// its own, has no binding and answers only FarbschemaAktualisieren.
#include "elements/Element.h"
#include "elements/Elementdienste.h"
#include "elements/sSchalter.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QWidget>
#include <array>
#include <optional>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

class sAusgabe : public QWidget, public Element {
public:
    explicit sAusgabe(QWidget* eltern = nullptr) : sAusgabe(Edition::Werkbank, eltern) {}

    // The shown parts that hold a text.
    enum Beschriftung { ttTitel, ttWert, ttZehn, ttPotenz, ttEinheit };
    static constexpr int AnzahlBeschriftungen = 5;

    // Properties ------------------------------------------------------------------------------
    QString Titel() const { return titel_; }
    void setTitel(const QString& v) { ändern(titel_, v); }
    QString Einheit() const { return einheit_; }
    void setEinheit(const QString& v) { ändern(einheit_, v); }
    short Nachkommastellen() const { return nachkommastellen_; }
    void setNachkommastellen(short v) { ändern(nachkommastellen_, v); }
    // "Einheitenpräfix", "Zehnerpotenzen" or "Ausgeschaltet", compared exactly.
    QString WertAnpassung() const { return wertAnpassung_; }
    void setWertAnpassung(const QString& v) { ändern(wertAnpassung_, v); }
    double Wert() const { return wert_; }
    void setWert(double v) { ändern(wert_, v); }
    QString Variable() const { return variable_; }
    void setVariable(const QString& v) { ändern(variable_, v); }
    // "Wahr" or "Falsch"; also takes "True", "False" and numbers (0 is false). A text that is
    // no truth value leaves the flag as it is.
    QString Sichtbar() const;
    void setSichtbar(const QString& v);
    bool sichtbar() const { return sichtbar_; }
    QString FarbeHintergrund() const { return farbeHintergrund_; }
    void setFarbeHintergrund(const QString& v);
    QString FarbeRahmen() const { return farbeRahmen_; }
    void setFarbeRahmen(const QString& v);

    // Sets five settings in one call, then refreshes.
    void Konfiguration(const QString& titel, const QString& variable, const QString& einheit,
                       short nachkommastellen, const QString& wertAnpassung);

    // Title width + 110 and title height + 75, in twips.
    double minimaleBreite() const;
    double minimaleHöhe() const;
    std::optional<double> MinimaleBreite() override;
    std::optional<double> MinimaleHöhe() override;
    Bezug* hauptBezug() override;
    const Bezug& bezug() const { return bezug_; }

    // Element interface -----------------------------------------------------------------------
    void FarbschemaAktualisieren() override;
    void SchriftenAktualisieren() override;
    void ZeitschrittAusführen() override;
    void AnzeigeAktualisieren() override { Aktualisieren(); }
    void LeistenBestücken() override;
    QWidget* steuerelement() override { return this; }

    // Refreshes the texts from the settings and lays the parts out.
    void Aktualisieren();
    // Applies the font to the five labels, then refreshes.
    void SchriftenSetzen();

    // State, for hosts and tests ----------------------------------------------------------------
    const QString& text(Beschriftung b) const { return teile_[b].text; }
    // Where a part stands, in twips.
    QRectF rechteck(Beschriftung b) const { return teile_[b].rechteck; }
    QRectF punktRechteck() const { return punkt_; }
    const QFont& schrift(Beschriftung b) const { return teile_[b].schrift; }
    Edition edition() const { return edition_; }

    void zeichnen(Plattform::Zeichenfläche& f) const;

protected:
    sAusgabe(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle = nullptr);
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;

    // The library's mode number: 0 powers of ten, 1 unit prefix, 2 off; others show nothing new.
    int WertAnpassungNummer() const { return wertAnpassungNummer_; }
    void setWertAnpassungNummer(int v) { ändern(wertAnpassungNummer_, v); }
    // The library's own font; setting either applies the fonts again.
    QString Schriftart() const { return schriftart_; }
    void setSchriftart(const QString& v);
    QString Schriftgröße() const { return QString::number(schriftgröße_); }
    void setSchriftgröße(const QString& v);

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    enum class Modus { Einheitenpräfix, Zehnerpotenzen, Ausgeschaltet, Keiner };

    template <typename T>
    void ändern(T& feld, const T& wert)
    {
        feld = wert;
        Aktualisieren();
    }
    Modus modus() const;
    void FarbenAnwenden();
    // Texts and layout without resolving the colour texts again: the time step's refresh. The
    // colours are resolved whenever their texts or the colour scheme change.
    void TexteAnzeigen();
    void Anordnen();
    void MindestgrößeHalten();
    QSizeF textGröße(Beschriftung b) const;

    struct Teil {
        QString text;
        QFont schrift;
        QRectF rechteck; // twips
        // The size last measured (twips), and the text and font it was measured for.
        mutable QString gemessenerText;
        mutable QFont gemesseneSchrift;
        mutable std::optional<QSizeF> größe;
    };

    Edition edition_;
    Elementdienste::FarbQuelle farbQuelle_;
    QString titel_ = QStringLiteral("Ort:");
    QString einheit_ = QStringLiteral("m");
    short nachkommastellen_ = 2;
    QString wertAnpassung_ = QStringLiteral("Einheitenpräfix");
    int wertAnpassungNummer_ = 1;
    double wert_ = 0.0;
    QString variable_ = QStringLiteral("s");
    bool sichtbar_ = true;
    QString farbeHintergrund_ = QStringLiteral("cc-anzeige2");
    QString farbeRahmen_ = QStringLiteral("cc-rahmen1");
    QString schriftart_ = QStringLiteral("Arial");
    short schriftgröße_ = 7;
    Bezug bezug_;

    std::array<Teil, AnzahlBeschriftungen> teile_;
    QRectF punkt_;
    QColor füllung_, rahmen_;
    bool imAktualisieren_ = false;
};

} // namespace Applikation
