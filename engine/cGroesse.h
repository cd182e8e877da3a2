#pragma once
// One quantity of a model: state quantity, intermediate quantity (formula, table or
// reference), parameter or branch. Stored values are internal (SI) values; the value in the
// unit Einheit is the stored value times SIFaktor. Reads apply the limits of state quantities
// and parameters; a reference reads its source through the scene's object list every time.
#include "engine/Formelcode.h"
#include "engine/Rechenstufen.h"
#include "platform/Ereignis.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace Applikation {

class cBerechnung;

class cGröße : public Formelcode {
public:
    static constexpr int Stufen = Rechenstufen::Anzahl;

    cGröße() { eigeneZellen(); }
    cGröße(const cGröße&) = delete;
    cGröße& operator=(const cGröße&) = delete;

    // Kinds of Typ, ZwischengrößenVariante and Vektoriell.
    enum : int { Zustand = 0, Zwischengröße = 1, Parameter = 2, Verzweigung = 3 };
    // The kind word of a Typ as error records name it; the empty text for any other number.
    static QString Typwort(int typ);
    enum : int { VarianteFormel = 0, VarianteTabelle = 1, VarianteReferenz = 2 };
    enum : int { Vektor = 0, Skalar = 1, Unbekannt = 2 };

    // Members are grouped by size, so that the object has no holes: a model holds thousands.
    // Number of the scene object whose engine holds this quantity.
    short MutterObjekt = 0;
    short Hinzugefügt = 0;
    short Ablaufposition = 0;
    // Scene object a reference reads from; 0 = its own scene object.
    short ReferenzObjektNummer = 0;
    short ReferenzGrößeNummer = 0;
    short Erstzuordnung = 0;
    short ZeilenNummer = 0;
    bool Gelöscht = false;
    bool Mehrdeutig = false;
    bool DateiReferenziert = false;
    bool AlsStart = false;
    bool AlsZiel = false;
    // The model line was only partly read (a syntax error): the write-back keeps the user's
    // original line instead of this element.
    bool Unvollständig = false;
    // 0, 1 or 3 between sub-models of one scene object, 2 to another scene object.
    int ReferenzRichtung = 0;
    int ZwischengrößenVariante = 0;
    int Vektoriell = 0;
    int Typ = 0;

private:
    std::int32_t abstand_[2] = {};

public:
    double MaximumX = 0.0;
    double MaximumY = 0.0;
    double MaximumZ = 0.0;
    double MinimumX = 0.0;
    double MinimumY = 0.0;
    double MinimumZ = 0.0;
    // Units of Einheit per stored value.
    double SIFaktor = 0.0;
    double SymbolX = 0.0;
    double SymbolY = 0.0;
    // Texts are Festtexts (one pointer each, shared with the QStrings read from them): a model
    // holds thousands of quantities.
    Plattform::Festtext Name;
    Plattform::Festtext TeilModellName;
    Plattform::Festtext Formelzeichen;
    // "Individuell": the scene object may set the start values from the configuration.
    Plattform::Festtext Individuell;
    Plattform::Festtext Einheit;
    Plattform::Festtext Formel;

    // What only references, branches and tables use: kept in a record of its own, which a
    // quantity has only once one of these is written (absent, it reads as empty and 0).
    struct Bezüge {
        QString ReferenzObjektName;
        QString ReferenzGrößeName;
        QString ReferenzModell;
        // Comparison code of a branch: 0 "=", 1 "<>", 2 ">", 3 "<", 4 ">=", 5 "<=".
        int Vergleich = 0;
        QString ParameterTyp;
        QString VerweisName1;
        QString VerweisName2;
        // Operand numbers of a branch: a quantity number, or the constant itself. Kept as
        // doubles so that a constant such as 0,5 is not cut to a whole number.
        double VerweisNummer1 = 0.0;
        double VerweisNummer2 = 0.0;
        short VerweisTeil1 = 0;
        short VerweisTeil2 = 0;
        QString ArgumentName1;
        QString ArgumentName2;
        double ArgumentNummer1 = 0.0;
        double ArgumentNummer2 = 0.0;
        short ArgumentTeil1 = 0;
        short ArgumentTeil2 = 0;
        QString TabellenGröße;
        short TabellenGrößenNummer = 0;
    };
    const Bezüge& bezüge() const;
    Bezüge& bezügeSchreiben();

    // Raised by the table reading: kind ("Tabellekapitel" or "Zeile"), name, message; and
    // with the kind "Referenz" when a reference reads itself through a circle of references.
    Plattform::Ereignis<QString, QString, QString> Fehlermeldung;
    // The engine that holds this quantity: it records a circle of references as an error
    // before the event above is raised.
    void setBesitzer(cBerechnung* besitzer) { besitzer_ = besitzer; }

