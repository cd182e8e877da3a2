#include "elements/fHinweis.h"

#include "elements/Hauptfensterbindung.h"
#include "elements/Zeilenbreite.h"
#include "elements/mMeldungen.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "stores/mDefinitionen.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Applikation {

namespace {
int px(double twips) { return Plattform::pixelAusTwips(twips); }
double twips(int pixel) { return Plattform::twipsAusPixel(pixel); }

// The frame a window system adds around a window not yet shown, which it has not told yet: a
// title bar and borders of the usual desktops fit in it.
constexpr int RahmenBreiteVorher = 16, RahmenHöheVorher = 48;

// A line as it can be shown: a control character (but the tab) becomes the replacement
// character "�". Drawn as it is, it would be an empty box that looks like a missing letter; the
// control pictures of the fonts at hand look the same at the message's size.
QString zeigbar(QString zeile)
{
    for (QChar& z : zeile)
        if (z.category() == QChar::Other_Control && z != u'\t')
            z = QChar::ReplacementCharacter;
    return zeile;
}
} // namespace

fHinweis::fHinweis(QWidget* eltern, bool mitDrucken)
    : QWidget(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      Hintergrund(this), SchalterDrucken(this), SchalterOK(this), mitDrucken_(mitDrucken), textfeld_(*this),
      rollbalken_(Qt::Vertical, &textfeld_)
{
    Hauptfensterbindung::binden(*this);
    rollbalken_.hide();
    QObject::connect(&rollbalken_, &QScrollBar::valueChanged, &textfeld_, [this] { textfeld_.update(); });
    resize(px(6120), px(3975));
    Hintergrund.setGeometry(0, 0, px(6615), px(3975));
    Hintergrund.lower();
    textfeld_.setGeometry(px(240), px(240), px(5655), px(2775));
    SchalterDrucken.setGeometry(px(240), px(3240), px(1575), px(495));
    SchalterOK.setGeometry(px(4320), px(3240), px(1575), px(495));
    SchalterDrucken.setBeschriftung(QStringLiteral("Drucken"));
    SchalterOK.setBeschriftung(QStringLiteral("Schließen"));
    SchalterDrucken.setVisible(mitDrucken_);
    SchalterDrucken.Klick.verbinden([this] {
        Rückgabe = 1;
        if (SchalterDrucken.Beschriftung() == QStringLiteral("Drucken"))
            mMeldungen::MeldungDrucken();
        // Where a notice tells where the printout went or that it failed, the message stays (and
        // Rückgabe is 0 again), so that it can be printed once more.
        if (Rückgabe == 1)
            hide();
    });
    SchalterOK.Klick.verbinden([this] { schließen(); });
    nachsehen_.setInterval(100);
    QObject::connect(&nachsehen_, &QTimer::timeout, this, [this] {
        nachrücken();
        if (!ziel_ || !isVisible() || ++nachgesehen_ >= 100)
            nachsehen_.stop();
    });
}

void fHinweis::schließen()
{
    Rückgabe = 2;
    hide();
}

void fHinweis::keyPressEvent(QKeyEvent* e)
{
    // Escape closes the window as it closes the question boxes and dialogs: as "Schließen" does.
    if (e->matches(QKeySequence::Cancel)) {
        schließen();
        return;
    }
    QWidget::keyPressEvent(e);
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
    QSize rahmen;
    const QRect fläche = verfügbareFläche(rahmen);

    // Width: at least both buttons; a wider line widens the window. No line is measured beyond
    // what the screen could ever show: one character past the screen's width tells it is too wide
    // (it is cut with "…" below), so a line of millions of characters costs what a short one does
    // and its width stays in the range the font metrics can count. MeldungsText keeps it whole.
    const double bildschirmBreite = fläche.width();
    // The last width measured, so that a line that fits whole is measured once.
    qsizetype gemesseneLänge = -1;
    double gemesseneBreite = 0.0;
    const Zeilenbreite::Maß pixel = [&](QStringView t) {
        gemesseneLänge = t.size();
        gemesseneBreite = maß.horizontalAdvance(zeigbar(t.toString()));
        return gemesseneBreite;
    };
    qsizetype schätzung = static_cast<qsizetype>(bildschirmBreite / std::max(1.0, maß.averageCharWidth()));
    zeilen_.clear();
    std::vector<double> zeilenBreite;
    const double mindestBreite =
        twips(SchalterOK.width()) + (mitDrucken_ ? twips(SchalterDrucken.width()) + 120.0 : 0.0);
    double breite = mindestBreite;
    for (const QStringView zeile : QStringView(text).split(QChar(10))) {
        qsizetype n = Zeilenbreite::passendeLänge(zeile, bildschirmBreite, schätzung, pixel);
        if (n < zeile.size())
            n += n + 1 < zeile.size() && zeile[n].isHighSurrogate() ? 2 : 1;
        zeilen_.append(zeigbar(zeile.first(n).toString()));
        zeilenBreite.push_back(n == gemesseneLänge ? gemesseneBreite : maß.horizontalAdvance(zeilen_.back()));
        breite = std::max(breite, zeilenBreite.back() * Plattform::TwipsProPixel);
    }
    int zeilen = 1 + static_cast<int>(text.count(QChar(10)));
    if (!text.isEmpty() && !text.endsWith(QChar(10)))
        ++zeilen;
    double textHöhe = maß.height() * Plattform::TwipsProPixel * zeilen;
    const double okHöhe = SchalterOK.minimaleHöhe() * 1.5;

    // A window larger than the screen would hide its title and its buttons: the text box then
    // shrinks to what is left, whole lines high, and scrolls; lines wider than it are cut.
    const double höchstBreite = twips(fläche.width() - rahmen.width()) - 480.0;
    const double höchstHöhe = twips(fläche.height() - rahmen.height()) - 480.0 - twips(px(okHöhe)) - 240.0;
    const bool zuBreit = px(breite + 480.0) > fläche.width() - rahmen.width();
    const bool zuHoch = px(textHöhe + 480.0 + okHöhe + 240.0) > fläche.height() - rahmen.height();
    if (zuBreit)
        breite = std::max(mindestBreite, höchstBreite);
    int sichtbar = static_cast<int>(zeilen_.size());
    if (zuHoch) {
        const double zeile = maß.height() * Plattform::TwipsProPixel;
        sichtbar = std::max(1, static_cast<int>(std::floor(höchstHöhe / zeile)));
        textHöhe = zeile * sichtbar;
    }
    const bool rollen = zuHoch && sichtbar < zeilen_.size();
    // The scroll bar goes beside the lines, as far as the screen leaves room.
    if (rollen)
        breite = std::min(breite + twips(rollbalken_.sizeHint().width()), std::max(breite, höchstBreite));
    if (zuBreit || rollen) {
        const double platz = breite / Plattform::TwipsProPixel - (rollen ? rollbalken_.sizeHint().width() : 0);
        for (qsizetype i = 0; i < zeilen_.size(); ++i)
            if (zeilenBreite[static_cast<std::size_t>(i)] > platz)
                zeilen_[i] = maß.elidedText(zeilen_[i], Qt::ElideRight, platz);
    }

    const double fensterBreite = breite + 480.0;
    textfeld_.setGeometry(px(240), px(240), px(breite), px(textHöhe));
    rollbalken_.setVisible(rollen);
    rollbalken_.setRange(0, rollen ? static_cast<int>(zeilen_.size()) - sichtbar : 0);
    rollbalken_.setPageStep(sichtbar);
    rollbalken_.setValue(0);
    if (rollen) {
        const int b = rollbalken_.sizeHint().width();
        rollbalken_.setGeometry(textfeld_.width() - b, 0, b, textfeld_.height());
    }

    const double schalterOben = twips(textfeld_.height()) + 480.0;
    // The one button of a window without "Drucken" sits in the middle.
    const double okLinks = mitDrucken_ ? fensterBreite - 240.0 - twips(SchalterOK.width())
                                       : (fensterBreite - twips(SchalterOK.width())) / 2.0;
    SchalterOK.setGeometry(px(okLinks), px(schalterOben), SchalterOK.width(), px(okHöhe));
    SchalterDrucken.setGeometry(SchalterDrucken.x(), px(schalterOben), SchalterDrucken.width(),
                                px(SchalterDrucken.minimaleHöhe() * 1.5));
    // The size set here is the inner size; title bar and frame lie outside it, so below the
    // buttons only the margin that the sides have remains.
    const double fensterHöhe = twips(SchalterOK.height()) + twips(SchalterOK.y()) + 240.0;
    setFixedSize(px(fensterBreite), px(fensterHöhe));
    Hintergrund.setGeometry(0, 0, width(), height());

    // Centred when it opens, and a message that replaces a shown one is centred anew: left at
    // the corner of the one before, a window of another size would sit off the middle or reach
    // off the screen.
    nachrückungen_ = 0;
    const QPoint ecke = frameGeometry().topLeft();
    const QPoint ort = mitte(fläche, rahmen);
    if (isVisible() && ort == ecke && frameGeometry().size() != size()) {
        ziel_.reset();
    } else {
        mittig_ = true;
        platzieren(ort);
    }
    show();
    nachgesehen_ = 0;
    if (ziel_)
        nachsehen_.start();
    raise();
    textfeld_.update();
    update();
}

QRect fHinweis::verfügbareFläche(QSize& rahmen) const
{
    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect rahmenFläche = frameGeometry();
    rahmen = rahmenFläche.size() - size();
    if (rahmen.isEmpty())
        rahmen = QSize(RahmenBreiteVorher, RahmenHöheVorher);
    return bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
}

QPoint fHinweis::aufDerFläche(QPoint ort, const QRect& fläche, const QSize& rahmen) const
{
    const QSize außen = minimumSize() + rahmen;
    ort.setX(std::clamp(ort.x(), fläche.left(), std::max(fläche.left(), fläche.right() + 1 - außen.width())));
    ort.setY(std::clamp(ort.y(), fläche.top(), std::max(fläche.top(), fläche.bottom() + 1 - außen.height())));
    return ort;
}

QPoint fHinweis::mitte(const QRect& fläche, const QSize& rahmen) const
{
    return aufDerFläche(fläche.center() - QRect(QPoint(), minimumSize() + rahmen).center(), fläche, rahmen);
}

void fHinweis::platzieren(QPoint ecke)
{
    ziel_ = ecke;
    if (!testAttribute(Qt::WA_WState_Created) || frameGeometry().size() != size()) {
        // Before the window exists, its position is the frame's; once the frame is known, the
        // toolkit adds it.
        move(ecke);
    } else {
        // The frame is not known yet: taken for the inside's corner, the corner would put the
        // frame off the screen. The window manager is given it as the frame's, as for a new
        // window. (A hidden window is first shown, or showing would put it back.)
        show();
        windowHandle()->setFramePosition(ecke);
    }
}

void fHinweis::nachrücken()
{
    const QRect außen = frameGeometry();
    const QSize rahmen = außen.size() - size();
    // Until the window is mapped, the window manager has not placed it yet; the place the
    // toolkit names then is only the one asked for.
    if (!isVisible() || !windowHandle() || !windowHandle()->isExposed() || rahmen == QSize(0, 0))
        return; // the frame is not known yet
    QSize r;
    const QRect fläche = verfügbareFläche(r);
    // A window placed in the middle while its frame was only guessed belongs in the middle that
    // its frame gives.
    if (ziel_ && mittig_)
        ziel_ = mitte(fläche, rahmen);
    if (ziel_ && außen.topLeft() == *ziel_)
        ziel_.reset();
    const bool neuerRahmen = rahmen != bekannterRahmen_;
    bekannterRahmen_ = rahmen;
    // Not where it was placed (the window manager put it elsewhere, or placed it before it told
    // the frame), or a frame that has just become known or changed reaches off the screen. A
    // window the user moves afterwards is left where he puts it. The size is the one laid out:
    // the toolkit names the one before until the server has made the window larger or smaller.
    const QRect gelegt(außen.topLeft(), minimumSize() + rahmen);
    if ((!ziel_ && !(neuerRahmen && !fläche.contains(gelegt))) || nachrückungen_ >= HöchstensNachrücken)
        return;
    ++nachrückungen_;
    if (!ziel_)
        mittig_ = false;
    platzieren(aufDerFläche(ziel_.value_or(außen.topLeft()), fläche, rahmen));
}

void fHinweis::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    nachrücken();
}

void fHinweis::TextBox::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    f.löschen(fenster_.hintergrund_.isValid() ? fenster_.hintergrund_ : palette().window().color());
    const QFont s = fenster_.textSchrift();
    f.setSchrift(s.family(), s.pointSizeF());
    f.setTextfarbe(palette().windowText().color());
    // Only the lines in the box are drawn, from the first the scroll bar names.
    const double zeile = f.textHöhe(QStringLiteral("XXX"));
    const qsizetype erste = fenster_.rollbalken_.value();
    const qsizetype bis = std::min(fenster_.zeilen_.size(), erste + fenster_.rollbalken_.pageStep() + 1);
    double y = 0.0;
    for (qsizetype i = erste; i < bis; ++i) {
        f.text(QPointF(0.0, y), fenster_.zeilen_[i]);
        y += zeile;
    }
}

void fHinweis::TextBox::wheelEvent(QWheelEvent* e)
{
    if (fenster_.rollbalken_.isVisible())
        QCoreApplication::sendEvent(&fenster_.rollbalken_, e);
    else
        QWidget::wheelEvent(e);
}

} // namespace Applikation
