#pragma once
// The x-y diagram element without its widgets: the frame settings and the mapping from data
// values to the drawing surface, the data series with their bindings, the state of the
// selection frame below the diagram, the point file, the drawing of points and the run step.
// The workbench's element sDiagramm adds the widgets (toolbar, drawing box, choosers) and
// mirrors the selection state in them. Everything draws on the surface that the owner hands
// over (setDiagrammfläche) in centimetres; tests hand a recording surface.
#include "diagram/Diagrammachse.h"
#include "diagram/Diagrammdaten.h"
#include "diagram/Punktmaler.h"
#include "elements/Element.h"
#include "platform/Ereignis.h"

#include <QColor>
#include <QString>
#include <vector>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

struct AufzeichnungsDatensatz;

// The record of one data series, in its field order.
struct DatenreihenDaten {
    QString FarbePunkte;
    double PunktDicke = 0.0;
    short Verbinden = 0;
    QString ObjektNameX, ObjektNameY;
    short ObjektNummerX = 0, ObjektNummerY = 0;
    QString GrößenNameX, GrößenNameY;
    short GrößenNummerX = 0, GrößenNummerY = 0;
    QString TeilX, TeilY;
    double WertX = 0.0, WertY = 0.0;
};

// One series: its record and the drawing state kept beside it (the painter's track; its colours
// resolved when a text or the colour scheme changes). They move together when a series is
// deleted, so no state of a deleted series stays behind at another number.
struct Datenreihe : Punktspur {
    DatenreihenDaten Daten;
    short PunktGesetzt = 0;
    long PunkteJeReihe = 0;
};

// What the selection frame shows: the chosen series, its colour, the two objects and the two
// quantity choosers. The element's operations read and write it; the widgets mirror it.
struct Diagrammauswahl {
    QString Datenreihe = QStringLiteral("0");
    double DatenreiheMinimum = 0, DatenreiheMaximum = 0;
    QString Farbe = QStringLiteral("Rot");
    QString ObjektX = QStringLiteral("1"), ObjektY = QStringLiteral("1");
    QString ObjektListeX, ObjektListeY;
    QString GrößeX = QStringLiteral("Zeit"), GrößeY = QStringLiteral("Geschwindigkeit");
    QString TeilX, TeilY;
    QString GrößenListeX, GrößenListeY, SchlüsselListeX, SchlüsselListeY;
};

class cDiagramm : public Element, public Punktmaler {
public:
    cDiagramm();
    ~cDiagramm() override;
    cDiagramm(const cDiagramm&) = delete;
    cDiagramm& operator=(const cDiagramm&) = delete;

    // What a new element does once its surfaces are set: lays out, makes a fresh point file
    // (in point-file mode) and draws the empty diagram.
    void Einrichten();

    // --- Property bag ------------------------------------------------------------------------
    // A bag reads a key with its default (the default when the key is missing) and writes a key
    // with its value and default (leaving out a value equal to its default).
    using BeutelLeser = std::function<QVariant(const QString& schlüssel, const QVariant& vorgabe)>;
    using BeutelSchreiber =
        std::function<void(const QString& schlüssel, const QVariant& wert, const QVariant& vorgabe)>;
    // A new element: the defaults, then as Einrichten.
    void EigenschaftenVorgeben();
    // The settings from a bag, then as Einrichten. A scale or tick step that is no positive
    // finite number keeps its default.
    void EigenschaftenLesen(const BeutelLeser& lesen);
    // The settings into a bag, and "Pfad" with the current folder; the series are not kept.
    void EigenschaftenSchreiben(const BeutelSchreiber& schreiben) const;

    // --- Surfaces --------------------------------------------------------------------------
    // The drawing box (centimetre scale is set on it) and the copy that shows the highlight.
    void setDiagrammfläche(Plattform::Zeichenfläche* fläche);
    void setBackupfläche(Plattform::Zeichenfläche* fläche) { backup_ = fläche; }
    Plattform::Zeichenfläche* Diagrammfläche() const { return diagrammfläche_; }
    Plattform::Zeichenfläche* AktuelleFläche() const { return aktuelleFläche_; }

