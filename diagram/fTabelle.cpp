// The table window with its name field, graph, grid, button bar and closing question.
#include "diagram/fTabelle.h"

#include "diagram/mGrafikraum.h"
#include "elements/Hauptfensterbindung.h"
#include "elements/mMeldungen.h"
#include "elements/sEingabe.h"
#include "elements/sHintergrund.h"
#include "elements/sLeiste.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "stores/mTabellenRaum.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace Applikation {

namespace {

// Pixels per centimetre at 96 dpi, about 37.8. The graph box divides its mouse positions by it to
// get centimetres of its surface. The images in bilderAnpassen use the same 96 dpi.
constexpr double PixelProZentimeter = 96.0 / 2.54;
// Sizes and margins below are given in twips, and tw turns them into pixels for Qt; for example,
// tw(240) is the margin around the name field, the bar and both boxes.
int tw(double twips) { return Plattform::pixelAusTwips(twips); }

} // namespace

// A picture box: shows its kept image and hands the mouse on.
class fTabelle::Box : public QWidget {
public:
    // `diagramm` decides which kept image the box paints and which of the window's mouse handlers
    // it calls. The box is a child of the window.
    Box(fTabelle& f, bool diagramm) : QWidget(&f), f_(f), diagramm_(diagramm)
    {
        // The kept image is sized to the box in bilderAnpassen and covers it, so Qt need not clear
        // the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Moves arrive without a button too. The graph needs them for the hover ring of the
        // nearest point, and the grid needs them for the I-beam pointer.
        setMouseTracking(true);
        setCursor(diagramm ? Qt::CrossCursor : Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Painting only copies the image. Drawing goes into the image through the surfaces, and
        // Auffrischen asks for this repaint.
        p.drawImage(0, 0, diagramm_ ? f_.diagrammBild_ : f_.leinwandBild_);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPointF p = e->position();
        // The graph takes centimetres and the grid takes pixels, as their surfaces are scaled.
        if (diagramm_)
            f_.DiagrammGedrückt(p.x() / PixelProZentimeter, p.y() / PixelProZentimeter);
        else
            f_.LeinwandGedrückt(p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPointF p = e->position();
        if (diagramm_) {
            f_.DiagrammBewegt(p.x() / PixelProZentimeter, p.y() / PixelProZentimeter);
            return;
        }
        // Any button held counts as pressed.
        f_.LeinwandBewegt(p.x(), p.y(), e->buttons() != Qt::NoButton);
        // Set after the move has been handled, so that the pointer matches the cell state for the
        // new position.
        setCursor(f_.ZeigerÜberZellen() ? Qt::IBeamCursor : Qt::ArrowCursor);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QPointF p = e->position();
        if (diagramm_)
            f_.DiagrammLosgelassen(p.x() / PixelProZentimeter, p.y() / PixelProZentimeter);
        else
            f_.LeinwandLosgelassen();
    }

private:
    fTabelle& f_;
    bool diagramm_;
};

// A dialog to the window system, as only such a window is kept above the main window; sizeable
// and with a button to maximise it. (Minimised, it would take the main window with it: it closes
// instead, with its closing question.)
fTabelle::fTabelle(QWidget* eltern)
    : QWidget(eltern, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    Hauptfensterbindung::binden(*this);
    hintergrund_ = new sHintergrund(this);
    eingabe_ = new sEingabe(this);
    leiste_ = new sLeiste(this);
    diagrammBox_ = new Box(*this, true);
    leinwandBox_ = new Box(*this, false);
    // The background is set to the whole window in GrößeAnpassen, so it must stay beneath the
    // other children.
    hintergrund_->lower();
    // Each bar button reports its caption, and Schalter chooses the action by that text.
    leiste_->Klick.verbinden([this](QString& begriff) { Schalter(begriff); });
    // The name field edits: the cell being edited is committed first.
    eingabe_->Aufgerufen.verbinden([this] { Übernehmen(); });
    // The same 5000 × 3000 twips that GrößeAnpassen enforces.
    setMinimumSize(tw(5000), tw(3000));
    resize(tw(8190), tw(4890));
    // Centred on the primary screen's free area; without a screen, the window keeps its position.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());
}

QWidget& fTabelle::Diagramm() { return *diagrammBox_; }
QWidget& fTabelle::Leinwand() { return *leinwandBox_; }

fTabelle::~fTabelle()
{
    // The global current surface may still point at the graph painter. It is cleared before that
    // painter is destroyed with the window.
    if (mGrafikraum::AktuelleZeichenfläche == diagrammMaler_.get())
        mGrafikraum::AktuelleZeichenfläche = nullptr;
    setDiagrammfläche(nullptr);
    setLeinwand(nullptr);
}

void fTabelle::FarbschemaAktualisieren() { hintergrund_->FarbschemaAktualisieren(); }

void fTabelle::GrößeAnpassen()
{
    // Guards against re-entry while laying out, for example through the resize below.
    if (imAnpassen_)
        return;
    imAnpassen_ = true;
    // The window is at least 5000 × 3000 twips.
    if (width() < tw(5000) || height() < tw(3000))
        resize(std::max(width(), tw(5000)), std::max(height(), tw(3000)));
    const int w = width(), h = height();
    eingabe_->FarbschemaAktualisieren();
    eingabe_->SchriftenAktualisieren();
    eingabe_->setEingabeTyp(1);
    // The name field's height, from its own minimum in twips.
    const int eh = tw(eingabe_->minimaleHöhe());
    eingabe_->setGeometry(tw(240), tw(240), std::max(1, w - tw(480)), std::max(1, eh));
    leiste_->FarbschemaAktualisieren();
    leiste_->SchriftenAktualisieren();
    // Compared first, so that an unchanged list is not set again on every layout.
    if (leiste_->SchalterListe() != QStringLiteral("Zeile einfügen;Zeile löschen;Verwerfen;Übernehmen"))
        leiste_->setSchalterListe(QStringLiteral("Zeile einfügen;Zeile löschen;Verwerfen;Übernehmen"));
    leiste_->resize(std::max(1, w - tw(480)), leiste_->height());
    leiste_->Anordnen();
    // The bar sits at the bottom with a 240-twip margin, and the boxes fill the space between the
    // name field and the bar.
    const int leisteOben = h - leiste_->height() - tw(240);
    leiste_->move(tw(240), leisteOben);
    hintergrund_->setGeometry(0, 0, w, h);
    const int oben = eh + tw(360);
    const int höhe = std::max(1, leisteOben - eh - tw(480));
    // Each box is half the width less 300 twips. The graph starts at 240 twips, and the grid
    // starts 60 twips right of the middle. For w = 1000 px the grid ends at w − tw(240), giving
    // equal outer margins.
    const int breite = std::max(1, w / 2 - tw(300));
    // Without a graph, the left half stays empty and the grid keeps its place.
    if (GrafikAktiv()) {
        diagrammBox_->setGeometry(tw(240), oben, breite, höhe);
        diagrammBox_->show();
    } else {
        diagrammBox_->hide();
    }
    leinwandBox_->setGeometry(w / 2 + tw(60), oben, breite, höhe);
    leinwandBox_->show();
    bilderAnpassen();
    imAnpassen_ = false;
}

void fTabelle::bilderAnpassen()
{
    auto anpassen = [](QImage& bild, std::unique_ptr<Plattform::MalerZeichenfläche>& maler, QSize größe) {
        // A box of zero size still gets a 1 × 1 image.
        größe = größe.expandedTo(QSize(1, 1));
        // Same size and an existing painter: nothing is replaced, and false tells the caller that
        // there is nothing to attach again.
        if (bild.size() == größe && maler)
            return false;
        // The old painter goes first, before the image it was built on is replaced.
        maler.reset();
        // 96 / 0.0254 ≈ 3780 dots per metre, the same 96 dpi that PixelProZentimeter uses for the
        // mouse.
        const int punkteProMeter = static_cast<int>(std::lround(96.0 / 0.0254));
        bild = QImage(größe, QImage::Format_RGB32);
        bild.setDotsPerMeterX(punkteProMeter);
        bild.setDotsPerMeterY(punkteProMeter);
        bild.fill(Qt::white);
        maler = std::make_unique<Plattform::MalerZeichenfläche>(bild);
        return true;
    };
    // Noted before the replacement, so that a global pointer to the old graph painter can move to
    // the new one.
    const bool aktuell = mGrafikraum::AktuelleZeichenfläche == diagrammMaler_.get();
    if (anpassen(diagrammBild_, diagrammMaler_, diagrammBox_->size())) {
        // Centimetres for the graph and pixels for the grid, matching the coordinates the boxes
        // pass on.
        diagrammMaler_->setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
        setDiagrammfläche(diagrammMaler_.get());
        if (aktuell)
            mGrafikraum::AktuelleZeichenfläche = diagrammMaler_.get();
    }
    if (anpassen(leinwandBild_, leinwandMaler_, leinwandBox_->size())) {
        leinwandMaler_->setMaßstab(Plattform::Zeichenfläche::Maßstab::Pixel);
        setLeinwand(leinwandMaler_.get());
    }
}

void fTabelle::Auffrischen()
{
    diagrammBox_->update();
    leinwandBox_->update();
}

void fTabelle::AndereEingabeÜbernehmen()
{
    // Commits whichever input field of the program is currently active, as only one edits at a
    // time.
    if (sEingabe::AktiveEingabe)
        sEingabe::AktiveEingabe->Übernehmen();
}

void fTabelle::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Every resize lays the window out and draws it again through Aktualisieren.
    Aktualisieren();
}

void fTabelle::Schalter(const QString& begriff)
{
    if (begriff == QStringLiteral("Zeile einfügen")) {
        ZeileEinfügen();
    } else if (begriff == QStringLiteral("Zeile löschen")) {
        ZeileLöschen();
    } else if (begriff == QLatin1String("Verwerfen")) {
        // The cell and any other input are committed first. Only the answer 2 then discards, the
        // value that closeEvent treats as taking over.
        Übernehmen();
        AndereEingabeÜbernehmen();
        if (mMeldungen::FrageStellen(QStringLiteral("Sind Sie sicher, dass Sie die Änderungen des\naktuellen Datensatzes verwerfen wollen?")) == 2
            && Sender)
            Sender->TabellenÄnderungenVerwerfen();
    } else if (begriff == QStringLiteral("Übernehmen")) {
        Übernehmen();
        AndereEingabeÜbernehmen();
        if (Sender)
            Sender->TabellenÄnderungenÜbernehmen();
    }
}

void fTabelle::showEvent(QShowEvent* e)
{
    // Remembers the window that was active before, so that hideEvent can give it the keyboard
    // back.
    if (QWidget* aktiv = QApplication::activeWindow(); aktiv && aktiv != this)
        vorher_ = aktiv;
    QWidget::showEvent(e);
}

void fTabelle::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // Key events go to the active window only: without this the main window took no keys until
    // the user clicked into it.
    if (vorher_ && vorher_->isVisible()) {
        vorher_->activateWindow();
        vorher_->raise();
    }
    vorher_ = nullptr;
}

