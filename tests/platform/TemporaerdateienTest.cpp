// The folder of the temporary files: the one TMPDIR names where the process may write, else
// /tmp, for every kind of file and for the clean-up of ended runs; never "/" or the working
// folder for want of a usable TMPDIR. A run keeps the folder it decided: one that goes or turns
// read-only meanwhile takes no more of its files, and no file goes elsewhere. Each run is a
// program of its own (Temporaerlauf), as each decides its folder once.
#include "tests/AlsBenutzer.h"
#include "tests/Fallnamen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Fallnamen::PrintTo;

struct Lauf {
    int code = -1;
    QStringList zeilen;
    QString fehler;
};

// Runs the steps in a program of its own with the given TMPDIR and working folder; as the user
// the tests' children become when `benutzer`.
Lauf laufen(const QString& tmpdir, const QString& arbeit, QStringList schritte, bool benutzer = false)
{
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("TMPDIR"), tmpdir);
    p.setProcessEnvironment(umgebung);
    p.setWorkingDirectory(arbeit);
    if (benutzer)
        schritte.prepend(QStringLiteral("--niemand"));
    p.start(QStringLiteral(KINEMORA_TEMPORAERLAUF), schritte);
    Lauf lauf;
    if (!p.waitForFinished(20000 * KINEMORA_ZEITDEHNUNG)) {
        p.kill();
        p.waitForFinished();
        lauf.fehler = QStringLiteral("der Lauf endet nicht: ") + p.errorString();
        return lauf;
    }
    lauf.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    lauf.zeilen = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    lauf.fehler = QString::fromUtf8(p.readAllStandardError());
    return lauf;
}

QString neueKennung()
{
    return QString::number(QRandomGenerator::global()->generate64() >> 16, 16).rightJustified(12, u'0');
}

// An ended run's lock file, which no one holds, and one of its files.
QStringList beendeterLauf(const QString& ordner)
{
    const QString kennung = neueKennung();
    return {ordner + QStringLiteral("/~kinemora-") + kennung + QStringLiteral(".lock"),
            ordner + QStringLiteral("/~rec") + kennung + QStringLiteral("-ende")};
}

struct Aufräumen {
    QStringList dateien;
    ~Aufräumen()
    {
        for (const QString& d : dateien)
            QFile::remove(d);
    }
};

enum class Tmpdir { Ordner, Fehlt, Datei, Relativ, Schreibgeschützt };

struct Fall {
    const char* name;
    Tmpdir tmpdir;
    bool beiTmpdir; // the files belong in the folder TMPDIR names, else in /tmp
};

class Temporaerordner : public ::testing::TestWithParam<Fall> {};

TEST_P(Temporaerordner, NimmtTmpdirNurWennDortGeschriebenWerdenKann)
{
    const Fall& fall = GetParam();
    QTemporaryDir basis;
    ASSERT_TRUE(basis.isValid());
    const QString ordner = basis.filePath(QStringLiteral("ordner"));
    const QString schreibgeschützt = basis.filePath(QStringLiteral("schreibgeschuetzt"));
    const QString datei = basis.filePath(QStringLiteral("datei"));
    const QString arbeit = basis.filePath(QStringLiteral("arbeit"));
    for (const QString& o : {ordner, schreibgeschützt, arbeit})
        ASSERT_TRUE(QDir().mkdir(o));
    ASSERT_TRUE(QFile(datei).open(QIODevice::WriteOnly));
    const QString tmpdir = fall.tmpdir == Tmpdir::Ordner ? ordner
        : fall.tmpdir == Tmpdir::Fehlt                    ? basis.filePath(QStringLiteral("fehlt"))
        : fall.tmpdir == Tmpdir::Datei                    ? datei
        : fall.tmpdir == Tmpdir::Relativ                  ? QStringLiteral(".")
                                                          : schreibgeschützt;
    const QString ziel = fall.beiTmpdir ? tmpdir : QStringLiteral("/tmp");

    // An ended run in the folder the files belong in.
    const Aufräumen beendet{beendeterLauf(ziel)};
    for (const QString& d : beendet.dateien)
        ASSERT_TRUE(QFile(d).open(QIODevice::WriteOnly)) << d.toStdString();

    const bool benutzer = fall.tmpdir == Tmpdir::Schreibgeschützt;
    QStringList schritte;
    if (benutzer) {
        // The user's own folder, which the user may not write.
        ASSERT_TRUE(TestHilfe::demBenutzerGeben(
            {basis.path(), schreibgeschützt, arbeit, beendet.dateien[0], beendet.dateien[1]}));
        ASSERT_EQ(::chmod(QFile::encodeName(schreibgeschützt).constData(), 0555), 0);
        schritte << QStringLiteral("zugang:") + schreibgeschützt;
    }
    schritte << QStringLiteral("anlegen:~rec") << QStringLiteral("anlegen:~dia") << QStringLiteral("anlegen:~mod")
             << QStringLiteral("verlassene");
    Lauf lauf = laufen(tmpdir, arbeit, schritte, benutzer);
    if (lauf.code == TestHilfe::KeinBenutzerCode)
        GTEST_SKIP() << "kein gewöhnlicher Benutzer verfügbar";
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    ASSERT_EQ(lauf.zeilen.size(), schritte.size()) << lauf.zeilen.join(u'|').toStdString();
    // Refused for the right to write, not for want of a way in.
    if (benutzer) {
        ASSERT_EQ(lauf.zeilen.takeFirst().toStdString(), "-x");
    }
    QStringList orte;
    for (const QString& pfad : lauf.zeilen.mid(0, 3)) {
        orte << QFileInfo(pfad).absolutePath();
        // The run's end took the files it made.
        EXPECT_FALSE(QFile::exists(pfad)) << pfad.toStdString();
    }
    EXPECT_EQ(orte.join(u',').toStdString(), QStringList({ziel, ziel, ziel}).join(u',').toStdString());
    for (const QString& d : beendet.dateien)
        EXPECT_FALSE(QFile::exists(d)) << "nicht aufgeräumt: " << d.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Temporaerdateien, Temporaerordner,
                         ::testing::Values(Fall{"Gesetzt", Tmpdir::Ordner, true},
                                           Fall{"Fehlt", Tmpdir::Fehlt, false},
                                           Fall{"KeinOrdner", Tmpdir::Datei, false},
                                           Fall{"Relativ", Tmpdir::Relativ, false},
                                           Fall{"Schreibgeschuetzt", Tmpdir::Schreibgeschützt, false}),
                         Fallnamen::NachName());

