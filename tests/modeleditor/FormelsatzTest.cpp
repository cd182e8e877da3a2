// The formula typesetter of the model view, read from a recording surface.
#include "modeleditor/mGrafikraumModellansicht.h"

#include "platform/AufzeichnendeZeichenflaeche.h"
#include "tests/platform/Flaechentest.h"

#include <gtest/gtest.h>

using namespace Applikation;
using namespace Applikation::mGrafikraum;

namespace {

class Formelsatz : public Flächentest {
protected:
    void SetUp() override
    {
        Flächentest::SetUp();
        // Every test starts from Arial at 10 points, so the sizes 7 and 7.5 checked below stand
        // against a base of 10.
        f.setSchrift(QStringLiteral("Arial"), 10.0);
    }

    // Text height and width in cm at a font size.
    double höhe(const QString& t, double punkte)
    {
        // Measures at the requested size, then restores family, size, bold, italic and underline,
        // so a measurement taken between drawing and the checks leaves the surface font as the
        // checks expect.
        const QFont alt = f.schrift();
        f.setSchrift(alt.family(), punkte);
        const double h = f.textHöhe(t);
        f.setSchrift(alt.family(), alt.pointSizeF(), alt.bold(), alt.italic(), alt.underline());
        return h;
    }
    double breite(const QString& t, double punkte, bool kursiv = false)
    {
        const QFont alt = f.schrift();
        // Measures upright or italic as asked and never bold, so a width matches a glyph set in
        // that style.
        f.setSchrift(alt.family(), punkte, false, kursiv);
        const double w = f.textBreite(t);
        f.setSchrift(alt.family(), alt.pointSizeF(), alt.bold(), alt.italic(), alt.underline());
        return w;
    }
};

TEST_F(Formelsatz, LeererTextSetztNichts)
{
    // With nothing to set, the width is 0 but the height is still 1.1 times the empty-string line
    // height, and no surface call is recorded.
    const FormelMaß m = FormelSchreiben(f, 1, 1, QString(), -1);
    EXPECT_EQ(m.Breite, 0.0);
    EXPECT_NEAR(m.Höhe, 1.1 * höhe(QString(), 10), 1e-9);
    EXPECT_TRUE(f.aufrufe().isEmpty());
}

TEST_F(Formelsatz, HochgestelltKleinAufrechtUndAngehoben)
{
    const QString t = QStringLiteral("a ^ 2");
    // H is the base-size line height; the superscript is lifted by 0.3 H, so with Y = 2 its
    // baseline lies at 2 - 0.3 H.
    const double H = höhe(t, 10);
    const FormelMaß m = FormelSchreiben(f, 1, 2, t, -1);
    const auto a = texte();
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[0].text, QStringLiteral("a"));
    EXPECT_EQ(a[0].schrift.pointSizeF(), 10.0);
    EXPECT_NEAR(cm(a[0].punkte[0].y()), 2.0, 1e-9);
    EXPECT_EQ(a[1].text, QStringLiteral("2"));
    // The superscript is set at 7 points and upright.
    EXPECT_NEAR(a[1].schrift.pointSizeF(), 7.0, 1e-9);
    EXPECT_FALSE(a[1].schrift.italic());
    EXPECT_NEAR(cm(a[1].punkte[0].y()), 2.0 - 0.3 * H, 1e-9);
    // Two half blanks, both measured at size 10 (the size of the last placed character).
    const double x2 = 1 + breite("a", 10) + breite(" ", 10);
    // The "2" starts at X = 1 plus the width of "a" plus one blank's width, which is the two half
    // blanks around "^".
    EXPECT_NEAR(cm(a[1].punkte[0].x()), x2, 1e-9);
    // The width counts from X, so it is the right edge of the 7-point "2" minus 1.
    EXPECT_NEAR(m.Breite, x2 + breite("2", 7) - 1, 1e-9);
    EXPECT_NEAR(m.Höhe, 1.1 * H, 1e-9);
    // Measuring returns the same and draws nothing; size and italic are as they were.
    f.leeren();
    // A last argument of 0 only measures: the sizes must match the drawing call exactly, and the
    // record stays empty.
    const FormelMaß gemessen = FormelSchreiben(f, 1, 2, t, 0);
    EXPECT_EQ(gemessen.Breite, m.Breite);
    EXPECT_EQ(gemessen.Höhe, m.Höhe);
    EXPECT_TRUE(f.aufrufe().isEmpty());
    EXPECT_EQ(f.schrift().pointSizeF(), 10.0);
}

