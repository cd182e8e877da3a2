#pragma once
// The component library's x-y diagram without its widgets, on the frame and the point painter it
// shares with the workbench's diagram: the frame settings kept in the host's property bag and the
// library's rules for changed settings, the data series with their bindings, the temporary point
// file ("~dia", 26-byte records) and the points handed to the painter, fitting, the binding
// to a data source reached by member name, the replay of the data source's recording, the
// diagram configuration file (*.ddr), saving and opening by copying files, and printing on a
// page surface. The widget sDiagramm adds the plotting surface, the bars and the dialogs and
// mirrors the selection bar's state (Auswahl) in its inputs.
//
// Files: settings, bag and series (cDiagramm.cpp), point file and painting (cDiagrammPunkte.cpp),
// scales, fitting, pointer and printing (cDiagrammSkalen.cpp), binding, selection bar,
// configuration file, saving and opening (cDiagrammBindung.cpp).
#include "diagram/Diagrammdaten.h"
#include "diagram/Diagrammrahmen.h"

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

namespace Plattform {
class Eigenschaftsbeutel;
class Zeichenfläche;
}

namespace Quindel {

// Binding of one series: object and quantity numbers and components for x and y, and the
// latest values received.
struct Datenreihenbezug {
    short ObjektX = 0, ObjektY = 0;
    short GrößeX = 0, GrößeY = 0;
    QString TeilX, TeilY;
    double WertX = 0.0, WertY = 0.0;
};

// One point; also the 26-byte record of the point file, the workbench's point record (its
// Kennung is the point kind).
using Diagrammpunkt = Applikation::Punktsatz;

// The per-series arrays, one entry per series number (entry 0 exists and is no series). The
// painter's track holds the settings (FarbePunkte, PunktDicke, Verbinden, FarbeMarkierungen), the
// last point (LetzterWertX, LetzterWertY), the break, the marking
// positions and start values, the marking colour and the two colour texts resolved, again when a
// text is set and whenever the frame is drawn (a new colour scheme shows then).
struct Datenreihenfelder : Applikation::Punktspur {
    Datenreihenfelder() { punktFarbe = markierungsFarbe = Qt::white; }
    long AnzahlPunkteEinzeln = 0;
    short PunktVorhanden = 0;
    Datenreihenbezug Bezug;
};

// A quantity chooser as the diagram uses it: the chosen quantity and component, the list of
// quantities and their kind keys.
struct Größenwahl {
    QString Titel;
    QString WertGröße;
    QString WertTeil;
    QString ListeGrößen;
    QString ListeSchlüssel;
    // Position from 1 of the chosen quantity in ListeGrößen; 0 when it is not listed.
    int IndexGröße() const;
    // The components offered for the chosen quantity: "Betrag;x;y;z;Richtungswinkel;Höhenwinkel"
    // for a vector, "Wert" for another key, "<Leer>" with no quantity chosen.
    QString ListeTeile() const;
};

// What the selection bar shows: the inputs' texts.
struct Diagrammauswahl {
    QString Datenreihe = QStringLiteral("1");
    QString Farbe = QStringLiteral("Rot");
    QString ObjektnummerX = QStringLiteral("1"), ObjektnummerY = QStringLiteral("1");
    int ObjektMaximum = 1;
    Größenwahl GrößeX{QStringLiteral("X"), QStringLiteral("Zeit"), QString(), QString(), QString()};
    Größenwahl GrößeY{QStringLiteral("Y"), QStringLiteral("Geschwindigkeit"), QString(), QString(), QString()};
};

class cDiagramm : public Applikation::Diagrammrahmen {
public:
    static const QString Befehlsliste;
    static const QString Farbliste;

    cDiagramm();
    ~cDiagramm() override;
    cDiagramm(const cDiagramm&) = delete;
    cDiagramm& operator=(const cDiagramm&) = delete;

    // ---- Host hooks: defaults or the bag, then layout, a new point file and Erstellen ----
    void InitProperties();
    void ReadProperties(const Plattform::Eigenschaftsbeutel& beutel);
    // Writes only the settings that differ from their defaults.
    void WriteProperties(Plattform::Eigenschaftsbeutel& beutel) const;

    // ---- Surfaces: the plotting surface (centimetres) ----
    void setDiagrammfläche(Plattform::Zeichenfläche* fläche);

    // ---- Coordinates ----
    double FlächenBreite() const;
    double FlächenHöhe() const;
    double FlächeRechts() const;
    double FlächeUnten() const;
    double XAufFläche(double x) const;
    double YAufFläche(double y) const;
    double XAusFläche(double sx) const;
    double YAusFläche(double sy) const;

