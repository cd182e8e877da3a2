// File helpers and the decoration tables of the library.
#include "library/engine/mBerechnung.h"
#include "platform/Textdatei.h"
#include "platform/Zufall.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Q = Quindel::mBerechnung;

namespace {

// ASSERT inside a void helper returns only from the helper, not from the calling test.
void schreiben(const QString& pfad, const QStringList& zeilen)
{
    ASSERT_TRUE(Plattform::Textdatei::schreiben(pfad, zeilen).isEmpty());
}

} // namespace

// A read-only file counts as present, and backslashes are accepted as separators. A folder, a
// missing file and an empty name all give false.
TEST(QuindelDateien, DateiVorhanden)
{
    QTemporaryDir d;
    schreiben(d.path() + "/nur.mod", {"x"});
    QFile::setPermissions(d.path() + "/nur.mod", QFileDevice::ReadOwner);
    QDir(d.path()).mkdir("Ordner");
    EXPECT_TRUE(Q::DateiVorhanden(d.path() + "/nur.mod"));
    EXPECT_TRUE(Q::DateiVorhanden(QString(d.path() + "/nur.mod").replace('/', '\\')));
    EXPECT_FALSE(Q::DateiVorhanden(d.path() + "/Ordner"));
    EXPECT_FALSE(Q::DateiVorhanden(d.path() + "/fehlt.mod"));
    EXPECT_FALSE(Q::DateiVorhanden(""));
}

// The folder is passed with a trailing slash. Only -1 turns on folders or files, so 1 counts as
// off. The pattern matches without regard to case (c.MOD), but "x.mod.bak" does not match. Names
// are joined with ';' in code-point order, so '.' comes before 'Z', which comes before 'a'. A
// missing folder gives an empty string.
TEST(QuindelDateien, DateiListe)
{
    QTemporaryDir d;
    for (const char* name : {"b.mod", "a.mod", "Z.mod", "c.MOD", "d.dat", "x.mod.bak", ".v.mod"})
        schreiben(d.path() + "/" + name, {""});
    QDir(d.path()).mkdir("ordner.mod");
    QDir(d.path()).mkdir("Teil");
    const QString o = d.path() + "/";
    const struct {
        const char* muster;
        short ordner, dateien;
        const char* liste;
    } fälle[] = {
        {"*.mod", 0, -1, ".v.mod;Z.mod;a.mod;b.mod;c.MOD"},
        {"*.mod", -1, 0, "ordner.mod"},
        {"*.mod", 0, 0, ""},
        {"*.mod", 1, 1, ""},
        {"?.mod", -1, -1, "Z.mod;a.mod;b.mod;c.MOD"},
        {"*", -1, 0, "Teil;ordner.mod"},
        {"*.m*d", 0, -1, ".v.mod;Z.mod;a.mod;b.mod;c.MOD"},
        {"*.xyz", -1, -1, ""},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(Q::DateiListe(o, f.muster, f.ordner, f.dateien), QString::fromUtf8(f.liste)) << f.muster;
    EXPECT_EQ(Q::DateiListe(d.path() + "/fehlt/", "*", -1, -1), "");
}

// The list always starts with "<Leer>", then chapters follow in order of first appearance with no
// repeats. A name ends at '/' or ',' unless quoted and is trimmed. "[]" and a lone "[" are
// skipped, and "[<Leer>]" is not listed a second time. A missing file gives "<Leer>" alone.
TEST(QuindelDateien, KapitelListe)
{
    QTemporaryDir d;
    const struct {
        QStringList zeilen;
        const char* liste;
    } fälle[] = {
        {{"'Kopf", "[Bewegung]", "Zustand a", "[Fahrer/Teil]", "x", "[Bewegung]"}, "<Leer>;Bewegung;Fahrer"},
        // Whole names are compared: a name inside an earlier one is still listed.
        {{"[Autobahn]", "[Auto]", "[Leer]", "[<Leer>]"}, "<Leer>;Autobahn;Auto;Leer"},
        {{"[Kap,itel]", "  [ Mit Blanks ] ", "\"[Zitat, mit Komma]\"", "[]", "[", "x, [Zweites]"},
         "<Leer>;Kap;Mit Blanks;Zitat, mit Komma;Zweites"},
        {{"kein Kapitel", ""}, "<Leer>"},
    };
    for (const auto& f : fälle) {
        schreiben(d.path() + "/k.mod", f.zeilen);
        EXPECT_EQ(Q::KapitelListe(d.path(), "k.mod"), QString::fromUtf8(f.liste)) << f.liste;
    }
    EXPECT_EQ(Q::KapitelListe(d.path(), "fehlt.mod"), "<Leer>");
}

// Seed 7 fills 1001 entries per table. Points lie within radius 70, colours are multiples of 256
// with a quotient of 50..250, and jitter lies in [-1, 1). Reseeding repeats the tables, but a
// further call without reseeding continues the generator and gives different points.
TEST(QuindelZufall, DekorationstabellenImRahmen)
{
    Plattform::ZufallSetzen(7);
    Q::SzenenZufallsdatenErzeugen();
    const auto punktX = Q::ZufallsPunktX;
    for (std::size_t i = 0; i <= 1000; ++i) {
        EXPECT_LE(std::hypot(Q::ZufallsPunktX[i], Q::ZufallsPunktY[i]), 70.0);
        const int farbe = Q::ZufallsFarbe[i].toInt();
        EXPECT_EQ(farbe % 256, 0);
        EXPECT_GE(farbe / 256, 50);
        EXPECT_LE(farbe / 256, 250);
        EXPECT_GE(Q::ZitterTabelle[i], -1.0);
        EXPECT_LT(Q::ZitterTabelle[i], 1.0);
    }
    Plattform::ZufallSetzen(7);
    Q::SzenenZufallsdatenErzeugen();
    EXPECT_EQ(Q::ZufallsPunktX, punktX);
    Q::SzenenZufallsdatenErzeugen();
    EXPECT_NE(Q::ZufallsPunktX, punktX);
}
