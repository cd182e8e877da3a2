// The traffic view's animation step: road grip, model time, lights, engines, collisions,
// camera follow, vector arrows, drawing and the switch of the two surfaces.
#include "library/simulation/sSimulation.h"

#include "library/modeleditor/mModell.h"
#include "library/simulation/mSimulation.h"
#include "library/simulation/mZeichnenSzene.h"
#include "platform/Texte.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Quindel {

namespace {

// Quantity names looked up in each object's calculation by grip assignment, collisions and arrows;
// collisions resolve them to quantity numbers once per object and read values by number.
const QString Position = QStringLiteral("Position");
const QString Ausdehnung = QStringLiteral("Ausdehnung");
const QString Geschwindigkeit = QStringLiteral("Geschwindigkeit");
const QString Masse = QStringLiteral("Masse");

template <class T>
T* element(const std::vector<std::unique_ptr<T>>& liste, int n)
{
    // Numbers are one-based: n = 1 gives the first element, while 0, negatives and size + 1 give
    // nullptr, which every caller tests.
    if (n < 1 || n > static_cast<int>(liste.size()))
        return nullptr;
    return liste[static_cast<std::size_t>(n - 1)].get();
}

// "Intern equals True": a truth value, the number -1 or a truth word.
bool istWahr(const QVariant& v)
{
    // An absent value is false, so a call without an argument takes the light step path.
    if (!v.isValid())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const std::optional<bool> w = Plattform::Wahrheitswort(v.toString());
        if (w)
            return *w;
    }
    // Anything else counts as true only when it converts to exactly -1, so 1 or the text "1" is
    // false here, unlike wahr in the scene file.
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d == -1.0;
}

} // namespace

cAmpel* sSimulation::Ampel(int n) const { return element(Ampeln_, n); }
cStraße* sSimulation::Straße(int n) const { return element(Straßen_, n); }
cGegenstand* sSimulation::Gegenstand(int n) const { return element(Gegenstände_, n); }
cVektor* sSimulation::Vektor(int n) const { return element(Vektoren_, n); }
cLinearkombi* sSimulation::Linearkombi(int n) const { return element(Linearkombis_, n); }

// ---- Time --------------------------------------------------------------------------------------

double sSimulation::jetzt() const
{
    // An installed clock function takes precedence over the internal timer.
    if (uhr_)
        return uhr_();
    // A clock that never goes back: no negative step across midnight.
    static QElapsedTimer uhr;
    // The timer starts on the first call, so the first reading is near 0 and LetzteZeit_ should be
    // set from jetzt() before real steps rely on it.
    if (!uhr.isValid())
        uhr.start();
    return static_cast<double>(uhr.nsecsElapsed()) / 1e9;
}

void sSimulation::ZeitschrittBestimmen()
{
    const double t = jetzt();
    // In iteration mode the step is the fixed interval whatever time passed; otherwise it is the
    // time since the last call scaled by ZeitFaktor, e.g. 0.02 s passed with factor 2 gives 0.04.
    // LetzteZeit_ is updated in both modes, so after leaving iteration mode the first real step
    // covers only the time since the last call.
    const double dt = e_.IterationsModus != 0 ? e_.IterationsIntervall : (t - LetzteZeit_) * e_.ZeitFaktor;
    IterationAngepasst_ = dt;
    LetzteZeit_ = t;
}

void sSimulation::ZeitFortschreiben()
{
    ZeitschrittBestimmen();
    // A write position of 0 resets the model time to 0 instead of advancing it; AufzeichnungsEnde_
    // only grows, so it holds the latest time reached.
    if (Schreibposition_ != 0.0)
        ZeitPunkt_ += IterationAngepasst_;
    else
        ZeitPunkt_ = 0.0;
    if (ZeitPunkt_ > AufzeichnungsEnde_)
        AufzeichnungsEnde_ = ZeitPunkt_;
}

// ---- The step ----------------------------------------------------------------------------------

