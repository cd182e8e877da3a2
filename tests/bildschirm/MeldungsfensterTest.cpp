// The message window on a desktop (an X server with a window manager, see mit_xserver.sh):
// however long its text, the window with its frame and both buttons lies on the screen.
#include "tests/Fallnamen.h"
#include "tests/bildschirm/XAnzeige.h"

#include "elements/fHinweis.h"
#include "elements/mMeldungen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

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
