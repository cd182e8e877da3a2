#pragma once
// The workbench's one main window: hosts every element control, carries the menus, the run
// timer and the program-wide settings of the layout, and drives the run step.
#include "workbench/ElementRegister.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>

class QAction;
class QMenu;

namespace Applikation {

namespace mImport {
struct Ergebnis;
}

class fAnwendung : public QMainWindow {
public:
    fAnwendung();
    ~fAnwendung() override;

    // The main window while it exists, else nullptr.
    static fAnwendung* instanz();

    // --- Settings of the window --------------------------------------------------------
    QString AktuelleVariante() const { return register_.AktuelleVariante; }
    void setAktuelleVariante(const QString& name) { register_.AktuelleVariante = name; }
    int AnzahlElementVarianten() const { return register_.AnzahlElementVarianten(); }
    double Abstand() const { return register_.Abstand; }
    void setAbstand(double wert) { register_.Abstand = wert; }
    double Rand() const { return register_.Rand; }
    void setRand(double wert) { register_.Rand = wert; }
    double Leistenhöhe() const { return register_.Leistenhöhe; }
    void setLeistenhöhe(double wert) { register_.Leistenhöhe = wert; }
    double Leistenbreite() const { return register_.Leistenbreite; }
    void setLeistenbreite(double wert) { register_.Leistenbreite = wert; }

    // Program defaults (not the file names, the current variant, the elements or font ticks).
    void StandardWerteSetzen();
    // The program folder, without a final separator.
    static QString ProgrammOrdner();

    // --- Element registry -------------------------------------------------------------
    ElementRegister& Register() { return register_; }
    int Anzahl(const QString& art) { return register_.Anzahl(art); }
    void setAnzahl(const QString& art, int anzahl) { register_.setAnzahl(art, anzahl); }
    int StAnz(const QString& art) { return register_.StAnz(art); }
    void AnzahlErhöhen(const QString& art, short stand) { register_.AnzahlErhöhen(art, stand); }
    bool Vorhanden(const QString& art) const { return register_.Vorhanden(art); }
    void AnzahlZurücksetzen() { register_.AnzahlZurücksetzen(); }
    // Creates an element on the window, hidden until the next layout; false when no control
    // exists for the kind (the record and counts are made all the same).
    bool ElementErzeugen(const QString& art, short stand);
    void ElementeEntfernen();
    void AllesZurücksetzen();
    void ElementeLeistenAktualisieren() { register_.ElementeLeistenAktualisieren(); }
    void ElementeAktualisieren() { register_.ElementeAktualisieren(); }
    void FarbschemataAktualisieren() { register_.FarbschemataAktualisieren(); }
    void SchriftenAktualisieren() { register_.SchriftenAktualisieren(); }

    // --- Layout and variants ----------------------------------------------------------
    void ElementeAnordnen();
    void VariantenLöschen() { register_.VariantenLöschen(); }
    void VariantenWertZuweisen(const QString& e, const QString& v, const QString& art, double wert)
    {
        register_.VariantenWertZuweisen(e, v, art, wert);
    }
    void VarianteAktualisieren() { register_.VarianteAktualisieren(); }
    QString ListeVarianten() const { return register_.ListeVarianten(); }
    bool VarianteVorhanden(const QString& element) const { return register_.VarianteVorhanden(element); }

    // --- Configuration files (fAnwendungAnbindung.cpp) ----------------------------------
    // Reads AktuellerOrdner/AktuelleDatei: the number of uninterpreted lines as text, "-1" when
    // the file was not read.
    QString KonfigurationsDateiÖffnen();
    // Writes the configuration; false when nothing was written.
    bool KonfigurationsDateiSpeichern();
    // The uninterpreted lines of the last reading, each followed by a line feed.
    QString FehlerErgebnis;
    // The Import menu's command, and the imports it runs (fAnwendungImport.cpp): the number
    // of lines not taken ("0" when all were), -1 when the file could not be read.
    void Importieren(int importArt);
    static QString ImportArtName(int importArt);
    QString ImportierenVersion2(const QString& importdatei, short importArt);
    short ImportierenVersion1(const QString& importdatei, short importArt);

