/*
 * Checks two switch groups and their library variants: a horizontal bar that wraps switches into
 * rows by their minimal widths, and a vertical panel that stacks them with gaps. Both are driven
 * through the shared SchalterGruppe interface. A semicolon list sets the captions, at most 20
 * switches show, and switches are made on demand. Further tests cover click reporting and repeat
 * timers with a hand-driven clock, marking by exact caption, the standard panel filling itself
 * from the variant hooks, font forwarding, and painting in both outputs.
 */
#include "BibliotheksFarben.h"
#include "ElementTestHilfen.h"

#include "elements/sLeiste.h"
#include "elements/sPanel.h"
#include "library/modeleditor/sLeiste.h"
#include "library/modeleditor/sPanel.h"
#include "platform/Twips.h"
#include "stores/mDefinitionen.h"
#include "tests/Fallnamen.h"

#include <cmath>
#include <QFontInfo>
#include "platform/Schriften.h"

#include <gtest/gtest.h>

using namespace ElementTest;
using Applikation::Elementdienste::dienste;

namespace {

class LeistePanelTest : public ::testing::Test {
protected:
    void SetUp() override { testFarbenSetzen(); }
    void TearDown() override
    {
        Applikation::Elementdienste::zurücksetzen();
        Applikation::mDefinitionen::zurücksetzen();
    }
};

// Asking for switches 1 to 20 makes any that do not exist yet, and these start hidden, so the
// count reflects only the list that was set.
int sichtbare(Applikation::SchalterGruppe& g)
{
    int n = 0;
    for (int k = 1; k <= 20; ++k)
        n += !g.Schalter(k).isHidden();
    return n;
}

// name becomes the test's name through NachName; anzahl is the expected switch count and letzte
// the caption of switch anzahl.
struct ListenFall {
    const char* name;
    QString liste;
    int anzahl;
    QString letzte;
};

using Fallnamen::PrintTo;

class ListenTest : public LeistePanelTest, public ::testing::WithParamInterface<ListenFall> {};

TEST_P(ListenTest, ZeigtDieErstenNSchalter)
{
    Applikation::sLeiste leiste;
    Applikation::sPanel panel;
    zeigen(leiste);
    zeigen(panel);
    leiste.resize(600, 20);
    panel.resize(100, 600);
    for (Applikation::SchalterGruppe* g : {static_cast<Applikation::SchalterGruppe*>(&leiste),
                                           static_cast<Applikation::SchalterGruppe*>(&panel)}) {
        // The bar and the panel must behave the same through the shared group interface.
        g->setSchalterListe(GetParam().liste);
        EXPECT_EQ(g->AnzahlSchalter(), GetParam().anzahl);
        EXPECT_EQ(sichtbare(*g), GetParam().anzahl);
        EXPECT_EQ(g->Schalter(GetParam().anzahl).Beschriftung(), GetParam().letzte);
    }
}

QString fünfundzwanzig()
{
    QStringList l;
    for (int i = 1; i <= 25; ++i)
        l << QString::number(i);
    return l.join(';');
}

// An empty list still leaves one switch with an empty caption; empty fields count as switches,
// blanks are kept, and 25 entries are cut to 20.
INSTANTIATE_TEST_SUITE_P(LeistePanel, ListenTest,
    ::testing::Values(ListenFall{"Leer", "", 1, ""}, ListenFall{"DreiFarben", "Rot;Grün;Gelb", 3, "Gelb"},
                      ListenFall{"LeeresEnde", "A;B;", 3, ""}, ListenFall{"LeeresMittelfeld", "A;;B", 3, "B"},
                      ListenFall{"Leerzeichen", " x ", 1, " x "},
                      ListenFall{"HoechstensZwanzig", fünfundzwanzig(), 20, "20"}),
    Fallnamen::NachName());

double summeMinimalbreiten(Applikation::sLeiste& l)
{
    double s = 0;
    for (int k = 1; k <= l.AnzahlSchalter(); ++k)
        s += l.Schalter(k).minimaleBreite();
    return s;
}

TEST_F(LeistePanelTest, LeisteBrichtZeilenNachMinimalbreiten)
{
    Applikation::sLeiste l;
    zeigen(l);
    l.setSchalterListe("Öffnen;Speichern;Drucken");
    const double summe = summeMinimalbreiten(l);
    // Minimal widths are in twips; dividing by 15 and rounding up gives the narrowest pixel width
    // that holds all three switches in one row.
    const int passend = static_cast<int>(std::ceil(summe / 15.0));
    l.resize(passend, 10);
    EXPECT_EQ(l.AnzahlZeilen(), 1);
    const int zeile = l.Schalter(1).height();
    EXPECT_EQ(l.height(), zeile);
    // The row fills the bar's width.
    EXPECT_NEAR(l.Schalter(3).geometry().right() + 1, passend, 2);
    EXPECT_EQ(l.Schalter(2).x(), l.Schalter(1).geometry().right() + 1);

    // One pixel narrower, the third switch no longer fits and wraps to row 2, where it starts at x
    // 0 below the first row.
    l.resize(passend - 1, 10);
    EXPECT_EQ(l.AnzahlZeilen(), 2);
    EXPECT_EQ(l.ZeileVon(3), 2);
    EXPECT_EQ(l.Schalter(3).x(), 0);
    EXPECT_EQ(l.Schalter(3).y(), zeile);
    EXPECT_EQ(l.Schalter(3).width(), passend - 1); // alone in its row: the full width
    // Heights are kept in twips; two rows may round to one pixel more than twice one row.
    EXPECT_NEAR(l.height(), 2 * zeile, 1);
}

TEST_F(LeistePanelTest, LeisteBreiterErsterSchalterUndDreiZeilen)
{
    Applikation::sLeiste l;
    zeigen(l);
    // At 20 pixels even the first caption does not fit; that switch keeps row 1, clipped to the
    // bar's width, while B and C each take a row of their own.
    l.resize(20, 200);
    l.setSchalterListe("Ein sehr langer Schalter;B;C");
    EXPECT_EQ(l.ZeileVon(1), 1);
    EXPECT_EQ(l.Schalter(1).width(), 20);
    EXPECT_EQ(l.ZeileVon(2), 2);
    EXPECT_EQ(l.AnzahlZeilen(), 3);
    // The height converts the three rows' twips in one step, so rounding happens only at the end.
    EXPECT_EQ(l.height(), Plattform::pixelAusTwips(l.Schalter(1).minimaleHöhe() * 3));
}

TEST_F(LeistePanelTest, LeisteMeldetBeschriftungOhneWiederholung)
{
    Applikation::sLeiste l;
    zeigen(l);
    l.resize(600, 20);
    QString gesehen;
    // The handler overwrites the caption it is given, but the switch keeps its own caption.
    l.Klick.verbinden([&](QString& b) { gesehen = b; b = "anders"; });
    auto uhr = std::make_unique<Plattform::HandTaktgeber>();
    auto* hand = uhr.get();
    l.Schalter(2).setTaktgeber(std::move(uhr));
    drücken(&l.Schalter(2));
    // The injected hand clock shows that a bar switch starts no repeat timer on press.
    EXPECT_FALSE(hand->läuft());
    loslassen(&l.Schalter(2));
    EXPECT_EQ(gesehen, "Grün");
    EXPECT_EQ(l.Schalter(2).Beschriftung(), "Grün");
}

TEST_F(LeistePanelTest, PanelStapeltMitLücken)
{
    Applikation::sPanel p;
    zeigen(p);
    // In pixels at 15 twips each: the button is 860 / 15 ≈ 57, switch 2 sits at 920 / 15 ≈ 61, and
    // switch 3 at 1840 / 15 ≈ 123.
    p.resize(100, 180); // 2700 twips: step (2700 + 60) / 3 = 920, button 860
    EXPECT_EQ(p.AnzahlSchalter(), 3);
    EXPECT_EQ(p.Schalter(1).geometry(), QRect(0, 0, 100, 57));
    EXPECT_EQ(p.Schalter(2).y(), 61);
    EXPECT_EQ(p.Schalter(3).y(), 123);
    EXPECT_EQ(p.Schalter(3).height(), 57);
    EXPECT_TRUE(p.Schalter(1).Wiederholung());
}

TEST_F(LeistePanelTest, PanelMarkiertNurGenauGleicheBeschriftung)
{
    Applikation::sPanel p;
    zeigen(p);
    p.resize(100, 180);
    // Marking compares captions exactly, so lower-case grün marks nothing.
    p.Markieren("grün");
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(p.Schalter(k).Fett());
    p.SchalterListeMitMarkierung("A;Grün;C", "Grün");
    EXPECT_TRUE(p.Schalter(2).Fett());
    EXPECT_EQ(p.Schalter(2).FarbeHintergrund(), "cc-markiert");
    EXPECT_EQ(p.Schalter(1).FarbeHintergrund(), "cc-schalter");
    // A colour scheme refresh resets the marked background to the switch colour; Markieren, called
    // by name, then marks C.
    p.FarbschemaAktualisieren();
    EXPECT_EQ(p.Schalter(2).FarbeHintergrund(), "cc-schalter");
    EXPECT_TRUE(p.aufrufen("Markieren", {"C"}).has_value());
    EXPECT_EQ(p.Schalter(3).FarbeHintergrund(), "cc-markiert");
}

TEST_F(LeistePanelTest, StandardPanelListetVariantenUndBearbeiten)
{
    QString variante = "Zwei";
    int anordnen = 0;
    int varianten = 0;
    dienste.AnzahlElementVarianten = [&] { return varianten; };
    dienste.ListeVarianten = [] { return QString("Eins;Zwei"); };
    dienste.AktuelleVariante = [&] { return variante; };
    dienste.setAktuelleVariante = [&](const QString& v) { variante = v; };
    dienste.ElementeAnordnen = [&] { ++anordnen; };

    Applikation::sPanel p;
    zeigen(p);
    p.resize(100, 180);
    p.StandardBereich = 1;
    // With no variants the standard panel lists only Bearbeiten and marks nothing; with two, the
    // variants come first and the current one, Zwei, is bold.
    p.LeistenBestücken();
    EXPECT_EQ(p.SchalterListe(), "Bearbeiten");
    EXPECT_EQ(p.Markierung(), "");

    varianten = 2;
    p.LeistenBestücken();
    EXPECT_EQ(p.SchalterListe(), "Eins;Zwei;Bearbeiten");
    EXPECT_TRUE(p.Schalter(2).Fett());

    QString geklickt;
    p.Klick.verbinden([&](QString& b) { geklickt = b; });
    // Clicking a variant makes it current, arranges the elements once and still reports the click.
    klicken(&p.Schalter(1));
    EXPECT_EQ(variante, "Eins");
    EXPECT_EQ(anordnen, 1);
    EXPECT_EQ(geklickt, "Eins");

    const short vorher = Applikation::mDefinitionen::Bearbeitungsstatus;
    auto uhr = std::make_unique<Plattform::HandTaktgeber>();
    auto* hand = uhr.get();
    p.Schalter(3).setTaktgeber(std::move(uhr));
    drücken(&p.Schalter(3));
    // The press clicks once and the tick adds one repeat, so Bearbeitungsstatus toggles twice back
    // to its start and the elements are arranged twice more, 3 in all.
    hand->ticken(7); // one repeated click
    loslassen(&p.Schalter(3));
    EXPECT_EQ(Applikation::mDefinitionen::Bearbeitungsstatus, vorher); // switched twice
    EXPECT_EQ(anordnen, 3);
    EXPECT_EQ(variante, "Eins");
}

TEST_F(LeistePanelTest, AnderePanelsKlickenNurUndLeerenIhreListe)
{
    int anordnen = 0;
    dienste.ElementeAnordnen = [&] { ++anordnen; };
    // Panels with role 0 or 2 still report clicks, but filling them empties the list down to one
    // visible switch and never arranges the elements.
    for (short rolle : {0, 2}) {
        Applikation::sPanel p;
        zeigen(p);
        p.resize(100, 180);
        p.StandardBereich = rolle;
        int klicks = 0;
        p.Klick.verbinden([&](QString&) { ++klicks; });
        klicken(&p.Schalter(1));
        EXPECT_EQ(klicks, 1);
        p.LeistenBestücken();
        EXPECT_EQ(p.SchalterListe(), "");
        EXPECT_EQ(sichtbare(p), 1);
    }
    EXPECT_EQ(anordnen, 0);
}

TEST_F(LeistePanelTest, BibliothekGibtIhreSchriftWeiter)
{
    Quindel::sPanel p;
    zeigen(p);
    p.resize(100, 180);
    p.setSchriftart("Courier");
    p.setSchriftgröße(9);
    p.Markieren("Grün");
    EXPECT_EQ(p.Schalter(1).schrift().pointSize(), 9);
    // The marked switch comes out at 10 points and bold, not at the 9 points set for the others.
    EXPECT_EQ(p.Schalter(2).schrift().pointSize(), 10);
    EXPECT_TRUE(p.Schalter(2).schrift().bold());
    // The name resolves through the program's font helper to its installed face, whatever other
    // faces the machine has for that name.
    EXPECT_EQ(QFontInfo(p.Schalter(1).schrift()).family(),
              QFontInfo(Plattform::schrift(QStringLiteral("Courier"), 9)).family());

    Quindel::sLeiste l;
    zeigen(l);
    l.resize(600, 20);
    l.setSchriftgröße(11);
    EXPECT_EQ(l.Schalter(1).schrift().pointSize(), 11);
    EXPECT_EQ(l.height(), l.Schalter(1).height());
    QString gesehen;
    l.Klick.verbinden([&](QString& b) { gesehen = b; });
    drücken(&l.Schalter(3)); // the library's switches click on press
    EXPECT_EQ(gesehen, "Gelb");
    loslassen(&l.Schalter(3));
}

TEST_F(LeistePanelTest, ZeichnenInBeidenAusgaben)
{
    Applikation::sPanel pw;
    zeigen(pw);
    Quindel::sPanel pb;
    zeigen(pb);
    // Both outputs are checked at the same pixels, each against its own colour palette.
    for (Applikation::sPanel* p : {static_cast<Applikation::sPanel*>(&pw), static_cast<Applikation::sPanel*>(&pb)}) {
        const bool bibliothek = p == &pb;
        const QColor Rahmen1 = bibliothek ? bibliotheksFarbe("cc-rahmen1") : ElementTest::Rahmen1;
        const QColor Hintergrund = bibliothek ? bibliotheksFarbe("cc-hintergrund") : ElementTest::Hintergrund;
        const QColor Schalter = bibliothek ? bibliotheksFarbe("cc-schalter") : ElementTest::Schalter;
        p->resize(100, 180);
        const QImage bild = abbild(p);
        EXPECT_EQ(bild.pixelColor(50, 59), Hintergrund); // the gap between buttons 1 and 2
        EXPECT_EQ(bild.pixelColor(1, 30), Rahmen1);      // the frame of button 1
        EXPECT_EQ(bild.pixelColor(10, 10), Schalter);
    }
    Applikation::sLeiste lw;
    zeigen(lw);
    Quindel::sLeiste lb;
    zeigen(lb);
    for (Applikation::sLeiste* l : {static_cast<Applikation::sLeiste*>(&lw), static_cast<Applikation::sLeiste*>(&lb)}) {
        const QColor Rahmen1 = l == &lb ? bibliotheksFarbe("cc-rahmen1") : ElementTest::Rahmen1;
        l->resize(300, 20);
        const QImage bild = abbild(l);
        const QRect r = l->Schalter(2).geometry();
        EXPECT_EQ(bild.pixelColor(r.x() + 1, r.center().y()), Rahmen1);
        // Dark pixels, with lightness below 60, inside switch 2 and away from its frame show that
        // a caption was drawn.
        int dunkel = 0;
        for (int x = r.x() + 5; x < r.right() - 5; ++x)
            for (int y = r.y() + 3; y < r.bottom() - 2; ++y)
                dunkel += bild.pixelColor(x, y).lightness() < 60;
        EXPECT_GT(dunkel, 5); // the caption "Grün"
    }
}

} // namespace

