/*
 * Tests the property pages that Eigenschaftsseite::erzeugen builds from the page tables. It checks
 * each page's size, colours and control placement, and that every control and row text of each
 * component page fits whole inside its group box without overlapping another. It also checks that
 * clicks and edits pass through the page's mechanics to a component on ApplyChanges. Number boxes
 * are driven with key events from drücken and tippen, then applied and reopened to see what they
 * show. Tests that expect a decimal comma set the program locale to German first.
 */
#include "library/accessories/Eigenschaftsseite.h"
#include "library/components/Anhalteweg.h"
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/KomponentenElement.h"
#include "tests/library/accessories/Testkomponente.h"

#include "platform/Zahlen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include "tests/Fallnamen.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using Quindel::Eigenschaftsseite;

// The expected widget size is the table's breite and höhe divided by 15, so an entry of 6000 by
// 4500 must give a 400 x 300 page.
TEST(Eigenschaftsseite, JedeSeiteZeichnetSichOrangeInIhrerGroesse)
{
    for (const Quindel::Seiten::Seite& s : Quindel::Seiten::alle()) {
        auto seite = Eigenschaftsseite::erzeugen(QString::fromUtf8(s.name));
        ASSERT_TRUE(seite) << s.name;
        EXPECT_EQ(seite->size(), QSize(s.breite / 15, s.höhe / 15)) << s.name;
        // grab renders the page into a pixmap without showing it. When KINEMORA_BILDER is set,
        // each page is also saved as "<name>.png" in that folder so it can be looked at.
        const QImage bild = seite->grab().toImage();
        if (!qEnvironmentVariableIsEmpty("KINEMORA_BILDER"))
            bild.save(QDir(qEnvironmentVariable("KINEMORA_BILDER")).filePath(QString::fromUtf8(s.name) + ".png"));
        // The pixel 8 px from the left edge at half the height must be the orange (255, 187, 0),
        // and the pixel at (1, 1) must be pure red.
        EXPECT_EQ(bild.pixelColor(8, bild.height() / 2), QColor(255, 187, 0)) << s.name;
        EXPECT_EQ(bild.pixelColor(1, 1), QColor(255, 0, 0)) << s.name;
        // Every control is placed inside the page.
        for (const Quindel::Seiten::Zeile& z : s.zeilen) {
            // steuer finds a control by field name and index. ASSERT_NE stops the whole test on
            // the first control that is missing, so later pages are not checked.
            QWidget* w = seite->steuer(z.steuer.feld, z.steuer.index);
            ASSERT_NE(w, nullptr) << s.name << z.steuer.feld << z.steuer.index;
            EXPECT_TRUE(seite->rect().contains(w->geometry())) << s.name << " " << z.steuer.feld << z.steuer.index;
        }
    }
    // A page name the tables do not hold yields an empty result, not a page.
    EXPECT_FALSE(Eigenschaftsseite::erzeugen("pUnbekannt"));

    // Page n of a component, filled from the first selected control.
    Testkomponente k({"FarbSchema"});
    // FarbSchema 2 must show up as option button RadioAll 2 checked on the component's first page.
    k.werte["FarbSchema"] = 2;
    auto erste = Eigenschaftsseite::erzeugen("Getriebe", 1, {&k});
    ASSERT_TRUE(erste);
    EXPECT_EQ(erste->Caption(), QStringLiteral("Allgemein"));
    EXPECT_TRUE(static_cast<QRadioButton*>(erste->steuer("RadioAll", 2))->isChecked());
    // Page numbers count from 1. Getriebe has a page 8, captioned "Getriebe", but 9 and 0 both
    // yield nothing.
    EXPECT_EQ(Eigenschaftsseite::erzeugen("Getriebe", 8, {&k})->Caption(), QStringLiteral("Getriebe"));
    EXPECT_FALSE(Eigenschaftsseite::erzeugen("Getriebe", 9, {&k}));
    EXPECT_FALSE(Eigenschaftsseite::erzeugen("Getriebe", 0, {&k}));
}

