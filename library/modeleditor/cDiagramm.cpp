// The library's diagram: settings, property bag, series and members by name.
#include "library/modeleditor/cDiagramm.h"

#include "diagram/mGrafikraum.h"
#include "elements/Elementdienste.h"
#include "library/engine/mBerechnung.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Zeichenflaeche.h"

#include <cmath>

namespace Quindel {

using Applikation::Eigenschaft;
using Applikation::Methode;
using Applikation::wertAus;

// Entries are separated by ";", as in the colour list below.
const QString cDiagramm::Befehlsliste =
    QStringLiteral("<x>;>x<;<y>;>y<;Einpassen;Proportional;Ursprung;Verbinden;Drucken");
const QString cDiagramm::Farbliste =
    QStringLiteral("<Leer>;Schwarz;Grau;Braun;Rot;Orange;Gelb;Grün;Türkis;Blau;Violett;Weiß");

namespace {

// Read anew on each call, so it follows whatever library folder the engine reports at that moment.
QString standardPfad() { return mBerechnung::Bibliotheksordner() + QStringLiteral("/Standard"); }

// False for zero, negatives, infinities and NaN, since every comparison with NaN fails.
bool positivEndlich(double v) { return v > 0.0 && std::isfinite(v); }

// The bag keys in their order, with their defaults.
struct Schlüssel {
    const char* name;
    // In WriteProperties this slot carries the current value, which is checked against the default
    // at the same index of the separate defaults array.
    QVariant vorgabe;
};

} // namespace

cDiagramm::cDiagramm()
    : Diagrammrahmen(Verbindungsprodukt::SechzehnBit, Hervorhebungsweg::AlsPunktDerReiheEins, &mBerechnung::FarbeAusText)
{
    // Defaults come first, and one series (index 0) exists before any call to
    // DatenreihenErweitern.
    Standardwerte();
    reihen_.resize(1);
}

cDiagramm::~cDiagramm()
{
    // The drawing routines must not keep a surface that goes with this diagram.
    if (Applikation::mGrafikraum::AktuelleZeichenfläche == diagrammfläche_
        || Applikation::mGrafikraum::AktuelleZeichenfläche == aktuelleFläche_)
        Applikation::mGrafikraum::AktuelleZeichenfläche = nullptr;
    // Removes the point file that InitProperties and ReadProperties create with
    // Punktdatei::anlegen.
    Applikation::Punktdatei::löschen(punktDatei_);
}

// These defaults must agree with the fallbacks in ReadProperties and with vorgaben in
// WriteProperties. A value equal to its default is not written, so reading has to supply the same
// value for the missing key.
void cDiagramm::Standardwerte()
{
    konfigDatei_ = QStringLiteral("Datenreihen.ddr");
    benutzerleiste_ = 1;
    auswahlLeiste_ = 1;
    randLinks_ = randRechts_ = 0.4;
    randOben_ = randUnten_ = 0.3;
    ursprungX_ = ursprungY_ = 0.0;
    achsenPositionX_ = achsenPositionY_ = 0.5;
    maßstabX_ = maßstabY_ = 1.0;
    skalenteilX_ = skalenteilY_ = 1.0;
    markierungslänge_ = 0.1;
    titel_ = QStringLiteral("Diagramm");
    bezeichnungX_ = QStringLiteral("x");
    bezeichnungY_ = QStringLiteral("y");
    einheitX_ = einheitY_ = QStringLiteral("m");
    schriftgröße_ = 7;
    schriftart_ = QStringLiteral("Arial");
    farbeHintergrund_ = QStringLiteral("Weiß");
    farbeRahmen_ = QStringLiteral("cc-rahmen1");
    farbeAchsenkreuz_ = QStringLiteral("Schwarz");
    farbeGitternetz_ = QStringLiteral("MittelGrau");
    automatisch_ = true;
    verschiebbar_ = true;
    modus_ = 0;
    pfad_ = standardPfad();
}

// ---- Host hooks ------------------------------------------------------------------------------

void cDiagramm::InitProperties()
{
    // Values first, then background and layout, then the point file, and Erstellen last, the same
    // order as at the end of ReadProperties.
    Standardwerte();
    HintergrundSetzen();
    Anordnen();
    Applikation::Punktdatei::anlegen(punktDatei_);
    Erstellen();
}

void cDiagramm::ReadProperties(const Plattform::Eigenschaftsbeutel& b)
{
    // A non-finite number falls back to the default. A text that QVariant cannot convert gives
    // 0.0, not the default.
    auto zahl = [&b](const char* k, double v) {
        const double w = b.lesen(QString::fromUtf8(k), v).toDouble();
        return std::isfinite(w) ? w : v;
    };
    auto text = [&b](const char* k, const QString& v) { return b.lesen(QString::fromUtf8(k), v).toString(); };
    // The range is checked before the cast to short. For example, 40000 keeps the default and 6.6
    // rounds to 7.
    auto ganz = [&](const char* k, short v) {
        const double w = zahl(k, v);
        return w >= -32768.0 && w <= 32767.0 ? static_cast<short>(std::lround(w)) : v;
    };
    // Each key that is absent from the bag gets the same value that Standardwerte sets.
    konfigDatei_ = text("KonfigDatei", QStringLiteral("Datenreihen.ddr"));
    benutzerleiste_ = ganz("Benutzerleiste", 1);
    auswahlLeiste_ = ganz("Auswahlleiste", 1);
    randLinks_ = zahl("RandLinks", 0.4);
    randRechts_ = zahl("RandRechts", 0.4);
    randOben_ = zahl("RandOben", 0.3);
    randUnten_ = zahl("RandUnten", 0.3);
    ursprungX_ = zahl("UrsprungX", 0.0);
    ursprungY_ = zahl("UrsprungY", 0.0);
    achsenPositionX_ = zahl("AchsenPositionX", 0.5);
    achsenPositionY_ = zahl("AchsenPositionY", 0.5);
    // A scale or tick step that is no positive number would keep the frame's tick loop from
    // ending: such a value keeps its default.
    auto skala = [&](const char* k) {
        const double w = zahl(k, 1.0);
        return positivEndlich(w) ? w : 1.0;
    };
    maßstabX_ = skala("MaßstabX");
    maßstabY_ = skala("MaßstabY");
    skalenteilX_ = skala("SkalenteilX");
    skalenteilY_ = skala("SkalenteilY");
    markierungslänge_ = zahl("Markierungslänge", 0.1);
    titel_ = text("Titel", QStringLiteral("Diagramm"));
    bezeichnungX_ = text("BezeichnungX", QStringLiteral("x"));
    bezeichnungY_ = text("BezeichnungY", QStringLiteral("y"));
    einheitX_ = text("EinheitX", QStringLiteral("m"));
    einheitY_ = text("EinheitY", QStringLiteral("m"));
    schriftgröße_ = ganz("SchriftGröße", 7);
    schriftart_ = text("SchriftArt", QStringLiteral("Arial"));
    farbeHintergrund_ = text("FarbeHintergrund", QStringLiteral("Weiß"));
    farbeRahmen_ = text("FarbeRahmen", QStringLiteral("cc-rahmen1"));
    farbeAchsenkreuz_ = text("FarbeAchsenkreuz", QStringLiteral("Schwarz"));
    farbeGitternetz_ = text("FarbeGitternetz", QStringLiteral("MittelGrau"));
    automatisch_ = b.lesen(QStringLiteral("AutomatischWiederherstellen"), true).toBool();
    verschiebbar_ = b.lesen(QStringLiteral("Verschiebbar"), true).toBool();
    // The same range guard, applied for int; a value outside the int range becomes 0.
    const double m = zahl("Modus", 0.0);
    modus_ = m >= -2147483648.0 && m <= 2147483647.0 ? static_cast<int>(std::lround(m)) : 0;
    pfad_ = text("Pfad", standardPfad());
    // These are the same follow-up steps as in InitProperties, run on the values just read.
    HintergrundSetzen();
    Anordnen();
    Applikation::Punktdatei::anlegen(punktDatei_);
    Erstellen();
}

void cDiagramm::WriteProperties(Plattform::Eigenschaftsbeutel& b) const
{
    // Pairs each bag key with its current value. Entry i here and entry i of vorgaben below belong
    // to the same key.
    const Schlüssel liste[] = {
        {"KonfigDatei", konfigDatei_}, {"Benutzerleiste", int(benutzerleiste_)},
        {"Auswahlleiste", int(auswahlLeiste_)}, {"RandLinks", randLinks_}, {"RandRechts", randRechts_},
        {"RandOben", randOben_}, {"RandUnten", randUnten_}, {"UrsprungX", ursprungX_},
        {"UrsprungY", ursprungY_}, {"AchsenPositionX", achsenPositionX_},
        {"AchsenPositionY", achsenPositionY_}, {"MaßstabX", maßstabX_}, {"MaßstabY", maßstabY_},
        {"SkalenteilX", skalenteilX_}, {"SkalenteilY", skalenteilY_},
        {"Markierungslänge", markierungslänge_}, {"Titel", titel_}, {"BezeichnungX", bezeichnungX_},
        {"BezeichnungY", bezeichnungY_}, {"EinheitX", einheitX_}, {"EinheitY", einheitY_},
        {"SchriftGröße", int(schriftgröße_)}, {"SchriftArt", schriftart_},
        {"FarbeHintergrund", farbeHintergrund_}, {"FarbeRahmen", farbeRahmen_},
        {"FarbeAchsenkreuz", farbeAchsenkreuz_}, {"FarbeGitternetz", farbeGitternetz_},
        {"AutomatischWiederherstellen", automatisch_}, {"Verschiebbar", verschiebbar_},
        {"Modus", modus_}, {"Pfad", pfad_}};
    const QVariant vorgaben[] = {
        QStringLiteral("Datenreihen.ddr"), 1, 1, 0.4, 0.4, 0.3, 0.3, 0.0, 0.0, 0.5, 0.5, 1.0, 1.0,
        1.0, 1.0, 0.1, QStringLiteral("Diagramm"), QStringLiteral("x"), QStringLiteral("y"),
        QStringLiteral("m"), QStringLiteral("m"), 7, QStringLiteral("Arial"), QStringLiteral("Weiß"),
        QStringLiteral("cc-rahmen1"), QStringLiteral("Schwarz"), QStringLiteral("MittelGrau"), true,
        true, 0, standardPfad()};
    // Fixes the key count at 31; vorgaben has to list as many defaults, in the same order.
    static_assert(std::size(liste) == 31);
    for (std::size_t i = 0; i < std::size(liste); ++i) {
        // A value equal to its default leaves no entry.
        if (liste[i].vorgabe != vorgaben[i])
            b.schreiben(QString::fromUtf8(liste[i].name), liste[i].vorgabe, vorgaben[i]);
    }
}

// ---- Coordinates -----------------------------------------------------------------------------

namespace {
// A missing surface counts as size 0, so FlächenBreite then becomes minus the two margins, for
// example -0.8 with the defaults.
double breiteVon(const Plattform::Zeichenfläche* f)
{
    return f ? f->skalenBreite() : 0.0;
}
double höheVon(const Plattform::Zeichenfläche* f)
{
    return f ? f->skalenHöhe() : 0.0;
}
} // namespace

void cDiagramm::setDiagrammfläche(Plattform::Zeichenfläche* fläche)
{
    // This is decided before the swap. If the current surface was the diagram surface, drawing
    // follows the new one. A different current surface stays, unless none was set.
    const bool aktuell = aktuelleFläche_ == diagrammfläche_;
    diagrammfläche_ = fläche;
    // Switches the surface to its centimetre scale, in which the margins and positions of this
    // class are given.
    if (fläche)
        fläche->setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
    if (aktuell || !aktuelleFläche_)
        aktuelleFläche_ = fläche;
}

double cDiagramm::FlächenBreite() const { return breiteVon(aktuelleFläche_) - randLinks_ - randRechts_; }
double cDiagramm::FlächenHöhe() const { return höheVon(aktuelleFläche_) - randOben_ - randUnten_; }
double cDiagramm::FlächeRechts() const { return breiteVon(aktuelleFläche_) - randRechts_; }
double cDiagramm::FlächeUnten() const { return höheVon(aktuelleFläche_) - randUnten_; }

double cDiagramm::XAufFläche(double x) const
{
    // Example with the defaults (margin 0.4, axis position 0.5, origin 0, scale 1): x = 2 maps to
    // 0.4 + 0.5 + 2 = 2.9.
    return randLinks_ + achsenPositionX_ + (x - ursprungX_) * maßstabX_;
}

double cDiagramm::YAufFläche(double y) const
{
    // y runs upward. FlächenHöhe + randOben is the lower edge of the drawing area, and the axis
    // offset and the scaled value are subtracted from it. With a surface height of 10 and default
    // margins, y = 0 maps to 9.4 + 0.3 − 0.5 = 9.2.
    return FlächenHöhe() + randOben_ - achsenPositionY_ - (y - ursprungY_) * maßstabY_;
}

double cDiagramm::XAusFläche(double sx) const
{
    // The inverse of XAufFläche: 2.9 gives (2.9 − 0.5 − 0.4) / 1 + 0 = 2. ReadProperties,
    // Konfiguration and SkalenteilSetzen accept only positive finite scales.
    return (sx - achsenPositionX_ - randLinks_) / maßstabX_ + ursprungX_;
}

double cDiagramm::YAusFläche(double sy) const
{
    // The inverse of YAufFläche: with height 10, 9.2 gives (9.4 − 9.2 − 0.5 + 0.3) / 1 + 0 = 0.
    return (FlächenHöhe() - sy - achsenPositionY_ + randOben_) / maßstabY_ + ursprungY_;
}

// ---- Properties with effects -----------------------------------------------------------------

void cDiagramm::ZahlSetzen(double& feld, double v, const char* name)
{
    // A value that is no finite number could not be drawn, nor written to the configuration
    // file so that it reads back: it is not stored.
    if (std::isfinite(v))
        feld = v;
    // Runs even when the value was refused, so the host is notified either way.
    BeiBedarfWiederherstellen();
    EigenschaftGeändert(QString::fromUtf8(name));
}

void cDiagramm::FarbtextSetzen(QString& feld, const QString& v, const char* name)
{
    if (FarbtextSchreibbar(v))
        feld = v;
    BeiBedarfWiederherstellen();
    EigenschaftGeändert(QString::fromUtf8(name));
}

bool cDiagramm::FarbtextSchreibbar(const QString& v)
{
    // The configuration file cuts its lines at line breaks and its fields at ";".
    return !v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char('\n')) && !v.contains(QLatin1Char('\r'));
}

