#pragma once
// The workbench's x-y diagram element without its widgets, on the frame and the point painter it
// shares with the library's diagram: the mapping from data values to the drawing surface, the
// workbench's rules for changed settings, the data series with their bindings, the state of the
// selection frame below the diagram, the point file, fitting, moving, printing and the run step.
// The workbench's element sDiagramm adds the widgets (toolbar, drawing box, choosers) and
// mirrors the selection state in them. Everything draws on the surface that the owner hands
// over (setDiagrammfläche) in centimetres; tests hand a recording surface.
#include "diagram/Diagrammdaten.h"
#include "diagram/Diagrammrahmen.h"

#include <QColor>
#include <QString>
#include <vector>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

struct AufzeichnungsDatensatz;

// The binding of one data series, in its field order (the colour, size and joining of its points
// are in its track).
struct DatenreihenDaten {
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

class cDiagramm : public Diagrammrahmen {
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
    // The drawing box (centimetre scale is set on it).
    void setDiagrammfläche(Plattform::Zeichenfläche* fläche);
    Plattform::Zeichenfläche* Diagrammfläche() const { return diagrammfläche_; }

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
    double Höhe() const { return Zeichenhöhe(); }
    void setHöhe(double v);
    double Breite() const { return Zeichenbreite(); }
    void setBreite(double v);
    double Markierungslänge() const { return markierungslänge_; }
    void setMarkierungslänge(double v) { ZahlSetzen(markierungslänge_, v, "MarkierungsLänge"); }
    void setFarbeHintergrund(const QString& v) { FarbtextSetzen(farbeHintergrund_, v, "FarbeHintergrund"); }

    // Setting a per-series property of a number that is no series does nothing.
    void setPunktDicke(int n, double v);
    void setVerbinden(int n, short v);
    void setFarbePunkte(int n, const QString& v);
    void setFarbeMarkierungen(int n, const QString& v);

    long AnzahlDiagrammPunkteGesamt() const { return punkteGesamt_; }
    long AnzahlDiagrammPunkteEinzeln(int n) const;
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
    void VerbindenUmschalten() override;
    // The chosen series number as the selection shows it, rounded.
    int GewählteDatenreihe() const;
    Diagrammauswahl& Auswahl() { return auswahl_; }
    const Diagrammauswahl& Auswahl() const { return auswahl_; }

    // --- Drawing -----------------------------------------------------------------------------
    void DiagrammErstellen();
    void Konstruktion();
    void Wiederherstellen() override;
    void BeiBedarfWiederherstellen() override;
    void PunktSetzen(int n, double x, double y, int kennung);
    void GebundenEinzelwert(int objekt, int größe, double x, double y, double z);
    void GebundenEinlesen();
    void GebundenAktuelleWerteÜbernehmen();

    // --- Scales, fitting, moving and printing ---------------------------------------------------
    // Fits both axes to the data of all series: the run recording in bound mode, the point file
    // otherwise. The series number is accepted and not used.
    void Einpassen(int datenreihe) override;
    // Shows the data range Minimum .. Maximum; the axes keep their place. A span of 0, or one
    // that gives no positive finite scale, changes nothing.
    void GrenzenFestlegenX(double minimum, double maximum);
    void GrenzenFestlegenY(double minimum, double maximum);
    // Shows 0 .. Maximum with the axis at the plotting area's edge.
    void GrenzenNullX(double maximum);
    void GrenzenNullY(double maximum);
    // Prints the diagram on a page surface, scaled to the page and centred; the drawing box,
    // the printing flag and the pixel factor are restored afterwards, also after a failure.
    // False after a failure, which the error event reports.
    bool Drucken(Plattform::Zeichenfläche& seite);
    // A diagram wider than high prints in landscape.
    bool DruckQuerformat() const;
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

protected:
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;

    bool VerschiebungAktiv = false;

private:
    struct Beutel;
    bool gültig(int n) const { return n >= 1 && n <= static_cast<int>(reihen_.size()); }
    bool objektGültig(int nummer) const;
    void DatenreihenAnzahlSetzen(int n);
    // What the point painter asks of the diagram.
    Punktspur* MalerReihe(int n) override { return gültig(n) ? &reihen_[n - 1] : nullptr; }
    const Punktspur* Reihenspur(int n) const override { return Reihe(n); }
    Malrahmen MalerRahmen() const override;
    double MalerX(double x) const override { return FlächenX(x); }
    double MalerY(double y) const override { return FlächenY(y); }
    void ZeichnungszustandLöschen();
    void PunktDateiAnlegen();
    void PunktDateiKopfSchreiben();
    // Tells the user once that the point file cannot take more points (`nummer`: errno).
    void PunktDateiFehler(int nummer);
    void WiederherstellenAusAufzeichnung();
    void WiederherstellenAusPunktDatei();
    void FarbenAuflösen(Datenreihe& r);
    void auswahlMelden() { AuswahlGeändert(); }

    // The workbench's rules for a changed setting: numbers are taken as they are; a scale of 0
    // lets the tick-step rule make scale and tick step 1; a scale or tick step that is no
    // positive finite number is refused with a message.
    void ZahlSetzen(double& feld, double v, const char* name) override;
    void MaßstabSetzen(Diagrammachse achse, double v, const char* name) override;
    void SkalenteilSetzen(double& feld, double v, const char* name) override;
    void FarbtextSetzen(QString& feld, const QString& v, const char* name) override;
    void geändert(const char* name);

    int modus_ = 1;

    std::vector<Datenreihe> reihen_;
    Diagrammauswahl auswahl_;

    long punkteGesamt_ = 0;
    Punktsatz letzterPunkt_;
    QString punktDatei_;
    bool punktFehlerGemeldet_ = false;

    Verschiebung verschiebung_;
};

} // namespace Applikation
