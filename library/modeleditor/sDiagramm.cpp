// The library's diagram control: plotting surface, bars, selection bar, error box, dialogs and
// printing.
#include "library/modeleditor/sDiagramm.h"

#include "diagram/mGrafikraum.h"
#include "elements/Dateidialog.h"
#include "elements/Elementdienste.h"
#include "library/modeleditor/Fehlerkasten.h"
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sGroessenwahl.h"
#include "library/modeleditor/sLeiste.h"
#include "library/modeleditor/sSchalter.h"
#include "platform/Dateifilter.h"
#include "platform/Schriften.h"
#include "platform/Twips.h"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <cmath>

namespace Quindel {

namespace {

// At 96 pixels per inch this is about 37.8 pixels per centimetre; Anordnen hands it to
// mGrafikraum.
constexpr double PixelProZentimeter = 96.0 / 2.54;

// Colour names, including scheme names such as cc-rahmen1, are resolved through
// mBerechnung::FarbeAusText.
QColor farbe(const QString& text) { return Applikation::Elementdienste::farbe(text, &mBerechnung::FarbeAusText); }

// Takes twips and places the widget in pixels. Width and height are kept at least 1 pixel, so a
// zero or tiny size still leaves a widget with an area.
void platzieren(QWidget* w, double linksTw, double obenTw, double breiteTw, double höheTw)
{
    w->setGeometry(Plattform::pixelAusTwips(linksTw), Plattform::pixelAusTwips(obenTw),
                   std::max(1, Plattform::pixelAusTwips(breiteTw)), std::max(1, Plattform::pixelAusTwips(höheTw)));
}

// A filled rectangle with a border of one pixel.
void rahmenFarben(QFrame* f, const QString& rand, const QString& füllung)
{
    // %1 takes the fill and %2 the border, which is the reverse of the parameter order.
    f->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %2;")
                         .arg(farbe(füllung).name(), farbe(rand).name()));
}

} // namespace