void cDiagramm::MaßstabSetzen(Applikation::Diagrammachse achse, double v, const char* name)
{
    // Goes through the tick-step setter, so a scale gets the same positive-finite check, redraw
    // and notification.
    SkalenteilSetzen(achse.maßstab, v, name);
}

void cDiagramm::SkalenteilSetzen(double& feld, double v, const char* name)
{
    // Values such as 0, -1 or NaN leave the field as it was.
    if (positivEndlich(v))
        feld = v;
    BeiBedarfWiederherstellen();
    EigenschaftGeändert(QString::fromUtf8(name));
}

void cDiagramm::setKonfigDatei(const QString& v)
{
    // The name is not checked with FarbtextSchreibbar, and the file is opened at once.
    konfigDatei_ = v;
    KonfigurationÖffnen();
    EigenschaftGeändert(QStringLiteral("KonfigDatei"));
}

void cDiagramm::setPfad(const QString& v)
{
    pfad_ = v;
    // Path and mode changes rebuild through Erstellen instead of BeiBedarfWiederherstellen.
    Erstellen();
    EigenschaftGeändert(QStringLiteral("Pfad"));
}

void cDiagramm::setModus(int v)
{
    modus_ = v;
    Erstellen();
    EigenschaftGeändert(QStringLiteral("Modus"));
}

