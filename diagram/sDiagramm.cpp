// The workbench's x-y diagram element: drawing box, toolbar, selection frame and layout.
#include "diagram/sDiagramm.h"

#include "diagram/mGrafikraum.h"
#include "elements/mMeldungen.h"
#include "elements/sEingabe.h"
#include "elements/sGroessenwahl.h"
#include "elements/sLeiste.h"
#include "elements/sSchalter.h"
#include "platform/Twips.h"
#include "stores/mDefinitionen.h"

#include <cmath>

namespace Applikation {

namespace {

// 96 pixels per inch over 2.54 centimetres per inch, about 37.8 pixels per centimetre; Anordnen
// hands it to mGrafikraum as the pixel factor.
constexpr double PixelProZentimeter = 96.0 / 2.54;
// Shown in place of an empty object or quantity list; it is also the first entry of the colour
// list.
const QString leer = QStringLiteral("<Leer>");

} // namespace

sDiagramm::sDiagramm(QWidget* eltern) : Diagrammelement<cDiagramm, sLeiste, sEingabe, sGrößenwahl>(eltern)
{
    leiste_ = new sLeiste(this);
    // Captions are separated by semicolons; a click passes the caption to Schaltergedrückt, and
    // from there to SchalterAusführen.
    leiste_->setSchalterListe(QStringLiteral(">x<;<x>;>y<;<y>;Einpassen;Ursprung;Proportional;Verbinden;Drucken"));
    leiste_->Klick.verbinden([this](QString& begriff) { Schaltergedrückt(begriff); });

    auswahlFrame_ = new QWidget(this);
    neu_ = new sSchalter(auswahlFrame_);
    neu_->setBeschriftung(QStringLiteral("N"));
    löschen_ = new sSchalter(auswahlFrame_);
    löschen_->setBeschriftung(QStringLiteral("L"));
    // Each selection input has no unit and is a child of the selection frame, so it is hidden and
    // shown together with the frame.
    auto eingabe = [this](const QString& titel) {
        auto* e = new sEingabe(auswahlFrame_);
        e->setTitel(titel);
        e->setEinheit(QString());
        return e;
    };
    // The series chooser starts with the range 0 to 0 and the value 0; auswahlZeigen later
    // replaces both from the selection state.
    auswahlDatenreihe_ = eingabe(QString());
    auswahlDatenreihe_->setEingabeTyp(0);
    auswahlDatenreihe_->setIntervall(1);
    auswahlDatenreihe_->setMinimum(0);
    auswahlDatenreihe_->setMaximum(0);
    auswahlDatenreihe_->setNachkommastellen(0);
    auswahlDatenreihe_->setWert(QStringLiteral("0"));
    auswahlFarbe_ = eingabe(QString());
    auswahlFarbe_->setEingabeTyp(3);
    auswahlFarbe_->setBegriffsListe(
        QStringLiteral("<Leer>;Schwarz;Grau;Braun;Rot;Orange;Gelb;Grün;Türkis;Blau;Violett;Weiß"));
    // "Rot" stands only until the first auswahlZeigen sets the selection's colour.
    auswahlFarbe_->setWert(QStringLiteral("Rot"));
    objektX_ = eingabe(QStringLiteral("Objekt"));
    objektY_ = eingabe(QStringLiteral("Objekt"));
    for (sEingabe* e : {objektX_, objektY_})
        e->setEingabeTyp(3);
    auto wahl = [this](const QString& titel, const QString& größe) {
        auto* g = new sGrößenwahl(auswahlFrame_);
        g->setTitel(titel);
        g->setWertGröße(größe);
        return g;
    };
    größeX_ = wahl(QStringLiteral("X"), QStringLiteral("Zeit"));
    größeY_ = wahl(QStringLiteral("Y"), QStringLiteral("Geschwindigkeit"));

    // What the user changes goes to the selection state, then to the diagram's handler, and the
    // title follows the chosen series.
    auto übernehmen = [this] {
        // All eight values are copied from the children, whichever one changed, so the selection
        // state always matches the whole frame.
        Diagrammauswahl& a = Auswahl();
        a.Datenreihe = auswahlDatenreihe_->Wert();
        a.Farbe = auswahlFarbe_->Wert();
        a.ObjektX = objektX_->Wert();
        a.ObjektY = objektY_->Wert();
        a.GrößeX = größeX_->WertGröße();
        a.GrößeY = größeY_->WertGröße();
        a.TeilX = größeX_->WertTeil();
        a.TeilY = größeY_->WertTeil();
    };
    // Builds one callback per cDiagramm handler; while auswahlZeigen fills the children it does
    // nothing, so values set from code never come back as user edits.
    auto handler = [this, übernehmen](void (cDiagramm::*h)()) {
        return [this, übernehmen, h] {
            if (imZeigen_)
                return;
            übernehmen();
            nachÄnderung(h);
        };
    };
    auswahlDatenreihe_->Änderung.verbinden(handler(&cDiagramm::AuswahlAnzeigen));
    objektX_->Änderung.verbinden(handler(&cDiagramm::NachObjektwahl));
    objektY_->Änderung.verbinden(handler(&cDiagramm::NachObjektwahl));
    for (sGrößenwahl* g : {größeX_, größeY_})
        g->Änderung.verbinden([h = handler(&cDiagramm::NachGrößenwahl)](QString&) { h(); });
    auswahlFarbe_->Änderung.verbinden(handler(&cDiagramm::NachFarbwahl));
    // Adding a series runs the handler directly, without copying the children into the selection
    // first.
    neu_->Klick.verbinden([this] { nachÄnderung(&cDiagramm::DatenreiheHinzufügen); });
    löschen_->Klick.verbinden([this] {
        // With no series there is nothing to delete, and no question is asked.
        if (AnzahlDatenreihen() <= 0)
            return;
        const int n = GewählteDatenreihe();
        const QString frage = QStringLiteral("Sie sind dabei, die aktuelle Datenreihe ") + QString::number(n)
            + QStringLiteral(" aus diesem Diagramm zu entfernen. Sind Sie ganz sicher?");
        // Only the answer 2 deletes; any other answer leaves the series untouched.
        if (mMeldungen::FrageStellen(frage) != 2)
            return;
        DatenreiheLöschen(n);
        // The title follows whichever series is chosen after the deletion.
        TitelSetzen(GewählteDatenreihe());
    });
    // Each change of the selection state on the diagram side refreshes the children.
    AuswahlGeändert.verbinden([this] { auswahlZeigen(); });
    Fehler.verbinden([](const QString& text) { mMeldungen::FehlerZeigen(text); });

    // The element starts at 6000 × 4500 twips; the picture is made at the drawing box's size,
    // white, before Einrichten and the first filling of the selection frame.
    resize(Plattform::pixelAusTwips(6000), Plattform::pixelAusTwips(4500));
    fläche_->größeSetzen(fläche_->size(), Qt::white);
    Einrichten();
    auswahlZeigen();
}

// Calls the given cDiagramm member on this element, then sets the title from the chosen series.
void sDiagramm::nachÄnderung(void (cDiagramm::*h)())
{
    (this->*h)();
    TitelSetzen(GewählteDatenreihe());
}

void sDiagramm::Schaltergedrückt(QString& begriff)
{
    SchalterAusführen(begriff);
}

// --- Printing ------------------------------------------------------------------------------------

void sDiagramm::DruckenMitDialog()
{
    DruckenMitDialogIn(mDefinitionen::AktuellerOrdner);
}

// --- Layout ------------------------------------------------------------------------------------

void sDiagramm::Anordnen()
{
    const int w = width(), h = height();
    // Set on each layout, so turned texts are placed at the screen's 96 pixels per inch.
    mGrafikraum::PixelFaktorSetzen(PixelProZentimeter);
    // When editing is on, the toolbar sits at the top, the selection frame at the bottom and the
    // drawing between them: h = 300, toolbar 30 and frame 60 put the frame at y 240 and the
    // drawing at 30 with height 210; std::abs keeps the sizes non-negative when the element is
    // smaller than the bars.
    if (mDefinitionen::Bearbeitungsstatus != 0) {
        leiste_->resize(w, leiste_->height());
        leiste_->Anordnen();
        auswahlFrame_->resize(w, auswahlFrame_->height());
        AuswahlleisteAnordnen();
        const int fh = auswahlFrame_->height(), lh = leiste_->height();
        auswahlFrame_->move(0, std::abs(h - fh));
        fläche_->setGeometry(0, lh, w, std::abs(h - lh - fh));
        leiste_->show();
        auswahlFrame_->show();
    } else {
        leiste_->hide();
        auswahlFrame_->hide();
        fläche_->setGeometry(0, 0, w, h);
    }
    // The picture is made again only when the size changed; otherwise the box is just repainted.
    if (fläche_->size() != fläche_->bild().size()) {
        fläche_->größeSetzen(fläche_->size(), Qt::white);
        // A new picture starts empty: the frame is drawn again at once.
        Konstruktion();
    }
    fläche_->update();
}

void sDiagramm::AuswahlleisteAnordnen()
{
    // The row height is the X chooser's minimal height converted from twips, at least 1 pixel, and
    // the frame is two rows high.
    const int h = std::max(1, Plattform::pixelAusTwips(größeX_->MinimaleHöhe().value_or(0.0)));
    auswahlFrame_->resize(auswahlFrame_->width(), 2 * h);
    // The width is split into seven units; at a width of 700, u = 100: N and L are 37.5 wide each,
    // the series field 75, colour 100 over both rows, the objects 200 and the quantity choosers
    // 325.
    const double u = auswahlFrame_->width() / 7.0;
    auto setzen = [](QWidget* c, double links, double oben, double breite, double höhe) {
        // Position and width are rounded, the height is truncated, and each size is at least 1
        // pixel.
        c->setGeometry(static_cast<int>(std::lround(links)), static_cast<int>(std::lround(oben)),
                       std::max(1, static_cast<int>(std::lround(breite))), std::max(1, static_cast<int>(höhe)));
    };
    setzen(neu_, 0, 0, 0.375 * u, h);
    setzen(löschen_, 0.375 * u, 0, 0.375 * u, h);
    setzen(auswahlDatenreihe_, 0, h, 0.75 * u, h);
    setzen(auswahlFarbe_, 0.75 * u, 0, u, 2 * h);
    setzen(objektX_, 1.75 * u, 0, 2 * u, h);
    setzen(objektY_, 1.75 * u, h, 2 * u, h);
    // The quantity chooser of each axis: the quantity, and beside it the component.
    setzen(größeX_, 3.75 * u, 0, 3.25 * u, h);
    // The Y chooser uses its own minimal height, both as its top and as its height, so its row can
    // start at another height than h when the two choosers differ.
    const int hY = std::max(1, Plattform::pixelAusTwips(größeY_->MinimaleHöhe().value_or(0.0)));
    setzen(größeY_, 3.75 * u, hY, 3.25 * u, hY);
}

// --- Selection frame ---------------------------------------------------------------------------

void sDiagramm::auswahlZeigen()
{
    // Setting the children from code raises no change of theirs; the guard keeps it so.
    if (imZeigen_)
        return;
    imZeigen_ = true;
    const Diagrammauswahl& a = Auswahl();
    // The range goes in before the value, which may lie outside the range set before.
    auswahlDatenreihe_->setMinimum(a.DatenreiheMinimum);
    auswahlDatenreihe_->setMaximum(a.DatenreiheMaximum);
    auswahlDatenreihe_->setWert(a.Datenreihe);
    auswahlFarbe_->setWert(a.Farbe);
    // An empty list is replaced by "<Leer>", so no chooser is ever given an empty list.
    auto liste = [](const QString& l) { return l.isEmpty() ? leer : l; };
    objektX_->setBegriffsListe(liste(a.ObjektListeX));
    objektX_->setWert(a.ObjektX);
    objektY_->setBegriffsListe(liste(a.ObjektListeY));
    objektY_->setWert(a.ObjektY);
    auto wahl = [&liste](sGrößenwahl* w, const QString& größen, const QString& schlüssel, const QString& größe,
                         const QString& teil) {
        w->setListeGrößen(liste(größen));
        w->setListeSchlüssel(schlüssel);
        w->setWertGröße(größe);
        w->setWertTeil(teil);
    };
    wahl(größeX_, a.GrößenListeX, a.SchlüsselListeX, a.GrößeX, a.TeilX);
    wahl(größeY_, a.GrößenListeY, a.SchlüsselListeY, a.GrößeY, a.TeilY);
    imZeigen_ = false;
}

sEingabe& sDiagramm::AuswahlTeilX() { return größeX_->TeilEingabe(); }
sEingabe& sDiagramm::AuswahlTeilY() { return größeY_->TeilEingabe(); }

void sDiagramm::TabZieleAktualisieren()
{
    // Tab runs colour, object x, quantity x, object y, quantity y and back to the colour; a
    // quantity chooser passes through its component on the way.
    auswahlFarbe_->TabZieleSetzen(objektX_, &größeY_->TeilEingabe());
    objektX_->TabZieleSetzen(&größeX_->GrößenEingabe(), auswahlFarbe_);
    größeX_->TabZieleSetzen(objektY_, objektX_);
    objektY_->TabZieleSetzen(&größeY_->GrößenEingabe(), &größeX_->TeilEingabe());
    größeY_->TabZieleSetzen(auswahlFarbe_, objektY_);
    // The series chooser is outside the tab cycle; tab leaves it pointing to itself.
    auswahlDatenreihe_->TabZieleSetzen(auswahlDatenreihe_, auswahlDatenreihe_);
}

// --- Element interface -------------------------------------------------------------------------

void sDiagramm::FarbschemaAktualisieren()
{
    // The children are updated first and the cDiagramm part last.
    for (sEingabe* e : {auswahlDatenreihe_, auswahlFarbe_, objektX_, objektY_})
        e->FarbschemaAktualisieren();
    größeX_->FarbschemaAktualisieren();
    größeY_->FarbschemaAktualisieren();
    leiste_->FarbschemaAktualisieren();
    neu_->FarbschemaAktualisieren();
    löschen_->FarbschemaAktualisieren();
    cDiagramm::FarbschemaAktualisieren();
}

void sDiagramm::SchriftenAktualisieren()
{
    for (sEingabe* e : {auswahlDatenreihe_, auswahlFarbe_, objektX_, objektY_})
        e->SchriftenAktualisieren();
    größeX_->SchriftenAktualisieren();
    größeY_->SchriftenAktualisieren();
    // New fonts can change the choosers' minimal heights, so the selection bar is laid out again
    // before the cDiagramm part updates.
    AuswahlleisteAnordnen();
    cDiagramm::SchriftenAktualisieren();
}

void sDiagramm::LeistenBestücken()
{
    // The tab targets are set once the cDiagramm part has filled the bars.
    cDiagramm::LeistenBestücken();
    TabZieleAktualisieren();
}

} // namespace Applikation