void fTabelle::closeEvent(QCloseEvent* e)
{
    AndereEingabeÜbernehmen();
    Übernehmen();
    const short antwort = mMeldungen::FrageStellen(
        QStringLiteral("Sollen die Änderungen des aktuellen Datensatzes\nvor dem Schließen der Tabelle übernommen werden?"));
    // Cleared before the sender is asked, because a refusing sender sets it during the call below.
    SchließenAbgelehnt = false;
    if (antwort == 2 && Sender) {
        Sender->TabellenÄnderungenÜbernehmen();
        if (SchließenAbgelehnt) {
            e->ignore();
            return;
        }
    } else if (antwort == 1 && Sender) {
        Sender->TabellenÄnderungenVerwerfen();
    } else if (antwort == 0) {
        // Cancelled, or a question already open: the window stays.
        e->ignore();
        return;
    }
    // Any other answer without a sender closes as well.
    e->accept();
}

// --- Data sets --------------------------------------------------------------------------------------

void DatensatzBearbeitung::Öffnen(const QString& name, bool neu)
{
    name_ = name;
    neu_ = neu;
    f_.setWindowTitle(QStringLiteral("Kinemora - Datensatz"));
    // The window reports the user's decision to this object.
    f_.Sender = this;
    f_.Eingabe().setTitel(QStringLiteral("Name des Datensatzes"));
    f_.Eingabe().setWert(name);
    DatensatzLaden(f_, name);
    // Opened again while it is open, it comes to the front with the keyboard.
    Hauptfensterbindung::vorholen(f_);
    f_.Aktualisieren();
}

