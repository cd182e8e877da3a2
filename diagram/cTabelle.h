#pragma once
// The table window without its widgets: a table of text cells held as one text per row (cells
// joined by "|"), read and written cell by cell, edited in place from polled key tokens, drawn
// as a grid on a pixel-scaled surface and, for two numeric columns, as a graph on a
// centimetre-scaled surface whose points the mouse adds and drags. fTabelle adds the window,
// the name field, the button bar and the question on closing.
#include "diagram/Tabellenmarkierung.h"
#include "platform/Ereignis.h"
#include "platform/Taktgeber.h"

#include <QString>
#include <memory>
#include <vector>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

class cTabelle;

// The opener of the table window, which receives the user's decision.
class TabellenSender {
public:
    virtual ~TabellenSender() = default;
    virtual void TabellenÄnderungenÜbernehmen() = 0;
    virtual void TabellenÄnderungenVerwerfen() = 0;
};

class cTabelle : public Tabellenmarkierung<int> {
public:
    cTabelle();
    ~cTabelle() override;
    cTabelle(const cTabelle&) = delete;
    cTabelle& operator=(const cTabelle&) = delete;

    // Settings. They take effect at the next redraw; setting them does nothing else.
    TabellenSender* Sender = nullptr;
    // Set by the sender when it refused to take the changes over: closing does not go on.
    bool SchließenAbgelehnt = false;
    bool NurZahlen = false;
    bool Trennlinien = false;
    bool MitDiagramm = false;
    bool Editierbar = false;
    double RandLinks = 0, RandRechts = 0, RandOben = 0, RandUnten = 0;
    double UrsprungX = 0, UrsprungY = 0;
    double AchsenPositionX = 0, AchsenPositionY = 0;
    double MaßstabX = 1, MaßstabY = 1;
    double SkalenteilX = 1, SkalenteilY = 1;
    double Markierungslänge = 0.1;
    QString BezeichnungX, BezeichnungY;
    QString FarbeHintergrund, FarbeAchsenkreuz, FarbeGitternetz, FarbeRahmen;

    // Cells. Rows and columns are limited to the table; with NurZahlen every row but a heading
    // row reads as a number in the locale's format, "0" for an empty cell or one that is no
    // number. Writing a column beyond the row's cells adds the text as its next cell.
    QString Wert(int zeile, int spalte) const;
    void setWert(int zeile, int spalte, const QString& text);
    int AnzahlZeilen() const { return static_cast<int>(zeilen_.size()); }
    void setAnzahlZeilen(int n);
    int AnzahlSpalten() const { return anzahlSpalten_; }
    void setAnzahlSpalten(int n);
    // The row's text as stored: its cells joined by "|".
    const QString& Zeilentext(int zeile) const { return zeilen_[static_cast<size_t>(zeile - 1)]; }
    int ErsteDatenzeile() const { return überschrift_ ? 2 : 1; }

    void StandardwerteZuweisen();
    void Aktualisieren();
    // Commits the cell being edited; does nothing while none is.
    void Übernehmen();
    // Abandons the cell being edited.
    void Verwerfen();

    // --- Editing ---------------------------------------------------------------------------------
    void BearbeitungBeginnen(int zeile, int spalte);
    bool bearbeitet() const { return bZeile_ >= 1 && bSpalte_ >= 1; }
    int BearbeiteteZeile() const { return bZeile_; }
    int BearbeiteteSpalte() const { return bSpalte_; }
    // The edit buffer: the cell's text between a leading and a trailing blank; the caret
    // stands after that many characters.
    const QString& Puffer() const { return puffer_; }
    int Schreibmarke() const { return marke_; }
    void TasteVerarbeiten(const QString& token);
    void NächsteZelle();
    void VorherigeZelle();
    void ZelleDarunter();
    void ZelleDarüber();
    void ZeileEinfügen();
    void ZeileLöschen();
    // One tick of the key poll: handles the last key and drops the rest.
    void Prüfen();
    Plattform::Taktgeber& Prüftimer() { return *prüftimer_; }
    void setPrüftimer(std::unique_ptr<Plattform::Taktgeber> uhr);