    // --- Frame and mapping -----------------------------------------------------------------
    double Zeichenbreite() const;
    double Zeichenhöhe() const;
    double Rechtskante() const;
    double Unterkante() const;
    double FlächenX(double x) const;
    double FlächenY(double y) const;
    double DiagrammX(double sx) const;
    double DiagrammY(double sy) const;

    // --- Properties --------------------------------------------------------------------------
    int Modus() const { return modus_; }
    void setModus(int v);
    double RandLinks() const { return randLinks_; }
    void setRandLinks(double v) { setZahl(randLinks_, v, "RandLinks"); }
    double RandRechts() const { return randRechts_; }
    void setRandRechts(double v) { setZahl(randRechts_, v, "RandRechts"); }
    double RandOben() const { return randOben_; }
    void setRandOben(double v) { setZahl(randOben_, v, "RandOben"); }
    double RandUnten() const { return randUnten_; }
    void setRandUnten(double v) { setZahl(randUnten_, v, "RandUnten"); }
    double Höhe() const { return Zeichenhöhe(); }
    void setHöhe(double v);
    double Breite() const { return Zeichenbreite(); }
    void setBreite(double v);
    double UrsprungX() const { return ursprungX_; }
    void setUrsprungX(double v) { setZahl(ursprungX_, v, "UrsprungX"); }
    double UrsprungY() const { return ursprungY_; }
    void setUrsprungY(double v) { setZahl(ursprungY_, v, "UrsprungY"); }
    double AchsenPositionX() const { return achsenPositionX_; }
    void setAchsenPositionX(double v) { setZahl(achsenPositionX_, v, "AchsenPositionX"); }
    double AchsenPositionY() const { return achsenPositionY_; }
    void setAchsenPositionY(double v) { setZahl(achsenPositionY_, v, "AchsenPositionY"); }
    // Scales and tick steps take only positive finite numbers: anything else would make the
    // frame step for ever. A refused value is not stored; the redraw rule runs all the same.
    double MaßstabX() const { return maßstabX_; }
    void setMaßstabX(double v) { setMaßstab(achseX(), v, "MaßstabX"); }
    double MaßstabY() const { return maßstabY_; }
    void setMaßstabY(double v) { setMaßstab(achseY(), v, "MaßstabY"); }
    double SkalenteilX() const { return skalenteilX_; }
    void setSkalenteilX(double v) { setPositiv(skalenteilX_, v, "SkalenteilX"); }
    double SkalenteilY() const { return skalenteilY_; }
    void setSkalenteilY(double v) { setPositiv(skalenteilY_, v, "SkalenteilY"); }
    double Markierungslänge() const { return markierungslänge_; }
    void setMarkierungslänge(double v) { setZahl(markierungslänge_, v, "MarkierungsLänge"); }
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
    void setFarbeHintergrund(const QString& v) { setText(farbeHintergrund_, v, "FarbeHintergrund"); }
    QString FarbeRahmen() const { return farbeRahmen_; }
    void setFarbeRahmen(const QString& v) { setText(farbeRahmen_, v, "FarbeRahmen"); }
    QString FarbeAchsenkreuz() const { return farbeAchsenkreuz_; }
    void setFarbeAchsenkreuz(const QString& v) { setText(farbeAchsenkreuz_, v, "FarbeAchsenkreuz"); }
    QString FarbeGitternetz() const { return farbeGitternetz_; }
    void setFarbeGitternetz(const QString& v) { setText(farbeGitternetz_, v, "FarbeGitternetz"); }
    bool AutomatischWiederherstellen() const { return automatisch_; }
    void setAutomatischWiederherstellen(bool v) { melden(automatisch_, v, "AutomatischWiederherstellen"); }
    bool Verschiebbar() const { return verschiebbar_; }
    void setVerschiebbar(bool v) { melden(verschiebbar_, v, "Verschiebbar"); }

    // Per-series properties: 0 or an empty text for a number that is no series; setting one
    // does nothing then.
    double PunktDicke(int n) const;
    void setPunktDicke(int n, double v);
    short Verbinden(int n) const;
    void setVerbinden(int n, short v);
    QString FarbePunkte(int n) const;
    void setFarbePunkte(int n, const QString& v);
    QString FarbeMarkierungen(int n) const;
    void setFarbeMarkierungen(int n, const QString& v);

