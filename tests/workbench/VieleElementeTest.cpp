// Thousands of elements of one kind through the main window: the records keep the standard
// area first whatever order the file names them in, running numbers and counts do not wrap past
// 32,767, and the saved file and the layout of the sample's own elements stay as they were.
// With KINEMORA_VERGLEICH_AUSGABE naming a folder, the saved files and layouts of the four
// samples and of the sample with 2,000 panels are also written there, so that two builds can be
// compared file for file (tools/vergleich_gespeichert.sh).
#include "tests/Dateibytes.h"
#include "tests/Wachhund.h"
#include "tests/workbench/BeispielImFenster.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Applikation;

namespace {

QByteArray beispiel(const char* datei)
{
    return dateiBytes(QStringLiteral(KINEMORA_BEISPIELE "/") + QString::fromUtf8(datei));
}

// The sample with `anzahl` further standard-area lines of one kind at its end, behind its
// user-area elements and its models.
QByteArray mitVielen(const char* datei, const char* art, int anzahl)
{
    QByteArray inhalt = beispiel(datei);
    const QByteArray zeile = "\r\n{" + QByteArray(art) + "}\r\n";
    for (int i = 0; i < anzahl; ++i)
        inhalt += zeile;
    return inhalt;
}

// Every record in order: name, kind, box in twips, shown, and the widget's place and visibility.
QStringList anordnung(fAnwendung& fenster)
{
    QStringList zeilen;
    for (const ElementEintrag& e : fenster.Register().Einträge()) {
        QString z = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(e.Name, e.Art)
                        .arg(e.FeldLinks)
                        .arg(e.FeldRechts)
                        .arg(e.FeldOben)
                        .arg(e.FeldUnten)
                        .arg(e.Angezeigt);
        if (const QWidget* w = e.Steuerelement ? e.Steuerelement->steuerelement() : nullptr) {
            const QRect g = w->geometry();
            z += QStringLiteral(" | %1 %2 %3 %4 %5").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(w->isVisible());
        }
        zeilen << z;
    }
    return zeilen;
}

class VieleElemente : public BeispielImFenster {
protected:
    // Opens a file of the test's folder; fails with the reader's message.
    ::testing::AssertionResult dateiÖffnen(fAnwendung& fenster, const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = ordner.filePath(name);
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
            return ::testing::AssertionFailure() << "cannot write " << pfad.toStdString();
        datei.close();
        mDefinitionen::AktuellerOrdner = ordner.path();
        mDefinitionen::AktuelleDatei = name;
        const QString antwort = fenster.KonfigurationsDateiÖffnen();
        QCoreApplication::processEvents();
        if (antwort == QStringLiteral("0"))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name.toStdString() << ": " << antwort.toStdString();
    }

    // Saves the open configuration into the test's folder and gives back the bytes written.
    QByteArray gespeichert(fAnwendung& fenster, const QString& name)
    {
        mDefinitionen::AktuellerOrdner = ordner.path();
        mDefinitionen::AktuelleDatei = name;
        EXPECT_TRUE(fenster.KonfigurationsDateiSpeichern());
        return dateiBytes(ordner.filePath(name));
    }

