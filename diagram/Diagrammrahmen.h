#pragma once
// The frame of the x-y diagrams of both editions without widgets: the surfaces it draws on, the
// margins, axes, scales and tick steps, titles and colours with their properties, the arguments
// of the coordinate frame, the toolbar commands and the events. Each edition's diagram derives
// from it, answers how a changed setting is taken (its own rules for numbers, scales, tick steps
// and colour texts) and adds its series, its point file and its binding.
#include "diagram/Diagrammachse.h"
#include "diagram/Punktmaler.h"
#include "elements/Element.h"
#include "platform/Ereignis.h"

#include <QString>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

class Diagrammrahmen : public Element, public Punktmaler {
public:
    Diagrammrahmen(Verbindungsprodukt produkt, Hervorhebungsweg weg, mGrafikraum::FarbQuelle farben)
        : Punktmaler(produkt, weg, farben)
    {
    }

    // --- Surfaces ----------------------------------------------------------------------------
    // The copy that shows the highlight; the surface drawn on now (the drawing box, or the page
    // while printing).
    void setBackupfläche(Plattform::Zeichenfläche* fläche) { backup_ = fläche; }
    Plattform::Zeichenfläche* AktuelleFläche() const { return aktuelleFläche_; }

    // --- Properties ------------------------------------------------------------------------------
    double RandLinks() const { return randLinks_; }
    void setRandLinks(double v) { ZahlSetzen(randLinks_, v, "RandLinks"); }
    double RandRechts() const { return randRechts_; }
    void setRandRechts(double v) { ZahlSetzen(randRechts_, v, "RandRechts"); }
    double RandOben() const { return randOben_; }
    void setRandOben(double v) { ZahlSetzen(randOben_, v, "RandOben"); }
    double RandUnten() const { return randUnten_; }
    void setRandUnten(double v) { ZahlSetzen(randUnten_, v, "RandUnten"); }
    double UrsprungX() const { return ursprungX_; }
    void setUrsprungX(double v) { ZahlSetzen(ursprungX_, v, "UrsprungX"); }
    double UrsprungY() const { return ursprungY_; }
    void setUrsprungY(double v) { ZahlSetzen(ursprungY_, v, "UrsprungY"); }
    double AchsenPositionX() const { return achsenPositionX_; }
    void setAchsenPositionX(double v) { ZahlSetzen(achsenPositionX_, v, "AchsenPositionX"); }
    double AchsenPositionY() const { return achsenPositionY_; }
    void setAchsenPositionY(double v) { ZahlSetzen(achsenPositionY_, v, "AchsenPositionY"); }
    // Scales and tick steps take only positive finite numbers: anything else would make the
    // frame step for ever. A refused value is not stored; the redraw rule runs all the same.
    double MaßstabX() const { return maßstabX_; }
    void setMaßstabX(double v) { MaßstabSetzen(achseX(), v, "MaßstabX"); }
    double MaßstabY() const { return maßstabY_; }
    void setMaßstabY(double v) { MaßstabSetzen(achseY(), v, "MaßstabY"); }
    double SkalenteilX() const { return skalenteilX_; }
    void setSkalenteilX(double v) { SkalenteilSetzen(skalenteilX_, v, "SkalenteilX"); }
    double SkalenteilY() const { return skalenteilY_; }
    void setSkalenteilY(double v) { SkalenteilSetzen(skalenteilY_, v, "SkalenteilY"); }
    QString Titel() const { return titel_; }
    void setTitel(const QString& v) { melden(titel_, v, "Titel"); }
    QString BezeichnungX() const { return bezeichnungX_; }
    void setBezeichnungX(const QString& v) { melden(bezeichnungX_, v, "BezeichnungX"); }
    QString BezeichnungY() const { return bezeichnungY_; }
    void setBezeichnungY(const QString& v) { melden(bezeichnungY_, v, "BezeichnungY"); }
    QString EinheitX() const { return einheitX_; }
    void setEinheitX(const QString& v) { melden(einheitX_, v, "EinheitX"); }
    QString EinheitY() const { return einheitY_; }
    void setEinheitY(const QString& v) { melden(einheitY_, v, "EinheitY"); }
    QString FarbeHintergrund() const { return farbeHintergrund_; }
    QString FarbeRahmen() const { return farbeRahmen_; }
    void setFarbeRahmen(const QString& v) { TextSetzen(farbeRahmen_, v, "FarbeRahmen"); }
    QString FarbeAchsenkreuz() const { return farbeAchsenkreuz_; }
    void setFarbeAchsenkreuz(const QString& v) { FarbtextSetzen(farbeAchsenkreuz_, v, "FarbeAchsenkreuz"); }
    QString FarbeGitternetz() const { return farbeGitternetz_; }
    void setFarbeGitternetz(const QString& v) { FarbtextSetzen(farbeGitternetz_, v, "FarbeGitternetz"); }
    bool AutomatischWiederherstellen() const { return automatisch_; }
    void setAutomatischWiederherstellen(bool v) { melden(automatisch_, v, "AutomatischWiederherstellen"); }
    bool Verschiebbar() const { return verschiebbar_; }
    void setVerschiebbar(bool v) { melden(verschiebbar_, v, "Verschiebbar"); }
    // The settings of series n; 0 or an empty text for a number that is no series.
    double PunktDicke(int n) const;
    short Verbinden(int n) const;
    QString FarbePunkte(int n) const;
    QString FarbeMarkierungen(int n) const;
    // -1 while the picture goes to a printed page, else 0.
    double Druckvorgang() const { return druckvorgang_; }

