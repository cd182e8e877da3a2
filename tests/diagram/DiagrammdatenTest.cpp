// Where the diagrams' points come from: the component a bound series takes, the point file and
// the copy of the run recording.
#include "diagram/Diagrammdaten.h"

#include "stores/cAufzeichnungsDatei.h"
#include "tests/AlsBenutzer.h"
#include "tests/Dateibytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace Applikation;

TEST(Diagrammdaten, TeilwertNachWortUndHöhenachse)
{
    struct Fall {
        const char* teil;
        Höhenachse höhe;
        double erwartet;
    };
    // (3, 4, 12): the height of the elevation angle is y in the workbench's scenes and z on the
    // library's traffic plane.
    const Fall fälle[] = {
        {"x", Höhenachse::Y, 3.0},
        {"Wert", Höhenachse::Z, 3.0},
        {"y", Höhenachse::Y, 4.0},
        {"z", Höhenachse::Y, 12.0},
        {"Betrag", Höhenachse::Z, 13.0},
        {"Richtungswinkel", Höhenachse::Y, std::atan2(4.0, 3.0)},
        {"Höhenwinkel", Höhenachse::Y, std::atan(4.0 / std::sqrt(9.0 + 144.0))},
        {"Höhenwinkel", Höhenachse::Z, std::atan(12.0 / 5.0)},
    };
    for (const Fall& f : fälle) {
        double wert = -1.0;
        EXPECT_TRUE(Teilwert(QString::fromUtf8(f.teil), 3.0, 4.0, 12.0, f.höhe, wert)) << f.teil;
        EXPECT_NEAR(wert, f.erwartet, 1e-12) << f.teil;
    }
    // Words are compared exactly: anything else leaves the value alone.
    for (const char* teil : {"X", "betrag", "", "Wert "}) {
        double wert = -1.0;
        EXPECT_FALSE(Teilwert(QString::fromUtf8(teil), 3.0, 4.0, 12.0, Höhenachse::Y, wert)) << teil;
        EXPECT_EQ(wert, -1.0) << teil;
    }
}

TEST(Diagrammdaten, PunktdateiAnlegenSchreibenUndScheitern)
{
    QString pfad;
    Punktdatei::anlegen(pfad);
    ASSERT_FALSE(pfad.isEmpty());
    EXPECT_TRUE(QFileInfo(pfad).fileName().startsWith(QStringLiteral("~dia")));
    EXPECT_EQ(QFileInfo(pfad).size(), 0);
    ASSERT_TRUE(Punktdatei::schreiben(pfad, 2, Punktsatz{3, 1.5, -2.0, 6.0}));
    const QByteArray bytes = dateiBytes(pfad);
    ASSERT_EQ(bytes.size(), 2 * Punktsatz::Länge);
    const Punktsatz p = Punktsatz::dekodieren(bytes.constData() + Punktsatz::Länge);
    EXPECT_EQ(p.Datenreihe, 3);
    EXPECT_EQ(p.X, 1.5);
    EXPECT_EQ(p.Y, -2.0);
    EXPECT_EQ(p.Kennung, 6.0);
    // A new file replaces the old one, which is gone then.
    const QString alt = pfad;
    Punktdatei::anlegen(pfad);
    EXPECT_NE(pfad, alt);
    EXPECT_FALSE(QFile::exists(alt));
    // Writing fails without a path, before record 1, and where no file can be made.
    EXPECT_FALSE(Punktdatei::schreiben(QString(), 1, Punktsatz{}));
    EXPECT_FALSE(Punktdatei::schreiben(pfad, 0, Punktsatz{}));
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    EXPECT_FALSE(Punktdatei::schreiben(ordner.filePath(QStringLiteral("fehlt/punkte")), 1, Punktsatz{}));
    Punktdatei::löschen(pfad);
    EXPECT_FALSE(QFile::exists(pfad));
    Punktdatei::löschen(QString()); // no file, no error
}

TEST(Diagrammdaten, PunktAufVollerDiskLässtDieDateiWieSieWar)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("~dia1"));
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(Punktdatei::schreiben(pfad, n, Punktsatz{1, n * 1.0, 2.0, 0.0}));
    const QByteArray vorher = dateiBytes(pfad);
    // Room for part of the fourth record only.
    const TestHilfe::BenutzerLauf lauf = TestHilfe::mitDateigrenze(100, [&] {
        return Punktdatei::schreiben(pfad, 4, Punktsatz{1, 4.0, 2.0, 0.0}) ? QStringLiteral("geschrieben")
                                                                           : QStringLiteral("gescheitert");
    });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_EQ(lauf.text, QStringLiteral("gescheitert"));
    EXPECT_EQ(dateiBytes(pfad).toHex(), vorher.toHex());
}

TEST(Diagrammdaten, AufzeichnungBisZumEndsatzDesKopfes)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("~rec1"));
    {
        cAufzeichnungsDatei datei(pfad);
        ASSERT_TRUE(datei.öffnen(true));
        // The head names record 3 as the end; record 4 is left over from a longer run.
        for (const AufzeichnungsDatensatz& s : {AufzeichnungsDatensatz{1, 1, 0, 3, 0, 0},
                                                AufzeichnungsDatensatz{1, 1, 0, 5, 0, 0},
                                                AufzeichnungsDatensatz{0, 0, 0, 0, 0, 0},
                                                AufzeichnungsDatensatz{1, 1, 0, 9, 0, 0}})
            ASSERT_TRUE(datei.weiterSchreiben(s));
    }
    QList<double> gelesen;
    EXPECT_TRUE(AufzeichnungDurchlaufen(pfad, [&](const AufzeichnungsDatensatz& s) {
        gelesen << s.X;
        return true;
    }));
    EXPECT_EQ(gelesen, QList<double>({5.0, 0.0}));
    EXPECT_FALSE(QFile::exists(pfad + QStringLiteral(".cpy")));
    // The handler stops the reading.
    gelesen.clear();
    AufzeichnungDurchlaufen(pfad, [&](const AufzeichnungsDatensatz& s) {
        gelesen << s.X;
        return false;
    });
    EXPECT_EQ(gelesen, QList<double>({5.0}));
    EXPECT_FALSE(AufzeichnungDurchlaufen(ordner.filePath(QStringLiteral("fehlt")),
                                         [](const AufzeichnungsDatensatz&) { return true; }));
}
