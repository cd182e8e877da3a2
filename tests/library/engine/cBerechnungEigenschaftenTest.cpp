// Element attributes of the library's engine, by name and by number.
#include "Modellordner.h"

#include <functional>

using Quindel::cBerechnung;
using Quindel::cGröße;

class QuindelEigenschaften : public Modellordner {
protected:
    // Geschwindigkeit (1) has SI factor 3,6 and starts at 36 km/h, which is 10 m/s, with symbols x
    // 1 and y 2. Position (2) has SI factor 0. The rate a targets v. The assignment goes from p to
    // a with relative centre x 0,25. B adds a second Geschwindigkeit (3).
    std::unique_ptr<Engine> e = laden({"[A]", "Zustand Geschwindigkeit ; v ; km/h ; 3,6 ; Vektor ; 36 ; 0 ; 0 ; 1 ; 2",
                                       "Parameter Position ; p ; m ; 0 ; Skalar ; ", "Änderung Beschleunigung ; a ; v ; F/m",
                                       "Zuordnung p ; a ; 0,25", "Einbinden B", "[B]",
                                       "Zustand Geschwindigkeit ; w ; m/s ; 1 ; Skalar ; 9"});
    // Declared after e so that it is bound once the engine exists.
    cBerechnung& b = e->b;
};

// The readers multiply the stored SI value by the factor: 10 * 3,6 = 36. The writers divide: 72 /
// 3,6 = 20. The name forms ignore case.
TEST_F(QuindelEigenschaften, SkalierteWerte)
{
    const struct {
        std::function<double(cBerechnung&)> lesen;
        std::function<void(cBerechnung&, double)> schreiben;
        const char* name;
    } fälle[] = {
        {[](cBerechnung& b) { return b.X("geschwindigkeit"); }, [](cBerechnung& b, double w) { b.setX("GESCHWINDIGKEIT", w); }, "X"},
        {[](cBerechnung& b) { return b.XN(1); }, [](cBerechnung& b, double w) { b.setXN(1, w); }, "XN"},
        {[](cBerechnung& b) { return b.Betrag("Geschwindigkeit"); }, [](cBerechnung& b, double w) { b.setBetrag("Geschwindigkeit", w); }, "Betrag"},
        {[](cBerechnung& b) { return b.BetragN(1); }, [](cBerechnung& b, double w) { b.setBetragN(1, w); }, "BetragN"},
        {[](cBerechnung& b) { return b.StartX("Geschwindigkeit"); }, [](cBerechnung& b, double w) { b.setStartX("Geschwindigkeit", w); }, "StartX"},
        {[](cBerechnung& b) { return b.StartXN(1); }, [](cBerechnung& b, double w) { b.setStartXN(1, w); }, "StartXN"},
    };
    for (const auto& f : fälle) {
        // Both fields are reset every round, so each case starts from the same 10.
        b.größeNr(1)->X = 10;
        b.größeNr(1)->StartX = 10;
        EXPECT_DOUBLE_EQ(f.lesen(b), 36) << f.name;
        f.schreiben(b, 72);
        EXPECT_DOUBLE_EQ(f.name[0] == 'S' ? b.größeNr(1)->StartX : b.größeNr(1)->X, 20) << f.name;
    }
    // Angles are never scaled.
    b.größeNr(1)->X = 20;
    b.größeNr(1)->Y = 10;
    // Both components scale by the same factor, so the angle is the same in any unit.
    EXPECT_DOUBLE_EQ(b.Richtungswinkel("Geschwindigkeit"), std::atan2(10.0, 20.0));
    // SI factor 0: a write is ignored and the value reads 0.
    b.setXN(2, 5);
    EXPECT_EQ(b.größeNr(2)->X, 0);
    EXPECT_EQ(b.X("Position"), 0);
}

