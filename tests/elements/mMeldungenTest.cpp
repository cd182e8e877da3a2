#include "../elements/ElementTestHilfen.h"

#include "engine/mBerechnung.h"
#include "elements/HintergrundFlaeche.h"
#include "platform/Twips.h"
#include "elements/fHinweis.h"
#include "stores/mDefinitionen.h"
#include "elements/mMeldungen.h"
#include "platform/PdfDatei.h"
#include "tests/AlsBenutzer.h"
#include "tests/Dateibytes.h"
#include "tests/Fallnamen.h"
#include "tests/HeimOrdner.h"

#include "platform/AufzeichnendeZeichenflaeche.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Applikation;
namespace M = Applikation::mMeldungen;

namespace {

class MeldungenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ElementTest::testFarbenSetzen();
        M::zurücksetzen();
    }
    void TearDown() override { M::zurücksetzen(); }

    double zeilenHöhePixel() { return QFontMetricsF(M::Fenster().textSchrift()).height(); }
};

TEST_F(MeldungenTest, FehlerfensterMitSchlussfrageUndMaßen)
{
    M::FehlerZeigen("Die Aufzeichnungsdatei konnte nicht gespeichert werden.");
    fHinweis& f = M::Fenster();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Kinemora - Fehler");
    EXPECT_EQ(f.Rückgabe, 0);
    EXPECT_EQ(f.zeilen(), (QStringList{"Die Aufzeichnungsdatei konnte nicht gespeichert werden.", "",
                                       "Möchten Sie diese Fehlermeldung ausdrucken?"}));
    EXPECT_EQ(M::zustand.MeldungsText.count(QChar(10)), 2);
    const QRect text = f.Textfeld().geometry();
    EXPECT_NEAR(text.height(), 4 * zeilenHöhePixel(), 1.0);
    EXPECT_GE(text.width(), f.SchalterDrucken.width() + f.SchalterOK.width() + 120 / 15);
    // The buttons' tops lie 240 twips (16 pixels) below the text box.
    EXPECT_EQ(f.SchalterOK.y(), text.bottom() + 1 + 16);
    EXPECT_EQ(f.SchalterDrucken.y(), f.SchalterOK.y());
    EXPECT_EQ(f.SchalterOK.geometry().right() + 1, f.width() - 16);
    EXPECT_EQ(f.height(), f.SchalterOK.y() + f.SchalterOK.height() + 16); // the margin of the sides, no empty band
}

TEST_F(MeldungenTest, LangeZeileVerbreitertDasFenster)
{
    // Long, but within the test screen's 800 pixels: a wider line is cut (below).
    const QString lang(60, QChar('W'));
    M::HinweisZeigen(lang);
    fHinweis& f = M::Fenster();
    EXPECT_EQ(f.windowTitle(), "Kinemora - Hinweis");
    EXPECT_EQ(f.zeilen().last(), "Möchten Sie diesen Hinweis ausdrucken?");
    const double breite = QFontMetricsF(f.textSchrift()).horizontalAdvance(lang);
    EXPECT_NEAR(f.width(), breite + 32, 1.0);
}

TEST_F(MeldungenTest, ZeilenzahlDerLeerenUndEinzeichigenMeldung)
{
    M::MeldungZeigen("");
    EXPECT_NEAR(M::Fenster().Textfeld().height(), zeilenHöhePixel(), 1.0);
    M::MeldungZeigen("a");
    EXPECT_NEAR(M::Fenster().Textfeld().height(), 2 * zeilenHöhePixel(), 1.0);
}

TEST_F(MeldungenTest, FrageWirdBeantwortetZweiteFrageGibtNull)
{
    short innen = -1;
    QString gestellt;
    M::zustand.Antwortgeber = [&](const QString& frage) -> short {
        gestellt = frage;
        innen = M::FrageStellen("Noch eine?");
        return 2;
    };
    EXPECT_EQ(M::FrageStellen("Speichern?"), 2);
    EXPECT_EQ(gestellt, "Speichern?");
    EXPECT_EQ(innen, 0);
    EXPECT_EQ(M::zustand.FrageOffen, 0);
    M::zustand.Antwortgeber = [](const QString&) -> short { return 1; };
    EXPECT_EQ(M::FrageStellen("Nein?"), 1);
    M::zustand.Antwortgeber = [](const QString&) -> short { return 7; };
    EXPECT_EQ(M::FrageStellen("Unbekannt?"), 0);
}

