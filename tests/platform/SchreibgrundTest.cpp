// Why a write failed, in the user's language.
#include "platform/Schreibgrund.h"
#include "tests/AlsBenutzer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <gtest/gtest.h>

using namespace Plattform;

TEST(Schreibgrund, SatzNachFehlernummer)
{
    const QString pfad = QStringLiteral("/a/b/c.kmr");
    // The sentences about the folder name the parent /a/b of the path, while EISDIR names the path
    // itself. A number with no sentence of its own, such as 12345, is quoted as it stands.
    const struct { int nummer; const char* satz; } fälle[] = {
        {EACCES, "Im Ordner '/a/b' fehlt die Berechtigung zum Schreiben."},
        {EPERM, "Im Ordner '/a/b' fehlt die Berechtigung zum Schreiben."},
        {EROFS, "Der Ordner '/a/b' liegt auf einem schreibgeschützten Datenträger."},
        {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
        {EDQUOT, "Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht."},
        {EFBIG, "Die Datei würde größer, als das System erlaubt."},
        {ENOENT, "Den Ordner '/a/b' gibt es nicht."},
        {EISDIR, "'/a/b/c.kmr' ist ein Ordner."},
        {12345, "Das System meldet den Fehler Nummer 12345."},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(Schreibgrund::text(f.nummer, pfad), QString::fromUtf8(f.satz)) << f.nummer;
}

TEST(Schreibgrund, ErmittelnProbiertWieEinSpeichern)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString o = ordner.path();
    // Nothing in the way: no reason, and the trial leaves nothing behind.
    EXPECT_EQ(Schreibgrund::ermitteln(o + "/neu.kmr"), QString());
    // Hidden entries are listed too, so a leftover trial file with a dot name would also fail this
    // check.
    EXPECT_TRUE(QDir(o).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

    // A folder named like a save target and a plain file used as a path component give the next
    // three cases their causes.
    ASSERT_TRUE(QDir(o).mkdir("Ordner.kmr"));
    QFile datei(o + "/datei");
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    // A missing parent is reported as that folder, the target that is a folder as itself, and a
    // file met inside the path as "kein Ordner".
    EXPECT_EQ(Schreibgrund::ermitteln(o + "/fehlt/x.kmr"), QStringLiteral("Den Ordner '%1/fehlt' gibt es nicht.").arg(o));
    EXPECT_EQ(Schreibgrund::ermitteln(o + "/Ordner.kmr"), QStringLiteral("'%1/Ordner.kmr' ist ein Ordner.").arg(o));
    EXPECT_EQ(Schreibgrund::ermitteln(o + "/datei/x.kmr"),
              QStringLiteral("Ein Teil des Pfades '%1/datei' ist kein Ordner.").arg(o));

    // After a failure the trial's finding comes first; a number it cannot confirm tells only
    // when the trial finds nothing.
    EXPECT_EQ(Schreibgrund::nachFehlschlag(o + "/Ordner.kmr", ENOSPC), Schreibgrund::ermitteln(o + "/Ordner.kmr"));
    // At neu.kmr the trial finds nothing in the way, so the ENOSPC sentence is the answer, and it
    // names the folder o.
    EXPECT_EQ(Schreibgrund::nachFehlschlag(o + "/neu.kmr", ENOSPC), Schreibgrund::text(ENOSPC, o));
    // With number 0 and no trial finding, only a general sentence naming the file remains.
    EXPECT_EQ(Schreibgrund::nachFehlschlag(o + "/neu.kmr", 0),
              QStringLiteral("Die Datei '%1/neu.kmr' ließ sich nicht schreiben.").arg(o));
}

TEST(Schreibgrund, SchreibgeschützteDateiImOffenenOrdner)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Full rights on the folder for owner and others leave the file's missing write right as the
    // only cause the trial can find.
    const auto alle = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                      | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QFile::setPermissions(ordner.path(), alle);
    const QString pfad = ordner.filePath("fest.kmr");
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    // Run as an ordinary user, since a privileged one could write to the file regardless of its
    // mode.
    const TestHilfe::BenutzerLauf grund =
        TestHilfe::alsGewöhnlicherBenutzer([&] { return Schreibgrund::ermitteln(pfad); });
    // Skip rather than fail where the system offers no such user to run as.
    if (grund.ausgang == TestHilfe::Ausgang::KeinBenutzer)
        GTEST_SKIP() << "no ordinary user to run as";
    ASSERT_TRUE(grund.ausgang == TestHilfe::Ausgang::Gelaufen) << grund.befund.toStdString();
    EXPECT_EQ(grund.text, QStringLiteral("Die Datei '%1' ist schreibgeschützt.").arg(pfad));
}
