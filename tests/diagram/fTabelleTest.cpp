// The table window: opened for a data set of the table store, edited by typed key tokens and
// by dragging a point of its graph, kept or discarded by the closing question.
#include "diagram/fTabelle.h"

#include "diagram/mGrafikraum.h"
#include "elements/Elementdienste.h"
#include "elements/mMeldungen.h"
#include "elements/sEingabe.h"
#include "elements/sLeiste.h"
#include "stores/mTabellenRaum.h"
#include "tests/LeereRaeume.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QQueue>
#include <cmath>

using namespace Applikation;

namespace {

// Pixels per centimetre at 96 dots per inch (96 / 2.54, about 37.8). It turns the surface
// centimetres that FlächenX and FlächenY return into widget pixels.
constexpr double PxProCm = 96.0 / 2.54;

// Each test gets a fresh window and editing object. The question hook and the key poll are routed
// into fixture fields, so a test scripts its answers in antwort and its keys in tasten before it
// acts.
class TabellenFenster : public LeereRäume {
protected:
    void SetUp() override
    {
        LeereRäume::SetUp();
        Elementdienste::zurücksetzen();
        mMeldungen::zurücksetzen();
        // Every question the window asks is recorded in fragen and answered with whatever antwort
        // holds at that moment, so a test can change the answer between steps.
        mMeldungen::zustand.Antwortgeber = [this](const QString& frage) {
            fragen << frage;
            return antwort;
        };
        // The poll hands out one queued token per call and an empty string once the queue is
        // empty.
        Elementdienste::dienste.TasteAbfragen = [this] { return tasten.isEmpty() ? QString() : tasten.dequeue(); };
        f = std::make_unique<fTabelle>();
        // A hand-driven clock replaces the window's check timer, so keys are read only when a test
        // calls ticken. The raw pointer stays usable while the window holds the clock, which lasts
        // until f is reset.
        auto uhr = std::make_unique<Plattform::HandTaktgeber>();
        takt = uhr.get();
        f->setPrüftimer(std::move(uhr));
        // The editing object is built on the window and refers to it, so it must go before the
        // window; TearDown keeps that order.
        b = std::make_unique<DatensatzBearbeitung>(*f);
        b->Übernommen.verbinden([this](QString n) { übernommen << n; });
    }
    void TearDown() override
    {
        b.reset();
        f.reset();
        mMeldungen::zurücksetzen();
        mGrafikraum::zurücksetzen();
        Elementdienste::zurücksetzen();
        LeereRäume::TearDown();
    }
    // A new data set, as the model element creates it, opened in the window.
    void neuerDatensatz()
    {
        // The free name is derived from the stem "Tabelle". In the empty store the first is
        // Tabelle1, and with Tabelle1 kept the next one is Tabelle2, as the closing test checks.
        const QString name = mTabellenRaum::FreierTabellenName(QStringLiteral("Tabelle"));
        mTabellenRaum::TabellenZeileHinzufügen(name, QStringLiteral("Zeile"), QStringLiteral("0;0"));
        // true marks the set as created for the window, and the closing test shows that such a set
        // is removed again when the user answers no.
        b->Öffnen(name, true);
    }
    void maus(QWidget& w, QEvent::Type art, QPointF stelle, Qt::MouseButtons knöpfe)
    {
        // Press and release name the left button as their cause, while a move names none. knöpfe
        // gives the buttons held during the event.
        QMouseEvent e(art, stelle, w.mapToGlobal(stelle), art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      knöpfe, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &e);
    }
    void tippen(std::initializer_list<const char*> folge)
    {
        // Each token is queued and then one tick is driven, so the window reads exactly that token
        // before the next one is queued.
        for (const char* k : folge) {
            tasten.enqueue(QString::fromUtf8(k));
            takt->ticken();
        }
    }
    void schließen()
    {
        QCloseEvent e;
        QCoreApplication::sendEvent(f.get(), &e);
    }
    // The store's rows are flattened to "name:value", so one list comparison checks both the set
    // they belong to and their values.
    QStringList werte() const
    {
        QStringList l;
        for (const auto& z : mTabellenRaum::TabellenZeilen)
            l << z.Name + QLatin1Char(':') + z.Wert;
        return l;
    }

