// The workbench's own windows over its main window on a desktop (an X server with a window
// manager, see mit_xserver.sh): the table window, the about box and the message window stay above
// the main window when the user clicks it, asking again for an open one brings it to the front
// with the keyboard, minimising one (with its own button or at another program's request) leaves
// the main window on the screen, a closing question belongs to the main window and minimised is
// answered "Abbrechen", minimising the main window takes an open one with it and brings it back
// with the main window, and Escape closes the about box. Clicks and keys go through the server;
// the window stack, the active window and what a window is transient for are read from it.
#include "tests/Fallnamen.h"
#include "tests/bildschirm/XAnzeige.h"
#include "tests/workbench/BeispielImFenster.h"

#include "diagram/fTabelle.h"
#include "elements/fHinweis.h"
#include "elements/mMeldungen.h"
#include "elements/sLogo.h"
#include "elements/sSchalter.h"
#include "modeleditor/sModell.h"
#include "workbench/fInfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace Applikation;

using XAnzeige::bis;

unsigned long id(const QWidget& w) { return static_cast<unsigned long>(w.winId()); }

// The window stack and the active window have come to rest: the server names the same twice,
// 300 ms apart.
bool inRuhe()
{
    QList<unsigned long> vorher;
    unsigned long vorherAktiv = 0;
    return bis([&] {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 300) {
            QApplication::processEvents();
            QThread::msleep(20);
        }
        const QList<unsigned long> jetzt = XAnzeige::stapel();
        const unsigned long aktiv = XAnzeige::aktivesFenster();
        const bool gleich = jetzt == vorher && aktiv == vorherAktiv;
        vorher = jetzt;
        vorherAktiv = aktiv;
        return gleich;
    });
}

// `oben` lies above `unten` in the window manager's stack.
bool über(const QWidget& oben, const QWidget& unten)
{
    const QList<unsigned long> s = XAnzeige::stapel();
    const qsizetype o = s.indexOf(id(oben)), u = s.indexOf(id(unten));
    return o >= 0 && u >= 0 && o > u;
}

// The window is on the screen, active and on top of the stack.
bool vorn(const QWidget& w)
{
    if (!w.isVisible() || !w.windowHandle() || !w.windowHandle()->isExposed() || XAnzeige::aktivesFenster() != id(w))
        return false;
    const QList<unsigned long> s = XAnzeige::stapel();
    return !s.isEmpty() && s.back() == id(w);
}

// The stack from top to bottom with the titles, and the active window.
std::string stapelText()
{
    std::string text;
    const QList<unsigned long> s = XAnzeige::stapel();
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        text += (i + 1 < s.size() ? " über " : "") + ("\"" + XAnzeige::titel(s[i]) + "\"").toStdString();
    return text + "; aktiv: \"" + XAnzeige::titel(XAnzeige::aktivesFenster()).toStdString() + "\"";
}

// Where a point of a widget lies on the screen: its place in its window plus the window's inside
// as the server has it (found by the window's title, which holds no sign of a pattern).
QPoint aufDemBildschirm(const QWidget& w, QPoint ort)
{
    const QRect innen = XAnzeige::fensterRechteck(u'^' + w.window()->windowTitle() + u'$');
    EXPECT_TRUE(innen.isValid()) << w.window()->windowTitle().toStdString();
    return innen.topLeft() + w.mapTo(w.window(), ort);
}

// The window with its frame on the screen, as the server has it.
QRect mitRahmen(const QWidget& w)
{
    const QRect innen = XAnzeige::fensterRechteck(u'^' + w.windowTitle() + u'$');
    return innen.marginsAdded(XAnzeige::rahmen(id(w)));
}

void mausAuf(QPoint p)
{
    XAnzeige::xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
}

void klicken(QPoint p, int taste = 1)
{
    XAnzeige::xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                       QStringLiteral("click"), QString::number(taste)});
}