    // --- Menus, title, run step --------------------------------------------------------
    void MenüsAktualisieren();
    QString TitelLeisteBestücken() const;
    void ZeitschrittAusführen();
    QTimer& Zeitgeber() { return zeitgeber; }
    // The font-name menu has been filled.
    bool SchriftenGeladen() const { return schriftenGeladen; }
    // Menu entries by their control name ("MenüNeu", "MenüFarbschema3", "MenüSchriftGrößeZahl14").
    QAction* Menüeintrag(const QString& name) const;

    // --- File actions ---------------------------------------------------------------------
    void NeueKomponente();
    void DateiÖffnen();
    // The saving rule; true when the configuration was written.
    bool DateiSpeichern();
    // Save as; true when the configuration was written.
    bool DateiSpeichernUnter();
    void ProgrammBeenden();
    bool IstStandardvorlage() const;
    // The full path of the current configuration file.
    static QString AktuellerPfad();
    // The text that reports uninterpreted lines of a configuration.
    static QString NichtInterpretiertText(int anzahl, const QString& fehlerErgebnis);

    // --- Messages and dialogs, replaceable for tests ---------------------------------------
    // Question with "Ja" (2), "Nein" (1) and "Abbrechen" (0).
    std::function<int(const QString&)> FrageStellen;
    std::function<void(const QString&)> FehlerZeigen;
    std::function<void(const QString&)> HinweisZeigen;
    // File dialog: the chosen path, empty when cancelled.
    std::function<QString(bool speichern)> DateiWählen;
    // Ends the program at once.
    std::function<void()> Beenden;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    class Arbeitsfläche;

    // The calls into the run control (timer, time step, temporary recording file).
    enum class Ablauf {
        ZeitgeberEinstellen,
        ZeitschrittBerechnen,
        AufzeichnungsDateiLöschen,
        AufzeichnungsDateiAnlegen,
        AufzeichnungImportieren,
        AufzeichnungExportieren
    };
    void Ablaufsteuerung(Ablauf aufruf);
    // Fills and clears the run control's hooks to this window.
    void AblaufsteuerungAnbinden();
    void AblaufsteuerungTrennen();
    // Fills and clears what the elements use of the main window.
    void ElementdiensteAnbinden();
    void ElementdiensteTrennen();

    // Empties the scene objects, arrows, models, tables and drawings (their stores are modules
    // of their own; see fAnwendungAnbindung.cpp).
    void SpeicherLeeren();

    void standardDialogeSetzen();
    void menüsAnlegen();
    void farbschemaGewählt(short nummer);
    void schriftGewählt();
    // The save question; false when the action is to stop.
    bool speichernFragen(const QString& frage);
    // Takes KomponentenName, AktuellerOrdner and AktuelleDatei from a chosen path.
    static void namenAusPfad(QString pfad);
    void elementeAufFensterAnwenden();
    // Delivers the requests that new and shown widgets leave posted (polish, layout, update),
    // not queued calls; called before the elements are removed.
    static void ausstehendeEreignisseZustellen();
    // Runs an import on this window: of a first-edition file (version1) or from a configuration.
    mImport::Ergebnis importLaufen(const QString& importdatei, short importArt, bool version1);

    ElementRegister register_;
    Arbeitsfläche* fläche = nullptr;
    QTimer zeitgeber;
    bool schriftenGeladen = false;
    bool beendet = false;
    QMenu* schriftartMenü = nullptr;
    QList<QAction*> schriftartEinträge;
    QList<QAction*> schriftGrößeEinträge;
    QAction* farbschemaEinträge[4] = {};
};

} // namespace Applikation
