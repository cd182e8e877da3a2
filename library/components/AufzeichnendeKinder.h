/*
 * Builds one recording fake per child interface. Each fake combines the interface with
 * AufzeichnendesKind, and the interface's member lists are expanded with the QUINDEL_FAKE_ macros.
 * Each generated getter, setter or call therefore goes through holen, setzen or rufen, or their
 * "Mit" forms when it has several arguments. AufzeichnenderBausatz implements the Kinderbausatz
 * factories by creating these fakes on one shared log and remembering each by name. A test then
 * finds a child with kind(), scripts its answers with vorgeben or verweigern, runs the component
 * and compares protokoll() with the expected lines.
 */
#pragma once
// Recording stand-ins for a component's children: every call writes one line to a shared log
// ("Simulation.IterationsModus := 1", "Modell.ErforderlicheAutomatisch", "Panel.Markieren(Start)"),
// a get returns what was set or scripted, and a member can be told to refuse, which throws
// Verweigerung after its line is logged ("... verweigert").
#include "library/components/Kinder.h"
#include "library/components/Kinderbausatz.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>

namespace Quindel {

class AufzeichnendesKind {
public:
    // The log is shared through shared_ptr, so all children made by one Bausatz append to one list
    // in call order.
    AufzeichnendesKind(QString name, std::shared_ptr<QStringList> protokoll)
        : name_(std::move(name)), protokoll_(std::move(protokoll)) {}
    virtual ~AufzeichnendesKind() = default;

    // The name given at creation. It is the prefix of every log line and the key under which the
    // Bausatz finds the child again.
    const QString& name() const { return name_; }
    // The value a later get of the member returns.
    void vorgeben(const QString& glied, const QVariant& wert) { werte_.insert(glied, wert); }
    // From now on every call of the member refuses (or no longer does).
    void verweigern(const QString& glied, bool ja = true);
    // The member's current value without a log line.
    QVariant wert(const QString& glied) const { return werte_.value(glied); }

protected:
    // Logs "name.member" and returns the stored value. If nothing was set or scripted, the result
    // is an invalid QVariant, which the macros' value<T>() turns into a default-constructed T (0,
    // false, empty string).
    QVariant holen(const char* glied) const;
    // Logs "member := text" and then stores the value, so a later holen of the same member returns
    // it.
    void setzen(const char* glied, const QVariant& w);
    // Logs "member(text)", or "member()" when no valid argument is given. It stores nothing.
    void rufen(const char* glied, const QVariant& argument = QVariant());
    // Members with several arguments: "glied(a, b)"; a get returns the value given for
    // "glied(a, b)", a let stores it there.
    QVariant holenMit(const char* glied, const QVariantList& argumente) const;
    // Stores under the full "member(args)" text, so only holenMit with the same arguments reads it
    // back.
    void setzenMit(const char* glied, const QVariantList& argumente, const QVariant& w);
    // Only logs; no value is stored.
    void rufenMit(const char* glied, const QVariantList& argumente);

private:
    // Shared by every logging member. It is const so const getters can log, and the log itself
    // sits behind the pointer.
    void protokollieren(const QString& glied, const QString& zeile) const;