void cDiagramm::setBenutzerleiste(short v)
{
    benutzerleiste_ = v;
    // A bar change alters the layout, so Anordnen runs before the redraw.
    Anordnen();
    BeiBedarfWiederherstellen();
    EigenschaftGeändert(QStringLiteral("Benutzerleiste"));
}

void cDiagramm::setAuswahlLeiste(short v)
{
    auswahlLeiste_ = v;
    Anordnen();
    BeiBedarfWiederherstellen();
    EigenschaftGeändert(QStringLiteral("Auswahlleiste"));
}

void cDiagramm::setFarbeHintergrund(const QString& v)
{
    if (FarbtextSchreibbar(v))
        farbeHintergrund_ = v;
    // Runs whether or not the text was accepted.
    HintergrundSetzen();
    BeiBedarfWiederherstellen();
    EigenschaftGeändert(QStringLiteral("FarbeHintergrund"));
}

void cDiagramm::setHöhe(double h)
{
    // The negated test also turns away NaN. Such calls return without notifying.
    if (!(h > 0.0))
        return;
    // Measured on the diagram surface, not the current one. Example: a total of 12 and h = 8 give
    // top and bottom margins of 2. An h of 20 is cut to 12 and leaves margins of 0. With no
    // surface the total is 0, so both margins become 0.
    const double gesamt = höheVon(diagrammfläche_);
    // h is compared after rounding to float.
    if (static_cast<float>(h) > gesamt)
        h = gesamt;
    randOben_ = (gesamt - h) / 2.0;
    randUnten_ = randOben_;
    BeiBedarfWiederherstellen();
    EigenschaftGeändert(QStringLiteral("Höhe"));
}

