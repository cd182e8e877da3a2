// The traffic view's layout, scale, camera, drawing and switch.
#include "library/simulation/sSimulation.h"

#include "library/modeleditor/mModell.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sGroessenwahl.h"
#include "library/modeleditor/sLeiste.h"
#include "library/modeleditor/sSchalter.h"
#include "library/simulation/SimulationAnordnung.h"
#include "library/simulation/mZeichnenSzene.h"
#include "platform/Twips.h"

#include <QFrame>
#include <cmath>

namespace Quindel {

namespace {

constexpr double Pi = 3.14159265358979;
// Assumes 96 pixels per inch, so about 37.8 pixels make a centimetre; MaßstabsAnpassung uses this
// to turn the surface's pixel size into centimetres on screen.
constexpr double PixelProZentimeter = 96.0 / 2.54;

// Rounds a twip length to whole pixels through the platform; all geometry below is worked out in
// twips and converted only here.
int px(double twips)
{
    return Plattform::pixelAusTwips(twips);
}

void setzen(QWidget& w, const QRectF& twips)
{
    w.setGeometry(px(twips.left()), px(twips.top()), px(twips.width()), px(twips.height()));
}

// Names of the quantities asked of each object's calculation for its place and its angles.
const QString Position = QStringLiteral("Position");
const QString Ausrichtung = QStringLiteral("Ausrichtung");

} // namespace

// ---- Layout ------------------------------------------------------------------------------------

void sSimulation::resizeEvent(QResizeEvent*)
{
    Anordnen();
    neuZeichnenWennAngehalten();
}

void sSimulation::Anordnen()
{
    const double W = Plattform::twipsAusPixel(width());
    const double H = Plattform::twipsAusPixel(height());
    double leistenHöhe = 0.0;
    // The toolbar is filled for the chosen bar number and arranged at the full width first,
    // because the height it then has is what berechnen receives; with no bar that height stays
    // zero.
    if (e_.Benutzerleiste > 0) {
        Leiste_->setSchalterListe(SimulationAnordnung::Schalter(e_.Benutzerleiste));
        Leiste_->resize(width(), Leiste_->height());
        Leiste_->Anordnen();
        leistenHöhe = Plattform::twipsAusPixel(Leiste_->height());
    }
    const SimulationAnordnung a =
        SimulationAnordnung::berechnen(W, H, e_.Benutzerleiste, e_.AuswahlLeiste, leistenHöhe);
    if (a.leisteSichtbar) {
        Leiste_->move(0, px(a.leiste.top()));
        Leiste_->show();
    } else {
        Leiste_->hide();
    }
    if (a.ansichtSichtbar) {
        setzen(*AuswahlPanel2_, a.ansicht);
        // The order must match ansichtFelder: index 0 zoom, 1 time, 2 camera, 3 perspective.
        sEingabe* felder[] = {AuswahlZoom_, AuswahlZeit_, AuswahlKamera_, AuswahlPerspektive_};
        for (std::size_t i = 0; i < 4; ++i)
            setzen(*felder[i], a.ansichtFelder[i]);
        AuswahlPanel2_->show();
    } else {
        AuswahlPanel2_->hide();
    }
    if (a.vektorSichtbar) {
        setzen(*AuswahlPanel1_, a.vektor);
        setzen(*AuswahlVektorNummer_, a.vektorNummer);
        setzen(*AuswahlVektorGröße_, a.vektorGröße);
        setzen(*AuswahlVektorFarbe_, a.vektorFarbe);
        setzen(*AuswahlVektorObjektNummer_, a.vektorObjekt);
        setzen(*AuswahlVektorBreite_, a.vektorBreite);
        setzen(*AuswahlVektorLänge_, a.vektorLänge);
        setzen(*SchalterVektorenSpeichern_, a.vektorSpeichern);
        AuswahlPanel1_->show();
    } else {
        AuswahlPanel1_->hide();
    }
    // Both surfaces take the drawing area's pixel size before the scale is recomputed, since the
    // scale is derived from the surface width.
    setzen(*anzeige_, a.flächen);
    fläche1_.setGrößePixel(px(a.flächen.width()), px(a.flächen.height()));
    fläche2_.setGrößePixel(px(a.flächen.width()), px(a.flächen.height()));
    MaßstabsAnpassung();
    FehlerKasten_->move(px(a.fehlerKasten.left()), px(a.fehlerKasten.top()));
    neuZeichnenWennAngehalten();
}

// ---- Scale -------------------------------------------------------------------------------------

void sSimulation::MaßstabsAnpassung()
{
    // A scale that is no positive number, or a surface without width, keeps the scale as it is.
    const double n = e_.MaßstabEinsZu;
    if (!std::isfinite(n) || n <= 0.0)
        return;
    const double p = fläche1_.breitePixel();
    if (p <= 0.0)
        return;
    // Example: a surface 756 pixels wide at 1:500 is 20 cm on screen, so SkalaBreite_ is 20 × 500
    // / 100 = 100, the shown width in metres; the height is worked out the same way.
    const double h = fläche1_.höhePixel() / PixelProZentimeter;
    const double w = p / PixelProZentimeter;
    SkalaHöhe_ = h * n / 100.0;
    SkalaBreite_ = w * n / 100.0;
    fläche1_.setBenutzerMaßstab(SkalaBreite_, SkalaHöhe_);
    fläche2_.setBenutzerMaßstab(SkalaBreite_, SkalaHöhe_);
    // The surfaces keep their scale in single precision.
    FlächenPixelFaktor_ = p / static_cast<double>(static_cast<float>(SkalaBreite_));
    mZeichnen::PixelFaktorSetzen(FlächenPixelFaktor_);
}

double sSimulation::Höhe()
{
    return fläche1_.ScaleHeight();
}

double sSimulation::Breite()
{
    return fläche1_.ScaleWidth();
}

// ---- Reference object and camera ---------------------------------------------------------------

void sSimulation::BezugsobjektFestlegen(short ObjektNummer, short Kameraführung, double PositionX, double PositionY,
                                        double PositionZ, double Richtungswinkel, double Höhenwinkel)
{
    // The flag is cleared here and set again only by the mode commands, so after a direct call
    // BezugAktualisieren does nothing until one of them runs.
    BezugAktiv_ = false;
    e_.Bezugsobjekt = ObjektNummer;
    e_.Kamera = Kameraführung;
    // The Ansicht values say where, and at which angles, the reference object should appear; the
    // camera offsets and view rotation restart at zero for AnsichtNachführen to derive.
    AnsichtX_ = PositionX;
    KamerapositionX_ = 0.0;
    AnsichtY_ = PositionY;
    KamerapositionY_ = 0.0;
    AnsichtZ_ = PositionZ;
    KamerapositionZ_ = 0.0;
    AnsichtRichtung_ = Richtungswinkel;
    AnsichtDrehung_ = 0.0;
    AnsichtHöhe_ = Höhenwinkel;
    AnsichtNeigung_ = 0.0;
    // Only a halted view recomputes the camera and redraws here.
    if (!läuft()) {
        AnsichtNachführen();
        Zeichnen(false);
        Umschalten();
    }
}

// Chooses the reference object for mode m: if m is already active, the one after the current,
// wrapping to 1; otherwise object 1; with no objects 0. Example: three objects, mode 2 on object
// 3, so n = 4 becomes 1.
void sSimulation::Voreinstellung(short m)
{
    const int anzahl = static_cast<int>(Objekte_.size());
    int n = 0;
    if (anzahl > 0) {
        const int b = e_.Kamera == m ? e_.Bezugsobjekt : 0;
        n = b + 1;
        if (n > anzahl)
            n = 1;
    }
    const double W = fläche1_.ScaleWidth();
    const double H = fläche1_.ScaleHeight();
    // The object is anchored at the surface's middle, Z also at half the height, facing -π/2 with
    // no elevation.
    BezugsobjektFestlegen(static_cast<short>(n), m, W / 2.0, H / 2.0, H / 2.0, -Pi / 2.0, 0.0);
    BezugAktiv_ = true;
}

void sSimulation::BezugSpringend()
{
    Voreinstellung(1);
}

void sSimulation::BezugNachführen()
{
    Voreinstellung(2);
}

void sSimulation::BezugObjekt()
{
    Voreinstellung(3);
}

void sSimulation::BezugStraße()
{
    // Mode 0 has no reference object; the section is fitted instead of an object being chosen.
    e_.Kamera = 0;
    e_.Bezugsobjekt = 0;
    AusschnittAnpassen();
    BezugAktiv_ = true;
}

void sSimulation::BezugAktualisieren()
{
    // Only after a mode command has bound the view does a change of scale re-run that mode's
    // command.
    if (!BezugAktiv_)
        return;
    switch (e_.Kamera) {
    case 0: BezugStraße(); break;
    case 1: BezugSpringend(); break;
    case 2: BezugNachführen(); break;
    case 3: BezugObjekt(); break;
    default: break;
    }
}

void sSimulation::AusschnittAnpassen()
{
    // A reference number beyond the objects leaves everything unchanged, without a redraw.
    if (e_.Bezugsobjekt < 0 || e_.Bezugsobjekt > static_cast<int>(Objekte_.size()))
        return;
    BezugAktiv_ = false;
    const short k = e_.Kamera;
    // Only modes 1 to 3 with an object fit the view; mode 0 or number 0 go straight to the redraw.
    if (e_.Bezugsobjekt > 0 && k >= 1 && k <= 3) {
        cBerechnung& E = *Objekt(e_.Bezugsobjekt)->Berechnung;
        const double H = fläche1_.ScaleHeight();
        // mZeichnen is set up with the object's position and heading, and the point (0, 0, 1)
        // transformed through it gives where the object appears; Y and Z count from the top, hence
        // H minus the transformed y.
        mZeichnen::ZeichenflächeSetzen(Zeichenziel_ ? &Zeichenziel_->fläche() : nullptr, 0.0, SkalaHöhe_, SkalaBreite_);
        mZeichnen::LageSetzen(E.X(Position), 0.0, 0.0, AnsichtX_, KamerapositionX_);
        mZeichnen::DrehungSetzen(E.Y(Position), E.Richtungswinkel(Ausrichtung), AnsichtY_, KamerapositionY_,
                                 AnsichtDrehung_);
        AnsichtX_ = mZeichnen::PunktTransformieren(0.0, 0.0, 1.0).x();
        AnsichtY_ = H - mZeichnen::PunktTransformieren(0.0, 0.0, 1.0).y();
        AnsichtRichtung_ = E.Richtungswinkel(Ausrichtung) - AnsichtDrehung_;
        mZeichnen::DrehungSetzen(E.z(Position), E.Höhenwinkel(Ausrichtung), AnsichtZ_, KamerapositionZ_,
                                 AnsichtNeigung_);
        AnsichtZ_ = H - mZeichnen::PunktTransformieren(0.0, 0.0, 1.0).y();
        AnsichtHöhe_ = E.Höhenwinkel(Ausrichtung) - AnsichtNeigung_;
        // The north-up modes 1 and 2 repeat the fit with angle 0, so their direction and elevation
        // stay 0.
        if (k == 1 || k == 2) {
            mZeichnen::DrehungSetzen(E.Y(Position), 0.0, AnsichtY_, KamerapositionY_, AnsichtDrehung_);
            AnsichtX_ = mZeichnen::PunktTransformieren(0.0, 0.0, 1.0).x();
            AnsichtY_ = H - mZeichnen::PunktTransformieren(0.0, 0.0, 1.0).y();
            AnsichtRichtung_ = 0.0;
            mZeichnen::DrehungSetzen(E.z(Position), 0.0, AnsichtZ_, KamerapositionZ_, AnsichtNeigung_);
            AnsichtHöhe_ = 0.0;
            AnsichtZ_ = H - mZeichnen::PunktTransformieren(0.0, 0.0, 1.0).y();
        }
    }
    neuZeichnenWennAngehalten();
}

void sSimulation::AnsichtNachführen()
{
    const short k = e_.Kamera;
    cObjekt* o = Objekt(e_.Bezugsobjekt);
    // The camera offset is the object's position minus the spot it should appear at, keeping it
    // there; modes 2 and 3 follow on every call, mode 1 only when SprungNötig_ is 1.
    if (o && (k > 1 || (k == 1 && SprungNötig_ == 1))) {
        cBerechnung& E = *o->Berechnung;
        KamerapositionX_ = E.X(Position) - AnsichtX_;
        KamerapositionY_ = E.Y(Position) - AnsichtY_;
        KamerapositionZ_ = E.z(Position) - AnsichtZ_;
    }
    // Modes 0 to 2 stay north-up; mode 3 turns the view against the object's heading and
    // elevation, less the anchor angles.
    if (k >= 0 && k <= 2) {
        AnsichtDrehung_ = 0.0;
        AnsichtNeigung_ = 0.0;
    } else if (k == 3 && o) {
        AnsichtDrehung_ = -o->Berechnung->Richtungswinkel(Ausrichtung) - AnsichtRichtung_;
        AnsichtNeigung_ = -o->Berechnung->Höhenwinkel(Ausrichtung) - AnsichtHöhe_;
    }
    // Cleared on every call, so a jump in mode 1 happens once per request.
    SprungNötig_ = 0;
}

void sSimulation::AusschnittZurücksetzen()
{
    KamerapositionX_ = 0.0;
    KamerapositionY_ = 0.0;
    KamerapositionZ_ = 0.0;
}

void sSimulation::WarntextAnzeigen(const QString& Inhalt, double Schriftgröße, const QString& SchriftFarbe)
{
    Warntext_ = Inhalt;
    WarntextGröße_ = Schriftgröße;
    WarntextFarbe_ = SchriftFarbe;
}

void sSimulation::AutoreverseUmschalten()
{
    Autoreverse_ = !Autoreverse_;
    neuZeichnenWennAngehalten();
}

void sSimulation::StatusUmschalten()
{
    e_.StatusAnzeigen = !e_.StatusAnzeigen;
    neuZeichnenWennAngehalten();
}

void sSimulation::LinealUmschalten()
{
    const int m = e_.MaßstabAnzeigen;
    // The ruler setting cycles 0 → 2 → 3 → 4 → 1 → 0; any other value stays, and only the redraw
    // happens.
    const int nächste = m == 0 ? 2 : m == 1 ? 0 : m == 2 ? 3 : m == 3 ? 4 : m == 4 ? 1 : m;
    if (nächste != m)
        setMaßstabAnzeigen(nächste);
    neuZeichnenWennAngehalten();
}

const QImage& sSimulation::sichtbaresBild() const
{
    // Flächenwahl_ equal to 1 shows fläche2_; any other value shows fläche1_.
    return Flächenwahl_ == 1.0 ? fläche2_.bild() : fläche1_.bild();
}

} // namespace Quindel