namespace {

// A page of a component as the host's sheet shows it, named "<component>_<page>".
struct Seitenfall {
    // Test case name, "<component>_<page>".
    std::string name;
    QString komponente;
    // 1-based position of the page in seitenDerKomponente, as erzeugen takes it.
    int nummer;
};

// Builds one case for each page of each of the five components, numbered by its position in the
// list, so Anhalteweg's last page pExtra3 becomes "Anhalteweg_pExtra3" with its page count as
// number.
std::vector<Seitenfall> seitenfälle()
{
    std::vector<Seitenfall> fälle;
    for (const char* k : {"Anhalteweg", "Getriebe", "Kurvenfahrt", "Punktmassen", "Stoßdämpfer"}) {
        const QStringList seiten = Quindel::Seiten::seitenDerKomponente(QString::fromUtf8(k));
        for (int n = 1; n <= seiten.size(); ++n)
            fälle.push_back({std::string(k) + '_' + seiten[n - 1].toStdString(), QString::fromUtf8(k), n});
    }
    return fälle;
}

// Describes a widget for failure messages as class name, quoted text and geometry "x,y wxh". The
// text is a button's or label's own, and empty for any other widget.
std::string beschreibung(const QWidget* w)
{
    const auto* b = dynamic_cast<const QAbstractButton*>(w);
    const auto* l = dynamic_cast<const QLabel*>(w);
    const QString text = b ? b->text() : l ? l->text() : QString();
    const QRect g = w->geometry();
    return std::string(w->metaObject()->className()) + " \"" + text.toStdString() + "\" " + std::to_string(g.x()) + ','
        + std::to_string(g.y()) + ' ' + std::to_string(g.width()) + 'x' + std::to_string(g.height());
}

// Width and height a check box or option button needs to show its indicator and its caption
// whole, in the style and the font it is drawn in.
QSize bedarf(const QAbstractButton& b)
{
    // Option buttons and check boxes have separate style metrics for indicator size and label
    // spacing, so the kind is found first.
    const bool option = dynamic_cast<const QRadioButton*>(&b) != nullptr;
    const QStyle* s = b.style();
    const int breite = s->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &b);
    const int höhe = s->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, &b);
    // A button without caption needs only its indicator.
    if (b.text().isEmpty())
        return {breite, höhe};
    const int abstand =
        s->pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, &b);
    const QFontMetrics m(b.font());
    // Width is indicator, spacing and text advance added up. Height is the larger of indicator and
    // font line. A 13 px indicator, 4 px spacing and a 60 px caption need 77 px.
    return {breite + abstand + m.horizontalAdvance(b.text()), std::max(höhe, m.height())};
}

using Fallnamen::PrintTo;

// Parameterised over the Seitenfall cases, instantiated below with Fallnamen::NachName as the name
// generator.
class Seitenlage : public ::testing::TestWithParam<Seitenfall> {};

} // namespace

// Every control and row text of a page lies inside the border of its group's box, none over
// another, and shows whole in the room it has; the boxes lie inside the page's frame.
TEST_P(Seitenlage, JedesSteuerelementGanzInSeinerGruppe)
{
    const Seitenfall& f = GetParam();
    // The page is opened with an empty selection, so its layout is checked with the default
    // values.
    auto seite = Eigenschaftsseite::erzeugen(f.komponente, f.nummer, {});
    ASSERT_TRUE(seite);
    const Quindel::Seiten::Seite& s = seite->mechanik().seite();
    // There is one box per group of the table. The counts must match before box indices are used
    // as group numbers below.
    const std::vector<QRect> kästen = seite->gruppenKästen();
    ASSERT_EQ(kästen.size(), s.gruppen.size());
    // The frame is drawn 3 pixels in with a line 3 pixels wide.
    const QRect rahmenInnen = seite->rect().adjusted(5, 5, -5, -5);
    for (const QRect& k : kästen)
        EXPECT_TRUE(rahmenInnen.contains(k.adjusted(0, 0, 1, 1))) << "Gruppe " << k.x() << ',' << k.y() << ' '
                                                                   << k.width() << 'x' << k.height();

    // Maps each table control to its group's index. A widget not in the map, such as a row text,
    // may lie in any group's box.
    std::map<const QWidget*, int> gruppeDes;
    for (const Quindel::Seiten::Zeile& z : s.zeilen)
        gruppeDes[seite->steuer(z.steuer.feld, z.steuer.index)] = z.gruppe;
    std::vector<const QWidget*> teile;
    // Only direct children of the page are checked. The label showing the page title is left out
    // of both the box check and the overlap check.
    for (const QWidget* w : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* l = dynamic_cast<const QLabel*>(w);
        if (l && l->text() == Quindel::Seiten::text(s.titel))
            continue;
        teile.push_back(w);
        // Inside the border of its own group's box; a row text inside one of them.
        const auto gruppe = gruppeDes.find(w);
        bool drin = false;
        for (std::size_t g = 0; g < kästen.size(); ++g)
            if (gruppe == gruppeDes.end() || gruppe->second == static_cast<int>(g))
                drin = drin || kästen[g].adjusted(1, 1, 0, 0).contains(w->geometry());
        EXPECT_TRUE(drin) << beschreibung(w) << " außerhalb seiner Gruppe";
        // Whole in its room, measured in the font it is drawn in.
        if (const auto* b = dynamic_cast<const QAbstractButton*>(w)) {
            const QSize nötig = bedarf(*b);
            EXPECT_TRUE(nötig.width() <= b->width() && nötig.height() <= b->height())
                << beschreibung(w) << " braucht " << nötig.width() << 'x' << nötig.height();
        }
        if (l) {
            // The text is wrapped at the label's width inside a rectangle 100000 px high, so the
            // height it needs is measured without limit and then compared with the label's own.
            const QRect text =
                QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, l->text());
            EXPECT_TRUE(text.width() <= l->width() && text.height() <= l->height())
                << beschreibung(w) << " braucht " << text.width() << 'x' << text.height();
        }
    }
    // More parts than table rows shows that row texts were found besides the controls.
    EXPECT_GT(teile.size(), s.zeilen.size());
    // Every pair is compared once. QRect edges are inclusive, so two widgets may lie side by side
    // but not share a pixel.
    for (std::size_t i = 0; i < teile.size(); ++i)
        for (std::size_t j = i + 1; j < teile.size(); ++j)
            EXPECT_FALSE(teile[i]->geometry().intersects(teile[j]->geometry()))
                << beschreibung(teile[i]) << " über " << beschreibung(teile[j]);
}