    // Keeps the saved file and layout for a comparison of two builds, when asked to.
    static void fürVergleich(const QString& name, const QByteArray& datei, const QStringList& anordnung)
    {
        const QString ziel = qEnvironmentVariable("KINEMORA_VERGLEICH_AUSGABE");
        if (ziel.isEmpty())
            return;
        QDir().mkpath(ziel);
        bytesSchreiben(QDir(ziel).filePath(name + QStringLiteral(".kmr")), datei);
        bytesSchreiben(QDir(ziel).filePath(name + QStringLiteral(".anordnung")), anordnung.join(u'\n').toUtf8());
    }
};

TEST_F(VieleElemente, DieVierBeispieleWieZuvor)
{
    fAnwendung& fenster = fensterZeigen(QSize(950, 690));
    for (const char* datei : {"Bremsweg.kmr", "Lenken.kmr", "Wasserkocher.kmr", "Wurf.kmr"}) {
        SCOPED_TRACE(datei);
        ASSERT_TRUE(dateiÖffnen(fenster, QString::fromUtf8(datei), beispiel(datei)));
        const QStringList liste = anordnung(fenster);
        const QByteArray erstes = gespeichert(fenster, QStringLiteral("Gespeichert.kmr"));
        fürVergleich(QString::fromUtf8(datei).chopped(4), erstes, liste);
        // The saved file opens to the same layout and saves to the same bytes.
        ASSERT_TRUE(dateiÖffnen(fenster, QStringLiteral("Gespeichert.kmr"), erstes));
        EXPECT_EQ(anordnung(fenster), liste);
        EXPECT_EQ(gespeichert(fenster, QStringLiteral("Wieder.kmr")), erstes);
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

// 2,000 panels behind the user-area elements: they join the standard area behind its last
// element, are numbered on from the sample's panel, take no place and are written where the
// standard area ends; everything of the sample itself is laid out and saved as before.
TEST_F(VieleElemente, ZweitausendPanelsÄndernDasBeispielNurUmIhreZeilen)
{
    constexpr int panels = 2000;
    fAnwendung& fenster = fensterZeigen(QSize(950, 690));
    ASSERT_TRUE(dateiÖffnen(fenster, QStringLiteral("Lenken.kmr"), beispiel("Lenken.kmr")));
    const QStringList allein = anordnung(fenster);
    const QByteArray alleinGespeichert = gespeichert(fenster, QStringLiteral("Allein.kmr"));
    ASSERT_EQ(allein.size(), 9);

    ASSERT_TRUE(dateiÖffnen(fenster, QStringLiteral("Panels.kmr"), mitVielen("Lenken.kmr", "Panel", panels)));
    EXPECT_EQ(fenster.Anzahl(QStringLiteral("Panel")), panels + 1);
    EXPECT_EQ(fenster.Anzahl(QStringLiteral("Standard")), panels + 7);
    EXPECT_EQ(fenster.Anzahl(QStringLiteral("Element")), panels + 9);
    const QStringList liste = anordnung(fenster);
    ASSERT_EQ(liste.size(), panels + 9);
    // The sample's standard area, the new panels, the sample's user area.
    EXPECT_EQ(liste.mid(0, 7), allein.mid(0, 7));
    EXPECT_EQ(liste.mid(panels + 7), allein.mid(7));
    const auto& einträge = fenster.Register().Einträge();
    for (int i = 0; i < panels; ++i) {
        const ElementEintrag& e = einträge[static_cast<std::size_t>(7 + i)];
        ASSERT_EQ(e.Name, QStringLiteral("Panel%1").arg(i + 2));
        EXPECT_EQ(e.Steuerelement->StandardBereich, i + 2);
        EXPECT_FALSE(e.Angezeigt);
        EXPECT_FALSE(e.Steuerelement->steuerelement()->isVisible());
    }

    QByteArray erwartet = alleinGespeichert;
    const QByteArray benutzer = "\r\n'ELEMENTE BENUTZERBEREICH\r\n";
    const qsizetype stelle = erwartet.indexOf(benutzer);
    ASSERT_GT(stelle, 0);
    erwartet.insert(stelle, QByteArray("\r\n{Panel}\r\n").repeated(panels));
    const QByteArray datei = gespeichert(fenster, QStringLiteral("Panels.kmr"));
    EXPECT_EQ(datei, erwartet);
    fürVergleich(QStringLiteral("Panels2000"), datei, liste);

    // The sample opened again is the sample alone.
    ASSERT_TRUE(dateiÖffnen(fenster, QStringLiteral("Allein.kmr"), alleinGespeichert));
    EXPECT_EQ(anordnung(fenster), allein);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

// 40,000 backgrounds, 20,000 of the user area and then 20,000 of the standard area: the standard
// area goes in front without moving the records read before it, counts, running numbers and
// roles go on past 32,767 without wrapping, and opening, laying out and removing them finishes
// well within the watchdog's time.
TEST_F(VieleElemente, VierzigtausendEinerArtOhneÜberlauf)
{
    constexpr int hälfte = 20000;
    QByteArray inhalt = QByteArray("[Hintergrund]\r\n").repeated(hälfte - 1);
    inhalt += "[Hintergrund]\r\nOben = 0\r\nUnten = 50\r\nLinks = 0\r\nRechts = 50\r\n";
    inhalt += QByteArray("{Hintergrund}\r\n").repeated(hälfte);
    fAnwendung& fenster = fensterZeigen(QSize(950, 690));
    {
        Wachhund wache("40000 Elemente öffnen und entfernen", std::chrono::seconds(25));
        ASSERT_TRUE(dateiÖffnen(fenster, QStringLiteral("Viele.kmr"), inhalt));
        EXPECT_EQ(fenster.Anzahl(QStringLiteral("Hintergrund")), 2 * hälfte);
        EXPECT_EQ(fenster.Anzahl(QStringLiteral("Element")), 2 * hälfte);
        EXPECT_EQ(fenster.Anzahl(QStringLiteral("Standard")), hälfte);
        EXPECT_EQ(fenster.StAnz(QStringLiteral("Hintergrund")), hälfte);
        const auto& einträge = fenster.Register().Einträge();
        ASSERT_EQ(einträge.size(), static_cast<std::size_t>(2 * hälfte));
        // The standard area first, numbered on from the user-area backgrounds read before it.
        EXPECT_EQ(einträge.front().Name, QStringLiteral("Hintergrund20001"));
        const ElementEintrag& letzter = einträge[hälfte - 1];
        EXPECT_EQ(letzter.Name, QStringLiteral("Hintergrund40000"));
        EXPECT_EQ(letzter.Steuerelement->StandardBereich, 2 * hälfte);
        EXPECT_FALSE(letzter.Angezeigt);
        const ElementEintrag& benutzer = einträge.back();
        EXPECT_EQ(benutzer.Name, QStringLiteral("Hintergrund20000"));
        EXPECT_EQ(benutzer.Steuerelement->StandardBereich, 0);
        EXPECT_TRUE(benutzer.Angezeigt);
        EXPECT_TRUE(benutzer.Steuerelement->steuerelement()->isVisible());

        ASSERT_TRUE(dateiÖffnen(fenster, QStringLiteral("Leer.kmr"), "'KINEMORA\r\n"));
    }
    EXPECT_EQ(fenster.Anzahl(QStringLiteral("Element")), 0);
    EXPECT_TRUE(fenster.Register().Einträge().empty());
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

} // namespace
