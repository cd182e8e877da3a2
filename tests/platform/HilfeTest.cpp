/*
 * Tests Hilfe::Öffnen, which hands an existing file to the replaceable Betrachter function as a
 * local-file URL. It returns an empty string on success and a German message when the viewer
 * declines or when the path is missing, empty or a folder.
 */
#include "platform/Hilfe.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class HilfeTest : public ::testing::Test {
protected:
    // Betrachter is shared static state, so it is cleared here before the lambda that refers to
    // this test's locals can outlive them.
    void TearDown() override { Plattform::Hilfe::Betrachter = nullptr; }
};

TEST_F(HilfeTest, ÖffnetVorhandeneDateiUndNenntFehlendeOderFehlendenBetrachter)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("Hilfe.html");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    QList<QUrl> geöffnet;
    bool nimmt = true;
    Plattform::Hilfe::Betrachter = [&](const QUrl& url) {
        geöffnet << url;
        return nimmt;
    };
    EXPECT_EQ(Plattform::Hilfe::Öffnen(pfad), QString());
    ASSERT_EQ(geöffnet.size(), 1);
    EXPECT_EQ(geöffnet[0], QUrl::fromLocalFile(pfad));

    nimmt = false;
    EXPECT_TRUE(Plattform::Hilfe::Öffnen(pfad).contains(QStringLiteral("kein Anzeigeprogramm")));

    const QString fehlt = Plattform::Hilfe::Öffnen(ordner.filePath("fehlt.html"));
    EXPECT_TRUE(fehlt.startsWith(QStringLiteral("Die Hilfedatei '")));
    EXPECT_TRUE(fehlt.endsWith(QStringLiteral("fehlt.html' wurde nicht gefunden.")));
    EXPECT_FALSE(Plattform::Hilfe::Öffnen(QString()).isEmpty());
    // A folder is no help file.
    EXPECT_FALSE(Plattform::Hilfe::Öffnen(ordner.path()).isEmpty());
    // Only the two calls with the existing file reached the viewer; the missing file, the empty
    // path and the folder did not.
    EXPECT_EQ(geöffnet.size(), 2);
}

} // namespace