// The minimise button of the window manager's title bar (icon, title, then the minimise button),
// clicked as a user clicks it.
void minimierknopfKlicken(const QWidget& w)
{
    const QList<QRect> teile = XAnzeige::titelleistenteile(id(w));
    const auto titel = std::max_element(teile.begin(), teile.end(),
                                        [](const QRect& a, const QRect& b) { return a.width() < b.width(); });
    ASSERT_TRUE(titel != teile.end() && titel + 1 != teile.end()) << "keine Titelleiste mit Knöpfen";
    klicken((titel + 1)->center());
}

// Opens one window as the user does, the first time or again; the window.
using Öffnen = std::function<QWidget*(fAnwendung&)>;

// Opens the window as the user does; the window once it is on the screen with its frame, nullptr
// (and a failure) when it does not come.
QWidget* gezeigt(fAnwendung& f, const Öffnen& öffnen)
{
    QWidget* w = öffnen(f);
    if (!w || !bis([w] { return w->isVisible() && w->windowHandle()->isExposed() && !XAnzeige::rahmen(id(*w)).isNull(); })) {
        ADD_FAILURE() << "das Fenster erscheint nicht";
        return nullptr;
    }
    return w;
}

class Fensterstapel : public BeispielImFenster {
protected:
    void TearDown() override
    {
        mMeldungen::zurücksetzen();
        fInfo::Instanz().hide();
        sModell::Tabellenfenster().hide();
        BeispielImFenster::TearDown();
    }

    // The main window with a sample, on the screen with its frame and active.
    fAnwendung& hauptfenster(const char* datei)
    {
        fAnwendung& f = fensterZeigen(QSize(1200, 850));
        EXPECT_TRUE(öffnen(f, datei));
        // The title names the file, as at the program's start; the server finds the window by it.
        mDefinitionen::KomponentenName = QString::fromUtf8(datei).section(u'.', 0, 0);
        f.setWindowTitle(f.TitelLeisteBestücken());
        EXPECT_TRUE(bis([&f] {
            return f.windowHandle()->isExposed() && !XAnzeige::rahmen(id(f)).isNull()
                && XAnzeige::aktivesFenster() == id(f);
        })) << "das Hauptfenster erscheint nicht: " << (f.windowHandle()->isExposed() ? "gezeigt" : "nicht gezeigt")
            << (XAnzeige::rahmen(id(f)).isNull() ? ", ohne Rahmen; " : ", mit Rahmen; ") << stapelText();
        return f;
    }

    // The same, and the window `öffnen` opens over it, on the screen with its frame, in `offen`
    // (nullptr, and a failure, when it does not come).
    fAnwendung& hauptfenster(const char* datei, const Öffnen& öffnen, QWidget*& offen)
    {
        fAnwendung& f = hauptfenster(datei);
        offen = HasFailure() ? nullptr : gezeigt(f, öffnen);
        return f;
    }

    // A click on the main window's menu bar, right of its menus, where it does nothing but what
    // the window manager does with a click; the main window then has the keyboard.
    static void hauptfensterKlicken(fAnwendung& f, const QWidget& offen)
    {
        QMenuBar& leiste = *f.menuBar();
        const QPoint p = aufDemBildschirm(leiste, QPoint(leiste.width() - 12, leiste.height() / 2));
        ASSERT_FALSE(mitRahmen(offen).contains(p)) << "das offene Fenster liegt über der Stelle";
        klicken(p);
        EXPECT_TRUE(bis([&f] { return XAnzeige::aktivesFenster() == id(f); })) << stapelText();
        EXPECT_TRUE(inRuhe());
    }
};

struct Fall {
    const char* name;
    const char* datei;
    Öffnen öffnen;
    // Opened, and opened again, the window has the keyboard.
    bool kommtAktiv;
    // The start of the question the window asks when it closes; none when it asks none.
    const char* schließfrage = nullptr;
};