TEST_F(MeldungenTest, DruckenDrucktUndSchließtSchließenSchließtNur)
{
    QStringList gedruckt;
    M::zustand.Druckausgabe = [&](const QStringList& z) { gedruckt = z; };
    mDefinitionen::VersionsText = "2.0";
    mDefinitionen::KomponentenName = "Test";
    M::FehlerZeigen("Kaputt");
    ElementTest::klicken(&M::Fenster().SchalterDrucken);
    EXPECT_EQ(M::Fenster().Rückgabe, 1);
    EXPECT_FALSE(M::Fenster().isVisible());
    ASSERT_EQ(gedruckt.size(), 6);
    EXPECT_EQ(gedruckt[0], "Das Programm Kinemora 2.0 - Komponente 'Test'");
    EXPECT_TRUE(gedruckt[1].startsWith("hat am "));
    EXPECT_TRUE(gedruckt[1].endsWith(" Uhr den folgenden Fehler verursacht:"));
    EXPECT_EQ(gedruckt[3], "Kaputt\n\nMöchten Sie diese Fehlermeldung ausdrucken?");
    EXPECT_EQ(gedruckt[5], "Diese Meldung wurde auf Ihren Wunsch hin ausgedruckt.");
    EXPECT_EQ(M::Fenster().windowTitle(), "Kinemora - Fehler"); // restored after printing

    gedruckt.clear();
    M::HinweisZeigen("Nur zu");
    ElementTest::klicken(&M::Fenster().SchalterOK);
    EXPECT_EQ(M::Fenster().Rückgabe, 2);
    EXPECT_FALSE(M::Fenster().isVisible());
    EXPECT_TRUE(gedruckt.isEmpty());
    mDefinitionen::zurücksetzen();
}

TEST_F(MeldungenTest, DruckInPdfDatei)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("meldung.pdf");
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    ASSERT_TRUE(M::ZeilenDrucken({"Zeile eins", "", "zwei\ndrei"}, drucker));
    EXPECT_TRUE(M::DateiVorhanden(pfad));
    EXPECT_GT(QFileInfo(pfad).size(), 500);
}

// The printout on a page 400 pixels wide: a line wider than the page goes on in the lines below
// (after a blank where it has one), every character is drawn, in order, no drawn line is wider
// than the page, and the pages are filled from the top.
TEST_F(MeldungenTest, LangeZeilenWerdenUmbrochenGedruckt)
{
    QString wörter;
    for (int i = 0; wörter.size() < 50000; ++i)
        wörter += QStringLiteral("Wort%1 ").arg(i);
    QString gemischt;
    for (int i = 0; gemischt.size() < 50000; ++i)
        gemischt += QStringLiteral("a=%1\tbb").arg(i);
    const QStringList zeilen{QStringLiteral("Kopf"), wörter, QString(50000, u'W') + QStringLiteral("\nkurz\n"), gemischt};

    const QSizeF seite(400, 300);
    Plattform::AufzeichnendeZeichenfläche fläche(seite);
    int seiten = 1;
    QList<Plattform::AufzeichnendeZeichenfläche::Aufruf> aufrufe; // the texts of every page
    M::ZeilenZeichnen(zeilen, fläche, [&] {
        ++seiten;
        aufrufe += fläche.aufrufe(QStringLiteral("text"));
        fläche.leeren();
    });
    aufrufe += fläche.aufrufe(QStringLiteral("text"));
    ASSERT_FALSE(aufrufe.isEmpty());
    const QFontMetricsF maß(aufrufe.first().schrift);
    const double zeilenHöhe = maß.height();
    QStringList gedruckt, zuBreit, daneben;
    double yVorher = -1.0;
    int neueSeiten = 0;
    for (const auto& aufruf : aufrufe) {
        gedruckt.append(aufruf.text);
        if (maß.horizontalAdvance(aufruf.text) > seite.width())
            zuBreit.append(aufruf.text.left(40));
        const QPointF ecke = aufruf.punkte.value(0);
        if (ecke.x() != 0.0 || ecke.y() + zeilenHöhe > seite.height() + 0.5 || (ecke.y() <= yVorher && ecke.y() != 0.0))
            daneben.append(aufruf.text.left(40));
        neueSeiten += ecke.y() <= yVorher;
        yVorher = ecke.y();
    }
    EXPECT_EQ(zuBreit.size(), 0) << zuBreit.value(0).toStdString();
    EXPECT_EQ(daneben.size(), 0) << daneben.value(0).toStdString();
    EXPECT_EQ(neueSeiten + 1, seiten);
    EXPECT_GT(seiten, 10);
    // Nothing lost: the drawn lines give the text again, line feeds aside.
    EXPECT_EQ(gedruckt.join(QString()), zeilen.join(QString()).remove(QChar(10)));
    // The words are broken after their blank, the line of "W" anywhere.
    const auto wortZeilen = std::count_if(gedruckt.begin(), gedruckt.end(), [](const QString& z) {
        return z.startsWith(QStringLiteral("Wort")) && z.endsWith(u' ');
    });
    EXPECT_GT(wortZeilen, 100);
    EXPECT_TRUE(gedruckt.contains(QStringLiteral("kurz")));
}

