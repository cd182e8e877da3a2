// The table window without widgets: cells, editing by key tokens, the grid's scrolling and
// hit test, the graph's fitted scale, x order, nearest point and dragging, and the data set
// of the table store it edits.
#include "diagram/cTabelle.h"
#include "diagram/mGrafikraum.h"
#include "elements/Elementdienste.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "platform/Zahlen.h"
#include "stores/mTabellenRaum.h"
#include "tests/LeereRaeume.h"

#include <QQueue>
#include <QSet>
#include <memory>

using namespace Applikation;
using Plattform::AufzeichnendeZeichenfläche;

namespace {

// Pixels per centimetre at 96 dpi, about 37.8. The diagram canvas is sized in centimetres through
// this factor, and graph positions in centimetres are turned into canvas pixels by multiplying by
// it.
constexpr double PxProCm = 96.0 / 2.54;

// Each test gets a fresh cTabelle that is wired to a hand-stepped timer, a 300 × 200 px recording
// canvas for the grid and an 8 × 6 cm recording canvas for the graph.
class Tabelle : public LeereRäume {
protected:
    void SetUp() override
    {
        LeereRäume::SetUp();
        Elementdienste::zurücksetzen();
        // Key polling reads from the tasten queue. An empty queue answers an empty string, so a
        // tick with nothing queued delivers no key.
        Elementdienste::dienste.TasteAbfragen = [this] { return tasten.isEmpty() ? QString() : tasten.dequeue(); };
        auto uhr = std::make_unique<Plattform::HandTaktgeber>();
        // The raw pointer is taken before the move, because after std::move the unique_ptr no
        // longer holds the timer.
        takt = uhr.get();
        t.setPrüftimer(std::move(uhr));
        t.setLeinwand(&leinwand);
        t.setDiagrammfläche(&diagramm);
    }
    void TearDown() override
    {
        // Resetting the graph space undoes the pixel factor that a test may set, so it cannot
        // carry over into the next test.
        mGrafikraum::zurücksetzen();
        Elementdienste::zurücksetzen();
        LeereRäume::TearDown();
    }
    // A data set as the model element opens it: heading row and the given rows.
    void datensatz(std::initializer_list<const char*> zeilen)
    {
        // Clearing table "T" first lets a test call this more than once and replace the data set
        // instead of adding to it.
        mTabellenRaum::TabelleLöschen(QStringLiteral("T"));
        for (const char* z : zeilen)
            mTabellenRaum::TabellenZeileHinzufügen(QStringLiteral("T"), QStringLiteral("Zeile"), QString::fromUtf8(z));
        // Loading puts the heading row first, so data row i becomes table row i + 1.
        DatensatzLaden(t, QStringLiteral("T"));
    }
    void tippen(std::initializer_list<const char*> folge)
    {
        for (const char* k : folge) {
            tasten.enqueue(QString::fromUtf8(k));
            takt->ticken();
        }
    }