    long AnzahlDiagrammPunkteGesamt() const { return punkteGesamt_; }
    long AnzahlDiagrammPunkteEinzeln(int n) const;
    double Druckvorgang() const { return druckvorgang_; }
    double LetzterPunktX() const { return letzterPunkt_.X; }
    double LetzterPunktY() const { return letzterPunkt_.Y; }
    short AnzahlDatenreihen() const { return static_cast<short>(reihen_.size()); }
    const QString& PunktDatei() const { return punktDatei_; }
    const Datenreihe* Reihe(int n) const { return gültig(n) ? &reihen_[n - 1] : nullptr; }

    // Sets the frame in one call; the eighteenth argument of the old interface is not used.
    void Konfiguration(const QString& titel, const QString& bezX, const QString& einhX,
                       const QString& bezY, const QString& einhY, double achseX, double achseY,
                       double ursprungX, double ursprungY, double skalX, double skalY,
                       double maßX, double maßY, double randL, double randR, double randO,
                       double randU);

    // --- Series ------------------------------------------------------------------------------
    // The "Datenreihe" line of series n: Verbinden;PunktDicke;Farbe;ObjektX;ObjektY;GrößeX;
    // GrößeY;TeilX;TeilY. An empty text for a number that is no series.
    QString DatenreiheAbfragen(int n) const;
    void DatenreiheAusDateiErstellen(short verbinden, double punktDicke, const QString& farbe,
                                     const QString& objektX, const QString& objektY,
                                     const QString& größeX, const QString& größeY,
                                     const QString& teilX, const QString& teilY);
    void DatenSetsVervollständigen();
    void DatenreiheHinzufügen();
    void DatenreiheLöschen(int n);
    void NachObjektwahl();
    void NachGrößenwahl();
    void NachFarbwahl();
    void AuswahlAnzeigen();
    void TitelSetzen(int k);
    void VerbindenUmschalten();
    // The chosen series number as the selection shows it, rounded.
    int GewählteDatenreihe() const;
    Diagrammauswahl& Auswahl() { return auswahl_; }
    const Diagrammauswahl& Auswahl() const { return auswahl_; }

    // --- Drawing -----------------------------------------------------------------------------
    void DiagrammErstellen();
    void Konstruktion();
    void Wiederherstellen();
    void BeiBedarfWiederherstellen();
    void PunktSetzen(int n, double x, double y, int kennung);
    void GebundenEinzelwert(int objekt, int größe, double x, double y, double z);
    void GebundenEinlesen();
    void GebundenAktuelleWerteÜbernehmen();

    // --- Scales, fitting, moving and printing ---------------------------------------------------
    // A tick step follows its scale (a scale of 0 becomes 1 first); no redraw.
    void SklalenteileAnpassen();
    void SkalenteileAnpassenX();
    void SkalenteileAnpassenY();
    // Fits both axes to the data of all series: the run recording in bound mode, the point file
    // otherwise. The series number is accepted and not used.
    void Einpassen(int datenreihe);
    // Shows the data range Minimum .. Maximum; the axes keep their place. A span of 0, or one
    // that gives no positive finite scale, changes nothing.
    void GrenzenFestlegenX(double minimum, double maximum);
    void GrenzenFestlegenY(double minimum, double maximum);
    // Shows 0 .. Maximum with the axis at the plotting area's edge.
    void GrenzenNullX(double maximum);
    void GrenzenNullY(double maximum);
    void UrsprungErzwingen();
    void ProportionalitätErzwingen();
    // The printer dialog, then Drucken; the widget element shows it.
    virtual void DruckenMitDialog() {}
    // Prints the diagram on a page surface, scaled to the page and centred; the drawing box,
    // the printing flag and the pixel factor are restored afterwards, also after a failure.
    // False after a failure, which the error event reports.
    bool Drucken(Plattform::Zeichenfläche& seite);
    // A diagram wider than high prints in landscape.
    bool DruckQuerformat() const;
    // The action of a toolbar button by its caption; false for a caption it does not know.
    bool SchalterAusführen(const QString& begriff);
    // True when the surface point (centimetres) lies less than 0.4 cm from the axes' crossing.
    bool AmAchsenkreuz(double sx, double sy) const;
    // The mouse on the drawing box, in surface centimetres. Links is the left button alone.
    enum class Knopf { Keiner, Links, Andere };
    void MausDrücken(double sx, double sy);
    void MausBewegen(double sx, double sy, Knopf knopf);
    void MausLoslassen(double sx, double sy);
    bool VerschiebungAmAchsenkreuz() const { return verschiebung_.amAchsenkreuz; }

