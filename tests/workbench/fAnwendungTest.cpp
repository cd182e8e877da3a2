/*
 * Drives the main workbench window through hooks it exposes for questions, notices, errors, file
 * choice and quitting. The fixture replaces each hook with a lambda that records what was shown,
 * returns a preset answer or path, and counts quits, so no real dialog opens. Tests call menu
 * actions, save and open paths, close events and the timer step. They then check the shared stores
 * in mDefinitionen, the element count, the window title and grabbed pixels. A parameterised suite
 * checks that a call queued before an action that removes elements runs only after that action.
 */
#include "tests/AlsBenutzer.h"
#include "tests/Dateibytes.h"
#include "tests/Fallnamen.h"
#include "elements/Elementdienste.h"
#include "workbench/fAnwendung.h"
#include "run/mAblaufsteuerung.h"
#include "engine/mBerechnung.h"
#include "scene/mObjektraum.h"
#include "scene/mZeichnungsraum.h"
#include "stores/mDefinitionen.h"
#include "workbench/mKonfiguration.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Applikation;

namespace {

class AnwendungTest : public ::testing::Test {
protected:
    // The stores are reset before the window is built, so it starts from default definitions. The
    // hooks are installed before StandardWerteSetzen and MenüsAktualisieren, so anything shown
    // from then on is recorded instead of opening a dialog.
    void SetUp() override
    {
        mDefinitionen::zurücksetzen();
        mBerechnung::zurücksetzen();
        fenster = std::make_unique<fAnwendung>();
        // Every question is recorded and answered with the fixture's antwort. The tests use 2 for
        // Ja, 1 for Nein and 0 for Abbrechen.
        fenster->FrageStellen = [this](const QString& f) {
            fragen << f;
            return antwort;
        };
        fenster->HinweisZeigen = [this](const QString& t) { hinweise << t; };
        fenster->FehlerZeigen = [this](const QString& t) { fehler << t; };
        // The bool says whether a save dialog is requested. Returning an empty gewählterPfad
        // behaves as a cancelled dialog.
        fenster->DateiWählen = [this](bool) { return gewählterPfad; };
        // Counts quits instead of ending the process, so tests can check how often quitting got
        // through.
        fenster->Beenden = [this] { ++beendet; };
        fenster->StandardWerteSetzen();
        fenster->MenüsAktualisieren();
    }
    void TearDown() override
    {
        fenster.reset();
        mAblaufsteuerung::AufzeichnungsDateiLöschen();
    }

    // One Hintergrund and one Logo, found later as Hintergrund1 and Logo1. Their count of two is
    // what the save-failure tests expect to survive.
    void mitElementen()
    {
        fenster->ElementErzeugen(QStringLiteral("Hintergrund"), 1);
        fenster->ElementErzeugen(QStringLiteral("Logo"), 1);
    }

