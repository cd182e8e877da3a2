/*
 * Checks that dateiImOrdner resolves a name inside a folder. Backslashes count as separators, and
 * "." and ".." steps are folded away. A name that stays inside yields the joined path and an
 * emptied error text. A name that climbs out, is absolute or drive-prefixed, is empty, or resolves
 * to the folder itself yields an empty path and an error text that quotes the name.
 */
#include "platform/Ordnerdatei.h"

#include <gtest/gtest.h>

using Plattform::dateiImOrdner;

TEST(Ordnerdatei, NamenImOrdnerWerdenAngefuegt)
{
    const struct { const char* name; const char* pfad; } fälle[] = {
        {"Modell.mod", "/daten/ordner/Modell.mod"},
        {"unter\\Tab.tab", "/daten/ordner/unter/Tab.tab"},
        {"./a/../b.dat", "/daten/ordner/b.dat"},
        {"a/b/../../c.mod", "/daten/ordner/c.mod"},
        {"..Punkte.dat", "/daten/ordner/..Punkte.dat"},
    };
    for (const auto& f : fälle) {
        // Preset so that the check shows a success empties an earlier error text instead of
        // leaving it.
        QString fehler = QStringLiteral("alt");
        EXPECT_EQ(dateiImOrdner(QStringLiteral("/daten/ordner/"), QString::fromUtf8(f.name), &fehler),
                  QString::fromUtf8(f.pfad)) << f.name;
        EXPECT_TRUE(fehler.isEmpty()) << f.name;
    }
}

TEST(Ordnerdatei, NamenAusDemOrdnerHinausWerdenAbgelehnt)
{
    for (const char* name : {"../x.tab", "..\\..\\x.mod", "a/../../x.dat", "/etc/passwd", "C:\\x.mod",
                             "c:x.mod", "", ".", "a/..", "a/../.."}) {
        QString fehler;
        // The folder comes without a trailing slash here, with one in the test above, so both
        // spellings are covered.
        EXPECT_TRUE(dateiImOrdner(QStringLiteral("/daten/ordner"), QString::fromUtf8(name), &fehler).isEmpty()) << name;
        EXPECT_FALSE(fehler.isEmpty()) << name;
    }
    QString fehler;
    dateiImOrdner(QStringLiteral("/d"), QStringLiteral("../x.tab"), &fehler);
    EXPECT_TRUE(fehler.contains(QStringLiteral("../x.tab"))) << fehler.toStdString();
}