    // --- Grid ------------------------------------------------------------------------------------
    // The surfaces of the grid (pixel scale) and of the graph (centimetre scale).
    void setLeinwand(Plattform::Zeichenfläche* f) { leinwand_ = f; }
    void setDiagrammfläche(Plattform::Zeichenfläche* f) { diagramm_ = f; }
    void TabelleZeichnen();
    // Row and column under a canvas point (pixels); 0 where none is hit.
    int TrefferZeile(double y) const;
    int TrefferSpalte(double x) const;
    // The mouse on the grid, in canvas pixels.
    void LeinwandGedrückt(double x, double y);
    void LeinwandBewegt(double x, double y, bool gedrückt);
    void LeinwandLosgelassen();
    bool RollbalkenSichtbar() const { return rollbalken_ > 0; }
    double Versatz() const { return versatz_; }
    double Zeilenhöhe() const { return zeilenhöhe_; }
    // Over a cell the pointer is an I-beam.
    bool ZeigerÜberZellen() const { return zeigerÜberZellen_; }

    // --- Graph -----------------------------------------------------------------------------------
    bool GrafikAktiv() const { return MitDiagramm && anzahlSpalten_ > 1 && NurZahlen; }
    void DiagrammZeichnen();
    double FlächenX(double x) const;
    double FlächenY(double y) const;
    double DatenX(double sx) const;
    double DatenY(double sy) const;
    // The data row whose point lies nearest to the surface point, within 0.15 cm; else 0.
    int NächsterPunkt(double sx, double sy) const;
    // The mouse on the graph, in centimetres of its surface.
    void DiagrammGedrückt(double sx, double sy);
    void DiagrammBewegt(double sx, double sy);
    void DiagrammLosgelassen(double sx, double sy);
    int SchwebendeZeile() const { return schwebend_; }
    int GezogeneZeile() const { return gezogen_; }
    // The data rows in the order in which the graph joins them.
    const std::vector<int>& XReihenfolge() const { return reihenfolge_; }

    // Raised after a click that marks, with the two marks.
    Plattform::Ereignis<int&, int&> Markierung;

protected:
    // Lays the window out; the widget does it.
    virtual void GrößeAnpassen() {}
    // Shows the surfaces' pictures again.
    virtual void Auffrischen() {}
    // Commits any input field of the program that is being edited: one input edits at a time.
    virtual void AndereEingabeÜbernehmen() {}

private:
    QString neueZeile() const;
    // The heading and the marked cell show in the graph too; whether rows and columns can be
    // marked, and a cleared marking, only in the grid.
    void MarkierungGeändert(Änderung was) override;
    void neuzeichnen();
    void zeileZurMaus(int zeile, double sx, double sy);
    double diagrammBreite() const;
    double diagrammHöhe() const;

    friend void DatensatzLaden(cTabelle& t, const QString& name);

    std::vector<QString> zeilen_;
    int anzahlSpalten_ = 0;

    int bZeile_ = 0, bSpalte_ = 0;
    QString puffer_;
    int marke_ = 0;
    std::unique_ptr<Plattform::Taktgeber> prüftimer_;

    Plattform::Zeichenfläche* leinwand_ = nullptr;
    Plattform::Zeichenfläche* diagramm_ = nullptr;
    std::vector<double> spaltenLinks_, zeilenOben_;
    double versatz_ = 0.0, tabellenEnde_ = 0.0, zeilenhöhe_ = 0.0;
    int rollbalken_ = 0;
    bool rollbalkenZiehen_ = false;
    bool zeigerÜberZellen_ = false;

    std::vector<int> reihenfolge_;
    int schwebend_ = 0, gezogen_ = 0;
};

// The table window's contents for one data set of the table store, as the model element fills
// it: a heading row "Eingang", "Ausgang" and one row per store line, split at the value's
// last ";".
void DatensatzLaden(cTabelle& t, const QString& name);
// Replaces the data set `alterName` in the store by the table's data rows under `neuerName`.
// False when the store cannot take every row.
bool DatensatzSpeichern(const cTabelle& t, const QString& alterName, const QString& neuerName);

} // namespace Applikation
