/*
 * Creates the real controls of a component on its area and wraps each in an adapter that
 * implements the matching child interface. The Adapter template converts placement between twips
 * and the widget's pixels and reaches the widget through a QPointer, so every access after the
 * widget is destroyed throws Verweigerung. The member-list macros stamp out forwarding members.
 * Each adapter's constructor connects the control's events to the interface events of the same
 * name. The factories parent each control to the area, set its object name and initial properties,
 * and some then set a form size, the stacking order or hidden visibility. bibliotheksordner
 * locates the library's own file through dladdr.
 */
#include "library/components/Bibliotheksbausatz.h"

#include "library/accessories/Information.h"
#include "library/accessories/sFahrzeugWahl.h"
#include "library/components/Verweigerung.h"
#include "library/modeleditor/sAusgabe.h"
#include "library/modeleditor/sDiagramm.h"
#include "library/modeleditor/sGroessenwahl.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sKombiEingabe.h"
#include "library/modeleditor/sObjektleiste.h"
#include "library/modeleditor/sHintergrund.h"
#include "library/modeleditor/sLogo.h"
#include "library/modeleditor/sModell.h"
#include "library/modeleditor/sPanel.h"
#include "library/modeleditor/sRegler.h"
#include "library/modeleditor/sFlussdiagramm.h"
#include "library/modeleditor/sSteuerung.h"
#include "library/simulation/cObjekt.h"
#include "library/simulation/sSimulation.h"
#include "platform/Installation.h"
#include "platform/Schriften.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>

#include <dlfcn.h>

#include <algorithm>
#include <type_traits>

namespace Quindel {

namespace {

// Placement in twips over the control's pixel geometry; the control belongs to the area.
template <typename Schnitt, typename W>
class Adapter : public Schnitt {
public:
    // The QPointer turns null when Qt deletes the widget, for example together with its parent
    // area.
    explicit Adapter(W* w) : w_(w) {}

    // The widget holds whole pixels, so a value read back is a pixel count times TwipsProPixel and
    // may differ from the twips that were written.
    float Left() const override { return static_cast<float>(w()->x() * Plattform::TwipsProPixel); }
    // Only x changes; the current y is kept.
    void setLeft(float v) override { w()->move(Plattform::pixelAusTwips(v), w()->y()); }
    float Top() const override { return static_cast<float>(w()->y() * Plattform::TwipsProPixel); }
    void setTop(float v) override { w()->move(w()->x(), Plattform::pixelAusTwips(v)); }
    float Width() const override { return static_cast<float>(w()->width() * Plattform::TwipsProPixel); }
    // Width and height go through größeSetzen so that the control learns its new size immediately.
    void setWidth(float v) override { größeSetzen(Plattform::pixelAusTwips(v), w()->height()); }
    float Height() const override { return static_cast<float>(w()->height() * Plattform::TwipsProPixel); }
    void setHeight(float v) override { größeSetzen(w()->width(), Plattform::pixelAusTwips(v)); }
    // Uses isHidden, so the answer depends on the control's own hidden flag and not on whether its
    // area is on screen yet.
    bool Visible() const override { return !w()->isHidden(); }
    void setVisible(bool v) override { w()->setVisible(v); }
    void NachVorn() override { w()->raise(); }
    // Non-null only when the wrapped control derives from Applikation::Element. GrößenDefinieren,
    // setSimulation and setModell pass this pointer to the other control.
    Applikation::Element* element() override
    {
        if constexpr (std::is_base_of_v<Applikation::Element, W>)
            return w();
        else
            return nullptr;
    }

protected:
    // A control takes a new size at once, shown or not. A component lays its children out and
    // draws into them before its area is on screen (Getriebe's engine curve at the start), and
    // a hidden widget would learn its size only when it is shown: its diagram would scale the
    // curve to a picture of no size and keep the axes it had.
    void größeSetzen(int breite, int höhe)
    {
        W* x = w();
        const QSize alt = x->size();
        x->resize(breite, höhe);
        // For a hidden widget, resize only records WA_PendingResizeEvent. Sending the QResizeEvent
        // by hand, with the old size, runs the resize handling now. Clearing the flag first keeps
        // Qt from delivering another resize event when the widget is shown.
        if (x->testAttribute(Qt::WA_PendingResizeEvent)) {
            x->setAttribute(Qt::WA_PendingResizeEvent, false);
            QResizeEvent e(x->size(), alt);
            QCoreApplication::sendEvent(x, &e);
        }
    }