void cDiagramm::setBreite(double w)
{
    if (!(w > 0.0))
        return;
    // Works like setHöhe across the width: a total of 15 and w = 10 give left and right margins of
    // 2.5.
    const double gesamt = breiteVon(diagrammfläche_);
    if (static_cast<float>(w) > gesamt)
        w = gesamt;
    randLinks_ = (gesamt - w) / 2.0;
    randRechts_ = randLinks_;
    BeiBedarfWiederherstellen();
    EigenschaftGeändert(QStringLiteral("Breite"));
}

void cDiagramm::Konfiguration(const QString& titel, const QString& bezX, const QString& einhX,
                              const QString& bezY, const QString& einhY, double achseX, double achseY,
                              double ursprungX, double ursprungY, double skalX, double skalY,
                              double maßX, double maßY, double randL, double randR, double randO,
                              double randU, const QString& pfad)
{
    // Texts and the path are taken as given. The numbers go through the same finite and
    // positive-finite checks as the single setters, and each refused value keeps its old field.
    titel_ = titel;
    bezeichnungX_ = bezX;
    einheitX_ = einhX;
    bezeichnungY_ = bezY;
    einheitY_ = einhY;
    auto endlich = [](double& feld, double v) {
        if (std::isfinite(v))
            feld = v;
    };
    endlich(achsenPositionX_, achseX);
    endlich(achsenPositionY_, achseY);
    endlich(ursprungX_, ursprungX);
    endlich(ursprungY_, ursprungY);
    if (positivEndlich(skalX))
        skalenteilX_ = skalX;
    if (positivEndlich(skalY))
        skalenteilY_ = skalY;
    if (positivEndlich(maßX))
        maßstabX_ = maßX;
    if (positivEndlich(maßY))
        maßstabY_ = maßY;
    endlich(randLinks_, randL);
    endlich(randRechts_, randR);
    endlich(randOben_, randO);
    endlich(randUnten_, randU);
    pfad_ = pfad;
    // There is no EigenschaftGeändert here; only layout and redraw follow.
    Anordnen();
    BeiBedarfWiederherstellen();
}

