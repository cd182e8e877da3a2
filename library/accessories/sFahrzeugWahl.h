#pragma once
// The vehicle chooser: a preview scene with one object "PKW" beside a two-column description of
// the vehicle shown (keys left, values with units right), and the buttons "Zurück", "Weiter",
// "Auswahl" and "Abbrechen". It reads the vehicles from the vehicle data file in Pfad and
// reports the choice or the cancellation with the vehicle's name. The components hold it hidden
// and show it when the learner asks for another vehicle.
#include "elements/Element.h"
#include "library/accessories/Fahrzeugdatei.h"
#include "platform/Ereignis.h"

#include <QWidget>
#include <array>

class QLabel;

namespace Plattform {
class Eigenschaftsbeutel;
}

namespace Quindel {

class cObjekt;
class sHintergrund;
class sSchalter;
class sSimulation;

class sFahrzeugWahl : public QWidget, public Applikation::Element {
public:
    explicit sFahrzeugWahl(QWidget* eltern = nullptr);
    ~sFahrzeugWahl() override;

    // ---- Properties (kept in the host's bag under their names) ----
    QString DatenDatei() const { return DatenDatei_; }
    void setDatenDatei(const QString& w) { ändern(DatenDatei_, w, "DatenDatei"); }
    QString ZeichnungsDatei() const { return ZeichnungsDatei_; }
    void setZeichnungsDatei(const QString& w) { ändern(ZeichnungsDatei_, w, "ZeichnungsDatei"); }
    QString ModellDatei() const { return ModellDatei_; }
    void setModellDatei(const QString& w) { ändern(ModellDatei_, w, "ModellDatei"); }
    QString Pfad() const { return Pfad_; }
    void setPfad(const QString& w) { ändern(Pfad_, w, "Pfad"); }
    static QString standardPfad();

    void ReadProperties(const Plattform::Eigenschaftsbeutel& beutel);
    void WriteProperties(Plattform::Eigenschaftsbeutel& beutel) const;

    // ---- Methods ----
    // Prepares the chooser for showing, with the vehicle of that name first where it is listed.
    void DarstellungAktualisieren(const QVariant& NeuerObjektName);
    void FarbschemaAktualisieren() override;

    // ---- Events ----
    Plattform::Ereignis<QString&> Auswahl;
    Plattform::Ereignis<QString&> Abbruch;
    // A property was set: the name under which the host's bag must be written again.
    Plattform::Ereignis<QString> EigenschaftGeändert;

    // ---- For the host and tests ----
    const Fahrzeugliste& Fahrzeuge() const { return liste_; }
    // The description as shown, lines ending in CR LF: 0 the keys, 1 the values.
    QString Beschreibung(int spalte) const { return beschreibung_[spalte == 0 ? 0 : 1]; }
    sSchalter& Schalter(int i) { return *schalter_[i]; }
    sSimulation& Simulation() { return *simulation_; }
    QWidget* steuerelement() override { return this; }

protected:
    std::span<const Applikation::Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Applikation::Methode> eigeneMethoden() const override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void ändern(QString& feld, const QString& wert, const char* name);
    void größeUndListe();
    void FahrzeugeLesen();
    void FahrzeugZeigen();
    void FahrzeugEinpassen(cObjekt& o);
    void Klick(int schalter);

    QString DatenDatei_ = QStringLiteral("Fahrzeuge.dat");
    QString ZeichnungsDatei_ = QStringLiteral("Fahrzeuge.drw");
    QString ModellDatei_ = QStringLiteral("Fahrzeug.mod");
    QString Pfad_;

    Fahrzeugliste liste_;
    std::array<QString, 2> beschreibung_;
    bool imAnpassen_ = false;

    sHintergrund* hintergrund_ = nullptr;
    QWidget* titelRahmen_ = nullptr;
    QLabel* titel_ = nullptr;
    sSimulation* simulation_ = nullptr;
    QWidget* rahmen_ = nullptr;
    std::array<QLabel*, 2> beschriftung_{};
    std::array<sSchalter*, 4> schalter_{};
};

} // namespace Quindel
