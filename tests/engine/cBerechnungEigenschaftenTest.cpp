// Properties of quantities by name and by number, and of rates, assignments and sub-models.
// Each group is one table of properties run through the same cases: hit, miss, number out of
// range, scaling by SIFaktor, letter case of names.
#include "EngineModell.h"

#include <QVariant>
#include <cmath>
#include <functional>
#include <type_traits>

namespace Applikation {
namespace {

// One property: how to read and write it, its neutral value, a value to write, and whether
// it carries a value in the quantity's unit.
template <typename Schlüssel>
struct Eigenschaft {
    // name labels the row in SCOPED_TRACE output, because every row runs through the same checks.
    const char* name;
    // lesen and schreiben hide the getter and setter behind one signature, so tables of different
    // value types can share one loop.
    std::function<QVariant(const cBerechnung&, Schlüssel)> lesen;
    std::function<void(cBerechnung&, Schlüssel, const QVariant&)> schreiben;
    // neutral is what a miss must read: an out-of-range number or an unknown name.
    QVariant neutral;
    // probe is written to the hit and must read back equal, or within 1e-12 for doubles.
    QVariant probe;
    // si marks values that are shown multiplied by SIFaktor, so the factor tests pick only these
    // rows.
    bool si = false;
};

// Schlüssel is the key type (number or name), T is the getter's return type and W is the setter's
// parameter type.
template <typename Schlüssel, typename T, typename W>
Eigenschaft<Schlüssel> eig(const char* name, T (cBerechnung::*lesen)(Schlüssel) const,
                           void (cBerechnung::*schreiben)(Schlüssel, W), QVariant neutral,
                           QVariant probe, bool si = false)
{
    using Wert = std::decay_t<W>;
    // Wert strips reference and const from W, for example const QString& to QString, so
    // QVariant::value converts the probe to what the setter takes. The getter result is wrapped
    // with fromValue for comparison with neutral and probe.
    return {name,
            [lesen](const cBerechnung& e, Schlüssel k) { return QVariant::fromValue((e.*lesen)(k)); },
            [schreiben](cBerechnung& e, Schlüssel k, const QVariant& v) { (e.*schreiben)(k, v.value<Wert>()); },
            neutral, probe, si};
}

using N = short;
using Name = const QString&;
using C = cBerechnung;

// The table is a function-local static built on first use and shared by every test. Each row reads
// and writes by quantity number.
const std::vector<Eigenschaft<N>>& nachNummer()
{
    // The probes with spaces, " x 1 " and " neu ", check that these setters keep text as given.
    // The minimum probes are negative and the maximum probes positive, all within Weg's limits of
    // ±10000.
    static const std::vector<Eigenschaft<N>> t = {
        eig<N>("XN", &C::XN, &C::setXN, 0.0, 4.0, true),
        eig<N>("YN", &C::YN, &C::setYN, 0.0, 4.0, true),
        eig<N>("ZN", &C::ZN, &C::setZN, 0.0, 4.0, true),
        eig<N>("BetragN", &C::BetragN, &C::setBetragN, 0.0, 7.0, true),
        eig<N>("StartXN", &C::StartXN, &C::setStartXN, 0.0, 4.0, true),
        eig<N>("StartYN", &C::StartYN, &C::setStartYN, 0.0, 4.0, true),
        eig<N>("StartZN", &C::StartZN, &C::setStartZN, 0.0, 4.0, true),
        eig<N>("MinimumXN", &C::MinimumXN, &C::setMinimumXN, 0.0, -4.0, true),
        eig<N>("MinimumYN", &C::MinimumYN, &C::setMinimumYN, 0.0, -4.0, true),
        eig<N>("MinimumZN", &C::MinimumZN, &C::setMinimumZN, 0.0, -4.0, true),
        eig<N>("MaximumXN", &C::MaximumXN, &C::setMaximumXN, 0.0, 40.0, true),
        eig<N>("MaximumYN", &C::MaximumYN, &C::setMaximumYN, 0.0, 40.0, true),
        eig<N>("MaximumZN", &C::MaximumZN, &C::setMaximumZN, 0.0, 40.0, true),
        eig<N>("RichtungswinkelN", &C::RichtungswinkelN, &C::setRichtungswinkelN, 0.0, 0.5),
        eig<N>("HöhenwinkelN", &C::HöhenwinkelN, &C::setHöhenwinkelN, 0.0, 0.5),
        eig<N>("IndividuellN", &C::IndividuellN, &C::setIndividuellN, "0", "Individuell"),
        eig<N>("EinheitN", &C::EinheitN, &C::setEinheitN, "", "kg"),
        eig<N>("TabellenGrößeN", &C::TabellenGrößeN, &C::setTabellenGrößeN, "", "Drehzahl"),
        eig<N>("TabellenGrößenNummerN", &C::TabellenGrößenNummerN, &C::setTabellenGrößenNummerN, N(0), N(3)),
        eig<N>("TabellenKapitelN", &C::TabellenKapitelN, &C::setTabellenKapitelN, "", "Kennlinie"),
        eig<N>("ReferenzGrößeNameN", &C::ReferenzGrößeNameN, &C::setReferenzGrößeNameN, "", "Last"),
        eig<N>("ReferenzObjektNummerN", &C::ReferenzObjektNummerN, &C::setReferenzObjektNummerN, N(0), N(2)),
        eig<N>("ReferenzObjektNameN", &C::ReferenzObjektNameN, &C::setReferenzObjektNameN, "", "Anhänger"),
        eig<N>("ReferenzModellN", &C::ReferenzModellN, &C::setReferenzModellN, "", "Hänger"),
        eig<N>("ZwischengrößenVarianteN", &C::ZwischengrößenVarianteN, &C::setZwischengrößenVarianteN, 0, 1),
        eig<N>("VektoriellN", &C::VektoriellN, &C::setVektoriellN, 0, 2),
        eig<N>("SIFaktorN", &C::SIFaktorN, &C::setSIFaktorN, 1.0, 3.6),
        eig<N>("SymbolXN", &C::SymbolXN, &C::setSymbolXN, 0.0, 2.5),
        eig<N>("SymbolYN", &C::SymbolYN, &C::setSymbolYN, 0.0, 2.5),
        eig<N>("GrößenTypN", &C::GrößenTypN, &C::setGrößenTypN, 0, 3),
        eig<N>("FormelzeichenN", &C::FormelzeichenN, &C::setFormelzeichenN, "", " x 1 "),
        eig<N>("Formeln", &C::Formeln, &C::setFormeln, "", "a + b"),
        eig<N>("NameN", &C::NameN, &C::setNameN, "", " neu "),
        eig<N>("VerweisName1N", &C::VerweisName1N, &C::setVerweisName1N, "", "a"),
        eig<N>("VerweisName2N", &C::VerweisName2N, &C::setVerweisName2N, "", "b"),
        eig<N>("ArgumentName1N", &C::ArgumentName1N, &C::setArgumentName1N, "", "c"),
        eig<N>("ArgumentName2N", &C::ArgumentName2N, &C::setArgumentName2N, "", "d"),
        eig<N>("VerweisNummer1N", &C::VerweisNummer1N, &C::setVerweisNummer1N, 0.0, 2.0),
        eig<N>("VerweisNummer2N", &C::VerweisNummer2N, &C::setVerweisNummer2N, 0.0, 2.0),
        eig<N>("ArgumentNummer1N", &C::ArgumentNummer1N, &C::setArgumentNummer1N, 0.0, 2.0),
        eig<N>("ArgumentNummer2N", &C::ArgumentNummer2N, &C::setArgumentNummer2N, 0.0, 2.0),
        eig<N>("VerweisTeil1N", &C::VerweisTeil1N, &C::setVerweisTeil1N, N(0), N(2)),
        eig<N>("VerweisTeil2N", &C::VerweisTeil2N, &C::setVerweisTeil2N, N(0), N(2)),
        eig<N>("ArgumentTeil1N", &C::ArgumentTeil1N, &C::setArgumentTeil1N, N(0), N(2)),
        eig<N>("ArgumentTeil2N", &C::ArgumentTeil2N, &C::setArgumentTeil2N, N(0), N(2)),
        eig<N>("VergleichN", &C::VergleichN, &C::setVergleichN, 0, 4),
    };
    return t;
}

// Rows by quantity name; the tests look names up in any case.
const std::vector<Eigenschaft<Name>>& nachName()
{
    // Vektoriell by name reads 2 on a miss, while VektoriellN by number reads 0.
    static const std::vector<Eigenschaft<Name>> t = {
        eig<Name>("x", &C::x, &C::setX, 0.0, 4.0, true),
        eig<Name>("y", &C::y, &C::setY, 0.0, 4.0, true),
        eig<Name>("z", &C::z, &C::setZ, 0.0, 4.0, true),
        eig<Name>("Betrag", &C::Betrag, &C::setBetrag, 0.0, 7.0, true),
        eig<Name>("StartX", &C::StartX, &C::setStartX, 0.0, 4.0, true),
        eig<Name>("StartY", &C::StartY, &C::setStartY, 0.0, 4.0, true),
        eig<Name>("StartZ", &C::StartZ, &C::setStartZ, 0.0, 4.0, true),
        eig<Name>("Richtungswinkel", &C::Richtungswinkel, &C::setRichtungswinkel, 0.0, 0.5),
        eig<Name>("Höhenwinkel", &C::Höhenwinkel, &C::setHöhenwinkel, 0.0, -0.5),
        eig<Name>("ZwischengrößenVariante", &C::ZwischengrößenVariante, &C::setZwischengrößenVariante, 0, 1),
        eig<Name>("Einheit", &C::Einheit, &C::setEinheit, "", "kg"),
        eig<Name>("Formelzeichen", &C::Formelzeichen, &C::setFormelzeichen, "", "s 1"),
        eig<Name>("ReferenzModell", &C::ReferenzModell, &C::setReferenzModell, "", "Hänger"),
        eig<Name>("ReferenzGrößeName", &C::ReferenzGrößeName, &C::setReferenzGrößeName, "", "Last"),
        eig<Name>("ReferenzGrößeNummer", &C::ReferenzGrößeNummer, &C::setReferenzGrößeNummer, N(0), N(4)),
        eig<Name>("TabellenKapitel", &C::TabellenKapitel, &C::setTabellenKapitel, "", "Kennlinie"),
        eig<Name>("TabellenGröße", &C::TabellenGröße, &C::setTabellenGröße, "", "Drehzahl"),
        eig<Name>("TabellenGrößenNummer", &C::TabellenGrößenNummer, &C::setTabellenGrößenNummer, N(0), N(3)),
        eig<Name>("SIFaktor", &C::SIFaktor, &C::setSIFaktor, 1.0, 3.6),
        eig<Name>("Vektoriell", &C::Vektoriell, &C::setVektoriell, 2, 1),
        eig<Name>("Größentyp", &C::Größentyp, &C::setGrößentyp, 0, 3),
    };
    return t;
}

// Quantity 2 "Weg" of the fixture is the vector parameter (1; 2; 3) m with limits ±10000:
// every property can be written to it and read back.
class Eigenschaften : public EngineModell {
protected:
    void SetUp() override
    {
        // e is a member, so the Auto lines are added before the main model is set, and the ASSERTs
        // confirm the layout that every probe relies on.
        EngineModell::SetUp();
        autoModell();
        e.setHauptModellName("Auto");
        ASSERT_EQ(e.AnzahlGrößen(), 5);
        ASSERT_EQ(e.NameN(2), "Weg");
    }
    cBerechnung e;
};

// Each row reads neutral at numbers 0, -1 and 6, where 6 is one past the five quantities. Writes
// there must change nothing. Each row then writes quantity 2 and reads it back, and quantity 1
// must keep its value.
TEST_F(Eigenschaften, NachNummerTrefferUndAußerhalb)
{
    for (const auto& p : nachNummer()) {
        SCOPED_TRACE(p.name);
        for (N aus : {N(0), N(-1), N(6)}) {
            EXPECT_EQ(p.lesen(e, aus), p.neutral) << aus;
            p.schreiben(e, aus, p.probe); // nothing to write to, and no crash
        }
        const QVariant vorher = p.lesen(e, 1);
        p.schreiben(e, 2, p.probe);
        // Doubles take a tolerance because the scaled values pass through a multiplication and a
        // division, and the angles through trigonometry.
        if (p.probe.typeId() == QMetaType::Double)
            EXPECT_NEAR(p.lesen(e, 2).toDouble(), p.probe.toDouble(), 1e-12);
        else
            EXPECT_EQ(p.lesen(e, 2), p.probe);
        EXPECT_EQ(p.lesen(e, 1), vorher); // the neighbour is untouched
    }
}

// For each scaled row, with factor 2 the written value reads back unchanged but is stored halved.
// With factor 1 that half shows through: probe 4 is stored as 2.
TEST_F(Eigenschaften, NachNummerMitFaktorInDerEinheit)
{
    for (const auto& p : nachNummer()) {
        if (!p.si)
            continue;
        SCOPED_TRACE(p.name);
        // The factor is set again on every row because the previous row ended at factor 1.
        e.setSIFaktorN(2, 2.0);
        p.schreiben(e, 2, p.probe);
        EXPECT_NEAR(p.lesen(e, 2).toDouble(), p.probe.toDouble(), 1e-12);
        e.setSIFaktorN(2, 1.0); // the stored value is the written one halved
        EXPECT_NEAR(p.lesen(e, 2).toDouble(), p.probe.toDouble() / 2.0, 1e-12);

        // A factor 0 reads 0 and leaves the stored value as it is.
        const double gespeichert = p.lesen(e, 2).toDouble();
        e.setSIFaktorN(2, 0.0);
        EXPECT_EQ(p.lesen(e, 2).toDouble(), 0.0);
        p.schreiben(e, 2, 99.0);
        e.setSIFaktorN(2, 1.0);
        EXPECT_EQ(p.lesen(e, 2).toDouble(), gespeichert);
    }
}

// Each name row first checks three misses, then writes through the upper-case name and reads
// through three spellings.
TEST_F(Eigenschaften, NachNameOhneGroßschreibungUndFehlgriff)
{
    for (const auto& p : nachName()) {
        SCOPED_TRACE(p.name);
        // "s" is only the symbol of Weg: no quantity bears that name.
        for (const char* fehl : {"s", "Unbekannt", ""}) {
            EXPECT_EQ(p.lesen(e, fehl), p.neutral) << fehl;
            p.schreiben(e, fehl, p.probe);
        }
        p.schreiben(e, "WEG", p.probe);
        for (const char* name : {"Weg", "weg", "WEG"}) {
            if (p.probe.typeId() == QMetaType::Double)
                EXPECT_NEAR(p.lesen(e, name).toDouble(), p.probe.toDouble(), 1e-12) << name;
            else
                EXPECT_EQ(p.lesen(e, name), p.probe) << name;
        }
    }
}

TEST_F(Eigenschaften, NachNameMitFaktorInDerEinheit)
{
    for (const auto& p : nachName()) {
        if (!p.si)
            continue;
        SCOPED_TRACE(p.name);
        // The same check as by number, with the factor set and read through differently cased
        // names.
        e.setSIFaktor("Weg", 2.0);
        p.schreiben(e, "weg", p.probe);
        EXPECT_NEAR(p.lesen(e, "Weg").toDouble(), p.probe.toDouble(), 1e-12);
        e.setSIFaktor("Weg", 1.0);
        EXPECT_NEAR(p.lesen(e, "Weg").toDouble(), p.probe.toDouble() / 2.0, 1e-12);
    }
}

TEST_F(Eigenschaften, ErsterNamensTrefferGewinnt)
{
    // Two quantities named alike in different letter case: every access reaches the first.
    e.setNameN(4, "WEG");
    // setX through weg reaches quantity 2, and Name returns the stored spelling Weg.
    e.setX("weg", 5.0);
    EXPECT_EQ(e.XN(2), 5.0);
    EXPECT_EQ(e.Name("wEg"), "Weg");
}

// A state "Geschwindigkeit" in km/h with SI factor 3,6 and start value 36 shows 36 and
// holds 10 internally.
TEST_F(Eigenschaften, GeschwindigkeitInKmProStunde)
{
    const N v = e.GrößenNummer("Geschwindigkeit");
    ASSERT_EQ(v, 1);
    // 10 stored × 3.6 = 36 shown, for both the current value and the start value, by name and by
    // number.
    EXPECT_NEAR(e.x("Geschwindigkeit"), 36.0, 1e-12);
    EXPECT_NEAR(e.XN(v), 36.0, 1e-12);
    EXPECT_NEAR(e.StartX("geschwindigkeit"), 36.0, 1e-12);
    EXPECT_NEAR(e.StartXN(v), 36.0, 1e-12);
    EXPECT_NEAR(e.GrößenAbfrageN(v, "x"), 36.0, 1e-12);
    // The unit is stored in its formatted form, km / h.
    EXPECT_EQ(e.Einheit("Geschwindigkeit"), "km / h");
    e.setSIFaktorN(v, 1.0); // the internal value shows through
    EXPECT_NEAR(e.XN(v), 10.0, 1e-12);
}

// Limits are compared with the internal value. The maximum 36 / 3.6 = 10 internal, and the write
// stores 72 / 3.6 = 20.
TEST_F(Eigenschaften, GrenzenGeltenVorDemFaktor)
{
    e.setSIFaktorN(1, 3.6);
    e.setMaximumXN(1, 36.0); // 10 internally
    e.setXN(1, 72.0);        // 20 internally, above the maximum
    // The read clamps to the maximum: min(20, 10)·3.6 = 36.
    EXPECT_NEAR(e.XN(1), 36.0, 1e-12);
    e.setMaximumXN(1, 108.0);
    // The maximum is now 108 / 3.6 = 30, so the unclamped 20 shows again as 72.
    EXPECT_NEAR(e.XN(1), 72.0, 1e-12); // the stored value stayed
}

TEST_F(Eigenschaften, ParameterMitFaktorUmschreiben)
{
    // The parameter stores 36 / 3.6 = 10, which shows through once the factor is back at 1.
    e.setSIFaktorN(2, 3.6);
    e.setXN(2, 36.0);
    EXPECT_NEAR(e.XN(2), 36.0, 1e-12);
    e.setSIFaktorN(2, 1.0);
    EXPECT_NEAR(e.XN(2), 10.0, 1e-12);
}

TEST_F(Eigenschaften, TexteFormatiertNurWoVorgesehen)
{
    // Units and formulas are stored with spaces around operators. Symbols and names are kept
    // exactly as written, spaces included.
    e.setEinheit("Weg", "m/s");
    EXPECT_EQ(e.EinheitN(2), "m / s");
    e.setEinheitN(2, "km/h");
    EXPECT_EQ(e.Einheit("Weg"), "km / h");
    e.setFormeln(3, "v*2");
    EXPECT_EQ(e.Formeln(3), "v * 2");
    e.setFormelzeichenN(2, "s*t");
    EXPECT_EQ(e.FormelzeichenN(2), "s*t");
    e.setNameN(2, "  Weg  ");
    EXPECT_EQ(e.NameN(2), "  Weg  ");
}

TEST_F(Eigenschaften, ReferenzNummerAlsText)
{
    // The named quantity Fremd is number 5, and its reference number is read back as text.
    e.setReferenzGrößeNummer("Fremd", -3);
    EXPECT_EQ(e.ReferenzGrößeNummerN(5), "-3");
    // The text setter parses the number and reports whether it took it.
    EXPECT_TRUE(e.setReferenzGrößeNummerN(5, "12"));
    EXPECT_EQ(e.ReferenzGrößeNummer("fremd"), 12);
    // A non-number, the empty text and 40000, which does not fit a short, are refused and leave 12
    // in place.
    for (const char* falsch : {"abc", "", "40000"}) {
        EXPECT_FALSE(e.setReferenzGrößeNummerN(5, falsch)) << falsch;
        EXPECT_EQ(e.ReferenzGrößeNummerN(5), "12") << falsch;
    }
    EXPECT_EQ(e.ReferenzGrößeNummerN(0), "");
    EXPECT_FALSE(e.ReferenzObjektOKN(0));
    EXPECT_FALSE(e.ReferenzObjektOKN(5)); // no scene object 2 exists
}

// Setting the elevation angle keeps the vector's length and sets y = r·sin(angle). For (3; 0; 4),
// r = 5, so angle 0.3 gives y = 5·sin 0.3 ≈ 1.478.
TEST_F(Eigenschaften, HöhenwinkelSchreibenAufDerHöhenachseY)
{
    struct Fall {
        double x, y, z, winkel;
    };
    const Fall fälle[] = {
        {3.0, 0.0, 4.0, 0.3}, {1.0, 2.0, 3.0, -1.0}, {0.0, 5.0, 0.0, 0.4}, // pure height
        {0.0, 0.0, 0.0, 0.7},                                              // zero vector
    };
    for (const Fall& f : fälle) {
        e.setXN(2, f.x);
        e.setYN(2, f.y);
        e.setZN(2, f.z);
        const double r = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);
        e.setHöhenwinkelN(2, f.winkel);
        // The zero vector must not produce NaN. It has no angle to check, so only its length 0 is
        // compared.
        EXPECT_TRUE(std::isfinite(e.XN(2)) && std::isfinite(e.YN(2)) && std::isfinite(e.ZN(2)));
        EXPECT_NEAR(e.BetragN(2), r, 1e-9) << f.x << f.y << f.z; // the length stays
        if (r > 0.0) {
            EXPECT_NEAR(e.HöhenwinkelN(2), f.winkel, 1e-9) << f.x << f.y << f.z;
            EXPECT_NEAR(e.YN(2), r * std::sin(f.winkel), 1e-9);
        }
    }
}

TEST_F(Eigenschaften, NullpunkteJeTeilmodell)
{
    // The fresh engine has no model. Its zero points are kept per sub-model name, matched in exact
    // case, with an unset coordinate reading 0.
    cBerechnung neu;
    neu.setNullX("Fahrzeug", 4.0);
    EXPECT_EQ(neu.AnzahlNullpunkte(), 1);
    EXPECT_EQ(neu.NullX("Fahrzeug"), 4.0);
    EXPECT_EQ(neu.NullY("Fahrzeug"), 0.0);
    EXPECT_EQ(neu.NullX("fahrzeug"), 0.0);
    neu.setNullY("Fahrzeug", 2.0);
    // A second coordinate for the same name updates that entry instead of adding a new one.
    EXPECT_EQ(neu.AnzahlNullpunkte(), 1);
    EXPECT_EQ(neu.NullY("Fahrzeug"), 2.0);
    EXPECT_EQ(neu.NullX("Fahrzeug"), 4.0);
    neu.setNullY("Motor", 3.0);
    EXPECT_EQ(neu.AnzahlNullpunkte(), 2);
    EXPECT_EQ(neu.NullX("Motor"), 0.0);

    // The model's "Nullpunkt" line went through the same writes.
    EXPECT_EQ(e.NullX("Auto"), 1.0);
    EXPECT_EQ(e.NullY("Auto"), 2.0);
}

TEST_F(Eigenschaften, AktuellesTeilModellOhnePrüfung)
{
    EXPECT_EQ(e.AktuellesTeilModell(), "Auto");
    e.setAktuellesTeilModell("Gibt es nicht");
    EXPECT_EQ(e.AktuellesTeilModell(), "Gibt es nicht");
}

// A reference shows its source's value in the source's unit, scaled once.
TEST_F(Eigenschaften, ReferenzZeigtQuellwertEinmalSkaliert)
{
    leeren();
    // Assignments are not made automatically here, so the scene holds only the two objects and the
    // reference.
    mDefinitionen::ZuordnungenAutomatisch = 0;
    zeile("Quelle", "Parameter", "Tempo;t;km/h;3,6;Skalar;;36");
    // The fields name the source object Eins, the model Quelle and the quantity Tempo.
    zeile("Ziel", "Referenz", "Kopie;k;Eins;Quelle;Tempo;;0;0");
    ASSERT_TRUE(mObjektraum::ObjektAnlegen("Objekt"));
    ASSERT_TRUE(mObjektraum::ObjektAnlegen("Objekt"));
    cObjekt* quelle = mObjektraum::Objekt(1);
    cObjekt* ziel = mObjektraum::Objekt(2);
    // The names and models have to be set before the mother objects and references are resolved,
    // or the reference would find no object named Eins.
    quelle->ObjektName = "Eins";
    ziel->ObjektName = "Zwei";
    quelle->Berechnung.setHauptModellName("Quelle");
    ziel->Berechnung.setHauptModellName("Ziel");
    mObjektraum::AlleMutterObjekteZuweisen();
    mObjektraum::AlleReferenzenBestücken();
    cBerechnung& b = ziel->Berechnung;
    ASSERT_EQ(b.AnzahlGrößen(), 1);
    // Object number 1 is the source Eins.
    ASSERT_EQ(b.ReferenzObjektNummerN(1), 1);
    EXPECT_NEAR(b.SIFaktorN(1), 3.6, 1e-12); // taken over from the source
    EXPECT_NEAR(b.XN(1), 36.0, 1e-9);
    EXPECT_NEAR(b.x("Kopie"), 36.0, 1e-9);
    EXPECT_NEAR(b.BetragN(1), 36.0, 1e-9);
    EXPECT_NEAR(b.GrößenAbfrageN(1, "x"), 36.0, 1e-9);
}

// ---- Rates of change, assignments, sub-models ---------------------------------------------------------

const std::vector<Eigenschaft<N>>& zuordnungen()
{
    static const std::vector<Eigenschaft<N>> t = {
        eig<N>("ZuordnungMitteXN", &C::ZuordnungMitteXN, &C::setZuordnungMitteXN, 0.0, 1.5),
        eig<N>("ZuordnungMitteYN", &C::ZuordnungMitteYN, &C::setZuordnungMitteYN, 0.0, 1.5),
        eig<N>("ZuordnungRelMitteXN", &C::ZuordnungRelMitteXN, &C::setZuordnungRelMitteXN, 0.0, 0.1),
        eig<N>("ZuordnungRelMitteYN", &C::ZuordnungRelMitteYN, &C::setZuordnungRelMitteYN, 0.0, 0.9),
        eig<N>("ZuordnungsStartgrößeN", &C::ZuordnungsStartgrößeN, &C::setZuordnungsStartgrößeN, N(0), N(4)),
        eig<N>("ZuordnungsZielgrößeN", &C::ZuordnungsZielgrößeN, &C::setZuordnungsZielgrößeN, N(0), N(4)),
        eig<N>("ZuordnungsStartNameN", &C::ZuordnungsStartNameN, &C::setZuordnungsStartNameN, QString(), "w"),
        eig<N>("ZuordnungsZielNameN", &C::ZuordnungsZielNameN, &C::setZuordnungsZielNameN, QString(), "w"),
        eig<N>("ZuordnungsZielartN", &C::ZuordnungsZielartN, &C::setZuordnungsZielartN, N(0), N(2)),
    };
    return t;
}

const std::vector<Eigenschaft<N>>& änderungen()
{
    static const std::vector<Eigenschaft<N>> t = {
        eig<N>("ÄnderungsNameN", &C::ÄnderungsNameN, &C::setÄnderungsNameN, QString(), "Bremsen"),
        eig<N>("ÄnderungsFormelzeichenN", &C::ÄnderungsFormelzeichenN, &C::setÄnderungsFormelzeichenN, QString(), "d v"),
        eig<N>("ÄnderungsRateN", &C::ÄnderungsRateN, &C::setÄnderungsRateN, QString(), "a - 1"),
        eig<N>("ÄnderungsSymbolXN", &C::ÄnderungsSymbolXN, &C::setÄnderungsSymbolXN, 0.0, 1.5),
        eig<N>("ÄnderungsSymbolYN", &C::ÄnderungsSymbolYN, &C::setÄnderungsSymbolYN, 0.0, 1.5),
        eig<N>("ÄnderungsSymbol2XN", &C::ÄnderungsSymbol2XN, &C::setÄnderungsSymbol2XN, 0.0, 1.5),
        eig<N>("ÄnderungsSymbol2YN", &C::ÄnderungsSymbol2YN, &C::setÄnderungsSymbol2YN, 0.0, 1.5),
        eig<N>("ÄnderungsZielgrößeN", &C::ÄnderungsZielgrößeN, &C::setÄnderungsZielgrößeN, N(0), N(3)),
        eig<N>("ÄnderungsZielNameN", &C::ÄnderungsZielNameN, &C::setÄnderungsZielNameN, QString(), "Weg"),
    };
    return t;
}

TEST_F(Eigenschaften, ZuordnungenUndÄnderungenNachNummer)
{
    // The Auto model has exactly one assignment and one rate, so the first out-of-range number of
    // each group is 2.
    ASSERT_EQ(e.AnzahlZuordnungen(), 1);
    ASSERT_EQ(e.AnzahlÄnderungen(), 1);
    struct Gruppe {
        const std::vector<Eigenschaft<N>>& tabelle;
        short anzahl;
    };
    for (const Gruppe& g : {Gruppe{zuordnungen(), e.AnzahlZuordnungen()},
                            Gruppe{änderungen(), e.AnzahlÄnderungen()}}) {
        for (const auto& p : g.tabelle) {
            SCOPED_TRACE(p.name);
            for (N aus : {N(0), N(-1), N(g.anzahl + 1)}) {
                EXPECT_EQ(p.lesen(e, aus), p.neutral);
                p.schreiben(e, aus, p.probe);
            }
            // These values are not scaled, so the write reads back exactly.
            p.schreiben(e, 1, p.probe);
            EXPECT_EQ(p.lesen(e, 1), p.probe);
        }
    }
}

TEST_F(Eigenschaften, ZuordnungUndÄnderungAusDenZeilen)
{
    // The values come from the Auto lines: assignment 1 runs from v (quantity 1) to quantity 3
    // with target kind 1, and rate 1 targets quantity 1.
    EXPECT_EQ(e.ZuordnungsStartNameN(1), "v");
    EXPECT_EQ(e.ZuordnungsStartgrößeN(1), 1);
    EXPECT_EQ(e.ZuordnungsZielgrößeN(1), 3);
    EXPECT_EQ(e.ZuordnungsZielartN(1), 1);
    EXPECT_EQ(e.ZuordnungRelMitteXN(1), 0.25);
    EXPECT_EQ(e.ZuordnungModell(1), "Auto");
    EXPECT_EQ(e.ZuordnungModell(2), "");
    EXPECT_EQ(e.ÄnderungsZielgrößeN(1), 1);
    EXPECT_EQ(e.ÄnderungsSymbolYN(1), 4.0);
    EXPECT_EQ(e.ÄnderungModell(1), "Auto");
    EXPECT_EQ(e.ÄnderungModell(0), "");
}

TEST_F(Eigenschaften, RateWirdFormatiertGespeichert)
{
    // The rate is stored in formatted form, with spaces around operators and brackets.
    e.setÄnderungsRateN(1, "a*2+(b-1)");
    EXPECT_EQ(e.ÄnderungsRateN(1), "a * 2 + ( b - 1 )");
}

TEST_F(Eigenschaften, FragenZuEinzelnenGrößen)
{
    // Both model queries agree for every number, including 0 and 6 outside the range.
    for (N n = 0; n <= 6; ++n)
        EXPECT_EQ(e.GrößeModell(n), e.TeilModellNameN(n)) << n;
    EXPECT_EQ(e.GrößeModell(5), "Auto");
    EXPECT_EQ(e.GrößeAnzahlExterneLinks(0), 0);
    // The error counts take a double. Out-of-range numbers, fractions and NaN all give 0.
    for (double aus : {0.0, -1.0, 6.0, 0.5, std::nan("")}) {
        EXPECT_EQ(e.GrößeFehlerZahl(aus), 0) << aus;
        EXPECT_EQ(e.ÄnderungFehlerZahl(aus), 0) << aus;
    }
}

TEST_F(Eigenschaften, TeilmodelleNachNummerUndName)
{
    // Auto is the only sub-model, number 1. Names are matched in exact case.
    EXPECT_EQ(e.TeilModellName(1), "Auto");
    EXPECT_EQ(e.TeilModellName(0), "");
    EXPECT_EQ(e.TeilModellName(2), "");
    EXPECT_EQ(e.TeilModellNummer("Auto"), 1);
    EXPECT_EQ(e.TeilModellNummer("auto"), 0);
    EXPECT_EQ(e.BakModellDateiNummer("Auto"), 1);
    EXPECT_FALSE(e.ModellGeändert());
}

TEST_F(Eigenschaften, HauptmodellGleichenNamensLiestNichtNeu)
{
    // Setting the same main model name again keeps the edited symbol position of 77.
    e.setSymbolXN(2, 77.0); // a re-read would take the symbol position from the line again
    e.setHauptModellName("Auto");
    EXPECT_EQ(e.SymbolXN(2), 77.0);
}

TEST_F(Eigenschaften, HauptmodellWechselBehältIndividuelleWerte)
{
    zeile("Laster", "Zustand", "Geschwindigkeit;v;km/h;3,6;Skalar;Individuell;18");
    zeile("Laster", "Parameter", "Weg;s;m;1;Vektor;;7;7;7");
    // Geschwindigkeit is marked Individuell in the Laster line, so its start value of 72 is kept.
    // Weg is not marked, so its start value comes from the new line: 7.
    e.setStartXN(1, 72.0); // individual: survives the change of model
    e.setXN(2, 50.0);      // current values survive as well
    e.setHauptModellName("Laster");
    EXPECT_EQ(e.HauptModellName(), "Laster");
    ASSERT_EQ(e.AnzahlGrößen(), 2);
    EXPECT_NEAR(e.StartX("Geschwindigkeit"), 72.0, 1e-9);
    // The current value of 36 from Auto carries over, and the same holds for Weg's 50.
    EXPECT_NEAR(e.x("Geschwindigkeit"), 36.0, 1e-9);
    EXPECT_NEAR(e.StartX("Weg"), 7.0, 1e-9); // not individual: from the line
    EXPECT_NEAR(e.x("Weg"), 50.0, 1e-9);
}

} // namespace
} // namespace Applikation
