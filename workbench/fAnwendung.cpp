#include "workbench/fAnwendung.h"

#include "elements/Hauptfensterbindung.h"
#include "workbench/ElementFabrik.h"
#include "platform/Twips.h"
#include "engine/mBerechnung.h"
#include "stores/mDefinitionen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace Applikation {

namespace {

fAnwendung* hauptfenster = nullptr;

} // namespace

// The client area that holds the elements; every change of its size lays them out again.
class fAnwendung::Arbeitsfläche : public QWidget {
public:
    explicit Arbeitsfläche(fAnwendung* fenster)
        : QWidget(fenster), fenster(fenster)
    {
    }

protected:
    void resizeEvent(QResizeEvent* ereignis) override
    {
        QWidget::resizeEvent(ereignis);
        fenster->ElementeAnordnen();
    }

private:
    fAnwendung* fenster;
};

fAnwendung::fAnwendung()
    : register_([](const QString& kennung) { return ElementFabrik::erzeugen(kennung); })
{
    hauptfenster = this;
    // The program's other windows stay above this one.
    Hauptfensterbindung::setzen(this);
    fläche = new Arbeitsfläche(this);
    setCentralWidget(fläche);
    resize(Plattform::pixelAusTwips(14265), Plattform::pixelAusTwips(10335));
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect fläche = bildschirm->availableGeometry();
        QRect r = frameGeometry();
        r.moveCenter(fläche.center());
        // On a screen smaller than the window the title bar and the menus stay on the screen;
        // the window reaches off at the right and the bottom instead.
        move(std::max(r.left(), fläche.left()), std::max(r.top(), fläche.top()));
    }
    zeitgeber.setInterval(10);
    QObject::connect(&zeitgeber, &QTimer::timeout, this, [this] { ZeitschrittAusführen(); });
    standardDialogeSetzen();
    AblaufsteuerungAnbinden();
    ElementdiensteAnbinden();
    menüsAnlegen();
    setWindowTitle(TitelLeisteBestücken());
}

fAnwendung::~fAnwendung()
{
    // The elements go before the window's own children are torn down.
    ElementeEntfernen();
    if (hauptfenster == this) {
        mBerechnung::MenüHakenSetzen = nullptr;
        AblaufsteuerungTrennen();
        ElementdiensteTrennen();
        hauptfenster = nullptr;
    }
    if (Hauptfensterbindung::fenster() == this)
        Hauptfensterbindung::setzen(nullptr);
}

fAnwendung* fAnwendung::instanz()
{
    return hauptfenster;
}

QString fAnwendung::ProgrammOrdner()
{
    return QCoreApplication::applicationDirPath();
}

void fAnwendung::StandardWerteSetzen()
{
    namespace D = mDefinitionen;
    register_.LängenZurücksetzen();
    mBerechnung::FarbschemaSetzen(4);
    D::SchriftName = QStringLiteral("Arial");
    D::SchriftGröße = 8;
    D::ZuordnungenAutomatisch = 1;
    D::AktuellerOrdner = ProgrammOrdner() + QStringLiteral("/Komponenten");
    D::AufzeichnungsStatus = 1;
    D::Iterationsmodus = QStringLiteral("Echtzeit");
    D::Iterationsverfahren = QStringLiteral("Runge-Kutta");
    D::Iterationsintervall = 0.04;
    D::Zeitfaktor = 1;
    D::Bearbeitungsstatus = 1;
    Ablaufsteuerung(Ablauf::ZeitgeberEinstellen);
    Ablaufsteuerung(Ablauf::AufzeichnungsDateiLöschen);
    Ablaufsteuerung(Ablauf::AufzeichnungsDateiAnlegen);
}

// --- Elements on the window ----------------------------------------------------------------

bool fAnwendung::ElementErzeugen(const QString& art, short stand)
{
    const bool erzeugt = register_.ElementErzeugen(art, stand);
    const ElementEintrag* e = register_.NeuesterEintrag();
    if (QWidget* w = e && e->Steuerelement ? e->Steuerelement->steuerelement() : nullptr) {
        w->hide();
        w->setParent(fläche);
        w->setObjectName(e->Name);
    }
    return erzeugt;
}