void DatensatzBearbeitung::TabellenÄnderungenÜbernehmen()
{
    // Only a table filled by DatensatzLaden, which sets NurZahlen, is handled. Otherwise nothing
    // happens.
    if (!f_.NurZahlen)
        return;
    QString neuerName = f_.Eingabe().Wert();
    // An empty name field keeps the set's current name.
    if (neuerName.isEmpty())
        neuerName = name_;
    // The store keys rows by name alone: another set's name would merge the two for good, and
    // a ";" would split the name in every choice list. The window stays open with the edit.
    QString abgelehnt;
    if (neuerName.contains(u';'))
        abgelehnt = QStringLiteral("Der Name '") + neuerName + QStringLiteral("' enthält ein ';': bitte einen Namen ohne ';' wählen.");
    else if (neuerName != name_ && mTabellenRaum::TabelleVorhanden(neuerName))
        abgelehnt = QStringLiteral("Einen Datensatz '") + neuerName + QStringLiteral("' gibt es schon: bitte einen anderen Namen wählen.");
    if (!abgelehnt.isEmpty()) {
        // Makes closeEvent keep the window open. After the button, nothing closes anyway.
        f_.SchließenAbgelehnt = true;
        mMeldungen::FehlerZeigen(abgelehnt);
        return;
    }
    // Hidden before saving. If saving fails, the window stays hidden and the store keeps the old
    // set.
    f_.hide();
    if (!DatensatzSpeichern(f_, name_, neuerName)) {
        mMeldungen::FehlerZeigen(QStringLiteral("Der Datensatz '") + neuerName
                                 + QStringLiteral("' passt nicht mehr in die Tabellen: er bleibt unverändert."));
        return;
    }
    name_ = neuerName;
    // Once saved, the set is no longer new, so a later discard does not delete it.
    neu_ = false;
    Übernommen(name_);
}

void DatensatzBearbeitung::TabellenÄnderungenVerwerfen()
{
    if (!f_.NurZahlen)
        return;
    f_.hide();
    // A set opened as new is removed from the store by its name when discarded.
    if (neu_)
        mTabellenRaum::TabelleLöschen(name_);
    neu_ = false;
    Verworfen();
}

} // namespace Applikation