// What becomes of the run's folder after its first file.
struct Wegfall {
    const char* name;
    const char* schritt;
    bool benutzer; // done by its owner, an ordinary user: root may write into any folder
    const char* grund; // %1: the folder
};

class OrdnerDesLaufs : public ::testing::TestWithParam<Wegfall> {};

// The run then crashes: a file of its id outside its folder, beside no lock file of its run,
// would stay for good.
TEST_P(OrdnerDesLaufs, NimmtKeineDateiMehrUndNichtsGehtAndersHin)
{
    const Wegfall& fall = GetParam();
    QTemporaryDir basis;
    ASSERT_TRUE(basis.isValid());
    const QString ordner = basis.filePath(QStringLiteral("a"));
    ASSERT_TRUE(QDir().mkdir(ordner));
    if (fall.benutzer) {
        ASSERT_TRUE(TestHilfe::demBenutzerGeben({basis.path(), ordner}));
    }
    struct Zurück {
        QByteArray ordner;
        // So that the temporary folder can go with what the run left in it.
        ~Zurück() { ::chmod(ordner.constData(), 0700); }
    } zurück{QFile::encodeName(ordner)};
    const Lauf lauf = laufen(ordner, basis.path(),
                             {QStringLiteral("anlegen:~rec"), QString::fromLatin1(fall.schritt) + u':' + ordner,
                              QStringLiteral("anlegen:~dia"), QStringLiteral("anlegen:~mod"), QStringLiteral("absturz")},
                             fall.benutzer);
    if (lauf.code == TestHilfe::KeinBenutzerCode)
        GTEST_SKIP() << "kein gewöhnlicher Benutzer verfügbar";
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    ASSERT_EQ(lauf.zeilen.size(), 4) << lauf.zeilen.join(u'|').toStdString();
    const QFileInfo erste(lauf.zeilen[0]);
    EXPECT_EQ(erste.absolutePath().toStdString(), ordner.toStdString());
    const QString kennung = erste.fileName().mid(4, 12);
    ASSERT_TRUE(erste.fileName().startsWith(QStringLiteral("~rec") + kennung + u'-')) << erste.fileName().toStdString();
    // Whatever the run made in /tmp goes before the checks.
    const QDir tmp(QStringLiteral("/tmp"));
    const QStringList draußen =
        tmp.entryList({u'*' + kennung + u'*'}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : draußen)
        QFile::remove(tmp.filePath(name));
    const QString grund = u'-' + QString::fromUtf8(fall.grund).arg(ordner);
    EXPECT_EQ(lauf.zeilen[2].toStdString(), grund.toStdString());
    EXPECT_EQ(lauf.zeilen[3].toStdString(), grund.toStdString());
    EXPECT_EQ(draußen.join(u',').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Temporaerdateien, OrdnerDesLaufs,
                         ::testing::Values(Wegfall{"Umbenannt", "umbenennen", false, "Den Ordner '%1' gibt es nicht."},
                                           Wegfall{"Entfernt", "entfernen", false, "Den Ordner '%1' gibt es nicht."},
                                           Wegfall{"Schreibgeschuetzt", "nurlesen", true,
                                                   "Im Ordner '%1' fehlt die Berechtigung zum Schreiben."}),
                         Fallnamen::NachName());

// A TMPDIR changed during the run moves neither its files nor its clean-up of ended runs.
TEST(Temporaerdateien, AufraeumenBleibtImOrdnerDesLaufs)
{
    QTemporaryDir basis;
    ASSERT_TRUE(basis.isValid());
    const QString a = basis.filePath(QStringLiteral("a"));
    const QString b = basis.filePath(QStringLiteral("b"));
    ASSERT_TRUE(QDir().mkdir(a));
    ASSERT_TRUE(QDir().mkdir(b));
    const QStringList inA = beendeterLauf(a);
    const QStringList inB = beendeterLauf(b);
    for (const QString& d : inA + inB)
        ASSERT_TRUE(QFile(d).open(QIODevice::WriteOnly)) << d.toStdString();
    const Lauf lauf = laufen(a, basis.path(),
                             {QStringLiteral("anlegen:~rec"), QStringLiteral("tmpdir:") + b, QStringLiteral("verlassene"),
                              QStringLiteral("anlegen:~dia")});
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    ASSERT_EQ(lauf.zeilen.size(), 4) << lauf.zeilen.join(u'|').toStdString();
    EXPECT_EQ(QFileInfo(lauf.zeilen[0]).absolutePath().toStdString(), a.toStdString());
    EXPECT_EQ(QFileInfo(lauf.zeilen[3]).absolutePath().toStdString(), a.toStdString());
    for (const QString& d : inA)
        EXPECT_FALSE(QFile::exists(d)) << "nicht aufgeräumt: " << d.toStdString();
    for (const QString& d : inB)
        EXPECT_TRUE(QFile::exists(d)) << "aufgeräumt: " << d.toStdString();
}

} // namespace