    // Current value: limits applied on reading (state quantities, parameters), the source's
    // value for a reference. Writing stores unchanged.
    double x() const { return istReferenz() ? referenzWert(0) : begrenzt(x_(), MinimumX, MaximumX); }
    double y() const { return istReferenz() ? referenzWert(1) : begrenzt(y_(), MinimumY, MaximumY); }
    double z() const { return istReferenz() ? referenzWert(2) : begrenzt(z_(), MinimumZ, MaximumZ); }
    void setX(double wert) { x_() = wert; }
    void setY(double wert) { y_() = wert; }
    void setZ(double wert) { z_() = wert; }

    // Start values: limits applied on reading, stored unchanged on writing.
    double StartX() const;
    double StartY() const;
    double StartZ() const;
    void setStartX(double wert) { StartX_ = wert; }
    void setStartY(double wert) { StartY_ = wert; }
    void setStartZ(double wert) { StartZ_ = wert; }

    // Stage copies 0..5 (index clamped). A reference reads its current value at every stage.
    double KopieX(int stufe) const { return istReferenz() ? referenzWert(0) : *kopie(stufe, 0); }
    double KopieY(int stufe) const { return istReferenz() ? referenzWert(1) : *kopie(stufe, 1); }
    double KopieZ(int stufe) const { return istReferenz() ? referenzWert(2) : *kopie(stufe, 2); }
    void setKopieX(int stufe, double wert) { *kopieSchreiben(stufe, 0) = wert; }
    void setKopieY(int stufe, double wert) { *kopieSchreiben(stufe, 1) = wert; }
    void setKopieZ(int stufe, double wert) { *kopieSchreiben(stufe, 2) = wert; }
    // For a scalar quantity these move x only.
    void KopieErzeugen(int stufe)
    {
        *kopieSchreiben(stufe, 0) = x_();
        if (Vektoriell == Vektor) {
            *kopieSchreiben(stufe, 1) = y_();
            *kopieSchreiben(stufe, 2) = z_();
        }
    }
    void KopieZurücklesen(int stufe)
    {
        x_() = *kopie(stufe, 0);
        if (Vektoriell == Vektor) {
            y_() = *kopie(stufe, 1);
            z_() = *kopie(stufe, 2);
        }
    }
    void KopieKopieren(int vonStufe, int nachStufe)
    {
        const double a[3] = {*kopie(vonStufe, 0), *kopie(vonStufe, 1), *kopie(vonStufe, 2)};
        *kopieSchreiben(nachStufe, 0) = a[0];
        if (Vektoriell == Vektor) {
            *kopieSchreiben(nachStufe, 1) = a[1];
            *kopieSchreiben(nachStufe, 2) = a[2];
        }
    }

    // Where the stored value and stage copies 1 and 2 live. Normally in the quantity itself;
    // while the engine runs a compiled step program, in the program's packed value store.
    // Verlegen moves the present values into the given blocks of three cells each (x, y, z
    // side by side), or of x only when nurX is set (y and z then stay here); the three blocks
    // lie in one array (the store). Zurückholen moves them back here.
    void ZellenVerlegen(double* wert, double* kopie1, double* kopie2, bool nurX);
    void ZellenZurückholen();
    const double* WertZelle() const { return wert_; }

    double Betrag() const;
    void setBetrag(double wert);
    double Richtungswinkel() const;
    void setRichtungswinkel(double winkel);
    double Höhenwinkel() const;
    void setHöhenwinkel(double winkel);

    // Table: name in the table store; writing it reloads the points.
    const QString& TabellenKapitel() const { return beiwerk().TabellenKapitel; }
    void setTabellenKapitel(const QString& name);
    void TabelleNeuEinlesen();
    // Linear interpolation between the points; 0 outside them.
    double TabellenWert(double eingang) const;
    // Adds the point (eingang, wert), keeping the inputs ascending; false when the table
    // already holds 32767 points.
    bool setTabellenWert(double eingang, double wert);
    short AnzahlTabellenwerte() const { return static_cast<short>(beiwerk().TabEingang.size()); }
    double MinX() const;
    double MinY() const;
    double MaxX() const;
    double MaxY() const;

    // Links to quantities of other sub-models and scene objects, numbered from 1.
    short AnzahlExterneLinks() const { return static_cast<short>(beiwerk().Links.size()); }
    QString LinkModellName(int i) const;
    QString LinkObjektName(int i) const;
    short LinkObjektNummer(int i) const;
    short LinkModellNummer(int i) const;
    QString LinkGrößenName(int i) const;
    short LinkGrößenNummer(int i) const;
    int LinkRichtung(int i) const;
    void LinkHinzufügen(int richtung, const QString& objektName, short objektNummer,
                        const QString& größenName, short größenNummer,
                        const QString& modellName, short modellNummer);

    short FehlerZahl() const { return FehlerZahl_; }
    void FehlerLöschen() { FehlerZahl_ = 0; }
    void FehlerGefunden();

    // ReferenzObjektNummer names an existing scene object.
    bool ObjektOK() const;

