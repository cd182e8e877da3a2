/*
 * Provides the neutral service set, keeps the standard set, and resolves bindings and colours
 * through the current `dienste`. neutraleDienste gives every callback a do-nothing or zero answer,
 * so elements can run with nothing behind them. standard() keeps the standard set as a
 * function-local static. standardSetzen replaces the standard set and the current `dienste` at
 * once, so any change made to `dienste` before that call is overwritten.
 */
#include "elements/Elementdienste.h"

#include "platform/Zahlen.h"

namespace Applikation::Elementdienste {

namespace {

Dienste neutraleDienste()
{
    Dienste d;
    // 16777215 is 255 + 256·255 + 65536·255, white in the encoding alsFarbe reads.
    d.FarbeAusText = [](const QString&) { return 16777215L; };
    d.FormelTextAufbereiten = [](const QString& text) { return text; };
    d.ObjektNummerErmitteln = [](const QString&) { return 0; };
    d.AnzahlObjekte = [] { return 0; };
    d.GrößenNummer = [](int, const QString&) { return 0; };
    d.GrößenAbfrageN = [](int, int, const QString&) { return 0.0; };
    d.NameN = [](int, int) { return QString(); };
    d.EinheitN = [](int, int) { return QString(); };
    d.FormelzeichenN = [](int, int) { return QString(); };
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
    d.ZeitSetzen = [](double) {};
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

Dienste& standard()
{
    static Dienste s = neutraleDienste();
    return s;
}

} // namespace

Dienste standardDienste()
{
    // Returns a copy, so changing it does not touch the stored standard.
    return standard();
}

void standardSetzen(const Dienste& neu)
{
    standard() = neu;
    dienste = neu;
}

bool bezugAuflösen(Bezug& bezug)
{
    const int nummer = dienste.ObjektNummerErmitteln(bezug.ObjektName);
    // A number that passtInInt16 rejects becomes 0 and fails the range check below.
    bezug.ObjektNummer = Plattform::passtInInt16(nummer) ? static_cast<short>(nummer) : short(0);
    // On failure the quantity number keeps its old value; for example, with 3 objects the number 4
    // returns false before GrößenNummer is touched.
    if (bezug.ObjektNummer < 1 || bezug.ObjektNummer > dienste.AnzahlObjekte())
        return false;
    bezug.GrößenNummer = static_cast<short>(dienste.GrößenNummer(bezug.ObjektNummer, bezug.GrößenName));
    return true;
}

namespace {

// RGB value (red + 256 green + 65536 blue) -> colour.
QColor alsFarbe(long wert)
{
    // Example: 255 gives pure red, 65280 pure green, 65536 blue at its lowest level.
    return QColor(static_cast<int>(wert & 0xFF), static_cast<int>((wert >> 8) & 0xFF),
                  static_cast<int>((wert >> 16) & 0xFF));
}

} // namespace

QColor farbe(const QString& farbText)
{
    // Without a FarbeAusText callback the colour is white.
    return alsFarbe(dienste.FarbeAusText ? dienste.FarbeAusText(farbText) : 16777215);
}

QColor farbe(const QString& farbText, FarbQuelle quelle)
{
    // A given source takes the place of the current services' FarbeAusText.
    return quelle ? alsFarbe(quelle(farbText)) : farbe(farbText);
}

} // namespace Applikation::Elementdienste