    QString name_;
    // The same list the Bausatz and all sibling children append to.
    std::shared_ptr<QStringList> protokoll_;
    // Keys are either bare member names or "member(a, b)" texts; see mit in the implementation.
    QHash<QString, QVariant> werte_;
    // Bare member names. A member stays refused until verweigern(glied, false) removes it.
    QSet<QString> verweigert_;
};

// An empty member list, for interfaces that have only the members common to every child (the
// moment frame).
#define QUINDEL_KEINE_GLIEDER(E, G, M, A)
// A property with get and set. The getter reads through holen and the setter stores through
// setzen, so a set followed by a get returns the set value and logs both lines.
#define QUINDEL_FAKE_E(T, N)                                                                                   \
    T N() const override { return holen(#N).value<T>(); }                                                      \
    void set##N(T w) override { setzen(#N, QVariant::fromValue(w)); }
// A read-only property. Its value comes only from vorgeben or a matching setzen.
#define QUINDEL_FAKE_G(T, N) T N() const override { return holen(#N).value<T>(); }
// A call without arguments that only logs.
#define QUINDEL_FAKE_M(N) void N() override { rufen(#N); }
// A call with one argument. The argument is wrapped in a QVariant and logged through alsText.
#define QUINDEL_FAKE_A(N, T) void N(T a) override { rufen(#N, QVariant::fromValue(a)); }
// The fake inherits the constructor taking (name, log). QUINDEL_KIND_GLIEDER supplies the members
// every child has, and GLIEDER the interface's own.
#define QUINDEL_FAKE(Klasse, Schnitt, GLIEDER)                                                                 \
    class Klasse : public Schnitt, public AufzeichnendesKind {                                                 \
    public:                                                                                                    \
        using AufzeichnendesKind::AufzeichnendesKind;                                                          \
        QUINDEL_KIND_GLIEDER(QUINDEL_FAKE_E, QUINDEL_FAKE_G, QUINDEL_FAKE_M, QUINDEL_FAKE_A)                   \
        GLIEDER(QUINDEL_FAKE_E, QUINDEL_FAKE_G, QUINDEL_FAKE_M, QUINDEL_FAKE_A)                                \
    };

// The same as QUINDEL_FAKE, plus hand-written members for those with several arguments. They are
// passed as variadic arguments because their parameter lists contain commas that would otherwise
// split the macro argument.
#define QUINDEL_FAKE_MIT(Klasse, Schnitt, GLIEDER, ...)                                                       \
    class Klasse : public Schnitt, public AufzeichnendesKind {                                                 \
    public:                                                                                                    \
        using AufzeichnendesKind::AufzeichnendesKind;                                                          \
        QUINDEL_KIND_GLIEDER(QUINDEL_FAKE_E, QUINDEL_FAKE_G, QUINDEL_FAKE_M, QUINDEL_FAKE_A)                   \
        GLIEDER(QUINDEL_FAKE_E, QUINDEL_FAKE_G, QUINDEL_FAKE_M, QUINDEL_FAKE_A)                                \
        __VA_ARGS__                                                                                            \
    };

// Getters taking an object number and a quantity name, keyed "N(n, g)". For example,
// vorgeben("ObjektX(1, v)", 2.5) makes ObjektX(1, "v") return 2.5.
#define QUINDEL_FAKE_GN(T, N)                                                                                  \
    T N(int n, const QString& g) const override { return holenMit(#N, {n, g}).value<T>(); }

// Members with element numbers use holenMit and setzenMit, so each number keeps its own value.
// Kopplung narrows the stored int to short.
QUINDEL_FAKE_MIT(AufzeichnendeSimulation, iSimulation, QUINDEL_SIMULATION_GLIEDER,
    QString ObjektModellName(int n) const override { return holenMit("ObjektModellName", {n}).toString(); }
    void setObjektObjektName(int n, const QString& w) override { setzenMit("ObjektObjektName", {n}, w); }
    void setObjektZeichnungsName(int n, const QString& w) override { setzenMit("ObjektZeichnungsName", {n}, w); }
    QUINDEL_FAKE_GN(double, ObjektX)
    void setObjektX(int n, const QString& g, double w) override { setzenMit("ObjektX", {n, g}, w); }
    QUINDEL_FAKE_GN(double, ObjektY)
    QUINDEL_FAKE_GN(double, ObjektZ)
    QUINDEL_FAKE_GN(double, ObjektBetrag)
    QUINDEL_FAKE_GN(double, ObjektRichtungswinkel)
    QUINDEL_FAKE_GN(double, ObjektHöhenwinkel)
    QUINDEL_FAKE_GN(QString, GrößenFormelzeichen)
    QUINDEL_FAKE_GN(QString, GrößenEinheit)
    QString ListeNamen(int n, bool v, bool s) const override { return holenMit("ListeNamen", {n, v, s}).toString(); }
    QString ListeSchlüssel(int n, bool v, bool s) const override { return holenMit("ListeSchlüssel", {n, v, s}).toString(); }
    QString ListeTeile(int n) const override { return holenMit("ListeTeile", {n}).toString(); }
    void setLinearKombiAktiv(int n, bool w) override { setzenMit("LinearKombiAktiv", {n}, w); }
    void setLinearKombiKreisRadius(int n, double w) override { setzenMit("LinearKombiKreisRadius", {n}, w); }
    bool LinearKombiKreisberührung(int n) const override { return holenMit("LinearKombiKreisberührung", {n}).toBool(); }
    void setLinearKombiKreisFarbe(int n, const QString& w) override { setzenMit("LinearKombiKreisFarbe", {n}, w); }
    void setLinearKombiVektorFarbe(int n, int v, const QString& w) override { setzenMit("LinearKombiVektorFarbe", {n, v}, w); }
    void setObjektY(int n, const QString& g, double w) override { setzenMit("ObjektY", {n, g}, w); }
    void setObjektZ(int n, const QString& g, double w) override { setzenMit("ObjektZ", {n, g}, w); }
    void WarntextAnzeigen(const QString& i, double g, const QString& f) override { rufenMit("WarntextAnzeigen", {i, g, f}); }
    void ErzeugeObjekt(const QString& o, const QString& m, const QString& d, const QString& z, const QString& f1,
                       const QString& f2) override { rufenMit("ErzeugeObjekt", {o, m, d, z, f1, f2}); }
    void ErzeugeStraße(double x, double y, double z, int t, const QString& f, const QVariant& k) override
    { rufenMit("ErzeugeStraße", {x, y, z, t, f, k}); }
    void ErzeugeGegenstand(int t, double x, double y, double z, const QVariant& h, const QVariant& b, const QString& f1,
                           const QString& f2, const QVariant& d) override
    { rufenMit("ErzeugeGegenstand", {t, x, y, z, h, b, f1, f2, d}); }
    void KonfigurationGegenstand(short n, int t, const QString& a, double x, double y, double z, const QVariant& h,
                                 const QVariant& b, const QString& f1, const QString& f2, bool d) override
    { rufenMit("KonfigurationGegenstand", {n, t, a, x, y, z, h, b, f1, f2, d}); }
    void BezugsobjektFestlegen(short o, short k, double x, double y, double z) override
    { rufenMit("BezugsobjektFestlegen", {o, k, x, y, z}); }
    short Kopplung(int n) const override { return static_cast<short>(holenMit("Kopplung", {n}).toInt()); }
    void KollisionGegenstandSub(short o, int g) override { rufenMit("KollisionGegenstandSub", {o, g}); }
    void setObjektKopplungsinstanz(int n, short w) override { setzenMit("ObjektKopplungsinstanz", {n}, w); })
QUINDEL_FAKE_MIT(AufzeichnendesModell, iModell, QUINDEL_MODELL_GLIEDER,
    void DatensatzEinlesen(const QString& d, const QString& a) override { rufenMit("DatensatzEinlesen", {d, a}); }
    double SIFaktor(const QString& g) const override { return holenMit("SIFaktor", {g}).toDouble(); }
    double TabelleMinX(const QString& t) const override { return holenMit("TabelleMinX", {t}).toDouble(); }
    double TabelleMaxX(const QString& t) const override { return holenMit("TabelleMaxX", {t}).toDouble(); }
    // A scripted table answers every input (see tabelleVorgeben); otherwise a value given for
    // "TabellenAbfrage(name, eingang)".
    double TabellenAbfrage(const QString& t, double e) const override
    {
        // The lookup runs first so that the log line and any refusal happen even when the scripted
        // function gives the answer.
        const QVariant v = holenMit("TabellenAbfrage", {t, e});
        // The function answers only for the one table named in tabelleVorgeben; a second
        // tabelleVorgeben replaces the first. Other tables fall back to the stored value, or 0.0
        // when none was given.
        return tabelle && t == tabellenName ? tabelle(e) : v.toDouble();
    }
    double GrößeX(const QString& g) const override { return holenMit("GrößeX", {g}).toDouble(); }
    void setGrößeX(const QString& g, double w) override { setzenMit("GrößeX", {g}, w); }
    void tabelleVorgeben(const QString& name, std::function<double(double)> f) { tabellenName = name; tabelle = std::move(f); }
    QString tabellenName;
    std::function<double(double)> tabelle;)
QUINDEL_FAKE_MIT(AufzeichnendesDiagramm, iDiagramm, QUINDEL_DIAGRAMM_GLIEDER,
    void GrößenDefinieren(iKind& q) override { rufenMit("GrößenDefinieren", {dynamic_cast<AufzeichnendesKind&>(q).name()}); }
    void GebundenEinzelwert(short o, short g, double x, double y, double z) override
    { rufenMit("GebundenEinzelwert", {o, g, x, y, z}); }
    void Punkt(int r, double x, double y, long a) override { rufenMit("Punkt", {r, x, y, static_cast<qlonglong>(a)}); }
    void setFarbePunkte(int r, const QString& w) override { setzenMit("FarbePunkte", {r}, w); }
    void setFarbeMarkierungen(int r, const QString& w) override { setzenMit("FarbeMarkierungen", {r}, w); }
    void setVerbinden(int r, short w) override { setzenMit("Verbinden", {r}, w); }
    void HervorhebungSetzen(double x, double y, const QString& f, double r) override
    { rufenMit("HervorhebungSetzen", {x, y, f, r}); })
QUINDEL_FAKE(AufzeichnendesMomentFenster, iMomentFenster, QUINDEL_KEINE_GLIEDER)
QUINDEL_FAKE(AufzeichnendeSteuerung, iSteuerung, QUINDEL_STEUERUNG_GLIEDER)
QUINDEL_FAKE_MIT(AufzeichnendesPanel, iPanel, QUINDEL_PANEL_GLIEDER,
    void SchalterListeMitMarkierung(const QString& l, const QString& m) override
    { rufenMit("SchalterListeMitMarkierung", {l, m}); })
QUINDEL_FAKE(AufzeichnendesLogo, iLogo, QUINDEL_LOGO_GLIEDER)
QUINDEL_FAKE(AufzeichnendeAusgabe, iAusgabe, QUINDEL_AUSGABE_GLIEDER)
QUINDEL_FAKE(AufzeichnendeGrößenwahl, iGrößenwahl, QUINDEL_GROESSENWAHL_GLIEDER)
QUINDEL_FAKE(AufzeichnenderHintergrund, iHintergrund, QUINDEL_HINTERGRUND_GLIEDER)
QUINDEL_FAKE(AufzeichnendeInformation, iInformation, QUINDEL_INFORMATION_GLIEDER)
QUINDEL_FAKE(AufzeichnendeFahrzeugWahl, iFahrzeugWahl, QUINDEL_FAHRZEUGWAHL_GLIEDER)
QUINDEL_FAKE(AufzeichnenderRegler, iRegler, QUINDEL_REGLER_GLIEDER)
QUINDEL_FAKE_MIT(AufzeichnendesFlussdiagramm, iFlussdiagramm, QUINDEL_FLUSSDIAGRAMM_GLIEDER,
    void FarbenZuweisen(const QString& a, const QString& b, const QString& c, const QString& d) override
    { rufenMit("FarbenZuweisen", {a, b, c, d}); }
    void NamenZuweisen(const QString& a, const QString& b, const QString& c, const QString& d, const QString& w) override
    { rufenMit("NamenZuweisen", {a, b, c, d, w}); }
    void EinheitenZuweisen(const QString& a, const QString& b, const QString& c, const QString& d) override
    { rufenMit("EinheitenZuweisen", {a, b, c, d}); }
    void WerteZuweisen(double a, double b, double c, double d) override { rufenMit("WerteZuweisen", {a, b, c, d}); })
QUINDEL_FAKE(AufzeichnendeEingabe, iEingabe, QUINDEL_EINGABE_GLIEDER)
QUINDEL_FAKE(AufzeichnendeKombiEingabe, iKombiEingabe, QUINDEL_KOMBIEINGABE_GLIEDER)
QUINDEL_FAKE_MIT(AufzeichnendeObjektleiste, iObjektleiste, QUINDEL_OBJEKTLEISTE_GLIEDER,
    void setSimulation(iKind& s) override { setzen("Simulation", dynamic_cast<AufzeichnendesKind&>(s).name()); }
    void setModell(iKind& m) override { setzen("Modell", dynamic_cast<AufzeichnendesKind&>(m).name()); })

// Makes recording children that all write to one log, and finds them again by name.
class AufzeichnenderBausatz : public Kinderbausatz {
public:
    // By default each Bausatz makes its own empty log. Passing one in lets a test hold the log
    // before any child exists, or share it between several Bausätze.
    explicit AufzeichnenderBausatz(std::shared_ptr<QStringList> protokoll = std::make_shared<QStringList>())
        : protokoll_(std::move(protokoll)) {}

    // The log the children write to, in the order the calls happened.
    const std::shared_ptr<QStringList>& protokoll() const { return protokoll_; }
    // The child of that name; null when none was made.
    AufzeichnendesKind* kind(const QString& name) const;
    // The names of the children made, in the order of creation.
    const QStringList& gemacht() const { return gemacht_; }

    // Each factory returns the owning unique_ptr to the caller, while the Bausatz keeps only a raw
    // pointer under the name.
    std::unique_ptr<iSimulation> neueSimulation(const QString& name) override { return neu<AufzeichnendeSimulation>(name); }
    std::unique_ptr<iModell> neuesModell(const QString& name) override { return neu<AufzeichnendesModell>(name); }
    std::unique_ptr<iDiagramm> neuesDiagramm(const QString& name) override { return neu<AufzeichnendesDiagramm>(name); }
    std::unique_ptr<iSteuerung> neueSteuerung(const QString& name) override { return neu<AufzeichnendeSteuerung>(name); }
    std::unique_ptr<iPanel> neuesPanel(const QString& name) override { return neu<AufzeichnendesPanel>(name); }
    std::unique_ptr<iLogo> neuesLogo(const QString& name) override { return neu<AufzeichnendesLogo>(name); }
    std::unique_ptr<iAusgabe> neueAusgabe(const QString& name) override { return neu<AufzeichnendeAusgabe>(name); }
    std::unique_ptr<iGrößenwahl> neueGrößenwahl(const QString& name) override { return neu<AufzeichnendeGrößenwahl>(name); }
    std::unique_ptr<iHintergrund> neuerHintergrund(const QString& name) override { return neu<AufzeichnenderHintergrund>(name); }
    std::unique_ptr<iInformation> neueInformation(const QString& name) override { return neu<AufzeichnendeInformation>(name); }
    std::unique_ptr<iFahrzeugWahl> neueFahrzeugWahl(const QString& name) override { return neu<AufzeichnendeFahrzeugWahl>(name); }
    // The moment frame's fake has only the common members, so it logs placement and visibility
    // calls alone.
    std::unique_ptr<iMomentFenster> neuesMomentFenster(const QString& name) override { return neu<AufzeichnendesMomentFenster>(name); }
    std::unique_ptr<iEingabe> neueEingabe(const QString& name) override { return neu<AufzeichnendeEingabe>(name); }
    std::unique_ptr<iKombiEingabe> neueKombiEingabe(const QString& name) override { return neu<AufzeichnendeKombiEingabe>(name); }
    std::unique_ptr<iObjektleiste> neueObjektleiste(const QString& name) override { return neu<AufzeichnendeObjektleiste>(name); }
    std::unique_ptr<iRegler> neuerRegler(const QString& name) override { return neu<AufzeichnenderRegler>(name); }
    std::unique_ptr<iFlussdiagramm> neuesFlussdiagramm(const QString& name) override { return neu<AufzeichnendesFlussdiagramm>(name); }

protected:
    // A recording child of kind T (a fake above or one derived from it).
    template <typename T>
    std::unique_ptr<T> neu(const QString& name)
    {
        // The child receives the Bausatz's log, so its lines appear in protokoll().
        auto k = std::make_unique<T>(name, protokoll_);
        // A second child with the same name replaces the map entry: kind() then finds the newer
        // child, while gemacht_ lists the name twice.
        kinder_[name] = k.get();
        // Kept separately from the map because std::map orders by name, whereas this list keeps
        // the order of creation.
        gemacht_.append(name);
        return k;
    }

private:
    std::shared_ptr<QStringList> protokoll_;
    // Non-owning pointers, keyed by the name passed to the factory.
    std::map<QString, AufzeichnendesKind*> kinder_;
    QStringList gemacht_;
};

} // namespace Quindel
