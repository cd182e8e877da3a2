/*
 * Tests the text helpers: comparison and case change without regard to letter case, title case,
 * sorting by code units, path and blank clean-up, truth words, the search for a free name and
 * order-keeping removal of duplicates. Each test runs a table of cases through one function and
 * names the failing input in the message. The tests share no state.
 */
#include <gtest/gtest.h>

#include "platform/Texte.h"

using namespace Plattform;

TEST(Texte, GleichOhneGross)
{
    // Letters are compared one for one, without expanding them: "größe" and "GRÖSSE" differ
    // because ß is not taken as SS, and "Ö" differs from "o".
    const struct { const char* a; const char* b; bool gleich; } fälle[] = {
        {"Geschwindigkeit", "GESCHWINDIGKEIT", true}, {"größe", "GRÖSSE", false},
        {"Größe", "GRÖßE", true},   {"übergang", "Übergang", true}, {"Maß", "mass", false},
        {"", "", true},             {"a", "", false},               {"ab", "abc", false},
        {"Ä", "ä", true},           {"Ö", "o", false},
    };
    for (const auto& f : fälle) {
        const QString a = QString::fromUtf8(f.a), b = QString::fromUtf8(f.b);
        EXPECT_EQ(gleichOhneGroß(a, b), f.gleich) << f.a << " / " << f.b;
        // Both functions must agree on every case: the ordering gives zero exactly where the
        // equality test holds.
        EXPECT_EQ(vergleicheOhneGroß(a, b) == 0, f.gleich) << f.a << " / " << f.b;
    }
    EXPECT_LT(vergleicheOhneGroß("abc", "ABD"), 0);
    EXPECT_GT(vergleicheOhneGroß("Zebra", "apfel"), 0);
    // A shorter text that begins the longer one sorts first.
    EXPECT_LT(vergleicheOhneGroß("ab", "ABC"), 0);
}

TEST(Texte, UCaseBehaeltLaengeLCase)
{
    // ß has no one-letter capital here, so it stays: "straße" and "STRAßE" both have six
    // characters.
    const struct { const char* text; const char* groß; const char* klein; } fälle[] = {
        {"straße", "STRAßE", "straße"}, {"Öl und Ähre", "ÖL UND ÄHRE", "öl und ähre"},
        {"v-max 2", "V-MAX 2", "v-max 2"}, {"", "", ""},
    };
    for (const auto& f : fälle) {
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(UCase(text), QString::fromUtf8(f.groß));
        EXPECT_EQ(UCase(text).size(), text.size());
        EXPECT_EQ(LCase(text), QString::fromUtf8(f.klein));
    }
}

TEST(Texte, ProperCase)
{
    // A letter after the start or after a space, tab, newline or CR is raised and every other
    // letter lowered. Hyphen, parenthesis and digit start no word: "v-max" gives "V-max", "1abc"
    // stays, and a leading "ß" stays as it is.
    const struct { const char* text; const char* ergebnis; } fälle[] = {
        {"geschwindigkeit des autos", "Geschwindigkeit Des Autos"}, {"v-max", "V-max"},
        {"ÖLDRUCK", "Öldruck"},   {"a\tb\nc\rd", "A\tB\nC\rD"}, {"  zwei", "  Zwei"},
        {"ßx", "ßx"},             {"(a) b", "(a) B"},           {"1abc", "1abc"}, {"", ""},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(ProperCase(QString::fromUtf8(f.text)), QString::fromUtf8(f.ergebnis)) << f.text;
}

TEST(Texte, SortierungNachCodeeinheiten)
{
    QStringList texte = {"b", "a", "Z", "ä", "ab", "z", "ß", "a", "A"};
    // Order by UTF-16 code unit: "A" (index 8) and "Z" (2) come before the lower case letters, and
    // "ß" (0xDF) before "ä" (0xE4). The two "a" at indexes 1 and 7 keep their order.
    EXPECT_EQ(sortierReihenfolge(texte), QList<int>({8, 2, 1, 7, 4, 0, 5, 6, 3}));
    sortiereBinär(texte);
    EXPECT_EQ(texte, QStringList({"A", "Z", "a", "a", "ab", "b", "z", "ß", "ä"}));
    EXPECT_TRUE(sortierReihenfolge({}).isEmpty());
}

TEST(Texte, PfadNormal)
{
    // Backslashes become slashes; the drive letter stays.
    EXPECT_EQ(pfadNormal("C:\\daten\\modell.mod"), "C:/daten/modell.mod");
    EXPECT_EQ(pfadNormal("a/b"), "a/b");
}

TEST(Texte, OhneRandBlanks)
{
    // Only spaces count as blanks: tabs at the edges stay, and a text of spaces becomes empty.
    const struct { const char* text; const char* ohne; } fälle[] = {
        {"  a b  ", "a b"}, {"\ta \t", "\ta \t"}, {"   ", ""}, {"", ""}, {"x", "x"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(ohneRandBlanks(QString::fromUtf8(f.text)), QString::fromUtf8(f.ohne)) << f.text;
}

TEST(Texte, Wahrheitswort)
{
    // German and English words in any case, with blanks around them, are read; a number, an empty
    // text or a longer word gives no value.
    const struct { const char* text; std::optional<bool> wert; } fälle[] = {
        {"Wahr", true},   {" wahr ", true},   {"TRUE", true},  {"Falsch", false},
        {"false\t", false}, {"0", std::nullopt}, {"", std::nullopt}, {"Wahrheit", std::nullopt},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(Wahrheitswort(QString::fromUtf8(f.text)), f.wert) << f.text;
}

TEST(Texte, FreierName)
{
    // Numbers 1, 2, 3 … are appended to the base up to the limit, and the first name the predicate
    // does not report is taken. The predicate here is case sensitive, so "modell3" does not block
    // "Modell3". An empty base yields "1", and a limit of 0 yields an empty text.
    const QStringList vergeben{"Modell1", "Modell2", "Modell4", "modell3"};
    const auto belegt = [&](const QString& n) { return vergeben.contains(n); };
    const struct { const char* grund; int bis; const char* name; } fälle[] = {
        {"Modell", INT_MAX, "Modell3"}, // the caller decides on letter case
        {"Tabelle", INT_MAX, "Tabelle1"},
        {"Modell", 2, ""},              // every candidate up to the limit is taken
        {"Modell", 3, "Modell3"},
        {"", INT_MAX, "1"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(freierName(QString::fromUtf8(f.grund), belegt, f.bis), QString::fromUtf8(f.name))
            << f.grund << " bis " << f.bis;
    EXPECT_EQ(freierName("x", [](const QString&) { return true; }, 0), QString());
}

TEST(Texte, VerschiedeneInReihenfolge)
{
    // The first occurrence of each key stays in place; with the identity as key "B" and "b"
    // differ, and the empty text is kept as an entry of its own.
    const QStringList texte{"b", "a", "b", "c", "a", "B", ""};
    const std::vector<QString> erwartet{"b", "a", "c", "B", ""};
    EXPECT_EQ(verschiedeneInReihenfolge(texte, [](const QString& t) { return t; }), erwartet);
    EXPECT_TRUE(verschiedeneInReihenfolge(QStringList{}, [](const QString& t) { return t; }).empty());
}