    // The control, or a refusal once its area is gone.
    W* w() const
    {
        // A null pointer means the area, or something else, has deleted the control.
        if (!w_)
            throw Verweigerung(QStringLiteral("Das Steuerelement ist nicht mehr vorhanden."));
        return w_.data();
    }

private:
    QPointer<W> w_;
};

// Get and set forwarded by name. The getter casts the control's result to the interface's type T.
#define QUINDEL_ADAPTER_E(T, N)                                                                                \
    T N() const override { return static_cast<T>(w()->N()); }                                                  \
    void set##N(T v) override { w()->set##N(v); }
// Read-only forwarding, with the same cast to T.
#define QUINDEL_ADAPTER_G(T, N) T N() const override { return static_cast<T>(w()->N()); }
#define QUINDEL_ADAPTER_M(N) void N() override { w()->N(); }
// A one-argument call forwarded unchanged.
#define QUINDEL_ADAPTER_A(N, T) void N(T a) override { w()->N(a); }
// A member the control does not offer: a call is refused.
#define QUINDEL_ADAPTER_NEIN(N)                                                                               \
    void N() override { throw Verweigerung(QStringLiteral("Dieses Steuerelement bietet \"" #N "\" nicht.")); }

class ModellAdapter : public Adapter<iModell, sModell> {
public:
    // Each line becomes an override forwarding to the sModell member of the same name.
    // ModellSpeichern is the exception: it is always refused.
    QUINDEL_ADAPTER_E(QString, Pfad)
    QUINDEL_ADAPTER_E(QString, ModellDatei)
    QUINDEL_ADAPTER_E(QString, HauptModellName)
    QUINDEL_ADAPTER_E(short, ErforderlicheAutomatisch)
    QUINDEL_ADAPTER_E(short, ZuordnungenAutomatisch)
    QUINDEL_ADAPTER_E(short, Benutzerleiste)
    QUINDEL_ADAPTER_G(bool, ModellGeändert)
    QUINDEL_ADAPTER_M(ModellEinlesen)
    QUINDEL_ADAPTER_NEIN(ModellSpeichern)
    QUINDEL_ADAPTER_M(FarbschemaAktualisieren)
    QUINDEL_ADAPTER_A(ListeErforderlicheGrößen, QString)
    QUINDEL_ADAPTER_A(TabellenKapitelZuweisen, QString)
    void DatensatzEinlesen(const QString& d, const QString& a) override { w()->DatensatzEinlesen(d, a); }
    double SIFaktor(const QString& g) const override { return w()->SIFaktor(g); }
    QUINDEL_ADAPTER_E(QString, AktuellesTeilModell)
    double TabelleMinX(const QString& t) const override { return w()->TabelleMinX(t); }
    double TabelleMaxX(const QString& t) const override { return w()->TabelleMaxX(t); }
    double TabellenAbfrage(const QString& t, double e) const override { return w()->TabellenAbfrage(t, e); }
    double GrößeX(const QString& g) const override { return w()->GrößeX(g); }
    void setGrößeX(const QString& g, double v) override { w()->setGrößeX(g, v); }
    // The control's ModellÄnderung event raises the interface's event of the same name on this
    // adapter.
    explicit ModellAdapter(sModell* m) : Adapter(m) { m->ModellÄnderung.verbinden([this] { ModellÄnderung(); }); }
};

class SimulationAdapter : public Adapter<iSimulation, sSimulation> {
public:
    // Connects six of the control's events to the interface events of the same name, with the same
    // arguments.
    explicit SimulationAdapter(sSimulation* s) : Adapter(s)
    {
        s->Zeitschritt.verbinden([this](double& t) { Zeitschritt(t); });
        s->DiagrammrelevanteÄnderung.verbinden([this](short& n, short& a) { DiagrammrelevanteÄnderung(n, a); });
        s->DiagrammEinzelwert.verbinden(
            [this](short& o, short& g, double& x, double& y, double& z) { DiagrammEinzelwert(o, g, x, y, z); });
        s->DiagrammWertübernahme.verbinden([this] { DiagrammWertübernahme(); });
        s->BerechnungDurchgeführt.verbinden([this] { BerechnungDurchgeführt(); });
        s->KollisionGegenstand.verbinden([this](short& o, int& g, double& v) { KollisionGegenstand(o, g, v); });
    }
    QUINDEL_ADAPTER_E(QString, Pfad)
    QUINDEL_ADAPTER_E(QString, ModellDatei)
    QUINDEL_ADAPTER_E(QString, DatenDatei)
    QUINDEL_ADAPTER_E(QString, ZeichnungsDatei)
    QUINDEL_ADAPTER_E(QString, SzenarioDatei)
    QUINDEL_ADAPTER_E(QString, ObjektDatei)
    QUINDEL_ADAPTER_E(QString, VektorDatei)
    QUINDEL_ADAPTER_E(double, IterationsIntervall)
    QUINDEL_ADAPTER_E(short, IterationsModus)
    QUINDEL_ADAPTER_E(short, IterationsVerfahren)
    QUINDEL_ADAPTER_E(short, Benutzerleiste)
    QUINDEL_ADAPTER_E(short, AuswahlLeiste)
    QUINDEL_ADAPTER_E(double, MaßstabEinsZu)
    QUINDEL_ADAPTER_E(QString, FarbeHintergrund)
    QUINDEL_ADAPTER_M(MaßstabsAnpassung)
    QUINDEL_ADAPTER_M(BezugObjekt)
    QUINDEL_ADAPTER_M(BezugAktualisieren)
    void Animationsschritt() override { w()->Animationsschritt(); }
    QUINDEL_ADAPTER_M(Umschalten)
    QUINDEL_ADAPTER_A(Zeichnen, bool)
    QString ObjektModellName(int n) const override { return w()->ObjektModellName(nr(n)); }
    void setObjektObjektName(int n, const QString& v) override { w()->setObjektObjektName(nr(n), v); }
    void setObjektZeichnungsName(int n, const QString& v) override { w()->setObjektZeichnungsName(nr(n), v); }
    double ObjektX(int n, const QString& g) const override { return w()->ObjektX(nr(n), g); }
    void setObjektX(int n, const QString& g, double v) override { w()->setObjektX(nr(n), g, v); }
    double ObjektY(int n, const QString& g) const override { return w()->ObjektY(nr(n), g); }
    double ObjektZ(int n, const QString& g) const override { return w()->ObjektZ(nr(n), g); }
    double ObjektBetrag(int n, const QString& g) const override { return w()->ObjektBetrag(nr(n), g); }
    double ObjektRichtungswinkel(int n, const QString& g) const override { return w()->ObjektRichtungswinkel(nr(n), g); }
    double ObjektHöhenwinkel(int n, const QString& g) const override { return w()->ObjektHöhenwinkel(nr(n), g); }
    QString GrößenFormelzeichen(int n, const QString& g) const override { return w()->GrößenFormelzeichen(nr(n), g); }
    QString GrößenEinheit(int n, const QString& g) const override { return w()->GrößenEinheit(nr(n), g); }
    QString ListeNamen(int n, bool v, bool s) const override { return w()->ListeNamen(nr(n), v, s); }
    QString ListeSchlüssel(int n, bool v, bool s) const override { return w()->ListeSchlüssel(nr(n), v, s); }
    QString ListeTeile(int n) const override { return w()->ListeTeile(nr(n)); }
    void setLinearKombiAktiv(int n, bool v) override { w()->setLinearKombiAktiv(nr(n), v); }
    void setLinearKombiKreisRadius(int n, double v) override { w()->setLinearKombiKreisRadius(nr(n), v); }
    bool LinearKombiKreisberührung(int n) const override { return w()->LinearKombiKreisberührung(nr(n)); }
    void setLinearKombiKreisFarbe(int n, const QString& v) override { w()->setLinearKombiKreisFarbe(nr(n), v); }
    void setLinearKombiVektorFarbe(int n, int k, const QString& v) override { w()->setLinearKombiVektorFarbe(nr(n), k, v); }
    // An element number beyond the view's 16 bits names no element.
    static short nr(int n) { return n >= -32768 && n <= 32767 ? static_cast<short>(n) : short(0); }
    QUINDEL_ADAPTER_G(int, AnzahlObjekte)
    QUINDEL_ADAPTER_G(double, ZeitPunkt)
    QUINDEL_ADAPTER_M(VektorDateiEinlesen)
    QUINDEL_ADAPTER_M(ModellAktualisieren)
    QUINDEL_ADAPTER_M(ObjekteAktualisieren)
    QUINDEL_ADAPTER_M(Neustart)
    QUINDEL_ADAPTER_M(LadeSzenario)
    QUINDEL_ADAPTER_M(FarbschemaAktualisieren)
    QUINDEL_ADAPTER_M(TimerStart)
    QUINDEL_ADAPTER_M(TimerStop)
    QUINDEL_ADAPTER_M(TimerStartStop)
    QUINDEL_ADAPTER_M(AufnahmeStarten)
    QUINDEL_ADAPTER_M(WiedergabeStarten)
    QUINDEL_ADAPTER_M(AufzeichnungSpeichernMitDialog)
    QUINDEL_ADAPTER_M(AufzeichnungÖffnenMitDialog)
    QUINDEL_ADAPTER_E(QString, Perspektive)
    QUINDEL_ADAPTER_E(bool, StatusAnzeigen)
    QUINDEL_ADAPTER_E(int, MaßstabAnzeigen)
    bool KollisionAussetzen() const override { return w()->KollisionAussetzen; }
    void setKollisionAussetzen(bool v) override { w()->KollisionAussetzen = v; }
    QUINDEL_ADAPTER_M(LöscheLetztesObjekt)
    QUINDEL_ADAPTER_A(LöscheAlleGegenstände, int)
    QUINDEL_ADAPTER_M(BezugNachführen)
    void setObjektY(int n, const QString& g, double v) override { w()->setObjektY(nr(n), g, v); }
    void setObjektZ(int n, const QString& g, double v) override { w()->setObjektZ(nr(n), g, v); }
    void WarntextAnzeigen(const QString& i, double g, const QString& f) override { w()->WarntextAnzeigen(i, g, f); }
    void ErzeugeObjekt(const QString& o, const QString& m, const QString& d, const QString& z, const QString& f1,
                       const QString& f2) override
    {
        w()->ErzeugeObjekt(o, m, d, z, f1, f2);
    }
    void ErzeugeStraße(double x, double y, double z, int t, const QString& f, const QVariant& k) override
    {
        w()->ErzeugeStraße(x, y, z, t, f, k);
    }
    void ErzeugeGegenstand(int t, double x, double y, double z, const QVariant& h, const QVariant& b, const QString& f1,
                           const QString& f2, const QVariant& d) override
    {
        w()->ErzeugeGegenstand(t, x, y, z, h, b, f1, f2, d);
    }
    void KonfigurationGegenstand(short n, int t, const QString& a, double x, double y, double z, const QVariant& h,
                                 const QVariant& b, const QString& f1, const QString& f2, bool d) override
    {
        w()->KonfigurationGegenstand(n, t, a, x, y, z, h, b, f1, f2, d);
    }
    void BezugsobjektFestlegen(short o, short k, double x, double y, double z) override
    {
        w()->BezugsobjektFestlegen(o, k, x, y, z);
    }
    QUINDEL_ADAPTER_M(KollisionenLöschen)
    short Kopplung(int n) const override { return w()->Kopplung(nr(n)); }
    QUINDEL_ADAPTER_E(double, KamerapositionX)
    QUINDEL_ADAPTER_E(double, KamerapositionY)
    QUINDEL_ADAPTER_E(double, KamerapositionZ)
    QUINDEL_ADAPTER_E(bool, BerechnungAussetzen)
    QUINDEL_ADAPTER_E(short, Bezugsobjekt)
    QUINDEL_ADAPTER_E(short, Kamera)
    QUINDEL_ADAPTER_G(double, Breite)
    void KollisionGegenstandSub(short o, int g) override { w()->KollisionGegenstandSub(o, g); }
    void setObjektKopplungsinstanz(int n, short v) override { w()->setObjektKopplungsinstanz(nr(n), v); }
};

class DiagrammAdapter : public Adapter<iDiagramm, sDiagramm> {
public:
    explicit DiagrammAdapter(sDiagramm* d) : Adapter(d)
    {
        d->Rekonstruktion.verbinden([this] { Rekonstruktion(); });
        d->MausGedrückt.verbinden([this](double x, double y) { MausGedrückt(x, y); });
    }
    void HervorhebungSetzen(double x, double y, const QString& f, double r) override { w()->HervorhebungSetzen(x, y, f, r); }
    // The diagram's plain properties and calls come from its member list; members with several
    // arguments or a child argument follow by hand.
    QUINDEL_DIAGRAMM_GLIEDER(QUINDEL_ADAPTER_E, QUINDEL_ADAPTER_G, QUINDEL_ADAPTER_M, QUINDEL_ADAPTER_A)
    void GrößenDefinieren(iKind& q) override { w()->GrößenDefinieren(q.element()); }
    void GebundenEinzelwert(short o, short g, double x, double y, double z) override
    {
        w()->GebundenEinzelwert(o, g, x, y, z);
    }
    void Punkt(int r, double x, double y, long a) override { w()->Punkt(r, x, y, a); }
    void setFarbePunkte(int r, const QString& v) override { w()->setFarbePunkte(r, v); }
    void setFarbeMarkierungen(int r, const QString& v) override { w()->setFarbeMarkierungen(r, v); }
    void setVerbinden(int r, short v) override { w()->setVerbinden(r, v); }
};

class AusgabeAdapter : public Adapter<iAusgabe, sAusgabe> {
public:
    using Adapter::Adapter;
    QUINDEL_AUSGABE_GLIEDER(QUINDEL_ADAPTER_E, QUINDEL_ADAPTER_G, QUINDEL_ADAPTER_M, QUINDEL_ADAPTER_A)
};

class PanelAdapter : public Adapter<iPanel, sPanel> {
public:
    // A click on the panel reaches the interface's Klick with the button text.
    explicit PanelAdapter(sPanel* p) : Adapter(p) { p->Klick.verbinden([this](QString& b) { Klick(b); }); }
    QUINDEL_PANEL_GLIEDER(QUINDEL_ADAPTER_E, QUINDEL_ADAPTER_G, QUINDEL_ADAPTER_M, QUINDEL_ADAPTER_A)
    void SchalterListeMitMarkierung(const QString& l, const QString& m) override { w()->SchalterListeMitMarkierung(l, m); }
};

class LogoAdapter : public Adapter<iLogo, sLogo> {
public:
    explicit LogoAdapter(sLogo* l) : Adapter(l) { l->Klick.verbinden([this] { Klick(); }); }
    QUINDEL_LOGO_GLIEDER(QUINDEL_ADAPTER_E, QUINDEL_ADAPTER_G, QUINDEL_ADAPTER_M, QUINDEL_ADAPTER_A)
};

class GrößenwahlAdapter : public Adapter<iGrößenwahl, sGrößenwahl> {
public:
    // A change in the chooser raises Änderung with the text the control passes.
    explicit GrößenwahlAdapter(sGrößenwahl* g) : Adapter(g) { g->Änderung.verbinden([this](QString& wo) { Änderung(wo); }); }
    QUINDEL_GROESSENWAHL_GLIEDER(QUINDEL_ADAPTER_E, QUINDEL_ADAPTER_G, QUINDEL_ADAPTER_M, QUINDEL_ADAPTER_A)
};

class HintergrundAdapter : public Adapter<iHintergrund, sHintergrund> {
public:
    using Adapter::Adapter;
    QUINDEL_HINTERGRUND_GLIEDER(QUINDEL_ADAPTER_E, QUINDEL_ADAPTER_G, QUINDEL_ADAPTER_M, QUINDEL_ADAPTER_A)
};

class SteuerungAdapter : public Adapter<iSteuerung, sSteuerung> {
public:
    explicit SteuerungAdapter(sSteuerung* s) : Adapter(s)
    {
        // The control's long button number is narrowed to int for the interface.
        s->JoystickButton.verbinden([this](long& n) { JoystickButton(static_cast<int>(n)); });
        s->MausAktion.verbinden([this] { MausAktion(); });
    }
    QUINDEL_ADAPTER_E(short, Variante)
    // Reading the position polls the device.
    double PosX() const override { return w()->PosX(); }
    double PosY() const override { return w()->PosY(); }
    QUINDEL_ADAPTER_M(NullStellungSetzen)
    QUINDEL_ADAPTER_M(FarbschemaAktualisieren)
};

class InformationAdapter : public Adapter<iInformation, Information> {
public:
    explicit InformationAdapter(Information* i) : Adapter(i) { i->Klick.verbinden([this] { Klick(); }); }
    QUINDEL_ADAPTER_A(Größenanpassung, QString)
    double Höhe() const override { return w()->Höhe().toDouble(); }
    double Breite() const override { return w()->Breite().toDouble(); }
};

class FahrzeugWahlAdapter : public Adapter<iFahrzeugWahl, sFahrzeugWahl> {
public:
    explicit FahrzeugWahlAdapter(sFahrzeugWahl* f) : Adapter(f)
    {
        // Choosing and cancelling are separate events, each carrying the text the control passes.
        f->Auswahl.verbinden([this](QString& r) { Auswahl(r); });
        f->Abbruch.verbinden([this](QString& r) { Abbruch(r); });
    }
    QUINDEL_FAHRZEUGWAHL_GLIEDER(QUINDEL_ADAPTER_E, QUINDEL_ADAPTER_G, QUINDEL_ADAPTER_M, QUINDEL_ADAPTER_A)
};

class EingabeAdapter : public Adapter<iEingabe, sEingabe> {
public:
    explicit EingabeAdapter(sEingabe* e) : Adapter(e) { e->Änderung.verbinden([this] { Änderung(); }); }
    QUINDEL_EINGABE_GLIEDER(QUINDEL_ADAPTER_E, QUINDEL_ADAPTER_G, QUINDEL_ADAPTER_M, QUINDEL_ADAPTER_A)
};

class KombiEingabeAdapter : public Adapter<iKombiEingabe, sKombiEingabe> {
public:
    explicit KombiEingabeAdapter(sKombiEingabe* e) : Adapter(e)
    {
        // Änderung carries the text the control passes with its change event.
        e->Änderung.verbinden([this](const QString& a) { Änderung(a); });
    }
    QUINDEL_KOMBIEINGABE_GLIEDER(QUINDEL_ADAPTER_E, QUINDEL_ADAPTER_G, QUINDEL_ADAPTER_M, QUINDEL_ADAPTER_A)
};

class ObjektleisteAdapter : public Adapter<iObjektleiste, sObjektleiste> {
public:
    using Adapter::Adapter;
    QUINDEL_OBJEKTLEISTE_GLIEDER(QUINDEL_ADAPTER_E, QUINDEL_ADAPTER_G, QUINDEL_ADAPTER_M, QUINDEL_ADAPTER_A)
    void setSimulation(iKind& s) override { w()->setSimulation(s.element()); }
    void setModell(iKind& m) override { w()->setModell(m.element()); }
};

class ReglerAdapter : public Adapter<iRegler, sRegler> {
public:
    explicit ReglerAdapter(sRegler* r) : Adapter(r) { r->MausAktion.verbinden([this] { MausAktion(); }); }
    QUINDEL_REGLER_GLIEDER(QUINDEL_ADAPTER_E, QUINDEL_ADAPTER_G, QUINDEL_ADAPTER_M, QUINDEL_ADAPTER_A)
};

class FlussdiagrammAdapter : public Adapter<iFlussdiagramm, sFlussdiagramm> {
public:
    using Adapter::Adapter;
    QUINDEL_FLUSSDIAGRAMM_GLIEDER(QUINDEL_ADAPTER_E, QUINDEL_ADAPTER_G, QUINDEL_ADAPTER_M, QUINDEL_ADAPTER_A)
    void FarbenZuweisen(const QString& a, const QString& b, const QString& c, const QString& d) override
    {
        w()->FarbenZuweisen(a, b, c, d);
    }
    void NamenZuweisen(const QString& a, const QString& b, const QString& c, const QString& d, const QString& t) override
    {
        w()->NamenZuweisen(a, b, c, d, t);
    }
    void EinheitenZuweisen(const QString& a, const QString& b, const QString& c, const QString& d) override
    {
        w()->EinheitenZuweisen(a, b, c, d);
    }
    void WerteZuweisen(double a, double b, double c, double d) override { w()->WerteZuweisen(a, b, c, d); }
};

// Wraps a plain QFrame. Only placement and visibility are available, and element() is null because
// QFrame is not an Applikation::Element.
class MomentFensterAdapter : public Adapter<iMomentFenster, QFrame> {
public:
    using Adapter::Adapter;
};

// The size a child has on the component's form, in twips (0 keeps that length): the layouts
// read the logo's width and height and the heights of the rows they place.
template <typename A>
std::unique_ptr<A> mitFormmaß(std::unique_ptr<A> a, float breite, float höhe)
{
    // Zero or negative keeps the length the control already has. For example, (0, 255) sets only
    // the height.
    if (breite > 0)
        a->setWidth(breite);
    if (höhe > 0)
        a->setHeight(höhe);
    return a;
}

// A function of internal linkage: its address lies in this library file for certain, whereas a
// host that calls an exported function may see the address of its own call stub.
void anker() {}

template <typename A, typename W>
std::unique_ptr<A> neu(QWidget* fläche, const QString& name)
{
    // The area becomes the Qt parent and so owns the widget. The adapter only watches it through
    // its QPointer.
    auto* w = new W(fläche);
    auto a = std::make_unique<A>(w);
    // The object name is what neuerHintergrund later searches the area for.
    w->setObjectName(name);
    // A control placed on the component's form starts with its own defaults, as a new one:
    // the diagram, for one, makes its point file there.
    if constexpr (requires { w->InitProperties(); })
        w->InitProperties();
    return a;
}

} // namespace

// Every child these factories make is placed on this area.
Bibliotheksbausatz::Bibliotheksbausatz(QWidget* fläche)
    : fläche_(fläche)
{
}

std::unique_ptr<iSimulation> Bibliotheksbausatz::neueSimulation(const QString& n) { return neu<SimulationAdapter, sSimulation>(fläche_, n); }
std::unique_ptr<iModell> Bibliotheksbausatz::neuesModell(const QString& n) { return neu<ModellAdapter, sModell>(fläche_, n); }
std::unique_ptr<iDiagramm> Bibliotheksbausatz::neuesDiagramm(const QString& n) { return neu<DiagrammAdapter, sDiagramm>(fläche_, n); }
std::unique_ptr<iSteuerung> Bibliotheksbausatz::neueSteuerung(const QString& n) { return neu<SteuerungAdapter, sSteuerung>(fläche_, n); }
std::unique_ptr<iPanel> Bibliotheksbausatz::neuesPanel(const QString& n) { return neu<PanelAdapter, sPanel>(fläche_, n); }
// The logo gets both a width and a height on the form: 1575 by 1215 twips.
std::unique_ptr<iLogo> Bibliotheksbausatz::neuesLogo(const QString& n) { return mitFormmaß(neu<LogoAdapter, sLogo>(fläche_, n), 1575, 1215); }
// The output field, chooser and input fields get only a height of 255 twips (the toolbar 465);
// their width stays the control's own.
std::unique_ptr<iAusgabe> Bibliotheksbausatz::neueAusgabe(const QString& n) { return mitFormmaß(neu<AusgabeAdapter, sAusgabe>(fläche_, n), 0, 255); }
std::unique_ptr<iGrößenwahl> Bibliotheksbausatz::neueGrößenwahl(const QString& n) { return mitFormmaß(neu<GrößenwahlAdapter, sGrößenwahl>(fläche_, n), 0, 255); }
QString Bibliotheksbausatz::bibliotheksordner()
{
    Dl_info info{};
    // dladdr on anker reports the shared object that contains this code, and its folder is passed
    // to Installation::Ordner with Ort::Bibliothek and "Standard".
    if (dladdr(reinterpret_cast<void*>(&anker), &info) && info.dli_fname) {
        const QString ordner = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
        using Plattform::Installation::Ort;
        return Plattform::Installation::Ordner(ordner, Ort::Bibliothek, QStringLiteral("Standard"));
    }
    // Empty when dladdr fails or reports no file name.
    return QString();
}

// The background fills the whole area behind the other children, whenever it is created.
std::unique_ptr<iHintergrund> Bibliotheksbausatz::neuerHintergrund(const QString& n)
{
    // neu returns only the adapter, so the new widget is looked up again among the area's direct
    // children by the name just set.
    auto a = neu<HintergrundAdapter, sHintergrund>(fläche_, n);
    // lower() moves it to the bottom of the area's stacking order, so siblings created before or
    // after it draw over it.
    if (auto* w = fläche_->findChild<sHintergrund*>(n, Qt::FindDirectChildrenOnly))
        w->lower();
    return a;
}
std::unique_ptr<iEingabe> Bibliotheksbausatz::neueEingabe(const QString& n) { return mitFormmaß(neu<EingabeAdapter, sEingabe>(fläche_, n), 0, 255); }
std::unique_ptr<iKombiEingabe> Bibliotheksbausatz::neueKombiEingabe(const QString& n) { return mitFormmaß(neu<KombiEingabeAdapter, sKombiEingabe>(fläche_, n), 0, 255); }
std::unique_ptr<iObjektleiste> Bibliotheksbausatz::neueObjektleiste(const QString& n) { return mitFormmaß(neu<ObjektleisteAdapter, sObjektleiste>(fläche_, n), 0, 465); }

} // namespace Quindel

namespace Quindel {

// The information panel and the vehicle chooser start hidden.
std::unique_ptr<iInformation> Bibliotheksbausatz::neueInformation(const QString& n)
{
    auto a = neu<InformationAdapter, Information>(fläche_, n);
    // Hidden through the adapter right after creation, so the control never appears before a
    // layout shows it.
    a->setVisible(false);
    return a;
}

// The wait frame: 3015 by 615 on white, a rectangle outline over the whole frame and the text
// "Moment bitte..." in Arial 18 points bold; hidden until a layout shows it.
std::unique_ptr<iMomentFenster> Bibliotheksbausatz::neuesMomentFenster(const QString& n)
{
    using Plattform::pixelAusTwips;
    // Built directly rather than through neu, so no InitProperties runs. The frame is a child of
    // the area like the other controls.
    auto* rahmen = new QFrame(fläche_);
    rahmen->setObjectName(n);
    rahmen->setGeometry(0, 0, pixelAusTwips(3015), pixelAusTwips(615));
    rahmen->setAutoFillBackground(true);
    QPalette p = rahmen->palette();
    p.setColor(QPalette::Window, Qt::white);
    rahmen->setPalette(p);
    // A child frame of the same size that draws only the box outline over the white background.
    auto* umriss = new QFrame(rahmen);
    umriss->setObjectName(QStringLiteral("MomentRahmen"));
    umriss->setFrameShape(QFrame::Box);
    umriss->setGeometry(0, 0, pixelAusTwips(3015), pixelAusTwips(615));
    auto* text = new QLabel(QStringLiteral("Moment bitte..."), rahmen);
    text->setObjectName(QStringLiteral("MomentText"));
    // The label is inset 240 twips from the left and 90 from the top. With a width of 2655 and a
    // height of 495 it ends at 2895 and 585, leaving 120 twips on the right and 30 at the bottom
    // inside the 3015 by 615 frame.
    text->setGeometry(pixelAusTwips(240), pixelAusTwips(90), pixelAusTwips(2655), pixelAusTwips(495));
    QFont f = Plattform::schrift(QStringLiteral("Arial"), 18);
    f.setBold(true);
    text->setFont(f);
    // It stays hidden until a layout calls setVisible(true) through the adapter.
    rahmen->hide();
    return std::make_unique<MomentFensterAdapter>(rahmen);
}

std::unique_ptr<iFahrzeugWahl> Bibliotheksbausatz::neueFahrzeugWahl(const QString& n)
{
    // Hidden after creation, like the information panel.
    auto a = neu<FahrzeugWahlAdapter, sFahrzeugWahl>(fläche_, n);
    a->setVisible(false);
    return a;
}

} // namespace Quindel

namespace Quindel {

// The slider and the flow diagram get neither a form size nor a change of visibility.
std::unique_ptr<iRegler> Bibliotheksbausatz::neuerRegler(const QString& n) { return neu<ReglerAdapter, sRegler>(fläche_, n); }
std::unique_ptr<iFlussdiagramm> Bibliotheksbausatz::neuesFlussdiagramm(const QString& n)
{
    return neu<FlussdiagrammAdapter, sFlussdiagramm>(fläche_, n);
}

} // namespace Quindel
