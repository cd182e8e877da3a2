#include "elements/Elementdienste.h"

#include "engine/mBerechnung.h"
#include "scene/mObjektraum.h"
#include "workbench/mAblaufsteuerung.h"
#include "workbench/mTastatur.h"

namespace Applikation::Elementdienste {

Dienste standardDienste()
{
    Dienste d;
    d.FarbeAusText = [](const QString& text) { return static_cast<long>(mBerechnung::FarbeAusText(text)); };
    d.FormelTextAufbereiten = &mBerechnung::FormelTextAufbereiten;
    // A number that is not an object's reads neutral values and writes nothing.
    d.ObjektNummerErmitteln = [](const QString& name) { return int(mObjektraum::ObjektNummerErmitteln(name)); };
    d.AnzahlObjekte = [] { return int(mObjektraum::AnzahlObjekte()); };
    d.GrößenNummer = [](int objekt, const QString& größe) {
        const cObjekt* o = mObjektraum::Objekt(objekt);
        return o ? int(o->Berechnung.GrößenNummer(größe)) : 0;
    };
    d.GrößenAbfrageN = [](int objekt, int größe, const QString& teil) {
        const cObjekt* o = mObjektraum::Objekt(objekt);
        return o ? o->Berechnung.GrößenAbfrageN(static_cast<short>(größe), teil) : 0.0;
    };
    d.NameN = [](int objekt, int größe) {
        const cObjekt* o = mObjektraum::Objekt(objekt);
        return o ? o->Berechnung.NameN(static_cast<short>(größe)) : QString();
    };
    d.EinheitN = [](int objekt, int größe) {
        const cObjekt* o = mObjektraum::Objekt(objekt);
        return o ? o->Berechnung.EinheitN(static_cast<short>(größe)) : QString();
    };
    d.FormelzeichenN = [](int objekt, int größe) {
        const cObjekt* o = mObjektraum::Objekt(objekt);
        return o ? o->Berechnung.FormelzeichenN(static_cast<short>(größe)) : QString();
    };
    d.ObjektWertZuweisen = [](const Bezug& bezug, double wert) { mObjektraum::ObjektWertZuweisen(bezug, wert); };
    namespace A = mAblaufsteuerung;
    d.AnzeigeAktualisierenImStillstand = &A::AnzeigeAktualisierenImStillstand;
    d.AufnahmeStarten = &A::AufnahmeStarten;
    d.WiedergabeStarten = &A::WiedergabeStarten;
    d.TimerStartStop = &A::TimerStartStop;
    d.ZeitAufAnfang = &A::ZeitAufAnfang;
    d.ZeitAufEnde = &A::ZeitAufEnde;
    d.AblaufZurücksetzen = &A::AblaufZurücksetzen;
    d.ZeitgeberLäuft = &A::Läuft;
    d.ZeitgeberIntervallSetzen = &A::ZeitgeberIntervallSetzen;
    d.ModellZeit = [] { return A::ModellZeit; };
    d.ZeitSetzen = &A::ZeitSetzen;
    d.MaximaleZeit = [] { return A::MaximaleZeit; };
    d.WiedergabeWiederholen = [] { return A::WiedergabeWiederholen; };
    d.setWiedergabeWiederholen = [](bool w) { A::WiedergabeWiederholen = w; };
    d.AktuelleVariante = [] { return QString(); };
    d.setAktuelleVariante = [](const QString&) {};
    d.AnzahlElementVarianten = [] { return 0; };
    d.ListeVarianten = [] { return QString(); };
    d.ElementeAnordnen = [] {};
    d.TasteAbfragen = &mTastatur::TasteAbfragen;
    return d;
}

QColor farbe(const QString& farbText)
{
    const long wert = dienste.FarbeAusText ? dienste.FarbeAusText(farbText) : 16777215;
    return QColor(static_cast<int>(wert & 0xFF), static_cast<int>((wert >> 8) & 0xFF),
                  static_cast<int>((wert >> 16) & 0xFF));
}

QColor farbe(const QString& farbText, FarbQuelle quelle)
{
    if (!quelle)
        return farbe(farbText);
    const long wert = quelle(farbText);
    return QColor(static_cast<int>(wert & 0xFF), static_cast<int>((wert >> 8) & 0xFF),
                  static_cast<int>((wert >> 16) & 0xFF));
}

} // namespace Applikation::Elementdienste
