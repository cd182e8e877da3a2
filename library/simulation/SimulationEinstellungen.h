#pragma once
// The 24 settings of the traffic view that its host keeps in a property bag, with their
// defaults, read and written in the bag's order. The host's bag compares keys without regard to
// letter case (the toolbar setting is written "BenutzerLeiste" and read "Benutzerleiste"); a
// value equal to its default is not written. A value that does not convert to the setting's
// type, or does not fit it, reads as the default.
#include <QString>

namespace Plattform {
class Eigenschaftsbeutel;
}

namespace Quindel {

struct SimulationEinstellungen {
    short Benutzerleiste = 3;
    short Bezugsobjekt = 0;
    short Kamera = 0;
    double ZeitFaktor = 1.0;
    double IterationsIntervall = 0.04;
    double MaßstabEinsZu = 100.0;
    int MaßstabAnzeigen = 1;
    bool InternerTimer = false;
    QString SzenarioDatei = QStringLiteral("Standard.szn");
    QString SchriftArt = QStringLiteral("Arial");
    // A colour text when read; written as the decimal number of the colour.
    QString FarbeHintergrund = QString::fromUtf16(u"Weiß");
    QString Perspektive = QStringLiteral("oben");
    QString FarbeRahmen = QStringLiteral("cc-rahmen1");
    QString HintergrundBild;
    QString Pfad = StandardPfad();
    QString ZeichnungsDatei = QStringLiteral("Standard.drw");
    QString DatenDatei = QStringLiteral("Standard.dat");
    QString ModellDatei = QStringLiteral("Standard.mod");
    QString VektorDatei = QStringLiteral("Standard.vkt");
    QString ObjektDatei = QStringLiteral("Standard.obj");
    short AuswahlLeiste = 3;
    bool StatusAnzeigen = true;
    short IterationsModus = 0;
    short IterationsVerfahren = 1;

    // The library's folder followed by "/Standard".
    static QString StandardPfad();

    // Every key with its default for a missing or unusable value.
    void lesen(const Plattform::Eigenschaftsbeutel& beutel);
    // farbeHintergrund is the colour number of the first surface's background.
    void schreiben(Plattform::Eigenschaftsbeutel& beutel, int farbeHintergrund) const;
};

} // namespace Quindel