// ---- Series ----------------------------------------------------------------------------------

void cDiagramm::DatenreihenErweitern(int n)
{
    // The count only grows: an n at or below the current count, or above 32767, is ignored.
    if (n <= anzahlDatenreihen_ || n > 32767)
        return;
    anzahlDatenreihen_ = n;
    // The arrays span exactly 0 .. n afterwards; elements that exist keep their contents.
    const std::size_t vorher = reihen_.size();
    // Example: a count of 2 (three entries) and n = 5 give six entries. Entries 3 to 5 get their
    // colours resolved, and entry 5 is marked as the last series.
    reihen_.resize(static_cast<std::size_t>(n) + 1);
    for (std::size_t i = vorher; i < reihen_.size(); ++i)
        FarbenAuflösen(reihen_[i]);
    // Only the new last series gets these flags; earlier series keep theirs.
    reihen_[n].Unterbrochen = true;
    reihen_[n].Verbinden = 1;
    if (modus_ == 0) {
        // While a configuration file is read the header is written once, after its last line.
        if (konfigurationLesen_)
            kopfAusstehend_ = true;
        else
            PunktDateiKopfSchreiben();
    }
}

void cDiagramm::FarbenAuflösen(Datenreihenfelder& r) const
{
    // Stores the colours resolved from the two colour texts, so every change to a colour text must
    // be followed by this call.
    r.punktFarbe = Applikation::Elementdienste::farbe(r.FarbePunkte, &mBerechnung::FarbeAusText);
    r.markierungsFarbe = Applikation::Elementdienste::farbe(r.FarbeMarkierungen, &mBerechnung::FarbeAusText);
}

const Datenreihenfelder* cDiagramm::Reihe(int n) const
{
    // Bounds-checked: index 0 up to the last entry gives a pointer, and any other index gives
    // nullptr.
    return n >= 0 && n < static_cast<int>(reihen_.size()) ? &reihen_[n] : nullptr;
}

long cDiagramm::AnzahlPunkteEinzeln(int n) const
{
    // Gives 0 for a series that does not exist.
    return DatenreiheVorhanden(n) ? reihen_[n].AnzahlPunkteEinzeln : 0;
}

void cDiagramm::setPunktDicke(int n, double v)
{
    // Setting a property of series n first extends the series up to n. The DatenreiheVorhanden
    // check then decides whether anything is set.
    DatenreihenErweitern(n);
    if (!DatenreiheVorhanden(n) || !std::isfinite(v))
        return;
    reihen_[n].PunktDicke = v;
    BeiBedarfWiederherstellen();
}

void cDiagramm::setVerbinden(int n, short v)
{
    DatenreihenErweitern(n);
    if (!DatenreiheVorhanden(n))
        return;
    reihen_[n].Verbinden = v;
    BeiBedarfWiederherstellen();
}

void cDiagramm::setFarbePunkte(int n, const QString& v)
{
    DatenreihenErweitern(n);
    // A colour text that cannot be written leaves the series unchanged, but the extension above
    // has already taken place.
    if (!DatenreiheVorhanden(n) || !FarbtextSchreibbar(v))
        return;
    reihen_[n].FarbePunkte = v;
    FarbenAuflösen(reihen_[n]);
    BeiBedarfWiederherstellen();
    EigenschaftGeändert(QStringLiteral("FarbePunkte"));
}

