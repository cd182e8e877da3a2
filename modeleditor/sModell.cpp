// The model editor element's widgets: selection panel, bars, drawing surface and layout.
#include "modeleditor/sModell.h"

#include "diagram/fTabelle.h"

#include "elements/sEingabe.h"
#include "elements/sLeiste.h"
#include "elements/sSchalter.h"
#include "engine/cBerechnung.h"
#include "modeleditor/Bildflaeche.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "scene/mObjektraum.h"
#include "stores/mDefinitionen.h"
#include "stores/mModellraum.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace Applikation {

namespace {
const QString leer = QStringLiteral("<Leer>");
}

// The visible drawing surface: shows the picture last drawn.
class sModell::Bildfläche : public QWidget {
public:
    // The reference is held for the widget's whole life: the widget is a child of that same
    // element, so it cannot outlive it.
    explicit Bildfläche(sModell& m) : QWidget(&m), m_(m)
    {
        // Qt does not clear the background before painting, so paintEvent below must cover the
        // whole rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Move events arrive even with no button held, so the model sees hovering as well as
        // dragging.
        setMouseTracking(true);
    }

protected:
    // Pointer positions go to the model view in centimetres.
    static double cm(double pixel) { return pixel * 2.54 / 96.0; }
    void mousePressEvent(QMouseEvent* e) override
    {
        // Left button gives 1, right gives 2, and any other button gives 0.
        const int taste = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 0;
        // The position is converted at 96 pixels per inch: 96 pixels become 2.54 cm, and 48 pixels
        // become 1.27 cm.
        m_.MausRunter(taste, cm(e->position().x()), cm(e->position().y()));
        // The pointer shape is refreshed after each event, because handling the event may change
        // Zeigerform.
        m_.ZeigerformZeigen();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        m_.MausBewegt(cm(e->position().x()), cm(e->position().y()));
        m_.ZeigerformZeigen();
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        m_.MausHoch();
        m_.ZeigerformZeigen();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The background is filled first because the picture can be smaller than the widget, and
        // the opaque-paint attribute leaves nothing else underneath. Calling bild() here is what
        // takes the pending copy of the hidden picture.
        p.fillRect(rect(), Applikation::Bildfläche::farbe(m_.FarbeHintergrund()));
        p.drawImage(0, 0, m_.bild());
    }

private:
    sModell& m_;
};

sModell::sModell(QWidget* eltern) : QWidget(eltern)
{
    panel_ = new QWidget(this);
    panel_->setAutoFillBackground(true);
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, QColor(255, 192, 128));
    panel_->setPalette(palette);
    auswahlObjekt_ = new sEingabe(panel_);
    auswahlModell_ = new sEingabe(panel_);
    auto schalter = [this] { return new sSchalter(panel_); };
    objektBearbeiten_ = schalter();
    objektLöschen_ = schalter();
    objektDuplizieren_ = schalter();
    objektNeu_ = schalter();
    modellLöschen_ = schalter();
    modellDuplizieren_ = schalter();
    modellNeu_ = schalter();
    leisteOben_ = new sLeiste(this);
    leisteUnten_ = new sLeiste(this);
    leisteNeu_ = new sLeiste(this);
    // The surface needs the element as its parent, and it is created before any layout that
    // positions it.
    fläche_ = new Bildfläche(*this);
    leisteOben_->Klick.verbinden([this](QString& c) { LeisteObenGewählt(c); });
    leisteUnten_->Klick.verbinden([this](QString& c) { ElementArtWählen(c); });
    // RahmenAnlegen must run before SzenenRahmenAnlegen, whose colour-scheme step already touches
    // the short input, the editor frame and their buttons.
    RahmenAnlegen();
    SzenenRahmenAnlegen();
    // The connections are made after RahmenAnlegen, because they include the table buttons it
    // creates.
    AuswahlPanelVerbinden();
    AuswahlPanelBestücken();

    resize(Plattform::pixelAusTwips(11415), Plattform::pixelAusTwips(13800));
    // The layout is done directly after the resize. This places every control and creates the
    // hidden picture at the surface's size.
    SteuerelementeAnordnen();
}

sModell::~sModell()
{
    // The data set is released first, so the shared table window no longer refers to it.
    DatensatzLösen();
    // cModell is detached from the painter before the painter is destroyed, so it never holds a
    // dangling pointer.
    setTempFläche(nullptr);
    tempMaler_.reset();
}

QRect sModell::zeichenflächeRechteck() const { return fläche_->geometry(); }

