#pragma once
// The cast of a configuration: scene objects (each with its own engine), light sources and
// cameras. The three lists share one numbering: objects 1..m, light sources m+1..m+l, cameras
// m+l+1..m+l+c. Object names are compared exactly.
#include "engine/cObjekt.h"
#include "scene/KameraDaten.h"
#include "scene/LichtquellenDaten.h"

#include <QString>
#include <memory>
#include <vector>

namespace Applikation::mObjektraum {

// Each count is 16-bit: no list grows beyond this.
inline constexpr int MaxAnzahl = 32767;

// Object k (1-based) is Objekte[k - 1]; the list owns its objects.
inline std::vector<std::unique_ptr<cObjekt>> Objekte;
inline std::vector<LichtquellenDaten> Lichtquellen;
inline std::vector<KameraDaten> Kameras;

short AnzahlObjekte();
short AnzahlLichtquellen();
short AnzahlKameras();
// Object k, or nullptr when k is not an object number.
cObjekt* Objekt(int k);

// Appends an entry of the kind "Objekt", "Lichtquelle" or "Kamera"; any other text, or a full
// list, appends nothing (false).
bool ObjektAnlegen(const QString& Art);
void ObjekteLöschen();
void ObjektKopieren(short Nummer, const QString& Name);
void ObjektEntfernen(short Nummer);

bool ObjektVorhanden(const QString& Name);
short ObjektNummerErmitteln(const QString& Name);
QString ObjektNameErzeugen(const QString& Name);
QString ListeObjekte();
QString ListeObjekteNeu();
QString ListeObjekteIntern();
QString ListeSortieren(const QString& Liste);

void AlleDateiWerteAnwenden();
void AlleMutterObjekteZuweisen();
void AlleReferenzenBestücken();

// Hands a value to component Teil of quantity GrößenNummer of object ObjektNummer; nothing
// when the number is not an object's.
void ObjektWertZuweisen(short ObjektNummer, short GrößenNummer, const QString& Teil, double Wert);
// The same for an element's binding record (its fields ObjektNummer, GrößenNummer, Teil).
template <typename Bindung>
void ObjektWertZuweisen(const Bindung& Bezug, double Wert)
{
    ObjektWertZuweisen(Bezug.ObjektNummer, Bezug.GrößenNummer, Bezug.Teil, Wert);
}

void zurücksetzen();

} // namespace Applikation::mObjektraum
