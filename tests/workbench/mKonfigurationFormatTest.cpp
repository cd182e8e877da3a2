/*
 * Checks the text helpers shared by the configuration reader and writer. They classify a line by
 * its first character, cut a record name or a key/value pair out of it, split a value into parts
 * and convert it to numbers, lay out written key lines, resolve scene keys with alternative
 * spellings, and split a path into folder, name and file. Each test runs a table of inputs through
 * one helper and streams the input into the failure message, so adding a case means adding one
 * row.
 */
#include "workbench/mKonfigurationFormat.h"

#include <gtest/gtest.h>

using namespace Applikation;
using namespace Applikation::mKonfiguration;

// Only the very first character picks the kind, with no trimming: a leading space turns "
// [Diagramm]" into a key line, and anything without a marker character also counts as a key line.
TEST(KonfigurationFormat, ZeilenArtNachErstemZeichen)
{
    const struct {
        const char* zeile;
        ZeilenArt art;
    } fälle[] = {
        {"", ZeilenArt::Leer},
        {"'KINEMORA", ZeilenArt::Kommentar},
        {"#Variante", ZeilenArt::Variante},
        {"[Diagramm]", ZeilenArt::Benutzerelement},
        {"{Konsole}", ZeilenArt::Standardelement},
        {"(Objekt)", ZeilenArt::Szene},
        {"*Auto*", ZeilenArt::Modell},
        {"|Auto|", ZeilenArt::Zeichnung},
        {"%Tabelle%", ZeilenArt::Tabelle},
        {"Rand = 150", ZeilenArt::Schlüssel},
        {" [Diagramm]", ZeilenArt::Schlüssel},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(zeilenArt(QString::fromUtf8(f.zeile)), f.art) << f.zeile;
}

// The name is the line minus its first and last character, whether or not they match. So
// "[Diagramm" loses its final "m", inner spaces and inner markers survive, "**" gives an empty
// name, and a one-character line gives no value at all.
TEST(KonfigurationFormat, EintragsNameLässtErstesUndLetztesZeichenFort)
{
    const struct {
        const char* zeile;
        const char* name; // nullptr: no record name
    } fälle[] = {
        {"[Diagramm]", "Diagramm"},
        {"[Diagramm", "Diagram"},
        {"( Objekt )", " Objekt "},
        {"**", ""},
        {"[", nullptr},
        {"*a*b*", "a*b"},
    };
    for (const auto& f : fälle) {
        const auto name = eintragsName(QString::fromUtf8(f.zeile));
        if (!f.name)
            EXPECT_FALSE(name.has_value()) << f.zeile;
        else
            EXPECT_EQ(name.value_or(QStringLiteral("?")), QString::fromUtf8(f.name)) << f.zeile;
    }
}

// The line is split at the first "=" only, so "Zustand = s = v*t" keeps "s = v*t" as the value.
// Key and value are trimmed and keep their case, and an empty key or value is allowed. A line with
// no "=", including a blank one, gives no value.
TEST(KonfigurationFormat, SchlüsselZeileTeiltAmErstenGleichheitszeichen)
{
    const struct {
        const char* zeile;
        const char* schlüssel; // nullptr: no key line
        const char* wert;
    } fälle[] = {
        {"Rand = 150", "Rand", "150"},
        {"rand=150", "rand", "150"},
        {"  Rand   =   150  ", "Rand", "150"},
        {"Zustand = s = v*t", "Zustand", "s = v*t"},
        {"AktuelleVariante = ", "AktuelleVariante", ""},
        {"= nur Wert", "", "nur Wert"},
        {"ohne Gleichheitszeichen", nullptr, nullptr},
        {"   ", nullptr, nullptr},
    };
    for (const auto& f : fälle) {
        const auto sw = schlüsselZeile(QString::fromUtf8(f.zeile));
        if (!f.schlüssel) {
            EXPECT_FALSE(sw.has_value()) << f.zeile;
            continue;
        }
        // ASSERT ends this case before sw is dereferenced when it holds no value.
        ASSERT_TRUE(sw.has_value()) << f.zeile;
        EXPECT_EQ(sw->schlüssel, QString::fromUtf8(f.schlüssel)) << f.zeile;
        EXPECT_EQ(sw->wert, QString::fromUtf8(f.wert)) << f.zeile;
    }
}

// Every part is trimmed and empty parts are kept, trailing ones included: "1;2;3;;;" gives six
// parts, and an empty value gives one empty part rather than an empty list.
TEST(KonfigurationFormat, TeileOhneÄußereLeerzeichen)
{
    const struct {
        const char* wert;
        QStringList teile;
    } fälle[] = {
        {"Auto", {"Auto"}},
        {"", {""}},
        {" 1 ; 2;3 ", {"1", "2", "3"}},
        {"1;2;3;;;", {"1", "2", "3", "", "", ""}},
        {"Auto;Geschwindigkeit;x", {"Auto", "Geschwindigkeit", "x"}},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(teile(QString::fromUtf8(f.wert)), f.teile) << f.wert;
}

TEST(KonfigurationFormat, GanzzahlUndZahl)
{
    // alsGanzzahl reads the decimal comma and drops the fraction ("2,5" gives 2). The result must
    // fit a short, so 32767 passes but 32768 and 1E300 give no value. Truth words in either
    // language and any case give -1 or 0.
    EXPECT_EQ(alsGanzzahl(QStringLiteral("12")), std::optional<short>(12));
    EXPECT_EQ(alsGanzzahl(QStringLiteral("-3")), std::optional<short>(-3));
    EXPECT_EQ(alsGanzzahl(QStringLiteral("2,5")), std::optional<short>(2));
    EXPECT_EQ(alsGanzzahl(QStringLiteral("32767")), std::optional<short>(32767));
    EXPECT_FALSE(alsGanzzahl(QStringLiteral("32768")).has_value());
    EXPECT_FALSE(alsGanzzahl(QStringLiteral("1E300")).has_value());
    EXPECT_FALSE(alsGanzzahl(QStringLiteral("abc")).has_value());
    EXPECT_FALSE(alsGanzzahl(QString()).has_value());
    // Truth values of older files.
    EXPECT_EQ(alsGanzzahl(QStringLiteral("Wahr")), std::optional<short>(-1));
    EXPECT_EQ(alsGanzzahl(QStringLiteral("falsch")), std::optional<short>(0));
    EXPECT_EQ(alsGanzzahl(QStringLiteral("True")), std::optional<short>(-1));

    // German regional settings: the decimal comma reads as the fraction it shows.
    EXPECT_EQ(alsZahl(QStringLiteral("0,5")), std::optional<double>(0.5));
    EXPECT_EQ(alsZahl(QStringLiteral("1E300")), std::optional<double>(1e300));
    // 1E999 lies beyond the double range, so alsZahl gives no value instead of infinity.
    EXPECT_FALSE(alsZahl(QStringLiteral("1E999")).has_value());
    EXPECT_FALSE(alsZahl(QStringLiteral("zehn")).has_value());
}

// The writer trims the key and joins key and value with " = ". Doubles are written with a decimal
// comma and no trailing zeros (150.0 becomes "150", 0.5 becomes "0,5"), and true becomes "1". A
// text value is trimmed and every line-break character becomes one space, so "\r\n" yields two
// spaces and the value can never start a new record line. A line with no value is written
// unchanged.
TEST(KonfigurationFormat, ZeilenSchreiberLayout)
{
    ZeilenSchreiber s;
    s.KonfigurationsZeileSchreiben(QStringLiteral("'KINEMORA"));
    s.KonfigurationsZeileSchreiben(QString());
    s.KonfigurationsZeileSchreiben(QStringLiteral(" Rand "), 150.0);
    s.KonfigurationsZeileSchreiben(QStringLiteral("Zeitfaktor"), 0.5);
    s.KonfigurationsZeileSchreiben(QStringLiteral("Farbschema"), QVariant::fromValue(short(4)));
    s.KonfigurationsZeileSchreiben(QStringLiteral("Modellstruktur"), true);
    s.KonfigurationsZeileSchreiben(QStringLiteral("AktuelleVariante"), QString());
    s.KonfigurationsZeileSchreiben(QStringLiteral("Beschriftung"), QStringLiteral("  @ "));
    s.KonfigurationsZeileSchreiben(QStringLiteral("Beschriftung"), QStringLiteral("zwei\nZeilen\r\n[Diagramm]"));
    EXPECT_EQ(s.zeilen(), QStringList({"'KINEMORA", "", "Rand = 150", "Zeitfaktor = 0,5",
                                       "Farbschema = 4", "Modellstruktur = 1",
                                       "AktuelleVariante = ", "Beschriftung = @",
                                       "Beschriftung = zwei Zeilen  [Diagramm]"}));
}

// szenenSchlüsselSuchen returns the table row whose schlüssel the writer uses, found either
// through that key or through one of the row's alternatives. Alternatives belong to their own
// table: "Ort" resolves to GrößePosition for objects, to Position for lights and to nothing for
// cameras. Spelling counts, since "Objektname" matches but "objektname" does not.
TEST(KonfigurationFormat, SzenenSchlüsselMitAlternativen)
{
    const struct {
        std::span<const SzenenSchlüssel> tabelle;
        const char* schlüssel;
        const char* zeile; // the key the writer uses, nullptr when none matches
    } fälle[] = {
        {objektSchlüssel(), "Bezeichnung", "ObjektName"},
        {objektSchlüssel(), "Objektname", "ObjektName"},
        {objektSchlüssel(), "objektname", nullptr},
        {objektSchlüssel(), "Ort", "GrößePosition"},
        {objektSchlüssel(), "GrößeDrehWinkel", "GrößeDrehwinkel"},
        {lichtSchlüssel(), "Winkel", "Abstrahlwinkel"},
        {lichtSchlüssel(), "Ort", "Position"},
        {kameraSchlüssel(), "Vergößerung", "Zoom"},
        {kameraSchlüssel(), "Bezug", "BezugsObjekt"},
        {kameraSchlüssel(), "Ort", nullptr},
    };
    for (const auto& f : fälle) {
        const SzenenSchlüssel* z = szenenSchlüsselSuchen(f.tabelle, QString::fromUtf8(f.schlüssel));
        if (!f.zeile)
            EXPECT_EQ(z, nullptr) << f.schlüssel;
        else
            EXPECT_STREQ(z ? z->schlüssel : "", f.zeile) << f.schlüssel;
    }
}

// The folder uses forward slashes even when the path has backslashes. The name ends at the last
// dot, so "X.neu.kmr" keeps "X.neu". A bare name gets an empty folder and ".kmr" appended to form
// the file.
TEST(KonfigurationFormat, DateiNameEndetAmLetztenPunkt)
{
    const struct {
        const char* pfad;
        const char* ordner;
        const char* name;
        const char* datei;
    } fälle[] = {
        {"C:\\Daten\\Bremsweg.kmr", "C:/Daten", "Bremsweg", "Bremsweg.kmr"},
        {"/home/a/X.neu.kmr", "/home/a", "X.neu", "X.neu.kmr"},
        {"Bremsweg", "", "Bremsweg", "Bremsweg.kmr"},
    };
    for (const auto& f : fälle) {
        const DateiNamen n = dateiNamen(QString::fromUtf8(f.pfad));
        EXPECT_EQ(n.ordner, QString::fromUtf8(f.ordner)) << f.pfad;
        EXPECT_EQ(n.komponentenName, QString::fromUtf8(f.name)) << f.pfad;
        EXPECT_EQ(n.datei, QString::fromUtf8(f.datei)) << f.pfad;
    }
}