// An item that is not found gives a neutral value. The neutral value differs between forms:
// Vektoriell by name gives 2, by number 0. Name lookups do not match symbols ("v").
TEST_F(QuindelEigenschaften, NichtGefundenNeutral)
{
    const struct {
        std::function<double(cBerechnung&)> lesen;
        double neutral;
        const char* name;
    } fälle[] = {
        {[](cBerechnung& b) { return b.SIFaktor("fehlt"); }, 1, "SIFaktor"},
        {[](cBerechnung& b) { return b.Vektoriell("fehlt"); }, 2, "Vektoriell"},
        {[](cBerechnung& b) { return b.VektoriellN(99); }, 0, "VektoriellN"},
        {[](cBerechnung& b) { return b.SIFaktorN(0); }, 1, "SIFaktorN"},
        {[](cBerechnung& b) { return b.XN(0); }, 0, "XN(0)"},
        {[](cBerechnung& b) { return b.XN(b.AnzahlGrößen() + 1); }, 0, "XN(n+1)"},
        {[](cBerechnung& b) { return b.X("v"); }, 0, "X of a symbol"},
        {[](cBerechnung& b) { return b.NurPositiv("fehlt"); }, 0, "NurPositiv"},
        {[](cBerechnung& b) { return b.VerweisNummer1N(-1); }, 0, "VerweisNummer1N"},
        {[](cBerechnung& b) { return b.ÄnderungsSymbolXN(2); }, 0, "ÄnderungsSymbolXN"},
        {[](cBerechnung& b) { return b.ZuordnungsZielartN(0); }, 0, "ZuordnungsZielartN"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(f.lesen(b), f.neutral) << f.name;
    // Writes to position 0, to 4 past the three quantities and to an unknown name change nothing;
    // the list of A stays as loaded.
    b.setXN(0, 5);
    b.setXN(4, 5);
    b.setName("fehlt", "x");
    EXPECT_EQ(b.ReferenzGrößeNummerN(9), "");
    EXPECT_EQ(b.ÄnderungsNameN(0), "");
    EXPECT_EQ(b.ZuordnungsStartNameN(2), "");
    EXPECT_EQ(b.ListeGrößen("A"), "Geschwindigkeit;Position");
}

TEST_F(QuindelEigenschaften, GroesseNachNamenUndNummer)
{
    // The name forms reach the first of two equal names.
    b.setNurPositiv("Geschwindigkeit", -1);
    // Number 3, the Geschwindigkeit of B, is left alone.
    EXPECT_EQ(b.NurPositivN(1), -1);
    EXPECT_EQ(b.NurPositivN(3), 0);
    EXPECT_EQ(b.Formelzeichen("geschwindigkeit"), "v");
    EXPECT_EQ(b.Größentyp("Position"), cGröße::Parameter);
    EXPECT_EQ(b.SymbolYN(1), 2);

    // Units and formulas are stored with spaces around every operator.
    b.setEinheitN(2, "km/h");
    EXPECT_EQ(b.EinheitN(2), "km / h");
    b.setEinheit("Position", "m/s^2");
    EXPECT_EQ(b.Einheit("Position"), "m / s ^ 2");
    b.setFormeln(2, "a*b");
    EXPECT_EQ(b.Formeln(2), "a * b");

    // The number is given as text. Text that is not a number and the too-large 99999 are refused,
    // and 7 stays.
    b.setReferenzGrößeNummerN(1, "7");
    EXPECT_EQ(b.ReferenzGrößeNummerN(1), "7");
    EXPECT_EQ(b.ReferenzGrößeNummer("Geschwindigkeit"), 7);
    b.setReferenzGrößeNummerN(1, "sieben");
    b.setReferenzGrößeNummerN(1, "99999");
    EXPECT_EQ(b.ReferenzGrößeNummerN(1), "7");

    // Whole-number fields round halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    b.setVerweisNummer1N(1, 2.5);
    EXPECT_EQ(b.VerweisNummer1N(1), 2);
    b.setArgumentNummer2N(1, 3.5);
    EXPECT_EQ(b.ArgumentNummer2N(1), 4);

    // One setter works by number and the other by name, and each is read back the other way, so
    // both forms reach the same quantity.
    b.setTabellenDateiNameN(1, "a-b.tab");
    b.setTabellenKapitel("Geschwindigkeit", "K 1");
    EXPECT_EQ(b.TabellenDateiName("Geschwindigkeit"), "a-b.tab");
    EXPECT_EQ(b.TabellenKapitelN(1), "K 1");

    b.setFormelzeichen("Geschwindigkeit", "u");
    // The changed symbol is found at once by the lookup that matches symbols.
    EXPECT_EQ(b.GrößenNummerErweitert("u"), 1);
}

TEST_F(QuindelEigenschaften, AenderungUndZuordnung)
{
    EXPECT_EQ(b.ÄnderungsNameN(1), "Beschleunigung");
    EXPECT_EQ(b.ÄnderungsRateN(1), "F / m");
    // The rate's target v is the Geschwindigkeit, quantity 1.
    EXPECT_EQ(b.ÄnderungsZielgrößeN(1), 1);
    EXPECT_EQ(b.ÄnderungsZielNameN(1), "v");
    b.setÄnderungsRateN(1, "F/m*2");
    EXPECT_EQ(b.ÄnderungsRateN(1), "F / m * 2");
    // This field keeps its fraction, unlike the whole-number fields above.
    b.setÄnderungsSymbol2XN(1, 4.5);
    EXPECT_EQ(b.ÄnderungsSymbol2XN(1), 4.5);

    EXPECT_EQ(b.ZuordnungRelMitteXN(1), 0.25);
    // The file gave no y centre, so it reads 0,5. The x centre of 0,25 comes from the file.
    EXPECT_EQ(b.ZuordnungRelMitteYN(1), 0.5);
    // The start p is Position (2). Target kind 2 goes with the target name "a", the rate.
    EXPECT_EQ(b.ZuordnungsStartgrößeN(1), 2);
    EXPECT_EQ(b.ZuordnungsZielartN(1), 2);
    EXPECT_EQ(b.ZuordnungsZielNameN(1), "a");
    b.setZuordnungMitteYN(1, 3);
    EXPECT_EQ(b.ZuordnungMitteYN(1), 3);
    // The kind is stored without any range check.
    b.setZuordnungsZielartN(1, 7);
    EXPECT_EQ(b.ZuordnungsZielartN(1), 7);
}