    std::unique_ptr<fAnwendung> fenster;
    QStringList fragen, hinweise, fehler;
    // Defaults to 1 (Nein), so a question neither saves nor stops the action.
    int antwort = 1;
    // Returned by every DateiWählen call and empty until a test sets it.
    QString gewählterPfad;
    int beendet = 0;
};

// Takes red from the lowest byte, green from the next and blue from the third; for example
// 0x0000FF gives red 255, green 0 and blue 0.
QColor farbeVon(int wert)
{
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

} // namespace

TEST_F(AnwendungTest, SpeicherfrageBeiNeuerKomponente)
{
    struct Fall {
        int antwort;
        bool geleert;
    };
    // "Ja" with a save that cannot be written keeps the work; "Nein" discards it; "Abbrechen"
    // stops.
    for (const Fall& f : {Fall{2, false}, Fall{0, false}, Fall{1, true}}) {
        // Each case starts from the same two elements, so a case that kept its work leaves nothing
        // extra to the next one.
        fenster->AllesZurücksetzen();
        mitElementen();
        mDefinitionen::KomponentenName = QStringLiteral("Kurve");
        // With a file name set, Ja saves straight to that file without a dialog, and here that
        // save cannot be written.
        mDefinitionen::AktuelleDatei = QStringLiteral("Kurve.kmr");
        // A value other than the default, so its return to 1.0 shows the definitions were reset.
        mDefinitionen::Zeitfaktor = 3;
        antwort = f.antwort;
        fenster->NeueKomponente();
        EXPECT_EQ(fenster->Anzahl(QStringLiteral("Element")) == 0, f.geleert) << f.antwort;
        EXPECT_EQ(mDefinitionen::KomponentenName.isEmpty(), f.geleert) << f.antwort;
        EXPECT_EQ(mDefinitionen::Zeitfaktor == 1.0, f.geleert) << f.antwort;
    }
    // Exactly one question per case, whatever the answer was.
    EXPECT_EQ(fragen.size(), 3);
    EXPECT_EQ(fragen.front(), QStringLiteral("Möchten Sie die aktuelle Konfiguration vor dem Öffnen einer neuen Komponente speichern?"));
    // The last case, Nein, discarded everything, so the title falls back to the unnamed state.
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinemora - <unbenannt>"));
}

TEST_F(AnwendungTest, BeendenUndSchließen)
{
    // Quit without elements asks nothing.
    fenster->ProgrammBeenden();
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_EQ(beendet, 1);

    // Closing always asks; "Abbrechen" keeps the window open.
    fenster = std::make_unique<fAnwendung>();
    // The new window needs hooks of its own, because the ones set in SetUp were installed on the
    // window just replaced.
    fenster->FrageStellen = [this](const QString& f) {
        fragen << f;
        return antwort;
    };
    fenster->Beenden = [this] { ++beendet; };
    fenster->HinweisZeigen = [](const QString&) {};
    fenster->DateiWählen = [](bool) { return QString(); };
    antwort = 0;
    QCloseEvent schließen;
    // sendEvent delivers the event synchronously, so isAccepted can be read straight afterwards.
    QCoreApplication::sendEvent(fenster.get(), &schließen);
    EXPECT_FALSE(schließen.isAccepted());
    EXPECT_EQ(fragen.size(), 1);
    // "Ja" whose save dialog is cancelled keeps the window open as well.
    antwort = 2;
    QCloseEvent nochmal;
    QCoreApplication::sendEvent(fenster.get(), &nochmal);
    EXPECT_FALSE(nochmal.isAccepted());
    // Nein closes without saving and calls Beenden a second time, which makes two together with
    // the quit above.
    antwort = 1;
    QCloseEvent nein;
    QCoreApplication::sendEvent(fenster.get(), &nein);
    EXPECT_TRUE(nein.isAccepted());
    EXPECT_EQ(beendet, 2);
}

TEST_F(AnwendungTest, SpeichernOhneNamenÖffnetDialog)
{
    bool dialog = false;
    // Records the mode flag of the dialog request and cancels the dialog by returning an empty
    // path.
    fenster->DateiWählen = [&dialog](bool speichern) {
        dialog = speichern;
        return QString();
    };
    // Without a file name, saving has to go through the dialog; cancelling it fails the save
    // without any notice.
    EXPECT_FALSE(fenster->DateiSpeichern());
    EXPECT_TRUE(dialog);
    EXPECT_TRUE(hinweise.isEmpty());
}

TEST_F(AnwendungTest, StandardvorlageWirdNichtÜberschrieben)
{
    // Sets the title while the component is still unnamed. After the refused save KomponentenName
    // is Standard, so TitelLeisteBestücken gives the template title while the window keeps this
    // one.
    fenster->setWindowTitle(fenster->TitelLeisteBestücken());
    // The default template in the program folder, which the save must refuse to overwrite.
    gewählterPfad = fAnwendung::ProgrammOrdner() + QStringLiteral("/Vorlagen/Standard.kmr");
    EXPECT_FALSE(fenster->DateiSpeichernUnter());
    ASSERT_EQ(hinweise.size(), 1);
    EXPECT_EQ(hinweise.front(), QStringLiteral("Die Standardvorlagedatei kann nicht überschrieben werden.\n"
                                               "Bitte speichern Sie die Komponente unter einem anderen Dateinamen."));
    // The refusal comes before anything is written, so no file appears at that path.
    EXPECT_FALSE(QFileInfo::exists(gewählterPfad));
    EXPECT_EQ(mDefinitionen::KomponentenName, QStringLiteral("Standard"));
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinemora - <unbenannt>"));
    EXPECT_EQ(fenster->TitelLeisteBestücken(), QStringLiteral("Kinemora - <Standardvorlage>"));
}

TEST_F(AnwendungTest, ÖffnenFehlenderUndUnlesbarerDateien)
{
    // A path that does not exist gives exactly one error naming it.
    gewählterPfad = QStringLiteral("/gibt/es/nicht.kmr");
    fenster->DateiÖffnen();
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_EQ(fehler.front(), QStringLiteral("Die Datei /gibt/es/nicht.kmr konnte nicht geöffnet werden."));

    // A file of comments only is read without error and leaves an empty workbench with the new
    // names and title.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Kurve.kmr"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // A single line starting with an apostrophe, which is read as a comment.
    datei.write("'KINEMORA\r\n");
    datei.close();
    // Elements added before opening, so a count of zero afterwards shows that opening cleared
    // them.
    mitElementen();
    gewählterPfad = pfad;
    fenster->DateiÖffnen();
    // Still only the error from the missing file, so reading the comment file raised none.
    EXPECT_EQ(fehler.size(), 1);
    EXPECT_EQ(fenster->Anzahl(QStringLiteral("Element")), 0);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinemora - Kurve"));
    // The opened file's folder becomes the current folder.
    EXPECT_EQ(mDefinitionen::AktuellerOrdner, ordner.path());
}

TEST_F(AnwendungTest, FarbschemaMenü)
{
    mitElementen();
    // A fixed size and a layout pass give the background a real area to grab.
    fenster->resize(800, 600);
    fenster->ElementeAnordnen();
    // trigger runs the action as a menu click would.
    fenster->Menüeintrag(QStringLiteral("MenüFarbschema2"))->trigger();
    EXPECT_EQ(mDefinitionen::Farbschema, 2);
    // Only the chosen scheme's entry is checked, so the four entries behave as one exclusive
    // group.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(fenster->Menüeintrag(QStringLiteral("MenüFarbschema%1").arg(n))->isChecked(), n == 2) << n;
    // Every element is recoloured at once.
    QWidget* hintergrund = fenster->findChild<QWidget*>(QStringLiteral("Hintergrund1"));
    ASSERT_NE(hintergrund, nullptr);
    const QImage bild = hintergrund->grab().toImage();
    // Compares the background's centre pixel with the colour that farbeVon unpacks from the
    // integer.
    EXPECT_EQ(bild.pixelColor(bild.width() / 2, bild.height() / 2), farbeVon(13434828));
}

TEST_F(AnwendungTest, SchriftMenüs)
{
    fenster->Menüeintrag(QStringLiteral("MenüSchriftGrößeZahl14"))->trigger();
    EXPECT_EQ(mDefinitionen::SchriftGröße, 14);
    // Walks every size entry; only 14 may be ticked.
    for (int g : {5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20})
        EXPECT_EQ(fenster->Menüeintrag(QStringLiteral("MenüSchriftGrößeZahl%1").arg(g))->isChecked(), g == 14) << g;
    // 13 has no entry, so after the refresh neither neighbour 12 nor 14 is ticked.
    mDefinitionen::SchriftGröße = 13;
    fenster->MenüsAktualisieren();
    for (int g : {12, 14})
        EXPECT_FALSE(fenster->Menüeintrag(QStringLiteral("MenüSchriftGrößeZahl%1").arg(g))->isChecked());

    // Font names: sorted by character code, ticked only on an exact match.
    QAction* erste = fenster->Menüeintrag(QStringLiteral("MenüSchriftartName0"));
    ASSERT_NE(erste, nullptr);
    const QString name = erste->text();
    mDefinitionen::SchriftName = name;
    fenster->MenüsAktualisieren();
    EXPECT_TRUE(erste->isChecked());
    // Flips the case of the name; a name that differs only in case must not tick the entry.
    mDefinitionen::SchriftName = name.toUpper() == name ? name.toLower() : name.toUpper();
    fenster->MenüsAktualisieren();
    EXPECT_FALSE(erste->isChecked());
    // The order is checked only when a second entry exists.
    if (QAction* zweite = fenster->Menüeintrag(QStringLiteral("MenüSchriftartName1"))) {
        EXPECT_LE(QString::compare(erste->text(), zweite->text(), Qt::CaseSensitive), 0);
    }

    // A name drawn through its installed substitute ticks the substitute's entry.
    if (!QFontDatabase::hasFamily(QStringLiteral("Arial")) && QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
        mDefinitionen::SchriftName = QStringLiteral("Arial");
        fenster->MenüsAktualisieren();
        QStringList getickt;
        // Walks the entries by index until Menüeintrag returns null, collecting the text of each
        // ticked one.
        for (int i = 0; QAction* a = fenster->Menüeintrag(QStringLiteral("MenüSchriftartName%1").arg(i)); ++i)
            if (a->isChecked())
                getickt << a->text();
        EXPECT_EQ(getickt, QStringList{QStringLiteral("Liberation Sans")});
    }
}

TEST_F(AnwendungTest, ZeitschrittNurAnSichtbareElemente)
{
    mDefinitionen::Iterationsintervall = 0.1;
    // SetUp already applied the defaults, so StandardWerteSetzen is called again to pick up the
    // changed interval before the timer is read.
    fenster->StandardWerteSetzen();
    EXPECT_EQ(fenster->Zeitgeber().interval(), 40);
    EXPECT_TRUE(fenster->ElementErzeugen(QStringLiteral("Logo"), 0));
    EXPECT_FALSE(fenster->ElementErzeugen(QStringLiteral("GibtEsNicht"), 0));
    // The count is two although the unknown kind reported failure, so its entry is still counted.
    EXPECT_EQ(fenster->Anzahl(QStringLiteral("Element")), 2);
    fenster->ZeitschrittAusführen(); // neither the unknown kind nor the hidden logo fail
    QWidget* logo = fenster->findChild<QWidget*>(QStringLiteral("Logo1"));
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->isHidden());
}

