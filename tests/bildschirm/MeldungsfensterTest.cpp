// The message window on a desktop (an X server with a window manager, see mit_xserver.sh):
// however long its text, the window with its frame and both buttons lies on the screen, and a
// message raised while the program starts lies above the main window.
#include "tests/Fallnamen.h"
#include "tests/HeimOrdner.h"
#include "tests/bildschirm/XAnzeige.h"

#include "elements/fHinweis.h"
#include "elements/mMeldungen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

#include <sys/resource.h>

namespace {

namespace M = Applikation::mMeldungen;

QString zeilen(int anzahl, int länge)
{
    QStringList l;
    for (int i = 0; i < anzahl; ++i)
        l.append(QStringLiteral("Zeile %1 ").arg(i) + QString(länge, u'W'));
    return l.join(QChar(10));
}

// Lets the window system and the window manager do their work for a while.
void warten(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// The window is on the screen with the frame the window manager gave it, and has come to rest:
// the server names the same place twice in a row.
bool eingerahmt(Applikation::fHinweis& f)
{
    QElapsedTimer uhr;
    uhr.start();
    QRect vorher;
    while (uhr.elapsed() < 20000LL * KINEMORA_ZEITDEHNUNG) {
        warten(300);
        if (!f.isVisible() || !f.windowHandle() || !f.windowHandle()->isExposed()
            || XAnzeige::rahmen(f.winId()).isNull())
            continue;
        const QRect jetzt = XAnzeige::fensterRechteck(QStringLiteral("^Kinemora - Fehler$"));
        if (jetzt.isValid() && jetzt == vorher)
            return true;
        vorher = jetzt;
    }
    return false;
}

struct Fall {
    const char* name;
    QString vorher; // a message shown first, which the long one replaces
    QString text;
    bool vorherAbwarten = true; // false: replaced at once, before the window manager has framed it
};

using Fallnamen::PrintTo;

class Meldungsfenster : public ::testing::TestWithParam<Fall> {
protected:
    void TearDown() override { M::zurücksetzen(); }
};

TEST_P(Meldungsfenster, LiegtMitRahmenUndSchalternAufDemBildschirm)
{
    const Fall& fall = GetParam();
    Applikation::fHinweis& f = M::Fenster();
    if (!fall.vorher.isEmpty()) {
        M::FehlerZeigen(fall.vorher);
        if (fall.vorherAbwarten) {
            ASSERT_TRUE(eingerahmt(f));
        }
    }
    M::FehlerZeigen(fall.text);
    ASSERT_TRUE(eingerahmt(f)) << "das Fenster erscheint nicht";
    EXPECT_EQ(M::zustand.MeldungsText, fall.text + QStringLiteral("\n\nMöchten Sie diese Fehlermeldung ausdrucken?"));

    // As the server has it: the inside from xdotool, the frame from the window manager.
    const QRect frei = f.screen()->availableGeometry();
    const QRect innen = XAnzeige::fensterRechteck(QStringLiteral("^Kinemora - Fehler$"));
    ASSERT_TRUE(innen.isValid());
    const QRect außen = innen.marginsAdded(XAnzeige::rahmen(f.winId()));
    EXPECT_TRUE(frei.contains(außen)) << "Fenster mit Rahmen " << außen.width() << "x" << außen.height() << "+"
                                      << außen.x() << "+" << außen.y();
    EXPECT_EQ(innen.size(), f.size());
    // A line too wide for the screen is cut at the screen's width (less what is left for a frame
    // not yet known), however long it is.
    const auto teile = QStringView(fall.text).split(QChar(10));
    if (std::any_of(teile.begin(), teile.end(), [](QStringView z) { return z.size() > 10000; })) {
        std::printf("Meldungsfenster %s: %d Pixel breit, mit Rahmen %d\n", fall.name, innen.width(), außen.width());
        EXPECT_GE(außen.width(), frei.width() - 16);
    }
    for (const Applikation::sSchalter* s : {&f.SchalterDrucken, &f.SchalterOK}) {
        const QRect schalter(innen.topLeft() + s->pos(), s->size());
        EXPECT_TRUE(innen.contains(schalter));
        EXPECT_TRUE(frei.contains(schalter));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bildschirm, Meldungsfenster,
    ::testing::Values(Fall{"EineZeileMitHunderttausendZeichen", {}, QString(100000, u'W')},
                      Fall{"ZweitausendZeilen", {}, zeilen(2000, 5)},
                      Fall{"ZweitausendLangeZeilen", {}, zeilen(2000, 100000 / 2000) + QChar(10) + QString(100000, u'W')},
                      Fall{"EineZeileMitVierMillionenZeichen", {}, QString(4000000, u'W')},
                      Fall{"ErsetztEineKleineMeldung", QStringLiteral("Kurz."), zeilen(2000, 300)},
                      Fall{"ErsetztEineKleineMeldungSofort", QStringLiteral("Kurz."), zeilen(2000, 300), false}),
    Fallnamen::NachName());

// A message shown anew after the one before was closed opens centred on the screen's free area
// (its frame, as the window manager put it), whether the window manager has finished with the
// closed one or not.
TEST(Meldungsfenster, OeffnetNachDemSchliessenMittig)
{
    Applikation::fHinweis& f = M::Fenster();
    const QRect frei = f.screen()->availableGeometry();
    for (const bool abwarten : {true, false, false, true}) {
        M::FehlerZeigen(QStringLiteral("Erste Meldung."));
        if (abwarten) {
            ASSERT_TRUE(eingerahmt(f));
        }
        f.SchalterOK.Klick(); // "Schließen"
        M::FehlerZeigen(QStringLiteral("Zweite Meldung,\nmit zwei Zeilen."));
        ASSERT_TRUE(eingerahmt(f)) << "das Fenster erscheint nicht";
        const QRect innen = XAnzeige::fensterRechteck(QStringLiteral("^Kinemora - Fehler$"));
        const QRect außen = innen.marginsAdded(XAnzeige::rahmen(f.winId()));
        // Centred as far as a frame not yet known when it was placed lets it be.
        const QPoint abstand = außen.center() - frei.center();
        EXPECT_TRUE(std::abs(abstand.x()) <= 16 && std::abs(abstand.y()) <= 16)
            << "Fenster mit Rahmen " << außen.width() << "x" << außen.height() << "+" << außen.x() << "+" << außen.y()
            << (abwarten ? "" : " (sofort nach dem Schließen)");
    }
    M::zurücksetzen();
}

// The frame around the inside of a window, as the window manager has it; invalid while the window
// is not on the screen or not framed yet.
QRect mitRahmen(const QString& titelMuster)
{
    const QRect innen = XAnzeige::fensterRechteck(titelMuster);
    const QMargins rahmen = innen.isValid() ? XAnzeige::rahmen(XAnzeige::fenster(titelMuster)) : QMargins();
    return rahmen.isNull() ? QRect() : innen.marginsAdded(rahmen);
}

bool mittig(const QRect& außen, const QRect& frei)
{
    const QPoint abstand = außen.center() - frei.center();
    return außen.isValid() && frei.contains(außen) && std::abs(abstand.x()) <= 1 && std::abs(abstand.y()) <= 1;
}

std::string ort(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

// Without a printer, "Drucken" writes the message into a PDF file in the home folder, and a small
// window of its own with one button says where, centred: the message window keeps its text and
// its place, and its "Drucken" writes another file and tells it in the same notice window.
TEST(Meldungsfenster, DruckhinweisInEigenemFenster)
{
    QTemporaryDir heim;
    const HeimOrdner heimOrdner(heim.path());
    M::zustand.DruckerVorhanden = [] { return false; };
    Applikation::fHinweis& f = M::Fenster();
    const QRect frei = f.screen()->availableGeometry();
    M::FehlerZeigen(QStringLiteral("Eine Meldung,\ndie gedruckt wird."));
    ASSERT_TRUE(eingerahmt(f));
    const QString text = M::zustand.MeldungsText;
    const QStringList zeilen = f.zeilen();
    const QString meldung = QStringLiteral("^Kinemora - Fehler$"), hinweis = QStringLiteral("^Kinemora - Drucken$");
    const QRect meldungVorher = mitRahmen(meldung);
    ASSERT_TRUE(meldungVorher.isValid());

    for (const QString& datei : {QStringLiteral("Kinemora-Meldung.pdf"), QStringLiteral("Kinemora-Meldung (2).pdf")}) {
        f.SchalterDrucken.Klick();
        EXPECT_GT(QFileInfo(heim.filePath(datei)).size(), 0) << datei.toStdString();
        Applikation::fHinweis& h = M::Druckhinweisfenster();
        EXPECT_NE(&h, &f);
        QRect außen;
        EXPECT_TRUE(XAnzeige::bis([&] { return mittig(außen = mitRahmen(hinweis), frei); }))
            << "Hinweisfenster mit Rahmen " << ort(außen) << ", nicht mittig auf " << ort(frei);
        EXPECT_NE(XAnzeige::fenster(hinweis), XAnzeige::fenster(meldung));
        EXPECT_TRUE(h.zeilen().join(QChar(10)).contains(QDir::toNativeSeparators(heim.filePath(datei))))
            << h.zeilen().join(QChar(10)).toStdString();
        // One button, which closes it.
        EXPECT_FALSE(h.SchalterDrucken.isVisible());
        EXPECT_TRUE(h.SchalterOK.isVisible());
        EXPECT_EQ(h.SchalterOK.Beschriftung(), QStringLiteral("OK"));
        // The message as it was, where it was.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Rückgabe, 0);
        EXPECT_EQ(f.windowTitle().toStdString(), "Kinemora - Fehler");
        EXPECT_EQ(M::zustand.MeldungsText.toStdString(), text.toStdString());
        EXPECT_EQ(f.zeilen().join(QChar(10)).toStdString(), zeilen.join(QChar(10)).toStdString());
        EXPECT_EQ(ort(mitRahmen(meldung)), ort(meldungVorher));
    }
    M::Druckhinweisfenster().SchalterOK.Klick();
    EXPECT_TRUE(XAnzeige::bis([&] { return XAnzeige::fenster(hinweis) == 0; })) << "der Hinweis schließt nicht";
    EXPECT_TRUE(f.isVisible());
    M::zurücksetzen();
}

// Two messages from a configuration with noise in it, the second about half a second after the
// first and of another size: the second is centred anew with the frame the window manager gives
// it, as far as it fits inside the screen, and stays there.
struct ErsetztFall {
    const char* name;
    const char* datei;
    QSize bildschirm; // the X server's size (mit_xserver.sh)
};

class ErsetzteMeldung : public ::testing::TestWithParam<ErsetztFall> {};

TEST_P(ErsetzteMeldung, LiegtMitRahmenMittigAufDemBildschirm)
{
    const ErsetztFall& fall = GetParam();
    const QScreen* schirm = QGuiApplication::primaryScreen();
    ASSERT_EQ(schirm->geometry().size(), fall.bildschirm) << "der X-Server hat eine andere Größe";
    const QRect frei = schirm->availableGeometry();
    XAnzeige::Werkbank werkbank({QStringLiteral(KINEMORA_TESTDATEN "/bildschirm/") + QString::fromLatin1(fall.datei)});
    ASSERT_TRUE(werkbank.prozess.waitForStarted(10000));
    // The second message follows the main window's showing at once.
    const QString haupt = QStringLiteral("^Kinemora - ZweiMeldungenRauschen"), meldung = QStringLiteral("^Kinemora - Fehler$");
    // A start on a busy machine takes long.
    QElapsedTimer uhr;
    uhr.start();
    while (!XAnzeige::fenster(haupt) && uhr.elapsed() < 60000LL * KINEMORA_ZEITDEHNUNG
           && werkbank.prozess.state() == QProcess::Running)
        werkbank.prozess.waitForFinished(100);
    ASSERT_NE(XAnzeige::fenster(haupt), 0UL) << "kein Hauptfenster";
    QRect außen;
    for (const int ms : {0, 1000}) {
        warten(ms); // a first message centred by chance could only now have been replaced
        EXPECT_TRUE(XAnzeige::bis([&] { return mittig(außen = mitRahmen(meldung), frei); }))
            << "Meldungsfenster mit Rahmen " << ort(außen) << ", nicht mittig auf " << ort(frei);
    }
    std::printf("ErsetzteMeldung %s: mit Rahmen %s\n", fall.name, ort(außen).c_str());
    warten(500);
    EXPECT_EQ(ort(mitRahmen(meldung)), ort(außen)) << "das Fenster bleibt nicht";
}

INSTANTIATE_TEST_SUITE_P(
    Bildschirm, ErsetzteMeldung,
    ::testing::Values(ErsetztFall{"Rauschen1Bei800x600", "ZweiMeldungenRauschen1.kmr", QSize(800, 600)},
                      ErsetztFall{"Rauschen2Bei800x600", "ZweiMeldungenRauschen2.kmr", QSize(800, 600)},
                      ErsetztFall{"Rauschen1Bei1600x1000", "ZweiMeldungenRauschen1.kmr", QSize(1600, 1000)},
                      ErsetztFall{"Rauschen2Bei1600x1000", "ZweiMeldungenRauschen2.kmr", QSize(1600, 1000)}),
    Fallnamen::NachName());

// A message raised while the program starts lies above the main window and belongs to it, as
// every other message does. Here the recording cannot be written from its first step: the files
// of the program may not grow (a file-size limit of 0), as in a temporary folder on a full disk.
TEST(Meldungsfenster, StartmeldungLiegtUeberDemHauptfenster)
{
    QTemporaryDir temporär;
    ASSERT_TRUE(temporär.isValid());
    XAnzeige::Werkbank werkbank({QStringLiteral(KINEMORA_BEISPIELE "/Bremsweg.kmr")}, [&temporär](QProcess& p) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("TMPDIR"), temporär.path());
        p.setProcessEnvironment(umgebung);
        p.setChildProcessModifier([] {
            // A write past the limit fails (EFBIG) instead of ending the program.
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit grenze{};
            ::getrlimit(RLIMIT_FSIZE, &grenze);
            grenze.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &grenze);
        });
    });
    ASSERT_TRUE(werkbank.prozess.waitForStarted(10000));
    // A start on a busy machine takes long.
    unsigned long haupt = 0, meldung = 0;
    QElapsedTimer uhr;
    uhr.start();
    while (!(haupt && meldung) && uhr.elapsed() < 60000LL * KINEMORA_ZEITDEHNUNG
           && werkbank.prozess.state() == QProcess::Running) {
        haupt = XAnzeige::fenster(QStringLiteral("^Kinemora - Bremsweg"));
        meldung = XAnzeige::fenster(QStringLiteral("^Kinemora - Fehler$"));
        werkbank.prozess.waitForFinished(100);
    }
    ASSERT_NE(haupt, 0UL) << "kein Hauptfenster";
    ASSERT_NE(meldung, 0UL) << "keine Meldung";
    // The window manager's stack, from the bottom; the message above the main window.
    QList<unsigned long> stapel;
    const auto darüber = [&] {
        stapel = XAnzeige::stapel();
        return XAnzeige::transientFür(meldung) == haupt && stapel.indexOf(haupt) >= 0
            && stapel.indexOf(meldung) > stapel.indexOf(haupt);
    };
    const auto befund = [&] {
        std::string text = "gehört zu " + std::to_string(XAnzeige::transientFür(meldung)) + ", Stapel von unten:";
        for (const unsigned long w : stapel)
            text += " \"" + XAnzeige::titel(w).toStdString() + "\"";
        return text;
    };
    EXPECT_TRUE(XAnzeige::bis(darüber)) << befund();
    // Centred on the screen, where it is placed, it has come to rest, and lies there still.
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QRect außen;
    EXPECT_TRUE(XAnzeige::bis([&] { return mittig(außen = mitRahmen(QStringLiteral("^Kinemora - Fehler$")), frei); }))
        << "Meldungsfenster mit Rahmen " << ort(außen) << ", nicht mittig auf " << ort(frei);
    EXPECT_TRUE(darüber()) << befund();
}

// Escape typed into the shown message window closes it as "Schließen" does.
TEST(Meldungsfenster, EscapeSchliesst)
{
    Applikation::fHinweis& f = M::Fenster();
    M::FehlerZeigen(QStringLiteral("Mit Escape zu schließen."));
    ASSERT_TRUE(eingerahmt(f));
    const QString fenster = QString::number(XAnzeige::fenster(QStringLiteral("^Kinemora - Fehler$")));
    XAnzeige::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), fenster});
    XAnzeige::xdotool({QStringLiteral("key"), QStringLiteral("--window"), fenster, QStringLiteral("Escape")});
    // Closed, and gone from the screen as the server has it.
    QElapsedTimer uhr;
    uhr.start();
    while ((f.isVisible() || XAnzeige::fenster(QStringLiteral("^Kinemora - Fehler$")) != 0)
           && uhr.elapsed() < 20000LL * KINEMORA_ZEITDEHNUNG)
        warten(50);
    EXPECT_FALSE(f.isVisible()) << "Escape schließt das Fenster nicht";
    EXPECT_EQ(f.Rückgabe, 2);
    EXPECT_EQ(XAnzeige::fenster(QStringLiteral("^Kinemora - Fehler$")), 0UL);
    M::zurücksetzen();
}

