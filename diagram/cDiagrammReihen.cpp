// The x-y diagram: data series, the selection frame's state and the title of the chosen series.
#include "diagram/cDiagramm.h"

#include "elements/Elementdienste.h"
#include "platform/Zahlen.h"
#include "scene/mObjektraum.h"

namespace Applikation {

namespace {

// Placeholder text for unset names, parts and colours; TitelSetzen also checks for it inside
// brackets when building a title.
const QString leer = QStringLiteral("<Leer>");

// Narrows an object or quantity number to short; any value outside the 16-bit range becomes 0,
// which objektGültig rejects, so such a number counts as no object.
short alsNummer(int n) { return Plattform::passtInInt16(n) ? static_cast<short>(n) : short(0); }

} // namespace

// Only numbers 1 to AnzahlObjekte() pass, so 0 (also what alsNummer gives on overflow) and
// negatives never reach mObjektraum::Objekt or the quantity lookups.
bool cDiagramm::objektGültig(int nummer) const
{
    // Light sources and cameras are numbered after the objects and count as no object.
    return nummer >= 1 && nummer <= Elementdienste::dienste.AnzahlObjekte();
}

// The selected series is kept as text in auswahl_.Datenreihe; text that does not parse as a number
// yields 0, which names no series because series are counted from 1.
int cDiagramm::GewählteDatenreihe() const
{
    bool zahl = false;
    const double d = Plattform::CDbl(auswahl_.Datenreihe, &zahl);
    return zahl ? Plattform::CInt(d) : 0;
}

// Turns the colour names into colour values; it has to run after every change of FarbePunkte or
// FarbeMarkierungen, or drawing keeps the old colours.
void cDiagramm::FarbenAuflösen(Datenreihe& r)
{
    r.punktFarbe = Elementdienste::farbe(r.FarbePunkte);
    r.markierungsFarbe = Elementdienste::farbe(r.FarbeMarkierungen);
}

// Counts outside 0..32767 are ignored and the count stays as it was; callers detect this by
// comparing AnzahlDatenreihen() before and after. Whichever series ends up last, new or kept after
// shrinking, gets Unterbrochen, Verbinden 1 and resolved colours.
void cDiagramm::DatenreihenAnzahlSetzen(int n)
{
    if (n < 0 || n > 32767)
        return;
    reihen_.resize(static_cast<std::size_t>(n));
    if (n >= 1) {
        Datenreihe& r = reihen_.back();
        r.Unterbrochen = true;
        r.Verbinden = 1;
        FarbenAuflösen(r);
    }
    // In mode 0 the point file's header is written again for the new count.
    if (modus_ == 0)
        PunktDateiKopfSchreiben();
}

// Returns the fields separated by ';' in the same order DatenreiheAusDateiErstellen takes them:
// Verbinden, PunktDicke, FarbePunkte, object X, object Y, quantity X, quantity Y, part X, part Y.
// An invalid n gives an empty string.
QString cDiagramm::DatenreiheAbfragen(int n) const
{
    if (!gültig(n))
        return QString();
    const Datenreihe& r = reihen_[n - 1];
    const DatenreihenDaten& d = r.Daten;
    const QChar s = QLatin1Char(';');
    return QString::number(r.Verbinden) + s + Plattform::CStr(r.PunktDicke) + s + r.FarbePunkte + s
        + d.ObjektNameX + s + d.ObjektNameY + s + d.GrößenNameX + s + d.GrößenNameY + s + d.TeilX + s
        + d.TeilY;
}

void cDiagramm::DatenreiheAusDateiErstellen(short verbinden, double punktDicke, const QString& farbe,
                                            const QString& objektX, const QString& objektY,
                                            const QString& größeX, const QString& größeY,
                                            const QString& teilX, const QString& teilY)
{
    const int vorher = AnzahlDatenreihen();
    DatenreihenAnzahlSetzen(vorher + 1);
    // At the limit of 32767 series nothing is added and the selection stays untouched.
    if (AnzahlDatenreihen() == vorher)
        return;
    Datenreihe& r = reihen_.back();
    r.Verbinden = verbinden;
    r.PunktDicke = punktDicke;
    r.FarbePunkte = farbe;
    DatenreihenDaten& d = r.Daten;
    d.ObjektNameX = objektX;
    d.ObjektNameY = objektY;
    d.GrößenNameX = größeX;
    d.GrößenNameY = größeY;
    d.TeilX = teilX;
    d.TeilY = teilY;
    // Colours are resolved again because FarbePunkte was overwritten after DatenreihenAnzahlSetzen
    // resolved the defaults.
    FarbenAuflösen(reihen_.back());
    auswahl_.DatenreiheMinimum = 1;
    auswahl_.DatenreiheMaximum = AnzahlDatenreihen();
    // After loading, the first series is the selected one, shown in the range 1..count.
    auswahl_.Datenreihe = QStringLiteral("1");
    auswahlMelden();
}

// Resolves the stored object and quantity names of every series to numbers, then refreshes the
// selection and the title of the selected series.
void cDiagramm::DatenSetsVervollständigen()
{
    auto& dienste = Elementdienste::dienste;
    // A name that resolves to no valid object also drops the quantity: its name becomes the
    // placeholder and its number 0, so TitelSetzen shows the placeholder for that axis.
    auto auflösen = [&](QString& objektName, short& objektNummer, QString& größenName, short& größenNummer) {
        objektNummer = alsNummer(dienste.ObjektNummerErmitteln(objektName));
        if (!objektGültig(objektNummer)) {
            größenName = leer;
            größenNummer = 0;
        } else {
            größenNummer = alsNummer(dienste.GrößenNummer(objektNummer, größenName));
        }
    };
    for (Datenreihe& r : reihen_) {
        DatenreihenDaten& d = r.Daten;
        auflösen(d.ObjektNameX, d.ObjektNummerX, d.GrößenNameX, d.GrößenNummerX);
        auflösen(d.ObjektNameY, d.ObjektNummerY, d.GrößenNameY, d.GrößenNummerY);
    }
    AuswahlAnzeigen();
    TitelSetzen(GewählteDatenreihe());
}

// Appends a series whose seven text fields all hold the placeholder, with point thickness 1, and
// makes it the selected one.
void cDiagramm::DatenreiheHinzufügen()
{
    const int vorher = AnzahlDatenreihen();
    DatenreihenAnzahlSetzen(vorher + 1);
    if (AnzahlDatenreihen() == vorher)
        return;
    const int n = AnzahlDatenreihen();
    setVerbinden(n, 1);
    DatenreihenDaten& d = reihen_.back().Daten;
    reihen_.back().PunktDicke = 1.0;
    reihen_.back().FarbePunkte = d.ObjektNameX = d.ObjektNameY = d.GrößenNameX = d.GrößenNameY = d.TeilX = d.TeilY =
        leer;
    FarbenAuflösen(reihen_.back());
    auswahl_.DatenreiheMinimum = 1;
    auswahl_.DatenreiheMaximum = n;
    auswahl_.Datenreihe = QString::number(n);
    AuswahlAnzeigen();
}

// Deleting shifts the later series down by one, so a selection that pointed past the deleted one
// now names its successor.
void cDiagramm::DatenreiheLöschen(int n)
{
    if (!gültig(n))
        return;
    // The record and the drawing state of the series go together; the series after it move down.
    reihen_.erase(reihen_.begin() + (n - 1));
    const int anzahl = AnzahlDatenreihen();
    // With no series left the range becomes 0..0.
    auswahl_.DatenreiheMinimum = anzahl > 0 ? 1 : 0;
    auswahl_.DatenreiheMaximum = anzahl;
    // Example: three series with the third selected; deleting series 2 leaves two, 3 > 2, so the
    // selection becomes "2".
    if (GewählteDatenreihe() > anzahl)
        auswahl_.Datenreihe = QString::number(anzahl);
    AuswahlAnzeigen();
}

// Copies the selected series into the selection fields; with no valid series every field shows the
// placeholder.
void cDiagramm::AuswahlAnzeigen()
{
    const int k = GewählteDatenreihe();
    Diagrammauswahl& a = auswahl_;
    if (!gültig(k)) {
        a.ObjektListeX = a.ObjektListeY = a.ObjektX = a.ObjektY = leer;
        NachObjektwahl();
        a.GrößeX = a.TeilX = a.GrößeY = a.TeilY = leer;
        a.Farbe = leer;
    } else {
        const DatenreihenDaten& d = reihen_[k - 1].Daten;
        a.ObjektListeX = a.ObjektListeY = mObjektraum::ListeObjekte();
        a.ObjektX = d.ObjektNameX;
        a.ObjektY = d.ObjektNameY;
        // NachObjektwahl runs between objects and quantities: it writes the objects back and
        // rebuilds the quantity lists, and the stored quantity and part names are assigned
        // afterwards, so they replace any reset it made.
        NachObjektwahl();
        a.GrößeX = d.GrößenNameX;
        a.TeilX = d.TeilX;
        a.GrößeY = d.GrößenNameY;
        a.TeilY = d.TeilY;
        a.Farbe = reihen_[k - 1].FarbePunkte;
    }
    auswahlMelden();
}

// Takes the chosen objects into the selected series, resolves their numbers and builds per axis
// the quantity list (placeholder first, then the object's names) and the key list ("Skalar"
// first).
void cDiagramm::NachObjektwahl()
{
    const int k = GewählteDatenreihe();
    Diagrammauswahl& a = auswahl_;
    if (!gültig(k)) {
        a.ObjektX = a.ObjektY = a.GrößeX = a.TeilX = a.GrößeY = a.TeilY = a.Farbe = leer;
        auswahlMelden();
        return;
    }
    DatenreihenDaten& d = reihen_[k - 1].Daten;
    d.ObjektNameX = a.ObjektX;
    d.ObjektNameY = a.ObjektY;
    auto& dienste = Elementdienste::dienste;
    d.ObjektNummerX = alsNummer(dienste.ObjektNummerErmitteln(d.ObjektNameX));
    d.ObjektNummerY = alsNummer(dienste.ObjektNummerErmitteln(d.ObjektNameY));
    auto listen = [this](int objekt, QString& größen, QString& schlüssel) {
        cObjekt* o = objektGültig(objekt) ? mObjektraum::Objekt(objekt) : nullptr;
        if (!o)
            return false;
        größen = leer + QLatin1Char(';') + o->Berechnung.ListeNamen(-1, -1);
        schlüssel = QStringLiteral("Skalar;") + o->Berechnung.ListeSchlüssel(-1, -1);
        return true;
    };
    // Without a valid X object the X list and X part become the placeholder; for Y the chosen
    // quantity and part are reset instead.
    if (!listen(d.ObjektNummerX, a.GrößenListeX, a.SchlüsselListeX)) {
        a.GrößenListeX = leer;
        a.TeilX = leer;
    }
    if (!listen(d.ObjektNummerY, a.GrößenListeY, a.SchlüsselListeY)) {
        a.GrößeY = leer;
        a.TeilY = leer;
    }
    auswahlMelden();
}

// Copies quantity and part choices into the selected series; a quantity number is resolved again
// only for a valid object, otherwise the old number stays.
void cDiagramm::NachGrößenwahl()
{
    const int k = GewählteDatenreihe();
    if (!gültig(k))
        return;
    DatenreihenDaten& d = reihen_[k - 1].Daten;
    d.GrößenNameX = auswahl_.GrößeX;
    d.TeilX = auswahl_.TeilX;
    d.GrößenNameY = auswahl_.GrößeY;
    d.TeilY = auswahl_.TeilY;
    auto& dienste = Elementdienste::dienste;
    if (objektGültig(d.ObjektNummerX))
        d.GrößenNummerX = alsNummer(dienste.GrößenNummer(d.ObjektNummerX, d.GrößenNameX));
    if (objektGültig(d.ObjektNummerY))
        d.GrößenNummerY = alsNummer(dienste.GrößenNummer(d.ObjektNummerY, d.GrößenNameY));
}

void cDiagramm::NachFarbwahl()
{
    const int k = GewählteDatenreihe();
    if (!gültig(k))
        return;
    reihen_[k - 1].FarbePunkte = auswahl_.Farbe;
    FarbenAuflösen(reihen_[k - 1]);
}

// For an invalid k both axis labels show the placeholder, units are cleared and the title reports
// the series as missing. Otherwise each axis gets symbol and unit from the object and quantity
// numbers.
void cDiagramm::TitelSetzen(int k)
{
    if (!gültig(k)) {
        bezeichnungX_ = bezeichnungY_ = leer;
        einheitX_.clear();
        einheitY_.clear();
        titel_ = QStringLiteral("Reihe ") + QString::number(k) + QStringLiteral(": <Nicht vorhanden>");
    } else {
        const DatenreihenDaten& d = reihen_[k - 1].Daten;
        auto& dienste = Elementdienste::dienste;
        auto achse = [&](short objekt, short größe, QString& bezeichnung, QString& einheit) {
            if (objektGültig(objekt)) {
                bezeichnung = dienste.FormelzeichenN(objekt, größe);
                einheit = dienste.EinheitN(objekt, größe);
            } else {
                bezeichnung = leer;
                einheit.clear();
            }
        };
        achse(d.ObjektNummerX, d.GrößenNummerX, bezeichnungX_, einheitX_);
        achse(d.ObjektNummerY, d.GrößenNummerY, bezeichnungY_, einheitY_);
        // A part shows in brackets unless it is the placeholder, empty or "Wert". Example: Y "v"
        // with part "Wert" and X "t" with part "x" give "v gegen t (x)".
        auto teil = [](const QString& t) {
            const QString p = QStringLiteral(" (") + t + QLatin1Char(')');
            return (p == QStringLiteral(" (<Leer>)") || p == QStringLiteral(" ()") || p == QStringLiteral(" (Wert)"))
                ? QString()
                : p;
        };
        titel_ = d.GrößenNameY + teil(d.TeilY) + QStringLiteral(" gegen ") + d.GrößenNameX + teil(d.TeilX);
        // The colour prefix comes from the selection's colour, and only with more than one series.
        if (auswahl_.Farbe != leer && !auswahl_.Farbe.isEmpty() && AnzahlDatenreihen() > 1)
            titel_ = auswahl_.Farbe + QStringLiteral(": ") + titel_;
    }
    BeiBedarfWiederherstellen();
}

void cDiagramm::VerbindenUmschalten()
{
    const int k = GewählteDatenreihe();
    if (!gültig(k))
        return;
    short& v = reihen_[k - 1].Verbinden;
    // Any value other than 0, not just 1, turns into 0.
    v = v == 0 ? 1 : 0;
    BeiBedarfWiederherstellen();
}

} // namespace Applikation