TEST_F(Formelsatz, ZeichenUndGrößenJeText)
{
    struct Fall {
        const char* text;
        QStringList gesetzt;
        QList<double> größen;
    };
    // Each case lists the input, the glyphs expected in order and their sizes: "*" and "X" become
    // single replacement characters while lower-case "x" stays; after "^" the small size holds
    // through "-" and "1", but "+" returns to 10; the apostrophe prints nothing and makes the next
    // character small.
    const QList<Fall> fälle{
        {"a * b", {"a", QString(QChar(0xB7)), "b"}, {10, 10, 10}},
        {"a X b", {"a", QString(QChar(0xD7)), "b"}, {10, 10, 10}},
        {"a x b", {"a", "x", "b"}, {10, 10, 10}},
        {"t ^ 2 - 1", {"t", "2", "-", "1"}, {10, 7, 7, 7}},
        {"t ^ 2 + 1", {"t", "2", "+", "1"}, {10, 7, 10, 10}},
        {"x ' 0", {"x", "0"}, {10, 7}},
    };
    for (const Fall& fall : fälle) {
        // The record is cleared per case, so texte() reads only this case's output.
        f.leeren();
        FormelSchreiben(f, 0, 0, QString::fromUtf8(fall.text), -1);
        const auto a = texte();
        QStringList gesetzt;
        QList<double> größen;
        for (const auto& t : a) {
            gesetzt << t.text;
            größen << t.schrift.pointSizeF();
        }
        EXPECT_EQ(gesetzt, fall.gesetzt) << fall.text;
        EXPECT_EQ(größen, fall.größen) << fall.text;
    }
}

TEST_F(Formelsatz, PunktSchaltetKursivEinBisZumEnde)
{
    // With the surface already italic, all three recorded pieces are italic, and italic is off on
    // the surface once the call returns.
    f.setSchrift(QStringLiteral("Arial"), 10.0, false, true);
    FormelSchreiben(f, 0, 0, QStringLiteral("v.x"), -1);
    const auto a = texte();
    ASSERT_EQ(a.size(), 3);
    EXPECT_TRUE(a[0].schrift.italic()) << "the surface's italic state holds for the first characters";
    EXPECT_TRUE(a[1].schrift.italic());
    EXPECT_TRUE(a[2].schrift.italic());
    EXPECT_FALSE(f.schrift().italic());
}

TEST_F(Formelsatz, SpalteDreierKleinerZeilenZwischenZweiStrichen)
{
    const QString t = QStringLiteral("{ 1 | 2 | 3 } m");
    // Hs is the row height at the column size 7.5; d = 0.3 Hs is the gap between a bar and the
    // rows; the column's top lies 0.25 H below Y.
    const double H = höhe(t, 10), Hs = höhe(t, 7.5), d = 0.3 * Hs;
    const double X = 1, Y = 2, oben = Y + 0.25 * H;
    const FormelMaß m = FormelSchreiben(f, X, Y, t, -1);
    const auto a = texte();
    ASSERT_EQ(a.size(), 4);
    const double halb = breite(" ", 7.5) / 2;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(a[k].text, QString::number(k + 1));
        EXPECT_EQ(a[k].schrift.pointSizeF(), 7.5);
        // Rows stack one small line height apart: row k's top is oben + k Hs, each row starting a
        // gap plus half a small blank right of X.
        EXPECT_NEAR(cm(a[k].punkte[0].y()), oben + k * Hs, 1e-9);
        EXPECT_NEAR(cm(a[k].punkte[0].x()), X + d + halb, 1e-9) << k;
    }
    // The column's content ends after the digit and a second half blank; the closing bar sits one
    // gap d further on.
    const double ende = X + d + halb + breite("1", 7.5) + halb; // the blank before "|", "}"
    const auto striche = f.aufrufe(QStringLiteral("linie"));
    ASSERT_EQ(striche.size(), 2);
    EXPECT_NEAR(cm(striche[0].punkte[0].x()), X, 1e-9);
    EXPECT_NEAR(cm(striche[1].punkte[0].x()), ende + d, 1e-9);
    for (const auto& s : striche) {
        EXPECT_NEAR(cm(s.punkte[0].y()), oben, 1e-9);
        EXPECT_NEAR(cm(s.punkte[1].y()), oben + 3 * Hs, 1e-9);
    }
    // After the column the text goes on at base size on the base line.
    EXPECT_EQ(a[3].text, QStringLiteral("m"));
    EXPECT_EQ(a[3].schrift.pointSizeF(), 10.0);
    // "m" lands at Y - 0.25 H + 1.5 Hs, which is half a base line height above the middle of the
    // three-row column.
    EXPECT_NEAR(cm(a[3].punkte[0].y()), Y - 0.25 * H + 1.5 * Hs, 1e-9);
    // The blank after "}" is measured at the size of the last placed character, the small one.
    EXPECT_NEAR(cm(a[3].punkte[0].x()), ende + 2 * d + halb, 1e-9);
    // The formula's height is the top offset plus three small rows.
    EXPECT_NEAR(m.Höhe, 0.25 * H + 3 * Hs, 1e-9);
}

