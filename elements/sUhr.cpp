/*
 * Drives an analogue clock widget from a one-second timer and a time-of-day source, both of which
 * can be replaced. Every mode change goes through ZeitgeberSchalten, which runs the timer in modes
 * other than 2 and halts it in mode 2. Each tick recomputes the time in seconds, and ZeigerStellen
 * turns that time into three hand angles and asks for a repaint. Drawing happens in zeichnen
 * against a twips-scaled surface, so it can run outside a paint event. In the workbench edition,
 * each time step sets a standing clock from the model time or from a bound quantity.
 */
#include "elements/sUhr.h"

#include "elements/Elementdienste.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"

#include <QTime>
#include <cmath>

namespace Applikation {

namespace {
constexpr double ZweiPi = 6.28318530717958;
constexpr int TaktMs = 1000;

// Seconds since midnight with a millisecond fraction; for example, 13:00:00.500 gives 46800.5.
double sekundenSeitMitternacht() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }
} // namespace

sUhr::sUhr(Edition edition, QWidget* eltern)
    : QWidget(eltern), edition_(edition), uhr_(std::make_unique<Plattform::QtTaktgeber>()),
      tageszeit_(&sekundenSeitMitternacht)
{
    // The hands move only through this connection, so they stand still whenever the timer is
    // halted.
    uhr_->Tick.verbinden([this] { tick(); });
    resize(Plattform::pixelAusTwips(1300), Plattform::pixelAusTwips(1300));
    // The default mode is 0, so a new clock starts its timer here.
    ZeitgeberSchalten();
}

sUhr::~sUhr() = default;

void sUhr::setTaktgeber(std::unique_ptr<Plattform::Taktgeber> uhr)
{
    if (!uhr)
        return;
    uhr_ = std::move(uhr);
    // A replacement timer needs its own connection; the move assignment destroys the previous
    // timer together with its connection.
    uhr_->Tick.verbinden([this] { tick(); });
    ZeitgeberSchalten();
}

void sUhr::Konfiguration(int modus, double uhrzeit)
{
    modus_ = modus;
    uhrzeit_ = uhrzeit;
}

void sUhr::setUhrzeit(double v)
{
    uhrzeit_ = v;
    ZeigerStellen();
}

void sUhr::setModus(int v)
{
    modus_ = v;
    ZeitgeberSchalten();
}

void sUhr::Start()
{
    if (modus_ != 2)
        return;
    // The reference is chosen so that ticking carries on from the shown time. At time of day 1000
    // s with uhrzeit_ 30, the reference is 970, and a tick one second later shows 31.
    startBezug_ = tageszeit_() - uhrzeit_;
    modus_ = 1;
    ZeitgeberSchalten();
    ZeigerStellen();
}

void sUhr::Stopp()
{
    modus_ = 2;
    ZeitgeberSchalten();
    ZeigerStellen();
}

void sUhr::Rückstellung()
{
    modus_ = 2;
    ZeitgeberSchalten();
    uhrzeit_ = 0.0;
    ZeigerStellen();
}

void sUhr::ZeitgeberSchalten()
{
    // Any mode other than 2, unknown values included, keeps the timer running; a timer that
    // already runs is left as it is.
    if (modus_ != 2) {
        if (!uhr_->läuft())
            uhr_->starten(TaktMs);
    } else {
        uhr_->anhalten();
    }
}

void sUhr::tick()
{
    // Mode 0 shows the time of day; every other running mode shows the seconds elapsed since
    // startBezug_.
    uhrzeit_ = modus_ == 0 ? tageszeit_() : tageszeit_() - startBezug_;
    ZeigerStellen();
}

void sUhr::ZeigerStellen()
{
    // The hands take 60, 3600 and 43200 seconds per turn. For example, uhrzeit_ 90 gives the
    // seconds hand 3π, which points to the same place as 30 s.
    winkel_[0] = uhrzeit_ * ZweiPi / 60;
    winkel_[1] = uhrzeit_ * ZweiPi / 60 / 60;
    winkel_[2] = uhrzeit_ * ZweiPi / 60 / 60 / 12;
    update();
}

QPointF sUhr::zeigerEnde(int k) const
{
    const double a = winkel_[static_cast<std::size_t>(k)];
    // Hand lengths as a share of the radius: 5/5 for seconds, 5/6 for minutes, 5/7 for hours.
    const double teil = 5.0 / (k + 5);
    // The cosine is subtracted because screen y grows downwards, so angle 0 points to twelve.
    return {cx_ + cx_ * std::sin(a) * teil, cy_ - cy_ * std::cos(a) * teil};
}

void sUhr::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    cx_ = Plattform::twipsAusPixel(width()) / 2.0;
    cy_ = Plattform::twipsAusPixel(height()) / 2.0;
    // A running clock first catches up with the current time, so the new centre is drawn with
    // fresh angles.
    if (uhr_->läuft())
        tick();
    ZeigerStellen();
}

