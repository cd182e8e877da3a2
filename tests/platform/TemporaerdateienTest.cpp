// The folder of the temporary files: the one TMPDIR names where the process may write, else
// /tmp, for every kind of file and for the clean-up of ended runs; never "/" or the working
// folder for want of a usable TMPDIR.
#include "platform/Temporaerdateien.h"
#include "tests/AlsBenutzer.h"
#include "tests/Fallnamen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace Plattform;
using Fallnamen::PrintTo;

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

    // An ended run in the folder the files belong in: its lock file, which no one holds, and a file.
    const QString kennung =
        QString::number(QRandomGenerator::global()->generate64() >> 16, 16).rightJustified(12, u'0');
    const QStringList beendet{ziel + QStringLiteral("/~kinemora-") + kennung + QStringLiteral(".lock"),
                              ziel + QStringLiteral("/~rec") + kennung + QStringLiteral("-ende")};
    struct Aufräumen {
        const QStringList& dateien;
        ~Aufräumen()
        {
            for (const QString& d : dateien)
                QFile::remove(d);
        }
    } aufräumen{beendet};
    for (const QString& d : beendet)
        ASSERT_TRUE(QFile(d).open(QIODevice::WriteOnly)) << d.toStdString();

    const bool benutzer = fall.tmpdir == Tmpdir::Schreibgeschützt;
    if (benutzer) {
        // The user's own folder, which the user may not write.
        ASSERT_TRUE(TestHilfe::demBenutzerGeben({basis.path(), schreibgeschützt, beendet[0], beendet[1]}));
        ASSERT_EQ(::chmod(QFile::encodeName(schreibgeschützt).constData(), 0555), 0);
    }
    const auto stück = [&]() -> QString {
        const QByteArray nurLesen = QFile::encodeName(schreibgeschützt);
        if (::setenv("TMPDIR", QFile::encodeName(tmpdir).constData(), 1) != 0
            || ::chdir(QFile::encodeName(arbeit).constData()) != 0)
            return QStringLiteral("keine Umgebung");
        // Refused for the right to write, not for want of a way in.
        if (benutzer && (::access(nurLesen.constData(), X_OK) != 0 || ::access(nurLesen.constData(), W_OK) == 0))
            return QStringLiteral("der Ordner ist nicht zugänglich oder beschreibbar");
        QStringList orte;
        for (const char* präfix : {"~rec", "~dia", "~mod"}) {
            const QString pfad = Temporärdateien::anlegen(QString::fromLatin1(präfix));
            orte << (pfad.isEmpty() ? QStringLiteral("keine Datei") : QFileInfo(pfad).absolutePath());
        }
        Temporärdateien::verlasseneEntfernen();
        // The files this child made go with it.
        Temporärdateien::alleEntfernen();
        return orte.join(u',');
    };
    const TestHilfe::BenutzerLauf lauf = benutzer ? TestHilfe::alsGewöhnlicherBenutzer(stück)
                                                  : TestHilfe::imKind([] { return true; }, stück);
    if (lauf.ausgang == TestHilfe::Ausgang::KeinBenutzer)
        GTEST_SKIP() << "kein gewöhnlicher Benutzer verfügbar";
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_EQ(lauf.text.toStdString(), QStringList({ziel, ziel, ziel}).join(u',').toStdString());
    for (const QString& d : beendet)
        EXPECT_FALSE(QFile::exists(d)) << "nicht aufgeräumt: " << d.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Temporaerdateien, Temporaerordner,
                         ::testing::Values(Fall{"Gesetzt", Tmpdir::Ordner, true},
                                           Fall{"Fehlt", Tmpdir::Fehlt, false},
                                           Fall{"KeinOrdner", Tmpdir::Datei, false},
                                           Fall{"Relativ", Tmpdir::Relativ, false},
                                           Fall{"Schreibgeschuetzt", Tmpdir::Schreibgeschützt, false}),
                         Fallnamen::NachName());

} // namespace
