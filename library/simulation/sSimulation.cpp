// The traffic view's composition, settings, property bag, properties and error box.
#include "library/simulation/sSimulation.h"

#include "library/engine/mBerechnung.h"
#include "library/modeleditor/Fehlerkasten.h"
#include "library/modeleditor/mModell.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sGroessenwahl.h"
#include "library/modeleditor/sLeiste.h"
#include "library/modeleditor/sSchalter.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Texte.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace Quindel {

namespace {

// Shows the surface that is not being drawn.
class Anzeige : public QWidget {
public:
    // The view passes itself as both Qt parent and `s`, so the child widget is destroyed with the
    // view and the reference stays valid as long as the widget exists.
    Anzeige(QWidget* eltern, sSimulation& s) : QWidget(eltern), s_(s) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The image is drawn one pixel to one pixel at the top left, with no scaling to the
        // widget's size.
        p.drawImage(0, 0, s_.sichtbaresBild());
    }
    // The mouse in surface units (scene metres from the top left corner, y downward), whatever
    // button and shift state.
    void mousePressEvent(QMouseEvent* e) override
    {
        // Press and move are both converted from widget pixels to surface units before the view
        // sees them. Release carries no position.
        const QPointF p = einheiten(e->position());
        s_.MausGedrückt(p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPointF p = einheiten(e->position());
        s_.MausBewegt(p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent*) override { s_.MausLosgelassen(); }

private:
    // Scales by the first surface's scale size over its pixel size, even when the second surface
    // is the one shown. Example: 400 pixels wide with ScaleWidth 200 maps x = 100 px to 50. The
    // max(1, …) keeps a zero-sized surface from dividing by zero.
    QPointF einheiten(const QPointF& px)
    {
        Bildfeld& f = s_.Zeichenfläche1();
        const double b = std::max(1, f.breitePixel()), h = std::max(1, f.höhePixel());
        return {px.x() * f.ScaleWidth() / b, px.y() * f.ScaleHeight() / h};
    }
    sSimulation& s_;
};

// Starting settings of an input field: title, type, step, factor, value, minimum, maximum.
struct Start {
    QString titel;
    int typ;
    // An empty optional leaves that setting of the field as it is. eingabe() applies only the ones
    // that hold a value.
    std::optional<double> intervall, multiplikator;
    QString wert;
    std::optional<double> minimum, maximum;
};

// For type 3 the start text is first passed as the term list and then set as the value. Minimum
// and maximum are applied only after the value is set. Every field also gets font size "7" and an
// empty unit.
sEingabe* eingabe(QWidget* eltern, const Start& s)
{
    auto* e = new sEingabe(eltern);
    e->setTitel(s.titel);
    e->setEingabeTyp(s.typ);
    if (s.intervall)
        e->setIntervall(*s.intervall);
    if (s.multiplikator)
        e->setMultiplikator(*s.multiplikator);
    if (s.typ == 3)
        e->setBegriffsListe(s.wert);
    e->setWert(s.wert);
    if (s.minimum)
        e->setMinimum(*s.minimum);
    if (s.maximum)
        e->setMaximum(*s.maximum);
    e->setSchriftgröße(QStringLiteral("7"));
    e->setEinheit(QString());
    return e;
}

QColor farbe(const QString& text)
{
    return mModell::Farbe(text);
}

// Example: red 255, green 128, blue 0 gives 255 + 32768 = 33023. Alpha is dropped.
int farbNummer(const QColor& c)
{
    // Red in the low byte, then green, then blue.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Both colour texts go through mModell::Farbe, and QColor::name() yields #rrggbb, so any alpha is
// lost in the style sheet.
void rahmenFarben(QFrame* rahmen, const QString& rand, const QString& füllung)
{
    rahmen->setStyleSheet(QStringLiteral("QFrame { background-color: %1; border: 1px solid %2; }")
                              .arg(farbe(füllung).name(), farbe(rand).name()));
}

} // namespace

sSimulation::sSimulation(QWidget* eltern) : QWidget(eltern)
{
    anzeige_ = new Anzeige(this, *this);
    // Zeitgeber_ is still empty here, so TaktgeberSetzen only connects the tick and starts
    // nothing. This must come before anything that calls läuft(), which dereferences Zeitgeber_.
    TaktgeberSetzen(std::make_unique<Plattform::QtTaktgeber>());
    Leiste_ = new sLeiste(this);
    Leiste_->Klick.verbinden([this](QString& b) { LeisteKlick(b); });

    AuswahlPanel1_ = new QWidget(this);
    AuswahlPanel2_ = new QWidget(this);
    // `kein` fills every step, factor or limit a field does not use.
    const std::optional<double> kein;
    AuswahlVektorNummer_ = eingabe(AuswahlPanel1_, {QString(), 0, 1.0, kein, QStringLiteral("1"), 1.0, 100.0});
    // The object number starts with minimum and maximum both 1, so only 1 can be chosen at first.
    AuswahlVektorObjektNummer_ = eingabe(AuswahlPanel1_, {QStringLiteral("Objekt"), 0, 1.0, kein, QStringLiteral("1"), 1.0, 1.0});
    AuswahlVektorBreite_ = eingabe(AuswahlPanel1_, {QStringLiteral("Breite"), 0, 0.1, kein, QStringLiteral("1"), 0.0, 100.0});
    AuswahlVektorLänge_ = eingabe(AuswahlPanel1_, {QString::fromUtf16(u"Länge"), 0, 0.1, kein, QStringLiteral("1"), 0.0, 100.0});
    AuswahlVektorFarbe_ = eingabe(AuswahlPanel1_, {QStringLiteral("Farbe"), 3, kein, kein, QString::fromUtf16(u"Weiß"), kein, kein});
    // Zoom and time have no step but a factor of 1.2. Their range is 0 to 100000, with start
    // values 100 and 1.
    AuswahlZoom_ = eingabe(AuswahlPanel2_, {QString::fromUtf16(u"Maßstab"), 0, kein, 1.2, QStringLiteral("100"), 0.0, 100000.0});
    AuswahlZeit_ = eingabe(AuswahlPanel2_, {QStringLiteral("Zeit"), 0, kein, 1.2, QStringLiteral("1"), 0.0, 100000.0});
    AuswahlKamera_ = eingabe(AuswahlPanel2_, {QString(), 3, kein, kein, QStringLiteral("Ruhend"), kein, kein});
    AuswahlPerspektive_ = eingabe(AuswahlPanel2_, {QString(), 3, kein, kein, QStringLiteral("Draufsicht"), kein, kein});
    AuswahlVektorGröße_ = new sGrößenwahl(AuswahlPanel1_);
    AuswahlVektorGröße_->setTitel(QString::fromUtf16(u"Größe"));
    AuswahlVektorGröße_->setTeilAnzeigen(QStringLiteral("0"));
    AuswahlVektorGröße_->setWertGröße(QStringLiteral("<Leer>"));
    SchalterVektorenSpeichern_ = new sSchalter(AuswahlPanel1_);
    SchalterVektorenSpeichern_->setBeschriftung(QStringLiteral("Speichern"));
    SchalterVektorenSpeichern_->Klick.verbinden([this] { VektorDateiSchreiben(); });
    AuswahlZeit_->Änderung.verbinden([this] { AuswahlZeitGeändert(); });
    AuswahlZoom_->Änderung.verbinden([this] { AnsichtsFeldGeändert(QStringLiteral("AuswahlZoom")); });
    AuswahlPerspektive_->Änderung.verbinden([this] { AnsichtsFeldGeändert(QStringLiteral("AuswahlPerspektive")); });
    AuswahlKamera_->Änderung.verbinden([this] { AnsichtsFeldGeändert(QStringLiteral("AuswahlKamera")); });
    // Each handler copies its own field name (name = feld), so one VektorFeldGeändert serves all
    // four fields and still learns which one changed.
    for (const auto& [feld, e] : {std::pair{QStringLiteral("AuswahlVektorObjektNummer"), AuswahlVektorObjektNummer_},
                                  std::pair{QStringLiteral("AuswahlVektorFarbe"), AuswahlVektorFarbe_},
                                  std::pair{QStringLiteral("AuswahlVektorBreite"), AuswahlVektorBreite_},
                                  std::pair{QString::fromUtf16(u"AuswahlVektorLänge"), AuswahlVektorLänge_}})
        e->Änderung.verbinden([this, name = feld] { VektorFeldGeändert(name); });
    // The size chooser's change signal carries a text argument that is ignored here.
    AuswahlVektorGröße_->Änderung.verbinden(
        [this](QString&) { VektorFeldGeändert(QString::fromUtf16(u"AuswahlVektorGröße")); });
    // The new number is checked before the fields are refilled for it.
    AuswahlVektorNummer_->Änderung.verbinden([this] {
        VektorNummerPrüfen();
        VektorEingabenAnzeigen();
    });

    FehlerKasten_ = new QFrame(this);
    // Only the box size is given in twips. Everything inside is placed in pixels relative to the
    // box's converted size.
    FehlerKasten_->resize(Plattform::pixelAusTwips(2655), Plattform::pixelAusTwips(1455));
    FehlerRahmen1_ = new QFrame(FehlerKasten_);
    FehlerRahmen1_->setGeometry(0, 0, FehlerKasten_->width(), FehlerKasten_->height());
    FehlerRahmen2_ = new QFrame(FehlerKasten_);
    // Inset 4 px at each side, starting below the 20 px title band and leaving 30 px at the
    // bottom, where the button sits from height − 26 to height − 6.
    FehlerRahmen2_->setGeometry(4, 20, FehlerKasten_->width() - 8, FehlerKasten_->height() - 50);
    QFont klein(QStringLiteral("Arial"));
    klein.setPointSizeF(6.75);
    FehlerTitel_ = new QLabel(QStringLiteral("Fehlerreport"), FehlerKasten_);
    FehlerTitel_->setFont(klein);
    FehlerTitel_->setGeometry(8, 3, FehlerKasten_->width() - 16, 16);
    FehlerText_ = new QLabel(FehlerKasten_);
    FehlerText_->setFont(klein);
    FehlerText_->setWordWrap(true);
    FehlerText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lies 4 px inside the inner frame: from y 24 to height − 34, while the frame ends at height −
    // 30.
    FehlerText_->setGeometry(8, 24, FehlerKasten_->width() - 16, FehlerKasten_->height() - 58);
    FehlerSchalter_ = new sSchalter(FehlerKasten_);
    FehlerSchalter_->setBeschriftung(QString::fromUtf16(u"Danke für den Hinweis"));
    FehlerSchalter_->setGeometry(8, FehlerKasten_->height() - 26, FehlerKasten_->width() - 16, 20);
    // The button only hides the box. FehlerBestätigen fires this same click.
    FehlerSchalter_->Klick.verbinden([this] { FehlerKasten_->hide(); });
    // FarbschemaAktualisieren repeats these two calls when the scheme changes.
    rahmenFarben(FehlerRahmen1_, QStringLiteral("cc-rahmen1"), QStringLiteral("cc-hintergrund"));
    rahmenFarben(FehlerRahmen2_, QStringLiteral("cc-rahmen1"), QStringLiteral("cc-anzeige2"));
    FehlerKasten_->hide();

    // The scene's decoration tables are filled once, when the first view is made.
    static bool zufallsdaten = false;
    // The flag is function-static, so it is shared by every sSimulation in the process. Only the
    // first constructor fills the tables.
    if (!zufallsdaten) {
        mBerechnung::SzenenZufallsdatenErzeugen();
        zufallsdaten = true;
    }
    AufzeichnungsStatus_ = 1;
    AufzeichnungZurücksetzen();
    // The temp file made here is removed again by the destructor.
    TempDateiAnlegen();
    HintergrundBildGeladen_ = false;
    // Layout runs last, once every child widget exists.
    Anordnen();
}

sSimulation::~sSimulation() { TempDateiLöschen(); }

// Matching is exact and case-sensitive. Any name not in the table, "AuswahlPerspektive" or an
// unknown one, returns the perspective field, so the result is never null.
sEingabe& sSimulation::Eingabe(const QString& name)
{
    const std::pair<const char16_t*, sEingabe*> tabelle[] = {
        {u"AuswahlVektorNummer", AuswahlVektorNummer_}, {u"AuswahlVektorObjektNummer", AuswahlVektorObjektNummer_},
        {u"AuswahlVektorFarbe", AuswahlVektorFarbe_},   {u"AuswahlVektorBreite", AuswahlVektorBreite_},
        {u"AuswahlVektorLänge", AuswahlVektorLänge_},   {u"AuswahlZoom", AuswahlZoom_},
        {u"AuswahlZeit", AuswahlZeit_},                 {u"AuswahlKamera", AuswahlKamera_},
    };
    for (const auto& [n, e] : tabelle)
        if (name == QString::fromUtf16(n))
            return *e;
    return *AuswahlPerspektive_;
}

// Numbers are 1-based: n = 1 gives the first object, while 0 or more than the count gives nullptr.
cObjekt* sSimulation::Objekt(int n) const
{
    if (n < 1 || n > static_cast<int>(Objekte_.size()))
        return nullptr;
    return Objekte_[static_cast<std::size_t>(n - 1)].get();
}

bool sSimulation::läuft() const
{
    // Running is read from the tick timer itself. No separate flag is kept.
    return Zeitgeber_->läuft();
}

// Only a stopped view is drawn and switched here, so a change shows without waiting for a tick.
void sSimulation::neuZeichnenWennAngehalten()
{
    if (!läuft()) {
        Zeichnen(false);
        Umschalten();
    }
}

// ---- Host hooks ----------------------------------------------------------------------------------

void sSimulation::hintergrundSetzen(const QColor& f)
{
    // Both surfaces get the colour, so switching between them never alternates backgrounds.
    fläche1_.setBackColor(f);
    fläche2_.setBackColor(f);
}

void sSimulation::InitProperties()
{
    // Settings go back to a default-constructed SimulationEinstellungen, and the timer is stopped
    // whatever was stored. Unlike ReadProperties, the perspective field is updated last.
    e_ = SimulationEinstellungen();
    Zeitgeber_->anhalten();
    fläche1_.setFontName(e_.SchriftArt);
    fläche2_.setFontName(e_.SchriftArt);
    hintergrundSetzen(farbe(e_.FarbeHintergrund));
    TimerIntervallSetzen();
    MaßstabsAnpassung();
    IterationsVerfahrenÜbertragen();
    PerspektivenFeldNachführen();
}

void sSimulation::ReadProperties(const Plattform::Eigenschaftsbeutel& beutel)
{
    e_.lesen(beutel);
    PerspektivenFeldNachführen();
    // This start uses the old Intervall_. TimerIntervallSetzen below computes the stored interval
    // and restarts the running timer with it, so the stored value wins unless it is rejected.
    if (e_.InternerTimer)
        Zeitgeber_->starten(Intervall_);
    else
        Zeitgeber_->anhalten();
    fläche1_.setFontName(e_.SchriftArt);
    fläche2_.setFontName(e_.SchriftArt);
    hintergrundSetzen(farbe(e_.FarbeHintergrund));
    TimerIntervallSetzen();
    MaßstabsAnpassung();
    IterationsVerfahrenÜbertragen();
}

void sSimulation::WriteProperties(Plattform::Eigenschaftsbeutel& beutel) const
{
    // A copy is written. The running state and the font come from the live timer and surface 1,
    // and the background is written as the surface's colour number, not the stored colour text.
    SimulationEinstellungen s = e_;
    s.InternerTimer = läuft();
    s.SchriftArt = const_cast<sSimulation*>(this)->fläche1_.FontName();
    s.schreiben(beutel, farbNummer(fläche1_.BackColor()));
}

// ---- Properties ----------------------------------------------------------------------------------

void sSimulation::setStatusAnzeigen(bool w)
{
    e_.StatusAnzeigen = w;
    // Shows with the next switch.
    if (!läuft())
        Zeichnen(false);
    gemeldet(QStringLiteral("StatusAnzeigen"));
}

void sSimulation::setAuswahlLeiste(short w)
{
    e_.AuswahlLeiste = w;
    Anordnen();
    gemeldet(QStringLiteral("Auswahlleiste"));
}

void sSimulation::setIterationsModus(short w) { speichern(e_.IterationsModus, w, QStringLiteral("IterationsModus")); }

void sSimulation::setIterationsVerfahren(short w)
{
    e_.IterationsVerfahren = w;
    IterationsVerfahrenÜbertragen();
    gemeldet(QStringLiteral("IterationsVerfahren"));
}

void sSimulation::setBezugsobjekt(short w)
{
    // Bezugsobjekt and Kamera both recompute the view section at once.
    e_.Bezugsobjekt = w;
    AusschnittAnpassen();
    gemeldet(QStringLiteral("Bezugsobjekt"));
}

void sSimulation::setKamera(short w)
{
    e_.Kamera = w;
    AusschnittAnpassen();
    gemeldet(QStringLiteral("Kamera"));
}

void sSimulation::setPerspektive(const QString& w)
{
    speichern(e_.Perspektive, w, QStringLiteral("Perspektive"));
    PerspektivenFeldNachführen();
}

// Any other Perspektive value leaves the field unchanged. The comparison is case-sensitive.
void sSimulation::PerspektivenFeldNachführen()
{
    // The view bar names the view that is drawn, also when a host chose it.
    if (e_.Perspektive == u"oben")
        AuswahlPerspektive_->setWert(QStringLiteral("Draufsicht"));
    else if (e_.Perspektive == u"seitlich")
        AuswahlPerspektive_->setWert(QStringLiteral("Seitenansicht"));
}

void sSimulation::setPfad(const QString& w)
{
    e_.Pfad = w;
    // Only objects loaded at this moment receive the path.
    for (const auto& o : Objekte_)
        o->setPfad(w);
    gemeldet(QStringLiteral("Pfad"));
}

void sSimulation::setModellDatei(const QString& w) { speichern(e_.ModellDatei, w, QStringLiteral("ModellDatei")); }

void sSimulation::setSzenarioDatei(const QString& w) { speichern(e_.SzenarioDatei, w, QStringLiteral("SzenarioDatei")); }

void sSimulation::setDatenDatei(const QString& w) { speichern(e_.DatenDatei, w, QStringLiteral("DatenDatei")); }

void sSimulation::setZeichnungsDatei(const QString& w) { speichern(e_.ZeichnungsDatei, w, QStringLiteral("ZeichnungsDatei")); }

void sSimulation::setVektorDatei(const QString& w)
{
    e_.VektorDatei = w;
    // Each step works on the result of the one before: read the file, refill the lists, check the
    // number against them, then show the fields. setObjektDatei keeps the same order.
    VektorDateiEinlesen();
    AuswahlListenFüllen();
    VektorNummerPrüfen();
    VektorEingabenAnzeigen();
    gemeldet(QStringLiteral("VektorDatei"));
}

void sSimulation::setObjektDatei(const QString& w)
{
    e_.ObjektDatei = w;
    ObjektDateiEinlesen();
    AuswahlListenFüllen();
    VektorNummerPrüfen();
    VektorEingabenAnzeigen();
    gemeldet(QStringLiteral("ObjektDatei"));
}

void sSimulation::setAutoreverse(bool w) { speichern(Autoreverse_, w, QStringLiteral("Autoreverse")); }

void sSimulation::setBenutzerleiste(short w)
{
    e_.Benutzerleiste = w;
    Anordnen();
    gemeldet(QStringLiteral("Benutzerleiste"));
}

QString sSimulation::Schriftart() const
{
    // The font is read from surface 1, not from e_.SchriftArt. The two match after setSchriftart.
    return const_cast<sSimulation*>(this)->fläche1_.FontName();
}

void sSimulation::setSchriftart(const QString& w)
{
    fläche1_.setFontName(w);
    fläche2_.setFontName(w);
    e_.SchriftArt = w;
    neuZeichnenWennAngehalten();
    gemeldet(QStringLiteral("SchriftArt"));
}

QString sSimulation::FarbeHintergrund() const
{
    // Returned as a decimal colour number. A scheme name passed to setFarbeHintergrund reads back
    // as a number, e.g. pure red as "255".
    return QString::number(farbNummer(fläche1_.BackColor()));
}

void sSimulation::setFarbeHintergrund(const QString& w)
{
    e_.FarbeHintergrund = w;
    hintergrundSetzen(farbe(w));
    neuZeichnenWennAngehalten();
    gemeldet(QStringLiteral("FarbeHintergrund"));
}

void sSimulation::setFarbeRahmen(const QString& w)
{
    e_.FarbeRahmen = w;
    neuZeichnenWennAngehalten();
    gemeldet(QStringLiteral("FarbeRahmen"));
}

void sSimulation::setHintergrundBild(const QString& w)
{
    e_.HintergrundBild = w;
    // An empty name only clears the flag. The last loaded image stays in Hintergrund_.
    if (!w.isEmpty()) {
        QImage bild;
        if (!bild.load(Plattform::pfadNormal(w))) {
            // On a failed load the stored name and the flag are cleared and the error box shows.
            // The return skips both redraw and notification.
            HintergrundBildGeladen_ = false;
            e_.HintergrundBild.clear();
            FehlerAnzeigen(QStringLiteral("Fehler beim Laden des Hintergrundbildes."));
            return;
        }
        Hintergrund_ = bild;
        HintergrundBildGeladen_ = true;
    } else {
        HintergrundBildGeladen_ = false;
    }
    neuZeichnenWennAngehalten();
    gemeldet(QStringLiteral("HintergrundBild"));
}

void sSimulation::setIterationsIntervall(double w)
{
    e_.IterationsIntervall = w;
    TimerIntervallSetzen();
    gemeldet(QStringLiteral("IterationsIntervall"));
}

void sSimulation::setZeitFaktor(double w)
{
    e_.ZeitFaktor = w;
    TimerIntervallSetzen();
    gemeldet(QStringLiteral("ZeitFaktor"));
}

void sSimulation::setMaßstabEinsZu(double w)
{
    e_.MaßstabEinsZu = w;
    // The zoom field is set to the new value, so it stays in step with the property.
    AuswahlZoom_->setWert(Plattform::CStr(w));
    MaßstabsAnpassung();
    neuZeichnenWennAngehalten();
    gemeldet(QString::fromUtf16(u"MaßstabEinsZu"));
}

void sSimulation::setMaßstabAnzeigen(int w)
{
    e_.MaßstabAnzeigen = w;
    MaßstabsAnpassung();
    neuZeichnenWennAngehalten();
    gemeldet(QString::fromUtf16(u"MaßstabAnzeigen"));
}

bool sSimulation::InternerTimer() const
{
    return läuft();
}

void sSimulation::setInternerTimer(bool w)
{
    // LetzteZeit_ is reset on stop as well. Unlike TimerStart, a running timer is started again.
    LetzteZeit_ = jetzt();
    if (w)
        Zeitgeber_->starten(Intervall_);
    else
        Zeitgeber_->anhalten();
    gemeldet(QStringLiteral("InternerTimer"));
}

void sSimulation::setBerechnungAussetzen(bool w) { speichern(BerechnungAussetzen_, w, QStringLiteral("BerechnungAussetzen")); }

// ---- Timer ---------------------------------------------------------------------------------------

void sSimulation::TimerIntervallSetzen()
{
    // An interval the timer cannot take (not a number, beyond a day) keeps the old one; the
    // timer never runs faster than once a millisecond.
    const double ms = e_.IterationsIntervall * 1000.0;
    if (std::isfinite(ms) && ms <= 86400000.0) {
        // Examples: 0.05 s gives 50 ms. Zero, negative, or anything CInt turns into less than 1
        // becomes 1. A rejected interval skips this, but ZeitschrittBestimmen still runs.
        Intervall_ = std::max(1, ms > 0.0 ? Plattform::CInt(ms) : 1);
        if (läuft())
            Zeitgeber_->starten(Intervall_);
    }
    ZeitschrittBestimmen();
}

void sSimulation::TaktgeberSetzen(std::unique_ptr<Plattform::Taktgeber> t)
{
    // The running state is read before the old timer is stopped, so the new timer picks up where
    // the old one was.
    const bool lief = Zeitgeber_ && läuft();
    if (Zeitgeber_)
        Zeitgeber_->anhalten();
    Zeitgeber_ = std::move(t);
    // Each tick calls Animationsschritt(true).
    Zeitgeber_->Tick.verbinden([this] { Animationsschritt(true); });
    if (lief)
        Zeitgeber_->starten(Intervall_);
}

void sSimulation::UhrSetzen(std::function<double()> uhr)
{
    uhr_ = std::move(uhr);
    // LetzteZeit_ is read again from the new clock, so the next elapsed time is not measured
    // across two clocks.
    LetzteZeit_ = jetzt();
}

void sSimulation::IterationsVerfahrenÜbertragen()
{
    // Each object's calculation gets the method. Objects loaded later are reached only by a later
    // call.
    for (const auto& o : Objekte_)
        o->Berechnung->setIterationsVerfahren(e_.IterationsVerfahren);
}

void sSimulation::TimerStart()
{
    // Returning early keeps LetzteZeit_ from being reset during a run.
    if (läuft())
        return;
    LetzteZeit_ = jetzt();
    Zeitgeber_->starten(Intervall_);
}

void sSimulation::TimerStop()
{
    // TimerStop draws and switches even when the timer was already stopped.
    Zeitgeber_->anhalten();
    Zeichnen(false);
    Umschalten();
}

void sSimulation::TimerStartStop()
{
    if (läuft())
        TimerStop();
    else
        TimerStart();
}

// ---- Error box -----------------------------------------------------------------------------------

void sSimulation::FehlerAnzeigen(const QString& text)
{
    Fehlerkasten::textSetzen(*FehlerKasten_, *FehlerText_, text);
    FehlerKasten_->show();
    // Raised so the box lies above the view's other children.
    FehlerKasten_->raise();
}

void sSimulation::FehlerVerbergen()
{
    FehlerKasten_->hide();
    FehlerSichtbar_ = false;
}

bool sSimulation::FehlerKastenSichtbar() const
{
    // isHidden() reflects only the box's own hide state. It reads visible after show() even while
    // the view itself is off screen.
    return !FehlerKasten_->isHidden();
}

QString sSimulation::FehlerText() const
{
    return FehlerText_->text();
}

void sSimulation::FehlerBestätigen()
{
    // Invokes the button's Klick signal, so the box is hidden through the same handler as a user's
    // click.
    FehlerSchalter_->Klick();
}

void sSimulation::FarbschemaAktualisieren()
{
    // Any frame colour a host set is replaced by the current scheme's frame colour as a number
    // text.
    e_.FarbeRahmen = QString::number(mBerechnung::FarbeAusText(QStringLiteral("cc-rahmen1")));
    rahmenFarben(FehlerRahmen1_, QStringLiteral("cc-rahmen1"), QStringLiteral("cc-hintergrund"));
    rahmenFarben(FehlerRahmen2_, QStringLiteral("cc-rahmen1"), QStringLiteral("cc-anzeige2"));
    FehlerSchalter_->FarbschemaAktualisieren();
    Leiste_->FarbschemaAktualisieren();
    for (sEingabe* e : {AuswahlVektorNummer_, AuswahlVektorBreite_, AuswahlVektorLänge_, AuswahlVektorFarbe_,
                        AuswahlVektorObjektNummer_})
        e->FarbschemaAktualisieren();
    AuswahlVektorGröße_->FarbschemaAktualisieren();
    SchalterVektorenSpeichern_->FarbschemaAktualisieren();
    for (sEingabe* e : {AuswahlZeit_, AuswahlZoom_, AuswahlPerspektive_, AuswahlKamera_})
        e->FarbschemaAktualisieren();
    // Draws without Umschalten.
    Zeichnen(false);
}

} // namespace Quindel