    // --- Element interface -------------------------------------------------------------------
    void FarbschemaAktualisieren() override;
    void SchriftenAktualisieren() override;
    void BearbeitungAktualisieren() override;
    void ZeitschrittAusführen() override;
    void AnzeigeAktualisieren() override { Wiederherstellen(); }
    void LeistenBestücken() override;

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
    // An error the user must see ("Fehler bei der Erstellung des Diagramms.").
    Plattform::Ereignis<QString> Fehler;

protected:
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;

    // Lays the children out; the widget element does it, the core has no children.
    virtual void Anordnen() {}
    // Shows the drawing box's picture again after drawing.
    virtual void Auffrischen() {}
    // The drawing box's mouse pointer while the picture is moved.
    enum class Zeiger { Standard, Verschieben, PfeilHoch };
    virtual void ZeigerSetzen(Zeiger) {}

    bool VerschiebungAktiv = false;

private:
    struct Beutel;
    bool gültig(int n) const { return n >= 1 && n <= static_cast<int>(reihen_.size()); }
    bool objektGültig(int nummer) const;
    void DatenreihenAnzahlSetzen(int n);
    // What the point painter asks of the diagram.
    Stift MalerReihe(int n) override;
    Malrahmen MalerRahmen() const override;
    double MalerX(double x) const override { return FlächenX(x); }
    double MalerY(double y) const override { return FlächenY(y); }
    void ZeichnungszustandLöschen();
    void PunktDateiAnlegen();
    void PunktDateiKopfSchreiben();
    void WiederherstellenAusAufzeichnung();
    void WiederherstellenAusPunktDatei();
    void FarbenAuflösen(Datenreihe& r);
    void auswahlMelden() { AuswahlGeändert(); }

    void geändert(const char* name);
    void setZahl(double& feld, double v, const char* name);
    void setPositiv(double& feld, double v, const char* name);
    void setMaßstab(Applikation::Diagrammachse achse, double v, const char* name);
    void setText(QString& feld, const QString& v, const char* name);
    template <typename T>
    void melden(T& feld, const T& v, const char* name)
    {
        feld = v;
        EigenschaftGeändert(QString::fromUtf8(name));
    }

    Plattform::Zeichenfläche* diagrammfläche_ = nullptr;
    Plattform::Zeichenfläche* aktuelleFläche_ = nullptr;
    Plattform::Zeichenfläche* backup_ = nullptr;

    int modus_ = 1;
    double randLinks_ = 0.4, randRechts_ = 0.4, randOben_ = 0.3, randUnten_ = 0.3;
    double ursprungX_ = 0.0, ursprungY_ = 0.0;
    double achsenPositionX_ = 0.5, achsenPositionY_ = 0.5;
    double maßstabX_ = 1.0, maßstabY_ = 1.0;
    double skalenteilX_ = 1.0, skalenteilY_ = 1.0;
    Applikation::Diagrammachse achseX() { return {maßstabX_, skalenteilX_, ursprungX_, achsenPositionX_}; }
    Applikation::Diagrammachse achseY() { return {maßstabY_, skalenteilY_, ursprungY_, achsenPositionY_}; }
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

    std::vector<Datenreihe> reihen_;
    Diagrammauswahl auswahl_;

    long punkteGesamt_ = 0;
    Punktsatz letzterPunkt_;
    QString punktDatei_;

    Verschiebung verschiebung_;
};

} // namespace Applikation
