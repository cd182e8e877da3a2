#pragma once
// One moving object of the traffic scene: it owns its own engine, hands it the names of its
// model, data and table files, steps it and draws itself from the model quantities "Position",
// "Ausrichtung" and "Ausdehnung". Its look is a section of the drawing file (*.drw): polygons,
// circles and colours in drawing units, loaded once per perspective and scaled to the object's
// extent at every drawing. Mode 1 draws a wheel suspension from model values instead.
//
// Drawing file: a section starts at the line "[Name/Perspektive]" (exact, no blanks) and runs to
// the next line beginning with "["; every comma is a decimal point; a line is a command, a
// blank and its argument: "Vieleck x;y;x;y;...", "Kreis x;y;r", "FarbeFüllung Farbe|colour",
// "FarbeLinien Farbe|colour". Other commands are kept and draw nothing.
#include "library/engine/cBerechnung.h"
#include "library/simulation/Ansichtswerte.h"

#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

namespace Quindel {

class cObjekt {
public:
    cObjekt();
    ~cObjekt();
    cObjekt(const cObjekt&) = delete;
    cObjekt& operator=(const cObjekt&) = delete;

    // The object's own engine.
    std::unique_ptr<cBerechnung> Berechnung;
    short NrPosition = 0;
    short NrGeschwindigkeit = 0;
    short ZeichenZeilen = 0;
    QString LetztePerspektive;

    // ---- Properties ----
    const QString& ObjektName() const { return ObjektName_; }
    void setObjektName(const QString& w) { ObjektName_ = w; }
    const QString& DatenName() const { return DatenName_; }
    // Reads the data set of that name and assigns the table chapters.
    void setDatenName(const QString& w);
    const QString& ModellName() const { return ModellName_; }
    // Loads the model of that name from the model file.
    void setModellName(const QString& w);
    const QString& ZeichnungsName() const { return ZeichnungsName_; }
    void setZeichnungsName(const QString& w) { ZeichnungsName_ = w; }
    const QString& Farbe1() const { return Farbe1_; }
    void setFarbe1(const QString& w) { Farbe1_ = w; }
    const QString& Farbe2() const { return Farbe2_; }
    void setFarbe2(const QString& w) { Farbe2_ = w; }
    // The drawing mode as decimal text. A text that is no whole number is refused (false).
    QString Modus() const { return QString::number(Modus_); }
    bool setModus(const QString& w);
    int ModusZahl() const { return Modus_; }
    QString ModellDatei() const { return Berechnung->ModellDatei(); }
    void setModellDatei(const QString& w) { Berechnung->setModellDatei(w); }
    const QString& DatenDatei() const { return DatenDatei_; }
    // Reads the data set DatenName from the new file.
    void setDatenDatei(const QString& w);
    QString Pfad() const { return Berechnung->Pfad(); }
    void setPfad(const QString& w);
    short Kopplungsinstanz() const { return Kopplungsinstanz_; }
    void setKopplungsinstanz(short w) { Kopplungsinstanz_ = w; }
    const QString& ZeichnungsDatei() const { return ZeichnungsDatei_; }
    void setZeichnungsDatei(const QString& w) { ZeichnungsDatei_ = w; }

    // ---- Methods ----
    // Draws the object; 1 when its origin lies outside the middle region of the surface.
    int Zeichnen(const Ansichtswerte& a);
    void Zeitschritt(double dt);
    // Model and data set read again, table chapters assigned again.
    void ModellAktualisieren();
    // Every quantity reads its table from the chapter named after the object.
    void TabellenKapitelZuweisen();
    // Data set of the object's name, the drawing for the perspective, the table chapters.
    void WerteAnnehmen(const QString& perspektive);
    // Where the middle of the loaded side view lies, in scene metres from the object's position
    // (x to the right, y upwards), for an object that stands level: the drawing is brought to the
    // object's size, and its origin, where the object stands, need not be its middle.
    QPointF MitteSeitlich();

    // ---- The loaded drawing, for tests ----
    double ZeichnungsLänge() const { return ZeichnungsLänge_; }
    double ZeichnungsBreite() const { return ZeichnungsBreite_; }
    double ZeichnungsHöhe() const { return ZeichnungsHöhe_; }
    const QString& Befehl(int i) const { return Befehle_[static_cast<std::size_t>(i - 1)].befehl; }
    const QString& Argument(int i) const { return Befehle_[static_cast<std::size_t>(i - 1)].argument; }
    int ZitterStart() const { return ZitterStart_; }

private:
    enum class Art { Vieleck, Kreis, FarbeFüllung, FarbeLinien, Andere };
    struct Zeichenbefehl {
        QString befehl;
        QString argument;
        Art art = Art::Andere;
        // Vieleck: the fields as whole numbers; Kreis: x, y, r.
        std::vector<double> zahlen;
        int kreisTeile = 0; // parts of a circle line that are there (the others keep the last)
    };

    void ZeichnungLaden(const QString& datei, const QString& name, const QString& perspektive);
    void ZeichnungsZeileLesen(const QString& zeile);
    void DatensatzLesen(const QString& name);

    QString ObjektName_ = QStringLiteral("Sportwagen");
    QString DatenName_;
    QString ModellName_;
    QString ZeichnungsName_;
    QString Farbe1_ = QStringLiteral("Grün");
    QString Farbe2_ = QStringLiteral("Dunkelrot");
    int Modus_ = 0;
    QString DatenDatei_ = QStringLiteral("Fahrzeuge.dat");
    short Kopplungsinstanz_ = 0;
    QString ZeichnungsDatei_;

    std::vector<Zeichenbefehl> Befehle_;
    double ZeichnungMinX_ = 0.0, ZeichnungMaxX_ = 0.0, ZeichnungMinY_ = 0.0, ZeichnungMaxY_ = 0.0;
    double ZeichnungsLänge_ = 0.0, ZeichnungsBreite_ = 0.0, ZeichnungsHöhe_ = 0.0;
    int ZitterStart_ = 0;
};

} // namespace Quindel