void sModell::ZeigerformZeigen()
{
    // Zeigerform 5 shows the four-way move cursor; every other value shows the arrow.
    fläche_->setCursor(Zeigerform() == 5 ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void sModell::tempGrößeSetzen(QSize größe)
{
    // A zero-height surface still gets a 1×1 picture, so the image and its painter are never null.
    größe = größe.expandedTo(QSize(1, 1));
    // If the size is unchanged and a painter exists, the function returns early; the picture and
    // everything drawn on it are kept.
    if (temp_.size() == größe && tempMaler_)
        return;
    // The picture last shown stays on screen until the next one is shown.
    bild();
    // The painter is detached and released before the image it paints on is reassigned.
    setTempFläche(nullptr);
    tempMaler_.reset();
    // 96 dots per inch, so that a centimetre of the drawing is the screen's centimetre.
    const int punkteProMeter = static_cast<int>(std::lround(96.0 / 0.0254));
    temp_ = QImage(größe, QImage::Format_RGB32);
    temp_.setDotsPerMeterX(punkteProMeter);
    temp_.setDotsPerMeterY(punkteProMeter);
    // Areas the model never draws on show the background colour rather than uninitialised pixels.
    temp_.fill(Applikation::Bildfläche::farbe(FarbeHintergrund()));
    tempMaler_ = std::make_unique<Plattform::MalerZeichenfläche>(temp_);
    setTempFläche(tempMaler_.get());
}

void sModell::BildZeigen()
{
    // Only the picture is marked stale and a repaint is queued; the copy happens later in bild().
    // Three calls before one paint cost a single copy.
    bildVeraltet_ = true;
    fläche_->update();
}

const QImage& sModell::bild() const
{
    // The method is const but updates the mutable cache, so paintEvent can call it through a const
    // path.
    if (bildVeraltet_) {
        // A deep copy: the painter of the hidden picture stays active on its own image.
        bild_ = temp_.copy();
        bildVeraltet_ = false;
    }
    return bild_;
}

// --- Layout ------------------------------------------------------------------------------------

void sModell::SteuerelementeAnordnen()
{
    const int W = width(), H = height();
    leisteOben_->setSchalterListe(QStringLiteral("Struktur;Einbinden;Ausgliedern;Beschriftung"));
    QString unten = QStringLiteral("Parameter;Zwischengröße;Zustand;Änderungsrate;Verzweigung;Referenz");
    // The assignment button is offered only when assignments are not made automatically.
    if (mDefinitionen::ZuordnungenAutomatisch == 0)
        unten += QStringLiteral(";Zuordnung");
    leisteUnten_->setSchalterListe(unten);
    leisteNeu_->setSchalterListe(QStringLiteral("Objekt;Lichtquelle;Kamera"));
    // The surface is hidden while it is moved and resized, then shown again at the end.
    fläche_->hide();

    // For a Bearbeitungsstatus other than 0 or 1, the surface keeps its current top and height.
    int oben = fläche_->y(), höhe = fläche_->height();
    // With status 0 the panel and all bars are hidden and the surface fills the whole element.
    if (mDefinitionen::Bearbeitungsstatus == 0) {
        for (QWidget* w : {static_cast<QWidget*>(leisteNeu_), panel_, static_cast<QWidget*>(leisteUnten_),
                           static_cast<QWidget*>(leisteOben_)})
            w->hide();
        oben = 0;
        höhe = H;
    } else if (mDefinitionen::Bearbeitungsstatus == 1) {
        // The panel keeps its own height, which AuswahlPanelAnordnen sets from the row height.
        panel_->setGeometry(0, 0, W, panel_->height());
        AuswahlPanelAnordnen();
        panel_->show();
        const int P = panel_->height();
        auto leiste = [W](sLeiste* l, int top) {
            l->setGeometry(0, top, W, l->height());
            l->Anordnen();
        };
        const cBerechnung* e = Berechnung();
        // A model counts as present only if the calculation exists and its main model name is
        // neither empty nor the "<Leer>" entry.
        const bool mitModell = e && !e->HauptModellName().isEmpty() && e->HauptModellName() != leer;
        if (mitModell) {
            leiste(leisteOben_, P);
            // The lower bar is first laid out at top 0 so that its height is known, then moved
            // flush to the bottom.
            leiste(leisteUnten_, 0);
            leisteUnten_->move(0, H - leisteUnten_->height());
            leisteNeu_->hide();
            leisteUnten_->show();
            leisteOben_->show();
            oben = P + leisteOben_->height();
            // Example: with H 600, panel 50 and both bars 30, the surface starts at 80 and is 490
            // high.
            höhe = std::abs(H - P - leisteOben_->height() - leisteUnten_->height());
        } else if (!ObOK() && !LiOK() && !KaOK()) {
            leisteOben_->hide();
            leisteUnten_->hide();
            leiste(leisteNeu_, P);
            leisteNeu_->show();
            oben = P + leisteNeu_->height();
            höhe = std::abs(H - P - leisteNeu_->height());
        } else {
            leisteOben_->hide();
            leisteUnten_->hide();
            leisteNeu_->hide();
            oben = P;
            höhe = std::abs(H - P);
        }
    }
    fläche_->setGeometry(0, oben, W, std::max(höhe, 0));
    fläche_->show();
    // The hidden picture follows the surface's final size.
    tempGrößeSetzen(fläche_->size());
    // Measures are reported last, so FlächenOben reads the surface's final top.
    MaßeMelden();
}

void sModell::AuswahlPanelAnordnen()
{
    // The row height is at least one pixel, taken from the object input's minimum height in twips.
    const int h = std::max(1, Plattform::pixelAusTwips(auswahlObjekt_->minimaleHöhe()));
    const int a = Plattform::pixelAusTwips(Abstand);
    // The panel is split into tenths. With width 500, each tenth is 50: the object input takes
    // 0–300, and its four buttons start at 300, 350, 400 and 450.
    const double c = panel_->width() / 10.0;
    // With ObOK there are two rows plus the gap. Otherwise the height is one row plus the gap, so
    // the model row, which starts at h + a, lies past the panel's bottom edge.
    panel_->resize(panel_->width(), ObOK() ? 2 * h + a : h + a);
    auto setzen = [h](QWidget* w, double links, double breite, int oben) {
        w->setGeometry(static_cast<int>(std::lround(links)), oben, std::max(1, static_cast<int>(std::lround(breite))), h);
    };
    setzen(auswahlObjekt_, 0, 6 * c, 0);
    setzen(objektBearbeiten_, 6 * c, c, 0);
    setzen(objektLöschen_, 7 * c, c, 0);
    setzen(objektDuplizieren_, 8 * c, c, 0);
    setzen(objektNeu_, 9 * c, c, 0);
    // The model input is one tenth wider than the object input, because its row has one button
    // fewer.
    setzen(auswahlModell_, 0, 7 * c, h + a);
    setzen(modellLöschen_, 7 * c, c, h + a);
    setzen(modellDuplizieren_, 8 * c, c, h + a);
    setzen(modellNeu_, 9 * c, c, h + a);
}

void sModell::AuswahlPanelBestücken()
{
    auswahlObjekt_->setTitel(QStringLiteral("Objekt"));
    // Type 3 is the type that EditorEingabeZeigen also gives a term list.
    auswahlObjekt_->setEingabeTyp(3);
    auswahlObjekt_->setBegriffsListe(mObjektraum::ListeObjekteNeu());
    auswahlModell_->setTitel(QStringLiteral("Modell"));
    auswahlModell_->setEingabeTyp(3);
    auswahlModell_->setBegriffsListe(mModellraum::ModellNamenListe());
    // These letters are the labels that SchalterObjekt and SchalterModell match on.
    objektNeu_->setBeschriftung(QStringLiteral("N"));
    objektLöschen_->setBeschriftung(QStringLiteral("L"));
    objektDuplizieren_->setBeschriftung(QStringLiteral("K"));
    objektBearbeiten_->setBeschriftung(QStringLiteral("B"));
    modellNeu_->setBeschriftung(QStringLiteral("N"));
    modellLöschen_->setBeschriftung(QStringLiteral("L"));
    modellDuplizieren_->setBeschriftung(QStringLiteral("K"));
}

void sModell::AuswahlWerteZeigen()
{
    auswahlObjekt_->setWert(AuswahlObjektWert());
    auswahlModell_->setWert(AuswahlModellWert());
}

void sModell::TabZieleSetzen()
{
    // The panel's two choices and the short input get no targets.
    SzenenTabZiele();
}

void sModell::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // After the new layout, the model redraws into the freshly sized hidden picture.
    SteuerelementeAnordnen();
    Neuzeichnen();
}

// --- Element interface -------------------------------------------------------------------------

void sModell::FarbschemaAktualisieren()
{
    // The child controls are updated first; the base class follows last.
    for (sEingabe* e : {auswahlObjekt_, auswahlModell_})
        e->FarbschemaAktualisieren();
    for (sSchalter* s : {objektBearbeiten_, objektLöschen_, objektDuplizieren_, objektNeu_, modellLöschen_,
                         modellDuplizieren_, modellNeu_})
        s->FarbschemaAktualisieren();
    for (sLeiste* l : {leisteOben_, leisteUnten_, leisteNeu_})
        l->FarbschemaAktualisieren();
    SzenenFarbschema();
    cModell::FarbschemaAktualisieren();
}

void sModell::SchriftenAktualisieren()
{
    // The selection panel's two choices are not told: they keep their font.
    for (sSchalter* s : {objektBearbeiten_, objektLöschen_, objektDuplizieren_, objektNeu_, modellLöschen_,
                         modellDuplizieren_, modellNeu_})
        s->SchriftenAktualisieren();
    for (sLeiste* l : {leisteOben_, leisteUnten_, leisteNeu_})
        l->SchriftenAktualisieren();
    SzenenSchriften();
    // New fonts change the controls' minimum heights, so everything is laid out again before the
    // base class is told.
    SteuerelementeAnordnen();
    cModell::SchriftenAktualisieren();
}

} // namespace Applikation