    cTabelle t;
    Plattform::HandTaktgeber* takt = nullptr;
    QQueue<QString> tasten;
    AufzeichnendeZeichenfläche leinwand{QSizeF(300, 200)};
    AufzeichnendeZeichenfläche diagramm{QSizeF(8 * PxProCm, 6 * PxProCm)};
};

TEST_F(Tabelle, WertBegrenztUndLiestZahlen)
{
    // Before columns or rows are set, reading a cell gives an empty string.
    EXPECT_EQ(t.Wert(1, 1), QString());
    t.setAnzahlSpalten(3);
    t.setAnzahlZeilen(2);
    t.setWert(1, 1, QStringLiteral("a"));
    // Indices are clamped: (0, 0) reads cell (1, 1).
    EXPECT_EQ(t.Wert(0, 0), QStringLiteral("a"));
    t.setWert(1, 3, QStringLiteral("neu"));
    // Zeilentext joins the cells with '|', so the empty middle column shows as "||".
    EXPECT_EQ(t.Zeilentext(1), QStringLiteral("a||neu")) << "a new row has one cell per column";
    t.setWert(2, 1, QStringLiteral("x"));
    // Row 9 is clamped to the last row, 2.
    EXPECT_EQ(t.Wert(9, 1), QStringLiteral("x"));

    cTabelle u;
    u.setAnzahlSpalten(3);
    u.setAnzahlZeilen(1);
    u.setWert(1, 1, QStringLiteral("a"));
    EXPECT_EQ(u.Zeilentext(1), QStringLiteral("a||"));

    // Rows 2 to 4 are loaded. "1,50" reads back as "1,5", the empty cells of ";" read as "0", the
    // non-number "abc" reads as "0", and "-3" is kept.
    datensatz({"1,50;2", ";", "abc;-3"});
    EXPECT_EQ(t.Wert(1, 1), QStringLiteral("Eingang")) << "the heading row reads as stored";
    EXPECT_EQ(t.Wert(2, 1), QStringLiteral("1,5"));
    EXPECT_EQ(t.Wert(3, 1), QStringLiteral("0"));
    EXPECT_EQ(t.Wert(3, 2), QStringLiteral("0"));
    EXPECT_EQ(t.Wert(4, 1), QStringLiteral("0"));
    EXPECT_EQ(t.Wert(4, 2), QStringLiteral("-3"));
}

TEST_F(Tabelle, TastenImPuffer)
{
    datensatz({"1;2"});
    struct Fall {
        const char* zelle;
        std::initializer_list<const char*> tasten;
        const char* ergebnis;
    };
    // Each case gives the starting cell text, the keys typed into the buffer and the expected
    // first cell after Enter.
    const Fall fälle[] = {
        {"-5", {"{Home}", "7"}, "-5"},               // no digit before the minus
        {"-5", {"{Home}", "-"}, "-5"},               // no second minus
        {"5", {"{Home}", "-"}, "-5"},
        {"5", {"-"}, "5"},                           // a minus only at the front
        {"1,5", {","}, "1,5"},                       // no second comma
        {"15", {",", "2"}, "15,2"},
        {"15", {"{Left}", "{BackSpace}"}, "5"},
        {"15", {"{Home}", "{Delete}"}, "5"},
        {"15", {"{Delete}"}, "15"},
        {"15", {"{Home}", "{BackSpace}", "{Left}", "3"}, "315"},
        {"15", {"{Right}", "{Right}", "3"}, "153"},
        {"15", {"{Home}", "{End}", "3"}, "153"},
        {"1234567", {"8", "9"}, "12345678"},         // nothing goes into a buffer longer than 9, blanks included
        {"7", {"a", "{F1}", "|"}, "7"},
    };
    // For each case, cell (2, 1) is set and edited, then "\r\n" commits it and ends editing. Only
    // the first '|' field of row 2 is compared.
    for (const Fall& f : fälle) {
        t.setWert(2, 1, QString::fromUtf8(f.zelle));
        t.BearbeitungBeginnen(2, 1);
        for (const char* k : f.tasten)
            t.TasteVerarbeiten(QString::fromUtf8(k));
        t.TasteVerarbeiten(QStringLiteral("\r\n"));
        EXPECT_FALSE(t.bearbeitet());
        EXPECT_EQ(t.Zeilentext(2).section(QLatin1Char('|'), 0, 0), QString::fromUtf8(f.ergebnis)) << f.zelle;
    }
    // A lone minus, a lone comma or nothing becomes 0.
    for (const char* k : {"-", ","}) {
        t.setWert(2, 1, QString());
        t.BearbeitungBeginnen(2, 1);
        // BackSpace first empties the buffer of the blank cell. Übernehmen then commits without an
        // Enter key.
        t.TasteVerarbeiten(QStringLiteral("{BackSpace}"));
        t.TasteVerarbeiten(QString::fromUtf8(k));
        t.Übernehmen();
        EXPECT_EQ(t.Zeilentext(2).section(QLatin1Char('|'), 0, 0), QStringLiteral("0"));
    }
    // Escape drops the buffer.
    t.BearbeitungBeginnen(2, 2);
    t.TasteVerarbeiten(QStringLiteral("9"));
    t.TasteVerarbeiten(QStringLiteral("{Esc}"));
    // The cell keeps its loaded value "2".
    EXPECT_EQ(t.Wert(2, 2), QStringLiteral("2"));
}

TEST_F(Tabelle, GetippteTastenLandenImTabellenspeicher)
{
    datensatz({"0;0"});
    t.BearbeitungBeginnen(2, 1);
    // Starting an edit starts the key timer, and the Enter at the end of the sequence stops it.
    EXPECT_TRUE(takt->läuft());
    // Trace: (2, 1) becomes "2,5". Tab moves to (2, 2), which becomes "-1". Tab past the last cell
    // appends row 3 and moves to (3, 1), which gets "3". Tab moves to (3, 2), which gets "4", and
    // Enter commits it.
    tippen({"{BackSpace}", "2", ",", "5", "{Tab}", "{BackSpace}", "-", "1", "{Tab}", "3", "{Tab}", "4", "\r\n"});
    EXPECT_FALSE(takt->läuft());
    EXPECT_EQ(t.AnzahlZeilen(), 3) << "Tab past the last cell appends a row";
    // Keys that arrive together: the first is handled, the rest dropped.
    t.BearbeitungBeginnen(3, 2);
    // Three keys are queued before one tick, and the queue is empty afterwards.
    tasten << QStringLiteral("{BackSpace}") << QStringLiteral("7") << QStringLiteral("8");
    takt->ticken();
    EXPECT_TRUE(tasten.isEmpty());
    EXPECT_EQ(t.Puffer(), QStringLiteral("  ")) << "the 4 deleted, 7 and 8 dropped";
    t.Verwerfen();

    // Saving removes table "T" and stores the data rows under the name "Kurve" with the key
    // "Zeile", their cells joined by ';'. The heading row is not stored, so two rows result.
    ASSERT_TRUE(DatensatzSpeichern(t, QStringLiteral("T"), QStringLiteral("Kurve")));
    EXPECT_FALSE(mTabellenRaum::TabelleVorhanden(QStringLiteral("T")));
    ASSERT_EQ(mTabellenRaum::TabellenZeilen.size(), 2u);
    EXPECT_EQ(mTabellenRaum::TabellenZeilen[0].Wert, QStringLiteral("2,5;-1"));
    EXPECT_EQ(mTabellenRaum::TabellenZeilen[1].Wert, QStringLiteral("3;4"));
    EXPECT_EQ(mTabellenRaum::TabellenZeilen[1].Name, QStringLiteral("Kurve"));
    EXPECT_EQ(mTabellenRaum::TabellenZeilen[1].Schlüssel, QStringLiteral("Zeile"));
}

TEST_F(Tabelle, ZellwechselAnDenRändern)
{
    datensatz({"1;2", "3;4"});
    t.BearbeitungBeginnen(2, 1);
    // At the first data cell, stepping back stays put.
    t.VorherigeZelle();
    EXPECT_EQ(t.BearbeiteteZeile(), 2);
    EXPECT_EQ(t.BearbeiteteSpalte(), 1);
    // The heading row cannot be entered from row 2.
    t.ZelleDarüber();
    EXPECT_EQ(t.BearbeiteteZeile(), 2);
    t.ZelleDarunter();
    // The second step down at the last row stays on row 3.
    t.ZelleDarunter();
    EXPECT_EQ(t.BearbeiteteZeile(), 3);
    t.NächsteZelle();
    EXPECT_EQ(t.BearbeiteteSpalte(), 2);
    t.VorherigeZelle();
    // Stepping back from (3, 1) wraps to the last column of the row above.
    t.VorherigeZelle();
    EXPECT_EQ(t.BearbeiteteZeile(), 2);
    EXPECT_EQ(t.BearbeiteteSpalte(), 2);
}

TEST_F(Tabelle, ZeilenEinfügenUndLöschen)
{
    datensatz({"1;2"});
    // Nothing is being edited yet.
    t.ZeileEinfügen();
    t.BearbeitungBeginnen(2, 2);
    t.ZeileEinfügen();
    t.ZeileLöschen();
    EXPECT_EQ(t.AnzahlZeilen(), 2) << "a single data row: nothing to insert or delete";
    t.Verwerfen();

    datensatz({"1;2", "3;4"});
    t.ZeileLöschen();
    EXPECT_EQ(t.AnzahlZeilen(), 3) << "no cell edited";
    t.BearbeitungBeginnen(3, 2);
    // Inserting at row 3 puts a "0|0" row there and moves the old row 3 down to row 4. The edited
    // cell stays at (3, 2).
    t.ZeileEinfügen();
    EXPECT_EQ(t.AnzahlZeilen(), 4);
    EXPECT_EQ(t.Zeilentext(3), QStringLiteral("0|0"));
    EXPECT_EQ(t.Zeilentext(4), QStringLiteral("3|4"));
    EXPECT_EQ(t.BearbeiteteZeile(), 3);
    EXPECT_EQ(t.BearbeiteteSpalte(), 2);
    t.BearbeitungBeginnen(4, 1);
    // Deleting the last row, 4, leaves the edit on row 3.
    t.ZeileLöschen();
    EXPECT_EQ(t.AnzahlZeilen(), 3);
    EXPECT_EQ(t.BearbeiteteZeile(), 3) << "the same row number, at most the last row";
}

TEST_F(Tabelle, KlickAufDieKopfzeileBearbeitetUndMarkiertNicht)
{
    datensatz({"1;2", "3;4"});
    const double rh = t.Zeilenhöhe();
    ASSERT_GT(rh, 0.0);
    // y = rh / 2 falls in the heading row and y = rh × 1.5 falls in row 2.
    t.LeinwandGedrückt(10, rh / 2);
    EXPECT_FALSE(t.bearbeitet());
    t.LeinwandGedrückt(10, rh * 1.5);
    EXPECT_EQ(t.BearbeiteteZeile(), 2);
    EXPECT_EQ(t.BearbeiteteSpalte(), 1);
    t.Verwerfen();

    t.Editierbar = false;
    t.setZeileMarkierbar(true);
    int gemeldet = -1;
    // The Markierung handler receives the row by reference.
    t.Markierung.verbinden([&](int& z, int&) { gemeldet = z; });
    t.LeinwandGedrückt(10, rh * 2.5);
    EXPECT_EQ(t.MarkierteZeile(), 3);
    EXPECT_EQ(gemeldet, 3);
    // A click on the heading row clears the marking to 0 and reports 0.
    t.LeinwandGedrückt(10, rh / 2);
    EXPECT_EQ(t.MarkierteZeile(), 0);
    EXPECT_EQ(gemeldet, 0);
    // Exactly on a column line no column is hit.
    EXPECT_EQ(t.TrefferSpalte(0), 0);
}

TEST_F(Tabelle, LetzteVonVierzigZeilenRolltInDieSicht)
{
    // Together with the heading row, 39 stored rows make 40.
    std::vector<const char*> zeilen(39, "1;1");
    for (const char* z : zeilen)
        mTabellenRaum::TabellenZeileHinzufügen(QStringLiteral("T"), QStringLiteral("Zeile"), QString::fromUtf8(z));
    DatensatzLaden(t, QStringLiteral("T"));
    ASSERT_EQ(t.AnzahlZeilen(), 40);
    EXPECT_TRUE(t.RollbalkenSichtbar());
    t.BearbeitungBeginnen(40, 1);
    const double rh = t.Zeilenhöhe();
    // Editing row 40 scrolls the grid up until its last row ends at the canvas bottom: the 200 px
    // height minus the rounded height of 40 rows.
    EXPECT_DOUBLE_EQ(t.Versatz(), 200 - Plattform::rundeGerade(rh * 40));
    // Dragging the bar to its top shows the first row again.
    t.Verwerfen();
    // x = 295 lies near the right edge of the 300 px canvas, where the scroll bar is hit.
    t.LeinwandGedrückt(295, 5);
    EXPECT_EQ(t.Versatz(), 0.0);
}

TEST_F(Tabelle, GrafikEinpassenUndReihenfolge)
{
    // With a single point the scales, divisions and origin stay at their defaults.
    datensatz({"1;5"});
    EXPECT_EQ(t.MaßstabX, 1.0);
    EXPECT_EQ(t.SkalenteilY, 1.0);
    EXPECT_EQ(t.UrsprungX, 0.0);
    datensatz({"2;1", "2;7"}); // all x equal
    EXPECT_EQ(t.MaßstabY, 1.0);
    EXPECT_EQ(t.UrsprungY, 0.0);

    // Without a pixel factor of a diagram element the frame's texts still stand apart.
    mGrafikraum::PixelFaktorSetzen(0);
    // The points (3; 1), (-1; 4), (1; 2) and (-1; 0) fill rows 2 to 5. Sorted by x this gives row
    // 3 (x = -1), row 5 (x = -1), row 4 (x = 1) and row 2 (x = 3). Rows with equal x keep their
    // row order.
    datensatz({"3;1", "-1;4", "1;2", "-1;0"});
    EXPECT_EQ(mGrafikraum::PixelFaktor(), 0.0);
    QSet<double> links;
    for (const auto& text : diagramm.aufrufe(QStringLiteral("text")))
        links.insert(text.punkte[0].x());
    EXPECT_GT(links.size(), 3);
    EXPECT_EQ(t.XReihenfolge(), (std::vector<int>{3, 5, 4, 2}));
    // W = 8, H = 6: (8 - 0.4 - 0.5 - 0.6) / 4 and (6 - 0.3 - 0.5 - 0.6) / 4.
    EXPECT_DOUBLE_EQ(t.MaßstabX, 6.5 / 4);
    EXPECT_DOUBLE_EQ(t.MaßstabY, 4.6 / 4);
    EXPECT_EQ(t.SkalenteilX, 0.5);
    EXPECT_EQ(t.SkalenteilY, 1.0);
    EXPECT_EQ(t.UrsprungX, -1.0);
    EXPECT_EQ(t.UrsprungY, 0.0);
    // The joining lines run in x order: the first from (-1; 4) to (-1; 0).
    QList<AufzeichnendeZeichenfläche::Aufruf> rot;
    for (const auto& l : diagramm.aufrufe(QStringLiteral("linie")))
        if (l.stift == QColor(255, 0, 0))
            rot << l;
    ASSERT_EQ(rot.size(), 3);
    EXPECT_NEAR(rot[0].punkte[0].y(), t.FlächenY(4) * PxProCm, 1e-6);
    EXPECT_NEAR(rot[0].punkte[1].y(), t.FlächenY(0) * PxProCm, 1e-6);
}

TEST_F(Tabelle, PunktHinzufügenUndZiehen)
{
    datensatz({"0;0", "4;4"});
    // Far from both points: a new row at the click, marked, dragged until release.
    const double sx = t.FlächenX(1), sy = t.FlächenY(3);
    // A result of 0 means no point is near.
    EXPECT_EQ(t.NächsterPunkt(sx, sy), 0);
    t.DiagrammGedrückt(sx, sy);
    ASSERT_EQ(t.AnzahlZeilen(), 4);
    EXPECT_EQ(t.GezogeneZeile(), 4);
    EXPECT_EQ(t.MarkierteZeile(), 4);
    // The new row 4 holds the click position in data units, written with a decimal comma.
    EXPECT_NEAR(t.Wert(4, 1).replace(',', '.').toDouble(), 1.0, 1e-5);
    EXPECT_NEAR(t.Wert(4, 2).replace(',', '.').toDouble(), 3.0, 1e-5);
    t.DiagrammLosgelassen(sx, sy);
    EXPECT_EQ(t.MarkierteZeile(), 0);
    EXPECT_EQ(t.GezogeneZeile(), 0);

    // A point within 0.15 cm is taken and dragged; its cells follow the mouse.
    const double px = t.FlächenX(4) + 0.1, py = t.FlächenY(4);
    // The nearest-point result is the table row, so the point (4; 4) is row 3.
    EXPECT_EQ(t.NächsterPunkt(px, py), 3);
    EXPECT_EQ(t.NächsterPunkt(t.FlächenX(4) + 0.16, py), 0);
    t.DiagrammGedrückt(px, py);
    EXPECT_EQ(t.GezogeneZeile(), 3);
    // Moving to the data point (2; 1) rewrites row 3 as "2|1".
    t.DiagrammBewegt(t.FlächenX(2), t.FlächenY(1));
    EXPECT_EQ(t.Zeilentext(3), QStringLiteral("2|1"));
    t.DiagrammLosgelassen(t.FlächenX(2), t.FlächenY(1));

    // Hovering rings the point in blue.
    diagramm.leeren();
    // After the drag, row 2 (0; 0) is the only point at the origin.
    t.DiagrammBewegt(t.FlächenX(0), t.FlächenY(0));
    EXPECT_EQ(t.SchwebendeZeile(), 2);
    ASSERT_EQ(diagramm.aufrufe(QStringLiteral("ellipse")).size(), 1);
    EXPECT_EQ(diagramm.aufrufe(QStringLiteral("ellipse"))[0].stift, QColor(0, 0, 255));
}

TEST_F(Tabelle, VolleTabelleBehältDenAltenDatensatz)
{
    datensatz({"1;2"});
    // Rows of another table, "U", fill the store up to MaxTabellenZeilen. The cast matches the
    // size_t of the store's size.
    while (mTabellenRaum::TabellenZeilen.size() < static_cast<size_t>(mTabellenRaum::MaxTabellenZeilen))
        mTabellenRaum::TabellenZeilen.push_back({QStringLiteral("U"), QStringLiteral("Zeile"), QStringLiteral("0;0")});
    t.setAnzahlZeilen(4);
    // Saving three data rows into the full store fails, and table "T" remains in the store.
    EXPECT_FALSE(DatensatzSpeichern(t, QStringLiteral("T"), QStringLiteral("T")));
    EXPECT_TRUE(mTabellenRaum::TabelleVorhanden(QStringLiteral("T")));
}

} // namespace
