#include "elements/Elementdienste.h"

#include "engine/mBerechnung.h"
#include "workbench/mAblaufsteuerung.h"
#include "workbench/mTastatur.h"

namespace Applikation::Elementdienste {

Dienste standardDienste()
{
    Dienste d;
    d.FarbeAusText = [](const QString& text) { return static_cast<long>(mBerechnung::FarbeAusText(text)); };
    d.FormelTextAufbereiten = &mBerechnung::FormelTextAufbereiten;
    d.ObjektNummerErmitteln = [](const QString&) { return 0; };
    d.AnzahlObjekte = [] { return 0; };
    d.GrößenNummer = [](int, const QString&) { return 0; };
    d.GrößenAbfrageN = [](int, int, const QString&) { return 0.0; };
    d.NameN = [](int, int) { return QString(); };
    d.EinheitN = [](int, int) { return QString(); };
    d.ObjektWertZuweisen = [](const Bezug&, double) {};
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
