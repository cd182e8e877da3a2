#pragma once
// A recording file: fixed records of 36 bytes, numbered from 1. Each record holds two signed
// 16-bit integers and four doubles, all little-endian, without padding. The head record (1) and
// the step-end record (36 zero bytes) have the same shape as a value record.
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace Applikation {

struct AufzeichnungsDatensatz {
    qint16 Objekt = 0;   // 0 marks a step end; in the head: the number of objects
    qint16 Größe = 0;    // in the head: the number of quantities of object 1
    double Zeit = 0.0;   // in the head: MaximaleZeit
    double X = 0.0;      // in the head: the number of records of the file
    double Y = 0.0;
    double Z = 0.0;
};

class cAufzeichnungsDatei {
public:
    static constexpr int Länge = 36;

    // The records of one step, gathered in memory so that the step reaches the disk in one
    // write. Its room is kept from step to step: steps of a run that keep their size take no
    // new memory.
    class Schritt {
    public:
        // Empties the step and makes room for `sätze` records.
        void beginnen(qsizetype sätze);
        void anhängen(const AufzeichnungsDatensatz& satz);

    private:
        friend class cAufzeichnungsDatei;
        std::vector<char> bytes_;
        qsizetype länge_ = 0;
    };

    // What the user is told of a recording whose file could not be made, with the reason on a
    // line of its own: by a run at its first step, by an export in place of the missing file.
    static QString nichtAngelegt(const QString& grund);

    static void kodieren(const AufzeichnungsDatensatz& satz, char* ziel);
    static AufzeichnungsDatensatz dekodieren(const char* quelle);

    explicit cAufzeichnungsDatei(const QString& pfad);

    // Opens for reading only, or for reading and writing (creating the file when missing).
    bool öffnen(bool schreiben);
    bool offen() const { return datei_.isOpen(); }
    // Number of whole records in the file.
    qint64 anzahl() const;

    // Reads record `nummer`; false beyond the end of the file or for a number below 1.
    bool lesen(qint64 nummer, AufzeichnungsDatensatz& satz);
    // Reads the record after the last one read or written.
    bool weiterLesen(AufzeichnungsDatensatz& satz);
    bool schreiben(qint64 nummer, const AufzeichnungsDatensatz& satz);
    // Writes after the last record read or written.
    bool weiterSchreiben(const AufzeichnungsDatensatz& satz);
    // Writes the records of a step from record `nummer` on in one write, then the head at record
    // 1: the head names the step only once the step is whole on the disk. A step the disk cannot
    // take is cut back to the records the file had, and false is returned.
    bool schrittSchreiben(qint64 nummer, const Schritt& schritt, const AufzeichnungsDatensatz& kopf);
    // Cuts the file after record `anzahl`.
    bool kürzen(qint64 anzahl);
    // The system's error number (errno) of the first write that failed, or of an open to write
    // that failed; 0 while none has.
    int fehlernummer() const { return fehlernummer_; }

private:
    bool positionieren(qint64 nummer);
    // Writes at the present position; a record only partly written at the end is cut off again.
    bool bytesSchreiben(const char* daten, qint64 länge);

    QFile datei_;
    int fehlernummer_ = 0;
};

} // namespace Applikation