// Builds the user bar, the selection bar and the error box. The initial size, the picture size and
// the first display of the selection come last, once every child exists.
sDiagramm::sDiagramm(QWidget* eltern) : Applikation::Diagrammelement<cDiagramm, sLeiste, sEingabe, sGrößenwahl>(eltern)
{
    leiste_ = new sLeiste(this);
    leiste_->setSchalterListe(Befehlsliste);
    // A click on the bar hands the clicked term to SchalterAusführen.
    leiste_->Klick.verbinden([this](QString& begriff) { SchalterAusführen(begriff); });

    auswahlFrame_ = new QWidget(this);
    // Each selection input is a child of the selection frame, with no unit and font size 7.
    auto eingabe = [this](const QString& titel, int typ) {
        auto* e = new sEingabe(auswahlFrame_);
        e->setTitel(titel);
        e->setEingabeTyp(typ);
        e->setEinheit(QString());
        e->setSchriftgröße(QStringLiteral("7"));
        return e;
    };
    // The series number is a whole number from 1 to 100 in steps of 1.
    auswahlDatenreihe_ = eingabe(QString(), 0);
    auswahlDatenreihe_->setNachkommastellen(0);
    auswahlDatenreihe_->setIntervall(1);
    auswahlDatenreihe_->setMinimum(1);
    auswahlDatenreihe_->setMaximum(100);
    // The colour input offers the entries of Farbliste.
    auswahlFarbe_ = eingabe(QString(), 3);
    auswahlFarbe_->setBegriffsListe(Farbliste);
    objektX_ = eingabe(QStringLiteral("Ob"), 0);
    objektY_ = eingabe(QStringLiteral("Ob"), 0);
    // The object numbers start with the range 1 to 1; auswahlZeigen raises the maximum to the
    // diagram's object count.
    for (sEingabe* e : {objektX_, objektY_}) {
        e->setNachkommastellen(0);
        e->setIntervall(1);
        e->setMinimum(1);
        e->setMaximum(1);
    }
    auto wahl = [this](const QString& titel) {
        auto* g = new sGrößenwahl(auswahlFrame_);
        g->setTitel(titel);
        return g;
    };
    größeX_ = wahl(QStringLiteral("X"));
    größeY_ = wahl(QStringLiteral("Y"));
    speichern_ = new sSchalter(auswahlFrame_);
    speichern_->setBeschriftung(QStringLiteral("Speichern"));
    speichern_->Klick.verbinden([this] { KonfigurationSpeichern(); });

    // What the user changes goes into the selection state, then to the diagram's handler.
    auto handler = [this](void (cDiagramm::*h)()) {
        // While auswahlZeigen is writing values into the inputs, their change signals return here
        // at once. Without this, a half-written bar would be read back into the selection and a
        // handler called with it.
        return [this, h] {
            if (imZeigen_)
                return;
            auswahlLesen();
            (this->*h)();
            // The bar is shown again because the handler may have changed the selection, for
            // example a quantity list.
            auswahlZeigen();
        };
    };
    auswahlDatenreihe_->Änderung.verbinden(handler(&cDiagramm::NachDatenreihenwahl));
    auswahlFarbe_->Änderung.verbinden(handler(&cDiagramm::NachFarbwahl));
    for (sEingabe* e : {objektX_, objektY_})
        e->Änderung.verbinden(handler(&cDiagramm::NachObjektwahl));
    for (sGrößenwahl* g : {größeX_, größeY_})
        g->Änderung.verbinden([h = handler(&cDiagramm::NachGrößenwahl)](QString&) { h(); });
    AuswahlGeändert.verbinden([this] { auswahlZeigen(); });

    // The error box: title band, text area, label and button, 2655 × 1455 twips.
    fehlerKasten_ = new QFrame(this);
    // Vertical layout in twips: title band 0 to 255, text frame 240 to 1215, button 1200 to 1455.
    // Each part overlaps the previous one by 15 twips, and the button ends at the box's height.
    platzieren(fehlerKasten_, 0, 0, 2655, 1455);
    fehlerRahmen1_ = new QFrame(fehlerKasten_);
    platzieren(fehlerRahmen1_, 0, 0, 2655, 255);
    fehlerRahmen2_ = new QFrame(fehlerKasten_);
    platzieren(fehlerRahmen2_, 0, 240, 2655, 975);
    fehlerTitel_ = new QLabel(QStringLiteral("Fehlerreport"), fehlerKasten_);
    platzieren(fehlerTitel_, 120, 45, 2415, 165);
    fehlerTitel_->setAlignment(Qt::AlignCenter);
    fehlerTitel_->setFont(Plattform::schrift(QStringLiteral("Arial"), 6.75));
    // The font is taken back from the label after setting it, so only bold is added to the same
    // face and size.
    QFont fett = fehlerTitel_->font();
    fett.setBold(true);
    fehlerTitel_->setFont(fett);
    fehlerText_ = new QLabel(fehlerKasten_);
    platzieren(fehlerText_, 120, 360, 2415, 735);
    fehlerText_->setWordWrap(true);
    fehlerText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fehlerText_->setFont(Plattform::schrift(QStringLiteral("Arial"), 6.75));
    for (QLabel* l : {fehlerTitel_, fehlerText_})
        l->setAttribute(Qt::WA_TranslucentBackground);
    fehlerSchalter_ = new sSchalter(fehlerKasten_);
    platzieren(fehlerSchalter_, 0, 1200, 2655, 255);
    fehlerSchalter_->setBeschriftung(QStringLiteral("Danke für den Hinweis"));
    fehlerSchalter_->Klick.verbinden([this] { fehlerKasten_->hide(); });
    // The colours are set once here; FarbschemaAktualisieren sets them again after a scheme
    // change.
    FehlerkastenFarben();
    fehlerKasten_->hide();
    // Each error replaces the text and brings the box in front of the plotting surface until its
    // button is clicked.
    Fehler.verbinden([this](const QString& text) {
        Fehlerkasten::textSetzen(*fehlerKasten_, *fehlerText_, text);
        fehlerKasten_->show();
        fehlerKasten_->raise();
    });

    // The starting size is 6000 × 4500 twips; the picture is then sized to the surface that
    // results.
    resize(Plattform::pixelAusTwips(6000), Plattform::pixelAusTwips(4500));
    bildGrößeSetzen(fläche_->size());
    auswahlZeigen();
}

// Returns the text as Fehlerkasten::textSetzen last left it in the label.
QString sDiagramm::FehlerText() const { return fehlerText_->text(); }

// ---- Selection bar -------------------------------------------------------------------------------