// Printed into a PDF file: three lines of 50,000 characters fill many pages.
TEST_F(MeldungenTest, LangeZeilenFüllenSeitenImPdf)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("lang.pdf");
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    const QString lang(50000, u'x');
    ASSERT_TRUE(M::ZeilenDrucken({lang, lang, lang}, drucker));
    QFile pdf(pfad);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhalt = pdf.readAll();
    const auto seiten = QString::fromLatin1(inhalt).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
    EXPECT_GT(seiten, 10);
}

// Without a printer the message goes to a PDF file in the home folder, and a notice window of its
// own says which, while the message window keeps its text; printing the message again does not
// overwrite the first file. A file that cannot be written is told.
TEST_F(MeldungenTest, OhneDruckerSagtDasFensterWohinDerDruckGing)
{
    QTemporaryDir heim;
    HeimOrdner heimOrdner(heim.path());
    M::zustand.DruckerVorhanden = [] { return false; };
    fHinweis& f = M::Fenster();

    M::FehlerZeigen("Kaputt");
    ElementTest::klicken(&f.SchalterDrucken);
    const QString erste = heim.filePath("Kinemora-Meldung.pdf");
    EXPECT_GT(QFileInfo(erste).size(), 500);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle().toStdString(), "Kinemora - Fehler");
    EXPECT_EQ(M::zustand.MeldungsText.toStdString(), "Kaputt\n\nMöchten Sie diese Fehlermeldung ausdrucken?");
    fHinweis& hinweis = M::Druckhinweisfenster();
    EXPECT_TRUE(hinweis.isVisible());
    const auto hinweisText = [&] { return hinweis.zeilen().join(QChar(10)); };
    EXPECT_TRUE(hinweisText().contains(QDir::toNativeSeparators(erste))) << hinweisText().toStdString();
    const QByteArray ersterInhalt = [&] {
        QFile d(erste);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    }();

    ElementTest::klicken(&f.SchalterDrucken); // the message once more
    const QString zweite = heim.filePath("Kinemora-Meldung (2).pdf");
    EXPECT_GT(QFileInfo(zweite).size(), 500);
    EXPECT_TRUE(hinweisText().contains(QDir::toNativeSeparators(zweite)));
    EXPECT_TRUE(M::zustand.MeldungsText.startsWith(QStringLiteral("Kaputt")));
    QFile d(erste);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.readAll(), ersterInhalt);
    d.close();

    heimOrdner.setzen(heim.filePath("fehlt/auch"));
    M::FehlerZeigen("Kaputt");
    ElementTest::klicken(&f.SchalterDrucken);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle().toStdString(), "Kinemora - Fehler");
    EXPECT_TRUE(M::zustand.MeldungsText.startsWith(QStringLiteral("Kaputt")));
    EXPECT_TRUE(hinweisText().contains(QStringLiteral("konnte nicht"))) << hinweisText().toStdString();
}