void sUhr::zeichnen(Plattform::Zeichenfläche& f) const
{
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Twips);
    const double W = f.skalenBreite(), H = f.skalenHöhe();
    const double cx = W / 2, cy = H / 2;
    // The outline is inset by half a pixel so its one-pixel pen stays inside the widget.
    const double rand = Plattform::TwipsProPixel / 2.0;
    f.setStift(Qt::black, 1);
    f.setFüllung(Qt::white);
    f.ellipse(QRectF(QPointF(rand, rand), QPointF(W - rand, H - rand)));
    for (int i = 0; i <= 11; ++i) {
        const double a = i * ZweiPi / 12;
        f.linie(QPointF(cx + cx * 0.8 * std::sin(a), cy + cy * 0.8 * std::cos(a)),
                QPointF(cx + cx * std::sin(a), cy + cy * std::cos(a)));
    }
    // A time that is no number has no hands.
    if (std::isfinite(uhrzeit_)) {
        const std::array<QColor, 3> farben{QColor(192, 0, 0), Qt::black, Qt::black};
        // The hour hand is drawn first, so the red seconds hand lies on top; pen widths are 3, 2
        // and 1.
        for (int k = 2; k >= 0; --k) {
            f.setStift(farben[static_cast<std::size_t>(k)], k + 1);
            const double a = winkel_[static_cast<std::size_t>(k)];
            const double teil = 5.0 / (k + 5);
            f.linie(QPointF(cx, cy), QPointF(cx + cx * std::sin(a) * teil, cy - cy * std::cos(a) * teil));
        }
    }
    f.setStift(Qt::black, 1);
    f.setFüllung(Qt::black);
    // A filled cap in the centre, one fifteenth of the face across.
    f.ellipse(QRectF(cx - W / 30, cy - H / 30, W / 15, H / 15));
}

void sUhr::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    zeichnen(f);
}

void sUhr::mousePressEvent(QMouseEvent*) { Click(); }

// --- Binding and element interface ---------------------------------------------------------------

Bezug* sUhr::hauptBezug() { return edition_ == Edition::Werkbank ? &bezug_ : nullptr; }

void sUhr::ZeitschrittAusführen()
{
    // Only a standing clock in the workbench edition takes its time from the model.
    if (edition_ != Edition::Werkbank || modus_ != 2)
        return;
    auto& d = Elementdienste::dienste;
    // When the object number is out of range, uhrzeit_ stays as it was, but the hands are still
    // set again.
    if (StandardBereich == 1)
        setUhrzeit(d.ModellZeit());
    else if (bezug_.ObjektNummer >= 1 && bezug_.ObjektNummer <= d.AnzahlObjekte())
        setUhrzeit(d.GrößenAbfrageN(bezug_.ObjektNummer, bezug_.GrößenNummer, bezug_.Teil));
    ZeigerStellen();
}

void sUhr::LeistenBestücken()
{
    if (edition_ != Edition::Werkbank)
        return;
    Elementdienste::bezugAuflösen(bezug_);
}

std::span<const Eigenschaft> sUhr::eigeneEigenschaften() const
{
    using S = sUhr;
    static const std::array<Eigenschaft, 2> werkbank{
        zugriffEigenschaft("Uhrzeit", &S::Uhrzeit, &S::setUhrzeit),
        zugriffEigenschaft("Modus", &S::Modus, &S::setModus),
    };
    static const std::array<Eigenschaft, 2> bibliothek{
        zugriffEigenschaft("Zeit", &S::Uhrzeit, &S::setUhrzeit),
        zugriffEigenschaft("Modus", &S::Modus, &S::setModus),
    };
    // The library edition exposes the time under the name "Zeit".
    if (edition_ == Edition::Bibliothek)
        return bibliothek;
    return werkbank;
}

std::span<const Methode> sUhr::eigeneMethoden() const
{
    // Wraps a parameterless member function as a method that ignores its argument list and returns
    // an empty QVariant.
    auto ohne = [](void (sUhr::*m)()) {
        return [m](Element& e, const QVariantList&) {
            (static_cast<sUhr&>(e).*m)();
            return QVariant();
        };
    };
    static const std::array<Methode, 4> methoden{
        Methode{QStringLiteral("Konfiguration"),
                [](Element& e, const QVariantList& a) {
                    // Missing arguments default to mode 0 and time 0.
                    static_cast<sUhr&>(e).Konfiguration(a.size() > 0 ? wertAus<int>(a[0]) : 0,
                                                        a.size() > 1 ? wertAus<double>(a[1]) : 0.0);
                    return QVariant();
                }},
        Methode{QStringLiteral("Start"), ohne(&sUhr::Start)},
        Methode{QStringLiteral("Stopp"), ohne(&sUhr::Stopp)},
        Methode{QStringLiteral("Rückstellung"), ohne(&sUhr::Rückstellung)},
    };
    return methoden;
}

} // namespace Applikation
