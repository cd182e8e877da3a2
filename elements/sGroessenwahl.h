#pragma once
// The quantity chooser: two term inputs side by side, the quantity (titled by Titel) and, for a
// vector quantity, its component. The diagram places two of them for its axes, fills their lists
// and reacts to Änderung. The component library carries its own edition (Quindel::sGrößenwahl)
// with a font of its own and without the measuring and Tab members.
#include "elements/Element.h"
#include "platform/Ereignis.h"

#include <QStringList>
#include <QWidget>
#include <functional>

namespace Plattform {
class Eigenschaftsbeutel;
}

namespace Applikation {

class sEingabe;

class sGrößenwahl : public QWidget, public Element {
public:
    explicit sGrößenwahl(QWidget* eltern = nullptr);
    ~sGrößenwahl() override;

    // Number of the scene object whose model LeistenBestücken lists; 1 after the initial setup.
    short Bezugsobjekt = 1;

    // Properties --------------------------------------------------------------------------------
    QString TeilAnzeigen() const { return QString::number(teilAnzeigen_); }
    void setTeilAnzeigen(const QString& v);
    QString Titel() const;
    void setTitel(const QString& v);
    QString WertGröße() const;
    void setWertGröße(const QString& v);
    QString WertTeil() const;
    void setWertTeil(const QString& v);
    QString ListeGrößen() const { return listeGrößen_; }
    void setListeGrößen(const QString& v);
    QString ListeTeile() const { return listeTeile_; }
    void setListeTeile(const QString& v);
    QString ListeSchlüssel() const { return listeSchlüssel_; }
    void setListeSchlüssel(const QString& v);

    // The keys of the last split, and whether one of them is "Vektor".
    const QStringList& Schlüssel() const { return schlüssel_; }
    bool VektorVorhanden() const { return vektorVorhanden_; }

    std::optional<double> MinimaleBreite() override;
    std::optional<double> MinimaleHöhe() override;
    // Position of the chosen quantity in ListeGrößen (1-based, 0 for an empty list).
    short IndexGröße() const;
    void TabZieleSetzen(sEingabe* Vor, sEingabe* Zurück);
    void Bearbeiten();

    void FarbschemaAktualisieren() override;
    void SchriftenAktualisieren() override;
    void AnzeigeAktualisieren() override;
    void LeistenBestücken() override;

    void ReadProperties(const Plattform::Eigenschaftsbeutel& beutel);
    void WriteProperties(Plattform::Eigenschaftsbeutel& beutel) const;

    sEingabe& GrößenEingabe() { return *größe_; }
    sEingabe& TeilEingabe() { return *teil_; }
    QWidget* steuerelement() override { return this; }

    // "Größe" after the user chose a quantity (the component list is set by then), "Teil" after
    // the user chose a component. Setting a value from code raises nothing.
    Plattform::Ereignis<QString&> Änderung;
    Plattform::Ereignis<QString> EigenschaftGeändert;

    void Anordnen();

protected:
    using EingabeFabrik = std::function<sEingabe*(QWidget*)>;
    // An edition whose inputs the fabric makes; `werkbank` false: the library's rules.
    sGrößenwahl(QWidget* eltern, const EingabeFabrik& fabrik, bool werkbank);
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;
    // Hands the edition's own font to the inputs at every layout.
    virtual void SchriftÜbergeben() {}
    void geändert(const char* name);

    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void BreitenAnpassen();
    void SchlüsselZerlegen();
    void TeileBestücken();

    bool werkbank_;
    sEingabe* größe_ = nullptr;
    sEingabe* teil_ = nullptr;
    int teilAnzeigen_ = 1;
    QString listeGrößen_, listeTeile_, listeSchlüssel_;
    QStringList schlüssel_;
    bool vektorVorhanden_ = false;
    bool imAnordnen_ = false;

protected:
    // The font kept in the property bag; only the library's edition uses it.
    short SchriftGröße = 7;
    QString SchriftArt = QStringLiteral("Arial");
};

} // namespace Applikation