    // ---- Properties ----
    QString KonfigDatei() const { return konfigDatei_; }
    void setKonfigDatei(const QString& v);
    QString Pfad() const { return pfad_; }
    void setPfad(const QString& v);
    int Modus() const { return modus_; }
    void setModus(int v);
    double Höhe() const { return FlächenHöhe(); }
    void setHöhe(double h);
    double Breite() const { return FlächenBreite(); }
    void setBreite(double w);
    short Benutzerleiste() const { return benutzerleiste_; }
    void setBenutzerleiste(short v);
    short AuswahlLeiste() const { return auswahlLeiste_; }
    void setAuswahlLeiste(short v);
    double MarkierungsLänge() const { return markierungslänge_; }
    void setMarkierungsLänge(double v) { ZahlSetzen(markierungslänge_, v, "MarkierungsLänge"); }
    short Schriftgröße() const { return schriftgröße_; }
    void setSchriftgröße(short v) { melden(schriftgröße_, v, "SchriftGröße"); }
    QString Schriftart() const { return schriftart_; }
    void setSchriftart(const QString& v) { melden(schriftart_, v, "SchriftArt"); }
    // The colour texts of the configuration file (background, axes, grid, series points)
    // refuse a text holding ";" or a line break, which the file could not hold.
    static bool FarbtextSchreibbar(const QString& v);
    void setFarbeHintergrund(const QString& v);

    // Setting a per-series setting of series n creates series 1..n first. A point size that is no
    // finite number is refused.
    void setPunktDicke(int n, double v);
    void setVerbinden(int n, short v);
    void setFarbePunkte(int n, const QString& v);
    void setFarbeMarkierungen(int n, const QString& v);

    // ---- Queries ----
    long AnzahlPunkteGesamt() const { return anzahlPunkteGesamt_; }
    long AnzahlPunkteEinzeln(int n) const;
    double LetzterPunktX() const { return letzterPunkt_.X; }
    double LetzterPunktY() const { return letzterPunkt_.Y; }
    int AnzahlDatenreihen() const { return anzahlDatenreihen_; }
    const Datenreihenfelder* Reihe(int n) const;
    const QString& PunktDatei() const { return punktDatei_; }
    bool ZiehenAktiv() const { return ziehenAktiv_; }
    bool AchsenkreuzGegriffen() const { return ziehen_.amAchsenkreuz; }

    // The frame in one call; tick steps only when greater than 0. No report, no Erstellen.
    void Konfiguration(const QString& titel, const QString& bezX, const QString& einhX,
                       const QString& bezY, const QString& einhY, double achseX, double achseY,
                       double ursprungX, double ursprungY, double skalX, double skalY, double maßX,
                       double maßY, double randL, double randR, double randO, double randU,
                       const QString& pfad);

    // ---- Series ----
    // Grows the series to n (the only way they grow); nothing for n not above the count or
    // above 32767.
    void DatenreihenErweitern(int n);
    bool DatenreiheVorhanden(int n) const { return n >= 1 && n <= anzahlDatenreihen_; }

    // ---- Points and drawing ----
    void Erstellen();
    void Punkt(int n, double x, double y, long extras = 1);
    void Konstruktion();
    void Wiederherstellen() override;
    void BeiBedarfWiederherstellen() override;
    void GebundenEinzelwert(int objekt, int größe, double x, double y, double z);
    void GebundenEinlesen();
    void GebundenGrößenFestlegen(const QString& gx, const QString& tx, const QString& gy, const QString& ty);

    // ---- Scales and fitting ----
    static double SkalenteilBerechnen(double maßstab);
    void Einpassen(int datenreihe = 0) override;
    void GrenzenFestlegenX(double minimum, double maximum);
    void GrenzenFestlegenY(double minimum, double maximum);
    void GrenzenNullX(double maximum);
    void GrenzenNullY(double maximum);

    // ---- Pointer (surface centimetres) ----
    bool AchsenkreuzGetroffen(double sx, double sy) const;
    enum class Knopf { Keiner, Links, Andere };
    void MausDrücken(double sx, double sy);
    void MausBewegen(double sx, double sy, Knopf knopf);
    void MausLoslassen(double sx, double sy);

    // ---- Binding ----
    // Binds the data source (when given) and refills the quantity tables from it by member
    // name: TempDateiAufzeichnung, AnzahlObjekte, ListeNamen, ListeSchlüssel, ListeNummern,
    // ListeZeichen, ListeEinheiten. The source must outlive the diagram or be unbound first.
    void GrößenDefinieren(Applikation::Element* quelle = nullptr);
    Applikation::Element* Datenquelle() const { return datenquelle_; }
    int AnzahlObjekte() const { return anzahlObjekte_; }
    const QString& TempDateiAufzeichnung() const { return tempDateiAufzeichnung_; }
    void setTempDateiAufzeichnung(const QString& pfad) { tempDateiAufzeichnung_ = pfad; }
    int AnzahlGrößenX() const { return anzahlGrößenX_; }
    int AnzahlGrößenY() const { return anzahlGrößenY_; }
    // Tables by quantity number (names, keys, symbols, units) and by chooser position (numbers);
    // empty text or 0 outside them.
    QString NamenX(int k) const { return eintrag(namenX_, k); }
    QString NamenY(int k) const { return eintrag(namenY_, k); }
    QString ZeichenX(int k) const { return eintrag(zeichenX_, k); }
    QString EinheitenX(int k) const { return eintrag(einheitenX_, k); }
    int NummernX(int t) const { return t >= 0 && t < int(nummernX_.size()) ? nummernX_[t] : 0; }
    int NummernY(int t) const { return t >= 0 && t < int(nummernY_.size()) ? nummernY_[t] : 0; }