TEST_F(Formelsatz, StrichUndKlammerOhneSpalteSindGewöhnlicheZeichen)
{
    // An absolute-value bar or a closing brace outside a column: printed as they stand, at the
    // base size, never at size 0; font size and italic come back as they were.
    for (const char* text : {"| x |", "a } b", "f ( x ) } { 1 | 2 }"}) {
        f.leeren();
        // Italic is switched on before each case, so the checks after the call show that the call
        // leaves italic off and the size at 10.
        f.setSchrift(QStringLiteral("Arial"), 10.0, false, true);
        FormelSchreiben(f, 0, 0, QString::fromUtf8(text), -1);
        for (const auto& t : texte())
            EXPECT_GT(t.schrift.pointSizeF(), 5.0) << text << " " << t.text.toStdString();
        EXPECT_EQ(f.schrift().pointSizeF(), 10.0) << text;
        EXPECT_FALSE(f.schrift().italic()) << text;
    }
    f.leeren();
    FormelSchreiben(f, 0, 0, QStringLiteral("| x |"), -1);
    QStringList gesetzt;
    for (const auto& t : texte())
        gesetzt << t.text;
    EXPECT_EQ(gesetzt, (QStringList{"|", "x", "|"}));
    // A bar outside a column is printed as text and draws no line.
    EXPECT_TRUE(f.aufrufe(QStringLiteral("linie")).isEmpty());
    // Within a column the bar keeps its meaning after a bar that stood outside one.
    f.leeren();
    FormelSchreiben(f, 0, 0, QStringLiteral("f ( x ) } { 1 | 2 }"), -1);
    // The stray "}" before "{" does not keep the later column from drawing its two bars.
    EXPECT_EQ(f.aufrufe(QStringLiteral("linie")).size(), 2);
}

TEST_F(Formelsatz, ZeilenhöheEinOderDreiZeilig)
{
    const double h = höhe("XXX", 10), hs = höhe("XXX", 7.5);
    // Of the four pairs checked, only (0, 4) gives the three-row height 0.25 h + 3 hs; (2, 4), (1,
    // 4) and (0, 2) give the one-line height 1.1 h.
    EXPECT_NEAR(FormelZeilenHöhe(f, 2, 4), 1.1 * h, 1e-9);
    EXPECT_NEAR(FormelZeilenHöhe(f, 1, 4), 1.1 * h, 1e-9);
    EXPECT_NEAR(FormelZeilenHöhe(f, 0, 2), 1.1 * h, 1e-9);
    EXPECT_NEAR(FormelZeilenHöhe(f, 0, 4), 0.25 * h + 3 * hs, 1e-9);
    // Computing a row height leaves the surface size at 10.
    EXPECT_EQ(f.schrift().pointSizeF(), 10.0);
}

} // namespace