    // --- Drawing, scales and the toolbar ----------------------------------------------------------
    virtual void Wiederherstellen() = 0;
    // Wiederherstellen when AutomatischWiederherstellen is on.
    virtual void BeiBedarfWiederherstellen() = 0;
    // A tick step follows its scale (a scale of 0 becomes 1 first); no redraw.
    void SklalenteileAnpassen();
    void SkalenteileAnpassenX();
    void SkalenteileAnpassenY();
    // The axes cross at the data origin; both axes take the smaller scale. Both redraw.
    void UrsprungErzwingen();
    void ProportionalitätErzwingen();
    virtual void Einpassen(int datenreihe) = 0;
    virtual void VerbindenUmschalten() = 0;
    // The printer dialog, then the print; the widget element shows it.
    virtual void DruckenMitDialog() {}
    // The action of a toolbar button by its caption (the zoom buttons, "Einpassen", "Ursprung",
    // "Proportional", "Verbinden", "Drucken", "Wiederherstellen" and the edition's own), then
    // SchalterGedrückt; false, and no event, for a caption it does not know.
    bool SchalterAusführen(const QString& begriff);

    // Events, raised synchronously. Mouse positions in data units.
    Plattform::Ereignis<double, double> MausGedrückt;
    Plattform::Ereignis<double, double> MausLosgelassen;
    Plattform::Ereignis<double, double> MausBewegt;
    // The caption of a toolbar button, after its action.
    Plattform::Ereignis<QString> SchalterGedrückt;
    Plattform::Ereignis<> Rekonstruktion;
    // The name of a property that changed (the container's change report).
    Plattform::Ereignis<QString> EigenschaftGeändert;
    // The selection state changed; the widgets show it again.
    Plattform::Ereignis<> AuswahlGeändert;
    // An error the user must see.
    Plattform::Ereignis<QString> Fehler;

protected:
    // How each edition takes a changed setting: a number of the frame, a scale, a tick step and a
    // colour text of the axes or grid. Each stores the value by its rule, redraws when automatic
    // and reports the property's name.
    virtual void ZahlSetzen(double& feld, double v, const char* name) = 0;
    virtual void MaßstabSetzen(Diagrammachse achse, double v, const char* name) = 0;
    virtual void SkalenteilSetzen(double& feld, double v, const char* name) = 0;
    virtual void FarbtextSetzen(QString& feld, const QString& v, const char* name) = 0;
    // A text stored as it is; redraw when automatic, report.
    void TextSetzen(QString& feld, const QString& v, const char* name);
    // A value stored and reported, without a redraw.
    template <typename T>
    void melden(T& feld, const T& v, const char* name)
    {
        feld = v;
        EigenschaftGeändert(QString::fromUtf8(name));
    }
    // The track of series n, with its settings; none for a number that is no series.
    virtual const Punktspur* Reihenspur(int n) const = 0;
    // A toolbar command only this edition has; false for none.
    virtual bool EigenerSchalter(const QString&) { return false; }

    // Widget hooks; the cores have no children. Lays the children out; shows the drawing box's
    // picture again after drawing; sets the drawing box's mouse pointer.
    virtual void Anordnen() {}
    virtual void Auffrischen() {}
    enum class Zeiger { Standard, Verschieben, PfeilHoch };
    virtual void ZeigerSetzen(Zeiger) {}

    // The coordinate frame's arguments for a plotting area whose right and bottom edges are
    // given, in the workbench's fonts.
    mGrafikraum::Achsenkreuz Achsenkreuzwerte(double rechts, double unten) const;

    Diagrammachse achseX() { return {maßstabX_, skalenteilX_, ursprungX_, achsenPositionX_}; }
    Diagrammachse achseY() { return {maßstabY_, skalenteilY_, ursprungY_, achsenPositionY_}; }

    Plattform::Zeichenfläche* diagrammfläche_ = nullptr;
    Plattform::Zeichenfläche* aktuelleFläche_ = nullptr;
    Plattform::Zeichenfläche* backup_ = nullptr;

    double randLinks_ = 0.4, randRechts_ = 0.4, randOben_ = 0.3, randUnten_ = 0.3;
    double ursprungX_ = 0.0, ursprungY_ = 0.0;
    double achsenPositionX_ = 0.5, achsenPositionY_ = 0.5;
    double maßstabX_ = 1.0, maßstabY_ = 1.0;
    double skalenteilX_ = 1.0, skalenteilY_ = 1.0;
    double markierungslänge_ = 0.1;
    QString titel_ = QStringLiteral("Diagramm");
    QString bezeichnungX_ = QStringLiteral("x"), bezeichnungY_ = QStringLiteral("y");
    QString einheitX_ = QStringLiteral("m"), einheitY_ = QStringLiteral("m");
    QString farbeHintergrund_ = QStringLiteral("Weiß");
    QString farbeRahmen_ = QStringLiteral("cc-rahmen1");
    QString farbeAchsenkreuz_ = QStringLiteral("Schwarz");
    QString farbeGitternetz_ = QStringLiteral("MittelGrau");
    bool automatisch_ = true;
    bool verschiebbar_ = true;
    double druckvorgang_ = 0.0;
};

} // namespace Applikation
