#pragma once
// The drawings of the configuration as a flat list of lines (drawing name, keyword, value), and
// the scene geometry built from them: one body per scene object, then one per vector arrow.
//
// The body, face and point lists hold an entry 0, all zero, that is never counted, built or
// drawn: looking up number 0 yields it. Counts and numbers are 1-based.
#include "engine/Raumvektor.h"
#include "scene/Koerper.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace Applikation {

struct ZeichnungsZeile {
    QString ZeichnungsName;
    QString Befehl;  // the keyword, or for a kept comment line the whole line
    QString Wert;    // "@" marks a kept comment line
};

} // namespace Applikation

namespace Applikation::mZeichnungsraum {

// --- Registry ----------------------------------------------------------------------------------

inline std::vector<ZeichnungsZeile> Zeichnungen;

void ZeichnungsZeileHinzufügen(const QString& ZeichnungsName, const QString& Befehl,
                               const QString& Wert);
void ZeichnungenLöschen();
bool ZeichnungVorhanden(const QString& Name);
// Name & "1", Name & "2", ...: the first that no line carries.
QString ZeichnungsNameErzeugen(const QString& Name);
// "<Leer>" and every distinct drawing name, sorted, joined by ";".
QString ListeZeichnungen();
// The number of distinct drawing names, as decimal text.
QString AnzahlZeichnungen();
// The name of the n-th run of lines with the same name; empty when there are fewer runs.
QString ZeichnungsNameNachNummer(int n);

// --- Geometry ----------------------------------------------------------------------------------

// Index 0 of each list is the zero entry.
inline std::vector<Körper> KörperListe{Körper{}};
inline std::vector<Fläche> Flächen{Fläche{}};
inline std::vector<Raumvektor> Punkte{Raumvektor{}};

int AnzahlKörper();
int AnzahlFlächen();
int AnzahlPunkte();
// Body, face or point n; the zero entry for a number out of range.
Körper& KörperNr(int n);
const Fläche& FlächeNr(int n);
const Raumvektor& PunktNr(int n);

// Turns one drawing line into faces of the current body (appended with FlächeHinzufügen); a
// value without a final ";" gets one, in the registry too. Returns empty text, or the German
// reason of the line's first fault. A line with too few points, an unknown keyword or a colour
// of fewer than three numbers appends nothing; a field that is empty or no number leaves the
// number read last in force, and the line is drawn (gezeichnet tells which).
QString ZeichnungsZeileAuswerten(QString& Befehl, QString& Wert, bool* gezeichnet = nullptr);

// Lines the last rebuilds could not read and limits they reached, one German text each. A
// rebuild reports each text once per configuration, to the run control's error window; the
// list keeps every text reported since the registry was last emptied.
inline QStringList Zeichnungsfehler;

// Rebuilds bodies, faces and points from the drawings, the scene objects and the vector arrows,
// and links the cameras to their reference objects.
void ZeichnungenAktualisieren();
// Evaluates every line of the drawing Name, in registry order.
void ZeichnungAufbauen(const QString& Name);
// Appends one face to the current (last) body from the points Erster … Erster + Anzahl − 1 of
// Punkte (numbered from 1). Without a body, or with points outside the list, nothing happens.
// False when nothing was appended: also once the face or point list has run full (32767
// entries) in this rebuild, which the rebuild reports.
bool FlächeHinzufügen(double Rot, double Grün, double Blau, short Zeichenmodus, int Anzahl,
                      int Erster, std::span<const Raumvektor> Punkte);
void FlächenMittelpunkte();
void KörperAbmessungen();

// Empties the registry, the geometry and the reported errors (a new configuration, tests).
void zurücksetzen();

} // namespace Applikation::mZeichnungsraum