INSTANTIATE_TEST_SUITE_P(Komponenten, Seitenlage, ::testing::ValuesIn(seitenfälle()), Fallnamen::NachName());

TEST(Eigenschaftsseite, KlickUndEingabeGehenDurchDieMechanik)
{
    // In the German locale the box shows "0,7" and ApplyChanges writes that text.
    Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany));
    Testkomponente k({"AktualisierungAussetzen", "DiagrammAnzeigen", "DiagrammAnzeigenReal"});
    k.werte["DiagrammAnzeigen"] = 0;
    // Created without a selection; SelectionChanged then fills the page from k.
    auto seite = Eigenschaftsseite::erzeugen("pDiagramm2");
    int meldungen = 0;
    // Counts change notifications; the single click below must give exactly one.
    seite->GeändertMeldung().verbinden([&] { ++meldungen; });
    seite->SelectionChanged({&k});
    // HakenDia 7 is the first box of a pair and index 0 the second. With DiagrammAnzeigen 0 both
    // start clear and HakenDia 8 disabled.
    auto* erstes = static_cast<QCheckBox*>(seite->steuer("HakenDia", 7));
    auto* zweites = static_cast<QCheckBox*>(seite->steuer("HakenDia", 0));
    EXPECT_EQ(erstes->text(), QStringLiteral("Erstes"));
    EXPECT_FALSE(seite->steuer("HakenDia", 8)->isEnabled());
    // Ticking the second box also ticks the first and enables HakenDia 8. Both ticked is written
    // back as 2.
    zweites->click();
    EXPECT_TRUE(erstes->isChecked());
    EXPECT_TRUE(seite->steuer("HakenDia", 8)->isEnabled());
    EXPECT_TRUE(seite->Changed());
    EXPECT_EQ(meldungen, 1);
    seite->ApplyChanges();
    EXPECT_EQ(k.werte["DiagrammAnzeigen"].toInt(), 2);

    // With ReaktionsModus1 1 the time box EingabeSpe 4 is open. Choosing RadioSpe 6 shuts it but
    // keeps its text, and ApplyChanges writes the edited text and mode 2.
    auto extra = Eigenschaftsseite::erzeugen("pExtra3");
    Testkomponente a({"AktualisierungAussetzen", "ReaktionsModus1", "ReaktionsVorgabe1"});
    a.werte["ReaktionsModus1"] = 1;
    a.werte["ReaktionsVorgabe1"] = 1.0;
    extra->SelectionChanged({&a});
    auto* zeit = static_cast<QLineEdit*>(extra->steuer("EingabeSpe", 4));
    EXPECT_TRUE(zeit->isEnabled());
    zeit->setText(QStringLiteral("0,7"));
    // setText does not emit textEdited, so the signal is emitted here to reach the page's handling
    // of user edits.
    emit zeit->textEdited(zeit->text());
    static_cast<QRadioButton*>(extra->steuer("RadioSpe", 6))->click();
    EXPECT_FALSE(zeit->isEnabled());
    EXPECT_EQ(zeit->text(), QStringLiteral("0,7"));
    EXPECT_FALSE(static_cast<QRadioButton*>(extra->steuer("RadioSpe", 5))->isChecked());
    extra->ApplyChanges();
    EXPECT_EQ(a.werte["ReaktionsVorgabe1"].toString(), QStringLiteral("0,7"));
    EXPECT_EQ(a.werte["ReaktionsModus1"].toInt(), 2);
}

