#include "elements/Elementdienste.h"

#include "platform/Zahlen.h"

namespace Applikation::Elementdienste {

Dienste standardDienste()
{
    Dienste d;
    d.FarbeAusText = [](const QString& text) -> long {
        if (!text.isEmpty() && text.front().isDigit()) {
            const double wert = Plattform::Val(text);
            if (wert >= 0.0 && wert <= 16777215.0)
                return static_cast<long>(Plattform::rundeGerade(wert));
        }
        return 16777215;
    };
    d.FormelTextAufbereiten = [](const QString& text) { return text; };
    d.ObjektNummerErmitteln = [](const QString&) { return 0; };
    d.AnzahlObjekte = [] { return 0; };
    d.GrößenNummer = [](int, const QString&) { return 0; };
    d.GrößenAbfrageN = [](int, int, const QString&) { return 0.0; };
    d.NameN = [](int, int) { return QString(); };
    d.EinheitN = [](int, int) { return QString(); };
    d.ObjektWertZuweisen = [](const Bezug&, double) {};
    d.AnzeigeAktualisierenImStillstand = [] {};
    d.AufnahmeStarten = [] {};
    d.WiedergabeStarten = [] {};
    d.TimerStartStop = [] {};
    d.ZeitAufAnfang = [] {};
    d.ZeitAufEnde = [] {};
    d.AblaufZurücksetzen = [] {};
    d.ZeitgeberLäuft = [] { return false; };
    d.ZeitgeberIntervallSetzen = [](int) {};
    d.ModellZeit = [] { return 0.0; };
    d.MaximaleZeit = [] { return 0.0; };
    d.WiedergabeWiederholen = [] { return false; };
    d.setWiedergabeWiederholen = [](bool) {};
    d.AktuelleVariante = [] { return QString(); };
    d.setAktuelleVariante = [](const QString&) {};
    d.AnzahlElementVarianten = [] { return 0; };
    d.ListeVarianten = [] { return QString(); };
    d.ElementeAnordnen = [] {};
    d.TasteAbfragen = [] { return QString(); };
    return d;
}

QColor farbe(const QString& farbText)
{
    const long wert = dienste.FarbeAusText ? dienste.FarbeAusText(farbText) : 16777215;
    return QColor(static_cast<int>(wert & 0xFF), static_cast<int>((wert >> 8) & 0xFF),
                  static_cast<int>((wert >> 16) & 0xFF));
}

} // namespace Applikation::Elementdienste
