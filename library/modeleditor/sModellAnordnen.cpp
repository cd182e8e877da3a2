// The model element's layout, its lower bar and the colour scheme of its children.
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/mModell.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sLeiste.h"
#include "library/modeleditor/sModell.h"
#include "platform/Twips.h"

#include <QFrame>
#include <cmath>

namespace Quindel {

namespace {

// Rounds to the nearest whole pixel with halves going away from zero, so positions computed in
// twips land on the pixel grid.
int pixel(double twips)
{
    return static_cast<int>(std::lround(twips / Plattform::TwipsProPixel));
}

double twips(int pixel)
{
    return pixel * Plattform::TwipsProPixel;
}

// Only the vertical position changes; the horizontal one stays as it is.
void setTop(QWidget& w, double t)
{
    w.move(w.x(), pixel(t));
}

void setHöhe(QWidget& w, double h)
{
    w.resize(w.width(), pixel(h));
}

void setBreite(QWidget& w, double b)
{
    w.resize(pixel(b), w.height());
}

// A bar takes its height from its rows at its new width; a hidden bar gets no resize event,
// so it is laid out here before its height is read.
void setBreite(sLeiste& l, double b)
{
    l.resize(pixel(b), l.height());
    l.Anordnen();
}

} // namespace

// Benutzerleiste_ selects the bars: 0 none, 1 lower only, 2 upper only, 3 both. Any other value
// leaves positions and heights untouched, but the width and the new hidden image are still set.
void sModell::Anordnen()
{
    const double W = twips(width());
    const double H = twips(height());
    QString untere = UntereLeisteListe;
    // The lower bar offers an assignment button only while assignments are not made automatically.
    if (Berechnung_->ZuordnungenAutomatisch() == 0)
        untere += QStringLiteral(";Zuordnung");
    QWidget& zf = *zeichenfläche_;
    auto hLeiste = [this] { return twips(leiste_->height()); };
    auto hOben = [this] { return twips(leisteOben_->height()); };
    switch (Benutzerleiste_) {
    case 0:
        leiste_->hide();
        leisteOben_->hide();
        setTop(zf, 0);
        setHöhe(zf, H);
        setTop(*editierfeld_, 0);
        setTop(*kurzeingabeFeld_, 0);
        break;
    case 1:
        leiste_->setSchalterListe(untere);
        leiste_->show();
        leisteOben_->hide();
        setBreite(*leiste_, W);
        setTop(zf, 0);
        setTop(*editierfeld_, 0);
        setTop(*kurzeingabeFeld_, 0);
        // std::abs keeps the height positive when the bar is taller than the element, for example
        // H 300 and bar 500 give 200.
        setHöhe(zf, std::abs(H - hLeiste()));
        // The height is read back from the surface in pixels, so the bar starts exactly where the
        // rounded surface ends.
        setTop(*leiste_, twips(zf.height()));
        break;
    case 2:
        leisteOben_->setSchalterListe(ObereLeisteListe);
        leisteOben_->show();
        leiste_->hide();
        // The bar must be laid out at its new width before hOben reads its height below.
        setBreite(*leisteOben_, W);
        setTop(*leisteOben_, 0);
        setTop(zf, hOben());
        setTop(*editierfeld_, hOben());
        setTop(*kurzeingabeFeld_, hOben());
        setHöhe(zf, std::abs(H - hOben()));
        break;
    case 3:
        leiste_->setSchalterListe(untere);
        leisteOben_->setSchalterListe(ObereLeisteListe);
        setTop(*leisteOben_, 0);
        // Both widths are set before any bar height is read, because each bar's height depends on
        // its rows at that width.
        setBreite(*leiste_, W);
        setBreite(*leisteOben_, W);
        leiste_->show();
        leisteOben_->show();
        setTop(zf, hOben());
        setTop(*editierfeld_, hOben());
        setTop(*kurzeingabeFeld_, hOben());
        setHöhe(zf, std::abs(H - hOben() - hLeiste()));
        setTop(*leiste_, twips(zf.y()) + twips(zf.height()));
        break;
    default:
        break;
    }
    // Both surfaces in centimetres, as wide as the element, in the background colour.
    setBreite(zf, W);
    hintergrund_ = mModell::Farbe(FarbeHintergrund_);
    // The image is at least one pixel each way, so a surface of zero size still yields a usable
    // image. The previous drawing is discarded here.
    QImage neu(std::max(1, zf.width()), std::max(1, zf.height()), QImage::Format_RGB32);
    neu.fill(hintergrund_);
    tempBild_ = neu;
}

void sModell::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Anordnen replaces the hidden image with a blank one, so the redraw must follow it.
    Anordnen();
    Neuzeichnen();
}

void sModell::LeisteGewählt(const QString& beschriftung)
{
    // A press is ignored while another interaction is running. An unknown caption leaves the state
    // at 0, so nothing is created.
    if (z_.Interaktionszustand != 0)
        return;
    static const std::array<std::pair<const char16_t*, int>, 7> zustände{{
        {u"Referenz", 8}, {u"Verzweigung", 9}, {u"Parameter", 10}, {u"Zustand", 11},
        {u"Zwischengröße", 12}, {u"Änderungsrate", 13}, {u"Zuordnung", 14},
    }};
    for (const auto& [text, zustand] : zustände)
        if (beschriftung == QString::fromUtf16(text))
            z_.Interaktionszustand = zustand;
    // Änderungsrate (13) and Zuordnung (14) only set the state and create nothing here.
    NeuesElementAnlegen();
}

void sModell::NeuesElementAnlegen()
{
    static const std::array<const char16_t*, 5> wörter{u"Referenz", u"Verzweigung", u"Parameter", u"Zustand",
                                                        u"Zwischengröße"};
    const int zustand = z_.Interaktionszustand;
    if (zustand < 8 || zustand > 12)
        return;
    // The index is the state minus 8, so Parameter (10) picks wörter[2]. The new element becomes
    // the selection as a quantity.
    z_.AuswahlNummer = Berechnung_->NeuesElement(QString::fromUtf16(wörter[static_cast<std::size_t>(zustand - 8)]));
    z_.AuswahlArt = 1;
}

void sModell::FarbschemaAktualisieren()
{
    kurzeingabeEingabe_->FarbschemaAktualisieren();
    kurzeingabeLeiste_->FarbschemaAktualisieren();
    rahmenRandfarbe_ = mModell::Farbe(QStringLiteral("cc-rahmen1"));
    for (QFrame* r : {kurzeingabeRahmen_, rahmen_}) {
        QPalette p = r->palette();
        p.setColor(QPalette::WindowText, rahmenRandfarbe_);
        r->setPalette(p);
    }
    // Only inputs 1 to 14 are refreshed.
    for (int k = 1; k <= 14; ++k)
        Eingabe(k).FarbschemaAktualisieren();
    leisteOben_->FarbschemaAktualisieren();
    leiste_->FarbschemaAktualisieren();
    schalter_->FarbschemaAktualisieren();
    // The stored frame colour becomes the engine's numeric value for that colour name, written as
    // text.
    FarbeRahmen_ = QString::number(mBerechnung::FarbeAusText(QStringLiteral("cc-rahmen1")));
    Neuzeichnen();
}

} // namespace Quindel