TEST_F(AnwendungTest, BildschirmfotoMitHintergrundUndLogo)
{
    mitElementen();
    fenster->resize(800, 600);
    // The window is shown so the elements are laid out and visible before the grab.
    fenster->show();
    fenster->ElementeAnordnen();
    QWidget* fläche = fenster->centralWidget();
    const QImage bild = fläche->grab().toImage();
    ASSERT_FALSE(bild.isNull());

    // Scheme 4: frames 34,34,34 and 85,85,85 on 136,136,136; logo white with a 34,34,34 frame.
    const QColor rahmen1 = farbeVon(2236962), rahmen2 = farbeVon(5592405), hintergrund = farbeVon(8947848);
    EXPECT_EQ(bild.pixelColor(bild.width() / 2, bild.height() / 2), hintergrund);
    EXPECT_EQ(bild.pixelColor(bild.width() / 2, 2), rahmen1);  // outer frame, 1 px in
    EXPECT_EQ(bild.pixelColor(bild.width() / 2, 5), rahmen2);  // inner frame, 4 px in
    EXPECT_EQ(bild.pixelColor(bild.width() / 2, bild.height() - 3), rahmen1);

    // Logo1: 210..1810 across, 210..1510 down (twips) = 14..120, 14..100 px.
    const QWidget* logo = fenster->findChild<QWidget*>(QStringLiteral("Logo1"));
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->isVisible());
    // 1600 twips across and 1300 down, at 15 twips per pixel (as 210 twips to 14 px shows), round
    // to 107 and 87 px.
    EXPECT_EQ(logo->geometry(), QRect(14, 14, 107, 87));
    EXPECT_EQ(bild.pixelColor(14, 50), rahmen1);   // logo frame
    EXPECT_EQ(bild.pixelColor(17, 50), QColor(Qt::white));
    // The picture, 90 × 59 px, centred: its dark corner at (14 + 8, 14 + 14).
    EXPECT_EQ(bild.pixelColor(14 + 8 + 2, 14 + 14 + 2), QColor(0, 0, 128));
    EXPECT_EQ(bild.pixelColor(14 + 5, 14 + 14 + 2), QColor(Qt::white));
}