void sDiagramm::auswahlZeigen()
{
    // Guards against re-entry. Setting the flag also makes the change handlers return early while
    // the inputs are filled below.
    if (imZeigen_)
        return;
    imZeigen_ = true;
    const Diagrammauswahl& a = Auswahl();
    auswahlDatenreihe_->setWert(a.Datenreihe);
    auswahlFarbe_->setWert(a.Farbe);
    for (sEingabe* e : {objektX_, objektY_})
        e->setMaximum(std::max(1, a.ObjektMaximum));
    objektX_->setWert(a.ObjektnummerX);
    objektY_->setWert(a.ObjektnummerY);
    auto wahl = [](sGrößenwahl* w, const Größenwahl& g) {
        // An empty list falls back to the single current quantity, so the chooser always has
        // something to show.
        w->setListeGrößen(g.ListeGrößen.isEmpty() ? g.WertGröße : g.ListeGrößen);
        w->setListeSchlüssel(g.ListeSchlüssel);
        w->setWertGröße(g.WertGröße);
        w->setWertTeil(g.WertTeil);
    };
    wahl(größeX_, a.GrößeX);
    wahl(größeY_, a.GrößeY);
    // The flag is cleared before the layout, so later user changes reach the handlers again.
    imZeigen_ = false;
    AuswahlLeisteAnordnen();
}

// The component input inside the X quantity chooser.
sEingabe& sDiagramm::AuswahlTeilX() { return größeX_->TeilEingabe(); }
sEingabe& sDiagramm::AuswahlTeilY() { return größeY_->TeilEingabe(); }

void sDiagramm::auswahlLesen()
{
    // The reverse of auswahlZeigen, but only the chosen values are read back; lists and keys stay
    // as the diagram set them.
    Diagrammauswahl& a = Auswahl();
    a.Datenreihe = auswahlDatenreihe_->Wert();
    a.Farbe = auswahlFarbe_->Wert();
    a.ObjektnummerX = objektX_->Wert();
    a.ObjektnummerY = objektY_->Wert();
    a.GrößeX.WertGröße = größeX_->WertGröße();
    a.GrößeY.WertGröße = größeY_->WertGröße();
    a.GrößeX.WertTeil = größeX_->WertTeil();
    a.GrößeY.WertTeil = größeY_->WertTeil();
}

// ---- Layout ----------------------------------------------------------------------------------------

void sDiagramm::Anordnen()
{
    // Stacks from the bottom up: user bar, then the selection frame, then the plotting surface
    // filling the rest from the top.
    const int w = width(), h = height();
    Applikation::mGrafikraum::PixelFaktorSetzen(PixelProZentimeter);
    // Both bar settings are numbers; any nonzero value shows that bar.
    const bool benutzer = Benutzerleiste() != 0, auswahl = AuswahlLeiste() != 0;
    int flächenHöhe = h;
    if (benutzer) {
        leiste_->resize(w, leiste_->height());
        leiste_->Anordnen();
        leiste_->move(0, std::abs(h - leiste_->height()));
        leiste_->show();
        // Example: a control 400 high with a 30-pixel bar puts the bar at 370, and 370 remains for
        // the surface.
        flächenHöhe = std::abs(h - leiste_->height());
    } else {
        leiste_->hide();
    }
    if (auswahl) {
        const int lh = benutzer ? leiste_->height() : 0;
        auswahlFrame_->resize(w, Plattform::pixelAusTwips(495));
        // Continuing the example, a 33-pixel frame goes to 337, and the surface is 337 high.
        auswahlFrame_->move(0, std::abs(h - lh - auswahlFrame_->height()));
        AuswahlLeisteAnordnen();
        auswahlFrame_->show();
        flächenHöhe = std::abs(h - lh - auswahlFrame_->height());
    } else {
        auswahlFrame_->hide();
    }
    fläche_->setGeometry(0, 0, w, flächenHöhe);
    // The error box stays centred over the whole control at every layout.
    fehlerKasten_->move((w - fehlerKasten_->width()) / 2, (h - fehlerKasten_->height()) / 2);
    // The picture is replaced only when the surface really changed size, so an ordinary layout
    // keeps what has been drawn.
    if (fläche_->size() != fläche_->bild().size()) {
        bildGrößeSetzen(fläche_->size());
        // A new picture starts empty: the frame is drawn again at once.
        Konstruktion();
    }
    update();
}