void cDiagramm::setFarbeMarkierungen(int n, const QString& v)
{
    DatenreihenErweitern(n);
    if (!DatenreiheVorhanden(n))
        return;
    reihen_[n].FarbeMarkierungen = v;
    FarbenAuflösen(reihen_[n]);
    BeiBedarfWiederherstellen();
}

// ---- Members by name -------------------------------------------------------------------------

namespace {

// Unchecked downcast: the element handed to these table entries must be a cDiagramm.
cDiagramm& d(Applikation::Element& e) { return static_cast<cDiagramm&>(e); }
// A missing argument becomes an invalid QVariant instead of an out-of-range access, and wertAus
// then converts it like any other value.
QVariant arg(const QVariantList& a, int i) { return i < a.size() ? a[i] : QVariant(); }
template <typename T>
T argAls(const QVariantList& a, int i)
{
    return wertAus<T>(arg(a, i));
}

// A property of the diagram whose getter or setter the frame may hold.
template <typename B, typename T, typename C, typename S>
Eigenschaft feld(const char16_t* name, T (B::*lesen)() const, void (C::*schreiben)(S))
{
    // B and C may be base classes of cDiagramm; the accessor is always built for cDiagramm, with
    // value type T and setter parameter S.
    return Applikation::zugriffEigenschaft<cDiagramm, T, S>(QString::fromUtf16(name), lesen, schreiben);
}

// A per-series property: read with one argument, set with two (series, value). S is the
// setter's parameter, the value itself or a reference to it.
template <typename B, typename T, typename S>
Methode reihe(const char16_t* name, T (B::*lesen)(int) const, void (cDiagramm::*schreiben)(int, S))
{
    return {QString::fromUtf16(name), [lesen, schreiben](Applikation::Element& e, const QVariantList& a) {
                // One argument reads and two or more set. ("PunktDicke", 3) returns the dot size
                // of series 3, while ("PunktDicke", 3, 2.5) sets it; further arguments are
                // ignored.
                const int n = argAls<int>(a, 0);
                if (a.size() >= 2) {
                    (d(e).*schreiben)(n, wertAus<T>(a[1]));
                    return QVariant();
                }
                return QVariant::fromValue((d(e).*lesen)(n));
            }};
}

// A member that only reads: its value, taken by QVariant as it is.
template <typename F>
Methode lesen(const char16_t* name, F f)
{
    return {QString::fromUtf16(name), [f](Applikation::Element& e, const QVariantList& a) {
                return QVariant::fromValue(f(d(e), a));
            }};
}

template <typename F>
Methode tun(const char16_t* name, F f)
{
    // The result of the call is always the empty QVariant.
    return {QString::fromUtf16(name), [f](Applikation::Element& e, const QVariantList& a) {
                f(d(e), a);
                return QVariant();
            }};
}

} // namespace

