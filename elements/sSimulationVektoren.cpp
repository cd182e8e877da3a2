// Simulation view: the bar that creates, deletes and edits the vector arrows. It keeps no
// state of its own: the arrow shown is the one numbered in AuswahlVektorNummer, and every
// change goes straight into the arrow list.
#include "elements/sSimulation.h"
#include "elements/sSimulationIntern.h"

#include "elements/mMeldungen.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "run/mAblaufsteuerung.h"
#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"

namespace Applikation {

namespace {

using S = sSimulation;

// Prepares one number field of the bar. The title, unit and range are set before the value, which
// is written as text by Plattform::CStr and later read back by zahl through CDbl.
void zahlFeld(sEingabe& e, const char* titel, double min, double max, double wert)
{
    e.setTitel(QString::fromUtf8(titel));
    e.setEingabeTyp(0);
    e.setEinheit(QString());
    e.setMinimum(min);
    e.setMaximum(max);
    e.setWert(Plattform::CStr(wert));
}

// The range first, then the value, so that the value is kept within it.
void zeigen(sEingabe& e, double min, double max, double wert)
{
    e.setMinimum(min);
    e.setMaximum(max);
    e.setWert(Plattform::CStr(wert));
}

// Each of the Übernehmen methods below reads its numbers from the fields this way, as text turned
// into a double.
double zahl(sEingabe& e) { return Plattform::CDbl(e.Wert()); }

} // namespace

// The number field starts with the range 0 to 0 until VektorNummerGrenzenSetzen gives it 1 to the
// number of arrows, and the object and Größe lists start as "<Leer>". Each change handler
// connected below writes the changed field into the arrow and then recomputes the still picture.
void vektorFelderEinrichten(sSimulation& s)
{
    s.knopf(S::SchalterNeu).setBeschriftung(QStringLiteral("N"));
    s.knopf(S::SchalterLöschen).setBeschriftung(QStringLiteral("L"));
    sEingabe& nummer = s.feld(S::AuswahlVektorNummer);
    nummer.setTitel(QString());
    nummer.setEingabeTyp(0);
    nummer.setIntervall(1);
    nummer.setMinimum(0);
    nummer.setMaximum(0);
    nummer.setWert(QStringLiteral("1"));
    nummer.setEinheit(QString());
    sEingabe& objekt = s.feld(S::AuswahlVektorObjektName);
    objekt.setTitel(QStringLiteral("Objekt"));
    objekt.setEingabeTyp(3);
    objekt.setMaximum(1);
    objekt.setEinheit(QString());
    sEingabe& größe = s.feld(S::AuswahlVektorGröße);
    größe.setTitel(QStringLiteral("Größe"));
    größe.setEingabeTyp(3);
    größe.setBegriffsListe(QStringLiteral("<Leer>"));
    größe.setWert(QStringLiteral("<Leer>"));
    // Breite and Länge start at 0 to 100 with the value 1. VektorEingabenAnzeigen widens both to 0
    // to 10000 once an arrow is shown.
    zahlFeld(s.feld(S::AuswahlVektorBreite), "B", 0, 100, 1);
    s.feld(S::AuswahlVektorBreite).setIntervall(0.1);
    zahlFeld(s.feld(S::AuswahlVektorLänge), "L", 0, 100, 1);
    s.feld(S::AuswahlVektorLänge).setMultiplikator(1.5);
    s.feld(S::AuswahlVektorLänge).setNachkommastellen(5);
    // Colour channels are whole numbers from 0 to 255.
    const std::pair<S::Feld, const char*> farben[] = {
        {S::AuswahlVektorRot, "R"}, {S::AuswahlVektorGrün, "G"}, {S::AuswahlVektorBlau, "B"}};
    for (const auto& [f, titel] : farben) {
        zahlFeld(s.feld(f), titel, 0, 255, 0);
        s.feld(f).setNachkommastellen(0);
        s.feld(f).setIntervall(1);
    }
    const std::pair<S::Feld, const char*> versatz[] = {
        {S::AuswahlVektorX, "X"}, {S::AuswahlVektorY, "Y"}, {S::AuswahlVektorZ, "Z"}};
    // Offsets run from -10000 to 10000 with two decimals and step 0.1.
    for (const auto& [f, titel] : versatz) {
        zahlFeld(s.feld(f), titel, -10000, 10000, 0);
        s.feld(f).setNachkommastellen(2);
        s.feld(f).setIntervall(0.1);
    }

    // The handlers hold the view by reference, so they are valid only while the view exists.
    s.knopf(S::SchalterNeu).Klick.verbinden([&s] { s.VektorNeu(); });
    s.knopf(S::SchalterLöschen).Klick.verbinden([&s] { s.VektorLöschen(); });
    // The fields are refilled from the newly chosen arrow before the Größe is taken back into it.
    // Without that, the previous arrow's Größe would be written into the new one.
    nummer.Änderung.verbinden([&s] {
        s.VektorEingabenAnzeigen();
        s.VektorGrößeÜbernehmen();
        s.StandbildNachrechnen();
    });
    // The Größe list must belong to the new object before the chosen Größe is looked up in it.
    objekt.Änderung.verbinden([&s] {
        s.VektorGrößenListeFüllen();
        s.VektorGrößeÜbernehmen();
        s.StandbildNachrechnen();
    });
    größe.Änderung.verbinden([&s] {
        s.VektorGrößeÜbernehmen();
        s.StandbildNachrechnen();
    });
    for (S::Feld f : {S::AuswahlVektorBreite, S::AuswahlVektorLänge})
        s.feld(f).Änderung.verbinden([&s] {
            s.VektorMaßeÜbernehmen();
            s.StandbildNachrechnen();
        });
    for (S::Feld f : {S::AuswahlVektorRot, S::AuswahlVektorGrün, S::AuswahlVektorBlau})
        s.feld(f).Änderung.verbinden([&s] {
            s.VektorFarbeÜbernehmen();
            s.StandbildNachrechnen();
        });
    for (S::Feld f : {S::AuswahlVektorX, S::AuswahlVektorY, S::AuswahlVektorZ})
        s.feld(f).Änderung.verbinden([&s] {
            s.VektorVersatzÜbernehmen();
            s.StandbildNachrechnen();
        });
}

// Lays out two rows of fields in twips, with B as the total width and h as the row height. With u
// = B/7 and v = 6.25u, the buttons take 0.75u and the five columns take v, which adds up to B. For
// B = 7000: u = 1000 and v = 6250, so Neu spans 0 to 375 and Löschen 375 to 750. Objekt starts at
// 750 with width 2083.3, and Blau starts at 5958.3 and ends at 7000. Negative sizes become 0
// pixels.
void sSimulation::vektorFelderAnordnen(double B, double h)
{
    const double u = B / 7.0, v = 6.25 * u;
    auto setzen = [](QWidget& w, double links, double oben, double breite, double höhe) {
        w.setGeometry(Plattform::pixelAusTwips(links), Plattform::pixelAusTwips(oben),
                      std::max(Plattform::pixelAusTwips(breite), 0), std::max(Plattform::pixelAusTwips(höhe), 0));
    };
    const double spalte[] = {0.75 * u, 0.75 * u + 2 * v / 6, 0.75 * u + 3 * v / 6, 0.75 * u + 4 * v / 6,
                             0.75 * u + 5 * v / 6};
    setzen(knopf(SchalterNeu), 0, 0, 0.375 * u, h);
    setzen(knopf(SchalterLöschen), 0.375 * u, 0, 0.375 * u, h);
    setzen(feld(AuswahlVektorObjektName), spalte[0], 0, v / 3, h);
    setzen(feld(AuswahlVektorBreite), spalte[1], 0, v / 6, h);
    setzen(feld(AuswahlVektorRot), spalte[2], 0, v / 6, h);
    setzen(feld(AuswahlVektorGrün), spalte[3], 0, v / 6, h);
    setzen(feld(AuswahlVektorBlau), spalte[4], 0, v / 6, h);
    setzen(feld(AuswahlVektorNummer), 0, h, 0.75 * u, h);
    setzen(feld(AuswahlVektorGröße), spalte[0], h, v / 3, h);
    setzen(feld(AuswahlVektorLänge), spalte[1], h, v / 6, h);
    setzen(feld(AuswahlVektorX), spalte[2], h, v / 6, h);
    setzen(feld(AuswahlVektorY), spalte[3], h, v / 6, h);
    setzen(feld(AuswahlVektorZ), spalte[4], h, v / 6, h);
}

namespace {
int vektorNummer(sEingabe& e) { return Plattform::CInt(zahl(e)); }
} // namespace

// Only numbers from 1 to AnzahlVektoren pass. With 3 arrows, "0" and "4" fail, while "2.5" passes,
// and the arrow used is then whatever vektorNummer makes of it through CInt.
bool sSimulation::VektorNummerGültig() const
{
    const double n = Plattform::CDbl(felder_[AuswahlVektorNummer]->Wert());
    return n > 0 && n <= mVektorraum::AnzahlVektoren();
}

// The field's name is stored in the arrow even when no object has that name. The result is true
// only when the looked-up number lies within 1 to AnzahlObjekte. Callers rely on a true result to
// index mObjektraum::Objekt with it.
bool sSimulation::VektorObjektÜbernehmen()
{
    if (!VektorNummerGültig())
        return false;
    VektorDaten* v = mVektorraum::Vektor(vektorNummer(feld(AuswahlVektorNummer)));
    if (!v)
        return false;
    v->ObjektName = feld(AuswahlVektorObjektName).Wert();
    v->ObjektNummer = mObjektraum::ObjektNummerErmitteln(v->ObjektName);
    return v->ObjektNummer >= 1 && v->ObjektNummer <= mObjektraum::AnzahlObjekte();
}

// The list is "<Leer>" followed by the object's names, joined with ';'. Because this first writes
// the object field into the arrow, the object field must already hold the right name.
void sSimulation::VektorGrößenListeFüllen()
{
    if (!VektorObjektÜbernehmen()) {
        feld(AuswahlVektorGröße).setBegriffsListe(QStringLiteral("<Leer>"));
        return;
    }
    const VektorDaten* v = mVektorraum::Vektor(vektorNummer(feld(AuswahlVektorNummer)));
    cObjekt* o = mObjektraum::Objekt(v->ObjektNummer);
    feld(AuswahlVektorGröße).setBegriffsListe(QStringLiteral("<Leer>;") + o->Berechnung.ListeNamen(-1, 0));
}

// The Größe is stored both as text and as the number that the object's calculation assigns to that
// name.
void sSimulation::VektorGrößeÜbernehmen()
{
    if (!VektorObjektÜbernehmen())
        return;
    VektorDaten* v = mVektorraum::Vektor(vektorNummer(feld(AuswahlVektorNummer)));
    v->Größe = feld(AuswahlVektorGröße).Wert();
    v->GrößenNummer = mObjektraum::Objekt(v->ObjektNummer)->Berechnung.GrößenNummer(v->Größe);
}

// An invalid number or a missing arrow changes nothing, and no error is reported.
void sSimulation::VektorMaßeÜbernehmen()
{
    if (!VektorNummerGültig())
        return;
    VektorDaten* v = mVektorraum::Vektor(vektorNummer(feld(AuswahlVektorNummer)));
    if (!v)
        return;
    v->Breite = zahl(feld(AuswahlVektorBreite));
    v->Länge = zahl(feld(AuswahlVektorLänge));
}

// Unlike VektorMaßeÜbernehmen, this one calls ZeichnungenAktualisieren itself after storing the
// colour.
void sSimulation::VektorFarbeÜbernehmen()
{
    if (!VektorNummerGültig())
        return;
    VektorDaten* v = mVektorraum::Vektor(vektorNummer(feld(AuswahlVektorNummer)));
    if (!v)
        return;
    v->Rot = zahl(feld(AuswahlVektorRot));
    v->Grün = zahl(feld(AuswahlVektorGrün));
    v->Blau = zahl(feld(AuswahlVektorBlau));
    mZeichnungsraum::ZeichnungenAktualisieren();
}

void sSimulation::VektorVersatzÜbernehmen()
{
    if (!VektorNummerGültig())
        return;
    VektorDaten* v = mVektorraum::Vektor(vektorNummer(feld(AuswahlVektorNummer)));
    if (!v)
        return;
    v->X = zahl(feld(AuswahlVektorX));
    v->Y = zahl(feld(AuswahlVektorY));
    v->Z = zahl(feld(AuswahlVektorZ));
    mZeichnungsraum::ZeichnungenAktualisieren();
}

// Without a valid arrow, both lists become "<Leer>" and every number field is set to the range 0
// to 0 with the value 0. VektorGrößenListeFüllen then fails inside VektorObjektÜbernehmen, so it
// also leaves only "<Leer>".
void sSimulation::VektorEingabenAnzeigen()
{
    const VektorDaten* v = VektorNummerGültig() ? mVektorraum::Vektor(vektorNummer(feld(AuswahlVektorNummer))) : nullptr;
    if (!v) {
        feld(AuswahlVektorObjektName).setBegriffsListe(QStringLiteral("<Leer>"));
        feld(AuswahlVektorObjektName).setWert(QStringLiteral("<Leer>"));
        VektorGrößenListeFüllen();
        for (Feld f : {AuswahlVektorBreite, AuswahlVektorLänge, AuswahlVektorRot, AuswahlVektorGrün,
                       AuswahlVektorBlau, AuswahlVektorX, AuswahlVektorY, AuswahlVektorZ})
            zeigen(feld(f), 0, 0, 0);
        return;
    }
    // The fields are written first and read back into the arrow; copies of the arrow's values
    // keep them from being overwritten half-way.
    const VektorDaten a = *v;
    // The object list and name must be set before the Größe list is filled, and that list must be
    // filled before the Größe value is set, since each step reads the field written just before
    // it.
    feld(AuswahlVektorObjektName).setBegriffsListe(mObjektraum::ListeObjekte());
    feld(AuswahlVektorObjektName).setWert(a.ObjektName);
    VektorGrößenListeFüllen();
    feld(AuswahlVektorGröße).setWert(a.Größe);
    VektorGrößeÜbernehmen();
    zeigen(feld(AuswahlVektorBreite), 0, 10000, a.Breite);
    zeigen(feld(AuswahlVektorLänge), 0, 10000, a.Länge);
    zeigen(feld(AuswahlVektorRot), 0, 255, a.Rot);
    zeigen(feld(AuswahlVektorGrün), 0, 255, a.Grün);
    zeigen(feld(AuswahlVektorBlau), 0, 255, a.Blau);
    zeigen(feld(AuswahlVektorX), -10000, 10000, a.X);
    zeigen(feld(AuswahlVektorY), -10000, 10000, a.Y);
    zeigen(feld(AuswahlVektorZ), -10000, 10000, a.Z);
}

// With 0 arrows the range is 0 to 0; with 5 arrows it is 1 to 5. After that the fields are
// refilled for whatever number the field now holds.
void sSimulation::VektorNummerGrenzenSetzen()
{
    const int n = mVektorraum::AnzahlVektoren();
    feld(AuswahlVektorNummer).setMinimum(n > 0 ? 1 : 0);
    feld(AuswahlVektorNummer).setMaximum(n);
    VektorEingabenAnzeigen();
    VektorGrößeÜbernehmen();
}

// While the timer runs, nothing is done here. Otherwise one time step is computed, and
// Animationsschritt runs with true and then with false.
void sSimulation::StandbildNachrechnen()
{
    if (zeitgeberLäuft())
        return; // the next step shows the change
    mAblaufsteuerung::ZeitschrittBerechnen(true);
    Animationsschritt(true);
    Animationsschritt(false);
}

// The new arrow carries the view's Bezeichnung and an empty object and Größe. The bars are
// refilled first, and then the number field is set to AnzahlVektoren(), the highest number.
void sSimulation::VektorNeu()
{
    mVektorraum::ErzeugeVektor(Bezeichnung, QString(), QString(), 1, 1, 0, 0, 0, 255, 255, 255);
    mZeichnungsraum::ZeichnungenAktualisieren();
    LeistenBestücken();
    feld(AuswahlVektorNummer).setWert(QString::number(mVektorraum::AnzahlVektoren()));
    VektorEingabenAnzeigen();
    StandbildNachrechnen();
}

// The FrageStellen hook is asked when it is set, and mMeldungen otherwise. Any answer other than 2
// leaves the arrow in place.
void sSimulation::VektorLöschen()
{
    const QString frage = QStringLiteral("Sie sind dabei, den Vektorpfeil ") + feld(AuswahlVektorNummer).Wert()
                          + QStringLiteral(" aus dieser Simulation zu entfernen. Sind Sie ganz sicher?");
    const int antwort = FrageStellen ? FrageStellen(frage) : mMeldungen::FrageStellen(frage);
    if (antwort != 2)
        return;
    mVektorraum::VektorEntfernen(vektorNummer(feld(AuswahlVektorNummer)));
    mZeichnungsraum::ZeichnungenAktualisieren();
    LeistenBestücken();
    StandbildNachrechnen();
}

// The ten fields form a ring. Each one gets the field after it as its first target and the field
// before it as its second; for i = 0 these are Größe and Z. The number field points to itself, and
// Kamera and Zoom point to each other.
void sSimulation::TabZieleAktualisieren()
{
    const Feld ring[] = {AuswahlVektorObjektName, AuswahlVektorGröße, AuswahlVektorBreite, AuswahlVektorLänge,
                         AuswahlVektorRot, AuswahlVektorGrün, AuswahlVektorBlau, AuswahlVektorX,
                         AuswahlVektorY, AuswahlVektorZ};
    constexpr int n = sizeof(ring) / sizeof(ring[0]);
    for (int i = 0; i < n; ++i)
        feld(ring[i]).TabZieleSetzen(&feld(ring[(i + 1) % n]), &feld(ring[(i + n - 1) % n]));
    feld(AuswahlVektorNummer).TabZieleSetzen(&feld(AuswahlVektorNummer), &feld(AuswahlVektorNummer));
    feld(AuswahlKamera).TabZieleSetzen(&feld(AuswahlZoom), &feld(AuswahlZoom));
    feld(AuswahlZoom).TabZieleSetzen(&feld(AuswahlKamera), &feld(AuswahlKamera));
}

} // namespace Applikation