// The model editor's "Ä" for the data set of the table quantity "Messhöhe" (symbol "hm"): a
// right click on its symbol opens the element editor, whose "Ä" opens the data set.
QWidget* tabelleÖffnen(fAnwendung& f)
{
    auto* modell = dynamic_cast<sModell*>(f.Register().ElementNachName(QStringLiteral("Modell1")));
    if (!modell) {
        ADD_FAILURE() << "kein Modelleditor";
        return nullptr;
    }
    sSchalter& ändern = modell->SchalterTabelle(QStringLiteral("Ä"));
    if (!ändern.isVisible()) {
        const cBerechnung& b = *modell->Berechnung();
        const short n = b.GrößenNummer(QStringLiteral("Messhöhe"));
        const QString T = b.AktuellesTeilModell();
        const double zg = modell->Zeichengröße();
        const QPointF cm(zg * b.SymbolXN(n) + b.NullX(T), zg * b.SymbolYN(n) + b.NullY(T));
        const QPoint symbol = modell->zeichenflächeRechteck().topLeft()
            + (cm * 96.0 / 2.54).toPoint();
        const QPoint p = aufDemBildschirm(*modell, symbol);
        // The pointer on the symbol marks it; the right button opens its editor.
        mausAuf(p + QPoint(1, 0));
        mausAuf(p);
        bis([modell] { return modell->MarkierterName == QStringLiteral("Messhöhe"); });
        klicken(p, 3);
        if (!bis([&ändern] { return ändern.isVisible(); })) {
            ADD_FAILURE() << "der Elementeditor zeigt kein \"Ä\"";
            return nullptr;
        }
        EXPECT_EQ(modell->Eingabe(18).Wert(), QStringLiteral("Messung"));
        // The table window is placed where it leaves "Ä" free.
        fTabelle& t = sModell::Tabellenfenster();
        const QPoint ä = aufDemBildschirm(ändern, ändern.rect().center());
        t.move(ä.x() < 800 ? 1600 - t.width() - 40 : 40, 300);
    }
    klicken(aufDemBildschirm(ändern, ändern.rect().center()));
    return &sModell::Tabellenfenster();
}

// The logo of the standard area opens the about box.
QWidget* infoÖffnen(fAnwendung& f)
{
    auto* logo = dynamic_cast<sLogo*>(f.Register().ElementNachName(QStringLiteral("Logo1")));
    if (!logo) {
        ADD_FAILURE() << "kein Logo";
        return nullptr;
    }
    fInfo& info = fInfo::Instanz();
    if (!info.isVisible()) {
        const QPoint l = aufDemBildschirm(*logo, logo->rect().center());
        info.move(l.x() < 800 ? 1600 - info.width() - 40 : 40, 300);
    }
    klicken(aufDemBildschirm(*logo, logo->rect().center()));
    return &info;
}

QWidget* meldungÖffnen(fAnwendung&)
{
    mMeldungen::FehlerZeigen(QStringLiteral("Die Aufzeichnungsdatei konnte nicht gespeichert werden."));
    return &mMeldungen::Fenster();
}

void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }

class Fensterstapelfall : public Fensterstapel, public ::testing::WithParamInterface<Fall> {};