std::span<const Eigenschaft> cDiagramm::eigeneEigenschaften() const
{
    // Built once on the first call and shared by every diagram. The entries hold member pointers,
    // not per-object state.
    static const Eigenschaft tabelle[] = {
        feld(u"KonfigDatei", &cDiagramm::KonfigDatei, &cDiagramm::setKonfigDatei),
        feld(u"Pfad", &cDiagramm::Pfad, &cDiagramm::setPfad),
        feld(u"Modus", &cDiagramm::Modus, &cDiagramm::setModus),
        feld(u"RandLinks", &cDiagramm::RandLinks, &cDiagramm::setRandLinks),
        feld(u"RandOben", &cDiagramm::RandOben, &cDiagramm::setRandOben),
        feld(u"RandRechts", &cDiagramm::RandRechts, &cDiagramm::setRandRechts),
        feld(u"RandUnten", &cDiagramm::RandUnten, &cDiagramm::setRandUnten),
        feld(u"Höhe", &cDiagramm::Höhe, &cDiagramm::setHöhe),
        feld(u"Breite", &cDiagramm::Breite, &cDiagramm::setBreite),
        feld(u"UrsprungX", &cDiagramm::UrsprungX, &cDiagramm::setUrsprungX),
        feld(u"UrsprungY", &cDiagramm::UrsprungY, &cDiagramm::setUrsprungY),
        feld(u"AchsenPositionX", &cDiagramm::AchsenPositionX, &cDiagramm::setAchsenPositionX),
        feld(u"AchsenPositionY", &cDiagramm::AchsenPositionY, &cDiagramm::setAchsenPositionY),
        feld(u"MaßstabX", &cDiagramm::MaßstabX, &cDiagramm::setMaßstabX),
        feld(u"MaßstabY", &cDiagramm::MaßstabY, &cDiagramm::setMaßstabY),
        feld(u"Benutzerleiste", &cDiagramm::Benutzerleiste, &cDiagramm::setBenutzerleiste),
        feld(u"AuswahlLeiste", &cDiagramm::AuswahlLeiste, &cDiagramm::setAuswahlLeiste),
        feld(u"SkalenteilX", &cDiagramm::SkalenteilX, &cDiagramm::setSkalenteilX),
        feld(u"SkalenteilY", &cDiagramm::SkalenteilY, &cDiagramm::setSkalenteilY),
        feld(u"MarkierungsLänge", &cDiagramm::MarkierungsLänge, &cDiagramm::setMarkierungsLänge),
        feld(u"Titel", &cDiagramm::Titel, &cDiagramm::setTitel),
        feld(u"BezeichnungX", &cDiagramm::BezeichnungX, &cDiagramm::setBezeichnungX),
        feld(u"BezeichnungY", &cDiagramm::BezeichnungY, &cDiagramm::setBezeichnungY),
        feld(u"EinheitX", &cDiagramm::EinheitX, &cDiagramm::setEinheitX),
        feld(u"EinheitY", &cDiagramm::EinheitY, &cDiagramm::setEinheitY),
        feld(u"Schriftgröße", &cDiagramm::Schriftgröße, &cDiagramm::setSchriftgröße),
        feld(u"Schriftart", &cDiagramm::Schriftart, &cDiagramm::setSchriftart),
        feld(u"FarbeHintergrund", &cDiagramm::FarbeHintergrund, &cDiagramm::setFarbeHintergrund),
        feld(u"FarbeRahmen", &cDiagramm::FarbeRahmen, &cDiagramm::setFarbeRahmen),
        feld(u"FarbeAchsenkreuz", &cDiagramm::FarbeAchsenkreuz, &cDiagramm::setFarbeAchsenkreuz),
        feld(u"FarbeGitternetz", &cDiagramm::FarbeGitternetz, &cDiagramm::setFarbeGitternetz),
        feld(u"AutomatischWiederherstellen", &cDiagramm::AutomatischWiederherstellen,
             &cDiagramm::setAutomatischWiederherstellen),
        feld(u"Verschiebbar", &cDiagramm::Verschiebbar, &cDiagramm::setVerschiebbar),
    };
    return tabelle;
}