    // ---- Selection bar: its state and what the user's changes do ----
    Diagrammauswahl& Auswahl() { return auswahl_; }
    const Diagrammauswahl& Auswahl() const { return auswahl_; }
    int AuswahlZahl(const QString& text) const;
    void AuswahlÜbernehmen();
    void BeschriftungAktualisieren(int n);
    void VerbindenUmschalten() override;
    void NachDatenreihenwahl();
    void NachFarbwahl();
    void NachGrößenwahl();
    void NachObjektwahl();

    // ---- Configuration file, saving and opening ----
    void KonfigurationSpeichern();
    void KonfigurationÖffnen();
    // The lines the configuration file gets.
    QStringList KonfigurationsZeilen() const;
    bool Speichern(const QString& dateiName);
    bool Öffnen(const QString& dateiName);

    // The dialogs; the widget shows them, the core has none.
    virtual void SpeichernMitDialog() {}
    virtual void ÖffnenMitDialog() {}
    // Scheme colours of the error box and the children, "cc-rahmen1" as the border, redraw.
    void FarbschemaAktualisieren() override;

    // ---- Printing on a page surface: scaled to the page, centred; restores the screen ----
    bool Drucken(Plattform::Zeichenfläche& seite);
    // The diagram is wider than high.
    bool DruckQuerformat() const;

protected:
    std::span<const Applikation::Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Applikation::Methode> eigeneMethoden() const override;

    // The plotting surface's background colour changed.
    virtual void HintergrundSetzen() {}

    void FehlerAnzeigen(const QString& text) { Fehler(text); }

private:
    // What the point painter asks of the diagram.
    Applikation::Punktspur* MalerReihe(int s) override;
    const Applikation::Punktspur* Reihenspur(int n) const override
    {
        return DatenreiheVorhanden(n) ? &reihen_[n] : nullptr;
    }
    Malrahmen MalerRahmen() const override;
    double MalerX(double x) const override { return XAufFläche(x); }
    double MalerY(double y) const override { return YAufFläche(y); }
    void PunktDateiKopfSchreiben();
    // Tells the user once that the point file cannot take more points (`nummer`: errno).
    void PunktDateiFehler(int nummer);
    void ReihenAusKopf(double anzahl);
    void FarbenAuflösen(Datenreihenfelder& r) const;
    void ZeichenzustandLöschen();
    bool WiederherstellenAusPunktDatei();
    void Tabellen(const QStringList& namen, const QStringList& schlüssel, const QStringList& nummern,
                  const QStringList& zeichen, const QStringList& einheiten, bool inX);
    static QString eintrag(const std::vector<QString>& t, int k)
    {
        return k >= 0 && k < int(t.size()) ? t[k] : QString();
    }

    // The library's rules for a changed setting: a number that is not finite is not stored,
    // nor a scale or tick step that is no positive finite number, nor a colour text that the
    // configuration file cannot hold; redraw and report run all the same.
    void ZahlSetzen(double& feld, double v, const char* name) override;
    void MaßstabSetzen(Applikation::Diagrammachse achse, double v, const char* name) override;
    void SkalenteilSetzen(double& feld, double v, const char* name) override;
    void FarbtextSetzen(QString& feld, const QString& v, const char* name) override;
    // "Speichern" and "Öffnen" of the user bar.
    bool EigenerSchalter(const QString& begriff) override;
    void Standardwerte();

    QString konfigDatei_;
    QString pfad_;
    int modus_ = 0;
    short benutzerleiste_ = 1, auswahlLeiste_ = 1;
    short schriftgröße_ = 7;
    QString schriftart_;

    // While a configuration file is read, redraws and the point file header wait for its end.
    bool konfigurationLesen_ = false;
    bool kopfAusstehend_ = false, wiederherstellenAusstehend_ = false;

    int anzahlDatenreihen_ = 0;
    std::vector<Datenreihenfelder> reihen_; // 0 .. at least anzahlDatenreihen_
    long anzahlPunkteGesamt_ = 0;
    Diagrammpunkt letzterPunkt_;
    QString punktDatei_;
    bool punktFehlerGemeldet_ = false;

    Applikation::Element* datenquelle_ = nullptr;
    int anzahlObjekte_ = 0;
    QString tempDateiAufzeichnung_;
    int anzahlGrößenX_ = 0, anzahlGrößenY_ = 0;
    std::vector<QString> namenX_, schlüsselX_, zeichenX_, einheitenX_;
    std::vector<QString> namenY_, schlüsselY_, zeichenY_, einheitenY_;
    std::vector<int> nummernX_, nummernY_;
    Diagrammauswahl auswahl_;

    bool ziehenAktiv_ = false;
    Applikation::Verschiebung ziehen_;
};

} // namespace Quindel