TEST_P(Fensterstapelfall, BleibtUeberDemHauptfensterUndKommtWiederNachVorn)
{
    const Fall& fall = GetParam();
    QWidget* w = nullptr;
    fAnwendung& f = hauptfenster(fall.datei, fall.öffnen, w);
    ASSERT_NE(w, nullptr);
    if (fall.kommtAktiv)
        EXPECT_TRUE(bis([w] { return vorn(*w); })) << "geöffnet: " << stapelText();
    else
        EXPECT_TRUE(bis([w, &f] { return über(*w, f); })) << "geöffnet: " << stapelText();
    EXPECT_EQ(XAnzeige::transientFür(id(*w)), id(f));
    std::printf("geöffnet: %s\n", stapelText().c_str());

    hauptfensterKlicken(f, *w);
    std::printf("nach einem Klick auf das Hauptfenster: %s\n", stapelText().c_str());
    EXPECT_TRUE(über(*w, f)) << "nach einem Klick auf das Hauptfenster: " << stapelText();

    if (fall.kommtAktiv) {
        ASSERT_EQ(fall.öffnen(f), w);
        EXPECT_TRUE(bis([w] { return vorn(*w); })) << "wieder geöffnet: " << stapelText();
        std::printf("wieder geöffnet: %s\n", stapelText().c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Bildschirm, Fensterstapelfall,
                         ::testing::Values(Fall{"Tabellenfenster", "Wurf.kmr", tabelleÖffnen, true},
                                           Fall{"Infofenster", "Bremsweg.kmr", infoÖffnen, true},
                                           Fall{"Meldungsfenster", "Bremsweg.kmr", meldungÖffnen, false}),
                         Fallnamen::NachName());

class Minimieren : public Fensterstapelfall {
protected:
    // Opens the case's window, minimises it with `minimieren`, and checks that the window closed
    // (the table window after its closing question, answered "Nein") and the main window stayed
    // on the screen: the window manager would take the main window with it, and a desktop
    // without a task bar would show nothing of the program.
    void schliesstUndHauptfensterBleibt(const std::function<void(fAnwendung&, QWidget&)>& minimieren)
    {
        const Fall& fall = GetParam();
        QStringList fragen;
        mMeldungen::zustand.Antwortgeber = [&fragen](const QString& frage) {
            fragen.append(frage);
            return short(1);
        };
        QWidget* w = nullptr;
        fAnwendung& f = hauptfenster(fall.datei, fall.öffnen, w);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(inRuhe());
        minimieren(f, *w);
        ASSERT_FALSE(HasFailure());

        EXPECT_TRUE(bis([w] { return !w->isVisible(); })) << "minimiert: " << stapelText();
        EXPECT_TRUE(inRuhe());
        std::printf("minimiert: %s\n", stapelText().c_str());
        EXPECT_TRUE(XAnzeige::sichtbar(id(f))) << "das Hauptfenster ist fort: " << stapelText();
        EXPECT_FALSE(XAnzeige::stapel().contains(id(*w)) || XAnzeige::sichtbar(id(*w))) << stapelText();
        if (fall.schließfrage) {
            ASSERT_EQ(fragen.size(), 1);
            EXPECT_TRUE(fragen[0].startsWith(QString::fromUtf8(fall.schließfrage))) << fragen[0].toStdString();
        } else {
            EXPECT_TRUE(fragen.isEmpty());
        }
    }
};

// The window's minimise button, clicked as a user clicks it.
TEST_P(Minimieren, SchliesstDasFensterUndDasHauptfensterBleibt)
{
    schliesstUndHauptfensterBleibt([](fAnwendung&, QWidget& w) { minimierknopfKlicken(w); });
}

// Another program's request to minimise the window (a task bar, a pager, a window list; here
// xdotool) while the main window has the keyboard.
TEST_P(Minimieren, AufAnfrageSchliesstDasFensterUndDasHauptfensterBleibt)
{
    schliesstUndHauptfensterBleibt([](fAnwendung& f, QWidget& w) {
        hauptfensterKlicken(f, w);
        ASSERT_EQ(XAnzeige::aktivesFenster(), id(f)) << stapelText();
        XAnzeige::xdotool({QStringLiteral("windowminimize"), QString::number(id(w))});
    });
}

INSTANTIATE_TEST_SUITE_P(
    Bildschirm, Minimieren,
    ::testing::Values(Fall{"Tabellenfenster", "Wurf.kmr", tabelleÖffnen, true, "Sollen die Änderungen"},
                      Fall{"Infofenster", "Bremsweg.kmr", infoÖffnen, true},
                      Fall{"Meldungsfenster", "Bremsweg.kmr", meldungÖffnen, false}),
    Fallnamen::NachName());

// The window whose closing asks a question, opened as the user opens it.
struct Fragefall {
    const char* name;
    const char* datei;
    Öffnen öffnen;
};

QWidget* hauptfensterSelbst(fAnwendung& f) { return &f; }

void PrintTo(const Fragefall& fall, std::ostream* aus) { *aus << fall.name; }

// Runs `fragen`, which puts a question, and while the program waits for its answer (in the
// question box's own event loop) `währenddessen` with the box, once it is on the screen with its
// frame. A question still open then is answered "Abbrechen", so that the test goes on. False
// when no question was put.
bool währendDerFrage(const std::function<void()>& fragen, const std::function<void(QMessageBox&)>& währenddessen)
{
    bool gestellt = false;
    QTimer wache;
    wache.setInterval(10);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        auto* kasten = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!kasten || gestellt)
            return;
        gestellt = true;
        wache.stop();
        const QPointer<QMessageBox> offen(kasten);
        if (bis([kasten] {
                return kasten->windowHandle() && kasten->windowHandle()->isExposed()
                    && !XAnzeige::rahmen(id(*kasten)).isNull();
            }))
            währenddessen(*kasten);
        else
            ADD_FAILURE() << "die Frage erscheint nicht";
        if (offen && offen->isVisible())
            offen->reject();
    });
    wache.start();
    fragen();
    return gestellt;
}

