#pragma once
// One quantity of a model of the control library's engine: a state quantity, an intermediate
// quantity (by formula, by table or as a reference to a quantity of another sub-model), a
// parameter or a branch. Values are held in SI units; shown in the unit Einheit they are the
// stored value times SIFaktor. Carries the coded formula, six stage copies of its value for
// the integration methods, its links to quantities of other sub-models, the rows of a table
// quantity and a count of the errors found for it.
//
// Plain members are public fields: writing one only stores it. Flags that the engine hands
// out as 16-bit truth values keep the value written (-1 true, 0 false).
#include "engine/Rechenstufen.h"
#include "engine/Formelcode.h"
#include "library/engine/Groessenwerte.h"
#include "library/engine/Strukturzahl.h"
#include "platform/Ereignis.h"

#include <QString>
#include <vector>

namespace Quindel {

class cGröße : public Applikation::Formelcode, public Größenwerte {
public:
    static constexpr int MaxAnzahl = 32767;

    // A quantity made or destroyed changes the element lists: the next step checks the
    // layout again. (Moving one into another object adds none to a list.)
    cGröße() { Applikation::StrukturGeändert(); }
    cGröße(cGröße&&) = default;
    cGröße& operator=(cGröße&&) = default;
    ~cGröße() { Applikation::StrukturGeändert(); }

    enum : int { Zustand = 0, Zwischengröße = 1, Parameter = 2, Verzweigung = 3 };
    enum : int { VarianteFormel = 0, VarianteTabelle = 1, VarianteReferenz = 2 };
    enum : int { Vektor = 0, Skalar = 1, Unbekannt = 2 };

    QString TeilModellName;
    QString Name;
    QString Formelzeichen;
    QString Einheit;
    QString Formel;
    QString TabellenGröße;
    QString ReferenzModell;
    QString ReferenzGrößeName;
    QString ArgumentName1;
    QString ArgumentName2;
    QString VerweisName1;
    QString VerweisName2;
    QString ParameterTyp;

    // Display units per SI unit.
    double SIFaktor = 0.0;
    // Start value (SI); the current value X, Y, z and the stage copies are Größenwerte's.
    double StartX = 0.0;
    double StartY = 0.0;
    double StartZ = 0.0;
    double SymbolX = 0.0;
    double SymbolY = 0.0;

    short DateiZeile = 0;
    short ReferenzGrößeNummer = 0;
    short TabellenGrößenNummer = 0;
    short VerweisTeil1 = 0;
    short VerweisTeil2 = 0;
    short ArgumentTeil1 = 0;
    short ArgumentTeil2 = 0;
    short Ablaufposition = 0;
    short AlsStart = 0;
    short AlsZiel = 0;

    short NurPositiv = 0;
    short Erforderlich = 0;
    short DateiReferenziert = 0;
    short Mehrdeutig = 0;
    short Gelöscht = 0;
    // The model line was only partly read: the writer keeps the user's line in its place.
    bool Unvollständig = false;
    short Hinzugefügt = 0;
    short Erstzuordnung = 0;

    int Typ = 0;
    int ZwischengrößenVariante = 0;
    // Every change of the kind is a change of structure (Strukturzahl.h).
    Strukturzahl Vektoriell = 0;
    int Vergleich = 0;
    // For a reference: 1 when the referenced sub-model lies one level nearer the main model.
    int ReferenzRichtung = 0;

    // Raised by the table reading: message, subject, kind word ("Datei" or "Zeile").
    Plattform::Ereignis<QString, QString, QString> Fehlermeldung;

    // Magnitude: a scalar (any Vektoriell but 0) gives X with its sign. Writing keeps the
    // direction of a vector of non-zero length; otherwise the value becomes (v, 0, 0).
    double Betrag() const;
    void setBetrag(double wert);
    // Direction angle of (X, Y); writing turns (X, Y) keeping its length, z stays.
    double Richtungswinkel() const;
    void setRichtungswinkel(double wert);
    // Elevation with z as the height; writing keeps the length and the direction angle.
    double Höhenwinkel() const;
    void setHöhenwinkel(double wert);