namespace {

// A switch is made when it is first needed, with every switch before it, and starts hidden; a
// bar's switch made late gives one click per press like the bar's others, a panel's repeats.
TEST_F(LeistePanelTest, SchalterEntstehenErstWennSieGebrauchtWerden)
{
    Applikation::sLeiste l;
    Applikation::sPanel p;
    auto gemacht = [](Applikation::SchalterGruppe& g) {
        return g.findChildren<Applikation::sSchalter*>(QString(), Qt::FindDirectChildrenOnly);
    };
    // A new bar or panel has 3 switches made; a longer list makes more, while an empty list
    // removes none and shows one.
    EXPECT_EQ(gemacht(l).size(), 3);
    EXPECT_EQ(gemacht(p).size(), 3);
    l.setSchalterListe("A;B;C;D;E");
    EXPECT_EQ(gemacht(l).size(), 5);
    p.setSchalterListe(QString());
    EXPECT_EQ(gemacht(p).size(), 3);
    EXPECT_EQ(sichtbare(p), 1);

    // Asking for switch 9 makes switches 6 to 9 as well, and the direct children stay in switch
    // order.
    Applikation::sSchalter& neun = l.Schalter(9);
    const auto liste = gemacht(l);
    ASSERT_EQ(liste.size(), 9);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(liste[k - 1], &l.Schalter(k)) << k;
    EXPECT_TRUE(neun.isHidden());
    EXPECT_FALSE(neun.Wiederholung());
    EXPECT_TRUE(p.Schalter(7).isHidden());
    EXPECT_TRUE(p.Schalter(7).Wiederholung());
}

} // namespace