TEST_F(AnwendungTest, ElementeErreichenDasHauptfenster)
{
    // Every kind of the factory gives a control on the window; the layout variants and the
    // layout pass are reached through the element services.
    for (const char* art : {"Hintergrund", "Logo", "Konsole", "Leiste", "Panel", "Schalter"})
        EXPECT_TRUE(fenster->ElementErzeugen(QString::fromUtf8(art), 0)) << art;
    // Zwei is given before Eins, yet ListeVarianten lists Eins first.
    fenster->VariantenWertZuweisen(QStringLiteral("Schalter1"), QStringLiteral("Zwei"), QStringLiteral("Oben"), 10);
    fenster->VariantenWertZuweisen(QStringLiteral("Schalter1"), QStringLiteral("Eins"), QStringLiteral("Oben"), 20);
    auto& d = Elementdienste::dienste;
    EXPECT_EQ(d.ListeVarianten(), QStringLiteral("Eins;Zwei"));
    EXPECT_EQ(d.AnzahlElementVarianten(), 2);
    // Choosing Eins and laying out again gives Schalter1 that variant's Oben of 20 rather than
    // Zwei's 10.
    d.setAktuelleVariante(QStringLiteral("Eins"));
    d.ElementeAnordnen();
    EXPECT_EQ(fenster->AktuelleVariante(), QStringLiteral("Eins"));
    EXPECT_DOUBLE_EQ(fenster->Register().Eintrag(QStringLiteral("Schalter1"))->Oben, 20);
    // Destroying the window empties the shared element services, so they keep no entries of the
    // destroyed window.
    fenster.reset();
    EXPECT_EQ(Elementdienste::dienste.ListeVarianten(), QString());
}