class Frage : public Fensterstapel, public ::testing::WithParamInterface<Fragefall> {};

// The question a window asks when it is closed, minimised with the window manager's own button
// and at another program's request: the program does not wait for an answer that nothing shows.
// The question is answered as its Escape answers it, "Abbrechen": the window asked about stays
// open, and the main window stays on the screen.
TEST_P(Frage, MinimiertIstSieMitAbbrechenBeantwortet)
{
    const Fragefall& fall = GetParam();
    QWidget* fenster = nullptr;
    fAnwendung& f = hauptfenster(fall.datei, fall.öffnen, fenster);
    ASSERT_NE(fenster, nullptr);

    for (const bool knopf : {true, false}) {
        SCOPED_TRACE(knopf ? "Minimierknopf" : "Anfrage eines anderen Programms");
        const bool gefragt = währendDerFrage([fenster] { fenster->close(); }, [&](QMessageBox& kasten) {
            ASSERT_TRUE(inRuhe());
            const unsigned long k = id(kasten);
            std::printf("gefragt: %s\n", stapelText().c_str());
            EXPECT_EQ(XAnzeige::transientFür(k), id(f)) << "die Frage gehört nicht zum Hauptfenster";
            EXPECT_TRUE(über(kasten, f)) << stapelText();
            if (knopf)
                minimierknopfKlicken(kasten);
            else
                XAnzeige::xdotool({QStringLiteral("windowminimize"), QString::number(k)});
            // Answered, and the main window on the screen. (Shown still, the question could only
            // not yet have been minimised.)
            EXPECT_TRUE(bis([&] { return !kasten.isVisible() && XAnzeige::sichtbar(id(f)); }))
                << "minimiert: " << stapelText() << (XAnzeige::sichtbar(k) ? "" : ", die Frage ist nicht zu sehen");
        });
        ASSERT_TRUE(gefragt) << "keine Frage";
        EXPECT_TRUE(fenster->isVisible()) << "nicht mit \"Abbrechen\" beantwortet";
        EXPECT_TRUE(bis([&] { return XAnzeige::sichtbar(id(*fenster)) && XAnzeige::sichtbar(id(f)); })) << stapelText();
        EXPECT_TRUE(inRuhe());
        std::printf("beantwortet: %s\n", stapelText().c_str());
        ASSERT_FALSE(HasFailure());
    }
}

INSTANTIATE_TEST_SUITE_P(Bildschirm, Frage,
                         ::testing::Values(Fragefall{"Hauptfenster", "Wurf.kmr", hauptfensterSelbst},
                                           Fragefall{"Tabellenfenster", "Wurf.kmr", tabelleÖffnen}),
                         Fallnamen::NachName());

// What is open over the main window when the main window is minimised, and how it is minimised.
struct Mitnahmefall {
    const char* name;
    const char* datei;
    // Opens the window; without it, the question the main window asks when it is closed.
    Öffnen öffnen;
    // The main window's own minimise button; else another program's request (a task bar's).
    bool knopf;
};

void PrintTo(const Mitnahmefall& fall, std::ostream* aus) { *aus << fall.name; }

class HauptfensterMinimieren : public Fensterstapel, public ::testing::WithParamInterface<Mitnahmefall> {};

