#pragma once
// Opening and saving configuration files. The reader interprets a file line by line into a
// KonfigurationsZiel and keeps its state between lines; the writer gathers everything the target
// holds into the file's sections. Both use the current folder and file of mDefinitionen.
#include "workbench/KonfigurationsZiel.h"
#include "workbench/mKonfigurationElemente.h"

#include <QString>
#include <QStringList>

namespace Applikation::mKonfiguration {

// What the line interpreter takes from a file.
enum ImportArt : short {
    GanzeDatei = -1, Modelle = 0, Tabellen = 1, Zeichnungen = 2, Objekte = 3, Lichtquellen = 4,
    Kameras = 5, Anordnungen = 6
};

// Reader state from one line to the next, and the lines of the last opening that nothing
// interpreted.
struct Zustand {
    QString EintragsArt;    // "", "Element", "Objekt", "Modell", "Zeichnung", "Tabelle"
    QString EintragsName;
    QString VariantenName;
    QString ZeilenSchlüssel;
    QString ZeilenWert;
    bool ZeileVerwendet = false;
    // The current line holds a number beyond its field: too large for a double, or outside the
    // range of an integer field.
    bool ZahlZuGroß = false;
    bool ElementGültig = false; // the newest element record created its element
    // The newest element record is in the table without its element: its lines are kept for
    // the next save.
    bool ZeilenBewahren = false;
    ElementLeseZustand Element;
    int ZeilenAnzahl = 0;
    int FehlerAnzahl = 0;
    QStringList FehlerListe;
    // Why the last opening could not read its file, in German; empty when it could.
    QString Lesefehler;
    int LetzterFortschritt = -1;
};
inline Zustand zustand;

// Empties the reader state and the list of uninterpreted lines.
void zurücksetzen();
// Begins a new reading (an opening or an import): no current record.
void EintragZurücksetzen();

// Path of the current configuration file from AktuellerOrdner and AktuelleDatei.
QString KonfigurationsPfad();

// Replaces the workbench's content by the current configuration file. Result: the number of
// lines not interpreted in decimal ("0" when all were), "-1" when the file cannot be read (why:
// zustand.Lesefehler).
QString KonfigurationsDateiÖffnen(KonfigurationsZiel& ziel);
// Interprets one line; -1 when it was interpreted (empty lines and comments included), else 0.
short KonfigurationsZeileInterpretieren(KonfigurationsZiel& ziel, const QString& zeile,
                                        short importArt);
// True when schlüssel equals the current line's key without regard to letter case and outer
// blanks; a match marks the line as used.
bool SchlüsselPrüfen(const QString& schlüssel);
void FehlerMerken(const QString& text);
// The uninterpreted lines of the last opening, each followed by a line feed.
QString FehlerErgebnis();
// Shows progress: phase 1 maps 0..100 to 0..50, phase 2 to 50..100.
void FortschrittAnzeigen(KonfigurationsZiel& ziel, short phase, double prozent);

// The lines of the file as the save writes them; false when an element lacks a member it needs.
bool KonfigurationsZeilen(const KonfigurationsZiel& ziel, QStringList& zeilen);
// Saves the workbench to the current configuration file after copying the old file to the same
// path followed by ".bak". The old file is replaced only by a completely written new one. False,
// and the German error through the target, when the file could not be saved.
bool KonfigurationsDateiSpeichern(KonfigurationsZiel& ziel);
// The message of a failed save of `datei`: with the system's reason `grund`, when the file could
// not be written, that reason and the way out through "Datei speichern unter...".
QString SpeicherFehlerText(const QString& datei, const QString& grund);

} // namespace Applikation::mKonfiguration
