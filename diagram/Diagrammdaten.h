#pragma once
// Where the points of the x-y diagrams of both editions come from: the temporary point file of
// 26-byte records, the copy of the run recording that a replay reads, and the value a bound
// series takes of one recorded quantity.
#include <QString>
#include <QtGlobal>
#include <functional>

namespace Applikation {

struct AufzeichnungsDatensatz;

// One record of the point file: 26 bytes, little-endian, packed.
struct Punktsatz {
    short Datenreihe = 0; // 0 in the header
    double X = 0.0;       // header: number of points
    double Y = 0.0;       // header: number of series
    double Kennung = 0.0; // the point kind; 0 in the header
    static constexpr int Länge = 26;
    void kodieren(char* ziel) const;
    static Punktsatz dekodieren(const char* quelle);
};

namespace Punktdatei {

// A new empty file of its own in the temporary folder ("~dia…"), named in `pfad`; the file the
// path named before is removed first, so that no temporary file is left behind. The path stays
// empty when no file can be made.
void anlegen(QString& pfad);
// Removes the file; a missing file or an empty path is no error.
void löschen(const QString& pfad);
// Writes record `nummer` (from 1); false when the file cannot be opened or written, and then the
// file keeps the records it had and `fehlernummer` (when given) the system's errno.
bool schreiben(const QString& pfad, qint64 nummer, const Punktsatz& satz, int* fehlernummer = nullptr);
// The message for a point that could not be written to the file at `pfad`, with the reason.
QString fehlerText(const QString& pfad, int fehlernummer);

} // namespace Punktdatei

// Reads a copy of the run recording at `pfad` (the path followed by ".cpy"), from the record after
// the head up to the end record the head names (never beyond the file), handing every record over
// until the handler returns false. The copy is removed however the reading ends. False when there
// is no recording, no copy can be made or the head names no record.
bool AufzeichnungDurchlaufen(const QString& pfad,
                             const std::function<bool(const AufzeichnungsDatensatz&)>& satz);

// Which component is the height of an elevation angle ("Höhenwinkel"): the workbench's scenes
// stand on x and z with y up, the library's traffic plane is x and y with z up.
enum class Höhenachse { Y, Z };

// The value a series bound to the component word `teil` takes of a recorded quantity (x, y, z),
// the word compared exactly ("x" or "Wert", "y", "z", "Betrag", "Richtungswinkel",
// "Höhenwinkel"); false, and `ziel` unchanged, for a word that names no component.
bool Teilwert(const QString& teil, double x, double y, double z, Höhenachse höhe, double& ziel);

} // namespace Applikation