// The disk fills up while the printout is written: no file of that name and no temporary file
// stay, and the notice names the file and the system's reason instead of calling it written.
TEST_F(MeldungenTest, VolleDiskOhneDruckerWirdGemeldet)
{
    QTemporaryDir heim;
    HeimOrdner heimOrdner(heim.path());
    M::zustand.DruckerVorhanden = [] { return false; };
    const TestHilfe::BenutzerLauf lauf = TestHilfe::mitDateigrenze(4096, [] {
        M::FehlerZeigen("Kaputt");
        M::MeldungDrucken();
        return M::zustand.MeldungsText + QChar(10) + M::Druckhinweisfenster().zeilen().join(QChar(10));
    });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_TRUE(lauf.text.startsWith(QStringLiteral("Kaputt"))) << lauf.text.toStdString();
    EXPECT_TRUE(lauf.text.contains(QDir::toNativeSeparators(heim.filePath("Kinemora-Meldung.pdf"))));
    EXPECT_TRUE(lauf.text.contains(QStringLiteral("Die Datei würde größer, als das System erlaubt.")));
    EXPECT_FALSE(lauf.text.contains(QStringLiteral("geschrieben.")));
    EXPECT_EQ(QDir(heim.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

// With every name up to the highest number taken, none is overwritten and the notice says so.
TEST_F(MeldungenTest, OhneFreienNamenWirdNichtsÜberschrieben)
{
    QTemporaryDir heim;
    HeimOrdner heimOrdner(heim.path());
    M::zustand.DruckerVorhanden = [] { return false; };
    const QString erste = heim.filePath("Kinemora-Meldung.pdf");
    for (int n = 1; n <= Plattform::PdfDatei::HöchsteNummer; ++n)
        bytesSchreiben(n == 1 ? erste : heim.filePath(QStringLiteral("Kinemora-Meldung (%1).pdf").arg(n)), "alt");
    const QString letzte = heim.filePath(QStringLiteral("Kinemora-Meldung (%1).pdf").arg(Plattform::PdfDatei::HöchsteNummer));

    M::FehlerZeigen("Kaputt");
    ElementTest::klicken(&M::Fenster().SchalterDrucken);
    EXPECT_EQ(M::Fenster().windowTitle().toStdString(), "Kinemora - Fehler");
    const QString hinweis = M::Druckhinweisfenster().zeilen().join(QChar(10));
    EXPECT_TRUE(hinweis.contains(QStringLiteral("alle vergeben"))) << hinweis.toStdString();
    EXPECT_TRUE(hinweis.contains(QFileInfo(letzte).fileName()));
    EXPECT_EQ(dateiBytes(letzte), QByteArray("alt"));
    EXPECT_EQ(dateiBytes(erste), QByteArray("alt"));
    EXPECT_EQ(QDir(heim.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
              Plattform::PdfDatei::HöchsteNummer);
}

// Escape closes the window as "Schließen" does, also while a button has the focus.
TEST_F(MeldungenTest, EscapeSchließt)
{
    fHinweis& f = M::Fenster();
    for (QWidget* ziel : std::initializer_list<QWidget*>{&f, &f.SchalterDrucken}) {
        M::HinweisZeigen("Nur zu");
        ASSERT_TRUE(f.isVisible());
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(ziel, &taste);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.Rückgabe, 2);
    }
    // Other keys do nothing.
    M::HinweisZeigen("Nur zu");
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&f, &taste);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Rückgabe, 0);
}

TEST_F(MeldungenTest, DateiVorhanden)
{
    QTemporaryDir ordner;
    QFile datei(ordner.filePath("da.txt"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    EXPECT_TRUE(M::DateiVorhanden(datei.fileName()));
    EXPECT_FALSE(M::DateiVorhanden(ordner.path()));
    EXPECT_FALSE(M::DateiVorhanden(ordner.filePath("fehlt.txt")));
    EXPECT_FALSE(M::DateiVorhanden(""));
}

TEST_F(MeldungenTest, FensterZeigtTextAufSchemaHintergrund)
{
    M::MeldungZeigen("WWWWWWWW");
    fHinweis& f = M::Fenster();
    const QImage bild = ElementTest::abbild(&f);
    const QRect t = f.Textfeld().geometry();
    EXPECT_EQ(bild.pixelColor(t.right() - 1, t.bottom() - 1), ElementTest::Hintergrund);
    // The background element frames the window.
    EXPECT_EQ(bild.pixelColor(1, f.height() / 2), farbeAusWert(mBerechnung::FarbeAusText("cc-rahmen1")));
    int dunkel = 0;
    for (int x = t.left(); x < t.left() + 40; ++x)
        for (int y = t.top(); y < t.top() + static_cast<int>(zeilenHöhePixel()); ++y)
            dunkel += bild.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dunkel, 10);
    // the buttons draw their frames
    EXPECT_EQ(bild.pixelColor(f.SchalterOK.x() + 1, f.SchalterOK.y() + 15), ElementTest::Rahmen1);
}

QString nummerierteZeilen(int anzahl, int länge)
{
    QStringList l;
    for (int i = 0; i < anzahl; ++i)
        l.append(QStringLiteral("Zeile %1 ").arg(i) + QString(länge, u'W'));
    return l.join(QChar(10));
}

struct LangerText {
    const char* name;
    QString text;
};

using Fallnamen::PrintTo;

class MeldungenLangerText : public MeldungenTest, public ::testing::WithParamInterface<LangerText> {};

// A text larger than the screen: the window keeps to the screen's free area with room for a frame,
// its buttons inside it; the text box shows whole lines, each cut to its width, and scrolls
// through every line; the whole text is kept for printing.
TEST_P(MeldungenLangerText, FensterBleibtAufDemBildschirm)
{
    const QString& text = GetParam().text;
    M::FehlerZeigen(text);
    fHinweis& f = M::Fenster();
    const QRect frei = f.screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(f.frameGeometry()));
    const QRect feld = f.Textfeld().geometry();
    for (const QWidget* w : std::initializer_list<const QWidget*>{&f.SchalterDrucken, &f.SchalterOK, &f.Textfeld()})
        EXPECT_TRUE(f.rect().contains(w->geometry()));
    EXPECT_GT(f.SchalterOK.y(), feld.bottom());

    const QString ganz = text + QStringLiteral("\n\nMöchten Sie diese Fehlermeldung ausdrucken?");
    EXPECT_EQ(M::zustand.MeldungsText, ganz);
    EXPECT_EQ(M::DruckZeilen().value(3), ganz);

    const QStringList gezeigt = f.zeilen();
    ASSERT_EQ(gezeigt.size(), ganz.count(QChar(10)) + 1);
    const QFontMetricsF maß(f.textSchrift());
    const double platz = feld.width() - (f.Rollbalken().isVisible() ? f.Rollbalken().width() : 0);
    for (const QString& zeile : gezeigt)
        ASSERT_LE(maß.horizontalAdvance(zeile), platz) << zeile.left(40).toStdString();
    EXPECT_EQ(gezeigt.last(), "Möchten Sie diese Fehlermeldung ausdrucken?");
    if (text.size() >= 100000) {
        EXPECT_TRUE(std::any_of(gezeigt.begin(), gezeigt.end(),
                                [](const QString& zeile) { return zeile.endsWith(QChar(0x2026)); })); // "…"
        // Cut at the screen's width (less a frame), not at some width the line's length gave.
        EXPECT_GT(f.width(), frei.width() - 50);
    }

    const bool rollt = gezeigt.size() * zeilenHöhePixel() > feld.height() + 1;
    EXPECT_EQ(f.Rollbalken().isVisible(), rollt);
    if (rollt) {
        EXPECT_EQ(f.Rollbalken().maximum() + f.Rollbalken().pageStep(), gezeigt.size());
        EXPECT_LE(f.Rollbalken().pageStep() * zeilenHöhePixel(), feld.height() + 1);
        EXPECT_TRUE(QRect(QPoint(0, 0), feld.size()).contains(f.Rollbalken().geometry()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Meldungen, MeldungenLangerText,
    ::testing::Values(LangerText{"EineZeileMitHunderttausendZeichen", QString(100000, u'W')},
                      LangerText{"ZweitausendZeilen", nummerierteZeilen(2000, 5)},
                      LangerText{"ZweitausendLangeZeilenUndEineSehrLange",
                                 nummerierteZeilen(2000, 50) + QChar(10) + QString(100000, u'W')},
                      // Wider than the font metrics can count (their width would turn negative).
                      LangerText{"EineZeileMitVierMillionenZeichen", QString(4000000, u'W')}),
    Fallnamen::NachName());

TEST_F(MeldungenTest, RollbalkenZeigtAbDerGewähltenZeile)
{
    M::MeldungZeigen(nummerierteZeilen(2000, 0));
    fHinweis& f = M::Fenster();
    ASSERT_TRUE(f.Rollbalken().isVisible());
    // The last page: "Zeile 1999" is drawn, the first line is not.
    f.Rollbalken().setValue(f.Rollbalken().maximum());
    const QImage unten = ElementTest::abbild(&f.Textfeld());
    f.Rollbalken().setValue(0);
    const QImage oben = ElementTest::abbild(&f.Textfeld());
    EXPECT_NE(unten, oben);
    // A text that fits again hides the scroll bar and starts at its first line.
    M::MeldungZeigen("kurz");
    EXPECT_FALSE(f.Rollbalken().isVisible());
    EXPECT_EQ(f.Rollbalken().value(), 0);
}

TEST_F(MeldungenTest, SteuerzeichenErscheinenAlsPlatzhalter)
{
    const QString text = QStringLiteral("a") + QChar(1) + QStringLiteral("b\tc") + QChar(0x7F) + QChar(0x85) + QChar(13)
                         + QChar(0) + QStringLiteral("\nzwei");
    M::MeldungZeigen(text);
    EXPECT_EQ(M::Fenster().zeilen(), (QStringList{QStringLiteral("a\uFFFDb\tc\uFFFD\uFFFD\uFFFD\uFFFD"),
                                                  QStringLiteral("zwei")}));
    EXPECT_EQ(M::zustand.MeldungsText, text); // printed as it came
}

} // namespace