TEST_F(AnwendungTest, JaMitMisslungenemSpeichernBrichtJedeAktionAb)
{
    // The configuration has a name, so "Ja" saves directly; the save fails. Every action stops
    // and keeps the work instead of discarding it.
    const std::function<void(fAnwendung&)> aktionen[] = {
        [](fAnwendung& f) { f.NeueKomponente(); },
        [](fAnwendung& f) { f.DateiÖffnen(); },
        [](fAnwendung& f) { f.ProgrammBeenden(); },
    };
    // Counts dialog requests; a known file name means none should be made.
    int dialoge = 0;
    fenster->DateiWählen = [&dialoge](bool) {
        ++dialoge;
        return QString();
    };
    // Every question is answered with Ja, which tries the direct save that fails.
    antwort = 2;
    for (const auto& aktion : aktionen) {
        fenster->AllesZurücksetzen();
        mitElementen();
        mDefinitionen::KomponentenName = QStringLiteral("Kurve");
        mDefinitionen::AktuelleDatei = QStringLiteral("Kurve.kmr");
        aktion(*fenster);
        EXPECT_EQ(fenster->Anzahl(QStringLiteral("Element")), 2);
        EXPECT_EQ(mDefinitionen::KomponentenName, QStringLiteral("Kurve"));
    }
    // One question per action, no dialog and no quit reaching Beenden.
    EXPECT_EQ(fragen.size(), 3);
    EXPECT_EQ(dialoge, 0);
    EXPECT_EQ(beendet, 0);
}

