// The x-y diagram: frame settings, mapping, access by name and the element interface.
#include "diagram/cDiagramm.h"

#include "platform/Zahlen.h"
#include "platform/Zeichenflaeche.h"

#include <cmath>

namespace Applikation {

// Joining uses the full product, the highlight goes only on the copy, and no colour source is
// given.
cDiagramm::cDiagramm()
    : Diagrammrahmen(Verbindungsprodukt::Ganz, Hervorhebungsweg::NurKopie, nullptr)
{
}

// The point file is released with the diagram.
cDiagramm::~cDiagramm() { Punktdatei::löschen(punktDatei_); }

// The layout comes first. The old point file is released before a new one is created, and then the
// picture is built on the new file.
void cDiagramm::Einrichten()
{
    Anordnen();
    Punktdatei::löschen(punktDatei_);
    PunktDateiAnlegen();
    DiagrammErstellen();
}

void cDiagramm::setDiagrammfläche(Plattform::Zeichenfläche* fläche)
{
    // The current surface follows the drawing box only when it already was the box. While a
    // printed page is current, it stays current. At the start both are null, so the first box
    // becomes current.
    const bool aktuell = aktuelleFläche_ == diagrammfläche_;
    diagrammfläche_ = fläche;
    if (aktuell)
        aktuelleFläche_ = fläche;
}

// --- Frame and mapping ---------------------------------------------------------------------------

namespace {

// Reading the size also switches the surface to centimetres, as a side effect on the surface.
// Without a surface, the size is 0.
double breiteCm(Plattform::Zeichenfläche* f)
{
    if (!f)
        return 0.0;
    f->setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
    return f->skalenBreite();
}

double höheCm(Plattform::Zeichenfläche* f)
{
    if (!f)
        return 0.0;
    f->setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
    return f->skalenHöhe();
}

} // namespace

// A 10 cm box with margins of 0.4 each gives a plotting width of 9.2 cm. With no surface, the
// result is minus the margins.
double cDiagramm::Zeichenbreite() const { return breiteCm(diagrammfläche_) - randLinks_ - randRechts_; }
double cDiagramm::Zeichenhöhe() const { return höheCm(diagrammfläche_) - randOben_ - randUnten_; }
double cDiagramm::Rechtskante() const { return breiteCm(diagrammfläche_) - randRechts_; }
double cDiagramm::Unterkante() const { return höheCm(diagrammfläche_) - randUnten_; }

// Data values map to centimetres. With origin 2, scale 1, axis position 0.5 and left margin 0.4, x
// = 5 maps to 3 + 0.9 = 3.9; DiagrammX maps 3.9 back to 5.
double cDiagramm::FlächenX(double x) const
{
    return (x - ursprungX_) * maßstabX_ + achsenPositionX_ + randLinks_;
}

double cDiagramm::FlächenY(double y) const
{
    // Surface y grows downwards. The origin maps to Zeichenhöhe + randOben_ − achsenPositionY_,
    // which equals Unterkante − achsenPositionY_. For an 8 cm box with margins of 0.3, that is 7.7
    // − 0.5 = 7.2, matching AchseY in Achsenkreuzwerte.
    return Zeichenhöhe() + randOben_ - achsenPositionY_ - (y - ursprungY_) * maßstabY_;
}

double cDiagramm::DiagrammX(double sx) const
{
    return (sx - achsenPositionX_ - randLinks_) / maßstabX_ + ursprungX_;
}

// This is the inverse of FlächenY. 7.2 gives back the origin in the example above.
double cDiagramm::DiagrammY(double sy) const
{
    return (Zeichenhöhe() - sy - achsenPositionY_ + randOben_) / maßstabY_ + ursprungY_;
}

// --- Properties ----------------------------------------------------------------------------------

void cDiagramm::geändert(const char* name)
{
    // The redraw, taken only when automatic, comes before the report, the same order as
    // TextSetzen.
    BeiBedarfWiederherstellen();
    EigenschaftGeändert(QString::fromUtf8(name));
}

void cDiagramm::ZahlSetzen(double& feld, double v, const char* name)
{
    // Margins, origins and axis positions take any value, with no range check.
    feld = v;
    geändert(name);
}

// The axis view carries the scale field. Only an exact 0 takes the tick-step path; any other value
// goes through the positivity check below on that scale.
void cDiagramm::MaßstabSetzen(Diagrammachse achse, double v, const char* name)
{
    // A scale of 0 is the tick-step rule's to mend: scale and tick step both become 1.
    if (v == 0.0) {
        achse.maßstab = 0.0;
        Diagrammachsen::SkalenteilAnpassen(achse);
        geändert(name);
        return;
    }
    SkalenteilSetzen(achse.maßstab, v, name);
}

// For a refused value such as −2, Fehler reports it and the field keeps its old value. The
// automatic redraw and the change report still follow, as for an accepted value.
void cDiagramm::SkalenteilSetzen(double& feld, double v, const char* name)
{
    // A scale or tick step of 0, below 0 or not finite would leave the frame nothing to step
    // by: it is refused, and the user is told.
    if (v > 0.0 && std::isfinite(v))
        feld = v;
    else
        Fehler(QStringLiteral("Der Wert ") + Plattform::CStr(v) + QStringLiteral(" für ")
               + QString::fromUtf8(name)
               + QStringLiteral(" wird nicht übernommen: Maßstäbe und Skalenteile müssen positive Zahlen sein."));
    geändert(name);
}

void cDiagramm::FarbtextSetzen(QString& feld, const QString& v, const char* name)
{
    // The colour text is stored without checking whether it names a colour.
    feld = v;
    geändert(name);
}

void cDiagramm::setModus(int v)
{
    // A mode change builds the point file and the picture again at once, whether or not redrawing
    // is automatic.
    modus_ = v;
    PunktDateiAnlegen();
    DiagrammErstellen();
    EigenschaftGeändert(QStringLiteral("Modus"));
}

void cDiagramm::setHöhe(double v)
{
    // A height of 0 or below, or one that is not finite, is dropped silently, with no report.
    if (!(v > 0.0) || !std::isfinite(v))
        return;
    // The height is capped at the surface's height, and the rest is split equally between top and
    // bottom. On an 8 cm surface, 6 gives margins of 1; 10 is capped to 8 and gives margins of 0.
    const double h = höheCm(diagrammfläche_);
    if (v > h)
        v = h;
    randOben_ = randUnten_ = (h - v) / 2.0;
    geändert("Höhe");
}

void cDiagramm::setBreite(double v)
{
    if (!(v > 0.0) || !std::isfinite(v))
        return;
    const double w = breiteCm(diagrammfläche_);
    if (v > w)
        v = w;
    // The same rule applies across: on a 10 cm surface, 9 gives left and right margins of 0.5
    // each.
    randLinks_ = randRechts_ = (w - v) / 2.0;
    geändert("Breite");
}


void cDiagramm::setPunktDicke(int n, double v)
{
    // Series numbers start at 1, so series n is reihen_[n − 1]. An invalid n is ignored.
    if (!gültig(n))
        return;
    reihen_[n - 1].PunktDicke = v;
    // Point size and joining raise no EigenschaftGeändert. Of the four per-series setters, only
    // FarbePunkte reports its change.
    BeiBedarfWiederherstellen();
}

void cDiagramm::setVerbinden(int n, short v)
{
    if (!gültig(n))
        return;
    reihen_[n - 1].Verbinden = v;
    BeiBedarfWiederherstellen();
}

void cDiagramm::setFarbePunkte(int n, const QString& v)
{
    if (!gültig(n))
        return;
    reihen_[n - 1].FarbePunkte = v;
    // The colour is resolved again after its text changes, so the next point drawn uses the new
    // colour.
    FarbenAuflösen(reihen_[n - 1]);
    BeiBedarfWiederherstellen();
    EigenschaftGeändert(QStringLiteral("FarbePunkte"));
}

void cDiagramm::setFarbeMarkierungen(int n, const QString& v)
{
    if (!gültig(n))
        return;
    reihen_[n - 1].FarbeMarkierungen = v;
    FarbenAuflösen(reihen_[n - 1]);
    BeiBedarfWiederherstellen();
}

long cDiagramm::AnzahlDiagrammPunkteEinzeln(int n) const
{
    // A number that is no series counts 0 points.
    return gültig(n) ? reihen_[n - 1].PunkteJeReihe : 0;
}

void cDiagramm::Konfiguration(const QString& titel, const QString& bezX, const QString& einhX,
                              const QString& bezY, const QString& einhY, double achseX,
                              double achseY, double ursprungX, double ursprungY, double skalX,
                              double skalY, double maßX, double maßY, double randL, double randR,
                              double randO, double randU)
{
    // Every value is written directly: there is no per-value report and no Fehler. A scale or tick
    // step of 0, below 0, or not finite is skipped silently and keeps its old value. Margins,
    // origins and axis positions are taken as given.
    titel_ = titel;
    bezeichnungX_ = bezX;
    einheitX_ = einhX;
    bezeichnungY_ = bezY;
    einheitY_ = einhY;
    achsenPositionX_ = achseX;
    achsenPositionY_ = achseY;
    ursprungX_ = ursprungX;
    ursprungY_ = ursprungY;
    if (skalX > 0.0 && std::isfinite(skalX))
        skalenteilX_ = skalX;
    if (skalY > 0.0 && std::isfinite(skalY))
        skalenteilY_ = skalY;
    if (maßX > 0.0 && std::isfinite(maßX))
        maßstabX_ = maßX;
    if (maßY > 0.0 && std::isfinite(maßY))
        maßstabY_ = maßY;
    randLinks_ = randL;
    randRechts_ = randR;
    randOben_ = randO;
    randUnten_ = randU;
    // The layout and at most one redraw come after all values are set, not once per value.
    Anordnen();
    BeiBedarfWiederherstellen();
}

// --- Element interface ---------------------------------------------------------------------------

void cDiagramm::FarbschemaAktualisieren()
{
    // The frame colour goes through its setter, which redraws when automatic and reports. The
    // explicit Wiederherstellen below then redraws in any case.
    setFarbeRahmen(QStringLiteral("cc-rahmen1"));
    for (Datenreihe& r : reihen_)
        FarbenAuflösen(r);
    Wiederherstellen();
}

void cDiagramm::SchriftenAktualisieren()
{
    // Fonts always lead to a layout and a redraw; an editing change redraws only when automatic.
    Anordnen();
    Wiederherstellen();
}

void cDiagramm::BearbeitungAktualisieren()
{
    Anordnen();
    BeiBedarfWiederherstellen();
}

void cDiagramm::LeistenBestücken()
{
    // The data sets are completed before the selection is shown.
    DatenSetsVervollständigen();
    AuswahlAnzeigen();
}

// --- Access by name ------------------------------------------------------------------------------

namespace {

template <typename T>
T arg(const QVariantList& a, int i)
{
    // A missing argument gives T{}: 0 or an empty text. In Konfiguration, missing scales or tick
    // steps are then skipped and missing margins become 0.
    return i < a.size() ? wertAus<T>(a[i]) : T{};
}

// A per-series property as a member: with one argument it reads series n, with two it sets it.
template <typename T>
Methode reihenMethode(const char* name, T (cDiagramm::*lesen)(int) const,
                      void (cDiagramm::*setzen)(int, std::conditional_t<std::is_same_v<T, QString>, const QString&, T>))
{
    // With one argument or none, the series is read; with none, n is 0. A third or later argument
    // is ignored.
    return {QString::fromUtf8(name), [lesen, setzen](Element& e, const QVariantList& a) {
                auto& d = static_cast<cDiagramm&>(e);
                const int n = arg<int>(a, 0);
                // Setting returns an empty QVariant rather than the new value.
                if (a.size() >= 2) {
                    (d.*setzen)(n, arg<T>(a, 1));
                    return QVariant();
                }
                return QVariant::fromValue((d.*lesen)(n));
            }};
}

// A property of the diagram whose getter or setter the frame may hold.
template <typename B, typename T, typename C, typename S>
Eigenschaft feld(const char* name, T (B::*lesen)() const, void (C::*schreiben)(S))
{
    // A null setter has to be passed as a typed member pointer, which the entries below create
    // with static_cast, because a bare nullptr gives the template no S to deduce.
    return zugriffEigenschaft<cDiagramm, T, S>(QString::fromUtf8(name), lesen, schreiben);
}

} // namespace

std::span<const Eigenschaft> cDiagramm::eigeneEigenschaften() const
{
    using D = cDiagramm;
    // The table is built once, on first use, and shared by every diagram; a handler acts on
    // whichever element it is given. There are exactly 32 entries: one more fails to compile, and
    // one fewer leaves an empty entry at the end.
    static const std::array<Eigenschaft, 32> tabelle{
        feld("AnzahlDatenreihen", &D::AnzahlDatenreihen, static_cast<void (D::*)(short)>(nullptr)),
        feld("Modus", &D::Modus, &D::setModus),
        feld("RandLinks", &D::RandLinks, &D::setRandLinks),
        feld("RandOben", &D::RandOben, &D::setRandOben),
        feld("RandRechts", &D::RandRechts, &D::setRandRechts),
        feld("RandUnten", &D::RandUnten, &D::setRandUnten),
        feld("Höhe", &D::Höhe, &D::setHöhe),
        feld("Breite", &D::Breite, &D::setBreite),
        feld("UrsprungX", &D::UrsprungX, &D::setUrsprungX),
        feld("UrsprungY", &D::UrsprungY, &D::setUrsprungY),
        feld("AchsenPositionX", &D::AchsenPositionX, &D::setAchsenPositionX),
        feld("AchsenPositionY", &D::AchsenPositionY, &D::setAchsenPositionY),
        feld("MaßstabX", &D::MaßstabX, &D::setMaßstabX),
        feld("MaßstabY", &D::MaßstabY, &D::setMaßstabY),
        feld("SkalenteilX", &D::SkalenteilX, &D::setSkalenteilX),
        feld("SkalenteilY", &D::SkalenteilY, &D::setSkalenteilY),
        feld("Markierungslänge", &D::Markierungslänge, &D::setMarkierungslänge),
        feld("Titel", &D::Titel, &D::setTitel),
        feld("BezeichnungX", &D::BezeichnungX, &D::setBezeichnungX),
        feld("BezeichnungY", &D::BezeichnungY, &D::setBezeichnungY),
        feld("EinheitX", &D::EinheitX, &D::setEinheitX),
        feld("EinheitY", &D::EinheitY, &D::setEinheitY),
        feld("FarbeHintergrund", &D::FarbeHintergrund, &D::setFarbeHintergrund),
        feld("FarbeRahmen", &D::FarbeRahmen, &D::setFarbeRahmen),
        feld("FarbeAchsenkreuz", &D::FarbeAchsenkreuz, &D::setFarbeAchsenkreuz),
        feld("FarbeGitternetz", &D::FarbeGitternetz, &D::setFarbeGitternetz),
        feld("AutomatischWiederherstellen", &D::AutomatischWiederherstellen,
                           &D::setAutomatischWiederherstellen),
        feld("Verschiebbar", &D::Verschiebbar, &D::setVerschiebbar),
        feld("AnzahlDiagrammPunkteGesamt", &D::AnzahlDiagrammPunkteGesamt,
                           static_cast<void (D::*)(int)>(nullptr)),
        feld("Druckvorgang", &D::Druckvorgang, static_cast<void (D::*)(double)>(nullptr)),
        feld("LetzterPunktX", &D::LetzterPunktX, static_cast<void (D::*)(double)>(nullptr)),
        feld("LetzterPunktY", &D::LetzterPunktY, static_cast<void (D::*)(double)>(nullptr)),
    };
    // The span points at static storage, so it stays valid after the call returns.
    return tabelle;
}

std::span<const Methode> cDiagramm::eigeneMethoden() const
{
    using D = cDiagramm;
    // Each helper builds a handler that casts the element to cDiagramm; ohne ignores any arguments
    // given to it.
    auto ohne = [](const char* name, void (D::*m)()) {
        return Methode{QString::fromUtf8(name), [m](Element& e, const QVariantList&) {
                           (static_cast<D&>(e).*m)();
                           return QVariant();
                       }};
    };
    // Arguments 0 and 1 are read as numbers, and a missing one becomes 0.
    auto zwei = [](const char* name, void (D::*m)(double, double)) {
        return Methode{QString::fromUtf8(name), [m](Element& e, const QVariantList& a) {
                           (static_cast<D&>(e).*m)(arg<double>(a, 0), arg<double>(a, 1));
                           return QVariant();
                       }};
    };
    auto eins = [](const char* name, void (D::*m)(double)) {
        return Methode{QString::fromUtf8(name), [m](Element& e, const QVariantList& a) {
                           (static_cast<D&>(e).*m)(arg<double>(a, 0));
                           return QVariant();
                       }};
    };
    // This table also has exactly 32 entries, under the same rule as the property table.
    static const std::array<Methode, 32> tabelle{
        reihenMethode<double>("PunktDicke", &D::PunktDicke, &D::setPunktDicke),
        reihenMethode<short>("Verbinden", &D::Verbinden, &D::setVerbinden),
        reihenMethode<QString>("FarbePunkte", &D::FarbePunkte, &D::setFarbePunkte),
        reihenMethode<QString>("FarbeMarkierungen", &D::FarbeMarkierungen, &D::setFarbeMarkierungen),
        Methode{QStringLiteral("AnzahlDiagrammPunkteEinzeln"),
                [](Element& e, const QVariantList& a) {
                    return QVariant::fromValue(static_cast<D&>(e).AnzahlDiagrammPunkteEinzeln(arg<int>(a, 0)));
                }},
        Methode{QStringLiteral("Konfiguration"),
                [](Element& e, const QVariantList& a) {
                    auto z = [&a](int i) { return arg<double>(a, i); };
                    auto t = [&a](int i) { return arg<QString>(a, i); };
                    // The arguments are five texts (indices 0 to 4) followed by twelve numbers
                    // (indices 5 to 16), in the parameter order of Konfiguration.
                    static_cast<D&>(e).Konfiguration(t(0), t(1), t(2), t(3), t(4), z(5), z(6), z(7), z(8),
                                                     z(9), z(10), z(11), z(12), z(13), z(14), z(15), z(16));
                    return QVariant();
                }},
        Methode{QStringLiteral("DatenreiheAbfragen"),
                [](Element& e, const QVariantList& a) {
                    return QVariant(static_cast<D&>(e).DatenreiheAbfragen(arg<int>(a, 0)));
                }},
        Methode{QStringLiteral("DatenreiheAusDateiErstellen"),
                [](Element& e, const QVariantList& a) {
                    auto t = [&a](int i) { return arg<QString>(a, i); };
                    // Argument 0 is a short and argument 1 a number; arguments 2 to 8 are texts.
                    static_cast<D&>(e).DatenreiheAusDateiErstellen(arg<short>(a, 0), arg<double>(a, 1), t(2), t(3),
                                                                   t(4), t(5), t(6), t(7), t(8));
                    return QVariant();
                }},
        ohne("DatenSetsVervollständigen", &D::DatenSetsVervollständigen),
        ohne("DatenreiheHinzufügen", &D::DatenreiheHinzufügen),
        Methode{QStringLiteral("DatenreiheLöschen"),
                [](Element& e, const QVariantList& a) {
                    static_cast<D&>(e).DatenreiheLöschen(arg<int>(a, 0));
                    return QVariant();
                }},
        ohne("NachObjektwahl", &D::NachObjektwahl),
        ohne("Konstruktion", &D::Konstruktion),
        ohne("DiagrammErstellen", &D::DiagrammErstellen),
        ohne("Wiederherstellen", &D::Wiederherstellen),
        Methode{QStringLiteral("GebundenEinzelwert"),
                [](Element& e, const QVariantList& a) {
                    // The two whole numbers come first, then the three numbers.
                    static_cast<D&>(e).GebundenEinzelwert(arg<int>(a, 0), arg<int>(a, 1), arg<double>(a, 2),
                                                          arg<double>(a, 3), arg<double>(a, 4));
                    return QVariant();
                }},
        ohne("GebundenEinlesen", &D::GebundenEinlesen),
        ohne("GebundenAktuelleWerteÜbernehmen", &D::GebundenAktuelleWerteÜbernehmen),
        Methode{QStringLiteral("PunktSetzen"),
                [](Element& e, const QVariantList& a) {
                    // The fourth argument is an int; it is missing 0 when not given.
                    static_cast<D&>(e).PunktSetzen(arg<int>(a, 0), arg<double>(a, 1), arg<double>(a, 2),
                                                   arg<int>(a, 3));
                    return QVariant();
                }},
        Methode{QStringLiteral("HervorhebungSetzen"),
                [](Element& e, const QVariantList& a) {
                    static_cast<D&>(e).HervorhebungSetzen(arg<double>(a, 0), arg<double>(a, 1),
                                                          arg<QString>(a, 2), arg<double>(a, 3));
                    return QVariant();
                }},
        ohne("HervorhebungLöschen", &D::HervorhebungLöschen),
        ohne("SklalenteileAnpassen", &D::SklalenteileAnpassen),
        ohne("SkalenteileAnpassenX", &D::SkalenteileAnpassenX),
        ohne("SkalenteileAnpassenY", &D::SkalenteileAnpassenY),
        Methode{QStringLiteral("Einpassen"),
                [](Element& e, const QVariantList& a) {
                    // The toolbar's Einpassen button passes 0. Here the number comes from the
                    // caller, and is 0 when no argument is given.
                    static_cast<D&>(e).Einpassen(arg<int>(a, 0));
                    return QVariant();
                }},
        zwei("GrenzenFestlegenX", &D::GrenzenFestlegenX),
        zwei("GrenzenFestlegenY", &D::GrenzenFestlegenY),
        eins("GrenzenNullX", &D::GrenzenNullX),
        eins("GrenzenNullY", &D::GrenzenNullY),
        ohne("UrsprungErzwingen", &D::UrsprungErzwingen),
        ohne("ProportionalitätErzwingen", &D::ProportionalitätErzwingen),
        ohne("DruckenMitDialog", &D::DruckenMitDialog),
    };
    return tabelle;
}

} // namespace Applikation
