// The about box: layout, the two pictures, the heading and the help button.
#include "workbench/fInfo.h"

#include "elements/Hauptfensterbindung.h"
#include "elements/mMeldungen.h"
#include "elements/sTextfeld.h"
#include "platform/Hilfe.h"
#include "platform/Installation.h"
#include "platform/Twips.h"
#include "stores/mDefinitionen.h"
#include "workbench/fAnwendung.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

namespace Applikation {

namespace {

// The frame's size in twips, turned into pixels for the widget. Höhe and Breite return these twip
// values unconverted.
constexpr double RahmenBreite = 7125.0;
constexpr double RahmenHöhe = 5775.0;
const QColor Dunkelblau(0, 0, 128);

// Converts each of the four twip values to pixels on its own.
QRect rechteck(double links, double oben, double breite, double höhe)
{
    return QRect(Plattform::pixelAusTwips(links), Plattform::pixelAusTwips(oben), Plattform::pixelAusTwips(breite),
                 Plattform::pixelAusTwips(höhe));
}

const QString Beschreibungstext = QStringLiteral(
    // The bold mark closes at the start of the next line, so that the heading's line keeps the
    // height of its larger type.
    "%Kinemora\n"
    "%Ein Lernprogramm zur Physik der Bewegung und des Straßenverkehrs.\n"
    "\n"
    "Modelle aus Zustandsgrößen, Parametern und Änderungsraten werden Schritt für Schritt "
    "berechnet und als Szene, Diagramm, Tabelle und Anzeige dargestellt.\n"
    "\n"
    "&Die Hilfe erklärt die Bedienung der Werkbank.&");

// The single box, created by Instanz and deleted at aboutToQuit.
fInfo* box = nullptr;

} // namespace

fInfo::fInfo()
    : QWidget(nullptr, Qt::Dialog | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    Hauptfensterbindung::binden(*this);
    setWindowTitle(QStringLiteral("Kinemora - Info"));
    setFixedSize(Plattform::pixelAusTwips(RahmenBreite), Plattform::pixelAusTwips(RahmenHöhe));

    // The heading label has a translucent background, so the painted white shows through behind
    // its dark blue bold text.
    paketname_ = new QLabel(this);
    paketname_->setGeometry(rechteck(2940, 270, 3885, 240));
    paketname_->setAlignment(Qt::AlignCenter);
    paketname_->setAttribute(Qt::WA_TranslucentBackground);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSize(12);
    schrift.setBold(true);
    paketname_->setFont(schrift);
    QPalette p = paketname_->palette();
    p.setColor(QPalette::WindowText, Dunkelblau);
    paketname_->setPalette(p);

    beschreibung_ = new sTextfeld(this);
    beschreibung_->setGeometry(rechteck(2940, 1905, 3855, 2685));
    beschreibung_->setSeitenrand(QStringLiteral("60"));
    beschreibung_->setText(Beschreibungstext);

    hilfe_ = new QPushButton(QStringLiteral("Hilfe"), this);
    hilfe_->setGeometry(rechteck(2880, 4800, 825, 420));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(rechteck(6000, 4800, 825, 420));
    // Help opens the help file. OK only hides the box, so the same instance is shown again by the
    // next Zeigen.
    QObject::connect(hilfe_, &QPushButton::clicked, [this] { HilfeÖffnen(); });
    QObject::connect(ok_, &QPushButton::clicked, [this] { hide(); });

    // By default errors go to the shared error window; callers may replace this hook.
    FehlerZeigen = [](const QString& text) { mMeldungen::FehlerZeigen(text); };

    // With no screen the box keeps its default position.
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
    Größenanpassung();
}

fInfo::~fInfo() = default;

fInfo& fInfo::Instanz()
{
    if (!box) {
        box = new fInfo();
        // Kept for the whole run and released with the application, never before.
        if (QCoreApplication* anwendung = QCoreApplication::instance())
            QObject::connect(anwendung, &QCoreApplication::aboutToQuit, [] {
                delete box;
                // The pointer is reset, so a later Instanz would build a fresh box.
                box = nullptr;
            });
    }
    return *box;
}

void fInfo::Zeigen()
{
    fInfo& f = Instanz();
    // The heading is refreshed before the box is brought forward, so it shows the current
    // VersionsText.
    f.Größenanpassung();
    Hauptfensterbindung::vorholen(f);
}

void fInfo::Größenanpassung()
{
    // Only sets the heading to the name and VersionsText. It runs on construction, on every Zeigen
    // and on every resize.
    paketname_->setText(QStringLiteral("Kinemora ") + mDefinitionen::VersionsText);
}

float fInfo::Höhe() const { return static_cast<float>(RahmenHöhe); }

float fInfo::Breite() const { return static_cast<float>(RahmenBreite); }

QString fInfo::HilfeDatei()
{
    const QString name = QStringLiteral("Hilfe.html");
    using Plattform::Installation::Ort;
    // The folder comes from Installation::Ordner, given the program folder and the file name; the
    // name is then appended to it.
    return Plattform::Installation::Ordner(fAnwendung::ProgrammOrdner(), Ort::Programm, name) + u'/' + name;
}

void fInfo::HilfeÖffnen()
{
    // An empty result means the help opened; any other text is reported through FehlerZeigen when
    // that hook is set.
    const QString fehler = Plattform::Hilfe::Öffnen(HilfeDatei());
    if (!fehler.isEmpty() && FehlerZeigen)
        FehlerZeigen(fehler);
}

void fInfo::keyPressEvent(QKeyEvent* e)
{
    // Escape closes the box as it closes the program's dialogs.
    if (e->matches(QKeySequence::Cancel)) {
        hide();
        return;
    }
    // Every other key goes to the default handling.
    QWidget::keyPressEvent(e);
}

void fInfo::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Größenanpassung();
}