TEST_F(AnwendungTest, SpeichernAufVollerDiskBehältDateiUndArbeit)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("anders")));
    mitElementen();
    mDefinitionen::AktuellerOrdner = ordner.path();
    mDefinitionen::KomponentenName = QStringLiteral("Wurf");
    mDefinitionen::AktuelleDatei = QStringLiteral("Wurf.kmr");
    const QString pfad = ordner.filePath(QStringLiteral("Wurf.kmr"));
    // A 3556-byte old file of a's, so a failed save can be shown to leave it byte for byte.
    const QByteArray alt(3556, 'a');
    bytesSchreiben(pfad, alt);
    // Save As targets a subfolder, so it cannot replace the first file.
    gewählterPfad = ordner.filePath(QStringLiteral("anders/Wurf.kmr"));
    // "Datei speichern" on a disk with too little room left for the configuration; then, with
    // room again, "Datei speichern unter..." still has the configuration to write.
    constexpr int raum = 200;
    // The body runs under a file-size limit of raum bytes. It raises the soft limit to the hard
    // one between the two saves, so only the first save meets the limit.
    const TestHilfe::BenutzerLauf lauf = TestHilfe::mitDateigrenze(raum, [&] {
        QString text = fenster->DateiSpeichern() ? QStringLiteral("gespeichert") : QStringLiteral("nicht gespeichert");
        text += u'|' + fehler.join(u'|');
        rlimit grenze{};
        ::getrlimit(RLIMIT_FSIZE, &grenze);
        grenze.rlim_cur = grenze.rlim_max;
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        text += fenster->DateiSpeichernUnter() ? QStringLiteral("|unter gespeichert") : QStringLiteral("|unter gescheitert");
        return text;
    });
    // The body must have run to its end; the reason for any other outcome is printed.
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_EQ(lauf.text, QStringLiteral("nicht gespeichert|")
                             + mKonfiguration::SpeicherFehlerText(
                                 QStringLiteral("Wurf.kmr"), QString::fromUtf8("Die Datei würde größer, als das System erlaubt."))
                             + QStringLiteral("|unter gespeichert"));
    EXPECT_EQ(dateiBytes(pfad), alt);
    // No temporary or backup file is left beside the old one, hidden files included.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Wurf.kmr"}));
    EXPECT_TRUE(dateiBytes(gewählterPfad).startsWith("'--------------------\r\n'KINEMORA\r\n"));
    // The written configuration is larger than the limit, so it could not have fitted under it.
    EXPECT_GT(dateiBytes(gewählterPfad).size(), raum);
}

