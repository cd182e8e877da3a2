/*
 * Builds the start window: a frameless splash centred on the primary screen, with a small top
 * label, a wait note, an orange progress bar that stays hidden until the first Fortschritt, and a
 * status line kept above the bar, while paintEvent draws the program's name and subtitle. A caller
 * sets Anzeige's text and then calls AnzeigeEinpassen to fit the line's height, and Fortschritt
 * widens the bar. Every position is given in twips and turned into pixels with pixelAusTwips.
 */
#include "workbench/fSplash.h"

#include "elements/Hauptfensterbindung.h"
#include "platform/Twips.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace Applikation {

namespace {

using Plattform::pixelAusTwips;

// The status line's foot and single height, and the foot of the subtitle above it, in twips.
constexpr int AnzeigeFuß = 3935, AnzeigeHöhe = 225, UntertitelFuß = 2250;

// Makes a translucent Arial label at twip coordinates, with its size in points, the bold flag and
// a text colour; the parent owns it.
QLabel* beschriftung(QWidget* eltern, int links, int oben, int breite, int höhe, double punkte, bool fett, const QColor& farbe)
{
    auto* l = new QLabel(eltern);
    l->setGeometry(pixelAusTwips(links), pixelAusTwips(oben), pixelAusTwips(breite), pixelAusTwips(höhe));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, farbe);
    l->setPalette(p);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

fSplash::fSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // Over a shown main window the start window belongs to it: a click on the main window while
    // a start message shows would otherwise let the window manager raise the main window over it.
    Hauptfensterbindung::binden(*this);
    // Fixed at 5250 × 4080 twips. Without a primary screen the window keeps its default position.
    setFixedSize(pixelAusTwips(5250), pixelAusTwips(4080));
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        QRect r = geometry();
        r.moveCenter(bildschirm->availableGeometry().center());
        move(r.topLeft());
    }

    Zusatz = beschriftung(this, 30, 0, 2160, 285, 6, false, Qt::black);
    Warnung = beschriftung(this, 120, 3070, 5010, 285, 11.25, true, QColor(0, 0, 128));
    Warnung->setAlignment(Qt::AlignCenter);
    Warnung->setText(QStringLiteral("Einen Moment bitte"));

    Balken = new QWidget(this);
    // The bar's full width of 5130 twips is the width that Fortschritt gives at 100.
    Balken->setGeometry(pixelAusTwips(60), pixelAusTwips(3630), pixelAusTwips(5130), pixelAusTwips(375));
    Balken->setAutoFillBackground(true);
    QPalette p = Balken->palette();
    p.setColor(QPalette::Window, QColor(232, 153, 16));
    Balken->setPalette(p);
    Balken->hide();

    Anzeige = beschriftung(this, 120, AnzeigeFuß - AnzeigeHöhe, 5025, AnzeigeHöhe, 9, true, Qt::black);
    Anzeige->setAlignment(Qt::AlignCenter);
    Anzeige->setText(QStringLiteral("Bitte einen Moment Geduld..."));
    // The status line is kept above the bar, which Fortschritt shows and widens under it.
    Anzeige->raise();
}

void fSplash::AnzeigeEinpassen()
{
    // Wrapping is turned on only for text with a line break; a single line keeps the fixed height.
    const bool mehrzeilig = Anzeige->text().contains(u'\n');
    Anzeige->setWordWrap(mehrzeilig);
    const int fuß = pixelAusTwips(AnzeigeFuß);
    // A text of several lines takes its wrapped height, capped at the gap between the foot and the
    // subtitle's foot, which is 3935 − 2250 = 1685 twips. A single line is 225 twips high. The top
    // is set to the foot minus the height, so the line grows upwards.
    const int höhe = mehrzeilig
                         ? std::min(Anzeige->heightForWidth(Anzeige->width()), fuß - pixelAusTwips(UntertitelFuß))
                         : pixelAusTwips(AnzeigeHöhe);
    Anzeige->setGeometry(Anzeige->x(), fuß - höhe, Anzeige->width(), höhe);
    // The wait note is hidden once the status line's top rises above its bottom. A single line has
    // its top at 3710 twips, below the note's bottom at 3355, so the note stays visible.
    Warnung->setHidden(Anzeige->y() < Warnung->geometry().bottom());
}

void fSplash::Fortschritt(double Prozent)
{
    // 5130 / 100 × Prozent twips: 50 gives 2565. Negative results are clamped to 0, and there is
    // no upper cap.
    const int breite = std::max(0, pixelAusTwips(5130.0 / 100.0 * Prozent));
    Balken->resize(breite, Balken->height());
    Balken->show();
    Anzeige->raise();
}

void fSplash::paintEvent(QPaintEvent*)
{
    // The picture: the program's name on the window colour.
    QPainter p(this);
    // Fills the window colour, then draws the name in 28 pt dark blue between 900 and 1800 twips,
    // and the subtitle in 10 pt orange from 1800 down to the subtitle's foot at 2250.
    p.fillRect(rect(), palette().color(QPalette::Window));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(0, pixelAusTwips(900), width(), pixelAusTwips(900)), Qt::AlignCenter, QStringLiteral("Kinemora"));
    f.setPointSizeF(10);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(232, 153, 16));
    p.drawText(QRect(0, pixelAusTwips(1800), width(), pixelAusTwips(UntertitelFuß - 1800)), Qt::AlignCenter,
               QStringLiteral("Bewegung und Verkehr"));
}

} // namespace Applikation