    std::unique_ptr<fTabelle> f;
    std::unique_ptr<DatensatzBearbeitung> b;
    Plattform::HandTaktgeber* takt = nullptr;
    QQueue<QString> tasten;
    QStringList fragen, übernommen;
    // 2 is the answer that keeps the changes (the Yes case below), so tests that never set it
    // accept.
    short antwort = 2;
};

TEST_F(TabellenFenster, GetippterDatensatzKommtInDenTabellenspeicher)
{
    neuerDatensatz();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kinemora - Datensatz"));
    EXPECT_EQ(f->Eingabe().Titel(), QStringLiteral("Name des Datensatzes"));
    EXPECT_EQ(f->Eingabe().Wert(), QStringLiteral("Tabelle1"));
    EXPECT_TRUE(f->Diagramm().isVisible());
    ASSERT_EQ(f->AnzahlZeilen(), 2);

    // A click into the first data row's first cell edits it; the keys come through the poll.
    const double rh = f->Zeilenhöhe();
    // 1.5 row heights hits the middle of the second drawn row, the only data row under the header,
    // since AnzahlZeilen is 2.
    maus(f->Leinwand(), QEvent::MouseButtonPress, QPointF(5, rh * 1.5), Qt::LeftButton);
    ASSERT_TRUE(f->bearbeitet());
    // BackSpace clears the 0 and 1 is typed, then Tab moves to the next cell where 0 becomes 2.
    // The next Tab opens a new row: 30, then Tab, BackSpace and -4, and Enter ends the edit. The
    // result is three rows holding 1;2 and 30;-4.
    tippen({"{BackSpace}", "1", "{Tab}", "{BackSpace}", "2", "{Tab}", "3", "0", "{Tab}", "{BackSpace}", "-", "4", "\r\n"});
    EXPECT_EQ(f->AnzahlZeilen(), 3);
    f->Eingabe().setWert(QStringLiteral("Messung"));
    QString begriff = QStringLiteral("Übernehmen");
    // Klick takes its label through a named string, so the literal is held in begriff first.
    f->SchalterLeiste().Klick(begriff);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(übernommen, QStringList{"Messung"});
    // Keeping writes every row under the name from the input. The starting 0;0 no longer appears
    // because it was typed over.
    EXPECT_EQ(werte(), (QStringList{"Messung:1;2", "Messung:30;-4"}));
}

TEST_F(TabellenFenster, GezogenerPunktSchreibtSeineZelle)
{
    mTabellenRaum::TabellenZeileHinzufügen(QStringLiteral("K"), QStringLiteral("Zeile"), QStringLiteral("0;0"));
    mTabellenRaum::TabellenZeileHinzufügen(QStringLiteral("K"), QStringLiteral("Zeile"), QStringLiteral("4;2"));
    // false opens an existing set, which answering no must not delete.
    b->Öffnen(QStringLiteral("K"), false);
    // The graph shows the points in red.
    const QPoint p0(static_cast<int>(std::lround(f->FlächenX(4) * PxProCm)),
                    static_cast<int>(std::lround(f->FlächenY(2) * PxProCm)));
    EXPECT_EQ(f->diagrammBild().pixelColor(p0), QColor(255, 0, 0));

    QWidget& d = f->Diagramm();
    // The press lands 2 px right of the point, so a nearby press still picks it. Row 3 is the
    // second data row, the one holding 4;2.
    maus(d, QEvent::MouseButtonPress, QPointF(p0) + QPointF(2, 0), Qt::LeftButton);
    EXPECT_EQ(f->GezogeneZeile(), 3);
    // The scale is fitted anew at every redraw: the target is taken at the scale now shown.
    const QPointF nach(f->FlächenX(2) * PxProCm, f->FlächenY(1) * PxProCm);
    maus(d, QEvent::MouseMove, nach, Qt::LeftButton);
    maus(d, QEvent::MouseButtonRelease, nach, Qt::NoButton);
    // The release ends the drag and clears both the dragged and the marked row.
    EXPECT_EQ(f->GezogeneZeile(), 0);
    EXPECT_EQ(f->MarkierteZeile(), 0);
    // Cells may hold a decimal comma, so it is turned into a point before parsing.
    EXPECT_NEAR(f->Wert(3, 1).replace(',', '.').toDouble(), 2.0, 1e-4);
    EXPECT_NEAR(f->Wert(3, 2).replace(',', '.').toDouble(), 1.0, 1e-4);
    EXPECT_EQ(werte(), (QStringList{"K:0;0", "K:4;2"})) << "the store changes only when the edit is kept";
}

TEST_F(TabellenFenster, SchließfrageBehältOderVerwirft)
{
    const QString frage = QStringLiteral("Sollen die Änderungen des aktuellen Datensatzes\nvor dem Schließen der Tabelle übernommen werden?");
    // Cancel: the window stays, with the cell still as typed.
    neuerDatensatz();
    // Row 2, column 2 is the second value of the only data row; the typed digit goes into that
    // cell.
    f->BearbeitungBeginnen(2, 2);
    tippen({"7"});
    antwort = 0;
    schließen();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(fragen, QStringList{frage});
    // Cancelling leaves the store untouched.
    EXPECT_EQ(werte(), QStringList{"Tabelle1:0;0"});

    // Yes: the table including the cell edited at closing goes into the store.
    f->BearbeitungBeginnen(2, 2);
    // The cell still holds the 7 typed before, so the 8 is appended and the store receives 78.
    tippen({"8"});
    antwort = 2;
    schließen();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(werte(), QStringList{"Tabelle1:0;78"});

    // No, for a data set created for the window: it goes again.
    neuerDatensatz();
    // Tabelle1 is already taken, so the new set is named Tabelle2.
    ASSERT_EQ(b->Name(), QStringLiteral("Tabelle2"));
    antwort = 1;
    schließen();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(werte(), QStringList{"Tabelle1:0;78"});

    // The bar's "Verwerfen" asks first; no keeps the window open.
    b->Öffnen(QStringLiteral("Tabelle1"), false);
    fragen.clear();
    QString begriff = QStringLiteral("Verwerfen");
    // antwort is still 1 from the step before, so this question is answered no and the window
    // stays open.
    f->SchalterLeiste().Klick(begriff);
    EXPECT_EQ(fragen, QStringList{"Sind Sie sicher, dass Sie die Änderungen des\naktuellen Datensatzes verwerfen wollen?"});
    EXPECT_TRUE(f->isVisible());
    antwort = 2;
    f->SchalterLeiste().Klick(begriff);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(werte(), QStringList{"Tabelle1:0;78"});
}

} // namespace

// This test stands outside the anonymous namespace, yet the fixture is still visible in this file.
TEST_F(TabellenFenster, NachDemSchließenHatDasHauptfensterWiederDieTastatur)
{
    QWidget haupt;
    haupt.show();
    haupt.activateWindow();
    QCoreApplication::processEvents();
    // Where the platform never makes the window active, focus cannot be checked at all.
    if (QApplication::activeWindow() != &haupt)
        GTEST_SKIP() << "this platform activates no windows";
    neuerDatensatz();
    f->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), f.get());
    f->Schalter(QStringLiteral("Übernehmen"));
    EXPECT_FALSE(f->isVisible());
    // Activation changes arrive through the event loop, so events are processed before the active
    // window is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &haupt);
}
