// The traffic view's properties and members by name, for hosts that call it late-bound.
#include "library/simulation/sSimulation.h"

#include <tuple>
#include <utility>

namespace Quindel {

using Applikation::Eigenschaft;
using Applikation::Methode;
using Applikation::wertAus;

namespace {

sSimulation& s(Applikation::Element& e)
{
    // Unchecked downcast: it is valid only when e is an sSimulation, which holds for the tables
    // that sSimulation's own methods return below.
    return static_cast<sSimulation&>(e);
}

// T and S are deduced separately, so a getter that returns by value and a setter that takes a
// const reference still form one pair.
template <typename T, typename S>
Eigenschaft feld(const char16_t* name, T (sSimulation::*lesen)() const, void (sSimulation::*schreiben)(S))
{
    return Applikation::zugriffEigenschaft<sSimulation>(QString::fromUtf16(name), lesen, schreiben);
}

QString text(const QVariantList& a, int i)
{
    // A missing argument gives empty text; a present one is converted by wertAus.
    return i < a.size() ? wertAus<QString>(a[i]) : QString();
}

double zahl(const QVariantList& a, int i)
{
    // A missing number gives 0.0.
    return i < a.size() ? wertAus<double>(a[i]) : 0.0;
}

// A whole number from a host: 0 when missing or beyond the 16-bit range.
short ganz(const QVariantList& a, int i)
{
    // Every element number below is read this way, so an omitted number addresses element 0.
    return i < a.size() ? wertAus<short>(a[i]) : short(0);
}

int lang(const QVariantList& a, int i, int standard = 0)
{
    // Unlike text and zahl, an argument that is present but invalid also gives the default:
    // ErzeugeAmpel's lang(a, 4, 1) yields 1 for both a missing and an empty fifth argument.
    return i < a.size() && a[i].isValid() ? wertAus<int>(a[i]) : standard;
}

// An optional argument: invalid when the caller left it out.
QVariant opt(const QVariantList& a, int i)
{
    return i < a.size() ? a[i] : QVariant();
}

QString textOder(const QVariantList& a, int i, const QString& standard)
{
    // Default for a missing or invalid argument, as with lang; the colour names given below are
    // the ones the scenario's tree line uses.
    return i < a.size() && a[i].isValid() ? wertAus<QString>(a[i]) : standard;
}

Methode ohne(const char16_t* name, void (sSimulation::*f)())
{
    // Any arguments from the host are ignored; the member is called on the element.
    return {QString::fromUtf16(name), [f](Applikation::Element& e, const QVariantList&) {
                (s(e).*f)();
                // An invalid QVariant is the answer for a member without a result.
                return QVariant();
            }};
}

Methode wert(const char16_t* name, double (sSimulation::*f)() const)
{
    // Wraps a const getter that takes no arguments; its double is returned as the result.
    return {QString::fromUtf16(name),
            [f](Applikation::Element& e, const QVariantList&) { return QVariant((s(e).*f)()); }};
}

template <typename F>
Methode mit(const char16_t* name, F f)
{
    // F may be any callable that takes the simulation and the argument list; whatever it returns
    // is dropped.
    return {QString::fromUtf16(name), [f](Applikation::Element& e, const QVariantList& a) {
                f(s(e), a);
                return QVariant();
            }};
}

// A function with arguments and a result.
template <typename F>
Methode frage(const char16_t* name, F f)
{
    // Like mit, but F's result is wrapped in a QVariant and returned to the host.
    return {QString::fromUtf16(name),
            [f](Applikation::Element& e, const QVariantList& a) { return QVariant(f(s(e), a)); }};
}

bool wahrArg(const QVariantList& a, int i)
{
    // True when the argument converts to true or its toInt gives -1; a missing argument is false.
    return i < a.size() && (a[i].toBool() || a[i].toInt() == -1);
}

// A property of one element by number, with further index arguments before the value: a call
// with the indexes only is the get; with one argument more, the let (then read back).
template <typename T, typename... I, typename S>
Methode indiziert(const char16_t* name, T (sSimulation::*lesen)(short, I...) const, S schreiben)
{
    return {QString::fromUtf16(name), [lesen, schreiben](Applikation::Element& e, const QVariantList& a) {
                // n counts the indexes: the element number plus one for each further index type in
                // I.
                constexpr qsizetype n = 1 + sizeof...(I);
                const auto arg = [&a](qsizetype i) { return i < a.size() ? a[i] : QVariant(); };
                // Expands over each further index type; position k + 1 skips the element number in
                // a[0], and a missing index is passed to wertAus as an invalid QVariant.
                const auto index = [&]<std::size_t... k>(std::index_sequence<k...>) {
                    return std::tuple<short, std::decay_t<I>...>{ganz(a, 0), wertAus<std::decay_t<I>>(arg(k + 1))...};
                }(std::index_sequence_for<I...>{});
                // An argument beyond the indexes is the new value, converted to T and set first;
                // the getter then runs in both cases, so a let returns the value read back. With
                // one further index, {3, 0} reads, while {3, 0, 0.5} sets and then reads.
                if (a.size() > n)
                    std::apply([&](auto... i) { (s(e).*schreiben)(i..., wertAus<T>(a[n])); }, index);
                return QVariant(std::apply([&](auto... i) { return (s(e).*lesen)(i...); }, index));
            }};
}

} // namespace

std::span<const Eigenschaft> sSimulation::eigeneEigenschaften() const
{
    // Built once on the first call and kept for the program's lifetime, so the span returned below
    // stays valid.
    static const std::vector<Eigenschaft> tabelle{
        feld(u"StatusAnzeigen", &sSimulation::StatusAnzeigen, &sSimulation::setStatusAnzeigen),
        feld(u"AuswahlLeiste", &sSimulation::AuswahlLeiste, &sSimulation::setAuswahlLeiste),
        feld(u"IterationsModus", &sSimulation::IterationsModus, &sSimulation::setIterationsModus),
        feld(u"IterationsVerfahren", &sSimulation::IterationsVerfahren, &sSimulation::setIterationsVerfahren),
        feld(u"Bezugsobjekt", &sSimulation::Bezugsobjekt, &sSimulation::setBezugsobjekt),
        feld(u"Kamera", &sSimulation::Kamera, &sSimulation::setKamera),
        feld(u"Perspektive", &sSimulation::Perspektive, &sSimulation::setPerspektive),
        feld(u"Pfad", &sSimulation::Pfad, &sSimulation::setPfad),
        feld(u"ModellDatei", &sSimulation::ModellDatei, &sSimulation::setModellDatei),
        feld(u"SzenarioDatei", &sSimulation::SzenarioDatei, &sSimulation::setSzenarioDatei),
        feld(u"VektorDatei", &sSimulation::VektorDatei, &sSimulation::setVektorDatei),
        feld(u"ObjektDatei", &sSimulation::ObjektDatei, &sSimulation::setObjektDatei),
        feld(u"DatenDatei", &sSimulation::DatenDatei, &sSimulation::setDatenDatei),
        feld(u"ZeichnungsDatei", &sSimulation::ZeichnungsDatei, &sSimulation::setZeichnungsDatei),
        feld(u"Autoreverse", &sSimulation::Autoreverse, &sSimulation::setAutoreverse),
        feld(u"Benutzerleiste", &sSimulation::Benutzerleiste, &sSimulation::setBenutzerleiste),
        feld(u"Schriftart", &sSimulation::Schriftart, &sSimulation::setSchriftart),
        feld(u"FarbeHintergrund", &sSimulation::FarbeHintergrund, &sSimulation::setFarbeHintergrund),
        feld(u"FarbeRahmen", &sSimulation::FarbeRahmen, &sSimulation::setFarbeRahmen),
        feld(u"HintergrundBild", &sSimulation::HintergrundBild, &sSimulation::setHintergrundBild),
        feld(u"IterationsIntervall", &sSimulation::IterationsIntervall, &sSimulation::setIterationsIntervall),
        feld(u"ZeitFaktor", &sSimulation::ZeitFaktor, &sSimulation::setZeitFaktor),
        feld(u"MaßstabEinsZu", &sSimulation::MaßstabEinsZu, &sSimulation::setMaßstabEinsZu),
        feld(u"MaßstabAnzeigen", &sSimulation::MaßstabAnzeigen, &sSimulation::setMaßstabAnzeigen),
        feld(u"InternerTimer", &sSimulation::InternerTimer, &sSimulation::setInternerTimer),
        feld(u"BerechnungAussetzen", &sSimulation::BerechnungAussetzen, &sSimulation::setBerechnungAussetzen),
        feld(u"KamerapositionX", &sSimulation::KamerapositionX, &sSimulation::setKamerapositionX),
        feld(u"KamerapositionY", &sSimulation::KamerapositionY, &sSimulation::setKamerapositionY),
        feld(u"KamerapositionZ", &sSimulation::KamerapositionZ, &sSimulation::setKamerapositionZ),
    };
    // Each entry pairs a host-visible name with this class's getter and setter.
    return tabelle;
}

std::span<const Methode> sSimulation::eigeneMethoden() const
{
    // Built once, like the property table, and shared by every element of this class.
    static const std::vector<Methode> tabelle{
        {QStringLiteral("TempDateiAufzeichnung"),
         [](Applikation::Element& e, const QVariantList&) { return QVariant(s(e).TempDateiAufzeichnung()); }},
        {QStringLiteral("AufzeichnungsStatus"),
         [](Applikation::Element& e, const QVariantList&) { return QVariant(s(e).AufzeichnungsStatus()); }},
        {QString::fromUtf16(u"Höhe"), [](Applikation::Element& e, const QVariantList&) { return QVariant(s(e).Höhe()); }},
        {QStringLiteral("Breite"), [](Applikation::Element& e, const QVariantList&) { return QVariant(s(e).Breite()); }},
        wert(u"AnzahlAmpeln", &sSimulation::AnzahlAmpeln),
        wert(u"AnzahlVektoren", &sSimulation::AnzahlVektoren),
        wert(u"AnzahlLinearkombis", &sSimulation::AnzahlLinearkombis),
        wert(u"AnzahlObjekte", &sSimulation::AnzahlObjekte),
        wert(u"IterationAngepasst", &sSimulation::IterationAngepasst),
        wert(u"ZeitPunkt", &sSimulation::ZeitPunkt),
        ohne(u"ObjekteLöschen", &sSimulation::ObjekteLöschen),
        ohne(u"SzenarioLöschen", &sSimulation::SzenarioLöschen),
        ohne(u"VektorenLöschen", &sSimulation::VektorenLöschen),
        ohne(u"TimerStart", &sSimulation::TimerStart),
        ohne(u"TimerStop", &sSimulation::TimerStop),
        ohne(u"TimerStartStop", &sSimulation::TimerStartStop),
        mit(u"BezugsobjektFestlegen", [](sSimulation& x, const QVariantList& a) {
            // The first two arguments are element numbers and go through ganz; the other five are
            // numbers that default to 0.
            x.BezugsobjektFestlegen(ganz(a, 0), ganz(a, 1), zahl(a, 2), zahl(a, 3), zahl(a, 4), zahl(a, 5), zahl(a, 6));
        }),
        mit(u"WarntextAnzeigen",
            [](sSimulation& x, const QVariantList& a) { x.WarntextAnzeigen(text(a, 0), zahl(a, 1), text(a, 2)); }),
        ohne(u"LöscheLetztesObjekt", &sSimulation::LöscheLetztesObjekt),
        mit(u"LöscheAlleGegenstände", [](sSimulation& x, const QVariantList& a) { x.LöscheAlleGegenstände(lang(a, 0)); }),
        ohne(u"ModellAktualisieren", &sSimulation::ModellAktualisieren),
        ohne(u"ObjekteAktualisieren", &sSimulation::ObjekteAktualisieren),
        ohne(u"MaßstabsAnpassung", &sSimulation::MaßstabsAnpassung),
        ohne(u"BezugSpringend", &sSimulation::BezugSpringend),
        ohne(u"BezugNachführen", &sSimulation::BezugNachführen),
        ohne(u"BezugObjekt", &sSimulation::BezugObjekt),
        ohne(u"BezugStraße", &sSimulation::BezugStraße),
        ohne(u"AusschnittZurücksetzen", &sSimulation::AusschnittZurücksetzen),
        ohne(u"BezugAktualisieren", &sSimulation::BezugAktualisieren),
        mit(u"ErzeugeObjekt", [](sSimulation& x, const QVariantList& a) {
            x.ErzeugeObjekt(text(a, 0), text(a, 1), text(a, 2), text(a, 3), text(a, 4), text(a, 5));
        }),
        mit(u"ErzeugeAmpel", [](sSimulation& x, const QVariantList& a) {
            // The fifth argument defaults to 1, in the place where the scenario reader passes the
            // phase from AmpelPhase; the last two stay invalid when omitted, so the callee can
            // tell them apart from given values.
            x.ErzeugeAmpel(zahl(a, 0), zahl(a, 1), zahl(a, 2), lang(a, 3), lang(a, 4, 1), opt(a, 5), opt(a, 6));
        }),
        mit(u"ErzeugeStraße", [](sSimulation& x, const QVariantList& a) {
            // The colour defaults to MittelGrau; the three trailing values are passed through opt,
            // whereas a scenario line always supplies them.
            x.ErzeugeStraße(zahl(a, 0), zahl(a, 1), zahl(a, 2), lang(a, 3), textOder(a, 4, QStringLiteral("MittelGrau")),
                            opt(a, 5), opt(a, 6), opt(a, 7));
        }),
        mit(u"ErzeugeGegenstand", [](sSimulation& x, const QVariantList& a) {
            // The fifth and sixth values and the flag stay optional; the colours default to the
            // pair the scenario's tree line always uses.
            x.ErzeugeGegenstand(lang(a, 0), zahl(a, 1), zahl(a, 2), zahl(a, 3), opt(a, 4), opt(a, 5),
                                textOder(a, 6, QStringLiteral("HellGrau")), textOder(a, 7, QStringLiteral("DunkelRot")),
                                opt(a, 8));
        }),
        mit(u"ErzeugeVektor", [](sSimulation& x, const QVariantList& a) {
            x.ErzeugeVektor(ganz(a, 0), text(a, 1), text(a, 2), text(a, 3), zahl(a, 4), zahl(a, 5), opt(a, 6));
        }),
        mit(u"ErzeugeLinearkombi", [](sSimulation& x, const QVariantList& a) {
            // A missing flag gives false; all arguments from index 7 on go on as one list, which
            // is empty when there are seven or fewer.
            x.ErzeugeLinearkombi(ganz(a, 0), text(a, 1), text(a, 2), text(a, 3), text(a, 4), text(a, 5),
                                 a.size() > 6 && wertAus<bool>(a[6]), a.mid(7));
        }),
        mit(u"KonfigurationObjekt", [](sSimulation& x, const QVariantList& a) {
            // Each Konfiguration entry takes the element number first, through ganz, and its
            // remaining arguments mostly follow the matching Erzeuge entry.
            x.KonfigurationObjekt(ganz(a, 0), text(a, 1), text(a, 2), text(a, 3), text(a, 4), zahl(a, 5), zahl(a, 6),
                                  opt(a, 7));
        }),
        mit(u"KonfigurationAmpel", [](sSimulation& x, const QVariantList& a) {
            x.KonfigurationAmpel(ganz(a, 0), zahl(a, 1), zahl(a, 2), lang(a, 3), lang(a, 4, 1), opt(a, 5), opt(a, 6));
        }),
        mit(u"KonfigurationStraße", [](sSimulation& x, const QVariantList& a) {
            x.KonfigurationStraße(ganz(a, 0), zahl(a, 1), zahl(a, 2), zahl(a, 3), lang(a, 4),
                                  textOder(a, 5, QStringLiteral("MittelGrau")), opt(a, 6), opt(a, 7), opt(a, 8));
        }),
        mit(u"KonfigurationGegenstand", [](sSimulation& x, const QVariantList& a) {
            // The last flag defaults to true when missing or invalid, unlike ErzeugeLinearkombi,
            // whose missing flag gives false.
            x.KonfigurationGegenstand(ganz(a, 0), lang(a, 1), text(a, 2), zahl(a, 3), zahl(a, 4), zahl(a, 5), opt(a, 6),
                                      opt(a, 7), textOder(a, 8, QStringLiteral("HellGrau")),
                                      textOder(a, 9, QStringLiteral("DunkelRot")),
                                      a.size() > 10 && a[10].isValid() ? wertAus<bool>(a[10]) : true);
        }),
        mit(u"KonfigurationVektor", [](sSimulation& x, const QVariantList& a) {
            // Both leading arguments are whole numbers read through ganz, so each one is 0 when
            // missing.
            x.KonfigurationVektor(ganz(a, 0), ganz(a, 1), text(a, 2), text(a, 3), opt(a, 4));
        }),
        mit(u"Animationsschritt", [](sSimulation& x, const QVariantList& a) { x.Animationsschritt(opt(a, 0)); }),
        ohne(u"StraßendatenZuweisen", &sSimulation::StraßendatenZuweisen),
        mit(u"Zeichnen", [](sSimulation& x, const QVariantList& a) { x.Zeichnen(a.size() > 0 && wertAus<bool>(a[0])); }),
        ohne(u"Umschalten", &sSimulation::Umschalten),
        ohne(u"ObjektDateiSchreiben", &sSimulation::ObjektDateiSchreiben),
        ohne(u"ObjektDateiEinlesen", &sSimulation::ObjektDateiEinlesen),
        ohne(u"Neustart", &sSimulation::Neustart),
        ohne(u"LadeSzenario", &sSimulation::LadeSzenario),
        ohne(u"DruckenMitDialog", &sSimulation::DruckenMitDialog),
        mit(u"Drucken", [](sSimulation& x, const QVariantList&) { x.Drucken(); }),
        frage(u"ListeNamen", [](sSimulation& x, const QVariantList& a) { return x.ListeNamen(ganz(a, 0), wahrArg(a, 1), wahrArg(a, 2)); }),
        frage(u"ListeNummern", [](sSimulation& x, const QVariantList& a) { return x.ListeNummern(ganz(a, 0), wahrArg(a, 1), wahrArg(a, 2)); }),
        frage(u"ListeSchlüssel", [](sSimulation& x, const QVariantList& a) { return x.ListeSchlüssel(ganz(a, 0), wahrArg(a, 1), wahrArg(a, 2)); }),
        frage(u"ListeZeichen", [](sSimulation& x, const QVariantList& a) { return x.ListeZeichen(ganz(a, 0), wahrArg(a, 1), wahrArg(a, 2)); }),
        frage(u"ListeEinheiten", [](sSimulation& x, const QVariantList& a) { return x.ListeEinheiten(ganz(a, 0), wahrArg(a, 1), wahrArg(a, 2)); }),
        frage(u"ListeTeile", [](sSimulation& x, const QVariantList& a) { return x.ListeTeile(ganz(a, 0)); }),
        frage(u"GrößenEinheit", [](sSimulation& x, const QVariantList& a) { return x.GrößenEinheit(ganz(a, 0), text(a, 1)); }),
        frage(u"GrößenFormelzeichen", [](sSimulation& x, const QVariantList& a) { return x.GrößenFormelzeichen(ganz(a, 0), text(a, 1)); }),
        frage(u"GrößeVektoriell", [](sSimulation& x, const QVariantList& a) { return x.GrößeVektoriell(ganz(a, 0), text(a, 1)); }),
        frage(u"GrößenAbfrage", [](sSimulation& x, const QVariantList& a) { return x.GrößenAbfrage(ganz(a, 0), text(a, 1), text(a, 2)); }),
        frage(u"Kopplung", [](sSimulation& x, const QVariantList& a) { return x.Kopplung(ganz(a, 0)); }),
        frage(u"LinearKombiKreisberührung", [](sSimulation& x, const QVariantList& a) { return x.LinearKombiKreisberührung(ganz(a, 0)); }),
        indiziert(u"StraßeRelativeFahrbahnbreite", &sSimulation::StraßeRelativeFahrbahnbreite,
                  &sSimulation::setStraßeRelativeFahrbahnbreite),
#define QUINDEL_NAME(T, N, ...) indiziert(u"" #N, &sSimulation::N, &sSimulation::set##N),
        QUINDEL_SIMULATION_ELEMENTWERTE(QUINDEL_NAME)
        QUINDEL_SIMULATION_TEILWERTE(QUINDEL_NAME)
        QUINDEL_SIMULATION_MODELLWERTE(QUINDEL_NAME)
#undef QUINDEL_NAME
        ohne(u"VektorDateiSchreiben", &sSimulation::VektorDateiSchreiben),
        ohne(u"VektorDateiEinlesen", &sSimulation::VektorDateiEinlesen),
        ohne(u"WiedergabeStarten", &sSimulation::WiedergabeStarten),
        ohne(u"AufnahmeStarten", &sSimulation::AufnahmeStarten),
        ohne(u"AufzeichnungSpeichernMitDialog", &sSimulation::AufzeichnungSpeichernMitDialog),
        ohne(u"AufzeichnungÖffnenMitDialog", &sSimulation::AufzeichnungÖffnenMitDialog),
        mit(u"AufzeichnungSpeichern", [](sSimulation& x, const QVariantList& a) { x.AufzeichnungSpeichern(text(a, 0)); }),
        mit(u"AufzeichnungÖffnen", [](sSimulation& x, const QVariantList& a) { x.AufzeichnungÖffnen(text(a, 0)); }),
        {QStringLiteral("AnzahlKollisionen"),
         [](Applikation::Element& e, const QVariantList&) { return QVariant(s(e).AnzahlKollisionen()); }},
        ohne(u"KollisionsPrüfung", &sSimulation::KollisionsPrüfung),
        ohne(u"KollisionenLöschen", &sSimulation::KollisionenLöschen),
        mit(u"Kollision", [](sSimulation& x, const QVariantList& a) { x.Kollision(ganz(a, 0), ganz(a, 1)); }),
        mit(u"KollisionGegenstandSub",
            [](sSimulation& x, const QVariantList& a) { x.KollisionGegenstandSub(ganz(a, 0), lang(a, 1)); }),
    };
    // The span points into the static table built on the first call.
    return tabelle;
}

} // namespace Quindel