    bool istReferenz() const
    {
        return Typ == Zwischengröße && ZwischengrößenVariante == VarianteReferenz;
    }
    bool istSkalar() const { return Vektoriell != Vektor; }

    // The one scaling rule of current values: x(), y(), z() and Betrag() times this factor is
    // the value in the quantity's unit. It is SIFaktor, except for a reference, whose reads give
    // its source's value in the source's unit already and are not scaled again (formulas use
    // that value as it is read). Every read of a current value in the unit goes through it:
    // properties, lists and the input of a table.
    double Einheitenfaktor() const { return istReferenz() ? 1.0 : SIFaktor; }

    // Stored values without limits or reference reading (write-back, saving, stage work).
    double gespeichertX() const { return x_(); }
    double gespeichertY() const { return y_(); }
    double gespeichertZ() const { return z_(); }
    double gespeichertStartX() const { return StartX_; }
    double gespeichertStartY() const { return StartY_; }
    double gespeichertStartZ() const { return StartZ_; }

private:
    struct Link {
        QString ObjektName;
        short ObjektNummer = 0;
        QString ModellName;
        short ModellNummer = 0;
        QString GrößenName;
        QString GrößenNummer; // held as decimal text
        int Richtung = 0;
    };

    // The time step reads values many times per step, so the plain case stays inline.
    double begrenzt(double wert, double minimum, double maximum) const
    {
        if (Typ != Zustand && Typ != Parameter)
            return wert;
        if (wert < minimum)
            wert = minimum;
        if (wert > maximum)
            wert = maximum;
        return wert;
    }
    // Component 0, 1, 2 of the source of a reference (in the source's unit), 0 when none.
    double referenzWert(int komponente) const;
    const Link* link(int i) const;
    void tabellenZeileLesen(const QString& zeile);

    // Cells of the value (block 0) and of stage copies 1 and 2 (blocks 1, 2): x, y, z side by
    // side in block(block), except that y and z stay in eigen_ (at 3 * block + c) when only
    // x was moved. Those of a scalar are mostly 0: while they are all +0, eigen_ is absent and
    // reads give 0; writing one brings the cells back.
    const double* zelle(int block, int c) const
    {
        static constexpr double null = 0.0;
        if (c == 0 || !nurX_)
            return &this->block(block)[c];
        return eigen_ ? &eigen_[static_cast<std::size_t>(3 * block + c)] : &null;
    }
    double* zelleSchreiben(int block, int c)
    {
        if (c == 0 || !nurX_)
            return &this->block(block)[c];
        if (!eigen_)
            eigen_ = std::make_unique<double[]>(9);
        return &eigen_[static_cast<std::size_t>(3 * block + c)];
    }
    // Blocks 1 and 2 lie abstand_[0] and abstand_[1] cells after block 0.
    double* block(int b) const { return b == 0 ? wert_ : wert_ + abstand_[b - 1]; }
    double& x_() const { return *wert_; }
    double y_() const { return *zelle(0, 1); }
    double z_() const { return *zelle(0, 2); }
    double& y_() { return *zelleSchreiben(0, 1); }
    double& z_() { return *zelleSchreiben(0, 2); }
    void eigeneZellen();

    double StartX_ = 0.0;
    double StartY_ = 0.0;
    double StartZ_ = 0.0;
    // The quantity's own cells: all nine while the values live here, none or the y and z of a
    // scalar while they live in a step program's store.
    std::unique_ptr<double[]> eigen_;
    double* wert_ = nullptr;

    // What few quantities use is kept apart, so that a model of thousands of quantities stays
    // small: the stage copies the time step never touches (0, 3, 4, 5), the table and the links.
    // Absent, it reads as empty (copies 0, no points, no links).
    struct Beiwerk {
        double Kopie[Stufen - 2][3] = {};
        QString TabellenKapitel;
        std::vector<double> TabEingang;
        std::vector<double> TabAusgang;
        std::vector<Link> Links;
    };
    std::unique_ptr<Beiwerk> beiwerk_;
    std::unique_ptr<Bezüge> bezüge_;
    const Beiwerk& beiwerk() const;
    Beiwerk& beiwerkSchreiben();

    // Stage copy stufe (clamped), component c; reading an absent copy gives a zero cell.
    const double* kopie(int stufe, int c) const
    {
        const int n = Rechenstufen::begrenzt(stufe);
        if (n == 1 || n == 2)
            return zelle(n, c);
        return &beiwerk().Kopie[n == 0 ? 0 : n - 2][c];
    }
    double* kopieSchreiben(int stufe, int c)
    {
        const int n = Rechenstufen::begrenzt(stufe);
        if (n == 1 || n == 2)
            return zelleSchreiben(n, c);
        return &beiwerkSchreiben().Kopie[n == 0 ? 0 : n - 2][c];
    }
    cBerechnung* besitzer_ = nullptr;
    short FehlerZahl_ = 0;
    bool nurX_ = false;
    // Guards against references that read each other in a circle.
    mutable bool liestReferenz_ = false;
};

} // namespace Applikation
