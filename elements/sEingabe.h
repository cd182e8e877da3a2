#pragma once
// The single-line input field: title, value and unit in a coloured frame, with the arrow
// buttons "<" and ">". A number is stepped (multiplied or increased), a term list cycled, and
// the text edited in place by polling the keyboard every 10 ms. At most one input edits at a
// time in the whole program (AktiveEingabe). As an element it is bound to a model quantity or,
// in the standard area, edits one of the four run settings.
// The component library's copy (Quindel::sEingabe) has its own font and a Tab order number
// instead of Tab targets, and passes no value on.
#include "elements/Element.h"
#include "elements/Elementdienste.h"
#include "elements/sSchalter.h"
#include "platform/Ereignis.h"
#include "platform/Taktgeber.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

class sEingabe : public QWidget, public Element {
public:
    // The one input that is editing now; nullptr when none is.
    static inline sEingabe* AktiveEingabe = nullptr;
    static constexpr int HöchstLänge = 1000;

    explicit sEingabe(QWidget* eltern = nullptr) : sEingabe(Edition::Werkbank, eltern) {}
    ~sEingabe() override;
    // An input of the given edition, for the controls that hold inputs.
    static std::unique_ptr<sEingabe> erzeugen(Edition edition, QWidget* eltern,
                                              Elementdienste::FarbQuelle farbQuelle = nullptr)
    {
        return std::unique_ptr<sEingabe>(new sEingabe(edition, eltern, farbQuelle));
    }

    // Properties ------------------------------------------------------------------------------
    short Nachkommastellen() const { return nachkommastellen_; }
    void setNachkommastellen(short v);
    double Maximum() const { return maximum_; }
    void setMaximum(double v);
    double Minimum() const { return minimum_; }
    void setMinimum(double v);
    double Intervall() const { return intervall_; }
    void setIntervall(double v);
    double Multiplikator() const { return multiplikator_; }
    void setMultiplikator(double v);
    QString Einheit() const { return einheit_; }
    void setEinheit(const QString& v);
    int EingabeTyp() const { return eingabeTyp_; }
    void setEingabeTyp(int v);
    // The current term for a term input, the stored text otherwise.
    QString Wert() const;
    void setWert(const QString& v);
    QString BegriffsListe() const { return begriffsListe_; }
    void setBegriffsListe(const QString& v);
    short BegriffsNummer() const { return static_cast<short>(begriffsNummer_); }
    void setBegriffsNummer(int v);
    QString Titel() const { return titel_; }
    void setTitel(const QString& v);
    QString FarbeHintergrund() const { return farbeHintergrund_; }
    void setFarbeHintergrund(const QString& v);
    QString FarbeRahmen() const { return farbeRahmen_; }
    void setFarbeRahmen(const QString& v);
    int AnzahlBegriffe() const { return static_cast<int>(begriffe_.size()); }

    double minimaleBreite();
    double minimaleHöhe();
    std::optional<double> MinimaleBreite() override;
    std::optional<double> MinimaleHöhe() override;
    Bezug* hauptBezug() override;
    const Bezug& bezug() const { return bezug_; }

    // Editing ---------------------------------------------------------------------------------
    void Bearbeiten();
    void Übernehmen();
    void TabZieleSetzen(sEingabe* zielVor, sEingabe* zielZurück);
    QPointer<sEingabe> TabZielVor;
    QPointer<sEingabe> TabZielZurück;

    // Element interface -----------------------------------------------------------------------
    void FarbschemaAktualisieren() override;
    void SchriftenAktualisieren() override;
    void ZeitschrittAusführen() override;
    void AnzeigeAktualisieren() override { Anordnen(); }
    void LeistenBestücken() override;
    QWidget* steuerelement() override { return this; }

    // The check a value text passes before it becomes Wert.
    QString WertPrüfen(const QString& text) const;
    void Anordnen();
    void Anzeigen();