namespace {

// One key pressed as the keyboard layout gives it: the text is the layout's, the key code only
// names the key.
void drücken(QWidget* w, Qt::Key taste, Qt::KeyboardModifiers mod, const QString& text)
{
    // sendEvent delivers each event to the widget at once, so the box needs neither to be shown
    // nor to have focus. Press and release are both sent.
    QKeyEvent runter(QEvent::KeyPress, taste, mod, text);
    QKeyEvent hoch(QEvent::KeyRelease, taste, mod, text);
    QCoreApplication::sendEvent(w, &runter);
    QCoreApplication::sendEvent(w, &hoch);
}

// The keys of a typed sequence on a US layout; "n" is the number pad's decimal key there ("."),
// "k" the same key on a German layout (","), "a" Ctrl+A selecting the whole text.
void tippen(QWidget* w, const char* folge)
{
    // Each character becomes one key. Any character not listed is taken as a digit, so '7' gives
    // Key_0 + 7 with text "7".
    for (const char* c = folge; *c; ++c) {
        if (*c == '.')
            drücken(w, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
        else if (*c == ',')
            drücken(w, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
        else if (*c == 'n')
            drücken(w, Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."));
        else if (*c == 'k')
            drücken(w, Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral(","));
        else if (*c == 'a')
            drücken(w, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        else if (*c == '-')
            drücken(w, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
        else
            drücken(w, Qt::Key(Qt::Key_0 + (*c - '0')), Qt::NoModifier, QString(QLatin1Char(*c)));
    }
}

// A number box of Anhalteweg's pages emptied, typed into, applied as the host applies; then
// what the box shows, what the component took and what the page shows when opened again.
struct Zahleingabe {
    // Test case name.
    const char* name;
    const char* seite;
    // The box, as field name and index on the page.
    const char* feld;
    int index;
    // Property of Anhalteweg that the box writes.
    const char* eigenschaft;
    // Keys for tippen, typed into the emptied box.
    const char* folge;
    // What the box shows after applying, and again on a freshly opened page.
    const char* gezeigt;
    // Value the component must hold afterwards.
    double wert;
};

// "1k2.5n," keeps only the first decimal sign, giving "1,25". In "5a-7", Ctrl+A selects the 5, the
// minus over it is refused, and the 7 replaces it. Where nothing or only "-" is typed, the
// component keeps its value and the box shows it.
const Zahleingabe zahleingaben[] = {
    {"ReaktionszeitMitPunkt", "pExtra3", "EingabeSpe", 4, "ReaktionsVorgabe1", "0.5", "0,5", 0.5},
    {"IntervallMitPunkt", "pIteration1", "EingabeIte", 0, "IterationsIntervall", "0.05", "0,05", 0.05},
    {"IntervallZiffernblockPunkt", "pIteration1", "EingabeIte", 0, "IterationsIntervall", "0n05", "0,05", 0.05},
    {"ZiffernblockKommaZweitesZeichenAbgewiesen", "pExtra3", "EingabeSpe", 0, "Tempo1", "1k2.5n,",
     "1,25", 1.25},
    {"MinusNurAmAnfang", "pExtra3", "EingabeSpe", 1, "Bremsverzögerung1", "-7-.5", "-7,5", -7.5},
    {"KeinMinusUeberAllemMarkierten", "pExtra3", "EingabeSpe", 4, "ReaktionsVorgabe1", "5a-7", "7", 7.0},
    {"LeeresFeldZeigtDenBehaltenenWert", "pExtra3", "EingabeSpe", 4, "ReaktionsVorgabe1", "", "1", 1.0},
    {"EinzelnesMinusZeigtDenBehaltenenWert", "pIteration1", "EingabeIte", 0, "IterationsIntervall", "-", "0,01", 0.01},
};

using Fallnamen::PrintTo;

class Zahlenfeld : public ::testing::TestWithParam<Zahleingabe> {};

} // namespace

TEST_P(Zahlenfeld, EingetipptAngewendetUndWiedergezeigt)
{
    const Zahleingabe& f = GetParam();
    Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany));
    Quindel::AufzeichnenderBausatz bausatz;
    // A real Anhalteweg with a recording kit and a hand-driven clock, so the page writes through
    // the component's own properties via KomponentenElement.
    Quindel::Anhalteweg k(bausatz, std::make_unique<Plattform::HandTaktgeber>());
    // The empty and minus-only cases expect to see the values this leaves, 1 and 0,01, after
    // applying.
    k.InitProperties();
    k.setEigenschaft(QStringLiteral("ReaktionsModus1"), 1); // the reaction time is given, its box open
    Quindel::KomponentenElement element(k);
    const QString eigenschaft = QString::fromUtf8(f.eigenschaft);

    auto seite = Eigenschaftsseite::erzeugen(QString::fromUtf8(f.seite));
    seite->SelectionChanged({&element});
    auto* box = static_cast<QLineEdit*>(seite->steuer(f.feld, f.index));
    ASSERT_TRUE(box->isEnabled());
    // Selecting everything and pressing Backspace empties the box through the same key handling
    // the typing uses.
    box->selectAll();
    drücken(box, Qt::Key_Backspace, Qt::NoModifier, QString());
    tippen(box, f.folge);
    // The typing alone must mark the page as changed, or ApplyChanges would be a test of nothing.
    ASSERT_TRUE(seite->Changed());
    seite->ApplyChanges();
    // Clears the changed mark after applying, as the host does.
    seite->setChanged(false);
    EXPECT_EQ(box->text(), QString::fromUtf8(f.gezeigt));
    // wertAus<double> turns the stored property into a double to compare.
    EXPECT_DOUBLE_EQ(Applikation::wertAus<double>(k.eigenschaft(eigenschaft)), f.wert);

    // A new page on the same element shows what the component now holds, not what the old box
    // kept.
    auto wieder = Eigenschaftsseite::erzeugen(QString::fromUtf8(f.seite));
    wieder->SelectionChanged({&element});
    EXPECT_EQ(static_cast<QLineEdit*>(wieder->steuer(f.feld, f.index))->text(), QString::fromUtf8(f.gezeigt));
}

INSTANTIATE_TEST_SUITE_P(Anhalteweg, Zahlenfeld, ::testing::ValuesIn(zahleingaben),
                         Fallnamen::NachName());

// For every input row of every page, typing "2.5" must give "2,5" in a number box and keep "2.5"
// in a name box. Both counters must end above zero, so each kind actually occurs.
TEST(Eigenschaftsseite, JedesZahlenfeldNimmtDenPunktAlsKommaNamenBehaltenIhn)
{
    int zahlen = 0, namen = 0;
    for (const Quindel::Seiten::Seite& s : Quindel::Seiten::alle())
        for (const Quindel::Seiten::Zeile& z : s.zeilen) {
            if (Quindel::Seiten::artVon(z.kodierung) != Quindel::Seiten::Art::Eingabe)
                continue;
            auto seite = Eigenschaftsseite::erzeugen(QString::fromUtf8(s.name));
            auto* box = static_cast<QLineEdit*>(seite->steuer(z.steuer.feld, z.steuer.index));
            // A box its option has shut is opened as the user opens it: by choosing that option.
            for (const Quindel::Seiten::Freigabe& f : s.freigaben)
                if (f.ziel == z.steuer)
                    seite->mechanik().Klick(seite->mechanik().zeile(f.quellen[0]), true);
            ASSERT_TRUE(box->isEnabled()) << s.name << " " << z.steuer.feld << z.steuer.index;
            tippen(box, "2.5");
            // Kodierung::Text marks a name box; an input row with any other encoding is a number
            // box.
            const bool zahl = z.kodierung != Quindel::Seiten::Kodierung::Text;
            (zahl ? zahlen : namen)++;
            EXPECT_EQ(box->text(), zahl ? QStringLiteral("2,5") : QStringLiteral("2.5"))
                << s.name << " " << z.steuer.feld << z.steuer.index;
        }
    EXPECT_GT(zahlen, 0);
    EXPECT_GT(namen, 0);
}