// The main window minimised while a window of the program lies over it: the program goes from the
// screen with the window (the window manager minimises both), which stays open, a question
// unanswered; the main window brought back as a task bar brings it back, the window is there again.
TEST_P(HauptfensterMinimieren, NimmtDasOffeneFensterMitUndBringtEsWieder)
{
    const Mitnahmefall& fall = GetParam();
    QWidget* offen = nullptr;
    fAnwendung& f = fall.öffnen ? hauptfenster(fall.datei, fall.öffnen, offen) : hauptfenster(fall.datei);
    ASSERT_FALSE(HasFailure());

    const auto mitnehmenUndWiederbringen = [&](QWidget& w) {
        ASSERT_TRUE(inRuhe());
        const unsigned long h = id(f), k = id(w);
        std::printf("offen: %s\n", stapelText().c_str());
        if (fall.knopf)
            minimierknopfKlicken(f);
        else
            XAnzeige::xdotool({QStringLiteral("windowminimize"), QString::number(h)});
        ASSERT_FALSE(HasFailure());
        // Once the program has taken the window's minimise in (or closed the window), and then
        // what it may have queued on it.
        EXPECT_TRUE(bis([&] {
            return !XAnzeige::sichtbar(h) && (!w.isVisible() || (w.windowState() & Qt::WindowMinimized));
        })) << "nicht minimiert: " << stapelText();
        EXPECT_TRUE(inRuhe());
        std::printf("minimiert: %s\n", stapelText().c_str());
        ASSERT_TRUE(w.isVisible()) << "geschlossen, eine Frage beantwortet";
        EXPECT_FALSE(XAnzeige::sichtbar(h)) << "das Hauptfenster ist wieder da";
        EXPECT_FALSE(XAnzeige::sichtbar(k)) << "das Fenster ist noch zu sehen";

        XAnzeige::xdotool({QStringLiteral("windowactivate"), QString::number(h)});
        EXPECT_TRUE(bis([&] {
            return XAnzeige::sichtbar(h) && XAnzeige::sichtbar(k) && !(w.windowState() & Qt::WindowMinimized) && über(w, f);
        })) << "wiedergeholt: " << stapelText() << (XAnzeige::sichtbar(k) ? "" : ", das Fenster ist nicht zu sehen");
        EXPECT_TRUE(w.isVisible());
        std::printf("wiedergeholt: %s\n", stapelText().c_str());
    };
    if (offen) {
        mitnehmenUndWiederbringen(*offen);
    } else {
        // The question is answered "Abbrechen" only once it has been seen again.
        ASSERT_TRUE(währendDerFrage([&f] { f.close(); }, mitnehmenUndWiederbringen)) << "keine Frage";
        EXPECT_TRUE(f.isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Bildschirm, HauptfensterMinimieren,
                         ::testing::Values(Mitnahmefall{"SchliessfrageMitDemMinimierknopf", "Wurf.kmr", nullptr, true},
                                           Mitnahmefall{"SchliessfrageAufAnfrage", "Wurf.kmr", nullptr, false},
                                           Mitnahmefall{"InfofensterAufAnfrage", "Bremsweg.kmr", infoÖffnen, false}),
                         Fallnamen::NachName());

// Escape typed in the about box closes it, as it closes the program's dialogs.
TEST_F(Fensterstapel, EscapeSchliesstDasInfofenster)
{
    fAnwendung& f = hauptfenster("Bremsweg.kmr");
    ASSERT_FALSE(HasFailure());
    QWidget* info = infoÖffnen(f);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(bis([info] { return info->isVisible() && info->windowHandle()->isExposed(); }));
    // A click into the box gives it the keyboard, where the window manager left it elsewhere.
    klicken(aufDemBildschirm(*info, QPoint(info->width() / 2, 12)));
    ASSERT_TRUE(bis([info] { return XAnzeige::aktivesFenster() == id(*info); })) << stapelText();
    XAnzeige::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(bis([info] { return !info->isVisible(); })) << "Escape schließt das Info-Fenster nicht";
}

} // namespace