void sSimulation::Animationsschritt(const QVariant& Intern)
{
    // Grip is assigned before the objects step, so each object computes with the road under its
    // current place.
    StraßendatenZuweisen();
    // Only an internal tick does the full step; any other call refreshes the objects with a zero
    // step and skips lights, collisions and recording.
    if (istWahr(Intern)) {
        // Status 1 advances the model time and the objects, status 0 reads the recording, and any
        // other status does neither.
        if (AufzeichnungsStatus_ == 1)
            ZeitFortschreiben();
        Zeitschritt(ZeitPunkt_);
        // In playback the lights take the time of the step played last, once: a tick that
        // waits for the next recorded step leaves them as they are.
        if (AufzeichnungsStatus_ == 1 || AmpelnNachholen_)
            AmpelnSchalten();
        // Cleared after every internal tick, so a pending catch-up of the lights happens at most
        // once.
        AmpelnNachholen_ = false;
        if (AufzeichnungsStatus_ == 1)
            ObjekteRechnen(IterationAngepasst_);
        if (AufzeichnungsStatus_ == 0)
            AufzeichnungLesen();
        KollisionsPrüfung();
        if (!ZeitZiehen)
            BerechnungDurchgeführt();
    } else {
        ObjekteRechnen(0.0);
    }
    // Camera and arrows follow after the collisions, so they show the places and speeds the
    // collision handling left.
    AnsichtNachführen();
    VektorenAktualisieren();
    Zeichnen(false);
    // Every step drawn while recording is one more recorded step.
    if (AufzeichnungsStatus_ == 1)
        AufzeichnungSchreiben();
    // The surface just drawn stops being the target; the other one is cleared and becomes the
    // target for the next step.
    Umschalten();
}

// For each object, among the roads whose box West..Ost by Süd..Nord holds its place, the one with
// the nearest centre is chosen; e.g. at (5, 5) a centre at (0, 0) is 7.07 away and one at (10, 4)
// is 5.10, so the second wins. Ties keep the earlier road, centres 1000 or farther are never
// chosen, and an object on no road gets grip 0.
void sSimulation::StraßendatenZuweisen()
{
    static const QString haftung = QString::fromUtf16(u"Straßenhaftung");
    for (const auto& o : Objekte_) {
        double best = 1000.0;
        cStraße* straße = nullptr;
        const double x = o->Berechnung->X(Position);
        const double y = o->Berechnung->Y(Position);
        for (const auto& s : Straßen_) {
            s->Aktuell = false;
            if (s->West() <= x && x <= s->Ost() && s->Süd() <= y && y <= s->Nord()) {
                const double d = std::hypot(x - s->PositionX, y - s->PositionY);
                if (d < best) {
                    best = d;
                    straße = s.get();
                }
            }
        }
        if (!straße) {
            o->Berechnung->setX(haftung, 0.0);
        } else {
            o->Berechnung->setX(haftung, straße->Haftung());
            straße->Aktuell = true;
        }
    }
}

// Each light advances by IterationAngepasst_, which only ZeitschrittBestimmen sets, and is then
// reported under its one-based number.
void sSimulation::AmpelnSchalten()
{
    for (std::size_t n = 0; n < Ampeln_.size(); ++n) {
        Ampeln_[n]->Zeitschritt(IterationAngepasst_);
        AmpelZustandMelden(static_cast<int>(n) + 1);
    }
}

void sSimulation::AmpelZustandMelden(int n)
{
    cAmpel* a = Ampel(n);
    if (!a)
        return;
    // The reference is used only before the event: a handler may resize or clear the list, so
    // afterwards the index is checked again and the state is read anew.
    int& gemeldet = GemeldeterAmpelZustand_[static_cast<std::size_t>(n - 1)];
    // The event fires only on a change against the last reported state, so a light that stays the
    // same raises nothing.
    if (a->Zustand() != gemeldet) {
        short nummer = static_cast<short>(n);
        int von = gemeldet;
        int nach = a->Zustand();
        AmpelUmgesprungen(nummer, von, nach);
        // A handler may have cleared the lights.
        if (static_cast<int>(GemeldeterAmpelZustand_.size()) >= n && Ampel(n))
            GemeldeterAmpelZustand_[static_cast<std::size_t>(n - 1)] = Ampel(n)->Zustand();
    }
}