void fAnwendung::ausstehendeEreignisseZustellen()
{
    // A widget destroyed with events still posted for it searches the program's whole queue of
    // posted events for them, and thousands of new widgets leave thousands there: every new
    // widget's polish request, the update requests of the shown ones, the layout requests of
    // those with a layout. These kinds are delivered, as the event loop would, each for every
    // receiver in one pass over the queue. Nothing else is: a queued call run here would run in
    // the middle of the removal or inside the window's destructor, where a handler that opens a
    // file or creates elements would find the elements half removed. It waits for the event loop.
    static constexpr QEvent::Type arten[] = {QEvent::PolishRequest, QEvent::LayoutRequest, QEvent::UpdateLater};
    for (const QEvent::Type art : arten)
        QCoreApplication::sendPostedEvents(nullptr, art);
}

void fAnwendung::ElementeEntfernen()
{
    ausstehendeEreignisseZustellen();
    register_.ElementeEntfernen();
}

void fAnwendung::AllesZurücksetzen()
{
    register_.VariantenLöschen();
    ElementeEntfernen();
    SpeicherLeeren();
}

void fAnwendung::ElementeAnordnen()
{
    if (!fläche)
        return;
    // A window that is not on screen yet has not given its client area a size: a start from a
    // file opens it before the window is shown. The area takes the size the window will show
    // now, so the elements get their boxes, are shown and take the model's values in the
    // opening's first step, as they do when a file is opened in a window already on screen.
    if (!isVisible() && layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    register_.ElementeAnordnen(Plattform::twipsAusPixel(fläche->width()), Plattform::twipsAusPixel(fläche->height()));
    elementeAufFensterAnwenden();
}

void fAnwendung::elementeAufFensterAnwenden()
{
    const auto einträge = register_.Einträge();
    for (const ElementEintrag& e : einträge) {
        QWidget* w = e.Steuerelement ? e.Steuerelement->steuerelement() : nullptr;
        if (!w)
            continue;
        // A negative width or height is refused: the control keeps its old size.
        w->move(Plattform::pixelAusTwips(e.FeldLinks), Plattform::pixelAusTwips(e.FeldOben));
        const int breite = e.FeldBreite >= 0 ? Plattform::pixelAusTwips(e.FeldBreite) : w->width();
        const int höhe = e.FeldHöhe >= 0 ? Plattform::pixelAusTwips(e.FeldHöhe) : w->height();
        w->resize(breite, höhe);
        if (e.tiefe == Tiefe::hinten)
            w->lower();
        else if (e.tiefe == Tiefe::vorn)
            w->raise();
    }
    for (const ElementEintrag& e : einträge)
        if (QWidget* w = e.Steuerelement ? e.Steuerelement->steuerelement() : nullptr)
            w->setVisible(e.Angezeigt);
}

// --- Title and run step ----------------------------------------------------------------------

bool fAnwendung::IstStandardvorlage() const
{
    return mDefinitionen::AktuellerOrdner == ProgrammOrdner() + QStringLiteral("/Vorlagen")
        && mDefinitionen::KomponentenName == QStringLiteral("Standard");
}

QString fAnwendung::TitelLeisteBestücken() const
{
    QString thema;
    if (mDefinitionen::KomponentenName.isEmpty())
        thema = QStringLiteral("<unbenannt>");
    else if (IstStandardvorlage())
        thema = QStringLiteral("<Standardvorlage>");
    else
        thema = mDefinitionen::KomponentenName;
    return QStringLiteral("Kinemora - ") + thema;
}

void fAnwendung::ZeitschrittAusführen()
{
    Ablaufsteuerung(Ablauf::ZeitschrittBerechnen);
    register_.ZeitschrittAnElemente();
}

void fAnwendung::closeEvent(QCloseEvent* ereignis)
{
    if (beendet) {
        ereignis->accept();
        return;
    }
    // Closing the window always asks, also without elements.
    if (!speichernFragen(QStringLiteral("Möchten Sie die aktuelle Konfiguration vor dem Beenden speichern?"))) {
        ereignis->ignore();
        return;
    }
    Ablaufsteuerung(Ablauf::AufzeichnungsDateiLöschen);
    beendet = true;
    ereignis->accept();
    if (Beenden)
        Beenden();
}

} // namespace Applikation
