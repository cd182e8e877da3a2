#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/Textdatei.h"
#include "tests/AlsBenutzer.h"
#include "tests/Dateibytes.h"

using namespace Plattform;

namespace {
} // namespace

TEST(Textdatei, ZeilenAusBytes)
{
    const struct { QByteArray bytes; QStringList zeilen; } fälle[] = {
        {"", {}},
        {"eins", {"eins"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\n\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F" "e\r\n", {QString::fromUtf8("Größe")}},
        {"Gr\xF6\xDF" "e \x80 \x84x\x93", {QString::fromUtf8("Größe € „x“")}},
        {"\xC3", {QString::fromUtf8("Ã")}},
        // One stray byte changes its own line only: the other lines stay UTF-8.
        {"Schriftgr\xC3\xB6\xC3\x9F" "e = 9\r\nRand\xFF = 1\r\n\xEF\xBB\xBF\xC3\x84nderung\n",
         {QString::fromUtf8("Schriftgröße = 9"), QString::fromUtf8("Randÿ = 1"), QString::fromUtf8("\uFEFFÄnderung")}},
        {"\xEF\xBB\xBF\xC3\xA4\r\n\x80", {QString::fromUtf8("ä"), QString::fromUtf8("€")}},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(Textdatei::zeilenAusBytes(f.bytes), f.zeilen) << f.bytes.toStdString();
}

TEST(Textdatei, LesenUndSchreiben)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("modell.kmr");
    const QStringList zeilen = {"'KINEMORA", QString::fromUtf8("Höhe = 1,5 m"), "", "Ende"};
    EXPECT_EQ(Textdatei::schreiben(pfad, zeilen), QString());
    EXPECT_EQ(dateiBytes(pfad), QByteArray("'KINEMORA\r\nH\xC3\xB6he = 1,5 m\r\n\r\nEnde\r\n"));
    QStringList gelesen = {"alt"};
    EXPECT_EQ(Textdatei::lesen(pfad, gelesen), QString());
    EXPECT_EQ(gelesen, zeilen);

    bytesSchreiben(ordner.filePath("alt.txt"), "Stra\xDF" "e\r\n\xC4nderung\n");
    EXPECT_EQ(Textdatei::lesen(ordner.filePath("alt.txt"), gelesen), QString());
    EXPECT_EQ(gelesen, QStringList({QString::fromUtf8("Straße"), QString::fromUtf8("Änderung")}));

    QString rückwärts = ordner.filePath("alt.txt");
    rückwärts.replace('/', '\\');
    EXPECT_EQ(Textdatei::lesen(rückwärts, gelesen), QString());
    EXPECT_EQ(gelesen.size(), 2);
}

TEST(Textdatei, LesefehlerGebenDeutschenText)
{
    QTemporaryDir ordner;
    QStringList zeilen = {"alt"};
    const QString fehlt = Textdatei::lesen(ordner.filePath("fehlt.txt"), zeilen);
    EXPECT_TRUE(fehlt.contains("nicht gefunden")) << fehlt.toStdString();
    EXPECT_TRUE(zeilen.isEmpty());
    EXPECT_FALSE(Textdatei::lesen(ordner.path(), zeilen).isEmpty());
    EXPECT_FALSE(Textdatei::lesen("/dev/zero", zeilen).isEmpty());
}

TEST(Textdatei, FehlgeschlagenesSchreibenLaesstAlteDateiStehen)
{
    QTemporaryDir ordner;
    const QString fehlt = ordner.filePath("gibtsnicht/neu.txt");
    EXPECT_FALSE(Textdatei::schreiben(fehlt, {"x"}).isEmpty());
    EXPECT_FALSE(QFile::exists(fehlt));

    // The disk refuses the new content halfway (a file size limit, which binds every user):
    // the old file stays as it was and no half-written file is left beside it.
    const QString pfad = ordner.filePath("alt.txt");
    bytesSchreiben(pfad, "alter Inhalt\r\n");
    const QStringList großeZeilen(2000, QString(100, QLatin1Char('x')));
    rlimit alt{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
    const auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit eng = alt;
    eng.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    const QString fehler = Textdatei::schreiben(pfad, großeZeilen);
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alterHandler);
    EXPECT_EQ(fehler, QString::fromUtf8("Die Datei würde größer, als das System erlaubt."));
    EXPECT_EQ(dateiBytes(pfad), QByteArray("alter Inhalt\r\n"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList({"alt.txt"}));
}

// A file smaller than any write buffer: the disk fills up on the first bytes. The old file
// stays byte for byte, no temporary file is left, and the reason is named.
TEST(Textdatei, KleineDateiAufVollerDiskLaesstAlteDateiStehen)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("aus.txt");
    const QByteArray alt(437, 'a');
    bytesSchreiben(pfad, alt);
    const TestHilfe::BenutzerLauf lauf = TestHilfe::mitDateigrenze(
        100, [&] { return Textdatei::schreibenBytes(pfad, QByteArray(300, 'n')); });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_EQ(lauf.text, QString::fromUtf8("Die Datei würde größer, als das System erlaubt."));
    EXPECT_EQ(dateiBytes(pfad), alt);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"aus.txt"}));
}

