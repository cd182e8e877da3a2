#pragma once
// The vector arrows of the configuration. Each arrow shows one vector quantity of one scene
// object's model and belongs to the simulation view named by its Bezeichnung; the scene holds
// all arrows, so every view draws them all.
#include <QString>
#include <vector>

namespace Applikation {

struct VektorDaten {
    QString Bezeichnung;       // simulation view the arrow belongs to
    double X = 0.0;            // offset of the arrow's foot from the object's position
    double Y = 0.0;
    double Z = 0.0;
    QString ObjektName;
    short ObjektNummer = 0;    // resolved by VektorenZuordnen; 0 unresolved
    QString Größe;
    short GrößenNummer = 0;    // resolved by VektorenZuordnen; 0 unresolved
    short KörperNummer = 0;    // set by every scene rebuild
    double Rot = 0.0;
    double Grün = 0.0;
    double Blau = 0.0;
    double Breite = 0.0;
    double Länge = 0.0;        // drawn length = magnitude of the quantity × Länge
};

} // namespace Applikation

namespace Applikation::mVektorraum {

inline constexpr int MaxAnzahl = 32767;

// Arrow n (1-based) is Vektoren[n - 1].
inline std::vector<VektorDaten> Vektoren;

short AnzahlVektoren();
// Arrow n, or nullptr when n is not an arrow number.
VektorDaten* Vektor(int n);

// Appends an arrow; its numbers start at 0. A full list appends nothing (false).
bool ErzeugeVektor(const QString& Bezeichnung, const QString& ObjektName, const QString& Größe,
                   double Breite, double Länge, double X, double Y, double Z, double Rot,
                   double Grün, double Blau);
// Resolves ObjektNummer and GrößenNummer of every arrow from their names.
void VektorenZuordnen();
// Removes arrow Nummer; the later arrows move up. Numbers out of range are ignored.
void VektorEntfernen(int Nummer);
void VektorenLöschen();
// The configuration value of arrow Nummer: ObjektName;Größe;Breite;Länge;X;Y;Z;Rot;Grün;Blau,
// numbers in the program's number format; empty for a number out of range.
QString VektorZeile(int Nummer);

void zurücksetzen();

} // namespace Applikation::mVektorraum