void fInfo::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillRect(rect(), Qt::white);
    maler.setPen(QPen(Dunkelblau, 1));
    // Shrinking the rectangle by one pixel keeps the right and bottom border lines inside the
    // widget.
    maler.drawRect(rect().adjusted(0, 0, -1, -1));

    // Title picture: the program's name on a road-blue band.
    const QRect titel = rechteck(360, 240, 2175, 1275);
    maler.fillRect(titel, QColor(192, 223, 255));
    maler.setPen(Dunkelblau);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(18);
    f.setBold(true);
    maler.setFont(f);
    maler.drawText(titel, Qt::AlignCenter, QStringLiteral("Kinemora"));

    // Picture: a road with a car and the arrow of its velocity.
    const QRect bild = rechteck(360, 1320, 2145, 2730);
    maler.fillRect(bild, QColor(224, 224, 224));
    // The road starts at two thirds of the picture's height and is one sixth high. Its dashed line
    // lies one twelfth below the road's top. For a picture 300 px high: road top 200, band 50,
    // line at 225.
    const int straße = bild.top() + bild.height() * 2 / 3;
    maler.fillRect(QRect(bild.left(), straße, bild.width(), bild.height() / 6), QColor(160, 160, 160));
    maler.setPen(QPen(Qt::white, 2, Qt::DashLine));
    maler.drawLine(bild.left(), straße + bild.height() / 12, bild.right(), straße + bild.height() / 12);
    // The car is 45 % of the width and 12 % of the height, starts at 20 % of the width and rests
    // on the road's top edge. Its wheels are centred on its bottom edge at 20 % and 80 % of its
    // length.
    const QRectF auto_(bild.left() + bild.width() * 0.2, straße - bild.height() * 0.12, bild.width() * 0.45, bild.height() * 0.12);
    maler.setPen(Qt::black);
    maler.setBrush(QColor(144, 0, 0));
    maler.drawRoundedRect(auto_, 4, 4);
    maler.setBrush(Qt::black);
    const double rad = auto_.height() * 0.35;
    maler.drawEllipse(QPointF(auto_.left() + auto_.width() * 0.2, auto_.bottom()), rad, rad);
    maler.drawEllipse(QPointF(auto_.left() + auto_.width() * 0.8, auto_.bottom()), rad, rad);
    QPainterPath pfeil;
    // The arrow runs 10 % of the picture's height above the car, from the car's left end to 15 %
    // of the width past its right end.
    const double y = auto_.top() - bild.height() * 0.1;
    pfeil.moveTo(auto_.left(), y);
    pfeil.lineTo(auto_.right() + bild.width() * 0.15, y);
    maler.setPen(QPen(QColor(0, 128, 0), 3));
    maler.drawPath(pfeil);
    maler.setBrush(QColor(0, 128, 0));
    const QPointF spitze(auto_.right() + bild.width() * 0.15, y);
    // The head is a triangle whose tip lies 4 px past the line's end.
    const QPointF ecken[] = {spitze + QPointF(4, 0), spitze + QPointF(-6, -5), spitze + QPointF(-6, 5)};
    maler.drawPolygon(ecken, 3);
}

} // namespace Applikation