std::span<const Methode> cDiagramm::eigeneMethoden() const
{
    // Built once and shared, like the property table.
    static const Methode tabelle[] = {
        tun(u"Konfiguration",
            [](cDiagramm& e, const QVariantList& a) {
                auto t = [&a](int i) { return argAls<QString>(a, i); };
                auto z = [&a](int i) { return argAls<double>(a, i); };
                // The argument order follows the parameters of Konfiguration: indices 0–4 and 17
                // are texts, 5–16 are numbers. Missing arguments arrive as converted invalid
                // QVariants.
                e.Konfiguration(t(0), t(1), t(2), t(3), t(4), z(5), z(6), z(7), z(8), z(9), z(10), z(11),
                                z(12), z(13), z(14), z(15), z(16), t(17));
            }),
        reihe(u"PunktDicke", &cDiagramm::PunktDicke, &cDiagramm::setPunktDicke),
        reihe(u"Verbinden", &cDiagramm::Verbinden, &cDiagramm::setVerbinden),
        reihe(u"FarbePunkte", &cDiagramm::FarbePunkte, &cDiagramm::setFarbePunkte),
        reihe(u"FarbeMarkierungen", &cDiagramm::FarbeMarkierungen, &cDiagramm::setFarbeMarkierungen),
        lesen(u"AnzahlPunkteGesamt", [](cDiagramm& e, const QVariantList&) { return qlonglong(e.AnzahlPunkteGesamt()); }),
        lesen(u"AnzahlPunkteEinzeln",
              [](cDiagramm& e, const QVariantList& a) { return qlonglong(e.AnzahlPunkteEinzeln(argAls<int>(a, 0))); }),
        lesen(u"Druckvorgang", [](cDiagramm& e, const QVariantList&) { return e.Druckvorgang(); }),
        lesen(u"LetzterPunktX", [](cDiagramm& e, const QVariantList&) { return e.LetzterPunktX(); }),
        lesen(u"LetzterPunktY", [](cDiagramm& e, const QVariantList&) { return e.LetzterPunktY(); }),
        Methode{QStringLiteral("GrößenDefinieren"),
                [](Applikation::Element& e, const QVariantList& a) {
                    // Written out in full because its argument is an element pointer; an empty
                    // argument list passes nullptr.
                    Applikation::Element* quelle = a.isEmpty() ? nullptr : a[0].value<Applikation::Element*>();
                    d(e).GrößenDefinieren(quelle);
                    return QVariant();
                }},
        tun(u"Konstruktion", [](cDiagramm& e, const QVariantList&) { e.Konstruktion(); }),
        tun(u"Erstellen", [](cDiagramm& e, const QVariantList&) { e.Erstellen(); }),
        tun(u"DruckenMitDialog", [](cDiagramm& e, const QVariantList&) { e.DruckenMitDialog(); }),
        tun(u"SklalenteileAnpassen", [](cDiagramm& e, const QVariantList&) { e.SklalenteileAnpassen(); }),
        tun(u"SkalenteileAnpassenX", [](cDiagramm& e, const QVariantList&) { e.SkalenteileAnpassenX(); }),
        tun(u"SkalenteileAnpassenY", [](cDiagramm& e, const QVariantList&) { e.SkalenteileAnpassenY(); }),
        tun(u"Einpassen", [](cDiagramm& e, const QVariantList& a) { e.Einpassen(argAls<int>(a, 0)); }),
        tun(u"GrenzenFestlegenX",
            [](cDiagramm& e, const QVariantList& a) { e.GrenzenFestlegenX(argAls<double>(a, 0), argAls<double>(a, 1)); }),
        tun(u"GrenzenFestlegenY",
            [](cDiagramm& e, const QVariantList& a) { e.GrenzenFestlegenY(argAls<double>(a, 0), argAls<double>(a, 1)); }),
        tun(u"GrenzenNullX", [](cDiagramm& e, const QVariantList& a) { e.GrenzenNullX(argAls<double>(a, 0)); }),
        tun(u"GrenzenNullY", [](cDiagramm& e, const QVariantList& a) { e.GrenzenNullY(argAls<double>(a, 0)); }),
        tun(u"UrsprungErzwingen", [](cDiagramm& e, const QVariantList&) { e.UrsprungErzwingen(); }),
        tun(u"ProportionalitätErzwingen", [](cDiagramm& e, const QVariantList&) { e.ProportionalitätErzwingen(); }),
        tun(u"GebundenGrößenFestlegen",
            [](cDiagramm& e, const QVariantList& a) {
                e.GebundenGrößenFestlegen(argAls<QString>(a, 0), argAls<QString>(a, 1), argAls<QString>(a, 2),
                                          argAls<QString>(a, 3));
            }),
        tun(u"Wiederherstellen", [](cDiagramm& e, const QVariantList&) { e.Wiederherstellen(); }),
        tun(u"GebundenEinzelwert",
            [](cDiagramm& e, const QVariantList& a) {
                e.GebundenEinzelwert(argAls<int>(a, 0), argAls<int>(a, 1), argAls<double>(a, 2),
                                     argAls<double>(a, 3), argAls<double>(a, 4));
            }),
        tun(u"GebundenEinlesen", [](cDiagramm& e, const QVariantList&) { e.GebundenEinlesen(); }),
        tun(u"Punkt",
            [](cDiagramm& e, const QVariantList& a) {
                // The fourth argument is optional and defaults to 1. It is read as a double and
                // truncated, so 2.9 becomes 2.
                const long extras = a.size() >= 4 ? static_cast<long>(argAls<double>(a, 3)) : 1;
                e.Punkt(argAls<int>(a, 0), argAls<double>(a, 1), argAls<double>(a, 2), extras);
            }),
        tun(u"HervorhebungSetzen",
            [](cDiagramm& e, const QVariantList& a) {
                e.HervorhebungSetzen(argAls<double>(a, 0), argAls<double>(a, 1), argAls<QString>(a, 2),
                                     argAls<double>(a, 3));
            }),
        tun(u"HervorhebungLöschen", [](cDiagramm& e, const QVariantList&) { e.HervorhebungLöschen(); }),
        tun(u"KonfigurationSpeichern", [](cDiagramm& e, const QVariantList&) { e.KonfigurationSpeichern(); }),
        tun(u"KonfigurationÖffnen", [](cDiagramm& e, const QVariantList&) { e.KonfigurationÖffnen(); }),
        tun(u"Speichern", [](cDiagramm& e, const QVariantList& a) { e.Speichern(argAls<QString>(a, 0)); }),
        tun(u"SpeichernMitDialog", [](cDiagramm& e, const QVariantList&) { e.SpeichernMitDialog(); }),
        tun(u"Öffnen", [](cDiagramm& e, const QVariantList& a) { e.Öffnen(argAls<QString>(a, 0)); }),
        tun(u"ÖffnenMitDialog", [](cDiagramm& e, const QVariantList&) { e.ÖffnenMitDialog(); }),
    };
    return tabelle;
}

} // namespace Quindel