    // State, for hosts and tests ----------------------------------------------------------------
    bool bearbeitet() const { return prüfTimer_->läuft(); }
    const QString& Bearbeitungstext() const { return bearbeitungstext_; }
    int Schreibmarke() const { return schreibmarke_; }
    bool markiert() const { return markiert_; }
    int MarkierungsAnfang() const { return markierungsAnfang_; }
    int MarkierungsEnde() const { return markierungsEnde_; }
    // The text as shown now, and where (pixels); what of it is drawn and in which font (a
    // narrower or smaller one, or shortened with "…", when it is wider than the room between
    // the arrows: Beschriftung.h).
    const QString& angezeigterText() const { return anzeigeText_; }
    const QString& gezeichneterText() const { return zeichenText_; }
    const QFont& gezeichneteSchrift() const { return zeichenSchrift_; }
    QRectF textRechteck() const { return textRechteck_; }
    QRectF markierKasten() const { return markierKasten_; }
    sSchalter& Vor() { return *vor_; }
    sSchalter& Zurück() { return *zurück_; }
    Plattform::Taktgeber& PrüfTimer() { return *prüfTimer_; }
    void setPrüfTimer(std::unique_ptr<Plattform::Taktgeber> uhr);
    // Handles one key token as the poll reports it.
    void TasteVerarbeiten(const QString& token);
    Edition edition() const { return edition_; }
    QFont schrift() const;

    void zeichnen(Plattform::Zeichenfläche& f) const;

    Plattform::Ereignis<> Änderung;
    // Return ended an edit in place: the edit is committed, and the frame holding the input may
    // take the same press as its own Return.
    Plattform::Ereignis<> ReturnGedrückt;
    Plattform::Ereignis<> Aufgerufen;
    Plattform::Ereignis<int> TabSprung;
    Plattform::Ereignis<QString> EigenschaftGeändert;

protected:
    sEingabe(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle = nullptr);
    QColor farbe(const QString& text) const { return Elementdienste::farbe(text, farbQuelle_); }
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;

    // The library's own font and Tab order.
    QString Schriftart() const { return schriftart_; }
    void setSchriftart(const QString& v);
    QString Schriftgröße() const { return QString::number(schriftgröße_); }
    void setSchriftgröße(const QString& v);
    int TabReihenfolge() const { return tabReihenfolge_; }
    void setTabReihenfolge(int v);

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Workbench: takes the program-wide font as the one the input draws with.
    void programmschriftNehmen();
    void geändert(const char* name);
    void FarbenUndPfeile();
    void BegriffeTeilen();
    QString aktuellerBegriff() const;
    void Schritt(bool vor);
    void Weitergeben();
    void Klicken(double mausX);
    void bearbeitenBeginnen(bool neu);
    void bearbeitenBeenden();
    void prüfTick();
    void TabBewegen(bool vorwärts);
    void Festschreiben();
    void TasteBegriff(const QString& token);
    void TasteText(const QString& token);
    // The character to insert for a typed one; a null QChar when the type refuses it.
    QChar zeichenAnnehmen(QChar z) const;
    void markierungLöschen();
    void schreibmarkeSetzen(int position, bool erweitern);
    QString leerlaufText(const QString& wertText) const;
    QString präfix() const;
    double kleinsteZahl() const;
    double zahlPrüfen(double zahl) const;

    Edition edition_;
    Elementdienste::FarbQuelle farbQuelle_;
    short nachkommastellen_ = 5;
    int eingabeTyp_ = 1;
    QString farbeHintergrund_ = QStringLiteral("cc-anzeige2");
    QString farbeRahmen_ = QStringLiteral("cc-rahmen1");
    QString titel_ = QStringLiteral("Zeit");
    QString wert_ = QStringLiteral("0");
    double minimum_ = -999999999.0;
    double maximum_ = 999999999.0;
    QString einheit_;
    double intervall_ = 1.0;
    double multiplikator_ = 1.0;
    QString begriffsListe_;
    int begriffsNummer_ = 0;
    QString schriftart_ = QStringLiteral("Arial");
    int schriftgröße_ = 8;
    int tabReihenfolge_ = 1;

    QStringList begriffe_;
    QString begriffText_;
    QString bearbeitungstext_;
    int schreibmarke_ = 1;
    bool markiert_ = false;
    int markierungsAnfang_ = 0;
    int markierungsEnde_ = 0;
    double mausX_ = 0.0; // pixels over the text
    Bezug bezug_;

    QColor füllung_, rahmen_;
    QString anzeigeText_;
    QString zeichenText_;
    QFont zeichenSchrift_;
    QRectF textRechteck_, markierKasten_;
    bool imAnordnen_ = false;

    std::unique_ptr<sSchalter> zurück_, vor_;
    std::unique_ptr<Plattform::Taktgeber> prüfTimer_;
};

} // namespace Applikation