// "Datei speichern" as an ordinary user: a private configuration beside a read-only backup of
// an earlier state (copied from a read-only medium) is saved, and its backup is as private.
TEST_F(AnwendungTest, SpeichernNebenSchreibgeschützterSicherungBleibtPrivat)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    mitElementen();
    mDefinitionen::AktuellerOrdner = ordner.path();
    mDefinitionen::KomponentenName = QStringLiteral("Wurf");
    mDefinitionen::AktuelleDatei = QStringLiteral("Wurf.kmr");
    const QString pfad = ordner.filePath(QStringLiteral("Wurf.kmr"));
    const QString sicherung = pfad + QStringLiteral(".bak");
    bytesSchreiben(pfad, "alt\r\n");
    bytesSchreiben(sicherung, "älter\r\n");
    // The file is private to its owner and the backup is read-only for everyone.
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), 0600), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(sicherung).constData(), 0444), 0);
    // Hands the folder and both files to the ordinary user the body runs as.
    ASSERT_TRUE(TestHilfe::demBenutzerGeben({ordner.path(), pfad, sicherung}));
    const TestHilfe::BenutzerLauf lauf = TestHilfe::alsGewöhnlicherBenutzer([&] {
        return (fenster->DateiSpeichern() ? QStringLiteral("gespeichert") : QStringLiteral("nicht gespeichert")) + u'|'
               + fehler.join(u'|');
    });
    // Some systems have no ordinary user to switch to; the test is then skipped, not failed.
    if (lauf.ausgang == TestHilfe::Ausgang::KeinBenutzer)
        GTEST_SKIP() << "no ordinary user to run as";
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_EQ(lauf.text, QStringLiteral("gespeichert|"));
    EXPECT_TRUE(dateiBytes(pfad).startsWith("'--------------------\r\n'KINEMORA\r\n"));
    // The backup now holds what the file held before, replacing the read-only one.
    EXPECT_EQ(dateiBytes(sicherung), QByteArray("alt\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(sicherung).constData(), &st), 0);
    // The new backup has no group or other permission bits at all.
    EXPECT_EQ(st.st_mode & 077, 0u);
}

TEST_F(AnwendungTest, AllesZurücksetzenLässtKeineKörperZurück)
{
    // Bodies built for the old configuration would be drawn until the next rebuild.
    namespace Z = mZeichnungsraum;
    Z::ZeichnungsZeileHinzufügen(QStringLiteral("Auto"), QStringLiteral("Kugel"), QStringLiteral("0;0;0;1"));
    ASSERT_TRUE(mObjektraum::ObjektAnlegen(QStringLiteral("Objekt")));
    Z::ZeichnungenAktualisieren();
    ASSERT_EQ(Z::AnzahlKörper(), 1);
    // Faces and points are pushed directly, so the reset has to clear these stores as well as the
    // ones built from drawings.
    Z::Flächen.push_back(Fläche{});
    Z::Punkte.push_back(Raumvektor{1, 2, 3});

    fenster->AllesZurücksetzen();
    EXPECT_TRUE(Z::Zeichnungen.empty());
    EXPECT_EQ(Z::AnzahlKörper(), 0);
    EXPECT_EQ(Z::AnzahlFlächen(), 0);
    EXPECT_EQ(Z::AnzahlPunkte(), 0);
    EXPECT_EQ(mObjektraum::AnzahlObjekte(), 0);
}

namespace {

// An action of the window that removes every element of the open file. The names are those of
// the test cases, which take no umlauts.
struct Entfernen {
    const char* name;
    // Takes the pointer itself, so a case can destroy the window by resetting it.
    void (*aktion)(std::unique_ptr<fAnwendung>& fenster);
};

using Fallnamen::PrintTo;

// Lenken.kmr in the folder named by the KINEMORA_BEISPIELE string macro.
QString beispiel() { return QStringLiteral(KINEMORA_BEISPIELE "/Lenken.kmr"); }

// In Schliessen the action is the window's destructor; TearDown's own reset then finds the pointer
// already empty.
const Entfernen entfernenFälle[] = {
    {"Wiederoeffnen", [](std::unique_ptr<fAnwendung>& f) { f->KonfigurationsDateiÖffnen(); }},
    {"NeueKomponente", [](std::unique_ptr<fAnwendung>& f) { f->NeueKomponente(); }},
    {"AnordnungenImportieren", [](std::unique_ptr<fAnwendung>& f) { f->ImportierenVersion2(beispiel(), mKonfiguration::Anordnungen); }},
    {"Schliessen", [](std::unique_ptr<fAnwendung>& f) { f.reset(); }},
};

class AnwendungEntfernen : public AnwendungTest, public ::testing::WithParamInterface<Entfernen> {};

} // namespace

// A call queued before the elements are removed runs when the event loop next runs, after the
// action: run inside the removal (or inside the window's destructor), a handler that opens a file
// or creates elements would find the elements half removed.
TEST_P(AnwendungEntfernen, WartendeAufrufeLaufenDanach)
{
    // Opens the example so there are elements to remove; the call is expected to return "0".
    mDefinitionen::AktuellerOrdner = QFileInfo(beispiel()).path();
    mDefinitionen::AktuelleDatei = QFileInfo(beispiel()).fileName();
    ASSERT_EQ(fenster->KonfigurationsDateiÖffnen(), QStringLiteral("0"));
    ASSERT_GT(fenster->Anzahl(QStringLiteral("Element")), 0);
    // Nein, so NeueKomponente discards without saving.
    antwort = 1;

    bool imGange = false;
    QStringList aufrufe;
    // The queued lambda records whether it runs while the action is still in progress.
    QMetaObject::invokeMethod(
        qApp, [&] { aufrufe << (imGange ? QStringLiteral("mittendrin") : QStringLiteral("danach")); }, Qt::QueuedConnection);
    imGange = true;
    GetParam().aktion(fenster);
    imGange = false;
    // Nothing has run yet, so the action did not deliver posted events itself.
    EXPECT_EQ(aufrufe.join(u' ').toStdString(), "");
    // Delivering the posted events now runs the queued call, after the action has finished.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(aufrufe.join(u' ').toStdString(), "danach");
}

// Test names come from each case's name field, which is why those names avoid umlauts.
INSTANTIATE_TEST_SUITE_P(Aktionen, AnwendungEntfernen, ::testing::ValuesIn(entfernenFälle),
                         [](const ::testing::TestParamInfo<Entfernen>& info) { return std::string(info.param.name); });
