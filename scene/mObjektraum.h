#pragma once
// The cast of a configuration: scene objects (each with its own engine), light sources and
// cameras. The three lists share one numbering: objects 1..m, light sources m+1..m+l, cameras
// m+l+1..m+l+c. Object names are compared exactly. The object list itself sits in the engine
// (engine/mObjektraumObjekte.h), which resolves references through it; removing an entry, which
// carries through the whole program, is run/mObjektraumEntfernen.h.
#include "engine/cObjekt.h"
#include "engine/mObjektraumObjekte.h"
#include "scene/KameraDaten.h"
#include "scene/LichtquellenDaten.h"

#include <QString>
#include <memory>
#include <vector>

namespace Applikation::mObjektraum {

// Each count is 16-bit: no list grows beyond this.
inline constexpr int MaxAnzahl = 32767;

// The object list (Objekte, AnzahlObjekte, Objekt) is engine/mObjektraumObjekte.h.
inline std::vector<LichtquellenDaten> Lichtquellen;
inline std::vector<KameraDaten> Kameras;

short AnzahlLichtquellen();
short AnzahlKameras();

// Appends an entry of the kind "Objekt", "Lichtquelle" or "Kamera"; any other text, or a full
// list, appends nothing (false).
bool ObjektAnlegen(const QString& Art);
void ObjekteLöschen();
void ObjektKopieren(short Nummer, const QString& Name);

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