TEST(Textdatei, NeueDateiErsetztKeineVorhandene)
{
    QTemporaryDir ordner;
    const QString frei = ordner.filePath("neu.pdf");
    bool vorhanden = true;
    EXPECT_EQ(Textdatei::schreibenNeu(frei, "inhalt", &vorhanden), QString());
    EXPECT_FALSE(vorhanden);
    EXPECT_EQ(dateiBytes(frei), QByteArray("inhalt"));
    // Readable by others as any new file of the user (umask 022), not only by its owner.
    const mode_t maske = ::umask(022);
    const QString lesbar = ordner.filePath("lesbar.pdf");
    EXPECT_EQ(Textdatei::schreibenNeu(lesbar, "x"), QString());
    ::umask(maske);
    EXPECT_TRUE(QFileInfo(lesbar).permissions().testFlag(QFileDevice::ReadOther));
    ASSERT_TRUE(QFile::remove(lesbar));

    // A taken name, also one that is a dangling link, is never written through or replaced.
    const QString verknüpfung = ordner.filePath("link.pdf");
    ASSERT_TRUE(QFile::link(ordner.filePath("ziel-fehlt"), verknüpfung));
    for (const QString& belegt : {frei, verknüpfung}) {
        vorhanden = false;
        EXPECT_FALSE(Textdatei::schreibenNeu(belegt, "anders", &vorhanden).isEmpty());
        EXPECT_TRUE(vorhanden) << belegt.toStdString();
    }
    EXPECT_EQ(dateiBytes(frei), QByteArray("inhalt"));
    EXPECT_FALSE(QFile::exists(ordner.filePath("ziel-fehlt")));

    // A disk that fills up halfway leaves no file of that name and no temporary file.
    const QString voll = ordner.filePath("voll.pdf");
    const TestHilfe::BenutzerLauf lauf = TestHilfe::mitDateigrenze(
        4096, [&] { return Textdatei::schreibenNeu(voll, QByteArray(10000, 'x')); });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_EQ(lauf.text, QString::fromUtf8("Die Datei würde größer, als das System erlaubt."));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"link.pdf", "neu.pdf"}));
}

