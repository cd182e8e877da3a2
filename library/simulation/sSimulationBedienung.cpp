// The traffic view's toolbar commands, the time field of the view bar, the vector number of the
// vector editor bar, and the mouse on the surfaces: dragging the time marker and panning.
#include "library/simulation/sSimulation.h"

#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sGroessenwahl.h"
#include "platform/Zahlen.h"

#include <algorithm>
#include <cmath>

namespace Quindel {

// Runs the toolbar command whose caption matches; an unknown caption returns at once, with neither
// a redraw nor SchalterGedrückt.
void sSimulation::LeisteKlick(const QString& Beschriftung)
{
    using Befehl = void (sSimulation::*)();
    static const std::pair<const char16_t*, Befehl> befehle[] = {
        {u"Wiedergabe", &sSimulation::WiedergabeStarten}, {u"Aufnahme", &sSimulation::AufnahmeStarten},
        {u"Autoreverse", &sSimulation::AutoreverseUmschalten}, {u"Pause", &sSimulation::TimerStartStop},
        {u"Neustart", &sSimulation::Neustart},            {u"Status", &sSimulation::StatusUmschalten},
        {u"Lineal", &sSimulation::LinealUmschalten},       {u"Drucken", &sSimulation::DruckenMitDialog},
        {u"Ursprung", &sSimulation::AusschnittZurücksetzen},
    };
    bool bekannt = false;
    for (const auto& [name, befehl] : befehle)
        if (Beschriftung == QString::fromUtf16(name)) {
            (this->*befehl)();
            bekannt = true;
            break;
        }
    if (!bekannt && Beschriftung == u"Nullpunkt") {
        // abs(1 - x) toggles between 0 and 1.
        NullpunktAnzeigen_ = std::abs(1 - NullpunktAnzeigen_);
        bekannt = true;
    }
    if (!bekannt)
        return;
    neuZeichnenWennAngehalten();
    QString b = Beschriftung;
    SchalterGedrückt(b);
}

void sSimulation::AuswahlZeitGeändert()
{
    bool ok = false;
    double w = Plattform::CDbl(AuswahlZeit_->Wert(), &ok);
    // During playback (status 0) a factor above 1 is reset to 1, the field included; while
    // recording any number is taken. Text that is no number keeps the old factor. Example: 2.5 in
    // playback becomes 1.
    if (AufzeichnungsStatus_ == 0 && ok && w > 1.0) {
        AuswahlZeit_->setWert(QStringLiteral("1"));
        w = 1.0;
    }
    if (ok)
        e_.ZeitFaktor = w;
}

void sSimulation::AnsichtsFeldGeändert(const QString& feld)
{
    if (feld == u"AuswahlZoom") {
        bool ok = false;
        const double w = Plattform::CDbl(AuswahlZoom_->Wert(), &ok);
        // Text that is no number keeps the old scale, yet scale and reference are recomputed
        // either way.
        if (ok)
            e_.MaßstabEinsZu = w;
        MaßstabsAnpassung();
        BezugAktualisieren();
    } else if (feld == u"AuswahlPerspektive") {
        const QString w = AuswahlPerspektive_->Wert();
        // Other words leave the perspective as it was; the picture is redrawn in any case.
        if (w == u"Draufsicht")
            e_.Perspektive = QStringLiteral("oben");
        else if (w == u"Seitenansicht")
            e_.Perspektive = QStringLiteral("seitlich");
        Zeichnen(false);
        Umschalten();
    } else if (feld == u"AuswahlKamera") {
        using Befehl = void (sSimulation::*)();
        // Labels map to the modes: fest 0, springend 1, gleitend 2, Fahrtrichtung 3; text matching
        // none runs nothing.
        static const std::pair<const char16_t*, Befehl> modi[] = {
            {u"Genordet fest", &sSimulation::BezugStraße},
            {u"Genordet gleitend", &sSimulation::BezugNachführen},
            {u"Genordet springend", &sSimulation::BezugSpringend},
            {u"Fahrtrichtung", &sSimulation::BezugObjekt},
        };
        const QString w = AuswahlKamera_->Wert();
        for (const auto& [name, befehl] : modi)
            if (w == QString::fromUtf16(name))
                (this->*befehl)();
    }
}

void sSimulation::VektorFeldGeändert(const QString& feld)
{
    // Checked first, so a number past the last vector creates one before the lookup.
    VektorNummerPrüfen();
    bool ok = false;
    cVektor* v = Vektor(static_cast<int>(Plattform::CDbl(AuswahlVektorNummer_->Wert(), &ok)));
    if (!v)
        return;
    const auto zahl = [](sEingabe* e) { return Plattform::CDbl(e->Wert()); };
    if (feld == u"AuswahlVektorObjektNummer") {
        if (Objekte_.empty())
            return;
        // Clamped to the short range before the cast, so 40000 becomes 32767.
        v->Objekt = static_cast<short>(std::clamp(zahl(AuswahlVektorObjektNummer_), -32768.0, 32767.0));
        // The chooser offers the vector quantities of that object, without the leading entries.
        if (cObjekt* o = Objekt(v->Objekt))
            GrößenListenSetzen(*o->Berechnung, false);
    } else if (feld == QString::fromUtf16(u"AuswahlVektorGröße")) {
        v->Größe = AuswahlVektorGröße_->WertGröße();
    } else if (feld == u"AuswahlVektorFarbe") {
        v->Farbe = AuswahlVektorFarbe_->Wert();
    } else if (feld == u"AuswahlVektorBreite") {
        v->Breite = zahl(AuswahlVektorBreite_);
    } else if (feld == QString::fromUtf16(u"AuswahlVektorLänge")) {
        v->LängenMaßstab = zahl(AuswahlVektorLänge_);
    }
    // A halted view shows the change through one animation step.
    if (!läuft())
        Animationsschritt();
}

void sSimulation::AuswahlListenFüllen()
{
    const double n = static_cast<double>(Objekte_.size());
    // The object field allows 1 up to the object count, or only 0 when there are none.
    AuswahlVektorObjektNummer_->setMinimum(n > 0.0 ? 1.0 : 0.0);
    AuswahlVektorObjektNummer_->setMaximum(n);
    if (n > 0.0) {
        // The object the field shows; a number outside the objects shows none.
        const double k = Plattform::CDbl(AuswahlVektorObjektNummer_->Wert());
        // Clamping to -1 … n + 1 keeps the integer conversion in range while any value beyond
        // still names no object.
        if (cObjekt* o = Objekt(Plattform::CInt(std::clamp(k, -1.0, n + 1.0))))
            GrößenListenSetzen(*o->Berechnung, true);
    } else {
        AuswahlVektorGröße_->setListeGrößen(QStringLiteral("<Leer>"));
    }
    AuswahlKamera_->setBegriffsListe(QStringLiteral("Genordet fest;Genordet springend;Genordet gleitend;Fahrtrichtung"));
    AuswahlPerspektive_->setBegriffsListe(QStringLiteral("Draufsicht;Seitenansicht"));
    AuswahlVektorFarbe_->setBegriffsListe(
        QString::fromUtf16(u"<Leer>;Schwarz;Grau;Braun;Rot;Orange;Gelb;Grün;Türkis;Blau;Violett;Weiß"));
    AuswahlZoom_->setNachkommastellen(2);
    AuswahlZeit_->setNachkommastellen(3);
}

void sSimulation::VektorNummerPrüfen()
{
    bool ok = false;
    double n = Plattform::CDbl(AuswahlVektorNummer_->Wert(), &ok);
    // Text that is no number, or a number of 0 or less, becomes 1.
    if (!ok || n <= 0.0) {
        AuswahlVektorNummer_->setWert(QStringLiteral("1"));
        n = 1.0;
    }
    // Example: with 2 vectors and 7 in the field, vector 3 is appended and the field then shows 3.
    if (n > static_cast<double>(Vektoren_.size())) {
        // Only one new vector, numbered next after the last.
        auto v = std::make_unique<cVektor>();
        v->Objekt = 1;
        v->Größe = QStringLiteral("<Leer>");
        v->Farbe = QString::fromUtf16(u"Weiß");
        v->WertAnpassung = QString::fromUtf16(u"LängeProportional");
        // The width follows the scale: at 1:500 it is 25.
        v->Breite = e_.MaßstabEinsZu / 20.0;
        Vektoren_.push_back(std::move(v));
        AuswahlVektorNummer_->setWert(QString::number(Vektoren_.size()));
    }
}

void sSimulation::VektorEingabenAnzeigen()
{
    bool ok = false;
    const cVektor* v = Vektor(static_cast<int>(Plattform::CDbl(AuswahlVektorNummer_->Wert(), &ok)));
    // A number naming no vector leaves the fields as they are.
    if (!v)
        return;
    AuswahlVektorFarbe_->setWert(v->Farbe);
    AuswahlVektorBreite_->setWert(Plattform::CStr(v->Breite));
    AuswahlVektorLänge_->setWert(Plattform::CStr(v->LängenMaßstab));
    AuswahlVektorObjektNummer_->setWert(QString::number(v->Objekt));
    AuswahlVektorGröße_->setWertGröße(v->Größe);
}

void sSimulation::GrößenListenSetzen(cBerechnung& E, bool mitLeer)
{
    // Vector quantities only; the keys follow that selection.
    const QString namen = E.ListeNamen(-1, 0);
    // With mitLeer each list gets a leading entry (<Leer>, key Vektor, part ?), so names, keys and
    // parts stay aligned by index.
    AuswahlVektorGröße_->setListeGrößen(mitLeer ? QStringLiteral("<Leer>;") + namen : namen);
    AuswahlVektorGröße_->setListeSchlüssel(mitLeer ? QStringLiteral("Vektor;") + E.ListeSchlüssel() : E.ListeSchlüssel());
    AuswahlVektorGröße_->setListeTeile(mitLeer ? QStringLiteral("?;") + E.ListeTeile() : E.ListeTeile());
}

// ---- Mouse ---------------------------------------------------------------------------------------

void sSimulation::MausGedrückt(double X, double Y)
{
    const auto& [marke, balkenY, anfang, ende] = Zeitleiste_;
    // Zeitleiste_ holds the marker, the bar's Y and its start and end X; a press within 0.5 of the
    // bar's Y between start and end starts dragging, only while marker and bar Y are non-zero.
    if (marke != 0.0 && balkenY != 0.0 && std::abs(Y - balkenY) < 0.5 && anfang <= X && X <= ende) {
        // The timer's state is kept so that the release can restore it.
        TimerVorZiehen_ = läuft();
        TimerStop();
        ZeitZiehen = true;
        return;
    }
    if (e_.Bezugsobjekt != 0)
        return;
    Verschieben_ = true;
    anzeige_->setCursor(Qt::SizeAllCursor);
    // The anchors fold in the current offset, so moves count from the press: the camera moves
    // against the mouse in X and with it in Y, and Z follows the vertical mouse as Y does.
    VerschiebeAnkerX_ = X + KamerapositionX_;
    VerschiebeAnkerY_ = KamerapositionY_ - Y;
    VerschiebeAnkerZ_ = KamerapositionZ_ - Y;
}

void sSimulation::MausBewegt(double X, double Y)
{
    const double anfang = Zeitleiste_[2], ende = Zeitleiste_[3];
    if (ZeitZiehen && anfang != ende) {
        // The point is clamped to the bar and turned into a time by its share of it: start 100,
        // end 300, X 250 gives 0.75 of the recording's end time.
        X = std::clamp(X, std::min(anfang, ende), std::max(anfang, ende));
        ZeitPunkt_ = (X - anfang) / (ende - anfang) * AufzeichnungsEnde_;
        AufzeichnungSuchen();
        Animationsschritt(true);
        StatusBewegung();
        update();
    }
    // Panning stops once a reference object is set, even in the middle of a drag.
    if (Verschieben_ && e_.Bezugsobjekt == 0) {
        KamerapositionX_ = VerschiebeAnkerX_ - X;
        KamerapositionY_ = Y + VerschiebeAnkerY_;
        KamerapositionZ_ = Y + VerschiebeAnkerZ_;
        if (!läuft()) {
            AnsichtNachführen();
            Zeichnen(false);
            Umschalten();
        }
    }
}

void sSimulation::MausLosgelassen()
{
    if (ZeitZiehen) {
        ZeitZiehen = false;
        // A final seek for the time last reached; the timer then runs with Intervall_ only if it
        // ran before the press.
        AufzeichnungSuchen();
        if (TimerVorZiehen_)
            Zeitgeber_->starten(Intervall_);
        else
            Zeitgeber_->anhalten();
    }
    // Panning ends and the cursor returns on every release, whether a drag took place or not.
    Verschieben_ = false;
    anzeige_->unsetCursor();
}

} // namespace Quindel
