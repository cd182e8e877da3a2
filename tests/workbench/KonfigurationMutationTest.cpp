// Configurations as users and accidents leave them: the sample and the test files, mutated by a
// seeded generator (flipped bytes, cut files, doubled and swapped records, huge numbers, bytes
// that are not UTF-8). Each must open, save, open and save to the same bytes and report each line
// at most once. The mutations run in shards that ctest runs side by side; a file that hangs is
// caught by ctest's time limit (the speed of opening is measured in bench/).
#include "workbench/ElementFabrik.h"
#include "workbench/KonfigurationAnbindung.h"

#include "stores/mDefinitionen.h"
#include "workbench/mKonfiguration.h"
#include "tests/Dateibytes.h"
#include "tests/LeereRaeume.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace Applikation;

namespace {

constexpr int AnzahlMutationen = 3000;
constexpr int AnzahlTeile = 40;

// The first mutation of a shard; the next shard's first ends it.
int ersteMutation(int teil)
{
    return teil * AnzahlMutationen / AnzahlTeile;
}

// Numbers at the edges of what a double holds, and texts that only look like numbers.
const char* const großeZahlen[] = {
    "1,7976931348623157E+308", "-1,7976931348623157E+308", "4,9E-324", "1E400", "-1E-400",
    "99999999999999999999", "32768", "-32769", "2147483648", "NaN", "1,5E+300", "0,0000000001"};

// The line starts of the records (element, scene and block lines) of a file's lines.
std::vector<int> eintragsAnfänge(const QList<QByteArray>& zeilen)
{
    std::vector<int> anfänge;
    for (int i = 0; i < zeilen.size(); ++i)
        if (!zeilen[i].isEmpty() && QByteArray("[{(*|%").contains(zeilen[i][0]))
            anfänge.push_back(i);
    return anfänge;
}

class Mutierer {
public:
    explicit Mutierer(unsigned saat) : zufall(saat) {}

    QByteArray mutieren(QByteArray bytes)
    {
        const int anzahl = zahl(1, 3);
        for (int k = 0; k < anzahl; ++k)
            bytes = einmal(bytes);
        return bytes;
    }

private:
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }

    QByteArray einmal(const QByteArray& bytes)
    {
        if (bytes.isEmpty())
            return bytes;
        switch (zahl(0, 6)) {
        case 0: { // a flipped byte
            QByteArray b = bytes;
            b[zahl(0, int(b.size()) - 1)] ^= char(zahl(1, 255));
            return b;
        }
        case 1: // cut anywhere
            return bytes.left(zahl(0, int(bytes.size()) - 1));
        case 2: // a byte that is not UTF-8, or half of a two-byte character
            return QByteArray(bytes).insert(zahl(0, int(bytes.size())), zahl(0, 1) ? "\xFF" : "\xC3");
        case 3:
        case 4:
            return eintragVerschieben(bytes, zahl(3, 4) == 3);
        default:
            return zahlErsetzen(bytes);
        }
    }

    // Doubles a record in place, or swaps two records.
    QByteArray eintragVerschieben(const QByteArray& bytes, bool doppeln)
    {
        QList<QByteArray> zeilen = bytes.split('\n');
        const std::vector<int> anfänge = eintragsAnfänge(zeilen);
        if (anfänge.empty())
            return bytes;
        auto ende = [&](std::size_t k) {
            return k + 1 < anfänge.size() ? anfänge[k + 1] : int(zeilen.size());
        };
        const std::size_t a = std::size_t(zahl(0, int(anfänge.size()) - 1));
        const QList<QByteArray> erster = zeilen.mid(anfänge[a], ende(a) - anfänge[a]);
        if (doppeln) {
            for (qsizetype i = erster.size() - 1; i >= 0; --i)
                zeilen.insert(ende(a), erster[i]);
        } else {
            const std::size_t b = std::size_t(zahl(0, int(anfänge.size()) - 1));
            if (a == b)
                return bytes;
            const std::size_t vorn = std::min(a, b), hinten = std::max(a, b);
            const QList<QByteArray> v = zeilen.mid(anfänge[vorn], ende(vorn) - anfänge[vorn]);
            const QList<QByteArray> h = zeilen.mid(anfänge[hinten], ende(hinten) - anfänge[hinten]);
            QList<QByteArray> neu = zeilen.mid(0, anfänge[vorn]);
            neu += h;
            neu += zeilen.mid(ende(vorn), anfänge[hinten] - ende(vorn));
            neu += v;
            neu += zeilen.mid(ende(hinten));
            zeilen = neu;
        }
        return zeilen.join('\n');
    }

    // Puts a huge or odd number where a value stood, in a part of a key line.
    QByteArray zahlErsetzen(const QByteArray& bytes)
    {
        QList<QByteArray> zeilen = bytes.split('\n');
        std::vector<int> schlüssel;
        for (int i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].contains('='))
                schlüssel.push_back(i);
        if (schlüssel.empty())
            return bytes;
        QByteArray& zeile = zeilen[schlüssel[std::size_t(zahl(0, int(schlüssel.size()) - 1))]];
        const qsizetype gleich = zeile.indexOf('=');
        QList<QByteArray> teile = zeile.mid(gleich + 1).split(';');
        teile[zahl(0, int(teile.size()) - 1)] = großeZahlen[zahl(0, std::size(großeZahlen) - 1)];
        zeile = zeile.left(gleich + 1) + ' ' + teile.join(';') + (zeile.endsWith('\r') ? "\r" : "");
        return zeilen.join('\n');
    }

    std::mt19937 zufall;
};

