// Simulation view: settings, bars and layout, frames on two drawing surfaces, element
// interface. The arrow editor is in sSimulationVektoren.cpp, printing in sSimulationDrucken.cpp.
#include "elements/sSimulation.h"
#include "elements/sSimulationIntern.h"

#include "elements/Elementdienste.h"
#include "engine/mBerechnung.h"
#include "platform/BildZeichenflaeche.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "scene/mObjektraum.h"
#include "stores/mDefinitionen.h"

#include <QPainter>
#include <QResizeEvent>

namespace Applikation {

namespace {

// Twips to whole pixels through the platform conversion; every child's geometry in this file goes
// through it.
int px(double twips) { return Plattform::pixelAusTwips(twips); }

QColor farbeAusWert(int wert)
{
    // The colour number keeps red in its lowest byte, green in the next and blue in the third, so
    // 0x336699 gives red 0x99, green 0x66, blue 0x33, and 0xFFFFFF gives white.
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

} // namespace

// --- Drawing surface ---------------------------------------------------------------------------

sSimulation::Bildfläche::Bildfläche(QWidget* eltern) : QWidget(eltern)
{
    // paintEvent covers the widget with the picture, so Qt need not erase the background before
    // each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void sSimulation::Bildfläche::größeSetzen(QSize g, const QColor& hintergrund)
{
    // An unchanged size returns early, so the last frame drawn on this surface survives another
    // layout pass.
    if (bild.size() == g)
        return;
    // Contents are kept for redrawing; a new size starts from the background.
    bild = QImage(g.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    bild.setDotsPerMeterX(3780); // 96 dpi: one unit of the surface is one pixel
    bild.setDotsPerMeterY(3780);
    // A resized surface starts as plain background until the next frame is drawn on it.
    bild.fill(hintergrund);
}

void sSimulation::Bildfläche::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Before the first sizing the picture is null and nothing is drawn.
    if (!bild.isNull())
        p.drawImage(0, 0, bild);
}

// --- Creation ------------------------------------------------------------------------------------

sSimulation::sSimulation(QWidget* eltern) : QWidget(eltern)
{
    // Panels and surfaces are created first: felderEinrichten parents the fields to the panels,
    // and hintergrundAnwenden sets the palette of both surfaces.
    for (auto& p : panels_)
        p = std::make_unique<QWidget>(this);
    for (auto& f : flächen_)
        f = std::make_unique<Bildfläche>(this);
    felderEinrichten();
    hintergrund_ = mBerechnung::FarbeAusText(QStringLiteral("Weiß"));
    hintergrundAnwenden();
    // The starting size is 4800 × 3600 twips; layout runs right after, so children and pictures
    // exist from the start.
    resize(px(4800), px(3600));
    SteuerelementeAnordnen();
}

sSimulation::~sSimulation() = default;

void sSimulation::felderEinrichten()
{
    // AuswahlPanel(2) maps to panels_[1], so the main bar is the second element of panels_.
    QWidget* haupt = panels_[1].get();
    QWidget* pfeile = panels_[0].get();
    // Only camera and zoom (the first two Feld values) go on the main bar; every vector field goes
    // on the arrow bar.
    for (int f = 0; f < AnzahlFelder; ++f)
        felder_[f] = std::make_unique<sEingabe>(f <= AuswahlZoom ? haupt : pfeile);
    // Printing sits on the main bar; new and delete sit on the arrow bar.
    knöpfe_[SchalterDrucken] = std::make_unique<sSchalter>(haupt);
    knöpfe_[SchalterNeu] = std::make_unique<sSchalter>(pfeile);
    knöpfe_[SchalterLöschen] = std::make_unique<sSchalter>(pfeile);

    sEingabe& zoom = feld(AuswahlZoom);
    zoom.setTitel(QStringLiteral("Zoom"));
    zoom.setEingabeTyp(0);
    zoom.setMultiplikator(1.2);
    zoom.setMinimum(0);
    zoom.setMaximum(100000);
    zoom.setWert(QStringLiteral("100"));
    zoom.setEinheit(QString());
    sEingabe& kamera = feld(AuswahlKamera);
    kamera.setTitel(QStringLiteral("Kameranummer"));
    kamera.setEingabeTyp(0);
    kamera.setMinimum(0);
    // Zero until AuswahlGrenzenSetzen sets the range from the number of cameras.
    kamera.setMaximum(0);
    kamera.setWert(QStringLiteral("0"));
    kamera.setEinheit(QString());
    knopf(SchalterDrucken).setBeschriftung(QStringLiteral("Drucken"));

    // Cameras are numbered from 1, so camera k keeps its zoom at Kameras[k - 1].
    zoom.Änderung.verbinden([this] {
        // A number that names no camera (from a file, before a frame corrected it) changes
        // nothing.
        const int k = ansicht_.AktuelleKamera;
        if (k >= 1 && k <= mObjektraum::AnzahlKameras())
            mObjektraum::Kameras[static_cast<std::size_t>(k - 1)].Zoom = Plattform::CDbl(feld(AuswahlZoom).Wert());
        // The redraw happens only when a service for it is installed.
        if (const auto& f = Elementdienste::dienste.AnzeigeAktualisierenImStillstand)
            f();
    });
    kamera.Änderung.verbinden([this] {
        // The number is stored even when it names no camera; only the zoom display below is
        // limited to valid numbers.
        ansicht_.AktuelleKamera = Plattform::CInt(Plattform::CDbl(feld(AuswahlKamera).Wert()));
        const int k = ansicht_.AktuelleKamera;
        if (k >= 1 && k <= mObjektraum::AnzahlKameras())
            feld(AuswahlZoom).setWert(Plattform::CStr(mObjektraum::Kameras[static_cast<std::size_t>(k - 1)].Zoom));
        // The redraw runs whether or not the camera number is valid.
        StandbildAktualisieren();
    });
    knopf(SchalterDrucken).Klick.verbinden([this] { DruckenMitDialog(); });
    // The arrow bar's fields and their handlers are set up by this friend function.
    vektorFelderEinrichten(*this);
}

// --- Properties ----------------------------------------------------------------------------------

QString sSimulation::FarbeHintergrund() const { return QString::number(hintergrund_); }

// The text becomes a colour number, both surface palettes take it, and the still picture is
// redrawn unless the run timer is going.
void sSimulation::setFarbeHintergrund(const QString& text)
{
    hintergrund_ = mBerechnung::FarbeAusText(text);
    hintergrundAnwenden();
    StandbildAktualisieren();
}

void sSimulation::hintergrundAnwenden()
{
    // Umschalten and größeSetzen clear new frames and resized surfaces with this colour.
    ansicht_.Hintergrund = farbeAusWert(hintergrund_);
    for (auto& f : flächen_) {
        QPalette p = f->palette();
        p.setColor(QPalette::Window, ansicht_.Hintergrund);
        f->setPalette(p);
    }
}

void sSimulation::setFarbeRahmen(const QString& text)
{
    // The text is stored as given; only the redraw follows.
    farbeRahmen_ = text;
    StandbildAktualisieren();
}

void sSimulation::EigenschaftenInitialisieren()
{
    // The frame colour is set directly, so the background setter below causes the only redraw.
    farbeRahmen_ = QStringLiteral("cc-rahmen1");
    setFarbeHintergrund(QStringLiteral("Weiß"));
}

void sSimulation::EigenschaftenLesen(const Plattform::Eigenschaftsbeutel& beutel)
{
    // The frame colour is read first so that the single redraw caused by setFarbeHintergrund
    // already uses it.
    farbeRahmen_ = beutel.lesen(QStringLiteral("FarbeRahmen"), QStringLiteral("cc-rahmen1")).toString();
    setFarbeHintergrund(beutel.lesen(QStringLiteral("FarbeHintergrund"), QStringLiteral("Weiß")).toString());
}

void sSimulation::EigenschaftenSchreiben(Plattform::Eigenschaftsbeutel& beutel) const
{
    // The background goes out as the decimal number from FarbeHintergrund, not as the text it was
    // set from.
    beutel.schreiben(QStringLiteral("FarbeHintergrund"), FarbeHintergrund(), QStringLiteral("Weiß"));
    beutel.schreiben(QStringLiteral("FarbeRahmen"), farbeRahmen_, QStringLiteral("cc-rahmen1"));
}

// Both surfaces get the same geometry in SteuerelementeAnordnen, so surface 1 stands for both.
double sSimulation::Höhe() const { return fläche(1).height(); }
double sSimulation::Breite() const { return fläche(1).width(); }

// fläche maps 2 to the second surface and any other number to the first.
QWidget& sSimulation::Zeichenfläche(int i) { return fläche(i); }
const QImage& sSimulation::Bild(int i) const { return fläche(i).bild; }

void sSimulation::WarntextAnzeigen(const QString& Inhalt, double Schriftgröße, const QString& SchriftFarbe)
{
    // The warning is only stored; nothing in this file draws it.
    warnInhalt_ = Inhalt;
    warnGröße_ = Schriftgröße;
    warnFarbe_ = SchriftFarbe;
}

void sSimulation::ModellAktualisieren()
{
    // After a model change the bars' ranges are refreshed before the current camera's numbers are
    // shown in them.
    AuswahlGrenzenSetzen();
    VektorNummerGrenzenSetzen();
    KameraAnzeigen();
}

// --- Frames ----------------------------------------------------------------------------------------

bool sSimulation::zeitgeberLäuft() const
{
    const auto& läuft = Elementdienste::dienste.ZeitgeberLäuft;
    // With no timer service installed the timer counts as stopped.
    return läuft && läuft();
}

void sSimulation::Animationsschritt(bool OhneZeichnen)
{
    // Printing changes the print factor, so every screen frame resets it to 1.
    ansicht_.Druckfaktor = 1.0;
    {
        // The painter on the hidden surface lives for this frame only.
        std::unique_ptr<Plattform::BildZeichenfläche> maler;
        // Before the first page flip ziel_ is 0, so that frame is computed with no painter and
        // Zeichenziel stays null.
        if ((ziel_ == 1 || ziel_ == 2) && !fläche(ziel_).bild.isNull())
            maler = std::make_unique<Plattform::BildZeichenfläche>(fläche(ziel_).bild);
        ansicht_.Zeichenziel = maler.get();
        // Each stage works on the result of the one before: camera, projection, depth order, then
        // light.
        ansicht_.KameraNachführen();
        ansicht_.PunkteProjizieren();
        ansicht_.FlächenSortieren();
        ansicht_.FlächenBeleuchten();
        if (!OhneZeichnen)
            ansicht_.Zeichnen();
        // The pointer is cleared while the painter still exists, so the view never keeps a pointer
        // to a destroyed painter.
        ansicht_.Zeichenziel = nullptr;
    }
    if (!OhneZeichnen)
        Umschalten();
}

void sSimulation::Zeichnen()
{
    // Paints the current state again without recomputing camera, projection, order or light.
    if ((ziel_ != 1 && ziel_ != 2) || fläche(ziel_).bild.isNull())
        return;
    {
        Plattform::BildZeichenfläche maler(fläche(ziel_).bild);
        ansicht_.Zeichenziel = &maler;
        ansicht_.Zeichnen();
        ansicht_.Zeichenziel = nullptr;
    }
    fläche(ziel_).update();
}

void sSimulation::Umschalten()
{
    // From the start state the first flip shows surface 2 and targets 1, the next shows 1 and
    // targets 2; the surface drawn on last is always the one shown next.
    if (seitenFlag_ != 1) {
        seitenFlag_ = 1;
        fläche(2).setVisible(true);
        fläche(1).setVisible(false);
        ziel_ = 1;
    } else {
        seitenFlag_ = 0;
        fläche(1).setVisible(true);
        fläche(2).setVisible(false);
        ziel_ = 2;
    }
    // From now on SichtbareFläche reports 1 or 2 instead of 0.
    gezeigt_ = true;
    fläche(ziel_ == 1 ? 2 : 1).update();
    // The new target is cleared here, so the next frame is painted onto background.
    fläche(ziel_).bild.fill(ansicht_.Hintergrund);
}

void sSimulation::StandbildAktualisieren()
{
    // While the run timer is going, each time step already draws a frame.
    if (zeitgeberLäuft())
        return;
    // A computing pass, then a pass that paints and flips; both recompute the whole scene.
    Animationsschritt(true);
    Animationsschritt(false);
}

void sSimulation::AnzeigeAktualisieren()
{
    // Unlike StandbildAktualisieren this redraws even while the timer runs.
    Animationsschritt(true);
    Animationsschritt(false);
}

// --- Bars and layout -----------------------------------------------------------------------------

void sSimulation::AuswahlGrenzenSetzen()
{
    const int kameras = mObjektraum::AnzahlKameras();
    // With no cameras the range is 0..0, otherwise 1..n; with 3 cameras the field accepts 1 to 3.
    feld(AuswahlKamera).setMinimum(kameras > 0 ? 1 : 0);
    feld(AuswahlKamera).setMaximum(kameras);
    const int objekte = mObjektraum::AnzahlObjekte();
    feld(AuswahlVektorObjektName).setMinimum(objekte > 0 ? 1 : 0);
    feld(AuswahlVektorObjektName).setMaximum(objekte);
}

void sSimulation::KameraAnzeigen()
{
    const int k = ansicht_.AktuelleKamera;
    // An invalid current camera leaves both fields as they are.
    if (k < 1 || k > mObjektraum::AnzahlKameras())
        return;
    feld(AuswahlZoom).setWert(Plattform::CStr(mObjektraum::Kameras[static_cast<std::size_t>(k - 1)].Zoom));
    feld(AuswahlKamera).setWert(QString::number(k));
}

void sSimulation::SteuerelementeAnordnen()
{
    // Guards against a nested layout while children are placed; the flag is cleared before the
    // final redraw.
    if (imAnordnen_)
        return;
    imAnordnen_ = true;
    const double H = Plattform::twipsAusPixel(height());
    const double W = Plattform::twipsAusPixel(width());
    auto setzen = [](QWidget& w, double links, double oben, double breite, double höhe) {
        // Sizes below zero are clamped to 0 pixels.
        w.setGeometry(px(links), px(oben), std::max(px(breite), 0), std::max(px(höhe), 0));
    };
    double oben = 0.0, höhe = H;
    // Outside edit mode both bars are hidden and the surfaces fill the whole height from the top.
    if (mDefinitionen::Bearbeitungsstatus <= 0) {
        panels_[0]->hide();
        panels_[1]->hide();
    } else {
        // One bar row is as high as a switch needs: caption height plus 80 twips.
        const double h = knopf(SchalterNeu).minimaleHöhe();
        QWidget& haupt = AuswahlPanel(2);
        setzen(haupt, 0, 0, W, h);
        const double B = W;
        // Widths are 3/7, 3/7 and 1/7: at W = 7000 twips camera spans 0–3000, zoom 3000–6000,
        // print 6000–7000.
        setzen(feld(AuswahlKamera), 0, 0, 3.0 / 7.0 * B, h);
        setzen(feld(AuswahlZoom), 3.0 / 7.0 * B, 0, 3.0 / 7.0 * B, h);
        setzen(knopf(SchalterDrucken), 6.0 / 7.0 * B, 0, B / 7.0, h);
        knopf(SchalterDrucken).show();
        haupt.show();
        QWidget& pfeile = AuswahlPanel(1);
        // The arrow bar is two rows high at the bottom edge.
        setzen(pfeile, 0, H - 2 * h, W, 2 * h);
        vektorFelderAnordnen(W, h);
        pfeile.show();
        oben = h;
        // Surfaces fill between the bars: H = 3600, h = 300 gives 3600 − 600 − 300 = 2700; when H
        // < 3h the height becomes 0.
        höhe = H - 2 * h < h ? 0.0 : (H - 2 * h) - h;
    }
    for (int i : {1, 2}) {
        setzen(fläche(i), 0, oben, W, höhe);
        // Each picture takes its surface's new size; unchanged sizes keep their contents.
        fläche(i).größeSetzen(fläche(i).size(), ansicht_.Hintergrund);
    }
    imAnordnen_ = false;
    // Runs after the guard is cleared and is skipped while the timer runs.
    StandbildAktualisieren();
}

void sSimulation::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    SteuerelementeAnordnen();
}

// --- Element interface -----------------------------------------------------------------------------

void sSimulation::FarbschemaAktualisieren()
{
    // Stores the scheme colour as a decimal number, while setFarbeRahmen keeps the text it gets.
    farbeRahmen_ = QString::number(mBerechnung::FarbeAusText(QStringLiteral("cc-rahmen1")));
    for (auto& f : felder_)
        f->FarbschemaAktualisieren();
    for (auto& k : knöpfe_)
        k->FarbschemaAktualisieren();
    StandbildAktualisieren();
}

void sSimulation::SchriftenAktualisieren()
{
    for (auto& f : felder_)
        f->SchriftenAktualisieren();
    knopf(SchalterDrucken).SchriftenAktualisieren();
    // New fonts can change the row height, so layout runs again before the current state is
    // repainted.
    SteuerelementeAnordnen();
    Zeichnen();
}

void sSimulation::LeistenBestücken()
{
    AuswahlGrenzenSetzen();
    VektorNummerGrenzenSetzen();
    KameraAnzeigen();
    TabZieleAktualisieren();
}

// --- Access by name --------------------------------------------------------------------------------

std::span<const Eigenschaft> sSimulation::eigeneEigenschaften() const
{
    using S = sSimulation;
    // Six properties; Höhe and Breite get a null setter.
    static const std::array<Eigenschaft, 6> tabelle{
        feldEigenschaft(QStringLiteral("Bezeichnung"), &S::Bezeichnung),
        zugriffEigenschaft(QStringLiteral("AktuelleKamera"), &S::AktuelleKamera, &S::setAktuelleKamera),
        zugriffEigenschaft(QStringLiteral("FarbeHintergrund"), &S::FarbeHintergrund, &S::setFarbeHintergrund),
        zugriffEigenschaft(QStringLiteral("FarbeRahmen"), &S::FarbeRahmen, &S::setFarbeRahmen),
        zugriffEigenschaft(QStringLiteral("Höhe"), &S::Höhe, static_cast<void (S::*)(double)>(nullptr)),
        zugriffEigenschaft(QStringLiteral("Breite"), &S::Breite, static_cast<void (S::*)(double)>(nullptr)),
    };
    // The table is static, so the span stays valid and all views share it.
    return tabelle;
}

std::span<const Methode> sSimulation::eigeneMethoden() const
{
    auto s = [](Element& e) -> sSimulation& { return static_cast<sSimulation&>(e); };
    // Missing trailing arguments become an empty QVariant instead of an out-of-range read.
    auto arg = [](const QVariantList& a, int i) { return i < a.size() ? a[i] : QVariant(); };
    // Eight methods; the name Drucken runs DruckenOhneDialog, not the printer overload.
    static const std::array<Methode, 8> tabelle{
        Methode{QStringLiteral("WarntextAnzeigen"),
                [s, arg](Element& e, const QVariantList& a) {
                    s(e).WarntextAnzeigen(wertAus<QString>(arg(a, 0)), wertAus<double>(arg(a, 1)),
                                          wertAus<QString>(arg(a, 2)));
                    return QVariant();
                }},
        Methode{QStringLiteral("ModellAktualisieren"), [s](Element& e, const QVariantList&) { s(e).ModellAktualisieren(); return QVariant(); }},
        Methode{QStringLiteral("Animationsschritt"),
                [s, arg](Element& e, const QVariantList& a) {
                    // The first argument is OhneZeichnen.
                    s(e).Animationsschritt(wertAus<bool>(arg(a, 0)));
                    return QVariant();
                }},
        Methode{QStringLiteral("Zeichnen"), [s](Element& e, const QVariantList&) { s(e).Zeichnen(); return QVariant(); }},
        Methode{QStringLiteral("Umschalten"), [s](Element& e, const QVariantList&) { s(e).Umschalten(); return QVariant(); }},
        Methode{QStringLiteral("DruckenMitDialog"), [s](Element& e, const QVariantList&) { s(e).DruckenMitDialog(); return QVariant(); }},
        Methode{QStringLiteral("Drucken"), [s](Element& e, const QVariantList&) { s(e).DruckenOhneDialog(); return QVariant(); }},
        Methode{QStringLiteral("TabZieleAktualisieren"), [s](Element& e, const QVariantList&) { s(e).TabZieleAktualisieren(); return QVariant(); }},
    };
    return tabelle;
}

} // namespace Applikation
