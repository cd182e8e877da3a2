#pragma once
// The configuration reader and writer tied to the workbench: the element registry, the scene
// registry with its objects, light sources and cameras, the vector arrows, the drawing registry,
// the model and table stores and the program-wide settings. What belongs to the main window
// (caption, splash window, menus, layout, error window) comes in as hooks; a hook left empty
// does nothing (or, for the element creation, creates through the registry).
#include "workbench/ElementRegister.h"
#include "workbench/KonfigurationsZiel.h"

#include <functional>

namespace Applikation {

class KonfigurationAnbindung : public KonfigurationsZiel {
public:
    struct Haken {
        std::function<QString()> fensterTitel;
        std::function<void(const QString&)> beschriftungSetzen;
        std::function<void(bool)> fensterAktivieren;
        std::function<void(const QString&, int)> startMeldung;
        std::function<void(const QString&)> fehlerZeigen;
        // Applies a colour scheme at once (menu tick included); empty: mBerechnung's.
        std::function<void(short)> farbschemaSetzen;
        // Creates an element on the main window; empty: through the registry alone.
        std::function<bool(const QString& art, short stand)> elementErzeugen;
        std::function<void()> allesZurücksetzen;
        std::function<void()> menüsAktualisieren;
        std::function<void()> elementeAnordnen;
        std::function<void()> zeitInitialisieren;
    };

    KonfigurationAnbindung(ElementRegister& elemente, Haken haken);

    void allgemeinSetzen(Allgemein schlüssel, const QVariant& wert) override;
    QVariant allgemeinWert(Allgemein schlüssel) const override;

    bool elementErzeugen(const QString& art, int bereich) override;
    void elementKanteSetzen(Kante kante, double wert) override;
    void variantenWertZuweisen(const QString& variante, const QString& schlüssel,
                               double wert) override;
    bool elementSetzen(const QString& member, const QVariantList& argumente) override;
    void elementZeileBewahren(const QString& zeile) override;
    void zeileBehalten(Abschnitt abschnitt, const QString& variante, const QString& zeile) override;
    QStringList behalteneZeilen(Abschnitt abschnitt, int n) const override;
    int anzahlStandard() const override;
    int anzahlElemente() const override;
    ElementSicht element(int n) const override;
    QList<VarianteSicht> varianten(const QString& elementName) const override;
    QVariant elementAbfragen(int n, const QString& member, const QVariantList& argumente,
                             bool* ok) const override;

    void vektorErzeugen(const QString& objekt, const QString& größe,
                        const std::array<double, 8>& zahlen) override;
    QStringList vektorZeilen(const QString& ansicht) const override;

    void objektAnlegen(const QString& art) override;
    void objektSetzen(ObjektFeld feld, const QVariant& wert) override;
    void dateiWertZuweisen(const IndividuellerWert& wert) override;
    void lichtSetzen(LichtFeld feld, double wert) override;
    void kameraSetzen(KameraFeld feld, const QVariant& wert) override;
    int anzahlObjekte() const override;
    QVariant objektWert(int n, ObjektFeld feld) const override;
    QList<IndividuellerWert> individuelleWerte(int n) const override;
    int anzahlLichtquellen() const override;
    double lichtWert(int n, LichtFeld feld) const override;
    int anzahlKameras() const override;
    QVariant kameraWert(int n, KameraFeld feld) const override;

    bool modellVorhanden(const QString& name) const override;
    bool modellZeileHinzufügen(const QString& modell, const QString& art,
                               const QString& text) override;
    QList<BlockZeile> modellZeilen() const override;
    bool zeichnungVorhanden(const QString& name) const override;
    QString freierModellName(const QString& name) override;
    QString freierZeichnungsName(const QString& name) override;
    void zeichnungsZeileHinzufügen(const QString& zeichnung, const QString& schlüssel,
                                   const QString& text) override;
    QList<BlockZeile> zeichnungsZeilen() const override;
    bool tabellenZeileHinzufügen(const QString& tabelle, const QString& schlüssel,
                                 const QString& wert) override;
    QList<BlockZeile> tabellenZeilen() const override;

    QString fensterTitel() const override;
    void beschriftungSetzen(const QString& text) override;
    void fensterAktivieren(bool aktiv) override;
    void startMeldung(const QString& text, int prozent) override;
    void fehlerZeigen(const QString& text) override;

    void allesZurücksetzen() override;
    void alleModelleNeuEinlesen() override;
    void alleDateiWerteAnwenden() override;
    void alleReferenzenBestücken() override;
    void zeichnungenAktualisieren() override;
    void menüsAktualisieren() override;
    void elementeAnordnen() override;
    void elementeAktualisieren() override;
    void zeitInitialisieren() override;

private:
    Element* neuestesElement() const;

    ElementRegister& m_elemente;
    Haken m_haken;
    // The newest record of each scene kind was appended by the current record line; when the
    // list refused it, the key lines after it set nothing.
    bool m_objektAngelegt = false;
    bool m_lichtAngelegt = false;
    bool m_kameraAngelegt = false;
};

} // namespace Applikation