class KonfigurationMutation : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        mDefinitionen::zurücksetzen();
        mKonfiguration::zurücksetzen();
        räumeLeeren();
    }
    void TearDown() override
    {
        register_.VariantenLöschen();
        register_.ElementeEntfernen();
        räumeLeeren();
        mDefinitionen::zurücksetzen();
    }

    // Opens the current file with default settings; gives back the result and the reported lines.
    QString öffnen(KonfigurationAnbindung& ziel, QStringList& gemeldet)
    {
        mDefinitionen::zurücksetzen();
        register_.LängenZurücksetzen();
        register_.AktuelleVariante.clear();
        mDefinitionen::AktuellerOrdner = ordner.path();
        mDefinitionen::AktuelleDatei = QStringLiteral("Mutation.kmr");
        const QString ergebnis = mKonfiguration::KonfigurationsDateiÖffnen(ziel);
        gemeldet = mKonfiguration::zustand.FehlerListe;
        return ergebnis;
    }

    // The file as the save writes it. Written here without the save's flush to the disk, which
    // would cost more than everything else of the test.
    QByteArray speichern(const KonfigurationAnbindung& ziel, const QString& pfad)
    {
        QStringList zeilen;
        EXPECT_TRUE(mKonfiguration::KonfigurationsZeilen(ziel, zeilen));
        const QByteArray bytes = (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
        bytesSchreiben(pfad, bytes);
        return bytes;
    }

    KonfigurationAnbindung anbindung()
    {
        KonfigurationAnbindung::Haken h;
        h.allesZurücksetzen = [this] {
            register_.VariantenLöschen();
            register_.ElementeEntfernen();
            räumeLeeren();
        };
        h.farbschemaSetzen = [](short n) { mDefinitionen::Farbschema = n; };
        h.elementeAnordnen = [this] { register_.ElementeAnordnen(3000, 2250); };
        return KonfigurationAnbindung(register_, h);
    }

    QTemporaryDir ordner;
    ElementRegister register_{[](const QString& k) { return ElementFabrik::erzeugen(k); }};
};

// Each reported line stands once in the list, in file order.
bool jedeZeileEinmal(const QStringList& gemeldet)
{
    int vorige = 0;
    for (const QString& eintrag : gemeldet) {
        const int nummer = eintrag.mid(1, eintrag.indexOf(u'/') - 1).toInt();
        if (nummer <= vorige)
            return false;
        vorige = nummer;
    }
    return true;
}

} // namespace

TEST_P(KonfigurationMutation, GeöffnetUndGespeichertBleibtJedeDateiGleich)
{
    QList<QByteArray> vorlagen;
    vorlagen.append(dateiBytes(QStringLiteral(KINEMORA_BEISPIELE "/Bremsweg.kmr")));
    const QDir daten(QStringLiteral(KINEMORA_TESTDATEN "/workbench"));
    for (const QString& name : daten.entryList({QStringLiteral("*.kmr")}, QDir::Files, QDir::Name))
        vorlagen.append(dateiBytes(daten.filePath(name)));
    ASSERT_GE(vorlagen.size(), 2);

    KonfigurationAnbindung ziel = anbindung();
    const QString pfad = ordner.filePath(QStringLiteral("Mutation.kmr"));
    Mutierer mutierer(20261212u);
    // Every shard draws the whole sequence, so that together they test the same mutations as one
    // run would, and tests its own stretch of it.
    const int von = ersteMutation(GetParam());
    const int bis = ersteMutation(GetParam() + 1);
    int abweichend = 0;
    for (int n = 0; n < bis && abweichend < 5; ++n) {
        const QByteArray eingabe = mutierer.mutieren(vorlagen[n % vorlagen.size()]);
        if (n < von)
            continue;
        SCOPED_TRACE(testing::Message() << "Mutation " << n << ":\n" << eingabe.toStdString());
        bytesSchreiben(pfad, eingabe);

        QStringList gemeldet;
        const QString ergebnis = öffnen(ziel, gemeldet);
        ASSERT_NE(ergebnis, QStringLiteral("-1"));
        EXPECT_TRUE(jedeZeileEinmal(gemeldet)) << gemeldet.join(u'\n').toStdString();
        const QByteArray erstes = speichern(ziel, pfad);

        ASSERT_NE(öffnen(ziel, gemeldet), QStringLiteral("-1"));
        EXPECT_TRUE(jedeZeileEinmal(gemeldet));
        const QByteArray zweites = speichern(ziel, pfad);
        EXPECT_EQ(QString::fromUtf8(zweites).toStdString(), QString::fromUtf8(erstes).toStdString());
        if (zweites != erstes)
            ++abweichend;
    }
}

// Each shard is named by its mutations, so that a failing one says where to look.
INSTANTIATE_TEST_SUITE_P(Teil, KonfigurationMutation, ::testing::Range(0, AnzahlTeile), [](const auto& info) {
    return "Mutationen" + std::to_string(ersteMutation(info.param)) + "bis" +
           std::to_string(ersteMutation(info.param + 1) - 1);
});
