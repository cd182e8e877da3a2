#include "elements/fHinweis.h"

#include "elements/mMeldungen.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "stores/mDefinitionen.h"

#include <QFontMetricsF>
#include <QScreen>
#include <cmath>

namespace Applikation {

namespace {
int px(double twips) { return Plattform::pixelAusTwips(twips); }
double twips(int pixel) { return Plattform::twipsAusPixel(pixel); }
} // namespace

fHinweis::fHinweis(QWidget* eltern)
    : QWidget(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      Hintergrund(this), SchalterDrucken(this), SchalterOK(this), textfeld_(*this)
{
    resize(px(6120), px(3975));
    Hintergrund.setGeometry(0, 0, px(6615), px(3975));
    Hintergrund.lower();
    textfeld_.setGeometry(px(240), px(240), px(5655), px(2775));
    SchalterDrucken.setGeometry(px(240), px(3240), px(1575), px(495));
    SchalterOK.setGeometry(px(4320), px(3240), px(1575), px(495));
    SchalterDrucken.setBeschriftung(QStringLiteral("Drucken"));
    SchalterOK.setBeschriftung(QStringLiteral("Schließen"));
    SchalterDrucken.Klick.verbinden([this] {
        Rückgabe = 1;
        if (SchalterDrucken.Beschriftung() == QStringLiteral("Drucken"))
            mMeldungen::MeldungDrucken();
        hide();
    });
    SchalterOK.Klick.verbinden([this] {
        Rückgabe = 2;
        hide();
    });
}

QFont fHinweis::textSchrift() const
{
    QFont f(mDefinitionen::SchriftName);
    f.setPointSizeF(mDefinitionen::SchriftGröße > 0 ? mDefinitionen::SchriftGröße : 8);
    return f;
}

void fHinweis::zeigen(const QString& text)
{
    Rückgabe = 0;
    // Colours.
    Hintergrund.FarbschemaAktualisieren();
    SchalterDrucken.FarbschemaAktualisieren();
    SchalterOK.FarbschemaAktualisieren();
    hintergrund_ = Elementdienste::farbe(QStringLiteral("cc-hintergrund"));
    // Fonts.
    SchalterOK.SchriftenAktualisieren();
    SchalterDrucken.SchriftenAktualisieren();
    const QFontMetricsF maß(textSchrift());

    // Width: at least both buttons; a wider line widens the window.
    zeilen_ = text.split(QChar(10));
    double breite = twips(SchalterDrucken.width()) + twips(SchalterOK.width()) + 120.0;
    for (const QString& zeile : zeilen_)
        breite = std::max(breite, maß.horizontalAdvance(zeile) * Plattform::TwipsProPixel);
    int zeilen = 1 + static_cast<int>(text.count(QChar(10)));
    if (!text.isEmpty() && !text.endsWith(QChar(10)))
        ++zeilen;

    const double fensterBreite = breite + 480.0;
    const double textHöhe = maß.height() * Plattform::TwipsProPixel * zeilen;
    textfeld_.setGeometry(px(240), px(240), px(breite), px(textHöhe));

    const double schalterOben = twips(textfeld_.height()) + 480.0;
    const double okHöhe = SchalterOK.minimaleHöhe() * 1.5;
    SchalterOK.setGeometry(px(fensterBreite - 240.0 - twips(SchalterOK.width())), px(schalterOben),
                           SchalterOK.width(), px(okHöhe));
    SchalterDrucken.setGeometry(SchalterDrucken.x(), px(schalterOben), SchalterDrucken.width(),
                                px(SchalterDrucken.minimaleHöhe() * 1.5));
    // The size set here is the inner size; title bar and frame lie outside it, so below the
    // buttons only the margin that the sides have remains.
    const double fensterHöhe = twips(SchalterOK.height()) + twips(SchalterOK.y()) + 240.0;
    setFixedSize(px(fensterBreite), px(fensterHöhe));
    Hintergrund.setGeometry(0, 0, width(), height());

    if (!isVisible() && screen())
        move(screen()->availableGeometry().center() - rect().center());
    show();
    raise();
    textfeld_.update();
    update();
}

void fHinweis::TextBox::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    f.löschen(fenster_.hintergrund_.isValid() ? fenster_.hintergrund_ : palette().window().color());
    const QFont s = fenster_.textSchrift();
    f.setSchrift(s.family(), s.pointSizeF());
    f.setTextfarbe(palette().windowText().color());
    double y = 0.0;
    for (const QString& zeile : fenster_.zeilen_) {
        f.text(QPointF(0.0, y), zeile);
        y += f.textHöhe(QStringLiteral("XXX"));
    }
}

} // namespace Applikation