// A program file opened as a configuration from the command line: every line it cannot interpret
// is listed in the message window, which still fits on the screen with its frame.
TEST(Meldungsfenster, BinaerdateiAufDerBefehlszeile)
{
    QTemporaryDir ordner;
    // The program's first MiB: the same kind of bytes at any build's size (a sanitizer build's
    // program is many times larger).
    const QString datei = ordner.filePath(QStringLiteral("binaer.kmr"));
    QFile programm(QStringLiteral(KINEMORA_PROGRAMM)), kopie(datei);
    ASSERT_TRUE(programm.open(QIODevice::ReadOnly));
    ASSERT_TRUE(kopie.open(QIODevice::WriteOnly));
    ASSERT_EQ(kopie.write(programm.read(1 << 20)), 1 << 20);
    kopie.close();
    XAnzeige::Werkbank werkbank({datei});
    ASSERT_TRUE(werkbank.prozess.waitForStarted(10000));

    QElapsedTimer uhr;
    uhr.start();
    QRect innen;
    QMargins rahmen;
    while (uhr.elapsed() < 60000LL * KINEMORA_ZEITDEHNUNG && werkbank.prozess.state() == QProcess::Running) {
        if (const unsigned long meldung = XAnzeige::fenster(QStringLiteral("^Kinemora - Fehler$"))) {
            rahmen = XAnzeige::rahmen(meldung);
            if (!rahmen.isNull()) {
                QThread::msleep(300);
                innen = XAnzeige::fensterRechteck(QStringLiteral("^Kinemora - Fehler$"));
                break;
            }
        }
        werkbank.prozess.waitForFinished(100); // notices a workbench that has ended
    }
    ASSERT_TRUE(innen.isValid()) << "kein Meldungsfenster";
    const QRect außen = innen.marginsAdded(rahmen);
    std::printf("Meldungsfenster: innen %dx%d+%d+%d, mit Rahmen %dx%d+%d+%d\n", innen.width(), innen.height(),
                innen.x(), innen.y(), außen.width(), außen.height(), außen.x(), außen.y());
    EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(außen));
}

} // namespace
