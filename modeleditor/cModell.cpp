// The model editor element's spine: binding, settings, property bag, element interface and the
// redraw dispatcher.
#include "modeleditor/cModell.h"

#include "diagram/mGrafikraum.h"
#include "engine/cObjekt.h"
#include "engine/mBerechnung.h"
#include "modeleditor/Bildflaeche.h"
#include "platform/Zeichenflaeche.h"
#include "scene/mObjektraum.h"
#include "stores/mDefinitionen.h"
#include "stores/mModellraum.h"

#include <algorithm>
#include <array>

namespace Applikation {

namespace B = Bildfläche;

namespace {
const QString leer = QStringLiteral("<Leer>");
const QString vorgabeHintergrund = QStringLiteral("Weiß");
const QString vorgabeRahmen = QStringLiteral("cc-rahmen1");
} // namespace

// The auxiliary object is created with the element and owned by it for its whole life.
cModell::cModell() : hilfsObjekt_(std::make_unique<cObjekt>()) {}

cModell::~cModell() = default;

// --- Properties -------------------------------------------------------------------------------

void cModell::setFarbeHintergrund(const QString& farbe)
{
    // The colour is stored before the layout and the event, so handlers reading FarbeHintergrund()
    // see the new value.
    farbeHintergrund_ = farbe;
    SteuerelementeAnordnen();
    EigenschaftGeändert(QStringLiteral("FarbeHintergrund"));
}

void cModell::setFarbeRahmen(const QString& farbe)
{
    farbeRahmen_ = farbe;
    SteuerelementeAnordnen();
    EigenschaftGeändert(QStringLiteral("FarbeRahmen"));
}

void cModell::EigenschaftenVorgeben()
{
    // The same defaults are passed to the bag reader and writer below, so a bag without these keys
    // yields exactly these values.
    farbeHintergrund_ = vorgabeHintergrund;
    farbeRahmen_ = vorgabeRahmen;
}

void cModell::EigenschaftenLesen(const BeutelLeser& lesen)
{
    farbeHintergrund_ = lesen(QStringLiteral("FarbeHintergrund"), vorgabeHintergrund).toString();
    farbeRahmen_ = lesen(QStringLiteral("FarbeRahmen"), vorgabeRahmen).toString();
}

void cModell::EigenschaftenSchreiben(const BeutelSchreiber& schreiben) const
{
    schreiben(QStringLiteral("FarbeHintergrund"), farbeHintergrund_, vorgabeHintergrund);
    schreiben(QStringLiteral("FarbeRahmen"), farbeRahmen_, vorgabeRahmen);
}

// --- The chosen item --------------------------------------------------------------------------

bool cModell::ObOK() const { return BO >= 1 && BO <= mObjektraum::AnzahlObjekte(); }

bool cModell::LiOK() const
{
    const int o = mObjektraum::AnzahlObjekte();
    // Item numbers run objects first, then light sources, then cameras: with 3 objects, 2 lights
    // and 1 camera, BO 4 and 5 are lights and BO 6 is the camera.
    return BO > o && BO <= o + mObjektraum::AnzahlLichtquellen();
}

bool cModell::KaOK() const
{
    const int ol = mObjektraum::AnzahlObjekte() + mObjektraum::AnzahlLichtquellen();
    return BO > ol && BO <= ol + mObjektraum::AnzahlKameras();
}

cBerechnung* cModell::Berechnung() const
{
    cObjekt* o = ObOK() ? mObjektraum::Objekt(BO) : nullptr;
    return o ? &o->Berechnung : nullptr;
}

double cModell::Zeichengröße() const
{
    // Positions are stored divided by this size: a size of 0 would store them as infinite.
    const short größe = mDefinitionen::SchriftGröße > 0 ? mDefinitionen::SchriftGröße : 8;
    // For example, font size 14 gives 2 cm; size 0 or below falls back to 8, about 1.143 cm.
    return static_cast<double>(größe) / 7.0;
}

bool cModell::hatModell() const
{
    const cBerechnung* e = Berechnung();
    if (!e)
        return false;
    const QString name = e->HauptModellName();
    // A model counts only when its main model name is neither empty nor the empty-choice marker.
    return !name.isEmpty() && name != leer;
}

void cModell::BezugZuordnen(const QString& ObjektName)
{
    if (!ObjektName.isEmpty())
        BOname = ObjektName;
    // BO is always looked up again from the name, even when the name is unchanged.
    BO = mObjektraum::ObjektNummerErmitteln(BOname);
    bezugZeigen();
}

void cModell::bezugZeigen()
{
    if (cBerechnung* e = Berechnung()) {
        // An empty current sub-model is set to the main model, so the diagram has a sub-model to
        // show.
        if (e->AktuellesTeilModell().isEmpty())
            e->setAktuellesTeilModell(e->HauptModellName());
        auswahlModell_ = e->HauptModellName();
    } else {
        auswahlModell_ = leer;
    }
    auswahlObjekt_ = BOname;
    AuswahlWerteZeigen();
}

void cModell::ModellSpeichern()
{
    // The model is written back before ModellÄnderung is raised, so handlers see the stored model.
    ModellZurückschreiben();
    ModellÄnderung();
}

void cModell::ModellVerwerfen()
{
    if (cBerechnung* e = Berechnung())
        e->ModellÄnderungenVerwerfen();
}

bool cModell::ModellGeändert() const
{
    const cBerechnung* e = Berechnung();
    return e && e->ModellGeändert();
}

// --- Element interface ------------------------------------------------------------------------

void cModell::FarbschemaAktualisieren()
{
    // The frame follows the scheme as the number of its colour.
    farbeRahmen_ = QString::number(mBerechnung::FarbeAusText(QStringLiteral("cc-rahmen1")));
    Neuzeichnen();
}

void cModell::SchriftenAktualisieren() { Neuzeichnen(); }

void cModell::BearbeitungAktualisieren()
{
    SteuerelementeAnordnen();
    Neuzeichnen();
}

void cModell::ZeitschrittAusführen()
{
    // Only label mode 4 shows values, which change with each step; the other modes skip the
    // redraw.
    if (Untertitel == 4)
        Neuzeichnen();
}

void cModell::AnzeigeAktualisieren() { Neuzeichnen(); }

void cModell::LeistenBestücken()
{
    // Tab targets and the panel's lists are set first; binding by the kept name then shows the
    // current values in them.
    TabZieleSetzen();
    AuswahlPanelBestücken();
    BezugZuordnen(QString());
}

// --- Redraw -----------------------------------------------------------------------------------

void cModell::setTempFläche(Plattform::Zeichenfläche* fläche)
{
    temp_ = fläche;
    // The centimetre scale is set each time a surface is handed; nullptr only unbinds.
    if (temp_)
        temp_->setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
}

double cModell::flächenBreite() const { return temp_ ? temp_->skalenBreite() : 0.0; }

double cModell::flächenHöhe() const { return temp_ ? temp_->skalenHöhe() : 0.0; }

void cModell::Neuzeichnen()
{
    // Without a surface, nothing is drawn and no picture is handed on.
    if (!temp_)
        return;
    Plattform::Zeichenfläche& z = *temp_;
    const double cx = flächenBreite() / 2.0, cy = flächenHöhe() / 2.0;
    // s is one hundredth of the smaller half side: a 20 × 10 cm surface gives cx = 10, cy = 5, s =
    // 0.05, so a light card is centred at y = 3.
    const double s = std::min(cx, cy) / 100.0;
    z.setRastermodus(Plattform::Zeichenfläche::Rastermodus::Kopieren);
    z.löschen(B::farbe(farbeHintergrund_));
    // The cases are tried in order: a chosen object with a model, an object without one, a light
    // source, a camera, and nothing chosen.
    if (hatModell()) {
        ElementBeschreibung();
        DiagrammZeichnen();
        FehlerListeZeichnen();
        ModellBaumZeichnen();
        VerweisListeZeichnen();
        VorschauZeichnen();
        BildZeigen();
    } else if (ObOK()) {
        OhneModellZeichnen(cx, cy, s);
    } else if (LiOK()) {
        LichtquellenKarteZeichnen(cx, cy - 40.0 * s, s);
    } else if (KaOK()) {
        KameraKarteZeichnen(cx, cy - 65.0 * s, s);
    } else {
        NichtsGewähltZeichnen(cx, cy - 10.0 * s, s);
    }
    B::breite(z, 1.0);
    // The frame is drawn last, over whichever picture the branch drew, ending 0.02 short of the
    // width and height.
    B::kastenRand(z, 0.0, 0.0, flächenBreite() - 0.02, flächenHöhe() - 0.02,
                  B::farbe(QStringLiteral("cc-rahmen1")));
    BildZeigen();
}

// --- Access by name ---------------------------------------------------------------------------

std::span<const Eigenschaft> cModell::eigeneEigenschaften() const
{
    using M = cModell;
    // The table is built once and shared by every instance; Zeichengröße is read-only through a
    // null setter.
    static const std::array<Eigenschaft, 8> tabelle{
        feldEigenschaft("BO", &M::BO),
        feldEigenschaft("BOname", &M::BOname),
        feldEigenschaft("Untertitel", &M::Untertitel),
        feldEigenschaft("Genauigkeit", &M::Genauigkeit),
        feldEigenschaft("BaumZeigen", &M::BaumZeigen),
        zugriffEigenschaft("FarbeHintergrund", &M::FarbeHintergrund, &M::setFarbeHintergrund),
        zugriffEigenschaft("FarbeRahmen", &M::FarbeRahmen, &M::setFarbeRahmen),
        zugriffEigenschaft("Zeichengröße", &M::Zeichengröße, static_cast<void (M::*)(double)>(nullptr)),
    };
    return tabelle;
}

std::span<const Methode> cModell::eigeneMethoden() const
{
    using M = cModell;
    // ohne wraps a void method: the arguments are ignored and an empty QVariant is returned.
    auto ohne = [](const char* name, void (M::*m)()) {
        return Methode{QString::fromUtf8(name), [m](Element& e, const QVariantList&) {
                           (static_cast<M&>(e).*m)();
                           return QVariant();
                       }};
    };
    // frage wraps a const bool query and returns its answer as a QVariant.
    auto frage = [](const char* name, bool (M::*m)() const) {
        return Methode{QString::fromUtf8(name), [m](Element& e, const QVariantList&) {
                           return QVariant((static_cast<M&>(e).*m)());
                       }};
    };
    static const std::array<Methode, 8> tabelle{
        Methode{QStringLiteral("BezugZuordnen"),
                [](Element& e, const QVariantList& a) {
                    // Without an argument an empty name is passed, which binds again by the kept
                    // name.
                    static_cast<M&>(e).BezugZuordnen(a.isEmpty() ? QString() : wertAus<QString>(a[0]));
                    return QVariant();
                }},
        ohne("ModellSpeichern", &M::ModellSpeichern),
        ohne("ModellVerwerfen", &M::ModellVerwerfen),
        frage("ModellGeändert", &M::ModellGeändert),
        frage("ObOK", &M::ObOK),
        frage("LiOK", &M::LiOK),
        frage("KaOK", &M::KaOK),
        ohne("Neuzeichnen", &M::Neuzeichnen),
    };
    return tabelle;
}

} // namespace Applikation