void sDiagramm::AuswahlLeisteAnordnen()
{
    // The width is split into seven units: series 0.75, colour 1, object numbers 1, quantity
    // choosers 3.25, save 1. At 700 pixels one unit is 100, so the save button starts at 600.
    const double u = auswahlFrame_->width() / 7.0;
    // Two rows: the second starts at 240 twips, overlapping the first row of 255 by 15.
    const int zeile = Plattform::pixelAusTwips(255), zweite = Plattform::pixelAusTwips(240);
    auto setzen = [](QWidget* c, double links, double oben, double breite, double höhe) {
        c->setGeometry(static_cast<int>(std::lround(links)), static_cast<int>(std::lround(oben)),
                       std::max(1, static_cast<int>(std::lround(breite))), std::max(1, static_cast<int>(höhe)));
    };
    setzen(auswahlDatenreihe_, 0, 0, 0.75 * u, Plattform::pixelAusTwips(495));
    setzen(auswahlFarbe_, 0.75 * u, 0, u, Plattform::pixelAusTwips(495));
    setzen(objektX_, 1.75 * u, 0, u, zeile);
    setzen(objektY_, 1.75 * u, zweite, u, zeile);
    // The quantity choosers show the component beside the quantity when a vector is listed.
    setzen(größeX_, 2.75 * u, 0, 3.25 * u, zeile);
    setzen(größeY_, 2.75 * u, zweite, 3.25 * u, zeile);
    // The save button spans both rows and stands at the right end.
    setzen(speichern_, 6 * u, 0, u, Plattform::pixelAusTwips(525));
}

// ---- Plotting surface --------------------------------------------------------------------------

void sDiagramm::bildGrößeSetzen(QSize größe)
{
    // The picture takes the surface's size and is filled with the background colour.
    fläche_->größeSetzen(größe, farbe(FarbeHintergrund()));
}

// Only a repaint is requested; no picture is replaced here.
void sDiagramm::HintergrundSetzen()
{
    // The frame clears the whole surface in the background colour at its next drawing.
    fläche_->update();
}

// ---- Error box, colour scheme ------------------------------------------------------------------

void sDiagramm::FehlerkastenFarben()
{
    // The title band lies on the background colour and the text area on cc-anzeige2, both with a
    // cc-rahmen1 border.
    rahmenFarben(fehlerRahmen1_, QStringLiteral("cc-rahmen1"), QStringLiteral("cc-hintergrund"));
    rahmenFarben(fehlerRahmen2_, QStringLiteral("cc-rahmen1"), QStringLiteral("cc-anzeige2"));
}

// Applies the new scheme to the error box, the frame, every child control and the bar, then
// redraws the diagram with Wiederherstellen.
void sDiagramm::FarbschemaAktualisieren()
{
    FehlerkastenFarben();
    setFarbeRahmen(QStringLiteral("cc-rahmen1"));
    fehlerSchalter_->FarbschemaAktualisieren();
    for (sEingabe* e : {auswahlDatenreihe_, auswahlFarbe_, objektX_, objektY_})
        e->FarbschemaAktualisieren();
    größeX_->FarbschemaAktualisieren();
    größeY_->FarbschemaAktualisieren();
    speichern_->FarbschemaAktualisieren();
    leiste_->FarbschemaAktualisieren();
    Wiederherstellen();
}

// ---- Dialogs and printing ------------------------------------------------------------------------

void sDiagramm::SpeichernMitDialog()
{
    // A nonzero Modus works with recordings (.rec), otherwise with diagrams (.dia).
    const bool aufzeichnung = Modus() != 0;
    QFileDialog dialog(this, aufzeichnung ? QStringLiteral("Aufzeichnung speichern") : QStringLiteral("Diagramm speichern"),
                       Pfad(), Plattform::dateiFilter(aufzeichnung ? QStringLiteral("Aufzeichnungen (*.rec)|*.rec")
                                                                   : QStringLiteral("Diagramm (*.dia)|*.dia")));
    Applikation::Dateidialog::einrichten(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is added when the typed name has none.
    dialog.setDefaultSuffix(aufzeichnung ? QStringLiteral("rec") : QStringLiteral("dia"));
    // Cancelling or choosing nothing leaves everything unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString name = dialog.selectedFiles().constFirst();
    if (!name.isEmpty())
        Speichern(name);
}

void sDiagramm::ÖffnenMitDialog()
{
    const bool aufzeichnung = Modus() != 0;
    QFileDialog dialog(this, aufzeichnung ? QStringLiteral("Aufzeichnung öffnen") : QStringLiteral("Diagramm öffnen"),
                       Pfad(), Plattform::dateiFilter(aufzeichnung ? QStringLiteral("Aufzeichnungen (*.rec)|*.rec")
                                                                   : QStringLiteral("Diagramm (*.dia)|*.dia")));
    Applikation::Dateidialog::einrichten(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that already exists can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(aufzeichnung ? QStringLiteral("rec") : QStringLiteral("dia"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString name = dialog.selectedFiles().constFirst();
    if (name.isEmpty())
        return;
    Öffnen(name);
    // After loading, the diagram is drawn again from the data just read.
    Wiederherstellen();
}

void sDiagramm::DruckenMitDialog()
{
    // The dialog starts in the folder Pfad.
    DruckenMitDialogIn(Pfad());
}

} // namespace Quindel
