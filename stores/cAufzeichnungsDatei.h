#pragma once
// A recording file: fixed records of 36 bytes, numbered from 1. Each record holds two signed
// 16-bit integers and four doubles, all little-endian, without padding. The head record (1) and
// the step-end record (36 zero bytes) have the same shape as a value record.
#include <QFile>
#include <QString>
#include <QtGlobal>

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
    // Cuts the file after record `anzahl`.
    bool kürzen(qint64 anzahl);
    // The system's error number (errno) of the first write that failed, 0 while none has.
    int fehlernummer() const { return fehlernummer_; }

private:
    QFile datei_;
    int fehlernummer_ = 0;
};

} // namespace Applikation
