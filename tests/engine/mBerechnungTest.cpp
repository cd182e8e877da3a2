/*
 * Tests the mBerechnung helpers directly: vector arithmetic and angles, a square that must equal
 * std::pow bit for bit, values formatted with unit prefixes, colour names and schemes, comparison
 * codes and formula spacing. The colour tests share a fixture that resets mBerechnung before and
 * after each test and records every scheme number the menu hook receives. Two namespace-scope
 * constants capture the scheme number and its colours during static initialisation, so one test
 * can check that the two agree before any reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "diagram/mGrafikraum.h"
#include "engine/mBerechnung.h"
#include "stores/mDefinitionen.h"

using namespace Applikation;
using namespace Applikation::mBerechnung;

namespace {
// The angle tables compare with EXPECT_EQ, so the pole results must be exactly this 15-digit
// value, which differs from M_PI.
constexpr double P = 3.14159265358979;

void erwarteVektor(const Raumvektor& v, double x, double y, double z)
{
    EXPECT_DOUBLE_EQ(v.x, x);
    EXPECT_DOUBLE_EQ(v.y, y);
    EXPECT_DOUBLE_EQ(v.z, z);
}
} // namespace

// ---- Vectors --------------------------------------------------------------------------------

TEST(mBerechnungVektor, Grundrechenarten)
{
    erwarteVektor(VektorSumme({1, 2, 3}, {4, 5, 6}), 5, 7, 9);
    erwarteVektor(VektorDifferenz({1, 2, 3}, {4, 6, 8}), -3, -4, -5);
    erwarteVektor(VektorMalSkalar({1, -2, 3}, 2), 2, -4, 6);
    erwarteVektor(VektorDurchSkalar({2, 4, 6}, 2), 1, 2, 3);
    // Dividing by 0 gives the zero vector, not infinities.
    erwarteVektor(VektorDurchSkalar({1, 2, 3}, 0), 0, 0, 0);
    erwarteVektor(Kreuzprodukt({1, 0, 0}, {0, 1, 0}), 0, 0, 1);
    erwarteVektor(Kreuzprodukt({0, 1, 0}, {1, 0, 0}), 0, 0, -1);
    EXPECT_DOUBLE_EQ(Skalarprodukt({1, 2, 3}, {4, 5, 6}), 32);
    EXPECT_DOUBLE_EQ(VektorBetrag({3, 4, 12}), 13);
    EXPECT_DOUBLE_EQ(PunktAbstand({1, 1, 1}, {4, 5, 1}), 5);
}

TEST(mBerechnungVektor, UeberlaufEinerKomponenteBleibtBeiIhr)
{
    const Raumvektor v = VektorMalSkalar({1e300, 1, 2}, 1e10);
    EXPECT_TRUE(std::isinf(v.x));
    EXPECT_DOUBLE_EQ(v.y, 1e10);
    EXPECT_DOUBLE_EQ(v.z, 2e10);
    // Squaring 1e200 overflows, and the magnitude comes out as 0.
    EXPECT_DOUBLE_EQ(VektorBetrag({1e200, 1e200, 0}), 0);
}

TEST(mBerechnungVektor, PotenzSumme)
{
    // Each row sums the components raised to n: 1 + 4 + 9 = 14, -1 + 8 + 27 = 34 and 2 + 3 + 4 =
    // 9. A negative base with 0.5, a zero with -1, or an overflowing 1e200² makes the whole sum 0.
    const struct { Raumvektor a; double n; double summe; } fälle[] = {
        {{1, 2, 3}, 2, 14}, {{-1, 2, 3}, 0.5, 0}, {{-1, 2, 3}, 3, 34}, {{0, 1, 1}, -1, 0},
        {{1e200, 0, 0}, 2, 0}, {{4, 9, 16}, 0.5, 9},
    };
    for (const auto& f : fälle)
        EXPECT_DOUBLE_EQ(PotenzSumme(f.a, f.n), f.summe) << f.a.x << " " << f.n;
}

// The square without pow must be pow's square bit for bit: random doubles over a wide range
// of exponents, squares that lie exactly on or near the middle between two doubles (odd
// integers of 27 to 29 bits), powers of two and the ends of the range where pow takes over.
TEST(mBerechnungVektor, QuadratGleichtPow)
{
    // Read through a volatile, the exponent is unknown until run time, so std::pow(x, 2.0) cannot
    // be turned into x * x and stays the library's own result.
    volatile double zweiOpak = 2.0;
    const double zwei = zweiOpak;
    // Bit patterns are compared so that a sign on zero counts as a mismatch.
    auto bits = [](double d) {
        std::uint64_t b;
        std::memcpy(&b, &d, sizeof b);
        return b;
    };
    long abweichungen = 0;
    // Every mismatch is counted, but only the first five are printed.
    auto prüfen = [&](double x) {
        if (bits(Potenz(x, 2.0)) != bits(std::pow(x, zwei)) && ++abweichungen <= 5)
            ADD_FAILURE() << std::hexfloat << x;
    };
    // A fixed seed makes every run test the same inputs.
    std::mt19937_64 zufall(20261212);
    for (int i = 0; i < 4000000; ++i) {
        const std::uint64_t mantisse = zufall() & 0x000fffffffffffffULL;
        // Biased exponents 573 to 1473 cover about 2^-450 to 2^451, and odd i flips the sign.
        const std::uint64_t exponent = 1023 - 450 + zufall() % 901;
        const std::uint64_t b = (exponent << 52) | mantisse | (i % 2 ? 0x8000000000000000ULL : 0);
        double x;
        std::memcpy(&x, &b, sizeof x);
        prüfen(x);
    }
    for (int stellen = 27; stellen <= 29; ++stellen)
        for (int i = 0; i < 300000; ++i) {
            // m is an odd integer of exactly stellen bits; for 27 it lies between 2^26 and 2^27.
            // Its square needs 53 or 54 bits, so rounding lands on or near a tie; ldexp then
            // scales it by 2^(k - 100 - stellen), with k below 200.
            const double m = static_cast<double>((std::uint64_t{1} << (stellen - 1)) + (zufall() % (std::uint64_t{1} << (stellen - 1)) | 1));
            prüfen(std::ldexp(m, static_cast<int>(zufall() % 200) - 100 - stellen));
        }
    for (double x : {0.0, -0.0, 1.0, 2.0, 0.5, 1e-140, 1e-141, 1e140, 1e141, 1e160, 1e-160, 1.5, 3.0,
                     26.441444380502357, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        prüfen(x), prüfen(-x);
    EXPECT_EQ(abweichungen, 0);
    // Other exponents are pow itself.
    EXPECT_EQ(bits(Potenz(1.7, 3.0)), bits(std::pow(1.7, 3.0)));
}

TEST(mBerechnungVektor, Richtungsvektor)
{
    bool fehler = true;
    // (3, 4, 0) minus the origin has length 5, giving (0.6, 0.8, 0). Equal points give the zero
    // vector with no fault, and points 2e300 apart give the zero vector with the flag set.
    erwarteVektor(Richtungsvektor({3, 4, 0}, {0, 0, 0}, &fehler), 0.6, 0.8, 0);
    EXPECT_FALSE(fehler);
    erwarteVektor(Richtungsvektor({2, 2, 2}, {2, 2, 2}, &fehler), 0, 0, 0);
    EXPECT_FALSE(fehler);
    erwarteVektor(Richtungsvektor({1e300, 0, 0}, {-1e300, 0, 0}, &fehler), 0, 0, 0);
    EXPECT_TRUE(fehler);
}

TEST(mBerechnungVektor, ZwischenwinkelUndArcusCosinus)
{
    bool fehler = true;
    // fehler starts true, so each check shows that the call clears it.
    EXPECT_NEAR(VektorZwischenwinkel({1, 0, 0}, {0, 2, 0}, &fehler), M_PI / 2, 1e-15);
    EXPECT_FALSE(fehler);
    EXPECT_DOUBLE_EQ(VektorZwischenwinkel({0, 0, 0}, {0, 2, 0}, &fehler), 0);
    EXPECT_FALSE(fehler);
    // Parallel and opposite vectors are a fault of the arc cosine; the angle is still sound.
    EXPECT_DOUBLE_EQ(VektorZwischenwinkel({1, 0, 0}, {2, 0, 0}, &fehler), 0);
    EXPECT_TRUE(fehler);
    EXPECT_DOUBLE_EQ(VektorZwischenwinkel({1, 0, 0}, {-2, 0, 0}, &fehler), M_PI);
    EXPECT_TRUE(fehler);
    // cos(π/3) = 0.5; NaN gives 0 with the flag set.
    EXPECT_NEAR(ArcusCosinus(0.5, &fehler), M_PI / 3, 1e-15);
    EXPECT_FALSE(fehler);
    EXPECT_DOUBLE_EQ(ArcusCosinus(NAN, &fehler), 0);
    EXPECT_TRUE(fehler);
    EXPECT_DOUBLE_EQ(ArcusCosinus(1.5), 0); // without the flag: no crash, a sound value
}

TEST(mBerechnungVektor, RichtungswinkelAnDenPolen)
{
    const struct { double x, y, winkel; } fälle[] = {
        {-1, 0, P}, {0, 0, 0}, {0, -2, -P / 2}, {0, 2, P / 2}, {1, 0, 0},
        {-1, -1, std::atan(1.0) - P}, {-1, 1, std::atan(-1.0) + P}, {1, 1, std::atan(1.0)},
        {1e-300, 1e300, 0}, {NAN, 1, 0},
    };
    for (const auto& f : fälle) {
        // Both angle functions must give the same exact result; the extreme pair 1e-300, 1e300 and
        // a NaN both give 0.
        EXPECT_EQ(RichtungswinkelBerechnen(f.x, f.y), f.winkel) << f.x << " " << f.y;
        EXPECT_EQ(WinkelBerechnen(f.x, f.y), f.winkel) << f.x << " " << f.y;
    }
}

TEST(mBerechnungVektor, HoehenwinkelMitYAlsHoehe)
{
    // The second argument is the height: (3, 4, 0) and (0, 4, 3) both give atan(4/3), while (3, 0,
    // 4) lies flat at 0. With a height of 1e300, the size of the tiny first part decides between 0
    // and P/2.
    const struct { double a, b, c, winkel; } fälle[] = {
        {0, 5, 0, P / 2}, {0, -5, 0, -P / 2}, {3, 4, 0, std::atan(4.0 / 3.0)}, {0, 0, 0, 0},
        {0, 4, 3, std::atan(4.0 / 3.0)}, {3, 0, 4, 0}, {1e-100, 1e300, 0, 0}, {1e-200, 1e300, 0, P / 2}, {1e200, 1, 1e200, 0},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(HöhenwinkelBerechnen(f.a, f.b, f.c), f.winkel) << f.a << " " << f.b << " " << f.c;
}

// ---- Values with units ----------------------------------------------------------------------

TEST(mBerechnungEinheiten, WertMitEinheit)
{
    // The prefix is chosen per value, stellen is the number of decimals, and the decimal sign is a
    // comma, so 1234.5678 W at 3 gives 1,235 kW. Seconds turn into min, h, d and y (63072000 s is
    // 730 days, 2 y), but -120 s stays as it is; 0 kg prints as 0 g and 1013 hPa as 101,3 kPa.
    const struct { double wert; const char* einheit; short stellen; const char* text; } fälle[] = {
        {1500, "m", 2, "1,5 km"},      {0.05, "m", 2, "5 cm"},          {0.005, "m", 2, "5 mm"},
        {0.0005, "m", 2, "500 µm"},    {0.5, "m", 2, "5 dm"},           {0.05, "A", 2, "50 mA"},
        {2, "kg", 2, "2 kg"},          {0.0005, "kg", 2, "500 mg"},     {0, "kg", 2, "0 g"},
        {2500000, "g", 2, "2,5 t"},    {5000000000.0, "g", 2, "5 kt"},  {59, "s", 2, "59 s"},
        {60, "s", 2, "1 min"},         {7200, "s", 2, "2 h"},           {86400, "s", 2, "1 d"},
        {63072000, "s", 2, "2 y"},     {-120, "s", 2, "-120 s"},        {1013, "hPa", 2, "101,3 kPa"},
        {5000, "h", 2, "5 kh"},        {2.5, "", 0, "2 "},              {1e20, "m", 0, "100000000 Tm"},
        {1e-20, "A", 0, "0 fA"},       {2.5, "N", 3, "2,5 N"},          {-1500, "N", 1, "-1,5 kN"},
        {3e-9, "F", 2, "3 nF"},        {1234.5678, "W", 3, "1,235 kW"},
    };
    for (const auto& f : fälle) {
        // fehler starts true, so each case shows that the call clears it.
        bool fehler = true;
        EXPECT_EQ(WertMitEinheit(f.wert, QString::fromUtf8(f.einheit), f.stellen, &fehler),
                  QString::fromUtf8(f.text))
            << f.wert << " " << f.einheit;
        EXPECT_FALSE(fehler);
    }
}

TEST(mBerechnungEinheiten, FehlerGebenLeerenText)
{
    bool fehler = false;
    // Negative decimals and a value too large once scaled from km both give empty text and set the
    // flag; without a flag pointer, NaN still gives empty text.
    EXPECT_EQ(WertMitEinheit(1.5, "m", -1, &fehler), QString());
    EXPECT_TRUE(fehler);
    EXPECT_EQ(WertMitEinheit(1e308, "km", 2, &fehler), QString());
    EXPECT_TRUE(fehler);
    EXPECT_EQ(WertMitEinheit(NAN, "m", 2), QString());
}

// ---- Colours --------------------------------------------------------------------------------

class mBerechnungFarben : public ::testing::Test {
protected:
    void SetUp() override
    {
        mBerechnung::zurücksetzen();
        // The hook stores each scheme number it receives, so a test can see when the menu is told.
        MenüHakenSetzen = [this](int n) { haken.push_back(n); };
    }
    void TearDown() override
    {
        mBerechnung::zurücksetzen();
        mDefinitionen::zurücksetzen();
    }
    std::vector<int> haken;
};

TEST_F(mBerechnungFarben, TexteInJederSchreibweise)
{
    FarbschemaSetzen(2);
    // Names match in any letter case, ß and Ü included. Numbers are read from their leading digits
    // with inner spaces dropped, so 12.6 gives 13 and 12.5 gives 12. Anything above 2147483647,
    // negative, with a leading or trailing space, or unknown gives 16777215.
    const struct { const char* text; int wert; } fälle[] = {
        {"Weiß", 16777215},      {"weiß", 16777215},    {"WEIß", 16777215},     {"Grün", 49152},
        {"GRÜN", 49152},         {"schwarz", 0},        {"DunkelBlau", 6291456}, {"MittelRot", 255},
        {"Signalrot", 144},      {"hellblau", 16776960}, {"türkis", 16776960},  {"Lila", 16711935},
        {"Reifengrau", 10526880}, {"FensterBlau", 14540736}, {"himmelblau", 16768960},
        {"cc-Rahmen1", 2131984}, {"CC-ANZEIGE2", 9101434}, {"cc-markiert", 14675663},
        {"16711680", 16711680},  {"255abc", 255},       {"0", 0},              {"12.6", 13},
        {"12.5", 12},            {"1 2", 12},           {"1e3", 1000},         {"2147483647", 2147483647},
        {"2147483648", 16777215}, {"9e999", 16777215},  {"-1", 16777215},      {" 255", 16777215},
        {"<Leer>", 16777215},    {"cc-anzeige", 16777215}, {"", 16777215},     {"rot ", 16777215},
        {"grünlich", 16777215},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(FarbeAusText(QString::fromUtf8(f.text)), f.wert) << f.text;
}

TEST_F(mBerechnungFarben, SchemaSetzen)
{
    // Scheme 3 sets the colours and the stored number and ticks the menu once; scheme 7 then
    // changes the colours and the number but not the menu.
    FarbschemaSetzen(3);
    EXPECT_EQ(FarbeAusText("cc-rahmen1"), 13369344);
    EXPECT_EQ(SchemaHintergrund, 16765136);
    EXPECT_EQ(mDefinitionen::Farbschema, 3);
    EXPECT_EQ(haken, std::vector<int>({3}));

    FarbschemaSetzen(7);
    EXPECT_EQ(FarbeAusText("cc-rahmen1"), 255);
    EXPECT_EQ(mDefinitionen::Farbschema, 7);
    EXPECT_EQ(haken, std::vector<int>({3})) << "other numbers leave the menu as it is";

    FarbschemaSetzen(4);
    // Scheme 4 maps the seven cc- names to greys.
    const int grau[] = {2236962, 5592405, 8947848, 11184810, 13421772, 12303291, 14540253};
    const char* texte[] = {"cc-rahmen1",  "cc-rahmen2",  "cc-hintergrund", "cc-schalter",
                           "cc-markiert", "cc-anzeige1", "cc-anzeige2"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(FarbeAusText(texte[i]), grau[i]) << texte[i];
}

TEST_F(mBerechnungFarben, ErsterAufrufOhneSchemaWaehltSchemaEins)
{
    ASSERT_EQ(mDefinitionen::Farbschema, 0);
    // With no scheme stored, the first lookup picks scheme 1 and ticks the menu once.
    EXPECT_EQ(FarbeAusText("cc-anzeige1"), 6346239);
    EXPECT_EQ(mDefinitionen::Farbschema, 1);
    EXPECT_EQ(haken, std::vector<int>({1}));
    FarbeAusText("rot");
    EXPECT_EQ(haken, std::vector<int>({1})) << "only the first lookup chooses a scheme";
}

TEST_F(mBerechnungFarben, OhneMenuehakenGehtNichtsSchief)
{
    MenüHakenSetzen = nullptr;
    FarbschemaSetzen(2);
    EXPECT_EQ(SchemaRahmen1, 2131984);
}

// The scheme number and the scheme colours as the program starts, before any defaults run.
const short startSchema = mDefinitionen::Farbschema;
const int startFarben[7] = {SchemaRahmen1, SchemaRahmen2, SchemaHintergrund, SchemaSchalter,
                            SchemaMarkiert, SchemaAnzeige1, SchemaAnzeige2};

TEST(mBerechnungFarbschema, NummerUndFarbenStimmenÜberein)
{
    const auto erwartet = [](short schema) {
        const Schemafarben f = FarbenDesSchemas(schema);
        return std::vector<int>{f.Rahmen1, f.Rahmen2, f.Hintergrund, f.Schalter, f.Markiert, f.Anzeige1, f.Anzeige2};
    };
    // The start colours must be the start scheme's own colours; after a reset they must again
    // match whatever scheme the reset leaves.
    EXPECT_EQ(std::vector<int>(std::begin(startFarben), std::end(startFarben)), erwartet(startSchema))
        << "Schema " << startSchema;
    mBerechnung::zurücksetzen();
    EXPECT_EQ((std::vector<int>{SchemaRahmen1, SchemaRahmen2, SchemaHintergrund, SchemaSchalter, SchemaMarkiert,
                                SchemaAnzeige1, SchemaAnzeige2}),
              erwartet(mDefinitionen::Farbschema));
    EXPECT_NE(FarbeAusText("cc-rahmen1"), 0);
    mBerechnung::zurücksetzen();
    mDefinitionen::zurücksetzen();
}

// ---- Comparison codes and text helpers ------------------------------------------------------

TEST(mBerechnungTexte, VergleichsCodeUndZeichen)
{
    // Wrong letter case, a trailing space, empty text and unknown text all give 0, the same code
    // as gleich.
    const struct { const char* text; int code; } fälle[] = {
        {"gleich", 0}, {"=", 0}, {"ungleich", 1}, {"größerkleiner", 1}, {"<>", 1}, {"größer", 2},
        {">", 2}, {"kleiner", 3}, {"<", 3}, {"größergleich", 4}, {">=", 4}, {"=>", 4},
        {"kleinergleich", 5}, {"<=", 5}, {"=<", 5}, {"Größer", 0}, {">= ", 0}, {"", 0}, {"xyz", 0},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(VergleichsCode(QString::fromUtf8(f.text)), f.code) << f.text;
    const char* zeichen[] = {"=", "<>", ">", "<", ">=", "<="};
    for (int code = 0; code < 6; ++code) {
        // Codes 0 to 5 map to a sign and back again; any other code gives empty text.
        EXPECT_EQ(VergleichsZeichen(code), zeichen[code]);
        EXPECT_EQ(VergleichsCode(VergleichsZeichen(code)), code);
    }
    EXPECT_EQ(VergleichsZeichen(6), QString());
    EXPECT_EQ(VergleichsZeichen(-1), QString());
}

TEST(mBerechnungTexte, FormelTextAufbereiten)
{
    // Operators and brackets are set apart by single spaces and the ends are trimmed; = gets two
    // spaces before it, so a<=b becomes a  <   = b. Each result must come back unchanged when it
    // is formatted again.
    const struct { const char* text; const char* ergebnis; } fälle[] = {
        {"a*(b+c)", "a * ( b + c )"}, {"m/s^2", "m / s ^ 2"}, {"-5", "- 5"}, {"a X  b", "a X b"},
        {"MaxX", "Max X"},            {"x^2", "x ^ 2"},       {"a=b", "a  = b"},
        {"a<=b", "a  <   = b"},       {" a + b ", "a + b"},   {"", ""},  {"   ", ""},
        {"=a", "= a"},                {"a+", "a +"},          {"a*-b", "a * - b"},
        {"{v}[1]:2", "{ v } [ 1 ] : 2"}, {"a\tb", "a\tb"},   {"Größe*2", "Größe * 2"},
    };
    for (const auto& f : fälle) {
        const QString ergebnis = FormelTextAufbereiten(QString::fromUtf8(f.text));
        EXPECT_EQ(ergebnis, QString::fromUtf8(f.ergebnis)) << f.text;
        EXPECT_EQ(FormelTextAufbereiten(ergebnis), ergebnis) << "applied twice: " << f.text;
    }
    // Texts that grow the most, short and long.
    for (int n : {1, 2, 127, 128, 129, 300}) {
        const QString ergebnis = FormelTextAufbereiten(QString(n, QLatin1Char('=')));
        // n signs = give one = followed by n - 1 copies of three spaces and =; for n = 3 that is 9
        // characters.
        EXPECT_EQ(ergebnis, QStringLiteral("=") + QStringLiteral("   =").repeated(n - 1)) << n;
    }
}

TEST(mBerechnungTexte, Mehrzahlendung)
{
    const struct { short anzahl; const char* endung; } fälle[] = {
        {-3, ""}, {0, ""}, {1, ""}, {2, "n"}, {32767, "n"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(Mehrzahlendung(f.anzahl), f.endung) << f.anzahl;
}

TEST(mBerechnungTexte, ZeichenflaecheSetzen)
{
    // The test only stores and compares the address.
    auto* fläche = reinterpret_cast<Plattform::Zeichenfläche*>(0x1000);
    ZeichenflächeSetzen(fläche);
    EXPECT_EQ(mGrafikraum::AktuelleZeichenfläche, fläche);
    ZeichenflächeSetzen(nullptr);
    EXPECT_EQ(mGrafikraum::AktuelleZeichenfläche, nullptr);
}
