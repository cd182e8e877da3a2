#pragma once
// The combined input: a term list and, beside it in the right third, a number input that shows
// only while the chosen term is marked as quantitative. It reports a change of either with
// Änderung("Liste") or Änderung("Zahl"); values set from outside raise nothing. It is bound to
// no quantity: a host reads the values when told of a change.
// The component library's copy (Quindel::sKombiEingabe) keeps a font of its own and answers
// only FarbschemaAktualisieren.
#include "elements/Element.h"
#include "elements/Elementdienste.h"
#include "elements/sEingabe.h"
#include "platform/Ereignis.h"

#include <QWidget>
#include <memory>

namespace Applikation {

class sKombiEingabe : public QWidget, public Element {
public:
    explicit sKombiEingabe(QWidget* eltern = nullptr) : sKombiEingabe(Edition::Werkbank, eltern) {}
    ~sKombiEingabe() override;

    // Settings ---------------------------------------------------------------------------------
    QString ListeQuantitativ() const { return listeQuantitativ_; }
    void setListeQuantitativ(const QString& v) { ändern(listeQuantitativ_, v, "ListeQuantitativ"); }
    QString Titel() const { return titel_; }
    void setTitel(const QString& v) { ändern(titel_, v, "Titel"); }
    QString ListeBegriffe() const { return listeBegriffe_; }
    void setListeBegriffe(const QString& v) { ändern(listeBegriffe_, v, "ListeBegriffe"); }
    double ZahlMinimum() const { return zahlMinimum_; }
    void setZahlMinimum(double v) { ändern(zahlMinimum_, v, "ZahlMinimum"); }
    double ZahlMaximum() const { return zahlMaximum_; }
    void setZahlMaximum(double v) { ändern(zahlMaximum_, v, "ZahlMaximum"); }
    // Set only: the step has no reading.
    void setZahlIntervall(double v) { ändern(zahlIntervall_, v, "ZahlIntervall"); }
    QString ZahlEinheit() const { return zahlEinheit_; }
    void setZahlEinheit(const QString& v) { ändern(zahlEinheit_, v, "ZahlEinheit"); }

    // Values held by the two inputs ------------------------------------------------------------
    QString WertBegriff() const;
    void setWertBegriff(const QString& v);
    short WertBegriffsNummer() const;
    void setWertBegriffsNummer(int v);
    double WertZahl() const;
    void setWertZahl(double v);
    short IndexGröße() const { return WertBegriffsNummer(); }
    // Term j (1-based) is quantitative: its flag is exactly one of the seven yes-words.
    bool quantitativ(int j) const;

    std::optional<double> MinimaleBreite() override;
    std::optional<double> MinimaleHöhe() override;

    // Element interface -----------------------------------------------------------------------
    void FarbschemaAktualisieren() override;
    void SchriftenAktualisieren() override;
    QWidget* steuerelement() override { return this; }

    void Aktualisieren();
    void Anordnen();

    sEingabe& EingabeListe() { return *liste_; }
    sEingabe& EingabeZahl() { return *zahl_; }
    Edition edition() const { return edition_; }

    // "Liste" when the user chose another term, "Zahl" when the user changed the number.
    Plattform::Ereignis<QString> Änderung;
    Plattform::Ereignis<QString> EigenschaftGeändert;

protected:
    sKombiEingabe(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle = nullptr);
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;

    // The library's own font, handed to both inputs at every refresh.
    QString Schriftart() const { return schriftart_; }
    void setSchriftart(const QString& v) { ändern(schriftart_, v, "Schriftart"); }
    short Schriftgröße() const { return schriftgröße_; }
    void setSchriftgröße(short v) { ändern(schriftgröße_, v, "Schriftgröße"); }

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
    void QuantitativLesen();

    Edition edition_;
    QString listeBegriffe_ = QStringLiteral("Vorgabe;Reaktionstest;Übernehmen");
    double zahlMinimum_ = 0.0;
    double zahlMaximum_ = 10.0;
    double zahlIntervall_ = 0.0;
    QString zahlEinheit_ = QStringLiteral("10");
    QString titel_ = QStringLiteral("Größe");
    QString listeQuantitativ_ = QStringLiteral("1;0;0");
    QString schriftart_ = QStringLiteral("Arial");
    short schriftgröße_ = 7;
    QStringList quantitativ_; // entry 0 is always empty
    bool imAktualisieren_ = false;

    std::unique_ptr<sEingabe> liste_, zahl_;
};

} // namespace Applikation