void sSimulation::ObjekteRechnen(double dt)
{
    // Suspending the calculation also skips the zero step of a non-internal call.
    if (BerechnungAussetzen_)
        return;
    for (const auto& o : Objekte_)
        o->Zeitschritt(dt);
}

void sSimulation::VektorenAktualisieren()
{
    // An arrow of no object gets zero values: it is not drawn.
    for (const auto& v : Vektoren_) {
        // Object 0 or a number past the end yields no object.
        cObjekt* o = Objekt(v->Objekt);
        if (!o) {
            v->Zeitschritt(0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
            continue;
        }
        const cBerechnung& E = *o->Berechnung;
        // Direction and elevation angles are passed negated.
        v->Zeitschritt(E.X(Position), E.Y(Position), E.z(Position), E.Betrag(v->Größe),
                       -E.Richtungswinkel(v->Größe), -E.Höhenwinkel(v->Größe));
    }
    for (const auto& k : Linearkombis_) {
        cObjekt* o = Objekt(k->Objekt());
        if (!o) {
            k->Zeitschritt(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
            continue;
        }
        const cBerechnung& E = *o->Berechnung;
        // A combination draws two quantities of one object, each as magnitude, direction and
        // elevation.
        const QString g1 = k->Größe(1), g2 = k->Größe(2);
        k->Zeitschritt(E.X(Position), E.Y(Position), E.z(Position), E.Betrag(g1), -E.Richtungswinkel(g1),
                       -E.Höhenwinkel(g1), E.Betrag(g2), -E.Richtungswinkel(g2), -E.Höhenwinkel(g2));
    }
}

// ---- Collisions --------------------------------------------------------------------------------

void sSimulation::KollisionsKörperLesen(std::vector<Kollisionspaare::Körper>& körper)
{
    // Both vectors track the object count; quantity numbers are looked up once per object, and
    // place and extent are then read by number.
    körper.resize(Objekte_.size());
    KollisionsNummern_.resize(Objekte_.size());
    for (std::size_t i = 0; i < Objekte_.size(); ++i) {
        const cBerechnung& A = *Objekte_[i]->Berechnung;
        const short p = A.GrößenNummer(Position), a = A.GrößenNummer(Ausdehnung);
        körper[i] = {A.XN(p), A.YN(p), A.ZN(p), A.XN(a), A.YN(a), A.ZN(a)};
        // Masse and Geschwindigkeit numbers are kept for GruppenwerteSchreiben while no handler
        // runs.
        KollisionsNummern_[i] = {A.GrößenNummer(Masse), A.GrößenNummer(Geschwindigkeit)};
    }
}

namespace {

bool gleich(const std::vector<Kollisionspaare::Körper>& a, const std::vector<Kollisionspaare::Körper>& b)
{
    // Bit for bit, so that an undefined value equals itself.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

} // namespace

void sSimulation::KollisionsPrüfung()
{
    if (KollisionAussetzen)
        return;
    // The objects are sorted by their places once; each object's candidates are found when its
    // turn comes. They are handled in the order of the plain test of every pair (a, then b > a,
    // then the items of a), each with the couplings of the moment. Handling a touch changes only
    // masses, speeds and couplings; a host's handler of the collision events may change more, and
    // then the places are read anew.
    KollisionsKörperLesen(KollisionsKörper_);
    // The search is rebuilt only here and in nachHandler; kandidaten must return indices in
    // ascending order for the upper_bound resumption below.
    KollisionsSuche_.vorbereiten(KollisionsKörper_);
    // Without any connected handler, couplings are kept in the book from the couplings present at
    // the start and written back only at the end; with handlers every coupling is written to the
    // objects at once.
    const bool beobachtet = KollisionsEreignis.verbunden() || KollisionGegenstand.verbunden();
    KollisionUnbeobachtet_ = !beobachtet;
    if (KollisionUnbeobachtet_) {
        KopplungenVorher_.resize(Objekte_.size());
        for (std::size_t i = 0; i < Objekte_.size(); ++i)
            KopplungenVorher_[i] = Objekte_[i]->Kopplungsinstanz();
        KopplungenImBuch_ = Kopplungen_.beginnen(KopplungenVorher_, AnzahlKollisionen_);
    }
    // After a handler's change the objects are sorted anew.
    const auto nachHandler = [&]() {
        // Without handlers nothing can move an object, so nothing is re-read. Otherwise the bodies
        // are read into the spare vector, and the search is rebuilt only if some value changed bit
        // for bit; the swap keeps both buffers' capacity.
        if (!beobachtet)
            return;
        KollisionsKörperLesen(KollisionsKörperNeu_);
        if (gleich(KollisionsKörperNeu_, KollisionsKörper_))
            return;
        std::swap(KollisionsKörper_, KollisionsKörperNeu_);
        KollisionsSuche_.vorbereiten(KollisionsKörper_);
    };
    for (int a = 1; a <= static_cast<int>(Objekte_.size()); ++a) {
        KollisionsSuche_.kandidaten(a - 1, KollisionsKandidaten_);
        // a's coupling changes only where a touch is handled.
        short ka = KopplungJetzt(a);
        // p is advanced before the body, so after a handler it can be set to the next candidate
        // instead.
        for (std::size_t p = 0; p < KollisionsKandidaten_.size();) {
            const int b = KollisionsKandidaten_[p] + 1;
            ++p;
            // Only a handler can remove objects; with the book there is none.
            if (!KopplungenImBuch_ && (!Objekt(a) || !Objekt(b)))
                break;
            // Members of one group pass over each other whether they touch or not: the
            // couplings are looked at first, which spares a crowd's group the touch test.
            const short kb = KopplungJetzt(b);
            // A pair is tested when both are uncoupled or their couplings differ: ka = kb = 3 is
            // skipped, ka = 0 with kb = 2 is tested, and two objects held by the same item (both
            // -2) are skipped too.
            if (((ka == 0 && kb == 0) || ka != kb) &&
                Kollisionspaare::berühren(KollisionsKörper_[static_cast<std::size_t>(a - 1)],
                                          KollisionsKörper_[static_cast<std::size_t>(b - 1)])) {
                Kollision(static_cast<short>(a), static_cast<short>(b));
                // The touch may have given a a new coupling, which the following candidates must
                // be compared with.
                ka = KopplungJetzt(a);
                if (beobachtet) {
                    // A handler may have moved objects or run a test of its own: the test goes
                    // on with the candidates behind b as they are now.
                    nachHandler();
                    KollisionsSuche_.kandidaten(a - 1, KollisionsKandidaten_);
                    // The next candidate is the first index above b - 1 in the fresh list, so b is
                    // not handled twice and candidates that moved before b are not revisited.
                    p = static_cast<std::size_t>(
                        std::upper_bound(KollisionsKandidaten_.begin(), KollisionsKandidaten_.end(), b - 1) -
                        KollisionsKandidaten_.begin());
                }
            }
        }
        for (int g = 1; g <= static_cast<int>(Gegenstände_.size()); ++g) {
            cGegenstand* G = Gegenstand(g);
            // The item loop stops when a is gone or the bodies no longer reach a.
            if (!Objekt(a) || !G || static_cast<std::size_t>(a) > KollisionsKörper_.size())
                break;
            // A removed item takes no part in collisions.
            if (G->Durchlässig || G->Gelöscht)
                continue;
            const Kollisionspaare::Körper& A = KollisionsKörper_[static_cast<std::size_t>(a - 1)];
            const double dx = G->PositionX - A.x, dy = G->PositionY - A.y, dz = G->PositionZ - A.z;
            const double d3 = std::sqrt(dx * dx + dy * dy + dz * dz);
            // The reach is the mean of the six extents: extents 2, 2, 2 against an item of 1, 1, 1
            // give 1.5, so a centre distance up to 1.5 counts as a touch.
            const double r3 = (A.ay + A.ax + A.az + G->Höhe() + G->Breite() + G->Länge()) / 6.0;
            // Read per item, since a touch with an earlier item sets a's coupling to minus that
            // item's number.
            const short ka = KopplungJetzt(a);
            // The test reduces to ka != -g: only an object already held by this very item is
            // skipped.
            if (d3 <= r3 && (ka == 0 || ka != -g)) {
                KollisionGegenstandSub(static_cast<short>(a), g);
                nachHandler();
            }
        }
    }
    // Each object takes its group's mass and speed from the book first, then its coupling number.
    if (KopplungenImBuch_) {
        for (std::size_t i = 0; i < Objekte_.size(); ++i) {
            const int nummer = static_cast<int>(i) + 1;
            GruppenwerteÜbernehmen(nummer);
            Objekte_[i]->setKopplungsinstanz(Kopplungen_.kopplung(nummer - 1));
        }
    }
    // Reset so that Kollision and GruppenwerteSchreiben called outside the test write directly and
    // look up fresh quantity numbers.
    KopplungenImBuch_ = false;
    KollisionUnbeobachtet_ = false;
}

void sSimulation::GruppenwerteSchreiben(std::size_t i, const Kopplungsbuch::Werte& w)
{
    // Within a collision test without handlers the quantity numbers looked up at its start serve.
    cBerechnung& E = *Objekte_[i]->Berechnung;
    const bool gemerkt = KollisionUnbeobachtet_ && i < KollisionsNummern_.size();
    // The cache holds only while unobserved, because a handler could rebuild an object's
    // calculation and so its numbers.
    const short masse = gemerkt ? KollisionsNummern_[i][0] : E.GrößenNummer(Masse);
    const short tempo = gemerkt ? KollisionsNummern_[i][1] : E.GrößenNummer(Geschwindigkeit);
    E.setXN(masse, w.masse);
    E.setXN(tempo, w.tempo[0]);
    E.setYN(tempo, w.tempo[1]);
    E.setZN(tempo, w.tempo[2]);
}

void sSimulation::GruppenwerteÜbernehmen(int ObjektNummer)
{
    // The object takes its group's values before they are read; taking them again later writes
    // the same values.
    if (!KopplungenImBuch_)
        return;
    if (const Kopplungsbuch::Werte* w = Kopplungen_.werte(ObjektNummer - 1))
        GruppenwerteSchreiben(static_cast<std::size_t>(ObjektNummer - 1), *w);
}

// Couples the two objects into one group moving as a single mass; an object held by an item
// instead passes the other to that item's collision.
void sSimulation::Kollision(short Objekt1, short Objekt2)
{
    if (KollisionAussetzen)
        return;
    cObjekt* o1 = Objekt(Objekt1);
    cObjekt* o2 = Objekt(Objekt2);
    if (!o1 || !o2)
        return;
    const short K1 = KopplungJetzt(Objekt1), K2 = KopplungJetzt(Objekt2);
    if (K1 < 0) {
        KollisionGegenstandSub(Objekt2, K1);
        return;
    }
    if (K2 < 0) {
        KollisionGegenstandSub(Objekt1, K2);
        return;
    }
    // Coupling numbers run up to MaxAnzahl and are refused beyond it until KollisionenLöschen
    // resets the count.
    if (AnzahlKollisionen_ >= cBerechnung::MaxAnzahl) {
        FehlerAnzeigen(QStringLiteral("Zu viele Kollisionen: höchstens 32767 Kopplungen, bis sie gelöscht werden."));
        return;
    }
    // Both objects first take their group values from the book, so the masses and speeds read
    // below are current.
    GruppenwerteÜbernehmen(Objekt1);
    GruppenwerteÜbernehmen(Objekt2);
    const cBerechnung& E1 = *o1->Berechnung;
    const cBerechnung& E2 = *o2->Berechnung;
    const double m1 = E1.X(Masse), m2 = E2.X(Masse);
    const double g1[3] = {E1.X(Geschwindigkeit), E1.Y(Geschwindigkeit), E1.z(Geschwindigkeit)};
    const double g2[3] = {E2.X(Geschwindigkeit), E2.Y(Geschwindigkeit), E2.z(Geschwindigkeit)};
    Kopplungsbuch::Werte w;
    w.masse = m1 + m2;
    const double M = w.masse;
    for (int i = 0; i < 3; ++i)
        w.tempo[i] = M != 0.0 ? (m1 * g1[i] + m2 * g2[i]) / M : (g1[i] + g2[i]) / 2.0;
    AnzahlKollisionen_ = static_cast<short>(AnzahlKollisionen_ + 1);
    const short N = AnzahlKollisionen_;
    if (KopplungenImBuch_) {
        Kopplungen_.koppeln(Objekt1 - 1, Objekt2 - 1, N, w);
    } else {
        for (std::size_t i = 0; i < Objekte_.size(); ++i) {
            cObjekt& o = *Objekte_[i];
            const int nummer = static_cast<int>(i) + 1;
            const short k = o.Kopplungsinstanz();
            // Besides the two objects, every member of either former positive group takes N and
            // the values, so two groups merge into one.
            if (nummer == Objekt1 || nummer == Objekt2 || (K1 > 0 && k == K1) || (K2 > 0 && k == K2)) {
                o.setKopplungsinstanz(N);
                GruppenwerteSchreiben(i, w);
            }
        }
    }
    // The event fires after the values are written, so a handler sees the merged group.
    KollisionsEreignis(Objekt1, Objekt2);
}

void sSimulation::KollisionGegenstandSub(short ObjektNummer, int GegenstandsNummer)
{
    if (KollisionAussetzen)
        return;
    cObjekt* o = Objekt(ObjektNummer);
    if (!o)
        return;
    const int g = std::abs(GegenstandsNummer);
    // The coupling is minus the item number, clamped to 32767 so it fits a short: item 5 gives -5,
    // and the sign of the argument is ignored.
    const short k = static_cast<short>(-std::min(g, 32767));
    if (KopplungenImBuch_) {
        GruppenwerteÜbernehmen(ObjektNummer);
        Kopplungen_.lösen(ObjektNummer - 1, k);
    } else {
        o->setKopplungsinstanz(k);
    }
    if (cGegenstand* G = Gegenstand(g)) {
        short nummer = ObjektNummer;
        int typ = G->Typ;
        // The speed reported is the one before the stop below; on the book path it is the group's
        // speed just taken.
        double tempo = o->Berechnung->Betrag(Geschwindigkeit);
        KollisionGegenstand(nummer, typ, tempo);
    }
    // A handler may have removed the object.
    if (cObjekt* x = Objekt(ObjektNummer))
        x->Berechnung->setBetrag(Geschwindigkeit, 0.0);
}

// Couplings and count are reset together, so the numbers 1 upward can be given out again.
void sSimulation::KollisionenLöschen()
{
    for (const auto& o : Objekte_)
        o->setKopplungsinstanz(0);
    AnzahlKollisionen_ = 0;
}

// ---- Drawing -----------------------------------------------------------------------------------

Ansichtswerte sSimulation::ansicht()
{
    Ansichtswerte a;
    a.BezX = AnsichtX_;
    a.BezY = AnsichtY_;
    a.BezZ = AnsichtZ_;
    a.BezW = AnsichtRichtung_;
    a.BezH = AnsichtHöhe_;
    a.RotX = KamerapositionX_;
    a.RotY = KamerapositionY_;
    a.RotZ = KamerapositionZ_;
    a.RotW = AnsichtDrehung_;
    a.RotH = AnsichtNeigung_;
    a.FH = FarbeHintergrund();
    // Without a target the drawing surface is null.
    a.Zeichenfläche = Zeichenziel_ ? &Zeichenziel_->fläche() : nullptr;
    a.MaßstabsHöhe = SkalaHöhe_;
    a.MaßstabsBreite = SkalaBreite_;
    a.Perspektive = e_.Perspektive;
    return a;
}

void sSimulation::Zeichnen(bool Drucken)
{
    // Without a target nothing is drawn and the time bar is emptied.
    if (!Zeichenziel_) {
        Zeitleiste_ = {};
        return;
    }
    mZeichnen::PixelFaktorSetzen(FlächenPixelFaktor_);
    const Ansichtswerte a = ansicht();
    // Back to front: roads, items other than type 5, lights, objects, arrows and active
    // combinations, then type 5 items on top. Deleted items are skipped.
    for (const auto& s : Straßen_)
        s->Zeichnen(a);
    for (const auto& g : Gegenstände_)
        if (!g->Gelöscht && g->Typ != 5)
            g->Zeichnen(a);
    for (const auto& l : Ampeln_)
        l->Zeichnen(a);
    for (std::size_t i = 0; i < Objekte_.size(); ++i) {
        const int r = Objekte_[i]->Zeichnen(a);
        // SprungNötig_ takes the drawing result of the reference object only, by its one-based
        // number.
        if (static_cast<int>(i) + 1 == e_.Bezugsobjekt)
            SprungNötig_ = r;
    }
    for (const auto& v : Vektoren_)
        v->Zeichnen(a);
    for (const auto& k : Linearkombis_)
        if (k->Aktiv)
            k->Zeichnen(a);
    for (const auto& g : Gegenstände_)
        if (!g->Gelöscht && g->Typ == 5)
            g->Zeichnen(a);
    Bildfläche& f = Zeichenziel_->fläche();
    if (NullpunktAnzeigen_ != 0)
        mSimulation::NullpunktZeichnen(std::sqrt(SkalaHöhe_ * SkalaBreite_) / 20.0, 1.0, QStringLiteral("Schwarz"),
                                       {AnsichtX_, AnsichtY_, AnsichtRichtung_, KamerapositionX_, KamerapositionY_,
                                        AnsichtDrehung_},
                                       a);
    // Value 4 draws no scale.
    if (e_.MaßstabAnzeigen != 4)
        mSimulation::MaßstabZeichnen(e_.MaßstabAnzeigen, e_.MaßstabEinsZu / 600.0, &f);
    // Printing or a hidden status leaves the time bar at zeros.
    std::array<double, 4> zeitleiste{};
    if (!Drucken && e_.StatusAnzeigen)
        zeitleiste = mSimulation::StatusZeichnen(&f, AufzeichnungsStatus_, läuft(), 1, FlächenPixelFaktor_,
                                                 QStringLiteral("cc-rahmen1"), QStringLiteral("cc-rahmen2"),
                                                 Autoreverse_, ZeitPunkt_, AufzeichnungsEnde_);
    if (!Drucken)
        mModell::UmrandungZeichnen(e_.FarbeRahmen, &f);
    mModell::SchattenTextZeichnen(Warntext_, WarntextGröße_, WarntextFarbe_, &f);
    Zeitleiste_ = zeitleiste;
}

void sSimulation::Umschalten()
{
    Bildfeld* ziel = nullptr;
    // Only exactly 1 selects the second surface; any other value selects the first and sets 1, so
    // calls alternate.
    if (Flächenwahl_ == 1.0) {
        Flächenwahl_ = 0.0;
        ziel = &fläche2_;
    } else {
        Flächenwahl_ = 1.0;
        ziel = &fläche1_;
    }
    Zeichenziel_ = ziel;
    ziel->Cls();
    if (HintergrundBildGeladen_)
        ziel->bildZeichnen(Hintergrund_);
    anzeige_->update();
}

} // namespace Quindel
