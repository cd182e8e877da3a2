/*
 * Tests the number conversions: CStr writes a double with up to 15 significant digits in the
 * program locale, CDbl reads a whole text strictly and reports failure and overflow apart, Val
 * reads a leading number leniently, and CInt and Round round half to even. The locale test leaves
 * the German locale set, which the other cases here are written for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Zahlen.h"

using namespace Plattform;

TEST(Zahlen, CStrAllgemeinesFormat)
{
    // 15 digits are written whole and the 16 digits of 1e15 switch to an exponent; 0.0001 is
    // written plainly while 0.00001 becomes "1E-05". 0.1 + 0.2 reads "0,3" at 15 digits, and -0.0
    // is written without its sign.
    const struct { double wert; const char* text; } fälle[] = {
        {0.0, "0"}, {-0.0, "0"}, {1.5, "1,5"}, {-2.25, "-2,25"}, {0.1 + 0.2, "0,3"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E+15"}, {0.0001, "0,0001"},
        {0.00001, "1E-05"}, {1.5e-7, "1,5E-07"}, {2.0 / 3.0, "0,666666666666667"},
        {36.0, "36"}, {-1e300, "-1E+300"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(CStr(f.wert), QString::fromUtf8(f.text)) << f.wert;
}

TEST(Zahlen, JedeGeschriebeneZahlLiestSichEndlichZurück)
{
    // Rounded to 15 digits the largest doubles would go beyond the range and read back as no
    // number at all; every written number must read back finite, within the written digits.
    const double größte = std::numeric_limits<double>::max();
    // Values at the ends of the range: the largest doubles, the smallest normal one, denormals of
    // both signs and one near the top of the exponents.
    const double fälle[] = {größte, -größte, std::nextafter(größte, 0.0), 1.7976931348623e308,
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(), -4.9e-324, 1e-310,
                            9.999999999999999e307, 123.456};
    for (const double wert : fälle) {
        const QString text = CStr(wert);
        bool ok = false;
        const double zurück = CDbl(text, &ok);
        EXPECT_TRUE(ok) << text.toStdString();
        EXPECT_TRUE(std::isfinite(zurück) && zurück != 0.0) << text.toStdString();
        // 15 significant digits; denormals carry fewer digits of their own.
        const double grenze = std::abs(wert) < std::numeric_limits<double>::min()
            ? std::numeric_limits<double>::denorm_min()
            : std::abs(wert) * 1e-14;
        EXPECT_LE(std::abs(zurück - wert), grenze) << text.toStdString();
    }
    // Rounded up, 15 digits would give 1,79769313486232E+308, above the largest double; the digit
    // written is the one below.
    EXPECT_EQ(CStr(größte), QStringLiteral("1,79769313486231E+308"));
}

TEST(Zahlen, CStrMitAndererLocale)
{
    // In the C locale the decimal separator is a point.
    setProgrammLocale(QLocale::c());
    EXPECT_EQ(CStr(1.5), "1.5");
    setProgrammLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(CStr(1.5), "1,5");
}

TEST(Zahlen, CDbl)
{
    const QByteArray vierhundert = QByteArray(400, '9');
    const QByteArray minusVierhundert = "-" + vierhundert;
    // Overflow is reported apart from failure: "1e-400" is too small but no overflow, and "1e400x"
    // fails on its trailing text without counting as overflow. A point, a second comma, "inf" and
    // "nan" are refused, and every failure returns 0.
    const struct { const char* text; double wert; bool ok; bool überlauf; } fälle[] = {
        {"1,5", 1.5, true, false}, {" -2,5 ", -2.5, true, false}, {"1,5E+03", 1500.0, true, false},
        {"1.5", 0.0, false, false}, {"36", 36.0, true, false}, {"", 0.0, false, false}, {"abc", 0.0, false, false},
        {"1,2,3", 0.0, false, false}, {"1e999", 0.0, false, true}, {"1E400", 0.0, false, true},
        {"-1e400", 0.0, false, true}, {vierhundert.constData(), 0.0, false, true},
        {minusVierhundert.constData(), 0.0, false, true}, {"1e-400", 0.0, false, false},
        {"inf", 0.0, false, false}, {"nan", 0.0, false, false}, {"1e400x", 0.0, false, false},
    };
    for (const auto& f : fälle) {
        // Both flags start opposite to the expected value, so each case proves that CDbl writes
        // them.
        bool ok = !f.ok;
        bool überlauf = !f.überlauf;
        EXPECT_DOUBLE_EQ(CDbl(QString::fromUtf8(f.text), &ok, &überlauf), f.wert) << f.text;
        EXPECT_EQ(ok, f.ok) << f.text;
        EXPECT_EQ(überlauf, f.überlauf) << f.text;
    }
}

TEST(Zahlen, Val)
{
    // Val reads up to the first character that cannot continue a number, skips spaces between
    // digits (" 1 2 3" gives 123) and takes only the point as separator, so "1,5" gives 1. "&H"
    // and "&O" read hexadecimal and octal; an "E" without digits ends the number.
    const struct { const char* text; double wert; } fälle[] = {
        {"12abc", 12}, {" 1 2 3", 123}, {"1.5", 1.5}, {"1,5", 1}, {"-3e2x", -300}, {"e5", 0},
        {"", 0}, {"&HFF", 255}, {"&O17", 15}, {"4E", 4}, {".5", 0.5},
    };
    for (const auto& f : fälle)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(f.text)), f.wert) << f.text;
    bool überlauf = true;
    EXPECT_DOUBLE_EQ(Val("12", &überlauf), 12.0);
    EXPECT_FALSE(überlauf);
    // On overflow Val returns 0 and sets the flag.
    EXPECT_DOUBLE_EQ(Val("1e999", &überlauf), 0.0);
    EXPECT_TRUE(überlauf);
}

TEST(Zahlen, RundetHalbZurGeradenZahl)
{
    // Halves go to the even neighbour: 0.5 gives 0, 2.5 gives 2 and -1.5 gives -2. 1e20 is held at
    // the largest int and NaN gives 0.
    const struct { double wert; int ganz; } fälle[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {1e20, 2147483647}, {NAN, 0},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(CInt(f.wert), f.ganz) << f.wert;
    // Half to even at one decimal: 1.25 goes down to 1.2 and 1.35 up to 1.4.
    EXPECT_DOUBLE_EQ(Round(1.25, 1), 1.2);
    EXPECT_DOUBLE_EQ(Round(1.35, 1), 1.4);
    // The test applies after rounding: 32767.4 rounds to 32767, which fits, and 32767.6 to 32768,
    // which does not; NaN never fits.
    EXPECT_TRUE(passtInInt16(32767.4));
    EXPECT_FALSE(passtInInt16(32767.6));
    EXPECT_FALSE(passtInInt16(NAN));
}
