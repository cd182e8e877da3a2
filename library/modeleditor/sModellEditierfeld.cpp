// The model element's edit box: the inputs of the chosen quantity, rate or assignment, laid out
// per kind and rearranged when the user switches vector and scalar, table and formula or the
// referenced model; the Tab chain; the actions; and the key polling that turns Return and Esc
// into its buttons.
#include "elements/Elementdienste.h"
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/mModell.h"
#include "modeleditor/Elementfelder.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sLeiste.h"
#include "library/modeleditor/sModell.h"
#include "platform/Schriften.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"

#include <QFrame>
#include <QLabel>
#include <cmath>

namespace Quindel {

namespace {

// Converts twips to whole pixels by dividing by Plattform::TwipsProPixel and rounding to nearest;
// at 15 twips per pixel, for instance, 255 twips become 17 pixels.
int pixel(double twips)
{
    return static_cast<int>(std::lround(twips / Plattform::TwipsProPixel));
}

double twips(int pixel)
{
    return pixel * Plattform::TwipsProPixel;
}

constexpr double EingabeHöhe = 255.0;

// Left and width in twips; the height of an input stays 255 twips.
void platz(QWidget& w, double links, double breite)
{
    w.setGeometry(pixel(links), w.y(), std::max(1, pixel(breite)), pixel(EingabeHöhe));
}

void oben(QWidget& w, double top)
{
    w.move(w.x(), pixel(top));
}

// Turns a colour word of the model's palette into the colour name that style sheets accept.
QString farbText(const QString& wort)
{
    const QColor c = mModell::Farbe(wort);
    return c.name();
}

// A shape: a fill and a border of the given width, drawn by the style sheet.
void formFärben(QFrame& f, const QString& füllung, const QString& rand, int randBreite)
{
    // An empty fill gives a transparent background, so the frame draws only its border.
    QString stil = QStringLiteral("QFrame { border: %1px solid %2; ").arg(randBreite).arg(farbText(rand));
    stil += füllung.isEmpty() ? QStringLiteral("background: transparent; }")
                              : QStringLiteral("background-color: %1; }").arg(farbText(füllung));
    f.setStyleSheet(stil);
}

void zeigen(std::initializer_list<sEingabe*> eingaben, bool sichtbar)
{
    for (sEingabe* e : eingaben)
        e->setVisible(sichtbar);
}

// These labels are the buttons for a quantity; SchalterGewählt acts on exactly these words, so
// renaming one here needs the same change there.
const QString Aktionen = QStringLiteral("Abbrechen;Löschen;Verschieben;Umwandeln;Übernehmen");

} // namespace

void sModell::EditierfeldÖffnen(const QString& AlterName)
{
    // Without a user bar the edit box is not opened at all, and the interaction state drops back
    // to 0.
    if (Benutzerleiste_ == 0) {
        z_.Interaktionszustand = 0;
        return;
    }
    cBerechnung& b = *Berechnung_;
    z_.AuswahlName = AlterName;
    // W is the frame width in twips and B the inner width with a 120-twip margin on each side;
    // with W = 3000, B = 2760, and a half-width pair sits at 120 and at W/2 = 1500, each 1380
    // wide, so the right one ends at 2880 = W − 120.
    const double W = twips(width());
    const double B = W - 240.0;
    const short n = static_cast<short>(z_.AuswahlNummer);

    // Only the width is set here; the height follows once the button bar's place is known, at the
    // end.
    editierfeld_->resize(pixel(W), editierfeld_->height());
    rahmen_->setGeometry(0, 0, pixel(W), rahmen_->height());
    formFärben(*rahmen_, QString(), QStringLiteral("cc-rahmen1"), 1);
    rahmenOben_->setGeometry(pixel(120), pixel(120), pixel(B), pixel(330));
    formFärben(*rahmenOben_, QStringLiteral("cc-anzeige2"), QStringLiteral("cc-rahmen1"), 2);
    QPalette hintergrund = editierfeld_->palette();
    hintergrund.setColor(QPalette::Window, mModell::Farbe(QStringLiteral("cc-hintergrund")));
    editierfeld_->setPalette(hintergrund);
    überschrift_->setGeometry(pixel(120), pixel(160), pixel(B), pixel(210));
    überschrift_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    überschrift_->setFont(Plattform::schrift(QStringLiteral("Arial"), 6.75));
    {
        QFont f = überschrift_->font();
        f.setBold(true);
        überschrift_->setFont(f);
    }

    // Fill every input as for a quantity.
    for (int k = 1; k <= 20; ++k)
        Eingabe(k).setSchriftgröße(QStringLiteral("7"));
    // Sets title, type, left and width but leaves the top to oben(), and returns the input so the
    // caller can go on setting it.
    auto füllen = [&](int k, const QString& titel, int typ, double links, double breite) {
        sEingabe& e = Eingabe(k);
        e.setTitel(titel);
        e.setEingabeTyp(typ);
        platz(e, links, breite);
        return &e;
    };
    // Every input is filled from the model for every kind of element, so later layout steps only
    // show, hide and move them.
    füllen(1, QStringLiteral("Bezeichnung"), 1, 120, B)->setWert(b.Namen(n));
    füllen(2, QStringLiteral("Formelzeichen"), 1, 120, B / 2)->setWert(b.FormelzeichenN(n));
    füllen(3, QStringLiteral("Einheit"), 2, W / 2, B / 2)->setWert(b.EinheitN(n));
    sEingabe* e4 = füllen(4, QStringLiteral("SI-Faktor"), 0, W / 2, B / 2);
    // The SI factor is a plain number input from 0 to 1e15, with no unit shown.
    e4->setIntervall(0);
    e4->setMultiplikator(10);
    e4->setMinimum(0);
    e4->setMaximum(1e15);
    e4->setEinheit(QString());
    e4->setWert(Plattform::CStr(b.SIFaktorN(n)));
    sEingabe* e5 = füllen(5, QStringLiteral("Größentyp"), 3, 120, B / 2);
    e5->setBegriffsListe(QStringLiteral("Vektor;Skalar"));
    // VektoriellN of 1 shows Skalar; any other value shows Vektor.
    e5->setWert(b.VektoriellN(n) == 1 ? QStringLiteral("Skalar") : QStringLiteral("Vektor"));
    // For a rate (AuswahlArt 2) the formula input holds the rate's expression instead of a
    // quantity's formula.
    füllen(6, QStringLiteral("Formel"), 2, 120, B)->setWert(z_.AuswahlArt == 2 ? b.ÄnderungsRateN(n) : b.Formeln(n));
    // Inputs 7 to 9 are number inputs for the start values; their titles and widths are set by
    // EditierfeldAnpassen, which knows whether the quantity is a vector.
    for (int k = 7; k <= 9; ++k) {
        sEingabe& e = Eingabe(k);
        e.setEingabeTyp(0);
        e.setEinheit(QString());
        e.setIntervall(0.1);
    }
    // Inputs 10 to 12 share one row in thirds; with B = 2760 they start at 120, 1040 and 1960,
    // each 920 wide, so the last ends at 2880.
    füllen(10, QString(), 2, 120, B / 3)->setWert(b.ArgumentName1N(n));
    sEingabe* e11 = füllen(11, QString(), 3, B / 3 + 120, B / 3);
    e11->setBegriffsListe(QStringLiteral("=;>;<;>=;<=;<>"));
    e11->setWert(mBerechnung::VergleichsZeichen(b.VergleichN(n)));
    füllen(12, QString(), 2, B / 1.5 + 120, B / 3)->setWert(b.ArgumentName2N(n));
    füllen(13, QStringLiteral("Dann"), 2, 120, B / 2)->setWert(b.VerweisName1N(n));
    füllen(14, QStringLiteral("Sonst"), 2, W / 2, B / 2)->setWert(b.VerweisName2N(n));
    sEingabe* e15 = füllen(15, QStringLiteral("Wertebereich"), 3, W / 2, B / 2);
    e15->setBegriffsListe(QStringLiteral("alles;positiv"));
    // NurPositivN of −1 shows positiv; any other value shows alles. EingabenÜbernehmen writes the
    // same mapping back.
    e15->setWert(b.NurPositivN(n) == -1 ? QStringLiteral("positiv") : QStringLiteral("alles"));
    sEingabe* e16 = füllen(16, QStringLiteral("Quelle"), 3, 120, B);
    e16->setBegriffsListe(QStringLiteral("Tabelle;Formel"));
    // Any variant other than 0 shows Tabelle, including 2; for that variant EditierfeldAnpassen
    // hides input 16 anyway.
    e16->setWert(b.ZwischengrößenVarianteN(n) != 0 ? QStringLiteral("Tabelle") : QStringLiteral("Formel"));
    sEingabe* e17 = füllen(17, QStringLiteral("Datei"), 3, 120, B / 2);
    // Offers the *.tab files found in the model folder, named with a backslash after the path.
    e17->setBegriffsListe(mBerechnung::DateiListe(Pfad_ + QLatin1Char('\\'), QStringLiteral("*.tab"), 0, -1));
    e17->setWert(b.TabellenDateiNameN(n));
    füllen(18, QStringLiteral("Abschnitt"), 1, W / 2, B / 2)->setWert(b.TabellenKapitelN(n));
    sEingabe* e19 = füllen(19, QStringLiteral("Modelldatei"), 3, 120, B);
    e19->setBegriffsListe(b.ListeModelle(QString()));
    e19->setWert(b.ReferenzModellN(n));
    sEingabe* e20 = füllen(20, QStringLiteral("Größen"), 3, 120, B);
    // The quantity list comes from the model stored as the reference; EditierfeldAnpassen reloads
    // it from whatever model input 19 now holds.
    e20->setBegriffsListe(b.ListeGrößen(b.ReferenzModellN(n)));
    e20->setWert(b.ReferenzGrößeNameN(n));
    schalter_->setSchriftgröße(7);
    schalter_->setGeometry(pixel(120), schalter_->y(), pixel(B), schalter_->height());

    // The places the inputs keep from the form.
    oben(Eingabe(1), 480);
    oben(Eingabe(2), 720);
    oben(Eingabe(3), 720);
    oben(Eingabe(4), 960);
    oben(Eingabe(5), 960);
    oben(Eingabe(19), 960);
    oben(Eingabe(20), 1200);

    // Top of the button bar in twips; the final height of the box is derived from it.
    double schalterOben = 480;
    // Hides all twenty inputs before showing the listed ones, so nothing shown for the previously
    // edited element stays visible.
    auto nurZeigen = [&](std::initializer_list<int> sichtbar) {
        for (int k = 1; k <= 20; ++k)
            Eingabe(k).hide();
        for (int k : sichtbar)
            Eingabe(k).show();
    };
    if (z_.AuswahlArt == 1) {
        Eingabe(1).setWert(b.Namen(n));
        Eingabe(2).setWert(b.FormelzeichenN(n));
        Eingabe(3).setWert(b.EinheitN(n));
        Eingabe(4).setWert(Plattform::CStr(b.SIFaktorN(n)));
        Eingabe(5).setWert(b.VektoriellN(n) == 1 ? QStringLiteral("Skalar") : QStringLiteral("Vektor"));
        Eingabe(6).setWert(b.Formeln(n));
        Eingabe(7).setWert(Plattform::CStr(b.StartXN(n)));
        Eingabe(8).setWert(Plattform::CStr(b.StartYN(n)));
        Eingabe(9).setWert(Plattform::CStr(b.StartZN(n)));
        // Kinds 0 to 3 are state quantity, intermediate, parameter and branch; any other kind
        // shows no inputs, only the title line and buttons.
        switch (b.GrößenTypN(n)) {
        case 0:
            überschrift_->setText(QStringLiteral("Zustandsgröße"));
            nurZeigen({1, 2, 3, 4, 5, 7, 8, 9, 15});
            for (int k : {7, 8, 9, 15})
                oben(Eingabe(k), 1200);
            // The last row starts at 1200 and is 255 high, so 1560 leaves a gap of about 100 twips
            // above the buttons.
            schalterOben = 1560;
            break;
        case 1:
            überschrift_->setText(b.ZwischengrößenVarianteN(n) == 2 ? QStringLiteral("Referenz")
                                                                     : QStringLiteral("Zwischengröße"));
            nurZeigen({1, 2, 3, 4, 5, 6, 16});
            oben(Eingabe(16), 1200);
            oben(Eingabe(6), 1440);
            schalterOben = 1800;
            break;
        case 2:
            überschrift_->setText(QStringLiteral("Parameter"));
            nurZeigen({1, 2, 3, 4, 5, 7, 8, 9});
            for (int k : {7, 8, 9})
                oben(Eingabe(k), 1200);
            schalterOben = 1560;
            break;
        case 3:
            überschrift_->setText(QStringLiteral("Verzweigung"));
            nurZeigen({1, 2, 3, 4, 5, 10, 11, 12, 13, 14});
            for (int k : {10, 11, 12})
                oben(Eingabe(k), 1200);
            oben(Eingabe(13), 1440);
            oben(Eingabe(14), 1440);
            schalterOben = 1800;
            break;
        default:
            nurZeigen({});
            break;
        }
        schalter_->setSchalterListe(Aktionen);
        oben(*schalter_, schalterOben);
        // Runs after the bar is placed because EditierfeldAnpassen may move it again, as it does
        // for a reference.
        EditierfeldAnpassen();
        // Reads the bar's top back so the height below uses the place EditierfeldAnpassen left it
        // at, 1560 for a reference instead of 1800.
        schalterOben = twips(schalter_->y());
    } else if (z_.AuswahlArt == 2) {
        überschrift_->setText(QStringLiteral("Änderungsrate"));
        schalter_->setSchalterListe(QStringLiteral("Abbrechen;Löschen;Verschieben;Übernehmen"));
        nurZeigen({6});
        oben(Eingabe(6), 480);
        Eingabe(6).setWert(b.ÄnderungsRateN(n));
        schalterOben = 840;
    } else {
        überschrift_->setText(QStringLiteral("Zuordnung"));
        schalter_->setSchalterListe(QStringLiteral("Abbrechen;Zuordnung löschen"));
        nurZeigen({});
        schalterOben = 480;
    }
    oben(*schalter_, schalterOben);
    schalter_->Anordnen();
    // Box height is the bar's top, the bar's own height and a 120-twip bottom margin; for a state
    // quantity with a 300-twip bar that is 1560 + 300 + 120 = 1980 twips.
    const int höhe = pixel(schalterOben + twips(schalter_->height()) + 120);
    editierfeld_->resize(pixel(W), höhe);
    rahmen_->resize(pixel(W), höhe);
    editierfeld_->show();
    // Raised so the box draws over the model drawing beneath it.
    editierfeld_->raise();
}

void sModell::EditierfeldAnpassen()
{
    // Reads the current selection each time, so it can run both from EditierfeldÖffnen and after
    // the user changes an input.
    const cBerechnung& b = *Berechnung_;
    const short n = static_cast<short>(z_.AuswahlNummer);
    const double W = twips(width());
    const double B = W - 240.0;
    const int typ = b.GrößenTypN(n);
    // A branch has no layout that depends on another input, so it is left as EditierfeldÖffnen
    // placed it.
    if (typ == 3)
        return;
    // A reference shows only name, symbol widened to the full row, model file and quantity; the
    // list in 20 is rebuilt from the model chosen in 19 right now.
    if (typ == 1 && b.ZwischengrößenVarianteN(n) == 2) {
        platz(Eingabe(2), 120, B);
        zeigen({&Eingabe(3), &Eingabe(4), &Eingabe(5), &Eingabe(6), &Eingabe(16)}, false);
        zeigen({&Eingabe(19), &Eingabe(20)}, true);
        Eingabe(20).setBegriffsListe(b.ListeGrößen(Eingabe(19).Wert()));
        oben(*schalter_, 1560);
        return;
    }
    if (typ == 1) {
        sEingabe& e6 = Eingabe(6);
        // Any value other than Formel, including empty, gives the table layout.
        if (Eingabe(16).Wert() != QStringLiteral("Formel")) {
            // In the table layout input 6 becomes the reference quantity in the right half of row
            // 1200, next to the source choice, with file and section on row 1440.
            platz(e6, W / 2, B / 2);
            oben(e6, 1200);
            e6.setTitel(QStringLiteral("Bezug"));
            // The value is reloaded from the model on each switch, so text typed into input 6
            // before switching between table and formula is replaced.
            e6.setWert(b.TabellenGrößeN(n));
            platz(Eingabe(16), 120, B / 2);
            oben(Eingabe(16), 1200);
            platz(Eingabe(17), 120, B / 2);
            oben(Eingabe(17), 1440);
            platz(Eingabe(18), W / 2, B / 2);
            oben(Eingabe(18), 1440);
            zeigen({&e6, &Eingabe(16), &Eingabe(17), &Eingabe(18)}, true);
        } else {
            platz(e6, 120, B);
            oben(e6, 1440);
            e6.setTitel(QStringLiteral("Formel"));
            e6.setWert(b.Formeln(n));
            platz(Eingabe(16), 120, B);
            oben(Eingabe(16), 1200);
            zeigen({&e6, &Eingabe(16)}, true);
            zeigen({&Eingabe(17), &Eingabe(18)}, false);
        }
        return;
    }
    // What follows only applies to state quantities (0) and parameters (2).
    if (typ != 0 && typ != 2)
        return;
    // Anything other than Vektor is handled as a scalar.
    if (Eingabe(5).Wert() != QStringLiteral("Vektor")) {
        const bool zustand = typ == 0;
        Eingabe(15).setVisible(zustand);
        // A state quantity's single value takes the left half, leaving room for the value range on
        // the right; a parameter has no range, so its value takes the full row.
        const double c = zustand ? B / 2 : B;
        platz(Eingabe(7), 120, c);
        Eingabe(7).setTitel(QStringLiteral("Wert"));
        Eingabe(7).show();
        zeigen({&Eingabe(8), &Eingabe(9)}, false);
    } else {
        Eingabe(7).setTitel(QStringLiteral("X"));
        Eingabe(8).setTitel(QStringLiteral("Y"));
        Eingabe(9).setTitel(QStringLiteral("Z"));
        // With B = 2760 the three components start at 120, 1040 and 1960, each 920 wide.
        platz(Eingabe(7), 120, B / 3);
        platz(Eingabe(8), B / 3 + 120, B / 3);
        platz(Eingabe(9), 2 * B / 3 + 120, B / 3);
        zeigen({&Eingabe(7), &Eingabe(8), &Eingabe(9)}, true);
        Eingabe(15).hide();
    }
}

void sModell::TabSprung(int k, int Richtung)
{
    const cBerechnung& b = *Berechnung_;
    // Visibility is checked relative to the edit box, so it gives the input's own state regardless
    // of whether the box itself is on screen yet.
    auto sichtbar = [this](int i) { return Eingabe(i).isVisibleTo(editierfeld_); };
    auto ersteSichtbare = [&](std::initializer_list<int> liste) {
        for (int i : liste)
            if (sichtbar(i))
                return i;
        return 0;
    };
    // k is the input being left; a positive Richtung moves forward, anything else backward; 0 as
    // the target means the focus does not move.
    int ziel = 0;
    if (Richtung > 0) {
        switch (k) {
        // From the name a quantity goes on to the symbol, a rate to its formula, and an assignment
        // nowhere.
        case 1: ziel = z_.AuswahlArt == 1 ? 2 : z_.AuswahlArt == 2 ? 6 : 0; break;
        case 2: ziel = sichtbar(19) ? 19 : 3; break;
        // 3, then 5, then 4 follows the screen order: the type choice sits left of the SI factor
        // on row 960.
        case 3: ziel = 5; break;
        case 4: {
            const int typ = b.GrößenTypN(static_cast<short>(z_.AuswahlNummer));
            ziel = typ == 1 ? 16 : typ == 3 ? 10 : (typ == 0 || typ == 2) ? 7 : 0;
            break;
        }
        case 5: ziel = 4; break;
        // The formula input only leads on to the file choice in the table layout; otherwise the
        // chain ends here.
        case 6: ziel = sichtbar(16) && Eingabe(16).Wert() == QStringLiteral("Tabelle") ? 17 : 0; break;
        // A vector goes on to Y, a scalar state quantity to the value range, and a scalar
        // parameter back to the name.
        case 7: ziel = sichtbar(8) ? 8 : sichtbar(15) ? 15 : 1; break;
        case 8: ziel = 9; break;
        case 9: ziel = 1; break;
        case 10: ziel = 11; break;
        case 11: ziel = 12; break;
        case 12: ziel = 13; break;
        case 13: ziel = 14; break;
        case 14: ziel = 1; break;
        case 15: ziel = 1; break;
        case 16: ziel = 6; break;
        case 17: ziel = 18; break;
        case 18: ziel = 1; break;
        case 19: ziel = 20; break;
        case 20: ziel = 1; break;
        default: break;
        }
    } else {
        switch (k) {
        // Going back from the name lands on the lowest visible input; for a scalar parameter 20,
        // 18, 15, 14 and 9 are hidden, so the focus goes to 7.
        case 1: ziel = ersteSichtbare({20, 18, 15, 14, 9, 7, 6, 2}); break;
        case 2: ziel = 1; break;
        case 3: ziel = 2; break;
        case 4: ziel = 5; break;
        case 5: ziel = 3; break;
        case 6: ziel = sichtbar(16) ? 16 : 0; break;
        case 7: ziel = 4; break;
        case 8: ziel = 7; break;
        case 9: ziel = 8; break;
        case 10: ziel = 4; break;
        case 11: ziel = 10; break;
        case 12: ziel = 11; break;
        case 13: ziel = 12; break;
        case 14: ziel = 13; break;
        case 15: ziel = 7; break;
        case 16: ziel = 4; break;
        case 17: ziel = 6; break;
        case 18: ziel = 17; break;
        case 19: ziel = 2; break;
        case 20: ziel = 19; break;
        default: break;
        }
    }
    if (ziel > 0)
        Eingabe(ziel).Bearbeiten();
}

void sModell::EingabenÜbernehmen()
{
    cBerechnung& b = *Berechnung_;
    const short n = static_cast<short>(z_.AuswahlNummer);
    // Both readers take the input's text as it stands; zahl converts it with Plattform::CDbl.
    auto wert = [this](int k) { return Eingabe(k).Wert(); };
    auto zahl = [this](int k) { return Plattform::CDbl(Eingabe(k).Wert()); };
    if (z_.AuswahlArt == 1) {
        b.setNamen(n, wert(1));
        // Passes the chosen position in the Vektor;Skalar list, less one, together with the
        // readers, so the helper reads the inputs it needs itself.
        Applikation::Elementfelder::FormelzeichenBisStartwerte(b, n, Eingabe(5).BegriffsNummer() - 1, wert, zahl);
        Applikation::Elementfelder::Verzweigung(b, n, wert);
        b.setNurPositivN(n, wert(15) == QStringLiteral("positiv") ? short(-1) : short(0));
        // A reference (variant 2) keeps its variant; only table and formula are switched by input
        // 16.
        if (b.ZwischengrößenVarianteN(n) != 2) {
            if (wert(16) == QStringLiteral("Tabelle"))
                b.setZwischengrößenVarianteN(n, 1);
            else if (wert(16) == QStringLiteral("Formel"))
                b.setZwischengrößenVarianteN(n, 0);
        }
        b.setTabellenDateiNameN(n, wert(17));
        b.setTabellenKapitelN(n, wert(18));
        // The name was written above, so a changed name is compared with the one the box opened
        // with; the assignments under the old name are moved to the new one, unless the old name
        // was empty.
        if (b.Namen(n) != z_.AuswahlName && !z_.AuswahlName.isEmpty())
            b.ZuordnungenAktualisieren(z_.AuswahlName, b.Namen(n));
        b.setReferenzModellN(n, wert(19));
        b.setReferenzGrößeNameN(n, wert(20));
    } else if (z_.AuswahlArt == 2) {
        const short ziel = b.ÄnderungsZielgrößeN(n);
        // A rate's symbol is d followed by the target quantity's symbol, made unique against the
        // others; a target x gives dx.
        b.setÄnderungsFormelzeichenN(
            n, b.EindeutigMachen(u'd' + b.FormelzeichenN(ziel), 0, -1, b.ÄnderungsFormelzeichenN(n)));
        b.setÄnderungsRateN(n, wert(6));
        if (b.ÄnderungsNameN(n) != z_.AuswahlName && !z_.AuswahlName.isEmpty())
            b.ZuordnungenAktualisieren(z_.AuswahlName, b.ÄnderungsNameN(n));
    }
}

void sModell::SchalterGewählt(const QString& beschriftung)
{
    // Takes over the value still being typed in the active input first, so EingabenÜbernehmen
    // reads it.
    if (Applikation::sEingabe::AktiveEingabe)
        Applikation::sEingabe::AktiveEingabe->Übernehmen();
    cBerechnung& b = *Berechnung_;
    const short n = static_cast<short>(z_.AuswahlNummer);
    if (beschriftung == QStringLiteral("Abbrechen")) {
        editierfeld_->hide();
        // Writes the working copy and reads it back, which also refreshes the drawing after the
        // box is hidden.
        ModellÜbernehmen(true);
        z_.Interaktionszustand = 0;
        Neuzeichnen();
    } else if (beschriftung == QStringLiteral("Löschen") || beschriftung == QStringLiteral("Zuordnung löschen")) {
        if (z_.AuswahlArt == 1)
            b.LöscheGröße(n);
        else if (z_.AuswahlArt == 2)
            b.LöscheÄnderung(n);
        else if (z_.AuswahlArt == 3)
            b.LöscheZuordnung(n);
        editierfeld_->hide();
        z_.Interaktionszustand = 0;
        ModellÜbernehmen(true);
        Neuzeichnen();
    } else if (beschriftung == QStringLiteral("Übernehmen") || beschriftung == QStringLiteral("Verschieben")
               || beschriftung == QStringLiteral("Umwandeln")) {
        // The inputs are written before the model is stored, so moving or converting acts on the
        // edited element.
        EingabenÜbernehmen();
        editierfeld_->hide();
        ModellÜbernehmen(true);
        if (beschriftung == QStringLiteral("Übernehmen")) {
            z_.Interaktionszustand = 0;
            Neuzeichnen();
        } else if (beschriftung == QStringLiteral("Verschieben")) {
            Neuzeichnen();
            kurzeingabeEingabe_->setEingabeTyp(3);
            kurzeingabeEingabe_->setBegriffsListe(b.ListeModelle(QString()));
            // This title must match VerschiebenTitel in KurzeingabeGewählt, which picks its action
            // by the headline text.
            KurzeingabeÖffnen(QStringLiteral("Element in Teilmodell verschieben"), QStringLiteral("Modellname"),
                              b.AktuellesTeilModell());
            // State 21 hands the keys to the short input's poll; ReturnTick ignores this state.
            z_.Interaktionszustand = 21;
        } else {
            Neuzeichnen();
            kurzeingabeEingabe_->setEingabeTyp(3);
            kurzeingabeEingabe_->setBegriffsListe(
                QStringLiteral("Zustandsgröße;Parameter;Zwischengröße;Verzweigung;Referenz"));
            // KurzeingabeGewählt recognises this action by this exact title, the same as
            // UmwandelnTitel.
            KurzeingabeÖffnen(QStringLiteral("Größe umwandeln"), QStringLiteral("Größenanrt"), QString());
            z_.Interaktionszustand = 21;
        }
    }
}

void sModell::ReturnTick()
{
    // Keys are read only while this frame has a use for them: Return and Esc in the open edit
    // box, Esc in a placing state. Any other poll would take keystrokes meant for other inputs,
    // and while the short input is open (state 21) the keys belong to its own poll.
    const int zustand = z_.Interaktionszustand;
    const bool kastenOffen = zustand == 3;
    const bool platzieren = zustand >= 8 && zustand <= 18;
    if (!kastenOffen && !platzieren)
        return;
    // Without a key query service the key is empty and nothing happens.
    const auto& abfragen = Applikation::Elementdienste::dienste.TasteAbfragen;
    const QString taste = abfragen ? abfragen() : QString();
    if (kastenOffen && taste == QStringLiteral("\r\n")) {
        // The timer is stopped before the button runs, so no further tick acts on the box while it
        // closes.
        returnTimer_->anhalten();
        SchalterGewählt(QStringLiteral("Übernehmen"));
    } else if (taste == QStringLiteral("{Esc}")) {
        returnTimer_->anhalten();
        if (kastenOffen) {
            SchalterGewählt(QStringLiteral("Abbrechen"));
        } else {
            // Placing ends; a quantity the lower bar created stays where it is.
            z_.Interaktionszustand = 0;
            ModellÜbernehmen(true);
        }
    }
}

} // namespace Quindel