TEST(Textdatei, GesperrterOrdnerLaesstAlteDateiStehen)
{
    // A folder the user may read but not write, as the installed examples' folder.
    QTemporaryDir ordner;
    QFile::setPermissions(ordner.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QString unterordner = ordner.filePath("gesperrt");
    ASSERT_TRUE(QDir().mkpath(unterordner));
    const QString pfad = unterordner + "/alt.txt";
    bytesSchreiben(pfad, "alter Inhalt\r\n");
    QFile::setPermissions(unterordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                           | QFileDevice::ExeOther);
    const TestHilfe::BenutzerLauf fehler =
        TestHilfe::alsGewöhnlicherBenutzer([&] { return Textdatei::schreiben(pfad, {"neu"}); });
    const TestHilfe::BenutzerLauf kopie = TestHilfe::alsGewöhnlicherBenutzer(
        [&] { return Textdatei::kopieren(pfad, unterordner + "/kopie.txt"); });
    QFile::setPermissions(unterordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (fehler.ausgang == TestHilfe::Ausgang::KeinBenutzer || kopie.ausgang == TestHilfe::Ausgang::KeinBenutzer)
        GTEST_SKIP() << "no ordinary user to run as";
    ASSERT_TRUE(fehler.ausgang == TestHilfe::Ausgang::Gelaufen) << fehler.befund.toStdString();
    ASSERT_TRUE(kopie.ausgang == TestHilfe::Ausgang::Gelaufen) << kopie.befund.toStdString();
    // The reason names the folder; the old file stays.
    const QString grund = QStringLiteral("Im Ordner '%1' fehlt die Berechtigung zum Schreiben.").arg(unterordner);
    EXPECT_EQ(fehler.text, grund);
    EXPECT_EQ(kopie.text, grund);
    EXPECT_EQ(dateiBytes(pfad), QByteArray("alter Inhalt\r\n"));
    EXPECT_FALSE(QFile::exists(unterordner + "/kopie.txt"));
}

TEST(Textdatei, RohzeilenBehaltenIhreBytes)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + "/r.txt";
    // A byte order mark, CR LF, LF, a lone CR, a Windows-1252 byte and a last line without end.
    const QByteArray bytes = "\xef\xbb\xbf" "a\r\nb\n\r\n\xe4\rz";
    bytesSchreiben(pfad, bytes);
    std::vector<Textdatei::Rohzeile> zeilen;
    ASSERT_TRUE(Textdatei::lesenRoh(pfad, zeilen).isEmpty());
    ASSERT_EQ(zeilen.size(), 5u);
    QByteArray zusammen;
    QStringList texte;
    for (const Textdatei::Rohzeile& z : zeilen) {
        zusammen += z.Bytes;
        texte << z.Text;
    }
    EXPECT_EQ(zusammen, bytes);
    EXPECT_EQ(zeilen[1].Bytes, QByteArray("b\n"));
    EXPECT_EQ(texte, QStringList({"a", "b", "", QString::fromUtf8("ä"), "z"}));
    EXPECT_FALSE(Textdatei::lesenRoh(ordner.path() + "/fehlt.txt", zeilen).isEmpty());
    EXPECT_TRUE(zeilen.empty());
    // Written bytes stand as given.
    ASSERT_TRUE(Textdatei::schreibenBytes(pfad, "x\ny").isEmpty());
    EXPECT_EQ(dateiBytes(pfad), QByteArray("x\ny"));
    EXPECT_EQ(Textdatei::zeilenBytes(QString::fromUtf8("ä")), QByteArray("\xc3\xa4\r\n"));
}

// While a Zwischenspeicher lives, a file is read once: a change made behind its back is not
// seen until it ends; a missing file is still reported; a write through schreiben() is seen.
TEST(Textdatei, ZwischenspeicherLiestJedeDateiEinmal)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pfad = dir.filePath(QStringLiteral("a.txt"));
    const auto vonHand = [&](const QByteArray& bytes) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    QStringList z;
    vonHand("eins\r\n");
    {
        Textdatei::Zwischenspeicher einmal;
        ASSERT_TRUE(Textdatei::lesen(pfad, z).isEmpty());
        EXPECT_EQ(z, QStringList{QStringLiteral("eins")});
        vonHand("zwei\r\n");
        {
            Textdatei::Zwischenspeicher innen; // shares the outer one and ends nothing
        }
        ASSERT_TRUE(Textdatei::lesen(pfad, z).isEmpty());
        EXPECT_EQ(z, QStringList{QStringLiteral("eins")});
        ASSERT_TRUE(Textdatei::schreiben(pfad, {QStringLiteral("drei")}).isEmpty());
        ASSERT_TRUE(Textdatei::lesen(pfad, z).isEmpty());
        EXPECT_EQ(z, QStringList{QStringLiteral("drei")});
        ASSERT_TRUE(QFile::remove(pfad));
        EXPECT_FALSE(Textdatei::lesen(pfad, z).isEmpty());
        EXPECT_TRUE(z.isEmpty());
        vonHand("vier\r\n");
    }
    vonHand("fünf\r\n");
    ASSERT_TRUE(Textdatei::lesen(pfad, z).isEmpty());
    EXPECT_EQ(z, QStringList{QString::fromUtf8("fünf")});
}