    // Stored as 16-bit numbers: writing takes the nearest integer (halves to even, values
    // beyond the 16-bit range to its end), reading gives it back as a real.
    double VerweisNummer1() const { return VerweisNummer1_; }
    double VerweisNummer2() const { return VerweisNummer2_; }
    double ArgumentNummer1() const { return ArgumentNummer1_; }
    double ArgumentNummer2() const { return ArgumentNummer2_; }
    void setVerweisNummer1(double wert) { VerweisNummer1_ = alsNummer(wert); }
    void setVerweisNummer2(double wert) { VerweisNummer2_ = alsNummer(wert); }
    void setArgumentNummer1(double wert) { ArgumentNummer1_ = alsNummer(wert); }
    void setArgumentNummer2(double wert) { ArgumentNummer2_ = alsNummer(wert); }

    // Number of evaluation steps of the coded formula.
    short AnzahlSchritte() const { return AnzahlOperationen; }

    // Stage copies 0..5; an index below 0 is taken as 0, one above 5 as 5. A scalar moves x
    // only.
    double KopieX(int stufe) const { return Kopiezelle(stufe)[0]; }
    double KopieY(int stufe) const { return Kopiezelle(stufe)[1]; }
    double KopieZ(int stufe) const { return Kopiezelle(stufe)[2]; }
    void setKopieX(int stufe, double wert) { Kopiezelle(stufe)[0] = wert; }
    void setKopieY(int stufe, double wert) { Kopiezelle(stufe)[1] = wert; }
    void setKopieZ(int stufe, double wert) { Kopiezelle(stufe)[2] = wert; }
    void KopieErzeugen(int stufe);
    void KopieZurücklesen(int stufe);
    void KopieKopieren(int von, int nach);

    // Table file, its chapter and the folder: a write stores the text and reads the table
    // again once all three are given.
    const QString& TabellenDateiName() const { return TabellenDateiName_; }
    const QString& TabellenKapitel() const { return TabellenKapitel_; }
    const QString& Pfad() const { return Pfad_; }
    void setTabellenDateiName(const QString& text);
    void setTabellenKapitel(const QString& text);
    void setPfad(const QString& text);
    void TabelleNeuEinlesen();

    // Table rows, sorted by input. TabellenWert interpolates linearly between the rows that
    // enclose the input; 0 outside the table and for an empty one.
    double TabellenWert(double eingang) const;
    // Inserts a row after the rows of equal input; false when the table holds 32767 rows.
    bool setTabellenWert(double eingang, double wert);
    short AnzahlTabellenwerte() const { return static_cast<short>(Eingänge_.size()); }
    void TabelleLeeren();
    // Extremes of the rows: 1E+21 as the minimum and -1E+21 as the maximum of an empty table.
    double MinX() const;
    double MinY() const;
    double MaxX() const;
    double MaxY() const;

    // Links to quantities of other sub-models, 1..AnzahlExterneLinks. A number outside reads
    // the empty text or 0.
    short AnzahlExterneLinks() const { return static_cast<short>(Links_.size()); }
    QString LinkModellName(int i) const;
    short LinkModellNummer(int i) const;
    QString LinkGrößenName(int i) const;
    short LinkGrößenNummer(int i) const;
    int LinkRichtung(int i) const;
    // Adds a link unless one with all five values exists; false when the list holds 32767.
    bool LinkHinzufügen(int richtung, const QString& größenName, short größenNummer,
                        const QString& modellName, short modellNummer);

    // Errors recorded for the quantity; the count stops at 32767.
    short FehlerZahl() const { return FehlerZahl_; }
    void FehlerLöschen() { FehlerZahl_ = 0; }
    void FehlerGefunden();

    static int stufeBegrenzt(int stufe) { return Applikation::Rechenstufen::begrenzt(stufe); }

private:
    static short alsNummer(double wert);

    struct Link {
        QString ModellName;
        short ModellNummer = 0;
        QString GrößenName;
        QString GrößenNummer;
        int Richtung = 0;
    };

    QString TabellenDateiName_;
    QString TabellenKapitel_;
    QString Pfad_;
    short VerweisNummer1_ = 0;
    short VerweisNummer2_ = 0;
    short ArgumentNummer1_ = 0;
    short ArgumentNummer2_ = 0;
    short FehlerZahl_ = 0;
    std::vector<Link> Links_;
    std::vector<double> Eingänge_;
    std::vector<double> Ausgänge_;
};

} // namespace Quindel
